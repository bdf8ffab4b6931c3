#pragma once
// One professional team: identity and colours, its place in a league and in an
// organisation of affiliated teams, its four roster groups, lineups, depth charts and
// pitching staff, the strategy its manager and general manager bring, its staff slots,
// finances and record, and the lists of its past seasons, game results, scouting
// reports and draft list.
//
// Every id slot holds 0 when empty. The team owns its TEAM_HISTORY, GAME_RESULT,
// SCOUTING_REPORT and DRAFT_LIST objects and its two uniform image caches;
// `player_list` only borrows players of the database.
#include <array>
#include <cstdint>
#include <memory>

#include "model/players/batting_stats.h"
#include "model/teams/game_strategy_fields.h"
#include "model/players/fielding_stats.h"
#include "model/players/pitching_stats.h"
#include "platform/calendar_date.h"
#include "platform/data_device_client.h"
#include "platform/image.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class CONTRACT_OFFER;
struct TEAM_KEPT_ORGANIZATION;
struct RGBA_TEXTURE;
class FOLDER;
class DATA_DEVICE;
class DATABASE;
class DRAFT_LIST;
class LEAGUE;
class MESSAGE;
class PLAYER;
class TEAM_HISTORY;
class SQL_COLUMN_SETTER;

constexpr int32_t TEAM_MAX_AFFILIATES = 20;
constexpr int32_t TEAM_ROSTER_SIZE = 200;
// Days a player signed by a club counts down in signing_hold_days (set at the signing).
constexpr uint8_t TEAM_SIGNING_HOLD_DAYS = 90;
// teams.dat keeps only the first 166 disabled-list slots, so no player may ever sit
// in a slot beyond them.
constexpr int32_t TEAM_STORED_DISABLED_LIST_SLOTS = 166;
constexpr int32_t TEAM_CHART_COUNT = 4;          // vs RHP, vs LHP, vs RHP+DH, vs LHP+DH
constexpr int32_t TEAM_DEPTH_CHART_ENTRIES = 13; // by position code 0..12
constexpr int32_t TEAM_LINEUP_SPOTS = 9;
constexpr int32_t TEAM_DAYS_PER_WEEK = 7;
constexpr int32_t TEAM_INNING_GROUPS = 4; // innings 1-3, 4-6, 7-8, 9 and later
constexpr int32_t TEAM_SCORE_SITUATIONS = 9;
constexpr int32_t TEAM_SCOUT_SLOTS = 5;
constexpr int32_t TEAM_RESERVED_VALUES = 5;
// The value of keep_identity_mark that makes the random city and nickname passes of
// world creation leave a team alone.
constexpr int64_t TEAM_KEEP_IDENTITY = 100;

// Newest teams.dat data version; the writer always writes it.
constexpr int32_t TEAM_DATA_VERSION = 4;
// State of the teams.dat being read: its header's data version, and the reduced-load
// flag (a game whose world.dat has format version 3 or lower, or a world template),
// under which team records end after the team histories. The loader sets both before
// it reads the team records; TEAM::get_from_data_device follows them.
extern int32_t teams_data_version;
extern bool teams_reduced_load;
// Back to TEAM_DATA_VERSION and a full load (tests, and a new or closed game).
void reset_team_reading_state();
// Set only while a user-asked computer set-up of a club runs: a human-run club then
// answers is_computer_controlled as a computer-run one would.
extern bool computer_gm_forced;

// Staff jobs (STAFF_JOB).
enum STAFF_JOB : int32_t
{
    STAFF_JOB_NONE = 0,
    STAFF_JOB_GENERAL_MANAGER = 1,
    STAFF_JOB_MANAGER = 2,
    STAFF_JOB_BENCH_COACH = 3,
    STAFF_JOB_PITCHING_COACH = 4,
    STAFF_JOB_HITTING_COACH = 5,
    STAFF_JOB_SCOUTING_DIRECTOR = 6,
    STAFF_JOB_SCOUT_1 = 7,
    STAFF_JOB_SCOUT_5 = 11,
    STAFF_JOB_TEAM_DOCTOR = 12,
    STAFF_JOB_OWNER = 13,
};

// Pitching-staff role codes.
enum TEAM_PITCHING_ROLE : int32_t
{
    TEAM_ROLE_NONE = 0,
    TEAM_ROLE_ROTATION = 1,
    TEAM_ROLE_SPOT_STARTER = 2,
    TEAM_ROLE_MOP_UP = 3,
    TEAM_ROLE_MIDDLE_RELIEF = 4,
    TEAM_ROLE_SETUP = 5,
    TEAM_ROLE_CLOSER = 6,
};

// A place of a depth-chart entry besides the starter.
struct TEAM_DEPTH_PLACE
{
    int32_t player_id = 0;
    int16_t starts = 0;   // how often a utility player starts; 0 elsewhere
    int16_t reserved = 0; // kept 0, stored
};

// One position of a depth chart.
struct TEAM_DEPTH_CHART_ENTRY
{
    int32_t starter = 0;
    TEAM_DEPTH_PLACE utility1;
    TEAM_DEPTH_PLACE utility2;
    TEAM_DEPTH_PLACE defensive_sub;
    TEAM_DEPTH_PLACE spare; // never set; stored
};

// One batting-order spot of a lineup.
struct TEAM_LINEUP_SPOT
{
    int32_t player_id = 0;
    uint8_t position = 0; // PLAYER_POSITION, 0 = none
};

struct TEAM_PITCHING_STAFF
{
    int32_t rotation[6] = {};
    int32_t mop_up[2] = {};
    int32_t middle_relief[4] = {};
    int32_t setup[4] = {};
    int32_t closers[2] = {};
    int32_t spot_starters[2] = {};
    uint8_t spot_start_pct[2] = {}; // 0..100: starts when at least a d100 draw
    uint8_t rotation_size = 0;
    uint8_t next_starter = 0;  // 1-based rotation slot
    uint8_t rotation_mode = 0; // 1 "Strict Order", else "Start highest rested starter"
};

// The 23 in-game strategy settings of one inning group and score situation (the same
// settings as a manager's).
struct TEAM_STRATEGY
{
    GAME_STRATEGY_FIELDS(GAME_STRATEGY_DECLARE_FIELD)
};

// Preferences copied from the general manager.
struct TEAM_GM_PREFERENCES
{
    uint8_t num_pitchers = 0;
    uint8_t num_hitters = 0;
    int32_t favor_speed_to_power = 0;
    int32_t favor_avg_to_obp = 0;
    int32_t favor_defense_to_offense = 0;
    int32_t favor_pitching_to_hitting = 0;
    int32_t favor_veterans_to_prospects = 0;
};

// Won-lost record and standings values.
struct TEAM_RECORD
{
    int16_t g = 0;
    int16_t w = 0;
    int16_t l = 0;
    int16_t pos = 0;
    double pct = 0.0;
    double gb = 0.0;
    int16_t streak = 0;
    int16_t magic_number = 0;
};

// One season's finances (whole currency units).
struct TEAM_FINANCES
{
    int32_t gate_revenue = 0;
    int32_t media_revenue = 0;
    int32_t merchandising_revenue = 0;
    int32_t other_revenue = 0;
    int32_t revenue_sharing = 0;
    int32_t playoff_revenue = 0;
    int32_t cash = 0;
    int32_t player_expenses = 0;
    int32_t staff_expenses = 0;
    int32_t stadium_expenses = 0;
    int32_t attendance = 0;
    int16_t fan_interest = 0; // 1..100
    int16_t fan_loyalty = 0;  // 0..10
    int16_t fan_modifier = 0;
    double ticket_price = 0.0;
    int32_t media_contract = 0;
    int32_t media_contract_expires = 0;
    int32_t budget = 0;
    int32_t previous_balance = 0;
    int16_t market = 0;
    int16_t owner_expectation = 0;
    int32_t scouting_budget = 0;
    int32_t scouting_amateur = 0;
    int32_t scouting_major = 0;
    int32_t scouting_minor = 0;
    int32_t scouting_international = 0;
};

// A world template's id map: for each kind of object a list of (new id, old id) pairs.
struct TEAM_ID_PAIR
{
    int32_t new_id = 0;
    int32_t old_id = 0;
};

struct TEAM_ID_LIST
{
    const TEAM_ID_PAIR* pairs = nullptr; // null: the kind is not mapped
    int32_t count = 0;
};

struct TEAM_ID_MAP
{
    TEAM_ID_LIST parks;
    TEAM_ID_LIST teams;
    TEAM_ID_LIST players;
    TEAM_ID_LIST leagues;
    TEAM_ID_LIST coaches;
    TEAM_ID_LIST nations;
};

// The new id of the first pair whose old id is `id`; the id itself when it is 0, has
// no pair, or the list is missing.
int32_t translate_team_map_id(const TEAM_ID_LIST& list, int32_t id);

// The team module's name buffer: the last page name or link written by
// TEAM::get_html_file_name, TEAM::get_report_file_name or TEAM::make_html_link.
const char* get_team_name_buffer();

// The computer general manager's run over every club of the open game, in slot order
// (team_computer_manager.cpp).
void run_computer_managers(bool respect_settings);

// A sweep of the computer managers over every club (the daily run, the run after a
// draft or the retirements). While one is open, an affiliate whose pass ran inside its
// parent's pass earlier in the sweep and left its charts alone is not run again on its
// own turn while its slots are as that pass left them: nothing between the two passes
// touches its players, so the second would read the same and write the same
// (team_computer_manager.cpp). A sweep opened inside another ends the outer one's
// spared passes.
class MANAGER_SWEEP
{
  public:
    MANAGER_SWEEP();
    ~MANAGER_SWEEP();
    MANAGER_SWEEP(const MANAGER_SWEEP&) = delete;
    MANAGER_SWEEP& operator=(const MANAGER_SWEEP&) = delete;
    // The passes all sweeps have spared so far.
    static int64_t spared_passes();

  private:
    uint64_t outer;
};

// Whether one of the first `count` slots holds `id`: sixteen slots compared at once, the
// roster questions ask it for every player of an organisation (team.cpp).
bool team_slots_hold(const int32_t* slots, int32_t count, int32_t id);

// True when one of the array's items is `item`.
bool ptrarray_contains(const void* item, const PTRARRAY& array);
// Removes the first occurrence of the item, keeping the order; false when absent.
bool ptrarray_remove_item(const void* item, PTRARRAY* list);

class TEAM final : public DATA_DEVICE_CLIENT
{
  public:
    TEAM(const char* name = nullptr, const char* abbr = nullptr, const char* nickname = nullptr);
    // Not virtual: the owner deletes teams as TEAM. Frees histories, game results,
    // scouting reports, draft lists and the image caches.
    ~TEAM();
    TEAM(const TEAM&) = delete;
    TEAM& operator=(const TEAM&) = delete;

    // --- teams.dat record (team_storage.cpp) ---
    // Reads under teams_data_version and teams_reduced_load.
    bool get_from_data_device(DATA_DEVICE* device) override;
    // Always writes the newest form (TEAM_DATA_VERSION). The disabled list is compacted
    // first, so no player is lost beyond the stored slots.
    bool put_to_data_device(DATA_DEVICE* device) override;
    // The same read with the version and the reduced-load flag given.
    bool read_team_record(DATA_DEVICE* device, int32_t data_version, bool reduced_load);

    // --- team files of online leagues (team_files.cpp) ---
    // "team_<id>.vorn", the file's name in the game's import and export folder.
    KWEL_STRING get_team_file_name() const;
    // Writes the organisation's file for this club: to a temporary name first, every
    // write and the close checked, then renamed over the previous file. False when
    // anything failed; the previous file then stays whole and no temporary is left.
    bool export_team_file();
    // Reads the club's file of the import and export folder into this club, its
    // affiliates and the objects it names; 0 when imported, else the refusal's code,
    // the game then unchanged.
    uint16_t import_team_file();
    // The team body of the file; false at the first failed write or read. A body that
    // does not read whole changes nothing.
    bool put_team_file_body(DATA_DEVICE* device);
    bool get_team_file_body(DATA_DEVICE* device);
    // Disposes of the club's file after an import: removed, or renamed with
    // ".imported_" and the local date and time.
    void delete_team_file();
    bool mark_team_file_imported();

    // --- names and colours ---
    // `name`, or `name` + " " + `nickname` when asked and the nickname is not empty;
    // " " when the team has no name text.
    KWEL_STRING get_name(bool with_nickname) const;
    // The name of the first history entry of that year that has one, else get_name.
    KWEL_STRING get_name_in_year(int32_t year, bool with_nickname) const;
    int32_t get_background_color() const { return background_color; }
    int32_t get_text_color() const { return text_color; }
    void set_background_color(int32_t colour) { background_color = colour; }
    void set_text_color(int32_t colour) { text_color = colour; }
    // The uniform colours: when unset (0) they take the team colour named and keep it.
    int32_t get_cap_main_color();
    // Unset (0): chosen once, mostly the background colour, now and then the text colour.
    int32_t get_cap_visor_color();
    // After loading: every team and uniform colour opaque (top byte 0xFF), unset uniform
    // colours taken from the team colours.
    void normalize_colors();
    int32_t get_jersey_main_color();
    int32_t get_jersey_secondary_color();
    int32_t get_jersey_pin_stripes_color();
    void set_cap_main_color(int32_t colour)
    {
        ballcaps_main_color = colour;
        cap_texture.reset();
    }
    void set_cap_visor_color(int32_t colour)
    {
        ballcaps_visor_color = colour;
        cap_texture.reset();
    }
    void set_jersey_main_color(int32_t colour)
    {
        jersey_main_color = colour;
        jersey_texture.reset();
    }
    void set_jersey_secondary_color(int32_t colour)
    {
        jersey_secondary_color = colour;
        jersey_texture.reset();
    }
    void set_jersey_pin_stripes_color(int32_t colour)
    {
        jersey_pin_stripes_color = colour;
        jersey_texture.reset();
    }
    // --- default colours of world creation (data_io/creation/team_colours.cpp) ---
    // The customary palette of a real major-league club whose nickname (or, for one
    // club, whose name) this team carries: the background, third and text colours
    // from the loaded skin. Other teams keep their colours.
    void set_default_colours();
    // As an unsigned 16-bit number: a team without a style reads 65535.
    // The signed style: -1 none chosen.
    int16_t get_jersey_id() const { return jersey_id; }
    // Sets the style and drops the cached jersey image.
    void set_jersey_id(int16_t style);

    // --- roster groups ---
    int16_t count_roster() const;
    int16_t count_active_roster() const;
    int16_t count_40_man_roster() const;
    int16_t count_roster_players_not_active() const;
    bool is_on_active_roster(int32_t player_id) const;
    bool is_on_40_man_roster(int32_t player_id) const;
    bool is_on_disabled_list(int32_t player_id) const;
    // Puts the id into the first empty stored slot (0..165) of the disabled list; false
    // when the id is not positive, is on the list already, or no stored slot is free.
    bool add_to_disabled_list(int32_t player_id);
    // Moves the disabled-list players to the front, in their order; empty slots after.
    void compact_disabled_list();
    // Zeroes every 40-man slot with his id and clears his is_on_secondary flag.
    void remove_from_40_man_roster(PLAYER* player);
    // Players of player_list at the position (for pitchers, `position` 1, the role).
    int16_t count_players_at_position(int32_t position) const;

    // --- roster groups and the organisation (team_rosters.cpp) ---
    // Takes the player off the active roster and disabled list (and off the roster and
    // the 40-man roster when asked), leaving holes, and out of every lineup, depth
    // chart, pitching-staff slot and seven-day entry; clears his mirrored flags unless
    // this is an all-star team.
    void remove_player_from_rosters(PLAYER* player, bool from_roster, bool from_forty_man);
    // Off this team and his own team, to free agency with his roster state reset;
    // full_reset also clears his contract, protection, claim and morale.
    void remove_player_from_organization(PLAYER* player, bool full_reset, bool with_fan_reaction);
    // Into the first free roster slot. False when the roster is full; nothing changes
    // then (the caller refuses the move).
    bool add_player_to_organization(PLAYER* player);
    // Onto the roster and, when there is room, the active roster. False (nothing
    // changed) for a full roster.
    bool add_player_to_roster(PLAYER* player);
    // Removes and deletes the single-game players of player_list.
    void remove_temporary_players();
    // Gives the player a number no other player the team holds (roster, active roster,
    // disabled list) wears, when his own is taken: the next free one up to 99, then
    // from 1. Above 99 or none free: kept.
    void fix_uniform_number(PLAYER* player);
    bool is_uniform_number_free(int32_t number, const PLAYER* player) const;
    // The same for the whole team after a rebuild of its groups: of the players who
    // wear one number, the first keeps it (active players first, then the rest of the
    // roster, then the disabled list, each in slot order) and each other gets a free one
    // in the single fix's order.
    void fix_uniform_numbers();
    // Top team only: sends stray free agents away, sets is_active and the contracts of
    // active players, the 40-man and disabled flags and designations.
    void check_organization_contracts();
    // Top team only: the day's flags, service time, options and waiver counters.
    void update_roster_status_daily();
    // This team claims the waived player; true when the claim stands.
    bool claim_player_off_waivers(PLAYER* player);
    // check_organization_contracts over player_list as it stands, when it lists the
    // organisation's players as build_organization_player_list would list them.
    void check_listed_organization_contracts();

    // player_list builders: each empties the list and adds the resolved players.
    void build_roster_player_list();
    void build_active_roster_player_list();
    // Whether player_list holds what build_active_roster_player_list would put there now:
    // the men of the active slots the database holds, in slot order, none of them a
    // retired man whose records the look-up would read first. And the build unless it
    // does: a game's set-up and end each want the list, and the list they find is most
    // often the one just built (building it again resolves every man of the club).
    bool is_active_roster_player_list_built() const;
    void build_active_roster_player_list_unless_built();
    // Closes the club's season (team_season_history.cpp): a new history season with
    // its record, money, totals, best players, playoffs, roster and season score, the
    // manager's own season entry, and the human manager's notice of his score.
    void record_season_history();
    // The human manager's season score 0..100 from the record and the playoffs against
    // the owner's expectation (this season's, else last season's).
    int32_t compute_manager_season_score(bool this_season) const;
    // The season's batting, pitching and fielding totals and the standings record back
    // to zero (the records' keys stay), for a new season or a new division.
    void clear_team_stats();
    void build_40_man_player_list();
    void build_disabled_list_player_list();
    void build_reserve_player_list();
    void build_organization_player_list();
    void build_affiliates_player_list();

    TEAM* get_parent_team(DATABASE* database = nullptr) const;
    int32_t get_head_scout_id() const;
    // The affiliate teams, lowest level number (the highest league) first.
    void get_affiliates_sorted(PTRARRAY* list) const;
    bool is_lowest_affiliate() const;
    // Appends the staff's coaches (COACH*): head scout, manager, general manager,
    // pitching coach, hitting coach, bench coach, doctor, scouts; not the owner. The
    // coaches of the given database (the open game's when none is given).
    void get_staff_members(PTRARRAY* list, const DATABASE* database = nullptr) const;
    void get_organization_staff_members(PTRARRAY* list) const;
    void apply_morale_event_to_all(int32_t kind);
    // The day's roster review under the morale system (team_player_moods.cpp): each
    // active player's role against the one he expects moves his role morale, unhappy
    // veterans complain or ask to be traded, contented ones in their last contract year
    // ask for an extension, fading veterans announce their retirement; out of season the
    // moods drift back. Nothing while the world's morale option is off.
    void update_player_roles_morale();
    void apply_fan_reaction_to_player_move(PLAYER* player, bool leaving, int32_t extension_flag);
    bool uses_designated_hitter() const;
    bool is_forty_man_roster_over_limit() const;
    int16_t count_foreign_pitchers_on_active_roster() const;
    int16_t count_foreign_hitters_on_active_roster() const;
    bool can_add_foreigner(const PLAYER* player, const LEAGUE* league, int32_t pitchers, int32_t hitters) const;
    bool is_organization_in_regular_season() const;
    bool is_opening_day_in_organization() const;
    bool has_just_signed_player();
    int32_t count_protected_players();
    // Deletes the team's scouting reports, and its parent's unless a human runs it.
    void clear_scouting_reports();
    // The players' team_values as the coach judges them (the list defaults to player_list).
    void calculate_player_value(int32_t coach_id, PLAYER* player, bool use_shown);
    void calculate_player_values(int32_t coach_id, PTRARRAY* list, bool use_shown);
    // For the trade code: sorts player_list by overall value and picks the first (or a
    // later) player fitting a position or role code: 10 DH, 11 SP, 12 RP, 13 CL, else
    // that position.
    PLAYER* get_best_player_for_role(int32_t code);
    PLAYER* get_second_best_player_for_role(int32_t code);
    // More than two of the list's best six players (by overall value) are above 33.
    static bool has_aging_core(PTRARRAY* list);
    // The last season's percentage times 1000 (the current record without history);
    // also kept in last_season_pct.
    int64_t compute_last_season_pct();

    // --- roster moves, releases and waivers, roster cuts, the 40-man roster and the
    // affiliates (team_roster_moves.cpp, team_releases.cpp, team_roster_cuts.cpp,
    // team_affiliates.cpp). Each refusal answers false and changes nothing. ---
    // Signs the player (a minor league signing of a top team may go to an affiliate with
    // room); season year 0 is the league's. Writes no transaction line.
    bool sign_free_agent(PLAYER* player, const CONTRACT_OFFER* offer, int32_t season_year, bool to_active_roster,
                         bool ignore_roster_limit, bool no_redirect);
    // Completes a minor league team's active roster with single-game players, and gives
    // them pitching-staff slots and depth-chart places.
    void fill_with_ghost_players();
    void void_option_year(PLAYER* player, bool by_player);
    void exercise_option_year(PLAYER* player, bool by_player);
    bool activate_from_disabled_list(PLAYER* player);
    bool place_on_disabled_list(PLAYER* player, bool sixty_day);
    bool add_to_40_man_roster(PLAYER* player);
    bool place_on_reserve_roster(PLAYER* player);
    // Moves the player from his team to the target team (the team called on plays no part).
    bool demote_player(PLAYER* player, int32_t target_team_id);
    // Writes the lines of a move between two teams; changes nothing else.
    void record_player_move(PLAYER* player, int32_t from_team_id, int32_t to_team_id);
    bool add_to_active_roster(PLAYER* player);
    void place_on_waivers(PLAYER* player, bool irrevocable);
    void designate_for_assignment(PLAYER* player);
    void designate_and_waive(PLAYER* player, bool irrevocable);
    void make_free_agent(PLAYER* player);
    // Releases him and charges the money still owed to the paying team.
    void release_player(PLAYER* player, bool record);
    // Before the arbitration hearings: a computer-run club whose next season's payroll,
    // staff and scouting pass that season's budget and cash releases its least valuable
    // players who would be awarded a contract and are not above the league's average at
    // their place, until the rest fits or none is left. Answers how many it let go.
    int32_t non_tender_over_budget();
    void release_ineligible_players();
    // The computer's disabled-list moves over player_list (the organisation's players).
    int32_t update_disabled_list();
    // Releases the least useful players of an organisation that holds too many; true
    // when anyone was released.
    bool manage_roster_changes();
    // Rebuilds the 40-man roster from player_list (the organisation's players).
    void manage_40_man_roster();
    // Spreads the players over the affiliates, highest level first; the list is
    // shortened by every player placed.
    void assign_players_to_affiliates(PTRARRAY* players, bool redistribute_all);

    // --- history lines (team_history_lines.cpp) ---
    // Records a transaction in the team's files and day texts and, with to_league, in
    // the league's; 0 (nothing recorded) while the database suppresses transaction lines.
    int32_t add_transaction(const char* text, bool major, bool to_league);
    int32_t add_team_news(const char* text, bool to_league);
    int32_t add_injury_line(const char* text);

    // --- pitching staff ---
    int32_t get_pitching_staff_role(int32_t player_id) const;
    void remove_from_pitching_staff(int32_t player_id);
    void remove_from_pitching_role(int32_t role, int32_t player_id);

    // --- depth charts, lineups, 7-day lineups and the game lineup (indexes outside
    // chart 0..3, day 0..6, spot 0..8, entry 0..12 are ignored) ---
    void remove_from_depth_chart_entry(int32_t chart, int32_t entry, int32_t player_id,
                                       bool with_defensive_substitute);
    // place: 0 starter, 1 utility 1, 2 utility 2, 3 defensive substitute.
    void set_depth_chart_player(int32_t chart, int32_t entry, int32_t player_id, int32_t place);
    void move_depth_chart_player(int32_t chart, int32_t target_entry, int32_t player_id, int32_t source_entry,
                                 int32_t source_place);
    void remove_from_lineup(int32_t lineup, int32_t player_id);
    void swap_lineup_spot(int32_t lineup, int32_t player_id, int32_t spot);
    void set_lineup_position(int32_t lineup, int32_t player_id, int32_t position);
    void remove_from_seven_day_lineup(int32_t day, int32_t player_id);
    void put_in_seven_day_lineup(int32_t day, int32_t player_id, int32_t spot);
    void set_seven_day_starter(int32_t day, int32_t player_id);
    void swap_seven_day_lineup_spot(int32_t day, int32_t player_id, int32_t spot);
    void set_seven_day_lineup_position(int32_t day, int32_t player_id, int32_t position);
    bool is_in_game_lineup(int32_t player_id) const;
    void remove_from_game_lineup(int32_t player_id);
    void put_in_game_lineup(int32_t player_id, int32_t spot, bool forced);
    void swap_game_lineup_spot(int32_t player_id, int32_t spot);
    void set_game_lineup_position(int32_t player_id, int32_t position);

    // --- staff ---
    bool has_staff_position(int32_t job) const;
    int32_t get_staff_id(int32_t job) const;
    int32_t get_staff_job(int32_t person_id) const;

    // --- organisation ---
    bool has_affiliates() const;
    // With relink the affiliate's parent link and its players' and coaches'
    // organisation ids follow (the open game's database).
    void add_affiliate(int32_t team_id, bool relink);
    // Rewrites the affiliate slots from the top level down (stable among equal levels);
    // ids that name no club in the database keep their order after the others.
    void sort_affiliates_by_level(DATABASE* database);
    void remove_affiliate(int32_t team_id, bool relink);

    // --- payroll and budget (team_finances.cpp) ---
    // The organisation's staff salaries under the world's coaching and scouting systems.
    int32_t compute_staff_salaries() const;
    // This season's salaries of the organisation (rebuilds player_list); with_offers adds
    // the made offers to free agents that still stand.
    int32_t compute_payroll(bool with_offers);
    // build_organization_player_list for the payroll's walks; inside a payroll scope of
    // the club (model/teams/payroll_scope.h) only its first walk lists the organisation.
    void list_organization_for_payroll();
    // compute_payroll(false) for the charge of each game (the same money): from the
    // organisation's players kept since the last call while the club's and its
    // affiliates' rosters, its active roster, its affiliates and the database's records
    // of those players are all as they were; player_list is not touched.
    int32_t compute_game_payroll();
    int32_t get_pending_free_agent_offers() const;
    // The average current salary of the organisation's players under a major contract.
    int32_t get_average_salary();
    // Budget left for the rest of the season, the payroll of the given list (or of the
    // organisation) charged for the share of the season still to play.
    int32_t compute_available_budget(const PTRARRAY* list, bool with_offers);
    // The projected balance of the season (the finances tab).
    int32_t project_season_balance(const PTRARRAY* list);
    // The share of the league's season still to play: 1 in the offseason or when the
    // league schedules no games.
    double get_remaining_season_share() const;
    // --- next season and affordability (team_affordability.cpp) ---
    // Next season's salaries: contracts running on, extensions, the renewals of players
    // going to arbitration, and the offers that stand (rebuilds player_list).
    int32_t compute_next_season_payroll();
    // What one of the organisation's players adds to next season's payroll, as
    // compute_next_season_payroll counts him (offers aside).
    int32_t get_next_season_salary(const class PLAYER& player) const;
    // Next season's money left after `next_payroll`, the staff's salaries and scouting,
    // the cash counted in unless the owner decides the budget; below 0 when it falls
    // short.
    int64_t get_next_season_money(int64_t next_payroll) const;
    // Money the club may still spend this season or next, never below 0 and within the
    // salary cap's room.
    int32_t get_money_available(bool for_next_season);
    int32_t get_money_available_now();
    // Whether the budget and the salary cap hold the offer; a computer-run club also
    // needs it within its own valuation of the player.
    bool can_afford_contract(const class CONTRACT_OFFER& offer);
    bool can_afford_player_contract(const class PLAYER_CONTRACT& contract);
    // The contract page's check of an offer of more than one year.
    bool can_budget_multi_year_offer(const class CONTRACT_OFFER& offer);
    // At most twice the yearly average the club would offer the player itself.
    bool is_offer_within_valuation(const class CONTRACT_OFFER& offer);
    // get_money_available(false) and can_afford_contract for this season's payroll with
    // offers (compute_payroll(true)) worked out already, nothing changed since; they
    // rebuild player_list as the full forms do.
    int32_t get_money_available_for_payroll(int64_t payroll);
    bool can_afford_contract_for_payroll(const class CONTRACT_OFFER& offer, int64_t payroll);
    // Both forms of can_afford_contract; a null payroll is worked out when needed.
    bool can_afford_offer(const class CONTRACT_OFFER& offer, const int64_t* known_payroll);
    // --- one payroll per affordability check (team_finances.cpp) ---
    // compute_available_budget of the organisation for its payroll already worked out.
    int32_t compute_available_budget_for_payroll(int64_t payroll);
    // What one player of the organisation adds to compute_payroll, and to the payroll
    // compute_available_budget works out for a list holding him.
    void get_payroll_shares(const PLAYER* player, int32_t* payroll_share, int32_t* listed_share) const;

    // --- finances, fans and history ---
    int32_t get_fan_interest() const;
    int32_t get_net_income() const;
    int32_t compute_balance() const;
    int32_t get_last_season_playoff_result() const;
    int32_t count_championships() const;
    int32_t get_history_sub_league_id(int32_t year) const;
    bool has_played_in_league(int32_t league_id) const;
    // --- the year range of the history pages (team_history_years.cpp) ---
    // Whether the club belongs to the league now or has a history season in it (one
    // rule for the report run and the history pages; removed and all-star clubs too).
    bool was_in_league(int32_t league_id) const { return has_played_in_league(league_id); }
    // The year of the first history season (when it is of the league, or none is
    // given); otherwise the first season year of the league (the club's own for 0).
    int32_t get_first_year(int32_t league) const;
    // With active clear and history present, the year of the last history season (of
    // the league, or none given); otherwise the league's current season year.
    int32_t get_last_year(int32_t league, bool active) const;
    // The other full names the club had in its current league, oldest first, joined by
    // ", "; empty when none.
    KWEL_STRING get_other_names() const;

    // --- record splits (team_record_split.cpp) ---
    // The won-lost record over the team's played games of one game type (GAME_TYPE) in
    // its league, newest first, limited by a split code: 0 all, 1 home, 2 away, 3 extra
    // innings, 4 one-run games, 5..16 the months January..December, 19 / 20 against a
    // left / right-handed starter, 21 the last ten games, 22 the last game; 17, 18 and
    // any other code count nothing. Opponent 0 means any. A tie counts as a loss; only
    // g, w, l and pct are set, every other field is zeroed.
    void compute_record_split(TEAM_RECORD* out, int32_t game_type, int32_t split, int32_t opponent_id) const;
    // The records of several splits at once (out[i] of splits[i]) from one walk of the
    // club's games, each as compute_record_split gives it.
    void compute_record_splits(TEAM_RECORD* out, int32_t game_type, const int32_t* splits, int32_t count,
                               int32_t opponent_id) const;

    // --- leaders, year totals and the league record (team_leaders.cpp) ---
    // The club's leaders of a statistic code in a year (0 the current season, then of
    // the active players) among players with a line for the club that year, sorted by
    // the code's leader order. Kinds as the league's leader lists: batting and fielding
    // 1 rookies, 2 everybody who played; pitching 1 relievers, 2 rookies, 3 everybody.
    void build_stat_leaders_list(PTRARRAY* list, int32_t code, int32_t position, int32_t kind, int32_t year);
    // The same list (kind 0, every position) of a year (0 the current season) from
    // candidates whose working batting or pitching totals already hold their overall
    // totals with the club for that year: a page that shows many codes totals each
    // player once. Past years ask the minimums of the league's schedule. With keep_top
    // above 0 only the first keep_top places are sorted (as the whole sort places them);
    // the rest follow.
    void select_season_stat_leaders(PTRARRAY* list, const PTRARRAY& candidates, int32_t code,
                                    int32_t year = 0, int32_t keep_top = 0) const;
    // Whether a code's club leaders must reach a minimum of playing time (a rate).
    static bool stat_asks_minimum(int32_t code);
    // Whether a player whose working totals hold his season with a club may lead one of
    // its codes: he played, and with `minimum` reached 3.1 plate appearances (batting) or
    // one inning (pitching) per game of `games`.
    static bool may_lead_season_stat(const PLAYER& player, bool batting, bool minimum, int32_t games);
    // One new PLAYER_LEAGUE_LEADER (player id, year, value) per qualifying season with
    // the club, sorted; the caller deletes the entries. Fielding codes give none.
    // `players`, when given, are the club's players (collect_players_with_record) the
    // lists walk instead of every player of the game: a page of many codes finds the
    // club's players once.
    void build_season_leaders_list(PTRARRAY* list, int32_t code, int32_t position,
                                   const PTRARRAY* players = nullptr);
    // Players by their career totals with the club, sorted.
    void build_career_leaders_list(PTRARRAY* list, int32_t code, int32_t position,
                                   const PTRARRAY* players = nullptr);
    // Every player of the game with a batting or pitching line for the club, in the
    // game's order.
    void collect_players_with_record(PTRARRAY* players) const;
    // A year's totals and record into the work blocks: the season's own blocks for the
    // league's current season, else the history entries of that year.
    void compute_year_stats(int32_t year);
    // The all-time won-lost record in a league into work_record, with the seasons in
    // the playoffs in its streak and the titles in its magic_number.
    void compute_league_record(int32_t league);

    // --- draft list ---
    DRAFT_LIST* find_draft_list(int32_t list_key, int32_t rank) const;
    bool draft_list_reaches_rank(int32_t list_key, int32_t rank) const;
    void swap_draft_list_players(int32_t player_a, int32_t player_b, int32_t list_key);
    void renumber_draft_list(int32_t list_key);
    void delete_draft_lists();
    void delete_scouting_reports();

    // --- computer lineups, depth charts and the next starter (team_depth_charts.cpp,
    // team_lineups.cpp); lineup, pitching staff, staff job and draft list editing
    // (team_editing.cpp). Every index outside its range makes an editing call do nothing.
    // Chart 0..3: who starts at each position, two utility players with their starts
    // codes and a defensive substitute; rebuild_list refills player_list from the active
    // roster; from_lineup takes the starters from the lineup of the same index.
    void build_depth_chart(int32_t chart, bool rebuild_list, bool from_lineup);
    // The batting order of the chart's starters. False for a bad index or when the
    // starters run out (the spots set so far stay).
    bool build_lineup(int32_t lineup, bool rebuild_list, bool traditional);
    // All four lineups under the world's lineup selection; true when all four filled.
    bool build_all_lineups(bool rebuild_list);
    // The 1-based rotation slot of the next starter, also kept in pitching_staff.
    int32_t choose_next_starter();
    void clear_lineup(int32_t lineup);
    void clear_depth_chart(int32_t chart);
    // Every pitcher slot and both spot-start percentages; the rotation settings stay.
    void clear_pitching_staff();
    void clear_manager_strategies();
    void clear_gm_preferences();
    // Drops the player on a batting-order spot (the team page's drag and drop).
    void set_lineup_spot(int32_t lineup, int32_t player_id, int32_t spot);
    // Moves the pitcher from one role slot to another, swapping with its occupant.
    void move_pitching_staff_player(int32_t from_role, int32_t from_slot, int32_t player_id, int32_t to_role,
                                    int32_t to_slot);
    // Puts the pitcher into a role slot; a rotation pitcher holds no other slot.
    void set_pitching_staff_slot(int32_t role, int32_t player_id, int32_t slot);
    // Appoints the coach (STAFF_JOB 1..12); the holder of that job takes the coach's old
    // job, scout slots included, and the coach's tasks are dropped.
    void assign_staff_job(int32_t coach_id, int32_t job);
    // Appoints without a swap; the coach keeps his tasks.
    void set_staff_job(int32_t coach_id, int32_t job);
    // List key 0 puts him on every list 1..list_count that lacks him, at its lowest free rank.
    void put_player_on_draft_list(int32_t player_id, int32_t list_key, int32_t rank, int32_t list_count);
    void remove_draft_list_rank(int32_t list_key, int32_t rank);
    void remove_player_from_draft_lists(int32_t player_id);
    void clear_draft_list(int32_t list_key);
    void copy_draft_list(int32_t from_key, int32_t to_key);
    // --- drag and drop on the team page and the live game screen (team_editing.cpp) ---
    // The player's place and the target place exchange occupants, each player taking
    // his position along; nothing when he is not in that lineup (or day, or game lineup).
    void swap_lineup_spots(int32_t lineup, int32_t player_id, int32_t spot);
    void swap_day_lineup_spots(int32_t day, int32_t player_id, int32_t spot);
    void swap_game_lineup_spots(int32_t player_id, int32_t spot);
    // Moves the player to a game-lineup place with no position; without the designated
    // hitter the last empty place stays the pitcher's.
    void set_game_lineup_spot(int32_t player_id, int32_t spot, bool designated_hitter);
    // Dated lines of the team's transactions, all-transactions and development files
    // (team_history_lines.cpp); 1, and nothing added for a null text.
    int32_t add_transactions_line(const char* text);
    int32_t add_all_transactions_line(const char* text);
    int32_t add_development_line(const char* text);
    // Appends the team's standing offers that were made today (CONTRACT_OFFER*).
    void collect_todays_contract_offers(PTRARRAY* list, int32_t for_team_id) const;

    // --- names, links and page names (team_names.cpp) ---
    // "team_<id>.html" in the team module's name buffer; the number of characters.
    int32_t get_html_file_name() const;
    KWEL_STRING get_report_file_name() const;
    // <a href="../teams/team_<id>.html">Name Nickname</a>, the names HTML-escaped; in the
    // team module's name buffer, valid until the next call of these two.
    const char* make_html_link(bool with_nickname) const;
    KWEL_STRING get_html_link(bool with_nickname) const;
    // "<Name Nickname:team#id>", the display text escaped for the tag parser.
    KWEL_STRING get_link_markup(bool with_nickname, bool only_nickname) const;
    KWEL_STRING get_abbr_link_markup() const;
    KWEL_STRING get_abbr_in_year(int32_t year) const;
    // The team's former full names in its league, ", "-separated.
    void get_former_names(KWEL_STRING& output) const;
    // A file-name stem made from a text through the one file-name escaping function.
    static KWEL_STRING make_logo_file_name(const KWEL_STRING& name, const KWEL_STRING& nickname);

    // --- logo and uniform pictures (team_pictures.cpp) ---
    // Picture names of the team: the base name (make_logo_file_name of its name and
    // nickname) alone, or after "jerseys_", "caps_", "jerseys_logo_" or "caps_logo_";
    // ".png" appended when asked.
    KWEL_STRING get_texture_file_name(bool with_extension) const;
    KWEL_STRING get_jersey_image_name(bool with_extension) const;
    KWEL_STRING get_cap_image_name(bool with_extension) const;
    KWEL_STRING get_jersey_logo_image_name(bool with_extension) const;
    KWEL_STRING get_cap_logo_image_name(bool with_extension) const;
    // The first PNG file of the folder (first in name order, links and folders skipped) whose
    // name begins, in any letter case, with the team's cap-logo (cap set) or jersey-logo
    // (cap clear, jersey set) name; the colours coded in its name overwrite first,
    // second and third in order. False when none matches or both flags are clear.
    bool find_logo_image_file(KWEL_STRING& found, COLOUR& first, COLOUR& second, COLOUR& third,
                              const FOLDER* folder, bool cap, bool jersey) const;
    // The team's jersey-logo (cap-logo) picture brought into the game's jerseys
    // (ballcaps) folder under its fixed name, from a coloured one there or in the user's
    // common folder, and loaded into image; unset uniform colours are first filled from
    // the team colours and the colours coded in the picture's name are taken after the
    // load. False when no picture was found, copied or loaded.
    bool create_jersey_logo_image(IMAGE* image);
    bool create_cap_logo_image(IMAGE* image);
    // The team's logo from the folder (name and nickname without dots, then with blanks
    // made "_"; PNG before JPEG); logo_file and logo_path name what was loaded. With
    // create_missing, a team that is not deleted and has none gets one found by the
    // game's logo search or drawn (game: the database loading the team; null, the open
    // game).
    // A PNG logo is read and checked here but decoded only when first asked for: a
    // session shows a few of the hundreds of clubs' logos.
    void load_logo_image(FOLDER* folder, bool create_missing, DATABASE* game = nullptr);
    // The logo as every page and picture shows it (no pixels when the club has none):
    // a logo read but not yet decoded is decoded here, once; one whose rows turn out to
    // be damaged gets the load's error box and stays empty, as a logo that could not
    // be loaded does.
    const IMAGE& get_logo_image() const;
    // A copy of `picture` becomes the logo (one found by the logo search, or drawn).
    void set_logo_image(const IMAGE& picture);
    // Translates every stored id through a world template's id map.
    void reassign_ids(const TEAM_ID_MAP& map);
    // The same through the maps of a world-template load, which also rewrites the
    // players and scouts its scouting reports and draft lists name.
    void remap_template_ids(const struct TEMPLATE_ID_MAPS& maps);

    // --- who runs the club and hiring: is_computer_controlled, hire_staff_member ---
    // Whether an aspect (0..6) of running the club is left to the computer: a human-run
    // club by its manager's control settings, an affiliate by its parent's.
    bool is_computer_controlled(int32_t aspect) const;
    // Puts the coach on the staff in the job's empty slot with that contract, assigns him
    // to the club and records the signing (an owner gets neither contract nor line); a
    // general manager brings his roster preferences, a manager his strategies (with the
    // complete coaching system), a new scouting director halves the build counter of the
    // club's reports. 1 hired; 0 for a filled slot, with only his offers gone
    // (team_staff_hiring.cpp, model/people).
    int32_t hire_staff_member(class COACH* coach, int32_t job, int32_t salary, int32_t years);
    // Staffs a new club with generated coaches (each added to the database, then hired at
    // his demand): manager, for a top-level club bench coach, general manager, trainer and
    // scouting director, then hitting and pitching coach. An affiliate's manager and a
    // general manager are hired only with fill_optional_posts and a draw of 4 that is not
    // 1; a candidate not hired stays an unattached coach (team_staff_vacancies.cpp).
    void hire_staff_for_vacancies(uint8_t fill_optional_posts);

    // --- staff management: open jobs, the computer's offers, firing, human managers,
    // scouting passes and moves inside an organisation (team_staff_management.cpp,
    // team_staff_appointments.cpp) ---
    // The slot of a staff job 1..13 (jobs 7..11 the five scout slots); null for any other.
    int32_t* get_staff_slot(int32_t job);
    bool is_staff_job_open(int32_t job) const;
    void fill_staff_vacancies();
    void make_staff_firing_decisions();
    void fire_staff_member(int32_t coach_id, bool with_news);
    void release_coach(class COACH* coach, bool release);
    void fire_general_manager();
    void appoint_human_manager(class HUMAN_MANAGER* manager);
    // The organisation's club one level up (the largest level number below this
    // club's, among the parent and its affiliates); null for a club without a parent.
    TEAM* get_next_team_up() const;
    // The manager null: the current user.
    bool would_offer_manager_job(class HUMAN_MANAGER* manager);
    void scout_all_players();
    bool promote_staff_from_affiliate(int32_t coach_id, int32_t job, int32_t affiliate_index);
    bool demote_staff_to_affiliate(int32_t coach_id, int32_t job, int32_t affiliate_index);

    // --- the staff's season end (team_staff_season_end.cpp) ---
    // Once a season: the human manager's standing with the owner, signed extensions take
    // over, every member a year more experienced and a year less under contract, the
    // computer fires, extends or lets go, a strong bench coach may take an empty
    // manager's office; the season's staff-change flags are cleared. Always true.
    bool renew_staff_contracts();

    // --- computer general manager: team strength, needs, protection list, rotation
    // look-ahead, evaluation lists, team focus and the trading block (team_strength.cpp,
    // team_evaluation_lists.cpp, team_trading_block.cpp). These work on lists of their own;
    // only build_sorted_player_list and rebuild_depth_charts leave player_list filled. ---
    // The list (null: player_list) fielded as the team would, kind 0 now, 1 career, 2
    // potential; writes the listed players' judged values and working fields.
    int32_t compute_team_strength(PTRARRAY* list, int32_t kind);
    // The three kinds at once, each as compute_team_strength gives it, the players left
    // as rating kinds 0, 1 and 2 in turn leaves them.
    std::array<int32_t, 3> compute_team_strengths(PTRARRAY* list);
    // Rates the active roster against the league's value levels, -3 .. 3 per position
    // code 2..9 and role 11..13; the caller sets team_id.
    void rate_position_needs(struct TEAM_NEEDS* needs);
    int32_t compute_roster_strength();
    // Marks the players protected from an expansion draft (draft_protected).
    void fill_protection_list();
    // The mean age, with fractions of a year, of the active roster and disabled list.
    double get_average_age();
    void set_player_running_strategies();
    // The rotation's starter n days ahead (0 today); 0 when none.
    int32_t get_probable_starter(int32_t days_ahead);
    // Adds to counts[2..13] the places of the model active roster built from player_list.
    void count_roster_places_by_position(int32_t* counts);
    PLAYER* pick_trading_block_player();
    // Band 0 top, 1 middle, 2 bottom third of the young prospects; none when too few.
    PLAYER* pick_prospect(int32_t band);
    bool is_active_roster_over_limit() const;
    void update_team_focus();
    void put_expiring_contracts_on_block();
    void clear_trading_block();
    // Mode 0 current players, 1 prospects; code 1..9 position, 10 DH, 11 SP, 12 RP, 13 CL.
    // The ordered pool stays in player_list; answers its first player fitting the code.
    PLAYER* build_sorted_player_list(int32_t mode, int32_t code);
    // Mode 0, 1, or 2 (current plus half the prospects' score).
    double get_strength_score(int32_t mode, int32_t code);
    // Mode 0's score and, from the same pool, the player build_sorted_player_list(0, code)
    // answers (null when none fits), player_list left as it is: for the current players
    // both orderings of the pool are one.
    double get_current_strength_score(int32_t code, PLAYER** best);
    // get_strength_score(mode, codes[i]) into scores[i] for mode 0 or 1, and with best
    // the player get_current_strength_score gives for each; the pool's players are
    // gathered once for all the codes, each code ranked in turn but for the codes that
    // follow one the ranking hooks rank alike, which share its ranking.
    void get_strength_scores(int32_t mode, const int32_t* codes, int32_t count, double* scores,
                             PLAYER** best);
    // build_sorted_player_list(mode, codes[i]) into best[i], called in that order (a code
    // ranked alike the one before shares its ranking): player_list is left as the last
    // code's pool.
    void find_sorted_player_list_leaders(int32_t mode, const int32_t* codes, int32_t count, PLAYER** best);
    void rebuild_depth_charts(bool refill);

    // --- computer general manager: pitching staff, promotions, waiver withdrawals and
    // generated roster fills (team_pitching_staff.cpp, team_waiver_claims.cpp,
    // team_free_agent_signings.cpp) ---
    // Builds the staff from player_list (the active roster with rebuild_list); roles are
    // reassigned unless a human runs the club, or always with force.
    void build_pitching_staff(bool rebuild_list, bool force);
    // Onto the target team's roster and active roster (onto this team's active roster
    // when it is the target). False, nothing changed, when no roster has room.
    bool promote_player(PLAYER* player, int32_t target_team_id);
    // Creates and signs a generated player for every open place of the active-roster
    // shape.
    void fill_roster_with_generated_players();
    // Signs, for each place the roster lacks, the best free agent the league lets sign
    // who fits it; a place nobody fits stays open. True when anyone signed.
    bool fill_roster_with_free_agents();
    // Signs young free agents at the league's level for their position as minor league
    // depth; true when one signed.
    bool sign_minor_league_prospects();
    // The organisation's free-agent signings when a roster needs a player or a clear
    // upgrade is on the market: affiliates first, then the club; true when any signed.
    // organisation_judges_after: the affiliate's organisation judges all its players
    // afresh once its affiliates are done, so an affiliate may skip judging its own.
    // unmarked_list: in and out, the free-agent list known to hold no rotation marks
    // (work 11) since the last walk took them off, or null.
    bool sign_needed_free_agents(bool organisation_judges_after = false,
                                 const class PTRARRAY** unmarked_list = nullptr);
    // A top club's bids for free agents before the season; true when one signed outright.
    bool pursue_offseason_free_agents();
    // Replays the active roster build (to the 40-man limit in forty_man_mode) with the
    // player as one more candidate; true when he gets a place. Changes no roster.
    bool would_make_roster(PLAYER* player, bool rebuild_list, bool forty_man_mode, bool include_claims);
    // Takes back the organisation's claimed players it still wants; true when any.
    bool withdraw_waived_players();
    // Extension offers to players of the active roster in the last year of a major
    // league contract (team_contract_extensions.cpp); with everyone_eligible every such
    // veteran gets one (after an expansion draft). False when the routine does not apply
    // (an affiliate, a club whose transactions a human runs, no finances).
    bool offer_contract_extensions(bool everyone_eligible);
    // One look of the scouting director into a nation's pool of hidden players
    // (team_international_prospects.cpp): a discovery becomes a free agent only this
    // organisation may sign for two weeks. True only when he signed at once.
    bool scout_international_prospect();
    // Enters claims for the league's waived players the club wants and can pay; true
    // when at least one claim was entered.
    bool claim_players_off_waivers();

    // --- computer general manager: the daily run (team_computer_manager.cpp): one
    // club and its affiliates; respect_settings leaves a human club's own aspects alone,
    // light rebuilds the active roster only when something calls for it ---
    void run_computer_manager(bool respect_settings, bool light);
    void build_active_roster(bool always_assign);
    void reorganize_minor_leagues(bool respect_settings);
    // True when a player whose designation ran out was released.
    bool release_expired_designations();
    void ensure_minimum_contracts();
    // The city's name, with "(region)" after it when the city has a region; the
    // translated "Unknown" when the city does not exist.
    KWEL_STRING get_city_text() const;
    // The club's row of one of the SQL dump's team tables (0 identity, 1 batting, 2..4
    // pitching of all, bullpen and starters, 5 fielding, 6 standings, 7 and 8 this and
    // last season's finances, 11 staff); an unset uniform colour is filled and kept
    // (team_sql_rows.cpp).
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t table_type);

    // --- fields, in record order ---
    KWEL_STRING name;
    KWEL_STRING abbr;
    KWEL_STRING nickname;
    KWEL_STRING logo_file;
    KWEL_STRING logo_path; // not stored
    int32_t city_id = 0;
    int32_t park_id = 0;
    int32_t league_id = 0;
    int32_t sub_league_id = 0;
    int32_t nation_id = 0;
    int32_t parent_team_id = 0; // the organisation's top team; 0 for a top team
    int32_t affiliates[TEAM_MAX_AFFILIATES] = {};
    int32_t level = 0;                                 // LEAGUE_LEVEL
    int32_t last_active_roster[TEAM_ROSTER_SIZE] = {}; // not stored
    double power_points = 0.0;                         // not stored
    uint8_t team_focus = 0;                            // 0 "Neutral", 1 "Win Now!", 2 "Rebuilding"
    uint8_t team_focus_changed = 0;
    uint8_t prevent_any_moves = 0;
    uint8_t human_team = 0;
    int32_t human_id = 0;
    KWEL_STRING players_lost_text;     // not stored
    KWEL_STRING players_received_text; // not stored
    KWEL_STRING day_transactions_text;
    KWEL_STRING day_all_transactions_text;
    KWEL_STRING day_league_all_transactions_text;
    KWEL_STRING day_league_transactions_text;
    int32_t gender = 0;
    int32_t background_color = 1;
    int32_t third_color = 2;
    int32_t text_color = 0;
    uint8_t deleted = 0;
    uint8_t allstar_team = 0;
    uint8_t protection_list_submitted = 0;
    uint8_t protection_list_required = 0;
    uint8_t pending_transactions_logged = 0;
    TEAM_DEPTH_CHART_ENTRY depth_charts[TEAM_CHART_COUNT][TEAM_DEPTH_CHART_ENTRIES];
    TEAM_LINEUP_SPOT lineups[TEAM_CHART_COUNT][TEAM_LINEUP_SPOTS];
    TEAM_LINEUP_SPOT seven_day_lineups[TEAM_DAYS_PER_WEEK][TEAM_LINEUP_SPOTS];
    int32_t seven_day_starters[TEAM_DAYS_PER_WEEK] = {};
    uint8_t seven_day_sit_tired_starter = 0;
    uint8_t use_seven_day_lineups = 0;
    uint8_t seven_day_allow_alternative = 0;
    uint8_t seven_day_allow_depth_chart = 0;
    uint8_t seven_day_clear_after_use = 0;
    uint8_t seven_day_game_flags[TEAM_DAYS_PER_WEEK] = {};
    TEAM_PITCHING_STAFF pitching_staff;
    TEAM_STRATEGY manager_strategies[TEAM_INNING_GROUPS][TEAM_SCORE_SITUATIONS];
    TEAM_GM_PREFERENCES gm_preferences;
    BATTING_STATS batting_stats;      // the season's team batting
    PITCHING_STATS pitching_stats[3]; // the season's three team pitching totals
    FIELDING_STATS fielding_stats;    // the season's team fielding
    TEAM_RECORD record;
    TEAM_FINANCES finances;      // this season
    TEAM_FINANCES last_finances; // the previous season
    int32_t roster[TEAM_ROSTER_SIZE] = {};
    int32_t active_roster[TEAM_ROSTER_SIZE] = {};
    int32_t forty_man_roster[TEAM_ROSTER_SIZE] = {};
    int32_t disabled_list[TEAM_ROSTER_SIZE] = {}; // slots 0..165 stored
    int32_t head_scout = 0;
    int32_t scouts0 = 0;
    int32_t scouts1 = 0;
    int32_t scouts2 = 0;
    int32_t scouts3 = 0;
    int32_t scouts4 = 0;
    int32_t manager = 0;
    int32_t general_manager = 0;
    int32_t pitching_coach = 0;
    int32_t hitting_coach = 0;
    int32_t bench_coach = 0;
    int32_t owner = 0;
    int32_t doctor = 0;
    int32_t reserved_values[TEAM_RESERVED_VALUES] = {};
    uint8_t manager_fired = 0;
    uint8_t general_manager_fired = 0;
    uint8_t pitching_coach_fired = 0;
    uint8_t hitting_coach_fired = 0;
    PTRARRAY team_histories{10};   // TEAM_HISTORY*, owned
    PTRARRAY game_results{200};    // GAME_RESULT*, owned
    PTRARRAY scouting_reports{10}; // SCOUTING_REPORT*, owned
    PTRARRAY draft_lists{10};      // DRAFT_LIST*, owned
    CALENDAR_DATE last_export_date;
    uint8_t seven_day_dh_flags[TEAM_DAYS_PER_WEEK] = {}; // not stored
    PTRARRAY player_list{200};                           // PLAYER*, borrowed scratch list; not stored
    // The team page's copy of one lineup and one depth chart (not stored; empty at start).
    TEAM_LINEUP_SPOT lineup_copy[TEAM_LINEUP_SPOTS];
    TEAM_DEPTH_CHART_ENTRY depth_chart_copy[TEAM_DEPTH_CHART_ENTRIES];
    uint8_t has_lineup_copy = 0;
    uint8_t has_depth_chart_copy = 0;
    TEAM_LINEUP_SPOT game_lineup[TEAM_LINEUP_SPOTS];     // the game area; not stored
    KWEL_STRING historical_id;
    // The key of the club's franchise across its moves and renamings, the second
    // historical key; stored after protection_list_submitted.
    KWEL_STRING historical_franchise_id;
    // Stored before last_export_date; always empty.
    KWEL_STRING reserved_text;
    int16_t last_power_rank = 0;
    // Scratch totals and record of the statistics queries; not stored.
    BATTING_STATS work_batting_stats;
    PITCHING_STATS work_pitching_stats;
    FIELDING_STATS work_fielding_stats;
    TEAM_RECORD work_record;
    uint8_t allow_beards = 1;            // "Allow beards for team members" (faces of its people)
    IMAGE* cap_image_cache = nullptr;    // owned; not stored
    IMAGE* jersey_image_cache = nullptr; // owned; not stored
    int32_t ballcaps_main_color = 0;
    int32_t ballcaps_visor_color = 0;
    int32_t jersey_main_color = 0;
    int32_t jersey_secondary_color = 0;
    int32_t jersey_pin_stripes_color = 0;
    int16_t jersey_id = -1; // "Jersey style: "; -1 = none chosen
    // The face generator's cap and jersey textures of the club, made on first use and
    // dropped when the colours or the style change; not stored.
    std::shared_ptr<RGBA_TEXTURE> cap_texture;
    std::shared_ptr<RGBA_TEXTURE> jersey_texture;
    int32_t team_id = 0;    // 1-based slot in the database

    // Kept in the twelve reserved bytes of the team record (int64 mark, then the flag).
    // 100 makes the random city and nickname passes leave the team alone; the nickname
    // pass clears it.
    int64_t keep_identity_mark = 0;
    // Set for the new teams of a league expansion until the expansion draft ends.
    uint8_t expansion_team = 0;
    // While a league folder of the previous generation is imported: the team's number in
    // its files and the number of its ballpark there, which link the old files to the
    // new team; 0 otherwise. Not stored.
    int32_t import_team_number = 0;
    int32_t import_park_number = 0;

    // Scratch values of the standings, rankings and reports; not stored.
    double sort_value = 0.0;
    double sort_value2 = 0.0; // the spring standings keep their games behind here
    int64_t sort_key = 0;
    int64_t sort_key2 = 0;
    int64_t last_season_pct = 0;
    // Set by the database when it adds a team outside the game under creation, until
    // the logo pass has given it colours; not stored.
    uint8_t new_team = 0;
    // The game engine's side of the game being played (game_lineup above holds its
    // batting order): the player at each position code 1..10 (0 unused) and the chosen
    // starting pitcher's id. Not stored.
    PLAYER* game_position_player[11] = {};
    int32_t game_starting_pitcher_id = 0;
    // The managers' sweep in which this affiliate's last pass ran inside its parent's
    // pass without rebuilding its charts, with that pass's setting and a sum of the
    // slots it read; not stored (see MANAGER_SWEEP).
    uint64_t quiet_pass_sweep = 0;
    uint64_t quiet_pass_slots = 0;
    uint8_t quiet_pass_respect = 0;

  private:
    // The score of mode 0 or 1 and, when asked, the pool's first player fitting the code.
    double score_strength(int32_t mode, int32_t code, PLAYER** best);
    // Not stored: the picture, and until it is first asked for, the bytes of the PNG
    // file it is decoded from (null once decoded, or when the logo was set otherwise).
    mutable IMAGE logo_image;
    mutable std::unique_ptr<MESSAGE> undecoded_logo;
    // Not stored: the organisation as the last payroll of a game's charge found it.
    std::unique_ptr<TEAM_KEPT_ORGANIZATION> kept_organization;
    // Not stored: which history season get_history_sub_league_id last found for a year
    // (-1: none of that year), and the list it was found in. The leaders' places ask it
    // of the season being played for every line after every game, and that season has no
    // history season yet: without it each ask read every season the club ever had.
    struct HISTORY_YEAR_FOUND
    {
        void* const* items = nullptr;
        int32_t count = -1;
        int32_t year = 0;
        int32_t index = -1;
    };
    mutable HISTORY_YEAR_FOUND history_year_found;
};
