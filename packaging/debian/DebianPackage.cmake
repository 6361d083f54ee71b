# `cpack -G DEB` in the build folder makes tarvex_VERSION-1_ARCH.deb of the install tree above.

set(TARVEX_PACKAGE_CONTACT "The Tarvex developers <maintainers@users.noreply.c-seed-779514ce.example>"
    CACHE STRING "Maintainer of the Debian package: name <address>")
set(TARVEX_DEBIAN_RELEASE 1)
set(TARVEX_DEBIAN_VERSION ${PROJECT_VERSION}-${TARVEX_DEBIAN_RELEASE})

# Debian keeps a package's copyright and changelog beside its documents; they belong to the
# package only, so a plain `cmake --install` leaves them out.
find_program(TARVEX_GZIP gzip REQUIRED)
set(debian_doc ${CMAKE_INSTALL_DATADIR}/doc/tarvex)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog.in
    ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz
    COMMAND ${TARVEX_GZIP} -9 -n -k -f ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian
    VERBATIM)
add_custom_target(tarvex_debian_changelog ALL
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/copyright
    ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz
    DESTINATION ${debian_doc} COMPONENT debian EXCLUDE_FROM_ALL)
# The help document in the system's documentation index (doc-base, dwww, ...).
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
    RENAME tarvex COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvex)
set(CPACK_PACKAGE_VENDOR "The Tarvex developers")
set(CPACK_PACKAGE_CONTACT "${TARVEX_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TARVEX_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "set up strain-gauge signal-conditioning modules on a serial bus")
# Read here rather than named as CPACK_PACKAGE_DESCRIPTION_FILE, which CPack hands on with its
# apostrophes turned into XML entities. CPack puts the summary line in front.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/debian/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# One package of everything a plain install holds, and the package's own files beside it.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TARVEX_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not name: Qt's own dialogs in Chinese, and a font with Chinese glyphs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
