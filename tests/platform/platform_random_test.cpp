/*
 * Checks the random generator against the standard library's MT19937 and against arithmetic
 * repeated in the tests, then checks the two files written from random numbers. A seed holds two
 * things: its low 10 bits are the index where drawing starts, and the bits above seed the table.
 * Drawing counts the index down to -1, after which the next draw refills the table. Because
 * random_get_seed packs the current state back into that form, tests can build a second generator
 * and compare the two draw by draw. The free functions share one global generator, so tests that
 * need repeatable results seed it first.
 */
#include "platform/random_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <random>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "common/recording_hooks.h"
#include "common/test_support.h"

namespace
{
// Outputs of the published MT19937 for a seed; our generator reads the same tempered
// words, only from the top of the table down.
std::vector<uint32_t> reference_words(uint32_t seed)
{
    // The mask drops the top bit, since raw draws are 31-bit values.
    std::mt19937 reference(seed);
    std::vector<uint32_t> words(RANDOM_STATE_SIZE);
    for (auto& word : words)
        word = static_cast<uint32_t>(reference()) & 0x7FFFFFFFu;
    return words;
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(PlatformRandom, DrawsPublishedWordsDownwardThenReseedsFromItsOwnWord)
{
    const uint32_t seed_bits = 0x4D2C5400u;
    // The low 10 bits of seed_bits are zero, so adding 5 sets the start index without changing the
    // seed: six draws, from index 5 down to 0, use the table up.
    RANDOM_GENERATOR generator(seed_bits | 5);
    std::vector<uint32_t> words = reference_words(seed_bits);
    for (int32_t i = 5; i >= 0; i--)
        EXPECT_EQ(generator.draw_raw(), words[i]) << "index " << i;
    EXPECT_EQ(generator.get_index(), -1);

    // Used up: the next draw seeds afresh from word 397 and starts at the top.
    const uint32_t next_seed = generator.get_state_word(397) & ~0x3FFu;
    std::vector<uint32_t> next_words = reference_words(next_seed);
    EXPECT_EQ(generator.draw_raw(), next_words[623]);
    EXPECT_EQ(generator.draw_raw(), next_words[622]);
    EXPECT_EQ(generator.get_index(), 621);
}

TEST(PlatformRandom, SeedCarriesTheStartIndexClampedTo623)
{
    // The low 10 bits of 0x12345 are 0x345, which is 837 and beyond the last index, so drawing
    // starts at 623. The seed reported afterwards carries the clamped index, not the original one.
    RANDOM_GENERATOR generator(0x12345);
    EXPECT_EQ(generator.get_index(), 623);
    EXPECT_EQ(generator.random_get_seed(), 0x12000u | 623u);

    for (uint32_t value : {0u, 0x400u | 17u, 0xFFFFF800u | 623u})
    {
        RANDOM_GENERATOR seeded(value);
        EXPECT_EQ(seeded.random_get_seed(), value);
    }
}

TEST(PlatformRandom, GetSeedRecreatesTheGeneratorWhereItStands)
{
    // Mid-table, and right after the table was used up (index -1).
    for (int32_t draws_before : {3, 1})
    {
        // Three draws from index 40 leave it at 37; one draw from index 0 leaves it at -1.
        RANDOM_GENERATOR original(0xABCD0000u | static_cast<uint32_t>(draws_before == 1 ? 0 : 40));
        for (int32_t i = 0; i < draws_before; i++)
            original.draw_raw();
        RANDOM_GENERATOR copy(original.random_get_seed());
        // 700 draws are more than a whole table of 624, so the two generators must also agree on
        // how they reseed.
        for (int32_t i = 0; i < 700; i++)
            ASSERT_EQ(copy.draw_raw(), original.draw_raw()) << "draw " << i << " after " << draws_before;
    }
}

TEST(PlatformRandom, ResultsFollowFromTheRawDraw)
{
    struct CASE
    {
        int32_t a, b;
    } cases[] = {{0, 10}, {-10, -5}, {1, 256}, {INT32_MIN, INT32_MAX}, {100, 101}};
    for (const CASE& c : cases)
    {
        // Equal seeds keep the two in step as long as each takes the same number of draws per
        // pass.
        RANDOM_GENERATOR raw(777), results(777);
        for (int32_t i = 0; i < 200; i++)
        {
            uint64_t r = raw.draw_raw();
            // Widened before subtracting, because the span from INT32_MIN to INT32_MAX is
            // 4294967295 and does not fit in 32 bits.
            uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(c.b) - c.a);
            // r is below 2^31, so this scales the span by r / 2^31 and b itself is never reached.
            // With a span of 10 and the largest r, 2147483647, the result is 20 * 2147483647 >> 32
            // = 9.
            int32_t expected = static_cast<int32_t>(c.a + static_cast<int64_t>((span * 2 * r) >> 32));
            int32_t x = results.random_range(c.a, c.b);
            ASSERT_EQ(x, expected);
            ASSERT_GE(x, c.a);
            ASSERT_LT(x, c.b);
        }
    }

    RANDOM_GENERATOR raw(99), results(99);
    for (int32_t i = 0; i < 200; i++)
    {
        // For the largest raw draw, 2147483647, t is 2147483646. The quotient below therefore
        // stays under 1 and the result under 3.5.
        double t = static_cast<double>((0xFFFFFFFEull * raw.draw_raw()) >> 32);
        double r = results.random_real(3.5);
        ASSERT_DOUBLE_EQ(r, 3.5 * t / 2147483647.0);
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 3.5);
        double ranged = results.random_real_range(-2.0, 2.0);
        ASSERT_GE(ranged, -2.0);
        ASSERT_LT(ranged, 2.0);
        // Matches the draw that random_real_range took from the other generator; without it the
        // next pass would compare different words.
        raw.draw_raw();
    }
}

TEST(PlatformRandom, EmptyRangesAnswerZeroWithoutDrawing)
{
    RANDOM_GENERATOR generator(0x1000u | 50u);
    EXPECT_EQ(generator.random_range(5, 5), 0);
    EXPECT_EQ(generator.random_range(7, 3), 0);
    EXPECT_EQ(generator.random_below(0), 0);
    EXPECT_EQ(generator.random_below(-4), 0);
    // Still at the start index, so none of the four calls used up a draw.
    EXPECT_EQ(generator.get_index(), 50);
    for (int32_t i = 0; i < 50; i++)
        EXPECT_EQ(generator.random_below(1), 0);
}

TEST(PlatformRandom, GlobalGeneratorSeedsAndReportsItsSeed)
{
    random_seed(0x5555000u | 200u);
    EXPECT_EQ(random_get_seed(), 0x5555000u | 200u);
    // Built from the same seed as the global generator, so both must give the same 20 numbers.
    RANDOM_GENERATOR twin(0x5555000u | 200u);
    for (int32_t i = 0; i < 20; i++)
        EXPECT_EQ(random_below(1000), twin.random_below(1000));

    // The seed is the time in seconds shifted above the index bits. The clock may tick during the
    // call, so the values taken before and after it are both accepted.
    const uint32_t before = static_cast<uint32_t>(time(nullptr)) << 10;
    random_seed_from_time();
    const uint32_t after = static_cast<uint32_t>(time(nullptr)) << 10;
    const uint32_t seed = random_get_seed();
    EXPECT_EQ(seed & 0x3FFu, 0u);
    EXPECT_TRUE(seed == before || seed == after);
}

TEST(PlatformRandom, RandomTableListsEachValueOncePerRepeat)
{
    RECORDING_HOOKS hooks;
    const std::string folder = kwel_test::make_temp_folder("random_table");
    const std::string plain = folder + "/plain.h";
    ASSERT_TRUE(create_random_table(12, 1, 0, plain.c_str()));
    std::string text = read_file(plain);
    EXPECT_NE(text.find("random_table.h"), std::string::npos);
    EXPECT_NE(text.find("Random lookup table"), std::string::npos);
    EXPECT_NE(text.find("// table generated by create_random_table( 12 /*max_num*/, 1 /*repeats*/, 0 /*shuffles*/, " +
                        plain + " /*file*/ );\n"),
              std::string::npos);
    EXPECT_NE(text.find("static INT_S32 random_max_value\t= 12;\nstatic INT_S32 random_table_sz\t= 12;\n"
                        "static INT_S32 random_table[]\t\t=\n{\n\t"
                        " 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,\n\t10, 11  \n};\n\n#endif"),
              std::string::npos)
        << text;

    // A fixed seed makes the shuffle repeatable, so the check that the order changed cannot fail
    // by chance.
    random_seed(4242);
    const std::string shuffled = folder + "/shuffled.h";
    ASSERT_TRUE(create_random_table(25, 3, 500, shuffled.c_str()));
    text = read_file(shuffled);
    // Keeps just the text between the braces; with the separators turned into blanks the numbers
    // can be read one after another.
    std::string body = text.substr(text.find("{\n") + 2);
    body = body.substr(0, body.find("};"));
    std::vector<int> values;
    std::replace_if(body.begin(), body.end(), [](char c) { return c == ',' || c == '\t' || c == '\n'; }, ' ');
    std::stringstream numbers(body);
    for (int v; numbers >> v;)
        values.push_back(v);
    ASSERT_EQ(values.size(), 75u);
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // 25 values three times each make 75 entries, so after sorting, positions 0 to 2 hold 0 and
    // position 74 holds 24.
    for (int i = 0; i < 75; i++)
        EXPECT_EQ(sorted[i], i / 3);
    EXPECT_NE(values, sorted);

    EXPECT_FALSE(create_random_table(0, 1, 0, plain.c_str()));
    EXPECT_FALSE(create_random_table(5, 1, 0, (folder + "/missing/x.h").c_str()));
    // One error for the table without values and one for the folder that does not exist.
    EXPECT_EQ(hooks.errors.size(), 2u);
}

TEST(PlatformRandom, FrequencyReportIsAppended)
{
    RECORDING_HOOKS hooks;
    const std::string path = kwel_test::make_temp_folder("random_report") + "/report.txt";
    random_seed(31337);
    ASSERT_TRUE(write_random_report(10, path.c_str()));
    // The second call must add to the file rather than replace it, which the count of two reports
    // confirms.
    ASSERT_TRUE(write_random_report(10, path.c_str()));
    const std::string text = read_file(path);
    // Two reports, each in the fixed wording (typos included: tools parse it).
    int reports = 0;
    for (size_t at = text.find("\nRandom report for 10 (1966050 numbers)\n"); at != std::string::npos;
         at = text.find("\nRandom report for 10 (1966050 numbers)\n", at + 1))
    {
        reports++;
        long min_value = -1, min_count = -1, max_value = -1, max_count = -1, unreturned = -1, average = -1;
        // All six numbers must be read, so a changed word in the report stops the matching early
        // and fails here.
        ASSERT_EQ(sscanf(text.c_str() + at,
                         "\nRandom report for 10 (1966050 numbers)\nMIN - %ld was retured %ld times\n"
                         "MAX - %ld was retured %ld times\nAverage times each number retuned %ld\n"
                         "Unreturned values %ld\n",
                         &min_value, &min_count, &max_value, &max_count, &average, &unreturned),
                  6)
            << text;
        // 1966050 numbers spread over 10 values. The rarest value cannot exceed this average and
        // the most frequent cannot fall below it, whatever the seed.
        EXPECT_EQ(average, 196605);
        EXPECT_EQ(unreturned, 0);
        EXPECT_LE(min_count, 196605);
        EXPECT_GE(max_count, 196605);
        EXPECT_GE(min_value, 0);
        EXPECT_LT(max_value, 10);
    }
    EXPECT_EQ(reports, 2);

    EXPECT_FALSE(write_random_report(0, path.c_str()));
    EXPECT_EQ(hooks.errors.size(), 1u);
}
