// The team page's place in the program: page 3's maker and opener, the player action
// menu and the answers of its questions, the styled cells of the player lists and the
// player action of the roster drops.
#include "app/framework/app_globals.h"
#include "app/framework/drag_and_drop.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/shell_commands.h"
#include "gui/core/wm_page_manager.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/list_panels/player_action_menu.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_settings.h"
#include "util/page_link.h"

namespace team_page_install_impl
{
void (*shown_starting_page)() = nullptr;

// A game opened: the team pages start from their first settings again.
void open_starting_page()
{
    reset_team_page_settings();
    clear_player_action_question();
    if (shown_starting_page != nullptr)
        shown_starting_page();
}

bool make_team_page(PAGE_LINK& link)
{
    if (app_page_manager == nullptr)
        return false;
    new TEAM_PAGE(link); // the content area owns it; a bad link leaves it without a team
    return true;
}

bool open_team_page_with_values(const int32_t* values, int32_t count)
{
    if (values == nullptr || count < 1)
        return false;
    return open_team_page(values[0], count >= 2 ? values[1] : 1, count >= 3 ? values[2] : 0);
}

// A roster drop of the transactions tabs: the move as the menu would make it, asked
// and checked the same way.
bool perform_drop_action(int32_t player_id, int32_t team_id, int32_t action, int32_t target_group)
{
    PLAYER_ACTION_BASE base(player_id, team_id, 3);
    if (!current_user_may_act(base.team, PLAYER_ACTION_RIGHTS + action))
        return false;
    if (action >= 126 && action <= 128)
        return base.set_trade_status(action);
    return base.perform_action(action, target_group, false);
}
} // namespace team_page_install_impl

void register_team_page()
{
    using namespace team_page_install_impl;
    register_page_maker(3, make_team_page);
    register_page_opener(3, open_team_page_with_values);
    PAGE_BASE_SERVICES& services = page_base_services();
    services.open_player_action_menu = open_player_action_menu;
    services.perform_action = perform_pending_player_action;
    PLAYER_LIST_PANEL::cell_maker = &make_styled_player_cell;
    install_drop_player_action(perform_drop_action);
    register_team_transactions_tabs();
    register_team_depth_chart_tabs();
    register_team_strategy_tabs();
    register_team_player_strategy_tab();
    register_team_seven_day_tab();
    register_team_finances_tab();
    register_team_advanced_info_tab();
    register_team_editor_tab();
    register_team_scouting_requests();
    register_team_scouting_budget_tab();
    register_team_news_tab();
    register_team_personnel_tab();
    register_team_report_views();
    SHELL_SERVICES& shell = shell_services();
    if (shell.open_starting_page != open_starting_page)
    {
        shown_starting_page = shell.open_starting_page;
        shell.open_starting_page = open_starting_page;
    }
}
