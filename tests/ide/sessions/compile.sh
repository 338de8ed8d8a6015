# Compile and run with F5 through the installed tsl6, the program running under Wine; a failed
# compile placing the cursor at the error in the right module of a .MAK project; and cancelling
# a compile that hangs.

write_project() {
    # SYSTEM, not END: the program's window closes without waiting for a key.
    printf 'DECLARE SUB Hello ()\r\nLPRINT "main"\r\nHello\r\nSYSTEM\r\n' > "$S/src/MAIN.BAS"
    printf 'MAIN.BAS\r\nMOD2.BAS\r\n' > "$S/src/MAIN.MAK"
}

new_session run_project
write_project
printf 'SUB Hello\r\n    LPRINT "from mod2"\r\nEND SUB\r\n' > "$S/src/MOD2.BAS"
cat > "$S/src/run.scr" <<'EOF'
state opened.state
key F5
wait_job
state ran.state
wait_file LPT1.TXT
frames 30
EOF
run_ide run.scr MAIN.BAS
expect_line "$S/src/opened.state" "modules=2"
expect_bytes "$S/src/LPT1.TXT" 'main\r\nfrom mod2\r\n'
expect_text "$S/src/ran.state" "status=Running MAIN.exe..."

new_session failed_compile
write_project
printf 'SUB Hello\r\n    LPRINT "from mod2"\r\n    PRINT (1 +\r\nEND SUB\r\n' > "$S/src/MOD2.BAS"
cat > "$S/src/run.scr" <<'EOF'
key F5
wait_job
frames 2
state failed.state
dump failed.dump
EOF
run_ide run.scr MAIN.BAS
expect_line "$S/src/failed.state" "file=MOD2.BAS"
expect_line "$S/src/failed.state" "cursor=3:15"
expect_text "$S/src/failed.state" "msg=MOD2.BAS: Expected expression"
expect_text "$S/src/failed.state" "status=Compilation failed."

# A compiler that never ends: Esc stops it, and so does the Run menu's Cancel Compile.
new_session cancel
rm "$S/ide/tsl6"
printf '#!/bin/sh\necho "Compiling..."\nexec sleep 600\n' > "$S/ide/tsl6"
chmod +x "$S/ide/tsl6"
printf 'PRINT 1\r\n' > "$S/src/hang.bas"
cat > "$S/src/run.scr" <<'EOF'
key F5
frames 20
state running.state
key Escape
wait_job
state cancelled.state
key F11
frames 20
key r alt
key l
wait_job
state cancelled2.state
EOF
run_ide run.scr hang.bas
expect_line "$S/src/running.state" "job_running=1"
expect_line "$S/src/cancelled.state" "job_running=0"
expect_text "$S/src/cancelled.state" "status=Compile cancelled."
expect_no_text "$S/src/cancelled.state" "msg="
expect_text "$S/src/cancelled2.state" "status=Compile cancelled."

# Quitting during a compile ends it as Esc does before the IDE goes: the compiler is stopped, the
# previous EXE is back in its place and nothing of the compile is left (File > Exit, and the
# window's close button).
for how in exit_menu close_window; do
    new_session "quit_compiling_$how"
    rm "$S/ide/tsl6"
    printf '#!/bin/sh\necho $$ > "%s/compiler.pid"\necho "Compiling..."\nexec sleep 600\n' "$S" > "$S/ide/tsl6"
    chmod +x "$S/ide/tsl6"
    printf 'PRINT 1\r\n' > "$S/src/hang.bas"
    printf 'previous' > "$S/src/hang.exe"
    if [ "$how" = exit_menu ]; then quit=$'key f alt\nkey x'; else quit=close; fi
    printf 'key F5\nwait_file %s/compiler.pid\nframes 5\nstate running.state\n%s\nframes 50\n' "$S" "$quit" > "$S/src/run.scr"
    run_ide run.scr hang.bas
    expect_line "$S/src/running.state" "job_running=1"
    expect_bytes "$S/src/hang.exe" 'previous'
    [ -z "$(ls -A "$S/src" | grep -F .tsl6ide~)" ] || fail "left behind: $(ls "$S/src")"
    [ -z "$(ls -A "$S/run/tsl6ide" 2>/dev/null)" ] || fail "the compile's folders stay: $(ls -A "$S/run/tsl6ide")"
    [ -s "$S/compiler.pid" ] && kill -0 "$(cat "$S/compiler.pid")" 2>/dev/null && {
        fail "the compiler still runs"; kill "$(cat "$S/compiler.pid")"; }
done

# An EXE left waiting by an IDE that ended during a compile is no stale file after the next
# compile: a good one replaces it, a failed one puts it back in its place.
new_session leftover_exe
printf 'PRINT 1\r\n' > "$S/src/good.bas"
printf 'PRINT (1 +\r\n' > "$S/src/bad.bas"
printf 'left' > "$S/src/good.exe.tsl6ide~"
printf 'left' > "$S/src/bad.exe.tsl6ide~"
printf 'key F11\nwait_job\nframes 2\n' > "$S/src/good.scr"
printf 'key F11\nwait_job\nframes 2\nstate bad.state\n' > "$S/src/bad.scr"
run_ide good.scr good.bas
run_ide bad.scr bad.bas
expect_text "$S/src/bad.state" "status=Compilation failed."
[ -s "$S/src/good.exe" ] && ! cmp -s "$S/src/good.exe" <(printf left) || fail "good.exe is not the new program"
expect_bytes "$S/src/bad.exe" 'left'
[ -z "$(ls -A "$S/src" | grep -F .tsl6ide~)" ] || fail "left behind: $(ls "$S/src")"

# end_program <window name> <screen dump>: once the program waits at its end prompt (its line
# "end" in $TSL6_READY_LOG), one key sent to its window ends it, and it leaves its screen dump.
end_program() {
    local win waited=0
    # A search ends with an X error when another window closes while it walks the tree: look again.
    until win="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)" && [ -n "$win" ]; do
        [ $waited -ge 1200 ] && { fail "no program window named $1"; return; }
        sleep 0.1; waited=$((waited + 1))
    done
    waited=0
    until grep -qx end "$TSL6_READY_LOG" 2>/dev/null; do
        [ $waited -ge 1200 ] && { fail "$1 never reached its end prompt"; xdotool windowclose "$win" 2>/dev/null; return; }
        sleep 0.1; waited=$((waited + 1))
    done
    xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win" 2>/dev/null || true
    xdotool key --window "$win" x
    xdotool keyup x 2>/dev/null || true   # let go even when the window closed before the key's release
    waited=0
    until [ -s "$2" ] || [ $waited -ge 1200 ]; do sleep 0.1; waited=$((waited + 1)); done
    [ -s "$2" ] || { fail "$1 did not end after one key"; xdotool windowclose "$win" 2>/dev/null || true; }
}

# A program run with F5 and an Immediate line both end on "Press any key to continue" on the
# last row, and one key ends them.
new_session end_prompt
printf 'PRINT "hello"\r\n' > "$S/src/hello.bas"
printf 'key F5\nwait_job\nframes 10\n' > "$S/src/run.scr"
printf 'key F6\ntext PRINT 7\nkey Return\nwait_job\nframes 10\n' > "$S/src/imm.scr"
# The IDE's own SDL driver setting (x11, which the Windows SDL lacks) must not reach the programs.
export TSL6_SCREEN_DUMP_TEXT="$S/src/f5.screen" TSL6_READY_LOG="$S/src/f5.ready"
SDL_VIDEODRIVER=x11 run_ide run.scr hello.bas
end_program hello "$S/src/f5.screen"
export TSL6_SCREEN_DUMP_TEXT="$S/src/imm.screen" TSL6_READY_LOG="$S/src/imm.ready"
SDL_VIDEODRIVER=x11 run_ide imm.scr
end_program TSL6IMM "$S/src/imm.screen"
unset TSL6_SCREEN_DUMP_TEXT TSL6_READY_LOG
for screen in f5 imm; do
    [ -s "$S/src/$screen.screen" ] || continue
    sed -n 25p "$S/src/$screen.screen" | grep -qx 'Press any key to continue *' ||
        fail "$screen: the last row is '$(sed -n 25p "$S/src/$screen.screen")'"
done
[ -s "$S/src/f5.screen" ] && { sed -n 1p "$S/src/f5.screen" | grep -qx 'hello *' || fail "f5: the first row is not hello"; }
[ -s "$S/src/imm.screen" ] && { sed -n 1,3p "$S/src/imm.screen" | tr -d ' ' | tr -d '\n' | grep -qx '7' ||
    fail "imm: the first rows are not 7 alone: $(sed -n 1,3p "$S/src/imm.screen")"; }

# What the live check marks as an error, the compiler refuses too: F5 on an IF block without
# END IF stops at the error instead of running the program.
new_session live_check_error
printf 'x = 1\r\nIF x = 1 THEN\r\n    PRINT "one"\r\nPRINT "end"\r\n' > "$S/src/open_if.bas"
cat > "$S/src/run.scr" <<'EOS'
frames 3
dump checked.dump
key F5
wait_job
frames 2
state f5.state
EOS
run_ide run.scr open_if.bas
expect_text "$S/src/checked.dump" "Line 2: IF without END IF"
expect_text "$S/src/f5.state" "status=Compilation failed."
expect_text "$S/src/f5.state" "msg="
expect_no_text "$S/src/f5.state" "status=Running"
[ ! -e "$S/src/open_if.exe" ] || fail "open_if.exe was written"

# An error that names its line in words ("Error: line 3: ...", no " at L:C") in a further
# module still shows that module with the cursor on the line.
new_session line_in_words
write_project
printf 'SUB Hello\r\n    LPRINT "from mod2"\r\n    RUN 100\r\nEND SUB\r\n' > "$S/src/MOD2.BAS"
cat > "$S/src/run.scr" <<'EOF2'
key F5
wait_job
frames 2
state failed.state
EOF2
run_ide run.scr MAIN.BAS
expect_line "$S/src/failed.state" "file=MOD2.BAS"
expect_text "$S/src/failed.state" "cursor=3:"
expect_text "$S/src/failed.state" "msg=MOD2.BAS: "

# A warning before the error: the Error box shows the error and the cursor goes to its line.
new_session warning_then_error
printf 'x = "a"\r\nPRINT x\r\nGOTO nowhere\r\n' > "$S/src/warn.bas"
printf 'key F5\nwait_job\nframes 2\nstate failed.state\n' > "$S/src/run.scr"
run_ide run.scr warn.bas
expect_text "$S/src/failed.state" "msg=Semantic error: Undefined label 'nowhere'"
expect_no_text "$S/src/failed.state" "msg=Semantic warning"
expect_line "$S/src/failed.state" "cursor=3:1"

# The Error box keeps the whole message of a call that nothing defines: only the position goes,
# and the cursor goes there.
new_session undefined_call
printf 'PRINT "start"\r\nShowTotal 5\r\n' > "$S/src/call.bas"
printf 'key F5\nwait_job\nframes 2\nstate failed.state\n' > "$S/src/run.scr"
run_ide run.scr call.bas
expect_line "$S/src/failed.state" 'msg=Error: ShowTotal is called but not defined: there is no SUB or FUNCTION ShowTotal in the program, and no DECLARE LIBRARY or $INCLUDE (.bi) that brings it in; see its first call'
expect_line "$S/src/failed.state" "cursor=2:1"

# The Immediate window's box names the end of the line in words.
new_session immediate_error
printf 'key F6\ntext x =\nkey Return\nwait_job\nframes 2\nstate imm.state\n' > "$S/src/run.scr"
run_ide run.scr
expect_line "$S/src/imm.state" "msg=Expected expression, got end of line"

# A name the program could not be started from is refused where it is typed, naming the
# character; a program that cannot start anyway (here a file opened by its name) says why in the
# status panel instead of showing as running.
new_session unusable_name
printf 'PRINT "hi"\r\n' > "$S/src/hello.bas"
cat > "$S/src/save.scr" <<'EOS'
key f alt
key a
text say "hi"
key Return
state refused.state
key Escape
EOS
run_ide save.scr hello.bas
expect_line "$S/src/refused.state" "file_error=Windows names cannot hold '\"' (in say \"hi\".bas)"
[ ! -e "$S/src/say \"hi\".bas" ] || fail "Save As wrote say \"hi\".bas"
mv "$S/src/hello.bas" "$S/src/say \"hi\".bas"
printf 'key F5\nwait_job\nframes 2\nstate ran.state\ndump ran.dump\n' > "$S/src/run.scr"
run_ide run.scr "say \"hi\".bas"
expect_line "$S/src/ran.state" "status=Error: could not start $S/src/say \"hi\".exe"
expect_line "$S/src/ran.state" "status=  Windows names cannot hold '\"' (in say \"hi\".exe)"
expect_text "$S/src/ran.dump" "Windows names cannot hold '\"' (in say \"hi\".exe)"
expect_no_text "$S/src/ran.state" "status=Running"
