/*
 * Turns numeric codes for levels, months, splits, positions, coaches and pitches into names, and
 * builds HTML option lists from some of them. The names come from constant tables indexed by the
 * code, and each getter brings a code outside its table to a fallback before indexing. Team names
 * come from a replaceable reader function instead, which gives a blank until one is installed.
 */
#include "util/baseball_code_texts.h"

#include "platform/translation.h"
#include "util/number_texts.h"
#include "util/rating_scales.h"
#include "util/tagged_text.h"

namespace baseball_code_texts_impl
{
struct SHORT_LONG
{
    const char* short_form;
    const char* long_form;
};

// Levels 0 to 10; 0 (and anything above 10) stands for all levels.
constexpr SHORT_LONG league_levels[11] = {
    {"All", "All Levels"},   {"ML", "Major League Level"}, {"AAA", "Triple A"},    {"AA", "Double A"},
    {"A", "Single A"},       {"S A", "Short Season A"},    {"R", "Rookie League"}, {"INT", "International"},
    {"WL", "Winter League"}, {"COL", "College"},           {"HS", "High School"},
};

// Indexed by the month number itself, with entry 0 as the fallback for 0 and for anything above
// 12.
constexpr SHORT_LONG months[13] = {
    {"-", "-"},         {"Jan", "January"},  {"Feb", "February"}, {"Mar", "March"},  {"Apr", "April"},
    {"May", "May"},     {"Jun", "June"},     {"Jul", "July"},     {"Aug", "August"}, {"Sep", "September"},
    {"Oct", "October"}, {"Nov", "November"}, {"Dec", "December"},
};

// Splits 0 to 63; 0 falls back to "Overall" like any unknown split.
constexpr const char* stats_splits[64] = {
    "Overall",
    "Overall",
    "Versus Left",
    "Versus Right",
    "This Week",
    "Last Week",
    "January",
    "February",
    "March",
    "April",
    "May",
    "June",
    "July",
    "August",
    "September",
    "October",
    "November",
    "December",
    "All-Star Game",
    "Spring Training",
    "Exhibition",
    "Playoffs",
    "Last Year",
    "2 Years Ago",
    "Career",
    "Home",
    "Road",
    "Grass",
    "Turf",
    "Day",
    "Night",
    "Pinch Hitting",
    "Close/Late",
    "Inning 1-3",
    "Inning 4-6",
    "Inning 7-9",
    "Extra Innings",
    "0 Outs",
    "1 Outs",
    "2 Outs",
    "Scoring Position",
    "Bases Empty",
    "Runner on 1st",
    "Runner on 2nd",
    "Runner on 3rd",
    "Runner on 1st & 2nd",
    "Runner on 1st & 3rd",
    "Runner on 2nd & 3rd",
    "Bases Loaded",
    "Two Strikes",
    "First Pitch",
    "Count 0-1",
    "Count 0-2",
    "Count 1-0",
    "Count 1-1",
    "Count 1-2",
    "Count 2-0",
    "Count 2-1",
    "Count 2-2",
    "Count 3-0",
    "Count 3-1",
    "Full Count",
    "Behind in Count",
    "Ahead in Count",
};

// Codes 0 to 12. From 11 on they part from position_names: 11 is "PH" here but "Starting Pitcher"
// there, and 12 is "PR" here but "Reliever" there, so the two tables cannot stand in for each
// other.
constexpr const char* position_abbreviations[13] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                                    "LF", "CF", "RF", "DH", "PH", "PR"};

// Positions 1 to 13: lower case, capitalised, plural, plural capitalised.
constexpr const char* position_names[14][4] = {
    {"", "", "", ""},
    {"pitcher", "Pitcher", "pitchers", "Pitchers"},
    {"catcher", "Catcher", "catchers", "Catchers"},
    {"first baseman", "First Baseman", "first basemen", "First Basemen"},
    {"second baseman", "Second Baseman", "second basemen", "Second Basemen"},
    {"third baseman", "Third Baseman", "third basemen", "Third Basemen"},
    {"shortstop", "Shortstop", "shortstops", "Shortstops"},
    {"left fielder", "Left Fielder", "left fielders", "Left Fielders"},
    {"center fielder", "Center Fielder", "center fielders", "Center Fielders"},
    {"right fielder", "Right Fielder", "right fielders", "Right Fielders"},
    {"designated hitter", "Designated Hitter", "designated hitters", "Designated Hitters"},
    {"starting pitcher", "Starting Pitcher", "starting pitchers", "Starting Pitchers"},
    {"reliever", "Reliever", "relievers", "Relievers"},
    {"closer", "Closer", "closers", "Closers"},
};

// Roles 0 to 9, where 0 stands for all coaches. Unlike the league levels, a role outside the table
// is not taken as "All" but gives "-".
constexpr SHORT_LONG coach_roles[10] = {
    {"All", "All Coaches"},   {"MA", "Manager"},       {"BC", "Bench Coach"},       {"GM", "General Manager"},
    {"PC", "Pitching Coach"}, {"HC", "Hitting Coach"}, {"SD", "Scouting Director"}, {"SC", "Scout"},
    {"DO", "Team Trainer"},   {"OW", "Owner"},
};

// Pitches 1 to 12: lower case and capitalised.
constexpr SHORT_LONG pitch_types[13] = {
    {"-", "-"},
    {"fastball", "Fastball"},
    {"slider", "Slider"},
    {"curveball", "Curveball"},
    {"screwball", "Screwball"},
    {"forkball", "Forkball"},
    {"changeup", "Changeup"},
    {"sinker", "Sinker"},
    {"splitter", "Splitter"},
    {"knuckleball", "Knuckleball"},
    {"cutter", "Cutter"},
    {"circle change", "Circle Change"},
    {"knuckle curve", "Knuckle Curve"},
};

// The result points to a string literal, so callers may keep it and must not free it.
const char* get_position_abbreviation(uint8_t position)
{
    return position <= 12 ? position_abbreviations[position] : "-";
}

KWEL_STRING default_team_name_reader(TEAM*, bool)
{
    return KWEL_STRING(" ");
}

// Never null: it starts with the default and install_team_name_reader replaces a null by that
// default, so get_team_name_string calls it unchecked.
TEAM_NAME_READER team_name_reader = default_team_name_reader;

// Appends one <option> element; `text` is the shown name of the code.
void append_option(KWEL_STRING& html, int16_t code, int16_t selected, const char* text)
{
    html.append("<option value=\"");
    html.append(short_to_string(code));
    html.append("\"");
    // A selected code that is not in the list marks no option.
    if (code == selected)
        html.append(" selected=\"1\"");
    html.append(">");
    // The names go into pages: "Runner on 1st & 2nd" must reach them as "&amp;".
    html.append(get_html_escaped_string(KWEL_STRING(text)).c_str());
    html.append("</option>");
}
} // namespace baseball_code_texts_impl

KWEL_STRING get_league_level_string(uint32_t level, bool long_form)
{
    // The level is unsigned, so one upper bound is enough; 11 falls back to entry 0 and gives
    // "All" or "All Levels".
    const auto& l = baseball_code_texts_impl::league_levels[level <= 10 ? level : 0];
    return KWEL_STRING(long_form ? l.long_form : l.short_form);
}

KWEL_STRING get_month_string(uint8_t month, bool long_form)
{
    const auto& m = baseball_code_texts_impl::months[month <= 12 ? month : 0];
    return KWEL_STRING(long_form ? m.long_form : m.short_form);
}

KWEL_STRING get_stats_split_string(uint8_t split)
{
    // The bound must follow the table size of 64: split 64 already gives "Overall".
    return KWEL_STRING(baseball_code_texts_impl::stats_splits[split <= 63 ? split : 0]);
}

// The statistics pages name their column sets as the ratings pages name theirs.
KWEL_STRING get_stats_set_string(int32_t set)
{
    return get_ratings_set_string(set);
}

KWEL_STRING get_stats_set_options_string(int16_t selected, bool two_sets)
{
    return get_ratings_set_options_html(selected, two_sets);
}

KWEL_STRING get_stats_split_options_string(int16_t selected, bool all_splits)
{
    return get_split_options_html(selected, all_splits);
}

KWEL_STRING get_position_short_string(uint8_t position)
{
    return KWEL_STRING(baseball_code_texts_impl::get_position_abbreviation(position));
}

KWEL_STRING get_position_name_string(uint32_t position, bool capitalised, bool plural)
{
    // Entry 0 holds empty strings, so an unknown position gives an empty text here, whereas the
    // abbreviation gives "-".
    const uint32_t p = position <= 13 ? position : 0;
    // Plural moves two columns and capitalised one: position 3 with both set takes column 3,
    // "First Basemen".
    return KWEL_STRING(baseball_code_texts_impl::position_names[p][(plural ? 2 : 0) + (capitalised ? 1 : 0)]);
}

KWEL_STRING get_coach_role_string(uint8_t role, bool long_form)
{
    // Entry 0 means all coaches, so falling back to it would give an unknown role a wrong meaning.
    if (role > 9)
        return KWEL_STRING("-");
    const auto& r = baseball_code_texts_impl::coach_roles[role];
    return KWEL_STRING(long_form ? r.long_form : r.short_form);
}

KWEL_STRING get_hand_split_string(bool right_handed, bool pitcher)
{
    // pitcher chooses between the P and B endings, right_handed between R and L; a left-handed
    // batter gives "LHB".
    const char* text = pitcher ? (right_handed ? "RHP" : "LHP") : (right_handed ? "RHB" : "LHB");
    return KWEL_STRING(translate(text));
}

KWEL_STRING get_pitch_type_string(uint32_t pitch, bool capitalised)
{
    // Code 0 is refused here as well, so the "-" is returned without passing through translate.
    if (pitch < 1 || pitch > 12)
        return KWEL_STRING("-");
    const auto& p = baseball_code_texts_impl::pitch_types[pitch];
    return KWEL_STRING(translate(capitalised ? p.long_form : p.short_form));
}

const char* get_position_short_text(uint8_t position)
{
    return baseball_code_texts_impl::get_position_abbreviation(position);
}

// Builds the options for the split codes in table order. The list starts at 1 because entries 0
// and 1 are both "Overall" and the name would otherwise appear twice; a selected value of 0
// therefore marks nothing.
KWEL_STRING get_split_options_html(int16_t selected, bool all_splits)
{
    KWEL_STRING html("", 1024);
    // The short list ends with 30, "Night"; the game situations from 31, "Pinch Hitting", to 63
    // come only with all_splits. Inserting a split into the table would shift these limits and the
    // codes in the pages.
    const int16_t last = all_splits ? 63 : 30;
    for (int16_t split = 1; split <= last; ++split)
        baseball_code_texts_impl::append_option(html, split, selected,
                                                baseball_code_texts_impl::stats_splits[split]);
    return html;
}

KWEL_STRING get_ratings_set_options_html(int16_t selected, bool two_sets)
{
    KWEL_STRING html("", 1024);
    // These are last codes, not counts: two_sets offers sets 0 and 1, otherwise 0 to 3 are
    // offered.
    const int16_t last = two_sets ? 1 : 3;
    for (int16_t set = 0; set <= last; ++set)
        baseball_code_texts_impl::append_option(html, set, selected, get_ratings_set_string(set).c_str());
    return html;
}

// Answers the reader in use before, which can be passed back later to restore it. On the first
// call that is the default reader, not null.
TEAM_NAME_READER install_team_name_reader(TEAM_NAME_READER reader)
{
    TEAM_NAME_READER previous = baseball_code_texts_impl::team_name_reader;
    baseball_code_texts_impl::team_name_reader =
        reader ? reader : baseball_code_texts_impl::default_team_name_reader;
    return previous;
}

KWEL_STRING get_team_name_string(TEAM* team, bool with_nickname)
{
    // Gives the same blank as the default reader, so an installed reader is not called from here
    // with a null team.
    if (team == nullptr)
        return KWEL_STRING(" ");
    return baseball_code_texts_impl::team_name_reader(team, with_nickname);
}
