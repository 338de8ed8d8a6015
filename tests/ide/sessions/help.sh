# The help window: F1 on a keyword, links and Back, the index and the search with keys and mouse,
# and copying from the help window to the clipboard.

new_session help
printf 'PRINT "x"\r\n' > "$S/src/help.bas"
cat > "$S/src/run.scr" <<'EOF'
key Right
key F1
dump topic.dump
state topic.state
# Tab focuses the first See Also link (USING), a second Tab the next (WRITE); Enter follows it.
key Tab
key Tab
key Return
state link.state
key F1 alt
state back.state
# Copy: all lines (Ctrl+A, Ctrl+C); without a selection Ctrl+C copies the code lines.
key a ctrl
key c ctrl
clip_get all.clip
key Escape
key F1
key c ctrl
clip_get code.clip
# The index with the topic preselected; Down, Up and Enter open it again.
key F1 shift
dump index.dump
state index.state
key Down
key Up
key Return
state index_next.state
# The index by mouse: a click on an entry (right of the letter column) opens it.
key F1 shift
click 6 5
state index_click.state
# The search view: typed text searches; Enter opens the selected result; the wheel moves it.
key f ctrl
text write
dump search.dump
key Return
state search.state
key f ctrl
text lprint
click 5 6
state search_click.state
key Escape
state closed.state
EOF
run_ide run.scr help.bas
expect_line "$S/src/topic.state" "help_topic=PRINT"
expect_text "$S/src/topic.dump" " HELP: PRINT "
expect_text "$S/src/topic.dump" 'PRINT #filenumber%, [expression]'
expect_line "$S/src/link.state" "help_topic=WRITE"
expect_line "$S/src/back.state" "help_topic=PRINT"
expect_text "$S/src/all.clip" "PRINT writes text and numbers to the screen"
expect_bytes "$S/src/code.clip" 'PRINT [expression] [{; | ,} [expression]] ...\r\nPRINT #filenumber%%, [expression] [{; | ,} [expression]] ...\r\n'\
'PRINT [#filenumber%%,] USING format$; expression [{; | ,} expression] ...\r\n    [{; | ,}]\r\n? [expression] [{; | ,} [expression]] ...\r\n'\
'n = 3\r\nPRINT "n is"; n; "and twice n is"; 2 * n\r\nPRINT "one", "two"\r\nn is 3 and twice n is 6\r\none           two\r\n'\
'PRINT "Apples:"; 12; "pieces"\r\nPRINT 1; -2; 3.5\r\nPRINT "one", "two", "three"\r\nPRINT "12345678901234", "next zone"\r\n'\
'PRINT "A";\r\nPRINT "B",\r\nPRINT "C"\r\nPRINT TAB(10); "col 10"; TAB(5); "col 5, next line"\r\nPRINT "["; SPC(3); "]"\r\n'\
'PRINT 1 / 3, 2 / 3#\r\nPRINT 1E+20, 12345678\r\nPRINT\r\nPRINT "done"\r\n'\
'Apples: 12 pieces\r\n 1 -2  3.5 \r\none           two           three\r\n12345678901234              next zone\r\n'\
'AB            C\r\n         col 10\r\n    col 5, next line\r\n[   ]\r\n .3333333      .6666666666666666 \r\n'\
' 1E+20         12345678 \r\ndone\r\n'
expect_text "$S/src/index.dump" " HELP: Keyword Index "
expect_line "$S/src/index.state" "help_index=1"
expect_line "$S/src/index_next.state" "help_topic=PRINT"
grep -qxE "help_topic=(PRINT)?" "$S/src/index_click.state" && fail "a click on the index opened no other topic"
expect_line "$S/src/search.state" "help_topic=WRITE"
expect_line "$S/src/search_click.state" "help_topic=LPRINT"
expect_text "$S/src/search.dump" "Search for:"
expect_line "$S/src/closed.state" "help_topic="
expect_line "$S/src/closed.state" "help_index=0"

# Every character of a topic shows as written: the * fill and $ fields of the USING topic.
new_session help_marks
printf 'USING\r\n' > "$S/src/marks.bas"
cat > "$S/src/run.scr" <<'EOF2'
key End
key F1
key PageDown
dump using.dump
state using.state
EOF2
run_ide run.scr marks.bas
expect_line "$S/src/using.state" "help_topic=USING"
expect_text "$S/src/using.dump" '**$###.##      45.6         [***$45.60]     **$: both: * fill and a dollar sign'
expect_text "$S/src/using.dump" '$$###.##       45.6         [  $45.60]      $$: a dollar sign just before the first digit'

# A topic with several names is titled by the one that opened it: F1 on INPUT shows the INPUT
# topic as INPUT; its other name, chosen in the index (Shift+F1 selects the topic's own title,
# INPUT, and INPUT USING comes next), titles it so; Back shows the name it was opened by again.
new_session help_names
printf 'INPUT a\r\n' > "$S/src/names.bas"
cat > "$S/src/run.scr" <<'EOF2'
key F1
dump input.dump
key F1 shift
key Down
key Return
dump using.dump
key F1 alt
dump back.dump
EOF2
run_ide run.scr names.bas
expect_text "$S/src/input.dump" " HELP: INPUT "
expect_no_text "$S/src/input.dump" "HELP: INPUT USING"
expect_text "$S/src/input.dump" "INPUT reads values typed"
expect_text "$S/src/using.dump" " HELP: INPUT USING "
expect_text "$S/src/back.dump" " HELP: INPUT "
expect_no_text "$S/src/back.dump" "HELP: INPUT USING"
