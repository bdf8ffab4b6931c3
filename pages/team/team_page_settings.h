#pragma once
// What the team pages keep between one another: a new team page starts from these,
// and the player actions read the tab the team page shows. Not saved with the game;
// reset when a game opens and by tests.
#include <cstdint>
#include <vector>

#include "pages/list_panels/small_player_list_panel.h"

struct TEAM_PAGE_SETTINGS
{
    int32_t last_tab = 1;
    int32_t selected_report = 31;
    int32_t strategy_inning_group = 0;
    int32_t strategy_score_situation = 0;
    // 0 active roster, 1 40-man roster, 2 reserve players or the entire organisation.
    int32_t roster_list_selection = 0;
    // A coach id, or -1 for the league-wide reports.
    int32_t ratings_source = -1;
    // The tab the team page on screen shows (0 while none is shown).
    int32_t shown_tab = 0;
    // The small roster lists' cells of the Transactions tabs: the Overview one set per
    // list count, then Disabled List, Minor Leagues, Waivers & DFA, Player Trade Status.
    SMALL_LIST_STATE overview_cells[10][10] = {};
    SMALL_LIST_STATE disabled_cells[2] = {};
    SMALL_LIST_STATE minor_league_cells[9] = {};
    SMALL_LIST_STATE waiver_cells[4] = {};
    SMALL_LIST_STATE trade_status_cells[4] = {};
    // The seven-day lineups tab's list of the active roster.
    SMALL_LIST_STATE seven_day_cell = {};
    // The one shop-around of the program, for the action menu and the transactions
    // page alike: the player last shopped (0 none) and, once fielded, the players other
    // clubs offered for him. Shopping the same player again costs nothing and shows the
    // same offers. Forgotten at every new day and when a game opens.
    int32_t shopped_player_id = 0;
    bool shop_offers_fielded = false;
    std::vector<int32_t> shop_offers;
};

TEAM_PAGE_SETTINGS& team_page_settings();
void reset_team_page_settings();
// What a new simulated day forgets of these settings (the day step's page hook).
void clear_daily_page_settings();
