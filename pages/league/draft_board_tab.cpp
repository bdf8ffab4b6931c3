// The draft page's board: the pool still to be taken above, and below it the player on
// the "Selected Player" card (the drop target), the team on the clock and the state of
// the draft; the bottom bar picks by hand or lets the computer run.
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/league/draft_page.h"
#include "pages/league/draft_page_commands.h"
#include "pages/league/draft_page_widgets.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "util/utility_functions.h"
#include "util/vocabulary_texts.h"

namespace draft_board_tab_impl
{
constexpr uint8_t POSITION_PITCHER = 1;
constexpr uint8_t POSITION_DH = 10;

// The code a player counts under in Team Info: his position, or his role as a pitcher.
int32_t get_count_code(const PLAYER* player)
{
    // Two pitchers with different roles therefore land in different Team Info rows, while fielders
    // and the DH keep their position code.
    return player->position == POSITION_PITCHER ? player->role : player->position;
}

std::string get_position_text(const PLAYER* player)
{
    if (player->position == POSITION_DH)
        return "DH";
    const uint8_t code = player->position == POSITION_PITCHER ? player->role : player->position;
    return get_position_string(code, true).c_str();
}

// The tail has to bring the closing bracket, because only the opening one is written here. With 26
// and 180, the tail " in Organization)" gives "26 (180 in Organization)" and ")" gives "26 (180)".
std::string count_text(int32_t roster, int32_t organisation, const char* tail)
{
    return std::to_string(roster) + " (" + std::to_string(organisation) + tail;
}

// A details box over a column box: its title and a two-column grid of label and value.
struct DETAILS
{
    WM_SCRIPT* box = nullptr;
    WM_GRID* grid = nullptr;
};
// The box goes to the frame; title and grid go into the box, placed relative to it. The widgets
// take their last column and row, hence the -1: with w = 328 the grid runs from 8 to 319 and
// leaves 8 on both sides. The caller fills the rows and then calls update_visible_rows.
DETAILS make_details(PANEL_FRAME* frame, int16_t x, int16_t y, int16_t w, int16_t h, const char* title,
                     int16_t label_share, int16_t value_share)
{
    GUI_SKIN& skin = get_gui_skin();
    DETAILS d;
    d.box = new WM_SCRIPT(x, y, static_cast<int16_t>(x + w - 1), static_cast<int16_t>(y + h - 1),
                          skin.get_style_set("BOX_STATS"), "");
    frame->add_object(d.box, true);
    d.box->add_object(new WM_SCRIPT(8, 4, -1, -1, skin.get_style_set("DEFAULT"), translate(title)), true);
    const int16_t widths[2] = {label_share, value_share};
    const int16_t row = static_cast<int16_t>(draft_page_widgets::get_row_height() - 2);
    d.grid = new WM_GRID(8, 24, static_cast<int16_t>(w - 9), static_cast<int16_t>(h - 5), row, 2, widths,
                         skin.get_style_set("GRID_BLANK"), skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    d.box->add_object(d.grid, true);
    return d;
}

// Only the label goes through translate; the value is shown as passed, so a caller with a
// translatable value, such as "College", has to translate it first.
void add_row(WM_GRID* grid, int32_t row, const char* label, const std::string& value)
{
    GUI_SKIN& skin = get_gui_skin();
    grid->new_cell_label(0, row, translate(label), skin.get_style_set("VERDANA_BLACK_BOLD"));
    grid->new_cell_label(1, row, value.c_str(), skin.get_style_set("VERDANA_BLUE_BOLD"));
}

// The value becomes a button whose click goes to the application's global callback, not to this
// page. command and id have to match in kind: this tab sends -1005 with a player id and -1004 with
// a team id.
void add_link_row(WM_GRID* grid, int32_t row, const char* label, const std::string& value, int32_t command,
                  int32_t id)
{
    GUI_SKIN& skin = get_gui_skin();
    grid->new_cell_label(0, row, translate(label), skin.get_style_set("VERDANA_BLACK_BOLD"));
    grid->new_cell_button(1, row, value.c_str(), skin.get_style_set("VERDANA_BLUE_BOLD"),
                          APP_FRAMEWORK::global_handle_callback, command, id, WM_CLICK_RELEASE);
}

// Copies the source's pixels into the new widget, so the source may be a local that dies soon
// after the call, as the player's picture does. In a column of 328 by 292 a 90 by 135 picture is
// placed at 119, 78.
WM_IMAGE* make_centred_image(const IMAGE& source, int16_t column_w, int16_t column_h, int16_t w, int16_t h)
{
    auto* image = new WM_IMAGE(static_cast<int16_t>((column_w - w) / 2), static_cast<int16_t>((column_h - h) / 2), w,
                               h, true, nullptr, 0, 0, 0);
    if (source.get_width() > 0 && source.get_height() > 0)
    {
        image->image.set_size(source.get_width(), source.get_height());
        image->image.blit(&source, 0, 0, 0, 0, source.get_width(), source.get_height(), BLIT_MODE_COPY);
    }
    return image;
}
} // namespace draft_board_tab_impl

namespace dbti = draft_board_tab_impl;
namespace dpw = draft_page_widgets;

// Expects create_page to have made panel_frame, set shown_draft and built that draft's pool. A
// missing league is fatal, while a missing draft, frame or world leaves the tab empty. The buttons
// are only an offer: the board's commands check the user's rights again when they arrive.
void DRAFT_PAGE::create_draft_board()
{
    using namespace draft_page_commands;
    LEAGUE* league = get_league();
    if (league == nullptr)
        fatal_error("%s", "DRAFT_PAGE::create_page - invalid league id");
    DRAFT* draft = shown_draft;
    if (draft == nullptr || panel_frame == nullptr || db == nullptr || db->world == nullptr)
        return;
    const HUMAN_MANAGER* m = db->current_manager;
    const bool commissioner = m != nullptr && m->is_commissioner();
    // An online league's board is the commissioner's: the managers send him their lists.
    if (db->world->online_league_mode != 0 && !commissioner)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t gap = dpw::get_gap();

    draft_player_list = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H / 2 - 1),
                                              draft->type == 0 ? PLAYER_LIST_DRAFT_POOL : PLAYER_LIST_DRAFT,
                                              &draft->pool, 0, panel_frame, 0, 0);
    panel_frame->add_object(draft_player_list, true);

    // Null means that nobody is to pick; the bottom bar then offers no single pick and the second
    // column stays an empty box.
    TEAM* on_the_clock = draft->get_team_on_the_clock();
    const TEAM* own = m != nullptr ? db->get_team(m->team_id) : nullptr;
    // A club of another league has no pick to wait for here, so its manager gets the menu without
    // the "Until next Pick by" entry.
    const bool own_in_league = own != nullptr && own->league_id == league->league_id;
    // Only the new clubs pick in an expansion draft: for any other club of the league a run
    // "until its next pick" would run the whole draft, without the question that asks first.
    const bool own_picks = own_in_league && (draft->type != 2 || own->expansion_team != 0);
    // Decides only what is displayed and compares the manager's own team id. The commands use
    // may_pick, which is wider: a commissioner may pick for whichever club is on the clock.
    const bool own_turn = on_the_clock != nullptr && own != nullptr && on_the_clock->team_id == own->team_id;
    if (draft->finished == 0)
    {
        // The two longer runs only ask at first: ASK_RUN_TO_END and ASK_RUN_ROUND open a question,
        // and its OK sends RUN_TO_END or RUN_ROUND. RUN_UNTIL_HUMAN_PICK starts at once.
        WM_MENU* menu = dpw::make_menu(translate("Auto-Draft"), true);
        menu->add_command(translate("Complete Draft"), page_handle_callback, ASK_RUN_TO_END, 0, false);
        menu->add_command(translate("Current Round"), page_handle_callback, ASK_RUN_ROUND, 0, true);
        if (own_picks)
        {
            const std::string entry = std::string(translate("Until next Pick by ")) + own->get_name(false).c_str();
            menu->add_command(entry.c_str(), page_handle_callback, RUN_UNTIL_HUMAN_PICK, 0, false);
        }
        panel_frame->add_bottom_object(menu);
        if (own_turn)
            panel_frame->add_bottom_object(
                dpw::make_action_button(this, "Scouting Director Recommendation", ASK_SCOUTING_DIRECTOR, 0, false));
        else if (on_the_clock != nullptr)
            panel_frame->add_bottom_object(dpw::make_action_button(this, "Continue Draft", COMPUTER_PICK, 0, true));
    }

    const int16_t top = static_cast<int16_t>(H / 2 + gap);
    // Three columns with two gaps between them. With W = 1000 and a gap of 8, CW is 328 and the
    // columns start at 0, 336 and 672, the last ending at 999.
    const int16_t CW = static_cast<int16_t>((W - 2 * gap) / 3);
    const int16_t CH = static_cast<int16_t>(H - top);
    auto column_x = [&](int32_t k) { return static_cast<int16_t>(k * (CW + gap)); };
    // Call this before make_details for the same column, since this box holds the picture that the
    // details are laid over.
    auto column_box = [&](int32_t k)
    {
        auto* box = new WM_SCRIPT(column_x(k), top, static_cast<int16_t>(column_x(k) + CW - 1),
                                  static_cast<int16_t>(H - 1), skin.get_style_set("BOX_STATS"), "");
        panel_frame->add_object(box, true);
        return box;
    };

    // Column 1: the selected player.
    WM_SCRIPT* first = column_box(0);
    // 0 stands for no selection. An id that finds no player ends in the same branch, so the drop
    // text is shown for it too.
    PLAYER* selected = selected_player_id > 0 ? db->get_player(selected_player_id) : nullptr;
    if (selected != nullptr)
    {
        IMAGE picture;
        APP_FRAMEWORK::load_person_picture(selected, &picture, true);
        first->add_object(dbti::make_centred_image(picture, CW, CH, 90, 135), true);
        dbti::DETAILS d = dbti::make_details(panel_frame, column_x(0), top, CW, CH, "Selected Player", 1, 2);
        dbti::add_link_row(d.grid, 0, "Name", selected->get_full_name(true).c_str(), -1005, selected->id);
        IMAGE* flag = db->get_nation_flag(selected->nation_id);
        const std::string nation = db->get_nation_name(selected->nation_id).c_str();
        d.grid->new_cell_label(0, 1, translate("Nationality"), skin.get_style_set("VERDANA_BLACK_BOLD"));
        if (nation.empty())
            d.grid->new_cell_label(1, 1, translate("Unknown"), skin.get_style_set("VERDANA_BLUE_BOLD"));
        else
        {
            WM_SCRIPT* cell = d.grid->new_cell_label(
                1, 1, nation.c_str(),
                skin.get_style_set(flag != nullptr ? "VERDANA_BLUE_BOLD_WITH_ICON" : "VERDANA_BLUE_BOLD"));
            if (cell != nullptr && flag != nullptr)
            {
                cell->icon().copy_from(*flag);
                // Beside the centred name: a left icon of its own would get only the
                // cell's border gap, a sliver of the flag.
                cell->label_flags |= WM_LABEL_ICON_LEFT | WM_LABEL_ICON_ATTACHED;
            }
        }
        CALENDAR_DATE born = selected->date_of_birth;
        dbti::add_row(d.grid, 2, "Date of Birth", std::string(born.get_text(2, db->world->date, false, nullptr)));
        dbti::add_row(d.grid, 3, "Age", std::to_string(selected->age));
        dbti::add_row(d.grid, 4, "Height",
                      UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(selected->height), nullptr, height_unit));
        dbti::add_row(d.grid, 5, "Weight", UTILITY_FUNCTIONS::get_player_weight_string(selected->weight, nullptr, weight_unit));
        dbti::add_row(d.grid, 6, "Bats", get_hand_string(static_cast<uint8_t>(selected->bats), true).c_str());
        dbti::add_row(d.grid, 7, "Throws", get_hand_string(static_cast<uint8_t>(selected->throws), true).c_str());
        dbti::add_row(d.grid, 8, "Position", dbti::get_position_text(selected));
        if (draft->type == 0)
            dbti::add_row(d.grid, 9, "Out of", translate(selected->college != 0 ? "College" : "Highschool"));
        d.grid->update_visible_rows();
        // Placed in the details box over the foot of the grid. It appears whenever a player is
        // selected, whoever is looking; handle_page ignores the click unless may_pick agrees and
        // the player is still in the pool.
        auto* pick = new WM_BUTTON(8, static_cast<int16_t>(CH - 30), static_cast<int16_t>(CW - 9),
                                   static_cast<int16_t>(CH - 9), skin.get_style_set("DIALOG_BUTTON"),
                                   translate("Draft Player"), nullptr, page_handle_callback, DRAFT_SELECTED_PLAYER, 0,
                                   WM_CLICK_RELEASE);
        d.box->add_object(pick, true);
    }
    else
    {
        // A finished draft wins over the other two texts. Otherwise a commissioner is invited to
        // drop whichever club is on the clock, another manager only when it is his own.
        const char* text = draft->finished != 0                ? "The Draft is finished!"
                           : commissioner || own_turn ? "DRAG & DROP A PLAYER HERE"
                                                                : "Not your turn!";
        first->add_object(new WM_SCRIPT(0, 0, static_cast<int16_t>(CW - 1), static_cast<int16_t>(CH - 1),
                                        skin.get_style_set("VERDANA_BLACK"), translate(text)),
                          true);
    }
    if (selected == nullptr)
        first->add_object(new WM_SCRIPT(8, 4, -1, -1, skin.get_style_set("DEFAULT"), translate("Selected Player")),
                          true);
    // find_drop_place recognises the drop target by this pointer, so the box is made with and
    // without a selected player. It covers exactly the first column, and each build of the board
    // replaces the pointer.
    selected_player_box = new WM_SCRIPT(column_x(0), top, static_cast<int16_t>(column_x(0) + CW - 1),
                                        static_cast<int16_t>(H - 1), skin.get_style_set("BLANK"), "");
    panel_frame->add_object(selected_player_box, true);

    // Column 2: the team on the clock.
    WM_SCRIPT* second = column_box(1);
    if (on_the_clock != nullptr)
    {
        second->add_object(dbti::make_centred_image(on_the_clock->get_logo_image(), CW, CH, 150, 150), true);
        dbti::DETAILS d = dbti::make_details(panel_frame, column_x(1), top, CW, CH, "Team Info", 4, 6);
        dbti::add_link_row(d.grid, 0, "Name", on_the_clock->get_name(true).c_str(), -1004, on_the_clock->team_id);
        // Indexed directly by count code, so entries 0 and 1 stay unused and 13 is the highest
        // index.
        int32_t roster_counts[14] = {};
        int32_t organisation_counts[14] = {};
        // Both build calls fill the same player_list, so the roster has to be counted to the end,
        // and its total copied out, before build_organization_player_list replaces it.
        on_the_clock->build_roster_player_list();
        const int32_t roster = on_the_clock->player_list.count;
        for (int32_t i = 0; i < on_the_clock->player_list.count; ++i)
        {
            const int32_t code = dbti::get_count_code(static_cast<const PLAYER*>(on_the_clock->player_list.items[i]));
            // A code outside 2 to 13 has no row. Such a player still counts in the total, so the
            // rows may add up to less than "Total Players".
            if (code >= 2 && code <= 13)
                ++roster_counts[code];
        }
        on_the_clock->build_organization_player_list();
        const int32_t organisation = on_the_clock->player_list.count;
        for (int32_t i = 0; i < on_the_clock->player_list.count; ++i)
        {
            const int32_t code = dbti::get_count_code(static_cast<const PLAYER*>(on_the_clock->player_list.items[i]));
            if (code >= 2 && code <= 13)
                ++organisation_counts[code];
        }
        dbti::add_row(d.grid, 1, "Total Players", dbti::count_text(roster, organisation, " in Organization)"));
        // The count code doubles as the row number: rows 0 and 1 hold name and total, so code 2
        // lands right below them and code 13 in the last row.
        for (int32_t code = 2; code <= 13; ++code)
            dbti::add_row(d.grid, code, get_position_string(static_cast<uint8_t>(code), true).c_str(),
                          dbti::count_text(roster_counts[code], organisation_counts[code], ")"));
        d.grid->update_visible_rows();
    }

    // Column 3: the draft.
    column_box(2);
    dbti::DETAILS d = dbti::make_details(panel_frame, column_x(2), top, CW, CH, "Draft Info", 4, 6);
    dbti::add_row(d.grid, 0, "Draft Type",
                  translate(draft->type == 0   ? "First Year Player Draft"
                            : draft->type == 2 ? "Expansion Draft"
                                               : "Fantasy Draft"));
    dbti::add_row(d.grid, 1, "Draft Mode", translate(draft->mode != 0 ? "Serpentine" : "Straight"));
    dbti::add_row(d.grid, 2, "Current Round",
                  std::to_string(draft->current_round) + " (" + std::to_string(draft->rounds) + " Total Rounds)");
    // The pick as the draft log names it: a serpentine round counts its slots backwards.
    dbti::add_row(d.grid, 3, "Current Pick",
                  std::to_string(draft->get_displayed_pick(draft->current_round, draft->current_pick)));
    dbti::add_row(d.grid, 4, "Players left", std::to_string(draft->pool.count));
    const PLAYER* last = draft->last_drafted_player_id > 0 ? db->get_player(draft->last_drafted_player_id) : nullptr;
    // Taken from where the player is now, not from the pick itself. Without a last pick, or if the
    // player or his team cannot be found, this is null and the two rows are left out.
    const TEAM* last_team = last != nullptr ? db->get_team(last->team_id) : nullptr;
    if (last_team != nullptr)
    {
        // The player may already sit with an affiliate; the row then names the parent club. If the
        // parent cannot be found, the affiliate itself is shown.
        const TEAM* shown = last_team->parent_team_id != 0 ? db->get_team(last_team->parent_team_id) : last_team;
        if (shown == nullptr)
            shown = last_team;
        dbti::add_link_row(d.grid, 6, "Last Pick", shown->get_name(true).c_str(), -1004, shown->team_id);
        // Unlike get_position_text this uses the bare position, so a pitcher is named by his
        // position here and not by his role.
        const std::string selection =
            std::string(get_position_string(last->position, false).c_str()) + " " + last->get_full_name(true).c_str();
        dbti::add_link_row(d.grid, 7, "Selection", selection, -1005, last->id);
    }
    d.grid->update_visible_rows();
}
