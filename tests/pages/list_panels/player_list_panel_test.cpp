// The player list panel on the headless screen: paging and progress by the number of
// players, the views of each list type, the remembered view slot, the lower title's
// parts, a column without a cell, sorting by a heading, and hostile names shown as
// they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_columns/list_column_catalogue.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/folder.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/utility_functions.h"

namespace player_list_panel_test
{
// Builds player list panels directly on a headless screen and reads back their tables, lower
// titles and static counters. SetUp makes a world with one league, dated 1 July 2012, and a test
// then fills the player array before make() hands its address to a new panel. Changes of view,
// filter or sort are requested on the table and followed by monitor() before the result is read.
// Views, splits, position and the cell maker are static and outlive a single panel, so the order
// of panels within a test matters and the list state is reset around each test.
class PlayerListPanel : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    std::string custom;
    std::unique_ptr<PANEL_FRAME> frame;
    // Owns the players that are not in the database; the array below holds plain pointers to them.
    std::vector<std::unique_ptr<PLAYER>> loose;
    // The 1000 is no limit: the paging test adds up to 5001 players.
    PTRARRAY players{1000};

    void SetUp() override
    {
        // Has to be set before the base set-up runs to have an effect on it.
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        custom = kwel_test::make_temp_folder("custdata");
        FOLDER folder;
        folder.set_from_absolute_path(custom.c_str());
        set_path_variable("$MYCUSTDATA", folder);
        PLAYER_LIST_PANEL::reset_list_state();
        db = new DATABASE("list.lg");
        db->world = new WORLD();
        db->world->date.set_date(1, 7, 2012);
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->league_level = 1;
        league->season_year = 2012;
        db->world->leagues.add(league);
        frame = std::make_unique<PANEL_FRAME>(&get_gui_skin(), 0, 0, 319, 239, "Players", nullptr, 0, -1, 0,
                                              0, nullptr, nullptr, 0, 0);
    }
    void TearDown() override
    {
        // The tests hold their panels in local variables, so these are gone by now and the frame
        // they point to can go first.
        frame.reset();
        PLAYER_LIST_PANEL::reset_list_state();
        delete db;
        db = saved;
        HEADLESS_GUI::TearDown();
        reset_gui_skin();
        remove_path_variable("$MYCUSTDATA");
    }
    // Players in the database, born one day apart (the first the oldest).
    void add_players(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
        {
            auto* p = new PLAYER();
            db->add_player(p);
            p->set_last_name(("Player" + std::to_string(i)).c_str(), db);
            p->set_first_name("Al", db);
            p->league_id = 1;
            // Days stop at 28 so that each month has them all. Player 0 is born on 1 January 1980,
            // player 28 on 1 February 1980 and player 336 on 1 January 1981, so a higher index is
            // always a younger player.
            p->date_of_birth.set_date(static_cast<int8_t>(1 + i % 28), static_cast<int8_t>(1 + i / 28 % 12),
                                      static_cast<int16_t>(1980 + i / 336));
            players.add(p);
        }
    }
    // Players outside the database: enough for the counts that page and show progress.
    void add_loose_players(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
        {
            // The array gets the player's own address, which stays the same when the vector grows
            // and moves its unique_ptrs.
            loose.push_back(std::make_unique<PLAYER>());
            players.add(loose.back().get());
        }
    }
    // The slot picks which remembered view the panel opens on; a test passes another number to
    // keep its view apart from slot 0.
    std::unique_ptr<PLAYER_LIST_PANEL> make(uint8_t type, int32_t slot = 0)
    {
        return std::make_unique<PLAYER_LIST_PANEL>(0, 0, 319, 219, type, &players, 0, frame.get(), 0, slot);
    }
    static std::string cell_text(TABLE* table, int16_t column, int32_t row)
    {
        auto* label = dynamic_cast<WM_SCRIPT*>(table->get_cell_object(column, row));
        return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "<none>";
    }
    // Cell lookups take the place in the current view, not the column id; -1 means the column is
    // not shown.
    static int16_t display_position(TABLE* table, int16_t id)
    {
        for (int16_t p = 0; p < table->get_columns(); ++p)
            if (table->current_view.get_column(p)->id == id)
                return p;
        return -1;
    }
};

TEST_F(PlayerListPanel, PagingAndProgressFollowTheNumberOfPlayers)
{
    // The rows sit on both sides of each limit. With page selectors a list is paged from 201
    // players, without them from 1001, and progress is counted only above 5000: 5000 players give
    // 0 steps, 5001 give 50.
    const struct
    {
        int32_t players;
        uint8_t page_selectors;
        bool paged;
        int32_t progress_steps;
    } rows[] = {{200, 1, false, 0}, {201, 0, false, 0}, {201, 1, true, 0},  {1000, 0, false, 0},
                {1000, 1, true, 0}, {1001, 0, true, 0}, {5000, 0, true, 0}, {5001, 0, true, 50}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.players);
        // The plain pointers go before the players they point to.
        players.clear();
        loose.clear();
        add_loose_players(row.players);
        PLAYER_LIST_PANEL::lists_use_page_selectors = row.page_selectors;
        auto panel = make(PLAYER_LIST_TEAM);
        ASSERT_NE(panel->table, nullptr);
        EXPECT_EQ((panel->table->get_flags() & TABLE_PAGED) != 0, row.paged);
        EXPECT_EQ(PLAYER_LIST_PANEL::last_progress_steps, row.progress_steps);
        EXPECT_EQ(PLAYER_LIST_PANEL::last_progress_total, row.progress_steps);
    }
}

TEST_F(PlayerListPanel, EachListTypeOpensOnItsDefaultAndGetsItsPresetsOnce)
{
    add_players(3);
    // The order matters: the contracts list comes last and leaves its view of 12 columns behind,
    // which the team list below must open on.
    const struct
    {
        uint8_t type;
        size_t presets;
        int32_t shown;
    } rows[] = {{PLAYER_LIST_LEAGUE, 13, 15},
                {PLAYER_LIST_DRAFT, 6, 13},
                {PLAYER_LIST_RETIRED, 5, 15},
                {PLAYER_LIST_TEAM_CONTRACTS, 13, 12}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.type));
        auto panel = make(row.type);
        EXPECT_EQ(panel->table->saved_views.size(), row.presets);
        EXPECT_EQ(panel->table->get_columns(), row.shown);
    }
    // The team list shares the league list's views (no second set) and the contracts
    // list's state file, so it reopens on the view that list was left on.
    auto again = make(PLAYER_LIST_TEAM);
    // A second set of presets would make this 26.
    EXPECT_EQ(again->table->saved_views.size(), 13u);
    EXPECT_EQ(again->table->get_columns(), 12);
}

TEST_F(PlayerListPanel, AViewSlotReopensOnTheViewItClosedOn)
{
    add_players(3);
    {
        // The inner block destroys the panel, so the next one with slot 1 opens from what was
        // remembered and not beside a live list.
        auto panel = make(PLAYER_LIST_TEAM, 1);
        EXPECT_EQ(panel->table->current_view.name, "Default") << "no view is named Batting Stats Set 1";
        panel->table->select_view_by_name("Batting Stats 2");
        panel->table->monitor();
        EXPECT_EQ(panel->table->current_view.name, "Batting Stats 2");
    }
    // Another list type in slot 0 moves to a different view and closes in between. If the slots
    // shared one memory, the last panel would open on Pitching Ratings.
    auto other = make(PLAYER_LIST_LEAGUE, 0);
    other->table->select_view_by_name("Pitching Ratings");
    other->table->monitor();
    other.reset();
    auto panel = make(PLAYER_LIST_TEAM, 1);
    EXPECT_EQ(panel->table->current_view.name, "Batting Stats 2");
}

TEST_F(PlayerListPanel, LowerTitlePartsAsATable)
{
    add_players(2);
    // The pitchers' row lists the one player, so he pitches.
    static_cast<PLAYER*>(players.items[0])->position = 1;
    // Each row sets the static choices and gives the whole title. Scope and splits are named only
    // for statistics views: level 1 reads Majors, split 2 Versus Left and double split 41 Bases
    // Empty, while split 1 and double split 1 add no part. The first row must stay first, since it
    // names no view and later team rows leave theirs remembered.
    const struct
    {
        const char* what;
        const char* view;
        int32_t players;
        int32_t level, split, double_split, position;
        uint8_t type;
        const char* expected;
    } rows[] = {
        {"default view of a team", nullptr, 2, 0, 1, 0, 0, PLAYER_LIST_TEAM,
         "Default View - No Filter - Position: All Players - Scouting by: VSA - 2 Players found"},
        {"statistics view with splits", "Batting Stats 1", 2, 1, 2, 41, 0, PLAYER_LIST_TEAM,
         "Batting Stats 1 View - No Filter - Position: All Players - Stats Scope: Majors - Split: Versus "
         "Left - "
         "Double Split: Bases Empty - 2 Players found"},
        {"one player, scope of rookie leagues", "Pitching Stats 1", 1, 11, 1, 1, 1, PLAYER_LIST_TEAM,
         "Pitching Stats 1 View - No Filter - Position: Pitcher - No Stats Scope - 1 Player found"},
        {"no player in the draft pool", "Fielding Ratings", 0, 0, 1, 0, 0, PLAYER_LIST_DRAFT_POOL,
         "Fielding Ratings View - No Filter - Position: All Players - Scouting by: VSA - No Players found... "
         "(* "
         "High-School Player)"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Setting the count shortens the list without dropping the pointers, so a later row or the
        // filter check can raise it to 2 again.
        players.count = row.players;
        PLAYER_LIST_PANEL::list_stats_level = row.level;
        PLAYER_LIST_PANEL::list_stats_split = row.split;
        PLAYER_LIST_PANEL::list_stats_double_split = row.double_split;
        PLAYER_LIST_PANEL::list_position = row.position;
        auto panel = make(row.type);
        if (row.view != nullptr)
            panel->table->select_view_by_name(row.view);
        panel->table->monitor();
        // The first monitor() takes the chosen view; the refresh and the second one make sure the
        // title is read after a fill with that view.
        panel->table->request_refresh(0);
        panel->table->monitor();
        EXPECT_EQ(panel->lower_title, row.expected);
    }
    players.count = 2;
    auto panel = make(PLAYER_LIST_TEAM);
    // The filter is built here and given no saved name, so the title must call it a custom one.
    TABLE_FILTER filter;
    TABLE_FILTER_CONDITION condition;
    condition.id = 7;
    condition.enabled = 1;
    filter.add_condition(condition);
    panel->table->set_filter(filter);
    panel->table->monitor();
    // Looks for the filter part alone, because this panel may open on a view that an earlier row
    // left.
    EXPECT_NE(panel->lower_title.find(" - Custom Filter (not saved) - "), std::string::npos)
        << panel->lower_title;
}

// Takes the place of the panel's cell maker: it gives no cell for the age column, id 7, and passes
// the other columns on to the plain maker.
WM_SCREEN_OBJECT* no_age_cell(PLAYER* player, int16_t column_id, const WM_STYLE_SET& style,
                              const WM_STYLE_SET& icon_style, bool highlighted, uint8_t type)
{
    if (column_id == 7)
        return nullptr;
    return make_plain_player_cell(player, column_id, style, icon_style, highlighted, type);
}

TEST_F(PlayerListPanel, AColumnWithoutACellStaysEmptyAndIsToldOncePerFill)
{
    add_players(5);
    // A column without text answers false, and the caller may then pass a null destination.
    EXPECT_FALSE(get_player_column_text(static_cast<PLAYER*>(players.items[0]), 523, nullptr));
    std::string text;
    EXPECT_FALSE(get_player_column_text(static_cast<PLAYER*>(players.items[0]), 621, &text));
    // Set before the panel is made, because the rows are already filled when the constructor
    // returns.
    PLAYER_LIST_PANEL::cell_maker = &no_age_cell;
    auto panel = make(PLAYER_LIST_TEAM);
    const int16_t age = display_position(panel->table, 7);
    ASSERT_GE(age, 0);
    EXPECT_EQ(PLAYER_LIST_PANEL::missing_cell_reports, 1) << "five rows, one line";
    EXPECT_EQ(cell_text(panel->table, age, 4), "");
    EXPECT_NE(panel->lower_title.find("5 Players found"), std::string::npos) << "the fill went on";
}

TEST_F(PlayerListPanel, AHeadingClickOnAgeSortsByAgeAndASecondReverses)
{
    add_players(300);
    auto panel = make(PLAYER_LIST_TEAM);
    TABLE* table = panel->table;
    const int16_t age = display_position(table, 7);
    ASSERT_GE(age, 0);
    // Player 299 is born on 20 November 1980 and is 31 on the world's date; player 0, born on 1
    // January 1980, is 32.
    const std::string young_age = std::to_string(
        static_cast<PLAYER*>(players.items[299])->date_of_birth.get_years_until(db->world->date));
    const std::string old_age = std::to_string(
        static_cast<PLAYER*>(players.items[0])->date_of_birth.get_years_until(db->world->date));
    // With equal ages at both ends the order checks below would pass in either direction.
    ASSERT_NE(young_age, old_age);
    for (int32_t click = 0; click < 2; ++click)
    {
        SCOPED_TRACE(click);
        // Does what a heading click leads to: the table travels as an integer and the last
        // argument is the column's place in the view, not its id. The sort is read after
        // monitor().
        TABLE::handle_menu_callback(nullptr, reinterpret_cast<intptr_t>(table), age);
        table->monitor();
        const TABLE_VIEW_COLUMN* key = table->current_view.get_sort_column(0);
        ASSERT_NE(key, nullptr);
        ASSERT_EQ(key->id, 7);
        // The ascending arrow lists the youngest first, the descending one the oldest.
        table->fill_missing_rows(0, 299);
        EXPECT_EQ(cell_text(table, age, 0), key->sort_reversed != 0 ? young_age : old_age);
        EXPECT_EQ(cell_text(table, age, 299), key->sort_reversed != 0 ? old_age : young_age);
    }
}

// A list on one page makes the cells of the rows in and near view; the rest come as
// they are scrolled to or asked for, in the order of the list's sort.
TEST_F(PlayerListPanel, AnUnpagedListMakesTheRowsInViewAndTheRestOnDemand)
{
    // 600 players are enough to leave most rows out of view but stay below the 1001 that force
    // pages; the flag check below confirms that the list is unpaged.
    add_players(600);
    auto panel = make(PLAYER_LIST_TEAM);
    TABLE* table = panel->table;
    ASSERT_EQ(table->get_flags() & TABLE_PAGED, 0);
    const int16_t age = display_position(table, 7);
    ASSERT_GE(age, 0);
    TABLE::handle_menu_callback(nullptr, reinterpret_cast<intptr_t>(table), age);
    table->monitor();
    // The heading click builds the grid again.
    WM_GRID* grid = table->get_grid();
    ASSERT_NE(grid, nullptr);
    const TABLE_VIEW_COLUMN* key = table->current_view.get_sort_column(0);
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(key->id, 7);
    // A row counts as made when its cell in the first column exists.
    const auto built = [&](int32_t record) { return table->get_cell(0, record) != nullptr; };
    EXPECT_TRUE(built(0));
    EXPECT_FALSE(built(300));
    EXPECT_FALSE(built(599));
    int32_t made = 0;
    // Counts the unbroken run of made rows from the top; the bound ends it if the whole list was
    // made.
    while (made < 600 && built(made))
        ++made;
    EXPECT_GT(made, grid->last_visible_row) << "the rows in view";
    EXPECT_LT(made, 150) << "not the whole list";

    // Scrolled to the end: the last rows come, the middle stays empty.
    grid->scroll.set_value(0);
    // A scroll value of 0 stands for the bottom of the list here, so this step must bring row 599
    // and not row 0.
    table->monitor();
    EXPECT_TRUE(built(599));
    EXPECT_FALSE(built(300));
    // The table counts all the players, made or not, so its row count cannot tell which cells
    // exist.
    EXPECT_EQ(table->get_row_count(), 600);
    // A reader of every row asks for the rest: every cell, in age order.
    table->fill_missing_rows(0, 599);
    for (int32_t r = 0; r < 600; ++r)
        ASSERT_TRUE(built(r)) << r;
    const std::string first_age = cell_text(table, age, 0);
    const std::string last_age = cell_text(table, age, 599);
    // Player 599 is born on 12 October 1981 and is 30 on the world's date, against 32 for player
    // 0.
    const std::string young = std::to_string(
        static_cast<PLAYER*>(players.items[599])->date_of_birth.get_years_until(db->world->date));
    const std::string old = std::to_string(
        static_cast<PLAYER*>(players.items[0])->date_of_birth.get_years_until(db->world->date));
    EXPECT_EQ(first_age, key->sort_reversed != 0 ? young : old);
    EXPECT_EQ(last_age, key->sort_reversed != 0 ? old : young);
    // Takes the name column with id 4 if the view shows it, otherwise the one with id 5.
    const int16_t name = display_position(table, 4) >= 0 ? display_position(table, 4) : display_position(table, 5);
    ASSERT_GE(name, 0);
    // Each surname begins with "Player", so a blank or missing cell in any row fails here.
    for (int32_t r = 0; r < 600; ++r)
        ASSERT_NE(cell_text(table, name, r).find("Player"), std::string::npos) << r;
}

TEST_F(PlayerListPanel, HostileNamesAreShownAsTheyAre)
{
    // Texts that markup, quoting, printf formats or bracketed title fields could take for their
    // own; each must come out character for character.
    static const char* const names[] = {"<script>", "O'Neil \"Q\"", "A & B",
                                        "%s %n",    "[%TITLE]",     ":player#1"};
    for (const char* name : names)
    {
        auto* p = new PLAYER();
        db->add_player(p);
        p->set_last_name(name, db);
        p->set_first_name("X", db);
        players.add(p);
    }
    auto panel = make(PLAYER_LIST_TEAM);
    TABLE* table = panel->table;
    // Place 0 is right because the view applied below shows a single column, id 2.
    const int16_t last_name = 0;
    TABLE_VIEW view;
    // The changes are made on a copy, so the table sees them only through apply_view.
    view.copy_from(table->current_view);
    view.name = "%s %n [%TITLE] <b>&";
    for (TABLE_VIEW_COLUMN& column : view.columns)
        column.visible = column.id == 2 ? 1 : 0;
    table->apply_view(view);
    table->monitor();
    std::vector<std::string> shown;
    // One row for each of the six names. The sort decides their order, so the names are searched
    // for and not compared by row.
    for (int32_t r = 0; r < 6; ++r)
        shown.push_back(cell_text(table, last_name, r));
    for (const char* name : names)
        EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << name;
    // rfind from position 0 can match only at the very start, so this checks that the title begins
    // with the view's name unchanged. The view was applied without being saved, hence the "(not
    // saved)".
    EXPECT_EQ(panel->lower_title.rfind("%s %n [%TITLE] <b>& View (not saved) - ", 0), 0u)
        << panel->lower_title;
}
} // namespace player_list_panel_test

namespace player_list_panel_test
{
TEST_F(PlayerListPanel, HeightAndWeightColumnsReadInTheChosenUnits)
{
    add_players(1);
    auto* p = static_cast<PLAYER*>(players.items[0]);
    p->height = 185;
    p->weight = 210;
    // The units are global settings, so they are kept here and put back after the loop.
    const int32_t height_before = height_unit, weight_before = weight_unit;
    struct CASE
    {
        int32_t height_unit, weight_unit;
        const char* height;
        const char* weight;
    };
    // Height is held in centimetres and weight in pounds. 185 cm is 72.8 inches, shown as 6' 0"
    // with the fraction dropped; 210 pounds is 95.3 kg, shown as 95.
    const CASE cases[] = {
        {HEIGHT_UNIT_FEET, WEIGHT_UNIT_POUNDS, "6' 0\"", "210 lbs"},
        {HEIGHT_UNIT_CENTIMETRES, WEIGHT_UNIT_KILOGRAMS, "185 cm", "95 kg"},
    };
    for (const CASE& c : cases)
    {
        height_unit = c.height_unit;
        weight_unit = c.weight_unit;
        // A new panel for each case, so that its cells are made with the units just chosen.
        auto panel = make(PLAYER_LIST_TEAM);
        const int16_t height = display_position(panel->table, 10);
        const int16_t weight = display_position(panel->table, 11);
        ASSERT_GE(height, 0);
        ASSERT_GE(weight, 0);
        EXPECT_EQ(cell_text(panel->table, height, 0), c.height);
        EXPECT_EQ(cell_text(panel->table, weight, 0), c.weight);
    }
    height_unit = height_before;
    weight_unit = weight_before;
}
} // namespace player_list_panel_test

