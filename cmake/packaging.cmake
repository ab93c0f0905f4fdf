# A Debian package of the installed game: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME zonkoflarq)
set(CPACK_PACKAGE_VENDOR "The Zonko Flarq developers")
set(CPACK_PACKAGE_CONTACT "Zonko Flarq <zonkoflarq@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Falling-block puzzle game: lay the pipes, fire the laser")
# Debian shows the description as written: lines of under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Square blocks carrying pipe sections fall into a board of seven by ten.
Three or more equal pipe sections in a line are shot away by a laser;
emptied blocks vanish and the stack falls, which can set off chains. An
endless original game and a puzzle game, with music and high scores.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://zonkoflarq.example.org/")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links (Qt, libpulse, libmpg123) come from
# dpkg-shlibdeps (which needs the `file` program); what it loads at run time
# does not show there: the font of the board's labels, and a sans-serif font
# for the menus and buttons, which on a minimal system would otherwise come
# out in a monospace face. Qt's Wayland platform is recommended, so that the
# game runs natively in a Wayland session, and the toolkit's own translations,
# for the command line's --help and the name box's context menu (the game's
# own boxes carry their buttons' captions themselves).
# SDL, for game pads, is opened by hand once a pad is plugged in, so it is
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, libsdl2-2.0-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, pulseaudio | pipewire-pulse")

# What Debian asks of every package besides the program: its copyright, a
# changelog and a manual page, the last two compressed.
set(ZONKO_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(ZONKO_COMPRESSED)
foreach(file changelog zonkoflarq.6)
  add_custom_command(OUTPUT ${ZONKO_PACKAGING_OUT}/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/${file} ${ZONKO_PACKAGING_OUT}/${file}
    COMMAND gzip -9nf ${ZONKO_PACKAGING_OUT}/${file}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${file} VERBATIM)
  list(APPEND ZONKO_COMPRESSED ${ZONKO_PACKAGING_OUT}/${file}.gz)
endforeach()
add_custom_target(zonko_compressed_docs ALL DEPENDS ${ZONKO_COMPRESSED})
set(ZONKO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zonkoflarq)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${ZONKO_PACKAGING_OUT}/changelog.gz
        DESTINATION ${ZONKO_DOC_DIR})
install(FILES ${ZONKO_PACKAGING_OUT}/zonkoflarq.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
include(CPack)
