// The IDE program's whole run: start-up, the event loop and shutdown; what main returns.
#pragma once

int ide_main(int argc, char** argv);

#include <cstdint>
#include <string>

#include "host/host_window.h"

// Shows the IDE's native boxes (drawn by the IDE or the host's; a scripted session answers in
// their place).
using NativeBox = host::BoxReply (*)(const std::string& title, const std::string& text, host::BoxKind kind,
                                     host::BoxButtons buttons);
extern NativeBox g_native_box;
// The box the IDE shows when no test stands in for it.
extern NativeBox const g_default_native_box;

// Called once a turn by the IDE's event loop (the tests drive the IDE through it); it returns the
// longest the loop may then wait for an event, in ms.
extern uint32_t (*g_frame_hook)();
