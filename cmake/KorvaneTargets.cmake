include(GenerateExportHeader)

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
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# One test program per *_test.cpp file of a tests folder, so that a broken test
# file stops only its own program; ctest lists every GoogleTest case.
function(korvane_add_tests prefix)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  set(added)
  foreach(source IN LISTS test_sources)
    get_filename_component(stem ${source} NAME_WE)
    set(target ${prefix}_${stem})
    add_executable(${target} ${source})
    target_link_libraries(${target} PRIVATE korvane_test_main ${ARG_LIBS})
    target_compile_definitions(${target} PRIVATE
      KORVANE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
      KORVANE_SAMPLE_ROOT="${CMAKE_BINARY_DIR}")
    add_dependencies(${target} sample_data)
    list(APPEND added ${target})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
  # The caller may give the programs more settings.
  set(korvane_added_tests ${added} PARENT_SCOPE)
endfunction()
