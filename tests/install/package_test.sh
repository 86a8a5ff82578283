#!/usr/bin/env bash
# Usage: package_test.sh BUILD_DIR
# The Debian package that CPack makes passes lintian with no error, holds the game, the server, the unit and the
# data, and, unpacked into a folder, runs from there: the game headless and the server.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'stop_desktop; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
source "$(dirname "$0")/tree_checks.sh"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -5 "$work/cpack.log")"
deb=$(ls "$work"/package/quibbo_*.deb)
dpkg-deb --field "$deb" Depends | grep -q 'libsdl2' || fail "the dependencies were not worked out: $(dpkg-deb --field "$deb" Depends)"
# Lintian fails on an error and on failing to run; its warnings are left for reading.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(grep -E '^E:' "$work/lintian.log" | head -5 || head -5 "$work/lintian.log")"

dpkg-deb -x "$deb" "$work/tree"
check_tree "$work/tree/usr" /usr
run_game "$work/tree/usr" menu ""
run_server "$work/tree/usr"
run_reminders "$work/tree/usr" "$build/bin/desktop-bus-recorder"
echo "the package passes lintian with no error and runs unpacked: $(basename "$deb")," \
    "$(du -sm "$work/tree" | cut -f1) MB unpacked"
