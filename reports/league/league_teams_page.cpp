/*
 * Makes the teams page and the history page of a league. The teams page walks sub-leagues and
 * divisions and shows the teams of a division three to a row, ordered by games behind; team tables
 * are set into a row and the rows are collected for CONTENT. The history page has no such walk and
 * only sets its titles and one block of links or its replacement. Both fill the page only if it
 * opened, and both answer the file name either way.
 */
#include "reports/league/league_teams_page.h"

#include <string>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_report.h"
#include "reports/league/league_report_parts.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"

namespace league_teams_page_impl
{
constexpr int32_t TEAMS_PER_LINE = 3;

// The engines are fetched as the object is built, once for a page, and are not freed here. The row
// and team engines are tested before use, and the headers go through the test in append_titled.
struct TEAMS_TEMPLATES
{
    TEMPLATES_ENGINE* sub_league_header =
        get_template("league_teams_page_sub_league_header.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* sub_league_footer =
        get_template("league_teams_page_sub_league_footer.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* division_header =
        get_template("league_teams_page_division_header.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* division_footer =
        get_template("league_teams_page_division_footer.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* line = get_template("league_teams_page_division_line.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* team = get_template("league_teams_page_team_table.tpl", true, TEMPLATE_KIND_REPORT);
};

// A null engine leaves out the heading only; what follows it is still written.
void append_titled(KWEL_STRING& content, TEMPLATES_ENGINE* engine, const char* placeholder, const char* title)
{
    if (!engine)
        return;
    engine->clear_values();
    engine->set_escaped_value(placeholder, title);
    append_report_filled(content, engine);
}

// A division without teams still gets its title and footer. The month is passed on unchanged to
// each team table.
void append_division(KWEL_STRING& content, TEAMS_TEMPLATES& t, const DIVISION* division, int32_t month)
{
    append_titled(content, t.division_header, "DIVISION_TITLE", division->name.c_str());
    PTRARRAY teams(30);
    // Ids that name no team are left out.
    for (int32_t k = 0; k < division->teams.count; ++k)
        if (TEAM* team = db->get_team(division->get_team_id(k)))
            teams.add(team);
    // Relies on the caller having run compute_games_behind for the league.
    teams.sort(compare_teams_by_games_behind, 1);
    int32_t position = 0;
    // Without the row or team template the loop does not start and position stays 0, so the step
    // after it does not touch a null row engine either.
    for (int32_t k = 0; t.line && t.team && k < teams.count; ++k)
    {
        const TEAM* team = static_cast<const TEAM*>(teams.items[k]);
        // A new row begins here. Clearing the engine at any other position would lose the tables
        // already set into it.
        if (position == 0)
            t.line->clear_values();
        ++position;
        t.team->clear_values();
        t.team->set_escaped_value("TEAM_LOGO", get_report_image_url(team->logo_file.c_str()).c_str());
        t.team->set_value("TEAM_ID", long_to_string(team->team_id));
        t.team->set_escaped_value("TEAM_NAME",
                                  (std::string(team->name.c_str()) + " " + team->nickname.c_str()).c_str());
        t.team->set_value("MONTH", long_to_string(month));
        // The filled team table is markup and is set as it stands, whereas the name and logo above
        // are escaped.
        t.line->set_value(("TEAM_" + std::to_string(position)).c_str(), t.team->get_work_buffer());
        if (position == TEAMS_PER_LINE)
        {
            append_report_filled(content, t.line);
            position = 0;
        }
    }
    // Five teams make a row of 3 and one of 2. The second is appended here, with TEAM_3 left
    // without a value by the clearing at its start.
    if (position > 0)
        append_report_filled(content, t.line);
    append_report_cleared(content, t.division_footer);
}
} // namespace league_teams_page_impl

KWEL_STRING make_league_teams_page(int32_t league_id, int16_t month)
{
    using namespace league_teams_page_impl;
    KWEL_STRING file_name = make_league_page_file_name(league_id, "_teams");
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    // A month of 1 or more is taken as given. For 0 or less the month of the world's date is used,
    // and without a database or world the argument passes through as it came: 4 stays 4, while 0
    // becomes the current month of the world.
    const int32_t shown_month = month >= 1 || !db || !db->world ? month : db->world->date.get_month();
    LEAGUE_PAGE page = open_league_page(league, "league_teams_page.tpl", file_name.c_str());
    if (page.is_open())
    {
        set_league_page_titles(page, league, "Teams", "Teams");
        // The standings page leaves wild-card values behind: the divisions' own order first.
        league->compute_games_behind();
        TEAMS_TEMPLATES t;
        KWEL_STRING content("", REPORT_CONTENT_RESERVE);
        for (int32_t i = 0; i < league->sub_leagues.count; ++i)
        {
            const SUB_LEAGUE* sub_league = league->get_sub_league(i);
            // An empty slot is passed over and the remaining sub-leagues are still written.
            if (!sub_league)
                continue;
            append_titled(content, t.sub_league_header, "SUBLEAGUE_TITLE", sub_league->name.c_str());
            for (int32_t d = 0; d < sub_league->divisions.count; ++d)
                if (const DIVISION* division = sub_league->get_division(d))
                    append_division(content, t, division, shown_month);
            append_report_cleared(content, t.sub_league_footer);
        }
        page.page->set_value("CONTENT", content.c_str());
        finish_league_page(page, league_id);
    }
    // Placed after the block so that it also runs when the page did not open.
    finish_report_maker();
    return file_name;
}

// Sets its titles directly rather than through set_league_page_titles, since the heading is built
// around the league's name.
KWEL_STRING make_league_history_page(int32_t league_id)
{
    KWEL_STRING file_name = make_league_page_file_name(league_id, "_history");
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    LEAGUE_PAGE page = open_league_page(league, "league_history_page.tpl", file_name.c_str());
    if (page.is_open())
    {
        const std::string title = std::string("League History Page for ") + league->name.c_str();
        page.page->set_escaped_value("TITLE", title.c_str());
        page.page->set_escaped_value("LEAGUE_NAME", league->name.c_str());
        // The links into the history section only where the section is on the site.
        const bool on_site = is_history_section_on_site(league_id);
        // Both templates receive the same two values, so either may use them. If the chosen one
        // cannot be had, HISTORY_LINKS stays unset and the page is still finished.
        if (TEMPLATES_ENGINE* links = get_template(
                on_site ? "league_history_page_links.tpl" : "league_history_page_none.tpl", true, TEMPLATE_KIND_REPORT))
        {
            links->set_value("LEAGUE_ID", long_to_string(league_id));
            links->set_escaped_value("LEAGUE_NAME", league->name.c_str());
            page.page->set_value("HISTORY_LINKS", links->get_work_buffer());
        }
        finish_league_page(page, league_id);
    }
    finish_report_maker();
    return file_name;
}
