# cmake -DNM=... -DDLLTOOL=... -DIMPORT_LIB=... -DDLL=... -DOUT=... -P delay-import.cmake
# Makes a delay-load import library for DLL from its ordinary import library: every function the
# import library names, loaded with the DLL on the first call of any of them.
execute_process(COMMAND "${NM}" -g --defined-only "${IMPORT_LIB}" OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${IMPORT_LIB}")
endif()
# Functions are "T" entries; names that begin with two underscores are the library's own.
string(REGEX MATCHALL " T _?[A-Za-z][A-Za-z0-9_@]*" found "${listing}")
set(names)
foreach(entry IN LISTS found)
  string(REGEX REPLACE "^ +T " "" name "${entry}")
  list(APPEND names "${name}")
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names "\n" exports)
set(def "${OUT}.def")
file(WRITE "${def}" "LIBRARY ${DLL}\nEXPORTS\n${exports}\n")
execute_process(COMMAND "${DLLTOOL}" --input-def "${def}" --output-delaylib "${OUT}" --dllname "${DLL}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${DLLTOOL} could not make ${OUT}")
endif()
