# The Debian package, built by CPack from the installation rules: `cpack -G DEB`
# in the build folder. Its dependencies come from the libraries the program
# links (dpkg-shlibdeps, from dpkg-dev) plus the fonts the window draws with.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${BRIVANE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${BRIVANE_PRODUCT_NAME})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${BRIVANE_SUMMARY_EN}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "${BRIVANE_PRODUCT_NAME} deletes unwanted files from one folder: editor backup\n"
  "copies, .BAK files, or any wildcard mask, after a confirmation.\n"
  "It speaks French and English.\n"
  "${BRIVANE_FILE_DESCRIPTION}. ${BRIVANE_COMMENTS}.")
set(CPACK_PACKAGE_CONTACT "${BRIVANE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# The Wayland platform serves only where no X server runs (vcl/DisplayPlatform.h).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, qt6-wayland")

include(CPack)
