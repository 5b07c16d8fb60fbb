add_executable(bench_backup ${CMAKE_CURRENT_SOURCE_DIR}/backup/BenchBackup.cpp)
target_link_libraries(bench_backup PRIVATE platform_zip)
