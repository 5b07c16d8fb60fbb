# The article import of 100,000 articles from the app catalogue file beside the sqlite3 shell's
# .import of the same articles.
find_package(benchmark REQUIRED)
add_executable(bench_article_import ${CMAKE_CURRENT_LIST_DIR}/article_import/ArticleImportBench.cpp)
target_link_libraries(bench_article_import PRIVATE exchange_core benchmark::benchmark)
target_compile_options(bench_article_import PRIVATE -Wall -Wextra)
set_target_properties(bench_article_import PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/bench)
