#pragma once
// The league's and the staff's news hooks as the running program installs them: each
// hook hands its call to the composer of its message, wherever that composer lives. The
// dropped-bracket notice keeps its silent default, and so do the staff services the
// interface owns (a nation's replacement player, the remembered scout); a scout's draft
// class reads the league's draft pool.
#include <cstdint>

#include "model/people/staff_news_hooks.h"
#include "model/world/league_news_hooks.h"

class LEAGUE_NEWS_COMPOSERS : public LEAGUE_NEWS_HOOKS
{
  public:
    void post_league_event_message(int32_t event_type, LEAGUE* league) override;
    void post_top_prospects_message(LEAGUE* league) override;
    void post_hall_of_fame_message(LEAGUE* league, PLAYER* player) override;
    void post_staff_retirement_message(TEAM* team, COACH* coach) override;
    void post_award_message(int32_t award_type, PLAYER* player, TEAM* team, LEAGUE* league,
                            int32_t sub_league) override;
    void post_defense_awards_message(LEAGUE* league, int32_t sub_league, const char* text) override;
    void post_season_leader_message(int32_t what, PLAYER* player, TEAM* team, LEAGUE* league,
                                    int32_t sub_league) override;
    KWEL_STRING get_career_summary_text(PLAYER* player, int32_t league_id) override;
    void send_option_year_mail(TEAM* team, PLAYER* player, int32_t what) override;
    void post_owner_expectation_message(TEAM* team) override;
    void post_retirements_message(TEAM* team, const char* text) override;
};

class STAFF_NEWS_COMPOSERS : public STAFF_NEWS_HOOKS
{
  public:
    void post_offer_reaction_message(TEAM* club, COACH* coach, int32_t reaction) override;
    void post_opponent_scouting_message(TEAM* club, COACH* coach) override;
    void post_player_scouting_message(PLAYER* player, COACH* coach, SCOUTING_REPORT* report) override;
    void post_team_scouting_message(TEAM* club, COACH* coach) override;
    void post_organization_scouting_message(TEAM* club, COACH* coach) override;
    void post_league_scouting_message(LEAGUE* league, COACH* coach) override;
    void post_draft_pool_scouting_message(LEAGUE* league, COACH* coach) override;
    void post_scout_discovery_message(PLAYER* player, COACH* coach, NATION* nation,
                                      SCOUTING_REPORT* report) override;
    void post_staff_fired_message(TEAM* club, COACH* coach, bool general_manager) override;
    void post_manager_fired_message(TEAM* club, HUMAN_MANAGER* manager) override;
    void post_new_manager_message(TEAM* club, HUMAN_MANAGER* manager, int32_t league_id,
                                  int32_t sub_league_id) override;
    bool build_draft_pool(LEAGUE* league) override;
    void get_draft_pool(LEAGUE* league, PTRARRAY* players) override;
};

// Start-up: the league's and the staff's messages are composed from now on; with
// install false the silent hooks come back.
void install_report_and_award_composers(bool install = true);
