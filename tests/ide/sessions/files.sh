# Saving through the in-IDE Save As dialog (the file compared byte for byte), opening through the
# Open dialog with keys and mouse, and tabs kept where they are part of the program's text.

new_session save_open
mkdir "$S/src/sub"
printf 'PRINT "other"\r\n' > "$S/src/sub/other.bas"
printf 'not basic\n' > "$S/src/notes.txt"
cat > "$S/src/run.scr" <<'EOF'
text print "saved"
key Return
text x = 1
key s ctrl
dump save_dialog.dump
text first
key Return
state saved.state
# Open: the list shows the folder and the BASIC files; Down moves through it, Enter on a folder
# enters it, a double click on a file opens it.
key o ctrl
dump open_dialog.dump
key Down
key Down
key Return
dump in_sub.dump
click 40 18 double
state opened.state
EOF
run_ide run.scr
expect_bytes "$S/src/first.bas" 'PRINT "saved"\r\nx = 1\r\n'
expect_line "$S/src/saved.state" "file=first.bas"
expect_line "$S/src/saved.state" "dirty=0"
expect_text "$S/src/save_dialog.dump" " Save As "
expect_text "$S/src/open_dialog.dump" "sub/"
expect_text "$S/src/open_dialog.dump" "first.bas"
expect_no_text "$S/src/open_dialog.dump" "notes.txt"
expect_text "$S/src/in_sub.dump" "other.bas"
expect_line "$S/src/opened.state" "file=other.bas"
expect_line "$S/src/opened.state" '|PRINT "other"'

new_session tabs
printf '\tPRINT "a\tb"\r\nDATA x\ty\r\n' > "$S/src/tabs.bas"
cat > "$S/src/run.scr" <<'EOF'
key s ctrl
EOF
run_ide run.scr tabs.bas
# The indentation tab becomes blanks; the tabs inside the string and the DATA stay.
expect_bytes "$S/src/tabs.bas" '        PRINT "a\tb"\r\nDATA x\ty\r\n'
