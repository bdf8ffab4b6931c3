/*
 * Runs the page of one player: it opens him from a history link or by id, steps through the last
 * listed players, and turns the commands of its buttons and menus into changes to the player, his
 * scouting or the view. Commands arrive in handle_page, which serves tab changes, news, box scores
 * and editor fields first and lets the rest through only after is_player_command_allowed. The
 * statistics menus come in through handle_callback instead. View selections are static, so they
 * outlast a single page object, and set_defaults clears them when another game is open. The two
 * functions registered at the end are how the rest of the program creates the page.
 */
#include "pages/player/player_page.h"
#include "gui/app/table.h"
#include "gui/app/text_box_base.h"
#include "model/mail/mail_message.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "app/framework/person_picture_menu.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/list_panels/message_panel.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/player/player_editor_fields.h"
#include "pages/player/player_page_commands.h"
#include "pages/shell/browser_page.h"
#include "pages/shell/shell_pages.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/folder.h"
#include "platform/translation.h"
#include "reports/person/person_cards.h"
#include "util/open_game.h"
#include "util/page_link.h"
#include "util/txt_file_cache.h"

// Above 0 the coach whose report is shown, 0 for no choice made, and -1 after the command
// PLAYER_COMMAND_SHOW_VSA. Being static, it stays when the page object is replaced, for example on
// a change of tab.
int32_t PLAYER_PAGE::shown_scout_id = 0;
bool PLAYER_PAGE::show_morale_details = false;
int32_t PLAYER_PAGE::player_stats_view = 0;
int32_t PLAYER_PAGE::player_stats_level = 0;
// Regular season, so the career tables show at once.
int32_t PLAYER_PAGE::player_stats_split = 1;
// These starting values are repeated in reset_player_page_state, and the two have to agree.
int32_t PLAYER_PAGE::player_stats_double_split = 1;
int32_t PLAYER_PAGE::player_stats_opponent = 0;
#ifdef NDEBUG
// Opens the recalculation, card and similar commands to every manager in a debug build; elsewhere
// they need commissioner mode.
bool player_page_debug_commands = false;
#else
bool player_page_debug_commands = true;
#endif

namespace player_page_impl
{
// Used for the page base, the help lookup and both registrations, so history links and navigation
// reach the same page.
constexpr int32_t PAGE_ID_PLAYER = 4;
constexpr int32_t KEY_F1 = 67;

// Command ranges carry a coach id as the distance from their base: base + 12 means coach 12. Both
// ends are left out, so the bare base, which would be coach 0, does not match.
bool in_range(intptr_t command, int32_t base)
{
    return command > base && command < base + PLAYER_COMMAND_RANGE_SIZE;
}

HUMAN_MANAGER* current_manager()
{
    return db != nullptr ? db->current_manager : nullptr;
}

bool is_commissioner()
{
    const HUMAN_MANAGER* manager = current_manager();
    return manager != nullptr && manager->is_commissioner();
}

// The manager may run the player's team (commissioner mode counts).
bool controls_player(const PLAYER* player)
{
    // A player without a team is controlled by no one here; for him only the separate commissioner
    // test can allow a change.
    const HUMAN_MANAGER* manager = current_manager();
    return manager != nullptr && player != nullptr && player->team_id > 0 &&
           manager->can_control_team(player->team_id);
}

// A scouting director or scout of the manager's organisation (its top team's staff).
bool is_organisation_scout(int32_t coach_id)
{
    const HUMAN_MANAGER* manager = current_manager();
    if (manager == nullptr || db == nullptr || coach_id <= 0)
        return false;
    const TEAM* team = db->get_team(manager->team_id);
    if (team == nullptr)
        return false;
    // Scouts are looked up at the parent club, one step up, when the manager runs an affiliate. If
    // the parent cannot be found, his own team's staff is used.
    if (team->parent_team_id > 0)
        if (const TEAM* parent = db->get_team(team->parent_team_id))
            team = parent;
    // Unfilled places holding 0 cannot match, as ids of 0 and below were turned away above.
    for (int32_t id :
         {team->head_scout, team->scouts0, team->scouts1, team->scouts2, team->scouts3, team->scouts4})
        if (id == coach_id)
            return true;
    return false;
}

bool is_debug_build()
{
    return player_page_debug_commands;
}

// The game a page last showed its selections in: a new game starts from the defaults.
struct SELECTIONS_GAME
{
    // The pointers are only compared, never followed, so it does no harm when they outlive the
    // game they came from. The name tells two games apart that happen to be loaded at the same
    // addresses.
    const DATABASE* database = nullptr;
    const WORLD* world = nullptr;
    std::string name;
    bool operator==(const SELECTIONS_GAME&) const = default;
};
SELECTIONS_GAME selections_game;

// Without a database this equals a default SELECTIONS_GAME, the state reset_player_page_state
// leaves behind.
SELECTIONS_GAME current_game()
{
    SELECTIONS_GAME g;
    g.database = db;
    g.world = db != nullptr ? db->world : nullptr;
    g.name = db != nullptr ? db->game_name.c_str() : "";
    return g;
}
} // namespace player_page_impl

namespace ppi = player_page_impl;

// Decides whether a command may run for the current manager; handle_page asks it before it acts.
// Commands not named here and outside the scout ranges are allowed, so a new command that needs a
// permission has to be added to this function.
bool is_player_command_allowed(int32_t command, intptr_t value, const PLAYER* player)
{
    switch (command)
    {
    case PLAYER_COMMAND_SET_POSITION:
        return ppi::controls_player(player) || ppi::is_commissioner();
    case PLAYER_COMMAND_FACIAL_TYPE:
        return ppi::controls_player(player) || ppi::is_commissioner();
    case PLAYER_COMMAND_UNIFORM_NUMBER:
    {
        // Valid numbers are 0 to 99 and need a team, because a number is only free or taken within
        // one. The range check also makes the later narrowing to uint8_t in handle_page lossless.
        if (player == nullptr || value < 0 || value > 99 || player->team_id <= 0)
            return false;
        if (!ppi::controls_player(player) && !ppi::is_commissioner())
            return false;
        const TEAM* team = db != nullptr ? db->get_team(player->team_id) : nullptr;
        return team != nullptr && team->is_uniform_number_free(static_cast<int32_t>(value), player);
    }
    case PLAYER_COMMAND_RECALCULATE:
    case PLAYER_COMMAND_YOUNGER:
    case PLAYER_COMMAND_PLAYER_CARD:
    case PLAYER_COMMAND_CLEAR_VALUE_ADJUSTMENTS:
        return ppi::is_debug_build() || ppi::is_commissioner();
    default:
        break;
    }
    // The id is taken back out of the command and checked against the organisation's staff, so a
    // command for another club's coach is refused both for showing and for sending.
    if (ppi::in_range(command, PLAYER_COMMAND_SHOW_SCOUT_BASE))
        return ppi::is_organisation_scout(command - PLAYER_COMMAND_SHOW_SCOUT_BASE);
    if (ppi::in_range(command, PLAYER_COMMAND_SEND_SCOUT_BASE))
        return ppi::is_organisation_scout(command - PLAYER_COMMAND_SEND_SCOUT_BASE);
    // Scouting at once asks only for commissioner mode; the coach need not belong to the manager's
    // organisation.
    if (ppi::in_range(command, PLAYER_COMMAND_SCOUT_NOW_BASE))
        return ppi::is_commissioner();
    return true;
}

void reset_player_page_state()
{
    PLAYER_PAGE::shown_scout_id = 0;
    PLAYER_PAGE::show_morale_details = false;
    PLAYER_PAGE::player_stats_view = 0;
    PLAYER_PAGE::player_stats_level = 0;
    PLAYER_PAGE::player_stats_split = 1;
    PLAYER_PAGE::player_stats_double_split = 1;
    PLAYER_PAGE::player_stats_opponent = 0;
    // Forgetting the game makes the next set_defaults see a different one as soon as a database is
    // open.
    ppi::selections_game = ppi::SELECTIONS_GAME();
    reset_editor_preview_counts();
}

void PLAYER_PAGE::set_defaults()
{
    // The selections belong to the game they were made in.
    if (!(ppi::selections_game == ppi::current_game()))
    {
        reset_player_page_state();
        // Has to follow the reset, which empties this field; the other way round each new page
        // would find a different game and lose the selections again.
        ppi::selections_game = ppi::current_game();
    }
}

// Rebuilds a page from a history link. The values have to be read in the order write_to_page_link
// writes them: player id, tab, edit flag. On a failed read the link is marked, a message is shown
// and the page stays without its photo.
PLAYER_PAGE::PLAYER_PAGE(PAGE_LINK& link) : PAGE_BASE(ppi::PAGE_ID_PLAYER)
{
    set_defaults();
    int32_t id = -1;
    if (!link.read_long(&id) || link.has_failed())
    {
        link.mark_failed();
        error_msgbox("PLAYER_PAGE::PLAYER_PAGE - unable to read user id from page link");
        return;
    }
    user_id = id;
    int32_t tab = 1;
    uint8_t edit = 0;
    if (!link.read_long(&tab) || !link.read_byte(&edit) || link.has_failed())
    {
        link.mark_failed();
        error_msgbox("PLAYER_PAGE::PLAYER_PAGE - unable to read tab item id from page link");
        return;
    }
    tab_item_id = tab;
    history_edit_mode = edit != 0;
    load_photo();
}

PLAYER_PAGE::PLAYER_PAGE(int32_t player_id, int32_t tab) : PAGE_BASE(ppi::PAGE_ID_PLAYER)
{
    set_defaults();
    user_id = player_id;
    tab_item_id = tab;
    // Points at the list panel's shared list and does not own it, so the list can change while
    // this page is open; positions are therefore checked against its count on each use.
    browse_list = &PLAYER_LIST_PANEL::listed_players;
    // Set back on each opening by id, which includes each change of tab, while the view, level and
    // split chosen for the statistics carry over.
    player_stats_double_split = 1;
    player_stats_opponent = 0;
    update_list_position();
    load_photo();
    // Set here as well because update_list_position fills in the birthplace only for a player it
    // finds in the list.
    birthplace_text = translate("Unknown");
    if (const PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr)
        if (const CITY* city = db->find_city(player->city_of_birth_id, player->nation_id))
            birthplace_text = city->name;
}

PLAYER_PAGE::~PLAYER_PAGE()
{
    player_messages.clear();
    delete[] tab_list;
}

// A lost player id is fatal, since the link would lead nowhere, while a failure in the tab or the
// edit flag only shows a message. The result is true in either of those milder cases.
bool PLAYER_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link->write_long(static_cast<uint32_t>(user_id)) || link->has_failed())
        fatal_error("PLAYER_PAGE::write_to_page_link - unable to write user id to page link");
    // Always the profile tab: every tab of one player is one page in the history.
    if (!link->write_long(1u) || link->has_failed())
        error_msgbox("PLAYER_PAGE::write_to_page_link - unable to write tab item id from page link");
    if (!link->write_byte(history_edit_mode ? 1 : 0) || link->has_failed())
        error_msgbox("PLAYER_PAGE::write_to_page_link - unable to write tab item id from page link");
    return true;
}

void PLAYER_PAGE::update_list_position()
{
    browse_position = -1;
    if (browse_list == nullptr || db == nullptr)
        return;
    const PLAYER* shown = db->get_player(user_id);
    if (shown == nullptr)
        return;
    // Compares addresses, not ids, so the list has to hold the database's own player objects.
    // Without a match the position stays -1, which the next and previous steps both accept.
    for (int32_t i = 0; i < browse_list->count; ++i)
        if (browse_list->items[i] == shown)
        {
            browse_position = i;
            birthplace_text = translate("Unknown");
            if (const CITY* city = db->find_city(shown->city_of_birth_id, shown->nation_id))
                birthplace_text = city->name;
            return;
        }
}

PLAYER* PLAYER_PAGE::get_next_player() const
{
    if (browse_list == nullptr)
        return nullptr;
    // A shown player outside the list (position -1) steps to the first; past the end
    // the list starts over.
    const int32_t next = browse_position + 1;
    // In a list of five, position 4 gives 5, which is past the end, and so the first player
    // follows. An empty list gives null.
    if (next < browse_list->count)
        return next < 0 ? nullptr : static_cast<PLAYER*>(browse_list->items[next]);
    return browse_list->count > 0 ? static_cast<PLAYER*>(browse_list->items[0]) : nullptr;
}

PLAYER* PLAYER_PAGE::get_previous_player() const
{
    if (browse_list == nullptr || browse_list->count < 2)
        return nullptr;
    // Position 0 wraps to the last player, and so does -1 for a player outside the list. A list of
    // fewer than two has no previous player.
    int32_t previous = browse_position - 1;
    if (previous < 0)
        previous = browse_list->count - 1;
    // The list may have become shorter since the position was found; a position now past its end
    // gives null.
    return previous < browse_list->count ? static_cast<PLAYER*>(browse_list->items[previous]) : nullptr;
}

void PLAYER_PAGE::load_photo()
{
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    // Without a player the photo already held is left as it is.
    if (player == nullptr)
        return;
    APP_FRAMEWORK::load_person_picture(player, &photo, true);
}

// Replaces the message panel under the news list with one for selected_message_id, so that id has
// to be set before the call. With no selection, or a message that no longer exists, the old panel
// is removed and none takes its place.
void PLAYER_PAGE::show_message()
{
    if (frame == nullptr)
        return;
    if (message_panel != nullptr)
    {
        frame->remove_object(message_panel, true, true);
        message_panel = nullptr;
    }
    MAIL_MESSAGE* message = db != nullptr && selected_message_id > 0 ? db->get_message(selected_message_id) : nullptr;
    if (message == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const int16_t w = frame->get_centre_width();
    const int16_t h = frame->get_centre_height();
    // A skin that gives no usable row height falls back to 20, which keeps the panel from sliding
    // up over the list.
    int32_t row_height = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    if (row_height <= 0)
        row_height = 20;
    // The panel starts right below the list: a gap of 8 and 10 rows of 20 would put it at 208.
    const int32_t top = skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP") + row_height * news_list_rows();
    // A player's news has no mailbox entry to mark read.
    message_panel = new MESSAGE_PANEL(0, static_cast<int16_t>(top), static_cast<int16_t>(w - 1),
                                      static_cast<int16_t>(h - 1), message, nullptr, nullptr, 0, 0);
    frame->add_object(message_panel, true);
}

WM_RESULT_CODE PLAYER_PAGE::monitor()
{
    // The last key is only peeked at while the queue is held, and the queue is released on both
    // ways out before other code runs.
    take_key_queue();
    const bool f1 = peek_last_key() == ppi::KEY_F1;
    // Help waits while a dialog or pop-up is open: the key is theirs.
    if ((f1 || help_requested) && count_visible_top_level_objects() == 0)
    {
        // Help can also be asked for through help_requested; then the last key in the queue may be
        // some other one and has to stay there.
        if (f1)
            get_last_key();
        release_key_queue();
        help_requested = false;
        APP_FRAMEWORK::open_help_for_id(ppi::PAGE_ID_PLAYER, tab_item_id, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return PAGE_BASE::monitor();
}

// Takes the choice from a statistics menu out of the command number: the distance from a range's
// base is the chosen entry. The ranges are tested in rising order and the first match wins. A
// match asks for the page to be recreated with the new static selection; anything else changes
// nothing.
WM_RESULT_CODE PLAYER_PAGE::handle_callback(WM_SCREEN_OBJECT* sender, intptr_t command, intptr_t value)
{
    if (sender == nullptr)
    {
        error_msgbox("PLAYER_PAGE::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    const intptr_t c = command;
    if (c >= PLAYER_STATS_VIEW_BASE && c <= 1999)
        player_stats_view = static_cast<int32_t>(c - PLAYER_STATS_VIEW_BASE);
    else if (c >= PLAYER_STATS_LEVEL_BASE && c <= 2999)
    {
        player_stats_level = static_cast<int32_t>(c - PLAYER_STATS_LEVEL_BASE);
        // Level and opponent exclude each other: choosing one sets the other back to 0.
        player_stats_opponent = 0;
    }
    else if (c >= PLAYER_STATS_SPLIT_BASE && c <= 3099)
        player_stats_split = static_cast<int32_t>(c - PLAYER_STATS_SPLIT_BASE);
    else if (c >= PLAYER_STATS_DOUBLE_SPLIT_BASE && c <= 4099)
        player_stats_double_split = static_cast<int32_t>(c - PLAYER_STATS_DOUBLE_SPLIT_BASE);
    else if (c >= PLAYER_STATS_OPPONENT_BASE && c <= 10999)
    {
        // The opposing team's id travels in the second word: team ids run past 999.
        player_stats_opponent = static_cast<int32_t>(value);
        player_stats_level = 0;
    }
    else
        return WM_RESULT_NOTHING;
    return WM_RESULT_RECREATE_PAGE;
}

// Moves this same page object to another player, keeping the tab and the static selections. The
// new id has to be set first, as both the list position and the photo are looked up by it.
WM_RESULT_CODE PLAYER_PAGE::step_to(PLAYER* other)
{
    if (other == nullptr)
        return WM_RESULT_NOTHING;
    user_id = other->id;
    update_list_position();
    load_photo();
    return WM_RESULT_RECREATE_PAGE;
}

// Expects a command from one of the three scout ranges: whatever is neither showing nor sending is
// treated as scouting at once. Only the last two need a player.
WM_RESULT_CODE PLAYER_PAGE::handle_scout_commands(int32_t command, PLAYER* player)
{
    COACH* coach = nullptr;
    if (ppi::in_range(command, PLAYER_COMMAND_SHOW_SCOUT_BASE))
    {
        shown_scout_id = command - PLAYER_COMMAND_SHOW_SCOUT_BASE;
        return WM_RESULT_RECREATE_PAGE;
    }
    if (player == nullptr)
        return WM_RESULT_NOTHING;
    const std::string player_name = player->get_full_name(false).c_str();
    if (ppi::in_range(command, PLAYER_COMMAND_SEND_SCOUT_BASE))
    {
        coach = db->get_coach(command - PLAYER_COMMAND_SEND_SCOUT_BASE);
        if (coach == nullptr)
            return WM_RESULT_NOTHING;
        // Remembered because the question's answer comes back later as
        // PLAYER_COMMAND_SEND_SCOUT_OK, which carries no coach id of its own.
        pending_scout = coach->id;
        const std::string coach_name = coach->get_full_name(false).c_str();
        // A scout already on this same player gets a notice and no question. For a scout busy with
        // something else, the question starts with his present task, so the manager sees what
        // would be given up.
        if (coach->current_task.type == SCOUTING_TASK_PLAYER && coach->current_task.data == player->id)
        {
            const std::string text =
                player_name + translate(" is already being scouted by ") + coach_name + "!";
            message_box_ok_help(translate("Information"), text.c_str(), 0);
        }
        else
        {
            std::string text;
            if (coach->current_task.busy != 0)
                text = std::string(coach->get_task_description().c_str()) + " ";
            text +=
                std::string(translate("Send ")) + coach_name + translate(" to scout ") + player_name + "?";
            message_box_ok_cancel(translate("Question"), text.c_str(), PLAYER_COMMAND_SEND_SCOUT_OK, -5, -1);
        }
        if (manager != nullptr)
            manager->request_rebuild(AREA_CONTENT);
        return WM_RESULT_NOTHING;
    }
    // Scouting at once.
    coach = db->get_coach(command - PLAYER_COMMAND_SCOUT_NOW_BASE);
    if (coach == nullptr)
        return WM_RESULT_NOTHING;
    const SCOUTING_REPORT* report = db->find_scouting_report(player->id, coach->id);
    const CALENDAR_DATE* today = db->world != nullptr ? &db->world->date : nullptr;
    // One report per scout, player and game day: an existing report with today's day, month and
    // year ends in a notice instead of a second scouting.
    if (report != nullptr && today != nullptr && report->date.get_day() == today->get_day() &&
        report->date.get_month() == today->get_month() && report->date.get_year() == today->get_year())
    {
        const std::string text = player_name + translate(" was already scouted today by ") +
                                 coach->get_full_name(false).c_str() + "!";
        message_box_ok_help(translate("Information"), text.c_str(), 0);
        return WM_RESULT_RECREATE_PAGE;
    }
    scout_player(player->id, coach->id, true, false);
    // The scout's report becomes the one shown, so the new result is in view when the page comes
    // back.
    shown_scout_id = coach->id;
    return WM_RESULT_RECREATE_PAGE;
}


// The card's own copy of the player's picture, 225 x 338 as the card's frame is: written
// when the picture store has his picture, and removed when it has none, so that a card
// never shows a picture he no longer has.
bool write_card_picture(PLAYER* player, FOLDER& card_folder)
{
    const KWEL_STRING name = get_card_player_picture_file_name(player->id);
    IMAGE picture;
    // The width is tested too, so a picture that loads but is empty is treated like a missing one.
    if (!APP_FRAMEWORK::load_person_picture(player, &picture, false) || picture.get_width() <= 0)
    {
        card_folder.delete_file(name.c_str());
        return false;
    }
    picture.resample(CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT, true);
    return picture.save_png_file(&card_folder, name.c_str());
}

// The order of the tests matters: tab changes, news, box scores and editor fields are served
// before the permission check, and everything after it relies on having passed. Until the null
// test further down, player may be null and each branch has to allow for that.
WM_RESULT_CODE PLAYER_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2)
{
    if (object != nullptr && object == frame)
    {
        // The frame reports a tab change; the new page takes the player and the frame's selected
        // tab, and nothing else of this object.
        new PLAYER_PAGE(user_id, frame->selected_id); // the content area owns it
        return WM_RESULT_SHOW_AREAS;
    }
    const auto command = static_cast<int32_t>(user_data_1);
    const intptr_t value = user_data_2;
    // These command numbers count only on the news tab; on other tabs they fall through to the
    // tests below.
    if (tab_item_id == PLAYER_TAB_NEWS)
    {
        if (command == PLAYER_COMMAND_SELECT_MESSAGE)
        {
            // Set before show_message, which reads it to find the message.
            selected_message_id = static_cast<int32_t>(value);
            auto* list = static_cast<MESSAGE_LIST_PANEL*>(message_list_panel);
            if (list != nullptr && list->table != nullptr)
                list->table->request_refresh(0);
            show_message();
            if (list != nullptr)
                list->selected_message_id = selected_message_id;
            return WM_RESULT_NOTHING;
        }
        if (command >= PLAYER_COMMAND_MESSAGE_FILTER_FIRST && command <= PLAYER_COMMAND_MESSAGE_FILTER_LAST)
        {
            message_filter = command;
            // The selected message may not be in the newly filtered list, so the selection is
            // dropped with the filter change.
            selected_message_id = 0;
            if (manager != nullptr)
                manager->request_rebuild(AREA_CONTENT);
            return WM_RESULT_NOTHING;
        }
    }
    if (command == PLAYER_COMMAND_BOX_SCORE)
    {
        const FOLDER* folder = get_open_game_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES);
        if (folder == nullptr || value <= 0)
            return WM_RESULT_NOTHING;
        // Game 1234 opens "game_box_1234.html" from the game's box score folder. Ids of 0 and
        // below have been turned away.
        const std::string file = "game_box_" + std::to_string(static_cast<long long>(value)) + ".html";
        if (!open_browser_page(*folder, file.c_str()))
            fatal_error("PLAYER_LIST_PANEL::handle - unable to create browser page");
        return WM_RESULT_SHOW_AREAS;
    }
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (command >= EDITOR_FIELD_FIRST && command <= EDITOR_FIELD_LAST)
    {
        // Each checks commissioner mode itself; the field keeps its text, so no rebuild
        // unless the change asks for one.
        if (command == EDITOR_REGENERATE_NAME)
            regenerate_name();
        else
            apply_editor_field(object, command);
        return WM_RESULT_NOTHING;
    }
    // The one permission check for the commands below; a refused command ends here without a
    // message.
    if (!is_player_command_allowed(command, value, player))
        return WM_RESULT_NOTHING;
    switch (command)
    {
    case PLAYER_COMMAND_SHOW_VSA:
        // No coach has this id, so it sets this view apart from both a chosen scout and the
        // default 0.
        shown_scout_id = -1;
        return WM_RESULT_RECREATE_PAGE;
    case PLAYER_COMMAND_TOGGLE_MORALE:
        show_morale_details = !show_morale_details;
        return WM_RESULT_RECREATE_PAGE;
    case PLAYER_COMMAND_TOGGLE_HISTORY_EDIT:
        history_edit_mode = !history_edit_mode;
        return WM_RESULT_RECREATE_PAGE;
    case PLAYER_COMMAND_HISTORY_TEXT:
        // Every change is written at once, so "Save" only has to leave the editor; the page
        // is not rebuilt, so the box keeps its caret.
        if (auto* box = dynamic_cast<TEXT_BOX_BASE*>(object);
            box != nullptr && history_edit_mode && player != nullptr && (box->flags & TEXT_BOX_EDITABLE) != 0)
        {
            history_text = box->get_text().c_str();
            write_player_history(player->id, history_text.c_str());
        }
        return WM_RESULT_NOTHING;
    case PLAYER_COMMAND_NEXT:
        return step_to(get_next_player());
    case PLAYER_COMMAND_PREVIOUS:
        return step_to(get_previous_player());
    default:
        break;
    }
    if (ppi::in_range(command, PLAYER_COMMAND_SHOW_SCOUT_BASE) ||
        ppi::in_range(command, PLAYER_COMMAND_SEND_SCOUT_BASE) ||
        ppi::in_range(command, PLAYER_COMMAND_SCOUT_NOW_BASE))
        return handle_scout_commands(command, player);
    // Everything below works on the player directly and counts on this test.
    if (player == nullptr)
        return WM_RESULT_NOTHING;
    HUMAN_MANAGER* human = ppi::current_manager();
    switch (command)
    {
    case PLAYER_COMMAND_SHORTLIST:
        if (human != nullptr)
            human->add_to_shortlist(player->id);
        return WM_RESULT_RECREATE_PAGE;
    case PLAYER_COMMAND_UNSHORTLIST:
        if (human != nullptr)
            human->remove_from_shortlist(player->id);
        return WM_RESULT_RECREATE_PAGE;
    case PLAYER_COMMAND_SEND_SCOUT_OK:
        // The scout named in the question; checked again, the question may be old.
        if (ppi::is_organisation_scout(pending_scout))
            scout_player(player->id, pending_scout, false, false);
        // The rebuild is asked for and the question closed even when the scout no longer qualifies
        // and nothing was sent.
        if (manager != nullptr)
            manager->request_rebuild(AREA_CONTENT);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case PLAYER_COMMAND_SET_POSITION:
        // Values 2 to 10 are stored as the position itself. Values 11 to 13 are pitching roles: 12
        // gives position 1 and role 12. A fielding position leaves the stored role unchanged, and
        // any other value is ignored.
        if (value >= 2 && value <= 10)
            player->position = static_cast<uint8_t>(value);
        else if (value >= 11 && value <= 13)
        {
            player->position = 1;
            player->role = static_cast<uint8_t>(value);
        }
        else
            return WM_RESULT_NOTHING;
        if (manager != nullptr)
            manager->request_rebuild(AREA_CONTENT);
        return WM_RESULT_NOTHING;
    case PLAYER_COMMAND_UNIFORM_NUMBER:
        // Already checked by is_player_command_allowed to be from 0 to 99 and free in the player's
        // team.
        player->uniform_number = static_cast<uint8_t>(value);
        if (manager != nullptr)
            manager->request_rebuild(AREA_CONTENT);
        return WM_RESULT_NOTHING;
    case PLAYER_COMMAND_RECALCULATE:
        // calculate_values comes last so that it works from the refreshed statistics part.
        player->update_popularity();
        // The statistics part worked out afresh, not taken from the cache.
        player->blend_value_with_stats(0.0, true, 1);
        player->calculate_values(nullptr, nullptr, false, false);
        return WM_RESULT_RECREATE_PAGE;
    case PLAYER_COMMAND_CLEAR_VALUE_ADJUSTMENTS:
        // The statistics parts and their weight, with the flags that keep them across a
        // recalculation, so the values come from the ratings and statistics anew.
        player->values.stats_value = 0;
        player->values.stats_value2 = 0;
        player->values.stats_mod = 0;
        player->stats_value_cached = 0;
        player->stats_value2_cached = 0;
        player->calculate_values(nullptr, nullptr, false, false);
        return WM_RESULT_RECREATE_PAGE;
    case PLAYER_COMMAND_PLAYER_CARD:
    {
        // The card is written into the site's temp folder and shown in the browser page,
        // with the player's picture beside it scaled to the card's frame.
        FOLDER temp;
        // The picture is written before the browser page opens, so the card finds it there. Its
        // result is not used: a player without a picture still gets his card.
        if (get_card_folder(&temp))
            write_card_picture(player, temp);
        const KWEL_STRING card = make_player_card(player->id);
        if (!get_card_folder(&temp) || !open_browser_page(temp, card.c_str()))
            return WM_RESULT_NOTHING;
        return WM_RESULT_SHOW_AREAS;
    }
    default:
        break;
    }
    // Reached only by commands that no case above has taken. The handler tells through reload
    // whether the picture changed, and only then is the page's own copy loaded again.
    if (is_person_picture_command(command))
    {
        bool reload = false;
        const WM_RESULT_CODE result =
            handle_person_picture_command(*this, player, command, static_cast<int32_t>(value), &reload);
        if (reload)
            load_photo();
        return result;
    }
    return WM_RESULT_NOTHING;
}

namespace player_page_impl
{
// True means that a page was made, not that the link could be read: the constructor reports a bad
// link by marking the link itself.
bool make_player_page(PAGE_LINK& link)
{
    if (app_page_manager == nullptr)
        return false;
    new PLAYER_PAGE(link); // the content area owns it
    return true;
}

// The navigation's way: a player id, the tab and the edit flag.
bool open_player_page(const int32_t* values, int32_t count)
{
    // Only the player id is required. A missing tab, or one of 0 or below, becomes tab 1, and
    // without a third value the edit mode keeps its default.
    if (app_page_manager == nullptr || values == nullptr || count < 1)
        return false;
    // A player opened through navigation starts without a chosen scout, whereas a change of tab on
    // the page keeps the choice.
    PLAYER_PAGE::shown_scout_id = 0;
    auto* page = new PLAYER_PAGE(values[0], count >= 2 && values[1] > 0 ? values[1] : 1);
    if (count >= 3)
        page->history_edit_mode = values[2] != 0;
    return true;
}
} // namespace player_page_impl

// Has to run before a link or a navigation command can lead to a player: the maker rebuilds the
// page from a history link, the opener builds it from plain numbers.
void register_player_page()
{
    register_page_maker(ppi::PAGE_ID_PLAYER, ppi::make_player_page);
    register_page_opener(ppi::PAGE_ID_PLAYER, ppi::open_player_page);
}
