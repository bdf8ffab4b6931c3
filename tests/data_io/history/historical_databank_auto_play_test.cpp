// Leagues imported from the real public baseball databank (the folder named by
// KWEL_BASEBALL_DATABANK, else shared/data/baseball_databank above the build), made into
// a game as Start Game makes it, with a human manager who runs one of its clubs himself:
// from 1 January the days step as they do in a fictional league, into the regular
// season, without a refusal; and clubs added by hand under the names of the next season's
// real newcomers become those clubs. Skips when the databank is absent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data_io/history/era_file_hooks.h"
#include "data_io/history/historical_importer.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"

namespace historical_databank_auto_play_test
{
namespace fs = std::filesystem;
constexpr uint8_t STATE_REGULAR_SEASON = 2;

// The databank folder, or "" when there is none here.
std::string databank_folder()
{
    if (const char* named = std::getenv("KWEL_BASEBALL_DATABANK"); named != nullptr && named[0] != 0)
        return fs::exists(fs::path(named) / "People.csv") ? named : "";
    for (fs::path at = fs::current_path(); !at.empty(); at = at.parent_path())
    {
        const fs::path candidate = at / "shared" / "data" / "baseball_databank";
        if (fs::exists(candidate / "People.csv"))
            return candidate.string();
        if (at == at.root_path())
            break;
    }
    return "";
}

class DatabankGame : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    void SetUp() override
    {
        folder = databank_folder();
        if (folder.empty())
            GTEST_SKIP() << "the baseball databank is not here (set KWEL_BASEBALL_DATABANK to its folder)";
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data(true);
        reset_data_versions();
        seed_random_generator(11);
        install_start_up_season_work();
        install_era_file_readers(true);
    }
    void TearDown() override
    {
        if (folder.empty())
            return;
        install_era_file_readers(false);
        remove_start_up_season_work();
        reset_pending_alert();
        NEW_WORLD_TEST::TearDown();
        reset_data_versions();
    }
    // The season imported from the databank and made into a game as Start Game makes
    // it; the league's id, 0 after a failed assertion.
    int32_t make_game(int32_t year)
    {
        create_blank_game();
        EXPECT_NE(db_new, nullptr);
        if (db_new == nullptr)
            return 0;
        HISTORICAL_IMPORT_OPTIONS& o = db_new->historical_import_options;
        o.source_folder.set_from_absolute_path(folder.c_str());
        o.start_year = year;
        std::string error;
        const int32_t league_id = run_historical_import(HISTORICAL_IMPORT_LEAGUE, db_new, &error);
        EXPECT_NE(league_id, 0) << error;
        if (league_id == 0)
            return 0;
        db_new->world->start_year = year;
        const bool made = new_world_runner::make_playable(&error);
        EXPECT_TRUE(made) << error << " " << last_error();
        return made ? league_id : 0;
    }
    std::string folder;
};

class HistoricalDatabankAutoPlay : public DatabankGame, public ::testing::WithParamInterface<int32_t>
{
};

TEST_P(HistoricalDatabankAutoPlay, AHumanClubPlaysFromNewYearIntoTheRegularSeason)
{
    const int32_t league_id = make_game(GetParam());
    ASSERT_NE(league_id, 0);

    // The manager of the first club decides himself: nothing is left to the computer.
    TEAM* club = nullptr;
    for (int32_t i = 0; i < db->teams.count && club == nullptr; ++i)
        if (auto* team = static_cast<TEAM*>(db->teams.items[i]);
            team != nullptr && !team->deleted && team->league_id == league_id && !team->allstar_team)
            club = team;
    ASSERT_NE(club, nullptr);
    auto* manager = new HUMAN_MANAGER();
    manager->set_first_name("Hank", db);
    manager->set_last_name("Human", db);
    db->add_human_manager(manager);
    manager->assign_to_team(club->team_id, 0, club->league_id);
    db->current_manager = manager;
    club->human_team = 1;
    club->human_id = manager->id;

    const LEAGUE* league = db->get_league(league_id);
    ASSERT_NE(league, nullptr);
    CALENDAR_DATE before = db->world->date;
    bool in_season = false;
    for (int32_t day = 0; day < 200 && !in_season; ++day)
    {
        ASSERT_TRUE(db->world->simulate_day(false))
            << "day " << day << " (" << db->world->date.get_month() << "/" << db->world->date.get_day()
            << ") refused: " << get_pending_alert().text.c_str();
        ASSERT_TRUE(db->world->date.is_after(before)) << "day " << day << ": the date did not move";
        before = db->world->date;
        in_season = league->league_state == STATE_REGULAR_SEASON;
    }
    EXPECT_TRUE(in_season) << "no opening day within 200 days";
}

// A season of the eight-club leagues, one of the 1970s and one of thirty clubs.
INSTANTIATE_TEST_SUITE_P(Seasons, HistoricalDatabankAutoPlay, ::testing::Values(1927, 1976, 2008));

// The user expands 1976 by hand with the two clubs that really joined in 1977; when the
// league then follows the real 1977, each of them is there once, his own club become the
// real one, and no club of his is taken out.
TEST_F(DatabankGame, ClubsAddedByHandUnderTheRealNamesBecomeTheRealClubsOfTheNextSeason)
{
    const int32_t league_id = make_game(1976);
    ASSERT_NE(league_id, 0);
    LEAGUE* league = db->get_league(league_id);
    ASSERT_NE(league, nullptr);
    ASSERT_EQ(league->historical_year, 1976);
    const EXPANSION_TEAM_ENTRY entries[2] = {{KWEL_STRING("Seattle"), KWEL_STRING("Mariners"), KWEL_STRING("SEA"), 0},
                                             {KWEL_STRING("Toronto"), KWEL_STRING("Blue Jays"), KWEL_STRING("TOR"), 0}};
    std::vector<int32_t> by_hand;
    for (const EXPANSION_TEAM_ENTRY& entry : entries)
    {
        TEAM* team = league->add_expansion_team(entry);
        ASSERT_NE(team, nullptr);
        by_hand.push_back(team->team_id);
    }
    const int32_t clubs_before = db->teams.count;
    apply_historical_club_changes(db, *league);

    EXPECT_EQ(db->teams.count, clubs_before) << "a second Seattle or Toronto was made";
    for (size_t k = 0; k < by_hand.size(); ++k)
    {
        const TEAM* team = db->get_team(by_hand[k]);
        ASSERT_NE(team, nullptr);
        EXPECT_FALSE(team->deleted) << team->name.c_str();
        EXPECT_STREQ(team->historical_franchise_id.c_str(), k == 0 ? "SEA" : "TOR");
    }
    int32_t playing = 0;
    for (int32_t i = 0; i < db->teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(db->teams.items[i]);
            team != nullptr && !team->deleted && team->league_id == league_id && !team->allstar_team)
            ++playing;
    EXPECT_EQ(playing, 26) << "the clubs of 1977";
}
} // namespace historical_databank_auto_play_test
