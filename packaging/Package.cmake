# The Debian package: `cpack -G DEB` in a build folder (the top Makefile's `make package`) writes
# tabrix_<version>_<architecture>.deb with the dependencies dpkg-shlibdeps finds in the programs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tabrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tabrix developers")
set(CPACK_PACKAGE_CONTACT "${TABRIX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "make interactive multimedia books for school")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian wants no debugging symbols in the programs of a binary package.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TABRIX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tabrix.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Sound through Qt Multimedia's GStreamer back end needs the plugins of the common formats (Ogg, MP3);
# previews and help pages open in the desktop's browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-good, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian's description: CPack puts the summary line above it, indents every line by one space and
# turns the empty line between paragraphs into " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tabrix is a desktop program with which teachers make interactive multimedia
books (KIB books): up to 99 pages, each one activity of 51 kinds (image and
text, puzzles, word searches, pairs, questions, galleries, clocks, fractions,
dictations and many more), with the pictures, sounds and videos kept in a
resources folder.

A book is saved as an XML file and published as a web book that an HTML5
player shows in any browser, optionally packed as a SCORM 1.2 zip file for a
learning platform. The interface speaks twelve languages. The package also
holds tabrix-cli, which checks and publishes books from the command line.")
include(CPack)
