// Code page 437: the Unicode character each of its 256 bytes shows (the control range 0-31 and
// 127 as the PC's graphic symbols). Plain C so the runtime's program window can share it.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

extern const uint16_t cp437_unicode[256];

#ifdef __cplusplus
}
#endif
