// The money figures the roster code and the computer general manager decide with: the
// organisation's payroll and staff salaries, the budget left for the rest of the
// season and the projected balance.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/database/database.h"
#include "model/database/player_summary.h"
#include "model/people/coach.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/payroll_scope.h"
#include "model/teams/team.h"
#include "model/teams/team_kept_organization.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace team_finances_impl
{
constexpr uint8_t OFFSEASON = 4;
// How many places ahead the payroll walk asks for a player's contract.
constexpr int32_t PAYROLL_ASKED_AHEAD = 4;

int32_t coach_salary(int32_t id)
{
    if (id <= 0 || db == nullptr)
        return 0;
    const COACH* coach = db->get_coach(id);
    return coach != nullptr ? coach->contract_salary : 0;
}

bool is_under_major_contract(const PLAYER* player)
{
    return player->contract.is_major != 0;
}

int32_t current_salary(const PLAYER* player)
{
    return player->contract.get_salary(player->contract.current_year);
}

int32_t minimum_salary_of(const TEAM* team)
{
    const LEAGUE* league = db != nullptr ? db->get_league(team->league_id) : nullptr;
    return league != nullptr ? static_cast<int32_t>(league->rules_minimum_salary) : 0;
}

// A listed player's salary under a major contract, else the minimum while he is active.
int32_t listed_payroll_share(const TEAM* team, const PLAYER* player, int32_t minimum)
{
    if (is_under_major_contract(player))
        return current_salary(player);
    return team->is_on_active_roster(player->id) ? minimum : 0;
}

// compute_payroll's part for a player, from his listed share: a major contract counts
// only while it runs.
int32_t payroll_share_of(const PLAYER* player, int32_t listed_share)
{
    return is_under_major_contract(player) && player->contract.years <= 0 ? 0 : listed_share;
}

// Charges a season's amount for the share of the season still to play.
int32_t prorate(const TEAM* team, int64_t amount)
{
    return round_to_long(static_cast<double>(amount) * team->get_remaining_season_share());
}
} // namespace team_finances_impl

using namespace team_finances_impl;

double TEAM::get_remaining_season_share() const
{
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
        return 1.0;
    const int32_t games = league->rules_schedule_games_per_team;
    // A league without a schedule would divide by zero: charge the whole season.
    if (games == 0)
        return 1.0;
    const int32_t played = league->league_state == OFFSEASON ? 0 : record.g;
    return static_cast<double>(games - played) / games;
}

int32_t TEAM::compute_staff_salaries() const
{
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (world == nullptr || (!world->complete_coaching_system && !world->complete_scouting_system))
        return 0;
    int32_t total = 0;
    if (world->complete_coaching_system)
        for (int32_t id : {general_manager, manager, bench_coach, hitting_coach, pitching_coach, doctor})
            total += coach_salary(id);
    if (world->complete_scouting_system)
        for (int32_t id : {head_scout, scouts0, scouts1, scouts2, scouts3, scouts4})
            total += coach_salary(id);
    for (int32_t affiliate_id : affiliates)
        if (affiliate_id > 0)
            if (const TEAM* affiliate = db->get_team(affiliate_id))
                if (affiliate != this)
                    total += affiliate->compute_staff_salaries();
    return total;
}

namespace team_finances_impl
{
// What the pending-offers total makes of one offer of the club: its salary counted or not,
// and whether it can count again while it holds its slot.
struct PENDING_SHARE
{
    bool counted = false;
    bool may_count_later = true;
};

PENDING_SHARE pending_share_of(const TEAM& team, const CONTRACT_OFFER* offer, uint8_t settled)
{
    PENDING_SHARE share;
    // Withdrawn stays withdrawn until a new offer takes the slot.
    if (offer == nullptr || offer->withdrawn)
    {
        share.may_count_later = false;
        return share;
    }
    // Answered and off its player's list, an offer is never sent again nor made over by a
    // team file (both take offers from his list): it stays answered and of its kind, and
    // only answering a pending offer makes it his best.
    const bool settled_answered = settled == OFFER_SETTLED_ANSWERED;
    if (offer->contract_team_id != team.team_id || !offer->submitted || offer->offer_kind != 0)
    {
        share.may_count_later = !(settled_answered && offer->offer_kind != 0);
        return share;
    }
    // An offer outlives a player who retired with it open: his summary tells that he
    // is no free agent, without reading his records back from retired.dat every day.
    const PLAYER* player = get_player_summary(*db, offer->player_id);
    if (settled_answered && player != nullptr && player->best_contract_offer_id != offer->offer_id)
    {
        share.may_count_later = false;
        return share;
    }
    if (player == nullptr || !player->free_agent)
        return share;
    if (offer->answered && player->best_contract_offer_id != offer->offer_id)
        return share;
    share.counted = true;
    return share;
}

uint8_t settled_mark(size_t slot)
{
    return slot < db->contract_offers_settled.size() ? db->contract_offers_settled[slot] : 0;
}

int32_t pending_offers_share(const TEAM& team)
{
    int32_t total = 0;
    // The club's own offers that may still count: the world's, more every year, were each
    // read for every club, and then every answered offer the club ever made.
    std::vector<int32_t>* slots = db->get_counted_contract_offer_slots(team.team_id);
    if (slots == nullptr)
        return 0;
    size_t kept = 0;
    for (const int32_t slot : *slots)
    {
        const CONTRACT_OFFER* offer = static_cast<const CONTRACT_OFFER*>(db->contract_offers.items[slot]);
        const PENDING_SHARE share = pending_share_of(team, offer, settled_mark(static_cast<size_t>(slot)));
        if (share.counted)
            total += offer->salary0;
        if (share.may_count_later)
            (*slots)[kept++] = slot;
    }
    slots->resize(kept);
#ifndef NDEBUG
    // The slots dropped count for nothing: the walk over every offer of the club agrees.
    int32_t every = 0;
    for (const int32_t slot : db->get_contract_offer_slots(team.team_id))
    {
        const CONTRACT_OFFER* offer = static_cast<const CONTRACT_OFFER*>(db->contract_offers.items[slot]);
        if (pending_share_of(team, offer, settled_mark(static_cast<size_t>(slot))).counted)
            every += offer->salary0;
    }
    assert(every == total && "a contract offer dropped from its club's counted slots counts again");
#endif
    return total;
}
} // namespace team_finances_impl

int32_t TEAM::get_pending_free_agent_offers() const
{
    if (db == nullptr)
        return 0;
    PAYROLL_SCOPE* scope = PAYROLL_SCOPE::open_for(*this);
    if (scope == nullptr || !scope->keeps_offers())
        return pending_offers_share(*this);
    // The walk tells the scope of every offer it makes.
    return PAYROLL_SCOPE::keep(scope->offers_share, [this] { return pending_offers_share(*this); });
}

namespace team_finances_impl
{
// compute_payroll's players' share, from the organisation in player_list.
int32_t players_payroll_share(const TEAM& team)
{
    const int32_t minimum = minimum_salary_of(&team);
    // Every game of a club's season charges its payroll, and most of an organisation's
    // players are minor leaguers, whose share hangs on whether the active roster holds
    // them: its ids, sorted once, answer that in a few steps instead of a pass over all
    // of its slots for each player.
    int32_t active[TEAM_ROSTER_SIZE];
    int32_t active_count = 0;
    for (int32_t id : team.active_roster)
        if (id > 0)
            active[active_count++] = id;
    std::sort(active, active + active_count);
    int32_t total = 0;
    for (int32_t i = 0; i < team.player_list.count; ++i)
    {
        // The walk is bound by the players' contracts, which lie apart: the contract of a
        // player a few places on is asked for while this one is added.
        if (i + PAYROLL_ASKED_AHEAD < team.player_list.count)
            if (const PLAYER* ahead = static_cast<const PLAYER*>(team.player_list.items[i + PAYROLL_ASKED_AHEAD]))
            {
                __builtin_prefetch(&ahead->contract.is_major);
                __builtin_prefetch(&ahead->contract.current_year);
                __builtin_prefetch(&ahead->id);
            }
        const PLAYER* player = static_cast<const PLAYER*>(team.player_list.items[i]);
        if (player == nullptr)
            continue;
        // The same shares as listed_payroll_share and payroll_share_of give.
        if (is_under_major_contract(player))
        {
            if (player->contract.years > 0)
                total += current_salary(player);
        }
        else if (std::binary_search(active, active + active_count, player->id))
            total += minimum;
    }
    return total;
}
} // namespace team_finances_impl

void TEAM::list_organization_for_payroll()
{
    PAYROLL_SCOPE* scope = PAYROLL_SCOPE::open_for(*this);
    if (scope != nullptr && scope->organization_listed)
    {
#ifndef NDEBUG
        // Listed afresh, the organisation is what the scope's first walk listed.
        const std::vector<void*> listed(player_list.items, player_list.items + player_list.count);
        build_organization_player_list();
        assert(std::equal(listed.begin(), listed.end(), player_list.items, player_list.items + player_list.count) &&
               "a club's organisation, or its player_list, changed inside its payroll scope");
#endif
        return;
    }
    build_organization_player_list();
    if (scope != nullptr)
        scope->organization_listed = true;
}

int32_t TEAM::compute_payroll(bool with_offers)
{
    list_organization_for_payroll();
    const auto work = [this] { return players_payroll_share(*this); };
    // Nothing the scope's walk does may change the share.
    PAYROLL_SCOPE* scope = PAYROLL_SCOPE::open_for(*this);
    int32_t total = scope != nullptr ? PAYROLL_SCOPE::keep(scope->players_share, work) : work();
    if (with_offers)
        total += get_pending_free_agent_offers();
    return total;
}

namespace team_finances_impl
{
// How many men ahead a game's charge asks for a contract.
constexpr int32_t CONTRACTS_ASKED_AHEAD = 4;

using HELD_SLOT = TEAM_KEPT_ORGANIZATION::HELD_SLOT;

// Whether the slots hold what the held slots say, and nothing else.
bool holds_slots(const int32_t* slots, const HELD_SLOT* held, const HELD_SLOT* end)
{
    int32_t i = 0;
#if defined(__SSE2__)
    // Sixteen slots at a time, a bit for each that holds anything, the held ones compared
    // in slot order.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= TEAM_ROSTER_SIZE; i += 16)
    {
        const auto* at = reinterpret_cast<const __m128i*>(slots + i);
        const __m128i first = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_loadu_si128(at), zero),
                                              _mm_cmpeq_epi32(_mm_loadu_si128(at + 1), zero));
        const __m128i second = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_loadu_si128(at + 2), zero),
                                               _mm_cmpeq_epi32(_mm_loadu_si128(at + 3), zero));
        for (uint32_t filled = ~static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(first, second))) & 0xffffu;
             filled != 0; filled &= filled - 1)
        {
            const int32_t slot = i + __builtin_ctz(filled);
            if (held == end || held->at != slot || held->id != slots[slot])
                return false;
            ++held;
        }
    }
#endif
    for (; i < TEAM_ROSTER_SIZE; ++i)
        if (slots[i] != 0)
        {
            if (held == end || held->at != i || held->id != slots[i])
                return false;
            ++held;
        }
    return held == end;
}

void keep_slots(const int32_t* slots, std::vector<HELD_SLOT>& held)
{
    for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
        if (slots[i] != 0)
            held.push_back(HELD_SLOT{i, slots[i]});
}

// Whether the club's rosters and affiliates are as they were when kept. The men are
// checked as their contracts are read.
bool holds_rosters(const TEAM& team, const TEAM_KEPT_ORGANIZATION& kept)
{
    if (kept.database != db || kept.database_serial != db->instance_serial || kept.groups.empty() ||
        kept.groups[0] != &team ||
        !holds_slots(team.active_roster, kept.active_slots.data(), kept.active_slots.data() + kept.active_slots.size()))
        return false;
    if (!affiliates_are_as_listed(team, kept.groups))
        return false;
    size_t begin = 0;
    for (size_t g = 0; g < kept.groups.size(); ++g)
    {
        const HELD_SLOT* first = kept.roster_slots.data() + begin;
        if (!holds_slots(kept.groups[g]->roster, first, kept.roster_slots.data() + kept.group_ends[g]))
            return false;
        begin = kept.group_ends[g];
    }
    return true;
}

// The organisation listed as build_organization_player_list lists it (asking the
// database for each man in the same order), each man marked as compute_payroll finds
// him on the active roster.
void keep_organization(const TEAM& team, TEAM_KEPT_ORGANIZATION& kept)
{
    kept.database = db;
    kept.database_serial = db->instance_serial;
    kept.active_slots.clear();
    keep_slots(team.active_roster, kept.active_slots);
    kept.groups.clear();
    kept.groups.push_back(&team);
    for (const int32_t affiliate_id : team.affiliates)
        if (const TEAM* affiliate = affiliate_id > 0 ? db->get_team(affiliate_id) : nullptr)
            kept.groups.push_back(affiliate);
    int32_t active[TEAM_ROSTER_SIZE];
    int32_t active_count = 0;
    for (const int32_t id : team.active_roster)
        if (id > 0)
            active[active_count++] = id;
    std::sort(active, active + active_count);
    kept.roster_slots.clear();
    kept.group_ends.clear();
    kept.members.clear();
    for (size_t g = 0; g < kept.groups.size(); ++g)
    {
        const int32_t* roster = kept.groups[g]->roster;
        keep_slots(roster, kept.roster_slots);
        kept.group_ends.push_back(kept.roster_slots.size());
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
            if (roster[i] > 0)
            {
                TEAM_KEPT_ORGANIZATION::MEMBER member;
                member.id = roster[i];
                member.player = db->get_player(roster[i]);
                if (member.player != nullptr)
                {
                    member.active = std::binary_search(active, active + active_count, member.player->id);
                    member.was_major = is_under_major_contract(member.player);
                }
                kept.members.push_back(member);
            }
    }
}

// The kept men's shares, added in the listing's order, as compute_payroll adds them; -1
// when a slot's id names another record than when kept (a man's record replaced), so the
// organisation is to be listed again. A record the database still holds under the id is
// the man it held: the database frees none it holds, and a record whose own id changed
// leaves its slot.
int64_t add_kept_shares(const TEAM_KEPT_ORGANIZATION& kept, int32_t minimum)
{
    const std::vector<TEAM_KEPT_ORGANIZATION::MEMBER>& members = kept.members;
    const int32_t count = static_cast<int32_t>(members.size());
    // The database's slots of the ids, looked up as get_player_summary looks them up; the
    // walk changes none.
    void* const* const slots = db->players.items;
    const int32_t slot_count = db->players.count;
    int32_t total = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        // The contracts lie a record apart each: one a few men on is asked for while
        // this one is added.
        if (i + CONTRACTS_ASKED_AHEAD < count)
        {
            const TEAM_KEPT_ORGANIZATION::MEMBER& ahead = members[static_cast<size_t>(i + CONTRACTS_ASKED_AHEAD)];
            if (ahead.player != nullptr)
            {
                __builtin_prefetch(&ahead.player->contract.is_major);
                if (ahead.was_major)
                    __builtin_prefetch(&ahead.player->contract.current_year);
            }
        }
        const TEAM_KEPT_ORGANIZATION::MEMBER& member = members[static_cast<size_t>(i)];
        const void* held = member.id > 0 && member.id <= slot_count ? slots[member.id - 1] : nullptr;
        if (held != member.player)
            return -1;
        const PLAYER* player = member.player;
        if (player == nullptr)
            continue;
        if (is_under_major_contract(player))
        {
            if (player->contract.years > 0)
                total += current_salary(player);
        }
        else if (member.active)
            total += minimum;
    }
    return total;
}
} // namespace team_finances_impl

// Every game of a club's season charges its payroll, while its rosters change on few
// days: the organisation is kept as the charge last listed it (the rosters as the slots
// that hold anything, a few dozen of 200 in each) and only the men's contracts are read.
// Most of an organisation's players are minor leaguers whose records no game reads: a
// check of each one's record before his contract cost a cache line a man every game.
int32_t TEAM::compute_game_payroll()
{
    using namespace team_finances_impl;
    if (db == nullptr)
        return compute_payroll(false);
    if (kept_organization == nullptr)
        kept_organization = std::make_unique<TEAM_KEPT_ORGANIZATION>();
    TEAM_KEPT_ORGANIZATION& kept = *kept_organization;
    const int32_t minimum = minimum_salary_of(this);
    int64_t total = holds_rosters(*this, kept) ? add_kept_shares(kept, minimum) : -1;
    if (total < 0)
    {
        keep_organization(*this, kept);
        total = add_kept_shares(kept, minimum);
    }
#ifndef NDEBUG
    // The same figure as the organisation listed afresh, whatever changed since the last
    // charge.
    TEAM_KEPT_ORGANIZATION fresh;
    keep_organization(*this, fresh);
    assert(total == add_kept_shares(fresh, minimum) && "a game's payroll differs from its organisation's");
#endif
    return static_cast<int32_t>(total);
}

int32_t TEAM::get_average_salary()
{
    build_organization_player_list();
    int64_t sum = 0;
    int32_t count = 0;
    for (int32_t i = 0; i < player_list.count; ++i)
    {
        const PLAYER* player = static_cast<const PLAYER*>(player_list.items[i]);
        if (player != nullptr && is_under_major_contract(player) && player->contract.years > 0)
        {
            sum += current_salary(player);
            ++count;
        }
    }
    return count == 0 ? 0 : round_to_long(static_cast<double>(sum) / count);
}

int32_t TEAM::compute_available_budget(const PTRARRAY* list, bool with_offers)
{
    int64_t payroll = 0;
    if (list != nullptr)
    {
        const int32_t minimum = minimum_salary_of(this);
        for (int32_t i = 0; i < list->count; ++i)
        {
            const PLAYER* player = static_cast<const PLAYER*>(list->items[i]);
            if (player != nullptr)
                payroll += listed_payroll_share(this, player, minimum);
        }
        if (with_offers)
            payroll += get_pending_free_agent_offers();
    }
    else
        payroll = compute_payroll(with_offers);
    return compute_available_budget_for_payroll(payroll);
}

void TEAM::get_payroll_shares(const PLAYER* player, int32_t* payroll_share, int32_t* listed_share) const
{
    *payroll_share = *listed_share = 0;
    if (player == nullptr)
        return;
    *listed_share = listed_payroll_share(this, player, minimum_salary_of(this));
    *payroll_share = payroll_share_of(player, *listed_share);
}

int32_t TEAM::compute_available_budget_for_payroll(int64_t payroll)
{
    const int64_t staff = compute_staff_salaries();
    return finances.budget - finances.staff_expenses - finances.player_expenses - finances.scouting_budget -
           prorate(this, payroll + staff);
}

int32_t TEAM::project_season_balance(const PTRARRAY* list)
{
    const int64_t revenue = static_cast<int64_t>(finances.gate_revenue) + finances.playoff_revenue +
                            finances.media_revenue + finances.merchandising_revenue + finances.cash;
    const int64_t costs = static_cast<int64_t>(finances.scouting_budget) + finances.staff_expenses +
                          finances.player_expenses + finances.stadium_expenses;
    int64_t payroll = 0;
    if (list != nullptr)
    {
        for (int32_t i = 0; i < list->count; ++i)
        {
            const PLAYER* player = static_cast<const PLAYER*>(list->items[i]);
            if (player != nullptr && is_under_major_contract(player))
                payroll += current_salary(player);
        }
    }
    else
        payroll = compute_payroll(true);
    const int64_t staff = compute_staff_salaries();
    const int64_t base = revenue - costs - prorate(this, payroll + staff);
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    const bool played = league != nullptr && league->league_state != OFFSEASON && record.g != 0;
    if (played && finances.gate_revenue != 0)
        return static_cast<int32_t>(
            base + prorate(this, static_cast<int64_t>(finances.gate_revenue) + finances.merchandising_revenue));
    return static_cast<int32_t>(base + last_finances.playoff_revenue + last_finances.gate_revenue +
                                last_finances.media_revenue);
}
