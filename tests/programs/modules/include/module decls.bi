' The module's declarations
COMMON SHARED g AS LONG
