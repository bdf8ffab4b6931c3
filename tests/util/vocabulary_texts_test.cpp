/*
 * Checks the lookups that turn small numeric codes into display words, by listing the exact text
 * expected for codes inside each range and just outside it. Dense code ranges are walked by loops
 * over arrays whose index is the code, while scattered codes go as labelled rows to the shared
 * check_cases through small lambdas that give every lookup one signature. Ordinals and durations,
 * which are worked out from a number, have tables of chosen numbers around the points where the
 * wording changes. The tests share no changing state, so they can run in any order.
 */
#include "util/vocabulary_texts.h"

#include "common/code_text_cases.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace
{
using kwel_test::CODE_CASE;
using kwel_test::CODE_TEXT;
using kwel_test::check_cases;

// Narrows a row's wide code to the byte the lookup takes. Only the low eight bits survive, so 256
// would arrive as 0; rows for byte lookups must stay within 0 to 255 to test the code they show.
uint8_t u8(int64_t c)
{
    return static_cast<uint8_t>(c);
}
} // namespace

TEST(VocabularyTexts, Positions)
{
    // The index is the position code, so an entry put in or taken out shifts every later
    // expectation. Codes 0, 14 and 15 have no short form and share the dash.
    const char* shorts[16] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS", "LF",
                              "CF", "RF", "DH", "SP", "MR", "CL", "-",  "-"};
    // The long forms part from the short ones at the edges: code 0 is four dashes rather than one,
    // and 14 has a name here although its short form is a dash.
    const char* longs[16] = {"----",         "Pitcher",     "Catcher",           "First Base",
                             "Second Base",  "Third Base",  "Shortstop",         "Left Field",
                             "Center Field", "Right Field", "Designated Hitter", "Starting Pitcher",
                             "Reliever",     "Closer",      "All Batters",       "-"};
    // Code 15 is the first one past the named positions, so the loop also covers the step into the
    // fallback.
    for (int p = 0; p <= 15; ++p)
    {
        EXPECT_STREQ(get_position_string(u8(p), false).c_str(), shorts[p]) << p;
        EXPECT_STREQ(get_position_string(u8(p), true).c_str(), longs[p]) << p;
    }
    // The third argument changes the wording of code 0 in the long form only: "----" becomes "All
    // Players", while the short form stays a dash. Code 14 keeps its own text, and an unknown code
    // such as 255 still falls back to a dash.
    EXPECT_STREQ(get_position_string(0, true, true).c_str(), "All Players");
    EXPECT_STREQ(get_position_string(0, false, true).c_str(), "-");
    EXPECT_STREQ(get_position_string(14, true, true).c_str(), "All Batters");
    EXPECT_STREQ(get_position_string(255, true, true).c_str(), "-");
}

TEST(VocabularyTexts, RolesHandsHittersAndWind)
{
    // Each lambda fixes the flag of one lookup, so that a row needs only a code and a text. For
    // roles and hands the flag picks the long form.
    const CODE_TEXT role_s = [](int64_t c) { return get_pitcher_role_string(u8(c), false); };
    const CODE_TEXT role_l = [](int64_t c) { return get_pitcher_role_string(u8(c), true); };
    const CODE_TEXT hand_s = [](int64_t c) { return get_hand_string(u8(c), false); };
    const CODE_TEXT hand_l = [](int64_t c) { return get_hand_string(u8(c), true); };
    // This lookup takes a signed number, so the cast keeps -1 negative and the row below 0 tests a
    // real negative code.
    const CODE_TEXT hitter = [](int64_t c) { return get_hitter_type_string(static_cast<int32_t>(c)); };
    // Here the flag picks capitals, not length: both forms have the same words, and "to" and
    // "from" stay lower case even when capitalised, as in "In from Left".
    const CODE_TEXT wind_l = [](int64_t c) { return get_wind_direction_string(u8(c), false); };
    const CODE_TEXT wind_c = [](int64_t c) { return get_wind_direction_string(u8(c), true); };
    // Role codes 11 to 13 are the numbers that the position lookup uses for the same pitchers, but
    // the long texts differ: 11 is "Starter" here and "Starting Pitcher" there. Code 10, a
    // position in that lookup, is no role and gives a dash.
    const CODE_CASE cases[] = {
        {"role", role_s, 10, "-"},
        {"role", role_l, 10, "-"},
        {"role", role_s, 11, "SP"},
        {"role", role_l, 11, "Starter"},
        {"role", role_s, 12, "MR"},
        {"role", role_l, 12, "Reliever"},
        {"role", role_s, 13, "CL"},
        {"role", role_l, 13, "Closer"},
        {"role", role_s, 14, "-"},
        {"role", role_l, 0, "-"},
        {"hand", hand_s, 0, "-"},
        {"hand", hand_l, 0, "-"},
        {"hand", hand_s, 1, "R"},
        {"hand", hand_l, 1, "Right"},
        {"hand", hand_s, 2, "L"},
        {"hand", hand_l, 2, "Left"},
        {"hand", hand_s, 3, "S"},
        {"hand", hand_l, 3, "Switch"},
        {"hand", hand_s, 4, "-"},
        {"hand", hand_l, 4, "-"},
        {"hitter", hitter, -1, "-"},
        {"hitter", hitter, 0, "Normal"},
        {"hitter", hitter, 1, "Spray Hitter"},
        {"hitter", hitter, 2, "Pull Hitter"},
        {"hitter", hitter, 3, "-"},
        {"wind", wind_l, 0, "out to left"},
        {"wind", wind_c, 0, "Out to Left"},
        {"wind", wind_l, 1, "out to center"},
        {"wind", wind_c, 1, "Out to Center"},
        {"wind", wind_l, 2, "out to right"},
        {"wind", wind_c, 2, "Out to Right"},
        {"wind", wind_l, 3, "left to right"},
        {"wind", wind_c, 3, "Left to Right"},
        {"wind", wind_l, 4, "in from left"},
        {"wind", wind_c, 4, "In from Left"},
        {"wind", wind_l, 5, "in from center"},
        {"wind", wind_c, 5, "In from Center"},
        {"wind", wind_l, 6, "in from right"},
        {"wind", wind_c, 6, "In from Right"},
        {"wind", wind_l, 7, "right to left"},
        {"wind", wind_c, 7, "Right to Left"},
        {"wind", wind_l, 8, "-"},
        {"wind", wind_c, 255, "-"},
    };
    check_cases(cases, std::size(cases));
}

TEST(VocabularyTexts, Velocities)
{
    // The index is a band's code, not a speed. Neighbouring bands may overlap, as 82-84 and 83-85
    // do, so a speed alone does not settle the code.
    const char* with_unit[20] = {"< 75 Mph",  "75-80 Mph", "80-83 Mph", "82-84 Mph",  "83-85 Mph",
                                 "84-86 Mph", "85-87 Mph", "86-88 Mph", "87-89 Mph",  "89-90 Mph",
                                 "90-92 Mph", "91-93 Mph", "92-94 Mph", "93-95 Mph",  "94-96 Mph",
                                 "95-97 Mph", "96-98 Mph", "97-99 Mph", "98-100 Mph", "99-101 Mph"};
    // These are not simply the texts above without their unit: code 0 is spelled "less than 75"
    // instead of "< 75".
    const char* ranges[20] = {"less than 75", "75-80", "80-83", "82-84", "83-85",  "84-86", "85-87",
                              "86-88",        "87-89", "89-90", "90-92", "91-93",  "92-94", "93-95",
                              "94-96",        "95-97", "96-98", "97-99", "98-100", "99-101"};
    for (int32_t c = 0; c < 20; ++c)
    {
        EXPECT_STREQ(get_velocity_string(c).c_str(), with_unit[c]) << c;
        EXPECT_STREQ(get_velocity_range_text(c).c_str(), ranges[c]) << c;
    }
    // Any code outside 0 to 19 takes the top band's text, on the low side too: -1 and INT_MIN read
    // "101+" just as 20 does.
    for (int32_t c : {-1, 20, 25, INT_MIN})
    {
        EXPECT_STREQ(get_velocity_string(c).c_str(), "101+ Mph") << c;
        EXPECT_STREQ(get_velocity_range_text(c).c_str(), "101+") << c;
    }
}

TEST(VocabularyTexts, PopularityReputationMarketAndLoyalty)
{
    // The code is unsigned here, so the row with 0xFFFFFFFF reaches the lookup as the largest
    // 32-bit value, not as -1.
    const CODE_TEXT pop = [](int64_t c) { return get_popularity_string(static_cast<uint32_t>(c)); };
    const CODE_TEXT gm = [](int64_t c) { return get_gm_reputation_string(static_cast<int32_t>(c)); };
    const CODE_TEXT market = [](int64_t c) { return get_market_size_string(static_cast<int32_t>(c)); };
    const CODE_TEXT fans = [](int64_t c) { return get_fan_loyalty_string(static_cast<int32_t>(c)); };
    // The scales end differently. Popularity answers a single blank from 8 on, and market size
    // keeps its top text past its last step, so 11 and 25 read the same. Code 6 is worded alike
    // for market and fans, without the word "Loyalty" that its neighbours in the fan scale carry.
    const CODE_CASE cases[] = {
        {"pop", pop, 0, "Unknown"},
        {"pop", pop, 1, "Insignificant"},
        {"pop", pop, 2, "Fair"},
        {"pop", pop, 3, "Well Known"},
        {"pop", pop, 4, "Popular"},
        {"pop", pop, 5, "Very Popular"},
        {"pop", pop, 6, "Extremely Popular"},
        {"pop", pop, 7, "Disliked"},
        {"pop", pop, 8, " "},
        {"pop", pop, 0xFFFFFFFF, " "},
        {"gm", gm, -1, ""},
        {"gm", gm, 0, "Greenhorn"},
        {"gm", gm, 1, "Very inexperienced"},
        {"gm", gm, 2, "Still inexperienced"},
        {"gm", gm, 3, "Bad GM"},
        {"gm", gm, 4, "Below Average GM"},
        {"gm", gm, 5, "Average GM"},
        {"gm", gm, 6, "Solid GM"},
        {"gm", gm, 7, "Good GM"},
        {"gm", gm, 8, "Very Good GM"},
        {"gm", gm, 9, "Great GM"},
        {"gm", gm, 10, "Living Legend"},
        {"gm", gm, 11, ""},
        {"market", market, INT_MIN, ""},
        {"market", market, -1, ""},
        {"market", market, 0, "Nonexistent"},
        {"market", market, 1, "Almost Nonexistent"},
        {"market", market, 2, "Tiny"},
        {"market", market, 3, "Small"},
        {"market", market, 4, "Below Average"},
        {"market", market, 5, "Average"},
        {"market", market, 6, "Slightly Above Average"},
        {"market", market, 7, "Rather Big"},
        {"market", market, 8, "Big"},
        {"market", market, 9, "Very Big"},
        {"market", market, 10, "HUGE"},
        {"market", market, 11, "ASTRONOMICAL"},
        {"market", market, 25, "ASTRONOMICAL"},
        {"fans", fans, -1, ""},
        {"fans", fans, 0, "Nonexistent"},
        {"fans", fans, 1, "Almost Nonexistent"},
        {"fans", fans, 2, "Pathetic Loyalty"},
        {"fans", fans, 3, "Poor Loyalty"},
        {"fans", fans, 4, "Below Average Loyalty"},
        {"fans", fans, 5, "Average Loyalty"},
        {"fans", fans, 6, "Slightly Above Average"},
        {"fans", fans, 7, "Good Loyalty"},
        {"fans", fans, 8, "Very Good Loyalty"},
        {"fans", fans, 9, "Great Loyalty"},
        {"fans", fans, 10, "EXTREME Loyalty"},
        {"fans", fans, 11, ""},
    };
    check_cases(cases, std::size(cases));
}

TEST(VocabularyTexts, StaffJobsAndScoutingPreferences)
{
    // Codes 7 to 11 all read "Scout", so the text cannot be turned back into a code. Codes 0 and
    // 14 frame the named jobs with dashes.
    const char* jobs[15] = {"-",
                            "General Manager",
                            "Manager",
                            "Bench Coach",
                            "Pitching Coach",
                            "Hitting Coach",
                            "Scouting Director",
                            "Scout",
                            "Scout",
                            "Scout",
                            "Scout",
                            "Scout",
                            "Team Trainer",
                            "Owner",
                            "-"};
    for (int j = 0; j <= 14; ++j)
        EXPECT_STREQ(get_staff_job_string(u8(j)).c_str(), jobs[j]) << j;
    EXPECT_STREQ(get_staff_job_string(255).c_str(), "-");

    // Both preference scales run from 0 to 4 with "Neutral" in the middle at 2, and the sixth
    // entry is the fallback for 5. Their equal length lets one loop check both.
    const char* ability[6] = {"Highly Favor Ability", "Favor Ability",      "Neutral",
                              "Favor Tools",          "Highly Favor Tools", "-"};
    const char* stats[6] = {"Highly Favor Stats", "Favor Stats",           "Neutral",
                            "Favor Scouting",     "Highly Favor Scouting", "-"};
    for (int p = 0; p <= 5; ++p)
    {
        EXPECT_STREQ(get_ability_tools_preference_string(u8(p)).c_str(), ability[p]) << p;
        EXPECT_STREQ(get_stats_scouting_preference_string(u8(p)).c_str(), stats[p]) << p;
    }
    EXPECT_STREQ(get_ability_tools_preference_string(200).c_str(), "-");
    EXPECT_STREQ(get_stats_scouting_preference_string(200).c_str(), "-");
}

TEST(VocabularyTexts, Ordinals)
{
    // The last two digits decide before the last one: 11, 12, 13, 111 and 1012 take "th", while 21
    // and 101 take "st". Negative numbers take "th" throughout, so -1 is "-1th" although 1 is
    // "1st".
    const struct
    {
        int32_t n;
        const char* expected;
    } cases[] = {
        {0, "0th"},     {1, "1st"},
        {2, "2nd"},     {3, "3rd"},
        {4, "4th"},     {10, "10th"},
        {11, "11th"},   {12, "12th"},
        {13, "13th"},   {19, "19th"},
        {21, "21st"},   {22, "22nd"},
        {23, "23rd"},   {101, "101st"},
        {111, "111th"}, {112, "112th"},
        {113, "113th"}, {1012, "1012th"},
        {-1, "-1th"},   {-2, "-2th"},
        {-11, "-11th"}, {INT_MAX, "2147483647th"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(get_ordinal_number_string(c.n).c_str(), c.expected) << c.n;
}

TEST(VocabularyTexts, Durations)
{
    // The rows sit on both sides of each change of wording. From 7 to 60 days they fit weeks of 7:
    // a remainder up to 2 rounds down, 3 or 4 gives a range and 5 or 6 rounds up, so 16 is "2
    // Weeks", 17 is "2-3 Weeks" and 19 is "3 Weeks". From 61 they fit months of 30, with a range
    // for remainders 11 to 20: 70 is "2 Months", 71 and 80 are "2-3 Months", 81 is "3 Months".
    const struct
    {
        int32_t days;
        const char* capitalised;
        const char* lower;
    } cases[] = {
        {-3, "-3 Days", "-3 days"},        {0, "No Days", "no days"},        {1, "1 Day", "1 day"},
        {2, "2 Days", "2 days"},           {6, "6 Days", "6 days"},          {7, "One Week", "one week"},
        {9, "One Week", "one week"},       {10, "1-2 Weeks", "1-2 weeks"},   {11, "1-2 Weeks", "1-2 weeks"},
        {12, "2 Weeks", "2 weeks"},        {16, "2 Weeks", "2 weeks"},       {17, "2-3 Weeks", "2-3 weeks"},
        {18, "2-3 Weeks", "2-3 weeks"},    {19, "3 Weeks", "3 weeks"},       {24, "3-4 Weeks", "3-4 weeks"},
        {30, "4 Weeks", "4 weeks"},        {31, "4-5 Weeks", "4-5 weeks"},   {54, "8 Weeks", "8 weeks"},
        {58, "8 Weeks", "8 weeks"},        {59, "8-9 Weeks", "8-9 weeks"},   {60, "8-9 Weeks", "8-9 weeks"},
        {61, "2 Months", "2 months"},      {70, "2 Months", "2 months"},     {71, "2-3 Months", "2-3 months"},
        {80, "2-3 Months", "2-3 months"},  {81, "3 Months", "3 months"},     {100, "3 Months", "3 months"},
        {101, "3-4 Months", "3-4 months"}, {130, "4 Months", "4 months"},    {365, "12 Months", "12 months"},
        {366, "12 Months", "12 months"},   {1000, "33 Months", "33 months"},
    };
    // Each row is asked in both letter cases, and the day count is printed on a failure to tell
    // which row broke.
    for (const auto& c : cases)
    {
        EXPECT_STREQ(get_duration_string(c.days, true).c_str(), c.capitalised) << c.days;
        EXPECT_STREQ(get_duration_string(c.days, false).c_str(), c.lower) << c.days;
    }
}
