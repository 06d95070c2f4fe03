# Debian packages from the install rules (scripts/package, or cpack in the build folder):
#   tempulin_<version>-1_amd64.deb               the program, help, menu entry, icon, AppStream data, manual
#   libemfpages0_<version>-1_amd64.deb           the PDF page library (no Qt)
#   libemfpages0-qtnotice_<version>-1_amd64.deb  its message box for Qt programs, loaded when installed
#   libemfpages-dev_<version>-1_amd64.deb        its header, link name and pkg-config file
# Each carries /usr/share/doc/<package>/copyright and changelog.Debian.gz (cmake/debian/).
# tests/package/check_packages.sh builds them and runs lintian on them.
include(GNUInstallDirs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tempulin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Upstream version and the revision of its packaging: 1.2-1.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(TEMPULIN_DEBIAN_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(CPACK_PACKAGE_VENDOR Brenvale)
set(CPACK_PACKAGE_CONTACT "Brenvale <info@brenvale.de>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.brenvale.de)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tempulin emfpages_lib emfpages_qtnotice emfpages_dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# All four come from this one source tree, which its changelog names.
set(CPACK_DEBIAN_PACKAGE_SOURCE tempulin)
# The libraries the binaries link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# All rights reserved (cmake/debian/copyright): Debian's archive area for such software.
set(TEMPULIN_DEBIAN_AREA non-free)

# --- tempulin --------------------------------------------------------------------------
set(CPACK_DEBIAN_TEMPULIN_PACKAGE_NAME tempulin)
set(CPACK_DEBIAN_TEMPULIN_PACKAGE_SECTION ${TEMPULIN_DEBIAN_AREA}/utils)
# What the program needs that no linked library names: the SQLite driver and the
# SVG plugins Qt loads, the X11 platform plugin, Qt's German texts, the fonts, the
# fallback icon theme. (libxss1, linked, comes with the libraries dpkg-shlibdeps finds.)
set(CPACK_DEBIAN_TEMPULIN_PACKAGE_DEPENDS
  "libqt6sql6-sqlite, libqt6svg6, qt6-qpa-plugins, qt6-translations-l10n, fonts-roboto, fonts-liberation2, breeze-icon-theme")
# Opening files, folders and links goes through xdg-open; on a Wayland desktop the
# program runs natively with Qt's Wayland plugin (without it, through XWayland).
set(CPACK_DEBIAN_TEMPULIN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
# A PDF printer helps without a printer.
set(CPACK_DEBIAN_TEMPULIN_PACKAGE_SUGGESTS "printer-driver-cups-pdf")
set(CPACK_COMPONENT_TEMPULIN_DESCRIPTION
  "Zeiterfassung für Freiberufler und kleine Büros
Tempulin erfasst Arbeitszeit live mit Start, Pause und Stopp oder von Hand,
verwaltet Kontakte, Bereiche, Projekte mit Stundenlohn, Aufgaben und
Dokumente, wertet die Stunden als Tortendiagramm aus und gibt Berichte als
Druck, PDF und CSV aus. Die Oberfläche ist deutsch.")

# --- libemfpages0 ----------------------------------------------------------------------
set(CPACK_DEBIAN_EMFPAGES_LIB_PACKAGE_NAME libemfpages0)
set(CPACK_DEBIAN_EMFPAGES_LIB_PACKAGE_SECTION ${TEMPULIN_DEBIAN_AREA}/libs)
# The library sets text in Liberation when installed, else in the viewer's standard fonts.
set(CPACK_DEBIAN_EMFPAGES_LIB_PACKAGE_RECOMMENDS "fonts-liberation2")
set(CPACK_DEBIAN_EMFPAGES_LIB_PACKAGE_SUGGESTS "libemfpages0-qtnotice")
set(CPACK_COMPONENT_EMFPAGES_LIB_DESCRIPTION
  "EMF and WMF page pictures into a PDF file (library)
libemfpages turns enhanced metafiles and placeable Windows metafiles, from a
file or from memory, into a PDF file through seven C functions. It needs no
GUI toolkit; libemfpages0-qtnotice shows its notice in Qt programs.")
# What programs linked with it depend on, and dpkg's ldconfig trigger in place of
# maintainer scripts that run ldconfig (cmake/DebianLdconfigTrigger.cmake takes out
# those CPack writes).
set(TEMPULIN_DEBIAN_LIB_CONTROL ${PROJECT_BINARY_DIR}/debian/libemfpages0)
file(WRITE ${TEMPULIN_DEBIAN_LIB_CONTROL}/shlibs "libemfpages 0 libemfpages0 (>= ${PROJECT_VERSION})\n")
file(WRITE ${TEMPULIN_DEBIAN_LIB_CONTROL}/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_EMFPAGES_LIB_PACKAGE_CONTROL_EXTRA
  ${TEMPULIN_DEBIAN_LIB_CONTROL}/shlibs ${TEMPULIN_DEBIAN_LIB_CONTROL}/triggers)
set(CPACK_DEBIAN_EMFPAGES_LIB_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianLdconfigTrigger.cmake)

# --- libemfpages0-qtnotice -------------------------------------------------------------
# The bridge's one function is the library's private interface: the same version only.
set(CPACK_DEBIAN_EMFPAGES_QTNOTICE_PACKAGE_NAME libemfpages0-qtnotice)
set(CPACK_DEBIAN_EMFPAGES_QTNOTICE_PACKAGE_SECTION ${TEMPULIN_DEBIAN_AREA}/libs)
set(CPACK_COMPONENT_EMFPAGES_QTNOTICE_DEPENDS emfpages_lib)
set(CPACK_COMPONENT_EMFPAGES_QTNOTICE_DESCRIPTION
  "EMF and WMF page pictures into a PDF file (Qt message box)
libemfpages says \"PDF erstellen\" when it begins a document. With this module,
a program that runs Qt Widgets shows that as a message box; without it, the
library writes the line to standard error.")

# --- libemfpages-dev -------------------------------------------------------------------
set(CPACK_DEBIAN_EMFPAGES_DEV_PACKAGE_NAME libemfpages-dev)
set(CPACK_DEBIAN_EMFPAGES_DEV_PACKAGE_SECTION ${TEMPULIN_DEBIAN_AREA}/libdevel)
set(CPACK_COMPONENT_EMFPAGES_DEV_DEPENDS emfpages_lib)
set(CPACK_COMPONENT_EMFPAGES_DEV_DESCRIPTION
  "EMF and WMF page pictures into a PDF file (development files)
The header emfpages.h, the link name libemfpages.so and the pkg-config file
emfpages.pc for programs that use libemfpages.")

# --- copyright and changelog of every package --------------------------------------------
# The changelog has one entry: the version, on the release date the AppStream data gives it.
set(TEMPULIN_METAINFO ${PROJECT_SOURCE_DIR}/resources/de.brenvale.tempulin.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TEMPULIN_METAINFO})
file(STRINGS ${TEMPULIN_METAINFO} TEMPULIN_RELEASE REGEX "<release version=\"${PROJECT_VERSION}\"")
if(NOT TEMPULIN_RELEASE MATCHES "date=\"([0-9]+-[0-9]+-[0-9]+)\"")
  message(FATAL_ERROR "${TEMPULIN_METAINFO} gives no date of the release ${PROJECT_VERSION}")
endif()
set(TEMPULIN_RELEASE_DATE ${CMAKE_MATCH_1})
execute_process(COMMAND date -u -R -d "${TEMPULIN_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE TEMPULIN_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(TEMPULIN_DEBIAN_DOCS ${PROJECT_BINARY_DIR}/debian/doc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${TEMPULIN_DEBIAN_DOCS}/changelog.Debian @ONLY)
execute_process(COMMAND gzip -9nkf changelog.Debian WORKING_DIRECTORY ${TEMPULIN_DEBIAN_DOCS}
  COMMAND_ERROR_IS_FATAL ANY)
# Only in the packages (and with cmake --install --component), not in a plain cmake --install.
foreach(component_package IN ITEMS tempulin:tempulin emfpages_lib:libemfpages0
    emfpages_qtnotice:libemfpages0-qtnotice emfpages_dev:libemfpages-dev)
  string(REPLACE ":" ";" component_package ${component_package})
  list(GET component_package 0 component)
  list(GET component_package 1 package)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${TEMPULIN_DEBIAN_DOCS}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

include(CPack)
