#pragma once
// The program-wide pending notice: lower-level routines that find something the user must
// see (a missing historical database, a draft waiting for his picks, ...) raise it, and the
// page monitor and the simulation screens show it on their next frame, clear it and open
// the page it names. The first notice wins until it has been shown, and auto-play stops
// while one is pending.
#include <cstdint>

#include "platform/kwel_string.h"

// Pages a notice can send the user to.
constexpr int32_t NOTICE_PAGE_NONE = 0;
constexpr int32_t NOTICE_PAGE_TEAM = 3;
constexpr int32_t NOTICE_PAGE_DRAFT = 28;
constexpr int32_t NOTICE_PAGE_RULE5_DRAFT = 35;

struct PENDING_ALERT
{
    bool pending = false;
    KWEL_STRING text;
    int32_t kind = 0;      // the help kind of the box
    int32_t page = 0;      // NOTICE_PAGE_*, 0: the box alone
    int32_t object_id = 0; // what the page opens on (a league for the draft pages, a team for the team page)
};

PENDING_ALERT& get_pending_alert();
// Stores text and kind and sets the flag; does nothing (false) while an alert is pending.
bool raise_pending_alert(const char* text, int32_t kind);
// The same with the page to open and the object it shows.
bool raise_pending_notice(const char* text, int32_t page, int32_t object_id, int32_t kind);
// Whether a notice waits to be shown: every auto-play loop stops on it.
bool is_notice_pending();
// Clears the flag, text, kind, page and object (after showing; tests call it too).
void reset_pending_alert();
