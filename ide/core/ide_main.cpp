// tsl6ide: one UI thread around g_app. Start-up loads the keyword set, menus, settings and the
// help folder, opens the window, and then each turn sleeps until an event arrives or something
// falls due (the caret's blink, the splash's end, the status text's clearing, a running
// compile's next look), drains the events, does the frame's housekeeping and redraws.
#include <SDL.h>

#include <algorithm>
#include <utility>

#include "core/app_state.h"
#include "editor/change_watch.h"
#include "compile/compile_job.h"
#include "core/events.h"
#include "screen/frame.h"
#include "boxes/file_dialog.h"
#include "help_manager.h"
#include "core/ide_main.h"
#include "host/host.h"
#include "host/host_window.h"
#include "menus/menus.h"
#include "program/modules.h"
#include "boxes/native_box.h"
#include "screen/panels.h"
#include "screen/screen.h"
#include "screen/sdl_screen.h"
#include "program/settings.h"
#include "core/shell_hooks.h"
#include "editor/visible_lines.h"
#include "screen/window_size.h"

static host::BoxKind box_kind(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::error: return host::BoxKind::error;
    case BoxIcon::warning: return host::BoxKind::warning;
    case BoxIcon::question: return host::BoxKind::question;
    case BoxIcon::none: return host::BoxKind::plain;
    default: return host::BoxKind::information;
    }
}

static host::BoxReply default_box(const std::string& title, const std::string& text, host::BoxKind kind,
                                  host::BoxButtons buttons) {
    if (host::ide_draws_boxes()) return ide_message_box(title, text, kind, buttons);
    return host::message_box(title, text, kind, buttons);
}

NativeBox g_native_box = default_box;
NativeBox const g_default_native_box = default_box;
uint32_t (*g_frame_hook)() = nullptr;

// The box, then nothing of what was typed or clicked while it was up.
static host::BoxReply native_box(const std::string& text, host::BoxKind kind, host::BoxButtons buttons) {
    host::BoxReply reply = g_native_box(kAppTitle, text, kind, buttons);
    drop_pending_input();
    return reply;
}

static void install_shell_hooks() {
    g_shell.message_box = [](const std::string& text, BoxIcon icon) {
        native_box(text, box_kind(icon), host::BoxButtons::ok);
    };
    g_shell.ask_yes_no = [](const std::string& text) {
        return native_box(text, host::BoxKind::question, host::BoxButtons::yes_no) == host::BoxReply::yes
                   ? BoxAnswer::yes
                   : BoxAnswer::no;
    };
    g_shell.ask_yes_no_cancel = [](const std::string& text) {
        switch (native_box(text, host::BoxKind::question, host::BoxButtons::yes_no_cancel)) {
        case host::BoxReply::yes: return BoxAnswer::yes;
        case host::BoxReply::no: return BoxAnswer::no;
        default: return BoxAnswer::cancel;
        }
    };
    g_shell.set_window_title = [](const std::string& title) {
        if (g_app.window) SDL_SetWindowTitle(g_app.window, title.c_str());
    };
    g_shell.save_as_dialog = [](ThenPath then) { open_file_dialog(FileDialogKind::save_as, std::move(then)); };
    g_shell.create_file_dialog = [](ThenPath then) { open_file_dialog(FileDialogKind::create_file, std::move(then)); };
    g_shell.open_dialog = [](ThenPath then) { open_file_dialog(FileDialogKind::open, std::move(then)); };
    g_shell.clamp_scroll = clamp_scroll;
    g_shell.ticks = [] { return static_cast<uint32_t>(SDL_GetTicks()); };
    g_lock_keys = [] {
        SDL_Keymod m = SDL_GetModState();
        return LockKeys{(m & KMOD_CAPS) != 0, (m & KMOD_NUM) != 0};
    };
}

// The help folder beside the program, else "help" in the working directory.
static void load_help() {
    std::string exe = host::exe_path();
    size_t cut = exe.find_last_of("\\/");
    std::string folder = cut == std::string::npos ? exe : exe.substr(0, cut);
    if (!g_help.Init(folder + host::kPathSep + "help")) g_help.Init("help");
}

static SDL_Surface* load_flash_image() {
    SDL_Surface* s = load_image_gdiplus("flash.png");
    return s ? s : load_image_gdiplus("flash.bmp");
}

static bool open_window() {
    int w, h;
    choose_window_size(w, h);
    // Shown only once its renderer is made: an OpenGL renderer makes SDL replace the window, which
    // a window already on screen does as a flicker (and a window id that goes away).
    g_app.window = SDL_CreateWindow(kBaseTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!g_app.window) {
        host::message_box("Error", SDL_GetError(), host::BoxKind::error, host::BoxButtons::ok);
        return false;
    }
    host::set_box_parent(g_app.window);
    g_app.renderer = create_renderer(g_app.window);
    // Set once the renderer is made: an OpenGL renderer makes SDL replace the window, and the new
    // one would not have it.
    SDL_SetWindowMinimumSize(g_app.window, kMinWindowW, kMinWindowH);
    SDL_GetWindowSize(g_app.window, &g_app.win_w, &g_app.win_h);
    if (SDL_Surface* icon = load_flash_image()) {
        SDL_SetWindowIcon(g_app.window, icon);
        SDL_FreeSurface(icon);
    }
    create_font_textures();
    if (SDL_Surface* splash = load_flash_image()) {
        g_app.splash_tex = SDL_CreateTextureFromSurface(g_app.renderer, splash);
        SDL_FreeSurface(splash);
    }
    SDL_ShowWindow(g_app.window);
    return true;
}

constexpr uint32_t kBlinkMs = 530, kSplashMs = 8000, kJobPollMs = 16;

// The frame's housekeeping; busy says that events were handled this turn, so that the text may
// have changed. False when the picture needs no redrawing.
static bool frame_housekeeping(bool busy) {
    static std::string last_name;
    static bool last_dirty = false;
    static int last_w = 0, last_h = 0, last_scale = 0;
    AppState& a = g_app;
    bool changed = busy;
    follow_window_size();
    // After a resize or a new font size the cursor line stays on screen.
    if (a.win_w != last_w || a.win_h != last_h || a.font_scale != last_scale) {
        last_w = a.win_w;
        last_h = a.win_h;
        last_scale = a.font_scale;
        scroll_to_cursor();
        changed = true;
    }
    uint32_t now = SDL_GetTicks();
    if (now - a.blink_tick >= kBlinkMs) {
        a.caret_on = !a.caret_on;
        a.blink_tick = now;
        changed = true;
    }
    if (a.splash_on && now - a.splash_tick > kSplashMs) {
        a.splash_on = false;
        changed = true;
    }
    if (a.status_clear_tick && SDL_TICKS_PASSED(now, a.status_clear_tick)) {
        a.status_lines.clear();
        a.status_clear_tick = 0;
        changed = true;
    }
    // A compile ending under the file dialog would put its box and its jump to an error in the
    // middle of the command that waits there: the job is looked at again once the dialog is done.
    if (a.job_running) {
        if (!g_file_dlg.open) poll_compile_job();
        busy = changed = true;
    }
    // Without an event or a job nothing can have touched the text: an idle turn costs the same
    // whatever the program's size, and the caret's blink only redraws.
    if (!busy) return changed;
    close_completion_when_left();
    format_line_left(a.cur, a.opt_auto_case);
    analyze_buffer_if_changed();
    if (a.cur.dirty != last_dirty || a.cur.filename != last_name) {
        last_dirty = a.cur.dirty;
        last_name = a.cur.filename;
        update_title();
    }
    return true;
}

// How long the loop may sleep before the housekeeping has something to do.
static uint32_t ms_until_due() {
    const AppState& a = g_app;
    if (a.job_running) return kJobPollMs;
    uint32_t now = SDL_GetTicks();
    auto until = [now](uint32_t due) { return SDL_TICKS_PASSED(now, due) ? 0u : due - now; };
    uint32_t wait = until(a.blink_tick + kBlinkMs);
    if (a.splash_on) wait = std::min(wait, until(a.splash_tick + kSplashMs + 1));
    if (a.status_clear_tick) wait = std::min(wait, until(a.status_clear_tick));
    return wait;
}

// Sleeps up to wait ms for the first event, then handles it and every other one queued; true
// when there was one.
static bool handle_events(uint32_t wait, bool& drop_text) {
    SDL_Event e;
    bool any = wait ? SDL_WaitEventTimeout(&e, static_cast<int>(wait)) : SDL_PollEvent(&e);
    if (!any) return false;
    do dispatch_event(e, drop_text);
    while (SDL_PollEvent(&e));
    return true;
}

static void run_loop() {
    SdlScreen screen;
    g_screen = &screen;
    bool drop_text = false, first = true;
    while (g_app.running) {
        uint32_t wait = first ? 0 : ms_until_due();
        if (g_frame_hook) wait = std::min(wait, g_frame_hook());
        bool busy = handle_events(wait, drop_text) || first;
        first = false;
        if (frame_housekeeping(busy)) {
            render_frame();
            present_frame();
        }
    }
    g_screen = nullptr;
}

static void shut_down() {
    save_ini();
    for (SDL_Texture* t : {g_app.splash_tex, g_app.font_tex, g_app.font_tex_smooth})
        if (t) SDL_DestroyTexture(t);
    g_app.splash_tex = g_app.font_tex = g_app.font_tex_smooth = nullptr;
    if (g_app.renderer) SDL_DestroyRenderer(g_app.renderer);
    if (g_app.window) SDL_DestroyWindow(g_app.window);
    SDL_Quit();
}

// SDL falls back to drawing off screen when it finds no display: the IDE would run on unseen.
// A driver the user asked for by name (SDL_VIDEODRIVER) is taken as asked.
static bool display_found() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0)) return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && SDL_strstr(asked, driver) != nullptr;
}

static std::string no_display_text() {
    const char* display = SDL_getenv("DISPLAY");
    if (!display || !*display) return "No display could be opened: DISPLAY is not set.";
    return std::string("No display could be opened: nothing answers at DISPLAY=") + display + ".";
}

int ide_main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        host::message_box("SDL Error", SDL_GetError(), host::BoxKind::error, host::BoxButtons::ok);
        return 1;
    }
    if (!display_found()) {
        host::message_box("SDL Error", no_display_text(), host::BoxKind::error, host::BoxButtons::ok);
        SDL_Quit();
        return 1;
    }
    install_shell_hooks();
    init_keywords();
    init_menus();
    load_ini();
    load_help();
    if (!open_window()) {
        SDL_Quit();
        return 1;
    }
    g_app.splash_on = true;
    g_app.splash_tick = SDL_GetTicks();
    if (argc > 1 && load_file(argv[1], true)) read_mak(argv[1]);
    update_title();
    run_loop();
    end_compile_for_exit();
    shut_down();
    return 0;
}
