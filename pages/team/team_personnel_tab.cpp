// The team page's Personnel tab (tab 28): one small table per staff post with the
// person's age, experience, the ratings that count for the post, salary and the last
// season of his contract. Read-only: a name opens the person's page, and his action
// menu on the right button.
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "util/rating_scales.h"

using namespace team_page;

namespace team_personnel_tab_impl
{
constexpr int32_t COMMAND_COACH = -1010;
constexpr int32_t COMMAND_COACH_ACTIONS = -1011;
constexpr uint8_t LEAGUE_STATE_OFFSEASON = 4;
// The widest table sets this: three leading columns, six ratings, then salary and last season.
constexpr int32_t MAX_COLUMNS = 11;

enum class KIND
{
    BOX,     // general manager, or an affiliate's human manager
    COACH,   // manager, bench, hitting and pitching coach
    SCOUT,   // scouting director
    TRAINER, // team trainer
};
// captions and fields run in parallel: entry i of one names the rating that entry i of the other
// reads. ratings says how many of them are used and must match both lists. It can be 6 at most,
// since fields has six places and widths holds 5 + 6 columns.
struct LAYOUT
{
    int32_t ratings;
    const char* captions[8];
    // Pointers to members let one loop in add() read different ratings for each post.
    int16_t COACH::*fields[6];
    int16_t widths[MAX_COLUMNS];
};
// Captions between "Exp" and "Salary", the ratings under them, the column widths.
constexpr LAYOUT BOX_LAYOUT = {0, {}, {}, {4, 1, 1, 2, 2}};
constexpr LAYOUT COACH_LAYOUT = {6,
                                 {"Teach Hitting", "Teach Pitching", "Teach Fielding", "Handle Rookies",
                                  "Handle Veterans", "Handle Players"},
                                 {&COACH::teach_hitting, &COACH::teach_pitching, &COACH::teach_fielding,
                                  &COACH::handle_rookies, &COACH::handle_veterans, &COACH::handle_players},
                                 {-120, -45, -45, 3, 3, 3, 3, 3, 3, 2, 2}};
// Four ratings make 5 + 4 = 9 columns, so nine widths are given and the rest of the array stays 0.
constexpr LAYOUT SCOUT_LAYOUT = {4,
                                 {"Scout Majors", "Scout Minors", "International Scouting", "Scout Amateurs"},
                                 {&COACH::scout_major, &COACH::scout_minor, &COACH::scout_international,
                                  &COACH::scout_amateur},
                                 {-120, -45, -45, 2, 2, 2, 2, 2, 2}};
constexpr LAYOUT TRAINER_LAYOUT = {4,
                                   {"Heal Arms", "Heal Legs", "Heal Back", "Fatigue Recovery"},
                                   {&COACH::heal_arms, &COACH::heal_legs, &COACH::heal_back, &COACH::heal_rest},
                                   {-120, -45, -45, 3, 3, 3, 3, 2, 2}};

const LAYOUT& layout_of(KIND kind)
{
    switch (kind)
    {
    case KIND::COACH:
        return COACH_LAYOUT;
    case KIND::SCOUT:
        return SCOUT_LAYOUT;
    case KIND::TRAINER:
        return TRAINER_LAYOUT;
    default:
        return BOX_LAYOUT;
    }
}

// One table of the view: its post, title and what an empty post reads.
struct POST
{
    KIND kind;
    // The team's field that holds the person's id. It is read only when no human manager is passed
    // to add(), and an id of 0 or less counts as an empty post.
    int32_t TEAM::*staff;
    const char* title;
    const char* empty;
};
constexpr POST GENERAL_MANAGER = {KIND::BOX, &TEAM::general_manager, "General Manager", "No General Manager"};
constexpr POST MANAGER = {KIND::COACH, &TEAM::manager, "Manager", "No Manager"};
constexpr POST BENCH_COACH = {KIND::COACH, &TEAM::bench_coach, "Bench Coach", "No Bench Coach"};
constexpr POST HITTING_COACH = {KIND::COACH, &TEAM::hitting_coach, "Hitting Coach", "No Hitting Coach"};
constexpr POST PITCHING_COACH = {KIND::COACH, &TEAM::pitching_coach, "Pitching Coach", "No Pitching Coach"};
constexpr POST SCOUTING_DIRECTOR = {KIND::SCOUT, &TEAM::head_scout, "Scouting Director", "No Scouting Director"};
constexpr POST TRAINER = {KIND::TRAINER, &TEAM::doctor, "Team Trainer", "No Trainer"};
constexpr POST HUMAN_MANAGER_BOX = {KIND::BOX, &TEAM::manager, "Manager", "No Manager"};

// Building a std::string from a null pointer is undefined, so a string without text becomes an
// empty one here.
std::string text_of(const KWEL_STRING& text)
{
    return text.c_str() != nullptr ? std::string(text.c_str()) : std::string();
}

// Stacks the tables down the panel. Each add() builds one grid at top and ends in place(), which
// moves top below it, so the order of the calls is the order on screen.
struct BUILDER
{
    PANEL_FRAME* frame;
    const TEAM* team;
    const LEAGUE* league;
    int16_t width;
    int16_t row_height;
    int16_t top = 0;

    const WM_STYLE_SET& style(const char* name) const { return get_gui_skin().get_style_set(name); }

    // The current season counts as the first contract year. With season 2030 and 3 years left the
    // result is 2030 + 3 - 1 = 2032; in the offseason that season is over, so it becomes 2033.
    // Without a league there is no season to count from and a dash is shown.
    std::string through(const COACH* c) const
    {
        if (league == nullptr)
            return "-";
        int32_t year = league->season_year + c->contract_years - 1;
        if (league->league_state == LEAGUE_STATE_OFFSEASON)
            ++year;
        return std::to_string(year);
    }

    // The table as high as its two rows really are (the row pitch holds the grid's
    // spacing), so it never scrolls; the next one 8 pixels below.
    void place(WM_GRID* grid)
    {
        // Must run after the cells are filled in, as the height is taken from the grid's content.
        const int32_t needed = grid->get_content_height() + grid->style.border_top_gap + grid->style.border_bottom_gap;
        // The grid only grows here; one that is already high enough keeps its size.
        if (needed > grid->height)
            grid->resize(grid->width, static_cast<int16_t>(needed), true);
        // Uses the height after the resize. A grid at y 0 that grew to 48 puts the next one at 56.
        top = static_cast<int16_t>(grid->y + grid->height + 8);
        frame->add_object(grid, true);
    }

    // human: the person shown instead of a coach (a human manager's box).
    void add(const POST& post, const HUMAN_MANAGER* human)
    {
        const LAYOUT& layout = layout_of(post.kind);
        // The five fixed columns are the title or name, Age, Exp, Salary and Through. A box has
        // just these, a coach has 5 + 6 = 11.
        const int16_t columns = static_cast<int16_t>(5 + layout.ratings);
        // The third and fourth arguments are the right and bottom edges, not a size. With top 56
        // and rows of 20 the bottom is 56 + 40 - 1 = 95, a first guess that place() corrects.
        auto* grid = new WM_GRID(0, top, static_cast<int16_t>(width - 1),
                                 static_cast<int16_t>(top + 2 * row_height - 1), row_height, columns, layout.widths,
                                 style("GRID_BLUE"), style("BLANK"), nullptr, 0, 0);
        int16_t col = 0;
        grid->new_cell_label(col++, 0, post.title, style("GRID_TITLE_LEFT"));
        grid->new_cell_label(col++, 0, "Age", style("GRID_TITLE"));
        grid->new_cell_label(col++, 0, "Exp", style("GRID_TITLE"));
        for (int32_t i = 0; i < layout.ratings; ++i)
            grid->new_cell_label(col++, 0, layout.captions[i], style("GRID_TITLE"));
        grid->new_cell_label(col++, 0, "Salary", style("GRID_TITLE"));
        grid->new_cell_label(col++, 0, "Through", style("GRID_TITLE"));
        const WM_STYLE_SET& entry = style("GRID_ENTRY");
        // A human manager has no coach record, so his row is written as plain labels, with dashes
        // for salary and last season. Columns 3 and 4 are those two only in a layout without
        // ratings, so a human may be passed only with a BOX post.
        if (human != nullptr)
        {
            grid->new_cell_label(0, 1, text_of(human->get_full_name(false)).c_str(), style("GRID_ENTRY_LEFT"));
            grid->new_cell_label(1, 1, std::to_string(human->age).c_str(), entry);
            grid->new_cell_label(2, 1, std::to_string(human->experience).c_str(), entry);
            grid->new_cell_label(3, 1, "-", entry);
            grid->new_cell_label(4, 1, "-", entry);
            place(grid);
            return;
        }
        const int32_t id = team->*post.staff;
        // A missing database also ends in the empty post below, so the code after that branch can
        // use db without another test.
        const COACH* c = id > 0 && db != nullptr ? db->get_coach(id) : nullptr;
        if (c == nullptr)
        {
            static constexpr int16_t ONE[1] = {1};
            // The empty post has a single text to show, so the second row needs no columns for
            // age, ratings or salary.
            grid->set_columns(1, ONE);
            grid->new_cell_label(0, 1, post.empty, style("GRID_ENTRY_LEFT"));
            place(grid);
            return;
        }
        // The left button sends COMMAND_COACH and the right one COMMAND_COACH_ACTIONS, both with
        // the coach's id, to the program's global handler and not to this page.
        auto* name = new WM_BUTTON(0, 0, 0, 0, style("GRID_ENTRY_BUTTON"), text_of(c->get_full_name(false)).c_str(),
                                   nullptr, APP_FRAMEWORK::global_handle_callback, COMMAND_COACH, c->id, 2);
        name->right_callback = APP_FRAMEWORK::global_handle_callback;
        name->right_user_data_1 = COMMAND_COACH_ACTIONS;
        name->right_user_data_2 = c->id;
        name->right_drag = false;
        grid->set_cell(0, 1, name);
        // Column 0 already holds the name button, so the figures start at 1 and follow the order
        // of the titles above.
        col = 1;
        grid->new_cell_label(col++, 1, std::to_string(c->age).c_str(), entry);
        grid->new_cell_label(col++, 1, std::to_string(c->experience).c_str(), entry);
        const int32_t scale = rating_display_settings.coach_scout_scale;
        for (int32_t i = 0; i < layout.ratings; ++i)
        {
            const int16_t rating = c->*layout.fields[i];
            // The rating is first turned into the value shown on the user's scale and then graded
            // on that same scale. A rating of 0 skips both steps and takes grade 0. The grade only
            // picks the cell's style; the text comes from the rating itself.
            const int32_t grade =
                rating != 0 ? get_rating_grade(static_cast<int16_t>(get_rating_scale_shown_value(rating, scale)), scale)
                            : 0;
            grid->new_cell_label(col++, 1, get_rating_scale_string(rating, scale, nullptr),
                                 style(get_rating_grade_style_name(grade)));
        }
        grid->new_cell_label(col++, 1, db->format_money(c->contract_salary, true).c_str(), entry);
        grid->new_cell_label(col++, 1, through(c).c_str(), entry);
        place(grid);
    }
};
} // namespace team_personnel_tab_impl

namespace tpni = team_personnel_tab_impl;

// Which tables appear depends on two world settings and on the kind of team. With both systems on,
// a top club gets seven: general manager, manager, bench, hitting and pitching coach, scouting
// director and trainer. An affiliate gets its manager and the hitting and pitching coaches. With
// both systems off the tab stays empty.
void TEAM_PAGE::create_personnel_tab()
{
    if (team == nullptr || panel_frame == nullptr || db == nullptr || db->world == nullptr)
        return;
    const bool coaching = db->world->complete_coaching_system != 0;
    const bool scouting = db->world->complete_scouting_system != 0;
    // A team without a parent is the top club of its organisation; the others are its affiliates.
    const bool organisation = team->parent_team_id == 0;
    // A skin that gives no row height would make the tables flat, so 20 stands in.
    const int16_t R = vorn_layout.PROFILE_PANEL_ROW_HEIGHT > 0 ? vorn_layout.PROFILE_PANEL_ROW_HEIGHT : 20;
    tpni::BUILDER build{panel_frame, team, db->get_league(team->league_id), panel_frame->get_content()->width, R};
    // Stays null when a computer runs the team or the person can't be found. For a top club add()
    // then falls back to the coach stored as general manager.
    const HUMAN_MANAGER* human = team->human_id != 0 ? db->get_human_manager(team->human_id) : nullptr;
    const bool human_affiliate = !organisation && team->human_team != 0;
    if (coaching)
    {
        if (organisation)
            build.add(tpni::GENERAL_MANAGER, human);
        else if (human_affiliate)
        {
            // A human manager that cannot be found shows the empty post.
            if (human != nullptr)
                build.add(tpni::HUMAN_MANAGER_BOX, human);
            else
                build.add(tpni::POST{tpni::KIND::BOX, &TEAM::human_id, "Manager", "No Manager"}, nullptr);
        }
        // On an affiliate run by a human his box above already fills the Manager place. On a top
        // club the human sits in the general manager's box, so the manager's own table still
        // follows.
        if (!human_affiliate)
            build.add(tpni::MANAGER, nullptr);
        if (organisation)
            build.add(tpni::BENCH_COACH, nullptr);
        build.add(tpni::HITTING_COACH, nullptr);
        build.add(tpni::PITCHING_COACH, nullptr);
    }
    if (scouting && organisation)
        build.add(tpni::SCOUTING_DIRECTOR, nullptr);
    // The trainer belongs to the coaching system, not the scouting one, but comes last on the
    // page, hence a second test of coaching.
    if (coaching && organisation)
        build.add(tpni::TRAINER, nullptr);
}

void register_team_personnel_tab()
{
    register_team_tab_builder(TAB_PERSONNEL, [](TEAM_PAGE* page) { page->create_personnel_tab(); });
}
