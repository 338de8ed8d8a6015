' A folder a SHELL command ran in can be removed as soon as the command is over: nothing the
' command left behind holds it.
FOR i = 1 TO 3
    MKDIR "sh_dir"
    CHDIR "sh_dir"
    SHELL "echo in the folder"
    CHDIR ".."
    RMDIR "sh_dir"
    PRINT _DIREXISTS("sh_dir")
NEXT
