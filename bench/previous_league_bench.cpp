// The imports of a league of the previous generation: a 30-club league folder (two
// sub-leagues of three divisions of five clubs, 40 players a club, 30 parks, a 162-game
// schedule) into a fresh game under creation, and a converted history of 100 seasons of
// those 30 clubs (3,000 past players of ten seasons each) into an open game of the
// league, its save included. The folders are written by the tests' own writers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "bench/bench_new_world.h"
#include "data_io/creation/blank_game.h"
#include "data_io/previous_league/previous_league_import.h"
#include "data_io/previous_league/rusk_importer.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/data_io/previous_league/previous_league_writer.h"
#include "tests/data_io/previous_league/rusk_fixture.h"

namespace
{
namespace fs = std::filesystem;
using namespace previous_league_writer;

std::string abbr_of(int32_t k)
{
    return std::string(1, static_cast<char>('A' + k / 26)) + static_cast<char>('A' + k % 26);
}

LEAGUE_FOLDER thirty_club_league()
{
    LEAGUE_FOLDER f = LEAGUE_FOLDER::small_league();
    f.teams.clear();
    f.teams2.clear();
    f.players.clear();
    f.parks.clear();
    f.schedule.assign(f.schedule.size(), 0);
    for (size_t j = 0; j < 2; ++j)
    {
        const size_t block = 522 + 174 * j;
        put_u8(f.league, block + 170, 3);
        for (size_t d = 0; d < 3; ++d)
            for (size_t t = 0; t < 10; ++t)
                put_u8(f.league, block + 128 + 10 * d + t, t < 5 ? static_cast<uint32_t>(1 + 15 * j + 5 * d + t) : 0);
    }
    for (int32_t k = 0; k < 30; ++k)
    {
        BYTES t = LEAGUE_FOLDER::team_record();
        put_text(t, 0, "City " + std::to_string(k + 1));
        put_text(t, 50, "Club " + std::to_string(k + 1));
        put_text(t, 300, abbr_of(k));
        put_u8(t, 2020, static_cast<uint32_t>(k + 1));
        for (int32_t n = 0; n < 40; ++n)
        {
            put_u16(t, 2022 + 2 * static_cast<size_t>(n), static_cast<uint32_t>(40 * k + n + 1));
            if (n < 25)
                put_u16(t, 2522 + 2 * static_cast<size_t>(n), static_cast<uint32_t>(40 * k + n + 1));
            PLAYER_SPEC p;
            p.last = "Player" + std::to_string(40 * k + n);
            p.position = n < 12 ? 1 : 2 + n % 8;
            p.pitcher = n < 12;
            p.team = abbr_of(k);
            f.players.push_back(LEAGUE_FOLDER::player_record(p));
        }
        f.teams.push_back(t);
        f.teams2.push_back(BYTES(PREVIOUS_TEAM2_RECORD, 0));
        BYTES park(PREVIOUS_PARK_RECORD, 0);
        put_text(park, 0, "Park " + std::to_string(k + 1));
        f.parks.push_back(park);
    }
    // 162 days of 15 games: club k at home against club 29 - k, turning day by day.
    for (int32_t day = 1; day <= 162; ++day)
        for (int32_t g = 0; g < 15; ++g)
        {
            const int32_t home = (g + day) % 30, away = (29 - g + day) % 30;
            if (home != away)
                f.add_game(day + 94, g, home + 1, away + 1, 1 + day % 28, 4 + day / 30, 2005, 7);
        }
    return f;
}

void BM_PreviousLeagueImport30Clubs(benchmark::State& state)
{
    RECORDING_HOOKS hooks;
    bench_new_world::prepare_folders("kwel_previous_league_bench");
    const fs::path folder = bench_new_world::folder_root("kwel_previous_league_bench") / "vorn6";
    fs::create_directories(folder);
    thirty_club_league().write(folder.string());
    FOLDER from;
    from.set_from_absolute_path(folder.string().c_str());
    for (auto _ : state)
    {
        state.PauseTiming();
        create_blank_game();
        state.ResumeTiming();
        std::string message;
        if (run_previous_league_import(from, db_new, &message) == 0)
            state.SkipWithError(message.c_str());
    }
    state.counters["players"] = db_new != nullptr ? db_new->players.count : 0;
}
BENCHMARK(BM_PreviousLeagueImport30Clubs)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100 seasons (1890 to 1989) of the 30 clubs, 3,000 past players of ten seasons each.
std::map<std::string, std::string> hundred_seasons()
{
    std::map<std::string, std::string> f = rusk_fixture::files();
    std::string master = "playerID,birthYear,birthMonth,birthDay,birthCountry,birthCity,nameFirst,nameLast,nameNick,"
                         "weight,height,bats,throws,debut\n";
    std::string batting = "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP\n";
    std::string fielding = "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB\n";
    std::string awards = "playerID,awardID,yearID,lgID,tie,notes\n";
    std::string allstars = "playerID,yearID,lgID\n";
    std::string teams = rusk_fixture::TEAMS_HEADER;
    std::string franchises = "franchID,franchName,active,NAassoc\n";
    std::string series = "yearID,round,teamIDwinner,lgIDwinner,teamIDloser,lgIDloser,wins,losses,ties\n";
    for (int32_t k = 0; k < 30; ++k)
        franchises += abbr_of(k) + ",Club,Y,\n";
    for (int32_t year = 1890; year < 1990; ++year)
    {
        for (int32_t k = 0; k < 30; ++k)
            teams += rusk_fixture::club(year, k < 15 ? "AL" : "NL", abbr_of(k).c_str(), abbr_of(k).c_str(),
                                        k % 15 < 5 ? "E" : k % 15 < 10 ? "C" : "W", k % 5 + 1, 80 + k % 5,
                                        82 - k % 5, k == year % 30, ("City " + std::to_string(k) + " Clubs").c_str());
        series += std::to_string(year) + ",WS," + abbr_of(year % 15) + ",AL," + abbr_of(15 + year % 15) + ",NL,4,2,0\n";
    }
    for (int32_t p = 0; p < 3000; ++p)
    {
        const std::string id = "p" + std::to_string(100000 + p);
        const int32_t first = 1890 + p % 90;
        master += id + "," + std::to_string(first - 24) + ",5,5,USA,,First" + std::to_string(p % 97) + ",Last" +
                  std::to_string(p) + ",,190,72,R,R,\n";
        for (int32_t y = first; y < first + 10 && y < 1990; ++y)
        {
            const std::string team = abbr_of((p + y) % 30);
            batting += id + "," + std::to_string(y) + ",1," + team + ",AL,140,500,80,150,30,5,20,90,10,5,60,90,5,3,2,4,10\n";
            fielding += id + "," + std::to_string(y) + ",1," + team + ",AL,SS,140,140,3600,200,400,15,80,0\n";
            if (p % 50 == 0)
                awards += id + ",Batter Award," + std::to_string(y) + ",AL,,\n";
            if (p % 20 == 0)
                allstars += id + "," + std::to_string(y) + ",AL\n";
        }
    }
    f["master.csv"] = master;
    f["batting.csv"] = batting;
    f["fielding.csv"] = fielding;
    f["awardsplayers.csv"] = awards;
    f.erase("allstars.csv");
    f["allstar.csv"] = allstars;
    f["teams.csv"] = teams;
    f["teamsfranchises.csv"] = franchises;
    f["seriespost.csv"] = series;
    return f;
}

void BM_ConvertedHistory100Seasons(benchmark::State& state)
{
    RECORDING_HOOKS hooks;
    bench_new_world::prepare_folders("kwel_converted_history_bench");
    const fs::path folder = bench_new_world::folder_root("kwel_converted_history_bench") / "converted";
    fs::create_directories(folder);
    rusk_fixture::write(folder.string(), hundred_seasons());
    FOLDER from;
    from.set_from_absolute_path(folder.string().c_str());
    for (auto _ : state)
    {
        state.PauseTiming();
        // An open game of the 30 clubs.
        reset_databases();
        db = new DATABASE("history.lg");
        db->world = new WORLD();
        db->world->date.set_date_and_time(1, 4, 1990, 12, 0, 0);
        auto* nation = new NATION();
        nation->nation_id = 1;
        nation->name = "The United States";
        db->world->nations.add(nation);
        auto* league = new LEAGUE;
        league->league_id = 100;
        league->season_year = 1990;
        league->nation_id = 1;
        for (int32_t s = 0; s < 2; ++s)
        {
            auto* sub = new SUB_LEAGUE;
            sub->sub_league_id = s;
            sub->abbr = s == 0 ? "AL" : "NL";
            sub->name = sub->abbr;
            for (int32_t d = 0; d < 3; ++d)
            {
                auto* division = new DIVISION;
                division->division_id = d + 1;
                for (int32_t t = 0; t < 5; ++t)
                {
                    const int32_t k = 15 * s + 5 * d + t;
                    auto* team = new TEAM("City", abbr_of(k).c_str(), "Clubs");
                    team->league_id = 100;
                    team->sub_league_id = s;
                    division->add_team_id(db->add_team(team, false));
                }
                sub->divisions.add(division);
            }
            league->sub_leagues.add(sub);
        }
        league->get_playoff_rounds();
        db->world->leagues.add(league);
        db->clear_league_cache();
        db->game_loaded = 1;
        db->create_folder_tree();
        state.ResumeTiming();
        const KWEL_STRING text = league->import_rusk_history(from, db);
        if (std::string(text.c_str()) != RUSK_IMPORT_COMPLETE)
            state.SkipWithError(text.c_str());
        state.PauseTiming();
        state.counters["players"] = db->players.count;
        state.counters["seasons"] = league->history.count;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConvertedHistory100Seasons)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
