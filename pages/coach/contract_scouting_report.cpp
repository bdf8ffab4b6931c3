// The contract page's second tab: the scouting reports on the player in numbers (the
// VSA's, the head scout's and the kept past reports), then the written report.
#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/hyper_text.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/coach/player_contract_page.h"
#include "pages/list_panels/star_panel.h"
#include "platform/translation.h"
#include "util/rating_scales.h"

namespace contract_scouting_report_impl
{
// Goes to the application's global callback and not to the page's own, together with the id of the
// scout whose name was clicked.
constexpr intptr_t GLOBAL_OPEN_COACH = -1010;

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// The positive fallback matters for the row height, by which half the frame's height is divided to
// get the number of rows.
int32_t constant(const char* name, int32_t fallback)
{
    const int32_t v = get_gui_skin().get_constant(name);
    return v > 0 ? v : fallback;
}

// The date text may be null, and building a string from null is not allowed; an empty text takes
// its place, which leaves empty brackets in labels that enclose the date.
std::string date_text(const CALENDAR_DATE& date)
{
    const char* text = date.get_text_relative_to_today(2, true, nullptr);
    return text != nullptr ? text : "";
}

// The world's display settings, read once and handed to each row. overall_display chooses between
// stars for 0 and a number out of 80 for 1; with another value the last two columns stay empty.
// The defaults apply when there is no world.
struct SCALES
{
    int32_t actual = 0;
    int32_t potential = 0;
    int32_t overall_display = 0;
    bool complete = false;
};

// One report's columns 1 to 9 in the given row.
void fill_report_row(WM_GRID* grid, int32_t row, const SCOUTING_REPORT& report, bool pitcher, const SCALES& s,
                     bool dash_overall)
{
    // Uses db without a test: create_scouting_report reaches this point only after it has found
    // the player in the database.
    grid->new_cell_label(1, row, db->get_league_abbr(report.league_id).c_str(), style("GRID_ENTRY"));
    // Current and potential values in the order of the three rating headings. A change of order
    // here needs the same change in batter_head or pitcher_head.
    int16_t now[3], pot[3];
    if (pitcher)
    {
        const PITCHING_RATINGS& c = report.pitching[RATING_SET_OVERALL];
        const PITCHING_RATINGS& p = report.pitching[RATING_SET_TALENT];
        now[0] = c.stuff, now[1] = c.movement, now[2] = c.control;
        pot[0] = p.stuff, pot[1] = p.movement, pot[2] = p.control;
    }
    else
    {
        const BATTING_RATINGS& c = report.batting[RATING_SET_OVERALL];
        const BATTING_RATINGS& p = report.batting[RATING_SET_TALENT];
        now[0] = c.contact, now[1] = c.power, now[2] = c.eye;
        pot[0] = p.contact, pot[1] = p.power, pot[2] = p.eye;
    }
    // Each rating fills two neighbouring columns, the current value and the potential in brackets:
    // i = 0 gives columns 2 and 3, i = 1 gives 4 and 5, i = 2 gives 6 and 7.
    for (int16_t i = 0; i < 3; ++i)
    {
        // The grade is taken from the value on the display scale, not from the stored rating,
        // while the string function is given the stored rating and does its own conversion.
        const int32_t shown = get_rating_scale_value(now[i], s.actual);
        grid->new_cell_label(static_cast<int16_t>(2 + 2 * i), row, get_rating_scale_string(now[i], s.actual, nullptr),
                             style(get_rating_grade_style_name(get_rating_grade(static_cast<int16_t>(shown), s.actual))));
        const std::string potential = std::string("(") + get_rating_scale_string(pot[i], s.potential, nullptr) + ")";
        // The potential has a scale of its own, which may differ from the one for current ratings;
        // text and style must use the same one.
        grid->new_cell_label(static_cast<int16_t>(3 + 2 * i), row, potential.c_str(),
                             get_potential_grade_style(get_rating_scale_value(pot[i], s.potential), s.potential));
    }
    // Dashes take precedence over the world's choice of stars or numbers. The caller asks for them
    // for the VSA row when complete scouting is on.
    if (dash_overall)
    {
        grid->new_cell_label(8, row, "-", style("GRID_ENTRY"));
        grid->new_cell_label(9, row, "-", style("GRID_ENTRY"));
    }
    else if (s.overall_display == 1)
    {
        grid->new_cell_label(8, row, (std::to_string(report.ability_grade) + " / 80").c_str(), style("GRID_ENTRY"));
        grid->new_cell_label(9, row, (std::to_string(report.potential_grade) + " / 80").c_str(), style("GRID_ENTRY"));
    }
    else if (s.overall_display == 0)
    {
        grid->set_cell(8, row,
                       new STAR_PANEL(0, 0, 80, 16, get_stars_from_rating(report.ability_grade), true,
                                      &style("GRID_ENTRY"), nullptr, 0, 0));
        grid->set_cell(9, row,
                       new STAR_PANEL(0, 0, 80, 16, get_stars_from_rating(report.potential_grade), false,
                                      &style("GRID_ENTRY"), nullptr, 0, 0));
    }
}
} // namespace contract_scouting_report_impl

namespace csri = contract_scouting_report_impl;

// Expects a value already converted with get_rating_scale_value for the same scale;
// fill_report_row does this before the call. A stored rating passed in directly would be graded
// against the wrong range.
const WM_STYLE_SET& get_potential_grade_style(int32_t value, int32_t potential_scale)
{
    return get_gui_skin().get_style_set(
        get_rating_grade_style_name(get_rating_grade(static_cast<int16_t>(value), potential_scale)));
}

// Fills the tab from top to bottom: the left column, the table of reports, then the written
// report. Besides the widgets it records each report's label in scouting_rows, in the order of the
// rows, and the text shown in scouting_text, so a new kind of row must be added to both the grid
// and the list.
void PLAYER_CONTRACT_PAGE::create_scouting_report()
{
    // Emptied before the checks, so that a missing player or frame doesn't leave the rows and text
    // of the last one behind.
    scouting_rows.clear();
    scouting_text.clear();
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || frame == nullptr)
        return;
    // Sets details_width, from which the left edge of everything below is worked out.
    create_player_details();
    csri::SCALES scales;
    if (db->world != nullptr)
    {
        scales.actual = db->world->actual_ratings_scale;
        scales.potential = db->world->potential_ratings_scale;
        scales.overall_display = db->world->overall_rating_display;
        scales.complete = db->world->complete_scouting_system != 0;
    }
    // Without a current manager there is no human team.
    const HUMAN_MANAGER* manager = db->current_manager;
    // The human team is looked up only under complete scouting. Otherwise it stays null even for a
    // manager with a team, and so does the head scout, which leaves the VSA report and the general
    // past reports.
    const TEAM* human = scales.complete && manager != nullptr && manager->team_id > 0 ? db->get_team(manager->team_id)
                                                                                      : nullptr;
    COACH* head_scout = human != nullptr && human->get_head_scout_id() > 0 ? db->get_coach(human->get_head_scout_id())
                                                                         : nullptr;
    const bool pitcher = player->position == 1;

    const int32_t W = frame->get_centre_width();
    const int32_t H = frame->get_centre_height();
    const int32_t xg = csri::constant("MIDDLE_AREA_PANEL_X_GAP", 4);
    const int32_t yg = csri::constant("MIDDLE_AREA_PANEL_Y_GAP", 4);
    const int32_t R = csri::constant("PROFILE_PANEL_ROW_HEIGHT", 20);
    const int32_t left = details_width + xg;
    // The table gets the upper half of the frame less a gap, but never less than one row's height.
    const int32_t bottom = std::max(R, H / 2 - yg);
    // Seven headings stand above ten columns. The first two widths are the same in both arrays,
    // and each rating heading of 2 covers two row columns of 1, so the totals agree at 10 and the
    // headings line up with their values. Change one array and the other has to follow.
    const int16_t header_widths[7] = {-180, -70, 2, 2, 2, 2, 2};
    const int16_t row_widths[10] = {-180, -70, 1, 1, 1, 1, 1, 1, 2, 2};
    auto* grid = new WM_GRID(static_cast<int16_t>(left), 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(bottom),
                             7, header_widths, static_cast<int16_t>(std::max(1, H / 2 / R)),
                             csri::style("GRID_BLUE_FILL_LINES"), csri::style("BLANK"), nullptr, 0, 0);
    grid->row_limit = -1;
    static constexpr const char* batter_head[7] = {"Batting Reports", "League", "CON (Pot)", "POW (Pot)",
                                                   "EYE (Pot)",       "Current", "Potential"};
    static constexpr const char* pitcher_head[7] = {"Pitching Reports", "League", "STU (Pot)", "MOV (Pot)",
                                                    "CON (Pot)",        "Current", "Potential"};
    for (int16_t c = 0; c < 7; ++c)
        grid->new_cell_label(c, 0, translate(pitcher ? pitcher_head[c] : batter_head[c]),
                             csri::style(c == 0 ? "GRID_TITLE_LEFT" : "GRID_TITLE"));
    // The heading row is complete by now; the report rows need the ten-column layout before their
    // first cell is made.
    grid->set_columns(10, row_widths);
    int32_t row = 1;
    // Puts the label in column 0 as a button that carries the scout's id. It takes the row as a
    // parameter and does not advance it, since the ratings still have to go into the same row.
    const auto scout_button = [&](int32_t r, const std::string& caption, int32_t scout_id)
    {
        grid->new_cell_button(0, r, caption.c_str(), csri::style("GRID_ENTRY_BUTTON"),
                              APP_FRAMEWORK::global_handle_callback, csri::GLOBAL_OPEN_COACH, scout_id,
                              WM_CLICK_RELEASE);
    };
    if (const SCOUTING_REPORT* vsa = db->find_scouting_report(player->id, SCOUTING_REPORT_VSA_SCOUT_ID))
    {
        const std::string label = "VSA (" + csri::date_text(vsa->date) + ")";
        grid->new_cell_label(0, row, label.c_str(), csri::style("GRID_ENTRY_LEFT"));
        csri::fill_report_row(grid, row, *vsa, pitcher, scales, scales.complete);
        scouting_rows.push_back(label);
        ++row;
    }
    // A head scout exists here only under complete scouting. If he has no report on this player,
    // the row is left out and the next one moves up.
    if (head_scout != nullptr)
        if (const SCOUTING_REPORT* own = db->find_scouting_report(player->id, head_scout->id))
        {
            const std::string label =
                std::string(head_scout->get_short_name(true).c_str()) + " (" + csri::date_text(own->date) + ")";
            scout_button(row, label, head_scout->id);
            csri::fill_report_row(grid, row, *own, pitcher, scales, false);
            scouting_rows.push_back(label);
            ++row;
        }
    // Left out when complete scouting is on and there is no human team, since no past report could
    // qualify then.
    if (human != nullptr || !scales.complete)
    {
        grid->new_cell_label(0, row++, translate("Past Reports:"), csri::style("PANEL_PROFILE_LABEL"));
        scouting_rows.push_back("Past Reports:");
        // Runs from the end of the stored list to its start, so the report added last to the list
        // is shown first.
        for (int32_t i = player->scouting_reports.count - 1; i >= 0; --i)
        {
            const auto* report = static_cast<const SCOUTING_REPORT*>(player->scouting_reports.items[i]);
            if (report == nullptr)
                continue;
            // The two conditions never hold together, because human is null without complete
            // scouting. Without it, reports that belong to no team are listed; with it, those of
            // the manager's team or of its parent team.
            const bool listed =
                (!scales.complete && report->team_id == 0) ||
                (human != nullptr && (report->team_id == human->team_id || report->team_id == human->parent_team_id));
            if (!listed)
                continue;
            std::string label = csri::date_text(report->date);
            // With a known scout the label gets his name and becomes a button. If the id is not
            // positive or leads to no coach, the date stands alone as plain text, since there is
            // nobody to open.
            if (const COACH* scout = report->scout_id > 0 ? db->get_coach(report->scout_id) : nullptr)
            {
                label += std::string(" (") + scout->get_short_name(true).c_str() + ")";
                scout_button(row, label, scout->id);
            }
            else
                grid->new_cell_label(0, row, label.c_str(), csri::style("GRID_ENTRY_LEFT"));
            csri::fill_report_row(grid, row, *report, pitcher, scales, false);
            scouting_rows.push_back(label);
            ++row;
        }
    }
    frame->add_object(grid, true);

    // The written report.
    const int32_t top = bottom + xg;
    auto* panel = new WM_SCRIPT(static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(W - 1),
                                static_cast<int16_t>(std::max(top + 40, H - 1)), csri::style("BOX_STATS"), "");
    const int32_t pw = W - left;
    // The edges are inclusive, so the height is bottom minus top plus one: top 400 and H 800 give
    // 400. The inner positions below count from the panel's own corner.
    const int32_t ph = std::max(top + 40, H - 1) - top + 1;
    // The VSA is the default, and a head scout replaces both the id and the title.
    int32_t scout_id = SCOUTING_REPORT_VSA_SCOUT_ID;
    std::string title = translate("Scouting Report by VSA");
    if (head_scout != nullptr)
    {
        title = std::string(translate("Scouting Report by ")) + head_scout->get_full_name(false).c_str();
        scout_id = head_scout->id;
    }
    scouting_title = title;
    panel->add_object(new WM_SCRIPT(22, 0, static_cast<int16_t>(pw - 1), 20, csri::style("DEFAULT"), title.c_str()),
                      true);
    SCOUTING_REPORT* report = db->find_scouting_report(player->id, scout_id);
    // If the chosen scout has written nothing on this player, the VSA's report is tried; if that
    // is missing too, a fixed sentence is shown.
    if (report == nullptr)
        report = db->find_scouting_report(player->id, SCOUTING_REPORT_VSA_SCOUT_ID);
    // The text is copied into scouting_text within this one statement, while the object returned
    // by write_report_text still exists; keeping its c_str pointer for later would not be valid.
    scouting_text = report != nullptr ? report->write_report_text().c_str() : "There is no report for this player available.";
    auto* text = new HYPER_TEXT(&get_gui_skin(), 0, 0, static_cast<int16_t>(pw - 8), static_cast<int16_t>(ph - 28),
                                "BLACK");
    text->set_text(scouting_text.c_str());
    // The height can be measured only after set_text. The 28 is the 24 above the text for the
    // title plus 4 below it: with ph at 400 a text 372 high still fits, and one of 373 scrolls.
    scouting_scrolls = text->get_text_height() > ph - 28;
    if (scouting_scrolls)
    {
        const int16_t one[1] = {1};
        // The scroller takes the place of the text area, starting below the title, and the text
        // sits in its first cell, so the text keeps its position of 0, 0.
        auto* scroller = new WM_GRID(4, 24, static_cast<int16_t>(pw - 4), static_cast<int16_t>(ph - 4), 1, one, 1,
                                     csri::style("BLANK"), csri::style("HTML_SCROLLBAR"), nullptr, 0, 0);
        scroller->row_limit = -1;
        scroller->set_cell(0, 0, text);
        scroller->new_cell_label(0, 1, "", csri::style("BLANK"));
        panel->add_object(scroller, true);
    }
    else
    {
        // The text was made at 0, 0 to suit the scroller's cell; placed directly in the panel it
        // has to be moved in from the edge and below the title, or it would cover it.
        text->move_to(4, 24);
        panel->add_object(text, true);
    }
    frame->add_object(panel, true);
}
