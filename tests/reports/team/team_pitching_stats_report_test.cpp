/*
 * Checks the team pitching statistics pages, and then that a run sharing one index over batting
 * and pitching pages gives the same output as writing each page alone. Tests give players pitching
 * lines, write a page for a set (which columns) and a split (which games), and search the HTML
 * read back from disk. The ERA comparator behind the row order is also called directly. The last
 * fixture compares whole pages and reads the index's counters before and after the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/team_batting_stats_report.h"
#include "reports/team/team_pitching_stats_report.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace team_pitching_stats_report_test
{
class TeamPitchingStatsReportTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    std::string name_of(int32_t set, int32_t split) const
    {
        return "team_" + std::to_string(teams[0]->team_id) + "_pitching_stats_" + std::to_string(set) + "_" +
               std::to_string(split) + ".html";
    }
    // Checks the returned file name against the expected one before reading the file, so a page
    // written under another name fails here first.
    std::string write(int32_t set, int32_t split)
    {
        EXPECT_STREQ(make_team_pitching_stats_report(teams[0]->team_id, set, split).c_str(),
                     name_of(set, split).c_str());
        return read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name_of(set, split));
    }
    // Each row's LINE class and player page, in page order.
    static std::vector<std::string> rows_of(const std::string& page)
    {
        std::vector<std::string> rows;
        for (size_t at = page.find("<tr class=\"line"); at != std::string::npos;
             at = page.find("<tr class=\"line", at + 1))
        {
            // `<tr class="line` is 15 characters, so offset 15 is the digit of the class, and
            // "../players/" is 11, so the link is cut down to the bare file name. A result looks
            // like "1 player_12.html".
            const size_t href = page.find("../players/", at) + 11;
            rows.push_back(page.substr(at + 15, 1) + " " + page.substr(href, page.find('"', href) - href));
        }
        return rows;
    }
    // Expected rows are built from the player's file name and not his displayed name, so players
    // sharing a name can still be told apart.
    static std::string row_of(PLAYER* player, const char* line)
    {
        return std::string(line) + " " + player->get_html_file_name();
    }
};

TEST_F(TeamPitchingStatsReportTest, SetAndSplitChooseNameTitleColumnsAndOptions)
{
    // Besides the ordinary pairs, the table pins the edges. Split 0 behaves as split 1 in title,
    // selection and links, though the file keeps 0 in its name. Set 4 gets an error text in the
    // title, the columns of set 0 and no selected set. Split 40 has no title text and split 64
    // reads Overall, and both leave the split list without a selection.
    const struct
    {
        int32_t set, split;
        const char* title;
        const char* colspan;
        const char* column; // a header cell only this set's columns carry
        const char* selected_set;
        const char* selected_split;
        const char* set_url_split;
    } cases[] = {
        {0, 1, "Basic Pitching Stats Report - Split: Overall", "17", ">WHIP<", "0", "1", "1"},
        {0, 0, "Basic Pitching Stats Report - Split: Overall", "17", ">WHIP<", "0", "1", "1"},
        {1, 2, "Expanded Pitching Stats Report - Split: Versus Left", "16", ">QS%<", "1", "2", "2"},
        {2, 30, "Expanded 2 Pitching Stats Report - Split: Night", "17", ">ERC<", "2", "30", "30"},
        {3, 22, "Opponent Pitching Stats Report - Split: Last Year", "17", ">OPS<", "3", "22", "22"},
        {4, 1, "#ERROR - No text found for set! Pitching Stats Report - Split: Overall", "17", ">WHIP<", nullptr,
         "1", "1"},
        {0, 40, "Basic Pitching Stats Report - Split: ", "17", ">WHIP<", "0", nullptr, "40"},
        {0, 64, "Basic Pitching Stats Report - Split: Overall", "17", ">WHIP<", "0", nullptr, "64"},
    };
    const std::string id = std::to_string(teams[0]->team_id);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.set) + "/" + std::to_string(c.split));
        const std::string page = write(c.set, c.split);
        ASSERT_FALSE(page.empty());
        EXPECT_NE(page.find(c.title), std::string::npos);
        EXPECT_NE(page.find(std::string("colspan=\"") + c.colspan + "\""), std::string::npos);
        // Of the four headings only the one named in the case may be present, so columns of
        // another set showing up also fail.
        for (const char* column : {">WHIP<", ">QS%<", ">ERC<", ">OPS<"})
            EXPECT_EQ(page.find(column) != std::string::npos, std::string(column) == c.column) << column;
        // The set list is cut out as everything from its name up to the split list, which relies
        // on the set list coming first in the page. The assertion stops the test when the split
        // list is missing, since the offsets below would mean nothing.
        const size_t split_list = page.find("name=\"split\"");
        ASSERT_NE(split_list, std::string::npos);
        const std::string set_options = page.substr(page.find("name=\"set\""), split_list - page.find("name=\"set\""));
        const std::string split_options = page.substr(split_list, page.find("</select>", split_list) - split_list);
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
        // four sets and the thirty splits the pitching family offers
        EXPECT_NE(set_options.find("value=\"3\""), std::string::npos);
        EXPECT_NE(split_options.find("value=\"30\""), std::string::npos);
        EXPECT_EQ(split_options.find("value=\"31\""), std::string::npos);
        // Each address has TOKEN in the place of the value being chosen and keeps the other one.
        // For set 0 and split 0 the first address keeps split 1, while for split 40 it keeps 40
        // unchanged.
        EXPECT_NE(page.find("'../teams/team_" + id + "_pitching_stats_TOKEN_" + c.set_url_split + ".html'"),
                  std::string::npos);
        EXPECT_NE(
            page.find("'../teams/team_" + id + "_pitching_stats_" + std::to_string(c.set) + "_TOKEN.html'"),
            std::string::npos);
        const strict_html::PAGE read = strict_html::read(page);
        EXPECT_TRUE(read.errors.empty()) << strict_html::join(read.errors);
    }
}

TEST_F(TeamPitchingStatsReportTest, LowestEraFirstEqualErasZToAAndNoOutLast)
{
    PLAYER* best = pitcher(0, 0);
    PLAYER* equal_a = pitcher(0, 1);
    PLAYER* equal_z = pitcher(0, 2);
    PLAYER* no_out = pitcher(0, 3);
    PLAYER* worst = pitcher(0, 4);
    PLAYER* batter = hitter(0, 0);
    equal_a->set_last_name("Adams");
    equal_z->set_last_name("Zane");
    // The arguments after the player are games, innings and earned runs. The ERAs are 2 * 9 / 18 =
    // 1.00 for best, 3 * 9 / 9 = 3.00 for the two equal ones and 9.00 for worst.
    give_pitching(best, 3, 18, 2);
    give_pitching(equal_a, 2, 9, 3);
    give_pitching(equal_z, 2, 9, 3);
    // He faced three batters without getting an out, so he has no innings to divide by. He must
    // still be listed, below even the 9.00, whereas the batter gets no row at all.
    give_pitching(no_out, 1, 0, 0)->bf = 3;
    give_pitching(worst, 2, 9, 9);
    // A position player of the team is collected with the pitchers: he has no pitching.
    give_batting(batter, 4, 12, 3, 0);
    const std::vector<std::string> rows = rows_of(write(0, 1));
    // Zane comes before Adams at the same ERA. The line class alternates 1, 2 down the page
    // whatever the player.
    EXPECT_EQ(rows, (std::vector<std::string>{row_of(best, "1"), row_of(equal_z, "2"), row_of(equal_a, "1"),
                                              row_of(worst, "2"), row_of(no_out, "1")}));
}

TEST_F(TeamPitchingStatsReportTest, TheRowCarriesTheInningsAndRatesOfTheSplit)
{
    BASIC_PITCHING_STATS* line = give_pitching(pitcher(0, 0), 5, 45, 10);
    // Two outs on top of 45 innings make 45 2/3, shown as 45.2. The ERA must count them: 10 * 9 /
    // 45.667 is 1.97, while 45 innings alone would give 2.00.
    line->ipf = 2;
    line->ha = 40;
    line->bb = 12;
    line->gs = 5;
    line->w = 3;
    const std::string page = write(0, 1);
    // G GS W L S ERA IP HA
    EXPECT_NE(page.find("<td>5</td><td>5</td><td>3</td><td>0</td><td>0</td><td>1.97</td><td>45.2</td><td>40</td>"),
              std::string::npos)
        << page;
    // another split holds none of his season line
    EXPECT_TRUE(rows_of(write(0, 2)).empty());
}

TEST_F(TeamPitchingStatsReportTest, EraOrderIsStrictInBothDirections)
{
    PLAYER* a = pitcher(0, 0);
    PLAYER* b = pitcher(0, 1);
    // Both players get the same name, innings and ERA, which leaves only the id to separate them.
    for (PLAYER* p : {a, b})
    {
        p->set_first_name("Sam");
        p->set_last_name("Lee");
        p->pitching_stats.clear();
        p->pitching_stats.ip = 9;
        p->pitching_stats.era = 3.0;
    }
    // The higher id sorts first, and the direction does not turn this around. Calling the
    // comparator both ways round proves that it never answers zero or the same sign for a swapped
    // pair, which a sort needs for a stable, repeatable order.
    const PLAYER* higher = a->id > b->id ? a : b;
    const PLAYER* lower = higher == a ? b : a;
    for (int32_t direction : {0, 1})
    {
        EXPECT_LT(compare_players_by_era(higher, lower, direction), 0);
        EXPECT_GT(compare_players_by_era(lower, higher, direction), 0);
    }
    // Without innings, b's ERA of 0.0 is numerically lower than 3.0, but he must come last in
    // either direction.
    b->pitching_stats.ip = 0;
    b->pitching_stats.era = 0.0;
    for (int32_t direction : {0, 1})
    {
        EXPECT_LT(compare_players_by_era(a, b, direction), 0);
        EXPECT_GT(compare_players_by_era(b, a, direction), 0);
    }
}

TEST_F(TeamPitchingStatsReportTest, AWrongTeamReportsAndWritesNothing)
{
    reset_report_page_errors();
    // Set and split are kept in the returned name even though the team does not exist and no file
    // is made.
    EXPECT_STREQ(make_team_pitching_stats_report(999, 2, 5).c_str(), "team_999_pitching_stats_2_5.html");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) +
                                         "/team_999_pitching_stats_2_5.html"));
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"Wrong Team ID in team report!"}));
}

TEST_F(TeamPitchingStatsReportTest, HostileNamesStayPlainText)
{
    give_hostile_names();
    // A pitcher needs a pitching line to get a row, and without the rows the names looked for
    // below would not be on the page.
    for (PLAYER* player : pitchers[0])
        give_pitching(player, 2, 6, 2);
    for (int32_t set : {0, 1, 2, 3})
    {
        const std::string page = write(set, 1);
        EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
        const strict_html::PAGE read = strict_html::read(page);
        EXPECT_TRUE(read.errors.empty()) << strict_html::join(read.errors);
        for (const std::string& name : league_pages_fixture::hostile_names())
            EXPECT_NE(read.text.find(name), std::string::npos) << name;
    }
}

TEST_F(TeamPitchingStatsReportTest, TheOnlineEntryPageOffersOnlyItselfAndTheRegistryWritesTheRealPage)
{
    // The switch is on for this one write and is turned off again before the registry writes its
    // page.
    set_stats_pages_own_options_only(true);
    const std::string entry = write(0, 1);
    set_stats_pages_own_options_only(false);
    // The closing select tag right after the option proves that Basic is the only set offered.
    EXPECT_NE(entry.find("<option value=\"0\" selected=\"1\">Basic</option></select>"), std::string::npos);
    EXPECT_EQ(entry.find("value=\"3\""), std::string::npos);

    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    // For this report the generic arguments a and b carry the set and the split, as the expected
    // name with 3 and 25 shows.
    args.id = teams[0]->team_id;
    args.a = 3;
    args.b = 25;
    EXPECT_STREQ(make_report_page(REPORT_TEAM_PITCHING_STATS_REPORT, args).c_str(), name_of(3, 25).c_str());
    const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name_of(3, 25));
    EXPECT_EQ(page.find("stand-in"), std::string::npos);
    EXPECT_NE(page.find("Opponent Pitching Stats Report - Split: Home"), std::string::npos);
    reset_report_makers();
}
} // namespace team_pitching_stats_report_test

namespace team_stats_run_index_test
{
class TeamStatsRunIndexTest : public league_pages_fixture::LeaguePagesTest
{
};

// The pages a run writes from its index are those each page writes on its own, for
// every set and split of both families, and the index totals each split only once.
TEST_F(TeamStatsRunIndexTest, ARunWritesThePagesEachPageWritesAlone)
{
    play_games(3);
    const int32_t team = teams[0]->team_id;
    // Writes 2 * 63 = 126 batting pages followed by 4 * 30 = 120 pitching pages and returns their
    // contents in that fixed order. Both passes use it, so equal positions hold the same page, and
    // the data must not change between them.
    const auto write_all = [&]
    {
        std::vector<std::string> pages;
        for (int32_t set = 0; set < 2; ++set)
            for (int32_t split = 1; split <= 63; ++split)
                pages.push_back(read_page(OPEN_GAME_FOLDER_HTML_TEAMS,
                                          make_team_batting_stats_report(team, set, split).c_str()));
        for (int32_t set = 0; set < 4; ++set)
            for (int32_t split = 1; split <= 30; ++split)
                pages.push_back(read_page(OPEN_GAME_FOLDER_HTML_TEAMS,
                                          make_team_pitching_stats_report(team, set, split).c_str()));
        return pages;
    };
    const std::vector<std::string> alone = write_all();
    // The counters are compared as differences, so work counted before this point does not matter.
    // The snapshot is taken after the pages written alone and before the scope opens.
    const REPORT_RUN_TEAM_INDEX_COUNTS before = get_report_run_team_index_counts();
    std::vector<std::string> in_run;
    {
        // The index lives as long as this object, so the inner braces decide when the run ends.
        const REPORT_RUN_TEAM_INDEX_SCOPE scope;
        in_run = write_all();
    }
    const REPORT_RUN_TEAM_INDEX_COUNTS after = get_report_run_team_index_counts();
    ASSERT_EQ(in_run.size(), alone.size());
    for (size_t i = 0; i < alone.size(); ++i)
        EXPECT_EQ(in_run[i], alone[i]) << "page " << i;
    // One walk has to serve all 246 pages, and stored totals must be used more often than new ones
    // are made.
    EXPECT_EQ(after.walks - before.walks, 1);
    EXPECT_GT(after.reused - before.reused, after.totalled - before.totalled);
    // the rows are real: the overall pages hold lines
    EXPECT_NE(alone.front().find("<tr class=\"line1\""), std::string::npos);
    // Index 126 is the first page after the batting ones, the pitching page for set 0 and split 1.
    // These checks keep the comparison above from passing on pages without rows.
    EXPECT_NE(alone[126].find("<tr class=\"line1\""), std::string::npos);
    EXPECT_FALSE(is_report_run_team_index_open());
}
} // namespace team_stats_run_index_test
