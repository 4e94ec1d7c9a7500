# Helpers shared by every subsystem's CMakeLists.txt.
#
# Each folder under src/ defines its own library (pax_<folder> or finer
# pieces); each folder under tests/ defines its own test executable, so a
# subsystem builds and tests on its own with `ninja test_<folder>`.

include(GoogleTest)
find_package(GTest REQUIRED)

# Precompiled Qt headers keep clean builds short on small machines. The
# platform library compiles them once; every other window target reuses that.
function(pax_use_qt_pch target)
  if(NOT target STREQUAL "pax_platform")
    target_precompile_headers(${target} REUSE_FROM pax_platform)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE
    <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QVariant>
    <QtGui/QColor> <QtGui/QFont> <QtGui/QFontMetricsF> <QtGui/QPainter>
    <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
    <QtWidgets/QPushButton> <QtWidgets/QApplication>
    <string> <vector> <memory> <functional> <map>)
endfunction()

# The window test programs that link the whole program are compiled alike, so
# one precompiled header (Qt, GoogleTest and the fixture) serves them all: it
# is built once with their shared main() and every such program reuses it.
#
# Qt Test's own usage requirements define the test's build and source folder
# (for QFINDTESTDATA, which no test uses), which would differ from folder to
# folder and make the header unusable beyond the first: the window tests take
# Qt Test's headers and library through pax_qt_test, without those.
function(pax_window_test_main)
  if(TARGET pax_window_test_main)
    return()
  endif()
  add_library(pax_qt_test INTERFACE)
  target_link_libraries(pax_qt_test INTERFACE $<LINK_ONLY:Qt6::Test> Qt6::Widgets)
  target_include_directories(pax_qt_test INTERFACE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(pax_qt_test INTERFACE QT_TESTLIB_LIB)
  add_library(pax_window_test_main OBJECT ${PROJECT_SOURCE_DIR}/tests/WindowTestMain.cpp
              ${PROJECT_SOURCE_DIR}/tests/ProgramTestHooks.cpp)
  target_link_libraries(pax_window_test_main PUBLIC pax_all pax_qt_test GTest::gtest)
  target_include_directories(pax_window_test_main PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_precompile_headers(pax_window_test_main PRIVATE
    <gtest/gtest.h> <QtCore/QString> <QtCore/QTimer> <QtWidgets/QApplication> <QtWidgets/QWidget>
    <QtWidgets/QLineEdit> <string> <vector> <map> <functional>
    ${PROJECT_SOURCE_DIR}/tests/WindowTest.h)
  pax_test_code(pax_window_test_main)
endfunction()

# pax_test_code(<target>): how the tests' own code is compiled. It is thin
# (set-up, a call, a comparison) and calls into the program's libraries, which
# keep the build's optimisation, so it gets light optimisation only: full
# optimisation spent half its compile time on code that runs once, and none
# at all makes the table-driven tests run half as fast again. The files of
# one test program are compiled together, a few at a time, so the large
# precompiled header of the window tests is loaded once per group rather
# than once per file. A precompiled header and the files using it must agree
# on the optimisation level, so the shared window-test main gets the same.
#
# Under the sanitizers the tests' own code is left uninstrumented: what the
# pass checks is the program's code, which every test program calls
# instrumented (the runtime still watches every allocation); instrumenting
# the tests' assertions doubled their compile time and checked nothing of
# the program.
function(pax_test_code target)
  target_compile_options(${target} PRIVATE -O1)
  if(PAXWOLD_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# pax_register_test_program(<target>): the sanitizer pass of tools/setup.sh
# runs every program registered here once, whole. pax_add_test registers its
# programs; a test program made with add_executable and add_test (a fuzz
# target's smoke run) registers itself.
function(pax_register_test_program target)
  set_property(GLOBAL APPEND PROPERTY PAX_TEST_PROGRAMS "$<TARGET_FILE:${target}>")
endfunction()

# Writes the list of registered test programs to <build>/test-programs.txt.
function(pax_write_test_program_list)
  get_property(programs GLOBAL PROPERTY PAX_TEST_PROGRAMS)
  list(JOIN programs "\n" text)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/test-programs.txt CONTENT "${text}\n")
endfunction()

# pax_add_test(<name> SOURCES a.cpp b.cpp LIBS pax_x pax_y [GUI])
# GUI tests run with the offscreen platform and a private settings folder.
function(pax_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  if(T_GUI AND "pax_all" IN_LIST T_LIBS)
    pax_window_test_main()
    list(TRANSFORM T_LIBS REPLACE "^Qt6::Test$" "pax_qt_test")
    add_executable(${name} ${T_SOURCES} $<TARGET_OBJECTS:pax_window_test_main>)
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
    target_precompile_headers(${name} REUSE_FROM pax_window_test_main)
  elseif(T_GUI)
    # A window test of a part of the program brings the same main() and its
    # own precompiled header (its definitions differ from the whole program's).
    add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/WindowTestMain.cpp
                   ${PROJECT_SOURCE_DIR}/tests/PlatformTestHooks.cpp)
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
    target_precompile_headers(${name} PRIVATE
      <gtest/gtest.h> <QtCore/QString> <QtCore/QTimer> <QtWidgets/QApplication> <QtWidgets/QWidget>
      <QtWidgets/QLineEdit> <string> <vector> <map> <functional>)
  else()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  pax_test_code(${name})
  # The test cases are listed when ctest runs, not after each link: the
  # sanitizer build runs each program whole and never needs the list.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
  # The cases' properties are set once ctest has listed them (the file is
  # read after the listing's): the offscreen platform, a settings folder of
  # the program's own and the time limit. (The listing's own PROPERTIES
  # would cut the two variables of the environment into separate words.)
  set(properties ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${properties} "foreach(test IN LISTS ${name}_TESTS)
  set_tests_properties(\"\${test}\" PROPERTIES
    ENVIRONMENT \"QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config/${name}\"
    TIMEOUT ${PAX_TEST_TIMEOUT})
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties})
  pax_register_test_program(${name})
endfunction()

# Every test has a time limit, so that a test that hangs fails under its own
# name rather than running until CI's own limit stops the whole run unnamed.
# A limit is ten times the test's time as measured in a run of every test
# on a busy machine (build/Testing/Temporary/CTestCostData.txt holds the
# times of the last run), and never under three minutes: it must hold on two
# cores under load, where a run that starts the longest tests together took
# up to four times as long for them, and up to seven for a short one. Most
# tests take a few seconds and get the three minutes; the longer ones are
# named with their own limit by pax_test_timeout.
set(PAX_TEST_TIMEOUT 180)

# pax_test_timeout(<program> <seconds> <Suite.Case>...): the named test
# cases of a test program get a limit of their own, each of its parameters
# too ("Cases/Suite.Case/Each"). Called after the program is added, in the
# same folder.
function(pax_test_timeout program seconds)
  list(JOIN ARGN "]==] [==[" cases)
  file(APPEND ${CMAKE_CURRENT_BINARY_DIR}/${program}_properties.cmake "set(cases [==[${cases}]==])
foreach(test IN LISTS ${program}_TESTS)
  string(REGEX MATCH \"^([^./ ]+/)?([^/ ]+)\" case \"\${test}\")
  list(FIND cases \"\${CMAKE_MATCH_2}\" at)
  if(at GREATER -1)
    set_tests_properties(\"\${test}\" PROPERTIES TIMEOUT ${seconds})
  endif()
endforeach()
")
endfunction()

# pax_add_subdirs(<dir>...): add each listed folder that already has a
# CMakeLists.txt, so subsystems can land one at a time.
macro(pax_add_subdirs)
  foreach(d ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt)
      add_subdirectory(${d})
    endif()
  endforeach()
endmacro()

# pax_add_window_tests(<name> <glob> [EXCLUDE <regex>]): one GUI test
# executable from the folder's files matching the glob, linked to the whole
# program, so several developers can add test files without editing this.
function(pax_add_window_tests name glob)
  cmake_parse_arguments(W "" "EXCLUDE" "" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${glob})
  if(W_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${W_EXCLUDE}")
  endif()
  if(srcs)
    pax_add_test(${name} SOURCES ${srcs} LIBS pax_all Qt6::Test GUI)
  endif()
endfunction()
