#pragma once
// What a layer above keeps beside the open game's files from one session to the next
// (the report site's record of what its pages were made from) is written when a save of
// the game has gone through and read back once the game has opened. The application
// installs the listener at start-up; without one nothing is told.
#include <cstdint>

class DATABASE;

class DATABASE_FILE_LISTENER
{
  public:
    virtual ~DATABASE_FILE_LISTENER() = default;
    // Every file of the save is in place (a failed save tells nothing).
    virtual void game_saved(DATABASE& database) = 0;
    // The game opened whole (a failed open tells nothing).
    virtual void game_opened(DATABASE& database) = 0;
};
// Installs the listener (null: none); answers the one before.
DATABASE_FILE_LISTENER* install_database_file_listener(DATABASE_FILE_LISTENER* listener);
DATABASE_FILE_LISTENER* get_database_file_listener();

// A print of the game's files as its last save left them: of the checksum list the save
// commits with them, which names every file with its size and checksum, so two saves
// that wrote anything otherwise (their save times, if nothing else) differ in it. 0 for a
// game folder without a readable list (a save of an earlier version, or none).
uint64_t get_database_save_stamp(const DATABASE& database);
