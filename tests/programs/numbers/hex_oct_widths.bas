' HEX$ and OCT$ write the two's complement at the width of the argument's type.
a& = -1: PRINT HEX$(a&); " "; HEX$(-2&); " "; HEX$(-32768&); " "; OCT$(a&)
b%% = -1: q&& = -1: i% = -1
PRINT HEX$(b%%); " "; HEX$(q&&); " "; HEX$(i%); " "; HEX$(-1)
PRINT OCT$(b%%); " "; OCT$(q&&); " "; OCT$(i%)
PRINT HEX$(255); " "; HEX$(65535); " "; HEX$(2.6); " "; OCT$(8)
ON ERROR GOTO h
PRINT HEX$(1E+20)
PRINT OCT$(1E30)
PRINT "end"
END
h: PRINT "error"; ERR: RESUME NEXT
