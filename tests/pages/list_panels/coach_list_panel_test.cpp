// The coach list: types and their tables, paging at 400 coaches, shared search views,
// presets, the occupation menu's two captions, the filter's edge cases, sorting both
// ways by every column and a column the list does not know; with scroll bars only the
// rows in view get their cells, the rest as they are scrolled to.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_column_comparators.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/list_columns/list_column_catalogue.h"
#include "pages/list_panels/coach_list_panel.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/rating_scales.h"

namespace coach_list_panel_test
{
// Runs the coach list panel in a headless GUI against a small database of four coaches and two
// nations. A test builds the panel with make(), then drives it through its filter, its sort, menu
// commands sent to handle_callback or the table's monitor(), and compares listed_coaches, the
// titles or the recorded errors with what it expects. CONDITION is a short form of a filter
// condition that listed() turns into the real one. The chosen occupation and the paging setting
// are static and outlive a panel, so the fixture resets them before and after each test.
struct CONDITION
{
    int16_t id;
    uint8_t type;
    const char* text;
    // Become value and secondary_value. Is Between reads both, the other comparisons in these
    // tables need the first alone.
    double first, second;
    // logical_or joins a condition to the result of those before it, not to the one that follows.
    uint8_t enabled, logical_or;
};

class CoachListPanel : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Taken when the fixture is constructed, before SetUp puts its own database in the global;
    // TearDown puts this one back.
    DATABASE* saved = db;
    std::unique_ptr<PANEL_FRAME> frame;
    PTRARRAY coaches{100};
    RECORDING_HOOKS hooks;

    void SetUp() override
    {
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        // Whatever is kept under $MYCUSTDATA goes to a temporary folder during a test. The presets
        // test needs a table that starts with no saved views.
        const std::string custom = kwel_test::make_temp_folder("custdata");
        FOLDER folder;
        folder.set_from_absolute_path(custom.c_str());
        set_path_variable("$MYCUSTDATA", folder);
        COACH_LIST_PANEL::reset_list_state();
        PLAYER_LIST_PANEL::reset_list_state();
        // The rating row of the filter table works out its limit on this same scale, so the two
        // must change together.
        rating_display_settings.coach_scout_scale = RATING_SCALE_1_TO_100;
        db = new DATABASE("coaches.lg");
        db->world = new WORLD();
        db->world->date.set_date(1, 7, 2012);
        auto* america = new NATION();
        america->nation_id = 1;
        america->name = "United States of America";
        db->world->nations.add(america);
        auto* canada = new NATION();
        canada->nation_id = 2;
        canada->name = "Canada";
        db->world->nations.add(canada);
        frame = std::make_unique<PANEL_FRAME>(&get_gui_skin(), 0, 0, 319, 239, "Staff", nullptr, 0, -1, 0, 0,
                                              nullptr, nullptr, 0, 0);
        // first, last, occupation, age, nation, scout majors
        const struct
        {
            const char* first;
            const char* last;
            uint8_t position;
            int16_t age;
            int32_t nation;
            int16_t scouting;
        } rows[] = {
            {"Ray", "Mason", 7, 40, 1, 100},      {"Sonny", "Mason", 1, 50, 2, 101},
            {"Al", "Smith", 7, 60, 1, 60},        {"Bo", "Smithson", 4, 45, 2, 20},
        };
        for (const auto& row : rows)
        {
            auto* c = new COACH();
            // The coach joins the database before its names are set, as the name setters take the
            // database too. The coaches array holds the same pointer, and the fixture never
            // deletes a coach itself.
            db->add_coach(c);
            c->set_first_name(row.first, db);
            c->set_last_name(row.last, db);
            c->position = row.position;
            c->age = row.age;
            c->nation_id = row.nation;
            c->scout_major = row.scouting;
            coaches.add(c);
        }
    }
    void TearDown() override
    {
        // The panel holds pointers to the frame and to coaches, so it goes first, then the frame,
        // and the database last of the three.
        panel.reset();
        frame.reset();
        COACH_LIST_PANEL::reset_list_state();
        PLAYER_LIST_PANEL::reset_list_state();
        delete db;
        db = saved;
        HEADLESS_GUI::TearDown();
        reset_gui_skin();
        reset_rating_display_settings();
        remove_path_variable("$MYCUSTDATA");
    }
    // A null list means the fixture's four coaches. The new panel is constructed before the
    // assignment destroys the old one, so a test that wants the old list closed first calls
    // panel.reset() itself.
    void make(uint8_t type, const PTRARRAY* list = nullptr)
    {
        panel = std::make_unique<COACH_LIST_PANEL>(0, 0, 319, 219, type, list != nullptr ? list : &coaches, 0,
                                                   frame.get());
    }
    // Fills the list straight through filter_coaches, without the table's monitor(), and joins the
    // names with "|" in list order. An empty string means that nobody passed. Conditions are added
    // in the order given, which matters once And and Or are mixed.
    std::string listed(const std::vector<CONDITION>& conditions)
    {
        TABLE_FILTER filter;
        for (const CONDITION& c : conditions)
        {
            TABLE_FILTER_CONDITION condition;
            condition.id = c.id;
            condition.type = c.type;
            condition.set_text(c.text);
            condition.value = c.first;
            condition.secondary_value = c.second;
            condition.enabled = c.enabled;
            condition.logical_or = c.logical_or;
            filter.add_condition(condition);
        }
        panel->filter_coaches(filter);
        std::string names;
        for (int32_t i = 0; i < panel->listed_coaches.count; ++i)
        {
            const auto* c = static_cast<COACH*>(panel->listed_coaches.items[i]);
            names += (names.empty() ? "" : "|") + std::string(c->get_first_name()) + " " + c->get_last_name();
        }
        return names;
    }
    // Declared after frame and coaches, so it is also destroyed before them when the fixture goes.
    std::unique_ptr<COACH_LIST_PANEL> panel;
};

constexpr uint8_t IS = TABLE_FILTER_IS, IS_NOT = TABLE_FILTER_IS_NOT, BETWEEN = TABLE_FILTER_IS_BETWEEN,
                  CONTAINS = TABLE_FILTER_CONTAINS, ENDS = TABLE_FILTER_ENDS_WITH,
                  AT_LEAST = TABLE_FILTER_IS_AT_LEAST;
const char* const EVERYONE = "Ray Mason|Sonny Mason|Al Smith|Bo Smithson";

TEST_F(CoachListPanel, FilterEdgeCasesAsATable)
{
    make(COACH_LIST_ALL);
    const struct
    {
        const char* what;
        std::vector<CONDITION> conditions;
        const char* expected;
    } rows[] = {
        {"no condition", {}, EVERYONE},
        {"first off, then And", {{1009, IS, "", 40, 0, 0, 0}, {1009, AT_LEAST, "", 0, 0, 1, 0}}, ""},
        {"Is Between 60 and 40", {{1009, BETWEEN, "", 60, 40, 1, 0}}, EVERYONE},
        {"Is Between 50.9 and 50.2 keeps 50", {{1009, BETWEEN, "", 50.9, 50.2, 1, 0}}, "Sonny Mason"},
        {"Ends With son keeps Ray Mason, not Sonny Mason", {{1004, ENDS, "son", 0, 0, 1, 0}},
         "Ray Mason|Bo Smithson"},
        {"empty Is keeps nobody", {{1006, IS, "", 0, 0, 1, 0}}, ""},
        {"Nationality by id", {{1011, IS, "", 2, 0, 1, 0}}, "Sonny Mason|Bo Smithson"},
        {"Nationality by name", {{1011, CONTAINS, "ica", 0, 0, 1, 0}}, "Ray Mason|Al Smith"},
        {"whole-text Is smithson", {{1006, IS, "SMITHSON", 0, 0, 1, 0}}, "Bo Smithson"},
        {"whole-text Is smith", {{1006, IS, "smith", 0, 0, 1, 0}}, "Al Smith"},
        {"A or B, and C",
         {{1006, IS, "smith", 0, 0, 1, 0}, {1007, IS, "ray", 0, 0, 1, 1}, {1009, AT_LEAST, "", 50, 0, 1, 0}},
         "Al Smith"},
        {"a rating on the coach scale",
         {{1201, AT_LEAST, "", static_cast<double>(get_rating_scale_shown_value(100, RATING_SCALE_1_TO_100)), 0, 1,
           0}},
         "Ray Mason|Sonny Mason"},
        {"Date of Birth never met, an Or decides", {{1008, IS, "", 0, 0, 1, 0}, {1007, IS, "bo", 0, 0, 1, 1}},
         "Bo Smithson"},
        {"Is Not on occupation", {{1001, IS_NOT, "", 7, 0, 1, 0}}, "Sonny Mason|Bo Smithson"},
    };
    // One panel serves every row, so each fill has to replace what the row before left in
    // listed_coaches.
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(listed(row.conditions), row.expected);
    }
    // Set while the panel is already open: the occupation is read at each fill and narrows the
    // list even when there are no conditions.
    COACH_LIST_PANEL::list_occupation = 7;
    EXPECT_EQ(listed({}), "Ray Mason|Al Smith");
    COACH_LIST_PANEL::list_occupation = 5;
    EXPECT_EQ(listed({}), "");
    COACH_LIST_PANEL::list_occupation = 2;
    EXPECT_EQ(listed({}), "") << "an occupation the menu does not offer lists nobody";
}

TEST_F(CoachListPanel, ABadConditionIsToldOnceAFill)
{
    PTRARRAY many{500};
    // The vector owns these coaches and the array only points at them. They are never added to the
    // database.
    std::vector<std::unique_ptr<COACH>> loose;
    for (int32_t i = 0; i < 500; ++i)
    {
        loose.push_back(std::make_unique<COACH>());
        many.add(loose.back().get());
    }
    make(COACH_LIST_ALL, &many);
    // Cleared after make(), so that only messages from the fill are counted.
    hooks.errors.clear();
    TABLE_FILTER filter;
    TABLE_FILTER_CONDITION bad;
    bad.id = 1009;
    // Contains is a text comparison and 1009, the age, is a number. All 500 coaches meet this
    // condition, yet one message is expected, and none of them is listed.
    bad.type = CONTAINS;
    bad.enabled = 1;
    filter.add_condition(bad);
    panel->filter_coaches(filter);
    EXPECT_EQ(panel->listed_coaches.count, 0);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "COACH_LIST_PANEL::filter_coaches - unknown condition.get_type() for is_numeric");
}

TEST_F(CoachListPanel, TypesPagingSharedViewsAndPresets)
{
    hooks.errors.clear();
    make(COACH_LIST_NONE);
    // With an invalid type the panel exists but has no table, so nothing may go through
    // panel->table here.
    EXPECT_EQ(panel->table, nullptr);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "COACH_LIST_PANEL::COACH_LIST_PANEL - invalid type");

    std::vector<std::unique_ptr<COACH>> loose;
    PTRARRAY many{500};
    for (int32_t i = 0; i < 401; ++i)
    {
        loose.push_back(std::make_unique<COACH>());
        many.add(loose.back().get());
    }
    for (const uint8_t selectors : {0, 1})
        for (const int32_t n : {400, 401})
        {
            SCOPED_TRACE(std::to_string(n) + (selectors != 0 ? " page selectors" : " scroll bars"));
            // Set before make(), as the paged flag is checked straight after construction, with no
            // monitor() between.
            PLAYER_LIST_PANEL::lists_use_page_selectors = selectors;
            // Shortens or lengthens the list without touching the pointers: the array holds 401,
            // and a count of 400 hides the last one.
            many.count = n;
            make(COACH_LIST_ALL, &many);
            // Paging needs both the setting and more than 400 coaches: 401 with selectors is
            // paged, 400 with selectors is not, and scroll bars never are.
            EXPECT_EQ((panel->table->get_flags() & TABLE_PAGED) != 0, selectors != 0 && n == 401);
            panel.reset();
        }
    PLAYER_LIST_PANEL::lists_use_page_selectors = 0;

    // Presets only while the table has no saved views; search and shortlist share them.
    make(COACH_LIST_SEARCH);
    ASSERT_EQ(panel->table->saved_views.size(), 3u);
    EXPECT_EQ(panel->table->saved_views[0]->name, "Scout Ratings");
    TABLE_VIEW mine("Mine", coach_columns_scout_ratings(), 1, coach_column_categories());
    // Added through the search list and looked for in the shortlist after the search panel is
    // gone: three presets and this one make four, with "Mine" at index 3.
    panel->table->add_view(mine);
    panel.reset();
    make(COACH_LIST_SHORTLIST);
    ASSERT_EQ(panel->table->saved_views.size(), 4u) << "the staff search's views, no presets added again";
    EXPECT_EQ(panel->table->saved_views[3]->name, "Mine");
}

TEST_F(CoachListPanel, TheOccupationMenuAndTheTitles)
{
    make(COACH_LIST_ALL);
    // The titles, the menu's caption and the rows are brought up to date by monitor(), so it runs
    // before they are read.
    panel->table->monitor();
    ASSERT_NE(panel->occupation_menu, nullptr);
    EXPECT_STREQ(panel->occupation_menu->get_text(), "Preferred Occupation: All Coaches");
    EXPECT_EQ(panel->upper_title, "Default View - No Filter - Preferred Occupation: All Coaches");
    EXPECT_EQ(panel->lower_title, "4 Persons found");
    // The callback gets its panel as an integer. It changes the caption at once, with a small "o"
    // in "occupation"; the next monitor() fills the list and writes the caption with a capital.
    EXPECT_EQ(COACH_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel.get()), 857), 0);
    EXPECT_STREQ(panel->occupation_menu->get_text(), "Preferred occupation: Scout");
    panel->table->monitor();
    EXPECT_STREQ(panel->occupation_menu->get_text(), "Preferred Occupation: Scout");
    EXPECT_EQ(panel->lower_title, "2 Persons found");

    // Another coach list opened later shows scouts too.
    panel.reset();
    make(COACH_LIST_ALL);
    panel->table->monitor();
    EXPECT_EQ(panel->lower_title, "2 Persons found");
    // None of the four coaches has the occupation this command picks, and the title then says "No"
    // instead of 0.
    COACH_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(panel.get()), 855);
    panel->table->monitor();
    EXPECT_EQ(panel->lower_title, "No Persons found");
}

TEST_F(CoachListPanel, SortingByEveryColumnBothWaysFollowsItsComparator)
{
    make(COACH_LIST_ALL);
    // The list is filled by hand in the order the coaches were added, so the test depends on
    // neither the filter nor a sort made by monitor().
    panel->listed_coaches.clear();
    for (int32_t i = 0; i < coaches.count; ++i)
        panel->listed_coaches.add(coaches.items[i]);
    const TABLE_VIEW_COLUMN* columns = coach_columns_default_league();
    // Stops at the first column with id 0 or at the full count, whichever comes first.
    for (int32_t k = 0; k < COACH_COLUMN_COUNT && columns[k].id != 0; ++k)
        for (const uint8_t direction : {0, 1})
        {
            const int32_t id = columns[k].id;
            SCOPED_TRACE(std::to_string(id) + "/" + std::to_string(direction));
            panel->sort_coaches(id, direction);
            COACH_COLUMN_COMPARATOR compare = coach_column_comparator(id);
            // A column without a comparator is still sorted once each way, but there is no order
            // to check.
            if (compare == nullptr)
                continue;
            const int32_t argument = get_coach_column_sort_argument(id, direction);
            for (int32_t i = 1; i < panel->listed_coaches.count; ++i)
                EXPECT_LE(compare(panel->listed_coaches.items[i - 1], panel->listed_coaches.items[i], argument), 0);
        }
    // Names run A to Z with the table's set direction: the flag is inverted for them.
    panel->sort_coaches(1006, 1);
    EXPECT_STREQ(static_cast<COACH*>(panel->listed_coaches.items[0])->get_last_name(), "Mason");
    panel->sort_coaches(1006, 0);
    EXPECT_STREQ(static_cast<COACH*>(panel->listed_coaches.items[0])->get_last_name(), "Smithson");
}

TEST_F(CoachListPanel, AnUnknownColumnStopsTheFillWithTheOldTitles)
{
    make(COACH_LIST_ALL);
    panel->table->monitor();
    const std::string before = panel->upper_title;
    ASSERT_FALSE(before.empty());
    hooks.errors.clear();
    // A view with a column the coach list has no cell for, after one it knows.
    const TABLE_VIEW_COLUMN columns[2] = {TABLE_VIEW_COLUMN("Name", "Name", "", 1004, 0, 10, 0, 1, 0, -1, 0),
                                          TABLE_VIEW_COLUMN("Odd", "Odd", "", 1999, 0, 10, 0, 1, 1, -1, 0)};
    TABLE_VIEW view("Odd", columns, 2, 1, coach_column_categories(), 4);
    panel->table->current_view.copy_from(view);
    // Called directly for rows 0 to 3, both included, which are the four coaches. No monitor()
    // runs in between that could rewrite the titles.
    panel->create_coach_list(panel->table, 0, 3);
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors.back(), "COACH_LIST_PANEL::create_coach_list - invalid column id");
    EXPECT_EQ(panel->upper_title, before);
}

// With scroll bars a long list makes the cells of the rows in view, and of the rows a
// scroll brings into view when it does; the scroll bar spans the whole list, and a
// reader of every cell gets them all.
TEST_F(CoachListPanel, ScrollBarsFillOnlyTheRowsInViewAndTheRestAsTheyAreScrolledTo)
{
    PLAYER_LIST_PANEL::lists_use_page_selectors = 0;
    // 397 more coaches make 401 with the fixture's four, just over the limit at which page
    // selectors would start paging.
    for (int32_t i = 0; i < 397; ++i)
    {
        auto* c = new COACH();
        db->add_coach(c);
        c->set_first_name("Lee", db);
        char last[16];
        // Gives "Zed000" to "Zed396", so a row of these can be told from any other by its surname.
        std::snprintf(last, sizeof last, "Zed%03d", i);
        c->set_last_name(last, db);
        c->position = 7;
        c->age = 50;
        coaches.add(c);
    }
    make(COACH_LIST_ALL);
    TABLE* table = panel->table;
    ASSERT_EQ(table->get_flags() & TABLE_PAGED, 0);
    table->monitor();
    ASSERT_EQ(table->get_row_count(), 401);
    WM_GRID* grid = table->get_grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->row_count, 402) << "the heading and a row per coach";
    EXPECT_TRUE(grid->is_scrolling());
    // Looks through the row's cells for a button showing the surname of the coach at that place in
    // the list. A cell not yet made is null, fails the cast and counts as no name.
    const auto row_has_name = [&](int32_t record)
    {
        const std::string last = static_cast<COACH*>(panel->listed_coaches.items[record])->get_last_name();
        for (int16_t p = 0; p < table->get_columns(); ++p)
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(table->get_cell(p, record)))
                if (std::string(button->get_text()).find(last) != std::string::npos)
                    return true;
        return false;
    };
    const auto built = [&](int32_t record) { return table->get_cell(0, record) != nullptr; };
    EXPECT_TRUE(row_has_name(0));
    EXPECT_FALSE(built(200));
    EXPECT_FALSE(built(400));
    // Counts the rows made from the top down to the first gap, so rows made further down would not
    // be included.
    const int32_t made_first = [&]
    {
        int32_t n = 0;
        while (n < 401 && built(n))
            ++n;
        return n;
    }();
    EXPECT_GT(made_first, grid->last_visible_row) << "the rows in view";
    EXPECT_LT(made_first, 100) << "not the whole list";

    // Scrolled to the end: the last rows come, the middle stays empty.
    grid->scroll.set_value(0);
    table->monitor();
    EXPECT_TRUE(row_has_name(400));
    EXPECT_FALSE(built(200));
    // A reader of every row asks for the rest.
    table->fill_missing_rows(0, 400);
    for (int32_t r = 0; r < 401; ++r)
        ASSERT_TRUE(row_has_name(r)) << r;
    // A refresh starts again from the rows in view.
    table->request_refresh(0);
    table->monitor();
    EXPECT_TRUE(row_has_name(400)) << "the scroll position is kept and its rows filled";
    // Row 200 was made by fill_missing_rows above, so an empty cell here shows that the refresh
    // dropped the old cells.
    EXPECT_FALSE(built(200));
}
} // namespace coach_list_panel_test
