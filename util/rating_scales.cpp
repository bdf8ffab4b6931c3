/*
 * Turns internal ratings into what the user sees. One shared calculation yields the display
 * number, and the number and text functions differ only in the divisor they hand it for the 20 to
 * 80 scale. Callers pass the scale themselves, except for the coach and scout text, which takes it
 * from the program-wide settings; those settings and the open game also decide whether high
 * numbers are cut off. Grading works on a number that is already converted, so conversion must
 * come first, with the same scale given to both steps. The rest are small table and threshold
 * lookups that answer out-of-range input with a fixed fallback.
 */
#include "util/rating_scales.h"

#include <cinttypes>
#include <cstdio>

#include "platform/kwel_string.h"
#include "platform/temp_string_ring.h"
#include "platform/translation.h"
#include "util/open_game.h"
#include "util/random_numbers.h"

RATING_DISPLAY_SETTINGS rating_display_settings;

namespace rating_scales_impl
{
// The cut-off setting belongs to the open game; without one nothing is cut off.
bool is_cut_off_active()
{
    return rating_display_settings.cut_off_at_max && is_game_open();
}

// Display number of a rating; the 20 to 80 scale divides by `divisor_20_to_80`
// (the number and the text use different divisors, see the header).
int32_t compute_display_value(int16_t rating, int32_t scale, double divisor_20_to_80)
{
    // 0 is reserved for "nothing to show". The scale test also keeps the switch's default case to
    // scale 6 alone.
    if (rating == 0 || scale < RATING_SCALE_1_TO_5 || scale > RATING_SCALE_1_TO_100)
        return 0;
    const int32_t r = rating;
    int32_t n = 0;
    if (scale == RATING_SCALE_20_TO_80)
    {
        // Rounds to a whole number first, then to a step of 5. Rating 210 with divisor 3.3 gives
        // 83.6, so d is 84: shown as 80 when cut off, otherwise as 85.
        const int32_t d = round_to_long(r / divisor_20_to_80 + 20.0);
        if (d > 80 && is_cut_off_active())
            n = 80;
        else
            n = 5 * round_to_long(d / 5.0);
    }
    else
    {
        switch (scale)
        {
        case RATING_SCALE_1_TO_5:
            // Integer division makes equal bands: 1 to 39 give 1, 40 to 79 give 2. Rating 200
            // gives 6, one above the top, so the cut-off below matters even within the normal
            // range.
            n = r / 40 + 1;
            break;
        case RATING_SCALE_1_TO_10:
            n = r / 20 + 1;
            break;
        case RATING_SCALE_2_TO_8:
            n = r / 33 + 2;
            break;
        case RATING_SCALE_1_TO_20:
            n = r / 10 + 1;
            break;
        default: // RATING_SCALE_1_TO_100
            n = r / 2 + 1;
            break;
        }
        const int32_t top = get_rating_scale_max(scale);
        if (n > top && is_cut_off_active())
            n = top;
    }
    // A negative rating can reach 0 or less, as -50 does on the 1 to 5 scale; it becomes 1 so that
    // it isn't taken for a missing rating.
    return n <= 0 ? 1 : n;
}

struct GRADE_BOUNDS
{
    // Highest value of the very low, low, average and high bands.
    int32_t very_low, low, average, high;
};

// Indexed by scale 1 to 6.
constexpr GRADE_BOUNDS grade_bounds[7] = {
    {0, 0, 0, 0},   {1, 2, 3, 4},     {2, 4, 6, 8},     {2, 4, 5, 7},
    {4, 8, 12, 16}, {30, 45, 60, 75}, {20, 40, 60, 80},
};

// Display numbers are small: their texts are made once, since pages show thousands of
// ratings and a shared constant text outlives any ring buffer.
constexpr int32_t SHOWN_NUMBER_TEXTS = 256;
struct SHOWN_NUMBER_TABLE
{
    // Three digits and the terminator fill an entry, so the table can't grow past 999 without
    // wider rows.
    char texts[SHOWN_NUMBER_TEXTS][4];
    constexpr SHOWN_NUMBER_TABLE() : texts()
    {
        for (int32_t n = 0; n < SHOWN_NUMBER_TEXTS; ++n)
        {
            char* t = texts[n];
            if (n >= 100)
                *t++ = static_cast<char>('0' + n / 100);
            // The tens digit is written for every n from 10 up, which keeps the inner zero of 105.
            if (n >= 10)
                *t++ = static_cast<char>('0' + n / 10 % 10);
            *t++ = static_cast<char>('0' + n % 10);
            *t = '\0';
        }
    }
};
constexpr SHOWN_NUMBER_TABLE shown_number_table;

// The steps are uneven (class 9 is 90, class 10 is 92), hence a table and not a formula.
constexpr int32_t velocity_mph[20] = {75, 80, 83, 84, 85, 86, 87, 88, 89,  90,
                                      92, 93, 94, 95, 96, 97, 98, 99, 100, 101};
} // namespace rating_scales_impl

void reset_rating_display_settings()
{
    rating_display_settings = RATING_DISPLAY_SETTINGS();
}

TEMP_STRING_RING& get_rating_text_ring()
{
    static TEMP_STRING_RING ring;
    return ring;
}

int32_t get_rating_scale_value(int16_t rating, int32_t scale)
{
    // Rating 108 comes to 52.7 here and shows as 55; with 3.33 it comes to 52.4 and the text reads
    // 50.
    return rating_scales_impl::compute_display_value(rating, scale, 3.3);
}

const char* get_rating_scale_string(int16_t rating, int32_t scale, TEMP_STRING_RING* ring)
{
    const int32_t n = rating_scales_impl::compute_display_value(rating, scale, 3.33);
    if (n == 0)
        return "-";
    // The table ends at 255; on the 1 to 100 scale an uncut rating of 510 is the first to need a
    // buffer.
    if (n > 0 && n < rating_scales_impl::SHOWN_NUMBER_TEXTS)
        return rating_scales_impl::shown_number_table.texts[n];
    if (ring == nullptr)
        ring = &get_rating_text_ring();
    char* buffer = ring->get_buffer(TEMP_STRING_RING_SMALL_SIZE);
    std::snprintf(buffer, TEMP_STRING_RING_SMALL_SIZE, "%" PRId32, n);
    return buffer;
}

int32_t get_rating_scale_shown_value(int16_t rating, int32_t scale)
{
    // Must keep the divisor of get_rating_scale_string, or number and text would disagree.
    return rating_scales_impl::compute_display_value(rating, scale, 3.33);
}

const char* get_rating_string(int16_t rating)
{
    return get_rating_scale_string(rating, rating_display_settings.coach_scout_scale,
                                   &get_rating_text_ring());
}

int32_t get_rating_grade(int16_t display_value, int32_t scale)
{
    // Tested before the scale, so 0 has no grade even on a bad scale.
    if (display_value == 0)
        return RATING_GRADE_NONE;
    if (scale < RATING_SCALE_1_TO_5 || scale > RATING_SCALE_1_TO_100)
        return RATING_GRADE_AVERAGE;
    const rating_scales_impl::GRADE_BOUNDS& b = rating_scales_impl::grade_bounds[scale];
    // Bounds are inclusive and tested upwards: 55 on the 20 to 80 scale passes 30 and 45, then
    // stops at 60 as average.
    if (display_value <= b.very_low)
        return RATING_GRADE_VERY_LOW;
    if (display_value <= b.low)
        return RATING_GRADE_LOW;
    if (display_value <= b.average)
        return RATING_GRADE_AVERAGE;
    if (display_value <= b.high)
        return RATING_GRADE_HIGH;
    return RATING_GRADE_VERY_HIGH;
}

const char* get_rating_grade_style_name(int32_t grade)
{
    switch (grade)
    {
    case RATING_GRADE_VERY_HIGH:
        return "GRID_ENTRY_VERY_HIGH_VALUE";
    case RATING_GRADE_HIGH:
        return "GRID_ENTRY_HIGH_VALUE";
    case RATING_GRADE_AVERAGE:
        return "GRID_ENTRY_MEDIUM_VALUE";
    case RATING_GRADE_LOW:
        return "GRID_ENTRY_LOW_VALUE";
    case RATING_GRADE_VERY_LOW:
        return "GRID_ENTRY_VERY_LOW_VALUE";
    default:
        return "GRID_ENTRY";
    }
}

int32_t get_rating_scale_min(int32_t scale)
{
    if (scale == RATING_SCALE_2_TO_8)
        return 2;
    if (scale == RATING_SCALE_20_TO_80)
        return 20;
    return 1;
}

int32_t get_rating_scale_max(int32_t scale)
{
    // Entry 0 is a filler that lets the scale serve as index; the range check returns before it is
    // read.
    constexpr int32_t tops[7] = {1, 5, 10, 8, 20, 80, 100};
    if (scale < RATING_SCALE_1_TO_5 || scale > RATING_SCALE_1_TO_100)
        return 1;
    return tops[scale];
}

double get_stars_from_rating(int32_t grade_20_to_80)
{
    const int32_t g = grade_20_to_80;
    // Tested from the top down, so the first match wins: 60 earns 3.5 stars, 59 earns 3, and 20 or
    // less falls through to 0.5.
    if (g >= 78)
        return 5.0;
    if (g >= 72)
        return 4.5;
    if (g >= 65)
        return 4.0;
    if (g >= 60)
        return 3.5;
    if (g >= 55)
        return 3.0;
    if (g >= 45)
        return 2.5;
    if (g >= 35)
        return 2.0;
    if (g >= 25)
        return 1.5;
    if (g >= 21)
        return 1.0;
    return 0.5;
}

int32_t get_velocity_mph(int32_t velocity_class)
{
    if (velocity_class < 0 || velocity_class >= 20)
        return 102;
    return rating_scales_impl::velocity_mph[velocity_class];
}

KWEL_STRING get_ratings_set_string(int32_t set)
{
    static constexpr const char* names[4] = {"Basic", "Expanded", "Expanded 2", "Opponent"};
    if (set < 0 || set > 3)
        return KWEL_STRING(translate("#ERROR - No text found for set!"));
    return KWEL_STRING(translate(names[set]));
}
