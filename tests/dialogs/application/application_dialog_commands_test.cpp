// The application dialogs' commands in the shell's tables: every opener and button
// command of the main menu and the start screen is registered, the dialogs open over
// the page's area, and a load from the main menu that fails leaves no game and shows
// the start screen.
#include "dialogs/application/shell_commands.h"

#include "app/framework/app_globals.h"
#include "code/config_file.h"
#include "dialogs/application/application_dialog_fixture.h"
#include "dialogs/application/load_game_dialog.h"
#include "dialogs/application/preferences_dialog.h"
#include "app/framework/page_registry.h"

#include <filesystem>
#include <system_error>

namespace
{
using namespace application_dialog_test;

// Kept at namespace scope so that the captureless lambda installed in SetUp can count into it.
// SetUp sets it back to 0, so each test reads only its own calls.
int start_screen_shown = 0;
std::vector<int16_t> opened_over;

class ApplicationDialogCommandsTest : public ApplicationDialogTest
{
  protected:
    // The base set-up runs first because the dialogs need its screen, skin constants and game.
    // Both resets come before the two services are installed, and the commands are registered
    // last, into a table that holds nothing from an earlier test.
    void SetUp() override
    {
        ApplicationDialogTest::SetUp();
        reset_shell_commands();
        reset_shell_services();
        start_screen_shown = 0;
        opened_over.clear();
        shell_services().show_start_screen = [] { ++start_screen_shown; };
        // Stands in for the shell's own way of opening a dialog. It notes the area the command
        // asked for and puts the dialog among the top-level objects, which is where newest() looks
        // for it.
        shell_services().open_dialog = [](WM_SCREEN_OBJECT* dialog, int16_t area)
        {
            opened_over.push_back(area);
            dialog->add_top_level_object(dialog, false);
        };
        register_application_dialog_commands();
    }
    void TearDown() override
    {
        reset_shell_commands();
        reset_shell_services();
        ApplicationDialogTest::TearDown();
    }
    // Runs a command as the shell would, with the area that goes with the table: 4 for the start
    // screen, 0 for any other. The result starts at -99, which no test expects, so a command that
    // sets no result cannot pass for one that returned 0.
    static WM_RESULT_CODE run(SHELL_COMMAND_TABLE table, int32_t command, WM_SCREEN_OBJECT* object = nullptr)
    {
        WM_RESULT_CODE result = -99;
        EXPECT_TRUE(
            run_shell_command(SHELL_COMMAND_CALL{object, command, 0, table,
                                                 table == SHELL_START_SCREEN ? int16_t(4) : int16_t(0)},
                              &result))
            << command;
        return result;
    }
};

TEST_F(ApplicationDialogCommandsTest, EveryOpenerAndButtonCommandIsRegistered)
{
    for (int32_t command : {27, -15, -14, 33, -11, 35, 36, 37, 38, 39, 40, 47, 48, 56, 57, 69, 70, 71})
        EXPECT_TRUE(is_shell_command_registered(SHELL_MAIN_MENU, command)) << "main menu " << command;
    // Command -11 stands in both lists: a command number is looked up per table, so registering it
    // for one table does not cover the other.
    for (int32_t command : {2, -11, 4, 8, 9, 10})
        EXPECT_TRUE(is_shell_command_registered(SHELL_START_SCREEN, command)) << "start screen " << command;
    EXPECT_FALSE(is_shell_command_registered(SHELL_START_SCREEN, 27))
        << "the major-league set-up is the page's";
}

TEST_F(ApplicationDialogCommandsTest, AFailedLoadFromTheMainMenuLeavesNoGameAndShowsTheStartScreen)
{
    // The save has to come first, since copy_game() copies the game folder from disk.
    save_game();
    copy_game("broken.lg");
    // Only the copy is damaged: its world.dat shrinks to five bytes, while the fixture's own saved
    // game stays whole.
    kwel_test::write_file(saved_games + "/broken.lg/world.dat", "short");
    EXPECT_EQ(0, run(SHELL_MAIN_MENU, 33));
    auto* dialog = newest<LOAD_GAME_DIALOG>();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ((std::vector<int16_t>{0}), opened_over);
    dialog->monitor();
    // The row is found by name because the folder also holds the fixture's game, and the test does
    // not rely on the order of the list. The row's index goes to the callback as its last
    // argument, as a click in the grid would pass it.
    for (int32_t i = 0; i < dialog->get_game_count(); ++i)
        if (std::string(dialog->get_game_name(i).c_str()) == "broken.lg")
            LOAD_GAME_DIALOG::handle_callback(dialog->get_grid(), reinterpret_cast<intptr_t>(dialog), i);
    // The dialog's OK routes its command -11 back through the main menu's table.
    WM_BUTTON* ok = nullptr;
    for (int32_t i = 0; i < dialog->record_count; ++i)
        if (dialog->records[i].kind == DIALOG_BUTTON_POSITIVE)
        {
            ok = dialog->records[i].button;
            EXPECT_EQ(-11, dialog->records[i].user_data_1);
        }
    ASSERT_NE(nullptr, ok);
    EXPECT_EQ(4, DIALOG_BASE::handle_button_callback(ok, reinterpret_cast<intptr_t>(dialog), 0));
    EXPECT_EQ(nullptr, db);
    // The fixture holds its own pointer beside db. The failed load left db null, so this one is
    // cleared too and both agree before teardown.
    database = nullptr;
    EXPECT_EQ(1, start_screen_shown);
    auto* box = newest<MESSAGE_BOX>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("Could not load game! The database is corrupt.", text_of(box));
}

TEST_F(ApplicationDialogCommandsTest, PreferencesOpenOverTheStartScreenAndAnUnchangedPathRebuilds)
{
    const std::string config = kwel_test::make_temp_folder("commandsconfig");
    // The cast assigns only the FOLDER part of each global config file, which moves it to the
    // temporary folder. The init() calls must follow, so that they work on files there.
    for (CONFIG_FILE* file : {&get_app_config(), &get_paths_config()})
        static_cast<FOLDER&>(*file) = database_test_paths::folder_at_path(config);
    get_app_config().init("app", true);
    get_paths_config().init("paths", false);
    set_path_variable("$MYBASE", database_test_paths::folder_at_path(config));
    EXPECT_EQ(0, run(SHELL_START_SCREEN, 4));
    auto* dialog = newest<PREFERENCES_DIALOG>();
    ASSERT_NE(nullptr, dialog);
    // The 4 here is the area that run() passes for the start screen, not the command number, which
    // happens to be 4 as well.
    EXPECT_EQ((std::vector<int16_t>{4}), opened_over);
    WM_BUTTON* ok = nullptr;
    for (int32_t i = 0; i < dialog->record_count; ++i)
        if (dialog->records[i].kind == DIALOG_BUTTON_POSITIVE)
            ok = dialog->records[i].button;
    ASSERT_NE(nullptr, ok);
    EXPECT_EQ(8, DIALOG_BASE::handle_button_callback(ok, reinterpret_cast<intptr_t>(dialog), 0))
        << "applied, the path unchanged: every area is rebuilt";
    EXPECT_TRUE(fs::exists(config + "/app")) << "the settings went to the configuration folder";
    // The config files are globals and outlive the test. Their folders go back to the default
    // before init() runs again, so later tests do not work in this test's temporary folder.
    for (CONFIG_FILE* file : {&get_app_config(), &get_paths_config()})
        static_cast<FOLDER&>(*file) = FOLDER();
    get_app_config().init("app", true);
    get_paths_config().init("paths", false);
    app_settings = APP_SETTINGS{};
    remove_path_variable("$MYBASE");
}
} // namespace

namespace
{
std::vector<int32_t> pages_opened;

// A game saved without a starting page of its own opens on the manager's home, never on
// the database overview.
TEST_F(ApplicationDialogCommandsTest, AGameWithoutAStartingPageLoadsOntoTheManagersHome)
{
    save_game();
    copy_game("other.lg");
    std::error_code ignored;
    // The error_code overload reports a failure through its argument instead of throwing.
    std::filesystem::remove_all(saved_games + "/other.lg/page_links", ignored);
    pages_opened.clear();
    // Openers for both pages are registered, so landing on the wrong one is recorded too. The
    // expected list of just 5 therefore also proves that page 1 was not opened and that page 5
    // opened once.
    register_page_opener(1, [](const int32_t*, int32_t) { pages_opened.push_back(1); return true; });
    register_page_opener(5, [](const int32_t*, int32_t) { pages_opened.push_back(5); return true; });
    EXPECT_EQ(0, run(SHELL_MAIN_MENU, 33));
    auto* dialog = newest<LOAD_GAME_DIALOG>();
    ASSERT_NE(nullptr, dialog);
    dialog->monitor();
    for (int32_t i = 0; i < dialog->get_game_count(); ++i)
        if (std::string(dialog->get_game_name(i).c_str()) == "other.lg")
            LOAD_GAME_DIALOG::handle_callback(dialog->get_grid(), reinterpret_cast<intptr_t>(dialog), i);
    WM_BUTTON* ok = nullptr;
    for (int32_t i = 0; i < dialog->record_count; ++i)
        if (dialog->records[i].kind == DIALOG_BUTTON_POSITIVE)
            ok = dialog->records[i].button;
    ASSERT_NE(nullptr, ok);
    DIALOG_BASE::handle_button_callback(ok, reinterpret_cast<intptr_t>(dialog), 0);
    ASSERT_NE(nullptr, db);
    EXPECT_STREQ("other.lg", db->game_name.c_str());
    // The load replaced the game behind db, so the fixture's pointer is moved to the loaded one
    // before teardown uses it.
    database = db;
    EXPECT_EQ((std::vector<int32_t>{5}), pages_opened);
    reset_page_registry();
}
} // namespace
