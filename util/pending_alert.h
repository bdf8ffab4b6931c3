#pragma once
// The program-wide pending alert: lower-level routines that find something the user must
// see (a missing historical database, ...) raise it, and the page monitor and the
// simulation screens show it on their next frame and clear it. The first alert wins
// until it has been shown.
#include <cstdint>

#include "platform/kwel_string.h"

struct PENDING_ALERT
{
    bool pending = false;
    KWEL_STRING text;
    int32_t kind = 0;
    // The page the notice leads to once shown (0 none: the box alone) and the object
    // that page shows (a team, a league; 0 none). The day step's refusals and the
    // drafts fill them.
    int32_t page_id = 0;
    int32_t object_id = 0;
    // The tab of that page (0 its first): the team page opens on the tab where the
    // notice's matter is handled.
    int32_t page_tab = 0;
};

PENDING_ALERT& get_pending_alert();
// Stores text and kind and sets the flag; does nothing (false) while an alert is pending.
bool raise_pending_alert(const char* text, int32_t kind);
// The same with the page to open after the box and the object it shows.
bool raise_pending_notice(const char* text, int32_t page_id, int32_t object_id, int32_t kind);
// The same on a tab of that page. A text already told since the date last moved on is
// not told again: the page it names opens once more without the box (a refusal the
// user has not answered yet leads him back to where he answers it), and the result is
// false.
bool raise_pending_notice_on_tab(const char* text, int32_t page_id, int32_t object_id, int32_t page_tab,
                                 int32_t kind);
// Whether the text was told (raised as a notice) since the date last moved on.
bool was_notice_told(const char* text);
// Counts a text as told that reached the user inside another notice's box.
void note_notice_told(const char* text);
// The day step calls it when the date moves on: what happens on the new day is news
// again, whatever was told before.
void forget_told_notices();
// Whether a notice waits to be shown: auto-play stops while one does.
bool is_pending_alert();
// Clears the flag, text, kind, page and object and what was told (after showing the
// flag, text, kind, page and object alone are cleared; tests call this).
void reset_pending_alert();

// Pages a notice of the day's checks sends the user to (page_id).
constexpr int32_t NOTICE_PAGE_NONE = 0;
constexpr int32_t NOTICE_PAGE_TEAM = 3;
constexpr int32_t NOTICE_PAGE_PLAYER = 4;
constexpr int32_t NOTICE_PAGE_DRAFT = 28;
constexpr int32_t NOTICE_PAGE_RULE5_DRAFT = 35;
