// Damaged era files: each of the four tables mutated at random (the save fuzzer's
// mutations, and long runs and numbers at the edges of their types) must be read by all
// five readers within a second, without undefined behaviour, leaving every modifier a
// plain number and every reference total within 32 bits. The inputs that once went wrong
// are kept in fuzz_corpus/ as "<era file>--<what>" and replayed here.
//
// KWEL_FUZZ_RUNS sets the mutations per file (default a few, with a fixed seed); with
// KWEL_FUZZ_OUT set to a folder, each input is written there before it is read (a crash
// leaves it behind as "current.<file>").
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "data_io/history/era_files.h"
#include "model/database/database.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/common/fuzz_mutator.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace era_files_fuzz_test
{
using kwel_fuzz::Bytes;

constexpr int64_t time_limit_milliseconds = 1000;
constexpr int32_t LEAGUE_ID = 100;
// The years the readers are asked for: the tables' first, one inside, the one the
// overflow once came from, and the last.
constexpr int16_t years[] = {1975, 1994, 2005, 2019};

// Lines of era_ballparks.txt for the clubs of the fixture (none is shipped).
std::string ballparks_table()
{
    std::string table;
    for (int16_t year : years)
        for (const char* club : {"BOS", "NYA"})
            table += std::to_string(year) + ",x," + club + ",x,x,Park " + club + ",x,1.05,1.1,0.9,1.2,x,x,x,33871,o,g," +
                     "310,320,330,400,330,320,310,37,10,10,10,10,10,10\n";
    return table;
}

Bytes as_bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

void write_bytes_to(const std::string& path, const Bytes& bytes)
{
    kwel_test::write_file(path, std::string(bytes.begin(), bytes.end()));
}

class EraFilesFuzz : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    LEAGUE* league = nullptr;
    LEAGUE* child = nullptr;
    std::map<std::string, Bytes> seeds;

    void SetUp() override
    {
        db = new DATABASE("era.lg");
        db->world = new WORLD();
        league = add_league(LEAGUE_ID, 0);
        child = add_league(LEAGUE_ID + 1, LEAGUE_ID);
        for (const char* club : {"BOS", "NYA"})
        {
            auto* team = new TEAM(club);
            team->league_id = LEAGUE_ID;
            team->historical_id = club;
            team->park_id = db->add_park(new PARK());
            team->pitching_stats[0].gs = 162;
            team->pitching_stats[0].ip = 1000;
            db->add_team(team, false);
            league->get_sub_league(0)->get_division(0)->add_team_id(team->team_id);
        }
        auto* player = new PLAYER();
        db->add_player(player);
        auto* fielding = new BASIC_FIELDING_STATS();
        fielding->league_id = LEAGUE_ID;
        fielding->team_id = 1;
        fielding->tc = 1000, fielding->e = 40, fielding->pb = 10;
        player->yearly_fielding_records.add(fielding);
        for (const char* name : {ERA_STATS_FILE, ERA_MODIFIERS_FILE, FINANCIALS_FILE})
            seeds[name] = as_bytes(kwel_test::read_file(kwel_test::source_folder() + "/data/database/" + name));
        seeds[ERA_BALLPARKS_FILE] = as_bytes(ballparks_table());
        for (const auto& [name, bytes] : seeds)
            write(name, bytes);
    }

    void TearDown() override
    {
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }

    LEAGUE* add_league(int32_t id, int32_t parent)
    {
        auto* added = new LEAGUE();
        added->league_id = id;
        added->parent_league_id = parent;
        auto* sub = new SUB_LEAGUE();
        sub->divisions.add(new DIVISION());
        added->sub_leagues.add(sub);
        db->world->leagues.add(added);
        return added;
    }

    void write(const std::string& name, const Bytes& bytes) const
    {
        write_bytes_to(paths.custom + "/database/" + name, bytes);
    }

    // Last season's play of the league, as the preseason step finds it.
    void play_season()
    {
        BATTING_STATS& b = league->position_batting_totals[0];
        b.ab = 5500, b.h = 1400, b.d = 280, b.t = 30, b.hr = 150, b.bb = 500, b.hp = 50, b.k = 1000;
        b.sb = 100, b.cs = 40, b.gdp = 120, b.sh = 50, b.sf = 40;
        PITCHING_STATS& p = league->league_pitching_totals;
        p.ip = 1450, p.wp = 50, p.bk = 5, p.gb = 1800, p.fb = 1500, p.k = 1000;
    }

    // Every reader for every year of the table, as the season's steps call them; the
    // milliseconds it took.
    int64_t read_all()
    {
        const auto started = std::chrono::steady_clock::now();
        for (int16_t year : years)
        {
            league->historical_year = year;
            play_season();
            league->import_historical_creation_modifiers(false);
            league->import_historical_creation_modifiers(true);
            league->import_historical_totals();
            league->adjust_total_modifiers();
            league->import_ballparks(year);
            league->import_historical_financials(true);
        }
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    }

    void expect_sane(const std::string& what) const
    {
        for (const LEAGUE* l : {league, child})
        {
            const double modifiers[] = {
                l->league_totals_mod_h,            l->league_totals_mod_d,           l->league_totals_mod_t,
                l->league_totals_mod_hr,           l->league_totals_mod_bb,          l->league_totals_mod_hp,
                l->league_totals_mod_k,            l->league_totals_mod_errors,      l->league_totals_mod_sp_endurance,
                l->league_totals_mod_groundballs,  l->league_totals_mod_wild_pitches, l->league_totals_mod_passed_balls,
                l->league_totals_mod_balks,        l->league_totals_mod_sac_bunts,   l->league_totals_mod_sac_flies,
                l->league_totals_mod_sb_attempts,  l->league_totals_mod_sb_success,  l->league_totals_mod_double_plays,
                l->player_creation_modifier_contact, l->player_creation_modifier_power,
                l->player_creation_modifier_fielding, l->league_totals_babip, l->rules_average_ticket_price};
            for (double modifier : modifiers)
                EXPECT_TRUE(std::isfinite(modifier)) << what;
            EXPECT_GE(l->league_totals_ab, 0) << what;
            EXPECT_GE(l->league_totals_pa, l->league_totals_ab) << what;
            EXPECT_EQ(static_cast<int64_t>(l->league_totals_pa),
                      static_cast<int64_t>(l->league_totals_ab) + l->league_totals_bb + l->league_totals_hp)
                << what;
        }
        for (int32_t i = 0; i < db->parks.count; ++i)
            if (const PARK* park = static_cast<const PARK*>(db->parks.items[i]))
            {
                EXPECT_TRUE(std::isfinite(park->avg) && std::isfinite(park->hr)) << what;
                EXPECT_GE(park->capacity, 0) << what;
                for (int16_t distance : park->distances)
                    EXPECT_GE(distance, 0) << what;
            }
    }
};

TEST_F(EraFilesFuzz, MutatedEraFilesReadInBoundedTime)
{
    const int32_t runs = kwel_fuzz::fuzz_runs(12);
    const char* out = std::getenv("KWEL_FUZZ_OUT");
    std::mt19937 random(kwel_fuzz::fuzz_seed(42u));
    for (const auto& [name, original] : seeds)
        for (int32_t run = 0; run < runs; ++run)
        {
            const Bytes bytes = kwel_fuzz::mutate(original, random, true);
            if (out != nullptr)
                write_bytes_to(std::string(out) + "/current." + name, bytes);
            write(name, bytes);
            const int64_t milliseconds = read_all();
            const std::string what = name + " run " + std::to_string(run);
            EXPECT_LT(milliseconds, time_limit_milliseconds) << what;
            expect_sane(what);
            if (out != nullptr && milliseconds >= time_limit_milliseconds)
                write_bytes_to(std::string(out) + "/" + name + "--found" + std::to_string(run), bytes);
            write(name, original);
        }
}

TEST_F(EraFilesFuzz, CorpusInputsReadInBoundedTime)
{
    int32_t replayed = 0;
    for (const auto& [name, path] : kwel_fuzz::list_corpus(kwel_test::source_folder() +
                                                           "/tests/data_io/history/fuzz_corpus"))
    {
        ASSERT_EQ(seeds.count(name), 1u) << path;
        write(name, as_bytes(kwel_test::read_file(path)));
        EXPECT_LT(read_all(), time_limit_milliseconds) << path;
        expect_sane(path);
        write(name, seeds.at(name));
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}
} // namespace era_files_fuzz_test
