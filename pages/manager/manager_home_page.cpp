/*
 * Opens, builds and saves the human manager's home page and registers the manager pages with the
 * page registry. A page comes either from a link, which restores the user id and tab, or from an
 * opener, which is given plain values; create_page then settles which tab may be shown, builds the
 * frame and title and hands over to the builder of that tab. The link's reader and writer must
 * agree on the order of the two values. The selections at the top are program-wide and outlive any
 * single page, so they have their own reset.
 */
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_available_jobs_page.h"
#include "pages/manager/manager_player_search_page.h"
#include "pages/manager/manager_staff_search_page.h"
#include "pages/manager/manager_general_manager_stats_page.h"
#include "pages/manager/manager_owner_confidence_page.h"

#include <cmath>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_news_page.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/number_texts.h"
#include "util/page_link.h"
#include "util/random_numbers.h"

int32_t team_report_selection = 0;
int32_t league_report_selection = 0;
int32_t event_league_id = 0;
bool hide_scores = false;

// Puts the selections back to their starting values. Pages already on screen are not rebuilt by
// this.
void reset_manager_page_selections()
{
    team_report_selection = 0;
    league_report_selection = 0;
    event_league_id = 0;
    hide_scores = false;
}

// Zero is tested first, as it would otherwise pass the whole-number test and read "0". After that
// 3.0 gives "3" and 2.5 gives "2.5". The exact comparison with the rounded value is intended:
// halves are held exactly in a double.
std::string format_games_behind(double gb)
{
    if (gb == 0.0)
        return "-";
    if (static_cast<double>(round_to_long(gb)) == gb)
        return std::to_string(round_to_long(gb));
    return get_double_string(gb, 1).c_str();
}

namespace manager_home_page_impl
{
constexpr int32_t KEY_F1 = 67;

WM_RESULT_CODE page_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}
} // namespace manager_home_page_impl

namespace mhpi = manager_home_page_impl;

MANAGER_HOME_PAGE::MANAGER_HOME_PAGE(int32_t tab) : PAGE_BASE(MANAGER_HOME_PAGE_ID), tab_item_id(tab) {}

MANAGER_HOME_PAGE::~MANAGER_HOME_PAGE()
{
    // A dialog opened over this page may outlive it: its buttons then only close it.
    detach_dialog_buttons(MANAGER_HOME_PAGE::handle_callback, reinterpret_cast<intptr_t>(this));
}

MANAGER_HOME_PAGE::MANAGER_HOME_PAGE(PAGE_LINK* link) : PAGE_BASE(MANAGER_HOME_PAGE_ID)
{
    if (link == nullptr)
        return;
    // The user id has to be read before the tab, the order in which write_to_page_link stores
    // them. If it can't be read, the constructor stops there and the tab keeps its default of 1.
    if (!link->read_long(&user_id))
    {
        user_id = -1;
        error_msgbox("MANAGER_HOME_PAGE::MANAGER_HOME_PAGE - unable to read user id from page link");
        return;
    }
    if (!link->read_long(&tab_item_id))
    {
        tab_item_id = 1;
        error_msgbox("MANAGER_HOME_PAGE::MANAGER_HOME_PAGE - unable to read tab item id from page link");
    }
}

// Returns true even for an unreadable link, as the constructor then falls back to its default
// values.
bool make_manager_home_page(PAGE_LINK& link)
{
    new MANAGER_HOME_PAGE(&link);
    return true;
}

bool MANAGER_HOME_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // A missing link or a failed first write ends in a fatal error, while a failed second write is
    // reported and returned as false.
    if (link == nullptr || !link->write_long(static_cast<uint32_t>(user_id)))
        fatal_error("%s", "MANAGER_HOME_PAGE::write_to_page_link - unable to write user id to page link");
    if (!link->write_long(static_cast<uint32_t>(tab_item_id)))
    {
        error_msgbox("MANAGER_HOME_PAGE::write_to_page_link - unable to write tab item id from page link");
        return false;
    }
    return true;
}

void MANAGER_HOME_PAGE::create_page()
{
    // Widget pointers of an earlier build are cleared before anything can return, so a build that
    // stops early leaves null instead of old addresses.
    frame = nullptr;
    message_list_panel = nullptr;
    play_games_box = nullptr;
    picture_widget = nullptr;
    picture_menu = nullptr;
    if (db == nullptr || db->current_manager == nullptr)
        return;
    HUMAN_MANAGER* manager = db->current_manager;
    const bool online = db->world != nullptr && db->world->online_league_mode != 0;
    // Being commissioner is not enough: the world must also be in online league mode. This decides
    // between two and three tabs.
    commissioner_layout = manager->is_commissioner() && online;
    const int32_t given_tab = tab_item_id;
    // A link or opener may ask for tab 3 when the manager has no right to it; he then gets tab 1.
    // This must happen before the frame is built, as the frame selects its tab by this number.
    if (!commissioner_layout && tab_item_id == 3)
        tab_item_id = 1;
    PANEL_FRAME_TAB tabs[3];
    tabs[0].set(translate("Manager Home"), 0, 1, 0, 0);
    tabs[1].set(translate("Manager Options"), 0, 2, 0, 0);
    tabs[2].set(translate("Commissioner Home"), 0, 3, 0, 0);
    const uint8_t flags = given_tab != 1 && given_tab != 3 ? PANEL_FRAME_BOTTOM_HOLDER : 0;
    frame =
        new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(get_width() - 1),
                        static_cast<int16_t>(get_height() - 1), nullptr, tabs, commissioner_layout ? 3 : 2,
                        tab_item_id, 0, flags, nullptr, mhpi::page_callback, 0, 0);
    if (frame == nullptr)
        fatal_error("%s", "MANAGER_HOME_PAGE::create_page - unable to create panel frame");
    add_object(frame, true);

    const std::string name = manager->get_full_name(false).c_str();
    const std::string main_title = name + " Home";
    // The caption comes from the selected tab, so the frame must exist first. On tab 2 the link
    // title ends in "Home (Manager Options)".
    const std::string sub_title = frame->get_selected_caption();
    const std::string link_title = name + " Home (" + sub_title + ")";
    const IMAGE* images[3] = {nullptr, nullptr, nullptr};
    // Team id 0 means that the manager has no club; the title then has no logo.
    if (manager->team_id != 0)
        if (TEAM* team = db->get_team(manager->team_id))
            images[1] = &team->get_logo_image();
    // If the title fails, the page is left with its empty frame and no tab content.
    if (!set_title(main_title.c_str(), sub_title.c_str(), link_title.c_str(), 0, 0, images))
    {
        error_msgbox("MANAGER_HOME_PAGE::create_page - unable to set title");
        return;
    }
    // Any number other than 2 or 3 lands on the daily management tab.
    if (tab_item_id == 2)
        create_profile_tab();
    else if (tab_item_id == 3)
        create_automator_panel();
    else
        create_daily_management_panel();
}

WM_RESULT_CODE MANAGER_HOME_PAGE::monitor_page()
{
    take_key_queue();
    // The destructor releases the key queue on every way out of the function, so a return added
    // later can't leave it taken.
    struct RELEASE
    {
        ~RELEASE() { release_key_queue(); }
    } release;
    const bool dialog_open =
        question_box != nullptr || prompt_slots[0] != nullptr || prompt_slots[1] != nullptr;
    // The key is only peeked at here and removed once it is known to be F1 with no dialog open.
    // Other keys, and F1 under a dialog, stay in the queue.
    if (peek_last_key() == mhpi::KEY_F1 && !dialog_open)
    {
        get_last_key();
        APP_FRAMEWORK::open_help_for_id(MANAGER_HOME_PAGE_ID, tab_item_id, 0);
        return WM_RESULT_NOTHING;
    }
    return WM_RESULT_NOTHING;
}

void MANAGER_HOME_PAGE::get_page_help(int32_t* help_number, int32_t* sub_number) const
{
    *help_number = MANAGER_HOME_PAGE_ID;
    *sub_number = tab_item_id;
}

// Fills only the page's own picture; the widget that shows it is not touched here.
void MANAGER_HOME_PAGE::reload_picture()
{
    if (db == nullptr || db->current_manager == nullptr)
        return;
    APP_FRAMEWORK::load_person_picture(db->current_manager, &picture, true);
}

// Must run before a link or an opener can reach these pages, since both go through the registry.
void register_manager_pages()
{
    register_page_maker(MANAGER_HOME_PAGE_ID, make_manager_home_page);
    // Values: the user id first, then the tab (one value alone names the tab).
    register_page_opener(MANAGER_HOME_PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             // The values {12, 2} open tab 2, and so does {2} alone. No value, or
                             // a single one of 0 or less, opens tab 1.
                             int32_t tab = 1;
                             if (count >= 2)
                                 tab = values[1];
                             else if (count == 1 && values[0] > 0)
                                 tab = values[0];
                             new MANAGER_HOME_PAGE(tab);
                             return true;
                         });
    register_page_maker(MANAGER_NEWS_PAGE_ID, make_manager_news_page);
    register_manager_owner_confidence_page();
    register_manager_general_manager_stats_page();
    register_manager_available_jobs_page();
    register_manager_player_search_page();
    register_manager_staff_search_page();
    // Values: the user id, then the message to show (0 or none: the page chooses).
    register_page_opener(MANAGER_NEWS_PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             new MANAGER_NEWS_PAGE(count >= 2 && values[1] > 0 ? values[1] : 0);
                             return true;
                         });
}
