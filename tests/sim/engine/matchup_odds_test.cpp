// log5, the engine-factor scales, the condition factors and the fatigue grade.
#include <gtest/gtest.h>

#include <algorithm>

#include "sim/engine/matchup_odds.h"

namespace matchup_odds_test
{
TEST(MatchupOdds, Log5)
{
    EXPECT_EQ(compute_log5_odds(0.3, 0.3, 0.3), 30000);
    // A batter and a pitcher both at the league rate give the league rate.
    EXPECT_EQ(compute_log5_odds(0.25, 0.25, 0.25), 25000);
    // Two .300 players in a .250 league: .36 / (.36 + .49 / .75).
    EXPECT_EQ(compute_log5_odds(0.3, 0.3, 0.25), 35526);
    EXPECT_EQ(compute_log5_odds(0.0, 0.3, 0.25), 0);
    EXPECT_EQ(compute_log5_odds(1.0, 0.3, 0.25), 100000);
    // No league rate to compare with: no division by zero; the league rate is held just
    // inside 0 and 1.
    EXPECT_EQ(compute_log5_odds(0.3, 0.3, 0.0), compute_log5_odds(0.3, 0.3, 1e-6));
    EXPECT_EQ(compute_log5_odds(0.3, 0.3, 1.0), compute_log5_odds(0.3, 0.3, 1.0 - 1e-6));
    EXPECT_EQ(compute_log5_odds(0.3, 0.3, 1.0), 0);
    // Rates at or below 0 give 0, rates above 1 count as 1.
    EXPECT_EQ(compute_log5_odds(-0.2, 0.9, 0.25), 0);
    EXPECT_EQ(compute_log5_odds(1.7, 0.3, 0.25), 100000);
    EXPECT_EQ(compute_log5_odds(0.3, 1.5, 0.25), compute_log5_odds(0.3, 1.0, 0.25));
    EXPECT_EQ(compute_log5_odds(0.0, 1.0, 0.5), 0);
}

// A league rate made ready once gives the very odds of the rate as it comes, at the edges
// too: the game prepares its league's rates when they are set, and a pitcher's with his
// kept line.
TEST(MatchupOdds, Log5WithAPreparedLeagueRate)
{
    const double leagues[] = {0.25, 0.0, -0.1, 1e-7, 1e-6, 1.0 - 1e-6, 1.0 - 1e-7, 1.0, 1.3, 0.0837};
    const double players[][2] = {{0.3, 0.3},     {0.0, 0.3},   {1.0, 0.25}, {1.7, 0.3},
                                 {0.071, 0.093}, {0.9, 0.999}, {0.2, -0.4}, {0.4, 1.0}};
    for (const double c : leagues)
    {
        const LOG5_LEAGUE_RATE prepared = prepare_log5_league_rate(c);
        EXPECT_EQ(prepared.complement, 1.0 - prepared.rate) << c;
        for (const auto& ab : players)
        {
            const int32_t odds = compute_log5_odds(ab[0], ab[1], c);
            EXPECT_EQ(compute_log5_odds(ab[0], ab[1], prepared), odds)
                << ab[0] << " " << ab[1] << " in " << c;
            // A pitcher's rate made ready as well, on either side of 0 and 1.
            EXPECT_EQ(compute_log5_odds(ab[0], prepare_log5_rate(ab[1]), prepared), odds)
                << ab[0] << " " << ab[1] << " in " << c;
            EXPECT_EQ(compute_log5_odds(ab[1], prepare_log5_rate(ab[0]), prepared),
                      compute_log5_odds(ab[1], ab[0], c))
                << ab[1] << " " << ab[0] << " in " << c;
        }
    }
    EXPECT_EQ(prepare_log5_league_rate(0.0).rate, 1e-6);
    EXPECT_EQ(prepare_log5_league_rate(1.0).rate, 1.0 - 1e-6);
    EXPECT_EQ(prepare_log5_league_rate(0.25).rate, 0.25);
}

// The odds are log5's share rounded half away from zero as round_to_long rounds it, over
// a grid of batters', pitchers' and leagues' rates from the edges to past certainty.
TEST(MatchupOdds, Log5RoundsItsShareAsTheFormulaSays)
{
    const auto formula = [](double a, double b, double c)
    {
        if (!(a > 0.0) || !(b > 0.0))
            return 0;
        a = std::min(a, 1.0);
        b = std::min(b, 1.0);
        c = std::clamp(c, 1e-6, 1.0 - 1e-6);
        const double x = a * b / c;
        const double y = (1.0 - a) * (1.0 - b) / (1.0 - c);
        return x + y > 0.0 ? round_to_long(ODDS_SCALE * (x / (x + y))) : 0;
    };
    const double rates[] = {-0.1, 0.0,   1e-9, 1e-6, 0.0005, 0.012,    0.0837, 0.1,
                            0.25, 0.333, 0.5,  0.71, 0.96,   0.999999, 1.0,    1.2};
    for (const double a : rates)
        for (const double b : rates)
            for (const double c : rates)
            {
                const int32_t odds = compute_log5_odds(a, b, c);
                ASSERT_EQ(odds, formula(a, b, c)) << a << " " << b << " in " << c;
                ASSERT_EQ(compute_log5_odds(a, prepare_log5_rate(b), prepare_log5_league_rate(c)), odds)
                    << a << " " << b << " in " << c;
            }
}

TEST(MatchupOdds, FactorScales)
{
    struct CASE
    {
        int32_t factor;
        int32_t odds;
        int32_t chance;
    };
    for (const CASE& c : {CASE{100, 100000, 1000}, CASE{0, 200000, 2000}, CASE{200, 1, 1}, CASE{250, 1, 1},
                          CASE{150, 50000, 500}, CASE{120, 80000, 800}, CASE{199, 1000, 10}})
    {
        EXPECT_EQ(factor_to_odds_scale(c.factor), c.odds) << c.factor;
        EXPECT_EQ(factor_to_chance_scale(c.factor), c.chance) << c.factor;
    }
}

TEST(MatchupOdds, MatchupFactorLaterRulesWin)
{
    struct CASE
    {
        int64_t seeds;
        double factor;
    };
    for (const CASE& c : {CASE{85, 1.1}, CASE{34, 1.2}, CASE{35, 0.8}, CASE{40, 1.1}, CASE{18, 0.8}, CASE{52, 0.8}, CASE{86, 0.9},
                          CASE{11, 0.9}, CASE{7, 1.0}, CASE{1, 0.9}})
        EXPECT_DOUBLE_EQ(get_matchup_factor(c.seeds), c.factor) << c.seeds;
}

TEST(MatchupOdds, BatterConditionFactor)
{
    PLAYER_CONDITION rested;
    EXPECT_DOUBLE_EQ(compute_batter_condition_factor(7, rested), 1.0);
    PLAYER_CONDITION tired = rested;
    tired.readiness = 70.0;
    tired.rust = 10;
    EXPECT_DOUBLE_EQ(compute_batter_condition_factor(7, tired), 1.0 - 0.1 - 0.1);
    PLAYER_CONDITION happy = rested;
    happy.morale_on = true;
    happy.morale = 100;
    EXPECT_DOUBLE_EQ(compute_batter_condition_factor(7, happy), 1.05);
    happy.morale = 90; // neither bonus nor penalty from 30 to 90
    EXPECT_DOUBLE_EQ(compute_batter_condition_factor(7, happy), 1.0);
    PLAYER_CONDITION unhappy = happy;
    unhappy.morale = 20;
    EXPECT_DOUBLE_EQ(compute_batter_condition_factor(7, unhappy), 1.0 - 30 / 1500.0);
    unhappy.morale_on = false;
    EXPECT_DOUBLE_EQ(compute_batter_condition_factor(7, unhappy), 1.0);
    // However rusty and worn out, the factor stops at the floor.
    PLAYER_CONDITION wrecked = unhappy;
    wrecked.readiness = 0.0;
    wrecked.rust = 90;
    EXPECT_DOUBLE_EQ(compute_batter_condition_factor(18, wrecked), CONDITION_FACTOR_FLOOR);
}

TEST(MatchupOdds, PitcherConditionFactor)
{
    PLAYER_CONDITION fresh;
    EXPECT_FLOAT_EQ(compute_pitcher_condition_factor(fresh, 105, 100), 1.0f);
    EXPECT_FLOAT_EQ(compute_pitcher_condition_factor(fresh, 106, 100), 0.98f);
    EXPECT_FLOAT_EQ(compute_pitcher_condition_factor(fresh, 130, 100), 0.5f);
    EXPECT_FLOAT_EQ(compute_pitcher_condition_factor(fresh, 160, 100), 0.3f);
    EXPECT_FLOAT_EQ(compute_pitcher_condition_factor(fresh, 400, 100), 0.3f);
    EXPECT_FLOAT_EQ(get_starter_stamina_factor(50), 0.7f);
    EXPECT_FLOAT_EQ(get_starter_stamina_factor(0), 0.5f);
    EXPECT_FLOAT_EQ(get_starter_stamina_factor(100), 1.0f);
}

TEST(MatchupOdds, ScaledRatingsStayOnTheScale)
{
    EXPECT_EQ(scale_condition_rating(100, 1.2), 120);
    // A product of 250 or more keeps the rating as it was.
    EXPECT_EQ(scale_condition_rating(200, 1.25), 200);
    EXPECT_EQ(scale_condition_rating(199, 1.25), 249);
    EXPECT_EQ(scale_condition_rating(1, 0.3), 1);
    EXPECT_EQ(scale_condition_rating(0, 0.5f), 1);
    // A pitcher far past his limit: every rating stays in 1..249.
    PLAYER_CONDITION rusty;
    rusty.rust = 100;
    for (int32_t pitches : {120, 160, 250, 400, 2000})
    {
        const float m = compute_pitcher_condition_factor(rusty, pitches, 100);
        for (int32_t rating = 0; rating <= 255; rating++)
        {
            const int32_t scaled = scale_condition_rating(rating, m);
            EXPECT_GE(scaled, 1) << pitches << " " << rating;
            EXPECT_LE(scaled, rating < 250 ? 249 : rating) << pitches << " " << rating;
            EXPECT_LE(scaled, rating > 0 ? rating : 1) << pitches << " " << rating;
        }
    }
}

TEST(MatchupOdds, FatigueGrades)
{
    struct CASE
    {
        int32_t first;
        int32_t last;
        int32_t grade;
    };
    for (const CASE& c : {CASE{0, 84, 0}, CASE{85, 99, 1}, CASE{100, 109, 2}, CASE{110, 114, 3}, CASE{115, 119, 4},
                          CASE{120, 134, 5}, CASE{135, 300, 6}})
        for (int32_t pitches = c.first; pitches <= c.last; pitches++)
            EXPECT_EQ(get_fatigue_grade(100, pitches), c.grade) << pitches;
    EXPECT_EQ(get_fatigue_grade(0, 50), 0);
    // A small limit: five and ten pitches over still count as grades 2 and 3.
    EXPECT_EQ(get_fatigue_grade(20, 25), 2);
    EXPECT_EQ(get_fatigue_grade(20, 30), 3);
    EXPECT_EQ(get_fatigue_grade(20, 31), 6);
}
} // namespace matchup_odds_test
