#!/usr/bin/env bash
# The audit's ledger: one claims table per topic, tests/help/ledger/<topic>.txt, each in the
# format of check_claims.sh, checked together as one table:
#   check_ledger.sh <tsl6> <ledger folder> [CLAIM-NUMBER ...]
# Lines before a file's first claim are its comments and are left out, so that they do not
# join the last claim of the file before it. Claim numbers count across the files in name order.
set -uo pipefail

TSL6="$1"; LEDGER="$2"; shift 2
TABLE="$(mktemp)"
trap 'rm -f "$TABLE"' EXIT
for f in "$LEDGER"/*.txt; do
    [ -f "$f" ] || continue
    awk '/^=== / { on = 1 } on' "$f" >> "$TABLE"
done
[ -s "$TABLE" ] || { echo "no claims in $LEDGER"; exit 1; }
"$(dirname "$0")/check_claims.sh" "$TSL6" "$TABLE" "$@"
