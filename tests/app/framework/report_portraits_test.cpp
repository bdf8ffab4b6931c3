// The report site's portraits: a report run that updates pictures first, with the face
// generator started as start-up starts it and the program's picture service installed,
// writes a portrait of every player of the league, and each player's page shows his own
// portrait, neither the transparent pixel nor the default photo. The site is written for
// scripts/site_check too, which opens a player page in a browser and reads its portrait.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/framework/app_face_generator.h"
#include "app/framework/app_framework.h"
#include "model/database/database.h"
#include "model/faces/myfacegen.h"
#include "model/people/human_manager.h"
#include "model/people/face_tables.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "reports/report_sets/report_set_service.h"
#include "reports/report_sets/reports_set.h"
#include "tests/model/faces/face_test_kit.h"
#include "tests/reports/report_sets/simulated_league.h"
#include "util/open_game.h"
#include "common/test_files.h"

namespace
{
namespace fs = std::filesystem;

std::string read_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ReportPortraits : public simulated_league::SimulatedLeagueTest
{
  protected:
    void SetUp() override
    {
        SimulatedLeagueTest::SetUp();
        set_facegen_root_for_tests(paths.custom);
        APP_FRAMEWORK::install_person_picture_service(true);
        face_test_kit::write_kit(paths.custom);
    }
    void TearDown() override
    {
        APP_FACE_GENERATOR_STARTUP::stop();
        APP_FRAMEWORK::install_person_picture_service(false);
        set_facegen_root_for_tests("");
        reset_face_tables();
        SimulatedLeagueTest::TearDown();
    }

    // A league on its opening day, the faces started, and the site written by a run that
    // updates the pictures first.
    void write_site(bool shipped_kit = false)
    {
        ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2));
        if (shipped_kit)
            set_facegen_root_for_tests(kwel_test::source_folder() + "/data");
        ASSERT_TRUE(APP_FACE_GENERATOR_STARTUP::start());
        // The game as the program has it open: loaded, with its manager.
        auto* human = new HUMAN_MANAGER();
        human->set_first_name("Hank", db);
        human->set_last_name("Human", db);
        db->add_human_manager(human);
        human->team_id = 1;
        human->league_id = top;
        db->current_manager = human;
        db->game_loaded = 1;
        db->world->player_pictures_for = 2;
        REPORTS_SET set;
        ASSERT_TRUE(set.load(REPORTS_SET_ONLINE_LEAGUE));
        set.set_days_back(0);
        set.copy_images = 1;
        set.update_pictures = 1;
        KWEL_STRING title;
        ASSERT_TRUE(set.create_reports(title));
        EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
        site = get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path();
    }
    fs::path site;
};

TEST_F(ReportPortraits, ARunThatUpdatesPicturesFirstShowsEveryPlayerOfTheLeagueInHisOwnPortrait)
{
    ASSERT_NO_FATAL_FAILURE(write_site());
    int32_t players = 0;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        const TEAM* team = player != nullptr ? db->get_team(player->team_id) : nullptr;
        if (team == nullptr || team->league_id != top || player->retired)
            continue;
        ++players;
        const std::string portrait = "player_" + std::to_string(player->id) + ".png";
        EXPECT_TRUE(fs::exists(site / "images" / portrait)) << "no portrait of player " << player->id;
        const fs::path page = site / "players" / ("player_" + std::to_string(player->id) + ".html");
        ASSERT_TRUE(fs::exists(page)) << page;
        const std::string html = read_text(page);
        EXPECT_NE(html.find("src=\"../images/" + portrait + "\""), std::string::npos)
            << page << " does not show his portrait";
        EXPECT_EQ(html.find("default_player_photo.jpg"), std::string::npos) << page;
    }
    EXPECT_GT(players, 40) << "the league's clubs have their rosters";
}

// Written only when scripts/site_check asks for it (KWEL_SITE_OUT), for its browser, with
// the faces of the shipped kit.
TEST_F(ReportPortraits, DISABLED_WritesTheSiteForTheSiteCheck)
{
    const char* out = std::getenv("KWEL_SITE_OUT");
    ASSERT_NE(out, nullptr) << "KWEL_SITE_OUT names the folder the site goes into";
    // The shipped kit: the faces a person looks at in the browser's picture.
    ASSERT_NO_FATAL_FAILURE(write_site(true));
    const fs::path target = fs::path(out) / "html";
    fs::remove_all(target);
    fs::create_directories(target.parent_path());
    fs::copy(site, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}
} // namespace
