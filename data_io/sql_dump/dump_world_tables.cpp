// The world tables of the dump: nations, their cities and the ballparks, with the two
// options that narrow nations and cities to those the game refers to.
#include <unordered_set>

#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "data_io/sql_dump/sql_table_object.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"

namespace
{
// Skips null entries and nothing else: whether deleted ones count is left to each visitor. T must
// be the class the list really holds, as the cast is not checked.
template <typename T, typename VISIT>
void visit_entries(const PTRARRAY& list, VISIT visit)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (const auto* entry = static_cast<const T*>(list.items[i]))
            visit(*entry);
}
} // namespace

// Works in two passes when the option is on: first the ids referred to are collected, then the
// nations are filtered against them.
bool DB_DUMP_ENGINE::dump_nations(int32_t)
{
    SQL_TABLE_OBJECT table("nations", format, replace_accents);
    if (!begin_table(table))
        return false;
    const bool in_use_only = profile.get_value(DUMP_ITEM_NATIONS_IN_USE) != 0;
    // A set, since many people share a nation and each nation is looked up once. It stays empty,
    // and is not consulted, when the option is off.
    std::unordered_set<int32_t> in_use;
    if (in_use_only)
    {
        // Deleted people, teams and parks still count; deleted leagues do not, and a
        // person's second nation never does.
        const auto add_person = [&](const PERSON& person) { in_use.insert(person.nation_id); };
        visit_entries<PLAYER>(database->players, add_person);
        visit_entries<COACH>(database->coaches, add_person);
        visit_entries<HUMAN_MANAGER>(database->human_managers, add_person);
        visit_entries<TEAM>(database->teams, [&](const TEAM& team) { in_use.insert(team.nation_id); });
        // Leagues come from a list of live ones instead of through visit_entries, which would let
        // deleted ones in.
        for (const LEAGUE* league : get_live_leagues())
            in_use.insert(league->nation_id);
        visit_entries<PARK>(database->parks, [&](const PARK& park) { in_use.insert(park.nation_id); });
    }
    visit_entries<NATION>(database->world->nations, [&](const NATION& nation) {
        // The option is tested first; without that the empty set would drop every nation. With it
        // on, a nation known only from one deleted coach is still written.
        if (in_use_only && in_use.count(nation.nation_id) == 0)
            return;
        table.begin_row();
        if (nation.sqldb_copy_values_into_table_object(&table))
            write_row(table);
    });
    return end_table();
}

// Cities are stored inside their nations, so the output runs nation by nation.
bool DB_DUMP_ENGINE::dump_cities(int32_t)
{
    SQL_TABLE_OBJECT table("cities", format, replace_accents);
    if (!begin_table(table))
        return false;
    const bool in_use_only = profile.get_value(DUMP_ITEM_CITIES_IN_USE) != 0;
    std::unordered_set<int32_t> in_use;
    if (in_use_only)
    {
        // Only the birthplace counts for a person. Together with the teams' cities these are the
        // sole references: unlike for nations, leagues and parks are not asked.
        const auto add_person = [&](const PERSON& person) { in_use.insert(person.city_of_birth_id); };
        visit_entries<PLAYER>(database->players, add_person);
        visit_entries<COACH>(database->coaches, add_person);
        visit_entries<HUMAN_MANAGER>(database->human_managers, add_person);
        visit_entries<TEAM>(database->teams, [&](const TEAM& team) { in_use.insert(team.city_id); });
    }
    visit_entries<NATION>(database->world->nations, [&](const NATION& nation) {
        visit_entries<CITY>(nation.cities, [&](const CITY& city) {
            // Returns from the inner lambda alone, so the nation's next city follows. It comes
            // before begin_row, so no row is begun for a city left out.
            if (in_use_only && in_use.count(city.city_id) == 0)
                return;
            table.begin_row();
            // Taken from the nation being visited, as the city's copy method is given nothing but
            // the table.
            table.set_long("nation_id", nation.nation_id);
            if (city.sqldb_copy_values_into_table_object(&table))
                write_row(table);
        });
    });
    return end_table();
}

bool DB_DUMP_ENGINE::dump_parks(int32_t)
{
    SQL_TABLE_OBJECT table("parks", format, replace_accents);
    if (!begin_table(table))
        return false;
    visit_entries<PARK>(database->parks, [&](const PARK& park) {
        // A deleted park gives no row here, yet its nation still counts as in use in dump_nations.
        if (park.deleted != 0)
            return;
        table.begin_row();
        if (park.sqldb_copy_values_into_table_object(&table))
            write_row(table);
    });
    return end_table();
}
