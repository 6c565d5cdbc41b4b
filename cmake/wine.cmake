# wine.cmake: a cross build for Windows runs its test programs under this machine's 64-bit Wine,
# in a prefix of the build's own (tools/windows/wine_prefix.sh makes it before the tests run).
if(NOT (CMAKE_CROSSCOMPILING AND WIN32) OR CMAKE_CROSSCOMPILING_EMULATOR)
    return()
endif()
set(QUORVALE_WINEPREFIX ${CMAKE_BINARY_DIR}/wine CACHE PATH "The Wine prefix the tests run in")
if(EXISTS /usr/lib/wine/wine64)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${PROJECT_SOURCE_DIR}/tests/windows/run_in_wine.sh ${QUORVALE_WINEPREFIX})
else()
    message(STATUS "The Windows tests are built but cannot run: /usr/lib/wine/wine64 not found "
                   "(Debian: wine64)")
endif()
