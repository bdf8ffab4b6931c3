// A game kept current daily, saved, closed and opened again: what its site's update
// keeps between two days comes back with the game, so the first day after the opening
// writes the very site the game kept open writes that day, and makes no full run. What
// no longer tells what the site holds is not trusted, and that first update is a full run.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "model/database/database.h"
#include "model/database/player_summary.h"
#include "model/people/coach.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/player.h"
#include "reports/report_sets/report_set_service.h"
#include "reports/report_sets/report_site_changes.h"
#include "reports/report_sets/reports_set.h"
#include "tests/common/test_files.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/reports/report_sets/simulated_league.h"
#include "util/app_config_hooks.h"
#include "util/open_game.h"

namespace report_site_state_test
{
namespace fs = std::filesystem;

constexpr const char* STATE_FILE = "reports_set_online_league_site_state.dat";

std::string site_folder()
{
    return get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path();
}

// Only a full run writes the set's upload list.
fs::file_time_type upload_list_time()
{
    std::error_code failed;
    return fs::last_write_time(std::string(get_open_game_folder(OPEN_GAME_FOLDER_IMPORT_EXPORT)->get_path()) +
                                   "/reports_set_online_league_files.txt",
                               failed);
}

// Every file of the site, byte for byte, by its path within the site.
std::map<std::string, std::string> read_site()
{
    std::map<std::string, std::string> files;
    const std::string root = site_folder();
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[entry.path().string().substr(root.size())] = kwel_test::read_file(entry.path().string());
    return files;
}

class ReportSiteStateTest : public simulated_league::SimulatedLeagueTest
{
  protected:
    // The league on its opening day, its site kept current by the day step for two days
    // (a full run, then an update), then saved.
    void keep_the_site_and_save()
    {
        ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2));
        REPORTS_SET set;
        ASSERT_NO_FATAL_FAILURE(keep_site_current_daily(set));
        ASSERT_NO_FATAL_FAILURE(play_days(2));
        ASSERT_TRUE(db->save_database(false));
        ASSERT_TRUE(fs::exists(site_folder() + "/" + STATE_FILE));
    }

    // The game closed without a save and opened again from its folder; whether the site's
    // update found what it kept there.
    bool reopen()
    {
        std::string error;
        EXPECT_TRUE(new_world_runner::reopen(&error)) << error;
        return db != nullptr && get_report_site_snapshot(REPORTS_SET_ONLINE_LEAGUE).is_of(db);
    }

    // The next day as the day step plays it; whether its update was a full run.
    bool next_day_was_a_full_run()
    {
        const fs::file_time_type listed_at = upload_list_time();
        EXPECT_NO_FATAL_FAILURE(play_days(1));
        return upload_list_time() != listed_at;
    }

    // Everything made afresh, from the same seed: the same league plays the same days.
    void start_again()
    {
        TearDown();
        paths = database_test_paths::register_database_test_paths();
        saved_games = kwel_test::make_temp_folder("saved");
        SetUp();
    }
};

TEST_F(ReportSiteStateTest, TheFirstDayAfterAReopeningWritesTheSiteOfTheGameKeptOpen)
{
    // Kept open: the day after the save.
    ASSERT_NO_FATAL_FAILURE(keep_the_site_and_save());
    ASSERT_FALSE(next_day_was_a_full_run());
    const std::map<std::string, std::string> kept_open = read_site();
    ASSERT_GT(kept_open.size(), 200u);

    // The same game, saved at the same point, closed and opened again.
    start_again();
    ASSERT_NO_FATAL_FAILURE(keep_the_site_and_save());
    ASSERT_TRUE(reopen()) << "the site's state did not come back with the game";
    EXPECT_FALSE(next_day_was_a_full_run());
    const std::map<std::string, std::string> reopened = read_site();

    EXPECT_EQ(reopened.size(), kept_open.size());
    int32_t differing = 0;
    for (const auto& [name, bytes] : kept_open)
    {
        const auto at = reopened.find(name);
        if (at != reopened.end() && at->second == bytes)
            continue;
        ADD_FAILURE() << name << (at == reopened.end() ? " is missing after the reopening" : " differs");
        if (++differing > 5)
            break;
    }
    // The run took what was kept: it no longer tells what the site holds.
    EXPECT_FALSE(fs::exists(site_folder() + "/" + STATE_FILE));
}

// Each spoils what was kept, or the site it tells of, between the save and the opening.
// The next day is then a full run, and the site as a full run makes it.
TEST_F(ReportSiteStateTest, WhatNoLongerTellsTheSiteIsNotTrusted)
{
    ASSERT_NO_FATAL_FAILURE(keep_the_site_and_save());
    const PLAYER* man = nullptr;
    for (int32_t i = 0; i < db->players.count && man == nullptr; ++i)
        if (const auto* p = static_cast<const PLAYER*>(db->players.items[i]); p != nullptr && p->team_id != 0)
            man = p;
    ASSERT_NE(man, nullptr);
    const std::string page = "/players/player_" + std::to_string(man->id) + ".html";
    const std::string name = man->get_last_name();
    ASSERT_TRUE(fs::exists(site_folder() + page));
    const auto state_file = [] { return site_folder() + "/" + STATE_FILE; };
    const auto damage = [&](size_t at)
    {
        std::string bytes = kwel_test::read_file(state_file());
        ASSERT_LT(at, bytes.size());
        bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        kwel_test::write_file(state_file(), bytes);
    };
    std::string earlier_state;
    const struct
    {
        const char* what;
        std::function<void()> spoil; // after the save, with the game still open
    } cases[] = {
        {"a page changed by hand", [&] { kwel_test::write_file(site_folder() + page, "<html>mine</html>"); }},
        {"a page removed by hand", [&] { fs::remove(site_folder() + page); }},
        {"a page added by hand", [&] { kwel_test::write_file(site_folder() + "/players/mine.html", "x"); }},
        {"a day's update after the save, the game closed unsaved", [&] { play_days(1); }},
        {"a damaged field", [&] { damage(kwel_test::read_file(state_file()).size() / 2); }},
        {"a damaged sum", [&] { damage(kwel_test::read_file(state_file()).size() - 1); }},
        {"a file cut short", [&] { fs::resize_file(state_file(), fs::file_size(state_file()) - 9); }},
        // A site kept by an earlier layout of the fields (after the head's first field, in
        // either byte order).
        {"the layout before",
         [&]
         {
             std::string bytes = kwel_test::read_file(state_file());
             ASSERT_GT(bytes.size(), 12u);
             --bytes[bytes[8] != 0 ? 8 : 11];
             kwel_test::write_file(state_file(), bytes);
         }},
        {"the state of an earlier save of the game",
         [&]
         {
             earlier_state = kwel_test::read_file(state_file());
             static_cast<COACH*>(db->coaches.items[0])->contract_salary += 1000;
             ASSERT_TRUE(db->save_database(false));
             kwel_test::write_file(state_file(), earlier_state);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.spoil();
        EXPECT_FALSE(reopen()) << "trusted";
        EXPECT_TRUE(next_day_was_a_full_run());
        EXPECT_TRUE(fs::exists(site_folder() + page));
        EXPECT_NE(kwel_test::read_file(site_folder() + page).find(name), std::string::npos);
        // Kept anew for the next case.
        ASSERT_TRUE(db->save_database(false));
        ASSERT_TRUE(reopen()) << "a whole state was refused";
    }
}
// A retired man's record lists go to disk at every save and come back when a page reads
// them: neither is a move of his, after the save with the game kept open, after the
// opening or on the days after it, and a change of his lists read back is one.
TEST_F(ReportSiteStateTest, ARetiredMansListsOnDiskAreNoMoveOfHis)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2));
    REPORTS_SET set;
    ASSERT_NO_FATAL_FAILURE(keep_site_current_daily(set));
    ASSERT_NO_FATAL_FAILURE(play_days(1));
    PLAYER* man = nullptr;
    for (int32_t i = 0; i < db->players.count && man == nullptr; ++i)
        if (auto* p = static_cast<PLAYER*>(db->players.items[i]);
            p != nullptr && p->team_id == 0 && !p->retired)
            man = p;
    ASSERT_NE(man, nullptr);
    const int32_t id = man->id;
    man->yearly_fielding_records.add(new BASIC_FIELDING_STATS());
    man->retired = 1;
    ASSERT_NO_FATAL_FAILURE(play_days(1));
    ASSERT_TRUE(db->save_database(false));
    ASSERT_EQ(man->records_loaded, 0) << "the save keeps his lists on disk";
    const auto marked = [id]
    { return get_report_site_snapshot(REPORTS_SET_ONLINE_LEAGUE).compare(*db).players.count(id); };
    EXPECT_EQ(marked(), 0u) << "kept open";
    ASSERT_TRUE(reopen());
    man = const_cast<PLAYER*>(get_player_summary(*db, id));
    ASSERT_EQ(man->records_loaded, 0);
    EXPECT_EQ(marked(), 0u) << "opened again";
    EXPECT_EQ(man->records_loaded, 0) << "the compare read his lists back";
    ASSERT_NO_FATAL_FAILURE(play_days(1));
    EXPECT_EQ(marked(), 0u) << "the day after";
    man->load_records_if_needed();
    ASSERT_EQ(man->yearly_fielding_records.count, 1);
    EXPECT_EQ(marked(), 0u) << "read back";
    man->yearly_fielding_records.add(new BASIC_FIELDING_STATS());
    EXPECT_EQ(marked(), 1u) << "his lists changed";
}
} // namespace report_site_state_test
