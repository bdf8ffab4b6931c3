#pragma once
// GAME_PAGE: the full-screen page (screen area 3) on which one game is prepared, played
// or watched. The page owns its GAME from set_game (or a hand-over) until it hands it to
// the page of the next tab or ends the game; a page released while it still owns one
// deletes it (with the game's options, which the game's builder gave it).
//
// A page never changes its tab in place: a tab click builds the page of the new tab and
// hands the game over to it. Everything on screen is built again by create from the
// page's fields and the game, which is why create starts by clearing the widget fields.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "app/framework/drag_and_drop.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_style_set.h"
#include "pages/live_game/game_page_commands.h"
#include "platform/kwel_string.h"

class GAME;
class HYPER_TEXT;
class IMAGE;
class OPPONENT_PLATE_APPEARANCE_INDEX;
class PANEL_FRAME;
class PARK;
class PLAYER;
class PLAYER_LIST_PANEL;
class PLAYER_PAGE;
struct PANEL_FRAME_TAB;
struct PLAYER_VIEW_OPTIONS;
class SCHEDULED_GAME;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_IMAGE;
class WM_LIST_BOX;
class WM_MENU;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

// The mode of the last game tab built; "RETURN TO GAME" builds it again.
extern int32_t last_game_tab;
// A lineup changed (or a player view): the lineup tab rebuilds its lists.
extern bool lineups_changed;
// The replay viewer is on screen.
extern bool replay_viewer_shown;
// The scout whose ratings the screen shows; -1 the league-wide (VSA) report.
extern int32_t shown_scout_id;
// What was pressed and not yet taken when the game's loop last stood still (another
// tab, the player screen or a box was up): the last key (-1 none) and how many typed
// characters. Those keys were someone else's.
struct GAME_LOOP_IDLE_KEYS
{
    int32_t last_key = -1;
    int32_t typed_chars = 0;
};
extern GAME_LOOP_IDLE_KEYS game_loop_idle_keys;
// The globals above back to their start values, and the view settings too (tests).
void reset_game_page_state();

// The grade style of a 20..80 grade: bounds belong to the lower class.
const WM_STYLE_SET* get_rating_style(int16_t grade);
// The style name of a display-scale grade (2, 4, 8, 16, 32; any other "GRID_ENTRY").
const char* get_scale_grade_style_name(int32_t grade);
// A rating shown on the world's actual (batting, pitching) or other (endurance,
// running, fielding, arm) display scale, and the skin style of its grade.
int16_t get_actual_rating_scale_value(int16_t rating);
int16_t get_other_rating_scale_value(int16_t rating);
const WM_STYLE_SET* get_rating_grade_style(int16_t value);
const WM_STYLE_SET* get_grade_style_set(int16_t value);

// A player's picture as a field card shows it: cut to a circle of radius 43 about
// (45, 58) and framed 90 x 100 from row top_row (11 on a batter's or runner's card, 10
// on a fielder's); outside the circle transparent.
void cut_card_photo(const IMAGE& picture, int32_t top_row, IMAGE* out);

// A card or label on the ballpark picture (screen rectangle); a fixed one never moves.
struct FIELD_BOX
{
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool fixed = false;
};
// Moves the boxes that are not fixed, in their order, each as little as it can so that it
// overlaps neither a fixed box nor one placed before it, and stays inside left..right,
// top..bottom (exclusive ends) when it fits there.
void spread_field_boxes(FIELD_BOX* boxes, int32_t count, int32_t left, int32_t top, int32_t right, int32_t bottom);

// The line score's columns: the first and last inning shown (nine columns).
int32_t get_first_line_score_inning(int32_t innings);
// A label of the broadcast box in big digits shown whole: from the style's full size
// (`full_x`, `full_y`) its letters are made smaller until the text fits the label, and
// placed lower by half of what they lost, so that they stay on the row's middle ("18"
// runs or "12" in one inning were wider than their cells and drawn cut).
void fit_scoreboard_text(WM_SCRIPT* label, int16_t full_x, int16_t full_y);
// The text of team t's cell for inning i of a game in its current inning `innings`
// (empty for an empty cell); highlight is set for runs of the half in progress.
std::string get_line_score_cell(const SCHEDULED_GAME& scheduled, int32_t batting_team, bool game_over, int32_t team,
                                int32_t inning, bool* highlight);
// "Top 3", "Btm 7", "Final 9".
std::string get_inning_text(int32_t batting_team, bool game_over, int32_t inning);

// A club's name as a label of that room in that style holds it with the suffix after
// it: the whole name, else the nickname, else the abbreviation.
std::string get_fitting_team_name(const TEAM& team, const char* style, int32_t room, const std::string& suffix = "");

// The scoreboard box's title, its series line ("" without a series) and its home runs.
std::string get_scoreboard_title(const GAME& game);
std::string get_series_text(const GAME& game);
std::string get_home_run_text(const GAME& game);

// The lineup tab's warm-up words by a pitcher's warm-up count, and a batting-order
// slot's label (its number, or the base a runner of the side at bat stands on); title
// tells the highlighted style.
const char* get_warm_up_text(int32_t count);
const char* get_lineup_slot_label(const GAME& game, int32_t side, int32_t slot, const PLAYER* player, bool* title);

// The largest 4:3 picture within width x height (halves rounded away from zero).
void fit_live_picture(int32_t width, int32_t height, int32_t* live_width, int32_t* live_height);
// Where decision button k (0..9) of a controls box h pixels high stands (x, y).
void place_decision_button(int32_t k, int32_t box_height, int32_t* x, int32_t* y);

// The webcast's two player photos by the field height: the height over 48, the photo
// width, the labels' offset from the field picture, the batter label's widening and the
// batter photo's offset from the pitcher's.
struct FIELD_PHOTO_SIZE
{
    int32_t extra_height = 0;
    int32_t width = 32;
    int32_t label_offset = -12;
    int32_t label_widening = 24;
    int32_t batter_offset = 272;
};
FIELD_PHOTO_SIZE get_field_photo_size(int32_t field_height);
// The defense panel's weather line; forms 1 and 2 are shorter ones for a narrow panel
// (without "Weather: ", then in fewer words).
std::string get_weather_text(const GAME& game, int32_t form = 0);
// The matchup panels' situation of the moment: a split code and its row label.
struct MATCHUP_SITUATION
{
    int32_t code = 0;
    const char* label = "";
};
MATCHUP_SITUATION get_runners_situation(const GAME& game);
MATCHUP_SITUATION get_inning_situation(int32_t inning);
// A count that is none of the named ones is "Ahead in Count" for the pitcher's panel
// when the strikes lead, and for the batter's panel when the balls lead.
MATCHUP_SITUATION get_count_situation(int32_t balls, int32_t strikes, bool pitcher_panel);
// The team information box's counts: players but pitchers able to play; relievers (no
// member of the rotation) able to play, or also rested.
int32_t count_available_pinch_hitters(const TEAM& team);
int32_t count_available_relievers(const TEAM& team, bool rested);

// The lineup preview's and the team comparison's texts and marks: games behind ("-",
// whole, or ".5"); a batter's record against a pitcher ("3 for 11, .273, 1 HR"); a split
// OPS more than .100 over the position's league OPS; an ERA of at least one game more
// than 1.00 under the league's.
std::string get_comparison_games_behind_text(double games_behind);
std::string get_matchup_text(int32_t hits, int32_t at_bats, int32_t home_runs);
bool is_split_ops_favourable(double split_ops, double league_ops);
bool is_era_favourable(int32_t games, double era, double league_era);

// The views of the player screen over a game, the year captions of the player's
// season: 23 entries, 27 with real-life statistics; answers their count.
int32_t fill_game_player_views(PANEL_FRAME_TAB* views, const PLAYER& player);
// The player screen's scouting drop-down ("Ratings Scouted by: "): "VSA" and the
// organisation's head scout when he has a report on the player, each with the date the
// report was published.
WM_MENU* make_game_player_scouting_menu(const PLAYER& player, int32_t scout_id);
// How the player page's tabs differ over a game: their words, the rows against pitchers.
PLAYER_VIEW_OPTIONS get_game_player_view_options();
// The player's report page over a game: written only when it is missing.
KWEL_STRING get_game_player_report_page(int32_t player_id);
// The player screen's bar text: the open game's name without its folder extension, " - ",
// the human manager's short name and " (" his club with its nickname ")" when he has one.
std::string get_game_player_title_text();

// The play-by-play box's prompt once a play is told: what the page waits for before it
// goes on ("" when it goes on by itself). someone_waits: a manager decides in the game, or
// the game plays ahead.
const char* get_continue_prompt(bool pause_after_each_play, bool someone_waits);

// The pitcher's fatigue line: "OK", "Tired" or "Exhausted" by his pitches against his
// limit, and the pitches thrown.
std::string get_pitcher_status_text(int32_t pitches, int32_t limit);

class GAME_PAGE final : public WM_PAGE_BASE, public DROP_PAGE
{
  public:
    // Registers the page in area 3 (the page that area held is released when this one
    // is shown). player id 0: the game's own tabs.
    GAME_PAGE(int32_t mode, int32_t player_id);
    ~GAME_PAGE() override;

    // The page takes the game (and its options); nothing else.
    void set_game(GAME* new_game);
    // The game leaves this page for a new one of the mode; answers the new page.
    GAME_PAGE* hand_over(int32_t new_mode, int32_t new_player_id);

    void create(WM_PAGE_MANAGER* manager) override;
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    WM_RESULT_CODE monitor() override;

    // A box with "Help" (the help id, 20000003 for 0) and "OK" (-4) over the page.
    void message_box_ok_help(const char* title, const char* text, int32_t help_id);
    // The drop-down of a lineup spot's defensive position.
    WM_LIST_BOX* create_position_list(int32_t spot, int32_t current_position);
    // The highest position a spot's list offers (10 with the designated hitter in play).
    int32_t get_highest_list_position() const;

    // Builders of create.
    void create_options_panel(bool team_stats);
    void create_lineup_panel(int32_t side);
    void create_count_header();
    // The broadcast tab's ballpark picture with its header and the players' cards, and
    // the controls box, Quick-Play strip and play-by-play box under it.
    void create_live_panel();
    // The cards and name labels of the batter or a runner (slot -2 batting left, -1
    // right, 0..2 the bases) and of the fielder at a position 1..9, at a point of the
    // 640 x 480 park picture; null when nobody is there. Not added anywhere
    // (game_field_cards.cpp).
    WM_SCRIPT* create_batter_card(int16_t x, int16_t y, int16_t slot, bool label);
    WM_SCRIPT* create_pitcher_card(int16_t x, int16_t y, int16_t position, bool label);
    // Every card and label of the live panel, and the fence distances.
    void create_field_cards();
    // A point of the 640 x 480 park picture on the drawn picture.
    void place_field_point(int32_t x, int32_t y, int32_t* X, int32_t* Y) const;
    // The batter against pitcher panel left of the picture.
    void create_matchup_panel();
    void create_game_controls();
    // The webcast tab's at-bat view on its rectangle (game_at_bat_view.cpp).
    void create_at_bat_view();
    // The webcast tab: scoreboard, quick box scores and team information on the left,
    // the at-bat view over the pitcher's statistics in the middle, the defense panel over
    // the batter's statistics on the right (game_field_view.cpp).
    void create_field_view();
    void create_defense_panel(int32_t left, int32_t right, int32_t bottom);
    // The quick box scores of both clubs and the team information box (game_quick_boxes.cpp).
    void create_quick_box_scores();
    void create_team_info_box();
    // The pitcher's and the batter's statistics for the plate appearance
    // (game_matchup_stats.cpp).
    void create_pitcher_stats_panel(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void create_batter_stats_panel(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The batters' plate appearances by the pitcher they faced, gathered once per game
    // (null with no game, or once the game is over).
    const OPPONENT_PLATE_APPEARANCE_INDEX* get_opponent_index();
    // The network tab: the other games of the day league by league
    // (game_other_games_panel.cpp).
    void create_other_games_panel();
    // The options tab's right side: both lineups and starters against each other; the
    // team stats tab's: both clubs' records and ranks (game_preview_panels.cpp).
    void create_lineup_preview();
    void create_team_comparison();
    // The player screen of player_id over the game: the player page's views of him
    // with "RETURN TO GAME" (game_player_screen.cpp).
    void create_player_screen();
    // The player screen's bar over the frame (the open game, the manager, the player's
    // name) and its strip under it with "RETURN TO GAME".
    void create_player_title_bar(const PLAYER& player);
    void create_player_bottom_strip();
    // View 23 of the player screen: his awards and the history file, whose links are the
    // program's own only (game_awards_view.cpp).
    void create_awards_view();
    WM_RESULT_CODE handle_player_screen(WM_SCREEN_OBJECT* object, int32_t command, int32_t value);
    // A scoreboard box for the page's game or another game of the day on the rectangle;
    // the caller adds it to its parent.
    WM_SCRIPT* create_scoreboard(int16_t left, int16_t top, int16_t right, int16_t bottom, GAME* shown);
    // The same box for a game of the day that nobody plays on screen: its start time before
    // it is played, its final line after.
    WM_SCRIPT* create_scoreboard(int16_t left, int16_t top, int16_t right, int16_t bottom,
                                 const SCHEDULED_GAME* planned);
    void update_scoreboard();

    // The options column's choices (commands 200 .. 225); -1 when the command is not one.
    WM_RESULT_CODE apply_option_choice(int32_t command, int32_t team, int32_t value, const char* text);

    // --- the game loop (game_loop.cpp) ---
    // One step of the ball marker's flight towards the engine's landing point, and one
    // step of the crowd volume towards its level.
    void step_ball();
    void glide_crowd_volume();
    // A batted-ball cue starts the marker's flight from the ball's start position.
    void start_ball_flight();
    // How long the main loop may rest before this page needs its next frame: 0 while the
    // game steps, the time left to the next line, ball step, crowd step or the end of
    // the wait after a play; -1 when only input can move the page on (a decision or a
    // click is awaited), so the loop sleeps on input.
    int32_t get_next_frame_wait() const;
    // The wait before the next line of the play (milliseconds).
    int32_t get_line_delay() const;
    // The loop does nothing (no game, a player shown, a tab that does not play, a box
    // open); the game waits for a decision or for "Continue".
    bool is_loop_idle() const;
    bool is_decision_awaited() const;
    // The play-by-play of the last play taken away: back to stepping.
    void go_on_after_play();
    // The buttons of the current phase (game_decisions.cpp).
    void create_decisions_panel();
    // The first lineup problem of a side the current manager runs, as the box's text
    // (team name first) with its help id; empty when both sides may start.
    std::string check_lineups(int32_t* help_id) const;
    // The fielding team's pitcher's comment at a mound visit.
    static const char* get_mound_visit_comment(int32_t grade);
    // The box score tab with the recap editor (game_box_score_tab.cpp).
    void create_box_score_tab();
    // The game log tab: the game's log page as it stands (game_log_tab.cpp).
    void create_game_log_tab();

    // --- DROP_PAGE ---
    int32_t get_drop_tab() const override { return player_id == 0 ? mode : 0; }
    DROP_PLACE find_drop_place(const WM_SCREEN_OBJECT* object) const override;
    int16_t get_drop_area() const override { return 3; }
    void show_drop_message(const char* title, const char* text, int32_t help_command) override;
    PARK* get_drop_park() override;
    int16_t get_picture_width() const override { return static_cast<int16_t>(field_width); }
    int16_t get_picture_height() const override { return static_cast<int16_t>(field_height); }
    GAME* get_drop_game() override { return game; }

    // --- rights the builders and the handler share ---
    bool may_change_decisions(int32_t side) const;
    bool may_change_designated_hitter() const;
    bool may_change_ballpark() const;
    bool is_pre_game() const;

    // --- fields ---
    int32_t player_id = 0;
    GAME* game = nullptr;
    // The scheduled game's inning count before the game was built (building a game
    // starts it at 1); a game cancelled before its first pitch puts it back, so the
    // schedule is saved as if the game had never been opened. -1: not known.
    int32_t innings_before = -1;
    int32_t phase = 0;
    int32_t pbp_index = -1;
    int32_t line_delay = 0;
    int32_t lineup_team = 0;
    uint32_t last_line_time = 0;
    int32_t field_width = 0, field_height = 0;
    int16_t at_bat_x = 0, at_bat_y = 0, at_bat_width = 0, at_bat_height = 0;
    double field_x_scale = 0.0, field_y_scale = 0.0;
    bool large_text = false;
    bool playing = false;
    bool waiting = false;
    bool build_decisions = true;
    bool continue_requested = false;
    bool writing_recap = false;
    bool send_recap_as_news = true;
    // The game's end was handled (logs written, box scores shown): once per game, so it
    // travels with the game from page to page.
    bool end_handled = false;
    // The game's statistics and results were recorded (by "LEAVE GAME", or by the page
    // released on the box scores): once.
    bool game_finished = false;
    // The plate appearances of the season by pitcher, made the first time a panel needs
    // them and kept with the game from page to page; owned.
    OPPONENT_PLATE_APPEARANCE_INDEX* opponent_index = nullptr;
    // The name whose stored replay the user was asked about replacing.
    std::string pending_replay_name;
    // The ball marker's flight in the 640 x 480 field coordinates: the page's own copy
    // of the ball, so the engine's values stay as the play left them.
    int32_t ball_step_interval = 12;
    uint32_t last_crowd_step_time = 0;
    uint32_t last_ball_step_time = 0;
    int32_t ball_direction = 0;
    double ball_slope = 0.0, ball_x_exact = 0.0, ball_y_exact = 0.0;
    int16_t ball_x = 0, ball_y = 0;
    // The line clock runs: the next line waits its delay (the first one of a play does
    // not wait).
    bool line_timer_started = false;
    // What the last build showed: batter, pitcher, the three runners, the side at bat.
    const PLAYER* shown_situation[5] = {};
    int32_t shown_batting_side = -1;
    PANEL_FRAME* panel_frame = nullptr;
    int32_t mode = GAME_TAB_OPTIONS;
    WM_STYLE_SET pbp_style;

    // The widgets handle and the tests look for (null until built).
    WM_SCREEN_OBJECT* options_column = nullptr;
    WM_GRID* options_grid = nullptr;
    WM_LIST_BOX* option_lists[30] = {};
    PLAYER_LIST_PANEL* roster_panel = nullptr;
    WM_GRID* lineup_grid = nullptr;
    WM_GRID* pitcher_grid = nullptr;
    WM_SCREEN_OBJECT* lineup_cells[13] = {};
    WM_BUTTON* lineup_name_buttons[13] = {};
    WM_LIST_BOX* position_lists[13] = {};
    WM_BUTTON* start_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
    WM_SCREEN_OBJECT* scouting_menu = nullptr;
    WM_SCREEN_OBJECT* message_box = nullptr;
    WM_SCREEN_OBJECT* file_name_dialog = nullptr;
    WM_BUTTON* recap_button = nullptr;
    WM_SCREEN_OBJECT* recap_headline_entry = nullptr;
    WM_SCREEN_OBJECT* recap_text_box = nullptr;
    WM_BUTTON* leave_button = nullptr;
    WM_BUTTON* save_replay_button = nullptr;
    // The count header (tab 1).
    WM_SCRIPT* inning_run_labels[2][10] = {};
    WM_SCRIPT* run_labels[2] = {};
    WM_SCRIPT* hit_labels[2] = {};
    WM_SCRIPT* error_labels[2] = {};
    WM_SCRIPT* team_labels[2] = {};
    WM_SCRIPT* inning_label = nullptr;
    WM_SCRIPT* outs_label = nullptr;
    WM_SCRIPT* last_pitch_label = nullptr;
    WM_SCRIPT* balls_label = nullptr;
    WM_SCRIPT* strikes_label = nullptr;
    // The broadcast tab's field and the game controls (tabs 1 and 2).
    WM_SCRIPT* matchup_panel = nullptr;
    WM_SCRIPT* matchup_inner = nullptr;
    // The pitcher's fatigue line in the match-up panel, kept level with every pitch.
    WM_SCRIPT* pitcher_status_label = nullptr;
    WM_SCRIPT* live_panel = nullptr;
    WM_SCRIPT* live_overlay = nullptr;
    WM_SCREEN_OBJECT* field_view = nullptr;
    // The cards by slot (0, 1 the batter, 2..4 the runners, 6..14 the fielders by
    // position + 5; 5 always null) and their name labels, with the fence distances at
    // 15..21.
    WM_SCRIPT* player_cards[15] = {};
    WM_SCRIPT* overlay_labels[22] = {};
    WM_SCRIPT* ball_marker = nullptr;
    WM_SCRIPT* controls_panel = nullptr;
    WM_BUTTON* decision_buttons[10] = {};
    WM_BUTTON* pitch_mode_button = nullptr;
    WM_SCRIPT* defense_label = nullptr;
    WM_LIST_BOX* infield_menu = nullptr;
    WM_LIST_BOX* outfield_menu = nullptr;
    WM_BUTTON* at_bat_button = nullptr;
    WM_BUTTON* half_inning_button = nullptr;
    WM_BUTTON* inning_button = nullptr;
    WM_BUTTON* game_button = nullptr;
    WM_BUTTON* quick_play_inning_buttons[10] = {};
    WM_SCRIPT* pbp_box = nullptr;
    WM_SCRIPT* at_bat_panel = nullptr;
    WM_GRID* pbp_grid = nullptr;
    WM_BUTTON* continue_button = nullptr;
    // The webcast tab's panels (tab 2) and the network tab's grid (tab 10).
    WM_SCRIPT* defense_panel = nullptr;
    WM_SCRIPT* weather_label = nullptr;
    WM_IMAGE* count_icons[3][4] = {};
    WM_BUTTON* fielder_buttons[10] = {};
    WM_BUTTON* runner_buttons[3] = {};
    WM_GRID* quick_box_grids[2] = {};
    WM_GRID* team_info_grid = nullptr;
    WM_GRID* pitcher_stats_grid = nullptr;
    WM_GRID* batter_stats_grid = nullptr;
    WM_GRID* other_games_grid = nullptr;
    WM_GRID* preview_grids[2] = {};
    // The player screen's title buttons, and the player page that builds his views into
    // this page's frame (owned).
    WM_BUTTON* return_button = nullptr;
    WM_BUTTON* shortlist_button = nullptr;
    WM_SCRIPT* title_bar = nullptr;
    WM_SCRIPT* title_game_label = nullptr;
    WM_SCRIPT* title_name_label = nullptr;
    WM_BUTTON* strip_return_button = nullptr;
    // The awards view's list and history text (view 23 of the player screen).
    WM_GRID* awards_grid = nullptr;
    HYPER_TEXT* history_text = nullptr;
    PLAYER_PAGE* player_views = nullptr;
    WM_GRID* comparison_grids[2] = {};
    WM_SCRIPT* lineup_title_label = nullptr;
    WM_BUTTON* lineup_buttons[9] = {};
    WM_SCRIPT* lineup_position_labels[9] = {};
    WM_SCRIPT* lineup_bats_labels[9] = {};
    WM_SCRIPT* lineup_average_labels[9] = {};
    WM_SCRIPT* lineup_home_run_labels[9] = {};
    WM_SCRIPT* lineup_rbi_labels[9] = {};
    WM_SCRIPT* lineup_stolen_base_labels[9] = {};

  private:
    WM_RESULT_CODE handle_game_command(WM_SCREEN_OBJECT* object, int32_t command, int32_t value);
    WM_RESULT_CODE start_game();
    WM_RESULT_CODE visit_mound();
    WM_RESULT_CODE apply_decision(int32_t command);
    WM_RESULT_CODE play_plate_appearance();
    WM_RESULT_CODE play_ahead(int32_t command);
    WM_RESULT_CODE leave_game();
    void finish_game_once();
    void open_file_name_dialog();
    void save_replay(const char* typed, bool replace);
    void show_pending_lines(bool instant);
    // The prompt of the play-by-play box once a play is told, when the page waits for the
    // user.
    void show_continue_prompt();
    WM_RESULT_CODE run_loop_frame();
    void advance_phase();
    void remember_shown_situation();
    bool shown_situation_changed() const;
    void clear_widgets();
    void create_game_screen();
    void create_bottom_strip();
    void create_scouting_menu();
    KWEL_STRING make_title() const;
    WM_RESULT_CODE cancel_game();
    WM_RESULT_CODE change_position(int32_t spot, int32_t position);
    void delete_game();
};

// The check of a name typed for a saved replay: the program's file-name check, and at
// most 32 characters (what the name's entry takes); null when the name may be used.
const char* check_replay_name(const std::string& name);

// A batted-ball cue of a shown line plays its sound: installed with the ballpark sound,
// null until then (the lines play silently).
class GAME_PBP_SOUND;
extern void (*game_cue_sound_hook)(GAME* game, const GAME_PBP_SOUND& cue);

// The first page of a game: the scheduled game prepared for the user's decisions, the
// park's picture loaded, the other areas hidden and the page built on "Options &
// Preview" in area 3. Answers the page manager's result (11: the areas shown with a
// cross-fade; 0 when the game cannot be played, the roster notice having said why).
int32_t open_live_game(SCHEDULED_GAME* scheduled);
// The scheduled game of today, unplayed, by id (null otherwise).
SCHEDULED_GAME* find_playable_game(int32_t game_id);
// The live game screen's start-up pieces: the view settings follow the profile.
void register_live_game_screen();
