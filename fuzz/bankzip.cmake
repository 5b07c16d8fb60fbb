tessaro_fuzz(bankzip SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/bankzip/FuzzBankZip.cpp LIBS accounting)
