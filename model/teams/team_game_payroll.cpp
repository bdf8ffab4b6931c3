// The game's payroll of a club from its organisation kept between charges.
#include "model/teams/team_game_payroll.h"

#include <algorithm>
#include <cassert>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_kept_organization.h"
#include "model/world/league.h"

namespace team_game_payroll_impl
{
// How many men ahead the sum asks for a contract.
constexpr int32_t CONTRACTS_ASKED_AHEAD = 4;
// Team ids beyond this are listed afresh at every charge.
constexpr int32_t KEPT_TEAMS_MOST = 1 << 16;

// A roster's slots that hold anything, in slot order: a group's roster has 200 slots
// and a few dozen men, and its copy was compared whole, four times the cache lines.
struct HELD_SLOT
{
    int32_t at = 0;
    int32_t id = 0;
};

struct KEPT_ORGANIZATION
{
    // Sixteen bytes, four to a cache line, as the charge walks them all.
    struct MEMBER
    {
        const PLAYER* player = nullptr; // the database's record of the id then (none: left out)
        int32_t id = 0;                 // the roster slot's id
        bool active = false;            // on the club's active roster then
        // Under a major contract then: only his contract's first cache line is asked for
        // ahead otherwise (a hint for the asking, never for the money).
        bool was_major = false;
    };
    const DATABASE* database = nullptr;
    uint64_t database_serial = 0;
    // The clubs whose rosters were listed (the club, then each affiliate found), the held
    // slots of their rosters one group after another (group_ends: where each ends) and
    // those of the club's active roster, as they were.
    std::vector<const TEAM*> groups;
    std::vector<HELD_SLOT> roster_slots;
    std::vector<size_t> group_ends;
    std::vector<HELD_SLOT> active_slots;
    std::vector<MEMBER> members;
};

static_assert(sizeof(KEPT_ORGANIZATION::MEMBER) <= 16);

// Each thread keeps its own, as the engine's other kept values are.
std::vector<KEPT_ORGANIZATION>& kept_organizations()
{
    thread_local std::vector<KEPT_ORGANIZATION> kept;
    return kept;
}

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

// Whether the rosters and affiliates are as they were when kept. The men are checked
// as their contracts are read.
bool holds_rosters(const TEAM& team, const KEPT_ORGANIZATION& kept)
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
// database for each man in the same order), each man marked as the payroll finds him
// on the active roster.
void keep_organization(const TEAM& team, KEPT_ORGANIZATION& kept)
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
                KEPT_ORGANIZATION::MEMBER member;
                member.id = roster[i];
                member.player = db->get_player(roster[i]);
                if (member.player != nullptr)
                {
                    member.active = std::binary_search(active, active + active_count, member.player->id);
                    member.was_major = member.player->contract.is_major != 0;
                }
                kept.members.push_back(member);
            }
    }
}

int32_t minimum_salary_of(const TEAM& team)
{
    const LEAGUE* league = db->get_league(team.league_id);
    return league != nullptr ? static_cast<int32_t>(league->rules_minimum_salary) : 0;
}

// The kept men's shares, added in the listing's order, as compute_payroll adds them; -1
// when a slot's id names another record than when kept (a man's record replaced), so the
// organisation is to be listed again. A record the database still holds under the id
// is the man it held: the database frees none it holds, and a record whose own id
// changed leaves its slot.
int64_t add_kept_shares(const KEPT_ORGANIZATION& kept, int32_t minimum)
{
    const std::vector<KEPT_ORGANIZATION::MEMBER>& members = kept.members;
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
            const KEPT_ORGANIZATION::MEMBER& ahead = members[static_cast<size_t>(i + CONTRACTS_ASKED_AHEAD)];
            if (ahead.player != nullptr)
            {
                __builtin_prefetch(&ahead.player->contract.is_major);
                if (ahead.was_major)
                    __builtin_prefetch(&ahead.player->contract.current_year);
            }
        }
        const KEPT_ORGANIZATION::MEMBER& member = members[static_cast<size_t>(i)];
        const void* held = member.id > 0 && member.id <= slot_count ? slots[member.id - 1] : nullptr;
        if (held != member.player)
            return -1;
        const PLAYER* player = member.player;
        if (player == nullptr)
            continue;
        if (player->contract.is_major != 0)
        {
            if (player->contract.years > 0)
                total += player->contract.get_salary(player->contract.current_year);
        }
        else if (member.active)
            total += minimum;
    }
    return total;
}
} // namespace team_game_payroll_impl

int32_t work_out_game_payroll(TEAM& team)
{
    using namespace team_game_payroll_impl;
    if (db == nullptr || team.team_id < 0 || team.team_id >= KEPT_TEAMS_MOST)
        return team.compute_game_payroll();
    std::vector<KEPT_ORGANIZATION>& all = kept_organizations();
    if (static_cast<size_t>(team.team_id) >= all.size())
        all.resize(static_cast<size_t>(team.team_id) + 1);
    KEPT_ORGANIZATION& kept = all[static_cast<size_t>(team.team_id)];
    const int32_t minimum = minimum_salary_of(team);
    int64_t total = holds_rosters(team, kept) ? add_kept_shares(kept, minimum) : -1;
    if (total < 0)
    {
        keep_organization(team, kept);
        total = add_kept_shares(kept, minimum);
    }
    // The same figure as the organisation's plain walk, whatever changed since the last
    // charge.
    assert(total == team.compute_game_payroll() && "a game's payroll differs from its organisation's");
    return static_cast<int32_t>(total);
}

void forget_kept_game_payrolls()
{
    team_game_payroll_impl::kept_organizations().clear();
}
