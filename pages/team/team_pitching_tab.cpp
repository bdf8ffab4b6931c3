// The pitching staff tab of the team page: the rotation with its settings, the spot
// starters with their start percentages and the bullpen roles, every slot a drop target
// (an empty label or its pitcher's name button) under the roster list.
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/translation.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

using namespace team_page;

namespace team_pitching_tab_impl
{
// A pitcher's season with this team, totalled apart from his working totals (a list on
// screen keeps its loaded figures).
struct SEASON_LINE
{
    // The zeros are also what a pitcher without a record for this team shows.
    int32_t w = 0, l = 0, sv = 0, k = 0, er = 0, outs = 0;
    // Earned runs per nine innings, where nine innings are 27 outs. 3 earned runs in 20 outs give
    // 3 * 27 / 20 = 4.05. Without an out the result is 0, which avoids a division by zero.
    double era() const { return outs > 0 ? er * 27.0 / outs : 0.0; }
    double k9() const { return outs > 0 ? k * 27.0 / outs : 0.0; }
};

// Works on a copy of the figures and leaves the player untouched. Only the record that matches
// this team's league, level and id is read, so his innings for another club don't count.
SEASON_LINE total_season(const PLAYER* player, const TEAM* team)
{
    SEASON_LINE line;
    if (const BASIC_PITCHING_STATS* r =
            player->find_pitching_record(team->league_id, team->level, team->team_id, 1))
    {
        line.w = r->w;
        line.l = r->l;
        line.sv = r->s;
        line.k = r->k;
        line.er = r->er;
        // Whole innings and the odd outs become one count of outs: 6 innings and 2 outs are 6 * 3
        // + 2 = 20.
        line.outs = r->ip * 3 + r->ipf;
    }
    return line;
}

// slots counts the pitchers only; the grid needs one row more for the titles.
struct GROUP
{
    int32_t role;
    const char* title;
    int32_t slots;
};
constexpr GROUP ROTATION = {TEAM_ROLE_ROTATION, "Starting Rotation", 6};
constexpr GROUP MIDDLE = {TEAM_ROLE_MIDDLE_RELIEF, "Middle Reliever", 4};
constexpr GROUP MOP_UP = {TEAM_ROLE_MOP_UP, "Mop-Up Reliever", 2};
constexpr GROUP SETUP = {TEAM_ROLE_SETUP, "Setup Reliever", 4};
constexpr GROUP CLOSER = {TEAM_ROLE_CLOSER, "Closer", 2};

// k counts from 0 and is not checked, so callers must stay below the slot count of the group. A
// role that isn't listed gives 0, which the callers treat as an empty slot.
int32_t slot_player(const TEAM* team, int32_t role, int32_t k)
{
    const TEAM_PITCHING_STAFF& s = team->pitching_staff;
    switch (role)
    {
    case TEAM_ROLE_ROTATION:
        return s.rotation[k];
    case TEAM_ROLE_SPOT_STARTER:
        return s.spot_starters[k];
    case TEAM_ROLE_MOP_UP:
        return s.mop_up[k];
    case TEAM_ROLE_MIDDLE_RELIEF:
        return s.middle_relief[k];
    case TEAM_ROLE_SETUP:
        return s.setup[k];
    case TEAM_ROLE_CLOSER:
        return s.closers[k];
    default:
        return 0;
    }
}

// rows includes the title row. The edges come in as 32-bit values, so callers can calculate
// freely, and are narrowed here in one place.
WM_GRID* make_grid(int32_t l, int32_t t, int32_t r, int32_t b, int16_t columns, const int16_t* widths,
                   int32_t rows)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* grid = new WM_GRID(static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r),
                             static_cast<int16_t>(b), columns, widths, static_cast<int16_t>(rows),
                             skin.get_style_set("GRID_BLUE"), skin.get_style_set("BLANK"), nullptr, 0, 0);
    grid->row_limit = -1;
    return grid;
}
} // namespace team_pitching_tab_impl

namespace tpti = team_pitching_tab_impl;

namespace
{
// One slot row: hand, name button (or empty labels) and the season's three figures.
void fill_slot_row(TEAM_PAGE* page, WM_GRID* grid, int32_t role, int32_t k, bool closer)
{
    GUI_SKIN& skin = get_gui_skin();
    const int32_t row = k + 1;
    // Each role owns six numbers in a row, counted from 1: role 2 with k = 3 gives 1 * 6 + 4 = 10.
    // A group of more than six slots would run into the numbers of the next role.
    const int32_t index = (role - 1) * 6 + (k + 1);
    const int32_t id = tpti::slot_player(page->team, role, k);
    // An id that finds no player is drawn like an empty slot, so the rest of the row never meets a
    // null player.
    PLAYER* player = id != 0 ? db->get_player(id) : nullptr;
    // Tells a drop which slot it hit: the group is the role and the row counts from 0, unlike the
    // grid's rows, where 0 is the title.
    DROP_PLACE place;
    place.kind = DROP_STAFF_PLACE;
    place.group = role;
    place.row = k;
    const WM_STYLE_SET& right = skin.get_style_set("GRID_ENTRY_RIGHT");
    if (player == nullptr)
    {
        grid->new_cell_label(1, row, "", skin.get_style_set("GRID_ENTRY"));
        WM_SCRIPT* empty = grid->new_cell_label(2, row, "", skin.get_style_set("GRID_ENTRY"));
        for (int16_t c = 3; c <= 5; ++c)
            grid->new_cell_label(c, row, "", right);
        // Empty slots are stored under index and filled ones under 36 + index. With six roles of
        // six numbers the first range ends at 36, so the two don't overlap, and the position alone
        // tells whether a slot had a pitcher when the tab was built.
        page->drop_targets[index] = empty;
        page->add_drop_place(empty, place);
        return;
    }
    player->list_placed = 1;
    const tpti::SEASON_LINE line = tpti::total_season(player, page->team);
    grid->new_cell_label(1, row, get_hand_string(player->throws, false).c_str(),
                         skin.get_style_set("GRID_ENTRY"));
    // Must be set before make_name_button, which is handed the place together with the button's
    // data.
    place.named = true;
    WM_BUTTON* button = page->make_name_button(player->id, player->get_full_name(false).c_str(), role, place);
    grid->set_cell(2, row, button);
    page->drop_targets[36 + index] = button;
    // The two figures must match the titles build_group sets for the same flag: SV and K/9 for
    // closers, W and L for the others. ERA closes the row in both cases.
    if (closer)
    {
        grid->new_cell_label(3, row, std::to_string(line.sv).c_str(), right);
        grid->new_cell_label(4, row, get_double_string(line.k9(), 2).c_str(), right);
    }
    else
    {
        grid->new_cell_label(3, row, std::to_string(line.w).c_str(), right);
        grid->new_cell_label(4, row, std::to_string(line.l).c_str(), right);
    }
    grid->new_cell_label(5, row, get_double_string(line.era(), 2).c_str(), right);
}

// Builds the title row and one row per slot. rows may be larger than slots + 1, as for the
// closers; the caller then fills the remaining rows itself.
WM_GRID* build_group(TEAM_PAGE* page, const tpti::GROUP& group, int32_t l, int32_t t, int32_t r, int32_t b,
                     int32_t rows, bool closer)
{
    GUI_SKIN& skin = get_gui_skin();
    static const int16_t widths[6] = {1, 1, 6, 1, 1, 2};
    static const int16_t closer_widths[6] = {1, 1, 6, 1, 2, 2};
    // Closers get a wider fifth column, since K/9 is printed with two decimals where the others
    // show a whole number of losses.
    WM_GRID* grid = tpti::make_grid(l, t, r, b, 6, closer ? closer_widths : widths, rows);
    const WM_STYLE_SET& title = skin.get_style_set("GRID_TITLE");
    const WM_STYLE_SET& small_right = skin.get_style_set("GRID_TITLE_SMALL_RIGHT");
    grid->new_cell_label(0, 0, "#", title);
    grid->new_cell_label(1, 0, "T", title);
    grid->new_cell_label(2, 0, translate(group.title), title);
    grid->new_cell_label(3, 0, closer ? "SV" : "W", small_right);
    grid->new_cell_label(4, 0, closer ? "K/9" : "L", small_right);
    grid->new_cell_label(5, 0, "ERA", small_right);
    for (int32_t k = 0; k < group.slots; ++k)
    {
        // next_starter counts from 1 and k from 0, so a next_starter of 3 marks the row with k =
        // 2. Only the rotation has such a mark.
        const bool next =
            group.role == TEAM_ROLE_ROTATION && k + 1 == page->team->pitching_staff.next_starter;
        grid->new_cell_label(0, k + 1, std::to_string(k + 1).c_str(),
                             skin.get_style_set(next ? "GRID_TITLE" : "GRID_ENTRY"));
        fill_slot_row(page, grid, group.role, k, closer);
    }
    // Each group overwrites this, so once the tab is built it points to the grid made last, the
    // closers'.
    page->pitching_staff_grid = grid;
    return grid;
}
} // namespace

// Lays the staff out in three columns along the bottom of the panel: rotation and its settings,
// then spot starters, middle relief and mop-up, then setup and closers. A user who doesn't control
// the team sees the same tables, but gets no action menu and can't change the settings or
// percentages.
void TEAM_PAGE::create_pitching_staff_tab()
{
    GUI_SKIN& skin = get_gui_skin();
    const bool controls = user_controls_team();
    if (controls)
    {
        WM_MENU* menu = make_action_menu(translate("Action"));
        menu->add_command(translate("Ask Bench Coach for Staff "), page_handle_callback, CMD_BENCH_STAFF, 0,
                          false);
        // The manager can be asked only if the team has one and the coaching system is in use; the
        // bench coach entry has no such condition.
        if (team->manager > 0 && db->world != nullptr && db->world->complete_coaching_system != 0)
            menu->add_command(translate("Ask Manager for Staff "), page_handle_callback, CMD_MANAGER_STAFF, 0,
                              false);
        menu->add_command(translate("Clear Pitching Staff"), page_handle_callback, CMD_CLEAR_STAFF, 0, true);
        action_menu = menu;
        bottom_menu = menu;
        panel_frame->add_bottom_object(menu);
    }
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t W = centre->width;
    const int32_t H = centre->height;
    const int32_t R = vorn_layout.PROFILE_PANEL_ROW_HEIGHT > 0 ? vorn_layout.PROFILE_PANEL_ROW_HEIGHT : 16;
    const int32_t XG = vorn_layout.MIDDLE_AREA_PANEL_X_GAP;
    const int32_t YG = vorn_layout.MIDDLE_AREA_PANEL_Y_GAP;
    // Two gaps lie between three equal columns. A width of 920 with gaps of 10 gives (920 - 20) /
    // 3 = 300, so the columns start at 0, 310 and 620.
    const int32_t cw = (W - 2 * XG) / 3;
    // The staff area is measured up from the bottom and is 226 pixels high whatever the panel's
    // height; a taller panel leaves more room above it.
    const int32_t T = H - 226;

    // Seven rows: the titles and six slots. The settings grid starts one gap below these 7 * R
    // pixels.
    panel_frame->add_object(build_group(this, tpti::ROTATION, 0, T, cw, T + 7 * R, 7, false), true);

    // The rotation settings: a click on a row steps its value.
    const TEAM_PITCHING_STAFF& staff = team->pitching_staff;
    auto* settings = new VORN_PROFILE_PANEL_GRID(&skin, 0, static_cast<int16_t>(T + 7 * R + YG),
                                                 static_cast<int16_t>(cw), static_cast<int16_t>(H), 4,
                                                 translate("Rotation Settings"), nullptr, 0, 0);
    const std::string size = std::to_string(staff.rotation_size) + translate("-Man Rotation");
    std::string next = "#";
    next += std::to_string(staff.next_starter);
    const char* mode =
        staff.rotation_mode == 1 ? translate("Strict Order") : translate("Start highest rested starter");
    WM_BUTTON* rows[3] = {
        settings->set_row_button(1, translate("Rotation Size"), size.c_str(), 0, page_handle_callback,
                                 CMD_ROTATION_SIZE, 0),
        settings->set_row_button(2, translate("Next Starter"), next.c_str(), 0, page_handle_callback,
                                 CMD_NEXT_STARTER, 0),
        settings->set_row_button(3, translate("Rotation Mode"), mode, 0, page_handle_callback,
                                 CMD_ROTATION_MODE, 0),
    };
    // Without control of the team the rows still show their values but no longer take clicks.
    for (WM_BUTTON* row : rows)
        if (row != nullptr && !controls)
        {
            row->set_enabled(false);
            row->clear_press_state();
        }
    rotation_settings = settings;
    panel_frame->add_object(settings, true);

    // The spot starters with their start percentages.
    static const int16_t spot_widths[4] = {1, 1, 7, 1};
    // Three rows for the titles and two pitchers. This grid is built by hand, not by build_group,
    // because its last column is an input field and it has no season figures.
    WM_GRID* spot = tpti::make_grid(cw + XG, T, 2 * cw + XG, T + 3 * R, 4, spot_widths, 3);
    const WM_STYLE_SET& title = skin.get_style_set("GRID_TITLE");
    spot->new_cell_label(0, 0, "#", title);
    spot->new_cell_label(1, 0, "T", title);
    spot->new_cell_label(2, 0, translate("Spot Starters"), title);
    spot->new_cell_label(3, 0, "PCT", title);
    for (int32_t k = 0; k < 2; ++k)
    {
        const int32_t row = k + 1;
        // The same numbering as in fill_slot_row, so spot starters share drop_targets with the
        // other roles without a clash.
        const int32_t index = (TEAM_ROLE_SPOT_STARTER - 1) * 6 + k + 1;
        const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY");
        spot->new_cell_label(0, row, std::to_string(row).c_str(), entry);
        PLAYER* player = staff.spot_starters[k] != 0 ? db->get_player(staff.spot_starters[k]) : nullptr;
        DROP_PLACE place;
        place.kind = DROP_STAFF_PLACE;
        place.group = TEAM_ROLE_SPOT_STARTER;
        place.row = k;
        if (player == nullptr)
        {
            spot->new_cell_label(1, row, "", entry);
            WM_SCRIPT* empty = spot->new_cell_label(2, row, "", entry);
            spot->new_cell_label(3, row, "", entry);
            drop_targets[index] = empty;
            add_drop_place(empty, place);
            continue;
        }
        player->list_placed = 1;
        spot->new_cell_label(1, row, get_hand_string(player->throws, false).c_str(), entry);
        place.named = true;
        WM_BUTTON* button =
            make_name_button(player->id, player->get_full_name(false).c_str(), TEAM_ROLE_SPOT_STARTER, place);
        spot->set_cell(2, row, button);
        drop_targets[36 + index] = button;
        // k goes along as the command's data, so the handler knows which of the two percentages
        // was edited.
        auto* edit = new WM_TEXT_EDIT(0, 0, 0, 50, std::to_string(staff.spot_start_pct[k]).c_str(),
                                      skin.get_style_set("DIALOG_TEXT_EDIT"), page_handle_callback,
                                      CMD_SPOT_PERCENTAGE, k);
        edit->notify_changes = true;
        edit->enabled = controls;
        spot->set_cell(3, row, edit);
    }
    panel_frame->add_object(spot, true);

    // Starts one gap below the three rows of the spot starters and has five rows, the titles and
    // four slots.
    panel_frame->add_object(
        build_group(this, tpti::MIDDLE, cw + XG, T + 3 * R + YG, 2 * cw + XG, T + 8 * R + YG, 5, false),
        true);
    // Ends at the panel's bottom instead of after exactly three rows, so the middle column has no
    // strip left over.
    panel_frame->add_object(
        build_group(this, tpti::MOP_UP, cw + XG, T + 8 * R + 2 * YG, 2 * cw + XG, H, 3, false), true);
    panel_frame->add_object(
        build_group(this, tpti::SETUP, 2 * cw + 2 * XG, T, 3 * cw + 2 * XG, T + 5 * R, 5, false), true);
    // The closers' grid reaches the bottom of the centre: its row count follows from the
    // skin's constants alone (226 - 5R - YG over R, rounded).
    const int32_t closer_rows = round_to_long(static_cast<double>(H - (T + 5 * R + YG)) / R);
    // With rows of 16 and a gap of 6 the space is 226 - 80 - 6 = 140 pixels, and 140 / 16 = 8.75
    // rounds to 9 rows.
    WM_GRID* closers = build_group(this, tpti::CLOSER, 2 * cw + 2 * XG, T + 5 * R + YG, 3 * cw + 2 * XG, H,
                                   closer_rows, true);
    const WM_STYLE_SET& filler = skin.get_style_set("GRID_ENTRY_SMALL_RIGHT");
    // Rows 0 to 2 hold the titles and the two closers. In a grid of 9 rows the loop fills 3 to 8
    // with blanks; with three rows or fewer it does nothing.
    for (int32_t row = 3; row < closer_rows; ++row)
        for (int16_t c = 0; c < 6; ++c)
            closers->new_cell_label(c, row, " ", filler);
    panel_frame->add_object(closers, true);
}
