tessaro_fuzz(ini SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/ini/FuzzIni.cpp LIBS platform_ini)
