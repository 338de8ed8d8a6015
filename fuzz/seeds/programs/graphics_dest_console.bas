' _DEST _CONSOLE sends PRINT to standard output and not to the screen
PRINT "screen"
_DEST _CONSOLE
PRINT "console"
_DEST 0
PRINT "screen again"
PRINT _CONSOLE <> 0
