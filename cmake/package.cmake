# The Debian package, made by CPack (`scripts/package`): the game, the server, its unit and the data, installed
# under /usr. Its dependencies are worked out by dpkg-shlibdeps from the libraries that the programs link, with the
# one that the game opens itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quibbo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# Not "games", which Debian keeps for programs in /usr/games: the game is in bin, as under any other prefix.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quibbo developers <developers@quibbo.game>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quibbo.game/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game opens libcurl when it first goes to the network, so dpkg-shlibdeps cannot see it: it is named here, at the
# version whose functions the game takes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4 (>= 7.85.0)")
# The pictures are compressed already: xz would take minutes to save a few per cent.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game: find the one symbol that two cards share")
# CPack prefixes each line of the long description and turns an empty one into the paragraph mark.
set(CPACK_PACKAGE_DESCRIPTION
    "Two cards lie on the table, the opponent's above and yours below. Exactly one
symbol is on both: find it and tap it first to win the pair. Around that
stand a story in five chapters, a memory game, local and online matches,
daily quests and events, a shop, collections, friends and leaderboards.

The package also holds quibbo-server, the backend for play between people,
with a systemd unit that runs it as a hardened service.")
# Folders made while packaging are the usual ones, whatever the umask of whoever packs.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
include(CPack)

# What Debian asks of every package: the copyright and the changes, compressed as the system keeps them.
set(doc ${CMAKE_BINARY_DIR}/package-doc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/package/changelog.in ${doc}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${doc}/changelog.Debian.gz COMMAND gzip -9nf -k ${doc}/changelog.Debian
                   DEPENDS ${doc}/changelog.Debian VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${doc}/changelog.Debian.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/package/copyright ${doc}/changelog.Debian.gz DESTINATION share/doc/quibbo)
