// Slots of the runtime-function table: one per fixed runtime routine, in the slot order of
// rt_slots.def. Two routines fill two slots each (RT_TWIN): both slots carry one symbol with
// their own return types.
#pragma once

enum class RtSlot : int {
#define RT_SLOT(slot, ir, ret, name, params) slot,
#define RT_TWIN(slot, ir, name) slot,
#define RT_UNUSED(slot, ir, name) slot,
#include "rt_slots.def"
#undef RT_SLOT
#undef RT_TWIN
#undef RT_UNUSED
    slot_count
};

constexpr int kRuntimeSlotCount = static_cast<int>(RtSlot::slot_count);
