# `cpack -G DEB` in the build folder makes two packages of the install tree above:
# tarvex-cli_VERSION-1_ARCH.deb (the command line and the simulator) and tarvex_VERSION-1_ARCH.deb
# (the window, which depends on tarvex-cli).

set(TARVEX_PACKAGE_CONTACT "The Tarvex developers <maintainers@users.noreply.c-seed-779514ce.example>"
    CACHE STRING "Maintainer of the Debian package: name <address>")
set(TARVEX_DEBIAN_RELEASE 1)
set(TARVEX_DEBIAN_VERSION ${PROJECT_VERSION}-${TARVEX_DEBIAN_RELEASE})

# Debian keeps each package's copyright and changelog beside its documents, and lintian's
# overrides in a folder of their own; they belong to the packages only, so a plain
# `cmake --install` leaves them out (EXCLUDE_FROM_ALL: only a component's own install has them).
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog.in
    ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz
    COMMAND ${TARVEX_GZIP} -9 -n -k -f ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian
    VERBATIM)
add_custom_target(tarvex_debian_changelog ALL
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz)
set(tarvex_packages cli tarvex-cli window tarvex)
while(tarvex_packages)
    list(POP_FRONT tarvex_packages component package)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/copyright
        ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${package}
        COMPONENT ${component} EXCLUDE_FROM_ALL)
endwhile()
# The help document in the system's documentation index (doc-base, dwww, ...).
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
    RENAME tarvex COMPONENT window EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvex)
set(CPACK_PACKAGE_VENDOR "The Tarvex developers")
set(CPACK_PACKAGE_CONTACT "${TARVEX_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TARVEX_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli window)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TARVEX_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SOURCE tarvex)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Read here rather than named as CPACK_PACKAGE_DESCRIPTION_FILE, which CPack hands on with its
# apostrophes turned into XML entities. CPack puts the summary line in front.
set(CPACK_DEBIAN_CLI_PACKAGE_NAME tarvex-cli)
set(CPACK_COMPONENT_CLI_DESCRIPTION
    "set up strain-gauge signal-conditioning modules from the command line")
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/debian/description-cli.txt CPACK_DEBIAN_CLI_DESCRIPTION)
string(PREPEND CPACK_DEBIAN_CLI_DESCRIPTION "${CPACK_COMPONENT_CLI_DESCRIPTION}\n")
# The programs of the single package before this one moved here.
set(CPACK_DEBIAN_CLI_PACKAGE_BREAKS "tarvex (<< ${TARVEX_DEBIAN_VERSION})")
set(CPACK_DEBIAN_CLI_PACKAGE_REPLACES "tarvex (<< ${TARVEX_DEBIAN_VERSION})")

set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME tarvex)
set(CPACK_COMPONENT_WINDOW_DESCRIPTION
    "set up strain-gauge signal-conditioning modules on a serial bus")
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/debian/description.txt CPACK_DEBIAN_WINDOW_DESCRIPTION)
string(PREPEND CPACK_DEBIAN_WINDOW_DESCRIPTION "${CPACK_COMPONENT_WINDOW_DESCRIPTION}\n")
# What the libraries do not name: the command line beside the window, and a font with Chinese
# glyphs, without which every Chinese caption is an empty box. Qt's own dialogs in Chinese are
# a nicety.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS
    "tarvex-cli (= ${TARVEX_DEBIAN_VERSION}), fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "qt6-translations-l10n")

# Stripped as Debian strips (dh_strip): the symbols, and the .comment and .note sections that
# name the compiler; CPack's own stripping leaves those two in.
set(CPACK_STRIP_FILES OFF)
set(CPACK_TARVEX_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/debian/StripLikeDebian.cmake)
# Every time stamp in the packages is the release's, unless the builder sets its own.
set(CPACK_TARVEX_SOURCE_DATE_EPOCH ${TARVEX_RELEASE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/debian/CPackProjectConfig.cmake)

include(CPack)
