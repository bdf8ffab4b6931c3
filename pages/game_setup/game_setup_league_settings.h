#pragma once
// The Rules, Options and Strategy tabs of League Setup on the open game. Their rows are
// the league panel's own (pages/new_game/rules_tab, options_tab, strategy_tab), shown
// on the open game's league; what an open game adds to a change lives here: the
// league's entries of the world's event calendar kept in step with its rules and dates,
// and the computer managers run over the league's organisations after a rule that
// moves rosters, once at the end of the frame however many changes it saw.
//
// Main thread only.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "pages/game_setup/game_setup_commands.h"
#include "pages/new_game/new_game_tab_context.h"
#include "pages/setting_rows/setting_command_table.h"
#include "pages/setting_rows/setting_row_grid.h"
#include "platform/calendar_date.h"

class DATABASE;
class LEAGUE;

// What the page keeps of a built settings tab: its rows as the handler's table and the
// controls they were put into.
struct GAME_SETUP_SETTINGS
{
    SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT> table;
    SETTING_ROW_GRID grid;
};

// What a change implies beyond its field, as the page is to show it.
struct GAME_SETUP_SETTING_EFFECT
{
    bool rebuild_all = false;  // every screen area is built again next frame
    bool run_managers = false; // the league's computer managers run at the frame's end
    std::string box_title;     // a box to show (empty: none)
    std::string box_text;
    int32_t box_help = 0;
};

// Which handler serves a button of a settings tab: the page's, when its table has a
// row there, else the widget callback.
GAME_SETUP_HANDLER get_game_setup_button_handler(int32_t command);

// The context the shared rows act on: the open game's league.
NEW_GAME_TAB_CONTEXT make_game_setup_settings_context(DATABASE* game, int32_t league_id);
// The rows of the Rules (3), Options (4) or Strategy (5) tab for the league; empty for
// any other tab.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_game_setup_setting_rows(int32_t tab,
                                                                          const NEW_GAME_TAB_CONTEXT& context);

// The open game's part of a change the rows have stored: the events of the calendar
// replaced, the managers asked for, a box to show. `message` is what the row's own work
// had to say (a moved draft date, the small draft pool, a clash of options).
GAME_SETUP_SETTING_EFFECT keep_league_in_step(DATABASE* game, LEAGUE& league, int32_t command,
                                              const std::string& message);

// The day the league's draft pool is published: the draft date less the reveal days;
// when that lies before now, the day before the draft, or the draft day itself when the
// draft is today or already past.
CALENDAR_DATE get_draft_pool_date(const LEAGUE& league, const CALENDAR_DATE& now);
// The league's first-year player draft and draft pool events made again on its dates
// (none while the league holds no draft). With pool_only the draft's own event stays.
void make_league_draft_events(DATABASE* game, LEAGUE& league, bool pool_only);

// The computer general managers of the league's organisations (its clubs, each with its
// affiliates), acting only in what each club leaves to the computer.
void run_league_computer_managers(DATABASE* game, int32_t league_id);
// Asks for that run at the end of the frame; asked many times, it runs once.
void request_league_computer_managers(int32_t league_id);
// The runs asked for so far, done now (the page's monitor at the end of a frame);
// answers how many leagues ran.
int32_t run_requested_league_computer_managers(DATABASE* game);
const std::set<int32_t>& get_requested_league_computer_managers();
void reset_requested_league_computer_managers();

// ---- the world's sections (game_setup_world_settings.cpp) ----

// Pictures can be made now: a face generator is installed and can draw, and in an
// online league the user is the commissioner.
bool is_face_generator_available();
// The association's report on every active player, then each human club's head scout's.
void run_world_scouting_passes(DATABASE* game);
// Every active player's values blended from his statistics are made again when next
// asked for.
void forget_cached_player_values(DATABASE* game);
// The open game's part of a world option's change; answers whether it had one.
bool keep_world_in_step(DATABASE* game, int32_t command);
