# mingw-w64.cmake: cross-compiles for 64-bit Windows with Debian's mingw-w64 tool chain.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The POSIX thread model: with Debian's default (win32) GCC 12 has no std::mutex, which
# GoogleTest needs.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Look for headers and libraries only in the Windows sysroot and in the folder of Qt and libjpeg
# built for Windows (tools/windows/deps.sh), for programs only on this machine.
set(QUORVALE_WINDOWS_DEPS "" CACHE PATH "Qt and libjpeg built for Windows (tools/windows/deps.sh)")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${QUORVALE_WINDOWS_DEPS})
# The checks CMake compiles for itself see the same folders.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVALE_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt for Windows runs this machine's own moc, uic and rcc, those of Debian's Qt of the same release.
set(QT_HOST_PATH /usr)
execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE quorvale_multiarch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${quorvale_multiarch}/cmake)

# Link the compiler's runtime in, so each .exe runs on its own on a Windows machine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# A static Qt links its plug-ins (the Windows platform above all) into each program only when
# its plug-in packages are loaded; Debian's Qt 6.8 sources skip loading them by default, a
# choice made for its shared Linux Qt.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
