# Installation as a desktop game: the game in libexec, a launcher in games that runs
# it in the player's own folder, the assets in share/shorewatch, the desktop entry,
# AppStream metainfo, icons in the hicolor sizes, the manual page, the changelog and
# the licences; and a Debian package built with CPack (tools/package.sh).
set(CMAKE_INSTALL_DOCDIR "share/doc/shorewatch" CACHE PATH "Documentation folder")
# A game's command lives in /usr/games, as Debian's policy has it for the games
# section, where players look for it: the launcher goes there, and the package's
# section stays "games". (/usr/games is on a Debian user's PATH, not on root's.)
set(CMAKE_INSTALL_BINDIR "games" CACHE PATH "Folder of the launcher")
include(GNUInstallDirs)

set(SHOREWATCH_APP_ID org.shorewatch.Shorewatch)
set(SHOREWATCH_INSTALLED_BINARY "${CMAKE_INSTALL_FULL_LIBEXECDIR}/shorewatch/shorewatch")
set(SHOREWATCH_INSTALLED_ASSETS "${CMAKE_INSTALL_FULL_DATADIR}/shorewatch/assets")

set(SHOREWATCH_INSTALLED_LAUNCHER "${CMAKE_INSTALL_FULL_BINDIR}/shorewatch")
# The web address that the metainfo gives and its screenshots are found under.
set(SHOREWATCH_HOMEPAGE "https://shorewatch.invalid/" CACHE STRING "The game's web address")

configure_file(${PROJECT_SOURCE_DIR}/packaging/shorewatch.in ${PROJECT_BINARY_DIR}/packaging/shorewatch @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${SHOREWATCH_APP_ID}.desktop.in
               ${PROJECT_BINARY_DIR}/packaging/${SHOREWATCH_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${SHOREWATCH_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${SHOREWATCH_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/shorewatch.6.in ${PROJECT_BINARY_DIR}/packaging/shorewatch.6 @ONLY)

# The manual page and the changelog are installed compressed, as Debian installs them;
# -n leaves the time out, so that the same text makes the same file.
find_program(SHOREWATCH_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/packaging/shorewatch.6.gz ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${SHOREWATCH_GZIP} -9nf -k ${PROJECT_BINARY_DIR}/packaging/shorewatch.6
  COMMAND ${SHOREWATCH_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/shorewatch.6 ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "The manual page and the changelog, compressed")
add_custom_target(shorewatch_compressed_docs ALL
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/shorewatch.6.gz ${PROJECT_BINARY_DIR}/packaging/changelog.gz)

add_executable(shorewatch_icons ${PROJECT_SOURCE_DIR}/tools/icons/IconSizes.cpp)
target_compile_options(shorewatch_icons PRIVATE ${SHOREWATCH_WARNINGS})
target_link_libraries(shorewatch_icons PRIVATE sfml-graphics)
if(EXISTS ${PROJECT_SOURCE_DIR}/assets/icon.png)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/icons/512x512/apps/shorewatch.png
  COMMAND shorewatch_icons ${PROJECT_SOURCE_DIR}/assets/icon.png ${PROJECT_BINARY_DIR}/icons
  DEPENDS shorewatch_icons ${PROJECT_SOURCE_DIR}/assets/icon.png
  COMMENT "Icons in the hicolor sizes")
add_custom_target(shorewatch_icon_sizes ALL DEPENDS ${PROJECT_BINARY_DIR}/icons/512x512/apps/shorewatch.png)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()

install(TARGETS shorewatch RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/shorewatch)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/shorewatch DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets DESTINATION ${CMAKE_INSTALL_DATADIR}/shorewatch
        PATTERN "*.OFL.txt" EXCLUDE PATTERN "README.md" EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${SHOREWATCH_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${SHOREWATCH_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/packaging/shorewatch.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Every font's licence goes with the fonts: the OFL texts of Jersey 10, Pixelify Sans and Tiny5.
file(GLOB SHOREWATCH_FONT_LICENCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/fonts/*.OFL.txt)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${PROJECT_BINARY_DIR}/packaging/changelog.gz
              ${SHOREWATCH_FONT_LICENCES}
              ${PROJECT_SOURCE_DIR}/assets/fonts/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/howto DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME shorewatch)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small real-time tower-defence game on an isometric island")
set(CPACK_PACKAGE_DESCRIPTION
    "Slimes and wasps wash up on the shore and walk to the altar at the\n island's heart. Build turrets and crystal mines to hold them off.")
set(CPACK_PACKAGE_CONTACT "${SHOREWATCH_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# The game and the icon tool's output are installed without their debugging sections.
set(CPACK_STRIP_FILES ON)
include(CPack)
