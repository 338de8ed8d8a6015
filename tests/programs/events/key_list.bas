' KEY LIST shows the texts of the function keys, each cut to 15 characters, control characters
' as blanks. The window has no soft-key line: KEY OFF keeps it off, and KEY ON says so.
KEY 1, "LIST"
KEY 2, "RUN" + CHR$(13)
KEY 10, "a text longer than fifteen"
KEY 31, "twelve"
KEY LIST
KEY OFF
KEY ON
PRINT "done"
