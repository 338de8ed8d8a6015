' A COMMON or a DECLARE that disagrees and comes from an included file is named at its place in
' that file, also when the file's name holds a blank.
'$INCLUDE: 'include/main decls.bi'
Show g
