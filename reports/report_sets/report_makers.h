#pragma once
// The page makers of the report run, one per report key. Every key starts with a
// stand-in that writes the "not available yet" page under the file name the real page
// will have, so every link of the site resolves and the upload list is whole; the
// real makers replace their stand-ins at start-up as the page families are built.
// Main thread only.
#include <cstdint>

#include "platform/kwel_string.h"

// What a maker is asked for. id is the league, team, player, coach, human manager or
// game id of the key's family; a, b and c are the further numbers the family takes
// (a month, a split, a variant, a date, a message id), text a letter of the players
// pages.
struct REPORT_MAKER_ARGS
{
    int32_t id = 0;
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    const char* text = "";
};

// Writes the page and answers its file name (folder left out), also when nothing
// could be written.
typedef KWEL_STRING (*REPORT_MAKER)(const REPORT_MAKER_ARGS& args);

// The maker installed for the key; null while its stand-in serves and outside 0 to 111.
REPORT_MAKER get_report_maker(int32_t key);
// Installs the key's maker (null restores the stand-in); answers the one before.
REPORT_MAKER install_report_maker(int32_t key, REPORT_MAKER maker);
// Puts every key's stand-in back.
void reset_report_makers();
// Calls the key's maker; an empty name for a key outside 0 to 111.
KWEL_STRING make_report_page(int32_t key, const REPORT_MAKER_ARGS& args);

// The file name the key's page has (the stand-in writes under it).
KWEL_STRING get_report_page_file_name(int32_t key, const REPORT_MAKER_ARGS& args);
// The stand-in: writes the "not available yet" page of the key and answers its name.
KWEL_STRING make_report_stand_in_page(int32_t key, const REPORT_MAKER_ARGS& args);

// Installs the makers the program has (called at start-up).
void install_built_report_makers();
