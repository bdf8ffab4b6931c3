/*
 * Tests the team batting stats page and the texts and option lists it is built from. A page is
 * chosen by a set, which decides the columns, and a split, which decides the situation or period
 * counted, and both numbers are part of the file name. The page tests give hitters batting lines,
 * write the page through the fixture and examine the HTML read back from the folder. Some switches
 * live outside the fixture, namely the registry of makers, the option-list setting and the memory
 * of reported errors, so the tests that touch them set or reset them themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/team_batting_stats_report.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"
#include "util/baseball_code_texts.h"

namespace team_batting_stats_report_test
{
// Keeps making a page and reading it back in one call, and gives the tests the rows as short
// strings they can compare.
class TeamBattingStatsReportTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    std::string write(int32_t set, int32_t split, const std::string& expected_name)
    {
        // The maker's returned name is checked against the expected one, and the file is then read
        // under the expected name, so the content comes from the place where links will look for
        // it.
        EXPECT_STREQ(make_team_batting_stats_report(teams[0]->team_id, set, split).c_str(),
                     expected_name.c_str());
        return read_page(OPEN_GAME_FOLDER_HTML_TEAMS, expected_name);
    }
    std::string name_of(int32_t set, int32_t split) const
    {
        // The set comes before the split: for set 1 and split 40 the name ends in _1_40.html.
        return "team_" + std::to_string(teams[0]->team_id) + "_batting_stats_" + std::to_string(set) + "_" +
               std::to_string(split) + ".html";
    }
    // The rows of the page: each row's LINE class and player name, in page order.
    static std::vector<std::string> rows_of(const std::string& page)
    {
        std::vector<std::string> rows;
        for (size_t at = page.find("<tr class=\"line"); at != std::string::npos;
             at = page.find("<tr class=\"line", at + 1))
        {
            // The class starts with 15 fixed characters, so the next one is the digit that
            // alternates from row to row. A first row for Sam Lee becomes "1 Sam Lee".
            const std::string line = page.substr(at + 15, 1);
            // The name is the text of the first link after the row start: the search finds the
            // link, then the end of its opening tag, and steps over those two characters.
            const size_t name_at = page.find("\">", page.find("<a href=", at)) + 2;
            rows.push_back(line + " " + page.substr(name_at, page.find("</a>", name_at) - name_at));
        }
        return rows;
    }
};

TEST_F(TeamBattingStatsReportTest, FileNameTitleColumnsAndChosenOptionsFollowSetAndSplit)
{
    // Split 0 is shown as Overall and its links use 1, while the file name keeps 0. Split 64 also
    // gets the Overall title, but its links keep 64 and no option is marked. Sets 2 and 4 have the
    // expanded columns although the list offers just 0 and 1, so neither is marked there, and 4
    // has an error text for a name.
    const struct
    {
        int32_t set, split;
        const char* title;
        const char* colspan;
        bool expanded;
        const char* selected_set;   // null: no set option selected
        const char* selected_split; // null: no split option selected
        const char* set_url_split;
    } cases[] = {
        {0, 1, "Basic Batting Stats Report - Split: Overall", "18", false, "0", "1", "1"},
        {0, 0, "Basic Batting Stats Report - Split: Overall", "18", false, "0", "1", "1"},
        {1, 2, "Expanded Batting Stats Report - Split: Versus Left", "17", true, "1", "2", "2"},
        {2, 63, "Expanded 2 Batting Stats Report - Split: Ahead in Count", "17", true, nullptr, "63", "63"},
        {4, 1, "#ERROR - No text found for set! Batting Stats Report - Split: Overall", "17", true, nullptr,
         "1", "1"},
        {0, 64, "Basic Batting Stats Report - Split: Overall", "18", false, "0", nullptr, "64"},
        {0, 22, "Basic Batting Stats Report - Split: Last Year", "18", false, "0", "22", "22"},
    };
    const std::string id = std::to_string(teams[0]->team_id);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.set) + "/" + std::to_string(c.split));
        const std::string page = write(c.set, c.split, name_of(c.set, c.split));
        ASSERT_FALSE(page.empty());
        EXPECT_NE(page.find(c.title), std::string::npos);
        EXPECT_NE(page.find(std::string("colspan=\"") + c.colspan + "\""), std::string::npos);
        // The column appears on the expanded pages alone, and its heading may be written in either
        // of two forms.
        EXPECT_EQ(page.find("<th>TPA</th>") != std::string::npos || page.find(">TPA<") != std::string::npos,
                  c.expanded);
        const size_t set_list = page.find("name=\"set\"");
        const size_t split_list = page.find("name=\"split\"");
        ASSERT_NE(split_list, std::string::npos);
        // The text is cut between the two lists because both use small numbers as values; value 2,
        // for example, exists as a split but not as a set.
        const std::string set_options = page.substr(set_list, split_list - set_list);
        const std::string split_options =
            page.substr(split_list, page.find("</select>", split_list) - split_list);
        // The first and last match are at the same position when at most one option is selected,
        // and the comparison also holds when there is none.
        EXPECT_EQ(set_options.find(" selected="), set_options.rfind(" selected="));
        if (c.selected_set)
            EXPECT_NE(set_options.find(std::string("value=\"") + c.selected_set + "\" selected=\"1\""),
                      std::string::npos);
        else
            EXPECT_EQ(set_options.find("selected"), std::string::npos);
        if (c.selected_split)
            EXPECT_NE(split_options.find(std::string("value=\"") + c.selected_split + "\" selected=\"1\""),
                      std::string::npos);
        else
            EXPECT_EQ(split_options.find("selected"), std::string::npos);
        EXPECT_NE(set_options.find("value=\"1\""), std::string::npos);
        EXPECT_EQ(set_options.find("value=\"2\""), std::string::npos);
        EXPECT_NE(split_options.find("value=\"63\""), std::string::npos);
        // Each list replaces one part of the address and keeps the other. Choosing a set keeps the
        // split, with 0 turned into 1, and choosing a split below keeps the set of this page, even
        // one the list does not offer.
        EXPECT_NE(page.find("'../teams/team_" + id + "_batting_stats_TOKEN_" + c.set_url_split + ".html'"),
                  std::string::npos);
        EXPECT_NE(
            page.find("'../teams/team_" + id + "_batting_stats_" + std::to_string(c.set) + "_TOKEN.html'"),
            std::string::npos);
        const strict_html::PAGE read = strict_html::read(page);
        EXPECT_TRUE(read.errors.empty()) << strict_html::join(read.errors);
    }
}

TEST_F(TeamBattingStatsReportTest, RowsGoByAtBatsThenNamesThenTheHigherIdAndSkipEmptyLines)
{
    PLAYER* most = hitter(0, 0);
    PLAYER* same_a = hitter(0, 1);
    PLAYER* same_b = hitter(0, 2);
    PLAYER* idle = hitter(0, 3);
    PLAYER* retired = hitter(0, 4);
    // Three players share one name, so at-bats alone separate the first from the other two, and
    // those two, with 20 at-bats each, are left to be ordered by id.
    for (PLAYER* p : {most, same_a, same_b})
    {
        p->set_first_name("Sam");
        p->set_last_name("Lee");
    }
    give_batting(most, 10, 40, 12, 2);
    give_batting(same_a, 8, 20, 5, 0);
    give_batting(same_b, 8, 20, 6, 1);
    give_batting(idle, 0, 0, 0, 0);
    // With 30 at-bats he would stand between the 40 and the 20 if he were listed, so his absence
    // comes from being retired.
    give_batting(retired, 5, 30, 9, 0);
    retired->retired = 1;
    const std::string page = write(0, 1, name_of(0, 1));
    const std::string name = most->get_full_name(false).c_str();
    const PLAYER* higher = same_a->id > same_b->id ? same_a : same_b;
    const std::vector<std::string> rows = rows_of(page);
    // The rows are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(rows.size(), 3u) << page;
    EXPECT_EQ(rows[0], "1 " + name);
    EXPECT_EQ(rows[1], "2 " + name);
    EXPECT_EQ(rows[2], "1 " + name);
    // the first of the equal pair is the higher id
    const size_t second_row = page.find("<tr class=\"line2");
    // The names cannot tell the equal pair apart, so the links are used. Both are searched from
    // the second row on, and the higher id has to come first.
    EXPECT_NE(page.find(higher->get_html_file_name(), second_row), std::string::npos);
    EXPECT_LT(page.find(higher->get_html_file_name(), second_row),
              page.find((higher == same_a ? same_b : same_a)->get_html_file_name(), second_row));
    EXPECT_EQ(page.find(idle->get_html_file_name()), std::string::npos);
    EXPECT_EQ(page.find(retired->get_html_file_name()), std::string::npos);
    EXPECT_NE(page.find("<td>40</td><td>0</td><td>12</td>"), std::string::npos) << page;
}

TEST_F(TeamBattingStatsReportTest, PeriodSplitsListOnlyThisSeasonsPlayers)
{
    // Last year's player, gone to the other club: his old line does not list him.
    PLAYER* gone = hitter(1, 0);
    // This line is turned into a 2010 line for the first club before the next call adds his line
    // for this season at his present club.
    BASIC_BATTING_STATS* old = give_batting(gone, 100, 400, 120, 20);
    old->year = 2010;
    old->team_id = teams[0]->team_id;
    give_batting(gone, 10, 40, 10, 1);
    PLAYER* stayed = hitter(0, 0);
    give_batting(stayed, 10, 40, 10, 1);
    // Split 22 is last year's, the period in which his old line for this club lies, so this is the
    // page where he could turn up by mistake.
    const std::string page = write(0, 22, name_of(0, 22));
    EXPECT_EQ(page.find(gone->get_html_file_name()), std::string::npos);
    const std::string overall = write(0, 1, name_of(0, 1));
    EXPECT_EQ(overall.find(gone->get_html_file_name()), std::string::npos);
    EXPECT_NE(overall.find(stayed->get_html_file_name()), std::string::npos);
}

// A run makes each player's name, address and position once for all his club's pages:
// two players keep their own, and the next run shows a rename and a new position.
TEST_F(TeamBattingStatsReportTest, ARunKeepsEachPlayersRowAndTheNextRunSeesARename)
{
    PLAYER* first = hitter(0, 0);
    PLAYER* second = hitter(0, 1);
    first->set_first_name("Sam");
    first->set_last_name("Lee");
    second->set_first_name("Ann");
    second->set_last_name("Orr");
    give_batting(first, 10, 40, 12, 2);
    give_batting(second, 8, 20, 5, 0);
    // The address is taken once, before the rename. The lookups after it work because a player's
    // file name does not change with his name.
    const std::string first_url = first->get_html_file_name();
    const auto cells_of = [&](const std::string& page)
    {
        // The name and position cells of the first player's row.
        const size_t at = page.find(first_url + "\">");
        if (at == std::string::npos)
            return std::string();
        // The cut starts at the name and ends after the position cell. The 13 characters skipped
        // are the tags between the two cells, so the search for the next cell border does not stop
        // at the first one.
        const size_t from = at + first_url.size() + 2;
        return page.substr(from, page.find("</td><td>", page.find("</a></td><td>", from) + 13) - from);
    };
    first->position = 3;
    std::string page;
    {
        // Both pages are made within one run, so the second can use what the first prepared and
        // must still come out identical. The scope closes before the rename, because a run is free
        // to keep the old name and position.
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        page = write(0, 1, name_of(0, 1));
        EXPECT_EQ(write(0, 1, name_of(0, 1)), page);
    }
    EXPECT_EQ(rows_of(page), (std::vector<std::string>{"1 Sam Lee", "2 Ann Orr"}));
    EXPECT_EQ(cells_of(page),
              "Sam Lee</a></td><td>" + std::string(get_player_row_position_text(first).c_str()));
    // The apostrophe and the ampersand show that the new name is escaped for HTML when the next
    // run prepares it again.
    first->set_last_name("O'Ray & Co");
    first->position = 6;
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        page = write(0, 1, name_of(0, 1));
    }
    EXPECT_EQ(cells_of(page), "Sam O&#039;Ray &amp; Co</a></td><td>" +
                                  std::string(get_player_row_position_text(first).c_str()))
        << page;
    EXPECT_NE(page.find("Ann Orr</a>"), std::string::npos);
}

TEST_F(TeamBattingStatsReportTest, AWrongTeamReportsOnceAndWritesNothing)
{
    // The message is given once and then remembered, so the memory has to be cleared first. Of the
    // two calls below, the second adds nothing to the collected errors, and both still return the
    // file name.
    reset_report_page_errors();
    EXPECT_STREQ(make_team_batting_stats_report(999, 0, 1).c_str(), "team_999_batting_stats_0_1.html");
    EXPECT_STREQ(make_team_batting_stats_report(999, 1, 1).c_str(), "team_999_batting_stats_1_1.html");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) +
                                         "/team_999_batting_stats_0_1.html"));
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"Wrong Team ID in team report!"}));
}

TEST_F(TeamBattingStatsReportTest, HostileNamesStayPlainText)
{
    give_hostile_names();
    // A player without at-bats gets no row, so all these hitters need a line for their names to
    // reach the page.
    for (PLAYER* player : hitters[0])
        give_batting(player, 3, 10, 3, 0);
    for (int32_t set : {0, 1})
    {
        const std::string page = write(set, 1, name_of(set, 1));
        EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
        const strict_html::PAGE read = strict_html::read(page);
        EXPECT_TRUE(read.errors.empty()) << strict_html::join(read.errors);
        // every hostile name reaches the reader as it was typed, a placeholder word too
        for (const std::string& name : league_pages_fixture::hostile_names())
            EXPECT_NE(read.text.find(name), std::string::npos) << name;
    }
}

TEST_F(TeamBattingStatsReportTest, TheOnlineEntryPageOffersOnlyItself)
{
    // The setting stays on until it is switched off, so it is reset as soon as the page is written
    // and later pages get their full lists again.
    set_stats_pages_own_options_only(true);
    const std::string page = write(0, 1, name_of(0, 1));
    set_stats_pages_own_options_only(false);
    EXPECT_NE(page.find("<option value=\"0\" selected=\"1\">Basic</option></select>"), std::string::npos);
    EXPECT_NE(page.find("<option value=\"1\" selected=\"1\">Overall</option></select>"), std::string::npos);
    // The full split list offers 2, so its absence shows that the list was cut down to the page's
    // own choice.
    EXPECT_EQ(page.find("value=\"2\""), std::string::npos);
}

TEST_F(TeamBattingStatsReportTest, TheRegistryWritesTheRealPage)
{
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = teams[0]->team_id;
    // For this report a carries the set and b the split, as the expected file name shows.
    args.a = 1;
    args.b = 40;
    EXPECT_STREQ(make_report_page(REPORT_TEAM_BATTING_STATS_REPORT, args).c_str(), name_of(1, 40).c_str());
    const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name_of(1, 40));
    EXPECT_EQ(page.find("stand-in"), std::string::npos);
    EXPECT_NE(page.find("Expanded Batting Stats Report - Split: "), std::string::npos);
    // Puts the registry back, so that a later test does not depend on the makers installed here.
    reset_report_makers();
}

TEST(StatsOptionTexts, SetsAndSplitsAsTheListsOfferThem)
{
    // Set 2 has a name although the option list below offers just Basic and Expanded; a number
    // without a name gives the error text.
    EXPECT_STREQ(get_stats_set_string(2).c_str(), "Expanded 2");
    EXPECT_STREQ(get_stats_set_string(4).c_str(), "#ERROR - No text found for set!");
    EXPECT_STREQ(get_stats_set_options_string(1, true).c_str(),
                 "<option value=\"0\">Basic</option><option value=\"1\" selected=\"1\">Expanded</option>");
    const std::string splits = get_stats_split_options_string(3, false).c_str();
    EXPECT_NE(splits.find("<option value=\"3\" selected=\"1\">Versus Right</option>"), std::string::npos);
    // With these arguments the list reaches 30 and leaves out 31.
    EXPECT_NE(splits.find("value=\"30\""), std::string::npos);
    EXPECT_EQ(splits.find("value=\"31\""), std::string::npos);
}
} // namespace team_batting_stats_report_test
