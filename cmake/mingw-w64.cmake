# Cross-compiling the command line for 64-bit Windows with Debian's MinGW-w64
# (the -posix variant, whose libstdc++ has std::thread). Programs are linked
# statically, so that qorvex.exe needs no DLL beside it, and run under Wine
# where the build runs them (the tests).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QORVEX_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QORVEX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QORVEX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QORVEX_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QORVEX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# CMakeLists.txt sets the emulator: Wine, with a prefix in the build folder.
