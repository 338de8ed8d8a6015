/* INPUT and LINE INPUT from the keyboard (or redirected standard input).
 *
 * The compiled INPUT statement calls rt_input_prompt, then one rt_input_<kind> per target with
 * the target's address, then rt_input_done. The targets are only noted at first: rt_input_done
 * reads the reply, and stores nothing until every field fits its target, so that a bad reply
 * ("Redo from start", then the prompt again) leaves every variable as it was. A string target
 * receives its new string before its old one is released.
 *
 * Prompts: `INPUT "Name"; a$` shows "Name? ", `INPUT "Name", a$` shows "Name" alone, and INPUT
 * without a prompt shows "? ". In the window the reply's line end moves the cursor to the next
 * line unless the statement was INPUT; or LINE INPUT; (same line). In redirected mode nothing of
 * the reply is echoed, so "Redo from start" first ends the prompt's line. The end of standard
 * input is Input past end of file. */
#include <stdint.h>
#include <stdlib.h>

#include "console/console.h"
#include "program/program.h"
#include "rt_numeric_kinds.h"
#include "rt_public.h"
#include "strings/strings.h"

typedef struct target {
    int32_t kind;
    void *address;
} target;

static struct {
    int same_line;
    char *prompt;
    int question_mark;
    target *targets;
    int32_t count, capacity;
} g_input;

static void show_prompt(void) {
    rt_print(0, g_input.prompt, 0);
    if (g_input.question_mark) rt_print(0, "? ", 0);
}

static void finish_statement(void) {
    rt_string_free(g_input.prompt);
    g_input.prompt = NULL;
    g_input.question_mark = 0;
    g_input.same_line = 0;
    g_input.count = 0;
}

void rt_input_same_line(void) { g_input.same_line = 1; }

void rt_input_prompt(const char *prompt, int32_t question_mark) {
    rt_string_free(g_input.prompt);
    g_input.prompt = rt_strdup_pub(prompt);
    g_input.question_mark = question_mark != 0;
    g_input.count = 0;
    show_prompt();
}

static void note_target(int32_t kind, void *address) {
    if (g_input.count == g_input.capacity) {
        int32_t capacity = g_input.capacity ? g_input.capacity * 2 : 8;
        target *grown = realloc(g_input.targets, (size_t)capacity * sizeof *grown);
        if (grown == NULL) {
            rt_raise_error(RT_ERR_OUT_OF_MEMORY);
            return;
        }
        g_input.targets = grown;
        g_input.capacity = capacity;
    }
    g_input.targets[g_input.count++] = (target){kind, address};
}

void rt_input_int(int32_t *address) { note_target(RT_KIND_INTEGER, address); }
void rt_input_long(int64_t *address) { note_target(RT_KIND_LONG, address); }
void rt_input_single(float *address) { note_target(RT_KIND_SINGLE, address); }
void rt_input_double(double *address) { note_target(RT_KIND_DOUBLE, address); }
void rt_input_currency(int64_t *address) { note_target(RT_KIND_CURRENCY, address); }
void rt_input_string(char **address) { note_target(RT_IN_STRING, address); }
void rt_input_kind(void *address, int32_t kind) { note_target(kind, address); }

static void store(const target *t, const rt_input_value *v) {
    if (t->kind != RT_IN_STRING) {
        rt_kind_write((int64_t)(intptr_t)t->address, t->kind, &v->number);
        return;
    }
    rt_str_replace((char **)t->address, v->text);
}

/* Reads a reply and ends its line on the screen; 0 (and Input past end of file) at the end of
 * standard input. */
static int read_reply(rt_text *line) {
    if (!rt_read_reply(line)) {
        rt_raise_error(RT_ERR_INPUT_PAST_END);
        return 0;
    }
    if (rt_output_mode() == RT_OUTPUT_WINDOW && !g_input.same_line) rt_println();
    return 1;
}

static void redo_from_start(void) {
    if (rt_console()->column != 0) rt_println();
    rt_print(0, "Redo from start", 0);
    rt_println();
    show_prompt();
}

static int try_store(const rt_text *line, rt_input_value *values) {
    int32_t *kinds = malloc(((size_t)g_input.count + 1) * sizeof *kinds);
    if (kinds == NULL) {
        rt_raise_error(RT_ERR_OUT_OF_MEMORY);
        return 1;
    }
    for (int32_t i = 0; i < g_input.count; ++i) kinds[i] = g_input.targets[i].kind;
    int fits = rt_input_parse(line->bytes ? line->bytes : "", line->length, kinds, g_input.count, values);
    free(kinds);
    if (fits)
        for (int32_t i = 0; i < g_input.count; ++i) store(&g_input.targets[i], &values[i]);
    return fits;
}

void rt_input_done(void) {
    rt_text line = {0};
    rt_input_value *values = malloc(((size_t)g_input.count + 1) * sizeof *values);
    if (values == NULL) rt_raise_error(RT_ERR_OUT_OF_MEMORY);
    while (values != NULL && read_reply(&line) && !try_store(&line, values)) redo_from_start();
    free(values);
    rt_text_release(&line);
    finish_statement();
}

/* RANDOMIZE without a seed. A reply that never comes (the end of standard input) leaves the
 * sequence as it was. */
void rt_randomize_ask(void) {
    int32_t seed = INT32_MIN;
    char *prompt = rt_str_from_bytes("Random-number seed (-32768 to 32767)", 36);
    rt_input_prompt(prompt, 1);
    rt_string_free(prompt);
    rt_input_int(&seed);
    rt_input_done();
    if (seed != INT32_MIN) rt_randomize(seed);
}

/* LINE INPUT into its variable: the line replaces the variable's string, which stays when
 * there is no line (the end of standard input). */
void rt_line_input_console_to(char **slot) {
    rt_text line = {0};
    if (read_reply(&line)) rt_str_replace(slot, rt_str_from_bytes(line.bytes, line.length));
    rt_text_release(&line);
    finish_statement();
}

/* LINE INPUT: the whole line, as typed; its prompt (if any) was shown by rt_input_prompt. */
char *rt_line_input_console(void) {
    rt_text line = {0};
    char *result = read_reply(&line) ? rt_str_from_bytes(line.bytes, line.length) : rt_str_alloc(0);
    rt_text_release(&line);
    finish_statement();
    return result;
}
