#pragma once
// The slots of a pitching-staff role (1 rotation .. 6 closers) and how many it has:
// null and a count of 0 for a role outside the staff. For a TEAM_PITCHING_STAFF or a
// const one.
#include <cstdint>

#include "model/teams/team.h"

namespace team_pitching_slots
{
template <typename STAFF>
auto role_slots(STAFF& staff, int32_t role, int32_t* count) -> decltype(&staff.rotation[0])
{
    switch (role)
    {
    case TEAM_ROLE_ROTATION:
        *count = 6;
        return staff.rotation;
    case TEAM_ROLE_MOP_UP:
        *count = 2;
        return staff.mop_up;
    case TEAM_ROLE_MIDDLE_RELIEF:
        *count = 4;
        return staff.middle_relief;
    case TEAM_ROLE_SETUP:
        *count = 4;
        return staff.setup;
    case TEAM_ROLE_CLOSER:
        *count = 2;
        return staff.closers;
    case TEAM_ROLE_SPOT_STARTER:
        *count = 2;
        return staff.spot_starters;
    default:
        *count = 0;
        return nullptr;
    }
}
} // namespace team_pitching_slots
