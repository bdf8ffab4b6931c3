/*
 * Pins down how an internal rating becomes what is shown: a number or text on one of six scales, a
 * coloured grade, stars, and related lookups such as pitch speed. The conversions read the global
 * rating_display_settings, so the fixture resets it around each test and a test changes only the
 * fields it needs. The cut-off depends on a second piece of global state, the installed open-game
 * hooks, which a test supplies by keeping a RATING_TEST_GAME alive in its scope. Expected values
 * are literal tables, mostly taken at both sides of a band edge.
 */
#include "util/rating_scales.h"

#include "platform/kwel_string.h"
#include "platform/temp_string_ring.h"
#include "util/open_game.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// An open game without folders: the cut-off setting is honoured only while one is open.
class RATING_TEST_GAME : public OPEN_GAME_HOOKS
{
  public:
    // Installing returns the hooks that were in place. They are kept so the destructor can put
    // them back, which means nested instances must end in reverse order, as locals do.
    RATING_TEST_GAME() { previous_ = install_open_game_hooks(this); }
    ~RATING_TEST_GAME() override { install_open_game_hooks(previous_); }
    bool is_game_open() const override { return true; }
    const FOLDER* get_folder(OPEN_GAME_FOLDER) const override { return nullptr; }
    void load_almanac_list() override {}

  private:
    OPEN_GAME_HOOKS* previous_ = nullptr;
};

class RatingScales : public ::testing::Test
{
  protected:
    // Reset on both sides: a test starts from the defaults whatever ran before it, and leaves none
    // of its changes to later tests.
    void SetUp() override { reset_rating_display_settings(); }
    void TearDown() override { reset_rating_display_settings(); }
};

struct DISPLAY_CASE
{
    int16_t rating;
    int32_t scale;
    // Kept apart from the text because the two can disagree: rating 0 gives number 0 but text "-",
    // and rating 58 on scale 5 gives 58 / 3.3 + 20 = 37.6, shown as 40, against 58 / 3.33 + 20 =
    // 37.4, shown as 35.
    int32_t number;
    const char* text;
};
} // namespace

// Number and text of ratings on every scale, nothing cut off.
TEST_F(RatingScales, NumberAndTextOnEveryScale)
{
    rating_display_settings.cut_off_at_max = false;
    const DISPLAY_CASE cases[] = {
        // rating 0 and bad scales
        {0, 1, 0, "-"},
        {0, 3, 0, "-"},
        {0, 5, 0, "-"},
        {0, 6, 0, "-"},
        {100, 0, 0, "-"},
        {100, 7, 0, "-"},
        {100, -1, 0, "-"},
        // 1 to 5
        {1, 1, 1, "1"},
        {39, 1, 1, "1"},
        {40, 1, 2, "2"},
        {159, 1, 4, "4"},
        {160, 1, 5, "5"},
        {200, 1, 6, "6"},
        {-50, 1, 1, "1"},
        // 1 to 10
        {1, 2, 1, "1"},
        {19, 2, 1, "1"},
        {20, 2, 2, "2"},
        {199, 2, 10, "10"},
        {200, 2, 11, "11"},
        // 2 to 8
        {1, 3, 2, "2"},
        {33, 3, 3, "3"},
        {199, 3, 8, "8"},
        {200, 3, 8, "8"},
        // 1 to 20
        {1, 4, 1, "1"},
        {10, 4, 2, "2"},
        {199, 4, 20, "20"},
        {200, 4, 21, "21"},
        // 20 to 80: the number divides by 3.3, the text by 3.33
        {1, 5, 20, "20"},
        {58, 5, 40, "35"},
        {100, 5, 50, "50"},
        {200, 5, 80, "80"},
        {-100, 5, 1, "1"},
        // 1 to 100
        {1, 6, 1, "1"},
        {2, 6, 2, "2"},
        {198, 6, 100, "100"},
        {200, 6, 101, "101"},
    };
    TEMP_STRING_RING ring;
    for (const DISPLAY_CASE& c : cases)
    {
        SCOPED_TRACE("rating " + std::to_string(c.rating) + " scale " + std::to_string(c.scale));
        EXPECT_EQ(get_rating_scale_value(c.rating, c.scale), c.number);
        EXPECT_STREQ(get_rating_scale_string(c.rating, c.scale, &ring), c.text);
    }
}

// The texts of small numbers are made once, larger ones formatted: over every stored
// rating, each scale and both cut-off states, the text is the number as "%d".
TEST_F(RatingScales, TextIsTheShownNumberForEveryRating)
{
    // Without an open game the cut-off would be ignored and both passes of the outer loop would
    // test the same thing.
    RATING_TEST_GAME game;
    TEMP_STRING_RING ring;
    for (const bool cut : {false, true})
    {
        rating_display_settings.cut_off_at_max = cut;
        // -1, 0 and 7 lie outside the six scales and must give "-".
        for (int32_t scale = -1; scale <= 7; ++scale)
            for (int32_t rating = INT16_MIN; rating <= INT16_MAX; ++rating)
            {
                // The loop counter is 32 bits wide because an int16_t could never pass INT16_MAX
                // and end the loop; the value itself fits.
                const auto r = static_cast<int16_t>(rating);
                // The shown value, not get_rating_scale_value, is the number behind the text; on
                // scale 5 the two differ for some ratings.
                const int32_t n = get_rating_scale_shown_value(r, scale);
                const std::string expected = n == 0 ? "-" : std::to_string(n);
                const char* text = get_rating_scale_string(r, scale, &ring);
                // Compares contents, since expected is a std::string. FAIL leaves the test at the
                // first mismatch, out of 2 x 9 x 65536 combinations.
                if (expected != text)
                    FAIL() << "rating " << rating << " scale " << scale << " cut " << cut << ": " << text;
            }
    }
}

TEST_F(RatingScales, CutOffAppliesOnlyWhileAGameIsOpen)
{
    // The tops of the six scales with the rating 200 and cut-off on.
    const int32_t cut[7] = {0, 5, 10, 8, 20, 80, 100};
    // Indexed by scale, with entry 0 as padding. Rating 200 on scale 1 gives 200 / 40 + 1 = 6, one
    // above the top; scales 3 and 5 reach only their top, so they match the row above.
    const int32_t uncut[7] = {0, 6, 11, 8, 21, 80, 101};
    rating_display_settings.cut_off_at_max = true;
    for (int32_t scale = 1; scale <= 6; ++scale)
        EXPECT_EQ(get_rating_scale_value(200, scale), uncut[scale]) << "no game open, scale " << scale;
    // Open from here to the end of the test, so the checks before it ran with the setting on but
    // no game.
    RATING_TEST_GAME game;
    for (int32_t scale = 1; scale <= 6; ++scale)
    {
        EXPECT_EQ(get_rating_scale_value(200, scale), cut[scale]) << "scale " << scale;
        EXPECT_EQ(std::to_string(cut[scale]), get_rating_scale_string(200, scale, nullptr))
            << "scale " << scale;
    }
    // A rating far above the top: 20 to 80 is held at 80 only with cut-off.
    EXPECT_EQ(get_rating_scale_value(400, 5), 80);
    rating_display_settings.cut_off_at_max = false;
    // 400 / 3.3 + 20 = 141.2, which goes to the nearest five, 140.
    EXPECT_EQ(get_rating_scale_value(400, 5), 140);
    EXPECT_STREQ(get_rating_scale_string(400, 5, nullptr), "140");
}

TEST_F(RatingScales, RatingStringUsesTheCoachScaleAndSharedRing)
{
    EXPECT_EQ(rating_display_settings.coach_scout_scale, 4);
    // Scale 4 is 1 to 20: 100 / 10 + 1 = 11. On 1 to 100 the same rating gives 100 / 2 + 1 = 51.
    EXPECT_STREQ(get_rating_string(100), "11");
    rating_display_settings.coach_scout_scale = RATING_SCALE_1_TO_100;
    EXPECT_STREQ(get_rating_string(100), "51");
    rating_display_settings.coach_scout_scale = RATING_SCALE_NONE;
    EXPECT_STREQ(get_rating_string(100), "-");
    // Texts from one ring stay apart until it has gone round.
    rating_display_settings.coach_scout_scale = RATING_SCALE_1_TO_20;
    // Both pointers are taken before either is read, so a second call that overwrote the first
    // text would show up in a.
    const char* a = get_rating_string(10);
    const char* b = get_rating_string(190);
    EXPECT_STREQ(a, "2");
    EXPECT_STREQ(b, "20");
}

TEST_F(RatingScales, ResetRestoresDefaults)
{
    // All five fields get a value other than their default, so a reset that skipped one would be
    // caught.
    rating_display_settings.player_actual_scale = 1;
    rating_display_settings.player_potential_scale = 2;
    rating_display_settings.other_player_scale = 3;
    rating_display_settings.coach_scout_scale = 6;
    rating_display_settings.cut_off_at_max = false;
    reset_rating_display_settings();
    EXPECT_EQ(rating_display_settings.player_actual_scale, 4);
    EXPECT_EQ(rating_display_settings.player_potential_scale, 4);
    EXPECT_EQ(rating_display_settings.other_player_scale, 4);
    EXPECT_EQ(rating_display_settings.coach_scout_scale, 4);
    EXPECT_TRUE(rating_display_settings.cut_off_at_max);
}

TEST_F(RatingScales, GradesAtEveryBandEdge)
{
    struct GRADE_CASE
    {
        int32_t scale;
        // The number on the scale, not the internal rating.
        int16_t value;
        // Runs from 2 for the best band to 32 for the worst, doubling at each step down; 0 means
        // no grade.
        int32_t grade;
    };
    // Value 0 has grade 0 even on an unknown scale, while any other value tried on an unknown
    // scale gets the middle grade, 8.
    const GRADE_CASE cases[] = {
        {1, 0, 0},  {5, 0, 0},  {9, 0, 0},  {0, 3, 8},  {7, 50, 8},  {-1, 50, 8}, {1, 1, 32},  {1, 2, 16},
        {1, 3, 8},  {1, 4, 4},  {1, 5, 2},  {1, 6, 2},  {1, -3, 32}, {2, 2, 32},  {2, 3, 16},  {2, 4, 16},
        {2, 5, 8},  {2, 6, 8},  {2, 7, 4},  {2, 8, 4},  {2, 9, 2},   {3, 2, 32},  {3, 3, 16},  {3, 4, 16},
        {3, 5, 8},  {3, 6, 4},  {3, 7, 4},  {3, 8, 2},  {4, 4, 32},  {4, 5, 16},  {4, 8, 16},  {4, 9, 8},
        {4, 12, 8}, {4, 13, 4}, {4, 16, 4}, {4, 17, 2}, {5, 30, 32}, {5, 31, 16}, {5, 45, 16}, {5, 46, 8},
        {5, 60, 8}, {5, 61, 4}, {5, 75, 4}, {5, 76, 2}, {6, 20, 32}, {6, 21, 16}, {6, 40, 16}, {6, 41, 8},
        {6, 60, 8}, {6, 61, 4}, {6, 80, 4}, {6, 81, 2},
    };
    for (const GRADE_CASE& c : cases)
        EXPECT_EQ(get_rating_grade(c.value, c.scale), c.grade) << "scale " << c.scale << " value " << c.value;

    EXPECT_STREQ(get_rating_grade_style_name(2), "GRID_ENTRY_VERY_HIGH_VALUE");
    EXPECT_STREQ(get_rating_grade_style_name(4), "GRID_ENTRY_HIGH_VALUE");
    EXPECT_STREQ(get_rating_grade_style_name(8), "GRID_ENTRY_MEDIUM_VALUE");
    EXPECT_STREQ(get_rating_grade_style_name(16), "GRID_ENTRY_LOW_VALUE");
    EXPECT_STREQ(get_rating_grade_style_name(32), "GRID_ENTRY_VERY_LOW_VALUE");
    EXPECT_STREQ(get_rating_grade_style_name(0), "GRID_ENTRY");
    EXPECT_STREQ(get_rating_grade_style_name(3), "GRID_ENTRY");
}

// The display number of every internal rating lies on its scale (with cut-off), and
// its grade is never 0.
TEST_F(RatingScales, EveryRatingLandsOnItsScale)
{
    // Needed with the default cut-off: otherwise rating 200 would land above the top of scales 1,
    // 2, 4 and 6.
    RATING_TEST_GAME game;
    for (int32_t scale = 1; scale <= 6; ++scale)
    {
        // Starts at 1 because rating 0 gives number 0, which is below the minimum and has no
        // grade.
        for (int16_t rating = 1; rating <= 200; ++rating)
        {
            const int32_t n = get_rating_scale_value(rating, scale);
            ASSERT_GE(n, get_rating_scale_min(scale)) << scale << " " << rating;
            ASSERT_LE(n, get_rating_scale_max(scale)) << scale << " " << rating;
            if (scale == RATING_SCALE_20_TO_80)
            {
                ASSERT_EQ(n % 5, 0) << rating;
            }
            ASSERT_NE(get_rating_grade(static_cast<int16_t>(n), scale), 0);
        }
    }
}

TEST_F(RatingScales, MinimaAndMaxima)
{
    // Entry scale + 1 belongs to a scale, so -1 reads entry 0. Unknown scales have 1 as both
    // minimum and maximum.
    const int32_t mins[9] = {1, 1, 1, 1, 2, 1, 20, 1, 1}; // scales -1 to 7
    const int32_t maxs[9] = {1, 1, 5, 10, 8, 20, 80, 100, 1};
    for (int32_t scale = -1; scale <= 7; ++scale)
    {
        EXPECT_EQ(get_rating_scale_min(scale), mins[scale + 1]) << scale;
        EXPECT_EQ(get_rating_scale_max(scale), maxs[scale + 1]) << scale;
    }
}

TEST_F(RatingScales, StarsOfGrades)
{
    const struct
    {
        // A number on a scale of tens, not one of the 2 to 32 grades above. The bands are uneven:
        // 60 to 64 gives 3.5 stars, 45 to 54 gives 2.5, and anything from 20 down stays at 0.5.
        int32_t grade;
        double stars;
    } cases[] = {{100, 5},  {78, 5},   {77, 4.5}, {72, 4.5}, {71, 4},   {65, 4},  {64, 3.5},
                 {60, 3.5}, {59, 3},   {55, 3},   {54, 2.5}, {45, 2.5}, {44, 2},  {35, 2},
                 {34, 1.5}, {25, 1.5}, {24, 1},   {21, 1},   {20, 0.5}, {0, 0.5}, {-5, 0.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(get_stars_from_rating(c.grade), c.stars) << c.grade;
}

TEST_F(RatingScales, VelocityInMilesPerHour)
{
    // The steps are irregular (75 to 80, 80 to 83, 90 to 92), so the speeds are listed one by one.
    // An index outside 0 to 19, negative ones included, gives 102.
    const int32_t mph[20] = {75, 80, 83, 84, 85, 86, 87, 88, 89,  90,
                             92, 93, 94, 95, 96, 97, 98, 99, 100, 101};
    for (int32_t c = 0; c < 20; ++c)
        EXPECT_EQ(get_velocity_mph(c), mph[c]) << c;
    EXPECT_EQ(get_velocity_mph(-1), 102);
    EXPECT_EQ(get_velocity_mph(20), 102);
    EXPECT_EQ(get_velocity_mph(25), 102);
}

TEST_F(RatingScales, RatingsSetNames)
{
    // Entry set + 1 belongs to a set; the sets just outside 0 to 3 return the error text rather
    // than an empty string.
    const char* expected[6] = {
        "#ERROR - No text found for set!", "Basic", "Expanded", "Expanded 2", "Opponent",
        "#ERROR - No text found for set!"};
    for (int32_t set = -1; set <= 4; ++set)
        EXPECT_STREQ(get_ratings_set_string(set).c_str(), expected[set + 1]) << set;
}
