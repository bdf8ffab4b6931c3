// The bookmarks dialog on copies of the application's bookmarks: deleting the last and
// a middle entry, renaming to an empty title, the columns of a long list, and Cancel
// and OK.
#include "dialogs/application/bookmarks_dialog.h"

#include "app/framework/app_framework.h"
#include "app/framework/page_link_lists.h"
#include "dialogs/application/application_dialog_fixture.h"
#include "gui/app/enter_text_dialog.h"

namespace
{
using namespace application_dialog_test;

// The value goes into the link as an unsigned long after the page id, so links with different
// values differ in more than their title.
PAGE_LINK link_of(int32_t value, const std::string& title)
{
    PAGE_LINK link;
    link.page_id = 3;
    link.write_long(static_cast<uint32_t>(value));
    link.set_title_string(title.c_str());
    return link;
}

class BookmarksDialogTest : public ApplicationDialogTest
{
  protected:
    void SetUp() override
    {
        ApplicationDialogTest::SetUp();
        // The bookmarks are global state, so they are emptied on both sides of a test; leftovers
        // from another test would shift the indexes used here.
        reset_page_link_lists();
    }
    void TearDown() override
    {
        reset_page_link_lists();
        ApplicationDialogTest::TearDown();
    }
    // An ASSERT in a void helper ends the helper but not the calling test, so after a refused
    // bookmark the test goes on with a shorter list.
    void add_bookmarks(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(APP_FRAMEWORK::add_bookmark_page_link(link_of(i, "B" + std::to_string(i))));
    }
    BOOKMARKS_DIALOG* open_dialog()
    {
        const DIALOG_BUTTON_SPEC buttons[2] = {{"OK", 0, 71, DIALOG_BUTTON_POSITIVE, nullptr, 0, 0},
                                               {"Cancel", 0, 70, DIALOG_BUTTON_NEGATIVE, nullptr, 0, 0}};
        dialog = new BOOKMARKS_DIALOG(nullptr, "Edit Bookmarks", buttons, 2);
        dialog->add_top_level_object(dialog, false);
        dialog->monitor();
        return dialog;
    }
    // The handler is static and finds its dialog through the pointer passed as an integer; with
    // the grid as sender, the last argument is the bookmark's index. The monitor() pass comes
    // before a test reads the dialog's state.
    void select(int index)
    {
        BOOKMARKS_DIALOG::handle_callback(dialog->get_grid(), reinterpret_cast<intptr_t>(dialog), index);
        dialog->monitor();
    }
    void press_delete()
    {
        BOOKMARKS_DIALOG::handle_callback(dialog->get_delete_button(), reinterpret_cast<intptr_t>(dialog), 0);
        dialog->monitor();
    }
    // This reads the dialog's working copy, while application_titles() reads the global list; an
    // edit shows in the first at once and in the second after action_changes(). A null title
    // becomes "(none)", which keeps it apart from an empty one.
    std::vector<std::string> titles() const
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < dialog->get_count(); ++i)
            out.emplace_back(dialog->get_link(i).get_title() != nullptr ? dialog->get_link(i).get_title()
                                                                        : "(none)");
        return out;
    }
    static std::vector<std::string> application_titles()
    {
        std::vector<std::string> out;
        for (const PAGE_LINK& link : page_link_lists.bookmarks)
            out.emplace_back(link.get_title() != nullptr ? link.get_title() : "(none)");
        return out;
    }

    BOOKMARKS_DIALOG* dialog = nullptr;
};

TEST_F(BookmarksDialogTest, DeletingTheLastSelectsTheNewLastAndAMiddleOneKeepsItsPlace)
{
    add_bookmarks(4);
    open_dialog();
    // Indexes start at 0: taking B3 at index 3 leaves B0 to B2, and the selection steps back from
    // 3 to 2.
    select(3);
    press_delete();
    EXPECT_EQ((std::vector<std::string>{"B0", "B1", "B2"}), titles());
    EXPECT_EQ(2, dialog->get_selected_index());
    select(1);
    press_delete();
    EXPECT_EQ((std::vector<std::string>{"B0", "B2"}), titles());
    EXPECT_EQ(1, dialog->get_selected_index()) << "the same place now shows the next bookmark";
    EXPECT_TRUE(button_enabled(dialog, DIALOG_BUTTON_POSITIVE));
    // No select() is needed between these two: with B0 and B2 left and index 1 selected, the first
    // press takes B2 and the selection falls to 0, the second takes B0 and leaves -1.
    press_delete();
    press_delete();
    EXPECT_EQ(0, dialog->get_count());
    EXPECT_EQ(-1, dialog->get_selected_index());
    EXPECT_FALSE(dialog->get_delete_button()->enabled);
    EXPECT_FALSE(dialog->get_rename_button()->enabled);
    ASSERT_TRUE(dialog->action_changes());
    EXPECT_TRUE(page_link_lists.bookmarks.empty()) << "OK empties the application's list";
}

TEST_F(BookmarksDialogTest, RenamingToAnEmptyTextLeavesAnEmptyTitleAndCancelLeavesTheList)
{
    add_bookmarks(2);
    open_dialog();
    select(0);
    BOOKMARKS_DIALOG::handle_callback(dialog->get_rename_button(), reinterpret_cast<intptr_t>(dialog), 0);
    auto* prompt = newest<ENTER_TEXT_DIALOG>();
    ASSERT_NE(nullptr, prompt);
    EXPECT_EQ("B0", prompt->input->get_text());
    prompt->input->set_text("");
    WM_BUTTON* ok = nullptr;
    for (int32_t i = 0; i < prompt->record_count; ++i)
        if (prompt->records[i].kind == DIALOG_BUTTON_POSITIVE)
            ok = prompt->records[i].button;
    EXPECT_TRUE(ok->enabled) << "an empty title is an answer";
    // The prompt's button reports to the bookmarks dialog, not to the prompt, with -2 as its code;
    // 4 comes back for an accepted text.
    EXPECT_EQ(4, BOOKMARKS_DIALOG::handle_callback(ok, reinterpret_cast<intptr_t>(dialog), -2));
    EXPECT_EQ((std::vector<std::string>{"", "B1"}), titles());
    // Cancel: the dialog goes, the application's list never changed.
    EXPECT_EQ((std::vector<std::string>{"B0", "B1"}), application_titles());
    // Closing without action_changes() throws the working copy away, so the reopened dialog starts
    // again from B0 and B1.
    close_all();
    open_dialog();
    select(0);
    BOOKMARKS_DIALOG::handle_callback(dialog->get_rename_button(), reinterpret_cast<intptr_t>(dialog), 0);
    prompt = newest<ENTER_TEXT_DIALOG>();
    prompt->input->set_text("Front");
    BOOKMARKS_DIALOG::handle_callback(prompt->records[0].button, reinterpret_cast<intptr_t>(dialog), -2);
    ASSERT_TRUE(dialog->action_changes());
    EXPECT_EQ((std::vector<std::string>{"Front", "B1"}), application_titles()) << "OK replaces the list";
}

TEST_F(BookmarksDialogTest, ALongListFillsThreeColumnsOfAtLeastTheVisibleRows)
{
    // Rows are the count divided by three, rounded up, but at least 10 in this dialog: 35 gives
    // 12, 25 would give 9 and is raised to 10, as is 0.
    const std::pair<int, int> cases[] = {{35, 12}, {25, 10}, {0, 10}};
    for (const auto& [count, rows] : cases)
    {
        SCOPED_TRACE(count);
        reset_page_link_lists();
        add_bookmarks(count);
        close_all();
        open_dialog();
        EXPECT_EQ(rows, dialog->get_rows_per_column());
        EXPECT_EQ(count, dialog->get_count());
        if (count == 35)
        {
            // Columns fill from top to bottom, so index 34 = 2 * 12 + 10 lies in column 2, row 10,
            // and the cell below it stays empty.
            auto* last = dynamic_cast<WM_BUTTON*>(dialog->get_grid()->get_cell(2, 10));
            ASSERT_NE(nullptr, last);
            EXPECT_STREQ("B34", last->get_text());
            EXPECT_EQ(nullptr, dialog->get_grid()->get_cell(2, 11));
        }
    }
    // Nothing selected: nothing changes on OK.
    EXPECT_TRUE(dialog->action_changes());
}
} // namespace
