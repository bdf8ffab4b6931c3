// The scouts' biggest mails: the league report over 20,000 players, each graded by his
// organisation's report (found by player id), and the head scout's report on the next
// series opponent, both composed with the shipped text file and posted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "season/news/opponent_report.h"
#include "season/news/staff_scouting_reports.h"
#include "text/text_engine.h"

namespace scouting_report_bench
{
constexpr int32_t league_id = 100;
constexpr int32_t player_count = 20000;
// Must stay even: the schedule pairs clubs two at a time, and with an odd count the last pair
// would wrap round and use the first club twice on one day.
constexpr int32_t team_count = 30;

// The file is copied before the engine is created, so it is in place when load_default_text_file
// runs. Overwriting lets a repeated run succeed over the copy left by an earlier one.
void load_shipped_texts()
{
    const std::string root = bench_game_root("scouting_report_bench");
    std::filesystem::create_directories(root + "/data/text");
    std::filesystem::copy_file(std::string(KWEL_SOURCE_DIR) + "/data/text/english.xml",
                               root + "/data/text/english.xml",
                               std::filesystem::copy_options::overwrite_existing);
    reset_text_engine();
    g_text_engine = new TEXT_ENGINE();
    g_text_engine->load_default_text_file();
    g_text_engine->reset_text_usage();
}

// Thirty clubs of one league in one division, 20,000 players spread over them (40 on
// each active roster), every one graded by club 1's organisation, a full season's
// schedule of 2,430 games, and club 1 run by the user with a head scout.
DATABASE* make_game()
{
    load_shipped_texts();
    auto* game = new DATABASE("bench.lg");
    db = game;
    game->world = new WORLD();
    game->world->date.set_date_and_time(15, 6, 2010, 12, 0, 0);
    game->world->overall_rating_display = 1;
    auto* league = new LEAGUE();
    league->league_id = league_id;
    league->name = "Bench League";
    league->abbr = "BL";
    league->season_year = 2010;
    auto* sub_league = new SUB_LEAGUE();
    sub_league->name = "Only";
    auto* division = new DIVISION();
    division->name = "All";
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    game->world->leagues.add(league);
    auto* park = new PARK();
    park->name = "Bench Park";
    park->capacity = 40000;
    game->add_park(park);
    // Records vary but stay consistent with 60 games: t = 10 gives 33 wins and 27 losses. Streaks
    // run from -4 to 4.
    for (int32_t t = 0; t < team_count; ++t)
    {
        TEAM* team = game->get_team(game->add_team(new TEAM("Club", "CLB", "Nine"), false));
        team->league_id = league_id;
        // Relies on the single park added above having id 1. Later code likewise counts on the
        // clubs having ids 1 to 30 in the order they are added.
        team->park_id = 1;
        team->record.g = 60;
        team->record.w = 30 + t % 7;
        team->record.l = 60 - team->record.w;
        team->record.streak = static_cast<int16_t>(t % 9 - 4);
        team->batting_stats.r = 250 + t;
        division->teams.add(new int32_t(team->team_id));
    }
    auto* scout = new COACH();
    scout->set_first_name("Sam", game);
    scout->set_last_name("Scout", game);
    game->add_coach(scout);
    scout->assign_to_team(1, 1, league_id);
    // Read after add_coach, as are the scout ids in the reports below. Both benchmarks fetch this
    // scout again as coach 1.
    game->get_team(1)->head_scout = scout->id;
    auto* manager = new HUMAN_MANAGER();
    manager->set_first_name("Hank", game);
    manager->set_last_name("Human", game);
    game->add_human_manager(manager);
    manager->team_id = 1;
    game->current_manager = manager;
    for (int32_t i = 0; i < player_count; ++i)
    {
        auto* player = new PLAYER();
        player->set_first_name("Joe", game);
        player->set_last_name("Player", game);
        game->add_player(player);
        // Deals players out in turn: i = 0 goes to club 1, i = 29 to club 30, i = 30 to club 1
        // again. Clubs 1 to 20 end up with 667 players, the others with 666.
        const int32_t team_id = 1 + i % team_count;
        player->assign_to_team(team_id, team_id, league_id);
        player->position = static_cast<uint8_t>(1 + i % 9);
        player->role = player->position == 1 ? 11 : 0;
        player->age = static_cast<int16_t>(19 + i % 18);
        player->values.talent_value = static_cast<int16_t>(i % 997);
        // The quotient is the roster slot, so the first 1,200 players fill slots 0 to 39 of every
        // club; i = 1199 takes slot 39 of club 30. Later players belong to a club without being on
        // its active roster.
        if (i / team_count < 40)
            game->get_team(team_id)->active_roster[i / team_count] = player->id;
        auto* report = new SCOUTING_REPORT();
        report->player_id = player->id;
        report->scout_id = scout->id;
        // Ability runs through 20 to 80, and potential is 0 to 10 points above it. For i = 9, 63 %
        // 61 = 2 gives ability 22 and potential 31.
        report->ability_grade = 20 + (i * 7) % 61;
        report->potential_grade = report->ability_grade + (i % 11);
        game->add_scouting_report(report);
    }
    // Runs once, after every player has been added and assigned to a club.
    game->rebuild_active_players();
    // 162 days of 15 games each, from 1 April.
    for (int32_t day = 0; day < 162; ++day)
        for (int32_t t = 0; t < team_count; t += 2)
        {
            auto* scheduled = new SCHEDULED_GAME();
            scheduled->league_id = league_id;
            CALENDAR_DATE date;
            date.set_date(1, 4, 2010);
            date.add_days(day);
            scheduled->day = static_cast<uint8_t>(date.get_day());
            scheduled->month = static_cast<uint8_t>(date.get_month());
            scheduled->year = date.get_year();
            // The shift day / 3 holds for three days, making three-game series, then moves every
            // pairing on by one club. Days 0 to 2 have club 1 hosting club 2; days 3 to 5 have
            // club 30 hosting club 1. The game date, 15 June, is day 75, where the shift becomes
            // 25 and club 1 opens a series at club 30.
            const int32_t home = 1 + (t + day / 3) % team_count;
            const int32_t away = 1 + (t + 1 + day / 3) % team_count;
            scheduled->home_team = home;
            scheduled->away_team = away;
            game->world->add_scheduled_game(scheduled);
        }
    return game;
}

// The static is built on the first call and reused by both benchmarks, which call this before
// their timed loops, so setup is not measured.
DATABASE* shared_game()
{
    static DATABASE* game = make_game();
    db = game;
    return game;
}

void league_report_over_20000_players(benchmark::State& state)
{
    DATABASE* game = shared_game();
    COACH* scout = game->get_coach(1);
    LEAGUE* league = game->get_league(league_id);
    for (auto _ : state)
    {
        // Nothing in the loop clears game->messages, so the game's state carries over between
        // iterations and into the other benchmark.
        post_league_report_message(league, scout);
        benchmark::DoNotOptimize(game->messages.count);
    }
    state.counters["players"] = player_count;
}
BENCHMARK(league_report_over_20000_players)->Unit(benchmark::kMillisecond);

void next_opponent_report(benchmark::State& state)
{
    DATABASE* game = shared_game();
    COACH* scout = game->get_coach(1);
    for (auto _ : state)
    {
        SERIES_START series;
        // The search sits inside the timed loop, so the result covers finding the series as well
        // as composing the report.
        find_series_starting_today(1, &series);
        // A home_team_id of 0 is taken as no series found; a fixed one then stands in, so each
        // iteration still posts a report.
        if (series.home_team_id == 0)
            series = SERIES_START{2, 1, 3};
        post_opponent_report_message(scout, series);
        benchmark::DoNotOptimize(game->messages.count);
    }
    state.counters["scheduled_games"] = game->world->scheduled_games.count;
}
BENCHMARK(next_opponent_report)->Unit(benchmark::kMicrosecond);
} // namespace scouting_report_bench
