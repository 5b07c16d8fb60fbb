tessaro_fuzz(preview SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/preview/FuzzPreview.cpp LIBS platform_report_core)
