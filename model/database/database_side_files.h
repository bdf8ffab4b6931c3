#pragma once
// Text files that a subsystem keeps in a game's folder beside the game's records (such
// as the era lines a historical import computed). The save writes each with the rest of
// the game's files and commits it with them; the load hands each back once the game has
// loaded whole; closing the game hands back nothing. Registered by the subsystem that
// owns the file, at start-up.
#include <string>

class DATABASE;

struct DATABASE_SIDE_FILE
{
    const char* name = nullptr; // in the game folder
    // The text the save writes; empty: the file is not written.
    std::string (*text_to_save)(const DATABASE* database) = nullptr;
    // The text a load read (empty when the game has no such file), or empty at close.
    void (*take_loaded)(DATABASE* database, const std::string& text) = nullptr;
};

// The most a side file may hold; a larger one fails the load.
constexpr long long DATABASE_SIDE_FILE_MAX_BYTES = 4 * 1024 * 1024;

// Adds the file (again: replaced by name); null functions remove it.
void register_database_side_file(const DATABASE_SIDE_FILE& file);
void unregister_database_side_file(const char* name);

// For the save, the load and the close of a game (database_save.cpp, database_load.cpp,
// database.cpp).
bool save_database_side_files(DATABASE* database, std::string* problem);
bool load_database_side_files(DATABASE* database, std::string* problem);
void forget_database_side_files(DATABASE* database);
