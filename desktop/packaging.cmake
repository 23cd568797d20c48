# The Debian package (`make package`, or `cpack -G DEB` in a build folder): the files of the
# install rules under /usr, with the library dependencies found by dpkg-shlibdeps. Debian keeps
# games in /usr/games: configure the package's build with -DVISTRA_BINDIR=games.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vistra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vistra developers")
set(CPACK_PACKAGE_CONTACT "Vistra developers <author@vistra-game.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shedding card game against computer opponents")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Russian texts (the message boxes' buttons) and Qt SQL's SQLite driver, which keeps the
# history of games, are plugins and data that no library of the game pulls in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libqt6sql6-sqlite")
set(CPACK_PACKAGE_DESCRIPTION
    "Vistra is a shedding card game with a 36-card deck, six to ace in four
suits, played against one to three computer opponents. Every player has a
profile with a password and a rating kept in the player table; a history
of every game beside it shows in the statistics window.

Started from the desktop menu, the game keeps its table in
~/.local/share/vistra (or $XDG_DATA_HOME/vistra).")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vistra-game.example/")
include(CPack)
