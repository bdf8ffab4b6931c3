#pragma once
// A fictional league made as the new game makes it (two sub-leagues of one division,
// 40 games a club), played through the day step to its opening day, with the shipped
// report templates and the report makers start-up installs. Generation dates stand on a
// fixed wall clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "data_io/creation/league_structure.h"
#include "model/database/database.h"
#include "model/players/game_recording_lookup.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "platform/platform_clock.h"
#include "reports/games/report_box_score_hooks.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_set_service.h"
#include "reports/report_sets/report_site_changes.h"
#include "reports/report_sets/reports_set.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/reports/report_page_fixture.h"
#include "text/template_cache.h"
#include "text/text_settings.h"
#include "util/app_config_hooks.h"
#include "util/open_game.h"
#include "util/random_numbers.h"

namespace simulated_league
{
constexpr uint8_t STATE_REGULAR_SEASON = 2;

class SimulatedLeagueTest : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    int32_t top = 0;
    int32_t triple_a = 0; // the affiliate league, when asked for

    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data(false);
        // The templates with the site's pictures and script, as the installation has them.
        std::filesystem::copy(kwel_test::source_folder() + "/data/templates", paths.custom + "/templates",
                              std::filesystem::copy_options::recursive);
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
        // Played games write their box scores, as start-up arranges.
        install_report_box_score_hooks();
    }
    // The user keeps the online league's site current daily: its set (loaded into set)
    // writes every day's pages, configure may change its other choices first, and the day
    // step updates the site after each day.
    void keep_site_current_daily(REPORTS_SET& set, const std::function<void(REPORTS_SET&)>& configure = nullptr)
    {
        ASSERT_TRUE(set.load(REPORTS_SET_ONLINE_LEAGUE));
        set.set_days_back(0);
        if (configure)
            configure(set);
        ASSERT_TRUE(set.save());
        app_config_hooks().write_app_config_string("report_site_daily_update", "1");
        install_report_set_service(true);
    }
    void TearDown() override
    {
        install_game_box_score_hooks(nullptr);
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

    // The league with clubs_per_sub_league clubs in each of its two sub-leagues, on its
    // opening day; with_triple_a gives every club a triple-A affiliate of a league of the
    // same shape.
    void make_league_on_opening_day(int32_t clubs_per_sub_league, bool with_triple_a = false)
    {
        LEAGUE_STRUCTURE shape;
        shape.sub_league_count = 2;
        for (int32_t s = 0; s < 2; ++s)
        {
            shape.division_count[s] = 1;
            shape.team_count[s][0] = clubs_per_sub_league;
        }
        create_blank_game();
        ASSERT_NE(db_new, nullptr);
        top = db_new->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
        ASSERT_NE(top, 0);
        db_new->get_league(top)->rules_schedule_games_per_team = 40;
        if (with_triple_a)
        {
            triple_a = db_new->create_fictional_league_structure(shape, top, 2, 0, nullptr);
            ASSERT_NE(triple_a, 0);
            db_new->get_league(triple_a)->rules_schedule_games_per_team = 40;
        }
        std::string error;
        ASSERT_TRUE(new_world_runner::make_playable(&error)) << error;
        for (int32_t day = 0; day < 400 && db->get_league(top)->league_state != STATE_REGULAR_SEASON; ++day)
            ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
        ASSERT_EQ(db->get_league(top)->league_state, STATE_REGULAR_SEASON);
    }

    void play_days(int32_t days)
    {
        for (int32_t day = 0; day < days; ++day)
            ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
    }
};
} // namespace simulated_league
