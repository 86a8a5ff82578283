#!/usr/bin/env bash
# Usage: install_test.sh BUILD_DIR
# `cmake --install` into a fresh prefix gives a game that starts from any folder, finds its pictures, sounds, fonts
# and data, and has an icon at each size and a valid desktop entry that opens the game's quibbo:// links.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed: $(tail -3 "$work/install.log")"

for path in bin/quibbo share/quibbo/fonts share/quibbo/pictures/1/art/logo.png share/quibbo/audio share/quibbo/data \
    share/quibbo/text share/quibbo/config share/quibbo/BuildInfo.txt; do
    [ -e "$prefix/$path" ] || fail "the install lacks $path"
done
for size in 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/quibbo.png
    [ -f "$icon" ] || fail "no ${size}px icon"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}px icon is ${width}x$height"
done

entry=$prefix/share/applications/quibbo.desktop
[ -f "$entry" ] || fail "no desktop entry"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
fi
grep -qx 'Exec="'"$prefix"'/bin/quibbo" --link=%u' "$entry" || fail "the entry does not start the installed program: $(grep Exec "$entry")"
grep -qx 'MimeType=x-scheme-handler/quibbo;' "$entry" || fail "the entry does not take quibbo:// links"
grep -qx 'Icon=quibbo' "$entry" || fail "the entry does not name the icon"

# Started from another folder as the menu starts it (the link's field left empty), and as a link starts it. Each
# runs until its log shows it reached the game's first screen, then quits on SIGTERM as a desktop session ends it.
run() {
    local name=$1 link=$2
    mkdir -p "$work/$name"
    (cd "$work/$name" && SDL_VIDEODRIVER=offscreen exec "$prefix/bin/quibbo" --data "$work/$name/data" "--link=$link" \
        >"$work/$name.log" 2>&1) &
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
}
run menu ""
grep -q "ProjectDeepLinks" "$work/menu.log" && fail "a start from the menu was taken for a link"
run link "quibbo://launch?action=event&eventid=nosuch"
grep -q "Unhandled 'eventid' parameter: nosuch" "$work/link.log" || fail "the link did not reach the game"
echo "installed into a prefix, started from another folder from the menu and by a link"
