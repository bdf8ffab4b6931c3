/*
 * Decides which actions the current human manager may take on a staff member, words their menu
 * entries and carries them out. The constructor resolves coach, team, organisation and league from
 * ids, and is_action_available judges an action id against them. handle_callback checks a menu
 * choice again, does shortlisting and appointments itself and leaves firing, deletion and contract
 * offers to perform_action, which records them in the global pending_action. The answer comes to
 * perform_pending_coach_action, which matches it by token with the question state shared with the
 * player actions and builds a fresh base to act on.
 */
#include "pages/list_panels/coach_action_base.h"

#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_manager.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/player_action_base.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"

namespace coach_action_base_impl
{
COACH_ACTION_MESSAGE show_message = nullptr;

constexpr int32_t COACH_PAGE_ID = 27;
constexpr int32_t MAX_AFFILIATES = 20;

HUMAN_MANAGER* user()
{
    return db != nullptr ? db->current_manager : nullptr;
}

int32_t user_team_id()
{
    const HUMAN_MANAGER* u = user();
    return u != nullptr ? u->team_id : 0;
}

bool commissioner()
{
    const HUMAN_MANAGER* u = user();
    return u != nullptr && u->is_commissioner();
}

bool coaching_system()
{
    return db != nullptr && db->world != nullptr && db->world->complete_coaching_system != 0;
}

bool scouting_system()
{
    return db != nullptr && db->world != nullptr && db->world->complete_scouting_system != 0;
}

// Ids of 0 or below are not looked up: 0 marks a missing club or an empty affiliate slot, and both
// give null.
TEAM* find_team(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_team(id) : nullptr;
}

PAGE_BASE* content_page()
{
    if (app_page_manager == nullptr)
        return nullptr;
    // The current page is looked up in the current area, so the content area is made current for
    // the call and the former one is put back before returning; otherwise later requests would go
    // to the wrong area.
    WM_PAGE_MANAGER* m = app_page_manager;
    const int16_t saved = m->current_area_index;
    m->set_current_area(AREA_CONTENT);
    auto* page = dynamic_cast<PAGE_BASE*>(WM_PAGE_BASE::get_current_page());
    m->set_current_area(saved);
    return page;
}

// An offer on record from the club that he has not answered yet.
bool has_unanswered_offer(const COACH* coach, int32_t club_id)
{
    const COACH_CONTRACT* offer = coach != nullptr ? coach->find_contract_offer(club_id) : nullptr;
    return offer != nullptr && offer->answered == 0;
}

// Indexed by action id minus 210, while the job number is the id minus 208, so entry k belongs to
// job k + 2: id 212 is entry 2, the pitching coach, and job 4. The order must follow the ids.
constexpr const char* TOP_TEAM_JOBS[11] = {
    "... Manager in ",  "... Bench Coach in ", "... Pitching Coach in ", "... Hitting Coach in ",
    "... Scouting Director in ", "... Scout 1 in ", "... Scout 2 in ", "... Scout 3 in ",
    "... Scout 4 in ", "... Scout 5 in ", "... Team Trainer in ",
};

// The question's token, so only its own answer acts (shared with the player actions).
uint32_t next_token()
{
    PLAYER_ACTION_QUESTION& q = player_action_question();
    // A token of 0 means that no question is open, so when the counter wraps round to 0 it is
    // stepped once more, to 1.
    q.token = ++q.last_token;
    if (q.token == 0)
        q.token = ++q.last_token;
    const HUMAN_MANAGER* u = user();
    // The manager in charge can change before the answer comes, so the one who was asked is
    // recorded with the token.
    q.manager_id = u != nullptr ? u->id : 0;
    return q.token;
}
} // namespace coach_action_base_impl

namespace cabi = coach_action_base_impl;

void install_coach_action_message(COACH_ACTION_MESSAGE show)
{
    cabi::show_message = show;
}

// The order matters: team_id must be settled before team and organisation are derived from it. A
// coach at club 12 with parent 3, passed in with team_id 0, gets team_id 12 and organization_id 3.
// Coach, team and league can each stay null, so the methods test them before use.
COACH_ACTION_BASE::COACH_ACTION_BASE(int32_t coach_id_, int32_t team_id_, int32_t page_id_)
    : coach_id(coach_id_), team_id(team_id_), page_id(page_id_)
{
    coach = db != nullptr ? db->get_coach(coach_id) : nullptr;
    if (team_id == 0 && coach != nullptr)
        team_id = coach->team_id;
    team = cabi::find_team(team_id);
    organization_id = team != nullptr && team->parent_team_id != 0 ? team->parent_team_id : team_id;
    if (team != nullptr)
    {
        // The league is that of the top club, not of the affiliate he works for. A team was found,
        // so db is set and needs no test.
        const TEAM* top = team->parent_team_id > 0 ? cabi::find_team(team->parent_team_id) : team;
        league = top != nullptr ? db->get_league(top->league_id) : nullptr;
    }
}

// Splits an appointment id into job and slot. Ids 210 to 220 give jobs 2 to 12 in the top team;
// the three blocks of twenty after them give jobs 2, 4 and 5 at an affiliate, so 245 means job 4
// at slot 4. Other ids return false and leave both outputs untouched.
bool COACH_ACTION_BASE::appointment_of(int32_t id, int32_t* job, int32_t* slot)
{
    if (id >= COACH_ACTION_APPOINT_FIRST && id <= COACH_ACTION_APPOINT_LAST)
    {
        *job = id - 208;
        *slot = -1;
        return true;
    }
    if (id >= 221 && id <= 240)
        *job = 2, *slot = id - 221;
    else if (id >= 241 && id <= 260)
        *job = 4, *slot = id - 241;
    else if (id >= 261 && id <= 280)
        *job = 5, *slot = id - 261;
    else
        return false;
    return true;
}

bool COACH_ACTION_BASE::is_action_available(int32_t id) const
{
    const HUMAN_MANAGER* u = cabi::user();
    if (u == nullptr)
        return false;
    const int32_t my_team = u->team_id;
    const TEAM* top = cabi::find_team(organization_id);
    if (id == COACH_ACTION_OPEN_PROFILE)
        return true;
    if (id == COACH_ACTION_SHORTLIST)
        return !u->is_coach_on_shortlist(coach_id);
    if (id == COACH_ACTION_UNSHORTLIST)
        return u->is_coach_on_shortlist(coach_id);
    int32_t job = 0, slot = 0;
    if (appointment_of(id, &job, &slot))
    {
        if (slot < 0)
        {
            const TEAM* mine = cabi::find_team(my_team);
            if (!u->can_control_team(team_id) || mine == nullptr || mine->parent_team_id != 0 || top == nullptr)
                return false;
            // Jobs 6 to 11, the scouting director and the scouts (ids 214 to 219), depend on the
            // scouting system, the other jobs on the coaching system.
            const bool system = job >= 6 && job <= 11 ? cabi::scouting_system() : cabi::coaching_system();
            return system && top->has_staff_position(job);
        }
        if (top == nullptr || slot >= cabi::MAX_AFFILIATES || top->affiliates[slot] == 0 || !cabi::coaching_system())
            return false;
        // He must be with the top team or already at this very affiliate. A coach at one affiliate
        // is thus not offered a job at another, and handle_callback counts on that when it chooses
        // between a new job and a demotion.
        return (team_id == organization_id || top->affiliates[slot] == team_id) && u->can_control_team(team_id);
    }
    switch (id)
    {
    case COACH_ACTION_FIRE:
        // The organisation test lets the top club's manager dismiss affiliate staff. A minor
        // league manager gets the entry for his own staff too, but perform_action turns him away
        // with a message.
        return my_team != 0 && (my_team == team_id || my_team == organization_id) && team != nullptr;
    case COACH_ACTION_DELETE:
        return u->is_commissioner() && coach != nullptr && coach->free_agent != 0;
    case COACH_ACTION_OFFER_CONTRACT:
        return my_team != 0 && coach != nullptr && coach->free_agent != 0 && coach->retired == 0 &&
               !coach->is_deleted() && (cabi::coaching_system() || cabi::scouting_system()) &&
               !cabi::has_unanswered_offer(coach, my_team);
    case COACH_ACTION_OFFER_EXTENSION:
        return my_team != 0 && (my_team == team_id || my_team == organization_id) && coach != nullptr &&
               coach->contract_extension_years == 0 && team != nullptr &&
               !cabi::has_unanswered_offer(coach, my_team);
    default:
        return false;
    }
}

KWEL_STRING COACH_ACTION_BASE::get_action_text(int32_t id) const
{
    switch (id)
    {
    case COACH_ACTION_OPEN_PROFILE:
        return KWEL_STRING(translate("Open Person Profile"));
    case COACH_ACTION_SHORTLIST:
        return KWEL_STRING(translate("Shortlist Person"));
    case COACH_ACTION_UNSHORTLIST:
        return KWEL_STRING(translate("Unshortlist Person"));
    case COACH_ACTION_OFFER_CONTRACT:
        return KWEL_STRING(translate("Offer Contract"));
    case COACH_ACTION_OFFER_EXTENSION:
        return KWEL_STRING(translate("Offer Extension"));
    case COACH_ACTION_FIRE:
        return KWEL_STRING(translate("Fire Person"));
    case COACH_ACTION_DELETE:
        return KWEL_STRING(translate("DELETE Person"));
    default:
        break;
    }
    int32_t job = 0, slot = 0;
    if (!appointment_of(id, &job, &slot) || db == nullptr)
        return KWEL_STRING("-");
    if (slot < 0)
    {
        std::string text = translate(cabi::TOP_TEAM_JOBS[id - COACH_ACTION_APPOINT_FIRST]);
        text += db->get_team_name(organization_id, false).c_str();
        return KWEL_STRING(text.c_str());
    }
    const TEAM* top = cabi::find_team(organization_id);
    const TEAM* own = coach != nullptr ? cabi::find_team(coach->team_id) : nullptr;
    const TEAM* affiliate = top != nullptr && slot < cabi::MAX_AFFILIATES ? cabi::find_team(top->affiliates[slot]) : nullptr;
    if (top == nullptr || own == nullptr || affiliate == nullptr)
        return KWEL_STRING("-");
    const char* base = job == 2 ? "... Manager for " : job == 4 ? "... Pitching Coach for " : "... Hitting Coach for ";
    const LEAGUE* level_league = db->get_league(affiliate->league_id);
    std::string text = translate(base);
    text += " ";
    text += get_league_level_string(level_league != nullptr ? level_league->league_level : 0, true).c_str();
    text += " ";
    text += db->get_team_name(affiliate->team_id, false).c_str();
    return KWEL_STRING(text.c_str());
}

void COACH_ACTION_BASE::inform(const char* text, int32_t help_id) const
{
    if (cabi::show_message != nullptr)
        cabi::show_message("Information", text, help_id);
    else if (PAGE_BASE* page = cabi::content_page())
        page->message_box_ok_help("Information", text, help_id);
}

// Records the question and returns; nothing is carried out here. Ids are stored instead of
// pointers, because the coach or the team may have changed by the time of the answer. There is one
// pending_action, so a second question overwrites the first.
void COACH_ACTION_BASE::ask(int32_t action, int32_t value, const char* text) const
{
    pending_action.action_id = action;
    pending_action.person_id = coach_id;
    pending_action.team_id = team_id;
    pending_action.value = value;
    pending_action.question = true;
    pending_action.question_text = text != nullptr ? text : "";
    pending_action.token = cabi::next_token();
}

// Firing and deletion come through here twice: unconfirmed they record the question and return
// false, confirmed they do the work and return true.
bool COACH_ACTION_BASE::perform_action(int32_t id, int32_t value, bool confirmed)
{
    switch (id)
    {
    case COACH_ACTION_FIRE:
    {
        if (league == nullptr || team == nullptr || coach == nullptr)
            return false;
        const TEAM* mine = cabi::find_team(cabi::user_team_id());
        // This stands before the confirmed branch, so it holds for the answer as well as for the
        // question. The commissioner is exempt, whatever team he manages.
        if (!cabi::commissioner() && mine != nullptr && mine->parent_team_id != 0)
        {
            inform("You cannot fire coaches as a minor league GM!", 30000040);
            return false;
        }
        if (confirmed)
        {
            team->fire_staff_member(coach_id, true);
            return true;
        }
        const std::string text =
            std::string(translate("Do you really want to fire ")) + coach->get_full_name(false).c_str() + "?";
        ask(id, value, text.c_str());
        return false;
    }
    case COACH_ACTION_DELETE:
    {
        if (coach == nullptr)
            return false;
        if (confirmed)
        {
            coach->set_deleted(true);
            return true;
        }
        // Deleting cannot be undone: it asks first, as firing does.
        const std::string text = std::string(translate("Do you really want to delete ")) +
                                 coach->get_full_name(false).c_str() + "?";
        ask(id, value, text.c_str());
        return false;
    }
    case COACH_ACTION_OFFER_CONTRACT:
    case COACH_ACTION_OFFER_EXTENSION:
        ask(id, value, "");
        return false;
    default:
        return false;
    }
}

// base_word is the address of the base inside the open menu, so the menu must still exist during
// the call; it is closed through the returned code.
WM_RESULT_CODE COACH_ACTION_BASE::handle_callback(WM_SCREEN_OBJECT*, intptr_t base_word, intptr_t id_word)
{
    auto* base = reinterpret_cast<COACH_ACTION_BASE*>(base_word);
    const auto id = static_cast<int32_t>(id_word);
    if (base == nullptr)
    {
        error_msgbox("COACH_ACTION_BASE::handle_callback - invalid coach action base");
        return WM_RESULT_NOTHING;
    }
    // What the menu offered may have changed since it opened: ask again now.
    if (!base->is_action_available(id))
        return WM_RESULT_CLOSE_TOP_LEVEL;
    HUMAN_MANAGER* u = cabi::user();
    bool changed = false;
    int32_t job = 0, slot = 0;
    if (id == COACH_ACTION_OPEN_PROFILE)
    {
        const int32_t values[2] = {base->coach_id, 1};
        return open_page_with_values(cabi::COACH_PAGE_ID, values, 2) ? WM_RESULT_SHOW_AREAS : WM_RESULT_NOTHING;
    }
    if (id == COACH_ACTION_SHORTLIST || id == COACH_ACTION_UNSHORTLIST)
    {
        if (u == nullptr)
            return WM_RESULT_CLOSE_TOP_LEVEL;
        if (id == COACH_ACTION_SHORTLIST)
            u->add_coach_to_shortlist(base->coach_id);
        else
            u->remove_coach_from_shortlist(base->coach_id);
        changed = true;
    }
    else if (appointment_of(id, &job, &slot))
    {
        TEAM* top = cabi::find_team(base->organization_id);
        if (top == nullptr || base->team == nullptr)
            return WM_RESULT_CLOSE_TOP_LEVEL;
        // A change of job inside his own club is a plain assignment, while a move between the top
        // team and an affiliate is a promotion or a demotion and can be refused. The availability
        // check has ruled out moves from one affiliate to another, so the last branch deals with
        // staff of the top team.
        if (slot < 0)
        {
            // A promotion needs the slot of the affiliate he comes from, so his team id is
            // searched for among the top team's affiliates.
            if (base->organization_id == base->team_id)
                base->team->assign_staff_job(base->coach_id, job);
            else
                for (int32_t k = 0; k < cabi::MAX_AFFILIATES; ++k)
                    if (top->affiliates[k] == base->team_id)
                    {
                        if (!top->promote_staff_from_affiliate(base->coach_id, job, k))
                            base->inform("The person who holds the big league job refuses to being demoted!",
                                         30000039);
                        break;
                    }
        }
        else if (top->affiliates[slot] == base->team_id)
            base->team->assign_staff_job(base->coach_id, job);
        else if (cabi::find_team(top->affiliates[slot]) == nullptr ||
                 !base->team->demote_staff_to_affiliate(base->coach_id, job, slot))
            base->inform("The person refuses to being demoted!", 30000039);
        changed = true;
    }
    else if (id == COACH_ACTION_FIRE || id == COACH_ACTION_OFFER_CONTRACT || id == COACH_ACTION_OFFER_EXTENSION ||
             id == COACH_ACTION_DELETE)
    {
        base->perform_action(id, 0, false);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (changed && app_page_manager != nullptr)
        app_page_manager->request_rebuild(app_page_manager->current_area_index);
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

void perform_pending_coach_action(int32_t page_id, const PENDING_ACTION& action, bool confirmed)
{
    // The answer acts only on its own question, asked of the manager still in charge.
    PLAYER_ACTION_QUESTION& q = player_action_question();
    // Token and manager are copied before the question is cleared, and it is cleared before any
    // check, so a question is used up by its first answer, be it yes, no or a mismatch.
    const uint32_t token = q.token;
    const int32_t asked_of = q.manager_id;
    clear_player_action_question();
    const HUMAN_MANAGER* u = cabi::user();
    // The manager is compared by id, so an answer given after a change of manager is dropped, as
    // is one that finds no open question.
    if (token == 0 || action.token != token || u == nullptr || u->id != asked_of || !confirmed)
        return;
    if (action.action_id != COACH_ACTION_FIRE && action.action_id != COACH_ACTION_DELETE)
        return;
    // Built anew from the ids, so that coach, team and league are looked up in the present
    // database.
    COACH_ACTION_BASE base(action.person_id, action.team_id, page_id);
    // The world may have changed while the question was open.
    if (!base.is_action_available(action.action_id))
        return;
    base.perform_action(action.action_id, action.value, true);
}
