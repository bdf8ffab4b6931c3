#pragma once
// Reading counts and texts from the program's own small files (user.dat, the page-link
// lists): a length or count is trusted only as far as the bytes left in the file, so a
// damaged file fails at once instead of asking for gigabytes.
#include <cstdint>

class DATA_DEVICE;
class KWEL_STRING;

// An int32 length and that many bytes. A negative length, or one beyond the bytes left,
// fails (the device's failed flag is set) and leaves the text empty.
bool read_bounded_string(DATA_DEVICE* device, KWEL_STRING& text);
