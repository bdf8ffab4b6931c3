// The coach page's second tab: how he builds a roster and manages a game, each
// preference a slider bound to his own field; only the commissioner moves them.
#include <algorithm>

#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "pages/coach/coach_page.h"
#include "pages/list_panels/panel_slider.h"
#include "platform/translation.h"

namespace coach_strategy_tab_impl
{
// A heading row has no field; a roster row no name.
struct STRATEGY_ROW
{
    // Tested first when the grid is built: if it is set, the rest of the entry isn't read.
    const char* heading;
    const char* name;
    // Has to be an int32_t member, unlike the int16_t ratings of the profile tab, because the
    // slider takes its address as an int32_t pointer.
    int32_t COACH::*field;
    // The captions for the two ends: low is placed to the left of the slider, high to its right.
    const char* low;
    const char* high;
    // Reach to each side of zero, not the full span: 10 gives a slider from -10 to 10, and 5 one
    // from -5 to 5.
    int32_t range;
};
// The order here is the order on screen, since grid rows are counted along with the entries. Which
// members are set picks one of three layouts: a heading, a roster row with two opposite captions,
// or a tendency row with a name as well. A new preference needs only an entry under its heading.
constexpr STRATEGY_ROW STRATEGY_ROWS[] = {
    {"Overall Roster Strategy", nullptr, nullptr, nullptr, nullptr, 0},
    {nullptr, nullptr, &COACH::favor_veterans_to_prospects, "Favor Veterans", "Favor Prospects", 10},
    {nullptr, nullptr, &COACH::favor_pitching_to_hitting, "Favor Pitching", "Favor Hitting", 10},
    {nullptr, nullptr, &COACH::favor_defense_to_offense, "Favor Defense", "Favor Offense", 10},
    {nullptr, nullptr, &COACH::favor_speed_to_power, "Favor Speed", "Favor Power", 10},
    {nullptr, nullptr, &COACH::favor_avg_to_obp, "Favor AVG", "Favor OBP", 10},
    {"Offensive Strategy Tendencies", nullptr, nullptr, nullptr, nullptr, 0},
    {nullptr, "Stealing Bases", &COACH::stealing, "Never", "Frequently", 5},
    {nullptr, "Base-Running", &COACH::running, "Conservative", "Aggressive", 5},
    {nullptr, "Use Hit & Run", &COACH::hit_run, "Never", "Frequently", 5},
    {nullptr, "Use Run & Hit", &COACH::run_hit, "Never", "Frequently", 5},
    {nullptr, "Sacrifice Bunt", &COACH::bunt, "Never", "Frequently", 5},
    {nullptr, "Bunt for a Hit", &COACH::bunt_hit, "Never", "Frequently", 5},
    {nullptr, "Use Squeeze Bunt Play", &COACH::squeeze, "Never", "Frequently", 5},
    {"Pitching & Defensive Strategy Tendencies", nullptr, nullptr, nullptr, nullptr, 0},
    {nullptr, "Pitch Around", &COACH::pitch_around, "Never", "Frequently", 5},
    {nullptr, "Intentional Walk", &COACH::intentional_walk, "Never", "Frequently", 5},
    {nullptr, "Hold Baserunners", &COACH::hold_runner, "Never", "Frequently", 5},
    {nullptr, "Guard Lines", &COACH::guard_lines, "Never", "Frequently", 5},
    {nullptr, "Play Infield In", &COACH::infield_in, "Never", "Frequently", 5},
    {nullptr, "Play Corners In", &COACH::corners_in, "Never", "Frequently", 5},
    {nullptr, "Use Infield Shift", &COACH::shift_if, "Never", "Frequently", 5},
    {"Substitution Strategy Tendencies", nullptr, nullptr, nullptr, nullptr, 0},
    {nullptr, "Use Pinch Runners", &COACH::pinchrun, "Never", "Frequently", 5},
    {nullptr, "Pinch-Hit for Position Players", &COACH::pinchhit_pos, "Never", "Frequently", 5},
    {nullptr, "Pinch-Hit for Pitchers", &COACH::pinchhit_pitch, "Never", "Frequently", 5},
    {nullptr, "Hook Starting Pitchers", &COACH::hook_start, "Quick", "Slow", 5},
    {nullptr, "Hook Relievers", &COACH::hook_relief, "Quick", "Slow", 5},
    {nullptr, "Favor L/R Matchup", &COACH::lr_matchup, "Don't Care", "Prefer", 5},
};
} // namespace coach_strategy_tab_impl

namespace coach_sti = coach_strategy_tab_impl;

// Keeps the profile column on the left and gives the remaining width to one grid with a row per
// table entry. create_profile_tab has to come first because column_width is read right after it.
void COACH_PAGE::create_strategy_tab()
{
    COACH* coach = get_coach();
    if (coach == nullptr || frame == nullptr)
        return;
    create_profile_tab();
    GUI_SKIN& skin = get_gui_skin();
    const int32_t gx = skin.get_style_set("PANEL_FRAME_CENTRE").x_spacing;
    column_x = gx + column_width;
    const int32_t W = frame->get_centre_width();
    const int32_t H = frame->get_centre_height();
    const WM_STYLE_SET& grid_style = skin.get_style_set("GRID_BLUE");
    // Rows per page shrink with the style's spacing: a y_spacing of 2 leaves 18. The minimum of 1
    // guards against a style with a very large spacing.
    const int16_t page_rows = static_cast<int16_t>(std::max(1, 20 - grid_style.y_spacing));
    const int16_t one[1] = {1};
    const int16_t roster_widths[3] = {2, 2, 2};
    const int16_t tendency_widths[4] = {3, -100, 3, -100};
    // The right edge is kept at least one pixel beyond the left one, even if the frame is narrower
    // than the first column.
    auto* grid = new WM_GRID(static_cast<int16_t>(column_x), 0, static_cast<int16_t>(std::max(column_x + 1, W - 1)),
                             static_cast<int16_t>(H - 1), 1, one, page_rows, grid_style,
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    // Without a database or a current manager nobody counts as commissioner.
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    const bool commissioner = manager != nullptr && manager->is_commissioner();
    // Each slider gets the address of a field inside the coach, so a move changes him directly,
    // with no copy to apply later. The coach must therefore outlive the grid.
    const auto slider = [&](int32_t* target, int32_t range)
    {
        auto* s = new PANEL_SLIDER(&skin, 0, 0, 250, 19, target, -range, range, commissioner ? 1 : 0, nullptr,
                                   nullptr, 0, 0);
        // Rights are asked again at each move, not only when the page was built.
        s->commissioner_only = true;
        return s;
    };
    int32_t row = 0;
    for (const coach_sti::STRATEGY_ROW& r : coach_sti::STRATEGY_ROWS)
    {
        if (r.heading != nullptr)
        {
            // The number of columns differs from row to row, so each branch sets its own layout
            // before it adds cells; otherwise a row would take over the layout of the row above.
            grid->set_columns(1, one);
            grid->new_cell_label(0, row, translate(r.heading), skin.get_style_set("GRID_TITLE_LEFT"));
        }
        else if (r.name == nullptr)
        {
            // No name cell here: the two captions, such as "Favor Speed" and "Favor Power",
            // already say what is being weighed.
            grid->set_columns(3, roster_widths);
            grid->new_cell_label(0, row, translate(r.low), skin.get_style_set("GRID_ENTRY_LEFT"));
            grid->set_cell(1, row, slider(&(coach->*(r.field)), r.range));
            grid->new_cell_label(2, row, translate(r.high), skin.get_style_set("GRID_ENTRY_RIGHT"));
        }
        else
        {
            grid->set_columns(4, tendency_widths);
            grid->new_cell_label(0, row, translate(r.name), skin.get_style_set("PANEL_PROFILE_LABEL"));
            grid->new_cell_label(1, row, translate(r.low), skin.get_style_set("GRID_ENTRY"));
            // Here the slider sits in cell 2, one further right than in a roster row, because the
            // name takes cell 0.
            grid->set_cell(2, row, slider(&(coach->*(r.field)), r.range));
            grid->new_cell_label(3, row, translate(r.high), skin.get_style_set("GRID_ENTRY"));
        }
        ++row;
    }
    frame->add_object(grid, true);
    strategy_grid = grid;
}
