// PLAY's music macro language: the notes it queues (pitch, sounding part, rest) and what it
// refuses, with the audio output replaced by a recorder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "test_host.h"

extern "C" {
#include "sound/audio.h"
}

namespace {

struct Note {
    double frequency, sound, rest;
};

std::vector<Note> g_notes;
int g_background, g_waits;
const char* g_commands;

// Every case starts from the defaults, written out, so that the state PLAY carries over from
// one statement to the next does not leak between cases.
std::vector<Note> play(const std::string& commands) {
    rt_play("MF MN T120 L4 O4");
    g_notes.clear();
    g_waits = 0;
    rt_play(commands.c_str());
    return g_notes;
}

double note_hz(int n) { return 440.0 * std::pow(2.0, (n - 46) / 12.0); }

}  // namespace

extern "C" {
void audio_play_note(double frequency, double sound_seconds, double rest_seconds) {
    g_notes.push_back({frequency, sound_seconds, rest_seconds});
}
void audio_set_background(int background) { g_background = background; }
int audio_background(void) { return g_background; }
void audio_tones_wait(void) { ++g_waits; }
}

TEST(PlayMacro, NotesLengthsOctavesAndArticulation) {
    struct Case {
        const char* commands;
        Note want;
    } cases[] = {
        {"ML O3 A", {440.0, 0.5, 0.0}},
        {"A", {880.0, 0.4375, 0.0625}},  // octave 4 and MN by default
        {"MS O3 A", {440.0, 0.375, 0.125}},
        {"ML O3 C#", {note_hz(38), 0.5, 0}},
        {"ML O3 C+", {note_hz(38), 0.5, 0}},
        {"ML O3 D-", {note_hz(38), 0.5, 0}},
        {"ML O3 C-", {note_hz(36), 0.5, 0}},  // B of the octave below
        {"ML O0 C", {note_hz(1), 0.5, 0}},
        {"ML O6 B", {note_hz(84), 0.5, 0}},
        {"ML O3 A8", {440.0, 0.25, 0}},
        {"ML O3 A64", {440.0, 0.5 / 16, 0}},
        {"ML O3 A.", {440.0, 0.75, 0}},
        {"ML O3 A..", {440.0, 1.125, 0}},
        {"ML L2 O3 A", {440.0, 1.0, 0}},
        {"ML T60 O3 A", {440.0, 1.0, 0}},
        {"ML T240 O3 A2", {440.0, 0.5, 0}},
        {"ML N46", {440.0, 0.5, 0}},
        {"ML N46.", {440.0, 0.75, 0}},
        {"N0", {0.0, 0.5, 0}},
        {"P8", {0.0, 0.25, 0}},
        {"P4.", {0.0, 0.75, 0}},
        {"O3 > A", {880.0, 0.4375, 0.0625}},
        {"O3 < A", {220.0, 0.4375, 0.0625}},
        {"O6 > ML B", {note_hz(84), 0.5, 0}},  // the octave stays within 0 to 6
        {"O0 < ML C", {note_hz(1), 0.5, 0}},
        {"ml t120 l8 o3 a", {440.0, 0.25, 0}},
        {" ML ; O3  A ", {440.0, 0.5, 0}},
    };
    for (const auto& c : cases) {
        std::vector<Note> notes = play(c.commands);
        ASSERT_EQ(notes.size(), 1u) << c.commands;
        EXPECT_NEAR(notes[0].frequency, c.want.frequency, 1e-6) << c.commands;
        EXPECT_NEAR(notes[0].sound, c.want.sound, 1e-9) << c.commands;
        EXPECT_NEAR(notes[0].rest, c.want.rest, 1e-9) << c.commands;
    }
}

TEST(PlayMacro, StateCarriesOverAndTheModeDecidesTheWait) {
    play("ML O2 L8");
    g_notes.clear();
    rt_play("A");
    ASSERT_EQ(g_notes.size(), 1u);
    EXPECT_NEAR(g_notes[0].frequency, 220.0, 1e-6);
    EXPECT_NEAR(g_notes[0].sound, 0.25, 1e-9);

    EXPECT_EQ(play("CDE").size(), 3u);
    EXPECT_EQ(g_waits, 1);  // foreground: waits once, after the last note
    play("MB CDE");
    EXPECT_EQ(g_waits, 0);
    EXPECT_EQ(audio_background(), 1);
    play("MF C");
    EXPECT_EQ(g_waits, 1);
}

TEST(PlayMacro, CommandsOutOfTheLanguageAreIllegalFunctionCalls) {
    const char* bad[] = {"H", "X",  "O7",  "O",  "L0", "L65",   "T31",   "T256", "N85",
                         "N", "P0", "P65", "MX", "M",  "O0 C-", "O6 B+", "A65",  "C99999999999"};
    for (const char* commands : bad) {
        rt_test_reset();
        rt_play("MF MN T120 L4 O4");
        g_commands = commands;
        EXPECT_EQ(rt_test_catch_exit([] { rt_play(g_commands); }), 5) << commands;
        EXPECT_EQ(std::string(rt_test_stderr()), "Illegal function call\r\n") << commands;
    }
    // The notes before the fault were queued.
    rt_test_reset();
    g_notes.clear();
    EXPECT_EQ(rt_test_catch_exit([] { rt_play("C D H E"); }), 5);
    EXPECT_EQ(g_notes.size(), 2u);
}
