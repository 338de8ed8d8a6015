' only comments
REM nothing to run
