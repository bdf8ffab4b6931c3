#include "sim/playbyplay/past_career_bounds.h"

#include <unordered_map>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/world/open_season_year.h"

namespace past_career_bounds_impl
{
// One list's part as it was summed, and what it was summed under.
struct KEPT
{
    const PLAYER* player = nullptr;
    const void* const* items = nullptr;
    const void* last = nullptr;
    int32_t league_id = 0;
    int32_t before_year = 0;
    uint64_t made_at = 0;
    PAST_CAREER_PART part;
};

// What every kept part was summed under: the game and the record lists' generations (a
// list freed or sorted moves lines without telling the clock).
struct MADE_UNDER
{
    uint64_t database_serial = 0;
    uint32_t records_generation = 0;
    uint32_t order_generation = 0;

    bool operator==(const MADE_UNDER&) const = default;
};

struct STORE
{
    MADE_UNDER made_under;
    std::unordered_map<int32_t, KEPT> batting;
    std::unordered_map<int32_t, KEPT> pitching;
};

STORE& store()
{
    static STORE s;
    return s;
}

bool holds(const KEPT& kept, const PLAYER& player, const PTRARRAY& list, int32_t league_id, int32_t before_year)
{
    const SEASON_LINE_CLOCK& clock = season_line_clock();
    return kept.player == &player && kept.items == list.items && kept.league_id == league_id &&
           kept.before_year == before_year && kept.made_at <= clock.now() &&
           clock.layout_changed_at(player.id) <= kept.made_at && kept.part.lines <= list.count &&
           (kept.part.lines == 0 || list.items[kept.part.lines - 1] == kept.last);
}

template <typename LINE>
void take(KEPT& kept, const PLAYER& player, const PTRARRAY& list, int32_t league_id, int32_t before_year)
{
    kept = KEPT{};
    kept.player = &player;
    kept.items = list.items;
    kept.league_id = league_id;
    kept.before_year = before_year;
    kept.made_at = season_line_clock().now();
    int32_t lines = 0;
    for (; lines < list.count; ++lines)
    {
        const auto* line = static_cast<const LINE*>(list.items[lines]);
        if (line != nullptr && line->year >= before_year)
            break;
        if (may_count_toward_career(line, league_id))
            add_positive_counts(kept.part.sums, *line);
    }
    kept.part.lines = lines;
    kept.last = lines > 0 ? list.items[lines - 1] : nullptr;
}

template <typename LINE>
PAST_CAREER_PART get_part(std::unordered_map<int32_t, KEPT> STORE::*kind, const PLAYER& player,
                          const PTRARRAY& list, int32_t league_id)
{
    const int32_t before_year = get_first_open_season_year();
    if (before_year <= 0 || db == nullptr)
        return {};
    STORE& s = store();
    const MADE_UNDER now{db->instance_serial, get_stats_records_generation(), get_yearly_records_order_generation()};
    if (!(now == s.made_under))
    {
        s.batting.clear();
        s.pitching.clear();
        s.made_under = now;
    }
    KEPT& kept = (s.*kind)[player.id];
    if (!holds(kept, player, list, league_id, before_year))
        take<LINE>(kept, player, list, league_id, before_year);
    return kept.part;
}
} // namespace past_career_bounds_impl

PAST_CAREER_PART get_past_batting_part(const PLAYER& player, int32_t league_id)
{
    using namespace past_career_bounds_impl;
    return get_part<BASIC_BATTING_STATS>(&STORE::batting, player, player.yearly_batting_records, league_id);
}

PAST_CAREER_PART get_past_pitching_part(const PLAYER& player, int32_t league_id)
{
    using namespace past_career_bounds_impl;
    return get_part<BASIC_PITCHING_STATS>(&STORE::pitching, player, player.yearly_pitching_records, league_id);
}

void forget_past_career_bounds()
{
    past_career_bounds_impl::STORE& s = past_career_bounds_impl::store();
    s.batting.clear();
    s.pitching.clear();
    s.made_under = {};
}
