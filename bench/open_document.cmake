# Opening a document of 2,000 positions in the real main window (the browser's double click to the
# positions tab painted) beside a raw SQLite select of its rows plus the grid's paint of them.
add_executable(bench_open_document ${CMAKE_CURRENT_LIST_DIR}/open_document/OpenDocumentBench.cpp)
target_link_libraries(bench_open_document PRIVATE test_walk SQLite::SQLite3)
target_compile_options(bench_open_document PRIVATE -Wall -Wextra)
set_target_properties(bench_open_document PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/bench)
