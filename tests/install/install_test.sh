#!/usr/bin/env bash
# Usage: install_test.sh BUILD_DIR
# `cmake --install` into a fresh prefix gives a game that starts from any folder, finds its pictures, sounds, fonts
# and data, and is at home on the desktop and on a server host (see tree_checks.sh).
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'stop_desktop; rm -rf "$work"' EXIT
prefix=$work/prefix
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
source "$(dirname "$0")/tree_checks.sh"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed: $(tail -3 "$work/install.log")"
check_tree "$prefix" "$prefix"

run_game "$prefix" menu ""
grep -q "ProjectDeepLinks" "$work/menu.log" && fail "a start from the menu was taken for a link"
run_game "$prefix" link "quibbo://launch?action=event&eventid=nosuch"
grep -q "Unhandled 'eventid' parameter: nosuch" "$work/link.log" || fail "the link did not reach the game"
run_server "$prefix"
run_reminders "$prefix" "$build/bin/desktop-bus-recorder"
echo "installed into a prefix: the desktop's files, the manual pages and the unit check out; the game starts from" \
    "another folder from the menu and by a link and leaves its reminders with systemd, and the server serves"
