/*
 * Lists the clubs that would hire the current manager and carries out the choice he makes there.
 * create_page fills the grid with buttons whose command and team id come back to handle_page,
 * where an "Apply as" click is first confirmed in a message box and the confirmation then runs
 * take_job. Between those two steps the club is kept in selected_team_id, as the open password
 * dialog is kept in password_prompt until it is answered. The same test, offers_job, decides what
 * is listed and what may still be accepted. The registry functions at the end create the page,
 * with or without a link.
 */
#include "pages/manager/manager_available_jobs_page.h"

#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/dialog_base.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/page_link.h"

namespace manager_available_jobs_page_impl
{
constexpr int32_t KEY_F1 = 67;
// Goes to the framework's global handler with the team id, not to handle_page, so it stands
// outside this page's own commands 1 to 5.
constexpr int32_t COMMAND_OPEN_TEAM = -1004;
// One entry for each caption in create_page; the column count given to WM_GRID must stay equal to
// the length of the array.
constexpr int16_t LIST_COLUMNS[4] = {2, 2, 1, 1};
constexpr int16_t ONE_COLUMN[1] = {1};
constexpr int16_t SWITCH_COLUMNS[2] = {-200, 1};
// The result that closes the dialogs and shows every area anew.
constexpr WM_RESULT_CODE RESULT_NEW_HOME = 11;

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

HUMAN_MANAGER* user()
{
    return db != nullptr ? db->current_manager : nullptr;
}

bool is_online()
{
    // With no database or world this answers offline, so the online restriction is not applied
    // then.
    return db != nullptr && db->world != nullptr && db->world->online_league_mode != 0;
}

// A club that could be listed: not deleted, not an all-star team, and it would hire him.
bool offers_job(TEAM* team, HUMAN_MANAGER* manager)
{
    // The null tests come first, so a gap in the team list or a failed lookup simply counts as no
    // offer. Without a manager no club passes, and the list comes out empty.
    return team != nullptr && team->deleted == 0 && team->allstar_team == 0 && manager != nullptr &&
           team->would_offer_manager_job(manager);
}

WM_RESULT_CODE prompt_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}
} // namespace manager_available_jobs_page_impl

namespace majpi = manager_available_jobs_page_impl;

MANAGER_AVAILABLE_JOBS_PAGE::MANAGER_AVAILABLE_JOBS_PAGE() : PAGE_BASE(MANAGER_AVAILABLE_JOBS_PAGE_ID) {}

MANAGER_AVAILABLE_JOBS_PAGE::MANAGER_AVAILABLE_JOBS_PAGE(PAGE_LINK& link) : PAGE_BASE(MANAGER_AVAILABLE_JOBS_PAGE_ID)
{
    int32_t id = -1;
    // A constructor cannot return a failure, so it is left in the link for the caller to see. The
    // page object still exists then, with user_id at -1.
    if (!link.read_long(&id) || link.has_failed())
    {
        link.mark_failed();
        error_msgbox("MANAGER_AVAILABLE_JOBS_PAGE::MANAGER_AVAILABLE_JOBS_PAGE - unable to read user id from page link");
        return;
    }
    user_id = id;
}

bool MANAGER_AVAILABLE_JOBS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // The cast keeps the 32 bits as they are: a user_id of -1 is handed over as 4294967295.
    if (!link->write_long(static_cast<uint32_t>(user_id)) || link->has_failed())
        fatal_error("MANAGER_AVAILABLE_JOBS_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

WM_RESULT_CODE MANAGER_AVAILABLE_JOBS_PAGE::monitor()
{
    // The key queue is held only while the last key is examined. Both ways out release it before
    // the help or the base class runs, so a new early return here must release it too.
    take_key_queue();
    const bool f1 = peek_last_key() == majpi::KEY_F1;
    // Help waits while a dialog or other top-level object is visible. F1 has only been peeked at
    // so far and help_requested stays set, so a request made by flag is served on a later pass.
    if ((f1 || help_requested) && count_visible_top_level_objects() == 0)
    {
        // The key is taken out only if it was F1; when the flag alone led here, the last key is
        // not this page's to remove.
        if (f1)
            get_last_key();
        release_key_queue();
        help_requested = false;
        APP_FRAMEWORK::open_help_for_id(MANAGER_AVAILABLE_JOBS_PAGE_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return PAGE_BASE::monitor();
}

void MANAGER_AVAILABLE_JOBS_PAGE::create_page()
{
    // Reset first because the build can stop early: after a failed title, grid is then null and
    // the id list empty instead of describing the former build.
    frame = nullptr;
    grid = nullptr;
    listed_team_ids.clear();
    // A page without a size yet is built as 640 by 480. The frame takes its last coordinate, not
    // its width, so it then ends at 639 and 479.
    const int16_t w = get_width() > 0 ? get_width() : 640;
    const int16_t h = get_height() > 0 ? get_height() : 480;
    frame = new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                            "Available Manager Jobs", nullptr, 0, -1, -1, 0, nullptr, nullptr, 0, 0);
    if (frame == nullptr)
        fatal_error("MANAGER_AVAILABLE_JOBS_PAGE::create_page - unable to create panel frame");
    add_object(frame, true);
    HUMAN_MANAGER* manager = majpi::user();
    // A team_id of 0 means he has no club. In that case, or when the club is not found, own stays
    // null and the title is set without a logo.
    const TEAM* own = manager != nullptr && manager->team_id != 0 && db != nullptr ? db->get_team(manager->team_id)
                                                                                    : nullptr;
    // The logo belongs in the middle slot and counts only if it has a width. Without one,
    // set_title is given null rather than an array of nulls.
    const IMAGE* images[3] = {nullptr, own != nullptr && own->get_logo_image().get_width() > 0 ? &own->get_logo_image() : nullptr,
                              nullptr};
    if (!set_title("Manager Jobs", " ", "Manager Jobs", 0, 0, images[1] != nullptr ? images : nullptr))
    {
        error_msgbox("MANAGER_AVAILABLE_JOBS_PAGE::create_page - unable to set title");
        return;
    }
    WM_MANAGER* body = frame->get_content();
    const int16_t R = std::max<int16_t>(1, vorn_layout.PROFILE_PANEL_ROW_HEIGHT);
    const bool commissioner = manager != nullptr && manager->is_commissioner();
    // Here the reason is the only row. No apply button is made and listed_team_ids stays empty.
    if (majpi::is_online() && !commissioner)
    {
        grid = new WM_GRID(0, 0, static_cast<int16_t>(body->width - 1), R, 1, majpi::ONE_COLUMN, 1,
                           majpi::style("GRID_BLUE_LINES_FILL_LINES"), majpi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
        grid->new_cell_label(0, 0, translate("Cannot apply for a new job in an online league when not in commish mode!"),
                             majpi::style("GRID_TITLE_LEFT"));
        frame->add_object(grid, true);
        return;
    }
    grid = new WM_GRID(0, 0, static_cast<int16_t>(body->width - 1), static_cast<int16_t>(body->height - 1), 4,
                       majpi::LIST_COLUMNS, 0, majpi::style("GRID_BLUE_FILL_LINES"), majpi::style("TABLE_SCROLLBAR"),
                       nullptr, 0, 0);
    // The spacing comes out of the row height, but at least 1 is left: R 20 with spacing 2 gives
    // 18, R 1 with spacing 2 gives 1.
    grid->set_row_height(static_cast<int16_t>(std::max(1, R - grid->style.y_spacing)));
    grid->row_limit = -1;
    const char* captions[4] = {"Teams Offering a Job", "League", "Level", "Action"};
    for (int16_t c = 0; c < 4; ++c)
        grid->new_cell_label(c, 0, translate(captions[c]), majpi::style("GRID_TITLE_LEFT"));
    // Row 0 holds the captions.
    int32_t row = 1;
    int32_t more = 0;
    for (int32_t i = 0; db != nullptr && i < db->teams.count; ++i)
    {
        auto* team = static_cast<TEAM*>(db->teams.items[i]);
        if (!majpi::offers_job(team, manager))
            continue;
        // Past the limit clubs are still tested and counted, only not shown: 1003 offers give 1000
        // rows and "... 3 more".
        if (static_cast<int32_t>(listed_team_ids.size()) >= ROW_LIMIT)
        {
            ++more;
            continue;
        }
        // Ids are added in step with the rows, so the club in grid row r is listed_team_ids[r -
        // 1].
        listed_team_ids.push_back(team->team_id);
        grid->new_cell_button(0, row, team->get_name(true).c_str(), majpi::style("GRID_ENTRY_BUTTON"),
                              APP_FRAMEWORK::global_handle_callback, majpi::COMMAND_OPEN_TEAM, team->team_id, 2);
        grid->new_cell_label(1, row, db->get_league_name(team->league_id).c_str(), majpi::style("GRID_ENTRY_LEFT"));
        grid->new_cell_label(2, row,
                             get_league_level_string(static_cast<uint32_t>(db->get_league_level(team->league_id)), true)
                                 .c_str(),
                             majpi::style("GRID_ENTRY_LEFT"));
        // A club with a parent club takes him as manager, one without as GM. take_job uses the
        // same test on parent_team_id to tell which post he leaves.
        const std::string apply = std::string(translate("Apply as ")) +
                                  translate(team->parent_team_id != 0 ? "Manager" : "GM");
        grid->new_cell_button(3, row, apply.c_str(), majpi::style("PANEL_BUTTON_SMALL"), page_handle_callback,
                              COMMAND_APPLY, team->team_id, 2);
        ++row;
    }
    if (more > 0)
    {
        grid->set_columns(1, majpi::ONE_COLUMN);
        grid->new_cell_label(0, row, ("... " + std::to_string(more) + " more").c_str(), majpi::style("GRID_ENTRY_LEFT"));
    }
    // Cannot meet the "more" row above, since more is counted only once the list is full. The
    // row++ puts the switch button below the message.
    if (listed_team_ids.empty())
    {
        grid->set_columns(1, majpi::ONE_COLUMN);
        grid->new_cell_label(0, row++, translate("No teams are offering you a job"), majpi::style("GRID_ENTRY_LEFT"));
        if (!majpi::is_online())
        {
            grid->set_columns(2, majpi::SWITCH_COLUMNS);
            grid->new_cell_button(0, row, translate("Switch to commish mode now"), majpi::style("PANEL_BUTTON_SMALL"),
                                  page_handle_callback, COMMAND_SWITCH_TO_COMMISH, 0, 2);
            grid->new_cell_label(1, row, translate("When switching to commish mode, you can take control of every team here."),
                                 majpi::style("GRID_ENTRY_LEFT"));
        }
    }
    frame->add_object(grid, true);
}

WM_RESULT_CODE MANAGER_AVAILABLE_JOBS_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    HUMAN_MANAGER* manager = majpi::user();
    // The cases below and take_job use db without testing it again, so this check has to stay
    // ahead of them.
    if (manager == nullptr || db == nullptr)
        return WM_RESULT_NOTHING;
    switch (command)
    {
    case COMMAND_APPLY:
    {
        const TEAM* team = db->get_team(static_cast<int32_t>(value));
        if (team == nullptr)
            return WM_RESULT_NOTHING;
        // take_job reads the club from here; the value that comes with the confirmation is not
        // used.
        selected_team_id = team->team_id;
        const std::string text = std::string(translate("Are you sure you want to work for the ")) +
                                 db->get_team_name(team->team_id, true).c_str() + "?";
        message_box_ok_cancel(translate("Question"), text.c_str(), COMMAND_APPLY_OK, -5, -1);
        return WM_RESULT_NOTHING;
    }
    case COMMAND_APPLY_OK:
        return take_job();
    case COMMAND_SWITCH_TO_COMMISH:
        if (majpi::is_online())
            return WM_RESULT_NOTHING;
        // A locked world asks for the commissioner password first, as the home page does.
        if (db->world != nullptr && !db->world->check_password(" "))
        {
            auto* prompt = new ENTER_TEXT_DIALOG(&get_gui_skin(), translate("Enter Commish Password"), nullptr,
                                                 translate("Password:"), "", 32, ENTER_TEXT_PASSWORD, translate("OK"),
                                                 COMMAND_PASSWORD_OK, 0, DIALOG_BUTTON_POSITIVE, translate("Cancel"),
                                                 COMMAND_PASSWORD_CANCEL, 0, DIALOG_BUTTON_CANCEL,
                                                 majpi::prompt_callback, 0);
            // Kept so that the OK command can read the typed text from the dialog.
            password_prompt = prompt;
            add_dialog(prompt, 0);
            return WM_RESULT_NOTHING;
        }
        manager->set_commissioner_mode(true);
        return WM_RESULT_RECREATE_ALL_PAGES;
    case COMMAND_PASSWORD_OK:
    {
        // The cast gives null when no prompt is waiting. The member is cleared before any test, so
        // a second OK for the same dialog only closes the top level.
        const auto* prompt = dynamic_cast<const ENTER_TEXT_DIALOG*>(password_prompt);
        password_prompt = nullptr;
        if (prompt == nullptr || object == nullptr || db->world == nullptr)
            return WM_RESULT_CLOSE_TOP_LEVEL;
        if (!db->world->check_password(prompt->get_text()))
        {
            message_box_ok_help(translate("Error!"), translate("Wrong Commish Password entered!"), 0);
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
        manager->set_commissioner_mode(true);
        // The returned result is needed to close the dialog, so the rebuild that the direct switch
        // gets from its result is requested area by area here.
        if (app_page_manager != nullptr)
            for (int16_t area = 0; area < app_page_manager->area_count; ++area)
                app_page_manager->request_rebuild(area);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    case COMMAND_PASSWORD_CANCEL:
        password_prompt = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    default:
        return WM_RESULT_NOTHING;
    }
}

WM_RESULT_CODE MANAGER_AVAILABLE_JOBS_PAGE::take_job()
{
    HUMAN_MANAGER* manager = majpi::user();
    TEAM* chosen = db->get_team(selected_team_id);
    // The club must still exist and still want him before he leaves his own.
    if (!majpi::offers_job(chosen, manager))
    {
        message_box_ok_help(translate("Error!"), translate("This team is no longer offering you a job."), 0);
        return WM_RESULT_NOTHING;
    }
    // Looked up before the release, so the steps below do not depend on what manager->team_id
    // holds afterwards. With no old club he goes straight to the appointment.
    if (TEAM* old = manager->team_id != 0 ? db->get_team(manager->team_id) : nullptr)
    {
        manager->release_to_free_agency();
        // Only a club marked as run by a human has its post emptied; otherwise its staff is left
        // as it is.
        if (old->human_team != 0)
        {
            old->human_team = 0;
            old->human_id = 0;
            old->clear_scouting_reports();
            if (old->parent_team_id != 0)
            {
                old->manager_fired = 1;
                old->manager = 0;
            }
            else
            {
                old->general_manager_fired = 1;
                old->general_manager = 0;
            }
        }
    }
    // Must follow the release, which would otherwise act on the new appointment.
    chosen->appoint_human_manager(manager);
    local_user.current_league_id = chosen->league_id;
    if (app_page_manager != nullptr)
    {
        app_page_manager->close_all_dialogs(false);
        for (int16_t area = 0; area < app_page_manager->area_count; ++area)
            app_page_manager->request_rebuild(area);
    }
    // Nothing of this page is used after this line, because the new page takes its place.
    new MANAGER_HOME_PAGE(1); // takes this page's place in the content area
    return majpi::RESULT_NEW_HOME;
}

namespace manager_available_jobs_page_impl
{
bool make_page(PAGE_LINK& link)
{
    // With no page manager there is no content area to own a page, so none is made. An unreadable
    // link still returns true here; the constructor has marked the failure in the link.
    if (app_page_manager == nullptr)
        return false;
    new MANAGER_AVAILABLE_JOBS_PAGE(link); // the content area owns it
    return true;
}

// The values passed by the opener are ignored, so user_id stays -1.
bool open_page(const int32_t*, int32_t)
{
    if (app_page_manager == nullptr)
        return false;
    new MANAGER_AVAILABLE_JOBS_PAGE();
    return true;
}
} // namespace manager_available_jobs_page_impl

void register_manager_available_jobs_page()
{
    register_page_maker(MANAGER_AVAILABLE_JOBS_PAGE_ID, majpi::make_page);
    register_page_opener(MANAGER_AVAILABLE_JOBS_PAGE_ID, majpi::open_page);
}
