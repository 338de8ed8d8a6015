' With the printer width 255 LPRINT never ends a line, so LPOS keeps counting past 255; with a
' smaller width a filled line reads as the start of the next.
WIDTH "LPT1:", 255
LPRINT STRING$(300, "x");
PRINT LPOS(1)
LPRINT
PRINT LPOS(1)
WIDTH "LPT1:", 10
LPRINT STRING$(10, "y");
PRINT LPOS(1)
