// A staff member's block of a team file: his club links, contract, scouting work and
// the head scout's switches. Everything else about him travels in coaches.dat only.
#include <span>

#include "model/database/record_table.h"
#include "model/people/coach.h"
#include "model/people/team_file_ownership.h"
#include "platform/data_device.h"
#include "platform/message.h"

namespace coach_team_file_impl
{
// The team-file block has no versions of its own.
constexpr int32_t TEAM_FILE_BLOCK_VERSION = 1;

using C = COACH;
constexpr RECORD_FIELD team_file_fields[] = {
    record_field<&PERSON::team_id>(),
    record_field<&PERSON::last_team_id>(),
    record_field<&PERSON::organization_id>(),
    record_field<&PERSON::last_organization_id>(),
    record_field<&PERSON::league_id>(),
    record_field<&PERSON::last_league_id>(),
    record_field<&PERSON::free_agent>(),
    record_field<&C::contract_extension_salary>(),
    record_field<&C::contract_extension_years>(),
    record_field<&C::contract_salary>(),
    record_field<&C::contract_years>(),
    record_field<&C::current_task>(),
    record_field<&C::position>(),
    record_field<&C::occupation>(),
    record_field<&C::cycle_task_queue>(),
    record_custom("task_queue", &COACH::read_task_queue_field, &COACH::write_task_queue_field),
    record_field<&C::idle_task>(),
    record_field<&C::queue_position>(),
    record_field<&C::scout_next_opponent>(),
    record_field<&C::send_opponent_report>(),
    record_padding<18>("reserved"),
};
} // namespace coach_team_file_impl

bool COACH::write_team_file_record(DATA_DEVICE* device)
{
    using namespace coach_team_file_impl;
    if (device == nullptr)
        return false;
    return write_record_fields(device, this, std::span<const RECORD_FIELD>(team_file_fields), TEAM_FILE_BLOCK_VERSION);
}

bool COACH::read_team_file_fields(DATA_DEVICE* device)
{
    using namespace coach_team_file_impl;
    return read_record_fields(device, this, std::span<const RECORD_FIELD>(team_file_fields), TEAM_FILE_BLOCK_VERSION);
}

bool COACH::read_team_file_record(DATA_DEVICE* device, const TEAM* importing_club)
{
    if (device == nullptr)
        return false;
    // The block goes into a scratch coach first: only a whole block of the importing
    // club's own staff member reaches this one.
    COACH scratch;
    if (!scratch.read_team_file_fields(device) || device->has_failed())
        return false;
    if (!is_team_file_block_for_club(*this, scratch.team_id, scratch.organization_id, importing_club))
        return false;
    MESSAGE block;
    if (!scratch.write_team_file_record(&block))
        return false;
    block.set_position(0, false);
    return read_team_file_fields(&block) && !block.has_failed();
}
