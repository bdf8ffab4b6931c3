// A player's main position in a season, his expected batting line for lineups and his
// fielding totals at a position.
#include <cstdint>

#include "model/players/basic_fielding_stats.h"
#include "model/players/player.h"
#include "util/random_numbers.h"

namespace player_positions_impl
{
// The same sum as any total of fielding lines: capped counts, carried innings, rates.
void take_fielding_line(FIELDING_STATS* f, const BASIC_FIELDING_STATS* line) { f->add_basic(line); }

// Weighted mean in which right counts right_weight times and left once. With left 40, right 60 and
// weight 3 it gives (40 + 180) / 4 = 55; weight 1 gives 50. Integer division drops the fraction.
int32_t blend(int32_t left, int32_t right, int32_t right_weight)
{
    return (left + right_weight * right) / (right_weight + 1);
}
} // namespace player_positions_impl

int32_t PLAYER::get_main_position_in_year(int32_t year)
{
    // Read from the second fielding list, as the historical worlds keep it.
    int32_t most_games = 0;
    int32_t answer = 0;
    for (int32_t i = real_fielding_records.count - 1; i >= 0; i--)
    {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(real_fielding_records.items[i]);
        // The strict comparison settles ties: walking from the end, the line nearer the end of the
        // list keeps its place on equal games. Because most_games starts at 0, a line without
        // games can't win.
        if (line->year != year || line->g <= most_games)
            continue;
        most_games = line->g;
        answer = line->position;
    }
    // Zero means that no line with games was found for that year, so the answer comes from
    // get_best_position instead.
    if (answer != 0)
        return answer;
    return get_best_position();
}

void PLAYER::set_expected_batting_line(int32_t set_kind, bool blend_splits)
{
    using player_positions_impl::blend;
    // The result is left in batting_stats, replacing what was there, and pitching_stats is cleared
    // along with it.
    batting_stats = BATTING_STATS{};
    pitching_stats = PITCHING_STATS{};

    BATTING_RATINGS set = batting_ratings_overall;
    if (set_kind == 1 || set_kind == 2)
    {
        const BATTING_RATINGS& l = batting_ratings_vsl;
        const BATTING_RATINGS& r = batting_ratings_vsr;
        // Kind 1 takes the vsr set and kind 2 the vsl set. Kind 3 takes talent below, and other
        // values keep the overall ratings.
        set = set_kind == 1 ? r : l;
        if (blend_splits)
        {
            // Against right-handers a platoon player still sees some left-handers, and
            // the other way round.
            const int32_t w = set_kind == 1 ? 3 : 1;
            set.contact = static_cast<uint8_t>(blend(l.contact, r.contact, w));
            set.babip = static_cast<uint8_t>(blend(l.babip, r.babip, w));
            set.gap = static_cast<uint8_t>(blend(l.gap, r.gap, w));
            set.eye = static_cast<uint8_t>(blend(l.eye, r.eye, w));
            set.strikeouts = static_cast<uint8_t>(blend(l.strikeouts, r.strikeouts, w));
            set.power = static_cast<int16_t>(blend(l.power, r.power, w));
        }
    }
    else if (set_kind == 3)
        set = batting_ratings_talent;

    BATTING_RATES rates;
    batting_ratings_to_rates(&rates, &set, 550, false);
    BATTING_STATS& b = batting_stats;
    b.pa = round_to_long(rates.plate_appearances);
    b.ab = round_to_long(rates.at_bats);
    b.h = round_to_long(rates.hits);
    b.d = round_to_long(rates.doubles);
    b.t = round_to_long(rates.triples);
    b.hr = round_to_long(rates.home_runs);
    b.bb = round_to_long(rates.walks);
    b.k = round_to_long(rates.strikeouts);
    b.hp = round_to_long(rates.hit_by_pitch);
    // Singles are derived from the rounded counts, so the hit types add up to b.h exactly. With
    // 140 hits, 28 doubles, 3 triples and 17 home runs, singles are 92 and extra-base hits 48.
    b.s = b.h - b.d - b.t - b.hr;
    b.ebh = b.d + b.t + b.hr;
    b.calculate_derived();
}

void PLAYER::total_fielding_stats_for_team(int32_t team, int32_t at_position)
{
    load_records_if_needed();
    fielding_stats = FIELDING_STATS{};
    for (int32_t i = yearly_fielding_records.count - 1; i >= 0; i--)
    {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(yearly_fielding_records.items[i]);
        // Zero for the team or the position switches that filter off.
        if (team != 0 && line->team_id != team)
            continue;
        if (at_position != 0 && line->position != at_position)
            continue;
        player_positions_impl::take_fielding_line(&fielding_stats, line);
    }
}

void PLAYER::total_fielding_stats_for_league(int32_t league, int32_t at_position)
{
    load_records_if_needed();
    fielding_stats = FIELDING_STATS{};
    // Both years stay 0 when no line matches.
    working_first_year = 0;
    working_last_year = 0;
    // Any value outside 1 to 10 means all positions here, whereas the team total treats only 0
    // that way.
    const bool any_position = at_position < 1 || at_position > 10;
    bool first = true;
    for (int32_t i = 0; i < yearly_fielding_records.count; i++)
    {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(yearly_fielding_records.items[i]);
        if (league != 0 && line->league_id != league)
            continue;
        if (!any_position && line->position != at_position)
            continue;
        player_positions_impl::take_fielding_line(&fielding_stats, line);
        // The first year comes from the first matching line in list order, so the forward walk
        // matters; the last year is the highest seen.
        if (first)
            working_first_year = line->year;
        first = false;
        if (line->year > working_last_year)
            working_last_year = line->year;
    }
}
