#pragma once
// A pairing of two teams and how they are related in their league.
#include <cstdint>

class LEAGUE;

enum MATCHUP_TYPE : int32_t
{
    MATCHUP_SAME_TEAM = 0,
    MATCHUP_OTHER_SUB_LEAGUE = 1,
    MATCHUP_SAME_DIVISION = 2,
    MATCHUP_OTHER_DIVISION = 3,
    // Different sub-leagues, divisions of the same index (interleague rivals).
    MATCHUP_PARALLEL_DIVISION = 4,
};

class MATCHUP
{
  public:
    int32_t first_team_id = 0;
    int32_t second_team_id = 0;
    int32_t type = MATCHUP_SAME_TEAM;

    // Sets the type from the teams' sub-leagues and divisions; the parallel-division
    // type only with interleague play. An unknown team is reported and leaves the type.
    void set_type(const LEAGUE* league, bool interleague);
};
