/* DIR$ and _FILES$: a pattern starts a listing, and each later call without one gives the next
 * name, "" once the names run out (and from then on). Names come sorted with letters case
 * folded, so a listing does not depend on the order the file system keeps; "." and ".." are left
 * out. DIR$ lists files only; _FILES$ lists folders too, each ending in a backslash. A pattern
 * that matches nothing, or names a folder that does not exist, gives "" at once. */
#include <string.h>

#include "program/program.h"
#include "rt_files.h"
#include "rt_public.h"
#include "strings/strings.h"

typedef struct listing {
    rt_name_list names;
    size_t next;
} listing;

static void start(listing *l, const char *pattern, const char *folder_mark) {
    rt_name_list_release(&l->names);
    l->next = 0;
    int error = rt_list_names(pattern, folder_mark, &l->names);
    if (error == RT_ERR_OUT_OF_MEMORY) rt_raise_error(error);
}

/* The result is never released by the program: it joins the ring of such strings. */
static const char *next_name(listing *l) {
    if (l->next >= l->names.count) return rt_str_unowned("", 0);
    const char *name = l->names.names[l->next++];
    return rt_str_unowned(name, (int64_t)strlen(name));
}

const char *rt_dir(const char *pattern) {
    static listing files;
    if (rt_str_length(pattern) > 0) start(&files, rt_str_text(pattern), NULL);
    return next_name(&files);
}

const char *rt_files_fn(const char *pattern, int32_t given) {
    static listing entries;
    if (given) start(&entries, rt_str_length(pattern) > 0 ? rt_str_text(pattern) : "*.*", "\\");
    return next_name(&entries);
}
