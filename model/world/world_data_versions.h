#pragma once
// The data version of each kind of stored data in the game being read. world.dat
// carries a list of fifty versions (formats 5 and later); reading it sets these values,
// every later file with a common header replaces its own kind's value with the version
// in its header, and every saver sets its kind to the newest version before writing.
// Entries are numbered from 1 as in world.dat's list. The league, player and person
// entries are the values their readers consult (get_league_data_version,
// player_data_version, person_data_version), so setting one here sets those too.
//
// Main thread only; process-wide state with a reset for tests.
#include <cstdint>

constexpr int32_t WORLD_DATA_VERSION_COUNT = 50;
// Entries 18 to 26 are kept but nothing consults them; 27 to 50 are dropped.
constexpr int32_t WORLD_DATA_VERSION_KEPT = 26;

enum WORLD_DATA_VERSION_ENTRY : int32_t
{
    DATA_VERSION_WORLD = 1,
    DATA_VERSION_COACHES = 2,
    DATA_VERSION_ETHNICITIES = 3,
    DATA_VERSION_FACES = 4,
    DATA_VERSION_HUMAN_MANAGERS = 5,
    DATA_VERSION_MESSAGES = 6,
    DATA_VERSION_NAMES = 7,
    DATA_VERSION_NATIONS2 = 8,
    DATA_VERSION_OFFERS = 9,
    DATA_VERSION_PARKS = 10,
    DATA_VERSION_PLAYERS = 11,
    DATA_VERSION_SCOUTING = 12,
    DATA_VERSION_TEAMS = 13,
    DATA_VERSION_TRADES = 14,
    DATA_VERSION_WEATHER = 15,
    DATA_VERSION_LEAGUES = 16,
    DATA_VERSION_PERSON = 17,
};

// The newest version of an entry: what this program writes (0 for entries 27 to 50
// and for entries outside 1..50).
int32_t get_newest_data_version(int32_t entry);
// The version in force for an entry (0 for entries outside 1..26).
int32_t get_data_version(int32_t entry);
// Sets the version in force; entries outside 1..26 are ignored.
void set_data_version(int32_t entry, int32_t version);
// Sets the entry to its newest version (savers, before writing a file).
void set_newest_data_version(int32_t entry);
// Every entry to the newest version, as in a game never loaded (tests, new games).
void reset_data_versions();
