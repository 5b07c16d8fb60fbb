# Precompiled headers: the standard, Qt and test-framework headers nearly every unit includes are
# parsed once per kind of target instead of once per unit. A precompiled header only serves units
# compiled with the same flags (-fPIC against -fPIE, defines), so each kind has a small hub target
# whose header the others reuse: Qt-free libraries, Qt libraries, test programs.
#   tessaro_pch(<target> STD|QT|TEST)     (TEST also gives the target the test units' flags)
option(TESSARO_PCH "Precompile the standard, Qt and test headers" ON)

# Test code needs neither -O2 nor full debug info: -O1 -g1 (line tables) nearly halves the compile of
# the test units, the larger part of a cold build, and -O0 takes a quarter off that again
# (AusmassTabWalkTest 12.2 s -> 9.4 s on one core); the suite waits on timers, not on test code.
# The libraries under test keep the build type's flags.
if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  set(TESSARO_TEST_OPTIONS -O0 -g1)
endif()

set(TESSARO_PCH_STD
  <algorithm> <array> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream>
  <functional> <map> <memory> <optional> <set> <sstream> <string> <string_view> <system_error>
  <unordered_map> <utility> <variant> <vector>)
set(TESSARO_PCH_QT ${TESSARO_PCH_STD}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QFileDialog> <QGridLayout>
  <QHBoxLayout> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMessageBox> <QPainter>
  <QPushButton> <QRadioButton> <QString> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>)
# not <QTest>: it reads QT_TESTCASE_BUILDDIR, which Qt defines per test folder
set(TESSARO_PCH_TEST ${TESSARO_PCH_QT} <gtest/gtest.h>)

if(TESSARO_PCH)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # -fpch-preprocess lets ccache see the header through gcc's -E; a header gcc cannot use (flags
    # differ from its hub's) is said instead of silently parsed anew.
    add_compile_options(-fpch-preprocess -Winvalid-pch)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # ccache serves clang's precompiled headers only without their build time stamp
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
  set(hub_src ${CMAKE_BINARY_DIR}/tessaro_pch_hub.cpp)
  file(CONFIGURE OUTPUT ${hub_src} CONTENT "int main() { return 0; }\n")
  # The hubs are built as their users are: a Qt-free static library, a static library with Qt
  # (-fPIC), a test program. gcc takes a header whose defines the unit repeats and may add to (a
  # library's own, a test folder's), so a hub defines only what all of its users define.
  add_library(tessaro_pch_std STATIC EXCLUDE_FROM_ALL ${hub_src})
  target_compile_options(tessaro_pch_std PRIVATE -Wall -Wextra -ffp-contract=off)
  add_library(tessaro_pch_qt STATIC EXCLUDE_FROM_ALL ${hub_src})
  target_compile_options(tessaro_pch_qt PRIVATE -Wall -Wextra -ffp-contract=off)
  target_link_libraries(tessaro_pch_qt PRIVATE Qt6::Widgets)
  add_executable(tessaro_pch_test EXCLUDE_FROM_ALL ${hub_src})
  target_compile_options(tessaro_pch_test PRIVATE -Wall -Wextra ${TESSARO_TEST_OPTIONS})
  target_link_libraries(tessaro_pch_test PRIVATE GTest::gtest Qt6::Widgets)
  foreach(kind STD QT TEST)
    string(TOLOWER ${kind} k)
    target_precompile_headers(tessaro_pch_${k} PRIVATE ${TESSARO_PCH_${kind}})
  endforeach()
endif()

function(tessaro_pch target kind)
  if(kind STREQUAL "TEST")
    target_compile_options(${target} PRIVATE ${TESSARO_TEST_OPTIONS})
  endif()
  if(TESSARO_PCH)
    string(TOLOWER ${kind} k)
    target_precompile_headers(${target} REUSE_FROM tessaro_pch_${k})
  endif()
endfunction()
