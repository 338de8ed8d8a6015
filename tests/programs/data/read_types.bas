' READ of every type, RESTORE to a label and to a line number
DATA 1, 70000, 2.5, 3.25, 1.5, "Smith, John", plain text
READ I%, L&, S!, D#, C@, Q$, P$
PRINT I%; L&; S!; D#; C@
PRINT Q$; "|"; P$
RESTORE again
READ X$
PRINT X$
RESTORE 100
READ Y, Z$
PRINT Y; Z$
RESTORE
READ W%
PRINT W%
again:
DATA first after label
100 DATA 42, "line hundred"
