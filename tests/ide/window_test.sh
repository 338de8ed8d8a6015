#!/usr/bin/env bash
# The real tsl6ide window under Xvfb: splash, editor, a menu, a dialog and a resize, checked by
# the colours of cells at known positions and, for the kept screens, cell by cell against them;
# then clean starts without settings, with unreadable settings and without a help folder. Run
# through xvfb-run by CTest:
#   window_test.sh <tsl6ide> <xshot> <screens folder>
# TSL6_UPDATE_SCREENS=1 stores the screenshots of the window in the screens folder.
set -euo pipefail
IDE="$1"; XSHOT="$2"; SCREENS="$3"
WORK="$(mktemp -d)"
PID=""
trap '[ -n "$PID" ] && kill "$PID" 2>/dev/null; rm -rf "$WORK"' EXIT
fail() { echo "window_test: $*" >&2; exit 1; }

# A copy of the IDE in a folder of its own: its settings file lands there, and it has no help.
cp "$IDE" "$WORK/tsl6ide"
printf 'PRINT "Hello"\r\nFOR i = 1 TO 3: PRINT i: NEXT\r\n' > "$WORK/HELLO.BAS"

# What is known when no window shows: the display, whether its server answers, the IDE's state
# (with its threads' stacks when gdb is there) and the windows the server holds.
what_the_display_holds() {
    echo "display ${DISPLAY:-unset}, XAUTHORITY ${XAUTHORITY:-unset}"
    xdpyinfo >/dev/null 2>&1 && echo "the X server answers" || echo "the X server does not answer"
    if kill -0 "$PID" 2>/dev/null; then
        echo "tsl6ide $PID: $(grep -E '^State' "/proc/$PID/status" 2>/dev/null) wchan $(cat "/proc/$PID/wchan" 2>/dev/null)"
        command -v gdb >/dev/null && timeout 60 gdb -batch -p "$PID" -ex "thread apply all bt 12" 2>/dev/null |
            grep -E '^(Thread|#)' | head -n 60
    else
        echo "tsl6ide $PID has ended"
    fi
    xwininfo -root -tree 2>&1 | head -n 40
}

start_ide() {
    (cd "$WORK" && SDL_VIDEODRIVER=x11 exec ./tsl6ide "$@" >"$WORK/ide.log" 2>&1) &
    PID=$!
    # Up to two minutes: a loaded machine can take long to map it. Only a shown window takes input.
    WIN=""
    for _ in $(seq 600); do
        WIN="$(xdotool search --onlyvisible --name "Tarsel Basic" 2>/dev/null | head -n 1 || true)"
        [ -n "$WIN" ] && break
        kill -0 "$PID" 2>/dev/null || break
        # The IDE's start-up failure boxes: nobody here would answer them.
        xdotool search --onlyvisible --name "^(SDL Error|Error)$" >/dev/null 2>&1 &&
            fail "the IDE shows a failure box: $(what_the_display_holds)"
        sleep 0.2
    done
    [ -n "${WIN:-}" ] || fail "no window appeared: $(cat "$WORK/ide.log")
$(what_the_display_holds)"
    xdotool windowfocus --sync "$WIN" 2>/dev/null || true
    local geometry
    geometry="$(xdotool getwindowgeometry --shell "$WIN" 2>&1)" ||
        fail "the window $WIN went away: $geometry
$(what_the_display_holds)"
    eval "$geometry"   # X Y WIDTH HEIGHT
}

stop_ide() {
    kill -TERM "$PID"
    local code=0
    wait "$PID" || code=$?
    PID=""
    [ "$code" = 0 ] || fail "tsl6ide ended with exit code $code: $(cat "$WORK/ide.log")"
}

# click <x> <y> inside the window: the pointer moves there first (the X server keeps the order),
# so the click lands in the window with the mouse focus.
click() {
    xdotool mousemove --sync --window "$WIN" "$1" "$2"
    xdotool click 1
}

# check <name> <x,y=RRGGBB relative to the window> ...
check() {
    local name="$1" checks=() c
    shift
    for c in "$@"; do
        local xy="${c%%=*}" colour="${c#*=}"
        checks+=("$((X + ${xy%%,*})),$((Y + ${xy##*,}))=$colour")
    done
    # The window redraws on its own time, later on a loaded machine: look again for up to a minute.
    local tries=0
    until "$XSHOT" "$WORK/$name.png" "${checks[@]}" 2>"$WORK/xshot.err"; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || { cat "$WORK/xshot.err" >&2; fail "screen $name differs"; }
        sleep 0.3
    done
}

# shot <name> <checks>...: the window is also compared cell by cell (8x16: each cell's background
# and glyph pixels) with the stored screen $SCREENS/<name>.png; with TSL6_UPDATE_SCREENS=1 it is
# only checked at the given pixels and then stored in place of that screen.
shot() {
    local name="$1" stored="$SCREENS/$1.png" tries=0
    check "$@"
    if [ -n "${TSL6_UPDATE_SCREENS:-}" ]; then
        "$XSHOT" "$WORK/$name.win.png" --cells "$X" "$Y" "$WIDTH" "$HEIGHT" 8 16 - && cp "$WORK/$name.win.png" "$stored"
        return
    fi
    # The caret blinks: a screen that differs is looked at again for up to a minute.
    until "$XSHOT" "$WORK/$name.win.png" --cells "$X" "$Y" "$WIDTH" "$HEIGHT" 8 16 "$stored" 2>"$WORK/xshot.err"; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || { cat "$WORK/xshot.err" >&2; fail "screen $name differs from $stored cell by cell (see $WORK/$name.win.png)"; }
        sleep 0.3
    done
}

start_ide HELLO.BAS
[ "$WIDTH" = 1000 ] && [ "$HEIGHT" = 704 ] || fail "first window size ${WIDTH}x${HEIGHT}, expected 1000x704"
# Splash: the blue gradient at the top, the title line 8 pixels above the title.
shot splash "4,0=000028" "500,$((HEIGHT / 2 - 96 - 8))=55FFFF"
# A click only closes the splash. It goes where the caret already is, so that the screen is the
# same when a slow machine let the splash time out first.
click 60 40
# Editor: menu bar, editor background, line-number column, info bar (Default scheme).
shot editor "2,2=AAAAAA" "400,200=000027" "300,$((HEIGHT - 2))=00AAAA" "55,40=7F7F7F"
# The Search menu: its title highlighted (slot 12 black), the drop-down in slot 10.
click 205 8
shot menu "205,2=000000" "200,56=AAAAAA"
# Its first entry opens the Find dialog in the middle of the window.
click 230 40
shot dialog "500,340=AAAAAA" "2,2=AAAAAA"
# Cancel closes it.
click 520 390
check closed "500,340=000027"
# Resizing: the cell grid follows, the info bar moves to the new last row.
xdotool windowsize --sync "$WIN" 800 600
for _ in $(seq 600); do
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    [ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] && break
    sleep 0.1
done
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || fail "resized window is ${WIDTH}x${HEIGHT}"
check resized "300,598=00AAAA" "796,100=000027"
# The window asks for at least 640 by 400 and keeps to it where no window manager does.
xprop -id "$WIN" WM_NORMAL_HINTS | grep -q "minimum size: 640 by 400" ||
    fail "the window asks for no minimum size: $(xprop -id "$WIN" WM_NORMAL_HINTS)"
xdotool windowsize --sync "$WIN" 300 200 2>/dev/null || true
for _ in $(seq 600); do
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    [ "$WIDTH" -ge 640 ] && [ "$HEIGHT" -ge 400 ] && break
    sleep 0.1
done
[ "$WIDTH" -ge 640 ] && [ "$HEIGHT" -ge 400 ] || fail "the window was made ${WIDTH}x${HEIGHT}"
xdotool windowsize --sync "$WIN" 800 600
stop_ide
grep -q "^LastFile=.*HELLO.BAS" "$WORK/tsl6ide.ini" || fail "the file from the command line was not the program"
grep -q "^WinW=800" "$WORK/tsl6ide.ini" || fail "the window size was not saved"

# A settings file that cannot be read (a folder) and one of garbage: clean start, clean exit.
rm -f "$WORK/tsl6ide.ini" && mkdir "$WORK/tsl6ide.ini"
start_ide
stop_ide
rmdir "$WORK/tsl6ide.ini"
head -c 3000 /dev/urandom > "$WORK/tsl6ide.ini"
printf '\nFontScale=9\nScheme=-5\nWinW=99999999999\nLastFile=%s\n' "$WORK/missing.bas" >> "$WORK/tsl6ide.ini"
start_ide
click 500 300
# Scheme -5 wraps to 7 (Classic DOS: black editor), font scale 9 is brought back into range.
check garbage_settings "2,2=AAAAAA" "400,200=000000"
stop_ide
echo "window_test: ok"
