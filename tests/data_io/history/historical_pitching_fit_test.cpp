// A real pitcher's line made into ratings the game plays back: the conversion keeps his
// walks, strikeouts and (with the staff's mean tendency) home runs, and his hits on balls
// in play now follow his own, through the ground-ball tendency a made pitcher can have.
#include <gtest/gtest.h>

#include <cmath>

#include "data_io/history/historical_pitching_fit.h"
#include "model/players/player.h"
#include "model/world/league.h"

namespace historical_pitching_fit_test
{
struct CASE
{
    double walks, home_runs, strikeouts, offset;
};

// A pitcher of a league of 2005's home runs and walks whose staff averages 59.
PITCHING_FIT_LEAGUE modern_league()
{
    PITCHING_FIT_LEAGUE league;
    league.home_runs_per_at_bat = static_cast<double>(MODERN_LEAGUE_LINE::hr) / MODERN_LEAGUE_LINE::ab;
    league.mean_ground_fly = 59;
    league.mean_ground_fly_steps = -1;
    return league;
}

void make_pitcher(PLAYER& p)
{
    p.position = 1;
    p.height = 183;
    p.pitching_ratings_misc.ground_fly = 60;
}

PITCHING_RATES line_of(const CASE& c)
{
    PITCHING_RATES line;
    line.at_bats = 550;
    line.walks = c.walks;
    line.home_runs = c.home_runs;
    line.strikeouts = c.strikeouts;
    line.hit_batters = 5;
    return line;
}

TEST(HistoricalPitchingFit, TheGameGivesBackHisWalksStrikeoutsHomeRunsAndHisOwnHitsOnBallsInPlay)
{
    const PITCHING_FIT_LEAGUE league = modern_league();
    const CASE cases[] = {{50, 18, 100, 0.0},    {50, 18, 100, -0.012}, {50, 18, 100, 0.010},
                          {30, 12, 160, -0.008}, {75, 25, 70, 0.012},   {40, 8, 120, -0.008},
                          {60, 20, 90, 0.005},   {25, 15, 180, 0.0}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "walks " << c.walks << " home runs " << c.home_runs
                                        << " strikeouts " << c.strikeouts << " offset " << c.offset);
        const PITCHING_RATES line = line_of(c);
        // The same line with no hits of its own to tell: the staff's middle.
        PLAYER middle;
        make_pitcher(middle);
        fit_pitching_ratings(&middle, line, 0.0, league);
        PLAYER p;
        make_pitcher(p);
        fit_pitching_ratings(&p, line, c.offset, league);

        EXPECT_GE(p.pitching_ratings_misc.ground_fly, FIT_GROUND_FLY_LOWEST);
        EXPECT_LE(p.pitching_ratings_misc.ground_fly, FIT_GROUND_FLY_HIGHEST);
        PITCHING_RATES back;
        p.pitching_ratings_to_rates(&back, &p.pitching_ratings_overall, 0.0, 550, false);
        EXPECT_NEAR(back.walks, c.walks, 1.0);
        EXPECT_NEAR(back.strikeouts, c.strikeouts, 3.0);
        // His ratings' home runs and his tendency's together: the line's and the staff's
        // mean step, whatever tendency the fit chose.
        EXPECT_NEAR(fitted_home_runs(p, league), c.home_runs - 1.0, 0.5);
        EXPECT_NEAR(fitted_babip(p) - fitted_babip(middle), c.offset, 0.0015);
    }
}

TEST(HistoricalPitchingFit, APitcherFarFromHisLeaguesHitsReachesThemWithARealGroundBallShare)
{
    // Walks and home runs of the league's middle (control and movement together past 200,
    // where they hardly move his hits on balls in play): the tendency carries his own
    // hits alone. Real staffs hold men this far from the league's hits; a real
    // ground-ball share between a fifth and four fifths reaches them.
    const PITCHING_FIT_LEAGUE league = modern_league();
    for (const double offset : {-0.017, 0.014})
    {
        SCOPED_TRACE(testing::Message() << "offset " << offset);
        const PITCHING_RATES line = line_of({50, 18, 100, offset});
        PLAYER middle;
        make_pitcher(middle);
        fit_pitching_ratings(&middle, line, 0.0, league);
        PLAYER p;
        make_pitcher(p);
        fit_pitching_ratings(&p, line, offset, league);
        EXPECT_NEAR(fitted_babip(p) - fitted_babip(middle), offset, 0.0015);
        EXPECT_NEAR(fitted_home_runs(p, league), 17.0, 0.5);
    }
}

TEST(HistoricalPitchingFit, AnOffsetPastWhatATendencyGivesStopsAtTheEdgeAndKeepsTheHomeRuns)
{
    const PITCHING_FIT_LEAGUE league = modern_league();
    const PITCHING_RATES line = line_of({50, 18, 100, 0});
    for (const double offset : {-0.08, 0.08})
    {
        PLAYER p;
        make_pitcher(p);
        fit_pitching_ratings(&p, line, offset, league);
        EXPECT_EQ(p.pitching_ratings_misc.ground_fly,
                  offset < 0 ? FIT_GROUND_FLY_LOWEST : FIT_GROUND_FLY_HIGHEST);
        EXPECT_NEAR(fitted_home_runs(p, league), 17.0, 0.5);
    }
}

TEST(HistoricalPitchingFit, APitcherOfFewHomeRunsGetsNoneForHisFewHits)
{
    // Three home runs in 550 at-bats in 2005's league, and few hits on balls in play. The
    // conversion gives every pitcher two at least, so a fly-ball tendency (a home run
    // added for every five points below 54) would give him home runs his ratings cannot
    // take back, each worth three of the hits it saves: the fit keeps his home runs.
    const PITCHING_FIT_LEAGUE league = modern_league();
    PLAYER p;
    make_pitcher(p);
    fit_pitching_ratings(&p, line_of({40, 3.0, 120, -0.02}), -0.02, league);
    EXPECT_NEAR(fitted_home_runs(p, league), 3.0 - 1.0, 1.0);
    // A pitcher of the league's home runs may go as far as the tendencies let him.
    PLAYER q;
    make_pitcher(q);
    fit_pitching_ratings(&q, line_of({40, 18.0, 120, -0.03}), -0.03, league);
    EXPECT_EQ(q.pitching_ratings_misc.ground_fly, FIT_GROUND_FLY_LOWEST);
}

TEST(HistoricalPitchingFit, AShortLineTellsLittleOfHisHitsOnBallsInPlay)
{
    // 40 hits on 100 balls in play and 400 on 1,000 against a .300 league: the short line
    // moves less than half as far from the league as the long one.
    const double short_line = pitcher_babip_of(45, 5, 125, 20, 0.300);
    const double long_line = pitcher_babip_of(450, 50, 1250, 200, 0.300);
    EXPECT_GT(short_line, 0.300);
    EXPECT_LT(short_line - 0.300, (long_line - 0.300) / 2);
    EXPECT_NEAR(long_line, (400 + 250 * 0.300) / 1250.0, 1e-9);
    EXPECT_DOUBLE_EQ(pitcher_babip_of(0, 0, 0, 0, 0.300), 0.300);
}
} // namespace historical_pitching_fit_test
