// Ground balls: the decision tree by bases, outs, fielder and alignment, the outs it
// makes and who is credited with them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/players/player.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "tests/sim/engine/ground_ball_fixture.h"
#include "util/random_numbers.h"

namespace
{
using game_fixture::GroundBallFixture;

// Googletest builds a new fixture object for each test, so the ratings written in SetUp hold at
// the start of each test, and the sides and runners swapped in TheRaceHomeByForceOrTag do not
// carry over to the next.
class GroundBall : public GroundBallFixture
{
  protected:
    void SetUp() override
    {
        // The base set-up goes first, because the lines below write through runners[1] and a later
        // set-up of the runners could undo them.
        GroundBallFixture::SetUp();
        // A quick runner on second: running score 150.
        runners[1]->running_ratings.speed = 150;
        // ThrowToThirdRacesTheRunnerFromSecond has this score written into its formula as 2 * 150
        // + 200, and the tree's row about a quick runner moving up on a ball to short rests on it
        // too. A change here has to be followed there.
        runners[1]->running_ratings.baserunning = 150;
    }
};

// One row holds the situation, the ball, the draws the play will take and the result. Fielders,
// putouts and assists use the usual scoring numbers, 1 for the pitcher up to 9 for the right
// fielder.
struct TREE_CASE
{
    const char* name;
    // A bit mask of occupied bases: 1 for first, 2 for second, 4 for third. So 5 is first and
    // third, and 7 is bases loaded.
    int32_t runners;
    // The same bits for the runners in motion. With runners 5 and going 4, the man on third is
    // running and the man on first is not.
    int32_t going;
    int16_t outs;
    int32_t fielder, direction, depth, difficulty, speed, infield;
    // Pairs of value and upper bound, in the order the play takes them: {2, 1000} answers 2 to a
    // draw from 1 to 1000. A draw added to the engine's play therefore changes the rows that pass
    // through it.
    std::vector<std::pair<int32_t, int32_t>> draws;
    int32_t code;
    // The event's four numbers, beginning with the form of the play. In a ground play the second
    // is the base, the third is 1 when the runner is safe and the fourth is 1 when the out needs a
    // tag. In a double play the second and third are the bases of the two outs in order, so {17,
    // 4, 1, 0} is home, then first.
    std::vector<int32_t> details;
    // First, second and third from left to right: B is the batter, a digit is the base a runner
    // started from, a dash is an empty base. "B1-" has the batter on first and the man from first
    // on second.
    const char* bases;
    int16_t outs_after;
    int32_t runs;
    // Position digits in ascending order, not in the order of the throws. Shortstop to second to
    // first gives putouts "34" and assists "46", though the out at second comes before the one at
    // first.
    const char* putouts;
    const char* assists;
};

// The same game and players serve all the rows, so each pass sets the whole situation anew before
// calling play_groundball. The event, bases, outs, runs and credits are then checked together,
// since a wrong branch can still give the right number of outs.
TEST_F(GroundBall, TheTreeByBasesOutsFielderAndAlignment)
{
    constexpr auto C = game_fixture::CLEAN;
    const int32_t play = GAME_EVENT_GROUND_PLAY;
    const int32_t dp = GAME_EVENT_DOUBLE_PLAY;
    // Neighbouring rows often differ in one input, to pin the edge between two branches. With the
    // bases empty, a 1 in the opening draw of 1000 sends the ball off the pitcher, hence {2, 1000}
    // where a plain out is wanted; when the pitcher himself fields it, the 1 changes nothing. With
    // first and third, the infield in and the lead runner going, three C draws are followed by the
    // race: 1000 of 1000 tags him out for two outs, while 1 of 1000 scores him and leaves one out.
    const TREE_CASE cases[] = {
        {"bases empty: out at first", 0, 0, 0, 6, 4, 2, 1, 1, 1, {{2, 1000}, C, C, C}, play, {1, 1, 0, 0}, "---", 1, 0, "3", "6"},
        {"bases empty: off the pitcher", 0, 0, 0, 6, 4, 2, 1, 1, 1, {{1, 1000}}, play, {4, 1, 0, 0}, "---", 1, 0, "3", "16"},
        {"bases empty: the pitcher's ball never deflects", 0, 0, 0, 1, 5, 0, 1, 1, 1, {{1, 1000}, C, C, C}, play, {1, 1, 0, 0}, "---", 1, 0, "3", "1"},
        {"first baseman tags the runner", 0, 0, 0, 3, 9, 1, 1, 1, 1, {{2, 1000}, C}, play, {5, 1, 0, 1}, "---", 1, 0, "3", ""},
        {"first baseman steps on the bag", 0, 0, 0, 3, 8, 2, 1, 1, 1, {{2, 1000}, {2, 8}, C}, play, {5, 1, 0, 0}, "---", 1, 0, "3", ""},
        {"first baseman to the covering pitcher", 0, 0, 0, 3, 8, 2, 1, 1, 1, {{2, 1000}, {1, 8}, C, C, C}, play, {2, 1, 0, 0}, "---", 1, 0, "1", "3"},
        {"first baseman far from the bag", 0, 0, 0, 3, 7, 1, 1, 1, 1, {{2, 1000}, C, C, C}, play, {2, 1, 0, 0}, "---", 1, 0, "1", "3"},
        {"two outs, runner going: out at first", 1, 1, 2, 4, 5, 2, 1, 1, 1, {C, C, C}, play, {1, 1, 0, 0}, "1--", 3, 0, "3", "4"},
        {"two outs, runner only on third: out at first", 4, 0, 2, 6, 5, 2, 1, 1, 1, {C, C, C}, play, {1, 1, 0, 0}, "--3", 3, 0, "3", "6"},
        {"two outs, second baseman steps on second", 1, 0, 2, 4, 5, 2, 3, 1, 1, {}, play, {5, 2, 0, 0}, "---", 3, 0, "4", ""},
        {"two outs, hard play: shortstop covers", 1, 0, 2, 4, 5, 2, 4, 1, 1, {{2, 3}, C}, play, {6, 2, 0, 0}, "---", 3, 0, "6", "4"},
        {"two outs, hard play: to first", 1, 0, 2, 4, 5, 2, 4, 1, 1, {{1, 3}, C, C}, play, {1, 1, 0, 0}, "1--", 3, 0, "3", "4"},
        {"two outs, second baseman short of the middle", 1, 0, 2, 4, 5, 1, 1, 1, 1, {C, C, C}, play, {1, 1, 0, 0}, "1--", 3, 0, "3", "4"},
        {"two outs, shifted third baseman takes second", 1, 0, 2, 5, 5, 2, 1, 1, 8, {C}, play, {5, 2, 0, 0}, "---", 3, 0, "5", ""},
        {"two outs, smash to third: to second", 1, 0, 2, 5, 2, 2, 1, 2, 1, {C, C}, play, {6, 2, 0, 0}, "---", 3, 0, "4", "5"},
        {"two outs, easy ball to third: to first", 1, 0, 2, 5, 2, 2, 1, 1, 1, {C, C, C}, play, {1, 1, 0, 0}, "1--", 3, 0, "3", "5"},
        {"two outs, shortstop takes second himself", 3, 0, 2, 6, 5, 2, 2, 1, 1, {C}, play, {5, 2, 0, 0}, "-2-", 3, 0, "6", ""},
        {"two outs, shortstop to second", 1, 0, 2, 6, 3, 2, 2, 1, 1, {{1, 3}, C, C}, play, {6, 2, 0, 0}, "---", 3, 0, "4", "6"},
        {"two outs, shortstop to first", 1, 0, 2, 6, 3, 2, 2, 1, 1, {{2, 3}, C, C, C}, play, {1, 1, 0, 0}, "1--", 3, 0, "3", "6"},
        {"two outs, very hard ball up the middle: to second", 1, 0, 2, 6, 5, 1, 4, 1, 1, {{2, 3}, C}, play, {6, 2, 0, 0}, "---", 3, 0, "4", "6"},
        {"two outs, very hard ball up the middle: to first", 1, 0, 2, 6, 5, 1, 4, 1, 1, {{1, 3}, C, C}, play, {1, 1, 0, 0}, "1--", 3, 0, "3", "6"},
        {"two outs, very hard ball in the hole: to first", 1, 0, 2, 6, 3, 1, 4, 1, 1, {C, C}, play, {1, 1, 0, 0}, "1--", 3, 0, "3", "6"},
        {"runner on third, infield back: he scores", 4, 0, 1, 4, 6, 2, 1, 1, 1, {{2, 1000}, C, C, C}, play, {1, 1, 0, 0}, "---", 2, 1, "3", "4"},
        {"runner on third, infield in: he holds", 4, 0, 1, 6, 4, 1, 1, 1, 2, {{2, 1000}, C, C, C}, play, {1, 1, 0, 0}, "--3", 2, 0, "3", "6"},
        {"runner on third, catcher fields: he holds", 4, 0, 0, 2, 5, 0, 1, 0, 1, {{2, 1000}, C, C, C}, play, {1, 1, 0, 0}, "--3", 1, 0, "3", "2"},
        {"runner on third, corners in, ball to third: he holds", 4, 0, 0, 5, 2, 1, 1, 1, 3, {{2, 1000}, C, C, C}, play, {1, 1, 0, 0}, "--3", 1, 0, "3", "5"},
        {"runner on third, corners in, ball to short: he scores", 4, 0, 0, 6, 4, 2, 1, 1, 3, {{2, 1000}, C, C, C}, play, {1, 1, 0, 0}, "---", 1, 1, "3", "6"},
        {"first and third, runner going, infield in: out at home", 5, 4, 1, 6, 4, 1, 1, 1, 2, {C, C, C, {1000, 1000}}, play, {6, 4, 0, 1}, "B1-", 2, 0, "2", "6"},
        {"first and third, runner going, infield in: safe at home", 5, 4, 1, 6, 4, 1, 1, 1, 2, {C, C, C, {1, 1000}}, play, {6, 4, 1, 1}, "B1-", 1, 1, "", ""},
        {"first and third, runner going, infield back: no throw home", 5, 4, 1, 6, 4, 2, 1, 0, 1, {C, C, C}, play, {1, 1, 0, 0}, "-1-", 2, 1, "3", "6"},
        {"bases loaded, runner going, infield in: forced at home", 7, 4, 0, 4, 6, 1, 1, 1, 2, {C, C, C, {1, 1000}}, play, {6, 4, 0, 0}, "B12", 1, 0, "2", "4"},
        {"bases loaded, infield in: home to first", 7, 0, 0, 6, 4, 1, 1, 1, 2, {C, {1, 1200}}, dp, {17, 4, 1, 0}, "-12", 2, 0, "23", "26"},
        {"bases loaded, pitcher fields: home to first", 7, 0, 1, 1, 5, 0, 1, 1, 1, {C, {1, 1200}}, dp, {17, 4, 1, 0}, "12-", 3, 0, "23", "12"},
        {"runner on second only: thrown out at third", 2, 0, 0, 6, 3, 2, 1, 1, 1, {{1, 200}, C, C, C, {1000, 1000}}, play, {6, 3, 0, 1}, "B--", 1, 0, "5", "6"},
        {"runner on second only: safe at third", 2, 0, 0, 6, 3, 2, 1, 1, 1, {{1, 200}, C, C, C, {1, 1000}}, play, {6, 3, 1, 1}, "B-2", 0, 0, "", ""},
        {"runner on second only: no throw, he stays", 2, 0, 0, 6, 3, 2, 1, 1, 1, {{2, 200}, {2, 1000}, C, C, C}, play, {1, 1, 0, 0}, "-2-", 1, 0, "3", "6"},
        {"runner on second, ball to the right side: he moves up", 2, 0, 0, 4, 6, 2, 1, 1, 1, {{2, 1000}, C, C, C}, play, {1, 1, 0, 0}, "--2", 1, 0, "3", "4"},
        {"runner on second, slow roller to third: he moves up", 2, 0, 0, 5, 2, 1, 1, 0, 1, {{2, 1000}, C, C, C}, play, {1, 1, 0, 0}, "--2", 1, 0, "3", "5"},
        {"runner on second, ball to short: a quick runner moves up", 2, 0, 0, 6, 4, 2, 1, 1, 1, {{2, 1000}, C, C, C}, play, {1, 1, 0, 0}, "--2", 1, 0, "3", "6"},
        {"runner on second, slow ball to the pitcher: he stays", 2, 0, 0, 1, 2, 0, 1, 0, 1, {{2, 1000}, C, C, C}, play, {1, 1, 0, 0}, "-2-", 1, 0, "3", "1"},
        {"second and third, infield back: both move up", 6, 0, 0, 4, 7, 2, 1, 1, 1, {{2, 1000}, C, C, C}, play, {1, 1, 0, 0}, "--2", 1, 1, "3", "4"},
        {"runner on first, slow ball: no double play", 1, 0, 0, 4, 6, 2, 1, 0, 1, {C, C, C}, play, {1, 1, 0, 0}, "-1-", 1, 0, "3", "4"},
        {"runner on first going: no double play", 1, 1, 0, 6, 4, 2, 1, 2, 1, {C, C, C}, play, {1, 1, 0, 0}, "-1-", 1, 0, "3", "6"},
        {"second baseman toward first, hard play: no double play", 1, 0, 0, 4, 8, 2, 3, 1, 1, {C, C}, play, {1, 1, 0, 0}, "-1-", 1, 0, "3", "4"},
        {"shortstop, hard play beyond his rating: no double play", 1, 0, 0, 6, 4, 2, 3, 1, 1, {{300, 300}, C, C}, play, {1, 1, 0, 0}, "-1-", 1, 0, "3", "6"},
        {"very hard ball in front of the third baseman: no double play", 1, 0, 0, 5, 2, 1, 4, 1, 1, {C, C}, play, {1, 1, 0, 0}, "-1-", 1, 0, "3", "5"},
        {"left fielder fields it: out at first, runners move up", 3, 0, 0, 7, 0, 2, 1, 1, 1, {C, C}, play, {1, 1, 0, 0}, "-12", 1, 0, "3", "7"},
        {"shortstop: to second and first", 1, 0, 0, 6, 4, 2, 1, 1, 1, {C, C, {1, 1200}}, dp, {18, 2, 1, 0}, "---", 2, 0, "34", "46"},
        {"catcher: to second and first", 1, 0, 0, 2, 5, 0, 1, 0, 1, {C, {2, 4}, C, {1, 1200}}, dp, {18, 2, 1, 0}, "---", 2, 0, "36", "26"},
        {"first baseman down the line: first, then second", 1, 0, 0, 3, 9, 2, 1, 1, 1, {C, {1, 1000}}, dp, {21, 1, 2, 0}, "---", 2, 0, "36", "3"},
        {"first baseman: to second and back", 1, 0, 0, 3, 8, 1, 1, 1, 1, {C, C, {1, 1000}, {5, 10}}, dp, {20, 2, 1, 0}, "---", 2, 0, "36", "36"},
        {"third baseman down the line with two on: third, then first", 3, 0, 0, 5, 1, 2, 1, 1, 1, {{1, 500}, C, {1, 1100}}, dp, {22, 3, 1, 0}, "-1-", 2, 0, "35", "5"},
        {"one out, third baseman down the line: no triple play try", 3, 0, 1, 5, 1, 2, 1, 1, 1, {C, {1, 1100}}, dp, {22, 3, 1, 0}, "1--", 3, 0, "35", "5"},
    };
    for (const TREE_CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this and the next line, events and runs would pile up over the rows and a check
        // could read those of an earlier play.
        outlets.events.clear();
        game->pending_runs.clear();
        // Outs are set outright, because a row may end with three and the next must not start from
        // there.
        game->outs = c.outs;
        game->infield_positioning = c.infield;
        put_runners(c.runners, c.going);
        set_ball(c.fielder, c.direction, c.depth, c.difficulty, c.speed);
        // Credits run on in the players' lines from row to row. They are noted right before the
        // play, so that the row's strings hold just what this play adds.
        remember_credits();
        script_play(c.draws);
        game->play_groundball();
        expect_play(c.code, c.details, c.bases, c.outs_after, c.runs, c.putouts, c.assists);
        reset_random_generator();
    }
    // Checked once for the whole table: an error reported in any row fails the test here, where
    // the trace no longer names the row.
    EXPECT_TRUE(hooks.errors.empty());
}

// The runner on third is safe when a draw 1..1000 is below his number; the number by the
// force or tag play, the alignment, the ball and whether he was running.
TEST_F(GroundBall, TheRaceHomeByForceOrTag)
{
    // The numbers are written as sums to keep their terms visible. With the infield back they are
    // twice the runner's score of 100, plus 200 for a force or 500 for a tag, less something for
    // the speed of the ball, plus 400 for a running start. Force, hard ball, running: 200 + 200 -
    // 150 + 400 = 650, from which the shortstop's rating is then taken.
    struct CASE
    {
        const char* name;
        int32_t runners, going;
        int32_t fielder, infield, speed;
        int32_t number; // the first draw that gets him out, before the fielder's rating
        bool rated;     // the fielder's rating is taken off
        // The event's fourth detail: 0 with the bases loaded, 1 where second is empty and nobody
        // forces the man on third.
        int32_t tag;
    } const cases[] = {
        {"force, infield in", 7, 0, 6, 2, 1, 0, false, 0},
        {"force, infield in, running", 7, 4, 6, 2, 1, 100, true, 0},
        {"force, infield back, late tie, slow ball", 7, 0, 6, 1, 0, 2 * 100 + 200, true, 0},
        {"force, infield back, late tie, normal ball", 7, 0, 6, 1, 1, 2 * 100 + 200 - 100, true, 0},
        {"force, infield back, late tie, hard ball, running", 7, 4, 6, 1, 2, 2 * 100 + 200 - 150 + 400, true, 0},
        {"tag, pitcher fields", 4, 0, 1, 1, 1, 10, false, 1},
        {"tag, infield in, running", 5, 4, 6, 2, 1, 100 + 100, true, 1},
        {"tag, infield back, late tie, normal ball", 4, 0, 6, 1, 1, 2 * 100 + 500 - 50, true, 1},
        {"tag, infield back, late tie, hard ball, running", 5, 4, 6, 1, 2, 2 * 100 + 500 - 300 + 400, true, 1},
    };
    // The home side bats, tied in the ninth.
    game->batting_side = 1;
    // Side 0 takes the field, so the pitcher below has to come from side 0, and the batter and all
    // three runners from side 1.
    game->fielding_side = 0;
    batter = hitter(1, game_fixture::CENTER_FIELD);
    game->current_batter = batter;
    game->current_pitcher = static_cast<PLAYER*>(game->pitchers_used[0].items[0]);
    scheduled->innings = 9;
    runners[0] = hitter(1, game_fixture::BENCH_CATCHER);
    runners[1] = hitter(1, game_fixture::BENCH_INFIELDER);
    runners[2] = hitter(1, game_fixture::BENCH_OUTFIELDER);
    // The man on third is the one who races home, and his score of 100 is the 2 * 100 in the
    // table.
    runners[2]->running_ratings.speed = 100;
    runners[2]->running_ratings.baserunning = 100;
    // Looked up after the sides are swapped: the call is given no side, and the ratings must land
    // on the man who fields in this test.
    PLAYER* shortstop = game->get_fielding_player(6);
    ASSERT_NE(shortstop, nullptr);
    shortstop->fielding_ratings.infield_range = 150;
    shortstop->fielding_ratings.infield_arm = 150;
    shortstop->fielding_ratings.turn_doubleplay = 150;
    shortstop->fielding_ratings.infield_error = 150;
    // With a rating of 0 the rated rows would pass whether or not the rating is taken off.
    ASSERT_GT(shortstop->get_fielding_rating_at(6, true), 0);
    for (const CASE& c : cases)
        for (const bool safe : {true, false})
        {
            SCOPED_TRACE(testing::Message() << c.name << (safe ? ", safe" : ", out"));
            // Draws start at 1, so a number of 0 or 1 leaves no draw below it. That is the plain
            // force with the infield in: the runner is out on any draw and there is no safe half
            // to play.
            if (safe && c.number <= 1)
                continue;
            PLAYER* fielder = game->get_fielding_player(c.fielder);
            ASSERT_NE(fielder, nullptr);
            // Asked of the player instead of written out, so the test pins that the rating is
            // subtracted and not how the separate ratings are weighed into it.
            const int32_t rating = fielder->get_fielding_rating_at(static_cast<int16_t>(c.fielder), true);
            const int32_t number = c.number - (c.rated ? rating : 0);
            outlets.events.clear();
            game->pending_runs.clear();
            game->outs = 0;
            game->infield_positioning = c.infield;
            put_runners(c.runners, c.going);
            set_ball(c.fielder, 4, 2, 1, c.speed);
            remember_credits();
            std::vector<std::pair<int32_t, int32_t>> draws = {game_fixture::CLEAN, game_fixture::CLEAN};
            if (c.runners != 4)
                draws.push_back(game_fixture::CLEAN); // the throw home with two or more on
            // The two draws sit on either side of the edge: number - 1 is the last safe one and
            // number the first that gets him out. For the pitcher's tag row that is 9 and 10 of
            // 1000. The max lifts the 0 of the plain force to 1, the lowest draw there is.
            draws.push_back({safe ? number - 1 : std::max(number, 1), 1000});
            script_play(draws);
            // These two never come out of the tree: a loaded force that does not go home
            // first tries the double play, and the pitcher only throws home for a
            // runner who is forced or running.
            if ((c.runners == 7 && c.going == 0) || c.fielder == 1)
                game->play_force_at_home();
            else
                game->play_groundball();
            // A draw left over would mean that the race was settled without the value placed at
            // the edge.
            EXPECT_EQ(count_scripted_random_draws(), 0);
            const game_fixture::RECORDED_EVENT event = first_event(GAME_EVENT_GROUND_PLAY);
            EXPECT_EQ(event.details[0], 6);
            EXPECT_EQ(event.details[1], 4);
            EXPECT_EQ(event.details[2], safe ? 1 : 0);
            EXPECT_EQ(event.details[3], c.tag);
            // Safe or out, he is gone from third, because he has either scored or been retired.
            EXPECT_EQ(game->runner_on[2] == runners[2], false);
            EXPECT_EQ(game->pending_runs.count, safe ? 1 : 0);
            EXPECT_EQ(game->outs, safe ? 0 : 1);
            // The out at home is the catcher's putout; a safe runner gives nobody one.
            EXPECT_EQ(credited(true), safe ? "" : "2");
            reset_random_generator();
        }
}

// Calls the throw directly, so the choice to make it is not part of the test. The number is twice
// the runner's 150 plus 200, less the shortstop's rating: a rating of 100, say, would give 400,
// with 399 safe and 400 out.
TEST_F(GroundBall, ThrowToThirdRacesTheRunnerFromSecond)
{
    PLAYER* shortstop = game->get_fielding_player(6);
    ASSERT_NE(shortstop, nullptr);
    const int32_t number = 2 * 150 + 200 - shortstop->get_fielding_rating_at(6, true);
    for (const bool safe : {true, false})
    {
        SCOPED_TRACE(safe);
        game->outs = 0;
        put_runners(2);
        set_ball(6, 3, 2, 1, 1);
        // The race is the fourth draw. The three before it must be filled, or the edge value would
        // be spent on an earlier question.
        script_play({game_fixture::CLEAN, game_fixture::CLEAN, game_fixture::CLEAN, {safe ? number - 1 : number, 1000}});
        game->play_throw_to_third();
        // The batter reaches first either way, since the ball went elsewhere; when safe, the man
        // from second stands on third.
        EXPECT_EQ(bases(), safe ? "B-2" : "B--");
        EXPECT_EQ(game->outs, safe ? 0 : 1);
        // The third baseman is named as the man taking the throw whether or not it is in time.
        EXPECT_EQ(game->second_fielder, 5);
    }
}

// Drawn in with the bases loaded, a smash right at the fielder late in a close game goes
// home on a coin flip; early or not close, he takes the out at first.
TEST_F(GroundBall, DrawnInFielderGoesHomeOnASmashLateAndClose)
{
    // The rows straddle both limits: inning 8 with 3 runs between the sides still qualifies, while
    // inning 7 or a gap of 4 does not. The second row repeats the first and changes just the coin.
    struct CASE
    {
        int32_t inning, runs_apart;
        bool coin;
        bool home;
    } const cases[] = {
        {8, 3, true, true}, {8, 3, false, false}, {7, 3, true, false}, {9, 4, true, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "inning " << c.inning << " apart " << c.runs_apart << " coin " << c.coin);
        outlets.events.clear();
        game->pending_runs.clear();
        scheduled->innings = static_cast<uint8_t>(c.inning);
        scheduled->runs0 = 0;
        scheduled->runs1 = static_cast<uint8_t>(c.runs_apart);
        game->outs = 0;
        game->infield_positioning = 3; // corners in
        put_runners(7);
        set_ball(5, 2, 1, 0, 2);
        // A 1 out of 2 is the side of the coin that sends the ball home.
        std::vector<std::pair<int32_t, int32_t>> draws = {{c.coin ? 1 : 2, 2}};
        // Going home takes four more draws, the last being the race. Its 1000 of 1000 retires the
        // runner, but the test looks at where the ball went, not at the result.
        if (c.home)
            draws.insert(draws.end(), {game_fixture::CLEAN, game_fixture::CLEAN, game_fixture::CLEAN, {1000, 1000}});
        script_play(draws);
        game->play_groundball();
        const game_fixture::RECORDED_EVENT event = first_event(GAME_EVENT_GROUND_PLAY);
        // The code is compared first, so details[1] is read just for a ground play, where base 4
        // means home. An out at first makes the whole expression false.
        EXPECT_EQ(event.code == GAME_EVENT_GROUND_PLAY && event.details[1] == 4, c.home);
        reset_random_generator();
    }
}

// The players' game lines run on through both passes, while the league totals move in the regular
// season alone: at-bats read 1 and then 2 for the batter, but the league gains 1 and then 0. The
// expected values therefore depend on the regular season coming first.
TEST_F(GroundBall, RecordsTheAtBatAndTheGroundBall)
{
    for (const int16_t type : {GAME_TYPE_REGULAR_SEASON, GAME_TYPE_EXHIBITION})
    {
        SCOPED_TRACE(type);
        scheduled->game_type = type;
        const int32_t league_ab = league->position_batting_totals[0].ab;
        const int32_t league_gb = league->league_pitching_totals.gb;
        game->outs = 1;
        game->balls = 2;
        game->strikes = 1;
        put_runners(0);
        set_ball(6, 4, 2, 1, 1);
        script_play({{2, 1000}, game_fixture::CLEAN, game_fixture::CLEAN, game_fixture::CLEAN});
        game->play_groundball();
        const SHORT_BATTING_STATS* record = batter->last_plate_appearance;
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->result, PA_GROUND_OUT);
        // The record keeps the outs from before the play: one was out when the ball was hit, and
        // this play makes the second.
        EXPECT_EQ(record->outs, 1);
        EXPECT_EQ(record->balls, 2);
        ASSERT_NE(batter->game_batting_line, nullptr);
        ASSERT_NE(pitcher->game_pitching_line, nullptr);
        EXPECT_EQ(batter->game_batting_line->ab, type == GAME_TYPE_REGULAR_SEASON ? 1 : 2);
        EXPECT_EQ(batter->game_batting_line->gdp, 0);
        EXPECT_EQ(pitcher->game_pitching_line->gb, type == GAME_TYPE_REGULAR_SEASON ? 1 : 2);
        EXPECT_EQ(pitcher->game_pitching_line->bf, type == GAME_TYPE_REGULAR_SEASON ? 1 : 2);
        const int32_t counted = type == GAME_TYPE_REGULAR_SEASON ? 1 : 0;
        EXPECT_EQ(league->position_batting_totals[0].ab - league_ab, counted);
        EXPECT_EQ(league->league_pitching_totals.gb - league_gb, counted);
    }
}

// The ball that hits the pitcher is retold as a hard ball up the middle.
TEST_F(GroundBall, TheBallOffThePitcherIsRetoldUpTheMiddle)
{
    // The ball is set with direction 7 and speed 0, so the lane 5 and speed 2 read below must come
    // from the retelling and cannot be left from the set-up.
    put_runners(0);
    set_ball(4, 7, 2, 1, 0);
    script({{1, 1000}});
    game->play_groundball();
    EXPECT_EQ(game->hit_location, 3);
    EXPECT_EQ(game->infield_lane, 5);
    EXPECT_EQ(game->ball_speed, 2);
    // The pitcher is kept as the man the ball got past and the first baseman as the one who takes
    // the throw, which agrees with assists "16" and putout "3" in the tree's row for this play.
    EXPECT_EQ(game->beaten_infielder, 1);
    EXPECT_EQ(game->second_fielder, 3);
}
} // namespace
