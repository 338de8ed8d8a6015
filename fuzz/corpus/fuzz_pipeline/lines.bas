10 REM numbered lines
start:
20 ' a comment

finish: END
30 SYSTEM
