# The Windows program's packaging: its icon, version information and manifest linked in as
# resources, the GUI subsystem, and the installer made with NSIS (target `installer`).
# Included at the end of the top CMakeLists.txt in a Windows build, in place of Install.cmake.
set(ZAKON_PUBLISHER "${ZAKON_TITLE}")
# The named mutex the running program holds from the program's id (platform/sdl/WindowsRunning.cpp
# names it so): the installer and the uninstaller look for it and leave the program's files alone
# while it runs. tests/windows/installer.sh checks that the two names meet.
set(ZAKON_RUNNING_MUTEX "Global\\${ZAKON_APP_ID}.running")

set(ZAKON_ICO ${PROJECT_SOURCE_DIR}/res/icons/zakon2.ico)
set(ZAKON_MANIFEST ${PROJECT_BINARY_DIR}/zakon2.manifest)
configure_file(res/windows/zakon2.manifest.in ${ZAKON_MANIFEST} @ONLY)
configure_file(res/windows/zakon2.rc.in ${PROJECT_BINARY_DIR}/zakon2.rc @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/zakon2.rc PROPERTIES OBJECT_DEPENDS "${ZAKON_ICO};${ZAKON_MANIFEST}")
target_sources(zakon2 PRIVATE ${PROJECT_BINARY_DIR}/zakon2.rc)
# No console window; the program still starts at main(). Shipped without its symbols.
set_target_properties(zakon2 PROPERTIES WIN32_EXECUTABLE ON)
target_link_options(zakon2 PRIVATE -s)

find_program(MAKENSIS makensis REQUIRED)
# The installer keeps no file dates (SetDateSave off), so it does not depend on when the program
# was linked: the installed program's date is that of its installation.
# The installer's texts in English and every language of res/words/installer.
file(GLOB installer_catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/words/installer/*.po)
set(installer_words ${PROJECT_BINARY_DIR}/words/installer)
set(normalised "")
set(normalise "")
foreach(po IN LISTS installer_catalogues)
  get_filename_component(code ${po} NAME_WE)
  list(APPEND normalised ${installer_words}/${code}.po)
  list(APPEND normalise COMMAND ${ZAKON_MSGCAT} --no-wrap -o ${installer_words}/${code}.po ${po})
endforeach()
string(REPLACE ";" "," normalised_arg "${normalised}")
add_custom_command(OUTPUT ${installer_words}/Words.nsh
  COMMAND ${CMAKE_COMMAND} -E make_directory ${installer_words}
  ${normalise}
  COMMAND ${CMAKE_COMMAND} -DCATALOGUES=${normalised_arg} -DOUT=${installer_words}/Words.nsh
          -P ${PROJECT_SOURCE_DIR}/cmake/InstallerWords.cmake
  DEPENDS ${installer_catalogues} ${PROJECT_SOURCE_DIR}/cmake/InstallerWords.cmake ${PROJECT_SOURCE_DIR}/cmake/PoHeader.cmake
  COMMENT "The installer's texts in every language"
  VERBATIM)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/zakon2-setup.exe
  COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 "-XSetDateSave off"
          "-DTITLE=${ZAKON_TITLE}" "-DPUBLISHER=${ZAKON_PUBLISHER}" -DVERSION=${PROJECT_VERSION}
          "-DRUNNING_MUTEX=${ZAKON_RUNNING_MUTEX}"
          -DPROGRAM=$<TARGET_FILE:zakon2> -DICON=${ZAKON_ICO} -DOUTFILE=${PROJECT_BINARY_DIR}/zakon2-setup.exe
          -DWORDS=${installer_words}/Words.nsh
          ${PROJECT_SOURCE_DIR}/res/windows/installer.nsi
  DEPENDS zakon2 ${PROJECT_SOURCE_DIR}/res/windows/installer.nsi ${ZAKON_ICO} ${installer_words}/Words.nsh
  COMMENT "Making the installer zakon2-setup.exe"
  VERBATIM)
add_custom_target(installer ALL DEPENDS ${PROJECT_BINARY_DIR}/zakon2-setup.exe)
