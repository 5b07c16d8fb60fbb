tessaro_fuzz(addressgrid SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/addressgrid/FuzzAddressGrid.cpp LIBS documents_core)
