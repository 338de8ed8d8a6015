# Typing with auto-case, auto-spacing and the live syntax check; undo and redo; selection with
# keys and mouse; cut, copy and paste through the clipboard; find and replace; the SUBs list;
# folding.

new_session typing
cat > "$S/src/run.scr" <<'EOF'
text print "a=b<c" ' x>y
key Return
text data 1=2, "p<q"
key Return
text for i=1 to 3
key Return
text print i
key Return
text next
key Return
text if i then
key Return
frames 3
dump typed.dump
state typed.state
EOF
run_ide run.scr
# Auto-case everywhere; spacing around = < > only in code, never in strings, comments or DATA.
for l in '|PRINT "a=b<c" '"'"' x>y' '|DATA 1=2, "p<q"' '|FOR i =1 TO 3' '|    PRINT i' '|NEXT' '|IF i THEN'; do
    expect_line "$S/src/typed.state" "$l"
done
expect_text "$S/src/typed.dump" "Line 6: IF without END IF"
expect_text "$S/src/typed.dump" "    6 IF i THEN"
# The software renderer's picture goes to the window without a texture of another renderer.
if grep -qx "renderer=software" "$S/src/typed.state"; then expect_line "$S/src/typed.state" "texture_framebuffer=0"; fi

new_session undo
cat > "$S/src/run.scr" <<'EOF'
text x = 1
key Return
text y = 2
state typed.state
key z ctrl
state undone.state
key z ctrl shift
state redone.state
key Backspace alt
state undone2.state
EOF
run_ide run.scr
expect_line "$S/src/typed.state" "|y = 2"
expect_no_text "$S/src/undone.state" "|y = 2"
expect_line "$S/src/undone.state" "|x = 1"
expect_line "$S/src/redone.state" "|y = 2"
expect_no_text "$S/src/undone2.state" "|y = 2"

new_session join_leaves_lines_below
# Backspace at a line's start joins it to the line above: the lines below move up, and the one
# now where the joined line stood was never edited, so leaving is no reason to format it.
printf 'x = 1\r\ny = 2\r\nprint  3\r\n' > "$S/src/join.bas"
cat > "$S/src/run.scr" <<'EOF'
key Down
key Home
key Backspace
frames 2
key Down
frames 2
state joined.state
EOF
run_ide run.scr join.bas
expect_line "$S/src/joined.state" "|x = 1y = 2"
expect_line "$S/src/joined.state" "|print  3"

new_session clipboard
printf 'alpha beta\r\ngamma\r\n' > "$S/src/clip.bas"
cat > "$S/src/run.scr" <<'EOF'
clip_set KEEP
# Copy with nothing selected leaves the clipboard as it was.
key c ctrl
clip_get empty_copy.clip
# Shift+End selects the first line; Ctrl+C copies it.
key End shift
state keys.state
key c ctrl
clip_get keys.clip
# A drag over "gam" of line 2 (screen row 3, text from column 7), then cut.
drag 7 3 10 3
state drag.state
key x ctrl
clip_get drag.clip
# Paste at the end of line 1.
key Up
key End
key v ctrl
state pasted.state
EOF
run_ide run.scr clip.bas
expect_bytes "$S/src/empty_copy.clip" 'KEEP'
expect_line "$S/src/keys.state" "selection=0,0-0,10"
expect_bytes "$S/src/keys.clip" 'alpha beta'
expect_line "$S/src/drag.state" "selection=1,0-1,3"
expect_bytes "$S/src/drag.clip" 'gam'
expect_line "$S/src/pasted.state" "|alpha betagam"
expect_line "$S/src/pasted.state" "|ma"

new_session find_change
printf 'FOR i = 1 TO 3\r\n    PRINT i\r\nNEXT i\r\nPRINT "done"\r\n' > "$S/src/find.bas"
cat > "$S/src/run.scr" <<'EOF'
# The Find field starts with the word at the cursor (FOR), selected, so typing replaces it; a
# search that fails says so.
key f ctrl
text qq
key Return
state not_found.state
key Escape
key f ctrl
key Backspace
key Backspace
key Backspace
text next
key Return
state found.state
# The Change field starts with the selected text (NEXT).
key h ctrl
key Backspace
key Backspace
key Backspace
key Backspace
text i
key Tab
text k
key Return
state changed.state
dump changed.dump
key Escape
key z ctrl
state undone.state
EOF
run_ide run.scr find.bas
expect_line "$S/src/found.state" "cursor=3:1"
expect_line "$S/src/found.state" "selection=2,0-2,4"
expect_line "$S/src/not_found.state" "msg=Match not found"
expect_line "$S/src/not_found.state" "cursor=1:1"
for l in '|FOR k = 1 TO 3' '|    PRkNT k' '|NEXT k' '|PRkNT "done"'; do expect_line "$S/src/changed.state" "$l"; done
expect_line "$S/src/changed.state" "msg=5 occurrence(s) changed."
expect_line "$S/src/undone.state" '|PRINT "done"'
expect_line "$S/src/undone.state" '|FOR i = 1 TO 3'

new_session subs_fold
printf 'FOR i = 1 TO 3\r\n    PRINT i\r\nNEXT i\r\nCALL Greet\r\n\r\nSUB Greet\r\n    PRINT "hi"\r\nEND SUB\r\n' > "$S/src/subs.bas"
cat > "$S/src/run.scr" <<'EOF'
key F2
dump list.dump
key g
key Return
state sub.state
# Fold the FOR block by its mark in the fold column (column 6, row 2) and open it again.
click 6 2
dump folded.dump
click 6 2
dump unfolded.dump
EOF
run_ide run.scr subs.bas
expect_text "$S/src/list.dump" "SUB Greet"
expect_line "$S/src/sub.state" "cursor=6:1"
expect_no_text "$S/src/folded.dump" 'PRINT i'
expect_text "$S/src/folded.dump" 'CALL Greet'
expect_text "$S/src/unfolded.dump" 'PRINT i'

# A quote typed in front of string literals re-cases nothing inside them while it is open, and
# leaving the line with it open keeps them too; the code that was code is re-cased as always.
new_session quote_before_literal
printf 'phone = 5\r\nPRINT "Ready? Press a key"\r\nprint "Phone: "; phone\r\n' > "$S/src/q.bas"
cat > "$S/src/run.scr" <<'EOF'
key Down
key Home
text x$ = "a 
state open.state
text b": 
state closed.state
key Down
key Home
key Right ctrl
key Left
text "Hi, 
key Up
frames 2
state left.state
EOF
run_ide run.scr q.bas
expect_line "$S/src/open.state" '|x$ =  "a PRINT "Ready? Press a key"'
expect_line "$S/src/closed.state" '|x$ =  "a b": PRINT "Ready? Press a key"'
expect_line "$S/src/left.state" '|PRINT "Hi, "Phone: "; phone'

# A literal typed on the line is kept as one that stood there: a quote typed in front of it later
# re-cases and expands nothing inside it.
new_session literal_typed_on_the_line
cat > "$S/src/run.scr" <<'EOF'
text a$ = "and print it, or ? it"
key Home
text PRINT "Name: "; 
state typed.state
key End
key Return
frames 2
state left.state
EOF
run_ide run.scr
expect_line "$S/src/typed.state" '|PRINT "Name: "; a$ = "and print it, or ? it"'
expect_line "$S/src/left.state" '|PRINT "Name: "; a$ = "and print it, or ? it"'

# The completion list closes when the cursor leaves its word: Home, then Enter breaks the line.
new_session completion_left
cat > "$S/src/run.scr" <<'EOF'
text DIM v AS STRING
key Home
key Return
frames 2
state home.state
EOF
run_ide run.scr
expect_line "$S/src/home.state" '|DIM v AS STRING'
expect_no_text "$S/src/home.state" 'STRINGDIM'
