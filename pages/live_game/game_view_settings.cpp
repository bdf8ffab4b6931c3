/*
 * Keeps the one record of how a live game is shown and carries it between the user profile and the
 * engine's switches. Loading reads the profile fields into the record, derives the delay again and
 * sets the switches; storing writes the record to the profile and sets the same switches. The
 * delay helpers turn a speed or typed text into milliseconds within one shared range. The crowd
 * sound is separate: it is reached through a function pointer that neither loading nor storing
 * calls.
 */
#include "pages/live_game/game_view_settings.h"

#include <algorithm>
#include <cctype>

#include "app/framework/local_user.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/playbyplay/game_sound.h"

GAME_VIEW_SETTINGS game_view_settings;
namespace
{
// The crowd of a game on the screen: on, its loops start again at its level; off (the
// game's end, the replay left, the sound switched off), every channel stops.
void switch_crowd_sound(GAME* game, bool on)
{
    if (ballpark_sound == nullptr)
        return;
    // Asking for sound with no game, or with one already over, ends in the other branch and stops
    // the channels, so a caller need not check the game first.
    if (on && game != nullptr && game->game_over == 0)
        ballpark_sound->start_crowd(game->crowd_level);
    else
        ballpark_sound->stop_all();
}
} // namespace

void (*game_crowd_sound_hook)(GAME*, bool) = switch_crowd_sound;

void reset_game_view_settings()
{
    game_view_settings = GAME_VIEW_SETTINGS{};
}

int32_t derive_delay_ms(int32_t speed, int32_t mode, int32_t current_delay_ms)
{
    // Normal (2) gives 2 * 400 + 200 = 1000 ms a line, or 2 * 15 + 5 = 35 ms a character. Custom
    // and any value outside the list fall through both tests and keep the current delay, which is
    // still clamped.
    int64_t delay = current_delay_ms;
    if (speed == PBP_SPEED_INSTANT)
        delay = 0;
    else if (speed >= PBP_SPEED_VERY_FAST && speed < PBP_SPEED_CUSTOM)
        delay = mode == DELAY_PER_CHARACTER ? static_cast<int64_t>(speed) * 15 + 5
                                            : static_cast<int64_t>(speed) * 400 + 200;
    return static_cast<int32_t>(std::clamp<int64_t>(delay, 0, GAME_VIEW_MAX_DELAY_MS));
}

int32_t parse_delay_text(const char* text)
{
    if (text == nullptr)
        return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    int64_t value = 0;
    // Digits beyond the clamp change nothing; stop counting before 64 bits overflow.
    while (std::isdigit(static_cast<unsigned char>(*p)))
    {
        // The value stops growing once it passes the maximum, so it never exceeds 600009, while
        // the remaining digits are still stepped over. " 250ms" gives 250, "-50" gives 0 and
        // "999999999999" gives 60000.
        if (value <= GAME_VIEW_MAX_DELAY_MS)
            value = value * 10 + (*p - '0');
        ++p;
    }
    if (negative)
        value = -value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, GAME_VIEW_MAX_DELAY_MS));
}

void read_game_view_settings(const LOCAL_USER& user, GAME_VIEW_SETTINGS& s)
{
    s.matchup_shows_pitcher = user.live_game_matchup != 0;
    // This field is stored the other way round: zero means the pause is on. The writer inverts it
    // again, and the two must change together.
    s.pause_after_each_play = user.live_game_setting_1 == 0;
    // A speed outside the list falls back to Very Fast. The mode below is treated alike: anything
    // but the per-character value counts as per line.
    s.pbp_speed = user.live_game_setting_2 >= PBP_SPEED_VERY_FAST && user.live_game_setting_2 <= PBP_SPEED_INSTANT
                      ? user.live_game_setting_2
                      : PBP_SPEED_VERY_FAST;
    s.delay_ms = std::clamp<int32_t>(user.live_game_setting_3, 0, GAME_VIEW_MAX_DELAY_MS);
    s.simulate_world_in_background = user.live_game_option_1 != 0;
    s.big_pbp_box = user.live_game_option_3 != 0;
    s.show_player_photos = user.live_game_option_4 != 0;
    s.show_field_header = user.live_game_option_5 != 0;
    s.pitcher_warmup_rule = user.game_options_flag != 0;
    s.short_pbp = user.play_by_play_flag != 0;
    s.delay_mode = user.live_control_flag == DELAY_PER_CHARACTER ? DELAY_PER_CHARACTER : DELAY_PER_LINE;
    s.game_sound = user.in_game_sound != 0;
    s.ball_animation = user.live_game_option_6 != 0;
    s.one_pitch_mode = user.game_option != 0;
}

void write_game_view_settings(const GAME_VIEW_SETTINGS& s, LOCAL_USER& user)
{
    user.live_game_matchup = s.matchup_shows_pitcher ? 1 : 0;
    user.live_game_setting_1 = s.pause_after_each_play ? 0 : 1;
    user.live_game_setting_2 = s.pbp_speed;
    user.live_game_setting_3 = s.delay_ms;
    user.live_game_option_1 = s.simulate_world_in_background ? 1 : 0;
    user.live_game_option_3 = s.big_pbp_box ? 1 : 0;
    user.live_game_option_4 = s.show_player_photos ? 1 : 0;
    user.live_game_option_5 = s.show_field_header ? 1 : 0;
    user.game_options_flag = s.pitcher_warmup_rule ? 1 : 0;
    user.play_by_play_flag = s.short_pbp ? 1 : 0;
    user.live_control_flag = static_cast<uint8_t>(s.delay_mode == DELAY_PER_CHARACTER ? 1 : 0);
    user.in_game_sound = s.game_sound ? 1 : 0;
    user.live_game_option_6 = s.ball_animation ? 1 : 0;
    user.game_option = s.one_pitch_mode ? 1 : 0;
}

void apply_game_view_switches(const GAME_VIEW_SETTINGS& s)
{
    game_warmup_rule_switch = s.pitcher_warmup_rule ? 1 : 0;
    game_short_pbp_switch = s.short_pbp ? 1 : 0;
    game_sound_enabled = s.game_sound;
    game_pitch_by_pitch_switch = s.one_pitch_mode ? 1 : 0;
}

void store_game_view_settings()
{
    // The delay is stored as it stands. After a change of speed or mode the caller must derive
    // delay_ms first, since nothing here does it.
    write_game_view_settings(game_view_settings, local_user);
    apply_game_view_switches(game_view_settings);
}

void load_game_view_settings()
{
    read_game_view_settings(local_user, game_view_settings);
    // Speed and mode must be read before this. With Normal per line a stored 5000 becomes 1000 in
    // the record, while the profile keeps 5000 until the next store; with Custom the 5000 stays.
    game_view_settings.delay_ms =
        derive_delay_ms(game_view_settings.pbp_speed, game_view_settings.delay_mode, game_view_settings.delay_ms);
    apply_game_view_switches(game_view_settings);
}
