// A team's pages of the history section on the history fixture: the season page, the
// staff and positional charts, the draft history and the two leaders pages, each
// checked against lines set by hand.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "model/players/basic_fielding_stats.h"
#include "reports/history/history_cache.h"
#include "reports/history/history_report.h"
#include "tests/reports/history/history_world.h"

namespace history_team_season_pages_test
{
using history_world::HistoryWorldTest;

struct ROW
{
    std::string shade;
    std::vector<std::string> cells;
};

std::vector<ROW> data_rows(const std::string& page)
{
    std::vector<ROW> rows;
    const std::regex row_re("<tr class=\"(g?)\">(.*?)</tr>");
    const std::regex cell_re("<td[^>]*>(.*?)</td>");
    const std::regex tag_re("<[^>]*>");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), row_re); it != std::sregex_iterator(); ++it)
    {
        ROW row;
        row.shade = (*it)[1];
        const std::string body = (*it)[2];
        for (auto c = std::sregex_iterator(body.begin(), body.end(), cell_re); c != std::sregex_iterator();
             ++c)
            row.cells.push_back(std::regex_replace(std::string((*c)[1]), tag_re, ""));
        rows.push_back(row);
    }
    return rows;
}

int32_t count_of(const std::string& text, const std::string& part)
{
    int32_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The text between two markers of the page.
std::string between(const std::string& page, const std::string& from, const std::string& to)
{
    const size_t a = page.find(from);
    if (a == std::string::npos)
        return std::string();
    const size_t b = page.find(to, a + from.size());
    return page.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

class HistoryTeamSeasonPagesTest : public HistoryWorldTest
{
  protected:
    void SetUp() override
    {
        HistoryWorldTest::SetUp();
        league->rules_schedule_games_per_team = 162;
    }
    std::string page(int32_t type, int32_t team_id, int32_t year = -1)
    {
        HISTORY_REPORT_ARGS a;
        a.team_id = team_id;
        a.year = year;
        const KWEL_STRING name = make_history_report(type, a);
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
    static BASIC_FIELDING_STATS* give_fielding(PLAYER* p, int16_t position, int16_t games,
                                               int32_t year = 2011)
    {
        auto* line = new BASIC_FIELDING_STATS();
        line->year = static_cast<int16_t>(year);
        line->league_id = p->league_id;
        line->team_id = p->team_id;
        line->split_id = 1;
        line->position = position;
        line->g = games;
        line->gs = games;
        line->ip = static_cast<int16_t>(games * 9);
        line->tc = static_cast<int16_t>(games * 5);
        line->po = static_cast<int16_t>(games * 4);
        line->a = games;
        p->yearly_fielding_records.add(line);
        return line;
    }
};

// The season page: the batting marks of the hand, the pitching PCT with its leading
// zero beside the batting rates without, "-" for a player without a fielding record,
// and a position nobody played with its empty table.
TEST_F(HistoryTeamSeasonPagesTest, TheSeasonPageOfATeam)
{
    TEAM* away = teams[0];
    PLAYER* lefty = hitters[0][0];
    PLAYER* switcher = hitters[0][1];
    PLAYER* arm = pitchers[0][0];
    name(lefty, "Lou", "Left");
    name(switcher, "Sam", "Switch");
    name(arm, "Art", "Arm");
    lefty->bats = 2;
    switcher->bats = 3;
    give_batting(lefty, 100, 350, 100, 12); // .286
    give_batting(switcher, 20, 50, 10, 0);
    give_fielding(lefty, 2, 100);
    BASIC_PITCHING_STATS* p = give_pitching(arm, 30, 180, 60);
    p->w = 7;
    p->l = 5;
    const std::string html = page(HISTORY_TEAM_YEAR, away->team_id, 2011);
    EXPECT_NE(html.find("2011 Stats"), std::string::npos);
    const std::string batting = between(html, "", "Fielding Stats");
    const std::vector<ROW> rows = data_rows(batting);
    ASSERT_GE(rows.size(), 3u) << batting;
    EXPECT_EQ(rows[0].cells[0], "C");
    EXPECT_EQ(rows[0].cells[1], "*Lou Left");
    EXPECT_EQ(rows[0].cells[16], ".286");
    EXPECT_EQ(rows[1].cells[0], "-") << "no fielding record";
    EXPECT_EQ(rows[1].cells[1], "#Sam Switch");
    // The pitching table: a blank before the name, PCT 7 of 12 with its zero.
    EXPECT_EQ(rows[2].cells[0], " Art Arm");
    EXPECT_EQ(rows[2].cells[4], "0.583");
    EXPECT_EQ(rows[2].cells[8], "180.0");
    EXPECT_EQ(rows[2].cells[14], "3.00");
    // Nobody played second base: a table without rows, the mean age empty, .000.
    const std::string second = between(html, "Second Base Fielding Stats", "Third Base Fielding Stats");
    EXPECT_NE(second.find("<td class=\"l\">Total</td><td></td>"), std::string::npos) << second;
    EXPECT_NE(second.find("<td>.000</td><td></td></tr>"), std::string::npos) << second;
    EXPECT_EQ(count_of(html, " Fielding Stats"), 9);
    EXPECT_NE(html.find("Team Batting Leaders"), std::string::npos);
    EXPECT_EQ(html.find("player_.html"), std::string::npos) << "a category without a leader links nobody";
    // A season nobody of today played in: every leader line stands, with nobody named.
    const std::string earlier = page(HISTORY_TEAM_YEAR, away->team_id, 2010);
    EXPECT_NE(earlier.find("<td class=\"l\">OOPS</td><td class=\"l\">&#160;</td>"), std::string::npos);
    EXPECT_EQ(earlier.find("player_.html"), std::string::npos);
    EXPECT_NE(earlier.find("Record: 70-30, .700"), std::string::npos);
    EXPECT_NE(html.find("Team Pitching Leaders"), std::string::npos);
    EXPECT_NE(html.find("Record: 6-4, .600"), std::string::npos) << "the running season's record";
}

// A year the league's history holds no season of the club for (before its first
// archived season; a season of a league the history does not keep) has no record to
// show: its page says so and shows what it has, the club's players' lines of the year,
// instead of a 0-0 record and a 0th finish; its link to the year's statistics stays.
TEST_F(HistoryTeamSeasonPagesTest, ASeasonWithoutARecordSaysWhatThePageHolds)
{
    TEAM* away = teams[0];
    PLAYER* early = hitters[0][0];
    name(early, "Ed", "Early");
    give_batting(early, 80, 300, 90, 4)->year = 2008;
    struct CASE
    {
        int32_t year;
        const char* says;
        bool lists_player;
    } cases[] = {
        {2008, "No record of this season in the league's history: below are the lines the club's players made for it.",
         true},
        {2007, "No record of this season in the league's history, and no player's line for the club.", false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.year);
        const std::string html = page(HISTORY_TEAM_YEAR, away->team_id, c.year);
        EXPECT_NE(html.find(c.says), std::string::npos) << html;
        EXPECT_EQ(html.find("Record:"), std::string::npos);
        EXPECT_EQ(html.find("0th"), std::string::npos);
        EXPECT_EQ(html.find("Ed Early") != std::string::npos, c.lists_player);
        EXPECT_NE(html.find("sl_stats_" + std::to_string(league->league_id) + "_"), std::string::npos);
    }
    // A club out of play, and an all-star club, which stands in no standings, have no
    // record of the running season either.
    away->deleted = 1;
    EXPECT_EQ(page(HISTORY_TEAM_YEAR, away->team_id, 2011).find("Record:"), std::string::npos);
    away->deleted = 0;
    away->allstar_team = 1;
    EXPECT_EQ(page(HISTORY_TEAM_YEAR, away->team_id, 2011).find("Record:"), std::string::npos);
    away->allstar_team = 0;
    EXPECT_NE(page(HISTORY_TEAM_YEAR, away->team_id, 2011).find("Record: 6-4, .600"), std::string::npos);
}

// The staff chart: three pitchers fill three starter slots, the closer and the three
// most used; a playoff season is bold.
TEST_F(HistoryTeamSeasonPagesTest, ThePitchingStaffChart)
{
    TEAM* away = teams[0];
    const char* lasts[] = {"One", "Two", "Three"};
    for (int32_t i = 0; i < 3; ++i)
    {
        name(pitchers[0][static_cast<size_t>(i)], "P", lasts[i]);
        BASIC_PITCHING_STATS* line = give_pitching(pitchers[0][static_cast<size_t>(i)], 10 + i, 60, 20);
        line->year = 2010;
        line->gs = static_cast<uint8_t>(10 - 3 * i);
        line->s = static_cast<uint8_t>(i);
        line->w = 4;
        line->l = 3;
    }
    const std::string html = page(HISTORY_TEAM_STARTERS_PITCHERS, away->team_id);
    const std::vector<ROW> rows = data_rows(html);
    ASSERT_EQ(rows.size(), 3u) << "2009 to 2011";
    const ROW& y2010 = rows[1];
    EXPECT_EQ(y2010.cells[0], "2010");
    EXPECT_EQ(y2010.cells[1], "70-30");
    EXPECT_EQ(y2010.cells[2], "One4-3, 3.00");
    EXPECT_EQ(y2010.cells[4], "Three4-3, 3.00");
    EXPECT_EQ(y2010.cells[5], "&#160;");
    EXPECT_EQ(y2010.cells[7], "Three2 SV, 3.00");
    EXPECT_EQ(y2010.cells[8], "Three12 G, 3.00");
    EXPECT_EQ(y2010.cells[10], "One10 G, 3.00");
    EXPECT_NE(html.find("class=\"bold\" href=\"team_year_" + std::to_string(away->team_id) + "_2010.html"),
              std::string::npos);
    EXPECT_NE(html.find("class=\"a1\" href=\"team_year_" + std::to_string(away->team_id) + "_2011.html"),
              std::string::npos);
    EXPECT_NE(html.find("Top 5 pitchers in Games Started, Top pitcher in Saves  and Top 3 pitchers in Games"),
              std::string::npos);
}

// The positional chart: a regular kept over years keeps his shade and counts once; the
// years of the range at the foot.
TEST_F(HistoryTeamSeasonPagesTest, ThePositionalChart)
{
    TEAM* away = teams[0];
    PLAYER* catcher = hitters[0][0];
    PLAYER* other = hitters[0][9];
    name(catcher, "C", "Steady");
    name(other, "C", "Newman");
    for (int32_t year : {2009, 2010})
    {
        give_batting(catcher, 100, 300, 80, 0)->year = static_cast<int16_t>(year);
        give_fielding(catcher, 2, 100, year);
    }
    give_batting(other, 100, 300, 80, 0);
    give_fielding(other, 2, 100);
    const std::string html = page(HISTORY_TEAM_STARTERS_POSITIONAL, away->team_id);
    const std::vector<ROW> rows = data_rows(html);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].cells[2], "Steady");
    EXPECT_EQ(rows[1].cells[2], "Steady");
    EXPECT_EQ(rows[2].cells[2], "Newman");
    const std::regex cell_class("<td class=\"l ([g]?)\">");
    auto first_slot_class = [&](size_t row)
    {
        const std::string line =
            html.substr(html.find("<tr class=\"" + rows[row].shade + "\"><td><a href=\"team_year_" +
                                  std::to_string(away->team_id) + "_" + rows[row].cells[0]));
        std::smatch m;
        std::regex_search(line, m, cell_class);
        return m[1].str();
    };
    EXPECT_EQ(first_slot_class(0), "g");
    EXPECT_EQ(first_slot_class(1), "g") << "the same regular keeps his shade";
    EXPECT_EQ(first_slot_class(2), "") << "a new regular changes it";
    EXPECT_NE(html.find(">3 years</td><td class=\"l\">2 players</td>"), std::string::npos) << html;
}

// The draft history: eleven draftees of a year in three lines, the year cell on the
// first; a year without draftees writes nothing but still turns the shade.
TEST_F(HistoryTeamSeasonPagesTest, TheDraftHistory)
{
    TEAM* away = teams[0];
    std::vector<PLAYER*> all;
    for (int32_t side = 0; side < 2; ++side)
        all.insert(all.end(), hitters[side].begin(), hitters[side].end());
    ASSERT_GE(all.size(), 12u);
    for (int32_t i = 0; i < 11; ++i)
    {
        PLAYER* p = all[static_cast<size_t>(i)];
        p->draft_team_id = away->team_id;
        p->draft_year = 2009;
        p->draft_round = static_cast<uint8_t>(1 + i / 2);
        p->draft_pick = static_cast<uint8_t>(i);
    }
    name(all[10], "Kim", "Last");
    all[11]->draft_team_id = away->team_id;
    all[11]->draft_year = 2011;
    all[11]->draft_round = 3;
    const std::string html = page(HISTORY_TEAM_DRAFT_HISTORY, away->team_id);
    const std::vector<ROW> rows = data_rows(html);
    ASSERT_EQ(rows.size(), 4u) << html;
    EXPECT_EQ(rows[0].cells[0], "2009 (60-40)");
    EXPECT_EQ(rows[1].cells[0], "&#160;");
    EXPECT_EQ(rows[2].cells[1], "K. Last (6)");
    EXPECT_EQ(rows[2].cells[2], "&#160;");
    for (int32_t r = 0; r < 3; ++r)
        EXPECT_EQ(rows[static_cast<size_t>(r)].shade, "g");
    // 2010 drafted nobody: 2011 takes the shade after it.
    EXPECT_EQ(rows[3].cells[0], "2011 (6-4)");
    EXPECT_EQ(rows[3].shade, "g");
}

// The leaders pages: the minimums at G = 162 with eleven kept seasons, an empty box of a
// statistic nobody qualifies for, career innings with their outs.
TEST_F(HistoryTeamSeasonPagesTest, TheTeamLeadersPages)
{
    TEAM* away = teams[0];
    for (int32_t year = 1998; year < 2007; ++year)
        add_team_season(away, year, 81, 81, false, false, 0);
    ASSERT_EQ(away->team_histories.count, 11);
    PLAYER* workhorse = pitchers[0][0];
    name(workhorse, "Wo", "Horse");
    BASIC_PITCHING_STATS* p = give_pitching(workhorse, 40, 1234, 400);
    p->ipf = 2;
    p->w = 20;
    const std::string pitching = page(HISTORY_TEAM_PITCHING_LEADERS, away->team_id);
    EXPECT_NE(pitching.find("162 IP required for season rate statistics."), std::string::npos);
    EXPECT_NE(pitching.find("486 IP required for career rate statistics."), std::string::npos);
    const std::string innings = between(pitching, ">Innings Pitched<", ">Hits Allowed<");
    EXPECT_NE(innings.find("<td>1.</td>"), std::string::npos);
    EXPECT_NE(innings.find("<td>1234</td>"), std::string::npos) << "a season's whole innings";
    EXPECT_NE(innings.find("<td>1234.2</td>"), std::string::npos) << "a career's innings and outs";
    const std::string wins = between(pitching, ">Wins<", ">Losses<");
    EXPECT_EQ(count_of(wins, "<td>1.</td>"), 2) << "one season and one career";
    EXPECT_EQ(count_of(wins, "<td>2.</td>"), 0);
    const std::string batting = page(HISTORY_TEAM_BATTING_LEADERS, away->team_id);
    EXPECT_NE(batting.find("502 PA required for season rate statistics."), std::string::npos);
    EXPECT_NE(batting.find("1507 PA required for career rate statistics."), std::string::npos);
    EXPECT_EQ(between(batting, ">Batting Average<", ">On-Base Pct <").find("../players/"), std::string::npos)
        << "nobody batted";
    EXPECT_NE(batting.find(">On-Base Pct <"), std::string::npos);
}
// The season page's leaders are the club's players of that year: a past season asks the
// schedule's 502 plate appearances of a rate (the running one the club's 10 games), a
// traded player leads with his part for the club. In a report run, where each club's
// players are found once, every team page is the page written outside a run.
TEST_F(HistoryTeamSeasonPagesTest, SeasonLeadersInARunAndOutside)
{
    TEAM* away = teams[0];
    TEAM* home = teams[1];
    PLAYER* full = hitters[0][0];
    PLAYER* part = hitters[0][1];
    PLAYER* traded = hitters[1][0];
    PLAYER* gone = hitters[1][1];
    name(full, "Fu", "Full");
    name(part, "Pa", "Part");
    name(traded, "Tr", "Traded");
    give_batting(full, 150, 510, 150, 20)->year = 2010;   // .294 over 510
    give_batting(part, 100, 400, 160, 30)->year = 2010;   // .400 over 400: too few
    give_batting(traded, 60, 200, 90, 5)->year = 2010;    // home's line of 2010
    BASIC_BATTING_STATS* moved = give_batting(traded, 60, 200, 40, 35);
    moved->year = 2010;
    moved->team_id = away->team_id; // and away's: 35 home runs there
    give_batting(gone, 10, 40, 10, 1);
    gone->set_deleted(true);
    give_batting(part, 10, 31, 12, 0); // the running season: 31 of 10 games
    give_pitching(pitchers[0][0], 20, 170, 50)->year = 2010;
    give_pitching(pitchers[1][0], 20, 160, 40)->year = 2010; // 160 of 162: no ERA
    struct PAGE
    {
        int32_t type, team_id, year;
    };
    std::vector<PAGE> pages;
    for (TEAM* team : {away, home})
    {
        for (int32_t year = 2009; year <= 2011; ++year)
            pages.push_back({HISTORY_TEAM_YEAR, team->team_id, year});
        pages.push_back({HISTORY_TEAM_BATTING_LEADERS, team->team_id, -1});
        pages.push_back({HISTORY_TEAM_PITCHING_LEADERS, team->team_id, -1});
    }
    std::vector<std::string> outside;
    for (const PAGE& p : pages)
        outside.push_back(page(p.type, p.team_id, p.year));
    HISTORY_REPORT_ARGS stats;
    stats.league_id = league->league_id;
    stats.sub_league = 0;
    stats.year = 2010;
    const std::string stats_outside = history_page(make_history_report(HISTORY_SUB_LEAGUE_STATS, stats).c_str());

    auto leader = [](const std::string& html, const std::string& category)
    { return between(html, "<td class=\"l\">" + category + "</td>", "</tr>"); };
    const std::string& y2010 = outside[1];
    EXPECT_NE(leader(y2010, "Batting Average").find("Fu Full</a></td><td>.294"), std::string::npos)
        << leader(y2010, "Batting Average");
    EXPECT_NE(leader(y2010, "Home Runs").find("Tr Traded</a></td><td>35"), std::string::npos)
        << leader(y2010, "Home Runs");
    EXPECT_NE(leader(y2010, "ERA").find("2.65"), std::string::npos) << leader(y2010, "ERA");
    EXPECT_EQ(leader(outside[6], "ERA").find("player_"), std::string::npos) << "160 innings of a 162-game season";
    EXPECT_NE(leader(outside[2], "Batting Average").find("Pa Part"), std::string::npos)
        << "31 plate appearances in the club's 10 games";
    EXPECT_EQ(leader(outside[7], "Batting Average").find("player_"), std::string::npos)
        << "a deleted player never leads";

    HISTORY_CACHE_RUN run;
    const std::vector<PLAYER*>& home_players = get_history_cache(league)->get_players_of_team(home->team_id);
    ASSERT_EQ(home_players.size(), 3u) << "pitcher, traded and deleted";
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(page(pages[i].type, pages[i].team_id, pages[i].year), outside[i]) << i;
    EXPECT_EQ(history_page(make_history_report(HISTORY_SUB_LEAGUE_STATS, stats).c_str()), stats_outside);
}
} // namespace history_team_season_pages_test
