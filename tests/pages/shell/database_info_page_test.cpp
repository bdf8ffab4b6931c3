// The database information page headless: the counts of "Database Details", who gets
// the Tools menu, the commissioner password gate in front of the dumps, the dump
// written through the page against the engine's own, the import/export folder handed
// to the desktop opener, and the developer-only structure export.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/framework/app_dump_options.h"
#include "app/framework/app_globals.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "dialogs/application/edit_profile_dialog.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/world/park.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/shell/commissioner_gate.h"
#include "pages/shell/database_info_commands.h"
#include "pages/shell/database_info_page.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/settings_profile.h"
#include "util/settings_profile_item.h"

namespace
{
using namespace schedule_pages_fixture;
namespace fs = std::filesystem;

std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> boxes;
// The text of each box in the order the boxes were made; SetUp empties it, so indexes and sizes
// count from the start of a test.
std::vector<std::string> box_texts;

// Takes the place of the page services' box maker: no dialog is shown, the text is noted and an
// inert object returned. A null text is kept as an empty string, so the number of texts still
// equals the number of boxes.
WM_SCREEN_OBJECT* record_box(const char*, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    box_texts.emplace_back(text != nullptr ? text : "");
    boxes.push_back(std::make_unique<WM_SCRIPT>(true));
    return boxes.back().get();
}

// Reads the regular files directly inside the folder, file name to bytes; subfolders are not
// entered. A missing folder gives an empty map, just as an empty folder does, so a caller that
// cares about the difference has to check for the folder itself.
std::map<std::string, std::string> files_in(const std::string& folder)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    // The overload with an error code returns false for a missing path where the other one could
    // throw.
    if (!fs::is_directory(folder, error))
        return files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
        {
            // Binary mode keeps line ends as they lie on disk, which the byte-for-byte dump
            // comparison relies on.
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return files;
}

std::string row_value(VORN_PROFILE_PANEL_GRID* grid, int16_t row)
{
    auto* value = dynamic_cast<WM_SCRIPT*>(grid->get_row_object(row));
    return value != nullptr && value->text.value.text != nullptr ? value->text.value.text : "<none>";
}

// Adds to the schedule fixture a recorder for message boxes and a known start for the developer
// tools switch, which is global and would otherwise carry over from one test to the next.
class DatabaseInfoPageTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        // Set after the base SetUp, so the recorder is in place whatever the base installs.
        page_base_services().make_box = record_box;
        box_texts.clear();
        app_settings.enable_developer_tools = false;
    }
    void TearDown() override
    {
        // The boxes go last: whatever the base tears down may still point at them. The
        // commissioner prompt is forgotten before the base ends, so no pointer to it reaches the
        // next test.
        app_settings.enable_developer_tools = false;
        forget_commissioner_prompt();
        SchedulePagesTest::TearDown();
        boxes.clear();
    }

    // The pointer from new is not kept; the page is fetched again through show_content once it is
    // shown. That result can be null, so the tests assert on it before use.
    DATABASE_INFO_PAGE* open_page()
    {
        new DATABASE_INFO_PAGE();
        return show_content<DATABASE_INFO_PAGE>();
    }
    std::string import_export_path() const { return database->import_export_folder->get_path(); }
    // Leaves an existing, empty folder, so whatever files_in finds afterwards was written by the
    // command under test. Errors are ignored, which also covers a folder that was not there.
    void clear_import_export()
    {
        std::error_code error;
        fs::remove_all(import_export_path(), error);
        fs::create_directories(import_export_path(), error);
    }
};

TEST_F(DatabaseInfoPageTest, TheCountsLeaveOutDeletedAndAllStarTeamsAndHiddenOrDeletedPlayers)
{
    // The baseline is taken before anything is marked, so the team and player checks are
    // differences and do not depend on how many the fixture builds.
    const DATABASE_DETAILS_COUNTS before = count_database_details(database);
    ASSERT_GE(database->teams.count, 3);
    // One team is marked deleted and another all-star, each for a different reason to be left out;
    // together they lower the count by exactly 2.
    static_cast<TEAM*>(database->teams.items[0])->deleted = 1;
    static_cast<TEAM*>(database->teams.items[1])->allstar_team = 1;
    int32_t changed = 0;
    // Picks the first two players that count now, skipping null slots and those already hidden or
    // deleted. The first one found is hidden (changed is 0 at the test, then 1), the second is
    // deleted, so each reason is tried once.
    for (int32_t i = 0; i < database->players.count && changed < 2; ++i)
        if (auto* p = static_cast<PLAYER*>(database->players.items[i]);
            p != nullptr && !p->is_deleted() && !p->hidden)
        {
            if (changed++ == 0)
                p->hidden = 1;
            else
                p->set_deleted(true);
        }
    // With fewer than two such players the "before - 2" check below would fail for the wrong
    // reason.
    ASSERT_EQ(2, changed);
    const DATABASE_DETAILS_COUNTS counts = count_database_details(database);
    EXPECT_TRUE(counts.loaded);
    EXPECT_TRUE(counts.has_world);
    EXPECT_EQ(before.teams - 2, counts.teams);
    EXPECT_EQ(before.players - 2, counts.players);
    EXPECT_EQ(database->parks.count, counts.parks);
    EXPECT_EQ(database->coaches.count, counts.coaches);
    EXPECT_EQ(database->human_managers.count, counts.human_managers);
    EXPECT_EQ(world()->scheduled_games.count, counts.scheduled_games);
    EXPECT_GT(counts.scheduled_games, 0);
    EXPECT_EQ(1, counts.leagues);

    DATABASE_INFO_PAGE* page = open_page();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->details, nullptr);
    // Row numbers are positions in the details grid: 1 is the load state, 2 the leagues, 3 the
    // teams, 5 the players and 8 the scheduled games.
    EXPECT_EQ("LOADED", row_value(page->details, 1));
    EXPECT_EQ("1", row_value(page->details, 2));
    EXPECT_EQ(std::to_string(counts.teams), row_value(page->details, 3));
    EXPECT_EQ(std::to_string(counts.players), row_value(page->details, 5));
    EXPECT_EQ(std::to_string(counts.scheduled_games), row_value(page->details, 8));
    ASSERT_NE(page->tools_menu, nullptr);
}

TEST_F(DatabaseInfoPageTest, WithoutAGameOrAWorldTheCountsSayNotLoadedAndLeaveOutTheSchedule)
{
    const DATABASE_DETAILS_COUNTS none = count_database_details(nullptr);
    EXPECT_FALSE(none.loaded);
    EXPECT_EQ(0, none.leagues + none.teams + none.players + none.scheduled_games);
    // A database without a world.
    {
        // The world is only set aside, not deleted, and goes back at the end of the block so that
        // the fixture tears down a whole database.
        WORLD* kept = database->world;
        database->world = nullptr;
        const DATABASE_DETAILS_COUNTS counts = count_database_details(database);
        EXPECT_FALSE(counts.has_world);
        EXPECT_EQ(0, counts.leagues);
        EXPECT_EQ(0, counts.scheduled_games);
        // A separate switch from the missing world: this flag is what makes the load row and the
        // Tools menu change.
        database->game_loaded = 0;
        DATABASE_INFO_PAGE* page = open_page();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ("NOT Loaded", row_value(page->details, 1));
        EXPECT_EQ("0", row_value(page->details, 2));
        EXPECT_EQ(nullptr, page->details->get_row_object(8)) << "no world, no schedule row";
        EXPECT_EQ(nullptr, page->tools_menu) << "no tools without a loaded game";
        // The page built without a world is closed before the world returns, so none of it lives
        // on into the restored state.
        manager->close_all_dialogs(true);
        database->world = kept;
        database->game_loaded = 1;
    }
}

TEST_F(DatabaseInfoPageTest, TheToolsMenuIsOfferedOutsideOnlineLeaguesOrToTheCommissioner)
{
    // The rule the rows spell out: a game must be loaded, and then either the league is offline or
    // the current manager is the commissioner. So {true, false, false, false} is offered without
    // any manager, while {true, true, false, true} is refused because that manager is not the
    // commissioner.
    struct CASE
    {
        bool loaded, online, commissioner, has_manager, offered;
    } cases[] = {
        {false, false, false, true, false}, {true, false, false, true, true},
        {true, true, false, true, false},   {true, true, true, true, true},
        {true, true, false, false, false},  {true, false, false, false, true},
    };
    // The world has a password and is not unlocked in every case, yet the online commissioner is
    // still offered the menu: the offer does not depend on the lock, which is met only when a dump
    // is asked for.
    world()->set_password("pw");
    world()->unlocked = 0;
    for (const CASE& c : cases)
    {
        database->game_loaded = c.loaded ? 1 : 0;
        world()->online_league_mode = c.online ? 1 : 0;
        human->set_commissioner_mode(c.commissioner);
        database->current_manager = c.has_manager ? human : nullptr;
        EXPECT_EQ(c.offered, are_database_tools_offered(database))
            << c.loaded << c.online << c.commissioner << c.has_manager;
    }
    // The last case leaves no current manager; the fixture's own state is put back before
    // teardown.
    database->current_manager = human;
    database->game_loaded = 1;
}

// (online, password, unlocked, answer) -> (prompt, dump written, wrong-password box, lock after).
TEST_F(DatabaseInfoPageTest, TheDumpAsksTheCommissionerPasswordOnlyInALockedOnlineLeague)
{
    // A prompt is expected only with online, password and not unlocked together. The first three
    // rows each break one of these conditions and dump at once; the last four meet all three and
    // differ only in the answer.
    struct CASE
    {
        bool online, password, unlocked;
        // An empty answer is not a Cancel: "" is a wrong password and brings the box, while null
        // closes the prompt without one. Both leave the world locked and write nothing.
        const char* answer; // null: Cancel
        bool prompt, dumped, wrong_box, locked_after;
    } cases[] = {
        {false, true, false, "", false, true, false, false},
        {true, false, false, "", false, true, false, false},
        {true, true, true, "", false, true, false, false},
        {true, true, false, "pw", true, true, false, false},
        {true, true, false, "bad", true, false, true, true},
        {true, true, false, "", true, false, true, true},
        {true, true, false, nullptr, true, false, false, true},
    };
    human->set_commissioner_mode(true);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::string(c.online ? "online " : "offline ") + (c.password ? "password " : "") +
                     (c.unlocked ? "unlocked " : "") + (c.answer != nullptr ? c.answer : "<cancel>"));
        clear_import_export();
        box_texts.clear();
        // Cleared directly, since otherwise a case without a password would inherit "pw" from the
        // one before.
        world()->password = KWEL_STRING();
        if (c.password)
        {
            ASSERT_TRUE(world()->set_password("pw"));
        }
        // Set after the password, so the case's own value stands whatever set_password does to the
        // flag.
        world()->unlocked = c.unlocked ? 1 : 0;
        world()->online_league_mode = c.online ? 1 : 0;
        // Asked twice, with the flag compared afterwards: the question must not unlock the world,
        // or the dump below would go through without a prompt.
        const bool locked = world()->is_locked();
        EXPECT_EQ(locked, world()->is_locked()) << "asking changes nothing";
        EXPECT_EQ(c.unlocked ? 1 : 0, world()->unlocked);
        DATABASE_INFO_PAGE* page = open_page();
        ASSERT_NE(page, nullptr);
        // The result is the same whether the dump ran at once or a prompt was opened, so the two
        // are told apart by the prompt and the files.
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, DATABASE_INFO_DUMP_MYSQL, 0));
        EXPECT_EQ(c.prompt, get_commissioner_prompt() != nullptr);
        if (c.prompt && get_commissioner_prompt() != nullptr)
        {
            EXPECT_TRUE(files_in(import_export_path()).empty()) << "nothing before the password";
            if (c.answer != nullptr)
            {
                get_commissioner_prompt()->get_input()->set_text(c.answer);
                // A right and a wrong password both close the prompt; only the files, the box and
                // the lock show which it was.
                EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL,
                          page->handle_page(nullptr, DATABASE_INFO_DUMP_MYSQL_PASSWORD, 0));
            }
            else
                EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL,
                          page->handle_page(nullptr, DATABASE_INFO_PASSWORD_CANCEL, 0));
        }
        EXPECT_EQ(c.dumped, !files_in(import_export_path()).empty());
        // The emptiness check comes first because back() on an empty vector is undefined.
        const bool wrong = !box_texts.empty() && box_texts.back() == "Wrong Commish Password entered!";
        EXPECT_EQ(c.wrong_box, wrong);
        // The right password does more than allow one dump: the world is unlocked afterwards, so
        // the row answering "pw" ends with locked_after false.
        EXPECT_EQ(c.locked_after, world()->is_locked());
        // The dialog is closed and the remembered prompt dropped in every round; a prompt left
        // over would make the next case's null check see the wrong one.
        manager->close_all_dialogs(true);
        forget_commissioner_prompt();
    }
}

TEST_F(DatabaseInfoPageTest, EachDumpOfThePageWritesExactlyTheFilesOfTheEngineAlone)
{
    const struct
    {
        int32_t command;
        DUMP_FORMAT format;
        const char* profile;
    } dumps[] = {
        {DATABASE_INFO_DUMP_ACCESS, DUMP_FORMAT_ACCESS, DUMP_PROFILE_STANDARD_ACCESS},
        {DATABASE_INFO_DUMP_MYSQL, DUMP_FORMAT_MYSQL, DUMP_PROFILE_STANDARD_MYSQL},
        {DATABASE_INFO_DUMP_CSV, DUMP_FORMAT_CSV, DUMP_PROFILE_STANDARD_CSV},
    };
    // The reference dump goes to a folder of its own, so its files cannot mix with those the page
    // writes.
    const std::string alone = kwel_test::make_temp_folder("engine_alone");
    for (const auto& dump : dumps)
    {
        SCOPED_TRACE(dump.profile);
        clear_import_export();
        std::error_code error;
        fs::remove_all(alone, error);
        fs::create_directories(alone, error);
        {
            // The inner block destroys the engine before its folder is read, so anything its
            // destructor still writes or closes is on disk by then.
            DB_DUMP_ENGINE engine(dump.profile, dump.format, database_test_paths::folder_at_path(alone),
                                  get_app_dump_options(), database);
            engine.dump();
        }
        const auto expected = files_in(alone);
        // Without this, two dumps that both wrote nothing would count as equal.
        ASSERT_FALSE(expected.empty());
        DATABASE_INFO_PAGE* page = open_page();
        ASSERT_NE(page, nullptr);
        page->handle_page(nullptr, dump.command, 0);
        const auto written = files_in(import_export_path());
        // Equal sizes, with every expected name found below, mean the two sets of names are the
        // same, so an extra file from the page fails as well.
        ASSERT_EQ(expected.size(), written.size());
        for (const auto& [name, bytes] : expected)
        {
            // Asserted rather than expected, because at() would throw on a missing name.
            ASSERT_TRUE(written.count(name) == 1) << name;
            EXPECT_TRUE(written.at(name) == bytes) << name << " differs";
        }
    }
}

TEST_F(DatabaseInfoPageTest, TheImportExportFolderGoesToTheDesktopOpenerAsOneArgument)
{
    const std::string bin = kwel_test::make_temp_folder("opener_bin");
    const std::string record = bin + "/opened.txt";
    {
        std::ofstream script(bin + "/xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record << ".tmp' && mv '" << record
               << ".tmp' '" << record << "'\n";
    }
    fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
    // Copied into strings at once: setenv and unsetenv may invalidate the pointers getenv
    // returned.
    const char* path_before = std::getenv("PATH");
    const std::string kept_path = path_before != nullptr ? path_before : "";
    const char* desktop_before = std::getenv("DESKTOP");
    const std::string kept_desktop = desktop_before != nullptr ? desktop_before : "";
    // The test's folder comes first in the search path, so its xdg-open is found before an
    // installed one.
    setenv("PATH", (bin + ":" + kept_path).c_str(), 1);
    unsetenv("DESKTOP");
    // The folder is made when it is missing.
    std::error_code error;
    fs::remove_all(import_export_path(), error);
    DATABASE_INFO_PAGE* page = open_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, DATABASE_INFO_OPEN_IMPORT_EXPORT, 0));
    EXPECT_TRUE(fs::is_directory(import_export_path()));
    // The opener may still be running when handle_page returns, so the record is waited for: 500
    // rounds of 10 ms, at most about 5 seconds.
    for (int i = 0; i < 500 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", kept_path.c_str(), 1);
    // Put back only if it was set before, so an unset variable does not return as an empty one.
    if (desktop_before != nullptr)
        setenv("DESKTOP", kept_desktop.c_str(), 1);
    std::ifstream in(record);
    std::string count, argument;
    // The first line is the argument count. A path split at a space would give 2 or more; if no
    // record ever appeared, the string stays empty and the check fails too.
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ("1", count);
    // Both sides are normalised, so a symbolic link or a ".." in either path does not make the
    // same folder look different.
    EXPECT_EQ(fs::weakly_canonical(import_export_path()).string(), fs::weakly_canonical(argument).string());
    EXPECT_TRUE(box_texts.empty());
}

TEST_F(DatabaseInfoPageTest, ExportDbAndTheDeveloperCommandsNeedTheDeveloperTools)
{
    // Reads the folder afresh at each call, names and contents, so the comparison notices a
    // changed file as well as a new one.
    const auto game_files = [&] { return files_in(database->game_folder->get_path()); };
    const auto before = game_files();
    DATABASE_INFO_PAGE* page = open_page();
    ASSERT_NE(page, nullptr);
    for (int32_t command : {1, 3, 4, 5, 6, 7})
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, command, 0)) << command;
    EXPECT_TRUE(game_files() == before) << "nothing written without the developer tools";
    EXPECT_TRUE(box_texts.empty());
    EXPECT_NE(nullptr, database->world) << "the game stays open";

    app_settings.enable_developer_tools = true;
    EXPECT_EQ(WM_RESULT_RECREATE_ALL_PAGES, page->handle_page(nullptr, DATABASE_INFO_EXPORT_DB, 0));
    // No box was recorded up to this point, so this one comes from the export.
    ASSERT_EQ(1u, box_texts.size());
    EXPECT_EQ("Export complete. The csv files have been saved in the league folder.", box_texts[0]);
    EXPECT_EQ(1u, game_files().count("teams.csv"));
}

// The developer tools' "Convert Historical Database" packs the game's historical folder
// and reports the count; a folder missing a file keeps its old packed file and the box
// names the file.
TEST_F(DatabaseInfoPageTest, ConvertHistoricalDatabasePacksTheGamesHistoricalFolder)
{
    // The sample is copied because the test adds a packed file to the folder and later deletes
    // from it. The source is found from the current directory, so the test has to run where
    // data/historical_sample lies.
    const std::string folder = kwel_test::make_temp_folder("history");
    for (const auto& entry : fs::directory_iterator(fs::current_path() / "data" / "historical_sample"))
        fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename());
    database->historical_import_options.source_folder.set_from_absolute_path(folder.c_str());
    const fs::path packed = fs::path(folder) / "historical_database.odb";

    // Switched on before the page is opened, since the menu is searched for the entry on this very
    // page.
    app_settings.enable_developer_tools = true;
    DATABASE_INFO_PAGE* page = open_page();
    ASSERT_NE(page, nullptr);
    auto* menu = page->tools_menu;
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->popup_menu, nullptr);
    bool offered = false;
    // 40 is only an upper bound for the search; rows without an item give null and are passed
    // over.
    for (int32_t row = 0; row < 40; ++row)
        if (WM_BUTTON* line = menu->popup_menu->get_item(row))
            offered = offered || std::string(line->get_text()) == "Convert Historical Database";
    EXPECT_TRUE(offered);

    EXPECT_EQ(WM_RESULT_RECREATE_ALL_PAGES, page->handle_page(nullptr, DATABASE_INFO_DEV_CONVERT_HISTORY, 0));
    ASSERT_EQ(1u, box_texts.size());
    // A find result of 0 means the text begins with this; the count and the length vary with the
    // sample and are not pinned.
    EXPECT_EQ(0u, box_texts[0].find("convert_db finished!\ncount = ")) << box_texts[0];
    EXPECT_NE(std::string::npos, box_texts[0].find("\nmax_len = ")) << box_texts[0];
    EXPECT_NE(std::string::npos, box_texts[0].find("\nfile written to " + fs::absolute(folder).string()))
        << box_texts[0];
    // The line break makes this match a count of exactly zero: "count = 10\n" does not contain it.
    EXPECT_EQ(std::string::npos, box_texts[0].find("count = 0\n")) << "records were packed";
    ASSERT_TRUE(fs::exists(packed));
    const std::string before = kwel_test::read_file(packed.string());

    // Removes the files whose names begin with "Teams.", case-sensitively; the message below names
    // the missing one in lower case.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("Teams.", 0) == 0)
            fs::remove(entry.path());
    EXPECT_EQ(WM_RESULT_RECREATE_ALL_PAGES, page->handle_page(nullptr, DATABASE_INFO_DEV_CONVERT_HISTORY, 0));
    ASSERT_EQ(2u, box_texts.size());
    EXPECT_EQ("convert_db - teams.csv: no such file", box_texts[1]);
    // A failed conversion must leave the earlier result byte for byte as it was, not truncated or
    // half written.
    EXPECT_EQ(before, kwel_test::read_file(packed.string())) << "the old packed file stays";
}
} // namespace

namespace
{
TEST_F(DatabaseInfoPageTest, ConfigureOpensTheProfileEditorOnItsDefaultsAndSaveStoresIt)
{
    // The stored profile is deleted first, so the editor has to start from defaults, and the file
    // found after the command was written by opening the editor, before any Save.
    const std::string file =
        std::string(database->settings_folder->get_path()) + "/db_dump_standard_access.cfg";
    std::error_code error;
    fs::remove(file, error);
    DATABASE_INFO_PAGE* page = open_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, DATABASE_INFO_PROFILE_ACCESS, 0));
    ASSERT_TRUE(fs::exists(file));
    EDIT_PROFILE_DIALOG* editor = get_dump_profile_editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_FALSE(editor->get_boxes().empty());
    for (WM_CHECK_BOX* box : editor->get_boxes())
        box->set_checked(true);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, page->handle_page(nullptr, DATABASE_INFO_PROFILE_SAVE, 0));
    // A fresh profile read from disk, so the check proves what was stored and not what the editor
    // still holds in memory.
    SETTINGS_PROFILE profile;
    profile.set_file(*database->settings_folder, "db_dump_standard_access.cfg");
    ASSERT_TRUE(profile.load());
    for (int32_t i = 0; i < profile.get_count(); ++i)
        EXPECT_EQ(1, profile.get_item(i)->get_value()) << i;
    manager->close_all_dialogs(true);
}
} // namespace

// The research counts are developer tools: without them the menu has no entries and the
// commands do nothing; with them a count runs over $MYAPPDATA/research/all_events.csv, its
// report goes to the desktop opener, and a missing event file says so in a box.
TEST_F(DatabaseInfoPageTest, TheResearchCountsAreDeveloperToolsThatOpenTheirReport)
{
    // The path variable is pointed at a temporary folder, so the research files are looked for and
    // written there; it is removed again before the final checks.
    const std::string base = kwel_test::make_temp_folder("research_base");
    set_path_variable("$MYAPPDATA", kwel_test::folder_at(base));
    const std::string bin = kwel_test::make_temp_folder("research_opener");
    const std::string record = bin + "/opened.txt";
    kwel_test::write_file(bin + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record +
                                                 ".tmp' && mv '" + record + ".tmp' '" + record + "'\n");
    fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
    const std::string kept_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + kept_path).c_str(), 1);
    // Counts the menu lines that begin with "Research: ". A page without a Tools menu or popup
    // gives 0, because the loop condition fails before the first row is read.
    const auto research_entries = [](DATABASE_INFO_PAGE* page)
    {
        int32_t n = 0;
        for (int32_t row = 0;
             page->tools_menu != nullptr && page->tools_menu->popup_menu != nullptr && row < 40; ++row)
            if (WM_BUTTON* line = page->tools_menu->popup_menu->get_item(row))
                n += std::string(line->get_text()).rfind("Research: ", 0) == 0 ? 1 : 0;
        return n;
    };
    DATABASE_INFO_PAGE* page = open_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(research_entries(page), 0);
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, DATABASE_INFO_RESEARCH_BUNTS, 0));
    EXPECT_FALSE(fs::exists(base + "/research")) << "nothing runs without the developer tools";

    app_settings.enable_developer_tools = true;
    // The page is opened again after the switch changes, so the entries are counted on a menu
    // built with the tools on.
    page = open_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(research_entries(page), 3);
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, DATABASE_INFO_RESEARCH_STEALS, 0));
    // No event file exists yet, so this first run takes the failing path and records the only box
    // of the test.
    ASSERT_EQ(1u, box_texts.size());
    EXPECT_EQ("No report was written: research/all_events.csv is missing or cannot be read.", box_texts[0]);
    // One event row of 34 fields: four empty ones, then 0, 1 and 2 at indexes 4 to 6, and after 27
    // commas a 4 at index 33 (6 + 27).
    kwel_test::write_file(base + "/research/all_events.csv", ",,,,0,1,2" + std::string(27, ',') + "4\n");
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, DATABASE_INFO_RESEARCH_STEALS, 0));
    for (int i = 0; i < 500 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", kept_path.c_str(), 1);
    remove_path_variable("$MYAPPDATA");
    // Still one box, the one from the missing file: the successful run reports through the opener
    // alone.
    EXPECT_EQ(1u, box_texts.size());
    // The script ends the path with a line break, so the last character of the record is cut off
    // before the paths are compared.
    EXPECT_EQ(
        fs::weakly_canonical(base + "/research/steal_attempts.txt").string(),
        fs::weakly_canonical(kwel_test::read_file(record).substr(0, kwel_test::read_file(record).size() - 1))
            .string());
}
