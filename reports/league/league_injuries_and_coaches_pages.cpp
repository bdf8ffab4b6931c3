/*
 * Makes two league pages in two different ways. The injury report is streamed: its header goes to
 * the file first, then append_team_table adds a start, the rows and an end for each team with an
 * injured player, and the footer closes it. The coaches page gathers its rows in one string and
 * puts them into the page template before that is written. In both, one line template is cleared
 * and filled again for each row, so a row must be appended before the next is begun.
 */
#include "reports/league/league_injuries_and_coaches_pages.h"

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/database/injury.h"
#include "model/people/coach.h"
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/vocabulary_texts.h"

namespace league_injuries_and_coaches_pages_impl
{
constexpr int8_t DATE_FORM_NUMERIC = 2;

// Gives an HTML colour of six hex digits, padded with zeros: 255 becomes "#0000FF".
std::string colour_text(int32_t colour)
{
    char text[16];
    // The mask keeps the low 24 bits. Without it a negative colour would print more than six
    // digits; with it -1 gives "#FFFFFF".
    std::snprintf(text, sizeof text, "#%06lX", static_cast<unsigned long>(colour) & 0xFFFFFFUL);
    return text;
}

std::string get_out_for(const PLAYER* player)
{
    // Tested first, so that a career-ending injury shows no remaining time, whatever injury_left
    // holds.
    if (player->injury_career_ending)
        return translate("Career Over!");
    return get_duration_string(player->injury_left, false).c_str();
}

// Answers one of three states: not on the list, on it with days still to serve, or on it with none
// left. With 12 days left on the 60-day list the text is "12 day(s) left (60-day DL)".
std::string get_disabled_list_state(const TEAM* team, const PLAYER* player)
{
    if (!team->is_on_disabled_list(player->id))
        return translate("Not on DL");
    // Both branches are made std::string so that the conditional has one type and the suffix below
    // can be added to it.
    std::string state = player->injury_dl_left != 0
                            ? std::string(long_to_string(player->injury_dl_left)) + translate(" day(s) left")
                            : std::string(translate("On DL, eligible for return"));
    if (player->is_on_dl60)
        state += " (60-day DL)";
    return state;
}

// The team's table; nothing when none of its own roster is injured.
void append_team_table(TEMPLATES_ENGINE* start, TEMPLATES_ENGINE* line, TEMPLATES_ENGINE* end, TEAM* team,
                       DATA_FILE* file)
{
    // Fills team->player_list, which both loops below read. It must run first, or they would go
    // through whatever the list held before.
    team->build_roster_player_list();
    bool any = false;
    // Looks just for a first injured player and stops there, so that a healthy team is known
    // before anything of its table is written.
    for (int32_t i = 0; i < team->player_list.count && !any; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(team->player_list.items[i]))
            any = player->injury_is_injured != 0;
    // All three templates are checked before the first append, since a table that was started but
    // could not be ended would spoil the rest of the page.
    if (!any || !start || !line || !end)
        return;
    // The template is shared by all teams, so the values of the team before are dropped first.
    start->clear_values();
    start->set_value("TEAM_BG_COLOR", colour_text(team->get_background_color()).c_str());
    start->set_value("TEAM_FG_COLOR", colour_text(team->get_text_color()).c_str());
    start->set_escaped_value("TEAM_LOGO", get_report_image_url(team->logo_file.c_str()).c_str());
    start->set_escaped_value("TEAM_NAME", team->get_name(true).c_str());
    start->append_buffer_to_file(file);
    // The shading begins anew with each team's table.
    bool shade = true;
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        const PLAYER* player = static_cast<const PLAYER*>(team->player_list.items[i]);
        // Skipped players do not reach next_line_class, so the shading follows the printed rows
        // and not the places in the roster.
        if (!player || !player->injury_is_injured)
            continue;
        line->clear_values();
        line->set_value("Player_ID", long_to_string(player->id));
        const std::string name = std::string(get_position_string(player->position, false).c_str()) + " " +
                                 player->get_full_name(false).c_str();
        line->set_escaped_value("Player_Name", name.c_str());
        // An injury_id of 0 is not looked up. The row is still written then, with a blank in the
        // injury column.
        const INJURY* injury = player->injury_id != 0 ? db->get_injury(player->injury_id) : nullptr;
        line->set_escaped_value("Injury", injury ? injury->name.c_str() : " ");
        line->set_escaped_value("OutFor", get_out_for(player).c_str());
        line->set_escaped_value("DLS", get_disabled_list_state(team, player).c_str());
        line->set_value("CLASS", next_line_class(shade));
        line->append_buffer_to_file(file);
    }
    end->clear_values();
    end->append_buffer_to_file(file);
}
} // namespace league_injuries_and_coaches_pages_impl

KWEL_STRING make_league_injuries_report(int32_t league_id)
{
    using namespace league_injuries_and_coaches_pages_impl;
    KWEL_STRING file_name = make_league_page_file_name(league_id, "_injuries_report");
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    // The streamed form: one team's table at a time goes to the file.
    LEAGUE_PAGE page = open_league_page(league, "league_injuries_report_header.tpl", file_name.c_str());
    // The code inside uses the league without testing it again, so a page may count as open only
    // when its league exists.
    if (page.is_open())
    {
        const char* title = "Injury Report";
        set_league_page_titles(page, league, title, title);
        page.page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
        // The header goes to the file now, ahead of the tables. Its values have to be set before
        // this call.
        page.page->append_buffer_to_file(page.file);
        TEMPLATES_ENGINE* start =
            get_template("league_injuries_report_table_start.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* line = get_template("league_injuries_report_line.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* end =
            get_template("league_injuries_report_table_end.tpl", true, TEMPLATE_KIND_REPORT);
        PTRARRAY teams(30);
        league->get_teams(&teams);
        // The tables are written in the order of this list, so sorting it puts the clubs on the
        // page by name.
        teams.sort(compare_teams_by_name, 1);
        for (int32_t i = 0; i < teams.count; ++i)
            if (TEAM* team = static_cast<TEAM*>(teams.items[i]))
                append_team_table(start, line, end, team, page.file);
        // If the footer template cannot be had, the page ends without it and the file is still
        // closed below.
        if (TEMPLATES_ENGINE* footer =
                get_template("league_injuries_report_footer.tpl", true, TEMPLATE_KIND_REPORT))
        {
            footer->clear_values();
            set_page_footer_and_bottom_line(footer);
            footer->append_buffer_to_file(page.file);
        }
        // The page's text has already gone out in pieces, so here the file is just closed.
        page.page->close_target_file(page.file);
    }
    finish_report_maker();
    return file_name;
}

KWEL_STRING make_league_available_coaches_page(int32_t league_id)
{
    using namespace league_injuries_and_coaches_pages_impl;
    KWEL_STRING file_name = make_league_page_file_name(league_id, "_available_coaches_page");
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    LEAGUE_PAGE page = open_league_page(league, "league_available_coaches_page.tpl", file_name.c_str());
    if (page.is_open())
    {
        const char* title = "Available Coaches";
        set_league_page_titles(page, league, title, title);
        TEMPLATES_ENGINE* line =
            get_template("league_available_coaches_line.tpl", true, TEMPLATE_KIND_REPORT);
        PTRARRAY coaches(64);
        league->get_free_agent_coaches(&coaches);
        // Sorted before the rows are made, because the shading and the order on the page both
        // follow the list.
        coaches.sort(compare_coaches_by_name, 0);
        KWEL_STRING lines("", REPORT_CONTENT_RESERVE);
        bool shade = true;
        // Without the line template no row is made, and the page is written with an empty list.
        for (int32_t i = 0; line && i < coaches.count; ++i)
        {
            const COACH* coach = static_cast<const COACH*>(coaches.items[i]);
            if (!coach)
                continue;
            line->clear_values();
            line->set_escaped_value("Pos", get_coach_role_string(coach->position, true).c_str());
            line->set_value("Coach_ID", long_to_string(coach->id));
            line->set_escaped_value("Coach_Name", coach->get_full_name(false).c_str());
            line->set_value("Age", short_to_string(coach->age));
            line->set_value("Experience", long_to_string(coach->experience));
            line->set_value("CLASS", next_line_class(shade));
            append_report_filled(lines, line);
        }
        // The rows must be complete by now: the page template takes them as a single value.
        page.page->set_value("LINES", lines.c_str());
        finish_league_page(page, league_id);
    }
    finish_report_maker();
    return file_name;
}
