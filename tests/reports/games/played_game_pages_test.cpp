#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/text_file.h"
#include "reports/games/game_log_page.h"
#include "reports/games/report_box_score_hooks.h"
#include "sim/engine/game_driver.h"
#include "tests/reports/report_page_fixture.h"
#include "tests/reports/strict_html.h"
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
    EXPECT_NE(log.find("Away Away vs Home Home"), std::string::npos) << "the visitors first, as on the box score";
    EXPECT_NE(log.find("<tr class=\"g\">"), std::string::npos);
    EXPECT_NE(log.find("</html>"), std::string::npos);
}

// The game log of a played game reads as a page: a strict reader finds it well-formed
// UTF-8, the log's own bold text and player links are elements, not text, every player
// link shows its player's name, and names that look like markup (or are not ASCII) show
// as the names they are.
TEST_F(PlayedGamePagesTest, GameLogOfAPlayedGameReadsAsAPage)
{
    const char* last_names[] = {"<b>", "A & B", "O\"Neil's", "Lee <a href=x>", "Jos\xe9", "\x01,0141\x01ukasz",
                                "Ruiz"};
    int32_t n = 0;
    std::map<int32_t, std::string> expected_names; // player id: his short name in UTF-8
    for (int32_t side = 0; side < 2; ++side)
        for (auto* list : {&pitchers[side], &hitters[side]})
            for (PLAYER* player : *list)
            {
                player->set_first_name(n % 2 == 0 ? "Al" : "\xc9mile", database);
                player->set_last_name(last_names[n % std::size(last_names)], database);
                expected_names[player->id] = convert_internal_to_utf8(player->get_short_name(true).c_str());
                ++n;
            }
    teams[0]->name = "Away & \"Sons\"";
    database->world->box_scores_from = 0;
    database->world->game_logs_from = 0;
    play_scheduled_game(scheduled);
    ASSERT_EQ(scheduled->played, 1);

    const std::string text_log = read_page(OPEN_GAME_FOLDER_TXT_LEAGUES, "log_1.txt");
    size_t bad_at = 0;
    EXPECT_TRUE(strict_html::is_valid_utf8(text_log, &bad_at)) << "the text log is UTF-8, byte " << bad_at;
    EXPECT_NE(text_log.find("&#060;b&#062;</a>"), std::string::npos) << "names enter the log escaped";

    ASSERT_STREQ(make_game_log_file(1).c_str(), "log_1.html");
    const std::string html = read_page(OPEN_GAME_FOLDER_HTML_GAME_LOGS, "log_1.html");
    const strict_html::PAGE page = strict_html::read(html);
    EXPECT_TRUE(page.errors.empty()) << strict_html::join(page.errors);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_EQ(html.find("iso-8859-1"), std::string::npos);

    int32_t player_links = 0;
    bool box_score_link = false;
    for (const strict_html::LINK& link : page.links)
    {
        if (link.href == "../box_scores/game_box_1.html")
            box_score_link = link.text == "Box Score";
        if (link.href.rfind("../players/player_", 0) != 0)
            continue;
        ++player_links;
        const int32_t id = std::stoi(link.href.substr(18));
        ASSERT_EQ(expected_names.count(id), 1u) << link.href;
        EXPECT_EQ(link.text, expected_names[id]) << link.href;
    }
    EXPECT_GT(player_links, 20) << "batters, pitchers and runners who score are links";
    EXPECT_TRUE(box_score_link) << "the game log links back to its box score";
    EXPECT_GT(page.count("b"), 5) << "hits and runs scored are bold elements";
    // Outside the player links no text shows markup: the log's own tags are elements.
    EXPECT_EQ(page.text_outside_links.find('<'), std::string::npos)
        << page.text_outside_links.substr(page.text_outside_links.find('<'), 80);
    EXPECT_NE(page.text_outside_links.find("Away & \"Sons\" Away vs Home Home"), std::string::npos);
    EXPECT_NE(page.text_outside_links.find("Wednesday, June 15th, 2011"), std::string::npos);
    EXPECT_EQ(html.find("06-15-2011"), std::string::npos) << "one date form on the page";

    // Its box score reads as strictly, shows no picture for teams without a logo and
    // carries the same long date only.
    const std::string box = read_page(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_1.html");
    const strict_html::PAGE box_page = strict_html::read(box);
    EXPECT_TRUE(box_page.errors.empty()) << strict_html::join(box_page.errors);
    EXPECT_EQ(box_page.count("img"), 0);
    EXPECT_EQ(box.find("06-15-2011"), std::string::npos);
    EXPECT_NE(box_page.text.find("Away & \"Sons\" Away at Home Home, Wednesday, June 15th, 2011"), std::string::npos);
}

TEST_F(PlayedGamePagesTest, NoBoxScoreWhenTheSettingNamesNoGame)
{
    database->world->box_scores_from = 4;
    play_scheduled_game(scheduled);
    ASSERT_EQ(scheduled->played, 1);
    EXPECT_EQ(read_page(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_1.html"), "");
}
} // namespace played_game_pages_test
