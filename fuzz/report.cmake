tessaro_fuzz(report SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/report/FuzzReport.cpp LIBS platform_report_core)
