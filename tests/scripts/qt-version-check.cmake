# SPDX-License-Identifier: MIT
# Runs the Qt version check on the versions given: HOST, or the host Qt found
# in QT_HOST_PATH_CMAKE_DIR, against WINDOWS.
include(${SOURCE_DIR}/cmake/QtVersionCheck.cmake)
if(QT_HOST_PATH_CMAKE_DIR)
  lotto_host_qt_version(HOST)
endif()
lotto_check_qt_versions("${HOST}" "${WINDOWS}" FATAL_ERROR)
message("one version: ${HOST}")
