// Filing a season of simulated games into the players' statistics records, and adding
// up season and career lines. Both run once per game or per page, beside the game
// engine; they must stay a small share of the time the games take to simulate.
//
// The season: 30 clubs of 26 players, 2,430 games; in every game nine batters a side
// come to the plate 38 times between them and four pitchers a side get 27 outs. The
// totals: 1,200 players with twelve seasons of overall, split and playoff lines each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/world/scheduled_game.h"
#include "model/players/short_batting_stats.h"

namespace game_recording_bench
{
// The players lie in one flat array, club after club: 30 * 26 = 780 of them, with player i of
// zero-based club c at c * 26 + i.
constexpr int32_t clubs = 30;
constexpr int32_t roster = 26;
constexpr int32_t games = 2430;

// Gives the recording code fixed answers for every league, so that no database is needed. The
// answers stay installed until reset_game_recording_lookup.
void install_lookup()
{
    GAME_RECORDING_LOOKUP lookup;
    lookup.get_league_season_year = [](int32_t) { return 2011; };
    lookup.get_league_level = [](int32_t) { return 1; };
    lookup.get_stats_detail = [](int32_t) { return 3; };
    // Alternates between 1 and 2 with the batter's count of plate appearances: a count of 4 gives
    // 1, a count of 5 gives 2.
    lookup.get_opposing_pitcher_throws = [](const PLAYER* batter) {
        return static_cast<int32_t>(batter->game_plate_appearances.count % 2 + 1);
    };
    install_game_recording_lookup(lookup);
}

// Files one club's half of a game. The club number counts from 0, unlike team_id and the
// schedule's teams, so callers subtract 1.
void play_side(const std::vector<PLAYER*>& players, int32_t club, const SCHEDULED_GAME& game)
{
    PLAYER* const* side = &players[static_cast<size_t>(club * roster)];
    for (int32_t b = 0; b < 9; b++)
    {
        PLAYER* batter = side[b];
        // Batters 0 to 8 get positions 2 to 10.
        batter->game.game_position = static_cast<uint8_t>(b + 2 > 10 ? 10 : b + 2);
        batter->game.in_starting_lineup = 1;
        batter->enter_game_as_batter(&game, true);
        // Two batters with five turns and seven with four make 10 + 28 = 38.
        for (int32_t pa = 0; pa < (b < 2 ? 5 : 4); pa++)
        {
            BASIC_BATTING_STATS line;
            line.pa = 1;
            line.ab = 1;
            // Each batter's second turn is his only hit, which gives the side 9 hits in 38 at
            // bats. The result recorded below uses the same test, so the line and the plate
            // appearance agree.
            line.h = static_cast<int16_t>(pa == 1);
            batter->record_game_batting(&line, &game);
            SHORT_BATTING_STATS record;
            record.game_id = game.game_id;
            record.result = static_cast<uint8_t>(pa == 1 ? PA_RESULT_SINGLE : PA_RESULT_GROUND_OUT);
            batter->last_plate_appearance = batter->add_plate_appearance(&record, true);
            batter->record_batting_vs_pitcher(&game, 1000 + pa, record.result, false);
        }
    }
    for (int32_t p = 0; p < 4; p++)
    {
        // Pitchers come from the last twelve places, 14 to 25, and so never overlap the batters in
        // 0 to 8. Four successive numbers stay distinct modulo 12: game 11 takes places 14, 25, 24
        // and 23.
        PLAYER* pitcher = side[roster - 1 - ((game.game_id + p) % 12)];
        pitcher->game.in_starting_lineup = static_cast<uint8_t>(p == 0);
        pitcher->enter_game_as_pitcher(&game, p == 0);
        // The starter gets 18 outs and the three others 3 each, 27 in all. Each line holds a
        // single out, so the recording call runs once per batter faced.
        for (int32_t out = 0; out < (p == 0 ? 18 : 3); out++)
        {
            BASIC_PITCHING_STATS line;
            line.ipf = 1;
            line.bf = 1;
            line.ab = 1;
            pitcher->record_game_pitching(&line, &game, out % 2 == 0);
        }
    }
    // Covers the whole roster, not just those who played. The caller's SCHEDULED_GAME lives for
    // one turn of its loop, so the players' per-game state must be cleared before it goes.
    for (int32_t i = 0; i < roster; i++)
    {
        side[i]->clear_game_links();
        side[i]->game = PLAYER_GAME_BLOCK{};
    }
}

// Each iteration files a full season into new players, so no records carry over from the one
// before. Creating and destroying the players is kept out of the timing.
void record_a_season(benchmark::State& state)
{
    install_lookup();
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<std::unique_ptr<PLAYER>> owned;
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < clubs * roster; i++)
        {
            owned.push_back(std::make_unique<PLAYER>());
            // Team numbers start at 1: players 0 to 25 belong to team 1, player 26 to team 2.
            owned.back()->team_id = i / roster + 1;
            players.push_back(owned.back().get());
        }
        state.ResumeTiming();
        for (int32_t g = 0; g < games; g++)
        {
            SCHEDULED_GAME game;
            game.game_id = g + 1;
            game.league_id = 1;
            // In every 30 games each club is home once and, as 7 and 30 share no factor, away
            // once. Over 2,430 games that makes 81 of each, 162 a club. Game 0 sends club 4 to
            // club 1.
            game.home_team = g % clubs + 1;
            game.away_team = (g * 7 + 3) % clubs + 1;
            if (game.away_team == game.home_team)
                game.away_team = game.home_team % clubs + 1;
            play_side(players, game.home_team - 1, game);
            play_side(players, game.away_team - 1, game);
        }
        state.PauseTiming();
        owned.clear();
        state.ResumeTiming();
    }
    reset_game_recording_lookup();
}
BENCHMARK(record_a_season)->Unit(benchmark::kMillisecond);

// Adds up lines laid out as four per season and 48 per player, 57,600 in all. The batting and
// pitching arrays run in parallel, so one index means the same player, season and split in both.
void total_careers(benchmark::State& state)
{
    constexpr int32_t players = 1200;
    constexpr int32_t seasons = 12;
    std::vector<BASIC_BATTING_STATS> batting(static_cast<size_t>(players * seasons * 4));
    std::vector<BASIC_PITCHING_STATS> pitching(batting.size());
    for (size_t i = 0; i < batting.size(); i++)
    {
        batting[i].year = static_cast<int16_t>(2000 + (i / 4) % seasons);
        // The four lines of a season carry splits 1, 2, 3 and 21.
        batting[i].split_id = static_cast<uint8_t>(i % 4 == 3 ? 21 : i % 4 + 1);
        batting[i].ab = static_cast<int16_t>(300 + i % 250);
        batting[i].h = static_cast<int16_t>(80 + i % 90);
        batting[i].hr = static_cast<uint8_t>(i % 40);
        batting[i].bb = static_cast<int16_t>(i % 70);
        pitching[i].ip = static_cast<int16_t>(i % 200);
        pitching[i].ipf = static_cast<uint8_t>(i % 3);
        pitching[i].er = static_cast<int16_t>(i % 90);
        pitching[i].bf = static_cast<int16_t>(i % 800 + 1);
    }
    for (auto _ : state)
    {
        for (int32_t p = 0; p < players; p++)
        {
            BATTING_STATS season;
            BATTING_STATS career;
            PITCHING_STATS pitching_career;
            const size_t first = static_cast<size_t>(p * seasons * 4);
            for (size_t i = first; i < first + seasons * 4; i++)
            {
                // Just one line in four is added, so the splits do not count the same season
                // again. The pitching lines are given no split of their own and rely on the
                // batting line at the same index.
                if (batting[i].split_id != 1)
                    continue;
                career.add_basic(&batting[i]);
                if (batting[i].year == 2000 + seasons - 1)
                    season.add_basic(&batting[i]);
                pitching_career.add_basic(&pitching[i]);
            }
            // Without these the unused totals could be optimised away, and the additions with
            // them.
            benchmark::DoNotOptimize(season);
            benchmark::DoNotOptimize(career);
            benchmark::DoNotOptimize(pitching_career);
        }
    }
}
BENCHMARK(total_careers)->Unit(benchmark::kMillisecond);
} // namespace game_recording_bench
