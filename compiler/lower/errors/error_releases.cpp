// What an error that cuts a statement short lets go. A trapped error leaves its statement at the
// next poll, past the code that would have released what the statement took so far; so the
// lowering keeps a list of what is taken and not yet let go, and a poll that leaves goes through
// a block that releases the list first. The normal path never runs that code: a statement
// without an error costs what it did, and a program without a trap has no polls to leave by.
//
// | what the statement took               | entry         | normal path lets it go     | an error's exit     |
// |---------------------------------------|---------------|----------------------------|---------------------|
// | a string temporary of an expression   | String        | its consumer frees it, or  | rt_string_free      |
// | (a number's text, a held copy too)    |               | a store takes it over      |                     |
// | an argument's value copy of a string  | StringInSlot  | freed after the call       | rt_string_free of   |
// | (BASIC or library routine, STRING *n) |               |                            | the slot's string   |
// | the SELECT CASE subject's string      | StringInSlot  | freed at END SELECT        | the same            |
// | the pin of an element passed by       | Pin           | rt_array_unpin after the   | rt_array_unpin      |
// | reference                             |               | call                       |                     |
// | a whole array argument's descriptor   | ArrayArgument | rt_arrdesc_free after the  | rt_arrdesc_free     |
// |                                       |               | call                       |                     |
// | a C buffer of a library argument      | CBuffer       | rt_cstruct_free after the  | rt_cstruct_free     |
// |                                       |               | call                       |                     |
//
// An entry is made once the thing exists (a slot once it holds the string) and is let go where
// the normal path releases it or a store takes it over, so that nothing is released twice; what
// a statement leaves on the list when it ends is dropped with it.
//
// Where the error goes decides what is released. A handler of the same function, or RESUME NEXT,
// comes back to the statement whose retry id was announced last (the innermost one around the
// poll), so only that statement's entries go: a statement around it (the SELECT CASE whose body
// failed) goes on and releases its own; if the handler resumes at a label instead, the SELECT
// CASE lets its subject go when it comes again. An error that leaves a procedure leaves all of it.
#include <utility>

#include "lower/core/basic_lowerer.h"
#include "lower/errors/trap_state.h"

void BasicLowerer::release_on_error(ErrorRelease kind, ts::ir::Value* value) {
    if (!value || value->kind == ts::ir::Value::Kind::Constant) return;
    auto& state = *trap_state;
    if (!state.held_at.emplace(value, state.held.size()).second) return;
    state.held.push_back({kind, value});
}

// The normal path let `value` go, or a store took it over.
void BasicLowerer::released(ts::ir::Value* value) {
    auto& state = *trap_state;
    if (state.held_at.empty()) return;
    auto at = state.held_at.find(value);
    if (at == state.held_at.end()) return;
    state.held[at->second].value = nullptr;
    state.held_at.erase(at);
    // Most of what a statement takes goes in the reverse order: the list stays short.
    while (state.held.size() > state.statement_floor && !state.held.back().value) state.held.pop_back();
}

// The block a poll that leaves the statement for `target` branches to: `target` itself when
// nothing is held, else a block that releases what is held first.
ts::ir::BasicBlock* BasicLowerer::error_exit(ts::ir::BasicBlock* target, bool leaves_procedure) {
    const auto& held = trap_state->held;
    const size_t from = leaves_procedure ? 0 : trap_state->resume_frame;
    bool any = false;
    for (size_t i = from; i < held.size() && !any; ++i) any = held[i].value != nullptr;
    if (!any || !target) return target;
    ts::ir::BasicBlock* here = builder.current_block;
    const int64_t raise_points = builder.raise_points;
    ts::ir::BasicBlock* release = builder.current_function->create_block("err_release");
    builder.set_current_block(release);
    for (size_t i = held.size(); i-- > from;) {
        ts::ir::Value* v = held[i].value;
        if (!v) continue;
        switch (held[i].kind) {
        case ErrorRelease::String: builder.create_call(rt(RtSlot::string_free), {v}); break;
        case ErrorRelease::StringInSlot:
            // Emptied too: the statement may come again and find its slot (SELECT CASE).
            builder.create_call(rt(RtSlot::string_free), {builder.create_load(v, "held_str")});
            builder.create_store(make_int64(0), v);
            break;
        case ErrorRelease::Pin: builder.create_call(on_demand("rt_array_unpin"), {v}); break;
        case ErrorRelease::ArrayArgument: builder.create_call(on_demand("rt_arrdesc_free"), {v}); break;
        case ErrorRelease::CBuffer: builder.create_call(on_demand("rt_cstruct_free"), {v}); break;
        }
    }
    builder.create_br(target);
    builder.set_current_block(here);
    // Releasing raises nothing: the polls after this one are those the statement had anyway.
    builder.raise_points = raise_points;
    return release;
}

// What a statement leaves on the list when it ends goes with it.
size_t BasicLowerer::begin_statement_releases() {
    return std::exchange(trap_state->statement_floor, trap_state->held.size());
}

void BasicLowerer::end_statement_releases(size_t outer_floor) {
    auto& state = *trap_state;
    for (size_t i = state.statement_floor; i < state.held.size(); ++i)
        if (state.held[i].value) state.held_at.erase(state.held[i].value);
    if (state.held.size() > state.statement_floor) state.held.resize(state.statement_floor);
    state.statement_floor = outer_floor;
}

// Nothing is held between the statements of the program or of a procedure.
void BasicLowerer::forget_error_releases() {
    trap_state->held.clear();
    trap_state->held_at.clear();
    trap_state->statement_floor = 0;
    trap_state->resume_frame = 0;
}

// A statement that announces its own retry id: what it takes from here on is all that a handler
// coming back to it finds cut short.
size_t BasicLowerer::enter_resume_frame() { return std::exchange(trap_state->resume_frame, trap_state->held.size()); }

void BasicLowerer::leave_resume_frame(size_t outer) { trap_state->resume_frame = outer; }
