#pragma once
// PASSWORDS_SET_ASIDE: the commissioner's and every manager's password hash emptied for
// the life of the scope and put back after, also when a writer fails half-way; the
// records written meanwhile carry no hash.
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/world/world.h"
#include "platform/kwel_string.h"

// Empties the password fields for the life of the scope and puts them back after, also
// when a writer fails half-way.
class PASSWORDS_SET_ASIDE
{
  public:
    explicit PASSWORDS_SET_ASIDE(DATABASE* database) : database(database)
    {
        if (database->world != nullptr)
        {
            world_password = database->world->password;
            database->world->password = KWEL_STRING("");
        }
        for (int32_t i = 0; i < database->human_managers.count; ++i)
        {
            auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.items[i]);
            if (manager == nullptr)
                continue;
            managers.emplace_back(manager, manager->password);
            manager->password = KWEL_STRING("");
        }
    }
    ~PASSWORDS_SET_ASIDE()
    {
        if (database->world != nullptr)
            database->world->password = world_password;
        for (auto& [manager, password] : managers)
            manager->password = password;
    }
    PASSWORDS_SET_ASIDE(const PASSWORDS_SET_ASIDE&) = delete;
    PASSWORDS_SET_ASIDE& operator=(const PASSWORDS_SET_ASIDE&) = delete;

  private:
    DATABASE* database;
    KWEL_STRING world_password;
    std::vector<std::pair<HUMAN_MANAGER*, KWEL_STRING>> managers;
};
