' SHARED name() AS type and name AS type are the module's name%() and name% (the type's own
' suffix), even beside a name!() or name! of its own; REDIM, ERASE and passing the whole array
' reach the module's array through the procedure's spelling.
REDIM d%(3)
DIM f%(1 TO 3), q(2), q%(2), z!, z%
d%(2) = 7: f%(3) = 30: q(1) = 1.5: q%(1) = 2: z! = 1.5: z% = 2
Grow
PRINT UBOUND(d%); d%(2); d%(5)
Wipe
PRINT f%(3); UBOUND(f%)
Beside
PRINT q(1); q%(1); z!; z%

SUB Grow
    SHARED d() AS INTEGER
    REDIM PRESERVE d(5)
    d(5) = -1
    Show d()
END SUB

SUB Wipe
    SHARED f() AS INTEGER
    Show f()
    ERASE f
END SUB

SUB Beside
    SHARED q() AS INTEGER, z AS INTEGER
    PRINT q(1); z
    q(1) = 3: z = 4
END SUB

SUB Show (a() AS INTEGER)
    PRINT LBOUND(a); UBOUND(a); a(UBOUND(a))
END SUB
