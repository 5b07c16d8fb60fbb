tessaro_fuzz(cloud SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/cloud/FuzzCloud.cpp LIBS foundation)
