// The preprocessor's global state around fuzz inputs: the predefined symbols are taken once at
// start-up and put back before every input, so no input sees what an earlier one defined.
#pragma once

#include <iostream>

#include "driver/preprocessor_state.h"

inline PreprocessorSymbols& initial_preprocessor_symbols() {
    static PreprocessorSymbols symbols;
    return symbols;
}

// For LLVMFuzzerInitialize: warnings of the passes are expected; keep the fuzzer's log readable.
inline void keep_initial_preprocessor_state() {
    std::cerr.rdbuf(nullptr);
    initial_preprocessor_symbols() = g_pp_defs;
}

inline void reset_preprocessor_state() {
    g_pp_defs = initial_preprocessor_symbols();
    g_pp_errors.clear();
    g_pp_libs.clear();
}
