// The coach page's task list, shown for a scout of the manager's own team: his current
// task, his queued tasks and the task he falls back to, each editable here; the daily
// routine works through them.
#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/core/wm_page_manager.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_task.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

namespace coach_task_list_tab_impl
{
// Commands that the widgets of this tab send to handle_task_command. Except for TASK_ADD, those
// starting with TASK_ carry the index of the queued task as their parameter.
enum : int32_t
{
    TASK_ADD = 10,
    TASK_TYPE = 11,
    TASK_SUBJECT = 12,
    TASK_DELETE = 13,
    TASK_REPORT = 14,
    TASK_MAKE_CURRENT = 15,
    IDLE_TYPE = 16,
    IDLE_SUBJECT = 17,
    IDLE_CLEAR = 18,
    IDLE_REPORT = 19,
    CURRENT_CLEAR = 20,
    CYCLE = 22,
    CLEAR_LIST = 23,
};

// Indexed by the task type itself, so the order must follow the numbers of the SCOUTING_TASK_
// values. The type lists also use the index as the value they store in a task.
constexpr const char* TYPE_TEXTS[11] = {"Scout Player",        "Scout Team",        "Scout Organization",
                                        "Scout League",        "Scout Draft Class", "Scout Nation",
                                        "Quick-Scout Team",    "Quick-Scout Player", "Quick-Scout Organization",
                                        "Quick-Scout League",  "Scouting Opponent"};
// The types a queued task can be given, as indexes into TYPE_TEXTS. Draft class (4), nation (5),
// quick player (7) and opponent (10) are left out; the idle task's list adds the opponent, and at
// times the nation, by itself.
constexpr int32_t QUEUED_TYPES[7] = {0, 1, 2, 3, 6, 8, 9};

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Never returns 0, which matters because the frame height is divided by it.
int32_t row_height()
{
    const int32_t r = get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT");
    return r > 0 ? r : 20;
}

// These three tests tell what a task's data number refers to: a player id, a team id or a league
// id. The subject lists and the line for the current task both rely on them.
bool is_player_type(int32_t t)
{
    return t == SCOUTING_TASK_PLAYER || t == SCOUTING_TASK_QUICK_PLAYER;
}
bool is_team_type(int32_t t)
{
    return t == SCOUTING_TASK_TEAM || t == SCOUTING_TASK_ORGANIZATION || t == SCOUTING_TASK_QUICK_TEAM ||
           t == SCOUTING_TASK_QUICK_ORGANIZATION;
}
// The draft class isn't included although its data is a league id too; the line for the current
// task checks for it separately.
bool is_league_type(int32_t t)
{
    return t == SCOUTING_TASK_LEAGUE || t == SCOUTING_TASK_QUICK_LEAGUE;
}

// For position 1 the pitcher's role replaces the position, so that pitchers can be told apart in
// the list.
std::string player_text(const PLAYER& p)
{
    const std::string pos = p.position == 1 ? get_pitcher_role_string(static_cast<uint8_t>(p.role), false).c_str()
                                            : get_position_string(static_cast<uint8_t>(p.position), false).c_str();
    return pos + " " + p.get_first_name() + " " + p.get_last_name();
}

std::string days_text(int32_t days)
{
    return std::to_string(days) + translate(" day(s)");
}

// Turns a command's parameter into a task and gives null when the index is outside the queue. The
// idle row's widgets pass the queue length on purpose, which is one past the last entry, and so
// never hit a queued task.
COACH_TASK* queued(COACH* coach, int32_t index)
{
    return index >= 0 && index < coach->task_queue.count ? static_cast<COACH_TASK*>(coach->task_queue.items[index])
                                                         : nullptr;
}

// The leagues in the lists' order: the manager's own first, then the world's, no
// deleted league and none twice.
std::vector<const LEAGUE*> listed_leagues()
{
    std::vector<const LEAGUE*> out;
    const HUMAN_MANAGER* m = db != nullptr ? db->current_manager : nullptr;
    // Placed first so that the manager finds his own league at the top. If the world holds A, B
    // and C and his is B, the result is B, A, C.
    if (const LEAGUE* own = m != nullptr && m->league_id > 0 ? db->get_league(m->league_id) : nullptr;
        own != nullptr && !own->deleted)
        out.push_back(own);
    if (db != nullptr && db->world != nullptr)
        for (int32_t i = 0; i < db->world->leagues.count; ++i)
            if (const auto* l = static_cast<const LEAGUE*>(db->world->leagues.items[i]);
                l != nullptr && !l->deleted && std::find(out.begin(), out.end(), l) == out.end())
                out.push_back(l);
    return out;
}
} // namespace coach_task_list_tab_impl

namespace coach_tlti = coach_task_list_tab_impl;

// Changes the coach's tasks in place. It answers with a page rebuild when other cells depend on
// the change, such as a subject list, a duration or the numbering, and with nothing for check
// boxes, which already show their new state. The team check is made here again, so a command is
// refused even if the page was built under other conditions.
WM_RESULT_CODE COACH_PAGE::handle_task_command(WM_SCREEN_OBJECT* object, int32_t command, int32_t parameter)
{
    COACH* coach = get_coach();
    const HUMAN_MANAGER* m = db != nullptr ? db->current_manager : nullptr;
    // Only a scout of the manager's own team takes orders from this page.
    if (coach == nullptr || m == nullptr || coach->team_id == 0 || coach->team_id != m->team_id)
        return WM_RESULT_NOTHING;
    int32_t value = 0;
    // The chosen entry comes from the list box itself, as the parameter is already taken by the
    // queue index. For any other kind of sender the value stays 0.
    if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
        value = list->selected_value;
    const auto* check = dynamic_cast<WM_CHECK_BOX*>(object);
    const uint8_t checked = check != nullptr && check->checked ? 1 : 0;
    // Looked up for every command, but only the TASK_ cases use it. Commands that send 0 as a
    // filler, such as IDLE_CLEAR, may find the first queued task here and leave it alone.
    COACH_TASK* task = coach_tlti::queued(coach, parameter);
    switch (command)
    {
    case coach_tlti::TASK_ADD:
        // A new task starts as scouting the coach's own team, so it has a valid type and subject
        // before the manager changes either.
        coach->add_scouting_task(SCOUTING_TASK_TEAM, coach->team_id);
        return WM_RESULT_RECREATE_PAGE;
    case coach_tlti::TASK_TYPE:
        if (task != nullptr)
        {
            // The old subject can't survive a new type, because the same number would now be read
            // as another kind of id. The duration goes back to 0 until a subject is chosen.
            task->type = value;
            task->data = 0;
            task->days_left = 0;
            task->send_report = 1;
        }
        return WM_RESULT_RECREATE_PAGE;
    case coach_tlti::TASK_SUBJECT:
        if (task != nullptr)
        {
            task->data = value;
            // The duration depends on the scout, the type and the subject together, so it is
            // worked out again with each new subject.
            task->days_left = get_scouting_days(coach->id, task->type, value);
        }
        return WM_RESULT_RECREATE_PAGE;
    case coach_tlti::TASK_DELETE:
        if (task != nullptr)
        {
            // The pointer leaves the queue before the task is freed, so the queue never holds a
            // dangling entry. The task was fetched beforehand, as the index no longer leads to it
            // after the removal.
            coach->task_queue.remove_at(parameter);
            delete task;
        }
        // The rebuild is needed for more than the looks: the widgets carry queue indexes. After
        // entry 1 of three is deleted, the former entry 2 answers to index 1.
        return WM_RESULT_RECREATE_PAGE;
    case coach_tlti::TASK_REPORT:
        if (task != nullptr)
            task->send_report = checked;
        return WM_RESULT_NOTHING;
    case coach_tlti::TASK_MAKE_CURRENT:
        if (task != nullptr)
        {
            // Copies the values and leaves the task in the queue, so later edits of the queued
            // task don't reach the current one.
            coach->current_task.type = task->type;
            coach->current_task.data = task->data;
            coach->current_task.days_left = task->days_left;
            coach->current_task.send_report = task->send_report;
            // queue_position has 16 bits; the cap keeps a larger index from wrapping to a negative
            // number. The index can't be negative here because queued found a task for it.
            coach->queue_position = static_cast<int16_t>(std::min(parameter, 32767));
        }
        return WM_RESULT_RECREATE_PAGE;
    case coach_tlti::IDLE_TYPE:
        // Same reset as for a queued task: the subject belongs to the old type and is dropped with
        // it.
        coach->idle_task.type = value;
        coach->idle_task.data = 0;
        coach->idle_task.days_left = 0;
        coach->idle_task.send_report = 1;
        return WM_RESULT_RECREATE_PAGE;
    case coach_tlti::IDLE_SUBJECT:
        coach->idle_task.data = value;
        // Uses the type already stored in the idle task, so a type has to be set before its
        // subject.
        coach->idle_task.days_left = get_scouting_days(coach->id, coach->idle_task.type, value);
        return WM_RESULT_RECREATE_PAGE;
    case coach_tlti::IDLE_CLEAR:
        // Type 0 is a real type, "Scout Player" in TYPE_TEXTS. A cleared idle task therefore shows
        // up as player scouting with no subject, 0 days and no report.
        coach->idle_task.type = 0;
        coach->idle_task.data = 0;
        coach->idle_task.send_report = 0;
        coach->idle_task.days_left = 0;
        return WM_RESULT_RECREATE_PAGE;
    case coach_tlti::IDLE_REPORT:
        coach->idle_task.send_report = checked;
        return WM_RESULT_NOTHING;
    case coach_tlti::CURRENT_CLEAR:
        coach->current_task.type = 0;
        coach->current_task.data = 0;
        coach->current_task.send_report = 0;
        coach->current_task.days_left = 0;
        return WM_RESULT_RECREATE_PAGE;
    case coach_tlti::CYCLE:
        coach->cycle_task_queue = checked;
        return WM_RESULT_NOTHING;
    case coach_tlti::CLEAR_LIST:
        coach->clear_task_queue();
        return WM_RESULT_RECREATE_PAGE;
    default:
        return WM_RESULT_NOTHING;
    }
}

// Lays out one grid from top to bottom: the current task, the queue, the line to add a task, the
// cycle option and the idle task. Nothing is kept between builds; each one reads the coach's tasks
// anew, and the widgets report back through the page's callback to handle_task_command.
void COACH_PAGE::create_task_list_tab()
{
    // Cleared before the early return, so that no pointer to the grid of an earlier build remains
    // when nothing is built.
    task_grid = nullptr;
    task_guard_text.clear();
    COACH* coach = get_coach();
    if (coach == nullptr || frame == nullptr)
        return;
    const int32_t W = frame->get_centre_width();
    const int32_t H = frame->get_centre_height();
    const int32_t R = coach_tlti::row_height();
    const HUMAN_MANAGER* m = db->current_manager;
    const int16_t one[1] = {1};
    // The same condition under which handle_task_command refuses orders. The tab then consists of
    // a single row with the explanation, and its text is also kept in task_guard_text.
    if (coach->team_id == 0 || m == nullptr || coach->team_id != m->team_id)
    {
        auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(R - 1), 1, one, 1,
                                 coach_tlti::style("GRID_BLUE_LINES_FILL_LINES"), coach_tlti::style("TABLE_SCROLLBAR"),
                                 nullptr, 0, 0);
        task_guard_text = translate("You can only set a task list for coaches on your team!");
        grid->new_cell_label(0, 0, task_guard_text.c_str(), coach_tlti::style("GRID_TITLE_LEFT"));
        frame->add_object(grid, true);
        task_grid = grid;
        return;
    }
    const int16_t widths[6] = {1, 2, 3, 1, 1, -80};
    // The rows per page are those that fit the frame: a height of 600 with rows of 20 gives 30.
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 6, widths,
                             static_cast<int16_t>(std::max(1, H / R)), coach_tlti::style("GRID_BLUE_LINES_FILL_LINES"),
                             coach_tlti::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const WM_STYLE_SET& left = coach_tlti::style("GRID_ENTRY_LEFT");
    const WM_STYLE_SET& link = coach_tlti::style("GRID_ENTRY_BUTTON");
    const WM_STYLE_SET& small = coach_tlti::style("PANEL_BUTTON_SMALL");
    // The current task and the queue share these headings, so their columns line up; only the
    // first caption differs.
    const auto headings = [&](int32_t row, const char* first)
    {
        grid->new_cell_label(0, row, translate(first), coach_tlti::style("GRID_TITLE_LEFT"));
        grid->new_cell_label(1, row, translate("Task Type"), coach_tlti::style("GRID_TITLE_LEFT"));
        grid->new_cell_label(2, row, translate("Scouting Subject"), coach_tlti::style("GRID_TITLE"));
        grid->new_cell_label(3, row, translate("Duration"), coach_tlti::style("GRID_TITLE"));
        grid->new_cell_label(4, row, translate("Report"), coach_tlti::style("GRID_TITLE"));
        grid->new_cell_label(5, row, "", coach_tlti::style("GRID_TITLE"));
    };
    const auto make_list = [&](int32_t command, int32_t parameter)
    {
        // Starts empty, and the caller adds the items. The command and the parameter come back
        // with each choice, which is how the handler knows which task was edited.
        return new WM_LIST_BOX(0, 0, 0, static_cast<int16_t>(R - 3), 0, 0, nullptr, -1,
                               coach_tlti::style("DIALOG_LIST_BOX_BUTTON"), coach_tlti::style("DIALOG_LIST_BOX_POPUP"),
                               0, &coach_tlti::style("DIALOG_LIST_BOX_ITEM"),
                               &coach_tlti::style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr,
                               page_handle_callback, command, parameter, nullptr);
    };
    // The subject list of a task's type; null for a type without one.
    const auto subject_list = [&](int32_t type, int32_t selected, int32_t command, int32_t parameter,
                                  bool nations) -> WM_LIST_BOX*
    {
        // Stays null for a type that none of the branches serves, so callers must test the result
        // before placing it in a cell.
        WM_LIST_BOX* list = nullptr;
        if (coach_tlti::is_player_type(type))
        {
            list = make_list(command, parameter);
            // Each kind of subject list opens with a prompt whose value is 0. That matches the
            // data of 0 left by a change of type, so a task without a subject shows the prompt.
            list->add_item(translate("Select Player from Shortlist"), 0);
            for (int32_t i = 0; i < m->player_shortlist.count; ++i)
                if (const auto* p = static_cast<const PLAYER*>(m->player_shortlist.items[i]))
                    list->add_item(coach_tlti::player_text(*p).c_str(), p->id);
        }
        else if (coach_tlti::is_team_type(type))
        {
            list = make_list(command, parameter);
            list->add_item(translate("Select Team"), 0);
            // An organization is represented by its top club, so teams with a parent team are left
            // out for these two types.
            const bool tops_only =
                type == SCOUTING_TASK_ORGANIZATION || type == SCOUTING_TASK_QUICK_ORGANIZATION;
            // Going through the leagues on the outside groups the teams by league, with the
            // manager's own league first. It costs a full pass over the teams for each league.
            for (const LEAGUE* l : coach_tlti::listed_leagues())
                for (int32_t i = 0; i < db->teams.count; ++i)
                    if (const auto* t = static_cast<const TEAM*>(db->teams.items[i]);
                        t != nullptr && t->league_id == l->league_id && t->deleted == 0 &&
                        (!tops_only || t->parent_team_id == 0))
                        list->add_item((std::string(db->get_team_name(t->team_id, true).c_str()) + " (" +
                                        l->abbr.c_str() + ")")
                                           .c_str(),
                                       t->team_id);
        }
        else if (coach_tlti::is_league_type(type))
        {
            list = make_list(command, parameter);
            list->add_item(translate("Select League"), 0);
            for (const LEAGUE* l : coach_tlti::listed_leagues())
                list->add_item(l->name.c_str(), l->league_id);
        }
        else if (nations && type == SCOUTING_TASK_NATION && db->world != nullptr)
        {
            // Reached only from the idle row, the one caller that passes true for nations.
            list = make_list(command, parameter);
            list->add_item(translate("Select Nation"), 0);
            for (int32_t i = 0; i < db->world->nations.count; ++i)
                if (const auto* n = static_cast<const NATION*>(db->world->nations.items[i]))
                    list->add_item(n->name.c_str(), n->nation_id);
        }
        // The selection comes last because the entry to be selected has to be in the list already.
        if (list != nullptr)
            list->select_value(selected, true);
        return list;
    };

    headings(0, "Current Task");
    const COACH_TASK& current = coach->current_task;
    // The busy flag decides and not the type, since type 0 is an ordinary task and can't stand for
    // idle.
    if (current.busy == 0)
        grid->new_cell_label(0, 1, translate("Idle"), left);
    else
    {
        // Counts the columns as cells are added, from the state on the left to the "Clear" button.
        int16_t c = 0;
        grid->new_cell_label(c++, 1, translate("Busy"), left);
        const int32_t t = current.type;
        // The type is checked against the eleven texts before it is used as an index; a number
        // outside 0 to 10 gives an empty cell.
        grid->new_cell_label(c++, 1, t >= 0 && t <= 10 ? translate(coach_tlti::TYPE_TEXTS[t]) : "", left);
        if (coach_tlti::is_player_type(t))
        {
            // The current task can't be edited here, so its subject is a link and not a list.
            // -1005 here and -1004 below are the values of COACH_GLOBAL_OPEN_PLAYER and
            // COACH_GLOBAL_OPEN_TEAM.
            if (const PLAYER* p = db->get_player(current.data))
                grid->new_cell_button(c++, 1, coach_tlti::player_text(*p).c_str(), link,
                                      APP_FRAMEWORK::global_handle_callback, -1005, p->id, WM_CLICK_RELEASE);
        }
        else if (coach_tlti::is_team_type(t))
        {
            if (current.data > 0 && db->get_team(current.data) != nullptr)
                grid->new_cell_button(c++, 1, db->get_team_name(current.data, true).c_str(), link,
                                      APP_FRAMEWORK::global_handle_callback, -1004, current.data, WM_CLICK_RELEASE);
        }
        else if (t == SCOUTING_TASK_LEAGUE || t == SCOUTING_TASK_DRAFT_CLASS || t == SCOUTING_TASK_QUICK_LEAGUE)
        {
            // For a draft class the data is the id of the league that holds the draft, so the
            // league's name is shown with " Draft" after it.
            if (const LEAGUE* l = current.data > 0 ? db->get_league(current.data) : nullptr)
                grid->new_cell_label(
                    c++, 1, (std::string(l->name.c_str()) + (t == SCOUTING_TASK_DRAFT_CLASS ? " Draft" : "")).c_str(),
                    left);
        }
        else if (t == SCOUTING_TASK_NEXT_OPPONENT)
            grid->new_cell_label(c++, 1, translate("Next Opponent"), left);
        else if (t == SCOUTING_TASK_NATION)
        {
            if (const NATION* n = db->find_nation(current.data))
                grid->new_cell_button(c++, 1, n->name.c_str(), link, APP_FRAMEWORK::global_handle_callback, -1012,
                                      n->nation_id, WM_CLICK_RELEASE);
        }
        grid->new_cell_label(c++, 1, coach_tlti::days_text(current.days_left).c_str(), left);
        grid->new_cell_label(c++, 1, translate(current.send_report != 0 ? "Send Report" : "No Report"), left);
        grid->new_cell_button(c, 1, translate("Clear"), small, page_handle_callback, coach_tlti::CURRENT_CLEAR, 0,
                              WM_CLICK_RELEASE);
    }
    headings(2, "Task List");
    // All rows below are counted from this length. With two tasks they stand in rows 3 and 4, "Add
    // Task" in 5, the cycle option in 6 and the idle task in 8, with row 7 left empty.
    const int32_t n = coach->task_queue.count;
    for (int32_t i = 0; i < n; ++i)
    {
        const COACH_TASK* task = coach_tlti::queued(coach, i);
        const int32_t row = 3 + i;
        int16_t c = 0;
        // Numbered from 1 for the reader, while the commands carry i counted from 0: "Task #1"
        // sends 0. The star marks the entry at queue_position.
        std::string caption = std::string(translate("Task #")) + std::to_string(i + 1);
        if (i == coach->queue_position)
            caption += " *";
        // The caption doubles as the button that makes this task the current one.
        grid->new_cell_button(c++, row, caption.c_str(), link, page_handle_callback, coach_tlti::TASK_MAKE_CURRENT, i,
                              WM_CLICK_RELEASE);
        WM_LIST_BOX* types = make_list(coach_tlti::TASK_TYPE, i);
        for (int32_t k : coach_tlti::QUEUED_TYPES)
            types->add_item(translate(coach_tlti::TYPE_TEXTS[k]), k);
        types->select_value(task->type, true);
        grid->set_cell(c++, row, types);
        // Nations are switched off here, in keeping with QUEUED_TYPES, which doesn't offer them to
        // queued tasks.
        if (WM_LIST_BOX* subject = subject_list(task->type, task->data, coach_tlti::TASK_SUBJECT, i, false))
            grid->set_cell(c++, row, subject);
        grid->new_cell_label(c++, row, coach_tlti::days_text(task->days_left).c_str(), left);
        auto* report = new WM_CHECK_BOX(0, 0, coach_tlti::style("DIALOG_CHECK_BOX"), translate("Send Report"),
                                        page_handle_callback, coach_tlti::TASK_REPORT, i);
        report->set_checked(task->send_report != 0);
        grid->set_cell(c++, row, report);
        grid->new_cell_button(c, row, translate("Delete"), small, page_handle_callback, coach_tlti::TASK_DELETE, i,
                              WM_CLICK_RELEASE);
    }
    grid->new_cell_button(0, n + 3, translate("Add Task"), small, page_handle_callback, coach_tlti::TASK_ADD, 0,
                          WM_CLICK_RELEASE);
    // The check box gets a row of a single column for its long caption. The six columns must be
    // set again afterwards, or the idle row would have no cells for its other parts.
    grid->set_columns(1, one);
    auto* cycle = new WM_CHECK_BOX(0, 0, coach_tlti::style("DIALOG_CHECK_BOX"), translate("Cycle Tasklist"),
                                   page_handle_callback, coach_tlti::CYCLE, 0);
    cycle->set_checked(coach->cycle_task_queue != 0);
    grid->set_cell(0, n + 4, cycle);
    grid->set_columns(6, widths);
    const int32_t idle_row = n + 6;
    int16_t c = 0;
    grid->new_cell_label(c++, idle_row, translate("Task if Idle"), left);
    // The parameter n is the queue length, an index that queued answers with null. The idle
    // commands work on idle_task and don't need it.
    WM_LIST_BOX* idle_types = make_list(coach_tlti::IDLE_TYPE, n);
    for (int32_t k : coach_tlti::QUEUED_TYPES)
        idle_types->add_item(translate(coach_tlti::TYPE_TEXTS[k]), k);
    // The opponent isn't in QUEUED_TYPES and is offered only for the idle task. It has no subject
    // list, so choosing the type is enough.
    idle_types->add_item(translate("Scout upcoming Opponent"), SCOUTING_TASK_NEXT_OPPONENT);
    // Scouting a nation is offered only while the world's hidden_players is set.
    if (db->world != nullptr && db->world->hidden_players != 0)
        idle_types->add_item(translate("Scout Nation"), SCOUTING_TASK_NATION);
    idle_types->select_value(coach->idle_task.type, true);
    grid->set_cell(c++, idle_row, idle_types);
    if (WM_LIST_BOX* subject =
            subject_list(coach->idle_task.type, coach->idle_task.data, coach_tlti::IDLE_SUBJECT, n, true))
        grid->set_cell(c++, idle_row, subject);
    grid->new_cell_label(c++, idle_row, coach_tlti::days_text(coach->idle_task.days_left).c_str(), left);
    auto* idle_report = new WM_CHECK_BOX(0, 0, coach_tlti::style("DIALOG_CHECK_BOX"), translate("Send Report"),
                                         page_handle_callback, coach_tlti::IDLE_REPORT, n);
    idle_report->set_checked(coach->idle_task.send_report != 0);
    grid->set_cell(c++, idle_row, idle_report);
    grid->new_cell_button(c, idle_row, translate("Clear"), small, page_handle_callback, coach_tlti::IDLE_CLEAR, 0,
                          WM_CLICK_RELEASE);
    frame->add_object(grid, true);
    task_grid = grid;
    // Stands in the frame's bottom area and not in the grid, so it isn't part of the rows that
    // grow with the queue. It empties the queue; the idle task has its own "Clear" button.
    frame->add_bottom_object(new WM_BUTTON(0, 0, -1, -1, coach_tlti::style("PANEL_ACTION_BUTTON"),
                                           translate("Clear Tasklist"), nullptr, page_handle_callback,
                                           coach_tlti::CLEAR_LIST, 0, WM_CLICK_RELEASE));
}
