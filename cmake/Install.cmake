# Install rules (the program, its desktop entry, icons and AppStream metainfo) and the Debian
# package built from them by `cpack -G DEB`. Included at the end of the top CMakeLists.txt.
include(GNUInstallDirs)

if(TARGET zakon2)
  install(TARGETS zakon2 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
else()
  message(STATUS "No zakon2 target yet: installing only the program's data files")
endif()
# The desktop entry and the metainfo in every language of res/words/desktop: msgfmt merges each
# catalogue's texts into the templates, from a folder of the catalogues and their list (LINGUAS).
file(GLOB desktop_catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/words/desktop/*.po)
set(desktop_words ${PROJECT_BINARY_DIR}/words/desktop)
set(linguas "")
foreach(po IN LISTS desktop_catalogues)
  get_filename_component(code ${po} NAME_WE)
  string(APPEND linguas "${code}\n")
endforeach()
file(CONFIGURE OUTPUT ${desktop_words}/LINGUAS CONTENT "${linguas}")
set(desktop_entry ${PROJECT_BINARY_DIR}/${ZAKON_APP_ID}.desktop)
set(metainfo ${PROJECT_BINARY_DIR}/${ZAKON_APP_ID}.metainfo.xml)
# The metainfo names the project's version, filled in here.
configure_file(res/${ZAKON_APP_ID}.metainfo.xml.in ${desktop_words}/${ZAKON_APP_ID}.metainfo.xml.in @ONLY)
add_custom_command(OUTPUT ${desktop_entry} ${metainfo}
  COMMAND ${CMAKE_COMMAND} -E copy ${desktop_catalogues} ${desktop_words}
  COMMAND ${ZAKON_MSGFMT} --check --desktop --template=${PROJECT_SOURCE_DIR}/res/zakon2.desktop.in -d ${desktop_words}
          -o ${desktop_entry}
  COMMAND ${ZAKON_MSGFMT} --check --xml --template=${desktop_words}/${ZAKON_APP_ID}.metainfo.xml.in -d ${desktop_words}
          -o ${metainfo}
  DEPENDS ${desktop_catalogues} ${desktop_words}/LINGUAS ${PROJECT_SOURCE_DIR}/res/zakon2.desktop.in
          ${desktop_words}/${ZAKON_APP_ID}.metainfo.xml.in
  COMMENT "The desktop entry and the metainfo in every language"
  VERBATIM)
add_custom_target(zakon_desktop_files ALL DEPENDS ${desktop_entry} ${metainfo})
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 16 32 48 128 256)
  install(FILES res/icons/zakon2-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zakon2.png)
endforeach()

set(ZAKON_PACKAGE_MAINTAINER "2. tesvarův zákon developers <zakon2@example.org>"
  CACHE STRING "Maintainer named in the Debian package")

# cpack and the install target package and install what the build made, without building first:
# the package test then takes seconds and never races a build running in the same folder.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zakon2)
set(CPACK_PACKAGE_CONTACT "${ZAKON_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classroom demonstration of the second law of planetary motion")
# Line breaks are kept in the package's Description, so no line is longer than 72 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "A planet moves round the sun on a strongly eccentric orbit, and three
stretches of the orbit that take the same time are coloured: their areas
are equal although their shapes differ greatly. Start, pause and stop,
a speed slider, a velocity arrow and a spoken commentary.
The user interface is in Czech.")
# The packaged executable is stripped; the build tree keeps its symbols for debugging.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Depends comes from the shared libraries the executable really links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
