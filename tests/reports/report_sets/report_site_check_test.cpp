// The whole report site of a league made as the new game makes it, after a month of
// play, with every report key and league switch of the online league's set on, at the
// complete level. It is written for scripts/site_check, which checks its links, parses
// every page and opens pages in a browser; that check runs it (it is skipped in the
// ordinary test run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "reports/news/txt_news_pages.h"
#include "reports/report_sets/report_set_service.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/report_sets/reports_set.h"
#include "reports/report_sets/reports_set_league.h"
#include "tests/common/test_files.h"
#include "tests/reports/report_sets/simulated_league.h"
#include "util/app_config_hooks.h"
#include "util/season_almanac.h"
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
    // A news item of the first league, as the league's news posts one, with the program's
    // own link tag and text that must stay text.
    auto* news = new MAIL_MESSAGE();
    news->distribution = MAIL_DISTRIBUTION_NEWS;
    news->add_league_link(static_cast<LEAGUE*>(db->world->leagues.items[0])->league_id);
    news->stamp_date(db->world);
    news->subject = "A month of baseball & more";
    news->body = "The first month is over. <script>alert(1)</script>";
    db->post_message(news, false);

    REPORTS_SET set;
    ASSERT_TRUE(set.load(REPORTS_SET_ONLINE_LEAGUE));
    for (int32_t id = 0; id < REPORT_SETTING_COUNT; ++id)
        set.get_profile()->set_value(id, 1);
    for (int32_t i = 0; i < set.get_league_count(); ++i)
        for (uint8_t& flag : set.get_league_entry(i)->flags)
            flag = 1;
    set.set_days_back(0);
    set.copy_images = 1;
    // The complete level: every set and split of the statistics families, so the link
    // check follows every option of their lists.
    set.online_league_level = 0;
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

// A season of the same league played through the day step to the year's end, the game
// archiving its reports annually as the user sets it: the almanac the day step files on
// 31 December, the game's pages folder, and the live folder if the season left one.
TEST_F(ReportSiteCheck, DISABLED_WritesTheAlmanacOfAPlayedSeason)
{
    const char* out = std::getenv("KWEL_SITE_OUT");
    ASSERT_NE(out, nullptr) << "KWEL_SITE_OUT names the folder the site goes into";
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(4));
    install_report_set_service(true);
    REPORTS_SET::reset(REPORTS_SET_SEASON_ALMANAC, 1);
    db->world->archive_reports_annually = 1;
    const int32_t year = db->world->date.get_year();
    for (int32_t day = 0; day < 400 && db->world->date.get_year() == year; ++day)
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();

    const std::filesystem::path target = std::filesystem::path(out) / "season";
    std::filesystem::remove_all(target);
    std::filesystem::create_directories(target);
    const std::string news = std::string(get_open_game_folder(OPEN_GAME_FOLDER_GAME)->get_path()) + "/news";
    std::filesystem::copy(news + "/almanac_" + std::to_string(year), target / "almanac",
                          std::filesystem::copy_options::recursive);
    // The site is not kept whole daily in this game: news/html, where a user would open
    // it, is not there at all; the game's own pages are, box scores first.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(news + "/html")));
    EXPECT_FALSE(std::filesystem::is_empty(news + "/pages/box_scores"));
    if (std::filesystem::exists(news + "/html"))
        std::filesystem::copy(std::filesystem::canonical(news + "/html"), target / "live",
                              std::filesystem::copy_options::recursive);
    std::filesystem::copy(news + "/pages", target / "pages", std::filesystem::copy_options::recursive);
}
// The same league kept current after every day, as the app setting
// report_site_daily_update asks: news/html, where the user opens the site, after a
// fortnight of play.
TEST_F(ReportSiteCheck, DISABLED_WritesTheLiveSiteKeptDaily)
{
    const char* out = std::getenv("KWEL_SITE_OUT");
    ASSERT_NE(out, nullptr) << "KWEL_SITE_OUT names the folder the site goes into";
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2));
    app_config_hooks().write_app_config_string("report_site_daily_update", "1");
    install_report_set_service(true);
    // The draft tab's page of the log's last rounds, which names the pages of the others.
    std::string log;
    for (int32_t round = 1; round <= 25; ++round)
        log += "\tRound " + std::to_string(round) + ", Pick 1 - someone\n";
    kwel_test::write_file(std::string(get_open_game_folder(OPEN_GAME_FOLDER_TXT_LEAGUES)->get_path()) + "/league_" +
                              std::to_string(top) + "_draft_log.txt",
                          log);
    ASSERT_GT(convert_txt_news_file_to_html(8, top, 0, 0, 1).length(), 0);
    ASSERT_NO_FATAL_FAILURE(play_days(14));
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();

    const std::string live = std::string(get_open_game_folder(OPEN_GAME_FOLDER_GAME)->get_path()) + "/news/html";
    ASSERT_TRUE(std::filesystem::is_directory(live));
    const std::filesystem::path target = std::filesystem::path(out) / "daily";
    std::filesystem::remove_all(target);
    std::filesystem::create_directories(target);
    std::filesystem::copy(std::filesystem::canonical(live), target / "live", std::filesystem::copy_options::recursive);
}
} // namespace report_site_check_test
