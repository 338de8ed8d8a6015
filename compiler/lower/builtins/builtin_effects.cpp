// Built-in functions whose call acts outside the expression. With an error trapped, such a call
// is not made once an operand before it, its own arguments included, raised an error, just as
// a FUNCTION is not entered then: the failed statement takes no key, input, random number,
// event or name of a listing, runs no command, shows no dialog and makes no image, font or sound.
//
// The list is by runtime routine, so every form of a function meets the same rule (RND and
// RND(x); INKEY$ alone or with parentheses; _MOUSEINPUT alone or as a call). Built-ins that only
// read a state (TIMER, EOF, LOC, POS, _MOUSEX, _KEYDOWN, _WIDTH, ...) or compute a value are not
// listed: making their call changes nothing a program can see.
#include "lower/core/basic_lowerer.h"

namespace {

const char* const kActingRoutines[] = {
    "rt_rnd",         "rt_rnd_arg",         // RND: the next number of the sequence
    "rt_inkey",       "rt_keyhit",          // INKEY$, _KEYHIT: the next key
    "rt_cinp",        "rt_consoleinput",    // _CINP, _CONSOLEINPUT: the next console event
    "rt_input_chars", "rt_input_str_file",  // INPUT$: characters of the keyboard or of a file
    "rt_mouseinput",                        // _MOUSEINPUT: the next mouse event
    "rt_exit_flag",   "rt_resize_func",     // _EXIT, _RESIZE: the request is taken
    "rt_inp",                               // INP: the palette's data port moves on
    "rt_dir",         "rt_files_fn",        // DIR$, _FILES$: the next name of the listing
    "rt_shell_func",                        // SHELL: runs a command
    "rt_msgbox",      "rt_messagebox",      // MSGBOX, _MESSAGEBOX: a dialog
    "rt_inputbox",                          // _INPUTBOX$: a dialog
    "rt_newimage",    "rt_loadimage",       // _NEWIMAGE, _LOADIMAGE: a new image
    "rt_copyimage0",  "rt_copyimage1",      // _COPYIMAGE: a new image
    "rt_screenimage",                       // _SCREENIMAGE: a new image
    "rt_loadfont",                          // _LOADFONT: a new font
    "rt_sndopen",     "rt_sndcopy",         // _SNDOPEN, _SNDCOPY: a new sound
};

bool acts_outside(const std::string& routine) {
    for (const char* name : kActingRoutines)
        if (routine == name) return true;
    return false;
}

}  // namespace

ts::ir::Value* BasicLowerer::call_builtin(ts::ir::Function* routine, const std::vector<ts::ir::Value*>& args,
                                          std::string value_name) {
    if (acts_outside(routine->name)) emit_error_stop_if_raised();
    return builder.create_call(routine, args, std::move(value_name));
}
