# The value of a PO file's header: po_header(<PO text> <header's name> <value's pattern> <var>
# <what the header says>) sets <var> to the part of "<name>: <value>" the pattern matches, and
# stops the build naming the file PO and what the header was to say where it has none.
function(po_header text name pattern var what)
  if(NOT text MATCHES "\"${name}: *${pattern}")
    message(FATAL_ERROR "${po}: no ${name} header ${what}")
  endif()
  set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
