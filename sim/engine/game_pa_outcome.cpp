// The outcome of a plate appearance, decided before its first pitch: the batter's and
// the pitcher's ratings become expected lines per 550 at-bats, the game situation tilts
// them, and log5 against the league's reference line gives the odds of each class.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>

#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "sim/engine/game_decisions.h"
#include "sim/engine/matchup_odds.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_pa_outcome_impl
{
// A league's reference counts (or the built-in ones).
struct REFERENCE_TOTALS
{
    int32_t ab, pa, h, d, t, hr, bb, hp, k;
    double babip;
};

// The line a league without totals plays against: a typical modern major-league season
// (.255 average, 18 home runs, 50 walks and 120 strikeouts per 550 at-bats). Every league
// of a world has totals (the modern line until the era files give it its year); this
// stands in for a league that lost them, whose levels count as the modern line's.
constexpr REFERENCE_TOTALS built_in_totals = {165000, 183600, 42000, 8400, 900, 5400, 15000, 1800, 36000, 0.0};

// A count divided by its modifier, rounded; the count itself when the modifier is not
// above 0.
double unmodify(int32_t count, double modifier)
{
    return modifier > 0.0 ? round_play_value(count / modifier) : count;
}

double ratio(double part, double whole)
{
    return whole > 0.0 ? part / whole : 0.0;
}

// Whether the league has reference totals to play against (else the built-in line).
bool has_reference_totals(const LEAGUE* league)
{
    return league != nullptr && league->league_totals_ab > 0 && league->league_totals_pa > 0 &&
           league->league_totals_h > 0;
}

// A league's rate of a count per at-bat against the modern line's; 1 when the league
// has no such rate.
double era_level(double count, double at_bats, int32_t modern_count)
{
    const double rate = ratio(count, at_bats);
    const double modern = static_cast<double>(modern_count) / MODERN_LEAGUE_LINE::ab;
    return rate > 0.0 ? rate / modern : 1.0;
}

// How much the pitching conversion moves the BABIP of a pitcher who gives up the line's
// home runs and walks per at-bat: it judges his control and movement against fixed
// marks, which an average pitcher of a league of many home runs falls short of.
double convert_average_pitcher_babip(const PLAYER& pitcher, double home_runs_per_at_bat,
                                     double walks_per_at_bat)
{
    PITCHING_RATES line;
    line.home_runs = 550.0 * home_runs_per_at_bat;
    line.walks = 550.0 * walks_per_at_bat;
    PITCHING_RATINGS ratings;
    PLAYER::pitching_rates_to_ratings(&line, &ratings);
    PITCHING_RATES rates;
    pitcher.pitching_ratings_to_rates(&rates, &ratings, 0.0, 550, true);
    return rates.babip;
}

// The last answer of the conversion with the rates it was asked for. Every plate
// appearance of a game asks with the same league line, and the modern line never
// changes; NaN marks an answer not yet asked for (it equals nothing).
struct KEPT_BABIP
{
    double home_runs_per_at_bat = std::numeric_limits<double>::quiet_NaN();
    double walks_per_at_bat = std::numeric_limits<double>::quiet_NaN();
    double babip = 0.0;
};
thread_local KEPT_BABIP kept_babips[2];
} // namespace game_pa_outcome_impl

double get_average_pitcher_babip(const PLAYER& pitcher, double home_runs_per_at_bat, double walks_per_at_bat)
{
    using namespace game_pa_outcome_impl;
    // The conversion skips every personal adjustment, so the answer is the rates' alone:
    // any pitcher gives it. The league's line and the modern one take a slot each.
    const bool modern =
        home_runs_per_at_bat == MODERN_LEAGUE_LINE::hr / static_cast<double>(MODERN_LEAGUE_LINE::ab) &&
        walks_per_at_bat == MODERN_LEAGUE_LINE::bb / static_cast<double>(MODERN_LEAGUE_LINE::ab);
    KEPT_BABIP& kept = kept_babips[modern ? 1 : 0];
    if (kept.home_runs_per_at_bat != home_runs_per_at_bat || kept.walks_per_at_bat != walks_per_at_bat)
    {
        kept.babip = convert_average_pitcher_babip(pitcher, home_runs_per_at_bat, walks_per_at_bat);
        kept.home_runs_per_at_bat = home_runs_per_at_bat;
        kept.walks_per_at_bat = walks_per_at_bat;
    }
    return kept.babip;
}

// The conversions are asked only for a line the plate appearance has not kept (see
// below), mostly that of a batter or pitcher met in another park lately, and they are
// not kept themselves: under half of such asks found their answer kept, the look at a
// slot cost as many instructions as the conversions it spared, and the slots, two or
// three cache lines each and hardly ever in the cache, pushed other data out of it.
void convert_batting_ratings(const PLAYER& batter, BATTING_RATES* rates, BATTING_RATINGS* ratings)
{
    batter.batting_ratings_to_rates(rates, ratings, 550, false);
}

void convert_pitching_ratings(const PLAYER& pitcher, PITCHING_RATES* rates, const PITCHING_RATINGS* ratings,
                              double base_babip)
{
    pitcher.pitching_ratings_to_rates(rates, ratings, base_babip, 550, false);
}

namespace game_pa_outcome_impl
{

// The end of a plate appearance writes its record, taken from the batter's spares: his
// list of them is seldom in the cache by then (a batter comes up once in nine), so its
// last slot is asked for at the start, pitches ahead. Only a hint: a list that changes
// on the way is read as ever. Inline: a call that only hints has no effect the compiler
// keeps, and is dropped.
[[gnu::always_inline]] inline void fetch_plate_appearance_record_ahead(const PLAYER& batter)
{
    if (const PTRARRAY& spares = batter.spare_plate_appearances; spares.count > 0)
        __builtin_prefetch(spares.items + spares.count - 1, 1);
}

// The situation's tilt of a batter's home runs, strikeouts and walks.
void tilt_batter_rates(BATTING_RATES& rates, double home_runs, double strikeouts, double walks)
{
    rates.home_runs *= home_runs;
    rates.strikeouts *= strikeouts;
    rates.walks *= walks;
}

// Times through the order against this pitcher: 0, 1, 2 or more.
constexpr double times_faced_tilt[3][3] = {{0.97, 1.05, 1.05}, {1.01, 0.98, 1.0}, {1.03, 0.93, 0.95}};

constexpr int32_t LEVEL_COLLEGE = 9;
constexpr int32_t LEVEL_HIGH_SCHOOL = 10;

// The kept lines of a plate appearance's batter and pitcher before the situation tilts
// them, and what they were worked out against besides the players: the park's factors
// and the league's levels. Each reading of those kept lately has an epoch of its own,
// and a line holds only for the epoch it carries: a season's games move from park to
// park and back, and a batter coming back to a park finds his line there still. A park
// or league that reads otherwise than any kept reading gets a new epoch; forgetting
// the lines moves the generation on, which sends every game to its reading again.
// Epochs are handed out across threads, so that a game whose plate appearances move to
// another thread never meets lines of another park under its own epoch there.
std::atomic<uint32_t> kept_line_epochs_given{0};
thread_local uint32_t kept_line_generation = 1;

struct KEPT_LINE_SETTING
{
    static constexpr int32_t WORDS = 12;
    uint64_t words[WORDS] = {};
    uint32_t epoch = 0; // 0: no reading kept here
};
// A world of many leagues plays in a couple of hundred parks: with a slot for fewer
// readings than parks, a park's reading was pushed out before its next game, which then
// took a new epoch and worked every line out again.
constexpr uint32_t KEPT_LINE_SETTINGS = 1024;
constexpr int32_t KEPT_SETTING_SHIFT = 54; // the slot is the top ten bits of the mixed reading
static_assert(KEPT_LINE_SETTINGS == uint64_t{1} << (64 - KEPT_SETTING_SHIFT));
thread_local KEPT_LINE_SETTING kept_line_settings[KEPT_LINE_SETTINGS];

// Epoch 0 is that of a slot never filled.
uint32_t give_new_kept_line_epoch()
{
    uint32_t epoch = 0;
    while (epoch == 0)
        epoch = kept_line_epochs_given.fetch_add(1, std::memory_order_relaxed) + 1;
    return epoch;
}

void forget_kept_line_settings()
{
    for (KEPT_LINE_SETTING& setting : kept_line_settings)
        setting.epoch = 0;
    if (++kept_line_generation == 0)
        ++kept_line_generation;
}

uint64_t bits_of(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The epoch of the lines worked out against this park and league.
uint32_t find_kept_line_epoch(const PARK* park, double league_babip, double strikeout_level, double home_run_level,
                              double league_hr, double hr_modifier)
{
    uint64_t words[KEPT_LINE_SETTING::WORDS] = {};
    words[0] = reinterpret_cast<uintptr_t>(park);
    if (park != nullptr)
    {
        words[1] = bits_of(park->avg_l);
        words[2] = bits_of(park->avg_r);
        words[3] = bits_of(park->hr_l);
        words[4] = bits_of(park->hr_r);
        words[5] = bits_of(park->d);
        words[6] = bits_of(park->t);
    }
    words[7] = bits_of(league_babip);
    words[8] = bits_of(strikeout_level);
    words[9] = bits_of(home_run_level);
    words[10] = bits_of(league_hr);
    words[11] = bits_of(hr_modifier);
    uint64_t mixed = 0;
    for (const uint64_t word : words)
        mixed = (mixed ^ word) * 0x9e3779b97f4a7c15ULL;
    KEPT_LINE_SETTING& setting = kept_line_settings[mixed >> KEPT_SETTING_SHIFT];
    if (setting.epoch != 0 && std::memcmp(words, setting.words, sizeof words) == 0)
        return setting.epoch;
    std::memcpy(setting.words, words, sizeof words);
    setting.epoch = give_new_kept_line_epoch();
    return setting.epoch;
}

// A league's batters keep a line for each park they play in, each pitcher's hand and each
// matchup factor, and come back to a park only after the rest of the league has played a
// series or two: with a thousand slots a third of the plate appearances found their line
// pushed out by newer ones and worked it out again.
constexpr uint32_t KEPT_LINE_SLOTS = 8192;
constexpr int32_t KEPT_LINE_SHIFT = 51; // the slot is the top thirteen bits of the mixed key
static_assert(KEPT_LINE_SLOTS == uint64_t{1} << (64 - KEPT_LINE_SHIFT));

// A batter's line: his working ratings, his speed (the conversion reads both), whether
// he is a pitcher (no strikeout ceiling) and the side he bats from (the park's factors).
// Each slot starts a cache line of its own and fills two whole ones: the table is far
// larger than the cache, and a batter comes back to his slot only after it has left it.
struct alignas(64) KEPT_BATTER_LINE
{
    uint64_t ratings = 0;
    uint32_t rest = 0;
    uint32_t epoch = 0;
    uint8_t babip_after = 0;
    BATTING_RATES rates;

    static uint32_t rest_of(uint8_t speed, bool pitcher_batting, bool bats_left)
    {
        return speed | static_cast<uint32_t>(pitcher_batting) << 8 | static_cast<uint32_t>(bats_left) << 9;
    }
    void take_key(const BATTING_RATINGS& working, uint8_t speed, bool pitcher_batting, bool bats_left)
    {
        std::memcpy(&ratings, &working, sizeof ratings);
        rest = rest_of(speed, pitcher_batting, bats_left);
    }
};
thread_local KEPT_BATTER_LINE kept_batter_lines[KEPT_LINE_SLOTS];

// A batter's key in the epoch and the slot it is kept in, which is not read yet.
struct BATTER_LINE_KEY
{
    uint64_t ratings = 0;
    uint32_t rest = 0;
    KEPT_BATTER_LINE* slot = nullptr;
};

[[gnu::always_inline]] inline BATTER_LINE_KEY key_batter_line(const BATTING_RATINGS& working, uint8_t speed,
                                                              bool pitcher_batting, bool bats_left,
                                                              uint32_t epoch)
{
    BATTER_LINE_KEY key;
    std::memcpy(&key.ratings, &working, sizeof key.ratings);
    key.rest = KEPT_BATTER_LINE::rest_of(speed, pitcher_batting, bats_left);
    key.slot =
        &kept_batter_lines[((key.ratings ^ key.rest ^ uint64_t{epoch} << 32) * 0x9e3779b97f4a7c15ULL) >>
                           KEPT_LINE_SHIFT];
    return key;
}

// The slot of the batter's key: his own line when it is kept there, else the slot a new
// line goes to (its epoch is then another one).
[[gnu::always_inline]] inline KEPT_BATTER_LINE& find_kept_batter_line(const BATTER_LINE_KEY& key)
{
    KEPT_BATTER_LINE& slot = *key.slot;
    if (slot.ratings != key.ratings || slot.rest != key.rest)
        slot.epoch = 0;
    return slot;
}

// A pitcher's line: what his conversion reads (the working ratings, his ground-fly
// rating, whether he throws only the knuckleball, his height), whether he started, and
// is held to a historical pitcher's home runs, the batter's side, and the designated
// hitter. Three whole cache lines.
constexpr size_t RATES_TO_AVERAGE = offsetof(PITCHING_RATES, unused1) / sizeof(double);
constexpr size_t RATES_FROM_HOME_RUNS =
    (sizeof(PITCHING_RATES) - offsetof(PITCHING_RATES, home_runs)) / sizeof(double);
static_assert(
    offsetof(PITCHING_RATES, average) == (RATES_TO_AVERAGE - 1) * sizeof(double) &&
        offsetof(PITCHING_RATES, unused2) + sizeof(double) == offsetof(PITCHING_RATES, home_runs) &&
        offsetof(PITCHING_RATES, babip) + sizeof(double) == sizeof(PITCHING_RATES),
    "the kept rates are the line's from the at-bats to the average and from the home runs to the BABIP");
static_assert(std::is_trivially_copyable_v<PITCHING_RATES>, "the kept rates are copied as bytes");
struct alignas(64) KEPT_PITCHER_LINE
{
    uint64_t ratings = 0;
    uint32_t rest = 0;
    uint32_t epoch = 0;
    // The line's rates but the two unused ones, which nothing writes (they stay as the
    // game's line has them, 0): so the slot fills three cache lines, not four.
    double rates_to_average[RATES_TO_AVERAGE] = {};
    double rates_from_home_runs[RATES_FROM_HOME_RUNS] = {};
    // The rates of the line the plate appearance's odds read as they are (no situation
    // tilts them), made ready for log5: walks and hit batters a batter faced, home runs
    // an at-bat.
    LOG5_RATE walks, hit_batters, home_runs;

    void keep_rates(const PITCHING_RATES& rates)
    {
        const char* from = reinterpret_cast<const char*>(&rates);
        std::memcpy(rates_to_average, from, sizeof rates_to_average);
        std::memcpy(rates_from_home_runs, from + offsetof(PITCHING_RATES, home_runs),
                    sizeof rates_from_home_runs);
    }
    void give_rates(PITCHING_RATES& rates) const
    {
        char* to = reinterpret_cast<char*>(&rates);
        std::memcpy(to, rates_to_average, sizeof rates_to_average);
        std::memcpy(to + offsetof(PITCHING_RATES, home_runs), rates_from_home_runs,
                    sizeof rates_from_home_runs);
    }

    static uint64_t ratings_of(const PLAYER& pitcher, const PITCHING_RATINGS& working)
    {
        const PITCHING_MISC_RATINGS& misc = pitcher.pitching_ratings_misc;
        uint64_t key = 0;
        std::memcpy(&key, &working, sizeof working);
        const bool knuckleballer = misc.knuckleball > 0 && misc.fastball == 0;
        return key | static_cast<uint64_t>(misc.ground_fly) << 48 | static_cast<uint64_t>(knuckleballer) << 56;
    }
    static uint32_t rest_of(const PLAYER& pitcher, bool starter, bool historical, bool bats_left, bool dh)
    {
        return static_cast<uint16_t>(pitcher.height) | static_cast<uint32_t>(starter) << 16 |
               static_cast<uint32_t>(historical) << 17 | static_cast<uint32_t>(bats_left) << 18 |
               static_cast<uint32_t>(dh) << 19;
    }
    void take_key(const PLAYER& pitcher, const PITCHING_RATINGS& working, bool starter, bool historical,
                  bool bats_left, bool dh)
    {
        ratings = ratings_of(pitcher, working);
        rest = rest_of(pitcher, starter, historical, bats_left, dh);
    }
};
static_assert(sizeof(PITCHING_RATINGS) == 6, "the ratings fill six bytes of the key");
static_assert(sizeof(KEPT_PITCHER_LINE) == 192, "a pitcher's kept line fills three cache lines");
static_assert(sizeof(KEPT_BATTER_LINE) == 128, "a batter's kept line fills two cache lines");
thread_local KEPT_PITCHER_LINE kept_pitcher_lines[KEPT_LINE_SLOTS];

// A pitcher's key in the epoch and the slot it is kept in, which is not read yet.
struct PITCHER_LINE_KEY
{
    uint64_t ratings = 0;
    uint32_t rest = 0;
    KEPT_PITCHER_LINE* slot = nullptr;
};

[[gnu::always_inline]] inline PITCHER_LINE_KEY key_pitcher_line(const PLAYER& pitcher,
                                                                const PITCHING_RATINGS& working, bool starter,
                                                                bool historical, bool bats_left, bool dh,
                                                                uint32_t epoch)
{
    PITCHER_LINE_KEY key;
    key.ratings = KEPT_PITCHER_LINE::ratings_of(pitcher, working);
    key.rest = KEPT_PITCHER_LINE::rest_of(pitcher, starter, historical, bats_left, dh);
    const uint64_t mixed = key.ratings ^ uint64_t{key.rest} << 7 ^ uint64_t{epoch} << 36;
    key.slot = &kept_pitcher_lines[(mixed * 0x9e3779b97f4a7c15ULL) >> KEPT_LINE_SHIFT];
    return key;
}

// Inline like the batter's: every plate appearance looks its pitcher up.
[[gnu::always_inline]] inline KEPT_PITCHER_LINE& find_kept_pitcher_line(const PITCHER_LINE_KEY& key)
{
    KEPT_PITCHER_LINE& slot = *key.slot;
    if (slot.ratings != key.ratings || slot.rest != key.rest)
        slot.epoch = 0;
    return slot;
}

// The tables are far larger than the cache and a slot is seldom still in it: both slots
// of a plate appearance are asked for at once, so that the two waits overlap and the
// batter's line is worked out or copied while the pitcher's comes in.
template <typename SLOT> [[gnu::always_inline]] inline void fetch_slot_ahead(const SLOT& slot)
{
    const char* bytes = reinterpret_cast<const char*>(&slot);
    for (size_t line = 0; line < sizeof(SLOT); line += 64)
        __builtin_prefetch(bytes + line, 1);
}

// What a batter's and a pitcher's lines are worked out with besides their ratings.
struct KEPT_LINE_INPUTS
{
    double strikeout_level;
    double home_run_level;
    double league_hr;
    double hr_modifier;
    bool starter;
    bool historical;
    bool bats_left;
    bool pitcher_batting;
    uint32_t epoch; // of the game's park and league
};

// A line not kept yet is worked out into the game's and kept; out of line, so that the
// plate appearance of a line seen before runs through less code.
[[gnu::noinline]] void work_out_batter_line(GAME& game, const PLAYER& batter, const KEPT_LINE_INPUTS& in,
                                            KEPT_BATTER_LINE& kept)
{
    BATTING_RATES& rates = game.batter_rates;
    kept.take_key(game.batter_ratings, batter.running_ratings.speed, in.pitcher_batting, in.bats_left);
    convert_batting_ratings(batter, &rates, &game.batter_ratings);
    // Nobody but a pitcher strikes out more than 150 times in 550 at-bats.
    const double most_strikeouts = 150.0 * in.strikeout_level;
    if (!in.pitcher_batting && rates.strikeouts > most_strikeouts)
        rates.strikeouts = most_strikeouts;
    batter.park_adjust_batting_rates(&rates, game.park, in.bats_left);
    if (rates.doubles > 48.0)
        rates.doubles = 48.0;
    kept.rates = rates;
    kept.babip_after = game.batter_ratings.babip;
    kept.epoch = in.epoch;
}

[[gnu::noinline]] void work_out_pitcher_line(GAME& game, const PLAYER& pitcher, const KEPT_LINE_INPUTS& in,
                                             KEPT_PITCHER_LINE& kept)
{
    PITCHING_RATES& rates = game.pitcher_rates;
    const double home_run_level = in.home_run_level;
    const double league_hr = in.league_hr;
    kept.take_key(pitcher, game.pitcher_ratings, in.starter, in.historical, in.bats_left, game.dh_in_use != 0);
    convert_pitching_ratings(pitcher, &rates, &game.pitcher_ratings, game.league_babip);

    // Ground-ball pitchers give up fewer home runs; a starter is held to 22, everyone to 3
    // at least.
    rates.home_runs += (pitcher.pitching_ratings_misc.ground_fly - 54) / -5 * home_run_level;
    if (rates.home_runs > 22.0 * home_run_level && in.starter)
        rates.home_runs = 22.0 * home_run_level;
    if (rates.home_runs < 3.0 * home_run_level)
        rates.home_runs = 3.0 * home_run_level;

    // The league's home-run level bounds the pitcher's.
    bool capped = false;
    if (in.historical)
    {
        if (rates.home_runs > 1.3 * league_hr)
        {
            rates.home_runs = 1.3 * league_hr;
            capped = true;
        }
        else if (rates.home_runs < 0.2 * league_hr)
        {
            rates.home_runs = 0.2 * league_hr;
            capped = true;
        }
    }
    if (!capped)
    {
        const double expected = in.hr_modifier * league_hr;
        if (rates.home_runs > 2.0 * expected && in.starter)
            rates.home_runs = 2.0 * league_hr;
        else if (rates.home_runs > 2.5 * expected)
            rates.home_runs = 2.5 * league_hr;
    }

    pitcher.park_adjust_pitching_rates(&rates, game.park, in.bats_left, game.league_babip);
    rates.home_runs *= 0.97;
    rates.strikeouts *= 0.98;
    if (game.dh_in_use)
    {
        rates.strikeouts *= 1.03;
        rates.home_runs *= 0.97;
        rates.walks *= 0.97;
    }
    kept.keep_rates(rates);
    kept.walks = prepare_log5_rate(ratio(rates.walks, rates.batters_faced));
    kept.hit_batters = prepare_log5_rate(ratio(rates.hit_batters, rates.batters_faced));
    kept.home_runs = prepare_log5_rate(ratio(rates.home_runs, rates.at_bats));
    kept.epoch = in.epoch;
}
} // namespace game_pa_outcome_impl

void forget_kept_plate_appearance_lines()
{
    game_pa_outcome_impl::forget_kept_line_settings();
}

void GAME::set_league_reference_rates()
{
    using namespace game_pa_outcome_impl;
    REFERENCE_TOTALS totals = built_in_totals;
    double mod_h = 1.0, mod_d = 1.0, mod_t = 1.0, mod_hr = 1.0, mod_bb = 1.0, mod_hp = 1.0, mod_k = 1.0;
    if (has_reference_totals(league))
    {
        totals = {league->league_totals_ab, league->league_totals_pa, league->league_totals_h,
                  league->league_totals_d,  league->league_totals_t,  league->league_totals_hr,
                  league->league_totals_bb, league->league_totals_hp, league->league_totals_k,
                  league->league_totals_babip};
        mod_h = league->league_totals_mod_h;
        mod_d = league->league_totals_mod_d;
        mod_t = league->league_totals_mod_t;
        mod_hr = league->league_totals_mod_hr;
        mod_bb = league->league_totals_mod_bb;
        mod_hp = league->league_totals_mod_hp;
        mod_k = league->league_totals_mod_k;
    }
    league_rates = BATTING_RATES{};
    league_rates.at_bats = totals.ab;
    league_rates.plate_appearances = totals.pa;
    league_rates.hits = unmodify(totals.h, mod_h);
    league_rates.doubles = unmodify(totals.d, mod_d);
    league_rates.triples = unmodify(totals.t, mod_t);
    league_rates.home_runs = unmodify(totals.hr, mod_hr);
    league_rates.walks = unmodify(totals.bb, mod_bb);
    league_rates.hit_by_pitch = unmodify(totals.hp, mod_hp);
    league_rates.strikeouts = unmodify(totals.k, mod_k);

    const double in_play = static_cast<double>(totals.ab) - totals.hr - totals.k;
    const double reference_babip = in_play > 0.0 ? (totals.h - totals.hr) / in_play : 0.0;
    // A league that keeps totals but no BABIP plays at the BABIP of its own totals.
    league_babip = totals.babip > 0.0 ? totals.babip : reference_babip;
    babip_scale = reference_babip > 0.0 ? league_babip / reference_babip : 1.0;
    league_rates.babip = league_babip;

    const BATTING_RATES& l = league_rates;
    LEAGUE_LINE_SHARES& shares = league_line_shares;
    shares = LEAGUE_LINE_SHARES{};
    // The fixed limits are scaled by the league's own line, its totals as they stand. The
    // rates the odds read have the modifiers divided out: a modifier that asks for more
    // strikeouts would lower the strikeout cap, and a league that moves its modifiers
    // towards each year's line would move them further every year to make up for it.
    shares.strikeout_level = era_level(totals.k, totals.ab, MODERN_LEAGUE_LINE::k);
    shares.home_run_level = era_level(totals.hr, totals.ab, MODERN_LEAGUE_LINE::hr);
    shares.home_runs_per_at_bat = ratio(l.home_runs, l.at_bats);
    shares.walks_per_plate_appearance = ratio(l.walks, l.plate_appearances);
    shares.hit_batters_per_plate_appearance = ratio(l.hit_by_pitch, l.plate_appearances);
    shares.strikeouts_per_at_bat = ratio(l.strikeouts, l.at_bats);
    const double league_in_park = l.hits - l.home_runs;
    shares.doubles_in_park = ratio(l.doubles, league_in_park);
    shares.triples_in_park = ratio(l.triples, league_in_park);
    shares.walks_for_log5 = prepare_log5_league_rate(shares.walks_per_plate_appearance);
    shares.hit_batters_for_log5 = prepare_log5_league_rate(shares.hit_batters_per_plate_appearance);
    shares.strikeouts_for_log5 = prepare_log5_league_rate(shares.strikeouts_per_at_bat);
    const double hr_per_ab = shares.home_runs_per_at_bat;
    shares.home_runs_for_log5 = prepare_log5_league_rate(hr_per_ab > 0.2 ? 0.2 : hr_per_ab);
    shares.doubles_for_log5 = prepare_log5_league_rate(shares.doubles_in_park);
    shares.triples_for_log5 = prepare_log5_league_rate(shares.triples_in_park);
    shares.babip_for_log5 = prepare_log5_league_rate(league_babip);
}

int32_t GAME::draw_pa_outcome()
{
    using namespace game_pa_outcome_impl;
    if (pitching_decision == PITCHING_HIT_BATTER)
        return PA_HIT_BY_PITCH;
    if (draw_play_number(60000) < 10)
        return PA_CATCHERS_INTERFERENCE;

    PLAYER* batter = current_batter;
    PLAYER* pitcher = current_pitcher;
    if (batter == nullptr || pitcher == nullptr)
    {
        error_msgbox("GAME::draw_pa_outcome - no batter or no pitcher");
        return PA_OUT_IN_PLAY;
    }

    fetch_plate_appearance_record_ahead(*batter);
    // The filing at the plate appearance's end finds his record against the pitcher.
    if (league_game_logs > 2)
        batter->ask_for_vs_pitcher_place(pitcher->id);

    // Rating blocks: amateur leagues have no platoon split.
    const bool amateur = league != nullptr &&
                         (league->league_level == LEVEL_COLLEGE || league->league_level == LEVEL_HIGH_SCHOOL);
    if (amateur)
    {
        batter_ratings = batter->batting_ratings_talent;
        pitcher_ratings = pitcher->pitching_ratings_talent;
    }
    else
    {
        batter_ratings = pitcher->throws == 2 ? batter->batting_ratings_vsl : batter->batting_ratings_vsr;
        pitcher_ratings = batter_bats_left ? pitcher->pitching_ratings_vsl : pitcher->pitching_ratings_vsr;
    }
    const bool starter = fielding_side >= 0 && fielding_side < GAME_SIDES && pitchers_used[fielding_side].count > 0 &&
                         pitchers_used[fielding_side].items[0] == pitcher;
    apply_pitcher_and_batter_condition(starter);

    // The fixed limits below are counts of the modern line; a league of another era
    // meets them at its own level (a league of the modern line at exactly these).
    const bool own_line = has_reference_totals(league);
    LEAGUE_LINE_SHARES& shares = league_line_shares;
    const double strikeout_level = own_line ? shares.strikeout_level : 1.0;
    const double home_run_level = own_line ? shares.home_run_level : 1.0;
    const double hr_per_ab = shares.home_runs_per_at_bat;
    const double league_hr = hr_per_ab * 550.0;
    const bool modified = league != nullptr && !league->rules_adjust_totals_modifiers;
    const double hr_modifier = modified ? league->league_totals_mod_hr : 1.0;
    const bool historical =
        league != nullptr && league->historical_league && starter && pitcher->historical_id.length() > 0;
    const bool bats_left = batter_bats_left != 0;

    // The lines before the situation tilts them come from the working ratings, the park
    // and the league alone: a batter's and a pitcher's are kept by those. The park and
    // the league stay as they are through a game, so its epoch is looked up at its first
    // plate appearance (and again after the kept lines were forgotten).
    if (shares.kept_lines_generation != kept_line_generation) [[unlikely]]
    {
        shares.kept_lines_epoch =
            find_kept_line_epoch(park, league_babip, strikeout_level, home_run_level, league_hr, hr_modifier);
        shares.kept_lines_generation = kept_line_generation;
    }
    const uint32_t epoch = shares.kept_lines_epoch;
    const bool pitcher_batting = batter->position == POSITION_PITCHER;
    const BATTER_LINE_KEY batter_key =
        key_batter_line(batter_ratings, batter->running_ratings.speed, pitcher_batting, bats_left, epoch);
    const PITCHER_LINE_KEY pitcher_key =
        key_pitcher_line(*pitcher, pitcher_ratings, starter, historical, bats_left, dh_in_use != 0, epoch);
    fetch_slot_ahead(*batter_key.slot);
    fetch_slot_ahead(*pitcher_key.slot);
    KEPT_BATTER_LINE& kept_batter = find_kept_batter_line(batter_key);
    // Made only for a line not kept: most plate appearances find both.
    const auto inputs = [&] {
        return KEPT_LINE_INPUTS{strikeout_level, home_run_level, league_hr,       hr_modifier, starter,
                                historical,      bats_left,      pitcher_batting, epoch};
    };
    if (kept_batter.epoch == epoch) [[likely]]
    {
        batter_rates = kept_batter.rates;
        batter_ratings.babip = kept_batter.babip_after;
    }
    else
        work_out_batter_line(*this, *batter, inputs(), kept_batter);

    KEPT_PITCHER_LINE& kept_pitcher = find_kept_pitcher_line(pitcher_key);
    if (kept_pitcher.epoch == epoch) [[likely]]
        kept_pitcher.give_rates(pitcher_rates);
    else
        work_out_pitcher_line(*this, *pitcher, inputs(), kept_pitcher);
    // Nothing below tilts the pitcher's walks, hit batters or home runs.
    const KEPT_PITCHER_LINE& pitcher_line = kept_pitcher;

    // Home field.
    const bool visitors = batting_side == 0;
    tilt_batter_rates(batter_rates, visitors ? 0.96 : 1.03, visitors ? 1.03 : 0.96, 1.0);
    pitcher_rates.strikeouts *= visitors ? 1.03 : 0.96;

    // A pitcher thrown in without warming up. The rule binds only a side whose pitching
    // changes the user makes: the computer's own changes play as in a game nobody sees.
    if (options != nullptr && options->live_display && manual_substitutions[fielding_side] != 0 &&
        !pitcher->game.game_warmed_up)
        tilt_batter_rates(batter_rates, 1.3, 0.6, 2.0);

    if (pitching_decision == PITCHING_HOLD_RUNNERS)
    {
        batter_rates.home_runs *= 1.01;
        pitcher_rates.strikeouts *= 0.98;
    }
    else if (pitching_decision == PITCHING_PITCH_AROUND)
    {
        batter_rates.strikeouts *= 1.1;
        batter_rates.home_runs *= 0.8;
        batter_rates.hits *= 0.9;
        batter_rates.walks *= 2.5;
        if (batter_rates.walks < 120.0)
            batter_rates.walks = 120.0;
    }

    // A batter who is hot today gets pitched around.
    if (const BASIC_BATTING_STATS* line = batter->game_batting_line; line != nullptr)
    {
        if (line->hr > 1)
            tilt_batter_rates(batter_rates, 0.85, 1.0, 2.5);
        if (line->h > 3)
            tilt_batter_rates(batter_rates, 0.7, 1.0, 2.5);
    }

    // The first time through the order belongs to the pitcher, later ones to the batter.
    const double* times = times_faced_tilt[std::min<int32_t>(batter->game.game_faced_current_pitcher, 2)];
    tilt_batter_rates(batter_rates, times[0], times[1], times[2]);

    const BATTING_RATES& b = batter_rates;
    const PITCHING_RATES& p = pitcher_rates;
    const BATTING_RATES& l = league_rates;

    // Walk and hit by pitch share one draw. The odds draw nothing, so each is worked out
    // only once the draw has passed the ones before it.
    const int32_t walk =
        compute_log5_odds(ratio(b.walks, b.plate_appearances), pitcher_line.walks, shares.walks_for_log5);
    int32_t r = draw_play_number(ODDS_SCALE);
    if (r <= walk)
        return PA_WALK;
    const int32_t hbp = compute_log5_odds(ratio(b.hit_by_pitch, b.plate_appearances),
                                          pitcher_line.hit_batters, shares.hit_batters_for_log5);
    if (r <= walk + hbp)
        return PA_HIT_BY_PITCH;

    // Strikeout and home run share the next.
    const int32_t k = compute_log5_odds(ratio(b.strikeouts, b.at_bats), ratio(p.strikeouts, p.at_bats),
                                        shares.strikeouts_for_log5);
    r = draw_play_number(ODDS_SCALE);
    if (r <= k)
        return PA_STRIKEOUT;
    const int32_t hr =
        compute_log5_odds(ratio(b.home_runs, b.at_bats), pitcher_line.home_runs, shares.home_runs_for_log5);
    if (r <= k + hr)
        return PA_HOME_RUN;

    // A pitcher's luck on balls in play is judged against the league's average pitcher,
    // whatever the era's home runs and walks make of his ratings.
    double pitcher_babip = p.babip;
    if (own_line)
    {
        if (!shares.babip_shift_known)
        {
            const double modern_ab = MODERN_LEAGUE_LINE::ab;
            shares.average_pitcher_babip_shift =
                get_average_pitcher_babip(*pitcher, ratio(l.home_runs, l.at_bats), ratio(l.walks, l.at_bats)) -
                get_average_pitcher_babip(*pitcher, MODERN_LEAGUE_LINE::hr / modern_ab,
                                          MODERN_LEAGUE_LINE::bb / modern_ab);
            shares.babip_shift_known = 1;
        }
        pitcher_babip -= shares.average_pitcher_babip_shift;
    }
    const double mod_h = league != nullptr ? league->league_totals_mod_h : 1.0;
    const int32_t in_play =
        compute_log5_odds(b.babip * mod_h, pitcher_babip * babip_scale, shares.babip_for_log5);
    if (in_play < draw_play_number(ODDS_SCALE))
        return PA_OUT_IN_PLAY;

    // The kind of hit depends on the batter and the league's modifiers only: with the
    // league's rate as both other rates log5 gives the batter's own. Home runs were
    // drawn already, so the shares are of the hits that stay in the park: a batter then
    // hits as many doubles and triples as his line says, and a league of average batters
    // the share of its reference line.
    const double mod_d = league != nullptr ? league->league_totals_mod_d : 1.0;
    const double mod_t = league != nullptr ? league->league_totals_mod_t : 1.0;
    const double batter_in_park = b.hits - b.home_runs;
    const double doubles_share = shares.doubles_in_park;
    const double triples_share = shares.triples_in_park;
    const int32_t d =
        compute_log5_odds(mod_d * ratio(b.doubles, batter_in_park), doubles_share, shares.doubles_for_log5);
    r = draw_play_number(ODDS_SCALE);
    int32_t outcome = PA_SINGLE;
    if (r <= d)
        outcome = PA_DOUBLE;
    else if (r <= d + compute_log5_odds(mod_t * ratio(b.triples, batter_in_park), triples_share,
                                        shares.triples_for_log5))
        outcome = PA_TRIPLE;

    // A hit that wins the game in the home half ends it with the batter on first.
    if (outcome != PA_SINGLE && batting_side == 1 && get_inning() >= 9)
    {
        const int32_t deficit = get_runs(0) - get_runs(1);
        if (count_runners_on_base() >= deficit + 2 || (runner_on[2] != nullptr && deficit == 0))
            outcome = PA_SINGLE;
    }
    return outcome;
}
