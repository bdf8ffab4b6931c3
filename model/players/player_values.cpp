// A player's values: what his ratings are worth as a hitter or pitcher, blended with
// his recent statistics, and the grades, stars, class and expectation made from them.
// Every computer decision about a player starts here, so the calculation allocates
// nothing and reads each statistics list once.
#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_grades.h"
#include "model/players/player_level_totals.h"
#include "model/players/season_player_index.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "util/random_numbers.h"
#include "util/rating_scales.h"

namespace player_values_impl
{
// A ratings value blended with a statistics part already worked out: the cached blend,
// and the kept judgement's blend again when only the parts changed.
int32_t blend_with_worked_out_part(int16_t part, int16_t stats_mod, double ratings_value)
{
    return part + round_to_long((100 - stats_mod) * ratings_value / 100.0);
}

constexpr int32_t VALUE_MAX = 2500;
constexpr int32_t KIND_PITCHING = 0;
constexpr int32_t KIND_OVERALL = 1;
constexpr int32_t CODE_ALL_PITCHERS = 1;
constexpr int32_t CODE_ALL_HITTERS = 10;
constexpr uint8_t SPLIT_REGULAR_SEASON = 1;
constexpr int32_t LEVELS = 9;
constexpr int32_t SEASONS = 3;
static_assert(LEVELS == LEVEL_TOTAL_LEVELS && SEASONS == LEVEL_TOTAL_SEASONS, "the blend reads every level total");
constexpr int32_t GAMES_WITHOUT_LEAGUE = 150;
constexpr int32_t PLATE_APPEARANCES_WITHOUT_LEAGUE = 500;
// The world's weights when no world is open: this year, last year, two years ago,
// ratings.
constexpr int32_t DEFAULT_WEIGHTS[4] = {50, 15, 5, 30};
// Baselines of a level (1..9) when the league of the statistics is gone.
constexpr int32_t DEFAULT_BASELINES[LEVELS + 1] = {0, 1300, 1100, 900, 750, 600, 500, 1000, 700, 0};

int32_t clamp_value(int32_t v)
{
    return std::clamp(v, 0, VALUE_MAX);
}

int16_t to_int16(int32_t v)
{
    return static_cast<int16_t>(std::clamp(v, static_cast<int32_t>(INT16_MIN), static_cast<int32_t>(INT16_MAX)));
}

LEAGUE* find_league(int32_t league_id)
{
    return db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
}

// The league, replaced by its parent when it has one.
LEAGUE* find_top_league(int32_t league_id)
{
    return db != nullptr ? db->get_rules_league(league_id) : nullptr;
}

int32_t get_level(const LEAGUE* league, int32_t code)
{
    if (league == nullptr || code < 0 || code >= LEAGUE_POSITION_CODES)
        return 0;
    return league->position_value_avg[code];
}

// Runs above replacement per plate appearance of a batting total, estimated from its
// rates when the total carries none.
double get_batting_runs(const BATTING_STATS& b)
{
    if (b.vorp != 0.0)
        return b.vorp;
    if (b.avg >= 1.0)
        return 0.0;
    const double obp = b.obp;
    return b.pa / 650.0 *
               (((obp + 2.64) / 9.0 / (6.36 - obp) * (b.slg * (1.0 - obp) / (1.0 - b.avg) + 3.0628571428571427) -
                 0.18857142857142858) *
                    4131.0 +
                20.365388352373227) +
           0.3 * (b.sb - 2.0 * b.cs);
}

struct RUNNING
{
    int32_t attempts = 0;
    int32_t caught = 0;
};
// The season and level totals of the last statistics part worked out, and whose they
// are: the two parts of one refresh read the same records.
struct KEPT_LEVEL_TOTALS
{
    BATTING_LEVEL_TOTALS batting;
    PITCHING_LEVEL_TOTALS pitching;
    const PLAYER* owner = nullptr;
    int32_t latest_year = 0;
    bool pitcher = false;
    bool within_refresh = false;
};

KEPT_LEVEL_TOTALS& kept_level_totals()
{
    static thread_local KEPT_LEVEL_TOTALS kept;
    return kept;
}

// What the players' day keeps its season performances against: the figures of the
// leagues, clubs and parks they read, as the day's walk began, and their generation.
struct SEASON_PERFORMANCE_KEEPING
{
    std::vector<uint64_t> world_inputs;
    uint32_t world_generation = 0;
    // The same without the leagues' averages by position, which every game day moves:
    // what the kept parts of a season before are scored against besides those.
    std::vector<uint64_t> place_inputs;
    uint32_t places_generation = 0;
    uint64_t database_serial = 0;
    bool held = false;
    SEASON_PERFORMANCE_COUNTS counts;
    // The primary league as the day's walk began: a player without a league reads its
    // season, and nothing in the walk changes which league it is.
    LEAGUE* primary = nullptr;
    // The season year every league of the game stands in as the day's walk began, 0 when
    // they differ, and a generation that moves whenever a walk finds it moved. A game adds
    // its counts into lines of its league's season and seasons only go forward, so while
    // the generation stands every count added since an earlier walk is in lines of that
    // season.
    int32_t common_season_year = 0;
    uint32_t season_years_generation = 0;
    // The earliest season year of the leagues as the day's walk began (0 without
    // leagues), and a generation that moves whenever a walk finds it moved. No game adds
    // counts into a line of a year before it, and seasons only go forward: while the
    // generation stands, lines of those years changed only as the clock saw, even on the
    // days some leagues have gone on into their next season and others not.
    int32_t first_open_year = 0;
    uint32_t first_open_generation = 0;
};

SEASON_PERFORMANCE_KEEPING& season_performance_keeping()
{
    static SEASON_PERFORMANCE_KEEPING keeping;
    return keeping;
}

// What the statistics parts read of one season and level's total: its time (plate
// appearances, innings), its runs and its league. Only totals with time are kept: the
// others count nothing.
struct KEPT_LINE_SUM
{
    double time = 0.0;
    double runs = 0.0;
    int32_t league_id = 0;
};

// A player's line sums by season back and level as the players' day last summed them,
// with what they were summed from: the player, his list's slots and count, the clock's
// reading (his lists freed or erased are a change of his on it), the game and the lists'
// order generation, the latest season and whether he was summed as a pitcher. His
// working total, which the walk leaves as its last level's total of a season, is then
// the empty one: a man with lines at the last level is not kept, nor one with more
// totals than it holds.
struct KEPT_BLEND_LINES
{
    static constexpr int32_t MOST = 8;
    const PLAYER* player = nullptr;
    void* const* items = nullptr;
    uint64_t made_at = 0;
    uint64_t database_serial = 0;
    uint32_t order_generation = 0;
    int32_t count = -1; // -1: none kept
    int32_t latest_year = 0;
    uint32_t filled = 0; // level_total_bit of each total kept, in that order in sums
    uint32_t season_years_generation = 0;
    bool pitcher = false;
    KEPT_LINE_SUM sums[MOST];
};

// By player id; ids beyond this are never kept.
constexpr int32_t MOST_KEPT_BLEND_ID = 1 << 22;

std::vector<KEPT_BLEND_LINES>& kept_blend_lines()
{
    static std::vector<KEPT_BLEND_LINES> kept;
    return kept;
}

const PTRARRAY& lines_summed_for(const PLAYER& player, bool pitcher)
{
    return pitcher ? player.yearly_pitching_records : player.yearly_batting_records;
}

KEPT_LINE_SUM sum_of_batting_total(const BATTING_STATS& b)
{
    return {static_cast<double>(b.pa), get_batting_runs(b), b.league_id};
}

KEPT_LINE_SUM sum_of_pitching_total(const PITCHING_STATS& p)
{
    return {p.ip + p.ipf * 0.3333, p.vorp != 0.0 ? p.vorp : (p.ip + p.ipf * 0.333) / 9.0 * (5.2 - p.era),
            p.league_id};
}

enum class BLEND_LINES_HOLD
{
    NONE,
    PAST_SEASONS, // only counts were added since, all into lines of the latest season
    ALL,
};

BLEND_LINES_HOLD kept_blend_lines_hold(const KEPT_BLEND_LINES& kept, const PLAYER& player, int32_t latest_year,
                                       bool pitcher, bool in_common_season)
{
    const PTRARRAY& lines = lines_summed_for(player, pitcher);
    const SEASON_LINE_CLOCK& clock = season_line_clock();
    if (kept.count < 0 || kept.player != &player || kept.items != lines.items || kept.count != lines.count ||
        kept.latest_year != latest_year || kept.pitcher != pitcher || player.records_loaded == 0 ||
        kept.database_serial != db->instance_serial ||
        kept.order_generation != get_yearly_records_order_generation() || kept.made_at > clock.now())
        return BLEND_LINES_HOLD::NONE;
    if (kept.made_at >= clock.changed_at(player.id))
        return BLEND_LINES_HOLD::ALL;
    // No line came, went or moved: a game's counts went into lines of the season every
    // league stands in, which is his latest (summed again) or the one after it (not summed).
    if (in_common_season && kept.season_years_generation == season_performance_keeping().season_years_generation &&
        kept.made_at >= clock.layout_changed_at(player.id))
        return BLEND_LINES_HOLD::PAST_SEASONS;
    return BLEND_LINES_HOLD::NONE;
}

// His latest season's totals by level as the walk of all three seasons sums them: its
// lines from the newest back, passing over later seasons', up to the first of an earlier
// season (the walk takes no line of a season after one of an earlier season was seen).
// False when a line is at the last level (not kept).
template <typename LINE, typename TOTAL>
bool sum_latest_season(const PTRARRAY& lines, int32_t latest_year, TOTAL (&at)[LEVELS + 1], uint32_t* filled)
{
    for (int32_t i = lines.count - 1; i >= 0; --i)
    {
        const auto* line = static_cast<const LINE*>(lines.items[i]);
        if (line == nullptr)
            continue;
        if (line->year > latest_year)
            continue;
        if (line->year < latest_year)
            break;
        if (line->level_id < 1 || line->level_id > LEVELS ||
            (line->split_id != SPLIT_REGULAR_SEASON && line->split_id != 0))
            continue;
        if (line->level_id == LEVELS)
            return false;
        at[line->level_id].add_basic(line);
        *filled |= level_total_bit(0, line->level_id);
    }
    return true;
}

// The kept sums with the latest season's summed again from his lines; false when they
// do not fit or a line is at the last level.
template <typename LINE, typename TOTAL, typename SUM>
bool resum_latest_season(const PLAYER& player, KEPT_BLEND_LINES* kept, SUM sum_of)
{
    // Totals of every level stand ready empty: most men fill one, which alone is emptied
    // again afterwards, instead of every level's total being made anew each time.
    static thread_local TOTAL at[LEVELS + 1];
    uint32_t latest_filled = 0;
    const bool summed =
        sum_latest_season<LINE>(lines_summed_for(player, kept->pitcher), kept->latest_year, at, &latest_filled);
    KEPT_LINE_SUM latest[LEVELS + 1];
    for (int32_t k = 1; k <= LEVELS; ++k)
        if ((latest_filled & level_total_bit(0, k)) != 0)
        {
            latest[k] = sum_of(at[k]);
            at[k] = TOTAL{};
        }
    if (!summed)
        return false;
    constexpr uint32_t LATEST_BITS = (uint32_t{1} << (LEVELS + 1)) - 1;
    KEPT_LINE_SUM sums[KEPT_BLEND_LINES::MOST];
    uint32_t filled = 0;
    int32_t n = 0;
    for (int32_t k = 1; k <= LEVELS; ++k)
    {
        if ((latest_filled & level_total_bit(0, k)) == 0)
            continue;
        const KEPT_LINE_SUM& sum = latest[k];
        if (sum.time <= 0.0)
            continue;
        sums[n++] = sum; // at most LEVELS - 1 of them, within MOST
        filled |= level_total_bit(0, k);
    }
    // The earlier seasons' sums follow the latest's, in the order of their bits.
    const int32_t earlier = std::popcount(kept->filled & ~LATEST_BITS);
    if (n + earlier > KEPT_BLEND_LINES::MOST)
        return false;
    const int32_t first_earlier = std::popcount(kept->filled & LATEST_BITS);
    for (int32_t i = 0; i < earlier; ++i)
        sums[n + i] = kept->sums[first_earlier + i];
    std::copy(sums, sums + n + earlier, kept->sums);
    kept->filled = filled | (kept->filled & ~LATEST_BITS);
    kept->made_at = season_line_clock().now();
    kept->season_years_generation = season_performance_keeping().season_years_generation;
    return true;
}

// The kept sums of the player while the players' day holds them (his latest season's
// summed again when only its counts moved), else null.
const KEPT_BLEND_LINES* find_kept_blend_lines(const PLAYER& player, const LEAGUE* league, int32_t latest_year,
                                              bool pitcher)
{
    std::vector<KEPT_BLEND_LINES>& kept = kept_blend_lines();
    const SEASON_PERFORMANCE_KEEPING& keeping = season_performance_keeping();
    if (!keeping.held || db == nullptr || player.id <= 0 || static_cast<size_t>(player.id) >= kept.size())
        return nullptr;
    KEPT_BLEND_LINES& mine = kept[static_cast<size_t>(player.id)];
    const bool in_common_season = league != nullptr && keeping.common_season_year != 0 &&
                                  (latest_year == keeping.common_season_year ||
                                   latest_year == keeping.common_season_year - 1);
    switch (kept_blend_lines_hold(mine, player, latest_year, pitcher, in_common_season))
    {
    case BLEND_LINES_HOLD::ALL:
        return &mine;
    case BLEND_LINES_HOLD::PAST_SEASONS:
    {
        const bool resummed =
            pitcher ? resum_latest_season<BASIC_PITCHING_STATS, PITCHING_STATS>(player, &mine, sum_of_pitching_total)
                    : resum_latest_season<BASIC_BATTING_STATS, BATTING_STATS>(player, &mine, sum_of_batting_total);
        if (!resummed)
        {
            mine.count = -1;
            return nullptr;
        }
        ++season_performance_keeping().counts.line_sums_latest_resummed;
        return &mine;
    }
    default:
        return nullptr;
    }
}

// Keeps what one walk of the player's lines summed, within the players' day.
// Answers the kept sums, or null when none were kept.
template <typename TOTALS, typename SUM>
const KEPT_BLEND_LINES* keep_blend_lines(const PLAYER& player, int32_t latest_year, bool pitcher,
                                         const TOTALS& totals, SUM sum_of)
{
    if (!season_performance_keeping().held || db == nullptr || player.id <= 0 || player.id >= MOST_KEPT_BLEND_ID ||
        player.records_loaded == 0 || latest_year - (LEVEL_TOTAL_SEASONS - 1) <= 0)
        return nullptr;
    std::vector<KEPT_BLEND_LINES>& kept = kept_blend_lines();
    if (static_cast<size_t>(player.id) >= kept.size())
        kept.resize(static_cast<size_t>(player.id) + 1 + kept.size() / 4);
    KEPT_BLEND_LINES& mine = kept[static_cast<size_t>(player.id)];
    mine.count = -1;
    uint32_t filled = 0;
    int32_t n = 0;
    for (int32_t j = 0; j < LEVEL_TOTAL_SEASONS; ++j)
    {
        if ((totals.filled & level_total_bit(j, LEVELS)) != 0)
            return nullptr;
        for (int32_t k = 1; k <= LEVELS; ++k)
        {
            if ((totals.filled & level_total_bit(j, k)) == 0)
                continue;
            const KEPT_LINE_SUM sum = sum_of(totals.at[j][k]);
            if (sum.time <= 0.0)
                continue;
            if (n == KEPT_BLEND_LINES::MOST)
                return nullptr;
            mine.sums[n++] = sum;
            filled |= level_total_bit(j, k);
        }
    }
    const PTRARRAY& lines = lines_summed_for(player, pitcher);
    mine.player = &player;
    mine.items = lines.items;
    mine.count = lines.count;
    mine.made_at = season_line_clock().now();
    mine.database_serial = db->instance_serial;
    mine.order_generation = get_yearly_records_order_generation();
    mine.latest_year = latest_year;
    mine.season_years_generation = season_performance_keeping().season_years_generation;
    mine.pitcher = pitcher;
    mine.filled = filled;
    return &mine;
}

template <typename T> void put_bits(std::vector<uint64_t>* out, const T& value)
{
    static_assert(sizeof(T) <= sizeof(uint64_t));
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    out->push_back(bits);
}

// Everything of the open game that a hitter's season performance reads besides his own
// record and lines: which league each id finds (the cache first, then the list) with its
// average OPS by position and its schedule's length, which club and park each id finds,
// each club's park and each park's factors.
void read_world_inputs(std::vector<uint64_t>* out, bool with_averages)
{
    out->clear();
    put_bits(out, db);
    if (db == nullptr)
        return;
    put_bits(out, db->world);
    // What each id below the cache's size finds: the cached league, else the first of
    // the list with that id (a look-up that fills the cache finds the same).
    const PTRARRAY* list = db->world != nullptr ? &db->world->leagues : nullptr;
    for (int32_t id = 0; id < DATABASE_LEAGUE_CACHE_SIZE; ++id)
    {
        const LEAGUE* found = db->league_cache[id];
        for (int32_t i = 0; found == nullptr && list != nullptr && i < list->count; ++i)
        {
            const auto* league = static_cast<const LEAGUE*>(list->items[i]);
            if (league != nullptr && league->league_id == id)
                found = league;
        }
        put_bits(out, found);
    }
    if (db->world != nullptr)
    {
        const PTRARRAY& leagues = db->world->leagues;
        put_bits(out, leagues.count);
        for (int32_t i = 0; i < leagues.count; ++i)
        {
            const auto* league = static_cast<const LEAGUE*>(leagues.items[i]);
            put_bits(out, league);
            if (league == nullptr)
                continue;
            put_bits(out, league->league_id);
            put_bits(out, league->rules_schedule_games_per_team);
            if (with_averages)
                for (const BATTING_STATS& totals : league->position_batting_totals)
                    put_bits(out, totals.ops);
        }
    }
    put_bits(out, db->teams.count);
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        const auto* team = static_cast<const TEAM*>(db->teams.items[i]);
        put_bits(out, team);
        if (team != nullptr)
            put_bits(out, team->park_id);
    }
    put_bits(out, db->parks.count);
    for (int32_t i = 0; i < db->parks.count; ++i)
    {
        const auto* park = static_cast<const PARK*>(db->parks.items[i]);
        put_bits(out, park);
        if (park == nullptr)
            continue;
        for (const double factor : {park->avg_l, park->avg_r, park->d, park->t, park->hr_r, park->hr_l})
            put_bits(out, factor);
    }
}
} // namespace player_values_impl

SEASON_PERFORMANCE_DAY::SEASON_PERFORMANCE_DAY()
{
    using namespace player_values_impl;
    SEASON_PERFORMANCE_KEEPING& keeping = season_performance_keeping();
    std::vector<uint64_t> now;
    read_world_inputs(&now, true);
    std::vector<uint64_t> places;
    read_world_inputs(&places, false);
    const uint64_t serial = db != nullptr ? db->instance_serial : 0;
    if (places != keeping.place_inputs || serial != keeping.database_serial)
    {
        ++keeping.places_generation;
        keeping.place_inputs = std::move(places);
    }
    if (now != keeping.world_inputs || serial != keeping.database_serial)
    {
        ++keeping.world_generation;
        keeping.world_inputs = std::move(now);
        keeping.database_serial = serial;
    }
    keeping.held = db != nullptr;
    keeping.primary = db != nullptr ? db->get_primary_league() : nullptr;
    int32_t common = 0;
    int32_t earliest = 0;
    if (db != nullptr && db->world != nullptr)
    {
        const PTRARRAY& leagues = db->world->leagues;
        bool first = true;
        bool differ = false;
        for (int32_t i = 0; i < leagues.count; ++i)
        {
            const auto* league = static_cast<const LEAGUE*>(leagues.items[i]);
            if (league == nullptr)
                continue;
            if (!first && league->season_year != common)
                differ = true;
            if (first || league->season_year < earliest)
                earliest = league->season_year;
            common = league->season_year;
            first = false;
        }
        if (differ)
            common = 0;
    }
    if (common != keeping.common_season_year)
        ++keeping.season_years_generation;
    keeping.common_season_year = common;
    if (earliest != keeping.first_open_year)
        ++keeping.first_open_generation;
    keeping.first_open_year = earliest;
}

SEASON_PERFORMANCE_DAY::~SEASON_PERFORMANCE_DAY()
{
    player_values_impl::season_performance_keeping().held = false;
}

SEASON_PERFORMANCE_COUNTS get_season_performance_counts()
{
    return player_values_impl::season_performance_keeping().counts;
}

void reset_kept_season_performances()
{
    player_values_impl::SEASON_PERFORMANCE_KEEPING& keeping = player_values_impl::season_performance_keeping();
    keeping.world_inputs.clear();
    keeping.place_inputs.clear();
    keeping.database_serial = 0;
    ++keeping.world_generation;
    ++keeping.places_generation;
    ++keeping.season_years_generation;
    ++keeping.first_open_generation;
    std::vector<player_values_impl::KEPT_BLEND_LINES>().swap(player_values_impl::kept_blend_lines());
}

double get_pitching_line_value(double era)
{
    if (era < 1.0)
        return 2400.0;
    if (era < 5.0)
        return 1100.0 + 250.0 * (5.0 - era);
    return 1100.0 - 100.0 * (era - 5.0);
}

double apply_pitcher_endurance(double value, int32_t endurance, bool starts, double era, int32_t hold, int32_t velocity)
{
    double v = value;
    if (starts && era < 4.5)
    {
        const double bonus = era < 3.0 ? 120.0 : era < 3.5 ? 100.0 : era < 4.0 ? 70.0 : 50.0;
        v += 0.5 * endurance + bonus;
    }
    else if (endurance > 110)
        v *= 0.66;
    else if (endurance > 50)
        v *= 0.6 + 0.001 * (endurance - 50);
    else
        v = std::min(v * 0.6, 1300.0);
    return round_to_long((hold / 10.0 + v + velocity / 7.5) * 0.95);
}

int32_t get_scouting_grade(const PLAYER_GRADE& grade)
{
    return std::clamp(round_to_long((grade.whole * 10 + grade.fraction / 2) * 0.85) + 20, 20, 80);
}

int32_t get_ability_class_of_stars(double stars)
{
    constexpr double class_tops[] = {1.0, 1.5, 2.0, 2.5, 3.5, 4.5};
    for (int32_t i = 0; i < 6; ++i)
        if (stars <= class_tops[i])
            return i + 1;
    return 7;
}

int32_t PLAYER::blend_value_with_stats(double ratings_value, bool force, int32_t kind)
{
    using namespace player_values_impl;
    const bool pitching_kind = kind == KIND_PITCHING;
    uint8_t& cached = pitching_kind ? stats_value2_cached : stats_value_cached;
    int16_t& part = pitching_kind ? values.stats_value2 : values.stats_value;
    // The cached part is the statistics figure the computing call returned, so a
    // cached call gives the same blended value as the call that computed it.
    if (!force && cached != 0)
        return blend_with_worked_out_part(part, values.stats_mod, ratings_value);
    cached = 1;

    LEAGUE* league = find_top_league(league_id != 0 ? league_id : last_league_id);
    int32_t latest_year;
    int32_t games;
    if (league != nullptr)
    {
        latest_year = league->season_year;
        if (league->league_state == 0 || league->league_state == 1)
            --latest_year; // preseason and spring training: last season is the latest
        games = league->rules_schedule_games_per_team;
    }
    else
    {
        latest_year = db != nullptr && db->world != nullptr ? db->world->date.get_year() : 0;
        games = GAMES_WITHOUT_LEAGUE;
    }

    int32_t w[4];
    if (db != nullptr && db->world != nullptr)
    {
        db->world->normalize_evaluation_weights();
        for (int32_t i = 0; i < 4; ++i)
            w[i] = db->world->evaluation_weights[i];
    }
    else
        std::copy(std::begin(DEFAULT_WEIGHTS), std::end(DEFAULT_WEIGHTS), w);
    // Scaled weights may miss 100 by a rounding step; the ratings weight takes up the
    // difference so that statistics and ratings always share exactly 100.
    if (w[0] + w[1] + w[2] > 100)
        w[0] = std::max(0, 100 - w[1] - w[2]);
    w[3] = 100 - w[0] - w[1] - w[2];

    const bool pitcher = position == POSITION_PITCHER;
    const uint8_t endurance = pitching_ratings_misc.endurance;
    int32_t threshold;
    if (pitcher)
        threshold = endurance >= 100 ? games : round_to_long(0.4 * games);
    else
        threshold = league != nullptr ? 3 * games : PLATE_APPEARANCES_WITHOUT_LEAGUE;

    const int32_t hitter_code = pitcher ? 0 : get_best_position();
    // Every season and level total at once, on the first that is asked for; the working
    // total is left as the last one asked for would have left it. Within one refresh of
    // both parts the second finds the first one's totals.
    KEPT_LEVEL_TOTALS& kept = kept_level_totals();
    BATTING_LEVEL_TOTALS& batting_totals = kept.batting;
    PITCHING_LEVEL_TOTALS& pitching_totals = kept.pitching;
    bool totalled =
        kept.within_refresh && kept.owner == this && kept.latest_year == latest_year && kept.pitcher == pitcher;
    const auto note_totalled = [&]
    {
        totalled = true;
        kept.owner = this;
        kept.latest_year = latest_year;
        kept.pitcher = pitcher;
    };
    const void* last_total = nullptr;
    // The players' day finds most men's sums as it kept them; his working total is then
    // left as the walk leaves a man kept: empty.
    const KEPT_BLEND_LINES* kept_lines =
        totalled ? nullptr : find_kept_blend_lines(*this, league, latest_year, pitcher);
    bool left_empty = false;
    if (kept_lines != nullptr)
        ++season_performance_keeping().counts.line_sums_kept;
    int32_t stats_part = 0;
    for (int32_t j = 0; j < SEASONS; ++j)
    {
        if (w[j] <= 0)
            continue;
        double value_sum = 0.0;
        double time_sum = 0.0;
        double level_value[LEVELS + 1] = {};
        double level_time[LEVELS + 1] = {};
        for (int32_t k = 1; k <= LEVELS; ++k)
        {
            double time;
            double runs;
            double rate;
            int32_t code;
            int32_t totals_league;
            if (kept_lines == nullptr && !totalled)
            {
                // His lines walked once for every season and level, kept for the days after
                // and, when kept, read as kept from here on.
                if (pitcher)
                    total_pitching_lines_by_level(*this, latest_year, SPLIT_REGULAR_SEASON, &pitching_totals);
                else
                    total_batting_lines_by_level(*this, latest_year, SPLIT_REGULAR_SEASON, &batting_totals);
                note_totalled();
                ++season_performance_keeping().counts.line_sums_walked;
                kept_lines = pitcher
                                 ? keep_blend_lines(*this, latest_year, pitcher, pitching_totals, sum_of_pitching_total)
                                 : keep_blend_lines(*this, latest_year, pitcher, batting_totals, sum_of_batting_total);
            }
            if (kept_lines != nullptr)
            {
                left_empty = true;
                const uint32_t bit = level_total_bit(j, k);
                if ((kept_lines->filled & bit) == 0)
                    continue;
                const KEPT_LINE_SUM& sum = kept_lines->sums[std::popcount(kept_lines->filled & (bit - 1))];
                time = sum.time;
                runs = sum.runs;
                totals_league = sum.league_id;
                if (pitcher)
                {
                    rate = runs / time * 250.0;
                    code = pitching_kind || endurance >= 100 ? ROLE_STARTER : ROLE_RELIEVER;
                }
                else
                {
                    rate = runs / time * 600.0;
                    code = hitter_code;
                }
            }
            else if (pitcher)
            {
                last_total = &pitching_totals.at[j][k];
                // An empty total has no innings.
                if ((pitching_totals.filled & level_total_bit(j, k)) == 0)
                    continue;
                const KEPT_LINE_SUM sum = sum_of_pitching_total(pitching_totals.at[j][k]);
                time = sum.time;
                if (time <= 0.0)
                    continue;
                runs = sum.runs;
                rate = runs / time * 250.0;
                code = pitching_kind || endurance >= 100 ? ROLE_STARTER : ROLE_RELIEVER;
                totals_league = sum.league_id;
            }
            else
            {
                last_total = &batting_totals.at[j][k];
                // An empty total has no plate appearances.
                if ((batting_totals.filled & level_total_bit(j, k)) == 0)
                    continue;
                const BATTING_STATS& b = batting_totals.at[j][k];
                time = b.pa;
                if (time <= 0.0)
                    continue;
                runs = get_batting_runs(b);
                rate = runs / time * 600.0;
                code = hitter_code;
                totals_league = b.league_id;
            }
            rate = std::clamp(rate, -50.0, 100.0);
            const LEAGUE* stats_league = find_league(totals_league);
            int32_t baseline = stats_league != nullptr && code >= 0 && code < LEAGUE_POSITION_CODES
                                   ? stats_league->position_value_third[code]
                                   : 0;
            // A league whose value scale was never built has no baseline yet.
            if (baseline <= 0)
                baseline = code == ROLE_RELIEVER ? round_to_long(0.7 * DEFAULT_BASELINES[k]) : DEFAULT_BASELINES[k];
            level_value[k] = round_to_long(round_to_long(0.75 * baseline) * (1.0 + rate / 100.0));
            level_time[k] = time;
            time_sum += time;
        }
        for (int32_t k = 1; k <= LEVELS; ++k)
            if (level_time[k] > 0.0)
                value_sum += round_to_long(level_value[k] * level_time[k] / time_sum);
        // Too little playing time: part of the season's weight moves to the one before.
        if (threshold > 0 && time_sum < threshold)
        {
            const int32_t moved = round_to_long(w[j] * (100.0 - 100.0 * time_sum / threshold) / 100.0);
            w[j] -= moved;
            w[j + 1] += moved;
        }
        stats_part += round_to_long(w[j] * value_sum / 100.0);
    }
    if (left_empty)
    {
        if (pitcher)
            pitching_stats = PITCHING_STATS{};
        else
            batting_stats = BATTING_STATS{};
    }
    else if (last_total != nullptr)
    {
        if (pitcher)
            pitching_stats = *static_cast<const PITCHING_STATS*>(last_total);
        else
            batting_stats = *static_cast<const BATTING_STATS*>(last_total);
    }
    values.stats_mod = to_int16(w[0] + w[1] + w[2]);
    part = to_int16(stats_part);
    return part + round_to_long(w[3] * ratings_value / 100.0);
}

void PLAYER::refresh_stats_values()
{
    using namespace player_values_impl;
    KEPT_LEVEL_TOTALS& kept = kept_level_totals();
    kept.owner = nullptr;
    kept.within_refresh = true;
    blend_value_with_stats(0.0, true, KIND_OVERALL);
    blend_value_with_stats(0.0, true, KIND_PITCHING);
    kept.within_refresh = false;
    kept.owner = nullptr;
}

namespace player_values_impl
{
// Set by calculate_judged_values for the one call it makes: calculate_values belongs to
// the player's class and keeps its signature.
JUDGEMENT_BLEND* noted_blend = nullptr;
} // namespace player_values_impl

void calculate_judged_values(PLAYER& player, const COACH* coach, PLAYER_VALUES* target, JUDGEMENT_BLEND* blend)
{
    using namespace player_values_impl;
    noted_blend = blend;
    player.calculate_values(coach, target, false, false);
    noted_blend = nullptr;
}

void blend_judged_values(const PLAYER& player, const JUDGEMENT_BLEND& blend, PLAYER_VALUES* target)
{
    using namespace player_values_impl;
    // The blend of a worked-out statistics part, as blend_value_with_stats gives it.
    const auto blended = [&](double ratings_value, int16_t part)
    { return blend_with_worked_out_part(part, player.values.stats_mod, ratings_value); };
    if (player.position == POSITION_PITCHER)
    {
        target->pitching_value = to_int16(blended(blend.pitching, player.values.stats_value2));
        target->overall_value = to_int16(blended(blend.overall, player.values.stats_value));
        target->career_value = to_int16(clamp_value(round_to_long((blend.career_base + target->overall_value) * 0.5)));
        return;
    }
    target->offensive_value = to_int16(blended(blend.offence, player.values.stats_value));
    target->overall_value = to_int16(blended(blend.overall, player.values.stats_value));
    target->career_value = to_int16(clamp_value(round_to_long((blend.career_base + target->overall_value) / 2.0)));
}

void PLAYER::calculate_values(const COACH* coach, PLAYER_VALUES* target, bool use_shown, bool count_as_starter)
{
    // Only the call it was set for notes: what that call may run of another player's
    // values notes nothing.
    JUDGEMENT_BLEND* const noted = player_values_impl::noted_blend;
    player_values_impl::noted_blend = nullptr;
    using namespace player_values_impl;
    PLAYER_VALUES& out = target != nullptr ? *target : values;
    {
        // Everything but the statistics parts and the season performance starts anew.
        PLAYER_VALUES fresh;
        fresh.stats_value = values.stats_value;
        fresh.stats_value2 = values.stats_value2;
        fresh.stats_mod = values.stats_mod;
        fresh.season_performance = values.season_performance;
        out = fresh;
    }
    const double age_from_prime = age - 27.0;

    if (position == POSITION_PITCHER)
    {
        const PITCHING_RATINGS* sets[4];
        if (use_shown)
        {
            sets[0] = &shown_pitching_overall;
            sets[1] = &shown_pitching_vsl;
            sets[2] = &shown_pitching_vsr;
            sets[3] = &shown_pitching_talent;
        }
        else
        {
            sets[0] = &pitching_ratings_overall;
            sets[1] = &pitching_ratings_vsl;
            sets[2] = &pitching_ratings_vsr;
            sets[3] = &pitching_ratings_talent;
        }
        const int32_t endurance = pitching_ratings_misc.endurance;
        for (int32_t set = 0; set < 4; ++set)
        {
            PITCHING_RATES rates;
            pitching_ratings_to_rates(&rates, sets[set], 0.298, 550, false);
            double v = get_pitching_line_value(rates.era);
            switch (set)
            {
            case 0:
                out.pitching_value = to_int16(blend_value_with_stats(std::max(v, 0.0), false, KIND_PITCHING));
                if (noted != nullptr)
                    noted->pitching = std::max(v, 0.0);
                break;
            case 1:
                out.pitching_value_vsl = to_int16(round_to_long(v));
                break;
            case 2:
                out.pitching_value_vsr = to_int16(round_to_long(v));
                break;
            default:
                out.pitching_value_talent = to_int16(round_to_long(v));
                break;
            }
            if (coach != nullptr)
            {
                const int32_t w = round_to_long(-static_cast<double>(coach->favor_pitching_to_hitting));
                v = round_to_long(v * (1.0 + w / 100.0));
                const int32_t a = round_to_long(-age_from_prime * coach->favor_veterans_to_prospects / 5.0);
                v = round_to_long(v * (1.0 + a / 100.0));
            }
            v = std::max(v, 0.0);
            if (set == 0 || set == 3)
            {
                const bool starts = endurance > 99 || (count_as_starter && role == ROLE_STARTER);
                v = apply_pitcher_endurance(v, endurance, starts, rates.era, pitching_ratings_misc.hold,
                                            pitching_ratings_misc.velocity);
            }
            switch (set)
            {
            case 0:
                out.overall_value = to_int16(blend_value_with_stats(v, false, KIND_OVERALL));
                out.ratings_value = to_int16(round_to_long(v));
                if (noted != nullptr)
                    noted->overall = v;
                break;
            case 1:
                out.overall_value_vsl = to_int16(round_to_long(v));
                break;
            case 2:
                out.overall_value_vsr = to_int16(round_to_long(v));
                break;
            default:
            {
                out.talent_value = to_int16(round_to_long(v));
                const double t = age_from_prime < 0 ? v + round_to_long(v * -age_from_prime / 25.0)
                                                    : std::max(0.0, v - round_to_long(v * age_from_prime / 15.0));
                out.career_value = to_int16(clamp_value(round_to_long((t + out.overall_value) * 0.5)));
                if (noted != nullptr)
                    noted->career_base = t;
                break;
            }
            }
        }
        return;
    }

    // Defence from the fielding ratings.
    const FIELDING_RATINGS& f = use_shown ? shown_fielding_ratings : fielding_ratings;
    const double infield =
        0.7 * f.infield_range + 0.1 * f.infield_error + 0.1 * f.infield_arm + 0.1 * f.turn_doubleplay;
    const double outfield = 0.8 * f.outfield_range + 0.12 * f.outfield_error + 0.08 * f.outfield_arm;
    const double catcher = 0.75 * f.catcher_arm + 0.25 * f.catcher_ability;
    double defence;
    if (outfield <= infield && infield >= catcher)
        defence = round_to_long(1.7 * infield);
    else if (outfield <= catcher && infield <= catcher)
        defence = round_to_long(2.0 * catcher + 5.0);
    else
        defence = round_to_long(1.3 * outfield);

    // Running always from the true ratings.
    const int32_t speed = running_ratings.speed;
    const int32_t stealing = running_ratings.stealing;
    int32_t attempts = speed < 100 ? round_to_long(0.12 * speed) : round_to_long((speed - 100) / 1.7 + 12.0);
    int32_t caught = round_to_long((100.0 - ((stealing - 100) * 0.3 + 66.0)) * attempts / 100.0);
    if (stealing <= 119)
    {
        attempts = round_to_long(stealing / 1.2 * attempts / 100.0);
        caught = round_to_long(caught * (stealing / 1.2) / 100.0);
    }
    out.running_value = to_int16((running_ratings.baserunning + 2 * speed) / 3);
    out.stealing_value = to_int16(std::max(0, round_to_long(attempts - 0.5 * caught)));
    if (coach != nullptr)
        attempts += round_to_long(round_to_long(-10.0 * coach->favor_speed_to_power) * attempts / 100.0);
    const int32_t net_steals = attempts - caught;

    const BATTING_RATINGS* sets[4];
    if (use_shown)
    {
        sets[0] = &shown_batting_overall;
        sets[1] = &shown_batting_vsl;
        sets[2] = &shown_batting_vsr;
        sets[3] = &shown_batting_talent;
    }
    else
    {
        sets[0] = &batting_ratings_overall;
        sets[1] = &batting_ratings_vsl;
        sets[2] = &batting_ratings_vsr;
        sets[3] = &batting_ratings_talent;
    }
    for (int32_t set = 0; set < 4; ++set)
    {
        BATTING_RATINGS copy = *sets[set];
        if (coach != nullptr)
        {
            auto shift = [](int32_t x, int32_t p) { return std::clamp(x + round_to_long(x * p / 100.0), 0, 250); };
            copy.power = static_cast<int16_t>(shift(copy.power, round_to_long(1.25 * coach->favor_speed_to_power)));
            copy.contact = static_cast<uint8_t>(shift(copy.contact, round_to_long(-1.25 * coach->favor_avg_to_obp)));
            copy.eye = static_cast<uint8_t>(shift(copy.eye, round_to_long(1.25 * coach->favor_avg_to_obp)));
        }
        BATTING_RATES rates;
        batting_ratings_to_rates(&rates, &copy, 550, false);
        const double line = (attempts + 2.0 * rates.hits + rates.doubles + 3.0 * rates.home_runs +
                             1.5 * (rates.walks + rates.hit_by_pitch)) /
                            (rates.hit_by_pitch + rates.walks + rates.at_bats + caught + attempts / 3.0) * 2000.0;
        double offence;
        if (line > 2500.0)
            offence = 2210.0;
        else if (line < 0.0 || std::isnan(line))
            offence = -1040.0;
        else
            offence = std::min((line - 800.0) * 1.3, 2500.0);
        offence = std::max(offence, 0.0);
        const int32_t leadoff = round_to_long((net_steals / 400.0 + rates.on_base) * 1000.0);

        double total;
        if (coach == nullptr)
            total = round_to_long(defence + offence);
        else
        {
            total = round_to_long(offence * (1.0 + round_to_long(coach->favor_pitching_to_hitting) / 100.0)) +
                    round_to_long(defence * (1.0 + round_to_long(-5.0 * coach->favor_defense_to_offense) / 100.0));
            total = round_to_long(
                total * (1.0 + round_to_long(-age_from_prime * coach->favor_veterans_to_prospects / 5.0) / 100.0));
        }
        const int32_t t_value = clamp_value(round_to_long(total));

        switch (set)
        {
        case 0:
            out.offensive_value = to_int16(blend_value_with_stats(round_to_long(offence), false, KIND_OVERALL));
            out.overall_value = to_int16(blend_value_with_stats(t_value, false, KIND_OVERALL));
            out.ratings_value = to_int16(t_value);
            if (noted != nullptr)
            {
                noted->offence = round_to_long(offence);
                noted->overall = t_value;
            }
            break;
        case 1:
            out.offensive_value_vsl = to_int16(round_to_long(offence));
            out.leadoff_value_vsl = to_int16(leadoff);
            out.overall_value_vsl = to_int16(t_value);
            break;
        case 2:
            out.offensive_value_vsr = to_int16(round_to_long(offence));
            out.leadoff_value_vsr = to_int16(leadoff);
            out.overall_value_vsr = to_int16(t_value);
            break;
        default:
        {
            out.offensive_value_talent = to_int16(round_to_long(offence));
            out.talent_value = to_int16(t_value);
            const double t = age_from_prime < 0
                                 ? t_value + round_to_long(t_value * -age_from_prime / 20.0)
                                 : std::max(0.0, t_value - static_cast<double>(round_to_long(t_value * age_from_prime / 10.0)));
            out.career_value = to_int16(clamp_value(round_to_long((t + out.overall_value) / 2.0)));
            if (noted != nullptr)
                noted->career_base = t;
            break;
        }
        }
    }
}

// --- grades, stars, class and expectation ---

namespace player_values_impl
{
// The league grades are measured in: the given one, else the primary league.
LEAGUE* grading_league(int32_t league_id)
{
    return league_id != 0 ? find_league(league_id) : db != nullptr ? db->get_primary_league() : nullptr;
}

// The values a grade is read from: the shown ratings' under the complete scouting system.
void calculate_grading_values(PLAYER& player, PLAYER_VALUES* scratch)
{
    const bool shown = db != nullptr && db->world != nullptr && db->world->complete_scouting_system != 0;
    player.calculate_values(nullptr, scratch, shown, false);
}

// The grade of one of the scratch record's values: value_field for everyone, or the
// pitching field under "Overall rating based on all players, not positions".
int32_t grade_from_values(PLAYER& player, int32_t league_id, const LEAGUE* league, const PLAYER_VALUES& scratch,
                          int16_t PLAYER_VALUES::*value_field, int16_t PLAYER_VALUES::*pitching_field)
{
    int32_t value = scratch.*value_field;
    const bool pitcher = player.position == POSITION_PITCHER;
    int32_t code = pitcher ? player.role : player.position;
    if (code > ROLE_STARTER && player.is_starter_capable(league_id))
        code = ROLE_STARTER;
    if (db != nullptr && db->world != nullptr && db->world->overall_rating_all_players != 0)
    {
        if (pitcher)
        {
            code = CODE_ALL_PITCHERS;
            value = scratch.*pitching_field;
        }
        else
            code = CODE_ALL_HITTERS;
    }
    const LEAGUE* graded = find_top_league(league->league_id);
    return get_scouting_grade(value_to_league_grade(value, code, graded != nullptr ? graded->league_id : 0));
}

int32_t grade_of(PLAYER& player, int32_t league_id, int16_t PLAYER_VALUES::*value_field,
                 int16_t PLAYER_VALUES::*pitching_field)
{
    const LEAGUE* league = grading_league(league_id);
    if (league == nullptr)
        return 0;
    PLAYER_VALUES scratch;
    calculate_grading_values(player, &scratch);
    return grade_from_values(player, league_id, league, scratch, value_field, pitching_field);
}

double stars_of(int32_t grade)
{
    return grade > 0 ? get_stars_from_rating(grade) : 0.0;
}
} // namespace player_values_impl

int32_t PLAYER::get_ability_grade(int32_t for_league_id)
{
    using namespace player_values_impl;
    return grade_of(*this, for_league_id, &PLAYER_VALUES::overall_value, &PLAYER_VALUES::pitching_value);
}

int32_t PLAYER::get_potential_grade(int32_t for_league_id)
{
    using namespace player_values_impl;
    const int32_t current =
        grade_of(*this, for_league_id, &PLAYER_VALUES::overall_value, &PLAYER_VALUES::pitching_value);
    if (age >= 30)
        return current;
    const int32_t talent =
        grade_of(*this, for_league_id, &PLAYER_VALUES::talent_value, &PLAYER_VALUES::pitching_value_talent);
    return std::max(current, talent);
}

void get_ability_and_potential_grades(PLAYER& player, int32_t for_league_id, int32_t* ability, int32_t* potential)
{
    using namespace player_values_impl;
    *ability = 0;
    *potential = 0;
    const LEAGUE* league = grading_league(for_league_id);
    if (league == nullptr)
        return;
    PLAYER_VALUES scratch;
    calculate_grading_values(player, &scratch);
    *ability = grade_from_values(player, for_league_id, league, scratch, &PLAYER_VALUES::overall_value,
                                 &PLAYER_VALUES::pitching_value);
    *potential = player.age >= 30 ? *ability
                                  : std::max(*ability, grade_from_values(player, for_league_id, league, scratch,
                                                                         &PLAYER_VALUES::talent_value,
                                                                         &PLAYER_VALUES::pitching_value_talent));
}

double PLAYER::get_ability_stars(int32_t for_league_id)
{
    return player_values_impl::stars_of(get_ability_grade(for_league_id));
}

double PLAYER::get_potential_stars(int32_t for_league_id)
{
    return player_values_impl::stars_of(get_potential_grade(for_league_id));
}

int32_t PLAYER::get_ability_class()
{
    using namespace player_values_impl;
    const LEAGUE* league = find_league(league_id);
    if (league == nullptr)
        league = db != nullptr ? db->get_primary_league() : nullptr;
    if (league == nullptr)
        return 3;
    league = find_top_league(league->league_id);
    return get_ability_class_of_stars(get_ability_stars(league->league_id));
}

bool PLAYER::was_recent_closer() const
{
    const int32_t first_year = db != nullptr && db->world != nullptr ? db->world->date.get_year() - 4 : 0;
    for (int32_t i = 0; i < yearly_pitching_records.count; ++i)
    {
        const auto* record = static_cast<const BASIC_PITCHING_STATS*>(yearly_pitching_records.items[i]);
        if (record != nullptr && record->year >= first_year && record->split_id == 1 && record->g > 0 &&
            record->s > 4 && static_cast<double>(record->s) / record->g > 0.3)
            return true;
    }
    return false;
}

void PLAYER::calculate_expectation()
{
    using namespace player_values_impl;
    constexpr uint8_t NONE = 1, STARTING_LINEUP = 2, ROTATION = 3, BULLPEN = 4, CLOSER = 5, BENCH = 6,
                      TOP_OF_LINEUP = 7, MIDDLE_OF_LINEUP = 8, MAJORS = 9;
    const LEAGUE* league = find_league(league_id != 0 ? league_id : last_league_id);
    if (league == nullptr)
    {
        expectation = NONE;
        return;
    }
    const bool pitcher = position == POSITION_PITCHER;
    const int32_t code = pitcher ? role : position;
    const int32_t value = values.overall_value;
    if (league->parent_league_id > 0 && league->parent_league_id != league->league_id)
    {
        const int32_t parent_level = get_level(find_league(league->parent_league_id), code);
        if (value > round_to_long(0.8 * parent_level))
            expectation = MAJORS;
        else if (mlb_service_years < 4)
            expectation = NONE;
        else if (value > round_to_long(0.65 * parent_level) || mlb_service_years > 5)
            expectation = MAJORS;
        else
            expectation = NONE;
        return;
    }
    const double service = std::min(1.1, 0.9 + 0.02 * mlb_service_years);
    const int32_t judged = round_to_long(service * value);
    if (pitcher)
    {
        const uint8_t endurance = pitching_ratings_misc.endurance;
        if (endurance > 100 && judged > round_to_long(0.85 * get_level(league, ROLE_STARTER)))
            expectation = ROTATION;
        else if (endurance < 100 && judged > round_to_long(0.9 * get_level(league, ROLE_CLOSER)) &&
                 was_recent_closer())
            expectation = CLOSER;
        else
            expectation = BULLPEN;
        return;
    }
    const int32_t level = get_level(league, code);
    if (judged > round_to_long(1.25 * level))
        expectation = MIDDLE_OF_LINEUP;
    else if (judged > level && running_ratings.speed > 130 && running_ratings.stealing > 130)
        expectation = TOP_OF_LINEUP;
    else if (judged > round_to_long(0.9 * level))
        expectation = STARTING_LINEUP;
    else
        expectation = BENCH;
}

namespace player_values_impl
{
// Whether the player's kept season performance was worked out from everything as it is
// now: his lines by the line clock, the slots and count of his yearly list, the season
// of year (when given), his position, batting side and best position (asked for as the
// work would), and the leagues', clubs' and parks' figures of the day held.
// Whether the kept parts of year (the season before) were noted under everything they
// depend on as it is now, and each part's record still reads as it did (or the clock
// says it does).
bool season_before_parts_hold(const PLAYER& player, SEASON_PERFORMANCE_PARTS& parts, int32_t year)
{
    SEASON_PERFORMANCE_KEEPING& keeping = season_performance_keeping();
    if (!keeping.held || parts.count < 0 || parts.year != year || parts.bats != player.bats ||
        parts.places_generation != keeping.places_generation || parts.database_serial != keeping.database_serial ||
        parts.order_generation != get_yearly_records_order_generation() ||
        parts.records != player.yearly_batting_records.items ||
        parts.record_count != player.yearly_batting_records.count)
        return false;
    // Every league has stood in a season later than these parts' since they were noted:
    // games added counts only into lines of those seasons, and his other lines, the
    // parts' records among them, stayed where and as they were unless the clock saw a
    // writer change them. His records, scattered over the years' allocations and read by
    // nothing else of his day, are then not read at all.
    // Without parts (no regular-season line that year) nothing would be read anyway.
    if (parts.count == 0)
        return true;
    const SEASON_LINE_CLOCK& clock = season_line_clock();
    if (keeping.first_open_year != 0 && parts.year < keeping.first_open_year &&
        parts.first_open_generation == keeping.first_open_generation && parts.made_at <= clock.now() &&
        clock.earlier_seasons_changed_at(player.id) <= parts.made_at)
    {
        ++keeping.counts.season_before_by_clock;
        return true;
    }
    for (int32_t i = 0; i < parts.count; ++i)
    {
        const SEASON_PERFORMANCE_PART& part = parts.parts[i];
        // Only a record still in his list at its place is read.
        if (part.index < 0 || part.index >= player.yearly_batting_records.count ||
            player.yearly_batting_records.items[part.index] != part.record)
            return false;
        const auto* record = static_cast<const BASIC_BATTING_STATS*>(part.record);
        if (record->league_id != part.league_id || record->team_id != part.team_id || record->year != part.year ||
            record->split_id != part.split_id || record->level_id != part.level_id || record->pa != part.pa ||
            record->ab != part.ab || record->h != part.h || record->bb != part.bb || record->k != part.k ||
            record->d != part.d || record->t != part.t || record->hr != part.hr || record->hp != part.hp)
            return false;
    }
    // Read as they were noted: from now on the clock answers for them (parts noted while
    // a league still stood in their season come to it once every league is past it).
    parts.made_at = clock.now();
    parts.first_open_generation = keeping.first_open_generation;
    return true;
}

void stamp_season_before_parts(const PLAYER& player, SEASON_PERFORMANCE_PARTS& parts, int32_t year)
{
    const SEASON_PERFORMANCE_KEEPING& keeping = season_performance_keeping();
    parts.year = year;
    parts.bats = player.bats;
    parts.places_generation = keeping.places_generation;
    parts.database_serial = keeping.database_serial;
    parts.order_generation = get_yearly_records_order_generation();
    parts.records = player.yearly_batting_records.items;
    parts.record_count = player.yearly_batting_records.count;
    parts.made_at = season_line_clock().now();
    parts.first_open_generation = keeping.first_open_generation;
}

bool kept_season_performance_holds(PLAYER& player, const int32_t* year)
{
    const SEASON_PERFORMANCE_KEEPING& keeping = season_performance_keeping();
    const SEASON_PERFORMANCE_MEMO& memo = player.season_performance_memo;
    return keeping.held && memo.held && memo.world_generation == keeping.world_generation &&
           memo.database_serial == keeping.database_serial &&
           memo.order_generation == get_yearly_records_order_generation() &&
           memo.records == player.yearly_batting_records.items &&
           memo.record_count == player.yearly_batting_records.count &&
           (year == nullptr || memo.year == *year) && memo.position == player.position &&
           memo.bats == player.bats && memo.made_at >= season_line_clock().changed_at(player.id) &&
           (memo.best_position < 0 || player.get_best_position() == memo.best_position);
}
} // namespace player_values_impl

double get_season_performance_of_year(PLAYER& player, int32_t year)
{
    using namespace player_values_impl;
    if (player.position != POSITION_PITCHER && db != nullptr)
    {
        const SEASON_PERFORMANCE_MEMO& memo = player.season_performance_memo;
        if ((year == memo.year || year == memo.year - 1) && kept_season_performance_holds(player, nullptr))
            return year == memo.year ? memo.this_year : memo.last_year;
    }
    return work_out_season_performance(player, year, 0, nullptr);
}

void PLAYER::update_season_performance()
{
    using namespace player_values_impl;
    // A pitcher's batting makes no season performance: no league needs looking up.
    if (position == POSITION_PITCHER || db == nullptr)
    {
        values.season_performance = 0.0;
        return;
    }
    SEASON_PERFORMANCE_KEEPING& keeping = season_performance_keeping();
    const LEAGUE* league = find_league(league_id);
    if (league == nullptr)
    {
        assert(!keeping.held || keeping.primary == db->get_primary_league());
        league = keeping.held ? keeping.primary : db->get_primary_league();
    }
    if (league != nullptr)
        league = find_top_league(league->league_id);
    const int32_t year = league != nullptr ? league->season_year
                         : db != nullptr && db->world != nullptr ? db->world->date.get_year()
                                                                 : 0;
    // His lines, the season and everything else it reads as they were when it was last
    // worked out: the same answer. His best position is asked for as the work would.
    SEASON_PERFORMANCE_MEMO& memo = season_performance_memo;
    const bool keep = keeping.held;
    const SEASON_LINE_CLOCK& clock = season_line_clock();
    const uint32_t order = get_yearly_records_order_generation();
    if (kept_season_performance_holds(*this, &year))
    {
        ++keeping.counts.reused;
        values.season_performance = memo.value;
        return;
    }
    const uint8_t position_before = position;
    bool asked_best = false;
    // The season before's lines stay as they were: its parts kept from an earlier day are
    // scored against today's averages instead of the whole list being walked again.
    SEASON_PERFORMANCE_PARTS& before = memo.season_before;
    const bool before_holds = keep && season_before_parts_hold(*this, before, year - 1);
    // Holding, the newest of its parts is a line of the season before still where it was
    // noted: the walk of this season from his newest line back stops there at the latest,
    // and need not read it to see so.
    int32_t lowest = 0;
    for (int32_t i = 0; before_holds && i < before.count; ++i)
        lowest = std::max(lowest, before.parts[i].index + 1);
    const double this_year = work_out_season_performance_above(*this, year, 0, lowest, &asked_best);
    double last_year = 0.0;
    if (before_holds)
    {
        last_year = score_season_performance_parts(*this, before, &asked_best);
        ++keeping.counts.season_before_from_parts;
    }
    else
    {
        last_year = work_out_season_performance(*this, year - 1, &asked_best, keep ? &before : nullptr);
        if (keep)
            stamp_season_before_parts(*this, before, year - 1);
    }
    const double p = (2.0 * this_year + last_year) / 3.0;
    if (p >= -3.0 && p <= 3.0)
        values.season_performance = 0.0;
    else
        values.season_performance = p < 0.0 ? p + 3.0 : p - 3.0;
    memo.held = keep;
    if (!keep)
        return;
    ++keeping.counts.worked_out;
    memo.made_at = clock.now();
    memo.database_serial = keeping.database_serial;
    memo.records = yearly_batting_records.items;
    memo.record_count = yearly_batting_records.count;
    memo.year = year;
    memo.world_generation = keeping.world_generation;
    memo.order_generation = order;
    memo.value = values.season_performance;
    memo.this_year = this_year;
    memo.last_year = last_year;
    // Asked again, the answer is the one the work kept.
    memo.best_position = asked_best ? get_best_position() : -1;
    memo.position = position_before;
    memo.bats = bats;
}

double PLAYER::get_current_season_performance()
{
    using namespace player_values_impl;
    const LEAGUE* league = find_league(league_id);
    const int32_t year = league != nullptr ? league->season_year
                         : db != nullptr && db->world != nullptr ? db->world->date.get_year()
                                                                 : 0;
    return calculate_season_performance(year, 0);
}
