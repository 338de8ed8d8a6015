' An included file whose lines end in lone carriage returns
'$INCLUDE: 'include/cr_four.bi'
PRINT D
