# The layer rule, checked by the build: a folder's sources include headers only of its own folder
# and of the folders whose libraries its libraries link, as CMake knows them (transitively). Each
# folder is checked by a step of the default build (cmake/IncludeCheck.cmake), so that a wrong
# include fails the build on every toolchain. A library whose headers lie in another folder than
# its sources names that folder in its ZAKON_HEADER_FOLDERS property.
#   zakon_check_layers(<folder> …): the folders to check, with the folders below them.
#   zakon_check_acyclic(<folder> …): within each folder, no unit includes one that includes it
#   back, directly or through others (cmake/IncludeCycles.cmake).

# The project's libraries and programs a target links, itself included, in <out>.
function(zakon_link_closure target out)
  set(todo ${target})
  set(seen "")
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libraries ${t} ${property})
      foreach(library IN LISTS libraries)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
        if(library MATCHES "^zakon" AND TARGET ${library})
          list(APPEND todo ${library})
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The folders whose headers a target's sources may include.
function(zakon_header_folders target out)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
  get_target_property(more ${target} ZAKON_HEADER_FOLDERS)
  if(more)
    list(APPEND folder ${more})
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

function(zakon_check_layers)
  set(dirs "")
  set(todo ${ARGN})
  list(TRANSFORM todo PREPEND ${PROJECT_SOURCE_DIR}/)
  while(todo)
    list(POP_FRONT todo dir)
    list(APPEND dirs ${dir})
    get_property(below DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND todo ${below})
  endwhile()

  set(tops tests)
  foreach(dir IN LISTS dirs)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    string(REGEX REPLACE "/.*$" "" top "${folder}")
    list(APPEND tops ${top})
  endforeach()
  list(REMOVE_DUPLICATES tops)

  set(all "")
  foreach(dir IN LISTS dirs)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(FILTER targets INCLUDE REGEX "^zakon")
    list(APPEND all ${targets})
  endforeach()

  foreach(dir IN LISTS dirs)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    # The folder's targets: those whose sources or headers lie in it.
    set(targets "")
    foreach(target IN LISTS all)
      zakon_header_folders(${target} folders)
      if(folder IN_LIST folders)
        list(APPEND targets ${target})
      endif()
    endforeach()
    set(allowed ${folder})
    foreach(target IN LISTS targets)
      zakon_link_closure(${target} linked)
      foreach(library IN LISTS linked)
        zakon_header_folders(${library} folders)
        list(APPEND allowed ${folders})
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "zakon_layers_${folder}" check)
    set(stamp ${PROJECT_BINARY_DIR}/layers/${check}.stamp)
    string(REPLACE ";" "," allowed_arg "${allowed}")
    string(REPLACE ";" "," tops_arg "${tops}")
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFOLDER=${folder} -DALLOWED=${allowed_arg}
              -DTOPS=${tops_arg} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/IncludeCheck.cmake
      DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/IncludeCheck.cmake
      COMMENT "Includes of ${folder}/ against the layers it links"
      VERBATIM)
    add_custom_target(${check} ALL DEPENDS ${stamp})
  endforeach()
endfunction()

function(zakon_check_acyclic)
  foreach(folder IN LISTS ARGN)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    string(MAKE_C_IDENTIFIER "zakon_acyclic_${folder}" check)
    set(stamp ${PROJECT_BINARY_DIR}/layers/${check}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFOLDER=${folder} -DSTAMP=${stamp}
              -P ${PROJECT_SOURCE_DIR}/cmake/IncludeCycles.cmake
      DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/IncludeCycles.cmake
      COMMENT "Includes within ${folder}/ without a cycle"
      VERBATIM)
    add_custom_target(${check} ALL DEPENDS ${stamp})
  endforeach()
endfunction()
