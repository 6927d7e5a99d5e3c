# `cmake --install` and the Debian package. The program finds its assets relative to itself, so the
# tree runs from any prefix.

# The folders that an install makes on its way, here and in the package, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS orvelin DESTINATION bin)
install(DIRECTORY ${ORVELIN_ASSET_DIR} DESTINATION share/orvelin)
install(FILES packaging/orvelin.desktop DESTINATION share/applications)
install(FILES assets/images/orvelin.svg DESTINATION share/icons/hicolor/scalable/apps)
install(DIRECTORY ${ORVELIN_ICON_DIR}/ DESTINATION share/icons/hicolor)
# The package's own README, and the documents that it and they link to.
install(FILES packaging/README.md packaging/copyright docs/configuration.md docs/player.md
    docs/protocol.md docs/tracing.md DESTINATION share/doc/orvelin)
# Where the program points to it when it has no settings file, in the build tree as installed.
configure_file(docs/configuration.md ${PROJECT_BINARY_DIR}/share/doc/orvelin/configuration.md
    COPYONLY)
install(FILES packaging/example.orvelin.Orvelin.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/lintian-overrides DESTINATION share/lintian/overrides RENAME orvelin)

# The manual page's options are those of --help, in its words.
set(page ${PROJECT_BINARY_DIR}/packaging/orvelin.1)
add_custom_command(OUTPUT ${page}
    COMMAND orvelin-manual ${PROJECT_SOURCE_DIR}/packaging/orvelin.1.in ${page}
    DEPENDS orvelin-manual packaging/orvelin.1.in VERBATIM)
# Debian wants the changelog and the manual page compressed, without a time stamp or a name.
add_custom_command(OUTPUT ${page}.gz COMMAND gzip -9nkf ${page} DEPENDS ${page} VERBATIM)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog
        ${PROJECT_BINARY_DIR}/packaging/changelog
    COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/packaging/changelog
    DEPENDS packaging/changelog VERBATIM)
add_custom_target(compressed-documents ALL DEPENDS
    ${PROJECT_BINARY_DIR}/packaging/changelog.gz ${PROJECT_BINARY_DIR}/packaging/orvelin.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION share/doc/orvelin)
install(FILES ${PROJECT_BINARY_DIR}/packaging/orvelin.1.gz DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvelin)
set(CPACK_PACKAGE_CONTACT "Orvelin developers <developers@orvelin.example>")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageDate.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageModes.cmake)
set(CPACK_ORVELIN_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION [=[
Orvelin logs in to a subscription IPTV service and plays its live and archive
television: channel lists, the programme guide, bookmarks, parental locks and
the account's subscription, in a full-screen set-top-box layout or in a window.
It is made for the remote control and works as well with keyboard or mouse.

The service's addresses and keys are not included; the operator supplies them.]=])
# The X11 platform plugin is in libqt6gui6, which the computed dependencies name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "ca-certificates, fonts-liberation2, fonts-material-design-icons-iconfont, libqt6svg6")
# Links open in the desktop's browser through xdg-open; without it the viewer says where they lead.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
