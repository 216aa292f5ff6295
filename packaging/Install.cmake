# What `cmake --install` puts where, and the .deb that cpack makes from it.
#   bin/cookie
#   share/cookie/                 the assets and the synthesised sounds (found from bin/ at run time)
#   share/applications/, share/icons/hicolor/, share/metainfo/   the desktop entry, icon, AppStream data

# One identifier for the desktop entry, the icon and the AppStream component.
set(COOKIE_APP_ID org.cookiegame.cookie)  # tools/package-check.sh names it too
set(COOKIE_PACKAGE_MAINTAINER "Cookie developers <cookie@example.org>" CACHE STRING "Maintainer of the .deb")
# The day PROJECT_VERSION was released, for the AppStream data (fixed, so builds repeat exactly).
set(COOKIE_RELEASE_DATE 2026-12-24)

install(TARGETS cookie RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/cookie)
install(DIRECTORY ${COOKIE_GENERATED_DIR}/Sounds DESTINATION ${CMAKE_INSTALL_DATADIR}/cookie
  PATTERN ".stamp" EXCLUDE)

configure_file(${CMAKE_SOURCE_DIR}/packaging/cookie.desktop.in ${CMAKE_BINARY_DIR}/packaging/${COOKIE_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/cookie.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${COOKIE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${COOKIE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${COOKIE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the art generator's SVG, and PNGs of the usual sizes rendered from it at build time
# with the game's own rasteriser.
set(COOKIE_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/Sprites/App/icon.svg)
install(FILES ${COOKIE_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${COOKIE_APP_ID}.svg)
add_executable(cookie_svg2png ${CMAKE_SOURCE_DIR}/tools/art/svg2png.cpp)
target_link_libraries(cookie_svg2png PRIVATE PkgConfig::SDL2)
set(COOKIE_ICON_PNGS)
foreach(size 16 24 32 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${COOKIE_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND cookie_svg2png ${size} ${COOKIE_ICON_SVG} ${png}
    DEPENDS cookie_svg2png ${COOKIE_ICON_SVG}
    COMMENT "Rendering the ${size} px icon" VERBATIM)
  list(APPEND COOKIE_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(cookie_icons ALL DEPENDS ${COOKIE_ICON_PNGS})

# cpack: a .deb whose library dependencies dpkg-shlibdeps reads off the executable.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cookie)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${COOKIE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-three puzzle game with cookies")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Swap neighbouring cookies, burst lines of three or more and watch them cascade.\n\
Levels with waffles, cages, chocolate, rock candy and gingerbread to clear,\n\
and special pieces made from long lines.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by file name at run time, so no library link shows it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
include(CPack)
