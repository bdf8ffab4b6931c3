#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "reports/person/coach_report.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_setting_ids.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace coach_report_test
{
class CoachReportTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    COACH* add_coach(const char* first, const char* last, int32_t team_id)
    {
        auto* coach = new COACH();
        coach->set_first_name(first, database);
        coach->set_last_name(last, database);
        database->add_coach(coach);
        coach->team_id = team_id;
        coach->league_id = team_id != 0 ? league->league_id : 0;
        return coach;
    }
    HUMAN_MANAGER* add_manager(const char* first, const char* last, int32_t team_id)
    {
        auto* manager = new HUMAN_MANAGER();
        manager->set_first_name(first, database);
        manager->set_last_name(last, database);
        database->add_human_manager(manager);
        manager->team_id = team_id;
        manager->league_id = team_id != 0 ? league->league_id : 0;
        return manager;
    }
    static void season(PTRARRAY& history, int32_t team_id, int32_t league_id, int32_t year, int16_t w, int16_t l,
                       uint8_t finish, uint8_t playoffs, uint8_t champion)
    {
        TEAM_HISTORY* s = add_history_season(&history, team_id, year, nullptr);
        ASSERT_NE(s, nullptr);
        s->league_id = league_id;
        s->record.g = static_cast<int16_t>(w + l);
        s->record.w = w;
        s->record.l = l;
        s->record.pct = static_cast<double>(w) / (w + l);
        s->position_in_division = finish;
        s->made_playoffs = playoffs;
        s->won_playoffs = champion;
    }
    std::string read(const std::string& name)
    {
        const std::string page = read_page(OPEN_GAME_FOLDER_HTML_COACHES, name);
        const strict_html::PAGE parsed = strict_html::read(page);
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
        return page;
    }
    // The text of each history row's cells, "|" between them.
    static std::vector<std::string> history_rows(const std::string& page)
    {
        std::vector<std::string> rows;
        const size_t table = page.find("Managing History");
        const size_t end = page.find("</table>", table);
        for (size_t at = page.find("<tr><td>", table); at < end; at = page.find("<tr><td>", at + 1))
        {
            const std::string row = page.substr(at, page.find("</tr>", at) - at);
            std::string text;
            bool in_tag = false;
            for (size_t i = 4; i < row.size(); ++i)
            {
                if (row.compare(i, 5, "</td>") == 0)
                {
                    text += "|";
                    i += 4;
                    continue;
                }
                if (row[i] == '<')
                    in_tag = true;
                else if (row[i] == '>')
                    in_tag = false;
                else if (!in_tag)
                    text += row[i];
            }
            rows.push_back(text);
        }
        return rows;
    }
};

TEST_F(CoachReportTest, TheCoachPageShowsRatingsContractAndHistory)
{
    COACH* coach = add_coach("Sam", "Rivers", teams[0]->team_id);
    coach->contract_years = 3;
    coach->contract_salary = 450000;
    coach->scout_amateur_preference = 7;
    season(coach->history, teams[0]->team_id, league->league_id, 2009, 90, 72, 12, 1, 1);
    season(coach->history, teams[1]->team_id, league->league_id, 2010, 81, 81, 22, 1, 0);
    season(coach->history, 999, 555, 2011, 50, 50, 3, 0, 0);
    season(coach->history, teams[0]->team_id, league->league_id, 2012, 1, 0, 0, 0, 0); // still running
    const std::string name = "coach_" + std::to_string(coach->id) + ".html";
    EXPECT_STREQ(make_coach_report(coach->id).c_str(), name.c_str());
    const std::string page = read(name);
    EXPECT_NE(page.find("Coach Report for Sam Rivers"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"l\">3 Years</td>"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"l b\">Scouting preference</td><td class=\"l\">-</td>"), std::string::npos);
    const std::string t0 = teams[0]->get_name_in_year(2009, false).c_str();
    const std::string t1 = teams[1]->get_name_in_year(2010, false).c_str();
    EXPECT_EQ(history_rows(page),
              (std::vector<std::string>{"2009|FXL|" + t0 + "|162|90|72|.556|12th|Won Championship|",
                                        "2010|FXL|" + t1 + "|162|81|81|.500|22nd|Made Playoffs|",
                                        "2011| ||100|50|50|.500|3rd|-|",
                                        "2012|FXL|" + std::string(teams[0]->get_name_in_year(2012, false).c_str()) +
                                            "|1|1|0|1.000|-|-|"}));
    // A team and a league that are gone link nowhere.
    EXPECT_EQ(page.find("team_999"), std::string::npos);
    EXPECT_EQ(page.find("league_555"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"../teams/team_" + std::to_string(teams[0]->team_id) + ".html\">"), std::string::npos);
}

TEST_F(CoachReportTest, WithoutATeamTheBoxIsEmptyAndTheHeaderNamesTheCurrentLeague)
{
    COACH* coach = add_coach("Free", "Agent", 0);
    database_persistence_hooks().set_current_league_id(database, league->league_id);
    const std::string name = "coach_" + std::to_string(coach->id) + ".html";
    make_coach_report(coach->id);
    const std::string page = read(name);
    EXPECT_NE(page.find("src=\"../images/pixel.gif\" alt=\"\" width=\"50\""), std::string::npos);
    EXPECT_EQ(page.find("team_.html"), std::string::npos);
    EXPECT_TRUE(history_rows(page).empty());
    // The wide header of the current league.
    EXPECT_NE(page.find("league_" + std::to_string(league->league_id) + "_home.html"), std::string::npos);
    // Nothing for an id that names no one, and no box either.
    EXPECT_STREQ(make_coach_report(9999).c_str(), "coach_9999.html");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_COACHES) + "/coach_9999.html"));
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(CoachReportTest, TheManagerPageShowsHisAgeButNoBirthDate)
{
    HUMAN_MANAGER* manager = add_manager("Real", "User", teams[0]->team_id);
    manager->date_of_birth.set_date(14, 2, 1970);
    season(manager->history, teams[0]->team_id, league->league_id, 2010, 100, 62, 1, 1, 0);
    const std::string name = "human_manager_" + std::to_string(manager->id) + ".html";
    EXPECT_STREQ(make_human_manager_report(manager->id).c_str(), name.c_str());
    // Every page links a human manager to this page.
    EXPECT_STREQ(manager->get_html_file_name(), name.c_str());
    const std::string page = read(name);
    EXPECT_NE(page.find("Manager Report for Real User"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"l b\">Age</td><td class=\"l\">41</td>"), std::string::npos);
    EXPECT_EQ(page.find("1970"), std::string::npos);
    EXPECT_EQ(page.find("02-14"), std::string::npos);
    EXPECT_EQ(history_rows(page).size(), 1u);
    EXPECT_STREQ(make_human_manager_report(9999).c_str(), "human_manager_9999.html");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_COACHES) + "/human_manager_9999.html"));
}

TEST_F(CoachReportTest, HostileNamesAndAPathLikeNameStayText)
{
    give_hostile_names();
    COACH* coach = add_coach("../x", league_pages_fixture::HOSTILE_SCRIPT, teams[0]->team_id);
    season(coach->history, teams[0]->team_id, league->league_id, 2010, 1, 1, 1, 0, 0);
    HUMAN_MANAGER* manager = add_manager("O\"Neil's", "[%TITLE] & <b>", teams[1]->team_id);
    install_built_report_makers();
    for (const auto& [key, id, name] :
         {std::tuple{REPORT_COACH_REPORT, coach->id, "coach_" + std::to_string(coach->id) + ".html"},
          std::tuple{REPORT_HUMAN_MANAGER_REPORT, manager->id, "human_manager_" + std::to_string(manager->id) + ".html"}})
    {
        REPORT_MAKER_ARGS args;
        args.id = id;
        EXPECT_STREQ(make_report_page(key, args).c_str(), name.c_str());
        const std::string page = read(name);
        EXPECT_EQ(page.find("stand-in"), std::string::npos);
        EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
        EXPECT_EQ(page.find("<b>"), std::string::npos);
        const strict_html::PAGE parsed = strict_html::read(page);
        for (const strict_html::LINK& link : parsed.links)
        {
            EXPECT_EQ(link.href.find('<'), std::string::npos) << link.href;
            EXPECT_EQ(link.href.find("../x"), std::string::npos) << link.href;
        }
    }
    reset_report_makers();
    // The file names come from the ids alone.
    EXPECT_TRUE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_COACHES) + "/coach_" +
                                        std::to_string(coach->id) + ".html"));
}

TEST(ManagingHistoryTexts, PercentagesAndPostSeason)
{
    EXPECT_EQ(get_managing_history_pct_text(0.55), ".550");
    EXPECT_EQ(get_managing_history_pct_text(1.0), "1.000");
    EXPECT_EQ(get_managing_history_pct_text(0.0), ".000");
    EXPECT_STREQ(get_managing_history_post_season_text(true, true), "Won Championship");
    EXPECT_STREQ(get_managing_history_post_season_text(false, true), "Won Championship");
    EXPECT_STREQ(get_managing_history_post_season_text(true, false), "Made Playoffs");
    EXPECT_STREQ(get_managing_history_post_season_text(false, false), "-");
}
} // namespace coach_report_test
