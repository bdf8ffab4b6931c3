#pragma once
// A dated entry of the world's event calendar (drafts, deadlines, season milestones,
// award announcements). `event_id` is the event's slot in the world's list plus one.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

class SQL_COLUMN_SETTER;

// What a calendar entry stands for (LEAGUE_EVENT::type).
enum LEAGUE_EVENT_TYPE : int32_t
{
    LEAGUE_EVENT_INAUGURAL_DRAFT = 1,
    LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT = 2,
    LEAGUE_EVENT_DRAFT_POOL_PUBLISHED = 3,
    LEAGUE_EVENT_RULE_5_DRAFT = 4,
    LEAGUE_EVENT_TRADING_DEADLINE = 5,
    LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS = 6,
    LEAGUE_EVENT_EXPANSION_DRAFT = 7,
    LEAGUE_EVENT_SALARY_ARBITRATION = 8,
    LEAGUE_EVENT_ROSTER_EXPANSION = 9,
    LEAGUE_EVENT_PRESEASON = 10,
    LEAGUE_EVENT_SPRING_TRAINING = 11,
    LEAGUE_EVENT_REGULAR_SEASON_BEGINS = 12,
    LEAGUE_EVENT_REGULAR_SEASON_ENDS = 13,
    LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED = 14,
    LEAGUE_EVENT_PLAYOFFS_BEGIN = 15,
    LEAGUE_EVENT_OFFSEASON = 16,
    LEAGUE_EVENT_FREE_AGENCY_FILING = 17,
    LEAGUE_EVENT_WINTER_MEETINGS_START = 18,
    LEAGUE_EVENT_WINTER_MEETINGS_END = 19,
    LEAGUE_EVENT_ALLSTAR_GAME = 20,
    LEAGUE_EVENT_UNUSED_21 = 21, // never created; the offseason calendar still replaces it
    LEAGUE_EVENT_HITTER_AWARD = 22,
    LEAGUE_EVENT_PITCHER_AWARD = 23,
    LEAGUE_EVENT_ROOKIE_AWARD = 24,
    LEAGUE_EVENT_DEFENSE_AWARD = 25,
    LEAGUE_EVENT_BATTER_OF_THE_MONTH = 26,
    LEAGUE_EVENT_PITCHER_OF_THE_MONTH = 27,
    LEAGUE_EVENT_ROOKIE_OF_THE_MONTH = 28,
    LEAGUE_EVENT_PLAYER_OF_THE_WEEK = 29,
};

// The drafts and the expansion protection lists wait for the humans' picks.
constexpr bool league_event_needs_human_action(int32_t type)
{
    return type == LEAGUE_EVENT_INAUGURAL_DRAFT || type == LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT ||
           type == LEAGUE_EVENT_RULE_5_DRAFT || type == LEAGUE_EVENT_EXPANSION_PROTECTION_LISTS ||
           type == LEAGUE_EVENT_EXPANSION_DRAFT;
}

class LEAGUE_EVENT : public DATA_DEVICE_CLIENT
{
  public:
    int32_t league_id = 0;
    CALENDAR_DATE start_date;
    int32_t type = 0; // LEAGUE_EVENT_TYPE
    bool event_over = false;
    bool deleted = false;
    KWEL_STRING name; // the event's text
    int32_t gender = 0; // not stored
    bool needs_human_action = false;
    int32_t event_id = 0;

    LEAGUE_EVENT() = default;
    virtual ~LEAGUE_EVENT() = default;

    // event id, league id, type (int32 each), date (7 bytes), text, then the three
    // flags (over, deleted, needs human action) as bytes.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // One row of the dump's league_events table; false, with an error box, without a table.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table) const;
};
