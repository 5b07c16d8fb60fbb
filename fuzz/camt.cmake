tessaro_fuzz(camt SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/camt/FuzzCamt.cpp LIBS accounting)
