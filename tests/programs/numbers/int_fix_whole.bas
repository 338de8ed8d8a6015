' INT and FIX of a whole-number argument keep every digit.
a& = 16777217: b&& = 1234567890123456789: u~&& = 18446744073709551615~&&: i% = 32767
PRINT INT(16777217&); FIX(16777217&); INT(a&); FIX(-a&)
PRINT INT(b&&); FIX(-b&&); INT(u~&&)
PRINT INT(i%); FIX(-i%); INT(2.5); FIX(-2.5); INT(-2.5#)
PRINT INT(a&) / 2; INT(i%) * 2
PRINT INT(123456789.75@); FIX(-123456789.75@); INT(-922337203685477.5807@)
