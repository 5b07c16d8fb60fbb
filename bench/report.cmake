# A 20-page invoice through the report engine to PDF, beside a bare QPdfWriter drawing the same texts.
if(NOT TARGET benchmark::benchmark)
  find_package(benchmark CONFIG REQUIRED)
endif()
add_executable(bench_report ${CMAKE_CURRENT_SOURCE_DIR}/report/BenchReport.cpp)
target_link_libraries(bench_report PRIVATE platform_report benchmark::benchmark)
target_compile_definitions(bench_report PRIVATE REPORT_TEST_DIR="${PROJECT_SOURCE_DIR}/tests/platform/report")
set_target_properties(bench_report PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/bench)
