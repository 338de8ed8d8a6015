# The boxes the IDE draws itself: the key that answers or closes one stays in it, long texts
# wrap, the panel reaches every message, and the dialogs and help lists keep their layout.

# Space, Enter and Esc close a message box and nothing reaches the program: after a compile
# error (the cursor at the error), after a search without match, and after Help > About.
new_session box_keys
printf 'PRINT 1 +\r\n' > "$S/src/err.bas"
cat > "$S/src/run.scr" <<'EOS'
key F5
wait_job
frames 2
state error_box.state
press Space
frames 2
state after_error.state
key f ctrl
text zzzq
key Return
frames 2
state no_match.state
press Space
frames 2
key h alt
press a
frames 2
state about.state
press Space
frames 2
key h alt
press a
frames 2
key Return
frames 2
state after.state
EOS
run_ide run.scr err.bas
expect_text "$S/src/error_box.state" "msg="
expect_line "$S/src/after_error.state" "|PRINT 1 +"
expect_line "$S/src/after_error.state" "dirty=0"
expect_line "$S/src/no_match.state" "msg=Match not found"
expect_text "$S/src/about.state" "msg="
expect_line "$S/src/after.state" "|PRINT 1 +"
expect_line "$S/src/after.state" "dirty=0"
expect_no_text "$S/src/after.state" "msg="

# A long error message wraps inside its box: its last words are on the screen.
new_session long_message
rm "$S/ide/tsl6"
cat > "$S/ide/tsl6" <<'EOS'
#!/bin/sh
echo "Undefined function Frobnicate: it is not a built-in function, no FUNCTION of this program has that name, and no DECLARE LIBRARY or \$INCLUDE brings it in; check its spelling at 1:5"
exit 1
EOS
chmod +x "$S/ide/tsl6"
printf 'x = Frobnicate(1)\r\n' > "$S/src/long.bas"
cat > "$S/src/run.scr" <<'EOS'
key F5
wait_job
frames 2
dump box.dump
EOS
run_ide run.scr long.bas
expect_text "$S/src/box.dump" "INCLUDE brings it in"
expect_text "$S/src/box.dump" "spelling"

# The status panel says how many syntax messages there are and reaches each one: the wheel over
# the panel scrolls it, and so do Page Up and Page Down in the Immediate window.
new_session panel_messages
for i in $(seq 1 9); do printf 'IF x = %d THEN\r\n' "$i"; done > "$S/src/many.bas"
cat > "$S/src/run.scr" <<'EOS'
frames 3
dump top.dump
key F6
key PageDown
key PageDown
key PageDown
key PageDown
frames 2
dump paged.dump
key Escape
wheel 5 10 -3
wheel -5 10 -3
frames 2
dump wheeled.dump
EOS
run_ide run.scr many.bas
expect_text "$S/src/top.dump" "Line 9: IF without END IF"
expect_text "$S/src/top.dump" "1-3 of 9"
expect_no_text "$S/src/top.dump" "Line 1: "
expect_text "$S/src/wheeled.dump" "Line 1: IF without END IF"
expect_text "$S/src/wheeled.dump" "7-9 of 9"
expect_text "$S/src/paged.dump" "Line 1: IF without END IF"

# File > Create File: its own title and an empty name; the name of a module of the program
# shows that module without asking to replace it; another existing file is replaced by an
# empty module when the user agrees. The Open dialog draws no editor caret beside its own.
new_session create_file
printf 'PRINT 1\r\n' > "$S/src/first.bas"
printf 'PRINT "keep"\r\n' > "$S/src/other.bas"
cat > "$S/src/run.scr" <<'EOS'
box yes
key f alt
press f
frames 2
dump create.dump
state create.state
text first
key Return
frames 2
state same.state
key f alt
press f
frames 2
text other
key Return
frames 2
state other.state
EOS
run_ide run.scr first.bas
expect_text "$S/src/create.dump" " Create File "
expect_no_text "$S/src/create.dump" "Save As"
expect_line "$S/src/create.state" "file_name="
expect_no_text "$S/src/same.state" "box="
expect_line "$S/src/same.state" "file=first.bas"
expect_line "$S/src/same.state" "modules=1"
expect_text "$S/src/other.state" "box=other.bas already exists."
expect_line "$S/src/other.state" "file=other.bas"
expect_line "$S/src/other.state" "modules=2"
expect_bytes "$S/src/other.bas" ''

# "Save changes?" answered from the keyboard: Tab and the arrows move between Yes, No and
# Cancel, Enter presses the focused button, Y, N and C press theirs. Yes saves; No and Cancel
# leave the file as it was, and Cancel keeps the IDE open.
for answer in "Tab Return:no" "Right Right Return:cancel" "Left Return:cancel" "y:yes" "n:no" "c:cancel" \
    "Tab Tab Tab Return:yes" "Return:yes" "Escape:cancel"; do
    keys="${answer%%:*}"; want="${answer##*:}"
    new_session "save_box_${want}_${keys// /_}"
    printf 'PRINT 1\r\n' > "$S/src/a.bas"
    {
        echo "box ide"
        echo "key End"
        echo "text 2"
        echo "close"
        echo "frames 2"
        echo "state up.state"
        for k in $keys; do echo "key $k"; echo "frames 1"; done
        echo "frames 2"
        echo "state after.state"
        echo "quit"
    } > "$S/src/run.scr"
    run_ide run.scr a.bas
    expect_line "$S/src/up.state" "native_box=Save changes to a.bas?"
    expect_line "$S/src/up.state" "native_box_focus=0"
    case "$want" in
        yes) expect_bytes "$S/src/a.bas" 'PRINT 12\r\n'; [ ! -e "$S/src/after.state" ] || fail "the IDE stayed open" ;;
        no) expect_bytes "$S/src/a.bas" 'PRINT 1\r\n'; [ ! -e "$S/src/after.state" ] || fail "the IDE stayed open" ;;
        cancel) expect_bytes "$S/src/a.bas" 'PRINT 1\r\n'; expect_line "$S/src/after.state" "|PRINT 12"
            expect_no_text "$S/src/after.state" "native_box=" ;;
    esac
done

# The box lives in the IDE's own process: while it is up the IDE has no child process that a
# killed IDE could leave behind.
new_session box_in_process
printf 'PRINT 1\r\n' > "$S/src/a.bas"
printf 'box ide\nkey End\ntext 2\nclose\nframes 2\nstate up.state\nwait_file go\nquit\n' > "$S/src/run.scr"
pushd "$S/src" >/dev/null
XDG_RUNTIME_DIR="$S/run" "$S/ide/tsl6ide" run.scr a.bas >"$S/ide.log" 2>&1 &
ide_pid=$!
popd >/dev/null
for _ in $(seq 600); do [ -e "$S/src/up.state" ] && break; sleep 0.1; done
expect_line "$S/src/up.state" "native_box=Save changes to a.bas?"
sleep 0.5
children="$(pgrep -P "$ide_pid" || true)"
[ -z "$children" ] || fail "the IDE has child processes while its box is up: $(ps -o pid,comm -p $children | tail -n +2)"
kill -9 "$ide_pid" 2>/dev/null || true
wait "$ide_pid" 2>/dev/null || true
for c in $children; do kill -9 "$c" 2>/dev/null || true; done
expect_bytes "$S/src/a.bas" 'PRINT 1\r\n'

# A box that is up while the window changes size is drawn anew at the new size, in its middle,
# and a click on the Cancel it shows presses Cancel.
new_session box_resize
printf 'PRINT 1\r\n' > "$S/src/a.bas"
printf 'box ide\nkey End\ntext 2\nclose\nframes 2\nresize 800 600\nframes 3\ndump resized.dump\nclick 57 20\nframes 2\nstate after.state\nquit\n' > "$S/src/run.scr"
run_ide run.scr a.bas
# 100 columns by 37 rows: the 33-column box starts in column 33 (from 0), its buttons on row 20.
[ "$(sed -n 21p "$S/src/resized.dump" | cut -c37-63)" = "< Yes >  < No >  < Cancel >" ] ||
    fail "the box is not in the middle of the resized window: $(cat "$S/src/resized.dump")"
[ "$(head -n 1 "$S/src/resized.dump" | wc -c)" = 101 ] || fail "the screen did not follow the window's width"
expect_no_text "$S/src/after.state" "native_box="
expect_line "$S/src/after.state" "|PRINT 12"
expect_bytes "$S/src/a.bas" 'PRINT 1\r\n'

# A box with more lines than the window holds (a project naming 60 modules that are not there)
# fits the window with its OK in sight; its text scrolls with the keys and the wheel.
new_session long_box
printf 'PRINT 1\r\n' > "$S/src/MAIN.BAS"
{ printf 'MAIN.BAS\r\n'; for i in $(seq 1 60); do printf 'M%d.BAS\r\n' "$i"; done; } > "$S/src/MAIN.MAK"
cat > "$S/src/run.scr" <<'EOF'
box ide
resize 640 400
frames 3
key o ctrl
text MAIN.BAS
key Return
frames 3
dump top.dump
key End
frames 2
dump end.dump
wheel 5 10 10
frames 2
dump wheeled.dump
key Return
frames 2
state after.state
EOF
run_ide run.scr
for d in top end wheeled; do expect_text "$S/src/$d.dump" "< OK >"; done
expect_text "$S/src/top.dump" "These modules listed in"
expect_text "$S/src/top.dump" "/M1.BAS"
expect_no_text "$S/src/top.dump" "/M60.BAS"
expect_text "$S/src/end.dump" "/M60.BAS"
expect_no_text "$S/src/end.dump" "These modules listed in"
expect_no_text "$S/src/wheeled.dump" "/M60.BAS"
expect_text "$S/src/wheeled.dump" "/M45.BAS"
expect_no_text "$S/src/after.state" "native_box="
expect_line "$S/src/after.state" "file=MAIN.BAS"
