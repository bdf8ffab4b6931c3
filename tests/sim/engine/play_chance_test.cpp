// The plays' chance check, draws and rounding: the very draws and answers of
// check_chance, get_random_number, get_random_bool and round_to_long, so that a game
// plays the same whichever a play asks.
#include "sim/engine/play_chance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "util/random_numbers.h"

namespace play_chance_test
{
class PlayChance : public ::testing::Test
{
  protected:
    void SetUp() override { reset_random_generator(); }
    void TearDown() override { reset_random_generator(); }
};

// Draws of 1..range against the chance scaled by the factor (percent, rounded): on each
// side of the threshold, with a factor that halves or doubles it, and below a chance of
// one, where nothing is drawn.
TEST_F(PlayChance, AnswersAndDrawsAsCheckChance)
{
    struct CASE
    {
        int32_t range;
        int32_t chance;
        int32_t factor;
        int32_t raw; // the scripted raw draw
        bool expected;
        int32_t draws_left; // of the one scripted
    } cases[] = {
        // 1..100 drawn 30 (raw just below 0.3 of the largest) and 31.
        {100, 30, 100, 644245093, true, 0},
        {100, 30, 100, 665719930, false, 0},
        // The factor scales the chance: 30 at 50 % is 15, at 200 % 60.
        {100, 30, 50, 322122546, true, 0},
        {100, 30, 50, 343597383, false, 0},
        {100, 30, 200, 1267015272, true, 0},
        {100, 30, 200, 1309965000, false, 0},
        // A chance scaled to a half rounds up: 3 at 50 % is 2.
        {100, 3, 50, 21474836, true, 0},
        {100, 3, 50, 42949673, false, 0},
        // Below a chance of one nothing is drawn and the answer is no.
        {100, 0, 100, 0, false, 1},
        {100, -4, 100, 0, false, 1},
        // An empty range draws nothing and compares 0.
        {0, 1, 100, RANDOM_DRAW_MAX, true, 1},
    };
    for (const CASE& c : cases)
    {
        script_random_draws({c.raw});
        EXPECT_EQ(check_play_chance(c.range, c.chance, c.factor), c.expected)
            << c.range << " " << c.chance << " " << c.factor << " raw " << c.raw;
        EXPECT_EQ(count_scripted_random_draws(), c.draws_left) << c.range << " " << c.chance;
        reset_random_generator();
        script_random_draws({c.raw});
        EXPECT_EQ(check_chance(c.range, c.chance, c.factor), c.expected) << c.range << " " << c.chance;
        reset_random_generator();
    }
}

// From one seed, a run of checks of every kind gives the same answers as check_chance
// and leaves the generator where check_chance leaves it.
TEST_F(PlayChance, SeededRunMatchesCheckChance)
{
    const int32_t ranges[] = {0, 1, 25, 400, 7300, 19000, 250000};
    const int32_t chances[] = {-1, 0, 1, 30, 199, 5000};
    const int32_t factors[] = {0, 50, 100, 133, 250};
    auto run = [&](bool (*check)(int32_t, int32_t, int32_t))
    {
        seed_random_generator(4242);
        uint64_t answers = 0;
        int32_t i = 0;
        for (const int32_t range : ranges)
            for (const int32_t chance : chances)
                for (const int32_t factor : factors)
                    if (check(range, chance, factor))
                        answers ^= uint64_t{1} << (i++ % 64);
                    else
                        ++i;
        return answers ^ static_cast<uint64_t>(get_random_number(1000000));
    };
    EXPECT_EQ(run(check_play_chance), run(check_chance));
}
// A number 1..n from a scripted raw draw as get_random_number makes it: the ends of the
// range, the largest raw draw, a range of one, and nothing drawn (0) for n below one. A
// coin as get_random_bool tosses it: heads below half the largest raw draw.
TEST_F(PlayChance, DrawsAsTheGeneratorsOwnFunctions)
{
    struct CASE
    {
        int32_t n; // 0: the coin
        int32_t raw;
        int32_t expected;   // the number, or 1 for heads
        int32_t draws_left; // of the one scripted
    } cases[] = {
        {100, 0, 1, 0},
        {100, 21474836, 1, 0},
        {100, 21474837, 2, 0},
        {100, RANDOM_DRAW_MAX - 1, 100, 0},
        {100, RANDOM_DRAW_MAX, 100, 0},
        {1, 1234567, 1, 0},
        {60000, 1073741823, 30000, 0},
        {-1, 5, 0, 1},
        {0, 1073741823, 1, 0},
        {0, 1073741824, 0, 0},
        {0, 0, 1, 0},
    };
    for (const CASE& c : cases)
    {
        for (const bool plays : {true, false})
        {
            script_random_draws({c.raw});
            int32_t drawn = 0;
            if (c.n == 0)
                drawn = (plays ? draw_play_coin() : get_random_bool()) ? 1 : 0;
            else if (c.n > 0)
                drawn = plays ? draw_play_number(c.n) : get_random_number(c.n);
            else
                drawn = plays ? draw_play_number(c.n) + draw_play_number(0) : get_random_number(c.n) +
                                                                                get_random_number(0);
            EXPECT_EQ(drawn, c.expected) << c.n << " raw " << c.raw << (plays ? " plays" : " generator");
            EXPECT_EQ(count_scripted_random_draws(), c.draws_left) << c.n << " raw " << c.raw;
            reset_random_generator();
        }
    }
}

// From one seed, with the generator's words made ahead as a game draws them, a run of
// numbers of every range and coins between them gives what the generator's own
// functions give and leaves it where they leave it, past a refill of its words.
TEST_F(PlayChance, SeededDrawsMatchTheGeneratorsOwn)
{
    const int32_t ranges[] = {-3, 0, 1, 2, 3, 100, 2200, 60000, 95000, 1000000, RANDOM_DRAW_MAX};
    auto run = [&](int32_t (*number)(int32_t), bool (*coin)())
    {
        seed_random_generator(77);
        uint64_t sum = 0;
        for (int32_t round = 0; round < 200; ++round)
            for (const int32_t n : ranges)
            {
                sum = sum * 31 + static_cast<uint64_t>(number(n));
                sum = sum * 3 + (coin() ? 1 : 0);
            }
        return sum * 7 + static_cast<uint64_t>(get_random_number(1000000));
    };
    EXPECT_EQ(run(draw_play_number, draw_play_coin), run(get_random_number, get_random_bool));
}
// Halves away from zero on both sides, the values either side of a half, both zeros,
// NaN, and the 32-bit limits, where round_to_long saturates. The largest double below a
// half rounds up, as adding a half to it does (std::lround would give 0).
TEST_F(PlayChance, RoundsAsRoundToLong)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0,        -0.0,          0.49999999999999994, 0.5,         1.5,        2.5,
                             -0.5,       -1.5,          -2.4999999,         72.0 * 0.94, 30 * 1.2,   299.5,
                             2147483646.4, 2147483646.5, 2147483647.0,      3e9,         -2147483648.4,
                             -2147483648.5, -3e9,       inf,                -inf,        nan};
    const int32_t expected[] = {0,          0,           1,          1,          2,          3,
                                -1,         -2,          -2,         68,         36,         300,
                                2147483646, 2147483647,  2147483647, 2147483647, -2147483648,
                                -2147483648, -2147483648, 2147483647, -2147483648, 0};
    static_assert(std::size(values) == std::size(expected));
    for (size_t i = 0; i < std::size(values); ++i)
    {
        EXPECT_EQ(round_play_value(values[i]), expected[i]) << values[i];
        EXPECT_EQ(round_play_value(values[i]), round_to_long(values[i])) << values[i];
    }
}
} // namespace play_chance_test
