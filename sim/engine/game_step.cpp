// The pitch step: the one way a game moves forward. Each call draws the plate
// appearance's outcome when a new batter is up, lets the decisions of the coming pitch
// act, throws the pitch and resolves it, then scores the runs, tests for the end of the
// game and moves on to the next batter or the next half-inning.
#include <algorithm>
#include <cstring>
#include <limits>

#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/statistics_counts.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "sim/engine/game_decisions.h"
#include "sim/engine/game_manager_quick_answers.h"
#include "sim/engine/game_recording_answers.h"
#include "sim/playbyplay/game_event_dispatch.h"

namespace game_step_impl
{

bool puts_ball_in_play(int32_t outcome)
{
    return outcome != PA_STRIKEOUT && outcome != PA_WALK && outcome != PA_HIT_BY_PITCH &&
           outcome != PA_CATCHERS_INTERFERENCE;
}

bool is_bunt_decision(int32_t decision)
{
    return decision == BATTING_BUNT || decision == BATTING_SQUEEZE || decision == BATTING_SAFETY_SQUEEZE;
}

// The newcomers are told here when the pitch step left it to the deciding pitch.
void announce_newcomers_at_deciding_pitch(GAME& game)
{
    if (game.human_decision_fixed || (game.pbp_on && game.auto_play))
        game.handle_pre_pitch_events();
}

// Whether the pitch step tells the commentary its newcomers (handle_pre_pitch_events'
// own gate, asked here before nearly every pitch without the call). A game played out
// unseen tells them at the deciding pitch when it has play-by-play, and has no commentary
// to tell them to without it, unless every line is dumped: so a game played out unseen
// with no dump, nearly every game, is answered by the first test.
bool tells_newcomers_before_pitch(const GAME& game)
{
    if (game.auto_play && !game_dump_commentary_switch)
        return false;
    if (game.human_decision_fixed)
        return false;
    return !game.auto_play || (!game.pbp_on && game.scoring_log_on);
}

// Only a cloudy sky may turn to rain, and only rain may stop or hold the game up: under
// any other sky the weather's turn draws nothing and changes nothing, and most games
// are played under one, so the call is spared on their pitches.
bool may_weather_turn(const GAME& game) { return game.weather == 3 || game.weather == 4; }

void note_runners_on_at_pa(GAME& game)
{
    if (game.current_batter != nullptr)
        game.current_batter->game.game_runners_on_at_pa = static_cast<uint8_t>(game.count_runners_on_base());
}

// The pitches few plate appearances see, kept apart from the path every pitch takes: the
// intentional walk, the bunt and the squeeze, and the hit batter or the interference
// that ends a plate appearance on the pitch it was drawn for.
[[gnu::cold]] [[gnu::noinline]] bool play_set_piece(GAME& game)
{
    if (game.pitching_decision == PITCHING_INTENTIONAL_WALK)
    {
        announce_newcomers_at_deciding_pitch(game);
        game.pa_outcome = PA_WALK;
        note_runners_on_at_pa(game);
        game.play_walk(true, false);
        return game.end_plate_appearance();
    }
    if (is_bunt_decision(game.batting_decision))
    {
        if (game.batting_decision == BATTING_SQUEEZE && game.runner_on[2] != nullptr)
            game.runner_going[2] = game.runner_stealing[2] = 1;
        const bool ended = game.play_bunt();
        if (game.outs >= 3)
            game.add_pbp_event(GAME_EVENT_HALF_INNING_OVER);
        return ended;
    }
    announce_newcomers_at_deciding_pitch(game);
    note_runners_on_at_pa(game);
    if (game.pa_outcome == PA_HIT_BY_PITCH)
        game.play_hit_by_pitch();
    else
        game.play_catcher_interference();
    return game.end_plate_appearance();
}
} // namespace game_step_impl

bool GAME::computer_substitutes(int32_t side) const
{
    return !manual_substitutions[side] || (auto_play && !human_decided && !no_auto_substitutions);
}

bool GAME::computer_decides(int32_t side, const uint8_t* manual) const
{
    return !manual[side] || ((human_decided || auto_play) && !human_decision_fixed);
}

bool GAME::step(int32_t type)
{
    // The phases this call plays: all six for a whole step (type 0), else the one asked
    // for. Nearly every call is a whole step: its copy of the phases has each phase's
    // test answered when it is compiled.
    if (type == 0) [[likely]]
        return play_step_phases(0x7Eu);
    return play_step_phases(type >= 1 && type <= 6 ? 1u << type : 0u);
}

[[gnu::always_inline]] inline bool GAME::play_step_phases(uint32_t phases)
{
    using namespace game_step_impl;
    const GAME_RECORDING_SCOPE recording(this);
    bool result = false;
    // Each phase below tests its bit.
    const auto plays = [phases](int32_t phase) { return (phases >> phase & 1u) != 0; };

    // 1. The outcome is drawn before the plate appearance's first pitch.
    auto draw_outcome = [this]() {
        pa_outcome = draw_pa_outcome();
        if (puts_ball_in_play(pa_outcome))
            resolve_ball_in_play();
        new_pa_pending = 0;
    };
    // A screen that steps phase by phase draws it at the pitch's first phase, where a
    // whole step draws it, so that a game watched draws in the order of one played out.
    if (new_pa_pending && plays(1))
        draw_outcome();

    // 2. The user's decisions stay in force until a cycle ends.
    if (keep_decisions)
    {
        if (human_pitching_decision != -1)
            pitching_decision = human_pitching_decision;
        if (human_batting_decision != -1)
            batting_decision = human_batting_decision;
    }

    // 3. Substitutions (phase 1). The managers' decisions here and below are inline: each
    // calls out only where its quick answer (game_manager_quick_answers.h) leaves
    // something to weigh, and most pitches leave nothing.
    if (plays(1))
    {
        if (computer_substitutes(fielding_side))
            manage_defense();
        if (computer_substitutes(batting_side))
            manage_offense();
    }

    // 4. Snapshot of the situation before the pitch (phase 2). Only the replay reads it,
    // and only a game with play-by-play records one (the game is given it when it
    // starts and keeps it): a game without takes no snapshot before its pitches.
    if (plays(2) && pbp_on)
    {
        pitch_start_outs = outs;
        for (int32_t b = 0; b < 3; ++b)
            runners_before_pitch[b] = runner_on[b];
        pitch_start_balls = balls;
        pitch_start_strikes = strikes;
        if (scheduled_game != nullptr)
        {
            pitch_start_hits[0] = scheduled_game->hits0;
            pitch_start_hits[1] = scheduled_game->hits1;
            pitch_start_errors[0] = scheduled_game->errors0;
            pitch_start_errors[1] = scheduled_game->errors1;
        }
    }

    // 5. The defence's decisions (phase 3).
    if (plays(3))
    {
        if (computer_decides(fielding_side, manual_pitching))
            choose_pitching_strategy();
        if (computer_decides(fielding_side, manual_positioning))
            choose_defensive_positioning();
    }

    // 6. Pitching around, holding runners or hitting the batter change what the
    // plate appearance comes to: drawn once a pitch, right after the defence decided,
    // also when a screen steps the phases one by one.
    half_inning_start = 0;
    if (plays(3) &&
        (pitching_decision == PITCHING_PITCH_AROUND || pitching_decision == PITCHING_HOLD_RUNNERS ||
         pitching_decision == PITCHING_HIT_BATTER))
        draw_outcome();

    // 7. The offence's running decisions (phase 4).
    if (plays(4) && computer_decides(batting_side, manual_batting))
        choose_runner_strategy();

    // 8. The pitch (phase 5).
    if (plays(5))
    {
        if (tells_newcomers_before_pitch(*this))
            handle_pre_pitch_events();
        write_at_bat_header();
        // The plays around a pitch (the balk and the pickoff throw before it, the wild pitch,
        // the passed ball and the catcher's throw after it) need a runner and draw nothing
        // without one: with the bases empty, about half the pitches, they are not called.
        if (has_runner_on_base() && try_pre_pitch_play())
        {
            if (outs >= 3)
                add_pbp_event(GAME_EVENT_HALF_INNING_OVER);
            pa_ended_by_runner_play = 1;
            result = true;
        }
        else
        {
            throw_pitch();
            result = process_play();
            if (force_pa_end)
            {
                force_pa_end = 0;
                result = true;
            }
            count_finished_pitch();
        }
    }

    // 9. After the pitch (phase 6).
    if (plays(6))
    {
        // The replay keeps a snapshot of every pitch, and one more of the game's end.
        if (pbp_on)
            record_replay_entry();
        score_runs();
        check_game_over();
        if (game_over)
        {
            add_pbp_event(GAME_EVENT_GAME_OVER);
            if (pbp_on)
                record_replay_entry();
        }
        else
        {
            if (pa_finished)
            {
                next_batter();
                pa_finished = 0;
                new_pa_pending = 1;
            }
            if (outs >= 3)
            {
                end_half_inning();
                // The state after the switch is asked as well, with no second game-over
                // event. Only the switch changes what the test reads (the next batter
                // leaves the score, the outs and the inning alone), so without one the
                // answer above stands and the test is spared.
                check_game_over();
            }
        }
        // Most games have no others played alongside them: the call is spared.
        if (other_games.games.count != 0)
            advance_other_games();
        pitching_decision = 1;
        batting_decision = 1;
        error_on_play = 0;
        // Relievers warm up only where the warm-up rule is played.
        update_bullpen_warmup(false);
        if (!game_over && may_weather_turn(*this) && handle_weather_delay())
            result = true;
        if (!auto_play)
            update_margin_mood();
        if (landing_point_stale)
        {
            landing_point_stale = 0;
            compute_landing_point(false, 0);
        }
        ball_is_foul = 0;
    }

    // 10. Closing. A user who bunts decides again once two strikes are on the batter.
    if (!result && human_batting_decision == BATTING_BUNT)
        result = strikes == 2;
    if (game_over && !post_game_done)
    {
        // The game's end reads the league's totals and the fielders' innings.
        settle_waiting_lines();
        post_game_done = 1;
        apply_post_game_effects();
        create_post_game_news();
    }
    if (result && keep_decisions)
    {
        human_pitching_decision = -1;
        human_batting_decision = -1;
    }
    // A game played out unseen keeps no commentary besides its replay.
    if (pbp_on && auto_play)
        clear_pbp_lists();
    return result;
}

bool GAME::process_play()
{
    using namespace game_step_impl;
    if (current_pitch == nullptr) [[unlikely]]
    {
        error_msgbox("NO CURRENT PITCH IN PROCESS PLAY!");
        return false;
    }
    for (int32_t b = 0; b < 3; ++b)
        runner_going[b] = runner_stealing[b] = 0;
    steal_called_off = 0;
    bunt_play = 0;

    const int32_t pitch = current_pitch->result;
    // The outcome is asked before the pitch: a hit batter is rare, a ball in play is not,
    // and the rare answer first keeps the branch predictable.
    if (pitching_decision == PITCHING_INTENTIONAL_WALK || is_bunt_decision(batting_decision) ||
        ((pa_outcome == PA_HIT_BY_PITCH || pa_outcome == PA_CATCHERS_INTERFERENCE) && pitch == PITCH_IN_PLAY))
        [[unlikely]]
        return play_set_piece(*this);

    // The newcomers are told here when the pitch step left it to the deciding pitch.
    auto announce = [this]() { announce_newcomers_at_deciding_pitch(*this); };
    auto note_runners_at_pa = [this]() { note_runners_on_at_pa(*this); };

    // The runners the batting decision sends.
    const bool full_count_two_out = balls == 3 && strikes == 2 && outs == 2;
    bool sends = true;
    switch (batting_decision)
    {
    case BATTING_STEAL_SECOND:
        runner_going[0] = runner_stealing[0] = 1;
        break;
    case BATTING_STEAL_THIRD:
        runner_going[1] = runner_stealing[1] = 1;
        break;
    case BATTING_DOUBLE_STEAL:
        runner_going[0] = runner_stealing[0] = runner_going[1] = runner_stealing[1] = 1;
        break;
    case BATTING_STEAL_HOME:
        runner_going[2] = runner_stealing[2] = 1;
        break;
    case BATTING_HIT_AND_RUN:
    case BATTING_RUN_AND_HIT:
        runner_going[0] = runner_going[1] = runner_going[2] = 1;
        // With first occupied and second empty the runner on third holds.
        if (runner_on[1] == nullptr && runner_on[0] != nullptr)
            runner_going[2] = 0;
        break;
    default:
        if (batting_decision == BATTING_SEND_FORCED || full_count_two_out)
        {
            runner_going[0] = runner_on[0] != nullptr;
            runner_going[1] = runner_on[0] != nullptr && runner_on[1] != nullptr;
            runner_going[2] = runner_going[1] && runner_on[2] != nullptr;
        }
        else
            sends = false;
        break;
    }
    // A decision that sends nobody (nearly every pitch's) leaves every runner standing,
    // as they were set above: there is nothing for the bases to settle.
    if (sends)
    {
        bool any_going = false;
        for (int32_t b = 0; b < 3; ++b)
        {
            if (runner_on[b] == nullptr)
                runner_going[b] = runner_stealing[b] = 0;
            any_going = any_going || runner_going[b];
        }
        if (any_going)
            pitch_on_edge = 0;
    }

    // Is this the pitch that decides the plate appearance?
    bool deciding = false;
    if (pa_outcome == PA_STRIKEOUT)
        deciding = strikes == 2 && (pitch == PITCH_SWINGING_STRIKE || pitch == PITCH_CALLED_STRIKE);
    else if (pa_outcome == PA_WALK)
        deciding = balls == 3 && pitch == PITCH_BALL;
    else if (pa_outcome <= 0)
        deciding = true;
    else
        deciding = pitch == PITCH_IN_PLAY;

    if (!deciding)
    {
        switch (pitch)
        {
        case PITCH_SWINGING_STRIKE:
            add_pbp_event(GAME_EVENT_SWINGING_STRIKE);
            break;
        case PITCH_CALLED_STRIKE:
            add_pbp_event(GAME_EVENT_CALLED_STRIKE);
            break;
        case PITCH_BALL:
            add_pbp_event(GAME_EVENT_BALL);
            break;
        default:
            if (!try_foul_fly_error())
                play_foul_ball();
            break;
        }
        // Without a runner moving there is no steal to try (the steals answer no at
        // once), and most pitches have none: the call is spared.
        const bool moving =
            (runner_going[0] | runner_going[1] | runner_going[2] | runner_stealing[0] | runner_stealing[1] |
             runner_stealing[2]) != 0;
        if ((moving && try_stolen_bases(false)) || (has_runner_on_base() && try_wild_pitch_or_passed_ball()))
        {
            pa_ended_by_runner_play = 1;
            if (outs >= 3)
                add_pbp_event(GAME_EVENT_HALF_INNING_OVER);
            return true;
        }
        return false;
    }

    // The deciding pitch.
    announce();
    if (pa_outcome >= PA_OUT_IN_PLAY && pa_outcome <= PA_HOME_RUN)
    {
        fielder_found = apply_defense() ? 1 : 0;
        if (fielder_found)
        {
            if (wind_play)
                fielder_found = 0;
            else
            {
                compute_landing_point(false, 0);
                if (pa_outcome > PA_AIR_OUT)
                    assign_cover_and_relay();
            }
        }
    }
    note_runners_at_pa();
    play_outcome();
    if (current_pitcher != nullptr && check_injury(0, current_pitcher))
        replace_injured_pitcher(fielding_side);
    return end_plate_appearance();
}

bool GAME::end_plate_appearance()
{
    if (PLAYER* batter = current_batter; batter != nullptr)
    {
        // Runners who scored were not left on base.
        uint8_t& on_at_pa = batter->game.game_runners_on_at_pa;
        for (int32_t i = 0; i < pending_runs.count; ++i)
            if (pending_runs.items[i] != batter && on_at_pa > 0)
                --on_at_pa;
        if (pa_outcome == PA_STRIKEOUT || pa_outcome == PA_GROUND_OUT || pa_outcome == PA_AIR_OUT)
            batter->game.game_left_on_base = static_cast<int16_t>(batter->game.game_left_on_base + on_at_pa);
        if (outs >= 3)
            left_on_base[batting_side] += on_at_pa;
    }
    if (outs >= 3)
        half_left_on_base = static_cast<int16_t>(half_left_on_base + count_runners_on_base());
    int32_t* recent = recent_outcomes[batting_side];
    // The nine kept outcomes move down one through a copy of fixed size, which the compiler
    // does in registers: the overlapping copy otherwise goes through a library call every
    // plate appearance.
    int32_t kept[9];
    std::memcpy(kept, recent + 1, sizeof(kept));
    std::memcpy(recent, kept, sizeof(kept));
    recent[9] = pa_outcome;
    pa_finished = 1;
    wind_play = 0;
    if (outs >= 3)
        add_pbp_event(GAME_EVENT_HALF_INNING_OVER);
    return true;
}

void GAME::play_outcome()
{
    using namespace game_step_impl;
    switch (pa_outcome)
    {
    case PA_STRIKEOUT:
        play_strikeout(false);
        break;
    case PA_WALK:
        play_walk(pitching_decision == PITCHING_INTENTIONAL_WALK, false);
        break;
    case PA_GROUND_OUT:
        play_groundball();
        break;
    case PA_AIR_OUT:
        play_flyball();
        break;
    case PA_SINGLE:
        play_single(false);
        break;
    case PA_DOUBLE:
        play_double();
        break;
    case PA_TRIPLE:
        play_triple();
        break;
    case PA_HOME_RUN:
        play_home_run();
        break;
    case PA_HIT_BY_PITCH:
        play_hit_by_pitch();
        break;
    case PA_CATCHERS_INTERFERENCE:
        play_catcher_interference();
        break;
    default:
        // No outcome, or an out in play that was never given a kind: nothing is played.
        break;
    }
}

void GAME::record_out()
{
    ++outs;
    // The out counts in the season's records as in the game's line: the records hold the
    // innings the season totals, ERAs and history read.
    if (current_pitcher != nullptr && current_pitcher->game_pitching_line != nullptr)
        current_pitcher->record_game_out(scheduled_game, batter_bats_left != 0);
    // The league's innings are what its ERA and the pitchers' values are measured against.
    if (get_game_type() == GAME_TYPE_REGULAR_SEASON && league != nullptr)
        add_league_third();
    credit_innings_in_field();
}

void GAME::end_half_inning()
{
    wind_play = 0;
    half_inning_start = 1;
    balls = 0;
    strikes = 0;
    recycle_pitches();
    // Texts allowed once per half-inning become available again in a watched game.
    if (!auto_play)
        clear_commentary_x1_usage();

    if (current_batter != nullptr && current_batter->game.game_faced_current_pitcher < 255)
        ++current_batter->game.game_faced_current_pitcher;
    if (batting_side == 1 && scheduled_game != nullptr && scheduled_game->innings < 255)
        ++scheduled_game->innings;

    fielding_side = batting_side;
    batting_side = static_cast<int16_t>(1 - batting_side);

    // Pinch hitters and runners of the side taking the field hold no position until the
    // defence is set.
    if (TEAM* team = teams[fielding_side]; team != nullptr)
        for (TEAM_LINEUP_SPOT& entry : team->game_lineup)
            if (entry.position < 1 || entry.position > GAME_POSITION_DH || entry.player_id == 0)
                entry.position = 0;

    current_pitcher = teams[fielding_side] != nullptr ? teams[fielding_side]->game_position_player[POSITION_PITCHER]
                                                      : nullptr;
    current_batter = get_lineup_player(batting_side, lineup_spot[batting_side]);
    if (current_batter == nullptr)
    {
        PLAYER* sub = choose_substitute(batting_side, GAME_POSITION_PINCH_HITTER, true);
        insert_player_lineup(this, batting_side, sub, lineup_spot[batting_side], GAME_POSITION_PINCH_HITTER);
        current_batter = sub;
    }
    bunt_attempted = 0;
    bunt_shown = 0;
    clear_commentary_state();
    if (current_batter != nullptr)
    {
        current_batter->game.reached_on_error = 0;
        current_batter->game.game_responsible_pitcher = current_pitcher;
        for (uint8_t& flag : current_batter->game.game_pa_flags)
            flag = 0;
        // The half's first time up is headed by its batter in the scoring log too.
        current_batter->game.game_logged_as_batter = 0;
    }
    add_pbp_event(GAME_EVENT_HALF_INNING_STARTS);

    infield_positioning = outfield_positioning = 1;
    pitching_decision = batting_decision = 1;
    for (int32_t b = 0; b < 3; ++b)
    {
        runner_on[b] = nullptr;
        runner_going[b] = runner_stealing[b] = 0;
    }
    ball_type = -1;
    hit_location = -1;
    fielder = second_fielder = third_fielder = 0;
    backup_fielder = -1;
    retrieving_outfielder = beaten_infielder = 0;
    new_pa_pending = 1;
    pa_finished = 0;
    pa_outcome = PA_OUTCOME_NONE;
    pitch_result = -1;
    outs = 0;
    half_inning_runs = half_hits = half_errors = half_left_on_base = 0;
    error_in_half_inning = 0;
    ball_stays_infield = 0;
    mound_visit_made[0] = mound_visit_made[1] = 0;
    for (int32_t(&recent)[10] : recent_outcomes)
        std::fill(std::begin(recent), std::end(recent), 0);
    set_batter_side();
    update_bullpen_warmup(true);
}
