#!/bin/sh
# Stands in for wine in the IDE's job tests: records its arguments and working folder.
{
  printf 'cwd: %s\n' "$(pwd)"
  for a in "$@"; do printf 'arg: %s\n' "$a"; done
} > "$TSL6_FAKE_WINE_LOG.tmp"
mv "$TSL6_FAKE_WINE_LOG.tmp" "$TSL6_FAKE_WINE_LOG"
