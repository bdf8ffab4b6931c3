// The file chooser headless on a temporary tree: what each mode lists and when its
// positive button is on, the row limit, the recent folders and favourites it stores, the
// shortened path, the visited folders and the New Folder checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "code/config_file.h"
#include "common/test_files.h"
#include "dialogs/application/select_file_dialog.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/text_box_base.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "gui/widgets/wm_grid.h"
#include "platform/drive_list.h"
#include "platform/folder.h"
#include "platform/temp_string_ring.h"
#include "tests/common/test_support.h"

namespace
{
namespace fs = std::filesystem;

// The path must be absolute, as the temporary folders' paths are.
FOLDER folder_at(const std::string& path)
{
    FOLDER f;
    f.set_from_absolute_path(path.c_str());
    return f;
}

// Each test gets a fresh tree to browse and a user data folder of its own, so stored folders never
// carry over from one test to the next. Dialogs are made by open, driven through the static
// callback, and deleted by the test that opened them.
class SelectFileTest : public kwel_test::HEADLESS_GUI
{
  protected:
    std::string tree;
    std::string user_data;
    // Every chooser gets a pointer to this object, so it has to outlive them all. As a member it
    // lasts until the fixture itself is destroyed.
    CONFIG_FILE recent;

    void SetUp() override
    {
        kwel_test::HEADLESS_GUI::SetUp();
        tree = kwel_test::make_temp_folder("chooser");
        user_data = kwel_test::make_temp_folder("userdata");
        // Redirects the user data path to the temporary folder, so that favourites written by the
        // chooser land there and not among the real user's files. It must come before any dialog
        // is opened.
        set_path_variable("$USERDATA", folder_at(user_data));
        // Made before the recent-folders file is pointed at it on the next lines.
        fs::create_directories(user_data + "/config");
        recent.set_from_absolute_path((user_data + "/config").c_str());
        recent.init("recent_paths", false);
        fs::create_directories(tree + "/games");
        fs::create_directories(tree + "/logos");
        // Six files are written, but the modes without a filter are expected to list five. The
        // mixed capitals in "World.dat" and "a.PNG" serve the tests that match names and endings
        // regardless of case.
        for (const char* name : {"World.dat", "a.PNG", "b.jpg", "c.gif", ".png", "notes.txt"})
            kwel_test::write_file(tree + "/" + name, "x");
    }
    void TearDown() override
    {
        // The loop runs over a copy of the list, so it stays valid if deleting an object takes it
        // out of top_level_list.
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            delete o;
        kwel_test::HEADLESS_GUI::TearDown();
    }

    // The caller owns the dialog and deletes it. The key is the prefix of the entries stored in
    // the recent file, and recent_value has the default "TEST" built into its own key.
    SELECT_FILE_DIALOG* open(const std::string& start, SELECT_FILE_MODE mode, const char* name,
                             const char* extension, const char* key = "TEST")
    {
        // These specs are gone when open returns, so the dialog must not read them after its
        // constructor. The tests look at d->records instead.
        DIALOG_BUTTON_SPEC buttons[2];
        buttons[0] = {"Confirm", 0, 1, DIALOG_BUTTON_POSITIVE, nullptr, 0, 0};
        buttons[1] = {"Cancel", 0, 2, DIALOG_BUTTON_CANCEL, nullptr, 0, 0};
        return new SELECT_FILE_DIALOG(&get_gui_skin(), "Select", folder_at(start), name, mode, extension,
                                      &recent, key, buttons, 2, nullptr, 0);
    }

    // Looks up the button by its kind, not its position. A dialog without a positive button gives
    // false, the same answer as one whose button is off.
    static bool positive_on(const SELECT_FILE_DIALOG* d)
    {
        for (int32_t i = 0; i < d->record_count; ++i)
            if (d->records[i].kind == DIALOG_BUTTON_POSITIVE)
                return d->records[i].button->enabled;
        return false;
    }
    // The comparison is exact, capitals included. The row is written only on a match and is the
    // index into entries, which click_row turns into a command.
    static const FILE_LIST_ENTRY* entry_named(const SELECT_FILE_DIALOG* d, const char* name, int32_t* row)
    {
        for (size_t i = 0; i < d->entries.size(); ++i)
            if (d->entries[i].name == name)
            {
                *row = static_cast<int32_t>(i);
                return &d->entries[i];
            }
        return nullptr;
    }
    // A row's command is 100 plus its index, so row 3 sends 103. The ASSERT needs a void function
    // and leaves only this helper when it fails, not the test that called it.
    static void click_row(SELECT_FILE_DIALOG* d, const char* name)
    {
        int32_t row = -1;
        ASSERT_NE(nullptr, entry_named(d, name, &row)) << name;
        SELECT_FILE_DIALOG::handle_callback(d, reinterpret_cast<intptr_t>(d), 100 + row);
        // A click on a folder is followed by one monitor pass before any test looks at
        // current_folder.
        d->monitor();
    }
    // Reads one stored entry, with 0 the newest: n = 2 reads "TEST_RECENT_PATH_2". A missing entry
    // gives an empty text, so a short list shows up as a mismatch in the caller.
    std::string recent_value(int n)
    {
        char key[64];
        std::snprintf(key, sizeof key, "TEST_RECENT_PATH_%d", n);
        char value[CONFIG_VALUE_LIMIT + 1] = {};
        return recent.get_value(recent, key, value) ? value : "";
    }
};

TEST_F(SelectFileTest, EachModeListsItsFilesAndTurnsThePositiveButtonOn)
{
    struct CASE
    {
        const char* what;
        SELECT_FILE_MODE mode;
        const char* name;
        const char* extension;
        // The button's state straight after opening, before anything is clicked.
        bool on_at_once;
        const char* clicked;
        bool on_after_click;
        // Files only, without the two folders of the tree.
        size_t files;
    };
    // Folder mode and save mode can confirm at once, since the open folder or the given name is
    // already an answer. The others wait for a click. With a fixed name only that file will do:
    // "world.dat" accepts a click on "World.dat" but not on "notes.txt".
    const CASE cases[] = {
        {"folder mode", SELECT_FILE_FOLDER_MODE, nullptr, nullptr, true, "notes.txt", true, 5},
        {"save mode", SELECT_FILE_SAVE_MODE, "schedule", "lsdl", true, "notes.txt", true, 5},
        {"images only", SELECT_FILE_IMAGES_ONLY, nullptr, nullptr, false, "a.PNG", true, 2},
        {"fixed name", SELECT_FILE_FIXED_FILE_NAME, nullptr, "world.dat", false, "notes.txt", false, 5},
        {"fixed name chosen", SELECT_FILE_FIXED_FILE_NAME, nullptr, "world.dat", false, "World.dat", true, 5},
        {"no mode bit", 0, nullptr, nullptr, false, "c.gif", true, 5},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        SELECT_FILE_DIALOG* d = open(tree, c.mode, c.name, c.extension);
        size_t files = 0;
        for (const FILE_LIST_ENTRY& e : d->entries)
            files += e.is_folder ? 0 : 1;
        EXPECT_EQ(c.files, files);
        // The folders "games" and "logos" are listed in every mode, even with images only, so the
        // user can still move through the tree.
        EXPECT_EQ(2u, d->entries.size() - files);
        EXPECT_EQ(c.on_at_once, positive_on(d));
        click_row(d, c.clicked);
        EXPECT_EQ(c.on_after_click, positive_on(d));
        // The mode is a set of bits, so it is tested with a mask. In folder mode a click on a file
        // must not become the selection, because the answer is the folder.
        if ((c.mode & SELECT_FILE_FOLDER_MODE) != 0)
        {
            EXPECT_TRUE(d->selected_name.empty());
        }
        delete d;
    }
}

TEST_F(SelectFileTest, TheSelectedPathTakesTheExtensionOnlyWhenTheNameLacksIt)
{
    TEMP_STRING_RING ring;
    SELECT_FILE_DIALOG* d = open(tree, SELECT_FILE_SAVE_MODE, "schedule", "lsdl");
    // The extension is joined exactly as given, with no dot put in between: "schedule" and "lsdl"
    // become "schedulelsdl".
    EXPECT_STREQ("schedulelsdl", d->get_selected_path(&ring));
    // The name already ends in the extension apart from its capitals, so nothing is added.
    d->selected_name = "x.LSDL";
    EXPECT_STREQ("x.LSDL", d->get_selected_path(&ring));
    // A name that with its extension passes 255 characters is no name: the button stays off.
    d->selected_name = std::string(254, 'n');
    // 254 + 4 = 258 characters, three over the limit. The name was set on the field directly, past
    // the callback, so the button has to be updated by hand.
    d->update_positive_button();
    EXPECT_STREQ("", d->get_selected_path(&ring));
    EXPECT_FALSE(positive_on(d));
    delete d;
    // In folder mode there is no file path to make, whatever name and extension are passed.
    EXPECT_EQ("", SELECT_FILE_DIALOG::make_selected_path("x", "lsdl", SELECT_FILE_FOLDER_MODE));
}

TEST_F(SelectFileTest, AThousandEntriesAreListedAndOneMoreGivesTheNote)
{
    // One count on the limit and one just past it, as the note must appear only when something was
    // left out.
    for (int count : {1000, 1001})
    {
        SCOPED_TRACE(count);
        const std::string big = kwel_test::make_temp_folder("big");
        for (int i = 0; i < count; ++i)
            kwel_test::write_file(big + "/f" + std::to_string(10000 + i), "");
        SELECT_FILE_DIALOG* d = open(big, 0, nullptr, nullptr);
        EXPECT_EQ(1000u, d->entries.size());
        EXPECT_EQ(count > 1000, d->note_row_shown);
        // The note takes a row of its own: with 1001 files there are 1000 entries and 1001 rows.
        // The last row then has no entry behind it, so a row number is not always a valid index
        // into entries.
        EXPECT_EQ(count > 1000 ? 1001 : 1000, d->listed_rows);
        delete d;
    }
}

TEST_F(SelectFileTest, StoredFoldersKeepFiveRecentWithoutDuplicatesAndTenFavourites)
{
    // After a, b, c the list is c b a, and the second a moves to the front: a c b. With d and e it
    // is e d a c b, f pushes out b, and the repeated f changes nothing, which leaves f e d a c.
    const char* order[] = {"a", "b", "c", "a", "d", "e", "f", "f"};
    for (const char* name : order)
    {
        fs::create_directories(tree + "/" + name);
        SELECT_FILE_DIALOG* d = open(tree + "/" + name, SELECT_FILE_FOLDER_MODE, nullptr, nullptr);
        // Nothing was clicked, so in folder mode it is the open folder itself that gets stored.
        d->store_selected_path();
        delete d;
    }
    // Newest first, no name twice, the oldest dropped.
    std::vector<std::string> tails;
    // Stored values are path expressions and must be expanded before they can be compared. Only
    // the last part is kept, since the tree's own path differs from run to run.
    for (int n = 0; n < 5; ++n)
        tails.push_back(
            fs::path(FOLDER::expand_path_expression(recent_value(n).c_str())).filename().string());
    EXPECT_EQ((std::vector<std::string>{"f", "e", "d", "a", "c"}), tails);
    // The favourites file: the newest first, a folder already in it keeps its place.
    CONFIG_FILE favourites;
    favourites.set_from_absolute_path((user_data + "/config").c_str());
    favourites.init("favorite_paths", false);
    char value[CONFIG_VALUE_LIMIT + 1] = {};
    // f was stored twice, yet path_1 below holds e, so the repeat took no second place.
    ASSERT_TRUE(favourites.get_value(favourites, "path_0", value));
    EXPECT_EQ("f", fs::path(FOLDER::expand_path_expression(value)).filename().string());
    ASSERT_TRUE(favourites.get_value(favourites, "path_1", value));
    EXPECT_EQ("e", fs::path(FOLDER::expand_path_expression(value)).filename().string());
    // A chooser started in the restored folder (key 0) opens there.
    SELECT_FILE_DIALOG* d = open(tree, SELECT_FILE_RESTORE_LAST_FOLDER, nullptr, nullptr);
    // The start folder passed in was the tree itself, so the stored folder wins over it.
    EXPECT_EQ(fs::path(tree + "/f"), fs::path(d->current_folder.get_path()));
    delete d;
}

// The Favorites and Drives menus' entries fire the chooser's callback the way a click
// does (the entry's own two words): a favourite opens its folder and a drive its root.
TEST_F(SelectFileTest, FavoritesAndDrivesEntriesOpenTheirFolderWhenClicked)
{
    FAVORITE_FOLDER games;
    // The dialog starts in "logos", so arriving in "games" can only come from the favourite.
    games.folder = folder_at(tree + "/games");
    std::snprintf(games.caption, sizeof games.caption, "%s", "Games");
    DIALOG_BUTTON_SPEC buttons[1];
    buttons[0] = {"Confirm", 0, 1, DIALOG_BUTTON_POSITIVE, nullptr, 0, 0};
    auto* d = new SELECT_FILE_DIALOG(&get_gui_skin(), "Select", folder_at(tree + "/logos"), nullptr,
                                     SELECT_FILE_FOLDER_MODE, nullptr, &recent, "TEST", buttons, 1, &games, 1);
    ASSERT_NE(d->favorites_menu, nullptr);
    ASSERT_NE(d->favorites_menu->popup_menu, nullptr);
    WM_BUTTON* favourite = d->favorites_menu->popup_menu->get_item(0);
    ASSERT_NE(favourite, nullptr);
    // Fires the entry with the words it was built with, so wrong words in the menu would fail
    // here. A direct call to handle_callback could not show that.
    favourite->fire_callback();
    d->monitor();
    EXPECT_EQ(fs::path(tree + "/games"), fs::path(d->current_folder.get_path()));

    ASSERT_NE(d->drives_menu, nullptr);
    ASSERT_NE(d->drives_menu->popup_menu, nullptr);
    // The drive list may be empty on some machines. In that case only the favourites part is
    // checked.
    if (WM_BUTTON* drive = d->drives_menu->popup_menu->get_item(0))
    {
        FOLDER root;
        // The expected root is read from the drive list at the same index as the menu entry, so
        // the two must keep the same order.
        ASSERT_TRUE(get_drive_list_entry_path(&root, 0));
        drive->fire_callback();
        d->monitor();
        EXPECT_EQ(fs::path(root.get_path()), fs::path(d->current_folder.get_path()));
    }
    delete d;
}

TEST_F(SelectFileTest, ALongPathLosesItsMiddlePartsAndKeepsTheLast)
{
    std::string path = "/home/someone/games/leagues";
    // Each call shortens one part, the first middle one longer than three characters, and edits
    // the text in place: "home" goes first, then "someone", then "games".
    ASSERT_TRUE(SELECT_FILE_DIALOG::shorten_path_once(path));
    EXPECT_EQ("/.../someone/games/leagues", path);
    ASSERT_TRUE(SELECT_FILE_DIALOG::shorten_path_once(path));
    EXPECT_EQ("/.../.../games/leagues", path);
    ASSERT_TRUE(SELECT_FILE_DIALOG::shorten_path_once(path));
    EXPECT_EQ("/.../.../.../leagues", path);
    // Only "..." parts and the last one are left. The false return is what lets a caller repeat
    // the call until the path fits or nothing more can go.
    EXPECT_FALSE(SELECT_FILE_DIALOG::shorten_path_once(path));
    std::string short_parts = "/a/bc/def/leagues";
    // Parts of one to three characters stay, because "..." would not be shorter. The last part
    // stays however long it is.
    EXPECT_FALSE(SELECT_FILE_DIALOG::shorten_path_once(short_parts));
}

TEST_F(SelectFileTest, PreviousAndNextWalkTheVisitedFoldersAndWrap)
{
    SELECT_FILE_DIALOG* d = open(tree, 0, nullptr, nullptr);
    const intptr_t owner = reinterpret_cast<intptr_t>(d);
    // Right after opening, Previous shows the same folder.
    SELECT_FILE_DIALOG::handle_callback(d->previous_button, owner, 0);
    d->monitor();
    EXPECT_EQ(fs::path(tree), fs::path(d->current_folder.get_path()));
    click_row(d, "games");
    EXPECT_EQ(fs::path(tree + "/games"), fs::path(d->current_folder.get_path()));
    // The first Previous after a visit gives the folder just visited, and the second goes one
    // further back: games, games, tree. Next then returns to games.
    SELECT_FILE_DIALOG::handle_callback(d->previous_button, owner, 0);
    d->monitor();
    EXPECT_EQ(fs::path(tree + "/games"), fs::path(d->current_folder.get_path()));
    SELECT_FILE_DIALOG::handle_callback(d->previous_button, owner, 0);
    d->monitor();
    EXPECT_EQ(fs::path(tree), fs::path(d->current_folder.get_path()));
    SELECT_FILE_DIALOG::handle_callback(d->next_button, owner, 0);
    d->monitor();
    EXPECT_EQ(fs::path(tree + "/games"), fs::path(d->current_folder.get_path()));
    delete d;
}

TEST_F(SelectFileTest, NewFolderRefusesSeparatorsAndDotsAndReportsAnExistingOne)
{
    SELECT_FILE_DIALOG* d = open(tree, SELECT_FILE_FOLDER_MODE, nullptr, nullptr);
    const intptr_t owner = reinterpret_cast<intptr_t>(d);
    // The name must be a single plain folder name: no separator of either kind, no dot names, no
    // control character such as the tab, and not empty.
    for (const char* bad : {"a/b", "a\\b", ".", "..", "tab\there", ""})
        EXPECT_FALSE(SELECT_FILE_DIALOG::is_acceptable_folder_name(bad)) << bad;
    // Pressing New Folder opens the text dialog and leaves it in a static pointer, through which
    // the test reaches its input.
    SELECT_FILE_DIALOG::handle_callback(d->create_button, owner, 0);
    ASSERT_NE(nullptr, SELECT_FILE_DIALOG::new_folder_dialog);
    SELECT_FILE_DIALOG::new_folder_dialog->get_input()->set_text("a/b");
    // The value 10 is the text dialog's confirmation, sent with the chooser as owner. A refusal
    // returns WM_RESULT_NOTHING, so the same input stays open for the next try.
    EXPECT_EQ(WM_RESULT_NOTHING, SELECT_FILE_DIALOG::handle_callback(d, owner, 10));
    EXPECT_EQ("Unable To Create Folder", SELECT_FILE_DIALOG::last_box_title);
    // Neither part of "a/b" may be made, so checking for the first one is enough.
    EXPECT_FALSE(fs::exists(tree + "/a"));
    SELECT_FILE_DIALOG::new_folder_dialog->get_input()->set_text("games");
    EXPECT_EQ(WM_RESULT_NOTHING, SELECT_FILE_DIALOG::handle_callback(d, owner, 10));
    // An existing folder gets a title of its own, apart from the one for a bad name.
    EXPECT_EQ("Folder Already Exists", SELECT_FILE_DIALOG::last_box_title);
    SELECT_FILE_DIALOG::new_folder_dialog->get_input()->set_text("fresh");
    // Only a folder really made closes the text dialog. From here on new_folder_dialog is not used
    // again.
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, SELECT_FILE_DIALOG::handle_callback(d, owner, 10));
    EXPECT_TRUE(fs::is_directory(tree + "/fresh"));
    d->monitor();
    // The chooser moves into the new folder by itself, after a monitor pass.
    EXPECT_EQ(fs::path(tree + "/fresh"), fs::path(d->current_folder.get_path()));
    // An empty folder has no entries at all, not even one for its parent.
    EXPECT_TRUE(d->entries.empty());
    delete d;
}
} // namespace
