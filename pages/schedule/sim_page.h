#pragma once
// SIM_PAGE: the content page (page id 33) shown while the calendar runs several days:
// it plays the day's games itself a few per frame, so the window stays alive and the
// frame's title reports progress, then runs the rest of the day through the season
// engine, rebuilds its side panes (standings, news, leaders) and goes on until its mode
// stops it, a notice is pending, or the user presses "Stop Auto-Play" or Escape. Then it
// hands the content area back to the page shown before the run (or a new schedule page).
//
// The page never enters the page history and cannot be rebuilt from a link.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/page_base.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"

class LEAGUE;
class PANEL_FRAME;
class SCHEDULED_GAME;
class WM_BUTTON;
class WM_GRID;
class WM_SCRIPT;

// Run until the world's date is the target date; the other modes are the global
// auto-play commands (-1018 next Monday, -1019 next month, -1020 next year, -1021 while
// the league is in its playoffs, -1022 an event of the given type).
constexpr int32_t SIM_MODE_TO_DATE = 3;

// What one frame may spend playing games before it yields (at least one game a frame):
// some forty frames a second keep the progress line moving and the Stop button prompt,
// and every frame drawn is time the season waits for; longer frames made the season no
// quicker. Tests set 0 for one game a frame.
constexpr uint32_t SIM_PAGE_FRAME_BUDGET_MS = 25;
extern uint32_t sim_page_frame_budget_ms;
// The side panes are rebuilt after a day at most this often (and after the last day).
constexpr uint32_t SIM_PAGE_PANE_INTERVAL_MS = 250;

class SIM_PAGE : public PAGE_BASE
{
  public:
    SIM_PAGE(int32_t mode, int32_t event, const CALENDAR_DATE& target);
    ~SIM_PAGE() override;

    // The page is shown without a history entry.
    void create(WM_PAGE_MANAGER* manager) override;
    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t argument) override;
    // Writes nothing: the page cannot be rebuilt from a link.
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    void update_progress_line(const SCHEDULED_GAME* game, int32_t played, int32_t total,
                              const CALENDAR_DATE& date);
    void create_side_panes();

    int32_t sim_mode = 0;
    CALENDAR_DATE target_date;
    WM_BUTTON* stop_button = nullptr;
    WM_SCRIPT* pane_holder = nullptr;
    bool finished = false;
    PANEL_FRAME* panel_frame = nullptr;
    PTRARRAY todays_games{10}; // SCHEDULED_GAME*, borrowed from the world
    int32_t games_played = 0;
    int32_t games_total = 0;
    int32_t event_type = 0;
    uint32_t start_time_ms = 0;
    // The progress line as last written into the frame's title.
    std::string progress_text;

    // Counters of the run (benchmarks and tests): frames run, pane rebuilds, and the
    // time the last rebuild happened.
    int64_t frames = 0;
    int64_t pane_rebuilds = 0;
    uint32_t last_pane_rebuild_ms = 0;
    bool panes_out_of_date = false;
    // The day's games were collected (the next empty list means the day is simulated).
    bool day_collected = false;
    // The grids of the last build (tests read them): the standings per sub-league, the
    // bracket's rounds and its winner grid.
    WM_GRID* last_standings_grid = nullptr;
    std::vector<WM_GRID*> standings_grids;
    std::vector<WM_GRID*> bracket_grids;
    WM_SCRIPT* last_news_text_holder = nullptr;

  private:
    WM_RESULT_CODE hand_over();
    bool mode_stops(const CALENDAR_DATE& today);
    // Plays today's games until the frame that started at frame_start has used its budget.
    void play_frame_games(const CALENDAR_DATE& today, uint32_t frame_start);
    void collect_or_simulate(const CALENDAR_DATE& today);
    void rebuild_panes_if_due(bool force);
    // The panes' boxes, built into the (empty) pane holder.
    void build_side_panes();

    WM_SCRIPT* make_box(int16_t left, int16_t right, int16_t bottom, const char* caption,
                        WM_SCRIPT** interior);
    void build_standings_box(LEAGUE* league, int16_t right, int16_t bottom);
    int16_t build_bracket(LEAGUE* league, WM_SCRIPT* interior);
    void build_news_box(LEAGUE* league, int16_t left, int16_t right, int16_t bottom, int32_t line_limit);
    void build_leaders_boxes(LEAGUE* league, int16_t left, int16_t bottom);
};

// The news text of the pane: the league's latest messages, at most limit + 1 lines.
// "No news yet!" without messages.
std::string make_sim_news_text(int32_t league_id, int32_t limit);

// Registers page 33's opener (the global auto-play commands build the page through it).
void register_sim_page();
