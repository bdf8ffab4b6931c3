/*
 * Keeps two sets of format versions for the saved data: the fixed ones this program writes, and
 * the ones in force, which can be set to other numbers. Reads of the versions in force go to a
 * table filled on first use, except for players, leagues and persons, whose values are held
 * outside it. Setting a version updates the table and, for those three, the outside value too,
 * while a reset brings every kept entry back to the newest.
 */
#include "model/world/world_data_versions.h"

#include "model/world/league.h"
#include "model/people/person.h"
#include "model/players/player.h"
#include "model/teams/team.h"

namespace world_data_versions_impl
{
// What this program writes, entry by entry (index 0 is entry 1). Entries 2 to 15 follow
// the alphabetical order of the file names.
constexpr int32_t newest_versions[WORLD_DATA_VERSION_COUNT] = {
    2,                                      // 1 the world itself
    3,                                      // 2 coaches.dat
    2,                                      // 3 ethnicities.dat
    3,                                      // 4 faces.dat
    4,                                      // 5 human_managers.dat
    3,                                      // 6 messages.dat
    2,                                      // 7 names.dat
    2,                                      // 8 nations2.dat
    2,                                      // 9 offers.dat
    3,                                      // 10 parks.dat
    PLAYER_DATA_VERSION,                    // 11 players.dat, retired.dat
    2,                                      // 12 scouting.dat
    TEAM_DATA_VERSION,                      // 13 teams.dat
    2,                                      // 14 trades.dat
    2,                                      // 15 weather.dat
    LEAGUE_DATA_VERSION,                    // 16 league records
    PERSON_DATA_VERSION,                    // 17 the person part of every person
    2, 2, 2, 2, 2, 2, 2, 2, 2,              // 18 to 26
};
// The table takes these four constants by name, so it follows a change by itself; this check stops
// the build until the numbers here are changed as well.
static_assert(PLAYER_DATA_VERSION == 6 && LEAGUE_DATA_VERSION == 11 && PERSON_DATA_VERSION == 2 &&
                  TEAM_DATA_VERSION == 4,
              "world.dat's list of written versions must follow the record versions");

// Entries 1..26 in force (index 0 unused); the league, player and person entries live
// in their readers' own values.
int32_t versions_in_force[WORLD_DATA_VERSION_KEPT + 1] = {};
bool versions_initialised = false;

// Fills the table once, so later calls leave set versions alone. It does not touch the outside
// values for players, leagues and persons; only a set or a reset here does.
void initialise_versions()
{
    if (versions_initialised)
        return;
    versions_initialised = true;
    for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_KEPT; ++entry)
        versions_in_force[entry] = newest_versions[entry - 1];
}
} // namespace world_data_versions_impl

// Entries count from 1 and the table from 0: entry 2 reads index 1 and gives 3. An entry out of
// range gives 0.
int32_t get_newest_data_version(int32_t entry)
{
    if (entry < 1 || entry > WORLD_DATA_VERSION_COUNT)
        return 0;
    return world_data_versions_impl::newest_versions[entry - 1];
}

int32_t get_data_version(int32_t entry)
{
    using namespace world_data_versions_impl;
    if (entry < 1 || entry > WORLD_DATA_VERSION_KEPT)
        return 0;
    // These three come straight from the outside values, so a change made there directly shows
    // here, whatever the table holds.
    switch (entry)
    {
    case DATA_VERSION_PLAYERS:
        return player_data_version;
    case DATA_VERSION_LEAGUES:
        return get_league_data_version();
    case DATA_VERSION_PERSON:
        return person_data_version;
    default:
        initialise_versions();
        return versions_in_force[entry];
    }
}

void set_data_version(int32_t entry, int32_t version)
{
    using namespace world_data_versions_impl;
    if (entry < 1 || entry > WORLD_DATA_VERSION_KEPT)
        return;
    // The table must be filled before the write: otherwise the first later fill would replace the
    // version just set with the newest.
    initialise_versions();
    versions_in_force[entry] = version;
    switch (entry)
    {
    case DATA_VERSION_PLAYERS:
        player_data_version = version;
        break;
    case DATA_VERSION_LEAGUES:
        set_league_data_version(version);
        break;
    case DATA_VERSION_PERSON:
        person_data_version = version;
        break;
    default:
        break;
    }
}

// For an entry out of range, such as 0, the lookup gives 0 and the setter ignores the call, so
// nothing changes.
void set_newest_data_version(int32_t entry)
{
    set_data_version(entry, get_newest_data_version(entry));
}

void reset_data_versions()
{
    for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_KEPT; ++entry)
        set_newest_data_version(entry);
}
