#pragma once
// Helpers shared by every test program.
#include <cstddef>
#include <string>

class DATA_FILE;

namespace kwel_test
{
// The fresh HOME folder the test program runs in (made before any test starts).
const std::string& home_folder();
// A new empty folder below the test HOME, removed when the program ends.
std::string make_temp_folder(const char* tag = "t");
// The source tree root, for reading files under data/.
std::string source_folder();
// Writes the bytes to a new file at path and opens it in `file` for reading, as a saved
// game's file is read: false when the file could not be written or opened.
bool open_bytes_for_reading(DATA_FILE& file, const std::string& path, const void* data, size_t size);
} // namespace kwel_test
