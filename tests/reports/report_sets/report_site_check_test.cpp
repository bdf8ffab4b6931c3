// The whole report site of a league made as the new game makes it, after a month of
// play, with every report key and league switch of the online league's set on. It is
// written for scripts/site_check, which checks its links, parses every page and opens
// pages in a browser; that check runs it (it is skipped in the ordinary test run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "reports/report_sets/report_setting_ids.h"
#include "reports/report_sets/reports_set.h"
#include "reports/report_sets/reports_set_league.h"
#include "tests/reports/report_sets/simulated_league.h"
#include "util/settings_profile.h"

namespace report_site_check_test
{
using ReportSiteCheck = simulated_league::SimulatedLeagueTest;

TEST_F(ReportSiteCheck, DISABLED_WritesTheWholeSite)
{
    const char* out = std::getenv("KWEL_SITE_OUT");
    ASSERT_NE(out, nullptr) << "KWEL_SITE_OUT names the folder the site goes into";
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(4));
    ASSERT_NO_FATAL_FAILURE(play_days(30));

    REPORTS_SET set;
    ASSERT_TRUE(set.load(REPORTS_SET_ONLINE_LEAGUE));
    for (int32_t id = 0; id < REPORT_SETTING_COUNT; ++id)
        set.get_profile()->set_value(id, 1);
    for (int32_t i = 0; i < set.get_league_count(); ++i)
        for (uint8_t& flag : set.get_league_entry(i)->flags)
            flag = 1;
    set.set_days_back(0);
    set.copy_images = 1;
    KWEL_STRING title;
    ASSERT_TRUE(set.create_reports(title));
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();

    const std::filesystem::path target(out);
    std::filesystem::remove_all(target);
    std::filesystem::create_directories(target);
    std::filesystem::copy(get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path(), target / "html",
                          std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(std::string(get_open_game_folder(OPEN_GAME_FOLDER_IMPORT_EXPORT)->get_path()) +
                                   "/reports_set_online_league_files.txt",
                               target / "files.txt");
}
} // namespace report_site_check_test
