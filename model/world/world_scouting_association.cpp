// The neutral scouting body's passes: once a year every active player is scouted
// afresh with the ratings everybody sees and a line in his history, his service and
// experience counters move on, the nations' pools of hidden players keep their size,
// and the year's housekeeping runs; at a league's offseason its players are scouted
// again.
#include <string>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/faces/face_picture_updates.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"
#include "util/rating_scales.h"

namespace world_scouting_association_impl
{
constexpr int32_t VSA = -1;
constexpr int32_t PLAYERS_PER_STEP = 50;
constexpr uint8_t PITCHER = 1;

std::string rating_part(const char* name, int16_t rating, int16_t potential)
{
    std::string part = name;
    part += get_rating_scale_string(rating, rating_display_settings.player_actual_scale, nullptr);
    part += " (";
    part += get_rating_scale_string(potential, rating_display_settings.player_potential_scale, nullptr);
    part += ")";
    return part;
}

std::string vsa_history_line(const PLAYER& player)
{
    std::string line = "VSA scouting updated ratings (potential): ";
    if (player.position == PITCHER)
    {
        const PITCHING_RATINGS& now = player.shown_pitching_overall;
        const PITCHING_RATINGS& potential = player.shown_pitching_talent;
        line += rating_part("Stuff: ", now.stuff, potential.stuff) + "; ";
        line += rating_part("Movement: ", now.movement, potential.movement) + "; ";
        line += rating_part("Control: ", now.control, potential.control) + ".";
    }
    else
    {
        const BATTING_RATINGS& now = player.shown_batting_overall;
        const BATTING_RATINGS& potential = player.shown_batting_talent;
        line += rating_part("Contact: ", now.contact, potential.contact) + "; ";
        line += rating_part("Power: ", now.power, potential.power) + "; ";
        line += rating_part("Eye: ", now.eye, potential.eye) + ".";
    }
    return line;
}

// Which nations' pools hold each id: one look over every pool, so a pass over all
// players never walks the pools per player.
std::unordered_map<int32_t, std::vector<NATION*>> index_nation_pools(const WORLD& world)
{
    std::unordered_map<int32_t, std::vector<NATION*>> index;
    for (int32_t n = 0; n < world.nations.count; ++n)
    {
        auto* nation = static_cast<NATION*>(world.nations.items[n]);
        if (nation == nullptr)
            continue;
        for (int32_t i = 0; i < nation->get_pool_size(); ++i)
        {
            std::vector<NATION*>& holders = index[nation->get_pool_player_id(i)];
            if (holders.empty() || holders.back() != nation)
                holders.push_back(nation);
        }
    }
    return index;
}
} // namespace world_scouting_association_impl

void WORLD::scout_all_players()
{
    using namespace world_scouting_association_impl;
    if (db == nullptr)
        return;
    const int32_t count = db->active_players.count;
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar(translate("Please wait..."), translate("VSA Scouting Players"), count / PLAYERS_PER_STEP,
                          false);
    const auto pools = index_nation_pools(*this);
    // A copy: a pool's replacement player joins the database while we walk.
    std::vector<PLAYER*> players;
    players.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        players.push_back(static_cast<PLAYER*>(db->active_players.items[i]));
    for (size_t i = 0; i < players.size(); ++i)
    {
        if (i % PLAYERS_PER_STEP == 0)
            bar.step_progress_bar();
        PLAYER* player = players[i];
        if (player == nullptr)
            continue;
        if (!player->hidden)
        {
            scout_player(player->id, VSA, false, false);
            apply_scouting_report(player->id, VSA);
            player->add_history_line(vsa_history_line(*player).c_str());
        }
        if (player->pro_service_days_this_year > 0)
            ++player->pro_service_years;
        ++player->experience;
        player->pro_service_days_this_year = 0;
        if (player->hidden)
            continue;
        // A player who left his nation's pool is replaced there by a new hidden one.
        const auto held = pools.find(player->id);
        if (held == pools.end())
            continue;
        for (NATION* nation : held->second)
        {
            nation->remove_player_id(player->id);
            nation->add_generated_player();
        }
    }
    bar.close_progress_bar();
    db->expire_old_messages();
    process_retirements(0);
    process_coach_retirements(0);
    // A world that renews its players' pictures each new year does it now; the run
    // checks the generator, the loaded game and the commissioner itself.
    if (player_pictures_for != 0 && update_player_pictures == 2)
        ::update_player_pictures(-1, false);
}

void LEAGUE::scout_league_players()
{
    using namespace world_scouting_association_impl;
    if (db == nullptr || db->world == nullptr || !db->world->complete_scouting_system)
        return;
    const int32_t count = db->active_players.count;
    APP_HOOKS& bar = app_hooks();
    std::string message = std::string(translate("VSA Scouting ")) + abbr.c_str();
    bar.show_progress_bar(translate("Please wait..."), message.c_str(), count / PLAYERS_PER_STEP, false);
    for (int32_t i = 0; i < count; ++i)
    {
        const auto* player = static_cast<const PLAYER*>(db->active_players.items[i]);
        if (player != nullptr && player->league_id == league_id && !player->hidden)
            scout_player(player->id, VSA, false, false);
        if (i % PLAYERS_PER_STEP == 0)
            bar.step_progress_bar();
    }
    bar.close_progress_bar();
}

void DATABASE::scout_active_players()
{
    using namespace world_scouting_association_impl;
    const int32_t count = active_players.count;
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar(translate("Please wait..."), translate("VSA Scouting Players"), count / PLAYERS_PER_STEP,
                          false);
    for (int32_t i = 0; i < count; ++i)
    {
        if (i % PLAYERS_PER_STEP == 0)
            bar.step_progress_bar();
        if (const auto* player = static_cast<const PLAYER*>(active_players.items[i]))
            scout_player(player->id, VSA, false, false);
    }
    bar.close_progress_bar();
}
