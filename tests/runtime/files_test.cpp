// The file table and its buffers, natively: long sequential files and scattered records cross
// the 64 KiB buffer in every direction and still read back what was written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "test_host.h"
extern "C" {
#include "files/rt_files.h"
extern int64_t rt_fh_test_reads, rt_fh_test_bytes_read;  // counted by file_host_posix.c
int64_t rt_live_strings(void);                           // strings.c and file_fields.c, counted in this build
int64_t rt_live_bindings(void);
}

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        rt_test_reset();
        snprintf(dir, sizeof dir, "/tmp/tsl6_files_XXXXXX");
        ASSERT_NE(mkdtemp(dir), nullptr);
        ASSERT_EQ(chdir(dir), 0);
    }
    void TearDown() override {
        rt_files_close_all();
        std::string command = std::string("rm -rf ") + dir;
        ASSERT_EQ(system(command.c_str()), 0);
    }
    static std::string line(int32_t file) {
        char* s = rt_file_line_input(file);
        std::string text(rt_str_text(s), rt_str_length(s));
        rt_string_free(s);
        return text;
    }
    char dir[64];
};

TEST_F(Files, LinesAcrossManyBuffersReadBackInOrder) {
    rt_file_open(1, "L.TXT", RT_FILE_OUTPUT, 0, 0, 0);
    for (int i = 0; i < 20000; ++i) {
        rt_file_print_string(1, "row");
        rt_file_print_int(1, i);
        rt_file_println(1);
    }
    rt_file_close(1);
    rt_file_open(1, "L.TXT", RT_FILE_INPUT, 0, 0, 0);
    EXPECT_EQ(rt_lof(1), 20000 * 7 + 88890);  // "row ", the digits, " " and CR LF
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(line(1), "row " + std::to_string(i) + " ") << i;
    EXPECT_EQ(rt_eof(1), -1);
    EXPECT_EQ(rt_test_catch_exit([] { rt_file_line_input(1); }), RT_ERR_INPUT_PAST_END);
}

TEST_F(Files, ScatteredRecordsMixWritesAndReads) {
    rt_file_open(2, "R.DAT", RT_FILE_RANDOM, 100, 0, 0);
    for (int32_t r = 1; r <= 3000; ++r) rt_put_random_int(2, r, r);
    for (int32_t r = 3000; r >= 1; r -= 7) rt_put_random_int(2, r, -r);
    int32_t value = 0;
    for (int32_t r = 1; r <= 3000; ++r) {
        rt_get_random_int(2, (r * 31) % 3000 + 1, &value);
        int32_t at = (r * 31) % 3000 + 1;
        ASSERT_EQ(value, (3000 - at) % 7 == 0 ? -at : at) << at;
    }
    EXPECT_EQ(rt_lof(2), 300000);
    EXPECT_EQ(rt_loc(2), (3000 * 31) % 3000 + 1);
}

// A GET here and there reads about what its record needs, not a buffer's worth; reading on
// in order still takes whole buffers.
TEST_F(Files, ScatteredGetsReadLittleAndSequentialReadsReadWholeBuffers) {
    enum { RECORDS = 20000, LENGTH = 32 };
    rt_file_open(3, "S.DAT", RT_FILE_RANDOM, LENGTH, 0, 0);
    for (int32_t r = 1; r <= RECORDS; ++r) rt_put_random_int(3, r, r);
    int32_t value = 0;
    rt_fh_test_reads = rt_fh_test_bytes_read = 0;
    for (int32_t r = 1; r <= 1000; ++r) {
        int32_t at = (r * 7919) % RECORDS + 1;
        rt_get_random_int(3, at, &value);
        ASSERT_EQ(value, at);
    }
    EXPECT_LE(rt_fh_test_bytes_read, 1000 * 4096);
    rt_fh_test_reads = 0;
    for (int32_t r = 1; r <= RECORDS; ++r) {
        rt_get_random_int(3, r, &value);
        ASSERT_EQ(value, r);
    }
    EXPECT_LE(rt_fh_test_reads, RECORDS * LENGTH / RT_FILE_BUFFER + 3);
}

TEST_F(Files, ErrorsOfTheTable) {
    struct Case {
        void (*run)();
        int error;
    } cases[] = {
        {[] { rt_file_open(1, "MISSING", RT_FILE_INPUT, 0, 0, 0); }, RT_ERR_FILE_NOT_FOUND},
        {[] { rt_file_open(0, "A", RT_FILE_OUTPUT, 0, 0, 0); }, RT_ERR_BAD_FILE_NUMBER},
        {[] { rt_file_open(1, "A", 9, 0, 0, 0); }, RT_ERR_BAD_FILE_MODE},
        {[] { rt_file_open(1, "", RT_FILE_OUTPUT, 0, 0, 0); }, RT_ERR_BAD_FILE_NAME},
        {[] { rt_file_open(1, "R", RT_FILE_RANDOM, 0, 0, 0); }, RT_ERR_ILLEGAL_FUNCTION_CALL},
        {[] { rt_eof(7); }, RT_ERR_BAD_FILE_NUMBER},
    };
    for (const Case& c : cases) EXPECT_EQ(rt_test_catch_exit(c.run), c.error);
}

char* g_read;

// ACCESS READ opens a read-only file and refuses every write; a mode that would write to it
// (OUTPUT would empty it) is refused at OPEN. ACCESS WRITE refuses reads.
TEST_F(Files, AccessClauseRefusesTheOtherDirection) {
    rt_file_open(1, "RO.DAT", RT_FILE_OUTPUT, 0, 0, 0);
    rt_file_print_string(1, "ABCD");
    rt_file_close(1);
    chmod("RO.DAT", 0444);
    rt_file_open(1, "RO.DAT", RT_FILE_BINARY, 0, 0, RT_ACCESS_READ);
    EXPECT_EQ(rt_test_catch_exit([] { rt_put_random_str(1, 1, "xy"); }), RT_ERR_PERMISSION_DENIED);
    rt_file_close(1);
    EXPECT_EQ(rt_test_catch_exit([] { rt_file_open(1, "RO.DAT", RT_FILE_OUTPUT, 0, 0, RT_ACCESS_READ); }),
              RT_ERR_PERMISSION_DENIED);
    EXPECT_EQ(rt_test_catch_exit([] { rt_file_open(1, "RO.DAT", RT_FILE_INPUT, 0, 0, RT_ACCESS_WRITE); }),
              RT_ERR_PERMISSION_DENIED);
    chmod("RO.DAT", 0644);
    rt_file_open(1, "RO.DAT", RT_FILE_INPUT, 0, 0, RT_ACCESS_READ);
    EXPECT_EQ(line(1), "ABCD");
    rt_file_close(1);
    rt_file_open(2, "W.DAT", RT_FILE_BINARY, 0, 0, RT_ACCESS_WRITE);
    rt_put_random_str(2, 1, "xy");
    EXPECT_EQ(rt_test_catch_exit([] { rt_get_random_str(2, 1, &g_read, 1); }), RT_ERR_PERMISSION_DENIED);
    rt_file_close(2);
}

char* g_kept;

// GET into a string stores the new string before it releases the old one: a GET that fails
// leaves the variable holding its old, live string.
TEST_F(Files, AFailedGetLeavesTheStringAsItWas) {
    g_kept = rt_strdup_pub("keep");
    EXPECT_EQ(rt_test_catch_exit([] { rt_get_random_str(9, 1, &g_kept, 1); }), RT_ERR_BAD_FILE_NUMBER);
    EXPECT_STREQ(rt_str_text(g_kept), "keep");
    rt_file_open(3, "S.DAT", RT_FILE_BINARY, 0, 0, 0);
    rt_put_random_str(3, 1, "abcdef");
    rt_get_random_str(3, 3, &g_kept, 1);  // as many bytes as the string holds
    EXPECT_STREQ(rt_str_text(g_kept), "cdef");
    rt_string_free(g_kept);
}

// A FIELD variable's binding owns its string: whatever lets the string go (an assignment, A$ =
// A$ + ..., the end of the procedure it is local to) ends the binding and frees it; a FIELD of
// the same variable at the same width keeps its binding.
TEST_F(Files, LettingAFieldStringGoEndsItsBinding) {
    rt_file_open(1, "F.DAT", RT_FILE_RANDOM, 16, 0, 0);
    const int64_t strings = rt_live_strings(), bindings = rt_live_bindings();
    char* a = nullptr;
    int32_t width = 0;
    rt_field_bind(1, 0, 8, &a, &width);
    rt_field_bind(1, 0, 8, &a, &width);
    EXPECT_EQ(rt_live_bindings(), bindings + 1);
    rt_field_bind(1, 0, 4, &a, &width);
    EXPECT_EQ(rt_live_bindings(), bindings + 1);
    EXPECT_EQ(rt_live_strings(), strings + 1);
    a = rt_str_append(a, "x");  // the field string goes; a holds an ordinary one
    EXPECT_EQ(rt_live_bindings(), bindings);
    rt_field_bind(1, 4, 8, &a, &width);  // the ordinary string goes
    EXPECT_EQ(rt_live_strings(), strings + 1);
    char* kept = a;
    rt_files_close_all();  // the text stays the variable's until it goes
    EXPECT_EQ(kept, a);
    rt_string_free(a);
    EXPECT_EQ(rt_live_bindings(), bindings);
    EXPECT_EQ(rt_live_strings(), strings);
}

}  // namespace
