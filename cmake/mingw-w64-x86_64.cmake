# 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64). The posix
# thread flavour: GCC 12's win32 flavour has no std::mutex or
# std::condition_variable, which GoogleTest needs; the static link keeps the
# winpthread runtime inside the .exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MOTOR460_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MOTOR460_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MOTOR460_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${MOTOR460_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MOTOR460_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The built programs run under Debian's wine64, in a prefix of the build's
# own. WINEDEBUG=-all keeps wine's diagnostics off the programs' stderr.
find_program(MOTOR460_WINE NAMES wine64 PATHS /usr/lib/wine NO_CACHE)
find_program(MOTOR460_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine NO_CACHE)
if(MOTOR460_WINE AND MOTOR460_WINESERVER AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(MOTOR460_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        env WINEDEBUG=-all WINEPREFIX=${MOTOR460_WINEPREFIX}
        WINESERVER=${MOTOR460_WINESERVER} ${MOTOR460_WINE})
endif()
