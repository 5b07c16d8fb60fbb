tessaro_fuzz(formula SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/formula/FuzzFormula.cpp LIBS platform_formula)
