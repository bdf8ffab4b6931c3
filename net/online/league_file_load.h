#pragma once
// A manager's copy of an online league takes the commissioner's newest league file:
// asks the server for the archive's time, downloads it only when it differs from the
// one loaded last, unpacks it into a staging folder (net/online/league_archive.h),
// installs the unpacked files over the game's through the commit the saves use and
// reopens the game. What is the manager's own survives: his FTP host, user and port,
// the report and team export folders, the league file name, and his login (the
// archive carries no password, so his own hash is put back). A failed install or
// reopening restores the data files from the .bak copies made first.
//
// Main thread only. Works on the open game (db), which it replaces.
#include <cstdint>
#include <string>

struct LEAGUE_FILE_LOAD_RESULT
{
    std::string text;       // what the user is told (English; the caller translates)
    bool loaded = false;    // a new league file is in the game now
    // The manager who was current before, found again by his name; 0 when he is not
    // in the loaded game (the caller then lets the user choose).
    int32_t manager_id = 0;
};

// The name of the file in the game's settings folder that keeps the server's time of
// the league file loaded last.
constexpr const char* LEAGUE_FILE_TIME_FILE = "online_league_file_time.cfg";

// The commissioner's own game is the league's master: he sends the league file from it.
// Loading one there would make it a manager's copy and lock his tools for good, so the
// load refuses it with this text (and changes nothing).
constexpr const char* LEAGUE_FILE_MASTER_TEXT =
    "This is the commissioner's game, the master of the online league: it sends the league file and cannot "
    "load one. Load the league file in a manager's copy of the league.";
// True when the open game's current manager is its commissioner (in commissioner mode).
bool is_online_league_master_game();

LEAGUE_FILE_LOAD_RESULT load_online_league_file_into_game();
