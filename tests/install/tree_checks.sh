# Checks of an installed tree, shared by the test of `cmake --install` and the test of the Debian package. Sourced;
# the caller sets `work` (a scratch folder), defines `fail` and calls `stop_desktop` when it ends.
#
#   check_tree ROOT NAMED_PREFIX
#
# ROOT is the folder the files are in; NAMED_PREFIX is the prefix that the desktop entry and the unit name (ROOT
# itself after `cmake --install --prefix ROOT`, /usr in the package).

png_size() {
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'
}

check_tree() {
    local root=$1 named=$2 id=org.quibbo.Quibbo
    for path in bin/quibbo bin/quibbo-server libexec/quibbo/quibbo-notifier share/quibbo/fonts \
        share/quibbo/pictures/1/art/logo.png share/quibbo/audio share/quibbo/data share/quibbo/text share/quibbo/config \
        share/quibbo/BuildInfo.txt; do
        [ -e "$root/$path" ] || fail "the install lacks $path"
    done

    # The icon at each baked size and as a drawing that renders.
    for size in 128 256 512; do
        local icon=$root/share/icons/hicolor/${size}x$size/apps/$id.png
        [ -f "$icon" ] || fail "no ${size}px icon"
        [ "$(png_size "$icon")" = "${size}x$size" ] || fail "the ${size}px icon is $(png_size "$icon")"
    done
    local svg=$root/share/icons/hicolor/scalable/apps/$id.svg
    [ -f "$svg" ] || fail "no scalable icon"
    rsvg-convert -w 64 -h 64 "$svg" -o "$work/icon64.png" || fail "the scalable icon does not render"
    [ "$(png_size "$work/icon64.png")" = 64x64 ] || fail "the scalable icon renders at $(png_size "$work/icon64.png")"

    # The desktop entry, named by the application id, starts the installed program and takes quibbo:// links.
    local entry=$root/share/applications/$id.desktop
    [ -f "$entry" ] || fail "no desktop entry $id.desktop"
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
    grep -qx 'Exec="'"$named"'/bin/quibbo" --link=%u' "$entry" ||
        fail "the entry does not start the installed program: $(grep Exec "$entry")"
    grep -qx 'MimeType=x-scheme-handler/quibbo;' "$entry" || fail "the entry does not take quibbo:// links"
    grep -qx "Icon=$id" "$entry" || fail "the entry does not name the icon"

    # The AppStream data names the entry it launches and the version of the programs.
    local metainfo=$root/share/metainfo/$id.metainfo.xml
    [ -f "$metainfo" ] || fail "no AppStream data"
    appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
        fail "the AppStream data is not valid: $(cat "$work/appstream.log")"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "no launchable"
    local version
    version=$("$root/bin/quibbo" --version) || fail "quibbo --version failed"
    [ "$version" = "quibbo ${version#quibbo }" ] && [ -n "${version#quibbo }" ] || fail "quibbo --version said: $version"
    [ "$("$root/bin/quibbo-server" --version)" = "quibbo-server ${version#quibbo }" ] ||
        fail "quibbo-server --version said: $("$root/bin/quibbo-server" --version)"
    grep -q "<release version=\"${version#quibbo }\" date=\"" "$metainfo" ||
        fail "the AppStream release is not ${version#quibbo }"

    # The manual pages format without a warning and tell every option that the programs take.
    local page program
    for page in man6/quibbo.6.gz man8/quibbo-server.8.gz; do
        [ -f "$root/share/man/$page" ] || fail "no manual page $page"
        zcat "$root/share/man/$page" | groff -man -ww -z 2>"$work/groff.log" || fail "$page does not format"
        [ -s "$work/groff.log" ] && fail "$page: $(head -3 "$work/groff.log")"
        program=$(basename "$page" | sed 's/\.[0-9]\.gz$//')
        for option in $("$root/bin/$program" --help | grep -oE '^ +(-h,)?--[a-z-]+' | sed 's/.*--/--/'); do
            zcat "$root/share/man/$page" | sed 's/\\-/-/g' | grep -q -- "$option" || fail "$page does not tell $option"
        done
    done

    # The server's unit names the installed program and passes systemd's own check.
    local unit=$root/lib/systemd/system/quibbo-server.service
    [ -f "$unit" ] || fail "no systemd unit"
    grep -q "^ExecStart=\"$named/bin/quibbo-server\" " "$unit" || fail "the unit does not start the installed server"
    if [ "$named" = "$root" ]; then
        MANPATH=$root/share/man SYSTEMD_LOG_LEVEL=warning systemd-analyze verify "$unit" >"$work/verify.log" 2>&1 ||
            fail "systemd-analyze does not accept the unit: $(cat "$work/verify.log")"
    else
        # The package's unit names /usr: it is checked as if installed there, with the programs of the tree.
        sed "s|\"$named/|\"$root/|g" "$unit" >"$work/quibbo-server.service"
        MANPATH=$root/share/man SYSTEMD_LOG_LEVEL=warning systemd-analyze verify "$work/quibbo-server.service" \
            >"$work/verify.log" 2>&1 || fail "systemd-analyze does not accept the unit: $(cat "$work/verify.log")"
    fi
}

# Starts the installed game headless from another folder as the menu starts it (the link's field left empty) or
# as a link starts it. It runs until its log shows it reached the game's first screen, then quits on SIGTERM as a
# desktop session ends it. Its files are then its owner's alone. It sees no session bus unless `game_bus` names one.
run_game() {
    local root=$1 name=$2 link=$3
    mkdir -p "$work/$name"
    (cd "$work/$name" && SDL_VIDEODRIVER=offscreen DBUS_SESSION_BUS_ADDRESS=${game_bus:-unix:path=$work/no-bus} \
        exec "$root/bin/quibbo" --data "$work/$name/data" "--link=$link" >"$work/$name.log" 2>&1) &
    local pid=$!
    for _ in $(seq 1 240); do
        grep -q "SetGameFlowState" "$work/$name.log" && break
        kill -0 $pid 2>/dev/null || break
        sleep 0.25
    done
    kill -TERM $pid 2>/dev/null || true
    local status=0
    wait $pid || status=$?
    [ $status -eq 0 ] || fail "$name: the game ended with $status: $(tail -3 "$work/$name.log")"
    grep -q "SetGameFlowState" "$work/$name.log" || fail "$name: the game never reached its first screen"
    # The game's own log lines read "HH:MM:SS.mmm LEVEL message"; a missing picture, sound or data file is an error.
    if grep -aE '^[0-9:.]+ error ' "$work/$name.log" | grep -q .; then
        fail "$name: the installed game logged errors: $(grep -aE '^[0-9:.]+ error ' "$work/$name.log" | head -3)"
    fi
    [ -e "$work/$name/data/data/backend.sqlite" ] || fail "$name: the game's own backend wrote nothing"
    local open
    open=$(find "$work/$name/data" -mindepth 1 -perm /077 | head -3)
    [ -z "$open" ] || fail "$name: others may read $open"
}

# Starts the installed server on a free port as its unit does, with the configuration files that ship with the
# game, asks it for one, and stops it.
run_server() {
    local root=$1
    "$root/bin/quibbo-server" --port 0 --data "$work/server" --config "$root/share/quibbo/config" \
        >"$work/server.log" 2>&1 &
    local pid=$! port=
    for _ in $(seq 1 100); do
        port=$(grep -oE 'Listening on [0-9.]+ port [0-9]+' "$work/server.log" | grep -oE '[0-9]+$' || true)
        [ -n "$port" ] && break
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$port" ] || fail "the server did not start: $(tail -3 "$work/server.log")"
    curl -sf "http://127.0.0.1:$port/config/versions.json" >"$work/versions.json" || fail "the server did not answer"
    cmp -s "$work/versions.json" "$root/share/quibbo/config/versions.json" || fail "the server sent another file"
    kill -TERM $pid
    wait $pid || fail "the server did not stop cleanly"
    local open
    open=$(find "$work/server" -mindepth 1 -perm /077 | head -3)
    [ -z "$open" ] || fail "the server's files are open to others: $open"
}

# The installed game leaves its reminders with the player's systemd when it quits, each a timer that runs the
# installed notifier, and removes them when it starts again; while the player has not said yes it leaves none. A
# session bus of the test's own stands for the desktop, with the build's recorder on it (RECORDER).
run_reminders() {
    local root=$1 recorder=$2 record=$work/desktop.txt
    game_bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$work/bus.pid" 2>/dev/null) ||
        fail "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$game_bus "$recorder" "$record" >/dev/null 2>&1 &
    echo $! >"$work/recorder.pid"
    for _ in $(seq 1 100); do grep -q ready "$record" 2>/dev/null && break; sleep 0.05; done
    grep -q ready "$record" || fail "the recorder did not start"

    run_game "$root" reminders ""
    grep -q StartTransientUnit "$record" && fail "reminders were left before the player said yes: $(cat "$record")"
    python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?, 0, 1)", ("LPNF_ACNEBU",))
db.commit()' "$work/reminders/data/data/settings.db"
    run_game "$root" reminders ""
    local timer
    timer=$(grep -m1 -P "^StartTransientUnit\tquibbo-reminder-" "$record") || fail "no reminder was left: $(cat "$record")"
    grep -qP "\t$root/libexec/quibbo/quibbo-notifier\t$work/reminders/data/state/notifications.json\t" <<<"$timer" ||
        fail "the timer does not run the installed notifier on the game's reminders: $timer"
    run_game "$root" reminders ""
    grep -qP "^StopUnit\t$(cut -f2 <<<"$timer")$" "$record" || fail "the next launch did not remove $(cut -f2 <<<"$timer")"

    stop_desktop
    unset game_bus
}

# Ends the session bus and the recorder of run_reminders, if they are running.
stop_desktop() {
    local file
    for file in "$work/recorder.pid" "$work/bus.pid"; do
        [ -s "$file" ] && kill "$(cat "$file")" 2>/dev/null
        rm -f "$file"
    done
    return 0
}
