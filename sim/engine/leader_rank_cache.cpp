// Leader places, kept for a day: the commentary of every game of the date reads the
// same lists.
#include "sim/engine/leader_rank_cache.h"

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/world/league.h"
#include "model/world/world.h"

#include <algorithm>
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

bool mark_leader_places(const PTRARRAY& list, const LEADER_CATEGORY& category, void (*mark)(PLAYER*, uint8_t, void*),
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
            return true;
        mark(player, static_cast<uint8_t>(place), context);
    }
    return false;
}

const std::unordered_map<int32_t, uint8_t>& LEADER_RANK_CACHE::get_places(LEAGUE* league, int32_t sub_league,
                                                                          int32_t category)
{
    static const std::unordered_map<int32_t, uint8_t> none;
    // League state 2 is the regular season; before it there are no leaders to quote.
    if (league == nullptr || league->league_state < 2 || category < 0 || category >= LEADER_CATEGORY_COUNT ||
        db == nullptr || db->world == nullptr)
        return none;
    const CALENDAR_DATE& today = db->world->date;
    if (database_serial != db->instance_serial || day != today.get_day() || month != today.get_month() ||
        year != today.get_year())
    {
        places.clear();
        // Who played for which league is passed over afresh once a day as well.
        season_player_index().start_over();
        database_serial = db->instance_serial;
        day = today.get_day();
        month = today.get_month();
        year = today.get_year();
    }
    auto found = places.find(KEY{league->league_id, sub_league, category});
    if (found == places.end())
    {
        build_places(*league, sub_league);
        found = places.find(KEY{league->league_id, sub_league, category});
    }
    return found != places.end() ? found->second : none;
}

uint8_t LEADER_RANK_CACHE::get_place(LEAGUE* league, int32_t sub_league, int32_t category, int32_t player_id)
{
    const std::unordered_map<int32_t, uint8_t>& marks = get_places(league, sub_league, category);
    const auto place = marks.find(player_id);
    return place != marks.end() ? place->second : 0;
}

void LEADER_RANK_CACHE::build_places(LEAGUE& league, int32_t sub_league)
{
    // Every category of the sub-league at once, over the players who played for the
    // league this season: each is totalled once for all ten lists.
    PTRARRAY lists[LEADER_CATEGORY_COUNT];
    PTRARRAY* targets[LEADER_CATEGORY_COUNT];
    int32_t codes[LEADER_CATEGORY_COUNT];
    for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
    {
        targets[category] = &lists[category];
        codes[category] = leader_categories[category].code;
    }
    const std::vector<int32_t>& candidates =
        season_player_index().get_player_ids(league.league_id, league.season_year);
    lists_built += LEADER_CATEGORY_COUNT;
    // Only the head of each list is read, so only the head is sorted.
    league.build_leader_lists(targets, codes, LEADER_CATEGORY_COUNT, sub_league, 0, 0, 0, false, &candidates,
                              LEADER_LIST_HEAD);
    const auto mark = [](PLAYER* player, uint8_t place, void* context)
    { (*static_cast<std::unordered_map<int32_t, uint8_t>*>(context))[player->id] = place; };
    for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
    {
        PTRARRAY& list = lists[category];
        std::unordered_map<int32_t, uint8_t> marks;
        const int32_t whole = list.count;
        list.count = std::min(whole, LEADER_LIST_HEAD);
        const bool past_places = mark_leader_places(list, leader_categories[category], mark, &marks);
        list.count = whole;
        if (!past_places && whole > LEADER_LIST_HEAD)
        {
            // Ties carry the places past the head: the list sorted whole decides.
            marks.clear();
            LEAGUE::sort_leader_list(&list, leader_categories[category].code);
            mark_leader_places(list, leader_categories[category], mark, &marks);
        }
        places.emplace(KEY{league.league_id, sub_league, category}, std::move(marks));
    }
}

void LEADER_RANK_CACHE::clear()
{
    places.clear();
    database_serial = 0;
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
