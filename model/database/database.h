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
#include <memory>
#include <vector>

#include "model/mail/mail_free_slots.h"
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
struct LEAGUE_STRUCTURE;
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

// The daily withdrawal's marks of contract offers it is done with (contract_offers_settled).
constexpr uint8_t OFFER_SETTLED_WITHDRAWN = 1;
constexpr uint8_t OFFER_SETTLED_ANSWERED = 2;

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
    // The active list as a reopened game lays it: by id, the retired and deleted left
    // out. Between saves a player given a freed slot joins it last, and the daily walks
    // (the development share by place in the list among them) would draw otherwise than
    // in the same game saved and reopened.
    void relist_active_players();
    void remove_active_player(PLAYER* player);
    // A retired player brought back (a commissioner's "unretire"): he joins the active
    // list and counts as a player added, since lists kept by the players' additions (the
    // day's relisting among them) hold only the men active when they were made.
    void return_player_from_retirement(PLAYER* player);
    // The players' cached best positions are not saved, so a reopened game works each out
    // afresh when first asked. A save forgets them in the game kept open, and the end of
    // a load forgets those its own passes asked for, so that both games ask alike: a
    // position kept from before a change of a player's ratings would otherwise measure a
    // batter against another position's league line in one game than in the other.
    void forget_cached_best_positions();
    // The leagues' waiver wires are not saved either: each holds the players on waivers
    // as its league's last waiver run left them, and players placed on waivers later that
    // day (a trade made past the deadline waits on waivers) join it only at the next run.
    // A load fills each wire from the players on waivers, and a save refills the wires of
    // the game kept open alike, so that the next morning's claims see the same players.
    void refill_waiver_wires();
    // Each club's active roster as its last computer manager's pass found it is not saved:
    // a club whose roster differs from it rebuilds its charts and lineups, and a reopened
    // game starts with none, so that a club run without its parent's pass first (a minor
    // league's playoffs begin) rebuilds. A save forgets them in the game kept open alike.
    void forget_last_active_rosters();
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
    // The league, or its parent league when it has one that exists (where the rules
    // and the grades are read); null for an unknown id.
    LEAGUE* get_rules_league(int32_t id);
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
    // The slots of contract_offers whose offer names the club, in slot order.
    const std::vector<int32_t>& get_contract_offer_slots(int32_t team_id) const;
    // Of those, the slots the club's pending-offers total may still count, in slot order
    // (see contract_offer_counted_slots_by_club); the total's walk drops the ones it finds
    // can count no more. Null for a club with no list.
    std::vector<int32_t>* get_counted_contract_offer_slots(int32_t team_id);
    // The offer in the slot was withdrawn by a walk over contract_offers (not through its
    // player's list): a new offer may take its slot now.
    void note_contract_offer_withdrawn(int32_t slot);
    // Writes the daily withdrawal's mark of a slot (contract_offers_settled), keeping its
    // bit of contract_offers_unanswered; the marks are never written another way.
    void set_contract_offer_settled(int32_t slot, uint8_t mark);
    // Marks (0) for the slots up to count, where there are none yet.
    void reserve_contract_offer_marks(size_t count);
    // The first slot whose offer is withdrawn, or -1: the slot a new offer takes.
    int32_t find_first_withdrawn_offer_slot() const;
    // The clubs' lists of their offers' slots made again from contract_offers (a load).
    void index_contract_offers_by_club();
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
    std::vector<int32_t> retired_records_read; // see note_retired_records_read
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
    // By slot of contract_offers, the offers the daily withdrawal is done with for good:
    // withdrawn ones (they stay so until a new offer takes the slot) and answered ones it
    // has taken off their player's list (only a new offer is ever put on a list, and only
    // one on his list is sent again). The walk passes over them without reading them: a
    // world's answered offers, more every year, each lie in memory of their own. A new
    // offer in a slot clears its mark (withdraw_stale_contract_offers). An answered one
    // is marked OFFER_SETTLED_ANSWERED: nothing withdraws it through a list any more, so
    // the search for a free slot passes over it too, until a walk over contract_offers
    // withdraws it (note_contract_offer_withdrawn).
    std::vector<uint8_t> contract_offers_settled;
    // By slot, one bit a slot, 64 to a word: set while the slot's mark is not
    // OFFER_SETTLED_ANSWERED. The search for a free slot goes from one set bit to the
    // next: it read every mark, and a world's answered offers, more every year, stay in
    // their slots for good while the slots it looks for follow the live offers.
    std::vector<uint64_t> contract_offers_unanswered;
    // By club id, the slots of contract_offers whose offer names the club, in slot order:
    // the clubs' payroll walks go over their own offers instead of the world's, which
    // are more every year. An offer's club is set when it is made and stays; a new offer
    // in a slot moves the slot to its own club's list (add_contract_offer).
    std::vector<std::vector<int32_t>> contract_offer_slots_by_club;
    // By club id, the slots of contract_offer_slots_by_club the club's pending-offers total
    // may still count: every offer the club ever made stays in its list (the answered ones
    // for good), and the total's walk went over all of them every time. The walk drops a
    // slot once its offer can count no more while it holds the slot (withdrawn; answered
    // and off its player's list, marked OFFER_SETTLED_ANSWERED, and not his best offer, or
    // not a new contract): a new offer in a slot lists it again (add_contract_offer).
    std::vector<std::vector<int32_t>> contract_offer_counted_slots_by_club;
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
    // Set from the opening of a watched game until its end: the engine writes every play
    // into the players' and clubs' records as it happens, so while it is set the world in
    // memory holds part of a game the schedule still lists as unplayed. A save then
    // leaves the files as they were when the game opened. Not stored.
    uint8_t watched_game_open = 0;
    // Set while world and roster generation, roster imports and end-of-draft runs work:
    // their roster moves write no transaction lines. Not stored.
    uint8_t suppress_transaction_lines = 0;
    // Different for every database the process makes, so that a cache of one game can
    // tell another game at the same address from its own. Not stored.
    const uint64_t instance_serial;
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
    // The defence's changes to balls in play, counted for tuning the engine; nothing
    // reads them in the program. Not stored.
    int32_t defense_outs_to_hits[5] = {}; // by range class 0..4
    int32_t defense_hits_to_outs[5] = {}; // by range class 0..4
    int32_t wind_home_runs = 0;           // fly outs the wind carried out
    int32_t wind_held_balls = 0;          // home runs the wind held in the park
    // Coaches put into the game by add_coach (into a new slot or a deleted coach's) and
    // times every coach was freed, so that a list of coaches can tell that one may have
    // joined, or it may name a coach gone, since it was made. Not stored.
    uint64_t coach_additions = 0;
    // Players put into the game by add_player (into a new slot or a deleted player's) or
    // brought back from retirement, so that what is kept by player id can tell that an id
    // may name another player or a man joined. Not stored.
    uint64_t player_additions = 0;
    // Relistings that had to walk every player of the game (the tests of its reuse).
    int32_t relistings_of_every_player = 0;

    // --- data-file header (every data file of a saved game but world.dat) ---
    // Writes the 172-byte header at the file's position (straight after the marker).
    // False when the file or name is missing or the name is longer than 49 bytes
    // (nothing written then), and when the file's failed flag is set afterwards: a
    // write that fell short anywhere before must fail the save.
    bool write_dat_header(DATA_FILE* file, const char* name, int32_t data_version, int32_t record_count);
    // Reads the header at the file's position. True only when the stored name equals
    // expected_name, the end marker is 1234, nothing fell short and the version and
    // count are not negative; any other outcome is reported in an error box. The
    // version and count are -1 until they are read; byte_order may be null.
    bool read_dat_header(DATA_FILE* file, const char* expected_name, int32_t* data_version,
                         int32_t* record_count, int16_t* byte_order);

    // --- text databases ($MYCUSTDATA/database) ---
    // Rebuilds the name pool from first_names.txt, names.txt and nick_names.txt, then
    // reads ethnicities.txt. False when one of the name files cannot be opened.
    bool load_name_files();
    // Merges the three name files into the pool, keeping every entry in its slot.
    bool import_name_files();
    // Replaces the ethnicity records; false (table empty) when the file cannot be opened.
    bool load_ethnicities_txt();
    // Adds new injury types from injuries.txt and updates known ones by name; false when
    // the folder or file is missing.
    bool load_injuries_txt();
    // Appends the entries of off_field_injuries.txt; true when the file does not exist.
    bool load_off_field_injuries_txt();
    // Gives the league's teams cities of their nation, names and abbreviations.
    void assign_team_cities(int32_t league_id);
    // Gives the league's teams nicknames from team_nick_names.txt and clears their
    // keep-identity marks.
    void assign_random_nicknames(int32_t league_id);
    // Marks every weather record deleted and adds one per line of weather.txt; a missing
    // file changes nothing (false).
    bool load_weather_txt();
    // --- world creation: nations of a game saved without nations2.dat (defined with
    // the world creation code; model code never calls it) ---
    // Gives the world's nations their ethnic shares from nations.txt; false when the
    // folder or file is missing.
    bool load_nations_txt();

    // --- preset leagues (data_io/creation/preset_engine.cpp) ---
    // Each adds one ready-made league with its fixed league id, its sub-leagues, divisions
    // and teams to this database and its world. Nations and cities must be loaded and the
    // world's start year set; a minor league's parent clubs must already be here.
    void create_preset_mal();
    void create_preset_kbo();
    void create_preset_cbl();
    void create_preset_tpbl();
    void create_preset_il();
    void create_preset_npb();
    void create_preset_ven();
    void create_preset_mxw();
    void create_preset_pue();
    void create_preset_dom();
    void create_preset_mex();
    void create_preset_ngn();
    void create_preset_ari();
    void create_preset_pio();
    void create_preset_gcl();
    void create_preset_arl();
    void create_preset_app();
    void create_preset_nwl();
    void create_preset_nyp();
    void create_preset_sou();
    void create_preset_mid();
    void create_preset_flo();
    void create_preset_car();
    void create_preset_cal();
    void create_preset_tex();
    void create_preset_sl();
    void create_preset_el();
    void create_preset_pcl();

    // --- fictional player generation (player_generation.cpp, database_birthplace.cpp) ---
    // A new fictional player, not yet in the database (the caller owns him until
    // add_player). position_request: 0 random, 1 pitcher with a random role, 2..9 that
    // position, 11..13 pitcher in that role. generation_type: PLAYER_GENERATION_TYPE 0..3.
    // Null without a league and a nation, and for type 0 without a league.
    PLAYER* generate_player(uint8_t position_request, uint8_t generation_type, LEAGUE* league,
                            NATION* nation, uint8_t plain_tier, uint8_t temporary_player);
    // Nation, languages, names, ethnicity and city of birth of a person; nation_id is
    // the league's nation when a league is given. Nothing for a null person.
    void generate_birthplace(class PERSON* person, int32_t nation_id, LEAGUE* league);
    // Random first and last names from the pools of the two languages (0..39; any other
    // value draws from every name); a missing name becomes "Joe" or "Nobody".
    void assign_random_name(class PERSON* person, uint32_t first_name_language,
                            uint32_t last_name_language, bool with_nick_name);
    // The placeholder names "Joe" and "Unknown" (their pool ids are kept once found).
    void assign_unknown_name(class PERSON* person);

    // --- staff generation: generate_coach (model/generation/coach_generation.cpp) ---
    // A new coach of the COACH_OCCUPATION (0 draws 1..8; a scouting director is made as
    // a scout), owned by the caller until add_coach: the given player turned coach, else
    // one from the world's retired-player pool when asked and it is not empty, else a
    // new person, who needs the league. Null when a new person has no league.
    class COACH* generate_coach(uint8_t occupation, LEAGUE* league, bool use_retired_pool, bool young,
                                PLAYER* player);

    // --- the roster steps of a new world (data_io/creation/fictional_rosters.cpp) ---
    // Players, reserves and staff for every team of the world, unattached coaches per
    // league, then every player's and league's values (the new game's step).
    void generate_fictional_teams();
    // The same for the teams of one league added to an open game, then its values,
    // initial contracts and finances.
    void fill_league_rosters(int32_t league_id);
    // --- the creation steps of a playable world (data_io/creation/creation_steps.cpp);
    // each does only what is missing ---
    // A random ballpark for every team without one, then weather for every park without.
    void create_missing_parks();
    // A schedule for every league that is not removed and has no scheduled game.
    void create_schedules();
    // Season events for new schedules, and the inaugural draft of every top league that
    // starts with one and has none pending.
    void create_inaugural_draft();
    // Every league's year (the world's start year when it has none) and the era of that
    // year from the era files: its reference line, its player-creation modifiers, its
    // money rules when it follows the year's finances, and the era step of its first
    // preseason.
    void read_league_eras();
    // Hidden player pools for the nations that have no league.
    void populate_nations();

    // --- team and league logos and colours (database_logos.cpp) ---
    // A logo file for the team, in the game's pictures (unless custom_folder_only) and
    // then in the user's logo collection; its colour codes go into the team and it is
    // placed in the game's pictures under the team's lower-cased stem. False when none
    // was found or it could not be placed.
    bool load_team_logo(TEAM* team, bool custom_folder_only);
    // A drawn logo of the team's palette and abbreviation, saved in the game's pictures.
    bool create_random_team_logo(TEAM* team);
    // A palette from the nickname's colour words for a team without one, the uniform
    // colours, and a logo found or drawn.
    void create_random_team_colours(TEAM* team);
    void randomize_team_colours(TEAM* team);
    // Every team (with new_teams_only, only those added since) gets colours and a logo,
    // every league without a logo a drawn one.
    void create_missing_logos(bool new_teams_only);
    // Every team, deleted ones too, whose logo is already in the game's pictures (name
    // and nickname, then with blanks kept, then the nickname alone; PNG before JPEG)
    // takes it and the colours coded in its name; nothing is copied or renamed.
    void install_team_images();

    // --- report pictures and templates (database_report_images.cpp) ---
    // The report site's style sheet and template pictures from the user's templates
    // folder into the game; unless templates_only, also the photos of players with a
    // historical id and the default player photo. Missing sources are passed over.
    void copy_templates_and_images(bool templates_only);
    // Made pictures for the players the world's options name (major leaguers or all in a
    // league), when the world makes them at creation and a face generator is installed;
    // Escape stops the run after the current player.
    void generate_fictional_pictures();

    // --- id-to-text look-ups and money texts (database_texts.cpp) ---
    // Each answers a new text; an unknown league gives " ", an unknown team "-", an
    // unknown nation "" (" " for get_nation_name_or_blank).
    KWEL_STRING get_league_name(int32_t league_id);
    KWEL_STRING get_league_abbr(int32_t league_id);
    KWEL_STRING get_team_abbr(int32_t team_id) const;
    KWEL_STRING get_team_full_name(int32_t team_id, bool with_nickname) const;
    // The same, but an unknown team or one without a name gives " " (the form the
    // exports and notices write); with the flag the name, a blank and the nickname, the
    // blank also when the nickname is empty.
    KWEL_STRING get_team_name(int32_t team_id, bool with_nickname) const;
    KWEL_STRING get_nation_name(int32_t nation_id) const;
    KWEL_STRING get_nation_name_or_blank(int32_t nation_id) const;
    KWEL_STRING get_nation_abbr(int32_t nation_id) const;
    KWEL_STRING get_nationality_name(int32_t nation_id) const;
    // --- team name look-up of the exchange files and the presets
    // (data_io/csv/team_lookups.cpp) ---
    // The id of the team with this exact name and nickname, highest id first (removed
    // and all-star teams too). A team without a nickname matches only an empty given
    // nickname. 0 without a message for an empty name; 0 with an error box when no
    // team matches.
    int32_t get_team_id(const KWEL_STRING& name, const KWEL_STRING& nickname) const;

    // --- the CSV exchange files in the game folder (data_io/csv/csv_export.cpp,
    // csv_import.cpp); texts are written and read by RFC 4180 ---
    // The three statistics files; the completion text with the folder, "ERROR!" without
    // a game folder, or the could-not-create (could-not-write) text of the failing file.
    KWEL_STRING export_stats_csv();
    // teams.csv, leagues.csv, players.csv and coaches.csv, then the statistics files;
    // true when all seven were written whole.
    bool export_structure_csv();
    // The league's roster file under the typed name, made safe as a file name in the
    // game folder.
    KWEL_STRING export_rosters_csv(LEAGUE* league, const KWEL_STRING& file_name);
    // Replaces every player's yearly records by the statistics files' rows. All three
    // files are read and checked first: a missing file or a broken row gives its error
    // text and changes nothing.
    KWEL_STRING import_stats_csv();
    // Applies a roster file of the folder to the players it names (moves, names, personal
    // data, service, ratings); a broken row gives its error text and changes nothing.
    KWEL_STRING import_rosters_csv(LEAGUE* league, const KWEL_STRING& file_name, const FOLDER& folder);

    // --- fictional league structure (data_io/creation/fictional_structure.cpp) ---
    // Builds a fictional league of the requested shape: a new top league (no parent), a
    // minor league whose teams become affiliates of the parent's teams, or, with a
    // template, the template rebuilt in the new shape under its own id (the template and
    // its teams are removed, the template freed). The league goes to the end of the
    // world's list; answers its id, or 0 when no free league id is left or the parent
    // league is unknown (reported; nothing is built then).
    int32_t create_fictional_league_structure(const LEAGUE_STRUCTURE& structure, int32_t parent_league_id,
                                              uint8_t level, int32_t nation_id, LEAGUE* template_league);
    // The amount times the world's financial coefficient, grouped by "," and with "$"
    // in front when asked ("$-1,234"); the decimal form keeps two decimals.
    KWEL_STRING format_money(int32_t amount, bool with_dollar) const;
    KWEL_STRING format_money_decimal(double amount, bool with_dollar) const;
    // The amount a money text shows, divided by the financial coefficient. The text
    // loses its first "$" and every ","; a point is the decimal point. The result is
    // rounded and kept within 32 bits. An empty text gives 0.
    int32_t parse_money(KWEL_STRING& text) const;
    // The same unrounded.
    double parse_money_value(KWEL_STRING& text) const;
    // The world's financial coefficient; 1 without a world, and for 0, which would
    // make every amount vanish or divide by zero.
    double get_financial_coefficient() const;

    // --- game folder, saving, loading and the check (database_save*.cpp,
    // database_load*.cpp, database_check.cpp) ---
    // Builds game_folder and its 24 sub-folders, creating what is missing, and puts
    // the report start files in place. Always true.
    bool create_folder_tree();
    // game_folder := $SAVEDGAMES/<game_name>, created when missing.
    bool create_game_folder();
    // Writes the loaded game into its folder. Every file goes to a temporary name
    // first and is renamed into place only when every file was written whole; a
    // failure leaves the previous save and the game in memory as they were, says so
    // in an error box and answers false. False without a message for a game that is
    // not loaded (nothing is written then).
    bool save_database(bool close_after_saving);
    // Writes copies of world.dat and human_managers.dat into the folder with every
    // password field empty, for files that leave this copy of the game (the online
    // league's archive); the game's own files and the passwords in memory stay as they
    // were. Committed as a set like a save, so a failure leaves no half-written copy.
    bool save_password_free_copies(const FOLDER& target);
    // The per-file savers. Inside save_database they add to its set of files; called
    // on their own they write and rename their own files.
    bool save_names();
    bool save_ethnicities();
    bool save_players();
    bool save_coaches();
    bool save_teams();
    bool save_weather();
    bool save_parks();
    bool save_nations();
    bool save_world();
    bool save_scouting_sets();
    bool save_contract_offers();
    bool save_trades();
    bool save_messages();
    bool save_human_managers();
    bool save_faces();
    // injuries.dat: the injury types as an int32 count and their records, without the
    // common header (nothing reads it back; injuries.txt is read at every load).
    bool save_injuries();
    // Builds the folder tree and loads the game named by game_name; an old-format
    // game is then rewritten in the current format (into a copy that replaces the
    // original only once it is saved whole) and opened again.
    bool open_database();
    // --- world templates (database_world_template.cpp; the reader is world creation's) ---
    // Writes the game as $MYCUSTDATA/world_templates/<name>.wtp; name gets ".wtp"
    // appended. False (nothing written, an existing file untouched) for a name
    // check_template_name refuses, a template that exists, or a file that cannot be
    // created or written whole; a half-written file is removed. The commissioner
    // password and the online league's secrets stay out of the file.
    bool save_world_template(KWEL_STRING& name);
    // Null when the typed text may name a template: letters, digits, blank, "_", "-"
    // and "." only, not empty, no leading "." and no "..". Else the message to show.
    static const char* check_template_name(const char* name);
    // Reads the template file (its name in $MYCUSTDATA/world_templates, as the template
    // dialog lists it) into this database: every object it brings gets a free id here,
    // every id inside them is rewritten to match and every date moves to this world's
    // year. The file is read whole into objects of its own first; a file that fails
    // anywhere is refused and leaves this database exactly as it was.
    bool load_world_template(const char* file_name);
    // The last step of a template load: persons linked to their names in the pool,
    // persons without names given "Joe" and "Unknown", a "NULL" nickname cleared, and the
    // default name ids found. (A saved game's load links the names by id only, so a game
    // shows after a load exactly what it showed before its save.)
    void finalize_load();

    // Rebuilds almanac_files from the "almanac_" folders of the game's news folder,
    // lower-cased, in the order of the listing (empty without a news folder).
    void load_almanac_list();
    // The "enable_performance_tests" application setting is 1.
    static bool are_performance_tests_enabled();
    // Appends the loading time to the log file under "Performance Test".
    static void log_load_time(uint32_t elapsed_msec);
    // Draws an ethnic group from his nation's shares for every player without one.
    void pick_missing_ethnicities();
    // Reads every data file; at the first file that fails, an error box and false
    // (game_loaded stays clear, so nothing saves over the files).
    bool load_database();
    bool load_nations();
    bool load_names();
    bool load_ethnicities();
    bool load_teams();
    bool load_parks();
    bool load_weather();
    bool load_coaches();
    // Values (and a missing expectation) of every player read, against the open game.
    void compute_loaded_player_values();
    bool load_players();
    bool load_scouting_sets();
    bool load_human_managers();
    bool load_contract_offers();
    bool load_trades();
    bool load_messages();
    bool load_faces();
    // Reads the record lists of a retired player kept as a summary from retired.dat;
    // his other fields stay as they are in memory. A failed read leaves him a summary
    // and marks his record unreadable (a later save then fails instead of writing the
    // summary over his full record).
    bool load_retired_player(PLAYER* player);
    // Gives a retired player read with load_retired_player, whose lists nothing changed
    // since, back to the summary form: the lists are freed (retired.dat still holds
    // them), and a later save treats him as unchanged unless his other fields changed.
    // False, and nothing done, for a player who is not retired or has no readable record
    // in retired.dat.
    bool release_retired_player(PLAYER* player);
    // The ids of retired players whose full records may be in memory again (read back
    // from retired.dat, or loaded whole): the day's sweep that gives them up looks at
    // these rather than at every player the world ever had, whose number grows each year
    // while the active world stays the same.
    void note_retired_records_read(const PLAYER* player);
    std::vector<int32_t> take_retired_records_read();
    // The player's full name (" " for an unknown id), reading a retired player first.
    KWEL_STRING get_player_name(int32_t id, bool with_nick_name);
    // Reads world.dat into the world and loads the league logos.
    bool load_world();
    // Rewrites a game just opened from an older format: saved into a copy of its
    // folder, which takes the original's place only once the save succeeded; then the
    // game is opened again from it.
    bool convert_old_game();
    // Repairs the links between teams, players, leagues and nations. Never fails.
    void check_database();
    // What the loader learnt about the files it read (retired.dat's layout and the
    // summary each retired player had, so a save copies unchanged records as bytes).
    std::shared_ptr<struct DATABASE_LOAD_STATE> load_state;

    // --- message store (database_messages.cpp) ---
    // Takes ownership, normalises the texts, takes the first deleted message slot (else
    // appends) and hands the message to every human manager it reaches; with
    // high_priority each recipient entry waits for his response.
    void post_message(MAIL_MESSAGE* message, bool high_priority);
    // The storing step of post_message alone: texts normalised, text_changed set, id
    // given. Answers the id (0 when memory failed; the message is freed then).
    int32_t add_message(MAIL_MESSAGE* message);
    // Flag a message or a recipient entry deleted; its slot is free for the next add.
    // Code that flags them any other way must call invalidate_free_slot_hints().
    void delete_message(MAIL_MESSAGE* message);
    void delete_message_recipient(MESSAGE_RECIPIENT* recipient);
    // The lists below are emptied first and sorted newest first; folder codes: 11
    // unread (inbox) or all, 12 transactions, 13 general news, 14 contracts, 15 the
    // network's news, any other all.
    void collect_league_messages(PTRARRAY* list, int32_t league_id, int32_t folder_code) const;
    void collect_team_messages(PTRARRAY* list, int32_t team_id, int32_t folder_code) const;
    void collect_player_messages(PTRARRAY* list, int32_t player_id, int32_t folder_code) const;
    // The current manager's undeleted entries; nothing at all without a current manager.
    void collect_recipient_messages(PTRARRAY* list, int32_t folder_code, bool unread_only) const;
    MESSAGE_RECIPIENT* find_message_recipient(int32_t message_id, int32_t manager_id) const;
    // Yearly: flags deleted the messages (and their entries) older than the world's
    // keep_news_logs setting allows.
    void expire_old_messages();
    // Withdraws every unanswered contract offer more than 60 days old (and takes it off
    // its player's list) and takes every other offer more than 30 days old off its
    // player's list, as reading a saved game does: the game in memory then holds what a
    // reopened save would.
    void withdraw_stale_contract_offers();
    // Every active player, hidden ones too, scouted afresh by the association; no shown
    // ratings, history lines or counters change (model/world/world_scouting_association.cpp).
    void scout_active_players();

    // --- world look-ups (database_lookup_world.cpp) ---
    // The newest undeleted message, searched from the end, of that owner whose first
    // or second league link is link_id and whose category fits the folder code (15
    // category 3, 14 category 2, 13 category 0, 12 category 1, other codes any).
    MAIL_MESSAGE* find_latest_message(int32_t owner_id, int32_t link_id, int32_t folder_code) const;
    // Last to first: a team of the league whose abbreviation in that year is the text
    // (deleted teams only with the flag); failing that, an undeleted team of the league
    // whose historical id is the text. Null for an empty text.
    TEAM* find_team_by_abbr_in_year(const KWEL_STRING& text, int32_t league_id, int32_t year,
                                    bool include_deleted) const;
    // Last to first: a team of the league whose second historical key is the text.
    TEAM* find_team_by_historical_key(const KWEL_STRING& text, int32_t league_id, bool include_deleted) const;
    // The flag of the nation with that id, else the first nation's; null without nations.
    class IMAGE* get_nation_flag(int32_t nation_id) const;
    // Empties the list and appends the world's nations of the continent, in world order.
    void get_nations_of_continent(PTRARRAY* list, int32_t continent_id) const;
    // Binary search by nation id; the world's nation list must be sorted with
    // compare_nations_by_id and argument 0 (the largest id first).
    NATION* search_nation(const NATION* key) const;
    // New birthplaces, names and nicknames for every player.
    void randomize_player_names();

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
    // Deleted slots of the message and recipient arrays, so adds never search.
    MAIL_FREE_SLOTS free_message_slots;
    MAIL_FREE_SLOTS free_recipient_slots;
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

// --- game folder, saving and loading: seams to the layers above ---
// How the saver opens each file it writes, under its temporary name in the game
// folder (create mode, byte-order marker). Tests install one that fails on purpose;
// null restores the plain opener.
typedef DATA_FILE* (*DATABASE_SAVE_FILE_OPENER)(const FOLDER& folder, const char* temporary_name);
DATABASE_SAVE_FILE_OPENER install_database_save_file_opener(DATABASE_SAVE_FILE_OPENER opener);

// What opening and saving a game need of the interface layers (page-link lists, the
// league the interface shows, caches of pages, the local user's profile). The
// application installs its own at start-up; the defaults do nothing and keep the shown
// league in the database's options_league_id.
class DATABASE_PERSISTENCE_HOOKS
{
  public:
    virtual ~DATABASE_PERSISTENCE_HOOKS() = default;
    // The program-wide id of the league the interface shows (0 none).
    virtual int32_t get_current_league_id(const DATABASE* database);
    virtual void set_current_league_id(DATABASE* database, int32_t league_id);
    // Writes page_links/recent_page_links and page_links/bookmark_page_links.
    virtual void save_page_links(DATABASE*) {}
    // Frees the program's bookmark and recent-page lists when a game closes.
    virtual void free_page_links(DATABASE*) {}
    // Before a load: pages forget lists built for the game shown before.
    virtual void prepare_load(DATABASE*) {}
    // After a successful load: page lists, nation flags, template and style caches,
    // the current game name and the bottom bar.
    virtual void finish_open(DATABASE*) {}
    // The "Finalizing" step of loading (default names, name links).
    virtual void finalize_load(DATABASE*) {}
    // The world's nations from nations.txt when a game has no nations2.dat.
    virtual bool load_nations_txt(DATABASE*) { return true; }
    // A manager made from the local user's profile when the game has none (null: none).
    virtual HUMAN_MANAGER* make_default_manager(DATABASE*) { return nullptr; }
    // Services the database check calls: a league's all-star pair made anew, a
    // player's popularity computed, and a new hidden pool player generated for a
    // nation whose pool named a player who is not hidden. Popularity and the pool
    // player are the model's own work unless replaced.
    virtual void create_allstar_teams(DATABASE*, LEAGUE*) {}
    virtual void update_popularity(DATABASE*, PLAYER* player);
    virtual void add_generated_pool_player(DATABASE* database, NATION* nation);
};
// Installs hooks (null restores the defaults); answers the ones installed before.
DATABASE_PERSISTENCE_HOOKS* install_database_persistence_hooks(DATABASE_PERSISTENCE_HOOKS* hooks);
DATABASE_PERSISTENCE_HOOKS& database_persistence_hooks();
// Installs the saver the DATABASE destructor calls for a loaded game (save and close).
void install_database_saver();
