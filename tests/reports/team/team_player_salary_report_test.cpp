/*
 * Checks the team salary page from its smallest part upwards: the text for an amount, the cell for
 * one player and season, and the whole page with its total row. The fixture first removes every
 * active player's contract, then sign() gives chosen players known salaries and service years.
 * Most cell tests go through cells(), which asks for ten seasons ahead, while page tests go
 * through write(), which also checks the file name and the HTML. League rules are set in each
 * test, because they decide what follows a contract's end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/team_player_salary_report.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/strict_html.h"

namespace team_player_salary_report_test
{
class TeamPlayerSalaryReportTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    void SetUp() override
    {
        LeaguePagesTest::SetUp();
        // Contracts of zero years keep players off the page, so the rows counted for the TOTAL
        // shading are just those a test signs.
        for (int32_t i = 0; i < database->active_players.count; ++i)
            static_cast<PLAYER*>(database->active_players.items[i])->contract.years = 0;
    }
    // The number of salaries is the contract's length, and the first one belongs to the current
    // season because current_year starts at 0. Clearing the contract first keeps salaries of an
    // earlier call from surviving when a player is signed again.
    static void sign(PLAYER* player, std::vector<int32_t> salaries, uint8_t service)
    {
        player->contract.clear();
        player->contract.years = static_cast<uint8_t>(salaries.size());
        player->contract.current_year = 0;
        for (size_t y = 0; y < salaries.size(); ++y)
            player->contract.set_salary(static_cast<int32_t>(y), salaries[y]);
        player->mlb_service_years = service;
    }
    // Cell 0 is the current season and cell i lies i seasons ahead. The amount each call hands
    // back is ignored here.
    std::vector<std::string> cells(PLAYER* player)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < 10; ++i)
        {
            int32_t amount = -1;
            out.emplace_back(get_salary_report_cell_text(i, player, league, &amount).c_str());
        }
        return out;
    }
    std::string name() const { return "team_" + std::to_string(teams[0]->team_id) + "_player_salary_report.html"; }
    std::string write()
    {
        EXPECT_STREQ(make_team_player_salary_report(teams[0]->team_id).c_str(), name().c_str());
        const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name());
        const strict_html::PAGE parsed = strict_html::read(page);
        EXPECT_TRUE(parsed.errors.empty()) << strict_html::join(parsed.errors);
        return page;
    }
};

TEST(SalaryTexts, ThousandsMillionsAndSmallAmounts)
{
    // The unit is chosen before rounding, so 999999 stays in thousands and reads $1000k instead of
    // $1.0m. Amounts of 800 and less carry no dollar sign. Zero and negative amounts are printed
    // in a cell but leave a total blank.
    const struct
    {
        int64_t amount;
        const char* cell;
        const char* total;
    } cases[] = {{450000, "$450k", "$450k"}, {1500000, "$1.5m", "$1.5m"}, {999999, "$1000k", "$1000k"},
                 {800, "800", "800"},        {0, "0", ""},             {-5, "-5", ""}};
    for (const auto& c : cases)
    {
        EXPECT_STREQ(get_salary_money_text(c.amount).c_str(), c.cell) << c.amount;
        EXPECT_STREQ(get_salary_total_text(c.amount).c_str(), c.total) << c.amount;
    }
}

TEST_F(TeamPlayerSalaryReportTest, ContractedSeasonsThenMinimumArbitrationAndFreeAgency)
{
    // Both limits are inclusive. With 1 year of service, cell 2 stands at 3 years and still pays
    // the minimum, cell 5 stands at 6 and is still arbitration, and cell 6 at 7 is the first one
    // past the team's control.
    league->rules_minimum_salary = 400000;
    league->rules_salary_arbitration_minimum_years = 3;
    league->rules_fa_minimum_years = 6;
    PLAYER* young = hitters[0][0];
    sign(young, {500000, 600000}, 1);
    const std::vector<std::string> c = cells(young);
    // Seasons 0-1 contracted; service 1 + 2 = 3 still a minimum season; 4 to 6
    // arbitration; beyond free agency.
    EXPECT_EQ(c[0], "$500k");
    EXPECT_EQ(c[1], "$600k");
    EXPECT_EQ(c[2], "$400k");
    for (int32_t i = 3; i <= 5; ++i)
        EXPECT_NE(c[static_cast<size_t>(i)].find("(A)"), std::string::npos) << i << " " << c[static_cast<size_t>(i)];
    // A season past free agency gives a single space, not an empty string.
    EXPECT_EQ(c[6], " ");
    EXPECT_EQ(c[9], " ");
    // An extension follows the contract.
    sign(young, {500000}, 1);
    young->contract_extension.clear();
    young->contract_extension.years = 2;
    young->contract_extension.set_salary(0, 2000000);
    young->contract_extension.set_salary(1, 2500000);
    // The contract covers cell 0 only, so the extension's first salary lands in cell 1 and its
    // second in cell 2.
    EXPECT_EQ(cells(young)[1], "$2.0m");
    EXPECT_EQ(cells(young)[2], "$2.5m");
    young->contract_extension.clear();
    // The extension has to go before the next case, or its two salaries would still fill cells 1
    // and 2.
    young->contract_extension.years = 0;
    // No arbitration in the league: minimum seasons up to free agency, no "(A)".
    league->rules_salary_arbitration_minimum_years = 0;
    const std::vector<std::string> no_arbitration = cells(young);
    EXPECT_EQ(no_arbitration[5], "$400k");
    EXPECT_EQ(no_arbitration[6], " ");
    // A league without a minimum salary: "Minimum", worth nothing in the totals.
    league->rules_minimum_salary = 0;
    // Starting from -1 shows that the call itself wrote the 0.
    int32_t amount = -1;
    EXPECT_STREQ(get_salary_report_cell_text(2, young, league, &amount).c_str(), "Minimum");
    EXPECT_EQ(amount, 0);
    // A stored contract year past the contract's ten reads its last year.
    sign(young, {1, 2, 3, 4, 5, 6, 7, 8, 9, 777000}, 1);
    // The year lies far outside the ten stored salaries, and the tenth, 777000, must be read for
    // both text and amount.
    young->contract.current_year = 200;
    EXPECT_STREQ(get_salary_report_cell_text(0, young, league, &amount).c_str(), "$777k");
    EXPECT_EQ(amount, 777000);
}

TEST_F(TeamPlayerSalaryReportTest, ThePageRowsTotalsAndTheFirstSeason)
{
    league->rules_minimum_salary = 0;
    league->rules_fa_minimum_years = 0;
    league->rules_salary_arbitration_minimum_years = 0;
    // The first season adds up to 1,950,800, which rounds to $2.0m. Only the first player has a
    // second year, hence $450k, and nobody has a third, so that total is blank.
    sign(hitters[0][0], {450000, 450000}, 9);
    sign(hitters[0][1], {1500000}, 9);
    sign(hitters[0][2], {800}, 9);
    database->world->financial_coefficient = 1.0;
    std::string page = write();
    // Three rows, highest paid first, then the TOTAL row without "g" (odd count):
    // 450,000 + 1,500,000 + 800 read $2.0m.
    EXPECT_NE(page.find("<tr class=\"\"><td class=\"l\">TOTAL</td><td><b>$2.0m</b></td><td><b>$450k</b></td>"
                        "<td><b></b></td>"),
              std::string::npos);
    // The player with $1.5m must come before the one with $450k, although he was signed after him.
    EXPECT_LT(page.find(hitters[0][1]->get_html_file_name()), page.find(hitters[0][0]->get_html_file_name()));
    EXPECT_NE(page.find(">2011<"), std::string::npos);
    EXPECT_EQ(page.find("player_0.html"), std::string::npos);
    // In the offseason the next year leads once the renewal event is past.
    league->league_state = 4;
    page = write();
    EXPECT_NE(page.find("<td class=\"hsu\">2012</td>"), std::string::npos);
    // With no such event in the list the page led with 2012. Adding one for this league brings
    // 2011 back to the front.
    auto* renewal = new LEAGUE_EVENT();
    renewal->type = 17;
    renewal->league_id = league->league_id;
    renewal->start_date.set_date(1, 12, 2011);
    database->world->events.add(renewal);
    EXPECT_NE(write().find("<td class=\"hsu\">2011</td>"), std::string::npos);
    // An even number of rows shades the TOTAL row.
    sign(hitters[0][3], {900}, 9);
    EXPECT_NE(write().find("<tr class=\"g\"><td class=\"l\">TOTAL</td>"), std::string::npos);
}

TEST_F(TeamPlayerSalaryReportTest, AWrongTeamWritesNothingAndTheRunHasTheMaker)
{
    reset_report_page_errors();
    EXPECT_STREQ(make_team_player_salary_report(999).c_str(), "team_999_player_salary_report.html");
    EXPECT_FALSE(
        std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/team_999_player_salary_report.html"));
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{"Wrong Team ID in team salary report"}));
    give_hostile_names();
    // After the fixture's clearing, this contract is what gives the page a player row that can
    // carry a name.
    sign(hitters[0][0], {450000}, 1);
    install_built_report_makers();
    REPORT_MAKER_ARGS args;
    args.id = teams[0]->team_id;
    make_report_page(REPORT_TEAM_PLAYER_SALARY_REPORT, args);
    // The makers are reset before the page is read, which is fine because the file is already on
    // disk.
    reset_report_makers();
    const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name());
    EXPECT_EQ(page.find("stand-in"), std::string::npos);
    EXPECT_EQ(page.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos);
    EXPECT_TRUE(strict_html::read(page).errors.empty());
}
} // namespace team_player_salary_report_test
