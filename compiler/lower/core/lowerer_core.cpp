// The lowering object itself: construction, diagnostics, fresh names and the constant factory.
#include <iostream>

#include "lower/arrays/array_state.h"
#include "lower/arrays/common_state.h"
#include "lower/control/label_state.h"
#include "lower/control/run_state.h"
#include "lower/core/basic_lowerer.h"
#include "lower/core/prescan_state.h"
#include "lower/data/data_state.h"
#include "lower/errors/trap_state.h"
#include "lower/events/event_state.h"
#include "lower/files/file_state.h"
#include "lower/gui/gui_state.h"
#include "lower/procs/proc_state.h"

// Builds the lowerer with one state object per area of lowering and supplies the helpers the rest
// of it leans on: diagnostics, labels and constants. Numeric constants are owned by constant_pool
// and string constants by the module, so callers get plain pointers they must not free. The
// builder's store callback captures this object's address, so the lowerer has to stay in place for
// as long as the builder may store.
BasicLowerer::BasicLowerer(ts::ir::Module& module, BasicCompiler* compiler)
    : module(module),
      compiler(compiler),
      builder(module),
      event_state(std::make_unique<ts::lower::EventState>()),
      prescan_state(std::make_unique<ts::lower::PrescanState>()),
      proc_state(std::make_unique<ts::lower::ProcState>()),
      label_state(std::make_unique<ts::lower::LabelState>()),
      trap_state(std::make_unique<ts::lower::TrapState>()),
      common_state(std::make_unique<ts::lower::CommonState>()),
      array_state(std::make_unique<ts::lower::ArrayState>()),
      data_state(std::make_unique<ts::lower::DataState>()),
      gui_state(std::make_unique<ts::lower::GuiState>()),
      file_state(std::make_unique<ts::lower::FileState>()),
      run_state(std::make_unique<ts::lower::RunState>()) {
    // A store takes over what it writes: an error after it leaves the string to its new owner.
    builder.on_store = [this](ts::ir::Value* stored) { released(stored); };
}

// Defined here because deleting the state objects needs their complete types, which this file
// includes.
BasicLowerer::~BasicLowerer() = default;

// The message passes through map_positions when one is set; error_count stays as it is.
void BasicLowerer::warn(const std::string& message) {
    std::cerr << " Warning: " << (map_positions ? map_positions(message) : message) << std::endl;
}

// Returns normally after counting, so the caller must still produce something usable or stop by
// itself.
void BasicLowerer::lowerer_error(const std::string& message) {
    std::cerr << " Error: " << (map_positions ? map_positions(message) : message) << std::endl;
    ++error_count;
}

// One counter serves every prefix: at 7, asking for "then" and "else" gives then_7 and else_8. It
// belongs to body, so labels are unique only within that body's count.
std::string BasicLowerer::fresh_label(const std::string& prefix) {
    return prefix + "_" + std::to_string(body.label_counter++);
}

// Only a to z fold: bytes above 127 compare exactly.
bool BasicLowerer::eq_ci_str(const std::string& a, const std::string& b) {
    // Unequal lengths end it here, which also keeps b[i] in range in the loop.
    if (a.size() != b.size()) return false;
    auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (up(a[i]) != up(b[i])) return false;
    return true;
}

ts::ir::Value* BasicLowerer::make_int32(int32_t v) {
    // The reference points into the map, where a first request inserts null; assigning through it
    // below fills the cache, so a second request for 5 returns the same pointer.
    ts::ir::Value*& made = int32_constants[v];
    if (!made) {
        constant_pool.push_back(ts::ir::Constant::int32(v));
        made = constant_pool.back().get();
    }
    return made;
}

ts::ir::Value* BasicLowerer::make_int64(int64_t v) {
    // Cached apart from the 32-bit constants, so 5 as Int32 and 5 as Int64 remain two values of
    // different types.
    ts::ir::Value*& made = int64_constants[v];
    if (!made) {
        constant_pool.push_back(ts::ir::Constant::int64(v));
        made = constant_pool.back().get();
    }
    return made;
}

// Makes a new constant on each call, so equal values do not share a pointer as the integers do.
ts::ir::Value* BasicLowerer::make_single(float v) {
    constant_pool.push_back(ts::ir::Constant::float32(v));
    return constant_pool.back().get();
}

ts::ir::Value* BasicLowerer::make_double(double v) {
    constant_pool.push_back(ts::ir::Constant::float64(v));
    return constant_pool.back().get();
}

// Takes the scaled count, not the amount: 1.25 is passed as 12500.
ts::ir::Value* BasicLowerer::make_currency(int64_t ten_thousandths) {
    constant_pool.push_back(ts::ir::Constant::currency(ten_thousandths));
    return constant_pool.back().get();
}

ts::ir::Value* BasicLowerer::make_string_arg(const std::string& text) {
    std::string label = module.add_string_constant(text);
    ts::ir::Constant* constant = module.string_constants.at(label).get();
    // The constant carries its label as its name, tying the returned value to its entry in the
    // module.
    constant->name = label;
    return constant;
}
