// The "Statistics & Leaders" page of a sub-league season, checked against figures worked
// out by hand on the history fixture: 2010 archived (with its playoffs, awards and
// all-stars), 2011 running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/players/basic_fielding_stats.h"
#include "model/world/division.h"
#include "model/world/playoff_fixture.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "reports/history/history_report.h"
#include "reports/history/history_sub_league_stats.h"
#include "tests/reports/history/history_world.h"

namespace history_sub_league_stats_test
{
// Each search resumes one character after the last hit, so overlapping matches count separately:
// "aa" occurs twice in "aaa".
int32_t count_of(const std::string& text, const std::string& part)
{
    int32_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The text between the first `from` and the next `to` after it.
std::string between(const std::string& text, const std::string& from, const std::string& to)
{
    // The result starts with `from` itself and stops just before `to`. Without `from` it is empty,
    // so a check that expects some text in the section fails rather than matching elsewhere on the
    // page.
    const size_t a = text.find(from);
    if (a == std::string::npos)
        return std::string();
    // The search for `to` begins after the whole of `from`, so the opening marker can't end its
    // own section. If `to` is absent, the text runs to the end of the page.
    const size_t b = text.find(to, a + from.size());
    return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// The tests change the fixture's records in place through these helpers and then call page(),
// which writes the report and reads it back. Whatever a page should show must be set before that
// call.
class HistorySubLeagueStatsTest : public history_world::HistoryWorldTest
{
  protected:
    // Gives the league's own archived record, not a copy, so changes made through it reach the
    // next page. It is null when 2010 was never archived.
    LEAGUE_HISTORY* season_2010() const
    {
        for (int32_t i = 0; i < league->history.count; ++i)
            if (auto* h = static_cast<LEAGUE_HISTORY*>(league->history.items[i]); h->year == 2010)
                return h;
        return nullptr;
    }
    // Finds the club's archived line of one year by scanning its histories. The pointer leads to
    // the stored line, and it is null for a year without one.
    TEAM_HISTORY* team_season(TEAM* team, int32_t year) const
    {
        for (int32_t i = 0; i < team->team_histories.count; ++i)
            if (auto* h = static_cast<TEAM_HISTORY*>(team->team_histories.items[i]); h->year == year)
                return h;
        return nullptr;
    }
    // `won0` belongs to `a` and `won1` to `b`, whoever won. A null `winner` makes a series still
    // being played: winner id 0 and not finished.
    static PLAYOFF_FIXTURE* add_series(PTRARRAY& list, const TEAM* a, const TEAM* b, const TEAM* winner,
                                       uint8_t round, uint8_t won0, uint8_t won1)
    {
        auto* f = new PLAYOFF_FIXTURE();
        f->team_id0 = static_cast<uint32_t>(a->team_id);
        f->team_id1 = static_cast<uint32_t>(b->team_id);
        f->winner = winner != nullptr ? static_cast<uint32_t>(winner->team_id) : 0;
        f->finished = winner != nullptr;
        f->round = round;
        f->result0 = won0;
        f->result1 = won1;
        list.add(f);
        return f;
    }
    // Adds one year's fielding line at one position for the player's present club and league. The
    // fixed 90 innings, 10 steal attempts and 4 runners caught give round rates: 4 of 10 is 40.0
    // CS %.
    static BASIC_FIELDING_STATS* give_fielding(PLAYER* player, int16_t year, int16_t position, int16_t po,
                                               int16_t a, int16_t e)
    {
        auto* line = new BASIC_FIELDING_STATS();
        line->year = year;
        line->league_id = player->league_id;
        line->team_id = player->team_id;
        line->split_id = 1;
        line->position = position;
        line->g = 10;
        line->ip = 90;
        line->po = po;
        line->a = a;
        line->e = e;
        // Total chances are the sum of the other three, so the percentage follows from the
        // arguments: 40 putouts, 50 assists and 10 errors make 90 of 100, or .900.
        line->tc = static_cast<int16_t>(po + a + e);
        line->sba = 10;
        line->rto = 4;
        player->yearly_fielding_records.add(line);
        return line;
    }
    std::string page(int32_t year, int32_t sub = 0)
    {
        HISTORY_REPORT_ARGS a;
        a.league_id = league->league_id;
        a.sub_league = sub;
        a.year = year;
        const KWEL_STRING name = make_history_report(HISTORY_SUB_LEAGUE_STATS, a);
        // An empty name means no report was made. The check is an EXPECT because gtest's ASSERT
        // macros can't be used in a function that returns a value.
        EXPECT_STRNE(name.c_str(), "");
        return history_page(name.c_str());
    }
};

// An archived season: standings from its records, its playoffs round by round, team
// totals summed and shared out, the award winners and the all-star team.
TEST_F(HistorySubLeagueStatsTest, AnArchivedSeason)
{
    TEAM* away = teams[0];
    TEAM* home = teams[1];
    TEAM_HISTORY* away_2010 = team_season(away, 2010);
    TEAM_HISTORY* home_2010 = team_season(home, 2010);
    // The figure agrees with the two records: 70-30 against 30-70 is (40 + 40) / 2 = 40 games.
    home_2010->record.gb = 40.0;
    // 700 and 701 runs average 700.5, which rounds away from zero; 720.2 innings twice
    // are 1441.1.
    away_2010->batting_stats.r = 700;
    away_2010->batting_stats.g = 100;
    // The at-bats are uneven on purpose of the total: 1100 hits in 4000 at-bats is .275, while the
    // mean of the clubs' .300 and .200 would be .250. A page that averaged the averages would
    // fail.
    away_2010->batting_stats.ab = 3000;
    away_2010->batting_stats.h = 900;
    home_2010->batting_stats.r = 701;
    home_2010->batting_stats.g = 100;
    home_2010->batting_stats.ab = 1000;
    home_2010->batting_stats.h = 200;
    // `ip` holds whole innings and `ipf` the odd outs. Two and two outs make four, which carry
    // over as one inning and one out: 1440 + 1.1.
    away_2010->pitching_stats.ip = 720;
    away_2010->pitching_stats.ipf = 2;
    away_2010->pitching_stats.r = 650;
    away_2010->pitching_stats.g = 100;
    home_2010->pitching_stats.ip = 720;
    home_2010->pitching_stats.ipf = 2;
    home_2010->pitching_stats.r = 750;
    home_2010->pitching_stats.g = 100;
    away_2010->finances.attendance = 1234567;
    LEAGUE_HISTORY* record = season_2010();
    ASSERT_NE(record, nullptr);
    record->playoffs.round_names[0] = "Semi-Finals";
    record->playoffs.round_names[1] = "";
    add_series(record->playoff_fixtures, away, home, away, 0, 4, 2);
    // Here the winner is the second team of the pair, so the page has to turn the score round: 1
    // and 4 must read "Away over Home, 4-1".
    add_series(record->playoff_fixtures, home, away, away, 0, 1, 4);
    add_series(record->playoff_fixtures, away, home, home, 1, 3, 4);
    // The award winners: a hitter, a pitcher without saves, a rookie pitcher, a catcher
    // and a shortstop; seven all-stars.
    PLAYER* hitter = hitters[0][0];
    // The 30 hits in 100 at-bats include 2 home runs, so total bases are 30 + 2 * 3 = 36: a .360
    // slugging beside a .300 average.
    auto* line = give_batting(hitter, 100, 100, 30, 2);
    line->year = 2010;
    PLAYER* pitcher = pitchers[0][0];
    // 50 earned runs in 200 innings give 50 * 9 / 200 = 2.25; the rookie's 30 in 100 give 2.70.
    auto* pitched = give_pitching(pitcher, 30, 200, 50);
    pitched->year = 2010;
    pitched->w = 15;
    pitched->l = 5;
    pitched->k = 180;
    PLAYER* rookie = pitchers[1][0];
    auto* rookie_line = give_pitching(rookie, 20, 100, 30);
    rookie_line->year = 2010;
    rookie_line->s = 12;
    PLAYER* catcher = hitters[0][1];
    give_fielding(catcher, 2010, 2, 80, 10, 0);
    PLAYER* shortstop = hitters[0][2];
    give_fielding(shortstop, 2010, 6, 40, 50, 10);
    record->best_hitter_id[0] = hitter->id;
    record->best_pitcher_id[0] = pitcher->id;
    record->best_rookie_id[0] = rookie->id;
    // The first index is the sub-league and the second the fielding position: 2 for the catcher, 6
    // for the shortstop.
    record->best_fielder_id[0][2] = catcher->id;
    record->best_fielder_id[0][6] = shortstop->id;
    for (int32_t k = 0; k < 7; ++k)
        record->all_stars[0][k * 2] = hitters[1][static_cast<size_t>(k)]->id;

    const std::string html = page(2010);
    expect_strict(html, "sl_stats_1_0_2010.html");
    EXPECT_NE(html.find("<h1>2010 East</h1><h2>Statistics &amp; Leaders</h2>"), std::string::npos) << html;
    // Standings: the leader shows "-", the club 40 games behind 40.0.
    const std::string standings = between(html, "Standings", "Post-Season Results");
    EXPECT_NE(standings.find(">Central<"), std::string::npos);
    const size_t away_row = standings.find("team_year_" + std::to_string(away->team_id) + "_2010.html");
    const size_t home_row = standings.find("team_year_" + std::to_string(home->team_id) + "_2010.html");
    ASSERT_NE(away_row, std::string::npos);
    ASSERT_LT(away_row, home_row);
    EXPECT_NE(standings.find("<td>70</td><td>30</td><td>.700</td><td>-</td>"), std::string::npos) << standings;
    EXPECT_NE(standings.find("<td>30</td><td>70</td><td>.300</td><td>40.0</td><td>701</td><td>750</td>"),
              std::string::npos)
        << standings;
    // The first round unshaded, the second shaded; an empty round name stays empty.
    const std::string results = between(html, "Post-Season Results", "Team Batting");
    EXPECT_EQ(count_of(results, "<tr class=\"\"><td class=\"l\">Semi-Finals</td>"), 2) << results;
    EXPECT_NE(results.find("Semi-Finals</td><td class=\"l\">Away over Home, 4-2</td>"), std::string::npos);
    EXPECT_NE(results.find("Semi-Finals</td><td class=\"l\">Away over Home, 4-1</td>"), std::string::npos);
    EXPECT_NE(results.find("<tr class=\"g\"><td class=\"l\"></td><td class=\"l\">Home over Away, 4-3</td>"),
              std::string::npos)
        << results;
    // Team batting, most runs first; totals and per-team averages.
    const std::string batting = between(html, "Team Batting", "Team Pitching");
    // Home scored 701 runs to 700 and comes first here, although its record is far worse. This
    // tells the order by runs from the order of the standings.
    EXPECT_LT(batting.find("_" + std::to_string(home->team_id) + "_2010"),
              batting.find("_" + std::to_string(away->team_id) + "_2010"));
    // The first figure is runs per game, worked out from the totals: 1401 / 200 = 7.005, shown as
    // 7.0.
    EXPECT_NE(batting.find("<td class=\"l\">Total</td><td>7.0</td><td>1401</td><td>200</td><td>4000</td>"
                           "<td>1100</td>"),
              std::string::npos)
        << batting;
    EXPECT_NE(batting.find("<td>.275</td>"), std::string::npos) << "1100 hits in 4000 at-bats";
    EXPECT_NE(batting.find("<td class=\"l\">Average</td><td></td><td>701</td><td>100</td><td>2000</td>"),
              std::string::npos);
    const std::string pitching = between(html, "Team Pitching", "Team Misc.");
    // The order is the reverse of the batting table: Away gave up 650 runs and Home 750.
    EXPECT_LT(pitching.find("_" + std::to_string(away->team_id) + "_2010"),
              pitching.find("_" + std::to_string(home->team_id) + "_2010"));
    EXPECT_NE(pitching.find("<td>1441.1</td>"), std::string::npos) << pitching;
    // Two pitching rows: the misc table's first row is shaded again; the best record leads.
    const std::string misc = between(html, "Team Misc.", "Award Winners");
    // The string starts with the quote that closes the class attribute. Put after `<tr class="g`
    // it finds a shaded team row, and after `<tr class="` only an unshaded one.
    const std::string row_start = "\"><td class=\"l\"><a href=\"team_year_";
    EXPECT_LT(misc.find("<tr class=\"g" + row_start), misc.find("<tr class=\"" + row_start)) << misc;
    EXPECT_LT(misc.find("_" + std::to_string(away->team_id) + "_2010"),
              misc.find("_" + std::to_string(home->team_id) + "_2010"));
    EXPECT_NE(misc.find("<td>1,234,567</td>"), std::string::npos) << misc;
    // Awards: after four shaded-alternating rows the shade continues.
    const std::string awards = between(html, "Award Winners", "All-Star Team");
    EXPECT_NE(awards.find("Outstanding Hitter Award"), std::string::npos) << awards;
    EXPECT_NE(awards.find(".300/.300/.360, 2 HR, 0 RBI, "), std::string::npos) << awards;
    EXPECT_NE(awards.find("15-5, 2.25 ERA, 200.0 IP, 180 K, "), std::string::npos) << "no saves part: " << awards;
    EXPECT_NE(awards.find("0-0, 12 SV, 2.70 ERA, 100.0 IP, "), std::string::npos) << "the rookie pitcher";
    EXPECT_NE(awards.find(" CS %"), std::string::npos);
    EXPECT_NE(awards.find("1.000 PCT., 80 PO, 10 A, 40.0 CS %"), std::string::npos) << awards;
    // Range is putouts and assists per nine innings: (40 + 50) * 9 / 90 = 9.00.
    EXPECT_NE(awards.find(".900 PCT., 40 PO, 50 A, 9.00 RANGE"), std::string::npos) << awards;
    EXPECT_NE(awards.find("Catcher "), std::string::npos);
    EXPECT_NE(awards.find("Shortstop "), std::string::npos);
    // The test names fielders at positions 2 and 6 only, so no pitcher's line brings the title in.
    EXPECT_EQ(count_of(awards, "Glove Wizard Award"), 0) << "only the pitcher's fielding line is titled";
    // Seven all-stars make three lines, the last with one.
    const std::string stars = between(html, "All-Star Team", "League Batting Leaderboards");
    EXPECT_EQ(count_of(stars, "<tr class="), 3) << stars;
    EXPECT_NE(stars.find("<td class=\"l\"></td><td class=\"l\"></td></tr>"), std::string::npos) << stars;
    // Both leader sections: seven lines each, the last with one box.
    EXPECT_EQ(count_of(html, "<td class=\"boxtitle\" colspan=\"3\">"), 50);
}

// The running season has no record: the league's structure, current records and
// playoffs, and no award or all-star tables. Ties at the top of a leader box stand out.
TEST_F(HistorySubLeagueStatsTest, TheRunningSeasonAndItsLeaders)
{
    // The six hitters get 9, 9, 9, 5, 4 and 3 home runs: a three-way tie at the top, then falling
    // values without ties.
    for (int32_t k = 0; k < 6; ++k)
        give_batting(hitters[0][static_cast<size_t>(k)], 10, 40, 10, static_cast<int16_t>(k < 3 ? 9 : 8 - k));
    add_series(league->playoff_fixtures, teams[0], teams[1], nullptr, 0, 1, 2);
    const std::string html = page(2011);
    expect_strict(html, "sl_stats_1_0_2011.html");
    EXPECT_NE(html.find("<td>6</td><td>4</td><td>.600</td><td>-</td>"), std::string::npos) << html;
    // The running season's games behind come from the current records: 6-4 against 4-6 is (2 + 2)
    // / 2 = 2.0.
    EXPECT_NE(html.find("<td>4</td><td>6</td><td>.400</td><td>2.0</td>"), std::string::npos);
    EXPECT_NE(html.find("Away vs. Home, 1-2"), std::string::npos) << "a series still going";
    EXPECT_EQ(html.find("Award Winners"), std::string::npos);
    EXPECT_EQ(html.find("All-Star Team"), std::string::npos);
    const std::string box = between(html, ">Home Runs<", "</table>");
    EXPECT_EQ(count_of(box, "class=\"l bold\""), 3) << box;
    // Three bold leaders and two plain names make five lines, so the sixth hitter, with 3 home
    // runs, is left out.
    EXPECT_EQ(count_of(box, "class=\"l a1\""), 2) << box;
    EXPECT_EQ(count_of(box, "<td class=\"b\">9</td>"), 3) << box;
    EXPECT_NE(box.find("<td class=\"\">5</td>"), std::string::npos) << box;
}

// Places the league or its archived season lacks write nothing.
TEST_F(HistorySubLeagueStatsTest, RefusedPlacesWriteNothing)
{
    FOLDER folder = *get_open_game_folder(OPEN_GAME_FOLDER_HTML_HISTORY);
    TEMPLATES_ENGINE engine;
    DATA_FILE* file = engine.open_target_file(folder, "refused.html");
    ASSERT_NE(file, nullptr);
    // The four calls fail for different reasons: a sub-league index past the end, a negative one,
    // an unknown league and no file to write to. They share one file, so a stray write by those
    // given it would show when it is read back.
    EXPECT_EQ(make_history_sub_league_stats(file, league->league_id, 1, 2011), 0);
    EXPECT_EQ(make_history_sub_league_stats(file, league->league_id, -1, 2011), 0);
    EXPECT_EQ(make_history_sub_league_stats(file, 99, 0, 2011), 0);
    EXPECT_EQ(make_history_sub_league_stats(nullptr, league->league_id, 0, 2011), 0);
    // A second sub-league added since 2010 has no page of that year.
    auto* west = new SUB_LEAGUE();
    west->name = "West";
    league->sub_leagues.add(west);
    // Index 1 now exists in the league's present structure but not in the 2010 record, which keeps
    // its own list of sub-leagues. The same index is accepted for 2011 below.
    EXPECT_EQ(make_history_sub_league_stats(file, league->league_id, 1, 2010), 0);
    // The file is closed before it is read back, so that anything still buffered has reached it.
    engine.close_target_file(file);
    EXPECT_EQ(history_page("refused.html"), "");
    file = engine.open_target_file(folder, "west.html");
    EXPECT_EQ(make_history_sub_league_stats(file, league->league_id, 1, 2011), 1);
    engine.close_target_file(file);
    EXPECT_NE(history_page("west.html").find("2011 West"), std::string::npos);
}

// Names holding markup are put wherever the page prints a name, and each page must show them as
// plain text with its links intact.
TEST_F(HistorySubLeagueStatsTest, HostileNamesStayText)
{
    give_hostile_names();
    for (int32_t k = 0; k < 3; ++k)
        give_batting(hitters[0][static_cast<size_t>(k)], 10, 40, 10, 2);
    league->hitter_award_name = league_pages_fixture::HOSTILE_SCRIPT;
    LEAGUE_HISTORY* record = season_2010();
    record->playoffs.round_names[0] = league_pages_fixture::HOSTILE_SCRIPT;
    add_series(record->playoff_fixtures, teams[0], teams[1], teams[0], 0, 4, 0);
    // The archived season holds its own sub-league object with its own name, so that name is set
    // here apart from the league's present one.
    static_cast<SUB_LEAGUE*>(record->sub_leagues.items[0])->name = league_pages_fixture::HOSTILE_SCRIPT;
    record->best_hitter_id[0] = hitters[0][0]->id;
    record->all_stars[0][0] = hitters[0][1]->id;
    // Both years are needed: the archived page takes its names from the season's record, the
    // running one from the league as it stands.
    for (int32_t year : {2010, 2011})
    {
        const std::string html = page(year);
        expect_clean_page(html);
        // The links are built from ids and the year, not from names, so they must come out
        // unchanged whatever the names contain.
        EXPECT_NE(html.find("href=\"../history/sl_batters_1_0_" + std::to_string(year) + ".html\""), std::string::npos);
        EXPECT_NE(html.find("href=\"team_year_" + std::to_string(teams[0]->team_id) + "_" + std::to_string(year)), std::string::npos);
    }
}
} // namespace history_sub_league_stats_test
