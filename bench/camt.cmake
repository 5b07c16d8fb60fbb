add_executable(bench_camt ${CMAKE_CURRENT_SOURCE_DIR}/camt/BenchCamt.cpp)
target_link_libraries(bench_camt PRIVATE accounting)
