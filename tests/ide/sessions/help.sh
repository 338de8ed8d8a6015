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
expect_text "$S/src/topic.dump" 'PRINT "Total:"; 2 + 3'
expect_line "$S/src/link.state" "help_topic=WRITE"
expect_line "$S/src/back.state" "help_topic=PRINT"
expect_text "$S/src/all.clip" "Writes values to the screen or a file."
expect_bytes "$S/src/code.clip" 'PRINT [#filenumber%%,] [expressionlist] [{; | ,}]\r\nPRINT "Total:"; 2 + 3\r\nPRINT "a", "b", "c"\r\n'
expect_text "$S/src/index.dump" " HELP: Keyword Index "
expect_line "$S/src/index.state" "help_index=1"
expect_line "$S/src/index_next.state" "help_topic=PRINT"
grep -qxE "help_topic=(PRINT)?" "$S/src/index_click.state" && fail "a click on the index opened no other topic"
expect_line "$S/src/search.state" "help_topic=WRITE"
expect_line "$S/src/search_click.state" "help_topic=LPRINT"
expect_text "$S/src/search.dump" "Search for:"
expect_line "$S/src/closed.state" "help_topic="
expect_line "$S/src/closed.state" "help_index=0"
