' ADDRBOOK.BAS - a file-based address book
' Records live in a random-access file of fixed-length records; the book can be
' exported to a comma-separated text file and imported again.
DEFINT A-Z

TYPE Contact
    lastName AS STRING * 20
    firstName AS STRING * 15
    phone AS STRING * 16
    email AS STRING * 40
    birthday AS STRING * 10
    deleted AS INTEGER
END TYPE

CONST DATAFILE$ = "CONTACTS.DAT"
CONST EXPORTFILE$ = "CONTACTS.CSV"
CONST BACKUPDIR$ = "BACKUP"

DECLARE SUB AddContact ()
DECLARE SUB ListContacts ()
DECLARE SUB FindContact ()
DECLARE SUB DeleteContact ()
DECLARE SUB ExportBook ()
DECLARE SUB ImportBook ()
DECLARE SUB BackupBook ()
DECLARE SUB Pause ()
DECLARE SUB ShowContact (n AS INTEGER, c AS Contact)
DECLARE FUNCTION RecordCount% ()
DECLARE FUNCTION Ask$ (prompt$)

DIM SHARED book AS Contact
DIM SHARED fileNo

fileNo = FREEFILE
OPEN DATAFILE$ FOR RANDOM ACCESS READ WRITE SHARED AS #fileNo LEN = LEN(book)

DO
    CLS
    COLOR 15, 1
    LOCATE 1, 1
    PRINT SPACE$(80);
    LOCATE 1, 30
    PRINT "A D D R E S S   B O O K"
    COLOR 7, 0
    LOCATE 4, 10: PRINT "1. Add a contact"
    LOCATE 5, 10: PRINT "2. List all contacts"
    LOCATE 6, 10: PRINT "3. Find a contact"
    LOCATE 7, 10: PRINT "4. Delete a contact"
    LOCATE 8, 10: PRINT "5. Export to "; EXPORTFILE$
    LOCATE 9, 10: PRINT "6. Import from "; EXPORTFILE$
    LOCATE 10, 10: PRINT "7. Back up the book"
    LOCATE 11, 10: PRINT "0. Quit"
    LOCATE 13, 10: PRINT USING "Records on file: ####"; RecordCount%
    LOCATE 15, 10: PRINT "Choice: ";
    DO
        k$ = INKEY$
    LOOP WHILE k$ = ""
    PRINT k$
    SELECT CASE k$
        CASE "1": AddContact
        CASE "2": ListContacts
        CASE "3": FindContact
        CASE "4": DeleteContact
        CASE "5": ExportBook
        CASE "6": ImportBook
        CASE "7": BackupBook
    END SELECT
LOOP UNTIL k$ = "0" OR k$ = CHR$(27)

CLOSE #fileNo
CLS
PRINT "Goodbye."
END

SUB AddContact
    PRINT
    book.lastName = Ask$("Last name")
    IF RTRIM$(book.lastName) = "" THEN EXIT SUB
    book.firstName = Ask$("First name")
    book.phone = Ask$("Phone")
    book.email = Ask$("E-mail")
    book.birthday = Ask$("Birthday (YYYY-MM-DD)")
    book.deleted = 0
    n = RecordCount% + 1
    LOCK #fileNo, n
    PUT #fileNo, n, book
    UNLOCK #fileNo, n
    PRINT "Saved as record"; n
    Pause
END SUB

FUNCTION Ask$ (prompt$)
    PRINT prompt$; ": ";
    LINE INPUT "", answer$
    Ask$ = LTRIM$(RTRIM$(answer$))
END FUNCTION

SUB BackupBook
    ON ERROR GOTO NoFolder
    MKDIR BACKUPDIR$
    ON ERROR GOTO 0
    stamp$ = MID$(DATE$, 7, 4) + MID$(DATE$, 1, 2) + MID$(DATE$, 4, 2)
    target$ = BACKUPDIR$ + "\" + stamp$ + ".DAT"
    src = FREEFILE
    OPEN "I", #src, DATAFILE$
    CLOSE #src
    OPEN DATAFILE$ FOR BINARY ACCESS READ AS #src
    dst = FREEFILE
    OPEN target$ FOR BINARY ACCESS WRITE LOCK WRITE AS #dst
    chunk$ = SPACE$(512)
    DO WHILE SEEK(src) <= LOF(src)
        IF LOF(src) - SEEK(src) + 1 < 512 THEN chunk$ = SPACE$(LOF(src) - SEEK(src) + 1)
        GET #src, , chunk$
        PUT #dst, , chunk$
    LOOP
    CLOSE #src, #dst
    PRINT "Backed up to "; target$
    CHDIR BACKUPDIR$
    FILES "*.DAT"
    CHDIR ".."
    Pause
    EXIT SUB
NoFolder:
    RESUME NEXT
END SUB

SUB DeleteContact
    n = VAL(Ask$("Record number to delete"))
    IF n < 1 OR n > RecordCount% THEN PRINT "No such record.": Pause: EXIT SUB
    GET #fileNo, n, book
    ShowContact n, book
    IF UCASE$(Ask$("Delete this contact (Y/N)")) = "Y" THEN
        book.deleted = -1
        PUT #fileNo, n, book
        PRINT "Deleted."
    END IF
    Pause
END SUB

SUB ExportBook
    outNo = FREEFILE
    OPEN EXPORTFILE$ FOR OUTPUT AS #outNo
    PRINT #outNo, "last,first,phone,email,birthday"
    count = 0
    FOR n = 1 TO RecordCount%
        GET #fileNo, n, book
        IF NOT book.deleted THEN
            WRITE #outNo, RTRIM$(book.lastName), RTRIM$(book.firstName), RTRIM$(book.phone), RTRIM$(book.email), RTRIM$(book.birthday)
            count = count + 1
        END IF
    NEXT n
    CLOSE #outNo
    PRINT count; "contacts written to "; EXPORTFILE$
    Pause
END SUB

SUB FindContact
    want$ = UCASE$(Ask$("Part of a name"))
    found = 0
    FOR n = 1 TO RecordCount%
        GET #fileNo, n, book
        whole$ = UCASE$(RTRIM$(book.firstName) + " " + RTRIM$(book.lastName))
        IF NOT book.deleted AND INSTR(whole$, want$) > 0 THEN
            ShowContact n, book
            found = found + 1
        END IF
    NEXT n
    IF found = 0 THEN PRINT "Nobody matches "; want$
    Pause
END SUB

SUB ImportBook
    IF NOT _FILEEXISTS(EXPORTFILE$) THEN PRINT "No "; EXPORTFILE$; " to import.": Pause: EXIT SUB
    inNo = FREEFILE
    OPEN EXPORTFILE$ FOR INPUT AS #inNo
    LINE INPUT #inNo, header$
    added = 0
    DO UNTIL EOF(inNo)
        INPUT #inNo, l$, f$, p$, e$, b$
        book.lastName = l$
        book.firstName = f$
        book.phone = p$
        book.email = e$
        book.birthday = b$
        book.deleted = 0
        PUT #fileNo, RecordCount% + 1, book
        added = added + 1
    LOOP
    CLOSE #inNo
    NAME EXPORTFILE$ AS "IMPORTED.CSV"
    PRINT added; "contacts imported; the file was renamed IMPORTED.CSV."
    Pause
END SUB

SUB ListContacts
    CLS
    PRINT "  #  Name                               Phone"
    PRINT STRING$(60, "-")
    shown = 0
    FOR n = 1 TO RecordCount%
        GET #fileNo, n, book
        IF NOT book.deleted THEN
            PRINT USING "### "; n;
            PRINT LEFT$(RTRIM$(book.lastName) + ", " + RTRIM$(book.firstName) + SPACE$(35), 35);
            PRINT book.phone
            shown = shown + 1
            IF shown MOD 20 = 0 THEN Pause: CLS
        END IF
    NEXT n
    PRINT STRING$(60, "-")
    PRINT shown; "contacts."
    Pause
END SUB

SUB Pause
    PRINT
    PRINT "Press any key...";
    DO: LOOP WHILE INKEY$ = ""
END SUB

FUNCTION RecordCount%
    RecordCount% = LOF(fileNo) \ LEN(book)
END FUNCTION

SUB ShowContact (n AS INTEGER, c AS Contact)
    PRINT
    PRINT "Record"; n
    PRINT "  Name:     "; RTRIM$(c.firstName); " "; RTRIM$(c.lastName)
    PRINT "  Phone:    "; c.phone
    PRINT "  E-mail:   "; c.email
    PRINT "  Birthday: "; c.birthday
END SUB
