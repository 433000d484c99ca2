# The Windows game: Shorewatch.exe (our icon, a version resource, a manifest that
# declares per-monitor DPI awareness, no console window) with openal32.dll, the
# assets, the licences and a README for players; packed by CPack into a zip and an
# NSIS installer (Program Files, a Start-menu entry, an uninstaller).
set(SHOREWATCH_WINDOWS_DIR ${PROJECT_BINARY_DIR}/windows)
set(SHOREWATCH_ICO ${SHOREWATCH_WINDOWS_DIR}/shorewatch.ico)
set(SHOREWATCH_SFML_SOURCE ${PROJECT_SOURCE_DIR}/third_party/sfml-2.5.1)

set_target_properties(shorewatch PROPERTIES OUTPUT_NAME Shorewatch WIN32_EXECUTABLE ON)
# Shipped without its debugging sections: stripped as it is linked, once, so that the
# zip and the installer carry the same file (strip run on each copy would stamp each
# with its own time). Debug builds keep them.
target_link_options(shorewatch PRIVATE $<$<NOT:$<CONFIG:Debug,RelWithDebInfo>>:-s>)

# The icon in the sizes Windows shows, cut from our own pixel-art icon.
find_program(SHOREWATCH_CONVERT convert REQUIRED)
add_custom_command(
  OUTPUT ${SHOREWATCH_ICO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SHOREWATCH_WINDOWS_DIR}
  COMMAND ${SHOREWATCH_CONVERT} ${PROJECT_SOURCE_DIR}/assets/icon.png -filter point
          -define icon:auto-resize=256,128,64,48,32,16 ${SHOREWATCH_ICO}
  DEPENDS ${PROJECT_SOURCE_DIR}/assets/icon.png
  COMMENT "The Windows icon")
set(SHOREWATCH_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/Shorewatch.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/Shorewatch.rc.in ${SHOREWATCH_WINDOWS_DIR}/Shorewatch.rc @ONLY)
target_sources(shorewatch PRIVATE ${SHOREWATCH_WINDOWS_DIR}/Shorewatch.rc)
set_source_files_properties(${SHOREWATCH_WINDOWS_DIR}/Shorewatch.rc PROPERTIES
  OBJECT_DEPENDS "${SHOREWATCH_ICO};${SHOREWATCH_MANIFEST}")

install(TARGETS shorewatch RUNTIME DESTINATION .)
install(FILES ${SHOREWATCH_SFML_SOURCE}/extlibs/bin/x64/openal32.dll DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licences RENAME Shorewatch.txt)
install(FILES ${SHOREWATCH_SFML_SOURCE}/license.md DESTINATION licences RENAME SFML.txt)
install(FILES ${PROJECT_SOURCE_DIR}/third_party/tinygettext/LICENSE.md DESTINATION licences RENAME tinygettext.txt)
# The codecs SFML's audio module links into the executable, each with its licence's text.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/licences/libogg.txt
              ${PROJECT_SOURCE_DIR}/packaging/windows/licences/libvorbis.txt
              ${PROJECT_SOURCE_DIR}/packaging/windows/licences/FLAC.txt
        DESTINATION licences)
# openal32.dll is OpenAL Soft, under the GNU LGPL; Debian keeps the licence's text.
# The version is the one the DLL reports (tests/windows/run.sh checks it); the zip
# carries the written offer of its source that the LGPL asks for.
set(SHOREWATCH_OPENAL_VERSION 1.18.1)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/OpenAL-Soft-source.txt.in
               ${SHOREWATCH_WINDOWS_DIR}/OpenAL-Soft-source.txt @ONLY)
install(FILES /usr/share/common-licenses/LGPL-2 DESTINATION licences RENAME OpenAL-Soft-LGPL-2.txt)
install(FILES ${SHOREWATCH_WINDOWS_DIR}/OpenAL-Soft-source.txt DESTINATION licences)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Shorewatch)
set(CPACK_PACKAGE_VENDOR "Shorewatch developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small real-time tower-defence game on an isometric island")
set(CPACK_PACKAGE_FILE_NAME shorewatch-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Shorewatch)
set(CPACK_PACKAGE_EXECUTABLES Shorewatch Shorewatch)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer for a 64-bit game (Debian's NSIS has the amd64 stubs).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_PACKAGE_NAME Shorewatch)
set(CPACK_NSIS_DISPLAY_NAME Shorewatch)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME Shorewatch.exe)
set(CPACK_NSIS_MUI_ICON ${SHOREWATCH_ICO})
set(CPACK_NSIS_MUI_UNIICON ${SHOREWATCH_ICO})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The installer's name says what it is; the zip keeps the plain name.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/CPackOptions.cmake.in
               ${SHOREWATCH_WINDOWS_DIR}/CPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${SHOREWATCH_WINDOWS_DIR}/CPackOptions.cmake)
include(CPack)
