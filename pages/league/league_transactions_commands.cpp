// What the transactions page does with its commands: tab changes, the News tab, the
// draft lists, the scouting questions, the trade screen, the table buttons and the
// commissioner's actions. A command that changes the game checks, when it acts, that
// the user may do it: the trade screen's commands act only on the open trade between
// the manager's club and the second club the screen showed, the decisions only when
// the deal as it stands now would enable them, the commissioner's actions only in
// commissioner mode and the scouting commands only for a scout of the manager's
// organisation. A refused command changes nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/select_file_dialog.h"
#include "dialogs/league/import_historical_dialog.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_list_box.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/rule5_draft.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/league/draft_lists_tab.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league/trade_summary.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/team/team_page_settings.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/translation.h"

// Runs the page's commands through two entry points: handle_page takes tab clicks and command
// numbers with a value, handle_callback takes the trade screen's lists and cash fields and the
// import dialogs' buttons. A question works in two steps: one command shows a box, its OK sends a
// second command, and the target waits in between in scout_coach_id or revoke_target. Because time
// passes between the two, the second command looks its target up and checks the user's rights
// anew. Edits of the open trade get it from get_acting_trade, and a null from there means that
// nothing is changed. Changes become visible through rebuild, which asks the page manager for the
// page's area again.
int32_t trade_team_list_league = 0;

namespace league_transactions_commands_impl
{
// The player or coach of the last withdraw question, kept until its answer.
int32_t revoke_target = 0;

HUMAN_MANAGER* user()
{
    return db != nullptr ? db->current_manager : nullptr;
}

// A manager without a club (team_id of 0 or less) gives null, just like a missing database. A
// non-null result therefore also proves that db is set, and callers that have tested it go on to
// use db without a test of their own.
TEAM* manager_team()
{
    const HUMAN_MANAGER* u = user();
    return u != nullptr && u->team_id > 0 ? db->get_team(u->team_id) : nullptr;
}

// Without a database or a current manager the answer is false, so the commissioner's commands are
// refused then.
bool is_commissioner()
{
    const HUMAN_MANAGER* u = user();
    return u != nullptr && u->is_commissioner();
}

// Any non-zero mode counts as online; with no world loaded the game counts as offline.
bool is_online()
{
    return db != nullptr && db->world != nullptr && db->world->online_league_mode != 0;
}

// Hands the given result back so that a command can ask for the redraw and return in one
// statement. Commands sent by a question's OK pass WM_RESULT_CLOSE_TOP_LEVEL.
WM_RESULT_CODE rebuild(LEAGUE_TRANSACTIONS_PAGE* page, WM_RESULT_CODE result = WM_RESULT_NOTHING)
{
    if (page->manager != nullptr)
        page->manager->request_rebuild(static_cast<int16_t>(page->area));
    return result;
}

// A scout of the manager's organisation: on its staff as scouting director or scout,
// not retired and not deleted.
COACH* find_own_scout(int32_t coach_id)
{
    TEAM* own = manager_team();
    COACH* coach = db != nullptr && coach_id > 0 ? db->get_coach(coach_id) : nullptr;
    if (own == nullptr || coach == nullptr || coach->is_deleted() || coach->retired != 0)
        return nullptr;
    // An organisation is named by its parent club's id, or by the club's own id when it has no
    // parent. An affiliate with id 45 and parent 12 gives 12, and so does club 12 itself.
    const int32_t organization = own->parent_team_id != 0 ? own->parent_team_id : own->team_id;
    TEAM* his = db->get_team(coach->team_id);
    // A coach whose club isn't found gets 0. The comparison below then sends him away, which is
    // also what keeps the null pointer from being used in the loop.
    const int32_t his_organization =
        his == nullptr ? 0 : (his->parent_team_id != 0 ? his->parent_team_id : his->team_id);
    if (his_organization != organization)
        return nullptr;
    // Being assigned to the club isn't enough: one of its scouting slots must name this coach. The
    // loop needs the job numbers from the scouting director to the fifth scout to be consecutive.
    for (int32_t job = STAFF_JOB_SCOUTING_DIRECTOR; job <= STAFF_JOB_SCOUT_5; ++job)
        if (const int32_t* slot = his->get_staff_slot(job); slot != nullptr && *slot == coach->id)
            return coach;
    return nullptr;
}

std::string piece(const char* text)
{
    return translate(text);
}

// The scouting question of a command (3000001 .. 4999999): "already" or a question
// whose OK does the work.
void ask_scouting_question(LEAGUE_TRANSACTIONS_PAGE* page, int32_t command)
{
    // The coach id is added to the command's base. With the bases 3000000 and 4000000 that the
    // range above implies, 3000057 sends coach 57 to scout and 4000057 lets him quick-scout.
    const bool quick = command > LEAGUE_TRANSACTIONS_PAGE::COMMAND_QUICK_SCOUT;
    const int32_t coach_id = command - (quick ? LEAGUE_TRANSACTIONS_PAGE::COMMAND_QUICK_SCOUT
                                              : LEAGUE_TRANSACTIONS_PAGE::COMMAND_SEND_SCOUT);
    COACH* scout = find_own_scout(coach_id);
    if (scout == nullptr)
        return;
    // The OK command carries no coach id, so the scout is remembered on the page and looked up
    // again when the answer comes.
    page->scout_coach_id = scout->id;
    const int32_t league_id = page->league_id;
    const std::string league_name = db->get_league_name(league_id).c_str();
    const std::string abbr = db->get_league_abbr(league_id).c_str();
    const std::string name = scout->get_full_name(false).c_str();
    const COACH_TASK& task = scout->current_task;
    // Quick scouting concerns the league on whatever tab it is asked; only the ordinary command
    // turns to the draft pool when tab 4 is open.
    const bool draft_pool = !quick && page->tab_item_id == 4;
    const int32_t kind = draft_pool ? SCOUTING_TASK_DRAFT_CLASS : quick ? SCOUTING_TASK_QUICK_LEAGUE : SCOUTING_TASK_LEAGUE;
    // For the draft pool and the ordinary league job, a task with no days left no longer counts as
    // running and may be ordered again. The quick job is compared with an ordinary scouting of the
    // same league and ignores the days left.
    bool already;
    if (draft_pool)
        already = task.busy && task.type == SCOUTING_TASK_DRAFT_CLASS && task.data == league_id && task.days_left >= 1;
    else if (!quick)
        already = task.busy && task.type == SCOUTING_TASK_LEAGUE && task.data == league_id && task.days_left >= 1;
    else
        already = task.busy && task.type == SCOUTING_TASK_LEAGUE && task.data == league_id;
    if (already)
    {
        const std::string text = league_name +
                                 piece(draft_pool ? " draft pool is already being scouted by " : " is already being scouted by ") +
                                 name + "!";
        page->message_box_ok_help(translate("Information"), text.c_str(), 30000017);
        return;
    }
    std::string text;
    // A scout busy with something else isn't refused. His present task is put in front of the
    // question, so the user reads it before answering.
    if (task.busy)
        text = std::string(scout->get_task_description().c_str()) + " ";
    text += piece("Send ") + name + piece(quick ? " to quick-scout the " : " to scout the ") + abbr +
            piece(draft_pool ? " draft pool?" : "?");
    // The number goes in after translation, so a translation may place %n where its grammar wants
    // it, and one without %n is shown unchanged. With 12 days the English text becomes " This
    // would take 12 day(s).".
    std::string days = piece(" This would take %n day(s).");
    const size_t at = days.find("%n");
    if (at != std::string::npos)
        days.replace(at, 2, std::to_string(get_scouting_days(scout->id, kind, league_id)));
    text += days;
    // The kind of job is carried by the OK command itself, so it needn't be stored on the page
    // along with the scout.
    const int32_t ok = draft_pool ? LEAGUE_TRANSACTIONS_PAGE::COMMAND_SCOUT_DRAFT_POOL
                       : quick    ? LEAGUE_TRANSACTIONS_PAGE::COMMAND_QUICK_SCOUT_LEAGUE
                                  : LEAGUE_TRANSACTIONS_PAGE::COMMAND_SCOUT_LEAGUE;
    page->message_box_ok_cancel(translate("Question"), text.c_str(), ok, -5, -1);
}

// The draft the draft-list commands work on: the one the draft tabs showed last.
DRAFT* list_draft(LEAGUE_TRANSACTIONS_PAGE* page)
{
    if (page->shown_draft != nullptr)
        return page->shown_draft;
    // The fallback is the draft held inside the page's league. The caller gets a pointer into that
    // league and must not delete it.
    LEAGUE* league = db != nullptr ? db->get_league(page->league_id) : nullptr;
    return league != nullptr ? &league->draft : nullptr;
}

// Position 1 is the pitcher, where the role must agree as well. Two players at position 6 match
// whatever their roles, while two pitchers with different roles don't.
bool same_position(const PLAYER* a, const PLAYER* b)
{
    if (a->position != b->position)
        return false;
    return a->position != 1 || a->role == b->role;
}

void fill_round_from_suggestions(TEAM* team, DRAFT* draft, int32_t round)
{
    // Without a draft this list stays empty, and the call below then only clears the round.
    PTRARRAY suggested(50);
    if (draft != nullptr)
        draft->list_suggested_players(draft->list_team_needs(round), draft->get_value_criterion(round), round,
                                      &suggested);
    LEAGUE_TRANSACTIONS_PAGE::fill_draft_list_round(team, round, suggested);
}

// Gives 0 without a draft, so loops that run from round 1 up to this count do nothing.
int32_t count_list_rounds(LEAGUE_TRANSACTIONS_PAGE* page)
{
    const DRAFT* draft = list_draft(page);
    return draft != nullptr ? draft->rounds : 0;
}

// A money text read back as format_money wrote it: the nearest stored amount whose text
// is the one entered, so entering the shown amount again changes nothing.
bool read_money(const char* entered, int32_t* amount)
{
    std::string text = entered != nullptr ? entered : "";
    // A null, empty or blank text is read as 0, so emptying the field takes the cash out of the
    // offer.
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
    {
        *amount = 0;
        return true;
    }
    text = text.substr(first);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    // Digits, separators, one sign and the currency sign only.
    int32_t digits = 0;
    // Checks only which characters occur, before anything is parsed: "$1,500" passes, "2m" is
    // refused for its letter, and so is a blank between digits.
    for (char c : text)
    {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c != ',' && c != '.' && c != '$' && c != '-' && c != '+')
            return false;
    }
    // A text made of signs alone, such as "$", has passed the loop but holds no number.
    if (digits == 0 || text.find('-') != std::string::npos)
        return false; // a side never pays a negative amount
    KWEL_STRING copy(text.c_str());
    const int32_t read = db->parse_money(copy);
    if (read < 0)
        return false;
    // The stored amount whose shown text matches, when one near the reading does.
    std::string normal;
    // Reduces the entry to its bare form for the comparison below: "$1,500" and "+1500" both
    // become "1500".
    for (char c : text)
        if (c != '$' && c != ',' && c != '+')
            normal += c;
    // The order tries the reading first and then moves outward, so the nearest match wins. If
    // "1,000" was parsed as 999 and format_money writes 1000 as "1,000", the texts of 999 and 998
    // fail, delta 1 fits and 1000 is stored.
    for (int32_t delta : {0, -1, 1, -2, 2})
    {
        // Computed in 64 bits because a reading near INT32_MAX plus 2 would overflow 32 bits; a
        // candidate outside the range is passed over.
        const int64_t candidate = static_cast<int64_t>(read) + delta;
        if (candidate < 0 || candidate > INT32_MAX)
            continue;
        std::string shown = db->format_money(static_cast<int32_t>(candidate), false).c_str();
        std::string plain;
        for (char c : shown)
            if (c != ',')
                plain += c;
        if (plain == normal)
        {
            *amount = static_cast<int32_t>(candidate);
            return true;
        }
    }
    *amount = read;
    // The plain reading stands when none of the five neighbouring amounts shows the entered text.
    return true;
}

// A false from execute isn't treated as a failure here: it means that the trade waits for waivers,
// and the user is told so. Callers must have checked beforehand that the trade may be carried out.
WM_RESULT_CODE complete_trade(LEAGUE_TRANSACTIONS_PAGE* page, TRADE* trade)
{
    if (!trade->execute())
    {
        page->message_box_ok_help(
            translate("Information"),
            translate("This is a waiver trade, all player who have to clear waivers before completion have been "
                      "waived. The trade goes through automatically if all involved players clear waivers, "
                      "otherwise it will be cancelled."),
            30000018);
        return rebuild(page, WM_RESULT_CLOSE_TOP_LEVEL);
    }
    // The message tells where the received players went, which depends on the rules of the
    // manager's league. A designation period is tested first, then child leagues; the reserve
    // roster text remains for the rest, including the case that no league is found.
    const TEAM* own = manager_team();
    const LEAGUE* league = own != nullptr ? db->get_league(own->league_id) : nullptr;
    const char* where =
        league != nullptr && league->rules_dfa_period_length != 0
            ? "Any players you received in the trade have been designated for assignment (players with major "
              "league contracts) or placed in your highest ranked minor league team. Please go to the team "
              "transaction screen and make any necessary roster moves."
        : league != nullptr && league->has_child_leagues()
            ? "Any players you received in the trade have been placed on your active roster. Please go to the "
              "transaction screen and make any necessary roster moves."
            : "Any players you received in the trade have been placed on your reserve roster. Please go to the "
              "Transactions screen and make any necessary roster moves.";
    const std::string text = std::string(translate("The trade has been completed!\n")) + translate(where);
    page->message_box_ok_help(translate("Information"), text.c_str(), 30000015);
    return rebuild(page);
}
} // namespace league_transactions_commands_impl

namespace ltci = league_transactions_commands_impl;

// Gives 0 when there is no database, no manager or no club for him.
int32_t get_manager_league_id()
{
    const TEAM* own = ltci::manager_team();
    return own != nullptr ? own->league_id : 0;
}

// These values live outside the page objects and outlast them, so without this reset the ids of an
// earlier selection would still be in force.
void reset_transactions_selections()
{
    trade_team_list_league = 0;
    ltci::revoke_target = 0;
    current_transactions_tab = 1;
}

// Replaces the whole round: the old entries are cleared first, then up to DRAFT_LIST_SLOTS players
// are entered with ranks from 1 without gaps, and further players are dropped. An empty list
// leaves the round empty. The items must not be null, since each one used is read without a test.
void LEAGUE_TRANSACTIONS_PAGE::fill_draft_list_round(TEAM* team, int32_t round, const PTRARRAY& players)
{
    if (team == nullptr)
        return;
    team->clear_draft_list(round);
    const int32_t count = std::min<int32_t>(players.count, DRAFT_LIST_SLOTS);
    for (int32_t k = 0; k < count; ++k)
    {
        const auto* p = static_cast<const PLAYER*>(players.items[k]);
        // Bounded by the number of entries made and not by the list's length, so the last entry is
        // never linked to a player who got no slot. Positions 6, 6 and 4 give the flags 1, 0 and
        // 0.
        const auto* next = k + 1 < count ? static_cast<const PLAYER*>(players.items[k + 1]) : nullptr;
        auto* entry = new DRAFT_LIST();
        entry->player_id = p->id;
        entry->list_key = round;
        entry->rank = k + 1;
        // "Or": the next player plays the same position (pitchers by their role).
        entry->flag = next != nullptr && ltci::same_position(p, next) ? 1 : 0;
        team->draft_lists.add(entry);
    }
}

// Returns each round that has entries once, in ascending order: keys 3, 1, 3 give 1, 3. The result
// is a copy, so a caller can clear rounds while walking through it.
std::vector<int32_t> LEAGUE_TRANSACTIONS_PAGE::list_draft_list_keys(const TEAM& team)
{
    std::vector<int32_t> keys;
    keys.reserve(16);
    for (int32_t i = 0; i < team.draft_lists.count; ++i)
        if (const auto* entry = static_cast<const DRAFT_LIST*>(team.draft_lists.items[i]))
            keys.push_back(entry->list_key);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// Closes the gaps in every round while keeping the order. Ranks 2 and 5 in round 1 and rank 3 in
// round 2 become 1, 2 and 1. Entries whose rank lies outside the slots are left as they are.
void LEAGUE_TRANSACTIONS_PAGE::consolidate_all_draft_lists(TEAM* team)
{
    if (team == nullptr)
        return;
    std::vector<DRAFT_LIST*> entries;
    entries.reserve(static_cast<size_t>(team->draft_lists.count));
    for (int32_t i = 0; i < team->draft_lists.count; ++i)
        if (auto* entry = static_cast<DRAFT_LIST*>(team->draft_lists.items[i]);
            entry != nullptr && entry->rank >= 1 && entry->rank <= DRAFT_LIST_SLOTS)
            entries.push_back(entry);
    // The loop below needs a round's entries side by side and in rank order. Only this list of
    // pointers is sorted; the team's own array keeps its order.
    std::sort(entries.begin(), entries.end(), [](const DRAFT_LIST* a, const DRAFT_LIST* b)
              { return a->list_key != b->list_key ? a->list_key < b->list_key : a->rank < b->rank; });
    int32_t rank = 0;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        // Counts on within a round and starts again at 1 when the key differs from the previous
        // entry's.
        rank = i > 0 && entries[i - 1]->list_key == entries[i]->list_key ? rank + 1 : 1;
        entries[i]->rank = rank;
    }
}

// Empties players, picks and cash of both sides, with 0 as the mark of a free slot. The clubs, the
// id and the state flags stay, so the trade can be filled again. Null is accepted, which lets
// callers pass the result of get_acting_trade straight in.
void clear_trade_offer(TRADE* trade)
{
    if (trade == nullptr)
        return;
    for (int32_t side = 0; side < 2; ++side)
    {
        for (int32_t& id : trade->player_ids[side])
            id = 0;
        for (int32_t& round : trade->draft_pick_rounds[side])
            round = 0;
        trade->cash[side] = 0;
    }
}

// In an online league only the commissioner gets through, and he needs a club of his own as well.
bool LEAGUE_TRANSACTIONS_PAGE::may_use_trade_screens()
{
    return ltci::manager_team() != nullptr && (!ltci::is_online() || ltci::is_commissioner());
}

TRADE* LEAGUE_TRANSACTIONS_PAGE::get_acting_trade() const
{
    if (db == nullptr || current_trade_id <= 0 || !may_use_trade_screens())
        return nullptr;
    TRADE* trade = db->get_trade(current_trade_id);
    const TEAM* own = ltci::manager_team();
    // The id alone doesn't settle it: the manager's club must be side 0 and the screen's second
    // club side 1. Code that takes side 0 for the manager's own relies on this order. A submitted,
    // deleted or computer-made trade is closed to edits.
    if (trade == nullptr || own == nullptr || trade->deleted || trade->submitted || trade->computer_proposal ||
        trade->team_ids[0] != own->team_id || trade->team_ids[1] != second_team_id || second_team_id == 0)
        return nullptr;
    return trade;
}

// Tests in a fixed order: the tab panel, the messages of tab 16, the number range of the scouting
// questions, and then the single commands. A command that finds no match returns
// WM_RESULT_NOTHING.
WM_RESULT_CODE LEAGUE_TRANSACTIONS_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word,
                                                     intptr_t value_word)
{
    if (object != nullptr && object == panel_frame)
    {
        // Copied to a local because it is still needed once the new page exists, when this page's
        // members may no longer be read.
        const int32_t tab = panel_frame->selected_id;
        // The new page takes this one's place: nothing of this page is touched after.
        if (new LEAGUE_TRANSACTIONS_PAGE(tab, 0, 0) == nullptr)
            fatal_error("%s", "LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create LEAGUE_TRANSACTIONS page");
        current_transactions_tab = tab;
        return WM_RESULT_SHOW_AREAS;
    }
    const int32_t command = static_cast<int32_t>(command_word);
    const int32_t value = static_cast<int32_t>(value_word);
    if (tab_item_id == 16)
    {
        if (command == -1009)
        {
            selected_message_id = value;
            // The list panel keeps its own copy of the selection, so it must be told too. Only the
            // message text has to change, and the page isn't rebuilt.
            if (message_list_panel != nullptr)
                message_list_panel->selected_message_id = selected_message_id;
            show_selected_message();
            return WM_RESULT_NOTHING;
        }
        if (command >= COMMAND_FOLDER_FIRST && command <= COMMAND_FOLDER_LAST)
        {
            // The folder is stored as its command number. The selection is dropped because the
            // chosen message belongs to the folder being left.
            message_folder = command;
            selected_message_id = 0;
            return ltci::rebuild(this);
        }
    }
    // These commands have a coach id added to their base and so can't be single cases of the
    // switch below.
    if (command > COMMAND_SEND_SCOUT && command < COMMAND_QUICK_SCOUT + 1000000)
    {
        ltci::ask_scouting_question(this, command);
        return WM_RESULT_NOTHING;
    }
    TEAM* own = ltci::manager_team();
    switch (command)
    {
    case COMMAND_INCLUDE_RETIRED:
        // A missing check box counts as not ticked.
        include_retired_players = retired_box != nullptr && retired_box->checked ? 1 : 0;
        return ltci::rebuild(this);
    case COMMAND_HIDE_UNAVAILABLE:
    {
        const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
        if (box == nullptr)
            return WM_RESULT_NOTHING;
        hide_unavailable = box->checked ? 1 : 0;
        return ltci::rebuild(this);
    }
    case COMMAND_ROUND:
    {
        const auto* box = dynamic_cast<const WM_LIST_BOX*>(object);
        // Rounds count from 1, so a list with no real choice changes nothing.
        if (box == nullptr || box->selected_value < 1)
            return WM_RESULT_NOTHING;
        selected_round = box->selected_value;
        return ltci::rebuild(this);
    }
    case COMMAND_DRAFT_LIST_OR:
    {
        // The value names the entry by its round and slot (round * 10000 + slot).
        const auto* box = dynamic_cast<const WM_LIST_BOX*>(object);
        // For example 30007 is slot 7 of round 3: 30007 / 10000 is 3 and 30007 % 10000 is 7. An
        // unknown pair, or a manager without a club, leaves entry null.
        DRAFT_LIST* entry = own != nullptr ? own->find_draft_list(value / 10000, value % 10000) : nullptr;
        if (box == nullptr || entry == nullptr)
            return WM_RESULT_NOTHING;
        entry->flag = box->selected_value == 1 ? 1 : 0;
        return ltci::rebuild(this);
    }
    case COMMAND_CLEAR_LIST:
    case COMMAND_CLEAR_ALL_LISTS:
    case COMMAND_SUGGEST_ROUND:
    case COMMAND_SUGGEST_ALL_ROUNDS:
    case COMMAND_CONSOLIDATE_LIST:
    case COMMAND_CONSOLIDATE_ALL_LISTS:
    case COMMAND_COPY_LIST:
    case COMMAND_PASTE_LIST:
    case COMMAND_PASTE_ALL_ROUNDS:
    {
        if (own == nullptr)
            return WM_RESULT_NOTHING;
        // The outer case has made sure that the manager has a club, so the branches use own freely
        // and share the rebuild at the end.
        switch (command)
        {
        case COMMAND_CLEAR_LIST:
            own->clear_draft_list(selected_round);
            break;
        case COMMAND_CLEAR_ALL_LISTS:
            // Every round that holds entries, however far past the draft's rounds.
            for (int32_t key : list_draft_list_keys(*own))
                own->clear_draft_list(key);
            break;
        case COMMAND_SUGGEST_ROUND:
            ltci::fill_round_from_suggestions(own, ltci::list_draft(this), selected_round);
            break;
        case COMMAND_SUGGEST_ALL_ROUNDS:
            for (int32_t r = 1; r <= ltci::count_list_rounds(this); ++r)
                ltci::fill_round_from_suggestions(own, ltci::list_draft(this), r);
            break;
        case COMMAND_CONSOLIDATE_LIST:
            own->renumber_draft_list(selected_round);
            break;
        case COMMAND_CONSOLIDATE_ALL_LISTS:
            consolidate_all_draft_lists(own);
            break;
        case COMMAND_COPY_LIST:
            // Only the round's number is remembered, not its entries. Pasting reads the round as
            // it stands then, so changes made after the copy are pasted too.
            copied_round = selected_round;
            break;
        case COMMAND_PASTE_LIST:
            own->copy_draft_list(copied_round, selected_round);
            break;
        case COMMAND_PASTE_ALL_ROUNDS:
        {
            // With a Rule 5 draft on show the paste covers rounds 1 to 10, otherwise as many
            // rounds as the listed draft has.
            const int32_t last = shown_rule5_draft != nullptr ? 10 : ltci::count_list_rounds(this);
            for (int32_t r = 1; r <= last; ++r)
                own->copy_draft_list(copied_round, r);
            break;
        }
        default:
            break;
        }
        return ltci::rebuild(this);
    }
    case COMMAND_CHOOSE_SCOUT:
        // Only the scouting body or a scout the manager may read.
        if (value != -1 && ltci::find_own_scout(value) == nullptr)
            return WM_RESULT_NOTHING;
        team_page_settings().ratings_source = value;
        return ltci::rebuild(this);
    case COMMAND_SCOUT_LEAGUE:
    case COMMAND_QUICK_SCOUT_LEAGUE:
    case COMMAND_SCOUT_DRAFT_POOL:
    {
        // The scout may have left the staff while the question was open. In that case the box is
        // closed and no task is given.
        COACH* scout = ltci::find_own_scout(scout_coach_id);
        if (scout == nullptr)
            return ltci::rebuild(this, WM_RESULT_CLOSE_TOP_LEVEL);
        if (command == COMMAND_SCOUT_DRAFT_POOL)
            scout_draft_pool(league_id, scout->id);
        else
            scout_league(league_id, scout->id, command == COMMAND_QUICK_SCOUT_LEAGUE);
        return ltci::rebuild(this, WM_RESULT_CLOSE_TOP_LEVEL);
    }
    case COMMAND_REMOVE_FROM_TRADE:
        // Clears every slot on both sides that holds the player. A value of 0 must not get this
        // far, because 0 marks a free slot.
        if (TRADE* trade = get_acting_trade(); trade != nullptr && value != 0)
            for (auto& side : trade->player_ids)
                for (int32_t& id : side)
                    if (id == value)
                        id = 0;
        candidate_mode = 0;
        return ltci::rebuild(this, WM_RESULT_CLOSE_TOP_LEVEL);
    case COMMAND_FORCE_TRADE:
    case COMMAND_COMPLETE_TRADE:
    {
        TRADE* trade = get_acting_trade();
        if (trade == nullptr)
            return WM_RESULT_NOTHING;
        if (command == COMMAND_FORCE_TRADE)
        {
            // Forcing skips the assessment of the deal; it asks only for a commissioner and for a
            // trade that isn't empty.
            if (!ltci::is_commissioner() || is_trade_empty(*trade))
                return WM_RESULT_NOTHING;
        }
        else if (!would_enable_complete(*trade, assess_trade(*trade, ltci::is_commissioner())))
            return WM_RESULT_NOTHING;
        return ltci::complete_trade(this, trade);
    }
    case COMMAND_SUBMIT_OFFER:
    {
        TRADE* trade = get_acting_trade();
        if (trade != nullptr && would_enable_submit(*trade, assess_trade(*trade, ltci::is_commissioner())))
        {
            trade->submitted = 1;
            message_box_ok_help(
                translate("Information"),
                translate("You have officially submitted the offer, expect to hear from the GM within a few days."),
                0);
            // Once submitted, the trade is no longer one that get_acting_trade returns, so the
            // page lets go of its id before the rebuild.
            trade_id = 0;
        }
        return ltci::rebuild(this, WM_RESULT_CLOSE_TOP_LEVEL);
    }
    case COMMAND_MAKE_IT_WORK:
        if (get_acting_trade() == nullptr)
            return WM_RESULT_NOTHING;
        // Only the mode changes here. The trade itself is altered when COMMAND_ADD_CANDIDATE names
        // a player.
        candidate_mode = 1;
        return ltci::rebuild(this);
    case COMMAND_NEVER_MIND:
        candidate_mode = 0;
        return ltci::rebuild(this);
    case COMMAND_ADD_CANDIDATE:
        if (TRADE* trade = get_acting_trade())
        {
            // Only a player of the manager's own organisation is a candidate.
            const PLAYER* p = db->get_player(value);
            // Side 0 has been proven to be the manager's club by get_acting_trade, so comparing
            // with its id is enough.
            if (p != nullptr && own != nullptr && p->organization_id == trade->team_ids[0])
                trade->add_player(value);
        }
        candidate_mode = 0;
        return ltci::rebuild(this);
    case COMMAND_CLEAR_OFFER:
        clear_trade_offer(get_acting_trade());
        candidate_mode = 0;
        return ltci::rebuild(this);
    case COMMAND_TRADE_FOR_OFFER:
    {
        PLAYER* player = db != nullptr ? db->get_player(value) : nullptr;
        // The wanted player must belong to another organisation; one without any (id 0) has no
        // club to trade with.
        if (player == nullptr || own == nullptr || !may_use_trade_screens() || player->organization_id == 0 ||
            player->organization_id == own->team_id)
            return WM_RESULT_NOTHING;
        const PLAYER* shopped = db->get_player(shopped_player);
        if (shopped == nullptr || shopped->organization_id != own->team_id)
            return WM_RESULT_NOTHING;
        TRADE* trade = db->get_or_create_trade(own->team_id, player->organization_id);
        if (trade == nullptr)
            return WM_RESULT_NOTHING;
        // The trade between the two clubs may have existed already. It is emptied first so that
        // the new offer holds exactly the shopped player and the wanted one.
        clear_trade_offer(trade);
        trade->add_player(shopped_player);
        trade->add_player(value);
        const int32_t id = trade->id;
        // This page goes once the new one is shown: nothing of it is touched after.
        if (new LEAGUE_TRANSACTIONS_PAGE(8, id, 0) == nullptr)
            fatal_error("%s", "LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create LEAGUE_TRANSACTIONS page");
        current_transactions_tab = 8;
        return WM_RESULT_SHOW_AREAS;
    }
    case COMMAND_TEAM_REPORT:
    {
        if (db == nullptr || db->get_team(value) == nullptr)
            return WM_RESULT_NOTHING;
        team_page_settings().selected_report = 35;
        const int32_t values[3] = {value, 31, 0};
        if (!open_page_with_values(3, values, 3))
            fatal_error("%s", "LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create page");
        return WM_RESULT_SHOW_AREAS;
    }
    case COMMAND_DELETE_TRADE:
    {
        TRADE* trade = db != nullptr ? db->get_trade(value) : nullptr;
        if (trade == nullptr)
            return WM_RESULT_NOTHING;
        // The trade comes from the command's value and not from the open screen, so the rights are
        // tested here. A commissioner may delete any trade, other managers only one that involves
        // their club, and only offline.
        const bool own_side = own != nullptr && (trade->team_ids[0] == own->team_id || trade->team_ids[1] == own->team_id);
        if (!ltci::is_commissioner() && (ltci::is_online() || !own_side))
            return WM_RESULT_NOTHING;
        // The trade is marked and not freed; get_acting_trade passes over marked ones.
        trade->deleted = 1;
        return ltci::rebuild(this);
    }
    case COMMAND_WITHDRAW_PLAYER_OFFER:
    case COMMAND_WITHDRAW_STAFF_OFFER:
        // In an online league a manager may still withdraw an offer to a player, but an offer to
        // staff only as commissioner.
        if (own == nullptr || (command == COMMAND_WITHDRAW_STAFF_OFFER && ltci::is_online() && !ltci::is_commissioner()))
            return WM_RESULT_NOTHING;
        ltci::revoke_target = value;
        // OK sends the number right after the asking command, so each asking constant and its
        // answering constant must stay adjacent.
        message_box_ok_cancel(translate("Question"),
                              translate(command == COMMAND_WITHDRAW_PLAYER_OFFER
                                            ? "Are you sure you want to revoke your offer? The player will be upset!"
                                            : "Are you sure you want to revoke your offer? The person will be upset!"),
                              command + 1, -5, -1);
        return WM_RESULT_NOTHING;
    case COMMAND_WITHDRAWN_PLAYER_OFFER:
        if (PLAYER* player = own != nullptr ? db->get_player(ltci::revoke_target) : nullptr)
            for (int32_t i = 0; i < player->contract_offers.count; ++i)
            {
                auto* offer = static_cast<CONTRACT_OFFER*>(player->contract_offers.items[i]);
                // Passes over other clubs' offers and those already withdrawn, or neither open nor
                // pending. There is no break after a hit, so several live offers of the club are
                // withdrawn together.
                if (offer == nullptr || offer->contract_team_id != own->team_id || offer->withdrawn ||
                    !(offer->is_open() || offer->is_pending()))
                    continue;
                offer->answered = 1;
                offer->reply_code = 8;
                offer->withdrawn = 1;
                offer->stamp_date();
                // The player must not go on naming a withdrawn offer as his best one.
                if (player->best_contract_offer_id == offer->offer_id)
                    player->best_contract_offer_id = 0;
            }
        ltci::revoke_target = 0;
        return ltci::rebuild(this, WM_RESULT_CLOSE_TOP_LEVEL);
    case COMMAND_WITHDRAWN_STAFF_OFFER:
        // The right is tested again at the answer. Unlike a player's offers, which are only
        // marked, the club's staff offers are removed and deleted. The loop runs backwards because
        // a removal moves the later entries down: after taking out index 2, index 1 is still where
        // it was.
        if (COACH* coach = own != nullptr && (!ltci::is_online() || ltci::is_commissioner())
                               ? db->get_coach(ltci::revoke_target)
                               : nullptr)
            for (int32_t i = coach->contract_offers.count - 1; i >= 0; --i)
            {
                auto* offer = static_cast<COACH_CONTRACT*>(coach->contract_offers.items[i]);
                if (offer == nullptr || offer->offering_team_id != own->team_id)
                    continue;
                coach->contract_offers.remove_at(i);
                delete offer;
            }
        ltci::revoke_target = 0;
        return ltci::rebuild(this, WM_RESULT_CLOSE_TOP_LEVEL);
    case COMMAND_CREATE_PLAYER:
        // The dialog is reached through a service pointer that may be unset; the command then does
        // nothing.
        if (ltci::is_commissioner() && page_base_services().open_create_player_dialog != nullptr)
            page_base_services().open_create_player_dialog();
        return WM_RESULT_NOTHING;
    case COMMAND_CREATE_STAFF:
    {
        // The value is passed on as the kind of coach to generate. The range of 1 to 8 also makes
        // sure that it fits the cast to uint8_t.
        if (!ltci::is_commissioner() || value < 1 || value > 8 || db == nullptr)
            return WM_RESULT_NOTHING;
        LEAGUE* league = db->get_league(league_id);
        COACH* coach = db->generate_coach(static_cast<uint8_t>(value), league, false, false, nullptr);
        // A result of 0 means that the database didn't take the coach, so he still belongs to this
        // code and must be deleted here.
        if (coach != nullptr && db->add_coach(coach) == 0)
            delete coach;
        return ltci::rebuild(this);
    }
    case COMMAND_DELETE_FREE_AGENTS:
        if (!ltci::is_commissioner())
            return WM_RESULT_NOTHING;
        message_box_ok_cancel(translate("Question"), translate("Are you sure you want to delete all free agents?"),
                              COMMAND_DELETED_FREE_AGENTS, -5, -1);
        return WM_RESULT_NOTHING;
    case COMMAND_DELETED_FREE_AGENTS:
    {
        // The answer is a command of its own, so the check made before the question doesn't cover
        // it.
        if (!ltci::is_commissioner())
            return WM_RESULT_NOTHING;
        PTRARRAY list(50);
        // The free agents are gathered in a separate list first, so deleting players doesn't
        // disturb the walk through them.
        build_free_agent_list(db->get_league(league_id), &list);
        for (int32_t i = 0; i < list.count; ++i)
            db->delete_player(static_cast<PLAYER*>(list.items[i]));
        list.free_all();
        return ltci::rebuild(this, WM_RESULT_CLOSE_TOP_LEVEL);
    }
    default:
        return WM_RESULT_NOTHING;
    }
}

// Has no page of its own: the page travels in page_word, and the dialog buttons below pass it on
// together with this function. The trade screen's controls are handled first and end in a common
// rebuild; the switch below serves the historical import.
WM_RESULT_CODE LEAGUE_TRANSACTIONS_PAGE::handle_callback(WM_SCREEN_OBJECT* object, intptr_t page_word,
                                                         intptr_t command_word)
{
    auto* page = reinterpret_cast<LEAGUE_TRANSACTIONS_PAGE*>(page_word);
    if (object == nullptr || page == nullptr)
    {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    const int32_t command = static_cast<int32_t>(command_word);
    const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
    // A pick list's command is its side's base plus the slot, so each side takes up
    // TRADE_PICKS_PER_SIDE consecutive numbers.
    const bool pick = (command >= COMMAND_PICK_SIDE_0 && command < COMMAND_PICK_SIDE_0 + TRADE_PICKS_PER_SIDE) ||
                      (command >= COMMAND_PICK_SIDE_1 && command < COMMAND_PICK_SIDE_1 + TRADE_PICKS_PER_SIDE);
    if (command == COMMAND_LEAGUE_LIST || command == COMMAND_TEAM_LIST || pick || command == COMMAND_CASH_SIDE_0 ||
        command == COMMAND_CASH_SIDE_1)
    {
        if (!may_use_trade_screens())
            return WM_RESULT_NOTHING;
        if (command == COMMAND_LEAGUE_LIST && list != nullptr)
        {
            // The league is kept outside the page, while the trade and the second club are dropped
            // because they belong to the former choice of league.
            trade_team_list_league = list->selected_value;
            page->trade_id = 0;
            page->second_team_id = 0;
        }
        else if (command == COMMAND_TEAM_LIST && list != nullptr)
        {
            page->trade_id = 0;
            page->second_team_id = list->selected_value;
        }
        else if (command == COMMAND_CASH_SIDE_0 || command == COMMAND_CASH_SIDE_1)
        {
            auto* entry = dynamic_cast<WM_TEXT_EDIT*>(object);
            TRADE* trade = page->get_acting_trade();
            if (entry == nullptr || trade == nullptr || !entry->enabled)
                return WM_RESULT_NOTHING;
            // Gives 0 or 1, which needs the two cash commands to be consecutive numbers.
            const int32_t side = command - COMMAND_CASH_SIDE_0;
            int32_t amount = 0;
            if (!ltci::read_money(entry->text.c_str(), &amount))
            {
                error_msgbox("LEAGUE_TRANSACTIONS_PAGE::handle_callback - the cash amount must be a sum of money "
                             "of 0 or more");
                return ltci::rebuild(page);
            }
            // With money rules a club pays no more than it holds.
            const TEAM* payer = db->get_team(trade->team_ids[side]);
            const LEAGUE* league = payer != nullptr ? db->get_league(payer->league_id) : nullptr;
            // A club with 500000 that enters 800000 pays 500000, and a club in debt pays 0.
            // Without financial rules the amount isn't limited.
            if (payer != nullptr && league != nullptr && league->rules_financials && amount > payer->finances.cash)
                amount = payer->finances.cash > 0 ? payer->finances.cash : 0;
            trade->cash[side] = amount;
        }
        else if (pick && list != nullptr)
        {
            TRADE* trade = page->get_acting_trade();
            if (trade == nullptr)
                return WM_RESULT_NOTHING;
            const int32_t side = command >= COMMAND_PICK_SIDE_1 ? 1 : 0;
            const int32_t slot = command - (side == 1 ? COMMAND_PICK_SIDE_1 : COMMAND_PICK_SIDE_0);
            const int32_t round = list->selected_value;
            const TEAM* team = db->get_team(trade->team_ids[side]);
            LEAGUE* league = team != nullptr ? db->get_league(team->league_id) : nullptr;
            // Only a pick the side still has to give.
            if (round != 0)
            {
                // Round 0 empties the slot and skips these checks. Any other round must exist in
                // the draft of the league the giving club plays in.
                if (league == nullptr || round < 1 || round > league->draft.rounds)
                    return WM_RESULT_NOTHING;
                // Counts how often the side offers this round in its other slots; the slot being
                // set is left out because its content is replaced. A club with two picks in round
                // 3 may offer the second when one other slot names round 3 (2 <= 1 is false), but
                // no third (2 <= 2).
                int32_t held = 0;
                for (int32_t k = 0; k < TRADE_PICKS_PER_SIDE; ++k)
                    if (k != slot && trade->draft_pick_rounds[side][k] == round)
                        ++held;
                if (league->draft.count_picks_owned(team->team_id, round) <= held)
                    return WM_RESULT_NOTHING;
            }
            trade->draft_pick_rounds[side][slot] = round;
        }
        // An edit of the offer ends the choice of candidates.
        page->candidate_mode = 0;
        return ltci::rebuild(page);
    }
    const PAGE_BASE_SERVICES& services = page_base_services();
    switch (command)
    {
    case COMMAND_IMPORT_HISTORICAL:
    {
        if (!ltci::is_commissioner() || services.import_historical_players == nullptr)
            return WM_RESULT_NOTHING;
        // Must come before the dialog is made, since the standard folders are handed to it.
        init_standard_folders();
        // Each button carries the page and this function, so the press comes back here with the
        // page it was opened from.
        const DIALOG_BUTTON_SPEC buttons[3] = {
            {"Help", page_word, COMMAND_FILE_HELP, DIALOG_BUTTON_HELP, handle_callback, 0, 0},
            {"Confirm", page_word, COMMAND_FILE_CONFIRM, DIALOG_BUTTON_POSITIVE, handle_callback, 0, 0},
            {"Cancel", page_word, COMMAND_FILE_CANCEL, DIALOG_BUTTON_CANCEL, handle_callback, 0, 0}};
        const FOLDER start("$MYBASE");
        auto* chooser = new SELECT_FILE_DIALOG(
            &get_gui_skin(), translate("Select MASTER.CSV or HISTORICAL_DATABASE.ODB file from database folder..."), start,
            "master.csv", SELECT_FILE_RESTORE_LAST_FOLDER, nullptr, &get_recent_paths_config(), "DATABASE", buttons, 3,
            standard_folders, standard_folder_count);
        if (chooser == nullptr)
            fatal_error("%s", "LEAGUE_TRANSACTIONS_PAGE::handle_callback - unable to create select file dialog");
        page->add_dialog(chooser, 0);
        return WM_RESULT_NOTHING;
    }
    case COMMAND_FILE_HELP:
        if (services.open_help != nullptr)
            services.open_help(1026, 0, 0);
        return WM_RESULT_NOTHING;
    case COMMAND_FILE_CONFIRM:
    {
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(find_dialog_of_button(object));
        if (chooser == nullptr || !ltci::is_commissioner() || services.import_historical_players == nullptr)
            return WM_RESULT_CLOSE_TOP_LEVEL;
        chooser->store_selected_path();
        DATABASE* game = db;
        if (game == nullptr)
            return WM_RESULT_CLOSE_TOP_LEVEL;
        // The folder becomes the game's historical folder; the player and the season are
        // asked next, and "Import Player" runs the import.
        game->historical_import_options.source_folder = chooser->current_folder;
        // The chosen folder waits in the database while this dialog is open. Its first button
        // returns here as COMMAND_IMPORT_PLAYER, which reads the folder from there.
        page->add_dialog(new IMPORT_HISTORICAL_DIALOG(game, 1, translate("Historical Player Import Options"),
                                                      translate("Import Player"), page_word, COMMAND_IMPORT_PLAYER,
                                                      translate("Cancel"), page_word, COMMAND_IMPORT_OPTIONS_CANCEL,
                                                      handle_callback),
                         0);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    case COMMAND_IMPORT_PLAYER:
    {
        if (db == nullptr || !ltci::is_commissioner() || services.import_historical_players == nullptr)
            return WM_RESULT_CLOSE_TOP_LEVEL;
        const FOLDER folder(db->historical_import_options.source_folder);
        if (services.import_historical_players(folder))
            page->message_box_ok_help(translate("Information"),
                                      translate("The historical player import succeeded! The imported player is now "
                                                "a free agent."),
                                      0);
        else
            page->message_box_ok_help(translate("Error!"), translate("The historical player import failed!"), 30000016);
        // Requested after a failed import as well as after a successful one.
        ltci::rebuild(page);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    case COMMAND_FILE_CANCEL:
    case COMMAND_IMPORT_OPTIONS_CANCEL:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    default:
        return WM_RESULT_NOTHING;
    }
}
