/*
 * Makes positional strength pages for clubs of a small fixture league and reads the written HTML
 * back, cutting it into rows and cells by plain text search. The page tests go through write(),
 * which makes the first club's page, checks its name and its markup and hands the text on. Several
 * tests open a REPORT_RUN_TEAM_INDEX_SCOPE in a block of its own: pages made inside share
 * worked-out results, and closing the block ends the sharing. Roster changes are therefore made
 * between two scopes, so that the second run has to show them. The rank texts are tested without
 * the fixture, on a table filled by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_positional_strength_pages.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/team_positional_strength_overview.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace team_positional_strength_overview_test
{
// Works on teams[0] of the league that the base fixture builds; the tests change its players
// directly before they make a page.
class TeamPositionalStrengthOverviewTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    std::string name() const
    {
        return "team_" + std::to_string(teams[0]->team_id) + "_positional_strength_overview.html";
    }
    // The checks in here are EXPECTs, so the page text is returned even when its name or markup is
    // wrong and the calling test goes on to its own checks.
    std::string write()
    {
        EXPECT_STREQ(make_team_positional_strength_overview(teams[0]->team_id).c_str(), name().c_str());
        const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name());
        const strict_html::PAGE parsed = strict_html::read(page);
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
        return page;
    }
    // Each line: its class, its position and whether it links a best player.
    static std::vector<std::string> lines_of(const std::string& page)
    {
        std::vector<std::string> lines;
        for (size_t at = page.find("<tr class=\""); at != std::string::npos; at = page.find("<tr class=\"", at + 1))
        {
            // The row is cut off before its closing tag, so the searches below cannot run into the
            // next line of the table.
            const size_t end = page.find("</tr>", at);
            const std::string row = page.substr(at, end - at);
            // The closing quote is part of the prefix, so only rows whose whole class is "hd" are
            // skipped as headers.
            if (row.rfind("<tr class=\"hd\"", 0) == 0)
                continue;
            const size_t cls = row.find('"') + 1;
            // 14 is the length of <td class="l">, so pos stands on the first letter of the
            // position's name.
            const size_t pos = row.find("<td class=\"l\">") + 14;
            // The search starts inside the first cell, so the next <td is the second cell, the one
            // for the best player. A link in a later cell, such as the top prospect's, does not
            // count as one.
            const size_t second = row.find("<td", pos);
            const bool linked = row.substr(second, row.find("</td>", second) - second).find("<a ") != std::string::npos;
            // A shaded catcher line without a best player becomes "g|Catchers|none"; a line with
            // an empty class starts with the bar, as in "|First Basemen|player".
            lines.push_back(row.substr(cls, row.find('"', cls) - cls) + "|" +
                            row.substr(pos, row.find('<', pos) - pos) + (linked ? "|player" : "|none"));
        }
        return lines;
    }
};

TEST_F(TeamPositionalStrengthOverviewTest, ElevenLinesCatcherToCloserWithoutADesignatedHitter)
{
    // No catcher on the roster: the line stays, without a best player.
    for (PLAYER* player : hitters[0])
        if (player->position == 2)
            player->position = 3;
    const std::string page = write();
    const std::vector<std::string> lines = lines_of(page);
    const std::vector<std::string> positions = {"Catchers",      "First Basemen",   "Second Basemen", "Third Basemen",
                                                "Shortstops",    "Left Fielders",   "Center Fielders", "Right Fielders",
                                                "Starting Pitchers", "Relievers",   "Closers"};
    // The loop indexes positions by the line number, so a differing count has to stop the test
    // here.
    ASSERT_EQ(lines.size(), positions.size()) << page;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        // Shading starts with the first line: index 0 (Catchers) has class g, index 1 (First
        // Basemen) an empty class, index 2 g again.
        const std::string expected_class = i % 2 == 0 ? "g" : "";
        EXPECT_EQ(lines[i].substr(0, lines[i].find('|')), expected_class) << lines[i];
        // The bars on both sides make the whole name match, not a part of a longer one.
        EXPECT_NE(lines[i].find("|" + positions[i] + "|"), std::string::npos) << lines[i];
    }
    EXPECT_EQ(lines[0], "g|Catchers|none");
    EXPECT_EQ(lines[1], "|First Basemen|player");
    // Every line has its three places.
    const size_t catchers = page.find("Catchers");
    const std::string catcher_line = page.substr(catchers, page.find("</tr>", catchers) - catchers);
    int32_t ranks = 0;
    // Only first and second places are looked for. A tied place counts too, since its text also
    // contains the ordinal, so the two counts together must give 3.
    for (const char* ordinal : {"1st", "2nd"})
        for (size_t at = catcher_line.find(ordinal); at != std::string::npos; at = catcher_line.find(ordinal, at + 1))
            ++ranks;
    EXPECT_EQ(ranks, 3) << catcher_line;
    EXPECT_EQ(page.find("Designated"), std::string::npos);
    EXPECT_NE(page.find("Positional Strength Overview"), std::string::npos);
}

// Needs no league: the function gets its teams and scores from the table passed in. Three clubs
// score 8 and share second place; of the ids 2, 7 and 9 the lowest shows "2nd" and the others
// "Tied for 2nd". The club with 5 has four clubs ahead of it and is "5th", not third. Id 99 is not
// in the table and gives "0th".
TEST(TeamStrengthRankTexts, TheLowerIdOfAGroupShowsThePlainPlace)
{
    // Scores 10, 8, 8, 8 and 5 of teams with ids given out of order.
    std::vector<TEAM> clubs(5);
    const int32_t ids[] = {4, 9, 2, 7, 5};
    const double scores[] = {10, 8, 8, 8, 5};
    LEAGUE_POSITION_STRENGTHS table;
    for (size_t i = 0; i < clubs.size(); ++i)
    {
        clubs[i].team_id = ids[i];
        // The table keeps pointers into clubs, which has its full size from the start; growing it
        // later would leave them dangling. A team and its score share the same index.
        table.teams.push_back(&clubs[i]);
        table.values[3][1].push_back(scores[i]);
    }
    const struct
    {
        int32_t id;
        const char* text;
    } cases[] = {{4, "1st"}, {2, "2nd"}, {7, "Tied for 2nd"}, {9, "Tied for 2nd"}, {5, "5th"}, {99, "0th"}};
    for (const auto& c : cases)
        EXPECT_STREQ(get_team_strength_rank_text(table, c.id, 3, 1).c_str(), c.text) << c.id;
    // Indexes 11 and 3 give an empty text instead of a rank, even for team 4, which leads the
    // filled column.
    EXPECT_STREQ(get_team_strength_rank_text(table, 4, 11, 1).c_str(), "");
    EXPECT_STREQ(get_team_strength_rank_text(table, 4, 3, 3).c_str(), "");
}

TEST_F(TeamPositionalStrengthOverviewTest, ARunWorksOutTheLeaguesTableOnce)
{
    // The counter runs on across pages and tests, so only its growth from here is compared.
    const int64_t before = get_league_position_strengths_computed();
    const std::string alone = write();
    EXPECT_EQ(get_league_position_strengths_computed(), before + 1);
    {
        // Four pages, two for clubs and two for the league, add just one computation, taking the
        // counter from before + 1 to before + 2. The club's page must also equal the one made
        // outside a run.
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        EXPECT_EQ(write(), alone);
        make_team_positional_strength_overview(teams[1]->team_id);
        make_league_positional_strength_overview_positions(league->league_id, false);
        make_league_positional_strength_overview_teams(league->league_id, false);
    }
    EXPECT_EQ(get_league_position_strengths_computed(), before + 2);
    // Outside a run every page works it out again.
    write();
    EXPECT_EQ(get_league_position_strengths_computed(), before + 3);
}

// The run keeps each club's best man at a position for the league's views too; the next
// run finds him again, so a catcher moved off the position since is no longer named.
TEST_F(TeamPositionalStrengthOverviewTest, ANextRunNamesTheBestManAsTheRosterIsNow)
{
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        // The league's page comes first, so the best men are already looked up when the club's
        // page is made in the same run.
        make_league_positional_strength_overview_positions(league->league_id, false);
        EXPECT_EQ(lines_of(write())[0], "g|Catchers|player");
    }
    // The first run has ended, so moving the catchers to first base now must show in the next one.
    for (PLAYER* player : hitters[0])
        if (player->position == 2)
            player->position = 3;
    REPORT_RUN_TEAM_INDEX_SCOPE run;
    EXPECT_EQ(lines_of(write())[0], "g|Catchers|none");
}

// A run finds a club's top prospects at all positions together; the next run finds them
// again, so a catcher grown out of prospect age since is no longer named.
TEST_F(TeamPositionalStrengthOverviewTest, ANextRunNamesTheTopProspectAsTheAgesAreNow)
{
    PLAYER* young = nullptr;
    for (PLAYER* player : hitters[0])
    {
        // At 30 nobody else counts as a prospect, which leaves the one young catcher as the only
        // possible name.
        player->age = 30;
        if (player->position == 2 && young == nullptr)
            young = player;
    }
    // The pointer is used right below, so a roster without a catcher must end the test here.
    ASSERT_NE(young, nullptr);
    young->age = 21;
    young->mlb_service_years = 0;
    const std::string link = "player_" + std::to_string(young->id) + ".html";
    // The top prospect is the line's fourth cell.
    auto catchers_prospect = [&](const std::string& page)
    {
        // The word stands inside the first cell, so three steps to the next <td lead to the
        // fourth.
        const size_t line = page.find("Catchers");
        size_t cell = line;
        for (int32_t i = 0; i < 3; ++i)
            cell = page.find("<td", cell + 1);
        return page.substr(cell, page.find("</td>", cell) - cell);
    };
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        make_league_positional_strength_overview_teams(league->league_id, false);
        EXPECT_NE(catchers_prospect(write()).find(link), std::string::npos);
    }
    young->age = 30;
    REPORT_RUN_TEAM_INDEX_SCOPE run;
    // Any link would be wrong here, not just his: the whole roster is 30 by now.
    EXPECT_EQ(catchers_prospect(write()).find("<a "), std::string::npos);
}

TEST_F(TeamPositionalStrengthOverviewTest, AWrongTeamWritesNothingHostileNamesStayTextAndTheRunHasTheMaker)
{
    // Clears errors left from before, so that the list compared below holds just the one from this
    // call.
    reset_report_page_errors();
    // The file name is returned even for an unknown team; the failure shows in the missing file
    // and the reported error.
    EXPECT_STREQ(make_team_positional_strength_overview(999).c_str(), "team_999_positional_strength_overview.html");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) +
                                         "/team_999_positional_strength_overview.html"));
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"Wrong Team ID in team report!"}));

    give_hostile_names();
    const std::string page = write();
    // The script must be missing from the raw page but present in the parsed text, which proves
    // that the name was escaped and not dropped.
    EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_NE(parsed.text.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    for (const strict_html::LINK& link : parsed.links)
        EXPECT_EQ(link.href.find('<'), std::string::npos) << link.href;

    // The same page must come out when it is asked for by its report id. The makers are reset at
    // the end so that they do not stay installed for later tests.
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = teams[0]->team_id;
    EXPECT_STREQ(make_report_page(REPORT_TEAM_POSITIONAL_STRENGTH_OVERVIEW, args).c_str(), name().c_str());
    EXPECT_EQ(read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name()).find("stand-in"), std::string::npos);
    reset_report_makers();
}
} // namespace team_positional_strength_overview_test
