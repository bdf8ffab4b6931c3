#pragma once
// One league of the world: identity, structure (sub-leagues, divisions, team ids), rules,
// strategy, calendar, drafts, playoff settings and series, statistical reference values
// and modifiers, season totals and history. Leagues are large (three draft records, the
// playoff tables, arrays of statistics records): always created with new and held by
// pointer. Every subsystem reads and writes the fields directly.
//
// A league is stored inside world.dat; its stored record is described once, as a field
// table, in league_serialisation.cpp.
#include <cstdint>
#include <vector>

#include "model/players/batting_stats.h"
#include "model/trades/draft.h"
#include "model/players/fielding_stats.h"
#include "model/world/league_playoffs.h"
#include "model/players/pitching_stats.h"
#include "model/trades/rule5_draft.h"
#include "platform/calendar_date.h"
#include "platform/data_device_client.h"
#include "platform/image.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class SQL_COLUMN_SETTER;

class DATABASE;
class PLAYER;
class PLAYOFF_FIXTURE;
class SCHEDULED_GAME;
class SUB_LEAGUE;

// The league data version this program writes (the 16th entry of world.dat's list).
constexpr int32_t LEAGUE_DATA_VERSION = 11;

// Sane maxima for the counted lists of a stored league; a larger count is corruption.
constexpr int32_t LEAGUE_MAX_STORED_VALUES = 100000;
constexpr int32_t LEAGUE_MAX_STORED_ACCOMPLISHMENTS = 1000000;
constexpr int32_t LEAGUE_MAX_STORED_HISTORY = 10000;

// The modern line: the 2005 major leagues' at-bats, hits, doubles, triples, home runs,
// walks, hit batsmen and strikeouts. It is the reference line of a league until the era
// files give it its own year, the season the player-creation modifiers count as 1.000,
// and the scale on which the game's fixed per-550 limits are set.
struct MODERN_LEAGUE_LINE
{
    static constexpr int32_t ab = 166335, h = 43991, d = 8863, t = 888, hr = 5017, bb = 15207, hp = 1802,
                             k = 30644;
};

constexpr int32_t LEAGUE_POSITION_CODES = 14;
constexpr int32_t LEAGUE_STORED_POSITION_TOTALS = 13;
constexpr int32_t LEAGUE_FIELDING_POSITIONS = 10;

class FOLDER;


// One planned new club of a league expansion: its texts and where it goes. The target is
// the sub-league index x 100 + the division index in that sub-league; -1 when none is
// chosen.
struct EXPANSION_TEAM_ENTRY
{
    KWEL_STRING name{"New Team"};
    KWEL_STRING nickname{"Stars"};
    KWEL_STRING abbreviation{"NT"};
    int32_t target_division = -1;
};

// How a new club's first books are opened: a club added to a league (its market from the
// league's average spending, its fans drawn), a real club that joins a historical league
// (a small market, average fans, half the average spending last season) or a club of a
// league expansion (a market two below the average's, keen fans, the average ticket).
enum NEW_TEAM_FINANCES : int32_t
{
    NEW_TEAM_FINANCES_ADDED = 0,
    NEW_TEAM_FINANCES_HISTORICAL = 1,
    NEW_TEAM_FINANCES_EXPANSION = 2,
};

class LEAGUE final : public DATA_DEVICE_CLIENT
{
  public:
    // --- identity ---
    int32_t nation_id = 0;
    int32_t language_id = 0;
    int32_t gender = 0;
    bool historical_league = false;
    int8_t working_byte0 = 0; // scratch of world creation and the historical import
    int8_t working_byte1 = 0;
    bool deleted = false;
    KWEL_STRING name;
    KWEL_STRING abbr;
    KWEL_STRING logo_file;    // not stored
    KWEL_STRING players_path; // not stored
    CALENDAR_DATE start_date; // start of the regular season
    CALENDAR_DATE preferred_start_date;
    IMAGE logo_image; // not stored

    // --- award names and season flags ---
    KWEL_STRING pitcher_award_name;
    KWEL_STRING hitter_award_name;
    KWEL_STRING rookie_award_name;
    KWEL_STRING defense_award_name;
    KWEL_STRING custom_award_name; // empty: the league has no award of its own
    bool fictional_players = false; // not stored in world.dat
    bool start_fantasy_draft = false;
    bool trading_deadline = false;
    bool winter_meetings = false;
    bool arbitration_offering = false;
    bool show_draft_pool = false;
    bool rosters_expanded = false;
    uint8_t contracts_processed = 0;
    bool awards_given = false;

    // --- rules (clear_rules clears rules_rule_5 .. rules_foreigner_limit_by_team) ---
    bool rules_rule_5 = true;
    bool rules_minor_league_options = true;
    bool rules_trading = true;
    bool rules_draft_pick_trading = false;
    bool rules_financials = true;
    bool rules_amateur_draft = true;
    bool rules_fa_compensation = true;
    bool rules_schedule_balanced = false;
    bool rules_schedule_inter_league = false;
    bool rules_schedule_force_start_day = false;
    bool rules_trades_other_leagues = true;
    bool rules_free_agents_from_other_leagues = true;
    bool rules_free_agents_leave_other_leagues = true;
    uint8_t rules_reserved_byte = 0;
    bool rules_spring_training = false;
    uint8_t rules_draft_feeding_mode = 0;
    uint16_t rules_active_roster_limit = 25;
    uint16_t rules_secondary_roster_limit = 40;
    uint16_t rules_expanded_roster_limit = 40;
    uint16_t rules_min_service_days = 172;
    uint16_t rules_waiver_period_length = 3;
    uint16_t rules_dfa_period_length = 10;
    uint16_t rules_fa_minimum_years = 6;
    uint16_t rules_salary_arbitration_minimum_years = 3;
    uint16_t rules_minor_league_fa_minimum_years = 6;
    uint16_t rules_foreigner_pitcher_limit = 0;
    uint16_t rules_foreigner_hitter_limit = 0;
    uint16_t rules_schedule_games_per_team = 0;
    uint16_t rules_schedule_typical_series = 0;
    uint16_t rules_schedule_preferred_start_day = 2;
    uint16_t rules_amateur_draft_rounds = 0;
    uint8_t rules_draft_pool_rounds = 0;
    uint8_t rules_disabled_list_days = 15;
    int16_t rules_foreigner_limit = 0;
    uint32_t rules_minimum_salary = 390000;
    uint32_t rules_salary_cap = 0;
    uint32_t rules_player_salary0 = 450000;
    uint32_t rules_player_salary1 = 600000;
    uint32_t rules_player_salary2 = 1000000;
    uint32_t rules_player_salary3 = 1500000;
    uint32_t rules_player_salary4 = 3500000;
    uint32_t rules_player_salary5 = 6000000;
    uint32_t rules_player_salary6 = 10000000;
    uint32_t rules_player_salary7 = 15000000;
    uint32_t rules_average_coach_salary = 200000;
    uint32_t rules_average_scouting_budget = 2000000;
    uint32_t rules_average_attendance = 30000;
    uint32_t rules_average_media_contract = 25000000;
    uint32_t rules_cash_maximum = 10000000;
    double rules_average_ticket_price = 15.0;
    bool rules_media_contract_fixed = false;
    bool rules_owner_decides_budget = true;
    bool rules_schedule_auto_adjust_dates = true;
    bool rules_disable_playoffs = false;
    bool rules_historical_import_rookies = false;
    bool rules_historical_progressing = false;
    bool rules_import_creation_modifiers = false;
    bool rules_adjust_totals_modifiers = false;
    bool rules_allow_ghost_players = false;
    bool rules_block_fictional_players = false;
    bool rules_recalc_ratings = false;
    bool rules_expansion_draft_locked = false;
    bool rules_auto_expand = false;
    bool rules_hold_expansion_draft = false;
    bool rules_auto_adjust_strategy = false;
    bool rules_import_financials = false;
    bool rules_ratings_on_neutralized_stats = false;
    bool rules_roles_from_real_stats = false;
    bool rules_double_weight_current_year = false;
    bool rules_trade_recent_draftees = false;
    uint8_t rules_protected_players = 25;
    uint8_t rules_created_age_min = 0;
    uint8_t rules_created_age_max = 0;
    uint8_t rules_age_maximum = 0;
    uint8_t rules_age_minimum = 0;
    uint8_t rules_recalc_years = 0; // 0 one year, 1 three years, 2 five years
    uint8_t rules_draft_pool_reveal_days = 30;
    uint8_t rules_visitor_gate_share = 20;
    uint8_t rules_revenue_sharing = 1; // 0 none, 1 luxury tax, 2 share of income
    uint8_t rules_soft_cap_percent = 120;
    uint8_t rules_revenue_share_percent = 20;
    uint8_t rules_rookie_fielding_base = 1;
    bool rules_refuse_assignment_disabled = false;
    bool rules_retire_by_history = false;
    uint8_t rules_foreigner_limit_by_team = 1;

    // --- league strategy (-2 very rarely .. 2 very often) ---
    int16_t strategy_relievers = 2;
    int16_t strategy_closers = 2;
    int16_t strategy_pitcher_endurance = -1;
    int16_t strategy_pinch_hit_pitchers = 2;
    int16_t strategy_pinch_hit_position_players = -1;
    int16_t strategy_stealing = 0;
    int16_t strategy_hit_and_run = -1;
    int16_t strategy_bunting = -1;
    int16_t strategy_defensive_substitutions = 0;
    int16_t strategy_reserved[2] = {};
    int16_t strategy_rotation_size = 5;

    // --- player-creation modifiers (1.0 = modern-day performance) ---
    double player_creation_modifier_contact = 1.0;
    double player_creation_modifier_gap = 1.0;
    double player_creation_modifier_power = 1.0;
    double player_creation_modifier_eye = 1.0;
    double player_creation_modifier_strikeouts = 1.0;
    double player_creation_modifier_stuff = 1.0;
    double player_creation_modifier_movement = 1.0;
    double player_creation_modifier_control = 1.0;
    double player_creation_modifier_speed = 1.0;
    double player_creation_modifier_fielding = 1.0;
    double player_creation_modifier_endurance = 1.0;

    // --- playoffs ---
    LEAGUE_PLAYOFFS playoffs;

    // --- equivalencies, reference totals and modifiers ---
    double ml_equivalencies_avg = 1.0;
    double ml_equivalencies_hr = 1.0;
    double ml_equivalencies_eb = 1.0;
    double ml_equivalencies_bb = 1.0;
    double ml_equivalencies_k = 1.0;
    double ml_equivalencies_hp = 1.0;
    int32_t league_totals_ab = 0;
    int32_t league_totals_h = 0;
    int32_t league_totals_d = 0;
    int32_t league_totals_t = 0;
    int32_t league_totals_hr = 0;
    int32_t league_totals_bb = 0;
    int32_t league_totals_hp = 0;
    int32_t league_totals_k = 0;
    int32_t league_totals_pa = 0;
    double league_totals_babip = 0.0;
    double league_totals_mod_h = 1.0;
    double league_totals_mod_d = 1.0;
    double league_totals_mod_t = 1.0;
    double league_totals_mod_hr = 1.0;
    double league_totals_mod_bb = 1.0;
    double league_totals_mod_hp = 1.0;
    double league_totals_mod_k = 1.0;
    double league_totals_mod_babip = 1.0;
    double league_totals_mod_errors = 1.0;
    double league_totals_mod_sp_endurance = 1.0;
    double league_totals_mod_rp_endurance = 1.0;
    double league_totals_mod_groundballs = 1.0;
    double league_totals_mod_wild_pitches = 1.0;
    double league_totals_mod_passed_balls = 1.0;
    double league_totals_mod_balks = 1.0;
    double league_totals_mod_sac_bunts = 1.0;
    double league_totals_mod_sac_flies = 1.0;
    double league_totals_mod_sb_attempts = 1.0;
    double league_totals_mod_sb_success = 1.0;
    double league_totals_mod_double_plays = 1.0;

    // --- calendar and drafts ---
    CALENDAR_DATE draft_date;
    CALENDAR_DATE rule_5_draft_date;
    CALENDAR_DATE roster_expand_date;
    CALENDAR_DATE trade_deadline_date;
    CALENDAR_DATE allstar_date;
    int32_t days_until_deadline = -1;
    int64_t last_trade_search_evaluations = 0; // the day's trade ratings; not stored
    int64_t last_trade_search_candidates = 0;  // the day's deals put together; not stored
    int32_t next_draft_type = 0;
    DRAFT expansion_draft; // inaugural (type 1) and expansion (type 2) drafts
    DRAFT draft;           // the amateur draft, always type 0
    RULE5_DRAFT rule_5_draft;

    // --- Hall of Fame, averages and value scale ---
    int16_t hof_hits = 3000;
    int16_t hof_homeruns = 500;
    int16_t hof_wins = 300;
    int16_t hof_saves = 500;
    int16_t hof_vorp = 750;
    int16_t hof_era_wins = 200;
    int16_t hof_avg_hits = 2000;
    double hof_era = 3.5;
    double hof_avg = 0.3;
    double salary_scale = 1.0;
    int32_t avg_rating_contact = 0;
    int32_t avg_rating_gap = 0;
    int32_t avg_rating_power = 0;
    int32_t avg_rating_eye = 0;
    int32_t avg_rating_strikeouts = 0;
    int32_t avg_rating_stuff = 0;
    int32_t avg_rating_movement = 0;
    int32_t avg_rating_control = 0;
    int32_t avg_rating_fielding0 = 0; // per position code 0..9
    int32_t avg_rating_fielding1 = 0;
    int32_t avg_rating_fielding2 = 0;
    int32_t avg_rating_fielding3 = 0;
    int32_t avg_rating_fielding4 = 0;
    int32_t avg_rating_fielding5 = 0;
    int32_t avg_rating_fielding6 = 0;
    int32_t avg_rating_fielding7 = 0;
    int32_t avg_rating_fielding8 = 0;
    int32_t avg_rating_fielding9 = 0;
    int32_t avg_rating_overall = 0;
    double avg_rating_age = 0.0;
    uint8_t avg_rating_babip = 0;
    int16_t position_value_avg[LEAGUE_POSITION_CODES] = {};
    int16_t position_value_second[LEAGUE_POSITION_CODES] = {}; // not stored
    int16_t position_value_third[LEAGUE_POSITION_CODES] = {};

    // --- season totals records ---
    BATTING_STATS position_batting_totals[LEAGUE_POSITION_CODES]; // the first 13 stored
    PITCHING_STATS league_pitching_totals;
    PITCHING_STATS working_pitching_totals;                          // not stored
    FIELDING_STATS working_fielding_totals;                          // not stored
    FIELDING_STATS position_fielding_totals[LEAGUE_FIELDING_POSITIONS]; // not stored
    BATTING_STATS working_batting_totals;                            // not stored

    // --- structure, state and identity ---
    int32_t parent_league_id = 0;
    int16_t feeder_league_id = 0;
    uint8_t league_state = 0; // LEAGUE_STATE
    int32_t season_year = 0;
    int16_t historical_year = 2008;
    uint8_t league_level = 0; // LEAGUE_LEVEL, set by every creator
    int32_t stats_detail = 3;
    KWEL_STRING historical_import_path;
    int16_t foreigner_percentage = 30;
    int32_t money_step = 100; // derived from rules_minimum_salary on reading
    bool was_vorn6 = false;
    bool players_supplied = false; // its players came with it (world templates); not stored
    bool was_65 = false;
    bool schedule_created = false;     // not stored
    bool schedule_regenerated = false; // not stored
    bool schedule_generated = false;
    bool allstar_game = true;
    bool auto_schedule_allstar = true;
    int32_t allstar_team_id0 = 0;
    int32_t allstar_team_id1 = 0;
    KWEL_STRING schedule_file_1;
    KWEL_STRING schedule_file_2;
    KWEL_STRING allstar_text0; // not stored
    KWEL_STRING allstar_text1; // not stored
    // The season's end news, written when the season's last day begins, waits here for
    // the playoff field it names (the list's place kept by a mark); not stored.
    KWEL_STRING season_end_news_subject;
    KWEL_STRING season_end_news_body;
    PTRARRAY sub_leagues{10};         // SUB_LEAGUE*, owned
    PTRARRAY waiver_wire{500};        // PLAYER*, borrowed
    PTRARRAY free_agents{1000};       // PLAYER*, borrowed
    int32_t salary_unit = 100;        // computed salaries round down to it; not stored
    PTRARRAY free_agent_coaches{500}; // COACH*, borrowed
    PTRARRAY history{10};             // LEAGUE_HISTORY*, owned
    PTRARRAY playoff_fixtures{10};    // PLAYOFF_FIXTURE*, owned
    PTRARRAY accomplishments{10};     // LEAGUE_ACCOMPLISHMENT*, owned
    PTRARRAY league_values{10};       // LEAGUE_VALUE*, owned
    int32_t league_id = 0;
    // The values of league_values of each position code, sorted, made on first use by
    // the grades and kept until the scale changes: whoever changes league_values calls
    // forget_value_samples(). Not stored.
    const std::vector<int32_t>& get_sorted_value_samples(int32_t code);
    void forget_value_samples();
    std::vector<int32_t> sorted_value_samples[LEAGUE_POSITION_CODES];
    int32_t value_samples_made_from = -1; // league_values.count when made; -1 not made

    LEAGUE();
    // Not virtual: whoever deletes a league deletes it as a LEAGUE.
    ~LEAGUE();
    LEAGUE(const LEAGUE&) = delete;
    LEAGUE& operator=(const LEAGUE&) = delete;

    // The stored record inside world.dat, under the league data version and the reading
    // flags of the world being read (league_serialisation.cpp).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // One row of the dump's leagues table (type 0, the only one); false, with an error
    // box, without a table or for another type (league_id is set then).
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t table_type) const;
    // The same with the version and flags given (world readers and tests).
    bool read_record(DATA_DEVICE* device, int32_t version, bool old_data_format,
                     bool check_historical_database);
    // Writes the layout of an older league data version (and of old-format worlds, which
    // end after the history): the writer of old files that tests and converters need.
    bool write_record(DATA_DEVICE* device, int32_t version, bool old_data_format);

    // A league of a world template given the ids of the game it is loaded into: every
    // team, player, league and nation id it stores, in its structure, its playoffs, its
    // history and its accomplishments, is rewritten through the load's maps
    // (league_template_ids.cpp).
    void remap_template_ids(const struct TEMPLATE_ID_MAPS& maps);

    // Deletes every history entry and accomplishment and frees both lists.
    void free_history();
    // The sub-league at the index, or null.
    SUB_LEAGUE* get_sub_league(int32_t index) const;

    // Free agency: the player has at least rules_fa_minimum_years of major-league
    // service (never when that rule is 0). False for an unknown player.
    bool is_free_agency_eligible(int32_t player_id) const;
    bool is_free_agency_eligible_with_service(int32_t service_years) const;
    // Below the arbitration years (below the free-agency years when the league has no
    // arbitration); never in a league without free agency.
    bool is_pre_arbitration(int32_t player_id) const;
    // Between the arbitration and the free-agency years.
    bool is_arbitration_eligible(int32_t player_id) const;
    // Eligible now, or one service year short with enough of this regular season left
    // to complete that year before the "Regular Season Ends" event.
    bool will_be_free_agency_eligible(int32_t player_id) const;

    // --- the rules a player joining a team must pass (league_player_rules.cpp) ---
    // Foreigner limits per 25 roster places counted on the team's roster (with a team
    // and check_foreigners), natives only, and the age range. No player: false.
    bool is_player_allowed(int32_t player_id, int32_t team_id, bool check_foreigners) const;

    // Corrections made while a stored league is read (old and foreign files).
    void correct_revenue_sharing();
    void derive_money_step();
    // A preferred start weekday outside 1 (Sunday) .. 7 (Saturday) is pulled to the
    // nearest end of that range, so the weekday search of align_start_date ends.
    void correct_preferred_start_day();

    // --- calendar (league_calendar.cpp) ---
    // start_date := preferred_start_date (with its time); with a forced start day,
    // moved forward to the first rules_schedule_preferred_start_day on or after it. A
    // weekday outside 1..7 forces nothing.
    void align_start_date();
    // Opening day of the season of `year`. The league's first season opens on the day
    // align_start_date gives in preferred_start_date's own year; every later (or
    // earlier) season opens on that day and month of its year, moved to the nearest
    // forced weekday, back or forth by at most three days. Deriving each year from that
    // one day, never from the year before, keeps opening day in the same week year after
    // year. Without a preferred date, start_date's day stands for it. Time of day is
    // start_date's.
    CALENDAR_DATE get_opening_day(int16_t year) const;
    // The date of the league's last regular-season game that is not deleted (at
    // 00:00:00), or start_date when it has none or it lies later. Reads the world of
    // the open game.
    CALENDAR_DATE get_last_regular_season_date() const;
    // The code that names pre-defined schedule files for this league's structure, e.g.
    // "ILN_BGY_G162_T30_C_"; -1 describes the whole league.
    KWEL_STRING get_schedule_file_code(int32_t sub_league_index) const;
    // Lower-cases the file name in place; the part up to and including its first "_c_",
    // or an empty text when it holds none.
    static KWEL_STRING get_schedule_file_prefix(KWEL_STRING& file_name);

    // --- schedules: spring training, the season change, pre-defined files
    // (create_spring_training_schedule, alter_schedule, load_default_schedule; season/engine) ---
    // Spring training: 24 single games a team from the world's date, next to the season's.
    bool create_spring_training_schedule();
    // At a new season: another schedule file (when loading is allowed), a fresh schedule
    // (regenerate_schedule_next_season), or last season's games with each division's
    // teams shuffled and moved to the new start date.
    void alter_schedule(bool loading_allowed);
    // Looks for a ready-made schedule file that fits the league in $MYCUSTDATA/schedules
    // and loads it; the alternative mode looks for the next file of the family in use.
    bool load_default_schedule(bool alternative);

    // --- leader lists and team rankings (league_leaders.cpp) ---
    // Each list is cleared and refilled with borrowed pointers, then sorted by the
    // code's order. Kinds: 0 qualified; batting and fielding 1 rookies, 2 everybody who
    // played; pitching 1 relievers, 2 rookies, 3 everybody who pitched. Year 0 is the
    // current season; streak codes (800 to 809) read year 0 as all-time.
    void build_leader_list(PTRARRAY* list, int32_t code, int32_t sub_league, int32_t position, int32_t kind,
                           int32_t year, bool projected) const;
    // Several lists of statistic codes (no streaks) of one sub-league at once: each
    // player is totalled once for all of them. With candidates (player ids, such as the
    // season's index of who played for which league) only those players are looked at
    // instead of the whole pool, each checked as the walk over the pool would; the lists
    // then hold the same players in the candidates' order before sorting. With keep_top
    // above 0 only the first keep_top places of each list are sorted; the rest follow.
    void build_leader_lists(PTRARRAY* const lists[], const int32_t codes[], int32_t count, int32_t sub_league,
                            int32_t position, int32_t kind, int32_t year, bool projected,
                            const std::vector<int32_t>* candidates, int32_t keep_top = 0) const;
    // Sorts a leader list of the code whole, as the builders above sort it.
    static void sort_leader_list(PTRARRAY* list, int32_t code);
    // Career totals in this league, retired players included (read on demand).
    void build_career_leader_list(PTRARRAY* list, int32_t code, int32_t position) const;
    // The least plate appearances and innings pitched a rate code's entry needs, and
    // the innings a fielding entry needs at the position (1 the pitcher), in the best
    // single seasons (rate codes) and in the career list, as those lists apply them.
    struct LEADER_MINIMUMS
    {
        int32_t plate_appearances = 0;
        int32_t innings_pitched = 0;
        int32_t innings_fielded = 0;
    };
    LEADER_MINIMUMS get_season_leader_minimums(int32_t position) const;
    LEADER_MINIMUMS get_career_leader_minimums(int32_t position) const;
    // Type 1 batters, 2 pitchers, else everybody, of this season; not sorted.
    void build_qualified_player_list(PTRARRAY* list, int32_t type, bool rookies_only, int32_t split) const;
    // The clubs of a sub-league (-1 all) ranked best first by the code.
    void sort_teams_by_stat(PTRARRAY* list, int32_t code, int32_t sub_league_index) const;
    // Stores the code's value in every listed club's sort_value and answers the rank
    // of the club (equal values share one; 0 when not listed); `tied` tells whether
    // another club shares it.
    int32_t set_leader_sort_values(PTRARRAY* list, int32_t team_id, int32_t code, bool* tied) const;

    // --- structure queries (league_structure.cpp) ---
    // Each list is emptied, then filled with TEAM pointers in structure order; ids that
    // resolve to no team are skipped. Sub-league index -1 means all.
    void get_teams(PTRARRAY* list) const;
    // The same, resolved in the game under creation (db_new).
    void fill_team_list(PTRARRAY* list) const;
    void get_sub_league_teams(PTRARRAY* list, int32_t sub_league_index) const;
    // Nothing for an index out of range.
    void get_division_teams(PTRARRAY* list, int32_t sub_league_index, int32_t division_index) const;
    void get_division_team_list(PTRARRAY* list, int32_t sub_league_index, int32_t division_index) const;
    // No "all" form: nothing for an index out of range, -1 included.
    void get_sub_league_team_list(PTRARRAY* list, int32_t sub_league_index) const;
    // Index of the first division of the sub-league that holds the team; 0 also when
    // none does or the index is out of range.
    int32_t get_division_of_team(int32_t team_id, int32_t sub_league_index) const;
    // Team ids in the divisions, resolving or not.
    int32_t count_teams(int32_t sub_league_index) const;
    // The day's computer trading of the league (league_computer_trades.cpp).
    void process_computer_trades();
    // The day's visit of the database's trades for this league: stale work deleted,
    // proposals to computer clubs answered, unanswered computer proposals lapse.
    void visit_trades();
    // --- structure changes (league_structure_changes.cpp); the indexes must name an
    // existing sub-league and division, except for a sub-league removal, which ignores
    // one out of range ---
    // Takes the club out of the league and the game: players and staff go free, its
    // affiliates become organisations of their own, its open trades, offers, claims,
    // traded picks, Rule 5 places and unplayed games go; the draft order and the
    // playoff set-up are made again.
    void remove_team(int32_t team_id);
    void remove_division_teams(int32_t sub_league_index, int32_t division_index);
    // The sub-leagues left are renumbered (their ids and their clubs' sub_league_id).
    void remove_sub_league_teams(int32_t sub_league_index);
    // Into the division of the target league (this one or another).
    void move_team(int32_t team_id, int32_t target_league_id, int32_t sub_league_index, int32_t division_index);
    // Completes the trades whose players all cleared waivers and cancels those a claim,
    // a withdrawal or a departure broke (league_waiver_trades.cpp).
    void process_waiver_trades();
    // Deletes the league's spring, playoff and added games, and its regular-season and
    // all-star games: every one for a negative index, else those with a team of the
    // sub-league (both teams must exist). keep_played spares the games already played,
    // as a new schedule must.
    void delete_scheduled_games(int32_t sub_league_index, bool keep_played = false);
    bool sub_league_uses_dh(int32_t sub_league_id) const;
    // The division's name, or its sub-league's when empty; empty for bad indexes.
    KWEL_STRING get_division_name(int32_t division_index, int32_t sub_league_index) const;
    // A league of the open game's world (of the game under creation) that is not
    // deleted has this one as parent and feeds no league.
    bool has_child_leagues() const;
    // The league's picture from the folder: its name made a safe file name (dots
    // removed) with ".png", else ".jpg"; logo_file names the file read, empty when none.
    bool load_logo(FOLDER* folder);
    // Appends an empty division "Division n" (id n, the sub-league's n-th) to the
    // sub-league at the 0-based index and recomputes the playoff format; answers the
    // playoff rounds it now has. An index naming no sub-league adds nothing.
    int32_t add_division(int32_t sub_league_index);
    // A league of exactly one sub-league gets "Sub League 2" ("SL2", id 1) with one
    // empty division; any other league is left as it is.
    void add_second_sub_league();
    bool has_child_leagues_during_creation() const;
    bool is_feeder_league(const DATABASE* database) const;
    int32_t get_season_year() const;
    // The year of the first history entry, else season_year.
    int32_t get_first_season_year() const;
    int32_t get_champion_of_year(int32_t year) const;
    int32_t get_sub_league_champion_of_year(int32_t year, int32_t sub_league_id) const;
    // Every coach of the open game who is neither retired nor deleted and is a free agent.
    void get_free_agent_coaches(PTRARRAY* list) const;
    // True within a week before a deadline that has not passed yet.
    bool is_trade_deadline_near() const;
    // Lines for the league's history text files, dated with the world's date (the
    // draft log undated). A null or empty text succeeds without writing.
    bool add_to_transactions_log(const char* text) const;
    bool add_to_all_transactions_log(const char* text) const;
    bool add_to_news_log(const char* text) const;
    bool add_to_injury_log(const char* text) const;
    bool add_to_draft_log(const char* text) const;

    // --- playoff format and series (league_structure.cpp) ---
    // split_season, play_off_mode, num_wild_cards and max_round from the structure; a
    // league without sub-leagues gets 0 rounds and no wild cards.
    void get_playoff_rounds();
    // Clears the custom playoff tables, then get_playoff_rounds.
    void reset_playoffs();
    // Non-zero entries of custom_playoff_slots in table 0, 1, or both (-1).
    int32_t count_custom_playoff_slots(int32_t table) const;
    // The first series between the two teams, in either order; null when none.
    PLAYOFF_FIXTURE* find_team_relation(int32_t team_a, int32_t team_b) const;
    // When one side has won more than half of best_of: marks the series finished with
    // its winner, drops its unplayed games and answers true. The game whose result is
    // being counted (deciding, not yet marked played) stays in the schedule.
    bool check_series_decided(PLAYOFF_FIXTURE* fixture, const SCHEDULED_GAME* deciding_game = nullptr);
    // Deletes this league's unplayed playoff games between the two teams, but `keep`.
    void delete_unplayed_series_games(int32_t team_a, int32_t team_b, const SCHEDULED_GAME* keep = nullptr);

    // --- the start of the playoffs (league_start_playoffs.cpp) ---
    // Once the regular season has no game left: tie-breakers first (false, the call
    // comes again), else the qualifiers are seeded and the first round paired (true).
    // False with playoffs disabled. A custom bracket without a place, or with a place
    // nobody holds, gives way to the automatic one for good, with a notice. An odd
    // club out goes on by a bye: a decided series against team 0 without games.
    bool start_playoffs();
    // Regular-season games (added, evening start) for clubs tied for a division title
    // (by losses; a three-way tie plays a round robin) or the last wild card (by wins);
    // true when it scheduled any.
    bool schedule_tie_breakers();
    // A series of the current round: the second club has home field; its games from
    // tomorrow on by the round's length and home-field format (the default format of
    // the length unless the bracket is custom).
    void create_playoff_series(int32_t first_team_id, int32_t second_team_id);
    // A decided series of the current round for the club alone, without games.
    void add_playoff_bye(int32_t team_id);
    void add_playoff_game(int32_t away_team, int32_t home_team, const CALENDAR_DATE& date);
    void add_tie_breaker_game(int32_t away_team, int32_t home_team, const CALENDAR_DATE& date);
    // The split season's leader of the half (1 or 2) by the division's played regular-
    // season games; null without a split season. Leaves each club's half pct x 1000 in
    // sort_key.
    class TEAM* get_half_season_leader(int32_t sub_league_index, int32_t division_index, int32_t half) const;
    // The division's club at the 1-based place by the standings.
    class TEAM* get_division_team(int32_t sub_league_index, int32_t division_index, int32_t place) const;
    // The 1-based wild card among the clubs whose division place the custom bracket
    // does not take.
    class TEAM* get_wild_card_team(int32_t sub_league_index, int32_t place) const;
    // The 1-based seed among the clubs of the custom bracket's places.
    class TEAM* get_seeded_team(int32_t sub_league_index, int32_t seed) const;
    // max_round: the current round plus the rounds the field still needs.
    void count_playoff_rounds();

  private:
    bool start_custom_playoffs();
    void start_automatic_playoffs();

  public:

    // --- the playoffs day by day (season/engine/season_states.cpp) ---
    // When every series of the round is decided: the champion crowned (true), or the
    // winners paired into the next round (true); false while a series is open.
    bool advance_playoffs();
    // Every club's computer manager runs (TEAM::run_computer_manager with the flag).
    void run_league_computer_managers(uint8_t flag);

    // --- the turn of the year (season/engine/season_turnover.cpp) ---
    // The offseason's settling of the season just played: players' season flags, open
    // offers and milestones, the transaction logs archived, ineligible players released,
    // then the last-year options, the incentive bonuses and the season's history entry.
    void close_season();
    // Player options by the player's market, team options by the club (a human club's
    // manager is told instead); a top league with financials only.
    void decide_option_years();
    // Major-league incentives for the plate appearances or innings reached.
    void pay_incentive_bonuses();
    // The season's history entry: series, playoff settings and the sub-leagues' totals.
    void create_season_history();
    // The preseason's clearing of last season: award winners into its history entry,
    // game logs, service counters, team statistics, totals and series cleared, the logs
    // archived by the world's keep settings, extra games deleted and the kept regular-
    // season games emptied for the new schedule.
    void start_new_season();
    // Each club's scouting budget and, for computer clubs, its shares by team focus.
    void set_scouting_budgets();
    // The human clubs scout every player again.
    void rescout_human_teams();
    // The association scouts the league's players again (complete scouting system only).
    void scout_league_players();
    // Opening day (league_owner_expectations.cpp): each sub-league's clubs ranked by last
    // season's record, payroll and roster strength; the rank sets each owner's
    // expectation (0..5), raised for last season's playoff clubs; the season's game
    // results emptied; human clubs hear from their owner.
    void set_owner_expectations();
    // Both all-star teams' rosters emptied (league_allstar_rosters.cpp); their
    // disabled lists stay.
    void clear_allstar_rosters();
    // --- waivers and the clubs' daily signings (season/engine/league_waivers.cpp) ---
    // The players of the league's organisations on the wire with days left, in team and
    // organisation order; the list is left as it is in a league without waivers
    // (model/world/league_waiver_wire.cpp).
    void get_waiver_wire_players(PTRARRAY* list);
    // Moves every claimed player whose period ran out to his claimer (who needs a free
    // roster place, else the claim lapses); refills waiver_wire.
    void process_waivers();
    // Every club of the league, in random order, signs free agents and may offer
    // extensions.
    void run_daily_signings();

    // Posts the expansion draft's two events (protection lists tomorrow, the draft the
    // day after; a second start replaces the first pair) and arms the expansion draft
    // (league_expansion_draft.cpp).
    void start_expansion_draft();

    // --- report totals of a season (league_season_totals.cpp) ---
    // A sub-league's (-1: every one, current season only) batting, pitching and
    // fielding of the year into the report totals: the last position_batting_totals
    // element, working_pitching_totals and working_fielding_totals. The clubs' totals
    // for the current season, the history entry for a past one (none: all zero).
    void compute_season_totals(int32_t year, int32_t sub_league);

    // --- awards and leader boards (league_awards.cpp, league_season_leaders.cpp) ---
    // Each gives at most one award a sub-league to its best candidate (of equal scores
    // the later in the database's player list), with its news. The season awards (the
    // defense awards one a position) set awards_given; the month's awards of January
    // cover December.
    void select_pitcher_award();
    void select_hitter_award();
    void select_rookie_award();
    void select_defense_awards();
    void select_player_of_the_week();
    void select_batter_of_the_month();
    void select_pitcher_of_the_month();
    void select_rookie_of_the_month();
    // At the end of the regular season: each sub-league's top ten (ties share a place;
    // a tie at tenth is kept) of the 58 leader boards, the Triple Crown and the news.
    void record_season_leaders();
    // The world's retirements for this league's id.
    void process_retirements();
    void process_coach_retirements();

    // --- the paying public (league_attendance.cpp) ---
    // The crowd a club of this fan interest (1..100) draws: a fifth of the league's
    // average attendance plus interest x the rest / 60, so 60 draws about the average.
    int32_t attendance_for_interest(int32_t interest) const;
    // The winning percentage of the club holding the sub-league's last wild-card place
    // (the clubs that do not lead their division, best first); 1.0 without wild cards or
    // with too few clubs, so that nobody is ever above it.
    double get_wild_card_cutoff_pct(int32_t sub_league_index) const;

    // --- standings (league_standings.cpp) ---
    // Division standings (gb, pos, magic_number) of every division, and the matching
    // season history entries of the clubs' managers.
    void compute_games_behind();
    // Division standings, then the wild-card race of each sub-league written over
    // every team that does not lead its division outright (an outright leader gets
    // pos 0). Does nothing at all when num_wild_cards is 0.
    void update_standings();
    // A club that did not play the season the standings show: in the off-season the
    // clubs' records are still those of the season just over, and a club added since
    // (an expansion club) has none of it. Such a club is neither ranked nor listed.
    bool sits_out_shown_season(const TEAM& team) const;

    // --- spring training standings and league player lists (league_spring_standings.cpp,
    // league_players.cpp) ---
    // Spring training standings per division from spring training games only, written
    // into the teams' scratch sort_value (the spring pct) and sort_value2 (games behind); the season's
    // standings fields stay untouched.
    void compute_spring_standings();
    // Empties the list and adds every player of the open game (retired ones included)
    // whose last name starts with the first letter of `text` (accents folded; an empty
    // text matches all): with current_only those whose league_id is this league, else
    // those who have played in it. `text` is lower-cased in place.
    void search_players(PTRARRAY* list, bool current_only, char* text) const;
    // Recomputes the popularity of every player of the open game who is neither retired
    // nor deleted, whatever his league (once a week, on Mondays, by the season engine).
    void update_all_player_popularity() const;
    // Every player of the organisations of the league's teams (their rosters and their
    // affiliates' rosters, in the open game) comes off every roster and is released
    // with his contract ended; with into_draft he is also entered for this league's
    // coming draft.
    void release_all_players(bool into_draft) const;

    // --- best seasons, salaries and strength ranks (league_single_season_leaders.cpp) ---
    // Empties the list (deleting its entries; its grow step becomes 1000) and fills it
    // with one new PLAYER_LEAGUE_LEADER per qualifying season in this league of any
    // player ever (all his clubs of the year summed, split 1), best first. Sub-league
    // -1 is the whole league; position: batting 0 any or the year's main position,
    // fielding the position whose records count. The caller deletes the entries.
    void get_single_season_leaders(PTRARRAY* list, int32_t sub_league, int32_t code, int32_t position) const;
    // The rounded mean current-year salary of the organisation players on major league
    // contracts of the league's clubs; 0 when nobody has one.
    int32_t get_average_salary() const;
    // The club's 1-based rank by TEAM::get_strength_score (equal scores share the rank
    // of the first, with `tied` set); 0 when the club is not in the league.
    int32_t get_team_strength_rank(int32_t team_id, int32_t kind_a, int32_t kind_b, bool* tied) const;
    // Spring training leaders of a code over every player with a spring game of the
    // league (the third argument is not used); kinds as build_leader_list. Sorted.
    void build_spring_leader_list(PTRARRAY* list, int32_t code, int32_t unused, int32_t position, int32_t kind) const;

    // --- feats and milestones (league_accomplishments.cpp) ---
    // Records a feat or milestone of the player (types 1..17) dated with the world's
    // date and clock, also when no player has the id; game fillers get nothing. A known
    // player gains performance morale, and for the Triple Crown and the career
    // milestones (types 9..16) a line in his history.
    void add_accomplishment(uint8_t type, int32_t player_id, int32_t team_id, int16_t value1, int16_t value2,
                            int16_t value3, int16_t value4, int16_t value5, int16_t value6);

    // --- Hall of Fame standards (league_hall_of_fame.cpp) ---
    // The player's career in this league passes one of its Hall of Fame thresholds (a
    // threshold of 0 or less is no test); never in a league with a parent league, nor
    // for a player who has not played here. Fills his working career totals.
    bool meets_hall_of_fame_standards(class PLAYER* player) const;

    // --- contract renewal (league_renewal_contract.cpp) ---
    // Fills the contract with the one-year renewal the league gives the player for its
    // next season: a share of his market salary by its band plus 3% of it per major
    // league service year, at least the minimum salary and 80% of his current
    // first-year salary; no options. Nothing changes for a null player or contract.
    void make_renewal_contract(const class PLAYER* player, class PLAYER_CONTRACT* contract) const;

    // --- free agents who may sign (league_eligible_free_agents.cpp) ---
    // Refills the list (PLAYER*, borrowed; the league's free_agents when null) with the
    // free agents free to sign with the league, highest overall value first (equal
    // values: higher id first), and stores each one's best position as his work position.
    void get_eligible_free_agents(PTRARRAY* list);
    // The same list made from candidates: the active players, in their order, who pass
    // every test that does not ask the league, as collect_free_agent_candidates gives
    // them. One walk of the players then serves every league.
    void get_eligible_free_agents(PTRARRAY* list, const std::vector<class PLAYER*>& candidates);
    static void collect_free_agent_candidates(std::vector<class PLAYER*>* candidates);

    // --- the first-year draft's pool (league_draft_pool.cpp) ---
    // Adds generated prospects to the league's first-year draft: rules_draft_pool_rounds
    // for every team, or, when another league feeds this one's draft and the league asks
    // for additional players, as many as the pool lacks of that many; a league fed by
    // its feeding league's players alone gets none.
    void create_draft_pool();

    // --- rule and calendar defaults, and the schedule flag (league_rule_defaults.cpp):
    // set_era_rules, set_default_totals, clear_rules, set_default_season_dates,
    // inherit_parent_modifiers, regenerate_schedule_next_season ---
    // The eight strategy tendencies and the rotation size of the era of historical_year;
    // the defensive substitutions stay.
    void set_era_rules();
    // The Stealing Bases tendency that set_era_rules gives a season of that year.
    static int16_t get_era_stealing_tendency(int32_t year);
    // The reference season totals of a modern league and every modifier at 1.0 (the
    // errors modifier stays).
    void set_default_totals();
    // Zeroes every rule from rules_rule_5 to rules_foreigner_limit_by_team except the
    // average attendance and the preferred start weekday.
    void clear_rules();
    // The calendar dates of the year (short-season and rookie leagues start late on a
    // forced Tuesday); both drafts are tied to this league.
    void set_default_season_dates(int16_t year);
    // The six major-league equivalencies: the parent's (1.0 each without one) scaled by
    // this league's level; international and winter leagues from their nation's
    // baseball quality.
    void inherit_parent_modifiers(DATABASE* database);
    // The next season change generates a fresh schedule. Stored in the first byte of
    // the reserved space after the league values (old files hold 0 there).
    uint8_t regenerate_schedule_next_season = 0;

    // --- era files: tuning the league to a real season from the comma-separated tables
    // of $MYCUSTDATA/database (data_io/history/era_files.cpp). Each reads its file
    // afresh; a missing file or a year without a line changes nothing ---
    // The ten creation modifiers from era_modifiers.txt for historical_year (the year
    // after it with next_year).
    void import_historical_creation_modifiers(bool next_year);
    // The reference totals and BABIP from the era_stats.txt line of historical_year.
    void import_historical_totals();
    // The league's past from the outside converter's CSV files in the folder (historical
    // ids, past players and their lines, club seasons, standings, awards, Hall of Fame,
    // accomplishments), then the game saved; answers the text the page shows ("Import
    // Complete!", or what went wrong). The file the user chose only names the folder.
    KWEL_STRING import_rusk_history(const FOLDER& folder, DATABASE* database);
    // Moves the twenty totals modifiers towards the era_stats.txt line of
    // historical_year (the file's last line when it has none) by comparing it with
    // what the league just played, then copies the totals block into every child
    // league that is not an amateur league.
    void adjust_total_modifiers();
    // Names, factors, size, type, surface, fences and walls of the parks of this
    // league's franchises from every era_ballparks.txt line of the year.
    void import_ballparks(int32_t year);
    // The money rules from the financials.txt line of historical_year (the salary tiers
    // from the year before's line); the average attendance only with the flag.
    void import_historical_financials(bool with_attendance);

    // --- off-season contracts: run_salary_arbitration, renew_contracts,
    // get_free_agent_compensation_class (season/engine/contract_renewal.cpp) ---
    // Each arbitration-eligible player in the last year of a major-league contract
    // without extension gets a one-year award when he played for the league this season
    // or is disabled; otherwise his contract is cancelled. Only a top league with finances.
    void run_salary_arbitration();
    // Advances every contract of the league's organisations a year and settles those that
    // ran out (extension, automatic renewal, arbitration award, free agency, market
    // renewal without free agency, minor-league release); then sets salary_scale from the
    // clubs' money against the free agents' demands. Only a top league with finances.
    void renew_contracts();
    // The free-agent type (get_free_agent_type) the filing records.
    int32_t get_free_agent_compensation_class(int32_t player_id);
    // --- free-agent type (league_free_agent_type.cpp) ---
    // The compensation a club would get for losing the player as a free agent after the
    // season: 0 none, 2 type B, 3 type A (1, type C, is never given). His position code
    // is the role he pitched this season (the last one without games: more than half of
    // his games started 11, else more than 0.3 saves a game 13, else 12), or the
    // fielding position of his most innings; his value now plus up to 0.3 of the
    // position's average value for three seasons' performance is graded in the league.
    int32_t get_free_agent_type(int32_t player_id);
    // The position code (2..9 fielders, 11 starter, 12 reliever, 13 closer) the type
    // grades the player at; 0 without him.
    int32_t get_free_agent_position_code(int32_t player_id);
    // --- the league's value scale (season/engine/league_player_values.cpp): compute_league_values ---
    // Measures what the best players attached to the league are worth at each position
    // code (as many as its teams field plus a third): position_value_avg (overall value;
    // pitching value for code 1), position_value_second (stats value) and
    // position_value_third (ratings value), the league_values samples, and the average
    // ratings and age. Codes nobody fills keep their values.
    void compute_league_values();
    // Takes the reference totals, the reference BABIP and the totals modifiers of another
    // league (what a parent league hands to its children).
    void copy_reference_totals(const LEAGUE& from);
    // --- team finances and the close of the season's books (compute_team_finances,
    // set_staff_contracts, close_season_finances; season/engine) ---
    // Gives the team (every team when null) a market from what it spends against the
    // league, and from it fans, ticket price, media contract, a plausible last season,
    // budget and cash. Nothing for a minor league or a league without financials.
    void compute_team_finances(class TEAM* team);
    // --- new clubs and their affiliates (season/engine/new_teams.cpp) ---
    // A playable club in the division of the sub-league (both indexes valid): placeholder
    // name, a city and nickname, colours, a random ballpark, staff, the draft order and,
    // in a top league with finances, its first books. The other clubs keep their city
    // and nickname.
    class TEAM* add_new_team(int32_t sub_league_index, int32_t division_index, int32_t parent_team_id);
    // An expansion club from its entry in the division the entry names (null for a target
    // the league lacks): colours, a random park, staff and, in a top league with books,
    // an expansion club's first finances.
    class TEAM* add_expansion_team(const EXPANSION_TEAM_ENTRY& entry);
    // The first books of a new club of this league (a top league with finances only).
    void set_up_new_team_finances(class TEAM* team, NEW_TEAM_FINANCES kind);
    // Gives every new club as many affiliates as the other clubs have on average, one per
    // minor level first, in the child leagues placed by its entry, and schedules those
    // child leagues again now or at their next season.
    void regenerate_schedules(const std::vector<class TEAM*>& new_teams,
                              const std::vector<EXPANSION_TEAM_ENTRY>& placements, bool regenerate_now);
    // "Expand League": the entries' clubs made in their divisions with their affiliates,
    // the league's schedule made again (played games stay) and, when asked, the expansion
    // draft posted; the clubs made, in the entries' order (the caller checked the plan).
    std::vector<class TEAM*> expand_with_clubs(const std::vector<EXPANSION_TEAM_ENTRY>& entries, bool hold_draft);
    // Every staff member of the team (every team when null) gets the contract he asks
    // for; extensions are cleared. Same leagues as compute_team_finances.
    void set_staff_contracts(class TEAM* team);
    // Every player of the team's (every team's when null) organisation on its active or
    // 40-man roster, or an established major leaguer, gets a contract by his service
    // class; the others' contracts are emptied.
    void create_initial_contracts(class TEAM* team);
    // The day's fan interest of a league with financials in its regular season
    // (season/engine/fan_interest.cpp): every club's team focus is reviewed first, with
    // its wild-card distance in power_points when the league has wild cards; then the
    // fans of each club that has played more than 20 games drift with its record and
    // race, and the automatic ticket price and the fan modifier follow.
    void update_fan_interest();
    // The offseason's close of the books: revenue sharing, cash carried over (the owner
    // covers a deficit beyond the cash maximum), market and loyalty drift, media
    // contracts, last season's copy and the next budget. Leagues without financials and
    // minor leagues only roll attendance over.
    void close_season_finances();
    // --- organisation routines, end-of-season free agents and prospect ranking
    // (season/engine/organisation_routines.cpp, end_of_season_free_agents.cpp,
    // prospect_ranking.cpp): fill_staff_vacancies, run_yearly_organisation_routines,
    // score_human_manager_seasons, renew_all_staff_contracts,
    // release_minor_league_free_agents, create_free_agents, rank_prospects ---
    // With the complete scouting or coaching system: the free staff listed afresh, every
    // club in random order reviews its staff and hires into its vacancies, the list
    // renewed without those hired.
    void fill_staff_vacancies();
    // The offseason's yearly bundle: the books closed, the human managers' seasons
    // scored, the staff contracts renewed and, without free agency, the players'.
    void run_yearly_organisation_routines();
    void score_human_manager_seasons();
    void renew_all_staff_contracts();
    // A minor league's minor leaguers without a major-league contract: a signed extension
    // starts; enough professional years outside the secondary roster and a coin, or a
    // talent above the parent league's level, make a free agent. Nothing when the parent
    // league sets no minimum.
    void release_minor_league_free_agents();
    // Five new fictional free agents per club (five more for each minor league below);
    // an amateur league's clubs sign them in turn at once.
    void create_free_agents();
    // Ranks the young players without major-league service of the league and its minor
    // leagues (prospect_rank, 0 for the rest), writes the top hundred's history lines and
    // posts the news of the list. For a top-level league.
    void rank_prospects();

    // --- kept for one daily signing pass (team_signing_need.cpp); never stored ---
    // Bumped at every refill of free_agents.
    uint64_t free_agent_list_fills = 0;
    struct KEPT_PROSPECT_PLACES
    {
        bool pass_open = false;
        bool made = false;
        uint64_t list_fills = 0;
        int32_t list_count = 0;
        uint64_t returns = 0;
        std::vector<int32_t> places;
    };
    KEPT_PROSPECT_PLACES kept_prospect_places;
};

// The managers' season histories belong to the people records, whose code installs
// the writer here: it sets gb and pos of the history entry of the person (PERSON_TYPE
// 1 coach, 2 human manager) for the team and season, creating the entry when missing.
// The default writes into COACH::find_or_add_history and
// HUMAN_MANAGER::find_or_add_history; null writes nothing. Answers the writer it
// replaced.
typedef void (*LEAGUE_STANDING_HISTORY_WRITER)(int32_t person_type, int32_t person_id, int32_t team_id,
                                               int32_t season_year, double gb, int16_t pos);
LEAGUE_STANDING_HISTORY_WRITER install_league_standing_history_writer(LEAGUE_STANDING_HISTORY_WRITER writer);

// The owner's expectation (1..5, or up to 5 with last season's playoffs: 0 missed, 1
// made, 2 won) of the club at the 0-based place of count by the owners' ranking.
int16_t get_owner_expectation_for_rank(int32_t index, int32_t count, int32_t last_playoff_result);

// The number of halvings of n until it is at most 1 (0 for 1, 1 for 3, 2 for 6).
// The day's computer trading (league_computer_trades.cpp): whole days from now until the
// deadline (0 on its day, -1 once its day has passed or when it is not set); the trade
// search's rounds by those days (more than 7, or none: a draw of 0 or 1), 7 more during
// the winter meetings; whether the league looks for new trades today.
int32_t count_days_until_trade_deadline(const CALENDAR_DATE& now, const CALENDAR_DATE& deadline);
int32_t get_trade_search_rounds(int32_t days_until_deadline, bool winter_meetings);
bool searches_trades_today(const LEAGUE& league);

int32_t count_playoff_halvings(int32_t n);
// The smallest power of two above n, minus n (1 for 1, 2 for 2, 1 for 3, 4 for 4).
int32_t get_playoff_bracket_gap(int32_t n);

// Program-wide reading state of the league records in the world being read: the league
// data version, the old-format flag (world format 3 and lower, old templates) and the
// historical-database check flag (cleared while a template's world record is read).
int32_t get_league_data_version();
void set_league_data_version(int32_t version);
bool is_old_data_format();
void set_old_data_format(bool value);
bool get_check_historical_database();
void set_check_historical_database(bool value);
// Back to the start values (version 11, both flags clear); tests call it.
void reset_league_reading_state();
