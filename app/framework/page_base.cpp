#include "app/framework/page_base.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/drag_and_drop.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "gui/app/dialog_base.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "reports/help/help_engine.h"
#include "season/engine/human_roster_check.h"
#include "util/auto_play_stop.h"
#include "util/page_link.h"
#include "util/pending_alert.h"

PENDING_ACTION pending_action;
bool quit_as_manager_requested = false;
bool help_requested = false;
std::string last_link_title;

namespace page_base_impl
{
PAGE_BASE_SERVICES services;

// Answers to the questions the monitor asks.
enum : int32_t
{
    ANSWER_NO = -4,
    ANSWER_CANCEL = -5,
    ANSWER_QUIT_PROGRAM = -6,
    ANSWER_CONFIRM_ACTION = -16,
    ANSWER_SHORT_DL = -17,
    ANSWER_LONG_DL = -18,
    ANSWER_QUIT_AS_MANAGER = -21,
    ANSWER_CANCEL_DL = -22,
    ANSWER_WAIVER_1_KEEP = -25,
    ANSWER_WAIVER_1_PULL_BACK = -26,
    ANSWER_WAIVER_2_KEEP = -27,
    ANSWER_WAIVER_2_PULL_BACK = -28,
    ANSWER_ROSTER_SET_UP = -29,
    ANSWER_ROSTER_PAGE = -30,
};

// The club of the roster notice on screen (its answers act on it).
int32_t roster_notice_team_id = 0;
constexpr int32_t TEAM_PAGE_ID = 3;
constexpr int32_t TEAM_TAB_TRANSACTIONS = 5;
constexpr int32_t ROSTER_NOTICE_HELP_ID = 22000003;

// The club of the roster notice when the manager of the open game may still run it.
TEAM* find_roster_notice_team()
{
    TEAM* team = db != nullptr && roster_notice_team_id > 0 ? db->get_team(roster_notice_team_id) : nullptr;
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    if (team == nullptr || team->deleted || manager == nullptr ||
        !(manager->is_commissioner() || manager->can_control_team(team->team_id)))
        return nullptr;
    return team;
}

// Which player action each answer performs in place of the pending one.
struct ANSWER_ACTION
{
    int32_t command;
    int32_t action;
};
constexpr ANSWER_ACTION answer_actions[] = {
    {ANSWER_CONFIRM_ACTION, 0},  {ANSWER_SHORT_DL, 143},       {ANSWER_LONG_DL, 144},       {ANSWER_WAIVER_1_KEEP, 131},
    {ANSWER_WAIVER_1_PULL_BACK, 134}, {ANSWER_WAIVER_2_KEEP, 135}, {ANSWER_WAIVER_2_PULL_BACK, 137},
};

constexpr int32_t HELP_ID_FIRST = 20000000;
constexpr int32_t HELP_ID_LAST = 30000077;

// The pages an attention notice leads to, opened from explicit values.
struct ATTENTION_PAGE
{
    int32_t page_id;
    int32_t values[2];
    int32_t count;
};
constexpr ATTENTION_PAGE attention_pages[] = {
    {28, {1, 0}, 2}, // the draft: tab 1, no selected player
    {19, {1, 2}, 2}, // league history: user id 1, tab 2
    {35, {1, 0}, 2}, // the rule 5 draft: tab 1, no selected player
    {6, {0, 0}, 0},  // the manager's inbox
    {5, {-1, 1}, 2}, // the manager's home page
    {12, {0, 0}, 0}, // the available jobs, after the manager was fired
};
// A notice about a club (a designation running out, a playoff roster too large) opens its
// team page on the Waivers & DFA tab, whose lists hold the moves that settle it.
constexpr int32_t NOTICE_TEAM_PAGE = 3;
constexpr int32_t NOTICE_TEAM_TAB = 8;

bool has_area_page(WM_PAGE_MANAGER* manager, int16_t area)
{
    WM_PAGE_AREA* a = manager != nullptr ? manager->get_area(area) : nullptr;
    return a != nullptr && (!a->current().is_empty() || !a->pending.is_empty());
}

HUMAN_MANAGER* find_human_manager()
{
    if (db == nullptr)
        return nullptr;
    for (int32_t i = 0; i < db->human_managers.count; ++i)
        if (auto* m = static_cast<HUMAN_MANAGER*>(db->human_managers.items[i]))
            return m;
    return nullptr;
}

// The open box a button belongs to, or null.
DIALOG_BASE* open_box_of(const WM_SCREEN_OBJECT* button)
{
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* box = dynamic_cast<DIALOG_BASE*>(o))
            for (int32_t i = 0; i < 3; ++i)
                if (box->get_button(i) == button)
                    return box;
    return nullptr;
}

bool is_open(const WM_SCREEN_OBJECT* box)
{
    return box != nullptr && std::find(top_level_list.begin(), top_level_list.end(), box) != top_level_list.end() &&
           box->visible && !box->is_leaving();
}

WM_RESULT_CODE page_box_callback(WM_SCREEN_OBJECT* object, intptr_t, intptr_t command)
{
    DIALOG_BASE* box = open_box_of(object);
    const WM_RESULT_CODE result = page_handle_callback(object, command, 0);
    // An answer greys the box's answers until the box goes; when no page closed it (the
    // page that asked is gone, or the answer found nothing left to do) it would stand
    // there with nothing to press. The help button keeps its box open.
    const bool help = command >= HELP_ID_FIRST && command <= HELP_ID_LAST;
    if (!help && result != WM_RESULT_CLOSE_TOP_LEVEL && result != WM_RESULT_QUIT && is_open(box) &&
        box->is_newest_dialog())
        box->close(true);
    return result;
}
} // namespace page_base_impl

namespace pbi = page_base_impl;

PAGE_BASE_SERVICES& page_base_services() { return pbi::services; }

void reset_page_base_state()
{
    pending_action = PENDING_ACTION();
    quit_as_manager_requested = false;
    help_requested = false;
    last_link_title.clear();
    pbi::services = PAGE_BASE_SERVICES();
}

PAGE_BASE::PAGE_BASE(int32_t id) : WM_PAGE_BASE(AREA_CONTENT, app_page_manager, false, true, id) {}

void PAGE_BASE::create(WM_PAGE_MANAGER* page_manager_in)
{
    if (!APP_FRAMEWORK::draw_background_image(false))
    {
        error_msgbox("PAGE_BASE::create - unable to draw background image");
        return;
    }
    if (!pbi::has_area_page(page_manager_in != nullptr ? page_manager_in : manager, AREA_TOP))
    {
        error_msgbox("PAGE_BASE::create - invalid upper area page");
        return;
    }
    if (db == nullptr && db_new == nullptr)
        return;
    create_page();
    PAGE_LINK link;
    if (APP_FRAMEWORK::get_current_page_link(&link) && link.page_id > 0 && page_history != nullptr)
    {
        if (!page_link_lists.back_or_forward)
            history_entry = page_history->add_entry(link, nullptr, this);
        else if (history_entry == nullptr)
            history_entry = page_history->get_current_entry();
    }
    page_link_lists.back_or_forward = false;
}

bool PAGE_BASE::set_title(const char* main, const char* sub, const char* link_title, COLOUR colour_1,
                          COLOUR colour_2, const IMAGE* const images[3])
{
    if (main == nullptr)
    {
        error_msgbox("PAGE_BASE::set_title - invalid main string");
        return false;
    }
    if (sub != nullptr && titles_shown && has_sub_title && main_title == main && sub_title == sub)
        return true;
    main_title = main;
    has_sub_title = sub != nullptr;
    sub_title = sub != nullptr ? sub : "";
    if (!pbi::has_area_page(manager, AREA_TOP))
    {
        error_msgbox("PAGE_BASE::set_title - invalid upper area page");
        return false;
    }
    if (!pbi::has_area_page(manager, AREA_BOTTOM_BAR))
    {
        error_msgbox("PAGE_BASE::set_title - invalid lower area page");
        return false;
    }
    if (link_title != nullptr && last_link_title != link_title)
    {
        PAGE_LINK link;
        if (!write_to_page_link(&link))
            page_link_lists.current_link.page_id = 0;
        else
        {
            link.page_id = page_id;
            link.set_title_string(link_title);
            APP_FRAMEWORK::add_recent_page_link(link);
            if (pbi::services.refresh_recent_menu != nullptr && !pbi::services.refresh_recent_menu())
            {
                error_msgbox("PAGE_BASE::set_title - unable to refresh recent menu");
                return false;
            }
            APP_FRAMEWORK::set_current_page_link(link);
        }
        if (pbi::services.refresh_bookmark_menu != nullptr && !pbi::services.refresh_bookmark_menu())
        {
            error_msgbox("PAGE_BASE::set_title - unable to refresh bookmark menu");
            return false;
        }
        last_link_title = link_title;
    }
    titles_shown = true;
    if (pbi::services.set_upper_title == nullptr)
        return true;
    return pbi::services.set_upper_title(main_title.c_str(), has_sub_title ? sub_title.c_str() : nullptr, colour_1,
                                         colour_2, images);
}

WM_SCREEN_OBJECT* PAGE_BASE::open_box(const char* title, const char* text,
                                      const PAGE_BASE_SERVICES::BOX_BUTTON* buttons, int32_t count)
{
    WM_SCREEN_OBJECT* box = nullptr;
    if (pbi::services.make_box != nullptr)
        box = pbi::services.make_box(title, text, buttons, count);
    else
    {
        DIALOG_BUTTON_SPEC specs[3];
        for (int32_t i = 0; i < count && i < 3; ++i)
        {
            specs[i].caption = buttons[i].caption;
            specs[i].user_data_1 = reinterpret_cast<intptr_t>(this);
            specs[i].user_data_2 = buttons[i].command;
            specs[i].kind = buttons[i].kind;
            specs[i].callback = pbi::page_box_callback;
        }
        box = new MESSAGE_BOX(&get_gui_skin(), title, text, specs, count < 3 ? count : 3);
        add_dialog(box, 0);
    }
    if (box == nullptr)
        fatal_error("PAGE_BASE::monitor - unable to create message box");
    return box;
}

void PAGE_BASE::message_box_ok_help(const char* title, const char* text, int32_t help_id)
{
    const PAGE_BASE_SERVICES::BOX_BUTTON buttons[] = {
        {translate("Help"), help_id > 0 ? help_id : 20000004, DIALOG_BUTTON_HELP},
        {translate("OK"), pbi::ANSWER_NO, DIALOG_BUTTON_POSITIVE},
    };
    open_box(title, text, buttons, 2);
}

void PAGE_BASE::message_box_ok_cancel(const char* title, const char* text, int32_t ok_command,
                                      int32_t cancel_command, int32_t help_id)
{
    PAGE_BASE_SERVICES::BOX_BUTTON buttons[3];
    int32_t count = 0;
    if (help_id >= 0)
        buttons[count++] = {translate("Help"), help_id, DIALOG_BUTTON_HELP};
    buttons[count++] = {translate("OK"), ok_command, DIALOG_BUTTON_POSITIVE};
    buttons[count++] = {translate("Cancel"), cancel_command, DIALOG_BUTTON_CANCEL};
    open_box(title, text, buttons, count);
}

void PAGE_BASE::message_box_yes_no(const char* title, const char* text, int32_t yes_command, int32_t no_command)
{
    const PAGE_BASE_SERVICES::BOX_BUTTON buttons[] = {
        {translate("Yes"), yes_command, DIALOG_BUTTON_POSITIVE},
        {translate("No"), no_command, DIALOG_BUTTON_NEGATIVE},
    };
    open_box(title, text, buttons, 2);
}

void PAGE_BASE::add_dialog(WM_SCREEN_OBJECT* dialog, int32_t)
{
    if (dialog == nullptr || manager == nullptr)
        return;
    const int16_t index = area == -1 ? manager->current_area_index : static_cast<int16_t>(area);
    if (WM_MANAGER* container = manager->get_area_container(index))
        container->add_top_level_object(dialog, false);
}

void PAGE_BASE::perform_pending_action(int32_t replacement_action)
{
    if (replacement_action != 0)
        pending_action.action_id = replacement_action;
    const int32_t id = pending_action.action_id;
    // Only player (1..171) and coach (201..301) actions exist; the rights the menu
    // checked are checked again by the action itself when it runs.
    if (((id >= 1 && id <= 171) || (id >= 201 && id <= 301)) && pbi::services.perform_action != nullptr)
        pbi::services.perform_action(page_id, pending_action, true);
}

void PAGE_BASE::quit_as_manager()
{
    HUMAN_MANAGER* human = pbi::find_human_manager();
    TEAM* team = human != nullptr && db != nullptr ? db->get_team(human->team_id) : nullptr;
    if (team == nullptr)
        return;
    human->release_to_free_agency();
    team->human_team = 0;
    team->human_id = 0;
    team->delete_scouting_reports();
}

WM_RESULT_CODE PAGE_BASE::handle(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2)
{
    const int32_t command = static_cast<int32_t>(user_data_1);
    if (object != nullptr && (object->kind_flags & (WM_KIND_BUTTON | WM_KIND_MENU)) != 0)
    {
        switch (command)
        {
        case pbi::ANSWER_NO:
        case pbi::ANSWER_CANCEL:
            return WM_RESULT_CLOSE_TOP_LEVEL;
        case pbi::ANSWER_QUIT_PROGRAM:
            APP_FRAMEWORK::save_recent_page_links();
            APP_FRAMEWORK::save_bookmark_page_links();
            if (manager != nullptr)
                manager->close_all_dialogs(true);
            return WM_RESULT_QUIT;
        case pbi::ANSWER_QUIT_AS_MANAGER:
            quit_as_manager();
            if (manager != nullptr)
                manager->close_all_dialogs(true);
            return WM_RESULT_RECREATE_ALL_PAGES;
        case pbi::ANSWER_CANCEL_DL:
            if (manager != nullptr)
                manager->request_rebuild(AREA_CONTENT);
            return WM_RESULT_CLOSE_TOP_LEVEL;
        case pbi::ANSWER_ROSTER_SET_UP:
        case pbi::ANSWER_ROSTER_PAGE:
        {
            TEAM* team = pbi::find_roster_notice_team();
            note_roster_notice_answered(pbi::roster_notice_team_id);
            pbi::roster_notice_team_id = 0;
            if (manager != nullptr)
                manager->close_all_dialogs(true);
            if (team == nullptr)
                return WM_RESULT_RECREATE_ALL_PAGES;
            if (command == pbi::ANSWER_ROSTER_SET_UP)
            {
                set_up_organisation_by_computer(*team);
                return WM_RESULT_RECREATE_ALL_PAGES;
            }
            const int32_t values[3] = {team->team_id, pbi::TEAM_TAB_TRANSACTIONS, 0};
            return open_page_with_values(pbi::TEAM_PAGE_ID, values, 3) ? WM_RESULT_SHOW_AREAS
                                                                        : WM_RESULT_RECREATE_ALL_PAGES;
        }
        default:
            break;
        }
        for (const pbi::ANSWER_ACTION& a : pbi::answer_actions)
            if (a.command == command)
            {
                // The answer belongs to its own question: without one pending it performs nothing.
                if (pending_action.action_id != 0)
                    perform_pending_action(a.action);
                pending_action.action_id = 0;
                if (manager != nullptr)
                    manager->request_rebuild(AREA_CONTENT);
                return WM_RESULT_CLOSE_TOP_LEVEL;
            }
    }
    if (command >= pbi::HELP_ID_FIRST && command <= pbi::HELP_ID_LAST)
    {
        APP_FRAMEWORK::open_help_for_id(command, 0, 0);
        return WM_RESULT_NOTHING;
    }
    return handle_page(object, user_data_1, user_data_2);
}

WM_RESULT_CODE PAGE_BASE::monitor()
{
    // One question at a time: a second request while the first waits for its answer (a
    // second click, a key repeat) would stack a box whose answer the first one takes.
    if ((quit_requested || quit_as_manager_requested) && pbi::is_open(question_box))
    {
        quit_requested = 0;
        quit_as_manager_requested = false;
    }
    if (quit_requested)
    {
        quit_requested = 0;
        // As on the start screen: Return answers Yes and Escape No, so a stray Escape
        // never leaves the user stuck in front of the question.
        const PAGE_BASE_SERVICES::BOX_BUTTON buttons[] = {
            {translate("Help"), 20000005, DIALOG_BUTTON_HELP},
            {translate("Yes"), pbi::ANSWER_QUIT_PROGRAM, DIALOG_BUTTON_POSITIVE},
            {translate("No"), pbi::ANSWER_CANCEL, DIALOG_BUTTON_CANCEL},
        };
        question_box =
            open_box(translate("Quit Program"), translate("Are you sure you want to quit the program?"), buttons, 3);
        return WM_RESULT_NOTHING;
    }
    if (quit_as_manager_requested)
    {
        quit_as_manager_requested = false;
        HUMAN_MANAGER* human = pbi::find_human_manager();
        std::string text = translate("Are you sure you want to quit as the manager of ");
        if (human != nullptr && db != nullptr)
            text += db->get_team_name(human->team_id, false).c_str();
        text += "?";
        const PAGE_BASE_SERVICES::BOX_BUTTON buttons[] = {
            {translate("Help"), 20000026, DIALOG_BUTTON_HELP},
            {translate("Yes"), pbi::ANSWER_QUIT_AS_MANAGER, DIALOG_BUTTON_POSITIVE},
            {translate("No"), pbi::ANSWER_NO, DIALOG_BUTTON_CANCEL},
        };
        question_box = open_box(translate("Quit"), text.c_str(), buttons, 3);
        return WM_RESULT_NOTHING;
    }
    if (pending_action.question)
    {
        const int32_t action = pending_action.action_id;
        if (action == 142)
        {
            const LEAGUE* league = db != nullptr ? db->get_league(local_user.current_league_id) : nullptr;
            const std::string caption =
                std::to_string(league != nullptr ? league->rules_disabled_list_days : 15) + "-Day DL";
            const PAGE_BASE_SERVICES::BOX_BUTTON buttons[] = {
                {"Cancel", pbi::ANSWER_CANCEL_DL, DIALOG_BUTTON_NEGATIVE},
                {caption.c_str(), pbi::ANSWER_SHORT_DL, DIALOG_BUTTON_PLAIN},
                {"60-Day DL", pbi::ANSWER_LONG_DL, DIALOG_BUTTON_PLAIN},
            };
            open_box(translate("Question"), "Please select the disabled list to which this player should be assigned:",
                     buttons, 3);
        }
        else if (action == 133 || action == 136)
        {
            const PAGE_BASE_SERVICES::BOX_BUTTON buttons[] = {
                {"Yes, pull back", action == 133 ? pbi::ANSWER_WAIVER_1_PULL_BACK : pbi::ANSWER_WAIVER_2_PULL_BACK,
                 DIALOG_BUTTON_POSITIVE},
                {"NO", action == 133 ? pbi::ANSWER_WAIVER_1_KEEP : pbi::ANSWER_WAIVER_2_KEEP, DIALOG_BUTTON_NEGATIVE},
            };
            open_box(translate("Question"), "Do you want the player to be automatically removed from waivers if claimed?",
                     buttons, 2);
        }
        else if (action == 204 || action == 205)
        {
            if (pbi::services.open_coach_contract_dialog != nullptr)
                pbi::services.open_coach_contract_dialog(pending_action.person_id, action == 205);
        }
        else
            message_box_ok_cancel(translate("Question"), pending_action.question_text.c_str(),
                                  pbi::ANSWER_CONFIRM_ACTION, pbi::ANSWER_CANCEL, 25000000 + action);
        pending_action.question = false;
        pending_action.question_text = "";
    }
    // What stopped the last run of days is shown here, once, with the day's notices.
    hand_auto_play_stop_to_alert();
    PENDING_ALERT& alert = get_pending_alert();
    if (alert.pending && alert.kind == NOTICE_KIND_ROSTER_SET_UP)
    {
        // The roster notice offers the computer manager's set-up or the roster page.
        pbi::roster_notice_team_id = alert.object_id;
        const PAGE_BASE_SERVICES::BOX_BUTTON buttons[] = {
            {translate("Help"), pbi::ROSTER_NOTICE_HELP_ID, DIALOG_BUTTON_HELP},
            {translate("Set Up Now"), pbi::ANSWER_ROSTER_SET_UP, DIALOG_BUTTON_POSITIVE},
            {translate("Go to Roster"), pbi::ANSWER_ROSTER_PAGE, DIALOG_BUTTON_NEGATIVE},
        };
        open_box(translate("Attention!"), alert.text.c_str(), buttons, 3);
        alert.pending = false;
        alert.text = "";
        alert.kind = 0;
        alert.page_id = 0;
        alert.object_id = 0;
        return WM_RESULT_NOTHING;
    }
    if (alert.pending)
    {
        message_box_ok_help(translate("Attention!"), alert.text.c_str(), 22000000 + alert.page_id);
        // The page the notice names opens on a later frame, once the box is up.
        alert.pending = false;
        alert.text = "";
        return WM_RESULT_NOTHING;
    }
    if (alert.page_id > 0)
    {
        const int32_t target = alert.page_id;
        if (target == 4)
        {
            alert.page_id = 0;
            const int32_t values[3] = {alert.object_id, 1, 0};
            return open_page_with_values(4, values, 3) ? WM_RESULT_SHOW_AREAS : WM_RESULT_NOTHING;
        }
        if (target == 3)
        {
            // A club's notice opens its page on the tab where the matter is handled, the
            // roster when the notice names none.
            const int32_t values[3] = {alert.object_id, alert.page_tab > 0 ? alert.page_tab : 4, 0};
            alert.page_id = 0;
            alert.object_id = 0;
            alert.page_tab = 0;
            if (values[0] <= 0)
                return WM_RESULT_NOTHING;
            return open_page_with_values(3, values, 3) ? WM_RESULT_SHOW_AREAS : WM_RESULT_NOTHING;
        }
        for (const pbi::ATTENTION_PAGE& p : pbi::attention_pages)
            if (p.page_id == target)
            {
                // The draft pages show the league the notice names, so it travels with the
                // values (the openers make it the current draft league).
                int32_t values[3] = {p.values[0], p.values[1], alert.object_id};
                const int32_t count = (target == 28 || target == 35) && alert.object_id > 0 ? 3 : p.count;
                alert.page_id = 0;
                alert.object_id = 0;
                return open_page_with_values(p.page_id, values, count) ? WM_RESULT_SHOW_AREAS
                                                                       : WM_RESULT_NOTHING;
            }
        // A page no opener serves is not asked for again on every frame.
        alert.page_id = 0;
        alert.object_id = 0;
        alert.page_tab = 0;
    }
    const WM_RESULT_CODE result = monitor_page();
    // A page that answered with a change of pages may be gone: its help waits a frame.
    if (result == WM_RESULT_NOTHING)
        serve_help_request();
    return result;
}

void PAGE_BASE::get_page_help(int32_t* help_number, int32_t* sub_number) const
{
    *help_number = page_id;
    *sub_number = 0;
}

namespace page_base_impl
{
// The help request of the frame (F1 queued, or the main menu's request) for the page in
// area: the newest dialog over it answers with its own help; any other object over it (a
// menu, a pop-up) keeps the key for itself. The request is cleared either way. True when
// the page's own help is to be shown (the key consumed).
bool take_page_help_request(WM_PAGE_MANAGER* manager, int16_t area)
{
    const bool key = peek_last_key() == PC_KEY_F1;
    if (!key && !help_requested)
        return false;
    help_requested = false;
    // The main menu's request passes its own menu, which may still be closing.
    std::vector<WM_SCREEN_OBJECT*> over(top_level_list.begin(), top_level_list.end());
    if (manager != nullptr)
        if (WM_MANAGER* container = manager->get_area_container(area == -1 ? manager->current_area_index : area))
            for (WM_SCREEN_OBJECT* child : container->children)
                if (child != nullptr && (child->kind_flags & WM_KIND_DIALOG) != 0)
                    over.push_back(child);
    for (auto it = over.rbegin(); it != over.rend(); ++it)
    {
        if (*it == nullptr || !(*it)->visible)
            continue;
        auto* dialog = dynamic_cast<DIALOG_BASE*>(*it);
        if (dialog == nullptr && !key && ((*it)->kind_flags & WM_KIND_DIALOG) == 0)
            continue;
        if (dialog != nullptr)
        {
            if (key)
                get_last_key();
            if (dialog->has_button(DIALOG_BUTTON_HELP))
                dialog->press_button(DIALOG_BUTTON_HELP);
            else if (dialog_help_hook != nullptr)
                dialog_help_hook(dialog);
        }
        return false;
    }
    if (key)
        get_last_key();
    return true;
}

void open_page_help(int32_t help_number, int32_t sub_number)
{
    if (services.open_help != nullptr)
        services.open_help(help_number, sub_number, 0);
    else if (help_engine != nullptr)
        help_engine->show_page_help(nullptr, help_number, sub_number, 0);
}
} // namespace page_base_impl

void PAGE_BASE::serve_help_request()
{
    if (!pbi::take_page_help_request(manager, static_cast<int16_t>(area)))
        return;
    int32_t help_number = page_id;
    int32_t sub_number = 0;
    get_page_help(&help_number, &sub_number);
    pbi::open_page_help(help_number, sub_number);
}

void serve_full_screen_page_help()
{
    // The game screen's entry of the help table; its tabs are its sub-numbers.
    constexpr int32_t GAME_SCREEN_HELP_NUMBER = 29;
    constexpr int16_t AREA_FULL_SCREEN = 3;
    WM_PAGE_MANAGER* manager = app_page_manager;
    if (manager == nullptr || manager->get_area(AREA_FULL_SCREEN) == nullptr)
        return;
    WM_PAGE_AREA* full = manager->get_area(AREA_FULL_SCREEN);
    if (!full->container.visible || full->current().page == nullptr)
        return;
    auto* page = static_cast<WM_PAGE_BASE*>(full->current().page);
    auto* game_screen = dynamic_cast<DROP_PAGE*>(page);
    if (game_screen == nullptr || dynamic_cast<PAGE_BASE*>(page) != nullptr ||
        game_screen->get_drop_area() != AREA_FULL_SCREEN)
        return;
    if (pbi::take_page_help_request(manager, AREA_FULL_SCREEN))
        pbi::open_page_help(GAME_SCREEN_HELP_NUMBER, std::max(0, game_screen->get_drop_tab()));
}

void PAGE_BASE::update_history_entry()
{
    if (history_entry == nullptr || page_history == nullptr)
        return;
    PAGE_LINK link;
    if (!write_to_page_link(&link))
        return;
    link.page_id = page_id;
    page_history->update_page_link(link, history_entry);
}

bool PAGE_BASE::is_same_page(WM_PAGE_BASE* other)
{
    auto* page = dynamic_cast<PAGE_BASE*>(other);
    if (page == nullptr || page->page_id != page_id)
        return false;
    PAGE_LINK a, b;
    const bool wrote_a = write_to_page_link(&a);
    const bool wrote_b = page->write_to_page_link(&b);
    if (!wrote_a || !wrote_b)
        return false;
    a.page_id = page_id;
    b.page_id = page_id;
    return a.is_equal(b);
}
