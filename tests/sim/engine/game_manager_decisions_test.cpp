// The computer manager's decisions before a pitch, with scripted draws: the batting
// decision of the side at bat and the pitching decision of the side in the field.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "util/engine.h"
#include "model/players/basic_batting_stats.h"
#include "sim/engine/game_decisions.h"
#include "sim/engine/game_manager_helpers.h"
#include "tests/sim/engine/manager_fixture.h"

namespace game_manager_decisions_test
{
using namespace game_fixture;

class BattingDecision : public ManagerFixture
{
  protected:
    // The decision on the scripted draws: the one expected, with every draw taken and none
    // beyond them.
    void expect_decision(const std::vector<std::pair<int32_t, int32_t>>& draws, int32_t expected)
    {
        script_then_sentinel(draws);

        game->choose_runner_strategy();

        EXPECT_EQ(game->batting_decision, expected);
        EXPECT_TRUE(only_sentinel_left())
            << count_scripted_random_draws() - 1 << " draws left or one too many taken";
    }

    // A league of no stealing or bunting tendency, attempts at their modern rate.
    void set_plain_stealing_league()
    {
        league->strategy_stealing = 0;
        league->strategy_bunting = 0;
        league->historical_league = false;
        league->league_totals_mod_sb_attempts = 1.0;
    }

    // The leadoff man to bat, of too poor a contact for the hit and run and too poor a
    // bunter for a bunt for a hit, so only the plays a test looks at are weighed.
    PLAYER* bat_poor_contact_leadoff()
    {
        bat(0);
        PLAYER* b = game->current_batter;
        EXPECT_NE(b, nullptr);
        if (b == nullptr)
            return nullptr;
        b->batting_ratings_overall.contact = 50;
        b->batting_ratings_overall.strikeouts = 50;
        b->batting_ratings_misc.bunt_for_hit = 50;
        return b;
    }

    // The same leadoff man as a good bunter left to the club's sacrifice tendency.
    PLAYER* bat_sacrifice_bunter()
    {
        PLAYER* b = bat_poor_contact_leadoff();
        if (b == nullptr)
            return nullptr;
        b->batting_ratings_misc.bunt = 100;
        b->strategy_sac_bunt = 0;
        b->strategy_override_team = 0;
        return b;
    }
};

TEST_F(BattingDecision, ChainOfTestsByTheSituation)
{
    struct CASE
    {
        const char* name;
        int32_t bases;
        int32_t balls, strikes, outs;
        int32_t inning, away_runs, home_runs;
        int32_t speed, stealing; // of every runner
        bool lefty;              // the pitcher throws left
        int32_t spot;            // 8 is the pitcher's spot
        int32_t contact;         // the batter's contact and avoiding strikeouts
        int32_t team_stealing;
        bool pitcher_runs; // a pitcher is the runner on first
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t expected;
    };
    const CASE cases[] = {
        {"full count, two outs, bases empty", 0, 3, 2, 2, 1, 0, 0, 100, 100, false, 0, 50, 0, false, {}, 11},
        {"full count, two outs, bases loaded", 7, 3, 2, 2, 9, 0, 5, 200, 200, true, 0, 50, 0, false, {}, 11},
        {"second and third: nothing", 6, 0, 0, 0, 8, 0, 1, 220, 200, true, 0, 50, 0, false, {}, 1},
        {"bases loaded: nothing", 7, 1, 0, 0, 5, 0, 0, 220, 200, true, 8, 0, 0, false, {}, 1},
        {"second and third, one out: nothing", 6, 1, 1, 1, 5, 0, 3, 220, 200, true, 0, 50, 0, false, {}, 1},
        {"home stolen against a lefty", 4, 0, 0, 1, 5, 0, 2, 200, 150, true, 0, 50, 0, false, {{1, 100}}, 8},
        {"no steal of home against a righty", 4, 0, 0, 1, 5, 0, 2, 200, 150, false, 0, 50, 0, false, {}, 1},
        {"no steal of home in a one-run game", 4, 0, 0, 1, 5, 0, 1, 200, 150, true, 0, 50, 0, false, {}, 1},
        {"steal of second", 1, 0, 0, 0, 1, 0, 0, 150, 150, false, 0, 50, 0, false, {{720, 3500}}, 6},
        {"steal of second missed", 1, 0, 0, 0, 1, 0, 0, 150, 150, false, 0, 50, 0, false, {{721, 3500}}, 1},
        {"no steal on 3-0", 1, 3, 0, 0, 1, 0, 0, 150, 150, false, 0, 50, 0, false, {}, 1},
        {"a slow pitcher is never sent", 1, 1, 0, 0, 1, 0, 0, 99, 150, false, 0, 50, 0, true, {}, 1},
        {"club never steals", 1, 0, 0, 0, 1, 0, 0, 150, 150, false, 0, 50, -5, false, {}, 1},
        {"runner sent on a full count", 1, 3, 2, 1, 1, 0, 0, 150, 150, false, 0, 50, 0, false,
         {{3500, 3500}, {1, 700}}, 11},
        {"hit and run", 1, 1, 0, 0, 3, 0, 0, 100, 100, false, 0, 120, 0, false, {{1875, 20000}}, 12},
        {"no hit and run for the fourth hitter", 1, 1, 0, 0, 1, 0, 0, 100, 100, false, 3, 120, 0, false,
         {{3500, 3500}}, 1},
        {"the pitcher bunts with two strikes", 1, 1, 2, 0, 3, 0, 0, 50, 0, false, 8, 0, 0, false, {{500, 500}}, 3},
        {"nobody else bunts with two strikes", 1, 1, 2, 0, 3, 0, 0, 50, 0, false, 0, 50, 0, false, {}, 1},
        // With two strikes only a runner on first who is not slow, the full count and the
        // pitcher's bunt are weighed; everything else draws nothing.
        {"a slow runner on first with two strikes", 1, 1, 2, 1, 3, 0, 0, 70, 150, false, 0, 50, 0, false, {}, 1},
        {"a runner on first who is not slow, two strikes", 1, 1, 2, 1, 3, 0, 0, 150, 150, false, 0, 50, 0, false,
         {{1, 3500}}, 13},
        {"a slow runner sent on a full count", 1, 3, 2, 1, 3, 0, 0, 70, 150, false, 0, 50, 0, false, {{1, 700}},
         11},
        {"first and second with two strikes", 3, 0, 2, 0, 3, 0, 0, 200, 200, true, 0, 50, 0, false, {}, 1},
        {"second alone with two strikes", 2, 1, 2, 1, 3, 0, 0, 200, 200, false, 0, 50, 0, false, {}, 1},
        {"third alone with two strikes", 4, 1, 2, 1, 3, 0, 2, 200, 200, true, 0, 50, 0, false, {}, 1},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_score(c.inning, c.away_runs, c.home_runs);
        set_count(c.balls, c.strikes, c.outs);
        set_strategy(0, &TEAM_STRATEGY::stealing, c.team_stealing);
        PLAYER* first = c.pitcher_runs ? staff(0, FIRST_MIDDLE) : nullptr;
        put_runners(c.bases, first);
        for (PLAYER* runner : game->runner_on)
            if (runner != nullptr)
            {
                runner->running_ratings.speed = static_cast<uint8_t>(c.speed);
                runner->running_ratings.stealing = static_cast<uint8_t>(c.stealing);
            }
        pitcher->throws = c.lefty ? 2 : 1;
        bat(c.spot);
        ASSERT_NE(game->current_batter, nullptr);
        PLAYER* b = game->current_batter;
        b->batting_ratings_overall.contact = static_cast<uint8_t>(c.contact);
        b->batting_ratings_overall.strikeouts = static_cast<uint8_t>(c.contact);
        b->batting_ratings_overall.power = 50;
        b->running_ratings.speed = 50;
        expect_decision(c.draws, c.expected);
    }
}

// The club's row is the one for the score of this pitch: a run scored within the inning
// (on a wild pitch, say, with the batter still up) moves the steal to the row of the new
// score, and back, whatever row the pitch before used.
TEST_F(BattingDecision, TheClubsRowFollowsTheScoreWithinAnInning)
{
    set_strategy(0, &TEAM_STRATEGY::stealing, 0);
    teams[0]->manager_strategies[0][0].stealing = -5; // the first innings, the score level
    put_runners(1);
    PLAYER* runner = game->runner_on[0];
    runner->running_ratings.speed = 150;
    runner->running_ratings.stealing = 150;
    runner->strategy_stealing = 0;
    runner->strategy_override_team = 0;
    bat(0);
    set_count(0, 0, 0);
    struct STEP
    {
        const char* name;
        int32_t away_runs;
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t expected;
    };
    const STEP steps[] = {
        {"level: the club holds its runners", 0, {}, BATTING_SWING_AWAY},
        {"a run ahead: the runner may go", 1, {{720, 3500}}, BATTING_STEAL_SECOND},
        {"level again", 0, {}, BATTING_SWING_AWAY},
    };
    for (const STEP& step : steps)
    {
        SCOPED_TRACE(step.name);
        set_score(3, step.away_runs, 0);
        expect_decision(step.draws, step.expected);
    }
}

// With the bases empty only the bunt for a hit is weighed, and it draws only when the
// batter's weight comes to 1 or more: a poor bunter draws nothing, a good enough one, a
// batter with his own green light or any batter of a league whose tendency lies below its
// scale (which turns a poor bunter's weight around) draws once.
TEST_F(BattingDecision, BuntForAHitOnEmptyBases)
{
    struct CASE
    {
        const char* name;
        int32_t rating;        // bunting for a hit
        int32_t own, club;     // the batter's and the club's tendency to bunt for a hit
        int32_t league_bunting;
        int32_t inning;
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t expected;
    };
    const CASE cases[] = {
        {"too poor a bunter: no draw", 75, 0, 0, -1, 3, {}, 1},
        {"a tendency does not make a poor bunter try", 20, 0, 5, 2, 3, {}, 1},
        {"just good enough, the draw within his weight", 76, 0, 0, 0, 3, {{5, 3000}}, 3},
        {"just good enough, the draw above it", 76, 0, 0, 0, 3, {{6, 3000}}, 1},
        {"his own green light", 40, 1, 0, 0, 3, {{12, 3000}}, 3},
        {"a league tendency below its scale", 50, 0, 0, -6, 3, {{25, 3000}}, 3},
        {"a club that forbids it", 50, 0, -6, -6, 3, {}, 1},
        {"late in a close game", 100, 0, 0, 0, 7, {}, 1},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_score(c.inning, 0, 0);
        set_count(0, 0, 0);
        put_runners(0);
        set_strategy(0, &TEAM_STRATEGY::bunt_hit, c.club);
        league->strategy_bunting = static_cast<int16_t>(c.league_bunting);
        game->infield_positioning = 1;
        bat(0);
        ASSERT_NE(game->current_batter, nullptr);
        PLAYER* b = game->current_batter;
        b->batting_ratings_misc.bunt_for_hit = static_cast<uint8_t>(c.rating);
        b->strategy_bunt_for_hit = c.own;
        b->strategy_override_team = 0;
        expect_decision(c.draws, c.expected);
    }
}

// The steal of second's weight at each step of the runner's speed (where its share of the
// weight changes) and at counts and outs of each kind: the draw at the chance sends the
// runner, one above it does not. With two strikes a runner sent runs with the pitch.
TEST_F(BattingDecision, StealOfSecondBySpeedCountAndOuts)
{
    struct CASE
    {
        int32_t speed;
        int32_t balls, strikes, outs;
        int32_t chance; // in 3500
    };
    const CASE cases[] = {
        {79, 1, 0, 0, 122},  {80, 0, 2, 1, 140},  {120, 2, 1, 1, 112}, {121, 1, 1, 0, 139},
        {141, 2, 0, 2, 151}, {161, 0, 1, 1, 381}, {181, 3, 1, 0, 32},  {200, 0, 0, 0, 630},
        {201, 1, 0, 1, 559}, {211, 2, 1, 2, 272}, {221, 1, 2, 0, 162}, {255, 0, 2, 2, 599},
    };
    PLAYER* catcher = teams[1]->game_position_player[POSITION_CATCHER];
    ASSERT_NE(catcher, nullptr);
    catcher->fielding_ratings.catcher_arm = 100;
    set_plain_stealing_league();
    set_strategy(0, &TEAM_STRATEGY::stealing, 0);
    set_score(3, 0, 0);
    put_runners(1);
    PLAYER* runner = game->runner_on[0];
    runner->running_ratings.stealing = 150;
    runner->strategy_stealing = 0;
    runner->strategy_override_team = 0;
    ASSERT_NE(bat_poor_contact_leadoff(), nullptr);
    for (const CASE& c : cases)
        for (const bool within : {true, false})
        {
            SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", " << c.balls << "-" << c.strikes << ", "
                                            << c.outs << " out, draw " << (within ? "at" : "above") << " the chance");
            set_count(c.balls, c.strikes, c.outs);
            runner->running_ratings.speed = static_cast<uint8_t>(c.speed);
            const int32_t sent = c.strikes == 2 ? BATTING_RUN_AND_HIT : BATTING_STEAL_SECOND;
            expect_decision({{within ? c.chance : c.chance + 1, 3500}}, within ? sent : BATTING_SWING_AWAY);
        }
}

// From the eighth on and behind by a run, a runner on first or second goes only with a
// stealing value above 3; earlier, or with the score level, a value of 3 still draws.
TEST_F(BattingDecision, LateAndBehindOnlyTheGreenLightRuns)
{
    struct CASE
    {
        const char* name;
        int32_t bases; // 1 first (the steal of second), 2 second (the steal of third)
        int32_t inning, home_runs;
        int32_t value; // the runner's own, overriding the club's
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t expected;
    };
    const CASE cases[] = {
        {"second, late and behind, value 3", 1, 8, 1, 3, {}, BATTING_SWING_AWAY},
        {"second, late and behind, value 4", 1, 8, 1, 4, {{1, 3500}}, BATTING_STEAL_SECOND},
        {"second, the seventh, behind", 1, 7, 1, 3, {{1, 3500}}, BATTING_STEAL_SECOND},
        {"second, late, level", 1, 8, 0, 3, {{1, 3500}}, BATTING_STEAL_SECOND},
        {"third, late and behind, value 3", 2, 8, 1, 3, {}, BATTING_SWING_AWAY},
        {"third, late and behind, value 4", 2, 8, 1, 4, {{1, 1800}}, BATTING_STEAL_THIRD},
    };
    set_plain_stealing_league();
    ASSERT_NE(bat_poor_contact_leadoff(), nullptr);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_score(c.inning, 0, c.home_runs);
        set_count(0, 0, c.bases == 1 ? 0 : 1);
        put_runners(c.bases);
        PLAYER* runner = game->runner_on[c.bases == 1 ? 0 : 1];
        runner->running_ratings.speed = 150;
        runner->running_ratings.stealing = 150;
        runner->strategy_stealing = c.value;
        runner->strategy_override_team = 1;
        expect_decision(c.draws, c.expected);
    }
}

// The league's bunting tendency moves the first inning of the sacrifice two innings a
// step: nothing is weighed or drawn in the inning before it, a bunt is drawn from it on.
TEST_F(BattingDecision, TheLeaguesTendencyMovesTheBuntingInning)
{
    struct CASE
    {
        int32_t league_bunting;
        int32_t inning;
        bool weighed;
    };
    const CASE cases[] = {{1, 2, false}, {1, 3, true},  {0, 4, false},
                          {0, 5, true},  {-1, 6, false}, {-1, 7, true}};
    league->historical_league = false;
    league->league_totals_mod_sac_bunts = 1.0;
    set_strategy(0, &TEAM_STRATEGY::stealing, -5); // no steal of second is drawn
    set_strategy(0, &TEAM_STRATEGY::bunt, 0);
    set_count(0, 0, 0);
    put_runners(1);
    game->infield_positioning = 1;
    game->bunt_attempted = 0;
    ASSERT_NE(bat_sacrifice_bunter(), nullptr);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "league tendency " << c.league_bunting << ", inning " << c.inning);
        league->strategy_bunting = static_cast<int16_t>(c.league_bunting);
        set_score(c.inning, 0, 0);
        if (c.weighed)
            expect_decision({{1, 500}}, BATTING_BUNT);
        else
            expect_decision({}, BATTING_SWING_AWAY);
    }
}

// A sacrifice before the club's bunting inning, or with second alone and an out, weighs
// nothing and draws nothing, unless a historical league's floor lifts a batter outside
// the heart of the order to 10; a steal of third weighs nothing without one out for a
// slow runner, or with two out for any runner of a side not ahead, and a weight of
// something draws once.
TEST_F(BattingDecision, SacrificesAndStealsOfThirdThatWeighNothingDrawNothing)
{
    struct CASE
    {
        const char* name;
        int32_t bases, outs, inning, away_runs, home_runs;
        int32_t speed;      // of the runner
        int32_t club_steal; // the club's stealing tendency
        bool historical;
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t expected;
    };
    const CASE cases[] = {
        {"sacrifice before the bunting inning", 1, 0, 3, 0, 0, 100, -5, false, {}, BATTING_SWING_AWAY},
        {"the historical floor, drawn within", 1, 0, 3, 0, 0, 100, -5, true, {{10, 500}}, BATTING_BUNT},
        {"the historical floor, drawn above", 1, 0, 3, 0, 0, 100, -5, true, {{11, 500}}, BATTING_SWING_AWAY},
        {"second alone with an out", 2, 1, 6, 0, 0, 100, -5, false, {}, BATTING_SWING_AWAY},
        {"second alone with an out, historical", 2, 1, 6, 0, 0, 100, -5, true, {{10, 500}}, BATTING_BUNT},
        {"slow runner on second, none out", 2, 0, 3, 0, 0, 110, 0, false, {}, BATTING_SWING_AWAY},
        {"slow runner on second, one out, within", 2, 1, 3, 0, 0, 110, 0, false, {{400, 1800}},
         BATTING_STEAL_THIRD},
        {"slow runner on second, one out, above", 2, 1, 3, 0, 0, 110, 0, false, {{401, 1800}},
         BATTING_SWING_AWAY},
        {"two out, the score level", 2, 2, 3, 0, 0, 150, 0, false, {}, BATTING_SWING_AWAY},
        {"two out and behind", 2, 2, 3, 0, 1, 150, 0, false, {}, BATTING_SWING_AWAY},
        {"two out and ahead", 2, 2, 3, 1, 0, 150, 0, false, {{360, 1800}}, BATTING_STEAL_THIRD},
    };
    PLAYER* catcher = teams[1]->game_position_player[POSITION_CATCHER];
    ASSERT_NE(catcher, nullptr);
    catcher->fielding_ratings.catcher_arm = 100;
    set_plain_stealing_league(); // each case sets the league historical or not
    set_strategy(0, &TEAM_STRATEGY::bunt, 0);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_score(c.inning, c.away_runs, c.home_runs);
        set_count(0, 0, c.outs);
        set_strategy(0, &TEAM_STRATEGY::stealing, c.club_steal);
        league->historical_league = c.historical;
        put_runners(c.bases);
        for (PLAYER* runner : game->runner_on)
            if (runner != nullptr)
            {
                runner->running_ratings.speed = static_cast<uint8_t>(c.speed);
                runner->running_ratings.stealing = 150;
                runner->strategy_stealing = 0;
                runner->strategy_override_team = 0;
            }
        game->infield_positioning = 1;
        game->bunt_attempted = 0;
        ASSERT_NE(bat_sacrifice_bunter(), nullptr);
        expect_decision(c.draws, c.expected);
    }
    league->historical_league = false;
}

// The chains' check of a chance at a factor of 100 answers as the scaled check does and
// takes the same draw; a chance below 1 draws nothing. The pickoff's check with a factor
// from the settings takes the scaled check's answer at any factor.
TEST_F(BattingDecision, ChanceAtParAnswersAsTheScaledCheck)
{
    using game_manager_helpers::check_chance_at_par;
    using game_manager_helpers::check_scaled_chance;
    const int32_t ranges[] = {500, 3000};
    const int32_t chances[] = {-3, 0, 1, 2, 499, 500, 501, 2999, 3000, 5000};
    const int32_t factors[] = {100, 50, 0, 150};
    for (const int32_t range : ranges)
        for (const int32_t chance : chances)
            for (const int32_t draw : {1, chance - 1, chance, chance + 1, range})
            {
                if (draw < 1 || draw > range)
                    continue;
                for (const int32_t factor : factors)
                {
                    SCOPED_TRACE(testing::Message() << "range " << range << ", chance " << chance << ", draw "
                                                    << draw << ", factor " << factor);
                    script_then_sentinel({{draw, range}});
                    const bool scaled = check_chance(range, chance, factor);
                    const int32_t left = count_scripted_random_draws();
                    script_then_sentinel({{draw, range}});
                    const bool ours =
                        factor == 100 ? check_chance_at_par(range, chance) : check_scaled_chance(range, chance, factor);
                    EXPECT_EQ(ours, scaled);
                    EXPECT_EQ(count_scripted_random_draws(), left);
                    EXPECT_EQ(left, chance >= 1 ? 1 : 2);
                    script_then_sentinel({{draw, range}});
                    EXPECT_EQ(check_scaled_chance(range, chance, factor), scaled);
                }
            }
}

class PitchingDecision : public ManagerFixture
{
  protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        // Nobody worth walking: the batter on deck is as good as the one at the plate.
        for (PLAYER* p : hitters[0])
            p->values.offensive_value_vsr = 100;
    }
    void TearDown() override
    {
        reset_engine_factors();
        ManagerFixture::TearDown();
    }
};

TEST_F(PitchingDecision, IntentionalWalks)
{
    struct CASE
    {
        const char* name;
        bool home_batting;
        int32_t bases, balls, strikes, outs, inning, away_runs, home_runs;
        int32_t spot;          // the batter's spot; the pitcher bats ninth
        int32_t batter_value;  // against right-handers; the others are 100
        int32_t walk_tendency; // of the fielding side
        bool walk;
    };
    const CASE cases[] = {
        {"walk-off defence at 0-2", true, 4, 0, 2, 1, 9, 3, 3, 0, 100, -5, true},
        {"walk-off defence in extra innings", true, 4, 0, 0, 0, 11, 3, 3, 0, 100, 0, true},
        {"not with first base taken", true, 5, 0, 0, 1, 9, 3, 3, 0, 100, 0, false},
        {"a much better batter", false, 2, 0, 0, 1, 6, 2, 2, 3, 200, 0, true},
        {"not with two strikes and fewer than three balls", false, 2, 2, 2, 1, 6, 2, 2, 3, 200, 0, false},
        {"full count", false, 2, 3, 2, 1, 6, 2, 2, 3, 200, 0, true},
        {"not before the inning the tendency allows", false, 2, 0, 0, 1, 5, 2, 2, 3, 200, 0, false},
        {"not with the pitcher on deck and one runner", false, 2, 0, 0, 1, 6, 2, 2, 7, 200, 0, false},
        {"not when the club never walks", false, 2, 0, 0, 1, 6, 2, 2, 3, 200, -5, false},
        {"not when leading by three with one on", false, 2, 0, 0, 1, 6, 2, 5, 3, 200, 0, false},
        {"leading by four with one on", false, 2, 0, 0, 1, 6, 2, 6, 3, 200, 0, true},
        {"trailing by four", false, 2, 0, 0, 1, 6, 6, 2, 3, 200, 0, true},
        {"not when trailing by five", false, 2, 0, 0, 1, 6, 7, 2, 3, 200, 0, false},
        {"the pitcher on deck with two on", false, 6, 0, 0, 1, 6, 2, 2, 7, 200, 0, true},
        {"not with two out", false, 2, 0, 0, 2, 6, 2, 2, 3, 200, 1, false},
        {"two out, for a club keen on the walk", false, 2, 0, 0, 2, 6, 2, 2, 3, 200, 2, true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_score(c.inning, c.away_runs, c.home_runs);
        set_count(c.balls, c.strikes, c.outs);
        if (c.home_batting)
            switch_sides();
        const int32_t fielding = game->fielding_side;
        set_strategy(fielding, &TEAM_STRATEGY::intentional_walk, c.walk_tendency);
        put_runners(c.bases);
        bat(c.spot);
        game->current_batter->values.offensive_value_vsr = static_cast<int16_t>(c.batter_value);
        script_then_sentinel({});

        EXPECT_EQ(game->should_walk_intentionally(), c.walk);
        EXPECT_TRUE(only_sentinel_left());
        game->current_batter->values.offensive_value_vsr = 100;
        if (c.home_batting)
        {
            game->batting_side = 0;
            game->fielding_side = 1;
        }
    }
}

// The club's tendency moves the first inning of the walk by two thirds of an inning a
// step, rounded: from the ninth for the least keen club to the third for the keenest. A
// much better batter is walked from that inning on, not in the inning before.
TEST_F(PitchingDecision, TheTendencyMovesTheFirstInningOfTheWalk)
{
    struct CASE
    {
        int32_t walk_tendency;
        int32_t first_inning;
    };
    const CASE cases[] = {{-4, 9}, {-3, 8}, {-2, 7}, {-1, 7}, {0, 6}, {1, 5}, {2, 5}, {3, 4}, {4, 3}, {5, 3}};
    set_count(0, 0, 1);
    put_runners(2);
    bat(3);
    game->current_batter->values.offensive_value_vsr = 200;
    // The fielding side's tendency is the one read; the side at bat's never walks.
    set_strategy(0, &TEAM_STRATEGY::intentional_walk, -5);
    for (const CASE& c : cases)
        for (const int32_t inning : {c.first_inning - 1, c.first_inning})
        {
            SCOPED_TRACE(testing::Message() << "tendency " << c.walk_tendency << ", inning " << inning);
            set_score(inning, 2, 2);
            set_strategy(1, &TEAM_STRATEGY::intentional_walk, c.walk_tendency);
            script_then_sentinel({});

            EXPECT_EQ(game->should_walk_intentionally(), inning >= c.first_inning);
            EXPECT_TRUE(only_sentinel_left());
        }
    game->current_batter->values.offensive_value_vsr = 100;
}

TEST_F(PitchingDecision, PitchingAroundASlugger)
{
    set_score(2, 0, 0);
    put_runners(0);
    bat(0);
    PLAYER* slugger = game->current_batter;
    slugger->game.game_season_home_runs = 40;
    set_strategy(1, &TEAM_STRATEGY::pitch_around, -4);
    EXPECT_TRUE(game->should_pitch_around());
    script_then_sentinel({});
    game->choose_pitching_strategy();
    EXPECT_EQ(game->pitching_decision, 2);
    EXPECT_TRUE(only_sentinel_left());

    set_strategy(1, &TEAM_STRATEGY::pitch_around, -5);
    EXPECT_FALSE(game->should_pitch_around());

    // Two home runs today count as much as forty in the season.
    set_strategy(1, &TEAM_STRATEGY::pitch_around, 0);
    slugger->game.game_season_home_runs = 39;
    EXPECT_FALSE(game->should_pitch_around());
    ASSERT_NE(slugger->game_batting_line, nullptr);
    slugger->game_batting_line->hr = 2;
    EXPECT_TRUE(game->should_pitch_around());
}

TEST_F(PitchingDecision, YesterdaysHomeRunsAreNotPitchedAround)
{
    bat(0);
    PLAYER* slugger = game->current_batter;
    ASSERT_NE(slugger->game_batting_line, nullptr);
    slugger->game_batting_line->hr = 2;
    EXPECT_TRUE(game->should_pitch_around());

    game.reset();
    game = start_game();
    ASSERT_NE(slugger->game_batting_line, nullptr);
    EXPECT_EQ(slugger->game_batting_line->hr, 0);
    game->batting_side = 0;
    game->fielding_side = 1;
    bat(0);
    EXPECT_FALSE(game->should_pitch_around());
}

TEST_F(PitchingDecision, HoldsPitchOutsAndPickoffs)
{
    struct CASE
    {
        const char* name;
        int32_t bases, balls, strikes, outs, away_runs;
        int32_t speed, stealing;
        bool pitcher_runs;
        int32_t pickoff_frequency;
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t expected;
    };
    const CASE cases[] = {
        // Speed 200 and stealing 150 give a throw to first a chance of 423 in 3000 at 1-1.
        {"a fast runner is held at 1-1", 1, 1, 1, 0, 0, 200, 150, false, 100, {{424, 3000}}, 3},
        {"the pickoff throw replaces the hold", 1, 1, 1, 0, 0, 200, 150, false, 100, {{423, 3000}}, 4},
        {"no hold with two strikes", 1, 1, 2, 0, 5, 200, 150, false, 100, {{3000, 3000}}, 1},
        {"pitch-out on 0-1", 1, 0, 1, 0, 0, 200, 150, false, 100, {{199, 1000}, {3000, 3000}}, 9},
        {"no pitch-out when the draw is too high", 1, 0, 1, 0, 0, 200, 150, false, 100,
         {{200, 1000}, {3000, 3000}}, 3},
        {"no pickoff of a slow pitcher", 1, 1, 0, 0, 0, 99, 60, true, 100, {}, 1},
        {"pickoffs turned off", 1, 1, 1, 0, 0, 200, 150, false, 0, {{1, 3000}}, 3},
        {"second and third: only the throw to third", 6, 1, 0, 1, 0, 200, 150, false, 100, {{3, 2000}}, 6},
        {"second and third: the throw to third is rare", 6, 1, 0, 1, 0, 200, 150, false, 100, {{4, 2000}}, 1},
        {"nothing at 3-0 with a runner on second", 2, 3, 0, 0, 0, 200, 150, false, 100, {}, 1},
        // A slow runner is worth a throw with a strike to spare, not with two strikes.
        {"a slow runner with a strike to spare", 1, 1, 1, 0, 0, 70, 150, false, 100, {{99, 3000}}, 4},
        {"a slow runner with a strike to spare, missed", 1, 1, 1, 0, 0, 70, 150, false, 100, {{100, 3000}}, 1},
        {"a slow runner with two strikes", 1, 1, 2, 0, 0, 70, 150, false, 100, {}, 1},
        {"a slow runner on second with two strikes", 2, 1, 2, 0, 0, 70, 150, false, 100, {}, 1},
    };
    bat(0);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_score(3, c.away_runs, 0);
        set_count(c.balls, c.strikes, c.outs);
        get_engine_factors().GAME_PICKOFF_FREQUENCY = c.pickoff_frequency;
        put_runners(c.bases, c.pitcher_runs ? staff(0, FIRST_MIDDLE) : nullptr);
        for (PLAYER* runner : game->runner_on)
            if (runner != nullptr)
            {
                runner->running_ratings.speed = static_cast<uint8_t>(c.speed);
                runner->running_ratings.stealing = static_cast<uint8_t>(c.stealing);
            }
        script_then_sentinel(c.draws);

        game->choose_pitching_strategy();

        EXPECT_EQ(game->pitching_decision, c.expected);
        EXPECT_TRUE(only_sentinel_left()) << count_scripted_random_draws() - 1;
    }
}

// The pickoff's weight at each step of the runner's speed and at counts and outs of each
// kind, to first (runners too slow for the pitch-out or the hold) and to second: the draw
// at the chance makes the throw, one above it does not.
TEST_F(PitchingDecision, PickoffBySpeedCountAndOuts)
{
    struct CASE
    {
        int32_t bases; // 1 first, 2 second
        int32_t speed, stealing;
        int32_t balls, strikes, outs;
        int32_t chance; // in 3000
    };
    const CASE cases[] = {
        {1, 79, 50, 1, 0, 0, 83},    {1, 80, 50, 0, 1, 1, 152},   {1, 120, 50, 0, 2, 0, 48},
        {1, 121, 50, 2, 1, 2, 128},  {1, 141, 50, 3, 1, 0, 24},   {1, 161, 50, 2, 0, 1, 143},
        {1, 180, 50, 3, 2, 1, 238},  {1, 181, 60, 1, 1, 2, 457},  {2, 79, 150, 1, 1, 0, 6},
        {2, 140, 150, 0, 0, 2, 73},  {2, 160, 150, 3, 1, 1, 4},   {2, 255, 150, 1, 2, 2, 65},
    };
    league->strategy_stealing = 0;
    // The fielding side's row is the one read; the side at bat's would weigh otherwise.
    set_strategy(1, &TEAM_STRATEGY::hold_runner, 0);
    set_strategy(0, &TEAM_STRATEGY::hold_runner, 5);
    set_score(3, 0, 0);
    bat(0);
    for (const CASE& c : cases)
        for (const bool within : {true, false})
        {
            SCOPED_TRACE(testing::Message() << "bases " << c.bases << ", speed " << c.speed << ", " << c.balls << "-"
                                            << c.strikes << ", " << c.outs << " out, draw "
                                            << (within ? "at" : "above") << " the chance");
            set_count(c.balls, c.strikes, c.outs);
            put_runners(c.bases);
            PLAYER* runner = game->runner_on[c.bases == 1 ? 0 : 1];
            runner->running_ratings.speed = static_cast<uint8_t>(c.speed);
            runner->running_ratings.stealing = static_cast<uint8_t>(c.stealing);
            script_then_sentinel({{within ? c.chance : c.chance + 1, 3000}});

            game->choose_pitching_strategy();

            const int32_t thrown = c.bases == 1 ? PITCHING_THROW_TO_FIRST : PITCHING_THROW_TO_SECOND;
            EXPECT_EQ(game->pitching_decision, within ? thrown : PITCHING_PITCH);
            EXPECT_TRUE(only_sentinel_left()) << count_scripted_random_draws() - 1;
        }
}
} // namespace game_manager_decisions_test
