// The preferences dialog: every row's value written and read back, Reset, the skin
// list, the starting page list and the user data path's three answers.
#include "dialogs/application/preferences_dialog.h"

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "code/config_file.h"
#include "dialogs/application/application_dialog_fixture.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/test_skin.h"
#include "gui/widgets/wm_debug_tools_dialog.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_menu.h"
#include "platform/image_cache.h"
#include "platform/keyboard_handler.h"

namespace
{
using namespace application_dialog_test;
using ROW = PREFERENCES_DIALOG::ROW;

// Builds a link from a page id, one number and a title. The starting page test gives links the
// same page and number under different titles to show that the title does not make them distinct.
PAGE_LINK link_of(int32_t page, int32_t value, const char* title)
{
    PAGE_LINK link;
    link.page_id = page;
    link.write_long(static_cast<uint32_t>(value));
    link.set_title_string(title);
    return link;
}

// Fixture that moves both configuration files into a temporary folder, so that the keys a test
// reads are those written during that test. The dialog also writes to globals, and TearDown has to
// put these back as well.
class PreferencesDialogTest : public ApplicationDialogTest
{
  protected:
    void SetUp() override
    {
        ApplicationDialogTest::SetUp();
        config = kwel_test::make_temp_folder("config");
        for (CONFIG_FILE* file : {&get_app_config(), &get_paths_config()})
        {
            // The cast limits the assignment to the FOLDER part of the configuration file. It
            // comes before the init calls so that they work with the temporary folder.
            static_cast<FOLDER&>(*file) = database_test_paths::folder_at_path(config);
        }
        get_app_config().init("app", true);
        get_paths_config().init("paths", false);
        set_path_variable("$MYBASE", database_test_paths::folder_at_path(config));
        // Two visible skin folders and a hidden one; the skin test expects the list to hold just
        // the first two, in sorted order.
        fs::create_directories(paths.base + "/skins/vorn modern");
        fs::create_directories(paths.base + "/skins/other");
        fs::create_directories(paths.base + "/skins/.hidden");
        reset_local_user();
        reset_page_link_lists();
    }
    void TearDown() override
    {
        // The folders are emptied before init runs again, so that neither file keeps pointing into
        // this test's temporary folder.
        for (CONFIG_FILE* file : {&get_app_config(), &get_paths_config()})
            static_cast<FOLDER&>(*file) = FOLDER();
        get_app_config().init("app", true);
        get_paths_config().init("paths", false);
        remove_path_variable("$MYBASE");
        reset_local_user();
        reset_page_link_lists();
        app_settings = APP_SETTINGS{};
        // The same units that Reset gives: 0 for height and 2 for weight.
        height_unit = 0;
        weight_unit = 2;
        ApplicationDialogTest::TearDown();
    }
    // Closes what is open first, so a second call in a test shows what a new dialog reads from the
    // stored settings. No frame is run here; a test that needs one calls monitor itself.
    PREFERENCES_DIALOG* open_dialog()
    {
        close_all();
        const DIALOG_BUTTON_SPEC buttons[2] = {{"OK", 0, 57, DIALOG_BUTTON_POSITIVE, nullptr, 0, 0},
                                               {"Cancel", 0, 56, DIALOG_BUTTON_NEGATIVE, nullptr, 0, 0}};
        dialog = new PREFERENCES_DIALOG(nullptr, "Preferences", buttons, 2);
        dialog->add_top_level_object(dialog, false);
        return dialog;
    }
    int32_t value(int32_t row) const { return dialog->get_list(row)->selected_value; }
    void choose(int32_t row, int32_t v) { dialog->get_list(row)->select_value(v, true); }
    // A missing key reads as "(none)", which keeps it apart from a key stored with an empty value.
    std::string app_key(const char* key) const
    {
        const char* text = APP_FRAMEWORK::read_app_config_string(key);
        return text != nullptr ? text : "(none)";
    }
    // Answers "(none)" for a key never written and an empty text for a cleared path; the path test
    // relies on the difference.
    std::string path_user_data() const
    {
        char value[CONFIG_VALUE_LIMIT + 1] = {};
        return get_paths_config().get_value(get_paths_config(), "path_user_data", value) ? value : "(none)";
    }
    // Reads the values of the menu's items in order, stopping at the first row without an item. A
    // row without a menu gives an empty list.
    std::vector<int32_t> start_page_values() const
    {
        std::vector<int32_t> values;
        WM_FLOATING_MENU* menu = dialog->get_list(ROW::ROW_START_PAGE)->popup_menu;
        for (int32_t row = 0; menu != nullptr && menu->get_item(row) != nullptr; ++row)
            values.push_back(static_cast<int32_t>(menu->get_item(row)->user_data_2));
        return values;
    }

    std::string config;
    PREFERENCES_DIALOG* dialog = nullptr;
};

TEST_F(PreferencesDialogTest, EveryRowIsWrittenWhereItBelongsAndReadBack)
{
    open_dialog();
    // The stored text is not always the row's value: face generator mode 2 is stored as "3" and
    // delimiter 1 as ";". Rows with a null key are checked through the globals further down and by
    // the second dialog.
    const struct
    {
        int32_t row;
        int32_t value;
        const char* key; // the "app" key, or null for a setting kept elsewhere
        const char* stored;
    } rows[] = {
        {ROW::ROW_HEIGHT_UNIT, 3, "HEIGHT_UNIT", "3"},
        {ROW::ROW_WEIGHT_UNIT, 1, "WEIGHT_UNIT", "1"},
        {ROW::ROW_SOUND, 0, nullptr, nullptr},
        {ROW::ROW_AUTOPLAY, 0, nullptr, nullptr},
        {ROW::ROW_MENUS, 2, "MENU_MODE", "2"},
        {ROW::ROW_LISTS, 0, nullptr, nullptr},
        {ROW::ROW_WINDOW_SIZE, 7, "WINDOW_SIZE", "7"},
        {ROW::ROW_DELIMITER, 1, "sqldump_csv_delimiter", ";"},
        {ROW::ROW_HELP, 1, nullptr, nullptr},
        {ROW::ROW_ONLINE, 0, "online_mode", "0"},
        {ROW::ROW_FACEGEN, 1, "disable_facegen", "1"},
        {ROW::ROW_FACEGEN_MODE, 2, "facegen_mode", "3"},
        {ROW::ROW_FACEGEN_ANGLE, 2, "facegen_angle", "2"},
        {ROW::ROW_FACEGEN_ZOOM, 3, "facegen_zoom", "3"},
        {ROW::ROW_TEAM_FILES, 2, "handle_team_files_after_import", "2"},
    };
    // All rows are chosen before the changes are applied once, so a row that overwrote another's
    // setting would show up in the checks.
    for (const auto& r : rows)
        choose(r.row, r.value);
    ASSERT_TRUE(dialog->action_changes());
    for (const auto& r : rows)
    {
        if (r.key != nullptr)
        {
            EXPECT_EQ(r.stored, app_key(r.key)) << r.key;
        }
    }
    EXPECT_EQ(3, height_unit);
    EXPECT_EQ(1, weight_unit);
    EXPECT_EQ(0, local_user.in_game_sound);
    EXPECT_EQ(0, local_user.auto_play_display);
    EXPECT_EQ(0, local_user.list_navigation);
    EXPECT_EQ(1, app_settings.help_dialog_mode);
    EXPECT_EQ(3, app_settings.facegen_zoom);
    EXPECT_EQ(0u, page_link_lists.home_link.page_id) << "no pages: the default link stays";
    // A new dialog shows every choice as it was applied (the face generator's switch
    // takes effect at the next start, so its row reads the stored key).
    open_dialog();
    for (const auto& r : rows)
        EXPECT_EQ(r.value, value(r.row)) << "row " << r.row;
}

TEST_F(PreferencesDialogTest, ResetKeepsTheWindowSizeAndTheSoundAndThePathAtOpening)
{
    // Written before the dialog opens, because Reset goes back to the path the dialog found at
    // opening.
    ASSERT_TRUE(get_paths_config().set_value(get_paths_config(), "path_user_data", "/somewhere/data"));
    open_dialog();
    EXPECT_STREQ("/somewhere/data", dialog->get_path_edit()->text.c_str());
    // 1 is the reset value of none of these three rows, which return to 0, 2 and 0, so a Reset
    // that skipped one would be noticed.
    for (int32_t row : {ROW::ROW_HEIGHT_UNIT, ROW::ROW_WEIGHT_UNIT, ROW::ROW_MENUS})
        choose(row, 1);
    choose(ROW::ROW_WINDOW_SIZE, 9);
    choose(ROW::ROW_SOUND, 0);
    choose(ROW::ROW_LISTS, 0);
    dialog->get_path_edit()->set_text("/elsewhere");
    PREFERENCES_DIALOG::handle_callback(dialog->get_reset_button(), reinterpret_cast<intptr_t>(dialog), 0);
    EXPECT_EQ(0, value(ROW::ROW_HEIGHT_UNIT));
    EXPECT_EQ(2, value(ROW::ROW_WEIGHT_UNIT));
    EXPECT_EQ(0, value(ROW::ROW_MENUS));
    EXPECT_EQ(1, value(ROW::ROW_LISTS));
    EXPECT_EQ(9, value(ROW::ROW_WINDOW_SIZE));
    EXPECT_EQ(0, value(ROW::ROW_SOUND));
    EXPECT_STREQ("/somewhere/data", dialog->get_path_edit()->text.c_str());
    // With the path put back, the edit again matches the stored path and the answer is 1.
    EXPECT_EQ(1, dialog->apply_user_data_path()) << "unchanged";
}

TEST_F(PreferencesDialogTest, TheUserDataPathAnswersUnchangedClearedMissingAndAcceptsData)
{
    // The answers are 0 for a path accepted and written, 1 for one that has not changed, and 2 for
    // a folder that does not exist, where nothing is written.
    open_dialog();
    EXPECT_EQ(1, dialog->apply_user_data_path());
    EXPECT_EQ("(none)", path_user_data()) << "unchanged writes nothing";
    dialog->get_path_edit()->set_text("/no/such/folder/data");
    EXPECT_EQ(2, dialog->apply_user_data_path());
    EXPECT_EQ("(none)", path_user_data());
    // The folder's name is in capitals, and the path has to be stored exactly as it was typed.
    const std::string data = kwel_test::make_temp_folder("custom") + "/DATA";
    fs::create_directories(data);
    dialog->get_path_edit()->set_text(data.c_str());
    EXPECT_EQ(0, dialog->apply_user_data_path());
    EXPECT_EQ(data, path_user_data());
    // The new dialog starts from the path just stored, so an empty text now counts as a change. It
    // is accepted without a folder check and leaves the key present but empty.
    open_dialog();
    dialog->get_path_edit()->set_text("");
    EXPECT_EQ(0, dialog->apply_user_data_path());
    EXPECT_EQ("", path_user_data());
}

TEST_F(PreferencesDialogTest, TheStartingPagesListABookmarkThatIsARecentPageOnce)
{
    PAGE_LINK start = link_of(5, 1, "Home");
    // With the default and the home link equal, the row opens on -1, the entry for the default
    // page.
    page_link_lists.default_link = start;
    page_link_lists.home_link = start;
    ASSERT_TRUE(APP_FRAMEWORK::add_recent_page_link(link_of(3, 7, "Team")));
    ASSERT_TRUE(APP_FRAMEWORK::add_bookmark_page_link(link_of(3, 7, "Team again")));
    ASSERT_TRUE(APP_FRAMEWORK::add_bookmark_page_link(link_of(13, 1, "League")));
    ASSERT_TRUE(APP_FRAMEWORK::add_bookmark_page_link(link_of(5, 1, "Home again")));
    open_dialog();
    // Counting the recent page first and then the bookmarks, 0 is Team, 1 its bookmark, 2 League
    // and 3 the bookmark of the default page. 1 and 3 repeat links already listed and are left
    // out, but League keeps its number 2, which is why choosing 2 below gives page 13.
    EXPECT_EQ((std::vector<int32_t>{-1, 0, 2}), start_page_values());
    EXPECT_EQ(-1, value(ROW::ROW_START_PAGE));
    choose(ROW::ROW_START_PAGE, 2);
    ASSERT_TRUE(dialog->action_changes());
    EXPECT_EQ(13, page_link_lists.home_link.page_id) << "the second bookmark became the starting page";
}

// Opened from the start screen, no game is open: the row says where the starting page
// is chosen instead of standing empty, takes no choice, and OK leaves no starting page.
TEST_F(PreferencesDialogTest, WithoutAGameTheStartingPageSaysWhereItIsChosen)
{
    open_dialog();
    EXPECT_EQ((std::vector<int32_t>{-1}), start_page_values());
    WM_LIST_BOX* list = dialog->get_list(ROW::ROW_START_PAGE);
    EXPECT_EQ("Chosen once a game is open", std::string(list->popup_menu->get_item(0)->get_text()));
    EXPECT_FALSE(list->enabled);
    ASSERT_TRUE(dialog->action_changes());
    EXPECT_EQ(0, page_link_lists.home_link.page_id);
    // A game's first page makes the row a choice again.
    page_link_lists.default_link = link_of(5, 1, "Home");
    // The row is filled when a dialog opens, so the new default link needs a new dialog to show.
    // Nothing else changes between the two openings.
    open_dialog();
    EXPECT_TRUE(dialog->get_list(ROW::ROW_START_PAGE)->enabled);
    EXPECT_EQ("Home", std::string(dialog->get_list(ROW::ROW_START_PAGE)->popup_menu->get_item(0)->get_text()));
}

TEST_F(PreferencesDialogTest, SkinsAreTheVisibleFoldersAndTheSameSkinIsNotLoadedAgain)
{
    const std::string app_data = kwel_test::make_temp_folder("appdata");
    // The installed skins bear the names of the visible folders from SetUp, so that each skin in
    // the list can also be loaded.
    kwel_test::install_test_skin(app_data, "vorn modern");
    kwel_test::install_test_skin(app_data, "other");
    // Loading the skin this way writes no CURRENT_SKIN, so the key found later can only come from
    // the dialog.
    ASSERT_TRUE(get_gui_skin().load("vorn modern", &get_app_config(), false, nullptr, nullptr));
    open_dialog();
    EXPECT_EQ((std::vector<std::string>{"other", "vorn modern"}), dialog->get_skin_names());
    // The row's value is the index in the sorted names: 0 is other and 1 is the skin now loaded.
    EXPECT_EQ(1, value(ROW::ROW_SKIN));
    ASSERT_TRUE(dialog->action_changes());
    EXPECT_EQ("(none)", app_key("CURRENT_SKIN")) << "the same skin: nothing loaded or written";
    choose(ROW::ROW_SKIN, 0);
    ASSERT_TRUE(dialog->action_changes());
    EXPECT_EQ("other", app_key("CURRENT_SKIN"));
    EXPECT_STREQ("other", get_gui_skin().get_name());
    // The dialogs are closed before the skin they are drawn with is reset, and the cached images
    // are freed last.
    close_all();
    reset_gui_skin();
    get_image_cache().free_all();
    remove_path_variable("$APPDATA");
}
TEST_F(PreferencesDialogTest, ControlF8OpensTheDebugStreamsAndF8AloneDoesNot)
{
    open_dialog();
    // Counts the debug dialogs now open, not those opened by the last key press.
    auto debug_dialogs = []
    {
        int32_t n = 0;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            n += dynamic_cast<WM_DEBUG_TOOLS_DIALOG*>(o) != nullptr ? 1 : 0;
        return n;
    };
    // The opened numbers are running totals: F8 alone leaves 0, left Control makes it 1, and right
    // Control adds a second while the first stays open.
    const struct
    {
        int32_t control;
        int32_t opened;
    } cases[] = {{0, 0}, {PC_KEY_LEFT_CONTROL, 1}, {PC_KEY_RIGHT_CONTROL, 2}};
    for (const auto& c : cases)
    {
        if (c.control != 0)
            set_key_held(c.control, true);
        set_last_key(PC_KEY_F8);
        dialog->monitor();
        // Released before the next case, so that each Control key is tested by itself.
        if (c.control != 0)
            set_key_held(c.control, false);
        EXPECT_EQ(c.opened, debug_dialogs()) << c.control;
        EXPECT_EQ(c.control != 0 ? 0 : PC_KEY_F8, peek_last_key()) << "the key is taken only when it acts";
        // Takes the F8 that the case without Control leaves waiting, so that it does not carry
        // over.
        get_last_key();
    }
}
} // namespace
