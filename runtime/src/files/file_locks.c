/* LOCK and UNLOCK: byte ranges of an open file held against other programs. A RANDOM file
 * counts records, a BINARY file bytes (both from 1); a sequential file is always locked whole,
 * as is any file when no range is given. UNLOCK must name a range exactly as it was locked.
 * While a lock is in force the file is read and written straight through, so that what the
 * program sees and puts is what the file holds. */
#include "rt_files.h"
#include "rt_public.h"

static const int64_t kWholeFile = (int64_t)1 << 62;

/* The byte range of the statement's operands (-1 when left out); 0 after raising the error. */
static int byte_range(const rt_file *f, int64_t start, int64_t end, int64_t *first, int64_t *length) {
    if ((start == -1 && end == -1) || (f->mode != RT_FILE_RANDOM && f->mode != RT_FILE_BINARY)) {
        *first = 0;
        *length = kWholeFile;
        return 1;
    }
    if (start == -1) start = 1;
    if (end == -1) end = start;
    if (start < 1 || end < start || end > kWholeFile / 32768) {
        rt_raise_error(RT_ERR_BAD_RECORD_NUMBER);
        return 0;
    }
    int64_t unit = f->mode == RT_FILE_RANDOM ? f->record_length : 1;
    *first = (start - 1) * unit;
    *length = (end - start + 1) * unit;
    return 1;
}

static void lock_range(int32_t file, int64_t start, int64_t end, int lock) {
    rt_file *f = rt_file_lookup(file, RT_ANY_MODE);
    int64_t first, length;
    if (f == NULL || !byte_range(f, start, end, &first, &length)) return;
    rt_fbuf_flush(f);
    int error = rt_fh_lock(f->handle, first, length, lock);
    if (error) {
        rt_raise_error(error);
        return;
    }
    f->locks += lock ? 1 : -1;
    f->unbuffered = f->buf == NULL || f->lock_mode == 1 || f->locks > 0;
}

void rt_lock(int32_t file, int64_t start, int64_t end) { lock_range(file, start, end, 1); }
void rt_unlock(int32_t file, int64_t start, int64_t end) { lock_range(file, start, end, 0); }
