#pragma once
// The players of a club's organisation as its payroll last found them: the ids of its
// own and its affiliates' rosters in slot order, each with the record the database held
// for it and whether the club's active roster named him. Every game of a club's season
// charges its payroll, while its rosters change on few days: a charge whose rosters,
// affiliates and records are all as they were adds the salaries up from these players
// (their contracts read as they stand) instead of listing the organisation again.
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"

class DATABASE;
class PLAYER;

struct TEAM_KEPT_ORGANIZATION
{
    struct MEMBER
    {
        int32_t id = 0;                 // the roster slot's id
        const PLAYER* player = nullptr; // the database's record of it then (none: left out)
        int32_t player_id = 0;          // that record's own id then
        bool active = false;            // on the club's active roster then
    };
    const DATABASE* database = nullptr;
    uint64_t database_serial = 0;
    // The clubs whose rosters were listed (the club, then each affiliate found), and
    // their rosters and the club's active roster as they were.
    std::vector<const TEAM*> groups;
    std::vector<int32_t> rosters; // groups.size() x TEAM_ROSTER_SIZE
    int32_t active_roster[TEAM_ROSTER_SIZE] = {};
    std::vector<MEMBER> members;
};

// Whether the club's affiliates, as the database finds them now, are the clubs listed
// after it in `groups` (the club first), in the same order: a kept listing of the
// organisation stands only while they are.
inline bool affiliates_are_as_listed(const TEAM& team, const std::vector<const TEAM*>& groups)
{
    size_t group = 1;
    for (const int32_t affiliate_id : team.affiliates)
        if (const TEAM* affiliate = affiliate_id > 0 ? db->get_team(affiliate_id) : nullptr)
        {
            if (group >= groups.size() || groups[group] != affiliate)
                return false;
            ++group;
        }
    return group == groups.size();
}
