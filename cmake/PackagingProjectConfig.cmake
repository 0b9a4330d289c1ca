# Read by cpack for each package it makes. Every Debian package's description starts with its
# own synopsis line, so the project-wide summary, which CPack would put in front of each, is
# dropped.
if(CPACK_GENERATOR STREQUAL "DEB")
  unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()
