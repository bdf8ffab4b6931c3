#pragma once
// One past season of a league: per-sub-league statistics totals, award winners and
// all-stars, and copies of the league's structure and playoffs as they were. The
// history keeps per-sub-league totals and awards for two sub-leagues.
#include <cstdint>

#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/world/league_playoffs.h"
#include "model/players/pitching_stats.h"
#include "platform/data_device_client.h"
#include "platform/ptrarray.h"

constexpr int32_t LEAGUE_HISTORY_SUB_LEAGUES = 2;
constexpr int32_t LEAGUE_HISTORY_ALL_STARS = 30;
constexpr int32_t LEAGUE_HISTORY_FIELDERS = 10;

class LEAGUE_HISTORY final : public DATA_DEVICE_CLIENT
{
  public:
    int32_t year = 0;
    BATTING_STATS batting_totals[LEAGUE_HISTORY_SUB_LEAGUES];
    PITCHING_STATS pitching_totals[LEAGUE_HISTORY_SUB_LEAGUES];
    FIELDING_STATS fielding_totals[LEAGUE_HISTORY_SUB_LEAGUES];
    int32_t best_hitter_id[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    int32_t custom_award_id[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    int32_t best_pitcher_id[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    int32_t best_rookie_id[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    int32_t best_manager_id[LEAGUE_HISTORY_SUB_LEAGUES] = {}; // not stored
    int32_t best_fielder_id[LEAGUE_HISTORY_SUB_LEAGUES][LEAGUE_HISTORY_FIELDERS] = {};
    int32_t league_id = 0;
    int32_t all_stars[LEAGUE_HISTORY_SUB_LEAGUES][LEAGUE_HISTORY_ALL_STARS] = {};
    PTRARRAY sub_leagues{10};      // SUB_LEAGUE* copies, owned
    PTRARRAY playoff_fixtures{10}; // PLAYOFF_FIXTURE*, owned
    LEAGUE_PLAYOFFS playoffs;

    // An empty entry; for a league id other than 0 the league's current structure is
    // copied in (create_sub_league_entries).
    explicit LEAGUE_HISTORY(int32_t league_id = 0);
    // Not virtual: entries are deleted as LEAGUE_HISTORY by the league.
    ~LEAGUE_HISTORY();
    LEAGUE_HISTORY(const LEAGUE_HISTORY&) = delete;
    LEAGUE_HISTORY& operator=(const LEAGUE_HISTORY&) = delete;

    // Copies the structure of the league `league_id` (found in the open game) into
    // `sub_leagues`; nothing when there is no such league.
    void create_sub_league_entries();
    // The same from a league at hand.
    void copy_sub_leagues_from(const PTRARRAY& source);

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The teams of one division, or of every division of a sub-league, of this season's
    // copied structure, resolved in the open game in structure order; the list is
    // emptied first and stays empty for an index out of range.
    void get_division_teams(PTRARRAY* list, int32_t sub_league_index, int32_t division_index) const;
    void get_sub_league_teams(PTRARRAY* list, int32_t sub_league_index) const;
    // Standings (league_standings.cpp): gb and pos of the season's TEAM_HISTORY entry
    // of every team of each division of this season's structure.
    void compute_games_behind();
};
