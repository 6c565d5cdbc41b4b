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
# Each under a name ending in .txt, which Windows opens with a text editor when clicked
# (COPYING, LICENSE and copyright have no extension, LICENSE.md and README.ijg none it knows).
file(GLOB_RECURSE quorvale_licence_files RELATIVE ${quorvale_dependency_licences}
     ${quorvale_dependency_licences}/*)
foreach(file IN LISTS quorvale_licence_files)
    get_filename_component(folder ${file} DIRECTORY)
    get_filename_component(name ${file} NAME)
    if(NOT name MATCHES "\\.txt$")
        string(APPEND name .txt)
    endif()
    install(FILES ${quorvale_dependency_licences}/${file} DESTINATION licences/${folder}
            RENAME ${name})
endforeach()
# The compiler's runtime, linked in too: mingw-w64's (winpthreads among it) and GCC's
# libstdc++ and libgcc, as Debian records their licences.
foreach(runtime "mingw-w64-common;mingw-w64-runtime" "gcc-mingw-w64-base;gcc-runtime")
    list(GET runtime 0 package)
    list(GET runtime 1 folder)
    if(NOT EXISTS /usr/share/doc/${package}/copyright)
        message(FATAL_ERROR "/usr/share/doc/${package}/copyright is missing (Debian: ${package})")
    endif()
    install(FILES /usr/share/doc/${package}/copyright DESTINATION licences/${folder}
            RENAME copyright.txt)
endforeach()
# And the game's own: CC0-1.0.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# The sources of this very program beside the package, as CPack's source package
# (quorvale-1.0.0.0-source.zip): the tree without its build folders and version control.
set(CPACK_SOURCE_GENERATOR ZIP)
set(CPACK_SOURCE_PACKAGE_FILE_NAME quorvale-${PROJECT_VERSION}-source)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_SOURCE_IGNORE_FILES "^${PROJECT_SOURCE_DIR}/build/" "/\\.git(/|$)" "~$" "\\.swp$")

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
# The credit FreeType's licence asks for names the year of the FreeType release Qt carries.
if(QUORVALE_QT_RELEASE MATCHES "^6\\.4\\.")
    set(QUORVALE_FREETYPE_YEAR 2022) # FreeType 2.12.1
elseif(QUORVALE_QT_RELEASE MATCHES "^6\\.8\\.")
    set(QUORVALE_FREETYPE_YEAR 2024) # FreeType 2.13.3
else()
    message(FATAL_ERROR "Which FreeType does Qt ${QUORVALE_QT_RELEASE} carry? Its year goes "
                        "into README.txt's credit (cmake/windows_package.cmake)")
endif()
configure_file(${PROJECT_SOURCE_DIR}/res/windows_readme.txt.in
               ${CMAKE_CURRENT_BINARY_DIR}/README.txt NEWLINE_STYLE CRLF @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)

include(CPack)
