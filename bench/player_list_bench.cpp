// Player lists: sorting 1,500 players by every column (keys prepared each time), a
// hitter's situational split, the opponents' splits of 200 pitchers through one index
// of the season's plate appearances, and a league's best single seasons over 20,000
// players ever.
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
    static BENCH_GUI_SCREEN screen;
    PANEL_FRAME frame(&get_gui_skin(), 0, 0, 1023, 767, "Players", nullptr, 0, -1, 0, 0, nullptr, nullptr, 0,
                      0);
    for (auto _ : state)
    {
        PLAYER_LIST_PANEL panel(0, 0, 1023, 747, PLAYER_LIST_TEAM, &db->players, 0, &frame, 0, 0);
        benchmark::DoNotOptimize(panel.table);
    }
}
BENCHMARK(BM_PlayerListPanelOf1500)->Unit(benchmark::kMillisecond);
} // namespace
