' Keys typed into the window reach INPUT and LINE INPUT, with editing
INPUT "Name"; N$
LINE INPUT "Say: "; S$
PRINT "Hello "; N$; "! You said "; S$
SYSTEM
