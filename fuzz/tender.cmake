tessaro_fuzz(tender SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/tender/FuzzTender.cpp LIBS exchange_core)
