// Small queries of the computer general manager over player_list and the rosters: the
// places of a model active roster by position and role, a random player off the trading
// block or from a band of the young prospects, and whether the active roster is over its
// limit. None of them changes player_list.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_gm_lists.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

using namespace team_gm_lists;

namespace team_evaluation_lists_impl
{
// A caller's counts array must hold at least 14 entries. The walks write entries 2 to 9 for field
// positions, 10 for designated hitters, 11 for starters and 12 for relievers; the last walk writes
// whatever role or position code the player carries.
constexpr int32_t COUNT_ENTRIES = 14;
constexpr int32_t PROSPECT_AGE_LIMIT = 24;
constexpr size_t PROSPECTS_KEPT = 31;
// The very best prospects are never offered: a band starts at place 3 at the earliest.
constexpr int32_t FIRST_OFFERED_PLACE = 3;

// An index outside the table is dropped without a sign. The caller has already recorded the player
// as taken, so he still uses up a roster place although no count rises.
void add_count(int32_t* counts, int32_t index)
{
    if (index >= 0 && index < COUNT_ENTRIES)
        ++counts[index];
}

// The players best first by one value (equal values by the higher id first), put in
// order only as far as the walks read: each walk of the count stops after a few dozen
// of an organisation's players.
class BEST_FIRST_ORDER
{
  public:
    // Evaluates the value once per player and stores it as a key beside the pointer; the ordering
    // is left to at(), which asks for it place by place.
    template <typename VALUE> BEST_FIRST_ORDER(const PLAYER_LIST& players, VALUE value)
    {
        runs_.keyed.reserve(players.size());
        for (PLAYER* p : players)
            runs_.keyed.emplace_back(best_first_key(value(p), p->id), p);
    }
    // The player at the place, null past the end.
    PLAYER* at(size_t place) { return runs_.reach(place) ? runs_.keyed[place].second : nullptr; }

  private:
    team_gm_lists::BEST_FIRST_RUNS<PLAYER*> runs_;
};
} // namespace team_evaluation_lists_impl

using namespace team_evaluation_lists_impl;

// Fills the model roster in a fixed sequence: starters, relievers, field positions, designated
// hitters, bench, then the best of the rest. All walks share one list of taken players, so an
// earlier walk has first claim on a man. The counts are added to and not cleared here, so the
// caller must zero them; without a league they stay as they were.
void TEAM::count_roster_places_by_position(int32_t* counts)
{
    if (counts == nullptr)
        return;
    LEAGUE* league = find_team_league(*this);
    if (league == nullptr)
        return;
    MODEL_ROSTER_PLAN plan = plan_model_roster(*league, sub_league_id);
    const int32_t total = plan.total;
    const int32_t* need = plan.need;
    const int32_t starters = plan.starters;
    const int32_t relievers = plan.relievers;
    // References into this call's own plan: the shift between outfield and infield further down
    // changes these two numbers for the bench walk only.
    int32_t& bench_infield = plan.bench_infield;
    int32_t& bench_outfield = plan.bench_outfield;

    const PLAYER_LIST listed = get_listed_players(player_list);
    BEST_FIRST_ORDER by_overall(listed, [](const PLAYER* p) { return p->team_values.overall_value; });
    BEST_FIRST_ORDER by_pitching(listed, [](const PLAYER* p) { return p->team_values.pitching_value; });
    BEST_FIRST_ORDER by_offense(listed, [](const PLAYER* p) { return p->team_values.offensive_value; });

    // Does two jobs: it keeps a player from being placed twice, and its size is what the last two
    // walks measure against the total.
    std::vector<const PLAYER*> taken_players;
    auto is_taken = [&](const PLAYER* p)
    { return std::find(taken_players.begin(), taken_players.end(), p) != taken_players.end(); };
    auto take = [&](const PLAYER* p, int32_t index)
    {
        taken_players.push_back(p);
        add_count(counts, index);
    };

    // Each walk ends once its places are filled: the tests after that only read.
    int32_t taken = 0;
    // Runs first, so it needs no test for taken players. It ranks by overall value, while the
    // relievers below are ranked by pitching value.
    for (size_t i = 0; taken < starters; ++i)
    {
        PLAYER* p = by_overall.at(i);
        if (p == nullptr)
            break;
        if (is_pitcher(p) && p->is_starter_capable(league_id))
        {
            take(p, 11);
            ++taken;
        }
    }
    taken = 0;
    for (size_t i = 0; taken < relievers; ++i)
    {
        PLAYER* p = by_pitching.at(i);
        if (p == nullptr)
            break;
        // Starter-capable pitchers left over from the first walk may be taken here as relievers.
        if (is_pitcher(p) && !is_taken(p))
        {
            take(p, 12);
            ++taken;
        }
    }
    const bool with_experience = parent_team_id == 0;
    // Positions are filled in rising order and each walk restarts at the best player. A man whose
    // best position is 6 but who rates 21 at position 4 is therefore taken for 4 if a place is
    // still open there; a rating of exactly 20 is not enough.
    for (int32_t position = 2; position <= 9; ++position)
    {
        int32_t filled = 0;
        for (size_t i = 0; filled < need[position]; ++i)
        {
            PLAYER* p = by_overall.at(i);
            if (p == nullptr)
                break;
            if (!is_pitcher(p) && !is_taken(p) &&
                (p->best_position_work == position ||
                 p->get_fielding_rating_at(static_cast<int16_t>(position), with_experience) > 20))
            {
                take(p, position);
                ++filled;
            }
        }
    }
    int32_t designated = 0;
    int32_t designated_outfielders = 0;
    for (size_t i = 0; designated < need[10]; ++i)
    {
        PLAYER* p = by_offense.at(i);
        if (p == nullptr)
            break;
        if (!is_pitcher(p) && !is_taken(p))
        {
            take(p, 10);
            ++designated;
            if (p->best_position_work >= 7 && p->best_position_work <= 9)
                ++designated_outfielders;
        }
    }
    // Exactly one outfielder among the designated hitters covers one outfield bench place: a bench
    // of 2 infielders and 2 outfielders becomes 3 and 1. With none or with two the plan stands.
    if (designated_outfielders == 1 && bench_outfield > 0)
    {
        --bench_outfield;
        ++bench_infield;
    }
    int32_t infielders = 0;
    int32_t outfielders = 0;
    for (size_t i = 0;; ++i)
    {
        PLAYER* p = by_overall.at(i);
        if (p == nullptr || static_cast<int32_t>(taken_players.size()) >= total)
            break;
        if (is_pitcher(p) || is_taken(p))
            continue;
        const int32_t best = p->best_position_work;
        // Only best positions 3 to 9 can win a bench place here. Anyone else, a catcher at 2 for
        // example, is passed over until both benches are full, which ends the walk.
        if (best >= 3 && best <= 6 && infielders < bench_infield)
        {
            take(p, best);
            ++infielders;
        }
        else if (best >= 7 && best <= 9 && outfielders < bench_outfield)
        {
            take(p, best);
            ++outfielders;
        }
        else if (infielders >= bench_infield && outfielders >= bench_outfield)
            break;
    }
    // Places still open go to the best players left, pitchers included, each counted under his own
    // role or position code.
    for (size_t i = 0; static_cast<int32_t>(taken_players.size()) < total; ++i)
    {
        PLAYER* p = by_overall.at(i);
        if (p == nullptr)
            break;
        if (!is_taken(p))
            take(p, is_pitcher(p) ? p->role : p->position);
    }
}

PLAYER* TEAM::pick_trading_block_player()
{
    PLAYER_LIST block;
    for (PLAYER* p : get_listed_players(player_list))
        if (p->trade_status == 2)
            block.push_back(p);
    if (block.empty())
        return nullptr;
    // The draw is taken as running from 1 to the block's size, hence the minus one for the index.
    return block[get_random_number(static_cast<int32_t>(block.size())) - 1];
}

// Gathers young players still far from their talent, orders them by talent and draws from one
// third of that list, band 0 being the best third. Null means a band outside 0 to 2, too few
// prospects or an empty band.
PLAYER* TEAM::pick_prospect(int32_t band)
{
    if (band < 0 || band > 2)
        return nullptr;
    const LEAGUE* league = find_team_league(*this);
    PLAYER_LIST prospects;
    for (PLAYER* p : get_listed_players(player_list))
    {
        if (p->age > PROSPECT_AGE_LIMIT || p->trade_status == 1)
            continue;
        const int32_t overall = p->values.overall_value;
        // Far means below 60 percent of his own talent: with talent 100, an overall of 59
        // qualifies and 60 does not. Failing that, the next test accepts a player under 70 percent
        // of the league average for his code, so 65 against an average of 100 qualifies.
        bool far = overall < round_to_long(0.6 * p->values.talent_value);
        const int32_t code = is_pitcher(p) ? p->role : p->position;
        if (!far && league != nullptr && code >= 0 && code < LEAGUE_POSITION_CODES)
            far = 0.7 * league->position_value_avg[code] > overall;
        if (far)
            prospects.push_back(p);
    }
    if (prospects.size() < 5)
        return nullptr;
    // The order must come before the cut, so that the 31 kept are the most talented.
    sort_best_first(&prospects, [](const PLAYER* p) { return p->values.talent_value; });
    if (prospects.size() > PROSPECTS_KEPT)
        prospects.resize(PROSPECTS_KEPT);
    const int32_t n = static_cast<int32_t>(prospects.size());
    // With 31 prospects the bands cover places 3 to 9, 10 to 19 and 20 to 30. With 5, bands 0 and
    // 1 come out empty, since their ends, 1 and 3, do not pass the first offered place, and band 2
    // covers places 3 and 4.
    const int32_t first = std::max(band * n / 3, FIRST_OFFERED_PLACE);
    const int32_t end = (band + 1) * n / 3;
    if (first >= end)
        return nullptr;
    return prospects[first + get_random_number(end - first) - 1];
}

bool TEAM::is_active_roster_over_limit() const
{
    const LEAGUE* league = find_rules_league(*this);
    if (league == nullptr)
        return false;
    const int32_t limit =
        league->rosters_expanded ? league->rules_expanded_roster_limit : league->rules_active_roster_limit;
    // A limit of 0 means no limit, and a roster exactly at the limit is not over it.
    return limit != 0 && count_active_roster() > limit;
}
