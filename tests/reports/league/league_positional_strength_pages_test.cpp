#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "reports/league/league_positional_strength_pages.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace league_positional_strength_pages_test
{
TEST(StrengthRanks, TiesShareThePlaceOfTheFirst)
{
    const double strengths[] = {900, 850, 850, 700, 0};
    const char* expected[] = {"1st", "Tied for 2nd", "Tied for 2nd", "4th", "5th"};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_STREQ(get_strength_rank_text(strengths, 5, i).c_str(), expected[i]) << i;
    const double level[] = {0, 0};
    EXPECT_STREQ(get_strength_rank_text(level, 2, 1).c_str(), "Tied for 1st");
    EXPECT_STREQ(get_strength_rank_text(level, 2, 2).c_str(), "");
}

// Counts the progress bars the pages open.
class COUNTING_HOOKS final : public APP_HOOKS
{
  public:
    int32_t opened = 0, steps = 0, closed = 0, asked_steps = 0;
    void error_msgbox(const char*, const char*) override {}
    int msgbox(const char*, const char*, int, const char*, int32_t) override { return 0; }
    void set_progress_bar_message(const char*) override {}
    void show_progress_bar(const char*, const char*, int32_t n, bool) override
    {
        ++opened;
        asked_steps = n;
    }
    void step_progress_bar() override { ++steps; }
    void close_progress_bar() override { ++closed; }
};

class LeaguePositionalStrengthPagesTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    COUNTING_HOOKS counting;
    APP_HOOKS* before = nullptr;
    void SetUp() override
    {
        LeaguePagesTest::SetUp();
        before = install_app_hooks(&counting);
    }
    void TearDown() override
    {
        install_app_hooks(before);
        LeaguePagesTest::TearDown();
    }
    static int32_t count_of(const std::string& text, const std::string& part)
    {
        int32_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
};

TEST_F(LeaguePositionalStrengthPagesTest, PositionsView)
{
    // the visitors lose both catchers from their active roster
    for (PLAYER* catcher : {hitter(0, 0), hitter(0, 9)})
        for (int32_t& slot : teams[0]->active_roster)
            if (slot == catcher->id)
                slot = 0;
    EXPECT_STREQ(make_league_positional_strength_overview_positions(1).c_str(),
                 "league_1_positional_strength_overview_positions.html");
    const std::string page = league_page("league_1_positional_strength_overview_positions.html");
    expect_clean_page(page);
    // The head every page carries: its character set and the site's style sheet.
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos) << page.substr(0, 300);
    EXPECT_NE(page.find("../styles.css"), std::string::npos);
    EXPECT_EQ(count_of(page, "<td class=\"boxtitle\">"), 11);
    EXPECT_NE(page.find(">Catchers</td>"), std::string::npos);
    EXPECT_NE(page.find(">Closers</td>"), std::string::npos);
    EXPECT_EQ(page.find("Designated"), std::string::npos);
    EXPECT_EQ(count_of(page, "team_1.html\">Away Away</a>"), 11) << "every team once a box";
    EXPECT_EQ(count_of(page, "team_2.html\">Home Home</a>"), 11);
    const size_t catchers = page.find(">Catchers</td>");
    const std::string box = page.substr(catchers, page.find("</table>", catchers) - catchers);
    const std::string away_line = box.substr(box.find("team_1.html\">Away Away</a>"), 120);
    EXPECT_EQ(away_line.find("<td class=\"l\"></td>"), away_line.find("<td"))
        << "no catcher on the active roster: " << away_line;
    EXPECT_NE(box.find("team_2.html\">Home Home</a></td><td class=\"l\"><a href=\"../players/player_" +
                       std::to_string(hitter(1, 0)->id) + ".html\">"),
              std::string::npos)
        << box;
    EXPECT_NE(box.find("<tr class=\"lineg\">"), std::string::npos);
    EXPECT_NE(box.find("<td>Tied for 1st</td>"), std::string::npos)
        << "two teams of equal strength share the place";
    EXPECT_EQ(counting.opened, 1);
    EXPECT_EQ(counting.asked_steps, 11);
    EXPECT_EQ(counting.steps, 11);
    EXPECT_EQ(counting.closed, 1);
}

TEST_F(LeaguePositionalStrengthPagesTest, TeamsViewAndNoBarUnderTheRun)
{
    teams[1]->level = 2;
    EXPECT_STREQ(make_league_positional_strength_overview_teams(1, false).c_str(),
                 "league_1_positional_strength_overview_teams.html");
    make_league_positional_strength_overview_positions(1, false);
    EXPECT_EQ(counting.opened + counting.steps + counting.closed, 0);
    const std::string page = league_page("league_1_positional_strength_overview_teams.html");
    expect_clean_page(page);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos) << page.substr(0, 300);
    EXPECT_NE(page.find(">Away Away</a> Positional Strength Overview 06-15-2011</td>"), std::string::npos);
    EXPECT_NE(page.find(">Home Home (AAA)</a>"), std::string::npos);
    EXPECT_EQ(count_of(page, "<tr class=\"line"), 22);
    EXPECT_LT(page.find("Away Away"), page.find("Home Home"));
    EXPECT_NE(page.find("bgcolor=\"#"), std::string::npos);
    make_league_positional_strength_overview_teams(1, true);
    EXPECT_EQ(counting.asked_steps, 2) << "a step a team";
    for (auto name : {make_league_positional_strength_overview_teams(8, false),
                      make_league_positional_strength_overview_positions(8, false)})
        EXPECT_FALSE(
            std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/" + name.c_str()));
}

TEST_F(LeaguePositionalStrengthPagesTest, APlayedLeagueWithHostileNames)
{
    give_hostile_names();
    play_games(2);
    make_league_positional_strength_overview_positions(1, false);
    make_league_positional_strength_overview_teams(1, false);
    const std::string positions = league_page("league_1_positional_strength_overview_positions.html");
    const std::string by_teams = league_page("league_1_positional_strength_overview_teams.html");
    expect_clean_page(positions);
    expect_clean_page(by_teams);
    EXPECT_NE(strict_html::read(by_teams).text.find("<script>alert(1)</script> City O\"Neil's"),
              std::string::npos);
    report_page_fixture::expect_golden(positions, "league_positional_strength_positions_played_hostile.html");
}
} // namespace league_positional_strength_pages_test
