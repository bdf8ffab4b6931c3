// The replay viewer's per-frame playback: the current play's lines one by one with the
// chosen delay, their cues, the ball's flight from home plate, the crowd's glide, and
// the wait after the play before the next one; the keys "1", space and Return. The
// page sleeps on input whenever nothing is timed.
#include <algorithm>
#include <cmath>

#include "app/framework/app_framework.h"
#include "app/framework/page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/world/park.h"
#include "pages/live_game/ball_flight.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "pages/schedule/replay_page.h"
#include "platform/keyboard_handler.h"
#include "platform/mouse_handler.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/game_replay.h"
#include "sim/playbyplay/game_sound.h"
#include "util/random_numbers.h"

namespace replay_playback_impl
{
// Counted from last_line_time, which is stamped again on the tick that finds no more lines, so the
// pause starts there and not when the last line appeared.
constexpr uint32_t WAIT_AFTER_PLAY_MS = 700;
// One glide step changes the crowd volume by 1, so a rise of 30 takes about 1.8 seconds and the
// same fall about 4.5.
constexpr uint32_t GLIDE_UP_MS = 60;
constexpr uint32_t GLIDE_DOWN_MS = 150;
constexpr int32_t SCROLL_BAR_MARGIN = 50;

using ball_flight::is_batted_ball_cue;
using ball_flight::round_half_away;

// A foul wins over the ball type: a foul with ball_type 1 reads FOUL, not L. Types other than 0
// and 1 fall through to F.
const char* marker_text(const GAME_REPLAY_ENTRY& e)
{
    if (e.foul != 0)
        return "    FOUL";
    return e.ball_type == 0 ? "    G" : e.ball_type == 1 ? "    L" : "    F";
}

// Holds the key queue for a scope, so early returns release it too. Takes must nest: monitor holds
// the queue while run_playback_frame calls stop_playing, which takes it again. Copying is barred
// because a copy would release twice.
struct KEY_QUEUE_USER
{
    KEY_QUEUE_USER() { take_key_queue(); }
    ~KEY_QUEUE_USER() { release_key_queue(); }
    KEY_QUEUE_USER(const KEY_QUEUE_USER&) = delete;
    KEY_QUEUE_USER& operator=(const KEY_QUEUE_USER&) = delete;
};

// Milliseconds until an interval has passed. The timers here fire on elapsed > interval, hence the
// + 1: with an interval of 700, an elapsed time of 700 still leaves 1, and 701 leaves 0. The
// unsigned subtraction stays right when the millisecond clock wraps.
int32_t left_of(uint32_t now, uint32_t since, uint32_t interval)
{
    const uint32_t elapsed = now - since;
    return elapsed > interval ? 0 : static_cast<int32_t>(interval - elapsed + 1);
}

// The shorter of two waits, where a negative one means nothing is timed: least(-1, 40) is 40, and
// least(-1, -1) stays -1.
int32_t least(int32_t a, int32_t b)
{
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return std::min(a, b);
}

// The replay's own draws: a stream seeded from the game, so playing a replay back never
// touches the simulation's generator.
COMMENTARY_RANDOM_STREAM& replay_stream(int32_t game_id)
{
    // One stream serves all replays and is reseeded only when the game id changes, so later plays
    // of the same game continue it rather than repeat its first draws.
    static COMMENTARY_RANDOM_STREAM stream;
    static int32_t seeded_for = -1;
    if (seeded_for != game_id)
    {
        stream.seed(get_commentary_stream_seed(game_id));
        seeded_for = game_id;
    }
    return stream;
}
} // namespace replay_playback_impl

namespace rpb = replay_playback_impl;

// Sets the marker's text and puts the flight's state back at home plate; step_ball then moves it
// towards the entry's ball_x and ball_y. show_lines calls this on a batted-ball cue while the
// marker is not visible.
void REPLAY_PAGE::start_ball_flight()
{
    if (entry == nullptr || ball_marker == nullptr || park == nullptr)
        return;
    ball_marker->set_string_and_fit(rpb::marker_text(*entry), false);
    ball_marker->refresh();
    ball_slope = ball_x_exact = ball_y_exact = 0.0;
    // Zero marks a flight without a step so far; get_next_frame_wait answers it with a wait of 0.
    last_ball_step_time = 0;
    ball_direction = 0;
    ball_x = static_cast<int16_t>(park->ball_location_x[HL_HP] - 6);
    ball_y = static_cast<int16_t>(park->ball_location_y[HL_HP] - 6);
    // Must be in place before the draws below, which set the step interval.
    const COMMENTARY_RANDOM_SCOPE scope(rpb::replay_stream(replay != nullptr ? replay->game_id : 0));
    if (entry->ball_speed == 0)
        ball_step_interval = 12 + get_random_number(2);
    else if (entry->ball_speed == 1)
        ball_step_interval = 8 + get_random_number(2);
    // Comes last so that ball_type 1 overrides a slower speed: speed 0 with type 1 first draws for
    // 12 and then again for 5, and the second result stands.
    if (entry->ball_speed == 2 || entry->ball_type == 1)
        ball_step_interval = 5 + get_random_number(2);
}

void REPLAY_PAGE::step_ball()
{
    if (!game_view_settings.ball_animation || entry == nullptr)
        return;
    // A late frame can owe several steps; they are made in one move, so the flight keeps its pace
    // at a low frame rate.
    const uint32_t steps = ball_flight::count_due_steps(get_milliseconds(), last_ball_step_time, ball_step_interval);
    const ball_flight::STATE ball{ball_x, ball_y, ball_direction, ball_slope, ball_x_exact, ball_y_exact};
    if (steps == 0 || !ball_flight::move_toward(ball, entry->ball_x, entry->ball_y, steps))
        return;
    // Ball positions are in the park's own coordinates and are scaled into the view: with the view
    // at x 100, a scale of 0.5 and ball_x 200, the marker goes to 201.
    if (ball_marker != nullptr && field_view != nullptr)
        ball_marker->move_to(static_cast<int16_t>(field_view->x + 1 + rpb::round_half_away(ball_x * field_x_scale)),
                             static_cast<int16_t>(field_view->y + 1 + rpb::round_half_away(ball_y * field_y_scale)));
}

// Moves the volume one unit at most per call towards the play's excitement plus the replay's base
// level. Time beyond the interval is not made up, so a long frame still gives a single step.
void REPLAY_PAGE::glide_crowd_volume()
{
    if (replay == nullptr || entry == nullptr)
        return;
    const int32_t target = play_excitement + replay->crowd_base_level;
    const uint32_t interval = crowd_volume > target ? rpb::GLIDE_DOWN_MS : rpb::GLIDE_UP_MS;
    const uint32_t now = get_milliseconds();
    if (static_cast<uint32_t>(now - last_crowd_step_time) <= interval)
        return;
    last_crowd_step_time = now;
    if (crowd_volume == target)
        return;
    crowd_volume += crowd_volume > target ? -1 : 1;
    if (ballpark_sound != nullptr)
    {
        ballpark_sound->set_volume(1, crowd_volume);
        // Keeps the second level 20 below the first: 60 goes with 40.
        ballpark_sound->set_volume(2, crowd_volume - 20);
    }
}

// Returns playback to its state before a first line, with pbp_index at -1 and the line timer off.
// The ball marker, play_excitement and the crowd volume are left as they are.
void REPLAY_PAGE::stop_playing()
{
    waiting = false;
    if (continue_button != nullptr)
        continue_button->hide(false, true);
    if (pbp_panel != nullptr)
        pbp_panel->hide(false, false);
    if (pbp_grid != nullptr)
        pbp_grid->clear(true);
    playing = false;
    pbp_index = -1;
    last_line_time = 0;
    line_timer_started = false;
    const rpb::KEY_QUEUE_USER queue;
    set_typed_char_buffer(get_typed_char_capacity());
}

// Needs a non-null entry, which run_playback_frame has checked. Normally it adds the single line
// at pbp_index and acts on its cues. When instant, it adds all remaining lines and leaves
// pbp_index at the line count, so the caller's next tick ends the play; cues then neither sound
// nor raise the excitement.
void REPLAY_PAGE::show_lines(bool instant)
{
    const PTRARRAY& lines = entry->lines;
    const bool flight = ball_marker != nullptr && field_view != nullptr && game_view_settings.ball_animation;
    // The grid row has the line's own index. A missing line still gets an empty row, and the null
    // returned skips its cues.
    auto add_row = [&](int32_t i) {
        const GAME_PBP* line = entry->get_line(i);
        if (pbp_grid != nullptr)
            pbp_grid->new_cell_label(0, i, line != nullptr ? line->text.c_str() : "", pbp_style);
        return line;
    };
    if (!instant)
    {
        const GAME_PBP* line = add_row(pbp_index);
        for (int32_t c = 0; line != nullptr && c < line->sound_cues.count; ++c)
        {
            const auto* cue = static_cast<const GAME_PBP_SOUND*>(line->sound_cues.items[c]);
            if (cue == nullptr)
                continue;
            // Excitement builds up over the cues and is the crowd glide's target: 95 plus a cue of
            // 10 stops at 100. It counts even when no sound can be played.
            play_excitement = std::clamp(play_excitement + cue->excitement, 0, 100);
            if (ballpark_sound != nullptr && game_cue_sound_hook != nullptr && cue->category > 0)
                game_cue_sound_hook(nullptr, *cue);
            // The visibility test keeps a second batted-ball cue from sending a ball in flight
            // back to the plate.
            if (rpb::is_batted_ball_cue(*cue) && flight && !ball_marker->visible)
                start_ball_flight();
        }
    }
    else
        for (; pbp_index < lines.count; ++pbp_index)
        {
            const GAME_PBP* line = add_row(pbp_index);
            for (int32_t c = 0; line != nullptr && c < line->sound_cues.count; ++c)
            {
                const auto* cue = static_cast<const GAME_PBP_SOUND*>(line->sound_cues.items[c]);
                if (cue == nullptr || !rpb::is_batted_ball_cue(*cue) || !flight)
                    continue;
                ball_marker->set_string_and_fit(rpb::marker_text(*entry), false);
                ball_marker->refresh();
                // Placing the ball at its end point at once also leaves no distance to fly, so no
                // further steps are timed.
                ball_x = entry->ball_x;
                ball_y = entry->ball_y;
                ball_marker->move_to(
                    static_cast<int16_t>(field_view->x + 1 + rpb::round_half_away(ball_x * field_x_scale)),
                    static_cast<int16_t>(field_view->y + 1 + rpb::round_half_away(ball_y * field_y_scale)));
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
    if (pbp_panel != nullptr && !pbp_panel->visible)
        pbp_panel->refresh();
}

WM_RESULT_CODE REPLAY_PAGE::monitor()
{
    if (replay == nullptr)
        return WM_RESULT_NOTHING;
    const rpb::KEY_QUEUE_USER queue;
    // The key is only peeked at, so any other key stays for the playback below.
    if ((peek_last_key() == PC_KEY_F1 || help_requested) && count_visible_top_level_objects() == 0)
    {
        // F1 is consumed here; left in place, it would count as the key that ends the wait after a
        // play.
        get_last_key();
        help_requested = false;
        APP_FRAMEWORK::open_help_for_id(REPLAY_PAGE_HELP_ID, tab, 0);
        return WM_RESULT_NOTHING;
    }
    const WM_RESULT_CODE result = run_playback_frame();
    if (result != WM_RESULT_NOTHING)
    {
        request_next_frame(0);
        return result;
    }
    // Zero asks for a frame at once; a negative wait asks for none, and the page sleeps until
    // input.
    if (const int32_t wait = get_next_frame_wait(); wait >= 0)
        request_next_frame(wait);
    return result;
}

// Handles one of three states: waiting after a play, playing its lines, or idle. The wait is
// tested first because playing stays true throughout it.
WM_RESULT_CODE REPLAY_PAGE::run_playback_frame()
{
    if (tab != REPLAY_TAB_BROADCAST || count_visible_top_level_objects() > 0 || entry == nullptr)
        return WM_RESULT_NOTHING;
    const uint32_t now = get_milliseconds();
    if (waiting)
    {
        if (ball_marker != nullptr && ball_marker->visible && (ball_x != entry->ball_x || ball_y != entry->ball_y))
            step_ball();
        bool go = get_last_key() != 0;
        if (!go && !game_view_settings.pause_after_each_play &&
            static_cast<uint32_t>(now - last_line_time) > rpb::WAIT_AFTER_PLAY_MS)
            go = true;
        // The strip at the panel's right edge is left out so that using the scroll bar does not
        // move on: a panel at x 100 and 400 wide takes clicks left of 450.
        if (!go && is_mouse_button_down(MOUSE_BUTTON_LEFT) && pbp_panel != nullptr &&
            get_mouse_x() < pbp_panel->x + pbp_panel->width - rpb::SCROLL_BAR_MARGIN)
            go = true;
        if (!go)
            return WM_RESULT_NOTHING;
        // The old play's index and timers must be cleared before the next entry is taken up.
        stop_playing();
        move_to_entry(entry_index + 1);
        if (manager != nullptr)
            manager->request_rebuild(3);
        return WM_RESULT_NOTHING;
    }
    if (playing)
    {
        const int32_t count = entry->lines.count;
        // Taken before pbp_index advances, so it is the time the line now on view stays there.
        line_delay = get_line_delay();
        glide_crowd_volume();
        if (ball_marker != nullptr && ball_marker->visible)
            step_ball();
        // The index is -1 on a play's first frame only, since the line timer fires in that same
        // frame.
        if (pbp_index == -1 && ball_marker != nullptr && field_view != nullptr && game_view_settings.ball_animation)
        {
            // The cards step aside for the ball: the names and the fences show.
            for (WM_SCREEN_OBJECT* card : player_cards)
                if (card != nullptr)
                    card->hide(false, true);
            for (WM_SCREEN_OBJECT* name : overlay_labels)
                if (name != nullptr)
                    name->refresh();
        }
        if (!line_timer_started || static_cast<uint32_t>(now - last_line_time) > static_cast<uint32_t>(line_delay))
        {
            line_timer_started = true;
            last_line_time = now;
            ++pbp_index;
            if (pbp_index < count)
                show_lines(line_delay == 0);
            else
            {
                if (continue_button != nullptr)
                    continue_button->refresh();
                waiting = true;
                set_typed_char_buffer(get_typed_char_capacity());
                // Drops a key pressed while the lines ran, which would otherwise cut the wait
                // short on the next frame.
                get_last_key();
            }
        }
        return WM_RESULT_NOTHING;
    }
    glide_crowd_volume();
    if (const uint8_t c = peek_typed_char(); c == '1' && action_button != nullptr && action_button->visible &&
                                             action_button->user_data_1 != 0)
    {
        // Uses up the repeats of a held key, polling for new ones, so that one press acts once.
        while (peek_typed_char() == '1')
        {
            read_typed_char();
            platform_poll();
        }
        set_typed_char_buffer(get_typed_char_capacity());
        get_last_key();
        return handle(action_button, action_button->user_data_1, action_button->user_data_2);
    }
    if (const int32_t key = peek_last_key(); key == PC_KEY_SPACE || key == PC_KEY_RETURN)
    {
        while (peek_last_key() == key)
            get_last_key();
        return handle(at_bat_button, REPLAY_PLAY, 0);
    }
    return WM_RESULT_NOTHING;
}

// Per character, the delay grows with the line on view: 50 ms and 80 characters give 4000. Before
// the first line the plain delay applies. The product is formed in 64 bits and clamped before it
// is narrowed.
int32_t REPLAY_PAGE::get_line_delay() const
{
    int64_t delay = game_view_settings.delay_ms;
    const int32_t count = entry != nullptr ? entry->lines.count : 0;
    if (game_view_settings.delay_mode == DELAY_PER_CHARACTER && pbp_index >= 0 && pbp_index < count)
    {
        const GAME_PBP* line = entry->get_line(pbp_index);
        delay *= line != nullptr ? line->text.length() : 0;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(delay, 0, GAME_VIEW_MAX_DELAY_MS * 1000LL));
}

// The shortest time until something in run_playback_frame falls due, or -1 when nothing is timed.
// Its conditions must match that method's: a timer added there but not here would stand still
// while the page sleeps.
int32_t REPLAY_PAGE::get_next_frame_wait() const
{
    if (replay == nullptr || entry == nullptr || tab != REPLAY_TAB_BROADCAST || count_visible_top_level_objects() > 0)
        return -1;
    const uint32_t now = get_milliseconds();
    int32_t wait = -1;
    const bool flying = ball_marker != nullptr && ball_marker->visible && game_view_settings.ball_animation &&
                        (ball_x != entry->ball_x || ball_y != entry->ball_y);
    if (flying)
        wait = last_ball_step_time == 0
                   ? 0
                   : rpb::left_of(now, last_ball_step_time, static_cast<uint32_t>(std::max(1, ball_step_interval)));
    // The crowd is left out because the waiting branch does not glide it; with
    // pause_after_each_play on, only a ball in flight is timed.
    if (waiting)
        return game_view_settings.pause_after_each_play
                   ? wait
                   : rpb::least(wait, rpb::left_of(now, last_line_time, rpb::WAIT_AFTER_PLAY_MS));
    const int32_t target = play_excitement + replay->crowd_base_level;
    if (crowd_volume != target)
        wait = rpb::least(wait, rpb::left_of(now, last_crowd_step_time,
                                             crowd_volume > target ? rpb::GLIDE_DOWN_MS : rpb::GLIDE_UP_MS));
    if (playing)
        return rpb::least(wait, line_timer_started ? rpb::left_of(now, last_line_time, static_cast<uint32_t>(get_line_delay()))
                                                   : 0);
    return wait;
}
