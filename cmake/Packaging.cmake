# Debian packages of the programs: `cpack -G DEB` in a build folder gives two packages,
#   vexar-convert  the command-line companion (component "convert"), which needs no Qt;
#   vexar-sorvane  the window with its desktop entry and icons (component "sorvane"),
#                  which depends on vexar-convert.
# Each carries its manual page, the copyright file and the changelog. The version is the
# project's (ProgramVersion.cmake gives the programs the same number for --version).
set(VEXAR_MAINTAINER "Vexar Sorvane maintainers <maintainers@vexar-sorvane.example>")
set(VEXAR_DEBIAN_RELEASE 1) # the packaging's own revision, after the program's version
set(VEXAR_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
set(VEXAR_MAN_DIR ${PROJECT_SOURCE_DIR}/docs/man)

set(VEXAR_PACKAGES convert)
if(VEXAR_BUILD_GUI)
  list(APPEND VEXAR_PACKAGES sorvane)
  set(VEXAR_SORVANE_RESOURCES ${PROJECT_SOURCE_DIR}/src/app/sorvane/resources)
  install(FILES ${VEXAR_SORVANE_RESOURCES}/vexar-sorvane.desktop
    DESTINATION share/applications COMPONENT sorvane)
  install(FILES ${VEXAR_SORVANE_RESOURCES}/vexar-sorvane.svg
    DESTINATION share/icons/hicolor/scalable/apps COMPONENT sorvane)
  foreach(size 32 48 64 128)
    install(FILES ${VEXAR_SORVANE_RESOURCES}/vexar-sorvane-${size}.png
      DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME vexar-sorvane.png COMPONENT sorvane)
  endforeach()
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # Compressed as Debian wants them: gzip -9, without the name and time stamp that would make
  # two builds of the same sources differ.
  find_program(VEXAR_GZIP gzip REQUIRED)
  set(VEXAR_GZIPPED)
  function(vexar_gzip source output)
    get_filename_component(plain ${output} NAME_WLE)
    set(plain ${PROJECT_BINARY_DIR}/packaging/${plain})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
      COMMAND ${VEXAR_GZIP} -9nf ${plain}
      DEPENDS ${source} VERBATIM)
    set(VEXAR_GZIPPED ${VEXAR_GZIPPED} ${output} PARENT_SCOPE)
  endfunction()

  set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
  vexar_gzip(${VEXAR_DEBIAN_DIR}/changelog ${changelog})
  foreach(component IN LISTS VEXAR_PACKAGES)
    set(package vexar-${component})
    vexar_gzip(${VEXAR_MAN_DIR}/${package}.1 ${PROJECT_BINARY_DIR}/packaging/${package}.1.gz)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/${package}.1.gz DESTINATION share/man/man1 COMPONENT ${component})
    install(FILES ${VEXAR_DEBIAN_DIR}/copyright ${changelog} DESTINATION share/doc/${package} COMPONENT ${component})
  endforeach()
  add_custom_target(vexar_packaging_files ALL DEPENDS ${VEXAR_GZIPPED})

  # The watch command as a service: its unit, and the example of its settings to copy to /etc.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/linux/vexar-convert-watch@.service
    DESTINATION lib/systemd/system COMPONENT convert)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/linux/watch.conf
    DESTINATION share/doc/vexar-convert/examples COMPONENT convert)

  # The changelog's latest entry names the version being packaged.
  file(STRINGS ${VEXAR_DEBIAN_DIR}/changelog changelogTop LIMIT_COUNT 1)
  if(NOT changelogTop MATCHES "\\(${PROJECT_VERSION}-${VEXAR_DEBIAN_RELEASE}\\)")
    message(WARNING "packaging/debian/changelog does not begin with an entry for "
      "${PROJECT_VERSION}-${VEXAR_DEBIAN_RELEASE}: add one before building the packages")
  endif()

  # Binaries without the compiler's notes, as Debian's own packages strip them.
  find_program(VEXAR_OBJCOPY NAMES ${CMAKE_OBJCOPY} objcopy)
  if(VEXAR_OBJCOPY)
    foreach(component IN LISTS VEXAR_PACKAGES)
      install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
          execute_process(COMMAND \"${VEXAR_OBJCOPY}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/vexar-${component}\" COMMAND_ERROR_IS_FATAL ANY)
        endif()" COMPONENT ${component})
    endforeach()
  endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexar-sorvane)
set(CPACK_PACKAGE_VENDOR "Vexar Sorvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VEXAR_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Each package's own synopsis is the first line of its description (below); the project-wide
# summary would otherwise be put in front of both (see PackagingProjectConfig.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackagingProjectConfig.cmake)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${VEXAR_PACKAGES})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VEXAR_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VEXAR_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SOURCE vexar-sorvane)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps names the libraries each package's own programs link: libstdc++ for
# vexar-convert, Qt besides for vexar-sorvane.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_CONVERT_PACKAGE_NAME vexar-convert)
set(CPACK_DEBIAN_CONVERT_DESCRIPTION
"timing-desk converter for athletics meetings, command line
vexar-convert turns the results reports that the Vexar photo-finish timing
system writes for each race (*.cl, Lumiscope or STAR camera layout) into the
two results-return files that the Sorvane competition-management program
imports (LSTRRSLT.txt and LSTRslt.txt), and a start-list export of the
Pendra competition-management program (*.evt) into the camera start list
(Startlist.csv) and one temporary start-list file per race. Its watch command
runs the automatic mode without a window, as a service if wished: it converts
each new results report once it is whole.
All files are Windows-1252 text with CR LF line ends, as the timing desk's
Windows programs read and write them. This package needs no graphical
environment.")

set(CPACK_DEBIAN_SORVANE_PACKAGE_NAME vexar-sorvane)
set(CPACK_COMPONENT_SORVANE_DEPENDS convert)
# The window cannot open without Qt's platform plugins, which Qt only recommends.
set(CPACK_DEBIAN_SORVANE_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_SORVANE_DESCRIPTION
"timing-desk converter for athletics meetings, desktop window
Vexar -> Sorvane is the window the operator of an athletics meeting's timing
desk keeps open: it watches the results folder of the Vexar photo-finish
timing system once a second in its automatic mode and converts each new
race's results report into the results-return files that the Sorvane
competition-management program imports. It remembers its folders and the
camera layout (Lumiscope or STAR) between runs.
The conversions themselves are those of vexar-convert, on which this package
depends.")

include(CPack)
