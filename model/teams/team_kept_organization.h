#pragma once
// The players of a club's organisation as its game charge last found them: the held
// slots of its own and its affiliates' rosters and of its active roster, and each man
// with the record the database held for his id and whether the club's active roster
// named him. A charge whose rosters and affiliates are as they were, and whose men's
// records are still those the database holds under their ids, adds the salaries up from
// these men (their contracts read as they stand) instead of listing the organisation
// again (model/teams/team_finances.cpp).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"

class PLAYER;

struct TEAM_KEPT_ORGANIZATION
{
    // A roster's slot that holds anything.
    struct HELD_SLOT
    {
        int32_t at = 0;
        int32_t id = 0;
    };
    // Sixteen bytes, four to a cache line, as the charge walks them all.
    struct MEMBER
    {
        const PLAYER* player = nullptr; // the database's record of the id then (none: left out)
        int32_t id = 0;                 // the roster slot's id
        bool active = false;            // on the club's active roster then
        // Under a major contract then: only his contract's first cache line is asked for
        // ahead otherwise (a hint for the asking, never for the money).
        bool was_major = false;
    };
    const DATABASE* database = nullptr;
    uint64_t database_serial = 0;
    // The clubs whose rosters were listed (the club, then each affiliate found), the held
    // slots of their rosters one club after another (group_ends: where each ends) and
    // those of the club's active roster, as they were.
    std::vector<const TEAM*> groups;
    std::vector<HELD_SLOT> roster_slots;
    std::vector<size_t> group_ends;
    std::vector<HELD_SLOT> active_slots;
    std::vector<MEMBER> members;
};

static_assert(sizeof(TEAM_KEPT_ORGANIZATION::MEMBER) <= 16);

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
