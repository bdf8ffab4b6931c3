/*
 * Checks the functions that turn numeric baseball codes into display text, including codes just
 * past the last named one and the largest value of a type. Tables of rows with a label, a
 * function, a code and the expected text go through check_cases, while other tests index plain
 * arrays by the code itself. The HTML option lists are checked by counting pieces and by comparing
 * parts or the whole text. The last test changes the installed team name reader, which is shared
 * state, and puts the earlier one back at its end.
 */
#include "util/baseball_code_texts.h"

#include "util/number_texts.h"

#include "common/code_text_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
using kwel_test::CODE_CASE;
using kwel_test::CODE_TEXT;
using kwel_test::check_cases;

// The search moves on by one character after a hit, so overlapping hits count too: "aa" is found
// twice in "aaa". The patterns used below cannot overlap themselves. An empty pattern would match
// at each position and at the end, giving the length plus one.
int count_occurrences(const std::string& text, const std::string& pattern)
{
    int n = 0;
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1))
        ++n;
    return n;
}
} // namespace

TEST(BaseballCodeTexts, LeagueLevels)
{
    // The two lambdas fix the long flag and share one signature, so short and long forms can stand
    // in the same table. The code travels as int64_t, which holds 0xFFFFFFFF without turning it
    // negative before the cast.
    const CODE_TEXT s = [](int64_t c) { return get_league_level_string(static_cast<uint32_t>(c), false); };
    const CODE_TEXT l = [](int64_t c) { return get_league_level_string(static_cast<uint32_t>(c), true); };
    // Levels 1 to 10 have their own text. A code past them falls back to the text of 0, "All", and
    // not to a dash as a month does.
    const CODE_CASE cases[] = {
        {"short", s, 0, "All"},
        {"long", l, 0, "All Levels"},
        {"short", s, 1, "ML"},
        {"long", l, 1, "Major League Level"},
        {"short", s, 2, "AAA"},
        {"long", l, 2, "Triple A"},
        {"short", s, 3, "AA"},
        {"long", l, 3, "Double A"},
        {"short", s, 4, "A"},
        {"long", l, 4, "Single A"},
        {"short", s, 5, "S A"},
        {"long", l, 5, "Short Season A"},
        {"short", s, 6, "R"},
        {"long", l, 6, "Rookie League"},
        {"short", s, 7, "INT"},
        {"long", l, 7, "International"},
        {"short", s, 8, "WL"},
        {"long", l, 8, "Winter League"},
        {"short", s, 9, "COL"},
        {"long", l, 9, "College"},
        {"short", s, 10, "HS"},
        {"long", l, 10, "High School"},
        {"short", s, 11, "All"},
        {"long", l, 11, "All Levels"},
        {"short", s, 0xFFFFFFFF, "All"},
    };
    check_cases(cases, std::size(cases));
}

TEST(BaseballCodeTexts, Months)
{
    // Months count from 1, so slot 0 holds the dash for "no month" and the index equals the code:
    // 12 is "Dec".
    const char* shorts[13] = {"-",   "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* longs[13] = {"-",    "January", "February",  "March",   "April",    "May",     "June",
                             "July", "August",  "September", "October", "November", "December"};
    for (int m = 0; m <= 12; ++m)
    {
        EXPECT_STREQ(get_month_string(static_cast<uint8_t>(m), false).c_str(), shorts[m]) << m;
        EXPECT_STREQ(get_month_string(static_cast<uint8_t>(m), true).c_str(), longs[m]) << m;
    }
    // 13 is the first value after December and 255 the largest a uint8_t can hold; both must give
    // the dash in either form.
    EXPECT_STREQ(get_month_string(13, true).c_str(), "-");
    EXPECT_STREQ(get_month_string(255, false).c_str(), "-");
}

TEST(BaseballCodeTexts, StatsSplits)
{
    const CODE_TEXT f = [](int64_t c) { return get_stats_split_string(static_cast<uint8_t>(c)); };
    // Codes 2 to 63 have their own text; 0, 1 and anything past 63 read "Overall". The twelve
    // months begin at 6, so a month's code is its number plus 5: June is 6 + 5 = 11 and December
    // 17. Just these and January are listed, as the ones between follow the same step.
    const CODE_CASE cases[] = {
        {"split", f, 0, "Overall"},
        {"split", f, 1, "Overall"},
        {"split", f, 2, "Versus Left"},
        {"split", f, 3, "Versus Right"},
        {"split", f, 4, "This Week"},
        {"split", f, 5, "Last Week"},
        {"split", f, 6, "January"},
        {"split", f, 11, "June"},
        {"split", f, 17, "December"},
        {"split", f, 18, "All-Star Game"},
        {"split", f, 19, "Spring Training"},
        {"split", f, 20, "Exhibition"},
        {"split", f, 21, "Playoffs"},
        {"split", f, 22, "Last Year"},
        {"split", f, 23, "2 Years Ago"},
        {"split", f, 24, "Career"},
        {"split", f, 25, "Home"},
        {"split", f, 26, "Road"},
        {"split", f, 27, "Grass"},
        {"split", f, 28, "Turf"},
        {"split", f, 29, "Day"},
        {"split", f, 30, "Night"},
        {"split", f, 31, "Pinch Hitting"},
        {"split", f, 32, "Close/Late"},
        {"split", f, 33, "Inning 1-3"},
        {"split", f, 34, "Inning 4-6"},
        {"split", f, 35, "Inning 7-9"},
        {"split", f, 36, "Extra Innings"},
        {"split", f, 37, "0 Outs"},
        {"split", f, 38, "1 Outs"},
        {"split", f, 39, "2 Outs"},
        {"split", f, 40, "Scoring Position"},
        {"split", f, 41, "Bases Empty"},
        {"split", f, 42, "Runner on 1st"},
        {"split", f, 43, "Runner on 2nd"},
        {"split", f, 44, "Runner on 3rd"},
        {"split", f, 45, "Runner on 1st & 2nd"},
        {"split", f, 46, "Runner on 1st & 3rd"},
        {"split", f, 47, "Runner on 2nd & 3rd"},
        {"split", f, 48, "Bases Loaded"},
        {"split", f, 49, "Two Strikes"},
        {"split", f, 50, "First Pitch"},
        {"split", f, 51, "Count 0-1"},
        {"split", f, 52, "Count 0-2"},
        {"split", f, 53, "Count 1-0"},
        {"split", f, 54, "Count 1-1"},
        {"split", f, 55, "Count 1-2"},
        {"split", f, 56, "Count 2-0"},
        {"split", f, 57, "Count 2-1"},
        {"split", f, 58, "Count 2-2"},
        {"split", f, 59, "Count 3-0"},
        {"split", f, 60, "Count 3-1"},
        {"split", f, 61, "Full Count"},
        {"split", f, 62, "Behind in Count"},
        {"split", f, 63, "Ahead in Count"},
        {"split", f, 64, "Overall"},
        {"split", f, 255, "Overall"},
    };
    check_cases(cases, std::size(cases));
}

TEST(BaseballCodeTexts, PositionAbbreviationsAndNames)
{
    // The short forms and the names below part ways after 10. Here 11 and 12 are PH and PR, while
    // get_position_name_string reads 11, 12 and 13 as starting pitcher, reliever and closer. A
    // code from one set must not be looked up in the other.
    const char* shorts[14] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR", "-"};
    for (int p = 0; p <= 13; ++p)
    {
        EXPECT_STREQ(get_position_short_string(static_cast<uint8_t>(p)).c_str(), shorts[p]) << p;
        EXPECT_STREQ(get_position_short_text(static_cast<uint8_t>(p)), shorts[p]) << p;
    }
    EXPECT_STREQ(get_position_short_string(255).c_str(), "-");
    EXPECT_STREQ(get_position_short_text(255), "-");

    // Unknown positions have an empty name here, where the short form gives a dash. The four
    // columns are plain, capitalized, plural, and both.
    const char* names[15][4] = {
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
        {"", "", "", ""},
    };
    // The bits of form pick the column: bit 0 is the capitals flag and bit 1 the plural flag. Form
    // 1 asks for (true, false) and expects "Pitcher"; form 2 asks for (false, true) and expects
    // "pitchers".
    for (uint32_t p = 0; p <= 14; ++p)
        for (int form = 0; form < 4; ++form)
            EXPECT_STREQ(get_position_name_string(p, (form & 1) != 0, (form & 2) != 0).c_str(),
                         names[p][form])
                << p << " form " << form;
    // 0x101 is 257, whose low byte is 1. Cut to eight bits it would read "Pitcher", so the empty
    // result shows that the whole value is judged.
    EXPECT_STREQ(get_position_name_string(0x101, true, false).c_str(), "");
}

TEST(BaseballCodeTexts, CoachRoles)
{
    // Code 0 means all roles and has its own text, so an unknown role has to differ from it: 10
    // and 255 give a dash.
    const char* shorts[11] = {"All", "MA", "BC", "GM", "PC", "HC", "SD", "SC", "DO", "OW", "-"};
    const char* longs[11] = {"All Coaches",
                             "Manager",
                             "Bench Coach",
                             "General Manager",
                             "Pitching Coach",
                             "Hitting Coach",
                             "Scouting Director",
                             "Scout",
                             "Team Trainer",
                             "Owner",
                             "-"};
    for (int r = 0; r <= 10; ++r)
    {
        EXPECT_STREQ(get_coach_role_string(static_cast<uint8_t>(r), false).c_str(), shorts[r]) << r;
        EXPECT_STREQ(get_coach_role_string(static_cast<uint8_t>(r), true).c_str(), longs[r]) << r;
    }
    EXPECT_STREQ(get_coach_role_string(255, true).c_str(), "-");
}

TEST(BaseballCodeTexts, HandSplitsAndPitchTypes)
{
    // The first flag chooses right or left, the second pitcher or batter.
    EXPECT_STREQ(get_hand_split_string(true, true).c_str(), "RHP");
    EXPECT_STREQ(get_hand_split_string(false, true).c_str(), "LHP");
    EXPECT_STREQ(get_hand_split_string(true, false).c_str(), "RHB");
    EXPECT_STREQ(get_hand_split_string(false, false).c_str(), "LHB");

    // The flag capitalizes each word of a name and not just the first, as "circle change" and
    // "Circle Change" show. Both ends of the table, 0 and 13, are dashes.
    const char* lower[14] = {"-",        "fastball",      "slider",        "curveball", "screwball",
                             "forkball", "changeup",      "sinker",        "splitter",  "knuckleball",
                             "cutter",   "circle change", "knuckle curve", "-"};
    const char* upper[14] = {"-",        "Fastball",      "Slider",        "Curveball", "Screwball",
                             "Forkball", "Changeup",      "Sinker",        "Splitter",  "Knuckleball",
                             "Cutter",   "Circle Change", "Knuckle Curve", "-"};
    for (uint32_t p = 0; p <= 13; ++p)
    {
        EXPECT_STREQ(get_pitch_type_string(p, false).c_str(), lower[p]) << p;
        EXPECT_STREQ(get_pitch_type_string(p, true).c_str(), upper[p]) << p;
    }
    // Read as a signed number this would be -1 and slip under a check of the upper limit alone.
    EXPECT_STREQ(get_pitch_type_string(0xFFFFFFFF, true).c_str(), "-");
}

TEST(BaseballCodeTexts, SplitOptions)
{
    // The short list offers splits 1 to 30. It begins at 1, since 0 and 1 share the text "Overall"
    // and would show up twice.
    const std::string some = get_split_options_html(2, false).c_str();
    EXPECT_EQ(count_occurrences(some, "<option "), 30);
    EXPECT_EQ(count_occurrences(some, " selected=\"1\""), 1);
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 means
    // that the list begins with these three options.
    EXPECT_EQ(
        some.rfind(
            "<option value=\"1\">Overall</option><option value=\"2\" selected=\"1\">Versus Left</option>"
            "<option value=\"3\">Versus Right</option>",
            0),
        0u);
    EXPECT_NE(some.find("<option value=\"30\">Night</option>"), std::string::npos);
    // "</option>" is nine characters long, so nothing may follow the last option.
    EXPECT_EQ(some.substr(some.size() - 9), "</option>");

    // The full list runs from 1 to 63. Split 0 is not among its values, so no option is marked as
    // selected.
    const std::string all = get_split_options_html(0, true).c_str();
    EXPECT_EQ(count_occurrences(all, "<option "), 63);
    EXPECT_EQ(count_occurrences(all, "selected"), 0);
    EXPECT_NE(all.find("<option value=\"63\">Ahead in Count</option>"), std::string::npos);
    // The ampersand has to be escaped in HTML, while get_stats_split_string returns it plain for
    // the same code 45.
    EXPECT_NE(all.find("<option value=\"45\">Runner on 1st &amp; 2nd</option>"), std::string::npos);
}

TEST(BaseballCodeTexts, RatingsSetOptions)
{
    // The whole text is compared, so order, marking and anything extra all count. Passing true as
    // the second argument cuts the four sets to the first two.
    EXPECT_STREQ(
        get_ratings_set_options_html(3, false).c_str(),
        "<option value=\"0\">Basic</option><option value=\"1\">Expanded</option>"
        "<option value=\"2\">Expanded 2</option><option value=\"3\" selected=\"1\">Opponent</option>");
    EXPECT_STREQ(get_ratings_set_options_html(0, true).c_str(),
                 "<option value=\"0\" selected=\"1\">Basic</option><option value=\"1\">Expanded</option>");
    // -1 matches no value and leaves the list without a selected option.
    EXPECT_STREQ(get_ratings_set_options_html(-1, true).c_str(),
                 "<option value=\"0\">Basic</option><option value=\"1\">Expanded</option>");
}

namespace
{
// Carries just the two strings that read_fake_team_name needs. The test passes its address as a
// TEAM*, so nothing but that reader may look inside. The nickname may be empty but not null,
// because its first character is read.
struct FAKE_TEAM_NAME
{
    const char* name;
    const char* nickname;
};

// Casts the pointer back to what it really is. The blank is added only together with a nickname,
// so a team without one gets no trailing space.
KWEL_STRING read_fake_team_name(TEAM* team, bool with_nickname)
{
    const auto* t = reinterpret_cast<const FAKE_TEAM_NAME*>(team);
    KWEL_STRING name(t->name);
    if (with_nickname && t->nickname[0] != '\0')
    {
        name.append(" ");
        name.append(t->nickname);
    }
    return name;
}
} // namespace

TEST(BaseballCodeTexts, TeamNameThroughTheInstalledReader)
{
    FAKE_TEAM_NAME team{"Portland", "Pioneers"};
    TEAM* t = reinterpret_cast<TEAM*>(&team);
    // Before the model layer installs its reader every team reads as one blank.
    EXPECT_STREQ(get_team_name_string(t, true).c_str(), " ");
    // The check above expects no reader to be installed yet, so a test that runs earlier in this
    // process must not leave one behind. The call returns the reader it replaces, which is kept
    // for the end.
    const TEAM_NAME_READER previous = install_team_name_reader(read_fake_team_name);
    EXPECT_STREQ(get_team_name_string(t, false).c_str(), "Portland");
    EXPECT_STREQ(get_team_name_string(t, true).c_str(), "Portland Pioneers");
    // The fake reader would dereference the null pointer, so null has to be answered before the
    // reader is called.
    EXPECT_STREQ(get_team_name_string(nullptr, true).c_str(), " ");
    install_team_name_reader(nullptr);
    EXPECT_STREQ(get_team_name_string(t, false).c_str(), " ");
    // The checks above are EXPECT, which carry on after a failure, so this line is still reached
    // and later tests find the earlier reader.
    install_team_name_reader(previous);
}
