// A league imported from the real public baseball databank (the folder named by
// KWEL_BASEBALL_DATABANK, else shared/data/baseball_databank above the build), made into
// a game as Start Game makes it, with a human manager who runs one of its clubs himself:
// from 1 January the days step as they do in a fictional league, into the regular
// season, without a refusal. Skips when the databank is absent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

class HistoricalDatabankAutoPlay : public new_world_fixture::NEW_WORLD_TEST,
                                   public ::testing::WithParamInterface<int32_t>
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
    std::string folder;
};

TEST_P(HistoricalDatabankAutoPlay, AHumanClubPlaysFromNewYearIntoTheRegularSeason)
{
    const int32_t year = GetParam();
    create_blank_game();
    ASSERT_NE(db_new, nullptr);
    HISTORICAL_IMPORT_OPTIONS& o = db_new->historical_import_options;
    o.source_folder.set_from_absolute_path(folder.c_str());
    o.start_year = year;
    std::string error;
    const int32_t league_id = run_historical_import(HISTORICAL_IMPORT_LEAGUE, db_new, &error);
    ASSERT_NE(league_id, 0) << error;
    db_new->world->start_year = year;
    ASSERT_TRUE(new_world_runner::make_playable(&error)) << error << " " << last_error();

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
} // namespace historical_databank_auto_play_test
