// Foul balls: placed where their commentary says, or near a fielder, and the plate
// appearance's own ball in play restored.
#include <gtest/gtest.h>

#include "sim/engine/game.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "tests/sim/engine/ball_play_fixture.h"

namespace
{
using game_fixture::BallPlayFixture;

class FoulBalls : public BallPlayFixture
{
  protected:
    void SetUp() override
    {
        BallPlayFixture::SetUp();
        game->current_pitch = &pitch;
    }
    void TearDown() override
    {
        game->current_pitch = nullptr;
        BallPlayFixture::TearDown();
    }

    // The location a foul was placed at shows in the ball's direction and ground-ball path,
    // which the restoring leaves alone when the plate appearance had no ball in play.
    void expect_placed_at(int32_t code) const
    {
        const HIT_LOCATION_INFO& info = hit_location_info[code];
        EXPECT_EQ(game->ball_sector, info.sector < 0 ? 3 : info.sector);
        EXPECT_EQ(game->infield_lane, info.lane);
        EXPECT_EQ(game->infield_depth, info.infield_depth);
    }

    void start_foul()
    {
        reset_play();
        game->hit_location = -1;
        game->ball_type = -1;
        game->ball_is_foul = 0;
        game->landing_point_stale = 0;
        game->clear_pbp_lists();
    }

    PITCH pitch;
};

TEST_F(FoulBalls, IntoTheStandsWhereTheCommentarySaysItWent)
{
    struct CASE
    {
        const char* line;
        int32_t location;
    };
    const CASE cases[] = {
        {"Fouled down the left field line.", HL_7LSF},
        {"Foul down the line in right.", HL_9LSF},
        {"Into the Leftfield seats!", HL_7LMF},
        {"Into the right field stands.", HL_9LMF},
        {"Over the THIRD base dugout.", HL_5F},
        {"Back over first.", HL_3F},
        {"Fouled to the left.", HL_25F},
        {"Fouled to the right.", HL_23F},
        {"Fouled back.", HL_2F},
    };
    recorder.say_for_code = GAME_EVENT_FOUL;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.line);
        start_foul();
        recorder.line_to_say = c.line;
        script({{79, 100}});
        game->play_foul_ball();
        EXPECT_EQ(kind_of(GAME_EVENT_FOUL), 0);
        expect_placed_at(c.location);
        EXPECT_EQ(game->hit_location, -1); // no ball in play of its own: none after
        EXPECT_EQ(game->ball_type, -1);
        EXPECT_TRUE(game->ball_is_foul);
        EXPECT_TRUE(game->landing_point_stale);
    }
}

TEST_F(FoulBalls, AnAutoPlayedGameNeitherDrawsNorReadsItsCommentary)
{
    start_foul();
    game->auto_play = 1;
    game->pbp_on = 1;
    game->human_decided = 0;
    recorder.say_for_code = GAME_EVENT_FOUL;
    recorder.line_to_say = "Fouled down the left field line.";
    // A draw that would keep a watched game's foul in play.
    script({{80, 100}});
    game->play_foul_ball();
    EXPECT_EQ(kind_of(GAME_EVENT_FOUL), 0);
    expect_placed_at(HL_2F);
}

TEST_F(FoulBalls, InPlayNearAFielder)
{
    struct CASE
    {
        const char* name;
        bool left_batter;
        int32_t column;
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t location;
    };
    const CASE cases[] = {
        {"on the ground", false, 5, {{80, 100}, {60, 100}, {6, 10}}, HL_3F},
        {"a pop-up, left side", false, 2, {{80, 100}, {59, 100}, {1, 2}, {3, 3}}, HL_7LSF},
        {"a liner, right side", false, 3, {{80, 100}, {1, 100}, {2, 2}, {2, 2}, {1, 3}}, HL_9LDF},
        {"a left-handed batter's column 3 is the left side", true, 3, {{80, 100}, {1, 100}, {2, 2}, {1, 2}, {2, 3}}, HL_7LMF},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        start_foul();
        game->batter_bats_left = c.left_batter ? 1 : 0;
        pitch.column = c.column;
        script(c.draws);
        game->play_foul_ball();
        EXPECT_EQ(kind_of(GAME_EVENT_FOUL), 1);
        expect_placed_at(c.location);
        EXPECT_EQ(game->hit_location, -1);
    }
}

TEST_F(FoulBalls, ThePlateAppearancesBallInPlayIsDrawnAgain)
{
    start_foul();
    game->pa_outcome = PA_SINGLE;
    game->hit_location = HL_8LM;
    game->ball_type = BALL_TYPE_LINE_DRIVE;
    script({{80, 100}, {60, 100}, {1, 10}});
    game->play_foul_ball();
    EXPECT_EQ(kind_of(GAME_EVENT_FOUL), 1);
    EXPECT_GE(game->hit_location, 0);
    EXPECT_LE(game->hit_location, HIT_LOCATION_LAST_IN_PLAY);
    EXPECT_GE(game->ball_type, BALL_TYPE_GROUND_BALL);
    EXPECT_GT(game->fielder, 0);
}
} // namespace
