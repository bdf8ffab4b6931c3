#include "platform/data_client_io.h"

#include "platform/data_device.h"
#include "platform/data_device_client.h"

bool read_client(DATA_DEVICE* device, DATA_DEVICE_CLIENT* client)
{
    if (!device || !client)
    {
        if (device)
            device->mark_failed();
        return false;
    }
    bool ok = client->get_from_data_device(device);
    // A success never clears the flag: an earlier failure of the same save or load must
    // still show when the caller looks at the flag at the end.
    if (!ok)
        device->mark_failed();
    return ok;
}

bool write_client(DATA_DEVICE* device, DATA_DEVICE_CLIENT* client)
{
    if (!device || !client)
    {
        if (device)
            device->mark_failed();
        return false;
    }
    bool ok = client->put_to_data_device(device);
    // A success never clears the flag: an earlier failure of the same save or load must
    // still show when the caller looks at the flag at the end.
    if (!ok)
        device->mark_failed();
    return ok;
}
