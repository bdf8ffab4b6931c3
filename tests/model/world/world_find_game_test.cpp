// Finding a game of the world's schedule by its teams and date, and what clearing a
// game's result leaves.
#include <gtest/gtest.h>

#include "model/world/scheduled_game.h"
#include "model/world/world.h"

namespace
{
SCHEDULED_GAME* add(WORLD& world, int32_t home, int32_t away, int day, bool deleted = false)
{
    auto* game = new SCHEDULED_GAME();
    game->home_team = home;
    game->away_team = away;
    game->day = static_cast<uint8_t>(day);
    game->month = 4;
    game->year = 2010;
    game->deleted = deleted ? 1 : 0;
    world.scheduled_games.add(game);
    return game;
}
} // namespace

TEST(WorldFindScheduledGame, FirstLiveGameOfTheTeamsOnTheDateOrAnyDate)
{
    WORLD world;
    SCHEDULED_GAME* deleted = add(world, 1, 2, 5, true);
    SCHEDULED_GAME* reversed = add(world, 2, 1, 5);
    SCHEDULED_GAME* on_sixth = add(world, 1, 2, 6);
    SCHEDULED_GAME* on_seventh = add(world, 1, 2, 7);
    (void)deleted;
    struct CASE
    {
        int32_t home, away;
        int16_t day, month, year;
        SCHEDULED_GAME* expected;
    } cases[] = {
        {1, 2, 0, 0, 0, on_sixth},       // any date: first live one in list order
        {1, 2, 7, 4, 2010, on_seventh},  // dated
        {1, 2, 5, 4, 2010, nullptr},     // only a deleted one that day
        {2, 1, 5, 4, 2010, reversed},    // home and away are not interchangeable
        {1, 2, 7, 4, 2011, nullptr},     // the year counts
        {3, 1, 0, 0, 0, nullptr},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(world.find_scheduled_game(c.home, c.away, c.day, c.month, c.year), c.expected)
            << c.home << "-" << c.away << " " << c.day;
}

TEST(ScheduledGameResult, ClearingLeavesTheFixtureAndZeroesTheExhibitionFlags)
{
    SCHEDULED_GAME game;
    game.home_team = 3;
    game.away_team = 4;
    game.day = 9;
    game.time = 1905;
    game.dh = 1;
    game.extra_game = 1;
    game.played = 1;
    game.exhibition_flag0 = game.exhibition_flag1 = 1;
    game.reserved0[1] = game.reserved1[0] = 7;
    game.runs1 = 5;
    game.line_score1[3] = 5;
    game.clear_result();
    EXPECT_EQ(game.played, 0);
    EXPECT_EQ(game.exhibition_flag0 + game.exhibition_flag1, 0);
    EXPECT_EQ(game.reserved0[1] + game.reserved1[0], 0);
    EXPECT_EQ(game.runs1 + game.line_score1[3], 0);
    EXPECT_EQ(game.home_team, 3);
    EXPECT_EQ(game.away_team, 4);
    EXPECT_EQ(game.day, 9);
    EXPECT_EQ(game.time, 1905);
    EXPECT_EQ(game.dh, 1);
    EXPECT_EQ(game.extra_game, 1);
}
