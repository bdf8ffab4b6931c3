#pragma once
// The league reports' ranking lists offered to the computer general manager, whose
// positional strength scores players the way the top-player and prospect pages do.
// The application installs them at start-up.
#include "model/teams/team_ranking_hooks.h"

class REPORT_RANKING_HOOKS final : public TEAM_RANKING_HOOKS
{
  public:
    void score_top_player_list(PTRARRAY& list, int32_t season_year, int32_t code) override;
    void sort_prospect_list(PTRARRAY& list, int32_t season_year, int32_t code) override;
    bool ranks_codes_alike(int32_t code_a, int32_t code_b) override;
    int32_t get_oldest_prospect_age() override;
};

// Installs one process-wide instance.
void install_report_ranking_hooks();
