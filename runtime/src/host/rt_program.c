/* Start and end of a generated program.
 *
 * rt_init is the first call of every main program: it decides where output goes. Standard
 * output that is a file or a pipe means the program runs redirected (tests, pipes): text is
 * written there and no window opens. Anything else (a console, or no handle at all when the
 * program was started from the desktop) means the program's own window; when no window can
 * open (no display), the program runs redirected after all. END and SYSTEM end the process at
 * once, wherever they stand, so that code after them (the caller of a SUB that ran END) never
 * runs; after END the window first shows the screen until a key is pressed. END n and SYSTEM n
 * give n to the process as its exit code.
 *
 * At exit the final screen goes to the files that TSL6_SCREEN_DUMP (a BMP image) and
 * TSL6_SCREEN_DUMP_TEXT (characters and colours) name. */
#include <windows.h>

#include "console/console.h"
#include "console/screen.h"
#include "data/data.h"
#include "files/rt_files.h"
#include "host/host.h"
#include "program/program.h"
#include "rt_public.h"
#include "sound/audio.h"
#include "window/window.h"

static int32_t g_init_mode;
/* The exit code of the END whose screen waits for its key (0 otherwise). */
static int g_ending_code;

/* Closing the window ends the program, with END's code while END's screen waits. */
static void end_at_close(void) { rt_exit(g_ending_code); }

void rt_init(void) {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD type = FILE_TYPE_UNKNOWN;
    if (out != NULL && out != INVALID_HANDLE_VALUE) type = GetFileType(out);
    rt_set_output_mode((type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) ? RT_OUTPUT_REDIRECTED : RT_OUTPUT_WINDOW);
    rt_set_error_ending(rt_show_error_and_exit);
    rt_set_close_ending(end_at_close);
    rt_library_faults_catch();
    rt_remember_start_dir();
    rt_relay_adopt();
    rt_cmn_adopt();
    rt_screen_reset();
    if (rt_output_mode() == RT_OUTPUT_WINDOW && !rt_window_start()) rt_set_output_mode(RT_OUTPUT_REDIRECTED);
}

void rt_init_mode(int32_t mode) { g_init_mode = mode; }

static void dump_screen(void) {
    char path[MAX_PATH];
    DWORD n = GetEnvironmentVariableA("TSL6_SCREEN_DUMP", path, sizeof path);
    if (n > 0 && n < sizeof path) rt_screen_dump_bmp(path);
    n = GetEnvironmentVariableA("TSL6_SCREEN_DUMP_TEXT", path, sizeof path);
    if (n > 0 && n < sizeof path) rt_screen_dump_text(path);
}

static void end_process(int code, int dump) {
    rt_printer_flush();
    rt_files_close_all();
    rt_audio_shutdown();
    if (dump) dump_screen();
    if (rt_output_mode() == RT_OUTPUT_WINDOW) rt_window_close();
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (rt_output_mode() == RT_OUTPUT_REDIRECTED && out != NULL && out != INVALID_HANDLE_VALUE) FlushFileBuffers(out);
    ExitProcess((UINT)code);
}

void rt_exit(int code) { end_process(code, 1); }

void rt_exit_handed_on(int code) { end_process(code, 0); }

void rt_end_code(int32_t code) {
    g_ending_code = code;
    rt_hold_screen();
    rt_exit(code);
}

void rt_end(void) { rt_end_code(0); }

void rt_system_code(int32_t code) { rt_exit(code); }

void rt_system(void) { rt_exit(0); }
