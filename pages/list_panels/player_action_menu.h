#pragma once
// PLAYER_ACTION_MENU: the pop-up a second-button click on a player's name opens, titled
// with his name, offering exactly the actions that apply to him for this user on the
// page that shows him, grouped into sub-menus. An entry re-checks its rights and its
// availability when chosen.
#include <cstdint>
#include <vector>

#include "gui/widgets/wm_floating_menu.h"
#include "pages/list_panels/player_action_base.h"

// One line of the menu: the action (or, for a sub-menu line, the id that opens it),
// the sub-menu it stands in (0 the menu itself) and a separator before it.
struct PLAYER_ACTION_MENU_LINE
{
    int32_t id = 0;
    int32_t submenu = 0;
    bool separator = false;
    bool opens_submenu = false;
};
// The lines of the menu for the action base, in order.
std::vector<PLAYER_ACTION_MENU_LINE> build_player_action_menu_lines(const PLAYER_ACTION_BASE& base);

class PLAYER_ACTION_MENU : public WM_FLOATING_MENU
{
  public:
    PLAYER_ACTION_MENU(int16_t x, int16_t y, int32_t player_id, int32_t team_id, int32_t context);
    ~PLAYER_ACTION_MENU() override = default;

    // An entry's callback: user data 1 the menu's action base, 2 the action id.
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* entry, intptr_t base, intptr_t id);

    PLAYER_ACTION_BASE base;
    std::vector<PLAYER_ACTION_MENU_LINE> lines;
};

// The global callback's service: the menu at the mouse in the current area.
void open_player_action_menu(int32_t player_id, int32_t page_id);
