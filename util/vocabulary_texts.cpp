/*
 * Turns coded values and day counts into display text by looking them up in constant tables
 * indexed by the code. Codes that do not start at 0 are shifted down first, and a code outside its
 * table gives a fallback text instead of reaching the array. Tables of plain strings go through
 * pick_text, while tables of SHORT_LONG pairs are range-checked by the function that reads them.
 * Durations are the exception: they are rounded by arithmetic and assembled from a number and a
 * unit word.
 */
#include "util/vocabulary_texts.h"

#include "util/number_texts.h"

namespace vocabulary_texts_impl
{
// A pair of texts for one code. Which member is used depends on the table: a short or long name,
// lower case or capitals for the wind, with or without the unit for velocities.
struct SHORT_LONG
{
    const char* short_form;
    const char* long_form;
};

// Positions 0 to 14; position 0 has its own long forms.
constexpr SHORT_LONG positions[15] = {
    {"-", "----"},
    {"P", "Pitcher"},
    {"C", "Catcher"},
    {"1B", "First Base"},
    {"2B", "Second Base"},
    {"3B", "Third Base"},
    {"SS", "Shortstop"},
    {"LF", "Left Field"},
    {"CF", "Center Field"},
    {"RF", "Right Field"},
    {"DH", "Designated Hitter"},
    {"SP", "Starting Pitcher"},
    {"MR", "Reliever"},
    {"CL", "Closer"},
    {"-", "All Batters"},
};

// Indexed by role code minus 11. The codes match positions 11 to 13, but the long form of 11 is
// "Starter" here and "Starting Pitcher" in the positions table.
constexpr SHORT_LONG pitcher_roles[3] = {{"SP", "Starter"}, {"MR", "Reliever"}, {"CL", "Closer"}};
constexpr SHORT_LONG hands[3] = {{"R", "Right"}, {"L", "Left"}, {"S", "Switch"}};
constexpr const char* hitter_types[3] = {"Normal", "Spray Hitter", "Pull Hitter"};

// Both forms carry the same wording and differ only in capitals, so a change to one has to be made
// in the other too.
constexpr SHORT_LONG wind_directions[8] = {
    {"out to left", "Out to Left"},     {"out to center", "Out to Center"},
    {"out to right", "Out to Right"},   {"left to right", "Left to Right"},
    {"in from left", "In from Left"},   {"in from center", "In from Center"},
    {"in from right", "In from Right"}, {"right to left", "Right to Left"},
};

// The ranges overlap from class 3 on; they are shown exactly as the scouts name them.
constexpr SHORT_LONG velocities[20] = {
    {"< 75 Mph", "less than 75"}, {"75-80 Mph", "75-80"}, {"80-83 Mph", "80-83"},   {"82-84 Mph", "82-84"},
    {"83-85 Mph", "83-85"},       {"84-86 Mph", "84-86"}, {"85-87 Mph", "85-87"},   {"86-88 Mph", "86-88"},
    {"87-89 Mph", "87-89"},       {"89-90 Mph", "89-90"}, {"90-92 Mph", "90-92"},   {"91-93 Mph", "91-93"},
    {"92-94 Mph", "92-94"},       {"93-95 Mph", "93-95"}, {"94-96 Mph", "94-96"},   {"95-97 Mph", "95-97"},
    {"96-98 Mph", "96-98"},       {"97-99 Mph", "97-99"}, {"98-100 Mph", "98-100"}, {"99-101 Mph", "99-101"},
};

// The order is the code, not a scale to the end: "Disliked" is 7, right after "Extremely Popular"
// at 6.
constexpr const char* popularity[8] = {"Unknown",           "Insignificant", "Fair",
                                       "Well Known",        "Popular",       "Very Popular",
                                       "Extremely Popular", "Disliked"};

constexpr const char* gm_reputations[11] = {
    "Greenhorn",
    "Very inexperienced",
    "Still inexperienced",
    "Bad GM",
    "Below Average GM",
    "Average GM",
    "Solid GM",
    "Good GM",
    "Very Good GM",
    "Great GM",
    "Living Legend",
};

constexpr const char* market_sizes[11] = {
    "Nonexistent", "Almost Nonexistent",     "Tiny",       "Small", "Below Average",
    "Average",     "Slightly Above Average", "Rather Big", "Big",   "Very Big",
    "HUGE",
};

constexpr const char* fan_loyalties[11] = {
    "Nonexistent",           "Almost Nonexistent", "Pathetic Loyalty",       "Poor Loyalty",
    "Below Average Loyalty", "Average Loyalty",    "Slightly Above Average", "Good Loyalty",
    "Very Good Loyalty",     "Great Loyalty",      "EXTREME Loyalty",
};

// Jobs 1 to 13; 7 to 11 are the five scout posts.
constexpr const char* staff_jobs[14] = {
    "-",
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
};

constexpr const char* ability_tools_preferences[5] = {"Highly Favor Ability", "Favor Ability", "Neutral",
                                                      "Favor Tools", "Highly Favor Tools"};
constexpr const char* stats_scouting_preferences[5] = {"Highly Favor Stats", "Favor Stats", "Neutral",
                                                       "Favor Scouting", "Highly Favor Scouting"};

// Words of the duration texts in lower case and capitalised.
struct DURATION_WORDS
{
    // Complete texts, used without a number in front; the same goes for one_day and one_week.
    const char* no_days;
    const char* one_day;
    // Starts with a space, as do weeks and months, because it is appended directly to a number.
    const char* days;
    const char* one_week;
    const char* weeks;
    const char* months;
};
constexpr DURATION_WORDS duration_words[2] = {
    {"no days", "1 day", " days", "one week", " weeks", " months"},
    {"No Days", "1 Day", " Days", "One Week", " Weeks", " Months"},
};

// A text of a table of `count` entries, or the fallback outside it.
const char* pick_text(const char* const* table, int64_t count, int64_t code, const char* fallback)
{
    // The 64-bit code holds int32_t, uint8_t and uint32_t arguments unchanged, so a negative level
    // stays negative and a huge unsigned one stays huge; both get the fallback. The table arrives
    // as a bare pointer, so count must be kept equal to the array's size by hand.
    return code >= 0 && code < count ? table[code] : fallback;
}

// Appends "a-b" or "a" followed by the unit word.
void append_range(KWEL_STRING& text, int32_t low, int32_t high, const char* unit)
{
    text.append(long_to_temp_string(low));
    // Equal bounds collapse to one number: 2 and 3 give "2-3 weeks", 3 and 3 give "3 weeks".
    if (high != low)
    {
        text.append("-");
        text.append(long_to_temp_string(high));
    }
    text.append(unit);
}
} // namespace vocabulary_texts_impl

// all_players matters only for position 0 in the long form; the short form returns before it is
// looked at.
KWEL_STRING get_position_string(uint8_t position, bool long_form, bool all_players)
{
    using vocabulary_texts_impl::positions;
    if (position > 14)
        return KWEL_STRING("-");
    if (!long_form)
        return KWEL_STRING(positions[position].short_form);
    if (position == 0 && all_players)
        return KWEL_STRING("All Players");
    return KWEL_STRING(positions[position].long_form);
}

KWEL_STRING get_pitcher_role_string(uint8_t role, bool long_form)
{
    // Both bounds are needed because 11 is subtracted below: role 12 reads entry 1, while role 10
    // would read entry -1.
    if (role < 11 || role > 13)
        return KWEL_STRING("-");
    const auto& r = vocabulary_texts_impl::pitcher_roles[role - 11];
    return KWEL_STRING(long_form ? r.long_form : r.short_form);
}

KWEL_STRING get_hand_string(uint8_t hand, bool long_form)
{
    return KWEL_STRING(get_hand_text(hand, long_form));
}

// Returns a pointer to a string literal, which stays valid for the whole run and must not be freed
// or written to.
const char* get_hand_text(uint8_t hand, bool long_form)
{
    // Code 0 has to be caught here, since hand - 1 would then index before the table.
    if (hand < 1 || hand > 3)
        return "-";
    const auto& h = vocabulary_texts_impl::hands[hand - 1];
    return long_form ? h.long_form : h.short_form;
}

KWEL_STRING get_hitter_type_string(int32_t type)
{
    return KWEL_STRING(vocabulary_texts_impl::pick_text(vocabulary_texts_impl::hitter_types, 3, type, "-"));
}

KWEL_STRING get_wind_direction_string(uint8_t direction, bool capitalised)
{
    if (direction > 7)
        return KWEL_STRING("-");
    const auto& w = vocabulary_texts_impl::wind_directions[direction];
    return KWEL_STRING(capitalised ? w.long_form : w.short_form);
}

KWEL_STRING get_velocity_string(int32_t velocity_class)
{
    // Negative classes also get the open-ended top text, not the one for the slowest class.
    if (velocity_class < 0 || velocity_class >= 20)
        return KWEL_STRING("101+ Mph");
    return KWEL_STRING(vocabulary_texts_impl::velocities[velocity_class].short_form);
}

KWEL_STRING get_velocity_range_text(int32_t velocity_class)
{
    if (velocity_class < 0 || velocity_class >= 20)
        return KWEL_STRING("101+");
    return KWEL_STRING(vocabulary_texts_impl::velocities[velocity_class].long_form);
}

KWEL_STRING get_popularity_string(uint32_t level)
{
    // The fallback is a single space, unlike the empty string used for reputation, market size and
    // loyalty.
    return KWEL_STRING(vocabulary_texts_impl::pick_text(vocabulary_texts_impl::popularity, 8, level, " "));
}

KWEL_STRING get_gm_reputation_string(int32_t level)
{
    return KWEL_STRING(
        vocabulary_texts_impl::pick_text(vocabulary_texts_impl::gm_reputations, 11, level, ""));
}

KWEL_STRING get_market_size_string(int32_t level)
{
    // Levels above the table are caught first, so the empty fallback below is reached only by
    // negative levels.
    if (level > 10)
        return KWEL_STRING("ASTRONOMICAL");
    return KWEL_STRING(vocabulary_texts_impl::pick_text(vocabulary_texts_impl::market_sizes, 11, level, ""));
}

KWEL_STRING get_fan_loyalty_string(int32_t level)
{
    return KWEL_STRING(vocabulary_texts_impl::pick_text(vocabulary_texts_impl::fan_loyalties, 11, level, ""));
}

KWEL_STRING get_staff_job_string(uint8_t job)
{
    if (job == 0)
        return KWEL_STRING("-");
    return KWEL_STRING(vocabulary_texts_impl::pick_text(vocabulary_texts_impl::staff_jobs, 14, job, "-"));
}

KWEL_STRING get_ability_tools_preference_string(uint8_t preference)
{
    return KWEL_STRING(vocabulary_texts_impl::pick_text(vocabulary_texts_impl::ability_tools_preferences, 5,
                                                        preference, "-"));
}

KWEL_STRING get_stats_scouting_preference_string(uint8_t preference)
{
    return KWEL_STRING(vocabulary_texts_impl::pick_text(vocabulary_texts_impl::stats_scouting_preferences, 5,
                                                        preference, "-"));
}

KWEL_STRING get_ordinal_number_string(int32_t number)
{
    return KWEL_STRING(long_to_ordinal_string(number));
}

// Picks the unit by size: days up to 6, weeks up to 60, months beyond. Weeks and months are
// rounded to a whole number or to a range of two neighbours, so the result is approximate and
// cannot be turned back into days.
KWEL_STRING get_duration_string(int32_t days, bool capitalised)
{
    const auto& words = vocabulary_texts_impl::duration_words[capitalised ? 1 : 0];
    if (days == 0)
        return KWEL_STRING(words.no_days);
    if (days == 1)
        return KWEL_STRING(words.one_day);
    KWEL_STRING text;
    // Negative counts take this branch as well and are written as a number with the plural unit.
    if (days <= 6)
    {
        text.assign(long_to_temp_string(days).c_str());
        text.append(words.days);
        return text;
    }
    if (days <= 60)
    {
        const int32_t q = days / 7;
        const int32_t r = days % 7;
        // A remainder near the middle of a week gives a range, a larger one rounds up and a
        // smaller one rounds down. So 17 days (q 2, r 3) is "2-3 weeks", 19 (r 5) is "3 weeks" and
        // 16 (r 2) is "2 weeks". Days 7 to 9 round down to q 1 and use the fixed singular text, so
        // "1 weeks" never appears.
        if (r == 3 || r == 4)
            vocabulary_texts_impl::append_range(text, q, q + 1, words.weeks);
        else if (r >= 5)
            vocabulary_texts_impl::append_range(text, q + 1, q + 1, words.weeks);
        else if (q == 1)
            text.assign(words.one_week);
        else
            vocabulary_texts_impl::append_range(text, q, q, words.weeks);
        return text;
    }
    // Months count as 30 days. At least 61 days arrive here, so m is 2 or more and no singular
    // form is needed.
    const int32_t m = days / 30;
    const int32_t e = days % 30;
    // The same three-way rounding: 70 days (m 2, e 10) is "2 months", 71 to 80 is "2-3 months" and
    // 81 (e 21) is "3 months".
    if (e <= 10)
        vocabulary_texts_impl::append_range(text, m, m, words.months);
    else if (e >= 21)
        vocabulary_texts_impl::append_range(text, m + 1, m + 1, words.months);
    else
        vocabulary_texts_impl::append_range(text, m, m + 1, words.months);
    return text;
}
