#pragma once
// The historical league import: the major league of one past season (sub-leagues,
// divisions, clubs, parks, rules, strategy, calendar and playoff format) and every
// player of that season, with his identity, his season lines, fielding lines, primary
// position and fielding ratings, on his club. It reads the folder's records through
// HISTORICAL_FILES and works on them as HISTORICAL_RECORDs only, so the same stages
// serve every layout of the databank.
//
// One importer serves one import: built on the target database (whose
// historical_import_options say the folder, the year and the choices), import_league
// called once, the league id read, the importer destroyed.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data_io/history/historical_record.h"
#include "model/players/fielding_stats.h"

class HISTORICAL_FILES;
class HISTORICAL_RECORD_READER;

class BASIC_FIELDING_STATS;
struct BATTING_RATES;
class DATABASE;
class LEAGUE;
class PLAYER;
class PTRARRAY;
class TEAM;

// The kinds of historical import (run_historical_import).
constexpr int32_t HISTORICAL_IMPORT_LEAGUE = 0;
// One player, by historical_player_id, as a free agent of the league the user sees.
constexpr int32_t HISTORICAL_IMPORT_PLAYER = 1;
// The players who debuted in the import year: the draft pool of the import league
// (draft eligible, at the age of the year before), or, for the rookies kind, signed by
// the league's club of their first stint.
constexpr int32_t HISTORICAL_IMPORT_DRAFT_POOL = 2;
constexpr int32_t HISTORICAL_IMPORT_ROOKIES = 3;

// Runs one import of the kind on the database, from the packed file of its historical
// folder when there is one, else from the folder's CSV files: the league import answers
// the new league's id, the player import the new player's id, the draft pool and rookie
// imports the number of players made; 0 (with *error) when it failed. *note (league
// import): what the closing box tells when the season's figures were not all its own (the
// year whose shipped figures served), empty otherwise.
int32_t run_historical_import(int32_t kind, DATABASE* database, std::string* error, std::string* note = nullptr);

// The game's award id of an award text of the files (4 pitcher, 5 hitter, 6 rookie,
// 7 defense), 0 for an award the game does not keep.
uint8_t historical_award_id(std::string_view text);
// The position of an award's notes ("P" 1 .. "RF" 9), 0 for any other text.
uint8_t historical_award_position(std::string_view notes);

// The club import of HISTORICAL_IMPORTER::import_historical_teams on the database (the
// season and folder of its historical_import_options): the new club's id, or 0 with
// *error, the database then as it was.
int32_t run_historical_team_import(DATABASE* database, int32_t league_id, const std::string& team_code,
                                   int32_t sub_league, int32_t division, std::string* error);

// The clubs of a historical league that follows the real seasons, brought into line with
// the coming season's clubs of its historical folder when its offseason starts (seasons up
// to 2008): names, cities, parks, new and departed clubs, divisions, season length,
// playoffs and all-star game. Nothing changes when the folder has no clubs of the season.
void apply_historical_club_changes(DATABASE* database, LEAGUE& league);

// The era line of a season computed from the rows of the historical folder (a path
// expression) and kept with the game, where the era readers take it before the
// shipped file's. False, with *note saying so, when the folder has no club or
// at-bat of the season: the readers then take the nearest shipped year.
bool import_season_era_line(DATABASE* database, const std::string& folder_expression, int32_t year,
                            std::string* note);

// Limits of the texts an import takes from the files; longer texts are cut.
constexpr size_t HISTORICAL_NAME_LIMIT = 40;
constexpr size_t HISTORICAL_TEAM_TEXT_LIMIT = 40;
constexpr size_t HISTORICAL_PARK_NAME_LIMIT = 60;
constexpr size_t HISTORICAL_ID_LIMIT = 20;

// The text without control characters, cut to at most limit bytes: what a club's or a
// park's text from the historical files may hold.
std::string clean_historical_text(std::string_view text, size_t limit);

// The city and nickname of a full club name ("Toronto Blue Jays": Toronto / Blue Jays).
struct HISTORICAL_TEAM_NAME
{
    std::string city;
    std::string nickname;
};
HISTORICAL_TEAM_NAME split_historical_team_name(std::string_view full_name);
// The same with the other names the club's franchise carried in the files: the words a
// name shares at its start with them are its city, so "Tampa Bay Rays" (beside "Tampa
// Bay Devil Rays") is Tampa Bay / Rays and "Los Angeles Angels of Anaheim" (beside "Los
// Angeles Angels") is Los Angeles / Angels of Anaheim. City and nickname together always
// give the full name back. Without a shared start the plain split above decides.
HISTORICAL_TEAM_NAME split_historical_team_name(std::string_view full_name,
                                                const std::vector<std::string>& franchise_names);
// The abbreviation a club row shows: its reference code (column 45, "MIL" for the
// Milwaukee club the files key "ML4") where the row has one, else its club code.
std::string historical_team_abbreviation(const HISTORICAL_ROW& row);

// The position number (1 to 10) of a fielding text: "P" 1 .. "RF" 9, anything else 10.
int32_t position_from_text(std::string_view text);

// The fielding ratings of a position for a quality of 1 to 11; position 10 fills only
// the infield and outfield groups that are still 0 with draws of 1 to 20.
void set_fielding_ratings_for_position(PLAYER* player, int32_t position, double quality);

// Adds one fielding line into a position total (innings carried from the thirds) and
// recomputes its rates, range over innings and thirds.
void add_league_fielding(FIELDING_STATS& total, const BASIC_FIELDING_STATS& line);

// The league's batting line of the import year per 550 at-bats: the measure of players
// who batted or pitched too little to be rated on their own lines.
struct HISTORICAL_LEAGUE_LINE
{
    double ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, k = 0, pa = 0;
};

// Rows of one kind in file order, with the positions of each player's rows.
struct HISTORICAL_RECORD_SET
{
    std::vector<HISTORICAL_ROW> rows;
    std::unordered_map<std::string, std::vector<int32_t>> by_player;
    void index(int32_t id_field);
    // The player's rows in file order (none for an unknown id).
    std::vector<const HISTORICAL_RECORD*> of_player(const std::string& id) const;
};

class HISTORICAL_IMPORTER
{
  public:
    explicit HISTORICAL_IMPORTER(DATABASE* database);
    // Closes the progress bar when a stage left it open.
    ~HISTORICAL_IMPORTER();
    HISTORICAL_IMPORTER(const HISTORICAL_IMPORTER&) = delete;
    HISTORICAL_IMPORTER& operator=(const HISTORICAL_IMPORTER&) = delete;

    // Loads the season's records, builds the league and imports its players. False,
    // with get_error() saying why, when the folder lacks a file or a column, the season
    // has no club or no player line; nothing is left in the database then.
    bool import_league();
    int32_t get_league_id() const { return league_id; }

    // Adds the one player of historical_player_id (matched without regard to case) as a
    // free agent of the league the interface shows, with his lines of the import year
    // +- 25, his honours up to that year, his fielding rated against the fielding of the
    // game's own players, and the age he had in the import year. False, with get_error(),
    // when the folder cannot be read or has no such player; nothing is added then.
    bool import_historical_players();
    // The selection of that import: the player's master rows and his rows of the window.
    bool select_player();
    int32_t get_player_id() const { return player_id; }

    // One club of the import year, by its code in the files, into the league (0: the
    // league the interface shows) at the sub-league and division index given: its name with the season after the nickname, its
    // city, park, colours and logo, and every player who batted or pitched for it that
    // season, rated and signed, the roster set by the computer manager, contracts and
    // finances made. False, with get_error(), when the season has no such club or no
    // player of it, or the place does not exist; nothing is left in the database then.
    bool import_historical_teams(int32_t target_league_id, const std::string& team_code, int32_t sub_league,
                                 int32_t division);
    // The selection of that import: the season's row of the club and its players' rows.
    bool select_team_players(const std::string& team_code);
    int32_t get_team_id() const { return team_id; }

    // The ratings of the league's players (or of the players given) rebuilt from the
    // real statistics around the coming season by the import's own rating stages, so a
    // player re-rated on the same statistics stays on the scale of the import; his
    // values follow. The league's players are those of the league, of it last, or of
    // one of its organisations; a player without real seasons (one the game made) keeps
    // his. False, changing nothing, when none of them has a real line of that season
    // (the data has ended).
    bool recalculate_league_ratings(int32_t target_league_id, int32_t coming_year,
                                    const std::vector<PLAYER*>* only = nullptr);

    // The debutants of the import year into the import league (historical_import_options'
    // league_id): draft eligible in its pool, or, signing with their real clubs, on the
    // club whose historical id is their first stint's. Their fielding is rated against
    // the league's real fielding of its last season; their photos, when
    // $MYCUSTDATA/photos holds them, are copied to the game's report images. False when
    // nobody debuted that year or the folder cannot be read (a missing master file also
    // raises the pending alert that tells the user to check the path).
    bool create_draft_pool(bool sign_with_real_team);
    bool select_draft_class();
    int32_t get_created_count() const { return created_count; }
    const std::string& get_error() const { return error; }
    // After import_league: the closing box's word on the era figures of another year that
    // served the season, empty when all were the season's own.
    const std::string& get_era_note() const { return era_note; }

    // --- the stages, in the order import_league runs them ---
    bool load_league_files();
    bool create_league_structure();
    bool import_players();
    PLAYER* create_player(const HISTORICAL_RECORD& master);
    void import_batting_lines(PLAYER* player);
    void import_pitching_lines(PLAYER* player);
    void import_player_fielding(PLAYER* player);
    void rate_player_fielding(PLAYER* player);
    // Whether a fielding line of this season is among those the fielding basis rates a
    // man on: the import year, the three years about it or his whole career.
    bool in_fielding_basis(int32_t line_year) const;
    // Adds a man's catching lines of the fielding basis's seasons to the league's
    // catchers' throwing (league_catcher_throws).
    void add_catcher_throws(const PTRARRAY& lines);
    // His awards (the pitcher award "Daskin" or "Cy Young Award", "MVP" or "Most Valuable
    // Player", "Rookie of the Year", "Gold Glove" with its position) and all-star
    // selections of the seasons before the import year (the year's own when its
    // statistics are kept), and his Hall of Fame induction.
    void import_player_awards(PLAYER* player);
    // With the complete history: the league's past seasons from 1871 to the season
    // before the import year (the year itself when its statistics are kept), each with
    // its structure, sub-league totals, champion and World Series, and every club's
    // season record; a franchise gone by the import year becomes one deleted club that
    // holds all its seasons. Run after the structure and before the players.
    void import_league_history();
    // After the players: the award winners and all-stars of those seasons entered into
    // their history records.
    void import_award_history();
    // The last season the history covers.
    int32_t last_history_season() const;
    // The rating stages of a new player (after his lines): his potential from the
    // seasons the potential basis chooses, then his current ratings from the seasons
    // within the league's recalculation window of the import year, parks taken out,
    // with his splits. Both decide his primary position and a pitcher's role first.
    void calculate_potential_ratings(PLAYER* player);
    void calculate_current_ratings(PLAYER* player);
    // league_averages from the era line of the import year (the game's imported line
    // first, else the nearest shipped one); with set_league also the league's BABIP.
    void import_league_averages(bool set_league);
    // Experience, bunting, running, durability, endurance, ground-ball tendency and
    // service time from his statistics (the generated values where they tell nothing).
    void derive_secondary_ratings(PLAYER* player);
    // After the ratings: the generated bunting, hitter type and injury proneness, the
    // derived ratings, the pitch repertoire and the personality.
    void finish_player_ratings(PLAYER* player);
    // The position of most games in the import year (ties to the lower number; none:
    // his position, else first base), stored as his position.
    int32_t primary_position(PLAYER* player) const;
    HISTORICAL_LEAGUE_LINE league_averages;
    // The import year's steals per time on first (its era line), which the runners'
    // stealing fit counts the double steals' credits by.
    double league_steals_per_first = 0.0;

    // The league's fielding totals by position 0 to 10, summed by import_players.
    FIELDING_STATS league_fielding[11];
    // The league's players' stolen-base attempts and runners thrown out as catchers over
    // the seasons a catcher's own throwing is rated on (the fielding basis), summed by
    // import_players and by the draft pool for their own rating passes only: a man who
    // threw out his league's share in each of them is rated at the league's rate. Empty
    // elsewhere, where the league totals the pass was given stand.
    FIELDING_STATS league_catcher_throws;
    bool designated_hitter = false;
    // Set when the records came from the folder's packed file.
    bool used_packed_file = false;
    bool use_neutralized_stats = false;

    // The season's club rows ("AL" and "NL"; every row of a season without them).
    std::vector<HISTORICAL_ROW> team_rows;
    // Every name each of those clubs' franchises carried in the files, for the name split.
    std::unordered_map<std::string, std::vector<std::string>> franchise_names;
    // The franchise of each club code and year of the files ("CAL" 1976: "ANA"), and the
    // league's club of each franchise.
    std::unordered_map<std::string, std::string> franchise_of_code_year;
    std::unordered_map<std::string, int32_t> team_by_franchise;
    const std::vector<std::string>& names_of_franchise(std::string_view franchise) const;
    HISTORICAL_RECORD_SET batting, pitching, fielding, outfield;
    HISTORICAL_RECORD_SET neutral_batting, neutral_pitching, neutral_fielding, neutral_outfield;
    HISTORICAL_RECORD_SET allstars, awards, hall_of_fame;
    std::vector<HISTORICAL_ROW> master_rows;
    // The complete history's club seasons ("AL" and "NL", up to its last season) and
    // World Series rows; empty without the complete history.
    std::vector<HISTORICAL_ROW> history_team_rows, series_rows;
    std::unordered_set<std::string> player_ids;

  private:
    bool fail(const std::string& text);
    void undo();
    int32_t team_of_code(std::string_view code) const;
    // The league's club of a line's code in its year: a club whose code changed (the Angels'
    // "CAL" and "ANA", the Expos' "MON") is found through its franchise, so its older lines
    // belong to the club; a code the files do not place in that year keeps the plain lookup.
    int32_t team_of_code(std::string_view code, int32_t line_year) const;
    // A park from a club's row (its name and batting park factor), added to the database.
    int32_t add_club_park(const HISTORICAL_RECORD& row);
    // Takes out what a failed club import made.
    void undo_team_import();
    void show_progress(const char* message, int32_t steps);
    void close_progress();
    // The folder's packed file when it has one (loaded into *packed), else its CSV files;
    // null (after fail) when the packed file does not load.
    HISTORICAL_RECORD_READER* open_records(HISTORICAL_FILES* csv, class HISTORICAL_DATABASE_FILE* packed);
    // The league fielding totals from the game's own active players.
    void sum_game_fielding();
    // The league's BABIP, 0.296 without a league.
    double league_babip() const;

    DATABASE* database;
    int32_t year = 0;
    int32_t league_id = 0;
    int32_t player_id = 0;
    int32_t team_id = 0;
    int32_t created_count = 0;
    std::string error;
    std::string era_note;
    bool progress_open = false;
    // What the import added, taken out again when it fails.
    std::vector<int32_t> created_teams;
    std::vector<int32_t> created_parks;
    std::vector<PLAYER*> created_players;
    size_t names_before = 0;
    // The game's imported era lines before this import added its own.
    std::string era_text_before;
    bool era_line_set = false;
    std::unordered_map<std::string, int32_t> team_by_code;
};
