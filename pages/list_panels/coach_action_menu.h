#pragma once
// COACH_ACTION_MENU: the pop-up a second-button click on a staff member's name (or the
// coach page's "Action" button) opens, titled with his name, listing the actions the
// current human manager may take on him; the appointments stand in an "Appoint as..."
// sub-menu.
#include <cstdint>

#include "gui/widgets/wm_floating_menu.h"
#include "pages/list_panels/coach_action_base.h"

class COACH_ACTION_MENU : public WM_FLOATING_MENU
{
  public:
    COACH_ACTION_MENU(int16_t x, int16_t y, int32_t coach_id, int32_t team_id, int32_t page_id);
    ~COACH_ACTION_MENU() override = default;

    static KWEL_STRING get_submenu_title(int32_t id);

    COACH_ACTION_BASE base;
    // The offered ids in menu order (tests read them).
    std::vector<int32_t> offered;
};

// The global callback's service: the menu at the mouse in the current area.
void open_coach_action_menu(int32_t coach_id);
