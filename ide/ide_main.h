// The IDE program's whole run: start-up, the event loop and shutdown; what main returns.
#pragma once

int ide_main(int argc, char** argv);

#include <string>

#include "host/host_window.h"

// Shows the IDE's native boxes (host::message_box; a scripted session answers in its place).
using NativeBox = host::BoxReply (*)(const std::string& title, const std::string& text, host::BoxKind kind,
                                     bool question);
extern NativeBox g_native_box;
