// Procedures: assembler-safe names, signatures of SUBs, FUNCTIONs and DECLAREs, the BYREF
// synchronisation around calls, and the scope each body starts from.
#include <gtest/gtest.h>

#include <algorithm>

#include "lower/procs/asm_safe_names.h"
#include "lower/procs/proc_state.h"
#include "lower_fixture.h"

using lower_test::Lowered;
using Lines = std::vector<std::string>;

namespace {

size_t count_containing(const Lowered& l, const std::string& fn, const std::string& text) {
    size_t n = 0;
    for (const auto& b : l.function(fn)->blocks)
        for (const auto& inst : b->instructions)
            if (lower_test::describe(*inst).find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace

TEST(ExportedProcName, ReservedWordsAndRegistersGetTheSuffix) {
    for (const char* name : {"Section", "eax", "Rip", "R8", "r15d", "R10W", "R12B", "xmm31", "St7", "mm0", "cr15",
                             "DR7", "k7", "R08", "AX"})
        EXPECT_EQ(exported_proc_name(name), std::string(name) + "_ts") << name;
    for (const char* name : {"R16", "R7", "R8X", "XMM32", "ST8", "K8", "CR16", "R", "XMM", "MMX", "AX%", "Total"})
        EXPECT_EQ(exported_proc_name(name), name) << name;
}

// A procedure's key is its name without its trailing suffixes, upper-cased: F%, F& and F are one
// procedure, and a use by any of these spellings finds it.
TEST(SubFnKey, DropsTrailingSuffixesAndUpperCases) {
    const std::pair<const char*, const char*> keys[] = {{"Total$", "TOTAL"}, {"count~%%", "COUNT"}, {"my.f&&", "MY.F"},
                                                        {"x`", "X"},         {"n`8", "N"},          {"Only#", "ONLY"}};
    for (const auto& [name, key] : keys) EXPECT_EQ(BasicLowerer::sub_fn_key(name), key) << name;
    Lowered l("FUNCTION f% (x AS INTEGER)\nEND FUNCTION\nSUB a@\nEND SUB\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    BasicLowerer& low = *l.lowerer;
    ASSERT_TRUE(l.function("f%") && l.function("a@"));
    for (const char* use : {"f%", "F&", "f"}) EXPECT_EQ(low.find_user_proc(use), l.function("f%")) << use;
    for (const char* use : {"a", "A@", "a!"}) EXPECT_EQ(low.find_user_proc(use), l.function("a@")) << use;
}

TEST(ProcSignatures, EachDeclarationTakesItsShape) {
    Lowered l(
        "DECLARE SUB Other (a, b$)\n"
        "DECLARE SUB Dll ALIAS \"TSL6P_Dll\" (x)\n"
        "DECLARE SUB Native (BYVAL x AS INTEGER)\n"
        "DECLARE FUNCTION Count& LIB \"kern\" (n AS LONG)\n"
        "DECLARE SUB Interrupt (n)\n"
        "DECLARE SUB Own (q)\n"
        "SUB Own (q)\nEND SUB\n"
        "FUNCTION Half! (x AS DOUBLE)\nEND FUNCTION\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    BasicLowerer& low = *l.lowerer;
    ts::ir::Function* other = low.find_user_proc("Other");
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->is_external && low.is_basic_proc(other));
    EXPECT_TRUE(other->params[0]->holds_address);
    EXPECT_EQ(low.param_type("Other", 1)->kind, ts::ir::IrTypeKind::String);
    EXPECT_EQ(low.find_user_proc("Dll")->name, "TSL6P_Dll");
    EXPECT_FALSE(low.is_basic_proc(low.find_user_proc("Native")));
    ts::ir::Function* count = low.find_user_proc("Count");
    EXPECT_EQ(count->name, "Count");
    EXPECT_EQ(count->type->kind, ts::ir::IrTypeKind::Int64);
    EXPECT_EQ(low.proc_state->library_functions.count(count), 1u);
    EXPECT_EQ(low.link_libraries, (std::vector<std::string>{"kern"}));
    EXPECT_FALSE(low.is_basic_proc(low.find_user_proc("INTERRUPT")));
    EXPECT_FALSE(low.find_user_proc("Own")->is_external);
    EXPECT_EQ(low.find_user_proc("Half")->type->kind, ts::ir::IrTypeKind::Float);
    EXPECT_EQ(low.proc_state->function_suffixes.at(low.sub_fn_key("Half")), "!");
}

// Call sites count positions in the IR argument list, so a record (or an array of records)
// takes one position per field and its first position names the record type.
TEST(ProcSignatures, ARecordParameterTakesOnePositionPerField) {
    Lowered l("TYPE T\nX AS INTEGER\nS AS STRING * 3\nEND TYPE\nSUB P (R AS T, A() AS T, n)\nEND SUB\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    BasicLowerer& low = *l.lowerer;
    std::vector<std::string> names;
    for (auto& p : low.find_user_proc("P")->params) names.push_back(p->name);
    EXPECT_EQ(names, (std::vector<std::string>{"R.X", "R.S", "A.X()", "A.S()", "n"}));
    EXPECT_EQ(low.param_record("P", 0), "T");
    EXPECT_EQ(low.param_record("P", 1), "");
    EXPECT_EQ(low.param_type("P", 1)->kind, ts::ir::IrTypeKind::String);
    EXPECT_TRUE(low.param_is_array("P", 2) && low.param_is_array("P", 3));
    EXPECT_FALSE(low.param_is_array("P", 4));
}

// Definition, declaration and call of one procedure meet at one IR function, whatever the
// spelling; a DLL's procedure keeps its export name.
TEST(ProcSignatures, EveryMentionOfAProcedureUsesOneSymbol) {
    Lowered l(
        "DECLARE SUB EAX (n%)\nDECLARE SUB Far ALIAS \"TSL6P_Far\" (x)\n"
        "SUB eax (n%)\nEND SUB\nEax 5\nCALL eAX(6)\nFar 1\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    ASSERT_TRUE(l.function("P.EAX"));
    EXPECT_EQ(l.lowerer->find_user_proc("eax"), l.function("P.EAX"));
    EXPECT_EQ(l.lowerer->find_user_proc("Far")->name, "TSL6P_Far_ts");
    const auto calls = lower_test::calls_of(l);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "P.EAX"), 2);
}

TEST(ProcBodies, EmptySubHasEntryExitAndDispatch) {
    Lowered l("SUB S\nEND SUB\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    EXPECT_EQ(l.block_names("S"), (Lines{"entry", "sub_exit", "gosub_dispatch"}));
    EXPECT_EQ(l.code("S", "entry"), (Lines{"br label %sub_exit"}));
    EXPECT_EQ(l.code("S", "sub_exit"), (Lines{"ret "}));
}

// Each changed parameter goes back before the call of a BASIC procedure and every one is read
// again after it; runtime routines need neither.
TEST(ByrefSync, ThreeParametersAroundOneProcedureCall) {
    Lowered l("SUB P (a, b%, c#)\nPRINT a\nQ\nEND SUB\nSUB Q\nEND SUB\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    // three before the call of Q, three at the exit
    EXPECT_EQ(count_containing(l, "P", "%pchg = "), 6u);
    EXPECT_EQ(count_containing(l, "P", "%si_val = load"), 3u);
    EXPECT_EQ(count_containing(l, "Q", "%pchg = "), 0u);
    // the copies are compared in the generated code, without a runtime call
    EXPECT_EQ(count_containing(l, "P", "rt_bytes_differ"), 0u);
}

// A parameter that another name of the body may reach is the caller's variable itself: it has no
// copy (no snapshot). Every other keeps its copy.
TEST(ByrefAliases, OnlyParametersAnotherNameMayReachLoseTheirCopies) {
    const std::string rec = "TYPE T\nn AS INTEGER\nm AS INTEGER\nEND TYPE\n";
    const struct {
        std::string source;
        size_t copies;
    } cases[] = {
        {"SUB P (a, b%)\nEND SUB\n", 2},
        {"SUB P (a, b)\nEND SUB\n", 0},
        {"SUB P (BYVAL a, b)\nEND SUB\n", 1},
        {"DIM SHARED x\nSUB P (a)\nEND SUB\n", 1},
        {"DIM SHARED x\nSUB P (a)\nx = 1\nEND SUB\n", 0},
        {"DIM SHARED x%\nSUB P (a)\nx% = 1\nEND SUB\n", 1},
        {"x = 1\nSUB P (a)\nSHARED x\nPRINT x\nEND SUB\n", 0},
        {"DIM SHARED w(3)\nSUB P (a)\nPRINT w(1)\nEND SUB\n", 0},
        {"SUB P (a, w())\nEND SUB\n", 0},
        {"SUB P (a%, w())\nEND SUB\n", 1},
        {rec + "SUB P (r AS T)\nEND SUB\n", 2},
        {rec + "SUB P (r AS T, k AS INTEGER)\nEND SUB\n", 0},
        {rec + "DIM SHARED g AS T\nSUB P (k AS INTEGER)\ng.n = 1\nEND SUB\n", 0},
        {"SUB P (a) STATIC\nEND SUB\n", 1},
        {"SUB P (a) STATIC\nP 1\nEND SUB\n", 0},
        {"SUB P (a)\nSTATIC s%\nQ\nEND SUB\nSUB Q\nEND SUB\n", 0},
        {"ON TIMER(1) GOSUB t\nt: RETURN\nSUB P (a)\nEND SUB\n", 0},
    };
    for (const auto& c : cases) {
        Lowered l(c.source);
        EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
        EXPECT_EQ(count_containing(l, "P", "%param_snap = "), c.copies) << c.source;
    }
}

TEST(ByrefSync, ByvalAndDefFnParametersAreNeverCopiedOut) {
    Lowered l("DEF FNa (x) = x + 1\nSUB P (BYVAL v)\nv = 2\nEND SUB\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    EXPECT_EQ(count_containing(l, "P", "%pchg = "), 0u);
    EXPECT_EQ(count_containing(l, "FNa", "%pchg = "), 0u);
}

// A BYVAL or DEF FN string is a copy of its own (made on entry, released at the exit) unless the
// body only reads it and nothing in the call (the body, what it calls, the runtime rewriting a
// FIELD string) could change the caller's variable meanwhile.
TEST(ByvalCopies, AStringIsCopiedWhereTheCallCouldChangeIt) {
    const std::string rec = "TYPE T\ns AS STRING\nf AS STRING * 3\nEND TYPE\n";
    const struct {
        std::string source;
        size_t copies;
    } cases[] = {
        {"SUB P (BYVAL a$)\nPRINT LEN(a$)\nEND SUB\n", 0},
        {"SUB P (BYVAL a$, n)\nn = LEN(a$)\nEND SUB\n", 0},
        {"SUB P (BYVAL a$)\na$ = a$ + \"x\"\nEND SUB\n", 1},
        {"SUB P (BYVAL a$)\nMID$(a$, 1) = \"x\"\nEND SUB\n", 1},
        {"SUB P (BYVAL a$)\nLINE INPUT a$\nEND SUB\n", 1},
        {"SUB P (BYVAL a$, b$)\nPRINT a$; b$\nEND SUB\n", 0},
        {"SUB P (BYVAL a$, b$)\nb$ = \"x\"\nPRINT a$\nEND SUB\n", 1},
        {"SUB P (BYVAL a$, b$())\nb$(1) = \"x\"\nPRINT a$\nEND SUB\n", 1},
        {"SUB P (BYVAL a$)\nQ\nPRINT a$\nEND SUB\nSUB Q\nEND SUB\n", 0},
        {"FUNCTION F% (n%)\nF% = n% * 2\nEND FUNCTION\nSUB P (BYVAL a$)\nPRINT F%(LEN(a$))\nEND SUB\n", 0},
        {"SUB S (x$)\nPRINT x$\nEND SUB\nSUB P (BYVAL a$)\nS a$\nEND SUB\n", 0},
        {"SUB S (x$)\nx$ = \"y\"\nEND SUB\nSUB P (BYVAL a$)\nS a$\nPRINT a$\nEND SUB\n", 1},
        {"SUB S (x$)\nT x$\nEND SUB\nSUB T (y$)\nMID$(y$, 1) = \"y\"\nEND SUB\nSUB P (BYVAL a$)\nS a$\nEND SUB\n", 1},
        {"DIM SHARED g$\nSUB P (BYVAL a$)\ng$ = \"\"\nPRINT a$\nEND SUB\n", 1},
        {"DIM SHARED g$\nSUB P (BYVAL a$)\nPRINT a$; g$\nEND SUB\n", 0},
        {"DIM SHARED g$\nSUB Q\nR\nEND SUB\nSUB R\nERASE g$\nEND SUB\nSUB P (BYVAL a$)\nQ\nEND SUB\n", 1},
        {"DIM SHARED g\nSUB P (BYVAL a$)\ng = LEN(a$)\nEND SUB\n", 0},
        {"SUB P (BYVAL a$)\nSHARED h$\nh$ = a$\nEND SUB\n", 1},
        {"SUB P (BYVAL a$)\nGET #1, 2\nPRINT a$\nEND SUB\n", 1},
        {"SUB P (BYVAL a$)\nFIELD #1, 8 AS b$\nLSET b$ = \"x\"\nPRINT a$\nEND SUB\n", 1},
        {"SUB Q\nPUT #1, 1\nEND SUB\nSUB P (BYVAL a$)\nQ\nPRINT a$\nEND SUB\n", 1},
        {"SUB P (BYVAL a$)\n_DISPLAY\nPRINT a$\nEND SUB\n", 1},
        {"SUB P (BYVAL a$) STATIC\ns$ = a$\nIF LEN(s$) < 3 THEN P s$ + \"x\"\nEND SUB\n", 1},
        {"SUB P (BYVAL a$) STATIC\ns$ = a$\nEND SUB\n", 0},
        // STATIC storage that a call coming back through another procedure may change
        {"SUB P (BYVAL a$) STATIC\ns$ = a$\nQ s$\nEND SUB\nSUB Q (x$)\nIF LEN(x$) < 3 THEN P x$ + \"x\"\nEND SUB\n", 1},
        {"DIM SHARED g$\nSUB Q\nR\nEND SUB\nSUB R\nIF g$ = \"\" THEN Q ELSE ERASE g$\nEND SUB\n"
         "SUB P (BYVAL a$)\nQ\nEND SUB\n",
         1},
        {"DIM SHARED g$\nSUB Q\nR\nEND SUB\nSUB R\nIF g$ = \"\" THEN Q\nEND SUB\nSUB P (BYVAL a$)\nQ\nEND SUB\n", 0},
        {"DEF FNa$ (x$)\nGET #1, 2\nFNa$ = x$\nEND DEF\n", 1},
        {"DEF FNa$ (x$) = x$ + x$\n", 0},
        {"DEF FNa$ (x$)\nx$ = x$ + \"!\"\nFNa$ = x$\nEND DEF\n", 1},
        {rec + "SUB P (BYVAL r AS T)\nPRINT r.s; r.f\nEND SUB\n", 0},
        {rec + "SUB P (BYVAL r AS T)\nr.s = \"x\"\nEND SUB\n", 2},
    };
    for (const auto& c : cases) {
        Lowered l(c.source);
        EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
        const std::string fn = c.source.find("FNa") != std::string::npos ? "FNa$" : "P";
        const size_t copies = count_containing(l, fn, "%byval_str = ") + count_containing(l, fn, "%byval_buf = ");
        EXPECT_EQ(copies, c.copies) << c.source;
        EXPECT_EQ(count_containing(l, fn, "%exit_str = ") + count_containing(l, fn, "rt_fixed_buffer_free"), c.copies)
            << c.source;
    }
}

// A STRING * n variable, element or field goes as a string of its own (copied in, and back when
// changed) only to a procedure that may store into its parameter, itself or through what it
// calls; a procedure that only reads it, or an element given to a parameter x() AS STRING of
// one, reads the place itself.
TEST(FixedArguments, ACopyGoesOnlyWhereTheProcedureMayStore) {
    const std::string decl = "TYPE T\ns AS STRING * 4\nEND TYPE\nDIM f AS STRING * 4, e(3) AS STRING * 4, r AS T\n";
    const std::string reader = "SUB S (p$)\nPRINT p$; LEN(p$)\nEND SUB\n";
    const std::string writer = "SUB S (p$)\np$ = p$ + \"x\"\nEND SUB\n";
    const std::string passer = "SUB S (p$)\nW p$\nEND SUB\nSUB W (q$)\nINPUT q$\nEND SUB\n";
    // S and W call each other; only W's other branch stores.
    const std::string cycle =
        "SUB S (p$)\nW p$\nEND SUB\nSUB W (q$)\nIF LEN(q$) < 9 THEN S q$ ELSE q$ = \"x\"\nEND SUB\n";
    const std::string reading_cycle = "SUB S (p$)\nW p$\nEND SUB\nSUB W (q$)\nIF LEN(q$) < 9 THEN S q$\nEND SUB\n";
    const struct {
        std::string source;
        size_t copies;
    } cases[] = {
        {decl + "S f\nS e(1)\nS r.s\n" + reader, 0},
        {decl + "S f\nS e(1)\nS r.s\n" + writer, 3},
        {decl + "S f\nS e(1)\nS r.s\n" + passer, 3},
        {decl + "S f\nS e(1)\nS r.s\n" + cycle, 3},
        {decl + "S f\nS e(1)\nS r.s\n" + reading_cycle, 0},
        {decl + "S (f)\n" + writer, 0},
        {decl + "DECLARE SUB S (p$)\nS f\nS e(1)\n", 2},
        {decl + "n = F(f)\nFUNCTION F (p$)\nF = LEN(p$)\nEND FUNCTION\n", 0},
        {decl + "n = F(f)\nFUNCTION F (p$)\nMID$(p$, 1) = \"y\"\nEND FUNCTION\n", 1},
    };
    for (const auto& c : cases) {
        Lowered l(c.source);
        EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
        EXPECT_EQ(count_containing(l, "main", "%fixarg_copy = "), c.copies) << c.source;
        EXPECT_EQ(count_containing(l, "main", "rt_fixed_arg_back"), c.copies) << c.source;
    }
}

// What each procedure may store into follows the call graph once, callees first: a procedure is
// looked at again only when a callee that calls it back changed, so a chain of SUBs, or a ring of
// them, costs a few looks per SUB however long it is.
TEST(ProcEffects, EachProcedureIsLookedAtAFewTimesHoweverLongTheChain) {
    const int n = 300;
    for (const bool ring : {false, true}) {
        std::string source = "x = 1\nS1 x\n";
        for (int k = 1; k <= n; ++k) {
            const int next = k < n ? k + 1 : 1;
            source += "SUB S" + std::to_string(k) + " (v)\nPRINT v\n";
            if (k < n || ring) source += "IF v < 9 THEN S" + std::to_string(next) + " v\n";
            if (k == n) source += "v = v + 1\n";
            source += "END SUB\n";
        }
        Lowered l(source);
        EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
        EXPECT_TRUE(l.lowerer->call_may_write(l.function("S1"), 0));
        EXPECT_LE(l.lowerer->proc_state->effect_visits, static_cast<size_t>(ring ? 2 * n : n)) << ring;
    }
}

// Fresh names count from 0 in every function too, so each body's names repeat the others'.
TEST(ProcBodies, EveryProcedureStartsItsOwnContinuationIdsAndFreshNames) {
    Lowered l(
        "GOSUB 10\nEND\n10 RETURN\nSUB A\nGOSUB X\nEXIT SUB\nX: RETURN\nEND SUB\n"
        "SUB B\nGOSUB Y\nEXIT SUB\nY: RETURN\nEND SUB\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    for (const char* fn : {"A", "B"}) EXPECT_EQ(count_containing(l, fn, "call @rt_gosub_push, 1"), 1u) << fn;
    for (const char* fn : {"main", "A", "B"}) EXPECT_NE(l.block(fn, "after_gosub_1_0"), nullptr) << fn;
    EXPECT_EQ(count_containing(l, "main", "call @rt_gosub_push, 1"), 1u);
    EXPECT_TRUE(l.lowerer->body.gosub_conts.size() >= 1u);
}

TEST(ProcBodies, StringLocalsAreReleasedAtTheExit) {
    Lowered l("SUB S (p$, n)\nt$ = p$ + \"x\"\nEND SUB\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    Lines exit = l.code("S", "param_skip");
    EXPECT_NE(std::find(exit.begin(), exit.end(), "call @rt_string_free, %local_str"), exit.end());
}

TEST(CallArgs, NumericVariableOfAnotherKindPassesAConvertedCopyWithAWarning) {
    Lowered l("SUB P (n AS INTEGER)\nEND SUB\nx! = 1.5\nP x!\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    EXPECT_NE(l.errors.find("Parameter type mismatch: 'x!' passed to P as a copy"), std::string::npos) << l.errors;
    EXPECT_EQ(count_containing(l, "main", "call @P.P, %argconv_tmp"), 1u);
}

// What a DLL build reads back after lowering: one record per parameter under the name as written,
// with the IR storage text and the narrower type a C caller sees.
TEST(ExportSignatures, EachParameterKeepsItsStorageAndNativeType) {
    Lowered l(
        "SUB Mix (a%, b&, c!, d#, e$, f@, g%%, h~&, i&&, SHARED k)\nEND SUB\n"
        "SUB Align (n AS LONG, u AS _UNSIGNED _BYTE)\nEND SUB\n"
        "FUNCTION Area# (w#)\nEND FUNCTION\nSUB Nothing\nEND SUB\n");
    EXPECT_EQ(l.lowerer->error_count, 0) << l.errors;
    using Sig = std::vector<std::string>;
    auto texts = [&](const std::string& name) {
        std::vector<Sig> out;
        for (const auto& p : l.lowerer->proc_signatures.at(name)) out.push_back({p.name, p.type, p.native});
        return out;
    };
    EXPECT_EQ(texts("Mix"), (std::vector<Sig>{{"a%", "i32", "i16"},
                                              {"b&", "i64", "i32"},
                                              {"c!", "f32", "f32"},
                                              {"d#", "f64", "f64"},
                                              {"e$", "str", "str"},
                                              {"f@", "cur", "cur"},
                                              {"g%%", "i32", "i8"},
                                              {"h~&", "i64", "u32"},
                                              {"i&&", "i64", "i64"}}));
    EXPECT_EQ(texts("Align"), (std::vector<Sig>{{"n", "i64", "i32"}, {"u", "i32", "u8"}}));
    EXPECT_EQ(texts("Area#"), (std::vector<Sig>{{"w#", "f64", "f64"}}));
    EXPECT_TRUE(texts("Nothing").empty());
    EXPECT_EQ(l.lowerer->function_native_returns.at("Area#"), "f64");
}

// A record parameter is for BASIC callers only: its text names the record and it has no native type.
TEST(ExportSignatures, RecordParameterNamesItsType) {
    Lowered l("TYPE Pair\nx AS LONG\ny AS LONG\nEND TYPE\nSUB Move (p AS Pair, by AS LONG)\nEND SUB\n");
    const auto& sig = l.lowerer->proc_signatures.at("Move");
    ASSERT_EQ(sig.size(), 2u) << l.errors;
    EXPECT_EQ(sig[0].type, "udt:PAIR");
    EXPECT_EQ(sig[0].native, "");
    EXPECT_EQ(sig[1].native, "i32");
}
