/*
 * Checks the work the world does once a day: sharing out player development over the week, running
 * the computer managers, the daily pass over the players, and finding a club's next series. The
 * slice tests call a free function with plain numbers, while the others build on a fixture
 * database, set the world's date and then run one routine. The date must be set before the routine
 * is called, since the results depend on it. Computer managers are watched through a hook that
 * records its calls, and series are compared as short strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/teams/team_gm_hooks.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/random_numbers.h"

namespace world_daily_routines_test
{
// Both first and last belong to the slice, counted from 0. A last below first stands for an empty
// slice, whose exact bounds are left open.
struct SLICE_CASE
{
    int32_t active;
    int32_t weekday;
    int32_t first;
    int32_t last;
};

TEST(DevelopmentSlice, ASeventhOfThePlayersEachDaySaturdayTakingTheRest)
{
    // 700 players make slices of 100, so weekday 2 takes 100 to 199. With 703 the share is still
    // 100 and weekday 7 takes 600 to 702, the three left over included. With 6 players the share
    // is 0, so weekday 7 takes them all. Weekdays 0 and 8 lie outside the week and get nothing.
    const SLICE_CASE cases[] = {
        {700, 1, 0, 99},  {700, 2, 100, 199}, {700, 6, 500, 599}, {700, 7, 600, 699},
        {703, 7, 600, 702}, {6, 1, 0, -1},     {6, 6, 0, -1},      {6, 7, 0, 5},
        {0, 7, 0, -1},    {700, 0, 0, -1},    {700, 8, 0, -1},
    };
    for (const SLICE_CASE& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.active) + " players, weekday " + std::to_string(c.weekday));
        const DEVELOPMENT_SLICE slice = get_daily_development_slice(c.active, c.weekday);
        // An empty slice only needs first above last.
        if (c.last < c.first)
            EXPECT_LT(slice.last, slice.first);
        else
        {
            EXPECT_EQ(slice.first, c.first);
            EXPECT_EQ(slice.last, c.last);
        }
    }
}

TEST(DevelopmentSlice, EveryPlayerDevelopsOnceAWeek)
{
    for (int32_t active : {1, 6, 7, 13, 700, 701})
    {
        // One counter per player. A gap between slices leaves a 0 and an overlap makes a 2. With
        // 13 players the first six days take one each and the seventh takes players 6 to 12.
        std::vector<int32_t> times(static_cast<size_t>(active), 0);
        for (int32_t weekday = 1; weekday <= 7; ++weekday)
        {
            const DEVELOPMENT_SLICE slice = get_daily_development_slice(active, weekday);
            for (int32_t i = slice.first; i <= slice.last; ++i)
                ++times[static_cast<size_t>(i)];
        }
        for (int32_t t : times)
            EXPECT_EQ(t, 1) << active;
    }
}

// Stands in for the computer manager and notes team and flags of each call, in order, without
// acting on the team. A light run that respects the settings reads "1 respect light".
class RECORDING_GM : public TEAM_GM_HOOKS
{
  public:
    std::vector<std::string> runs;
    void run_computer_manager(TEAM* team, bool respect_settings, bool light) override
    {
        runs.push_back(std::to_string(team->team_id) + (respect_settings ? " respect" : "") + (light ? " light" : ""));
    }
};

class DailyComputerManagersTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    RECORDING_GM gm;

    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        // The hook is a pointer to a member of this fixture, so it has to be taken out again in
        // TearDown, before gm goes away.
        install_team_gm_hooks(&gm);
        seed_random_generator(3);
        database->add_team(new TEAM("Gamma", "GAM", "Goats"), false);
        database->add_team(new TEAM("Stars", "STA", "Stars"), false);
        // The two teams added here become numbers 3 and 4 behind the fixture's own two, and the
        // tests count on those numbers.
        database->get_team(4)->allstar_team = 1;
    }

    void TearDown() override
    {
        install_team_gm_hooks(nullptr);
        reset_random_generator();
        DatabaseGameTest::TearDown();
    }
};

TEST_F(DailyComputerManagersTest, EveryClubButDeletedAndAllstarTeamsRunsLightExceptOnTheFirst)
{
    // With team 3 deleted and team 4 the all-star team, just 1 and 2 are left to run.
    database->get_team(3)->deleted = 1;
    for (int32_t i = 1; i <= 4; ++i)
    {
        TEAM* team = database->get_team(i);
        team->day_transactions_text = "a";
        team->day_all_transactions_text = "b";
        team->day_league_all_transactions_text = "c";
        team->day_league_transactions_text = "d";
    }
    // Any day but the first of a month gives a light run; 1 June below gives the full one.
    database->world->date.set_date(2, 5, 2010);
    database->world->run_daily_computer_managers();
    EXPECT_EQ(gm.runs, (std::vector<std::string>{"1 respect light", "2 respect light"}));
    for (int32_t i = 1; i <= 4; ++i)
    {
        const TEAM* team = database->get_team(i);
        // The four lengths add up to 0 only if each text is empty. This is checked for teams 3 and
        // 4 as well: they get no manager run, but their texts of the day are cleared all the same.
        EXPECT_EQ(team->day_transactions_text.length() + team->day_all_transactions_text.length() +
                      team->day_league_all_transactions_text.length() + team->day_league_transactions_text.length(),
                  0)
            << i;
    }

    // The runs of the first day would otherwise stay in front of the new ones.
    gm.runs.clear();
    database->world->date.set_date(1, 6, 2010);
    database->world->run_daily_computer_managers();
    EXPECT_EQ(gm.runs, (std::vector<std::string>{"1 respect", "2 respect"}));
}

class PlayersDailyTest : public database_game_fixture::DatabaseGameTest
{
};

TEST_F(PlayersDailyTest, ThePassNormalisesTheEvaluationWeightsAndFreesLoadedRetiredRecords)
{
    WORLD* world = database->world;
    // With all four weights at zero there is nothing to scale, so the pass has to put in values of
    // its own; the first must come out as 50.
    world->evaluation_weights[0] = 0;
    world->evaluation_weights[1] = 0;
    world->evaluation_weights[2] = 0;
    world->evaluation_weights[3] = 0;
    PLAYER* retired = nullptr;
    for (int32_t i = 0; i < database->players.count && retired == nullptr; ++i)
    {
        auto* player = static_cast<PLAYER*>(database->players.items[i]);
        if (player->retired != 0)
            retired = player;
    }
    ASSERT_NE(retired, nullptr);
    // These two marks make him look like a retired player whose records were read back from the
    // file: loaded now, with a place in the file to read them from again.
    retired->records_loaded = 1;
    retired->retired_record_offset = 40;
    // As reading him back from retired.dat notes him.
    database->note_retired_records_read(retired);
    world->date.set_date(1, 5, 2010);

    world->update_players_daily();

    EXPECT_EQ(world->evaluation_weights[0], 50);
    EXPECT_EQ(retired->records_loaded, 0);
}

TEST_F(PlayersDailyTest, TheSweepStillFreesAPlayerTheWalkPassedOverAsRetired)
{
    // Two players of the active list: one retired while still on it (the walk passes him
    // over, the sweep must still free his records), one active with the same marks.
    WORLD* world = database->world;
    // Both are picked while not retired, so the two differ in nothing but the retired flag set
    // below. Neither is reported through note_retired_records_read, so the sweep has to find the
    // first one by itself.
    std::vector<PLAYER*> active;
    for (int32_t i = 0; i < database->active_players.count && active.size() < 2; ++i)
        if (auto* player = static_cast<PLAYER*>(database->active_players.items[i]); player->retired == 0)
            active.push_back(player);
    ASSERT_EQ(active.size(), 2u);
    for (PLAYER* player : active)
    {
        player->records_loaded = 1;
        player->retired_record_offset = 40;
    }
    active[0]->retired = 1;
    world->date.set_date(1, 5, 2010);

    world->update_players_daily();

    EXPECT_EQ(active[0]->records_loaded, 0);
    // Loaded records of an active player must stay, even with an offset set.
    EXPECT_EQ(active[1]->records_loaded, 1);
    // The pass leaves his marks alone, so the invented offset is taken off by hand before the
    // fixture closes the database.
    active[1]->retired_record_offset = 0;
}

TEST_F(PlayersDailyTest, ARetiredPlayerReadBackForAPageGivesUpHisRecordsEachDayAndLosesNone)
{
    // The real path: a saved game reopened keeps its retired players as summaries; a page
    // asking for one reads his records back from retired.dat, and the next day's pass
    // frees them again, however often that happens.
    PLAYER* retired = nullptr;
    for (int32_t i = 0; i < database->players.count && retired == nullptr; ++i)
        if (auto* player = static_cast<PLAYER*>(database->players.items[i]); player->retired != 0)
            retired = player;
    ASSERT_NE(retired, nullptr);
    // The pointer does not outlive the reopening, so the id is kept to ask for him again, and the
    // number of his yearly lines to compare with.
    const int32_t id = retired->id;
    const int32_t lines = retired->yearly_batting_records.count;
    // With no lines to begin with, the checks for a full and an emptied list could not be told
    // apart.
    ASSERT_GT(lines, 0);
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen());
    for (int32_t day = 1; day <= 3; ++day)
    {
        SCOPED_TRACE(day);
        // Asking for him is what reads his records back. From the second day on he has been
        // emptied by the pass before, and the same number of lines must return.
        retired = database->get_player(id);
        ASSERT_NE(retired, nullptr);
        EXPECT_EQ(retired->records_loaded, 1);
        EXPECT_EQ(retired->yearly_batting_records.count, lines);
        database->world->date.set_date(static_cast<int8_t>(day), 5, 2010);
        database->world->update_players_daily();
        EXPECT_EQ(retired->records_loaded, 0);
        EXPECT_EQ(retired->yearly_batting_records.count, 0);
    }
}
} // namespace world_daily_routines_test

namespace world_daily_routines_test
{
// The tests play around 10 June 2010 with three clubs, and each adds its own games as offsets from
// that day.
class NextSeriesTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        database->add_team(new TEAM("Gamma", "GAM", "Goats"), false);
        database->world->date.set_date(10, 6, 2010);
    }

    // A game of the day offset from today (negative: before).
    void game(int32_t offset, int32_t away, int32_t home, int16_t type = 0)
    {
        auto* scheduled = new SCHEDULED_GAME();
        CALENDAR_DATE day = database->world->date;
        // The offset is turned positive for the subtraction, so -3 from 10 June gives 7 June.
        if (offset < 0)
            day.subtract_days(-offset);
        else
            day.add_days(offset);
        scheduled->day = static_cast<uint8_t>(day.get_day());
        scheduled->month = static_cast<uint8_t>(day.get_month());
        scheduled->year = day.get_year();
        scheduled->away_team = away;
        scheduled->home_team = home;
        scheduled->game_type = type;
        database->world->add_scheduled_game(scheduled);
    }

    // Gives the answer as "away@home xgames". "0@0 x0" means that no new series was found.
    std::string series_of(int32_t team_id) const
    {
        NEXT_SERIES series;
        database->world->get_next_series(team_id, &series);
        return std::to_string(series.away_team_id) + "@" + std::to_string(series.home_team_id) + " x" +
               std::to_string(series.games);
    }
};

TEST_F(NextSeriesTest, AHomeStandGoesOnButATripStartsANewSeries)
{
    // Team 2 was at team 1 yesterday and is there again today. The series is already under way, so
    // neither club has a new one.
    game(-1, 2, 1);
    game(0, 2, 1);
    EXPECT_EQ(series_of(1), "0@0 x0");
    EXPECT_EQ(series_of(2), "0@0 x0");
}

TEST_F(NextSeriesTest, ANewPairingCountsItsGamesAheadUntilEitherClubMeetsAnother)
{
    // The clubs are the same as today's but the home side is the other one, so this earlier game
    // does not make today's a continuation.
    game(-3, 2, 1); // three days ago: team 1 hosted team 2
    game(0, 1, 2);  // today team 1 plays at team 2
    game(1, 1, 2);
    game(2, 1, 2);
    game(3, 3, 2); // team 2 meets another club: that day's walk ends before the next game
    game(3, 1, 2);
    game(5, 1, 2);
    game(13, 1, 2); // beyond the eleven days ahead
    // The four are today and the days one, two and five ahead. On the third day the game of team 3
    // stands first in the list, which keeps the 1 at 2 game behind it out of the count.
    EXPECT_EQ(series_of(1), "1@2 x4");
    // Team 3 has its one game three days ahead and none today, and gets no series.
    EXPECT_EQ(series_of(3), "0@0 x0");
}

TEST_F(NextSeriesTest, SpringGamesAndDaysOffStartNothing)
{
    // The same pairing as a regular game today would start a series; as type 2 it does not. Team
    // 99 has no game at all and must give the empty answer too.
    game(0, 1, 2, 2);
    EXPECT_EQ(series_of(1), "0@0 x0");
    EXPECT_EQ(series_of(99), "0@0 x0");
}
} // namespace world_daily_routines_test
