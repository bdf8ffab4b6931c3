// The live game screen's per-frame loop: one engine phase a frame, the waits for the
// human manager's decisions, the play-by-play lines shown one by one with their delay,
// the ball marker's flight, the crowd's glide and the wait after a play. The page asks
// the main loop for its next frame only as soon as it has something to do, so a page
// that waits for a decision or a click sleeps on input.
//
// Watching never moves the simulation: the engine is stepped exactly as the phases of
// a game played out unseen, and every draw the page takes comes from the game's
// commentary stream.
#include <algorithm>
#include <cmath>

#include "app/framework/app_framework.h"
#include "app/framework/page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "pages/live_game/ball_flight.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/keyboard_handler.h"
#include "platform/mouse_handler.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/game_sound.h"
#include "util/random_numbers.h"

namespace
{
// A line's cue as the line is shown, on the program's ballpark sound.
void play_cue_on_ballpark_sound(GAME*, const GAME_PBP_SOUND& cue)
{
    if (ballpark_sound != nullptr)
        ballpark_sound->play_cue(cue);
}
} // namespace

void (*game_cue_sound_hook)(GAME* game, const GAME_PBP_SOUND& cue) = play_cue_on_ballpark_sound;

namespace game_loop_impl
{
constexpr int16_t AREA_FULL = 3;
constexpr uint32_t WAIT_AFTER_PLAY_MS = 700;
constexpr uint32_t GLIDE_UP_MS = 60;
constexpr uint32_t GLIDE_DOWN_MS = 150;
// The play-by-play box's scroll bar: a click there scrolls, it does not go on.
constexpr int32_t SCROLL_BAR_MARGIN = 50;

using ball_flight::is_batted_ball_cue;
using ball_flight::round_half_away;

const char* marker_text(const GAME& game)
{
    if (game.ball_is_foul != 0)
        return "    FOUL";
    return game.ball_type == 0 ? "    G" : game.ball_type == 1 ? "    L" : "    F";
}

// Objects keep their place on the screen (a child's is made absolute when it is
// added).
int32_t screen_x_of(const WM_SCREEN_OBJECT* object)
{
    return object->x;
}

struct KEY_QUEUE_USER
{
    KEY_QUEUE_USER() { take_key_queue(); }
    ~KEY_QUEUE_USER() { release_key_queue(); }
    KEY_QUEUE_USER(const KEY_QUEUE_USER&) = delete;
    KEY_QUEUE_USER& operator=(const KEY_QUEUE_USER&) = delete;
};

void empty_typed_chars()
{
    set_typed_char_buffer(get_typed_char_capacity());
}

// The milliseconds left of an interval begun at since (0 when it has run out).
int32_t left_of(uint32_t now, uint32_t since, uint32_t interval)
{
    const uint32_t elapsed = now - since;
    return elapsed > interval ? 0 : static_cast<int32_t>(interval - elapsed + 1);
}

int32_t least(int32_t a, int32_t b)
{
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return std::min(a, b);
}
} // namespace game_loop_impl

namespace gli = game_loop_impl;

GAME_LOOP_IDLE_KEYS game_loop_idle_keys;

const char* get_continue_prompt(bool pause_after_each_play, bool someone_waits)
{
    if (pause_after_each_play)
        return "Hit any key or click mouse to continue.";
    // A key or a click goes on; the space bar is the key the page names everywhere.
    return someone_waits ? "Press SPACE for the pitch" : "";
}

void GAME_PAGE::start_ball_flight()
{
    if (game == nullptr || ball_marker == nullptr)
        return;
    ball_marker->set_string_and_fit(gli::marker_text(*game), false);
    ball_marker->refresh();
    ball_slope = ball_x_exact = ball_y_exact = 0.0;
    last_ball_step_time = 0;
    ball_direction = 0;
    ball_x = game->ball_start_x;
    ball_y = game->ball_start_y;
    // The interval is the commentary's draw: a game watched draws nothing more from
    // the simulation than one nobody sees.
    const COMMENTARY_RANDOM_SCOPE scope(game->commentary_stream);
    if (game->ball_speed == 0)
        ball_step_interval = 12 + get_random_number(2);
    else if (game->ball_speed == 1)
        ball_step_interval = 8 + get_random_number(2);
    if (game->ball_speed == 2 || game->ball_type == 1)
        ball_step_interval = 5 + get_random_number(2);
}

void GAME_PAGE::step_ball()
{
    if (!game_view_settings.ball_animation || game == nullptr)
        return;
    const uint32_t steps = ball_flight::count_due_steps(get_milliseconds(), last_ball_step_time, ball_step_interval);
    const ball_flight::STATE ball{ball_x, ball_y, ball_direction, ball_slope, ball_x_exact, ball_y_exact};
    if (steps == 0 || !ball_flight::move_toward(ball, game->landing_x, game->landing_y, steps))
        return;
    if (ball_marker != nullptr && field_view != nullptr)
        ball_marker->move_to(static_cast<int16_t>(field_view->x + gli::round_half_away(ball_x * field_x_scale)),
                             static_cast<int16_t>(field_view->y + gli::round_half_away(ball_y * field_y_scale)));
}

void GAME_PAGE::glide_crowd_volume()
{
    if (game == nullptr)
        return;
    const int32_t target = game->crowd_mood + game->crowd_mood_extra + game->crowd_excitement;
    const int32_t current = game->crowd_level;
    const uint32_t interval = current > target ? gli::GLIDE_DOWN_MS : gli::GLIDE_UP_MS;
    const uint32_t now = get_milliseconds();
    if (static_cast<uint32_t>(now - last_crowd_step_time) <= interval)
        return;
    last_crowd_step_time = now;
    if (current == target)
        return;
    game->crowd_level = current > target ? current - 1 : current + 1;
    game->update_crowd_volume();
}

void GAME_PAGE::go_on_after_play()
{
    waiting = false;
    if (continue_button != nullptr)
        continue_button->hide(false, true);
    // The box goes, its lines stay shown inside it for the next play's box.
    if (pbp_box != nullptr)
        pbp_box->hide(false, false);
    if (pbp_grid != nullptr)
        pbp_grid->clear(true);
    playing = false;
    pbp_index = -1;
    last_line_time = 0;
    line_timer_started = false;
    const gli::KEY_QUEUE_USER queue;
    gli::empty_typed_chars();
}

void GAME_PAGE::show_pending_lines(bool instant)
{
    const PTRARRAY& lines = game->pbp_lines;
    auto add_row = [&](int32_t i) {
        const auto* line = static_cast<const GAME_PBP*>(lines.items[i]);
        if (pbp_grid != nullptr)
            pbp_grid->new_cell_label(0, i, line != nullptr ? line->text.c_str() : "", pbp_style);
        return line;
    };
    const bool flight = ball_marker != nullptr && field_view != nullptr && game_view_settings.ball_animation;
    if (!instant)
    {
        const GAME_PBP* line = add_row(pbp_index);
        for (int32_t c = 0; line != nullptr && c < line->sound_cues.count; ++c)
        {
            const auto* cue = static_cast<const GAME_PBP_SOUND*>(line->sound_cues.items[c]);
            if (cue == nullptr)
                continue;
            game->crowd_excitement += cue->excitement;
            if (ballpark_sound != nullptr && game_cue_sound_hook != nullptr && (cue->named != 0 || cue->category > 0))
                game_cue_sound_hook(game, *cue);
            if (gli::is_batted_ball_cue(*cue) && flight)
                start_ball_flight();
        }
    }
    else
    {
        // Everything at once: no sound, no excitement, the marker straight on its spot.
        for (; pbp_index < lines.count; ++pbp_index)
        {
            const GAME_PBP* line = add_row(pbp_index);
            for (int32_t c = 0; line != nullptr && c < line->sound_cues.count; ++c)
            {
                const auto* cue = static_cast<const GAME_PBP_SOUND*>(line->sound_cues.items[c]);
                if (cue == nullptr || !gli::is_batted_ball_cue(*cue) || !flight)
                    continue;
                ball_marker->set_string_and_fit(gli::marker_text(*game), false);
                ball_marker->refresh();
                ball_x = game->landing_x;
                ball_y = game->landing_y;
                ball_marker->move_to(
                    static_cast<int16_t>(field_view->x + gli::round_half_away(ball_x * field_x_scale)),
                    static_cast<int16_t>(field_view->y + gli::round_half_away(ball_y * field_y_scale)));
            }
        }
    }
    if (pbp_grid != nullptr)
    {
        // The latest line in view: a grid's scroll value runs from its bottom (the
        // minimum) to its top (the maximum).
        pbp_grid->scroll.set_value(pbp_grid->scroll.get_minimum());
        if (pbp_grid->visible)
            pbp_grid->update_visible_rows();
    }
    if (pbp_box != nullptr && !pbp_box->visible)
        pbp_box->refresh();
}

void GAME_PAGE::show_continue_prompt()
{
    if (continue_button == nullptr || pbp_box == nullptr || game == nullptr)
        return;
    const bool someone_waits = game->manual_batting[game->batting_side] != 0 ||
                               game->manual_pitching[game->fielding_side] != 0 || game->auto_play != 0;
    const char* prompt = get_continue_prompt(game_view_settings.pause_after_each_play, someone_waits);
    if (*prompt == '\0')
        return;
    continue_button->set_text(translate(prompt), false);
    continue_button->move_to(static_cast<int16_t>(pbp_box->x + pbp_box->width - 4 - continue_button->width),
                             static_cast<int16_t>(pbp_box->y + 1));
    continue_button->refresh();
}

WM_RESULT_CODE GAME_PAGE::monitor()
{
    const gli::KEY_QUEUE_USER queue;
    if ((peek_last_key() == PC_KEY_F1 || help_requested) && count_visible_top_level_objects() == 0)
    {
        get_last_key();
        help_requested = false;
        APP_FRAMEWORK::open_help_for_id(29, mode, 0);
        return WM_RESULT_NOTHING;
    }
    const WM_RESULT_CODE result = run_loop_frame();
    // A result other than nothing may have released this page: nothing of it is read.
    if (result != WM_RESULT_NOTHING)
    {
        request_next_frame(0);
        return result;
    }
    if (const int32_t wait = get_next_frame_wait(); wait >= 0)
        request_next_frame(wait);
    return result;
}

bool GAME_PAGE::is_loop_idle() const
{
    return game == nullptr || player_id != 0 || mode > GAME_TAB_WEBCAST || count_visible_top_level_objects() > 0;
}

bool GAME_PAGE::is_decision_awaited() const
{
    if (game == nullptr || game->game_over != 0)
        return false;
    const bool offence = game->manual_batting[game->batting_side] != 0;
    const bool defence = game->manual_pitching[game->fielding_side] != 0;
    switch (phase)
    {
    case 3: return defence;
    case 4: return offence;
    case 5:
        return !(offence || defence || game->auto_play != 0 || continue_requested ||
                 !game_view_settings.pause_after_each_play);
    default: return false;
    }
}

WM_RESULT_CODE GAME_PAGE::run_loop_frame()
{
    // Return that took a list's choice on a lineup tab or closed a box, and digits
    // typed elsewhere, would otherwise play an at-bat or make a decision once the game
    // is back on screen. What is pressed after the loop last stood still is the user's
    // next step and counts (the program may sleep until that very key).
    if (is_loop_idle())
    {
        game_loop_idle_keys.last_key = peek_last_key();
        game_loop_idle_keys.typed_chars = get_typed_char_count();
        return WM_RESULT_NOTHING;
    }
    if (game_loop_idle_keys.last_key >= 0)
    {
        if (game_loop_idle_keys.last_key != 0 && peek_last_key() == game_loop_idle_keys.last_key)
            get_last_key();
        for (int32_t i = 0; i < game_loop_idle_keys.typed_chars && peek_typed_char() != 0; ++i)
            read_typed_char();
        game_loop_idle_keys = GAME_LOOP_IDLE_KEYS{};
    }
    // The end, once: the box scores with the recap, the logs on leaving.
    if (game->game_over != 0 && !end_handled && !playing)
    {
        end_handled = true;
        game->write_box_score();
        if (ballpark_sound != nullptr && game_crowd_sound_hook != nullptr)
            game_crowd_sound_hook(game, false);
        hand_over(GAME_TAB_BOX_SCORES, 0);
        return WM_RESULT_SHOW_AREAS;
    }
    const uint32_t now = get_milliseconds();
    if (waiting)
    {
        if (ball_marker != nullptr && ball_marker->visible &&
            (ball_x != game->landing_x || ball_y != game->landing_y))
            step_ball();
        bool go = get_last_key() != 0;
        const bool click = is_mouse_button_down(MOUSE_BUTTON_LEFT) && pbp_box != nullptr &&
                           get_mouse_x() < gli::screen_x_of(pbp_box) + pbp_box->width - gli::SCROLL_BAR_MARGIN;
        const bool someone_decides = game->manual_batting[game->batting_side] != 0 ||
                                     game->manual_pitching[game->fielding_side] != 0 || game->auto_play != 0 ||
                                     game_view_settings.pause_after_each_play;
        if (!go)
            go = click || (!someone_decides && static_cast<uint32_t>(now - last_line_time) > gli::WAIT_AFTER_PLAY_MS);
        if (go)
            go_on_after_play();
        return WM_RESULT_NOTHING;
    }
    if (playing)
    {
        const int32_t count = game->pbp_lines.count;
        line_delay = get_line_delay();
        glide_crowd_volume();
        if (ball_marker != nullptr && ball_marker->visible)
            step_ball();
        if (!line_timer_started || static_cast<uint32_t>(now - last_line_time) > static_cast<uint32_t>(line_delay))
        {
            line_timer_started = true;
            last_line_time = now;
            ++pbp_index;
            if (pbp_index < count)
                show_pending_lines(line_delay == 0);
            if (pbp_index >= count)
            {
                show_continue_prompt();
                // The pitch just told is marked in the webcast's at-bat view.
                if (mode == GAME_TAB_WEBCAST)
                    create_at_bat_view();
                waiting = true;
                gli::empty_typed_chars();
                get_last_key();
            }
        }
        return WM_RESULT_NOTHING;
    }
    // Stepping.
    glide_crowd_volume();
    if (game->game_over != 0)
        return WM_RESULT_NOTHING;
    if (const uint8_t c = read_typed_char(); c != 0)
    {
        if (c >= '0' && c <= '9')
        {
            WM_BUTTON* button = decision_buttons[c == '0' ? 9 : c - '1'];
            if (button != nullptr && button->visible && button->user_data_1 != 0)
            {
                // Held keys repeat: one decision a press.
                while (peek_typed_char() == c)
                {
                    read_typed_char();
                    platform_poll();
                }
                gli::empty_typed_chars();
                get_last_key();
                return handle(button, button->user_data_1, button->user_data_2);
            }
        }
    }
    if (const int32_t key = peek_last_key(); key == PC_KEY_SPACE || key == PC_KEY_RETURN)
    {
        while (peek_last_key() == key)
            get_last_key();
        return handle(at_bat_button, GAME_PLAY_AT_BAT, 0);
    }
    advance_phase();
    return WM_RESULT_NOTHING;
}

void GAME_PAGE::remember_shown_situation()
{
    if (game == nullptr)
        return;
    shown_situation[0] = game->current_batter;
    shown_situation[1] = game->current_pitcher;
    for (int32_t b = 0; b < 3; ++b)
        shown_situation[2 + b] = game->runner_on[b];
    shown_batting_side = game->batting_side;
}

bool GAME_PAGE::shown_situation_changed() const
{
    if (game == nullptr || shown_batting_side != game->batting_side || shown_situation[0] != game->current_batter ||
        shown_situation[1] != game->current_pitcher)
        return true;
    for (int32_t b = 0; b < 3; ++b)
        if (shown_situation[2 + b] != game->runner_on[b])
            return true;
    return false;
}

void GAME_PAGE::advance_phase()
{
    const bool offence = game->manual_batting[game->batting_side] != 0;
    const bool defence = game->manual_pitching[game->fielding_side] != 0;
    switch (phase)
    {
    case 0:
        phase = 1;
        return;
    case 1:
        game->step(1);
        phase = 2;
        // A new situation (batter, pitcher, side at bat or runners) is drawn afresh; the
        // next pitch to the same batter only moves the count and the line score.
        if (manager != nullptr && shown_situation_changed())
            manager->request_rebuild(gli::AREA_FULL);
        else
            update_scoreboard();
        return;
    case 2:
        game->step(2);
        phase = 3;
        if (defence)
            create_decisions_panel();
        return;
    case 3:
        if (defence)
            return;
        game->step(3);
        phase = 4;
        if (offence)
            create_decisions_panel();
        return;
    case 4:
        if (offence)
            return;
        game->step(4);
        phase = 5;
        if (!offence && !defence && game->auto_play == 0)
            create_decisions_panel();
        return;
    case 5:
        if (is_decision_awaited())
            return;
        game->step(5);
        phase = 6;
        // The count, the score and the pitcher's pitches show the pitch while its lines
        // are told, not only once the user goes on.
        update_scoreboard();
        if (game->pbp_lines.count > 0)
        {
            create_decisions_panel();
            playing = true;
            pbp_index = -1;
            last_line_time = 0;
            line_timer_started = false;
        }
        continue_requested = false;
        return;
    default:
        if (phase < 0)
            return;
        game->step(phase);
        phase = 1;
        game->clear_pbp_lists();
        return;
    }
}

int32_t GAME_PAGE::get_line_delay() const
{
    // Per character the wait before a line is the length of the line shown before it.
    int64_t delay = game_view_settings.delay_ms;
    const int32_t count = game != nullptr ? game->pbp_lines.count : 0;
    if (game_view_settings.delay_mode == DELAY_PER_CHARACTER && pbp_index >= 0 && pbp_index < count)
    {
        const auto* line = static_cast<const GAME_PBP*>(game->pbp_lines.items[pbp_index]);
        delay = delay * (line != nullptr ? line->text.length() : 0);
    }
    return static_cast<int32_t>(std::clamp<int64_t>(delay, 0, GAME_VIEW_MAX_DELAY_MS * 1000LL));
}

int32_t GAME_PAGE::get_next_frame_wait() const
{
    if (is_loop_idle())
        return -1;
    if (game->game_over != 0 && !end_handled && !playing)
        return 0;
    const uint32_t now = get_milliseconds();
    int32_t wait = -1;
    const int32_t target = game->crowd_mood + game->crowd_mood_extra + game->crowd_excitement;
    const bool flying = ball_marker != nullptr && ball_marker->visible && game_view_settings.ball_animation &&
                        (ball_x != game->landing_x || ball_y != game->landing_y);
    if (flying)
        wait = last_ball_step_time == 0
                   ? 0
                   : gli::left_of(now, last_ball_step_time, static_cast<uint32_t>(std::max(1, ball_step_interval)));
    if (waiting)
    {
        const bool someone_decides = game->manual_batting[game->batting_side] != 0 ||
                                     game->manual_pitching[game->fielding_side] != 0 || game->auto_play != 0 ||
                                     game_view_settings.pause_after_each_play;
        if (!someone_decides)
            wait = gli::least(wait, gli::left_of(now, last_line_time, gli::WAIT_AFTER_PLAY_MS));
        return wait;
    }
    if (game->crowd_level != target)
        wait = gli::least(wait, gli::left_of(now, last_crowd_step_time,
                                             game->crowd_level > target ? gli::GLIDE_DOWN_MS : gli::GLIDE_UP_MS));
    if (playing)
        return gli::least(wait, line_timer_started
                                    ? gli::left_of(now, last_line_time, static_cast<uint32_t>(get_line_delay()))
                                    : 0);
    if (game->game_over != 0 || is_decision_awaited())
        return wait;
    return 0;
}
