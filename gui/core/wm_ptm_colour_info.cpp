// Named colours of the skin.
#include "gui/core/wm_ptm_colour_info.h"

#include "gui/core/wm_stored_text.h"
#include "platform/data_device.h"

void WM_PTM_COLOUR_INFO::clear()
{
    name.clear();
    colour = 0xFF000000u;
}

// Clearing comes before the device check, so a null device also resets the record. A failure after
// the name leaves the name filled in.
bool WM_PTM_COLOUR_INFO::get_from_data_device(DATA_DEVICE* device)
{
    clear();
    return device && read_stored_text(device, &name) && device->read_long(&colour);
}

bool WM_PTM_COLOUR_INFO::put_to_data_device(DATA_DEVICE* device)
{
    return device && write_stored_text(device, name) && device->write_long(colour);
}
