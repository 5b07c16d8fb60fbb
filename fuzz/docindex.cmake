tessaro_fuzz(docindex SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/docindex/FuzzDocIndex.cpp LIBS exchange_core)
