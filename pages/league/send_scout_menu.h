#pragma once
// The "Send Scout" drop-down: one entry per scout of an organisation's staff (command
// base + the scout's id) and one quick-scouting entry per scout (quick base + id). The
// pages that offer scouting assignments put it in their bottom bar and ask their
// questions when an entry comes back.
#include <cstdint>

#include "gui/core/wm_types.h"

class TEAM;
class WM_MENU;

// The scouts (scouting director and scouts) of the organisation the team belongs to,
// retired and deleted ones left out.
int32_t list_organization_scouts(const TEAM* team, int32_t* ids, int32_t capacity);
// Null when the organisation has no scout.
WM_MENU* make_send_scout_menu(const TEAM* team, WM_CALLBACK callback, int32_t command_base, int32_t quick_base);
