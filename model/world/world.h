#pragma once
// The world of a game: its date, its nations with their cities, its leagues, the
// schedule of every league's games and the calendar of league events, plus every
// game-wide setting (simulation tuning, rating scales, logging, pictures, online-league
// and commissioner settings). The whole world is stored in world.dat, the first file
// read when a game opens: it carries the format version and the list of data versions
// that every later reader consults (model/world_data_versions.h).
//
// world.dat: the byte-order marker of the data file (the caller opens the file), then
// the world record: date, start year, format version (12), fifty data versions, the
// key text and the commissioner password, the settings, the beard table, then the
// counted nations, leagues, scheduled games and league events. Every older format
// (1 to 11) is still read.
//
// Secrets: the FTP password is never written into world.dat (its field is written
// empty); it lives in a private settings file of the user (mode 0600), keyed by FTP
// user and host. The commissioner password is held and stored only as a salted slow
// hash (util/password_hash.h); the scrambled form of old saves is hashed when read.
#include <array>
#include <cstdint>
#include <vector>

#include "model/world/schedule_date_index.h"
#include "model/world/schedule_team_index.h"
#include "platform/calendar_date.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class DATA_DEVICE;
class FOLDER;
// League events and scheduled games (world_events.cpp)
class LEAGUE;
class LEAGUE_EVENT;
class SCHEDULED_GAME;

// The format version this program writes.
constexpr int32_t WORLD_FORMAT_VERSION = 12;
// The face generator keeps five lists of beard layers.
constexpr int32_t WORLD_BEARD_LISTS = 5;
// Sane maxima of the counts read from world.dat.
constexpr int32_t WORLD_MAX_BEARD_ROWS = 10000;
constexpr int32_t WORLD_MAX_NATIONS = 100000;
constexpr int32_t WORLD_MAX_LEAGUES = 100000;
constexpr int32_t WORLD_MAX_SCHEDULED_GAMES = 10000000;
constexpr int32_t WORLD_MAX_EVENTS = 10000000;

// One beard layer of the face generator as world.dat stores it: its id and its share
// in percent. An absent layer is stored as -1 and -1.
struct WORLD_BEARD_LAYER
{
    int32_t id = -1;
    int16_t share = -1;
};
// One row of the stored beard table: the layer at the same position in each of the
// five lists.
using WORLD_BEARD_ROW = std::array<WORLD_BEARD_LAYER, WORLD_BEARD_LISTS>;

class WORLD final : public DATA_DEVICE_CLIENT
{
  public:
    // Every default below; the FTP texts "" and "/exports", and the beard shares at
    // 100 - no_beard_share.
    WORLD();
    // Frees the nations (with their cities), the leagues, the scheduled games and the
    // league events; the coach candidates are borrowed and stay.
    ~WORLD();
    WORLD(const WORLD&) = delete;
    WORLD& operator=(const WORLD&) = delete;

    // --- members, in declaration order ---
    int32_t format_version = -1;      // of world.dat; 12 once written, the stored one once read
    CALENDAR_DATE date;               // the world's current date and time
    PTRARRAY leagues{10};             // LEAGUE*, owned
    PTRARRAY nations{10};             // NATION*, owned
    PTRARRAY scheduled_games{1000};   // SCHEDULED_GAME*, owned; game id = slot + 1
    PTRARRAY events{10};              // LEAGUE_EVENT*, owned; event id = slot + 1
    PTRARRAY coach_candidates{10};    // PLAYER*, borrowed: retired players who may coach
    int32_t start_year = 2008;        // season year that new leagues start in
    int32_t current_manager_id = 0;   // the human manager current at the last save
    uint8_t unlocked = 0;             // commissioner password given since loading; not stored
    uint8_t member_copy = 0;          // a manager's copy that loads the league's files; from the user's private file
    uint8_t acting_as_notice_shown = 0;
    double batter_development_speed = 1.0;  // "Batter Dev. Speed"
    double batter_aging_speed = 1.0;        // "Batter Aging Speed"
    double pitcher_development_speed = 1.0; // "Pitcher Dev. Speed"
    double pitcher_aging_speed = 1.0;       // "Pitcher Aging Speed"
    double financial_coefficient = 1.0;     // "Financial Coefficient"
    // Money is multiplied by it for display and export; not stored yet.
    double currency_factor = 1.0;
    uint8_t complete_scouting_system = 1;   // "Use Complete Scouting System"
    uint8_t complete_coaching_system = 1;   // "Use Complete Coaching System"
    uint8_t no_general_manager_firings = 0;
    uint8_t injuries_enabled = 1;           // "Enable Injuries"
    int32_t injury_frequency = 0;           // -2 very low .. 2 very high
    int32_t trading_preference = 0;         // -2 favour veterans .. 2 favour prospects
    int32_t trading_difficulty = 0;         // -2 very easy .. 2 very hard
    int32_t ai_trading_frequency = 0;       // -2 very low .. 2 very high
    int32_t position_player_fatigue = 2;    // 0 none, 1 low, 2 average, 3 high
    uint8_t player_development_disabled = 0;
    uint8_t online_league_mode = 0;         // "Enable Online League Mode"
    uint8_t actual_ratings_scale = 4;       // RATING_SCALE
    uint8_t potential_ratings_scale = 4;
    uint8_t coach_ratings_scale = 4;
    uint8_t other_ratings_scale = 4;
    uint8_t box_scores_from = 0;  // 0 all leagues, 1 human leagues, 2 human organisations, 3 human teams, 4 none
    uint8_t game_logs_from = 0;
    uint8_t auto_save = 1;        // 1 yearly, 2 monthly, 3 weekly, 4 daily
    uint8_t hidden_players = 1;
    uint8_t personality_ratings = 1;
    uint8_t delete_retired_never_in_majors = 0;
    uint8_t sabermetric_lineups = 1;
    // AI player evaluation in percent: this year's statistics, last year's, two years
    // ago, ratings.
    uint8_t evaluation_weights[4] = {50, 15, 5, 30};
    uint8_t overall_rating_display = 0; // 0 stars, 1 values 20 to 80, 2 not at all
    int16_t adjust_hitters_at_bats = 250;
    int16_t weaken_hitters_at_bats = 50;
    int16_t adjust_pitchers_innings = 25;
    int16_t weaken_pitchers_innings = 10;
    // Whether a rebuild of ratings from statistics draws left/right splits. world.dat has
    // no byte for it, so every world holds the default and a rebuild gives the same
    // ratings before and after the game is reopened.
    uint8_t use_platoon_splits = 1;
    uint8_t historical_rating_variation = 1;
    uint8_t morale_system = 1;
    uint8_t keep_career_splits = 1;     // 0 none, 1 major league only, 2 all
    uint8_t keep_career_fielding = 1;
    uint8_t keep_career_postseason = 1;
    uint8_t player_pictures_for = 1;    // 0 none, 1 major leaguers, 2 all
    uint8_t create_player_pictures = 0; // 0 on demand, 1 at creation
    uint8_t update_player_pictures = 1; // 1 when needed, 2 each January 1st
    uint8_t coach_pictures_for = 1;
    int32_t facegen_colour_mode = 0;    // 0 normal, 1 black and white, 2 sepia
    int32_t last_backup_time = 0;
    uint8_t monthly_dump_csv = 0;
    uint8_t monthly_dump_access = 0;
    uint8_t monthly_dump_mysql = 0;
    uint8_t yearly_dump_csv = 0;
    uint8_t yearly_dump_access = 0;
    uint8_t yearly_dump_mysql = 0;
    uint8_t archive_reports_annually = 0;
    uint8_t reserved_flag = 0;
    uint8_t cut_off_ratings_at_max = 1; // "Show Ratings > Max": 1 "No, cut off"
    uint8_t overall_rating_all_players = 0;
    uint8_t keep_news_logs = 0;         // 0 none, 1 two years, 2 ten years, 3 all
    uint8_t keep_injury_logs = 0;
    uint8_t keep_transaction_logs = 0;
    uint8_t replays_from = 3;           // codes as box_scores_from
    int16_t no_beard_share = 70;        // percent of generated faces without a beard
    int16_t scouting_accuracy = 0;      // -2 very low .. 2 very high
    uint8_t talent_change_randomness = 100; // 1 to 200, 100 average
    uint8_t dynamic_top_prospects = 0;
    uint8_t suspensions_enabled = 1;
    uint8_t drug_suspensions_enabled = 1;
    int32_t world_data_version = 0;     // first entry of the data-version list
    uint8_t automator_backup = 1;
    uint8_t automator_release_dfa = 1;
    uint8_t automator_retrieve_from_server = 1;
    uint8_t automator_retrieve_from_pc = 1;
    uint8_t automator_auto_play = 1;
    uint8_t automator_upload_league_file = 1;
    uint8_t automator_upload_reports = 1;
    uint8_t automator_upload_status = 1;
    uint8_t automator_break_if_missing = 1;
    int32_t automator_dfa_days = 3;
    int32_t automator_auto_play_days = 3;
    int32_t automator_import_file_handling = 0; // 0 keep, 1 delete, 2 rename
    KWEL_STRING ftp_host;
    KWEL_STRING ftp_user;
    KWEL_STRING ftp_password;           // in memory only; see save_ftp_password
    KWEL_STRING reports_directory;
    KWEL_STRING team_exports_directory;
    int32_t ftp_port = 21;
    int32_t reserved_ftp_value = 0;
    KWEL_STRING league_file_name;
    KWEL_STRING password;               // commissioner password hash; empty = none
    KWEL_STRING key_text;               // per-world random key text
    // The face generator's beard-layer table as stored: one row per layer of the first
    // list. Kept as plain data so that a world round-trips without the face kit; the
    // face generator reads its shares from here and writes them back.
    std::vector<WORLD_BEARD_ROW> beard_table;

    // --- world.dat ---
    // The world record. Reading fills a fresh world and takes its contents over only
    // when the whole record was read and is sound, so a truncated or corrupt file
    // leaves this world (and the program-wide data versions and rating scales) as they
    // were; it answers false with an error box "WORLD::get_from_data_device - ...".
    // Writing stops at the first device failure.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    int32_t get_format_version() const { return format_version; }
    // Sum 100: unchanged; sum 0: 50/15/5/30; otherwise each weight scaled to percent.
    void normalize_evaluation_weights();
    // Every present layer of the beard table gets percentage divided by the number of
    // layers in the first list.
    void set_beard_layer_shares(int32_t percentage);
    // Copies the four rating scales and the cut-off flag into the program-wide display
    // settings.
    void publish_rating_scales() const;
    // Takes over the other world's settings: the options and modifiers of the game
    // (development and aging speeds, money, scouting, trading, injuries, ratings scales,
    // pictures, logs, dumps, automator), not its date, lists, texts of the online
    // league or secrets. A world template loaded into a new game brings them.
    void copy_settings_from(const WORLD& other);

    // --- commissioner password ---
    // A new key text of 21 to 30 characters 'B' .. 'x' (a blank game's world).
    void create_key_text();
    // Stores the salted hash of the text and unlocks the world; false (nothing changed)
    // when hashing fails.
    bool set_password(const char* text);
    // True when the world has no password, when it is unlocked, or when the text is
    // the password (which unlocks it); a wrong text relocks it.
    bool check_password(const char* text);
    // True when the commissioner's tools must ask for the password first: an online
    // league with a password that was not given since loading, or a manager's copy of
    // one, which no password opens. Changes nothing.
    bool is_locked() const
    {
        return online_league_mode != 0 && (member_copy != 0 || (password.length() > 0 && unlocked == 0));
    }

    // --- FTP password (the user's private settings file, never world.dat) ---
    // Stores ftp_password under ftp_user and ftp_host; false when it cannot be written.
    bool save_ftp_password() const;
    // The user's private record of the games that are managers' copies of an online
    // league (by game name and league world): set when a copy first loads the league's files, read when
    // the game is opened. False when it cannot be written.
    bool save_member_copy_mark(const char* game_name) const;
    bool load_member_copy_mark(const char* game_name) const;
    // Fetches ftp_password for ftp_user and ftp_host; false (unchanged) when none.
    bool load_ftp_password();
    // Run once a whole game has opened: a password still found in an old world.dat
    // moves to the private file unless that file already holds one for the account
    // (the private one is the newer), else the private one is fetched.
    void settle_ftp_password();

    // --- league events and scheduled games (world_events.cpp) ---
    // A league id of 0 means every league, except in delete_events. A new event or
    // game takes the first deleted slot (freeing the old record) or is appended; its
    // id is its slot + 1. Both adds take ownership; null / 0 when memory fails.
    LEAGUE_EVENT* add_event(const CALENDAR_DATE& date, int32_t type, int32_t league_id, const char* text);
    LEAGUE_EVENT* find_event(int32_t type, int32_t league_id) const;
    bool has_event_today(int32_t type, int32_t league_id, bool include_closed) const;
    // Whether has_event_today holds for any of the types with any of the league ids, in
    // one walk of the events instead of one a pair.
    bool has_any_event_today(const int32_t* types, int32_t type_count, const int32_t* league_ids,
                             int32_t league_count, bool include_closed) const;
    // While kept (the daily managers' walk over the clubs), has_any_event_today walks
    // only the events that stood on today when it was first asked, each checked as it
    // stands now (closing or moving one away is seen); an added event, another list or
    // another date makes it look over them all again. Not stored.
    void keep_todays_events(bool keep);
    bool todays_events_kept = false;
    int64_t event_additions = 0; // add_event's count
    mutable std::vector<int32_t> todays_event_slots;
    mutable CALENDAR_DATE todays_events_date;
    mutable void** todays_events_items = nullptr;
    mutable int32_t todays_events_count = -1;
    mutable int64_t todays_events_additions = -1;
    bool has_pending_event(int32_t type, int32_t league_id) const;
    bool has_league_events(int32_t league_id) const;
    void delete_events(int32_t type, int32_t league_id);
    // Today's open events of the type: closed, or moved by mode 0 a week, 1 a month,
    // 2 a year. Returns 0.
    int32_t close_or_postpone_events(int32_t type, int32_t league_id, bool postpone, int32_t mode);
    int32_t add_scheduled_game(SCHEDULED_GAME* game);
    // Adds the games in order, each exactly as add_scheduled_game would place it, with
    // one look over the schedule for them all (add_scheduled_game looks from the start
    // each time). Takes ownership of every game; answers how many were added.
    int32_t add_scheduled_games(const std::vector<SCHEDULED_GAME*>& games);
    // Where each club's games sit in scheduled_games; not stored.
    SCHEDULE_TEAM_INDEX schedule_team_index;
    // Where each day's games sit in scheduled_games; not stored. Built on the first
    // question of a const look-up as well.
    mutable SCHEDULE_DATE_INDEX schedule_date_index;
    // A game was put into a slot of scheduled_games, or an existing one got other teams
    // or another date.
    void note_schedule_changed()
    {
        schedule_team_index.forget();
        schedule_date_index.forget();
    }
    void get_games_on_date(PTRARRAY* list, int32_t league_id, const CALENDAR_DATE& date) const;
    int16_t count_games_on_date(int32_t league_id, const CALENDAR_DATE& date) const;
    bool team_has_game_on_date(int32_t team_id, const CALENDAR_DATE& date) const;
    // The other team of the team's first game on the date (home set to 1 when the team
    // plays at home); 0 and home 0 when none.
    int32_t get_opponent_on_date(int32_t team_id, const CALENDAR_DATE& date, uint8_t* home) const;
    bool league_has_games(int32_t league_id) const;
    // Deletes the league's spring and playoff games, and every other one unless keep is
    // set, in which case the extra (playoff and tie-breaker) games go too.
    void delete_league_games(int32_t league_id, bool keep);
    SCHEDULED_GAME* find_all_star_game(int32_t league_id) const;
    bool is_regular_season_over(int32_t league_id) const;
    // Earliest date (time 0) of the league's games; all zero when none.
    CALENDAR_DATE get_first_game_date(int32_t league_id) const;
    // Games, played or not, of the team as away (side 0), home (1) or either (-1)
    // side, of the game type (-1 any); 0 for an unknown team.
    int32_t count_team_games(int32_t team_id, int32_t game_type, int32_t side) const;
    // --- live event look-up and flagging by types (world_events.cpp): find_live_event,
    // delete_league_events ---
    // The first event of the type for the league (0 any) that is not deleted; null when none.
    LEAGUE_EVENT* find_live_event(int32_t type, int32_t league_id) const;
    // Flags deleted every event of the league (exact id) whose type is in the list.
    void delete_league_events(int32_t league_id, const int32_t* types, int32_t type_count);

    // The day step (season/engine/world_day_step.cpp): simulates the current date and
    // moves to the next; false (date unchanged) when the day may not end. Playing the
    // date's open games is its first step.
    bool simulate_day(bool show_progress);
    void play_todays_games(bool show_progress);
    // The day's checks and league events (season/engine/world_day_checks.cpp,
    // world_day_events.cpp): whether the day may end, the work due before the date moves,
    // the events of the new date.
    bool check_day_can_start();
    void prepare_todays_events();
    void process_todays_events();
    // The daily pass of the seasons' states (season/engine/season_states.cpp): a league
    // in its regular season has its fans' day, or, once it has no regular-season game
    // left, its tie-breakers, its playoffs' start or (without playoffs) its champion by
    // record; a league in its playoffs moves on when a round is decided.
    void update_season_states();
    // The yearly pass of the scouting association on 1 January
    // (world_scouting_association.cpp): every active player's shown ratings from a fresh
    // report with a history line, service and experience counted, the nations' pools
    // kept full, old messages expired, then the year's retirements of every league.
    void scout_all_players();
    // Retirements (world_retirements.cpp), for the league (its minor leagues with it) or,
    // with 0, for free agents and hidden players of every league: who retires, the Hall
    // of Fame, the clubs' lines and mail.
    void process_retirements(int32_t league_id);
    // The retired players of coaching age listed anew; staff members retire by age and
    // are replaced by new ones.
    void process_coach_retirements(int32_t league_id);
    // Daily world routines (world_daily_routines.cpp): the players' daily pass and the
    // computer general managers' pass over all teams.
    void update_players_daily();
    void run_daily_computer_managers();
    // Whether a human takes part in the league (day checks and events,
    // world_day_checks.cpp): false for every league while the current manager is away.
    bool league_has_human_team(int32_t league_id) const;
    // The series the team starts today (world_daily_routines.cpp): home and away team
    // and its games, all 0 when today continues a series or the team does not play.
    void get_next_series(int32_t team_id, struct NEXT_SERIES* series) const;
    // --- schedule look-up and creation (find_scheduled_game, generate_schedule) ---
    // The first game of the list, not deleted, with these home and away teams and, when
    // day is not 0, on that day, month and year; null when none.
    SCHEDULED_GAME* find_scheduled_game(int32_t home_team, int32_t away_team, int16_t day, int16_t month,
                                        int16_t year) const;
    // A league's games from a fitting schedule file or, failing that, from the round-robin
    // generator (season/engine/schedule_creation.cpp). With refuse_unsupported, settings
    // the generator cannot serve (interleague play, unbalanced) are refused before
    // anything changes. Games already played are never deleted.
    bool generate_schedule(int32_t league_id, int32_t games_per_team, const CALENDAR_DATE& start_date,
                           int32_t typical_series, bool balanced, bool inter_league, int32_t game_type,
                           bool refuse_unsupported);

    // Crash check (world_crash_check.cpp): after a game opens, when the date the day
    // step last logged is on or after the loaded world's date, the history text files
    // lose their lines dated after the world's day.
    void check_date_simulated(const CALENDAR_DATE& world_date);
    // Cuts the file at its first line dated after the reference's day, through a
    // temporary file renamed over it; a file with no such line is left untouched.
    void delete_inconsistent_data(const CALENDAR_DATE& reference, const FOLDER& folder, const char* name);

    // --- league value scales (season/engine/league_player_values.cpp): compute_league_values ---
    // Every league's value scale measured anew, in list order; deleted leagues are skipped.
    void compute_league_values();
    // Loading players measures the scale of a league that has none stored, but the model
    // cannot reach the routine above, so the season layer installs it at start-up
    // (install_league_player_values); until then loading keeps the stored scales. Null
    // removes it; answers the previous.
    typedef void (*LEAGUE_VALUES_ROUTINE)(LEAGUE* league);
    static LEAGUE_VALUES_ROUTINE install_league_values_routine(LEAGUE_VALUES_ROUTINE routine);
    static bool has_league_values_routine();
    // Runs the installed routine on one league of this world; nothing without one.
    void run_league_values_routine(LEAGUE* league);

    // --- organisation routines (season/engine/organisation_routines.cpp):
    // update_teams_daily, offer_manager_jobs, update_weekly_league_values,
    // run_monthly_scouting ---
    // Every club of every live league: the day's roster texts and flag cleared, service
    // time counted, and run-out designations settled by a top-level club.
    void update_teams_daily();
    // Idle human managers hear from the clubs that want them (never online; a manager of
    // reputation 7 or more only from top-level clubs; a club asks again after 90 days).
    void offer_manager_jobs();
    // The value scales of the leagues in spring training or the regular season.
    void update_weekly_league_values();
    // Even months: the human clubs of leagues in the regular season scout everybody;
    // every month: every active player's expectation.
    void run_monthly_scouting();

  private:
    // Moves every stored member, the lists and the beard table from a freshly read
    // world into this one (whose own lists are freed first).
    void take_contents(WORLD& other);
    void free_lists();
};

// The band 0 .. 20 of a value against a base (by fixed factors of the base).
int32_t get_value_band(int32_t value, int32_t base);

// Daily world routines (world_daily_routines.cpp): the indices of the active-player list
// that develop on the weekday (1 Sunday .. 7 Saturday): a seventh of the list each day,
// Saturday taking the remainder; first above last when none.
struct DEVELOPMENT_SLICE
{
    int32_t first = 0;
    int32_t last = -1;
};
DEVELOPMENT_SLICE get_daily_development_slice(int32_t active_count, int32_t weekday);
// The series a team starts today (WORLD::get_next_series).
struct NEXT_SERIES
{
    int32_t home_team_id = 0;
    int32_t away_team_id = 0;
    int32_t games = 0;
};

// League events and scheduled games (world_events.cpp): writes the open game's world
// date into last_date_simulated.log in its game folder; nothing when no game.
void write_last_date_simulated();
