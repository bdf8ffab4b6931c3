/*
 * Builds coaches and human managers in the fixture's database, makes their report pages and checks
 * the HTML stored in the coaches folder. Pages are found by the id the person has after being
 * added to the database, and their content comes from the person, the seasons in his history, and
 * the fixture's teams and league. The tests on marks make the same page inside report runs, where
 * an update may leave a stored page alone. They move the world date a day with each update, so the
 * date under the title tells whether the page was written again. The last test calls two text
 * helpers directly and needs no database.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/world.h"
#include "reports/frame/report_page_frame.h"
#include "reports/person/coach_report.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "tests/common/test_files.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace coach_report_test
{
class CoachReportTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // The id used for the page name is read only after the coach has been added to the database. A
    // team_id of 0 makes a coach without a club, who then has no league either.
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
    // Games and percentage are derived from w and l: 90 and 72 give 162 games and 0.5556. The sum
    // must be above zero, or the division has no usable result. A finish of 0 stands for a season
    // without a final place.
    static void season(PTRARRAY& history, int32_t team_id, int32_t league_id, int32_t year, int16_t w, int16_t l,
                       uint8_t finish, uint8_t playoffs, uint8_t champion)
    {
        TEAM_HISTORY* s = add_history_season(&history, team_id, year, nullptr);
        // An ASSERT returns only from this helper, which has to be void for it; the calling test
        // goes on.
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
        // An EXPECT, since the ASSERT forms cannot be used in a function that returns a value.
        // Every page fetched through this helper is thus also checked for well-formed markup.
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
        return page;
    }
    // The text of each history row's cells, "|" between them.
    static std::vector<std::string> history_rows(const std::string& page)
    {
        std::vector<std::string> rows;
        // If the heading is missing, all three searches give npos, the loop condition is false at
        // once and the result is empty.
        const size_t table = page.find("Managing History");
        const size_t end = page.find("</table>", table);
        // Only rows whose first cell follows directly, both tags without attributes, are taken,
        // and the end of the table bounds the search so that later tables add nothing.
        for (size_t at = page.find("<tr><td>", table); at < end; at = page.find("<tr><td>", at + 1))
        {
            const std::string row = page.substr(at, page.find("</tr>", at) - at);
            std::string text;
            bool in_tag = false;
            // Starts behind the four characters of the row's opening tag.
            for (size_t i = 4; i < row.size(); ++i)
            {
                // A closing cell tag has five characters: four are skipped here and the fifth by
                // the loop's own step. Each cell, the last included, therefore ends in a bar, and
                // an empty cell shows as two bars in a row.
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
    // This value is expected to show as a dash in the scouting preference cell.
    coach->scout_amateur_preference = 7;
    // The finishes are chosen for their endings: 12 must become 12th while 22 becomes 22nd and 3
    // becomes 3rd. Team 999 and league 555 do not exist, so that season keeps its figures but has
    // no names. The 2012 season has finish 0 and no playoffs, which both show as a dash.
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
    // The expected name is asked for the year of the season, as the history shows the club under
    // the name it had then.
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
    // The counterpart of the two checks above: a club that still exists is linked.
    EXPECT_NE(page.find("<a href=\"../teams/team_" + std::to_string(teams[0]->team_id) + ".html\">"), std::string::npos);
}

TEST_F(CoachReportTest, WithoutATeamTheBoxIsEmptyAndTheHeaderNamesTheCurrentLeague)
{
    COACH* coach = add_coach("Free", "Agent", 0);
    // With team and league both 0 the coach gives the header no league, so the current one set
    // here has to supply it.
    database_persistence_hooks().set_current_league_id(database, league->league_id);
    const std::string name = "coach_" + std::to_string(coach->id) + ".html";
    make_coach_report(coach->id);
    const std::string page = read(name);
    EXPECT_NE(page.find("src=\"../images/pixel.gif\" alt=\"\" width=\"50\""), std::string::npos);
    // This is the address a link would get if it were built from an empty team id.
    EXPECT_EQ(page.find("team_.html"), std::string::npos);
    EXPECT_TRUE(history_rows(page).empty());
    // The wide header of the current league.
    EXPECT_NE(page.find("league_" + std::to_string(league->league_id) + "_home.html"), std::string::npos);
    // Nothing for an id that names no one, and no box either.
    EXPECT_STREQ(make_coach_report(9999).c_str(), "coach_9999.html");
    // The page name is built from the id alone and returned even if nobody has it, but no file is
    // written and no error is reported.
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_COACHES) + "/coach_9999.html"));
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(CoachReportTest, TheManagerPageShowsHisAgeButNoBirthDate)
{
    HUMAN_MANAGER* manager = add_manager("Real", "User", teams[0]->team_id);
    // The arguments are day, month, year. Born on 14 February 1970, he is 41 on any date from 14
    // February 2011 to 13 February 2012, and the fixture's world date has to lie in that span.
    manager->date_of_birth.set_date(14, 2, 1970);
    season(manager->history, teams[0]->team_id, league->league_id, 2010, 100, 62, 1, 1, 0);
    const std::string name = "human_manager_" + std::to_string(manager->id) + ".html";
    EXPECT_STREQ(make_human_manager_report(manager->id).c_str(), name.c_str());
    // Every page links a human manager to this page.
    EXPECT_STREQ(manager->get_html_file_name(), name.c_str());
    const std::string page = read(name);
    EXPECT_NE(page.find("Manager Report for Real User"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"l b\">Age</td><td class=\"l\">41</td>"), std::string::npos);
    // The whole page is searched, so neither the year nor the month and day may show up anywhere,
    // not just beside the age. The season below his name is of 2010 and cannot match by chance.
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
    // Lets make_report_page reach the real page makers by their keys. The table of makers is
    // shared, so it is reset after the loop.
    install_built_report_makers();
    // Both entries must deduce to the same tuple type, otherwise the braced list has no element
    // type and the loop does not compile.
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
        // The manager's last name contains this tag. As the search covers the whole page, the
        // page's own markup must not use it without attributes either.
        EXPECT_EQ(page.find("<b>"), std::string::npos);
        const strict_html::PAGE parsed = strict_html::read(page);
        for (const strict_html::LINK& link : parsed.links)
        {
            // Names may appear as text but must not reach an address: neither an opening bracket
            // nor the path-like first name may be part of a link.
            EXPECT_EQ(link.href.find('<'), std::string::npos) << link.href;
            EXPECT_EQ(link.href.find("../x"), std::string::npos) << link.href;
        }
    }
    reset_report_makers();
    // The file names come from the ids alone.
    EXPECT_TRUE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_COACHES) + "/coach_" +
                                        std::to_string(coach->id) + ".html"));
}

// A run of a site's set over one coach's page: a full one, or an update a day later (so a
// page written again shows the new date under its title, one left as it stood the old).
class CoachReportMarksTest : public CoachReportTest
{
  protected:
    COACH* coach = nullptr;
    void SetUp() override
    {
        CoachReportTest::SetUp();
        // The coach gets a value for what the cases below change, so each change starts from
        // something the page already shows.
        coach = add_coach("Sam", "Rivers", teams[0]->team_id);
        coach->teach_hitting = 60;
        coach->contract_salary = 450000;
        coach->contract_years = 3;
        coach->date_of_birth.set_date(10, 3, 1960);
        season(coach->history, teams[0]->team_id, league->league_id, 2010, 81, 81, 2, 1, 0);
    }
    void TearDown() override
    {
        // The marks are held outside the fixture and would otherwise carry over to the next test's
        // run.
        forget_report_page_marks();
        CoachReportTest::TearDown();
    }
    std::string name() const { return "coach_" + std::to_string(coach->id) + ".html"; }
    std::string stored() const { return read_page(OPEN_GAME_FOLDER_HTML_COACHES, name()); }
    // The date moves before the page is made, and only for an update. The marks are held before
    // the page is made and released after it, since only between those two calls can an unchanged
    // page be left as it stands. The team index scope spans all of it.
    void run(bool update)
    {
        if (update)
            database->world->date.add_days(1);
        REPORT_RUN_TEAM_INDEX_SCOPE scope;
        hold_report_page_marks("site", update);
        make_coach_report(coach->id);
        release_report_page_marks();
    }
    // Whether the stored page is the one a page made now, outside any run, is.
    bool is_current()
    {
        // The page made here replaces the stored one, so the old text is read first. The date
        // under the title is part of the comparison, hence a page left from an earlier day does
        // not count as current.
        const std::string before = stored();
        make_coach_report(coach->id);
        return stored() == before;
    }
    static std::string subtitle()
    {
        // Built from the world date at the moment of the call, so it must be asked for after the
        // run whose date is meant.
        return "<span class=\"subtitle\">" + std::string(get_world_date_text(8).c_str());
    }
};

TEST_F(CoachReportMarksTest, AnUpdateLeavesThePageUntilWhatItShowsChanges)
{
    const std::string page_template = paths.custom + "/templates/coach_report_page.tpl";
    // Each row changes one thing the page shows or is built from. The changes are not undone, so
    // later rows start from the coach, club, template and date that the earlier ones left.
    const struct
    {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"a rating", [&] { coach->teach_hitting = 80; }},
        {"the salary", [&] { coach->contract_salary = 900000; }},
        {"the years left", [&] { coach->contract_years = 1; }},
        {"his name", [&] { coach->set_last_name("Lake", database); }},
        {"a season of his history",
         [&] { static_cast<TEAM_HISTORY*>(coach->history.items[0])->record.w = 90; }},
        {"a season added to his history",
         [&] { season(coach->history, teams[1]->team_id, league->league_id, 2011, 1, 0, 0, 0, 0); }},
        {"his club renamed", [&] { teams[0]->nickname = "Renamed"; }},
        {"a move to the other club", [&] { coach->team_id = teams[1]->team_id; }},
        {"the league's abbreviation", [&] { league->abbr = "NEW"; }},
        {"the computer's date", [&] { set_wall_clock(report_page_fixture::FIXED_WALL_CLOCK + 2 * 86400); }},
        {"the page template edited", [&]
         { kwel_test::write_file(page_template, kwel_test::read_file(page_template) + "<!-- edited -->"); }},
        {"the page file was deleted",
         [&] { std::filesystem::remove(folder_path(OPEN_GAME_FOLDER_HTML_COACHES) + "/" + name()); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        // Traced from day D: the full run writes the page with D, the first update on D+1 leaves
        // it alone, and after the change the update on D+2 writes it with the new date.
        run(false);
        const std::string before = stored();
        run(true);
        // Nothing changed: the page stands, with the date it was made on.
        ASSERT_EQ(stored(), before);
        ASSERT_EQ(stored().find(subtitle()), std::string::npos);
        c.make();
        run(true);
        EXPECT_NE(stored().find(subtitle()), std::string::npos);
        EXPECT_TRUE(is_current());
    }
    // The row after the template edit deleted the file, so this page was made anew and still comes
    // from the edited template.
    EXPECT_NE(stored().find("<!-- edited -->"), std::string::npos);

    // Fifty on the day after tomorrow: the age changes with the date alone.
    CALENDAR_DATE birthday = database->world->date;
    // Two days ahead and 50 years back makes him 49 on the full run and on the first update, which
    // therefore leaves the page alone, and 50 on the second update, which must write it although
    // nobody touched the coach.
    birthday.add_days(2);
    coach->date_of_birth.set_date(birthday.get_day(), birthday.get_month(),
                                  static_cast<int16_t>(birthday.get_year() - 50));
    const std::string age_50 = "<td class=\"l b\">Age</td><td class=\"l\">50</td>";
    run(false);
    const std::string before = stored();
    EXPECT_EQ(before.find(age_50), std::string::npos);
    run(true);
    EXPECT_EQ(stored(), before);
    run(true);
    EXPECT_NE(stored().find(age_50), std::string::npos);
    EXPECT_TRUE(is_current());
}

TEST(ManagingHistoryTexts, PercentagesAndPostSeason)
{
    // Three decimals are shown, and the leading zero is dropped below one: 0.55 gives .550, while
    // 1.0 keeps its digit.
    EXPECT_EQ(get_managing_history_pct_text(0.55), ".550");
    EXPECT_EQ(get_managing_history_pct_text(1.0), "1.000");
    EXPECT_EQ(get_managing_history_pct_text(0.0), ".000");
    // The first argument is whether the playoffs were made, the second whether they were won. A
    // title wins over the first argument, even if that one is false.
    EXPECT_STREQ(get_managing_history_post_season_text(true, true), "Won Championship");
    EXPECT_STREQ(get_managing_history_post_season_text(false, true), "Won Championship");
    EXPECT_STREQ(get_managing_history_post_season_text(true, false), "Made Playoffs");
    EXPECT_STREQ(get_managing_history_post_season_text(false, false), "-");
}
} // namespace coach_report_test
