// The error checks: each chance read off as the exact threshold of its odds test (the
// draw at the chance charges the error, the draw above it does not), and what each kind
// of error does to the runners, the batter, the books and the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "util/engine.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "tests/sim/engine/plate_appearance_fixture.h"

namespace
{
using game_fixture::PlateAppearanceFixture;

using EVENT = std::array<int32_t, 6>;

class RECORDING_OUTLETS final : public GAME_EVENT_OUTLETS
{
  public:
    std::vector<EVENT> events;
    // Only the error events: the runners' own moves have theirs too.
    void write_scoring_log_line(GAME*, int32_t code, const int32_t* d) override
    {
        if (code == GAME_EVENT_ERROR)
            events.push_back({code, d[0], d[1], d[2], d[3], d[4]});
    }
};

constexpr int32_t FAIR_LOCATION = 40;

class ErrorChecks : public PlateAppearanceFixture
{
  protected:
    RECORDING_OUTLETS outlets;
    GAME_EVENT_OUTLETS* outlets_before = nullptr;

    void SetUp() override
    {
        PlateAppearanceFixture::SetUp();
        outlets_before = install_game_event_outlets(&outlets);
        game->scoring_log_on = 1;
        game->ball_type = BALL_TYPE_GROUND_BALL;
        game->hit_location = FAIR_LOCATION;
        game->range_class = 1;
        batter->game.game_position = 8;
    }
    void TearDown() override
    {
        install_game_event_outlets(outlets_before);
        PlateAppearanceFixture::TearDown();
    }

    PLAYER* at(int32_t position) { return game->get_fielding_player(position); }
    PLAYER* set_fielder(int32_t position, uint8_t infield_error, uint8_t outfield_error, uint8_t experience)
    {
        PLAYER* p = at(position);
        p->fielding_ratings.infield_error = infield_error;
        p->fielding_ratings.outfield_error = outfield_error;
        p->fielding_experience[position] = experience;
        return p;
    }
    // Bases from a mask: 1 first, 2 second, 4 third, filled with the visitors' bench.
    void put_runners(int32_t mask)
    {
        const int32_t who[3] = {game_fixture::BENCH_CATCHER, game_fixture::BENCH_INFIELDER,
                                game_fixture::BENCH_OUTFIELDER};
        for (int32_t b = 0; b < 3; ++b)
            game->runner_on[b] = (mask & (1 << b)) != 0 ? hitter(0, who[b]) : nullptr;
    }
    PLAYER* runner_from(int32_t base)
    {
        const int32_t who[3] = {game_fixture::BENCH_CATCHER, game_fixture::BENCH_INFIELDER,
                                game_fixture::BENCH_OUTFIELDER};
        return hitter(0, who[base]);
    }
    // The exact threshold of a check's odds test on the range: the draw at `chance`
    // charges an error, the draw just above does not. Each try starts from the same
    // situation (set by `arrange`).
    void expect_threshold(const std::function<void()>& arrange, const std::function<bool()>& check,
                          int32_t range, int32_t chance)
    {
        arrange();
        script({{chance, range}});
        EXPECT_TRUE(check()) << "draw " << chance << " of " << range;
        arrange();
        script({{chance + 1, range}});
        EXPECT_FALSE(check()) << "draw " << chance + 1 << " of " << range;
        reset_random_generator();
    }
    void clear_play()
    {
        game->error_on_play = game->runs_unearned_on_play = game->error_in_half_inning = 0;
        game->pa_ended_by_runner_play = 0;
        game->pending_runs.clear();
        put_runners(0);
        outlets.events.clear();
    }
};

TEST_F(ErrorChecks, FieldingErrorChanceFollowsTheExperienceCurveAndThePosition)
{
    struct CASE
    {
        int32_t position;
        uint8_t rating; // infield error for positions 1..6, outfield error beyond
        uint8_t experience;
        int32_t ball_type;
        uint8_t wet;
        int32_t range;
        int32_t chance;
    } const cases[] = {
        {4, 200, 10, BALL_TYPE_GROUND_BALL, 0, 7500, 384},  // 4 x 30 + 200, x 1.2
        {4, 200, 30, BALL_TYPE_GROUND_BALL, 0, 7500, 288},  // 3 x 30 + 150
        {4, 200, 70, BALL_TYPE_GROUND_BALL, 0, 7500, 192},  // 2 x 30 + 100
        {4, 200, 150, BALL_TYPE_GROUND_BALL, 0, 7500, 96},  // 30 + 200 - 150
        {6, 200, 200, BALL_TYPE_GROUND_BALL, 0, 7500, 90},  // 36 raised to 75, x 1.2
        {5, 130, 200, BALL_TYPE_GROUND_BALL, 0, 7500, 180}, // 100 x 1.5 x 1.2
        {3, 130, 200, BALL_TYPE_GROUND_BALL, 0, 7500, 132}, // 100 + 10
        {1, 30, 10, BALL_TYPE_GROUND_BALL, 0, 7500, 400},   // 1000 / 3 = 333, x 1.2
        {4, 1, 0, BALL_TYPE_GROUND_BALL, 0, 7500, 800},     // capped
        {4, 30, 10, BALL_TYPE_LINE_DRIVE, 0, 7500, 240},    // in the air: a fifth
        {4, 30, 200, BALL_TYPE_GROUND_BALL, 0, 7500, 240},  // dry
        {4, 30, 200, BALL_TYPE_GROUND_BALL, 1, 7500, 480},  // a wet field doubles it
        {7, 200, 200, BALL_TYPE_FLY_BALL, 0, 19000, 84},    // 20 + 50, x 1.2
        {7, 200, 200, BALL_TYPE_FLY_BALL, 1, 19000, 84},    // wet does not touch outfielders
        {8, 200, 200, BALL_TYPE_FLY_BALL, 0, 19000, 60},    // no +50 in center; at least 50
        {9, 200, 200, BALL_TYPE_POP_UP, 0, 19000, 8},       // a pop-up: a tenth
        {9, 100, 10, BALL_TYPE_FLY_BALL, 0, 19000, 876},    // 4 x 120 + 200 + 50, x 1.2
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " expected " << c.chance);
        if (c.position <= 6)
            set_fielder(c.position, c.rating, 0, c.experience);
        else
            set_fielder(c.position, 0, c.rating, c.experience);
        const auto arrange = [&]
        {
            clear_play();
            game->ball_type = c.ball_type;
            game->wet_field = c.wet;
            game->outs = 0;
            game->ball_depth = 0;
        };
        // Outfield errors draw the extra-base coin only for line drives and deep balls.
        expect_threshold(
            arrange, [&] { return game->check_fielding_error(c.position); }, c.range, c.chance);
    }
}

TEST_F(ErrorChecks, EngineFactorAndLeagueModifierScaleTheChance)
{
    set_fielder(6, 200, 0, 200);
    get_engine_factors().GAME_FIELDING_ERROR_FREQUENCY = 200;
    league->league_totals_mod_errors = 1.5;
    // 90 x 300 %.
    expect_threshold([&] { clear_play(); }, [&] { return game->check_fielding_error(6); }, 7500, 270);
}

TEST_F(ErrorChecks, BallsNoFielderMayBootNeverDrawAtAll)
{
    set_fielder(4, 1, 1, 0);
    struct CASE
    {
        const char* what;
        int32_t position;
        int32_t range_class;
        int32_t ball_type;
        int32_t location;
        int32_t runners;
        int16_t outs;
    } const cases[] = {
        {"hard ball", 4, 3, BALL_TYPE_GROUND_BALL, FAIR_LOCATION, 0, 0},
        {"very hard ball", 4, 4, BALL_TYPE_GROUND_BALL, FAIR_LOCATION, 0, 0},
        {"fly in foul ground", 4, 1, BALL_TYPE_FLY_BALL, 34, 0, 0},
        {"infield fly", 4, 1, BALL_TYPE_POP_UP, FAIR_LOCATION, 0b011, 1},
        {"no such position", 10, 1, BALL_TYPE_GROUND_BALL, FAIR_LOCATION, 0, 0},
        {"position zero", 0, 1, BALL_TYPE_GROUND_BALL, FAIR_LOCATION, 0, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        clear_play();
        put_runners(c.runners);
        game->outs = c.outs;
        game->range_class = c.range_class;
        game->ball_type = c.ball_type;
        game->hit_location = c.location;
        script({{1, 7500}});
        EXPECT_FALSE(game->check_fielding_error(c.position));
        EXPECT_EQ(count_scripted_random_draws(), 1) << "no draw was made";
        reset_random_generator();
    }
    // With two outs the pop-up with runners on first and second may be dropped.
    clear_play();
    put_runners(0b011);
    game->outs = 2;
    game->range_class = 1;
    game->ball_type = BALL_TYPE_POP_UP;
    game->hit_location = FAIR_LOCATION;
    script({{1, 7500}});
    EXPECT_TRUE(game->check_fielding_error(4));
}

TEST_F(ErrorChecks, InfieldFieldingErrorMovesEverybodyOneBaseAndBooksThePlay)
{
    set_fielder(6, 1, 0, 0);
    put_runners(0b101);
    script({{1, 7500}});
    ASSERT_TRUE(game->check_fielding_error(6));

    EXPECT_EQ(game->runner_on[0], batter);
    EXPECT_EQ(game->runner_on[1], runner_from(0));
    EXPECT_EQ(game->runner_on[2], nullptr);
    ASSERT_EQ(game->pending_runs.count, 1);
    EXPECT_EQ(game->pending_runs.items[0], runner_from(2));
    EXPECT_EQ(batter->game.reached_on_error, 1);
    EXPECT_EQ(game->error_on_play, 1);
    EXPECT_EQ(game->runs_unearned_on_play, 1);
    EXPECT_EQ(game->error_in_half_inning, 1);
    EXPECT_EQ(game->pa_ended_by_runner_play, 1);
    EXPECT_EQ(game->half_errors, 1);
    EXPECT_EQ(scheduled->errors1, 1);
    ASSERT_EQ(outlets.events.size(), 1u);
    EXPECT_EQ(outlets.events[0], (EVENT{GAME_EVENT_ERROR, 0, 6, 0, 0, 0}));
    ASSERT_NE(at(6)->game_fielding_line, nullptr);
    EXPECT_EQ(at(6)->game_fielding_line->e, 1);
    EXPECT_EQ(at(6)->game_fielding_line->tc, 1);
    ASSERT_NE(batter->game_batting_line, nullptr);
    EXPECT_EQ(batter->game_batting_line->ab, 1);
    EXPECT_EQ(batter->game_batting_line->pa, 1);
    ASSERT_NE(pitcher->game_pitching_line, nullptr);
    EXPECT_EQ(pitcher->game_pitching_line->bf, 1);
    EXPECT_EQ(pitcher->game_pitching_line->ab, 1);
    EXPECT_EQ(league->position_batting_totals[0].ab, 1);
    EXPECT_EQ(league->position_batting_totals[8].ab, 1);
    EXPECT_EQ(league->league_pitching_totals.bf, 1);
}

TEST_F(ErrorChecks, OnlyRegularSeasonGamesReachTheLeagueTotals)
{
    set_fielder(6, 1, 0, 0);
    scheduled->game_type = GAME_TYPE_EXHIBITION;
    script({{1, 7500}});
    ASSERT_TRUE(game->check_fielding_error(6));
    EXPECT_EQ(league->position_batting_totals[0].ab, 0);
    EXPECT_EQ(league->league_pitching_totals.bf, 0);
    EXPECT_EQ(batter->game_batting_line->ab, 1) << "the game's own lines still count";
    EXPECT_EQ(scheduled->errors1, 1);
}

TEST_F(ErrorChecks, OutfieldFieldingErrorGivesTwoBasesOnLinersDeepBallsAndWithTwoOuts)
{
    set_fielder(7, 0, 1, 0);
    struct CASE
    {
        const char* what;
        int32_t ball_type;
        int32_t depth;
        int16_t outs;
        std::vector<std::pair<int32_t, int32_t>> extra; // draws after the error's own
        bool two_bases;
    } const cases[] = {
        {"line drive, coin says two", BALL_TYPE_LINE_DRIVE, 0, 0, {{1, 2}}, true},
        {"line drive, coin says one", BALL_TYPE_LINE_DRIVE, 0, 0, {{2, 2}}, false},
        {"deep fly, 1 in 3 fails", BALL_TYPE_FLY_BALL, 3, 0, {{2, 3}}, true},
        {"deep fly, 1 in 3 holds", BALL_TYPE_FLY_BALL, 3, 0, {{1, 3}}, false},
        {"shallow fly", BALL_TYPE_FLY_BALL, 1, 0, {}, false},
        {"shallow fly, two outs", BALL_TYPE_FLY_BALL, 1, 2, {}, true},
        {"pop-up, two outs", BALL_TYPE_POP_UP, 0, 2, {}, true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        clear_play();
        put_runners(0b001);
        game->ball_type = c.ball_type;
        game->ball_depth = c.depth;
        game->outs = c.outs;
        std::vector<std::pair<int32_t, int32_t>> draws = {{1, 19000}};
        draws.insert(draws.end(), c.extra.begin(), c.extra.end());
        script(draws);
        ASSERT_TRUE(game->check_fielding_error(7));
        EXPECT_EQ(count_scripted_random_draws(), 0);
        EXPECT_EQ(outlets.events.at(0), (EVENT{GAME_EVENT_ERROR, 0, 7, c.two_bases ? 1 : 0, 0, 0}));
        EXPECT_EQ(game->runner_on[c.two_bases ? 1 : 0], batter);
        EXPECT_EQ(game->runner_on[c.two_bases ? 2 : 1], runner_from(0));
        EXPECT_EQ(game->runner_on[c.two_bases ? 0 : 2], nullptr);
        batter->game.reached_on_error = 0;
    }
}

TEST_F(ErrorChecks, ThrowingErrorChance)
{
    struct CASE
    {
        const char* what;
        int32_t position;
        int32_t base;
        uint8_t infield_error;
        uint8_t experience;
        uint8_t catcher_ability;
        uint8_t bunt;
        int32_t chance;
    } const cases[] = {
        {"second baseman", 4, 0, 30, 200, 0, 0, 137},     // 190 x 0.6 = 114, x 1.2
        {"on a bunt", 4, 0, 30, 200, 0, 1, 274},          // doubled
        {"shortstop", 6, 0, 30, 200, 0, 0, 228},          // 190 x 1.2
        {"third baseman", 5, 0, 100, 200, 0, 0, 216},     // 120 x 1.5 x 1.2
        {"first baseman", 3, 1, 30, 200, 0, 0, 114},      // 95 x 1.2
        {"pitcher to first", 1, 0, 30, 200, 0, 0, 137},   // 190 x 0.6 x 1.2
        {"pitcher to second", 1, 1, 120, 200, 0, 0, 360}, // 100 x 3 x 1.2
        {"floor", 6, 0, 200, 200, 0, 0, 75},
        {"ceiling", 6, 0, 1, 0, 0, 0, 600},
        {"catcher, his ability alone", 2, 1, 1, 0, 200, 0, 144}, // (260 - 200) x 2 x 1.2
        {"catcher, any error rating", 2, 1, 200, 200, 200, 0, 144},
        {"catcher, poor hands", 2, 1, 200, 200, 60, 0, 480},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        PLAYER* p = set_fielder(c.position, c.infield_error, 0, c.experience);
        p->fielding_ratings.catcher_ability = c.catcher_ability;
        const auto arrange = [&]
        {
            clear_play();
            game->bunt_play = c.bunt;
        };
        // The error's own draw (r, 1 in 3) follows the test when it succeeds.
        arrange();
        script({{c.chance, 7300}, {2, 3}});
        EXPECT_TRUE(game->check_throwing_error(c.position, c.base, true));
        arrange();
        script({{c.chance + 1, 7300}});
        EXPECT_FALSE(game->check_throwing_error(c.position, c.base, true));
        reset_random_generator();
    }
}

TEST_F(ErrorChecks, ThrowingErrorConsequences)
{
    struct CASE
    {
        const char* what;
        int32_t position;
        int32_t base;
        bool batter_runs;
        int32_t r;
        int32_t runners;
        EVENT event;
        int32_t batter_base; // -1 not placed
        int32_t first_runner_base;
        bool plate_appearance;
    } const cases[] = {
        {"wild to first", 6, 0, true, 2, 0b001, {GAME_EVENT_ERROR, 1, 6, 0, 1, 0}, 1, 2, true},
        {"to first, one base", 6, 0, true, 1, 0b001, {GAME_EVENT_ERROR, 1, 6, 0, 0, 0}, 0, 1, true},
        {"to second, one base", 4, 1, true, 2, 0b001, {GAME_EVENT_ERROR, 1, 4, 1, 0, 0}, 0, 1, true},
        {"catcher on a ground ball", 2, 0, true, 1, 0b001, {GAME_EVENT_ERROR, 1, 2, 0, 1, 0}, 1, 2, true},
        {"catcher on a steal", 2, 1, false, 1, 0b001, {GAME_EVENT_ERROR, 6, 2, 1, 0, 0}, -1, 2, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        set_fielder(c.position, 1, 0, 0);
        at(c.position)->fielding_ratings.catcher_ability = 1;
        clear_play();
        put_runners(c.runners);
        const int16_t at_bats = batter->game_batting_line != nullptr ? batter->game_batting_line->ab : 0;
        script({{1, 7300}, {c.r, 3}});
        ASSERT_TRUE(game->check_throwing_error(c.position, c.base, c.batter_runs));
        ASSERT_EQ(outlets.events.size(), 1u);
        EXPECT_EQ(outlets.events[0], c.event);
        EXPECT_EQ(game->runner_on[c.first_runner_base], runner_from(0));
        for (int32_t b = 0; b < 3; ++b)
            EXPECT_EQ(game->runner_on[b] == batter, b == c.batter_base) << "base " << b;
        EXPECT_EQ(game->error_on_play && game->runs_unearned_on_play && game->error_in_half_inning, true);
        EXPECT_EQ(at(c.position)->game_fielding_line->e > 0, true);
        const int16_t at_bats_after =
            batter->game_batting_line != nullptr ? batter->game_batting_line->ab : 0;
        EXPECT_EQ(at_bats_after - at_bats, c.plate_appearance ? 1 : 0);
    }
}

// Who owes his base to the bad throw decides whose later run is unearned: the batter when
// the throw went to first, the runner thrown at when it went to a lead base (the batter
// would have been safe on the fielder's choice anyway).
TEST_F(ErrorChecks, ABadThrowAtALeadRunnerSavesHimNotTheBatter)
{
    struct CASE
    {
        const char* what;
        bool catching; // a dropped throw, else a wild one
        int32_t position; // the thrower, or the receiver of a dropped throw
        int32_t base;
        bool batter_runs;
        int32_t runners;
        bool batter_on_error;
        int32_t runner_on_error; // the base the saved runner started from, -1 none
    } const cases[] = {
        {"wild to first", false, 6, 0, true, 0b001, true, -1},
        {"wild to second", false, 6, 1, true, 0b001, false, 0},
        {"wild to second, two on", false, 4, 1, true, 0b011, false, 0},
        {"wild to third", false, 5, 2, true, 0b010, false, 1},
        {"wild home: the runner scores on the play", false, 6, 3, true, 0b101, false, -1},
        {"catcher's wild throw to second on a ground ball", false, 2, 1, true, 0b001, false, 0},
        {"catcher's wild throw on a steal", false, 2, 1, false, 0b001, true, -1},
        {"dropped at first", true, 3, 0, true, 0b010, true, -1},
        {"dropped at second", true, 4, 1, true, 0b011, false, 0},
        {"dropped at third", true, 5, 2, true, 0b010, false, 1},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        set_fielder(c.position, 1, 1, 0);
        at(c.position)->fielding_ratings.catcher_ability = 1;
        clear_play();
        put_runners(c.runners);
        batter->game.reached_on_error = 0;
        for (int32_t b = 0; b < 3; ++b)
            runner_from(b)->game.reached_on_error = 0;
        if (c.catching)
        {
            script({{1, 17000}});
            ASSERT_TRUE(game->check_catching_error(c.position, 6, c.base));
        }
        else
        {
            script({{1, 7300}, {1, 3}});
            ASSERT_TRUE(game->check_throwing_error(c.position, c.base, c.batter_runs));
        }
        EXPECT_EQ(batter->game.reached_on_error, c.batter_on_error ? 1 : 0);
        for (int32_t b = 0; b < 3; ++b)
        {
            if ((c.runners & (1 << b)) != 0)
            {
                EXPECT_EQ(runner_from(b)->game.reached_on_error, b == c.runner_on_error ? 1 : 0)
                    << "the runner from base " << b;
            }
        }
        EXPECT_EQ(game->runs_unearned_on_play, 1);
        reset_random_generator();
    }
}

TEST_F(ErrorChecks, CatchingErrorOnlyWhereADropCounts)
{
    PLAYER* first = set_fielder(3, 0, 200, 200);
    // 20 / 4 = 5, x 1.2 = 6 on 17000.
    expect_threshold([&] { clear_play(); }, [&] { return game->check_catching_error(3, 6, 0); }, 17000, 6);
    set_fielder(4, 0, 120, 200); // 100 x 0.8 x 1.2
    expect_threshold(
        [&]
        {
            clear_play();
            put_runners(0b011);
        },
        [&] { return game->check_catching_error(4, 6, 1); }, 17000, 96);
    set_fielder(6, 0, 200, 200); // 20 ... floor is only for the seasoned: x 200 gives 20, x 1.3, x 1.2
    expect_threshold(
        [&]
        {
            clear_play();
            put_runners(0b011);
        },
        [&] { return game->check_catching_error(6, 4, 1); }, 17000, 31);
    set_fielder(1, 0, 220, 210); // 0 + 200 - 210 raised to 10, x 3, x 1.2
    expect_threshold([&] { clear_play(); }, [&] { return game->check_catching_error(1, 3, 0); }, 17000, 36);

    // A throw to second with one runner, or from an outfielder: nothing is drawn.
    clear_play();
    put_runners(0b001);
    script({{1, 17000}});
    EXPECT_FALSE(game->check_catching_error(4, 6, 1));
    EXPECT_FALSE(game->check_catching_error(3, 7, 0));
    EXPECT_EQ(count_scripted_random_draws(), 1);
    reset_random_generator();

    // The drop: one base for everybody, the batter on first.
    first->fielding_ratings.outfield_error = 1;
    clear_play();
    put_runners(0b110);
    const int16_t errors_before = first->game_fielding_line->e;
    script({{1, 17000}});
    ASSERT_TRUE(game->check_catching_error(3, 6, 0));
    EXPECT_EQ(outlets.events.at(0), (EVENT{GAME_EVENT_ERROR, 3, 3, 6, 0, 0}));
    EXPECT_EQ(game->runner_on[0], batter);
    EXPECT_EQ(game->runner_on[1], nullptr);
    EXPECT_EQ(game->runner_on[2], runner_from(1));
    EXPECT_EQ(game->pending_runs.count, 1);
    EXPECT_EQ(first->game_fielding_line->e, errors_before + 1);
    EXPECT_EQ(game->runs_unearned_on_play, 1);
}

TEST_F(ErrorChecks, OutfieldErrorOnASingleGivesEveryRunnerAnExtraBase)
{
    PLAYER* left = set_fielder(7, 0, 200, 200);
    // 20 x 1.2 on 16000; only on the ground or a liner.
    expect_threshold([&] { clear_play(); }, [&] { return game->check_outfield_error_on_hit(7); }, 16000, 24);
    clear_play();
    game->ball_type = BALL_TYPE_FLY_BALL;
    script({{1, 16000}});
    EXPECT_FALSE(game->check_outfield_error_on_hit(7));
    EXPECT_FALSE(game->check_outfield_error_on_hit(6)) << "infielders make no such error";
    EXPECT_EQ(count_scripted_random_draws(), 1);
    reset_random_generator();

    game->ball_type = BALL_TYPE_LINE_DRIVE;
    clear_play();
    put_runners(0b011);
    const int16_t errors_before = left->game_fielding_line->e;
    script({{1, 16000}});
    ASSERT_TRUE(game->check_outfield_error_on_hit(7));
    EXPECT_EQ(outlets.events.at(0), (EVENT{GAME_EVENT_ERROR, 4, 7, 0, 0, 0}));
    EXPECT_EQ(game->runner_on[1], batter);
    EXPECT_EQ(game->runner_on[2], runner_from(0));
    EXPECT_EQ(game->runner_on[0], nullptr);
    ASSERT_EQ(game->pending_runs.count, 1);
    EXPECT_EQ(runner_from(1)->game.reached_on_error, 1);
    EXPECT_EQ(game->error_on_play, 1);
    EXPECT_EQ(game->runs_unearned_on_play, 0) << "the single keeps its earned-run flags";
    EXPECT_EQ(left->game_fielding_line->e, errors_before + 1);
}

TEST_F(ErrorChecks, OutfieldThrowingError)
{
    set_fielder(9, 0, 200, 200); // 20 + 50, x 1.2
    expect_threshold(
        [&]
        {
            clear_play();
            put_runners(0b010);
        },
        [&] { return game->check_outfield_throwing_error(9, 2); }, 4000, 84);
    set_fielder(8, 0, 220, 220); // 0, x 1.2, raised to 20
    expect_threshold(
        [&]
        {
            clear_play();
            put_runners(0b011);
        },
        [&] { return game->check_outfield_throwing_error(8, 3); }, 4000, 20);
    // A throw home with one runner on is never wild.
    clear_play();
    put_runners(0b100);
    script({{1, 4000}});
    EXPECT_FALSE(game->check_outfield_throwing_error(8, 3));
    EXPECT_EQ(count_scripted_random_draws(), 1);
    reset_random_generator();

    clear_play();
    put_runners(0b110);
    script({{1, 4000}});
    ASSERT_TRUE(game->check_outfield_throwing_error(8, 3));
    EXPECT_EQ(outlets.events.at(0), (EVENT{GAME_EVENT_ERROR, 5, 8, 3, 1, 0}));
    EXPECT_EQ(runner_from(1)->game.reached_on_error, 1);
    EXPECT_EQ(game->runner_on[2], runner_from(1));
    EXPECT_EQ(game->pending_runs.count, 1);
    EXPECT_EQ(game->runner_on[0], nullptr) << "the batter is not placed by the throw";
    EXPECT_EQ(game->pa_ended_by_runner_play, 1);
}

TEST_F(ErrorChecks, DroppedFoulFlyKeepsTheBatterUp)
{
    set_fielder(7, 0, 200, 200);
    set_fielder(2, 200, 0, 200);
    game->ball_type = BALL_TYPE_FLY_BALL;
    game->fielder = 5;

    script({{21, 1000}});
    EXPECT_FALSE(game->try_foul_fly_error()) << "no catchable foul fly";
    EXPECT_EQ(count_scripted_random_draws(), 0);

    // Left field: 20, x 1.2 = 24 on 5000. One above holds on.
    script({{20, 1000}, {1, 3}, {1, 2}, {25, 5000}});
    EXPECT_FALSE(game->try_foul_fly_error());
    EXPECT_EQ(game->hit_location, 54);
    EXPECT_EQ(game->ball_depth, 1);

    // The catcher at 11: 30 + 200 - 200, no outfield factor.
    game->new_pa_pending = 0;
    script({{20, 1000}, {2, 3}, {1, 3}, {30, 5000}});
    ASSERT_TRUE(game->try_foul_fly_error());
    EXPECT_EQ(game->hit_location, 11);
    EXPECT_EQ(game->ball_depth, 0);
    EXPECT_EQ(game->ball_type, BALL_TYPE_POP_UP);
    EXPECT_EQ(game->new_pa_pending, 1);
    EXPECT_EQ(game->fielder, 5) << "restored after the event";
    EXPECT_EQ(outlets.events.at(0), (EVENT{GAME_EVENT_ERROR, 2, 2, 0, 0, 0}));
    EXPECT_EQ(batter->game.reached_on_error, 1);
    EXPECT_EQ(game->error_in_half_inning, 1);
    EXPECT_EQ(scheduled->errors1, 1);
    EXPECT_EQ(at(2)->game_fielding_line->e, 1);

    // A pop-up foul: a tenth before the outfielder's x 1.2 (200 / 10 x 1.2 = 24).
    set_fielder(9, 0, 20, 200);
    game->ball_type = BALL_TYPE_POP_UP;
    script({{20, 1000}, {1, 3}, {2, 2}, {25, 5000}});
    EXPECT_FALSE(game->try_foul_fly_error());
    EXPECT_EQ(game->hit_location, 75);
    script({{20, 1000}, {1, 3}, {2, 2}, {24, 5000}});
    EXPECT_TRUE(game->try_foul_fly_error());
}

TEST_F(ErrorChecks, FoulGroundCodesAreTheOnesTheCheckSkips)
{
    const std::vector<int32_t> foul = {5, 7, 9, 11, 17, 18, 21, 33, 34, 37, 50, 52, 54, 71, 73, 75};
    for (int32_t code = 0; code <= 77; ++code)
    {
        game->hit_location = code;
        const bool listed = std::find(foul.begin(), foul.end(), code) != foul.end();
        EXPECT_EQ(game->is_foul_location(), listed) << code;
    }
}
} // namespace
