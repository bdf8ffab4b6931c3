// What happens around the pitch rather than off the bat: a balk or a pickoff throw
// before it, a wild pitch, a passed ball or the catcher's throw to first after it, and
// the statistics those plays credit.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>

#include "util/engine.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "sim/engine/game_decisions.h"
#include "sim/engine/game_picture_rules.h"
#include "sim/engine/play_chance.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "util/random_numbers.h"

namespace game_around_pitch_impl
{
constexpr int32_t POSITION_CATCHER_CODE = 2;
constexpr int32_t POSITION_FIRST_BASE_CODE = 3;
constexpr int32_t POSITION_THIRD_BASE_CODE = 5;
constexpr int32_t POSITION_SHORTSTOP_CODE = 6;

// An engine factor times a league modifier, as the odds tests take it.
int32_t scaled_factor(int32_t factor, double modifier)
{
    return round_play_value(factor * modifier);
}

double league_modifier(const LEAGUE* league, double LEAGUE::*modifier)
{
    return league != nullptr ? league->*modifier : 1.0;
}

// The figure a chance check compares its draw with, worked out exactly as check_chance
// works it out.
int32_t get_chance_threshold(int32_t chance, int32_t factor_percent)
{
    return round_play_value(static_cast<double>(chance) * factor_percent / 100.0);
}

// check_chance with its figure worked out beforehand: no draw below a chance of one.
inline bool check_kept_chance(int32_t range, int32_t chance, int32_t threshold)
{
    if (chance < 1)
        return false;
    // Every range here is a positive constant: the plays' shared draw draws the same.
    return threshold >= draw_play_number(range);
}

// The figures of the balk's, the wild pitch's and the passed ball's chance checks, kept
// with the rating, the engine factor and the league modifier they were worked out from:
// they are checked before most pitches with runners on, and a pitcher or a catcher keeps
// his rating, the league its modifier, for whole games. A modifier that is not a number
// equals nothing, so the first look works them out; -0 and +0 give the same figures.
struct KEPT_ODDS
{
    int32_t rating = 0;
    int32_t engine_factor = 0;
    double modifier = std::numeric_limits<double>::quiet_NaN();
    int32_t figures[5] = {};
};
// One of each for each side: the sides' pitchers and catchers take turns every
// half-inning.
constinit thread_local KEPT_ODDS kept_balk_odds[GAME_SIDES] = {};
constinit thread_local KEPT_ODDS kept_wild_pitch_odds[GAME_SIDES] = {};
constinit thread_local KEPT_ODDS kept_passed_ball_odds[GAME_SIDES] = {};

inline bool is_kept_for(const KEPT_ODDS& kept, int32_t rating, int32_t engine_factor, double modifier)
{
    return kept.rating == rating && kept.engine_factor == engine_factor && kept.modifier == modifier;
}

inline KEPT_ODDS& get_side_odds(KEPT_ODDS (&kept)[GAME_SIDES], int32_t side)
{
    return kept[static_cast<uint32_t>(side) & 1u];
}

// The balk's figures for the pitcher's rating and the rating plus one (his coin).
[[gnu::noinline]] void work_out_balk_odds(KEPT_ODDS& kept, int32_t balk, int32_t engine_factor,
                                          double modifier)
{
    const int32_t factor = scaled_factor(engine_factor, modifier);
    kept.figures[0] = get_chance_threshold(balk, factor);
    kept.figures[1] = get_chance_threshold(balk + 1, factor);
    kept.rating = balk;
    kept.engine_factor = engine_factor;
    kept.modifier = modifier;
}

// The wild pitch's figures for the pitcher's rating plus nothing up to three (his
// coins), and for the chance of two every pitcher has.
[[gnu::noinline]] void work_out_wild_pitch_odds(KEPT_ODDS& kept, int32_t wild_pitch, int32_t engine_factor,
                                                double modifier)
{
    const int32_t factor = scaled_factor(engine_factor, modifier);
    for (int32_t extra = 0; extra < 4; ++extra)
        kept.figures[extra] = get_chance_threshold(wild_pitch + extra, factor);
    kept.figures[4] = get_chance_threshold(2, factor);
    kept.rating = wild_pitch;
    kept.engine_factor = engine_factor;
    kept.modifier = modifier;
}

// The passed ball's figure for the catcher's ability, and the range of the rare one.
[[gnu::noinline]] void work_out_passed_ball_odds(KEPT_ODDS& kept, int32_t ability, int32_t engine_factor,
                                                 double modifier)
{
    kept.figures[0] = get_chance_threshold(300 - ability, scaled_factor(engine_factor, modifier));
    kept.figures[1] = modifier > 0.0 ? round_play_value(3000 / modifier) : 0;
    kept.rating = ability;
    kept.engine_factor = engine_factor;
    kept.modifier = modifier;
}

// The pickoff chance of the runner on base 0..2 against the pitcher.
int32_t pickoff_chance(const GAME& game, const PLAYER* pitcher, const PLAYER* runner, int32_t base)
{
    int32_t c = pitcher->pitching_ratings_misc.hold + 500 - runner->running_ratings.stealing;
    const int32_t speed = runner->running_ratings.speed;
    const double divisor = speed > 180   ? 10.0
                           : speed > 160 ? 9.0
                           : speed > 140 ? 7.0
                           : speed > 120 ? 5.5
                           : speed > 100 ? 3.5
                           : speed > 80  ? 1.5
                                         : 1.0;
    c = round_play_value(c / divisor);
    if (base == 0 && game.runner_on[1] != nullptr)
        c = 5;
    else if (base == 1)
        c = game.runner_on[2] != nullptr ? 1 : c / 3;
    else if (base == 2)
        c = c / 5;
    return c;
}
} // namespace game_around_pitch_impl

namespace game_around_pitch_impl
{
// The balk the pitch's look found: the runners move up on it.
[[gnu::noinline]] bool play_balk(GAME& game)
{
    game.add_pbp_event(GAME_EVENT_BALK);
    game.advance_all_runners();
    game.add_pitching_event(&BASIC_PITCHING_STATS::bk);
    ++GAME::play_tallies.balks;
    return true;
}

// The pitcher's throw to the base 0..2 the defence asked for, with its runner there:
// an error, a pickoff, or a throw back, each drawn in that order.
[[gnu::noinline]] bool throw_to_base(GAME& game, PLAYER* pitcher, PLAYER* runner, int32_t base)
{
    const ENGINE& engine = get_engine_factors();
    const int32_t chance = pickoff_chance(game, pitcher, runner, base);

    if (check_play_chance(10 * pitcher->fielding_ratings.infield_error + 4000, 30, 100))
    {
        game.add_pbp_event(GAME_EVENT_PICKOFF, base, 2);
        game.advance_all_runners();
        game.runs_unearned_on_play = 1;
        game.error_in_half_inning = 1;
        game.credit_error(1);
        ++GAME::play_tallies.pickoff_errors[base];
        return true;
    }
    if (check_play_chance(12000, chance, engine.GAME_PICKOFF_SUCCESS))
    {
        game.add_pbp_event(GAME_EVENT_PICKOFF, base, 1);
        game.runner_on[base] = nullptr;
        game.record_out();
        game.credit_assist(1);
        game.credit_putout(base == 0   ? POSITION_FIRST_BASE_CODE
                           : base == 1 ? POSITION_SHORTSTOP_CODE
                                       : POSITION_THIRD_BASE_CODE);
        ++GAME::play_tallies.pickoffs[base];
        return true;
    }
    if (game.human_decided)
    {
        // The user's throw came to nothing: he holds the runner and pitches.
        game.pitching_decision = PITCHING_HOLD_RUNNERS;
        return false;
    }
    game.add_pbp_event(GAME_EVENT_PICKOFF, base, 0);
    ++GAME::play_tallies.pickoff_throws[base];
    return true;
}
} // namespace game_around_pitch_impl

bool GAME::try_pre_pitch_play()
{
    using namespace game_around_pitch_impl;
    PLAYER* pitcher = current_pitcher;
    // A balk needs somebody to move up and a throw somebody to throw at: with the bases
    // empty (about half the pitches) there is no play and no draw, known before anything
    // is read.
    if (pitcher == nullptr || (runner_on[0] == nullptr && runner_on[1] == nullptr && runner_on[2] == nullptr))
        return false;
    // Nearly every pitch has neither a balk nor a throw: the plays themselves are out of
    // line, so the look before the pitch keeps few registers.
    const int32_t balk = pitcher->pitching_ratings_overall.balk;
    const int32_t coin = draw_play_coin() ? 1 : 0;
    const int32_t engine_factor = get_engine_factors().GAME_BALK_FREQUENCY;
    const double modifier = league_modifier(league, &LEAGUE::league_totals_mod_balks);
    KEPT_ODDS& odds = get_side_odds(kept_balk_odds, fielding_side);
    if (!is_kept_for(odds, balk, engine_factor, modifier))
        work_out_balk_odds(odds, balk, engine_factor, modifier);
    if (check_kept_chance(2200, balk + coin, odds.figures[coin]))
        return play_balk(*this);

    if (pitching_decision < PITCHING_THROW_TO_FIRST || pitching_decision > PITCHING_THROW_TO_THIRD)
        return false;
    const int32_t base = pitching_decision - PITCHING_THROW_TO_FIRST;
    PLAYER* runner = runner_on[base];
    // Nobody to throw at: no throw, and no draw either.
    if (runner == nullptr)
        return false;
    return throw_to_base(*this, pitcher, runner, base);
}

[[gnu::flatten]] bool GAME::try_wild_pitch_or_passed_ball()
{
    using namespace game_around_pitch_impl;
    if (outs >= 3 || current_pitch == nullptr || current_pitch->result == PITCH_FOUL ||
        current_pitch->result == PITCH_IN_PLAY || count_runners_on_base() == 0 || current_pitcher == nullptr)
        return false;
    const ENGINE& engine = get_engine_factors();
    const int32_t result = current_pitch->result;

    const int32_t rating = current_pitcher->pitching_ratings_overall.wild_pitch;
    int32_t w = rating;
    if (w <= 4 && draw_play_coin())
        ++w;
    if (w <= 2 && draw_play_coin())
        w += 2;
    const double wp_modifier = league_modifier(league, &LEAGUE::league_totals_mod_wild_pitches);
    KEPT_ODDS& wp_odds = get_side_odds(kept_wild_pitch_odds, fielding_side);
    if (!is_kept_for(wp_odds, rating, engine.GAME_WILD_PITCH_FREQUENCY, wp_modifier))
        work_out_wild_pitch_odds(wp_odds, rating, engine.GAME_WILD_PITCH_FREQUENCY, wp_modifier);
    if (result == PITCH_BALL && (check_kept_chance(430, w, wp_odds.figures[w - rating]) ||
                                 check_kept_chance(700, 2, wp_odds.figures[4])))
    {
        if (pbp_on)
        {
            std::optional<COMMENTARY_RANDOM_SCOPE> location_draws;
            if (!is_picture_part_of_play(*this))
                location_draws.emplace(commentary_stream);
            choose_pitch_location(0);
        }
        add_pbp_event(GAME_EVENT_WILD_PITCH);
        advance_all_runners();
        add_pitching_event(&BASIC_PITCHING_STATS::wp);
        ++play_tallies.wild_pitches;
        return true;
    }

    // A passed ball after a ball, a swinging strike, and now and then a called strike.
    if (result != PITCH_CALLED_STRIKE || draw_play_number(20) == 1)
    {
        PLAYER* catcher = get_fielding_player(POSITION_CATCHER_CODE);
        const double pb_modifier = league_modifier(league, &LEAGUE::league_totals_mod_passed_balls);
        const int32_t ability = catcher != nullptr ? catcher->fielding_ratings.catcher_ability : 0;
        KEPT_ODDS& pb_odds = get_side_odds(kept_passed_ball_odds, fielding_side);
        if (!is_kept_for(pb_odds, ability, engine.GAME_PASSED_BALL_FREQUENCY, pb_modifier))
            work_out_passed_ball_odds(pb_odds, ability, engine.GAME_PASSED_BALL_FREQUENCY, pb_modifier);
        const int32_t rare = pb_odds.figures[1];
        if (check_kept_chance(95000, 300 - ability, pb_odds.figures[0]) ||
            (rare >= 1 && draw_play_number(rare) == 1))
        {
            if (pbp_on)
            {
                std::optional<COMMENTARY_RANDOM_SCOPE> location_draws;
                if (!is_picture_part_of_play(*this))
                    location_draws.emplace(commentary_stream);
                choose_pitch_location(result == PITCH_CALLED_STRIKE ? 3 : 1);
            }
            add_pbp_event(GAME_EVENT_PASSED_BALL);
            if (runner_on[2] != nullptr)
                runs_unearned_on_play = 1;
            advance_all_runners();
            ++play_tallies.passed_balls;
            // Without a catcher the runners still moved, but nobody is charged.
            if (catcher == nullptr)
                return true;
            if (catcher->game_fielding_line != nullptr)
                ++catcher->game_fielding_line->pb;
            if (get_game_type() == GAME_TYPE_REGULAR_SEASON && catcher->game_fielding_record != nullptr)
                ++catcher->game_fielding_record->pb;
            return true;
        }
    }

    // The catcher's throw behind the runner on first.
    PLAYER* runner = runner_on[0];
    PLAYER* catcher = get_fielding_player(POSITION_CATCHER_CODE);
    if (runner == nullptr || runner_going[0] || runner_on[1] != nullptr || catcher == nullptr)
        return false;
    if (draw_play_number(200) >= runner->running_ratings.speed)
        return false;
    const int32_t f = (catcher->fielding_ratings.catcher_ability + 2 * catcher->fielding_ratings.catcher_arm) / 3;
    if (!check_play_chance(250000, f * f / 10, 100))
        return false;
    if (check_play_chance(1000, 200 - catcher->fielding_ratings.catcher_ability, 100))
    {
        add_pbp_event(GAME_EVENT_CATCHER_PICKOFF, 0, 2);
        advance_all_runners();
        runs_unearned_on_play = 1;
        error_in_half_inning = 1;
        credit_error(POSITION_CATCHER_CODE);
        ++play_tallies.catcher_throw_errors;
        return true;
    }
    if (check_play_chance(500, 200 - runner->running_ratings.baserunning, 100))
    {
        add_pbp_event(GAME_EVENT_CATCHER_PICKOFF, 0, 1);
        // Caught off the base by the catcher: a caught stealing on the runner's, the
        // pitcher's and the catcher's lines and in the league's totals, as on a steal.
        record_steal_attempt(runner, true, nullptr);
        runner_on[0] = nullptr;
        record_out();
        credit_assist(POSITION_CATCHER_CODE);
        credit_putout(POSITION_FIRST_BASE_CODE);
        ++play_tallies.catcher_pickoffs;
        return true;
    }
    add_pbp_event(GAME_EVENT_CATCHER_PICKOFF, 0, 0);
    ++play_tallies.catcher_throws;
    return true;
}

GAME::PLAY_TALLIES GAME::play_tallies;

namespace game_around_pitch_impl
{
// Who the commentary (and, with its own record, the scoring log) has named. The
// commentary reads the entry flags the lineup and the pitching changes set: named as
// batter or runner (game_first_at_bat), as pitcher (game_took_over_from_injured: the
// starter, or a reliever whose injured predecessor's exit named him), at his position
// (game_announce_entry).
struct INTRODUCTION_FLAGS
{
    uint8_t PLAYER_GAME_BLOCK::*as_batter;
    uint8_t PLAYER_GAME_BLOCK::*as_pitcher;
    uint8_t PLAYER_GAME_BLOCK::*at_position;
    bool every_plate_appearance; // the batter is told each time up, not once
};
constexpr INTRODUCTION_FLAGS commentary_flags = {&PLAYER_GAME_BLOCK::game_first_at_bat,
                                                 &PLAYER_GAME_BLOCK::game_took_over_from_injured,
                                                 &PLAYER_GAME_BLOCK::game_announce_entry, true};
constexpr INTRODUCTION_FLAGS scoring_log_flags = {&PLAYER_GAME_BLOCK::game_logged_as_batter,
                                                  &PLAYER_GAME_BLOCK::game_logged_as_pitcher,
                                                  &PLAYER_GAME_BLOCK::game_logged_at_position, false};

// True the first time: sets the flag.
bool first_time(PLAYER* player, uint8_t PLAYER_GAME_BLOCK::*flag)
{
    if (player == nullptr || player->game.*flag)
        return false;
    player->game.*flag = 1;
    return true;
}

// The parts of a look: the pitcher, the fielders behind him, the runners.
constexpr uint32_t LOOK_PITCHER = 1;
constexpr uint32_t LOOK_FIELDERS = 2;
constexpr uint32_t LOOK_RUNNERS = 4;
constexpr uint32_t LOOK_ALL = LOOK_PITCHER | LOOK_FIELDERS | LOOK_RUNNERS;

// The fielders behind the pitcher, catcher to right field; null without a fielding side.
PLAYER* const* get_look_fielders(const GAME& game)
{
    const TEAM* fielding = game.fielding_side >= 0 && game.fielding_side < GAME_SIDES ? game.teams[game.fielding_side]
                                                                                        : nullptr;
    return fielding != nullptr ? fielding->game_position_player + 2 : nullptr;
}

// The scoring log's watch of the side in the field (the first for a value out of range,
// which only ever makes a look ask more).
GAME::NEWCOMER_WATCH& get_scoring_log_watch(GAME& game)
{
    return game.fielding_side == 1 ? game.scoring_log_newcomers[1] : game.scoring_log_newcomers[0];
}

// Which parts of the look hold other players than the watch's last look, which the
// watch must have taken. Compared slot by slot against where the players stand (a library
// compare of twelve pointers is a call), the slots folded together before any test: the
// watch is asked before every pitch, and most pitches find every part as it was.
inline uint32_t get_look_changes(const GAME& game, const GAME::NEWCOMER_WATCH& watch)
{
    PLAYER* const* fielders = get_look_fielders(game);
    const auto bits = [](const PLAYER* player) { return reinterpret_cast<uintptr_t>(player); };
    uintptr_t fielders_moved = 0;
    for (int32_t i = 0; i < 8; ++i)
        fielders_moved |= bits(watch.players[1 + i]) ^ bits(fielders != nullptr ? fielders[i] : nullptr);
    uintptr_t runners_moved = 0;
    for (int32_t base = 0; base < 3; ++base)
        runners_moved |= bits(watch.players[9 + base]) ^ bits(game.runner_on[base]);
    return (watch.players[0] != game.current_pitcher ? LOOK_PITCHER : 0) | (fielders_moved != 0 ? LOOK_FIELDERS : 0) |
           (runners_moved != 0 ? LOOK_RUNNERS : 0);
}

// Which parts of the look hold other players than the watch's last look (all of them
// before the first).
inline uint32_t get_changed_parts(const GAME& game, const GAME::NEWCOMER_WATCH& watch)
{
    return watch.taken ? get_look_changes(game, watch) : LOOK_ALL;
}

// The watch takes the players where they stand.
void take_look(GAME& game, GAME::NEWCOMER_WATCH& watch)
{
    PLAYER* const* fielders = get_look_fielders(game);
    watch.players[0] = game.current_pitcher;
    for (int32_t i = 0; i < 8; ++i)
        watch.players[1 + i] = fielders != nullptr ? fielders[i] : nullptr;
    for (int32_t base = 0; base < 3; ++base)
        watch.players[9 + base] = game.runner_on[base];
    watch.taken = 1;
}

// The pitcher, the new fielders, the runners and the batter in the order they are told;
// tell (code, a1) reports each newcomer. Entry flags are only ever set during a game, so
// each player of a part the last look held already has his flag for it set: only the
// parts that changed are asked (the batter always is). Runners come and go nearly every
// plate appearance while the fielders stay for innings.
template <typename TELL>
void announce_newcomers(GAME& game, const INTRODUCTION_FLAGS& flags, GAME::NEWCOMER_WATCH& watch, uint32_t changed,
                        TELL tell)
{
    if (changed != 0)
        take_look(game, watch);
    if ((changed & LOOK_PITCHER) != 0 && first_time(game.current_pitcher, flags.as_pitcher))
        tell(GAME_EVENT_NEW_PITCHER, 0);
    if ((changed & LOOK_FIELDERS) != 0)
        for (int32_t position = 2; position <= 9; ++position)
            if (first_time(game.get_fielding_player(position), flags.at_position))
                tell(GAME_EVENT_NEW_FIELDER, position);
    if ((changed & LOOK_RUNNERS) != 0)
        for (int32_t base = 0; base < 3; ++base)
            if (first_time(game.runner_on[base], flags.as_batter))
                tell(GAME_EVENT_PLAYER_ENTERS, base + 1);
    // The commentary introduces the batter at every plate appearance; so does the log,
    // whose flag the next batter's coming up clears.
    if (flags.every_plate_appearance ? game.take_batter_introduction() : first_time(game.current_batter, flags.as_batter))
        tell(GAME_EVENT_PLAYER_ENTERS, 0);
}
} // namespace game_around_pitch_impl

namespace game_around_pitch_impl
{
// The log's lines for the newcomers, kept out of the header's own code: the header is
// asked before every pitch and nearly always leaves at its quick look, which then saves
// no registers for the calls made here.
[[gnu::noinline, gnu::flatten]] void write_newcomers_to_log(GAME& game, uint32_t changed)
{
    // These lines go into the log only, never into the commentary: with the default
    // outlets straight from the game's writer.
    if (are_game_event_outlets_default())
    {
        // The batter's line as its own writer gives it: the half-inning's first batter
        // comes up after the fielders changed sides, and his line is kept as any other.
        announce_newcomers(game, scoring_log_flags, get_scoring_log_watch(game), changed,
                           [&game](int32_t code, int32_t a1)
                           {
                               if (code == GAME_EVENT_PLAYER_ENTERS && a1 == 0)
                                   game.write_batter_scoring_log_line();
                               else
                                   game.write_scoring_log_line(code, a1, 0, 0, 0, 0);
                           });
        return;
    }
    GAME_EVENT_OUTLETS& outlets = game_event_outlets();
    announce_newcomers(game, scoring_log_flags, get_scoring_log_watch(game), changed,
                       [&game, &outlets](int32_t code, int32_t a1)
                       {
                           const int32_t details[GAME_EVENT_DETAILS] = {a1, 0, 0, 0, 0};
                           outlets.write_scoring_log_line(&game, code, details);
                       });
}
} // namespace game_around_pitch_impl

namespace game_around_pitch_impl
{
// The game's introduction, once, and the newcomers the commentary has not heard of. Out
// of line, so that the question before every pitch of a game played out unseen saves no
// registers.
[[gnu::noinline]] void tell_newcomers(GAME& game)
{
    if (!game.intro_done)
    {
        game.add_pbp_event(GAME_EVENT_INTRODUCTION);
        game.intro_done = 1;
    }
    announce_newcomers(game, commentary_flags, game.commentary_newcomers,
                       get_changed_parts(game, game.commentary_newcomers),
                       [&game](int32_t code, int32_t a1) { game.add_pbp_event(code, a1); });
}
} // namespace game_around_pitch_impl

void GAME::handle_pre_pitch_events()
{
    // Only the commentary hears the newcomers (the scoring log keeps its own watch), and a
    // game played out unseen has none unless every line is dumped: nothing to tell, and
    // the entry flags only the commentary reads need no keeping.
    if (auto_play && !pbp_on && !human_decision_fixed && (!scoring_log_on || !game_dump_commentary_switch))
        return;
    game_around_pitch_impl::tell_newcomers(*this);
}

namespace game_around_pitch_impl
{
// Whether the player is nobody or somebody the log has named as batter or runner.
inline bool is_named_in_log(const PLAYER* player)
{
    return player == nullptr || player->game.*scoring_log_flags.as_batter;
}

// A batter the log has not named yet and nobody else new: the usual first pitch of a
// plate appearance. With the default outlets his line goes straight to the log's writer.
[[gnu::noinline]] void write_batter_to_log(GAME& game)
{
    if (!are_game_event_outlets_default())
    {
        write_newcomers_to_log(game, 0);
        return;
    }
    game.current_batter->game.*scoring_log_flags.as_batter = 1;
    game.write_batter_scoring_log_line();
}

// The look of a pitch that found other players than the last: nearly always only the
// runners moved, every one of them named already as batter or runner. Then the watch
// only takes the runners and at most the batter is written; any other look goes to the
// writer of the newcomers.
[[gnu::noinline]] void look_for_newcomers_to_log(GAME& game, uint32_t changed)
{
    GAME::NEWCOMER_WATCH& watch = get_scoring_log_watch(game);
    if (changed == LOOK_RUNNERS && is_named_in_log(game.runner_on[0]) && is_named_in_log(game.runner_on[1]) &&
        is_named_in_log(game.runner_on[2]))
    {
        for (int32_t base = 0; base < 3; ++base)
            watch.players[9 + base] = game.runner_on[base];
        if (!is_named_in_log(game.current_batter))
            write_batter_to_log(game);
        return;
    }
    write_newcomers_to_log(game, changed);
}
} // namespace game_around_pitch_impl

void GAME::write_at_bat_header()
{
    using namespace game_around_pitch_impl;
    if (auto_play && !scoring_log_on)
        return;
    // Nearly every pitch finds the players of the last look and a batter the log has
    // named already: nothing to write, known before the outlets are fetched.
    const uint32_t changed = get_changed_parts(*this, get_scoring_log_watch(*this));
    if (changed == 0)
    {
        if (is_named_in_log(current_batter))
            return;
        write_batter_to_log(*this);
        return;
    }
    look_for_newcomers_to_log(*this, changed);
}

namespace game_around_pitch_impl
{
// One count on the fielding lines of the player at the position: the game's, and the
// season's in regular-season games.
void credit_fielding(GAME& game, int32_t position, int16_t BASIC_FIELDING_STATS::*counter)
{
    PLAYER* player = game.get_fielding_player(position);
    if (player == nullptr)
        return;
    if (BASIC_FIELDING_STATS* line = player->game_fielding_line; line != nullptr)
    {
        ++(line->*counter);
        ++line->tc;
    }
    if (game.get_game_type() == GAME_TYPE_REGULAR_SEASON)
        if (BASIC_FIELDING_STATS* record = player->game_fielding_record; record != nullptr)
        {
            ++(record->*counter);
            ++record->tc;
        }
}
} // namespace game_around_pitch_impl

void GAME::credit_putout(int32_t position)
{
    game_around_pitch_impl::credit_fielding(*this, position, &BASIC_FIELDING_STATS::po);
}

void GAME::credit_assist(int32_t position)
{
    game_around_pitch_impl::credit_fielding(*this, position, &BASIC_FIELDING_STATS::a);
}

void GAME::credit_error(int32_t position)
{
    game_around_pitch_impl::credit_fielding(*this, position, &BASIC_FIELDING_STATS::e);
    ++half_errors;
    if (scheduled_game != nullptr)
    {
        uint8_t& errors = fielding_side == 0 ? scheduled_game->errors0 : scheduled_game->errors1;
        if (errors < 255)
            ++errors;
    }
}

void GAME::add_pitching_event(uint8_t BASIC_PITCHING_STATS::*counter)
{
    PLAYER* pitcher = current_pitcher;
    if (pitcher == nullptr)
        return;
    BASIC_PITCHING_STATS line;
    line.*counter = 1;
    pitcher->record_game_pitching(&line, scheduled_game, batter_bats_left != 0);
    if (get_game_type() == GAME_TYPE_REGULAR_SEASON && league != nullptr)
        add_league_pitching(line);
}

namespace game_around_pitch_impl
{
void append_play_names(GAME& game, KWEL_STRING& text, const int32_t (&positions)[4])
{
    bool first = true;
    for (int32_t position : positions)
    {
        if (position == 0)
            continue;
        PLAYER* player = game.get_fielding_player(position);
        if (player == nullptr)
            continue;
        if (!first)
            text.append("-");
        text.append(player->get_last_name());
        first = false;
    }
}
} // namespace game_around_pitch_impl

void GAME::add_double_play_text(int32_t p1, int32_t p2, int32_t p3, int32_t p4)
{
    KWEL_STRING& text = double_play_text[fielding_side];
    if (double_plays_turned[fielding_side] > 0)
        text.append(", ");
    game_around_pitch_impl::append_play_names(*this, text, {p1, p2, p3, p4});
}

void GAME::add_triple_play_text(int32_t p1, int32_t p2, int32_t p3, int32_t p4)
{
    game_around_pitch_impl::append_play_names(*this, triple_play_text[fielding_side], {p1, p2, p3, p4});
}
