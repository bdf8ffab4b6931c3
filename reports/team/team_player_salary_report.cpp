/*
 * Shows what a team owes or may expect to pay its players over ten seasons.
 * get_salary_report_cell_text settles each cell from the contract, the extension or the league's
 * service rules, and returns both the text and the amount behind it. The page adds up those
 * amounts for its last row, so the totals are sums of amounts already scaled by the currency
 * factor and rounded, and must not be scaled again. The text helpers only format; they expect
 * scaled money.
 */
#include "reports/team/team_player_salary_report.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_contract.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "reports/team/team_financial_report.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/random_numbers.h"

namespace team_player_salary_report_impl
{
constexpr int32_t SEASONS = 10;
// The highest index into a contract's salaries, which run from 0 to 9.
constexpr int32_t LAST_CONTRACT_YEAR = 9;
constexpr int32_t LEAGUE_EVENT_CONTRACT_RENEWALS = 17;
constexpr uint8_t OFFSEASON = 4;

// Falls back to 1.0 without a database or world, which leaves amounts unchanged.
double coefficient()
{
    return db && db->world ? db->world->financial_coefficient : 1.0;
}

// From 1,000,000 on, millions with one decimal; below that, whole thousands, rounded, so 449,600
// gives "$450k". Both callers keep small amounts away from it, as 300 would turn into "$0k".
std::string thousands_or_millions(int64_t a)
{
    if (a > 999999)
        return std::string("$") + get_double_string(static_cast<double>(a) / 1000000.0, 1).c_str() + "m";
    return "$" + std::to_string(round_to_long(static_cast<double>(a) / 1000.0)) + "k";
}

// The seasons' contracted salaries from the current year on, the extension after them.
std::vector<int32_t> salary_line(const PLAYER& player)
{
    // Index 0 is the current contract year. With current_year 2, a contract of 4 years and an
    // extension of 2 paid years, the line holds years 2 and 3 of the contract and then years 0 and
    // 1 of the extension, four entries in all. The extension follows directly, without a gap.
    std::vector<int32_t> line;
    const PLAYER_CONTRACT& now = player.contract;
    // The start is held to 9 at most, so a larger current_year cannot read past the salaries. The
    // first salary of 0 ends the contract even when years remain.
    for (int32_t y = std::min<int32_t>(now.current_year, LAST_CONTRACT_YEAR);
         y <= LAST_CONTRACT_YEAR && y < now.get_years() && now.get_salary(y) != 0; ++y)
        line.push_back(now.get_salary(y));
    // The extension is read from its own year 0 and ends at its first salary of 0; its number of
    // years is not asked.
    for (int32_t y = 0; y <= LAST_CONTRACT_YEAR && player.contract_extension.get_salary(y) != 0; ++y)
        line.push_back(player.contract_extension.get_salary(y));
    return line;
}
} // namespace team_player_salary_report_impl

// Amounts from -999 to 999 are written as plain digits without "$"; from 1000 on they become
// thousands, so 999 stays "999" and 1000 gives "$1k".
KWEL_STRING get_salary_money_text(int64_t amount)
{
    using namespace team_player_salary_report_impl;
    if (amount <= 999 && amount > -1000)
        return KWEL_STRING(std::to_string(amount).c_str());
    return KWEL_STRING(thousands_or_millions(amount).c_str());
}

// Differs from a cell's text in leaving 0 and less empty, so a season without any money has a
// blank total and not "0".
KWEL_STRING get_salary_total_text(int64_t total)
{
    using namespace team_player_salary_report_impl;
    if (total <= 0)
        return KWEL_STRING("");
    if (total < 1000)
        return KWEL_STRING(std::to_string(total).c_str());
    return KWEL_STRING(thousands_or_millions(total).c_str());
}

// Contracted money comes first, then the status projected from service years. The blank text and
// the amount 0 set at the start stand for every case not handled below: no player, a season
// outside 0 to 9, or a season after he can leave.
KWEL_STRING get_salary_report_cell_text(int32_t season, PLAYER* player, const LEAGUE* league, int32_t* amount)
{
    using namespace team_player_salary_report_impl;
    int32_t shown = 0;
    KWEL_STRING text(" ");
    // Sets the amount and its text together so that they agree. The factor is applied before
    // formatting: 400,000 at a factor of 1.5 is kept as 600,000 and shown as "$600k".
    const auto money = [&](int64_t a)
    {
        shown = round_to_long(static_cast<double>(a) * coefficient());
        text = get_salary_money_text(shown);
    };
    if (player && season == 0)
    {
        const int32_t salary = get_current_year_salary(*player);
        if (salary != 0)
            money(salary);
    }
    else if (player && league && season > 0 && season < SEASONS)
    {
        const std::vector<int32_t> line = salary_line(*player);
        // A season past the end of the line counts as not contracted. In season 1 the league is
        // then asked whether the player becomes a free agent, and if so the cell stays blank
        // whatever his service years say.
        const int32_t contracted = static_cast<size_t>(season) < line.size() ? line[static_cast<size_t>(season)] : 0;
        if (contracted != 0)
            money(contracted);
        else if (!(season == 1 && league->will_be_free_agency_eligible(player->id)))
        {
            // Service years the player will have by that season. With an arbitration minimum of 3,
            // a free agency minimum of 6 and 2 years served, season 1 (3 years) is a minimum
            // season, seasons 2 to 4 (4 to 6 years) are arbitration seasons and season 5 (7 years)
            // is blank. An arbitration minimum of 0 means no arbitration: minimum seasons then
            // last up to the free agency limit.
            const int32_t s = player->mlb_service_years + season;
            const int32_t a = league->rules_salary_arbitration_minimum_years;
            const int32_t f = league->rules_fa_minimum_years;
            const bool minimum = a != 0 ? s <= a : s <= f;
            const bool arbitration = a != 0 && s > a && s <= f;
            if (minimum)
            {
                // Without a minimum salary in the rules the word stands in for the money and the
                // amount stays 0, so the season adds nothing to the total.
                if (league->rules_minimum_salary != 0)
                    money(league->rules_minimum_salary);
                else
                    text = "Minimum";
            }
            else if (arbitration)
            {
                // A scratch contract that the league fills with its projected renewal; the
                // player's own contract is not the one written to. Its first year alone is used,
                // for whichever arbitration season is asked.
                PLAYER_CONTRACT renewal;
                renewal.clear();
                league->make_renewal_contract(player, &renewal);
                // Not done through money, as the text differs: 2,500,000 gives "$2.5m(A)", while
                // 999 or less gives a bare "(A)" whose amount still counts in the total.
                shown = round_to_long(static_cast<double>(renewal.get_salary(0)) * coefficient());
                std::string cell = shown > 999 ? thousands_or_millions(shown) : "";
                text = (cell + "(A)").c_str();
            }
        }
    }
    if (amount)
        *amount = shown;
    return text;
}

KWEL_STRING make_team_player_salary_report(int32_t team_id)
{
    using namespace team_player_salary_report_impl;
    const std::string name = "team_" + std::to_string(team_id) + "_player_salary_report.html";
    KWEL_STRING file_name(name.c_str());
    report_file_needs_update();
    TEAM* team = db ? db->get_team(team_id) : nullptr;
    const LEAGUE* league = team ? db->get_league(team->league_id) : nullptr;
    if (!team || !league)
    {
        // Without the team or its league there are no seasons to head the columns.
        if (db)
            report_page_error("Wrong Team ID in team salary report");
        finish_report_maker();
        return file_name;
    }
    FOLDER folder;
    TEMPLATES_ENGINE* page = get_template("team_player_salary_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page && get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder)
                          ? page->open_target_file(folder, name.c_str())
                          : nullptr;
    if (!file)
    {
        finish_report_maker();
        return file_name;
    }
    set_team_page_head(page, team, "Team Salary");
    // The first column is headed by the league's season. In the offseason it moves on by one as
    // soon as no contract renewals event is pending for the league, because the current contract
    // year then belongs to the coming season.
    int32_t first = league->season_year;
    if (league->league_state == OFFSEASON &&
        !(db->world && db->world->has_pending_event(LEAGUE_EVENT_CONTRACT_RENEWALS, league->league_id)))
        ++first;
    for (int32_t i = 0; i < SEASONS; ++i)
        page->set_value(("Year" + std::to_string(i)).c_str(), long_to_string(first + i));

    TEMPLATES_ENGINE* line = get_template("team_player_salary_line.tpl", true, TEMPLATE_KIND_REPORT);
    KWEL_STRING content("", 16384);
    // Sums in 64 bits, since the cells are 32-bit amounts and a whole organisation's sum could
    // outgrow that.
    int64_t totals[SEASONS] = {};
    // Rebuilds the team's own player_list, which the loop below then reads; without it the loop
    // would see whatever list was there before.
    team->build_organization_player_list();
    PTRARRAY players(64);
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(team->player_list.items[i]);
        if (player && get_current_year_salary(*player) != 0)
            players.add(player);
    }
    players.sort(compare_players_by_current_salary, 0);
    bool shade = true;
    for (int32_t p = 0; line && p < players.count; ++p)
    {
        auto* player = static_cast<PLAYER*>(players.items[p]);
        line->clear_values();
        line->set_value("Player_ID", long_to_string(player->id));
        line->set_value("Player_Name",
                        make_site_link("players", player->get_html_file_name(), player->get_full_name(false).c_str())
                            .c_str());
        // Each cell is made once and used for both the text and the total, so a column's total
        // matches the cells above it.
        for (int32_t i = 0; i < SEASONS; ++i)
        {
            int32_t amount = 0;
            const KWEL_STRING cell = get_salary_report_cell_text(i, player, league, &amount);
            line->set_value(("Year" + std::to_string(i)).c_str(), cell.c_str());
            totals[i] += amount;
        }
        if (shade)
            line->set_value("CLASS", "g");
        shade = !shade;
        content.append(line->get_work_buffer());
    }
    players.clear();
    if (line)
    {
        // The total reuses the players' line template, so the last player's values and shading
        // must go first. The row carries on the alternation and is written even when no player is
        // under contract, with its amounts blank.
        line->clear_values();
        line->set_value("Player_ID", "0");
        line->set_value("Player_Name", "TOTAL");
        for (int32_t i = 0; i < SEASONS; ++i)
            line->set_value(("Year" + std::to_string(i)).c_str(),
                            (std::string("<b>") + get_salary_total_text(totals[i]).c_str() + "</b>").c_str());
        if (shade)
            line->set_value("CLASS", "g");
        content.append(line->get_work_buffer());
    }
    page->set_value("CONTENT", content.c_str());
    page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
    set_page_footer_and_bottom_line(page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    finish_report_maker();
    return file_name;
}
