// Named integers of the skin.
#include "gui/core/wm_ptm_constant_info.h"

#include "gui/core/wm_stored_text.h"
#include "platform/data_device.h"

void WM_PTM_CONSTANT_INFO::clear()
{
    name.clear();
    value = 0;
}

// The old name and value are gone even when the read fails. The name must be read first, as
// put_to_data_device writes it first.
bool WM_PTM_CONSTANT_INFO::get_from_data_device(DATA_DEVICE* device)
{
    clear();
    return device && read_stored_text(device, &name) && device->read_long(&value);
}

bool WM_PTM_CONSTANT_INFO::put_to_data_device(DATA_DEVICE* device)
{
    return device && write_stored_text(device, name) && device->write_long(static_cast<uint32_t>(value));
}
