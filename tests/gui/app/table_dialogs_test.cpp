// The "Edit Filters" and "Edit Views" dialogs (selection after deletes, renames, what
// Ok and Cancel hand back) and the "Customize View" dialog (sizes by the largest
// category, boxes filled column by column, Clear on one tab, fixed columns, the repeat
// choice, the first tab, a view of 25 categories with long captions).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/app/table.h"
#include "gui/app/table_filters_dialog.h"
#include "gui/app/table_name_prompt.h"
#include "gui/app/table_view_columns_dialog.h"
#include "gui/app/table_views_dialog.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "platform/keyboard_handler.h"

namespace table_dialogs_test
{
// Drives the three table dialogs without a screen, by firing button callbacks and calling monitor
// where a running program would do so on its own. Each dialog edits data of its own, and the tests
// compare that with the table to show that nothing reaches it early. In place of a press on Ok,
// the tests call the applying step directly, action_changes or apply_view. Dialogs are mostly left
// open at the end of a test, while the table belongs to the fixture.
int32_t ok_presses = 0;

WM_RESULT_CODE caller(WM_SCREEN_OBJECT*, intptr_t, intptr_t command)
{
    if (command == 2)
        ++ok_presses;
    return 4;
}

// columns_per_category[c] columns in category c (ids 1000 + c); all visible.
TABLE_VIEW view_with(const std::vector<int32_t>& columns_per_category, size_t caption_length = 0)
{
    std::vector<TABLE_VIEW_COLUMN> columns;
    std::vector<TABLE_VIEW_CATEGORY> categories;
    // Ids run on from one category to the next: {5, 2} gives columns 0 to 4 in category 1000, and
    // 5 and 6 in category 1001. A column's id is therefore also its index in the view as built
    // here.
    int16_t id = 0;
    for (size_t c = 0; c < columns_per_category.size(); ++c)
    {
        std::string caption = "Category " + std::to_string(c);
        // Pads with "x" up to the length asked for. The default of 0 leaves the short caption
        // alone, and a caption is never shortened here.
        if (caption_length > caption.size())
            caption.append(caption_length - caption.size(), 'x');
        categories.emplace_back(caption.c_str(), static_cast<int16_t>(1000 + c));
        for (int32_t i = 0; i < columns_per_category[c]; ++i, ++id)
            columns.emplace_back(("Col " + std::to_string(id)).c_str(), "", "", id,
                                 static_cast<int16_t>(1000 + c), 10, 0, 1, id, -1, 0);
    }
    return TABLE_VIEW("Test", columns.data(), static_cast<int32_t>(columns.size()), 1, categories.data(),
                      static_cast<int32_t>(categories.size()));
}

class TableDialogsTest : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        ok_presses = 0;
    }
    void TearDown() override
    {
        // The base teardown runs while the table still exists, because dialogs that a test left
        // open were given a pointer to it. The skin goes last, after the widgets that use it.
        HEADLESS_GUI::TearDown();
        delete table;
        reset_gui_skin();
    }
    TABLE_VIEW_COLUMNS_DIALOG* columns_dialog(const TABLE_VIEW& view, uint8_t options = 0)
    {
        auto* d =
            new TABLE_VIEW_COLUMNS_DIALOG(&get_gui_skin(), "Customize View", view, options, "Cancel", 0, 1,
                                          DIALOG_BUTTON_CANCEL, "Ok", 0, 2, DIALOG_BUTTON_POSITIVE, caller);
        // The dialog registers itself as a top-level object, as the program's own windows are, so
        // it is part of top_level_list from here on.
        d->add_top_level_object(d, false);
        return d;
    }
    // A table (no stored files) with saved filters named by the list.
    TABLE* table_with_filters(const std::vector<std::string>& names)
    {
        // Stores the table in the fixture, which deletes only the last one at the end. Call this
        // once in a test, and before filters_dialog, which hands the pointer on.
        table = new TABLE(&get_gui_skin(), 0, 0, 299, 199, view_with({3}), nullptr, nullptr,
                          TABLE_NO_INITIAL_FILL, 6);
        for (const std::string& n : names)
        {
            TABLE_FILTER f;
            f.name = n;
            table->add_filter(f);
        }
        return table;
    }
    TABLE_FILTERS_DIALOG* filters_dialog()
    {
        const DIALOG_BUTTON_SPEC buttons[2] = {{"Cancel", 0, 1, DIALOG_BUTTON_CANCEL, caller, 0, 0},
                                               {"Ok", 0, 2, DIALOG_BUTTON_POSITIVE, caller, 0, 0}};
        auto* d = new TABLE_FILTERS_DIALOG(&get_gui_skin(), "Edit Filters", table, buttons, 2);
        d->add_top_level_object(d, false);
        return d;
    }
    static void select(TABLE_LIST_DIALOG* d, int32_t item)
    {
        // The dialog gets a monitor call before the line is looked up, so that the list has caught
        // up with earlier changes, and another after the press.
        d->monitor();
        WM_SCREEN_OBJECT* line = d->get_list()->get_cell(0, item);
        // A failing ASSERT in a helper leaves only the helper: the test goes on after select
        // returns, with nothing selected.
        ASSERT_NE(nullptr, line);
        line->fire_callback();
        d->monitor();
    }
    static std::vector<std::string> names(const TABLE_FILTERS_DIALOG* d)
    {
        // Reads the dialog's own entries, which differ from the table's saved filters until the
        // changes are applied.
        std::vector<std::string> out;
        for (const TABLE_FILTER* f : d->get_items())
            out.push_back(f->name);
        return out;
    }
    static bool ok_enabled(DIALOG_BASE* d)
    {
        // Looks for the button by its kind and not by its place, since the dialogs do not all have
        // the same buttons. A dialog without a positive button counts as disabled.
        for (int32_t i = 0; i < d->record_count; ++i)
            if (d->records[i].kind == DIALOG_BUTTON_POSITIVE)
                return d->records[i].button->enabled;
        return false;
    }
    // The rename box opened last.
    static ENTER_TEXT_DIALOG* rename_box()
    {
        // Searches from the end, where the newest objects are, so an older box still in the list
        // is not picked up. Returns null when no box is open.
        for (auto it = top_level_list.rbegin(); it != top_level_list.rend(); ++it)
            if (auto* p = dynamic_cast<ENTER_TEXT_DIALOG*>(*it))
                return p;
        return nullptr;
    }
    WM_CHECK_BOX* box_at(TABLE_VIEW_COLUMNS_DIALOG* d, int16_t column, int32_t row)
    {
        // Gives null both for an empty cell and for one that holds some other widget, so a test
        // can also use it to show that a place is free.
        return dynamic_cast<WM_CHECK_BOX*>(d->check_box_grid->get_cell(column, row));
    }
    TABLE* table = nullptr;
};

TEST_F(TableDialogsTest, DeletingSelectsTheNextEntryElseThePreviousElseNone)
{
    table_with_filters({"A", "B", "C"});
    TABLE_FILTERS_DIALOG* d = filters_dialog();
    // The dialog opens with nothing selected, so there is nothing to delete or rename yet.
    EXPECT_FALSE(d->get_delete_button()->enabled);
    EXPECT_FALSE(d->get_rename_button()->enabled);
    EXPECT_FALSE(ok_enabled(d));
    select(d, 1);
    EXPECT_TRUE(d->get_delete_button()->enabled);
    EXPECT_FALSE(ok_enabled(d)) << "a selection alone changes nothing";
    d->get_delete_button()->fire_callback();
    EXPECT_EQ((std::vector<std::string>{"A", "C"}), names(d));
    // B at index 1 is gone and C has moved up into its place, so the selected index stays 1 and
    // now means C.
    EXPECT_EQ(1, d->get_selected()) << "the third entry, now second";
    EXPECT_TRUE(ok_enabled(d));
    d->get_delete_button()->fire_callback();
    // Deleting C leaves only A. Index 1 no longer exists, so the selection steps back to 0.
    EXPECT_EQ(0, d->get_selected()) << "the last one gone: the one before it";
    d->get_delete_button()->fire_callback();
    EXPECT_EQ(-1, d->get_selected());
    EXPECT_FALSE(d->get_delete_button()->enabled);
    EXPECT_FALSE(d->get_rename_button()->enabled);
    d->monitor();
    // An emptied list is a change like any other, and another monitor call does not turn "Ok" off
    // again.
    EXPECT_TRUE(ok_enabled(d));
    EXPECT_EQ(0, d->get_list()->row_count);
    // Cancel keeps the table's list; Ok empties it.
    EXPECT_EQ(3u, table->saved_filters.size());
    d->action_changes();
    EXPECT_TRUE(table->saved_filters.empty());
}

TEST_F(TableDialogsTest, RenamesReadTheirOwnBoxAndReachTheTableOnlyOnOk)
{
    table_with_filters({"A", "B"});
    TABLE_FILTERS_DIALOG* d = filters_dialog();
    select(d, 0);
    d->get_rename_button()->fire_callback();
    ENTER_TEXT_DIALOG* box = rename_box();
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ("Rename Filter", box->get_title());
    EXPECT_EQ("A", box->input->get_text());
    // The limit on the name's length that the typing further down runs into.
    EXPECT_EQ(20, box->input->max_length);
    // Cancelling the box changes nothing and keeps "Ok" as it was.
    EXPECT_EQ(4, box->press_button(DIALOG_BUTTON_CANCEL));
    box->remove_top_level_object(box, true, false);
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), names(d));
    // Opening the rename box and cancelling it does not count as a change.
    EXPECT_FALSE(ok_enabled(d));
    // The same name still counts as a change.
    d->get_rename_button()->fire_callback();
    // The box before was removed from the list, so the pointer has to be fetched again after each
    // press on Rename.
    box = rename_box();
    EXPECT_EQ(4, box->press_button(DIALOG_BUTTON_POSITIVE));
    box->remove_top_level_object(box, true, false);
    d->monitor();
    // The change is noted when the box is confirmed, without comparing the old name with the new
    // one: "A" renamed to "A" is enough.
    EXPECT_TRUE(ok_enabled(d));
    // A new name, typed: at most 20 characters reach the box.
    d->get_rename_button()->fire_callback();
    box = rename_box();
    box->input->set_text("");
    // The box is emptied and given the focus before the keys arrive. Each character is pushed and
    // then taken up by one monitor call, so none waits behind another.
    box->input->set_focus();
    for (char c : std::string("abcdefghijklmnopqrstuvwxyz"))
    {
        push_typed_char(static_cast<uint8_t>(c));
        box->input->monitor();
    }
    // Of the 26 letters the first 20 stay, "a" to "t"; the six after them are dropped.
    EXPECT_EQ("abcdefghijklmnopqrst", box->input->get_text());
    EXPECT_EQ(4, box->press_button(DIALOG_BUTTON_POSITIVE));
    box->remove_top_level_object(box, true, false);
    EXPECT_EQ((std::vector<std::string>{"abcdefghijklmnopqrst", "B"}), names(d));
    // The dialog's entry already has the new name here while the table's filter still has the old
    // one. Only action_changes carries it over.
    EXPECT_EQ("A", table->saved_filters[0]->name) << "the table sees nothing before Ok";
    d->action_changes();
    EXPECT_EQ("abcdefghijklmnopqrst", table->saved_filters[0]->name);
}

TEST_F(TableDialogsTest, EditViewsWorksOnCopiesOfTheSavedViews)
{
    table = new TABLE(&get_gui_skin(), 0, 0, 299, 199, view_with({3}), nullptr, nullptr,
                      TABLE_NO_INITIAL_FILL, 6);
    TABLE_VIEW v;
    v.copy_from(view_with({3}));
    // The name is set after copy_from, which would otherwise leave the view with the name of its
    // source, "Test".
    v.name = "Saved";
    table->add_view(v);
    const DIALOG_BUTTON_SPEC buttons[2] = {{"Cancel", 0, 1, DIALOG_BUTTON_CANCEL, caller, 0, 0},
                                           {"Ok", 0, 2, DIALOG_BUTTON_POSITIVE, caller, 0, 0}};
    auto* d = new TABLE_VIEWS_DIALOG(&get_gui_skin(), "Edit Views", table, buttons, 2);
    d->add_top_level_object(d, false);
    select(d, 0);
    d->get_rename_button()->fire_callback();
    ENTER_TEXT_DIALOG* box = rename_box();
    ASSERT_NE(nullptr, box);
    EXPECT_STREQ("Rename View", box->get_title());
    // Sets the text directly, since the typing itself is covered by the filter test.
    box->input->set_text("Renamed");
    box->press_button(DIALOG_BUTTON_POSITIVE);
    box->remove_top_level_object(box, true, false);
    // Cancel: the dialog goes and the table keeps its name.
    d->remove_top_level_object(d, true, false);
    ASSERT_EQ(1u, table->saved_views.size());
    EXPECT_EQ("Saved", table->saved_views[0]->name);
}

TEST_F(TableDialogsTest, TheLargestCategorySizesTheDialog)
{
    struct CASE
    {
        std::vector<int32_t> categories;
        int16_t per_row;
    };
    // The cases sit at the borders: 10 boxes still fit two to a row and 11 need three; 21 still
    // fit three and 22 need four. {21, 21} stays at three although it has 42 columns in all,
    // because only the largest single category counts.
    for (const CASE& c : {CASE{{10, 4}, 2}, CASE{{3, 11}, 3}, CASE{{22}, 4}, CASE{{21, 21}, 3}})
    {
        TABLE_VIEW_COLUMNS_DIALOG* d = columns_dialog(view_with(c.categories));
        EXPECT_EQ(c.per_row, d->columns_per_row) << c.categories[0];
        EXPECT_EQ(c.per_row, d->check_box_grid->column_count);
    }
}

TEST_F(TableDialogsTest, BoxesFillColumnByColumnAndClearActsOnOneTab)
{
    TABLE_VIEW view = view_with({5, 2});
    // The second category's first column is fixed.
    view.columns[5].flags = TABLE_COLUMN_FIXED_VISIBILITY;
    TABLE_VIEW_COLUMNS_DIALOG* d = columns_dialog(view);
    EXPECT_EQ(1000, d->current_category);
    EXPECT_EQ(nullptr, d->repeat_label);
    EXPECT_EQ(nullptr, d->repeat_list);
    EXPECT_EQ(d->get_container()->height - 1, d->frame->height)
        << "without the repeat row the frame takes it all";
    // Five boxes at two to a row need three rows. The first grid column takes ids 0 to 2 from top
    // to bottom, the second takes 3 and 4, and the last cell stays empty.
    const std::pair<int16_t, int32_t> places[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}};
    for (int16_t id = 0; id < 5; ++id)
    {
        WM_CHECK_BOX* b = box_at(d, places[id].first, places[id].second);
        ASSERT_NE(nullptr, b) << id;
        // The box keeps the id of its column in user_data_2.
        EXPECT_EQ(id, b->user_data_2);
        EXPECT_TRUE(b->checked);
    }
    EXPECT_EQ(nullptr, box_at(d, 1, 2));
    // Clear on the first tab hides its five columns only.
    d->press_button(DIALOG_BUTTON_PLAIN);
    for (int16_t id = 0; id < 5; ++id)
        EXPECT_EQ(0, d->working_view.find_column(id)->visible);
    EXPECT_EQ(1, d->working_view.find_column(5)->visible);
    // Columns 5 and 6 on the other tab are still visible, so the view has something left to show.
    EXPECT_TRUE(ok_enabled(d));
    // The second tab: the fixed column's box is disabled and checked; Clear still
    // hides it, and with nothing visible "Ok" is disabled.
    d->tab_buttons[1]->fire_callback();
    // The tab's boxes are looked up only after this monitor call; pointers to the first tab's
    // boxes are not used again.
    d->monitor();
    EXPECT_EQ(1001, d->current_category);
    WM_CHECK_BOX* fixed = box_at(d, 0, 0);
    ASSERT_NE(nullptr, fixed);
    // The tick comes from the column's visibility and the disabled state from the flag; the two
    // are independent.
    EXPECT_TRUE(fixed->checked);
    EXPECT_FALSE(fixed->box->enabled);
    d->press_button(DIALOG_BUTTON_PLAIN);
    EXPECT_EQ(0, d->working_view.find_column(5)->visible);
    // Columns 0 to 4 were hidden on the first tab and 5 and 6 just now, so none is left in the
    // display order.
    EXPECT_TRUE(d->working_view.display_order.empty());
    EXPECT_FALSE(ok_enabled(d));
    // Ticking one box enables it again.
    WM_CHECK_BOX* other = box_at(d, 1, 0);
    ASSERT_NE(nullptr, other);
    // Fires the button inside the check box, so the tick and the working view change together, as
    // with a real click.
    other->box->fire_callback();
    EXPECT_EQ(1, d->working_view.find_column(6)->visible);
    EXPECT_TRUE(ok_enabled(d));
}

TEST_F(TableDialogsTest, TheRepeatChoiceReachesTheTableOnlyThroughOk)
{
    TABLE_VIEW view = view_with({2, 3});
    // The first column belongs to the second category: that tab comes first.
    std::swap(view.columns[0], view.columns[2]);
    table = new TABLE(&get_gui_skin(), 0, 0, 299, 199, view, nullptr, nullptr, TABLE_NO_INITIAL_FILL, 6);
    TABLE_VIEW_COLUMNS_DIALOG* d =
        columns_dialog(table->current_view, TABLE_VIEW_COLUMNS_DIALOG::OFFER_REPEAT);
    // The opening tab follows the first column of the view and not the first category.
    EXPECT_EQ(1001, d->current_category);
    ASSERT_NE(nullptr, d->repeat_list);
    ASSERT_NE(nullptr, d->repeat_label);
    // The list starts on the repeat count of the view it was given.
    EXPECT_EQ(1, d->repeat_list->selected_value);
    EXPECT_LT(d->frame->y + d->frame->height, d->repeat_label->y) << "the frame stops above the repeat row";
    d->repeat_list->select_value(3, false);
    // The choice is picked up by the list's monitor call, which passes it to the working view.
    d->repeat_list->monitor();
    EXPECT_EQ(3, d->working_view.repeat_count);
    EXPECT_EQ(1, table->current_view.repeat_count);
    // Stands in for Ok: handing the working view to the table is what makes the new repeat count
    // take effect.
    table->apply_view(d->working_view);
    EXPECT_EQ(3, table->get_repeat());
}

TEST_F(TableDialogsTest, AViewOfTwentyFiveCategoriesOffersEveryTab)
{
    // Two columns in each of 25 categories make 50 columns, with ids 0 to 49.
    std::vector<int32_t> counts(25, 2);
    // Captions longer than a caption may be are cut.
    TABLE_VIEW_COLUMNS_DIALOG* d = columns_dialog(view_with(counts, 300));
    ASSERT_EQ(25u, d->tabs.size());
    ASSERT_EQ(25u, d->tab_buttons.size());
    for (const TABLE_VIEW_COLUMNS_DIALOG::TAB& t : d->tabs)
        EXPECT_EQ(255u, t.caption.size());
    // The strip wraps: every tab lies inside the frame.
    for (WM_BUTTON* b : d->tab_buttons)
    {
        // Checks only the left and right edges, which a strip in a single line of 25 tabs would
        // run past.
        EXPECT_GE(b->x, d->frame->x);
        EXPECT_LE(b->x + b->width, d->frame->x + d->frame->width);
    }
    d->tab_buttons[24]->fire_callback();
    d->monitor();
    // Categories count from 1000, so the tab at index 24 is 1024.
    EXPECT_EQ(1024, d->current_category);
    WM_CHECK_BOX* b = box_at(d, 0, 0);
    ASSERT_NE(nullptr, b);
    // The 24 categories before it hold two columns each, so its first id is 48.
    EXPECT_EQ(48, b->user_data_2) << "the last category's first column";
    // check_boxes holds the boxes of the open tab alone, not those of all 50 columns.
    EXPECT_EQ(2u, d->check_boxes.size());
}
} // namespace table_dialogs_test
