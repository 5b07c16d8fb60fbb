tessaro_fuzz(quillet SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/quillet/FuzzQuillet.cpp LIBS quillet_core)
