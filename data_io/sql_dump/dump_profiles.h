#pragma once
// The dump settings profiles: 64 numbered items in a ".cfg" file of the game's settings
// folder, the three options "Replace accents", "Dump only cities in use" and "Dump
// only nations in use" (items 0 to 2, off by default) and 61 table switches (items 3 to
// 63, on by default), one profile per kind of dump.
#include <cstdint>

class DATABASE;
class FOLDER;

constexpr int32_t DUMP_PROFILE_ITEMS = 64;
constexpr int32_t DUMP_ITEM_REPLACE_ACCENTS = 0;
constexpr int32_t DUMP_ITEM_CITIES_IN_USE = 1;
constexpr int32_t DUMP_ITEM_NATIONS_IN_USE = 2;
constexpr int32_t DUMP_FIRST_TABLE_SWITCH = 3;

// The profiles the program uses (without ".cfg").
extern const char* const DUMP_PROFILE_NAMES[9];
constexpr const char* DUMP_PROFILE_STANDARD_ACCESS = "db_dump_standard_access";
constexpr const char* DUMP_PROFILE_STANDARD_MYSQL = "db_dump_standard_mysql";
constexpr const char* DUMP_PROFILE_STANDARD_CSV = "db_dump_standard_csv";

// The item's name as the default profile writes it ("" past the last item).
const char* get_dump_profile_item_name(int32_t id);
// Writes the profile's file with the 64 default items into the folder, replacing one of
// that name; 1, or 0 when it could not be written.
int32_t write_default_dump_profile(const FOLDER& settings_folder, const char* profile_name);
// The same into the open game's settings folder; 0 without a game.
int32_t write_default_dump_profile(const char* profile_name);
