/* The file host for the native tests: POSIX calls in place of the Windows ones of
 * runtime/src/files/file_host.c, with the same BASIC errors for the same failures. */
#define _XOPEN_SOURCE 700
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/rt_files.h"

/* Failures with no case of their own, such as EMFILE, come back as RT_ERR_DEVICE_IO, so the result
   is an error code even for an unexpected errno. */
static int basic_error(int code) {
    switch (code) {
    case ENOENT: return RT_ERR_FILE_NOT_FOUND;
    case ENOTDIR: return RT_ERR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM: return RT_ERR_PERMISSION_DENIED;
    case EISDIR: return RT_ERR_PATH_ACCESS;
    case ENOSPC: return RT_ERR_DISK_FULL;
    default: return RT_ERR_DEVICE_IO;
    }
}

/* Reads errno as it stands, so it must be called before another library call can change it. */
int rt_fh_last_error(void) { return basic_error(errno); }

int rt_fh_open(const char *path, enum rt_file_mode mode, int32_t lock_mode, void **handle) {
    return rt_fh_open_access(path, mode, lock_mode, RT_ACCESS_ANY, handle);
}

int rt_fh_open_access(const char *path, enum rt_file_mode mode, int32_t lock_mode, int32_t access, void **handle) {
    (void)lock_mode;
    /* Without an access clause, modes other than INPUT and OUTPUT open for both directions and
       create a missing file. */
    int flags = O_RDWR | O_CREAT;
    if (mode == RT_FILE_INPUT) flags = O_RDONLY;
    if (mode == RT_FILE_OUTPUT) flags = O_WRONLY | O_CREAT | O_TRUNC;
    /* Replacing the flags outright also drops O_CREAT and O_TRUNC, so read access neither creates
       nor empties a file. */
    if (access == RT_ACCESS_READ) flags = O_RDONLY;
    /* Only the direction changes here; O_CREAT and O_TRUNC stay as the mode set them. */
    if (access == RT_ACCESS_WRITE) flags = (flags & ~(O_RDWR | O_RDONLY)) | O_WRONLY;
    int fd = open(path, flags, 0644);
    if (fd < 0) return basic_error(errno);
    *handle = (void *)(intptr_t)(fd + 1);
    return 0;
}

/* A handle is the descriptor plus one, so descriptor 0 does not turn into a null pointer;
   descriptor 3 travels as handle 4 and comes back as 3. */
static int fd_of(void *handle) { return (int)(intptr_t)handle - 1; }

int64_t rt_fh_test_reads, rt_fh_test_bytes_read;

/* The end of the file is no error: pread gives 0, *got becomes 0 and the result is 0. A short read
   likewise succeeds, so callers must look at *got. The counters are updated on failures too, with
   0 bytes added. */
int rt_fh_read_at(void *handle, int64_t pos, void *bytes, int32_t count, int32_t *got) {
    rt_fh_test_reads++;
    ssize_t n = pread(fd_of(handle), bytes, (size_t)count, (off_t)pos);
    *got = n > 0 ? (int32_t)n : 0;
    rt_fh_test_bytes_read += *got;
    return n < 0 ? basic_error(errno) : 0;
}

int rt_fh_write_at(void *handle, int64_t pos, const void *bytes, int32_t count) {
    ssize_t n = pwrite(fd_of(handle), bytes, (size_t)count, (off_t)pos);
    if (n < 0) return basic_error(errno);
    /* A write that stops short sets no errno, so it is reported as a full disk. */
    return n == count ? 0 : RT_ERR_DISK_FULL;
}

int64_t rt_fh_size(void *handle) {
    struct stat st;
    return fstat(fd_of(handle), &st) == 0 ? (int64_t)st.st_size : 0;
}

void rt_fh_close(void *handle) { close(fd_of(handle)); }

int rt_fh_lock(void *handle, int64_t start, int64_t length, int lock) {
    (void)handle, (void)start, (void)length, (void)lock;
    return 0;
}

/* The caller owns the result and releases it with free on either path. realpath fails for a file
   that does not exist yet, and a copy of the path as given then stands in. */
char *rt_fh_full_path(const char *path) {
    char *full = realpath(path, NULL);
    return full ? full : strdup(path);
}

int rt_fh_plain_name(const char *path) { return path[0] != '\0' && strpbrk(path, "*?") == NULL; }

int32_t rt_fh_os_handle(void *handle) { return fd_of(handle); }
