' A name that only begins like INTERRUPT is an ordinary procedure, here one the program lacks.
CALL INTERRUPTQ(1)
