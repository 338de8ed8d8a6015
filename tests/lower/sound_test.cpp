// The sound family: each statement and function becomes one call of its routine, with the
// argument types the routine takes and the defaults of the arguments left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lower_fixture.h"

using lower_test::Lowered;

namespace {

// Each call of a sound routine in the program function: its text, then the IR types of its
// arguments, as "call @rt_sndvol, 3, 1 : i32 f64".
std::vector<std::string> sound_calls(const Lowered& l) {
    std::vector<std::string> lines;
    for (const auto& block : l.function("main")->blocks)
        for (const auto& inst : block->instructions) {
            // Operand 0 of a call is the routine itself, so its name is read from there and the
            // type loop below starts at 1. The text from describe is dropped again when the
            // instruction is no call.
            std::string text = lower_test::describe(*inst);
            if (inst->opcode != ts::ir::Opcode::Call) continue;
            const std::string& routine = inst->operands[0]->name;
            if (routine.rfind("rt_snd", 0) != 0 && routine != "rt_sound" && routine != "rt_play" &&
                routine != "rt_beep")
                continue;
            // The colon is added even when no argument follows, so a call without arguments ends
            // in " :", as in "call @rt_beep :".
            text += " :";
            for (size_t i = 1; i < inst->operands.size(); ++i) text += " " + inst->operands[i]->type->to_string();
            lines.push_back(text);
        }
    return lines;
}

// One row: a whole program, and the line sound_calls must give for its single sound call.
struct SoundCase {
    const char* source;
    const char* call;
};

}  // namespace

TEST(SoundLowering, EachFormCallsItsRoutineWithTheDefaults) {
    // %fpext names a value widened from single to double, so those rows check the argument's place
    // and type but not its number. An omitted operand shows as a literal instead: _SNDVOL 3 passes
    // 1, _SNDBAL 3 passes 0, and a missing handle is 0. In _SNDRAW the third argument tells
    // whether a second sample was written: 0 for ".5" alone, 1 for ".5, -.5, 2", where the last 2
    // is the handle.
    const SoundCase cases[] = {
        // SOUND keeps a duration shorter than a tick.
        {"SOUND 440, .5", "call @rt_sound, 440, %fpext : i32 f64"},
        {"BEEP", "call @rt_beep :"},
        {"PLAY \"O3 A\"", "call @rt_play, \"O3 A\" : string"},
        {"_SNDPLAY 2", "call @rt_sndplay, 2 : i32"},
        {"_sndloop 2", "call @rt_sndloop, 2 : i32"},
        {"_SNDSTOP 2", "call @rt_sndstop, 2 : i32"},
        {"_SNDPAUSE 2", "call @rt_sndpause, 2 : i32"},
        {"_SNDCLOSE 2", "call @rt_sndclose, 2 : i32"},
        {"_SNDPLAY", "call @rt_sndplay, 0 : i32"},
        {"_SNDVOL 3", "call @rt_sndvol, 3, 1 : i32 f64"},
        {"_SNDVOL 3, .25", "call @rt_sndvol, 3, %fpext : i32 f64"},
        {"_SNDPLAYCOPY 3", "call @rt_sndplaycopy, 3, 1 : i32 f64"},
        {"_SNDBAL 3", "call @rt_sndbal, 3, 0 : i32 f64"},
        {"_SNDSETPOS 3, 1.5", "call @rt_sndsetpos, 3, %fpext : i32 f64"},
        {"_SNDRAW .5", "call @rt_sndraw, %fpext, 0, 0, 0 : f64 f64 i32 i32"},
        {"_SNDRAW .5, -.5, 2", "call @rt_sndraw, %fpext, %fpext, 1, 2 : f64 f64 i32 i32"},
        {"_SNDPLAYFILE \"a.wav\"", "call @rt_sndplayfile, \"a.wav\", 0, 1 : string i32 f64"},
        {"_SNDPLAYFILE \"a.wav\", 1, .5", "call @rt_sndplayfile, \"a.wav\", 1, %fpext : string i32 f64"},
        {"x = _SNDRATE", "%sndrate = call @rt_sndrate :"},
        {"x = _SNDRAWLEN", "%sndrawlen = call @rt_sndrawlen, 0 : i32"},
        {"x = _SNDLEN(4)", "%snd = call @rt_sndlen, 4 : i32"},
        {"x = _SNDGETPOS(4)", "%snd = call @rt_sndgetpos, 4 : i32"},
        {"x = _SNDPLAYING(4)", "%snd = call @rt_sndplaying, 4 : i32"},
        {"x = _SNDPAUSED(4)", "%snd = call @rt_sndpaused, 4 : i32"},
        {"x = _SNDCOPY(4)", "%snd = call @rt_sndcopy, 4 : i32"},
        // The options are evaluated; only the file name is passed.
        {"x = _SNDOPEN(\"a.ogg\", \"VOL\")", "%snd = call @rt_sndopen, \"a.ogg\" : string"},
    };
    for (const auto& c : cases) {
        Lowered l(c.source);
        EXPECT_EQ(l.errors, "") << c.source;
        std::vector<std::string> calls = sound_calls(l);
        // Exactly one call is required. ASSERT leaves the whole test at the first row that fails
        // here, which keeps calls[0] from reading an empty list.
        ASSERT_EQ(calls.size(), 1u) << c.source;
        EXPECT_EQ(calls[0], c.call) << c.source;
    }
}

TEST(SoundLowering, ResultsHaveTheRoutinesTypes) {
    const struct {
        const char* name;
        ts::ir::IrTypeKind type;
    } cases[] = {
        {"rt_sndlen", ts::ir::IrTypeKind::Double},    {"rt_sndgetpos", ts::ir::IrTypeKind::Double},
        {"rt_sndrawlen", ts::ir::IrTypeKind::Double}, {"rt_sndplaying", ts::ir::IrTypeKind::Int32},
        {"rt_sndopen", ts::ir::IrTypeKind::Int32},    {"rt_sndrate", ts::ir::IrTypeKind::Int32},
    };
    // One expression uses all six functions, so a single lowering puts every routine of the table
    // into the module, where get_function can find it by name.
    Lowered l("a = _SNDLEN(1) + _SNDGETPOS(1) + _SNDRAWLEN(0) + _SNDPLAYING(1) + _SNDOPEN(\"f\") + _SNDRATE");
    EXPECT_EQ(l.errors, "");
    for (const auto& c : cases) {
        ts::ir::Function* fn = l.module.get_function(c.name);
        // A routine that was never declared gives null, so this stops the test before fn->type is
        // read.
        ASSERT_NE(fn, nullptr) << c.name;
        EXPECT_EQ(fn->type->kind, c.type) << c.name;
    }
}

// A number where PLAY's commands belong is played as its text, which is released after.
TEST(SoundLowering, PlayOfANumberPlaysItsText) {
    Lowered l("PLAY 5");
    EXPECT_EQ(l.errors, "");
    std::vector<std::string> names;
    // Collects the routine names in the order of the blocks and their instructions. Line reports
    // are left out because one standing between two of the wanted calls would break the run
    // searched for below.
    for (const auto& block : l.function("main")->blocks)
        for (const auto& inst : block->instructions)
            if (inst->opcode == ts::ir::Opcode::Call && inst->operands[0]->name != "rt_src_line")
                names.push_back(inst->operands[0]->name);
    const std::vector<std::string> want = {"rt_str_val_fn", "rt_play", "rt_string_free"};
    // The three names must stand next to each other in this order, while calls before or after
    // them do not matter. The order is the point: the text has to exist before rt_play reads it
    // and may be freed only afterwards.
    EXPECT_TRUE(std::search(names.begin(), names.end(), want.begin(), want.end()) != names.end());
}
