// The IDE program's whole run: start-up, the event loop and shutdown; what main returns.
#pragma once

int ide_main(int argc, char** argv);
