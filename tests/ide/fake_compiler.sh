#!/bin/sh
# Stands in for the compiler in the IDE's job tests. It obeys directive comments in the main
# module it is given (its first argument):
#   'OUT text   a line on standard output        'ERR text   a line on standard error
#   'RAW text   text as printf %b prints it      'BIG n      one line of n x characters
#   'ARGS       one "arg: <a>" line an argument  'CWD        "cwd: <working folder>"
#   'WAIT       sleeps half a second             'EXE        writes the EXE beside the module
#   'EXIT n     the exit code (0 without one)
#   'TEMP       makes a folder with a file in the temporary area, as the compiler does for the
#               pieces of a large program, and says "temp: <folder>"
#   'ASM        writes the assembly file beside the module
#   'HANG       waits (for ten minutes) until it is stopped
code=0
while IFS= read -r line || [ -n "$line" ]; do
  line=$(printf '%s' "$line" | tr -d '\r')
  case $line in
    "'OUT "*) printf '%s\n' "${line#?OUT }" ;;
    "'ERR "*) printf '%s\n' "${line#?ERR }" >&2 ;;
    "'RAW "*) printf '%b' "${line#?RAW }" ;;
    "'BIG "*) head -c "${line#?BIG }" /dev/zero | tr '\0' x; echo ;;
    "'ARGS") for a in "$@"; do printf 'arg: %s\n' "$a"; done ;;
    "'CWD") printf 'cwd: %s\n' "$(pwd)" ;;
    "'WAIT") sleep 0.5 ;;
    "'EXE") : > "${1%.*}.exe" ;;
    "'TEMP") d=$(mktemp -d "${TMPDIR:-/tmp}/tsl6-XXXXXX") && : > "$d/part0.asm" && printf 'temp: %s\n' "$d" ;;
    "'ASM") : > "${1%.*}.asm" ;;
    "'HANG") sleep 600 ;;
    "'EXIT "*) code=${line#?EXIT } ;;
  esac
done < "$1"
exit "$code"
