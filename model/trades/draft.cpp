/*
 * Saves and loads a draft's state, frees what the draft owns and keeps the records of traded
 * picks. Loading and saving walk the same fields in the same order, so a change to one needs the
 * matching change to the other. Each list is stored as a count followed by that many records, and
 * the first failure ends the transfer with false. The pool and the last drafted player are not
 * stored. The pick list helpers are free functions because another draft class shares that format.
 */
#include "model/trades/draft.h"

#include <memory>
#include <new>
#include <vector>

#include "model/trades/draft_pick.h"
#include "model/trades/traded_pick.h"
#include "model/database/record_table.h"
#include "platform/data_device.h"

DRAFT::~DRAFT()
{
    // The pool's players are borrowed, so only the list itself goes; free_picks then deletes the
    // records the draft does own.
    pool.free_all();
    free_picks();
}

void DRAFT::free_picks()
{
    // The run index holds places in the pick list, so it is dropped before the entries it points
    // to.
    forget_run_picks();
    for (int32_t i = 0; i < traded_picks.count; i++)
        delete static_cast<TRADED_PICK*>(traded_picks.items[i]);
    traded_picks.free_all();
    free_draft_pick_list(&picks);
}

// Appends to the list without emptying it, so pass an empty list when the stored picks should
// stand alone. After a failure the entries already read stay in the list, which owns them.
bool read_draft_pick_list(DATA_DEVICE* device, PTRARRAY* picks)
{
    int32_t count = 0;
    if (!read_record_count(device, &count, DRAFT_MAX_STORED_PICKS, 12))
        return false;
    for (int32_t i = 0; i < count; i++)
    {
        // The smart pointer owns the entry until the list has taken it, so a failed read or a
        // failed add deletes it here; release comes only after add succeeds.
        std::unique_ptr<DRAFT_PICK> pick(new (std::nothrow) DRAFT_PICK);
        if (!pick || !device->read_long(&pick->round) || !device->read_long(&pick->pick) ||
            !device->read_long(&pick->team_id) || !picks->add(pick.get()))
        {
            device->mark_failed();
            return false;
        }
        pick.release();
    }
    return true;
}

bool write_draft_pick_list(DATA_DEVICE* device, const PTRARRAY* picks)
{
    if (!device->write_long(static_cast<uint32_t>(picks->count)))
        return false;
    for (int32_t i = 0; i < picks->count; i++)
    {
        const DRAFT_PICK* pick = static_cast<const DRAFT_PICK*>(picks->items[i]);
        // A null entry fails the save: the count is already written, and skipping a record would
        // make the reader take the data that follows for picks.
        if (!pick || !device->write_long(static_cast<uint32_t>(pick->round)) ||
            !device->write_long(static_cast<uint32_t>(pick->pick)) ||
            !device->write_long(static_cast<uint32_t>(pick->team_id)))
        {
            device->mark_failed();
            return false;
        }
    }
    return true;
}

void free_draft_pick_list(PTRARRAY* picks)
{
    for (int32_t i = 0; i < picks->count; i++)
        delete static_cast<DRAFT_PICK*>(picks->items[i]);
    picks->free_all();
}

// The tables move as one block each (a quarter of a megabyte for the larger), in the
// device's byte order, so that a save does not make 62,000 separate transfers.
bool read_draft_reserved_table(DATA_DEVICE* device, int32_t* table, int32_t count)
{
    // A count of 0 succeeds without touching the device; a negative one fails before it can be
    // cast to a huge block size.
    if (count <= 0)
        return count == 0;
    // Reading into a separate block leaves the caller's table unchanged when the transfer fails.
    // For 200 rows of 300 values the block is 60,000 values, or 240,000 bytes.
    std::vector<uint32_t> block(static_cast<size_t>(count));
    const int32_t bytes = count * static_cast<int32_t>(sizeof(uint32_t));
    if (!device->check_transfer(device->read(block.data(), bytes), bytes))
        return false;
    const bool swap = device->get_swap() != 0;
    for (int32_t i = 0; i < count; i++)
    {
        const uint32_t raw = swap ? DATA_DEVICE::reverse_bytes(block[static_cast<size_t>(i)])
                                  : block[static_cast<size_t>(i)];
        table[i] = static_cast<int32_t>(raw);
    }
    return true;
}

bool write_draft_reserved_table(DATA_DEVICE* device, const int32_t* table, int32_t count)
{
    if (count <= 0)
        return count == 0;
    const int32_t bytes = count * static_cast<int32_t>(sizeof(uint32_t));
    // In the machine's own order the table is already its stored bytes; only a swapped
    // device needs them turned in a copy.
    if (device->get_swap() == 0)
        return device->check_transfer(device->write(table, bytes), bytes);
    std::vector<uint32_t> block(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; i++)
        block[static_cast<size_t>(i)] = DATA_DEVICE::reverse_bytes(static_cast<uint32_t>(table[i]));
    return device->check_transfer(device->write(block.data(), bytes), bytes);
}

// Expects a draft whose lists are empty, since both list reads append. On failure the fields read
// so far keep their new values, so a draft that answered false is only partly loaded.
bool DRAFT::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!reserved_text.get_from_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    // The stored order is set by these calls and not by the class: mode comes before type here,
    // while the class declares type first.
    if (!device->read_short(&current_round) || !device->read_short(&rounds) ||
        !device->read_short(&reserved_a) || !device->read_short(&reserved_b) ||
        !device->read_short(&current_pick) || !device->read_byte(&started) ||
        !device->read_byte(&finished) || !device->read_long(&mode) || !device->read_long(&type) ||
        !device->read_long(&league_id) || !read_draft_pick_list(device, &picks) ||
        !read_draft_reserved_table(device, &reserved_table_a[0][0],
                                   DRAFT_RESERVED_ROWS * DRAFT_RESERVED_A_COLUMNS) ||
        !read_draft_reserved_table(device, &reserved_table_b[0][0],
                                   DRAFT_RESERVED_ROWS * DRAFT_RESERVED_B_COLUMNS))
        return false;
    int32_t count = 0;
    // A stored record is two 32-bit team ids, a 16-bit round and two single bytes, 12 bytes in
    // all.
    if (!read_record_count(device, &count, DRAFT_MAX_STORED_TRADED_PICKS, 12))
        return false;
    for (int32_t i = 0; i < count; i++)
    {
        std::unique_ptr<TRADED_PICK> traded(new (std::nothrow) TRADED_PICK);
        if (!traded || !device->read_long(&traded->from_team_id) ||
            !device->read_long(&traded->to_team_id) || !device->read_short(&traded->round) ||
            !device->read_byte(&traded->unprotected) || !device->read_byte(&traded->reserved) ||
            !traded_picks.add(traded.get()))
        {
            device->mark_failed();
            return false;
        }
        traded.release();
    }
    return true;
}

bool DRAFT::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    // The chain stops at the first write that fails. The number of traded picks comes last so that
    // its records follow it directly, as the reader expects.
    if (!reserved_text.put_to_data_device(device) ||
        !device->write_short(static_cast<uint16_t>(current_round)) ||
        !device->write_short(static_cast<uint16_t>(rounds)) ||
        !device->write_short(static_cast<uint16_t>(reserved_a)) ||
        !device->write_short(static_cast<uint16_t>(reserved_b)) ||
        !device->write_short(static_cast<uint16_t>(current_pick)) || !device->write_byte(started) ||
        !device->write_byte(finished) || !device->write_long(static_cast<uint32_t>(mode)) ||
        !device->write_long(static_cast<uint32_t>(type)) ||
        !device->write_long(static_cast<uint32_t>(league_id)) ||
        !write_draft_pick_list(device, &picks) ||
        !write_draft_reserved_table(device, &reserved_table_a[0][0],
                                    DRAFT_RESERVED_ROWS * DRAFT_RESERVED_A_COLUMNS) ||
        !write_draft_reserved_table(device, &reserved_table_b[0][0],
                                    DRAFT_RESERVED_ROWS * DRAFT_RESERVED_B_COLUMNS) ||
        !device->write_long(static_cast<uint32_t>(traded_picks.count)))
    {
        device->mark_failed();
        return false;
    }
    for (int32_t i = 0; i < traded_picks.count; i++)
    {
        const TRADED_PICK* traded = static_cast<const TRADED_PICK*>(traded_picks.items[i]);
        if (!traded || !device->write_long(static_cast<uint32_t>(traded->from_team_id)) ||
            !device->write_long(static_cast<uint32_t>(traded->to_team_id)) ||
            !device->write_short(static_cast<uint16_t>(traded->round)) ||
            !device->write_byte(traded->unprotected) || !device->write_byte(traded->reserved))
        {
            device->mark_failed();
            return false;
        }
    }
    return true;
}

int32_t DRAFT::count_picks_owned(int32_t team_id, int32_t round) const
{
    if (round < 1 || round > rounds)
        return 0;
    // Starts from the team's own pick and adjusts it by the records of this round. A team that
    // gave its pick away and received two others ends at 1 - 1 + 2 = 2. The team id is not checked
    // against the league, so an id that no record names counts 1.
    int32_t owned = 1;
    for (int32_t i = 0; i < traded_picks.count; i++)
    {
        const TRADED_PICK* pick = static_cast<const TRADED_PICK*>(traded_picks.items[i]);
        if (pick == nullptr || pick->round != round)
            continue;
        if (pick->from_team_id == team_id)
            owned--;
        else if (pick->to_team_id == team_id)
            owned++;
    }
    return owned;
}

void DRAFT::add_traded_pick(int32_t from_team_id, int32_t to_team_id, int32_t round, bool unprotected)
{
    TRADED_PICK* pick = new TRADED_PICK();
    pick->from_team_id = from_team_id;
    pick->to_team_id = to_team_id;
    pick->round = static_cast<int16_t>(round);
    pick->unprotected = unprotected ? 1 : 0;
    // The list owns the record only once add has succeeded; otherwise it is deleted here.
    if (!traded_picks.add(pick))
        delete pick;
}
