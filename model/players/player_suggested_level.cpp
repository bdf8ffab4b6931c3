// Where a player's value places him among the league levels, for the farm system's
// readiness suggestions.
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace player_suggested_level_impl
{
constexpr int32_t NO_LEAGUE_LEVEL = 50;
// Stands when a player misses even the 0.15 share.
constexpr int32_t LOWEST_PLACED_LEVEL = 6;
constexpr int32_t LOWEST_LEVEL_TO_DROP_FROM = 5;

// The first step reached wins, so the table must run from the highest factor down. A tentative
// step is the lower, narrower way into the same level.
struct STEP
{
    double factor;
    int32_t level;
    bool tentative;
};
// Against the organisation's league: at least the share of its value level.
constexpr STEP ORGANISATION_STEPS[] = {
    {0.85, 1, false}, {0.75, 1, true}, {0.7, 2, false}, {0.65, 2, true},  {0.5, 3, false},
    {0.45, 3, true},  {0.35, 4, false}, {0.3, 4, true}, {0.2, 5, false}, {0.15, 5, true},
};

int32_t value_level_of(const LEAGUE* league, int32_t position)
{
    return position >= 0 && position < LEAGUE_POSITION_CODES ? league->position_value_avg[position] : 0;
}
} // namespace player_suggested_level_impl

// Lower numbers are higher levels. The organisation's league is used only when its
// rules_allow_ghost_players is set; otherwise he is measured against his own league.
int32_t PLAYER::get_suggested_level(const LEAGUE* organisation_league, bool* tentative)
{
    using namespace player_suggested_level_impl;
    bool only_just = false;
    const bool pitcher = position == POSITION_PITCHER;
    const int32_t r = pitcher ? values.pitching_value : values.overall_value;
    // A hitter is compared at his best position, which need not be his listed one.
    const int32_t i = pitcher ? POSITION_PITCHER : get_best_position();
    int32_t level = LOWEST_PLACED_LEVEL;
    if (organisation_league != nullptr && organisation_league->rules_allow_ghost_players)
    {
        // With an average of 100, a value of 77 misses 85 but reaches 75: level 1, tentative. A
        // value of 72 reaches 70: level 2, firm.
        const int32_t o = value_level_of(organisation_league, i);
        for (const STEP& step : ORGANISATION_STEPS)
            if (r >= round_to_long(o * step.factor))
            {
                level = step.level;
                only_just = step.tentative;
                break;
            }
    }
    else
    {
        const LEAGUE* own = db != nullptr ? db->get_league(league_id) : nullptr;
        if (own == nullptr)
            level = NO_LEAGUE_LEVEL;
        else
        {
            // With an average of 100 in a level 3 league, 126 gives 2, 120 gives 2 tentatively, 83
            // to 115 stays at 3, 80 gives 4 tentatively and 70 gives 4.
            const int32_t u = value_level_of(own, i);
            const int32_t l = own->league_level;
            level = l;
            // Against his own league: strictly above or below the bands around its level.
            if (r > round_to_long(u * 1.25))
                level = l - 1;
            else if (r > round_to_long(u * 1.15))
                level = l - 1, only_just = true;
            else if (l <= LOWEST_LEVEL_TO_DROP_FROM && r < round_to_long(u / 1.3))
                level = l + 1;
            else if (l <= LOWEST_LEVEL_TO_DROP_FROM && r < round_to_long(u / 1.2))
                level = l + 1, only_just = true;
        }
    }
    if (tentative != nullptr)
        *tentative = only_just;
    return level;
}
