/* A C DLL of text routines, called from c_libraries.bas. */
#include <stdint.h>
#include <string.h>

__declspec(dllexport) int32_t CountVowels(const char *s) {
    int32_t n = 0;
    for (; *s; ++s)
        if (strchr("aeiouAEIOU", *s)) ++n;
    return n;
}

/* The text stays the DLL's until the next call. */
__declspec(dllexport) const char *Reversed(const char *s) {
    static char buffer[256];
    size_t n = strlen(s);
    if (n >= sizeof buffer) n = sizeof buffer - 1;
    for (size_t i = 0; i < n; ++i) buffer[i] = s[n - 1 - i];
    buffer[n] = 0;
    return buffer;
}
