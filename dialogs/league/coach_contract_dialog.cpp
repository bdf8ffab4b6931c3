/*
 * Lets the current manager pick team, job, salary and years for a coach, then either signs him or
 * stores an offer. The constructor fills the fields from the coach's demand and calls setup, which
 * lays out the grid from those fields. handle_callback writes the user's changes back into them,
 * and a new team or job also sets needs_rebuild, so that monitor runs setup again. compose_comment
 * holds the rules for accepting; setup asks it for the button state and accept asks it before
 * changing the coach.
 */
#include "dialogs/league/coach_contract_dialog.h"

#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace coach_contract_dialog_impl
{
// Also the fallback for the layout when the dialog has no container to measure.
constexpr int16_t WIDTH = 600;
constexpr int16_t HEIGHT = 250;
constexpr int32_t HELP_ID = 1003;
// Job codes run from 1 to 12, with 0 for no job. The loops in setup and the table in job_text
// depend on this range.
constexpr int32_t STAFF_JOBS = 12;
// setup reads this many slots of a team's affiliates, so the array must hold at least 20.
constexpr int32_t MAX_AFFILIATES = 20;

// Null without a database or a current manager, so callers test the result.
HUMAN_MANAGER* manager()
{
    return db != nullptr ? db->current_manager : nullptr;
}

// An id of 0 or less stands for no team and gives null without asking the database.
TEAM* team_of(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_team(id) : nullptr;
}

// The manager's own league id wins; if it is not set, the league of his team is used. A manager
// with league id 0 and a team in league 5 gets league 5. With neither, the result is null.
const LEAGUE* manager_league()
{
    const HUMAN_MANAGER* m = manager();
    const TEAM* t = m != nullptr ? team_of(m->team_id) : nullptr;
    const int32_t id = m != nullptr && m->league_id > 0 ? m->league_id : t != nullptr ? t->league_id : 0;
    return db != nullptr && id > 0 ? db->get_league(id) : nullptr;
}

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Must stay above zero because setup divides by it; a skin constant that is zero or negative gives
// 20.
int32_t row_height()
{
    const int32_t r = get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT");
    return r > 0 ? r : 20;
}

// Codes 7 to 11 are numbered scouts, so 7 reads "Scout 1" and 11 reads "Scout 5"; their blank
// table entries only keep the index equal to the code. A code outside 1 to 12 gives an empty text.
std::string job_text(int32_t job)
{
    static constexpr const char* names[13] = {"",
                                              "General Manager",
                                              "Manager",
                                              "Bench Coach",
                                              "Pitching Coach ",
                                              "Hitting Coach ",
                                              "Scouting Director ",
                                              "", "", "", "", "",
                                              "Team Trainer "};
    if (job >= 7 && job <= 11)
        return std::string(translate("Scout ")) + std::to_string(job - 6);
    return job >= 1 && job <= 12 ? translate(names[job]) : "";
}

// Uses db unchecked: the callers have just got the team from team_of, which needs a database. A
// team without a league is shown with the text for level 0.
std::string team_item(const TEAM& team)
{
    const LEAGUE* league = db->get_league(team.league_id);
    return std::string(db->get_team_name(team.team_id, true).c_str()) + " (" +
           get_league_level_string(league != nullptr ? league->league_level : 0, false).c_str() + ")";
}

// The dialog's address travels as the owner and the command tells the lists apart; handle_callback
// casts the address back. The caller adds the items and puts the list in its grid cell.
WM_LIST_BOX* make_list(COACH_CONTRACT_DIALOG* dialog, int32_t command, int32_t width)
{
    const int32_t R = row_height();
    return new WM_LIST_BOX(0, 0, static_cast<int16_t>(width), static_cast<int16_t>(R - 1), 0, 0, nullptr, -1,
                           style("DIALOG_LIST_BOX_BUTTON"), style("DIALOG_LIST_BOX_POPUP"), 0,
                           &style("DIALOG_LIST_BOX_ITEM"), &style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr,
                           COACH_CONTRACT_DIALOG::handle_callback, reinterpret_cast<intptr_t>(dialog), command,
                           nullptr);
}
} // namespace coach_contract_dialog_impl

namespace ccdi = coach_contract_dialog_impl;

// Greed adds a quarter of a percent per point, and the result is cut down, not rounded, to a
// multiple of the step. A demand of 1,000,000 with greed 100 becomes 1,250,000, and a step of
// 100,000 leaves 1,200,000. A raised demand below one step therefore quotes 0. A step of 0 or less
// counts as 1, which avoids a division by zero, and the clamp keeps the cast within 32 bits.
int32_t COACH_CONTRACT_DIALOG::quote_salary(int32_t demand, uint8_t greed, int32_t step)
{
    const int32_t s = step > 0 ? step : 1;
    const int64_t raised = round_to_long((greed * 0.05 / 20.0 + 1.0) * static_cast<double>(demand));
    return static_cast<int32_t>(std::clamp<int64_t>(raised / s * s, 0, INT32_MAX));
}

COACH_CONTRACT_DIALOG::COACH_CONTRACT_DIALOG(COACH* who, bool extension)
    : DIALOG_BASE(&get_gui_skin(), -1, -1, ccdi::WIDTH, ccdi::HEIGHT, translate("Offer Contract"), nullptr, 0,
                  false),
      coach(who), coach_id(who != nullptr ? who->id : 0), is_extension(extension)
{
    const HUMAN_MANAGER* m = ccdi::manager();
    // Fixed at opening. compose_comment compares it with the manager's team at that moment and
    // refuses once he has changed teams.
    manager_team_id = m != nullptr ? m->team_id : 0;
    team_id = manager_team_id;
    const LEAGUE* league = ccdi::manager_league();
    // Without a league the financial rules count as on, so the dialog stores an offer instead of
    // signing at once.
    financial_rules = league == nullptr || league->rules_financials;
    if (coach != nullptr)
    {
        // The starting salary and years come from the demand towards the manager's own team.
        // Picking an affiliate later changes the coach's comment but not these values.
        const COACH_CONTRACT_DEMAND demand = coach->get_contract_demand(manager_team_id, is_extension);
        offer.salary = quote_salary(demand.salary, coach->personality_greed, league != nullptr ? league->money_step : 1);
        offer.years = demand.years;
        offer.offering_team_id = manager_team_id;
        offer.coach_id = coach->id;
        if (db != nullptr && db->world != nullptr)
            offer.offer_date = db->world->date;
        if (is_extension)
        {
            // An extension keeps the coach's present team and job. If that team cannot be found,
            // job stays 0 and the accept button stays disabled.
            team_id = coach->team_id;
            if (const TEAM* own = ccdi::team_of(team_id))
                job = own->get_staff_job(coach->id);
        }
    }
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : ccdi::WIDTH;
    const int16_t H = client != nullptr ? client->height : ccdi::HEIGHT;
    // Each button is about a quarter of the width, at the right end. With a width of 600, accept
    // runs from 292 to 442 and cancel from 450 to 599.
    const int16_t q = static_cast<int16_t>(W / 4);
    const auto R = static_cast<int16_t>(ccdi::row_height());
    const auto y = static_cast<int16_t>(H - R - 8);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const char* caption = financial_rules ? "Submit Offer" : is_extension ? "Sign Extension" : "Sign Contract";
    // Created before setup runs, because setup switches this button on or off. Both buttons stay
    // outside the grid and so survive each rebuild.
    accept_button = new WM_BUTTON(static_cast<int16_t>(W - 2 * q - 8), y, static_cast<int16_t>(W - q - 8),
                                  static_cast<int16_t>(y + R), skin.get_style_set("DIALOG_BUTTON"),
                                  translate(caption), nullptr, handle_callback, self,
                                  financial_rules ? SUBMIT_COMMAND : SIGN_COMMAND, WM_CLICK_RELEASE);
    add_object(accept_button, true);
    cancel_button = new WM_BUTTON(static_cast<int16_t>(W - q), y, static_cast<int16_t>(W - 1),
                                  static_cast<int16_t>(y + R), skin.get_style_set("DIALOG_BUTTON"),
                                  translate("Cancel"), nullptr, handle_callback, self, CANCEL_COMMAND,
                                  WM_CLICK_RELEASE);
    add_object(cancel_button, true);
    if (!setup())
        error_msgbox("COACH_CONTRACT_DIALOG::COACH_CONTRACT_DIALOG - unable to setup");
}

COACH_CONTRACT_DIALOG::~COACH_CONTRACT_DIALOG() = default;

// The first rule that fails gives the text and leaves enabled false. When enabled comes back true,
// db, the coach and the manager's team have been checked, and accept relies on that when it uses
// the coach without a test of its own.
std::string COACH_CONTRACT_DIALOG::compose_comment(bool* enabled) const
{
    *enabled = false;
    const HUMAN_MANAGER* m = ccdi::manager();
    // The coach is looked up again: he may have been deleted since the dialog opened.
    const COACH* who = db != nullptr ? db->get_coach(coach_id) : nullptr;
    // The stored pointer is only compared here, not followed, so a deleted coach is caught before
    // the lines below use him.
    if (who == nullptr || who != coach)
        return translate("This person is no longer available.");
    if (m == nullptr || m->team_id <= 0 || ccdi::team_of(m->team_id) == nullptr || m->team_id != manager_team_id)
        return translate("You need to manage a team to make contract offers.");
    if (is_extension && ccdi::team_of(coach->team_id) == nullptr)
        return translate("This person has no contract to extend.");
    if (job == 0)
        return translate("You have not offered a job yet.");
    const std::string team_name = db->get_team_name(team_id, false).c_str();
    const int32_t interest = coach->get_team_attractiveness(manager_team_id);
    // An earlier offer from this team limits how often he will answer. With an interest of 50 the
    // limit is 50 / 20 + 2 = 4, so a count of 5 ends the talks.
    if (const COACH_CONTRACT* old = coach->find_contract_offer(manager_team_id))
        if (old->answer_count > interest / 20 + 2)
            return std::string(translate("You had your chance. I lost my interest in working for ")) + team_name +
                   ".";
    // A commissioner skips the test of whether the coach would talk to the team.
    if (!m->is_commissioner() && !coach->would_talk_to_team(team_id))
        return std::string(translate("I have no interest in working for ")) + team_name + ".";
    // The chosen team must still be the manager's own or one of its affiliates.
    if (!is_extension && !m->can_control_team(team_id))
        return translate("You have not offered a job yet.");
    *enabled = true;
    if (!financial_rules)
        return translate("I would like to work for the team!");
    // Asked for the chosen team, so the quote can move when the user switches to an affiliate.
    const COACH_CONTRACT_DEMAND demand = coach->get_contract_demand(team_id, is_extension);
    const LEAGUE* league = ccdi::manager_league();
    const int32_t quote =
        quote_salary(demand.salary, coach->personality_greed, league != nullptr ? league->money_step : 1);
    return std::string(translate("I would sign a ")) + std::to_string(demand.years) + "-" +
           translate(is_extension ? "year extension, for " : "year contract, for ") +
           db->format_money(quote, true).c_str() + translate(" per season.");
}

// Builds the grid from the dialog's fields alone, so whatever must survive a rebuild has to be
// stored in a field first. The old grid goes before the new one is made.
bool COACH_CONTRACT_DIALOG::setup()
{
    ++builds;
    WM_MANAGER* client = get_container();
    if (grid != nullptr)
    {
        remove_object(grid, true, true);
        grid = nullptr;
    }
    const int16_t W = client != nullptr ? client->width : ccdi::WIDTH;
    const int16_t H = client != nullptr ? client->height : ccdi::HEIGHT;
    const int32_t R = ccdi::row_height();
    const int16_t halves[2] = {1, 1};
    const int16_t one[1] = {1};
    // With a height of 250 and rows of 20, the grid ends at 218, four above the buttons, and is
    // given 246 / 20 = 12 rows. The row count is kept at 1 or more.
    grid = new WM_GRID(0, 4, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - R - 12), 2, halves,
                       static_cast<int16_t>(std::max(1, (H - 4) / R)), ccdi::style("GRID_BLUE"),
                       ccdi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const WM_STYLE_SET& title = ccdi::style("PANEL_PROFILE_TITLE");
    const WM_STYLE_SET& left = ccdi::style("GRID_ENTRY_LEFT");
    grid->new_cell_label(0, 0, "", left);
    grid->new_cell_label(1, 0, "", left);
    grid->new_cell_label(0, 1, translate("Select Team"), title);
    grid->new_cell_label(1, 1, translate("Select Job"), title);
    const HUMAN_MANAGER* m = ccdi::manager();
    const TEAM* own = ccdi::team_of(manager_team_id);
    const bool usable = coach != nullptr && m != nullptr && own != nullptr;
    const int32_t list_width = (W - 1) / 2;

    WM_LIST_BOX* teams = ccdi::make_list(this, TEAM_COMMAND, list_width);
    teams->add_item(translate("None Selected"), 0);
    // An extension offers only the coach's own team. Otherwise the list holds the manager's team
    // and those affiliates that can still be found; the item values are team ids, with 0 for none.
    if (is_extension)
    {
        if (const TEAM* his = coach != nullptr ? ccdi::team_of(coach->team_id) : nullptr)
            teams->add_item(ccdi::team_item(*his).c_str(), his->team_id);
    }
    else if (own != nullptr)
    {
        teams->add_item(ccdi::team_item(*own).c_str(), own->team_id);
        for (int32_t k = 0; k < ccdi::MAX_AFFILIATES; ++k)
            if (const TEAM* a = own->affiliates[k] > 0 ? ccdi::team_of(own->affiliates[k]) : nullptr)
                teams->add_item(ccdi::team_item(*a).c_str(), a->team_id);
    }
    teams->select_value(team_id, true);
    teams->set_enabled(usable && !is_extension);
    grid->set_cell(0, 2, teams);

    const TEAM* chosen = ccdi::team_of(team_id);
    bool any_open = false;
    if (chosen != nullptr && !is_extension)
        for (int32_t j = 1; j <= ccdi::STAFF_JOBS; ++j)
            any_open = any_open || chosen->is_staff_job_open(j);
    // For an extension chosen may be null, and the loop below tests is_extension first so as not
    // to touch it. Otherwise an open job proves that chosen is set.
    if (is_extension || any_open)
    {
        WM_LIST_BOX* jobs = ccdi::make_list(this, JOB_COMMAND, list_width);
        jobs->add_item(translate("None Selected"), 0);
        for (int32_t j = 1; j <= ccdi::STAFF_JOBS; ++j)
            if (is_extension || chosen->is_staff_job_open(j))
                jobs->add_item(ccdi::job_text(j).c_str(), j);
        jobs->select_value(job, true);
        jobs->set_enabled(usable && !is_extension);
        grid->set_cell(1, 2, jobs);
    }
    else
    {
        // With no job list to pick from, an earlier choice is dropped, so the comment below asks
        // for a job and the accept button goes off.
        grid->new_cell_label(1, 2, translate(chosen != nullptr ? "No Jobs Available!" : "No Team Selected!"), left);
        job = 0;
    }
    grid->new_cell_label(0, 3, translate("Enter Annual Salary"), title);
    grid->new_cell_label(1, 3, translate("Select Length"), title);
    // Written from the stored amount, which is how a typed salary comes back after a rebuild.
    const std::string salary = db != nullptr ? db->format_money(offer.salary, true).c_str() : "";
    auto* edit = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(list_width), 50, salary.c_str(),
                                  ccdi::style("DIALOG_TEXT_EDIT"), handle_callback,
                                  reinterpret_cast<intptr_t>(this), SALARY_COMMAND);
    // accept reads offer.salary and not this control, so edits have to reach handle_callback.
    edit->notify_changes = true;
    edit->enabled = usable && financial_rules;
    grid->set_cell(0, 4, edit);
    WM_LIST_BOX* length = ccdi::make_list(this, LENGTH_COMMAND, list_width);
    for (int32_t y = 1; y <= 5; ++y)
        length->add_item((std::to_string(y) + " Years").c_str(), y);
    length->select_value(offer.years, true);
    length->set_enabled(usable && financial_rules);
    grid->set_cell(1, 4, length);
    // The remaining rows fill only column 0, which leaves the full width for the coach's comment.
    grid->set_columns(1, one);
    grid->new_cell_label(0, 5, " ", left);
    const std::string from =
        std::string(translate("Comment from ")) + (coach != nullptr ? coach->get_full_name(false).c_str() : "");
    grid->new_cell_label(0, 6, from.c_str(), title);
    bool enabled = false;
    // Must come after the job cell, since that step may reset job to 0 and the comment depends on
    // it.
    comment = compose_comment(&enabled);
    grid->new_cell_label(0, 7, comment.c_str(), left);
    if (accept_button != nullptr)
        accept_button->set_enabled(enabled);
    add_object(grid, true);
    return true;
}

// Rebuilds before the base class handles the frame. The key queue is held only for a peek, so keys
// other than F1 remain for the base, and it is released on both paths before anything else runs.
WM_RESULT_CODE COACH_CONTRACT_DIALOG::monitor()
{
    if (needs_rebuild)
    {
        needs_rebuild = false;
        setup();
    }
    take_key_queue();
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(ccdi::HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return DIALOG_BASE::monitor();
}

// A refusal returns WM_RESULT_NOTHING and leaves the dialog open; a signing or a stored offer
// closes it.
WM_RESULT_CODE COACH_CONTRACT_DIALOG::accept(int32_t command)
{
    // The enabling rules again, as they stand at the click.
    bool enabled = false;
    compose_comment(&enabled);
    if (!enabled)
        return WM_RESULT_NOTHING;
    TEAM* chosen = ccdi::team_of(team_id);
    if (chosen == nullptr)
        return WM_RESULT_NOTHING;
    if (command == SIGN_COMMAND)
    {
        // Signing uses the plain demand for the chosen team, without the greed added to the quote;
        // the salary and length controls are disabled in this mode.
        const COACH_CONTRACT_DEMAND demand = coach->get_contract_demand(team_id, is_extension);
        if (!is_extension)
            chosen->hire_staff_member(coach, job, demand.salary, demand.years);
        else
        {
            // Only the extension fields are written; hire_staff_member is not called, so the job
            // remains as it is.
            coach->contract_extension_salary = demand.salary;
            coach->contract_extension_years = demand.years;
            const std::string line = std::string(translate("Signed ")) +
                                     get_staff_job_string(static_cast<uint8_t>(chosen->get_staff_job(coach->id))).c_str() +
                                     " " + coach->get_html_link_string().c_str() + translate(" to a ") +
                                     std::to_string(demand.years) + translate("-year contract extension.");
            chosen->add_transaction(line.c_str(), true, true);
        }
        // Asks each page area to rebuild, because the pages under the dialog may show the old
        // staff.
        if (app_page_manager != nullptr)
            for (int16_t area = 0; area < app_page_manager->area_count; ++area)
                app_page_manager->request_rebuild(area);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    // A new offer from the same team overwrites the earlier one and keeps its answer_count, which
    // compose_comment holds against the limit. Resetting the count here would let the manager ask
    // without end.
    COACH_CONTRACT* target = coach->find_contract_offer(manager_team_id);
    if (target == nullptr)
    {
        target = new COACH_CONTRACT();
        target->is_extension = is_extension ? 1 : 0;
        target->answer_count = 0;
        coach->contract_offers.add(target);
    }
    if (db != nullptr && db->world != nullptr)
        target->offer_date = db->world->date;
    // Status, waiting days and the answered mark start over, also when an earlier offer is reused.
    target->status = 0;
    target->waiting_days = 0;
    target->salary = std::max<int32_t>(offer.salary, 0);
    target->years = static_cast<uint8_t>(std::clamp<int32_t>(offer.years, 1, 5));
    target->job = job;
    target->hiring_team_id = team_id;
    target->offering_team_id = manager_team_id;
    target->answered = 0;
    target->coach_id = coach->id;
    // Comes last because it is computed on the offer itself, after the terms are filled in.
    target->offer_value = target->get_offer_value(*coach);
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

// Static, so the dialog arrives as the owner value given to each control. A missing object is
// reported in an error box, while a missing owner is ignored silently.
WM_RESULT_CODE COACH_CONTRACT_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command)
{
    auto* dialog = reinterpret_cast<COACH_CONTRACT_DIALOG*>(owner);
    if (object == nullptr)
    {
        error_msgbox("COACH_CONTRACT_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    if (dialog == nullptr)
        return WM_RESULT_NOTHING;
    switch (command)
    {
    case SIGN_COMMAND:
        // Signing without financial rules only; the button's command is fixed at opening.
        return dialog->financial_rules ? WM_RESULT_NOTHING : dialog->accept(SIGN_COMMAND);
    case SUBMIT_COMMAND:
        return dialog->financial_rules ? dialog->accept(SUBMIT_COMMAND) : WM_RESULT_NOTHING;
    case CANCEL_COMMAND:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case JOB_COMMAND:
    case TEAM_COMMAND:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
        {
            // The lists are disabled for an extension; this also keeps team and job fixed if a
            // call still arrives.
            if (dialog->is_extension)
                return WM_RESULT_NOTHING;
            (command == JOB_COMMAND ? dialog->job : dialog->team_id) = list->selected_value;
            // Only a flag, because the list making this call sits in the grid that setup removes.
            dialog->needs_rebuild = true;
        }
        return WM_RESULT_NOTHING;
    case LENGTH_COMMAND:
        // No rebuild is needed, as the coach's comment does not depend on the offered length.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
            dialog->offer.years = static_cast<uint8_t>(std::clamp<int32_t>(list->selected_value, 1, 5));
        return WM_RESULT_NOTHING;
    case SALARY_COMMAND:
        // An amount below zero is stored as 0. The grid is not rebuilt, so the field is not
        // replaced while the user types.
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object); edit != nullptr && db != nullptr)
        {
            KWEL_STRING text(edit->text.c_str());
            dialog->offer.salary = std::max<int32_t>(db->parse_money(text), 0);
        }
        return WM_RESULT_NOTHING;
    default:
        return WM_RESULT_NOTHING;
    }
}

// Does nothing if the coach, the page manager or the current area's container is missing. The
// container receives the new dialog, which later leaves by returning WM_RESULT_CLOSE_TOP_LEVEL.
void open_coach_contract_dialog(int32_t coach_id, bool extension)
{
    COACH* coach = db != nullptr ? db->get_coach(coach_id) : nullptr;
    WM_PAGE_MANAGER* m = app_page_manager;
    if (coach == nullptr || m == nullptr)
        return;
    WM_MANAGER* container = m->get_area_container(m->current_area_index);
    if (container == nullptr)
        return;
    container->add_top_level_object(new COACH_CONTRACT_DIALOG(coach, extension), false);
}
