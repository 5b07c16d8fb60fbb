tessaro_fuzz(artimport SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/artimport/FuzzArtImport.cpp LIBS exchange_core)
