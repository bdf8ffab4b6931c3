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
