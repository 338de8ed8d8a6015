/* The routines generated programs call, declared from rt_slots.def and rt_routines.def, the
 * lists of them (rt_routines.def also explains the C types and who owns a string result). */
#ifndef TSL6_RT_PUBLIC_H
#define TSL6_RT_PUBLIC_H

#include <stdint.h>

#define RT_SLOT(slot, ir, ret, name, params) ret name params;
#define RT_TWIN(slot, ir, name)
#define RT_UNUSED(slot, ir, name)
#include "rt_slots.def"
#undef RT_SLOT
#undef RT_TWIN
#undef RT_UNUSED

#define RT_FN(ir, ret, name, params) ret name params;
#include "rt_routines.def"
#undef RT_FN

#endif
