/* The variables VARPTR$ names for DRAW's X and "=" commands (varptr_text.c). The text is a type
 * byte and the variable's address; only a text VARPTR$ made in this run is ever read. */
#ifndef TSL6_VARPTR_TEXT_H
#define TSL6_VARPTR_TEXT_H

#include <stdint.h>

enum { RT_VARPTR_TEXT_LENGTH = 9 };

/* The variable named by the RT_VARPTR_TEXT_LENGTH bytes at text: its numeric value in *value
 * (returns 1), or its string in *text (returns 2); 0 when they name no variable VARPTR$ gave. */
int rt_varptr_read(const char *bytes, double *value, const char **text);

#endif
