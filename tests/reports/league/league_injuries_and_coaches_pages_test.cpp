/*
 * Sets injury fields on players and adds coaches without a team, then checks the rows of the
 * league's injury report and of its list of available coaches. Both pages are made from the
 * database as it stands at the call, so all changes come before it. Rows are found by the link to
 * the player or coach and compared as written, including the escaped name of the injury. One page
 * is also compared as a whole with a stored golden file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/database/injury.h"
#include "model/people/coach.h"
#include "reports/league/league_injuries_and_coaches_pages.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace league_injuries_and_coaches_pages_test
{
class LeagueInjuriesAndCoachesPagesTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // The id of the one injury kind that the tests use; players refer to the injury by it.
    int32_t sprain = 0;
    void SetUp() override
    {
        // Has to run first, since it prepares the database to which the injury is added.
        LeaguePagesTest::SetUp();
        auto* injury = new INJURY();
        injury->name = "sprained <ankle>";
        sprain = database->add_injury(injury);
    }
    // Being on the list and having list days left are set apart from each other, so that a test
    // can build states where the two disagree. A player put on the list needs a team that the
    // database can find.
    void injure(PLAYER* player, int16_t days, bool on_list, uint8_t list_days, bool sixty,
                bool career_over = false)
    {
        player->injury_is_injured = 1;
        player->injury_left = days;
        player->injury_id = sprain;
        player->injury_dl_left = list_days;
        player->is_on_dl60 = sixty ? 1 : 0;
        player->injury_career_ending = career_over ? 1 : 0;
        if (on_list)
            database->get_team(player->team_id)->add_to_disabled_list(player->id);
    }
    static std::string row_of(const std::string& page, const PLAYER* player)
    {
        // The file ending directly behind the id keeps player 1 from matching the link of player
        // 12.
        const size_t at = page.find("player_" + std::to_string(player->id) + ".html\">");
        // A player who is not on the page gives an empty string, so a search in the row then fails
        // with a plain message.
        if (at == std::string::npos)
            return std::string();
        // The link stands inside the row, so its start is looked for backwards and its end
        // forwards.
        const size_t start = page.rfind("<tr", at);
        return page.substr(start, page.find("</tr>", at) - start);
    }
    // Returns the coach so that a test can still change him before the page is made.
    COACH* add_free_coach(const char* last, uint8_t role, uint8_t experience)
    {
        auto* coach = new COACH();
        coach->set_first_name("Al", database);
        coach->set_last_name(last, database);
        coach->position = role;
        coach->experience = experience;
        coach->age = 50;
        coach->free_agent = 1;
        database->add_coach(coach);
        return coach;
    }
};

TEST_F(LeagueInjuriesAndCoachesPagesTest, InjuryLinesAndTheirStates)
{
    // Made once before anyone is hurt, to show that the page keeps its title but has no team
    // table.
    EXPECT_STREQ(make_league_injuries_report(1).c_str(), "league_1_injuries_report.html");
    std::string page = league_page("league_1_injuries_report.html");
    expect_clean_page(page);
    EXPECT_EQ(page.find("class=\"boxtitle\""), std::string::npos) << "nobody injured: no team table";
    EXPECT_NE(page.find("<h1>Injury Report</h1>"), std::string::npos);

    // The time out is put into words by length: 8 days are "one week", 10 are "1-2 weeks", 61 are
    // "2 months" and 75 are "2-3 months". An injury that ends the career replaces the time, here
    // 13 days. Membership of the list decides the state, so 12 list days without it still give
    // "Not on DL".
    const struct
    {
        const char* what;
        PLAYER* player;
        int16_t days;
        bool on_list;
        uint8_t list_days;
        bool sixty, career_over;
        const char* out_for;
        const char* state;
    } cases[] = {
        {"60-day list", hitter(0, 4), 61, true, 45, true, false, "2 months", "45 day(s) left (60-day DL)"},
        {"list days run out", hitter(0, 5), 10, true, 0, true, false, "1-2 weeks",
         "On DL, eligible for return (60-day DL)"},
        {"not on the list", hitter(0, 6), 8, false, 12, false, false, "one week", "Not on DL"},
        {"career over", pitcher(0, 1), 13, true, 15, false, true, "Career Over!", "15 day(s) left"},
        {"a day", pitcher(0, 2), 1, false, 0, false, false, "1 day", "Not on DL"},
        {"no days", pitcher(0, 3), 0, false, 0, false, false, "no days", "Not on DL"},
        {"two to three months", hitter(0, 7), 75, false, 0, false, false, "2-3 months", "Not on DL"},
    };
    // All players are injured before the page is made once, so the rows also have to keep apart
    // from each other.
    for (const auto& c : cases)
        injure(c.player, c.days, c.on_list, c.list_days, c.sixty, c.career_over);
    make_league_injuries_report(1);
    page = league_page("league_1_injuries_report.html");
    expect_clean_page(page);
    for (const auto& c : cases)
    {
        const std::string row = row_of(page, c.player);
        EXPECT_NE(row.find(std::string("<td>sprained &#060;ankle&#062;</td><td>") + c.out_for + "</td><td>" +
                           c.state + "</td>"),
                  std::string::npos)
            << c.what << ": " << row;
    }
    EXPECT_NE(row_of(page, hitter(0, 4)).find(">SS "), std::string::npos) << "position before the name";
    // All cases take players of the first team, so the other team's full name must not appear even
    // as a heading.
    EXPECT_EQ(page.find(teams[1]->name.c_str() + std::string(" ") + teams[1]->nickname.c_str()),
              std::string::npos)
        << "the home team has nobody injured";
    // roster order: the pitchers were added first, and the first line is shaded
    EXPECT_LT(page.find(row_of(page, pitcher(0, 1))), page.find(row_of(page, hitter(0, 4))));
    EXPECT_NE(row_of(page, pitcher(0, 1)).find("<tr class=\"g\">"), std::string::npos);
    // The second pitcher's line follows the shaded first one and is plain, which shows the shading
    // taking turns.
    EXPECT_NE(row_of(page, pitcher(0, 2)).find("<tr class=\"\">"), std::string::npos);
}

TEST_F(LeagueInjuriesAndCoachesPagesTest, AvailableCoaches)
{
    // Zed is added first and must still be listed second, so the page does not simply follow the
    // order of adding. Role 1 is written as "Manager" and role 4 as "Pitching Coach".
    COACH* zed = add_free_coach("Zed", 4, 7);
    COACH* abe = add_free_coach("Abe", 1, 12);
    COACH* hired = add_free_coach("Hired", 2, 3);
    // Without this mark he is no longer available and must be missing from the page.
    hired->free_agent = 0;
    EXPECT_STREQ(make_league_available_coaches_page(1).c_str(), "league_1_available_coaches_page.html");
    const std::string page = league_page("league_1_available_coaches_page.html");
    expect_clean_page(page);
    // The whole row is compared: shading of the first line, role, link, age and experience, in
    // this order.
    const std::string abe_row =
        "<tr class=\"g\"><td>Manager</td><td class=\"l\"><a href=\"../coaches/coach_" +
        std::to_string(abe->id) + ".html\">Al Abe</a></td><td>50</td><td>12</td></tr>";
    EXPECT_NE(page.find(abe_row), std::string::npos) << page;
    const size_t zed_at = page.find("coach_" + std::to_string(zed->id) + ".html\">Al Zed</a>");
    EXPECT_LT(page.find(abe_row), zed_at);
    EXPECT_NE(page.find("<tr class=\"\"><td>Pitching Coach</td>"), std::string::npos);
    EXPECT_EQ(page.find("Hired"), std::string::npos);
    // every league lists the same coaches
    LEAGUE* other = new LEAGUE();
    other->league_id = 2;
    other->name = "Other";
    database->world->leagues.add(other);
    // Lookups by id go through a cache, which is cleared so that the league just added can be
    // found.
    database->clear_league_cache();
    make_league_available_coaches_page(2);
    const std::string other_page = league_page("league_2_available_coaches_page.html");
    EXPECT_NE(other_page.find(abe_row), std::string::npos);
    // Both makers take a league id and return a file name, so one loop can show that an unknown
    // league gets no file from either.
    for (auto maker : {make_league_available_coaches_page, make_league_injuries_report})
        EXPECT_FALSE(
            std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" + maker(7).c_str()));
}

TEST_F(LeagueInjuriesAndCoachesPagesTest, HostileNames)
{
    give_hostile_names();
    play_games(2);
    // The injury is set after the games, so its values are fixed whatever happened in them.
    injure(hitter(1, 2), 20, true, 10, false);
    add_free_coach(league_pages_fixture::HOSTILE_SCRIPT, 3, 1);
    make_league_injuries_report(1);
    make_league_available_coaches_page(1);
    const std::string injuries = league_page("league_1_injuries_report.html");
    const std::string coaches = league_page("league_1_available_coaches_page.html");
    expect_clean_page(injuries);
    expect_clean_page(coaches);
    // The percent signs must come through unchanged, which shows that names are not used as format
    // strings.
    EXPECT_NE(strict_html::read(injuries).text.find("A & B City %s %n"), std::string::npos);
    EXPECT_NE(strict_html::read(coaches).text.find("Al <script>alert(1)</script>"), std::string::npos);
    // The whole page is compared, so a wanted change to its layout or to the fixture's data needs
    // a new golden file too.
    report_page_fixture::expect_golden(injuries, "league_injuries_played_hostile.html");
}
} // namespace league_injuries_and_coaches_pages_test
