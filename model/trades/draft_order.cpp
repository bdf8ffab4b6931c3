// The pick order of a draft: random or by last season's record, the picks that changed
// hands, and the queries that find the team on the clock.
#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/draft_pick.h"
#include "model/trades/traded_pick.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "util/random_numbers.h"

namespace draft_order_impl
{
constexpr int32_t EVENT_FIRST_YEAR_PLAYER_DRAFT = 2;

// Null when no database is open, so callers need only the one test before they use db themselves.
LEAGUE* find_league(int32_t league_id) { return db != nullptr ? db->get_league(league_id) : nullptr; }

// The league's teams; for an expansion draft only its new teams.
std::vector<TEAM*> taking_teams(const DRAFT& draft, const LEAGUE& league)
{
    PTRARRAY list(32);
    league.get_teams(&list);
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < list.count; i++)
    {
        TEAM* team = static_cast<TEAM*>(list.items[i]);
        // Type 2 is the expansion draft, where the established clubs take no picks and must not be
        // counted or ordered.
        if (team == nullptr || (draft.type == 2 && !team->expansion_team))
            continue;
        teams.push_back(team);
    }
    return teams;
}

// Deletes the entries and lists every round 1..rounds in the given order.
void rebuild_entries(DRAFT& draft, const std::vector<TEAM*>& order)
{
    // Must be called explicitly: a rebuilt list can have the same address and count as the old
    // one, and find_pick would then accept the old index.
    draft.forget_run_picks();
    free_draft_pick_list(&draft.picks);
    // Three teams and two rounds give six entries, round 1 picks 1 to 3 and then round 2 picks 1
    // to 3. Each round repeats the same team order, in a serpentine draft too; get_displayed_pick
    // turns the number for the even rounds.
    for (int32_t round = 1; round <= draft.rounds; round++)
        for (size_t i = 0; i < order.size(); i++)
        {
            DRAFT_PICK* entry = new (std::nothrow) DRAFT_PICK;
            if (entry == nullptr)
                return;
            entry->round = round;
            entry->pick = static_cast<int32_t>(i) + 1;
            entry->team_id = order[i]->team_id;
            if (!draft.picks.add(entry))
            {
                delete entry;
                return;
            }
        }
    // The new order starts a new draft, so the clock goes back to the first pick.
    draft.current_round = 1;
    draft.current_pick = 1;
    draft.last_drafted_player_id = 0;
}

// The first matching event of the league decides; without a world or such an event the answer is
// false.
bool first_year_draft_is_over(const WORLD* world, int32_t league_id)
{
    if (world == nullptr)
        return false;
    for (int32_t i = 0; i < world->events.count; i++)
    {
        const LEAGUE_EVENT* event = static_cast<const LEAGUE_EVENT*>(world->events.items[i]);
        if (event != nullptr && event->type == EVENT_FIRST_YEAR_PLAYER_DRAFT && event->league_id == league_id)
            return event->event_over;
    }
    return false;
}
} // namespace draft_order_impl

// Measures the list in a first pass and fills the index in a second. Every early return leaves the
// index empty, because it was dropped at the start, and find_pick then walks the list with the
// same result.
void DRAFT::index_run_picks()
{
    forget_run_picks();
    // Bounds that keep the index small; a list beyond them is walked.
    constexpr int32_t MAX_INDEXED_PICK = 4096;
    constexpr int32_t MAX_INDEXED_ROUND = 1024;
    // The two bounds above would together still allow over four million places (4097 x 1025), so
    // their product has its own limit.
    constexpr size_t MAX_INDEXED_PLACES = 1 << 20;
    // Starting at -1 gives an empty list a width of 0, so both vectors stay empty and find_pick
    // does not use them.
    int32_t max_pick = -1;
    int32_t max_round = -1;
    for (int32_t i = 0; i < picks.count; i++)
    {
        const DRAFT_PICK* entry = static_cast<const DRAFT_PICK*>(picks.items[i]);
        if (entry == nullptr)
            continue;
        if (entry->pick < 0 || entry->pick > MAX_INDEXED_PICK || entry->round < 0 ||
            entry->round > MAX_INDEXED_ROUND)
            return;
        max_pick = std::max(max_pick, entry->pick);
        max_round = std::max(max_round, entry->round);
    }
    // One column for each pick number from 0 up and one row for each round from 0 up. With a
    // highest pick of 30 and a highest round of 20 the width is 31 and there are 651 places; round
    // 2, pick 5 is at 2 x 31 + 5 = 67.
    const size_t width = static_cast<size_t>(max_pick + 1);
    const size_t places = width * static_cast<size_t>(max_round + 1);
    if (places > MAX_INDEXED_PLACES)
        return;
    run_pick_places.assign(places, 0);
    run_first_of_pick.assign(width, 0);
    for (int32_t i = 0; i < picks.count; i++)
    {
        const DRAFT_PICK* entry = static_cast<const DRAFT_PICK*>(picks.items[i]);
        if (entry == nullptr)
            continue;
        int32_t& place =
            run_pick_places[static_cast<size_t>(entry->round) * width + static_cast<size_t>(entry->pick)];
        // Only an empty place is filled, so of two entries with the same round and pick the
        // earlier one wins, as it does in the walk. The stored value is the entry's index plus
        // one, which keeps 0 free for none.
        if (place == 0)
            place = i + 1;
        int32_t& first = run_first_of_pick[static_cast<size_t>(entry->pick)];
        if (first == 0)
            first = i + 1;
    }
    // find_pick compares these with the list and ignores the index once the list has moved or
    // changed its length.
    run_indexed_items = picks.items;
    run_indexed_count = picks.count;
}

void DRAFT::forget_run_picks()
{
    // Swapping with an empty vector gives the memory back, which clear would not do.
    std::vector<int32_t>().swap(run_pick_places);
    std::vector<int32_t>().swap(run_first_of_pick);
    run_indexed_items = nullptr;
    run_indexed_count = 0;
}

DRAFT_PICK* DRAFT::find_pick(int32_t pick, int32_t round) const
{
    // Within a run, the index answers what the walk below would.
    if (run_pool_active && !run_first_of_pick.empty() && run_indexed_items == picks.items &&
        run_indexed_count == picks.count)
    {
        const int32_t width = static_cast<int32_t>(run_first_of_pick.size());
        // The width covers the highest pick in the list, so no entry can have a number outside it
        // and there is no fallback to look for.
        if (pick < 0 || pick >= width)
            return nullptr;
        // The width is above 0 here because the vector is not empty. This local is the number of
        // indexed rows, not the draft's own rounds: 651 places / 31 = 21 rows, for rounds 0 to 20.
        const int32_t rounds = static_cast<int32_t>(run_pick_places.size()) / width;
        int32_t place = round >= 0 && round < rounds
                            ? run_pick_places[static_cast<size_t>(round) * static_cast<size_t>(width) +
                                              static_cast<size_t>(pick)]
                            : 0;
        // No entry of that round, or a round outside the index: the first entry with the pick
        // number answers instead.
        if (place == 0)
            place = run_first_of_pick[static_cast<size_t>(pick)];
        return place > 0 ? static_cast<DRAFT_PICK*>(picks.items[place - 1]) : nullptr;
    }
    DRAFT_PICK* fallback = nullptr;
    for (int32_t i = 0; i < picks.count; i++)
    {
        DRAFT_PICK* entry = static_cast<DRAFT_PICK*>(picks.items[i]);
        if (entry == nullptr || entry->pick != pick)
            continue;
        if (entry->round == round)
            return entry;
        // Only the first entry of another round is kept, while the walk goes on in case the exact
        // round comes later.
        if (fallback == nullptr)
            fallback = entry;
    }
    return fallback;
}

// Answers 0 when no entry has the current pick number. Through find_pick's fallback, an entry of
// another round can answer when the current round has none.
int32_t DRAFT::get_team_id_on_the_clock() const
{
    const DRAFT_PICK* entry = find_pick(current_pick, current_round);
    return entry != nullptr ? entry->team_id : 0;
}

TEAM* DRAFT::get_team_on_the_clock() const
{
    const int32_t team_id = get_team_id_on_the_clock();
    return team_id != 0 && db != nullptr ? db->get_team(team_id) : nullptr;
}

bool DRAFT::is_in_pool(int32_t player_id) const
{
    for (int32_t i = 0; i < pool.count; i++)
    {
        const PLAYER* player = static_cast<const PLAYER*>(pool.items[i]);
        if (player != nullptr && player->id == player_id)
            return true;
    }
    return false;
}

bool DRAFT::has_pick_in_round(int32_t team_id, int32_t round) const { return count_picks_owned(team_id, round) > 0; }

// Builds the team list anew on each call, so the displayed and overall pick numbers follow the
// league's present teams.
int32_t DRAFT::count_taking_teams() const
{
    const LEAGUE* league = draft_order_impl::find_league(league_id);
    return league != nullptr ? static_cast<int32_t>(draft_order_impl::taking_teams(*this, *league).size()) : 0;
}

int32_t DRAFT::get_displayed_pick(int32_t round, int32_t pick) const
{
    // With 30 teams, pick 1 of round 2 is shown as 30 - 1 + 1 = 30 and pick 30 as 1.
    if (mode == 1 && round % 2 == 0)
        return count_taking_teams() - pick + 1;
    return pick;
}

int32_t DRAFT::get_overall_pick(int32_t round, int32_t pick) const
{
    // With 30 teams, round 2, pick 1 is 30 + 1 = 31 overall in a straight draft and 30 + 30 = 60
    // in a serpentine one.
    return count_taking_teams() * (round - 1) + get_displayed_pick(round, pick);
}

void DRAFT::set_up_order()
{
    using namespace draft_order_impl;
    const LEAGUE* league = find_league(league_id);
    if (league == nullptr)
        return;
    std::vector<TEAM*> remaining = taking_teams(*this, *league);
    // Without taking teams the existing order stays as it is.
    if (remaining.empty())
        return;
    std::vector<TEAM*> order;
    // Draws teams without replacement, so each appears exactly once in the order. The draw counts
    // from 1, and the clamp keeps the index inside the remaining teams whatever number comes back.
    while (!remaining.empty())
    {
        const int32_t k = get_random_number(static_cast<int32_t>(remaining.size()));
        const size_t index = static_cast<size_t>(std::clamp<int32_t>(k, 1, static_cast<int32_t>(remaining.size())) - 1);
        order.push_back(remaining[index]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
    }
    rebuild_entries(*this, order);
}

void DRAFT::set_up_order_by_record()
{
    using namespace draft_order_impl;
    const LEAGUE* league = find_league(league_id);
    if (league == nullptr)
        return;
    std::vector<TEAM*> order = taking_teams(*this, *league);
    if (order.empty())
        return;
    // db can be used without a test here, since find_league has already found a league through it.
    const bool current_record = first_year_draft_is_over(db->world, league_id);
    bool all_zero = true;
    for (TEAM* team : order)
    {
        // The percentage is kept in whole thousandths, so .5621 and .5624 both become 562 and
        // count as equal. Either branch writes the value to the team itself, where it remains
        // after the order is made.
        if (current_record)
            team->last_season_pct = round_to_long(team->record.pct * 1000.0);
        else
            team->compute_last_season_pct();
        all_zero = all_zero && team->last_season_pct == 0;
    }
    // Without any record to sort by, a first order is drawn at random. If a list already exists,
    // the sort below runs on equal values and gives the league's team order.
    if (all_zero && picks.count == 0)
    {
        set_up_order();
        return;
    }
    // The worst record picks first; equal records keep the league's team order.
    std::stable_sort(order.begin(), order.end(),
                     [](const TEAM* a, const TEAM* b) { return a->last_season_pct < b->last_season_pct; });
    rebuild_entries(*this, order);
}

// Call it after the order is set up, because rebuilding the entries puts the original teams back.
// Only the team id of an entry changes, so the entries keep their slots and a run's index stays
// valid.
void DRAFT::apply_traded_picks(bool clear)
{
    const LEAGUE* league = draft_order_impl::find_league(league_id);
    if (league == nullptr)
        return;
    PTRARRAY teams(32);
    league->get_teams(&teams);
    const int32_t n = teams.count;
    // Records apply in the order they were added, each to the lowest pick the giving team holds at
    // that moment. A later record can therefore pass on a pick that an earlier one brought.
    for (int32_t t = 0; t < traded_picks.count; t++)
    {
        const TRADED_PICK* traded = static_cast<const TRADED_PICK*>(traded_picks.items[t]);
        if (traded == nullptr)
            continue;
        for (int32_t j = 1; j <= n; j++)
        {
            DRAFT_PICK* entry = find_pick(j, traded->round);
            if (entry == nullptr || entry->team_id != traded->from_team_id)
                continue;
            // A protected pick stays put only in the upper half of round 1: with 30 teams picks 1
            // to 15 stay and 16 to 30 move; with 15 teams 1 to 7 stay. After a pick that stays,
            // the search goes on, so a later pick of the same team can move instead.
            if (traded->unprotected != 0 || j > n / 2 || entry->round != 1)
            {
                entry->team_id = traded->to_team_id;
                break;
            }
        }
    }
    // count_picks_owned reads these records, so once they are cleared it counts one pick for each
    // team in each round again.
    if (clear)
    {
        for (int32_t i = 0; i < traded_picks.count; i++)
            delete static_cast<TRADED_PICK*>(traded_picks.items[i]);
        traded_picks.free_all();
    }
}
