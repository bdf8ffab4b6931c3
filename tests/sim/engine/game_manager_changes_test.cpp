// The computer manager's changes between batters, with scripted draws: when a pitcher
// has reached his hook, when he comes out, when a batter is hit for and when a runner
// is run for.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "model/players/basic_pitching_stats.h"
#include "sim/engine/game_manager_helpers.h"
#include "tests/sim/engine/manager_fixture.h"

namespace game_manager_changes_test
{
using namespace game_fixture;

class ManagerChanges : public ManagerFixture
{
  protected:
    // The pitcher's line in this game.
    static void set_line(PLAYER* p, int32_t runs, int32_t earned, int32_t hits, int32_t faced)
    {
        ASSERT_NE(p->game_pitching_line, nullptr);
        p->game_pitching_line->r = static_cast<int16_t>(runs);
        p->game_pitching_line->er = static_cast<int16_t>(earned);
        p->game_pitching_line->ha = static_cast<int16_t>(hits);
        p->game_pitching_line->bf = static_cast<int16_t>(faced);
    }
    // A reliever of the home side in the game now.
    PLAYER* bring_in(int32_t index)
    {
        PLAYER* reliever = staff(1, index);
        game->change_pitcher(1, reliever, true);
        return reliever;
    }
};

TEST_F(ManagerChanges, HookThresholds)
{
    struct CASE
    {
        const char* name;
        bool starter;
        int32_t hook;              // his own hook, overriding the club's
        int32_t use_of_relievers;  // the league's tendency
        int32_t inning, home_runs; // the visitors have 2
        bool streak;               // the last two batters walked or hit
        int32_t runs, earned;
        bool hit_hard;
    };
    const CASE cases[] = {
        // A quick hook with the league's heavy bullpens: 3 and 3, raised to the floors 5 and 4.
        {"quick hook, floors", true, -5, 2, 5, 2, false, 4, 3, false},
        {"quick hook, five runs", true, -5, 2, 5, 2, false, 5, 0, true},
        {"quick hook, four earned", true, -5, 2, 5, 2, false, 4, 4, true},
        // A slow hook: 9 and 9.
        {"slow hook, eight runs", true, 5, 1, 5, 2, false, 8, 8, false},
        {"slow hook, nine runs", true, 5, 1, 5, 2, false, 9, 0, true},
        // A middle hook: 7 runs or 6 earned.
        {"middle hook, six earned", true, 0, 1, 5, 2, false, 6, 6, true},
        {"middle hook, six runs", true, 0, 1, 5, 2, false, 6, 5, false},
        {"middle hook, a big lead gives one more", true, 0, 1, 5, 8, false, 7, 6, false},
        {"middle hook, two on in a row takes one", true, 0, 1, 5, 2, true, 6, 0, true},
        // Relievers: 3 runs or 2 earned, one more up to the fifth inning.
        {"reliever, two runs", false, 0, 2, 7, 2, false, 2, 1, false},
        {"reliever, three runs", false, 0, 2, 7, 2, false, 3, 0, true},
        {"reliever, two earned", false, 0, 2, 7, 2, false, 2, 2, true},
        {"reliever, early innings", false, 0, 2, 5, 2, false, 3, 2, false},
        {"reliever, quick hook", false, -5, 2, 7, 2, false, 1, 1, true},
    };
    PLAYER* reliever = bring_in(FIRST_MIDDLE);
    PLAYER* starter = staff(1, FIRST_STARTER);
    put_runners(0b001);
    set_count(0, 0, 0);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        league->strategy_relievers = static_cast<int16_t>(c.use_of_relievers);
        set_score(c.inning, 2, c.home_runs);
        PLAYER* p = c.starter ? starter : reliever;
        p->strategy_override_team = 1;
        p->strategy_hook_start = p->strategy_hook_relief = c.hook;
        game->recent_outcomes[0][8] = c.streak ? PA_WALK : PA_STRIKEOUT;
        game->recent_outcomes[0][9] = c.streak ? PA_SINGLE : PA_AIR_OUT;
        set_line(p, c.runs, c.earned, 5, 20);
        script_then_sentinel({});

        EXPECT_EQ(game->is_pitcher_hit_hard(1, p, false), c.hit_hard);
        EXPECT_TRUE(only_sentinel_left());
    }
}

TEST_F(ManagerChanges, HookByPitchCountAndForTheMopUpMan)
{
    put_runners(0b001);
    PLAYER* starter = staff(1, FIRST_STARTER);
    set_line(starter, 0, 0, 3, 10);
    starter->strategy_pitch_count = 50;
    starter->game.game_pitches_thrown = 49;
    EXPECT_FALSE(game->is_pitcher_hit_hard(1, starter, false));
    starter->game.game_pitches_thrown = 50;
    EXPECT_TRUE(game->is_pitcher_hit_hard(1, starter, false));

    PLAYER* mop_up = bring_in(FIRST_MOP_UP);
    set_line(mop_up, 0, 0, 0, 4);
    mop_up->game_pitching_line->ip = 1;
    EXPECT_FALSE(game->is_pitcher_hit_hard(1, mop_up, false));
    mop_up->game_pitching_line->ipf = 1;
    EXPECT_TRUE(game->is_pitcher_hit_hard(1, mop_up, false));
}

// The hook's mop-up question answers as the staff's role look-up does, wherever the
// pitcher stands: the rotation is looked up before the mop-up slots, and an empty slot
// names nobody.
TEST_F(ManagerChanges, TheMopUpManIsTheOneTheRoleLookUpNames)
{
    struct CASE
    {
        const char* name;
        int32_t id;              // 0: an unknown player
        int32_t mop_up_slot;     // -1: in neither mop-up slot
        int32_t rotation_slot;   // -1: in no rotation slot
        int32_t setup_slot;      // -1: in no setup slot
    };
    const int32_t id = staff(1, FIRST_STARTER)->id;
    const CASE cases[] = {
        {"first mop-up slot", id, 0, -1, -1},
        {"second mop-up slot", id, 1, -1, -1},
        {"mop-up and the rotation's last slot", id, 1, 5, -1},
        {"mop-up and the rotation's first slot", id, 0, 0, -1},
        {"mop-up and a setup slot", id, 0, -1, 2},
        {"the rotation alone", id, -1, 3, -1},
        {"a setup slot alone", id, -1, -1, 1},
        {"nobody, with the mop-up slots empty", 0, -1, -1, -1},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        TEAM_PITCHING_STAFF& st = teams[1]->pitching_staff;
        st = TEAM_PITCHING_STAFF{};
        if (c.mop_up_slot >= 0)
            st.mop_up[c.mop_up_slot] = c.id;
        if (c.rotation_slot >= 0)
            st.rotation[c.rotation_slot] = c.id;
        if (c.setup_slot >= 0)
            st.setup[c.setup_slot] = c.id;
        const bool named = teams[1]->get_pitching_staff_role(c.id) == TEAM_ROLE_MOP_UP;
        EXPECT_EQ(game_manager_helpers::is_mop_up_man(teams[1], c.id), named);
        EXPECT_EQ(named, c.mop_up_slot >= 0 && c.rotation_slot < 0 && c.id != 0);
    }
}

// The candidates' sort puts the better first and keeps equals in the order found, as the
// library's stable sort does: every order of a list with ties comes out as it would.
TEST_F(ManagerChanges, TheCandidatesSortAsAStableSortWould)
{
    std::vector<PLAYER*> found;
    const int32_t values[] = {300, 500, 300, 700, 500, 300};
    for (size_t i = 0; i < std::size(values); ++i)
    {
        PLAYER* p = pitchers[1][i];
        p->values.pitching_value_vsr = values[i];
        found.push_back(p);
    }
    const auto better = [](const PLAYER* a, const PLAYER* b)
    { return a->values.pitching_value_vsr > b->values.pitching_value_vsr; };
    std::sort(found.begin(), found.end());
    do
    {
        std::vector<PLAYER*> expected = found;
        std::stable_sort(expected.begin(), expected.end(), better);
        std::vector<PLAYER*> sorted = found;
        game_manager_helpers::sort_best_first(sorted, better);
        ASSERT_EQ(sorted, expected);
    } while (std::next_permutation(found.begin(), found.end()));
}

// A scoreless pitcher has not been hit hard, but the coin a quiet inning with two out
// tosses is tossed first, whoever pitches.
TEST_F(ManagerChanges, AScorelessPitcherStillTossesTheTwoOutCoin)
{
    PLAYER* starter = staff(1, FIRST_STARTER);
    set_line(starter, 0, 0, 3, 10);
    put_runners(0);
    game->recent_outcomes[0][9] = PA_STRIKEOUT;
    for (const int32_t toss : {1, 2})
    {
        SCOPED_TRACE(toss);
        set_count(0, 0, 2);
        script_then_sentinel({{toss, 2}});
        EXPECT_FALSE(game->is_pitcher_hit_hard(1, starter, false));
        EXPECT_TRUE(only_sentinel_left());
    }
    // With one out there is no coin.
    set_count(0, 0, 1);
    script_then_sentinel({});
    EXPECT_FALSE(game->is_pitcher_hit_hard(1, starter, false));
    EXPECT_TRUE(only_sentinel_left());
}

TEST_F(ManagerChanges, WhenTheStarterComesOut)
{
    struct CASE
    {
        const char* name;
        int32_t balls;
        bool injured, day_to_day, hit_for;
        int32_t pitches, faced, hits, runs;
        bool change;
    };
    // His limit is 100; the score is tied in the third with nobody on.
    const CASE cases[] = {
        {"hurt in the middle of a count", 2, true, false, false, 30, 5, 1, 0, true},
        {"day-to-day: the count goes on", 2, true, true, false, 30, 5, 1, 0, false},
        {"the count goes on", 2, false, false, false, 130, 30, 6, 2, false},
        {"his spot was hit for", 0, false, false, true, 30, 5, 1, 0, true},
        {"a no-hitter stays to 19 over", 0, false, false, false, 119, 30, 0, 0, false},
        {"a no-hitter leaves at 20 over", 0, false, false, false, 120, 30, 0, 0, true},
        {"over his limit", 0, false, false, false, 101, 30, 4, 1, true},
        {"within his limit", 0, false, false, false, 90, 30, 4, 1, false},
        {"far beyond his limit before facing anyone", 0, false, false, false, 201, 0, 0, 0, true},
        {"a long outing without a batter faced", 0, false, false, false, 150, 0, 0, 0, false},
    };
    PLAYER* starter = staff(1, FIRST_STARTER);
    set_score(3, 0, 0);
    put_runners(0);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_count(c.balls, 0, 0);
        starter->injury_is_injured = c.injured;
        starter->injury_dtd_injury = c.day_to_day;
        game->pitcher_spot_hit_for[1] = c.hit_for;
        starter->game.game_pitch_limit = 100;
        starter->game.game_pitches_thrown = static_cast<int16_t>(c.pitches);
        set_line(starter, c.runs, c.runs, c.hits, c.faced);
        script_then_sentinel({});

        EXPECT_EQ(game->should_change_pitcher(1), c.change);
        EXPECT_TRUE(only_sentinel_left());
    }
    starter->injury_is_injured = 0;
}

// A starter the weighing would take out stays when nobody in the bullpen is fresh, and the
// weighing's draws (the two-out coin, the closer's situation from the ninth) are not drawn
// for a side with nobody to bring in; with a fresh reliever they are.
TEST_F(ManagerChanges, AStarterWithNobodyToBringIn)
{
    struct CASE
    {
        const char* name;
        int32_t inning, outs, away_runs, home_runs;
        int32_t pitches; // his limit is 100; he gave up one run
        bool bullpen;    // a fresh reliever is there
        std::vector<std::pair<int32_t, int32_t>> draws;
        bool change;
    };
    const CASE cases[] = {
        {"over his limit, a reliever fresh", 3, 0, 1, 0, 130, true, {}, true},
        {"over his limit, nobody fresh", 3, 0, 1, 0, 130, false, {}, false},
        {"within his limit, nobody fresh", 3, 0, 1, 0, 90, false, {}, false},
        {"the two-out coin, nobody fresh", 3, 2, 1, 0, 130, false, {}, false},
        {"the two-out coin, a reliever fresh", 3, 2, 1, 0, 130, true, {{2, 2}}, false},
        {"the ninth and a save to close, a reliever fresh", 9, 0, 1, 2, 90, true, {}, true},
        {"the ninth and a save to close, nobody fresh", 9, 0, 1, 2, 90, false, {}, false},
    };
    PLAYER* starter = staff(1, FIRST_STARTER);
    league->strategy_closers = 2;
    put_runners(0);
    game->recent_outcomes[0][9] = PA_STRIKEOUT;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_score(c.inning, c.away_runs, c.home_runs);
        set_count(0, 0, c.outs);
        for (PLAYER* p : pitchers[1])
            if (p != starter)
                p->game.game_tired = c.bullpen ? 0 : 1;
        starter->game.game_pitch_limit = 100;
        starter->game.game_pitches_thrown = static_cast<int16_t>(c.pitches);
        set_line(starter, 1, 1, 6, 25);
        script_then_sentinel(c.draws);

        EXPECT_EQ(game->should_change_pitcher(1), c.change);
        EXPECT_TRUE(only_sentinel_left()) << count_scripted_random_draws() - 1 << " draws left or one too many taken";
    }
    for (PLAYER* p : pitchers[1])
        p->game.game_tired = 0;
}

// A starter who has given up no run is kept or taken out at a fresh count as the full
// weighing finds, with the same draws: the short way for the scoreless starter must leave
// the two-out coin, the pitch count he was given, the mop-up man's innings and the limit
// to the weighing.
TEST_F(ManagerChanges, AScorelessStarterAtAFreshCount)
{
    struct CASE
    {
        const char* name;
        int32_t runners, outs, away_runs; // the home side has 1, in the fifth
        int32_t pitches, own_count;       // his limit is 100; his own pitch count, 0 none
        bool mop_up;                      // he stands in the mop-up slot, not the rotation
        std::vector<std::pair<int32_t, int32_t>> draws;
        bool change;
    };
    const CASE cases[] = {
        {"well within his limit", 0b001, 1, 1, 70, 0, false, {}, false},
        {"two out and nobody on: the coin first", 0b000, 2, 1, 70, 0, false, {{1, 2}}, false},
        {"two out and a runner on: no coin", 0b001, 2, 1, 95, 0, false, {}, false},
        {"his own pitch count reached", 0b001, 1, 1, 60, 50, false, {}, true},
        {"near his limit, the weighing goes on", 0b001, 1, 1, 95, 0, false, {}, false},
        {"over his limit", 0b001, 1, 1, 105, 0, false, {}, true},
        {"over his limit in a rout", 0b001, 1, 8, 105, 0, false, {}, false},
        {"the mop-up man beyond his first inning", 0b001, 1, 1, 70, 0, true, {}, true},
    };
    PLAYER* starter = staff(1, FIRST_STARTER);
    const int32_t rotation_slot = teams[1]->pitching_staff.rotation[0];
    const int32_t mop_up_slot = teams[1]->pitching_staff.mop_up[0];
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        teams[1]->pitching_staff.rotation[0] = c.mop_up ? staff(1, FIRST_STARTER + 4)->id : rotation_slot;
        teams[1]->pitching_staff.mop_up[0] = c.mop_up ? starter->id : mop_up_slot;
        set_score(5, c.away_runs, 1);
        put_runners(c.runners);
        set_count(0, 0, c.outs);
        game->recent_outcomes[0][9] = PA_STRIKEOUT;
        starter->game.game_pitch_limit = 100;
        starter->game.game_pitches_thrown = static_cast<int16_t>(c.pitches);
        starter->strategy_pitch_count = c.own_count;
        set_line(starter, 0, 0, 3, 18);
        starter->game_pitching_line->ip = 4;
        script_then_sentinel(c.draws);

        EXPECT_EQ(game->should_change_pitcher(1), c.change);
        EXPECT_TRUE(only_sentinel_left());
    }
    teams[1]->pitching_staff.rotation[0] = rotation_slot;
    teams[1]->pitching_staff.mop_up[0] = mop_up_slot;
}

// A pitcher not hit hard and within his limit is kept at a fresh count without the bullpen
// or the hook being asked, before the ninth for a starter and the eighth for a reliever:
// each case sits just past an edge of that short way, where the full weighing answers
// otherwise or draws.
TEST_F(ManagerChanges, APitcherNotHitHardAtAFreshCount)
{
    struct CASE
    {
        const char* name;
        int32_t inning, outs, runners, away_runs, home_runs;
        int32_t runs, earned, pitches; // the starter's limit is 100, the reliever's 30
        int32_t own_count;             // his own pitch count, 0 none
        int16_t type;
        int32_t use_of_relievers; // the league's tendency
        std::vector<std::pair<int32_t, int32_t>> draws;
        bool change;
    };
    constexpr int16_t REGULAR = GAME_TYPE_REGULAR_SEASON;
    const CASE starter_cases[] = {
        {"two runs in the eighth", 8, 1, 0b001, 2, 3, 2, 2, 100, 0, REGULAR, 2, {}, false},
        {"one pitch over his limit", 5, 1, 0b001, 2, 3, 2, 2, 101, 0, REGULAR, 2, {}, true},
        {"four runs and three earned, at the floors", 5, 1, 0b001, 4, 3, 4, 3, 90, 0, REGULAR, 2, {}, false},
        {"five runs", 5, 1, 0b001, 5, 3, 5, 0, 90, 0, REGULAR, 2, {}, true},
        {"four earned", 5, 1, 0b001, 4, 3, 4, 4, 90, 0, REGULAR, 2, {}, true},
        {"the ninth and a save to close", 9, 0, 0b000, 1, 2, 1, 1, 90, 0, REGULAR, 2, {}, true},
        {"two out, nobody on: the coin", 5, 2, 0b000, 2, 3, 2, 2, 90, 0, REGULAR, 2, {{1, 2}}, false},
        {"his own pitch count reached", 5, 1, 0b001, 2, 3, 2, 2, 60, 50, REGULAR, 2, {}, true},
        {"an all-star game", 5, 1, 0b001, 2, 3, 2, 2, 60, 0, GAME_TYPE_ALL_STAR, 2, {}, true},
    };
    const CASE reliever_cases[] = {
        {"scoreless in the seventh", 7, 1, 0b001, 2, 4, 0, 0, 20, 0, REGULAR, 2, {}, false},
        {"the eighth: the matchup", 8, 1, 0b001, 2, 4, 0, 0, 10, 0, REGULAR, 2, {}, true},
        {"one pitch over his limit", 7, 1, 0b001, 2, 4, 0, 0, 31, 0, REGULAR, 2, {}, true},
        {"one run with a quick hook", 7, 1, 0b001, 2, 4, 1, 1, 20, 0, REGULAR, 2, {}, true},
        {"relievers rested on a coin", 7, 1, 0b001, 2, 4, 0, 0, 20, 0, REGULAR, -1, {{2, 2}}, false},
    };
    const auto run = [this](const CASE& c, PLAYER* p, int32_t limit)
    {
        SCOPED_TRACE(c.name);
        scheduled->game_type = c.type;
        league->strategy_relievers = static_cast<int16_t>(c.use_of_relievers);
        set_score(c.inning, c.away_runs, c.home_runs);
        put_runners(c.runners);
        set_count(0, 0, c.outs);
        p->game.game_pitch_limit = static_cast<int16_t>(limit);
        p->game.game_pitches_thrown = static_cast<int16_t>(c.pitches);
        p->strategy_pitch_count = c.own_count;
        set_line(p, c.runs, c.earned, 5, 20);
        p->game_pitching_line->ip = 4;
        script_then_sentinel(c.draws);

        EXPECT_EQ(game->should_change_pitcher(1), c.change);
        EXPECT_TRUE(only_sentinel_left())
            << count_scripted_random_draws() - 1 << " draws left or too many taken";
        game->chosen_substitute = nullptr;
    };
    league->strategy_closers = 2;
    game->recent_outcomes[0][8] = game->recent_outcomes[0][9] = PA_STRIKEOUT;
    PLAYER* starter = staff(1, FIRST_STARTER);
    starter->strategy_override_team = 1;
    starter->strategy_hook_start = -5;
    for (const CASE& c : starter_cases)
        run(c, starter, 100);
    scheduled->game_type = REGULAR;
    set_score(1, 0, 0);
    PLAYER* reliever = bring_in(FIRST_MIDDLE);
    ASSERT_EQ(reliever->game.game_save_opportunity[0], 0);
    reliever->strategy_override_team = 1;
    reliever->strategy_hook_relief = -5;
    for (const CASE& c : reliever_cases)
        run(c, reliever, 30);
    scheduled->game_type = REGULAR;
}

// In the middle of a count the defence's step still takes out a hurt pitcher and one
// whose spot was hit for, and leaves a day-to-day one on the mound.
TEST_F(ManagerChanges, TheDefenceStepInTheMiddleOfACount)
{
    struct CASE
    {
        const char* name;
        bool injured, day_to_day, hit_for;
        bool replaced;
    };
    const CASE cases[] = {
        {"sound", false, false, false, false},
        {"day-to-day", true, true, false, false},
        {"hurt", true, false, false, true},
        {"his spot hit for", false, false, true, true},
    };
    set_score(4, 1, 1);
    put_runners(0);
    game->half_inning_start = 0;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        PLAYER* before = teams[1]->game_position_player[POSITION_PITCHER];
        ASSERT_NE(before, nullptr);
        set_count(1, 1, 0);
        // The lineup found whole at the pitch before.
        game->manage_defense();
        ASSERT_EQ(teams[1]->game_position_player[POSITION_PITCHER], before);
        ASSERT_EQ(game->whole_lineups[1].team, teams[1]) << "the lineup is found whole";
        before->injury_is_injured = c.injured;
        before->injury_dtd_injury = c.day_to_day;
        game->pitcher_spot_hit_for[1] = c.hit_for;
        reset_random_generator();
        game->manage_defense();
        PLAYER* after = teams[1]->game_position_player[POSITION_PITCHER];
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after != before, c.replaced);
        EXPECT_EQ(game->pitcher_spot_hit_for[1], 0) << "a new pitcher's spot is his own";
        before->injury_is_injured = 0;
        before->injury_dtd_injury = 0;
        game->pitcher_spot_hit_for[1] = 0;
    }
    EXPECT_TRUE(hooks.errors.empty());
}

// The offence's step in the middle of a count hits only for a hurt batter and runs for
// nobody; at a fresh count it weighs the pinch runner too. Each case leaves the lineup as
// the next expects it: the replacements come last.
TEST_F(ManagerChanges, TheOffenceStepInTheMiddleOfACount)
{
    set_strategy(0, &TEAM_STRATEGY::pinchrun, 5);
    PLAYER* fast = hitter(0, BENCH_OUTFIELDER);
    for (int32_t who : {BENCH_CATCHER, BENCH_INFIELDER, BENCH_OUTFIELDER, BENCH_FIRST_BASE, DESIGNATED_HITTER})
        hitter(0, who)->values.stealing_value = 0;
    fast->values.stealing_value = 100;
    hitter(0, BENCH_INFIELDER)->game.game_fielding_rating[4] = 60; // can take over at third
    PLAYER* runner = hitter(0, THIRD_BASE); // bats fifth
    runner->values.stealing_value = 50;
    bat(0);
    PLAYER* batter = game->current_batter;
    ASSERT_NE(batter, nullptr);
    struct CASE
    {
        const char* name;
        int32_t balls;
        bool injured, day_to_day, runner_on_first;
        bool batter_replaced, runner_replaced;
    };
    const CASE cases[] = {
        {"sound", 1, false, false, false, false, false},
        {"day-to-day", 1, true, true, false, false, false},
        {"a runner late and close, count started", 1, false, false, true, false, false},
        {"a runner late and close, fresh count", 0, false, false, true, false, true},
        {"hurt", 1, true, false, false, true, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_score(c.runner_on_first ? 8 : 3, 3, 3);
        batter->injury_is_injured = c.injured;
        batter->injury_dtd_injury = c.day_to_day;
        put_runners(c.runner_on_first ? 0b001 : 0, c.runner_on_first ? runner : nullptr);
        set_count(c.balls, 0, 0);
        game->manage_offense();
        EXPECT_EQ(lineup_id(0, 0) != batter->id, c.batter_replaced);
        if (c.runner_on_first)
        {
            EXPECT_EQ(game->runner_on[0] != runner, c.runner_replaced);
        }
    }
    batter->injury_is_injured = 0;
}

TEST_F(ManagerChanges, ReliefPitchersAndTheMatchupInTheEighth)
{
    league->strategy_relievers = 2;
    PLAYER* reliever = bring_in(FIRST_MIDDLE);
    reliever->game.game_pitch_limit = 30;
    set_line(reliever, 0, 0, 1, 3);
    set_count(0, 0, 1);

    // Brought in to save the game, he stays even past his limit.
    reliever->game.game_save_opportunity[0] = 1;
    reliever->game.game_pitches_thrown = 45;
    set_score(8, 2, 4);
    put_runners(0b001);
    EXPECT_FALSE(game->should_change_pitcher(1));
    reliever->game.game_save_opportunity[0] = 0;
    EXPECT_TRUE(game->should_change_pitcher(1));

    // A rout with two outs: over the limit but within 15, he finishes the inning.
    set_score(6, 0, 9);
    set_count(0, 0, 2);
    EXPECT_FALSE(game->should_change_pitcher(1));
    reliever->game.game_pitches_thrown = 46;
    EXPECT_TRUE(game->should_change_pitcher(1));

    // In the eighth with a two-run lead and a runner on: the better arm against the hitter
    // due comes in, chosen in advance.
    reliever->game.game_pitches_thrown = 10;
    set_count(0, 0, 1);
    set_score(8, 2, 4);
    script_then_sentinel({});
    game->manage_defense();
    EXPECT_TRUE(only_sentinel_left());
    EXPECT_EQ(game->current_pitcher, staff(1, SETUP_MAN));
    EXPECT_EQ(teams[1]->game_position_player[1], staff(1, SETUP_MAN));
    EXPECT_EQ(game->chosen_substitute, nullptr);
}

TEST_F(ManagerChanges, PinchHittingForThePitcher)
{
    struct CASE
    {
        const char* name;
        int32_t tendency; // the league's pinch hitting for pitchers
        int32_t inning, away_runs, home_runs, bases, outs;
        bool pinch_hit;
    };
    const CASE cases[] = {
        {"never at -2: one behind, one on", -2, 9, 3, 4, 0b001, 0, false},
        {"-2, but behind by more than the runners on", -2, 9, 2, 4, 0b001, 0, true},
        {"-1 with nobody on", -1, 8, 3, 4, 0, 0, false},
        {"late and close", 2, 8, 3, 4, 0b001, 0, true},
        {"early", 2, 5, 3, 4, 0b001, 0, false},
        {"a two-run lead with a pitcher who allowed no hit", 2, 8, 5, 3, 0b001, 0, false},
    };
    bat(8);
    PLAYER* visiting_starter = staff(0, FIRST_STARTER);
    ASSERT_EQ(game->current_batter, visiting_starter);
    visiting_starter->game.game_pitch_limit = 100;
    set_line(visiting_starter, 0, 0, 0, 20);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        league->strategy_pinch_hit_pitchers = static_cast<int16_t>(c.tendency);
        set_score(c.inning, c.away_runs, c.home_runs);
        set_count(0, 0, c.outs);
        put_runners(c.bases);
        script_then_sentinel({});
        EXPECT_EQ(game->should_pinch_hit(0), c.pinch_hit);
        EXPECT_TRUE(only_sentinel_left());
    }

    // Hit for, his side must change pitchers when it takes the field, and he never
    // pitches again.
    league->strategy_pinch_hit_pitchers = 2;
    set_score(8, 3, 4);
    put_runners(0b001);
    game->manage_offense();
    PLAYER* pinch_hitter = game->current_batter;
    ASSERT_NE(pinch_hitter, visiting_starter);
    EXPECT_EQ(lineup_position(0, 8), GAME_POSITION_PINCH_HITTER);
    EXPECT_EQ(lineup_id(0, 8), pinch_hitter->id);
    EXPECT_TRUE(game->pitcher_spot_hit_for[0]);

    game->outs = 3;
    game->end_half_inning();
    ASSERT_EQ(game->fielding_side, 0);
    game->manage_defense();
    EXPECT_NE(game->current_pitcher, visiting_starter);
    EXPECT_EQ(teams[0]->game_position_player[1], game->current_pitcher);
    EXPECT_FALSE(game->pitcher_spot_hit_for[0]);
    EXPECT_EQ(game->pitchers_used[0].count, 2);
    EXPECT_TRUE(hooks.errors.empty());
}

// Early in a game a starter at the plate near his limit is hit for only with a bench player
// to hit for him and a fresh reliever of his own side to follow him.
TEST_F(ManagerChanges, ThePitcherIsHitForOnlyWithABenchAndABullpen)
{
    struct CASE
    {
        const char* name;
        int32_t pitches; // his limit is 100: near it from 91 in the sixth with one on
        bool bench, bullpen;
        bool pinch_hit;
    };
    const CASE cases[] = {
        {"near his limit", 95, true, true, true},
        {"near his limit, nobody on the bench", 95, false, true, false},
        {"near his limit, nobody fresh in the bullpen", 95, true, false, false},
        {"short of it", 80, true, true, false},
    };
    bat(8);
    PLAYER* visiting_starter = staff(0, FIRST_STARTER);
    ASSERT_EQ(game->current_batter, visiting_starter);
    visiting_starter->game.game_pitch_limit = 100;
    visiting_starter->game.in_starting_lineup = 1;
    set_line(visiting_starter, 1, 1, 4, 20);
    league->strategy_pinch_hit_pitchers = 2;
    set_score(6, 3, 4);
    set_count(0, 0, 0);
    put_runners(0b001);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        visiting_starter->game.game_pitches_thrown = static_cast<int16_t>(c.pitches);
        for (PLAYER* p : hitters[0])
            p->suspended = c.bench ? 0 : 1;
        for (PLAYER* p : pitchers[0])
            if (p != visiting_starter)
                p->game.game_tired = c.bullpen ? 0 : 1;
        script_then_sentinel({});
        EXPECT_EQ(game->should_pinch_hit(0), c.pinch_hit);
        EXPECT_TRUE(only_sentinel_left());
    }
    for (PLAYER* p : hitters[0])
        p->suspended = 0;
    for (PLAYER* p : pitchers[0])
        p->game.game_tired = 0;
}

TEST_F(ManagerChanges, PinchHittersForPositionPlayers)
{
    bat(0);
    PLAYER* bench = hitter(0, BENCH_OUTFIELDER);
    bench->values.offensive_value_vsr = 400;
    bench->game.game_fielding_rating[7] = 60; // can take over in center
    set_count(0, 0, 0);
    put_runners(0);

    // In a rout the regulars get a rest now and then.
    set_score(7, 0, 8);
    script_then_sentinel({{2, 12}});
    EXPECT_FALSE(game->should_pinch_hit(0));
    EXPECT_TRUE(only_sentinel_left());
    script_then_sentinel({{1, 12}});
    EXPECT_TRUE(game->should_pinch_hit(0));
    EXPECT_TRUE(only_sentinel_left());

    // Late and close the club's pinch hitter is chosen in advance and bats.
    set_score(9, 2, 3);
    script_then_sentinel({});
    game->manage_offense();
    EXPECT_TRUE(only_sentinel_left());
    EXPECT_EQ(game->current_batter, bench);
    EXPECT_EQ(lineup_id(0, 0), bench->id);
    EXPECT_EQ(lineup_position(0, 0), GAME_POSITION_PINCH_HITTER);
    EXPECT_EQ(game->chosen_substitute, nullptr);
    // A pinch hitter is not hit for again.
    EXPECT_FALSE(game->should_pinch_hit(0));
}

// A regular is hit for only late in a close game or, now and then, in a rout: the
// boundaries of both, with the draws each takes.
TEST_F(ManagerChanges, RegularsOutsideTheCloseLateGameAndTheRout)
{
    struct CASE
    {
        const char* name;
        int32_t inning, away_runs, home_runs;
        int32_t bases;
        std::vector<std::pair<int32_t, int32_t>> draws;
        bool pinch_hit;
    };
    const CASE cases[] = {
        {"eighth, five behind", 8, 0, 5, 0, {}, false},
        {"eighth, six behind", 8, 0, 6, 0, {}, false},
        {"seventh, two behind with the bases empty", 7, 0, 2, 0, {}, false},
        {"ninth, four behind", 9, 0, 4, 0, {}, false},
        {"seventh, seven behind: the rout's draw", 7, 0, 7, 0, {{2, 12}}, false},
        {"seventh, seven behind: rested", 7, 0, 7, 0, {{1, 12}}, true},
        {"sixth, ten behind: the early rout's draw", 6, 0, 10, 0, {{1, 8}}, true},
        {"sixth, ten behind: kept in", 6, 0, 10, 0, {{2, 8}}, false},
        {"fifth, ten behind", 5, 0, 10, 0, {}, false},
    };
    bat(0);
    PLAYER* bench = hitter(0, BENCH_OUTFIELDER);
    bench->game.game_fielding_rating[7] = 60;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_score(c.inning, c.away_runs, c.home_runs);
        set_count(0, 0, 0);
        put_runners(c.bases);
        script_then_sentinel(c.draws);
        EXPECT_EQ(game->should_pinch_hit(0), c.pinch_hit);
        EXPECT_TRUE(only_sentinel_left()) << count_scripted_random_draws() - 1 << " draws left or one too many taken";
    }
}

TEST_F(ManagerChanges, PinchRunners)
{
    set_strategy(0, &TEAM_STRATEGY::pinchrun, 5);
    PLAYER* third_baseman = hitter(0, THIRD_BASE); // bats fifth
    PLAYER* fast = hitter(0, BENCH_OUTFIELDER);
    for (int32_t who : {BENCH_CATCHER, BENCH_INFIELDER, BENCH_OUTFIELDER, BENCH_FIRST_BASE, DESIGNATED_HITTER})
        hitter(0, who)->values.stealing_value = 0;
    fast->values.stealing_value = 100;
    hitter(0, BENCH_INFIELDER)->game.game_fielding_rating[4] = 60; // can play third
    bat(0);
    set_count(0, 0, 0);

    struct CASE
    {
        const char* name;
        int32_t inning, away_runs, home_runs, bases;
        bool pitcher_runs;
        int32_t runner_value;
        std::vector<std::pair<int32_t, int32_t>> draws;
        bool replaced;
    };
    const CASE cases[] = {
        {"a runner on second alone stays", 9, 3, 3, 0b010, false, 10, {}, false},
        {"too early", 4, 3, 3, 0b001, false, 10, {}, false},
        {"not fast enough to gain", 8, 3, 3, 0b001, false, 90, {}, false},
        {"never for a pitcher", 8, 3, 3, 0b001, true, 10, {}, false},
        {"two on: a draw decides", 8, 3, 3, 0b011, false, 10, {{11, 25}}, false},
        {"late and close", 8, 3, 3, 0b001, false, 50, {}, true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_score(c.inning, c.away_runs, c.home_runs);
        PLAYER* runner = c.pitcher_runs ? staff(0, FIRST_STARTER) : third_baseman;
        put_runners(c.bases, c.bases & 1 ? runner : nullptr, c.bases == 0b010 ? runner : nullptr);
        runner->values.stealing_value = static_cast<int16_t>(c.runner_value);
        runner->values.running_value = static_cast<int16_t>(c.runner_value);
        script_then_sentinel(c.draws);

        EXPECT_EQ(game->consider_pinch_runner(0), c.replaced);
        EXPECT_TRUE(only_sentinel_left());
        if (c.replaced)
        {
            EXPECT_EQ(game->runner_on[0], fast);
            EXPECT_EQ(lineup_id(0, 4), fast->id);
            EXPECT_EQ(lineup_position(0, 4), GAME_POSITION_PINCH_RUNNER);
        }
        else
            EXPECT_EQ(game->runner_on[c.bases == 0b010 ? 1 : 0], runner);
    }
}

// The defence's step goes through its lineup again after any change to it, also in the
// middle of a count and with the lineup of the pitch before found whole: an entry left
// without a place of the field is given one before the next pitch.
TEST_F(ManagerChanges, AnEntryLeftWithoutAPlaceIsPlacedAtTheNextPitch)
{
    struct CASE
    {
        const char* name;
        uint8_t position; // what the entry holds before the pitch
    };
    const CASE cases[] = {
        {"a pinch runner who stayed in", GAME_POSITION_PINCH_RUNNER},
        {"a pinch hitter who stayed in", GAME_POSITION_PINCH_HITTER},
        {"a place cleared", 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_score(4, 1, 1);
        set_count(1, 0, 0);
        put_runners(0);
        game->manage_defense();
        const int32_t moved = lineup_position(1, 3);
        ASSERT_GE(moved, 2);
        ASSERT_LE(moved, 9);
        teams[1]->game_lineup[3].position = c.position;
        game->manage_defense();
        bool placed[GAME_POSITION_DH + 1] = {};
        for (int32_t spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
        {
            const int32_t position = lineup_position(1, spot);
            ASSERT_GE(position, 1) << spot;
            ASSERT_LE(position, GAME_POSITION_DH) << spot;
            EXPECT_FALSE(placed[position]) << position;
            placed[position] = true;
        }
        for (int32_t position = 2; position <= 9; ++position)
            EXPECT_TRUE(placed[position]) << position;
    }
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace game_manager_changes_test
