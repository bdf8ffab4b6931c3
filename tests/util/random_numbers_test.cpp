#include "util/random_numbers.h"

#include "platform/kwel_string.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
class RandomNumbers : public ::testing::Test
{
  protected:
    void SetUp() override { reset_random_generator(); }
    void TearDown() override { reset_random_generator(); }
};
} // namespace

TEST_F(RandomNumbers, DrawsScaleTruncateAndClamp)
{
    struct Case
    {
        int32_t raw;
        int32_t n;
        int32_t expected;
    } cases[] = {
        {0, 10, 1}, {RANDOM_DRAW_MAX, 10, 10}, {RANDOM_DRAW_MAX / 2, 10, 5}, {RANDOM_DRAW_MAX, 1, 1},
        {214748364, 10, 1}, {214748365, 10, 2},
    };
    for (const Case& c : cases)
    {
        script_random_draws({c.raw});
        EXPECT_EQ(get_random_number(c.n), c.expected) << c.raw << " of " << c.n;
    }
    // No draw is consumed for an empty range.
    script_random_draws({0});
    EXPECT_EQ(get_random_number(0), 0);
    EXPECT_EQ(get_random_number(-5), 0);
    EXPECT_EQ(count_scripted_random_draws(), 1);
}

// The quotient by shifts must be the division's for every product a draw can make: at
// each remainder where the shifted guess changes (0, q - 1, q, M - 2, M - 1) over
// quotients from 0 to the largest, and at every step of the draw for many ranges.
TEST(DrawQuotient, ShiftsGiveTheDivisionsQuotient)
{
    using random_numbers_impl::divide_by_draw_max;
    using random_numbers_impl::scale_draw_one_to;
    const uint64_t m = RANDOM_DRAW_MAX;
    auto check = [&](uint64_t x) { ASSERT_EQ(divide_by_draw_max(x), x / m) << x; };
    std::vector<uint64_t> quotients;
    for (uint64_t q = 0; q < 4096; ++q)
        quotients.push_back(q);
    for (uint64_t q = 1; q < m; q = q * 3 + 1)
        for (uint64_t d : {q - 1, q, q + 1})
            quotients.push_back(d);
    for (uint64_t q : {m - 2, m - 1, m})
        quotients.push_back(q);
    for (uint64_t q : quotients)
        for (uint64_t r : {uint64_t{0}, uint64_t{1}, q > 0 ? q - 1 : 0, q, q + 1, m - 2, m - 1})
            if (r < m && (q < m || r == 0))
                check(q * m + r);

    // A draw of n at each raw value where its result steps, and one either side.
    auto same_draw = [&](int32_t n, int64_t raw) {
        if (raw < 0 || raw > RANDOM_DRAW_MAX)
            return;
        const int64_t wide = static_cast<int64_t>(n) * raw / RANDOM_DRAW_MAX + 1;
        const int32_t expected = wide > n ? n : static_cast<int32_t>(wide);
        ASSERT_EQ(scale_draw_one_to(n, static_cast<int32_t>(raw)), expected) << n << " at " << raw;
    };
    std::vector<int32_t> ranges;
    for (int32_t n = 1; n <= 300; ++n)
        ranges.push_back(n);
    for (int32_t n : {430, 600, 700, 1000, 2200, 2500, 12000, 23491, 83581, 95000, 250000, 1 << 20,
                      RANDOM_DRAW_MAX / 2, RANDOM_DRAW_MAX - 1, RANDOM_DRAW_MAX})
        ranges.push_back(n);
    for (int32_t n : ranges)
    {
        const int64_t steps = std::min<int64_t>(n, 3000);
        for (int64_t i = 0; i <= steps; ++i)
        {
            const int64_t k = n <= 3000 ? i : i * (n / 3000);
            const int64_t at = k * RANDOM_DRAW_MAX / n;
            for (int64_t raw : {at - 1, at, at + 1})
                same_draw(n, raw);
        }
    }
}

TEST_F(RandomNumbers, RangeStaysInsideBounds)
{
    script_random_draws({0, RANDOM_DRAW_MAX, RANDOM_DRAW_MAX});
    EXPECT_EQ(get_random_number_in_range(3, 7), 3);
    EXPECT_EQ(get_random_number_in_range(3, 7), 7);
    EXPECT_EQ(get_random_number_in_range(5, 5), 5);
    seed_random_generator(7);
    for (int i = 0; i < 2000; ++i)
    {
        int32_t v = get_random_number_in_range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
    }
}

TEST_F(RandomNumbers, ChancesFollowTheirDefinitions)
{
    // check_percent_chance: percent >= min(trunc(100 f) + 1, 100)
    script_random_draws({RANDOM_DRAW_MAX, 0});
    EXPECT_TRUE(check_percent_chance(100));
    EXPECT_FALSE(check_percent_chance(0));

    struct Case
    {
        int32_t raw, range, chance, factor;
        bool expected;
        bool draws;
    } cases[] = {
        {0, 1000, 0, 100, false, false},            // chance below 1: no draw
        {0, 0, 5, 100, true, false},                // empty range: d = 0
        {0, 1000, 1, 100, true, true},              // d = 1
        {RANDOM_DRAW_MAX, 1000, 999, 100, false, true},
        {RANDOM_DRAW_MAX, 1000, 1000, 100, true, true},
        {RANDOM_DRAW_MAX, 1000, 800, 125, true, true}, // 800 x 1.25 = 1000
        {RANDOM_DRAW_MAX, 1000, 999, 50, false, true},
        {1073741823, 100000, 50000, 100, true, true},  // d = 50000
        {1073741824, 100000, 49999, 100, false, true},
        {RANDOM_DRAW_MAX / 1000 * 4, 1000, 3, 100, false, true}, // d = 4 > 3
        {RANDOM_DRAW_MAX / 1000 * 3, 1000, 3, 100, true, true},  // d = 3
    };
    for (const Case& c : cases)
    {
        reset_random_generator();
        script_random_draws({c.raw});
        EXPECT_EQ(check_chance(c.range, c.chance, c.factor), c.expected) << c.raw << "/" << c.range;
        EXPECT_EQ(count_scripted_random_draws(), c.draws ? 0 : 1);
    }
}

TEST_F(RandomNumbers, RoundToLongGoesAwayFromZeroOnHalves)
{
    struct Case
    {
        double x;
        int32_t expected;
    } cases[] = {{2.5, 3},
                 {-2.5, -3},
                 {0.5, 1},
                 {-0.5, -1},
                 {0.49, 0},
                 {1e-9, 0},
                 {0, 0},
                 {-0.0, 0},
                 {-1e-9, 0},
                 {1.4999, 1},
                 {1e12, INT32_MAX},
                 {-1e12, INT32_MIN},
                 {HUGE_VAL, INT32_MAX},
                 {-HUGE_VAL, INT32_MIN},
                 {2147483646.4, 2147483646},
                 {2147483646.5, INT32_MAX},
                 {-2147483647.4, -2147483647},
                 {-2147483647.5, INT32_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(round_to_long(&c.x), c.expected) << c.x;
    double nan = std::nan("");
    EXPECT_EQ(round_to_long(&nan), 0);
}

TEST_F(RandomNumbers, TidyNumbersAndPowers)
{
    struct Case
    {
        int32_t n, expected;
    } tidy[] = {{9, 9},       {10, 10},     {12, 10},      {13, 15},    {99, 100}, {137, 125},
                {138, 150},   {1000, 1000}, {1012, 1000},  {1025, 1050}, {-13, -15}, {-9, -9},
                {123456, 123500}, {12345678, 12345000}};
    for (const Case& c : tidy)
        EXPECT_EQ(round_to_tidy_number(c.n), c.expected) << c.n;
    EXPECT_EQ(power_of_two(0), 2);
    EXPECT_EQ(power_of_two(3), 8);
    EXPECT_TRUE(is_power_of_two(1));
    EXPECT_FALSE(is_power_of_two(6));
    EXPECT_FALSE(is_power_of_two(0));
    EXPECT_FALSE(is_power_of_two(-4));
    EXPECT_EQ(get_gap_to_next_power_of_two(5), 3);
    EXPECT_EQ(get_gap_to_next_power_of_two(8), 8);
    EXPECT_EQ(get_gap_to_next_power_of_two(0), 1);
    EXPECT_EQ(get_log2(1), 0);
    EXPECT_EQ(get_log2(1024), 10);
    EXPECT_EQ(get_log2(1023), 9);
    EXPECT_TRUE(is_blank_character(12));
    EXPECT_FALSE(is_blank_character(11));
    EXPECT_FALSE(is_blank_character(-32));
    EXPECT_EQ(get_whole_part(-2.75), -2);
    EXPECT_DOUBLE_EQ(get_fraction(-2.75), -0.75);
}

TEST_F(RandomNumbers, RealFunctions)
{
    EXPECT_EQ(get_pythagorean_win_pct(0, 0), 0);
    EXPECT_EQ(get_pythagorean_win_pct(5, 0), 1);
    EXPECT_DOUBLE_EQ(get_pythagorean_win_pct(100, 100), 0.5);
    EXPECT_NEAR(get_distance_km(10, 20, 10, 20), 0, 0.01);
    // A quarter of the way round the equator.
    EXPECT_NEAR(get_distance_km(0, 0, 0, 90), 6370 * 3.14159265 / 2, 0.01);
}

TEST_F(RandomNumbers, RandomStringUsesLettersBToSmallX)
{
    seed_random_generator(3);
    for (int i = 0; i < 200; ++i)
    {
        KWEL_STRING s = get_random_string();
        const char* t = s.c_str();
        size_t n = std::strlen(t);
        ASSERT_GE(n, 21u);
        ASSERT_LE(n, 30u);
        for (size_t k = 0; k < n; ++k)
        {
            ASSERT_GE(t[k], 'B');
            ASSERT_LE(t[k], 'x');
        }
    }
}

TEST_F(RandomNumbers, RatingFromWeightsPicksTheBandOfTheDraw)
{
    double weights[20] = {};
    weights[5] = 1.0; // only band 51..60 has weight
    // total = 100; r = trunc(100 f) + 1 = 1 falls in band 0 (0..0)? band 0 ends at 0, so
    // bands 0 to 4 end at 0 and band 5 covers 0..100: the first band with s <= r <= e.
    script_random_draws({0, 0});
    EXPECT_EQ(get_random_rating_from_weights(weights), 51);
    EXPECT_DOUBLE_EQ(weights[5], 100.0);

    double none[20] = {};
    script_random_draws({RANDOM_DRAW_MAX});
    EXPECT_EQ(get_random_rating_from_weights(none), 10); // r = 0: band 0, one draw for the value
}

TEST_F(RandomNumbers, ASeedGivesTheSequenceItAlwaysGave)
{
    // Saved games and tests depend on a seed's sequence: these are the raw draws of the
    // C library's generator, which the generator keeps (a draw of 1..RANDOM_DRAW_MAX
    // gives raw + 1).
    const struct
    {
        uint32_t seed;
        int32_t first[3];
        int32_t ten_thousandth;
    } rows[] = {{1, {1804289383, 846930886, 1681692777}, 1908609430},
                {2024, {742133555, 1180362363, 1165600424}, 842290546}};
    for (const auto& row : rows)
    {
        seed_random_generator(row.seed);
        for (int32_t raw : row.first)
            EXPECT_EQ(get_random_number(RANDOM_DRAW_MAX), raw + 1) << row.seed;
        for (int32_t i = 3; i < 9999; ++i)
            get_random_number(RANDOM_DRAW_MAX);
        EXPECT_EQ(get_random_number(RANDOM_DRAW_MAX), row.ten_thousandth + 1) << row.seed;
    }
    // An unseeded generator runs as if seeded with 1.
    reset_random_generator();
    EXPECT_EQ(get_random_number(RANDOM_DRAW_MAX), 1804289384);
}

// The coin read from the raw draw's half is the draw of one to two landing on one, at
// the edges of the halves and at the largest raw draw.
TEST_F(RandomNumbers, CoinIsTheDrawOfOneToTwo)
{
    const int32_t half = int32_t{1} << 30;
    for (const int32_t raw : {0, 1, half - 2, half - 1, half, half + 1, RANDOM_DRAW_MAX - 1, RANDOM_DRAW_MAX})
    {
        script_random_draws({raw});
        const bool one = get_random_number(2) == 1;
        EXPECT_EQ(random_numbers_impl::is_low_half_draw(raw), one) << raw;
        script_random_draws({raw});
        EXPECT_EQ(get_random_bool(), one) << raw;
    }
    // Unscripted as well: a seed's coins are its draws of one to two.
    seed_random_generator(77);
    std::vector<bool> coins;
    for (int32_t i = 0; i < 1000; ++i)
        coins.push_back(get_random_bool());
    seed_random_generator(77);
    for (int32_t i = 0; i < 1000; ++i)
        ASSERT_EQ(get_random_number(2) == 1, coins[i]) << i;
}

// A run of draws gives the ordinary draws in their order and leaves the generator where
// they would: started at every word of the made rounds (so that some runs find too few
// words left), asked for more draws than it looked ahead for, for an empty range (which
// takes no draw) and with scripted draws waiting.
TEST_F(RandomNumbers, DrawRunGivesTheOrdinaryDraws)
{
    using random_numbers_impl::DRAW_RUN;
    const int32_t ranges[] = {100, 2, 4, 0, 9, 1, RANDOM_DRAW_MAX, 3, -4, 2, 7};
    auto ordinary = [&](int32_t count, std::vector<int32_t>& out) {
        for (int32_t i = 0; i < count; ++i)
        {
            const int32_t n = ranges[i % 11];
            out.push_back(get_random_number(n));
        }
    };
    auto in_run = [&](int32_t look_ahead, int32_t count, std::vector<int32_t>& out) {
        DRAW_RUN run(look_ahead);
        for (int32_t i = 0; i < count; ++i)
        {
            const int32_t n = ranges[i % 11];
            out.push_back(n == 2 ? (run.coin() ? 1 : 2) : n <= 0 ? 0 : run.one_to(n));
        }
    };
    for (int32_t offset = 0; offset < 260; ++offset)
        for (const int32_t count : {1, 6, 9, 14})
        {
            std::vector<int32_t> want;
            std::vector<int32_t> got;
            seed_random_generator(5);
            for (int32_t i = 0; i < offset; ++i)
                get_random_number(10);
            ordinary(count, want);
            want.push_back(get_random_number(RANDOM_DRAW_MAX));
            seed_random_generator(5);
            for (int32_t i = 0; i < offset; ++i)
                get_random_number(10);
            in_run(9, count, got);
            got.push_back(get_random_number(RANDOM_DRAW_MAX));
            ASSERT_EQ(got, want) << "offset " << offset << ", " << count << " draws";
        }
    // Scripted draws come first, inside a run as outside.
    const std::vector<int32_t> script = {0, RANDOM_DRAW_MAX, 1 << 30, 123456789, 2000000000};
    std::vector<int32_t> want;
    std::vector<int32_t> got;
    seed_random_generator(9);
    script_random_draws(script);
    ordinary(9, want);
    seed_random_generator(9);
    script_random_draws(script);
    in_run(9, 9, got);
    EXPECT_EQ(got, want);
    EXPECT_EQ(count_scripted_random_draws(), 0);
}

// Scripted draws come before the words the generator has made already, for every kind of
// draw in line (which reads those words without asking about a script), and once they
// are used up the words follow as if nothing had been scripted.
TEST_F(RandomNumbers, ScriptedDrawsComeBeforeTheWordsMadeAlready)
{
    using random_numbers_impl::DRAW_RUN;
    const struct
    {
        const char* kind;
        int32_t (*draw)();
    } kinds[] = {
        {"number", [] { return get_random_number(10); }},
        {"bool", [] { return get_random_bool() ? 1 : 10; }},
        {"run",
         []
         {
             DRAW_RUN run(9);
             return run.one_to(10);
         }},
        {"run coin",
         []
         {
             DRAW_RUN run(9);
             return run.coin() ? 1 : 10;
         }},
    };
    for (const auto& kind : kinds)
    {
        seed_random_generator(4);
        get_random_number(10); // the generator's words are made
        std::vector<int32_t> want;
        for (int32_t i = 0; i < 3; ++i)
            want.push_back(get_random_number(RANDOM_DRAW_MAX));
        seed_random_generator(4);
        get_random_number(10);
        script_random_draws({0, RANDOM_DRAW_MAX});
        EXPECT_EQ(kind.draw(), 1) << kind.kind;
        EXPECT_EQ(kind.draw(), 10) << kind.kind;
        std::vector<int32_t> got;
        for (int32_t i = 0; i < 3; ++i)
            got.push_back(get_random_number(RANDOM_DRAW_MAX));
        EXPECT_EQ(got, want) << kind.kind;
    }
}

// Every word, not only a few: the C library's own generator of the same kind, seeded
// alike, over many rounds of the table (seed 0 is read as 1 by both).
TEST(AdditiveGenerator, EveryWordIsTheCLibrarysWord)
{
    for (const uint32_t seed : {0u, 1u, 2u, 2024u, 19990401u, 20110615u, 0x7FFFFFFFu})
    {
        char state[128] = {};
        random_data library{};
        ASSERT_EQ(initstate_r(seed, state, sizeof(state), &library), 0);
        random_numbers_impl::ADDITIVE_GENERATOR generator;
        generator.seed(seed);
        for (int32_t i = 0; i < 100000; ++i)
        {
            int32_t want = 0;
            random_r(&library, &want);
            ASSERT_EQ(generator.next(), want) << "seed " << seed << ", word " << i;
            // A copy taken anywhere goes on from where the original stands: among the words
            // made at once, with one of them left and with none (each copy moves the
            // original on by a word: the copy at word 120 finds 124 words drawn, the one
            // at word 242 finds 247, the one at 488 finds 495, one left of those made at
            // once, and the one at 984 finds 992, none left).
            if (i == 29 || i == 60 || i == 92 || i == 120 || i == 242 || i == 310 || i == 488 || i == 984 ||
                i == 12345)
            {
                random_numbers_impl::ADDITIVE_GENERATOR copy = generator;
                ASSERT_EQ(copy.next(), generator.next());
                random_r(&library, &want);
            }
        }
    }
}

// A commentary scope takes every draw to its stream: the simulation's sequence goes on
// afterwards exactly where it stood, nested scopes stay on the outer stream, and each
// side uses only its own scripted draws.
TEST(CommentaryRandomStream, DrawsInsideTheScopeLeaveTheSimulationAlone)
{
    reset_random_generator();
    seed_random_generator(2024);
    std::vector<int32_t> expected;
    for (int32_t i = 0; i < 6; ++i)
        expected.push_back(get_random_number(RANDOM_DRAW_MAX));

    seed_random_generator(2024);
    EXPECT_EQ(get_random_generator_seed(), 2024u);
    COMMENTARY_RANDOM_STREAM stream;
    stream.seed(get_commentary_stream_seed(7));
    std::vector<int32_t> seen;
    seen.push_back(get_random_number(RANDOM_DRAW_MAX));
    int32_t told_first = 0;
    {
        COMMENTARY_RANDOM_SCOPE scope(stream);
        EXPECT_TRUE(is_commentary_random_scope_open());
        told_first = get_random_number(RANDOM_DRAW_MAX);
        {
            COMMENTARY_RANDOM_SCOPE inner(stream);
            get_random_number(1000);
        }
        EXPECT_TRUE(is_commentary_random_scope_open());
        get_random_bool();
    }
    EXPECT_FALSE(is_commentary_random_scope_open());
    for (int32_t i = 1; i < 6; ++i)
        seen.push_back(get_random_number(RANDOM_DRAW_MAX));
    EXPECT_EQ(seen, expected);
    EXPECT_NE(told_first, expected[1]);

    // Scripted draws wait for their own side.
    script_commentary_random_draws({5});
    script_random_draws({9});
    {
        COMMENTARY_RANDOM_SCOPE scope(stream);
        EXPECT_EQ(get_random_number(RANDOM_DRAW_MAX), 6);
        EXPECT_EQ(count_scripted_commentary_random_draws(), 0);
    }
    EXPECT_EQ(get_random_number(RANDOM_DRAW_MAX), 10);
    reset_random_generator();
}

// Streams of different games differ, and the same game in the same run gives the same.
TEST(CommentaryRandomStream, SeedFollowsTheRunAndTheGame)
{
    seed_random_generator(11);
    const uint32_t a = get_commentary_stream_seed(1);
    EXPECT_NE(a, get_commentary_stream_seed(2));
    EXPECT_EQ(a, get_commentary_stream_seed(1));
    seed_random_generator(12);
    EXPECT_NE(a, get_commentary_stream_seed(1));
    reset_random_generator();
}

// A stream takes its seed at its first scope: seeded, then copied (as a game played
// alongside a watched one gets its stream), it draws what the generator seeded with the
// same value draws; one never seeded draws as the generator's own first seed; seeding
// again before the first scope keeps only the last seed.
TEST(CommentaryRandomStream, SeedTakenAtTheFirstScope)
{
    const auto first_draws = [](uint32_t seed) {
        seed_random_generator(seed);
        std::vector<int32_t> draws;
        for (int32_t i = 0; i < 4; ++i)
            draws.push_back(get_random_number(RANDOM_DRAW_MAX));
        return draws;
    };
    const auto stream_draws = [](COMMENTARY_RANDOM_STREAM& stream) {
        std::vector<int32_t> draws;
        COMMENTARY_RANDOM_SCOPE scope(stream);
        for (int32_t i = 0; i < 4; ++i)
            draws.push_back(get_random_number(RANDOM_DRAW_MAX));
        return draws;
    };
    const std::vector<int32_t> from_77 = first_draws(77);
    const std::vector<int32_t> from_1 = first_draws(1);
    reset_random_generator();

    COMMENTARY_RANDOM_STREAM seeded;
    seeded.seed(5);
    seeded.seed(77);
    COMMENTARY_RANDOM_STREAM copied;
    copied = seeded;
    EXPECT_EQ(stream_draws(copied), from_77);
    EXPECT_EQ(stream_draws(seeded), from_77);

    COMMENTARY_RANDOM_STREAM unseeded;
    EXPECT_EQ(stream_draws(unseeded), from_1);

    // The second scope goes on where the first stopped.
    COMMENTARY_RANDOM_STREAM twice;
    twice.seed(77);
    std::vector<int32_t> halves;
    for (int32_t half = 0; half < 2; ++half)
    {
        COMMENTARY_RANDOM_SCOPE scope(twice);
        for (int32_t i = 0; i < 2; ++i)
            halves.push_back(get_random_number(RANDOM_DRAW_MAX));
    }
    EXPECT_EQ(halves, from_77);
    reset_random_generator();
}
