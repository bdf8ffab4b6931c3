#pragma once
// The container of one game: every object of the game in growable pointer arrays, the
// game's world, its folders and the little per-game state the interface needs.
//
// Records refer to each other by integer ids, and an id is the object's slot + 1 in its
// array (0 means none), so a look-up by id is an index operation. Nothing is ever taken
// out of the middle of an array: a removed object stays in its slot flagged deleted and
// is still found by id, and the next add of the same kind frees it and takes the slot.
//
// Two instances live at once: `db`, the open game, and `db_new`, the game the new-game
// wizard is building.
#include <cstdint>

#include "platform/data_device_client.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class CITY;
class COACH;
class CONTRACT_OFFER;
class DATA_FILE;
class FOLDER_ENTRY;
class HUMAN_MANAGER;
class INJURY;
class LEAGUE;
class MAIL_MESSAGE;
class MESSAGE_RECIPIENT;
class NATION;
class OFF_FIELD_INJURY;
class PARK;
class PERSON_ETHNICITY;
class PERSON_FACE;
class PERSON_NAME;
class PLAYER;
class SCHEDULED_GAME;
class SCOUTING_REPORT;
class SCOUTING_SET;
class TEAM;
class TRADE;
class WEATHER;
class WORLD;

// Name languages of the name pool.
constexpr int32_t DATABASE_NAME_LANGUAGES = 40;
// Leagues with ids below this are remembered by id.
constexpr int32_t DATABASE_LEAGUE_CACHE_SIZE = 200;
// The longest game title kept (without the terminating zero).
constexpr int32_t DATABASE_MAX_TITLE_LENGTH = 254;

// The options of the historical league import.
struct HISTORICAL_IMPORT_OPTIONS
{
    FOLDER source_folder;
    int32_t start_year = 1977;
    int32_t hitters_adjust_limit = 200;
    int32_t hitters_weaken_limit = 50;
    int32_t pitchers_adjust_limit = 25;
    int32_t pitchers_weaken_limit = 10;
    int32_t potential_basis = 1; // 0 career totals, 1 remaining years, 2 peak, 3 remaining peak
    int32_t league_id = 0;
    uint8_t random_splits = 1;
    uint8_t keep_season_statistics = 0;
    uint8_t complete_history = 0;
    uint8_t current_ratings_basis = 0; // 0 real stats, 1 neutralised stats
    uint8_t fielding_basis = 1;        // 0 imported season, 1 3-year period, 2 entire career
    KWEL_STRING historical_player_id;
};

// A cached folder listing (the logo pass fills and frees it).
struct DATABASE_FOLDER_LISTING
{
    void* entries = nullptr;
    int32_t count = 0;
};

class DATABASE : public DATA_DEVICE_CLIENT
{
  public:
    explicit DATABASE(const char* name);
    // Saves the game when one is loaded (through the installed save hook), then frees
    // everything.
    virtual ~DATABASE();
    DATABASE(const DATABASE&) = delete;
    DATABASE& operator=(const DATABASE&) = delete;

    // The database is never stored as one record.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // --- container (lifecycle) ---
    // Frees every object of the open game; folders, name, title and options stay.
    void close_database();
    void rebuild_active_players();
    void remove_active_player(PLAYER* player);
    void free_players();
    void free_teams();
    void free_coaches();
    void free_faces();
    void free_human_managers();
    void free_parks();
    void free_messages();
    void free_scouting_sets();
    void free_contract_offers();
    void free_trades();
    void free_ethnicities();
    void free_injuries();
    void free_off_field_injuries();
    void free_weather();
    void free_almanac_list();
    void clear_name_pool();
    // Sets the title as typed (cut at DATABASE_MAX_TITLE_LENGTH) and the folder name
    // from it: the title made safe as a file name, followed by ".lg".
    void set_game_title(const char* title);
    // The folder name for a title: made safe as a file name, followed by ".lg".
    static KWEL_STRING make_game_folder_name(const char* title);

    // --- look-ups by id (null for 0, a negative id or one past the count) ---
    PLAYER* get_player(int32_t id) const;
    TEAM* get_team(int32_t id) const;
    COACH* get_coach(int32_t id) const;
    HUMAN_MANAGER* get_human_manager(int32_t id) const;
    CONTRACT_OFFER* get_contract_offer(int32_t id) const;
    TRADE* get_trade(int32_t id) const;
    PARK* get_park(int32_t id) const;
    WEATHER* get_weather(int32_t id) const;
    INJURY* get_injury(int32_t id) const;
    MAIL_MESSAGE* get_message(int32_t id) const;
    MESSAGE_RECIPIENT* get_message_recipient(int32_t id) const;
    PERSON_NAME* get_name_entry(int32_t id) const;
    SCHEDULED_GAME* get_scheduled_game(int32_t id) const;

    // --- leagues ---
    LEAGUE* get_league(int32_t id);
    int32_t get_league_level(int32_t id);
    int32_t get_league_season_year(int32_t id);
    int32_t get_team_league_id(int32_t team_id) const;
    LEAGUE* get_primary_league() const;
    int32_t get_team_sub_league_index(int32_t team_id);
    int32_t get_team_division_index(int32_t team_id);
    // Forgets every remembered league (whenever leagues are renumbered or deleted).
    void clear_league_cache();

    // --- finders by text ---
    int32_t find_nation_id(const KWEL_STRING& name) const;
    int32_t find_city_id(const KWEL_STRING& name, int32_t nation_id) const;
    PERSON_NAME* find_name_entry(const KWEL_STRING& text, bool from_end) const;
    INJURY* find_injury_by_name(const KWEL_STRING& text) const;
    PLAYER* find_player_by_historical_id(const KWEL_STRING& text) const;
    TEAM* find_team_by_abbr(const KWEL_STRING& text) const;
    TEAM* find_team_by_historical_id(const KWEL_STRING& text, int32_t league_id, bool include_deleted) const;
    NATION* find_nation(int32_t nation_id) const;
    CITY* find_city(int32_t city_id, int32_t nation_id) const;

    // --- trades ---
    bool is_player_in_active_trade(int32_t player_id, int32_t team_id) const;
    bool is_player_in_suggested_trade(int32_t team_id, int32_t player_id) const;
    void clear_trade_marks();
    bool can_trade_player(int32_t player_id);

    // --- scouting ---
    SCOUTING_REPORT* find_scouting_report(int32_t player_id, int32_t scout_id) const;

    // --- random draws ---
    int32_t pick_random_nation(int32_t excluded_nation_id);
    int32_t pick_random_ethnicity(int32_t language_id, int32_t nation_id) const;
    INJURY* pick_random_injury(int32_t kind, int32_t days, bool long_term, bool career_ending) const;
    OFF_FIELD_INJURY* pick_random_off_field_injury(bool allow_serious) const;
    PERSON_NAME* pick_random_nick_name() const;

    // --- adding (each takes ownership and answers or sets the id) ---
    int32_t add_player(PLAYER* player);
    int32_t add_coach(COACH* coach);
    int32_t add_human_manager(HUMAN_MANAGER* manager);
    int32_t add_team(TEAM* team, bool reuse_deleted);
    int32_t add_park(PARK* park);
    int32_t add_weather(WEATHER* record);
    int32_t add_contract_offer(CONTRACT_OFFER* offer);
    int32_t add_trade(TRADE* trade);
    int32_t add_message_recipient(MESSAGE_RECIPIENT* recipient);
    int32_t add_scouting_report(SCOUTING_REPORT* report);
    int32_t add_injury(INJURY* injury);
    PERSON_NAME* add_nick_name(const char* text);
    PERSON_NAME* add_first_name(const char* text);
    PERSON_NAME* add_last_name(const char* text);

    // --- removing ---
    TRADE* get_or_create_trade(int32_t first_team_id, int32_t second_team_id);
    void cancel_conflicting_trades(const TRADE* executed);
    void delete_player(PLAYER* player);
    void remove_league(int32_t league_id, bool delete_league);
    void fill_player_id_gaps();
    // A player is taken out through delete_player, which keeps the free-slot hint of
    // add_player right. Code that flags players deleted any other way (loaders, bulk
    // editors) must call this afterwards, so the next add searches the whole array.
    void invalidate_free_slot_hints();

    // --- members, in declaration order ---
    PTRARRAY active_players{1000};   // PLAYER*, borrowed from players
    PTRARRAY players{1000};          // PLAYER*, owned
    PTRARRAY teams{1000};            // TEAM*, owned
    PTRARRAY coaches{1000};          // COACH*, owned
    PTRARRAY names{1000};            // PERSON_NAME*, owned
    PTRARRAY ethnicities{10};        // PERSON_ETHNICITY*, owned
    PTRARRAY last_names_by_language[DATABASE_NAME_LANGUAGES];  // borrowed from names
    PTRARRAY first_names_by_language[DATABASE_NAME_LANGUAGES]; // borrowed from names
    PTRARRAY human_managers{32};     // HUMAN_MANAGER*, owned
    PTRARRAY parks{1000};            // PARK*, owned
    PTRARRAY messages{1000};         // MAIL_MESSAGE*, owned
    PTRARRAY message_recipients{1000}; // MESSAGE_RECIPIENT*, owned
    PTRARRAY scouting_sets{1000};    // SCOUTING_SET*, owned
    PTRARRAY contract_offers{1000};  // CONTRACT_OFFER*, owned
    PTRARRAY trades{1000};           // TRADE*, owned
    PTRARRAY injuries{512};          // INJURY*, owned
    PTRARRAY off_field_injuries{10}; // OFF_FIELD_INJURY*, owned
    PTRARRAY faces{1000};            // PERSON_FACE*, owned
    PTRARRAY weather{10};            // WEATHER*, owned
    int32_t last_name_weights[DATABASE_NAME_LANGUAGES] = {};
    int32_t first_name_weights[DATABASE_NAME_LANGUAGES] = {};
    WORLD* world = nullptr;
    HUMAN_MANAGER* current_manager = nullptr;  // borrowed
    HUMAN_MANAGER* selected_manager = nullptr; // borrowed
    DATA_FILE* retired_file = nullptr;
    FOLDER* game_folder = nullptr;
    FOLDER stats_folder;
    FOLDER* news_folder = nullptr;
    FOLDER* html_images_folder = nullptr;
    FOLDER* html_scripts_folder = nullptr;
    FOLDER* photos_folder = nullptr;
    FOLDER* html_folder = nullptr;
    FOLDER* html_players_folder = nullptr;
    FOLDER* html_leagues_folder = nullptr;
    FOLDER* html_box_scores_folder = nullptr;
    FOLDER* replays_folder = nullptr;
    FOLDER* html_teams_folder = nullptr;
    FOLDER* html_coaches_folder = nullptr;
    FOLDER* html_reports_folder = nullptr;
    FOLDER* html_temp_folder = nullptr;
    FOLDER* html_history_folder = nullptr;
    FOLDER* html_game_logs_folder = nullptr;
    FOLDER* txt_teams_folder = nullptr;
    FOLDER* txt_players_folder = nullptr;
    FOLDER* txt_leagues_folder = nullptr;
    FOLDER* import_export_folder = nullptr;
    FOLDER* messages_folder = nullptr;
    FOLDER* temp_folder = nullptr;
    FOLDER* ballcaps_folder = nullptr;
    FOLDER* jerseys_folder = nullptr;
    FOLDER* settings_folder = nullptr;
    KWEL_STRING game_name;
    char game_title[DATABASE_MAX_TITLE_LENGTH + 1] = {};
    uint8_t game_loaded = 0;
    uint8_t make_missing_team_logos = 1;
    int32_t default_first_name_id = -1;
    int32_t default_last_name_id = -1;
    DATABASE_FOLDER_LISTING logo_file_cache[2];
    LEAGUE* league_cache[DATABASE_LEAGUE_CACHE_SIZE] = {};
    int32_t options_league_id = 0;
    HISTORICAL_IMPORT_OPTIONS historical_import_options;
    PTRARRAY almanac_files{10}; // KWEL_STRING*, owned
    uint8_t copy_report_files = 0;
    int32_t file_byte_order = 0;

  private:
    // The 24 sub-folder pointers, in declaration order.
    FOLDER** get_sub_folder_slot(int32_t index);
    // Drops borrowed pointers to a player or coach that is about to be freed.
    void forget_player(PLAYER* player);
    void forget_coach(COACH* coach);
    // Highest slot that may hold a deleted player: every slot above it is known to be
    // live, so the search from the end starts here and repeated adds do not scan the
    // whole array again. The slot chosen is the same as a full scan would choose.
    int32_t deleted_player_ceiling = INT32_MAX;
    friend class DATABASE_TEST_ACCESS;
};

// The first league id from 100 upward that no league of the world uses.
int32_t get_free_league_id(const WORLD* world);

// The open game and the game under creation.
extern DATABASE* db;
extern DATABASE* db_new;
// Deletes both (without saving) and nulls the pointers; tests call it.
void reset_databases();
// Lets the lower layers reach the open game (`db`) through util/open_game.h; the
// application calls it at start-up.
void install_database_open_game_hooks();

// Saving a game belongs to the persistence code, which installs its saver here; the
// default saves nothing and answers false. The destructor calls it for a loaded game.
typedef bool (*DATABASE_SAVE_HOOK)(DATABASE* database, int32_t mode);
DATABASE_SAVE_HOOK install_database_save_hook(DATABASE_SAVE_HOOK hook);
