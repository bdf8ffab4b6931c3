// A league made as the new game makes it plays a month with the report site kept current
// after every day; the site is then the same, file for file, as one full run writes it.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>

#include "data_io/creation/league_structure.h"
#include "model/database/database.h"
#include "model/players/game_recording_lookup.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "platform/platform_clock.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_set_service.h"
#include "reports/report_sets/report_site_changes.h"
#include "reports/report_sets/reports_set.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/common/test_files.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/reports/report_page_fixture.h"
#include "text/template_cache.h"
#include "text/text_settings.h"
#include "util/app_config_hooks.h"
#include "util/open_game.h"
#include "util/random_numbers.h"

namespace report_site_update_test
{
constexpr uint8_t STATE_REGULAR_SEASON = 2;

// "15-06-2011" of a title bar becomes "DATE".
std::string mask_dates(std::string page)
{
    const auto digit = [&](size_t at) { return std::isdigit(static_cast<unsigned char>(page[at])) != 0; };
    for (size_t at = 0; at + 10 <= page.size(); ++at)
        if (page[at + 2] == '-' && page[at + 5] == '-' && digit(at) && digit(at + 1) && digit(at + 3) &&
            digit(at + 4) && digit(at + 6) && digit(at + 7) && digit(at + 8) && digit(at + 9))
            page.replace(at, 10, "DATE");
    return page;
}

class ReportSiteUpdateTest : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data(false);
        report_page_fixture::copy_shipped_templates(paths.custom);
        reset_data_versions();
        seed_random_generator(58);
        install_game_recording_answers();
        set_wall_clock(report_page_fixture::FIXED_WALL_CLOCK);
        reset_text_settings();
        clear_templates();
        reset_report_makers();
        install_built_report_makers();
        reset_report_site_snapshots();
        install_database_open_game_hooks();
    }
    void TearDown() override
    {
        install_open_game_hooks(nullptr);
        install_report_set_service(false);
        reset_report_site_snapshots();
        reset_report_makers();
        reset_app_config_defaults();
        clear_templates();
        reset_platform_clock();
        reset_game_recording_lookup();
        NEW_WORLD_TEST::TearDown();
        reset_data_versions();
    }

    // Every page of the site, its generation dates masked: a page an update left alone
    // names the day it was written.
    std::map<std::string, std::string> site() const
    {
        std::map<std::string, std::string> pages;
        const std::string root = get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == ".html")
                pages[entry.path().string().substr(root.size())] =
                    mask_dates(kwel_test::read_file(entry.path().string()));
        return pages;
    }
};

TEST_F(ReportSiteUpdateTest, AMonthOfDailyUpdatesEqualsOneFullRun)
{
    LEAGUE_STRUCTURE shape;
    shape.sub_league_count = 2;
    for (int32_t s = 0; s < 2; ++s)
    {
        shape.division_count[s] = 1;
        shape.team_count[s][0] = 2;
    }
    create_blank_game();
    ASSERT_NE(db_new, nullptr);
    const int32_t top = db_new->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
    ASSERT_NE(top, 0);
    db_new->get_league(top)->rules_schedule_games_per_team = 40;
    std::string error;
    ASSERT_TRUE(new_world_runner::make_playable(&error)) << error;
    for (int32_t day = 0; day < 400 && db->get_league(top)->league_state != STATE_REGULAR_SEASON; ++day)
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
    ASSERT_EQ(db->get_league(top)->league_state, STATE_REGULAR_SEASON);

    // The user keeps the site current daily: the day step updates it after each day.
    REPORTS_SET set;
    ASSERT_TRUE(set.load(REPORTS_SET_ONLINE_LEAGUE));
    set.set_days_back(0);
    ASSERT_TRUE(set.save());
    app_config_hooks().write_app_config_string("report_site_daily_update", "1");
    install_report_set_service(true);
    for (int32_t day = 0; day < 30; ++day)
        ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
    // Only full runs list files for upload: the updates wrote no list.
    EXPECT_TRUE(std::filesystem::exists(
        std::string(get_open_game_folder(OPEN_GAME_FOLDER_IMPORT_EXPORT)->get_path()) +
        "/reports_set_online_league_files.txt"));
    KWEL_STRING title;
    const std::map<std::string, std::string> updated = site();
    ASSERT_TRUE(set.create_reports(title));
    const std::map<std::string, std::string> full = site();
    EXPECT_EQ(updated.size(), full.size());
    int32_t differing = 0;
    for (const auto& [name, page] : full)
    {
        auto at = updated.find(name);
        if (at == updated.end() || at->second != page)
        {
            ADD_FAILURE() << name << (at == updated.end() ? " missing after the updates" : " differs");
            if (++differing > 5)
                break;
        }
    }
}
} // namespace report_site_update_test
