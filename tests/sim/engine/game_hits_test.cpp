// Base hits: the special forms of each hit, the runners they move and what they send.
#include <gtest/gtest.h>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "tests/sim/engine/average_players.h"
#include "tests/sim/engine/ball_play_fixture.h"

namespace
{
using game_fixture::BallPlayFixture;

// Adds nothing to the fixture. TEST_F takes the suite name from the class, so this gives the tests
// below a suite of their own.
class BaseHits : public BallPlayFixture
{
};

TEST_F(BaseHits, Singles)
{
    // bases and after are masks with the lowest bit for first base, so 0b110 is second and third.
    // The after mask includes the batter if he is still on.
    struct CASE
    {
        const char* name;
        int32_t bases, outs, ball_type, location, fielder, retrieving, decision;
        std::vector<std::pair<int32_t, int32_t>> draws;
        // 0 is the plain single, 1 the batter thrown out trying for more, 2 the runner hit by the
        // ball.
        int32_t kind;         // event 1008
        int32_t after, runs, outs_after;
        bool batter_on_first; // he stands on first
        bool finished;        // event 1035 (6)
    };
    // The first two rows differ in outs alone. With none out, 0b110 becomes 0b111, as both runners
    // hold and the batter fills first; with two out it becomes 0b101 and one run, as the man from
    // third scores and the man from second takes his place. The fourth row shows that with third
    // empty the runner on second moves up even on a ball to the pitcher.
    const CASE cases[] = {
        // A ground ball near the plate is an infield single: to the pitcher with fewer than
        // two outs the runners on second and third hold.
        {"infield to the pitcher", 0b110, 0, BALL_TYPE_GROUND_BALL, HL_13, 1, 0, 1, {}, 0, 0b111, 0, 0, true, true},
        {"infield, two outs", 0b110, 2, BALL_TYPE_GROUND_BALL, HL_13, 1, 0, 1, {}, 0, 0b101, 1, 2, true, true},
        {"infield to the first baseman", 0b110, 0, BALL_TYPE_GROUND_BALL, HL_23, 3, 0, 1, {}, 0, 0b101, 1, 0, true, true},
        {"infield, third empty", 0b010, 0, BALL_TYPE_GROUND_BALL, HL_13, 1, 0, 1, {}, 0, 0b101, 0, 0, true, true},
        // Hit & Run sends both runners on without a decision.
        {"hit and run", 0b011, 0, BALL_TYPE_LINE_DRIVE, HL_8LM, 8, 8, 12, {}, 0, 0b101, 1, 0, true, true},
        // No runner on first, a fly ball, and the draw under 220 - baserunning (120).
        {"thrown out stretching", 0b110, 0, BALL_TYPE_FLY_BALL, HL_8LM, 8, 8, 1, {{119, 5000}}, 1, 0b000, 2, 1, false, false},
        // The ball hits the runner from first: he is out and the batter takes first.
        {"runner hit by the ball", 0b001, 1, BALL_TYPE_GROUND_BALL, HL_4, 4, 0, 1, {{1, 100}}, 2, 0b001, 0, 2, true, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        reset_play();
        // Fixes the stretching limit at 220 - 100 = 120, so the scripted 119 is the highest draw
        // that still gets him thrown out.
        batter->running_ratings.baserunning = 100;
        put_runners(c.bases);
        game->outs = static_cast<int16_t>(c.outs);
        game->ball_type = c.ball_type;
        game->hit_location = c.location;
        game->ball_sector = 3;
        game->fielder = c.fielder;
        game->retrieving_outfielder = c.retrieving;
        game->batting_decision = c.decision;
        // The hit-runner row alone gets a hard ball, in lane 7 on the next line. The others keep
        // speed 1 and lane 5 and script no draw out of 100 for it.
        game->ball_speed = c.kind == 2 ? 2 : 1;
        game->infield_lane = c.kind == 2 ? 7 : 5;
        // Credits and hits are read before the play, so that the checks below count what this
        // single adds.
        const int16_t second_putouts = putouts(4);
        const int16_t center_assists = assists(8);
        const int16_t hits_before = batter->game_batting_line->h;
        script(c.draws);
        game->play_single(false);
        EXPECT_EQ(kind_of(GAME_EVENT_SINGLE), c.kind);
        EXPECT_EQ(runner_mask(), c.after);
        EXPECT_EQ(game->pending_runs.count, c.runs);
        EXPECT_EQ(game->outs, c.outs_after);
        EXPECT_EQ(game->runner_on[0] == batter, c.batter_on_first);
        // Both odd forms end without the finished event; -1 is the answer when no such event was
        // sent.
        EXPECT_EQ(kind_of(GAME_EVENT_PA_FINISHED), c.finished ? PA_SINGLE : -1);
        EXPECT_EQ(batter->game_batting_line->h - hits_before, 1); // always his hit
        if (c.kind == 1)
        {
            // The throw goes from center field to second, so the second baseman has the putout and
            // the center fielder the assist.
            EXPECT_EQ(putouts(4) - second_putouts, 1);
            EXPECT_EQ(assists(8) - center_assists, 1);
        }
        if (c.kind == 2)
        {
            EXPECT_EQ(putouts(4) - second_putouts, 0); // nobody fielded the out
        }
        // On this path second_fielder is the man covering first: the first baseman, or the pitcher
        // when the first baseman has the ball himself.
        if (c.location <= 10 && c.ball_type == BALL_TYPE_GROUND_BALL)
        {
            EXPECT_TRUE(game->ball_stays_infield);
            EXPECT_EQ(game->range_class, 4);
            EXPECT_EQ(game->second_fielder, c.fielder == 3 ? 1 : 3);
        }
        EXPECT_EQ(count_scripted_random_draws(), 0);
    }
}

// Passing true moves the men but sends neither the single nor the finished event. The runners on
// first and second go up one base ahead of the batter, so 0b011 becomes 0b111.
TEST_F(BaseHits, ABuntSingleMovesTheForcedRunnersSilently)
{
    reset_play();
    put_runners(0b011);
    game->play_single(true);
    EXPECT_EQ(runner_mask(), 0b111);
    EXPECT_EQ(game->runner_on[0], batter);
    EXPECT_EQ(kind_of(GAME_EVENT_SINGLE), -1);
    EXPECT_EQ(kind_of(GAME_EVENT_PA_FINISHED), -1);
    // Silent does not mean uncounted: the hit still goes into the line score.
    EXPECT_EQ(scheduled->hits0, 1);
}

TEST_F(BaseHits, Doubles)
{
    // after_double is the form of the event that follows a double, or -1 where none is sent, as
    // after a ground-rule double or an out at third.
    struct CASE
    {
        const char* name;
        int32_t bases, ball_type, depth, wall, retrieving;
        bool first_going;
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t kind, after, runs, outs_after, after_double;
    };
    // In the first row the draw is out of 5 x 8 + 20 = 60, and a 2 makes it a ground-rule double.
    // Everyone gets two bases: the men from third and second score, the man from first stops at
    // third and the batter takes second, giving 0b110 and two runs. The wall of 10 feet scripts no
    // draw at all.
    const CASE cases[] = {
        // Wall of 8 feet: the ground-rule draw is out of 5 x 8 + 20.
        {"ground rule, bases loaded", 0b111, BALL_TYPE_FLY_BALL, 3, 8, 7, false, {{2, 60}}, 2, 0b110, 2, 0, -1},
        {"no ground rule over a high wall", 0b000, BALL_TYPE_FLY_BALL, 4, 10, 0, false, {}, 0, 0b010, 0, 0, 0},
        {"thrown out at third", 0b000, BALL_TYPE_LINE_DRIVE, 2, 8, 9, false, {{119, 5000}}, 1, 0b000, 0, 1, -1},
        {"runner from first going scores", 0b001, BALL_TYPE_LINE_DRIVE, 2, 8, 8, true, {}, 0, 0b010, 1, 0, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        reset_play();
        batter->running_ratings.baserunning = 100;
        put_runners(c.bases);
        // A running start is worth a base here: this man scores from first on a double that stays
        // in play.
        game->runner_going[0] = c.first_going ? 1 : 0;
        game->ball_type = c.ball_type;
        game->ball_depth = c.depth;
        game->ball_sector = 3;
        // The wall is set for the same sector as the ball, or the play would look at a different
        // height.
        park->wall_heights[3] = static_cast<int16_t>(c.wall);
        game->fielder = c.retrieving;
        game->retrieving_outfielder = c.retrieving;
        const int16_t third_putouts = putouts(5);
        script(c.draws);
        game->play_double();
        EXPECT_EQ(kind_of(GAME_EVENT_DOUBLE), c.kind);
        EXPECT_EQ(runner_mask(), c.after);
        EXPECT_EQ(game->pending_runs.count, c.runs);
        EXPECT_EQ(game->outs, c.outs_after);
        EXPECT_EQ(kind_of(GAME_EVENT_AFTER_DOUBLE), c.after_double);
        EXPECT_EQ(kind_of(GAME_EVENT_PA_FINISHED), c.kind == 1 ? -1 : PA_DOUBLE);
        if (c.kind != 1)
        {
            EXPECT_EQ(game->runner_on[1], batter);
        }
        else
        {
            // The batter is the one retired, on a throw to the third baseman, which is why the
            // mask is empty and no double is reported as finished.
            EXPECT_EQ(putouts(5) - third_putouts, 1);
            EXPECT_EQ(game->second_fielder, 5);
        }
        if (c.kind == 2)
        {
            EXPECT_EQ(game->runner_on[2], runner_from(0)); // the runner from first stops at third
        }
        EXPECT_EQ(count_scripted_random_draws(), 0);
    }
}

// Three men on give three runs, and the batter ends alone on third without counting among them.
TEST_F(BaseHits, ATripleClearsTheBases)
{
    reset_play();
    put_runners(0b111);
    game->ball_type = BALL_TYPE_FLY_BALL;
    game->play_triple();
    EXPECT_EQ(runner_mask(), 0b100);
    EXPECT_EQ(game->runner_on[2], batter);
    EXPECT_EQ(game->pending_runs.count, 3);
    EXPECT_EQ(kind_of(GAME_EVENT_TRIPLE), 0);
    EXPECT_EQ(kind_of(GAME_EVENT_PA_FINISHED), PA_TRIPLE);
    EXPECT_EQ(batter->game_batting_line->t, 1);
    EXPECT_EQ(pitcher->game_pitching_line->ta, 1);
}

TEST_F(BaseHits, HomeRunDistances)
{
    // kind is 1 for a home run inside the park and 0 for one over the fence. Distance and fence
    // are in the same unit, so their difference is how far the ball carried past it.
    struct CASE
    {
        const char* name;
        int32_t speed, power, sector, fence;
        bool left, wind;
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t distance, kind;
    };
    // For an ordinary ball the distance is the fence plus 3 plus a draw of 30: 400 + 3 + 1 = 404,
    // and 430 + 3 + 17 = 450. A draw of 18 would make 451, past the limit, so a draw of 10 is
    // added to the fence instead: 430 + 10 = 440. In the long pull a 1 in the draws of 5 and 3
    // leads on to a further stretch, and 585 is 415 + 40 + 20 + 30 + 80; the 2 of 5 in the last
    // row ends that chain.
    const CASE cases[] = {
        {"inside the park", 150, 50, 3, 400, false, false, {{149, 20000}}, -15, 1},
        {"a fast batter's ball over the fence", 150, 50, 5, 400, false, false, {{150, 20000}, {1, 30}}, 404, 0},
        {"speed 100 never runs around", 100, 50, 5, 400, false, false, {{1, 30}}, 404, 0},
        {"carried by the wind", 50, 50, 3, 400, false, true, {{10, 10}}, 415, 0},
        {"opposite field, 430 fence, at 450", 50, 50, 5, 430, false, false, {{17, 30}}, 450, 0},
        {"past 450 falls back", 50, 50, 5, 430, false, false, {{18, 30}, {10, 10}}, 440, 0},
        {"a left-handed pull", 50, 200, 5, 400, true, false,
         {{1, 400}, {40, 40}, {1, 5}, {20, 20}, {1, 3}, {30, 30}, {1, 3}, {80, 80}}, 585, 0},
        {"a short pull lands past the fence", 50, 120, 1, 460, false, false,
         {{1, 400}, {1, 40}, {2, 5}, {20, 20}}, 520, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        reset_play();
        batter->running_ratings.speed = static_cast<uint8_t>(c.speed);
        batter->batting_ratings_overall.power = static_cast<uint8_t>(c.power);
        game->batter_bats_left = c.left ? 1 : 0;
        game->wind_play = c.wind ? 1 : 0;
        game->ball_sector = c.sector;
        // Written for the row's own sector, since the fence is looked up by where the ball goes.
        park->distances[c.sector] = static_cast<int16_t>(c.fence);
        script(c.draws);
        game->play_home_run();
        EXPECT_EQ(game->ball_distance, c.distance);
        EXPECT_EQ(kind_of(GAME_EVENT_HOME_RUN), c.kind);
        // Using up the script exactly also shows which questions were asked: speed 100 scripts no
        // draw of 20000, speed 150 does.
        EXPECT_EQ(count_scripted_random_draws(), 0);
    }
}

TEST_F(BaseHits, AGrandSlamScoresEveryoneWithoutRunnerEvents)
{
    reset_play();
    put_runners(0b111);
    // Slow enough that the run around the bases is not drawn for, which keeps this an ordinary
    // home run without a script.
    batter->running_ratings.speed = 50;
    game->play_home_run();
    EXPECT_EQ(runner_mask(), 0);
    // Asserted, not just expected, because the next line reads the fourth entry. The batter is
    // there because he scores last.
    ASSERT_EQ(game->pending_runs.count, 4);
    EXPECT_EQ(game->pending_runs.items[3], batter);
    EXPECT_EQ(find_event(GAME_EVENT_RUNNER_ADVANCES), nullptr);
    EXPECT_EQ(kind_of(GAME_EVENT_PA_FINISHED), PA_HOME_RUN);
    EXPECT_EQ(batter->game_batting_line->hr, 1);
    EXPECT_EQ(pitcher->game_pitching_line->hra, 1);
}

// Seeded games: the line score's hits are the batters' hits and the hits their pitchers
// allowed, and every batter's plate appearances add up.
TEST_F(BaseHits, SeededGamesAgreeOnHitsAndPlateAppearances)
{
    // Done once, ahead of the loop, so the seeded games are played with the same ratings.
    game_fixture::make_league_average(*this);
    int32_t all_hits = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The old game goes before the scores and the players' links are cleared, and the new one
        // starts after that. Otherwise hits or game lines from the last seed would be counted
        // again.
        game.reset();
        scheduled->runs0 = scheduled->runs1 = scheduled->hits0 = scheduled->hits1 = 0;
        for (int32_t i = 0; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
            scheduled->line_score0[i] = scheduled->line_score1[i] = 0;
        for (TEAM* team : teams)
            for (int32_t i = 0; i < team->player_list.count; ++i)
                static_cast<PLAYER*>(team->player_list.items[i])->clear_game_links();
        game = start_game();
        // The games are driven by step alone, so the first batter, from side 0, and the pitcher
        // facing him, from side 1, are put in place by hand.
        game->current_batter = game->get_lineup_player(0, 0);
        game->current_pitcher = teams[1]->game_position_player[1];
        game->set_league_reference_rates();
        // Seeded after the set-up, so that draws taken while preparing the game cannot shift the
        // pitches that follow.
        seed_random_generator(seed);
        // The cap of 2000 keeps a game that does not end from hanging the test; the assertion
        // after the loop then fails.
        for (int32_t pitches = 0; !game->game_over && pitches < 2000; ++pitches)
            game->step(0);
        ASSERT_TRUE(game->game_over);
        for (int32_t side = 0; side < 2; ++side)
        {
            int32_t batter_hits = 0;
            for (int32_t i = 0; i < teams[side]->player_list.count; ++i)
            {
                const auto* player = static_cast<const PLAYER*>(teams[side]->player_list.items[i]);
                const BASIC_BATTING_STATS* line = player->game_batting_line;
                // A player without a game line has nothing to add to the sums.
                if (line == nullptr)
                    continue;
                batter_hits += line->h;
                // Each plate appearance must land in exactly one of these counts: four at-bats and
                // a walk make five.
                EXPECT_EQ(line->pa, line->ab + line->bb + line->hp + line->sf + line->sh + line->ci);
                EXPECT_LE(line->h, line->ab);
            }
            int32_t allowed = 0;
            // The hits of one side were allowed by the pitchers of the other, hence 1 - side.
            for (int32_t i = 0; i < game->pitchers_used[1 - side].count; ++i)
            {
                const auto* arm = static_cast<const PLAYER*>(game->pitchers_used[1 - side].items[i]);
                if (arm->game_pitching_line != nullptr)
                    allowed += arm->game_pitching_line->ha;
            }
            const int32_t line_hits = side == 0 ? scheduled->hits0 : scheduled->hits1;
            EXPECT_EQ(batter_hits, line_hits);
            EXPECT_EQ(allowed, line_hits);
            all_hits += line_hits;
        }
    }
    // Guards against agreement on nothing: if no hits were recorded, the comparisons above would
    // pass with zeros. Over 20 games and two sides, 100 is an average of 2.5 hits a side.
    EXPECT_GT(all_hits, 100);
}
} // namespace
