#pragma once
// Counted texts of the skin's stored records: an int32 length and that many bytes, no
// terminator; length 0 stands for "no text".
#include <cstdint>
#include <string>

class DATA_DEVICE;

// Longest text a stored skin record may carry; anything longer is a damaged file.
constexpr int32_t WM_STORED_TEXT_LIMIT = 64 * 1024;

// Reads one counted text into text (empty for length 0). A negative length, one above
// the limit or above the bytes left, or a short read sets the device's failed flag and
// answers false with text emptied. The text ends at its first zero byte.
bool read_stored_text(DATA_DEVICE* device, std::string* text);
bool write_stored_text(DATA_DEVICE* device, const std::string& text);

// Copies a path expression into a fixed field of `size` bytes: cut to size - 1
// characters, zero bytes to the end. Null gives an empty field.
void set_folder_field(char* field, int32_t size, const char* expression);

// A fixed folder field of `size` bytes: the path expression, its zero and zero bytes to
// the end. Reading refuses a field without a zero byte (failed flag set).
bool read_stored_folder(DATA_DEVICE* device, char* field, int32_t size);
bool write_stored_folder(DATA_DEVICE* device, const char* expression, int32_t size);
// The folder of a skin table record as the skin-file version stores it: from 16 the
// fixed field, from 10 a folder record (turned into its path expression), before that
// nothing (the field keeps its default). A folder record naming no allowed place gives
// $APP, which the skin then refuses to use; only a short read fails.
bool read_versioned_folder(DATA_DEVICE* device, int16_t version, char* field, int32_t size);
