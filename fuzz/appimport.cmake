tessaro_fuzz(appimport SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/appimport/FuzzAppImport.cpp LIBS exchange_core)
