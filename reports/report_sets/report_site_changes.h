#pragma once
// What changed in the open game since a report set's last run: the leagues, teams,
// players and messages whose pages show something new, found by comparing the game
// with what the last run saw (the games played, the history text files, the messages).
// Kept in memory while the game is open, and beside the site from a save to the next
// open (report_site_state.h): without it the first run after a game is opened is a full
// one.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/calendar_date.h"

class DATABASE;
class REPORT_STATE_READER;
class REPORT_STATE_WRITER;

struct REPORT_SITE_CHANGES
{
    std::set<int32_t> leagues;
    std::set<int32_t> teams;
    // Of those, the clubs whose statistics pages may show something new: their
    // games, or a man who is, was or played for them moved in what those pages read of
    // him. The pages of every other club in `teams` follow their league.
    std::set<int32_t> team_lines;
    std::set<int32_t> players;
    std::set<int32_t> messages; // message ids new or changed
    std::vector<int32_t> games; // game ids played since the last run
    // Per league, the first day whose scores page may differ (year * 10000 + month *
    // 100 + day).
    std::map<int32_t, int32_t> first_changed_day;
    // Leagues whose schedule changed (games added, moved or deleted): every day's page
    // shows it in its strip of days around.
    std::set<int32_t> schedules;
    // Leagues that archived a season (their history seasons changed in number): their
    // whole history section is written again.
    std::set<int32_t> archived_seasons;
    // Of `leagues`, those whose clubs' records may read otherwise: a game of theirs or
    // of one of their clubs changed, their schedule changed, they archived a season, or
    // the frame of their tables moved (names, logo, parts, clubs' names, state). The
    // standings and the team against team tables show nothing else but the date, so
    // they are made again only for these.
    std::set<int32_t> records;
    // What every page may read beside the day's play moved (the templates, the world's,
    // leagues' and clubs' settings a user edits in a dialog): no print of a part of the
    // site says which pages show it, so the whole site is made again.
    bool whole_site = false;
};

// The state of the game one set's last run saw.
class REPORT_SITE_SNAPSHOT
{
  public:
    // Whether a snapshot of this game was taken.
    bool is_of(const DATABASE* database) const;
    // Remembers the open game as the run just written it.
    void take(const DATABASE& database);
    // The same after an update that began with compare(): the men are remembered as that
    // compare() read them, before the run's first page, rather than read a second time
    // (a walk of every man the world ever had). A man who moved while the run made its
    // pages then differs at the next compare() and his pages are made again, where a
    // second reading would have taken his new state for one already shown. Only the men
    // whose record lists were on disk at the compare (the run reads them back) are read
    // again.
    void take_after_update(const DATABASE& database);
    // What differs between the open game and the snapshot. The listing of the history
    // files it reads is kept for the take() after the run: a run that wrote none of them
    // needs no second listing of thousands of files.
    REPORT_SITE_CHANGES compare(const DATABASE& database);
    void clear();
    // The snapshot as a set keeps it beside its site, and read back (into a snapshot of
    // its own, which the caller puts in place once the whole file read well) as taken
    // of `database`. False when the fields do not read whole, in order and in bounds.
    void write_state(REPORT_STATE_WRITER& out) const;
    bool read_state(REPORT_STATE_READER& in, const DATABASE& database);
    // A print of what the set selected at the run the snapshot was taken after.
    void keep_selection(uint64_t print) { selection = print; }
    uint64_t get_selection() const { return selection; }

  private:
    struct FILE_STATE
    {
        int32_t size = 0;
        int32_t modified = 0;
        bool operator==(const FILE_STATE&) const = default;
    };
    static std::map<std::string, FILE_STATE> read_text_files();
    static std::map<int32_t, uint64_t> read_messages(const DATABASE& database);
    // What a player's pages show of him: his place (league, team, retirement and the
    // draft), his health, contract, service and ratings, and his leader-board places.
    // `place` holds what the pages of his club and league may read of him; `page` only
    // what his own page shows; `rows` what a club's statistics pages show of him.
    // What his record lists that go to disk show (his leader-board places and fielding
    // lines): a man whose lists are on disk is printed with those last read. Only a
    // retired man's lists go there; the site's state keeps only theirs.
    struct LISTS_PRINT
    {
        int32_t leader_lines = 0;
        int32_t fielding_lines = 0;
        uint64_t leaders = 0;
        bool retired = false;
    };
    struct PLAYER_PRINTS
    {
        uint64_t place = 0;
        uint64_t page = 0;
        uint64_t rows = 0;   // what his rows on his clubs' statistics pages show but the lines
        int32_t team_id = 0; // the club he was with
        uint64_t names = 0;  // his names, as the days' scores pages he played in show them
        LISTS_PRINT lists;   // folded into place and page
        bool operator==(const PLAYER_PRINTS& other) const
        {
            return place == other.place && page == other.page && rows == other.rows &&
                   team_id == other.team_id && names == other.names;
        }
    };
    // Of every man, or of the men of `only`'s ids; a man whose lists are on disk with
    // those `before` holds of him (none: as the empty lists he holds).
    static std::map<int32_t, PLAYER_PRINTS> read_players(const DATABASE& database, const std::vector<int32_t>* only,
                                                         const std::map<int32_t, PLAYER_PRINTS>* before);
    void take_game(const DATABASE& database, bool kept_players);
    // The retired men's lists as write_state keeps them, into their prints.
    static bool read_retired_lists(REPORT_STATE_READER& in, std::map<int32_t, PLAYER_PRINTS>* prints);
    static std::map<int32_t, uint64_t> read_schedules(const DATABASE& database);
    // By league, the years its dated scores pages' lists run over: from its season's year
    // to the later of its last game's year and the world's year (the run writes a page
    // for every day of them). Every one of those pages lists the whole span.
    static std::map<int32_t, std::pair<int32_t, int32_t>> read_scores_years(const DATABASE& database);
    // What a club's money and staff pages show: both seasons' books, its focus and each
    // coach's job and contract.
    static std::map<int32_t, uint64_t> read_teams(const DATABASE& database);
    static std::map<int32_t, int32_t> read_history_seasons(const DATABASE& database);
    // Every club's names and logo as its men's rows on other clubs' pages show them.
    static uint64_t read_team_names(const DATABASE& database);
    // By league, what frames its clubs' records on its tables: its names, logo, season,
    // state and wild cards, its sub-leagues and divisions with their names and clubs, and
    // those clubs' names and logos.
    static std::map<int32_t, uint64_t> read_league_tables(const DATABASE& database);
    // What no day's play moves but a user's edit between two days may: the templates the
    // pages are made from (the game's own copies and the data folder's, by name, size,
    // change time and file), the world's display and scouting settings, each league's
    // rules, awards and playoff rounds, each club's home, colours and level.
    static uint64_t read_settings(const DATABASE& database);
    // By coach (kind 0) and human manager (kind 1) in the high word, his names and birth.
    static std::map<int64_t, uint64_t> read_staff(const DATABASE& database);

    uint64_t database_serial = 0;
    bool taken = false;
    std::vector<uint8_t> played; // by game id - 1: not played, played, played and dropped
    std::map<std::string, FILE_STATE> text_files;
    // The listing compare() read last, with the game and the count of history writes it
    // was read at; take() uses it only while both are unchanged. Anything that writes a
    // history file behind that count is still found: the next compare() lists the folders
    // afresh and sees it against the older listing.
    std::map<std::string, FILE_STATE> compared_text_files;
    uint64_t compared_serial = 0;
    uint64_t compared_writes = 0;
    bool compared = false;
    std::map<int32_t, uint64_t> messages;
    std::map<int32_t, PLAYER_PRINTS> players;
    // The men as the last compare() read them, of the game of that serial (0: none).
    std::map<int32_t, PLAYER_PRINTS> compared_players;
    uint64_t compared_players_serial = 0;
    std::vector<int32_t> compared_unloaded; // the men whose record lists were on disk then
    std::map<int32_t, uint64_t> schedules; // by league
    std::map<int32_t, std::pair<int32_t, int32_t>> scores_years; // by league: first and last year
    std::map<int32_t, uint64_t> teams;     // by team: books and staff
    std::map<int32_t, int32_t> history_seasons; // league id: seasons archived
    uint64_t team_names = 0;
    std::map<int32_t, uint64_t> league_tables; // by league
    uint64_t settings = 0;
    std::map<int64_t, uint64_t> staff;
    uint64_t selection = 0;
    int32_t world_day = 0;
};

// The snapshot of a set's last run, by the set's name.
REPORT_SITE_SNAPSHOT& get_report_site_snapshot(const char* set_name);
// Forgets every snapshot (tests; a game closed).
void reset_report_site_snapshots();
