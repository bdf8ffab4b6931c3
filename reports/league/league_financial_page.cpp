/*
 * Builds a league's financial page in one open file. The start template is filled with six team
 * rankings and the table of best-paid players and appended first; one section per team, sorted by
 * name, and the end template follow, so the order of the appends is the order on the page. The
 * rankings and the player table are made as text by make_box and make_players, which leave their
 * place blank when one of their templates is missing.
 */
#include "reports/league/league_financial_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "reports/team/team_financial_report.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/list_texts.h"
#include "util/number_texts.h"

namespace league_financial_page_impl
{
// Shared by the partial sort and the print loop in make_players: players beyond this count are not
// put in order, so the loop must not go further than the sort.
constexpr int32_t PLAYERS_SHOWN = 25;

TEMPLATES_ENGINE* fetch(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// One ranking: its title, how its values print and the function that reads a team's value.
struct BOX
{
    const char* title;
    bool count; // attendance: a head count, not money
    int64_t (*key)(TEAM& team);
};

// The position decides the place on the page: Payroll fills BOX1 and Current Budget BOX6. Payroll
// is widened to 64 bits before the staff salaries are added, so the sum can't overflow 32 bits.
const BOX BOXES[] = {
    {"Payroll", false,
     [](TEAM& t) { return static_cast<int64_t>(t.compute_payroll(false)) + t.compute_staff_salaries(); }},
    {"Attendance", true, [](TEAM& t) { return static_cast<int64_t>(t.finances.attendance); }},
    {"Gate Revenue", false, [](TEAM& t) { return static_cast<int64_t>(t.finances.gate_revenue); }},
    {"Media Revenue", false, [](TEAM& t) { return static_cast<int64_t>(t.finances.media_revenue); }},
    {"Merchandising", false, [](TEAM& t) { return static_cast<int64_t>(t.finances.merchandising_revenue); }},
    {"Current Budget", false, [](TEAM& t) { return static_cast<int64_t>(t.finances.budget); }},
};

// The formatter is given 32 bits, so larger amounts stop at the limit: 3,000,000,000 prints as
// 2,147,483,647 instead of wrapping round to a negative sum.
std::string money(int64_t amount)
{
    return db->format_money(static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX)), true).c_str();
}

// One ranking box: the highest first, equal values by team id, so the plain order of a
// tie is always the same.
std::string make_box(const BOX& box, const PTRARRAY& list)
{
    TEMPLATES_ENGINE* start = fetch("league_financial_report_box_start.tpl");
    TEMPLATES_ENGINE* line = fetch("league_financial_report_box_line.tpl");
    TEMPLATES_ENGINE* end = fetch("league_financial_report_box_end.tpl");
    if (!start || !line || !end)
        return "";
    // Each team's value is computed once and kept beside it, so the sort does not work out a
    // payroll again at every comparison.
    std::vector<std::pair<int64_t, TEAM*>> ranked;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.items[i]))
            ranked.emplace_back(box.key(*team), team);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b)
                     { return a.first != b.first ? a.first > b.first : a.second->team_id < b.second->team_id; });
    start->clear_values();
    start->set_value("TITLE", box.title);
    start->set_value("SORTCODE", box.count ? "n" : "u");
    std::string text = start->get_work_buffer();
    bool shade = true;
    int32_t rank = 0;
    for (const auto& [value, team] : ranked)
    {
        line->clear_values();
        // Ties do not share a rank: values of 50, 40 and 40 are numbered 1, 2 and 3.
        line->set_value("RANK", long_to_string(++rank));
        line->set_value("TEAM_ID", long_to_string(team->team_id));
        line->set_escaped_value("TEAM_NAME", team->get_name(true).c_str());
        // The texts are temporaries that live until the end of this statement, so their c_str()
        // must be used within the call and not stored.
        line->set_value("VALUE", box.count ? long_to_string_with_commas(static_cast<int32_t>(value)).c_str()
                                           : money(value).c_str());
        if (shade)
            line->set_value("CLASS", "g");
        shade = !shade;
        text += line->get_work_buffer();
    }
    end->clear_values();
    return text + end->get_work_buffer();
}

std::string make_players(int32_t league_id)
{
    TEMPLATES_ENGINE* start = fetch("league_financial_report_players_start.tpl");
    TEMPLATES_ENGINE* line = fetch("league_financial_report_players_line.tpl");
    TEMPLATES_ENGINE* end = fetch("league_financial_report_players_end.tpl");
    if (!start || !line || !end)
        return "";
    PTRARRAY players(256);
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
        if (player && !player->retired && !player->is_deleted() && player->league_id == league_id)
            players.add(player);
    }
    players.sort_head(compare_players_by_current_salary, 0, PLAYERS_SHOWN);
    start->clear_values();
    std::string text = start->get_work_buffer();
    bool shade = true;
    // n is the printed rank and n - 1 the index; a league with 12 players gets 12 lines.
    for (int32_t n = 1; n <= PLAYERS_SHOWN && n <= players.count; ++n)
    {
        const auto* player = static_cast<const PLAYER*>(players.items[n - 1]);
        line->clear_values();
        line->set_value("RANK", long_to_string(n));
        line->set_value("PLAYER_ID", long_to_string(player->id));
        line->set_escaped_value("PLAYER_NAME", player->get_full_name(false).c_str());
        // The team link only for a team there is.
        if (const TEAM* team = db->get_team(player->team_id))
        {
            // For team 12 the link goes to team_12.html under teams. A player without a team keeps
            // blank cells, because the line was cleared before.
            const std::string file = "team_" + std::to_string(team->team_id) + ".html";
            line->set_value("TEAM_ID", long_to_string(team->team_id));
            line->set_value("TEAM_NAME", make_site_link("teams", file.c_str(), team->get_name(false).c_str()).c_str());
        }
        line->set_value("VALUE", money(get_current_year_salary(*player)).c_str());
        if (shade)
            line->set_value("CLASS", "g");
        shade = !shade;
        text += line->get_work_buffer();
    }
    players.clear();
    end->clear_values();
    return text + end->get_work_buffer();
}
} // namespace league_financial_page_impl

KWEL_STRING make_league_financial_page(int32_t league_id)
{
    using namespace league_financial_page_impl;
    // Made before anything can fail, since it is the answer even when no page is written.
    KWEL_STRING file_name = make_league_page_file_name(league_id, "_financial_report");
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    LEAGUE_PAGE page = open_league_page(league, "league_financial_report_start.tpl", file_name.c_str());
    // The league is used below without a check of its own, so this relies on no page being open
    // for an unknown league.
    if (page.is_open())
    {
        page.page->set_escaped_value("TITLE", (std::string("League Financial Report for ") + league->name.c_str()).c_str());
        page.page->set_escaped_value("LEAGUE_NAME", league->name.c_str());
        page.page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
        page.page->set_value("LEAGUE_TITLE_BAR",
                             make_league_title_bar(league, get_world_date_text(2).c_str(), "Financial Report").c_str());
        PTRARRAY teams(64);
        league->get_teams(&teams);
        // BOXES counts from 0 and the placeholders from 1; a further box needs a matching BOX7 in
        // the start template.
        for (size_t k = 0; k < std::size(BOXES); ++k)
            page.page->set_value(("BOX" + std::to_string(k + 1)).c_str(), make_box(BOXES[k], teams).c_str());
        page.page->set_value("PLAYERS", make_players(league_id).c_str());
        page.page->append_buffer_to_file(page.file);

        // Sorting this late does no harm to the boxes, which rank their own lists; the name order
        // is for the sections below.
        teams.sort(compare_teams_by_name, 1);
        TEMPLATES_ENGINE* section = fetch("league_financial_report_team.tpl");
        TEMPLATES_ENGINE* content = fetch("team_financial_report_content.tpl");
        KWEL_STRING block("", 32768);
        // Without the section template the loop is skipped, and the page goes straight to its end.
        for (int32_t i = 0; section && i < teams.count; ++i)
        {
            add_team_financial_block(static_cast<TEAM*>(teams.items[i]), league, block, content);
            section->clear_values();
            section->set_value("CONTENT", block.c_str());
            section->append_buffer_to_file(page.file);
        }
        teams.clear();
        if (TEMPLATES_ENGINE* end = fetch("league_financial_report_end.tpl"))
        {
            end->clear_values();
            set_page_footer_and_bottom_line(end);
            end->append_buffer_to_file(page.file);
        }
        // Outside the check for the end template, so the file is closed even when that one is
        // missing.
        page.page->close_target_file(page.file);
    }
    // Runs whether or not a page was opened.
    finish_report_maker();
    return file_name;
}
