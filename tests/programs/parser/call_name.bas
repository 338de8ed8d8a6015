' CALL takes a procedure's name; stray words after a statement are no second statement.
CALL:
CALL ,
CALL =
CALL 5
CALL #
CALL "x"
BEEP x.y
STOP x.y
TRON x.y
CALL
