# One keystroke in the quantity of a 2,000-row positions grid (row total, title totals, the grid
# brought up to date and painted) beside the engine's row and title totals alone.
find_package(benchmark REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(bench_positions_grid ${CMAKE_CURRENT_LIST_DIR}/positions_grid/PosiGridBench.cpp)
target_link_libraries(bench_positions_grid PRIVATE positions benchmark::benchmark Qt6::Test)
target_compile_options(bench_positions_grid PRIVATE -Wall -Wextra)
set_target_properties(bench_positions_grid PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/bench)
