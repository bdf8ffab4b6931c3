// The spring page's batting and pitching leader tabs: the selectors of the leader-board
// layout over eighteen boards each, drawn by the leader-board renderer from lists of
// the league's spring training statistics.
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/world/league.h"
#include "model/world/league_spring_leaders.h"
#include "pages/league_stats/leader_boards.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/spring/spring_page.h"
#include "pages/spring/spring_page_commands.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

namespace spring_leader_tabs_impl
{
// Used both between the boards and between the two selectors, so they follow the same skin
// setting.
int16_t get_gap()
{
    return static_cast<int16_t>(get_gui_skin().get_constant("MIDDLE_AREA_PANEL_X_GAP"));
}

// Returns the menu already added to the frame but still without lines; the caller adds the
// commands afterwards. The caption names the current choice, so it has to be worked out before
// this call.
WM_MENU* make_selector(PANEL_FRAME* frame, int16_t left, const std::string& caption)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(left, 0, static_cast<int16_t>(left + SPRING_SELECTOR_WIDTH), -1, caption.c_str(), 0,
                             skin.get_style_set("PANEL_BUTTON_MENU"), skin.get_style_set("PANEL_MENU_POPUP"),
                             &skin.get_style_set("PANEL_MENU_ITEM"), &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (menu == nullptr)
        fatal_error("%s", "SPRING_PAGE::create_page - unable to create drop-down menu");
    // The arrow is copied into the menu's own icon. A skin without this image leaves the icon
    // untouched.
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
    {
        menu->icon.set_size(arrow->get_width(), arrow->get_height());
        menu->icon.blit(arrow, 0, 0, 0, 0, arrow->get_width(), arrow->get_height(), BLIT_MODE_COPY);
    }
    frame->add_object(menu, true);
    return menu;
}

// Each board asks the league for its spring list (a board of its own group, such as the
// relievers' games, with that group), drawn at its place.
void draw_boards(PANEL_FRAME* frame, const LEAGUE* league, const std::vector<LEADER_BOARD_DESCRIPTOR>& boards,
                 int32_t position, int32_t mode)
{
    WM_MANAGER* centre = frame->get_content();
    const LEADER_BOARD_GRID grid = compute_leader_board_grid(centre->width, centre->height, get_gap(), 3);
    // Every player's spring lines are totalled once for all the boards.
    SPRING_LEADER_POOL pool;
    // Gathered once before the loop because the totals do not depend on the board; picking inside
    // the loop then works from the pool rather than the players' full records.
    gather_spring_leader_pool(*league, &pool);
    PTRARRAY list(64);
    // The index is also the board's place in the grid, so the order of the descriptors decides the
    // layout.
    for (size_t b = 0; b < boards.size(); ++b)
    {
        // A board reads only the names it has rows for.
        pick_spring_leaders(*league, &list, pool, boards[b].code, position,
                            boards[b].kind >= 0 ? boards[b].kind : mode, grid.rows_per_board);
        draw_leader_board(frame, grid, static_cast<int32_t>(b), boards[b], list, true, league->league_id);
    }
    list.clear();
}
} // namespace spring_leader_tabs_impl

namespace slti = spring_leader_tabs_impl;

// The choices live in the settings of LEAGUE_STATS_PAGE, shared with the pitching tab, so a value
// left there may not suit batting and is checked before use.
void SPRING_PAGE::create_batting_leaders_tab()
{
    LEAGUE* league = take_league();
    if (league == nullptr)
        return;
    LEAGUE_STATS_VIEW_SETTINGS& settings = LEAGUE_STATS_PAGE::settings;
    // Mode 3 is the pitching tabs' own.
    if (settings.player_group < 0 || settings.player_group > 2)
        settings.player_group = 0;
    const std::string players = std::string(translate("Players: ")) +
                                translate(spring_batting_players[settings.player_group].text);
    WM_MENU* menu = slti::make_selector(panel_frame, 0, players);
    for (const SPRING_MENU_ITEM& item : spring_batting_players)
        menu->add_command(translate(item.text), page_handle_callback, item.command, 0, false);
    // Unlike the player group, an unsuitable position is replaced for this drawing alone: a stored
    // 12 is shown as 0, "Combined", and stays 12 in the settings.
    const int32_t position = settings.position_filter >= 0 && settings.position_filter <= 9 ? settings.position_filter : 0;
    const std::string caption = std::string(translate("Position: ")) +
                                (position == 0 ? translate("Combined")
                                               : get_position_string(static_cast<uint8_t>(position), false).c_str());
    // The left edge is one selector width plus one gap, which puts this menu beside the first.
    WM_MENU* positions = slti::make_selector(panel_frame, static_cast<int16_t>(slti::get_gap() + SPRING_SELECTOR_WIDTH),
                                             caption);
    positions->add_command(translate("Combined"), page_handle_callback, SPRING_COMMAND_POSITION_FIRST, 0, false);
    // The position is carried in the command number: position 6 sends
    // SPRING_COMMAND_POSITION_FIRST + 6, and handle_page subtracts the base to get 6 back.
    // Combined uses the base itself, so it comes back as 0.
    for (int32_t p = 1; p <= 9; ++p)
        positions->add_command(get_position_string(static_cast<uint8_t>(p), false).c_str(), page_handle_callback,
                               SPRING_COMMAND_POSITION_FIRST + p, 0, p == 1);
    slti::draw_boards(panel_frame, league, get_batting_leader_boards(), position, settings.player_group);
}

// Has no position selector and passes position 0, so a filter chosen on the batting tab has no
// effect here.
void SPRING_PAGE::create_pitching_leaders_tab()
{
    LEAGUE* league = take_league();
    if (league == nullptr)
        return;
    const int32_t mode = LEAGUE_STATS_PAGE::settings.player_group;
    std::string caption = translate("Players: ");
    // Guards the index into the caption texts. A mode outside 0 to 3 leaves the caption without a
    // choice, and the value still goes on to the board lookup unchanged.
    if (mode >= 0 && mode <= 3)
        caption += translate(spring_pitching_players[mode].text);
    WM_MENU* menu = slti::make_selector(panel_frame, 0, caption);
    for (const SPRING_MENU_ITEM& item : spring_pitching_players)
        menu->add_command(translate(item.text), page_handle_callback, item.command, 0, false);
    // The set of boards itself depends on the mode, whereas the batting tab uses one set for all
    // player groups.
    slti::draw_boards(panel_frame, league, get_pitching_leader_boards(mode), 0, mode);
}
