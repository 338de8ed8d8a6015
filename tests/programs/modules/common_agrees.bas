' COMMON blocks that agree link as they always did: records, record arrays, fixed-length strings
' and extension kinds at the same places, and a module's block shorter than the main program's.
TYPE Place
    x AS INTEGER
    tag AS STRING * 3
END TYPE
DECLARE SUB Show ()
COMMON SHARED home AS Place, route() AS Place, code AS STRING * 4, mask AS _UNSIGNED LONG, spare%
COMMON /totals/ n&, sum#
DIM route(2) AS Place
home.x = 1: home.tag = "abc": route(2).x = 7: route(2).tag = "xyz": code = "QWER": mask = -1: spare% = 9
n& = 3: sum# = 2.5
Show
PRINT home.x; home.tag; " "; code; mask; n&; sum#; spare%
