// Who a human manager may be and what he may touch: his login password, commissioner
// mode and the clubs he controls.
//
// Commissioner rights follow the world's commissioner password: the stored setting
// alone is not enough while the world has a password that has not been given since
// the current manager was chosen. A manager's own password never unlocks the world.
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "util/password_hash.h"
#include "util/random_numbers.h"

namespace human_manager_access_impl
{
// Added to a random "off" number that happens to be a multiple of the divisor.
constexpr int32_t COMMISSIONER_OFF_ADDEND = 5;
static_assert(COMMISSIONER_OFF_ADDEND % HUMAN_MANAGER_COMMISSIONER_DIVISOR != 0);
static_assert(HUMAN_MANAGER_COMMISSIONER_DIVISOR > 20);

WORLD* get_world()
{
    return db != nullptr ? db->world : nullptr;
}
} // namespace human_manager_access_impl

bool HUMAN_MANAGER::has_commissioner_setting() const
{
    return commissioner_number > 0 && commissioner_number % HUMAN_MANAGER_COMMISSIONER_DIVISOR == 0;
}

bool HUMAN_MANAGER::is_commissioner() const
{
    if (!has_commissioner_setting())
        return false;
    const WORLD* world = human_manager_access_impl::get_world();
    // In a manager's copy of an online league nobody is the commissioner.
    if (world != nullptr && world->online_league_mode != 0 && world->member_copy != 0)
        return false;
    return world == nullptr || world->password.length() == 0 || world->unlocked != 0;
}

void HUMAN_MANAGER::set_commissioner_mode(bool on)
{
    using namespace human_manager_access_impl;
    if (on)
    {
        commissioner_number = HUMAN_MANAGER_COMMISSIONER_DIVISOR * get_random_number(1000) +
                              20 * HUMAN_MANAGER_COMMISSIONER_DIVISOR;
        return;
    }
    commissioner_number = get_random_number(100000);
    if (commissioner_number % HUMAN_MANAGER_COMMISSIONER_DIVISOR == 0)
        commissioner_number += COMMISSIONER_OFF_ADDEND;
    if (db == nullptr)
        return;
    // Back to managing: he takes over the club that names him.
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        const TEAM* club = static_cast<const TEAM*>(db->teams.items[i]);
        if (club != nullptr && club->human_id == id)
        {
            team_id = club->team_id;
            league_id = club->league_id;
        }
    }
}

bool HUMAN_MANAGER::can_control_team(int32_t club_id) const
{
    if (is_commissioner())
        return true;
    if (team_id == 0 || club_id == 0)
        return false;
    if (club_id == team_id)
        return true;
    const TEAM* club = db != nullptr ? db->get_team(club_id) : nullptr;
    return club != nullptr && club->parent_team_id == team_id;
}

bool HUMAN_MANAGER::check_password(const char* text)
{
    if (use_password == 0 || password.length() == 0)
        return true;
    bool store_again = false;
    if (text != nullptr && verify_password(password.c_str(), text, password_key.c_str(), &store_again))
    {
        if (store_again)
            set_password(text);
        return true;
    }
    WORLD* world = human_manager_access_impl::get_world();
    if (world != nullptr && world->password.length() > 0)
        return world->check_password(text);
    return false;
}

bool HUMAN_MANAGER::set_password(const char* text)
{
    KWEL_STRING hashed;
    if (text == nullptr || !hash_password(text, hashed))
        return false;
    password = hashed;
    return true;
}

void HUMAN_MANAGER::renew_password_key()
{
    password_key = get_random_string();
}

void HUMAN_MANAGER::finish_setup()
{
    const bool wanted = use_password != 0 && password.length() > 0 && !is_password_hash(password.c_str()) &&
                        password.compare(password_confirmation) == 0;
    KWEL_STRING typed = password;
    if (!is_password_hash(password.c_str()))
        password.clear();
    if (wanted)
        set_password(typed.c_str());
    pending_setup = 0;
    password_confirmation.clear();
    update_age();
}

void set_current_human_manager(DATABASE* game, HUMAN_MANAGER* manager)
{
    if (game == nullptr || game->current_manager == manager)
        return;
    game->current_manager = manager;
    if (game->world != nullptr)
    {
        game->world->unlocked = 0;
        if (manager != nullptr)
            game->world->current_manager_id = manager->id;
    }
}
