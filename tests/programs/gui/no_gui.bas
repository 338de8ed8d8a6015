' A program without GUI statements links none of the GUI runtime.
PRINT "plain"
