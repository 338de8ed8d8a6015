' A string left open on the last line ends with the line, also without a final line end
PRINT "abc