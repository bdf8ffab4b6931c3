/*
 * Checks the leader boxes and standings boxes, which are HTML fragments written into a string. The
 * tests give players season records or clubs a win and loss record, ask for a box and compare its
 * cells. Leader boxes can also be made while their lists are held between two hold_leader_lists
 * calls, and must then equal the boxes made without holding. The last test joins all boxes into
 * one page built from played games and hostile names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/frame/report_boxes.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace report_boxes_test
{
class ReportBoxesTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // Home runs of the hitters in turn (both teams' hitters, the visitors' first).
    void give_home_runs(const std::vector<int16_t>& home_runs)
    {
        // Thirteen hitters to a team: entry 0 is the visitors' first hitter, entry 12 their last
        // and entry 13 the home team's first.
        for (size_t i = 0; i < home_runs.size(); ++i)
            give_batting(hitter(static_cast<int32_t>(i / 13), static_cast<int32_t>(i % 13)), 10, 40, 10,
                         home_runs[i]);
    }
    std::string box(int32_t category) const
    {
        // Starts with old text, so a box that appended or left the string alone would be noticed.
        KWEL_STRING out("old");
        get_leader_box(true, 1, category, out);
        return out.c_str();
    }
    // Lines 2 to 5 of the box: rank, middle text and value, one per line.
    static std::vector<std::string> lines(const std::string& box)
    {
        std::vector<std::string> found;
        const std::string start = "<tr><td>";
        for (size_t at = box.find(start); at != std::string::npos; at = box.find(start, at + 1))
        {
            const size_t end = box.find("</tr>", at);
            std::string line = box.substr(at, end - at);
            std::string plain;
            bool in_tag = false;
            for (char c : line)
            {
                if (c == '<')
                {
                    in_tag = true;
                    // A bar is added only after some text and not after another bar, so leading
                    // and neighbouring tags leave no empty pieces.
                    if (!plain.empty() && plain.back() != '|')
                        plain += '|';
                }
                else if (c == '>')
                    in_tag = false;
                else if (!in_tag)
                    plain += c;
            }
            // The closing tags of the row leave a bar at the end, which is cut off.
            while (!plain.empty() && plain.back() == '|')
                plain.pop_back();
            // the blank between a name and its team's link is no piece of its own
            for (size_t blank = plain.find("| |"); blank != std::string::npos; blank = plain.find("| |"))
                plain.erase(blank, 2);
            found.push_back(plain);
        }
        return found;
    }
    std::string name_of(int32_t index) const
    {
        return const_cast<ReportBoxesTest*>(this)
            ->hitter(index / 13, index % 13)
            ->get_short_name(true)
            .c_str();
    }
};

TEST_F(ReportBoxesTest, LeaderBoxLinesAndTies)
{
    for (int32_t i = 0; i < 26; ++i)
    {
        // The last name carries the player's index, so "A. P3" in an expected line is the fourth
        // entry of the home run list.
        hitter(i / 13, i % 13)->set_first_name("Al", database);
        hitter(i / 13, i % 13)->set_last_name(("P" + std::to_string(i)).c_str(), database);
    }
    const struct
    {
        const char* what;
        std::vector<int16_t> home_runs;
        const char* first_line; // the text of line 1 without links
        std::vector<std::string> lines;
    } cases[] = {
        {"four at 33",
         {40, 35, 33, 33, 33, 33, 30},
         "A. P0",
         {"2|A. P1|VIS|35", "3|A. P2|VIS|33", "3|A. P3|VIS|33", "3|2 more tied with|33"}},
        {"two at 28 on the fifth line",
         {40, 35, 33, 30, 28, 28, 25},
         "A. P0",
         {"2|A. P1|VIS|35", "3|A. P2|VIS|33", "4|A. P3|VIS|30", "5|2 tied with|28"}},
        {"six at the top",
         {20, 20, 20, 20, 20, 20, 3},
         "6 tied with",
         {"1|A. P0|VIS|20", "1|A. P1|VIS|20", "1|A. P2|VIS|20", "1|3 more tied with|20"}},
        {"two players only",
         {10, 5},
         "A. P0",
         {"2|A. P1|VIS|5", "&#160;|&#160;", "&#160;|&#160;", "&#160;|&#160;"}},
    };
    for (const auto& c : cases)
    {
        for (int32_t i = 0; i < 26; ++i)
        {
            // All cases use the same players, and give_home_runs adds to what they have. The
            // records of the case before are deleted through their real type and the list is
            // emptied.
            PTRARRAY& records = hitter(i / 13, i % 13)->yearly_batting_records;
            for (int32_t k = 0; k < records.count; ++k)
                delete static_cast<BASIC_BATTING_STATS*>(records.items[k]);
            records.clear();
        }
        give_home_runs(c.home_runs);
        const std::string text = box(1);
        ASSERT_FALSE(text.empty()) << c.what;
        EXPECT_NE(text.find("League Leaders HR"), std::string::npos) << c.what;
        const std::vector<std::string> found = lines(text);
        ASSERT_EQ(found.size(), 4u) << c.what << "\n" << text;
        const std::string first = text.substr(text.find("<td class=\"l\">"), 80);
        EXPECT_NE(first.find(c.first_line), std::string::npos) << c.what << ": " << first;
        for (size_t k = 0; k < 4; ++k)
        {
            // VIS in the table stands for the visitors' abbreviation, which is AWY in the fixture.
            // The replaced text does not contain the search text, so the loop ends.
            std::string expected = c.lines[k];
            for (size_t at = expected.find("VIS"); at != std::string::npos; at = expected.find("VIS"))
                expected.replace(at, 3, "AWY");
            std::string line = found[k];
            // a player of the home team (the eighth hitter on) carries its abbreviation
            for (size_t at = line.find("HOM"); at != std::string::npos; at = line.find("HOM"))
                line.replace(at, 3, "AWY");
            EXPECT_EQ(line, expected) << c.what << " line " << k + 2;
        }
    }
}

// Averages .3124 and .3116 print alike and share the top; ERA leads with its lowest.
TEST_F(ReportBoxesTest, PrintedValuesDecideTiesAndERALeadsLowest)
{
    // 312 hits in 1000 is .3120 and 1558 in 5000 is .3116. Both print as .312 and so count as a
    // tie, although the exact values differ; the .250 stays out of it.
    give_batting(hitter(0, 0), 10, 1000, 312, 0);
    give_batting(hitter(0, 1), 10, 5000, 1558, 0);
    give_batting(hitter(0, 2), 10, 1000, 250, 0);
    const std::string avg = box(0);
    EXPECT_NE(avg.find("<span class=\"b\">2 tied with</span>"), std::string::npos) << avg;
    EXPECT_NE(avg.find("AVG .312"), std::string::npos);
    EXPECT_NE(avg.find("../images/pixel.gif"), std::string::npos) << "the tie picture is not in the site";
    give_pitching(pitcher(0, 0), 5, 30, 12);
    give_pitching(pitcher(0, 1), 5, 31, 3);
    const std::string era = box(4);
    EXPECT_NE(era.find("ERA 0.87"), std::string::npos) << era;
    EXPECT_NE(era.find("<td>2</td>"), std::string::npos);
    EXPECT_NE(era.find("<td>3.60</td>"), std::string::npos);
    KWEL_STRING team_box;
    get_leader_box(false, teams[0]->team_id, 4, team_box);
    EXPECT_NE(std::string(team_box.c_str()).find("Team Leaders ERA"), std::string::npos);
    // The string still holds the visitors' box, so this also shows that a team without a
    // qualifying pitcher empties it.
    get_leader_box(false, teams[1]->team_id, 4, team_box);
    EXPECT_STREQ(team_box.c_str(), "") << "no pitcher of the home team has pitched";
}

TEST_F(ReportBoxesTest, LeaderBoxFailures)
{
    EXPECT_EQ(box(1), "") << "nobody has played";
    // The categories run from 0 to 5, so 6 and -1 lie just outside on either side.
    EXPECT_EQ(box(6), "");
    EXPECT_EQ(box(-1), "");
    KWEL_STRING out("old");
    get_leader_box(true, 9, 0, out);
    EXPECT_STREQ(out.c_str(), "");
    get_leader_box(false, 99, 0, out);
    EXPECT_STREQ(out.c_str(), "");
    // Exactly two errors: an unknown league or team is logged, while a box without players and a
    // wrong category only give an empty string.
    ASSERT_EQ(hooks.errors.size(), 2u);
    EXPECT_EQ(hooks.errors[0], "get_leader_box - could not load league!");
    EXPECT_EQ(hooks.errors[1], "get_leader_box - could not load team!");
}

// A run holds each league list split by club: every club's box reads its own part, as the
// unheld box filters the whole list, and the next run splits the world as it then stands.
TEST_F(ReportBoxesTest, HeldTeamBoxesMatchUnheldOnesAndFollowTheWorldFromRunToRun)
{
    // The first thirteen numbers go to the visitors, the last five (9, 9, 12, 40, 7) to the home
    // team.
    give_home_runs({40, 35, 33, 33, 30, 28, 28, 25, 20, 20, 3, 1, 0, 9, 9, 12, 40, 7});
    // Collects six boxes for each team in turn, so a box stands at team index times 6 plus
    // category: 1 is the visitors' home run box, 7 that of the home team.
    const auto team_boxes = [&]()
    {
        std::vector<std::string> boxes;
        KWEL_STRING out;
        for (const TEAM* team : teams)
            for (int32_t category = 0; category < 6; ++category)
            {
                get_leader_box(false, team->team_id, category, out);
                boxes.push_back(out.c_str());
            }
        return boxes;
    };
    // Made before anything is held, as the reference for the held boxes.
    const std::vector<std::string> unheld = team_boxes();
    ASSERT_FALSE(unheld[1].empty());
    ASSERT_FALSE(unheld[7].empty());
    hold_leader_lists(true);
    EXPECT_EQ(team_boxes(), unheld);
    // Released before the world changes, because held lists describe the players as they were when
    // split.
    hold_leader_lists(false);

    // Between runs the visitors' best hitter joins the home team.
    PLAYER* moved = hitter(0, 0);
    // The club number is kept both by the player and by his season record, and the move changes
    // both.
    moved->team_id = teams[1]->team_id;
    static_cast<BASIC_BATTING_STATS*>(moved->yearly_batting_records.items[0])->team_id = teams[1]->team_id;
    const std::vector<std::string> after = team_boxes();
    EXPECT_NE(after, unheld);
    // His 40 home runs equal the home team's best, so the box opens with a tie of two and names
    // him below it.
    EXPECT_NE(after[7].find(moved->get_short_name(true).c_str()), std::string::npos) << after[7];
    // A new hold must split the lists again; with lists kept from the first run, the moved hitter
    // would still be with the visitors.
    hold_leader_lists(true);
    EXPECT_EQ(team_boxes(), after);
    hold_leader_lists(false);
}

// Between two clubs' boxes of a run, the run's other pages put other totals in the
// players' working totals (a club's split, another club's season): a held box still shows
// the values its list was sorted on, as an unheld box does.
TEST_F(ReportBoxesTest, AHeldBoxShowsTheValuesItsListWasBuiltWith)
{
    give_home_runs({40, 35, 33, 33, 30, 28, 28, 25, 20, 20, 3, 1, 0, 9, 9, 12, 40, 7});
    const auto boxes_of = [&](const TEAM* team)
    {
        std::vector<std::string> boxes;
        KWEL_STRING out;
        for (int32_t category = 0; category < 6; ++category)
        {
            get_leader_box(false, team->team_id, category, out);
            boxes.push_back(out.c_str());
        }
        return boxes;
    };
    // The reference, made while the players' totals are untouched.
    const std::vector<std::string> unheld = boxes_of(teams[1]);
    ASSERT_FALSE(unheld[1].empty());
    hold_leader_lists(true);
    // The result is not needed. The call makes sure that the lists are in use by this run before
    // the totals are wiped.
    boxes_of(teams[0]);
    // Blank totals stand in for what other pages would leave there. Empty places in the list are
    // passed over.
    for (int32_t i = 0; i < db->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(db->players.items[i]))
        {
            player->batting_stats = BATTING_STATS();
            player->pitching_stats = PITCHING_STATS();
        }
    // If the held box read the players' totals now, it would show zeros or nobody.
    const std::vector<std::string> held = boxes_of(teams[1]);
    hold_leader_lists(false);
    EXPECT_EQ(held, unheld);
}

TEST_F(ReportBoxesTest, StandingsBoxes)
{
    // The record begins with games, wins and losses. 12 of 21 prints as .571 and 11 of 20 as .550;
    // one win more and equal losses put the second club (1 + 0) / 2 = .5 games behind. The leader
    // is the second team in the array, so the box has to sort.
    teams[1]->record = TEAM_RECORD{21, 12, 9, 0, 12.0 / 21, 0.0, 0, 0};
    teams[0]->record = TEAM_RECORD{20, 11, 9, 0, 11.0 / 20, 0.0, 0, 0};
    KWEL_STRING out;
    add_league_standings_box(1, 0, out);
    const std::string box = out.c_str();
    EXPECT_NE(box.find("East  Standings"), std::string::npos);
    EXPECT_NE(box.find("<tr class=\"hd\"><td class=\"l\">Central</td>"), std::string::npos);
    // The leader shows a dash for games behind. Its row is shaded and the next one is not.
    EXPECT_NE(box.find("<tr class=\"g\"><td class=\"l\"><a href=\"../teams/team_2.html\">Home Home</a></td>"
                       "<td>12</td><td>9</td><td>.571</td><td>-</td></tr>"),
              std::string::npos)
        << box;
    EXPECT_NE(box.find("<tr class=\"\"><td class=\"l\"><a href=\"../teams/team_1.html\">Away Away</a></td>"
                       "<td>11</td><td>9</td><td>.550</td><td>.5</td></tr>"),
              std::string::npos)
        << box;
    add_team_standings_box(teams[0]->team_id, out);
    // The bracket directly before the word shows that the team's box has no sub-league name in its
    // heading, unlike the league's box.
    EXPECT_NE(std::string(out.c_str()).find(">Standings</td>"), std::string::npos);
    EXPECT_NE(std::string(out.c_str()).find("Away Away"), std::string::npos);
    add_league_standings_box(1, 1, out);
    EXPECT_STREQ(out.c_str(), "") << "the sub-league index equal to their number";
    add_league_standings_box(1, -1, out);
    EXPECT_STREQ(out.c_str(), "");
    add_league_standings_box(8, 0, out);
    EXPECT_STREQ(out.c_str(), "");
    add_team_standings_box(99, out);
    EXPECT_STREQ(out.c_str(), "");
    // Unknown leagues, sub-leagues and teams give an empty box without an error, unlike in the
    // leader boxes.
    EXPECT_TRUE(hooks.errors.empty());
}

// The boxes of the off-season show the season just over: a club added since is not in them.
TEST_F(ReportBoxesTest, StandingsBoxesOfTheSeasonOverLeaveOutAClubAddedSince)
{
    constexpr uint8_t STATE_OFFSEASON = 4;
    league->league_state = STATE_OFFSEASON;
    teams[1]->record = TEAM_RECORD{162, 88, 74, 0, 88.0 / 162, 0.0, 0, 0};
    teams[0]->record = TEAM_RECORD{162, 80, 82, 0, 80.0 / 162, 0.0, 0, 0};
    // The new club joins the league and the same division as the others, so only its missing
    // season can keep it out. Its id is read after it has been added to the database.
    auto* added = new TEAM("Toronto", "TOR", "Blue Jays");
    added->league_id = league->league_id;
    db->add_team(added, false);
    division->add_team_id(added->team_id);
    KWEL_STRING out;
    add_league_standings_box(1, 0, out);
    EXPECT_NE(std::string(out.c_str()).find("Home Home"), std::string::npos) << out.c_str();
    EXPECT_EQ(std::string(out.c_str()).find("Blue Jays"), std::string::npos) << out.c_str();
    // The team's box is made by another function and must leave the club out as well.
    add_team_standings_box(teams[0]->team_id, out);
    EXPECT_EQ(std::string(out.c_str()).find("Blue Jays"), std::string::npos) << out.c_str();
}

TEST_F(ReportBoxesTest, HostileNamesInPlayedBoxes)
{
    give_hostile_names();
    // Real games fill the records here, so the boxes work on totals that the game itself produced.
    play_games(2);
    std::string all;
    KWEL_STRING out;
    add_league_standings_box(1, 0, out);
    all += out.c_str();
    add_team_standings_box(teams[1]->team_id, out);
    all += out.c_str();
    for (int32_t category = 0; category < 6; ++category)
    {
        // One string is used for all boxes; each call replaces its content, so it is added to the
        // page text before the next call.
        get_leader_box(true, 1, category, out);
        // Two days are too few innings for anybody's earned run average to qualify.
        if (category != 4)
        {
            EXPECT_GT(out.length(), 0) << category;
        }
        all += out.c_str();
        get_leader_box(false, teams[0]->team_id, category, out);
        all += out.c_str();
    }
    // The boxes are fragments, so they are wrapped in a minimal document that the strict reader
    // can judge as a whole page.
    const std::string page =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>boxes</title></head><body>" + all +
        "</body></html>";
    expect_clean_page(page);
    // The city name must be readable as text, quote and tag included, after the reader has decoded
    // the entities.
    EXPECT_NE(strict_html::read(page).text.find("<script>alert(1)</script> City O\"Neil's"),
              std::string::npos);
    report_page_fixture::expect_golden(page, "report_boxes_played_hostile.html");
}
} // namespace report_boxes_test
