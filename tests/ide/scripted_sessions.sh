#!/usr/bin/env bash
# Sessions at the real IDE, driven by scripts of SDL events (tsl6ide_scripted), on the test run's
# one display: each session's screen dumps, state dumps and written files are checked here.
#   scripted_sessions.sh <tsl6ide_scripted> <installation tree> <work folder>
set -euo pipefail
DRIVER="$(realpath "$1")"; DIST="$(realpath "$2")"; WORK="$3"
if [ -z "${DISPLAY:-}" ] && [ -s "${TSL6_DISPLAY_FILE:-}" ]; then export DISPLAY=":$(cat "$TSL6_DISPLAY_FILE")"; fi
[ -n "${DISPLAY:-}" ] || { echo "scripted_sessions: no display" >&2; exit 1; }
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$ROOT/build/wineprefix}"
export WINEDEBUG=-all
export SDL_VIDEODRIVER=x11
FAILED=0
fail() { echo "FAIL [$SESSION]: $*" >&2; FAILED=1; }

# An IDE of its own per session: the driver with the real compiler and help beside it, and its
# own per-user folder (run/, where the Immediate window's files go).
new_session() {
    SESSION="$1"
    S="$WORK/$SESSION"
    rm -rf "$S"
    mkdir -p "$S/ide" "$S/src" "$S/run"
    chmod 700 "$S/run"
    # A link where the file system allows it: a copy per session came to hundreds of megabytes.
    ln -f "$DRIVER" "$S/ide/tsl6ide" 2>/dev/null || cp "$DRIVER" "$S/ide/tsl6ide"
    ln -s "$DIST/tsl6" "$S/ide/tsl6"
    ln -s "$DIST/help" "$S/ide/help"
}

# run_ide <script> [file]: the script's relative paths are in the session's src folder.
run_ide() {
    local script="$1"; shift
    (cd "$S/src" && XDG_RUNTIME_DIR="$S/run" timeout 300 "$S/ide/tsl6ide" "$script" "$@" >"$S/ide.log" 2>&1) ||
        fail "the IDE ended with an error: $(cat "$S/ide.log")"
}

# expect_line <file> <exact line>: the file holds that line.
expect_line() { grep -qxF -- "$2" "$1" || fail "$(basename "$1") has no line '$2'"; }
# expect_text <file> <text>: some line of the file contains the text.
expect_text() { grep -qF -- "$2" "$1" || fail "$(basename "$1") does not contain '$2'"; }
expect_no_text() { if grep -qF -- "$2" "$1"; then fail "$(basename "$1") contains '$2'"; fi; }
# expect_bytes <file> <printf format>: the file's bytes exactly.
expect_bytes() {
    printf "$2" > "$S/expected.bytes"
    cmp -s "$1" "$S/expected.bytes" || fail "$(basename "$1") differs: $(od -c "$1" | head -20)"
}

# IDE_SESSIONS="files boxes" runs only those session files (the test run gives each its own test).
for f in ${IDE_SESSIONS:-editing files help compile dialogs boxes}; do
    [ -f "$(dirname "$0")/sessions/$f.sh" ] || { echo "scripted_sessions: no session file $f.sh" >&2; exit 1; }
    source "$(dirname "$0")/sessions/$f.sh"
done

[ "$FAILED" = 0 ] && echo "scripted_sessions: ok"
exit "$FAILED"
