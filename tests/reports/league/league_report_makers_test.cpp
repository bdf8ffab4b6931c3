#include <gtest/gtest.h>

#include <string>

#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_setting_ids.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace league_report_makers_test
{
class LeagueReportMakersTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    void SetUp() override
    {
        LeaguePagesTest::SetUp();
        install_built_report_makers();
    }
    void TearDown() override
    {
        reset_report_makers();
        LeaguePagesTest::TearDown();
    }
};

// The report run reaches every league page through its key, under the name the key's
// page has, and writes the real page, not the stand-in.
TEST_F(LeagueReportMakersTest, EveryLeagueKeyWritesItsPage)
{
    const struct
    {
        int32_t key;
        const char* shows; // a text of the real page
    } cases[] = {
        {REPORT_LEAGUE_STATS_PAGE, "League Batting Leaderboards"},
        {REPORT_LEAGUE_BATTING_REPORT, "East  Batting"},
        {REPORT_LEAGUE_PITCHING_REPORT, "East  Pitching"},
        {REPORT_LEAGUE_FIELDING_REPORT, "East  Fielding"},
        {REPORT_LEAGUE_SCORES_PAGE, "Scoreboard: "},
        {REPORT_LEAGUE_TEAMS_PAGE, "_schedule_6.html"},
        {REPORT_LEAGUE_HISTORY_PAGE, "League History Page for"},
        {REPORT_LEAGUE_TEAM_VS_TEAM, "Team vs Team Standings"},
        {REPORT_LEAGUE_TOP_PLAYERS_PAGE, "VSA Top 20 Players"},
        {REPORT_LEAGUE_TRADING_BLOCK_PAGE, "Trading Block"},
        {REPORT_LEAGUE_WAIVER_WIRE_BLOCK_PAGE, "Waiver Wire"},
        {REPORT_LEAGUE_INJURIES_REPORT, "Injury Report"},
        {REPORT_LEAGUE_AVAILABLE_COACHES_PAGE, "Available Coaches"},
        {REPORT_LEAGUE_TOP_GAME_PERFORMANCES_PAGE, "Top Game Performances"},
        {REPORT_LEAGUE_POSITIONAL_STRENGTH_POSITIONS, "Positional Strength Overview By Positions"},
        {REPORT_LEAGUE_POSITIONAL_STRENGTH_TEAMS, "Positional Strength Overview By Teams"},
        {REPORT_LEAGUE_TOP_MINOR_LEAGUE_SYSTEMS_PAGE, "Top Minor League Systems"},
    };
    REPORT_MAKER_ARGS args;
    args.id = 1;
    for (const auto& c : cases)
    {
        ASSERT_NE(get_report_maker(c.key), nullptr) << REPORT_SETTING_NAMES[c.key];
        const KWEL_STRING name = make_report_page(c.key, args);
        EXPECT_STREQ(name.c_str(), get_report_page_file_name(c.key, args).c_str())
            << REPORT_SETTING_NAMES[c.key];
        const std::string page = league_page(name.c_str());
        EXPECT_NE(page.find(c.shows), std::string::npos) << REPORT_SETTING_NAMES[c.key];
        expect_clean_page(page);
    }
    args.a = 2011;
    args.b = 6;
    args.c = 14;
    EXPECT_STREQ(make_report_page(REPORT_LEAGUE_SCORES_PAGE, args).c_str(),
                 "league_1_scores_2011_06_14.html");
    EXPECT_NE(league_page("league_1_scores_2011_06_14.html").find("Tuesday, June 14th, 2011"),
              std::string::npos);
}
} // namespace league_report_makers_test
