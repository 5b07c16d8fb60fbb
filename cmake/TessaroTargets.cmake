# Re-run configure when a folder's entries change (a new library folder or its CMakeLists.txt appearing).
function(tessaro_watch_folder dir)
  if(IS_DIRECTORY ${dir})
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dir})
  endif()
endfunction()

# Globbed sources and AUTOMOC: with Ninja, autogen does not notice a header added after its last run (its
# inputs come from its own depfile). When the source list changed, drop its stamp so it runs again.
function(tessaro_autogen_on_new_sources target srcs)
  string(REPLACE ";" "\n" listing "${srcs}")
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(old "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL "${listing}\n")
    file(WRITE ${list_file} "${listing}\n")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# One library per source folder, its sources found by glob so that adding a file needs no edit here.
#   tessaro_library(<name> [QT] DEPS <targets...>)
# The include root is src/, so headers are included as "platform/os/Paths.h".
function(tessaro_library name)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(ARG_QT)
    tessaro_library_of(${name} QT SOURCES ${srcs} DEPS ${ARG_DEPS})
  else()
    tessaro_library_of(${name} SOURCES ${srcs} DEPS ${ARG_DEPS})
  endif()
endfunction()

# A library of the given sources, built as every library of the system is.
#   tessaro_library_of(<name> [QT] SOURCES <files...> DEPS <targets...>)
function(tessaro_library_of name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE -Wall -Wextra -ffp-contract=off)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    tessaro_autogen_on_new_sources(${name} "${ARG_SOURCES}")
    tessaro_pch(${name} QT)
  else()
    tessaro_pch(${name} STD)
  endif()
endfunction()

# One program of the suite, its sources found by glob in the current folder.
#   tessaro_program(<name> DEPS <targets...>)
function(tessaro_program name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
  tessaro_autogen_on_new_sources(${name} "${srcs}")
  add_dependencies(${name} resources)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# One test executable per test folder: every *.cpp of the folder, run by ctest.
# Qt tests run offscreen; every test runs with HOME and the XDG folders in a fresh temporary folder
# (tests/support/TestEnv sets them up).
# A long program runs as SHARDS ctest tests, each a share of its cases (gtest's sharding): most of
# their time is waiting for the windows' timers, so on a small machine they overlap well.
#   tessaro_test(<name> LIBS <targets...> [TIMEOUT <s>] [SHARDS <n>])
function(tessaro_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;SHARDS" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS} GTest::gmock)
  set_target_properties(${name} PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/tests)
  tessaro_autogen_on_new_sources(${name} "${srcs}")
  target_compile_definitions(${name} PRIVATE TESSARO_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  add_dependencies(${name} resources)
  tessaro_pch(${name} TEST)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ARG_TIMEOUT})
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${name}_${i} COMMAND ${name})
    # COST: ctest starts the long shards first instead of last
    set_tests_properties(${name}_${i} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST 1000 ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()

# A fuzz target: with TESSARO_FUZZ (clang) a libFuzzer binary; otherwise a plain runner that feeds
# every file of fuzz/corpus/<name>/ once, as a smoke test under ctest.
#   tessaro_fuzz(<name> SOURCE <files...> LIBS <targets...>)
function(tessaro_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCE;LIBS" ${ARGN})
  set(corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  if(TESSARO_FUZZ)
    add_executable(fuzz_${name} ${ARG_SOURCE})
    # the libraries carry -fsanitize=fuzzer-no-link,address,undefined from the top list
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${name} ${ARG_SOURCE} ${PROJECT_SOURCE_DIR}/fuzz/CorpusRunner.cpp)
    add_test(NAME fuzz_smoke_${name} COMMAND fuzz_${name} ${corpus})
    set_tests_properties(fuzz_smoke_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
  endif()
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS})
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/fuzz)
endfunction()
