tessaro_fuzz(timereply SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/timereply/FuzzTimeReply.cpp ${PROJECT_SOURCE_DIR}/src/mainwindow/NetworkDate.cpp LIBS foundation platform_web)
