// The last step of filling a database from files (a saved game or a world template):
// every person linked to his entries of the name pool, persons whose names are missing
// given the pool's "Joe" and "Unknown", a "NULL" nickname cleared, and the database's
// default name ids found.
#include <cstdint>
#include <cstring>

#include "model/database/database.h"
#include "model/database/person_name.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/players/player.h"

namespace database_finalize_load_impl
{
PERSON_NAME* find_text(const DATABASE& database, const char* text)
{
    for (int32_t i = 0; i < database.names.count; ++i)
    {
        auto* entry = static_cast<PERSON_NAME*>(database.names.items[i]);
        if (entry != nullptr && std::strcmp(entry->text.c_str(), text) == 0)
            return entry;
    }
    return nullptr;
}

// The pool's entry of the text, made (group 0, weight 1) when there is none.
PERSON_NAME* find_or_make(DATABASE& database, const char* text, bool first_name)
{
    if (PERSON_NAME* found = find_text(database, text))
        return found;
    auto* entry = new PERSON_NAME();
    entry->text = text;
    entry->is_first_name = first_name ? 1 : 0;
    entry->name_group = 0;
    entry->weight = 1;
    if (!database.names.add(entry))
    {
        delete entry;
        return nullptr;
    }
    entry->id = database.names.count;
    if (first_name)
    {
        database.first_names_by_language[0].add(entry);
        database.first_name_weights[0] += 1;
    }
    else
    {
        database.last_names_by_language[0].add(entry);
        database.last_name_weights[0] += 1;
    }
    return entry;
}

PERSON_NAME* entry_of(const DATABASE& database, int32_t id)
{
    return id >= 1 && id <= database.names.count ? static_cast<PERSON_NAME*>(database.names.items[id - 1]) : nullptr;
}

// One person's links. The stored ids stay as they were (only a "NULL" nickname loses
// its id): a name repaired here is repaired again at the next load.
void link_person(DATABASE& database, PERSON& person, PERSON_NAME*& joe, PERSON_NAME*& unknown)
{
    person.first_name = entry_of(database, person.first_name_id);
    person.last_name = entry_of(database, person.last_name_id);
    person.nick_name = entry_of(database, person.nick_name_id);
    if (person.nick_name != nullptr && std::strcmp(person.nick_name->text.c_str(), "NULL") == 0)
    {
        person.nick_name = nullptr;
        person.nick_name_id = 0;
    }
    if (person.first_name == nullptr)
    {
        if (joe == nullptr)
            joe = find_or_make(database, "Joe", true);
        person.first_name = joe;
    }
    if (person.first_name != nullptr && person.first_name->text.length() == 0)
        person.first_name->text = "Joe";
    if (person.last_name == nullptr)
    {
        if (unknown == nullptr)
            unknown = find_or_make(database, "Unknown", false);
        person.last_name = unknown;
    }
    if (person.last_name != nullptr && person.last_name->text.length() == 0)
        person.last_name->text = "Smith";
}

void link_all(DATABASE& database, PTRARRAY& persons, PERSON_NAME*& joe, PERSON_NAME*& unknown)
{
    for (int32_t i = 0; i < persons.count; ++i)
        if (auto* person = static_cast<PERSON*>(persons.items[i]))
            link_person(database, *person, joe, unknown);
}
} // namespace database_finalize_load_impl

void DATABASE::finalize_load()
{
    using namespace database_finalize_load_impl;
    PERSON_NAME* joe = nullptr;
    PERSON_NAME* unknown = nullptr;
    link_all(*this, players, joe, unknown);
    link_all(*this, coaches, joe, unknown);
    // A human manager's names are his own: one missing gets an empty entry outside the
    // pool, which the manager owns.
    for (int32_t i = 0; i < human_managers.count; ++i)
        if (auto* manager = static_cast<HUMAN_MANAGER*>(human_managers.items[i]))
        {
            manager->first_name = entry_of(*this, manager->first_name_id);
            manager->last_name = entry_of(*this, manager->last_name_id);
        }
    if (PERSON_NAME* entry = find_or_make(*this, "Unknown", false))
        default_last_name_id = entry->id;
    if (PERSON_NAME* entry = find_or_make(*this, "Joe", true))
        default_first_name_id = entry->id;
}
