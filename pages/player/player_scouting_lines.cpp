/*
 * Builds the scouting grid line by line and picks the report whose text goes below it. Each report
 * is turned into a line of ten cells, matching the ten columns of its layout, whatever its kind or
 * the display mode. The world's complete_scouting_system setting steers the whole: it decides
 * whether the user's team counts, which archived reports are listed and whether the association's
 * grades appear. The content refers to the chosen report by pointer and makes no copy, so it must
 * not outlive that report.
 */
#include "pages/player/player_scouting_lines.h"

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/scouting_report.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/translation.h"
#include "util/rating_scales.h"

// The first two entries equal those of the report layout, and the three 2s after the league column
// each span two 1s there. A change to one table has to be carried over to the other, or the
// captions drift from their cells.
const int16_t SCOUTING_TITLE_COLUMNS[7] = {-180, -70, 2, 2, 2, 2, 2};
// Each pair caption stands over the pair's current and potential cells.
const int16_t SCOUTING_REPORT_COLUMNS[10] = {-180, -70, 1, 1, 1, 1, 1, 1, 2, 2};

namespace player_scouting_lines_impl
{
// Set on the cells that name a scout, with the scout's id as the cell's value.
constexpr int32_t COMMAND_COACH_PAGE = -1010;

// Decides the text and style of a line's first cell, and for the association whether its grades
// are shown.
enum ROW_KIND
{
    ROW_ASSOCIATION,
    ROW_HEAD_SCOUT,
    ROW_PAST,
};

// Holds raw ratings. Scaling waits until the cells are made because the two halves use different
// scales.
struct RATING_PAIR
{
    int16_t current;
    int16_t potential;
};

// An unset date and a missing text both give an empty string, so the callers can join the result
// without a check.
std::string report_date_text(const SCOUTING_REPORT& report)
{
    if (!report.date.is_set())
        return "";
    const char* text = report.date.get_text_relative_to_today(2, true, nullptr);
    return text != nullptr ? text : "";
}

// A potential is set in brackets to tell it from the current rating beside it: 55 is written
// "(55)". The style is chosen from the converted value, and a converted 0 takes the style of grade
// 0.
STAT_CELL rating_cell(int16_t rating, int32_t scale, bool potential)
{
    STAT_CELL cell;
    const std::string shown = get_rating_scale_string(rating, scale, nullptr);
    cell.text = potential ? "(" + shown + ")" : shown;
    const auto value = static_cast<int16_t>(get_rating_scale_value(rating, scale));
    cell.style = get_rating_grade_style_name(value == 0 ? 0 : get_rating_grade(value, scale));
    return cell;
}

// Mode 0 fills the cells with stars, gold for the ability only, and mode 1 writes text such as "55
// / 80". Any other mode leaves them blank, but both are still appended so that the line keeps its
// ten cells.
void add_overall_cells(STAT_LINE* line, const SCOUTING_REPORT& report, int32_t mode)
{
    for (int32_t i = 0; i < 2; ++i)
    {
        const int32_t grade = i == 0 ? report.ability_grade : report.potential_grade;
        STAT_CELL cell;
        cell.style = "GRID_ENTRY";
        if (mode == 0)
        {
            cell.stars = get_stars_from_rating(grade);
            cell.gold_stars = i == 0;
        }
        else if (mode == 1)
            cell.text = std::to_string(grade) + " / 80";
        line->cells.push_back(cell);
    }
}

// The head scout's row names him, whoever of his organisation wrote the report; a past
// report names the scout who wrote it.
STAT_LINE report_line(const SCOUTING_REPORT& report, ROW_KIND kind, const PLAYER& player, bool complete,
                      const COACH* head_scout)
{
    STAT_LINE line;
    line.columns.assign(SCOUTING_REPORT_COLUMNS, SCOUTING_REPORT_COLUMNS + 10);
    STAT_CELL first;
    const std::string date = report_date_text(report);
    // A scout id of 0 or below isn't looked up. The scout then stays null, and a past report shows
    // just its date in a cell without a command.
    const COACH* scout = kind == ROW_HEAD_SCOUT ? head_scout
                         : db != nullptr && report.scout_id > 0 ? db->get_coach(report.scout_id)
                                                                : nullptr;
    switch (kind)
    {
    case ROW_ASSOCIATION:
        first.text = "VSA (" + date + ")";
        first.style = "GRID_ENTRY_LEFT";
        break;
    case ROW_HEAD_SCOUT:
        first.text = std::string(scout != nullptr ? scout->get_short_name(true).c_str() : "") + " (" + date + ")";
        first.style = "GRID_ENTRY_BUTTON";
        first.command = COMMAND_COACH_PAGE;
        first.value = scout != nullptr ? scout->id : 0;
        break;
    case ROW_PAST:
        if (scout != nullptr)
        {
            first.text = date + " (" + scout->get_short_name(true).c_str() + ")";
            first.style = "GRID_ENTRY_BUTTON";
            first.command = COMMAND_COACH_PAGE;
            first.value = report.scout_id;
        }
        else
        {
            first.text = date;
            first.style = "GRID_ENTRY_LEFT";
        }
        break;
    }
    line.cells.push_back(first);
    STAT_CELL league;
    league.text = db != nullptr ? db->get_league_abbr(report.league_id).c_str() : " ";
    league.style = "GRID_ENTRY";
    line.cells.push_back(league);

    RATING_PAIR pairs[3];
    // Both branches fill three pairs in the order of the captions in title_line, so a change here
    // needs the same change there.
    if (player.position == 1)
    {
        const PITCHING_RATINGS& now = report.pitching[RATING_SET_OVERALL];
        const PITCHING_RATINGS& talent = report.pitching[RATING_SET_TALENT];
        pairs[0] = {now.stuff, talent.stuff};
        pairs[1] = {now.movement, talent.movement};
        pairs[2] = {now.control, talent.control};
    }
    else
    {
        const BATTING_RATINGS& now = report.batting[RATING_SET_OVERALL];
        const BATTING_RATINGS& talent = report.batting[RATING_SET_TALENT];
        pairs[0] = {now.contact, talent.contact};
        pairs[1] = {now.power, talent.power};
        pairs[2] = {now.eye, talent.eye};
    }
    for (const RATING_PAIR& pair : pairs)
    {
        // The current rating has to come before its potential, since the two share one caption.
        line.cells.push_back(rating_cell(pair.current, rating_display_settings.player_actual_scale, false));
        line.cells.push_back(rating_cell(pair.potential, rating_display_settings.player_potential_scale, true));
    }
    // Without a world the mode is 0, so the grades appear as stars.
    const int32_t mode = db != nullptr && db->world != nullptr ? db->world->overall_rating_display : 0;
    if (kind == ROW_ASSOCIATION && complete)
    {
        // The organisation's own grades are the ones that count under complete scouting.
        for (int32_t i = 0; i < 2; ++i)
            line.cells.push_back({"-", "GRID_ENTRY"});
    }
    else
        add_overall_cells(&line, report, mode);
    return line;
}

// Makes seven cells for the seven title columns. "CON (Pot)" appears in both sets with different
// meanings: the third pair, control, for a pitcher and the first pair, contact, for the rest.
STAT_LINE title_line(const PLAYER& player)
{
    STAT_LINE line;
    line.columns.assign(SCOUTING_TITLE_COLUMNS, SCOUTING_TITLE_COLUMNS + 7);
    const bool pitcher = player.position == 1;
    line.cells.push_back({translate(pitcher ? "Pitching Reports" : "Batting Reports"), "GRID_TITLE_LEFT"});
    const char* captions[] = {"League",
                              pitcher ? "STU (Pot)" : "CON (Pot)",
                              pitcher ? "MOV (Pot)" : "POW (Pot)",
                              pitcher ? "CON (Pot)" : "EYE (Pot)",
                              "Current",
                              "Potential"};
    for (const char* caption : captions)
        line.cells.push_back({translate(caption), "GRID_TITLE"});
    return line;
}

// A past report belongs to the user's organisation when it was made for his team or
// for its parent; an affiliate's parent id of 0 would otherwise claim the association's
// archived copies.
bool is_listed_past_report(const SCOUTING_REPORT& report, const TEAM* user_team, bool complete)
{
    // Without complete scouting only reports filed under team 0 are listed, and the user's team
    // plays no part.
    if (!complete)
        return report.team_id == 0;
    if (user_team == nullptr)
        return false;
    // A user team 7 with parent 3 lists the reports of teams 7 and 3. With a parent id of 0 it
    // lists those of team 7 alone.
    return report.team_id == user_team->team_id ||
           (user_team->parent_team_id > 0 && report.team_id == user_team->parent_team_id);
}
} // namespace player_scouting_lines_impl

namespace psc = player_scouting_lines_impl;

SCOUTING_TAB_CONTENT build_scouting_tab_content(const PLAYER& player, const TEAM* user_team)
{
    SCOUTING_TAB_CONTENT content;
    const bool complete = db != nullptr && db->world != nullptr && db->world->complete_scouting_system != 0;
    content.lines.push_back(psc::title_line(player));
    // Looked up once and used twice, for its own line and as the fallback for the box.
    SCOUTING_REPORT* association =
        db != nullptr ? db->find_scouting_report(player.id, SCOUTING_REPORT_VSA_SCOUT_ID) : nullptr;
    if (association != nullptr)
        content.lines.push_back(psc::report_line(*association, psc::ROW_ASSOCIATION, player, complete, nullptr));
    // Must come before the head scout is looked up. Clearing the team leaves the head scout null,
    // which drops his line and makes the box use the association.
    if (!complete)
        user_team = nullptr;
    const COACH* head_scout =
        user_team != nullptr && db != nullptr ? db->get_coach(user_team->get_head_scout_id()) : nullptr;
    SCOUTING_REPORT* own = head_scout != nullptr ? db->find_scouting_report(player.id, head_scout->id) : nullptr;
    if (own != nullptr)
        content.lines.push_back(psc::report_line(*own, psc::ROW_HEAD_SCOUT, player, complete, head_scout));
    // Under complete scouting a user without a team gets neither the caption nor any past reports.
    if (user_team != nullptr || !complete)
    {
        STAT_LINE label;
        label.columns.assign(SCOUTING_REPORT_COLUMNS, SCOUTING_REPORT_COLUMNS + 10);
        label.cells.push_back({translate("Past Reports:"), "PANEL_PROFILE_LABEL"});
        content.lines.push_back(label);
        // Walks the list from its end, so the newest come first only as long as reports are stored
        // oldest first; nothing is sorted here. An empty list starts at -1 and skips the loop.
        for (int32_t i = player.scouting_reports.count - 1; i >= 0; --i)
        {
            const auto* past = static_cast<const SCOUTING_REPORT*>(player.scouting_reports.items[i]);
            if (past != nullptr && psc::is_listed_past_report(*past, user_team, complete))
                content.lines.push_back(psc::report_line(*past, psc::ROW_PAST, player, complete, nullptr));
        }
    }
    if (head_scout != nullptr)
    {
        content.box_title = std::string(translate("Scouting Report by ")) + head_scout->get_full_name(false).c_str();
        content.box_scout_id = head_scout->id;
    }
    else
    {
        content.box_title = translate("Scouting Report by VSA");
        content.box_scout_id = SCOUTING_REPORT_VSA_SCOUT_ID;
    }
    content.box_report = db != nullptr ? db->find_scouting_report(player.id, content.box_scout_id) : nullptr;
    // If the chosen scout has no report, the association's takes its place. When that is missing
    // too, the pointer stays null and write_scouting_box_text answers with its fixed sentence.
    if (content.box_report == nullptr)
        content.box_report = association;
    return content;
}

// Null is a valid argument, so the box_report of the content can be passed on unchecked. The text
// is returned as a copy that belongs to the caller.
std::string write_scouting_box_text(SCOUTING_REPORT* report)
{
    if (report == nullptr)
        return "There is no report for this player available.";
    return report->write_report_text().c_str();
}
