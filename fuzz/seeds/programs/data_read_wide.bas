' READ stores the full value its target's kind holds, digits beyond DOUBLE's included.
READ a&&, b&, c&&, d%, e&&, f&
PRINT a&&; b&; c&&; d%; e&&; f&
DATA 5000000000, 2000000000, 9007199254740993, -32768, -9223372036854775807, 2.5E+3
