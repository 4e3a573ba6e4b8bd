# SPDX-License-Identifier: MIT
# `cpack -G DEB` in a build folder packs what `cmake --install` puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR "Lotto Ballix developers")
set(CPACK_PACKAGE_CONTACT "${LOTTO_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lotto number generator")
set(CPACK_PACKAGE_DESCRIPTION
  "Lotto Ballix draws 100 sets of six different numbers from 1 to 49, lists\n"
  "them and saves them to a text file. Given the numbers of a real draw, it\n"
  "lists every set that shares more than two numbers with it.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME ${LOTTO_PACKAGE_NAME})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps reads the libraries the program links and names their packages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts that stand in for MS Sans Serif and Verdana (platform/qt/FormFonts.cpp).
# The layout is measured in them: in the wider DejaVu Sans, the fallback
# without Liberation Sans, a search summary no longer fits its label.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-liberation2, fonts-dejavu-core")
# Qt's own French and Spanish for its dialogs; the program's own words are
# built into it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
