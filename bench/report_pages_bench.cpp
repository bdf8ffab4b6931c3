// Report pages: the box score of a finished game (season lines of about 40 players,
// templates cached, one write) and the standings page of a 30-team league with wild
// cards and a full season of played games behind its record splits.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/bench_game_root.h"
#include "bench/bench_report_templates.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/short_batting_stats.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "reports/games/box_score_page.h"
#include "reports/standings/standings_page.h"
#include "sim/engine/game.h"
#include "tests/sim/engine/game_fixture_league.h"
#include "util/open_game.h"

namespace report_pages_bench
{
// Times the making of two report pages, a finished game's box score and a 30-team league's
// standings, over data filled in by hand instead of simulated. Both benchmarks share one world,
// built on first use and kept until the process ends: the box score reads its game, and the
// standings builder adds another league to the same database. That setup runs ahead of the timing
// loops, so they measure page making alone. Season records come from one template helper, which
// stamps the identifying fields and leaves the counts to its caller.
template <typename RECORD> RECORD* season_record(PLAYER* p, PTRARRAY& list, int32_t split)
{
    auto* record = new RECORD();
    record->year = 2011;
    record->league_id = 1;
    record->level_id = 1;
    record->team_id = p->team_id;
    record->split_id = static_cast<uint8_t>(split);
    // The list and the returned pointer refer to the same record, so counts the caller sets
    // afterwards show in the player's list.
    list.add(record);
    return record;
}

struct BOX_SCORE_WORLD
{
    game_fixture::FIXTURE_LEAGUE league;
    // Made from the fixture's scheduled game and the address of its options, so it is declared
    // after the league and would be destroyed before it.
    std::unique_ptr<GAME> game;

    BOX_SCORE_WORLD()
    {
        install_bench_report_templates(bench_game_root("report_pages_bench"));
        league.build(new DATABASE("bench.lg"));
        league.league->name = "Bench League";
        league.database->game_loaded = 1;
        league.database->create_folder_tree();
        install_database_open_game_hooks();
        game = std::make_unique<GAME>(league.scheduled, &league.options);
        league.scheduled->innings = 9;
        // Innings count from 1. Side 0 scores in the odd ones (five runs) and side 1 in the 3rd,
        // 6th and 9th (three runs), which must add up to the totals set below.
        for (int32_t i = 1; i <= 9; ++i)
        {
            league.scheduled->line_score0[i] = static_cast<uint8_t>(i % 2);
            league.scheduled->line_score1[i] = static_cast<uint8_t>(i % 3 == 0);
        }
        league.scheduled->runs0 = 5;
        league.scheduled->runs1 = 3;
        for (int32_t side = 0; side < 2; ++side)
        {
            for (int32_t slot = 0; slot < 9; ++slot)
            {
                PLAYER* p = league.hitter(side, slot);
                game->spot_history[side][slot].add(p);
                // Slots 0 to 8 take positions 2 to 10, leaving out 1, the pitcher's.
                p->game.game_positions[0] = static_cast<uint8_t>(slot + 2);
                auto* line = new BASIC_BATTING_STATS();
                line->ab = 4;
                // Hits cycle 0, 1, 2 down the order, and only the two-hit slots 2, 5 and 8 get a
                // double, so doubles stay within hits.
                line->h = static_cast<int16_t>(slot % 3);
                line->d = static_cast<uint8_t>(slot % 3 == 2);
                p->game_batting_lines.add(line);
                p->game_batting_line = line;
                for (int32_t k = 0; k < 4; ++k)
                {
                    auto* pa = new SHORT_BATTING_STATS();
                    pa->pitcher_id = league.pitcher(1 - side, 0)->id;
                    // A slot with a double gets results 7, 5, 6, 4 over its four appearances; the
                    // others get 4, 5, 6, 4.
                    pa->result = static_cast<uint8_t>(k == 0 && line->d ? 7 : 4 + k % 3);
                    pa->inning = static_cast<uint8_t>(1 + 2 * k);
                    pa->outs = static_cast<uint8_t>(k % 3);
                    // Both lists hold the same record, not two copies.
                    p->plate_appearance_records.add(pa);
                    p->game_plate_appearances.add(pa);
                }
            }
            // Season lines of every player of both rosters: about 40 in the box.
            for (int32_t i = 0; i < 13; ++i)
            {
                // Three splits for 13 hitters and 13 pitchers make 78 season records a side.
                for (int32_t split : {1, 2, 3})
                {
                    auto* batting = season_record<BASIC_BATTING_STATS>(league.hitter(side, i),
                                                                       league.hitter(side, i)->yearly_batting_records, split);
                    batting->ab = 300;
                    batting->h = 80;
                    auto* pitching = season_record<BASIC_PITCHING_STATS>(
                        league.pitcher(side, i), league.pitcher(side, i)->yearly_pitching_records, split);
                    pitching->ip = 100;
                    pitching->er = 40;
                }
            }
            // The three pitchers' 7, 1 and 1 innings add up to the game's nine.
            for (int32_t i : {0, 7, 12})
            {
                PLAYER* p = league.pitcher(side, i);
                game->pitchers_used[side].add(p);
                auto* line = new BASIC_PITCHING_STATS();
                line->ip = i == 0 ? 7 : 1;
                line->bf = 20;
                p->game_pitching_lines.add(line);
                p->game_pitching_line = line;
            }
        }
        // The decisions follow the 5-3 score: side 0 wins, and its last pitcher used gets the
        // save.
        league.scheduled->winning_pitcher = league.pitcher(0, 0)->id;
        league.scheduled->losing_pitcher = league.pitcher(1, 0)->id;
        league.scheduled->save_pitcher = league.pitcher(0, 12)->id;
        game->recap_headline = "Bench game";
        game->recap_text = "Line one.\nLine two.";
    }
};

BOX_SCORE_WORLD& get_world()
{
    // The library may call a benchmark several times while it settles the iteration count; the
    // static pointer keeps one world for all those calls.
    static BOX_SCORE_WORLD* world = new BOX_SCORE_WORLD();
    return *world;
}

void BM_BoxScorePage(benchmark::State& state)
{
    BOX_SCORE_WORLD& world = get_world();
    int64_t pages = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(write_box_score_page(world.game.get()));
        ++pages;
    }
    // A rate counter: the library divides the page count by the measured time.
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BoxScorePage)->Unit(benchmark::kMillisecond);

// Two sub-leagues of three divisions of five teams, two wild cards, 2430 played games.
int32_t build_thirty_team_league()
{
    BOX_SCORE_WORLD& world = get_world();
    DATABASE* database = world.league.database;
    auto* league = new LEAGUE();
    league->league_id = 30;
    league->name = "Thirty Team League";
    league->abbr = "TTL";
    league->season_year = 2011;
    league->rules_schedule_games_per_team = 162;
    league->playoffs.num_wild_cards = 2;
    database->world->leagues.add(league);
    database->clear_league_cache();
    std::vector<TEAM*> teams;
    for (int32_t s = 0; s < 2; ++s)
    {
        auto* sub_league = new SUB_LEAGUE();
        sub_league->name = s == 0 ? "American" : "National";
        sub_league->abbr = s == 0 ? "AL" : "NL";
        for (int32_t d = 0; d < 3; ++d)
        {
            auto* division = new DIVISION();
            division->name = d == 0 ? "East" : d == 1 ? "Central" : "West";
            for (int32_t t = 0; t < 5; ++t)
            {
                TEAM* team = new TEAM("City", "CTY", "Club");
                database->add_team(team, false);
                team->league_id = 30;
                // The division keeps ids, not pointers, so the team joins the database before its
                // id is read.
                division->add_team_id(team->team_id);
                teams.push_back(team);
            }
            sub_league->divisions.add(division);
        }
        league->sub_leagues.add(sub_league);
    }
    // 30 teams at 162 games each, two teams to a game, give 2430.
    for (int32_t g = 0; g < 2430; ++g)
    {
        auto* scheduled = new SCHEDULED_GAME();
        scheduled->league_id = 30;
        // Home runs through the teams in turn and away is (7g + 3) mod 30: game 0 pairs teams 0
        // and 3, game 1 teams 1 and 10. As 7 and 30 share no factor, every 30 games give each team
        // one home and one away game, so each ends with 81 of both.
        TEAM* home = teams[static_cast<size_t>(g % 30)];
        TEAM* away = teams[static_cast<size_t>((g * 7 + 3) % 30 == g % 30 ? (g + 1) % 30 : (g * 7 + 3) % 30)];
        scheduled->home_team = home->team_id;
        scheduled->away_team = away->team_id;
        scheduled->runs1 = static_cast<uint8_t>(g % 7);
        scheduled->runs0 = static_cast<uint8_t>(g % 5);
        scheduled->innings = static_cast<uint8_t>(g % 11 == 0 ? 10 : 9);
        scheduled->played = 1;
        database->world->scheduled_games.add(scheduled);
        // Read after the add, so the id is the game's position in the list counted from 1.
        scheduled->game_id = database->world->scheduled_games.count;
        // Equal runs, as in game 0 at 0-0, count for the away team, so each game adds exactly one
        // win and one loss.
        TEAM* winner = scheduled->runs1 > scheduled->runs0 ? home : away;
        TEAM* loser = winner == home ? away : home;
        ++winner->record.w;
        ++loser->record.l;
        ++home->record.g;
        ++away->record.g;
    }
    for (TEAM* team : teams)
    {
        // The cast avoids integer division, which would turn any share below 1 into 0.
        team->record.pct = static_cast<double>(team->record.w) / team->record.g;
        // Runs scored and allowed follow wins and losses, so a team's run difference equals its
        // wins minus its losses.
        team->batting_stats.r = 600 + team->record.w;
        team->pitching_stats[0].r = 600 + team->record.l;
    }
    return 30;
}

void BM_StandingsPage30Teams(benchmark::State& state)
{
    // Static, so repeated calls do not add the league and its games again.
    static const int32_t league_id = build_thirty_team_league();
    for (auto _ : state)
        benchmark::DoNotOptimize(make_league_standings_page(league_id));
}
BENCHMARK(BM_StandingsPage30Teams)->Unit(benchmark::kMillisecond);
} // namespace report_pages_bench
