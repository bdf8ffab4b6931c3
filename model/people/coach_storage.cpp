// coaches.dat: a staff member's whole record after the person part, and his two small
// companion records, the scouting task and the contract offer.
//
// Data version 3 added the head scout's two next-opponent switches after the reserved
// block; older records keep their defaults (on).
#include <span>

#include "model/database/record_table.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/coach_task.h"
#include "model/people/owned_record_list.h"
#include "model/teams/team_history.h"
#include "model/world/world_data_versions.h"
#include "platform/data_device.h"

// Reads in the order put_to_data_device writes. The chain stops at the first failure and leaves
// the fields before it already changed, so a false result means the task should not be used. A new
// field has to go into both methods, and the stored size has to follow.
bool COACH_TASK::get_from_data_device(DATA_DEVICE* device)
{
    return device != nullptr && device->read_byte(&busy) && device->read_byte(&send_report) &&
           device->read_long(&type) && device->read_long(&data) && device->read_long(&days_left);
}

// The casts keep the bits, so a negative number comes back unchanged when it is read.
bool COACH_TASK::put_to_data_device(DATA_DEVICE* device)
{
    return device != nullptr && device->write_byte(busy) && device->write_byte(send_report) &&
           device->write_long(static_cast<uint32_t>(type)) && device->write_long(static_cast<uint32_t>(data)) &&
           device->write_long(static_cast<uint32_t>(days_left));
}

// offer_value is not among the stored fields. After loading, rank_contract_offers has to set it
// before offers can be compared.
bool COACH_CONTRACT::get_from_data_device(DATA_DEVICE* device)
{
    return device != nullptr && device->read_long(&salary) && device->read_byte(&years) &&
           device->read_byte(&is_extension) && device->read_long(&offering_team_id) && device->read_long(&coach_id) &&
           device->read_byte(&answered) && device->read_short(&status) && device->read_short(&answer_count) &&
           device->read_short(&waiting_days) && offer_date.get_from_data_device(device) && device->read_long(&job) &&
           device->read_long(&hiring_team_id);
}

// Must match the reading order field by field, since nothing in the record marks where a field
// begins. A status of -1 is written as 0xFFFF and read back as -1.
bool COACH_CONTRACT::put_to_data_device(DATA_DEVICE* device)
{
    return device != nullptr && device->write_long(static_cast<uint32_t>(salary)) && device->write_byte(years) &&
           device->write_byte(is_extension) && device->write_long(static_cast<uint32_t>(offering_team_id)) &&
           device->write_long(static_cast<uint32_t>(coach_id)) && device->write_byte(answered) &&
           device->write_short(static_cast<uint16_t>(status)) &&
           device->write_short(static_cast<uint16_t>(answer_count)) &&
           device->write_short(static_cast<uint16_t>(waiting_days)) && offer_date.put_to_data_device(device) &&
           device->write_long(static_cast<uint32_t>(job)) && device->write_long(static_cast<uint32_t>(hiring_team_id));
}

namespace coach_storage_impl
{
// The version from which the two opponent switches are in the file. For older records
// set_opponent_defaults fills them in.
constexpr int32_t FIRST_VERSION_WITH_OPPONENT_REPORTS = 3;
// A stored history season takes at least this many bytes (its fixed part).
constexpr int32_t MIN_HISTORY_BYTES = 64;

// The record table hands every record over as a void pointer. These two casts hold only for a
// COACH, so coach_fields must not be used for another type.
COACH* as_coach(void* record) { return static_cast<COACH*>(record); }
const COACH* as_coach(const void* record) { return static_cast<const COACH*>(record); }

// Frees the seasons he already has, so loading into a used record neither doubles nor leaks them.
// first_season_handed_out is reset because it describes the list just dropped. The version
// argument is not needed: the layout here is the same for all versions.
bool read_history(DATA_DEVICE* device, void* record, int32_t)
{
    COACH* coach = as_coach(record);
    free_history_seasons(&coach->history);
    coach->first_season_handed_out = 0;
    return read_owned_records<TEAM_HISTORY>(device, coach->history, COACH_MAX_STORED_SEASONS, MIN_HISTORY_BYTES);
}

bool write_history(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_owned_records<TEAM_HISTORY>(device, as_coach(record)->history);
}

// Clears the old offers first, as with the history. The count limit and the stored size go along
// so the reader can judge the count in the file. If reading fails, the old offers are already
// gone.
bool read_offers(DATA_DEVICE* device, void* record, int32_t)
{
    COACH* coach = as_coach(record);
    coach->free_contract_offers();
    return read_owned_records<COACH_CONTRACT>(device, coach->contract_offers, COACH_MAX_STORED_OFFERS,
                                           COACH_CONTRACT_STORED_SIZE);
}

bool write_offers(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_owned_records<COACH_CONTRACT>(device, as_coach(record)->contract_offers);
}

// Sets both switches although each of the two fields names it. Running it twice for one record
// gives the same result.
void set_opponent_defaults(void* record)
{
    as_coach(record)->scout_next_opponent = 1;
    as_coach(record)->send_opponent_report = 1;
}

using C = COACH;
// Everything after the person part, in file order.
constexpr RECORD_FIELD coach_fields[] = {
    record_field<&C::contract_salary>(),
    record_field<&C::contract_years>(),
    record_field<&C::contract_extension_salary>(),
    record_field<&C::contract_extension_years>(),
    record_field<&C::handle_players>(),
    record_field<&C::handle_rookies>(),
    record_field<&C::handle_veterans>(),
    record_field<&C::heal_arms>(),
    record_field<&C::heal_back>(),
    record_field<&C::heal_legs>(),
    record_field<&C::heal_other>(),
    record_field<&C::heal_rest>(),
    record_field<&C::scout_amateur_preference>(),
    record_field<&C::scout_major>(),
    record_field<&C::scout_minor>(),
    record_field<&C::scout_amateur>(),
    record_field<&C::scout_international>(),
    record_field<&C::strategy_knowledge>(),
    record_field<&C::teach_fielding>(),
    record_field<&C::teach_hitting>(),
    record_field<&C::teach_pitching>(),
    record_field<&C::coach_extra1>(),
    record_field<&C::coach_extra2>(),
    record_field<&C::bunt>(),
    record_field<&C::bunt_hit>(),
    record_field<&C::closer>(),
    record_field<&C::corners_in>(),
    record_field<&C::guard_lines>(),
    record_field<&C::hit_run>(),
    record_field<&C::run_hit>(),
    record_field<&C::hold_runner>(),
    record_field<&C::hook_relief>(),
    record_field<&C::hook_start>(),
    record_field<&C::infield_in>(),
    record_field<&C::intentional_walk>(),
    record_field<&C::lr_matchup>(),
    record_field<&C::outfield_in>(),
    record_field<&C::pinchhit_pitch>(),
    record_field<&C::pinchhit_pos>(),
    record_field<&C::pinchrun>(),
    record_field<&C::pitch_around>(),
    record_field<&C::running>(),
    record_field<&C::shift_if>(),
    record_field<&C::shift_of>(),
    record_field<&C::squeeze>(),
    record_field<&C::stealing>(),
    record_field<&C::favor_avg_to_obp>(),
    record_field<&C::favor_defense_to_offense>(),
    record_field<&C::favor_speed_to_power>(),
    record_field<&C::favor_veterans_to_prospects>(),
    record_field<&C::favor_pitching_to_hitting>(),
    record_field<&C::num_hitters>(),
    record_field<&C::num_pitchers>(),
    record_field<&C::doctor_value>(),
    record_field<&C::hitting_coach_value>(),
    record_field<&C::manager_value>(),
    record_field<&C::pitching_coach_value>(),
    record_field<&C::scout_value>(),
    record_field<&C::current_task>(),
    record_field<&C::position>(),
    record_field<&C::experience>(),
    record_field<&C::occupation>(),
    record_field<&C::decision_seed1>(),
    record_field<&C::decision_seed2>(),
    record_field<&C::quick_left>(),
    record_field<&C::former_player_id>(),
    record_custom("task_queue", &COACH::read_task_queue_field, &COACH::write_task_queue_field),
    record_field<&C::idle_task>(),
    record_field<&C::cycle_task_queue>(),
    record_field<&C::queue_position>(),
    record_custom("history", read_history, write_history),
    record_custom("contract_offers", read_offers, write_offers),
    record_padding<64>("reserved"),
    record_padding<7>("reserved"),
    record_field<&C::scout_next_opponent>(FIRST_VERSION_WITH_OPPONENT_REPORTS, RECORD_VERSION_MAX,
                                          set_opponent_defaults),
    record_field<&C::send_opponent_report>(FIRST_VERSION_WITH_OPPONENT_REPORTS, RECORD_VERSION_MAX,
                                           set_opponent_defaults),
};
} // namespace coach_storage_impl

// Empties the queue before reading, so entries in the file replace the present ones and are not
// added to them. A failed read therefore does not bring the old queue back.
bool COACH::read_task_queue(DATA_DEVICE* device)
{
    clear_task_queue();
    return read_owned_records<COACH_TASK>(device, task_queue, COACH_MAX_STORED_TASKS, COACH_TASK_STORED_SIZE);
}

// Writes the queue alone. The position in it, the cycle switch and the idle task are separate
// fields of the table.
bool COACH::write_task_queue(DATA_DEVICE* device) const
{
    return write_owned_records<COACH_TASK>(device, task_queue);
}

// Gives the member function the plain signature the record table calls. The record must be a
// COACH, and the version is ignored because the queue's layout does not depend on it.
bool COACH::read_task_queue_field(DATA_DEVICE* device, void* record, int32_t)
{
    return static_cast<COACH*>(record)->read_task_queue(device);
}

bool COACH::write_task_queue_field(DATA_DEVICE* device, const void* record, int32_t)
{
    return static_cast<const COACH*>(record)->write_task_queue(device);
}

// Takes the version from the loaded data's own version list, so it suits records from that data
// set. A caller that knows another version uses the method below.
bool COACH::get_from_data_device(DATA_DEVICE* device)
{
    return get_from_data_device_version(device, get_data_version(DATA_VERSION_COACHES));
}

// A version newer than this code knows is refused before a single byte is read, because its layout
// can't be known. After that the person part comes first and the table's fields follow.
bool COACH::get_from_data_device_version(DATA_DEVICE* device, int32_t version)
{
    using namespace coach_storage_impl;
    if (device == nullptr || version > COACH_DATA_VERSION)
        return false;
    if (!PERSON::get_from_data_device(device))
        return false;
    // Reading and writing walk the same coach_fields table, so its order is the file layout.
    // Moving an entry, or adding one without a first version, would shift everything behind it in
    // existing files.
    return read_record_fields(device, this, std::span<const RECORD_FIELD>(coach_fields), version);
}

// Writes in the current version whatever version was loaded, so saving brings old records up to
// date. When it returns false, part of the record may already be on the device.
bool COACH::put_to_data_device(DATA_DEVICE* device)
{
    using namespace coach_storage_impl;
    if (device == nullptr || !PERSON::put_to_data_device(device))
        return false;
    return write_record_fields(device, this, std::span<const RECORD_FIELD>(coach_fields), COACH_DATA_VERSION);
}
