// Look-ups over the world's nations, the message store and the teams by their
// historical keys, and the renaming of every player.
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/world/nation.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "model/world/world_comparators.h"

namespace database_lookup_world_impl
{
// The category a folder code of the message lists asks for; -1 for every category.
int32_t get_folder_category(int32_t folder_code)
{
    switch (folder_code)
    {
    case 15:
        return 3;
    case 14:
        return 2;
    case 13:
        return 0;
    case 12:
        return 1;
    default:
        return -1;
    }
}

bool texts_equal(const KWEL_STRING& a, const KWEL_STRING& b)
{
    return a.length() == b.length() && a.compare(b) == 0;
}

NATION* nation_at(const WORLD* world, int32_t index)
{
    return static_cast<NATION*>(world->nations.items[index]);
}
} // namespace database_lookup_world_impl

MAIL_MESSAGE* DATABASE::find_latest_message(int32_t owner_id, int32_t link_id, int32_t folder_code) const
{
    int32_t category = database_lookup_world_impl::get_folder_category(folder_code);
    for (int32_t i = messages.count - 1; i >= 0; --i)
    {
        MAIL_MESSAGE* message = static_cast<MAIL_MESSAGE*>(messages.items[i]);
        if (message == nullptr || message->deleted || message->owner_id != owner_id)
            continue;
        if (message->league_ids[0] != link_id && message->league_ids[1] != link_id)
            continue;
        if (category >= 0 && message->category != category)
            continue;
        return message;
    }
    return nullptr;
}

TEAM* DATABASE::find_team_by_abbr_in_year(const KWEL_STRING& text, int32_t league_id, int32_t year,
                                          bool include_deleted) const
{
    using database_lookup_world_impl::texts_equal;
    if (text.length() == 0)
        return nullptr;
    for (int32_t i = teams.count - 1; i >= 0; --i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        if (team == nullptr || team->league_id != league_id || (team->deleted && !include_deleted))
            continue;
        if (texts_equal(team->get_abbr_in_year(year), text))
            return team;
    }
    // Imported schedules may name a team by its historical id instead.
    for (int32_t i = teams.count - 1; i >= 0; --i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        if (team != nullptr && !team->deleted && team->league_id == league_id &&
            texts_equal(team->historical_id, text))
            return team;
    }
    return nullptr;
}

TEAM* DATABASE::find_team_by_historical_key(const KWEL_STRING& text, int32_t league_id,
                                            bool include_deleted) const
{
    using database_lookup_world_impl::texts_equal;
    if (text.length() == 0)
        return nullptr;
    for (int32_t i = teams.count - 1; i >= 0; --i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        if (team == nullptr || team->league_id != league_id || (team->deleted && !include_deleted))
            continue;
        if (texts_equal(team->historical_franchise_id, text))
            return team;
    }
    return nullptr;
}

IMAGE* DATABASE::get_nation_flag(int32_t nation_id) const
{
    if (world == nullptr || world->nations.count == 0)
        return nullptr;
    NATION* first = nullptr;
    for (int32_t i = 0; i < world->nations.count; ++i)
    {
        NATION* nation = database_lookup_world_impl::nation_at(world, i);
        if (nation == nullptr)
            continue;
        if (first == nullptr)
            first = nation;
        if (nation->nation_id == nation_id)
            return &nation->flag;
    }
    return first != nullptr ? &first->flag : nullptr;
}

void DATABASE::get_nations_of_continent(PTRARRAY* list, int32_t continent_id) const
{
    if (list == nullptr)
        return;
    list->free_all();
    if (world == nullptr)
        return;
    for (int32_t i = 0; i < world->nations.count; ++i)
    {
        NATION* nation = database_lookup_world_impl::nation_at(world, i);
        if (nation != nullptr && nation->continent_id == continent_id)
            list->add(nation);
    }
}

NATION* DATABASE::search_nation(const NATION* key) const
{
    if (world == nullptr || key == nullptr)
        return nullptr;
    int32_t index = world->nations.binary_search(key, compare_nations_by_id, 0);
    return index >= 0 ? database_lookup_world_impl::nation_at(world, index) : nullptr;
}

void DATABASE::randomize_player_names()
{
    for (int32_t i = 0; i < players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(players.items[i]);
        if (player == nullptr)
            continue;
        generate_birthplace(player, player->nation_id, nullptr);
        if (player->nick_name == nullptr && player->nick_name_id == 0)
            continue;
        // Without a nickname to draw, the old one stays.
        PERSON_NAME* nick_name = pick_random_nick_name();
        if (nick_name != nullptr)
            player->set_nick_name_entry(nick_name);
    }
}
