tessaro_fuzz(rtf SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/rtf/FuzzRtf.cpp LIBS platform_richtext)
