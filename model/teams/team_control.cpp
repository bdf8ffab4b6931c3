// Who decides each aspect of running a club: the computer, or the human manager
// through his control settings (the vacation ones while he is away). An affiliate
// follows its parent organisation unless a human runs it himself.
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"

bool computer_gm_forced = false;

namespace team_control_impl
{
constexpr int32_t ASPECT_ROSTER_MOVES = 0;
constexpr int32_t ASPECT_LINEUPS = 1;
constexpr int32_t ASPECT_MINOR_SIGNINGS = 2;
constexpr int32_t ASPECT_MINOR_LINEUPS = 5;
constexpr int32_t ASPECT_MINOR_PROMOTIONS = 6;
// Organisations are one level deep; the depth bound only keeps a damaged parent link
// from looping.
constexpr int32_t MAX_PARENT_DEPTH = 4;

bool is_controlled(const TEAM& team, int32_t aspect, int32_t depth)
{
    if (team.prevent_any_moves != 0 && !computer_gm_forced)
        return false;
    const TEAM* parent =
        team.parent_team_id > 0 && db != nullptr && depth < MAX_PARENT_DEPTH ? db->get_team(team.parent_team_id) : nullptr;
    if (parent != nullptr && team.human_team == 0)
    {
        if (aspect == ASPECT_LINEUPS && is_controlled(*parent, ASPECT_MINOR_LINEUPS, depth + 1))
            return true;
        if (aspect == ASPECT_ROSTER_MOVES && is_controlled(*parent, ASPECT_MINOR_PROMOTIONS, depth + 1))
            return true;
        return is_controlled(*parent, ASPECT_MINOR_SIGNINGS, depth + 1);
    }
    const HUMAN_MANAGER* manager =
        team.human_team != 0 && team.human_id != 0 && db != nullptr ? db->get_human_manager(team.human_id) : nullptr;
    if (manager == nullptr || computer_gm_forced)
        return true;
    // A human-run affiliate asks its own manager only about its lineups.
    if (team.parent_team_id > 0)
        return aspect != ASPECT_LINEUPS || manager->leaves_to_computer(aspect);
    return manager->leaves_to_computer(aspect);
}
} // namespace team_control_impl

bool TEAM::is_computer_controlled(int32_t aspect) const
{
    return team_control_impl::is_controlled(*this, aspect, 0);
}
