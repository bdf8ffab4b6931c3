// Leader lists and name sorts at full size: 30 organisations of about 200 active
// players each (a major league and five minor leagues of 30 clubs), every player with
// his yearly records of each season (overall, against left and against right).
//   BM_build_leader_list: batting average leaders of the major league's current
//     season (target: under 5 ms with 10 seasons).
//   BM_build_career_leader_list: career average leaders over 20 seasons of a saved
//     game reopened, so its retired players are read from retired.dat on demand; the
//     first list after opening pays for those reads, the later ones do not.
//   BM_sort_names: 50,000 players by name.
#include <benchmark/benchmark.h>

#include "bench/bench_game_root.h"
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "util/random_numbers.h"

namespace leaders_bench_impl
{
constexpr int32_t league_count = 6; // league 100 the majors, 101 to 105 the minors
constexpr int32_t clubs_per_league = 30;
// The players are dealt out evenly: 6,000 over 6 leagues is 1,000 a league, so 33 or 34 for each
// of its 30 clubs.
constexpr int32_t active_players = 6000;
constexpr int32_t first_year = 2000;

// Building and dropping a game both go through this one name, so drop_game removes its folder
// under the same root.
std::string bench_root() { return bench_game_root("leaders_bench"); }

// A season's three batting records of a player (overall, against left, against
// right), and the pitching ones for every other player.
void add_season(PLAYER* player, int16_t year, int32_t team, int32_t league)
{
    // Each split draws its own numbers, so the overall record is not the sum of the left and right
    // ones.
    for (uint8_t split = 1; split <= 3; ++split)
    {
        auto* batting = new BASIC_BATTING_STATS();
        batting->year = year;
        batting->team_id = team;
        batting->league_id = league;
        // Has to agree with the league_level that build_game gives the same league: 1 for league
        // 100, 2 for the rest.
        batting->level_id = league == 100 ? 1 : 2;
        batting->split_id = split;
        batting->g = static_cast<int16_t>(40 + get_random_number(100));
        batting->ab = static_cast<int16_t>(batting->g * 4);
        batting->pa = static_cast<int16_t>(batting->ab + 40);
        // Keeps averages plausible and hits below at-bats. With g = 100, ab is 400 and h is 80
        // plus a draw of up to 66, so at most 146, an average of .365.
        batting->h = static_cast<int16_t>(batting->ab / 5 + get_random_number(batting->ab / 6));
        player->yearly_batting_records.add(batting);
        // The id decides who pitches, so build_game adds the player to the game before it gives
        // him seasons.
        if (player->id % 2 == 0)
        {
            auto* pitching = new BASIC_PITCHING_STATS();
            pitching->year = year;
            pitching->team_id = team;
            pitching->league_id = league;
            pitching->level_id = batting->level_id;
            pitching->split_id = split;
            pitching->g = 30;
            pitching->ip = static_cast<int16_t>(get_random_number(200));
            player->yearly_pitching_records.add(pitching);
        }
    }
}

// Makes the game in memory and leaves it in the global db, which the benchmarks and drop_game work
// on. Seasons run from first_year, so 10 seasons end in 2009, the current year. Nothing is written
// to disk here.
DATABASE* build_game(int32_t seasons, int32_t retired_players)
{
    bench_root();
    // Comes before the first draw, so each game built starts its random figures from the reset
    // state.
    reset_random_generator();
    DATABASE* game = new DATABASE("bench.lg");
    db = game;
    game->world = new WORLD();
    game->world->date.set_date_and_time(1, 4, first_year + seasons - 1, 12, 0, 0);
    auto* nation = new NATION();
    nation->nation_id = 1;
    nation->name = "The United States";
    nation->abbreviation = "USA";
    game->world->nations.add(nation);
    game->add_park(new PARK());
    for (int32_t l = 0; l < league_count; ++l)
    {
        auto* league = new LEAGUE();
        league->league_id = 100 + l;
        league->name = "League";
        league->season_year = first_year + seasons - 1;
        league->league_level = static_cast<uint8_t>(l == 0 ? 1 : 2);
        league->rules_schedule_games_per_team = 162;
        // Only finished seasons get a history entry: with 10 seasons these are 2000 to 2008, and
        // 2009 stays the season in play.
        for (int32_t s = 0; s + 1 < seasons; ++s)
        {
            auto* history = new LEAGUE_HISTORY();
            history->year = first_year + s;
            league->history.add(history);
        }
        auto* sub = new SUB_LEAGUE();
        auto* division = new DIVISION();
        for (int32_t t = 0; t < clubs_per_league; ++t)
        {
            auto* team = new TEAM("Team", "TM", "Nick");
            team->league_id = league->league_id;
            // Refers to the single park added above, taken to have id 1.
            team->park_id = 1;
            team->record.g = 100;
            // The team goes into the game first, because the division stores the team_id read on
            // the next line.
            game->add_team(team, false);
            division->add_team_id(team->team_id);
        }
        sub->divisions.add(division);
        league->sub_leagues.add(sub);
        game->world->leagues.add(league);
    }
    // Keep this title in step with "Bench.lg", the name the career benchmark opens and drop_game
    // removes.
    game->set_game_title("Bench");
    // The accented letters are single bytes. "Garc\xED" and "a" are separate literals because a
    // hex escape takes in every hex digit that follows, and would swallow the a. The count of
    // names must match the i % 8 below.
    const char* last_names[] = {"Smith",
                                "Smithson",
                                "M\xFCller",
                                "Muller",
                                "Garc\xED"
                                "a",
                                "Lee",
                                "Ng",
                                "Brown"};
    // Active players come first, retired ones after index 5999, and both get records for every
    // season. With 12,000 retired and 20 seasons that makes 18,000 x 20 x 3 = 1,080,000 batting
    // records.
    for (int32_t i = 0; i < active_players + retired_players; ++i)
    {
        auto* player = new PLAYER();
        player->set_first_name("Joe", game);
        player->set_last_name(last_names[i % 8], game);
        player->retired = i >= active_players ? 1 : 0;
        game->add_player(player);
        const int32_t league = 100 + i % league_count;
        // Relies on team ids running from 1 in the order the clubs were added, 30 to a league.
        // Player 7 falls in league 101 and gets team 1 + 1 * 30 + 1 = 32, the second club of that
        // league.
        const int32_t team =
            1 + (i % league_count) * clubs_per_league + (i / league_count) % clubs_per_league;
        player->team_id = team;
        for (int32_t s = 0; s < seasons; ++s)
            add_season(player, static_cast<int16_t>(first_year + s), team, league);
    }
    game->rebuild_active_players();
    game->game_loaded = 1;
    return game;
}

void drop_game()
{
    // The game is let go before its folder is deleted. remove_all does not fail on a missing path,
    // so this also serves games that were never saved.
    reset_databases();
    std::filesystem::remove_all(bench_root() + "/saved/Bench.lg");
}
} // namespace leaders_bench_impl

void BM_build_leader_list(benchmark::State& state)
{
    using namespace leaders_bench_impl;
    // The argument is the number of seasons; no retired players are made, as this list covers the
    // current season only.
    build_game(static_cast<int32_t>(state.range(0)), 0);
    LEAGUE* league = db->get_league(100);
    PTRARRAY list;
    for (auto _ : state)
    {
        league->build_leader_list(&list, 526, -1, 0, 0, 0, false);
        benchmark::DoNotOptimize(list.count);
    }
    state.counters["leaders"] = list.count;
    drop_game();
}
BENCHMARK(BM_build_leader_list)->Arg(10)->Unit(benchmark::kMillisecond);

// Each iteration opens the saved game afresh (not timed), so every list reads the
// retired players' records on demand.
void BM_build_career_leader_list(benchmark::State& state)
{
    using namespace leaders_bench_impl;
    DATABASE* game = build_game(20, static_cast<int32_t>(state.range(0)));
    game->create_folder_tree();
    if (!game->save_database(true))
    {
        state.SkipWithError("save failed");
        // The early return skips the cleanup at the end, so the game is dropped here.
        drop_game();
        return;
    }
    PTRARRAY list;
    for (auto _ : state)
    {
        state.PauseTiming();
        // The first pass deletes the game just built, whose retired players are still in memory.
        // From here on the pointer game is dead, and only db may be used.
        delete db;
        db = new DATABASE("Bench.lg");
        if (!db->open_database())
        {
            state.SkipWithError("open failed");
            // SkipWithError does not leave the loop by itself; after the break the cleanup below
            // still runs.
            break;
        }
        // Looked up again in every pass, because the previous league went with the deleted
        // database.
        LEAGUE* league = db->get_league(100);
        state.ResumeTiming();
        league->build_career_leader_list(&list, 526, 0);
        benchmark::DoNotOptimize(list.count);
    }
    state.counters["leaders"] = list.count;
    drop_game();
}
// The count is fixed because each pass also reopens the whole game untimed; left to choose, the
// framework would repeat until the timed part alone was long enough.
BENCHMARK(BM_build_career_leader_list)->Arg(12000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same list again once the retired players are in memory.
void BM_build_career_leader_list_loaded(benchmark::State& state)
{
    using namespace leaders_bench_impl;
    // This game is never saved or reopened, so the retired players' records are in memory from the
    // first pass.
    build_game(20, static_cast<int32_t>(state.range(0)));
    LEAGUE* league = db->get_league(100);
    PTRARRAY list;
    for (auto _ : state)
    {
        league->build_career_leader_list(&list, 526, 0);
        benchmark::DoNotOptimize(list.count);
    }
    state.counters["leaders"] = list.count;
    drop_game();
}
BENCHMARK(BM_build_career_leader_list_loaded)->Arg(12000)->Unit(benchmark::kMillisecond);

void BM_sort_names(benchmark::State& state)
{
    using namespace leaders_bench_impl;
    bench_root();
    reset_random_generator();
    DATABASE* game = new DATABASE("names.lg");
    db = game;
    game->world = new WORLD();
    const int32_t count = static_cast<int32_t>(state.range(0));
    std::vector<PLAYER*> players;
    // Twelve entries, matching the draws of 1 to 12 that are lowered by one to index them.
    const char* syllables[] = {"Ba", "ker", "Sm",  "ith",   "son", "M\xFC",
                               "ll", "er",  "Gar", "c\xED", "a",   "Ng"};
    for (int32_t i = 0; i < count; ++i)
    {
        std::string last;
        // Gives two to four syllables. A draw of 2 makes three parts, and syllable draws of 1, 2
        // and 5 then give "Bakerson". Full names repeat among 50,000 players, so the comparison
        // also meets ties.
        const int32_t parts = 1 + get_random_number(3);
        for (int32_t p = 0; p < parts; ++p)
            last += syllables[get_random_number(12) - 1];
        auto* player = new PLAYER();
        player->set_last_name(last.c_str(), game);
        player->set_first_name(syllables[get_random_number(12) - 1], game);
        game->add_player(player);
        players.push_back(player);
    }
    PTRARRAY list(1000);
    for (auto _ : state)
    {
        state.PauseTiming();
        // The sort works in place, so the list is refilled in creation order each time; otherwise
        // later passes would sort a list already in order. The same players are reused, so
        // clearing must leave them alive.
        list.clear();
        for (PLAYER* player : players)
            list.add(player);
        state.ResumeTiming();
        list.sort(&compare_players_by_name, 0);
        benchmark::DoNotOptimize(list.items);
    }
    // Nothing was saved here, so there is no game folder to remove as in drop_game.
    reset_databases();
}
BENCHMARK(BM_sort_names)->Arg(50000)->Unit(benchmark::kMillisecond);
