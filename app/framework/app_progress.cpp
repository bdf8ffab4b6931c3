// The shared progress box of long work and the hints it shows. Long work runs inside
// the main thread without returning to the loop, so every change is drawn at once.
#include "app/framework/app_framework.h"

#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/app_progress.h"
#include "gui/app/vorn_progress_bar_dialog.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "platform/folder.h"
#include "platform/platform_clock.h"
#include "platform/text_file.h"
#include "platform/window.h"
#include "util/random_numbers.h"

// Keeps one progress box and a rotating hint for the whole program, both held in this shared
// state. load_hints fills the hint list, and show_progress_bar then builds the box or reuses the
// open one. Steps and position changes first give the hint a chance to rotate, then move the bar.
// Hints have no timer of their own: they change only when one of these calls comes in. With no box
// open, the update calls do nothing. close_progress_bar ends the cycle by erasing the box from the
// screen and deleting it.
APP_PROGRESS_STATE app_progress;

// With the list and the current hint both empty, rotation finds nothing to show until load_hints
// runs again.
void reset_app_progress()
{
    delete app_progress.box;
    app_progress.box = nullptr;
    app_progress.current_hint.clear();
    app_progress.last_hint_change = 0;
    app_progress.hints.clear();
    app_progress.unshown.clear();
}

// A hint stays for 60 ms per character, so one of 50 characters is replaced by the first call that
// comes more than 3000 ms after it appeared.
void APP_FRAMEWORK::rotate_progress_hint()
{
    APP_PROGRESS_STATE& p = app_progress;
    const uint32_t now = get_milliseconds();
    // Unsigned: right across the clock's wrap. An empty hint is due at once.
    if (!p.current_hint.empty() && now - p.last_hint_change <= 60u * static_cast<uint32_t>(p.current_hint.size()))
        return;
    // A new round starts once every hint has had its turn. None repeats within a round, though the
    // last of one round may be drawn first in the next.
    if (p.unshown.empty())
        for (size_t i = 0; i < p.hints.size(); ++i)
            p.unshown.push_back(i);
    // Still empty after the refill means no hints are loaded; leaving here keeps the random draw
    // from being asked for a number out of zero.
    if (p.unshown.empty())
        return;
    // The draw counts from 1, hence the minus one to get a position in the list of unshown
    // indexes.
    const int32_t i = get_random_number(static_cast<int32_t>(p.unshown.size())) - 1;
    p.current_hint = p.hints[p.unshown[static_cast<size_t>(i)]];
    p.unshown.erase(p.unshown.begin() + i);
    p.last_hint_change = now;
}

// Appends to the hints already held. The result tells whether the file opened, not whether it held
// a hint.
bool APP_FRAMEWORK::load_hints()
{
    FOLDER misc;
    bool ok = misc.set("$MYCUSTDATA") && misc.enter("misc");
    TEXT_FILE* file = ok ? misc.open_text_file("hints.txt", 0) : nullptr;
    if (file != nullptr)
    {
        char line[TEXT_FILE_LINE_LIMIT + 1];
        std::string text;
        while (file->read_line(line))
        {
            // A line longer than the buffer arrives in pieces, which are joined here until its end
            // is reached. Blank lines give no hint.
            text += line;
            if (!file->line_was_complete())
                continue;
            if (!text.empty())
                app_progress.hints.push_back(text);
            text.clear();
        }
        // Keeps a last hint whose line end never came.
        if (!text.empty())
            app_progress.hints.push_back(text);
        close_text_file(file);
    }
    // Picks a hint now, so the first box already has one.
    rotate_progress_hint();
    return file != nullptr;
}

bool APP_FRAMEWORK::is_progress_bar_open()
{
    return app_progress.box != nullptr;
}

// While a box is open it is refilled and restarted at position 0, keeping its size and its cancel
// choice: with_cancel counts only when a new box is built.
WM_RESULT_CODE APP_FRAMEWORK::show_progress_bar(const char* title, const char* message, int32_t total,
                                                bool with_cancel)
{
    rotate_progress_hint();
    APP_PROGRESS_STATE& p = app_progress;
    if (p.box != nullptr)
    {
        p.box->set_hint_text(p.current_hint.c_str());
        p.box->set_title(title);
        p.box->set_message(message, true);
        p.box->set_total(total, true);
        p.box->set_position(0, true);
        return WM_RESULT_NOTHING;
    }
    GUI_SKIN& skin = get_gui_skin();
    static int16_t width_slot = -1, height_slot = -1;
    static int32_t bar_slot = -1, background_slot = -1, title_slot = -1;
    const int32_t w = skin.get_constant("PROGRESS_BAR_DIALOG_WIDTH", nullptr, &width_slot);
    const int32_t h = skin.get_constant("PROGRESS_BAR_DIALOG_HEIGHT", nullptr, &height_slot);
    const WM_STYLE_SET& bar_style = skin.get_style_set("DIALOG_PROGRESS_BAR", nullptr, &bar_slot);
    const WM_STYLE_SET& background = skin.get_style_set("DIALOG_BACKGROUND", nullptr, &background_slot);
    const WM_STYLE_SET& title_style = skin.get_style_set("DIALOG_TITLE", nullptr, &title_slot);
    // The skin's height grows by 100, or by 140 to make room for cancelling: a constant of 60
    // gives 160 or 200.
    p.box = new VORN_PROGRESS_BAR_DIALOG(static_cast<int16_t>(w + 100), static_cast<int16_t>(h + (with_cancel ? 140 : 100)),
                                         title, &background, &title_style, p.current_hint.c_str(), with_cancel);
    p.box->setup(message, total, nullptr, true, &bar_style);
    // The service owns the box: leaving the top-level list must not delete it.
    p.box->not_owned = true;
    WM_PAGE_MANAGER* manager = app_page_manager;
    // Without a page manager or a current area the box joins no list, yet it still counts as open.
    if (manager != nullptr)
        if (WM_MANAGER* area = manager->get_area_container(manager->current_area_index))
            area->add_top_level_object(p.box, false);
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE APP_FRAMEWORK::set_progress_bar_message(const char* text)
{
    if (app_progress.box == nullptr)
        return 0;
    return app_progress.box->set_message(text, true);
}

WM_RESULT_CODE APP_FRAMEWORK::step_progress_bar()
{
    if (app_progress.box == nullptr)
        return 0;
    rotate_progress_hint();
    app_progress.box->set_hint_text(app_progress.current_hint.c_str());
    app_progress.box->step(true);
    return 0;
}

void APP_FRAMEWORK::set_progress_bar_position(int32_t position)
{
    if (app_progress.box == nullptr)
        return;
    rotate_progress_hint();
    app_progress.box->set_hint_text(app_progress.current_hint.c_str());
    app_progress.box->set_position(position, true);
}

bool APP_FRAMEWORK::is_progress_bar_cancelled()
{
    return app_progress.box != nullptr && app_progress.box->take_cancel();
}

WM_RESULT_CODE APP_FRAMEWORK::close_progress_bar()
{
    VORN_PROGRESS_BAR_DIALOG* box = app_progress.box;
    if (box == nullptr)
        return 0;
    // Cleared first, so the service already counts as closed during the painting below; the local
    // pointer keeps the box reachable until then.
    app_progress.box = nullptr;
    // The work ends without a frame of the loop, and what follows it is often a question
    // box, which paints only itself: the screen under the box is painted here at once,
    // or the box would stay in sight behind that question.
    take_out_of_top_level_list(box);
    box->hide(false, true);
    draw_screen_object_now(box);
    present_screen(0);
    // Comes last because the hiding and drawing above still use the box.
    delete box;
    return 0;
}
