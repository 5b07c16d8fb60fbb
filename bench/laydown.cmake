# The factory values of a first start laid down in a fresh settings file, beside the floor: the same
# keys appended to one INI text in memory and written with one fsync.
find_package(benchmark REQUIRED)
add_executable(bench_laydown ${CMAKE_CURRENT_LIST_DIR}/laydown/LayDownBench.cpp)
target_link_libraries(bench_laydown PRIVATE settings benchmark::benchmark)
target_compile_options(bench_laydown PRIVATE -Wall -Wextra)
target_compile_definitions(bench_laydown PRIVATE TESSARO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
set_target_properties(bench_laydown PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/bench)
