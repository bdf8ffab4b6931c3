#pragma once
// Small helpers of the roster code: the 200-slot id arrays of a team's roster groups,
// the look-ups of teams and leagues by id in the open game, and the reset of a
// player's strategy settings. Shared by the team's roster, move and release files.
#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"

namespace team_rosters_impl
{
// The organisation-wide passes ask this for every player.
inline bool holds_id(const int32_t* slots, int32_t id)
{
    return team_slots_hold(slots, TEAM_ROSTER_SIZE, id);
}

inline void clear_id(int32_t* slots, int32_t id)
{
    for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
        if (slots[i] == id)
            slots[i] = 0;
}

// The first empty slot, or -1 when every slot is taken.
inline int32_t first_free(const int32_t* slots)
{
    for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
        if (slots[i] == 0)
            return i;
    return -1;
}

// Every id of a roster group's slots, in slot order. Groups fill few of their slots:
// they are passed over sixteen at a time, a bit for each slot that holds an id, and
// the last few a block at once.
template <typename F> inline void for_each_filled_slot(const int32_t* slots, F&& f)
{
    static_assert(TEAM_ROSTER_SIZE % 8 == 0);
    int32_t block = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; block + 16 <= TEAM_ROSTER_SIZE; block += 16)
    {
        const auto* at = reinterpret_cast<const __m128i*>(slots + block);
        const __m128i first = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_loadu_si128(at), zero),
                                              _mm_cmpeq_epi32(_mm_loadu_si128(at + 1), zero));
        const __m128i second = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_loadu_si128(at + 2), zero),
                                               _mm_cmpeq_epi32(_mm_loadu_si128(at + 3), zero));
        for (uint32_t held =
                 ~static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(first, second))) & 0xffffu;
             held != 0; held &= held - 1)
            f(slots[block + __builtin_ctz(held)]);
    }
#endif
    for (; block < TEAM_ROSTER_SIZE; block += 8)
    {
        int32_t any = 0;
        for (int32_t k = 0; k < 8; ++k)
            any |= slots[block + k];
        if (any == 0)
            continue;
        for (int32_t k = 0; k < 8; ++k)
            if (slots[block + k] != 0)
                f(slots[block + k]);
    }
}

// A hashed copy of one roster group, for membership tests over a whole organisation
// without scanning the 200 slots for every player: open addressing over a table of
// more than twice the slots, 0 marking a free place (an empty slot is never held).
class GROUP_INDEX
{
  public:
    explicit GROUP_INDEX(const int32_t* slots)
    {
        for_each_filled_slot(slots, [this](int32_t id) { add(id); });
    }
    bool contains(int32_t id) const
    {
        if (id == 0)
            return false;
        for (uint32_t at = place_of(id);; at = (at + 1) & (PLACES - 1))
        {
            if (table[at] == id)
                return true;
            if (table[at] == 0)
                return false;
        }
    }

  private:
    static constexpr uint32_t PLACES = 512;
    static_assert(PLACES >= 2 * TEAM_ROSTER_SIZE && (PLACES & (PLACES - 1)) == 0);
    static uint32_t place_of(int32_t id) { return (static_cast<uint32_t>(id) * 2654435761u) >> 23; }
    void add(int32_t id)
    {
        uint32_t at = place_of(id);
        while (table[at] != 0 && table[at] != id)
            at = (at + 1) & (PLACES - 1);
        table[at] = id;
    }
    int32_t table[PLACES] = {};
};

// The records of a club's ids in turn, as db->get_player finds them (an id without one is
// passed over). Those records are mostly cold when a group is walked, and the more so the
// more men the world has kept: each look-up waits first on the database's slot of the id,
// then on the record. The slots are asked for a few ids ahead and the records (`ask`
// names the lines the walk reads) a few less, so the waits overlap.
template <int32_t SLOT_AHEAD = 8, int32_t RECORD_AHEAD = 4, typename ASK, typename F>
void for_each_player_of(const int32_t* ids, int32_t n, ASK&& ask, F&& f)
{
    if (db == nullptr)
        return;
    const PTRARRAY& records = db->players;
    for (int32_t k = 0; k < n; ++k)
    {
        // An id less one, unsigned, is below the count only for an id of a record's slot:
        // one compare for "above 0" and "not past the last".
        void* const* const items = records.items;
        const uint32_t count = static_cast<uint32_t>(records.count);
        if (k + SLOT_AHEAD < n)
            if (const uint32_t at = static_cast<uint32_t>(ids[k + SLOT_AHEAD]) - 1u; at < count)
                __builtin_prefetch(items + at);
        if (k + RECORD_AHEAD < n)
            if (const uint32_t at = static_cast<uint32_t>(ids[k + RECORD_AHEAD]) - 1u; at < count)
                if (const PLAYER* ahead = static_cast<const PLAYER*>(items[at]))
                {
                    __builtin_prefetch(&ahead->retired); // the look below at whether he is only a summary
                    ask(ahead);
                }
        // db->get_player's answer, read here: the walk runs over every club's groups
        // several times a day and the call cost more than the look-up. A retired man
        // held only as a summary still goes through it, to have his records read.
        const uint32_t at = static_cast<uint32_t>(ids[k]) - 1u;
        PLAYER* player = at < count ? static_cast<PLAYER*>(items[at]) : nullptr;
        if (player != nullptr && player->retired && !player->records_loaded &&
            player->retired_record_offset != 0)
            player = db->get_player(ids[k]);
        if (player != nullptr)
            f(player);
    }
}

// A day count from a league rule, kept within the player's byte counters.
inline uint8_t clamp_to_byte(int32_t value)
{
    return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

inline TEAM* resolve_team(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_team(id) : nullptr;
}

inline LEAGUE* resolve_league(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_league(id) : nullptr;
}

// The league whose rules the team follows: its own, or that league's parent.
inline LEAGUE* top_league_of(const TEAM* team)
{
    LEAGUE* league = resolve_league(team->league_id);
    if (league != nullptr && league->parent_league_id > 0)
        if (LEAGUE* parent = resolve_league(league->parent_league_id))
            return parent;
    return league;
}

inline void clear_strategy_settings(PLAYER* player)
{
    player->strategy_override_team = 0;
    player->strategy_stealing = 0;
    player->strategy_running = 0;
    player->strategy_bunt_for_hit = 0;
    player->strategy_sac_bunt = 0;
    player->strategy_hit_run = 0;
    player->strategy_hook_start = 0;
    player->strategy_hook_relief = 0;
    player->strategy_pitch_count = 0;
    player->strategy_only_allow_single_inning_saves = 0;
    player->strategy_pitch_around = 0;
    player->strategy_sticky_lineup = 0;
    player->strategy_sticky_position = 0;
    player->strategy_no_pinch_if_rested = 0;
    player->strategy_never_pinch_hit = 0;
    player->strategy_defensive_sub = 0;
    player->strategy_never_defensive_sub_for = 0;
}
} // namespace team_rosters_impl

namespace team_roster_moves_impl
{
// The arrival of a moved player (team_roster_moves.cpp): the first free roster slot
// (unless he holds one) and the first free active slot, the link to the team and the
// reset of his signing state.
void put_on_team(TEAM* team, PLAYER* player);
} // namespace team_roster_moves_impl
