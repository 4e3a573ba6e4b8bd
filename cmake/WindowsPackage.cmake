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
# Qt's own French and Spanish texts for its dialogs, which the program loads
# from translations/ beside it. The Windows Qt is built without them; the
# .qm files of the build machine's Qt (Debian's qt6-translations-l10n) are
# the same on every system.
set(LOTTO_QT_TRANSLATIONS_DIR /usr/share/qt6/translations
  CACHE PATH "Where Qt's qtbase_fr.qm and qtbase_es.qm are taken from for the Windows package")
install(FILES ${LOTTO_QT_TRANSLATIONS_DIR}/qtbase_fr.qm ${LOTTO_QT_TRANSLATIONS_DIR}/qtbase_es.qm
  DESTINATION translations)
# Qt's own DLLs carry their symbol tables; `--strip` strips only our targets.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll ${lotto_installed_dlls})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${dll}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

set(LOTTO_QT_SOURCE_PACKAGE "qt6-base ${LOTTO_WINDOWS_QT_DEBIAN_VERSION}"
  CACHE STRING "The Debian source package the Windows build's Qt was built from")
string(REGEX MATCH "^([^ ]+) (.+)$" lotto_qt_source "${LOTTO_QT_SOURCE_PACKAGE}")
set(LOTTO_QT_SOURCE_NAME ${CMAKE_MATCH_1})
set(LOTTO_QT_SOURCE_VERSION ${CMAKE_MATCH_2})
string(REPLACE + %2B LOTTO_QT_SOURCE_VERSION_URL ${LOTTO_QT_SOURCE_VERSION})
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
set(CPACK_PACKAGE_VENDOR "${LOTTO_COPYRIGHT_HOLDER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lotto number generator")
set(CPACK_PACKAGE_FILE_NAME LottoBallix-${PROJECT_VERSION}-win64)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/WindowsPackageNames.cmake)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Lotto Ballix")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY LottoBallix)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# The installer: the script is packaging/windows/NSIS.template.in, which CPack
# finds first on the module path and fills in with these and with the list of
# files it installs and the uninstaller removes.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_NSIS_PACKAGE_NAME "Lotto Ballix")
set(CPACK_NSIS_DISPLAY_NAME "Lotto Ballix")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/windows/resources/lotto.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/windows/resources/lotto.ico)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_LOTTO_COPYRIGHT "${LOTTO_COPYRIGHT}")

include(CPack)
