# The programs' version, from the one project(VERSION) of the root CMakeLists.txt: the
# Debian packages and the programs' --version both take it from here. Link vexar_version to
# include "ProgramVersion.h".
configure_file(${CMAKE_CURRENT_LIST_DIR}/ProgramVersion.h.in
  ${PROJECT_BINARY_DIR}/generated/ProgramVersion.h @ONLY)
add_library(vexar_version INTERFACE)
target_include_directories(vexar_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
