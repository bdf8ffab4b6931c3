// A new world of the major league and its triple-A league, made in the new game's order
// from the shipped nations, cities and names: the inaugural draft fills every roster,
// the season opens and is played for some weeks, and a game saved then reopens into the
// same bytes and plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/players/player.h"
#include "model/world/world_data_versions.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t MAL = 1;
constexpr int32_t IL = 10;

class NewWorldDemo : public new_world_fixture::SEEDED_NEW_WORLD_TEST
{
  protected:
    void run_to(int day, int month)
    {
        for (int32_t guard = 0; guard < 400; ++guard)
        {
            const CALENDAR_DATE& date = db->world->date;
            if (date.get_month() > month || (date.get_month() == month && date.get_day() >= day))
                return;
            ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
        }
        FAIL() << "the date did not advance";
    }
};

TEST_F(NewWorldDemo, MajorLeagueAndTripleAPlayWeeksAroundASaveThatReopensIntoTheSameBytes)
{
    std::string error;
    ASSERT_TRUE(new_world_runner::create_world({MAL, IL}, &error)) << error << " " << last_error();
    int32_t clubs = 0;
    for (int32_t t = 1; t <= db->teams.count; ++t)
        if (const TEAM* team = db->get_team(t); team != nullptr && !team->deleted && !team->allstar_team)
            ++clubs;
    ASSERT_EQ(clubs, 44);
    EXPECT_EQ(db->get_team(1)->league_id, MAL);
    EXPECT_EQ(db->get_team(31)->league_id, IL);
    EXPECT_EQ(new_world_runner::count_roster_players(MAL), 0) << "the inaugural draft fills the rosters";
    EXPECT_GT(new_world_runner::unplayed_games(MAL), 0);
    EXPECT_GT(new_world_runner::unplayed_games(IL), 0);
    // Built to the end as Start Game builds it: after the reopening every player got an
    // ethnicity and, after the league values, an expectation.
    int32_t unfinished = 0;
    for (int32_t i = 0; i < db->players.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(db->players.items[i]);
            p != nullptr && !p->is_deleted() && (p->ethnicity == 0 || p->expectation == 0))
            ++unfinished;
    EXPECT_EQ(unfinished, 0);

    simulate(3); // the inaugural draft runs on the day after creation
    EXPECT_GE(new_world_runner::count_roster_players(MAL), 30 * 25);
    EXPECT_TRUE(db->get_league(MAL)->expansion_draft.finished != 0);
    int32_t left_in_pool = 0;
    for (int32_t i = 0; i < db->players.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(db->players.items[i]);
            p != nullptr && p->team_id != 0 && p->draft_eligible != 0 && p->draft_league_id == MAL)
            ++left_in_pool;
    EXPECT_EQ(left_in_pool, 0) << "a drafted player is no longer draft eligible";

    run_to(20, 4); // two weeks into the season
    const int32_t open_before = new_world_runner::unplayed_games(MAL);
    const int32_t il_open_before = new_world_runner::unplayed_games(IL);
    const auto differing = new_world_runner::save_reopen_save(saved_games, &error);
    ASSERT_TRUE(error.empty()) << error << " " << last_error();
    EXPECT_TRUE(differing.empty()) << (differing.empty() ? "" : differing.front());
    EXPECT_EQ(new_world_runner::unplayed_games(MAL), open_before);

    simulate(14);
    EXPECT_LT(new_world_runner::unplayed_games(MAL), open_before);
    EXPECT_LT(new_world_runner::unplayed_games(IL), il_open_before);
}
} // namespace
