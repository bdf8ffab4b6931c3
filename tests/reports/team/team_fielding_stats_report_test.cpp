/*
 * Plants fielding lines on a few players, has the club's fielding page written to disk, and checks
 * the file that comes back. The fixture's helpers cut the page into one table for a position and
 * boil each row down to its line number and player link, so membership and order compare as plain
 * strings. Records and names must be in place before write(), since the page is made in that call.
 * The remaining tests cover an unknown team id, the page made through the installed makers, markup
 * in names, and the texts that position numbers give.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/players/basic_fielding_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/team_fielding_stats_report.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace team_fielding_stats_report_test
{
class TeamFieldingStatsReportTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    std::string name() const { return "team_" + std::to_string(teams[0]->team_id) + "_fielding_stats.html"; }
    // Checks the name the maker answers before reading the file under that same name. A mismatch
    // is recorded but doesn't stop the read.
    std::string write()
    {
        EXPECT_STREQ(make_team_fielding_stats_report(teams[0]->team_id).c_str(), name().c_str());
        return read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name());
    }
    // Derives the whole line from the games, so expected cells can be worked out by hand: 5 games
    // give 10 putouts and 40 innings plus 2 thirds. The extra argument is the assists. A call adds
    // one line, so a man who played two positions needs two calls.
    static void give_fielding(PLAYER* player, int16_t position, int16_t games, int16_t extra = 0)
    {
        auto* line = new BASIC_FIELDING_STATS();
        line->year = 2011;
        line->league_id = player->league_id;
        line->team_id = player->team_id;
        line->level_id = 1;
        line->position = position;
        line->g = games;
        line->gs = games;
        line->po = static_cast<int16_t>(games * 2);
        line->a = extra;
        // Total chances are putouts, assists and the single error: 4 games with 7 assists give 8 +
        // 7 + 1 = 16.
        line->tc = static_cast<int16_t>(games * 2 + extra + 1);
        line->e = 1;
        line->ip = static_cast<int16_t>(games * 8);
        line->ipf = 2;
        // Passed balls and the running game are filled for position 2 alone, the one table that
        // has columns for them.
        line->pb = position == 2 ? 4 : 0;
        line->sba = position == 2 ? 9 : 0;
        line->rto = position == 2 ? 3 : 0;
        player->yearly_fielding_records.add(line);
    }
    // The table of one position: from its placeholder's anchor to the next table's end.
    static std::string table_of(const std::string& page, const char* anchor)
    {
        // A missing anchor gives an empty string, and rows_of() then finds no rows. That would
        // match a position nobody played, so the title check in the test is what catches a table
        // that isn't there.
        const size_t start = page.find(std::string("<a name=\"") + anchor + "\"></a>");
        if (start == std::string::npos)
            return "";
        // Without a closing tag the count becomes huge, and substr cuts it off at the end of the
        // page.
        return page.substr(start, page.find("</table>", start) - start);
    }
    // The LINE value and player page of each row, in order.
    static std::vector<std::string> rows_of(const std::string& table)
    {
        std::vector<std::string> rows;
        for (size_t at = table.find("<tr class=\"line"); at != std::string::npos;
             at = table.find("<tr class=\"line", at + 1))
        {
            // 11 is the length of "../players/", so href points at the file name itself.
            const size_t href = table.find("../players/", at) + 11;
            // 15 is the length of the searched row start, so the character taken is the digit
            // right after "line". Only one digit is read, which is enough for line classes such as
            // 1 and 2.
            rows.push_back(table.substr(at + 15, 1) + " " + table.substr(href, table.find('"', href) - href));
        }
        return rows;
    }
    // Builds an expected entry in the form rows_of() returns: the line digit, a space, the
    // player's file name.
    static std::string row(const char* line, const PLAYER* player)
    {
        return std::string(line) + " " + player->get_html_file_name();
    }
};

TEST_F(TeamFieldingStatsReportTest, NinePositionTablesEachListingWhoPlayedThere)
{
    PLAYER* catcher = hitters[0][0];
    PLAYER* utility = hitters[0][1];
    PLAYER* backup = hitters[0][2];
    PLAYER* batter_only = hitters[0][3];
    PLAYER* pitcher = pitchers[0][0];
    // All four hitters bat, but batter_only gets no fielding line. The exact row lists below
    // therefore also prove that he is in none of the tables.
    for (PLAYER* player : {catcher, utility, backup, batter_only})
        give_batting(player, 5, 20, 5, 0);
    give_pitching(pitcher, 3, 12, 4);
    give_fielding(catcher, 2, 5);
    give_fielding(utility, 3, 4, 7);
    give_fielding(utility, 6, 2, 3);
    give_fielding(backup, 3, 4);
    give_fielding(pitcher, 1, 3);
    // Equal games at first base: A to Z by last name.
    utility->set_first_name("Al", db);
    // The first names run the other way, Al before Bo, so an order by first name would put Zeller
    // on top and fail the First_Base case.
    utility->set_last_name("Zeller", db);
    backup->set_first_name("Bo", db);
    backup->set_last_name("Adams", db);

    const std::string page = write();
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
    EXPECT_NE(page.find("Fielding Stats Report"), std::string::npos);

    const struct
    {
        const char* anchor;
        const char* title;
        // The catcher's table is five columns wider than the others, 16 against 11, so its title
        // cell has to span more.
        const char* colspan;
        std::vector<std::string> rows;
    } cases[] = {
        {"Pitcher", "Fielding, Pitcher", "11", {row("1", pitcher)}},
        {"Catcher", "Fielding, Catcher", "16", {row("1", catcher)}},
        {"First_Base", "Fielding, First Base", "11", {row("1", backup), row("2", utility)}},
        {"Second_Base", "Fielding, Second Base", "11", {}},
        {"Third_Base", "Fielding, Third Base", "11", {}},
        {"Shortstop", "Fielding, Shortstop", "11", {row("1", utility)}},
        {"Leftfield", "Fielding, Left Field", "11", {}},
        {"Centerfield", "Fielding, Center Field", "11", {}},
        {"Rightfield", "Fielding, Right Field", "11", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.anchor);
        const std::string table = table_of(page, c.anchor);
        EXPECT_NE(table.find(std::string("colspan=\"") + c.colspan + "\">" + c.title + "</td>"), std::string::npos)
            << table;
        // Every table has its column head, the catcher's alone the running game and PB.
        EXPECT_NE(table.find(">RANGE<"), std::string::npos);
        // Compares two truths, so it fails both when the catcher's table lacks the column and when
        // another table has it.
        EXPECT_EQ(table.find(">PB<") != std::string::npos, std::string(c.anchor) == "Catcher");
        // Compares the full list in order. For a position nobody played it must be empty, though
        // the table with its title and head is still there.
        EXPECT_EQ(rows_of(table), c.rows);
    }
    // Each position's own totals: 4 games and 7 assists at first base, 2 and 3 at short.
    EXPECT_NE(table_of(page, "First_Base").find("Zeller</a></td><td>4</td><td>4</td><td>8</td><td>7</td>"),
              std::string::npos)
        << table_of(page, "First_Base");
    EXPECT_NE(table_of(page, "Shortstop").find("Zeller</a></td><td>2</td><td>2</td><td>4</td><td>3</td>"),
              std::string::npos);
    // The catcher: 40 innings and 2 thirds, 3 of 9 runners out (33.3), 4 passed balls.
    EXPECT_NE(table_of(page, "Catcher").find("<td>40.2</td><td>2.21</td><td>9</td><td>3</td><td>33.3</td><td>4</td>"),
              std::string::npos)
        << table_of(page, "Catcher");
    // The tables end with right field. Position 10 has a text of its own, as the last test shows,
    // but no table here.
    EXPECT_EQ(page.find("Designated"), std::string::npos);
    EXPECT_EQ(page.find("[%"), std::string::npos);
}

TEST_F(TeamFieldingStatsReportTest, AWrongTeamWritesNothingAndAnswersTheName)
{
    reset_report_page_errors();
    EXPECT_STREQ(make_team_fielding_stats_report(999).c_str(), "team_999_fielding_stats.html");
    // The name comes back even for an id no club has, so the answer alone doesn't tell whether a
    // page exists; the folder has to be looked at.
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/team_999_fielding_stats.html"));
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"Wrong Team ID in team report!"}));
}

TEST_F(TeamFieldingStatsReportTest, TheRunsMakerWritesTheRealPage)
{
    // The makers must be installed before make_report_page() is called, and are reset at the end
    // of the test.
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = teams[0]->team_id;
    EXPECT_STREQ(make_report_page(REPORT_TEAM_FIELDING_STATS_REPORT, args).c_str(), name().c_str());
    EXPECT_EQ(read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name()).find("stand-in"), std::string::npos);
    reset_report_makers();
}

TEST_F(TeamFieldingStatsReportTest, HostileNamesStayPlainText)
{
    give_hostile_names();
    for (PLAYER* player : hitters[0])
    {
        // Position 7 puts these hitters into the left field table, so their names are really
        // printed on the page.
        give_batting(player, 2, 6, 1, 0);
        give_fielding(player, 7, 2);
    }
    const std::string page = write();
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
    EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    // The two checks belong together: the script must be missing from the raw page yet present in
    // the parsed text, which holds only if it was escaped and not simply dropped.
    EXPECT_NE(parsed.text.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    for (const strict_html::LINK& link : parsed.links)
        EXPECT_EQ(link.href.find('<'), std::string::npos) << link.href;
}

TEST(PositionAnchorTexts, EveryNumberByItsLowByte)
{
    const struct
    {
        int32_t position;
        const char* text;
    } cases[] = {{1, "Pitcher"},        {2, "Catcher"},          {3, "First_Base"},  {6, "Shortstop"},
                 {9, "Rightfield"},     {10, "Designated Hitter"}, {14, "All Batters"}, {0, "-"},
                 {15, "-"},             {-1, "-"},               {256 + 2, "Catcher"}};
    // Only the low byte counts: 258 is 256 + 2 and reads as 2, Catcher, while -1 has the low byte
    // 255, which has no text and gives a dash.
    for (const auto& c : cases)
        EXPECT_STREQ(get_position_anchor_string(c.position).c_str(), c.text) << c.position;
}
} // namespace team_fielding_stats_report_test
