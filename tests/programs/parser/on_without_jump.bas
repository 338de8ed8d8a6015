' An ON statement that is neither an event trap nor a computed GOTO or GOSUB compiled to nothing.
x = 1
ON x
ON x GOTO
ON hello world 42 ( )
ON x GOSUB 10,
10 END
