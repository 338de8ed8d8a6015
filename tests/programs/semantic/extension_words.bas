' An underscore word no built-in takes is told at its line and column: one the compiler knows
' but does not build says so, and a word that is no extension of the compiler says that.
_NOSUCH 1
PRINT _NOSUCH(1)
_ACOSH 1
PRINT _acosh(1)
m = _MEMNEW(10)
_MEMFREE m
