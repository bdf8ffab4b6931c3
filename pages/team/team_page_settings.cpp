/*
 * Holds the one settings object the team pages share while the program runs, with a full reset and
 * a smaller daily one.
 */
#include "pages/team/team_page_settings.h"

#include "pages/list_panels/scout_selection.h"

namespace
{
TEAM_PAGE_SETTINGS settings;
}

TEAM_PAGE_SETTINGS& team_page_settings()
{
    return settings;
}

void reset_team_page_settings()
{
    settings = TEAM_PAGE_SETTINGS();
    reset_scout_selection();
}

void clear_daily_page_settings()
{
    settings.shopped_player_id = 0;
    settings.shop_offers_fielded = false;
    settings.shop_offers.clear();
}
