/*
 * Checks a team's statistics page, where each category has a box with up to five leaders. The
 * fixture writes the page, reads it back and turns a box into short text lines that can be
 * compared with expected ones or with the team's own leader list. The tests give players close or
 * equal numbers to check which lines are bold, how ties are ordered and who has enough playing
 * time for a rate. Records and the team's games must be set before write is called, as the page
 * shows the world at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/team_stats_report.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace team_stats_report_test
{
class TeamStatsReportTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    std::string name() const { return "team_" + std::to_string(teams[0]->team_id) + "_stats.html"; }
    std::string write()
    {
        EXPECT_STREQ(make_team_stats_report(teams[0]->team_id).c_str(), name().c_str());
        const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name());
        const strict_html::PAGE parsed = strict_html::read(page);
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
        return page;
    }
    // The box of a title: each leader line as "class|player page|value" (class "b" or "").
    static std::vector<std::string> box_of(const std::string& page, const std::string& title, size_t from = 0)
    {
        std::vector<std::string> lines;
        // A title such as Strikeouts occurs in both the batting and the pitching section, so from
        // lets the caller start the search at the section it means. A title that is not found
        // gives no lines.
        const size_t start = page.find("colspan=\"3\">" + title + "</td>", from);
        if (start == std::string::npos)
            return lines;
        const size_t end = page.find("</table>", start);
        for (size_t at = page.find("<tr class=\"", start); at < end; at = page.find("<tr class=\"", at + 1))
        {
            const std::string row = page.substr(at, page.find("</tr>", at) - at);
            const size_t href = row.find("../players/");
            if (href == std::string::npos)
                continue;
            // The 11 is the length of the row's opening up to its class value and, in the next
            // line, the length of the players' folder in the link.
            const std::string cls = row.substr(11, row.find('"', 11) - 11);
            const std::string file = row.substr(href + 11, row.find('"', href) - href - 11);
            const size_t value = row.rfind("<td>") + 4;
            lines.push_back(cls + "|" + file + "|" + row.substr(value, row.find('<', value) - value));
        }
        return lines;
    }
    // Builds an expected line in the form box_of returns, for example b|file|.300 for a bold
    // leader.
    static std::string line(const char* cls, const PLAYER* player, const char* value)
    {
        return std::string(cls) + "|" + player->get_html_file_name() + "|" + value;
    }
    // A category's box on the page against the team's leader list of its code: as many
    // lines as the list has leaders up to five, each line handed with its leader.
    struct LEADER_BOX
    {
        const char* title;
        int32_t code;
        bool pitching;
    };
    template <typename CHECK>
    void check_boxes(const std::string& page, std::initializer_list<LEADER_BOX> boxes, CHECK check)
    {
        // The pitching section follows the batting one, so a batting search from 0 meets its own
        // box first, while a pitching search has to start here.
        const size_t pitching = page.find("Team Pitching Leaderboards");
        ASSERT_NE(pitching, std::string::npos);
        PTRARRAY list(64);
        for (const LEADER_BOX& c : boxes)
        {
            SCOPED_TRACE(c.title);
            // This is the team's own ranking for the code. The page is held against its first
            // entries, so the order of the lines is checked along with the players.
            teams[0]->build_stat_leaders_list(&list, c.code, 0, 0, league->season_year);
            const std::vector<std::string> box = box_of(page, c.title, c.pitching ? pitching : 0);
            // An assertion, not an expectation, because the loop reads the box and the list by the
            // same index.
            ASSERT_EQ(box.size(), static_cast<size_t>(std::min(5, list.count)));
            for (size_t i = 0; i < box.size(); ++i)
                check(box[i], static_cast<const PLAYER*>(list.items[i]));
        }
        list.clear();
    }
};

TEST_F(TeamStatsReportTest, TheBestWrittenValueIsBoldAndTheMinimumFollowsTheTeamsGames)
{
    teams[0]->record.g = 3; // batters need round(3.1 * 3) = 9 plate appearances for the rates
    PLAYER* a = hitters[0][0];
    PLAYER* b = hitters[0][1];
    PLAYER* c = hitters[0][2];
    PLAYER* d = hitters[0][3];
    PLAYER* short_of_minimum = hitters[0][4];
    // The last three numbers are at bats, hits and home runs. 3004 of 10000 is .3004 and 3001 is
    // .3001: different averages that read the same once written with three digits.
    give_batting(a, 3, 10000, 3004, 2);
    give_batting(b, 3, 10000, 3001, 1);
    give_batting(c, 3, 100, 25, 1);
    give_batting(d, 3, 100, 25, 0);
    // Eight for eight would lead the averages, but 8 plate appearances are one short of the 9
    // required.
    give_batting(short_of_minimum, 2, 8, 8, 0);
    // Equal averages by last name.
    c->set_first_name("Al", db);
    c->set_last_name("Cole", db);
    d->set_first_name("Al", db);
    d->set_last_name("Drew", db);
    const std::string page = write();
    // .3004 and .3001 both read .300: both bold; the tie below the top stays plain.
    EXPECT_EQ(box_of(page, "Batting AVG"),
              (std::vector<std::string>{line("b", a, ".300"), line("b", b, ".300"), line("", c, ".250"),
                                        line("", d, ".250")}));
    // Counting boxes take everybody who played, the 8 for 8 included.
    EXPECT_EQ(box_of(page, "Hits").size(), 5u);
    EXPECT_EQ(box_of(page, "Home Runs").front(), line("b", a, "2"));

    // After five games the minimum is 16 (15.5 rounded up): a batter with 15 drops out.
    teams[0]->record.g = 5;
    // Five hits in 15 at bats make .333, which would top the box, so the minimum alone keeps this
    // batter out. The plate appearances are set as well because the minimum counts those.
    static_cast<BASIC_BATTING_STATS*>(c->yearly_batting_records.items[0])->pa = 15;
    static_cast<BASIC_BATTING_STATS*>(c->yearly_batting_records.items[0])->ab = 15;
    static_cast<BASIC_BATTING_STATS*>(c->yearly_batting_records.items[0])->h = 5;
    const std::vector<std::string> avg = box_of(write(), "Batting AVG");
    EXPECT_EQ(std::count_if(avg.begin(), avg.end(),
                            [&](const std::string& l) { return l.find(c->get_html_file_name()) != std::string::npos; }),
              0);
    EXPECT_EQ(avg.size(), 3u);
}

TEST_F(TeamStatsReportTest, EveryBoxHoldsTheFirstFiveOfTheTeamsLeaderList)
{
    teams[0]->record.g = 4;
    // The counter runs on from the hitters into the pitchers, and the remainders give small values
    // that repeat, so categories contain ties as well as different values.
    int16_t n = 0;
    for (PLAYER* player : hitters[0])
    {
        ++n;
        BASIC_BATTING_STATS* s = give_batting(player, 4, static_cast<int16_t>(10 + n), static_cast<int16_t>(n % 5 + 1),
                                              static_cast<int16_t>(n % 3));
        s->bb = static_cast<int16_t>(n % 4);
        s->d = static_cast<int16_t>(n % 2);
        s->r = static_cast<int16_t>(n % 6);
    }
    for (PLAYER* player : pitchers[0])
    {
        ++n;
        BASIC_PITCHING_STATS* s = give_pitching(player, 3, static_cast<int16_t>(2 + n % 7), static_cast<int16_t>(n % 5));
        s->k = static_cast<int16_t>(n % 9);
        s->ha = static_cast<int16_t>(n % 8);
        s->bb = static_cast<int16_t>(n % 3);
        s->ab = static_cast<int16_t>(20 + n);
    }
    const std::string page = write();
    // Six full rows and a row of one box in each section.
    int32_t rows = 0;
    // The first search lands on a cell inside the first row, so that row is counted once and each
    // later match is the start of another one. Two sections of 6 + 1 rows make 14.
    for (size_t at = page.find("<td width=\"25%\" valign=\"top\"><table"); at != std::string::npos;
         at = page.find("<tr><td width=\"25%\"", at + 1))
        ++rows;
    EXPECT_EQ(rows, 14);
    EXPECT_NE(page.find("<td width=\"25%\" valign=\"top\"></td><td width=\"25%\" valign=\"top\"></td><td width=\"25%\" "
                        "valign=\"top\"></td></tr>"),
              std::string::npos);
    check_boxes(
        page,
        {{"Batting AVG", 526, false},
         {"Runs", 515, false},
         {"Doubles", 509, false},
         {"Bases-On-Balls", 516, false},
         {"ERA", 634, true},
         {"Strikeouts", 625, true},
         {"WHIP", 642, true},
         {"Opponents AVG", 637, true},
         {"Innings Pitched", 612, true}},
        [](const std::string& box_line, const PLAYER* leader)
        {
            EXPECT_NE(box_line.find(std::string("|") + leader->get_html_file_name() + "|"), std::string::npos)
                << box_line;
        });
    // The same page within a run, from the run's walk of the players.
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        EXPECT_EQ(write(), page);
        // Read after this team's page, so the count already holds the walk the run needed; the
        // other team's page must add none.
        const int64_t walks = get_report_run_team_index_counts().record_walks;
        make_team_stats_report(teams[1]->team_id);
        EXPECT_EQ(get_report_run_team_index_counts().record_walks, walks);
    }
}

// Equal lines part by name, and players of one name by id, whichever way a category
// runs; a leader below the best value links in the plain class.
TEST_F(TeamStatsReportTest, TiesFollowTheLeaderListByNameAndIdBothWays)
{
    // With no games played the batting minimum is round(3.1 * 0) = 0, so it leaves no hitter out
    // of the rates.
    teams[0]->record.g = 0;
    for (size_t i = 0; i < pitchers[0].size(); ++i)
    {
        PLAYER* p = pitchers[0][i];
        // The remainders make groups of equal pitchers: 9 or 6 full innings, 1 or 0 wins, and 4
        // strikeouts for everyone, so that box is one tie from top to bottom. The first three also
        // share a name, which leaves the id to decide.
        BASIC_PITCHING_STATS* s = give_pitching(p, 2, static_cast<int16_t>(i % 2 ? 9 : 6), 3);
        s->ipf = static_cast<uint8_t>(i % 3 == 0 ? 1 : 0);
        s->w = static_cast<uint8_t>(i % 2);
        s->k = 4;
        if (i < 3)
        {
            p->set_first_name("Al", db);
            p->set_last_name("Cole", db);
        }
    }
    for (size_t i = 0; i < hitters[0].size(); ++i)
    {
        PLAYER* h = hitters[0][i];
        give_batting(h, 3, 10, static_cast<int16_t>(i % 2 ? 3 : 2), 0);
        if (i % 4 == 0)
        {
            h->set_first_name("Bo", db);
            h->set_last_name("Dunn", db);
        }
    }
    const std::string page = write();
    // Set when a line below the best value is met; without it the check on plain links could pass
    // without ever having run.
    bool plain_link_seen = false;
    check_boxes(page,
                {{"ERA", 634, true},
                 {"Wins", 603, true},
                 {"Innings Pitched", 612, true},
                 {"Strikeouts", 625, true},
                 {"WHIP", 642, true},
                 {"Batting AVG", 526, false},
                 {"Hits", 505, false},
                 {"Games", 501, false},
                 {"Strikeouts", 506, false}},
                [&](const std::string& box_line, const PLAYER* leader)
                {
                    EXPECT_EQ(
                        box_line.substr(box_line.find('|'), box_line.rfind('|') - box_line.find('|') + 1),
                        std::string("|") + leader->get_html_file_name() + "|");
                    // A plain line has an empty class, so it begins with the bar.
                    if (box_line[0] != 'b')
                    {
                        EXPECT_NE(page.find(std::string("<a class=\"a1\" href=\"../players/") +
                                            leader->get_html_file_name() + "\">"),
                                  std::string::npos);
                        plain_link_seen = true;
                    }
                });
    EXPECT_TRUE(plain_link_seen);
}

TEST_F(TeamStatsReportTest, InningsTiesAreBoldAndAWrongTeamWritesNothing)
{
    PLAYER* p1 = pitchers[0][0];
    PLAYER* p2 = pitchers[0][1];
    // 45 innings with an ipf of 2 read 45.2. The two pitchers differ in the last number given, yet
    // they are tied in this box, so both are bold.
    give_pitching(p1, 5, 45, 3)->ipf = 2;
    give_pitching(p2, 5, 45, 9)->ipf = 2;
    give_pitching(pitchers[0][2], 5, 12, 1);
    const std::vector<std::string> innings = box_of(write(), "Innings Pitched");
    ASSERT_EQ(innings.size(), 3u);
    EXPECT_EQ(innings[0].substr(0, 2), "b|");
    EXPECT_EQ(innings[1].substr(0, 2), "b|");
    EXPECT_EQ(innings[0].substr(innings[0].rfind('|')), "|45.2");
    EXPECT_EQ(innings[2], line("", pitchers[0][2], "12.0"));

    reset_report_page_errors();
    EXPECT_STREQ(make_team_stats_report(999).c_str(), "team_999_stats.html");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/team_999_stats.html"));
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"Wrong Team ID in team report!"}));
}

TEST_F(TeamStatsReportTest, HostileNamesStayTextAndTheRunHasTheMaker)
{
    give_hostile_names();
    for (PLAYER* player : hitters[0])
        give_batting(player, 2, 6, 2, 1);
    // The page goes through the registered maker here, not through write, so the makers must be
    // installed first; they are reset again afterwards.
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = teams[0]->team_id;
    make_report_page(REPORT_TEAM_STATS_REPORT, args);
    reset_report_makers();
    const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name());
    EXPECT_EQ(page.find("stand-in"), std::string::npos);
    EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
    for (const strict_html::LINK& link : parsed.links)
        EXPECT_EQ(link.href.find('<'), std::string::npos) << link.href;
}
} // namespace team_stats_report_test
