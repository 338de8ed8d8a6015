COMMON z%%, y~%%, x~%, w~&, v&&, u~&&, t%&, s~%&, r##, q`, p`4, o~`, n~`4, m`40, l%, k$
PRINT z%%; y~%%; x~%; w~&; v&&; u~&&; t%&; s~%&; r##; q`; p`4; o~`; n~`4; m`40; l%; k$
