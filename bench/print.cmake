# The demo invoice of 200 positions printed in the real main window to PDF/A-3 with its QR-bill and
# e-invoice, beside a bare QPdfWriter drawing the same page items (and WeasyPrint, when installed).
add_executable(bench_print ${CMAKE_CURRENT_LIST_DIR}/print/PrintBench.cpp)
target_link_libraries(bench_print PRIVATE test_walk platform_report)
target_compile_options(bench_print PRIVATE -Wall -Wextra)
set_target_properties(bench_print PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/bench)
