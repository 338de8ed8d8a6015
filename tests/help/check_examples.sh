#!/usr/bin/env bash
# Every help topic's example goes through the compiler's front end without a diagnostic:
#   check_examples.sh <tsl6> <help folder>
# The example is the body of the topic's "## Example" section; a file it includes is created
# empty beside it.
set -euo pipefail
TSL6="$(realpath "$1")"; HELP="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failed=0 count=0
for topic in "$HELP"/*.md; do
    name="$(basename "$topic" .md)"
    awk '/^## /{ on = ($0 == "## Example") ; next } on' "$topic" > "$WORK/$name.bas"
    [ -s "$WORK/$name.bas" ] || { echo "$topic: no example"; failed=1; continue; }
    sed -n "s/^'\\\$INCLUDE: *'\\([^']*\\)'.*/\\1/p" "$WORK/$name.bas" | while read -r inc; do : > "$WORK/$inc"; done
    count=$((count + 1))
    out="$(cd "$WORK" && "$TSL6" --emit-ast "$name.bas" 2>&1 || true)"
    # The front end's lexer, parser and semantic messages all end in " at <line>:<column>".
    if ! grep -q "AST OUTPUT" <<<"$out" || grep -qE " at [0-9]+:[0-9]+$|COMPILATION FAILED|rror in line" <<<"$out"; then
        echo "$topic: the example does not pass the front end:"
        grep -E " at [0-9]+:[0-9]+$|rror" <<<"$out" | sed 's/^/    /' | head -n 5
        failed=1
    fi
done
[ "$count" -gt 0 ] || { echo "no topics in $HELP"; exit 1; }
echo "$count examples checked"
exit $failed
