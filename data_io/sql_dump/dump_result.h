#pragma once
// What one dump run did, table by table, so that its caller can tell a complete dump
// from one that was stopped or that lost tables.
#include <cstdint>
#include <string>
#include <vector>

struct DUMP_RESULT
{
    bool ran = false;            // a game with a league was there and the profile loaded
    bool stopped = false;        // Escape ended the run early
    int32_t steps = 0;           // switched-on tables the run meant to write
    int32_t tables_written = 0;  // files written whole
    int32_t tables_failed = 0;   // files that could not be opened or written
    int32_t tables_not_reached = 0; // switched-on tables after Escape
    std::vector<std::string> problems; // one line per failed table, in step order
    std::string folder;                // where the files went, for the closing message

    bool is_complete() const { return ran && !stopped && tables_failed == 0 && tables_not_reached == 0; }
};
