tessaro_fuzz(agenda SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/agenda/FuzzAgenda.cpp LIBS backup_core)
