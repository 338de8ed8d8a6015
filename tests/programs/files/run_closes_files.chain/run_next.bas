OPEN "run_count.txt" FOR INPUT AS #1
LINE INPUT #1, a$
CLOSE #1
PRINT "next program read "; a$
KILL "run_count.txt": KILL "run_guard.txt"
