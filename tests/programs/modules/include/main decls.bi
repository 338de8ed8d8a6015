' The main program's declarations
COMMON SHARED g AS INTEGER
DECLARE SUB Show (n AS INTEGER)
