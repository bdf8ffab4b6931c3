// The copies of the world and managers files that an online league publishes: the
// same records a save writes, with the commissioner's and every manager's password
// hash left out, so a member copy never holds anything to attack offline.
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_save_set.h"
#include "model/people/human_manager.h"
#include "model/world/world.h"
#include "platform/kwel_string.h"

namespace
{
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
} // namespace

bool DATABASE::save_password_free_copies(const FOLDER& target)
{
    if (!game_loaded || world == nullptr || get_database_save_set(this) != nullptr)
        return false;
    DATABASE_SAVE_SET set(target);
    bool ok = false;
    {
        PASSWORDS_SET_ASIDE aside(this);
        set_database_save_set(this, &set);
        ok = save_world();
        ok = save_human_managers() && ok;
        set_database_save_set(this, nullptr);
    }
    ok = ok && !set.has_failed() && set.commit();
    if (!ok)
        set.abandon();
    return ok;
}
