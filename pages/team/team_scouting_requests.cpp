// The scouting requests of the team page's Scouting view: the "Send Scout" drop-down of
// its bottom bar lists the organisation's scouts, each with the team and organisation
// tasks in a normal and a quick form; a pick asks first (or tells that the scout is on
// it already), and OK gives the scout the task. Only a scout of the user's own
// organisation takes a task, and only from a user who may run the club shown.
#include <cstdint>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/teams/team.h"
#include "pages/league/send_scout_menu.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/translation.h"

using namespace team_page;

namespace team_scouting_requests_impl
{
// The four requests: the command base (+ the scout's id), the answer of the question's
// OK, the task kind, its menu caption and the words of the question.
struct REQUEST
{
    // Added to the scout's id to make a menu entry's command; request_of() turns it back, so the
    // ranges (base, base + REQUEST_SPAN) of the four rows must not overlap.
    int32_t base;
    // Sent by the OK of the question. It carries no scout id, which is why the handler keeps the
    // id in request_scout_id.
    int32_t answer;
    // Used for the estimate of days in the question; the task itself is started from the quick and
    // organisation flags, so all three must agree in a row.
    int32_t kind;
    const char* caption;
    bool quick;
    bool organisation;
};
// The row order is the order of the entries under each scout's name in the menu.
constexpr REQUEST REQUESTS[] = {
    {CMD_SCOUT_TEAM_BASE, CMD_SCOUT_TEAM_OK, SCOUTING_TASK_TEAM, "Scout Team", false, false},
    {CMD_QUICK_SCOUT_TEAM_BASE, CMD_QUICK_SCOUT_TEAM_OK, SCOUTING_TASK_QUICK_TEAM, "Quick-Scout Team", true, false},
    {CMD_SCOUT_ORGANIZATION_BASE, CMD_SCOUT_ORGANIZATION_OK, SCOUTING_TASK_ORGANIZATION, "Scout Organization", false,
     true},
    {CMD_QUICK_SCOUT_ORGANIZATION_BASE, CMD_QUICK_SCOUT_ORGANIZATION_OK, SCOUTING_TASK_QUICK_ORGANIZATION,
     "Quick-Scout Organization", true, true},
};
// Upper bound for scout ids in a command: ids 1 to 999999 can be told apart from the next range.
constexpr int32_t REQUEST_SPAN = 1000000;

// Finds the request whose range holds the command. Both bounds are exclusive, so the bare base (id
// 0) matches nothing; base + 57 gives the row, and the caller subtracts the base to get scout 57.
const REQUEST* request_of(int32_t command)
{
    for (const REQUEST& r : REQUESTS)
        if (command > r.base && command < r.base + REQUEST_SPAN)
            return &r;
    return nullptr;
}

const REQUEST* answer_of(int32_t command)
{
    for (const REQUEST& r : REQUESTS)
        if (command == r.answer)
            return &r;
    return nullptr;
}

// A scout of the current manager's organisation (its director or one of its scouts).
bool is_user_scout(int32_t coach_id)
{
    // The id check also turns away 0, the value request_scout_id has once a request is done.
    if (db == nullptr || db->current_manager == nullptr || coach_id <= 0)
        return false;
    // One slot for each job from the scouting director to the fifth scout; only the first count
    // entries are read afterwards.
    int32_t ids[STAFF_JOB_SCOUT_5 - STAFF_JOB_SCOUTING_DIRECTOR + 1] = {};
    const int32_t count = list_organization_scouts(db->get_team(db->current_manager->team_id), ids,
                                                   static_cast<int32_t>(std::size(ids)));
    for (int32_t i = 0; i < count; ++i)
        if (ids[i] == coach_id)
            return true;
    return false;
}

// The normal and the quick form count as the same work when the handler checks whether a scout is
// already on the team.
bool is_team_task(int32_t kind)
{
    return kind == SCOUTING_TASK_TEAM || kind == SCOUTING_TASK_QUICK_TEAM;
}

bool is_organisation_task(int32_t kind)
{
    return kind == SCOUTING_TASK_ORGANIZATION || kind == SCOUTING_TASK_QUICK_ORGANIZATION;
}

// Handles both steps of a request. A menu pick stores the scout and opens a question; the
// question's OK comes back here as a second command and starts the task. Returning false means the
// command is not ours; true means it is dealt with, even when nothing was done.
bool scouting_request_command(TEAM_PAGE* page, WM_SCREEN_OBJECT*, int32_t command, intptr_t, WM_RESULT_CODE* result)
{
    const REQUEST* request = request_of(command);
    // The ranges are tried first, so an answer command must lie outside all of them or it would be
    // read as a pick.
    const REQUEST* answer = request == nullptr ? answer_of(command) : nullptr;
    if ((request == nullptr && answer == nullptr) || page->get_drop_tab() != TAB_SCOUTING)
        return false;
    *result = WM_RESULT_NOTHING;
    TEAM* team = page->team;
    // The right to act is checked for the pick and again for the OK, since both pass this line.
    if (team == nullptr || db == nullptr || !current_user_may_act(team, command))
        return true;
    if (request != nullptr)
    {
        COACH* coach = db->get_coach(command - request->base);
        if (coach == nullptr || !is_user_scout(coach->id))
            return true;
        // Kept on the page until the OK arrives. A later pick overwrites it, so the answer applies
        // to the latest scout chosen.
        page->request_scout_id = coach->id;
        const std::string coach_name = coach->get_full_name(false).c_str();
        // Same type of work and same team. A scout quick-scouting team 12 who is asked to scout
        // team 12 in full only brings up the information box; for team 13 the question follows.
        const bool on_it = (request->organisation ? is_organisation_task(coach->current_task.type)
                                                  : is_team_task(coach->current_task.type)) &&
                           coach->current_task.data == team->team_id;
        if (on_it)
        {
            const std::string text =
                std::string(team->name.c_str()) + translate(" is already being scouted by ") + coach_name + "!";
            page->message_box_ok_help(translate("Information"), text.c_str(), 30000030);
            return true;
        }
        std::string text;
        // A busy scout can still be sent: the description of the present task is put before the
        // question so that the user knows what is going on.
        if (coach->current_task.busy != 0)
            text = std::string(coach->get_task_description().c_str()) + " ";
        text += std::string(translate("Send ")) + coach_name +
                translate(request->quick ? " to quick-scout the " : " to scout the ") + team->get_name(true).c_str() +
                translate(request->organisation ? " organization?" : "?");
        // The number is filled in after translation, so a translator may move %n within the
        // sentence. With 3 days it reads " This would take 3 day(s)."; a text without %n is used
        // unchanged.
        std::string days = translate(" This would take %n day(s).");
        if (const size_t at = days.find("%n"); at != std::string::npos)
            days.replace(at, 2, std::to_string(get_scouting_days(coach->id, request->kind, team->team_id)));
        text += days;
        page->message_box_ok_cancel(translate("Question"), text.c_str(), request->answer, -5, -1);
        return true;
    }
    // The question's OK: the scout it named, checked again (the question may be old).
    const int32_t scout_id = page->request_scout_id;
    if (!is_user_scout(scout_id))
        return true;
    if (answer->organisation)
        scout_organization(team->team_id, scout_id, answer->quick);
    else
        scout_team(team->team_id, scout_id, answer->quick);
    // With the id back at 0, a repeated OK fails is_user_scout() and does nothing.
    page->request_scout_id = 0;
    if (app_page_manager != nullptr)
        app_page_manager->request_rebuild(AREA_CONTENT);
    *result = WM_RESULT_CLOSE_TOP_LEVEL;
    return true;
}
} // namespace team_scouting_requests_impl

namespace tsri = team_scouting_requests_impl;

// Builds the drop-down, or returns nullptr when there is no current manager, no right to act or no
// scout, so the caller must expect to get no menu.
WM_MENU* make_team_scouting_request_menu(const TEAM* team)
{
    // No scout is chosen yet, so the lowest command of the first range stands in for the whole
    // group in the check.
    if (db == nullptr || db->current_manager == nullptr || !current_user_may_act(team, CMD_SCOUT_TEAM_BASE + 1))
        return nullptr;
    int32_t ids[STAFF_JOB_SCOUT_5 - STAFF_JOB_SCOUTING_DIRECTOR + 1] = {};
    const int32_t count = list_organization_scouts(db->get_team(db->current_manager->team_id), ids,
                                                   static_cast<int32_t>(std::size(ids)));
    if (count == 0)
        return nullptr;
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(0, 0, -1, -1, translate("Send Scout"), WM_MENU_ABOVE,
                             skin.get_style_set("PANEL_ACTION_BUTTON"), skin.get_style_set("PANEL_MENU_POPUP"),
                             &skin.get_style_set("PANEL_MENU_ITEM"), &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    for (int32_t i = 0; i < count; ++i)
    {
        const std::string name = db->get_coach(ids[i])->get_full_name(false).c_str();
        bool first = true;
        for (const tsri::REQUEST& r : tsri::REQUESTS)
        {
            // The last argument is true for the first entry of every scout but the first, which
            // sets the scouts' groups of four apart.
            menu->add_command((name + ": " + translate(r.caption)).c_str(), page_handle_callback, r.base + ids[i], 0,
                              first && i > 0);
            first = false;
        }
    }
    menu->place_floating_menu();
    // The arrow is optional: a skin without the image leaves the menu without an icon.
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_UP"))
        menu->icon.copy_from(*arrow);
    return menu;
}

void register_team_scouting_requests()
{
    register_team_command_handler(tsri::scouting_request_command);
}
