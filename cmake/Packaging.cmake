# Debian packages from the install rules (scripts/package, or cpack in the build folder):
#   tempulin_<version>_amd64.deb         the program, help, menu entry, icon, AppStream data
#   libemfpages0_<version>_amd64.deb     the PDF page library
#   libemfpages-dev_<version>_amd64.deb  its header, link name and pkg-config file
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tempulin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Brenvale)
set(CPACK_PACKAGE_CONTACT "Brenvale <info@brenvale.de>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.brenvale.de)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tempulin emfpages_lib emfpages_dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the binaries link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_TEMPULIN_PACKAGE_NAME tempulin)
set(CPACK_DEBIAN_TEMPULIN_PACKAGE_SECTION utils)
# What the program needs that no linked library names: the SQLite driver and the
# SVG plugins Qt loads, the X11 platform plugin, Qt's German texts, the fonts, the
# fallback icon theme.
set(CPACK_DEBIAN_TEMPULIN_PACKAGE_DEPENDS
  "libqt6sql6-sqlite, libqt6svg6, qt6-qpa-plugins, qt6-translations-l10n, fonts-roboto, fonts-liberation2, breeze-icon-theme, libxss1")
# Opening files, folders and links goes through xdg-open; a PDF printer helps without a printer.
set(CPACK_DEBIAN_TEMPULIN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_TEMPULIN_PACKAGE_SUGGESTS "printer-driver-cups-pdf")
set(CPACK_COMPONENT_TEMPULIN_DESCRIPTION
  "Zeiterfassung für Freiberufler und kleine Büros
Tempulin erfasst Arbeitszeit live mit Start, Pause und Stopp oder von Hand, verwaltet
Kontakte, Bereiche, Projekte mit Stundenlohn, Aufgaben und Dokumente, wertet die
Stunden als Tortendiagramm aus und gibt Berichte als Druck, PDF und CSV aus.
Die Oberfläche ist deutsch.")

set(CPACK_DEBIAN_EMFPAGES_LIB_PACKAGE_NAME libemfpages0)
set(CPACK_DEBIAN_EMFPAGES_LIB_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_EMFPAGES_LIB_DESCRIPTION
  "EMF and WMF page pictures into a PDF file (library)
libemfpages turns enhanced metafiles and placeable Windows metafiles, from a file
or from memory, into a PDF file through seven C functions.")

set(CPACK_DEBIAN_EMFPAGES_DEV_PACKAGE_NAME libemfpages-dev)
set(CPACK_DEBIAN_EMFPAGES_DEV_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_EMFPAGES_DEV_DEPENDS emfpages_lib)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_COMPONENT_EMFPAGES_DEV_DESCRIPTION
  "EMF and WMF page pictures into a PDF file (development files)
The header emfpages.h, the link name libemfpages.so and the pkg-config file
emfpages.pc for programs that use libemfpages.")

include(CPack)
