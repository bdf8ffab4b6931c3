#include <gtest/gtest.h>

#include <string>

#include "model/world/world.h"
#include "reports/games/game_log_page.h"
#include "reports/games/report_box_score_hooks.h"
#include "sim/engine/game_driver.h"
#include "tests/reports/report_page_fixture.h"
#include "tests/sim/engine/average_players.h"

namespace played_game_pages_test
{
// A game the engine plays to its end writes its box score through the report code's hook
// and its scoring log, from which the game log page is made.
class PlayedGamePagesTest : public report_page_fixture::ReportPageTest
{
  protected:
    void SetUp() override
    {
        ReportPageTest::SetUp();
        game_fixture::make_league_average(*this);
        league->rules_active_roster_limit = 26;
        install_report_box_score_hooks();
        seed_random_generator(20110615);
    }
    void TearDown() override
    {
        install_game_box_score_hooks(nullptr);
        ReportPageTest::TearDown();
    }
};

TEST_F(PlayedGamePagesTest, BoxScoreAndGameLogOfAPlayedGame)
{
    database->world->box_scores_from = 0;
    database->world->game_logs_from = 0;
    play_scheduled_game(scheduled);
    ASSERT_EQ(scheduled->played, 1);
    const std::string box = read_page(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_1.html");
    ASSERT_FALSE(box.empty());
    EXPECT_NE(box.find("<!--RECAP_START--><!--RECAP_END-->"), std::string::npos);
    EXPECT_NE(box.find("Away Away at Home Home"), std::string::npos);
    EXPECT_NE(box.find("Totals"), std::string::npos);
    EXPECT_NE(box.find("Game Score:"), std::string::npos);

    EXPECT_STREQ(make_game_log_file(1).c_str(), "log_1.html");
    const std::string log = read_page(OPEN_GAME_FOLDER_HTML_GAME_LOGS, "log_1.html");
    EXPECT_NE(log.find("Home Home vs Away Away"), std::string::npos);
    EXPECT_NE(log.find("<tr class=\"g\">"), std::string::npos);
    EXPECT_NE(log.find("</html>"), std::string::npos);
}

TEST_F(PlayedGamePagesTest, NoBoxScoreWhenTheSettingNamesNoGame)
{
    database->world->box_scores_from = 4;
    play_scheduled_game(scheduled);
    ASSERT_EQ(scheduled->played, 1);
    EXPECT_EQ(read_page(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_1.html"), "");
}
} // namespace played_game_pages_test
