' the main program of a two-module build
10 END
