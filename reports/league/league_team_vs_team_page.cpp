/*
 * Builds a page with one box per team that lists its win-loss record against the opponents it has
 * met. make_league_team_vs_team sorts the teams by name, and get_opponent_lines walks that same
 * list for each box, so boxes and opponents share one order. The text nests: opponent lines go
 * into a box, boxes into a row and rows into the page's LINES, with a separate template engine for
 * each level.
 */
#include "reports/league/league_team_vs_team_page.h"

#include <string>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"

namespace league_team_vs_team_page_impl
{
// The row template is filled through BOX1 to BOX3, so this number and its placeholders must change
// together.
constexpr int32_t BOXES_PER_LINE = 3;
constexpr int32_t GAME_TYPE_REGULAR_SEASON = 0;
constexpr int32_t SPLIT_ALL = 0;
constexpr const char* TITLE = "Team vs Team Standings";

// The opponent lines of the team's box; the shading runs on across the boxes.
std::string get_opponent_lines(TEMPLATES_ENGINE* line, const TEAM* team, const PTRARRAY& teams, bool& shade)
{
    std::string lines;
    for (int32_t k = 0; k < teams.count; ++k)
    {
        const TEAM* opponent = static_cast<const TEAM*>(teams.items[k]);
        // Comparing the ids too keeps out a second object that stands for the same team.
        if (!opponent || opponent == team || opponent->team_id == team->team_id)
            continue;
        TEAM_RECORD record;
        // Worked out anew for each pair: 30 teams mean 30 * 29 = 870 calls.
        team->compute_record_split(&record, GAME_TYPE_REGULAR_SEASON, SPLIT_ALL, opponent->team_id);
        // Skipping before the flip of shade keeps the alternation unbroken by opponents not met.
        if (record.g <= 0)
            continue;
        line->clear_values();
        line->set_value("Team_ID", long_to_string(opponent->team_id));
        line->set_escaped_value("Team_Name", opponent->get_name(true).c_str());
        line->set_value("RECORD",
                        (std::string(short_to_string(record.w)) + "-" + short_to_string(record.l)).c_str());
        if (shade)
            line->set_value("LINE", "g");
        shade = !shade;
        lines.append(line->get_work_buffer());
    }
    return lines;
}
} // namespace league_team_vs_team_page_impl

KWEL_STRING make_league_team_vs_team(int32_t league_id)
{
    using namespace league_team_vs_team_page_impl;
    KWEL_STRING file_name = make_league_page_file_name(league_id, "_team_vs_team");
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    LEAGUE_PAGE page = open_league_page(league, "league_team_vs_team_page.tpl", file_name.c_str());
    if (page.is_open())
    {
        set_league_page_titles(page, league, TITLE, TITLE);
        TEMPLATES_ENGINE* line_of_boxes =
            get_template("league_team_vs_team_line.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* box = get_template("league_team_vs_team_box.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* box_line =
            get_template("league_team_vs_team_box_line.tpl", true, TEMPLATE_KIND_REPORT);
        PTRARRAY teams(30);
        league->get_teams(&teams);
        teams.sort(compare_teams_by_name, 1);
        KWEL_STRING lines("", REPORT_CONTENT_RESERVE);
        bool shade = true;
        int32_t position = 0;
        // If a template is missing, no box is made, but the page is still finished with empty
        // LINES.
        for (int32_t i = 0; line_of_boxes && box && box_line && i < teams.count; ++i)
        {
            const TEAM* team = static_cast<const TEAM*>(teams.items[i]);
            if (!team)
                continue;
            // Cleared only at the start of a row; doing it for each box would drop the boxes
            // already placed.
            if (position == 0)
                line_of_boxes->clear_values();
            ++position;
            box->clear_values();
            box->set_value("Team_ID", long_to_string(team->team_id));
            box->set_escaped_value("Team_Name", team->get_name(true).c_str());
            box->set_value("LINES", get_opponent_lines(box_line, team, teams, shade).c_str());
            line_of_boxes->set_value(("BOX" + std::to_string(position)).c_str(), box->get_work_buffer());
            if (position == BOXES_PER_LINE)
            {
                append_report_filled(lines, line_of_boxes);
                position = 0;
            }
        }
        // Seven teams fill rows of 3, 3 and 1. This appends the last, whose BOX2 and BOX3 hold
        // nothing from the row before.
        if (position > 0)
            append_report_filled(lines, line_of_boxes);
        page.page->set_value("LINES", lines.c_str());
        finish_league_page(page, league_id);
    }
    finish_report_maker();
    return file_name;
}
