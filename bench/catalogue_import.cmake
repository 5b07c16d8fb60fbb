# Importing a CSV price list of 100,000 articles beside the sqlite3 shell's .import of the same file.
find_package(benchmark REQUIRED)
add_executable(bench_catalogue_import ${CMAKE_CURRENT_LIST_DIR}/catalogue_import/CatalogueImportBench.cpp)
target_link_libraries(bench_catalogue_import PRIVATE masterdata_core benchmark::benchmark)
target_compile_options(bench_catalogue_import PRIVATE -Wall -Wextra)
set_target_properties(bench_catalogue_import PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/bench)
