/*
 * Converts scouting reports to and from their stored bytes. Small helpers handle one rating set
 * each, and the two report methods call them in the same order around the plain fields, so a
 * change to one direction needs the same change in the other. A shared version variable tells the
 * plain read whether a report ends early; writing ignores it. Each chain stops at the first failed
 * transfer, which leaves a report being read partly filled.
 */
#include "model/people/scouting_report.h"

#include "platform/data_device.h"

// The newest world format; any value above 3 reads the whole form.
int32_t scouting_report_world_format_version = 12;

void reset_scouting_report_world_format_version()
{
    // Repeats the starting value of the definition above, so the two have to be changed together.
    scouting_report_world_format_version = 12;
}

namespace scouting_report_impl
{
bool read_batting(DATA_DEVICE* device, BATTING_RATINGS& set)
{
    set.babip = 0; // not stored: derived again when needed
    // Seven bytes in all, as power takes two and the others one each. The && chain fixes the order
    // and skips the remaining reads after a failure.
    return device->read_byte(&set.contact) && device->read_byte(&set.gap) && device->read_short(&set.power) &&
           device->read_byte(&set.eye) && device->read_byte(&set.strikeouts) && device->read_byte(&set.hp);
}

bool write_batting(DATA_DEVICE* device, const BATTING_RATINGS& set)
{
    return device->write_byte(set.contact) && device->write_byte(set.gap) &&
           device->write_short(static_cast<uint16_t>(set.power)) && device->write_byte(set.eye) &&
           device->write_byte(set.strikeouts) && device->write_byte(set.hp);
}

// The flag must match the one used when the set was written: a set is six bytes with wild_pitch
// and five without, and a mismatch would shift everything after it by one byte.
bool read_pitching(DATA_DEVICE* device, PITCHING_RATINGS& set, bool with_wild_pitch)
{
    if (!device->read_byte(&set.stuff) || !device->read_byte(&set.control) ||
        !device->read_byte(&set.movement) || !device->read_byte(&set.balk) || !device->read_byte(&set.hp))
        return false;
    if (!with_wild_pitch)
    {
        // Cleared rather than left alone, so a reused report does not keep the value of an earlier
        // read.
        set.wild_pitch = 0;
        return true;
    }
    return device->read_byte(&set.wild_pitch);
}

bool write_pitching(DATA_DEVICE* device, const PITCHING_RATINGS& set, bool with_wild_pitch)
{
    return device->write_byte(set.stuff) && device->write_byte(set.control) && device->write_byte(set.movement) &&
           device->write_byte(set.balk) && device->write_byte(set.hp) &&
           (!with_wild_pitch || device->write_byte(set.wild_pitch));
}

// Reading and writing share this one list, so their order cannot drift apart. The order is part of
// the stored form: moving an entry would swap ratings in existing files. The operation gets a
// pointer so that it can either fill the field or take its value, and a false answer ends the
// walk.
template <typename DEVICE_OP> bool for_fielding_and_running(FIELDING_RATINGS& f, RUNNING_RATINGS& r, DEVICE_OP op)
{
    uint8_t* fields[] = {&f.infield_range,   &f.infield_arm,   &f.turn_doubleplay, &f.outfield_range,
                         &f.outfield_arm,    &f.catcher_arm,   &f.catcher_ability, &f.infield_error,
                         &f.outfield_error,  &r.speed,         &r.stealing,        &r.baserunning};
    for (uint8_t* field : fields)
        if (!op(field))
            return false;
    return true;
}
} // namespace scouting_report_impl

bool SCOUTING_REPORT::get_from_data_device(DATA_DEVICE* device)
{
    // The version is looked up at each call, so it has to be set before the first report of a
    // world is read.
    return get_from_data_device_version(device, scouting_report_world_format_version);
}

bool SCOUTING_REPORT::get_from_data_device_version(DATA_DEVICE* device, int32_t world_format_version)
{
    using namespace scouting_report_impl;
    if (device == nullptr)
        return false;
    if (!device->read_long(&report_id) || !device->read_long(&player_id) || !device->read_long(&scout_id) ||
        !device->read_byte(&quick) || !device->read_long(&reserved) || !date.get_from_data_device(device) ||
        !device->read_byte(&deleted) || !device->read_long(&league_id) || !device->read_long(&role) ||
        !device->read_long(&ability_grade) || !device->read_long(&league_ability_grade) ||
        !device->read_long(&potential_grade))
        return false;
    for (BATTING_RATINGS& set : batting)
        if (!read_batting(device, set))
            return false;
    if (!device->read_byte(&batting_extras.bunt) || !device->read_byte(&batting_extras.bunt_for_hit) ||
        !device->read_byte(&batting_extras.hitter_type) || !device->read_byte(&batting_extras.groundball_pct))
        return false;
    // The set index is also the stored position. Only the talent set, the last one, comes without
    // wild_pitch, which makes 3 x 6 + 5 = 23 bytes for the four.
    for (int32_t i = 0; i < RATING_SET_COUNT; i++)
        if (!read_pitching(device, pitching[i], i != RATING_SET_TALENT))
            return false;
    if (!device->read_long(&endurance))
        return false;
    if (!for_fielding_and_running(fielding, running, [device](uint8_t* v) { return device->read_byte(v); }))
        return false;
    // A version 3 report ends here, after 116 bytes. Reading on would take the first eight bytes
    // of whatever follows as these two fields.
    if (world_format_version < SCOUTING_REPORT_FULL_FORM_WORLD_VERSION)
    {
        build_counter = 0;
        team_id = 0;
        return true;
    }
    return device->read_long(&build_counter) && device->read_long(&team_id);
}

bool SCOUTING_REPORT::put_to_data_device(DATA_DEVICE* device)
{
    using namespace scouting_report_impl;
    if (device == nullptr)
        return false;
    // The casts keep the bits of negative numbers: a scout id of -1 goes out as four bytes of 255
    // and comes back as -1.
    if (!device->write_long(static_cast<uint32_t>(report_id)) || !device->write_long(static_cast<uint32_t>(player_id)) ||
        !device->write_long(static_cast<uint32_t>(scout_id)) || !device->write_byte(quick) ||
        !device->write_long(static_cast<uint32_t>(reserved)) || !date.put_to_data_device(device) ||
        !device->write_byte(deleted) || !device->write_long(static_cast<uint32_t>(league_id)) ||
        !device->write_long(static_cast<uint32_t>(role)) || !device->write_long(static_cast<uint32_t>(ability_grade)) ||
        !device->write_long(static_cast<uint32_t>(league_ability_grade)) ||
        !device->write_long(static_cast<uint32_t>(potential_grade)))
        return false;
    for (const BATTING_RATINGS& set : batting)
        if (!write_batting(device, set))
            return false;
    if (!device->write_byte(batting_extras.bunt) || !device->write_byte(batting_extras.bunt_for_hit) ||
        !device->write_byte(batting_extras.hitter_type) || !device->write_byte(batting_extras.groundball_pct))
        return false;
    // Uses the same talent test as the reader, so the byte left out here is the one it does not
    // expect.
    for (int32_t i = 0; i < RATING_SET_COUNT; i++)
        if (!write_pitching(device, pitching[i], i != RATING_SET_TALENT))
            return false;
    if (!device->write_long(static_cast<uint32_t>(endurance)))
        return false;
    if (!for_fielding_and_running(fielding, running, [device](uint8_t* v) { return device->write_byte(*v); }))
        return false;
    // Written even for a report that came from an older world. It grows from 116 to 124 bytes, so
    // the saved data must be read back as version 4 or higher.
    return device->write_long(static_cast<uint32_t>(build_counter)) && device->write_long(static_cast<uint32_t>(team_id));
}
