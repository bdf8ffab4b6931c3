// Bunts with scripted draws: pulled back, missed, fouled, popped up, squeezed, sacrificed,
// forced at the lead base, doubled up, beaten out, and reached on an error.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "model/players/player.h"
#include "sim/playbyplay/game_pbp.h"
#include "tests/sim/engine/running_game_fixture.h"

namespace
{
using game_fixture::RunningGameFixture;
using DRAWS = std::vector<std::pair<int32_t, int32_t>>;

constexpr int32_t NOT_FINISHED = -99;
constexpr std::array<int32_t, 3> NO_BUNT_EVENT = {-1, -1, -1};

class Bunts : public RunningGameFixture
{
  protected:
    void SetUp() override
    {
        RunningGameFixture::SetUp();
        // Without a park the landing point is not drawn, so only the play's own draws count.
        game->park = nullptr;
        game->auto_play = 1;
        game->human_decided = 0;
        // The pitcher fields with no rating at all: every throw of his is late or early
        // only by the draws.
        pitcher->fielding_ratings = FIELDING_RATINGS{};
        batter->batting_ratings_overall.strikeouts = 100;
        batter->batting_ratings_misc.bunt_for_hit = 100;
    }

    int32_t batting(int16_t BASIC_BATTING_STATS::*field) const
    {
        return batter->game_batting_line != nullptr ? batter->game_batting_line->*field : 0;
    }
    int32_t batting(uint8_t BASIC_BATTING_STATS::*field) const
    {
        return batter->game_batting_line != nullptr ? batter->game_batting_line->*field : 0;
    }
};

TEST_F(Bunts, EveryWayABuntEnds)
{
    struct CASE
    {
        const char* name;
        int32_t code;
        int32_t bases;
        int16_t outs, balls, strikes;
        int32_t pitch_result, pitching;
        int32_t skill, speed;
        DRAWS draws;
        bool result;
        int32_t outcome; // NOT_FINISHED when the plate appearance goes on
        std::array<int32_t, 3> bunt; // the last event 1027, or NO_BUNT_EVENT
        int32_t bases_after;
        int16_t outs_after;
        int32_t runs;
        int32_t ab, sh, gdp;
        int32_t double_plays;
    } const cases[] = {
        {"pulled back on a ball", 3, 0b001, 0, 0, 0, PITCH_BALL, 1, 250, 100, {{1, 400}}, false, NOT_FINISHED,
         {0, 0, 0}, 0b001, 0, 0, 0, 0, 0, 0},
        {"pulled back on ball four: a quiet walk", 3, 0b001, 0, 3, 0, PITCH_BALL, 1, 250, 100, {{1, 400}}, true,
         PA_WALK, {0, 0, 0}, 0b011, 0, 0, 0, 0, 0, 0},
        {"a squeeze is never pulled back; missed, the runner steals home", 4, 0b100, 0, 0, 0, PITCH_BALL, 1, 250,
         100, {{1, 7000}, {1, 1000}}, true, NOT_FINISHED, NO_BUNT_EVENT, 0, 0, 1, 0, 0, 0, 0},
        {"a pitch out is always missed", 3, 0b001, 0, 0, 0, PITCH_CALLED_STRIKE, 9, 250, 100, {{7000, 7000}}, true,
         NOT_FINISHED, {1, 0, 0}, 0b001, 0, 0, 0, 0, 0, 0},
        {"missed strike three", 3, 0, 0, 0, 2, PITCH_CALLED_STRIKE, 1, 250, 100, {{1, 7000}}, true, PA_STRIKEOUT,
         {1, 1, 0}, 0, 1, 0, 1, 0, 0, 0},
        {"missed squeeze on strike three, the runner out at home", 4, 0b100, 0, 0, 2, PITCH_CALLED_STRIKE, 1, 250,
         100, {{1, 7000}, {1000, 1000}}, true, PA_STRIKEOUT, {1, 2, 0}, 0, 2, 0, 1, 0, 0, 1},
        {"a foul bunt with two strikes is a strikeout", 3, 0b001, 0, 0, 2, PITCH_CALLED_STRIKE, 1, 250, 100,
         {{7000, 7000}, {1, 7000}, {1, 2}}, true, PA_STRIKEOUT, {2, 1, 0}, 0b001, 1, 0, 1, 0, 0, 0},
        {"a foul bunt", 3, 0b001, 0, 0, 1, PITCH_CALLED_STRIKE, 1, 250, 100, {{7000, 7000}, {1, 7000}, {1, 2}}, false,
         NOT_FINISHED, {2, 0, 0}, 0b001, 0, 0, 0, 0, 0, 0},
        {"a squeeze popped up doubles the runner off third", 4, 0b100, 0, 0, 0, PITCH_CALLED_STRIKE, 1, 0, 100,
         {{7000, 7000}, {7000, 7000}, {1, 5000}, {1, 2}}, true, PA_AIR_OUT, {3, 5, 1}, 0, 2, 0, 1, 0, 0, 1},
        {"a pop-up", 3, 0b001, 0, 0, 0, PITCH_CALLED_STRIKE, 1, 0, 100,
         {{7000, 7000}, {7000, 7000}, {1, 5000}, {2, 10}, {2, 10}, {1, 2}}, true, PA_AIR_OUT, {3, 5, 0}, 0b001, 1, 0,
         1, 0, 0, 0},
        {"a squeeze with two out is played at first", 4, 0b100, 2, 0, 0, PITCH_CALLED_STRIKE, 1, 250, 100,
         {{7000, 7000}, {7000, 7000}, {1, 1936}, {1, 4}, {2, 3}, {1000, 1000}}, true, PA_GROUND_OUT, {3, 4, 1},
         0b100, 3, 0, 1, 0, 0, 0},
        {"the suicide squeeze scores", 4, 0b100, 0, 0, 0, PITCH_CALLED_STRIKE, 1, 250, 100,
         {{7000, 7000}, {7000, 7000}, {1, 1936}, {1, 4}, {1, 1000}}, true, PA_GROUND_OUT, {3, 4, 2}, 0b001, 0, 1, 0, 1,
         0, 0},
        {"the suicide squeeze: out at the plate", 4, 0b100, 0, 0, 0, PITCH_CALLED_STRIKE, 1, 250, 100,
         {{7000, 7000}, {7000, 7000}, {1, 1936}, {1, 4}, {1000, 1000}}, true, PA_GROUND_OUT, {3, 4, 3}, 0b001, 1, 0, 1,
         0, 0, 0},
        {"a bunt for a hit with the bases empty", 3, 0, 0, 0, 0, PITCH_CALLED_STRIKE, 1, 250, 100,
         {{7000, 7000}, {7000, 7000}, {1600, 1936}, {3, 3}, {2, 3}, {7500, 7500}, {1, 1000}}, true, PA_SINGLE,
         {3, 0, 0}, 0b001, 0, 0, 1, 0, 0, 0},
        {"a bunt for a hit that reaches on an error: one at-bat, no sacrifice", 3, 0, 0, 0, 0, PITCH_CALLED_STRIKE, 1,
         250, 100, {{7000, 7000}, {7000, 7000}, {1600, 1936}, {3, 3}, {2, 3}, {1, 7500}}, true, PA_GROUND_OUT,
         NO_BUNT_EVENT, 0b001, 0, 0, 1, 0, 0, 0},
        {"with two out a runner on first does not stop a bunt for a hit", 3, 0b001, 2, 0, 0, PITCH_CALLED_STRIKE, 1,
         250, 100, {{7000, 7000}, {7000, 7000}, {1600, 1936}, {3, 3}, {2, 3}, {7500, 7500}, {1000, 1000}}, true,
         PA_GROUND_OUT, {3, 0, 1}, 0b010, 3, 0, 1, 0, 0, 0},
        {"a sacrifice that reaches on a bad throw is a sacrifice hit", 3, 0b001, 0, 0, 0, PITCH_CALLED_STRIKE, 1, 250,
         100, {{7000, 7000}, {7000, 7000}, {1, 1936}, {1, 4}, {2000, 2000}, {2, 3}, {1, 7300}, {1, 3}}, true,
         PA_GROUND_OUT, NO_BUNT_EVENT, 0b011, 0, 0, 0, 1, 0, 0},
        {"a sacrifice", 3, 0b001, 0, 0, 0, PITCH_CALLED_STRIKE, 1, 250, 100,
         {{7000, 7000}, {7000, 7000}, {1, 1936}, {1, 4}, {2000, 2000}, {2, 3}, {7300, 7300}, {1000, 1000}}, true,
         PA_GROUND_OUT, {3, 1, 1}, 0b010, 1, 0, 0, 1, 0, 0},
        {"a slow batter is out without a test", 3, 0b001, 0, 0, 0, PITCH_CALLED_STRIKE, 1, 250, 40,
         {{7000, 7000}, {7000, 7000}, {1, 1936}, {1, 4}, {2000, 2000}, {2, 3}, {2, 20}, {7300, 7300}}, true,
         PA_GROUND_OUT, {3, 1, 1}, 0b010, 1, 0, 0, 1, 0, 0},
        {"one time in twenty the slow batter is tested and beats it", 3, 0b001, 0, 0, 0, PITCH_CALLED_STRIKE, 1, 250,
         40, {{7000, 7000}, {7000, 7000}, {1, 1936}, {1, 4}, {2000, 2000}, {2, 3}, {1, 20}, {7300, 7300}, {1, 1000}},
         true, PA_SINGLE, {3, 1, 0}, 0b011, 0, 0, 1, 0, 0, 0},
        {"bases loaded: the force goes to third", 3, 0b111, 0, 0, 0, PITCH_CALLED_STRIKE, 1, 250, 100,
         {{7000, 7000}, {7000, 7000}, {1, 1936}, {1, 4}, {1, 2000}, {7300, 7300}, {1000, 1000}}, true, PA_GROUND_OUT,
         {3, 3, 1}, 0b111, 1, 0, 1, 0, 0, 0},
        {"the force at second is too late", 3, 0b001, 0, 0, 0, PITCH_CALLED_STRIKE, 1, 250, 100,
         {{7000, 7000}, {7000, 7000}, {1, 1936}, {1, 4}, {1, 2000}, {7300, 7300}, {1, 1000}}, true, PA_GROUND_OUT,
         {3, 2, 0}, 0b011, 0, 0, 0, 1, 0, 0},
        {"the force at second and on to first: a double play", 3, 0b001, 0, 0, 0, PITCH_CALLED_STRIKE, 1, 250, 50,
         {{7000, 7000}, {7000, 7000}, {1, 1936}, {1, 4}, {1, 2000}, {7300, 7300}, {1000, 1000}, {1, 200}}, true,
         PA_GROUND_OUT, {3, 2, 2}, 0, 2, 0, 1, 0, 1, 1},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        outlets.events.clear();
        game->pending_runs.clear();
        put_runners(c.bases);
        for (int32_t b = 0; b < 3; ++b)
            game->runner_going[b] = game->runner_stealing[b] = 0;
        // The pitch step sends the runner from third on a squeeze.
        if (c.code == 4 && game->runner_on[2] != nullptr)
            game->runner_going[2] = game->runner_stealing[2] = 1;
        game->batting_decision = c.code;
        game->pitching_decision = c.pitching;
        game->outs = c.outs;
        game->balls = c.balls;
        game->strikes = c.strikes;
        game->pa_outcome = NOT_FINISHED;
        game->pa_finished = 0;
        game->new_pa_pending = 0;
        game->infield_positioning = 1;
        pitch.result = c.pitch_result;
        batter->batting_ratings_misc.bunt = static_cast<uint8_t>(c.skill);
        batter->running_ratings.speed = static_cast<uint8_t>(c.speed);
        const int32_t pa = batting(&BASIC_BATTING_STATS::pa);
        const int32_t ab = batting(&BASIC_BATTING_STATS::ab);
        const int32_t sh = batting(&BASIC_BATTING_STATS::sh);
        const int32_t gdp = batting(&BASIC_BATTING_STATS::gdp);
        const int16_t double_plays = game->double_plays_turned[1];
        script(c.draws);

        EXPECT_EQ(game->play_bunt(), c.result);
        EXPECT_EQ(count_scripted_random_draws(), 0);
        EXPECT_TRUE(game->bunt_play && game->bunt_attempted);
        const std::vector<std::array<int32_t, 5>> bunts = outlets.of(GAME_EVENT_BUNT);
        if (c.bunt == NO_BUNT_EVENT)
            EXPECT_TRUE(bunts.empty());
        else
        {
            ASSERT_FALSE(bunts.empty());
            EXPECT_EQ((std::array<int32_t, 3>{bunts.back()[0], bunts.back()[1], bunts.back()[2]}), c.bunt);
        }
        EXPECT_TRUE(outlets.of(GAME_EVENT_WALK).empty());
        EXPECT_EQ(runner_mask(), c.bases_after);
        EXPECT_EQ(game->outs, c.outs_after);
        EXPECT_EQ(game->pending_runs.count, c.runs);
        EXPECT_EQ(game->double_plays_turned[1] - double_plays, c.double_plays);
        if (c.outcome == NOT_FINISHED)
        {
            EXPECT_EQ(game->pa_outcome, NOT_FINISHED);
            EXPECT_FALSE(game->pa_finished);
            EXPECT_EQ(batting(&BASIC_BATTING_STATS::pa), pa);
        }
        else
        {
            EXPECT_EQ(game->pa_outcome, c.outcome);
            EXPECT_TRUE(game->pa_finished && game->new_pa_pending);
            EXPECT_EQ(game->recent_outcomes[0][9], c.outcome);
            // One plate appearance, however the bunt ended.
            EXPECT_EQ(batting(&BASIC_BATTING_STATS::pa), pa + 1);
            EXPECT_EQ(batting(&BASIC_BATTING_STATS::ab), ab + c.ab);
            EXPECT_EQ(batting(&BASIC_BATTING_STATS::sh), sh + c.sh);
            EXPECT_EQ(batting(&BASIC_BATTING_STATS::gdp), gdp + c.gdp);
        }
        reset_random_generator();
    }
}

TEST_F(Bunts, FoulAndMissedThirdStrikesGiveTheCatcherTheirPutout)
{
    for (const bool foul : {true, false})
    {
        SCOPED_TRACE(foul ? "foul" : "missed");
        put_runners(0);
        game->batting_decision = 3;
        game->pitching_decision = 1;
        game->outs = 0;
        game->strikes = 2;
        pitch.result = PITCH_CALLED_STRIKE;
        batter->batting_ratings_misc.bunt = 250;
        const int16_t po = catcher->game_fielding_line->po;
        if (foul)
            script({{7000, 7000}, {1, 7000}, {1, 2}});
        else
            script({{1, 7000}});
        EXPECT_TRUE(game->play_bunt());
        EXPECT_EQ(game->pa_outcome, PA_STRIKEOUT);
        EXPECT_EQ(catcher->game_fielding_line->po, po + 1);
        EXPECT_EQ(batter->game_batting_line->k, foul ? 1 : 2);
        reset_random_generator();
    }
}

TEST_F(Bunts, AFoulBuntIsShownWhereTheCommentarySaidItWent)
{
    // Unwatched, the foul is the pop behind the plate; watched, the words place it.
    put_runners(0);
    game->batting_decision = 3;
    game->strikes = 0;
    pitch.result = PITCH_CALLED_STRIKE;
    batter->batting_ratings_misc.bunt = 250;
    script({{7000, 7000}, {1, 7000}, {1, 2}});
    EXPECT_FALSE(game->play_bunt());
    EXPECT_EQ(game->hit_location, 86);
    EXPECT_TRUE(game->landing_point_stale);
    EXPECT_EQ(pitch.result, PITCH_FOUL);
    reset_random_generator();

    // Watched, the picture places it from the commentary stream; the play keeps the
    // foul of a game nobody sees.
    game->auto_play = 0;
    auto* line = new GAME_PBP();
    line->text = "He bunts it foul, down the left field line.";
    game->pbp_lines.add(line);
    pitch.result = PITCH_CALLED_STRIKE;
    script({{7000, 7000}, {1, 7000}, {1, 2}});
    EXPECT_FALSE(game->play_bunt());
    EXPECT_EQ(count_scripted_random_draws(), 0);
    EXPECT_EQ(game->hit_location, 86);
    game->clear_pbp_lists();
}

TEST_F(Bunts, TheSituationalRecordShowsTheBasesAndOutsTheBuntBeganWith)
{
    put_runners(0b001);
    game->batting_decision = 3;
    game->outs = 1;
    game->strikes = 0;
    pitch.result = PITCH_CALLED_STRIKE;
    batter->batting_ratings_misc.bunt = 250;
    script({{7000, 7000}, {7000, 7000}, {1, 1936}, {1, 4}, {2000, 2000}, {2, 3}, {7300, 7300}, {1000, 1000}});
    EXPECT_TRUE(game->play_bunt());
    ASSERT_NE(batter->last_plate_appearance, nullptr);
    EXPECT_EQ(batter->last_plate_appearance->outs, 1);
    EXPECT_EQ(batter->last_plate_appearance->runner_on_first, 1);
    EXPECT_EQ(batter->last_plate_appearance->runner_on_second, 0);
    EXPECT_EQ(batter->last_plate_appearance->sacrifice, 1);
    EXPECT_EQ(batter->last_plate_appearance->result, PA_GROUND_OUT);
}
} // namespace
