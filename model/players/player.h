#pragma once
// One ballplayer, active or retired: the PERSON part plus injury, fatigue and roster
// state, contracts, true and shown ratings, values, draft and career data, morale,
// strategy and the lists of records that make up his statistical history.
//
// The game database owns every PLAYER. A player owns his statistics records, awards,
// streaks, events, league-leader places and scouting reports; he only borrows the
// contract offers made to him (the database owns those) and the plate appearances of
// the game in progress (they live in his plate-appearance records).
//
// Fields that other subsystems know under other names, and where they live:
//   - development's four hidden rolls: hidden_roll_a/b are hidden_value_1/2 (drawn
//     once, fixed), hidden_roll_c and hidden_roll_d are the two progression values
//     (development may draw them again); all four are stored.
//   - recently_signed_days is signing_hold_days (stored).
//   - fixed_position lives in the first position reserve byte (stored);
//     exclusive_days and retiring in the first two bytes of the record's reserved
//     block (stored); waiver_recall in roster reserve 1 (stored in players.dat).
//   - temporary_player, keep_factor, selected_for_40_man, best_position_work and
//     judged_overall_before_adjustment are working fields, kept in memory only;
//     judged_values is team_values.
//   - suspension_games and suspension_count are games_suspended and
//     failed_drug_tests; is_hot and is_cold are hot and cold.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/people/person.h"
#include "model/players/pitching_stats.h"
#include "model/players/player_contract.h"
#include "model/players/player_fielding_pair.h"
#include "model/players/player_ratings.h"
#include "model/players/player_values.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class DATA_DEVICE;
class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
class BASIC_FIELDING_STATS;
class SHORT_BATTING_STATS;
class PLAYER_STREAK;
class SCHEDULED_GAME;
class CONTRACT_OFFER;
class SQL_COLUMN_SETTER;
struct PLAYER_KEPT_LISTS;
struct PLAYER_KEPT_SEASON_TOTALS;

// Newest players data version; the writer always writes it.
constexpr int32_t PLAYER_DATA_VERSION = 6;
// The players data version of the files being read (header of players.dat and
// retired.dat, else world.dat's list, else 1). The loader sets it before reading.
extern int32_t player_data_version;
// Back to PLAYER_DATA_VERSION (tests, and a new or closed game).
void reset_player_data_version();

// Raised whenever a player's statistics records are freed (a save drops the lists of
// retired players read meanwhile). A list that holds pointers to records compares the
// figure it collected under with this one and collects again when they differ. What is
// kept of one man's own lines by him needs none of it: the clock of record changes notes
// his lists freed, left or erased as a change of his.
uint32_t get_stats_records_generation();
// Raised whenever a player's yearly lists are found out of order and sorted (a save
// puts them in order): a figure kept from a list's slots is worked out again.
uint32_t get_yearly_records_order_generation();

// Readiness of a player (PLAYER::get_fatigue).
struct PLAYER_FATIGUE
{
    int32_t current = 50;   // readiness points
    double percent = 100.0; // 100 = fully rested
    int32_t maximum = 0;    // readiness points when fully rested
    bool tired = false;
};

// Status codes of the player lists (status_code).
constexpr uint16_t PLAYER_STATUS_NONE = 0;
constexpr uint16_t PLAYER_STATUS_HOT = 1;
constexpr uint16_t PLAYER_STATUS_COLD = 2;
constexpr uint16_t PLAYER_STATUS_TIRED = 3;
constexpr uint16_t PLAYER_STATUS_VERY_TIRED = 4;
constexpr uint16_t PLAYER_STATUS_INJURED = 5;
constexpr uint16_t PLAYER_STATUS_INJURED_DTD = 6;
constexpr uint16_t PLAYER_STATUS_DRAFT_RESERVE = 7;

// What the fatigue of a pitcher needs of his club and league. By default it comes
// from the open game (his club's league, or its parent); without a game, club or
// league the defaults hold (no league: tendency -1, full rest quality).
struct PLAYER_FATIGUE_CONTEXT
{
    bool has_league = false;
    int32_t endurance_tendency = -1; // the league's pitcher endurance, -2..2
    int32_t rest_quality = 100;      // the club doctor's rest rating with complete coaching
};

// The lookup the fatigue model uses (tests and callers with their own facts may
// install one). Null restores the default lookup through the open game.
using PLAYER_FATIGUE_LOOKUP = PLAYER_FATIGUE_CONTEXT (*)(const class PLAYER* player);
PLAYER_FATIGUE_LOOKUP install_player_fatigue_lookup(PLAYER_FATIGUE_LOOKUP lookup);
// What the installed lookup answers for the player. A lookup answers from his club and
// organisation (team_id, organization_id) and the open game's clubs, leagues and
// coaches alone: one answer serves every pitcher of a club while those stay as they are.
PLAYER_FATIGUE_CONTEXT look_up_player_fatigue_context(const class PLAYER* player);

// Where his yearly lines of a league's season were when a game's set-up last looked
// (model/players/season_lines.h keeps it; memory only).
struct PLAYER_KEPT_SEASON_LINES
{
    uint64_t made_at = 0;
    uint32_t epoch = 0; // 0: nothing kept
    int32_t league = 0;
    int16_t year = 0;
    int16_t list_count[2] = {};
    int8_t count[2] = {-1, -1};
    const void* lines[2][2] = {};
};

// The player's state in the game being played. The game engine owns its meaning;
// it is zeroed at construction and at the end of every game.
class PLAYER;
struct PLAYER_GAME_BLOCK
{
    uint8_t game_position = 0;      // position held now, 0 = none
    uint8_t in_starting_lineup = 0;
    uint8_t game_positions[10] = {}; // positions held in this game, in order; 0 = free
    uint8_t used_in_current_game = 0;
    uint8_t injured_today = 0;
    int16_t substitution_order = 0; // 0 for a starter, else the order he came into the game
    // The game engine's state of the game being played: lineups, substitutions, pitching
    // changes, warm-ups and leader ranks (in_starting_lineup is its game_started,
    // used_in_current_game game_entered, game_positions game_positions_played and
    // substitution_order game_entry_order).
    PLAYER* game_responsible_pitcher = nullptr; // as a runner: charged if he scores
    int16_t game_fielding_rating[9] = {};          // positions 1..9, scaled by experience
    int16_t game_fielding_rating_unscaled[9] = {}; // the same without the scaling
    int16_t game_entry_position = 0;
    int16_t game_entry_inning = 0;
    int32_t game_replaced_player = 0; // id of the player he replaced in the batting order
    double game_readiness = 0.0;      // percent at construction, 100 fully rested
    uint8_t game_tired = 0;
    int16_t game_pitch_limit = 0;
    int16_t game_pitches_thrown = 0;
    uint8_t game_closer_situation = 0;
    uint8_t game_save_opportunity[2] = {}; // [0] entered with one, [1] still holds it
    uint8_t game_inherited_runners = 0;
    uint8_t game_announce_entry = 0;
    uint8_t game_first_at_bat = 0;
    uint8_t game_took_over_from_injured = 0;
    uint8_t game_injured = 0; // hurt in this game, still in the lineup awaiting replacement
    uint8_t game_faced_current_pitcher = 0; // plate appearances against the current pitcher
    uint8_t game_season_home_runs = 0;
    uint16_t game_season_totals_waiting = 0; // his place in the game's waiting season totals; 0 made
    uint8_t game_plate_appearances = 0;
    uint8_t game_pa_flags[3] = {}; // per-plate-appearance flags, cleared for each batter
    uint8_t game_warming_up = 0;
    uint8_t game_warmed_up = 0;
    uint8_t game_warm_up_count = 0; // 0..20
    uint8_t game_leader_rank[10] = {}; // 1..5 per leader category, 0 none
    int16_t game_strikes_thrown = 0; // pitches but balls thrown in this game
    // Runs and pitchers of record (GAME::score_runs and the plays that put runners on):
    uint8_t reached_on_error = 0; // reached, or stayed at bat, through an error: his run is unearned
    uint8_t game_hold_opportunity = 0;        // a reliever who may earn a hold
    uint8_t game_inherited_runners_scored = 0; // runners he found on base who scored off him
    // The pitch step's count of runners: those on base when his plate appearance was
    // decided, and those he left on base in this game.
    uint8_t game_runners_on_at_pa = 0;
    int16_t game_left_on_base = 0;
    // The scoring log's own record of who it has named: as batter or runner, as
    // pitcher, at his fielding position.
    uint8_t game_logged_as_batter = 0;
    uint8_t game_logged_as_pitcher = 0;
    uint8_t game_logged_at_position = 0;
    // The end-of-game step's rating of his game (pitching or batting), which picks the
    // player of the game.
    double game_score = 0.0;
};

class PLAYER : public PERSON
{
  public:
    PLAYER();
    // Frees everything the player owns (not the contract offers).
    ~PLAYER();
    PLAYER(const PLAYER&) = delete;
    PLAYER& operator=(const PLAYER&) = delete;

    // --- records (stored form) ---
    // Reads under player_data_version. False at the first failed read or a bad count;
    // fields and records read before stay.
    bool get_from_data_device(DATA_DEVICE* device) override;
    // Always the newest form. False at the first failed write.
    bool put_to_data_device(DATA_DEVICE* device) override;
    bool get_from_data_device_version(DATA_DEVICE* device, int32_t version);
    // The record as an older data version (1..PLAYER_DATA_VERSION) held it: the tests
    // make the files of older games with it. Fields newer than the version are left out.
    bool put_to_data_device_version(DATA_DEVICE* device, int32_t version);

    // The row of one of the SQL dump's eight player tables (0 players, 1 batting, 2
    // pitching, 3 fielding ratings, 4 roster status, 5 contract, 6 extension, 7 values);
    // brings the stored age up to the world's date first (player_sql_rows.cpp).
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t table_type);

    // --- owned lists ---
    // Main thread: the clock of record changes notes it as a change of his.
    void free_stats_records();
    // His records were freed, left or erased: the world's records generation moves and the
    // clock of record changes notes a change of his.
    void note_records_let_go();
    // Deletes his statistics of the league (every league for 0): season and career
    // lines, game logs, awards, streaks and league-leader places. A retired player's
    // records must be read first (load_records_if_needed).
    void erase_statistics(int32_t league_id);
    // free_stats_records, except that the record lists are handed over in `left` (the
    // player holds empty lists at once) to be freed later, elsewhere.
    void leave_stats_records(class PLAYER_LEFT_RECORDS& left);
    void free_scouting_reports();
    void free_game_pitches();

    // --- small operations of the record ---
    // Records the position the player now holds in the game.
    void add_game_position(uint8_t position_code);
    // 0 when he pitched today ... 5 five days ago, 6 when not in the last six days.
    int32_t days_since_last_pitched() const;
    // Year of the last yearly pitching (pitcher) or batting record; 0 without one.
    int32_t get_last_season_year() const;

    // --- ratings, positions and conversions ---
    // Defence at a position from the true fielding ratings (may exceed 200).
    int16_t get_fielding_rating_at(int16_t position, bool scale_by_experience) const;
    // The same from the shown ratings; floors always count.
    int16_t get_shown_fielding_rating_at(int16_t position, bool scale_by_experience) const;
    // Best fielding position (1 to 9) or the stored one; cached until the daily update.
    int32_t get_best_position();
    // Fills the rates from the set; a missing babip rating is written into the set.
    void batting_ratings_to_rates(BATTING_RATES* rates, BATTING_RATINGS* ratings,
                                  int32_t at_bats, bool fixed_triples_share) const;
    // From counts per 550 at-bats back to a set; writes the BABIP into the rates.
    static void batting_rates_to_ratings(BATTING_RATES* rates, BATTING_RATINGS* ratings);
    // Fills the rates; answers the innings.
    int32_t pitching_ratings_to_rates(PITCHING_RATES* rates, const PITCHING_RATINGS* ratings,
                                      double base_babip, int32_t at_bats,
                                      bool skip_personal_adjustments) const;
    static void pitching_rates_to_ratings(const PITCHING_RATES* rates, PITCHING_RATINGS* ratings);
    void store_rating_ratios();
    void apply_rating_ratios();
    void derive_overall_ratings();
    void reset_shown_ratings();
    int32_t get_double_play_rating(bool scale_by_experience) const;
    // The position of the most games in that year's fielding records, else the best one.
    int32_t get_main_position_in_year(int32_t year);
    // Working batting total := the expected line of a set (0 overall, 1 vs right, 2 vs
    // left, 3 talent), the platoon sets optionally blended with the other side.
    void set_expected_batting_line(int32_t set_kind, bool blend_splits);
    // Working batting and pitching totals := the line a scout projects from the shown
    // ratings (the talent sets for a prospect) against the league's average pitcher
    // and batter over 550 at-bats, rounded the way a scout would (player_projection.cpp).
    // League 0 is the primary league; a league without totals uses the modern line.
    void project_scouted_line(int32_t league_id, bool prospect);
    // Working fielding total := the yearly fielding records of a team (0 all) at a
    // position (0 all), newest first.
    void total_fielding_stats_for_team(int32_t team, int32_t at_position);
    // The same for a league (0 all) at a position (1 to 10; any other value all),
    // oldest first; notes the first and last year taken in the working years.
    void total_fielding_stats_for_league(int32_t league, int32_t at_position);

    // --- fatigue and availability ---
    PLAYER_FATIGUE get_fatigue(bool force_starter_model) const;
    // The same with the club and league facts given (tests, and callers that have them).
    PLAYER_FATIGUE get_fatigue_in(const PLAYER_FATIGUE_CONTEXT& context,
                                  bool force_starter_model) const;
    bool is_tired() const;
    bool is_available_to_play(bool check_fatigue) const;
    void update_list_status();

    // --- fields ---
    // Grouped by when a game touches them, not in the order of the stored record (the
    // field tables of player.cpp give that): a game starts with each of its players'
    // records out of the cache, and every cache line of a record it touches costs a miss
    // per player per game. First what a game reads or writes for every active player, from
    // its set-up to its end; then what it reads for those who play; then the working
    // totals; then the rest. PERSON's last fields (id, club, names, age, traits) share the
    // first of these lines. tests/model/players/player_layout_test.cpp holds the groups to
    // their number of lines.

    // -- Every active player, every game: availability, set-up, links, morale. --
    uint8_t position = 0;
    uint8_t role = 0;
    uint8_t injury_is_injured = 0;
    uint8_t injury_dtd_injury = 0;
    uint8_t suspended = 0;
    uint8_t records_loaded = 1;
    int16_t dtd_injury_effect = 0;
    int16_t games_suspended = 0;
    uint16_t fatigue_points = 0;
    int16_t morale = 0;
    int16_t morale_player_performance = 0;
    int16_t morale_team_performance = 0;
    int16_t morale_team_transactions = 0;
    int16_t morale_player_role = 0;
    uint16_t fatigue_pitches[6] = {}; // fatigue_pitches0 .. fatigue_pitches5 (most recent)
    // Games he has been on a playing team's active roster for since the game was
    // opened: every game built counts its active players. Not stored.
    int32_t games_on_active_roster = 0;
    FIELDING_RATINGS fielding_ratings;
    uint8_t fielding_experience[10] = {}; // fielding_experience0 .. 9; 200 = full
    // His fielding at every position as a game takes it, found here while the two above
    // are unchanged; beside them, so the game's build reads one place of his record
    // instead of a table shared by all players (memory only).
    mutable FIELDING_PAIRS_MEMO fielding_pairs_memo;
    // Current game (transient).
    PLAYER_GAME_BLOCK game;
    // Per-game links of the game being played (not stored). The records belong to the
    // lists below; a game line the league does not keep belongs to the game engine.
    BASIC_BATTING_STATS* game_batting_record = nullptr;
    BASIC_BATTING_STATS* game_batting_vs_left_record = nullptr;
    BASIC_BATTING_STATS* game_batting_vs_right_record = nullptr;
    BASIC_BATTING_STATS* game_batting_line = nullptr;
    SHORT_BATTING_STATS* last_plate_appearance = nullptr;
    BASIC_PITCHING_STATS* game_pitching_record = nullptr;
    BASIC_PITCHING_STATS* game_pitching_vs_left_record = nullptr;
    BASIC_PITCHING_STATS* game_pitching_vs_right_record = nullptr;
    BASIC_PITCHING_STATS* game_pitching_line = nullptr;
    BASIC_FIELDING_STATS* game_fielding_record = nullptr;
    BASIC_FIELDING_STATS* game_fielding_line = nullptr; // owned; in no list
    PTRARRAY game_plate_appearances{10};                // borrowed SHORT_BATTING_STATS
    PTRARRAY yearly_batting_records{32};                // BASIC_BATTING_STATS, year order
    PTRARRAY yearly_pitching_records{32};               // BASIC_PITCHING_STATS, year order
    PLAYER_KEPT_SEASON_LINES kept_season_lines;
    // The season totals last made from those lines (model/players/kept_season_totals.h).
    std::unique_ptr<PLAYER_KEPT_SEASON_TOTALS> kept_season_totals;
    PTRARRAY events{10}; // PLAYER_EVENT
    PITCHING_MISC_RATINGS pitching_ratings_misc;
    PLAYER_VALUES values;

    // -- Players who play: ratings, strategy, records filed and kept. --
    int16_t rust = 0;
    uint8_t temporary_player = 0; // generated for a single game (the roster code's, memory only)
    uint8_t fatigue_played_today = 0;
    uint8_t prone_overall = 0;
    uint8_t prone_leg = 0;
    uint8_t prone_back = 0;
    uint8_t prone_arm = 0;
    int16_t injury_left = 0;
    int32_t hidden_value_1 = 0; // development's hidden_roll_a
    int32_t hidden_value_2 = 0; // development's hidden_roll_b
    int32_t cached_main_position = 0;
    int32_t working_first_year = 0;
    int32_t working_last_year = 0;
    // Where the post-game step finds the streaks of one league in `streaks` without
    // reading every entry (each its own allocation, far from the player): for each kind
    // the position + 1 of the one running and the one ended streak, 0 for none. Trusted
    // only while streak_places_valid is set and the list still holds streak_places_count
    // entries, so an entry added or removed by anyone else makes it found afresh; the
    // whole-list writers (load, free, retire) and the league remap clear the flag. Memory
    // only (model/players/player_league.cpp).
    mutable int32_t streak_places_league = 0;
    mutable uint8_t streak_places_valid = 0;
    mutable uint8_t streak_places_count = 0;
    mutable uint8_t streak_places[16] = {}; // running of kind k at k, ended at 8 + k
    PTRARRAY streaks{10};                 // PLAYER_STREAK
    PTRARRAY yearly_fielding_records{32}; // BASIC_FIELDING_STATS, year order
    BASIC_FIELDING_STATS* spare_fielding_line = nullptr;
    BATTING_RATINGS batting_ratings_overall;
    BATTING_RATINGS batting_ratings_vsr;
    BATTING_RATINGS batting_ratings_vsl;
    BATTING_MISC_RATINGS batting_ratings_misc;
    RUNNING_RATINGS running_ratings;
    PITCHING_RATINGS pitching_ratings_overall;
    PITCHING_RATINGS pitching_ratings_vsr;
    PITCHING_RATINGS pitching_ratings_vsl;
    // Strategy.
    uint8_t strategy_override_team = 0;
    int32_t strategy_stealing = 0;
    int32_t strategy_running = 0;
    int32_t strategy_bunt_for_hit = 0;
    int32_t strategy_sac_bunt = 0;
    int32_t strategy_hit_run = 0;
    int32_t strategy_hook_start = 0;
    int32_t strategy_hook_relief = 0;
    int32_t strategy_pitch_count = 0;
    uint8_t strategy_only_allow_single_inning_saves = 0;
    int32_t strategy_pitch_around = 0;
    uint8_t strategy_sticky_lineup = 0;
    uint8_t strategy_sticky_position = 0;
    uint8_t strategy_no_pinch_if_rested = 0;
    uint8_t strategy_never_pinch_hit = 0;
    uint8_t strategy_defensive_sub = 0;
    uint8_t strategy_never_defensive_sub_for = 0;
    uint8_t strategy_extra = 0;
    PTRARRAY game_batting_lines{64};       // BASIC_BATTING_STATS with a game id
    PTRARRAY plate_appearance_records{32}; // SHORT_BATTING_STATS
    // His last games' records that no list kept, owned here and filled again by his next
    // game's instead of freed: a regular's game lines and four plate appearances a game
    // all season were each an allocation and a free.
    PTRARRAY spare_plate_appearances{10};
    BASIC_BATTING_STATS* spare_batting_line = nullptr;
    BASIC_PITCHING_STATS* spare_pitching_line = nullptr;
    PTRARRAY game_pitching_lines{32}; // BASIC_PITCHING_STATS with a game id
    PTRARRAY game_pitches{10};        // the game engine's pitch repertoire items

    // -- The players' day, besides the lines above, for every man on the active list: his
    // holds and waits counted down, his offers looked at, his judgement's check and the
    // talent sets it reads, his memos of best position and season performance. Scattered
    // over the rest of the record they cost the day's walk several more lines of each man. --
    uint8_t injury_career_ending = 0;
    uint8_t injury_dl_left = 0;
    uint8_t signing_hold_days = 0; // the roster code's recently_signed_days
    uint8_t free_agent_wait_days = 0;
    uint8_t stats_value_cached = 0;
    uint8_t stats_value2_cached = 0;
    int32_t best_contract_offer_id = 0;
    PTRARRAY contract_offers{10}; // CONTRACT_OFFER, owned by the database
    // The daily fresh look at the best position finds the answer again here while his
    // fielding is unchanged (memory only).
    BEST_POSITION_MEMO best_position_memo;
    // The true talent sets, which his judgement reads every day beside the sets above.
    BATTING_RATINGS batting_ratings_talent;
    PITCHING_RATINGS pitching_ratings_talent;
    // The players' day finds his season performance again here while nothing it was
    // worked out from changed (memory only). Last of the group: the season before's
    // parts beyond the first, read only for a man with more than one line that season,
    // spill onto the line after it.
    SEASON_PERFORMANCE_MEMO season_performance_memo;

    // -- Working statistics totals: each totalling operation clears one, fills it and
    // leaves the result for its caller. Not stored. --
    BATTING_STATS batting_stats;
    PITCHING_STATS pitching_stats;
    FIELDING_STATS fielding_stats;

    // -- The rest, in the order of the record. --
    // Injury and fatigue.
    int32_t injury_id = 0;
    uint16_t fatigue_reserve = 0;

    // Roster status.
    uint8_t roster_uniform_number = 0;
    uint8_t playing_level = 0;
    uint8_t is_active = 0;
    uint8_t is_on_secondary = 0;
    uint8_t is_on_dl = 0;
    uint8_t is_on_dl60 = 0;
    uint8_t must_be_active = 0;
    uint8_t just_signed = 0;
    uint8_t was_on_active = 0;
    uint8_t was_on_secondary = 0;
    uint8_t was_on_dl = 0;
    uint8_t mlb_service_years = 0;
    uint8_t secondary_service_years = 0;
    uint8_t pro_service_years = 0;
    int16_t mlb_service_days = 0;
    int16_t secondary_service_days = 0;
    int16_t pro_service_days = 0;
    int16_t mlb_service_days_this_year = 0;
    int16_t secondary_service_days_this_year = 0;
    int16_t pro_service_days_this_year = 0;
    int16_t dl_days_this_year = 0;
    int16_t years_protected_from_rule_5 = 0;
    uint8_t is_on_waivers = 0;
    uint8_t designated_for_assignment = 0;
    uint8_t irrevocable_waivers = 0;
    uint8_t days_on_waivers = 0;
    uint8_t days_on_waivers_left = 0;
    uint8_t days_on_dfa_left = 0;
    uint8_t trade_status = 0;
    int32_t claimed_team_id = 0;
    int16_t last_day_on_waivers = 0;
    int16_t options_used = 0;
    uint8_t option_used_this_year = 0;
    uint8_t has_received_arbitration = 0;
    uint8_t was_traded = 0;
    uint8_t waiver_recall = 0;      // roster reserve 1
    uint8_t roster_reserve_2 = 0;
    uint16_t failed_drug_tests = 0;

    // Contracts.
    PLAYER_CONTRACT contract;
    PLAYER_CONTRACT contract_extension;

    // Ratings: shown (scouted) copies first, then the true targets (the true talent sets
    // lie with the players' day's fields).
    BATTING_RATINGS shown_batting_overall;
    BATTING_RATINGS shown_batting_vsr;
    BATTING_RATINGS shown_batting_vsl;
    BATTING_RATINGS shown_batting_talent;
    BATTING_RATINGS batting_talent_target; // its hp is not stored
    BATTING_MISC_RATINGS shown_batting_misc;
    PITCHING_RATINGS shown_pitching_overall;
    PITCHING_RATINGS shown_pitching_vsr;
    PITCHING_RATINGS shown_pitching_vsl;
    PITCHING_RATINGS shown_pitching_talent;
    PITCHING_TALENT_TARGET pitching_talent_target;
    PITCHING_MISC_RATINGS shown_pitching_misc; // the shown cutter is not stored
    FIELDING_RATINGS shown_fielding_ratings;
    RUNNING_RATINGS shown_running_ratings;
    // vs-right rating / vs-left rating, kept through development.
    double ratio_contact = 1.0;
    double ratio_power = 1.0;
    double ratio_babip = 1.0;
    double ratio_strikeouts = 1.0;
    double ratio_gap = 1.0;
    double ratio_eye = 1.0;
    double ratio_stuff = 1.0;
    double ratio_movement = 1.0;
    double ratio_control = 1.0;
    uint8_t fixed_position = 0; // position reserve byte 1: a position fixed by the user, 0 none
    uint8_t position_reserve = 0;

    // Values.
    PLAYER_VALUES team_values; // judged values of a team's evaluation; not stored

    // Draft, career, popularity and morale.
    uint8_t college = 0;
    uint16_t draft_year = 0;
    uint8_t draft_round = 0;
    uint8_t draft_pick = 0;
    uint8_t draft_eligible = 0;
    uint8_t hidden = 0;
    uint8_t hot = 0;
    uint8_t cold = 0;
    int32_t draft_league_id = 0;
    int32_t draft_team_id = 0;
    int16_t draft_reserve = 0;
    int32_t hidden_roll_c = 0; // progression value 1
    int32_t hidden_roll_d = 0; // progression value 2
    int32_t fa_compensation_class = 0;
    uint8_t turned_coach = 0;
    uint8_t game_flag_1 = 0;
    uint8_t game_flag_2 = 0;
    uint8_t hall_of_fame = 0;
    uint8_t draft_protected = 0;
    int16_t inducted = 0;
    uint8_t local_pop = 0;
    uint8_t national_pop = 0;
    uint8_t expectation = 0;
    uint8_t popularity_locked = 0;
    uint16_t prospect_rank = 0;
    uint8_t exclusive_days = 0; // reserved block byte 1: only the discovering club may sign
    uint8_t retiring = 0;       // reserved block byte 2: retires at the end of the season

    // Hidden values and working fields.
    int32_t working_season_count = 0;
    int32_t working_integer = 0;
    int32_t list_scratch_1 = 0;
    int32_t list_scratch_2 = 0;
    uint8_t working_flag = 0;
    int32_t ranking_score = 0;
    // Sort scratch: a caller stores its keys on every listed player and sorts at once
    // (the scores and value of the decision orders, the streak of a streak leader list).
    int32_t sort_score = 0;
    int32_t sort_score2 = 0;
    double sort_value = 0.0;
    int32_t streak_length = 0;
    int32_t streak_active = 0;
    uint8_t working_bytes[2] = {};
    double vote_score = 0.0;
    uint16_t status_code = 0;
    // The grades a player list stores on each listed player before it sorts.
    int32_t list_ability_grade = 0;
    int32_t list_potential_grade = 0;
    // Set by a page that places him (a lineup, chart or staff slot) after its list was
    // built, so the list marks him; cleared when a player list is built. Not stored.
    uint8_t list_placed = 0;
    // What a player list worked out for display (status, hot and cold run) is kept
    // here, beside the stored marks, so showing a list changes no stored byte. Not stored.
    uint16_t list_status_code = 0;
    uint8_t list_hot = 0;
    uint8_t list_cold = 0;
    int32_t retired_record_offset = 0;
    uint8_t unavailable_for_draft_lists = 0;
    KWEL_STRING historical_id;
    KWEL_STRING historical_team_id;
    KWEL_STRING third_text;
    // While a league folder of the previous generation is imported: his number in its
    // players file, until the roster step places him on his team; 0 otherwise (memory
    // only).
    int32_t import_player_number = 0;
    // Working fields of the roster code (memory only).
    uint8_t selected_for_40_man = 0;
    int32_t best_position_work = 0;
    int16_t judged_overall_before_adjustment = 0;
    double keep_factor = 0.0;
    // The opponent ids of batter_vs_pitcher_records, slot for slot, so that a plate
    // appearance finds its record without visiting every record (memory only). It
    // stands for the list it was built from (its slots and their count); code that
    // changes the list other than by record_batting_vs_pitcher's additions calls
    // forget_vs_pitcher_ids(). A veteran's list holds every pitcher he ever faced, more
    // each season: vs_pitcher_places (the record's last field) finds an id's newest slot
    // without reading the others.
    std::vector<int32_t> vs_pitcher_ids;
    void* const* vs_pitcher_ids_slots = nullptr;
    void forget_vs_pitcher_ids();
    // His finished game lines and plate appearances as the last save encoded them
    // (memory only; model/players/player_kept_lists.h). Code that changes those lists
    // other than by a game's new lines calls forget_kept_lists().
    std::unique_ptr<PLAYER_KEPT_LISTS> kept_lists;
    void forget_kept_lists();

    // Lists (items owned unless said).
    PTRARRAY real_batting_records{10};       // BASIC_BATTING_STATS
    PTRARRAY neutral_batting_records{10};    // BASIC_BATTING_STATS
    PTRARRAY batter_vs_pitcher_records{32};  // INDIVIDUAL_BATTING_STATS
    PTRARRAY real_pitching_records{10};      // BASIC_PITCHING_STATS
    PTRARRAY neutral_pitching_records{10};   // BASIC_PITCHING_STATS
    PTRARRAY real_fielding_records{10};      // BASIC_FIELDING_STATS
    PTRARRAY neutral_fielding_records{10};   // BASIC_FIELDING_STATS
    PTRARRAY awards{10};                     // PLAYER_AWARD
    PTRARRAY league_leaders{10};             // PLAYER_LEAGUE_LEADER
    PTRARRAY scouting_reports{10};           // SCOUTING_REPORT

    uint8_t retired_load = 0; // set only while the database reads him from retired.dat

    // --- recording game statistics (player_game_recording.cpp) ---
    // The game engine sets game.game_position and game.in_starting_lineup first.
    void enter_game_as_batter(const SCHEDULED_GAME* game, bool started);
    void enter_game_as_pitcher(const SCHEDULED_GAME* game, bool started);
    void enter_game_as_fielder(const SCHEDULED_GAME* game, bool started);
    // Files one event's counts into the season records and the game line.
    void record_game_batting(const BASIC_BATTING_STATS* line, const SCHEDULED_GAME* game);
    void record_game_pitching(const BASIC_PITCHING_STATS* line, const SCHEDULED_GAME* game,
                              bool batter_bats_left);
    // The same for an out: a third of an inning and nothing else.
    void record_game_out(const SCHEDULED_GAME* game, bool batter_bats_left);
    // A copy of the plate appearance, kept in the player's records when `keep` is set and
    // always in this game's list; the engine remembers it as last_plate_appearance.
    SHORT_BATTING_STATS* add_plate_appearance(const SHORT_BATTING_STATS* plate_appearance,
                                              bool keep);
    void record_batting_vs_pitcher(const SCHEDULED_GAME* game, int32_t pitcher_id, int32_t result,
                                   bool sacrifice);
    // Asks memory for the place of vs_pitcher_places the filing of a plate appearance
    // against the pitcher reads first (the engine asks as the plate appearance begins:
    // a veteran's places lie far apart, and the pitches give the wait time to pass).
    void ask_for_vs_pitcher_place(int32_t pitcher_id) const;
    // The newest yearly record of the league's current season with that key; null when none.
    BASIC_BATTING_STATS* find_batting_record(int32_t league_id, int32_t level, int32_t team,
                                             int32_t split) const;
    BASIC_PITCHING_STATS* find_pitching_record(int32_t league_id, int32_t level, int32_t team,
                                               int32_t split) const;
    BASIC_FIELDING_STATS* find_fielding_record(int32_t league_id, int32_t level, int32_t team,
                                               int32_t at_position) const;
    // Fills `list` with the ids (intptr_t) of the clubs he met this season.
    void list_opponent_teams_this_season(PTRARRAY* list) const;
    bool played_in_spring_training(int32_t league_id) const;
    // League 0 means every league.
    void clear_game_logs(int32_t league_id);
    void clear_league_statistics(int32_t league_id);
    // Forgets the per-game links and lets go of the game's own lines and plate
    // appearances that no list keeps (around every game); they wait as spares.
    void clear_game_links();
    // Frees the spares clear_game_links leaves.
    void free_spare_game_records();
    // Streak queries over the streak list.
    int32_t get_current_streak(int32_t league_id) const;
    int32_t get_best_streak(int32_t league_id, int32_t kind, int32_t first_year);
    PLAYER_STREAK* find_best_streak(int32_t league_id, int32_t kind, int32_t first_year) const;

    // Goes up whenever any player's fielding links change (a position taken, a game's
    // links cleared): what the engine counts for the fielders holds while it stands.
    static uint64_t fielding_link_changes;
    uint8_t best_streak_running = 0; // set by get_best_streak
    // The places of vs_pitcher_ids by opponent id (open addressing, a power of two of
    // places; memory only). A used place holds the id beside its slot + 1, so that a
    // search reads the places alone: a veteran's ids lie far from each other and from
    // the last game's, and reading the id of each slot met cost a miss of its own. Last of
    // the record: a field added among the others moves those after it across cache lines
    // the daily walks read.
    struct VS_PITCHER_PLACE
    {
        int32_t id = 0;
        int32_t slot = 0; // slot + 1; 0: a free place
    };
    std::vector<VS_PITCHER_PLACE> vs_pitcher_places;

    // --- park factors, league and team questions, remapping, team files ---
    // Park factors on an expected line in a game (hits, doubles, triples, home runs of
    // the batter's side), then average, slugging and on-base again.
    void park_adjust_batting_rates(BATTING_RATES* rates, const class PARK* park, bool batter_bats_left) const;
    // The pitcher's home runs halfway toward the park of the batter's side, hits rebuilt
    // from the base BABIP; answers the innings.
    int32_t park_adjust_pitching_rates(PITCHING_RATES* rates, const class PARK* park, bool batter_bats_left,
                                       double base_babip) const;
    // The park taken out of an expected line (softened factors of the player's side).
    void remove_park_from_batting_rates(BATTING_RATES* rates, const class PARK* park) const;
    void remove_park_from_pitching_rates(PITCHING_RATES* rates, const class PARK* park) const;
    // The park taken out of a yearly record: hits, doubles, triples and home runs of a
    // batting record; home runs and hits allowed and strikeouts of a pitching record.
    void park_adjust_batting_line(BASIC_BATTING_STATS* record, const class PARK* park) const;
    void park_adjust_pitching_line(BASIC_PITCHING_STATS* record, const class PARK* park) const;
    // Whether he counts as a foreigner in the league (against the league's nation, or
    // the team's when the league judges by team). No league or team: no.
    bool is_foreigner_for(int32_t league_id, int32_t team_id) const;
    // The team of the league (and level, -1 any) of his newest yearly record that names
    // one; batting records first, then pitching. 0 when none.
    int32_t find_team_in_league(int32_t league_id, int32_t level) const;
    // Whether he can start games, judged by endurance and, between, by the starter
    // threshold of the league's value scale (league 0: his own league).
    bool is_starter_capable(int32_t league_id) const;
    // True in the last year of a major-league contract without extension when his
    // league (or its parent) gives free agency and he has the service years for it.
    bool becomes_free_agent_after_contract() const;
    // The symbols of the compact roster list: "*" secondary roster, "+" out of options,
    // "#" open to the rule 5 draft, "\xA7" veteran of an organisation. "" without league.
    KWEL_STRING get_roster_symbols() const;
    // Yearly records whose league no longer exists are given league_id.
    void reassign_missing_leagues(int32_t league_id);
    // Rewrites every id he holds through the maps of a world-template load; the best
    // offer id is always 0 afterwards.
    void remap_ids(const struct TEMPLATE_ID_MAPS& maps);
    // Extends (extend set) or breaks his running streak of a kind in a league, keeping
    // at most one running and one ended (the longest) streak of each. Answers the
    // length: the new length when extended, the broken one's when broken, 0 when
    // nothing ran (a new streak of length 1 is started when extending).
    uint8_t update_streak(uint8_t kind, int32_t league_id, bool extend);
    // The player's block of a team file (true, or false at the first failed transfer).
    // Reading overwrites the roster, strategy and contract-flag fields; a contract
    // years byte of 0 keeps the contract's years, and a stored years above 10 reads
    // as 10. A block is taken only when it belongs to the importing club: the player
    // must be in the club's organisation here, and the block's team and organisation
    // ids must be the club, one of its affiliates or 0; otherwise, or when the block is
    // cut short, nothing changes and the answer is false.
    bool put_to_team_file(DATA_DEVICE* device);
    bool get_from_team_file(DATA_DEVICE* device, const class TEAM* importing_club);
    // A historical league that blocks fictional players takes only players with a
    // historical id; every other league takes anyone.
    bool is_eligible_in_league(const class LEAGUE* league) const;

    // --- statistics totals (player_totals.cpp) ---
    // Each clears one working total and sums the matching records into it; callers read
    // it at once. A retired player's records are read from retired.dat first. A split
    // matches records of that split or of split 0; league, level, team 0 and sub-league
    // -1 mean any. The season is the league's season year; a caller totalling many
    // players of one league may pass that year (DATABASE::get_league_season_year of the
    // league, with team 0) so it is not looked up per player; 0 looks it up.
    void total_batting_stats_this_season(int32_t league, int32_t level, int32_t team, int32_t split,
                                         int32_t sub_league, int32_t season_year = 0);
    void total_pitching_stats_this_season(int32_t league, int32_t level, int32_t team, int32_t split,
                                          int32_t sub_league, int32_t season_year = 0);
    void total_real_batting_stats_this_season(int32_t league, int32_t level, int32_t team, int32_t split,
                                              int32_t sub_league);
    void total_real_pitching_stats_this_season(int32_t league, int32_t level, int32_t team, int32_t split,
                                               int32_t sub_league);
    // Position 10 (designated hitter) never counts; 11 or more counts as 0 (every other).
    void total_fielding_stats_this_season(int32_t league, int32_t level, int32_t team, int32_t position,
                                          int32_t sub_league, int32_t season_year = 0);
    // Year 0 sums every year; the sub-league is the club's in the year asked.
    void total_batting_stats_for_year(int32_t year, int32_t league, int32_t team, int32_t split,
                                      int32_t sub_league, int32_t level);
    void total_pitching_stats_for_year(int32_t year, int32_t league, int32_t team, int32_t split,
                                       int32_t sub_league, int32_t level);
    // Year 0 matches only records of year 0.
    void total_fielding_stats_for_year(int32_t year, int32_t league, int32_t team, int32_t position,
                                       int32_t sub_league);
    // Career totals note the working first and last year; a position other than 0
    // counts only the seasons in which it was the one played most.
    void total_career_batting_stats(int32_t league, int32_t split, int32_t position, int32_t level);
    void total_career_pitching_stats(int32_t league, int32_t split, int32_t level);
    // Team totals also count the seasons (working_season_count).
    void total_batting_stats_for_team(int32_t team, int32_t split, int32_t position);
    void total_pitching_stats_for_team(int32_t team, int32_t split);
    // Levels 2 to 6, split 1 only.
    void total_minor_league_batting_stats();
    void total_minor_league_pitching_stats();
    // Whether he still counts as a rookie in the league; afterwards the working total
    // of his role holds his totals of the league's current season.
    bool is_rookie_in_league(int32_t league);
    // The position (1 to 10) of the year's fielding record with the most games; on
    // equal games the one stored first. 0 without one.
    int32_t get_most_played_position_in_year(int32_t year, int32_t league, int32_t team);
    bool is_most_played_position_in_year(int32_t year, int32_t league, int32_t team, int32_t position);
    // The level of the year's split-1 record with the most innings (pitcher) or at-bats;
    // without one his league's level, else 6.
    int32_t get_main_level_in_year(int32_t year);
    // The season total in the league scaled to a full schedule at his club's pace; the
    // unscaled total when his club is missing, of another league or has not played.
    void project_batting_stats_to_season_end(int32_t league);
    void project_pitching_stats_to_season_end(int32_t league);
    // Reads a retired player's lists from retired.dat when only his summary is held.
    void load_records_if_needed();

    // --- questions over the records (player_league_history.cpp) ---
    bool is_first_season_with(int32_t year, int32_t team, int32_t league);
    bool has_stats_record_with_team(int32_t team);
    bool has_stats_record_with_team_in_year(int32_t team, int32_t year);
    bool has_major_league_record();
    bool has_real_stats_after_year(int32_t year);
    bool has_played_at_level(int32_t level, int32_t year);
    bool has_played_for_league_this_season(int32_t league, bool with_affiliates);
    bool has_played_for_league_in_year(int32_t league, int32_t year, int32_t sub_league);
    bool has_played_for_team_in_year(int32_t team, int32_t year);

    // --- league history and popularity (player_league_history.cpp,
    // player_popularity.cpp) ---
    // A yearly batting or pitching record has that league_id. A retired player's
    // records are read from retired.dat first when they are not in memory.
    bool has_played_in_league(int32_t league_id);
    // Recomputes national_pop, then local_pop from it; a locked player is left alone.
    void update_popularity();
    // Recomputes national_pop (0..6, 7 "Disliked" while suspended).
    void update_national_popularity();
    // How far his regular-season hitting of a year (level 0 any) stood above the
    // league's average OPS at his best position, park taken out: about -25 .. 25.
    // Always 0 for a pitcher.
    double calculate_season_performance(int32_t year, int32_t level);

    // --- values and grades (player_values.cpp) ---
    // Fills the target (null: his own values) from the true or shown ratings, judged by
    // the coach's preferences when one is given. The statistics parts, stats_mod and the
    // season performance of his own values are kept.
    void calculate_values(const class COACH* coach, PLAYER_VALUES* target, bool use_shown, bool count_as_starter);
    // The ratings value blended with his statistics of the last three seasons; kind 0
    // pitching, 1 overall. The statistics part of each kind is computed once and kept
    // (stats_value2, stats_value) until forced or the flag is cleared.
    int32_t blend_value_with_stats(double ratings_value, bool force, int32_t kind);
    // Both statistics parts worked out afresh (overall, then pitching), his records
    // totalled once for the two.
    void refresh_stats_values();
    // 20..80 within the league (0: the primary league); 0 without a league.
    int32_t get_ability_grade(int32_t for_league_id);
    int32_t get_potential_grade(int32_t for_league_id);
    // 0.5..5 in halves; 0 without a grade.
    double get_ability_stars(int32_t for_league_id);
    double get_potential_stars(int32_t for_league_id);
    // 1..7 by the ability stars in his league (3 without one).
    int32_t get_ability_class();
    // Sets expectation (1..9).
    void calculate_expectation();
    // --- roster-move morale and offers (player_roster_moves.cpp) ---
    // A morale event (player_morale.cpp): kinds 1..6 are dated events, 7..15 move the
    // team-performance component (7 and 13 may end in a trade demand), 16..28 the
    // team-transactions one (16 a popular player joins, 17 one leaves, 22 sent down,
    // 23 and 25 good moves, 24 designation or a move within the minors, 26 put on
    // waivers ...), 29..32 the player-performance one. Every write keeps the component
    // within its range. Other kinds change nothing.
    void apply_morale_event(int32_t kind);
    // Withdraws every offer made to him and forgets the best one; the offers stay with
    // the database.
    void clear_contract_offers();
    // A season of the last five with more than 4 saves in over 30% of his games.
    bool was_recent_closer() const;
    // The season's-end smoothing of the last two seasons' performance.
    void update_season_performance();
    double get_current_season_performance();
    // --- ranking lists ---
    // The level at which he spent most of the year: of his overall lines of that year,
    // the batting line with the most at-bats (a pitcher: the pitching line with the
    // most innings; the first wins a tie); without one his league's level, 6 without a
    // league.
    int32_t get_level_played_most(int32_t year);
    // The level his value fits (1 major league .. 6 rookie league) and, in *tentative,
    // whether only just: measured against the organisation's league when that league
    // plays ghost players in its minor leagues, else against his own league (50 when he
    // has none). Reads his pitching value (a pitcher) or overall value and the league's
    // value level of his best position.
    int32_t get_suggested_level(const class LEAGUE* organisation_league, bool* tentative);
    // Working fields of a ranking list: meaningful right after a ranking only.
    int32_t list_score = 0;
    int32_t list_level = 0;
    // --- development (model/generation/player_development.cpp) ---
    // Sets up the development context for him; the curve and event routines and
    // develop_current_player then work on him.
    void develop();

    // --- the roster code's judgement of a player (player_keep_weight.cpp) ---
    // Too good for a level: his value above the parent league's value level of his
    // position scaled by the league's level; always for a rookie league or a league
    // without a parent.
    bool is_above_league_level(const class LEAGUE* league);
    // The contract and career share of an organisation's keep adjustment: by salary
    // level, service time, Hall of Fame calibre and draft recency; 100 for a player who
    // must be active.
    double get_keep_weight(const class LEAGUE* league);


    // --- contracts, offers, demands, morale, willingness, replies and the daily
    // routine (player_contract_offers.cpp, player_contract_demands.cpp,
    // player_morale.cpp, player_willingness.cpp, player_offer_replies.cpp,
    // player_contract_events.cpp, player_daily_routine.cpp) ---
    // A veteran star (30 or older, ability class 5 or more) whose personal quirks make
    // him insist on a no-trade clause; fixed for a given player and age.
    bool wants_no_trade_clause();
    // The first open offer of the club and kind in his list, else a new one made with
    // the one-year default, added to the database and to his list.
    class CONTRACT_OFFER* get_or_create_offer(int32_t team_id, uint8_t offer_kind);
    // Puts an offer on his list in the order of the offers' ids, the order reading a
    // save lists them in: a new offer may take the slot of a withdrawn one.
    void attach_contract_offer(class CONTRACT_OFFER* offer);
    // Submits the offer: other submitted offers of the club are withdrawn.
    void register_contract_offer(class CONTRACT_OFFER* offer);
    class CONTRACT_OFFER* find_pending_offer_from(int32_t team_id, uint8_t offer_kind) const;
    bool has_pending_offer_from(int32_t team_id, uint8_t offer_kind) const;
    class CONTRACT_OFFER* find_accepted_offer_from(int32_t team_id, uint8_t offer_kind) const;
    bool has_best_offer_from(int32_t team_id) const;
    // The offer best_contract_offer_id names when it is a live, unwithdrawn offer of
    // his own list; null otherwise.
    class CONTRACT_OFFER* get_best_contract_offer() const;
    // Demands and club offers, returned by value and registered nowhere.
    class CONTRACT_OFFER get_contract_demand(int32_t team_id);
    class CONTRACT_OFFER get_minimum_contract_demand(int32_t team_id);
    class CONTRACT_OFFER get_negotiation_demand(int32_t team_id);
    class CONTRACT_OFFER make_contract_offer_for_team(int32_t team_id);
    class CONTRACT_OFFER get_extension_demand(int32_t team_id);
    // How much he likes a club (0..100) and how attached he is to it (0..100).
    int32_t rate_team_attractiveness(int32_t team_id, bool with_league_strength);
    int32_t get_team_attachment(int32_t team_id) const;
    // Morale 1..100; the components are clamped and written back.
    int32_t calculate_morale();
    bool has_recent_morale_event(int32_t kind) const;
    void give_award(int32_t award_league_id, int32_t sub_league_index, int32_t kind, int32_t award_position);
    // Yes-or-no judgements about his contract and place.
    bool would_accept_minor_league_contract(int32_t team_id, bool forced);
    bool refuses_offers_from(int32_t team_id);
    bool refuses_demotion(int32_t team_id);
    bool refuses_secondary_roster_removal();
    bool is_trade_protected() const;
    bool may_sign_with_league(int32_t league);
    bool will_test_free_agency(int32_t team_id);
    // Submissions of one club's offer he will hear before he stops negotiating.
    int32_t get_offer_patience(int32_t team_id);
    // The day's contract talks: answers, the best offer, signings.
    void handle_contract_events();
    // The daily routine: ageing, healing, rest, contract talks, illness and injuries,
    // drug tests, suspensions served as a free agent.
    void do_daily_update();
    void check_dl_eligibility();
    void check_injury();
    void apply_injury(const char* description, bool illness);
    void check_drug_suspension();

    // --- the plate-appearance record of a simulated game (player_plate_appearance_record.cpp) ---
    // A copy of the game's record in his plate-appearance log (and kept with his records when
    // second_log is set), remembered as last_plate_appearance until the plate appearance ends;
    // answers the copy, null when none could be stored.
    SHORT_BATTING_STATS* add_plate_appearance_record(const SHORT_BATTING_STATS* record, bool second_log);

    // --- the suspension mail (player_suspension_mail.cpp) ---
    // Tells the human manager of his club (nobody when the club has none) that he is
    // suspended for his games_suspended; drug_test adds that he failed a drug test.
    void post_suspension_message(bool drug_test);

    // --- totals of a split or period of the current season (player_period_totals.cpp) ---
    // Refills the working batting total for a STATS_SPLIT code: from the game lines for
    // 0 and 1 (the season), 6..17 (a month), 18..21 (all-star, spring training,
    // exhibition and playoff games), 25, 26 (home, road), 29, 30 (day, night); from the
    // plate-appearance log for 31..63 (pinch hitting, close and late, innings, outs,
    // runners, counts). League and level 0 mean any; a team above 0 keeps the games that
    // club played in; second is a second code (0 or 1 none). Other codes give an empty
    // total.
    void total_batting_stats_for_period(int32_t code, int32_t league, int32_t level, int32_t team, int32_t second);
    // The same for the working pitching total, from the game lines only (codes 0, 1, 4
    // to 21, 25 to 30); the second code is not used. Code 4 is this week, 5 last week.
    void total_pitching_stats_for_period(int32_t code, int32_t league, int32_t level, int32_t team, int32_t second);
    // A pitcher's opponents: the working batting total from plate appearances of batters
    // facing him (each with its batter_id set), for a code and a second code, where
    // codes 2 and 3 go by the batter's side. A team above 0 is the batters' club.
    void total_batting_stats_for_games(const PTRARRAY* records, int32_t code, int32_t league, int32_t level,
                                       int32_t team, int32_t second);
    // The game lines of games up to the reference game's date and of its type; split
    // matches lines of that split or of split 0. League, level and team 0 mean any.
    void total_batting_stats_by_date(const class SCHEDULED_GAME* game, int32_t league, int32_t level, int32_t team,
                                     int32_t split);
    void total_pitching_stats_by_date(const class SCHEDULED_GAME* game, int32_t league, int32_t level, int32_t team,
                                      int32_t split);
    // Sets hot or cold from his newest game lines of the league against the league's
    // marks and leaves the run's totals in the working total of his role, with the
    // game before the run in working_first_year. League 0 only clears the flags.
    void compute_recent_stats(int32_t league);

    // --- his records for a page's season-by-season table (player_record_collectors.cpp) ---
    // Each empties the output (which must have no delete callback) and appends his own
    // records that match, newest stored first. Year, league, level and team 0 mean
    // any; the split must equal the record's split exactly.
    void collect_batting_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level, int32_t team,
                                 int32_t split);
    void collect_pitching_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level, int32_t team,
                                  int32_t split);
    void get_batting_stat_lines(PTRARRAY* out, int32_t year, int32_t league, int32_t level, int32_t team,
                                int32_t split);
    void get_pitching_stat_lines(PTRARRAY* out, int32_t year, int32_t league, int32_t level, int32_t team,
                                 int32_t split);
    void collect_neutralized_batting_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level,
                                             int32_t team, int32_t split);
    void collect_neutralized_pitching_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level,
                                              int32_t team, int32_t split);
    // Fielding: position 0 any (designated hitter records included), no split test.
    void collect_fielding_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level, int32_t team,
                                  int32_t position);
    void collect_real_fielding_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level, int32_t team,
                                       int32_t position);
    void collect_neutralized_fielding_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level,
                                              int32_t team, int32_t position);
    // The player report's tables: the major league levels (1 and 7) or every other;
    // the level argument is not used.
    void collect_major_league_batting_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level,
                                              int32_t team, int32_t split);
    void collect_minor_league_batting_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level,
                                              int32_t team, int32_t split);
    void collect_major_league_pitching_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level,
                                               int32_t team, int32_t split);
    void collect_minor_league_pitching_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level,
                                               int32_t team, int32_t split);
    // Players made with new lie together in blocks of large pages (player_arena.cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

  private:
    // The counted lists of the stored record (player_lists.cpp). The lazy form reads a
    // retired player's events and scouting reports and skips every other list.
    bool read_lists(DATA_DEVICE* device, int32_t version, bool lazy);
    bool write_lists(DATA_DEVICE* device, int32_t version);
    void delete_owned_lists();
};

// --- grades of a value within a league (player_popularity.cpp) ---
// A grade as a whole step 0..7 and a fraction in twentieths of a step.
struct PLAYER_GRADE
{
    int32_t whole = 0;
    int32_t fraction = 0;
};
// The value against the league's sampled values of the position code (code 1 all
// pitchers, 2..9 fielders, 10 all hitters, 11..13 pitcher roles); with five samples
// or fewer against the league's value level of the code. No league: (4, 10).
PLAYER_GRADE value_to_league_grade(int32_t value, int32_t code, int32_t league_id);
// The value in the bands of a value level (1200 when the level is 0).
PLAYER_GRADE value_to_level_grade(int32_t value, int32_t level);

// --- the steps of a player's values (player_values.cpp) ---
// What an expected pitching line is worth by its ERA (below 0 for ERAs above 16).
double get_pitching_line_value(double era);
// A pitcher's value after his endurance and role (a starter with an ERA below 4.5
// gains, everyone else keeps a share, a tired arm at most 1300) plus hold and velocity.
double apply_pitcher_endurance(double value, int32_t endurance, bool starts, double era, int32_t hold,
                               int32_t velocity);
// 20..80 from a league grade pair.
int32_t get_scouting_grade(const PLAYER_GRADE& grade);
// 1..7 from ability stars.
int32_t get_ability_class_of_stars(double stars);
