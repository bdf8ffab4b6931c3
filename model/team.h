#pragma once
// One professional team: identity, its place in a league and in an organisation of
// affiliated teams, its roster lists and its scouting reports.
#include <cstdint>

#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

constexpr int32_t TEAM_MAX_AFFILIATES = 20;
constexpr int32_t TEAM_ROSTER_SIZE = 200;

class TEAM
{
  public:
    TEAM(const char* name = nullptr, const char* abbr = nullptr, const char* nickname = nullptr);
    // Not virtual: frees the team's scouting reports.
    ~TEAM();
    TEAM(const TEAM&) = delete;
    TEAM& operator=(const TEAM&) = delete;

    // Takes the player off the team's four roster lists, closing the gaps so every
    // list keeps its players in order.
    void remove_player_from_rosters(int32_t player_id);

    KWEL_STRING name;
    KWEL_STRING abbr;
    KWEL_STRING nickname;
    int32_t city_id = 0;
    int32_t park_id = 0;
    int32_t league_id = 0;
    int32_t sub_league_id = 0;
    int32_t nation_id = 0;
    int32_t parent_team_id = 0; // the organisation's top team; 0 for a top team
    int32_t affiliates[TEAM_MAX_AFFILIATES] = {};
    int32_t level = 0;
    uint8_t human_team = 0;
    int32_t human_id = 0;
    uint8_t deleted = 0;
    uint8_t allstar_team = 0;
    int32_t roster[TEAM_ROSTER_SIZE] = {};
    int32_t active_roster[TEAM_ROSTER_SIZE] = {};
    int32_t forty_man_roster[TEAM_ROSTER_SIZE] = {};
    int32_t disabled_list[TEAM_ROSTER_SIZE] = {};
    PTRARRAY scouting_reports{10}; // SCOUTING_REPORT*, owned
    KWEL_STRING historical_id;
    int16_t jersey_id = -1;
    int32_t team_id = 0;           // 1-based slot in the database
    uint8_t allow_beards = 1;      // "Allow beards for team members" (faces of its people)
};
