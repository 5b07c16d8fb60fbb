tessaro_fuzz(xlsx SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/xlsx/FuzzXlsx.cpp LIBS platform_excel PkgConfig::LIBZIP)
