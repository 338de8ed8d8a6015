' THE LOST LIGHTHOUSE - a small text adventure
' Rooms, exits and objects come from DATA; the game can be saved and restored.
DEFINT A-Z
OPTION BASE 1

CONST NROOMS = 8
CONST NOBJECTS = 6
CONST CARRIED = -1
CONST SAVEFILE$ = "LIGHT.SAV"

DECLARE SUB LoadWorld ()
DECLARE SUB Describe (r AS INTEGER)
DECLARE SUB ShowInventory ()
DECLARE SUB TakeObject (noun$)
DECLARE SUB DropObject (noun$)
DECLARE SUB SaveGame ()
DECLARE SUB LoadGame ()
DECLARE SUB Banner (text$)
DECLARE FUNCTION FindObject% (noun$)
DECLARE FUNCTION Direction% (word$)

DIM SHARED roomName$(NROOMS), roomText$(NROOMS)
DIM SHARED exits(NROOMS, 4)
DIM SHARED objName$(NOBJECTS), objWhere(NOBJECTS)
DIM SHARED here, moves, score, lampLit, gameOver

ON ERROR GOTO Trouble

CLS
COLOR 14, 1
Banner "THE LOST LIGHTHOUSE"
COLOR 7, 0
PRINT
PRINT "Type HELP for a list of commands."
PRINT
LoadWorld
here = 1
Describe here

DO
    PRINT
    LINE INPUT "> "; cmd$
    cmd$ = UCASE$(LTRIM$(RTRIM$(cmd$)))
    IF cmd$ = "" THEN cmd$ = "LOOK"
    sp = INSTR(cmd$, " ")
    IF sp > 0 THEN
        verb$ = LEFT$(cmd$, sp - 1)
        noun$ = LTRIM$(MID$(cmd$, sp + 1))
    ELSE
        verb$ = cmd$
        noun$ = ""
    END IF
    moves = moves + 1

    SELECT CASE verb$
        CASE "N", "S", "E", "W", "NORTH", "SOUTH", "EAST", "WEST"
            d = Direction%(verb$)
            IF exits(here, d) = 0 THEN
                PRINT "You cannot go that way."
            ELSEIF exits(here, d) = 7 AND lampLit = 0 THEN
                PRINT "The stairwell is pitch dark. You dare not climb without light."
            ELSE
                here = exits(here, d)
                Describe here
            END IF
        CASE "GO"
            d = Direction%(noun$)
            IF d = 0 THEN
                PRINT "Go where?"
            ELSEIF exits(here, d) = 0 THEN
                PRINT "You cannot go that way."
            ELSE
                here = exits(here, d)
                Describe here
            END IF
        CASE "L", "LOOK"
            Describe here
        CASE "I", "INV", "INVENTORY"
            ShowInventory
        CASE "TAKE", "GET"
            TakeObject noun$
        CASE "DROP"
            DropObject noun$
        CASE "LIGHT"
            IF noun$ <> "LAMP" THEN
                PRINT "Light what?"
            ELSEIF objWhere(FindObject%("LAMP")) <> CARRIED THEN
                PRINT "You have no lamp."
            ELSEIF objWhere(FindObject%("MATCHES")) <> CARRIED THEN
                PRINT "You have nothing to light it with."
            ELSE
                lampLit = -1
                PRINT "The lamp flickers, then burns with a steady yellow glow."
                score = score + 10
            END IF
        CASE "READ"
            IF noun$ = "LOG" AND objWhere(FindObject%("LOG")) = CARRIED THEN
                RESTORE LogText
                FOR i = 1 TO 3
                    READ logLine$
                    PRINT "  "; logLine$
                NEXT i
            ELSE
                PRINT "There is nothing here to read."
            END IF
        CASE "SAVE"
            SaveGame
        CASE "RESTORE"
            LoadGame
        CASE "SCORE"
            PRINT USING "Score: ### in #### moves"; score; moves
        CASE "HELP", "?"
            PRINT "Commands: N S E W, GO dir, LOOK, TAKE x, DROP x, LIGHT LAMP,"
            PRINT "          READ LOG, INVENTORY, SAVE, RESTORE, SCORE, QUIT"
        CASE "QUIT", "Q"
            gameOver = -1
        CASE ELSE
            PRINT "I don't understand "; CHR$(34); verb$; CHR$(34); "."
    END SELECT

    IF here = 8 AND objWhere(FindObject%("LENS")) = CARRIED THEN
        PRINT
        COLOR 15
        PRINT "You set the great lens back in its frame. The light sweeps the sea again!"
        COLOR 7
        score = score + 50
        gameOver = -1
    END IF
LOOP UNTIL gameOver

PRINT
PRINT "You scored"; score; "points in"; moves; "moves."
SLEEP 1
END

Trouble:
    PRINT "Something went wrong (error"; ERR; ")."
    RESUME NEXT

' Rooms: name, description, then exits north, south, east, west (0 = none)
RoomData:
DATA "Beach", "Wet sand stretches away. A path leads north to the cliffs."
DATA 2, 0, 0, 0
DATA "Cliff path", "A narrow path winds along the cliff. The lighthouse looms to the east."
DATA 0, 1, 3, 4
DATA "Lighthouse door", "A heavy door stands ajar. Inside, stairs wind upward."
DATA 5, 0, 0, 2
DATA "Keeper's hut", "A tiny hut, cold and empty. Papers are scattered on the floor."
DATA 0, 0, 2, 0
DATA "Ground floor", "Coils of rope and broken crates. A stairwell rises to the north."
DATA 7, 3, 6, 0
DATA "Store room", "Shelves of tins, most of them rusted through."
DATA 0, 0, 0, 5
DATA "Stairwell", "Iron steps spiral up into the dark. The lamp room is above."
DATA 8, 5, 0, 0
DATA "Lamp room", "The great lamp stands here, its lens missing."
DATA 0, 7, 0, 0

' Objects: name, starting room
ObjectData:
DATA LAMP, 6
DATA MATCHES, 4
DATA LOG, 4
DATA LENS, 2
DATA ROPE, 5
DATA "OLD COIN", 1

LogText:
DATA "12 Nov: Storm again. The lens cracked in its frame."
DATA "13 Nov: Took the lens down to the cliff to mend it."
DATA "14 Nov: Lost it in the fog near the path. Must find it."

SUB Banner (text$)
    w = LEN(text$) + 4
    LOCATE 2, (80 - w) \ 2
    PRINT STRING$(w, "*")
    LOCATE 3, (80 - w) \ 2
    PRINT "* "; text$; " *"
    LOCATE 4, (80 - w) \ 2
    PRINT STRING$(w, "*")
END SUB

SUB Describe (r AS INTEGER)
    PRINT
    COLOR 11
    PRINT roomName$(r)
    COLOR 7
    PRINT roomText$(r)
    FOR i = 1 TO NOBJECTS
        IF objWhere(i) = r THEN PRINT "There is a "; LCASE$(objName$(i)); " here."
    NEXT i
    ways$ = ""
    IF exits(r, 1) THEN ways$ = ways$ + " north"
    IF exits(r, 2) THEN ways$ = ways$ + " south"
    IF exits(r, 3) THEN ways$ = ways$ + " east"
    IF exits(r, 4) THEN ways$ = ways$ + " west"
    PRINT "Exits:"; ways$
END SUB

FUNCTION Direction% (word$)
    SELECT CASE LEFT$(word$, 1)
        CASE "N": Direction% = 1
        CASE "S": Direction% = 2
        CASE "E": Direction% = 3
        CASE "W": Direction% = 4
        CASE ELSE: Direction% = 0
    END SELECT
END FUNCTION

SUB DropObject (noun$)
    o = FindObject%(noun$)
    IF o = 0 THEN
        PRINT "Drop what?"
    ELSEIF objWhere(o) <> CARRIED THEN
        PRINT "You are not carrying that."
    ELSE
        objWhere(o) = here
        PRINT "Dropped."
    END IF
END SUB

FUNCTION FindObject% (noun$)
    FindObject% = 0
    FOR i = 1 TO NOBJECTS
        IF objName$(i) = noun$ THEN FindObject% = i: EXIT FUNCTION
    NEXT i
END FUNCTION

SUB LoadGame
    IF NOT _FILEEXISTS(SAVEFILE$) THEN
        PRINT "There is no saved game."
        EXIT SUB
    END IF
    OPEN SAVEFILE$ FOR INPUT AS #1
    INPUT #1, here, moves, score, lampLit
    FOR i = 1 TO NOBJECTS
        INPUT #1, objWhere(i)
    NEXT i
    CLOSE #1
    PRINT "Game restored."
    Describe here
END SUB

SUB LoadWorld
    RESTORE RoomData
    FOR r = 1 TO NROOMS
        READ roomName$(r), roomText$(r)
        FOR d = 1 TO 4
            READ exits(r, d)
        NEXT d
    NEXT r
    RESTORE ObjectData
    FOR o = 1 TO NOBJECTS
        READ objName$(o), objWhere(o)
    NEXT o
END SUB

SUB SaveGame
    OPEN SAVEFILE$ FOR OUTPUT AS #1
    WRITE #1, here, moves, score, lampLit
    FOR i = 1 TO NOBJECTS
        WRITE #1, objWhere(i)
    NEXT i
    CLOSE #1
    PRINT "Game saved to "; SAVEFILE$; "."
END SUB

SUB ShowInventory
    n = 0
    PRINT "You are carrying:"
    FOR i = 1 TO NOBJECTS
        IF objWhere(i) = CARRIED THEN
            PRINT "  a "; LCASE$(objName$(i));
            IF objName$(i) = "LAMP" AND lampLit THEN PRINT " (lit)" ELSE PRINT
            n = n + 1
        END IF
    NEXT i
    IF n = 0 THEN PRINT "  nothing at all."
END SUB

SUB TakeObject (noun$)
    o = FindObject%(noun$)
    IF o = 0 THEN
        PRINT "Take what?"
    ELSEIF objWhere(o) = CARRIED THEN
        PRINT "You already have it."
    ELSEIF objWhere(o) <> here THEN
        PRINT "It isn't here."
    ELSE
        objWhere(o) = CARRIED
        PRINT "Taken."
        score = score + 5
        IF noun$ = "LENS" THEN BEEP
    END IF
END SUB
