/*
 * Stores playoff series on a data device and loads them back, singly or as a counted list. Reader
 * and writer must keep the same field order, because the stream holds bare values without tags.
 * The list functions call the single-record ones and stop at the first failure. A loaded list owns
 * its fixtures until free_playoff_fixture_list deletes them.
 */
#include "model/world/playoff_fixture.h"

#include <memory>
#include <new>

#include "model/database/record_table.h"
#include "platform/data_device.h"

bool PLAYOFF_FIXTURE::read(DATA_DEVICE* device)
{
    if (!device)
        return false;
    // The chain stops at the first failed read, so fields before it already hold new values and
    // the fixture shouldn't be used.
    return device->read_byte(&best_of) && device->read_byte(&finished) &&
           device->read_byte(&played) && device->read_byte(&result0) &&
           device->read_byte(&result1) && device->read_byte(&round) &&
           device->read_long(&team_id0) && device->read_long(&team_id1) &&
           device->read_long(&winner);
}

bool PLAYOFF_FIXTURE::write(DATA_DEVICE* device) const
{
    if (!device)
        return false;
    // The flag is written explicitly as 1 or 0 to fill exactly one byte.
    return device->write_byte(best_of) && device->write_byte(finished ? 1 : 0) &&
           device->write_byte(played) && device->write_byte(result0) &&
           device->write_byte(result1) && device->write_byte(round) &&
           device->write_long(team_id0) && device->write_long(team_id1) &&
           device->write_long(winner);
}

bool read_playoff_fixture_list(DATA_DEVICE* device, PTRARRAY* list)
{
    if (!device || !list)
        return false;
    int32_t count = 0;
    // Passes the limit of 10000 records and the 18 bytes each one takes; a refusal ends the load
    // before any fixture is allocated.
    if (!read_record_count(device, &count, PLAYOFF_FIXTURE_MAX_STORED,
                           PLAYOFF_FIXTURE_STORED_SIZE))
        return false;
    for (int32_t i = 0; i < count; i++)
    {
        std::unique_ptr<PLAYOFF_FIXTURE> fixture(new (std::nothrow) PLAYOFF_FIXTURE);
        if (!fixture)
        {
            device->mark_failed();
            return false;
        }
        if (!fixture->read(device))
            return false;
        // Ownership passes to the list only after add succeeds. On failure the unique_ptr deletes
        // this fixture, while those added earlier stay in the list for the caller to free.
        if (!list->add(fixture.get()))
        {
            device->mark_failed();
            return false;
        }
        fixture.release();
    }
    return true;
}

bool write_playoff_fixture_list(DATA_DEVICE* device, const PTRARRAY* list)
{
    if (!device || !list)
        return false;
    if (!device->write_long(static_cast<uint32_t>(list->count)))
        return false;
    for (int32_t i = 0; i < list->count; i++)
    {
        const PLAYOFF_FIXTURE* fixture = static_cast<const PLAYOFF_FIXTURE*>(list->items[i]);
        // The count is already written, so skipping an empty slot would leave fewer records than
        // announced; the whole write fails instead.
        if (!fixture)
        {
            device->mark_failed();
            return false;
        }
        if (!fixture->write(device))
            return false;
    }
    return true;
}

void free_playoff_fixture_list(PTRARRAY* list)
{
    if (!list)
        return;
    for (int32_t i = 0; i < list->count; i++)
        delete static_cast<PLAYOFF_FIXTURE*>(list->items[i]);
    list->free_all();
}
