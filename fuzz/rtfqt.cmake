tessaro_fuzz(rtfqt SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/rtfqt/FuzzRtfQt.cpp LIBS platform_widgets)
