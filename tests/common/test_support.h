#pragma once
// Helpers shared by every test program.
#include <string>

namespace kwel_test
{
// The fresh HOME folder the test program runs in (made before any test starts).
const std::string& home_folder();
// A new empty folder below the test HOME, removed when the program ends.
std::string make_temp_folder(const char* tag = "t");
// The source tree root, for reading files under data/.
std::string source_folder();
} // namespace kwel_test
