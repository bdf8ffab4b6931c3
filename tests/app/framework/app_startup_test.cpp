// Start-up on a private installation and HOME: switches, the configuration files as
// created, the crash guard, the folders and the window sizes.
#include <gtest/gtest.h>

#include <cstring>

#include "app/framework/app_test_install.h"
#include "code/config_file.h"
#include "gui/widgets/wm_menu.h"
#include "model/people/face_tables.h"

namespace app_startup_test
{
using app_test::APP_INSTALL;

// Checks start-up from the outside: a test prepares files in a private HOME and installation,
// calls start(), and reads back the "app" file, the recorded windows and boxes, the globals or the
// fatal text in problem. The switch table is the exception; it feeds command lines straight to the
// parser and needs no installation. Tests that start more than once share the same folders between
// starts unless they rebuild the fixture, so what one start wrote is still there for the next.
TEST(AppSwitches, EachSwitchIsFoundAsASubstringWithoutRegardToCase)
{
    struct CASE
    {
        const char* line;
        int32_t create_data_file;
        uint8_t test;
        bool web;
        int32_t facegen;
    };
    // The longer name wins over the one it contains: CREATE_DATA_FILE_ALL gives 2, not 1. With two
    // test modes on the line, 7 beats 3 in either order. The web switch is stricter than the
    // others: it does not count inside the program's path or behind dashes. FaceGenMode1 gives 2,
    // and an empty line leaves everything at 0.
    const CASE cases[] = {
        {"vorn CREATE_DATA_FILE_ALL", 2, 0, false, 0},
        {"vorn create_data_file", 1, 0, false, 0},
        {"vorn testmode3 testmode7", 0, 7, false, 0},
        {"vorn xtestmode7y testmode3", 0, 7, false, 0},
        {"vorn web_server_mode", 0, 0, true, 0},
        {"vorn WEB_SERVER_MODE", 0, 0, true, 0},
        {"/opt/web_server_mode/vorn", 0, 0, false, 0},
        {"vorn --web_server_mode", 0, 0, false, 0},
        {"vorn FaceGenMode1", 0, 0, false, 2},
        {"", 0, 0, false, 0},
    };
    for (const CASE& c : cases)
    {
        // The parser writes globals, so without this reset the 2 of the first row could still be
        // there when a later row expects 0.
        reset_app_globals();
        APP_FRAMEWORK::read_command_line_switches(c.line);
        EXPECT_EQ(c.create_data_file, create_data_file_mode) << c.line;
        EXPECT_EQ(c.test, test_mode) << c.line;
        EXPECT_EQ(c.web, web_mode) << c.line;
        EXPECT_EQ(c.facegen, facegen_mode) << c.line;
    }
    // There is no fixture here to clean up, so the last row's values are cleared by hand for the
    // tests that follow.
    reset_app_globals();
}

TEST_F(APP_INSTALL, TraceModeSwitchInsideAnArgument)
{
    // The switch sits in the middle of another argument and in capitals, and still has to be
    // found.
    ASSERT_TRUE(start("vorn --log=xTRACEMODEx")) << problem.c_str();
    EXPECT_TRUE(trace_mode);
}

TEST_F(APP_INSTALL, FreshStartWritesAppAndEngineByteForByte)
{
    ASSERT_TRUE(start()) << problem.c_str();
    // The whole file is compared, so a new, renamed or reordered default setting must be changed
    // here too. Each entry is a key line followed by a tab and its value; an empty value, as for
    // sms_gateway_url, keeps its tab line.
    const std::string expected_app =
        "CURRENT_SKIN\n\tvorn modern\nvorn modern\n\t1\nshow_rebuild_skin\n\t0\nFULL_SCREEN\n\t0\nHEIGHT_UNIT\n\t0\n"
        "MENU_MODE\n\t0\nWEIGHT_UNIT\n\t2\nWINDOW_SIZE\n\t0\nadd_debug_info_to_in_game_commentary\n\t0\n"
        "cache_templates\n\t1\ncompress_html\n\t1\ndisable_facegen\n\t0\nfacegen_mode\n\t1\nendian_files_status\n\t0\n"
        "dump_in_game_commentary_to_file\n\t0\nfacegen_angle\n\t0\nfacegen_zoom\n\t1\nfacegen_sepia_r\n\t206\n"
        "facegen_sepia_g\n\t189\nfacegen_sepia_b\n\t163\nfacegen_female_faces\n\t0\n"
        "handle_team_files_after_import\n\t0\nmax_txt_file_cache_size\n\t3000\nsqldump_create_structure\n\t1\n"
        "sqldump_csv_delimiter\n\t,\nsqldump_drop_table\n\t1\nsqldump_include_field_names_in_inserts\n\t0\n"
        "trace_mode\n\t0\nftp_timeout_milliseconds\n\t15000\nftp_tls_mode\n\t1\nhttp_timeout_milliseconds\n\t5000\n"
        "help_dialog_mode\n\t0\nonline_mode\n\t2\nweb_server_address\n\t127.0.0.1\nweb_server_port\n\t8008\n"
        "smtp_allow_plain\n\t0\nsms_gateway_url\n\t\nonline_manual_host\n\t\n";
    // Start-up has added its crash flags behind the defaults.
    EXPECT_EQ(expected_app + "crashed_on_startup\n\t1\nprogram_running\n\t1\n", app_file());
    const std::string engine = kwel_test::read_file(config_path() + "/engine");
    // Position 0 means the comment header opens the file, with nothing before it.
    EXPECT_EQ(0u, engine.find("#\tGame Engine configuration file\n#\tEditing is simple: "));
    EXPECT_NE(std::string::npos, engine.find("under GAME_DOUBLE_PLAY_FREQUENCY\n#\t"));
    // The blank line before the first key is part of the search text: it separates the commented
    // header from the entries.
    const size_t keys = engine.find("\n\nGAME_GROUNDBALL_FLYBALL_FACTOR\n\t100\nGAME_DEFENSE_INFLUENCE\n\t100\n");
    ASSERT_NE(std::string::npos, keys);
    // The last entry must begin exactly its own length before the end of the file, so nothing may
    // follow it.
    EXPECT_EQ(engine.size() - std::strlen("GAME_PICKOFF_SUCCESS\n\t100\n"), engine.rfind("GAME_PICKOFF_SUCCESS"));
    // Each match is one entry whose value is 100; with 26 expected, a key added to or dropped from
    // the defaults changes this count.
    size_t values = 0;
    for (size_t at = engine.find("\n\t100\n"); at != std::string::npos; at = engine.find("\n\t100\n", at + 1))
        ++values;
    EXPECT_EQ(26u, values);
    EXPECT_EQ(100, get_engine_factors().GAME_BALK_FREQUENCY);
    EXPECT_TRUE(app_test::boxes.empty());
    // The window of index 0, titled as the program.
    ASSERT_EQ(1u, app_test::opened.size());
    EXPECT_EQ(1024, app_test::opened[0].width);
    EXPECT_EQ(728, app_test::opened[0].height);
    EXPECT_EQ(728, app_test::opened[0].min_height);
    EXPECT_STREQ("Vorn Baseball 9", app_test::opened[0].title);
}

TEST_F(APP_INSTALL, SplashHookLoadsTheSkinAndClearsTheCrashFlag)
{
    // start() alone leaves crashed_on_startup at 1; the splash step has to run before the 0 below
    // can be found.
    ASSERT_TRUE(start()) << problem.c_str();
    APP_FRAMEWORK::logo_displaying();
    EXPECT_TRUE(get_gui_skin().is_loaded());
    EXPECT_STREQ("vorn modern", get_gui_skin().get_name());
    EXPECT_NE(std::string::npos, app_file().find("crashed_on_startup\n\t0\n"));
    EXPECT_TRUE(std::filesystem::exists(data + "/skins/vorn modern/skin.bin"));
}

TEST_F(APP_INSTALL, UnknownCurrentSkinFallsBackToAnotherAndRecordsIt)
{
    // No skin of this name is installed; the fixture provides "vorn modern", which is what the
    // fallback finds and writes back to the file.
    write_config("app", "CURRENT_SKIN\n\tnone such\n");
    write_config("engine", "GAME_BALK_FREQUENCY\n\t0\n");
    ASSERT_TRUE(start()) << problem.c_str();
    APP_FRAMEWORK::logo_displaying();
    EXPECT_STREQ("vorn modern", get_gui_skin().get_name());
    EXPECT_NE(std::string::npos, app_file().find("CURRENT_SKIN\n\tvorn modern\n"));
    // An existing "engine" is read as it is: 0 stays 0, a missing key is 100.
    EXPECT_EQ(0, get_engine_factors().GAME_BALK_FREQUENCY);
    EXPECT_EQ(100, get_engine_factors().GAME_PICKOFF_SUCCESS);
}

// The crash flags found at start-up say how the previous run ended. Nothing is reset
// unasked (the start screen asks), unless starts keep dying before the question could
// appear; no bare platform box is shown either way.
TEST_F(APP_INSTALL, TheCrashFlagsTellHowThePreviousRunEndedAndResetOnlyAfterRepeatedDeaths)
{
    struct CASE
    {
        const char* what;
        const char* flags;
        int32_t end;
        bool reset;
        // The value crashed_on_startup has after this start, as opposed to the one in flags that
        // it found.
        const char* starting_flag;
    };
    // crashed_on_startup counts starts that never finished: 0 becomes 1, a 1 found becomes 2, and
    // a 2 found triggers the reset and starts again at 1. When it is 0 but program_running is 1,
    // the start had finished and the run died later.
    const CASE cases[] = {
        {"an orderly end", "crashed_on_startup\n\t0\nprogram_running\n\t0\n", PREVIOUS_RUN_ENDED_IN_ORDER,
         false, "1"},
        {"no flags yet", "", PREVIOUS_RUN_ENDED_IN_ORDER, false, "1"},
        {"died while running", "crashed_on_startup\n\t0\nprogram_running\n\t1\n", PREVIOUS_RUN_DIED_RUNNING,
         false, "1"},
        {"died starting", "crashed_on_startup\n\t1\nprogram_running\n\t1\n", PREVIOUS_RUN_DIED_STARTING, false,
         "2"},
        {"died starting twice in a row", "crashed_on_startup\n\t2\nprogram_running\n\t1\n",
         PREVIOUS_RUN_GRAPHICS_RESET, true, "1"},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Rebuilds the fixture by hand for each row, so no flag, window or box of the previous row
        // is left; the framework's own SetUp and TearDown still frame the whole test.
        TearDown();
        SetUp();
        // The three settings differ from their defaults, so that a reset to 0, 0 and "vorn modern"
        // can be told from values left alone.
        write_config("app", std::string("WINDOW_SIZE\n\t6\nFULL_SCREEN\n\t1\nCURRENT_SKIN\n\tother\n") + c.flags);
        ASSERT_TRUE(start()) << problem.c_str();
        EXPECT_EQ(c.end, previous_run_end);
        EXPECT_TRUE(app_test::boxes.empty()) << (app_test::boxes.empty() ? "" : app_test::boxes.front());
        const std::string app = app_file();
        EXPECT_NE(std::string::npos, app.find(c.reset ? "WINDOW_SIZE\n\t0\n" : "WINDOW_SIZE\n\t6\n")) << app;
        EXPECT_NE(std::string::npos, app.find(c.reset ? "FULL_SCREEN\n\t0\n" : "FULL_SCREEN\n\t1\n")) << app;
        // "other" is not an installed skin, yet it stays in the file because the splash step,
        // which replaces an unknown skin, is not run here.
        EXPECT_NE(std::string::npos, app.find(c.reset ? "CURRENT_SKIN\n\tvorn modern\n" : "CURRENT_SKIN\n\tother\n"))
            << app;
        EXPECT_NE(std::string::npos, app.find(std::string("crashed_on_startup\n\t") + c.starting_flag + "\n"))
            << app;
        EXPECT_NE(std::string::npos, app.find("program_running\n\t1\n")) << app;
        // Full screen (no width of its own) unless it was reset.
        EXPECT_EQ(c.reset ? 1024 : -1, app_test::opened.at(0).width);
        // An orderly end clears both flags.
        APP_FRAMEWORK::clear_crash_flags();
        // Read from the file again, as app still holds the text from before the flags were
        // cleared.
        EXPECT_NE(std::string::npos, app_file().find("crashed_on_startup\n\t0\n"));
        EXPECT_NE(std::string::npos, app_file().find("program_running\n\t0\n"));
    }
}

TEST_F(APP_INSTALL, WindowSizeIndexes)
{
    struct CASE
    {
        const char* stored;
        int16_t width;
        int16_t height;
    };
    // 12 and -1 are out of range and open the window of index 0, 1024 by 728. Index 6 changes just
    // the width and index 1 both sides; its 984 still fits the fixture's display height of 1024.
    for (const CASE& c : {CASE{"12", 1024, 728}, CASE{"-1", 1024, 728}, CASE{"6", 1280, 728}, CASE{"1", 1280, 984}})
    {
        APP_FRAMEWORK::shutdown();
        // This also empties the list of opened windows, so exactly one is expected in every round.
        // HOME stays the same, and write_config() replaces the "app" file of the round before.
        reset_all();
        app_window_opener = app_test::open_fake_window;
        app_install_folder = &base;
        write_config("app", std::string("WINDOW_SIZE\n\t") + c.stored + "\n");
        ASSERT_TRUE(start()) << problem.c_str();
        ASSERT_EQ(1u, app_test::opened.size());
        EXPECT_EQ(c.width, app_test::opened[0].width) << c.stored;
        EXPECT_EQ(c.height, app_test::opened[0].height) << c.stored;
        // The stored key keeps what the user had.
        EXPECT_NE(std::string::npos, app_file().find(std::string("WINDOW_SIZE\n\t") + c.stored + "\n"));
    }
}

TEST_F(APP_INSTALL, ASmallDisplayStopsWithTheGraphicsText)
{
    // Set after SetUp, which puts it back to 1024. The fake opener now cuts the 728 asked for to
    // 600, less than the window's minimum height.
    app_test::display_height = 600;
    EXPECT_FALSE(start());
    EXPECT_STREQ("Unable to open graphics. Make sure your screen resolution is at least 1024*768 and that your "
                 "windows taskbar is not set to always remain on top.",
                 problem.c_str());
}

TEST_F(APP_INSTALL, FolderResolution)
{
    // A missing path_user_data folder stops with its text.
    write_config("paths", "path_user_data\n\t" + root + "/nowhere\n");
    // No shutdown() follows this failure: the next start() has to succeed from whatever a failed
    // one leaves.
    EXPECT_FALSE(start());
    EXPECT_EQ("APP_FRAMEWORK::startup - unable to open the path_user_data folder " + root + "/nowhere",
              std::string(problem.c_str()));

    // An empty one is ignored.
    write_config("paths", "path_user_data\n\t\n");
    EXPECT_TRUE(start()) << problem.c_str();
    APP_FRAMEWORK::shutdown();

    // No database anywhere: the 'database' text, nothing left half set up.
    std::filesystem::remove_all(data + "/database");
    // The "paths" file still holds the empty entry, so the search uses the usual places and fails
    // on the missing folder alone.
    EXPECT_FALSE(start());
    EXPECT_STREQ("APP_FRAMEWORK::startup - unable to find the folder 'database'. Please reinstall Vornworks.",
                 problem.c_str());
}

TEST_F(APP_INSTALL, DataFolderBesideTheInstallationIsFound)
{
    // The program in install/bin, its data in install/data.
    FOLDER bin = kwel_test::folder_at(install + "/bin");
    // Start-up looks for its data from app_install_folder, so the fixture's folder has to be
    // replaced before start().
    app_install_folder = &bin;
    ASSERT_TRUE(start()) << problem.c_str();
    FOLDER found("$MYBASEDATA");
    // Both sides must be in canonical form, or a symbolic link in the temporary path would make
    // equal folders compare as different.
    EXPECT_EQ(std::filesystem::canonical(data).string(), std::string(found.path_text()));
}

TEST_F(APP_INSTALL, MissingSkinsAndBackgroundStopWithTheirTexts)
{
    std::filesystem::remove(data + "/background.png");
    EXPECT_FALSE(start());
    EXPECT_STREQ("APP_FRAMEWORK::startup - Failed to load background image. Please reinstall VORN.", problem.c_str());
    APP_FRAMEWORK::shutdown();
    // The background is still missing here, yet the text is the one about the skins: that folder
    // is checked first.
    std::filesystem::remove_all(data + "/skins");
    EXPECT_FALSE(start());
    EXPECT_EQ("Unable to open the skins folder in " + std::filesystem::canonical(data).string() +
                  "! Please reinstall Vorn Baseball.",
              std::string(problem.c_str()));
}
TEST_F(APP_INSTALL, StartUpReadsTheFaceTablesOfTheDataFolder)
{
    // Without the face kit there is no table: start-up goes on with none.
    ASSERT_TRUE(start()) << problem.c_str();
    // The fixture's facegen folder is empty, so no count and no beard entry can come from a file.
    EXPECT_EQ(0, face_tables().hair_style_count);
    EXPECT_TRUE(face_tables().beard_table.empty());
    APP_FRAMEWORK::shutdown();

    // The kit's table is what new persons' hair and beards are drawn from.
    kwel_test::write_file(data + "/facegen/face_tables.txt", "// kit\nhair_styles 7\nfemale_faces 0\nbeard 1 10\nbeard 2 6\n");
    ASSERT_TRUE(start()) << problem.c_str();
    EXPECT_EQ(7, face_tables().hair_style_count);
    // Entries keep the order of the file: index 1 is the line "beard 2 6", model 2 with weight 6.
    // The leading "//" line adds none.
    ASSERT_EQ(2u, face_tables().beard_table.size());
    EXPECT_EQ(2, face_tables().beard_table[1].model_id);
    EXPECT_EQ(6, face_tables().beard_table[1].weight);
    APP_FRAMEWORK::shutdown();

    // A broken table is refused whole; start-up still runs.
    reset_face_tables();
    // "beard 1" has no weight. The line before it is well formed, but its 7 must not be taken over
    // either.
    kwel_test::write_file(data + "/facegen/face_tables.txt", "hair_styles 7\nbeard 1\n");
    ASSERT_TRUE(start()) << problem.c_str();
    // The tables were reset before this start, so the 0 shows that the 7 of the broken file was
    // refused, and not that an older value was kept or lost.
    EXPECT_EQ(0, face_tables().hair_style_count);
    EXPECT_TRUE(face_tables().beard_table.empty());
}
} // namespace app_startup_test
