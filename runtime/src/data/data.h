/* Arrays as other families see them: descriptors of whole arrays and their elements in
 * classic widths. */
#ifndef TSL6_RT_DATA_H
#define TSL6_RT_DATA_H

#include <stdint.h>

/* ---- Arrays as classic memory (array_view.c) ---- */

/* A view code: the element's byte width, and flags; the compiler computes the same codes. */
enum { RT_VIEW_WIDTH = 15, RT_VIEW_FLOAT = 16, RT_VIEW_UNSIGNED = 32, RT_VIEW_SLOT64 = 64 };
int rt_view_valid(int32_t view);
int64_t rt_view_width(int32_t view);
/* `count` elements from their 8-byte slots to their classic bytes, and back. */
void rt_view_pack(const void *slots, int32_t view, int64_t count, unsigned char *out);
void rt_view_unpack(const unsigned char *in, int32_t view, int64_t count, void *slots);
/* A scratch buffer of at least `bytes` for packed elements; NULL after error 7. */
unsigned char *rt_view_buffer(int64_t bytes);

/* ---- Descriptors of whole arrays passed to procedures (arrays.c, common.c) ----
 * Fields of 8 bytes: the address of the caller's data slot, the dimension count, the
 * temporary-slot flag, then lower bound and count of each of four dimensions (read as int32),
 * then for each the addresses of the slots its lower and upper bound are kept in while the call
 * lasts: the caller's own bound slots for an array it may resize, so that the parameter and
 * the array are one array whatever name resizes it; else the descriptor's own. Field 19 is the
 * address of the dimension count the same way: the caller's rank slot, or `dims`. */
enum { RT_DESC_DIMS = 4 };
typedef struct rt_array_desc {
    int64_t *slot;
    int64_t dims;
    int64_t temporary;
    struct {
        int32_t lower, pad0;
        int32_t count, pad1;
    } dim[RT_DESC_DIMS];
    struct {
        int32_t *lower, *upper;
    } bound[RT_DESC_DIMS];
    int64_t *rank;
    int32_t own[RT_DESC_DIMS][2];
    int64_t width; /* n of an array of STRING * n, whatever the parameter says; else 0 */
} rt_array_desc;

/* ---- Blank COMMON across CHAIN (common.c) ----
 * rt_cmn_offer offers the record CHAIN collected to the next program started, and to it alone:
 * 1 offered, 0 nothing to offer, -1 it could not be. rt_cmn_offer_end, once the start has been
 * tried, withdraws the offer and drops the record. rt_cmn_adopt takes the record this program
 * was handed, at its start. */
int rt_cmn_offer(void);
void rt_cmn_offer_end(void);
void rt_cmn_adopt(void);

/* A block that COMMON brought keeps a mark until the DIM that meets it (arrays.c). */
void rt_array_set_arrived(int64_t block, int arrived);
int rt_array_arrived(int64_t block);

/* The test build counts the array blocks, array argument descriptors and C buffers of records
 * made and not yet let go (rt_live_blocks), so that a test can show a loop's do not pile up. */
#ifdef RT_COUNT_LIVE
void rt_count_blocks(int64_t change);
#define COUNT_BLOCKS(n) rt_count_blocks(n)
#else
#define COUNT_BLOCKS(n) ((void)0)
#endif

#endif
