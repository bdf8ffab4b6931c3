#pragma once
// The monthly and yearly dumps of the simulated day: the passes the world's six flags
// switch on (CSV, Access, MySQL, in that order), each an ordinary dump run with its own
// profile into the game's folder dump/dump_<year>_<month> (dump_<year>_yearly). A pass
// never holds the day up: what went wrong is told in one line through the batch sink.
#include <cstdint>
#include <string>
#include <vector>

#include "data_io/sql_dump/dump_options.h"

class DATABASE;

// What one call did, for its callers and tests.
struct AUTOMATIC_DUMP_REPORT
{
    int32_t passes = 0;             // passes that ran a dump
    int32_t passes_complete = 0;    // of those, the ones that wrote every table
    bool folder_failed = false;     // the dated folder could not be made: no pass ran
    std::vector<std::string> lines; // the lines told through the batch sink
};

// The folder name: "dump_1987_03" for March 1987 (monthly), "dump_1987_yearly" (yearly).
std::string get_automatic_dump_folder_name(bool yearly, int32_t month, int32_t year);
// Kind 0 monthly, 1 yearly (any other value runs nothing), with the month just ended
// (1 to 12, not used by a yearly dump) and its year. Nothing happens without a game.
AUTOMATIC_DUMP_REPORT run_automatic_dumps(DATABASE* database, int32_t kind, uint8_t month, int16_t year,
                                          const DUMP_OPTIONS& options);

// The statement options the passes take, as the application's settings give them.
typedef DUMP_OPTIONS (*AUTOMATIC_DUMP_OPTIONS_SOURCE)();
// Puts the passes into the day step, on the open game, with options from the source;
// null takes them out again (the day then dumps nothing).
void install_automatic_dumps(AUTOMATIC_DUMP_OPTIONS_SOURCE options_source);
