# Where the build puts the sample data set and the program, so that a build folder is
# a complete development layout: <build>/editor is the editor's base folder and the
# catalogue lies in <build>/Data beside it.
set(KORVANE_SAMPLE_STAMP ${CMAKE_BINARY_DIR}/sample_data.stamp)
set(KORVANE_GRAPHIC_DIR ${CMAKE_BINARY_DIR}/Data/View/Graphic)
set(KORVANE_LOCALIZATION_DIR ${CMAKE_BINARY_DIR}/editor/Localization)
set(KORVANE_DOCUMENTATION_DIR ${CMAKE_BINARY_DIR}/editor/Documentation)
set(KORVANE_HELP_STAGING_DIR ${CMAKE_BINARY_DIR}/help-staging)
set(KORVANE_RESOURCES_DIR ${CMAKE_BINARY_DIR}/generated)
# The folder must be named Debug, Release or Profile for the editor to see the
# development layout.
set(KORVANE_PROGRAM_DIR ${CMAKE_BINARY_DIR}/editor/$<IF:$<CONFIG:Debug>,Debug,Release>)
set(KORVANE_RESOURCES_CPP ${KORVANE_RESOURCES_DIR}/qrc_korvane_images.cpp)

# Compiles the generated editor pictures into the target (":/Images/Images/<name>").
# Give it to executables: a static library would drop the unreferenced registration.
function(korvane_add_editor_images target)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:korvane_editor_images>)
  add_dependencies(${target} sample_data)
endfunction()
