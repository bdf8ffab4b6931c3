#include "sim/playbyplay/past_career_bounds.h"

#include "model/players/past_season_lines.h"
#include "model/players/player.h"

namespace past_career_bounds_impl
{
struct COUNTS
{
    int64_t count[4] = {};
};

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
                                                    add_positive_counts(sums.count, line);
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
