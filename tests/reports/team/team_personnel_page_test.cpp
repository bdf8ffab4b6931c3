/*
 * Writes a team's personnel page to the HTML folder, reads it back and checks who is listed, in
 * what order, under which titles and with which links. The fixture empties every team of its
 * coaches, so a page holds just the staff a test hires. Tests change the database through hire()
 * and the world's two options, then call lines(), which writes the page anew, parses it strictly
 * and boils each row down to one string. The same page is also written inside a run scope and
 * through the report maker registry, to show that those routes serve it too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/team_personnel_page.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace team_personnel_page_test
{
class TeamPersonnelPageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the loop below works on the database's
        // coaches.
        LeaguePagesTest::SetUp();
        // Only the staff each test hires.
        for (int32_t i = 0; i < database->coaches.count; ++i)
            if (auto* coach = static_cast<COACH*>(database->coaches.items[i]))
                coach->team_id = 0;
    }
    // Names are set before the coach joins the database, the team and role after it. The pointer
    // is returned so that a test can change the coach later, for instance mark him deleted or move
    // him to another team.
    COACH* hire(const char* last, uint8_t position, uint8_t occupation, int32_t team_id)
    {
        auto* coach = new COACH();
        coach->set_first_name("Al", database);
        coach->set_last_name(last, database);
        database->add_coach(coach);
        coach->team_id = team_id;
        coach->position = position;
        coach->occupation = occupation;
        coach->contract_salary = 1500000;
        coach->contract_years = 2;
        return coach;
    }
    std::string name() const { return "team_" + std::to_string(teams[0]->team_id) + "_personnel.html"; }
    // Each line: "class|name|occupation".
    std::vector<std::string> lines()
    {
        // Writing happens here on every call, so a change made to the database between two calls
        // shows in the second result.
        EXPECT_STREQ(make_team_personnel_report(teams[0]->team_id).c_str(), name().c_str());
        const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name());
        const strict_html::PAGE parsed = strict_html::read(page);
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
        std::vector<std::string> out;
        for (size_t at = page.find("<tr class=\""); at != std::string::npos; at = page.find("<tr class=\"", at + 1))
        {
            // The marker `<tr class="` is 11 characters long, so the row's class starts at offset
            // 11 and runs to the next quote. Heading rows have class "hd" and are left out.
            const std::string row = page.substr(at, page.find("</tr>", at) - at);
            if (row.rfind("<tr class=\"hd\"", 0) == 0)
                continue;
            // The name is the text of the row's first link, and the occupation is the first
            // left-aligned cell after it, whose opening tag is 14 characters long. A shaded row
            // for Al Boss, Manager becomes "g|Al Boss|Manager".
            const size_t link = row.find("\">", row.find("<a ")) + 2;
            const size_t job = row.find("<td class=\"l\">", link) + 14;
            out.push_back(row.substr(11, row.find('"', 11) - 11) + "|" + row.substr(link, row.find('<', link) - link) +
                          "|" + row.substr(job, row.find('<', job) - job));
        }
        return out;
    }
};

TEST_F(TeamPersonnelPageTest, ManagersThenStaffByRoleAndNameUnderTheWorldsOptions)
{
    auto* manager = new HUMAN_MANAGER();
    manager->set_first_name("Real", database);
    manager->set_last_name("User", database);
    database->add_human_manager(manager);
    manager->team_id = teams[0]->team_id;
    // Hired out of page order on purpose. The position decides the order, 1 before 2, 6, 7 and 8.
    // The three with position 7 come out by last name, Adams, Baker, Cook, although their
    // occupations 9, 8, 7 run the other way.
    hire("Trainer", 8, 12, teams[0]->team_id);
    hire("Chief", 6, 6, teams[0]->team_id);
    hire("Cook", 7, 7, teams[0]->team_id);
    hire("Baker", 7, 8, teams[0]->team_id);
    hire("Adams", 7, 9, teams[0]->team_id);
    hire("Boss", 1, 2, teams[0]->team_id);
    hire("Odd", 2, 0, teams[0]->team_id);
    // Neither of these two may appear: one belongs to another team, the other is marked deleted.
    hire("Elsewhere", 1, 2, teams[1]->team_id);
    hire("Gone", 4, 4, teams[0]->team_id)->deleted = 1;
    // Turning scouting off drops positions 6 and 7, turning coaching off drops 1, 2 and 8, and the
    // human manager stays in all four cases. Shading counts the rows really written, so Al Chief
    // is unshaded as second row in the third case, and unshaded as fourth row in the first.
    const struct
    {
        uint8_t scouting, coaching;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 1,
         {"g|Real User|General Manager", "|Al Boss|Manager", "g|Al Odd|-", "|Al Chief|Scouting Director",
          "g|Al Adams|Scout", "|Al Baker|Scout", "g|Al Cook|Scout", "|Al Trainer|Team Trainer"}},
        {0, 1, {"g|Real User|General Manager", "|Al Boss|Manager", "g|Al Odd|-", "|Al Trainer|Team Trainer"}},
        {1, 0,
         {"g|Real User|General Manager", "|Al Chief|Scouting Director", "g|Al Adams|Scout", "|Al Baker|Scout",
          "g|Al Cook|Scout"}},
        {0, 0, {"g|Real User|General Manager"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.scouting) + std::to_string(c.coaching));
        database->world->complete_scouting_system = c.scouting;
        database->world->complete_coaching_system = c.coaching;
        EXPECT_EQ(lines(), c.lines);
    }
    // The page on disk is now that of the last case, where the human manager is the only row, and
    // it must still link to his own page.
    const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name());
    EXPECT_NE(page.find("human_manager_" + std::to_string(manager->id) + ".html"), std::string::npos);
}

TEST_F(TeamPersonnelPageTest, ARunListsTheStaffAsAPageAloneAndTheNextRunSeesAHireAway)
{
    database->world->complete_scouting_system = 1;
    database->world->complete_coaching_system = 1;
    hire("Boss", 1, 2, teams[0]->team_id);
    COACH* hired_away = hire("Chief", 6, 6, teams[0]->team_id);
    hire("Elsewhere", 1, 2, teams[1]->team_id);
    const std::vector<std::string> alone = lines();
    EXPECT_EQ(alone, (std::vector<std::string>{"g|Al Boss|Manager", "|Al Chief|Scouting Director"}));
    {
        // Another team's page is written first, so the second page of the run must still pick out
        // its own team's staff.
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        make_team_personnel_report(teams[1]->team_id);
        EXPECT_EQ(lines(), alone);
    }
    // The move happens between the two scopes, when no run is open. The second run must therefore
    // gather the staff afresh and list Chief with the other team alone.
    hired_away->team_id = teams[1]->team_id;
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        EXPECT_EQ(lines(), (std::vector<std::string>{"g|Al Boss|Manager"}));
        make_team_personnel_report(teams[1]->team_id);
        const std::string other = read_page(OPEN_GAME_FOLDER_HTML_TEAMS,
                                            "team_" + std::to_string(teams[1]->team_id) + "_personnel.html");
        EXPECT_NE(other.find("Al Chief"), std::string::npos);
    }
}

TEST_F(TeamPersonnelPageTest, AWrongTeamWritesNothingHostileNamesStayTextAndTheRunHasTheMaker)
{
    reset_report_page_errors();
    // An unknown team still yields the file name it would have had, but no file and exactly one
    // error message.
    EXPECT_STREQ(make_team_personnel_report(999).c_str(), "team_999_personnel.html");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/team_999_personnel.html"));
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"Wrong Team ID in team roster page"}));

    give_hostile_names();
    // The script text must reach the reader as text, so it is absent from the raw page yet present
    // in the parsed text. The first name checks that a path-like name never gets into a link.
    hire(league_pages_fixture::HOSTILE_SCRIPT, 1, 2, teams[0]->team_id)->set_first_name("../x", database);
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = teams[0]->team_id;
    make_report_page(REPORT_TEAM_PERSONNEL_REPORT, args);
    reset_report_makers();
    const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name());
    EXPECT_EQ(page.find("stand-in"), std::string::npos);
    EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    const strict_html::PAGE parsed = strict_html::read(page);
    EXPECT_NE(parsed.text.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    for (const strict_html::LINK& link : parsed.links)
        EXPECT_EQ(link.href.find("../x"), std::string::npos) << link.href;
}
} // namespace team_personnel_page_test
