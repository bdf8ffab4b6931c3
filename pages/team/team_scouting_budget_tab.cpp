// The Scouting view of the team page's front office (tab 27): the scouting director's
// profile and, for a club the user may control in a league with financials, the
// scouting budget with its four shares. The budget and the shares change only in the
// preseason; each keystroke or slider move is stored at once and checked against the
// league's limits.
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "gui/widgets/wm_value.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/panel_slider.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/calendar_date.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "util/baseball_code_texts.h"
#include "util/rating_scales.h"
#include "util/utility_functions.h"
#include "util/vocabulary_texts.h"

using namespace team_page;

namespace team_scouting_budget_tab_impl
{
// These two go out through APP_FRAMEWORK::global_handle_callback, not through the page's callback,
// and lie outside the range that scouting_command accepts.
constexpr int32_t COMMAND_TEAM = -1004;
constexpr int32_t COMMAND_COACH_ACTIONS = -1011;
// The only league state in which the budget and the shares can be changed.
constexpr uint8_t LEAGUE_STATE_PRESEASON = 0;

// The first four follow the order of SHARES. The fifth has no field in the finances: it is worked
// out as what the four leave of 100.
constexpr const char* SHARE_CAPTIONS[5] = {"Major League Scouting", "Minor League Scouting",
                                           "International Scouting", "Amateur Scouting", "Remaining Budget"};
// Caption, low end, slider, high end and value text, in that order.
constexpr int16_t SLIDER_COLUMNS[5] = {1, -40, -200, -40, 1};
constexpr int16_t PAIR_COLUMNS[2] = {1, 1};
constexpr int16_t ONE_COLUMN[1] = {1};

// The index is shared across the tab: share i goes with caption i, budget_shares[i],
// scouting_sliders[i] and the command CMD_SCOUTING_SHARE_FIRST + i. Reordering this table alone
// would store a slider's value in the wrong field.
int32_t TEAM_FINANCES::*const SHARES[4] = {&TEAM_FINANCES::scouting_major, &TEAM_FINANCES::scouting_minor,
                                           &TEAM_FINANCES::scouting_international,
                                           &TEAM_FINANCES::scouting_amateur};

// The member pointer lets one loop read the four ratings from the coach and print them alike.
struct RATING_ROW
{
    const char* caption;
    int16_t COACH::*rating;
};
constexpr RATING_ROW RATINGS[4] = {{"Scout Major Leagues", &COACH::scout_major},
                                   {"Scout Minor Leagues", &COACH::scout_minor},
                                   {"International Scouting ", &COACH::scout_international},
                                   {"Scout Amateurs", &COACH::scout_amateur}};

// Building a std::string from a null pointer is undefined, so a KWEL_STRING without text is turned
// into an empty string here.
std::string text_of(const KWEL_STRING& text)
{
    return text.c_str() != nullptr ? std::string(text.c_str()) : std::string();
}

// The budget controls exist only for a club the user controls in a league that keeps
// its own money (no financials, or a minor league, leave scouting to the ratings).
bool has_budget(const TEAM* team, const LEAGUE** league_out)
{
    // The team must not be null. The league is handed out even when the answer is false, and can
    // be null. Whether the user controls the club is not looked at here; the command handler and
    // the tab builder test that themselves.
    const LEAGUE* league = db != nullptr ? db->get_league(team->league_id) : nullptr;
    if (league_out != nullptr)
        *league_out = league;
    return league != nullptr && league->rules_financials && league->parent_league_id == 0;
}

bool editable(const LEAGUE* league)
{
    // A missing league counts as closed for editing.
    return league != nullptr && league->league_state == LEAGUE_STATE_PRESEASON;
}

const COACH* director_of(const TEAM* team)
{
    return team->head_scout > 0 && db != nullptr ? db->get_coach(team->head_scout) : nullptr;
}

// Expects a coach and an open database; the caller makes sure of both. Lines are laid down from
// the top by a running row counter, since some of them appear only for certain coaches.
void build_profile(PANEL_FRAME* frame, const COACH* c, int16_t width, int16_t height, int16_t row_height)
{
    GUI_SKIN& skin = get_gui_skin();
    // At least two rows, and a divisor of at least 1: a height of 600 with rows of 20 gives 30.
    const int16_t rows = static_cast<int16_t>(std::max(2, height / std::max<int16_t>(1, row_height)));
    auto* box = new VORN_PROFILE_PANEL_GRID(&skin, 0, 0, static_cast<int16_t>(width - 1),
                                            static_cast<int16_t>(height - 1), rows, "Scouting Director Details",
                                            nullptr, 0, 0);
    int16_t row = 1;
    // The counter moves on even when the line no longer fits, so in a low panel the last lines are
    // dropped and nothing is written past the final row.
    auto put = [&](const char* caption, const std::string& value, int32_t flags)
    {
        if (row < rows)
            box->set_row(row, caption, value.c_str(), flags);
        ++row;
    };
    put("First Name", c->get_first_name(), 0);
    put("Last Name", c->get_last_name(), 0);
    put("Nickname", c->get_nick_name(), 0);
    put("Age", std::to_string(c->age), 0);
    const CALENDAR_DATE today = db->world != nullptr ? db->world->date : CALENDAR_DATE();
    // The text can be null, and the line below replaces that with an empty string before it
    // becomes a std::string.
    const char* born = c->date_of_birth.get_text(2, today, true, nullptr);
    put("Date of Birth", born != nullptr ? born : "", 0);
    // The empty caption makes the birthplace read as a second line of the date of birth.
    put("", text_of(c->get_birth_city_text(true)), 0);
    put("Nationality", text_of(db->get_nation_name(c->nation_id)), 0);
    put("Height", UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(c->height), nullptr, height_unit), 0);
    put("Weight", UTILITY_FUNCTIONS::get_player_weight_string(c->weight, nullptr, weight_unit), 0);
    put("Normal Occupation", text_of(get_coach_role_string(c->position, true)), 0);
    const TEAM* club = c->team_id > 0 ? db->get_team(c->team_id) : nullptr;
    if (club != nullptr)
    {
        // Gives the club name with the league in brackets, such as "Name (ABC)". For a league
        // whose level is not 1 the level is added, as in "Name (ABC, level)".
        std::string name = text_of(db->get_team_full_name(club->team_id, true)) + " (" +
                           text_of(db->get_league_abbr(club->league_id));
        const LEAGUE* league = db->get_league(club->league_id);
        if (league != nullptr && league->league_level != 1)
            name += ", " + text_of(get_league_level_string(league->league_level, false));
        name += ")";
        // This line is a button that carries the club's id, which put cannot make, so the row test
        // and the step to the next row are repeated by hand.
        if (row < rows)
            box->set_row_button(row, "Team", name.c_str(), 0, APP_FRAMEWORK::global_handle_callback, COMMAND_TEAM,
                                club->team_id);
        ++row;
    }
    else
        put("Team", "No Team", 0);
    put("Salary", text_of(db->format_money(c->contract_salary, true)), 0);
    put("Duration left", std::to_string(c->contract_years) + " Years", 0);
    // Without an extension these two lines are left out and the rest moves up by two rows.
    if (c->contract_extension_years != 0)
    {
        put("Extension Salary", text_of(db->format_money(c->contract_extension_salary, true)), 0);
        put("Extension Duration", std::to_string(c->contract_extension_years) + " Years", 0);
    }
    if (row < rows)
        box->set_row_line(row, "Scouting Ratings");
    ++row;
    const int32_t scale = rating_display_settings.coach_scout_scale;
    for (const RATING_ROW& rating : RATINGS)
    {
        // The stored rating is first converted to the value shown on the user's scale and then
        // graded on that same scale. The grade is passed as the row's flags; a rating of 0 passes
        // 0 instead.
        const int16_t value = c->*rating.rating;
        const int32_t grade =
            get_rating_grade(static_cast<int16_t>(get_rating_scale_shown_value(value, scale)), scale);
        put(rating.caption, get_rating_scale_string(value, scale, nullptr), value != 0 ? grade : 0);
    }
    put("Projection", text_of(get_ability_tools_preference_string(static_cast<uint8_t>(c->scout_amateur_preference))),
        0);
    // Blank lines fill the box to its last row. The loop ends because put advances the counter on
    // each call.
    while (row < rows)
        put("", "", 0);
    frame->add_object(box, true);
}

// A grid of one row at the top of the centre, used in place of the controls when there is nothing
// to edit.
void add_notice(PANEL_FRAME* frame, int16_t left, int16_t right, int16_t row_height, const char* text)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* grid = new WM_GRID(left, 0, right, static_cast<int16_t>(row_height - 1), row_height, 1, ONE_COLUMN,
                             skin.get_style_set("GRID_BLUE_LINES_FILL_LINES"), skin.get_style_set("TABLE_SCROLLBAR"),
                             nullptr, 0, 0);
    grid->new_cell_label(0, 0, text, skin.get_style_set("GRID_TITLE_LEFT"));
    frame->add_object(grid, true);
}

// The money a share stands for, and the label text "25%, equals $500,000".
std::string share_text(int32_t share, int32_t budget)
{
    // The amount is worked out in 64 bits and clamped before the cast, so a large budget cannot
    // wrap to a negative sum in the label.
    const int64_t amount = TEAM_PAGE::get_budget_share_amount(budget, share);
    return std::to_string(share) + "%, equals " +
           text_of(db->format_money(static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX)), true));
}

// Command 420: the amount typed, within five times the league's average, and within
// half of it while the projected balance is negative. Answers whether a limit applied.
bool store_scouting_budget(TEAM* team, const LEAGUE* league, const char* text)
{
    KWEL_STRING copy(text != nullptr ? text : "");
    // A negative amount becomes 0. The work goes on in 64 bits, so that five times the average
    // cannot overflow.
    int64_t budget = std::max<int64_t>(0, db->parse_money(copy));
    const int64_t average = league->rules_average_scouting_budget;
    bool limited = false;
    // With an average of 10,000,000 the ceiling is 50,000,000: typing 80,000,000 stores 50,000,000
    // and reports a limit.
    if (budget > 5 * average)
    {
        budget = 5 * average;
        limited = true;
    }
    // The stored field has 32 bits, while five times a large average can exceed that: 500,000,000
    // would allow 2,500,000,000, more than the 2,147,483,647 that fits.
    budget = std::min<int64_t>(budget, INT32_MAX);
    // Stored before the balance is asked for, so that compute_available_budget runs on finances
    // that already hold the new amount. The second limit then corrects the field if needed.
    team->finances.scouting_budget = static_cast<int32_t>(budget);
    // With an average of 10,000,000 and a negative balance, 8,000,000 is cut to 5,000,000, while
    // 4,000,000 stays as typed. With a balance of zero or more the half limit does not apply.
    if (team->compute_available_budget(nullptr, true) < 0 && budget > average / 2)
    {
        team->finances.scouting_budget = static_cast<int32_t>(std::min<int64_t>(average / 2, INT32_MAX));
        limited = true;
    }
    return limited;
}

// Takes the budget field, the four share sliders and the opponent report box. Returns false for
// commands of other tabs; its own are consumed even when a condition stops the change.
bool scouting_command(TEAM_PAGE* page, WM_SCREEN_OBJECT* sender, int32_t command, intptr_t, WM_RESULT_CODE* result)
{
    if (command < CMD_SCOUTING_BUDGET || command > CMD_OPPONENT_REPORTS || page->get_drop_tab() != TAB_SCOUTING)
        return false;
    *result = WM_RESULT_NOTHING;
    TEAM* team = page->team;
    if (team == nullptr || db == nullptr || db->world == nullptr || db->world->complete_scouting_system == 0 ||
        !current_user_may_act(team, command))
        return true;
    // Handled before the budget and preseason tests, so the box works all year and also in leagues
    // without financials. It changes the coach, not the club's finances.
    if (command == CMD_OPPONENT_REPORTS)
    {
        auto* box = dynamic_cast<WM_CHECK_BOX*>(sender);
        COACH* director = team->head_scout > 0 ? db->get_coach(team->head_scout) : nullptr;
        if (box != nullptr && director != nullptr)
            director->send_opponent_report = box->checked ? 1 : 0;
        return true;
    }
    const LEAGUE* league = nullptr;
    // Outside the preseason the controls are shown disabled: a command sent anyway
    // changes nothing.
    if (!has_budget(team, &league) || !editable(league))
        return true;
    if (command == CMD_SCOUTING_BUDGET)
    {
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender);
        if (edit == nullptr)
            return true;
        // The field is rewritten only when a limit changed the amount. Doing it on every keystroke
        // would replace what the user is still typing with formatted money.
        if (store_scouting_budget(team, league, edit->text.c_str()))
            edit->set_text(db->format_money(team->finances.scouting_budget, true).c_str());
    }
    else
    {
        auto* slider = dynamic_cast<PANEL_SLIDER*>(sender);
        if (slider == nullptr || slider->target == nullptr)
            return true;
        // The sliders are created with CMD_SCOUTING_SHARE_FIRST + i for i from 0 to 3, so the
        // difference is the index into SHARES.
        const int32_t index = command - CMD_SCOUTING_SHARE_FIRST;
        int32_t others = 0;
        for (int32_t i = 0; i < 4; ++i)
            if (i != index)
                others += team->finances.*SHARES[i];
        // The target is the budget_shares entry the slider was built on, so the moved value is
        // read from the page, while the other shares come from the finances.
        int32_t share = std::clamp(*slider->target, 0, 100);
        // Keeps the four shares at 100 or less in total by cutting the one being moved: with the
        // others at 30, 30 and 20, a slider at 35 is stored as 20. If the others already exceed
        // 100, it becomes 0.
        if (share + others > 100)
            share = std::max(0, 100 - others);
        team->finances.*SHARES[index] = share;
    }
    // A change to one control affects the rest: a share alters the remainder, and the budget
    // alters the sum behind each percentage. This also pulls a slider back to the value it was
    // limited to.
    page->update_scouting_budget_controls();
    return true;
}
} // namespace team_scouting_budget_tab_impl

namespace tsbi = team_scouting_budget_tab_impl;

// Copies one way, from the club's finances to the page's numbers and then to the controls. It also
// runs before the controls exist, which is why each pointer is tested.
void TEAM_PAGE::update_scouting_budget_controls()
{
    if (team == nullptr || db == nullptr)
        return;
    int32_t used = 0;
    for (int32_t i = 0; i < 4; ++i)
    {
        budget_shares[i] = team->finances.*tsbi::SHARES[i];
        used += budget_shares[i];
    }
    // With shares of 30, 30, 20 and 10 this gives 10, shown by the fifth slider.
    remaining_budget_share = 100 - used;
    budget_shares[4] = remaining_budget_share;
    for (int32_t i = 0; i < 5; ++i)
    {
        if (PANEL_SLIDER* slider = scouting_sliders[i])
        {
            // The sliders read budget_shares but do not notice a change made from outside, so the
            // number and the bar are brought up to date by hand.
            if (slider->value != nullptr)
                slider->value->value.s32 = budget_shares[i];
            if (slider->scroll_bar != nullptr && slider->scroll_bar->visible)
                slider->scroll_bar->refresh();
        }
        if (WM_SCRIPT* label = scouting_value_labels[i])
            label->set_string_and_fit(tsbi::share_text(budget_shares[i], team->finances.scouting_budget).c_str(),
                                      false);
    }
}

void TEAM_PAGE::create_scouting_budget_tab()
{
    // The pointers are cleared ahead of the early returns. Otherwise a build that ends in a notice
    // would leave the controls of the last one here, and the update would write to them.
    scouting_budget_edit = nullptr;
    std::fill(std::begin(scouting_sliders), std::end(scouting_sliders), nullptr);
    std::fill(std::begin(scouting_value_labels), std::end(scouting_value_labels), nullptr);
    if (team == nullptr || panel_frame == nullptr || db == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    // At least 1, because the profile's height is divided by it and the grid's height is built
    // from it.
    const int16_t R = std::max<int16_t>(1, vorn_layout.PROFILE_PANEL_ROW_HEIGHT);
    if (db->world == nullptr || db->world->complete_scouting_system == 0)
    {
        tsbi::add_notice(panel_frame, 0, static_cast<int16_t>(W - 1), R, "No scouting in this game!");
        return;
    }
    const int16_t spacing = skin.get_style_set("PANEL_FRAME_CENTRE").x_spacing;
    // A third of the width after two gaps: 1000 with a spacing of 5 gives 330, so the budget
    // column starts at 334.
    const int16_t profile_width = static_cast<int16_t>((W - 2 * spacing) / 3);
    const COACH* director = tsbi::director_of(team);
    // Without a director the profile and the action button are left out, but the budget column
    // keeps its place on the right.
    if (director != nullptr)
    {
        tsbi::build_profile(panel_frame, director, profile_width, H, R);
        auto* action = new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("PANEL_ACTION_BUTTON"), "Action", nullptr,
                                     APP_FRAMEWORK::global_handle_callback, tsbi::COMMAND_COACH_ACTIONS, director->id, 2);
        if (const IMAGE* arrow = skin.get_image("MENU_ARROW_UP"))
            action->icon.copy_from(*arrow);
        panel_frame->add_bottom_object(action);
    }
    // The user's scouts, sent to scout this club or its organisation.
    if (WM_MENU* scouts = make_team_scouting_request_menu(team))
        panel_frame->add_bottom_object(scouts);
    const int16_t left = static_cast<int16_t>(profile_width + 4);
    const int16_t right = static_cast<int16_t>(W - 1);
    const LEAGUE* league = nullptr;
    // Tested before the user's control, so in a league without financials the notice about that
    // appears for any club.
    if (!tsbi::has_budget(team, &league))
    {
        tsbi::add_notice(panel_frame, left, right, R,
                         "No financials in this league, the scouting will just take scouting ratings into account!");
        return;
    }
    const HUMAN_MANAGER* user = db->current_manager;
    if (user == nullptr || !user->can_control_team(team->team_id))
    {
        tsbi::add_notice(panel_frame, left, right, R, "You cannot control this team!");
        return;
    }
    // One answer for the whole build: it enables the budget field, gives the sliders their step
    // and decides on the preseason notice.
    const bool can_edit = tsbi::editable(league);
    // The height is 15 rows because the last possible row is 14: with the preseason notice and
    // both balance lines shown, the check box moves from row 11 to 14.
    auto* grid = new WM_GRID(left, 0, right, static_cast<int16_t>(15 * R - 1), R, 1, tsbi::ONE_COLUMN,
                             skin.get_style_set("GRID_BLUE_LINES_FILL_LINES"), skin.get_style_set("TABLE_SCROLLBAR"),
                             nullptr, 0, 0);
    grid->row_limit = -1;
    const WM_STYLE_SET& title = skin.get_style_set("GRID_TITLE_LEFT");
    const WM_STYLE_SET& caption = skin.get_style_set("PANEL_PROFILE_LABEL");
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY");
    grid->new_cell_label(0, 0, "Scouting Budget Settings", title);
    grid->set_columns(2, tsbi::PAIR_COLUMNS);
    grid->new_cell_label(0, 1, "Total Scouting Budget", caption);
    auto* edit = new WM_TEXT_EDIT(0, 0, 0, 50, db->format_money(team->finances.scouting_budget, true).c_str(),
                                  skin.get_style_set("DIALOG_TEXT_EDIT"), page_handle_callback, CMD_SCOUTING_BUDGET, 0);
    edit->notify_changes = true;
    edit->enabled = can_edit;
    grid->set_cell(1, 1, edit);
    scouting_budget_edit = edit;
    grid->new_cell_label(0, 2, "League Average Scouting Budget", caption);
    // The average is unsigned and can exceed what format_money takes, so it is capped before the
    // cast.
    grid->new_cell_label(1, 2,
                         db->format_money(static_cast<int32_t>(std::min<uint32_t>(
                                              league->rules_average_scouting_budget, INT32_MAX)),
                                          true)
                             .c_str(),
                         skin.get_style_set("GRID_ENTRY_LEFT"));
    grid->set_columns(1, tsbi::ONE_COLUMN);
    grid->new_cell_label(0, 3, "Scouting Budget Distribution", title);
    grid->set_columns(5, tsbi::SLIDER_COLUMNS);
    update_scouting_budget_controls(); // the shares as stored, before the bars read them
    for (int32_t i = 0; i < 5; ++i)
    {
        // The shares take rows 4 to 7 and the remainder row 9, leaving row 8 empty to set it
        // apart.
        const int32_t row = i < 4 ? 4 + i : 9;
        grid->new_cell_label(0, row, tsbi::SHARE_CAPTIONS[i], caption);
        grid->new_cell_label(1, row, "0%", entry);
        const bool remaining = i == 4;
        // Bound to the page's copy of the share, not to the club's finances, so a moved value
        // passes through scouting_command and its limit first. A step of 0 is used outside the
        // preseason and for the remainder, which also has no callback because it is only derived.
        auto* slider = new PANEL_SLIDER(&skin, 0, 0, 199, 19, &budget_shares[i], 0, 100,
                                        can_edit && !remaining ? 1 : 0, nullptr,
                                        remaining ? nullptr : page_handle_callback,
                                        remaining ? 0 : CMD_SCOUTING_SHARE_FIRST + i, 0);
        grid->set_cell(2, row, slider);
        scouting_sliders[i] = slider;
        grid->new_cell_label(3, row, "100%", entry);
        scouting_value_labels[i] = grid->new_cell_label(4, row, "", entry);
    }
    grid->set_columns(1, tsbi::ONE_COLUMN);
    int32_t row = 11;
    if (!can_edit)
        grid->new_cell_label(0, row++, "IMPORTANT: You can only edit the scouting budget during preseason!", title);
    // The same balance test as in store_scouting_budget, so the warning appears when the half
    // limit would apply.
    if (team->compute_available_budget(nullptr, true) < 0)
    {
        grid->new_cell_label(0, row++, "With a negative projected balance, the scouting", title);
        grid->new_cell_label(0, row++, "budget must be less than half the league average!", title);
    }
    if (director != nullptr)
    {
        auto* box = new WM_CHECK_BOX(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"),
                                     "Send reports on upcoming opponents during regular season", page_handle_callback,
                                     CMD_OPPONENT_REPORTS, 0);
        box->set_checked(director->send_opponent_report != 0);
        grid->set_cell(0, row, box);
    }
    // The first call came before the sliders and labels were known to the page and could set only
    // the numbers. This one reaches the controls; without it the value labels would stay empty.
    update_scouting_budget_controls();
    panel_frame->add_object(grid, true);
}

void register_team_scouting_budget_tab()
{
    // Builder and handler are registered as a pair, since the controls made by the one send the
    // commands answered by the other.
    register_team_tab_builder(TAB_SCOUTING, [](TEAM_PAGE* page) { page->create_scouting_budget_tab(); });
    register_team_command_handler(tsbi::scouting_command);
}
