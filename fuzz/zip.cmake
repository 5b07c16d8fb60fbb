tessaro_fuzz(zip SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/zip/FuzzZip.cpp LIBS platform_zip)
