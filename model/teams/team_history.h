#pragma once
// One past season of a team (coaches and human managers keep their career seasons in
// the same record): the season's totals, record and finances, the team's names and
// league links that season, its best players and the season's outcome.
#include <cstdint>

#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/pitching_stats.h"
#include "model/teams/team.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class DATA_DEVICE;
class SQL_COLUMN_SETTER;

constexpr int32_t TEAM_HISTORY_TABLE_SIZE = 10;
// Most values a stored value list may hold (a bad count fails the read).
constexpr int32_t TEAM_HISTORY_MAX_VALUES = 100000;

// An entry of the value table that the history's owner fills.
struct TEAM_HISTORY_TABLE_ENTRY
{
    int32_t id = 0; // a team id
    int16_t value = 0;
    uint8_t flag1 = 0;
    uint8_t flag2 = 0;
};

class TEAM_HISTORY final : public DATA_DEVICE_CLIENT
{
  public:
    TEAM_HISTORY() = default;
    ~TEAM_HISTORY();
    TEAM_HISTORY(const TEAM_HISTORY&) = delete;
    TEAM_HISTORY& operator=(const TEAM_HISTORY&) = delete;

    // The record has no version branch. A bad value-list count fails the read.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The value list holds int32 values (player ids); kept in the list's item words.
    int32_t count_values() const { return value_list.count; }
    int32_t get_value(int32_t index) const;
    void set_value(int32_t index, int32_t value);
    bool add_value(int32_t value);

    // The club's league, sub-league and the division that holds it now.
    void fill_from_team(const TEAM& club);
    // The season's row of one of the SQL dump's six history tables (0 summary, 1 batting,
    // 2 pitching, 3 fielding, 4 standings, 5 finances), values as stored
    // (team_sql_rows.cpp).
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t table_type) const;

    int32_t year = 0;
    BATTING_STATS batting_stats;
    PITCHING_STATS pitching_stats;
    FIELDING_STATS fielding_stats;
    TEAM_RECORD record;
    TEAM_FINANCES finances;
    KWEL_STRING name;
    KWEL_STRING nickname;
    KWEL_STRING abbr;
    int32_t team_id = 0;
    int32_t best_hitter_id = 0;
    int32_t best_pitcher_id = 0;
    int32_t best_rookie_id = 0;
    int32_t manager_id = 0;
    int32_t league_id = 0;
    int32_t sub_league_id = 0;
    int32_t division_id = 0;
    uint8_t made_playoffs = 0;
    uint8_t won_playoffs = 0;
    uint8_t fired = 0; // a manager's or coach's dismissal that season
    uint8_t position_in_division = 0;
    PTRARRAY value_list{10};  // int32 values in the item words (intptr_t)
    int16_t season_score = 0; // a human manager's season score 0..100
    uint8_t score_flag = 0;
    TEAM_HISTORY_TABLE_ENTRY value_table[TEAM_HISTORY_TABLE_SIZE];
};

// Career seasons of a coach or human manager: a list of owned TEAM_HISTORY entries.
// The entry of a club in a year (newest first); has_year tells whether any entry of
// that year exists.
TEAM_HISTORY* find_history_season(const PTRARRAY& seasons, int32_t team_id, int32_t year, bool* has_year);
// A new entry of the club and year added to the list, with the club's league,
// sub-league and division as it stands now (a null club: no league links). Null when
// the list is full.
TEAM_HISTORY* add_history_season(PTRARRAY* seasons, int32_t team_id, int32_t year, const TEAM* club);
void free_history_seasons(PTRARRAY* seasons);

