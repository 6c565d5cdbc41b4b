# windows_package.cmake: the Windows package: quorvale.exe with the licences of what it links,
# in one ZIP (quorvale-1.0.0.0-win64.zip) made by CPack from the install rules.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME quorvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Projet Quorvale")
set(CPACK_PACKAGE_FILE_NAME quorvale-${PROJECT_VERSION}-win64)

# Qt (LGPL-3.0) and libjpeg-turbo, as tools/windows/deps.sh kept their licences beside them.
set(quorvale_dependency_licences ${QUORVALE_WINDOWS_DEPS}/share/licenses)
if(NOT IS_DIRECTORY ${quorvale_dependency_licences})
    message(FATAL_ERROR "No licences of Qt and libjpeg in ${quorvale_dependency_licences}: "
                        "QUORVALE_WINDOWS_DEPS must name a folder made by tools/windows/deps.sh")
endif()
install(DIRECTORY ${quorvale_dependency_licences}/ DESTINATION licences)
# The compiler's runtime, linked in too: mingw-w64's (winpthreads among it) and GCC's
# libstdc++ and libgcc, as Debian records their licences.
foreach(runtime "mingw-w64-common;mingw-w64-runtime" "gcc-mingw-w64-base;gcc-runtime")
    list(GET runtime 0 package)
    list(GET runtime 1 folder)
    if(NOT EXISTS /usr/share/doc/${package}/copyright)
        message(FATAL_ERROR "/usr/share/doc/${package}/copyright is missing (Debian: ${package})")
    endif()
    install(FILES /usr/share/doc/${package}/copyright DESTINATION licences/${folder})
endforeach()

# What is inside, and how to rebuild it against a Qt of one's own, as the LGPL allows.
find_package(Git QUIET)
set(QUORVALE_SOURCE_REVISION "")
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} describe --always --dirty
                    OUTPUT_VARIABLE QUORVALE_SOURCE_REVISION OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
endif()
if(QUORVALE_SOURCE_REVISION)
    set(QUORVALE_SOURCE_REVISION " (revision ${QUORVALE_SOURCE_REVISION})")
endif()
# Which sources Qt and libjpeg were built from, as the stamp of tools/windows/deps.sh records
# them (first "qt6-base=VERSION", then "libjpeg-turbo=VERSION"): each Debian release has its own.
set(quorvale_deps_stamp ${QUORVALE_WINDOWS_DEPS}/.built-from)
if(NOT EXISTS ${quorvale_deps_stamp})
    message(FATAL_ERROR "No ${quorvale_deps_stamp}: QUORVALE_WINDOWS_DEPS must name a folder "
                        "made by tools/windows/deps.sh")
endif()
file(STRINGS ${quorvale_deps_stamp} quorvale_deps_sources REGEX "^(qt6-base|libjpeg-turbo)=")
foreach(source IN LISTS quorvale_deps_sources)
    string(REGEX MATCH "^([^=]+)=([0-9]+:)?(([^-+]+)[^-]*-(.+))$" _ ${source})
    if(CMAKE_MATCH_1 STREQUAL "qt6-base")
        set(QUORVALE_QT_SOURCE "${CMAKE_MATCH_3}")
        set(QUORVALE_QT_RELEASE "${CMAKE_MATCH_4}")
    else()
        set(QUORVALE_JPEG_SOURCE "${CMAKE_MATCH_3}")
        set(QUORVALE_JPEG_RELEASE "${CMAKE_MATCH_4}")
    endif()
endforeach()
if(NOT QUORVALE_QT_SOURCE OR NOT QUORVALE_JPEG_SOURCE)
    message(FATAL_ERROR "${quorvale_deps_stamp} names no qt6-base and libjpeg-turbo sources")
endif()
configure_file(${PROJECT_SOURCE_DIR}/res/windows_readme.txt.in
               ${CMAKE_CURRENT_BINARY_DIR}/README.txt NEWLINE_STYLE CRLF @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)

include(CPack)
