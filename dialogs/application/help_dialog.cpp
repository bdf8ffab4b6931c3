/*
 * Shows one generated help page in a browser panel inside a centred window, and connects that
 * window to the help engine through a set of hooks. The engine's request reaches make_window,
 * which picks a constructor; both constructors end in finish_construction, where setup has the
 * page made and the panel built. attach_window then puts the window over the current area. The
 * global help_dialog_open answers whether a window exists, so it follows construction and
 * destruction.
 */
#include "dialogs/application/help_dialog.h"

#include "app/framework/app_globals.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_panel.h"
#include "platform/app_hooks.h"
#include "platform/desktop.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/kwel_string.h"
#include "platform/window.h"
#include "reports/help/help_display_hooks.h"
#include "reports/help/help_engine.h"

bool help_dialog_open = false;

namespace help_dialog_impl
{
// The window's fixed layout.
struct HELP_DIALOG_LAYOUT
{
    int16_t width;
    int16_t least_height;
    int16_t screen_margin;
    const char* title;
    const char* ok_caption;
    // Passed as the button's first word, with 0 as the second, so it reaches handle_callback as
    // user_data_1.
    intptr_t ok_command;
};
constexpr HELP_DIALOG_LAYOUT LAYOUT = {1000, 700, 20, "Vorn Baseball In-game Help", "Ok", -4};

// A topic takes precedence: the three numbers are ignored unless it is empty.
WM_SCREEN_OBJECT* make_window(const std::string& topic, int32_t help_number, int32_t sub_number, int32_t extra)
{
    if (!topic.empty())
        return new HELP_DIALOG(topic);
    return new HELP_DIALOG(help_number, sub_number, extra);
}

// Takes charge of the window. Without an area to stand in it is deleted here, which also clears
// help_dialog_open through the destructor, so the caller must not rely on the pointer after this
// call.
void attach_window(WM_SCREEN_OBJECT* window, WM_SCREEN_OBJECT*, bool)
{
    // The help window stands over whatever area is shown: the start screen, or the
    // content area with its page and any dialog of it.
    WM_PAGE_MANAGER* manager = app_page_manager;
    WM_MANAGER* container = manager ? manager->get_area_container(manager->current_area_index) : nullptr;
    if (!container)
    {
        delete window;
        return;
    }
    container->add_top_level_object(window, false);
}

bool is_open()
{
    return help_dialog_open;
}

void open_url(const char* url)
{
    open_url_in_browser(url);
}
} // namespace help_dialog_impl

namespace hdi = help_dialog_impl;

// With the layout's numbers, a screen 1080 high gives 1060 and one 600 high gives 700.
int16_t HELP_DIALOG::get_height_for_screen(int16_t screen_height)
{
    return screen_height > hdi::LAYOUT.least_height ? static_cast<int16_t>(screen_height - hdi::LAYOUT.screen_margin)
                                                    : hdi::LAYOUT.least_height;
}

HELP_DIALOG::HELP_DIALOG(const std::string& topic)
    : DIALOG_BASE(&get_gui_skin(), 0, 0, hdi::LAYOUT.width, get_height_for_screen(get_screen_height(0)),
                  hdi::LAYOUT.title, hdi::LAYOUT.ok_caption, hdi::LAYOUT.ok_command, 0, DIALOG_BUTTON_POSITIVE,
                  handle_callback),
      file_name(topic)
{
    finish_construction();
}

// Negative sub-numbers count as 0, so (1016, -1, -1) asks for the same page as (1016, 0, 0). The
// help number itself is passed on unchanged.
HELP_DIALOG::HELP_DIALOG(int32_t help, int32_t sub, int32_t second_sub)
    : DIALOG_BASE(&get_gui_skin(), 0, 0, hdi::LAYOUT.width, get_height_for_screen(get_screen_height(0)),
                  hdi::LAYOUT.title, hdi::LAYOUT.ok_caption, hdi::LAYOUT.ok_command, 0, DIALOG_BUTTON_POSITIVE,
                  handle_callback),
      help_id(help), sub_id(sub < 0 ? 0 : sub), second_sub_id(second_sub < 0 ? 0 : second_sub)
{
    finish_construction();
}

// Each move sets one axis and repeats the other, so the second call must read x after the first
// has changed it. A window of 1000 by 1060 on a screen of 1920 by 1080 lands at 460, 10. The open
// flag is raised only after setup succeeds.
void HELP_DIALOG::finish_construction()
{
    const int16_t screen_w = get_screen_width(0);
    const int16_t screen_h = get_screen_height(0);
    move_to(static_cast<int16_t>((screen_w - width) / 2), y);
    move_to(x, static_cast<int16_t>((screen_h - height) / 2));
    if (setup())
        help_dialog_open = true;
    else
        error_msgbox("HELP_DIALOG::HELP_DIALOG - unable to setup");
}

HELP_DIALOG::~HELP_DIALOG()
{
    help_dialog_open = false;
}

bool HELP_DIALOG::setup()
{
    if (!help_engine)
        return false;
    WM_MANAGER* box = get_container();
    if (!box)
        return false;
    frame = new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(box->width - 1),
                            static_cast<int16_t>(box->height - 1), nullptr, nullptr, 0, -1, -1, 0, nullptr,
                            handle_callback, 0, 0);
    if (!frame)
        fatal_error("HELP_DIALOG::setup - unable to create panel frame");
    add_object(frame, true);
    // file_name changes its meaning here: it comes in as the topic, or empty for a numbered page,
    // and leaves as the name of the page made. Setup is therefore meant to run once per window; a
    // second run would hand that page name back as a topic.
    if (!file_name.empty())
        file_name = help_engine->make_browser_help_page(file_name);
    else
    {
        // The engine takes the last number as text: 7 becomes "7", and an unset one becomes "0".
        std::string extra = std::to_string(second_sub_id);
        file_name = help_engine->make_help_page(help_id, sub_id, extra);
    }
    WM_SCREEN_OBJECT* centre = frame->get_content();
    // The panel fills the frame's content area, or the whole container if the frame has none.
    const int16_t cw = centre ? centre->width : box->width;
    const int16_t ch = centre ? centre->height : box->height;
    panel = new BROWSER_PANEL(0, 0, cw, ch, help_engine->get_help_folder(), KWEL_STRING(file_name.c_str()), frame,
                              true, false, false);
    frame->add_object(panel, true);
    return true;
}

WM_RESULT_CODE HELP_DIALOG::monitor()
{
    // The queue is held while the key is looked at and taken. Each way out of this method releases
    // it first, and a new branch must do the same.
    take_key_queue();
    const int32_t key = peek_last_key();
    if (key == PC_KEY_F1)
    {
        get_last_key();
        release_key_queue();
        return WM_RESULT_NOTHING;
    }
    // The window only shows a page: Escape puts it away as its Ok does, as a reader
    // expects of a help window (its one button is the positive one, which the dialogs'
    // Escape does not answer).
    if (key == PC_KEY_ESCAPE)
    {
        get_last_key();
        release_key_queue();
        return handle_callback(this, hdi::LAYOUT.ok_command, 0);
    }
    release_key_queue();
    return DIALOG_BASE::monitor();
}

// Other senders get no reaction: the panel frame shares this callback but was given 0 as its word,
// which does not match the Ok command.
WM_RESULT_CODE HELP_DIALOG::handle_callback(WM_SCREEN_OBJECT*, intptr_t user_data_1, intptr_t)
{
    return user_data_1 == hdi::LAYOUT.ok_command ? WM_RESULT_CLOSE_TOP_LEVEL : WM_RESULT_NOTHING;
}

// Fills four entries of the shared hooks object. Calling it again just stores the same functions.
void install_help_window()
{
    HELP_DISPLAY_HOOKS& hooks = help_display_hooks();
    hooks.make_help_window = hdi::make_window;
    hooks.attach_help_window = hdi::attach_window;
    hooks.is_help_window_open = hdi::is_open;
    hooks.open_url = hdi::open_url;
}
