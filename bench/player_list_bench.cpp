// Player lists: sorting 1,500 players by every column (keys prepared each time), a
// hitter's situational split, the opponents' splits of 200 pitchers through one index
// of the season's plate appearances, and a league's best single seasons over 20,000
// players ever. Then what a user does with a list: 20,000 players filtered by five
// conditions, the 1,500-player all-players tab filled again under a filter with its
// first page, the scouting reports applied again to 5,000 players, a staff list of 2,000
// coaches sorted by a rating with its first page, both filter dialogs opened with a row
// rebuilt, and a 1,000-row table written as a report page.
//
// The world: one league of 30 clubs with players of random names, ratings and totals
// (the sizes a user's all-players tab and free-agent pool reach), built here.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database.h"
#include "model/database/player_league_leader.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/opponent_plate_appearance_index.h"
#include "model/players/player.h"
#include "model/players/player_column_comparators.h"
#include "model/players/short_batting_stats.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "util/random_numbers.h"
#include "dialogs/league/coach_filter_dialog.h"
#include "dialogs/league/player_filter_dialog.h"
#include "model/people/coach.h"
#include "pages/list_panels/coach_list_panel.h"
#include "platform/folder.h"
#include "reports/frame/player_list_from_table.h"
#include "bench/bench_report_templates.h"
#include "util/open_game.h"
#include <filesystem>
#include <string>

namespace
{
constexpr int32_t LEAGUE_ID = 1;

// One open game: 30 clubs, a 162-game season of scheduled games, `players` players
// with names, ratings, contracts, working totals and `records` yearly lines each.
struct BENCH_GAME
{
    DATABASE* saved = db;

    BENCH_GAME(int32_t players, int32_t records, int32_t plate_appearances)
    {
        seed_random_generator(7);
        bench_game_root("player_list_bench");
        db = new DATABASE("bench.lg");
        db->world = new WORLD();
        db->world->date.set_date(1, 7, 2012);
        auto* league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->season_year = 2012;
        league->league_level = 1;
        league->rules_schedule_games_per_team = 162;
        league->name = "League";
        db->world->leagues.add(league);
        for (int32_t t = 0; t < 30; ++t)
        {
            auto* team = new TEAM(("Team " + std::to_string(t)).c_str());
            team->league_id = LEAGUE_ID;
            db->add_team(team, false);
        }
        for (int32_t g = 0; g < 2430; ++g)
        {
            auto* game = new SCHEDULED_GAME();
            game->game_id = g + 1;
            game->league_id = LEAGUE_ID;
            game->home_team = 1 + g % 30;
            game->away_team = 1 + (g + 7) % 30;
            game->month = static_cast<uint8_t>(4 + g / 405);
            game->day = static_cast<uint8_t>(1 + g % 28);
            game->year = 2012;
            db->world->scheduled_games.add(game);
        }
        GAME_RECORDING_LOOKUP lookup;
        lookup.get_scheduled_game = [](int32_t id) -> const SCHEDULED_GAME*
        { return db->get_scheduled_game(id); };
        install_game_recording_lookup(lookup);
        static const char* const names[] = {"Avery", "Baker", "Young", "Smith",
                                            "Jones", "Brown", "Lopez", "Klein"};
        for (int32_t i = 0; i < players; ++i)
        {
            auto* p = new PLAYER();
            db->add_player(p);
            p->set_last_name(names[get_random_number(8) - 1], db);
            p->set_first_name(names[get_random_number(8) - 1], db);
            p->team_id = get_random_number(30);
            p->league_id = LEAGUE_ID;
            p->position = static_cast<uint8_t>(get_random_number(10));
            p->throws = static_cast<int8_t>(get_random_number(2));
            p->bats = static_cast<int8_t>(get_random_number(3));
            p->date_of_birth.set_date(static_cast<int8_t>(get_random_number(28)), 5,
                                      static_cast<int16_t>(1975 + get_random_number(20)));
            p->height = static_cast<int16_t>(170 + get_random_number(30));
            p->shown_batting_overall.contact = static_cast<uint8_t>(get_random_number(200));
            p->shown_running_ratings.speed = static_cast<uint8_t>(get_random_number(200));
            p->contract.years = static_cast<uint8_t>(get_random_number(5));
            p->contract.salary0 = get_random_number(1000000);
            p->batting_stats.avg = get_random_number(400) / 1000.0;
            p->batting_stats.ab = get_random_number(600);
            p->pitching_stats.era = get_random_number(900) / 100.0;
            for (int32_t r = 0; r < records; ++r)
            {
                auto* line = new BASIC_BATTING_STATS();
                line->year = static_cast<int16_t>(1990 + r);
                line->team_id = p->team_id;
                line->league_id = LEAGUE_ID;
                line->split_id = 1;
                line->pa = static_cast<int16_t>(get_random_number(700));
                line->ab = static_cast<int16_t>(line->pa * 9 / 10);
                line->h = static_cast<int16_t>(line->ab / 4);
                line->hr = static_cast<int16_t>(get_random_number(40));
                line->g = 100;
                p->yearly_batting_records.add(line);
            }
            for (int32_t k = 0; k < plate_appearances; ++k)
            {
                auto* pa = new SHORT_BATTING_STATS();
                pa->game_id = get_random_number(2430);
                pa->pitcher_id = get_random_number(players);
                pa->team_id = static_cast<int16_t>(p->team_id);
                pa->result = static_cast<uint8_t>(get_random_number(11));
                pa->runner_on_second = static_cast<uint8_t>(get_random_number(3) == 1);
                pa->inning = static_cast<uint8_t>(get_random_number(9));
                p->plate_appearance_records.add(pa);
            }
        }
    }
    ~BENCH_GAME()
    {
        reset_game_recording_lookup();
        delete db;
        db = saved;
    }
};

// One headless screen for every benchmark of the run (the toolkit allows one page manager).
BENCH_GUI_SCREEN& gui_screen()
{
    static BENCH_GUI_SCREEN screen;
    return screen;
}

const std::vector<int32_t>& column_ids()
{
    static const std::vector<int32_t> ids = []
    {
        std::vector<int32_t> all;
        for (int32_t id = 1; id <= 812; ++id)
            if (player_column_comparator(id) != nullptr)
                all.push_back(id);
        return all;
    }();
    return ids;
}

void BM_SortPlayersByColumn(benchmark::State& state)
{
    static BENCH_GAME game(1500, 0, 0);
    const int32_t id = column_ids()[static_cast<size_t>(state.range(0))];
    PTRARRAY list(1500);
    for (auto _ : state)
    {
        state.PauseTiming();
        list.clear();
        for (int32_t i = 0; i < db->players.count; ++i)
            list.add(db->players.items[i]);
        state.ResumeTiming();
        sort_players_by_column(&list, id, 1);
        benchmark::DoNotOptimize(list.items);
    }
    state.SetLabel(std::to_string(id));
}
BENCHMARK(BM_SortPlayersByColumn)->DenseRange(0, 222)->Unit(benchmark::kMillisecond);

void BM_HitterScoringPositionSplit(benchmark::State& state)
{
    static BENCH_GAME game(2, 0, 700);
    auto* hitter = static_cast<PLAYER*>(db->players.items[0]);
    for (auto _ : state)
    {
        hitter->total_batting_stats_for_period(40, 0, 0, 0, 0);
        benchmark::DoNotOptimize(hitter->batting_stats.pa);
    }
}
BENCHMARK(BM_HitterScoringPositionSplit)->Unit(benchmark::kMicrosecond);

void BM_OpponentSplitsOf200Pitchers(benchmark::State& state)
{
    static BENCH_GAME game(900, 0, 200);
    for (auto _ : state)
    {
        OPPONENT_PLATE_APPEARANCE_INDEX index;
        index.build(db->players);
        for (int32_t i = 0; i < 200; ++i)
        {
            auto* pitcher = static_cast<PLAYER*>(db->players.items[i]);
            pitcher->total_batting_stats_for_games(index.get_records(pitcher->id), 3, 0, 0, 0, 0);
            benchmark::DoNotOptimize(pitcher->batting_stats.pa);
        }
    }
}
BENCHMARK(BM_OpponentSplitsOf200Pitchers)->Unit(benchmark::kMillisecond);

void BM_SingleSeasonLeadersOf20000Players(benchmark::State& state)
{
    static BENCH_GAME game(20000, 8, 0);
    PTRARRAY list;
    for (auto _ : state)
    {
        db->get_league(LEAGUE_ID)->get_single_season_leaders(&list, -1, 526, 0);
        benchmark::DoNotOptimize(list.count);
    }
    for (int32_t i = 0; i < list.count; ++i)
        delete static_cast<PLAYER_LEAGUE_LEADER*>(list.items[i]);
}
BENCHMARK(BM_SingleSeasonLeadersOf20000Players)->Unit(benchmark::kMillisecond);

// A page's panel of 1,500 players built with its first page of rows (players prepared,
// table read from its files, presets, the first fill).
void BM_PlayerListPanelOf1500(benchmark::State& state)
{
    static BENCH_GAME game(1500, 2, 0);
    gui_screen();
    PANEL_FRAME frame(&get_gui_skin(), 0, 0, 1023, 767, "Players", nullptr, 0, -1, 0, 0, nullptr, nullptr, 0,
                      0);
    for (auto _ : state)
    {
        PLAYER_LIST_PANEL panel(0, 0, 1023, 747, PLAYER_LIST_TEAM, &db->players, 0, &frame, 0, 0);
        benchmark::DoNotOptimize(panel.table);
    }
}
BENCHMARK(BM_PlayerListPanelOf1500)->Unit(benchmark::kMillisecond);

void make_filter(TABLE_FILTER* filter, const std::vector<TABLE_FILTER_CONDITION>& conditions)
{
    for (const TABLE_FILTER_CONDITION& c : conditions)
        filter->add_condition(c);
}

TABLE_FILTER_CONDITION condition(int16_t id, uint8_t type, const char* text, double first, double second,
                                 uint8_t logical_or)
{
    TABLE_FILTER_CONDITION c;
    c.id = id;
    c.type = type;
    c.set_text(text);
    c.value = first;
    c.secondary_value = second;
    c.enabled = 1;
    c.logical_or = logical_or;
    return c;
}

// Last name, age, position, height and a rating: texts folded, numbers, and an Or.
void five_conditions(TABLE_FILTER* filter)
{
    make_filter(filter, {condition(2, TABLE_FILTER_CONTAINS, "o", 0, 0, 0),
                        condition(7, TABLE_FILTER_IS_AT_LEAST, "", 25, 0, 0),
                        condition(16, TABLE_FILTER_IS_NOT, "", 1, 0, 0),
                        condition(10, TABLE_FILTER_IS_BETWEEN, "", 175, 195, 0),
                        condition(101, TABLE_FILTER_IS_AT_LEAST, "", 40, 0, 1)});
}

void give_ages()
{
    for (int32_t i = 0; i < db->players.count; ++i)
        static_cast<PLAYER*>(db->players.items[i])->age = static_cast<int16_t>(19 + get_random_number(20));
}

void BM_FilterOf20000PlayersByFiveConditions(benchmark::State& state)
{
    static BENCH_GAME game(20000, 0, 0);
    gui_screen();
    PANEL_FRAME frame(&get_gui_skin(), 0, 0, 1023, 767, "Players", nullptr, 0, -1, 0, 0, nullptr, nullptr, 0,
                      0);
    PLAYER_LIST_PANEL panel(0, 0, 1023, 747, PLAYER_LIST_LEAGUE, &db->players, 0, &frame, 0, 0);
    give_ages();
    TABLE_FILTER filter;
    five_conditions(&filter);
    for (auto _ : state)
    {
        panel.filter_players(filter);
        benchmark::DoNotOptimize(PLAYER_LIST_PANEL::listed_players.count);
    }
    state.counters["listed"] = PLAYER_LIST_PANEL::listed_players.count;
}
BENCHMARK(BM_FilterOf20000PlayersByFiveConditions)->Unit(benchmark::kMillisecond);

// The all-players tab: a filter set on the table and the fill it asks for (filter, sort,
// statistics, the first page's cells). Two filters alternate so every pass fills again.
void BM_FilteredFillOfTheAllPlayersTabOf1500(benchmark::State& state)
{
    static BENCH_GAME game(1500, 2, 0);
    gui_screen();
    PANEL_FRAME frame(&get_gui_skin(), 0, 0, 1023, 767, "Players", nullptr, 0, -1, 0, 0, nullptr, nullptr, 0,
                      0);
    PLAYER_LIST_PANEL panel(0, 0, 1023, 747, PLAYER_LIST_LEAGUE, &db->players, 0, &frame, 0, 0);
    give_ages();
    TABLE_FILTER filters[2];
    five_conditions(&filters[0]);
    make_filter(&filters[1], {condition(7, TABLE_FILTER_IS_BETWEEN, "", 22, 34, 0),
                              condition(2, TABLE_FILTER_BEGINS_WITH, "s", 0, 0, 1)});
    int n = 0;
    for (auto _ : state)
    {
        panel.table->set_filter(filters[n++ % 2]);
        panel.table->monitor();
        benchmark::DoNotOptimize(panel.table->get_row_count());
    }
    state.counters["rows"] = panel.table->get_row_count();
}
BENCHMARK(BM_FilteredFillOfTheAllPlayersTabOf1500)->Unit(benchmark::kMillisecond);

// The Scouting menu's choice: every listed player's shown ratings taken again from the
// report of the scout chosen (here the league's, the reports nobody wrote).
void BM_ScoutingReportsAppliedTo5000(benchmark::State& state)
{
    static BENCH_GAME game(5000, 0, 0);
    gui_screen();
    PANEL_FRAME frame(&get_gui_skin(), 0, 0, 1023, 767, "Players", nullptr, 0, -1, 0, 0, nullptr, nullptr, 0,
                      0);
    PLAYER_LIST_PANEL panel(0, 0, 1023, 747, PLAYER_LIST_LEAGUE, &db->players, 0, &frame, 0, 0);
    for (auto _ : state)
    {
        PLAYER_LIST_PANEL::assign_scouting_reports();
        benchmark::DoNotOptimize(PLAYER_LIST_PANEL::list_source_players.count);
    }
}
BENCHMARK(BM_ScoutingReportsAppliedTo5000)->Unit(benchmark::kMillisecond);

struct BENCH_COACHES
{
    PTRARRAY coaches{2000};
    BENCH_COACHES()
    {
        static const char* const names[] = {"Avery", "Baker", "Young", "Smith", "Jones", "Brown", "Lopez", "Klein"};
        for (int32_t i = 0; i < 2000; ++i)
        {
            auto* c = new COACH();
            db->add_coach(c);
            c->set_first_name(names[get_random_number(8) - 1], db);
            c->set_last_name(names[get_random_number(8) - 1], db);
            c->position = static_cast<uint8_t>(1 + get_random_number(8) % 8);
            c->age = static_cast<int16_t>(30 + get_random_number(40));
            c->scout_major = static_cast<int16_t>(get_random_number(200));
            c->scout_minor = static_cast<int16_t>(get_random_number(200));
            coaches.add(c);
        }
    }
};

// The staff list of 2,000 coaches (the free-agent pool of a large world) built with its
// "Scout Ratings" view, sorted by the view's first rating the way a click on its heading
// asks, with the first page's cells. Argument 1: the "Page selectors" preference (the
// first page holds 400 coaches); 0: "Scroll bars" (one table of all 2,000).
void BM_CoachListOf2000SortedByARating(benchmark::State& state)
{
    const uint8_t saved_selectors = PLAYER_LIST_PANEL::lists_use_page_selectors;
    PLAYER_LIST_PANEL::lists_use_page_selectors = static_cast<uint8_t>(state.range(0));
    static BENCH_GAME game(10, 0, 0);
    gui_screen();
    static BENCH_COACHES staff;
    PANEL_FRAME frame(&get_gui_skin(), 0, 0, 1023, 767, "Staff", nullptr, 0, -1, 0, 0, nullptr, nullptr, 0, 0);
    int32_t rating = 0;
    for (auto _ : state)
    {
        COACH_LIST_PANEL panel(0, 0, 1023, 747, COACH_LIST_ALL, &staff.coaches, 0, &frame);
        TABLE_VIEW view;
        view.copy_from(*panel.table->saved_views.front());
        for (int32_t p = 0; p < view.get_visible_count() && rating == 0; ++p)
            if (const TABLE_VIEW_COLUMN* column = view.get_column(p); column != nullptr && column->id > 1200)
                rating = column->id;
        view.set_sort_priority(static_cast<int16_t>(rating), 1);
        panel.table->apply_view(view);
        panel.table->monitor();
        benchmark::DoNotOptimize(panel.listed_coaches.count);
    }
    state.SetLabel("column " + std::to_string(rating));
    PLAYER_LIST_PANEL::lists_use_page_selectors = saved_selectors;
}
BENCHMARK(BM_CoachListOf2000SortedByARating)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// "Player Filter" and "Coach Filter" opened over their lists (every row's controls
// built), and one row built again as a column choice asks.
void BM_FilterDialogsOpenedAndARowRebuilt(benchmark::State& state)
{
    static BENCH_GAME game(1500, 0, 0);
    gui_screen();
    static BENCH_COACHES staff;
    PANEL_FRAME frame(&get_gui_skin(), 0, 0, 1023, 767, "Players", nullptr, 0, -1, 0, 0, nullptr, nullptr, 0,
                      0);
    PLAYER_LIST_PANEL players(0, 0, 1023, 747, PLAYER_LIST_LEAGUE, &db->players, 0, &frame, 0, 0);
    TABLE_FILTER filter;
    five_conditions(&filter);
    players.table->set_filter(filter);
    PANEL_FRAME staff_frame(&get_gui_skin(), 0, 0, 1023, 767, "Staff", nullptr, 0, -1, 0, 0, nullptr, nullptr, 0,
                            0);
    COACH_LIST_PANEL coaches(0, 0, 1023, 747, COACH_LIST_ALL, &staff.coaches, 0, &staff_frame);
    for (auto _ : state)
    {
        PLAYER_FILTER_DIALOG player_dialog("Player Filter", players.table, 8, "OK", 0, 2, "Cancel", 0, 1, nullptr);
        player_dialog.create_condition_controls(2, 2, false);
        COACH_FILTER_DIALOG coach_dialog("Coach Filter", coaches.table, 8, "OK", 0, 2, "Cancel", 0, 1, nullptr);
        coach_dialog.create_condition_controls(0, 0, false);
        benchmark::DoNotOptimize(player_dialog.condition_grid);
    }
}
BENCHMARK(BM_FilterDialogsOpenedAndARowRebuilt)->Unit(benchmark::kMillisecond);

// The open game's folders under the benchmark's scratch folder, for the report page.
struct BENCH_OPEN_GAME final : OPEN_GAME_HOOKS
{
    FOLDER folders[OPEN_GAME_FOLDER_COUNT];
    OPEN_GAME_HOOKS* before = nullptr;
    explicit BENCH_OPEN_GAME(const std::string& root)
    {
        std::filesystem::create_directories(root + "/saved/bench/news/pages/temp");
        folders[OPEN_GAME_FOLDER_GAME].set_from_absolute_path((root + "/saved/bench").c_str());
        for (int32_t i = 1; i < OPEN_GAME_FOLDER_COUNT; ++i)
            folders[i].set_from_absolute_path((root + "/saved/bench/news/pages").c_str());
        before = install_open_game_hooks(this);
    }
    ~BENCH_OPEN_GAME() override { install_open_game_hooks(before); }
    bool is_game_open() const override { return true; }
    const FOLDER* get_folder(OPEN_GAME_FOLDER which) const override
    {
        return which >= 0 && which < OPEN_GAME_FOLDER_COUNT ? &folders[which] : nullptr;
    }
    void load_almanac_list() override {}
};

// "Report": a list whose page holds 1,000 rows written as a page of the open game.
void BM_ListReportOf1000Rows(benchmark::State& state)
{
    static BENCH_GAME game(1000, 0, 0);
    gui_screen();
    const std::string root = bench_game_root("player_list_bench");
    install_bench_report_templates(root);
    BENCH_OPEN_GAME open(root);
    PANEL_FRAME frame(&get_gui_skin(), 0, 0, 1023, 767, "Players", nullptr, 0, -1, 0, 0, nullptr, nullptr, 0,
                      0);
    // Whatever an earlier benchmark left chosen (its filter is kept with the table's
    // state) would shorten the list.
    PLAYER_LIST_PANEL::reset_list_state();
    PLAYER_LIST_PANEL panel(0, 0, 1023, 747, PLAYER_LIST_LEAGUE, &db->players, 0, &frame, 0, 0);
    panel.table->clear_filter();
    panel.table->monitor();
    int32_t first = 0, last = -1;
    panel.table->get_shown_row_range(&first, &last);
    for (auto _ : state)
    {
        const KWEL_STRING name = make_player_list_from_table("Player List", "No Filter", panel.table, false);
        if (name.c_str() == nullptr || name.c_str()[0] == '\0')
        {
            state.SkipWithError("no page written");
            break;
        }
    }
    state.counters["rows"] = last - first + 1;
}
BENCHMARK(BM_ListReportOf1000Rows)->Unit(benchmark::kMillisecond);
} // namespace
