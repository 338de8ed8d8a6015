' The processes of a run of RUNs or CHAINs: each holds a mutex named after its number for as
' long as it lives.
DECLARE LIBRARY
    FUNCTION CreateMutexA&& (BYVAL attributes AS _OFFSET, BYVAL owned AS LONG, mutex_name AS STRING)
    FUNCTION OpenMutexA&& (BYVAL rights AS LONG, BYVAL inherit AS LONG, mutex_name AS STRING)
    FUNCTION CloseHandle& (BYVAL handle AS _OFFSET)
END DECLARE

SUB MarkLive (run_name$, n)
    SHARED live_mark&&
    live_mark&& = CreateMutexA&&(0, 0, run_name$ + STR$(n))
END SUB

' How many of the processes first to last still live, once none does or 20 seconds have passed:
' the one before the last may still be on its way out.
FUNCTION StillLive (run_name$, first, last)
    started! = TIMER
    DO
        alive = 0
        FOR k = first TO last
            h&& = OpenMutexA&&(&H100000, 0, run_name$ + STR$(k))
            IF h&& <> 0 THEN alive = alive + 1: dummy& = CloseHandle&(h&&)
        NEXT
    LOOP UNTIL alive = 0 OR ABS(TIMER - started!) > 20
    StillLive = alive
END FUNCTION
