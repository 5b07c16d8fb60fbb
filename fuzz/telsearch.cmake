tessaro_fuzz(telsearch SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/telsearch/FuzzTelSearch.cpp LIBS masterdata_core)
