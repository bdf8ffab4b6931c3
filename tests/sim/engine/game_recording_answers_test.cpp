// The answers recording asks of the open game and of the game being played.
#include <gtest/gtest.h>

#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "sim/engine/game.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/sim/engine/game_fixture.h"

namespace
{
// Checks the lookups that statistics recording uses once install_game_recording_answers has
// connected them to the open database. The first test reads league, schedule and team facts; the
// second checks that the opposing pitcher comes from the game named by the innermost
// GAME_RECORDING_SCOPE.
class GameRecordingAnswersTest : public game_fixture::GameFixture
{
  protected:
    void TearDown() override
    {
        // The installed answers outlast a test, so they are reset while the fixture's database is
        // still there.
        reset_game_recording_lookup();
        GameFixture::TearDown();
    }
};

TEST_F(GameRecordingAnswersTest, TheOpenGameAnswers)
{
    install_game_recording_answers();
    league->season_year = 2013;
    league->league_level = 2;
    league->stats_detail = 1;
    // A world setting of 0 comes back as CAREER_KEEP_NONE below.
    database->world->keep_career_fielding = 0;
    EXPECT_EQ(game_recording::get_league_season_year(1), 2013);
    EXPECT_EQ(game_recording::get_league_level(1), 2);
    EXPECT_EQ(game_recording::get_stats_detail(1), 1);
    EXPECT_TRUE(game_recording::league_exists(1));
    EXPECT_FALSE(game_recording::league_exists(77));
    // An unknown league answers 0 instead of failing.
    EXPECT_EQ(game_recording::get_league_season_year(77), 0);
    EXPECT_EQ(game_recording::get_scheduled_game(scheduled->game_id), scheduled);
    EXPECT_EQ(game_recording::get_team_league_id(teams[1]->team_id), 1);
    EXPECT_EQ(game_recording::get_career_stats_setting(CAREER_KEEP_FIELDING), CAREER_KEEP_NONE);
}

TEST_F(GameRecordingAnswersTest, ABatterFacesThePitcherOfTheGameBeingPlayed)
{
    install_game_recording_answers();
    PLAYER* batter = hitters[0][0];
    // The batter's club is side 0 of the game, so his opponent is whoever holds the pitcher's
    // position for side 1.
    batter->team_id = teams[0]->team_id;
    PLAYER* pitcher = pitchers[1][0];
    pitcher->throws = 2;
    GAME game(scheduled, &options);
    game.teams[0] = teams[0];
    game.teams[1] = teams[1];
    teams[1]->game_position_player[POSITION_PITCHER] = pitcher;
    EXPECT_EQ(game_recording::get_opposing_pitcher_throws(batter), 0); // no game stepping
    {
        const GAME_RECORDING_SCOPE scope(&game);
        EXPECT_EQ(game_recording::get_opposing_pitcher_throws(batter), 2);
        {
            // A null game hides the outer one. When this scope ends the outer game must answer
            // again, with 2.
            const GAME_RECORDING_SCOPE inner(nullptr); // another game steps inside
            EXPECT_EQ(game_recording::get_opposing_pitcher_throws(batter), 0);
        }
        EXPECT_EQ(game_recording::get_opposing_pitcher_throws(batter), 2);
    }
    EXPECT_EQ(game_recording::get_opposing_pitcher_throws(batter), 0);
    // The club outlives the local game, so the slot is emptied again.
    teams[1]->game_position_player[POSITION_PITCHER] = nullptr;
}
} // namespace
