/*
 * Frees a Rule 5 draft and carries it to and from a data device. Reading and writing are two
 * mirrored chains of calls joined by &&, so the first failure ends the chain and the fields after
 * it stay untouched. The list of eligible players, the last drafted id and the working memory are
 * not stored; the list is built again from the league when a draft runs.
 */
#include "model/trades/rule5_draft.h"

#include "platform/data_device.h"

RULE5_DRAFT::~RULE5_DRAFT()
{
    eligible.free_all();
    free_draft_pick_list(&picks);
}

bool RULE5_DRAFT::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!reserved_text.get_from_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    // The order here is the stored format and must match put_to_data_device field for field. It is
    // not the order of declaration: pick_made_in_round comes before current_pick.
    return device->read_short(&current_round) && device->read_short(&rounds) &&
           device->read_short(&reserved_a) && device->read_short(&reserved_b) &&
           device->read_byte(&pick_made_in_round) && device->read_short(&current_pick) &&
           device->read_byte(&started) && device->read_byte(&finished) &&
           device->read_long(&league_id) && read_draft_pick_list(device, &picks) &&
           read_draft_reserved_table(device, &reserved_table_a[0][0],
                                     DRAFT_RESERVED_ROWS * DRAFT_RESERVED_A_COLUMNS) &&
           read_draft_reserved_table(device, &reserved_table_b[0][0],
                                     DRAFT_RESERVED_ROWS * DRAFT_RESERVED_B_COLUMNS);
}

bool RULE5_DRAFT::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!reserved_text.put_to_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    // A field added or moved here needs the same change in get_from_data_device, or the values
    // after it are read from the wrong place.
    return device->write_short(static_cast<uint16_t>(current_round)) &&
           device->write_short(static_cast<uint16_t>(rounds)) &&
           device->write_short(static_cast<uint16_t>(reserved_a)) &&
           device->write_short(static_cast<uint16_t>(reserved_b)) &&
           device->write_byte(pick_made_in_round) &&
           device->write_short(static_cast<uint16_t>(current_pick)) && device->write_byte(started) &&
           device->write_byte(finished) && device->write_long(static_cast<uint32_t>(league_id)) &&
           write_draft_pick_list(device, &picks) &&
           write_draft_reserved_table(device, &reserved_table_a[0][0],
                                      DRAFT_RESERVED_ROWS * DRAFT_RESERVED_A_COLUMNS) &&
           write_draft_reserved_table(device, &reserved_table_b[0][0],
                                      DRAFT_RESERVED_ROWS * DRAFT_RESERVED_B_COLUMNS);
}
