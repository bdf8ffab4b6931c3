/*
 * Builds the coach page and carries out what the user does on it. The page holds a coach id and a
 * tab id, taken from a page link or given directly, and looks the coach up by id whenever it needs
 * him. create_page builds the frame, title, bottom buttons and the content of one tab, while
 * handle_page receives the commands and answers with a code that redraws the page, shows a new one
 * or does nothing. Choosing another tab makes a new page object for the same coach.
 * register_coach_page ties the page to its id and has to run before the page can be reached
 * through the registry.
 */
#include "pages/coach/coach_page.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "app/framework/person_face_tools.h"
#include "dialogs/league/coach_contract_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "gui/skin/gui_skin.h"
#include "gui/skin/team_palette.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_list_box.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/coach/coach_page_commands.h"
#include "pages/list_panels/coach_action_menu.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "pages/player/player_page.h"
#include "pages/shell/browser_page.h"
#include "platform/folder.h"
#include "platform/translation.h"
#include "reports/person/person_cards.h"
#include "util/page_link.h"

namespace coach_page_impl
{
constexpr int32_t KEY_F1 = 67;

HUMAN_MANAGER* current_manager()
{
    return db != nullptr ? db->current_manager : nullptr;
}

// With no database or no current manager the answer is false, so the Editor tab is not offered
// then.
bool is_commissioner()
{
    const HUMAN_MANAGER* manager = current_manager();
    return manager != nullptr && manager->is_commissioner();
}

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// The card is offered where the player page offers its own: a debug build or
// commissioner mode.
bool may_show_card(const HUMAN_MANAGER* manager)
{
    return player_page_debug_commands || (manager != nullptr && manager->is_commissioner());
}

// Splits a packed 0xRRGGBB number into its channels and passes 255 as the first argument. The
// masks drop whatever lies in the top byte: 0x112233 and 0xFF112233 both give 0x11, 0x22 and 0x33.
COLOUR rgb(int32_t c)
{
    return make_colour(255, (static_cast<uint32_t>(c) >> 16) & 0xFF, (static_cast<uint32_t>(c) >> 8) & 0xFF,
                       static_cast<uint32_t>(c) & 0xFF);
}

// Gives an empty text when there is no coach or database, and "Unknown" when the coach exists but
// his city id and nation id together find no city.
std::string birth_city_of(const COACH* coach)
{
    if (coach == nullptr || db == nullptr)
        return std::string();
    if (db->find_city(coach->city_of_birth_id, coach->nation_id) != nullptr)
        return coach->get_birth_city_text(false).c_str();
    return "Unknown";
}
} // namespace coach_page_impl

namespace coach_pgi = coach_page_impl;

// Reads the coach id first and the tab id second, the same order in which write_to_page_link
// writes them; the two must change together. A failed read marks the link as failed and leaves the
// constructor before the photo is loaded.
COACH_PAGE::COACH_PAGE(PAGE_LINK& link) : PAGE_BASE(COACH_PAGE_ID)
{
    int32_t id = -1;
    if (!link.read_long(&id) || link.has_failed())
    {
        link.mark_failed();
        error_msgbox("COACH_PAGE::COACH_PAGE - unable to read user id from page link");
        return;
    }
    user_id = id;
    int32_t tab = 1;
    if (!link.read_long(&tab) || link.has_failed())
    {
        link.mark_failed();
        error_msgbox("COACH_PAGE::COACH_PAGE - unable to read tab item id from page link");
        return;
    }
    tab_item_id = tab;
    load_photo();
}

// user_id has to be set before the birth city and the photo are fetched, because both go through
// get_coach, which reads it.
COACH_PAGE::COACH_PAGE(int32_t coach_id, int32_t tab) : PAGE_BASE(COACH_PAGE_ID)
{
    user_id = coach_id;
    tab_item_id = tab;
    birth_city_text = coach_pgi::birth_city_of(get_coach());
    load_photo();
}

COACH_PAGE::~COACH_PAGE() = default;

// Looks the coach up anew on each call instead of keeping a pointer. The result is null without a
// database, for an id of 0 or below, or when the lookup finds nobody, so callers test it before
// use.
COACH* COACH_PAGE::get_coach() const
{
    return db != nullptr && user_id > 0 ? db->get_coach(user_id) : nullptr;
}

bool COACH_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link->write_long(static_cast<uint32_t>(user_id)) || link->has_failed())
        fatal_error("COACH_PAGE::write_to_page_link - unable to write user id to page link");
    if (!link->write_long(static_cast<uint32_t>(tab_item_id)) || link->has_failed())
        error_msgbox("COACH_PAGE::write_to_page_link - unable to write tab item id from page link");
    return true;
}

void COACH_PAGE::load_photo()
{
    // The picture service finds files only by the coach's id or his name made safe.
    if (COACH* coach = get_coach())
        APP_FRAMEWORK::load_person_picture(coach, &picture, true);
}

// Opens help on F1 or on a pending request, and otherwise leaves the work to the base class. The
// key is peeked at first, so a key that is not used here stays in the queue. Both paths release
// the queue taken at the top before they call further code. A request made while a dialog is open
// stays set and is met once no top-level object is visible.
WM_RESULT_CODE COACH_PAGE::monitor()
{
    take_key_queue();
    const bool f1 = peek_last_key() == coach_pgi::KEY_F1;
    // Help waits while a dialog or pop-up is open: the key is theirs.
    if ((f1 || help_requested) && count_visible_top_level_objects() == 0)
    {
        // A help request may come without F1; the last key is then some other key and must not be
        // removed.
        if (f1)
            get_last_key();
        release_key_queue();
        help_requested = false;
        APP_FRAMEWORK::open_help_for_id(COACH_PAGE_ID, tab_item_id, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return PAGE_BASE::monitor();
}

WM_RESULT_CODE COACH_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2)
{
    // A tab change is recognised by its sender, not by a command number, so it has to be tested
    // before the command is looked at.
    if (object != nullptr && object == frame)
    {
        new COACH_PAGE(user_id, frame->selected_id); // the content area owns it
        return WM_RESULT_SHOW_AREAS;
    }
    const auto command = static_cast<int32_t>(user_data_1);
    COACH* coach = get_coach();
    HUMAN_MANAGER* manager = coach_pgi::current_manager();
    if (coach == nullptr || manager == nullptr)
        return WM_RESULT_NOTHING;
    switch (command)
    {
    case COACH_COMMAND_SHORTLIST:
        manager->add_coach_to_shortlist(coach->id);
        // The shortlist button's caption and command are fixed when the page is built, so the page
        // is built again to turn "Shortlist" into "Unshortlist" or back.
        return WM_RESULT_RECREATE_PAGE;
    case COACH_COMMAND_UNSHORTLIST:
        manager->remove_coach_from_shortlist(coach->id);
        return WM_RESULT_RECREATE_PAGE;
    case COACH_COMMAND_CARD:
    {
        FOLDER temp;
        if (!coach_pgi::may_show_card(manager))
            return WM_RESULT_NOTHING;
        const KWEL_STRING card = make_coach_card(coach->id);
        // The folder must be filled in before the browser page can use it; the short-circuit keeps
        // the page from being opened when no folder was found.
        if (!get_card_folder(&temp) || !open_browser_page(temp, card.c_str()))
            return WM_RESULT_NOTHING;
        return WM_RESULT_SHOW_AREAS;
    }
    default:
        break;
    }
    // Commands not named in the switch are sorted by number range and passed to the handler for
    // that group. A new command number must stay clear of these ranges or it ends up in the wrong
    // handler.
    if (command >= COACH_COMMAND_NEW_PICTURE && command <= COACH_COMMAND_FACIAL_TYPE)
        return handle_picture_command(command, static_cast<int32_t>(user_data_2));
    // 21 is left out of this group on purpose of the test: 20 and 22 are passed on, 21 is not.
    if ((command >= 10 && command <= 20) || command == 22 || command == 23)
        return handle_task_command(object, command, static_cast<int32_t>(user_data_2));
    if (command >= 100 && command <= 103)
    {
        // An object that is not a list box, or a null one, gives the value 0.
        const auto* list = dynamic_cast<WM_LIST_BOX*>(object);
        return handle_editor_team_command(command, list != nullptr ? list->selected_value : 0);
    }
    if (command >= 300 && command <= 500)
    {
        // text stays null unless the sender is a text edit. value starts as the number sent with
        // the command and is replaced by the selection when the sender is a list box.
        const char* text = nullptr;
        int32_t value = static_cast<int32_t>(user_data_2);
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object))
            text = edit->text.c_str();
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
            value = list->selected_value;
        return apply_editor_field(object, command, text, value);
    }
    return WM_RESULT_NOTHING;
}

void COACH_PAGE::create_page()
{
    // Cleared ahead of the early return, so a page rebuilt without a coach keeps no pointers from
    // its previous build.
    frame = nullptr;
    action_button = nullptr;
    shortlist_button = nullptr;
    former_player_button = nullptr;
    picture_menu = nullptr;
    strategy_grid = nullptr;
    history_grid = nullptr;
    title_text.clear();
    COACH* coach = get_coach();
    if (coach == nullptr)
        return;
    // Three fixed tabs and two conditional ones fill the five places exactly; a further tab needs
    // a larger array. The array is static and keeps entries from earlier pages, so tab_count alone
    // tells how many are valid now.
    static PANEL_FRAME_TAB tabs[5];
    int32_t tab_count = 0;
    tabs[tab_count++].set(translate("Coach Profile & Ratings"), 0, COACH_TAB_PROFILE, 0, 0);
    tabs[tab_count++].set(translate("Strategy Preferences"), 0, COACH_TAB_STRATEGY, 0, 0);
    tabs[tab_count++].set(translate("Managerial History"), 0, COACH_TAB_HISTORY, 0, 0);
    if (coach_pgi::is_commissioner())
        tabs[tab_count++].set(translate("Editor"), 0, COACH_TAB_EDITOR, 0, 0);
    // The task list is offered for the manager's own staff only.
    const HUMAN_MANAGER* owner = coach_pgi::current_manager();
    // The test for a team id above 0 keeps a manager without a team from matching a coach whose
    // team id is also 0.
    if (owner != nullptr && owner->team_id > 0 && coach->team_id == owner->team_id)
        tabs[tab_count++].set(translate("Task List"), 0, COACH_TAB_TASK_LIST, 0, 0);
    // Without a size of its own the page falls back to 640 by 480, which gives the frame a right
    // edge of 639 and a bottom edge of 479.
    const int16_t w = get_width() > 0 ? get_width() : 640;
    const int16_t h = get_height() > 0 ? get_height() : 480;
    frame = new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                            nullptr, tabs, tab_count, tab_item_id, -1, PANEL_FRAME_BOTTOM_HOLDER, nullptr,
                            page_handle_callback, 0, 0);
    if (frame == nullptr)
        fatal_error("COACH_PAGE::create_page - unable to create panel frame");
    // The page owns the frame from the start, so a refused title leaves nothing behind.
    add_object(frame, true);
    frame->right_callback = APP_FRAMEWORK::global_handle_callback;
    frame->right_user_data_1 = COACH_GLOBAL_BACK;
    frame->right_user_data_2 = 0;

    title_text = coach->get_full_name(true).c_str();
    // The caption comes from the frame, so the frame must exist first. It serves as the subtitle
    // and, after the coach's short name, as the link title.
    const std::string sub_title = frame->get_selected_caption();
    const std::string link_title = std::string(coach->get_short_name(true).c_str()) + " " + sub_title;
    COLOUR colour_1 = 0, colour_2 = 0;
    const TEAM* club = coach->team_id > 0 ? db->get_team(coach->team_id) : nullptr;
    const IMAGE* images[3] = {nullptr, nullptr, nullptr};
    if (club != nullptr)
    {
        colour_2 = coach_pgi::rgb(club->get_background_color());
        // The club's text colour where it reads on its background, else white or black.
        colour_1 = get_readable_team_text_colour(coach_pgi::rgb(club->get_text_color()), colour_2);
        // A width of 0 counts as having no logo, and the images then stay null. Otherwise the
        // third image is the parent team's logo, or the club's own when there is no parent or the
        // parent has no logo.
        if (club->get_logo_image().get_width() > 0)
        {
            images[1] = &club->get_logo_image();
            const TEAM* parent = club->parent_team_id > 0 ? db->get_team(club->parent_team_id) : nullptr;
            images[2] =
                parent != nullptr && parent->get_logo_image().get_width() > 0 ? &parent->get_logo_image() : &club->get_logo_image();
        }
    }
    if (!set_title(title_text.c_str(), sub_title.c_str(), link_title.c_str(), colour_1, colour_2,
                   club != nullptr ? images : nullptr))
    {
        error_msgbox("COACH_PAGE::create_page - unable to set title");
        return;
    }
    const WM_STYLE_SET& button_style = coach_pgi::style("PANEL_ACTION_BUTTON");
    // This button and the former player button send their commands to the application-wide handler
    // with an id as data. The shortlist and card buttons use the page's callback, and their
    // commands are dealt with in handle_page.
    action_button = new WM_BUTTON(0, 0, -1, -1, button_style, translate("Action"), nullptr,
                                  APP_FRAMEWORK::global_handle_callback, COACH_GLOBAL_ACTION_MENU, coach->id,
                                  WM_CLICK_RELEASE);
    frame->add_bottom_object(action_button);
    if (coach->former_player_id > 0)
    {
        former_player_button = new WM_BUTTON(0, 0, -1, -1, button_style, translate("View former Player Profile"),
                                             nullptr, APP_FRAMEWORK::global_handle_callback,
                                             COACH_GLOBAL_OPEN_PLAYER, coach->former_player_id, WM_CLICK_RELEASE);
        frame->add_bottom_object(former_player_button);
    }
    if (is_facegen_available())
        create_picture_menu();
    const HUMAN_MANAGER* manager = coach_pgi::current_manager();
    const bool listed = manager != nullptr && manager->is_coach_on_shortlist(coach->id);
    shortlist_button = new WM_BUTTON(0, 0, -1, -1, button_style, translate(listed ? "Unshortlist" : "Shortlist"),
                                     nullptr, page_handle_callback,
                                     listed ? COACH_COMMAND_UNSHORTLIST : COACH_COMMAND_SHORTLIST, 0,
                                     WM_CLICK_RELEASE);
    if (shortlist_button == nullptr)
        fatal_error("COACH_PAGE::create_page - unable to create a button");
    frame->add_bottom_object(shortlist_button);
    if (coach_pgi::may_show_card(manager))
        frame->add_bottom_object(new WM_BUTTON(0, 0, -1, -1, button_style, translate("Card"), nullptr,
                                               page_handle_callback, COACH_COMMAND_CARD, 0, WM_CLICK_RELEASE));
    // Goes by the tab the frame selected, not by tab_item_id, because the requested tab may be one
    // that is not offered to this manager.
    switch (frame->selected_id)
    {
    case COACH_TAB_PROFILE:
        create_ratings_tab();
        break;
    case COACH_TAB_STRATEGY:
        create_strategy_tab();
        break;
    case COACH_TAB_HISTORY:
        create_history_tab();
        break;
    case COACH_TAB_EDITOR:
        create_editor_tab();
        break;
    case COACH_TAB_TASK_LIST:
        create_task_list_tab();
        break;
    default:
        break;
    }
}

namespace coach_page_impl
{
bool make_coach_page(PAGE_LINK& link)
{
    if (app_page_manager == nullptr)
        return false;
    new COACH_PAGE(link); // the content area owns it
    return true;
}

// The navigation's way: the coach and the tab.
bool open_coach_page(const int32_t* values, int32_t count)
{
    if (app_page_manager == nullptr || values == nullptr || count < 1)
        return false;
    // A missing or out-of-range tab falls back to the profile: the single value 42 opens coach 42
    // on that tab. The coach id is not checked here; if it finds nobody, create_page adds nothing
    // to the page.
    const int32_t tab = count >= 2 && values[1] >= COACH_TAB_PROFILE && values[1] <= COACH_TAB_TASK_LIST
                            ? values[1]
                            : COACH_TAB_PROFILE;
    new COACH_PAGE(values[0], tab);
    return true;
}
} // namespace coach_page_impl

// The maker rebuilds the page from a link and the opener builds it from plain numbers. The two
// service pointers let code that works through page_base_services open the coach menu and the
// contract dialog.
void register_coach_page()
{
    register_page_maker(COACH_PAGE_ID, coach_pgi::make_coach_page);
    register_page_opener(COACH_PAGE_ID, coach_pgi::open_coach_page);
    PAGE_BASE_SERVICES& services = page_base_services();
    services.open_coach_action_menu = open_coach_action_menu;
    services.open_coach_contract_dialog = open_coach_contract_dialog;
}
