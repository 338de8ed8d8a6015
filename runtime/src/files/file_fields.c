/* FIELD, LSET and RSET.
 *
 * FIELD gives each of its variables a string of the field's width whose text mirrors those
 * bytes of the file's record buffer: the variable holds that string itself, so reading it costs
 * nothing, and GET refreshes every such string of the file. The record buffer is the truth:
 * LSET and RSET write into it and refresh the strings from it, so fields that overlap agree.
 * Assigning to a FIELD variable gives it an ordinary string and ends the binding, as in
 * classic BASIC. The binding owns its string: whatever lets the string go (an assignment to the
 * variable, the end of the procedure it is local to, the release of its array) ends the binding
 * and frees the string, so bindings do not pile up and GET refreshes only the live ones. A
 * closed file's strings keep their last text until then. A FIELD of the same variable again
 * reuses its binding when the width is unchanged. */
#include <stdlib.h>
#include <string.h>

#include "program/program.h"
#include "rt_files.h"
#include "rt_public.h"
#include "strings/strings.h"

typedef struct binding {
    int32_t file; /* 0 once the file is closed */
    int32_t offset, width;
    char *text;
    char **variable;
} binding;

static binding *g_bindings;
static int32_t g_count, g_capacity;

static binding *find_by_text(const char *text) {
    for (int32_t i = 0; text != NULL && i < g_count; ++i)
        if (g_bindings[i].text == text && g_bindings[i].file != 0) return &g_bindings[i];
    return NULL;
}

static binding *find_by_variable(char **variable) {
    for (int32_t i = 0; i < g_count; ++i)
        if (g_bindings[i].variable == variable) return &g_bindings[i];
    return NULL;
}

/* The binding of a string the program let go: it ends, and its string is freed. */
static void unbind(char *text) {
    for (int32_t i = 0; i < g_count; ++i) {
        if (g_bindings[i].text != text) continue;
        g_bindings[i] = g_bindings[--g_count];
        break;
    }
    rt_str_free_bound(text);
}

#ifdef RT_COUNT_LIVE
int64_t rt_live_bindings(void) { return g_count; }
#endif

static binding *new_binding(void) {
    if (g_count == g_capacity) {
        int32_t capacity = g_capacity ? g_capacity * 2 : 16;
        binding *grown = realloc(g_bindings, sizeof *grown * (size_t)capacity);
        if (grown == NULL) return NULL;
        g_bindings = grown;
        g_capacity = capacity;
    }
    return &g_bindings[g_count++];
}

static void show(const binding *b, const rt_file *f) { memcpy(b->text, f->record + b->offset, (size_t)b->width); }

void rt_fields_refresh(int32_t number) {
    rt_file *f = rt_file_lookup(number, 1 << RT_FILE_RANDOM);
    for (int32_t i = 0; f != NULL && i < g_count; ++i)
        if (g_bindings[i].file == number) show(&g_bindings[i], f);
}

void rt_fields_detach(int32_t number) {
    for (int32_t i = 0; i < g_count; ++i)
        if (g_bindings[i].file == number) g_bindings[i].file = 0;
}

/* FIELD #file, width AS variable: the variable's slot and its length slot. */
void rt_field_bind(int32_t file, int32_t offset, int32_t width, char **variable, int32_t *length) {
    rt_file *f = rt_file_lookup(file, 1 << RT_FILE_RANDOM);
    if (f == NULL || variable == NULL) return;
    if (width < 0 || offset < 0) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    if ((int64_t)offset + width > f->record_length) {
        rt_raise_error(RT_ERR_FIELD_OVERFLOW);
        return;
    }
    binding *b = find_by_variable(variable);
    if (b == NULL || b->width != width || *variable != b->text) {
        /* The old string goes first: when it was this variable's bound one, its binding ends. */
        char *old = *variable;
        *variable = NULL;
        rt_string_free(old);
        b = new_binding();
        if (b == NULL) {
            rt_raise_error(RT_ERR_OUT_OF_MEMORY);
            return;
        }
        b->text = rt_str_alloc_bound(width, unbind);
        b->variable = variable;
        b->width = width;
        *variable = b->text;
    }
    b->file = file;
    b->offset = offset;
    show(b, f);
    if (length) *length = width;
}

/* value justified in width bytes: blanks fill, the right end is cut. */
static void justify(char *out, int32_t width, const char *value, int right) {
    int32_t n = rt_str_length(value);
    if (n > width) n = width;
    int32_t lead = right ? width - n : 0;
    memset(out, ' ', (size_t)width);
    memcpy(out + lead, rt_str_text(value), (size_t)n);
}

/* The string keeps its length; a FIELD string writes through to its record buffer. Text that
 * is not the runtime's own (a constant of the program) is never written. */
static void set_field(const char *current, const char *value, int right) {
    binding *b = find_by_text(current);
    if (b != NULL) {
        rt_file *f = rt_file_lookup(b->file, 1 << RT_FILE_RANDOM);
        if (f == NULL) return;
        justify((char *)f->record + b->offset, b->width, value, right);
        rt_fields_refresh(b->file);
        return;
    }
    if (!rt_str_writable(current)) return;
    int32_t width = rt_str_length(current);
    char *copy = rt_strdup_pub(value); /* the value may be the target itself */
    justify((char *)current, width, copy, right);
    rt_string_free(copy);
}

void rt_field_lset(const char *current, int32_t width, const char *value) {
    (void)width;
    set_field(current, value, 0);
}

void rt_field_rset(const char *current, int32_t width, const char *value) {
    (void)width;
    set_field(current, value, 1);
}

void rt_field_set_var(int32_t justification, const char *current, char **address, const char *value) {
    (void)address;
    set_field(current, value, justification == 1);
}
