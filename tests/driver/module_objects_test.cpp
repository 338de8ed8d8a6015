// Module initialiser names and the marker scan of real NASM-made objects, whole and damaged.
#include <gtest/gtest.h>

#include <random>

#include "driver/basic_compiler.h"
#include "test_support.h"

using namespace test;

namespace {

// Gathers what one scan_obj call returns, fills in and prints. The flags start false and the lists
// empty, so whatever is set afterwards came from that one object.
struct Scan {
    bool ok = false;
    std::vector<std::string> inits, libs;
    bool gfx = false, err = false;
    std::string messages;
};

// Gives each scan a new Scan, so nothing carries over from an earlier object. Standard error is
// captured around the call because a damaged marker still gives true and shows itself only through
// its warning text.
Scan scan(const fs::path& obj) {
    Scan s;
    testing::internal::CaptureStderr();
    s.ok = BasicCompiler::scan_obj(obj.string(), s.inits, s.gfx, s.err, s.libs);
    s.messages = testing::internal::GetCapturedStderr();
    return s;
}

// A library marker carries its name as pairs of hex digits, followed by an optional underscore and
// module name. 433A5C6C6962735C666F6F reads C:\libs\foo and 6D796C6962, which has no suffix, reads
// mylib. 414 gives A, its odd last digit being dropped, and the marker with no digits at all adds
// no library.
const char* kMarkedModule =
    "extern TSL6_MODINIT_OTHER\n"  // only referenced: not this module's
    "extern TSL6_ERR_OTHER\n"
    "section .text\n"
    "global TSL6_MODINIT_PROG\n"
    "TSL6_MODINIT_PROG:\n"
    "    call TSL6_MODINIT_OTHER\n"
    "    lea rax, [rel TSL6_ERR_OTHER]\n"
    "TSL6_ERR_LOCAL:\n"  // a local label, not an external symbol
    "    ret\n"
    "section .data\n"
    "global TSL6_GFX_PROG\n"
    "TSL6_GFX_PROG: db 0\n"
    "global TSL6_LIB_433A5C6C6962735C666F6F_PROG\n"
    "TSL6_LIB_433A5C6C6962735C666F6F_PROG: db 0\n"
    "global TSL6_LIB_414_PROG\n"
    "TSL6_LIB_414_PROG: db 0\n"
    "global TSL6_LIB__PROG\n"
    "TSL6_LIB__PROG: db 0\n"
    "global TSL6_LIB_6D796C6962\n"
    "TSL6_LIB_6D796C6962: db 0\n";

}  // namespace

TEST(ModuleObjects, InitialiserNames) {
    struct Case {
        std::string path, name;
    };
    // The name comes from the file name without its folder and last extension, in upper case.
    // Other bytes become an underscore and two hex digits, so a blank gives _20 and byte E9 gives
    // _E9. An underscore is doubled, which keeps a_b (A__B) apart from such codes. A lone .bas
    // counts as a name without extension, hence _2EBAS.
    const Case cases[] = {
        {"prog.bas", "TSL6_MODINIT_PROG"}, {"a b.bas", "TSL6_MODINIT_A_20B"},
        {"a.b.bas", "TSL6_MODINIT_A_2EB"}, {"a_b.bas", "TSL6_MODINIT_A__B"},
        {".bas", "TSL6_MODINIT__2EBAS"},   {"dir/my-mod.rev.bas", "TSL6_MODINIT_MY_2DMOD_2EREV"},
        {"Mod2", "TSL6_MODINIT_MOD2"},     {"caf\xe9.bas", "TSL6_MODINIT_CAF_E9"},
    };
    for (const auto& c : cases) EXPECT_EQ(BasicCompiler::module_init_name(c.path), c.name) << c.path;
}

TEST(ModuleObjects, ScanReadsTheMarkersThatTheObjectDefines) {
    fs::path dir = scratch_dir("scan_markers");
    Scan s = scan(assemble(dir, "prog", kMarkedModule));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.inits, std::vector<std::string>{"TSL6_MODINIT_PROG"});
    EXPECT_TRUE(s.gfx);
    EXPECT_FALSE(s.err) << "referenced and local error markers must not count";
    // Comparing the whole list checks the order, which follows the definitions in the source, and
    // also shows that the marker without digits left no empty entry between A and mylib.
    EXPECT_EQ(s.libs, (std::vector<std::string>{"C:\\libs\\foo", "A", "mylib"}));
    // An odd digit or an empty name is passed over silently, unlike the damaged markers in the
    // warning test below.
    EXPECT_EQ(s.messages, "");
}

// scan_obj can turn a flag on but leaves it alone when the object has no such marker. One pair of
// flags can therefore gather the markers of several objects scanned in turn.
TEST(ModuleObjects, FlagsAreNeverReset) {
    fs::path dir = scratch_dir("scan_flags");
    Scan s;
    s.gfx = s.err = true;
    // Called directly because the scan helper would start from a new Scan with both flags false,
    // and the test needs them true beforehand.
    BasicCompiler::scan_obj(assemble(dir, "plain", "section .text\nret\n").string(), s.inits, s.gfx, s.err, s.libs);
    EXPECT_TRUE(s.gfx && s.err);
}

TEST(ModuleObjects, ADamagedLibraryMarkerIsIgnoredWithAWarning) {
    fs::path dir = scratch_dir("scan_damaged_marker");
    // 4G is not a pair of hex digits and 00 would put a zero byte into the name, so both markers
    // are dropped with a warning. The sound marker 42 after them must still give B, and the scan
    // as a whole still succeeds.
    fs::path obj = assemble(dir, "odd",
                            "section .data\n"
                            "global TSL6_LIB_4G41_M\nTSL6_LIB_4G41_M: db 0\n"
                            "global TSL6_LIB_0041_M\nTSL6_LIB_0041_M: db 0\n"
                            "global TSL6_LIB_42_M\nTSL6_LIB_42_M: db 0\n");
    Scan s = scan(obj);
    EXPECT_TRUE(s.ok);
    EXPECT_EQ(s.libs, std::vector<std::string>{"B"});
    // The warning has to name both the marker and the object, so that a user linking several
    // objects can tell which one is damaged.
    EXPECT_NE(s.messages.find("TSL6_LIB_4G41_M in " + obj.string()), std::string::npos) << s.messages;
    EXPECT_NE(s.messages.find("TSL6_LIB_0041_M"), std::string::npos) << s.messages;
}

TEST(ModuleObjects, UnreadableAndForeignFilesGiveFalse) {
    fs::path dir = scratch_dir("scan_foreign");
    write_file(dir / "text.obj", "this is not an object file at all");
    // 64 86 is the machine number of an x64 COFF object in little-endian order. The file thus
    // starts correctly but ends long before its 20-byte header is complete, whereas text.obj is
    // long enough and has the wrong start.
    write_file(dir / "short.obj", std::string("\x64\x86", 2));
    EXPECT_FALSE(scan(dir / "missing.obj").ok);
    EXPECT_FALSE(scan(dir / "text.obj").ok);
    EXPECT_FALSE(scan(dir / "short.obj").ok);
    EXPECT_FALSE(scan(dir).ok);  // a folder
}

// Every truncation and a few thousand bit flips of a real object: the scan may find less or
// give false, but never crashes, hangs or reports a marker the bytes do not hold.
TEST(ModuleObjects, DamagedObjectsNeverCrashTheScan) {
    fs::path dir = scratch_dir("scan_fuzz");
    const std::string whole = read_file(assemble(dir, "prog", kMarkedModule));
    const fs::path damaged = dir / "damaged.obj";
    for (size_t len = 0; len < whole.size(); ++len) {
        write_file(damaged, whole.substr(0, len));
        Scan s = scan(damaged);
        // A COFF file header takes 20 bytes, so a shorter file can't be an object and must give
        // false. For longer cuts either answer is allowed; getting through the scan is the test.
        if (len < 20) EXPECT_FALSE(s.ok) << len;
    }
    // The fixed seed gives the same damage in each run, so a crash in some round can be repeated.
    std::mt19937 rng(12345);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = whole;
        int flips = 1 + static_cast<int>(rng() % 4);
        // Picks one byte and toggles one of its eight bits. With up to four flips a round, two can
        // hit the same bit and cancel out, which does no harm because no result is checked here.
        for (int i = 0; i < flips; ++i) bytes[rng() % bytes.size()] ^= static_cast<char>(1 << (rng() % 8));
        write_file(damaged, bytes);
        scan(damaged);
    }
    // The header's own fields: a huge symbol count or offset must be refused, not followed.
    for (size_t field : {8u, 12u}) {
        std::string bytes = whole;
        // Offset 8 of the COFF header holds the file position of the symbol table and offset 12
        // the number of symbols, four bytes each. Filling one with FF makes it 4294967295, far
        // beyond the end of this small file.
        for (size_t i = 0; i < 4; ++i) bytes[field + i] = '\xff';
        write_file(damaged, bytes);
        EXPECT_FALSE(scan(damaged).ok) << field;
    }
}

// The headings a module object carries come back as written, whatever bytes its file name holds.
TEST(ModuleObjects, HeadingsComeBackFromTheObject) {
    ProcHeading sub;
    sub.role = ProcHeading::Role::Defined;
    sub.key = "ADDBOOK";
    sub.code = "s.str.i16";
    sub.place = "5:1";
    sub.text = "SUB AddBook (STRING, INTEGER)";
    // The copy keeps the key ADDBOOK although its text names Fill. The fields are carried as plain
    // data, and the reader is not expected to check one against another.
    ProcHeading declared = sub;
    declared.role = ProcHeading::Role::DeclaredByValue;
    declared.code = "s.vi16";
    declared.place = "2:3";
    declared.text = "DECLARE SUB Fill (BYVAL INTEGER)";
    // Backquotes, double quotes, a backslash and a byte above 127 are the awkward cases for a
    // string in NASM source. The name has to be written so that the assembler puts exactly these
    // bytes into the object.
    const std::string file = "dir\\my `odd` caf\xe9 \"mod\".bas";
    fs::path dir = scratch_dir("headings");
    const fs::path obj =
        assemble(dir, "mod", "section .text\n    ret\n" + BasicCompiler::headings_section(file, {sub, declared}));
    std::string read = "unchanged";
    const std::vector<ProcHeading> back = BasicCompiler::object_headings(obj.string(), read);
    EXPECT_EQ(read, file);
    ASSERT_EQ(back.size(), 2u);
    // The headings must come back in the order in which they were given to headings_section, so
    // they are compared by index.
    for (size_t i = 0; i < 2; ++i) {
        const ProcHeading& want = i == 0 ? sub : declared;
        EXPECT_EQ(back[i].role, want.role);
        EXPECT_EQ(back[i].key, want.key);
        EXPECT_EQ(back[i].code, want.code);
        EXPECT_EQ(back[i].place, want.place);
        EXPECT_EQ(back[i].text, want.text);
    }
    EXPECT_EQ(BasicCompiler::headings_section(file, {}), "") << "a module without procedures carries no section";
    // Set again to a known word, because the call above filled it with the file name. An object
    // without the section must leave the caller's string as it was instead of clearing it.
    read = "unchanged";
    EXPECT_TRUE(
        BasicCompiler::object_headings(assemble(dir, "none", "section .text\n    ret\n").string(), read).empty());
    EXPECT_EQ(read, "unchanged");
}

// The COMMON headings come back beside the procedure headings, each from its own section; a line
// whose numbers are damaged is left out.
TEST(ModuleObjects, CommonHeadingsComeBackFromTheObject) {
    CommonHeading record;
    record.block = "N_TOTALS";
    record.position = 2;
    record.positions = 3;
    record.code = "rPLACE$i16$str4$k4a";
    record.place = "7:1";
    record.text = "COMMON /totals/ p() AS Place (INTEGER, STRING * 4, _UNSIGNED LONG)";
    ProcHeading sub;
    sub.key = "SHOW";
    sub.code = "s";
    sub.place = "9:1";
    sub.text = "SUB Show ()";
    const std::string file = "dir\\mod.bas";
    fs::path dir = scratch_dir("commons");
    // The last section is written by hand with x where the position number belongs, in the order
    // block, position, positions, code, place, text. That line must be skipped without losing the
    // good record, so one heading is expected back. The procedure section in the same object must
    // not be mixed in either.
    const fs::path obj = assemble(dir, "mod",
                                  "section .text\n    ret\n" + BasicCompiler::headings_section(file, {sub}) +
                                      BasicCompiler::commons_section(file, {record}) +
                                      "section .tslcmn info\n    db `BLANK x 1 i16 1:1 COMMON g AS INTEGER`, 10\n");
    std::string read;
    const std::vector<CommonHeading> back = BasicCompiler::object_commons(obj.string(), read);
    EXPECT_EQ(read, file);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].block, record.block);
    EXPECT_EQ(back[0].position, 2);
    EXPECT_EQ(back[0].positions, 3);
    EXPECT_EQ(back[0].code, record.code);
    EXPECT_EQ(back[0].place, record.place);
    EXPECT_EQ(back[0].text, record.text);
    EXPECT_EQ(BasicCompiler::object_headings(obj.string(), read).size(), 1u);
    EXPECT_EQ(BasicCompiler::commons_section(file, {}), "") << "a module without COMMON carries no section";
}
