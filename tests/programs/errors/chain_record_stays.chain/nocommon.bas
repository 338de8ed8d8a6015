' A program without COMMON: what it was handed lies nowhere.
'$INCLUDE: 'include/temp_scan.bi'
OPEN "mark.txt" FOR INPUT AS #1: LINE INPUT #1, mark$: CLOSE #1
PRINT "files in Temp that hold the values:"; TempHolds(mark$)
