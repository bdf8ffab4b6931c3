#pragma once
// LEAGUE_SCHEDULE_PAGE: the content page (page id 16) with the current league's games of
// one date: a box per game with its score or its probable starters and the links that
// act on it, a calendar in the title bar, and the two auto-play menus. Every action ends
// in a rebuild; the page keeps only the league, the date, whether its link stores the
// date, and the day's games (owned by the world).
//
// Main thread only.
#include <cstdint>
#include <map>
#include <vector>

#include "app/framework/page_base.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"

class BASIC_BATTING_STATS;
class DATE_SELECTOR;
class PLAYER;
class PAGE_LINK;
class SCHEDULED_GAME;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;

// Set by the simulation page when it hands the content area back: the next build of a
// schedule page moves its date to the world's date and clears it.
extern bool schedule_reset_to_today;
// The "Hide Scores" switch, shared by every schedule page until the program ends.
extern bool hide_schedule_scores;

class LEAGUE_SCHEDULE_PAGE : public PAGE_BASE
{
  public:
    // From a page link: the league id, the date flag and, when it is 1, the date.
    explicit LEAGUE_SCHEDULE_PAGE(PAGE_LINK* link);
    // The simulation page's form: the world's date, the current league.
    LEAGUE_SCHEDULE_PAGE();
    ~LEAGUE_SCHEDULE_PAGE() override = default;

    WM_RESULT_CODE monitor_page() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t argument) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    void load_games();
    WM_SCRIPT* create_day_games(SCHEDULED_GAME* game);

    int32_t user_id = -1;
    CALENDAR_DATE selected_date;
    DATE_SELECTOR* date_selector = nullptr;
    bool date_in_link = false;
    PTRARRAY games{10}; // SCHEDULED_GAME*, borrowed from the world
    // The widgets of the last build (owned by the frame).
    WM_GRID* game_grid = nullptr;
    WM_MENU* auto_play_menu = nullptr;
    WM_MENU* event_menu = nullptr;
    // How many "Performance of the Day" boxes the last build showed.
    int32_t performance_boxes = 0;
    // Per team id: the starters already shown in this build (a double-header shows the
    // next two).
    std::map<int32_t, int64_t> starter_counters;
    // Per played game of the day: the batting lines with a home run, found in one pass
    // over the players per build.
    struct HOME_RUN_LINE
    {
        PLAYER* player;
        const BASIC_BATTING_STATS* line;
    };
    std::map<int32_t, std::vector<HOME_RUN_LINE>> home_run_lines;

  private:
    void index_home_runs();
    WM_RESULT_CODE auto_play_to_selected_date(intptr_t argument);
    void play_games_with_id(int32_t game_id);
    void play_unplayed_games();
};

// Whether the current manager may play a game of the schedule: online league lock,
// his game (or commissioner mode), the world's current date, not yet played.
bool may_play_scheduled_game(const SCHEDULED_GAME* game);
// Whether the online league lock keeps the auto-play menus from the current manager.
bool is_schedule_auto_play_locked();
// Registers page 16's maker and opener.
void register_league_schedule_page();
