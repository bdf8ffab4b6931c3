// Leader places, kept for a day: the commentary of every game of the date reads the
// same lists.
#include "sim/engine/leader_rank_cache.h"

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"

#include <utility>

const LEADER_CATEGORY leader_categories[LEADER_CATEGORY_COUNT] = {
    {603, false, [](const PLAYER* p) { return static_cast<double>(p->pitching_stats.w); }},
    {607, false, [](const PLAYER* p) { return static_cast<double>(p->pitching_stats.s); }},
    {634, true, [](const PLAYER* p) { return p->pitching_stats.era; }},
    {625, false, [](const PLAYER* p) { return static_cast<double>(p->pitching_stats.k); }},
    {612, false, [](const PLAYER* p) { return p->pitching_stats.ip + 0.33 * p->pitching_stats.ipf; }},
    {526, false, [](const PLAYER* p) { return p->batting_stats.avg; }},
    {511, false, [](const PLAYER* p) { return static_cast<double>(p->batting_stats.hr); }},
    {514, false, [](const PLAYER* p) { return static_cast<double>(p->batting_stats.rbi); }},
    {515, false, [](const PLAYER* p) { return static_cast<double>(p->batting_stats.r); }},
    {512, false, [](const PLAYER* p) { return static_cast<double>(p->batting_stats.sb); }},
};

void mark_leader_places(const PTRARRAY& list, const LEADER_CATEGORY& category, void (*mark)(PLAYER*, uint8_t, void*),
                        void* context)
{
    int32_t place = 0;
    double previous = 0.0;
    for (int32_t i = 0; i < list.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(list.items[i]);
        if (player == nullptr)
            continue;
        player->sort_value = category.value(player);
        // The first listed is first whatever his value (a 0.00 earned run average too).
        const bool worse = category.lower_is_better ? player->sort_value > previous : player->sort_value < previous;
        if (place == 0 || worse)
            ++place;
        previous = player->sort_value;
        if (place > LEADER_PLACES)
            break;
        mark(player, static_cast<uint8_t>(place), context);
    }
}

uint8_t LEADER_RANK_CACHE::get_place(LEAGUE* league, int32_t sub_league, int32_t category, int32_t player_id)
{
    // League state 2 is the regular season; before it there are no leaders to quote.
    if (league == nullptr || league->league_state < 2 || category < 0 || category >= LEADER_CATEGORY_COUNT ||
        db == nullptr || db->world == nullptr)
        return 0;
    const CALENDAR_DATE& today = db->world->date;
    if (database != db || day != today.get_day() || month != today.get_month() || year != today.get_year())
    {
        places.clear();
        database = db;
        day = today.get_day();
        month = today.get_month();
        year = today.get_year();
    }
    const KEY key{league->league_id, sub_league, category};
    auto found = places.find(key);
    if (found == places.end())
    {
        std::unordered_map<int32_t, uint8_t> marks;
        PTRARRAY list;
        const LEADER_CATEGORY& row = leader_categories[category];
        league->build_leader_list(&list, row.code, sub_league, 0, 0, 0, false);
        ++lists_built;
        mark_leader_places(
            list, row,
            [](PLAYER* player, uint8_t place, void* context) {
                (*static_cast<std::unordered_map<int32_t, uint8_t>*>(context))[player->id] = place;
            },
            &marks);
        found = places.emplace(key, std::move(marks)).first;
    }
    const auto place = found->second.find(player_id);
    return place != found->second.end() ? place->second : 0;
}

void LEADER_RANK_CACHE::clear()
{
    places.clear();
    database = nullptr;
    day = month = year = 0;
}

LEADER_RANK_CACHE& leader_rank_cache()
{
    static LEADER_RANK_CACHE cache;
    return cache;
}

void reset_leader_rank_cache()
{
    leader_rank_cache().clear();
    leader_rank_cache().lists_built = 0;
}
