/* The codes of the numeric kinds (rt_numeric_kinds.def), for the runtime and the compiler. */
#ifndef RT_NUMERIC_KINDS_H
#define RT_NUMERIC_KINDS_H

enum rt_numeric_kind_code {
#define RT_NUMERIC_KIND(name, code, form, bits, is_signed, beyond, carrier) RT_KIND_##name = code,
#include "rt_numeric_kinds.def"
#undef RT_NUMERIC_KIND
    /* Flags added to a code. CHECKED: the value is never wrapped (FOR's counter, start and
     * limit). BITS: the value is of an unsigned kind, and an INTEGER or LONG place takes its bit
     * pattern when it has no more bits than the place. */
    RT_KIND_CHECKED = 0x10000,
    RT_KIND_BITS = 0x20000
};

#endif
