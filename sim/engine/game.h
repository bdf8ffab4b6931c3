#pragma once
// One baseball game while it is simulated: the scheduled game it plays, its options,
// both teams, the situation on the field, who played where, and the working values the
// play engine passes between its steps. A GAME is never stored; what persists are the
// statistics, the box score, the game log and the replay.
//
// Sides: every per-side array is indexed 0 the visitors, 1 the home team.
// Positions are PLAYER_POSITION codes (1 pitcher .. 9 right field, 10 designated hitter);
// in a lineup entry 11 is a pinch hitter and 12 a pinch runner without a defensive
// position yet, 0 no position.
//
// The per-game state of the players and teams lives in PLAYER::game (PLAYER_GAME_BLOCK)
// and in TEAM's game_lineup, game_position_player and game_starting_pitcher_id. A
// game's players are the teams' working lists of active players (TEAM::player_list).
//
// Names used elsewhere for the same fields: pitcher is current_pitcher, batter is
// current_batter, runner_on_first/second/third are runner_on[0..2],
// pitcher_batting_slot is pitcher_spot, batting_order_spot is lineup_spot,
// pending_pinch_hitter is chosen_substitute, pitcher_needed is pitcher_spot_hit_for,
// ball_location is hit_location, ball_difficulty is range_class, fielder_position is
// fielder, throw_target_position is second_fielder, converging_fielder_position is
// backup_fielder, retrieving_fielder_position is retrieving_outfielder,
// deflecting_fielder_position is beaten_infielder, field_direction is ball_sector,
// flyball_depth is ball_depth, groundball_direction/depth are infield_lane/depth,
// hr_distance is ball_distance, lead_state is lead_side, fielded_pa_outcome is
// drawn_pa_outcome, borderline_pitch is pitch_on_edge, wind_effect is wind_play,
// pitching_strategy/batting_strategy are pitching_decision/batting_decision,
// double_plays is double_plays_turned, dh_used is dh_in_use, injury_activity is
// injury_text, scored_runners is pending_runs, pending_sound_cues is pending_cues,
// use_warmup_rule is GAME_OPTIONS::live_display, crowd_base_level is crowd_mood,
// crowd_situation_level is crowd_mood_extra; on the player, in_starting_lineup,
// used_in_current_game and game_positions are game_started, game_entered and
// game_positions_played, substitution_order is game_entry_order, times_faced_pitcher is
// game_faced_current_pitcher, readiness/tired/pitch_limit/pitches_this_game are
// game_readiness/game_tired/game_pitch_limit/game_pitches_thrown, warmed_up is
// game_warmed_up, and matchup_seed and pitch_mix_number are hidden_value_1 and
// hidden_value_2.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player_ratings.h"
#include "model/players/season_lines.h"
#include "model/players/short_batting_stats.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"
#include "sim/engine/field_geometry.h"
#include "sim/engine/league_rates_due.h"
#include "sim/engine/matchup_odds.h"
#include "util/random_numbers.h"

class GAME_REPLAY;
class LEAGUE;
class PARK;
class PLAYER;
class PLAYOFF_FIXTURE;
class SCHEDULED_GAME;
class TEAM;
struct TEAM_STRATEGY;

// The situation-strategy record of a team: 23 tendencies, -5 (never) upward.
using SITUATION_STRATEGY = TEAM_STRATEGY;

// The live screen's pitch-by-pitch switch; a new game starts in the mode it shows.
extern uint8_t game_pitch_by_pitch_switch;

constexpr int32_t GAME_SIDES = 2;
constexpr int32_t GAME_LINEUP_SPOTS = 9;
constexpr int32_t GAME_POSITION_CODES = 11; // game_position_player by code 0..10
constexpr uint8_t GAME_POSITION_DH = 10;
constexpr uint8_t GAME_POSITION_PINCH_HITTER = 11;
constexpr uint8_t GAME_POSITION_PINCH_RUNNER = 12;
constexpr int32_t GAME_LEADER_CATEGORIES = 10;

// PA_OUTCOME, the outcome class of a plate appearance.
enum PA_OUTCOME : int32_t
{
    PA_OUTCOME_NONE = -1,
    PA_STRIKEOUT = 1,
    PA_WALK = 2,
    PA_OUT_IN_PLAY = 3,
    PA_GROUND_OUT = 4,
    PA_AIR_OUT = 5, // fly, line or pop out
    PA_SINGLE = 6,
    PA_DOUBLE = 7,
    PA_TRIPLE = 8,
    PA_HOME_RUN = 9,
    PA_HIT_BY_PITCH = 10,
    PA_CATCHERS_INTERFERENCE = 11,
};

// GAME_TYPE of the scheduled game.
enum GAME_TYPE : int16_t
{
    GAME_TYPE_REGULAR_SEASON = 0,
    GAME_TYPE_EXHIBITION = 1,
    GAME_TYPE_SPRING_TRAINING = 2,
    GAME_TYPE_PLAYOFF = 3,
    GAME_TYPE_ALL_STAR = 4,
};

// RELIEVER_NEED: the kind of reliever the situation calls for.
enum RELIEVER_NEED : int32_t
{
    RELIEVER_ANYONE = 0,
    RELIEVER_MOP_UP = 1,
    RELIEVER_MIDDLE = 2,
    RELIEVER_SETUP = 3,
    RELIEVER_CLOSER = 4,
};

// What the builder of a game decides about it. Never stored; owned by the builder.
class GAME_OPTIONS final : public DATA_DEVICE_CLIENT
{
  public:
    bool get_from_data_device(DATA_DEVICE*) override { return true; }
    bool put_to_data_device(DATA_DEVICE*) override { return true; }

    uint8_t manual_lineup[GAME_SIDES] = {};        // lineup and starter chosen by a human
    uint8_t manual_batting[GAME_SIDES] = {};       // batting and running decisions by a human
    uint8_t manual_positioning[GAME_SIDES] = {};   // defensive positioning by a human
    uint8_t manual_pitching[GAME_SIDES] = {};      // pitching decisions by a human
    uint8_t manual_substitutions[GAME_SIDES] = {}; // changes and substitutions by a human
    uint8_t designated_hitter = 0;
    uint8_t auto_play = 0;    // the computer manages both sides and nothing is shown
    uint8_t live_display = 0; // shown on the live game screen (bullpens warm up visibly)
    int32_t park_id = 0;
};

// One pitch. Never stored.
class PITCH final : public DATA_DEVICE_CLIENT
{
  public:
    bool get_from_data_device(DATA_DEVICE*) override { return true; }
    bool put_to_data_device(DATA_DEVICE*) override { return false; }

    // Places x and y inside the cell of row and column; true when it put the point on
    // an edge of the strike zone.
    bool set_location();

    int32_t pitch_type = 1; // 1 fastball .. 12 knuckle curve
    int32_t column = 3;     // 0..6 across the plate from a left-side batter's side
    int32_t row = 4;        // 0 (in the dirt) .. 7 (highest)
    int32_t x = 0;
    int32_t y = 0;
    uint8_t speed = 0; // miles per hour, 0 not set
    uint8_t is_strike = 0;
    int32_t result = 0; // 0 ball, 1 swinging strike, 2 called strike, 3 foul, 4 in play
};

// Pitch result codes.
constexpr int32_t PITCH_BALL = 0;
constexpr int32_t PITCH_SWINGING_STRIKE = 1;
constexpr int32_t PITCH_CALLED_STRIKE = 2;
constexpr int32_t PITCH_FOUL = 3;
constexpr int32_t PITCH_IN_PLAY = 4;

// The members marked noinline below are called from several plays of a plate
// appearance (the strikeout, the walk, the hit, the ball in play and the foul that is
// fielded like one). The code a plate appearance runs through is more than the
// processor's instruction cache holds, and a copy in line in each play would be one more
// to fetch: one shared copy stays in the cache from one plate appearance to the next.
class GAME final : public DATA_DEVICE_CLIENT
{
  public:
    // Builds the game of a scheduled game. Nothing fails: missing teams, league or park
    // leave null pointers.
    GAME(SCHEDULED_GAME* scheduled, GAME_OPTIONS* game_options);
    // Deletes the pitches it owns.
    ~GAME();
    GAME(const GAME&) = delete;
    GAME& operator=(const GAME&) = delete;

    bool get_from_data_device(DATA_DEVICE*) override { return true; }
    bool put_to_data_device(DATA_DEVICE*) override { return true; }

    // --- construction (game.cpp) ---
    // Ranks the players of the game's sub-leagues in the ten leader categories.
    void rank_league_leaders();
    // After the side's roster check changed its active list: the men the set-up had not
    // prepared (not in prepared) are prepared as it prepares every man, the season
    // totals it made are made again (the check's computer manager works on them), and
    // the men taken off the list lose the game on the active roster it counted.
    void prepare_after_roster_check(int32_t side, const std::vector<PLAYER*>& prepared);
    // A man put on the side's active list during the game is prepared as the set-up
    // prepares every man.
    void prepare_joining_player(PLAYER& player);
    // Makes the player's season totals (his working batting and pitching totals) as the
    // set-up found his season, the first time this game needs them; every reader and
    // writer of those totals while the game lives calls it first. Answers the player
    // (null stays null).
    PLAYER* season_totals_ready(PLAYER* player);
    // A reckoning that writes his whole batting (side 0) or pitching (side 1) working
    // total over, reading nothing of it, calls this instead: that side is never made.
    void season_total_written_over(PLAYER* player, int32_t side);
    // The season lines of the players whose totals wait for that.
    WAITING_SEASON_TOTALS waiting_season_totals;

    // --- starting pitchers and lineups (game_lineups.cpp) ---
    void choose_rotation_starter(int32_t side);
    void choose_starting_pitcher(int32_t side);
    // A player id for the position, -1 when the team has nobody at all; may create an
    // emergency player.
    int32_t choose_player_for_position(int32_t side, int32_t position);
    void set_game_lineup(int32_t side);
    void build_lineup(int32_t side);
    void rest_regulars(int32_t side);
    bool is_utility_start_due(int32_t side, PLAYER* player, int32_t position, int32_t n);
    void put_in_starting_pitchers();
    void put_lineups_in_game();
    // 0 vs a right-handed pitcher, 1 vs a left-hander, plus 2 with the designated hitter,
    // judged from the other side's current pitcher.
    int32_t get_lineup_kind(int32_t side) const;
    // A generated player for a team that has nobody left for the position; his id, or
    // -1 when none could be made.
    int32_t create_emergency_player(int32_t side, int32_t position);
    // A utility player of the depth chart starts in place of the regular of entry j when
    // his start frequency says so (or the regular is tired); true when he did.
    bool try_utility_start(int32_t side, int32_t j);

    // --- substitutions (game_substitutions.cpp) ---
    PLAYER* choose_substitute(int32_t side, int32_t position, bool allow_fallback);
    PLAYER* choose_pinch_hitter(int32_t side);
    void make_defensive_replacements(int32_t side);

    // --- pitching changes and injury replacements (game_pitching_changes.cpp) ---
    void change_pitcher(int32_t side, PLAYER* pitcher, bool allow_double_switch);
    PLAYER* choose_reliever(int32_t side);
    int32_t get_reliever_role_needed(int32_t side);
    PLAYER* choose_reliever_by_role(int32_t side, int32_t need);
    PLAYER* choose_matchup_reliever(int32_t side);
    bool try_double_switch(int32_t side, PLAYER* pitcher);
    void replace_injured_player(int32_t side, PLAYER* player);
    void replace_injured_pitcher(int32_t side);

    // --- game state (game_state.cpp) ---
    bool is_game_over() const;
    bool check_game_over();
    void next_batter();
    bool validate_lineup(int32_t side, bool players_only);
    int32_t find_uncovered_position(int32_t side) const;
    void update_bullpen_warmup(bool six_steps);
    void set_batter_side();
    static int32_t get_batting_order_distance(int32_t from_spot, int32_t to_spot);
    static int32_t add_batting_order_spots(int32_t spot, int32_t n);
    void update_lead_and_pitchers_of_record();
    // Runs of a side on the line score, and the side's lead over the other.
    // Inline: the managers ask for the score, the inning and the bases on every pitch.
    int32_t get_runs(int32_t side) const
    {
        if (scheduled_game == nullptr)
            return 0;
        return side == 0 ? scheduled_game->runs0 : scheduled_game->runs1;
    }
    int32_t get_lead(int32_t side) const { return get_runs(side) - get_runs(1 - side); }
    int32_t count_runners_on_base() const
    {
        return (runner_on[0] != nullptr) + (runner_on[1] != nullptr) + (runner_on[2] != nullptr);
    }
    // Whether any base is taken, asked on every pitch: cheaper than counting the runners.
    bool has_runner_on_base() const
    {
        return runner_on[0] != nullptr || runner_on[1] != nullptr || runner_on[2] != nullptr;
    }
    int32_t get_inning() const { return scheduled_game != nullptr ? scheduled_game->innings : 1; }
    int16_t get_game_type() const
    {
        return scheduled_game != nullptr ? scheduled_game->game_type : static_cast<int16_t>(GAME_TYPE_REGULAR_SEASON);
    }
    // The player of a side's lineup entry (null when empty or unknown).
    [[gnu::noinline]] PLAYER* get_lineup_player(int32_t side, int32_t spot) const;

    // ==== ball in play, pitch location, matchup odds, situation queries ====
    // (field geometry, fielder choice and the defence, pitch location, matchup odds and
    // condition modifiers, the computer manager's situation queries: declared here by
    // their own source files)

    // --- field geometry (game_field_geometry.cpp) ---
    // Mirror hit_location when the ball went to the side the batter does not pull
    // (resp. does pull); a right-side batter pulls to the left side.
    void turn_location_to_pull_side();
    void turn_location_to_opposite_field();
    // The depth class 0..4 of hit_location (a draw where it may be deep or at the fence).
    int32_t get_depth_class() const;
    void set_infield_lane_and_depth();
    // hit_location is one of the foul codes.
    bool is_foul_location() const;
    // The fielder whose zone hit_location lies in, 0 outside the zones.
    int32_t get_location_zone_fielder() const;
    // A ground-ball single: does it stay in the infield? Sets ball_stays_infield.
    bool decide_infield_hit();
    // A ground-ball single that did not stay in the infield rolls behind the infielders.
    void send_ground_ball_through();
    void choose_bunt_fielder_and_location();
    // Start and landing points of the current ball on the park picture; of code when
    // use_given_code is set, else of hit_location (a home run is carried past the fence).
    [[gnu::noinline]] void compute_landing_point(bool use_given_code, int32_t code);

    // --- fielder choice and the defence (game_fielder_choice.cpp) ---
    [[gnu::noinline]] void choose_fielder();
    bool choose_shift_fielder();
    [[gnu::noinline]] void classify_ball_in_play();
    [[gnu::noinline]] void classify_fielder_range();
    [[gnu::noinline]] void assign_cover_and_relay();
    [[gnu::noinline]] bool is_fielder_drawn_in(int32_t position) const;
    bool is_wind_blowing_in() const;
    bool is_wind_blowing_out() const;
    // The defence may turn the drawn outcome around; true when it changed anything.
    bool apply_defense();
    // The fielding side's player at position 1..10; null when nobody is there. One copy
    // out of line: some thirty plays ask for a fielder, and a copy in line in each is more
    // code for a plate appearance to fetch than the call it saves.
    [[gnu::noinline]] PLAYER* get_fielding_player(int32_t position) const
    {
        if (position < 1 || position >= GAME_POSITION_CODES || fielding_side < 0 || fielding_side >= GAME_SIDES)
            return nullptr;
        const TEAM* team = teams[fielding_side];
        return team != nullptr ? team->game_position_player[position] : nullptr;
    }

    // --- pitch location (game_pitch_location.cpp) ---
    // Location class 0 (clearly outside) .. 4 (over the plate, aimed at the middle).
    void choose_pitch_location(int32_t location_class);
    // Files the pitch in flight into the count, the players' lines and pitches.
    void count_finished_pitch();
    void free_pitches();

    // --- matchup odds and condition modifiers (game_matchup_odds.cpp) ---
    void apply_batter_condition();
    void apply_pitcher_condition();
    // Both, the pitcher's first, in one call, for a pitcher known to be his side's starter
    // or not: what a plate appearance's draw applies.
    void apply_pitcher_and_batter_condition(bool starter);
    int32_t get_pitcher_fatigue_grade() const;

    // --- situation queries of the computer manager (game_situation.cpp) ---
    bool is_leading_by_at_most(int32_t side, int32_t n) const;
    bool is_save_situation(int32_t side, int32_t n) const;
    [[gnu::noinline]] bool is_closer_situation(int32_t side, bool home_flag) const;
    bool is_pitcher_near_limit(const PLAYER* pitcher, int32_t n, int32_t inning) const;
    // The club's strategy row for the inning and the score: asked several times a pitch
    // by the managers while it changes only with the inning or a run, so the last row
    // found for each side is kept with the team, inning and lead it was found for.
    [[gnu::noinline]] SITUATION_STRATEGY* get_situation_strategy(int32_t side) const
    {
        if (side < 0 || side >= GAME_SIDES)
            return nullptr;
        const STRATEGY_ROW_MEMO& memo = strategy_rows[side];
        if (memo.team != nullptr && memo.team == teams[side] && memo.inning == get_inning() &&
            memo.lead == get_lead(side))
            return memo.row;
        return look_up_situation_strategy(side);
    }
    SITUATION_STRATEGY* look_up_situation_strategy(int32_t side) const;
    struct STRATEGY_ROW_MEMO
    {
        const TEAM* team = nullptr; // nullptr: nothing kept
        int32_t inning = 0;
        int32_t lead = 0;
        SITUATION_STRATEGY* row = nullptr;
    };
    mutable STRATEGY_ROW_MEMO strategy_rows[GAME_SIDES];
    int32_t get_due_batter_side() const;
    int32_t get_next_batters_side() const;
    PLAYER* get_on_deck_batter(int32_t side) const;
    bool is_batter_better_than_next(int32_t t) const;
    // kind 0 any bench player, 1 a reliever, 2..10 a player for that position (10 the
    // designated hitter).
    bool is_substitute_available(int32_t side, int32_t kind) const;
    // What is_substitute_available keeps of a side's roster through the game: its pitchers
    // outside the rotation and its other players, sorted out again only when the roster's
    // slots or the rotation differ from those kept (a player's position stays through a
    // game), and the one of each found ready last (asked first: he usually still is).
    struct SUBSTITUTE_POOL
    {
        const TEAM* team = nullptr;
        std::vector<void*> roster;
        int32_t rotation[6] = {};
        std::vector<const PLAYER*> relievers;
        std::vector<const PLAYER*> others;
        std::size_t ready_reliever = 0;
        std::size_t ready_other = 0;
        // Sorted out or found as kept while the game plays in one go: nothing outside the
        // game changes the roster or the rotation before it ends, so it is not compared again.
        bool settled = false;
    };
    mutable SUBSTITUTE_POOL substitute_pools[GAME_SIDES];
    SUBSTITUTE_POOL& get_substitute_pool(int32_t side) const;

    // ==== end of ball in play, pitch location, matchup odds, situation queries ====

    // --- fields, in the order of the record ---
    SCHEDULED_GAME* scheduled_game = nullptr;
    GAME_OPTIONS* options = nullptr; // owned by the builder
    uint8_t not_started = 1;         // lineup changes before the first pitch count nothing
    TEAM* teams[GAME_SIDES] = {};
    PTRARRAY pitchers_used[GAME_SIDES];                // PLAYER*, the starter first
    PTRARRAY spot_history[GAME_SIDES][GAME_LINEUP_SPOTS]; // PLAYER*, holders of a spot
    PTRARRAY pitches;                                  // PITCH*, owned
    PTRARRAY pending_runs;                             // PLAYER* crossing the plate now
    PTRARRAY pbp_lines;                                // GAME_PBP*, commentary
    KWEL_STRING injury_text;
    uint8_t box_score_wanted = 0;
    uint8_t team_played_on[GAME_SIDES][32][13] = {}; // by day 0..31 and month 0..12
    uint8_t team_played_on_marked[GAME_SIDES] = {};   // filled from the club's results yet
    uint8_t dh_in_use = 0;
    uint8_t dh_injured = 0;
    uint8_t run_to_batter_end[2] = {};
    uint8_t run_to_inning_end = 0;
    uint8_t auto_play = 0;
    uint8_t manual_batting[GAME_SIDES] = {};
    uint8_t manual_positioning[GAME_SIDES] = {};
    uint8_t manual_pitching[GAME_SIDES] = {};
    uint8_t manual_substitutions[GAME_SIDES] = {};
    uint8_t game_over = 0;
    uint8_t ball_stays_infield = 0;
    uint8_t pitcher_spot_hit_for[GAME_SIDES] = {};
    uint8_t seven_day_lineup_used[GAME_SIDES] = {};
    uint8_t series_sweep_pending = 0;
    uint8_t roof_closed = 0;
    uint8_t wind_play = 0;
    int32_t weather = 0;        // 0 roof closed or dome, 1 clear, 2 partly cloudy, 3 cloudy, 4 rain
    int32_t wind_speed = 0;     // mph
    int32_t wind_direction = 0; // 0 out to left .. 7 right to left
    int32_t temperature = 0;    // degrees Fahrenheit
    int32_t delay_minutes = 0;
    int32_t crowd_mood = 0;
    int32_t crowd_mood_extra = 0;
    int32_t crowd_level = 0;
    PTRARRAY pending_cues;
    uint8_t pitch_by_pitch_mode = 0;
    uint8_t mound_visit_made[GAME_SIDES] = {};
    PLAYER* current_pitcher = nullptr;
    PLAYER* current_batter = nullptr;
    PLAYER* runner_on[3] = {};
    PLAYER* runners_before_pitch[3] = {};
    PLAYER* winning_pitcher_candidate = nullptr;
    PLAYER* losing_pitcher_candidate = nullptr;
    PLAYER* chosen_substitute = nullptr;
    LEAGUE* league = nullptr;
    PARK* park = nullptr;
    PITCH* current_pitch = nullptr;
    int16_t ball_start_x = 0;
    int16_t ball_start_y = 0;
    int16_t home_plate_x = 0;
    int16_t home_plate_y = 0;
    int16_t landing_x = 0;
    int16_t landing_y = 0;
    // The park's landing boxes, worked out at the first ball placed on it (not stored).
    PARK_LANDING_BOXES park_landing_boxes;
    KWEL_STRING double_play_text[GAME_SIDES];
    KWEL_STRING triple_play_text[GAME_SIDES];
    int16_t batting_side = 0;
    int16_t fielding_side = 1;
    int16_t pitcher_spot[GAME_SIDES] = {-1, -1}; // the pitcher's batting spot, -1 none
    int16_t outs = 0;
    int16_t lineup_spot[GAME_SIDES] = {};
    int16_t balls = 0;
    int16_t strikes = 0;
    // Count and line snapshot taken before each pitch.
    int16_t pitch_start_balls = 0;
    int16_t pitch_start_strikes = 0;
    int16_t pitch_start_hits[GAME_SIDES] = {};
    int16_t pitch_start_errors[GAME_SIDES] = {};
    int16_t lead_side = 2; // 0 visitors lead, 1 home leads, 2 tied
    int16_t substitution_count[GAME_SIDES] = {};
    int16_t pitchers_on_roster[GAME_SIDES] = {};
    int32_t warming_pitchers[GAME_SIDES][2] = {}; // ids, 0 none
    int32_t attendance = 0;
    int32_t pa_outcome = PA_OUTCOME_NONE;
    int32_t drawn_pa_outcome = 0; // pa_outcome before the defence changed it
    int32_t pitch_result = -1;
    int32_t league_game_logs = 0; // the league's game-log setting
    uint8_t batter_bats_left = 0;
    uint8_t half_inning_start = 1;
    uint8_t runner_going[3] = {};
    uint8_t pitch_on_edge = 0;
    int32_t ball_type = -1;    // BALL_TYPE
    int32_t hit_location = -1; // HIT_LOCATION code
    int32_t range_class = 2;   // 0 right at the fielder .. 4 far away
    int32_t fielder = 0;       // position 1..9 who plays the ball, 0 none
    int32_t second_fielder = 0; // receiver of a throw or double-play pivot, 0 none
    int32_t third_fielder = 0;
    int32_t backup_fielder = -1;      // second outfielder converging, -1 none
    int32_t retrieving_outfielder = 0;
    int32_t beaten_infielder = 0;
    int32_t ball_speed = 0;    // 0 soft, 1 normal, 2 hard
    int32_t ball_sector = 0;   // FIELD_SECTOR 0..6
    int32_t ball_depth = 0;    // depth class 0..4
    int32_t infield_lane = 0;  // 1 third-base line .. 9 first-base line, 0 none
    int32_t infield_depth = 0; // 0 in front of the plate .. 4 back of the dirt
    int32_t ball_distance = 0; // feet of a home run
    int32_t infield_positioning = 1;  // INFIELD_POSITIONING
    int32_t outfield_positioning = 1; // OUTFIELD_POSITIONING
    int32_t pitching_decision = 1;    // PITCHING_DECISION
    int32_t batting_decision = 1;
    int16_t double_plays_turned[GAME_SIDES] = {};
    // Working statistics lines that carry single events into the players' statistics;
    // out_credit also carries a save opportunity.
    SHORT_BATTING_STATS work_short_batting;
    BASIC_BATTING_STATS work_batting;
    BASIC_PITCHING_STATS out_credit;
    BASIC_FIELDING_STATS work_fielding;
    // Working ratings of the plate appearance (copied for the pitcher's hand and the
    // batter's side, then scaled by the condition modifiers).
    BATTING_RATINGS batter_ratings;
    PITCHING_RATINGS pitcher_ratings;

    // ==== plate-appearance outcome, pitches and batted balls ====
    // (game_pa_outcome.cpp, game_pitch.cpp, game_batted_ball.cpp)
    // The league's reference line for the outcome draws, its BABIP and the scale between
    // the two; set once when the game starts. A league without at-bats, plate
    // appearances or hits plays against the built-in reference line.
    void set_league_reference_rates();
    // The plate appearance's PA_OUTCOME (1..11, never 4 or 5), drawn before its first
    // pitch; rebuilds the working ratings and rates of batter and pitcher.
    int32_t draw_pa_outcome();
    // The next pitch of the plate appearance, into current_pitch; may turn pa_outcome
    // into a strikeout, a walk or a hit-and-run result.
    void throw_pitch();
    // Ball type, location, direction and depth of the ball in play; code 0 draws the
    // location, any other code is taken as it is. skip_landing_point leaves the landing
    // point alone.
    [[gnu::noinline]] void choose_batted_ball(int32_t code, bool skip_landing_point);
    // The whole set-up of a ball in play: the batted ball, its fielder, speed, range
    // class, cover and relay. Nothing for outcomes that put no ball in play.
    void resolve_ball_in_play();
    BATTING_RATES batter_rates;
    PITCHING_RATES pitcher_rates;
    BATTING_RATES league_rates;
    double league_babip = 0.0;
    double babip_scale = 1.0;
    // What the plate appearance's draw reads of league_rates, worked out when they are
    // set: they hold for the whole game, and every plate appearance would divide them
    // again. The defaults are those of rates never set (all zero).
    struct LEAGUE_LINE_SHARES
    {
        double strikeout_level = 1.0; // the league's strikeouts an at-bat against the modern line's
        double home_run_level = 1.0;
        double home_runs_per_at_bat = 0.0;
        double walks_per_plate_appearance = 0.0;
        double hit_batters_per_plate_appearance = 0.0;
        double strikeouts_per_at_bat = 0.0;
        double doubles_in_park = 0.0; // doubles and triples as shares of the hits in the park
        double triples_in_park = 0.0;
        // The league rates above as log5 reads them (the home runs' held to 0.2 at most).
        LOG5_LEAGUE_RATE walks_for_log5, hit_batters_for_log5, strikeouts_for_log5, home_runs_for_log5,
            doubles_for_log5, triples_for_log5;
        LOG5_LEAGUE_RATE babip_for_log5; // the league's BABIP
        // The average pitcher's BABIP at the league's home runs and walks less his at the
        // modern line's: asked of the rating conversion at the first ball in play.
        double average_pitcher_babip_shift = 0.0;
        uint8_t babip_shift_known = 0;
        // The epoch of the kept batters' and pitchers' lines worked out for this game's
        // park and league, looked up at its first plate appearance, and the generation
        // of the kept lines it was looked up in (0: not yet).
        uint32_t kept_lines_epoch = 0;
        uint32_t kept_lines_generation = 0;
    };
    LEAGUE_LINE_SHARES league_line_shares;
    uint8_t pbp_on = 0;        // the game makes play-by-play, cues and a replay
    uint8_t human_decided = 0; // the user committed the decisions of the coming pitch
    // The one dispatcher of game events (game_event_dispatch.cpp): code GAME_EVENT and
    // its details, 0 where the code takes none.
    void add_pbp_event(int32_t code, int32_t a1 = 0, int32_t a2 = 0, int32_t a3 = 0, int32_t a4 = 0,
                       int32_t a5 = 0);
    uint8_t scoring_log_on = 0;    // the game keeps a scoring log
    uint8_t short_pbp_active = 0;  // the scoring-log writer narrates instead of logging
    int16_t half_inning_runs = 0;  // runs of the current half-inning, for its summary
    // ==== end of plate-appearance outcome, pitches and batted balls ====

    // ==== pitch step, plays around the pitch, play settlement, driver ====
    // (game_step.cpp, game_around_pitch.cpp, game_driver.cpp)
    // One pitch (type 0) or one phase of it (1..6); true when the decision cycle ended.
    bool step(int32_t type);
    // The phases of a step, a bit each (1 << 1 .. 1 << 6).
    bool play_step_phases(uint32_t phases);
    // Resolves current_pitch; true when the plate appearance ended or a runner play
    // happened.
    bool process_play();
    // The play of the deciding pitch's outcome.
    void play_outcome();
    void record_out();
    // One third of an inning in the field for each fielder at positions 1 to 9 (game and
    // season lines), stopping at the first empty position. A game played in one go only
    // counts the thirds while the same fielders hold the same lines, and adds them when
    // the field changes or the game ends (game_fielding_innings.cpp).
    void credit_innings_in_field();
    // The fielders of one side whose thirds are counted and not yet added: the lines of
    // the players at positions 1 onwards up to the first empty one, their game lines and,
    // in regular-season games, their season records at the position. Each position keeps
    // the count its lines were taken at, so that a change of the field adds the thirds of
    // the positions whose lines changed and leaves the others counting.
    struct FIELD_THIRDS
    {
        static constexpr int32_t POSITIONS = 9;
        PLAYER* field[POSITIONS] = {};  // the side's players at positions 1..9, as they stood
        uint64_t links = ~uint64_t{0}; // PLAYER::fielding_link_changes when the lines were taken
        BASIC_FIELDING_STATS* lines[POSITIONS] = {};
        BASIC_FIELDING_STATS* records[POSITIONS] = {};
        int32_t since[POSITIONS] = {}; // thirds when the position's lines were taken
        int32_t thirds = 0;            // the side's thirds counted since the lines were last settled
    };
    FIELD_THIRDS field_thirds[GAME_SIDES];
    // Adds the counted thirds of both sides to their fielders' lines.
    void settle_fielding_innings();
    // What a game played in one go leaves waiting until its end: the league's rates and
    // counts, and the fielders' thirds. Called before the game's end reads them.
    void settle_waiting_lines();
    // Before the pitch: a balk, or the pickoff throw pitching_decision orders; true when
    // a play took place and no pitch follows.
    bool try_pre_pitch_play();
    // After a ball or strike that does not end the plate appearance.
    bool try_wild_pitch_or_passed_ball();
    void end_half_inning();
    // Statistics of single events on the players' game lines (and season lines and the
    // league's totals in regular-season games).
    [[gnu::noinline]] void credit_putout(int32_t position);
    [[gnu::noinline]] void credit_assist(int32_t position);
    void credit_error(int32_t position);
    void add_pitching_event(uint8_t BASIC_PITCHING_STATS::*counter);
    // Roster check, starters and lineups; false when the game cannot be played.
    bool prepare_game();
    bool check_roster(int32_t side);
    // The active roster's limit in this game (10000 in exhibition and spring games).
    int32_t active_roster_limit() const;
    // Whether check_roster may call a computer manager for the club, whose active list
    // holds that many pitchers: its tests, asked of every club. The manager works on the
    // players' working season totals, so the set-up makes them first.
    bool roster_check_may_mend(const TEAM& team, int32_t pitchers) const;
    void start_game();
    void finish_game();
    uint8_t new_pa_pending = 1;
    uint8_t pa_finished = 0;
    uint8_t force_pa_end = 0;
    uint8_t pa_ended_by_runner_play = 0;
    uint8_t error_on_play = 0;
    uint8_t error_in_half_inning = 0;
    uint8_t runs_unearned_on_play = 0;
    uint8_t post_game_done = 0;
    int16_t pitch_start_outs = 0;
    int16_t half_hits = 0;
    int16_t half_errors = 0;
    int16_t half_left_on_base = 0;
    int32_t left_on_base[GAME_SIDES] = {};
    uint8_t runner_stealing[3] = {};
    // ==== end of pitch step, plays around the pitch, play settlement, driver ====

    // ==== plays of the ball, the runners and the plate ====
    // Each operation lives in the source file named beside its group.
    // --- runner advancement and runs (game_runners.cpp) ---
    // Moves the runner on base 0..2 on by bases 1..3, pushing the runners ahead of him;
    // one who crosses the plate joins pending_runs. silent suppresses his own event and
    // the walk-off cut.
    [[gnu::noinline]] void advance_runner(int32_t base, int32_t bases, bool silent = false);
    // Every runner one base on, third first.
    void advance_all_runners();
    // The extra-base decision for the runner now on base 0..2 after a hit or a catch.
    void advance_base_close(int32_t base);
    // The runners of pending_runs into the line score, with RBIs, earned runs and the
    // pitchers of record; empties pending_runs. Asked for after every pitch, and nearly
    // every pitch scores none: that answer is kept in line at the callers.
    void score_runs()
    {
        if (pending_runs.count == 0) [[likely]]
        {
            runs_unearned_on_play = 0;
            pa_ended_by_runner_play = 0;
            return;
        }
        book_pending_runs();
    }
    // score_runs with runs pending (game_runs.cpp).
    void book_pending_runs();
    // --- base hits (game_hits.cpp) ---
    void play_single(bool awarded);
    void play_double();
    void play_triple();
    void play_home_run();
    // --- balls caught in the air and foul balls (game_air_balls.cpp, game_foul_balls.cpp) ---
    void play_flyball();
    bool try_air_triple_play();
    bool try_line_drive_double_play();
    void play_foul_ball();
    // The foul a viewer sees: where it went, its event and the fielders after it.
    void place_foul_for_viewer();
    // --- ground balls, double plays and the triple play (game_ground_balls.cpp,
    // game_double_plays.cpp) ---
    void play_groundball();
    void play_groundout(int32_t kind);
    void play_force_at_home();
    void play_throw_to_third();
    void play_two_out_force(int32_t kind);
    void play_double_play(int32_t kind, bool hold);
    void try_ground_ball_triple_play(int32_t kind);
    // --- plate events (game_plate_events.cpp) ---
    void play_strikeout(bool quiet);
    void play_walk(bool intentional, bool quiet);
    void play_hit_by_pitch();
    void play_catcher_interference();
    // --- errors (game_errors.cpp): true when an error was charged and the play is over.
    // Bases 0 first, 1 second, 2 third, 3 home.
    bool check_fielding_error(int32_t position);
    bool check_throwing_error(int32_t position, int32_t base, bool batter_runs);
    bool check_catching_error(int32_t receiver, int32_t thrower, int32_t base);
    bool check_outfield_error_on_hit(int32_t position);
    bool check_outfield_throwing_error(int32_t position, int32_t base);
    bool try_foul_fly_error();
    // --- in-game injuries (game_injuries.cpp): true when the player was hurt.
    bool check_injury(int32_t kind, PLAYER* player);
    void report_injury(int32_t kind, PLAYER* player);
    // --- the running game (game_running_game.cpp) ---
    bool try_stolen_bases(bool strikeout);
    bool play_bunt();
    // --- commentary (game_commentary.cpp): a null text is ignored.
    void add_pbp_line(const char* text);
    void clear_pbp_lists();
    // --- the computer manager (game_manager.cpp) ---
    void choose_runner_strategy();
    // The chain of running and bunting tests once a runner is on or the batter may bunt
    // for a hit; out of line, so that the other pitches return without its set-up.
    [[gnu::noinline]] int32_t weigh_running_plays();
    void manage_defense();
    void manage_offense();
    bool should_change_pitcher(int32_t side);
    // The weighing of a change before a plate appearance's first pitch (or with the count
    // fresh again), apart from the checks every pitch makes: kept out of line so that
    // the pitches of a started count return without it.
    [[gnu::noinline]] bool should_change_pitcher_at_fresh_count(int32_t side, PLAYER* pitcher);
    [[gnu::noinline]] bool is_pitcher_hit_hard(int32_t side, PLAYER* pitcher, bool pinch_hit_check);
    bool should_pinch_hit(int32_t side);
    [[gnu::noinline]] bool should_pinch_hit_at_fresh_count(int32_t side, int32_t spot, PLAYER* batter);
    bool consider_pinch_runner(int32_t side);
    void order_defense(int32_t side);
    void choose_defensive_positioning();
    // The positioning's tests with fewer than two out or a bunt shown early in the count;
    // out of line, so that the pitches with two out return without their set-up.
    [[gnu::noinline]] void choose_positioning_in_play();
    void choose_pitching_strategy();
    // The pitching decision's tests once a runner is on or a slugger bats; out of line, so
    // that the pitches with the bases empty return without its set-up.
    [[gnu::noinline]] int32_t weigh_pitching_plays();
    bool should_walk_intentionally();
    bool should_pitch_around();
    // --- double- and triple-play texts (game_around_pitch.cpp): the last names of the
    // fielding side's players at the non-zero positions, joined by "-"; the count is the
    // caller's.
    void add_double_play_text(int32_t p1, int32_t p2, int32_t p3 = 0, int32_t p4 = 0);
    void add_triple_play_text(int32_t p1, int32_t p2, int32_t p3 = 0, int32_t p4 = 0);
    // ==== end of plays of the ball, the runners and the plate ====

    // ==== errors and in-game injuries: the state they read and leave behind ====
    // (game_errors.cpp, game_injuries.cpp; the weather sets wet_field, the box score
    // reads special_notes)
    uint8_t wet_field = 0;             // rain or snow fell during the game
    uint8_t force_pitcher_injury = 0;  // the next pitching injury check hurts him for sure
    uint8_t dh_replacement_needed = 0; // the designated hitter was hurt
    KWEL_STRING special_notes;         // box-score notes (HTML)
    // ==== end of errors and in-game injuries ====

    // ==== plate-appearance record and statistics of a plate appearance (game_pa_record.cpp);
    // working fields of hits, caught balls and fouls ====
    // Fills work_short_batting with the situation before the play and the result class
    // (PA_OUTCOME) and files a copy in the batter's plate-appearance log, kept with his
    // records when the league's detail is above 1.
    [[gnu::noinline]] void make_plate_appearance_record(int32_t result);
    // Files work_batting, filled by the caller, into the batter's lines; above detail 2 also
    // the result against the current pitcher; in regular-season games into the league's
    // batting totals for his game position and overall.
    [[gnu::noinline]] void file_batter_line(int32_t result, bool sacrifice);
    // Files out_credit, filled by the caller, into the current pitcher's lines and, in
    // regular-season games, into the league's pitching totals.
    [[gnu::noinline]] void file_pitcher_line();
    // The statistics of a hit of class 6..9 for batter and pitcher, the half-inning's hits
    // and the line score's.
    void record_hit_statistics(int32_t result);
    // One triple play on both fielding lines of the player at the position.
    void credit_triple_play(int32_t position);
    // A regular-season line into the league's batting totals of the position code, or its
    // pitching totals (the caller knows the game counts). A game played to its end in one
    // go with no other game alongside leaves the rates to settle_league_rates, at its end
    // (see league_rates_due.h).
    void add_league_batting(int32_t position, const BASIC_BATTING_STATS& line);
    [[gnu::noinline]] void add_league_pitching(const BASIC_PITCHING_STATS& line);
    // A plate appearance's line into the batting totals of its position code (none when
    // position is 0) and the whole league's, as the two add_league_batting would.
    [[gnu::noinline]] void add_league_batting_lines(int32_t position, const BASIC_BATTING_STATS& line);
    // The third of an inning an out adds to the league's pitching totals. While their rates
    // may wait, the thirds are only counted, and go into the innings just before the next
    // line is added or at the game's end.
    void add_league_third();
    // Works out the rates of the totals still waiting for them.
    void settle_league_rates();
    // The totals waiting: bit n the batting totals of position code n, LEAGUE_RATES_PITCHING
    // the pitching totals.
    uint32_t league_rates_due = 0;
    // The outs counted for the league's pitching totals and not yet added to its innings.
    int32_t league_thirds_due = 0;
    // The lines whose counts wait with the rates, summed (see league_rates_due.h): one sum
    // per batting position code and one of pitching, thirds included.
    league_rates_due::WAITING_BATTING league_batting_waiting[league_rates_due::POSITION_CODES];
    league_rates_due::WAITING_PITCHING league_pitching_waiting;
    // Set while the driver plays the game to its end in one go: nothing outside the game
    // reads or changes what it touches before it ends.
    uint8_t plays_in_one_go = 0;
    static constexpr uint32_t LEAGUE_RATES_PITCHING = 1u << 31;
    uint8_t gap_text_said = 0;  // the double's commentary sent the ball to the wall or a gap
    uint8_t ball_is_foul = 0;   // the current pitch went foul
    uint8_t landing_point_stale = 0; // the landing point is recomputed at the end of the pitch
    int16_t triple_plays[GAME_SIDES] = {}; // turned by each fielding side in this game
    // ==== end of plate-appearance record, hits, caught balls and fouls ====

    // ==== ejections at the plate and their suspensions (game_ejections.cpp) ====
    // The games of a suspension for arguing a called third strike, and for a brawl.
    static int32_t draw_arguing_suspension_games();
    static int32_t draw_brawl_suspension_games();
    // A hit batsman after a home run or two hit batsmen clears the benches, when both
    // sides have somebody to send in for their ejected man.
    bool is_brawl_starting();
    // The ejection (suspended only when the world has suspensions), the box-score note
    // and the replacement; after a brawl also the fielding side's new pitcher.
    void eject_arguing_batter(PLAYER* batter, bool suspension);
    void eject_brawlers(PLAYER* batter, PLAYER* pitcher);
    // History lines and league mail about the suspensions just given.
    void post_arguing_suspension_message(PLAYER* batter);
    void post_brawl_suspension_message(PLAYER* batter, PLAYER* pitcher);
    // ==== end of ejections at the plate ====
    // ==== ground balls and double plays: the lines of a ground-ball play ====
    // (game_ground_balls.cpp, game_double_plays.cpp)
    // The batter's at-bat and the pitcher's ground ball of a ground-ball play (a double
    // play adds the grounded-into and the turned double play), league totals in
    // regular-season games.
    [[gnu::noinline]] void record_ground_ball_lines(bool double_play);
    // ==== end of ground balls and double plays ====

    // ==== commentary lines and sound cues (game_commentary.cpp, game_sound_cues.cpp) ====
    // The crowd: crowd_mood is its base level (30..90, fixed when the game starts) and
    // crowd_mood_extra what the game situation adds; the cues take their volume from the
    // sum. crowd_excitement sums the excitement of the cues played so far.
    // Somebody sees, hears or reads the commentary: the game is watched, makes
    // play-by-play, or every line goes to the in-game log. Otherwise the emitter and the
    // cue factories return at once.
    bool is_commentary_wanted() const;
    int32_t get_crowd_sum() const;
    // Cue factories: each queues its cues on pending_cues for the next commentary line.
    void add_crowd_excitement(int32_t n);
    void add_sound_cue(int32_t category, int32_t volume);
    void add_catch_sound();
    void add_out_sound();
    void add_safe_sound();
    void add_ooh_sound();
    void add_strike_three_sound();
    void add_slide_sound();
    void add_hit_sound(bool hard);
    void add_crowd_reaction(int32_t strength, bool boo);
    void add_crowd_reaction_to_offence(int32_t strength);
    void add_crowd_reaction_to_defence(int32_t strength);
    void add_player_sound(PLAYER* player);
    int32_t crowd_excitement = 0;
    // What the last catch or out line said of the play; the text file's conditions test
    // it (0 nothing said).
    int32_t text_context = 0;
    // The commentary's own draws (seeded when the game is built from the run's seed and
    // the game's id): the dispatcher opens it around every narrator.
    COMMENTARY_RANDOM_STREAM commentary_stream;
    // Commentary state of the current plate appearance, cleared when the next batter
    // comes up: the direction text put the ball right at the fielder, the deep-drive
    // warning was said, and the line a steal's announcement went to (-1 none; a steal
    // called off takes that line back).
    uint8_t ball_at_fielder = 0;
    uint8_t deep_drive_said = 0;
    int32_t steal_line_index = -1;
    void clear_commentary_state();
    // The usage of the commentary's own text categories back to a game's start (their
    // shuffles drawn from commentary_stream), and their once-per-half-inning flags
    // cleared: the news, mail and report categories keep the state the day gave them.
    void reset_commentary_text_usage();
    void clear_commentary_x1_usage();

    // ==== the replay (game_replay_recording.cpp) ====
    // Appends a snapshot of the field, the scoreboard and the commentary lines made since
    // the list was last emptied; the first one creates the replay with the game's header.
    void record_replay_entry();
    // Writes the replay as name + ".rpl" in the replays folder. False for a name
    // check_typed_file_name refuses, when no replay was recorded, when the file exists
    // and force is false, or when the write failed (an existing file stays as it was).
    bool save_replay_as(const KWEL_STRING& name, bool force);
    // The automatic replay_<id>.rpl of a game that recorded one (the destructor calls it):
    // has_replay is set only once the file stands whole under its name.
    void store_replay();
    GAME_REPLAY* replay = nullptr; // owned; null until the first snapshot

    // ==== play descriptions (game_play_descriptions.cpp): each tells one moment of a play ====
    void describe_situation();
    void describe_pitch_delivery();
    void describe_swing();
    void describe_contact();
    void describe_ball_in_air();
    // kind 0 a ball to the outfield, 1 on a line or the ground toward the infield, 2 the
    // spot of a ball in the air on the infield or in foul ground.
    void describe_ball_direction(int32_t kind);
    void describe_fielders_converging();
    void describe_catch();
    void describe_fielding_play();
    void describe_throw(int32_t base);
    void describe_out_at_base(int32_t base, int32_t flag);
    // A text of the text file's category about the game, or about the person and the
    // game, handed to add_pbp_line (nothing without a text engine).
    void add_category_line(int32_t category, const PLAYER* person = nullptr);
    // ==== pitch and plate-event narrators (game_pitch_narrators.cpp) ====
    void narrate_called_strike();
    void narrate_ball();
    void narrate_strikeout(int32_t kind);
    void narrate_walk(int32_t intentional);
    void narrate_catcher_interference();
    void narrate_hit_by_pitch(int32_t benches_clear);
    void narrate_balk();
    void narrate_wild_pitch();
    void narrate_passed_ball();
    // ==== hit narrators (game_hit_narrators.cpp) ====
    void narrate_single(int32_t kind);
    void narrate_double_hit(int32_t kind);
    void narrate_triple();
    // ==== swinging strikes, fouls and air outs (game_out_narrators.cpp) ====
    void narrate_swinging_strike();
    // tracked 0 a foul with no ball set up, 1 a foul fly or grounder set up with its fielder.
    void narrate_foul_ball(int32_t tracked);
    void narrate_air_out();
    // ==== ground-ball, double and triple plays (game_ground_ball_narrators.cpp) ====
    void narrate_ground_ball_play(int32_t kind, int32_t base, int32_t safe, int32_t tag);
    void narrate_triple_play(int32_t kind, int32_t batter_safe);
    void narrate_double_play(int32_t kind, int32_t base, int32_t back_safe, int32_t failed, int32_t no_throw);
    // ==== runners and the new fielder (game_runner_narrators.cpp) ====
    // base 0 first .. 2 third; bases 1..3 (0 for the runner on third, who scores).
    void narrate_runner_advance(int32_t base, int32_t bases);
    // base 1 first .. 3 third; tag_up 1 after a catch.
    void narrate_runner_going(int32_t base, int32_t tag_up);
    // base 0 first .. 2 third; result 0 back safely, 1 picked off, 2 throwing error.
    void narrate_pickoff_throw(int32_t base, int32_t result);
    void narrate_catcher_pickoff(int32_t base, int32_t result);
    void narrate_runner_throw(int32_t base, int32_t out, int32_t tag_up, int32_t result, int32_t trailing);
    void narrate_defensive_change(int32_t position);
    // ==== bunts and errors (game_bunt_error_narrators.cpp) ====
    void narrate_bunt(int32_t kind, int32_t detail, int32_t result);
    void narrate_error(int32_t kind, int32_t position, int32_t detail, int32_t extra);
    // ==== the game's story (game_story_narrators.cpp) ====
    // base 1 second, 2 third, 3 home, 4 the steal called off; outcome 1 caught.
    void narrate_steal(int32_t base, int32_t outcome, int32_t easy, int32_t strikeout);
    void narrate_pitcher_introduction();
    void narrate_half_inning_end();
    // The ordinary double once the batter stands on second (1: a close play at third follows).
    void narrate_double(int32_t close_play_at_third);
    void narrate_home_run(int32_t inside_the_park, int32_t long_drive);
    void narrate_game_end();
    void narrate_playoff_series();
    // After a finished plate appearance (its PA_OUTCOME, 12 after a stolen base).
    void narrate_at_bat_highlights(int32_t outcome);
    uint8_t wall_catch_said = 0; // a catch attempt at the wall was told in this game

  private:
    void queue_sound_cue(int32_t category, int32_t volume, int32_t excitement);
    void emit_pbp_line(KWEL_STRING&& text);

  public:
    // ==== end of commentary lines and sound cues ====
    // ==== runner advancement and runs (game_runners.cpp, game_runs.cpp) ====
    // A double play turned by the fielders at the non-zero positions, in that order: one
    // double play on each distinct one's fielding lines, his name on the side's double-play text,
    // the side's count, and one runner fewer left on base.
    void record_double_play(int32_t p1, int32_t p2, int32_t p3 = 0);
    uint8_t home_plate_collision = 0; // the runner from third ran into the catcher
    uint8_t sacrifice_fly = 0;        // a runner scored from third after the catch on this play
    // ==== end of runner advancement and runs ====
    // ==== the driver's own: live-screen decisions and their gates, announcements,
    // crowd and injury settings, the pitch pool, play tallies, the other games of the
    // date (game_step.cpp, game_around_pitch.cpp, game_pitch.cpp, game_driver.cpp) ====
    // Whether the computer makes the side's substitutions and pitching changes now.
    bool computer_substitutes(int32_t side) const;
    // Whether the computer makes the side's decision of the coming pitch that a set
    // manual flag (manual_pitching, manual_positioning, manual_batting) reserves to the
    // user.
    bool computer_decides(int32_t side, const uint8_t* manual) const;
    // Tells the commentary who is new in the game before the pitch.
    void handle_pre_pitch_events();
    // The scoring log's header of a plate appearance (the log writer fills it in).
    void write_at_bat_header();
    // The score is tied or the leading side leads by at most n runs.
    bool is_score_within(int32_t n) const;
    // The other games of the date: each one that is not ahead of this game by the clock
    // plays one pitch; at the end each is played out, finished and deleted.
    void advance_other_games();
    void finish_other_games();
    // A pitch from the pool (made only when the pool is empty) and the pitches of the
    // plate appearance, with one still in flight, back into it.
    PITCH* take_pitch();
    void recycle_pitches();
    // The end of the deciding pitch: runners left on base, the side's recent outcomes,
    // the plate appearance finished.
    bool end_plate_appearance();
    // Pitches made for a game are kept for the next plate appearance.
    struct PITCH_POOL
    {
        PTRARRAY spare;      // PITCH*, owned
        int32_t made = 0;    // pitches ever made for this game
        ~PITCH_POOL();
    };
    // The games of the date played alongside a watched one, with their options; owned.
    struct OTHER_GAMES
    {
        PTRARRAY games; // GAME*, owned together with its GAME_OPTIONS
        ~OTHER_GAMES();
        void delete_all();
    };
    // Plays around the pitch, counted for tuning the engine; nothing in the program reads
    // them. Bases 0 first, 1 second, 2 third.
    struct PLAY_TALLIES
    {
        int64_t balks = 0;
        int64_t pickoff_throws[3] = {};
        int64_t pickoffs[3] = {};
        int64_t pickoff_errors[3] = {};
        int64_t wild_pitches = 0;
        int64_t passed_balls = 0;
        int64_t catcher_throws = 0;
        int64_t catcher_pickoffs = 0;
        int64_t catcher_throw_errors = 0;
        // Ground-ball double plays turned (the triple play that ends as one too), in
        // total and by the fielder who started them and the pivot who took his throw
        // (positions 1..9); ground-ball triple plays.
        int64_t ground_double_plays = 0;
        int64_t ground_double_plays_by[10][10] = {};
        int64_t ground_triple_plays = 0;
        // Errors of the checks by their kind (the error event's kinds 0..6) and the
        // position charged: fielding and throwing errors by position, dropped foul flies.
        int64_t errors_by[7][10] = {};
    };
    static PLAY_TALLIES play_tallies;
    PITCH_POOL pitch_pool;
    OTHER_GAMES other_games;
    // A game played alongside a watched one draws from a stream of its own, seeded from the
    // run's seed and its id, from its construction to its end: the watched game's draws
    // stay those it would take alone, with the world in the background or without.
    COMMENTARY_RANDOM_STREAM alongside_stream;
    uint8_t keep_decisions = 0;        // the user's decisions stay until a cycle ends
    uint8_t human_decision_fixed = 0;  // the live screen plays out the user's pitch
    uint8_t no_auto_substitutions = 0; // the live screen keeps the computer off a manual side
    uint8_t intro_done = 0;            // the game's introduction was told
    uint8_t fielder_found = 0;
    uint8_t bunt_play = 0;
    uint8_t steal_called_off = 0;
    int32_t human_pitching_decision = -1; // -1 none
    int32_t human_batting_decision = -1;  // -1 none
    // PA_OUTCOMEs of the side's last ten plate appearances of the half-inning, oldest
    // first, 0 where none.
    int32_t recent_outcomes[GAME_SIDES][10] = {};
    double injury_factor = 0.55;   // the world's injury frequency as a rate factor
    // The pitcher, the fielders at 2..9 and the runners a look for newcomers last went
    // through, for the commentary's flags and the scoring log's. Entry flags are only
    // ever set during a game, so while a part (the pitcher, the fielders, the runners)
    // holds the same players each of them has been told already and the look passes the
    // part over (the batter is still looked at).
    struct NEWCOMER_WATCH
    {
        PLAYER* players[12] = {};
        uint8_t taken = 0; // players holds a look's
    };
    NEWCOMER_WATCH commentary_newcomers;
    // The scoring log keeps one watch for each side in the field (the first for a
    // fielding_side out of range): a club takes the field again with the pitcher and the
    // fielders it left it with nearly every half-inning, which one watch for both clubs
    // would take for newcomers twice an inning.
    NEWCOMER_WATCH scoring_log_newcomers[GAME_SIDES];
    // ==== end of the driver's own ====

    // ==== the computer manager's own (game_manager*.cpp) ====
    // Set by the bunt play when the batter tried or showed a bunt; both cleared at the
    // next batter and at the half-inning switch. The batting decision keeps bunting
    // after a try; the defence plays in after a show.
    uint8_t bunt_attempted = 0;
    uint8_t bunt_shown = 0;
    // The fielding lineup the defence's step last found whole (every entry with a player
    // and a place of the field), entry by entry as words, for each side: the lineup stays
    // as it was for innings, so while its words match the look at its entries is skipped.
    struct WHOLE_LINEUP_WATCH
    {
        const TEAM* team = nullptr; // nullptr: no whole lineup seen yet
        uint64_t words[TEAM_LINEUP_SPOTS] = {};
    };
    WHOLE_LINEUP_WATCH whole_lineups[GAME_SIDES];
    // ==== end of the computer manager's own ====
    // ==== the running game: steals and bunts (game_steals.cpp, game_bunts.cpp) ====
    // A stolen base (or a runner caught stealing) on the lines of the runner, the pitcher
    // and the catcher and in the league's totals; a trailing runner who moved up on the
    // same play gets a stolen base too while the half-inning goes on.
    void record_steal_attempt(PLAYER* runner, bool caught, PLAYER* trailing = nullptr);
    PLAYER* held_runner = nullptr; // the runner whose steal was called off last
    // ==== end of the running game ====
    // ==== the end of a game (game_post_game.cpp) ====
    // Once a game is over: the players' morale and fatigue, both clubs' results lists,
    // in the regular season the standings and the managers' season records, in the
    // playoffs the series between the two clubs (which may crown the champion).
    void apply_post_game_effects();
    // The championship message of the league's last playoff round, through the team
    // news hooks.
    void post_championship_message(LEAGUE* champion_league, PLAYOFF_FIXTURE* series);
    // ==== end of the end of a game ====
    // ==== weather, attendance, crowd and clock (game_environment.cpp) ====
    // Temperature, wind and weather from the park, the date and the start time; a dome
    // or a game without a park gets 75 degrees and still air.
    void compute_temperature();
    // The paid crowd from the home club's interest, the day, the race and the ticket
    // price, with the gate and the game's share of the season's costs. Without a park,
    // seats or a schedule length nothing is booked.
    void compute_attendance();
    // Rain that starts, stops or turns into a delay while the game goes on; true when
    // something was told.
    bool handle_weather_delay();
    // The crowd's situation level from the score, the inning and the runners.
    void update_margin_mood();
    // Minutes since the first pitch: the pitchers' work, the innings, the runs and the
    // delays.
    int32_t get_game_clock() const;
    uint8_t raining = 0; // rain or snow is falling right now
    // ==== end of weather, attendance, crowd and clock ====
    // ==== introductions of the game and the batters (game_introductions*.cpp) ====
    // The opening commentary before the first pitch: welcome, series or standings,
    // crowd, weather and wind.
    void narrate_game_introduction();
    // Base 0: the commentary that introduces the batter stepping in; 1..3: the pinch
    // runner on that base (nothing when the base is empty).
    void narrate_batter_introduction(int32_t base);
    // True once per plate appearance, the first time it is asked: the batter is then
    // marked introduced for this plate appearance (and known as a runner afterwards).
    bool take_batter_introduction();
    // The entry of PLAYER_GAME_BLOCK::game_pa_flags that marks the batter introduced.
    static constexpr int32_t PA_FLAG_INTRODUCED = 0;
    // ==== end of introductions ====
    // ==== the end-of-game step and the pitching decisions (game_post_game_news.cpp,
    // game_pitching_decisions.cpp) ====
    // Once per game, right after apply_post_game_effects: decisions, feats, streaks,
    // milestones, player of the game, news, and in the regular season the season values.
    void create_post_game_news();
    PLAYER* player_of_the_game = nullptr; // the best game score; the box score shows him
    // The decisions start from the pitchers of record (winning_pitcher_candidate and
    // losing_pitcher_candidate): the five-inning rule may hand the win on or clear it, and
    // the winning side's finisher may become save_pitcher (null until then).
    PLAYER* save_pitcher = nullptr;
    // 1 when the home side won (a tie counts as a home win), else 0.
    int32_t get_winning_side() const;
    // The decisions, in the order the step runs them. A counter is credited on the game
    // line and, in regular-season and playoff games, on the season line.
    void apply_five_inning_rule();
    bool credit_win();                   // true when the winning pitcher got the win
    bool credit_winner_complete_game();  // true for a complete game (and maybe a shutout)
    bool credit_loss();                  // true when the loser also threw a complete game
    // Games finished and, for the winning side, the save; answers the pitcher credited
    // with a save (null when none).
    PLAYER* credit_games_finished_and_save(int32_t side);
    // Quality start, rust, holds, pitch counts and the team's starters' or bullpen totals.
    void settle_pitchers_of_side(int32_t side);
    // The decisions into the scheduled game.
    void record_decision_ids();
    // Moves a player's performance morale, held within its 16-bit range.
    static void change_performance_morale(PLAYER* player, int32_t by);
    // ==== end of the end-of-game step ====
    // ==== season values after a regular-season game (game_season_values.cpp); the other
    // games of the date started alongside a watched one (game_driver.cpp); the crowd
    // loops' volume (game_crowd_volume.cpp) ====
    // The league's games and replacement-level factor, the players' season morale and
    // value over replacement, and the teams' and managers' totals.
    void update_season_values();
    // The date's other games between computer-run clubs, each prepared, started and, when
    // it began earlier in the day, played up to this game's first pitch. Only the live
    // game screen calls it, once, after start_game.
    void start_other_games();
    // The two crowd loops follow crowd_level (the second 20 lower) when the ballpark
    // sound exists.
    void update_crowd_volume();
    // A watched game starts the two loops at crowd_level when it starts, and stops every
    // channel when it ends; both do nothing without a ballpark sound.
    void start_crowd_sound();
    void stop_ballpark_sound();
    // ==== end of season values ====
    // ==== scoring log, game log and box score (game_scoring_log.cpp,
    // game_scoring_log_lines.cpp, game_log_file.cpp, game_box_score.cpp) ====
    // The scoring log: its lines one after another, oldest first, each its kind's prefix,
    // its text and "\n", exactly as log_<id>.txt holds them. The buffer is lent by a pool
    // of the run and goes back with the game, so a season's games reuse a few buffers
    // instead of allocating a string for every line.
    struct SCORING_LOG
    {
        SCORING_LOG() = default;
        SCORING_LOG(const SCORING_LOG&) = delete;
        SCORING_LOG& operator=(const SCORING_LOG&) = delete;
        ~SCORING_LOG();
        // Appends prefix, text and "\n", given with their lengths (the writer that built
        // the line has them); nothing when both are empty (a line that says nothing is
        // not a line).
        void add(const char* prefix, int32_t prefix_length, const char* text, int32_t text_length);
        // Empties the log; the buffer stays for the next lines.
        void delete_all();
        const char* c_str() const { return text != nullptr ? text : ""; }
        int32_t get_length() const { return length; }
        int32_t get_line_count() const { return line_count; }
        // A line written straight into the buffer: open_line makes room for room
        // characters of text after a prefix of five and the line's end, and gives where
        // the text starts; widen_line keeps the used characters written so far and makes
        // room for room more, giving the text's new start (the buffer may move); both give
        // null when out of memory, with the lines before it kept. close_line puts the
        // prefix (five characters, or none) before the used characters and ends the line.
        // Until then the line is no part of the log.
        // They stand here, in line, because most of a game's lines are written through
        // them: the common case is a compare, a few moves and no call.
        char* open_line(int32_t room) { return widen_line(0, room); }
        char* widen_line(int32_t used, int32_t room)
        {
            const int32_t needed = length + 5 + used + room + 2;
            if (needed > capacity && !make_room(needed)) [[unlikely]]
                return nullptr;
            return text + length + 5;
        }
        // Whether open_line(room) finds its room without growing the buffer: a writer that
        // asks first keeps the growing (a call) off its own way, which then saves no
        // registers.
        bool has_room(int32_t room) const { return length + 5 + room + 2 <= capacity; }
        // Where open_line's text starts, once has_room said there is room.
        char* open_line_in_room() { return text + length + 5; }
        // A whole line kept from before (its prefix, text and "\n", length characters)
        // copied as it is, once has_room(length) said there is room.
        void add_whole_line_in_room(const char* line, int32_t line_length)
        {
            char* const at = text + length;
            __builtin_memcpy(at, line, static_cast<size_t>(line_length));
            at[line_length] = '\0';
            length += line_length;
            ++line_count;
        }
        void close_line(const char* prefix, int32_t prefix_length, int32_t used)
        {
            // The text stands after a slot of five: a prefix of five fills it, no prefix
            // takes the text down to the slot's start.
            // Held in locals: a character written through the buffer might otherwise be
            // taken to change the log's own counts, and read them again after each one.
            char* const line = text + length;
            if (prefix_length == 5)
                __builtin_memcpy(line, prefix, 5);
            else if (used == 0)
                return; // a line that says nothing is not a line
            else
                __builtin_memmove(line, line + 5, static_cast<size_t>(used));
            const int32_t written = prefix_length + used;
            line[written] = '\n';
            line[written + 1] = '\0';
            length += written + 1;
            ++line_count;
        }

      private:
        // Room for needed characters in all, from a spare buffer or by growing; false
        // when out of memory.
        bool make_room(int32_t needed);
        char* text = nullptr;
        int32_t length = 0;
        int32_t capacity = 0;
        int32_t line_count = 0;
    };
    SCORING_LOG scoring_log;
    // The line of an event code with its details, by the code's writer; codes without
    // one write nothing. In the short mode (short_pbp_active) the line becomes commentary.
    void write_scoring_log_line(int32_t code, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    // The current batter's line as the log's writer of a player entering writes it, for
    // the at-bat header once the log's flag for him is set.
    void write_batter_scoring_log_line();
    // The text of the given length under the prefix of its kind: 1 "[%T]" half-inning
    // and game, 2 "[%B]" a player enters, 3 "[%N]" a play, 4 "[%F]" the half-inning
    // summary, anything else no prefix.
    void add_scoring_log_line(const char* text, int32_t length, int32_t kind);
    // "balls-strikes: " (" Pitch: " in the short mode) into text.
    void set_count_prefix(KWEL_STRING& text) const;
    // " (Flyball, 89D)" and the like: the ball type and the hit-location code.
    void append_ball_in_play_text(KWEL_STRING& text) const;
    // log_<id>.txt in the league text folder: every non-empty line and "\n".
    void write_game_log();
    // The batted ball of the current play in plain words, as commentary lines.
    void write_debug_play_description();
    // The box-score page, for the games the world's box-score setting names, all-star
    // games and watched games, through the report code's hook.
    void write_box_score();
    // The scoring log's texts that stay the same through a game played in one go (nobody
    // renames a player or a club before it ends), each built the first time a line needs
    // it: the players' report links and the clubs' escaped names. They go with the game.
    struct SCORING_LOG_TEXTS
    {
        // A player's link: the player with the id it was built for, and where its text
        // stands in link_text. A game names some thirty players; their links share one
        // buffer rather than taking a string each.
        struct LINK
        {
            const PLAYER* player = nullptr;
            int32_t id = 0;
            uint32_t at = 0;
            uint32_t length = 0;
            // His whole line as batter in link_text ("[%B]Batting: " and the hand to the
            // line's end), built the first time he comes up: he comes up some four
            // times a game. batting_hand is the hand it was built with, -1 before.
            uint32_t batting_at = 0;
            uint32_t batting_length = 0;
            int8_t batting_hand = -1;
        };
        std::vector<LINK> links;
        std::string link_text;
        // Where a player's links stand in links (index + 1, 0 an empty slot), open
        // addressed by the player's address: a game looks a link up some seventy times.
        // Past LINK_SLOTS_FILLED links the list is searched instead.
        static constexpr uint32_t LINK_SLOTS = 256;
        static constexpr uint32_t LINK_SLOTS_FILLED = 192;
        uint16_t link_slots[LINK_SLOTS] = {};
        const TEAM* teams[2 * GAME_SIDES] = {}; // a club's name, then with its nickname
        std::string team_names[2 * GAME_SIDES];
        // The stretches of the half-inning lines that name both clubs, with the clubs
        // they were built for: the start's by the batting side (" -  A batting -
        // Pitching for B : "), and the end's two names with what joins them to the runs.
        struct CLUBS_TEXT
        {
            const TEAM* first = nullptr;
            const TEAM* second = nullptr;
            std::string text;
        };
        CLUBS_TEXT half_inning_starts[GAME_SIDES];
        CLUBS_TEXT half_inning_end_visitors; // "A " and the visitors' runs follow
        CLUBS_TEXT half_inning_end_home;     // " - B " and the home side's runs follow
    };
    SCORING_LOG_TEXTS scoring_log_texts;
    // ==== end of scoring log, game log and box score ====
    // ==== the recap the box score shows (reports/games/box_score_page.cpp) ====
    KWEL_STRING recap_headline; // the recap's subject
    KWEL_STRING recap_text;     // plain text, lines ended by "\n"
    // ==== end of the recap ====
};

// Puts player into batting-order spot 0..8 of side at position (1..10, 11 pinch hitter,
// 12 pinch runner, 0 none), with the bookkeeping of appearances, runners and the
// pitcher's spot. A null player does nothing; a spot outside 0..8 is reported.
void insert_player_lineup(GAME* game, int32_t side, PLAYER* player, int32_t spot, int32_t position);

// Moves the player of side's batting-order spot 0..8 to position 0..10 with its
// bookkeeping; position 1 without the designated hitter is a pitching change. A spot
// outside 0..8 or an empty entry is reported and changes nothing.
void change_lineup_defense(GAME* game, int32_t side, int32_t spot, int32_t position);
