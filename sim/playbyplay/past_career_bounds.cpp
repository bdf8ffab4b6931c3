#include "sim/playbyplay/past_career_bounds.h"

#include <algorithm>
#include <limits>

#include "model/players/past_season_lines.h"
#include "model/players/player.h"

namespace past_career_bounds_impl
{
// Kept in 32 bits, so that a man's mark and sums share one cache line (a bound is read
// for most men who hit or strike out in a game, across the whole world's ids). A sum
// stops at the type's top; every count added is at least 0, and the top lies far past
// every milestone's threshold, so a stopped sum answers every bound's test as the full
// one would.
struct COUNTS
{
    uint32_t count[4] = {};
};
static_assert(sizeof(PAST_LINES_MARK) + sizeof(COUNTS) <= 64);

template <typename LINE> void add_line(COUNTS& sums, const LINE& line)
{
    int64_t counts[4] = {};
    add_positive_counts(counts, line);
    for (int32_t i = 0; i < 4; ++i)
        sums.count[i] = static_cast<uint32_t>(
            std::min<int64_t>(sums.count[i] + counts[i], std::numeric_limits<uint32_t>::max()));
}

PAST_LINES_KEEPER<COUNTS>& batting()
{
    static PAST_LINES_KEEPER<COUNTS> keeper;
    return keeper;
}

PAST_LINES_KEEPER<COUNTS>& pitching()
{
    static PAST_LINES_KEEPER<COUNTS> keeper;
    return keeper;
}

template <typename LINE>
PAST_CAREER_PART get_part(PAST_LINES_KEEPER<COUNTS>& keeper, const PLAYER& player, const PTRARRAY& list,
                          int32_t league_id, int32_t before_year)
{
    if (before_year <= 0)
        return {};
    const auto kept = keeper.template get<LINE>(player, player.id, list, league_id, before_year,
                                                [league_id](COUNTS& sums, const LINE& line)
                                                {
                                                    if (!may_count_toward_career(&line, league_id))
                                                        return;
                                                    add_line(sums, line);
                                                });
    PAST_CAREER_PART part;
    part.lines = kept.lines;
    for (int32_t i = 0; i < 4; ++i)
        part.sums[i] = kept.sums.count[i];
    return part;
}
} // namespace past_career_bounds_impl

PAST_CAREER_PART get_past_batting_part(const PLAYER& player, int32_t league_id, int32_t open_year)
{
    using namespace past_career_bounds_impl;
    return get_part<BASIC_BATTING_STATS>(batting(), player, player.yearly_batting_records, league_id,
                                         open_year);
}

PAST_CAREER_PART get_past_pitching_part(const PLAYER& player, int32_t league_id, int32_t open_year)
{
    using namespace past_career_bounds_impl;
    return get_part<BASIC_PITCHING_STATS>(pitching(), player, player.yearly_pitching_records, league_id,
                                          open_year);
}

void forget_past_career_bounds()
{
    past_career_bounds_impl::batting().forget();
    past_career_bounds_impl::pitching().forget();
}
