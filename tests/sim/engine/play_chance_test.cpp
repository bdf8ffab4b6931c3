// The plays' chance check: the very draw and answer of check_chance, so that a game
// draws the same whichever of the two a play asks.
#include "sim/engine/play_chance.h"

#include <gtest/gtest.h>

#include <cstdint>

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
} // namespace play_chance_test
