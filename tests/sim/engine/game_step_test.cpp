// The pitch step and the plays around the pitch: scripted draws for the branches,
// seeded games for the bookkeeping that must agree after every pitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/players/statistics_counts.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "sim/engine/game_decisions.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "tests/sim/engine/average_players.h"
#include "tests/sim/engine/plate_appearance_fixture.h"
#include "util/engine.h"
#include "util/random_numbers.h"

namespace
{
using game_fixture::PlateAppearanceFixture;

// What the commentary and the scoring log are told, code and first detail each.
struct RECORDING_OUTLETS final : GAME_EVENT_OUTLETS
{
    std::vector<std::pair<int32_t, int32_t>> told, logged;
    void narrate(GAME*, int32_t code, const int32_t* details) override
    {
        told.emplace_back(code, details[0]);
    }
    void write_scoring_log_line(GAME*, int32_t code, const int32_t* details) override
    {
        logged.emplace_back(code, details[0]);
    }
};

class PitchStep : public PlateAppearanceFixture
{
  protected:
    // The fixture's game told and logged into outlets, with every starting fielder known
    // to the log; gives the outlets installed before.
    GAME_EVENT_OUTLETS* watch_newcomer_looks(GAME_EVENT_OUTLETS& outlets)
    {
        GAME_EVENT_OUTLETS* before = install_game_event_outlets(&outlets);
        game->pbp_on = 1;
        game->scoring_log_on = 1;
        for (int32_t position = 2; position <= 9; ++position)
            if (PLAYER* fielder = game->get_fielding_player(position); fielder != nullptr)
                fielder->game.game_logged_at_position = 1;
        return before;
    }

    // Bases from a mask: 1 first, 2 second, 4 third, filled with bench players.
    void put_runners(int32_t mask)
    {
        PLAYER* const bench[3] = {hitter(0, game_fixture::BENCH_CATCHER),
                                  hitter(0, game_fixture::BENCH_INFIELDER),
                                  hitter(0, game_fixture::BENCH_OUTFIELDER)};
        game_fixture::put_runners(*game, mask, bench);
    }
    int32_t runner_mask() const { return game_fixture::runner_mask(*game); }
    int32_t line_total(int32_t side) const
    {
        int32_t sum = 0;
        for (int32_t i = 0; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
            sum += side == 0 ? scheduled->line_score0[i] : scheduled->line_score1[i];
        return sum;
    }
};

TEST_F(PitchStep, SettlingMovesForcedRunnersAndScores)
{
    struct CASE
    {
        int32_t outcome;
        int32_t before;
        int32_t after;
        int32_t runs;
        int32_t outs;
        int32_t hits;
    } const cases[] = {
        {PA_WALK, 0b101, 0b111, 0, 0, 0},      {PA_WALK, 0b111, 0b111, 1, 0, 0},
        {PA_WALK, 0b010, 0b011, 0, 0, 0},      {PA_HIT_BY_PITCH, 0b100, 0b101, 0, 0, 0},
        {PA_SINGLE, 0b100, 0b001, 1, 0, 1},    {PA_DOUBLE, 0b110, 0b010, 2, 0, 1},
        {PA_TRIPLE, 0b011, 0b100, 2, 0, 1},    {PA_HOME_RUN, 0b111, 0b000, 4, 0, 1},
        {PA_STRIKEOUT, 0b111, 0b111, 0, 1, 0}, {PA_GROUND_OUT, 0b001, 0b010, 0, 1, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "outcome " << c.outcome << " bases " << c.before);
        scheduled->runs0 = 0;
        scheduled->hits0 = 0;
        scheduled->line_score0[1] = 0;
        game->outs = 0;
        put_runners(c.before);
        game->pa_outcome = c.outcome;
        game->play_outcome();
        game->score_runs();
        EXPECT_EQ(runner_mask(), c.after);
        EXPECT_EQ(scheduled->runs0, c.runs);
        EXPECT_EQ(scheduled->line_score0[1], c.runs);
        EXPECT_EQ(game->outs, c.outs);
        EXPECT_EQ(scheduled->hits0, c.hits);
        if (c.after & 1 && c.outcome != PA_STRIKEOUT && c.outcome != PA_GROUND_OUT)
        {
            EXPECT_EQ(game->runner_on[0] == batter, c.outcome != PA_DOUBLE && c.outcome != PA_TRIPLE);
        }
    }
}

TEST_F(PitchStep, NoPitchToProcessIsReported)
{
    EXPECT_FALSE(game->process_play());
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "NO CURRENT PITCH IN PROCESS PLAY!");
}

TEST_F(PitchStep, OnlyTheDecidingPitchEndsThePlateAppearance)
{
    struct CASE
    {
        int32_t outcome;
        int16_t balls, strikes;
        int32_t pitch;
        bool ends;
    } const cases[] = {
        {PA_WALK, 2, 0, PITCH_BALL, false},
        {PA_WALK, 3, 1, PITCH_BALL, true},
        {PA_WALK, 3, 1, PITCH_FOUL, false},
        {PA_STRIKEOUT, 1, 1, PITCH_CALLED_STRIKE, false},
        {PA_STRIKEOUT, 1, 2, PITCH_SWINGING_STRIKE, true},
        {PA_STRIKEOUT, 1, 2, PITCH_FOUL, false},
        {PA_SINGLE, 0, 2, PITCH_FOUL, false},
        {PA_SINGLE, 0, 0, PITCH_IN_PLAY, true},
        // A hit batter is hit by the pitch drawn to be put in play, not by a foul before it.
        {PA_HIT_BY_PITCH, 1, 1, PITCH_FOUL, false},
        {PA_HIT_BY_PITCH, 1, 1, PITCH_IN_PLAY, true},
        {PA_CATCHERS_INTERFERENCE, 0, 1, PITCH_BALL, false},
        {PA_CATCHERS_INTERFERENCE, 0, 1, PITCH_IN_PLAY, true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "outcome " << c.outcome << " pitch " << c.pitch);
        put_runners(0);
        game->outs = 0;
        game->pa_finished = 0;
        game->pa_outcome = c.outcome;
        game->resolve_ball_in_play();
        game->balls = c.balls;
        game->strikes = c.strikes;
        PITCH pitch;
        pitch.result = c.pitch;
        game->current_pitch = &pitch;
        EXPECT_EQ(game->process_play(), c.ends);
        EXPECT_EQ(game->pa_finished != 0, c.ends);
        game->current_pitch = nullptr;
    }
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(PitchStep, RunnersTheBattingDecisionSends)
{
    struct CASE
    {
        int32_t decision;
        int32_t bases;
        int16_t balls, strikes, outs;
        int32_t going; // mask of going runners
    } const cases[] = {
        {12, 0b101, 0, 0, 0, 0b001}, // hit and run, first and third: only first goes
        {12, 0b100, 0, 0, 0, 0b100}, // third alone: he goes
        {1, 0b101, 3, 2, 2, 0b001},  // full count, two out: the forced runner goes
        {1, 0b011, 3, 2, 2, 0b011},  {1, 0b011, 3, 2, 1, 0b000}, {11, 0b110, 0, 0, 0, 0b000}, // nobody forced
        // A steal sent from an empty base sends nobody.
        {6, 0b010, 0, 0, 0, 0b000},  {9, 0b100, 0, 0, 0, 0b000}, {8, 0b011, 0, 0, 0, 0b000},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "decision " << c.decision << " bases " << c.bases);
        put_runners(c.bases);
        game->batting_decision = c.decision;
        game->pa_outcome = PA_SINGLE;
        game->balls = c.balls;
        game->strikes = c.strikes;
        game->outs = c.outs;
        PITCH pitch;
        pitch.result = PITCH_CALLED_STRIKE;
        game->current_pitch = &pitch;
        script({{2, 20}}); // no passed ball on the called strike
        // A runner on the move makes a running play of the pitch.
        EXPECT_EQ(game->process_play(), c.going != 0);
        int32_t going = 0;
        for (int32_t b = 0; b < 3; ++b)
            going |= game->runner_going[b] ? 1 << b : 0;
        EXPECT_EQ(going, c.going);
        game->current_pitch = nullptr;
        reset_random_generator();
    }
}

// Walk-offs, the home side ahead after the top of the ninth, and ties going on.
TEST_F(PitchStep, GameOverAtTheRightMoment)
{
    struct CASE
    {
        uint8_t inning;
        int16_t batting;
        uint8_t runs0, runs1;
        int16_t outs;
        int32_t outcome;
        bool over;
        uint8_t inning_after;
    } const cases[] = {
        {10, 1, 3, 3, 0, PA_HOME_RUN, true, 10},  // walk-off in the tenth ends at once
        {8, 1, 3, 3, 0, PA_HOME_RUN, false, 8},   // in the eighth it does not
        {9, 0, 0, 1, 2, PA_STRIKEOUT, true, 9},   // no bottom ninth with the home side ahead
        {9, 1, 2, 2, 2, PA_STRIKEOUT, false, 10}, // a tie goes on
        {10, 1, 3, 2, 2, PA_STRIKEOUT, true, 10}, // the visitors win after the home half
    };
    // Each row starts from the batters' lines as the game began: the home runs of earlier
    // rows would make the batter a slugger whom the computer pitches around, and the
    // outcome of the row would be drawn again.
    const BASIC_BATTING_STATS lines_at_start[2] = {*game->get_lineup_player(0, 0)->game_batting_line,
                                                   *game->get_lineup_player(1, 0)->game_batting_line};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "inning " << int(c.inning) << " outcome " << c.outcome);
        seed_random_generator(7);
        scheduled->innings = c.inning;
        scheduled->runs0 = c.runs0;
        scheduled->runs1 = c.runs1;
        game->game_over = 0;
        game->pa_finished = 0;
        game->batting_side = c.batting;
        game->fielding_side = static_cast<int16_t>(1 - c.batting);
        game->current_batter = game->get_lineup_player(c.batting, 0);
        *game->current_batter->game_batting_line = lines_at_start[c.batting];
        game->current_pitcher = teams[1 - c.batting]->game_position_player[1];
        put_runners(0);
        game->outs = c.outs;
        game->balls = game->strikes = 0;
        game->new_pa_pending = 0;
        game->pa_outcome = c.outcome;
        const int32_t runs_before = c.runs0 + c.runs1;
        // The game ends at the step that ends it, the switch of sides included: no pitch
        // is thrown after it.
        int32_t pitches_after_end = -1;
        for (int32_t i = 0; i < 50 && pitches_after_end < 1; ++i)
        {
            if (pitches_after_end >= 0)
                ++pitches_after_end;
            if (game->step(0) && pitches_after_end < 0)
                pitches_after_end = 0;
            if (game->game_over)
                break;
        }
        EXPECT_EQ(game->game_over != 0, c.over);
        if (c.over)
        {
            EXPECT_LE(pitches_after_end, 0);
        }
        EXPECT_EQ(scheduled->innings, c.inning_after);
        if (c.outcome == PA_HOME_RUN)
        {
            EXPECT_EQ(scheduled->runs0 + scheduled->runs1, runs_before + 1);
        }
        if (c.over && c.outcome == PA_HOME_RUN)
        {
            EXPECT_EQ(game->outs, 0);
        }
    }
}

TEST_F(PitchStep, PickoffThrows)
{
    struct CASE
    {
        int32_t decision;
        int32_t bases;
        uint8_t human;
        std::vector<std::pair<int32_t, int32_t>> draws;
        bool played;
        int32_t bases_after;
        int16_t outs;
        int32_t errors;
        int32_t decision_after;
    } const cases[] = {
        {4, 0b010, 0, {}, false, 0b010, 0, 0, 4},                 // nobody on first: no throw, no draw
        {4, 0b001, 0, {{2, 2}, {1, 4000}}, true, 0b010, 0, 1, 4}, // throwing error: runner to second
        {4, 0b001, 0, {{2, 2}, {4000, 4000}, {1, 12000}}, true, 0, 1, 0, 4},          // picked off
        {4, 0b001, 0, {{2, 2}, {4000, 4000}, {12000, 12000}}, true, 0b001, 0, 0, 4},  // back safely
        {4, 0b001, 1, {{2, 2}, {4000, 4000}, {12000, 12000}}, false, 0b001, 0, 0, 3}, // user: hold, pitch
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "bases " << c.bases << " draws " << c.draws.size());
        reset_random_generator();
        scheduled->errors1 = 0;
        put_runners(c.bases);
        game->outs = 0;
        game->pitching_decision = c.decision;
        game->human_decided = c.human;
        if (c.bases == 0b010)
            script({{2, 2}}); // the balk's coin flip only
        else
            script(c.draws);
        const GAME::PLAY_TALLIES& tallies = GAME::play_tallies;
        const int64_t throws = tallies.pickoff_throws[0] + tallies.pickoffs[0] + tallies.pickoff_errors[0];
        EXPECT_EQ(game->try_pre_pitch_play(), c.played);
        EXPECT_EQ(tallies.pickoff_throws[0] + tallies.pickoffs[0] + tallies.pickoff_errors[0],
                  throws + (c.played ? 1 : 0));
        EXPECT_EQ(count_scripted_random_draws(), 0);
        EXPECT_EQ(runner_mask(), c.bases_after);
        EXPECT_EQ(game->outs, c.outs);
        EXPECT_EQ(scheduled->errors1, c.errors);
        EXPECT_EQ(game->pitching_decision, c.decision_after);
    }
}

TEST_F(PitchStep, BalkWithTheBasesLoadedScoresTheRunnerFromThird)
{
    pitcher->pitching_ratings_overall.balk = 50;
    put_runners(0b111);
    script({{2, 2}, {1, 2200}});
    const int64_t balks = GAME::play_tallies.balks;
    EXPECT_TRUE(game->try_pre_pitch_play());
    EXPECT_EQ(GAME::play_tallies.balks, balks + 1);
    game->score_runs();
    EXPECT_EQ(scheduled->runs0, 1);
    EXPECT_EQ(runner_mask(), 0b110);
    EXPECT_EQ(pitcher->game_pitching_line->bk, 1);
    EXPECT_EQ(league->league_pitching_totals.bk, 1);
    EXPECT_EQ(game->current_batter, batter);
}

TEST_F(PitchStep, WildPitchesAndPassedBalls)
{
    PITCH pitch;
    game->current_pitch = &pitch;

    // Nothing with the bases empty or after a foul.
    pitch.result = PITCH_BALL;
    put_runners(0);
    EXPECT_FALSE(game->try_wild_pitch_or_passed_ball());
    put_runners(0b001);
    pitch.result = PITCH_FOUL;
    EXPECT_FALSE(game->try_wild_pitch_or_passed_ball());
    EXPECT_EQ(count_scripted_random_draws(), 0);

    // A wild pitch on a ball: everybody moves up.
    pitch.result = PITCH_BALL;
    put_runners(0b011);
    script({{2, 2}, {2, 2}, {1, 700}});
    EXPECT_TRUE(game->try_wild_pitch_or_passed_ball());
    EXPECT_EQ(runner_mask(), 0b110);
    EXPECT_EQ(pitcher->game_pitching_line->wp, 1);

    // A passed ball with a runner on third: his run is unearned.
    put_runners(0b100);
    PLAYER* catcher = teams[1]->game_position_player[2];
    script({{2, 2}, {2, 2}, {700, 700}, {1, 95000}});
    EXPECT_TRUE(game->try_wild_pitch_or_passed_ball());
    EXPECT_EQ(game->pending_runs.count, 1);
    EXPECT_EQ(game->runs_unearned_on_play, 1);
    EXPECT_EQ(catcher->game_fielding_line->pb, 1);
    game->score_runs();

    // Without a catcher the runners still move.
    teams[1]->game_position_player[2] = nullptr;
    put_runners(0b001);
    pitch.result = PITCH_SWINGING_STRIKE;
    script({{2, 2}, {2, 2}, {1, 95000}});
    EXPECT_TRUE(game->try_wild_pitch_or_passed_ball());
    EXPECT_EQ(runner_mask(), 0b010);
    teams[1]->game_position_player[2] = catcher;

    // The catcher never throws behind a runner while second is occupied.
    put_runners(0b011);
    script({{2, 2}, {2, 2}, {95000, 95000}, {3000, 3000}});
    EXPECT_FALSE(game->try_wild_pitch_or_passed_ball());
    EXPECT_EQ(count_scripted_random_draws(), 0);
    game->current_pitch = nullptr;
}

// The balk's, the wild pitch's and the passed ball's chance checks, one step after
// another with one of their inputs changed each time (the rating, the engine factor, the
// league modifier, the coins): each check succeeds on the draw at its figure and fails
// on the one above it, the figure worked out as check_chance works it out.
TEST_F(PitchStep, AroundThePitchOddsFollowTheirInputs)
{
    struct STEP
    {
        const char* change;
        uint8_t rating; // the balk's or wild pitch's rating, the catcher's ability
        int32_t engine_factor;
        double modifier;
        bool coins; // the balk's coin, or the wild pitch's two
    } const steps[] = {
        {"first look", 50, 100, 1.0, false},    {"rating", 61, 100, 1.0, false},
        {"engine factor", 61, 150, 1.0, false}, {"modifier", 61, 150, 0.55, false},
        {"coins", 1, 150, 0.55, true},          {"coins again", 1, 150, 0.55, false},
        {"no chance", 0, 150, 0.55, false},     {"modifier back", 61, 150, 1.0, false},
    };
    const auto figure = [](int32_t chance, int32_t engine_factor, double modifier)
    {
        const int32_t factor = round_to_long(engine_factor * modifier);
        return chance < 1 ? 0 : round_to_long(static_cast<double>(chance) * factor / 100.0);
    };
    PITCH pitch;
    PLAYER* catcher = teams[1]->game_position_player[2];
    ENGINE& engine = get_engine_factors();
    game->pitching_decision = PITCHING_HOLD_RUNNERS;
    game->outs = 0;
    for (const STEP& s : steps)
    {
        SCOPED_TRACE(s.change);
        const int32_t coin = s.coins ? 1 : 2;
        // The balk: his coin, then the draw of 2200 when he has a chance at all.
        pitcher->pitching_ratings_overall.balk = s.rating;
        engine.GAME_BALK_FREQUENCY = s.engine_factor;
        league->league_totals_mod_balks = s.modifier;
        const int32_t balk_chance = s.rating + (s.coins ? 1 : 0);
        const int32_t balk = figure(balk_chance, s.engine_factor, s.modifier);
        for (const int32_t draw : {balk, balk + 1})
        {
            if (draw < 1)
                continue;
            put_runners(0b010);
            if (balk_chance < 1)
                script({{coin, 2}});
            else
                script({{coin, 2}, {draw, 2200}});
            EXPECT_EQ(game->try_pre_pitch_play(), balk_chance >= 1 && draw <= balk) << "draw " << draw;
            EXPECT_EQ(count_scripted_random_draws(), 0);
        }

        // The wild pitch on a ball, with a runner on second only: the pitcher's coins
        // (while his rating is low), the draw of 430, the draw of 700 for the chance of two
        // every pitcher has, then the passed ball's two draws.
        pitcher->pitching_ratings_overall.wild_pitch = s.rating;
        engine.GAME_WILD_PITCH_FREQUENCY = s.engine_factor;
        league->league_totals_mod_wild_pitches = s.modifier;
        league->league_totals_mod_passed_balls = 1.0;
        engine.GAME_PASSED_BALL_FREQUENCY = 100;
        catcher->fielding_ratings.catcher_ability = 250;
        std::vector<std::pair<int32_t, int32_t>> coins;
        int32_t w = s.rating;
        if (w <= 4)
            coins.push_back({coin, 2}), w += s.coins ? 1 : 0;
        if (w <= 2)
            coins.push_back({coin, 2}), w += s.coins ? 2 : 0;
        const int32_t wild = figure(w, s.engine_factor, s.modifier);
        const int32_t two = figure(2, s.engine_factor, s.modifier);
        pitch.result = PITCH_BALL;
        game->current_pitch = &pitch;
        for (const auto& [first, second] : std::vector<std::pair<int32_t, int32_t>>{
                 {wild, 700}, {wild + 1, 700}, {430, two}, {430, two + 1}})
        {
            if ((w >= 1 && first < 1) || second < 1)
                continue;
            put_runners(0b010);
            std::vector<std::pair<int32_t, int32_t>> draws = coins;
            if (w >= 1)
                draws.push_back({first, 430});
            const bool on_the_rating = w >= 1 && first <= wild;
            if (!on_the_rating)
                draws.push_back({second, 700});
            const bool wild_pitch = on_the_rating || second <= two;
            if (!wild_pitch)
                draws.insert(draws.end(), {{95000, 95000}, {3000, 3000}});
            script(draws);
            const int64_t before = GAME::play_tallies.wild_pitches;
            EXPECT_EQ(game->try_wild_pitch_or_passed_ball(), wild_pitch)
                << "draws " << first << " " << second;
            EXPECT_EQ(GAME::play_tallies.wild_pitches, before + (wild_pitch ? 1 : 0));
            EXPECT_EQ(count_scripted_random_draws(), 0);
        }

        // The passed ball on a swinging strike: the draw of 95000 against the catcher's
        // ability, then the rare one whose range the modifier gives.
        pitcher->pitching_ratings_overall.wild_pitch = 50;
        catcher->fielding_ratings.catcher_ability = static_cast<uint8_t>(300 - 50 - s.rating);
        engine.GAME_PASSED_BALL_FREQUENCY = s.engine_factor;
        league->league_totals_mod_passed_balls = s.modifier;
        const int32_t passed = figure(50 + s.rating, s.engine_factor, s.modifier);
        const int32_t rare = round_to_long(3000 / s.modifier);
        pitch.result = PITCH_SWINGING_STRIKE;
        for (const auto& [first, second] :
             std::vector<std::pair<int32_t, int32_t>>{{passed, rare}, {passed + 1, rare}, {95000, 1}})
        {
            put_runners(0b010);
            const bool passed_ball = first <= passed || second == 1;
            if (first <= passed)
                script({{first, 95000}});
            else
                script({{first, 95000}, {second, rare}});
            const int64_t before = GAME::play_tallies.passed_balls;
            EXPECT_EQ(game->try_wild_pitch_or_passed_ball(), passed_ball)
                << "draws " << first << " " << second;
            EXPECT_EQ(GAME::play_tallies.passed_balls, before + (passed_ball ? 1 : 0));
            EXPECT_EQ(count_scripted_random_draws(), 0);
        }
        game->current_pitch = nullptr;
    }
}

// The catcher's throw behind the runner on first that gets him: an out, and a caught
// stealing on every line that counts steals, the league's totals among them.
TEST_F(PitchStep, TheCatchersPickoffIsACaughtStealing)
{
    // A batter of the lineup on first: his game line counts the caught stealing.
    put_runners(0);
    game->outs = 0;
    PLAYER* runner = game->get_lineup_player(0, 2);
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(runner, game->current_batter);
    game->runner_on[0] = runner;
    runner->running_ratings.speed = 120;
    runner->running_ratings.baserunning = 100;
    PLAYER* catcher = teams[1]->game_position_player[2];
    ASSERT_NE(catcher->game_fielding_line, nullptr);
    catcher->fielding_ratings.catcher_ability = 100;
    catcher->fielding_ratings.catcher_arm = 100;
    const int32_t pitcher_cs = pitcher->game_pitching_line != nullptr ? pitcher->game_pitching_line->cs : 0;
    const int32_t runner_cs = runner->game_batting_line != nullptr ? runner->game_batting_line->cs : 0;
    const int32_t league_cs = league->league_pitching_totals.cs;
    const int32_t league_batting_cs = league->position_batting_totals[0].cs;
    const int16_t sba = catcher->game_fielding_line->sba, rto = catcher->game_fielding_line->rto;
    const int16_t assists = catcher->game_fielding_line->a;
    // No wild pitch, no passed ball; the runner draws the throw, it is made, it is good
    // and it beats him back.
    script({{2, 2}, {2, 2}, {700, 700}, {95000, 95000}, {3000, 3000}, {1, 200}, {1, 250000}, {1000, 1000},
            {1, 500}});
    PITCH pitch;
    pitch.result = PITCH_BALL;
    game->current_pitch = &pitch;
    const bool played = game->try_wild_pitch_or_passed_ball();
    game->current_pitch = nullptr;
    EXPECT_TRUE(played);
    EXPECT_EQ(count_scripted_random_draws(), 0);
    EXPECT_EQ(runner_mask(), 0);
    EXPECT_EQ(game->outs, 1);
    ASSERT_NE(runner->game_batting_line, nullptr);
    ASSERT_NE(pitcher->game_pitching_line, nullptr);
    EXPECT_EQ(runner->game_batting_line->cs, runner_cs + 1);
    EXPECT_EQ(pitcher->game_pitching_line->cs, pitcher_cs + 1);
    EXPECT_EQ(league->league_pitching_totals.cs, league_cs + 1);
    EXPECT_EQ(league->position_batting_totals[0].cs, league_batting_cs + 1);
    EXPECT_EQ(catcher->game_fielding_line->sba, sba + 1);
    EXPECT_EQ(catcher->game_fielding_line->rto, rto + 1);
    EXPECT_EQ(catcher->game_fielding_line->a, assists + 1);
}

// Seeded games from the first pitch: count, outs, bases and line score agree after
// every pitch, and every game ends after nine innings or more.
TEST_F(PitchStep, SeededGamesKeepTheirBooks)
{
    game_fixture::make_league_average(*this);
    for (uint32_t seed = 1; seed <= 12; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        game.reset();
        scheduled->runs0 = scheduled->runs1 = scheduled->hits0 = scheduled->hits1 = 0;
        scheduled->errors0 = scheduled->errors1 = 0;
        for (int32_t i = 0; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
            scheduled->line_score0[i] = scheduled->line_score1[i] = 0;
        game = start_game();
        game->current_batter = game->get_lineup_player(0, 0);
        game->current_pitcher = teams[1]->game_position_player[1];
        game->set_league_reference_rates();
        seed_random_generator(seed);
        int32_t pitches = 0;
        while (!game->game_over && pitches < 2000)
        {
            game->step(0);
            ++pitches;
            if (!game->game_over)
            {
                // The game's last pitch may leave a fourth ball or a third strike.
                ASSERT_GE(game->balls, 0);
                ASSERT_LE(game->balls, 3);
                ASSERT_LE(game->strikes, 2);
                ASSERT_LE(game->outs, 2);
            }
            ASSERT_EQ(scheduled->runs0, line_total(0));
            ASSERT_EQ(scheduled->runs1, line_total(1));
            for (int32_t b = 0; b < 3; ++b)
                for (int32_t o = b + 1; o < 3; ++o)
                    if (game->runner_on[b] != nullptr)
                    {
                        ASSERT_NE(game->runner_on[b], game->runner_on[o]);
                    }
        }
        EXPECT_TRUE(game->game_over) << "inning " << int(scheduled->innings) << " outs " << game->outs
                                     << " outcome " << game->pa_outcome << " balls " << game->balls
                                     << " strikes " << game->strikes << " batter "
                                     << (game->current_batter != nullptr) << " pitcher "
                                     << (game->current_pitcher != nullptr);
        EXPECT_GE(scheduled->innings, 9);
        EXPECT_NE(scheduled->runs0, scheduled->runs1);
        EXPECT_TRUE(hooks.errors.empty()) << (hooks.errors.empty() ? "" : hooks.errors[0]);
    }
}
// Who decides for a side: the computer, or the user through the live screen.
TEST_F(PitchStep, ComputerDecisionGates)
{
    struct CASE
    {
        uint8_t manual, auto_play, human_decided, fixed, no_auto_subs;
        bool decides;     // pitching, positioning and running decisions
        bool substitutes; // substitutions and pitching changes
    } const cases[] = {
        {0, 0, 0, 0, 0, true, true},   {0, 0, 1, 1, 1, true, true}, // a computer side always
        {1, 0, 0, 0, 0, false, false},                              // the user's side on the live screen
        {1, 0, 1, 0, 0, true, false},  // the user let the pitch go without deciding
        {1, 0, 1, 1, 0, false, false}, // the user's committed pitch is played out
        {1, 1, 0, 0, 0, true, true},   // simulating ahead
        {1, 1, 0, 1, 0, false, true},  {1, 1, 1, 0, 0, true, false},
        {1, 1, 0, 0, 1, true, false}, // the screen keeps the computer off its bench
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "manual " << int(c.manual) << " auto " << int(c.auto_play)
                                        << " decided " << int(c.human_decided) << " fixed " << int(c.fixed)
                                        << " no subs " << int(c.no_auto_subs));
        game->manual_pitching[1] = game->manual_substitutions[1] = c.manual;
        game->auto_play = c.auto_play;
        game->human_decided = c.human_decided;
        game->human_decision_fixed = c.fixed;
        game->no_auto_substitutions = c.no_auto_subs;
        EXPECT_EQ(game->computer_decides(1, game->manual_pitching), c.decides);
        EXPECT_EQ(game->computer_substitutes(1), c.substitutes);
        // The other side has no manual flags: the computer runs it.
        EXPECT_TRUE(game->computer_decides(0, game->manual_pitching));
        EXPECT_TRUE(game->computer_substitutes(0));
    }
}

// A game with play-by-play takes the situation before each pitch for its replay: the
// count, the outs, the runners and both sides' hits and errors.
TEST_F(PitchStep, TheReplaysSnapshotIsTheSituationBeforeThePitch)
{
    game->pbp_on = 1;
    put_runners(0b010);
    game->outs = 2;
    game->balls = 3;
    game->strikes = 1;
    scheduled->hits0 = 7;
    scheduled->hits1 = 4;
    scheduled->errors0 = 1;
    scheduled->errors1 = 2;
    game->step(2);
    EXPECT_EQ(game->pitch_start_outs, 2);
    EXPECT_EQ(game->pitch_start_balls, 3);
    EXPECT_EQ(game->pitch_start_strikes, 1);
    EXPECT_EQ(game->runners_before_pitch[0], nullptr);
    EXPECT_EQ(game->runners_before_pitch[1], game->runner_on[1]);
    EXPECT_NE(game->runners_before_pitch[1], nullptr);
    EXPECT_EQ(game->runners_before_pitch[2], nullptr);
    EXPECT_EQ(game->pitch_start_hits[0], 7);
    EXPECT_EQ(game->pitch_start_hits[1], 4);
    EXPECT_EQ(game->pitch_start_errors[0], 1);
    EXPECT_EQ(game->pitch_start_errors[1], 2);

    // The next pitch's snapshot follows the situation, also in a whole step.
    game->balls = 0;
    game->outs = 1;
    game->new_pa_pending = 0;
    game->pa_outcome = PA_WALK;
    game->step(0);
    EXPECT_EQ(game->pitch_start_balls, 0);
    EXPECT_EQ(game->pitch_start_outs, 1);
}

// The user's decisions are copied in at every call until a call ends the cycle; a pitch
// the user committed keeps his pitching decision.
TEST_F(PitchStep, KeptDecisionsLastUntilTheCycleEnds)
{
    game->new_pa_pending = 0;
    game->pa_outcome = PA_SINGLE;
    game->keep_decisions = 1;
    game->human_pitching_decision = 9;
    game->human_batting_decision = -1;
    game->batting_decision = 13;
    EXPECT_FALSE(game->step(2));
    EXPECT_EQ(game->pitching_decision, 9);
    EXPECT_EQ(game->batting_decision, 13); // -1 leaves the decision alone
    EXPECT_EQ(game->human_pitching_decision, 9);

    game->manual_pitching[1] = 1;
    game->auto_play = 0;
    game->human_decided = 1;
    game->human_decision_fixed = 1;
    game->pitching_decision = 5;
    game->keep_decisions = 0;
    game->step(3);
    EXPECT_EQ(game->pitching_decision, 5);

    // A user who bunts decides again at two strikes, even though the plate appearance
    // goes on; the kept decisions are then dropped.
    game->keep_decisions = 1;
    game->human_batting_decision = 3;
    game->strikes = 1;
    EXPECT_FALSE(game->step(2));
    game->strikes = 2;
    EXPECT_TRUE(game->step(2));
    EXPECT_EQ(game->human_pitching_decision, -1);
    EXPECT_EQ(game->human_batting_decision, -1);
}

// The deciding pitch's bookkeeping: runners left on base by the batter and the side, and
// the side's last outcomes.
TEST_F(PitchStep, RunnersLeftOnBaseAndRecentOutcomes)
{
    PITCH pitch;
    game->current_pitch = &pitch;

    // Bases loaded, two out, a strikeout ends the inning with three left on.
    put_runners(0b111);
    game->outs = 2;
    game->strikes = 2;
    game->pa_outcome = PA_STRIKEOUT;
    pitch.result = PITCH_SWINGING_STRIKE;
    EXPECT_TRUE(game->process_play());
    EXPECT_EQ(game->outs, 3);
    EXPECT_EQ(batter->game.game_runners_on_at_pa, 3);
    EXPECT_EQ(batter->game.game_left_on_base, 3);
    EXPECT_EQ(game->left_on_base[0], 3);
    EXPECT_EQ(game->half_left_on_base, 3);
    EXPECT_EQ(game->recent_outcomes[0][9], PA_STRIKEOUT);

    // A hit with the bases loaded: the run that scores was not left on; a hit leaves
    // nobody on for the batter.
    game->outs = 0;
    game->strikes = 0;
    put_runners(0b111);
    game->pa_outcome = PA_SINGLE;
    game->resolve_ball_in_play();
    pitch.result = PITCH_IN_PLAY;
    EXPECT_TRUE(game->process_play());
    const int32_t scored = game->pending_runs.count;
    EXPECT_GE(scored, 1);
    EXPECT_EQ(batter->game.game_runners_on_at_pa, 3 - scored);
    EXPECT_EQ(batter->game.game_left_on_base, 3);
    EXPECT_EQ(game->left_on_base[0], 3);
    EXPECT_EQ(game->recent_outcomes[0][8], PA_STRIKEOUT);
    EXPECT_EQ(game->recent_outcomes[0][9], game->pa_outcome);
    EXPECT_EQ(game->recent_outcomes[1][9], 0);
    game->current_pitch = nullptr;
    game->score_runs();

    // The finished plate appearance counts as one more look at the pitcher; the batter
    // at the plate when the half-inning ends gets one more.
    const int32_t faced = batter->game.game_faced_current_pitcher;
    game->outs = 2;
    game->next_batter();
    EXPECT_EQ(batter->game.game_faced_current_pitcher, faced + 1);

    // The half-inning's end forgets the outcomes.
    game->outs = 3;
    game->end_half_inning();
    for (int32_t i = 0; i < 10; ++i)
    {
        EXPECT_EQ(game->recent_outcomes[0][i], 0);
    }
}

// Newcomers are told once each before the pitch, to the commentary and, with its own
// record, to the scoring log; the starting fielders are known to both.
TEST_F(PitchStep, NewcomersAreAnnouncedOnce)
{
    RECORDING_OUTLETS outlets;
    GAME_EVENT_OUTLETS* before = watch_newcomer_looks(outlets);
    put_runners(0b010);                                         // a bench player on second, new in the game
    game->get_fielding_player(6)->game.game_announce_entry = 0; // moved to shortstop

    game->handle_pre_pitch_events();
    game->write_at_bat_header();
    const std::vector<std::pair<int32_t, int32_t>> told = {{GAME_EVENT_INTRODUCTION, 0},
                                                           {GAME_EVENT_NEW_FIELDER, 6},
                                                           {GAME_EVENT_PLAYER_ENTERS, 2},
                                                           {GAME_EVENT_PLAYER_ENTERS, 0}};
    EXPECT_EQ(outlets.told, told);
    const std::vector<std::pair<int32_t, int32_t>> logged = {
        {GAME_EVENT_NEW_PITCHER, 0}, {GAME_EVENT_PLAYER_ENTERS, 2}, {GAME_EVENT_PLAYER_ENTERS, 0}};
    EXPECT_EQ(outlets.logged, logged);

    outlets.told.clear();
    outlets.logged.clear();
    game->handle_pre_pitch_events();
    game->write_at_bat_header();
    EXPECT_TRUE(outlets.told.empty());
    EXPECT_TRUE(outlets.logged.empty());

    // The commentary introduces every batter at each of his plate appearances.
    game->next_batter();
    game->handle_pre_pitch_events();
    const std::vector<std::pair<int32_t, int32_t>> next = {{GAME_EVENT_PLAYER_ENTERS, 0}};
    EXPECT_EQ(outlets.told, next);
    outlets.told.clear();
    outlets.logged.clear();

    // A game nobody sees or logs tells nothing.
    game->pbp_on = 0;
    game->scoring_log_on = 0;
    game->runner_on[0] = hitter(0, game_fixture::BENCH_FIRST_BASE);
    game->handle_pre_pitch_events();
    game->write_at_bat_header();
    EXPECT_TRUE(outlets.told.empty());
    EXPECT_TRUE(outlets.logged.empty());
    install_game_event_outlets(before);
}

// A game played out unseen has no commentary to tell newcomers to (unless every line is
// dumped): the scoring log still names them from its own watch.
TEST_F(PitchStep, UnseenGameTellsNewcomersOnlyToTheLog)
{
    RECORDING_OUTLETS outlets;
    GAME_EVENT_OUTLETS* before = watch_newcomer_looks(outlets);
    game->auto_play = 1;
    game->pbp_on = 0;
    put_runners(0b001);
    game->handle_pre_pitch_events();
    game->write_at_bat_header();
    EXPECT_TRUE(outlets.told.empty());
    const std::vector<std::pair<int32_t, int32_t>> logged = {
        {GAME_EVENT_NEW_PITCHER, 0}, {GAME_EVENT_PLAYER_ENTERS, 1}, {GAME_EVENT_PLAYER_ENTERS, 0}};
    EXPECT_EQ(outlets.logged, logged);

    // With every line dumped the commentary hears them as in a watched game.
    const uint8_t dump_before = game_dump_commentary_switch;
    game_dump_commentary_switch = 1;
    game->handle_pre_pitch_events();
    game_dump_commentary_switch = dump_before;
    const std::vector<std::pair<int32_t, int32_t>> told = {
        {GAME_EVENT_INTRODUCTION, 0}, {GAME_EVENT_PLAYER_ENTERS, 1}, {GAME_EVENT_PLAYER_ENTERS, 0}};
    EXPECT_EQ(outlets.told, told);
    install_game_event_outlets(before);
}

// The pitch step tells the commentary its newcomers before the pitch only where somebody
// hears them: a watched game, or a game played out unseen without play-by-play while every
// line is dumped and the game keeps its log. An unseen game with play-by-play tells them
// at the deciding pitch instead, and a pitch the user committed tells nothing.
TEST_F(PitchStep, ThePitchStepTellsNewcomersWhereSomebodyHearsThem)
{
    struct CASE
    {
        uint8_t auto_play, pbp_on, scoring_log_on, dump, fixed;
        bool told;
    } const cases[] = {
        {1, 0, 1, 0, 0, false}, // a game played out unseen, nearly every game
        {1, 0, 1, 1, 0, true},  {1, 0, 0, 1, 0, false}, {1, 1, 1, 1, 0, false}, {1, 1, 0, 0, 0, false},
        {1, 0, 0, 0, 0, false}, {0, 1, 1, 0, 0, true},  {0, 0, 0, 0, 0, true},  {0, 0, 0, 1, 0, true},
        {0, 1, 1, 0, 1, false}, {1, 0, 1, 1, 1, false},
    };
    const uint8_t dump_before = game_dump_commentary_switch;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "auto " << int(c.auto_play) << " pbp " << int(c.pbp_on) << " log "
                     << int(c.scoring_log_on) << " dump " << int(c.dump) << " fixed " << int(c.fixed));
        game->auto_play = c.auto_play;
        game->pbp_on = c.pbp_on;
        game->scoring_log_on = c.scoring_log_on;
        game->human_decision_fixed = c.fixed;
        game_dump_commentary_switch = c.dump;
        game->intro_done = 0;
        // A walk's first pitch decides nothing: only the look before it can tell.
        game->new_pa_pending = 0;
        game->pa_outcome = PA_WALK;
        game->balls = game->strikes = 0;
        game->step(5);
        EXPECT_EQ(game->intro_done != 0, c.told);
    }
    game_dump_commentary_switch = dump_before;
}

// A look before a pitch that found nobody new is not taken for the next one: a runner, a
// fielder, a pitcher who came in since, and fielders who swapped places, are told (or,
// the swap, found told already) as on the first look.
TEST_F(PitchStep, NewcomersAfterQuietLooksAreStillTold)
{
    RECORDING_OUTLETS outlets;
    GAME_EVENT_OUTLETS* before = watch_newcomer_looks(outlets);
    using TOLD = std::vector<std::pair<int32_t, int32_t>>;
    auto look = [&](const TOLD& told, const TOLD& logged, const char* when)
    {
        outlets.told.clear();
        outlets.logged.clear();
        for (int32_t pitch = 0; pitch < 3; ++pitch)
        {
            game->handle_pre_pitch_events();
            game->write_at_bat_header();
        }
        EXPECT_EQ(outlets.told, told) << when;
        EXPECT_EQ(outlets.logged, logged) << when;
    };
    look({{GAME_EVENT_INTRODUCTION, 0}, {GAME_EVENT_PLAYER_ENTERS, 0}},
         {{GAME_EVENT_NEW_PITCHER, 0}, {GAME_EVENT_PLAYER_ENTERS, 0}}, "first look");
    look({}, {}, "nobody new");

    game->runner_on[0] = hitter(0, game_fixture::BENCH_CATCHER);
    look({{GAME_EVENT_PLAYER_ENTERS, 1}}, {{GAME_EVENT_PLAYER_ENTERS, 1}}, "a runner");

    TEAM* fielding = game->teams[game->fielding_side];
    PLAYER* left = fielding->game_position_player[7];
    PLAYER* center = fielding->game_position_player[8];
    fielding->game_position_player[7] = center;
    fielding->game_position_player[8] = left;
    look({}, {}, "fielders swapped");

    fielding->game_position_player[7] = hitter(1, game_fixture::BENCH_OUTFIELDER);
    look({{GAME_EVENT_NEW_FIELDER, 7}}, {{GAME_EVENT_NEW_FIELDER, 7}}, "a fielder");

    PLAYER* reliever = FIXTURE_LEAGUE::pitcher(1, game_fixture::CLOSER);
    fielding->game_position_player[POSITION_PITCHER] = reliever;
    game->current_pitcher = reliever;
    look({{GAME_EVENT_NEW_PITCHER, 0}}, {{GAME_EVENT_NEW_PITCHER, 0}}, "a pitcher");

    // The runner is put out and the same bench player comes back on: told already.
    game->runner_on[0] = nullptr;
    look({}, {}, "runner out");
    game->runner_on[0] = hitter(0, game_fixture::BENCH_CATCHER);
    look({}, {}, "same runner again");

    // The batter reaches first while the next one, new in the game, comes up: the log
    // names the new batter at the look before his first pitch, not at a later one.
    game->runner_on[0] = game->current_batter;
    game->current_batter = hitter(0, game_fixture::BENCH_INFIELDER);
    outlets.logged.clear();
    game->write_at_bat_header();
    EXPECT_EQ(outlets.logged, (TOLD{{GAME_EVENT_PLAYER_ENTERS, 0}})) << "batter on and a new one up";
    install_game_event_outlets(before);
}

// The look as it was before it asked only the parts that changed: every part whenever
// any player differs from the last look's.
struct REFERENCE_LOOK
{
    PLAYER* players[12] = {};
    bool taken = false;

    static bool first_time(PLAYER* player, uint8_t PLAYER_GAME_BLOCK::*flag)
    {
        if (player == nullptr || player->game.*flag)
            return false;
        player->game.*flag = 1;
        return true;
    }

    // The scoring log's look (its flags; the batter once).
    std::vector<std::pair<int32_t, int32_t>> look(GAME& game)
    {
        std::vector<std::pair<int32_t, int32_t>> told;
        PLAYER* now[12];
        now[0] = game.current_pitcher;
        for (int32_t position = 2; position <= 9; ++position)
            now[position - 1] = game.get_fielding_player(position);
        for (int32_t base = 0; base < 3; ++base)
            now[9 + base] = game.runner_on[base];
        const bool same = taken && std::equal(std::begin(now), std::end(now), std::begin(players));
        std::copy(std::begin(now), std::end(now), std::begin(players));
        taken = true;
        if (!same)
        {
            if (first_time(game.current_pitcher, &PLAYER_GAME_BLOCK::game_logged_as_pitcher))
                told.emplace_back(GAME_EVENT_NEW_PITCHER, 0);
            for (int32_t position = 2; position <= 9; ++position)
                if (first_time(game.get_fielding_player(position),
                               &PLAYER_GAME_BLOCK::game_logged_at_position))
                    told.emplace_back(GAME_EVENT_NEW_FIELDER, position);
            for (int32_t base = 0; base < 3; ++base)
                if (first_time(game.runner_on[base], &PLAYER_GAME_BLOCK::game_logged_as_batter))
                    told.emplace_back(GAME_EVENT_PLAYER_ENTERS, base + 1);
        }
        if (first_time(game.current_batter, &PLAYER_GAME_BLOCK::game_logged_as_batter))
            told.emplace_back(GAME_EVENT_PLAYER_ENTERS, 0);
        return told;
    }
};

// The scoring log heads every plate appearance with its batter, the second time through
// the order as the first and the first man up of each half-inning: a log that named each
// man once read the later innings as one run of pitches under nobody.
TEST_F(PitchStep, TheScoringLogNamesTheBatterAtEveryPlateAppearance)
{
    RECORDING_OUTLETS outlets;
    GAME_EVENT_OUTLETS* before = watch_newcomer_looks(outlets);
    game->outs = 0;
    std::vector<PLAYER*> batters;
    // Three men up a half-inning, ten halves: each side's order comes round.
    for (int32_t appearance = 0; appearance < 30; ++appearance)
    {
        if (appearance > 0 && appearance % 3 == 0)
        {
            game->outs = 3;
            game->next_batter();
            game->end_half_inning();
            game->outs = 0;
        }
        else if (appearance > 0)
            game->next_batter();
        ASSERT_NE(game->current_batter, nullptr);
        batters.push_back(game->current_batter);
        outlets.logged.clear();
        game->write_at_bat_header();
        // Asked again before the next pitch of the same time up, he is not named twice.
        game->write_at_bat_header();
        const auto named = std::count(outlets.logged.begin(), outlets.logged.end(),
                                      std::make_pair(int32_t{GAME_EVENT_PLAYER_ENTERS}, int32_t{0}));
        EXPECT_EQ(named, 1) << "plate appearance " << appearance + 1;
    }
    // The orders came round: the first men of each side batted again.
    EXPECT_NE(std::find(batters.begin() + 1, batters.end(), batters[0]), batters.end());
    EXPECT_NE(std::find(batters.begin() + 4, batters.end(), batters[3]), batters.end());
    install_game_event_outlets(before);
}

// A club takes the field again as it left it nearly every half-inning, and the log tells
// nothing of it but the batter; what its manager changed while it batted (a bench man in
// at shortstop, a reliever) the log tells when it takes the field, and only that, however
// many halves the club spent in the field and at bat before.
TEST_F(PitchStep, TheScoringLogTellsWhatAClubChangedWhileAtBat)
{
    RECORDING_OUTLETS outlets;
    GAME_EVENT_OUTLETS* before = watch_newcomer_looks(outlets);
    game->auto_play = 1;
    game->pbp_on = 0;
    for (TEAM* team : game->teams)
        for (int32_t position = 2; position <= 9; ++position)
            if (PLAYER* fielder = team->game_position_player[position]; fielder != nullptr)
                fielder->game.game_logged_at_position = 1;
    game->outs = 0;
    auto end_half = [this]
    {
        game->outs = 3;
        game->next_batter();
        game->end_half_inning();
        game->outs = 0;
    };
    auto look = [this, &outlets]
    {
        outlets.logged.clear();
        game->write_at_bat_header();
        return outlets.logged;
    };
    using TOLD = std::vector<std::pair<int32_t, int32_t>>;
    const TOLD batter_only = {{GAME_EVENT_PLAYER_ENTERS, 0}};
    EXPECT_EQ(look(), (TOLD{{GAME_EVENT_NEW_PITCHER, 0}, {GAME_EVENT_PLAYER_ENTERS, 0}}));
    TEAM* home = game->teams[1];
    ASSERT_EQ(game->fielding_side, 1);
    // Both clubs take the field for the first time and again, unchanged.
    for (int32_t half = 0; half < 3; ++half)
    {
        end_half();
        const TOLD first_time_visitors = {{GAME_EVENT_NEW_PITCHER, 0}, {GAME_EVENT_PLAYER_ENTERS, 0}};
        EXPECT_EQ(look(), half == 0 ? first_time_visitors : batter_only) << "half " << half + 2;
    }
    ASSERT_EQ(game->fielding_side, 0);
    // While the home club bats, its manager sends a bench man to shortstop and swaps his
    // corner outfielders, both known in the field already.
    PLAYER* newcomer = hitter(1, game_fixture::BENCH_INFIELDER);
    ASSERT_EQ(newcomer->game.game_logged_at_position, 0);
    home->game_position_player[6] = newcomer;
    std::swap(home->game_position_player[7], home->game_position_player[9]);
    EXPECT_EQ(look(), TOLD{}) << "the visitors' fielders are the ones they had";
    end_half();
    EXPECT_EQ(look(), (TOLD{{GAME_EVENT_NEW_FIELDER, 6}, {GAME_EVENT_PLAYER_ENTERS, 0}}));
    // Then a reliever of theirs warms up while they bat, and comes in with the next half.
    end_half();
    EXPECT_EQ(look(), batter_only);
    ASSERT_EQ(home->game_position_player[POSITION_PITCHER], pitcher);
    PLAYER* reliever = pitchers[1].back();
    ASSERT_NE(reliever, pitcher);
    home->game_position_player[POSITION_PITCHER] = reliever;
    end_half();
    ASSERT_EQ(game->current_pitcher, reliever);
    EXPECT_EQ(look(), (TOLD{{GAME_EVENT_NEW_PITCHER, 0}, {GAME_EVENT_PLAYER_ENTERS, 0}}));
    end_half();
    EXPECT_EQ(look(), batter_only);
    end_half();
    EXPECT_EQ(look(), batter_only);
    install_game_event_outlets(before);
}

// Over random game states (runners coming, going and moving up, fielders swapping, bench
// players and relievers coming in new, the sides changing over, the batter changing), the
// look that asks only the parts that changed tells the scoring log the same newcomers in
// the same order as the look that asked every part, and leaves the same flags. A player
// starts over as new only while no look holds him, as in a game.
TEST_F(PitchStep, NewcomerLooksOfChangedPartsTellAsEveryPart)
{
    RECORDING_OUTLETS outlets;
    GAME_EVENT_OUTLETS* before = watch_newcomer_looks(outlets);
    std::vector<PLAYER*> everyone;
    for (int32_t side = 0; side < 2; ++side)
    {
        everyone.insert(everyone.end(), hitters[side].begin(), hitters[side].end());
        everyone.insert(everyone.end(), pitchers[side].begin(), pitchers[side].end());
    }
    struct FLAGS
    {
        uint8_t batter, pitcher, position;
    };
    auto read_flags = [&everyone]()
    {
        std::vector<FLAGS> flags;
        for (const PLAYER* p : everyone)
            flags.push_back({p->game.game_logged_as_batter, p->game.game_logged_as_pitcher,
                             p->game.game_logged_at_position});
        return flags;
    };
    auto put_flags = [&everyone](const std::vector<FLAGS>& flags)
    {
        for (size_t i = 0; i < everyone.size(); ++i)
        {
            everyone[i]->game.game_logged_as_batter = flags[i].batter;
            everyone[i]->game.game_logged_as_pitcher = flags[i].pitcher;
            everyone[i]->game.game_logged_at_position = flags[i].position;
        }
    };
    auto held = [&](const PLAYER* p, const REFERENCE_LOOK& reference)
    {
        auto watched = [p](const GAME::NEWCOMER_WATCH& watch)
        { return std::find(std::begin(watch.players), std::end(watch.players), p) != std::end(watch.players); };
        return watched(game->scoring_log_newcomers[0]) || watched(game->scoring_log_newcomers[1]) ||
               std::find(std::begin(reference.players), std::end(reference.players), p) !=
                   std::end(reference.players) ||
               p == game->current_batter;
    };
    REFERENCE_LOOK reference;
    seed_random_generator(91);
    auto anyone = [&]()
    { return everyone[static_cast<size_t>(get_random_number(static_cast<int32_t>(everyone.size())) - 1)]; };
    int32_t told_total = 0;
    for (int32_t step = 0; step < 4000; ++step)
    {
        TEAM* fielding = game->teams[game->fielding_side];
        switch (get_random_number(9))
        {
        case 1: // a runner reaches or is put out
            game->runner_on[get_random_number(3) - 1] = get_random_bool() ? anyone() : nullptr;
            break;
        case 2: // the runners move up
            game->runner_on[2] = game->runner_on[1];
            game->runner_on[1] = game->runner_on[0];
            game->runner_on[0] = get_random_bool() ? game->current_batter : nullptr;
            break;
        case 3: // two fielders swap places
            std::swap(fielding->game_position_player[get_random_number(8) + 1],
                      fielding->game_position_player[get_random_number(8) + 1]);
            break;
        case 4: // somebody comes in to field
            fielding->game_position_player[get_random_number(8) + 1] = anyone();
            break;
        case 5: // a new pitcher
        {
            PLAYER* reliever = anyone();
            fielding->game_position_player[POSITION_PITCHER] = reliever;
            game->current_pitcher = reliever;
            break;
        }
        case 6: // the sides change over
            std::swap(game->batting_side, game->fielding_side);
            game->current_pitcher = game->teams[game->fielding_side]->game_position_player[POSITION_PITCHER];
            for (PLAYER*& runner : game->runner_on)
                runner = nullptr;
            break;
        case 7: // a player nobody looks at now starts over as new
            if (PLAYER* p = anyone(); !held(p, reference))
                p->game.game_logged_as_batter = p->game.game_logged_as_pitcher =
                    p->game.game_logged_at_position = 0;
            break;
        case 8:
            game->current_batter = anyone();
            break;
        default: // nothing changes
            break;
        }
        const std::vector<FLAGS> flags_before = read_flags();
        outlets.logged.clear();
        game->write_at_bat_header();
        const std::vector<FLAGS> flags_after = read_flags();
        put_flags(flags_before);
        const std::vector<std::pair<int32_t, int32_t>> expected = reference.look(*game);
        ASSERT_EQ(outlets.logged, expected) << step;
        const std::vector<FLAGS> reference_flags = read_flags();
        for (size_t i = 0; i < everyone.size(); ++i)
            ASSERT_TRUE(flags_after[i].batter == reference_flags[i].batter &&
                        flags_after[i].pitcher == reference_flags[i].pitcher &&
                        flags_after[i].position == reference_flags[i].position)
                << step << " player " << i;
        told_total += static_cast<int32_t>(expected.size());
    }
    EXPECT_GT(told_total, 300); // newcomers of every kind came often
    install_game_event_outlets(before);
}

// A whole game makes only the pitches one half-inning needs at once: the rest come back
// from the pool.
TEST_F(PitchStep, PitchesComeFromThePool)
{
    game_fixture::make_league_average(*this);
    game->set_league_reference_rates();
    seed_random_generator(7);
    int32_t steps = 0;
    while (!game->game_over && steps < 2000)
    {
        game->step(0);
        ++steps;
    }
    ASSERT_TRUE(game->game_over);
    int32_t thrown = 0;
    for (const PTRARRAY& used : game->pitchers_used)
        for (int32_t i = 0; i < used.count; ++i)
            thrown += static_cast<const PLAYER*>(used.items[i])->game.game_pitches_thrown;
    EXPECT_GT(thrown, 150);
    EXPECT_LE(game->pitch_pool.made, 20);
    EXPECT_GE(game->pitch_pool.made, 1);
}
} // namespace

namespace
{
// An out credits a third of an inning to the pitcher and to every fielder at positions
// 1 to 9, on the game's lines always and on the season's records and the league's
// pitching totals in regular-season games only; an empty position ends the fielders'
// credit, so the players after it get nothing.
int32_t thirds(const BASIC_FIELDING_STATS* line)
{
    return line != nullptr ? 3 * line->ip + line->ipf : -1;
}

TEST_F(PitchStep, OutsCreditTheFieldersInnings)
{
    struct CASE
    {
        const char* name;
        int16_t type;
        bool counts_in_season;
    } const cases[] = {
        {"regular season", GAME_TYPE_REGULAR_SEASON, true},
        {"exhibition", GAME_TYPE_EXHIBITION, false},
        {"spring training", GAME_TYPE_SPRING_TRAINING, false},
    };
    TEAM* fielding = game->teams[game->fielding_side];
    PLAYER* fielders[10] = {};
    for (int32_t position = 1; position <= 9; ++position)
    {
        fielders[position] = fielding->game_position_player[position];
        ASSERT_NE(fielders[position], nullptr);
        ASSERT_NE(fielders[position]->game_fielding_line, nullptr);
        ASSERT_NE(fielders[position]->game_fielding_record, nullptr);
    }
    ASSERT_NE(game->league, nullptr);
    const PITCHING_STATS& league = game->league->league_pitching_totals;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        scheduled->game_type = c.type;
        int32_t game_before[10] = {}, season_before[10] = {};
        for (int32_t position = 1; position <= 9; ++position)
        {
            game_before[position] = thirds(fielders[position]->game_fielding_line);
            season_before[position] = thirds(fielders[position]->game_fielding_record);
        }
        const int32_t league_before = 3 * league.ip + league.ipf;
        const int32_t pitcher_before = 3 * pitcher->game_pitching_line->ip + pitcher->game_pitching_line->ipf;

        for (int32_t out = 0; out < 4; ++out)
            game->record_out();
        for (int32_t position = 1; position <= 9; ++position)
        {
            SCOPED_TRACE(position);
            EXPECT_EQ(thirds(fielders[position]->game_fielding_line) - game_before[position], 4);
            EXPECT_LE(fielders[position]->game_fielding_line->ipf, 2);
            EXPECT_EQ(thirds(fielders[position]->game_fielding_record) - season_before[position],
                      c.counts_in_season ? 4 : 0);
        }
        EXPECT_EQ(3 * pitcher->game_pitching_line->ip + pitcher->game_pitching_line->ipf - pitcher_before, 4);
        EXPECT_EQ(3 * league.ip + league.ipf - league_before, c.counts_in_season ? 4 : 0);

        // With the third baseman gone the credit stops before him.
        for (int32_t position = 1; position <= 9; ++position)
            game_before[position] = thirds(fielders[position]->game_fielding_line);
        fielding->game_position_player[5] = nullptr;
        game->record_out();
        fielding->game_position_player[5] = fielders[5];
        for (int32_t position = 1; position <= 9; ++position)
            EXPECT_EQ(thirds(fielders[position]->game_fielding_line) - game_before[position], position < 5 ? 1 : 0)
                << position;
        game->outs = 0;
    }
}

// A fielder's line at the edges of its counts takes the out as the full rule adds a third
// (statistics_counts::add_innings): the thirds carry at 2 only below the whole innings'
// limit, and a count out of its range is mended by the rule, never stepped past it.
TEST_F(PitchStep, AnOutAddsAThirdAsTheFullRuleDoesAtTheEdgesOfTheCounts)
{
    const struct
    {
        int16_t ip, ipf;
    } cases[] = {{0, 0}, {7, 1}, {7, 2}, {32766, 2}, {32767, 0}, {32767, 1}, {32767, 2},
                 {-1, 2}, {-1, 0},   {4, 3},     {4, -1},    {4, 7}};
    PLAYER* fielder = game->teams[game->fielding_side]->game_position_player[6];
    ASSERT_NE(fielder, nullptr);
    ASSERT_NE(fielder->game_fielding_line, nullptr);
    BASIC_FIELDING_STATS* line = fielder->game_fielding_line;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.ip << " " << c.ipf);
        int16_t want_ip = c.ip;
        int16_t want_ipf = c.ipf;
        statistics_counts::add_innings(want_ip, want_ipf, 0, 1);
        line->ip = c.ip;
        line->ipf = c.ipf;
        game->outs = 0;
        game->record_out();
        EXPECT_EQ(line->ip, want_ip);
        EXPECT_EQ(line->ipf, want_ipf);
    }
    game->outs = 0;
}
} // namespace
