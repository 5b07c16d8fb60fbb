add_executable(bench_bare_window ${CMAKE_CURRENT_SOURCE_DIR}/start/BareWindow.cpp)
target_link_libraries(bench_bare_window PRIVATE Qt6::Widgets)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/start/bench_start.sh ${CMAKE_BINARY_DIR}/bin/bench_start.sh COPYONLY)
