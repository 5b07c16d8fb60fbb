tessaro_fuzz(pricelist SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/pricelist/FuzzPricelist.cpp LIBS masterdata_core)
