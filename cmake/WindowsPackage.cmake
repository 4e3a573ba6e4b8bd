# SPDX-License-Identifier: MIT
# The Windows program as a user gets it: `cmake --install` puts LottoBallix.exe
# with the Qt DLLs and plugins it loads into one folder, and `cpack` packs that
# folder as a zip and as an NSIS installer (makensis runs on Linux too).
# Qt is linked as DLLs under the LGPL: its licence texts and the offer of its
# source go along.

# What the program loads: Qt's libraries, the Windows platform and the style
# that draws native controls. Its pictures are all PNG, which Qt reads itself.
set(lotto_qt_libraries Qt6::Core Qt6::Gui Qt6::Widgets)
if(TARGET Qt6::PrintSupport)
  list(APPEND lotto_qt_libraries Qt6::PrintSupport)
endif()
set(lotto_qt_plugins
  platforms Qt6::QWindowsIntegrationPlugin
  styles Qt6::QWindowsVistaStylePlugin)

set(lotto_installed_dlls)
foreach(library IN LISTS lotto_qt_libraries)
  install(FILES $<TARGET_FILE:${library}> DESTINATION .)
  list(APPEND lotto_installed_dlls $<TARGET_FILE_NAME:${library}>)
endforeach()
while(lotto_qt_plugins)
  list(POP_FRONT lotto_qt_plugins folder plugin)
  install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
  list(APPEND lotto_installed_dlls ${folder}/$<TARGET_FILE_NAME:${plugin}>)
endwhile()
# Qt's own DLLs carry their symbol tables; `--strip` strips only our targets.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll ${lotto_installed_dlls})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${dll}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

set(LOTTO_QT_SOURCE_PACKAGE "qt6-base 6.4.2+dfsg-10"
  CACHE STRING "The Debian source package the Windows build's Qt was built from")
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/Qt-NOTICE.txt.in Qt-NOTICE.txt @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/Qt-NOTICE.txt DESTINATION .)
install(FILES
  ${QT6_INSTALL_PREFIX}/share/licenses/LGPL-3.0-only.txt
  ${QT6_INSTALL_PREFIX}/share/licenses/GPL-3.0-only.txt
  ${QT6_INSTALL_PREFIX}/share/licenses/GPL-2.0-only.txt
  DESTINATION licenses/Qt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME LottoBallix)
set(CPACK_PACKAGE_VENDOR "Lotto Ballix developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lotto number generator")
set(CPACK_PACKAGE_FILE_NAME LottoBallix-${PROJECT_VERSION}-win64)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/WindowsPackageNames.cmake)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Lotto Ballix")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY LottoBallix)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# The installer: a 64-bit program under Program Files, a Start menu shortcut
# (with the icon of the program's own resource), an uninstaller, and an entry
# in Windows' list of installed apps that names the version.
# NSIS makes 32-bit installers unless told otherwise; a 64-bit one runs where
# the program runs (also under a Wine that has no 32-bit half) and writes the
# registry's 64-bit view, where Windows lists 64-bit apps. CPack has no
# setting for it, so its own script template gets the line, after the first,
# and CPack finds the copy first on the module path.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in lotto_nsis_template)
string(FIND "${lotto_nsis_template}" "\n" lotto_first_line_end)
math(EXPR lotto_first_line_end "${lotto_first_line_end} + 1")
string(SUBSTRING "${lotto_nsis_template}" 0 ${lotto_first_line_end} lotto_nsis_head)
string(SUBSTRING "${lotto_nsis_template}" ${lotto_first_line_end} -1 lotto_nsis_rest)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in
  "${lotto_nsis_head}Target amd64-unicode\n${lotto_nsis_rest}")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Lotto Ballix")
set(CPACK_NSIS_DISPLAY_NAME "Lotto Ballix")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES LottoBallix "Lotto Ballix")
set(CPACK_NSIS_INSTALLED_ICON_NAME LottoBallix.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/windows/resources/lotto.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/windows/resources/lotto.ico)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_CONTACT "${LOTTO_PACKAGE_CONTACT}")

include(CPack)
