// Assembler symbols of IR names: the runtime's QB64-style names, pass-through names, type
// endings and punctuation folding.
#include "codegen/code_generator.h"

#include <gtest/gtest.h>

namespace ts::codegen {
namespace {

TEST(SymbolNames, Table) {
    struct Case {
        std::string name;
        const char* symbol;
    };
    const Case cases[] = {
        // type characters become endings, once, never at the first position
        {"NAME$", "NAME_str"},
        {"Count%", "Count_i16"},
        {"TOTAL&", "TOTAL_i32"},
        {"X!", "X_f32"},
        {"Y#", "Y_f64"},
        {"PRICE@", "PRICE_cur"},
        {"A$$", "A_str_"},
        {"A_$", "A__str"},
        {"A%B%", "A_i16B_"},
        {"$X", "X"},
        {"$", ""},
        {"", ""},
        // punctuation folds into single underscores, leading punctuation vanishes
        {"my.proc", "my_proc"},
        {"A..B", "A_B"},
        {"(x)", "x_"},
        {"a b", "a_b"},
        // dropped bytes
        {"a\"b'c;d", "abcd"},
        {"a\x01\x7f\xc4z", "az"},
        // leading digits
        {"2ND", "_2ND"},
        {"1A", "_1A"},
        {"A1", "A1"},
        {".5x", "_5x"},
        // the runtime's own names, any case
        {"rnd", "rt_rnd"},
        {"Rnd", "rt_rnd"},
        {"_RgB32", "rt_rgb32"},
        {"_rgb", "rt_rgb"},
        {"_newImage", "rt_newimage"},
        {"_display", "rt_display_sdl"},
        {"inkey_", "INKEY_"},
        {"_RGB32X", "_RGB32X"},
        {"rgb", "rgb"},
        // pass-through names, exact case
        {"rt_print_int", "rt_print_int"},
        {"rt_x$%", "rt_x$%"},
        {"ExitProcess", "ExitProcess"},
        {"main", "main"},
        {"_start", "_start"},
        {"init_console", "init_console"},
        {"Main", "Main"},
        {"exitprocess", "exitprocess"},
        // lowering's own decorations and the program's own symbols come through unchanged
        {"print_ts", "print_ts"},
        {"TSL6P_Sum", "TSL6P_Sum"},
        {"P.MY.SUB$i16", "P.MY.SUB$i16"},
        {"G.var_A.B$i16", "G.var_A.B$i16"},
    };
    for (const Case& c : cases) EXPECT_EQ(CodeGenerator::mangle_asm_symbol(c.name), c.symbol) << "name: " << c.name;
}

// An outside name is referred to with NASM's "$", which makes even a NASM word a symbol.
TEST(SymbolNames, ReferencesEscapeOutsideNames) {
    struct Case {
        std::string name;
        const char* reference;
    };
    const Case cases[] = {
        {"es", "$es"},
        {"times", "$times"},
        {"GetTickCount", "$GetTickCount"},
        {"__SECT__", "$__SECT__"},
        {"my.proc", "$my_proc"},
        {"rt_print_int", "rt_print_int"},
        {"memcpy", "memcpy"},
        {"main", "main"},
        {"P.ES", "P.ES"},
        {"TSL6P_Sum", "TSL6P_Sum"},
        {"TSL6_MODINIT_M", "TSL6_MODINIT_M"},
        {"_rgb", "rt_rgb"},
    };
    for (const Case& c : cases) EXPECT_EQ(CodeGenerator::reference_symbol(c.name), c.reference) << "name: " << c.name;
}

TEST(SymbolNames, TypeEndingsAreOneToOne) {
    const std::string suffixes = "%&!#$@";
    for (char a : suffixes) {
        for (char b : suffixes) {
            if (a == b) continue;
            EXPECT_NE(CodeGenerator::mangle_asm_symbol(std::string("F") + a),
                      CodeGenerator::mangle_asm_symbol(std::string("F") + b));
        }
    }
}

}  // namespace
}  // namespace ts::codegen
