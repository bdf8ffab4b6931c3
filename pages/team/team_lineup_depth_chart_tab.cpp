// One situation's lineup beside its depth chart (team page tabs 12 to 15), with copy
// and paste of lineups and charts, the staff's suggestions and the clearing menus.
#include <string>

#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

using namespace team_page;

namespace team_lineup_depth_chart_tab_impl
{
// Builds the page for one of four situations, with its lineup at the lower left and the depth
// chart of the same situation beside it. The situation index m comes from the tab number and
// selects the team's records, the titles, the command offsets and the member arrays that keep the
// widgets. Users who control the team also get the Action and Clear menus; others see the same
// grids with the position lists disabled. Each lineup or chart slot becomes either a name button
// or an empty label, and both carry a DROP_PLACE that says which slot they stand for.
constexpr const char* GRID_TITLES[4] = {"versus RHP", "versus LHP", "vs. RHP+DH", "vs. LHP+DH"};

// The "Action" rows: text, command (+ m when per situation), separator before, and
// which of them need a manager under the complete coaching system.
struct ROW
{
    // Ends in a blank in the rows marked per_situation, where the translated situation is
    // appended.
    const char* text;
    int32_t command;
    // When set, m is added to the command, so such a command needs a run of consecutive codes, one
    // for each situation.
    bool per_situation;
    bool separator;
    bool manager_only;
};
constexpr ROW ACTIONS[] = {
    {"Ask bench coach for this depth chart & lineup ", CMD_BENCH_CHART, true, true, false},
    {"Ask bench coach for all depth charts & lineups", CMD_BENCH_ALL_CHARTS, false, false, false},
    {"Ask bench coach for Lineup ", CMD_BENCH_LINEUP, true, false, false},
    {"Ask bench coach for all lineups", CMD_BENCH_ALL_LINEUPS, false, false, false},
    {"Ask manager for this depth chart & lineup ", CMD_MANAGER_CHART, true, true, true},
    {"Ask manager for all depth charts & lineups", CMD_MANAGER_ALL_CHARTS, false, false, true},
    {"Ask manager for lineup ", CMD_MANAGER_LINEUP, true, false, true},
    {"Ask manager for all lineups", CMD_MANAGER_ALL_LINEUPS, false, false, true},
};
constexpr ROW CLEARS[] = {
    {"Clear all Lineups", CMD_CLEAR_ALL_LINEUPS, false, false, false},
    {"Clear all Depth Charts", CMD_CLEAR_ALL_CHARTS, false, false, false},
    {"Clear Lineup ", CMD_CLEAR_LINEUP, true, true, false},
    {"Clear Depth Chart ", CMD_CLEAR_CHART, true, false, false},
};

// Needs both a manager in office and the full coaching system; otherwise the manager rows are left
// out of the menu. The team and db must be set, as neither is tested here.
bool has_complete_coaching_manager(const TEAM* team)
{
    return team->manager > 0 && db->world != nullptr && db->world->complete_coaching_system != 0;
}

// "F. Last": the short name with a blank after the initial's point.
std::string spaced_short_name(const PLAYER* player)
{
    // The text is copied within this statement, so the result does not depend on the object that
    // get_short_name returned.
    std::string name = player->get_short_name(true).c_str();
    return name;
}
} // namespace team_lineup_depth_chart_tab_impl

namespace tldi = team_lineup_depth_chart_tab_impl;

void TEAM_PAGE::create_lineup_depth_chart_tab()
{
    // The first lineup tab gives 0 and the next ones 1, 2 and 3. Any other tab leaves the method
    // before m is used as an index.
    const int32_t m = tab_item_id - TAB_LINEUP_FIRST;
    if (m < 0 || m >= TEAM_CHART_COUNT || team == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const bool controls = user_controls_team();
    const std::string situation = translate(get_situation_text(m));
    if (controls)
    {
        WM_MENU* menu = make_action_menu(translate("Action"));
        // These entries pass m as the data of the command, while the table rows further down add m
        // to the command code and pass 0. A handler has to read the situation from the matching
        // place.
        auto add = [&](const std::string& text, int32_t command, bool separator, bool enabled)
        {
            WM_BUTTON* item = menu->add_command(text.c_str(), page_handle_callback, command, m, separator);
            if (item != nullptr && !enabled)
            {
                // A disabled entry also loses its pressed state.
                item->set_enabled(false);
                item->clear_press_state();
            }
            menu->place_floating_menu();
        };
        add(translate("Copy lineup"), CMD_COPY_LINEUP, false, true);
        // Paste entries stay visible but are disabled until the team holds a copy of that kind;
        // lineups and charts have separate flags.
        add(translate("Paste lineup"), CMD_PASTE_LINEUP, false, team->has_lineup_copy != 0);
        add(translate("Copy depth chart"), CMD_COPY_CHART, true, true);
        add(translate("Paste depth chart"), CMD_PASTE_CHART, false, team->has_depth_chart_copy != 0);
        std::string generate = translate("Generate depth chart %t based on this lineup");
        // The marker lets a translation put the situation anywhere in the sentence. If a
        // translation has no %t the text is used as it stands, and without this test replace would
        // throw on npos.
        if (const size_t at = generate.find("%t"); at != std::string::npos)
            generate.replace(at, 2, situation);
        add(generate, CMD_CHART_FROM_LINEUP, true, true);
        const bool manager_rows = tldi::has_complete_coaching_manager(team);
        for (const tldi::ROW& row : tldi::ACTIONS)
        {
            if (row.manager_only && !manager_rows)
                continue;
            std::string text = translate(row.text);
            if (row.per_situation)
                text += situation;
            // With m = 2 the lineup row sends CMD_BENCH_LINEUP + 2, and the row for all lineups
            // sends its plain code.
            menu->add_command(text.c_str(), page_handle_callback, row.command + (row.per_situation ? m : 0),
                              0, row.separator);
            menu->place_floating_menu();
        }
        panel_frame->add_bottom_object(menu);
        WM_MENU* clear = make_action_menu(translate("Clear"));
        for (const tldi::ROW& row : tldi::CLEARS)
        {
            std::string text = translate(row.text);
            if (row.per_situation)
                text += situation;
            clear->add_command(text.c_str(), page_handle_callback, row.command + (row.per_situation ? m : 0),
                               0, row.separator);
            clear->place_floating_menu();
        }
        panel_frame->add_bottom_object(clear);
        // On this tab action_menu refers to the Clear menu and bottom_menu to the Action menu, so
        // code using these members must not go by their names.
        action_menu = clear;
        bottom_menu = menu;
    }
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t W = centre->width;
    const int32_t H = centre->height;
    // The lineup.
    const int32_t lineup_right = (W - 1) / 4;
    static const int16_t lineup_widths[4] = {-25, -25, 1, -60};
    auto* lineup = new WM_GRID(0, static_cast<int16_t>(H - 226), static_cast<int16_t>(lineup_right),
                               static_cast<int16_t>(H - 1), 4, lineup_widths, 10,
                               skin.get_style_set("GRID_BLUE"), skin.get_style_set("BLANK"), nullptr, 0, 0);
    lineup->row_limit = -1;
    // Only the entry of this situation is set, since the tab shows a single lineup.
    lineup_grids[m] = lineup;
    const WM_STYLE_SET& title = skin.get_style_set("GRID_TITLE");
    const WM_STYLE_SET& blue = skin.get_style_set("GRID_ENTRY_BLUE");
    lineup->new_cell_label(0, 0, "#", title);
    lineup->new_cell_label(1, 0, "B", title);
    lineup->new_cell_label(
        2, 0, (std::string(translate("Lineup ")) + translate(tldi::GRID_TITLES[m])).c_str(), title);
    lineup->new_cell_label(3, 0, translate("Position"), title);
    for (int32_t s = 0; s < TEAM_LINEUP_SPOTS; ++s)
    {
        const int32_t row = s + 1;
        lineup->new_cell_label(0, row, std::to_string(row).c_str(), blue);
        const TEAM_LINEUP_SPOT& spot = team->lineups[m][s];
        // An id of 0 is an empty spot. An id with no player in the database gives null as well and
        // is drawn as empty.
        PLAYER* player = spot.player_id != 0 ? db->get_player(spot.player_id) : nullptr;
        DROP_PLACE place;
        place.kind = DROP_BATTING_PLACE;
        place.group = m;
        place.row = s;
        if (player != nullptr)
        {
            // The mark is put on the player object itself, not on the page, and nothing in this
            // method takes it back.
            player->list_placed = 1;
            lineup->new_cell_label(1, row, get_hand_string(player->bats, false).c_str(), blue);
            place.named = true;
            WM_BUTTON* button = make_name_button(player->id, player->get_full_name(false).c_str(), m + 1,
                                                 place, "GRID_ENTRY_BUTTON_BLUE");
            lineup->set_cell(2, row, button);
            lineup_name_buttons[m][s] = button;
            // The last argument is true for m = 2 and 3, the two situations with a designated
            // hitter.
            WM_LIST_BOX* list = create_lineup_position_list(m, s, spot.position, true, m >= 2);
            if (!controls)
                list->set_enabled(false);
            lineup->set_cell(3, row, list);
        }
        else
        {
            lineup->new_cell_label(1, row, "", blue);
            WM_SCRIPT* empty = lineup->new_cell_label(2, row, "", blue);
            lineup->new_cell_label(3, row, "", blue);
            // A spot fills either this array or lineup_name_buttons, depending on whether it has a
            // player. The other array is not written here for that spot.
            lineup_empty_labels[m][s] = empty;
            add_drop_place(empty, place);
        }
    }
    panel_frame->add_object(lineup, true);
    // The depth chart of the same situation.
    const int32_t last_position = m >= 2 ? 10 : 9;
    static const int16_t depth_widths[7] = {-35, 3, 3, 4, 3, 4, 3};
    // Starts from the real width of the lineup grid, so the lineup has to be created first.
    auto* depth = new WM_GRID(static_cast<int16_t>(lineup->width + 4), static_cast<int16_t>(H - 226),
                              static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 7, depth_widths, 10,
                              skin.get_style_set("GRID_BLUE"), skin.get_style_set("BLANK"), nullptr, 0, 0);
    depth->row_limit = -1;
    depth_chart_grids[m] = depth;
    const char* headers[7] = {"POS",       "Depth Starter", "Utility 1",     "Starts",
                              "Utility 2", "Starts",        "Defensive Sub."};
    for (int16_t c = 0; c < 7; ++c)
        depth->new_cell_label(c, 0, translate(headers[c]), title);
    const WM_STYLE_SET& cyan = skin.get_style_set("GRID_ENTRY_CYAN");
    const WM_STYLE_SET& red = skin.get_style_set("GRID_ENTRY_RED");
    for (int32_t p = 2; p <= last_position; ++p)
    {
        const int32_t row = p - 1;
        const TEAM_DEPTH_CHART_ENTRY& record = team->depth_charts[m][p];
        depth->new_cell_label(0, row, get_position_string(static_cast<uint8_t>(p), false).c_str(), cyan);
        // ids and columns run in parallel over the four slots: starter, first utility, second
        // utility and defensive substitute go to columns 1, 2, 4 and 6. Columns 3 and 5 are left
        // for the starts of the two utility players.
        const int32_t ids[4] = {record.starter, record.utility1.player_id, record.utility2.player_id,
                                record.defensive_sub.player_id};
        const int16_t starts[2] = {record.utility1.starts, record.utility2.starts};
        static const int16_t columns[4] = {1, 2, 4, 6};
        for (int32_t s = 0; s < 4; ++s)
        {
            PLAYER* player = ids[s] != 0 ? db->get_player(ids[s]) : nullptr;
            DROP_PLACE place;
            place.kind = DROP_DEPTH_PLACE;
            place.group = m;
            place.row = p;
            place.column = s;
            const bool defensive = s == 3;
            if (player != nullptr)
            {
                place.named = true;
                // Only the starter is marked as placed; a player who is just a utility man or
                // defensive substitute is not marked by this chart.
                if (s == 0)
                    player->list_placed = 1;
                WM_BUTTON* button =
                    make_name_button(player->id, tldi::spaced_short_name(player).c_str(), p, place,
                                     defensive ? "GRID_ENTRY_BUTTON_RED" : "GRID_ENTRY_BUTTON_CYAN");
                depth->set_cell(columns[s], row, button);
                // The last argument separates buttons from empty labels, so the index also tells
                // which kind of widget a slot holds.
                drop_targets[get_depth_target_index(m, p, s, true)] = button;
                // Only the utility slots have a number of starts, shown one column to the right.
                // For s = 2 that is column 5, filled from starts[1].
                if (s == 1 || s == 2)
                    depth->set_cell(static_cast<int16_t>(columns[s] + 1), row,
                                    create_starts_list(p, s - 1, starts[s - 1], controls));
            }
            else
            {
                WM_SCRIPT* empty = depth->new_cell_label(columns[s], row, "", defensive ? red : cyan);
                add_drop_place(empty, place);
                drop_targets[get_depth_target_index(m, p, s, false)] = empty;
                if (s == 1 || s == 2)
                    depth->new_cell_label(static_cast<int16_t>(columns[s] + 1), row, "", cyan);
            }
        }
    }
    panel_frame->add_object(depth, true);
}

void register_team_depth_chart_tabs()
{
    // The lambda captures nothing and so cannot carry the tab number; the tabs share one method,
    // which works out its situation from tab_item_id.
    for (int32_t tab = TAB_LINEUP_FIRST; tab <= TAB_LINEUP_LAST; ++tab)
        register_team_tab_builder(tab, [](TEAM_PAGE* page) { page->create_lineup_depth_chart_tab(); });
    for (int32_t tab = TAB_DEPTH_FIRST; tab <= TAB_DEPTH_LAST; ++tab)
        register_team_tab_builder(tab, [](TEAM_PAGE* page) { page->create_depth_charts_tab(); });
}
