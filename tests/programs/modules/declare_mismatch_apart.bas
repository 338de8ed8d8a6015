' A module compiled apart (-c) and linked later through its object: a DECLARE that disagrees with
' its SUB is told with both places, the module's named by its source.
DECLARE SUB ShowYear (y!)
ShowYear 1950
