// The copies of the world and managers files that an online league publishes: the
// same records a save writes, with the commissioner's and every manager's password
// hash left out, so a member copy never holds anything to attack offline.
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_save_set.h"
#include "model/database/passwords_set_aside.h"
#include "model/people/human_manager.h"
#include "model/world/world.h"
#include "platform/kwel_string.h"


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
