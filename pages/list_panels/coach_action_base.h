#pragma once
// COACH_ACTION_BASE: one staff member bound to the actions the current human manager
// may take on him (open his page, shortlist, contract offer or extension, firing,
// appointments inside the organisation, deletion by the commissioner): whether each is
// offered, its entry text, and its execution. Firing and deleting first ask; the
// answer runs the action again, confirmed, after asking again whether it is offered.
//
// Main thread only.
#include <cstdint>

#include "gui/core/wm_types.h"
#include "platform/kwel_string.h"

class COACH;
class LEAGUE;
class TEAM;
class WM_SCREEN_OBJECT;
struct PENDING_ACTION;

enum : int32_t
{
    COACH_ACTION_FIRST = 201,
    COACH_ACTION_OPEN_PROFILE = 201,
    COACH_ACTION_SHORTLIST = 202,
    COACH_ACTION_UNSHORTLIST = 203,
    COACH_ACTION_OFFER_CONTRACT = 204,
    COACH_ACTION_OFFER_EXTENSION = 205,
    COACH_ACTION_FIRE = 207,
    COACH_ACTION_APPOINT_FIRST = 210,
    COACH_ACTION_APPOINT_LAST = 220,
    COACH_ACTION_AFFILIATE_FIRST = 221,
    COACH_ACTION_AFFILIATE_LAST = 280,
    COACH_ACTION_DELETE = 301,
    COACH_ACTION_LAST = 301,
};

// What a refusal shows (tests record; the default shows a box on the content page).
typedef void (*COACH_ACTION_MESSAGE)(const char* title, const char* text, int32_t help_id);
void install_coach_action_message(COACH_ACTION_MESSAGE show);

class COACH_ACTION_BASE
{
  public:
    COACH_ACTION_BASE(int32_t coach_id, int32_t team_id, int32_t page_id);

    bool is_action_available(int32_t id) const;
    KWEL_STRING get_action_text(int32_t id) const;
    // 204, 205, 207 and 301; true only when something changed now.
    bool perform_action(int32_t id, int32_t value, bool confirmed);
    // A menu entry's callback (user data 1 the base, 2 the action id).
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* entry, intptr_t base, intptr_t id);

    COACH* coach = nullptr;
    TEAM* team = nullptr;
    LEAGUE* league = nullptr;
    int32_t coach_id = 0;
    int32_t team_id = 0;
    int32_t organization_id = 0;
    int32_t page_id = 0;

  private:
    void ask(int32_t action, int32_t value, const char* text) const;
    void inform(const char* text, int32_t help_id) const;
    // Appointments 210 .. 280: the job and affiliate slot (-1 for the top team).
    static bool appointment_of(int32_t id, int32_t* job, int32_t* slot);
};

// The page base's service for the answer of a coach action's question: token, manager
// and availability checked, then the action confirmed.
void perform_pending_coach_action(int32_t page_id, const PENDING_ACTION& action, bool confirmed);
