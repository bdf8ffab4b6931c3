// The player list's commands and menus, and the "Player Filter" dialog it opens: each
// command's selections, reload flag, captions and result; which selector menus a view
// gets and how long they are; the progress of scouting reports; the dialog's row
// commands, defaults after the next frame, bounds, units, templates, Import, Clear,
// Cancel and OK.
#include "tests/pages/list_panels/player_list_fixture.h"

#include <set>

#include "dialogs/league/attribute_filter_dialog.h"
#include "dialogs/league/attribute_player_filter_dialog.h"
#include "dialogs/league/coach_filter_dialog.h"
#include "dialogs/league/player_filter_dialog.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_menu.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "app/framework/page_base.h"
#include "platform/keyboard_handler.h"
#include "util/utility_functions.h"

namespace player_list_commands_test
{
using PlayerListCommands = player_list_fixture::PLAYER_LIST_FIXTURE;

// Lists a menu's commands in the order of its lines. A missing menu or popup gives an empty list,
// and lines without an item are skipped, so the size counts real entries and not lines.
std::vector<intptr_t> commands_of(const WM_MENU* menu)
{
    std::vector<intptr_t> commands;
    if (menu == nullptr || menu->popup_menu == nullptr)
        return commands;
    for (int32_t r = 0; r < menu->popup_menu->line_count; ++r)
        if (WM_BUTTON* item = menu->popup_menu->get_item(r))
            commands.push_back(item->user_data_2);
    return commands;
}

// Sends commands one after another to the static callback and compares the whole selection after
// each. The selections are static and carry over from row to row, so a row states the sum of the
// commands so far, and reordering the rows changes what they must expect.
TEST_F(PlayerListCommands, CommandsAsATable)
{
    make(PLAYER_LIST_DRAFT_POOL);
    panel->table->monitor();
    const intptr_t self = reinterpret_cast<intptr_t>(panel.get());
    // A command is a base plus a value: 405 is level 5, 605 split 5, 741 double split 41, 802
    // position 2, 916 show group 16 and 200007 scout 7. Level and league displace each other: 1001
    // sets league 1 and puts level 3 back to 0, and 405 then clears the league again.
    const struct
    {
        int32_t command;
        int32_t scout, level, league, split, double_split, position, show;
        // Expected to be 1 after a level, league, split, double split, position or show command.
        // Choosing a scout leaves it 0, because that changes the view of the ratings and not the
        // statistics.
        uint8_t reload;
        WM_RESULT_CODE result;
    } rows[] = {
        {22, -1, 0, 0, 1, 0, 0, 0, 0, 0},        {200007, 7, 0, 0, 1, 0, 0, 0, 0, 0},
        {403, 7, 3, 0, 1, 0, 0, 0, 1, 0},        {1001, 7, 0, 1, 1, 0, 0, 0, 1, 0},
        {405, 7, 5, 0, 1, 0, 0, 0, 1, 0},        {605, 7, 5, 0, 5, 0, 0, 0, 1, 0},
        {741, 7, 5, 0, 5, 41, 0, 0, 1, 0},       {802, 7, 5, 0, 5, 41, 2, 0, 1, 0},
        {916, 7, 5, 0, 5, 41, 2, 16, 1, 0},      {1, 7, 5, 0, 5, 41, 2, 16, 0, 4},
        {5, 7, 5, 0, 5, 41, 2, 16, 0, 0},        {22, -1, 5, 0, 5, 41, 2, 16, 0, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.command);
        // Cleared before each command, so that a flag raised by an earlier row cannot pass for
        // this one's.
        panel->reload_stats = 0;
        EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, self, row.command), row.result);
        EXPECT_EQ(PLAYER_LIST_PANEL::list_scout_id, row.scout);
        // The page's own copy of the scout has to move together with the list's.
        EXPECT_EQ(PLAYER_LIST_PANEL::page_scout_id, row.scout);
        EXPECT_EQ(PLAYER_LIST_PANEL::list_stats_level, row.level);
        EXPECT_EQ(PLAYER_LIST_PANEL::list_stats_league, row.league);
        EXPECT_EQ(PLAYER_LIST_PANEL::list_stats_split, row.split);
        EXPECT_EQ(PLAYER_LIST_PANEL::list_stats_double_split, row.double_split);
        EXPECT_EQ(PLAYER_LIST_PANEL::list_position, row.position);
        EXPECT_EQ(PLAYER_LIST_PANEL::list_show_group, row.show);
        EXPECT_EQ(panel->reload_stats, row.reload);
    }
    ASSERT_NE(panel->position_menu, nullptr);
    // The captions reflect the state after the last row: position 2 and show group 16, which later
    // commands left alone.
    EXPECT_STREQ(panel->position_menu->get_text(), "Position: Catcher");
    ASSERT_NE(panel->show_menu, nullptr);
    EXPECT_STREQ(panel->show_menu->get_text(), "Show: College Players");

    // OK without a dialog that could apply its changes keeps nothing closed.
    hooks.errors.clear();
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, self, 2), 0);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "PLAYER_LIST_PANEL::handle_callback - unable to action changes");
    // A null panel is reported through the error hook and answered with 0 before anything is read
    // from it.
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, 0, 22), 0);
    EXPECT_EQ(hooks.errors.back(), "PLAYER_LIST_PANEL::handle_callback - invalid player list panel");
}

// Builds a new panel for each view and checks which menus exist. A menu that does not apply is a
// null pointer, not a disabled menu, so code that uses one has to test it first.
TEST_F(PlayerListCommands, SelectorMenusFollowTheView)
{
    const struct
    {
        const char* view;
        // When set, it takes away the double split menu alone: the third row has the same batting
        // view as the first and still gets all 63 splits.
        uint8_t single_split;
        bool scope, split, double_split, scouting;
        size_t splits;
    } rows[] = {
        {"Batting Stats 1", 0, true, true, true, false, 63},
        {"Pitching Stats 1", 0, true, true, true, false, 30},
        {"Batting Stats 1", 1, true, true, false, false, 63},
        {"Fielding Ratings", 0, false, false, false, true, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.view);
        // The old panel is destroyed before the next one is constructed. Without this, make_unique
        // would build the new panel first and the old one's destructor would run afterwards, over
        // static state that both share.
        panel.reset();
        panel = std::make_unique<PLAYER_LIST_PANEL>(0, 0, 319, 219, PLAYER_LIST_LEAGUE, &players, 0, frame.get(),
                                                    row.single_split, 0);
        panel->table->select_view_by_name(row.view);
        panel->table->monitor();
        // Without this check a misspelt view name could leave the panel on another view, and the
        // menu checks would then judge the wrong one.
        ASSERT_EQ(panel->table->current_view.name, row.view);
        EXPECT_EQ(panel->scope_menu != nullptr, row.scope);
        EXPECT_EQ(panel->split_menu != nullptr, row.split);
        EXPECT_EQ(panel->double_split_menu != nullptr, row.double_split);
        EXPECT_EQ(panel->scouting_menu != nullptr, row.scouting);
        EXPECT_EQ(panel->show_menu, nullptr) << "the Show menu is the draft pool's";
        ASSERT_NE(panel->position_menu, nullptr);
        EXPECT_EQ(commands_of(panel->position_menu).size(), 15u);
        if (row.split)
        {
            EXPECT_EQ(commands_of(panel->split_menu).size(), row.splits);
        }
        if (row.double_split)
        {
            const std::vector<intptr_t> doubles = commands_of(panel->double_split_menu);
            // Three splits cannot be chosen as the second one, those of commands 722 to 724, so 63
            // splits leave 60 entries and 30 leave 27.
            EXPECT_EQ(doubles.size(), row.splits - 3);
            for (intptr_t c : doubles)
                EXPECT_TRUE(c < 722 || c > 724) << c;
        }
        if (row.scope)
        {
            EXPECT_EQ(commands_of(panel->scope_menu).back(), 1001) << "the world's league ends the Scope menu";
        }
        if (row.scouting)
        {
            // Command 22 sets the scout to -1. It is the sole entry when no head scout applies,
            // and the menu exists even then.
            EXPECT_EQ(commands_of(panel->scouting_menu), std::vector<intptr_t>{22}) << "no team, no head scout";
        }
        // The menus start where the table's own menus end when that is from 300 to 800,
        // else at 320.
        int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        panel->table->get_client_area(&x1, &y1, &x2, &y2);
        const int16_t start = x1 >= 300 && x1 <= 800 ? x1 : 320;
        EXPECT_EQ(panel->menu_row_x, start);
        // menu_row_x counts from the table's left edge, while the menu's own x includes the
        // table's position.
        EXPECT_EQ(panel->position_menu->x, panel->table->x + start);
    }
}

// The limit is tested on both sides: 2000 players show no bar, 2001 show one of 20 steps. The step
// count is far below the number of players, so the bar does not advance once per player.
TEST_F(PlayerListCommands, ScoutingReportsShowAProgressBarAbove2000Players)
{
    // Keeps the players alive while the static source list is in use.
    std::vector<std::unique_ptr<PLAYER>> loose;
    for (const int32_t n : {2000, 2001})
    {
        // Emptied in each pass; otherwise the second pass would count 4001 players instead of
        // 2001.
        PLAYER_LIST_PANEL::list_source_players.clear();
        for (int32_t i = 0; i < n; ++i)
        {
            loose.push_back(std::make_unique<PLAYER>());
            PLAYER_LIST_PANEL::add_player(loose.back().get());
        }
        PLAYER_LIST_PANEL::assign_scouting_reports();
        EXPECT_EQ(PLAYER_LIST_PANEL::last_progress_total, n == 2000 ? 0 : 20) << n;
        // The steps taken must equal the announced total, so the bar ends full and is not left
        // short.
        EXPECT_EQ(PLAYER_LIST_PANEL::last_progress_steps, n == 2000 ? 0 : 20) << n;
    }
    // The static list outlives this test and loose does not, so it must be emptied before the
    // players are destroyed.
    PLAYER_LIST_PANEL::list_source_players.clear();
}

// Drives the filter dialog the way its controls do: a helper changes a control and then sends the
// command the control would send. Commands that change a row's layout take effect in the next
// dialog->monitor(), so tests call it before looking at the new controls.
class PlayerFilterDialog : public player_list_fixture::PLAYER_LIST_FIXTURE
{
  protected:
    // Opens the dialog through the panel and remembers it. The function returns void because the
    // ASSERT macros need that.
    void open()
    {
        panel->customize_filter();
        dialog = panel->filter_dialog;
        ASSERT_NE(dialog, nullptr);
    }
    // A control of row r's column c, as its callback would report it.
    template <typename T>
    T* cell(int16_t c, int32_t r)
    {
        // Null stands both for an empty cell and for a control of another type. Note the order of
        // the arguments: column first, then row.
        return dynamic_cast<T*>(dialog->condition_grid->get_cell(c, r));
    }
    // Selects a value in a row's list and reports it with the command base plus the row number, so
    // row 1 of the And/Or column sends FILTER_COMMAND_JOIN + 1. Returns what the dialog's callback
    // returns.
    WM_RESULT_CODE pick(int16_t column, int32_t r, int32_t value, int32_t base)
    {
        auto* list = cell<WM_LIST_BOX>(column, r);
        EXPECT_NE(list, nullptr) << "column " << column << " row " << r;
        // A function that returns a value cannot use ASSERT, so a missing list is recorded by the
        // EXPECT above and the null pointer is avoided here.
        if (list == nullptr)
            return 0;
        list->select_value(value, true);
        return FILTER_DIALOG::handle_callback(list, reinterpret_cast<intptr_t>(dialog), base + r);
    }
    // Sets the text and confirms it with a command, as Return does. A test of text left
    // unconfirmed calls set_text directly instead. The caller adds the row to the command; the
    // plain base means row 0.
    void type_into(WM_TEXT_EDIT* edit, const char* text, int32_t command)
    {
        ASSERT_NE(edit, nullptr);
        edit->set_text(text);
        FILTER_DIALOG::handle_callback(edit, reinterpret_cast<intptr_t>(dialog), command);
    }
    WM_RESULT_CODE send(int32_t command)
    {
        return FILTER_DIALOG::handle_callback(nullptr, reinterpret_cast<intptr_t>(dialog), command);
    }
    // Returns a reference into the filter's vector, which inserting or removing a row can
    // invalidate. Tests fetch the condition anew each time and do not hold on to it.
    const TABLE_FILTER_CONDITION& condition(int32_t r) { return dialog->filter.conditions[static_cast<size_t>(r)]; }
    // Set by open(). Once OK or Cancel has closed the dialog, open() must run again before this is
    // used.
    PLAYER_FILTER_DIALOG* dialog = nullptr;
};

TEST_F(PlayerFilterDialog, OpensOnOneBlankRowAndAColumnChoiceTakesItsDefaultsAfterTheNextFrame)
{
    make(PLAYER_LIST_LEAGUE);
    open();
    EXPECT_STREQ(dialog->get_title(), "Player Filter");
    ASSERT_EQ(dialog->filter.get_condition_count(), 1);
    // A blank row is a real condition with id -1 and no type, so the condition count includes it.
    EXPECT_EQ(condition(0).id, -1);
    EXPECT_EQ(condition(0).type, FILTER_NO_TYPE);
    EXPECT_EQ(cell<WM_LIST_BOX>(1, 0), nullptr) << "the first row has no And/Or";
    EXPECT_EQ(dialog->condition_grid->get_cell(3, 0), nullptr) << "no comparison without a column";
    EXPECT_FALSE(dialog->import_menu->enabled) << "nothing saved to import";

    // Each id once in the column list: the second EYE and K's rows are not offered.
    std::multiset<int32_t> ids;
    auto* columns = cell<WM_LIST_BOX>(2, 0);
    ASSERT_NE(columns, nullptr);
    for (int32_t r = 0; r < columns->popup_menu->line_count; ++r)
        if (WM_BUTTON* item = columns->popup_menu->get_item(r))
            ids.insert(static_cast<int32_t>(item->user_data_2));
    EXPECT_EQ(ids.size(), 95u);
    EXPECT_EQ(ids.count(104), 1u);

    // The default comparison depends on the column: 7 starts as Is Between, 526 as Is At Least,
    // the text column 2 and the list column 16 as Is. All are picked in the same row, so each
    // choice must also drop what the one before it left.
    const struct
    {
        int16_t id;
        uint8_t type;
    } rows[] = {{7, TABLE_FILTER_IS_BETWEEN}, {526, TABLE_FILTER_IS_AT_LEAST}, {2, TABLE_FILTER_IS},
                {16, TABLE_FILTER_IS}, {-1, FILTER_NO_TYPE}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.id);
        pick(2, 0, row.id, FILTER_COMMAND_COLUMN);
        EXPECT_EQ(condition(0).id, row.id);
        // The callback only stores the column and marks the row; monitor() then builds the
        // controls and sets the default type. The list that sends the command is itself one of
        // that row's controls.
        EXPECT_EQ(condition(0).type, FILTER_NO_TYPE) << "reset until the row is built again";
        EXPECT_EQ(condition(0).enabled, row.id != -1 ? 1 : 0);
        dialog->monitor();
        EXPECT_EQ(condition(0).type, row.type);
        // -1 means that no rebuild is pending.
        EXPECT_EQ(dialog->rebuild_first_row, -1);
    }
    // The position list stores its default.
    pick(2, 0, 16, FILTER_COMMAND_COLUMN);
    dialog->monitor();
    // The list shows its first choice without a pick by the user, so that choice has to be in the
    // condition too, or OK would hand over something other than what is seen.
    EXPECT_EQ(condition(0).value, 1.0);
}

// A bound typed and left without Return counts when OK is clicked; a bound shown rounded
// and not touched stays as stored; the untouched second bound stays unset.
TEST_F(PlayerFilterDialog, OkTakesTheBoundsTypedWithoutReturn)
{
    make(PLAYER_LIST_LEAGUE);
    open();
    pick(2, 0, 7, FILTER_COMMAND_COLUMN);
    dialog->monitor();
    pick(3, 0, TABLE_FILTER_IS_AT_LEAST, FILTER_COMMAND_TYPE);
    // The comparison decides which control holds the bound, a single edit here or a grid of two
    // for Is Between, so the row is built again before the edit is fetched.
    dialog->monitor();
    auto* bound = cell<WM_TEXT_EDIT>(4, 0);
    ASSERT_NE(bound, nullptr);
    bound->set_text("30"); // typed, as keys do, no Return
    // -1 marks a bound that is not set. Typing alone sends no command, so the condition still
    // holds it.
    EXPECT_EQ(condition(0).value, -1.0);
    // action_changes reads the edits itself and hands the filter to the table. The dialog stays
    // usable afterwards, which the test relies on by calling it three times.
    ASSERT_TRUE(dialog->action_changes());
    ASSERT_EQ(panel->table->current_filter.get_condition_count(), 1);
    EXPECT_EQ(panel->table->current_filter.conditions[0].value, 30.0);

    // Is Between with 25.9 confirmed shows "25": OK keeps 25.9 and the unset bound.
    pick(3, 0, TABLE_FILTER_IS_BETWEEN, FILTER_COMMAND_TYPE);
    dialog->monitor();
    // For Is Between the cell holds a small grid: the first bound is in column 0 and the second in
    // column 2.
    auto* pair = cell<WM_GRID>(4, 0);
    ASSERT_NE(pair, nullptr);
    type_into(dynamic_cast<WM_TEXT_EDIT*>(pair->get_cell(0, 0)), "25.9", FILTER_COMMAND_VALUE_EDIT);
    // Builds the row's controls again from the stored condition, so the edit now shows the
    // formatted value, "25", instead of the typed "25.9". Reading that text back on OK would lose
    // the .9.
    dialog->create_condition_controls(0, 0, false);
    pair = cell<WM_GRID>(4, 0);
    ASSERT_STREQ(dynamic_cast<WM_TEXT_EDIT*>(pair->get_cell(0, 0))->text.c_str(), "25");
    ASSERT_TRUE(dialog->action_changes());
    EXPECT_EQ(panel->table->current_filter.conditions[0].value, 25.9);
    EXPECT_EQ(panel->table->current_filter.conditions[0].secondary_value, -1.0);
    // The second bound typed without Return.
    dynamic_cast<WM_TEXT_EDIT*>(pair->get_cell(2, 0))->set_text("33");
    ASSERT_TRUE(dialog->action_changes());
    // Only the second edit was touched, so the first bound keeps its 25.9 although its edit shows
    // "25".
    EXPECT_EQ(panel->table->current_filter.conditions[0].value, 25.9);
    EXPECT_EQ(panel->table->current_filter.conditions[0].secondary_value, 33.0);
}

TEST_F(PlayerFilterDialog, BoundsUnitsAndRows)
{
    make(PLAYER_LIST_LEAGUE);
    open();
    // Is Between: two edits, each its own bound.
    pick(2, 0, 7, FILTER_COMMAND_COLUMN);
    dialog->monitor();
    auto* pair = cell<WM_GRID>(4, 0);
    ASSERT_NE(pair, nullptr);
    type_into(dynamic_cast<WM_TEXT_EDIT*>(pair->get_cell(0, 0)), "25.9", FILTER_COMMAND_VALUE_EDIT);
    // The number is stored as typed, with its fraction; only the display cuts it.
    EXPECT_EQ(condition(0).value, 25.9);
    EXPECT_EQ(condition(0).secondary_value, -1.0) << "the untouched bound stays unset";
    dialog->create_condition_controls(0, 0, false);
    pair = cell<WM_GRID>(4, 0);
    EXPECT_STREQ(dynamic_cast<WM_TEXT_EDIT*>(pair->get_cell(0, 0))->text.c_str(), "25");
    EXPECT_STREQ(dynamic_cast<WM_TEXT_EDIT*>(pair->get_cell(2, 0))->text.c_str(), "");

    // The number format belongs to the column: 526 shows three decimals without a leading zero,
    // 634 two decimals, and 504 a whole number that is cut and not rounded, so 25.9 reads "25".
    const struct
    {
        int16_t id;
        double bound;
        const char* shown;
    } shown[] = {{526, 0.275, ".275"}, {634, 3.5, "3.50"}, {504, 25.9, "25"}};
    for (const auto& row : shown)
    {
        SCOPED_TRACE(row.shown);
        pick(2, 0, row.id, FILTER_COMMAND_COLUMN);
        dialog->monitor();
        // to_string writes six decimals, such as "0.275000". The expected ".275" can therefore
        // come only from the dialog's own format and not from the typed text.
        type_into(cell<WM_TEXT_EDIT>(4, 0), std::to_string(row.bound).c_str(), FILTER_COMMAND_VALUE_EDIT);
        dialog->create_condition_controls(0, 0, false);
        EXPECT_STREQ(cell<WM_TEXT_EDIT>(4, 0)->text.c_str(), row.shown);
    }

    // Six feet stores 183 centimetres; "12 stone" stores 12.
    height_unit = HEIGHT_UNIT_FEET;
    pick(2, 0, 10, FILTER_COMMAND_COLUMN);
    dialog->monitor();
    EXPECT_EQ(condition(0).type, TABLE_FILTER_IS_AT_LEAST);
    // The list's values are centimetres even when it shows feet: 6 feet are 182.88 cm, rounded to
    // 183. Weight below works differently and keeps the number in the unit shown.
    pick(4, 0, 183, FILTER_COMMAND_VALUE_LIST);
    EXPECT_EQ(condition(0).value, 183.0);
    weight_unit = WEIGHT_UNIT_STONES;
    pick(2, 0, 11, FILTER_COMMAND_COLUMN);
    dialog->monitor();
    pick(4, 0, 12, FILTER_COMMAND_VALUE_LIST);
    EXPECT_EQ(condition(0).value, 12.0);
    // An unknown unit is told and the row stays unfinished.
    hooks.errors.clear();
    weight_unit = 9;
    // A failed list makes the whole call return false. Building stops there, which leaves the
    // later column 5 empty.
    EXPECT_FALSE(dialog->create_condition_controls(0, 0, false));
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors.front(), "PLAYER_FILTER_DIALOG::populate_weight_list_box - invalid weight unit");
    EXPECT_EQ(dialog->condition_grid->get_cell(5, 0), nullptr);
    // Valid units return before the row is built again, because the steps below need a complete
    // row.
    weight_unit = WEIGHT_UNIT_POUNDS;
    height_unit = HEIGHT_UNIT_FEET;
    ASSERT_TRUE(dialog->create_condition_controls(0, 0, false));

    // "+" inserts a blank row below; "-" removes; "-" on the only row blanks it.
    send(FILTER_COMMAND_INSERT + 0);
    dialog->monitor();
    ASSERT_EQ(dialog->filter.get_condition_count(), 2);
    EXPECT_EQ(condition(1).id, -1);
    ASSERT_NE(cell<WM_LIST_BOX>(1, 1), nullptr) << "the second row has its And/Or";
    pick(1, 1, 1, FILTER_COMMAND_JOIN);
    // The And/Or choice is stored in the lower of the two rows it joins, which is why the first
    // row has none.
    EXPECT_EQ(condition(1).logical_or, 1);
    // Removes the first row, so the blank second one moves up and becomes row 0.
    send(FILTER_COMMAND_REMOVE + 0);
    dialog->monitor();
    ASSERT_EQ(dialog->filter.get_condition_count(), 1);
    EXPECT_EQ(condition(0).id, -1);
    // The row gets a column first, so that the removal has something to blank.
    pick(2, 0, 2, FILTER_COMMAND_COLUMN);
    send(FILTER_COMMAND_REMOVE + 0);
    dialog->monitor();
    ASSERT_EQ(dialog->filter.get_condition_count(), 1);
    EXPECT_EQ(condition(0).id, -1) << "the only row stays, blank";
    EXPECT_EQ(send(FILTER_COMMAND_REMOVE + 5), 0) << "a row that is not there is ignored";
}

TEST_F(PlayerFilterDialog, TemplatesImportClearCancelAndOk)
{
    make(PLAYER_LIST_LEAGUE);
    TABLE_FILTER saved;
    saved.name = "Old ones";
    TABLE_FILTER_CONDITION age;
    age.id = 7;
    age.type = TABLE_FILTER_IS_AT_LEAST;
    age.value = 28;
    age.enabled = 1;
    saved.add_condition(age);
    // Added before the dialog opens, so the filter is there when the Import menu is filled.
    panel->table->add_filter(saved);
    open();
    EXPECT_TRUE(dialog->import_menu->enabled);

    // Commands from 200 on choose built-in templates, and 100 is the first saved filter. Each
    // replaces the whole filter instead of adding to it: five in a row still leave one condition,
    // with the new name.
    const struct
    {
        int32_t command;
        const char* name;
        int16_t id;
        double value;
    } templates[] = {{200, "Pitcher", 16, 1}, {201, "Starter", 17, 11}, {202, "Reliever", 17, 12},
                     {203, "Closer", 17, 13}, {100, "Old ones", 7, 28}};
    for (const auto& row : templates)
    {
        SCOPED_TRACE(row.name);
        send(row.command);
        dialog->monitor();
        EXPECT_EQ(dialog->filter.name, row.name);
        ASSERT_EQ(dialog->filter.get_condition_count(), 1);
        EXPECT_EQ(condition(0).id, row.id);
        EXPECT_EQ(condition(0).value, row.value);
        EXPECT_EQ(condition(0).enabled, 1);
    }
    // Cancel leaves the table alone.
    const intptr_t self = reinterpret_cast<intptr_t>(panel.get());
    // Result 4 comes back for Cancel as it does for a successful OK. What tells them apart is the
    // table: its filter is still empty, although the dialog held "Old ones".
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, self, 1), 4);
    EXPECT_EQ(panel->table->current_filter.get_condition_count(), 0);

    // OK hands the filter over; with "Show Filter Columns" its columns show.
    open();
    // The reopened dialog starts over from the table's filter, so the template is chosen again.
    send(100);
    dialog->monitor();
    const TABLE_VIEW_COLUMN* before = nullptr;
    for (const TABLE_VIEW_COLUMN& c : panel->table->current_view.columns)
        if (c.id == 7)
            before = &c;
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, self, 2), 4);
    EXPECT_EQ(panel->table->current_filter.name, "Old ones");
    // The table applies a new filter in its monitor(), so the rows are counted only after that.
    panel->table->monitor();
    EXPECT_EQ(panel->table->get_row_count(), 2) << "the two players of 28 and more";

    // Clear empties name and icon; OK then leaves an unnamed filter of no column.
    open();
    // Buttons are recognised by the sender pointer, with command 0; menu entries and row controls
    // are recognised by their command.
    FILTER_DIALOG::handle_callback(dialog->clear_button, reinterpret_cast<intptr_t>(dialog), 0);
    dialog->monitor();
    EXPECT_EQ(dialog->filter.name, "");
    ASSERT_EQ(dialog->filter.get_condition_count(), 1);
    EXPECT_EQ(condition(0).id, -1);
    pick(2, 0, 3, FILTER_COMMAND_COLUMN);
    dialog->monitor();
    type_into(cell<WM_TEXT_EDIT>(4, 0), "Jordan", FILTER_COMMAND_TEXT);
    dialog->show_filter_columns_box->set_checked(true);
    EXPECT_EQ(PLAYER_LIST_PANEL::handle_callback(nullptr, self, 2), 4);
    EXPECT_EQ(panel->table->current_filter.name, "");
    bool nickname_shown = false;
    for (const TABLE_VIEW_COLUMN& c : panel->table->current_view.columns)
        if (c.id == 3 && c.visible != 0)
            nickname_shown = true;
    EXPECT_TRUE(nickname_shown) << "Show Filter Columns shows the condition's column";
}

TEST_F(PlayerFilterDialog, TheCoachDialogsTemplatesAskForTheUsersScale)
{
    make(PLAYER_LIST_LEAGUE);
    // Set before the template is applied, because the template converts its rating bounds to the
    // user's scale at that moment. The setting is global and is reset at the end.
    rating_display_settings.coach_scout_scale = RATING_SCALE_1_TO_100;
    auto* coach = new COACH_FILTER_DIALOG("Coach Filter", panel->table, 8, "OK", 0, 2, "Cancel", 0, 1, nullptr);
    coach->add_top_level_object(coach, false);
    // The same number means another template in each dialog: 201 is "Starter" in the player filter
    // and "Experienced Scouts" here, although both go through the same static callback.
    FILTER_DIALOG::handle_callback(nullptr, reinterpret_cast<intptr_t>(coach), 201);
    coach->monitor();
    EXPECT_EQ(coach->filter.name, "Experienced Scouts");
    ASSERT_EQ(coach->filter.get_condition_count(), 5);
    EXPECT_EQ(coach->filter.conditions[0].id, 1101);
    EXPECT_EQ(coach->filter.conditions[0].value, 11.0);
    // Condition 0 is the experience bound of 11, a plain number that no scale touches. The four
    // after it are ratings, all joined by And.
    for (int32_t i = 1; i < 5; ++i)
    {
        EXPECT_EQ(coach->filter.conditions[static_cast<size_t>(i)].value, get_rating_scale_value(101, RATING_SCALE_1_TO_100));
        EXPECT_EQ(coach->filter.conditions[static_cast<size_t>(i)].type, TABLE_FILTER_IS_AT_LEAST);
        EXPECT_EQ(coach->filter.conditions[static_cast<size_t>(i)].logical_or, 0);
    }
    // Age defaults to Is Between, other numbers to Is At Least; numbers show whole.
    FILTER_DIALOG::handle_callback(coach->clear_button, reinterpret_cast<intptr_t>(coach), 0);
    coach->monitor();
    // Done by hand because the fixture's pick() works on the player dialog and not on this one.
    auto* columns = dynamic_cast<WM_LIST_BOX*>(coach->condition_grid->get_cell(2, 0));
    ASSERT_NE(columns, nullptr);
    columns->select_value(1009, true);
    FILTER_DIALOG::handle_callback(columns, reinterpret_cast<intptr_t>(coach), FILTER_COMMAND_COLUMN);
    coach->monitor();
    EXPECT_EQ(coach->filter.conditions[0].type, TABLE_FILTER_IS_BETWEEN);
    reset_rating_display_settings();
}
} // namespace player_list_commands_test

namespace attribute_filter_test
{
using player_list_commands_test::PlayerFilterDialog;

// Opens the attribute grid from the filter dialog and checks how its ticks turn into conditions.
// Ticking a new box adds a condition, unticking removes one, and a box left as it was changes
// nothing.
TEST_F(PlayerFilterDialog, AttributesAddAndRemoveConditionsOnce)
{
    make(PLAYER_LIST_LEAGUE);
    panel->customize_filter();
    PLAYER_FILTER_DIALOG* d = panel->filter_dialog;
    ASSERT_NE(d->attributes_button, nullptr) << "the league list offers the attribute grid";
    const intptr_t self = reinterpret_cast<intptr_t>(d);
    // The filter holds a POW condition twice and a blank row after an age condition.
    d->filter.clear();
    TABLE_FILTER_CONDITION pow;
    pow.id = 103;
    pow.type = TABLE_FILTER_IS_AT_LEAST;
    pow.value = 50;
    pow.enabled = 1;
    d->filter.conditions.push_back(pow);
    d->filter.conditions.push_back(pow);
    // The conditions are pushed straight into the vector, so the filter starts with three: POW,
    // POW and a blank one.
    d->filter.conditions.push_back(get_blank_filter_condition());
    FILTER_DIALOG::handle_callback(d->attributes_button, self, 0);
    ATTRIBUTE_FILTER_DIALOG* a = d->open_attribute_dialog;
    ASSERT_NE(a, nullptr);
    std::set<int16_t> ids;
    for (const auto& b : a->boxes)
    {
        // insert reports false in second for an id already in the set, which catches a column
        // offered by two boxes.
        EXPECT_TRUE(ids.insert(b.column_id).second) << "column " << b.column_id << " offered twice";
        // The boxes start out ticked for columns the filter already has; two conditions on one
        // column still make a single ticked box.
        EXPECT_EQ(b.box->checked, b.column_id == 103) << b.column_id;
    }
    EXPECT_EQ(ids.size(), 57u) << "59 rating rows, EYE and K's once each";

    // Is Between 40 and 60 on three new attributes: three And conditions, the first one
    // filling the blank row; POW unchecked loses its first condition only.
    a->condition.type = TABLE_FILTER_IS_BETWEEN;
    // This one condition serves as the pattern for all the ticked attributes; type and bounds are
    // copied from it and only the column id differs.
    a->condition.value = 40;
    a->condition.secondary_value = 60;
    for (auto& b : a->boxes)
        if (b.column_id == 101 || b.column_id == 102 || b.column_id == 401)
            b.box->set_checked(true);
        else if (b.column_id == 103)
            b.box->set_checked(false);
    // OK and Cancel of the attribute grid go to the filter dialog that opened it, not to the grid
    // itself.
    EXPECT_EQ(FILTER_DIALOG::handle_callback(nullptr, self, FILTER_COMMAND_ATTRIBUTES_OK), 4);
    // Three conditions less one POW leave two. The first new attribute fills the blank one and the
    // other two are appended, which makes four.
    ASSERT_EQ(d->filter.get_condition_count(), 4);
    EXPECT_EQ(d->filter.conditions[0].id, 103) << "the second POW condition stays";
    const int16_t added[] = {101, 102, 401};
    for (int32_t i = 0; i < 3; ++i)
    {
        const TABLE_FILTER_CONDITION& c = d->filter.conditions[static_cast<size_t>(i + 1)];
        EXPECT_EQ(c.id, added[i]);
        EXPECT_EQ(c.type, TABLE_FILTER_IS_BETWEEN);
        EXPECT_EQ(c.value, 40.0);
        EXPECT_EQ(c.secondary_value, 60.0);
        EXPECT_EQ(c.enabled, 1);
        EXPECT_EQ(c.logical_or, 0);
    }
    d->monitor();

    // Clear, with a condition already gone meanwhile, then OK: no error, one blank row left.
    FILTER_DIALOG::handle_callback(d->attributes_button, self, 0);
    a = d->open_attribute_dialog;
    // The box for this condition was ticked when the grid opened, so unticking it asks for the
    // removal of something no longer there. That has to pass silently.
    d->filter.remove_condition(0);
    ATTRIBUTE_FILTER_DIALOG::handle_callback(a->clear_button, reinterpret_cast<intptr_t>(a), 0);
    for (const auto& b : a->boxes)
        EXPECT_FALSE(b.box->checked);
    hooks.errors.clear();
    EXPECT_EQ(FILTER_DIALOG::handle_callback(nullptr, self, FILTER_COMMAND_ATTRIBUTES_OK), 4);
    // The message is evaluated only when the check fails, and then the list has a first element.
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
    // Removing the last condition leaves a blank one, so the dialog always has a row to show.
    ASSERT_EQ(d->filter.get_condition_count(), 1);
    EXPECT_EQ(d->filter.conditions[0].id, -1);
    EXPECT_EQ(FILTER_DIALOG::handle_callback(nullptr, self, FILTER_COMMAND_ATTRIBUTES_CANCEL), 4);
}

TEST_F(PlayerFilterDialog, OnlySomeListTypesOfferAttributes)
{
    for (const uint8_t type : {PLAYER_LIST_LEAGUE, PLAYER_LIST_TEAM, PLAYER_LIST_STATISTICS, PLAYER_LIST_DRAFT_POOL,
                               PLAYER_LIST_RETIRED})
    {
        SCOPED_TRACE(type);
        // The previous panel goes before the next is made, as both use the same static list state.
        panel.reset();
        make(type);
        panel->customize_filter();
        const bool offered = type == PLAYER_LIST_LEAGUE || type == PLAYER_LIST_TEAM || type == PLAYER_LIST_STATISTICS;
        EXPECT_EQ(panel->filter_dialog->attributes_button != nullptr, offered);
    }
}
} // namespace attribute_filter_test

namespace scouting_menu_test
{
using player_list_commands_test::commands_of;
using player_list_commands_test::PlayerListCommands;

// The head scout's entry needs a manager with a club, the complete scouting system and
// a head scout who exists.
TEST_F(PlayerListCommands, TheHeadScoutEntryNeedsTeamSystemAndScout)
{
    auto* scout = new COACH();
    db->add_coach(scout);
    scout->set_first_name("Sam", db);
    scout->set_last_name("Seer", db);
    TEAM* team = db->get_team(club);
    ASSERT_NE(team, nullptr);
    HUMAN_MANAGER manager;
    manager.team_id = club;
    // The first row meets all three conditions, and each of the others drops exactly one, so a
    // missing entry can be put down to that one.
    const struct
    {
        bool with_manager;
        uint8_t complete;
        bool with_scout;
        bool entry;
    } rows[] = {{true, 1, true, true}, {false, 1, true, false}, {true, 0, true, false}, {true, 1, false, false}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.with_manager) + std::to_string(row.complete) + std::to_string(row.with_scout));
        // Manager, system and scout are set before the panel is made, because the menu is built
        // from the state it finds then. manager lives on the stack, so the pointer is cleared
        // after the loop.
        db->current_manager = row.with_manager ? &manager : nullptr;
        db->world->complete_scouting_system = row.complete;
        team->head_scout = row.with_scout ? scout->id : 0;
        panel.reset();
        make(PLAYER_LIST_LEAGUE);
        // A ratings view is needed, since statistics views have no scouting menu.
        panel->table->select_view_by_name("Fielding Ratings");
        panel->table->monitor();
        ASSERT_NE(panel->scouting_menu, nullptr);
        const std::vector<intptr_t> commands = commands_of(panel->scouting_menu);
        EXPECT_EQ(commands.size(), row.entry ? 2u : 1u);
        if (row.entry)
        {
            // The scout's id is added to the base 200000, the same form the command table uses for
            // 200007.
            EXPECT_EQ(commands.back(), 200000 + scout->id);
            std::string caption;
            // The entry is found by its command and not by its position, because a popup line may
            // have no item.
            for (int32_t r = 0; r < panel->scouting_menu->popup_menu->line_count; ++r)
                if (WM_BUTTON* item = panel->scouting_menu->popup_menu->get_item(r);
                    item != nullptr && item->user_data_2 == 200000 + scout->id)
                    caption = item->get_text();
            EXPECT_EQ(caption, "Sam Seer (Scouting Director)");
        }
    }
    db->current_manager = nullptr;
}
} // namespace scouting_menu_test

namespace filter_dialog_help_test
{
using player_list_commands_test::PlayerFilterDialog;

// Lives outside the test because the lambda that fills it captures nothing.
std::vector<int32_t> opened_help;

TEST_F(PlayerFilterDialog, F1OpensEachDialogsHelp)
{
    opened_help.clear();
    page_base_services().open_help = [](int32_t id, int32_t, int32_t) { opened_help.push_back(id); };
    make(PLAYER_LIST_LEAGUE);
    panel->customize_filter();
    // The key is set anew before each dialog's monitor(), so neither depends on what the other did
    // with it.
    set_last_key(PC_KEY_F1);
    panel->filter_dialog->monitor();
    auto* coach = new COACH_FILTER_DIALOG("Coach Filter", panel->table, 4, "OK", 0, 2, "Cancel", 0, 1, nullptr);
    coach->add_top_level_object(coach, false);
    set_last_key(PC_KEY_F1);
    coach->monitor();
    // The services are shared by the whole program, so the hook is taken out again before other
    // tests run.
    page_base_services().open_help = nullptr;
    // One entry per dialog, in the order they were run: each opens its own page, and once only.
    EXPECT_EQ(opened_help, (std::vector<int32_t>{1019, 1004}));
}
} // namespace filter_dialog_help_test
