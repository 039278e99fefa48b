# Every dependency comes from Debian 12 packages; see tools/install-deps.sh.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Xml Network Core5Compat LinguistTools Help)
find_package(Boost 1.74 REQUIRED COMPONENTS serialization filesystem regex system)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

# Loki ships headers only and no CMake package.
find_path(LOKI_INCLUDE_DIR loki/Visitor.h REQUIRED)
add_library(Loki::Loki INTERFACE IMPORTED)
set_target_properties(Loki::Loki PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${LOKI_INCLUDE_DIR})

find_program(QHELPGENERATOR_EXECUTABLE qhelpgenerator HINTS /usr/lib/qt6/libexec)
