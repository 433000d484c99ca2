# Installation as a desktop game: the game in libexec, a launcher in bin that runs
# it in the player's own folder, the assets in share/shorewatch, the desktop entry,
# AppStream metainfo, icons in the hicolor sizes and the licences; and a Debian
# package built with CPack.
set(CMAKE_INSTALL_DOCDIR "share/doc/shorewatch" CACHE PATH "Documentation folder")
include(GNUInstallDirs)

set(SHOREWATCH_APP_ID org.shorewatch.Shorewatch)
set(SHOREWATCH_INSTALLED_BINARY "${CMAKE_INSTALL_FULL_LIBEXECDIR}/shorewatch/shorewatch")
set(SHOREWATCH_INSTALLED_ASSETS "${CMAKE_INSTALL_FULL_DATADIR}/shorewatch/assets")

configure_file(${PROJECT_SOURCE_DIR}/packaging/shorewatch.in ${PROJECT_BINARY_DIR}/packaging/shorewatch @ONLY)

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
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${SHOREWATCH_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${SHOREWATCH_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${PROJECT_SOURCE_DIR}/assets/fonts/arcade.OFL.txt
              ${PROJECT_SOURCE_DIR}/assets/fonts/pixelmix.OFL.txt
              ${PROJECT_SOURCE_DIR}/assets/fonts/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/howto DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME shorewatch)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small real-time tower-defence game on an isometric island")
set(CPACK_PACKAGE_DESCRIPTION
    "Slimes and wasps wash up on the shore and walk to the altar at the island's heart.\n Build turrets and crystal mines to hold them off.")
set(CPACK_PACKAGE_CONTACT "Shorewatch developers <developers@shorewatch.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
