// Substitutions, pitching changes and the running game's state over the fixture
// league, each scenario from a started game with its draws scripted (a sentinel draw
// left in the queue shows that nothing drew behind the script's back).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/players/basic_pitching_stats.h"
#include "tests/sim/engine/game_fixture.h"

namespace game_changes_test
{
using namespace game_fixture;

class GameChangesTest : public GameFixture
{
  protected:
    std::unique_ptr<GAME> game;
    static constexpr int32_t sentinel = 12345;

    void SetUp() override
    {
        GameFixture::SetUp();
        game = start_game();
        hooks.errors.clear();
    }
    void TearDown() override
    {
        game.reset();
        GameFixture::TearDown();
    }

    void set_score(int32_t inning, int32_t away_runs, int32_t home_runs)
    {
        scheduled->innings = static_cast<uint8_t>(inning);
        scheduled->runs0 = static_cast<uint8_t>(away_runs);
        scheduled->runs1 = static_cast<uint8_t>(home_runs);
    }
    void script_only_sentinel() { script_random_draws({sentinel}); }
    void expect_no_draws() { EXPECT_EQ(count_scripted_random_draws(), 1) << "a draw was taken"; }
};

TEST_F(GameChangesTest, DoubleSwitchPutsTheRelieverFourSpotsLater)
{
    set_score(7, 2, 2);
    game->lineup_spot[1] = 7; // the pitcher's spot (8) is due next but one
    PLAYER* reliever = pitcher(1, FIRST_MIDDLE);
    PLAYER* left_fielder = hitter(1, LEFT_FIELD);
    script_only_sentinel();

    game->change_pitcher(1, reliever, true);

    expect_no_draws();
    EXPECT_TRUE(hooks.errors.empty());
    // Spots 2, 3 and 4 are skipped; spot 5 (the left fielder) takes the pitcher.
    EXPECT_EQ(lineup_id(1, 5), reliever->id);
    EXPECT_EQ(lineup_position(1, 5), POSITION_PITCHER);
    EXPECT_EQ(game->pitcher_spot[1], 5);
    PLAYER* bench = hitter(1, BENCH_OUTFIELDER);
    EXPECT_EQ(lineup_id(1, 8), bench->id);
    EXPECT_EQ(lineup_position(1, 8), 7);
    EXPECT_EQ(teams[1]->game_position_player[7], bench);
    EXPECT_EQ(teams[1]->game_position_player[1], reliever);
    EXPECT_EQ(game->current_pitcher, reliever);
    EXPECT_FALSE(teams[1]->is_in_game_lineup(left_fielder->id));
    EXPECT_EQ(bench->game.substitution_order, 1);
    EXPECT_EQ(bench->game.game_replaced_player, pitcher(1, FIRST_STARTER)->id);
    EXPECT_EQ(game->pitchers_used[1].count, 2);
    EXPECT_FALSE(game->pitcher_spot_hit_for[1]);
    EXPECT_FALSE(reliever->game.game_save_opportunity[0]);
}

TEST_F(GameChangesTest, NoDoubleSwitchEarlyOrWhenThePitcherIsNotDue)
{
    set_score(5, 2, 2);
    game->lineup_spot[1] = 7;
    game->change_pitcher(1, pitcher(1, FIRST_MIDDLE), true);
    EXPECT_EQ(lineup_id(1, 8), pitcher(1, FIRST_MIDDLE)->id);
    EXPECT_EQ(game->pitcher_spot[1], 8);

    set_score(7, 2, 2);
    game->lineup_spot[1] = 3;
    game->change_pitcher(1, pitcher(1, FIRST_MIDDLE + 1), true);
    EXPECT_EQ(lineup_id(1, 8), pitcher(1, FIRST_MIDDLE + 1)->id);
}

TEST_F(GameChangesTest, PinchRunnerInheritsTheResponsiblePitcher)
{
    PLAYER* starter = pitcher(1, FIRST_STARTER);
    PLAYER* runner = hitter(0, SHORTSTOP); // bats second
    game->runner_on[1] = runner;
    runner->game.game_responsible_pitcher = starter;
    script_only_sentinel();

    PLAYER* reliever = pitcher(1, FIRST_MIDDLE);
    game->change_pitcher(1, reliever, true);
    PLAYER* pinch_runner = hitter(0, BENCH_OUTFIELDER);
    insert_player_lineup(game.get(), 0, pinch_runner, 1, GAME_POSITION_PINCH_RUNNER);

    expect_no_draws();
    EXPECT_EQ(game->current_pitcher, reliever);
    EXPECT_EQ(game->runner_on[1], pinch_runner);
    EXPECT_EQ(pinch_runner->game.game_responsible_pitcher, starter);
    EXPECT_EQ(lineup_position(0, 1), GAME_POSITION_PINCH_RUNNER);
    EXPECT_EQ(teams[0]->game_position_player[6], runner); // a runner takes no position
    EXPECT_EQ(pinch_runner->game.game_entry_position, GAME_POSITION_PINCH_RUNNER);
    EXPECT_EQ(pinch_runner->game.game_replaced_player, runner->id);
    EXPECT_EQ(pinch_runner->game.substitution_order, 1);
    EXPECT_TRUE(pinch_runner->game.used_in_current_game);
}

TEST_F(GameChangesTest, ManualSideFillsTheEntryOfAnInjuredRunner)
{
    game->manual_substitutions[0] = 1;
    game->auto_play = 0;
    PLAYER* starter = pitcher(1, FIRST_STARTER);
    PLAYER* hurt = hitter(0, SHORTSTOP);
    game->runner_on[0] = hurt;
    hurt->game.game_responsible_pitcher = starter;
    hurt->game.game_injured = 1;
    game->change_pitcher(1, pitcher(1, FIRST_MIDDLE), true);

    game->replace_injured_player(0, hurt);
    EXPECT_EQ(lineup_id(0, 1), 0);
    PLAYER* sub = hitter(0, BENCH_INFIELDER);
    insert_player_lineup(game.get(), 0, sub, 1, 6);
    EXPECT_EQ(game->runner_on[0], sub);
    EXPECT_EQ(sub->game.game_responsible_pitcher, starter);
}

TEST_F(GameChangesTest, ChangeWithoutAPitchersSpotTakesTheOldPitchersEntry)
{
    game->pitcher_spot[1] = -1;
    PLAYER* reliever = pitcher(1, FIRST_MIDDLE);
    script_only_sentinel();
    game->change_pitcher(1, reliever, true);
    expect_no_draws();
    EXPECT_TRUE(hooks.errors.empty());
    EXPECT_EQ(lineup_id(1, 8), reliever->id);
    EXPECT_EQ(lineup_position(1, 8), POSITION_PITCHER);
    EXPECT_EQ(game->pitcher_spot[1], 8);
}

TEST_F(GameChangesTest, SpotsOutsideTheOrderAreRefused)
{
    const TEAM_LINEUP_SPOT before = teams[0]->game_lineup[0];
    for (int32_t spot : {-1, 9})
        insert_player_lineup(game.get(), 0, hitter(0, BENCH_CATCHER), spot, 2);
    ASSERT_EQ(hooks.errors.size(), 2U);
    EXPECT_EQ(hooks.errors[0], "Invalid spot in insert_player_lineup!");
    EXPECT_EQ(teams[0]->game_lineup[0].player_id, before.player_id);
    EXPECT_EQ(teams[0]->game_position_player[2], hitter(0, CATCHER));
    EXPECT_FALSE(hitter(0, BENCH_CATCHER)->game.used_in_current_game);
}

TEST_F(GameChangesTest, PinchHitterForThePitcherNeedsANewPitcher)
{
    insert_player_lineup(game.get(), 0, hitter(0, DESIGNATED_HITTER), 8, GAME_POSITION_PINCH_HITTER);
    EXPECT_TRUE(game->pitcher_spot_hit_for[0]);
    // A pinch hitter holds no position: the starter is still the side's pitcher.
    EXPECT_EQ(teams[0]->game_position_player[1], pitcher(0, FIRST_STARTER));
    game->change_pitcher(0, pitcher(0, FIRST_MIDDLE), true);
    EXPECT_FALSE(game->pitcher_spot_hit_for[0]);
    EXPECT_EQ(lineup_id(0, 8), pitcher(0, FIRST_MIDDLE)->id);
}

TEST_F(GameChangesTest, BeforeTheFirstPitchOnlyTheLineupChanges)
{
    game->not_started = 1;
    PLAYER* sub = hitter(0, BENCH_CATCHER);
    insert_player_lineup(game.get(), 0, sub, 7, 2);
    EXPECT_EQ(lineup_id(0, 7), sub->id);
    EXPECT_EQ(teams[0]->game_position_player[2], sub);
    EXPECT_EQ(sub->game.substitution_order, 0);
    EXPECT_FALSE(sub->game.used_in_current_game);
    EXPECT_EQ(game->spot_history[0][7].count, 1);
}

TEST_F(GameChangesTest, SubstituteIsTheSecondBestEarlyInABlowoutAndTheBestLate)
{
    set_score(7, 5, 1);
    EXPECT_EQ(game->choose_substitute(0, GAME_POSITION_PINCH_HITTER, true), hitter(0, BENCH_CATCHER));
    set_score(9, 5, 1);
    EXPECT_EQ(game->choose_substitute(0, GAME_POSITION_PINCH_HITTER, true), hitter(0, DESIGNATED_HITTER));
    // Close and early with a runner on: the best.
    set_score(7, 2, 1);
    game->runner_on[0] = hitter(0, CATCHER);
    EXPECT_EQ(game->choose_substitute(0, GAME_POSITION_PINCH_HITTER, true), hitter(0, DESIGNATED_HITTER));
}

TEST_F(GameChangesTest, PinchHitTendencyMinus3WaitsForTheEighth)
{
    for (auto& group : teams[0]->manager_strategies)
        for (TEAM_STRATEGY& entry : group)
            entry.pinchhit_pos = -3;
    game->lineup_spot[0] = 7; // the catcher (value 300) is due
    hitter(0, DESIGNATED_HITTER)->values.offensive_value_vsr = 400;
    set_score(7, 1, 2);
    EXPECT_EQ(game->choose_pinch_hitter(0), nullptr);
    set_score(8, 1, 2);
    game->runner_on[0] = hitter(0, SHORTSTOP);
    EXPECT_EQ(game->choose_pinch_hitter(0), hitter(0, DESIGNATED_HITTER));
}

// The bench is ordered best first with equals in roster order: of three candidates, two
// equally good and both enough, the earlier one on the roster bats (late and close, so
// the best may be sent up).
TEST_F(GameChangesTest, PinchHittersOfEqualValueGoInRosterOrder)
{
    game->lineup_spot[0] = 7; // the catcher (value 300) is due
    std::vector<PLAYER*> bench;
    for (int32_t i = 0; i < teams[0]->player_list.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(teams[0]->player_list.items[i]);
        if (player != nullptr && player->position != POSITION_PITCHER && !player->game.used_in_current_game &&
            player->game.game_tired == 0)
            bench.push_back(player);
    }
    ASSERT_GE(bench.size(), 3U);
    for (PLAYER* player : bench)
        player->values.offensive_value_vsr = 100;
    bench[0]->values.offensive_value_vsr = 400;
    bench[1]->values.offensive_value_vsr = 500;
    bench[2]->values.offensive_value_vsr = 500;
    set_score(9, 1, 2);
    game->runner_on[0] = hitter(0, SHORTSTOP);
    EXPECT_EQ(game->choose_pinch_hitter(0), bench[1]);
    // The other way round on the roster, the other one.
    bench[1]->values.offensive_value_vsr = 400;
    bench[0]->values.offensive_value_vsr = 500;
    EXPECT_EQ(game->choose_pinch_hitter(0), bench[0]);
}

TEST_F(GameChangesTest, DefensiveReplacementNeedsMoreThanATenthBetter)
{
    set_score(9, 1, 2);
    PLAYER* shortstop = hitter(1, SHORTSTOP);
    PLAYER* bench = hitter(1, BENCH_INFIELDER);
    shortstop->game.game_plate_appearances = 3;
    shortstop->game.game_fielding_rating[5] = 100;
    bench->game.game_fielding_rating[5] = 110;
    game->make_defensive_replacements(1);
    EXPECT_EQ(lineup_id(1, 1), shortstop->id);
    bench->game.game_fielding_rating[5] = 111;
    game->make_defensive_replacements(1);
    EXPECT_EQ(lineup_id(1, 1), bench->id);
    EXPECT_EQ(teams[1]->game_position_player[6], bench);
}

// Save opportunities by inning, lead, runners and game type.
TEST_F(GameChangesTest, SaveOpportunities)
{
    struct ROW
    {
        int32_t inning, lead, runners;
        int16_t type;
        bool save;
    } rows[] = {
        {7, 3, 0, GAME_TYPE_REGULAR_SEASON, true},  {4, 3, 0, GAME_TYPE_REGULAR_SEASON, false},
        {4, 3, 0, GAME_TYPE_SPRING_TRAINING, true}, {9, 5, 3, GAME_TYPE_REGULAR_SEASON, true},
        {9, 5, 2, GAME_TYPE_REGULAR_SEASON, false}, {9, 0, 0, GAME_TYPE_REGULAR_SEASON, false},
    };
    int32_t next = FIRST_MOP_UP;
    for (const ROW& row : rows)
    {
        set_score(row.inning, 1, 1 + row.lead);
        scheduled->game_type = row.type;
        for (int32_t b = 0; b < 3; ++b)
            game->runner_on[b] = b < row.runners ? hitter(0, b) : nullptr;
        PLAYER* reliever = pitcher(1, next++);
        game->change_pitcher(1, reliever, false);
        EXPECT_EQ(reliever->game.game_save_opportunity[0] != 0, row.save)
            << "inning " << row.inning << " lead " << row.lead << " runners " << row.runners;
        EXPECT_EQ(reliever->game.game_inherited_runners, row.runners);
    }
}

TEST_F(GameChangesTest, RelieverRoleNeeded)
{
    struct ROW
    {
        int32_t inning, lead, runners, outs, side, need;
    } rows[] = {
        {9, 3, 0, 0, 1, RELIEVER_CLOSER},   {9, 5, 3, 0, 1, RELIEVER_CLOSER},
        {9, 0, 0, 0, 0, RELIEVER_CLOSER},   {8, 2, 2, 2, 1, RELIEVER_CLOSER},
        {10, -5, 0, 0, 1, RELIEVER_CLOSER}, {8, -2, 0, 0, 1, RELIEVER_SETUP},
        {8, 5, 0, 0, 1, RELIEVER_SETUP},    {8, -3, 0, 0, 1, RELIEVER_MIDDLE},
        {3, 0, 0, 0, 1, RELIEVER_MOP_UP},   {6, -7, 0, 0, 1, RELIEVER_MOP_UP},
    };
    for (const ROW& row : rows)
    {
        if (row.side == 1)
            set_score(row.inning, 8, 8 + row.lead);
        else
            set_score(row.inning, 8 + row.lead, 8);
        game->outs = static_cast<int16_t>(row.outs);
        for (int32_t b = 0; b < 3; ++b)
            game->runner_on[b] = b < row.runners ? hitter(0, b) : nullptr;
        EXPECT_EQ(game->get_reliever_role_needed(row.side), row.need)
            << "inning " << row.inning << " lead " << row.lead << " side " << row.side;
    }
    // Tied in the bottom of the 9th the home side gets no closer from the first rule.
    set_score(9, 2, 2);
    game->outs = 0;
    for (PLAYER*& runner : game->runner_on)
        runner = nullptr;
    EXPECT_EQ(game->get_reliever_role_needed(1), RELIEVER_MIDDLE);
}

TEST_F(GameChangesTest, RestedCloserMopsUpABlowoutInTheNinth)
{
    set_score(9, 1, 7);
    EXPECT_EQ(game->choose_reliever_by_role(1, RELIEVER_MIDDLE), pitcher(1, CLOSER));
    pitcher(1, CLOSER)->fatigue_pitches[2] = 15; // three days ago
    PLAYER* chosen = game->choose_reliever_by_role(1, RELIEVER_MIDDLE);
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen, pitcher(1, CLOSER));
    EXPECT_EQ(teams[1]->get_pitching_staff_role(chosen->id), TEAM_ROLE_MIDDLE_RELIEF);
}

TEST_F(GameChangesTest, CloseGamesTakeTheBestSortedReliever)
{
    set_score(6, 2, 3);
    // Middle relievers 7..10: the last has the highest value.
    EXPECT_EQ(game->choose_reliever_by_role(1, RELIEVER_MIDDLE), pitcher(1, FIRST_MIDDLE + 3));
}

// The lists of candidates are kept from one call to the next: a call for one side finds
// none of the other side's players left from the call before, nor the bullpen's of a
// reliever's choice in a bench player's.
TEST_F(GameChangesTest, EachChoiceWeighsOnlyItsOwnCandidates)
{
    set_score(6, 2, 3);
    EXPECT_EQ(game->choose_reliever_by_role(0, RELIEVER_MIDDLE), pitcher(0, FIRST_MIDDLE + 3));
    EXPECT_EQ(game->choose_reliever_by_role(1, RELIEVER_MIDDLE), pitcher(1, FIRST_MIDDLE + 3));
    EXPECT_EQ(game->choose_reliever_by_role(0, RELIEVER_MIDDLE), pitcher(0, FIRST_MIDDLE + 3));

    set_score(9, 5, 1);
    EXPECT_EQ(game->choose_substitute(0, GAME_POSITION_PINCH_HITTER, true), hitter(0, DESIGNATED_HITTER));
    EXPECT_EQ(game->choose_substitute(1, GAME_POSITION_PINCH_HITTER, true), hitter(1, DESIGNATED_HITTER));
    EXPECT_EQ(game->choose_substitute(0, GAME_POSITION_PINCH_HITTER, true), hitter(0, DESIGNATED_HITTER));

    set_score(7, 2, 2);
    PLAYER* home_lefty = pitcher(1, FIRST_MIDDLE);
    PLAYER* away_lefty = pitcher(0, FIRST_MIDDLE);
    home_lefty->throws = away_lefty->throws = 2;
    hitter(0, CENTER_FIELD)->bats = 2; // due up
    EXPECT_EQ(game->choose_matchup_reliever(1), home_lefty);
    game->batting_side = 1;
    game->lineup_spot[1] = game->lineup_spot[0];
    hitter(1, CENTER_FIELD)->bats = 2;
    EXPECT_EQ(game->choose_matchup_reliever(0), away_lefty);
}

TEST_F(GameChangesTest, MatchupRelieverBeatsTheCurrentPitchersValue)
{
    set_score(7, 2, 2);
    PLAYER* lefty = pitcher(1, FIRST_MIDDLE);
    lefty->throws = 2;
    hitter(0, CENTER_FIELD)->bats = 2; // due up
    EXPECT_EQ(game->choose_matchup_reliever(1), lefty);
    hitter(0, CENTER_FIELD)->bats = 1;
    pitcher(1, FIRST_STARTER)->values.pitching_value_vsr = 500;
    EXPECT_EQ(game->choose_matchup_reliever(1), nullptr);
}

TEST_F(GameChangesTest, InjuredPitcherOfAComputerSideIsReplaced)
{
    set_score(3, 0, 0);
    game->replace_injured_pitcher(1);
    PLAYER* now = teams[1]->game_position_player[1];
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, pitcher(1, FIRST_STARTER));
    EXPECT_EQ(game->current_pitcher, now);
    EXPECT_EQ(lineup_id(1, 8), now->id);
}

TEST_F(GameChangesTest, GameOver)
{
    struct ROW
    {
        int32_t inning, away, home, batting, outs, pending;
        bool over;
    } rows[] = {
        {9, 3, 2, 1, 1, 2, true},  {9, 3, 2, 1, 1, 1, false},
        {10, 3, 2, 1, 3, 0, true}, {10, 3, 2, 0, 3, 0, false}, // the home side still bats
        {9, 2, 2, 0, 3, 0, false}, {9, 3, 2, 1, 3, 0, true},
        {8, 1, 5, 0, 3, 0, false}, {9, 1, 5, 0, 3, 0, true},
    };
    for (const ROW& row : rows)
    {
        set_score(row.inning, row.away, row.home);
        game->batting_side = static_cast<int16_t>(row.batting);
        game->outs = static_cast<int16_t>(row.outs);
        game->pending_runs.clear();
        for (int32_t i = 0; i < row.pending; ++i)
            game->pending_runs.add(hitter(row.batting, i));
        EXPECT_EQ(game->is_game_over(), row.over)
            << "inning " << row.inning << " " << row.away << "-" << row.home;
    }
    game->pending_runs.clear();
}

TEST_F(GameChangesTest, LineupChecks)
{
    options.designated_hitter = 1;
    game->dh_in_use = 1;
    EXPECT_EQ(game->find_uncovered_position(0), GAME_POSITION_DH);
    teams[0]->game_lineup[3].position = GAME_POSITION_PINCH_HITTER; // the right fielder
    EXPECT_EQ(game->find_uncovered_position(0), 9);
    EXPECT_FALSE(game->validate_lineup(0, true));
    EXPECT_TRUE(game->validate_lineup(0, false));
    EXPECT_EQ(teams[0]->game_lineup[3].position, 0);
}

TEST_F(GameChangesTest, BullpenWarmUp)
{
    options.live_display = 1;
    PLAYER* reliever = pitcher(1, FIRST_MIDDLE);
    reliever->game.game_warming_up = 1;
    game->update_bullpen_warmup(true);
    EXPECT_EQ(reliever->game.game_warm_up_count, 6);
    for (int32_t i = 0; i < 10; ++i)
        game->update_bullpen_warmup(false);
    EXPECT_FALSE(reliever->game.game_warmed_up);
    game->update_bullpen_warmup(false);
    EXPECT_TRUE(reliever->game.game_warmed_up);
    game->update_bullpen_warmup(true);
    EXPECT_EQ(reliever->game.game_warm_up_count, 20);
    reliever->game.game_warming_up = 0;
    game->update_bullpen_warmup(false);
    EXPECT_EQ(reliever->game.game_warm_up_count, 19);
    // The pitcher on the mound warms up there, one step a call.
    EXPECT_EQ(pitcher(1, FIRST_STARTER)->game.game_warm_up_count, 14);
    options.live_display = 0;
    game->update_bullpen_warmup(true);
    EXPECT_EQ(reliever->game.game_warm_up_count, 19);
}

TEST_F(GameChangesTest, NextBatterAndSwitchHitters)
{
    PLAYER* switch_hitter = hitter(0, SHORTSTOP);
    switch_hitter->bats = 3;
    game->current_pitch = new PITCH();
    game->next_batter();
    EXPECT_EQ(game->current_pitch, nullptr);
    EXPECT_EQ(game->pitches.count, 0);
    EXPECT_EQ(game->lineup_spot[0], 1);
    EXPECT_EQ(game->current_batter, switch_hitter);
    EXPECT_EQ(switch_hitter->game.game_responsible_pitcher, pitcher(1, FIRST_STARTER));
    EXPECT_EQ(hitter(0, CENTER_FIELD)->game.game_plate_appearances, 1);
    EXPECT_TRUE(game->batter_bats_left);
    pitcher(1, FIRST_STARTER)->throws = 2;
    game->set_batter_side();
    EXPECT_FALSE(game->batter_bats_left);

    // Finished pitches and one still in flight all go at the next batter.
    game->current_pitch = new PITCH();
    game->count_finished_pitch();
    game->current_pitch = new PITCH();
    game->next_batter();
    EXPECT_EQ(game->pitches.count, 0);
    EXPECT_EQ(game->current_pitch, nullptr);
    EXPECT_EQ(game->balls, 0);

    EXPECT_EQ(GAME::add_batting_order_spots(8, 1), 0);
    EXPECT_EQ(GAME::add_batting_order_spots(7, 5), 3);
    EXPECT_EQ(GAME::get_batting_order_distance(7, 1), 3);
    EXPECT_EQ(GAME::get_batting_order_distance(2, 2), 0);
    EXPECT_GE(GAME::get_batting_order_distance(2, 9), 9);
}

TEST_F(GameChangesTest, LeadChangesMovePitchersOfRecordAndBlowSaves)
{
    PLAYER* away_starter = pitcher(0, FIRST_STARTER);
    PLAYER* home_starter = pitcher(1, FIRST_STARTER);
    set_score(1, 1, 0);
    game->update_lead_and_pitchers_of_record();
    EXPECT_EQ(game->lead_side, 0);
    EXPECT_EQ(game->winning_pitcher_candidate, away_starter);
    EXPECT_EQ(game->losing_pitcher_candidate, home_starter);

    // A closer with a save opportunity gives up the tying run.
    set_score(9, 2, 1);
    game->batting_side = 1;
    game->fielding_side = 0;
    PLAYER* closer = pitcher(0, CLOSER);
    game->change_pitcher(0, closer, false);
    ASSERT_TRUE(closer->game.game_save_opportunity[1]);
    ASSERT_NE(closer->game_pitching_line, nullptr);
    set_score(9, 2, 2);
    game->update_lead_and_pitchers_of_record();
    EXPECT_EQ(game->lead_side, 2);
    EXPECT_EQ(closer->game_pitching_line->bs, 1);
    EXPECT_FALSE(closer->game.game_save_opportunity[1]);
    EXPECT_EQ(game->winning_pitcher_candidate, nullptr);
    EXPECT_EQ(game->losing_pitcher_candidate, nullptr);
}
} // namespace game_changes_test
