// DLL builds: export names, the stub, definition and wrapper texts, and a real DLL linked by
// run_linker and called from a C program under Wine.
#include <gtest/gtest.h>

#include "driver/basic_compiler.h"
#include "driver/dll_texts.h"
#include "test_support.h"

using namespace test;

namespace {

// Builds a procedure record and works out c_callable from the parameters: an array or a TYPE has
// an empty native type, and one such parameter rules out a C wrapper. With no parameters the loop
// does nothing and the procedure stays callable.
BasicCompiler::DllProc proc(std::string name, std::string symbol, std::string ret, std::string ret_native,
                            std::vector<ProcParamSig> params) {
    BasicCompiler::DllProc p;
    p.name = std::move(name);
    p.symbol = std::move(symbol);
    p.ret_type = std::move(ret);
    p.ret_native = std::move(ret_native);
    p.params = std::move(params);
    p.c_callable = true;
    for (const auto& q : p.params)
        if (q.native.empty()) p.c_callable = false;
    return p;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(DllExports, ExportNames) {
    struct Case {
        std::string in, out;
    };
    // Type characters are cut from the end as long as there are some, so "Hex$~%" gives "Hex" and
    // "%&" gives an empty name. Characters left over that a C name cannot hold become underscores.
    for (const auto& c :
         {Case{"Count&", "Count"}, Case{"Hex$~%", "Hex"}, Case{"My.Sub", "My_Sub"}, Case{"%&", ""}, Case{"a`b", "a_b"}})
        EXPECT_EQ(BasicCompiler::dll_export_name(c.in), c.out) << c.in;
}

TEST(DllExports, StubStartsTheRuntimeOnceThenJumps) {
    BasicCompiler c;
    c.module_init_symbol = "TSL6_MODINIT_LIB";
    c.dll_init_names = {"TSL6_MODINIT_M1"};
    c.dll_procs = {proc("Area#", "Area_f64", "f64", "f64", {{"w#", "f64", "f64"}})};
    const std::string s = c.dll_stub_asm();
    // The ready flag starts at 0, which is what sends the first call through the start routine.
    EXPECT_TRUE(
        s.starts_with("; export stubs for a DLL made by tsl6 -dll\ndefault rel\nsection .data\n"
                      "tsl6_dll_ready: dd 0\nsection .text\n"))
        << s;
    // The order of the calls matters: the runtime first, then the other modules, then the DLL's
    // own module. Taking 40 bytes off the stack gives the 32 bytes of shadow space that Win64
    // callees expect, plus 8 to bring the stack back to a multiple of 16 after the return address.
    EXPECT_TRUE(has(s,
                    "extern rt_dll_init\nextern rt_dll_start\nextern TSL6_MODINIT_M1\n"
                    "extern TSL6_MODINIT_LIB\nextern Area_f64\n"
                    "tsl6_dll_inits:\n    sub rsp, 40\n    call rt_dll_init\n    call TSL6_MODINIT_M1\n"
                    "    call TSL6_MODINIT_LIB\n    add rsp, 40\n    ret\ntsl6_dll_start:\n    push rcx\n"));
    // The ready flag is the runtime's to set, once the start has finished.
    EXPECT_TRUE(has(s,
                    "    movdqu [rsp + 80], xmm3\n    lea rcx, [tsl6_dll_inits]\n    lea rdx, [tsl6_dll_ready]\n"
                    "    call rt_dll_start\n    movdqu xmm0, [rsp + 32]\n"));
    EXPECT_FALSE(has(s, "mov dword [tsl6_dll_ready]"));
    // The stub jumps to the procedure instead of calling it, so the return address and any stack
    // arguments stay where the procedure expects them. The start routine saves and restores the
    // argument registers for the same reason. Once the flag is set, a call costs one compare and
    // one jump.
    EXPECT_TRUE(has(s,
                    "    pop rcx\n    ret\nglobal TSL6DLL_0\nTSL6DLL_0:\n    cmp dword [tsl6_dll_ready], 0\n"
                    "    jne Area_f64\n    call tsl6_dll_start\n    jmp Area_f64\n"));
}

TEST(DllExports, DefinitionFileSkipsRepeatedNames) {
    std::vector<BasicCompiler::DllProc> procs = {proc("Area#", "Area_f64", "f64", "f64", {}),
                                                 proc("Area!", "Area_f32", "f32", "f32", {}),
                                                 proc("Fill", "Fill", "", "", {{"a()", "array:i32", ""}})};
    // Area# and Area! both shorten to Area, and the first one gets the plain name; the second can
    // still be reached as TSL6P_Area_f32. Fill takes an array and so has no TSL6C entry. The
    // numbers are positions in the list, which is why skipping a plain name does not shift the
    // later ones.
    EXPECT_EQ(dll_def_text(procs, "geo.dll"),
              "LIBRARY \"geo.dll\"\nEXPORTS\n"
              "    TSL6P_Area_f64 = TSL6DLL_0\n    Area = TSL6C_0\n"
              "    TSL6P_Area_f32 = TSL6DLL_1\n"
              "    TSL6P_Fill = TSL6DLL_2\n"
              "    TSL6_NewString\n    TSL6_FreeString\n");
}

TEST(DllExports, RepeatedExportNamesAreReported) {
    testing::internal::CaptureStderr();
    // The two names differ in BASIC and meet only after the dot becomes an underscore. They are
    // not neighbours in the list, so the check has to remember earlier names.
    EXPECT_TRUE(dll_export_names_clash({proc("My.Sub", "My.Sub", "", "", {}), proc("Other", "Other", "", "", {}),
                                        proc("My_Sub", "My_Sub", "", "", {})}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              " Error: My.Sub and My_Sub are both exported as My_Sub: rename one of them\n");
    // Area# and Area! clash too; a procedure without a wrapper has no plain name to clash with.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(dll_export_names_clash(
        {proc("Area#", "Area_f64", "f64", "f64", {}), proc("Area!", "Area_f32", "f32", "f32", {})}));
    testing::internal::GetCapturedStderr();
    // Both shorten to Fill, but the first takes an array, so just one plain export is left.
    EXPECT_FALSE(dll_export_names_clash(
        {proc("Fill", "Fill", "", "", {{"a()", "array:i32", ""}}), proc("Fill%", "Fill_i16", "i32", "i16", {})}));
}

TEST(DllExports, WrappersConvertToCTypes) {
    BasicCompiler c;
    // Fill stands first on purpose: it gets no wrapper, yet Scale% keeps number 1 and Name$ number
    // 2, matching the TSL6DLL stubs.
    c.dll_procs = {proc("Fill", "Fill", "", "", {{"a()", "array:i32", ""}}),
                   proc("Scale%", "Scale_i16", "i32", "i16", {{"n%", "i32", "i16"}, {"m@", "cur", "cur"}}),
                   proc("Name$", "Name_str", "str", "str", {{"s$", "str", "str"}})};
    const std::string w = c.dll_cabi_c();
    EXPECT_TRUE(
        w.starts_with("/* C / QB64 exports of a DLL made by tsl6 -dll */\n#include <stdint.h>\n"
                      "#include <string.h>\nextern char* TSL6_NewString(const char*);\n"
                      "extern void TSL6_FreeString(char*);\n"))
        << w;
    EXPECT_FALSE(has(w, "TSL6C_0"));
    // The wrapper copies each argument into a 64-bit slot, passes the slot's address, and copies
    // the result back. Currency is held as a whole number of ten-thousandths: 1.25 becomes 12500,
    // and the added half, signed like the value, rounds to the nearest unit before the cast cuts
    // the fraction. A null pointer is passed as 0 and nothing is written back through it.
    EXPECT_TRUE(has(w,
                    "extern int32_t TSL6DLL_1(void*, void*);\n"
                    "int16_t TSL6C_1(int16_t* a0, double* a1) {\n"
                    "    int64_t s0 = a0 ? (int32_t)*a0 : 0;\n"
                    "    int64_t s1 = a1 ? (int64_t)(*a1 * 10000.0 + (*a1 < 0 ? -0.5 : 0.5)) : 0;\n"
                    "    int32_t r = TSL6DLL_1(&s0, &s1);\n"
                    "    if (a0) *a0 = (int16_t)s0;\n"
                    "    if (a1) *a1 = s1 / 10000.0;\n"
                    "    return (int16_t)r;\n}\n"))
        << w;
    // The text copied back is cut to the length the caller's string had on entry, since that is
    // all the room the wrapper knows of: "abcd" changed to "vwxyz" comes back as "vwxy". The
    // returned string belongs to the wrapper and lives until the next call of the same function
    // frees it, so a C caller must copy what it wants to keep and must not free it.
    EXPECT_TRUE(has(w,
                    "extern char* TSL6DLL_2(void*);\n"
                    "static char* tsl6_last_2;\n"
                    "char* TSL6C_2(char* a0) {\n"
                    "    char* s0 = TSL6_NewString(a0 ? a0 : \"\");\n"
                    "    char* r = TSL6DLL_2(&s0);\n"
                    "    if (a0 && s0 && strcmp(a0, s0) != 0) {\n"
                    "        size_t n = strlen(a0), m = strlen(s0);\n"
                    "        memcpy(a0, s0, m < n ? m : n);\n"
                    "        a0[m < n ? m : n] = 0;\n"
                    "    }\n"
                    "    TSL6_FreeString(s0);\n"
                    "    TSL6_FreeString(tsl6_last_2);\n"
                    "    tsl6_last_2 = r;\n"
                    "    return r ? r : (char*)\"\";\n}\n"))
        << w;
}

TEST(DllExports, DllIsLinkedAndCalledFromC) {
    fs::path dir = scratch_dir("dll_link");
    // Twice reads its argument through rcx, the first argument register of Win64, stores the
    // doubled value there and also returns it in eax. The caller can therefore check both the
    // return value and the write-back.
    std::string out;
    // FUNCTION Twice%(n%) as generated code would have it: the argument by reference.
    assemble(dir, "mathlib",
             "section .text\nglobal TSL6_MODINIT_MATHLIB\nTSL6_MODINIT_MATHLIB:\n    ret\n"
             "global Twice_i16\nTwice_i16:\n    mov eax, [rcx]\n    add eax, eax\n    mov [rcx], eax\n    ret\n");
    // Takes the name the definition file would normally have. The linker step must leave it alone
    // and use mathlib-2.def for its own.
    write_file(dir / "mathlib.def", "the user's own definition file");

    BasicCompiler c;
    c.compiler_dir = kDist;
    c.module_init_symbol = "TSL6_MODINIT_MATHLIB";
    c.dll_procs = {proc("Twice%", "Twice_i16", "i32", "i16", {{"n%", "i32", "i16"}})};
    testing::internal::CaptureStderr();
    bool ok = c.run_linker((dir / "mathlib.obj").string(), (dir / "mathlib.dll").string(), true);
    std::string err = testing::internal::GetCapturedStderr();
    // A fatal check, because the rest of the test needs the DLL.
    ASSERT_TRUE(ok) << err;
    EXPECT_TRUE(has(err, "  Linking: DLL\n  $ x86_64-w64-mingw32-gcc -shared -s -static \"")) << err;
    EXPECT_TRUE(has(err, " -Wl,--out-implib,\"" + (dir / "libmathlib.a").string() + "\"")) << err;
    EXPECT_TRUE(fs::exists(dir / "libmathlib.a"));
    EXPECT_TRUE(fs::exists(dir / "SDL2.dll"));
    EXPECT_EQ(read_file(dir / "mathlib.def"), "the user's own definition file");
    // After a successful link the intermediate files are gone, including the definition file under
    // its second name.
    for (const char* temp : {"mathlib_dllexp.asm", "mathlib_dllexp.obj", "mathlib-2.def", "mathlib_dllc.c",
                             "mathlib_dllc.o", "mathlib_link.txt"})
        EXPECT_FALSE(fs::exists(dir / temp)) << temp;

    // 21 goes in, so both the result and v should be 42 after the call.
    write_file(dir / "caller.c",
               "#include <stdio.h>\n#include <stdint.h>\nint16_t Twice(int16_t*);\n"
               "int main(void) { int16_t v = 21; int16_t r = Twice(&v); printf(\"%d %d\\n\", r, v); return 0; }\n");
    // Linking with -lmathlib finds libmathlib.a, the import library that run_linker left beside
    // the DLL.
    ASSERT_EQ(run({"x86_64-w64-mingw32-gcc", (dir / "caller.c").string(), "-o", (dir / "caller.exe").string(),
                   "-L" + dir.string(), "-lmathlib"},
                  out),
              0)
        << out;
    // The program was written to the same folder as mathlib.dll, where the Windows loader looks
    // for it.
    EXPECT_EQ(run_under_wine(dir / "caller.exe", out), 0);
    // The Windows C runtime writes standard output in text mode, which turns the newline into a
    // carriage return and a newline.
    EXPECT_EQ(out, "42 42\r\n");
}

TEST(DllExports, FailedWrapperCompileLeavesWhatWasWritten) {
    fs::path dir = scratch_dir("dll_wrapper_fails");
    assemble(dir, "bad", "section .text\nglobal TSL6_MODINIT_BAD\nTSL6_MODINIT_BAD:\n    ret\n");
    BasicCompiler c;
    c.compiler_dir = kDist;
    c.module_init_symbol = "TSL6_MODINIT_BAD";
    // A native type text the wrapper cannot express as a C parameter: void* s0 = (void*)*a0.
    c.dll_procs = {proc("Odd", "Odd", "", "", {{"x", "weird", "weird"}})};
    testing::internal::CaptureStderr();
    bool ok = c.run_linker((dir / "bad.obj").string(), (dir / "bad.dll").string(), true);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok);
    EXPECT_TRUE(has(err, "Error: could not compile the DLL's C exports\n")) << err;
    // The stub's source and object and the definition file are made before the wrapper is
    // compiled, so they are there when that step fails, and they stay. Here the definition file
    // has its plain name, since no other file held it.
    for (const char* kept : {"bad_dllexp.asm", "bad_dllexp.obj", "bad.def", "bad_dllc.c"})
        EXPECT_TRUE(fs::exists(dir / kept)) << kept;
}

namespace {

struct Headers {
    std::string h, bi, qb64, err;
};

// Runs write_dll_headers for a DLL path in a folder of its own and reads back the three files. The
// DLL itself does not exist: the file names come from the path and the contents from dll_procs.
Headers headers(const std::string& name, std::vector<BasicCompiler::DllProc> procs) {
    fs::path dir = scratch_dir("dll_headers_" + name);
    BasicCompiler c;
    c.dll_procs = std::move(procs);
    testing::internal::CaptureStderr();
    c.write_dll_headers((dir / (name + ".dll")).string());
    Headers out;
    out.err = testing::internal::GetCapturedStderr();
    out.h = read_file(dir / (name + ".h"));
    out.bi = read_file(dir / (name + ".bi"));
    out.qb64 = read_file(dir / (name + "_qb64.bi"));
    return out;
}

}  // namespace

TEST(DllHeaders, DeclarationsForCBasicAndQb64) {
    Headers h = headers(
        "geo", {
                   proc("Area#", "Area_f64", "f64", "f64", {{"w#", "f64", "f64"}, {"h#", "f64", "f64"}}),
                   proc("Fill", "Fill", "", "", {{"a", "array:i32", ""}, {"n", "i64", "i32"}}),
                   proc("Pay", "Pay", "", "", {{"int", "cur", "cur"}, {"class", "i32", "i16"}, {"Int", "str", "str"}}),
                   proc("Move", "Move", "", "", {{"p", "udt:Point", ""}}),
                   proc("Label", "Label_str", "str", "str", {}),
               });
    EXPECT_EQ(h.err, "  Wrote geo.h, geo.bi and geo_qb64.bi\n");
    EXPECT_TRUE(has(h.h, "/* geo.h - for geo.dll, made by TarselBASIC 7.1 (tsl6 -dll)\n *\n")) << h.h;
    // Parameters that are keywords in C or C++ get an underscore, so int and class become int_ and
    // class_, while Int is left as it is because C tells capitals apart. The types are those of
    // the wrappers: pointers throughout, with double for currency. A procedure without a wrapper
    // leaves a comment in place of a prototype.
    EXPECT_TRUE(has(h.h,
                    " * Link with libgeo.a (MinGW), or load geo.dll with LoadLibrary.\n */\n"
                    "#ifndef GEO_H\n#define GEO_H\n#include <stdint.h>\n#ifdef __cplusplus\n"
                    "extern \"C\" {\n#endif\n\n"
                    "double Area(double* w, double* h);\n"
                    "/* Fill: takes an array or a TYPE - for BASIC programs only */\n"
                    "void Pay(double* int_, int16_t* class_, char* Int);\n"
                    "/* Move: takes an array or a TYPE - for BASIC programs only */\n"
                    "const char* Label(void);\n"
                    "\n#ifdef __cplusplus\n}\n#endif\n#endif\n"))
        << h.h;
    // BASIC programs can call the procedures that C cannot, so Fill and Move are declared here.
    // The native type picks the BASIC one: i16 gives INTEGER and i32 gives LONG, although their
    // slots are i32 and i64. A name with a type character keeps it and needs no AS clause.
    EXPECT_EQ(h.bi,
              "' geo.bi - DECLAREs for geo.dll, made by TarselBASIC 7.1 (tsl6 -dll)\n"
              "' In your program:  '$INCLUDE: 'geo.bi'\n"
              "' The next line links geo.dll with it.  Keep geo.dll next to PROGRAM.EXE.\n"
              "'$LIB: 'libgeo.a'\n"
              "DECLARE FUNCTION Area# ALIAS \"TSL6P_Area#\" (w#, h#)\n"
              "DECLARE SUB Fill ALIAS \"TSL6P_Fill\" (a() AS INTEGER, n AS LONG)\n"
              "DECLARE SUB Pay ALIAS \"TSL6P_Pay\" (int AS CURRENCY, class AS INTEGER, Int AS STRING)\n"
              "DECLARE SUB Move ALIAS \"TSL6P_Move\" (p AS Point)\n"
              "DECLARE FUNCTION Label ALIAS \"TSL6P_Label\" () AS STRING\n");
    // QB64 goes through the C wrappers, so currency is declared as DOUBLE and the procedures
    // without a wrapper are again comments. Label returns a string but has no type character, so
    // one is added to its name.
    EXPECT_EQ(h.qb64,
              "' geo_qb64.bi - geo.dll for QB64 programs, made by TarselBASIC 7.1\n"
              "' In your QB64 program:  '$INCLUDE: 'geo_qb64.bi'\n"
              "' and keep geo.dll next to the program's .EXE.  No BYVAL: every\n"
              "' argument is passed by reference.  A SUB may change a STRING's text,\n"
              "' not its length.\n"
              "DECLARE DYNAMIC LIBRARY \"geo\"\n"
              "    FUNCTION Area# (w AS DOUBLE, h AS DOUBLE)\n"
              "    ' Fill: takes an array or a TYPE - TarselBASIC only\n"
              "    SUB Pay (int AS DOUBLE, class AS INTEGER, Int AS STRING)\n"
              "    ' Move: takes an array or a TYPE - TarselBASIC only\n"
              "    FUNCTION Label$ ()\n"
              "END DECLARE\n");
}

TEST(DllHeaders, ADllWithoutProcedures) {
    Headers h = headers("empty", {});
    // With no procedures the three files are still written and complete, so including them does no
    // harm to the syntax around them.
    EXPECT_TRUE(h.h.ends_with("#endif\n\n\n#ifdef __cplusplus\n}\n#endif\n#endif\n")) << h.h;
    EXPECT_TRUE(h.bi.ends_with("'$LIB: 'libempty.a'\n"));
    EXPECT_TRUE(h.qb64.ends_with("DECLARE DYNAMIC LIBRARY \"empty\"\nEND DECLARE\n"));
}

TEST(DllHeaders, AFileThatCannotBeWrittenIsSaidSo) {
    fs::path dir = scratch_dir("dll_headers_blocked");
    // A folder of that name makes opening the file for writing fail whatever the user's rights,
    // which a read-only file would not do for root.
    fs::create_directory(dir / "geo.h");  // a folder where the C header belongs
    BasicCompiler c;
    testing::internal::CaptureStderr();
    c.write_dll_headers((dir / "geo.dll").string());
    // One file that fails does not stop the others, and the closing line names just the two that
    // were written.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "  Warning: could not write " + (dir / "geo.h").string() + "\n  Wrote geo.bi and geo_qb64.bi\n");
    EXPECT_TRUE(has(read_file(dir / "geo.bi"), "'$LIB: 'libgeo.a'\n"));
}
