#include "platform/data_device.h"

DATA_DEVICE::~DATA_DEVICE() = default;
