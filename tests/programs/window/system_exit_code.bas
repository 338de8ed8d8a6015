' SYSTEM n in window mode: the window closes at once and the process ends with n.
SCREEN 12
PRINT "done"
SYSTEM 5
