# Cross-building for web browsers with Debian's Emscripten: Emscripten's own toolchain file,
# and the settings every target of ours needs there. FreeType comes from ZAKON_WEB_PREFIX,
# where tools/web-libraries.sh builds it; the tests run under node.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(ZAKON_WEB_PREFIX "" CACHE PATH "Prefix with FreeType built for the browser")
list(APPEND CMAKE_FIND_ROOT_PATH ${ZAKON_WEB_PREFIX})

# Debian's emcc finds its JavaScript tools (acorn) only through NODE_PATH.
set(ZAKON_EMCC_ENV ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER ${ZAKON_EMCC_ENV})
set(CMAKE_CXX_COMPILER_LAUNCHER ${ZAKON_EMCC_ENV})
set(CMAKE_C_LINKER_LAUNCHER ${ZAKON_EMCC_ENV})
set(CMAKE_CXX_LINKER_LAUNCHER ${ZAKON_EMCC_ENV})

# The toolkit reports errors as exceptions, which Emscripten leaves off unless asked. The C++
# library of this release lacks a few C++20 pieces; StdCompat.h supplies them.
# Bulk memory operations (in every browser since 2019) copy and fill whole rows in one
# instruction, where this release's memcpy would call out to JavaScript for each row.
# Optimised across files at the link (-flto): the page's every frame calls small functions of
# other files, and a call that cannot throw needs no trip through JavaScript for its exceptions.
set(CMAKE_C_FLAGS_INIT "-mbulk-memory -flto")
set(CMAKE_CXX_FLAGS_INIT "-mbulk-memory -fexceptions -flto -include ${CMAKE_CURRENT_LIST_DIR}/emscripten/StdCompat.h")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mbulk-memory -fexceptions -flto -sALLOW_MEMORY_GROWTH=1")
