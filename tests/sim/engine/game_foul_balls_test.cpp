// Foul balls: a viewer sees them where their commentary says, or near a fielder, drawn
// from the commentary stream; the play takes the foul of a game nobody sees, and the
// plate appearance's own ball in play is restored.
#include <gtest/gtest.h>

#include "sim/engine/game.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "tests/sim/engine/ball_play_fixture.h"
#include "util/random_numbers.h"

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

    // The draws of get_random_number(n) answering k, for the commentary stream.
    static void script_viewer(const std::vector<std::pair<int32_t, int32_t>>& draws)
    {
        std::vector<int32_t> raw;
        for (const auto& [k, n] : draws)
            raw.push_back(game_fixture::raw_draw(k, n));
        script_commentary_random_draws(raw);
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
        game->place_foul_for_viewer();
        EXPECT_EQ(count_scripted_random_draws(), 0);
        EXPECT_EQ(kind_of(GAME_EVENT_FOUL), 0);
        expect_placed_at(c.location);
    }
}

TEST_F(FoulBalls, AWatchedFoulPlaysAsTheFoulOfAGameNobodySees)
{
    recorder.say_for_code = GAME_EVENT_FOUL;
    recorder.line_to_say = "Fouled down the left field line.";
    struct RUN
    {
        int32_t ball_sector, infield_lane, infield_depth, fielder, hit_location, ball_type, next_draw;
        int16_t landing_x, landing_y;
    };
    auto run = [&](bool watched, const std::vector<std::pair<int32_t, int32_t>>& viewer) {
        start_foul();
        game->auto_play = watched ? 0 : 1;
        game->human_decided = 0;
        script_viewer(viewer);
        seed_random_generator(5);
        game->play_foul_ball();
        EXPECT_EQ(count_scripted_commentary_random_draws(), 0);
        return RUN{game->ball_sector, game->infield_lane, game->infield_depth, game->fielder, game->hit_location,
                   game->ball_type, get_random_number(RANDOM_DRAW_MAX), game->landing_x, game->landing_y};
    };
    const RUN unseen = run(false, {});
    // Behind the plate as the words say, and high in the air near a fielder.
    for (const auto& viewer : {std::vector<std::pair<int32_t, int32_t>>{{79, 100}},
                               std::vector<std::pair<int32_t, int32_t>>{{80, 100}, {59, 100}, {1, 2}, {3, 3}}})
    {
        SCOPED_TRACE(viewer.size());
        const RUN seen = run(true, viewer);
        EXPECT_EQ(seen.ball_sector, unseen.ball_sector);
        EXPECT_EQ(seen.infield_lane, unseen.infield_lane);
        EXPECT_EQ(seen.infield_depth, unseen.infield_depth);
        EXPECT_EQ(seen.hit_location, unseen.hit_location);
        EXPECT_EQ(seen.ball_type, unseen.ball_type);
        EXPECT_EQ(seen.next_draw, unseen.next_draw) << "the play's generator moved differently";
        // The picture keeps where the viewer saw it go.
        EXPECT_TRUE(seen.landing_x != unseen.landing_x || seen.landing_y != unseen.landing_y);
    }
}

// The foul of a game nobody sees is the foul pop behind the plate, and leaves the ball
// just as the batted-ball chooser leaves that code: its direction, depth and paths, the
// landing point and the draws, whatever the ball held before and whatever the outcome.
TEST_F(FoulBalls, TheUnseenFoulIsTheChoosersFoulPop)
{
    struct BALL
    {
        int32_t sector, depth, lane, infield_depth, stays, landing_x, landing_y, start_x, start_y, plate_x,
            plate_y, next_draw;
    };
    const auto ball = [&]
    {
        return BALL{game->ball_sector,   game->ball_depth,         game->infield_lane,
                    game->infield_depth, game->ball_stays_infield, game->landing_x,
                    game->landing_y,     game->ball_start_x,       game->ball_start_y,
                    game->home_plate_x,  game->home_plate_y,       get_random_number(RANDOM_DRAW_MAX)};
    };
    const auto start = [&](int32_t outcome)
    {
        start_foul();
        game->auto_play = 1;
        game->human_decided = 0;
        game->pa_outcome = outcome;
        game->ball_sector = 6;
        game->ball_depth = 4;
        game->infield_lane = 9;
        game->infield_depth = 4;
        game->ball_stays_infield = 1;
        game->ball_distance = park->distances[3] + 30;
        seed_random_generator(17);
    };
    park->set_default_geometry(false);
    ASSERT_EQ(game->park, park);
    for (const int32_t outcome : {PA_GROUND_OUT, PA_SINGLE, PA_HOME_RUN})
    {
        SCOPED_TRACE(outcome);
        start(outcome);
        game->ball_type = BALL_TYPE_GROUND_BALL;
        game->hit_location = HL_2F;
        game->choose_batted_ball(HL_2F, false);
        const BALL chosen = ball();
        start(outcome);
        game->play_foul_ball();
        const BALL played = ball();
        EXPECT_EQ(played.sector, chosen.sector);
        EXPECT_EQ(played.depth, chosen.depth);
        EXPECT_EQ(played.lane, chosen.lane);
        EXPECT_EQ(played.infield_depth, chosen.infield_depth);
        EXPECT_EQ(played.stays, chosen.stays);
        EXPECT_EQ(played.landing_x, chosen.landing_x);
        EXPECT_EQ(played.landing_y, chosen.landing_y);
        EXPECT_EQ(played.start_x, chosen.start_x);
        EXPECT_EQ(played.start_y, chosen.start_y);
        EXPECT_EQ(played.plate_x, chosen.plate_x);
        EXPECT_EQ(played.plate_y, chosen.plate_y);
        EXPECT_EQ(played.next_draw, chosen.next_draw) << "the foul drew otherwise";
        EXPECT_EQ(game->hit_location, -1); // no ball of the plate appearance to restore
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
        game->place_foul_for_viewer();
        EXPECT_EQ(count_scripted_random_draws(), 0);
        EXPECT_EQ(kind_of(GAME_EVENT_FOUL), 1);
        expect_placed_at(c.location);
    }
}

TEST_F(FoulBalls, ThePlateAppearancesBallInPlayIsDrawnAgain)
{
    start_foul();
    game->pa_outcome = PA_SINGLE;
    game->hit_location = HL_8LM;
    game->ball_type = BALL_TYPE_LINE_DRIVE;
    script_viewer({{80, 100}, {60, 100}, {1, 10}});
    game->play_foul_ball();
    EXPECT_EQ(count_scripted_commentary_random_draws(), 0);
    EXPECT_EQ(kind_of(GAME_EVENT_FOUL), 1);
    EXPECT_GE(game->hit_location, 0);
    EXPECT_LE(game->hit_location, HIT_LOCATION_LAST_IN_PLAY);
    EXPECT_GE(game->ball_type, BALL_TYPE_GROUND_BALL);
    EXPECT_GT(game->fielder, 0);
}
} // namespace
