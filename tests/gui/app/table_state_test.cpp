// The table's stored state and saved lists in a temporary $MYCUSTDATA/tables, and its
// view and filter menus with the prompts, dialogs and questions they open: first use,
// captions and disabled entries, the not-saved and overwrite questions, a restart,
// shared list files, the flush before shutdown, and answers read from their own dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"
#include "gui/app/page_selector.h"
#include "gui/app/table.h"
#include "gui/app/table_name_prompt.h"
#include "gui/app/table_view_columns_dialog.h"
#include "gui/app/table_views_dialog.h"
#include "gui/app/text_box_base.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "gui/widgets/wm_transition.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/message.h"
#include "tests/common/test_support.h"

namespace table_state_test
{
namespace fs = std::filesystem;

// The data behind the callback of the tables. It has to outlive them, because a table still calls
// back while it is being destroyed, to write the owner's part of the state.
struct OWNER
{
    std::vector<int32_t> events;
    int32_t owner_part = 0; // written at event 5, read at event 4
    bool add_own_entries = false;
    int32_t records = 0;
};

// Plays the part of the program that uses the table. What it writes for the state event must match
// what it reads back, here one 32-bit number, since both share the stream with the table's own
// state. Each event is recorded before it is handled, so tests can count events or look at the
// latest.
void owner_callback(TABLE* table, int32_t event, int32_t first, int32_t last, void* data, DATA_DEVICE* device,
                    WM_SCREEN_OBJECT* menu)
{
    auto* owner = static_cast<OWNER*>(data);
    owner->events.push_back(event);
    if (event == TABLE_EVENT_FILL_ROWS)
        table->set_row_count(owner->records, first, last);
    else if (event == TABLE_EVENT_WRITE_STATE)
        device->write_long(static_cast<uint32_t>(owner->owner_part));
    else if (event == TABLE_EVENT_READ_STATE)
        device->read_long(&owner->owner_part);
    else if ((event == TABLE_EVENT_VIEW_MENU || event == TABLE_EVENT_FILTER_MENU) && owner->add_own_entries)
        static_cast<WM_MENU*>(menu)->popup_menu->add_item("Owner's", nullptr, 0, 0, true);
}

// Six columns in two categories; the first three visible.
TABLE_VIEW make_template()
{
    // Columns 100, 101 and 102 are visible at positions 0 to 2 in category 1; 103, 104 and 105 are
    // hidden in category 2 with position -1. Widths run from 10 to 15, so column 104 must come
    // back with width 14 after a restart.
    std::vector<TABLE_VIEW_COLUMN> columns;
    for (int16_t i = 0; i < 6; ++i)
        columns.emplace_back(("Column " + std::to_string(i)).c_str(), ("C" + std::to_string(i)).c_str(), "",
                             static_cast<int16_t>(100 + i), static_cast<int16_t>(i < 3 ? 1 : 2),
                             static_cast<int16_t>(10 + i), 0, i < 3 ? 1 : 0,
                             static_cast<int16_t>(i < 3 ? i : -1), -1, 0);
    const TABLE_VIEW_CATEGORY categories[] = {{"First", 1}, {"Second", 2}};
    return TABLE_VIEW("Default", columns.data(), static_cast<int32_t>(columns.size()), 1, categories, 2);
}

// The filter gets no name from this, so a filter built from such a condition counts as unsaved
// until a test names it or adds it to a list.
TABLE_FILTER_CONDITION condition_on(int16_t id)
{
    TABLE_FILTER_CONDITION c;
    c.id = id;
    c.type = TABLE_FILTER_IS_AT_LEAST;
    c.value = 3.0;
    c.enabled = 1;
    return c;
}

struct ENTRY
{
    std::string text;
    bool enabled = false;
};

// Lines of the popup that hold no button are skipped, so the result has the entries' order but not
// necessarily their line numbers.
std::vector<ENTRY> entries_of(WM_MENU* menu)
{
    std::vector<ENTRY> out;
    for (int32_t r = 0; r < menu->popup_menu->line_count; ++r)
        if (WM_BUTTON* b = menu->popup_menu->get_item(r))
            out.push_back({b->get_text(), b->enabled});
    return out;
}

// The text must match exactly, dots included. The result is null when no entry has it, and most
// callers use it at once, so a wrong caption stops the test program instead of failing one check.
WM_BUTTON* entry(WM_MENU* menu, const std::string& text)
{
    for (int32_t r = 0; r < menu->popup_menu->line_count; ++r)
        if (WM_BUTTON* b = menu->popup_menu->get_item(r))
            if (text == b->get_text())
                return b;
    return nullptr;
}

// A missing entry is reported as a failure and then counts as disabled, so a check that expects a
// disabled entry cannot pass just because the entry is absent.
bool is_enabled(WM_MENU* menu, const std::string& text)
{
    WM_BUTTON* b = entry(menu, text);
    EXPECT_NE(nullptr, b) << text;
    return b != nullptr && b->enabled;
}

// Gives each test its own empty folder for stored files and keeps the tables it makes. Destroying
// a table and making another with the same file names stands for a restart of the program.
class TableStateTest : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        // Set before the base class runs its own set-up, so that it is in effect there. Without a
        // manager no frames run by themselves, which is why the tests call monitor() on their
        // tables.
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        // The variable must point to the new folder before the first table is made, because a
        // table reads its files while it is constructed.
        custom = kwel_test::make_temp_folder("custdata");
        FOLDER folder;
        folder.set_from_absolute_path(custom.c_str());
        set_path_variable("$MYCUSTDATA", folder);
    }
    void TearDown() override
    {
        // Tables go first, while the GUI and the path variable still exist: a table writes its
        // state into that folder as it is destroyed.
        for (TABLE* t : tables)
            delete t;
        tables.clear();
        HEADLESS_GUI::TearDown();
        reset_gui_skin();
        remove_path_variable("$MYCUSTDATA");
    }
    // The defaults give the three file names that most tests use. Another set of names makes a
    // table independent, and a shared views or filters name makes two tables use one list file.
    // The fixture owns the result until destroy() takes it.
    TABLE* make(const char* state = "all_players", const char* views = "all_players_views",
                const char* filters = "all_players_filters",
                int32_t flags = TABLE_VIEW_MENU | TABLE_FILTER_MENU)
    {
        auto* t = new TABLE(&get_gui_skin(), 0, 0, 299, 199, make_template(), owner_callback, &owner, flags,
                            6, TABLE_STORAGE::in_tables_folder(state, views, filters));
        tables.push_back(t);
        return t;
    }
    // Takes the table off the list before deleting it, so that TearDown does not delete it again.
    // The table must have come from make(): erasing an entry that was not found is undefined. The
    // deletion is also what stores the state for a later table.
    void destroy(TABLE* t)
    {
        tables.erase(std::find(tables.begin(), tables.end(), t));
        delete t;
    }
    std::string tables_path(const char* name = nullptr) const
    {
        return custom + "/tables" + (name != nullptr ? std::string("/") + name : std::string());
    }
    // Walks the top-level list from its end and passes over objects that are not dialogs, such as
    // open menus. Null means that no dialog is open, which tests use to show that no question was
    // asked or that all were closed.
    static DIALOG_BASE* newest_dialog()
    {
        for (auto it = top_level_list.rbegin(); it != top_level_list.rend(); ++it)
            if (auto* d = dynamic_cast<DIALOG_BASE*>(*it))
                return d;
        return nullptr;
    }
    // An absent dialog gives an empty title, so a test that expects a question fails on the
    // comparison and does not crash.
    static std::string title_of(DIALOG_BASE* d) { return d != nullptr ? d->get_title() : std::string(); }
    // Presses the dialog's button of that kind; a result of 4 closes it as the frame
    // would.
    static WM_RESULT_CODE answer(DIALOG_BASE* d, DIALOG_BUTTON_KIND kind)
    {
        // A result of 0 means the dialog stays open, as a name prompt does while its overwrite
        // question is up. Only a 4 removes it here.
        const WM_RESULT_CODE r = d->press_button(kind);
        if (r == 4)
            d->remove_top_level_object(d, true, false);
        return r;
    }
    // Text set by code is followed by an explicit refresh of the positive button, so that its
    // state fits the new name before a test presses it. The function returns nothing because
    // ASSERT_NE needs a void function.
    static void type_name(DIALOG_BASE* prompt, const char* name)
    {
        auto* p = dynamic_cast<ENTER_TEXT_DIALOG*>(prompt);
        ASSERT_NE(nullptr, p);
        p->input->set_text(name);
        p->update_positive_button();
    }
    // A view of the table's template with one column's visibility changed.
    static void change_column(TABLE* t, int16_t id, bool visible)
    {
        // The change is made on a copy and applied, so the table sees a new view in place of the
        // old one. Editing current_view directly would go around apply_view. The call to monitor()
        // then lets the menus catch up.
        TABLE_VIEW v;
        v.copy_from(t->current_view);
        v.set_column_visible(id, visible);
        t->apply_view(v);
        t->monitor();
    }
    // Saves the current view under the name through the menu and its prompt.
    void save_view(TABLE* t, const char* name)
    {
        // The name must not be in the list yet: an existing one opens a question and the press
        // returns 0 instead of 4. The view must also differ from the stored ones, or the entry is
        // disabled. A failed ASSERT leaves only this helper, and the test itself goes on.
        ASSERT_EQ(0, entry(t->get_view_menu(), "Save View...")->fire_callback());
        DIALOG_BASE* prompt = newest_dialog();
        ASSERT_EQ("Save View", title_of(prompt));
        type_name(prompt, name);
        EXPECT_EQ(4, answer(prompt, DIALOG_BUTTON_POSITIVE));
        t->monitor();
    }

    std::string custom;
    OWNER owner;
    std::vector<TABLE*> tables;
};

TEST_F(TableStateTest, FirstUseShowsTheTemplateAndDisablesWhatHasNothingToActOn)
{
    // The folder is still empty, so no state, view or filter can be read and the table falls back
    // on its template.
    TABLE* t = make();
    EXPECT_TRUE(t->saved_views.empty());
    EXPECT_TRUE(t->saved_filters.empty());
    EXPECT_EQ("Default", t->current_view.name);
    EXPECT_STREQ("View : Default", t->get_view_menu()->get_text());
    EXPECT_STREQ("Filter : NONE", t->get_filter_menu()->get_text());
    EXPECT_FALSE(is_enabled(t->get_view_menu(), "Edit Views..."));
    EXPECT_FALSE(is_enabled(t->get_filter_menu(), "Edit Filters..."));
    EXPECT_FALSE(is_enabled(t->get_filter_menu(), "Clear Filter"));
    EXPECT_FALSE(is_enabled(t->get_view_menu(), "Save View...")) << "the template is a preset";
    // The filter menu stands right of the view menu, and the owner's strip right of both.
    const int16_t spacing = get_gui_skin().get_style_set("TABLE_BACKGROUND").x_spacing;
    EXPECT_EQ(t->get_view_menu()->x + t->get_view_menu()->width + spacing, t->get_filter_menu()->x);
    int16_t x1, y1, x2, y2;
    t->get_client_area(&x1, &y1, &x2, &y2);
    // The owner's strip starts after both menus and the two gaps, one between the menus and one
    // behind the second.
    EXPECT_EQ(t->get_view_menu()->width + t->get_filter_menu()->width + 2 * spacing, x1);
    EXPECT_EQ(t->get_view_menu()->popup_menu, get_popup_of(t->get_view_menu()));
    EXPECT_EQ(t->get_filter_menu(), t->get_view_menu()->next_in_group) << "one menu group";

    // Conditions without a name: "Custom"; changing one column enables "Save View...".
    TABLE_FILTER f;
    f.add_condition(condition_on(101));
    t->set_filter(f);
    // The call to monitor() inside this helper also covers the filter set just before, so both
    // menus are current for the checks below.
    change_column(t, 104, true);
    EXPECT_STREQ("Filter : Custom", t->get_filter_menu()->get_text());
    EXPECT_TRUE(is_enabled(t->get_view_menu(), "Save View..."));
    EXPECT_TRUE(is_enabled(t->get_filter_menu(), "Save Filter..."));
    EXPECT_TRUE(is_enabled(t->get_filter_menu(), "Clear Filter"));
    // A condition on a column the template lacks is dropped.
    f.add_condition(condition_on(999));
    t->set_filter(f);
    EXPECT_EQ(1, t->current_filter.get_condition_count());
}

TEST_F(TableStateTest, PickingAnotherViewOrClearingAnUnsavedFilterAsksFirst)
{
    // Enough rows for several pages, set before the table is made so that the count is there
    // whenever the table asks for rows. Without them page 3 could not be selected below.
    owner.records = 1000;
    TABLE* t = make("s", "v", "f", TABLE_VIEW_MENU | TABLE_FILTER_MENU | TABLE_PAGED);
    TABLE_VIEW other;
    other.copy_from(make_template());
    other.name = "Other";
    other.set_column_visible(100, false);
    t->add_view(other);
    t->monitor();
    // The current view now differs from both "Default" and "Other", so leaving it would lose a
    // change and the table has to ask.
    change_column(t, 105, true);

    ASSERT_EQ(0, entry(t->get_view_menu(), "Other")->fire_callback());
    DIALOG_BASE* question = newest_dialog();
    ASSERT_EQ("View Not Saved", title_of(question));
    EXPECT_EQ(4, answer(question, DIALOG_BUTTON_CANCEL));
    EXPECT_EQ(1, t->current_view.find_column(105)->visible) << "No keeps the current view";
    // The first answer closed the question without switching, so the same entry is chosen again
    // and opens a new one.
    ASSERT_EQ(0, entry(t->get_view_menu(), "Other")->fire_callback());
    EXPECT_EQ(4, answer(newest_dialog(), DIALOG_BUTTON_POSITIVE));
    t->monitor();
    EXPECT_EQ("Other", t->current_view.name);
    EXPECT_EQ(0, t->current_view.find_column(100)->visible);
    EXPECT_STREQ("View : Other", t->get_view_menu()->get_text());
    // A stored view is picked without a question.
    ASSERT_EQ(0, entry(t->get_view_menu(), "Default")->fire_callback());
    EXPECT_EQ(nullptr, newest_dialog());
    EXPECT_EQ("Default", t->current_view.name);

    // This filter has no name and is in no list, so clearing it would lose it.
    TABLE_FILTER f;
    f.add_condition(condition_on(102));
    t->set_filter(f);
    t->monitor();
    // Moving off the first page beforehand gives the last check its meaning: emptying the filter
    // must lead back to page 1.
    t->get_page_selector()->set_current_page(3);
    ASSERT_EQ(3, t->get_page_selector()->current_page);
    ASSERT_EQ(0, entry(t->get_filter_menu(), "Clear Filter")->fire_callback());
    question = newest_dialog();
    ASSERT_EQ("Filter Not Saved", title_of(question));
    EXPECT_EQ(-24, question->records[1].user_data_2) << "Clear Filter's Yes";
    EXPECT_EQ(4, answer(question, DIALOG_BUTTON_POSITIVE));
    EXPECT_EQ(0, t->current_filter.get_condition_count());
    EXPECT_EQ(1, t->get_page_selector()->current_page);
}

TEST_F(TableStateTest, SavingUnderAnExistingNameAsksAndOverwritesAsTyped)
{
    TABLE* t = make();
    change_column(t, 103, true);
    save_view(t, "Mine");
    ASSERT_EQ(1u, t->saved_views.size());
    EXPECT_STREQ("View : Mine", t->get_view_menu()->get_text());
    EXPECT_TRUE(is_enabled(t->get_view_menu(), "Edit Views..."));

    change_column(t, 104, true);
    ASSERT_EQ(0, entry(t->get_view_menu(), "Save View...")->fire_callback());
    DIALOG_BASE* prompt = newest_dialog();
    // The name differs from the saved "Mine" only in its capital letter and still counts as the
    // same name, so the question comes up. The new spelling is kept if the user agrees.
    type_name(prompt, "mine");
    EXPECT_EQ(0, prompt->press_button(DIALOG_BUTTON_POSITIVE)) << "the prompt stays open under the question";
    DIALOG_BASE* question = newest_dialog();
    ASSERT_EQ("Overwrite View", title_of(question));
    // No: back to the prompt, nothing saved.
    EXPECT_EQ(4, answer(question, DIALOG_BUTTON_CANCEL));
    // The prompt is the newest dialog again, so only the question has gone and the user can type
    // another name.
    EXPECT_EQ(prompt, newest_dialog());
    EXPECT_EQ(nullptr, t->saved_views[0]->find_column(104)) << "a hidden column is not stored";
    // Yes: the saved entry becomes the current view, named as typed; both dialogs go.
    prompt->set_button_enabled(DIALOG_BUTTON_POSITIVE, true);
    EXPECT_EQ(0, prompt->press_button(DIALOG_BUTTON_POSITIVE));
    EXPECT_EQ(4, answer(newest_dialog(), DIALOG_BUTTON_POSITIVE));
    // Yes closes the prompt along with the question, although only the question was pressed.
    EXPECT_EQ(nullptr, newest_dialog());
    ASSERT_EQ(1u, t->saved_views.size());
    EXPECT_EQ("mine", t->saved_views[0]->name);
    EXPECT_EQ(1, t->saved_views[0]->find_column(104)->visible);
    // One event comes from saving "Mine" and one from the overwrite. The refused attempt adds
    // none, so a third would mean that No had changed the list.
    EXPECT_EQ(2, std::count(owner.events.begin(), owner.events.end(), TABLE_EVENT_LISTS_CHANGED));
    EXPECT_TRUE(fs::exists(tables_path("all_players_views")));
    // No temporary file may stay beside the finished one after a save.
    EXPECT_FALSE(fs::exists(tables_path("all_players_views.tmp")));
}

TEST_F(TableStateTest, AViewStateAndFilterComeBackAfterARestart)
{
    owner.records = 1000;
    TABLE* t = make("s", "v", "f", TABLE_VIEW_MENU | TABLE_FILTER_MENU | TABLE_PAGED);
    TABLE_VIEW three;
    three.copy_from(make_template());
    // Hiding 100 and showing 104 leaves 101, 102 and 104 visible, the three counted after the
    // restart. Display position 1 is then column 102, which becomes the only sort key.
    three.set_column_visible(100, false);
    three.set_column_visible(104, true);
    three.toggle_sort(1, false);
    t->apply_view(three);
    TABLE_FILTER f;
    f.add_condition(condition_on(105));
    t->set_filter(f);
    t->monitor();
    save_view(t, "Three");
    // The page is chosen last, because a change of the filter can send the table back to page 1.
    t->get_page_selector()->set_current_page(4);
    ASSERT_EQ(4, t->get_page_selector()->current_page);
    owner.owner_part = 77;
    destroy(t);

    // Cleared so that the 77 below can only have come from the state file, through the callback.
    owner.owner_part = 0;
    TABLE* again = make("s", "v", "f", TABLE_VIEW_MENU | TABLE_FILTER_MENU | TABLE_PAGED);
    EXPECT_EQ(77, owner.owner_part) << "the owner's part follows the table's";
    EXPECT_EQ(4, again->get_page_selector()->current_page);
    EXPECT_EQ("Three", again->current_view.name);
    // The current view comes back complete, with its hidden columns taken from the template again.
    EXPECT_EQ(6u, again->current_view.columns.size());
    EXPECT_EQ(3, again->current_view.get_visible_count());
    EXPECT_EQ("Column 4", again->current_view.find_column(104)->name) << "captions from the template";
    EXPECT_EQ(14, again->current_view.find_column(104)->width);
    EXPECT_EQ(0, again->current_view.find_column(100)->visible);
    EXPECT_EQ(1, again->current_filter.get_condition_count());
    ASSERT_EQ(1u, again->saved_views.size());
    // A saved view read from its file holds only visible and sorted columns. It is merged into a
    // copy here, which leaves the table's own entry as it was read.
    TABLE_VIEW merged;
    merged.copy_from(*again->saved_views[0]);
    merged.merge_with_template(make_template());
    EXPECT_EQ(3, merged.get_visible_count());
    EXPECT_TRUE(again->is_current_view_stored());
    // The filter returns as part of the table's state, but it was never saved to the list of
    // filters. Being restored does not make it stored.
    EXPECT_FALSE(again->is_current_filter_stored());
}

TEST_F(TableStateTest, DamagedFilesLeaveTheDefaultsAndAreNeverOverwrittenUnasked)
{
    // This first table leaves sound files behind, with one saved view, for the damage done next.
    TABLE* t = make();
    change_column(t, 105, true);
    save_view(t, "Kept");
    destroy(t);
    // The state cut short and the views file replaced by nonsense.
    fs::resize_file(tables_path("all_players"), 9);
    {
        // Closing the file before its size is taken makes sure that the bytes have reached it. The
        // size then serves as the mark by which the test recognises the file later.
        FILE* f = std::fopen(tables_path("all_players_views").c_str(), "wb");
        const unsigned char junk[] = {0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2};
        std::fwrite(junk, 1, sizeof junk, f);
        std::fclose(f);
    }
    const uintmax_t junk_size = fs::file_size(tables_path("all_players_views"));
    t = make();
    EXPECT_EQ("Default", t->current_view.name);
    EXPECT_EQ(3, t->current_view.get_visible_count());
    EXPECT_TRUE(t->saved_views.empty());
    // Destroying a table normally writes its files. The views file could not be read, so it has to
    // be left alone here, or the user's list would be replaced by an empty one.
    destroy(t);
    EXPECT_EQ(junk_size, fs::file_size(tables_path("all_players_views")))
        << "not written over on the way out";
    // A save the user asks for sets the unreadable file aside first.
    t = make();
    // The view must differ from the template first, or "Save View..." would be disabled and
    // nothing could be saved.
    change_column(t, 104, true);
    save_view(t, "New");
    // The old content moves to a file of its own, with the same size, before the new list takes
    // over the name.
    EXPECT_TRUE(fs::exists(tables_path("all_players_views.unreadable")));
    EXPECT_EQ(junk_size, fs::file_size(tables_path("all_players_views.unreadable")));
    destroy(t);
    t = make();
    // Only "New" is listed: "Kept" was in the file that the test replaced, so nothing is left to
    // restore it from.
    ASSERT_EQ(1u, t->saved_views.size());
    EXPECT_EQ("New", t->saved_views[0]->name);
}

TEST_F(TableStateTest, AFileNameAndADeviceAreReadFileFirstAndBothWritten)
{
    // These devices are declared ahead of the tables and outlive them, because a table writes to
    // its devices when it is deleted.
    MESSAGE state, views, filters;
    FOLDER folder;
    ASSERT_TRUE(get_tables_folder(&folder));
    // A device table stores its state in memory.
    auto* d = new TABLE(&get_gui_skin(), 0, 0, 299, 199, make_template(), owner_callback, &owner, 0, 6,
                        TABLE_STORAGE::devices(&state, &views, &filters));
    // The distinct name shows later where a view was read from: "From device" can only come from
    // memory, while "Default" is the template's.
    TABLE_VIEW v;
    v.copy_from(make_template());
    v.name = "From device";
    d->apply_view(v);
    d->add_view(v);
    delete d;
    ASSERT_GT(state.get_size(), 0);
    ASSERT_GT(views.get_size(), 0);

    // Both given: the file (missing) is read, not the device; both are written.
    TABLE_STORAGE both = TABLE_STORAGE::files(&folder, "both", "both_views", nullptr);
    // From here the state and the views each have both a file name and a device, and the devices
    // still hold what the first table wrote.
    both.state_device = &state;
    both.views_device = &views;
    auto* b = new TABLE(&get_gui_skin(), 0, 0, 299, 199, make_template(), owner_callback, &owner, 0, 6, both);
    EXPECT_EQ("Default", b->current_view.name) << "a name whose file does not open does not fall back";
    EXPECT_TRUE(b->saved_views.empty());
    delete b;
    EXPECT_TRUE(fs::exists(tables_path("both")));
    // A table with only the device now reads "Default". Had the table before it written just its
    // file, the device would still give "From device".
    auto* from_device = new TABLE(&get_gui_skin(), 0, 0, 299, 199, make_template(), owner_callback, &owner, 0,
                                  6, TABLE_STORAGE::devices(&state, nullptr, nullptr));
    EXPECT_EQ("Default", from_device->current_view.name) << "the device was written too";
    delete from_device;
}

TEST_F(TableStateTest, TwoTablesSharingAViewsFileBothKeepTheirs)
{
    TABLE* a = make("list_a", "shared_views", "shared_filters");
    // Each table has a state file of its own, and only the two list files are shared.
    TABLE* b = make("list_b", "shared_views", "shared_filters");
    change_column(a, 103, true);
    save_view(a, "From A");
    // Table b has to take over a's entry at once. If it kept its old empty list, its own save
    // below would write a file without "From A".
    EXPECT_EQ(1u, b->saved_views.size()) << "b reads the shared file again";
    change_column(b, 104, true);
    save_view(b, "From B");
    EXPECT_EQ(2u, a->saved_views.size());
    TABLE_FILTER f;
    f.name = "Filter A";
    f.add_condition(condition_on(101));
    // The filter is added by a alone and then both tables are destroyed, a first. That b goes last
    // must not wipe the filter from the shared file.
    a->add_filter(f);
    destroy(a);
    destroy(b);
    TABLE* c = make("list_c", "shared_views", "shared_filters");
    ASSERT_EQ(2u, c->saved_views.size());
    EXPECT_EQ("From A", c->saved_views[0]->name);
    EXPECT_EQ("From B", c->saved_views[1]->name);
    ASSERT_EQ(1u, c->saved_filters.size());
    // The third table has read the lists but has not been destroyed yet, so its own state file
    // does not exist.
    EXPECT_FALSE(fs::exists(tables_path("list_c"))) << "state is written when stored, not when read";
}

TEST_F(TableStateTest, AViewSavedBeforeAShutdownThatDestroysNoTableComesBack)
{
    TABLE* t = make();
    change_column(t, 105, true);
    save_view(t, "Before shutdown");
    // Made after the save, so the current view differs from the saved one. It reaches the next run
    // only if the state is written too, not just the list.
    change_column(t, 100, false);
    EXPECT_EQ(1, TABLE::count_live_tables());
    // Stands in for the destructor, which does not run in such a shutdown. It reports whether the
    // tables could be stored.
    EXPECT_TRUE(TABLE::store_all_tables());
    // The program ends here; its table is never destroyed. The next run builds anew.
    TABLE* next = make();
    // The first table is still alive in the fixture's list at this point, so whatever the second
    // one shows was read from the files.
    ASSERT_EQ(1u, next->saved_views.size());
    EXPECT_EQ("Before shutdown", next->saved_views[0]->name);
    EXPECT_EQ(0, next->current_view.find_column(100)->visible);
    EXPECT_EQ(1, next->current_view.find_column(105)->visible);
}

TEST_F(TableStateTest, TwoOpenDialogsOfOneKindEachReadTheirOwnAnswer)
{
    TABLE* a = make("a", "a_views", "a_filters");
    TABLE* b = make("b", "b_views", "b_filters");
    // Two column dialogs: each table takes the view of the dialog whose Ok was pressed.
    ASSERT_EQ(0, entry(a->get_view_menu(), "Customize...")->fire_callback());
    // Each dialog is fetched right after it opens, while it is still the newest. Fetched later,
    // both calls would give b's dialog.
    auto* columns_a = dynamic_cast<TABLE_VIEW_COLUMNS_DIALOG*>(newest_dialog());
    ASSERT_EQ(0, entry(b->get_view_menu(), "Customize...")->fire_callback());
    auto* columns_b = dynamic_cast<TABLE_VIEW_COLUMNS_DIALOG*>(newest_dialog());
    ASSERT_NE(nullptr, columns_a);
    ASSERT_NE(nullptr, columns_b);
    // Different columns are chosen for the two, so the checks for 0 below reveal an answer that
    // went to the wrong table or was read from the newest dialog.
    columns_a->working_view.set_column_visible(103, true);
    columns_b->working_view.set_column_visible(104, true);
    EXPECT_EQ(4, answer(columns_a, DIALOG_BUTTON_POSITIVE)) << "the older dialog answers first";
    EXPECT_EQ(4, answer(columns_b, DIALOG_BUTTON_POSITIVE));
    EXPECT_EQ(1, a->current_view.find_column(103)->visible);
    EXPECT_EQ(0, a->current_view.find_column(104)->visible);
    EXPECT_EQ(1, b->current_view.find_column(104)->visible);
    EXPECT_EQ(0, b->current_view.find_column(103)->visible);

    // Two name prompts of one table: each saves the name typed into it.
    ASSERT_EQ(0, entry(a->get_view_menu(), "Save View...")->fire_callback());
    // Both prompts are opened before either is answered, and both belong to one table, so the
    // table alone cannot tell which name is meant. The name must come from the prompt whose button
    // was pressed.
    DIALOG_BASE* first = newest_dialog();
    ASSERT_EQ(0, entry(a->get_view_menu(), "Save View...")->fire_callback());
    DIALOG_BASE* second = newest_dialog();
    type_name(first, "First");
    type_name(second, "Second");
    EXPECT_EQ(4, answer(first, DIALOG_BUTTON_POSITIVE));
    ASSERT_EQ(1u, a->saved_views.size());
    EXPECT_EQ("First", a->saved_views[0]->name);
    EXPECT_EQ(4, answer(second, DIALOG_BUTTON_POSITIVE));
    ASSERT_EQ(2u, a->saved_views.size());
    EXPECT_EQ("Second", a->saved_views[1]->name);
}

TEST_F(TableStateTest, ADialogOutlivingItsTableOnlyCloses)
{
    TABLE* t = make();
    change_column(t, 105, true);
    // A saved view is needed here only because "Edit Views..." is disabled while the list is
    // empty.
    save_view(t, "One");
    ASSERT_EQ(0, entry(t->get_view_menu(), "Customize...")->fire_callback());
    DIALOG_BASE* columns = newest_dialog();
    ASSERT_EQ(0, entry(t->get_view_menu(), "Edit Views...")->fire_callback());
    auto* edit = dynamic_cast<TABLE_VIEWS_DIALOG*>(newest_dialog());
    ASSERT_NE(nullptr, edit);
    // Both dialogs are open at this moment. The table has to detach itself from them, or their
    // buttons would work on a deleted object.
    destroy(t);
    EXPECT_EQ(nullptr, edit->get_table());
    // Even Ok, which would normally hand its view to the table, only returns the result for
    // closing.
    EXPECT_EQ(4, columns->press_button(DIALOG_BUTTON_POSITIVE));
    EXPECT_EQ(4, edit->press_button(DIALOG_BUTTON_CANCEL));
}

TEST_F(TableStateTest, PicksOnlyMenusListViewsAndFiltersAndTheOwnersEntries)
{
    owner.add_own_entries = true;
    TABLE* t =
        make("s", "v", "f",
             TABLE_VIEW_MENU | TABLE_VIEW_MENU_PICKS_ONLY | TABLE_FILTER_MENU | TABLE_FILTER_MENU_PICKS_ONLY);
    TABLE_FILTER preset;
    preset.name = "Preset filter";
    preset.add_condition(condition_on(100));
    // A preset comes from the program and not from the user's saved list. The call to monitor()
    // then brings it into the menu before the entries are read.
    t->add_preset_filter(preset);
    t->monitor();
    std::vector<std::string> views, filters;
    for (const ENTRY& e : entries_of(t->get_view_menu()))
        views.push_back(e.text);
    for (const ENTRY& e : entries_of(t->get_filter_menu()))
        filters.push_back(e.text);
    // With the picks-only flags the entries for saving, editing and customizing are gone. The
    // owner's entry comes last, so it was added after the table's own.
    EXPECT_EQ((std::vector<std::string>{"Default", "Owner's"}), views);
    EXPECT_EQ((std::vector<std::string>{"Clear Filter", "Preset filter", "Owner's"}), filters);
    // The preset is picked, then emptied without a question: both are stored.
    ASSERT_EQ(0, entry(t->get_filter_menu(), "Preset filter")->fire_callback());
    EXPECT_EQ(1, t->current_filter.get_condition_count());
    ASSERT_EQ(0, entry(t->get_filter_menu(), "Clear Filter")->fire_callback());
    EXPECT_EQ(0, t->current_filter.get_condition_count());
    EXPECT_EQ(nullptr, newest_dialog());
    // "Customize..." of the filter menu is the owner's.
    TABLE* full = make("s2", "v2", "f2");
    ASSERT_EQ(0, entry(full->get_filter_menu(), "Customize...")->fire_callback());
    EXPECT_EQ(TABLE_EVENT_CUSTOMIZE_FILTER, owner.events.back());
}
} // namespace table_state_test

namespace table_state_test
{
// Runs the same menus with real clicks and frames, where the tests above call the entries directly
// and pump the table by hand.
class TableMenuClicks : public TableStateTest
{
  protected:
    void SetUp() override
    {
        TableStateTest::SetUp();
        // The base set-up turns the manager off, so one is made here after it has finished. Clicks
        // and frames need it.
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        reset_default_transitions();
    }
    void click_on(WM_SCREEN_OBJECT* o)
    {
        ASSERT_NE(nullptr, o);
        // Clicks the middle of the object. The 30 frames that follow give menus and dialogs time
        // to finish opening or closing before the next step looks at them.
        click(static_cast<int16_t>(o->x + o->width / 2), static_cast<int16_t>(o->y + o->height / 2));
        for (int i = 0; i < 30; ++i)
            frame();
    }
};

TEST_F(TableMenuClicks, ClicksOpenTheViewMenuAndItsColumnDialogAndOkTakesTheView)
{
    // This table goes into one of the manager's containers and not into the fixture's list, so the
    // fixture's TearDown does not delete it.
    auto* t = new TABLE(&get_gui_skin(), 0, 0, 299, 199, make_template(), owner_callback, &owner,
                        TABLE_VIEW_MENU | TABLE_FILTER_MENU, 6,
                        TABLE_STORAGE::in_tables_folder("clicked", "clicked_views", "clicked_filters"));
    manager->get_area_container(2)->add_object(t, false);
    // One frame passes before the first click, so that the table has had its turn in the manager.
    frame();
    click_on(t->get_view_menu());
    WM_FLOATING_MENU* popup = t->get_view_menu()->popup_menu;
    ASSERT_TRUE(popup->is_in_top_level_list() && popup->visible) << "the view menu's list is open";
    click_on(entry(t->get_view_menu(), "Customize..."));
    auto* dialog = dynamic_cast<TABLE_VIEW_COLUMNS_DIALOG*>(newest_dialog());
    ASSERT_NE(nullptr, dialog) << "Customize... opened the column dialog";
    // Untick the first column's box and confirm with the dialog's own Ok button.
    click_on(dynamic_cast<WM_CHECK_BOX*>(dialog->check_box_grid->get_cell(0, 0))->box);
    // The click changes the dialog's own working view. The table's view takes over the change when
    // Ok is pressed.
    EXPECT_EQ(0, dialog->working_view.find_column(100)->visible);
    // The Ok button is found by its kind, so the test does not depend on the order of the buttons.
    // If there is none, the null pointer fails the check in click_on.
    WM_BUTTON* ok = nullptr;
    for (int32_t i = 0; i < dialog->record_count; ++i)
        if (dialog->records[i].kind == DIALOG_BUTTON_POSITIVE)
            ok = dialog->records[i].button;
    click_on(ok);
    EXPECT_EQ(nullptr, newest_dialog()) << "Ok closed the dialog";
    // Column 100 is visible in the template, so a 0 here shows that the dialog's view reached the
    // table.
    EXPECT_EQ(0, t->current_view.find_column(100)->visible);
    EXPECT_TRUE(is_enabled(t->get_view_menu(), "Save View...")) << "the view is not stored any more";
}
} // namespace table_state_test
