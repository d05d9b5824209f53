# Checks one folder's includes against the layers it may use: every #include "a/b/C.h" of another
# project folder names a folder whose library the folder's own libraries link (transitively).
#   cmake -DROOT=<source root> -DFOLDER=<folder> -DALLOWED=<folders, comma-separated>
#         -DTOPS=<first path parts of the project's folders, comma-separated>
#         [-DSTAMP=<file written when it holds>] -P IncludeCheck.cmake
# Fails the build naming each include that crosses into a layer the folder does not link.
cmake_minimum_required(VERSION 3.25)
foreach(var ROOT FOLDER ALLOWED TOPS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "IncludeCheck.cmake: -D${var}=… is needed")
  endif()
endforeach()

string(REPLACE "," ";" ALLOWED "${ALLOWED}")
string(REPLACE "," ";" TOPS "${TOPS}")
file(GLOB files LIST_DIRECTORIES false "${ROOT}/${FOLDER}/*.h" "${ROOT}/${FOLDER}/*.cpp")
set(wrong "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" path "${line}")
    get_filename_component(folder "${path}" DIRECTORY)
    string(REGEX REPLACE "/.*$" "" top "${path}")
    # Same-folder includes name no folder; the others are checked when they are the project's.
    if(folder STREQUAL "" OR NOT top IN_LIST TOPS OR folder IN_LIST ALLOWED)
      continue()
    endif()
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    string(APPEND wrong "  ${shown}: #include \"${path}\"\n")
  endforeach()
endforeach()
if(wrong)
  string(REPLACE ";" ", " allowed "${ALLOWED}")
  message(FATAL_ERROR "${FOLDER}/ includes headers of layers its libraries do not link "
                      "(it may include: ${allowed}):\n${wrong}Link the library, or move what it needs.")
endif()
if(DEFINED STAMP)
  file(WRITE "${STAMP}" "")
endif()
