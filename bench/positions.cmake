# Loading, totalling and storing a document of 2,000 positions beside a raw SQLite select of its rows.
find_package(benchmark REQUIRED)
add_executable(bench_positions ${CMAKE_CURRENT_LIST_DIR}/positions/PositionsBench.cpp)
target_link_libraries(bench_positions PRIVATE positions_core benchmark::benchmark SQLite::SQLite3)
target_compile_options(bench_positions PRIVATE -Wall -Wextra)
set_target_properties(bench_positions PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/bench)
