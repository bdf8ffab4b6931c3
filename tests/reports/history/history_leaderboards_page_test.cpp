// The leaderboards entry page on the history fixture: the qualification it prints is the
// one the lists apply, each statistic's season record holder and career leader with
// hand-worked values, the group forms, the progress box, and the team form's best and
// worst team seasons.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "common/recording_hooks.h"
#include "platform/data_file.h"
#include "reports/history/history_leaderboards_page.h"
#include "reports/history/history_report.h"
#include "tests/reports/history/history_world.h"

namespace history_leaderboards_page_test
{
using history_world::HistoryWorldTest;

// The text of every cell of the row whose first cell reads `first`, tags dropped.
std::vector<std::string> row_of(const std::string& page, const std::string& first)
{
    const std::regex row_re("<tr class=\"g?\">(.*?)</tr>");
    const std::regex cell_re("<td[^>]*>(.*?)</td>");
    const std::regex tag_re("<[^>]*>");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), row_re); it != std::sregex_iterator(); ++it)
    {
        const std::string body = (*it)[1];
        std::vector<std::string> cells;
        for (auto c = std::sregex_iterator(body.begin(), body.end(), cell_re); c != std::sregex_iterator();
             ++c)
            cells.push_back(std::regex_replace(std::string((*c)[1]), tag_re, ""));
        // A statistic's first cell carries its two leaderboard links after the name.
        if (!cells.empty() && (cells[0] == first || cells[0] == first + " Season&#160;|&#160;Career"))
            return cells;
    }
    return {};
}

// Progress boxes asked for, with a box of a batch run open or not.
class PROGRESS_HOOKS : public RECORDING_HOOKS
{
  public:
    bool open_before = false;
    int32_t shown = 0, closed = 0;
    void show_progress_bar(const char*, const char*, int32_t, bool) override { ++shown; }
    void close_progress_bar() override { ++closed; }
    bool is_progress_bar_open() override { return open_before || shown > closed; }
};

class HistoryLeaderboardsPageTest : public HistoryWorldTest
{
  protected:
    void SetUp() override
    {
        HistoryWorldTest::SetUp();
        league->rules_schedule_games_per_team = 162;
    }
    std::string page(int32_t sub_league, int32_t group)
    {
        HISTORY_REPORT_ARGS a;
        a.league_id = 1;
        a.sub_league = sub_league;
        a.group = group;
        const KWEL_STRING name = make_history_report(HISTORY_LEADERBOARDS, a);
        EXPECT_GT(name.length(), 0);
        const std::string html = history_page(name.c_str());
        expect_strict(html, name.c_str());
        return html;
    }
    void set_archived_seasons(int32_t count)
    {
        for (int32_t i = 0; i < league->history.count; ++i)
            delete static_cast<LEAGUE_HISTORY*>(league->history.items[i]);
        league->history.clear();
        for (int32_t i = 0; i < count; ++i)
            add_league_season(1980 + i, 0, 0, 0, 0, 0);
    }
};

// G = 162: the season and career minimums as the lists apply them, with none, ten and
// thirty archived seasons (the career caps at 3000 PA and 1000 IP).
TEST_F(HistoryLeaderboardsPageTest, TheQualificationPrintedIsTheListsOwn)
{
    const struct
    {
        int32_t seasons;
        const char *season_pa, *career_pa, *season_ip, *career_ip, *season_field, *career_field;
    } cases[] = {
        {0, "502", "502", "162", "162", "648", "324"},
        {10, "502", "1380", "162", "445", "648", "2000"},
        {30, "502", "3000", "162", "1000", "648", "2000"},
    };
    for (const auto& c : cases)
    {
        set_archived_seasons(c.seasons);
        const std::string whole = page(0, 0);
        EXPECT_NE(whole.find(std::string(c.season_pa) + " PA required for season rate statistics."),
                  std::string::npos)
            << c.seasons;
        EXPECT_NE(whole.find(std::string(c.career_pa) + " PA required for career rate statistics."),
                  std::string::npos)
            << c.seasons;
        EXPECT_NE(whole.find(std::string(c.season_ip) + " IP required for season rate statistics."),
                  std::string::npos)
            << c.seasons;
        EXPECT_NE(whole.find(std::string(c.career_ip) + " IP required for career rate statistics."),
                  std::string::npos)
            << c.seasons;
        const std::string catchers = page(0, 2);
        EXPECT_NE(catchers.find(std::string(c.season_field) +
                                " innings played required for season rate statistics."),
                  std::string::npos)
            << c.seasons;
        EXPECT_NE(catchers.find(std::string(c.career_field) + " innings played for career rate statistics."),
                  std::string::npos)
            << c.seasons;
        EXPECT_EQ(whole.find("innings played"), std::string::npos)
            << "no fielding table for the whole league";
        EXPECT_EQ(catchers.find("Single Season Pitching"), std::string::npos);
    }
}

// The season record holder and the career leader of each statistic; a statistic nobody
// qualifies for keeps both halves and the year empty.
TEST_F(HistoryLeaderboardsPageTest, EachStatisticsRecordSeasonBesideItsCareerLeader)
{
    PLAYER* star = hitters[0][0];
    star->set_first_name("Sta", database);
    star->set_last_name("Rr", database);
    hitters[0][1]->set_first_name("Slu", database);
    hitters[0][1]->set_last_name("Gger", database);
    pitchers[0][0]->set_first_name("Ar", database);
    pitchers[0][0]->set_last_name("Mm", database);
    give_batting(star, 150, 600, 180, 31);
    give_batting(hitters[0][1], 150, 400, 150, 40); // too few PA for the rates
    BASIC_PITCHING_STATS* line = give_pitching(pitchers[0][0], 20, 50, 10);
    line->w = 7;
    const std::string html = page(0, 0);
    const std::string star_name = star->get_full_name(false).c_str();
    const std::string slugger = hitters[0][1]->get_full_name(false).c_str();
    const std::string arm = pitchers[0][0]->get_full_name(false).c_str();
    const struct
    {
        const char* stat;
        std::vector<std::string> cells;
    } cases[] = {
        {"Batting Average",
         {"Batting Average Season&#160;|&#160;Career", star_name, "2011", ".300", star_name, ".300"}},
        {"Home Runs", {"Home Runs Season&#160;|&#160;Career", slugger, "2011", "40", slugger, "40"}},
        {"Hits", {"Hits Season&#160;|&#160;Career", star_name, "2011", "180", star_name, "180"}},
        {"Wins", {"Wins Season&#160;|&#160;Career", arm, "2011", "7", arm, "7"}},
        {"Innings Pitched", {"Innings Pitched Season&#160;|&#160;Career", arm, "2011", "50.0", arm, "50.0"}},
        // 50 innings are short of 162 for a season's rate and a career's.
        {"Earned Run Average", {"Earned Run Average Season&#160;|&#160;Career", "", "", "", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(row_of(html, c.stat), c.cells) << c.stat;
    EXPECT_NE(html.find("Home Runs <a href=\"league_1_leaderboard_season_0_114.html\">Season</a>"),
              std::string::npos);
    EXPECT_NE(html.find("league_1_leaderboard_career_0_201.html"), std::string::npos);
    EXPECT_NE(html.find("<h1>Regular Season</h1><h2>Leaderboards</h2>"), std::string::npos);
}

TEST(HistoryLeaderboardsValue, FormatsOfThePage)
{
    const struct
    {
        int32_t stat;
        bool season;
        double value;
        int32_t ip, ipf;
        const char* text;
    } cases[] = {
        {101, true, 0.3004, 0, 0, ".300"},  {105, false, 54.24, 0, 0, "54.2"},
        {201, true, 3.456, 0, 0, "3.46"},   {210, true, 245.2, 0, 0, "245.2"},
        {210, false, 0, 2810, 1, "2810.1"}, {309, false, 0, 1452, 1, "1452.1"},
        {313, true, 0.315, 0, 0, "31.5"},   {114, false, 40.9, 0, 0, "40"},
        {308, true, 1.0, 0, 0, "1.000"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(format_history_leaderboards_value(c.stat, c.season, c.value, c.ip, c.ipf), c.text)
            << c.stat;
}

// Groups 10 and 11 are the whole league; group 1 needs a sub-league; a batch run's
// progress box is left alone, a page asked for alone opens and closes its own.
TEST_F(HistoryLeaderboardsPageTest, GroupsRefusalsAndTheProgressBox)
{
    for (int32_t group : {10, 11})
    {
        const std::string html = page(0, group);
        EXPECT_NE(html.find("<h1>Regular Season</h1>"), std::string::npos) << group;
        EXPECT_NE(html.find("league_1_leaderboard_season_0_101.html"), std::string::npos) << group;
        EXPECT_NE(html.find("Single Season Pitching"), std::string::npos) << group;
    }
    PROGRESS_HOOKS hooks;
    EXPECT_FALSE(make_history_leaderboards(nullptr, 1, 0, 0));
    {
        HISTORY_REPORT_ARGS a;
        a.league_id = 1;
        a.sub_league = 0;
        a.group = 1;
        FOLDER folder = *get_open_game_folder(OPEN_GAME_FOLDER_HTML_HISTORY);
        TEMPLATES_ENGINE engine;
        DATA_FILE* file = engine.open_target_file(folder, "refused.html");
        ASSERT_NE(file, nullptr);
        EXPECT_FALSE(make_history_leaderboards(file, 1, -1, 1));
        EXPECT_FALSE(make_history_leaderboards(file, 1, 1, 0)) << "past the sub-leagues";
        EXPECT_FALSE(make_history_leaderboards(file, 9, 0, 0)) << "no such league";
        engine.close_target_file(file);
        EXPECT_EQ(history_page("refused.html"), "");
    }
    page(0, 0);
    EXPECT_EQ(hooks.shown, 1);
    EXPECT_EQ(hooks.closed, 1);
    hooks.open_before = true;
    page(0, 3);
    EXPECT_EQ(hooks.shown, 1) << "a run's box stays the only one";
    EXPECT_EQ(hooks.closed, 1) << "and stays open";
}

// The team form: per statistic the best and worst three team seasons of the
// sub-league, archived and running, equal values by year and then club.
TEST_F(HistoryLeaderboardsPageTest, TheTeamFormRanksTeamSeasons)
{
    const std::string html = page(0, 1);
    EXPECT_NE(html.find("<h1>East</h1><h2>Team Leaderboards</h2>"), std::string::npos);
    EXPECT_EQ(html.find("Single Season Batting"), std::string::npos);
    const std::string away = teams[0]->get_name(true).c_str();
    const std::string home = teams[1]->get_name(true).c_str();
    // Away 60-40 and 70-30, Home 40-60 and 30-70, this season 6-4 and 4-6.
    EXPECT_EQ(row_of(html, "W"),
              (std::vector<std::string>{"W", away, "70", "2010", away, "60", "2009", home, "40", "2009", home,
                                        "4", "2011", away, "6", "2011", home, "30", "2010"}));
    EXPECT_EQ(
        row_of(html, "WPCT"),
        (std::vector<std::string>{"WPCT", away, ".700", "2010", away, ".600", "2009", away, ".600", "2011",
                                  home, ".300", "2010", home, ".400", "2009", home, ".400", "2011"}));
    // Nobody drew a crowd this season yet: equal zeros, the lower club id first.
    const std::vector<std::string> att = row_of(html, "ATT");
    ASSERT_EQ(att.size(), 19u);
    EXPECT_EQ((std::vector<std::string>(att.begin() + 10, att.begin() + 16)),
              (std::vector<std::string>{teams[0]->team_id < teams[1]->team_id ? away : home, "0", "2011",
                                        teams[0]->team_id < teams[1]->team_id ? home : away, "0", "2011"}));
    EXPECT_EQ(att[1], away);
    EXPECT_EQ(att[2], "2500");
    EXPECT_FALSE(row_of(html, "AVG").empty());
    EXPECT_FALSE(row_of(html, "WHIP").empty());
}
} // namespace history_leaderboards_page_test
