# SPDX-License-Identifier: MIT
# Qt for Windows is built by scripts/build-qt-mingw from Debian's source of
# the host's Qt, and builds with the host's moc, rcc and uic: the two must be
# one version. cmake/WindowsQtVersion.txt names that source's Debian version
# once, for the script, the Windows package's notice and this check.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/WindowsQtVersion.txt LOTTO_WINDOWS_QT_DEBIAN_VERSION
  LIMIT_COUNT 1)
string(REGEX REPLACE "[+-].*" "" LOTTO_WINDOWS_QT_VERSION "${LOTTO_WINDOWS_QT_DEBIAN_VERSION}")

# Stops (or, with `mode` WARNING, warns) when the two versions differ.
function(lotto_check_qt_versions host windows mode)
  if(NOT host VERSION_EQUAL windows)
    message(${mode} "The host's Qt is ${host}, but Qt for Windows is ${windows} "
      "(cmake/WindowsQtVersion.txt: ${LOTTO_WINDOWS_QT_DEBIAN_VERSION}). They must be one "
      "version: point cmake/WindowsQtVersion.txt at the Debian version of the host's qt6-base "
      "and build Qt for Windows again with scripts/build-qt-mingw.")
  endif()
endfunction()

# The version of the host's Qt that a cross build's Qt names as its host.
function(lotto_host_qt_version out)
  set(file "${QT_HOST_PATH_CMAKE_DIR}/Qt6/Qt6ConfigVersionImpl.cmake")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "No host Qt in QT_HOST_PATH_CMAKE_DIR (${QT_HOST_PATH_CMAKE_DIR}): "
      "Qt for Windows builds with the host's Qt tools.")
  endif()
  file(STRINGS "${file}" line
    REGEX "^set\\(PACKAGE_VERSION \"" LIMIT_COUNT 1)
  string(REGEX REPLACE "^set\\(PACKAGE_VERSION \"([^\"]*)\"\\)$" "\\1" version "${line}")
  set(${out} "${version}" PARENT_SCOPE)
endfunction()
