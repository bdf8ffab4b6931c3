#pragma once
// History text files of the open game and the program-wide queue through which every
// history line is written.
//
// A game keeps one history file per kind and league, team or player id in its
// news/txt/leagues, news/txt/teams and news/txt/players folders. One event per line:
// the date as eight digits (year, month, day; left out when there is none), a TAB, the
// text, "\n". Lines are UTF-8 on disk and in the program's internal text form in
// memory; writing and reading convert, so accented names survive the round trip.
//
// A simulated day makes hundreds of lines, so writers never open a history file
// themselves: they queue each line in txt_file_cache, which writes them grouped by file,
// each file opened once per flush, lines of one file in the order queued. Readers,
// copiers and savers of history files flush it first.
//
// The queue belongs to the game that was open when its first line was queued: a flush
// writes into that game's folders, and queueing a line for another game first writes
// out the lines of the former one. Main thread only.
#include <cstdint>

class CALENDAR_DATE;
class DATA_FILE;
class FOLDER;
class KWEL_STRING;

// Kind of a history text file.
typedef int32_t TXT_FILE_TYPE;
constexpr TXT_FILE_TYPE TXT_FILE_LEAGUE_TRANSACTIONS = 4;
constexpr TXT_FILE_TYPE TXT_FILE_LEAGUE_ALL_TRANSACTIONS = 5;
constexpr TXT_FILE_TYPE TXT_FILE_LEAGUE_NEWS = 6;
constexpr TXT_FILE_TYPE TXT_FILE_LEAGUE_INJURIES = 7;
constexpr TXT_FILE_TYPE TXT_FILE_LEAGUE_DRAFT_LOG = 8;
constexpr TXT_FILE_TYPE TXT_FILE_TEAM_TRANSACTIONS = 9;
constexpr TXT_FILE_TYPE TXT_FILE_TEAM_ALL_TRANSACTIONS = 10;
constexpr TXT_FILE_TYPE TXT_FILE_TEAM_NEWS = 11;
constexpr TXT_FILE_TYPE TXT_FILE_TEAM_INJURIES = 12;
constexpr TXT_FILE_TYPE TXT_FILE_TEAM_DEVELOPMENT = 13;
constexpr TXT_FILE_TYPE TXT_FILE_PLAYER_HISTORY = 14;
// Inside the cache only: an item cleared by an empty text, and one never used.
constexpr TXT_FILE_TYPE TXT_FILE_CLEARED = 15;
constexpr TXT_FILE_TYPE TXT_FILE_UNUSED = 16;

// Capacity of txt_file_cache when the setting is absent or out of range.
constexpr int32_t TXT_FILE_CACHE_DEFAULT_SIZE = 3000;
constexpr int32_t TXT_FILE_CACHE_MAX_SIZE = 10000;
// Capacity taken when the item array cannot be had.
constexpr int32_t TXT_FILE_CACHE_FALLBACK_SIZE = 10;
// Smallest buffer of an item, so that most lines never cause a reallocation.
constexpr int32_t TXT_FILE_CACHE_MIN_BUFFER = 1024;

// The setting max_txt_file_cache_size of the "app" configuration file, read at
// start-up before txt_file_cache is built.
extern int32_t max_txt_file_cache_size;
// Stores the setting: 3000 for a value below 1 or above 10000.
void set_max_txt_file_cache_size(int32_t value);

// The file name of a kind and id, archived under a year unless the year is 0 (the
// current file). False for a kind outside 4..14.
bool get_txt_file_name(TXT_FILE_TYPE type, int32_t id, int32_t year, KWEL_STRING& name);
// The open game's folder of a kind; null without an open game or for a bad kind.
const FOLDER* get_txt_file_folder(TXT_FILE_TYPE type);

// One cached line.
class TXT_FILE_CACHE_ITEM
{
  public:
    TXT_FILE_CACHE_ITEM() = default;
    ~TXT_FILE_CACHE_ITEM();
    TXT_FILE_CACHE_ITEM(const TXT_FILE_CACHE_ITEM&) = delete;
    TXT_FILE_CACHE_ITEM& operator=(const TXT_FILE_CACHE_ITEM&) = delete;

    // Fills the item with the complete line. A null text leaves it unchanged; an empty
    // text makes it a cleared item. False when the buffer could not be had (reported;
    // the line is lost and the item keeps its type, id and flags).
    bool init(TXT_FILE_TYPE new_type, int32_t new_id, const CALENDAR_DATE* date, const char* new_text);
    // Empties the text (keeping the buffer) and marks the item free.
    void clear();
    // Exchanges contents and buffers with the other item.
    void swap(TXT_FILE_CACHE_ITEM& other);
    int32_t get_length() const;

    TXT_FILE_TYPE type = TXT_FILE_UNUSED;
    int32_t id = 0;
    char* text = nullptr; // the line in UTF-8: date, TAB, text, "\n", terminating zero
    int32_t size = 0;     // bytes allocated for text
    bool written = false; // handled by the flush that is running
    bool kept = false;    // left queued by a flush that could not write it
    bool free = true;     // holds no line
  private:
    int32_t length = 0; // bytes of the line in text
};

class TXT_FILE_CACHE
{
  public:
    // capacity -1 takes max_txt_file_cache_size.
    explicit TXT_FILE_CACHE(int32_t capacity = -1);
    // Flushes, logs its statistics and frees every buffer.
    ~TXT_FILE_CACHE();
    TXT_FILE_CACHE(const TXT_FILE_CACHE&) = delete;
    TXT_FILE_CACHE& operator=(const TXT_FILE_CACHE&) = delete;

    // Queues one line (date may be null). A null text is ignored; an empty one is
    // refused with "TXT_FILE_CACHE::add_line_to_txt_file - empty text". A full cache is
    // flushed first. Always true.
    bool add_line_to_txt_file(TXT_FILE_TYPE type, int32_t id, const CALENDAR_DATE* date, const char* text);
    bool add_line_to_txt_file(TXT_FILE_TYPE type, int32_t id, const CALENDAR_DATE& date, const char* text)
    {
        return add_line_to_txt_file(type, id, &date, text);
    }
    // Writes every queued line to its file and empties the cache. A kind outside
    // 4..14 stops it with "TXT_FILE_CACHE::flush_txt_file_cache - unknown txt file
    // type"; the cache then keeps its lines. A file that cannot be opened or written
    // is cut back to its former end and its lines stay queued, in order, for the next
    // flush; the first such failure is shown, later ones are logged until a flush
    // writes everything.
    void flush_txt_file_cache();

    int32_t get_capacity() const { return capacity; }
    // Items in use; -1 when empty.
    int32_t get_count() const { return count; }
    const TXT_FILE_CACHE_ITEM& get_item(int32_t index) const { return items[index]; }
    // The game folder the queued lines belong to ("" when empty).
    const char* get_bound_game_path() const;

  private:
    bool bind_to_open_game();
    void drop_item(int32_t index, const char* why);
    bool open_group_file(const FOLDER& folder, const char* name, bool failed_before);
    void report_flush_failure(const char* problem, const char* name);
    // Empties the cache of lines no flush could write, logging how many.
    void drop_kept_lines(const char* why);

    int32_t capacity = 0;
    int32_t count = -1;
    TXT_FILE_CACHE_ITEM* items = nullptr;
    // Folders of the game the queued lines belong to (the game folder and its three
    // history folders), copied when the first line is queued.
    FOLDER* bound_folders = nullptr;
    bool bound = false;
    // A failed flush has been shown; later ones are only logged.
    bool failure_reported = false;
    // One file object for every file a flush writes, so its buffer is allocated once.
    DATA_FILE* flush_file = nullptr;
};

// The one cache of the program: made by the application at start-up, deleted at
// shutdown (which flushes it). Null until then.
extern TXT_FILE_CACHE* txt_file_cache;
// Flushes txt_file_cache when there is one.
void flush_txt_file_cache();
// Deletes txt_file_cache (flushing it) and puts the setting back to 3000 (tests).
void reset_txt_file_cache();

// The writes into the history folders so far: every flush that had lines, every file
// made, emptied, archived or replaced here, every game log. A listing of the folders read
// at one count still holds at the same count, as far as the game's own writes go; what
// else changes a file there must be found by listing again.
uint64_t get_history_write_count();
// A writer outside this file (the game log) has written into a history folder.
void count_history_write();

// Creates the file of that kind and id empty (or empties it), under the archived name
// of year when year is not 0 (the year is ignored for kind 14). A file that cannot be
// created is passed over. False only for a kind outside 4..14.
bool add_line_to_txt_file(TXT_FILE_TYPE type, int32_t id, int32_t year);
// Archives the current file under the year ("_" and the year before ".txt"), replacing
// an older archive. True when there was nothing to archive or the rename succeeded.
bool rename_txt_file(TXT_FILE_TYPE type, int32_t id, int32_t year);
// A player's history for display: one line per date ("date: event ... event"), or the
// translated "No history data found".
KWEL_STRING read_player_history(int32_t person_id);

// The longest history the editor takes; a longer file is shown, never cut.
constexpr int32_t PLAYER_HISTORY_EDIT_LIMIT = 32000;
// A player's history file for the editor: every line with its first tab turned into a
// blank, each followed by "\n" (empty for a missing file). too_long (when given) tells
// whether the text passes PLAYER_HISTORY_EDIT_LIMIT.
KWEL_STRING read_player_history_for_editing(int32_t person_id, bool* too_long = nullptr);
// Replaces the player's history file with the text as typed: written to a temporary
// beside it and renamed over it, so a failed write keeps the old file whole. The first
// failure after a success is shown ("TXT_FILE_CACHE::write_player_history - ..."),
// later ones only logged. False on failure.
bool write_player_history(int32_t person_id, const char* text);
