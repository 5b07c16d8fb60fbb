tessaro_fuzz(v11 SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/v11/FuzzV11.cpp LIBS accounting)
