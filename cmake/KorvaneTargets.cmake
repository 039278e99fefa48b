include(GenerateExportHeader)

# Standard, Boost, Loki and Qt headers that the editor's and the tests' translation
# units parse again and again. Precompiled once for the editor's library and once for
# all test programs, they save a third to a half of a widget's or a test's compile; the
# engine's units are smaller, and loading the header would cost them more than it saves.
# A precompiled header serves only compiles whose macros agree with it on what its
# headers test: the archive headers, which depend on the serialization library's
# macro, are the editor library's own.
set(KORVANE_COMMON_HEADERS
  <functional> <map> <memory> <string> <vector>
  <boost/filesystem.hpp> <boost/function.hpp> <boost/make_shared.hpp> <boost/optional.hpp>
  <boost/shared_ptr.hpp> <boost/signals2.hpp>
  <loki/Visitor.h>
  <QAction> <QApplication> <QDialog> <QDir> <QDomDocument> <QFile> <QGraphicsItem>
  <QGraphicsScene> <QGraphicsView> <QImage> <QPainter> <QString> <QWidget> <QXmlParseException>)
set(KORVANE_EDITOR_HEADERS ${KORVANE_COMMON_HEADERS}
  <boost/archive/binary_iarchive.hpp> <boost/archive/binary_oarchive.hpp>)

# The libraries compile their sources eight to a unit: each unit parses the Qt, Boost
# and Loki headers once instead of eight times, which cuts their sanitized build to a
# third. Every build does it, so the tests run the code as it ships; names of one
# file's unnamed namespace must not repeat in another's.
#
# A shared library of this project: sources gathered from the given folders,
# headers included from the repository root (<tovrik/...>, <engine/...>), and an
# export header <NAME>_export.h whose macro marks what the library exports.
function(korvane_add_library name export_macro)
  cmake_parse_arguments(ARG "" "" "DIRS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND sources ${dir_sources})
  endforeach()
  if(NOT sources)
    # A library whose folders are still empty builds as an empty library.
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
  endif()
  add_library(${name} SHARED ${sources})
  string(TOLOWER ${name} lower_name)
  generate_export_header(${name}
    BASE_NAME ${name}
    EXPORT_MACRO_NAME ${export_macro}
    EXPORT_FILE_NAME ${CMAKE_BINARY_DIR}/exports/${lower_name}_export.h)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/exports)
  set_target_properties(${name} PROPERTIES AUTOMOC ON UNITY_BUILD ON)
endfunction()

# One test program per *_test.cpp file of a tests folder, so that a broken test
# file stops only its own program. ctest runs each program once, all its cases in one
# process: starting a sanitized program per case cost five times the tests' own time.
# Run one case with the program's --gtest_filter.
#
# The programs named in PER_CASE (file stems) drive a real window or start other
# programs, which takes long on a busy machine: each of their cases is a ctest entry of
# its own, so that the number of cases in a program does not decide whether the last of
# them has time to finish.
# Every entry has a timeout, so that a test that waits for ever fails on its own
# instead of holding the whole run for ctest's default of 25 minutes. It leaves room
# for a machine many times busier than a quiet one: the longest entry takes about a
# minute on a quiet one.
set(korvane_test_timeout 900)
function(korvane_add_tests prefix)
  cmake_parse_arguments(ARG "" "" "LIBS;PER_CASE" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  set(added)
  foreach(source IN LISTS test_sources)
    get_filename_component(stem ${source} NAME_WE)
    set(target ${prefix}_${stem})
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE korvane_test_main ${ARG_LIBS})
    target_precompile_headers(${target} REUSE_FROM korvane_test_main)
    target_compile_definitions(${target} PRIVATE
      KORVANE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
      KORVANE_SAMPLE_ROOT="${CMAKE_BINARY_DIR}")
    add_dependencies(${target} sample_data)
    list(APPEND added ${target})
    set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${korvane_test_timeout})
    if(stem IN_LIST ARG_PER_CASE)
      # The cases are listed when ctest starts, not at build time: listing them runs
      # the sanitized program, which a busy machine may slow past any build-time limit.
      gtest_discover_tests(${target} TEST_PREFIX "${target}." DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 300 PROPERTIES ${properties})
    else()
      add_test(NAME ${target} COMMAND ${target})
      set_tests_properties(${target} PROPERTIES ${properties})
    endif()
  endforeach()
  # The caller may give the programs more settings.
  set(korvane_added_tests ${added} PARENT_SCOPE)
endfunction()
