TYPE Place
    x AS INTEGER
    tag AS STRING * 3
END TYPE
COMMON SHARED home AS Place, route() AS Place, code AS STRING * 4, mask AS _UNSIGNED LONG
COMMON /totals/ n&, sum#
SUB Show
    SHARED n&, sum#
    PRINT home.x; home.tag; " "; route(2).x; route(2).tag; " "; code; mask; n&; sum#
    home.x = 2: code = "ZZ": mask = mask + 2: n& = n& + 1: sum# = sum# * 2
END SUB
