// The league pages in the page registry: the makers that rebuild them from their links
// (Back, Forward, the recent pages, the bookmarks, the starting page) and the openers of
// the menus and the bottom bar, whose values are the page's own (the home and standings
// pages take none they use; the transactions page its tab, trade and shopped player; the
// statistics page its tab and whether the main menu opened it; the draft page its tab,
// its selected player and the league whose draft it shows).
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/shell_commands.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "pages/league/draft_lists_tab.h"
#include "pages/league/draft_page.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/league/trade_candidates.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/team/team_page_settings.h"
#include "pages/league/league_configuration_page.h"
#include "pages/league/league_history_page.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_news_page.h"
#include "pages/league/league_page_frame.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league_stats/league_stats_page.h"

namespace league_pages_install_impl
{
int32_t value_at(const int32_t* values, int32_t count, int32_t index, int32_t fallback)
{
    return values != nullptr && index < count ? values[index] : fallback;
}

// The trade the transactions page's trade screen shows, for the player action menus.
TRADE* shown_trade()
{
    auto* page = dynamic_cast<LEAGUE_TRANSACTIONS_PAGE*>(WM_PAGE_BASE::get_current_page());
    return page != nullptr && page->tab_item_id == 8 ? page->get_acting_trade() : nullptr;
}

void (*next_starting_page)() = nullptr;

// A game opened: the trade and shop screens forget the last game's choices, and the
// ratings they show come from the manager's scouting director when the world scouts.
void open_starting_page()
{
    reset_transactions_selections();
    reset_trade_candidate_cache();
    if (next_starting_page != nullptr)
        next_starting_page();
    int32_t source = -1;
    if (db != nullptr && db->world != nullptr && db->world->complete_scouting_system != 0 &&
        db->current_manager != nullptr)
        if (const TEAM* own = db->get_team(db->current_manager->team_id))
            if (own->get_head_scout_id() > 0 && db->get_coach(own->get_head_scout_id()) != nullptr)
                source = own->get_head_scout_id();
    team_page_settings().ratings_source = source;
}
} // namespace league_pages_install_impl

namespace lpii = league_pages_install_impl;

void register_league_pages()
{
    register_league_configuration_page();
    register_page_maker(DRAFT_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new DRAFT_PAGE(&link);
                            return true;
                        });
    register_page_opener(DRAFT_PAGE::PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             open_draft_page(values, count);
                             return true;
                         });
    register_draft_page_services();
    player_action_screens().shown_trade = lpii::shown_trade;
    SHELL_SERVICES& shell = shell_services();
    if (shell.open_starting_page != lpii::open_starting_page)
    {
        lpii::next_starting_page = shell.open_starting_page;
        shell.open_starting_page = lpii::open_starting_page;
    }
    register_draft_lists_tab_services();
    register_page_maker(LEAGUE_NEWS_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new LEAGUE_NEWS_PAGE(&link);
                            return true;
                        });
    register_page_opener(LEAGUE_NEWS_PAGE::PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             open_league_news_page(values, count);
                             return true;
                         });
    register_page_maker(LEAGUE_HOME_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new LEAGUE_HOME_PAGE(&link);
                            return true;
                        });
    register_page_opener(LEAGUE_HOME_PAGE::PAGE_ID,
                         [](const int32_t*, int32_t)
                         {
                             new LEAGUE_HOME_PAGE();
                             return true;
                         });
    register_league_history_page();
    register_page_maker(LEAGUE_STANDINGS_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new LEAGUE_STANDINGS_PAGE(&link);
                            return true;
                        });
    register_page_opener(LEAGUE_STANDINGS_PAGE::PAGE_ID,
                         [](const int32_t*, int32_t)
                         {
                             new LEAGUE_STANDINGS_PAGE();
                             return true;
                         });
    register_page_maker(LEAGUE_TRANSACTIONS_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new LEAGUE_TRANSACTIONS_PAGE(&link);
                            return true;
                        });
    register_page_opener(LEAGUE_TRANSACTIONS_PAGE::PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             new LEAGUE_TRANSACTIONS_PAGE(lpii::value_at(values, count, 0, 1),
                                                          lpii::value_at(values, count, 1, 0),
                                                          lpii::value_at(values, count, 2, 0));
                             return true;
                         });
    register_page_maker(LEAGUE_STATS_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new LEAGUE_STATS_PAGE(&link);
                            return true;
                        });
    register_page_opener(LEAGUE_STATS_PAGE::PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             // The main menu's entry asks for both sub-leagues and the
                             // qualified players.
                             if (lpii::value_at(values, count, 2, 0) == 1)
                             {
                                 LEAGUE_STATS_PAGE::settings.league_scope = -1;
                                 LEAGUE_STATS_PAGE::settings.player_group = 0;
                             }
                             open_league_stats_page(lpii::value_at(values, count, 1, 1));
                             return true;
                         });
}
