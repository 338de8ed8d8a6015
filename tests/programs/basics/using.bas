' PRINT USING: every format character.
PRINT USING "##.##"; 3.14159
PRINT USING "###.##"; -2.5
PRINT USING "#,###.##"; 1234.5
PRINT USING "+##.#"; 5; -5
PRINT USING "##.#-"; -5; 5
PRINT USING "$$##.##"; 12.5
PRINT USING "**##.##"; 12.5
PRINT USING "**$##.##"; 12.5
PRINT USING "##.##^^^^"; 12345
PRINT USING "##"; 123
PRINT USING "!"; "hello"
PRINT USING "\  \"; "hello"
PRINT USING "&"; "whole"
PRINT USING "Item _#_!: ###"; 7
PRINT USING "##,"; 1; 2; 3
PRINT "Total:"; USING "####.##"; 9.5
PRINT USING "#.# "; 1.25; 2.75;
PRINT
