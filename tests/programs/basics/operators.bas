' Arithmetic, division, rounding and logic in every numeric kind.
a% = 7: b% = 2
PRINT a% + b%; a% - b%; a% * b%; a% / b%; a% \ b%; a% MOD b%
PRINT -7 \ 2; -7 MOD 3; 7 MOD -3; 7.5 \ 2; 5.5 MOD 2
l&& = 5000000000&&
PRINT l&&; l&& MOD 7; l&& \ 3; l&& MOD 4294967296&&
PRINT 1E10 \ 3; 1E10 MOD 7
d# = 10: e# = 4: PRINT d# / e#; d# \ e#; d# ^ 2
s! = 1.5: PRINT s! * 2; s! / 4; s! + a%
c@ = 1.5: f@ = 2: PRINT c@ * f@; c@ / f@; c@ + f@; c@ - f@; c@ * a%
g@ = 1: h@ = 3: PRINT g@ / h@
PRINT 2 ^ 3; 2 ^ -1; 9 ^ .5
PRINT 3 AND 5; 3 OR 5; 3 XOR 5; NOT 0; NOT 2.5; 5 EQV 3; 5 IMP 3; 2.5 AND 3
PRINT 1 < 2; 2 < 1; 1 = 1; 1 <> 1; 2 >= 2; 1 <= 0; 1.5 > 1
' Rounding to an integer takes halves to even; INT rounds down.
i% = 2.5: j% = 3.5: k% = -2.5: m& = 1.5: n& = -1.5
PRINT i%; j%; k%; m&; n&
' The extension integer kinds wrap to their width on assignment.
b%% = 300: u~%% = -1: w~% = 70000: v~& = -1: q&& = 9223372036854775807&&
PRINT b%%; u~%%; w~%; v~&; q&&
t` = 3: t3`3 = 9: PRINT t`; t3`3
