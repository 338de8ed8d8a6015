#!/usr/bin/env bash
# no_display_test.sh <tsl6ide>: started where no display answers (DISPLAY unset, or naming a
# display that nobody serves), the IDE says that no display could be opened and exits with 1
# instead of running on unseen in SDL's off-screen fallback.
set -uo pipefail
IDE="$(realpath "$1")"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# Where SDL could draw on the console itself (a DRM device this user may open) there is a display.
for card in /dev/dri/card*; do
    if [ -r "$card" ] && [ -w "$card" ]; then echo "no_display_test: $card can show the IDE; nothing to test"; exit 77; fi
done
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
failures=0
for display in "" ":$n"; do
    (
        cd "$WORK" || exit 99
        unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
        [ -n "$display" ] && export DISPLAY="$display"
        XDG_RUNTIME_DIR="$WORK" exec timeout -k 5 60 "$IDE"
    ) >"$WORK/out.txt" 2>&1
    code=$?
    what="DISPLAY=${display:-(unset)}"
    [ "$code" = 1 ] || { echo "FAIL: $what: exit code $code, expected 1"; failures=$((failures + 1)); }
    if ! grep -q "No display could be opened" "$WORK/out.txt"; then
        echo "FAIL: $what: it does not say that no display could be opened:"
        sed 's/^/    /' "$WORK/out.txt"
        failures=$((failures + 1))
    fi
done
[ "$failures" = 0 ] && echo "no_display_test: ok"
exit $((failures > 0))
