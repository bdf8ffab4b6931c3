/*
 * Decides in two steps whether a person's block may be taken: he must already belong to the
 * importing club's organisation, and both ids in the block must be 0 or name the club or one of
 * its affiliates.
 */
#include "model/people/team_file_ownership.h"

#include "model/people/person.h"
#include "model/teams/team.h"

namespace team_file_ownership_impl
{
bool is_club_or_affiliate(const TEAM& club, int32_t id)
{
    if (id == club.team_id)
        return true;
    // Empty affiliate slots hold 0 and are skipped, so they can't match an id.
    for (int32_t affiliate : club.affiliates)
        if (affiliate != 0 && affiliate == id)
            return true;
    return false;
}
} // namespace team_file_ownership_impl

bool is_team_file_block_for_club(const PERSON& here, int32_t block_team_id, int32_t block_organization_id,
                                 const TEAM* importing_club)
{
    using team_file_ownership_impl::is_club_or_affiliate;
    if (importing_club == nullptr || importing_club->team_id <= 0)
        return false;
    const TEAM& club = *importing_club;
    // The organisation is led by the club without a parent.
    const int32_t organization = club.parent_team_id != 0 ? club.parent_team_id : club.team_id;
    // Either tie is enough, and an id of 0 on the person's side proves nothing, so a man without
    // club and organisation is refused.
    const bool belongs_here = (here.organization_id != 0 && here.organization_id == organization) ||
                              (here.team_id != 0 && is_club_or_affiliate(club, here.team_id));
    if (!belongs_here)
        return false;
    const bool team_allowed = block_team_id == 0 || is_club_or_affiliate(club, block_team_id);
    const bool organization_allowed = block_organization_id == 0 || is_club_or_affiliate(club, block_organization_id);
    return team_allowed && organization_allowed;
}
