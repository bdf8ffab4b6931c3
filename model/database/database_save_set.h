#pragma once
// What saving and loading a game share inside the persistence code: the set of files a
// save writes under temporary names, and what the loader learnt about the files it
// read. Not for other code; it goes through DATABASE.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/folder.h"

class DATA_FILE;
class DATABASE;
class PLAYER;

// A file of a save as it was written, by its entry name: its size and checksum, taken
// from the bytes as they went to the file.
struct DATABASE_WRITTEN_FILE
{
    std::string name;
    int64_t size = 0;
    uint64_t sum = 0;
};

// Where a retired player's full record lay in retired.dat when he was last loaded or
// saved, and a fingerprint of what memory held of him then: a save copies the bytes of
// a record whose summary has not changed instead of reading and rewriting it. The
// fingerprint leaves his age out (the retired grow a year older each year and nothing
// else of them moves): the age the record holds is kept beside it, and a record copied
// for a man who aged since gets his age written into the copy.
struct DATABASE_RETIRED_ENTRY
{
    int32_t offset = 0;
    int32_t length = 0;
    uint64_t fingerprint = 0;
    int16_t stored_age = 0;
    uint8_t unreadable = 0; // the last read of his record failed
};

struct DATABASE_LOAD_STATE
{
    // Headerless files (world format 4 and lower) carry a plain record count.
    bool headed_files = true;
    // Data version and swap flag of the retired.dat that retired_file reads.
    int32_t retired_version = 0;
    int32_t retired_swap = 0;
    // By player slot; empty when nothing is known.
    std::vector<DATABASE_RETIRED_ENTRY> retired;
    // retired.dat in the game folder holds exactly the retired players of the array,
    // in id order, each at his entry's offset, in the newest layout: a save that
    // changes none of them leaves the file alone.
    bool retired_file_current = false;
    // The game folder that retired.dat lies in.
    std::string retired_folder;
    // Records in that retired.dat.
    int32_t retired_file_count = 0;
    // The nations2.dat version in force (the one last read; 1 for a game never loaded).
    int32_t nations2_version = 1;
};

// The files of one save: each is written under a temporary name and renamed into
// place by commit() only when every one of them was written, flushed and closed
// whole. Destroying an uncommitted set removes its temporaries.
class DATABASE_SAVE_SET
{
  public:
    explicit DATABASE_SAVE_SET(const FOLDER& folder);
    ~DATABASE_SAVE_SET();
    DATABASE_SAVE_SET(const DATABASE_SAVE_SET&) = delete;
    DATABASE_SAVE_SET& operator=(const DATABASE_SAVE_SET&) = delete;

    // Creates the temporary file for name (marker mode); null (and the set failed)
    // when it cannot be created.
    DATA_FILE* create(const char* name);
    // Closes and deletes the file; false (and the set failed) when anything written
    // to it did not reach the disk.
    bool finish(DATA_FILE*& file);
    // Renames every temporary into place; false when the set failed or a rename did.
    bool commit();
    // Removes every temporary not yet renamed.
    void abandon();
    bool has_failed() const { return failed; }
    // Why the last save of the game could not be finished before this one began.
    const std::string& get_problem() const { return problem; }
    bool is_record_written() const { return record_written; }
    void mark_failed() { failed = true; }
    const FOLDER& get_folder() const { return folder; }
    // Whether name is among the files of this set.
    bool holds(const char* name) const;
    // The save keeps the game's file name as it is (not written anew): the checksum list
    // the commit leaves goes on naming it.
    void keep(const char* name) { kept.emplace_back(name); }
    // Takes a file in another folder of the game (a message text file) into the set:
    // removes what lies under its temporary name there and answers that name, which
    // the caller writes; commit() renames it into place with the others.
    std::string add_folder_file(const FOLDER& other_folder, const char* name);
    // What the save changes in the game once its files are in place (offsets of
    // retired players, placeholders of empty slots); dropped when the save fails.
    std::vector<std::function<void()>> after_commit;

  private:
    FOLDER folder;
    std::vector<std::string> names;
    std::vector<std::string> kept;
    // The file each open temporary was created for, so that finish() can start its
    // write to the disk while the rest of the save goes on.
    std::vector<std::pair<const DATA_FILE*, std::string>> open_files;
    struct FOLDER_FILE
    {
        FOLDER folder;
        std::string name;
    };
    std::vector<FOLDER_FILE> folder_files;
    // The places in folder_files of each name: a save takes in thousands of message
    // texts, and asking each new one against every one before it cost more than
    // writing them.
    std::unordered_multimap<std::string, size_t> folder_files_by_name;
    // What each file's writes added up to while they went to it, by file name: the
    // commit takes a file written whole and front to back from here instead of reading
    // it back.
    struct WRITE_MEASURE;
    std::vector<std::pair<std::string, std::unique_ptr<WRITE_MEASURE>>> write_measures;
    bool failed = false;
    std::string problem;
    bool committed = false;
    // The commit record is on disk: the temporaries belong to the new save now and are
    // renamed by the next open when this process could not finish.
    bool record_written = false;
};

// The commit record of a save in progress, in the game folder.
constexpr const char* DATABASE_COMMIT_RECORD_NAME = "save.commit";
// The size and checksum of every file of the game as its last save left it, in the game
// folder: the open checks the files against it before anything is read, so damage on
// disk since the save is noticed. A game saved by an earlier version has none.
constexpr const char* DATABASE_SUMS_LIST_NAME = "save.sums";
// Called after each rename of a commit with the number of files renamed so far (tests
// stop a save there); returns the hook it replaces.
using DATABASE_COMMIT_RENAME_HOOK = void (*)(int32_t renamed);
DATABASE_COMMIT_RENAME_HOOK install_database_commit_rename_hook(DATABASE_COMMIT_RENAME_HOOK hook);
// The points before its record where a commit can fail as a whole (the disk refuses a
// sync, or room for the record): a test's hook answers true to make the commit fail
// there as the disk would; returns the hook it replaces.
enum class DATABASE_COMMIT_FAULT
{
    sync_temporaries,
    write_record,
    sync_record,
};
using DATABASE_COMMIT_FAULT_HOOK = bool (*)(DATABASE_COMMIT_FAULT point);
DATABASE_COMMIT_FAULT_HOOK install_database_commit_fault_hook(DATABASE_COMMIT_FAULT_HOOK hook);
// Time spent in fsync by saves since the program started.
int64_t get_database_sync_nanoseconds();
// Syncs every temporary of entries (names relative to the game folder), writes and
// syncs the commit record, renames, syncs the folders and removes the record.
// record_written tells whether the save got as far as its record.
// A file of written has its size and checksum from there instead of read from disk.
// The commit also writes the game's checksum list (DATABASE_SUMS_LIST_NAME) with the
// entries and the kept files (left as they are by this save).
bool commit_database_files(const std::string& game_folder, const std::vector<std::string>& entries,
                           bool& record_written, const std::vector<DATABASE_WRITTEN_FILE>& written = {},
                           const std::vector<std::string>& kept = {});
// Checks every file the game's checksum list names against its size and checksum.
// True without a list (a save of an earlier version); false, with the problem naming the
// first damaged file (or the list itself), when one does not match.
//
// Which files a game may lack: none that its list names. Every listed file was in the
// folder when the save committed, and nothing the program does between saves removes one
// (a deleted message keeps its slot and its text file; the page link files are not
// summed), so a listed file that is gone is refused like a damaged one, naming it. A file
// the list does not name may be missing (the game never had one: no trades, no scouting
// yet), and its loader takes it as empty. A folder without a list (every save of an
// earlier version) keeps that older rule for every file: a missing one reads as empty.
bool check_database_sums(const std::string& game_folder, std::string* problem = nullptr);
// Starts writing a finished temporary (path) to the disk without waiting for it, so
// that the sync of the commit finds less to wait for; the time is counted with the
// syncs. Never a substitute for that sync.
void start_database_file_writeback(const std::string& path);
// Opening a game (and each save, before it writes) first finishes a save the record
// says was committed, then removes every temporary left in the game folder and its
// messages folder. False, with the problem naming the file or folder, when a listed
// file does not match the record (nothing is then renamed or removed), a rename could
// not be done, or the messages folder is a symbolic link.
bool finish_database_commit(const std::string& game_folder, std::string* problem = nullptr);

// The temporary name of a file while a save writes it.
std::string make_database_temporary_name(const char* name);
// The save set of the save_database in progress for this database, or null.
DATABASE_SAVE_SET* get_database_save_set(const DATABASE* database);
void set_database_save_set(const DATABASE* database, DATABASE_SAVE_SET* set);
// The load state of a database (made when missing).
DATABASE_LOAD_STATE& get_database_load_state(DATABASE* database);
// A fingerprint of what a player's record would hold if written now.
uint64_t fingerprint_player_record(PLAYER* player);
// The fingerprint a player will have once his record lists are dropped after a save
// (his scouting reports stay), taken without dropping them.
uint64_t fingerprint_player_summary(PLAYER* player);
// Takes the fingerprint of every retired player with a record in retired.dat, as memory
// holds him now (after a load and after a save).
void note_retired_fingerprints(DATABASE* database);
