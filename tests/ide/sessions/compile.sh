# Compile and run with F5 through the installed tsl6, the program running under Wine; a failed
# compile placing the cursor at the error in the right module of a .MAK project; and cancelling
# a compile that hangs.

write_project() {
    printf 'DECLARE SUB Hello ()\r\nLPRINT "main"\r\nHello\r\nEND\r\n' > "$S/src/MAIN.BAS"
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
