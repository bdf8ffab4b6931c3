// Ranking scores: a value lowered 4% for every step down the levels, raised or lowered
// by the season's performance (and for prospects by how young they are for their
// level), then sorted by score, level, talent and id.
#include "reports/league/player_rankings.h"

#include <cmath>

#include "model/players/player.h"
#include "platform/ptrarray.h"
#include "reports/report_sets/report_run_team_index.h"
#include "util/random_numbers.h"

namespace player_rankings_impl
{
// Performance points of one level; 0 without a record there.
int32_t performance_points(PLAYER& player, int32_t level, int32_t year)
{
    if (!player.has_played_at_level(level, year))
        return 0;
    return get_performance_points(player.calculate_season_performance(year, level));
}

double level_reduced(double base, int32_t level)
{
    return base + base * (level / -25.0);
}

// A reliever or closer ranks by his pitching value; this is all the role changes.
bool ranks_by_pitching(int32_t role)
{
    return role > 11;
}

// A player's season as a list reads it: the level he played most and his performance
// points, of the top two classifications (an established player's) and of all six (a
// prospect's). Only the value a list scores him from depends on the list's role, so
// within a report run, where no record moves, the season is worked out once per player
// and year: the positional strength ranks every club's pool for batters and again for
// pitchers. Outside a run each list works it out afresh.
struct LIST_SEASON
{
    int32_t level = 0;
    int32_t top_points = 0;
    int32_t prospect_points = 0;
    bool top = false;      // top_points worked out
    bool prospect = false; // prospect_points worked out
};

// The kept season has its level; each kind of list works out its points the first time
// it asks (outside a run the season is made afresh at every call).
LIST_SEASON& list_season(PLAYER& player, int32_t year)
{
    static REPORT_RUN_KEPT<int64_t, LIST_SEASON> kept;
    const int64_t key = static_cast<int64_t>(player.id) << 32 | static_cast<uint32_t>(year);
    const LIST_SEASON& season = kept.get(
        key, [&](int64_t, LIST_SEASON* out) { *out = LIST_SEASON{player.get_level_played_most(year)}; });
    // The store's own value, which it hands out for the points to be added to.
    return const_cast<LIST_SEASON&>(season);
}

void score_top_player(PLAYER& player, int32_t year, int32_t role)
{
    const double base = ranks_by_pitching(role) ? player.values.pitching_value : player.values.overall_value;
    LIST_SEASON& season = list_season(player, year);
    if (!season.top)
    {
        // Only the top two classifications count toward an established player's season.
        season.top_points = performance_points(player, 2, year) + performance_points(player, 1, year);
        season.top = true;
    }
    player.list_level = season.level;
    player.list_score = get_top_player_score(base, player.list_level, season.top_points);
}

// False when the player is no prospect (his score is written all the same).
bool score_prospect(PLAYER& player, int32_t year, int32_t role)
{
    const double base =
        ranks_by_pitching(role) ? player.values.pitching_value_talent : player.values.talent_value;
    LIST_SEASON& season = list_season(player, year);
    if (!season.prospect)
    {
        int32_t points = 0;
        for (int32_t level = 6; level >= 1; --level)
            points += performance_points(player, level, year);
        season.prospect_points = points;
        season.prospect = true;
    }
    player.list_level = season.level;
    player.list_score =
        get_prospect_score(base, player.list_level, player.age, season.prospect_points, player.position == 1);
    return player.age <= OLDEST_PROSPECT_AGE && player.mlb_service_years == 0;
}

int32_t compare_ranked(const void* a, const void* b, int32_t)
{
    const PLAYER* x = static_cast<const PLAYER*>(a);
    const PLAYER* y = static_cast<const PLAYER*>(b);
    if (x == nullptr || y == nullptr)
        return (x == nullptr) - (y == nullptr);
    if (x->list_score != y->list_score)
        return x->list_score > y->list_score ? -1 : 1;
    // At equal scores a player from a lower classification (a higher level number)
    // comes first: he reached the score against weaker play only nominally.
    if (x->list_level != y->list_level)
        return x->list_level > y->list_level ? -1 : 1;
    if (x->values.talent_value != y->values.talent_value)
        return x->values.talent_value > y->values.talent_value ? -1 : 1;
    if (x->id != y->id)
        return x->id > y->id ? -1 : 1;
    return 0;
}
} // namespace player_rankings_impl

int32_t get_top_player_score(double base, int32_t level, int32_t points)
{
    double v = player_rankings_impl::level_reduced(base, level);
    v += v * (points / 100.0);
    return round_to_long(v);
}

int32_t get_prospect_score(double base, int32_t level, int32_t age, int32_t points, bool pitcher)
{
    double v = player_rankings_impl::level_reduced(base, level);
    // Young for his level gains, old for it loses: 5% a year from 26 - level.
    const int32_t young_for_level = 26 - level - age;
    v += v * (young_for_level / 20.0);
    v += v * (points / 100.0);
    if (pitcher)
        v *= 0.95;
    return round_to_long(v);
}

int32_t get_performance_points(double performance)
{
    return static_cast<int32_t>(std::trunc(performance));
}

void score_top_player_list(PTRARRAY& list, int32_t season_year, int32_t role)
{
    using namespace player_rankings_impl;
    for (int32_t i = 0; i < list.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(list.items[i]))
            score_top_player(*player, season_year, role);
    list.sort(compare_ranked, 0);
}

bool ranks_roles_alike(int32_t role_a, int32_t role_b)
{
    using namespace player_rankings_impl;
    return ranks_by_pitching(role_a) == ranks_by_pitching(role_b);
}

void sort_prospect_list(PTRARRAY& list, int32_t season_year, int32_t role)
{
    using namespace player_rankings_impl;
    for (int32_t i = 0; i < list.count;)
    {
        PLAYER* player = static_cast<PLAYER*>(list.items[i]);
        if (player == nullptr || !score_prospect(*player, season_year, role))
            list.remove_at(i);
        else
            ++i;
    }
    list.sort(compare_ranked, 0);
}
