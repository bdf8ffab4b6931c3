#pragma once
// What the team file's body (team_file_body.cpp) and its export and import
// (team_files.cpp) share: the staff slots and pending texts of a team as the body
// orders them, and what an organisation owns.
#include <cstdint>

class KWEL_STRING;
class TEAM;

namespace team_file_parts
{
// The body's thirteen staff slots: head scout, five scouts, manager, general manager,
// pitching, hitting and bench coach, owner, doctor.
constexpr int32_t STAFF_SLOTS = 13;
constexpr int32_t OWNER_SLOT = 11;
int32_t* team_file_staff_slot(TEAM& team, int32_t slot);
// The four pending transaction texts in the body's order.
KWEL_STRING* team_file_pending_text(TEAM& team, int32_t index);
// The top team of the club's organisation.
TEAM* team_file_organization_of(TEAM* club);
// The club itself or one of its affiliate slots.
bool is_team_file_org_team(const TEAM* top, int32_t id);
// The club whose own links a body's pending texts may keep while it is set (an
// import); unset, a body read keeps those of its own team's organisation.
extern const TEAM* team_file_link_scope;
} // namespace team_file_parts
