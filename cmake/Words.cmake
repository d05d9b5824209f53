# The catalogues of words (res/words/<code>.po, gettext's PO format) built into the program:
#   zakon_words_catalogues(<target> <first code> <po file> …): msgfmt --check makes each a .mo
#   file, and cmake/WordsTable.cmake writes their bytes and plural rules into a source of the
#   target (BuiltCatalogues() in words/Catalogue.h), the first code's catalogue first.
#   zakon_check_words(<folder> …): a step of the default build that fails while a key the
#   folders' sources look up by a literal (Text("…"), Plural("…", n), WordKey("…")) is missing from a catalogue.
find_program(ZAKON_MSGFMT msgfmt REQUIRED)
find_program(ZAKON_XGETTEXT xgettext REQUIRED)
find_program(ZAKON_MSGCMP msgcmp REQUIRED)
find_program(ZAKON_MSGCAT msgcat REQUIRED)
set_property(GLOBAL PROPERTY ZAKON_WORDS_CATALOGUES "")

function(zakon_words_catalogues target first)
  set(entries "")
  set(mos "")
  set(pos ${ARGN})
  foreach(po IN LISTS pos)
    get_filename_component(code ${po} NAME_WE)
    set(mo ${PROJECT_BINARY_DIR}/words/${code}.mo)
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/words
      COMMAND ${ZAKON_MSGFMT} --check -o ${mo} ${po}
      DEPENDS ${po}
      COMMENT "The catalogue ${code}.po, checked"
      VERBATIM)
    if(code STREQUAL first)
      list(PREPEND entries "${code}=${mo}=${po}")
    else()
      list(APPEND entries "${code}=${mo}=${po}")
    endif()
    list(APPEND mos ${mo})
  endforeach()
  set_property(GLOBAL PROPERTY ZAKON_WORDS_CATALOGUES ${pos})
  set(table ${PROJECT_BINARY_DIR}/words/Catalogues.cpp)
  string(REPLACE ";" "," entries_arg "${entries}")
  add_custom_command(OUTPUT ${table}
    COMMAND ${CMAKE_COMMAND} -DENTRIES=${entries_arg} -DOUT=${table} -P ${PROJECT_SOURCE_DIR}/cmake/WordsTable.cmake
    DEPENDS ${mos} ${pos} ${PROJECT_SOURCE_DIR}/cmake/WordsTable.cmake ${PROJECT_SOURCE_DIR}/cmake/PoHeader.cmake
    COMMENT "The catalogues built into the program"
    VERBATIM)
  target_sources(${target} PRIVATE ${table})
endfunction()

function(zakon_check_words)
  get_property(pos GLOBAL PROPERTY ZAKON_WORDS_CATALOGUES)
  set(sources "")
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(stamp ${PROJECT_BINARY_DIR}/words/keys.stamp)
  string(REPLACE ";" "," sources_arg "${sources}")
  string(REPLACE ";" "," pos_arg "${pos}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${ZAKON_XGETTEXT} -DMSGCMP=${ZAKON_MSGCMP} -DSOURCES=${sources_arg}
            -DCATALOGUES=${pos_arg} -DPOT=${PROJECT_BINARY_DIR}/words/used.pot -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/WordsCheck.cmake
    DEPENDS ${sources} ${pos} ${PROJECT_SOURCE_DIR}/cmake/WordsCheck.cmake
    COMMENT "The keys the code looks up, against every catalogue"
    VERBATIM)
  add_custom_target(zakon_words_keys ALL DEPENDS ${stamp})
endfunction()
