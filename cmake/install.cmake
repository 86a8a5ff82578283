# The desktop's view of an installed game: its menu entry, which also opens the game's quibbo:// links, and its icon
# at each size the picture baker makes. The program finds its assets beside it, in ../share/quibbo, so the installed
# game runs from any folder.

# The entry names the program by its full installed path, worked out when installing, so that a game installed
# under any prefix (`cmake --install build/release --prefix ~/.local`) starts from the menu whatever PATH says.
set(desktop_source ${CMAKE_CURRENT_LIST_DIR}/desktop/quibbo.desktop.in)
set(desktop_staged ${CMAKE_BINARY_DIR}/desktop/quibbo.desktop)
install(CODE "
    set(QUIBBO_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/bin/quibbo\")
    configure_file(\"${desktop_source}\" \"${desktop_staged}\" @ONLY)
")
install(FILES ${desktop_staged} DESTINATION share/applications)

# The icon is a baked picture; a unit is a pixel at scale 1, and it is 512 units square.
foreach(scale_and_size "1;512" "0.5;256" "0.25;128")
    list(GET scale_and_size 0 scale)
    list(GET scale_and_size 1 size)
    install(FILES ${QUIBBO_SHARE_DIR}/pictures/${scale}/art/icon.png DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME quibbo.png)
endforeach()
