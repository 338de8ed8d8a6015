#!/usr/bin/env bash
# Every help topic's example compiles, and a console example prints exactly what its topic shows:
#   check_examples.sh <tsl6> <help folder> [TOPIC-FILE-NAME ...]
# The example is the body of the topic's "## Example" section. A file it includes (or that an
# included file includes) is the topic's fenced block right after a line that names the file,
# written beside it; an example that includes a file the topic does not show fails, since it
# cannot run as shown. When the topic's "## Output" section holds a ``` fence, the program is
# run under Wine with its output redirected and compared with the fence byte for byte, except
# that the runtime's CR LF line ends are read as LF. Without a fence (a program that draws or waits)
# the example is only compiled. The examples are built and run four at a time with one
# wineserver. Naming topic files (abs.md ...) checks only those.
set -uo pipefail

# shown_file TOPIC FILE: the fenced block right after a line of the topic (outside any fence)
# that names FILE; fails when there is none.
shown_file() {
    awk -v want="$2" '
        /^```/ {
            if (inside) { if (taking) exit; inside = 0; next }
            inside = 1; if (named) { taking = 1; found = 1 }; named = 0; next
        }
        taking { print; next }
        { named = !inside && index($0, want) > 0 }
        END { exit !found }' "$1"
}

# write_included TOPIC SOURCE: every file SOURCE includes, and every file those include, written
# from the topic beside it; says which one the topic does not show and fails.
write_included() {
    local topic="$1" queue=("$2") seen="|" file inc
    while [ ${#queue[@]} -gt 0 ]; do
        file="${queue[0]}"; queue=("${queue[@]:1}")
        while IFS= read -r inc; do
            case "$seen" in *"|$inc|"*) continue ;; esac
            seen="$seen$inc|"
            mkdir -p "$(dirname "$inc")"
            if ! shown_file "$topic" "$inc" > "$inc"; then
                echo "$topic: the example includes $inc, which the topic does not show" \
                     "(a fenced block right after a line that names it)"
                return 1
            fi
            queue+=("$inc")
        done < <(grep -io "\$include: *'[^']*'" "$file" | sed "s/^[^']*'//; s/'\$//")
    done
}

# check_one TOPIC WORKDIR: one topic's example; prints what is wrong, exits 1 when anything is.
check_one() {
    local topic="$1" dir="$2" name
    name="$(basename "$topic" .md)"
    mkdir -p "$dir" && cd "$dir" || exit 1
    awk '/^## /{ on = ($0 == "## Example") ; next } on' "$topic" > "$name.bas"
    [ -s "$name.bas" ] || { echo "$topic: no example"; exit 1; }
    write_included "$topic" "$name.bas" || exit 1
    if ! "$TSL6" "$name.bas" > compile.log 2>&1 || [ ! -f "$name.exe" ]; then
        echo "$topic: the example does not compile:"
        grep -v '^$' compile.log | head -n 8 | sed 's/^/    /'
        exit 1
    fi
    # The Output section's first fence, if it has one.
    awk '/^## /{ on = ($0 == "## Output"); next }
         on && /^```/ { if (inside) exit; inside = 1; found = 1; next }
         on && inside { print }
         END { exit !found }' "$topic" > expected.txt || exit 0
    local code attempt
    for attempt in 1 2; do
        # Stopped only when stuck (scripts/run-limited), never for being slow on a loaded machine.
        "${WINE_RUN%/*}/run-limited" --why limit.txt "${TSL6_RUN_SECONDS:-120}" "$WINE_RUN" "./$name.exe" \
            < /dev/null > actual.bin 2> stderr.bin
        code=$?
        # On a loaded machine Wine now and then fails to start a program: it falls back to its
        # file-association launcher, which says so on standard output, or the program ends at once
        # with an error code and no output at all, or Wine itself fails around it. Such a run is
        # tried again, as run-program does.
        grep -q "^Application could not be started" actual.bin && continue
        "${WINE_RUN%/*}/wine-host-fault" stderr.bin >/dev/null && continue
        [ "$code" != 0 ] && [ "$code" != 124 ] && [ "$code" != 137 ] && [ ! -s actual.bin ] && [ ! -s stderr.bin ] &&
            continue
        break
    done
    tr -d '\r' < actual.bin > actual.txt
    # A fence cannot show whether the last line ended, so a missing final line end is added.
    [ -s actual.txt ] && [ "$(tail -c 1 actual.txt | od -An -c | tr -d ' ')" != '\n' ] && echo >> actual.txt
    if ! cmp -s expected.txt actual.txt || [ "$code" != 0 ]; then
        echo "$topic: the example's output differs from the topic's (exit code $code; topic, then program):"
        diff expected.txt actual.txt | head -n 30 | sed 's/^/    /'
        [ -s stderr.bin ] && head -n 5 stderr.bin | sed 's/^/    stderr: /'
        [ -s limit.txt ] && echo "    stopped: $(cat limit.txt)"
        echo "    program:"
        sed 's/^/    | /' "$name.bas"
        exit 1
    fi
    exit 0
}

if [ "${1:-}" = "--one" ]; then
    check_one "$2" "$3"
fi

TSL6="$(realpath "$1")"; HELP="$(realpath "$2")"; shift 2
WINE_RUN="$(cd "$(dirname "$0")/../../scripts" && pwd)/wine-run"
export TSL6 WINE_RUN
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

topics=()
if [ $# -gt 0 ]; then
    for t in "$@"; do topics+=("$HELP/$(basename "$t")"); done
else
    topics=("$HELP"/*.md)
fi
[ -f "${topics[0]}" ] || { echo "no topics in $HELP"; exit 1; }

# One wineserver for every run, kept a while after the last program ends, on the run's display.
[ -z "${DISPLAY:-}" ] && [ -s "${TSL6_DISPLAY_FILE:-}" ] && export DISPLAY=":$(cat "$TSL6_DISPLAY_FILE")"
WINEPREFIX="${WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build/wineprefix}" WINEDEBUG=-all wineserver -p 30 2>/dev/null

printf '%s\n' "${topics[@]}" | xargs -P 4 -I{} bash -c '"$0" --one "$1" "$2/$(basename "$1" .md)" > "$2/$(basename "$1" .md).result" 2>&1' \
    "$(realpath "$0")" {} "$WORK"

failed=0 ran=0
for topic in "${topics[@]}"; do
    result="$WORK/$(basename "$topic" .md).result"
    if [ -s "$result" ]; then cat "$result"; failed=$((failed + 1)); fi
    [ -f "$WORK/$(basename "$topic" .md)/actual.bin" ] && ran=$((ran + 1))
done
echo "${#topics[@]} examples compiled, $ran run and compared, $failed topics failed"
[ "$failed" = 0 ]
