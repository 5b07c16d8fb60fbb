tessaro_fuzz(xls SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/xls/FuzzXls.cpp LIBS platform_excel)
