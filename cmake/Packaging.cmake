# `cmake --install` and the Debian package. The program finds its assets relative to itself, so the
# tree runs from any prefix.

install(TARGETS orvelin DESTINATION bin)
install(DIRECTORY ${ORVELIN_ASSET_DIR} DESTINATION share/orvelin)
install(FILES packaging/orvelin.desktop DESTINATION share/applications)
install(FILES assets/images/orvelin.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES README.md docs/configuration.md packaging/copyright DESTINATION share/doc/orvelin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvelin)
set(CPACK_PACKAGE_CONTACT "The Orvelin developers")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "ca-certificates, fonts-liberation2, fonts-material-design-icons-iconfont, libqt6svg6, qt6-qpa-plugins")
include(CPack)
