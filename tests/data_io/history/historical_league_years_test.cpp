// A league imported from the sample's 1997, with its complete history, the yearly rating
// rebuild and the real clubs' changes, made into a game as Start Game makes it and
// played through the day step alone into 1998: the clubs of 1998 field their rosters,
// the 1998 era line is the league's, the players are rated on their 1998 lines, the game
// saves and reopens into the same bytes, and 1998 plays to its champion at the rates of
// its era line.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data_io/history/csv_line_split.h"
#include "data_io/history/era_file_hooks.h"
#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_era_line.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "season/engine/draft_season_hooks.h"
#include "season/engine/league_player_values.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"

namespace historical_league_years_test
{
namespace fs = std::filesystem;
constexpr uint8_t STATE_REGULAR_SEASON = 2, STATE_OFFSEASON = 4;

std::string sample_folder()
{
    return (fs::current_path() / "data" / "historical_sample").string();
}

class HistoricalLeagueYears : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data(true);
        reset_data_versions();
        seed_random_generator(97);
        // As start-up installs them.
        install_start_up_season_work();
        install_era_file_readers(true);
    }
    void TearDown() override
    {
        install_era_file_readers(false);
        remove_start_up_season_work();
        NEW_WORLD_TEST::TearDown();
        reset_data_versions();
    }
    LEAGUE* league() const { return db->get_league(league_id); }
    TEAM* club(const char* franchise) const
    {
        return db->find_team_by_historical_key(KWEL_STRING(franchise), league_id, false);
    }
    void save_reopen_save()
    {
        std::string error;
        const auto differing = new_world_runner::save_reopen_save(saved_games, &error);
        ASSERT_TRUE(error.empty()) << error << " " << last_error();
        std::string names;
        for (const std::string& name : differing)
            names += " " + name;
        EXPECT_TRUE(differing.empty()) << names << " changed after reopening";
    }
    struct RATES
    {
        std::array<double, 4> played{}; // runs a game, average, home runs and strikeouts a game
        std::array<double, 4> era{};
    };
    // One world of the sample from its seed: imported, made playable, played into and
    // through 1998, with the structural checks.
    void play_sample(uint32_t seed, RATES* out)
    {
        seed_random_generator(seed);

        create_blank_game();
        ASSERT_NE(db_new, nullptr);
        HISTORICAL_IMPORT_OPTIONS& o = db_new->historical_import_options;
        o.source_folder.set_from_absolute_path(sample_folder().c_str());
        o.start_year = 1997;
        o.complete_history = 1;
        std::string error;
        league_id = run_historical_import(HISTORICAL_IMPORT_LEAGUE, db_new, &error);
        ASSERT_NE(league_id, 0) << error;
        LEAGUE* l = db_new->get_league(league_id);
        ASSERT_TRUE(l->rules_recalc_ratings);
        ASSERT_TRUE(l->rules_auto_expand);
        ASSERT_TRUE(l->rules_hold_expansion_draft);
        // Without an amateur draft the season's debutants join their real clubs at its start.
        // The sample's new clubs of 1998 are made of debutants alone, so no expansion draft
        // thins the old clubs' small rosters.
        l->rules_amateur_draft = false;
        l->rules_hold_expansion_draft = false;
        // The first season is cut short for the test's length; the turn of the year brings
        // back the real season's 162 games.
        l->rules_schedule_games_per_team = 20;
        // The world starts in the imported season, as the new game page sets it.
        db_new->world->start_year = 1997;
        ASSERT_TRUE(new_world_runner::make_playable(&error)) << error << " " << last_error();
        ASSERT_EQ(league()->season_year, 1997);

        uint8_t state_before = league()->league_state;
        bool opened_1998 = false;
        for (int32_t day = 0; day < 800 && !opened_1998; ++day)
        {
            // A day that cannot start says why in the notice it leaves.
            ASSERT_TRUE(db->world->simulate_day(false))
                << "day " << day << ": " << get_pending_alert().text.c_str();
            const uint8_t state = league()->league_state;
            opened_1998 =
                state != state_before && state == STATE_REGULAR_SEASON && league()->season_year == 1998;
            state_before = state;
        }
        ASSERT_TRUE(opened_1998) << "no 1998 opening day";
        EXPECT_EQ(league()->historical_year, 1998);
        EXPECT_EQ(league()->rules_schedule_games_per_team, 162);

        // The clubs of 1998, new and moved, on the field with rosters inside the limit.
        for (const char* franchise : {"TBD", "ARI", "MIL"})
        {
            SCOPED_TRACE(franchise);
            const TEAM* team = club(franchise);
            ASSERT_NE(team, nullptr);
            EXPECT_FALSE(team->deleted);
            EXPECT_GE(team->count_active_roster(), 20) << "the season's debutants joined their club";
        }
        // Every club opens with its whole active roster: the sample's clubs hold 22 to 30
        // players and no free agent is left, so a club whose injured sit on the disabled
        // list signs the players it lacks.
        ASSERT_GT(league()->rules_active_roster_limit, 0);
        for (int32_t i = 0; i < db->teams.count; ++i)
            if (const TEAM* team = static_cast<const TEAM*>(db->teams.items[i]);
                team->league_id == league_id && !team->deleted && !team->allstar_team)
            {
                EXPECT_EQ(team->count_active_roster(), league()->rules_active_roster_limit)
                    << team->name.c_str();
            }
        EXPECT_EQ(club("MIL")->sub_league_id, 1);

        // The era line the league plays 1998 on is the one of the sample's 1998 rows.
        std::string line;
        ASSERT_TRUE(find_imported_era_line(db, 1998, &line));
        HISTORICAL_FILES files(sample_folder());
        std::vector<HISTORICAL_ROW> rows;
        ASSERT_TRUE(files.read_rows(
            HISTORICAL_TEAMS,
            [](const HISTORICAL_RECORD& r) { return r.field_year(TEAMS_COL::YEAR) == 1998; }, &rows));
        int64_t at_bats = 0, hits = 0, home_runs = 0, strikeouts = 0, runs = 0, games = 0;
        for (const HISTORICAL_ROW& row : rows)
        {
            at_bats += row.field_long(TEAMS_COL::AB);
            hits += row.field_long(TEAMS_COL::H);
            home_runs += row.field_long(TEAMS_COL::HR);
            strikeouts += row.field_long(TEAMS_COL::K);
            runs += row.field_long(TEAMS_COL::R);
            games += row.field_long(TEAMS_COL::G);
        }
        const std::vector<std::string> columns = split_historical_line(line);
        ASSERT_GT(columns.size(), 8u);
        EXPECT_EQ(std::stoll(columns[1]), at_bats);
        EXPECT_EQ(std::stoll(columns[2]), hits);
        EXPECT_EQ(std::stoll(columns[5]), home_runs);
        EXPECT_EQ(std::stoll(columns[8]), strikeouts);

        // A regular of 1998 is rated on 1998: his current ratings changed at the turn.
        int32_t rated_on_1998 = 0;
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            const auto* p = static_cast<const PLAYER*>(db->players.items[i]);
            if (p == nullptr || p->is_deleted() || p->league_id != league_id)
                continue;
            for (int32_t k = 0; k < p->real_batting_records.count; ++k)
                if (static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[k])->year == 1998)
                {
                    ++rated_on_1998;
                    break;
                }
        }
        EXPECT_GT(rated_on_1998, 100);

        save_reopen_save();
        if (HasFatalFailure())
            return;

        // 1998 to its champion, at the rates of its era line.
        int64_t played_runs = 0, played_ab = 0, played_h = 0, played_hr = 0, played_k = 0, played_games = 0;
        bool finished = false;
        state_before = league()->league_state;
        for (int32_t day = 0; day < 400 && !finished; ++day)
        {
            ASSERT_TRUE(db->world->simulate_day(false)) << get_pending_alert().text.c_str();
            if (league()->league_state == STATE_OFFSEASON && state_before != STATE_OFFSEASON)
                finished = true;
            if (!finished)
            {
                played_runs = played_ab = played_h = played_hr = played_k = played_games = 0;
                PTRARRAY teams{32};
                league()->get_teams(&teams);
                for (int32_t t = 0; t < teams.count; ++t)
                {
                    const auto* team = static_cast<const TEAM*>(teams.items[t]);
                    played_runs += team->batting_stats.r;
                    played_ab += team->batting_stats.ab;
                    played_h += team->batting_stats.h;
                    played_hr += team->batting_stats.hr;
                    played_k += team->batting_stats.k;
                    played_games += team->record.w + team->record.l;
                }
            }
            state_before = league()->league_state;
        }
        ASSERT_TRUE(finished) << "1998 did not end";
        EXPECT_NE(league()->playoffs.winner, 0);
        ASSERT_GT(played_games, 0);
        ASSERT_GT(played_ab, 0);
        out->played = {
            static_cast<double>(played_runs) / played_games, static_cast<double>(played_h) / played_ab,
            static_cast<double>(played_hr) / played_games, static_cast<double>(played_k) / played_games};
        out->era = {static_cast<double>(runs) / games, static_cast<double>(hits) / at_bats,
                    static_cast<double>(home_runs) / games, static_cast<double>(strikeouts) / games};
    }
    int32_t league_id = 0;
};

TEST_F(HistoricalLeagueYears, TheSample1997PlaysIntoAndThrough1998)
{
    // The rates are a mean over a fixed list of three worlds. Each band is the mean's
    // bias and three standard errors of a three-world mean, measured over seeds 1-12
    // (bias / spread of one world: runs -0.9 % / 2.5 %, average -0.3 % / 1.7 %, home runs
    // -3.1 % / 4.6 %, strikeouts -0.2 % / 1.8 %), so that any other list of three passes.
    constexpr uint32_t SEEDS[] = {97, 98, 99};
    RATES sum;
    for (const uint32_t seed : SEEDS)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        if (seed != SEEDS[0])
        {
            // A fresh world: its own folders, as a test of its own would have them.
            TearDown();
            paths = database_test_paths::register_database_test_paths();
            saved_games = kwel_test::make_temp_folder("saved");
            SetUp();
        }
        RATES one;
        play_sample(seed, &one);
        if (HasFatalFailure())
            return;
        for (size_t i = 0; i < 4; ++i)
        {
            sum.played[i] += one.played[i] / 3;
            sum.era[i] = one.era[i];
        }
    }
    const double bands[4] = {0.055, 0.035, 0.115, 0.10};
    const char* names[4] = {"runs a game", "batting average", "home runs a game", "strikeouts a game"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(sum.played[i], sum.era[i], bands[i] * sum.era[i]) << names[i];
}
} // namespace historical_league_years_test
