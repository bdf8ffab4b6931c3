#pragma once
// REPLAY_PAGE: the full-screen page (screen area 3) on which a stored game is played
// back play by play: each play's situation on the field, its commentary lines one by
// one with the chosen delay, the ball's flight, and the controls that play, skip and
// jump through the game, save it under a name and show its box score.
//
// The page owns its GAME_REPLAY until it hands it to the viewer of another tab or leaves.
// A replay read from a file is outside input: only the validating reader opens one, and
// its box score is shown from the game's box-score folder through the in-game browser,
// which runs no script.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "app/framework/drag_and_drop.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_style_set.h"

class GAME_REPLAY;
class GAME_REPLAY_ENTRY;
class PANEL_FRAME;
class PARK;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

// The viewer's tabs.
enum REPLAY_TAB : int32_t
{
    REPLAY_TAB_BROADCAST = 1,
    REPLAY_TAB_BOX_SCORE = 2,
    REPLAY_TAB_OPTIONS = 3,
};

enum REPLAY_COMMAND : int32_t
{
    REPLAY_LEAVE = 2,
    REPLAY_PLAY = 7,
    REPLAY_INNING = 70,
    REPLAY_HALF_INNING = 71,
    // 80 + inning k: the first play of that inning (the buttons send 81 .. 89).
    REPLAY_JUMP = 80,
    // "Game Sound" of the options (the live screen sends 225).
    REPLAY_SOUND_OPTION = 220,
    REPLAY_SAVE = 222,
    REPLAY_SAVE_OK = 223,
    REPLAY_SAVE_CANCEL = 224,
    REPLAY_REPLACE = 226,
    REPLAY_CONTINUE = 300,
    REPLAY_PAUSE = 301,
    REPLAY_BOX_OK = -4,
    REPLAY_HELP_FIRST = 20000000,
    REPLAY_HELP_LAST = 30000077,
};

// The help topic of the viewer.
constexpr int32_t REPLAY_PAGE_HELP_ID = 42;

class REPLAY_PAGE final : public WM_PAGE_BASE, public DROP_PAGE
{
  public:
    // Takes the replay (null: a page that shows nothing) and registers in area 3.
    REPLAY_PAGE(GAME_REPLAY* replay, int32_t tab, int32_t entry_index);
    ~REPLAY_PAGE() override;

    void create(WM_PAGE_MANAGER* manager) override;
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    WM_RESULT_CODE monitor() override;

    // A box with "Help" (the help id, 30000075 for 0) and "OK" (-4) over the page.
    void message_box_ok_help(const char* title, const char* text, int32_t help_id);

    // Builders of create.
    void create_options();
    void create_count_header();
    void create_field();
    WM_SCREEN_OBJECT* create_attacking_card(int16_t x, int16_t y, int16_t slot, bool name_only);
    WM_SCREEN_OBJECT* create_defending_card(int16_t x, int16_t y, int16_t position, bool name_only);
    void create_matchup_panel();
    void create_controls();
    void update_controls(bool hide);
    void update_scoreboard();

    // The playback (replay_page_playback.cpp).
    void step_ball();
    void glide_crowd_volume();
    void start_ball_flight();
    // How long the main loop may rest before the next frame (-1: until input).
    int32_t get_next_frame_wait() const;
    int32_t get_line_delay() const;
    // Back to idle on the current play (the continue prompt) or on the next one.
    void stop_playing();

    // The play the index names, kept within the replay (the last one when past it).
    void move_to_entry(int32_t index);

    // --- DROP_PAGE ---
    int32_t get_drop_tab() const override { return tab; }
    DROP_PLACE find_drop_place(const WM_SCREEN_OBJECT*) const override { return DROP_PLACE(); }
    int16_t get_drop_area() const override { return 3; }
    void show_drop_message(const char* title, const char* text, int32_t help_command) override;
    PARK* get_drop_park() override { return park; }
    int16_t get_picture_width() const override { return static_cast<int16_t>(field_width); }
    int16_t get_picture_height() const override { return static_cast<int16_t>(field_height); }
    bool is_replay_viewer() const override { return true; }

    // --- fields ---
    int32_t pbp_index = -1;
    int32_t line_delay = 0;
    int32_t ball_step_interval = 12;
    uint32_t last_line_time = 0;
    bool line_timer_started = false;
    uint32_t last_crowd_step_time = 0;
    uint32_t last_ball_step_time = 0;
    int32_t field_width = 640, field_height = 480;
    int32_t ball_direction = 0;
    double ball_slope = 0.0, ball_x_exact = 0.0, ball_y_exact = 0.0;
    double field_x_scale = 1.0, field_y_scale = 1.0;
    GAME_REPLAY* replay = nullptr;
    int32_t entry_index = 0;
    int32_t crowd_volume = 0;
    // The crowd's excitement in the current play: the recorded level, raised by its cues
    // (the stored play stays as it was read).
    int32_t play_excitement = 0;
    GAME_REPLAY_ENTRY* entry = nullptr;
    bool teams_known = false;
    TEAM* away_team = nullptr;
    TEAM* home_team = nullptr;
    PARK* park = nullptr;
    int16_t ball_x = 0, ball_y = 0;
    bool large_text = false;
    bool playing = false;
    bool waiting = false;
    int32_t tab = REPLAY_TAB_BROADCAST;
    WM_STYLE_SET pbp_style;
    std::string pending_name;

    // The screen objects (null until built).
    PANEL_FRAME* panel_frame = nullptr;
    WM_SCRIPT* field_view = nullptr;
    WM_SCRIPT* field_overlay = nullptr;
    WM_SCRIPT* matchup_panel = nullptr;
    WM_SCRIPT* matchup_inner = nullptr;
    WM_SCRIPT* controls_panel = nullptr;
    WM_BUTTON* continue_button = nullptr;
    WM_SCRIPT* inning_run_labels[2][10] = {};
    WM_SCRIPT* run_labels[2] = {};
    WM_SCRIPT* hit_labels[2] = {};
    WM_SCRIPT* error_labels[2] = {};
    WM_SCRIPT* team_labels[2] = {};
    WM_SCRIPT* inning_label = nullptr;
    WM_SCRIPT* outs_label = nullptr;
    WM_SCRIPT* balls_label = nullptr;
    WM_SCRIPT* strikes_label = nullptr;
    WM_SCRIPT* lineup_title_label = nullptr;
    WM_BUTTON* lineup_buttons[9] = {};
    WM_SCRIPT* lineup_position_labels[9] = {};
    // The inning numbers above the line score: the nine it shows.
    WM_SCRIPT* inning_number_labels[9] = {};
    WM_BUTTON* action_button = nullptr;
    WM_BUTTON* inning_button = nullptr;
    WM_BUTTON* jump_buttons[10] = {};
    WM_BUTTON* half_inning_button = nullptr;
    WM_BUTTON* at_bat_button = nullptr;
    WM_BUTTON* leave_button = nullptr;
    WM_BUTTON* save_button = nullptr;
    WM_GRID* pbp_grid = nullptr;
    WM_SCRIPT* pbp_panel = nullptr;
    WM_SCRIPT* ball_marker = nullptr;
    WM_SCREEN_OBJECT* player_cards[15] = {};
    WM_SCREEN_OBJECT* overlay_labels[22] = {};
    WM_SCREEN_OBJECT* message_box = nullptr;
    WM_SCREEN_OBJECT* file_name_dialog = nullptr;

  private:
    void clear_widgets();
    void create_box_score();
    WM_RESULT_CODE apply_view_setting(int32_t command, WM_SCREEN_OBJECT* object);
    void save_replay(const std::string& name, bool replace);
    WM_RESULT_CODE run_playback_frame();
    void show_lines(bool instant);
};

// The viewer on a replay (the page takes it), opened over the other areas on play 0 of
// the broadcast tab; answers the page manager's result (11). Null: nothing opens.
int32_t open_replay_viewer(GAME_REPLAY* replay);
// A stored replay read through the validating reader and opened; a missing, truncated or
// foreign file shows "This replay could not be loaded!" and opens nothing (0).
int32_t open_replay_file(const char* file_name);
// The replay of a played game (replay_<id>.rpl) opened the same way.
int32_t open_game_replay(int32_t game_id);
