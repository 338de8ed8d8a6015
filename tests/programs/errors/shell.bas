' SHELL runs a command through the command interpreter; as a function it gives the exit code.
SHELL "echo written by the shell> shell_made.txt"
code = SHELL("type shell_made.txt & exit 3")
PRINT "exit code"; code
