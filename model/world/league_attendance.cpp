// What the paying public reads off a league: the crowd a club's fan interest draws and
// how far a club stands from a wild-card place.
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "util/random_numbers.h"

int32_t LEAGUE::attendance_for_interest(int32_t interest) const
{
    const double average = static_cast<double>(rules_average_attendance);
    const int32_t base = round_to_long(0.2 * average);
    const int32_t step = round_to_long((average - base) / 60.0);
    return base + interest * step;
}

double LEAGUE::get_wild_card_cutoff_pct(int32_t sub_league_index) const
{
    const int32_t wild_cards = playoffs.num_wild_cards;
    if (wild_cards == 0)
        return 1.0;
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    if (sub_league == nullptr)
        return 1.0;
    // Everybody but the leader of each division competes for the wild cards.
    PTRARRAY pool{10};
    PTRARRAY division_teams{10};
    for (int32_t d = 0; d < sub_league->divisions.count; ++d)
    {
        get_division_teams(&division_teams, sub_league_index, d);
        division_teams.sort(&compare_teams_by_pct, 0);
        for (int32_t i = 1; i < division_teams.count; ++i)
            pool.add(division_teams.items[i]);
    }
    if (pool.count < wild_cards)
        return 1.0;
    pool.sort(&compare_teams_by_pct, 0);
    return static_cast<const TEAM*>(pool.items[wild_cards - 1])->record.pct;
}
