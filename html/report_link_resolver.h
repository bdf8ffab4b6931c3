#pragma once
// Turns the target of a link clicked inside a report page into the page that shows it:
// each report family names its files by a fixed pattern with its ids in it, so the
// target alone tells which maker writes the page and with which numbers. A page is
// written afresh on every click (box scores excepted: they stay as the game left
// them). Main thread only.
#include <cstdint>

#include "platform/kwel_string.h"
#include "reports/history/history_report.h"
#include "reports/report_sets/report_makers.h"
#include "util/open_game.h"

class FOLDER;

enum class REPORT_LINK_KIND
{
    none,        // not recognised, or a family whose numbers do not fit: nothing changes
    stored_file, // a page shown as it lies on disk (box scores, history pages)
    maker,       // a page of the report makers' registry
    text_page,   // a history text file converted to a page, one month or round per page
    help,        // a help page (the help engine writes it)
    history,     // a page of the history section (the history dispatcher writes it)
};

struct REPORT_LINK_TARGET
{
    REPORT_LINK_KIND kind = REPORT_LINK_KIND::none;
    OPEN_GAME_FOLDER folder = OPEN_GAME_FOLDER_HTML;
    int32_t maker_key = -1;  // maker: the registry key
    REPORT_MAKER_ARGS args;  // maker: its numbers (args.text is set from letter)
    char letter[2] = {0, 0}; // the letter of a players page
    int32_t text_kind = 0;   // text_page: the history text kind and its numbers
    int32_t text_id = 0;
    int32_t text_month = 0;
    int32_t text_year = 0;
    KWEL_STRING file_name; // stored_file: the file's name
    char help_row = 0;     // help: the row of the help table, 'a' .. 'h'
    int32_t history_type = 0;          // history: the page's type and its numbers
    HISTORY_REPORT_ARGS history_args;
};

// The link's four ids as the report families read them: runs of digits followed by
// another character, -1 when missing; a run beyond int32 counts as missing, and the
// first id (the league, team, player or game) only when positive.
void read_report_link_ids(const char* link, int32_t ids[4]);

// Resolves a lower-cased link. Families are recognised in a fixed order; the first
// pattern found decides, even when its numbers then do not fit.
REPORT_LINK_TARGET resolve_report_link(const char* lowered_link);

// Writes the target's page and answers its file name with its folder (an empty name
// when nothing is to be shown).
KWEL_STRING make_report_link_page(const REPORT_LINK_TARGET& target, FOLDER* folder);
