/*
 * Writes the card pages of players, coaches and managers to disk and checks the HTML that comes
 * back. A test changes people of the fixture's small league, calls a make function for the file
 * name, and reads that file through read_card, which also parses it strictly. The make functions
 * find players and coaches by id in the fixture's database, so a new coach has to be added there
 * before his card is made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "reports/person/person_cards.h"
#include "tests/common/test_files.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace person_cards_test
{
class PersonCardsTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // Reads a card from the folder get_card_folder fills in and returns its raw text. Markup
    // errors are reported with EXPECT, so the caller still gets the page and its own checks go on.
    std::string read_card(const std::string& name)
    {
        FOLDER folder;
        EXPECT_TRUE(get_card_folder(&folder));
        const std::string page = kwel_test::read_file(std::string(folder.get_path()) + "/" + name);
        const strict_html::PAGE parsed = strict_html::read(page);
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
        return page;
    }
};

TEST_F(PersonCardsTest, ThePlayerCardSumsEachSeasonOfHisCareer)
{
    PLAYER* hitter = hitters[0][0];
    give_batting(hitter, 10, 40, 10, 1)->year = 2010;
    // Two clubs in 2011: one line.
    give_batting(hitter, 5, 20, 5, 1);
    // This second 2011 line is moved to the other club; the season row then has 5 + 5 games, 20 +
    // 20 at-bats and 5 + 7 = 12 hits.
    BASIC_BATTING_STATS* other = give_batting(hitter, 5, 20, 7, 0);
    other->team_id = teams[1]->team_id;
    const std::string name = "card_player_" + std::to_string(hitter->id) + ".html";
    EXPECT_STREQ(make_player_card(hitter->id).c_str(), name.c_str());
    const std::string page = read_card(name);
    EXPECT_NE(page.find("<tr><td>2010</td><td>10</td><td>40</td>"), std::string::npos) << page;
    EXPECT_NE(page.find("<tr><td>2011</td><td>10</td><td>40</td><td>0</td><td>12</td>"), std::string::npos) << page;
    // The total covers both years: 10 + 10 games and 40 + 40 at-bats.
    EXPECT_NE(page.find("<td>Total</td><td>20</td><td>80</td>"), std::string::npos);
    EXPECT_NE(page.find(">RBI<"), std::string::npos);
    EXPECT_EQ(page.find(">ERA<"), std::string::npos);
    // A pitcher gets the pitchers' table.
    PLAYER* pitcher = pitchers[0][0];
    give_pitching(pitcher, 3, 12, 4);
    make_player_card(pitcher->id);
    EXPECT_NE(read_card("card_player_" + std::to_string(pitcher->id) + ".html").find(">ERA<"), std::string::npos);
}

TEST_F(PersonCardsTest, WithoutTeamOrBirthDateAndTheCardsOwnPicture)
{
    PLAYER* player = hitters[0][1];
    // With no club and a default date the card must still be well formed: no team link with an
    // empty id, no colour attribute left at a bare "#", and nothing after "born".
    player->team_id = 0;
    player->date_of_birth = CALENDAR_DATE();
    const std::string name = "card_player_" + std::to_string(player->id) + ".html";
    make_player_card(player->id);
    std::string page = read_card(name);
    EXPECT_NE(page.find("<img src=\"../images/pixel.gif\" alt=\"\" width=\"30\""), std::string::npos);
    EXPECT_EQ(page.find("team_.html"), std::string::npos);
    EXPECT_EQ(page.find("bgcolor=\"#"), std::string::npos);
    EXPECT_NE(page.find("born </td>"), std::string::npos);
    // The scaled copy beside the card is its picture.
    FOLDER folder;
    ASSERT_TRUE(get_card_folder(&folder));
    // Until this file exists the card shows the pixel image. The card is made again after the
    // write, since the picture is chosen while the page is written.
    kwel_test::write_file(std::string(folder.get_path()) + "/" + get_card_player_picture_file_name(player->id).c_str(),
                          "png");
    make_player_card(player->id);
    EXPECT_NE(read_card(name).find("<img src=\"player_" + std::to_string(player->id) + ".png\""), std::string::npos);
}

TEST_F(PersonCardsTest, CoachAndManagerCardsAndWrongIds)
{
    auto* coach = new COACH();
    coach->set_first_name("Sam", database);
    // The last name carries script markup, which must not reach the card unchanged.
    coach->set_last_name(league_pages_fixture::HOSTILE_SCRIPT, database);
    database->add_coach(coach);
    coach->team_id = teams[0]->team_id;
    make_coach_card(coach->id);
    const std::string card = read_card("card_coach_" + std::to_string(coach->id) + ".html");
    EXPECT_EQ(card.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    EXPECT_NE(card.find("Coach card"), std::string::npos);
    EXPECT_NE(card.find("href=\"../teams/team_" + std::to_string(teams[0]->team_id) + ".html\""), std::string::npos);

    auto* manager = new HUMAN_MANAGER();
    manager->set_first_name("Real", database);
    manager->set_last_name("User", database);
    database->add_human_manager(manager);
    EXPECT_STREQ(make_manager_card(manager).c_str(), ("card_manager_" + std::to_string(manager->id) + ".html").c_str());
    EXPECT_NE(read_card("card_manager_" + std::to_string(manager->id) + ".html").find("Manager card"),
              std::string::npos);
    // A null manager is answered with an empty name, unlike a wrong id below, which still yields a
    // file name.
    EXPECT_STREQ(make_manager_card(nullptr).c_str(), "");

    reset_report_page_errors();
    EXPECT_STREQ(make_coach_card(9999).c_str(), "card_coach_9999.html");
    EXPECT_STREQ(make_player_card(9999).c_str(), "card_player_9999.html");
    // The whole list is compared, so the messages must come in call order, coach before player,
    // with no others beside them.
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"Wrong coach ID in player report!",
                                                      "Wrong Player ID in player report!"}));
}
} // namespace person_cards_test
