tessaro_fuzz(catalogue SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/catalogue/FuzzCatalogue.cpp LIBS catalogue_app_core)
