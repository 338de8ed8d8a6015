#!/usr/bin/env bash
# What the help topics claim, checked against the installed compiler:
#   check_claims.sh <tsl6> <claims table> [CLAIM-NUMBER ...]
# The table holds one claim after another. A claim starts with a line "=== TOPIC: what it
# says", followed by its small program and then by sections, each opened by a line "--- NAME":
#   --- output     the program's standard output, one line each (written with CR LF, as the
#                  runtime ends its lines); no section: no output at all
#   --- stderr     its standard error, the same way
#   --- input      its standard input, one line each (written with CR LF); no section: none
#   --- exit       its exit code (default 0)
#   --- seconds    its time limit, for a program that takes long on a loaded machine
#   --- compiler   lines that must appear, in order, in what the compiler prints
#   --- screen     lines that must appear, in order, in the rows of its final screen: what it
#                  shows in its window, as in the IDE
#   --- gui        the steps of a user at the program's forms (see run-program's NAME.gui)
#   --- module     a second module of the program, compiled and linked with it
#   --- error      the compile fails and these lines appear, in order, in what it prints
#   --- pending: WHAT   the claim holds once WHAT is built; until then it is expected to fail:
#                  its failure is shown as pending and does not fail the run
# Lines before the first claim are comments. Each claim becomes a program test of
# tests/programs/run-program, which compiles it, runs it under Wine and compares; four run at a
# time with one wineserver, as the help examples do.
set -uo pipefail

TSL6="$(realpath "$1")"; TABLE="$(realpath "$2")"; shift 2
RUN_PROGRAM="$(cd "$(dirname "$0")/../programs" && pwd)/run-program"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# Each claim into WORK/NNN/: claim.bas and the expectation files run-program reads, plus
# title (the claim's first line) and pending (what it waits for, when it does).
awk -v work="$WORK" '
    function file(name) { return work "/" sprintf("%03d", n) "/" name }
    function finish() { if (n) { close(bas); if (out != "") close(out) } }
    /^=== / {
        finish(); n++; section = "program"; out = ""
        system("mkdir -p " work "/" sprintf("%03d", n))
        bas = file("claim.bas"); printf "" > bas
        print substr($0, 5) > file("title"); close(file("title"))
        next
    }
    !n { next }
    /^--- pending: / { print substr($0, 14) > file("pending"); close(file("pending")); next }
    /^--- (output|stderr|input|exit|seconds|compiler|error|gui|screen|module)$/ {
        section = substr($0, 5)
        if (out != "") close(out)
        out = file(section == "output" ? "claim.out" : section == "compiler" ? "claim.cout" : \
                   section == "error" ? "claim.err" : section == "input" ? "claim.in" : \
                   section == "module" ? "claim.mod.bas" : "claim." section)
        printf "" > out
        if (section == "module") { print "claim.mod.bas" > file("claim.args"); close(file("claim.args")) }
        next
    }
    section == "program" || section == "module" { printf "%s\r\n", $0 > (section == "program" ? bas : out); next }
    section == "output" || section == "stderr" || section == "input" { printf "%s\r\n", $0 > out; next }
    { print > out }
    END { finish() }' "$TABLE"

claims=()
if [ $# -gt 0 ]; then
    for c in "$@"; do claims+=("$(printf '%03d' "$((10#$c))")"); done
else
    for d in "$WORK"/[0-9]*; do [ -d "$d" ] && claims+=("$(basename "$d")"); done
fi
# A ledger file whose sentences are all about the IDE or the host holds only coverage lines.
if [ ${#claims[@]} -eq 0 ]; then
    grep -q '^#s ' "$TABLE" && { echo "no claims in $TABLE, only coverage lines"; exit 0; }
    echo "no claims in $TABLE"; exit 1
fi

# One wineserver for every run, kept a while after the last program ends, on the run's display.
[ -z "${DISPLAY:-}" ] && [ -s "${TSL6_DISPLAY_FILE:-}" ] && export DISPLAY=":$(cat "$TSL6_DISPLAY_FILE")"
WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build/wineprefix}" WINEDEBUG=-all wineserver -p 30 2>/dev/null
export WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build/wineprefix}"

printf '%s\n' "${claims[@]}" | xargs -P 4 -I{} bash -c \
    '"$0" "$1" "$2/{}/claim.bas" "$2/{}/run" > "$2/{}/result" 2>&1' "$RUN_PROGRAM" "$TSL6" "$WORK"

passed=0 failed=0 pending=0
for c in "${claims[@]}"; do
    if tail -n 1 "$WORK/$c/result" | grep -q '^PASS'; then
        passed=$((passed + 1))
        [ -f "$WORK/$c/pending" ] && echo "claim $c now holds (no longer pending: $(cat "$WORK/$c/pending")): $(cat "$WORK/$c/title")"
        continue
    fi
    if [ -f "$WORK/$c/pending" ]; then
        echo "claim $c, pending until $(cat "$WORK/$c/pending"): $(cat "$WORK/$c/title")"
        pending=$((pending + 1))
    else
        echo "claim $c is false: $(cat "$WORK/$c/title")"
    fi
    echo "    program:"
    tr -d '\r' < "$WORK/$c/claim.bas" | sed 's/^/    | /'
    sed 's/^/    /' "$WORK/$c/result" | head -n 40
    failed=$((failed + 1))
done
echo "help claims: $passed passed, $failed failed ($pending of them pending)"
[ "$failed" = "$pending" ]
