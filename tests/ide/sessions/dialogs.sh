# Dialog fields that open with a suggestion, the key that opens a dialog, native boxes that
# leave nothing behind, the cursor line after a resize, and compiles that write no EXE.

# A dialog opens with its suggestion unselected: typing goes to the end of the field, which has no
# cursor of its own (Home and the arrows move nothing), and Backspace takes its last character.
# Save As, which stands in for the system's file dialog, still offers the module's name selected.
new_session suggestions
printf 'DECLARE SUB Foo ()\r\nPRINT total\r\n' > "$S/src/first.bas"
cat > "$S/src/run.scr" <<'EOF'
key f ctrl
state opened.state
press t
text otal
state typed.state
key Home
key Left
key Backspace
state back.state
key Escape
key f ctrl
EOF
for i in 1 2 3 4 5 6 7; do echo "key Backspace"; done >> "$S/src/run.scr"
cat >> "$S/src/run.scr" <<'EOF'
text total
key Return
frames 2
state found.state
key h ctrl
state change.state
key Tab
text sum
key Return
frames 2
state changed.state
key Return
key f alt
press a
state save_as.state
text second
key Return
frames 2
state saved.state
EOF
run_ide run.scr first.bas
expect_line "$S/src/opened.state" "field=DECLARE"
expect_line "$S/src/typed.state" "field=DECLAREtotal"
expect_line "$S/src/back.state" "field=DECLAREtota"
expect_line "$S/src/found.state" "cursor=2:7"
expect_no_text "$S/src/found.state" "msg="
expect_line "$S/src/change.state" "field=total"
expect_line "$S/src/changed.state" "|PRINT sum"
expect_line "$S/src/save_as.state" "file_name=first.bas"
expect_line "$S/src/saved.state" "file=second.bas"
[ -f "$S/src/second.bas" ] || fail "Save As wrote no second.bas"

# The letter of the menu key that opened a dialog never reaches its field.
new_session menu_key
printf 'PRINT 1\r\n' > "$S/src/first.bas"
cat > "$S/src/run.scr" <<'EOF'
key f alt
press f
state create.state
key Escape
key s alt
press f
state find.state
EOF
run_ide run.scr first.bas
expect_line "$S/src/create.state" "file_name="
expect_line "$S/src/find.state" "field=PRINT"

# What is typed and clicked while a native box is up goes nowhere: the question's answer alone
# decides, and the new program stays empty.
new_session box_typing
printf 'PRINT 1\r\n' > "$S/src/first.bas"
cat > "$S/src/run.scr" <<'EOF'
text x = 2
key Return
box no PRINT 5
key n ctrl
frames 5
state after.state
EOF
run_ide run.scr first.bas
expect_text "$S/src/after.state" "box=Save changes to first.bas?"
expect_line "$S/src/after.state" "file="
expect_line "$S/src/after.state" "dirty=0"
expect_no_text "$S/src/after.state" "PRINT 5"
expect_bytes "$S/src/first.bas" 'PRINT 1\r\n'

# The cursor line stays on screen when the window shrinks.
new_session resize
for i in $(seq 1 40); do printf 'PRINT %d\r\n' "$i"; done > "$S/src/long.bas"
cat > "$S/src/run.scr" <<'EOF'
resize 1000 736
key g ctrl
text 30
key Return
frames 3
resize 640 400
frames 3
dump small.dump
state small.state
EOF
run_ide run.scr long.bas
expect_line "$S/src/small.state" "cursor=30:1"
expect_text "$S/src/small.dump" "PRINT 30"

# A compile that writes no EXE fails, though an EXE of an earlier run lies where it would go:
# for F5 as for the Immediate window. The earlier EXE stays as it was.
new_session stale_exe
rm "$S/ide/tsl6"
printf '#!/bin/sh\necho "Compiling..."\nexit 0\n' > "$S/ide/tsl6"
chmod +x "$S/ide/tsl6"
printf 'PRINT 1\r\n' > "$S/src/MAIN.BAS"
printf 'old program' > "$S/src/MAIN.exe"
mkdir -p "$S/run/tsl6ide" && chmod 700 "$S/run/tsl6ide"
printf 'old program' > "$S/run/tsl6ide/TSL6IMM.exe"
cat > "$S/src/run.scr" <<'EOF'
key F5
wait_job
frames 2
state f5.state
key Return
key F6
text PRINT 2
key Return
wait_job
frames 2
state immediate.state
EOF
run_ide run.scr MAIN.BAS
expect_text "$S/src/f5.state" "msg=Compilation failed (exit code 0)"
expect_no_text "$S/src/f5.state" "status=Running"
expect_text "$S/src/immediate.state" "msg=Compilation failed (exit code 0)"
expect_no_text "$S/src/immediate.state" "status=Running"
expect_bytes "$S/src/MAIN.exe" 'old program'
expect_bytes "$S/run/tsl6ide/TSL6IMM.exe" 'old program'

# After a failed compile the last good EXE is still there: Run Last Compiled says that it is
# older than the source and runs it (here with COMMAND$ 2, so that it leaves run2.txt).
new_session run_last_kept
printf 'OPEN "run" + COMMAND$ + ".txt" FOR OUTPUT AS #1: CLOSE #1\r\nSYSTEM\r\n' > "$S/src/P.BAS"
cat > "$S/src/run.scr" <<'EOF'
box ok
key F5
wait_job
wait_file run.txt
key Home ctrl
text PRINT (
key Return
key F5
wait_job
frames 2
state failed.state
key space
key r alt
press c
text 2
key Return
key l ctrl
wait_file run2.txt
state rerun.state
EOF
run_ide run.scr P.BAS
expect_text "$S/src/failed.state" "status=Compilation failed."
[ -f "$S/src/P.exe" ] || fail "the failed compile took P.exe away"
expect_text "$S/src/rerun.state" "box=The compiled program is older than the source or the compiler."
[ -f "$S/src/run2.txt" ] || fail "Run Last Compiled did not run P.exe"

# In the New SUB dialog Backspace edits only the field that has the focus: with the STATIC check
# box focused it changes nothing.
new_session new_sub_backspace
cat > "$S/src/run.scr" <<'EOF'
key e alt
press s
text Foo
key Tab
text x AS INTEGER
key Tab
key Space
key Backspace
key Return
frames 2
state made.state
EOF
run_ide run.scr
expect_line "$S/src/made.state" '|SUB Foo (x AS INTEGER) STATIC'
