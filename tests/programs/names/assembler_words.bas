' Procedures named like assembler words, registers and directives, each called with an
' argument it changes: the call must reach the procedure and pass the variable.
DECLARE SUB rax (x%)
DECLARE FUNCTION qword& (x&)
SUB rax (x%): PRINT "rax"; x%: x% = x% + 1: END SUB
SUB section (x%): PRINT "section"; x%: END SUB
SUB align (x%): PRINT "align"; x%: END SUB
SUB byte (x%): PRINT "byte"; x%: END SUB
SUB times (x%): PRINT "times"; x%: END SUB
SUB default (x%): PRINT "default"; x%: END SUB
SUB global (x%): PRINT "global"; x%: END SUB
SUB extern (x%): PRINT "extern"; x%: END SUB
SUB bits (x%): PRINT "bits"; x%: END SUB
SUB equ (x%): PRINT "equ"; x%: END SUB
SUB rel (x%): PRINT "rel"; x%: END SUB
SUB wrt (x%): PRINT "wrt"; x%: END SUB
SUB rsp (x%): PRINT "rsp"; x%: END SUB
SUB es (x%): PRINT "es"; x%: END SUB
FUNCTION qword& (x&): qword& = x& * 2: END FUNCTION
FUNCTION dword% (x%): dword% = x% + 100: END FUNCTION

n% = 5
rax n%
CALL rax(n%)
PRINT n%
section 1: align 2: byte 3: times 4: default 5: global 6: extern 7
bits 8: equ 9: rel 10: wrt 11: rsp 12: es 13
PRINT qword&(21); dword%(1)
