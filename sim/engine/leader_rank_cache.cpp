// Leader places, kept for a day: the commentary of every game of the date reads the
// same lists.
#include "sim/engine/leader_rank_cache.h"

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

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
        // Totals kept from earlier days belong to one open game.
        if (database_serial != db->instance_serial)
            kept_totals.clear();
        // Who played for which league is kept up by game recording; records that came
        // another way (a load, a change of ids) make the index pass over the players
        // afresh.
        if (database_serial != db->instance_serial || records_arrived != season_line_clock().arrivals())
        {
            season_player_index().start_over();
            records_arrived = season_line_clock().arrivals();
        }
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

namespace leader_rank_cache_impl
{
// Which league and sub-league each club is in: a player's records count for the
// sub-league of the club they name, and the last club of the league they name is his
// club there, so kept totals hold only while no club moves, comes or goes.
uint64_t clubs_print()
{
    uint64_t print = 1469598103934665603ULL;
    const auto mix = [&print](int64_t value)
    { print = (print ^ static_cast<uint64_t>(value)) * 1099511628211ULL; };
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        const TEAM* club = static_cast<const TEAM*>(db->teams.items[i]);
        mix(club != nullptr ? club->team_id : -1);
        mix(club != nullptr ? club->sub_league_id : -2);
        mix(club != nullptr ? club->league_id : -3);
    }
    return print;
}

// A game in progress writes to the player's records through its links without telling
// the clock each time: totals taken now are not kept.
bool in_a_game(const PLAYER& player)
{
    return player.game_batting_record != nullptr || player.game_batting_vs_left_record != nullptr ||
           player.game_batting_vs_right_record != nullptr || player.game_pitching_record != nullptr ||
           player.game_pitching_vs_left_record != nullptr || player.game_pitching_vs_right_record != nullptr;
}

// The games a qualifying minimum is measured against: the games of the player's club in
// the league so far, else the schedule's games per team (as the league's lists measure).
int32_t games_for(const LEAGUE& league, int32_t club_id)
{
    const TEAM* club = db->get_team(club_id);
    return club != nullptr ? club->record.g : league.rules_schedule_games_per_team;
}

bool has_qualification(int32_t code, STAT_QUALIFICATION a, STAT_QUALIFICATION b)
{
    const STAT_CODE* row = find_stat_code(code);
    return row != nullptr && (row->qualification == a || (b != STAT_QUALIFY_NONE && row->qualification == b));
}

// Whether the value a is better than b in the category.
bool better(const LEADER_CATEGORY& category, double a, double b)
{
    return category.lower_is_better ? a < b : a > b;
}
} // namespace leader_rank_cache_impl

void LEADER_RANK_CACHE::total_player(const LEAGUE& league, int32_t sub_league, PLAYER& player,
                                     SEASON_TOTALS& totals)
{
    const int32_t year = league.season_year;
    ++players_totalled;
    totals = SEASON_TOTALS{};
    totals.player = &player;
    totals.made_at = season_line_clock().now();
    totals.valid = !leader_rank_cache_impl::in_a_game(player);
    // Without a record of the sub-league this year both totals hold no game, which keeps
    // him off every list.
    player.total_batting_stats_for_year(year, league.league_id, 0, 1, sub_league, 0);
    player.total_pitching_stats_for_year(year, league.league_id, 0, 1, sub_league, 0);
    totals.batting_games = player.batting_stats.g;
    totals.plate_appearances = player.batting_stats.pa;
    totals.pitching_games = player.pitching_stats.g;
    totals.played = totals.batting_games != 0 || totals.pitching_games != 0;
    if (!totals.played)
        return;
    totals.club_id = player.find_team_in_league(league.league_id, -1);
    totals.innings = player.pitching_stats.ip;
    for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
        totals.values[category] = leader_categories[category].value(&player);
}

void LEADER_RANK_CACHE::build_places(LEAGUE& league, int32_t sub_league)
{
    using namespace leader_rank_cache_impl;
    // Every category of the sub-league at once, over the players who played for the
    // league this season. Each player's season totals are kept from day to day and taken
    // afresh only once his records have changed, so a day totals the players of the
    // games since the last day rather than everybody.
    const int32_t year = league.season_year;
    const std::vector<int32_t>& candidates = season_player_index().get_player_ids(league.league_id, year);
    lists_built += LEADER_CATEGORY_COUNT;
    // A past season's totals are asked no more.
    for (auto old = kept_totals.begin(); old != kept_totals.end();)
    {
        const bool past = std::get<0>(old->first) == league.league_id && std::get<1>(old->first) != year;
        old = past ? kept_totals.erase(old) : std::next(old);
    }
    KEPT_TOTALS& kept = kept_totals[KEY{league.league_id, year, sub_league}];
    const uint64_t print = clubs_print();
    const uint32_t generation = get_stats_records_generation();
    if (kept.clubs_print != print || kept.records_generation != generation)
    {
        kept.players.clear();
        kept.clubs_print = print;
        kept.records_generation = generation;
    }
    const SEASON_LINE_CLOCK& clock = season_line_clock();

    bool qualified[LEADER_CATEGORY_COUNT];
    bool batting[LEADER_CATEGORY_COUNT];
    for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
    {
        const int32_t code = leader_categories[category].code;
        batting[category] = is_batting_stat_code(code);
        qualified[category] =
            batting[category] ? has_qualification(code, STAT_QUALIFY_PLATE_APPEARANCES, STAT_QUALIFY_NONE)
                              : has_qualification(code, STAT_QUALIFY_INNINGS, STAT_QUALIFY_SEASON_INNINGS);
    }

    // The listed players' values, then the best five distinct values of each category:
    // equal values share a place and places count distinct values, as a sorted list
    // walked from the top gives them.
    std::vector<LISTED>* listed = listed_scratch;
    for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
        listed[category].clear();
    for (const int32_t id : candidates)
    {
        // As the league's lists take a season's players: not deleted, not retired.
        PLAYER* player = db->get_player(id);
        if (player == nullptr || player->is_deleted() || player->retired)
            continue;
        SEASON_TOTALS& totals = kept.players[id];
        if (!totals.valid || totals.player != player || clock.changed_at(id) > totals.made_at)
            total_player(league, sub_league, *player, totals);
        if (!totals.played)
            continue;
        int32_t games = -1;
        for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
        {
            if (batting[category] ? totals.batting_games == 0 : totals.pitching_games == 0)
                continue;
            if (qualified[category])
            {
                if (games < 0)
                    games = games_for(league, totals.club_id);
                if (batting[category] ? totals.plate_appearances < round_to_long(3.1 * games)
                                      : totals.innings < round_to_long(games * 1.0))
                    continue;
            }
            listed[category].push_back(LISTED{id, totals.values[category]});
        }
    }
    for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
    {
        const LEADER_CATEGORY& kind = leader_categories[category];
        double best[LEADER_PLACES];
        int32_t distinct = 0;
        for (const LISTED& entry : listed[category])
        {
            int32_t at = 0;
            while (at < distinct && better(kind, best[at], entry.value))
                ++at;
            if (at < distinct && !better(kind, entry.value, best[at]))
                continue; // a value already held
            if (at >= LEADER_PLACES)
                continue;
            const int32_t last = std::min(distinct, LEADER_PLACES - 1);
            for (int32_t k = last; k > at; --k)
                best[k] = best[k - 1];
            best[at] = entry.value;
            distinct = std::min(distinct + 1, LEADER_PLACES);
        }
        std::unordered_map<int32_t, uint8_t> marks;
        for (const LISTED& entry : listed[category])
            for (int32_t at = 0; at < distinct; ++at)
            {
                if (better(kind, best[at], entry.value))
                    continue;
                if (!better(kind, entry.value, best[at]))
                    marks[entry.id] = static_cast<uint8_t>(at + 1);
                break;
            }
        places.emplace(KEY{league.league_id, sub_league, category}, std::move(marks));
    }
}

void LEADER_RANK_CACHE::clear()
{
    places.clear();
    kept_totals.clear();
    database_serial = 0;
    records_arrived = 0;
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
    leader_rank_cache().players_totalled = 0;
}
