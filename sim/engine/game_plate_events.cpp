// Plate events: the plate appearances that end without a ball in play. The strikeout
// (with the third strike that gets away and the batter who argues the call), the walk,
// the hit batsman (with the brawl it may start) and catcher's interference.
#include "util/engine.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "sim/engine/game.h"
#include "sim/engine/game_picture_rules.h"
#include "sim/engine/play_chance.h"
#include "sim/playbyplay/game_event_details.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "util/random_numbers.h"

namespace game_plate_events_impl
{
constexpr int32_t POSITION_CATCHER_CODE = 2;
constexpr int32_t POSITION_FIRST_BASE_CODE = 3;

// Injury kind of a batter hit by the pitch.
constexpr int32_t INJURY_HIT_BY_PITCH = 8;

// Third, second, then first: each runner one base on, then the batter takes first.
void move_everybody_up(GAME& game)
{
    for (int32_t base = 2; base >= 0; --base)
        if (game.runner_on[base] != nullptr)
            game.advance_runner(base, 1, false);
    game.runner_on[0] = game.current_batter;
}

// The batter takes first; the runner on first moves up and pushes the forced ones.
void award_first_base(GAME& game)
{
    game.advance_runner(0, 1, false);
    game.runner_on[0] = game.current_batter;
}

// A swinging third strike that the catcher does not hold: the kind of event 1004 it
// gives, or STRIKEOUT_PLAIN when he holds it (or first base is taken with an out to spare).
int32_t try_third_strike_gets_away(GAME& game)
{
    if (game.current_pitch == nullptr || game.current_pitch->result != PITCH_SWINGING_STRIKE)
        return STRIKEOUT_PLAIN;
    if (game.runner_on[0] != nullptr && game.outs <= 1)
        return STRIKEOUT_PLAIN;
    const ENGINE& engine = get_engine_factors();

    const int32_t wildness =
        game.current_pitcher != nullptr ? game.current_pitcher->pitching_ratings_overall.wild_pitch : 0;
    if (check_play_chance(4000, wildness, engine.GAME_WILD_PITCH_FREQUENCY))
    {
        game.add_pbp_event(GAME_EVENT_STRIKEOUT, STRIKEOUT_WILD_PITCH);
        move_everybody_up(game);
        game.add_pitching_event(&BASIC_PITCHING_STATS::wp);
        return STRIKEOUT_WILD_PITCH;
    }

    PLAYER* catcher = game.get_fielding_player(POSITION_CATCHER_CODE);
    const int32_t ability = catcher != nullptr ? catcher->fielding_ratings.catcher_ability : 0;
    if (check_play_chance(80000, 300 - ability, engine.GAME_PASSED_BALL_FREQUENCY))
    {
        game.add_pbp_event(GAME_EVENT_STRIKEOUT, STRIKEOUT_PASSED_BALL);
        // The catcher's mistake: a run from third does not count against the pitcher.
        if (game.runner_on[2] != nullptr)
            game.runner_on[2]->game.reached_on_error = 1;
        move_everybody_up(game);
        if (catcher != nullptr)
        {
            if (catcher->game_fielding_line != nullptr)
                ++catcher->game_fielding_line->pb;
            if (game.get_game_type() == GAME_TYPE_REGULAR_SEASON && catcher->game_fielding_record != nullptr)
                ++catcher->game_fielding_record->pb;
        }
        return STRIKEOUT_PASSED_BALL;
    }

    // A ball in the dirt, now and then, that the catcher has to pick up and throw to
    // first. It is the same draw in every game: the location a viewer sees is drawn for
    // him alone, so it never decides the play; the picture follows the play instead. The
    // all-star game's location is its play's own: a pitch there in the dirt is one.
    const int32_t row = game.current_pitch->row;
    const bool in_the_dirt =
        (is_picture_part_of_play(game) && (row == 0 || row == 1)) || draw_play_number(25) == 1;
    if (in_the_dirt && draw_play_number(4) == 1 && game.count_runners_on_base() == 0)
    {
        if (game.is_commentary_wanted() && game.current_pitch->row > 1)
        {
            COMMENTARY_RANDOM_SCOPE location_draws(game.commentary_stream);
            game.current_pitch->row = 1;
            game.current_pitch->set_location();
            game.pitch_on_edge = 0;
        }
        game.fielder = POSITION_CATCHER_CODE;
        game.second_fielder = POSITION_FIRST_BASE_CODE;
        game.add_pbp_event(GAME_EVENT_STRIKEOUT, STRIKEOUT_THROWN_OUT);
        game.credit_assist(POSITION_CATCHER_CODE);
        game.credit_putout(POSITION_FIRST_BASE_CODE);
        game.record_out();
        return STRIKEOUT_THROWN_OUT;
    }
    return STRIKEOUT_PLAIN;
}

// Only a called third strike is argued, never by the pitcher, never on the last out of
// a late inning and never with a runner on the move.
int32_t choose_strikeout_kind(GAME& game)
{
    if (game.current_pitch == nullptr || game.current_pitch->result != PITCH_CALLED_STRIKE)
        return STRIKEOUT_PLAIN;
    if (game.current_batter == nullptr || game.current_batter->game.game_position == POSITION_PITCHER)
        return STRIKEOUT_PLAIN;
    if (game.get_inning() >= 9 && game.outs == 2)
        return STRIKEOUT_PLAIN;
    if (game.runner_going[0] || game.runner_going[1] || game.runner_going[2])
        return STRIKEOUT_PLAIN;
    if (draw_play_number(400) > 2)
        return STRIKEOUT_PLAIN;
    return draw_play_number(8) == 1 ? STRIKEOUT_EJECTED_SUSPENDED : STRIKEOUT_EJECTED;
}

// The batter's and the pitcher's lines of the plate appearance, both filled by the
// caller through the given setter.
template <typename FILL>
void file_lines(GAME& game, int32_t result, FILL fill)
{
    game.work_batting = BASIC_BATTING_STATS();
    game.out_credit = BASIC_PITCHING_STATS();
    game.work_batting.pa = 1;
    game.out_credit.bf = 1;
    fill(game.work_batting, game.out_credit);
    game.file_batter_line(result, false);
    game.file_pitcher_line();
}
} // namespace game_plate_events_impl

void GAME::play_strikeout(bool quiet)
{
    using namespace game_plate_events_impl;
    make_plate_appearance_record(PA_STRIKEOUT);
    PLAYER* batter = current_batter;

    int32_t kind = STRIKEOUT_PLAIN;
    bool got_away = false;
    if (!quiet)
    {
        kind = try_third_strike_gets_away(*this);
        got_away = kind != STRIKEOUT_PLAIN;
        if (!got_away)
        {
            kind = choose_strikeout_kind(*this);
            add_pbp_event(GAME_EVENT_STRIKEOUT, kind);
            record_out();
            credit_putout(POSITION_CATCHER_CODE);
            try_stolen_bases(true);
        }
    }

    file_lines(*this, PA_STRIKEOUT,
               [](BASIC_BATTING_STATS& batting, BASIC_PITCHING_STATS& pitching)
               {
                   batting.ab = 1;
                   batting.k = 1;
                   pitching.ab = 1;
                   pitching.k = 1;
               });

    if (got_away)
        return;
    if (kind == STRIKEOUT_EJECTED_SUSPENDED || kind == STRIKEOUT_EJECTED)
        eject_arguing_batter(batter, kind == STRIKEOUT_EJECTED_SUSPENDED);
    else if (!quiet)
        add_pbp_event(GAME_EVENT_PA_FINISHED, PA_STRIKEOUT);
}

void GAME::play_walk(bool intentional, bool quiet)
{
    using namespace game_plate_events_impl;
    // The record shows ball four, whatever the count was when the walk was given.
    const int16_t count_balls = balls;
    balls = 3;
    make_plate_appearance_record(PA_WALK);
    balls = count_balls;

    if (!quiet)
        add_pbp_event(GAME_EVENT_WALK, intentional ? WALK_INTENTIONAL : WALK_ORDINARY);

    // A forced runner just moves up; a runner with an open base ahead may still steal.
    if (runner_on[0] != nullptr)
    {
        runner_going[0] = runner_stealing[0] = 0;
        if (runner_on[1] != nullptr)
        {
            runner_going[1] = runner_stealing[1] = 0;
            if (runner_on[2] != nullptr)
                runner_going[2] = runner_stealing[2] = 0;
        }
    }
    if (!intentional && !quiet)
        try_stolen_bases(false);
    award_first_base(*this);

    file_lines(*this, PA_WALK,
               [intentional](BASIC_BATTING_STATS& batting, BASIC_PITCHING_STATS& pitching)
               {
                   batting.bb = 1;
                   pitching.bb = 1;
                   if (intentional)
                   {
                       batting.ibb = 1;
                       pitching.iw = 1;
                   }
               });
    // The pitches of an intentional walk that were never thrown still tire the arm.
    if (intentional && current_pitcher != nullptr && balls < 3)
    {
        const int32_t pitches = 3 - balls;
        current_pitcher->fatigue_pitches[5] = static_cast<uint16_t>(current_pitcher->fatigue_pitches[5] + pitches);
        current_pitcher->game.game_pitches_thrown =
            static_cast<int16_t>(current_pitcher->game.game_pitches_thrown + pitches);
    }

    if (!intentional && !quiet)
        add_pbp_event(GAME_EVENT_PA_FINISHED, PA_WALK);
}

void GAME::play_hit_by_pitch()
{
    using namespace game_plate_events_impl;
    make_plate_appearance_record(PA_HIT_BY_PITCH);
    PLAYER* batter = current_batter;

    const bool brawl = is_brawl_starting();
    add_pbp_event(GAME_EVENT_HIT_BY_PITCH, brawl ? HIT_BY_PITCH_BENCHES_CLEAR : HIT_BY_PITCH_ORDINARY);
    award_first_base(*this);

    file_lines(*this, PA_HIT_BY_PITCH,
               [](BASIC_BATTING_STATS& batting, BASIC_PITCHING_STATS& pitching)
               {
                   batting.hp = 1;
                   pitching.hp = 1;
               });

    if (brawl)
    {
        eject_brawlers(batter, current_pitcher);
        return;
    }
    add_pbp_event(GAME_EVENT_PA_FINISHED, PA_HIT_BY_PITCH);
    if (batter != nullptr && check_injury(INJURY_HIT_BY_PITCH, batter))
        replace_injured_player(batting_side, batter);
}

void GAME::play_catcher_interference()
{
    using namespace game_plate_events_impl;
    make_plate_appearance_record(PA_CATCHERS_INTERFERENCE);
    add_pbp_event(GAME_EVENT_CATCHERS_INTERFERENCE, 0);
    award_first_base(*this);

    // The catcher's error put the batter on: whatever he and the runners he pushed
    // score from here is unearned, as after any other error.
    if (get_fielding_player(POSITION_CATCHER_CODE) != nullptr)
        credit_error(POSITION_CATCHER_CODE);
    runs_unearned_on_play = 1;
    error_in_half_inning = 1;
    if (current_batter != nullptr)
        current_batter->game.reached_on_error = 1;

    file_lines(*this, PA_CATCHERS_INTERFERENCE,
               [](BASIC_BATTING_STATS& batting, BASIC_PITCHING_STATS& pitching)
               {
                   batting.ci = 1;
                   pitching.ci = 1;
               });
}
