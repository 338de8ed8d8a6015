' A SUB of another module called without DECLARE: the link fails, and says that the call lacks
' its declaration, not that the SUB is missing.
PRINT "main"
Hello
