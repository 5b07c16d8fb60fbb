# Finding articles in a catalogue of 100,000 by number and by search text, and loading the search
# list, beside raw indexed SQLite queries of the same rows.
find_package(benchmark REQUIRED)
add_executable(bench_articles ${CMAKE_CURRENT_LIST_DIR}/articles/ArticlesBench.cpp)
target_link_libraries(bench_articles PRIVATE masterdata_core benchmark::benchmark SQLite::SQLite3)
target_compile_options(bench_articles PRIVATE -Wall -Wextra)
set_target_properties(bench_articles PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/bench)
