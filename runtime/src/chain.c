/* RUN and CHAIN: this program ends and another starts in its place.
 *
 * The other program is a compiled program: CHAIN "PART2" and CHAIN "PART2.BAS" both start
 * PART2.EXE beside the current folder's files, as given. It is started directly (never through
 * the command interpreter), inherits standard input and output, and this process waits for it
 * and ends with its exit code, so that whoever started the first program sees the whole run end.
 * RUN without a file starts this same program over with the same command line.
 *
 * Blank COMMON travels in a record: CHAIN's rt_cmn_out_* calls collect the items, rt_chain_run
 * writes them to a fresh file in the temporary folder and names it to the child in the
 * environment variable TSL6_CHAIN_COMMON; the child's blank COMMON statement reads the items
 * back in order (rt_cmn_pending, rt_cmn_in_*), and the child deletes the file once it has it.
 * Arrays do not travel yet: an array item is "Advanced feature unavailable". */
#include <string.h>
#include <windows.h>

#include "rt_internal.h"

enum { FILE_NOT_FOUND = 53, FEATURE_UNAVAILABLE = 73 };
enum { TYPE_INTEGER = 1, TYPE_LONG = 2, TYPE_SINGLE = 3, TYPE_DOUBLE = 4, TYPE_CURRENCY = 5 };

void rt_inherit_std_handles(STARTUPINFOA *startup); /* shell_run.c */

static const char kCommonVariable[] = "TSL6_CHAIN_COMMON";

static rt_text g_out;     /* the record CHAIN is building */
static int g_out_begun;
static rt_text g_in;      /* the record this program was handed */
static int64_t g_in_pos;
static int g_in_loaded;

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

/* Starts `path` with `command_line`, waits for it and ends with its exit code. Returns only when
 * the program could not be started. */
static void run_in_place_of_this(const char *path, char *command_line) {
    STARTUPINFOA startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    rt_inherit_std_handles(&startup);
    PROCESS_INFORMATION process;
    if (!CreateProcessA(path, command_line, NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process)) return;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    rt_exit((int)code);
}

/* The record goes to a file of its own in the temporary folder; 0 when it cannot be written. */
static int hand_over_common(void) {
    char folder[MAX_PATH], path[MAX_PATH];
    DWORD n = GetTempPathA(sizeof folder, folder);
    if (n == 0 || n >= sizeof folder || !GetTempFileNameA(folder, "tsc", 0, path)) return 0;
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, NULL);
    if (file == INVALID_HANDLE_VALUE) return 0;
    DWORD written = 0;
    BOOL ok = WriteFile(file, g_out.bytes ? g_out.bytes : "", (DWORD)g_out.length, &written, NULL) &&
              written == (DWORD)g_out.length;
    CloseHandle(file);
    if (!ok || !SetEnvironmentVariableA(kCommonVariable, path)) {
        DeleteFileA(path);
        return 0;
    }
    return 1;
}

void rt_chain_run(const char *file) {
    rt_text path = {0};
    program_path(file, &path);
    if (GetFileAttributesA(path.bytes) == INVALID_FILE_ATTRIBUTES) {
        rt_text_release(&path);
        g_out_begun = 0;
        rt_raise_error(FILE_NOT_FOUND);
        return;
    }
    int handed = g_out_begun && hand_over_common();
    if (g_out_begun && !handed) {
        rt_text_release(&path);
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return;
    }
    rt_text line = {0};
    rt_text_add_char(&line, '"');
    rt_text_add(&line, path.bytes, (int64_t)strlen(path.bytes));
    rt_text_add_char(&line, '"');
    rt_text_add_char(&line, '\0');
    run_in_place_of_this(path.bytes, line.bytes);
    rt_text_release(&line);
    rt_text_release(&path);
    rt_raise_error(FILE_NOT_FOUND);
}

void rt_run(void) {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, sizeof path);
    if (n == 0 || n >= sizeof path) {
        rt_raise_error(FILE_NOT_FOUND);
        return;
    }
    const char *command = GetCommandLineA();
    char *line = rt_str_from_bytes(command, (int64_t)strlen(command));
    run_in_place_of_this(path, line);
    rt_string_free(line);
    rt_raise_error(FILE_NOT_FOUND);
}

/* ---- The COMMON record: a tag byte per item, then its bytes ---- */

static int32_t value_size(int32_t type) {
    return type == TYPE_INTEGER || type == TYPE_SINGLE ? 4 : 8;
}

static double read_number(int32_t type, const void *at) {
    switch (type) {
    case TYPE_INTEGER: { int32_t v; memcpy(&v, at, 4); return v; }
    case TYPE_LONG: { int64_t v; memcpy(&v, at, 8); return (double)v; }
    case TYPE_SINGLE: { float v; memcpy(&v, at, 4); return v; }
    case TYPE_CURRENCY: { int64_t v; memcpy(&v, at, 8); return (double)v / 10000.0; }
    default: { double v; memcpy(&v, at, 8); return v; }
    }
}

static void write_number(int32_t type, void *at, double value) {
    switch (type) {
    case TYPE_INTEGER: { int32_t v = (int32_t)rt_round_half_even(value); memcpy(at, &v, 4); break; }
    case TYPE_LONG: { int64_t v = (int64_t)rt_round_half_even(value); memcpy(at, &v, 8); break; }
    case TYPE_SINGLE: { float v = (float)value; memcpy(at, &v, 4); break; }
    case TYPE_CURRENCY: { int64_t v = (int64_t)rt_round_half_even(value * 10000.0); memcpy(at, &v, 8); break; }
    default: memcpy(at, &value, 8); break;
    }
}

static void out_bytes(char tag, int32_t extra, const void *bytes, int32_t count) {
    rt_text_add_char(&g_out, tag);
    rt_text_add(&g_out, (const char *)&extra, 4);
    rt_text_add(&g_out, (const char *)&count, 4);
    if (count > 0) rt_text_add(&g_out, (const char *)bytes, count);
}

void rt_cmn_out_begin(void) {
    rt_text_release(&g_out);
    g_out_begun = 1;
}

void rt_cmn_out_var(int32_t type, int64_t address) {
    if (!address) return;
    out_bytes('V', type, (const void *)(intptr_t)address, value_size(type));
}

void rt_cmn_out_str(int64_t address) {
    if (!address) return;
    const char *s = *(char *const *)(intptr_t)address;
    out_bytes('S', 0, rt_str_text(s), rt_str_length(s));
}

void rt_cmn_out_fixed(int64_t address, int32_t width) {
    if (!address) return;
    const char *buffer = *(char *const *)(intptr_t)address;
    out_bytes('S', 0, buffer ? buffer : "", buffer ? width : 0);
}

void rt_cmn_out_array(int64_t desc, int32_t type) {
    (void)desc;
    (void)type;
    rt_raise_error(FEATURE_UNAVAILABLE);
}

/* ---- Reading the record back ---- */

static void load_record(void) {
    g_in_loaded = 1;
    char path[MAX_PATH];
    DWORD n = GetEnvironmentVariableA(kCommonVariable, path, sizeof path);
    if (n == 0 || n >= sizeof path) return;
    SetEnvironmentVariableA(kCommonVariable, NULL);
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) return;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, NULL) && got > 0) rt_text_add(&g_in, chunk, got);
    CloseHandle(file);
    DeleteFileA(path);
}

int32_t rt_cmn_pending(void) {
    if (!g_in_loaded) load_record();
    return g_in_pos < g_in.length;
}

/* The next item when it has the tag; a record that ends or holds another kind of item is a
 * type mismatch, as classic BASIC reports COMMON lists that do not agree. */
static const char *next_item(char tag, int32_t *extra, int32_t *count) {
    if (!rt_cmn_pending()) return NULL;
    if (g_in.length - g_in_pos < 9 || g_in.bytes[g_in_pos] != tag) {
        g_in_pos = g_in.length;
        rt_raise_error(RT_ERR_TYPE_MISMATCH);
        return NULL;
    }
    memcpy(extra, g_in.bytes + g_in_pos + 1, 4);
    memcpy(count, g_in.bytes + g_in_pos + 5, 4);
    if (*count < 0 || *count > g_in.length - g_in_pos - 9) {
        g_in_pos = g_in.length;
        return NULL;
    }
    const char *bytes = g_in.bytes + g_in_pos + 9;
    g_in_pos += 9 + *count;
    return bytes;
}

void rt_cmn_in_var(int32_t type, int64_t address) {
    int32_t from = 0, count = 0;
    const char *bytes = next_item('V', &from, &count);
    if (!bytes || !address || count != value_size(from)) return;
    write_number(type, (void *)(intptr_t)address, read_number(from, bytes));
}

void rt_cmn_in_str(int64_t address) {
    int32_t extra = 0, count = 0;
    const char *bytes = next_item('S', &extra, &count);
    if (!bytes || !address) return;
    char **slot = (char **)(intptr_t)address;
    rt_string_free(*slot);
    *slot = rt_str_from_bytes(bytes, count);
}

void rt_cmn_in_fixed(int64_t address, int32_t width) {
    int32_t extra = 0, count = 0;
    const char *bytes = next_item('S', &extra, &count);
    if (!bytes || !address || width < 1) return;
    char *buffer = *(char **)(intptr_t)address;
    if (!buffer) return;
    int32_t n = count < width ? count : width;
    memcpy(buffer, bytes, (size_t)n);
    memset(buffer + n, ' ', (size_t)(width - n));
}

void rt_cmn_in_array(int64_t desc, int32_t type, int32_t width, int32_t runtime_lower) {
    (void)desc;
    (void)type;
    (void)width;
    (void)runtime_lower;
    rt_raise_error(FEATURE_UNAVAILABLE);
}
