tessaro_fuzz(catindex SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/catindex/FuzzCatIndex.cpp LIBS exchange_core)
