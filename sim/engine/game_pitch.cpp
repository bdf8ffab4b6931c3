// One pitch of a plate appearance whose outcome is already decided: its result comes
// from the tables of the outcome's group and the count, the decisions in force may
// override it, and it gets a place in the zone (only when somebody sees it), a kind
// from the pitcher's repertoire and a speed.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>

#include "util/engine.h"
#include "model/players/player.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "sim/engine/game_decisions.h"
#include "sim/engine/game_picture_rules.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/engine/pitch_kinds.h"
#include "sim/engine/pitch_result_tables.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_pitch_impl
{
constexpr int32_t BATTING_DECISION_FIRST_STEAL = BATTING_STEAL_SECOND; // 6..10: the steals, the batter takes
constexpr int32_t BATTING_DECISION_LAST_STEAL = 10;

using pitch_kinds::PITCH_KINDS;
using pitch_kinds::PITCH_LIST;
constexpr int32_t KIND_FASTBALL = 1;

PITCH_LIST build_pitch_list(const PITCHING_MISC_RATINGS& m)
{
    const struct
    {
        uint8_t rating;
        int32_t kind;
    } order[PITCH_KINDS] = {{m.knuckleball, 9}, {m.fastball, 1},     {m.changeup, 6}, {m.curveball, 3},
                            {m.slider, 2},      {m.splitter, 8},     {m.sinker, 7},   {m.screwball, 4},
                            {m.circlechange, 11}, {m.forkball, 5}, {m.cutter, 10},  {m.knucklecurve, 12}};
    PITCH_LIST list;
    for (const auto& entry : order)
        if (entry.rating != 0)
            list.kinds[list.count++] = entry.kind;
    return list;
}

// The twelve pitch ratings stand together, fastball to knuckle curve.
constexpr std::size_t PITCH_RATINGS = 12;
static_assert(offsetof(PITCHING_MISC_RATINGS, knucklecurve) - offsetof(PITCHING_MISC_RATINGS, fastball) + 1 ==
              PITCH_RATINGS);

// The kind and the speed of every pitch take from two to nine draws in a row, nothing
// else drawing between them: one run of the generator's words, the very draws of
// get_random_number and get_random_bool.
constexpr int32_t MOST_KIND_AND_SPEED_DRAWS = 9;
using random_numbers_impl::DRAW_RUN;
[[gnu::always_inline]] inline int32_t draw_in_place(DRAW_RUN& run, int32_t n) { return n <= 0 ? 0 : run.one_to(n); }

// The breaking and off-speed pitches a pitcher mixes in as his second choice.
constexpr bool is_group_a_kind(int32_t kind)
{
    return kind == 2 || kind == 3 || kind == 6 || kind == 7 || kind == 8 || kind == 10;
}

int32_t positive_mod(int32_t value, int32_t m)
{
    const int32_t r = value % m;
    return r < 0 ? r + m : r;
}

// Base speed by velocity rating 0..20: the lowest reading less one and the spread.
struct VELOCITY_BAND
{
    int32_t base;
    int32_t spread;
};
constexpr VELOCITY_BAND velocity_bands[21] = {{70, 5}, {75, 5}, {79, 4}, {81, 3}, {82, 3}, {83, 3}, {84, 3},
                                              {85, 3}, {86, 3}, {88, 2}, {89, 3}, {90, 3}, {91, 3}, {92, 3},
                                              {93, 3}, {94, 3}, {95, 3}, {96, 3}, {97, 3}, {98, 3}, {100, 3}};

constexpr bool is_hitters_count(int32_t balls, int32_t strikes)
{
    return (balls == 2 && strikes == 0) || balls == 3;
}

constexpr bool is_pitchers_count(int32_t balls, int32_t strikes)
{
    return strikes == 2 && balls < 3;
}

// Both classes of each count (balls * 3 + strikes), read in one look on every pitch.
constexpr uint8_t HITTERS_COUNT = 1;
constexpr uint8_t PITCHERS_COUNT = 2;
constexpr std::array<uint8_t, 12> make_count_classes()
{
    std::array<uint8_t, 12> classes{};
    for (int32_t balls = 0; balls <= 3; ++balls)
        for (int32_t strikes = 0; strikes <= 2; ++strikes)
            classes[balls * 3 + strikes] = static_cast<uint8_t>((is_hitters_count(balls, strikes) ? HITTERS_COUNT : 0) |
                                                                (is_pitchers_count(balls, strikes) ? PITCHERS_COUNT : 0));
    return classes;
}
constexpr std::array<uint8_t, 12> count_classes = make_count_classes();

// What the choice of a pitcher's kind of pitch and its speed read of him besides the
// count and his game: his list, his two hidden values and his velocity. A pitcher throws
// a whole half-inning in a row, so the last pitcher's is kept with the ratings and values
// it was made from, and made again only for other ones.
struct PITCH_MIX
{
    PITCH_LIST list;
    // The knuckleball is his primary pitch (his matchup value does not say otherwise).
    bool knuckleball_first = false;
    // His velocity's share of the primary pitch, before the count.
    int32_t velocity_share = 0;
    // His speed before the kind: the base of his velocity's band and its spread (none
    // for a velocity above the bands, which reads 75 without a draw).
    int32_t speed_base = 75;
    int32_t speed_spread = 0;
    // His second choices, breaking and off-speed pitches first (list order in each),
    // and the one of each group his matchup value names.
    int32_t group_a[PITCH_KINDS] = {};
    int32_t group_b[PITCH_KINDS] = {};
    int32_t count_a = 0;
    int32_t count_b = 0;
    int32_t matchup_a = 0;
    int32_t matchup_b = 0;
    // His mix value leaves the pick of a second choice to the draw alone.
    bool mix_draws_only = false;
    // A kind's share of his speed, and the speed below which it reads as 65, by kind.
    double speed_share[13] = {};
    int32_t slow_floor[13] = {};
};

struct KEPT_PITCH_MIX
{
    unsigned char ratings[PITCH_RATINGS] = {};
    uint8_t velocity = 0;
    int32_t matchup = 0;
    int32_t mix = 0;
    bool made = false;
    PITCH_MIX pitches;
    // The count of pitches past which he tires, from the limit it was worked out for
    // (a limit is 16 bits: none is the least 32-bit number).
    int32_t late_from_limit = -2147483647 - 1;
    int32_t late = 0;
};
// One for each side's pitcher: the sides take turns every half-inning. Initialised as
// the program starts, so that a pitch reads them without asking whether they are made.
constinit thread_local KEPT_PITCH_MIX kept_pitch_mixes[2] = {};

constexpr int32_t NO_SLOW_FLOOR = -2147483647 - 1;

PITCH_MIX make_pitch_mix(const PLAYER& pitcher)
{
    const PITCHING_MISC_RATINGS& misc = pitcher.pitching_ratings_misc;
    const int32_t matchup = pitcher.hidden_value_1;
    const int32_t n = pitcher.hidden_value_2;
    PITCH_MIX mix;
    mix.list = pitch_kinds::get_pitch_list(misc);
    mix.knuckleball_first = misc.knuckleball != 0 && positive_mod(matchup, 3) != 1;
    mix.velocity_share = round_play_value(misc.velocity * 1.2);
    if (misc.velocity <= 20)
    {
        mix.speed_base = velocity_bands[misc.velocity].base;
        mix.speed_spread = velocity_bands[misc.velocity].spread;
    }
    for (int32_t i = 1; i < mix.list.count; i++)
    {
        if (is_group_a_kind(mix.list.kinds[i]))
            mix.group_a[mix.count_a++] = mix.list.kinds[i];
        else
            mix.group_b[mix.count_b++] = mix.list.kinds[i];
    }
    if (mix.count_a > 0)
        mix.matchup_a = mix.group_a[positive_mod(matchup, mix.count_a)];
    if (mix.count_b > 0)
        mix.matchup_b = mix.group_b[positive_mod(matchup, mix.count_b)];
    mix.mix_draws_only = positive_mod(n, 4) == 1;
    const double slider = 0.88 + positive_mod(n, 6) / 100.0;
    const double curve = 0.72 + positive_mod(n, 8) / 100.0;
    const double hard = 0.90 + positive_mod(n, 4) / 100.0;
    const double soft = 0.76 + positive_mod(n, 4) / 100.0;
    for (int32_t kind = 0; kind <= 12; ++kind)
    {
        mix.speed_share[kind] = soft;
        mix.slow_floor[kind] = 61;
    }
    mix.speed_share[2] = slider;
    mix.slow_floor[2] = NO_SLOW_FLOOR;
    for (const int32_t kind : {3, 4})
    {
        mix.speed_share[kind] = curve;
        mix.slow_floor[kind] = 64;
    }
    for (const int32_t kind : {5, 7, 8})
    {
        mix.speed_share[kind] = hard;
        mix.slow_floor[kind] = NO_SLOW_FLOOR;
    }
    return mix;
}

[[gnu::noinline]] void remake_pitch_mix(const PLAYER& pitcher, KEPT_PITCH_MIX& kept)
{
    const PITCHING_MISC_RATINGS& misc = pitcher.pitching_ratings_misc;
    std::memcpy(kept.ratings, &misc.fastball, PITCH_RATINGS);
    kept.velocity = misc.velocity;
    kept.matchup = pitcher.hidden_value_1;
    kept.mix = pitcher.hidden_value_2;
    kept.pitches = make_pitch_mix(pitcher);
    kept.made = true;
}

inline KEPT_PITCH_MIX& get_pitch_mix(const PLAYER& pitcher, int32_t side)
{
    const PITCHING_MISC_RATINGS& misc = pitcher.pitching_ratings_misc;
    KEPT_PITCH_MIX& kept = kept_pitch_mixes[side == 0 ? 0 : 1];
    if (kept.made && std::memcmp(kept.ratings, &misc.fastball, PITCH_RATINGS) == 0 &&
        kept.velocity == misc.velocity && kept.matchup == pitcher.hidden_value_1 &&
        kept.mix == pitcher.hidden_value_2) [[likely]]
        return kept;
    remake_pitch_mix(pitcher, kept);
    return kept;
}

// Past 85% of his limit a pitcher loses speed.
inline int32_t get_late_pitch_count(KEPT_PITCH_MIX& kept, int32_t limit)
{
    if (kept.late_from_limit != limit) [[unlikely]]
    {
        kept.late_from_limit = limit;
        kept.late = round_play_value(limit * 0.85);
    }
    return kept.late;
}
// The decisions that change what the drawn pitch does: the hit and run, the pitch-out
// and the batter told to take (a steal's pitch is taken as well).
[[gnu::noinline]] int32_t apply_decisions_in_force(GAME& game, int32_t result)
{
    const PLAYER& batter = *game.current_batter;
    const int32_t contact = batter.batting_ratings_overall.contact;
    const int32_t avoid_k = batter.batting_ratings_overall.strikeouts;
    const int32_t control = game.current_pitcher->pitching_ratings_overall.control;
    const int32_t stuff = game.current_pitcher->pitching_ratings_overall.stuff;
    if (game.batting_decision == BATTING_HIT_AND_RUN)
    {
        int32_t u = avoid_k - stuff + 150 + 2 * contact - (result == PITCH_BALL ? 200 : 0);
        if (game.pitching_decision == PITCHING_PITCH_OUT)
            u = 0;
        if (draw_play_number(600) < u)
        {
            if (game.pa_outcome < PA_OUT_IN_PLAY || game.pa_outcome > PA_HOME_RUN)
            {
                game.pa_outcome = check_play_chance(2500, u, get_engine_factors().GAME_HIT_RUN_SUCCESS) ? PA_SINGLE
                                                                                                : PA_OUT_IN_PLAY;
                game.resolve_ball_in_play();
            }
            result = PITCH_IN_PLAY;
        }
        else if (game.pitching_decision == PITCHING_PITCH_OUT ||
                 (draw_play_number(contact + avoid_k) < 51 && draw_play_number(5) != 1))
        {
            result = PITCH_SWINGING_STRIKE;
            if (game.strikes == 2)
                game.pa_outcome = PA_STRIKEOUT;
        }
        else
            result = PITCH_FOUL;
    }
    else if (game.pitching_decision == PITCHING_PITCH_OUT)
    {
        result = PITCH_BALL;
        if (game.balls == 3)
            game.pa_outcome = PA_WALK;
    }
    else if (game.batting_decision == BATTING_TAKE_PITCH ||
             (game.batting_decision >= BATTING_DECISION_FIRST_STEAL && game.batting_decision <= BATTING_DECISION_LAST_STEAL))
    {
        const bool hits_batter = result == PITCH_IN_PLAY && game.pa_outcome == PA_HIT_BY_PITCH;
        if (result == PITCH_SWINGING_STRIKE || result == PITCH_CALLED_STRIKE)
            result = PITCH_CALLED_STRIKE;
        else if ((result == PITCH_FOUL || result == PITCH_IN_PLAY) && !hits_batter)
            result = draw_play_number(1000) <= 2 * control + 400 ? PITCH_CALLED_STRIKE : PITCH_BALL;
        if (result == PITCH_CALLED_STRIKE && game.strikes == 2)
            game.pa_outcome = PA_STRIKEOUT;
        if (result == PITCH_BALL && game.balls == 3)
            game.pa_outcome = PA_WALK;
    }
    return result;
}

// Where a watched pitch crosses the plate. Nothing of the play reads it, so it is drawn
// from the commentary stream: a pitch told draws for the play as one untold. The
// all-star game, always told, draws it for its play as it always did.
[[gnu::noinline]] void place_pitch_for_viewer(GAME& game, PITCH& pitch, bool hitters_count, bool pitchers_count)
{
    const PLAYER* pitcher = game.current_pitcher;
    const int32_t control = pitcher->pitching_ratings_overall.control;
    const int32_t result = pitch.result;
    std::optional<COMMENTARY_RANDOM_SCOPE> location_draws;
    if (!is_picture_part_of_play(game))
        location_draws.emplace(game.commentary_stream);
    if (game.pitching_decision == PITCHING_PITCH_OUT)
    {
        pitch.row = 7;
        pitch.column = game.batter_bats_left ? 6 : 0;
        game.pitch_on_edge = pitch.set_location() ? 1 : 0;
        if (game.runner_going[0] || game.runner_going[1] || game.runner_going[2])
            game.pitch_on_edge = 0;
    }
    else if (game.balls == 3 && game.strikes == 0 && result != PITCH_BALL &&
             game.pitching_decision != PITCHING_PITCH_AROUND)
    {
        pitch.row = 4;
        pitch.column = 3;
        pitch.set_location();
    }
    else
    {
        const int32_t r = draw_play_number(100);
        const int32_t c = 200 - control;
        int32_t location_class = 3;
        if (result == PITCH_BALL)
        {
            const int32_t e =
                std::max(0, pitcher->game.game_pitches_thrown + 5 - pitcher->game.game_pitch_limit);
            if (pitchers_count)
                location_class = r < e + 20 + c / 10 ? 0 : (r >= e + 45 + c / 4 ? 2 : 1);
            else
                location_class = r < e + 4 + c / 10 ? 0 : (r >= c / 4 + 25 + 2 * e ? 2 : 1);
        }
        else if (result == PITCH_SWINGING_STRIKE ||
                 (result == PITCH_IN_PLAY && (game.pa_outcome <= PA_AIR_OUT || game.pa_outcome == PA_CATCHERS_INTERFERENCE)))
            location_class = r < 4 ? 0 : r < 10 ? 1 : r < 45 ? 2 : r < 80 ? 3 : 4;
        else if (result == PITCH_CALLED_STRIKE)
        {
            if (hitters_count)
                location_class = r > 59 ? 4 : 3;
            else
                location_class = r > 79 && (game.strikes != 2 || draw_play_number(20) == 1) ? 4 : 3;
        }
        else if (result == PITCH_FOUL || game.pa_outcome <= PA_TRIPLE)
            location_class = r < 2 ? 0 : r < 6 ? 1 : r <= 14 ? 2 : (r >= 90 - c / 7 ? 4 : 3);
        else if (game.pa_outcome == PA_HOME_RUN)
            location_class = r < 6 ? 1 : r <= 14 ? 2 : (r >= 60 - c / 10 ? 4 : 3);
        else
            location_class = 0; // the pitch that hits the batter
        game.choose_pitch_location(location_class);
    }
}
} // namespace game_pitch_impl

pitch_kinds::PITCH_LIST pitch_kinds::get_pitch_list(const PITCHING_MISC_RATINGS& ratings)
{
    return game_pitch_impl::build_pitch_list(ratings);
}

void GAME::throw_pitch()
{
    using namespace game_pitch_impl;
    PLAYER* batter = current_batter;
    PLAYER* pitcher = current_pitcher;
    const int32_t group = get_pitch_result_group(pa_outcome);
    if (batter == nullptr || pitcher == nullptr || group < 0 || balls < 0 || balls > 3 || strikes < 0 || strikes > 2)
        [[unlikely]]
    {
        error_msgbox("GAME::throw_pitch - no batter, pitcher, outcome or count to pitch to");
        return;
    }
    // The count, checked above, is read once: the stores to the pitch below would make
    // the compiler read it again.
    const int32_t count_index = balls * 3 + strikes;

    // Step 1: the drawn result, from the row of the group and count (the draw of
    // draw_pitch_result, without asking again whether they are in the tables).
    int32_t result = PITCH_IN_PLAY;
    if (group != PITCH_GROUP_HIT_BY_PITCH || pitching_decision != PITCHING_HIT_BATTER)
    {
        // A copy of the row, read before the draw: a reference would have its address
        // worked out again after the draw, whose long way is a call.
        const PITCH_RESULT_ROW row = pitch_result_rows[group][count_index];
        int32_t range = row.bounds[PITCH_RESULTS - 1];
        if (count_index == 9) [[unlikely]] // 3-0
            range = get_pitch_result_range(group, 3, 0, batter->batting_ratings_overall.power,
                                           batter->batting_ratings_overall.contact);
        result = range > 0 ? pick_pitch_result(row, get_random_number(range)) : -1;
    }

    // Step 2: the decisions in force. Most pitches are swung at as drawn, with nothing
    // called: the others are worked out out of line.
    pitch_on_edge = 0;
    if (batting_decision != BATTING_SWING_AWAY || pitching_decision == PITCHING_PITCH_OUT) [[unlikely]]
        result = apply_decisions_in_force(*this, result);
    pitch_result = result;

    // Step 3: the pitch, from the pool. A pitch never counted goes back to it.
    if (current_pitch != nullptr &&
        (pitches.count == 0 || static_cast<PITCH*>(pitches.items[pitches.count - 1]) != current_pitch))
        pitch_pool.spare.add(current_pitch);
    PITCH* pitch = take_pitch();
    pitch->result = result;
    current_pitch = pitch;

    // Step 4: count class.
    const uint8_t count_class = count_classes[count_index];
    const bool hitters_count = (count_class & HITTERS_COUNT) != 0;
    const bool pitchers_count = (count_class & PITCHERS_COUNT) != 0;

    // Step 5: location, only for a pitch somebody sees (out of line: most are seen by nobody).
    if (!auto_play || human_decided || pbp_on || game_dump_commentary_switch) [[unlikely]]
        place_pitch_for_viewer(*this, *pitch, hitters_count, pitchers_count);

    // Step 6: kind of pitch.
    DRAW_RUN draws(MOST_KIND_AND_SPEED_DRAWS);
    KEPT_PITCH_MIX& kept = get_pitch_mix(*pitcher, fielding_side);
    const PITCH_MIX& mix = kept.pitches;
    const PITCH_LIST& list = mix.list;
    const PTRARRAY& used = pitchers_used[fielding_side == 0 ? 0 : 1];
    const bool starter_only = used.count <= 1;
    if (list.count == 0 || pitching_decision == PITCHING_PITCH_OUT)
        pitch->pitch_type = KIND_FASTBALL;
    else
    {
        int32_t p = mix.knuckleball_first ? 75 : mix.velocity_share + (starter_only ? 45 : 55);
        if (pitchers_count)
            p -= 15;
        const int32_t threshold = hitters_count ? p + 20 : p;
        int32_t kind = list.kinds[0];
        // A high pitch calls for the primary kind more often, but the play sees the row of
        // a pitch nobody watches (the middle, row 4) in every game, so that a location
        // drawn for the viewer never picks the pitch; the all-star game's location is its
        // play's own.
        if (draw_in_place(draws, 100) > threshold && list.count > 1)
        {
            // The row first: it is 4 in every game but the all-star game's.
            if (pitch->row > 4 && is_picture_part_of_play(*this) && draw_in_place(draws, 4) != 1)
                kind = list.kinds[0];
            else if (list.count == 2)
                kind = list.kinds[1];
            else
            {
                const bool use_b = mix.count_a == 0 || (mix.count_b > 0 && draw_in_place(draws, 4) != 1);
                if (!draws.coin() && !mix.mix_draws_only)
                    kind = use_b ? mix.matchup_b : mix.matchup_a;
                else
                    kind = use_b ? mix.group_b[draw_in_place(draws, mix.count_b) - 1]
                                 : mix.group_a[draw_in_place(draws, mix.count_a) - 1];
            }
        }
        pitch->pitch_type = kind;
    }

    // Step 7: speed.
    int32_t v = mix.speed_base + draw_in_place(draws, mix.speed_spread);
    if (v > 97 && draws.coin())
        v -= 2;
    const bool starter = used.count > 0 && used.items[0] == pitcher;
    if (starter && pitcher->pitching_ratings_misc.endurance < 100)
        v = round_to_long(v * 0.94);
    const int32_t late = get_late_pitch_count(kept, pitcher->game.game_pitch_limit);
    if (pitcher->game.game_pitches_thrown > late)
        v = v - 1 - (pitcher->game.game_pitches_thrown - late) / 5;
    int32_t w = v;
    const int32_t kind = pitch->pitch_type;
    switch (kind)
    {
    case 1:
        w = draws.coin() ? v - 2 + draw_in_place(draws, 4) : v - 3 + draw_in_place(draws, 2);
        break;
    case 9:
        w = 64 + draw_in_place(draws, 9);
        break;
    case 10:
        w = draws.coin() ? v - 2 - draw_in_place(draws, 2) : v - 3 - draw_in_place(draws, 2);
        break;
    default:
    {
        // The kinds of pitch are 1 to 12; anything else is paced as the change-up.
        const int32_t at = kind >= 0 && kind <= 12 ? kind : 0;
        w = round_to_long(mix.speed_share[at] * v);
        if (w <= mix.slow_floor[at])
            w = 65;
        w = draws.coin() ? w - 2 + draw_in_place(draws, 4) : w - 1 + draw_in_place(draws, 2);
        break;
    }
    }
    pitch->speed = static_cast<uint8_t>(std::clamp(w, 0, 255));

    // Step 8.
    pitch->is_strike = result >= PITCH_SWINGING_STRIKE && result <= PITCH_FOUL ? 1 : 0;
}

GAME::PITCH_POOL::~PITCH_POOL()
{
    for (int32_t i = 0; i < spare.count; ++i)
        delete static_cast<PITCH*>(spare.items[i]);
    spare.clear();
}

PITCH* GAME::take_pitch()
{
    PITCH* pitch = nullptr;
    if (pitch_pool.spare.count > 0)
    {
        pitch = static_cast<PITCH*>(pitch_pool.spare.items[--pitch_pool.spare.count]);
        // A used pitch starts over as a new one.
        pitch->pitch_type = 1;
        pitch->column = 3;
        pitch->row = 4;
        pitch->x = pitch->y = 0;
        pitch->speed = 0;
        pitch->is_strike = 0;
        pitch->result = 0;
    }
    else
    {
        pitch = new PITCH();
        ++pitch_pool.made;
    }
    return pitch;
}

namespace game_pitch_impl
{
// The long way, one pitch at a time through add: the pool may have to grow.
[[gnu::noinline]] void recycle_pitches_one_by_one(PTRARRAY& filed_pitches, PTRARRAY& spare, PITCH* in_flight)
{
    bool filed = false;
    for (int32_t i = 0; i < filed_pitches.count; ++i)
    {
        filed = filed || filed_pitches.items[i] == in_flight;
        spare.add(filed_pitches.items[i]);
    }
    filed_pitches.clear();
    if (in_flight != nullptr && !filed)
        spare.add(in_flight);
}
} // namespace game_pitch_impl

void GAME::recycle_pitches()
{
    // Every plate appearance ends here. Once the pool has room for all its pitches (after
    // the first few innings it always has), they go back in one copy that calls nothing:
    // slot by slot through add, each store would make the compiler read both arrays'
    // fields again, and the calls would cost the saving of its registers.
    PITCH* const in_flight = current_pitch;
    current_pitch = nullptr;
    PTRARRAY& spare = pitch_pool.spare;
    const int32_t n = pitches.count;
    if (spare.capacity - spare.count < n || pitches.delete_callback != nullptr) [[unlikely]]
    {
        game_pitch_impl::recycle_pitches_one_by_one(pitches, spare, in_flight);
        return;
    }
    void* const* const from = pitches.items;
    void** const to = spare.items + spare.count;
    bool filed = false;
    for (int32_t i = 0; i < n; ++i)
    {
        filed |= from[i] == in_flight;
        to[i] = from[i];
    }
    spare.count += n;
    pitches.count = 0;
    // A pitch in flight was filed already, unless a plate appearance ended before its
    // pitch was counted.
    if (in_flight != nullptr && !filed) [[unlikely]]
        spare.add(in_flight);
}
