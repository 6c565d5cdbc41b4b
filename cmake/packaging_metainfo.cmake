# packaging_metainfo.cmake: the game's AppStream metainfo (res/quorvale.metainfo.xml.in), made
# for the AppStream of the machine that builds it, as the Debian package is made for its release.
# AppStream 1.0 (Debian 13) names the developer in a <developer> block and reports the older
# <developer_name> as deprecated; AppStream 0.16 (Debian 12) reads only <developer_name> and
# reports the block as an unknown tag. Each release's software centre thus shows who made the
# game, and each release's validator passes the file with no issue beyond pedantic hints.
# Sets QUORVALE_METAINFO to the made file.
find_program(QUORVALE_APPSTREAMCLI appstreamcli)

# Without appstreamcli to ask, the current form.
set(appstream_version 1.0)
set(asked "no appstreamcli to ask")
if(QUORVALE_APPSTREAMCLI)
    execute_process(COMMAND ${QUORVALE_APPSTREAMCLI} --version
                    OUTPUT_VARIABLE version_text RESULT_VARIABLE version_status
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(version_status EQUAL 0 AND version_text MATCHES "AppStream version: ([0-9.]+)")
        set(appstream_version ${CMAKE_MATCH_1})
        set(asked ${QUORVALE_APPSTREAMCLI})
    else()
        message(WARNING "No version from '${QUORVALE_APPSTREAMCLI} --version' "
                        "('${version_text}'): the metainfo takes AppStream 1.0's form")
        set(asked "no version from ${QUORVALE_APPSTREAMCLI}")
    endif()
endif()

# The same developer either way: the project, with the reverse-DNS prefix of the game's id.
set(developer "Projet Quorvale")
if(appstream_version VERSION_LESS 1.0)
    set(QUORVALE_METAINFO_DEVELOPER "<developer_name>${developer}</developer_name>")
else()
    set(QUORVALE_METAINFO_DEVELOPER
        "<developer id=\"io.quorvale\">\n    <name>${developer}</name>\n  </developer>")
endif()
message(STATUS "Metainfo made for AppStream ${appstream_version} (${asked})")

set(QUORVALE_METAINFO ${PROJECT_BINARY_DIR}/res/io.quorvale.Quorvale.metainfo.xml
    CACHE INTERNAL "The game's metainfo as made for this machine's AppStream")
configure_file(${PROJECT_SOURCE_DIR}/res/quorvale.metainfo.xml.in ${QUORVALE_METAINFO} @ONLY)
