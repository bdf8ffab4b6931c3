/*
 * Manages the ownership of a league's sub-leagues and their divisions, and moves the whole
 * structure to and from a data device. Reading goes down from the list to each sub-league, its
 * divisions and their team ids, and writing follows the same order in nested loops. Each new
 * object is held by a unique_ptr until the list above it has accepted it, so an early return
 * deletes whatever was not yet handed over. From then on the list owns it through a plain pointer,
 * and the free functions here delete it.
 */
#include "model/world/sub_league.h"

#include <memory>
#include <new>

#include "model/world/division.h"
#include "model/database/record_table.h"
#include "platform/data_device.h"

SUB_LEAGUE::~SUB_LEAGUE()
{
    // The array knows nothing of the type behind its pointers, so the divisions have to be deleted
    // here before the member itself goes.
    free_divisions();
}

DIVISION* SUB_LEAGUE::get_division(int32_t index) const
{
    if (index < 0 || index >= divisions.count)
        return nullptr;
    return static_cast<DIVISION*>(divisions.items[index]);
}

void SUB_LEAGUE::free_divisions()
{
    // The cast back to DIVISION is what makes delete run the right destructor. An empty slot does
    // no harm, since deleting null does nothing.
    for (int32_t i = 0; i < divisions.count; i++)
        delete static_cast<DIVISION*>(divisions.items[i]);
    divisions.free_all();
}

SUB_LEAGUE* SUB_LEAGUE::make_copy() const
{
    // Any failure below returns null, and this pointer then destroys the partial copy together
    // with the divisions already added to it.
    std::unique_ptr<SUB_LEAGUE> copy(new (std::nothrow) SUB_LEAGUE);
    if (!copy)
        return nullptr;
    copy->sub_league_id = sub_league_id;
    copy->name = name;
    copy->abbr = abbr;
    copy->gender = gender;
    copy->designated_hitter = designated_hitter;
    for (int32_t d = 0; d < divisions.count; d++)
    {
        const DIVISION* source = static_cast<const DIVISION*>(divisions.items[d]);
        // Empty slots are left out of the copy, so divisions behind one move up: slots A, null, B
        // become A, B, and an index into the source need not fit the copy.
        if (!source)
            continue;
        std::unique_ptr<DIVISION> division(new (std::nothrow) DIVISION);
        if (!division)
            return nullptr;
        division->division_id = source->division_id;
        division->name = source->name;
        division->gender = source->gender;
        for (int32_t t = 0; t < source->teams.count; t++)
            if (!division->add_team_id(source->get_team_id(t)))
                return nullptr;
        // The list takes the pointer first and release follows. The other way round, a failed add
        // would leave a division that nobody owns.
        if (!copy->divisions.add(division.get()))
            return nullptr;
        division.release();
    }
    return copy.release();
}

namespace sub_league_io
{
// Smallest stored division: id, empty name, gender, team count.
constexpr int32_t min_division_bytes = 16;
// Smallest stored sub-league: id, two empty texts, gender, DH byte, division count.
constexpr int32_t min_sub_league_bytes = 21;

bool read_division(DATA_DEVICE* device, DIVISION* division)
{
    if (!device->read_long(&division->division_id))
        return false;
    if (!division->name.get_from_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    int32_t team_count = 0;
    // The 4 is the size of one stored team id, the smallest record this count can stand for.
    if (!device->read_long(&division->gender) ||
        !read_record_count(device, &team_count, DIVISION_MAX_STORED_TEAMS, 4))
        return false;
    for (int32_t t = 0; t < team_count; t++)
    {
        int32_t team_id = 0;
        if (!device->read_long(&team_id))
            return false;
        if (!division->add_team_id(team_id))
        {
            // A refused team id is a failure of the list, not of a device call, so it is recorded
            // on the device here.
            device->mark_failed();
            return false;
        }
    }
    return true;
}

bool read_sub_league(DATA_DEVICE* device, SUB_LEAGUE* sub)
{
    if (!device->read_long(&sub->sub_league_id))
        return false;
    // The abbreviation comes before the name in the stored form, the reverse of their order in the
    // class.
    if (!sub->abbr.get_from_data_device(device) || !sub->name.get_from_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    int32_t division_count = 0;
    // min_division_bytes is the sum of 4 for the id, 4 for an empty name, 4 for the gender and 4
    // for the team count. It has to follow the stored layout if a field is added.
    if (!device->read_long(&sub->gender) || !device->read_byte(&sub->designated_hitter) ||
        !read_record_count(device, &division_count, DIVISION_MAX_STORED, min_division_bytes))
        return false;
    for (int32_t d = 0; d < division_count; d++)
    {
        std::unique_ptr<DIVISION> division(new (std::nothrow) DIVISION);
        if (!division)
        {
            device->mark_failed();
            return false;
        }
        if (!read_division(device, division.get()))
            return false;
        if (!sub->divisions.add(division.get()))
        {
            device->mark_failed();
            return false;
        }
        division.release();
    }
    return true;
}
} // namespace sub_league_io

// Appends to the list without emptying it first. After a failure the sub-leagues completed before
// it are still in the list, and the caller has to free them; the one being read is deleted here
// with its divisions.
bool read_sub_league_list(DATA_DEVICE* device, PTRARRAY* list)
{
    if (!device || !list)
        return false;
    int32_t count = 0;
    if (!read_record_count(device, &count, SUB_LEAGUE_MAX_STORED,
                           sub_league_io::min_sub_league_bytes))
        return false;
    for (int32_t s = 0; s < count; s++)
    {
        std::unique_ptr<SUB_LEAGUE> sub(new (std::nothrow) SUB_LEAGUE);
        if (!sub)
        {
            device->mark_failed();
            return false;
        }
        if (!sub_league_io::read_sub_league(device, sub.get()))
            return false;
        if (!list->add(sub.get()))
        {
            device->mark_failed();
            return false;
        }
        sub.release();
    }
    return true;
}

bool write_sub_league_list(DATA_DEVICE* device, const PTRARRAY* list)
{
    if (!device || !list)
        return false;
    if (!device->write_long(static_cast<uint32_t>(list->count)))
        return false;
    for (int32_t s = 0; s < list->count; s++)
    {
        SUB_LEAGUE* sub = static_cast<SUB_LEAGUE*>(list->items[s]);
        // The count has already gone out, so skipping an empty slot would leave fewer records than
        // it promises. The write fails instead.
        if (!sub)
        {
            device->mark_failed();
            return false;
        }
        if (!device->write_long(static_cast<uint32_t>(sub->sub_league_id)) ||
            !sub->abbr.put_to_data_device(device) || !sub->name.put_to_data_device(device) ||
            !device->write_long(static_cast<uint32_t>(sub->gender)) ||
            !device->write_byte(sub->designated_hitter ? 1 : 0) ||
            !device->write_long(static_cast<uint32_t>(sub->divisions.count)))
        {
            device->mark_failed();
            return false;
        }
        // The loop runs over the same count that was just written, which keeps the number and the
        // records behind it in step.
        for (int32_t d = 0; d < sub->divisions.count; d++)
        {
            DIVISION* division = static_cast<DIVISION*>(sub->divisions.items[d]);
            if (!division || !device->write_long(static_cast<uint32_t>(division->division_id)) ||
                !division->name.put_to_data_device(device) ||
                !device->write_long(static_cast<uint32_t>(division->gender)) ||
                !device->write_long(static_cast<uint32_t>(division->teams.count)))
            {
                device->mark_failed();
                return false;
            }
            for (int32_t t = 0; t < division->teams.count; t++)
                if (!device->write_long(static_cast<uint32_t>(division->get_team_id(t))))
                    return false;
        }
    }
    return true;
}

void free_sub_league_list(PTRARRAY* list)
{
    if (!list)
        return;
    // Deleting a sub-league also deletes its divisions through the destructor, so pointers to
    // either must not be used after this.
    for (int32_t s = 0; s < list->count; s++)
        delete static_cast<SUB_LEAGUE*>(list->items[s]);
    list->free_all();
}
