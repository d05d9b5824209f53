# Cross-building for 64-bit Windows with Debian's mingw-w64 (the posix threads variant, which
# has std::thread and the C++20 library). Third-party libraries come from ZAKON_WIN_PREFIX,
# where tools/windows.sh builds them; the tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZAKON_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZAKON_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZAKON_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZAKON_MINGW}-windres)
set(CMAKE_AR ${ZAKON_MINGW}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${ZAKON_MINGW}-ranlib CACHE FILEPATH "")

set(ZAKON_WIN_PREFIX "" CACHE PATH "Prefix with the static SDL2 and FreeType for Windows")
set(CMAKE_FIND_ROOT_PATH /usr/${ZAKON_MINGW} ${ZAKON_WIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained executable: the C and C++ run-times and winpthread linked in.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test programs run under Wine, in a prefix inside the build folder.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine.sh ${CMAKE_BINARY_DIR}/wine)
