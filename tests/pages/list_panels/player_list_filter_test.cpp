// Which players a player list shows: the position and show selectors and the filter's
// conditions joined by And and Or, over a small fixture of names stored in UTF-8 and
// Latin-1, ages 20 to 30, positions and roles, college flags and shown ratings; lazy
// evaluation counted; one report per fill for a bad condition; an empty filter dropped.
#include "tests/pages/list_panels/player_list_fixture.h"
#include "util/utility_functions.h"

namespace player_list_filter_test
{
using PlayerListFilter = player_list_fixture::PLAYER_LIST_FIXTURE;
using player_list_fixture::CONDITION;

// These fill the second place of a CONDITION row, after the column id. The ids used in the tables
// below are 2 last name, 6 date of birth, 7 age, 9 nationality, 11 weight, 16 position, 17 role,
// 23 league level, 29 the stored ability grade and 101 contact.
constexpr uint8_t IS = TABLE_FILTER_IS, IS_NOT = TABLE_FILTER_IS_NOT, BETWEEN = TABLE_FILTER_IS_BETWEEN,
                  CONTAINS = TABLE_FILTER_CONTAINS, BEGINS = TABLE_FILTER_BEGINS_WITH,
                  ENDS = TABLE_FILTER_ENDS_WITH, AT_LEAST = TABLE_FILTER_IS_AT_LEAST,
                  BELOW = TABLE_FILTER_IS_BELOW;
// Names come in the order the players were added, so an expected string has to keep that order
// too. The first Nunez is the 30-year-old stored in UTF-8, the second the 28-year-old stored in
// Latin-1; where only one is expected, the other columns tell which.
const char* const EVERYONE = "Smith|Smithson|Smithsonian|Jordan|Anderman|Nunez|Nunez";

// Or binds tighter than And: a condition flagged Or joins the group of the one before it, and each
// group has to be met. "A and B or C" therefore reads as age at least 25, and (Smith or position
// 1): Smithson is a pitcher but only 22, so Anderman alone remains. Read from left to right it
// would have kept Smithson as well.
TEST_F(PlayerListFilter, ConditionsAsATable)
{
    make(PLAYER_LIST_LEAGUE);
    // Bounds are inclusive and may come in either order: 30 and 20 keep all ages from 20 to 30,
    // and 21 and 24 keep 22 and 24. The accented literal is split before "EZ" because E is a hex
    // digit and would otherwise be read as part of the escape \x91.
    const struct
    {
        const char* what;
        // With every condition off the filter lets everybody through, but an unchecked first
        // condition followed by a checked And lets nobody through, even though each age is at
        // least 0.
        std::vector<CONDITION> conditions;
        // Nationality is matched by nation id for Is and by the nation's name for Contains: "ica"
        // occurs in "United States of America" but not in "Canada". Players without a team count
        // as below league level 1, the club's own level.
        const char* expected;
    } rows[] = {
        {"no condition", {}, EVERYONE},
        {"all conditions off", {{7, IS, "", 20, 0, 0, 0}, {2, IS, "jordan", 0, 0, 0, 0}}, EVERYONE},
        {"first off, then And: nobody", {{7, IS, "", 20, 0, 0, 0}, {7, AT_LEAST, "", 0, 0, 1, 0}}, ""},
        {"Is Between 30 and 20", {{7, BETWEEN, "", 30, 20, 1, 0}}, EVERYONE},
        {"Is Between 25 and 25", {{7, BETWEEN, "", 25, 25, 1, 0}}, "Jordan"},
        {"Is Between 21 and 24", {{7, BETWEEN, "", 21, 24, 1, 0}}, "Smithson|Smithsonian"},
        {"Is 25.5 keeps nobody", {{7, IS, "", 25.5, 0, 1, 0}}, ""},
        {"Is At Least 28", {{7, AT_LEAST, "", 28, 0, 1, 0}}, "Nunez|Nunez"},
        {"Nationality Is the id 2", {{9, IS, "", 2, 0, 1, 0}}, "Smithsonian|Jordan|Nunez"},
        {"Nationality Contains ica", {{9, CONTAINS, "ica", 0, 0, 1, 0}}, "Smith|Smithson|Anderman|Nunez"},
        {"League Level Is Below 1: no team", {{23, BELOW, "", 1, 0, 1, 0}}, "Anderman|Nunez|Nunez"},
        {"Last Name Is smithson", {{2, IS, "SMITHSON", 0, 0, 1, 0}}, "Smithson"},
        {"Is with an empty text", {{2, IS, "", 0, 0, 1, 0}}, ""},
        {"Is Not with an empty text", {{2, IS_NOT, "", 0, 0, 1, 0}}, EVERYONE},
        {"Ends With an: Jordan, not Anderman", {{2, ENDS, "an", 0, 0, 1, 0}}, "Smithsonian|Jordan"},
        {"empty Contains", {{2, CONTAINS, "", 0, 0, 1, 0}}, EVERYONE},
        {"empty Begins With", {{2, BEGINS, "", 0, 0, 1, 0}}, EVERYONE},
        {"empty Ends With keeps only empty texts", {{2, ENDS, "", 0, 0, 1, 0}}, ""},
        {"Begins With smiths", {{2, BEGINS, "smiths", 0, 0, 1, 0}}, "Smithson|Smithsonian"},
        {"nunez keeps Nunez in both encodings", {{2, CONTAINS, "nunez", 0, 0, 1, 0}}, "Nunez|Nunez"},
        {"Is with accents on the condition", {{2, IS, "N\xC3\x9A\xC3\x91" "EZ", 0, 0, 1, 0}}, "Nunez|Nunez"},
        {"A or B, and C",
         {{2, IS, "smith", 0, 0, 1, 0}, {2, IS, "jordan", 0, 0, 1, 1}, {7, AT_LEAST, "", 21, 0, 1, 0}},
         "Jordan"},
        {"A and B or C",
         {{7, AT_LEAST, "", 25, 0, 1, 0}, {2, IS, "smith", 0, 0, 1, 0}, {16, IS, "", 1, 0, 1, 1}},
         "Anderman"},
        {"Date of Birth never met, an Or beside it decides",
         {{6, IS, "", 0, 0, 1, 0}, {2, IS, "jordan", 0, 0, 1, 1}}, "Jordan"},
        {"id 999 never met, an Or beside it decides",
         {{999, IS, "", 0, 0, 1, 0}, {2, IS, "smith", 0, 0, 1, 1}}, "Smith"},
        {"Contains on a number column is not met", {{7, CONTAINS, "2", 0, 0, 1, 0}}, ""},
        {"At Least on a text column is not met", {{2, AT_LEAST, "", 0, 0, 1, 0}}, ""},
        {"Role Is Closer", {{17, IS, "", 13, 0, 1, 0}}, "Anderman"},
    };
    // Each call filters the full player list again, so a row that keeps nobody does not affect the
    // next one, and rows can be added or moved freely.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(listed(row.conditions), row.expected);
    }
}

TEST_F(PlayerListFilter, OrAfterAMetGroupAndAConditionAfterAFailedGroupAreNotEvaluated)
{
    make(PLAYER_LIST_LEAGUE);
    const std::vector<CONDITION> a_b_c = {
        {2, IS, "smith", 0, 0, 1, 0}, {2, IS, "jordan", 0, 0, 1, 1}, {7, AT_LEAST, "", 21, 0, 1, 0}};
    // Smith meets A: B skipped, C read (2). Jordan: A, B, C (3). The five others: A, B,
    // then rejected at C without reading it (2 each).
    PLAYER_LIST_PANEL::filter_evaluations = 0;
    // The counter is static and keeps running, so nothing else that filters may come between its
    // reset and the check below.
    EXPECT_EQ(listed(a_b_c), "Jordan");
    // That makes 15 evaluations, where reading all three conditions for all seven players would
    // take 21.
    EXPECT_EQ(PLAYER_LIST_PANEL::filter_evaluations, 2 + 3 + 5 * 2);
}

TEST_F(PlayerListFilter, PositionAndShowSelectors)
{
    make(PLAYER_LIST_DRAFT_POOL);
    // Smith, a catcher, also has a shown rating at pitcher.
    PLAYER* smith = fixture[0];
    // Set after make(), so that the preparation of the players during construction cannot
    // overwrite these values. Index 1 is the same position that is asked for below.
    smith->fielding_experience[1] = 200;
    smith->shown_fielding_ratings.infield_arm = 150;
    smith->shown_fielding_ratings.infield_range = 150;
    // Asks for the rating directly, so the expected list further down follows from the fixture's
    // real state. The EXPECT_TRUE after it keeps the test from passing on the variant without
    // Smith.
    const bool smith_pitches = smith->get_shown_fielding_rating_at(1, true) != 0;
    const struct
    {
        // Position 14 keeps everyone whose position is not 1, and 13 finds Anderman by his role.
        // Show 16 keeps the college players and 15 the others, while 0 in either place does not
        // narrow. Both selectors apply together: 14 with 16 drops Anderman, who is in college but
        // a pitcher.
        int32_t position, show;
        const char* expected;
    } rows[] = {
        {14, 0, "Smith|Smithsonian|Jordan|Nunez|Nunez"},
        {10, 0, "Nunez"},
        {13, 0, "Anderman"},
        {0, 16, "Smithsonian|Anderman|Nunez"},
        {0, 15, "Smith|Smithson|Jordan|Nunez"},
        {14, 16, "Smithsonian|Nunez"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.position) + "/" + std::to_string(row.show));
        // The selectors are static members, written here directly; listed({}) then filters without
        // conditions, so they alone narrow the list.
        PLAYER_LIST_PANEL::list_position = row.position;
        PLAYER_LIST_PANEL::list_show_group = row.show;
        EXPECT_EQ(listed({}), row.expected);
    }
    PLAYER_LIST_PANEL::list_show_group = 0;
    PLAYER_LIST_PANEL::list_position = 1;
    // Selector 1 also takes players with a shown rating at the position, so the catcher Smith
    // joins the two pitchers.
    EXPECT_EQ(listed({}), smith_pitches ? "Smith|Smithson|Anderman" : "Smithson|Anderman");
    EXPECT_TRUE(smith_pitches) << "the fixture gives the catcher a rating at pitcher";

    // The show selector is the draft pool's alone.
    PLAYER_LIST_PANEL::list_position = 0;
    PLAYER_LIST_PANEL::list_show_group = 16;
    // Assigning in make() alone would build the new panel before destroying the old one; resetting
    // first keeps the two from overlapping while they share static state.
    panel.reset();
    make(PLAYER_LIST_LEAGUE);
    EXPECT_EQ(listed({}), EVERYONE);
}

TEST_F(PlayerListFilter, RatingColumnsFilterOnTheNumberTheirCellShowsOnEachScale)
{
    make(PLAYER_LIST_LEAGUE);
    for (PLAYER* p : fixture)
        p->shown_batting_overall.contact = 40;
    // 157 is 65 in a 20 to 80 cell, though the unrounded display value would say 70.
    fixture[3]->shown_batting_overall.contact = 157;
    const struct
    {
        int32_t scale;
        // Zero marks a scale whose number is taken from the cell text instead of being written out
        // here. The 20 to 80 row is a literal, which pins the rounding without relying on the text
        // function.
        double shown;
    } rows[] = {{RATING_SCALE_20_TO_80, 65}, {RATING_SCALE_1_TO_100, 0}, {RATING_SCALE_1_TO_5, 0}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.scale);
        rating_display_settings.player_actual_scale = row.scale;
        const double shown =
            row.shown != 0 ? row.shown : std::strtod(get_rating_scale_string(157, row.scale, nullptr), nullptr);
        EXPECT_EQ(listed({{101, IS, "", shown, 0, 1, 0}}), "Jordan");
        // Is and Is Not have to split the seven exactly, which also requires that 40 and 157 show
        // different numbers on each scale.
        EXPECT_EQ(listed({{101, IS_NOT, "", shown, 0, 1, 0}}), "Smith|Smithson|Smithsonian|Anderman|Nunez|Nunez");
    }
    // The loop ends on the 1 to 5 scale, so the scale is set back before checking that the
    // unrounded 70 matches nobody.
    rating_display_settings.player_actual_scale = RATING_SCALE_20_TO_80;
    EXPECT_EQ(listed({{101, IS, "", 70, 0, 1, 0}}), "");
    // The grades a list stores (shown as stars or values) are filtered as grades.
    for (PLAYER* p : fixture)
        p->list_ability_grade = 45;
    fixture[4]->list_ability_grade = 70;
    EXPECT_EQ(listed({{29, AT_LEAST, "", 60, 0, 1, 0}}), "Anderman");
    reset_rating_display_settings();
}

// Weights are stored in pounds while the dialog's bounds are in the user's unit.
TEST_F(PlayerListFilter, WeightIsComparedInTheUnitTheDialogStoresItsBoundsIn)
{
    make(PLAYER_LIST_LEAGUE);
    // 150 lb = 68 kg = 10 st 10 lb; 168 lb = 76 kg = 12 st; 181 lb = 82 kg = 12 st 13 lb;
    // 182 lb = 82 kg = 13 st; 220 lb = 99 kg = 15 st 10 lb.
    const int16_t pounds[] = {150, 168, 181, 182, 220, 200, 100};
    // Weights go by fixture order, Smith first; the last two are the Nunez of 200 lb and the one
    // of 100 lb.
    for (size_t i = 0; i < fixture.size(); ++i)
        fixture[i]->weight = pounds[i];
    const struct
    {
        // Stones are compared as whole stones, so Is 12 keeps both 168 lb and 181 lb (12 st 13
        // lb). In kilograms 168 lb becomes 76 and still falls within 60 to 76.
        int32_t unit;
        CONDITION condition;
        const char* expected;
    } rows[] = {
        {WEIGHT_UNIT_STONES, {11, AT_LEAST, "", 12, 0, 1, 0}, "Smithson|Smithsonian|Jordan|Anderman|Nunez"},
        {WEIGHT_UNIT_STONES, {11, IS, "", 12, 0, 1, 0}, "Smithson|Smithsonian"},
        {WEIGHT_UNIT_STONES, {11, BELOW, "", 8, 0, 1, 0}, "Nunez"},
        {WEIGHT_UNIT_KILOGRAMS, {11, AT_LEAST, "", 80, 0, 1, 0}, "Smithsonian|Jordan|Anderman|Nunez"},
        {WEIGHT_UNIT_KILOGRAMS, {11, BETWEEN, "", 60, 76, 1, 0}, "Smith|Smithson"},
        {WEIGHT_UNIT_KILOGRAMS, {11, BELOW, "", 50, 0, 1, 0}, "Nunez"},
        {WEIGHT_UNIT_POUNDS, {11, AT_LEAST, "", 190, 0, 1, 0}, "Anderman|Nunez"},
        {WEIGHT_UNIT_POUNDS, {11, IS, "", 181, 0, 1, 0}, "Smithsonian"},
    };
    // The unit is a global that TearDown does not restore, so it is put back after the loop; the
    // checks inside are EXPECT, which do not leave the test early.
    const int32_t saved_unit = weight_unit;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.unit) + " " + std::to_string(row.condition.first));
        weight_unit = row.unit;
        EXPECT_EQ(listed({row.condition}), row.expected);
    }
    weight_unit = saved_unit;
}

TEST_F(PlayerListFilter, ABadConditionIsToldOnceAFillNotOnceAPlayer)
{
    for (int32_t i = 0; i < 500; ++i)
    {
        // The extras go into players but not into fixture: make() gives ages to every fixture
        // entry from an array of exactly seven.
        auto* p = new PLAYER();
        db->add_player(p);
        p->set_last_name("Extra", db);
        players.add(p);
    }
    make(PLAYER_LIST_LEAGUE);
    // Cleared after make(), so only reports from the fill below are counted, over 507 players.
    hooks.errors.clear();
    EXPECT_EQ(listed({{7, CONTAINS, "2", 0, 0, 1, 0}}), "");
    // ASSERT, because the next line reads element 0, which does not exist if nothing was reported.
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "PLAYER_LIST_PANEL::filter_players - unknown condition.get_type() for is_numeric");
    hooks.errors.clear();
    EXPECT_EQ(listed({{999, IS, "", 0, 0, 1, 0}}), "");
    EXPECT_EQ(hooks.errors.size(), 1u);
}

TEST_F(PlayerListFilter, AFilterOfOnlyUnchosenColumnsIsDroppedAndTheTitleSaysNoFilter)
{
    make(PLAYER_LIST_LEAGUE);
    TABLE_FILTER filter;
    TABLE_FILTER_CONDITION condition;
    // Only the enabled flag is set and the id keeps its default, which is what a row with no
    // column chosen looks like.
    condition.enabled = 1;
    filter.add_condition(condition);
    filter.add_condition(condition);
    panel->table->set_filter(filter);
    // The filter takes the table's own path here, not filter_players() directly: set_filter()
    // hands it over, and the count and title are checked only once monitor() has run.
    panel->table->monitor();
    EXPECT_EQ(panel->table->current_filter.get_condition_count(), 0);
    EXPECT_NE(panel->lower_title.find(" - No Filter - "), std::string::npos) << panel->lower_title;
    EXPECT_NE(panel->lower_title.find("7 Players found"), std::string::npos) << panel->lower_title;

    // A real condition stays and narrows the rows.
    TABLE_FILTER age;
    // The condition is reused with enabled still 1, but it goes into a new filter because the
    // first one already holds two entries.
    condition.id = 7;
    condition.type = TABLE_FILTER_IS_AT_LEAST;
    condition.value = 28;
    age.add_condition(condition);
    panel->table->set_filter(age);
    panel->table->monitor();
    // Ages 30 and 28 remain, since At Least includes its bound.
    EXPECT_EQ(panel->table->get_row_count(), 2);
    EXPECT_NE(panel->lower_title.find("2 Players found"), std::string::npos) << panel->lower_title;
}
} // namespace player_list_filter_test
