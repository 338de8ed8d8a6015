10 REM numbered lines and labels
start:
20 ' a comment
finish: END
30 SYSTEM
