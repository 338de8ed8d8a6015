' Modules whose file names differ only in "." and "_" are two modules of one program.
DECLARE SUB One ()
DECLARE SUB Two ()
One
Two
