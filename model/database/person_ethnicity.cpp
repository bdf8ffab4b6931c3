#include "model/database/person_ethnicity.h"

#include "platform/data_device.h"

// Groups are numbered 1..5; a draw beyond every share (or a mix that sums short)
// falls to group 4, the most common one.
int16_t pick_ethnic_group_from_shares(const int16_t shares[PERSON_ETHNIC_GROUPS], int32_t r)
{
    int32_t sum = 0;
    for (int32_t group = 0; group < PERSON_ETHNIC_GROUPS; group++)
    {
        sum += shares[group];
        if (sum >= r)
            return static_cast<int16_t>(group + 1);
    }
    return 4;
}

int16_t PERSON_ETHNICITY::pick_group(int32_t r) const
{
    return pick_ethnic_group_from_shares(shares, r);
}

bool PERSON_ETHNICITY::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr || !device->read_long(&id))
        return false;
    for (int16_t& share : shares)
        if (!device->read_short(&share))
            return false;
    return true;
}

bool PERSON_ETHNICITY::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr || !device->write_long(static_cast<uint32_t>(id)))
        return false;
    for (int16_t share : shares)
        if (!device->write_short(static_cast<uint16_t>(share)))
            return false;
    return true;
}
