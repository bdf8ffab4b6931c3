#pragma once
// Reading and writing a record embedded in another record. The embedding record wants
// one answer and one sticky device flag for its whole field list, so these keep the
// device's failed flag in step with the embedded record's own answer.
class DATA_DEVICE;
class DATA_DEVICE_CLIENT;

// Calls the client's get_from_data_device and returns its answer; a false answer sets
// the device's failed flag (a true one leaves an earlier failure standing).
bool read_client(DATA_DEVICE* device, DATA_DEVICE_CLIENT* client);
// The same with put_to_data_device.
bool write_client(DATA_DEVICE* device, DATA_DEVICE_CLIENT* client);
