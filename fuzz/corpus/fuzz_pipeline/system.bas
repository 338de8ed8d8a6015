REM ends through SYSTEM
SYSTEM
