# Debian package of the programs: `cpack -G DEB` in a build folder. It installs the desktop
# program with its desktop entry and icon, and the command-line companion.
if(VEXAR_BUILD_GUI)
  set(VEXAR_SORVANE_RESOURCES ${PROJECT_SOURCE_DIR}/src/app/sorvane/resources)
  install(FILES ${VEXAR_SORVANE_RESOURCES}/vexar-sorvane.desktop DESTINATION share/applications)
  install(FILES ${VEXAR_SORVANE_RESOURCES}/vexar-sorvane.svg DESTINATION share/icons/hicolor/scalable/apps)
  foreach(size 32 48 64 128)
    install(FILES ${VEXAR_SORVANE_RESOURCES}/vexar-sorvane-${size}.png
      DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME vexar-sorvane.png)
  endforeach()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexar-sorvane)
set(CPACK_PACKAGE_VENDOR "Vexar Sorvane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Timing-desk converter: photo-finish results to return files, start lists to the camera")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vexar Sorvane maintainers")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Qt libraries the programs link are found by dpkg-shlibdeps and named as dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
