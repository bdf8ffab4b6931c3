// Runs booked after a play: line score, runs batted in, earned and unearned runs, the
// pitcher charged, run support, the league's totals and the pitchers of record.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/short_batting_stats.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "tests/sim/engine/plate_appearance_fixture.h"

namespace game_runs_test
{
using namespace game_fixture;

class RunsTest : public PlateAppearanceFixture
{
  protected:
    PLAYER* runners[3] = {};
    PLAYER* away_starter = nullptr;
    PLAYER* catcher = nullptr;

    void SetUp() override
    {
        PlateAppearanceFixture::SetUp();
        const int32_t who[3] = {CATCHER, SECOND_BASE, THIRD_BASE};
        for (int32_t i = 0; i < 3; ++i)
        {
            runners[i] = hitter(0, who[i]);
            runners[i]->game.game_responsible_pitcher = pitcher;
        }
        batter->game.game_responsible_pitcher = pitcher;
        away_starter = static_cast<PLAYER*>(game->pitchers_used[0].items[0]);
        catcher = game->get_fielding_player(POSITION_CATCHER);
        scheduled->innings = 3;
        hooks.errors.clear();
    }

    void score(const std::vector<PLAYER*>& scorers)
    {
        for (PLAYER* p : scorers)
            game->pending_runs.add(p);
        game->score_runs();
    }
    template <typename T>
    static int32_t batting(const PLAYER* p, T BASIC_BATTING_STATS::*field)
    {
        return p->game_batting_line != nullptr ? p->game_batting_line->*field : -1;
    }
    template <typename T>
    static int32_t pitching(const PLAYER* p, T BASIC_PITCHING_STATS::*field)
    {
        return p->game_pitching_line != nullptr ? p->game_pitching_line->*field : -1;
    }
    int32_t line_total() const
    {
        return std::accumulate(std::begin(scheduled->line_score0), std::end(scheduled->line_score0), 0);
    }
};

TEST_F(RunsTest, RunsBattedInAndEarnedRuns)
{
    struct CASE
    {
        const char* name;
        int32_t runs;
        bool runner_play;        // an error, a wild pitch, a balk and the like
        bool error_on_play;      // runs_unearned_on_play
        bool first_reached_on_error;
        int16_t outs;
        bool earlier_error;      // error_in_half_inning
        int32_t rbi;
        int32_t earned;
    } const cases[] = {
        {"wild pitch with the bases loaded: no run batted in", 1, true, false, false, 0, false, 0, 1},
        {"two runs on an error: the second is batted in, both unearned", 2, true, true, false, 0, false, 1, 0},
        {"a clean two-run single: both batted in and earned", 2, false, false, false, 1, false, 2, 2},
        {"two outs after an error in the half-inning: unearned", 1, false, false, false, 2, true, 1, 0},
        {"one out after an error: still earned", 1, false, false, false, 1, true, 1, 1},
        {"a runner who reached on an error scores unearned", 2, false, false, true, 0, false, 2, 1},
    };
    ASSERT_NE(catcher, nullptr);
    ASSERT_NE(catcher->game_fielding_record, nullptr);
    ASSERT_NE(league, nullptr);
    SHORT_BATTING_STATS batter_pa;
    batter->last_plate_appearance = &batter_pa;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<PLAYER*> scorers(runners, runners + c.runs);
        for (PLAYER* r : runners)
            r->game.reached_on_error = 0;
        scorers[0]->game.reached_on_error = c.first_reached_on_error ? 1 : 0;
        game->pa_ended_by_runner_play = c.runner_play ? 1 : 0;
        game->runs_unearned_on_play = c.error_on_play ? 1 : 0;
        game->error_in_half_inning = c.earlier_error ? 1 : 0;
        game->outs = c.outs;

        const int32_t runs_before = scheduled->runs0;
        const int32_t inning_before = scheduled->line_score0[3];
        const int32_t rbi_before = batting(batter, &BASIC_BATTING_STATS::rbi);
        const int32_t pa_rbi_before = batter_pa.rbi;
        const int32_t scorer_runs_before = batting(scorers[0], &BASIC_BATTING_STATS::r);
        const int32_t r_before = pitching(pitcher, &BASIC_PITCHING_STATS::r);
        const int32_t er_before = pitching(pitcher, &BASIC_PITCHING_STATS::er);
        const int32_t catcher_er_before = catcher->game_fielding_record->er;
        const int32_t support_before = pitching(away_starter, &BASIC_PITCHING_STATS::rs);
        const int32_t league_r_before = league->position_batting_totals[0].r;
        const int32_t league_rbi_before = league->position_batting_totals[0].rbi;
        const int32_t league_er_before = league->league_pitching_totals.er;
        const int32_t half_before = game->half_inning_runs;

        score(scorers);

        EXPECT_EQ(scheduled->runs0 - runs_before, c.runs);
        EXPECT_EQ(scheduled->line_score0[3] - inning_before, c.runs);
        EXPECT_EQ(game->half_inning_runs - half_before, c.runs);
        EXPECT_EQ(batting(scorers[0], &BASIC_BATTING_STATS::r) - scorer_runs_before, 1);
        EXPECT_EQ(batting(batter, &BASIC_BATTING_STATS::rbi) - rbi_before, c.rbi);
        EXPECT_EQ(batter_pa.rbi - pa_rbi_before, c.rbi);
        EXPECT_EQ(pitching(pitcher, &BASIC_PITCHING_STATS::r) - r_before, c.runs);
        EXPECT_EQ(pitching(pitcher, &BASIC_PITCHING_STATS::er) - er_before, c.earned);
        EXPECT_EQ(catcher->game_fielding_record->er - catcher_er_before, c.earned);
        EXPECT_EQ(pitching(away_starter, &BASIC_PITCHING_STATS::rs) - support_before, c.runs);
        EXPECT_EQ(league->position_batting_totals[0].r - league_r_before, c.runs);
        EXPECT_EQ(league->position_batting_totals[0].rbi - league_rbi_before, c.rbi);
        EXPECT_EQ(league->league_pitching_totals.er - league_er_before, c.earned);
        EXPECT_EQ(game->pending_runs.count, 0);
        EXPECT_EQ(game->runs_unearned_on_play, 0);
        EXPECT_EQ(game->pa_ended_by_runner_play, 0);
    }
    batter->last_plate_appearance = nullptr;
    EXPECT_TRUE(hooks.errors.empty());
}

// The batter's own run and his runs batted in land on his lines, his plate appearance
// and the league's totals whether he scores himself or not, and whichever place among
// the runs is his.
TEST_F(RunsTest, BattersRunAndRunsBattedInTogether)
{
    struct CASE
    {
        const char* name;
        std::vector<int32_t> scorers; // runner index 0..2, or -1 for the batter
        bool runner_play;
        int32_t pa_rbi_before;
        int32_t batter_runs;
        int32_t rbi;
        int32_t pa_rbi;
    } const cases[] = {
        {"a solo homer", {-1}, false, 0, 1, 1, 1},
        {"a grand slam", {2, 1, 0, -1}, false, 0, 1, 4, 4},
        {"the batter scores first on his own error", {-1, 0}, true, 0, 1, 1, 1},
        {"the batter circles the bases on an error, batting in nobody", {-1}, true, 0, 1, 0, 0},
        {"the batter scores between the runners", {1, -1, 0}, false, 0, 1, 3, 3},
        {"runners only", {2, 1}, false, 0, 0, 2, 2},
        {"the plate appearance's count stops at 255", {2, 1, 0, -1}, false, 253, 1, 4, 255},
    };
    ASSERT_NE(league, nullptr);
    SHORT_BATTING_STATS batter_pa;
    batter->last_plate_appearance = &batter_pa;
    SHORT_BATTING_STATS runner_pa;
    runners[0]->last_plate_appearance = &runner_pa;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<PLAYER*> scorers;
        for (const int32_t who : c.scorers)
            scorers.push_back(who < 0 ? batter : runners[who]);
        game->pa_ended_by_runner_play = c.runner_play ? 1 : 0;
        batter_pa.rbi = static_cast<uint8_t>(c.pa_rbi_before);
        const int32_t pa_runs_before = batter_pa.r;
        const int32_t runner_pa_before = runner_pa.r + runner_pa.rbi;
        const int32_t runs_before = batting(batter, &BASIC_BATTING_STATS::r);
        const int32_t rbi_before = batting(batter, &BASIC_BATTING_STATS::rbi);
        const int32_t runner_runs_before = batting(runners[0], &BASIC_BATTING_STATS::r);
        const int32_t runner_rbi_before = batting(runners[0], &BASIC_BATTING_STATS::rbi);
        const int32_t league_r_before = league->position_batting_totals[0].r;
        const int32_t league_rbi_before = league->position_batting_totals[0].rbi;
        const bool runner_scores = std::find(scorers.begin(), scorers.end(), runners[0]) != scorers.end();

        score(scorers);

        EXPECT_EQ(batting(batter, &BASIC_BATTING_STATS::r) - runs_before, c.batter_runs);
        EXPECT_EQ(batting(batter, &BASIC_BATTING_STATS::rbi) - rbi_before, c.rbi);
        EXPECT_EQ(batter_pa.r - pa_runs_before, c.batter_runs);
        EXPECT_EQ(batter_pa.rbi, c.pa_rbi);
        EXPECT_EQ(batting(runners[0], &BASIC_BATTING_STATS::r) - runner_runs_before, runner_scores ? 1 : 0);
        EXPECT_EQ(batting(runners[0], &BASIC_BATTING_STATS::rbi), runner_rbi_before);
        EXPECT_EQ(runner_pa.r + runner_pa.rbi - runner_pa_before, runner_scores ? 1 : 0);
        EXPECT_EQ(league->position_batting_totals[0].r - league_r_before, static_cast<int32_t>(scorers.size()));
        EXPECT_EQ(league->position_batting_totals[0].rbi - league_rbi_before, c.rbi);
    }
    batter->last_plate_appearance = nullptr;
    runners[0]->last_plate_appearance = nullptr;
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(RunsTest, InheritedRunnerIsChargedToThePitcherWhoLetHimOn)
{
    PLAYER* reliever = FIXTURE_LEAGUE::pitcher(1, FIRST_MIDDLE);
    game->change_pitcher(1, reliever, false);
    ASSERT_EQ(game->current_pitcher, reliever);
    batter->game.game_responsible_pitcher = reliever;

    score({runners[0], batter});

    EXPECT_EQ(pitching(pitcher, &BASIC_PITCHING_STATS::r), 1);
    EXPECT_EQ(pitching(pitcher, &BASIC_PITCHING_STATS::er), 1);
    EXPECT_EQ(pitching(reliever, &BASIC_PITCHING_STATS::r), 1);
    EXPECT_EQ(reliever->game.game_inherited_runners_scored, 1);
    EXPECT_EQ(pitcher->game.game_inherited_runners_scored, 0);
}

TEST_F(RunsTest, GoAheadHomerChargesTheLossAndBlowsTheSave)
{
    // Down one in the ninth against the closer, who inherited a runner from the starter.
    scheduled->innings = 9;
    scheduled->runs1 = 1;
    game->lead_side = 1;
    game->winning_pitcher_candidate = pitcher;
    game->losing_pitcher_candidate = away_starter;
    PLAYER* closer = FIXTURE_LEAGUE::pitcher(1, CLOSER);
    game->change_pitcher(1, closer, false);
    ASSERT_TRUE(closer->game.game_save_opportunity[1]);
    closer->game.game_hold_opportunity = 1;
    batter->game.game_responsible_pitcher = closer;

    score({runners[0], batter});

    EXPECT_EQ(game->lead_side, 0);
    // The batter's run is the go-ahead one: the closer takes the loss, not the starter.
    EXPECT_EQ(game->losing_pitcher_candidate, closer);
    EXPECT_EQ(game->winning_pitcher_candidate, teams[0]->game_position_player[POSITION_PITCHER]);
    EXPECT_EQ(pitching(closer, &BASIC_PITCHING_STATS::bs), 1);
    ASSERT_NE(closer->game_pitching_record, nullptr);
    EXPECT_EQ(closer->game_pitching_record->bs, 1);
    EXPECT_FALSE(closer->game.game_save_opportunity[1]);
    EXPECT_FALSE(closer->game.game_hold_opportunity);
    EXPECT_EQ(pitching(pitcher, &BASIC_PITCHING_STATS::r), 1);
    EXPECT_EQ(pitching(closer, &BASIC_PITCHING_STATS::r), 1);

    // A later lead change in the same game blows no second save.
    closer->game.game_save_opportunity[1] = 1;
    scheduled->runs1 = 3;
    game->lead_side = 1;
    score({runners[1]});
    EXPECT_EQ(game->lead_side, 2);
    EXPECT_EQ(pitching(closer, &BASIC_PITCHING_STATS::bs), 1);
    EXPECT_EQ(closer->game_pitching_record->bs, 1);
}

TEST_F(RunsTest, TyingRunClearsThePitchersOfRecord)
{
    scheduled->runs1 = 1;
    game->lead_side = 1;
    game->winning_pitcher_candidate = pitcher;
    game->losing_pitcher_candidate = away_starter;

    score({runners[0]});

    EXPECT_EQ(game->lead_side, 2);
    EXPECT_EQ(game->winning_pitcher_candidate, nullptr);
    EXPECT_EQ(game->losing_pitcher_candidate, nullptr);

    // Taking the lead with a runner of this play charges his pitcher.
    score({runners[1]});
    EXPECT_EQ(game->lead_side, 0);
    EXPECT_EQ(game->losing_pitcher_candidate, pitcher);
    EXPECT_EQ(game->winning_pitcher_candidate, away_starter);
}

TEST_F(RunsTest, RunsPastTheThirtyNinthInningCountOnlyInTheScore)
{
    scheduled->innings = 39;
    score({runners[0]});
    EXPECT_EQ(scheduled->line_score0[39], 1);
    EXPECT_EQ(scheduled->runs0, 1);

    scheduled->innings = 40;
    const int32_t line_before = line_total();
    score({runners[1], runners[2]});
    EXPECT_EQ(scheduled->runs0, 3);
    EXPECT_EQ(line_total(), line_before);
    EXPECT_EQ(batting(runners[2], &BASIC_BATTING_STATS::r), 1);
}

TEST_F(RunsTest, RunnerWithoutAResponsiblePitcherStillScores)
{
    runners[0]->game.game_responsible_pitcher = nullptr;
    const int32_t league_r_before = league->league_pitching_totals.r;
    score({runners[0]});
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "NO OPPONENT PITCHER FOR SCORED RUNNER!");
    EXPECT_EQ(scheduled->runs0, 1);
    EXPECT_EQ(batting(runners[0], &BASIC_BATTING_STATS::r), 1);
    EXPECT_EQ(batting(batter, &BASIC_BATTING_STATS::rbi), 1);
    EXPECT_EQ(pitching(pitcher, &BASIC_PITCHING_STATS::r), 0);
    EXPECT_EQ(league->league_pitching_totals.r - league_r_before, 1);
}

TEST_F(RunsTest, RunSupportOnlyWhileTheStarterIsAlone)
{
    score({runners[0]});
    EXPECT_EQ(pitching(away_starter, &BASIC_PITCHING_STATS::rs), 1);
    game->pitchers_used[0].add(FIXTURE_LEAGUE::pitcher(0, FIRST_MIDDLE));
    score({runners[1]});
    EXPECT_EQ(pitching(away_starter, &BASIC_PITCHING_STATS::rs), 1);
}

TEST_F(RunsTest, NoRunsOnlyClearsThePlayFlags)
{
    game->runs_unearned_on_play = 1;
    game->pa_ended_by_runner_play = 1;
    game->error_in_half_inning = 1;
    game->score_runs();
    EXPECT_EQ(game->runs_unearned_on_play, 0);
    EXPECT_EQ(game->pa_ended_by_runner_play, 0);
    EXPECT_EQ(game->error_in_half_inning, 1);
    EXPECT_EQ(scheduled->runs0, 0);
}
} // namespace game_runs_test
