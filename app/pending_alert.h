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
};

PENDING_ALERT& get_pending_alert();
// Stores text and kind and sets the flag; does nothing (false) while an alert is pending.
bool raise_pending_alert(const char* text, int32_t kind);
// Clears the flag, text and kind (after showing; tests call it too).
void reset_pending_alert();
