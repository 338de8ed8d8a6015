' A program of comments only
REM compiles to a program that starts and ends
'
