// The sub-league season pages of the history section on the history fixture: the three
// registers, the positional leaderboards and the rookies and drafted players, each
// checked against lines set by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "model/players/basic_fielding_stats.h"
#include "reports/history/history_report.h"
#include "tests/reports/history/history_world.h"

namespace history_season_pages_test
{
using history_world::HistoryWorldTest;

// A table line as the tests compare it. The shade is kept apart from the cells so that row
// striping and cell text can be checked on their own.
struct ROW
{
    // Holds "g" or an empty string, copied from the class attribute of the row.
    std::string shade;
    std::vector<std::string> cells;
};

// The data rows (class "g" or empty) of the page, their cells with tags dropped.
std::vector<ROW> data_rows(const std::string& page)
{
    // An empty result is valid and means that the page has no data rows. Tests that index into the
    // rows first assert their number.
    std::vector<ROW> rows;
    // The class attribute must be present and hold g or nothing, so rows with another class or
    // none are passed over. The lazy group ends at the first closing tag, which keeps neighbouring
    // rows apart. The dot does not match a line break, so a row is found only when it stands on
    // one line of the page.
    const std::regex row_re("<tr class=\"(g?)\">(.*?)</tr>");
    // Accepts any attributes on the cell, because the register cells carry different classes and
    // some have none.
    const std::regex cell_re("<td[^>]*>(.*?)</td>");
    const std::regex tag_re("<[^>]*>");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), row_re); it != std::sregex_iterator(); ++it)
    {
        ROW row;
        row.shade = (*it)[1];
        // The row is copied into a named string because the cell iterator below keeps iterators
        // into it. A temporary would be gone after the loop header and leave them dangling.
        const std::string body = (*it)[2];
        for (auto c = std::sregex_iterator(body.begin(), body.end(), cell_re); c != std::sregex_iterator();
             ++c)
            row.cells.push_back(std::regex_replace(std::string((*c)[1]), tag_re, ""));
        rows.push_back(row);
    }
    return rows;
}

// Counts where a fixed text occurs. The search moves on by one character, not by the length of the
// part, so overlapping hits would count too: "aa" is found twice in "aaa".
int32_t count_of(const std::string& text, const std::string& part)
{
    int32_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Adds to the history fixture the schedule length, a page builder with built-in checks and helpers
// that fill in names and fielding lines.
class HistorySeasonPagesTest : public HistoryWorldTest
{
  protected:
    void SetUp() override
    {
        // The base set-up must run first, since the league changed on the next line comes from the
        // fixture.
        HistoryWorldTest::SetUp();
        // Half of 162 is 81. The fielding test sets its starts at 81 and 80 to stand on both sides
        // of that mark.
        league->rules_schedule_games_per_team = 162;
    }
    // Generates one sub-league page of league 1, reads it back under the name the generator
    // returned and puts it through the strict check. A test that fetches its page here therefore
    // gets that check without asking for it.
    std::string page(int32_t type, int32_t year = 2011, int32_t sub_league = 0)
    {
        // Fields not set here keep the defaults of the argument type.
        HISTORY_REPORT_ARGS a;
        a.league_id = 1;
        a.sub_league = sub_league;
        a.year = year;
        const KWEL_STRING name = make_history_report(type, a);
        // An empty name means no page was made. This check does not stop the test, so the lines
        // below still run after a failure, and the type is printed to tell which page it was.
        EXPECT_GT(name.length(), 0) << type;
        const std::string html = history_page(name.c_str());
        expect_strict(html, name.c_str());
        return html;
    }
    void name(PLAYER* p, const char* first, const char* last)
    {
        p->set_first_name(first, database);
        p->set_last_name(last, database);
    }
    // Adds a 2011 fielding line to the player and returns it, so that a test can go on to set
    // putouts, assists and the like on the stored record. League and team are read from the player
    // at the time of the call.
    static BASIC_FIELDING_STATS* give_fielding(PLAYER* p, int16_t position, int16_t games, int16_t started)
    {
        auto* line = new BASIC_FIELDING_STATS();
        line->year = 2011;
        line->league_id = p->league_id;
        line->team_id = p->team_id;
        line->split_id = 1;
        line->position = position;
        line->g = games;
        line->gs = started;
        // Counts nine innings for each start and none for relief appearances: 81 starts give 729
        // innings, which the register prints as 729.0.
        line->ip = static_cast<int16_t>(started * 9);
        p->yearly_fielding_records.add(line);
        return line;
    }
    // Lists the hitters and then the pitchers of side 0, followed by those of side 1. The order is
    // fixed, so an index into the result names the same player on each call.
    std::vector<PLAYER*> everybody() const
    {
        std::vector<PLAYER*> all;
        for (int32_t side = 0; side < 2; ++side)
        {
            all.insert(all.end(), hitters[side].begin(), hitters[side].end());
            all.insert(all.end(), pitchers[side].begin(), pitchers[side].end());
        }
        return all;
    }
};

// The batting register: one line per player of the year by name, the rates without a
// leading zero below 1, a pitcher who never batted left out, the count of players.
TEST_F(HistorySeasonPagesTest, TheBattingRegisterOfTheSeason)
{
    PLAYER* slugger = hitters[0][0];
    PLAYER* regular = hitters[1][0];
    name(slugger, "Al", "Zeta");
    name(regular, "Bo", "Able");
    // 40 hits in 100 at bats with 10 home runs leave 30 singles, so total bases are 30 + 40 = 70.
    // That gives .400 average, .400 on base, .700 slugging and 1.100 for the sum, the one rate
    // here that keeps its leading digit.
    BASIC_BATTING_STATS* big = give_batting(slugger, 30, 100, 40, 10); // 30 singles: TB 70
    big->gs = 28;
    give_batting(regular, 120, 400, 100, 0);
    // This pitcher gets no batting line. He must be missing from the batters' page and be the one
    // player on the pitchers' page below.
    give_pitching(pitchers[0][0], 10, 50, 20);
    const std::string html = page(HISTORY_SUB_LEAGUE_BATTERS);
    EXPECT_NE(html.find("<h1>2011 East</h1><h2>Batting Register</h2>"), std::string::npos);
    const std::vector<ROW> rows = data_rows(html);
    ASSERT_EQ(rows.size(), 2u) << html;
    EXPECT_EQ(rows[0].shade, "g");
    EXPECT_EQ(rows[1].shade, "");
    // 100 hits in 400 at bats, all singles and no walks, make the three rates .250 and their sum
    // .500. Able comes before Zeta although he was added second, which shows the sorting by last
    // name.
    const std::vector<std::string> able = {"Bo Able", "HOM",  "120",  "0",    "400", "0", "100",
                                           "0",       "0",    "0",    "0",    "0",   "0", "0",
                                           "0",       ".250", ".250", ".250", ".500"};
    // The size must be right before the ranges below are cut from the row. The twentieth cell is
    // left out of the comparison.
    ASSERT_EQ(rows[0].cells.size(), 20u);
    EXPECT_EQ(std::vector<std::string>(rows[0].cells.begin(), rows[0].cells.end() - 1), able);
    EXPECT_EQ(rows[1].cells[0], "Al Zeta");
    EXPECT_EQ(rows[1].cells[3], "28");
    // Cells 15 to 18 hold the four rates.
    EXPECT_EQ(std::vector<std::string>(rows[1].cells.begin() + 15, rows[1].cells.begin() + 19),
              (std::vector<std::string>{".400", ".400", ".700", "1.100"}));
    EXPECT_NE(html.find("2 Players"), std::string::npos);
    EXPECT_EQ(count_of(html, "<td class=\"hsc\">Player</td>"), 1) << "one headline";
    EXPECT_NE(html.find("team_year_" + std::to_string(teams[1]->team_id) + "_2011.html"), std::string::npos);
    const std::string pitching = page(HISTORY_SUB_LEAGUE_PITCHERS);
    EXPECT_NE(pitching.find("1 Players"), std::string::npos);
    EXPECT_NE(pitching.find("<td>50.0</td>"), std::string::npos) << pitching;
    // 20 earned runs times 9, divided by 50 innings, is 3.60.
    EXPECT_NE(pitching.find("<td>3.60</td>"), std::string::npos) << "20 earned runs in 50 innings";
    // A year nobody played: no headline, the count 0.
    const std::string empty = page(HISTORY_SUB_LEAGUE_BATTERS, 2005);
    EXPECT_TRUE(data_rows(empty).empty());
    EXPECT_NE(empty.find("0 Players"), std::string::npos);
    EXPECT_EQ(empty.find("<td class=\"hsc\">Player</td>"), std::string::npos);
}

// The headline comes again after every 30th line, the last one too.
TEST_F(HistorySeasonPagesTest, ThirtyAndThirtyOneLinesRepeatTheHeadline)
{
    const std::vector<PLAYER*> all = everybody();
    // The test needs 31 players, and all[30] is read further down, so a smaller fixture has to
    // stop here.
    ASSERT_GE(all.size(), 31u);
    for (size_t i = 0; i < 30; ++i)
        give_batting(all[i], 1, 1, 0, 0);
    const std::string thirty = page(HISTORY_SUB_LEAGUE_BATTERS);
    // One headline opens the table and one follows the 30th line.
    EXPECT_EQ(count_of(thirty, "<td class=\"hsc\">Player</td>"), 2);
    // The last data row may carry either shade, so the later of the two positions is taken.
    const size_t last_line = std::max(thirty.rfind("<tr class=\"g\">"), thirty.rfind("<tr class=\"\">"));
    EXPECT_LT(last_line, thirty.rfind("<td class=\"hsc\">Player</td>")) << "the repeat follows the last line";
    give_batting(all[30], 1, 1, 0, 0);
    const std::string thirty_one = page(HISTORY_SUB_LEAGUE_BATTERS);
    EXPECT_EQ(count_of(thirty_one, "<td class=\"hsc\">Player</td>"), 2);
    // Shades alternate from "g" on the first line, so the 31st, an odd one, is "g" again and
    // searching for that shade is enough.
    EXPECT_GT(thirty_one.rfind("<tr class=\"g\">"), thirty_one.rfind("<td class=\"hsc\">Player</td>"))
        << "the 31st line after the repeat";
    EXPECT_NE(thirty_one.find("31 Players"), std::string::npos);
}

// Fielding: every position's title and headline, the catcher's columns, the starter mark
// at half the schedule, and one shading run across positions.
TEST_F(HistorySeasonPagesTest, TheFieldingRegisterByPosition)
{
    PLAYER* catcher = hitters[0][0];
    PLAYER* first = hitters[0][1];
    PLAYER* backup = hitters[1][1];
    name(catcher, "Cy", "Catch");
    name(first, "Di", "First");
    name(backup, "Ed", "Extra");
    // 81 starts are exactly half of 162, so this line earns the X. The counts set below give (450
    // + 45) / 500 = .990 for the fielding average, 495 * 9 / 729 = 6.11 for the range and 63 / 200
    // = 31.5 percent of runners thrown out.
    BASIC_FIELDING_STATS* c = give_fielding(catcher, 2, 100, 81);
    c->sba = 200;
    c->rto = 63;
    c->pb = 7;
    c->tc = 500;
    c->e = 5;
    c->po = 450;
    c->a = 45;
    // 80 starts fall one short of the mark, so the cell must stay empty.
    give_fielding(first, 3, 90, 80);
    give_fielding(backup, 3, 20, 10);
    for (PLAYER* p : {catcher, first, backup})
        give_batting(p, 100, 300, 80, 3);
    const std::string html = page(HISTORY_SUB_LEAGUE_FIELDERS);
    // Only catchers and first basemen have players here, yet all eight titles are expected.
    for (const char* title : {"Catchers", "First Basemen", "Second Basemen", "Third Basemen", "Shortstops",
                              "Left Fielders", "Center Fielders", "Right Fielders"})
        EXPECT_NE(html.find(std::string(">") + title + "</td>"), std::string::npos) << title;
    EXPECT_EQ(count_of(html, ">PCT</td>"), 8);
    const std::vector<ROW> rows = data_rows(html);
    ASSERT_EQ(rows.size(), 3u) << html;
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"Cy Catch", "AWY", "X", "729.0", "81", "100", "450",
                                                       "45", "5", "0", ".990", "6.11", "200", "31.5", "7"}));
    EXPECT_EQ(rows[0].shade, "g");
    // First basemen by name: Extra, then First with 80 starts, no mark.
    EXPECT_EQ(rows[1].cells[0], "Ed Extra");
    EXPECT_EQ(rows[1].shade, "") << "the shade runs on from the catchers";
    EXPECT_EQ(rows[2].cells[0], "Di First");
    EXPECT_EQ(rows[2].cells[2], "");
    EXPECT_EQ(rows[2].shade, "g");
    // The catcher's row has 15 cells. The last three, for steals against, percent thrown out and
    // passed balls, are absent here, which leaves 12.
    EXPECT_EQ(rows[1].cells.size(), 12u) << "no catcher's columns at first base";
    EXPECT_NE(html.find("3 Players"), std::string::npos);
}

// With sub-league 1 the generator still returns a file name and the page still passes the strict
// check made in page(), but it has no section heading.
TEST_F(HistorySeasonPagesTest, SubLeaguesOutsideTheListWriteNothing)
{
    for (int32_t type : {HISTORY_SUB_LEAGUE_BATTERS, HISTORY_SUB_LEAGUE_FIELDERS,
                         HISTORY_SUB_LEAGUE_POSLEADERS, HISTORY_SUB_LEAGUE_ROOKIES, HISTORY_SUB_LEAGUE_DRAFT})
    {
        const std::string html = page(type, 2011, 1);
        EXPECT_EQ(html.find("<h2>"), std::string::npos) << type << ": only head and foot";
        EXPECT_NE(html.find("Generated on "), std::string::npos) << type;
    }
}

// Positional leaderboards: eight sections of twenty boxes four to a row; a shared lead in
// bold, the rest "a1"; a traded player under his first club of the year.
TEST_F(HistorySeasonPagesTest, PositionalLeadersBoxesAndTheSharedLead)
{
    PLAYER* a = hitters[0][0];
    PLAYER* b = hitters[1][0];
    PLAYER* c = hitters[0][9];
    name(a, "An", "Alpha");
    name(b, "Be", "Beta");
    name(c, "Ce", "Gamma");
    give_batting(a, 50, 200, 60, 10);
    give_batting(b, 50, 200, 50, 10);
    // Gamma began the year with Home and went on to Away.
    give_batting(c, 5, 10, 1, 0)->team_id = teams[1]->team_id;
    give_batting(c, 50, 200, 40, 5);
    // Position 2 puts the three among the catchers, the first section of the page.
    for (PLAYER* p : {a, b, c})
        give_fielding(p, 2, 50, 50);
    const std::string html = page(HISTORY_SUB_LEAGUE_POSLEADERS);
    EXPECT_NE(html.find("<h2>Positional Leaderboards</h2>"), std::string::npos);
    // 8 positions times 20 boxes. At four boxes to a row this makes the 40 rows counted below.
    EXPECT_EQ(count_of(html, "class=\"boxtitle\""), 160);
    EXPECT_EQ(count_of(html, "<td width=\"25%\">"), 160);
    EXPECT_EQ(count_of(html, "<tr><td width=\"25%\">"), 40) << "five rows of four per position";
    // The caption occurs once per position. The first hit is the catchers' box, and the text is
    // cut at the end of that table so that no other box can add lines.
    const size_t home_runs = html.find(">Home Runs</td>");
    ASSERT_NE(home_runs, std::string::npos);
    const std::string box = html.substr(home_runs, html.find("</table>", home_runs) - home_runs);
    // The groups are the link's class, the name, the club, the class of the value cell and the
    // value. They are joined with bars below so that one comparison covers text and styling
    // together.
    const std::regex line_re("<a class=\"(\\w+)\"[^>]*>([^<]*)</a></td><td class=\"l\">([^<]*)</td><td "
                             "class=\"(\\w*)\">(\\d+)</td>");
    std::vector<std::string> seen;
    for (auto it = std::sregex_iterator(box.begin(), box.end(), line_re); it != std::sregex_iterator(); ++it)
        seen.push_back((*it)[1].str() + "|" + (*it)[2].str() + "|" + (*it)[3].str() + "|" + (*it)[4].str() +
                       "|" + (*it)[5].str());
    EXPECT_EQ(seen, (std::vector<std::string>{"bold|An Alpha|AWY|b|10", "bold|Be Beta|HOM|b|10",
                                              "a1|Ce Gamma|HOM||5"}))
        << box;
    // Nobody played first base: its boxes stand with their captions alone.
    const size_t first_base = html.find(">First Basemen<");
    ASSERT_NE(first_base, std::string::npos);
    // The text between the two titles is the whole first base section, and a player link in it
    // would mean that a box was filled.
    EXPECT_EQ(html.substr(first_base, html.find(">Second Basemen<") - first_base).find("../players/player_"),
              std::string::npos);
}

// Rookies: whose first season in the league is the year, batters and pitchers apart,
// FromTo one year or two, the count of both tables.
TEST_F(HistorySeasonPagesTest, TheRookiesOfTheYear)
{
    PLAYER* veteran = hitters[0][0];
    PLAYER* rookie = hitters[0][1];
    PLAYER* arm = pitchers[0][0];
    name(veteran, "Vic", "Old");
    name(rookie, "Ray", "New");
    name(arm, "Pat", "Pitch");
    give_batting(rookie, 10, 30, 9, 1);
    // The 2010 line makes him a rookie of that year, so his 2011 line must not bring him onto the
    // 2011 page.
    give_batting(veteran, 100, 300, 90, 9)->year = 2010;
    give_batting(veteran, 10, 30, 9, 1);
    give_pitching(arm, 5, 20, 4);
    const std::string html = page(HISTORY_SUB_LEAGUE_ROOKIES);
    std::vector<std::string> names;
    for (const ROW& r : data_rows(html))
        names.push_back(r.cells[0] + "|" + r.cells[1]);
    // The batter comes before the pitcher because the batters' table stands first.
    EXPECT_EQ(names, (std::vector<std::string>{"Ray New|2011", "Pat Pitch|2011"}));
    EXPECT_NE(html.find("2 Players"), std::string::npos);
    const std::string earlier = page(HISTORY_SUB_LEAGUE_ROOKIES, 2010);
    ASSERT_EQ(data_rows(earlier).size(), 1u);
    // The range runs to his last season in the league, past the year of the page, and the games
    // are the sum of both seasons, 100 + 10 = 110.
    EXPECT_EQ(data_rows(earlier)[0].cells[1], "2010-2011");
    EXPECT_EQ(data_rows(earlier)[0].cells[2], "110") << "his career games in the league";
    const std::string none = page(HISTORY_SUB_LEAGUE_ROOKIES, 2000);
    EXPECT_TRUE(data_rows(none).empty());
    EXPECT_NE(none.find("0 Players"), std::string::npos);
    EXPECT_EQ(none.find("<td class=\"hsc\">Player</td>"), std::string::npos);
}

// Drafted players: by round and pick, equal slots from Z to A, a minor leaguer shown by
// his minor-league line in "m", the counts of batters and pitchers, on each sub-league.
TEST_F(HistorySeasonPagesTest, TheDraftOfTheYear)
{
    // One drafted player with his slot. Baker and Young share round 1, pick 3, to test the order
    // of equal slots.
    struct PICK
    {
        PLAYER* player;
        const char* last;
        uint8_t round, pick;
    } picks[] = {{hitters[0][0], "Adams", 2, 5},
                 {hitters[0][1], "Baker", 1, 3},
                 {hitters[0][2], "Young", 1, 3},
                 {pitchers[0][0], "Hill", 1, 1}};
    for (const PICK& p : picks)
    {
        name(p.player, "X", p.last);
        p.player->draft_league_id = 1;
        p.player->draft_year = 2010;
        p.player->draft_round = p.round;
        p.player->draft_pick = p.pick;
        // The drafting club is Home for all four, although the three hitters play for Away. The
        // HOM expected below therefore shows that the page prints the club that drafted the
        // player, not his present one.
        p.player->draft_team_id = teams[1]->team_id;
    }
    give_batting(hitters[0][1], 10, 30, 9, 0);
    // The line is moved to another level and league after it was added, so Adams has no line in
    // league 1 and the page must fall back on this one.
    BASIC_BATTING_STATS* minors = give_batting(hitters[0][0], 40, 100, 30, 2);
    minors->level_id = 3;
    minors->league_id = 77;
    const std::string html = page(HISTORY_SUB_LEAGUE_DRAFT, 2010);
    const std::vector<ROW> rows = data_rows(html);
    // Young and Hill have no statistics at all and still get a row.
    ASSERT_EQ(rows.size(), 4u) << html;
    std::vector<std::string> order;
    for (const ROW& r : rows)
        order.push_back(r.cells[0] + "-" + r.cells[1] + " " + r.cells[3]);
    // Hill was picked first overall but comes last, because pitchers follow the batters in a table
    // of their own.
    EXPECT_EQ(order, (std::vector<std::string>{"1-3 X Young", "1-3 X Baker", "2-5 X Adams", "1-1 X Hill"}));
    EXPECT_EQ(rows[0].cells[2], "HOM");
    EXPECT_EQ(rows[2].cells[4], "40") << "the minor-league games";
    EXPECT_NE(html.find("class=\"l m\"><a class=\"m\""), std::string::npos);
    EXPECT_NE(html.find("class=\"l s\"><a class=\"a1\""), std::string::npos);
    EXPECT_NE(html.find("3 Batters Drafted"), std::string::npos);
    EXPECT_NE(html.find("1 Pitchers Drafted"), std::string::npos);
}
} // namespace history_season_pages_test

namespace history_season_pages_test
{
// No history page stands in any more: every type from the index to the manager leaders
// has its own generator.
TEST(HistoryGenerators, EveryHistoryTypeHasItsGenerator)
{
    // The loop includes both ends, and the two checks after it make sure that the numbers just
    // outside the range are refused.
    for (int32_t type = HISTORY_REPORT_FIRST; type <= HISTORY_REPORT_LAST; ++type)
        EXPECT_TRUE(has_history_report_generator(type)) << type;
    EXPECT_FALSE(has_history_report_generator(HISTORY_REPORT_FIRST - 1));
    EXPECT_FALSE(has_history_report_generator(HISTORY_REPORT_LAST + 1));
}
} // namespace history_season_pages_test

namespace history_season_pages_test
{
// Hostile league, team and player names on every page built here: nothing unescaped,
// a clean strict parse, the page's own links intact and no stand-in.
TEST_F(HistorySeasonPagesTest, HostileNamesStayTextOnEveryNewPage)
{
    // The names must be in place before the first page is generated, since the pages take their
    // text from them.
    give_hostile_names();
    const std::vector<PLAYER*> all = everybody();
    for (size_t i = 0; i < all.size(); ++i)
    {
        PLAYER* p = all[i];
        // Position 1 is the pitcher. The others get a batting and a fielding line at their own
        // position, so that the registers, boards and team pages have hostile names to print.
        if (p->position == 1)
        {
            BASIC_PITCHING_STATS* line = give_pitching(p, 10, 200, 50);
            line->gs = 8;
            line->w = 5;
        }
        else
        {
            give_batting(p, 100, 600, 180, 20)->pa = 700;
            give_fielding(p, static_cast<int16_t>(p->position), 100, 90);
        }
        // Drafting everybody to his own club in the year of the pages fills both the sub-league
        // draft page and the club's draft history.
        p->draft_league_id = 1;
        p->draft_year = 2011;
        p->draft_round = 1;
        p->draft_team_id = p->team_id;
    }
    const int32_t team = teams[0]->team_id;
    // One page to build, with -1 for the arguments that do not apply to it. The link is one to a
    // neighbouring page or a player, as proof that escaping the names did not damage the
    // addresses.
    struct CASE
    {
        int32_t type;
        int32_t sub_league, group, team_id, year;
        const char* own_link; // a link the page must keep
    } cases[] = {
        {HISTORY_LEADERBOARDS, 0, 0, -1, -1, "league_1_leaderboard_career_0_101.html"},
        {HISTORY_LEADERBOARDS, 0, 1, -1, -1, "league_1_0_0_leaderboards.html"},
        {HISTORY_LEADERBOARDS, 0, 2, -1, -1, "league_1_leaderboard_season_2_308.html"},
        {HISTORY_SUB_LEAGUE_BATTERS, 0, -1, -1, 2011, "sl_pitchers_1_0_2011.html"},
        {HISTORY_SUB_LEAGUE_PITCHERS, 0, -1, -1, 2011, "sl_batters_1_0_2011.html"},
        {HISTORY_SUB_LEAGUE_FIELDERS, 0, -1, -1, 2011, "sl_batters_1_0_2011.html"},
        {HISTORY_SUB_LEAGUE_POSLEADERS, 0, -1, -1, 2011, "sl_rookies_1_0_2011.html"},
        {HISTORY_SUB_LEAGUE_ROOKIES, 0, -1, -1, 2011, "sl_draft_1_0_2011.html"},
        {HISTORY_SUB_LEAGUE_DRAFT, 0, -1, -1, 2011, "sl_posleaders_1_0_2011.html"},
        {HISTORY_TEAM_YEAR, -1, -1, team, 2011, "../players/player_"},
        {HISTORY_TEAM_DRAFT_HISTORY, -1, -1, team, -1, "team_year_"},
        {HISTORY_TEAM_STARTERS_POSITIONAL, -1, -1, team, -1, "team_year_"},
        {HISTORY_TEAM_STARTERS_PITCHERS, -1, -1, team, -1, "team_year_"},
        {HISTORY_TEAM_BATTING_LEADERS, -1, -1, team, -1, "../players/player_"},
        {HISTORY_TEAM_PITCHING_LEADERS, -1, -1, team, -1, "../players/player_"},
    };
    for (const CASE& c : cases)
    {
        // Adds the report type to any failure message inside the loop, including those from the
        // shared helpers.
        SCOPED_TRACE(c.type);
        HISTORY_REPORT_ARGS a;
        // Team pages are requested by team alone, the others by league 1.
        a.league_id = c.team_id > 0 ? -1 : 1;
        a.sub_league = c.sub_league;
        a.group = c.group;
        a.team_id = c.team_id;
        a.year = c.year;
        const KWEL_STRING file = make_history_report(c.type, a);
        // Without a file name there is nothing to read back, so the test ends here and the
        // remaining cases are not run.
        ASSERT_GT(file.length(), 0);
        const std::string html = history_page(file.c_str());
        expect_clean_page(html);
        // These are pieces of the hostile names as they would look unescaped. An escaped quote,
        // ampersand or angle bracket breaks the match.
        for (const char* raw : {"O\"Neil", "A & B", "<A>", "&H<", "East & \""})
            EXPECT_EQ(html.find(raw), std::string::npos) << raw;
        EXPECT_NE(html.find(c.own_link), std::string::npos) << c.own_link;
        EXPECT_EQ(html.find("class=\"stand-in\""), std::string::npos);
        // A link of this form would have lost the player's number.
        EXPECT_EQ(html.find("player_.html"), std::string::npos);
    }
}
} // namespace history_season_pages_test
