/*
 * Holds the steps that league pages have in common, from the page link through the frame and title
 * to the help key. The current league is kept as an id in local_user and looked up in the database
 * on demand, so a caller has to test the pointer it gets. Failures come in two grades: an
 * unreadable link or a vanished league is reported and the program runs on, while a link that
 * cannot be written ends it.
 */
#include "pages/league/league_page_frame.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_screen_object.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "pages/shell/shell_pages.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/include/colour.h"
#include "platform/keyboard_handler.h"
#include "platform/kwel_string.h"
#include "platform/translation.h"
#include "util/log_file.h"
#include "util/page_link.h"

const char* const LEAGUE_GONE_TEXT = "This league no longer exists.";

// A null link gets the same message as a failed read, but there is nothing to mark. The caller
// must test the answer before using value.
bool read_league_link_long(PAGE_LINK* link, const char* class_name, const char* what, int32_t* value)
{
    if (link != nullptr && link->read_long(value))
        return true;
    if (link != nullptr)
        link->mark_failed();
    const std::string text =
        std::string(class_name) + "::" + class_name + " - unable to read " + what + " from page link";
    error_msgbox(text.c_str());
    return false;
}

void write_league_link_long(PAGE_LINK* link, const char* class_name, const char* method, const char* what,
                            int32_t value)
{
    // The link's own failure flag is tested even after a write that answered true, so a link that
    // is already marked failed is not taken for a good one.
    if (link == nullptr || !link->write_long(static_cast<uint32_t>(value)) || link->has_failed())
        fatal_error("%s::%s - unable to write %s to page link", class_name, method, what);
}

int32_t get_current_league_id()
{
    return local_user.current_league_id;
}

void set_current_league_id(int32_t league_id)
{
    local_user.current_league_id = league_id;
}

LEAGUE* get_current_league()
{
    return db != nullptr ? db->get_league(local_user.current_league_id) : nullptr;
}

PANEL_FRAME* make_league_page_frame(PAGE_BASE* page, const char* failure_text, const char* title,
                                    PANEL_FRAME_TAB* tabs, int32_t tab_count, int32_t selected_id,
                                    uint8_t flags, WM_CALLBACK callback, bool reduce_by_one)
{
    const int16_t w = page->get_width();
    const int16_t h = page->get_height();
    // The frame takes corner positions, not sizes: a page 800 wide gives a right edge of 799 with
    // reduce_by_one and 800 without it.
    const int16_t less = reduce_by_one ? 1 : 0;
    auto* frame =
        new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - less), static_cast<int16_t>(h - less),
                        title, tabs, tab_count, selected_id, -1, flags, nullptr, callback, 0, 0);
    if (frame == nullptr)
        fatal_error("%s", failure_text);
    page->add_object(frame, true);
    return frame;
}

void show_league_gone(PANEL_FRAME* frame, const char* log_text)
{
    // Logged before the frame is tested, so the entry is written even when there is no frame to
    // show the text in.
    log_error(KWEL_STRING(log_text));
    if (frame == nullptr)
        return;
    auto* label =
        new WM_SCRIPT(0, 0, -1, -1, get_gui_skin().get_style_set("DEFAULT"), translate(LEAGUE_GONE_TEXT));
    frame->add_object(label, true);
}

bool set_league_page_title(PAGE_BASE* page, const LEAGUE* league, const char* main_title,
                           const char* sub_title, const char* link_title)
{
    const IMAGE* logo = league != nullptr ? &league->logo_image : nullptr;
    const IMAGE* const images[3] = {nullptr, logo, logo};
    return page->set_title(main_title, sub_title, link_title, COLOUR_INVISIBLE, COLOUR_INVISIBLE, images);
}

bool serve_league_page_help(int32_t page_id, int32_t sub_id)
{
    // The queue is held from here on, and RELEASE gives it back on each way out, early returns
    // included.
    take_key_queue();
    struct RELEASE
    {
        ~RELEASE() { release_key_queue(); }
    } release;
    if (peek_last_key() != PC_KEY_F1 && !help_requested)
        return false;
    if (count_visible_top_level_objects() != 0)
        return false;
    // The key was only peeked at until now, so F1 pressed while a dialog is open is not used up
    // here.
    get_last_key();
    // The help engine clears the request when it shows the help.
    help_requested = false;
    APP_FRAMEWORK::open_help_for_id(page_id, sub_id, 0);
    return true;
}

const char* get_grade_style_name(int32_t grade)
{
    // Only the low 16 bits count: 65566 becomes 30 and is graded very low.
    const int16_t g = static_cast<int16_t>(grade);
    struct BAND
    {
        int16_t up_to;
        const char* style;
    };
    // The bands must stay in rising order because the first match wins: 45 stops at the second
    // band, 46 goes on to the third, and a negative grade lands in the first.
    static constexpr BAND bands[] = {{30, "GRID_ENTRY_VERY_LOW_VALUE"},
                                     {45, "GRID_ENTRY_LOW_VALUE"},
                                     {60, "GRID_ENTRY_MEDIUM_VALUE"},
                                     {75, "GRID_ENTRY_HIGH_VALUE"}};
    for (const BAND& b : bands)
        if (g <= b.up_to)
            return b.style;
    return "GRID_ENTRY_VERY_HIGH_VALUE";
}

const WM_STYLE_SET& get_grade_style_set(int32_t grade)
{
    return get_gui_skin().get_style_set(get_grade_style_name(grade));
}
