// The batting and pitching leader tabs of the statistics page: their menus and the
// eighteen boards each, drawn by the leader-board renderer.
#include <algorithm>
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "pages/league_stats/leader_boards.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

namespace leader_tabs_impl
{
constexpr const char* INVALID_LEAGUE = "LEAGUE_STANDINGS_PAGE::create_page - invalid league ID";

// One line of a "Players:" menu. kind goes out as the item's second user word, and
// LEAGUE_STATS_PAGE::handle_page stores kind - 10 as player_group.
struct MENU_ITEM
{
    const char* text;
    int32_t kind;
    bool separator;
};
// Entry i must carry kind 10 + i, because the caption is looked up by player_group: "All Players"
// sends 12, handle_page stores 2, and batting_groups[2] is "All Players" again.
constexpr MENU_ITEM batting_groups[] = {
    {"Qualified Players", 10, false}, {"Qualified Rookies", 11, false}, {"All Players", 12, false}};
// The same rule with a fourth entry. The stored number is shared with the batting tab, so group 1
// means relievers here and rookies there.
constexpr MENU_ITEM pitching_groups[] = {{"Qualified Starting Pitchers", 10, false},
                                         {"Qualified Relievers", 11, false},
                                         {"Qualified Rookies", 12, false},
                                         {"All Pitchers", 13, false}};

int16_t get_gap()
{
    return static_cast<int16_t>(get_gui_skin().get_constant("MIDDLE_AREA_PANEL_X_GAP"));
}

// The tables hold untranslated text, which is translated as each item is added, so a rebuilt page
// follows the language in use. count has to match the length of the table passed.
void add_items(WM_MENU* menu, const MENU_ITEM* items, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        menu->add_command(translate(items[i].text), page_handle_callback, LEAGUE_STATS_PAGE::MENU_COMMAND,
                          items[i].kind, items[i].separator);
}

// The scope menu of a league with two sub-leagues: "Combined" then each sub-league.
WM_MENU* make_scope_menu(LEAGUE_STATS_PAGE* page, const LEAGUE* league)
{
    const int32_t scope = LEAGUE_STATS_PAGE::settings.league_scope;
    // A stored scope for which get_sub_league answers null leaves the name in the caption empty.
    const SUB_LEAGUE* shown = scope >= 0 ? league->get_sub_league(scope) : nullptr;
    std::string caption = std::string(translate("League Scope: ")) +
                          (scope < 0 ? translate("Combined") : (shown != nullptr ? shown->name.c_str() : ""));
    WM_MENU* menu = page->make_tab_menu(0, caption.c_str());
    menu->add_command(translate("Combined"), page_handle_callback, LEAGUE_STATS_PAGE::MENU_COMMAND, 3, false);
    // Kinds 1 and 2 select sub-leagues 0 and 1. The loop stops at two because a third would send
    // kind 3, which is already "Combined" and becomes scope -1.
    for (int32_t s = 0; s < league->sub_leagues.count && s < 2; ++s)
        if (const SUB_LEAGUE* sub = league->get_sub_league(s))
            menu->add_command(sub->name.c_str(), page_handle_callback, LEAGUE_STATS_PAGE::MENU_COMMAND, s + 1,
                              s == 0);
    page->panel_frame->add_object(menu, true);
    return menu;
}

// The scope rule of the leader tabs; answers the left edge of the next menu.
int16_t set_up_scope(LEAGUE_STATS_PAGE* page, const LEAGUE* league, bool projected)
{
    if (projected)
    {
        // Projected boards cover the whole league and get no scope menu. The shared setting itself
        // is overwritten, so the other tabs find -1 afterwards too.
        LEAGUE_STATS_PAGE::settings.league_scope = -1;
        return 0;
    }
    // With one sub-league there is nothing to choose, so scope 0 is forced. With none, 0 is forced
    // as well and scope_is_shown then answers false, which leaves the boards empty.
    if (league->sub_leagues.count < 2)
    {
        LEAGUE_STATS_PAGE::settings.league_scope = 0;
        return 0;
    }
    page->scope_menu = make_scope_menu(page, league);
    // 300 is the width make_tab_menu gives a wide menu at left edge 0; a gap of 8 puts the next
    // menu at 308.
    return static_cast<int16_t>(get_gap() + 300);
}

// A scope outside the league's sub-leagues shows the frame with empty boards.
bool scope_is_shown(const LEAGUE* league)
{
    // The setting outlives the page, so it may come from a league with more sub-leagues: scope 1
    // with one sub-league is not shown, while -1 is accepted whatever the count.
    const int32_t scope = LEAGUE_STATS_PAGE::settings.league_scope;
    return scope < 0 || (scope < league->sub_leagues.count && league->sub_leagues.count > 0);
}

// Works in three steps: pick the boards that apply to the position, fill their lists together,
// then draw every board of the tab in its own grid cell, filled or not.
void draw_boards(LEAGUE_STATS_PAGE* page, const LEAGUE* league,
                 const std::vector<LEADER_BOARD_DESCRIPTOR>& all, int32_t position, int32_t kind,
                 bool projected, int32_t rows)
{
    // The boards filled for the position are built in one batch.
    std::vector<LEADER_BOARD_DESCRIPTOR> shown;
    for (const LEADER_BOARD_DESCRIPTOR& b : all)
        if (is_leader_board_shown(b, position))
            shown.push_back(b);
    // Sized once, before the addresses below are taken. Growing this vector later would move its
    // elements and leave the pointers in lists dangling. Element i belongs to shown[i].
    std::vector<PTRARRAY> storage(shown.size());
    std::vector<PTRARRAY*> lists;
    for (PTRARRAY& list : storage)
        lists.push_back(&list);
    WM_MANAGER* centre = page->panel_frame->get_content();
    // rows is the number of board rows in the grid. The rows_per_board computed here also tells
    // the list builder how many leading entries are needed, with at least 1 requested even when
    // the area is too low for any.
    const LEADER_BOARD_GRID grid = compute_leader_board_grid(centre->width, centre->height, get_gap(), rows);
    // A board shows its first rows only: the rest of each list need not be in order.
    if (scope_is_shown(league) && !shown.empty())
        build_leader_board_lists(league, shown, LEAGUE_STATS_PAGE::settings.league_scope, position, kind,
                                 projected, lists, std::max<int32_t>(grid.rows_per_board, 1));
    // The empty list handed to boards that do not apply to the position.
    const PTRARRAY none(1);
    size_t next = 0;
    // next walks storage while b walks all, so it may advance on filled boards alone. With boards
    // A, B, C and B not filled, A takes storage[0], B takes none and C takes storage[1]. This
    // relies on shown keeping the order of all.
    for (size_t b = 0; b < all.size(); ++b)
    {
        const bool filled = is_leader_board_shown(all[b], position);
        draw_leader_board(page->panel_frame, grid, static_cast<int32_t>(b), all[b],
                          filled ? storage[next] : none, filled);
        next += filled ? 1 : 0;
    }
}

// The "Position:" menu of the batting and fielding tabs at the left edge given.
WM_MENU* make_position_menu(LEAGUE_STATS_PAGE* page, int16_t left)
{
    // 0 is tested apart in the caption because it stands for "Combined" and not for a position to
    // be named.
    const int32_t position = LEAGUE_STATS_PAGE::settings.position_filter;
    const std::string caption =
        std::string(translate("Position: ")) +
        (position == 0 ? translate("Combined")
                       : get_position_string(static_cast<uint8_t>(position), false, true).c_str());
    WM_MENU* menu = page->make_tab_menu(left, caption.c_str());
    menu->add_command(translate("Combined"), page_handle_callback, LEAGUE_STATS_PAGE::MENU_COMMAND, 20,
                      false);
    // Kind 20 + p comes back through handle_page as position_filter p: position 6 sends 26 and is
    // stored as 6.
    for (int32_t p = 1; p <= 9; ++p)
        menu->add_command(get_position_string(static_cast<uint8_t>(p), false, true).c_str(),
                          page_handle_callback, LEAGUE_STATS_PAGE::MENU_COMMAND, 20 + p, p == 1);
    page->panel_frame->add_object(menu, true);
    return menu;
}
} // namespace leader_tabs_impl

namespace lti = leader_tabs_impl;

void LEAGUE_STATS_PAGE::create_batting_leaders_tab(bool projected)
{
    LEAGUE* league = take_league(lti::INVALID_LEAGUE);
    if (league == nullptr)
        return;
    // Group 3 exists on the pitching tab alone. The stored value is reset, not just the caption
    // index, because draw_boards is given settings.player_group itself.
    if (settings.player_group == 3)
        settings.player_group = 0;
    // Has to run before draw_boards, since it may rewrite league_scope, and before the other
    // menus, since it answers where they start.
    const int16_t x = lti::set_up_scope(this, league, projected);
    const int16_t G = lti::get_gap();
    // Bounds the index into batting_groups for the caption; a value outside 0 to 2 is captioned as
    // the first group.
    const int32_t group =
        settings.player_group >= 0 && settings.player_group <= 2 ? settings.player_group : 0;
    const std::string players_caption =
        std::string(translate("Players: ")) + translate(lti::batting_groups[group].text);
    players_menu = make_tab_menu(x, players_caption.c_str());
    lti::add_items(players_menu, lti::batting_groups, 3);
    panel_frame->add_object(players_menu, true);
    const int32_t position = settings.position_filter;
    // Leaves room for the players menu, which is 300 wide. With a gap of 8 this is 308 without a
    // scope menu (x = 0) and 616 with one (x = 308).
    position_menu = lti::make_position_menu(this, static_cast<int16_t>(x + G + 300));
    lti::draw_boards(this, league, get_batting_leader_boards(), position, settings.player_group, projected,
                     3);
}

// Follows the batting tab without a position menu, so position 0 is passed. Here the group also
// selects the set of boards, not just the players listed on them.
void LEAGUE_STATS_PAGE::create_pitching_leaders_tab(bool projected)
{
    LEAGUE* league = take_league(lti::INVALID_LEAGUE);
    if (league == nullptr)
        return;
    const int16_t x = lti::set_up_scope(this, league, projected);
    const int32_t group =
        settings.player_group >= 0 && settings.player_group <= 3 ? settings.player_group : 0;
    const std::string caption =
        std::string(translate("Players: ")) + translate(lti::pitching_groups[group].text);
    players_menu = make_tab_menu(x, caption.c_str());
    lti::add_items(players_menu, lti::pitching_groups, 4);
    panel_frame->add_object(players_menu, true);
    lti::draw_boards(this, league, get_pitching_leader_boards(settings.player_group), 0,
                     settings.player_group, projected, 3);
}

void LEAGUE_STATS_PAGE::create_fielding_leaders_tab(int32_t flag)
{
    LEAGUE* league = take_league(lti::INVALID_LEAGUE);
    if (league == nullptr)
        return;
    // This tab has no players menu, so the group is put back to the first one; the leader tabs
    // opened later start from there.
    settings.player_group = 0;
    int16_t x = 0;
    // The scope rule of set_up_scope without its projected case: a non-zero flag projects the
    // boards but leaves the chosen scope alone.
    if (league->sub_leagues.count < 2)
        settings.league_scope = 0;
    else
    {
        scope_menu = lti::make_scope_menu(this, league);
        x = static_cast<int16_t>(lti::get_gap() + 300);
    }
    position_menu = lti::make_position_menu(this, x);
    lti::draw_boards(this, league, get_fielding_leader_boards(), settings.position_filter, 0, flag != 0, 2);
}

void LEAGUE_STATS_PAGE::create_streaks_tab()
{
    LEAGUE* league = take_league(lti::INVALID_LEAGUE);
    if (league == nullptr)
        return;
    WM_MANAGER* centre = panel_frame->get_content();
    const LEADER_BOARD_GRID grid = compute_streak_board_grid(centre->width, centre->height, lti::get_gap());
    // One list serves all boards in turn. It is emptied after each draw, so that no board starts
    // with the entries of the one before.
    PTRARRAY list(10);
    const std::vector<LEADER_BOARD_DESCRIPTOR>& boards = get_streak_leader_boards();
    // This season's boards look at the same players, who played for the league this
    // season: found once, each board then takes their best streak of its kind, as
    // LEAGUE::build_leader_list does for one board.
    std::vector<PLAYER*> this_season = collect_season_streak_candidates(league);
    for (size_t b = 0; b < boards.size(); ++b)
    {
        if (boards[b].all_time)
            // The all-time boards read every player, the retired ones too.
            league->build_leader_list(&list, boards[b].code, -1, 0, 0, 0, false);
        else
            build_season_streak_list(league, this_season, boards[b].code, &list);
        draw_leader_board(panel_frame, grid, static_cast<int32_t>(b), boards[b], list, true,
                          league->league_id);
        list.free_all();
    }
}
