#pragma once
// The storage interface of every persistent class: a record reads and writes its own
// fields, in its fixed field order, through a DATA_DEVICE.
class DATA_DEVICE;

class DATA_DEVICE_CLIENT
{
  public:
    // Both answer true when every field went through; they stop at the first failure.
    virtual bool get_from_data_device(DATA_DEVICE* device) = 0;
    virtual bool put_to_data_device(DATA_DEVICE* device) = 0;

  protected:
    // Records are never deleted through this interface, so it has no virtual
    // destructor; making it protected turns such a delete into a compile error.
    ~DATA_DEVICE_CLIENT() = default;
};
