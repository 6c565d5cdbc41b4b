# packaging.cmake: the Debian package of the game, built by CPack from the install rules.
# Its version (1.0.0.0) and one-line summary are those of project(). A Windows build makes the
# Windows package instead.
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windows_package.cmake)
    return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvale)
# CPack's default drops the fourth number: name all four.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Projet Quorvale")
set(CPACK_PACKAGE_DESCRIPTION
    "The computer hides five treasures on a 10 x 10 board. Each try uncovers one cell and tells
how many treasures lie north, south, east and west of it. Find all five within fifteen tries.")
set(CPACK_PACKAGE_CONTACT "Projet Quorvale <quorvale@example.org>")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies come from the libraries the binary really links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The free faces with the designed faces' metrics (Tahoma, Calibri, Cambria, Arial and Arial
# Narrow). The game runs without them, fitting its texts into fallback faces, so they are
# recommended, not depended on: the usual install brings them, a minimal one may leave them.
# Liberation Sans Narrow is in fonts-liberation up to its 1.x (Debian 12), in a package of its
# own after it.
# Qt's Wayland plug-in is recommended too: without it a Wayland desktop runs the game only
# through Xwayland, and one without Xwayland cannot start it; with it the game runs natively
# (see the README's Native Wayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-wine, fonts-crosextra-carlito, fonts-crosextra-caladea, fonts-liberation, "
    "fonts-liberation-sans-narrow | fonts-liberation (<< 1:2), qt6-wayland")
string(JOIN "" CPACK_DEBIAN_PACKAGE_RECOMMENDS ${CPACK_DEBIAN_PACKAGE_RECOMMENDS})

include(CPack)
