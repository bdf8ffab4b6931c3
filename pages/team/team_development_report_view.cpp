// The Reports tab's "Player Development Report": for the club and each affiliate, the
// hitters and pitchers on whom the user's organisation holds a current scouting report
// and an earlier one, with both grades, the current key ratings and how each moved since
// the earlier report the time frame picks.
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/players/player.h"
#include "model/players/player_column_comparators.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/list_panels/star_panel.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "app/framework/vorn_style_sets.h"
#include "util/rating_scales.h"
#include "util/vocabulary_texts.h"

using namespace team_page;

namespace team_development_report_view_impl
{
// Lists, club by club, how the key ratings of scouted players have moved between two reports.
// create_development_report_view settles whose reports count, which rating set and scale apply,
// and builds the two menus; it then hands one grid to a VIEW. The VIEW fills it from top to
// bottom, first for the club and then for its affiliates, with hitters before pitchers. All its
// methods write at the shared row counter, so their call order is the order on screen. Players
// without both reports leave no trace in the grid.
constexpr int32_t COMMAND_PLAYER = -1005;
constexpr int32_t COMMAND_PLAYER_ACTIONS = -1006;
// These widths group the detail columns below: 2 covers age and position (1 + 1), the first 6
// covers the earlier report and the changes (2 + 1 + 1 + 1 + 1), the second 6 the current report.
// Change both arrays together, or the group titles no longer stand over their columns.
constexpr int16_t HEADER_WIDTHS[] = {-200, 2, 6, 6};
constexpr int16_t DETAIL_WIDTHS[] = {-200, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1};
// The index is the value of scouting_time_frame, and the menu's commands count up from
// CMD_TIME_FRAME_FIRST in the same order.
constexpr const char* TIME_FRAMES[] = {"Previous Report", "At least 1 year", "At least 2 years", "At least 3 years",
                                       "First Report"};

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Title texts of one detail column. Hitters and pitchers share the column layout and differ only
// in the names of the ratings.
struct CAPTION
{
    const char* hitters;
    const char* pitchers;
    const char* style;
};
// One entry for each of the 13 columns in DETAIL_WIDTHS. "CON" is contact for hitters and control
// for pitchers, so it stands in a different column for each.
constexpr CAPTION CAPTIONS[] = {
    {"Player", "Player", "GRID_TITLE_LEFT"},
    {"Age", "Age", "GRID_TITLE_LEFT"},
    {"Pos", "Pos", "GRID_TITLE_LEFT"},
    {"Report Date", "Report Date", "GRID_TITLE_LEFT"},
    {"OVR", "OVR", "GRID_TITLE"},
    {"CON +/-", "STU +/-", "GRID_TITLE_RIGHT"},
    {"POW +/-", "MOV +/-", "GRID_TITLE_RIGHT"},
    {"EYE +/-", "CON +/-", "GRID_TITLE_RIGHT"},
    {"Report Date", "Report Date", "GRID_TITLE_LEFT"},
    {"OVR", "OVR", "GRID_TITLE"},
    {"CON", "STU", "GRID_TITLE"},
    {"POW", "MOV", "GRID_TITLE"},
    {"EYE", "CON", "GRID_TITLE"},
};

// The three key ratings of a report, current or potential.
void key_ratings(const SCOUTING_REPORT& r, bool pitcher, bool potential, int16_t out[3])
{
    // The order written to out must match CAPTIONS: contact, power, eye for hitters and stuff,
    // movement, control for pitchers.
    const int32_t set = potential ? RATING_SET_TALENT : RATING_SET_OVERALL;
    if (pitcher)
    {
        out[0] = r.pitching[set].stuff;
        out[1] = r.pitching[set].movement;
        out[2] = r.pitching[set].control;
    }
    else
    {
        out[0] = r.batting[set].contact;
        out[1] = r.batting[set].power;
        out[2] = r.batting[set].eye;
    }
}

std::string date_text(const CALENDAR_DATE& date)
{
    // An unset date gives an empty text instead of a made-up day.
    return date.is_set() ? date.get_text_relative_to_today(2, true, nullptr) : "";
}

// Carries the grid and the display choices through the whole report, so that every section is
// drawn with the same scout, rating set and scale.
struct VIEW
{
    TEAM_PAGE* page;
    WM_GRID* grid;
    // The next row to write. Each method that completes a row moves it on by one.
    int32_t row = 0;
    // Whose reports are looked up. It must be set before the first section, since both report
    // searches use it.
    int32_t head_scout = -1;
    bool potential = false;
    int32_t scale = 0;
    uint8_t grade_display = 0;

    void header(const std::string& title)
    {
        // The column layout is switched before a row's cells are written: four wide groups for
        // this title row, then 13 columns for the captions and players that follow.
        grid->set_columns(4, HEADER_WIDTHS);
        const char* texts[] = {title.c_str(), "", "Change since selected time frame", "Current Report"};
        for (int16_t c = 0; c < 4; ++c)
            grid->new_cell_label(c, row, texts[c], style("GRID_TITLE_LEFT"));
        ++row;
        grid->set_columns(13, DETAIL_WIDTHS);
    }

    void captions(bool pitchers)
    {
        for (int16_t c = 0; c < 13; ++c)
            grid->new_cell_label(c, row, pitchers ? CAPTIONS[c].pitchers : CAPTIONS[c].hitters,
                                 style(CAPTIONS[c].style));
        ++row;
    }

    void grade_cell(int16_t column, const SCOUTING_REPORT& r)
    {
        // Display 0 draws stars and display 1 writes the number, so a grade of 55 reads "55 / 80".
        // With any other setting the cell stays blank, yet it is still created.
        const int32_t grade = potential ? r.potential_grade : r.ability_grade;
        if (grade_display == 0)
            grid->set_cell(column, row,
                           new STAR_PANEL(0, 0, 80, 16, get_stars_from_rating(grade), !potential,
                                          &style("GRID_ENTRY"), nullptr, 0, 0));
        else if (grade_display == 1)
            grid->new_cell_label(column, row, (std::to_string(grade) + " / 80").c_str(), style("GRID_ENTRY"));
        else
            grid->new_cell_label(column, row, "", style("GRID_ENTRY"));
    }

    // A change shows as "+ n" in green or "- n" in red; no change leaves the cell empty.
    void change_cell(int16_t column, int16_t now, int16_t then)
    {
        // Both ratings are converted to the display scale before subtracting, so the change agrees
        // with the numbers the user sees. Scaled values of 60 now and 55 then give "+ 5"; raw
        // values that fall on the same step give no entry.
        const int32_t change = get_rating_scale_value(now, scale) - get_rating_scale_value(then, scale);
        if (change == 0)
            return;
        // The sign is written by hand with a space after it, hence the absolute value: -5 becomes
        // "- 5".
        const std::string text = (change > 0 ? "+ " : "- ") + std::to_string(change > 0 ? change : -change);
        WM_SCRIPT* label = grid->new_cell_label(column, row, text.c_str(),
                                                style(change > 0 ? "GRID_ENTRY_GREEN_RIGHT" : "GRID_ENTRY_RED_RIGHT"));
        // Only the style's font and colours: its justification and effects are dropped.
        if (label != nullptr)
            label->label_flags = 0;
    }

    void player_row(PLAYER* player)
    {
        // Position 1 is the pitcher. The choice decides which ratings are read and whether the row
        // shows a role or a fielding position.
        const bool pitcher = player->position == 1;
        SCOUTING_REPORT* now = db->find_scouting_report(player->id, head_scout);
        // The comparison report is searched for only when a current one exists.
        SCOUTING_REPORT* then =
            now != nullptr ? TEAM_PAGE::find_comparison_report(player->id, head_scout, page->scouting_time_frame)
                           : nullptr;
        // Leaving before any cell is made and before row moves on means a player without both
        // reports causes no gap.
        if (now == nullptr || then == nullptr)
            return;
        auto* name = new WM_BUTTON(0, 0, 0, 0, style("GRID_ENTRY_BUTTON"), player->get_full_name(false).c_str(),
                                   nullptr, APP_FRAMEWORK::global_handle_callback, COMMAND_PLAYER, player->id, 2);
        name->right_callback = APP_FRAMEWORK::global_handle_callback;
        name->right_user_data_1 = COMMAND_PLAYER_ACTIONS;
        name->right_user_data_2 = player->id;
        name->right_drag = false;
        // When the grid does not take the button, it is still owned here and must be deleted. The
        // row counter stays put, so the next player tries the same row.
        if (grid->set_cell(0, row, name) == nullptr)
        {
            delete name;
            return;
        }
        grid->new_cell_label(1, row, std::to_string(player->age).c_str(), style("GRID_ENTRY_LEFT"));
        const KWEL_STRING position =
            pitcher ? get_pitcher_role_string(player->role, false) : get_position_string(player->position, false);
        grid->new_cell_label(2, row, position.c_str(), style("GRID_ENTRY_LEFT"));
        grid->new_cell_label(3, row, date_text(then->date).c_str(), style("GRID_ENTRY_LEFT"));
        // Columns 3 and 4 show the earlier report, columns 5 to 7 the changes, and columns 8 to 12
        // the current report.
        grade_cell(4, *then);
        int16_t now_ratings[3], then_ratings[3];
        key_ratings(*now, pitcher, potential, now_ratings);
        key_ratings(*then, pitcher, potential, then_ratings);
        for (int16_t k = 0; k < 3; ++k)
            change_cell(static_cast<int16_t>(5 + k), now_ratings[k], then_ratings[k]);
        grid->new_cell_label(8, row, date_text(now->date).c_str(), style("GRID_ENTRY_LEFT"));
        grade_cell(9, *now);
        for (int16_t k = 0; k < 3; ++k)
        {
            // The grade that picks the colour is taken from the scaled value, so number and colour
            // rest on the same scale.
            const int32_t grade =
                get_rating_grade(static_cast<int16_t>(get_rating_scale_value(now_ratings[k], scale)), scale);
            grid->new_cell_label(static_cast<int16_t>(10 + k), row,
                                 get_rating_scale_string(now_ratings[k], scale, nullptr),
                                 style(get_rating_grade_style_name(grade)));
        }
        ++row;
    }

    void section(TEAM* team)
    {
        // The list is the team's own and is sorted in place, not copied. After this method it is
        // in the order of the second sort, by role.
        team->build_roster_player_list();
        PTRARRAY& players = team->player_list;
        players.sort(compare_players_by_position, 1);
        // Copied into a std::string, because the text of the temporary returned by get_name would
        // not outlive this statement.
        const std::string name = team->get_name(true).c_str();
        // Titles and captions are written before any player is looked at, so a club without a
        // matching report still shows both empty parts.
        header(name + " Hitters");
        captions(false);
        for (int32_t i = 0; i < players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(players.items[i]); p != nullptr && p->position != 1)
                player_row(p);
        header(name + " Pitchers");
        captions(true);
        // Sorted again only after the hitters are written, as the first loop relies on the order
        // by position.
        players.sort(compare_players_by_role, 1);
        for (int32_t i = 0; i < players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(players.items[i]); p != nullptr && p->position == 1)
                player_row(p);
    }
};

WM_MENU* make_menu(const std::string& caption)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(0, 0, -1, -1, caption.c_str(), WM_MENU_BELOW, skin.get_style_set("PANEL_BUTTON_MENU"),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    // A skin without this image simply yields a menu without an arrow.
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
        menu->icon.copy_from(*arrow);
    return menu;
}
} // namespace team_development_report_view_impl

void TEAM_PAGE::create_development_report_view()
{
    using namespace team_development_report_view_impl;
    if (team == nullptr || panel_frame == nullptr || db == nullptr || db->world == nullptr)
        return;
    WM_MANAGER* content = panel_frame->get_content();
    const int16_t width = content->width;
    const int16_t height = content->height;
    const int16_t row_height = vorn_layout.PROFILE_PANEL_ROW_HEIGHT;
    const HUMAN_MANAGER* user = db->current_manager;
    // The user's own club may differ from the one on the page; its scout supplies the reports,
    // whichever club is viewed.
    const TEAM* own = user != nullptr && user->team_id > 0 ? db->get_team(user->team_id) : nullptr;
    const bool scouting = db->world->complete_scouting_system != 0;
    // With the complete scouting system the reports are the scouting director's.
    if (scouting && (own == nullptr || own->get_head_scout_id() == 0))
    {
        static constexpr int16_t ONE[] = {1};
        auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(width - 1), row_height, row_height, 1, ONE,
                                 style("GRID_BLUE_LINES_FILL_LINES"), style("TABLE_SCROLLBAR"), nullptr, 0, 0);
        grid->new_cell_label(0, 0, "You do not have a scouting director!", style("GRID_TITLE_LEFT"));
        panel_frame->add_object(grid, true);
        return;
    }
    // Keeps the index inside TIME_FRAMES; any other value is captioned as "Previous Report".
    const int32_t frame = scouting_time_frame >= 0 && scouting_time_frame <= 4 ? scouting_time_frame : 0;
    WM_MENU* ratings = make_menu(std::string("Displayed Ratings: ") + (displayed_ratings == 1 ? "Potential" : "Current"));
    // The page pointer goes along as callback data, so the page has to outlive these menus.
    ratings->add_command("Current Ratings", position_list_callback, CMD_SHOW_CURRENT, reinterpret_cast<intptr_t>(this),
                         false);
    ratings->place_floating_menu();
    ratings->add_command("Potential Ratings", position_list_callback, CMD_SHOW_POTENTIAL,
                         reinterpret_cast<intptr_t>(this), false);
    ratings->place_floating_menu();
    // Added before the second menu is positioned, because that reads this menu's final place. With
    // content and menu both at x 10 and a menu width of 150, the second one goes to 10 - 10 + 150
    // + 8 = 158.
    panel_frame->add_object(ratings, true);
    WM_MENU* frames = make_menu(std::string("Time Frame: ") + TIME_FRAMES[frame]);
    for (int32_t k = 0; k < 5; ++k)
    {
        frames->add_command(TIME_FRAMES[k], position_list_callback, CMD_TIME_FRAME_FIRST + k,
                            reinterpret_cast<intptr_t>(this), false);
        frames->place_floating_menu();
    }
    // Placed relative to the content panel, as the ratings menu was: 8 pixels right of it.
    frames->move_to(static_cast<int16_t>(ratings->x - content->x + ratings->width + 8),
                    static_cast<int16_t>(ratings->y - content->y));
    panel_frame->add_object(frames, true);

    const WM_STYLE_SET& grid_style = style("GRID_BLUE_FILL_LINES");
    int16_t pitch = row_height > 0 ? row_height : get_grid_row_height(grid_style, nullptr);
    // The style's line spacing is taken off the row height: 20 with a spacing of 2 gives 18. The
    // lower bound of 1 keeps the pitch positive.
    pitch = static_cast<int16_t>(std::max(1, pitch - grid_style.y_spacing));
    // Starts at 28 to leave room for the two menus above.
    auto* grid = new WM_GRID(0, 28, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), pitch, 4,
                             HEADER_WIDTHS, grid_style, style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    VIEW view{this, grid};
    // own is not null here when scouting is on: the check above has already returned in that case.
    // With scouting off it may be null and is not touched.
    view.head_scout = scouting ? own->get_head_scout_id() : SCOUTING_REPORT_VSA_SCOUT_ID;
    view.potential = displayed_ratings == 1;
    // Current and potential ratings each have their own scale setting, so the scale has to follow
    // the chosen set.
    view.scale = view.potential ? rating_display_settings.player_potential_scale
                                : rating_display_settings.player_actual_scale;
    view.grade_display = db->world->overall_rating_display;
    view.section(team);
    for (int32_t slot = 0; slot < TEAM_MAX_AFFILIATES; ++slot)
        if (TEAM* affiliate = team->affiliates[slot] != 0 ? db->get_team(team->affiliates[slot]) : nullptr)
            view.section(affiliate);
    panel_frame->add_object(grid, true);
}
