/* PLAY's music macro language: notes A-G with # + or - and a length, N n, O n, < and >, L n,
 * T n, P n, dots, and MF MB MN ML MS. Octave, length, tempo, articulation and the music mode
 * carry over from one PLAY to the next, as the language defines.
 *
 * Octave 3 begins at middle C, so N 46 (A in octave 3) is 440 Hz. A quarter note lasts one beat
 * of T quarter notes a minute; each dot makes a note or pause half as long again. A command the
 * language lacks, or a number out of its range, is an Illegal function call; the notes before
 * it have been queued by then. */
#include <math.h>

#include "audio.h"
#include "program/program.h"
#include "rt_public.h"

enum { NOTE_COUNT = 84, A440_NOTE = 46 };

static struct {
    int octave, length, tempo;
    double sounding; /* the part of a note that sounds: MN 7/8, ML 1, MS 3/4 */
} g_music = {4, 4, 120, 7.0 / 8.0};

typedef struct cursor {
    const char *p;
    int failed;
} cursor;

static void skip_blanks(cursor *c) {
    while (*c->p == ' ' || *c->p == '\t' || *c->p == ';') c->p++;
}

static int upper(char ch) { return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch; }

/* A decimal number within [low, high]; -1 when none is written. */
static int optional_number(cursor *c, int low, int high) {
    skip_blanks(c);
    if (*c->p < '0' || *c->p > '9') return -1;
    long value = 0;
    while (*c->p >= '0' && *c->p <= '9') {
        if (value <= 100000) value = value * 10 + (*c->p - '0');
        c->p++;
    }
    if (value < low || value > high) c->failed = 1;
    return (int)value;
}

static int number(cursor *c, int low, int high) {
    int value = optional_number(c, low, high);
    if (value < 0) c->failed = 1;
    return value;
}

static double dots(cursor *c) {
    double factor = 1.0;
    for (skip_blanks(c); *c->p == '.'; skip_blanks(c)) {
        factor *= 1.5;
        c->p++;
    }
    return factor;
}

static double beat_seconds(int length) { return 60.0 / g_music.tempo * 4.0 / length; }

static double note_frequency(int note) { return 440.0 * pow(2.0, (note - A440_NOTE) / 12.0); }

/* A note number 0 is a rest of the note's length. */
static void sound_note(int note, double seconds) {
    if (note == 0) {
        audio_play_note(0.0, seconds, 0.0);
        return;
    }
    double sounding = seconds * g_music.sounding;
    audio_play_note(note_frequency(note), sounding, seconds - sounding);
}

static void letter_note(cursor *c, char letter) {
    static const int steps[7] = {9, 11, 0, 2, 4, 5, 7}; /* A B C D E F G above C */
    int note = g_music.octave * 12 + steps[letter - 'A'] + 1;
    skip_blanks(c);
    if (*c->p == '#' || *c->p == '+') {
        note++;
        c->p++;
    } else if (*c->p == '-') {
        note--;
        c->p++;
    }
    int length = optional_number(c, 1, 64);
    if (length < 0) length = g_music.length;
    double seconds = beat_seconds(length) * dots(c);
    if (note < 1 || note > NOTE_COUNT) c->failed = 1;
    if (!c->failed) sound_note(note, seconds);
}

static void music_mode(cursor *c) {
    skip_blanks(c);
    switch (upper(*c->p)) {
    case 'F': audio_set_background(0); break;
    case 'B': audio_set_background(1); break;
    case 'N': g_music.sounding = 7.0 / 8.0; break;
    case 'L': g_music.sounding = 1.0; break;
    case 'S': g_music.sounding = 3.0 / 4.0; break;
    default: c->failed = 1; return;
    }
    c->p++;
}

static void command(cursor *c, char letter) {
    int value;
    switch (letter) {
    case 'O':
        value = number(c, 0, 6);
        if (!c->failed) g_music.octave = value;
        break;
    case 'L':
        value = number(c, 1, 64);
        if (!c->failed) g_music.length = value;
        break;
    case 'T':
        value = number(c, 32, 255);
        if (!c->failed) g_music.tempo = value;
        break;
    case '>':
        if (g_music.octave < 6) g_music.octave++;
        break;
    case '<':
        if (g_music.octave > 0) g_music.octave--;
        break;
    case 'M': music_mode(c); break;
    case 'N': {
        value = number(c, 0, NOTE_COUNT);
        double seconds = beat_seconds(g_music.length) * dots(c);
        if (!c->failed) sound_note(value, seconds);
        break;
    }
    case 'P': {
        value = number(c, 1, 64);
        double seconds = beat_seconds(value > 0 ? value : 1) * dots(c);
        if (!c->failed) audio_play_note(0.0, seconds, 0.0);
        break;
    }
    default:
        if (letter >= 'A' && letter <= 'G') letter_note(c, letter);
        else c->failed = 1;
    }
}

void rt_play(const char *commands) {
    cursor c = {commands ? commands : "", 0};
    for (skip_blanks(&c); *c.p && !c.failed; skip_blanks(&c)) {
        char letter = (char)upper(*c.p++);
        command(&c, letter);
    }
    if (c.failed) {
        rt_raise_error(RT_ERR_ILLEGAL_FUNCTION_CALL);
        return;
    }
    if (!audio_background()) audio_tones_wait();
}
