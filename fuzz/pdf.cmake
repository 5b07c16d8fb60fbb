tessaro_fuzz(pdf SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/pdf/FuzzPdf.cpp LIBS platform_pdf)
