#pragma once
// GAME_VIEW_SETTINGS: how the live game screen and the replay viewer show a game (the
// play-by-play's speed, delay and detail, its box, the ball's flight, the ballpark
// sound, photos and header on the field, the rest of the world played alongside, the
// pitcher warm-up rule, the pause after each play). One record for the program; it is
// kept in the user profile (user.dat) so a person's choices hold from one run to the
// next: read when the profile is read, written back into the profile whenever a choice
// changes (the profile itself is saved at shutdown).
//
// The engine's switches (short play-by-play, warm-up rule, sound) are set from the
// record only, through apply_game_view_switches.
//
// Main thread only.
#include <cstdint>

class GAME;
class LOCAL_USER;

// The play-by-play speed list's values; the list shows them in the order Instant, Very
// Fast, Fast, Normal, Slow, Very Slow, Custom.
enum PBP_SPEED : int32_t
{
    PBP_SPEED_VERY_FAST = 0,
    PBP_SPEED_FAST = 1,
    PBP_SPEED_NORMAL = 2,
    PBP_SPEED_SLOW = 3,
    PBP_SPEED_VERY_SLOW = 4,
    PBP_SPEED_CUSTOM = 5,
    PBP_SPEED_INSTANT = 6,
};

enum DELAY_MODE : int32_t
{
    DELAY_PER_LINE = 0,
    DELAY_PER_CHARACTER = 1,
};

// The longest wait between two lines the screens accept (a minute).
constexpr int32_t GAME_VIEW_MAX_DELAY_MS = 60000;

struct GAME_VIEW_SETTINGS
{
    bool pitcher_warmup_rule = false;
    bool short_pbp = false;
    bool big_pbp_box = false;
    bool ball_animation = false;
    int32_t pbp_speed = PBP_SPEED_VERY_FAST;
    int32_t delay_mode = DELAY_PER_LINE;
    int32_t delay_ms = 200;
    bool simulate_world_in_background = false;
    bool pause_after_each_play = false;
    bool show_player_photos = false;
    bool show_field_header = false;
    bool game_sound = true;
    // The broadcast tab's matchup panel shows the pitcher's block (the "Pitching: "
    // view) rather than the batter's.
    bool matchup_shows_pitcher = false;
    // A new game starts in one-pitch mode (the last choice of the pitch-mode switch).
    bool one_pitch_mode = false;
};

extern GAME_VIEW_SETTINGS game_view_settings;

// The start values (tests).
void reset_game_view_settings();

// The delay a speed gives in a mode: Custom keeps the current delay, Instant waits
// nothing, the others per line 200 .. 1800 ms and per character 5 .. 65 ms. Always
// within 0 .. GAME_VIEW_MAX_DELAY_MS.
int32_t derive_delay_ms(int32_t speed, int32_t mode, int32_t current_delay_ms);
// The "Delay Millisec." entry read as the screens read it: leading blanks, a sign, the
// digits up to the first other character; 0 without digits; clamped like the delay.
int32_t parse_delay_text(const char* text);

// The record from the profile's stored fields and back.
void read_game_view_settings(const LOCAL_USER& user, GAME_VIEW_SETTINGS& settings);
void write_game_view_settings(const GAME_VIEW_SETTINGS& settings, LOCAL_USER& user);

// The engine's switches from the record.
void apply_game_view_switches(const GAME_VIEW_SETTINGS& settings);
// A choice changed: the profile gets the record, the engine its switches.
void store_game_view_settings();
// The profile was read (or its sound preference changed): the record and the engine's
// switches follow it, and the delay is derived again.
void load_game_view_settings();

// "Game Sound" switched on (the two crowd loops start at the game's crowd volume) or off
// (every ballpark sound stops). The ballpark sound plays no files yet: until it does, no
// hook is installed and the switch only sets the setting.
extern void (*game_crowd_sound_hook)(GAME* game, bool on);
