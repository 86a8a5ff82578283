# The desktop's view of an installed game, under the application id org.quibbo.Quibbo: its menu entry, which also
# opens the game's quibbo:// links, its icon as a drawing and at each size the picture baker makes, its AppStream
# data and its manual pages; and the server's systemd unit. The program finds its assets beside it, in
# ../share/quibbo, so the installed game runs from any folder.
set(QUIBBO_APP_ID org.quibbo.Quibbo)
# The day the version was released, as the AppStream data and the manual pages give it.
set(QUIBBO_RELEASE_DATE 2026-12-29)

# Installs a file made from a template when installing, with @QUIBBO_PREFIX@ the prefix installed to. Each
# install stages its own copy, so that two installs at once, into a prefix and into a package, never write over
# each other's.
function(quibbo_install_for_prefix template destination)
    cmake_path(GET template STEM LAST_ONLY name)
    # The stage's folder is named when installing, after where the install goes.
    set(staged_file "${CMAKE_BINARY_DIR}/installing/\${stage}/${name}")
    install(CODE "
        set(QUIBBO_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
        string(MD5 stage \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
        configure_file(\"${template}\" \"${staged_file}\" @ONLY)
        file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${destination}\" TYPE FILE FILES \"${staged_file}\"
             PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    ")
endfunction()

# The entry names the program by its full installed path, so that a game installed under any prefix
# (`cmake --install build/release --prefix ~/.local`) starts from the menu whatever PATH says.
set(desktop ${CMAKE_CURRENT_LIST_DIR}/desktop)
set(staged ${CMAKE_BINARY_DIR}/desktop)
quibbo_install_for_prefix(${desktop}/${QUIBBO_APP_ID}.desktop.in share/applications)

configure_file(${desktop}/${QUIBBO_APP_ID}.metainfo.xml.in ${staged}/${QUIBBO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${staged}/${QUIBBO_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The icon is a baked picture; a unit is a pixel at scale 1, and it is 512 units square. Its drawing serves any
# other size.
foreach(scale_and_size "1;512" "0.5;256" "0.25;128")
    list(GET scale_and_size 0 scale)
    list(GET scale_and_size 1 size)
    install(FILES ${QUIBBO_SHARE_DIR}/pictures/${scale}/art/icon.png DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${QUIBBO_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${QUIBBO_APP_ID}.svg)

# The manual pages, compressed as the system keeps them.
set(pages)
foreach(page quibbo.6 quibbo-server.8)
    string(REGEX REPLACE ".*\\." "" section ${page})
    configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.in ${staged}/${page} @ONLY)
    add_custom_command(OUTPUT ${staged}/${page}.gz COMMAND gzip -9nf -k ${staged}/${page} DEPENDS ${staged}/${page}
                       VERBATIM)
    list(APPEND pages ${staged}/${page}.gz)
    install(FILES ${staged}/${page}.gz DESTINATION share/man/man${section})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${pages})

# The server's unit names the installed program and the configuration files that ship with the game.
quibbo_install_for_prefix(${CMAKE_CURRENT_LIST_DIR}/server/quibbo-server.service.in lib/systemd/system)
