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

# Commands that wait for the file dialog go on once a file is chosen, and Cancel stops the whole
# command: "Save changes?" answered Yes on an untitled program saves it through Save As before
# New, Open or Exit; F5 saves it before compiling; Load File saves the main module first.
new_session chain_new
cat > "$S/src/run.scr" <<'EOF'
box yes
text x = 1
key Return
key n ctrl
frames 2
state asked.state
text kept
key Return
frames 2
state new.state
text y = 2
key Return
key n ctrl
frames 2
key Escape
frames 2
state cancelled.state
EOF
run_ide run.scr
expect_text "$S/src/asked.state" "box=Save changes to Untitled?"
expect_line "$S/src/asked.state" "file_name="
expect_bytes "$S/src/kept.bas" 'x = 1\r\n'
expect_line "$S/src/new.state" "file="
expect_line "$S/src/new.state" "dirty=0"
expect_no_text "$S/src/new.state" "x = 1"
expect_no_text "$S/src/new.state" "file_name="
expect_line "$S/src/cancelled.state" "file="
expect_line "$S/src/cancelled.state" "dirty=1"
expect_line "$S/src/cancelled.state" "|y = 2"
expect_no_text "$S/src/cancelled.state" "file_name="
[ "$(ls "$S/src" | grep -c '\.bas$')" = 1 ] || fail "a cancelled Save As wrote a file: $(ls "$S/src")"

new_session chain_open_exit
printf 'PRINT "other"\r\n' > "$S/src/other.bas"
cat > "$S/src/run.scr" <<'EOF'
box yes
text x = 1
key Return
key o ctrl
frames 2
text mine
key Return
frames 2
dump open.dump
text other.bas
key Return
frames 2
state opened.state
key n ctrl
text x = 2
key Return
key f alt
press x
frames 2
text last
key Return
frames 2
# Still running after Exit, the IDE would save this line into last.bas.
text y = 3
key Return
key s ctrl
frames 2
EOF
run_ide run.scr
expect_bytes "$S/src/mine.bas" 'x = 1\r\n'
expect_text "$S/src/open.dump" " Open "
expect_text "$S/src/open.dump" "mine.bas"
expect_line "$S/src/opened.state" "file=other.bas"
expect_line "$S/src/opened.state" '|PRINT "other"'
expect_bytes "$S/src/last.bas" 'x = 2\r\n'

new_session chain_run_load
rm "$S/ide/tsl6"
printf '#!/bin/sh\necho "Compiling..."\nexit 0\n' > "$S/ide/tsl6"
chmod +x "$S/ide/tsl6"
printf 'SUB Helper\r\nEND SUB\r\n' > "$S/src/helper.bas"
cat > "$S/src/run.scr" <<'EOF'
box ok
text PRINT 1
key Return
key F5
frames 2
text runme
key Return
wait_job
frames 2
state run.state
key Return
key n ctrl
text PRINT 2
key Return
key f alt
press l
frames 2
text main
key Return
frames 2
dump load.dump
text helper.bas
key Return
frames 2
state loaded.state
EOF
run_ide run.scr
expect_bytes "$S/src/runme.bas" 'PRINT 1\r\n'
expect_line "$S/src/run.state" "file=runme.bas"
expect_text "$S/src/run.state" "msg=Compilation failed (exit code 0)"
expect_text "$S/src/load.dump" " Open "
expect_bytes "$S/src/main.bas" 'PRINT 2\r\n'
expect_text "$S/src/loaded.state" "box=Save the main module first."
expect_line "$S/src/loaded.state" "file=helper.bas"
expect_line "$S/src/loaded.state" "modules=2"

# Closing the window while the file dialog is up cancels it, then asks about the changes as
# closing always does; Yes there saves through a new Save As and ends the IDE.
new_session close_in_dialog
cat > "$S/src/run.scr" <<'EOF'
box cancel
text x = 1
key Return
key s ctrl
frames 2
close
frames 2
state kept.state
box yes
key s ctrl
frames 2
close
frames 2
text closed
key Return
frames 2
# Still running after the close, the IDE would save this line into closed.bas.
text y = 2
key Return
key s ctrl
frames 2
EOF
run_ide run.scr
expect_text "$S/src/kept.state" "box=Save changes to Untitled?"
expect_no_text "$S/src/kept.state" "file_name="
expect_line "$S/src/kept.state" "dirty=1"
expect_bytes "$S/src/closed.bas" 'x = 1\r\n'
