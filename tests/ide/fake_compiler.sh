#!/bin/sh
# Stands in for the compiler in the IDE's job tests. It obeys directive comments in the main
# module it is given (its first argument):
#   'OUT text   a line on standard output        'ERR text   a line on standard error
#   'RAW text   text as printf %b prints it      'BIG n      one line of n x characters
#   'ARGS       one "arg: <a>" line an argument  'CWD        "cwd: <working folder>"
#   'WAIT       sleeps half a second             'EXE        writes the EXE beside the module
#   'EXIT n     the exit code (0 without one)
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
    "'EXIT "*) code=${line#?EXIT } ;;
  esac
done < "$1"
exit "$code"
