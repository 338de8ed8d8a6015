/* RUN and CHAIN: this program ends and another starts in its place.
 *
 * The other program is a compiled program: CHAIN "PART2" and CHAIN "PART2.BAS" both start
 * PART2.EXE beside the current folder's files, as given. It is started directly (never through
 * the command interpreter) and inherits standard input and output; whoever started the first
 * program sees the whole run end, with the last program's exit code (run_relay.c).
 * RUN without a file starts this same program over with the same command line.
 *
 * Blank COMMON travels through common.c: CHAIN offers the record it collected to the program it
 * starts, and to no other; RUN hands nothing on. Nothing of this program is let go before the
 * other one has started: a CHAIN or RUN that fails leaves the files open and the program going. */
#include <string.h>
#include <windows.h>

#include "console/console.h"
#include "data/data.h"
#include "files/rt_files.h"
#include "host/host.h"
#include "program/program.h"
#include "rt_public.h"
#include "strings/strings.h"

enum { FILE_NOT_FOUND = 53 };

/* ---- Starting the other program ---- */

static int has_suffix(const char *text, size_t n, const char *suffix) {
    size_t k = strlen(suffix);
    return n >= k && _strnicmp(text + n - k, suffix, k) == 0;
}

/* The program file: ".BAS" becomes ".EXE", and a name without an extension gets ".EXE". */
static void program_path(const char *file, rt_text *out) {
    const char *text = rt_str_text(file);
    size_t n = (size_t)rt_str_length(file);
    const char *name = text;
    for (size_t i = 0; i < n; ++i)
        if (text[i] == '\\' || text[i] == '/' || text[i] == ':') name = text + i + 1;
    const int has_extension = memchr(name, '.', n - (size_t)(name - text)) != NULL;
    const int basic_source = has_suffix(text, n, ".bas");
    rt_text_add(out, text, (int64_t)(basic_source ? n - 4 : n));
    if (!has_extension || basic_source) rt_text_add(out, ".exe", 4);
    rt_text_add_char(out, '\0');
}

/* Starts `path` with `command_line` in place of this program, with the COMMON record when
 * `common` is set; returns only when the program could not be started. The files are written
 * out and closed once it has started, before it runs: it may open them, and this one never gets
 * to its own ending before it. */
static void run_in_place_of_this(const char *path, char *command_line, int common) {
    if (common && rt_cmn_offer() < 0) {
        rt_cmn_offer_end();
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return;
    }
    PROCESS_INFORMATION process;
    const int started = rt_relay_start(path, command_line, &process);
    rt_cmn_offer_end();
    if (!started) {
        rt_raise_error(FILE_NOT_FOUND);
        return;
    }
    rt_printer_flush();
    rt_files_close_all();
    rt_relay_hand_on(&process);
}

static void start_program(const char *file, int common) {
    rt_text path = {0};
    program_path(file, &path);
    if (GetFileAttributesA(path.bytes) == INVALID_FILE_ATTRIBUTES) {
        rt_text_release(&path);
        rt_cmn_offer_end();
        rt_raise_error(FILE_NOT_FOUND);
        return;
    }
    rt_text line = {0};
    rt_text_add_char(&line, '"');
    rt_text_add(&line, path.bytes, (int64_t)strlen(path.bytes));
    rt_text_add_char(&line, '"');
    rt_text_add_char(&line, '\0');
    run_in_place_of_this(path.bytes, line.bytes, common);
    rt_text_release(&line);
    rt_text_release(&path);
}

void rt_chain_run(const char *file) { start_program(file, 1); }

void rt_run_file(const char *file) { start_program(file, 0); }

void rt_run(void) {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, sizeof path);
    if (n == 0 || n >= sizeof path) {
        rt_raise_error(FILE_NOT_FOUND);
        return;
    }
    const char *command = GetCommandLineA();
    char *line = rt_str_from_bytes(command, (int64_t)strlen(command));
    run_in_place_of_this(path, line, 0);
    rt_string_free(line);
}
