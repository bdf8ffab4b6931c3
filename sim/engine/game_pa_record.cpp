// The plate-appearance record of the batter and the statistics lines of one plate
// appearance, shared by every play that ends one.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/players/basic_fielding_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/players/statistics_counts.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "sim/engine/league_rates_due.h"

namespace game_pa_record_impl
{
uint8_t to_byte(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

using league_rates_due::WAITING_BATTING;
using league_rates_due::WAITING_PITCHING;
static_assert(league_rates_due::POSITION_CODES == LEAGUE_POSITION_CODES);

template <class WAITING, class LINE> void take_keys(WAITING& waiting, const LINE& line)
{
    statistics_counts::take_line_keys(waiting, line);
    waiting.held = true;
}

// A waiting line may be summed when the sum added later is what adding it now would do:
// its VORP a plain +0 (a sum of others would turn the order of adding into a difference),
// and for pitching its thirds 0..2 while the totals' thirds are 0..2.
bool may_be_summed(const BATTING_STATS&, const BASIC_BATTING_STATS& line)
{
    return line.vorp == 0.0 && !std::signbit(line.vorp);
}

bool may_be_summed(const PITCHING_STATS& totals, const BASIC_PITCHING_STATS& line)
{
    return line.vorp == 0.0 && !std::signbit(line.vorp) && line.ipf <= 2 && totals.ipf >= 0 && totals.ipf <= 2;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// The counts a waiting sum widens by runs: in a line and in its sum the counts of each run
// stand side by side in the same order, 16-bit or 8-bit in the line, 32-bit in the sum.
#define KWEL_RUN_AT(TYPE, FIRST, LAST, N, WIDTH)                                                             \
    static_assert(offsetof(TYPE, LAST) - offsetof(TYPE, FIRST) == ((N) - 1) * (WIDTH))
// Batting: at-bats to walks in 16 bits, doubles to sacrifice flies in 8.
KWEL_RUN_AT(BASIC_BATTING_STATS, ab, bb, 8, sizeof(int16_t));
KWEL_RUN_AT(WAITING_BATTING, ab, bb, 8, sizeof(int32_t));
KWEL_RUN_AT(BASIC_BATTING_STATS, d, sf, 8, 1);
KWEL_RUN_AT(WAITING_BATTING, d, sf, 8, sizeof(int32_t));
// Pitching: at-bats to pitches in 16 bits (eight, then four), games to holds in 8
// (sixteen, eight, then three one by one).
KWEL_RUN_AT(BASIC_PITCHING_STATS, ab, pi, 12, sizeof(int16_t));
KWEL_RUN_AT(WAITING_PITCHING, ab, pi, 12, sizeof(int32_t));
KWEL_RUN_AT(BASIC_PITCHING_STATS, g, hld, 27, 1);
KWEL_RUN_AT(WAITING_PITCHING, g, hld, 27, sizeof(int32_t));
#undef KWEL_RUN_AT
#pragma GCC diagnostic pop

#if defined(__SSE2__)
__m128i load_16(const void* at)
{
    return _mm_loadu_si128(static_cast<const __m128i*>(at));
}

__m128i load_8(const void* at)
{
    return _mm_loadl_epi64(static_cast<const __m128i*>(at));
}

void add_four(int32_t* to, __m128i four)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_add_epi32(load_16(to), four));
}

// Eight 16-bit counts, each taken with its sign, into eight sums.
void add_eight_shorts(int32_t* to, __m128i counts)
{
    add_four(to, _mm_srai_epi32(_mm_unpacklo_epi16(counts, counts), 16));
    add_four(to + 4, _mm_srai_epi32(_mm_unpackhi_epi16(counts, counts), 16));
}

// Four 16-bit counts (the low half of counts).
void add_four_shorts(int32_t* to, __m128i counts)
{
    add_four(to, _mm_srai_epi32(_mm_unpacklo_epi16(counts, counts), 16));
}

// Eight 8-bit counts (the low half of counts).
void add_eight_bytes(int32_t* to, __m128i counts)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i shorts = _mm_unpacklo_epi8(counts, zero);
    add_four(to, _mm_unpacklo_epi16(shorts, zero));
    add_four(to + 4, _mm_unpackhi_epi16(shorts, zero));
}

// Sixteen 8-bit counts.
void add_sixteen_bytes(int32_t* to, __m128i counts)
{
    add_eight_bytes(to, counts);
    add_eight_bytes(to + 8, _mm_unpackhi_epi64(counts, counts));
}
#endif

// The batting line summed into each waiting sum given: a plate appearance's line waits in
// its position code's sum and the whole league's, read once for both.
template <class... WAITINGS> void sum_into(const BASIC_BATTING_STATS& line, WAITINGS&... to)
{
    (take_keys(to, line), ...);
#if defined(__SSE2__)
    const __m128i shorts = load_16(&line.ab);
    (add_eight_shorts(&to.ab, shorts), ...);
    // Most plate appearances hold none of the 8-bit counts (doubles to catcher's
    // interference).
    const __m128i bytes = load_8(&line.d);
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())) & 0xFF) != 0xFF || line.hp != 0 ||
        line.ci != 0)
    {
        (add_eight_bytes(&to.d, bytes), ...);
        ((to.hp += line.hp), ...);
        ((to.ci += line.ci), ...);
    }
#else
    ((to.ab += line.ab), ...);
    ((to.h += line.h), ...);
    ((to.k += line.k), ...);
    ((to.pa += line.pa), ...);
    ((to.pitches_seen += line.pitches_seen), ...);
    ((to.r += line.r), ...);
    ((to.rbi += line.rbi), ...);
    ((to.bb += line.bb), ...);
    ((to.d += line.d), ...);
    ((to.t += line.t), ...);
    ((to.hr += line.hr), ...);
    ((to.cs += line.cs), ...);
    ((to.ibb += line.ibb), ...);
    ((to.gdp += line.gdp), ...);
    ((to.sh += line.sh), ...);
    ((to.sf += line.sf), ...);
    ((to.hp += line.hp), ...);
    ((to.ci += line.ci), ...);
#endif
    ((to.sb += line.sb), ...);
    ((to.g += line.g), ...);
    ((to.gs += line.gs), ...);
}

void sum_into(WAITING_BATTING& to, const BASIC_BATTING_STATS& line)
{
    sum_into(line, to);
}

void add_thirds_to_sum(WAITING_PITCHING& to, int32_t thirds)
{
    // A plate appearance's line adds no thirds to the sum's 0..2.
    if (thirds == 0 && to.ipf >= 0 && to.ipf <= 2)
        return;
    to.ipf += thirds;
    to.ip += to.ipf / 3;
    to.ipf %= 3;
}

void sum_into(WAITING_PITCHING& to, const BASIC_PITCHING_STATS& line)
{
    take_keys(to, line);
#if defined(__SSE2__)
    add_eight_shorts(&to.ab, load_16(&line.ab));
    add_four_shorts(&to.er, load_8(&line.er));
    // Most plate appearances and outs hold none of the 8-bit counts (games to holds).
    const __m128i bytes = load_16(&line.g);
    const __m128i more_bytes = load_16(reinterpret_cast<const unsigned char*>(&line.hld) + 1 - 16);
    const __m128i zero = _mm_setzero_si128();
    if (_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(bytes, zero), _mm_cmpeq_epi8(more_bytes, zero))) != 0xFFFF)
    {
        add_sixteen_bytes(&to.g, bytes);
        add_eight_bytes(&to.gf, load_8(&line.gf));
        to.sb += line.sb;
        to.cs += line.cs;
        to.hld += line.hld;
    }
#else
    to.ab += line.ab;
    to.tb += line.tb;
    to.ha += line.ha;
    to.k += line.k;
    to.bf += line.bf;
    to.rs += line.rs;
    to.bb += line.bb;
    to.r += line.r;
    to.er += line.er;
    to.gb += line.gb;
    to.fb += line.fb;
    to.pi += line.pi;
    to.g += line.g;
    to.gs += line.gs;
    to.w += line.w;
    to.l += line.l;
    to.s += line.s;
    to.sa += line.sa;
    to.da += line.da;
    to.sh += line.sh;
    to.sf += line.sf;
    to.ta += line.ta;
    to.hra += line.hra;
    to.bk += line.bk;
    to.ci += line.ci;
    to.iw += line.iw;
    to.wp += line.wp;
    to.hp += line.hp;
    to.gf += line.gf;
    to.dp += line.dp;
    to.qs += line.qs;
    to.svo += line.svo;
    to.bs += line.bs;
    to.ra += line.ra;
    to.cg += line.cg;
    to.sho += line.sho;
    to.sb += line.sb;
    to.cs += line.cs;
    to.hld += line.hld;
#endif
    to.ip += line.ip;
    add_thirds_to_sum(to, line.ipf);
}

using league_rates_due::add_waiting;

// Adds a line into league totals, their rates left to wait (bit set in *due) while the
// line allows it and nothing reads them in between (may_wait), worked out first once a
// line must be added with them. A line that waits is summed beside the totals while it
// may be.
template <class TOTALS, class LINE, class WAITING>
void add_to_league_totals(TOTALS& totals, const LINE& line, uint32_t bit, bool may_wait, uint32_t* due,
                          WAITING& waiting)
{
    if (may_wait && league_rates_due::may_wait(totals, line))
    {
        *due |= bit;
        if (may_be_summed(totals, line))
        {
            sum_into(waiting, line);
            return;
        }
        add_waiting(totals, waiting);
        totals.add_basic_counts(&line);
        return;
    }
    add_waiting(totals, waiting);
    if ((*due & bit) != 0)
    {
        totals.derive_after_adding();
        *due &= ~bit;
    }
    totals.add_basic(&line);
}

// The thirds counted by add_league_third, added one by one as each third's own line would
// add it (its keys are all 0 and its value +0): into the waiting sum while it may take
// them, else into the totals.
[[gnu::noinline]] void add_thirds_now(GAME& game)
{
    PITCHING_STATS& totals = game.league->league_pitching_totals;
    WAITING_PITCHING& waiting = game.league_pitching_waiting;
    if (totals.ipf >= 0 && totals.ipf <= 2)
    {
        // The keys of a line of one third alone, all 0.
        static const BASIC_PITCHING_STATS keyless;
        take_keys(waiting, keyless);
        add_thirds_to_sum(waiting, game.league_thirds_due);
        game.league_thirds_due = 0;
        return;
    }
    add_waiting(totals, waiting);
    statistics_counts::take_line_keys(totals, BASIC_PITCHING_STATS());
    for (; game.league_thirds_due > 0; --game.league_thirds_due)
        statistics_counts::add_innings(totals.ip, totals.ipf, 0, 1);
    totals.vorp += 0.0;
}

// Asked before every pitching line goes in: most find none due.
inline void add_thirds_due(GAME& game)
{
    if (game.league_thirds_due != 0)
        add_thirds_now(game);
}
} // namespace game_pa_record_impl

void league_rates_due::sum_waiting(WAITING_BATTING& waiting, const BASIC_BATTING_STATS& line)
{
    game_pa_record_impl::sum_into(waiting, line);
}

void league_rates_due::sum_waiting(WAITING_PITCHING& waiting, const BASIC_PITCHING_STATS& line)
{
    game_pa_record_impl::sum_into(waiting, line);
}

void league_rates_due::add_waiting(BATTING_STATS& totals, WAITING_BATTING& waiting)
{
    if (!waiting.held)
        return;
    statistics_counts::take_line_keys(totals, waiting);
    statistics_counts::add_batting_counts_tested(totals, waiting, true);
    waiting = WAITING_BATTING();
}

void league_rates_due::add_waiting(PITCHING_STATS& totals, WAITING_PITCHING& waiting)
{
    if (!waiting.held)
        return;
    statistics_counts::take_line_keys(totals, waiting);
    statistics_counts::add_pitching_counts_tested(totals, waiting, true, true);
    waiting = WAITING_PITCHING();
}

void GAME::make_plate_appearance_record(int32_t result)
{
    using game_pa_record_impl::to_byte;
    SHORT_BATTING_STATS& record = work_short_batting;
    record = SHORT_BATTING_STATS();
    record.game_id = scheduled_game != nullptr ? scheduled_game->game_id : 0;
    record.pitcher_id = current_pitcher != nullptr ? current_pitcher->id : 0;
    record.team_id = static_cast<int16_t>(current_batter != nullptr ? current_batter->team_id : 0);
    record.balls = to_byte(balls);
    record.strikes = to_byte(strikes);
    record.result = to_byte(result);
    record.runner_on_first = runner_on[0] != nullptr ? 1 : 0;
    record.runner_on_second = runner_on[1] != nullptr ? 1 : 0;
    record.runner_on_third = runner_on[2] != nullptr ? 1 : 0;
    record.close_game = std::abs(get_runs(0) - get_runs(1)) <= 3 ? 1 : 0;
    record.inning = to_byte(get_inning());
    record.outs = to_byte(outs);
    // The pinch-hitting split of the season reads this mark.
    record.pinch_hit =
        current_batter != nullptr && current_batter->game.game_position == GAME_POSITION_PINCH_HITTER;
    if (current_batter != nullptr)
        current_batter->add_plate_appearance_record(&record, league_game_logs > 1);
}

void GAME::file_batter_line(int32_t result, bool sacrifice)
{
    PLAYER* batter = current_batter;
    if (batter == nullptr)
        return;
    batter->record_game_batting(&work_batting, scheduled_game);
    if (league_game_logs > 2 && current_pitcher != nullptr)
        batter->record_batting_vs_pitcher(scheduled_game, current_pitcher->id, result, sacrifice);
    if (get_game_type() != GAME_TYPE_REGULAR_SEASON || league == nullptr)
        return;
    // Element 0 totals the whole league; the others hold the batters of one game position.
    const int32_t position = batter->game.game_position;
    add_league_batting_lines(position > 0 && position < LEAGUE_POSITION_CODES ? position : 0, work_batting);
}

void GAME::file_pitcher_line()
{
    if (current_pitcher == nullptr)
        return;
    current_pitcher->record_game_pitching(&out_credit, scheduled_game, batter_bats_left != 0);
    if (get_game_type() == GAME_TYPE_REGULAR_SEASON && league != nullptr)
        add_league_pitching(out_credit);
}

namespace game_pa_record_impl
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// The 16-bit counts a waiting line may not hold below 0 stand side by side: at-bats to
// games started, innings to pitches.
static_assert(offsetof(BASIC_BATTING_STATS, gs) - offsetof(BASIC_BATTING_STATS, ab) == 10 * sizeof(int16_t));
static_assert(offsetof(BASIC_PITCHING_STATS, pi) - offsetof(BASIC_PITCHING_STATS, ip) == 12 * sizeof(int16_t));
#pragma GCC diagnostic pop

// Whether any of N 16-bit counts standing side by side from the first is below 0.
template <std::size_t N> bool is_any_below_zero(const int16_t& first)
{
    static_assert(N > 8 && N <= 16);
    const auto* at = reinterpret_cast<const unsigned char*>(&first);
#if defined(__SSE2__)
    // Two reads of eight counts, from the first and up to the last, overlapping in the
    // middle: a sign bit of any count is in the high byte of its place.
    const __m128i counts = _mm_or_si128(load_16(at), load_16(at + (N - 8) * sizeof(int16_t)));
    return (_mm_movemask_epi8(counts) & 0xAAAA) != 0;
#else
    for (std::size_t i = 0; i < N; ++i)
    {
        int16_t count;
        std::memcpy(&count, at + i * sizeof(int16_t), sizeof count);
        if (count < 0)
            return true;
    }
    return false;
#endif
}
} // namespace game_pa_record_impl

bool league_rates_due::may_wait(const BATTING_STATS&, const BASIC_BATTING_STATS& line)
{
    // The narrow counts of a line cannot be below 0: at-bats, hits, strikeouts, plate
    // appearances, pitches seen, runs, runs batted in, walks, steals, games and starts.
    return !game_pa_record_impl::is_any_below_zero<11>(line.ab) && line.h <= line.ab;
}

bool league_rates_due::may_wait(const PITCHING_STATS& totals, const BASIC_PITCHING_STATS& line)
{
    // Innings, at-bats, total bases, hits, strikeouts, batters faced, run support, walks,
    // runs, earned runs, ground and fly balls and pitches.
    return totals.ab >= 0 && !game_pa_record_impl::is_any_below_zero<13>(line.ip) &&
           line.k + line.hra <= line.ab;
}

void GAME::add_league_batting(int32_t position, const BASIC_BATTING_STATS& line)
{
    game_pa_record_impl::add_to_league_totals(league->position_batting_totals[position], line, 1u << position,
                                              plays_in_one_go && other_games.games.count == 0,
                                              &league_rates_due, league_batting_waiting[position]);
}

void GAME::add_league_batting_lines(int32_t position, const BASIC_BATTING_STATS& line)
{
    using namespace game_pa_record_impl;
    // Whether a batting line may wait or be summed depends on the line alone, so both
    // totals take the same path: the usual one, summed into both waiting sums, is
    // decided once.
    BATTING_STATS* totals = league->position_batting_totals;
    if (plays_in_one_go && other_games.games.count == 0 && league_rates_due::may_wait(totals[0], line) &&
        may_be_summed(totals[0], line))
    {
        league_rates_due |= (1u << position) | 1u;
        if (position > 0)
            sum_into(line, league_batting_waiting[position], league_batting_waiting[0]);
        else
            sum_into(line, league_batting_waiting[0]);
        return;
    }
    if (position > 0)
        add_league_batting(position, line);
    add_league_batting(0, line);
}

void GAME::add_league_pitching(const BASIC_PITCHING_STATS& line)
{
    game_pa_record_impl::add_thirds_due(*this);
    game_pa_record_impl::add_to_league_totals(league->league_pitching_totals, line, LEAGUE_RATES_PITCHING,
                                              plays_in_one_go && other_games.games.count == 0,
                                              &league_rates_due, league_pitching_waiting);
}

void GAME::add_league_third()
{
    // A line of one third and nothing else may wait whenever the totals' at-bats are not
    // below 0, and nothing changes those while thirds are counted: counting it and adding
    // its third later, before any other line, leaves the totals as adding it now would.
    PITCHING_STATS& totals = league->league_pitching_totals;
    if (plays_in_one_go && other_games.games.count == 0 && totals.ab >= 0)
    {
        ++league_thirds_due;
        league_rates_due |= LEAGUE_RATES_PITCHING;
        return;
    }
    BASIC_PITCHING_STATS third;
    third.ipf = 1;
    add_league_pitching(third);
}

void GAME::settle_league_rates()
{
    game_pa_record_impl::add_thirds_due(*this);
    if (league_rates_due == 0)
        return;
    if (league != nullptr)
    {
        for (int32_t position = 0; position < LEAGUE_POSITION_CODES; ++position)
            if ((league_rates_due & (1u << position)) != 0)
            {
                league_rates_due::add_waiting(league->position_batting_totals[position],
                                                 league_batting_waiting[position]);
                league->position_batting_totals[position].derive_after_adding();
            }
        if ((league_rates_due & LEAGUE_RATES_PITCHING) != 0)
        {
            league_rates_due::add_waiting(league->league_pitching_totals, league_pitching_waiting);
            league->league_pitching_totals.derive_after_adding();
        }
    }
    league_rates_due = 0;
}

void GAME::record_hit_statistics(int32_t result)
{
    work_batting = BASIC_BATTING_STATS();
    work_batting.pa = 1;
    work_batting.ab = 1;
    work_batting.h = 1;
    out_credit = BASIC_PITCHING_STATS();
    out_credit.bf = 1;
    out_credit.ab = 1;
    out_credit.ha = 1;
    switch (result)
    {
    case PA_DOUBLE:
        work_batting.d = 1;
        out_credit.da = 1;
        break;
    case PA_TRIPLE:
        work_batting.t = 1;
        out_credit.ta = 1;
        break;
    case PA_HOME_RUN:
        work_batting.hr = 1;
        out_credit.hra = 1;
        break;
    default:
        out_credit.sa = 1;
        break;
    }
    file_batter_line(result, false);
    file_pitcher_line();
    ++half_hits;
    if (scheduled_game != nullptr)
    {
        uint8_t& hits = batting_side == 0 ? scheduled_game->hits0 : scheduled_game->hits1;
        if (hits < 255)
            ++hits;
    }
}

void GAME::credit_triple_play(int32_t position)
{
    // No chance: a triple play adds nothing to the total chances.
    PLAYER* player = get_fielding_player(position);
    if (player == nullptr)
        return;
    if (BASIC_FIELDING_STATS* line = player->game_fielding_line; line != nullptr)
        ++line->tp;
    if (get_game_type() == GAME_TYPE_REGULAR_SEASON)
        if (BASIC_FIELDING_STATS* record = player->game_fielding_record; record != nullptr)
            ++record->tp;
}
