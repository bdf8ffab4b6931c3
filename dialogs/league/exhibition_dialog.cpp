/*
 * Lets the user match an away club with a home club and starts an exhibition game between them.
 * The four ids in the dialog are its state, and the lists are only a picture of them. A list's
 * callback passes the new value to choose, which stores it and raises refresh_needed; the next
 * monitor then runs setup, which builds the lists again and sets Play from may_play. A click on
 * Play runs play, which fills a scheduled game from that state, adds it to the world and hands it
 * to the live game service. The free functions supply the list entries, open the dialog and tie it
 * to the main menu.
 */
#include "dialogs/league/exhibition_dialog.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/shell_commands.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/keyboard_handler.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/baseball_code_texts.h"

namespace exhibition_dialog_impl
{
constexpr int16_t WIDTH = 540;
constexpr int16_t HEIGHT = 200;
constexpr int32_t HELP_ID = 1027;
// The main menu's "Play Exhibition Game".
constexpr int32_t MENU_EXHIBITION = 90;
constexpr int16_t START_TIME = 1900;

// Arithmetic on int16_t yields int in C++, so computed coordinates are narrowed here by an
// explicit cast. There is no range check: callers must stay within the limits of int16_t.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// Id 0 stands for "no club chosen" throughout the dialog, so it gives null here without a look-up,
// just as a missing database does.
const TEAM* team_of(int32_t team_id)
{
    return db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
}
} // namespace exhibition_dialog_impl

namespace exd = exhibition_dialog_impl;

std::vector<std::pair<std::string, int32_t>> get_exhibition_league_entries()
{
    std::vector<std::pair<std::string, int32_t>> out;
    if (db == nullptr || db->world == nullptr)
        return out;
    // Empty slots and deleted leagues are passed over, so an entry's place in the result need not
    // match the league's index in the world. Callers must go by the id in the pair.
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(db->world->leagues.items[i]);
            league != nullptr && !league->deleted)
            out.emplace_back(std::string(league->name.c_str()) + " (" +
                                 get_league_level_string(league->league_level, false).c_str() + ")",
                             league->league_id);
    return out;
}

// A league id of 0, or one that is not found, gives an empty list, which leaves the dialog with
// just its "none" entry. Passing 0 for `without` drops no club, as the away list does.
std::vector<std::pair<std::string, int32_t>> get_exhibition_team_entries(int32_t league_id, int32_t without)
{
    std::vector<std::pair<std::string, int32_t>> out;
    const LEAGUE* league = db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
        return out;
    PTRARRAY teams(32);
    league->get_teams(&teams);
    std::vector<const TEAM*> sorted;
    for (int32_t i = 0; i < teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(teams.items[i]); team != nullptr && team->team_id != without)
            sorted.push_back(team);
    // Two clubs may share a name, so the id settles ties and the order stays the same from one
    // rebuild to the next. With clubs (Lions, 9), (Bears, 4) and (Lions, 2) the order is 4, 2, 9.
    std::sort(sorted.begin(), sorted.end(), [](const TEAM* a, const TEAM* b) {
        const int c = std::string(a->name.c_str()).compare(b->name.c_str());
        return c != 0 ? c < 0 : a->team_id < b->team_id;
    });
    for (const TEAM* team : sorted)
        out.emplace_back(team->get_name(true).c_str(), team->team_id);
    return out;
}

EXHIBITION_DIALOG::EXHIBITION_DIALOG()
    : DIALOG_BASE(&get_gui_skin(), -1, -1, exd::WIDTH, exd::HEIGHT, translate("Play Exhibition Game"), nullptr, 0,
                  false)
{
    GUI_SKIN& skin = get_gui_skin();
    // Both sides start in the user's current league with no club chosen, so may_play is false and
    // Play starts out disabled.
    away_league_id = home_league_id = local_user.current_league_id;
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : exd::WIDTH;
    const int16_t H = client != nullptr ? client->height : exd::HEIGHT;
    // The buttons sit in the right half, each about a quarter of the client width. With a width of
    // 540, q is 135: Play runs from 262 to 397 and Cancel from 405 to 539, which leaves a gap of 8
    // between them.
    const int16_t q = static_cast<int16_t>(W / 4);
    const auto row = static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    const auto y = static_cast<int16_t>(H - row - 8);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    play_button = new WM_BUTTON(exd::to16(W - 2 * q - 8), y, exd::to16(W - q - 8), exd::to16(y + row),
                                skin.get_style_set("DIALOG_BUTTON"), translate("Play"), nullptr, handle_callback, self,
                                PLAY_COMMAND, WM_CLICK_RELEASE);
    add_object(play_button, true);
    cancel_button = new WM_BUTTON(exd::to16(W - q), y, exd::to16(W - 1), exd::to16(y + row),
                                  skin.get_style_set("DIALOG_BUTTON"), translate("Cancel"), nullptr, handle_callback,
                                  self, CANCEL_COMMAND, WM_CLICK_RELEASE);
    add_object(cancel_button, true);
    // Runs after the buttons exist, because setup also sets the enabled state of play_button.
    if (!setup())
        error_msgbox("EXHIBITION_DIALOG::EXHIBITION_DIALOG - unable to setup");
}

EXHIBITION_DIALOG::~EXHIBITION_DIALOG() = default;

bool EXHIBITION_DIALOG::may_play() const
{
    const TEAM* away = exd::team_of(away_team_id);
    const TEAM* home = exd::team_of(home_team_id);
    // The league comparisons tie each club to the league shown beside it, so a club id left over
    // from another league does not count as a choice. The ids are looked up afresh on each call,
    // so a club that can no longer be found also makes this false.
    return away != nullptr && home != nullptr && away != home && away_league_id > 0 && home_league_id > 0 &&
           away->league_id == away_league_id && home->league_id == home_league_id;
}

void EXHIBITION_DIALOG::choose(int32_t command, int32_t value)
{
    switch (command)
    {
    case AWAY_LEAGUE_COMMAND:
        // Only a real change of league clears the club. Choosing the same league again keeps it,
        // while going from league 3 to league 5 sets the club to 0, since the new list does not
        // offer the old one.
        if (value != away_league_id)
            away_team_id = 0;
        away_league_id = value;
        break;
    case HOME_LEAGUE_COMMAND:
        if (value != home_league_id)
            home_team_id = 0;
        home_league_id = value;
        break;
    case AWAY_TEAM_COMMAND:
        away_team_id = value;
        // A club cannot play itself: the home list no longer offers him.
        if (away_team_id != 0 && away_team_id == home_team_id)
            home_team_id = 0;
        break;
    case HOME_TEAM_COMMAND:
        // The away club has precedence: a home choice equal to it becomes "none", whereas an away
        // choice equal to the home club clears the home side. If the away club is 12, choosing 12
        // here stores 0.
        home_team_id = value != away_team_id ? value : 0;
        break;
    default:
        return;
    }
    // Only the flag is set, because this runs inside a list's own callback and setup removes the
    // grid that holds that list. monitor does the rebuild afterwards.
    refresh_needed = true;
}

bool EXHIBITION_DIALOG::setup()
{
    GUI_SKIN& skin = get_gui_skin();
    if (play_button != nullptr)
    {
        play_button->set_enabled(may_play());
        if (play_button->visible)
            play_button->refresh();
    }
    // The lists live in the grid's cells and go with it, so the pointers in `lists` are cleared
    // right after and then filled again by make_list.
    if (grid != nullptr)
    {
        remove_object(grid, true, true);
        grid = nullptr;
    }
    for (WM_LIST_BOX*& list : lists)
        list = nullptr;
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : exd::WIDTH;
    const int16_t halves[2] = {1, 1};
    grid = new WM_GRID(0, 0, exd::to16(W - 1), 80, 2, halves, 4, skin.get_style_set("GRID_BLUE"),
                       skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const auto row = static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // Builds one list with the "none" entry first, under value 0, the same value the dialog's ids
    // use for no choice. The current choice is selected again so that it survives the rebuild.
    auto make_list = [&](int32_t command, const std::vector<std::pair<std::string, int32_t>>& entries,
                         const char* none, int32_t selected)
    {
        auto* list = new WM_LIST_BOX(0, 0, exd::to16(grid->width / 2 - 1), exd::to16(row - 1), 0, 0, nullptr, -1,
                                     skin.get_style_set("DIALOG_LIST_BOX_BUTTON"),
                                     skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0,
                                     &skin.get_style_set("DIALOG_LIST_BOX_ITEM"),
                                     &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                     &skin.get_style_set("DIALOG_LIST_BOX_READOUT"),
                                     &skin.get_style_set("DIALOG_LIST_BOX_SCROLLBAR"), handle_callback, self, command,
                                     nullptr);
        list->add_item(translate(none), 0);
        for (const auto& [text, value] : entries)
            list->add_item(text.c_str(), value);
        list->select_value(selected, true);
        // The command doubles as the index here, so the four list commands must keep the values 0
        // to 3 as long as `lists` has four slots.
        lists[command] = list;
        return list;
    };
    // A null from set_cell is taken to mean that the grid did not accept the object, which is then
    // deleted here.
    auto place = [&](int16_t column, int32_t r, WM_SCREEN_OBJECT* object)
    {
        if (grid->set_cell(column, r, object) == nullptr)
            delete object;
    };
    const std::vector<std::pair<std::string, int32_t>> leagues = get_exhibition_league_entries();
    grid->new_cell_label(0, 0, translate("Select Away Team"), skin.get_style_set("PANEL_PROFILE_LABEL"));
    place(0, 1, make_list(AWAY_LEAGUE_COMMAND, leagues, "No League Selected", away_league_id));
    place(1, 1, make_list(AWAY_TEAM_COMMAND, get_exhibition_team_entries(away_league_id, 0), "No Team Selected",
                          away_team_id));
    grid->new_cell_label(0, 2, translate("Select Home Team"), skin.get_style_set("PANEL_PROFILE_LABEL"));
    place(0, 3, make_list(HOME_LEAGUE_COMMAND, leagues, "No League Selected", home_league_id));
    // The home list leaves out the chosen away club, so it depends on away_team_id as well as on
    // its own league. That is why a change of the away club also needs a rebuild.
    place(1, 3, make_list(HOME_TEAM_COMMAND, get_exhibition_team_entries(home_league_id, away_team_id),
                          "No Team Selected", home_team_id));
    add_object(grid, true);
    return true;
}

WM_RESULT_CODE EXHIBITION_DIALOG::monitor()
{
    // The key queue is taken to look for F1 and must be given back on both paths, before help
    // opens or the base class runs. F1 is removed from the queue so that it is not handled a
    // second time.
    take_key_queue();
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(exd::HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    if (refresh_needed)
    {
        refresh_needed = false;
        setup();
    }
    return DIALOG_BASE::monitor();
}

WM_RESULT_CODE EXHIBITION_DIALOG::play()
{
    // Checked again at the click: the button's enabled state dates from the last setup, and a
    // choice may have changed since.
    if (!may_play() || db == nullptr || db->world == nullptr)
        return WM_RESULT_NOTHING;
    WORLD* world = db->world;
    auto* scheduled = new SCHEDULED_GAME();
    // The two clubs may come from different leagues; the game is filed under the home club's.
    scheduled->league_id = home_league_id;
    scheduled->home_team = home_team_id;
    scheduled->away_team = away_team_id;
    scheduled->day = static_cast<uint8_t>(world->date.get_day());
    scheduled->month = static_cast<uint8_t>(world->date.get_month());
    scheduled->year = world->date.get_year();
    scheduled->time = exd::START_TIME;
    scheduled->game_type = GAME_TYPE_EXHIBITION;
    scheduled->exhibition_flag0 = 1;
    scheduled->exhibition_flag1 = 1;
    const TEAM* home = exd::team_of(home_team_id);
    const LEAGUE* league = db->get_league(home_league_id);
    // The designated hitter rule follows the home club's sub-league. sub_league_id is used as an
    // index, so it is checked against the list first; without a match, dh keeps the value the new
    // game came with.
    if (home != nullptr && league != nullptr && home->sub_league_id >= 0 &&
        home->sub_league_id < league->sub_leagues.count)
        if (const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[home->sub_league_id]))
            scheduled->dh = sub->designated_hitter ? 1 : 0;
    if (world->add_scheduled_game(scheduled) == 0)
    {
        error_msgbox("EXHIBITION_DIALOG::play - unable to add the game to the schedule");
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    const auto open = page_base_services().open_live_game;
    // A missing live game service counts as WM_RESULT_NOTHING, so it takes the same way out as a
    // game that could not be prepared.
    const int32_t result = open != nullptr ? open(scheduled) : WM_RESULT_NOTHING;
    if (result == WM_RESULT_NOTHING)
    {
        // The game that cannot be played leaves no trace in the schedule: its slot is
        // free for the next game added.
        scheduled->deleted = 1;
        world->note_schedule_changed();
        error_msgbox("EXHIBITION_DIALOG::play - unable to prepare the game; it was taken off the schedule");
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    // The live game screen stands already; the dialog goes at once, since a dialog left
    // over the hidden top area would hold the game's loop still.
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

WM_RESULT_CODE EXHIBITION_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command)
{
    // The owner word is the dialog pointer that the constructor and setup passed along as `self`.
    auto* dialog = reinterpret_cast<EXHIBITION_DIALOG*>(owner);
    if (object == nullptr || dialog == nullptr)
    {
        error_msgbox("EXHIBITION_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    switch (command)
    {
    case AWAY_LEAGUE_COMMAND:
    case HOME_LEAGUE_COMMAND:
    case AWAY_TEAM_COMMAND:
    case HOME_TEAM_COMMAND:
        if (const auto* list = dynamic_cast<const WM_LIST_BOX*>(object))
            dialog->choose(static_cast<int32_t>(command), list->selected_value);
        return WM_RESULT_NOTHING;
    case CANCEL_COMMAND:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case PLAY_COMMAND:
        return dialog->play();
    default:
        return WM_RESULT_NOTHING;
    }
}

void open_exhibition_dialog()
{
    if (db == nullptr || db->world == nullptr || app_page_manager == nullptr)
        return;
    auto* dialog = new EXHIBITION_DIALOG();
    // The dialog is handed over to the shell if it offers the service; otherwise nobody takes it,
    // and it is deleted here.
    if (shell_services().open_dialog != nullptr)
        shell_services().open_dialog(dialog, AREA_TOP);
    else
        delete dialog;
}

void register_exhibition_dialog()
{
    // The menu command itself returns WM_RESULT_NOTHING whether or not a dialog was opened.
    register_shell_command(SHELL_MAIN_MENU, exd::MENU_EXHIBITION, [](const SHELL_COMMAND_CALL&) -> WM_RESULT_CODE {
        open_exhibition_dialog();
        return WM_RESULT_NOTHING;
    });
}
