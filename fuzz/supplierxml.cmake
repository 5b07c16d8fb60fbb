tessaro_fuzz(supplierxml SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/supplierxml/FuzzSupplierXml.cpp LIBS exchange_core)
