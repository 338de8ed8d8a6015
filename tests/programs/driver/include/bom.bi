Shown% = 7
