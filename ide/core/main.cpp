// tsl6ide: one UI thread around g_app (see ide_main.cpp).
#include <SDL.h>  // on Windows, SDL turns main into its SDL_main

#include "core/ide_main.h"

int main(int argc, char** argv) { return ide_main(argc, argv); }
