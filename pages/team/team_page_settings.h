#pragma once
// What the team pages keep between one another: a new team page starts from these,
// and the player actions read the tab the team page shows. Not saved with the game;
// reset when a game opens and by tests.
#include <cstdint>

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
};

TEAM_PAGE_SETTINGS& team_page_settings();
void reset_team_page_settings();
