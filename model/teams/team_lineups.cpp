// The computer's batting orders: the starters of a depth chart ordered by their
// expected lines and values against the pitcher hand of the lineup.
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"

namespace team_lineups_impl
{
struct BATTER
{
    PLAYER* player = nullptr;
    uint8_t position = 0;
    int32_t batting_value = 0;
    int32_t leadoff_value = 0;
    bool taken = false;
};

// Against right-handers the traditional order weighs the split three to one; the
// sabermetric one takes the split alone.
int32_t split_value(int32_t vs_left, int32_t vs_right, int32_t lineup, bool traditional)
{
    const bool vs_left_pitching = lineup == 1 || lineup == 3;
    if (vs_left_pitching)
        return traditional ? (vs_left + vs_right) / 2 : vs_left;
    return traditional ? (vs_left + 3 * vs_right) / 4 : vs_right;
}

bool higher_id(const BATTER& a, const BATTER& b)
{
    return a.player->id > b.player->id;
}

bool better_by_value(const BATTER& a, const BATTER& b)
{
    if (a.batting_value != b.batting_value)
        return a.batting_value > b.batting_value;
    if (a.leadoff_value != b.leadoff_value)
        return a.leadoff_value > b.leadoff_value;
    if (a.player->values.talent_value != b.player->values.talent_value)
        return a.player->values.talent_value > b.player->values.talent_value;
    return higher_id(a, b);
}

bool better_leadoff(const BATTER& a, const BATTER& b)
{
    if (a.leadoff_value != b.leadoff_value)
        return a.leadoff_value > b.leadoff_value;
    if (a.player->values.talent_value != b.player->values.talent_value)
        return a.player->values.talent_value > b.player->values.talent_value;
    return higher_id(a, b);
}

// An expected rate, equal rates by name A to Z (equal names: the larger id first).
template <double BATTING_STATS::*RATE> bool better_rate(const BATTER& a, const BATTER& b)
{
    const double x = a.player->batting_stats.*RATE;
    const double y = b.player->batting_stats.*RATE;
    if (x != y)
        return x > y;
    return compare_players_by_name(a.player, b.player, 0) < 0;
}

using BETTER = bool (*)(const BATTER&, const BATTER&);

// The best batter not yet placed, now placed; null when none is left.
BATTER* take_best(std::vector<BATTER>& batters, BETTER better)
{
    BATTER* best = nullptr;
    for (BATTER& b : batters)
        if (!b.taken && (best == nullptr || better(b, *best)))
            best = &b;
    if (best != nullptr)
        best->taken = true;
    return best;
}

void put(TEAM_LINEUP_SPOT& spot, const BATTER* batter)
{
    spot.player_id = batter->player->id;
    spot.position = batter->position;
}
} // namespace team_lineups_impl

bool TEAM::build_lineup(int32_t lineup, bool rebuild_list, bool traditional)
{
    using namespace team_lineups_impl;
    if (lineup < 0 || lineup >= TEAM_CHART_COUNT)
        return false;
    if (rebuild_list)
        build_active_roster_player_list();
    clear_lineup(lineup);

    const int32_t last = lineup < 2 ? 9 : POSITION_DESIGNATED_HITTER;
    std::vector<BATTER> batters;
    for (int32_t position = POSITION_CATCHER; position <= last; ++position)
    {
        const int32_t id = depth_charts[lineup][position].starter;
        PLAYER* player = id > 0 && db != nullptr ? db->get_player(id) : nullptr;
        if (player == nullptr)
            continue;
        BATTER b;
        b.player = player;
        b.position = static_cast<uint8_t>(position);
        const bool vs_left = lineup == 1 || lineup == 3;
        player->set_expected_batting_line(vs_left ? 2 : 1, traditional);
        const PLAYER_VALUES& v = player->values;
        b.batting_value = split_value(v.offensive_value_vsl, v.offensive_value_vsr, lineup, traditional);
        b.leadoff_value = split_value(v.leadoff_value_vsl, v.leadoff_value_vsr, lineup, traditional);
        batters.push_back(b);
    }

    // The heart of the order first: third, cleanup, leadoff, fifth, second. The leadoff
    // and second batters' values are recomputed from their true ratings.
    struct STEP
    {
        int32_t spot;
        BETTER better;
        bool recompute_values;
    };
    static constexpr STEP steps[] = {{2, better_by_value, false},
                                     {3, better_rate<&BATTING_STATS::ops>, false},
                                     {0, better_leadoff, true},
                                     {4, better_rate<&BATTING_STATS::slg>, false},
                                     {1, better_rate<&BATTING_STATS::avg>, true}};
    TEAM_LINEUP_SPOT* spots = lineups[lineup];
    BATTER* third = nullptr;
    for (const STEP& step : steps)
    {
        BATTER* batter = take_best(batters, step.better);
        if (batter == nullptr)
            return false;
        put(spots[step.spot], batter);
        if (step.recompute_values)
            batter->player->calculate_values(nullptr, nullptr, false, false);
        if (step.spot == 2)
            third = batter;
        // The cleanup hitter is the one with the power; the better average bats third.
        const BATTING_STATS& cleanup = batter->player->batting_stats;
        if (step.spot == 3 && cleanup.hr < third->player->batting_stats.hr &&
            cleanup.avg > third->player->batting_stats.avg)
        {
            put(spots[2], batter);
            put(spots[3], third);
        }
    }
    // Eight batters before the pitcher's spot, nine with the designated hitter.
    for (int32_t spot = 5; spot < last - 1; ++spot)
    {
        BATTER* next = take_best(batters, better_by_value);
        if (next == nullptr)
            return false;
        put(spots[spot], next);
    }
    return true;
}

bool TEAM::build_all_lineups(bool rebuild_list)
{
    const bool traditional = db != nullptr && db->world != nullptr && db->world->sabermetric_lineups == 0;
    bool all = true;
    for (int32_t lineup = 0; lineup < TEAM_CHART_COUNT; ++lineup)
        if (!build_lineup(lineup, rebuild_list && lineup == 0, traditional))
            all = false;
    return all;
}
