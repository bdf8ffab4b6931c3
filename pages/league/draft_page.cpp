/*
 * Builds the league's draft page with its rules, board, log and, for an expansion draft,
 * protection tabs, and carries out the commands its widgets send. create_page chooses the draft,
 * stores it in shown_draft and calls the builder of the selected tab. The command handlers look
 * the draft up again through find_shown_draft, and the may_ methods test the draft's state and the
 * manager's rights at the time of the command. The league travels between pages in the current
 * draft league id, which has to be set before a page is built.
 */
#include "pages/league/draft_page.h"

#include <cstdlib>
#include <string>

#include "app/framework/current_draft_league.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/draft_pick.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/league/draft_page_commands.h"
#include "pages/league/league_page_frame.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "reports/news/txt_news_pages.h"
#include "util/open_game.h"
#include "util/page_link.h"

namespace draft_page_impl
{
using namespace draft_page_commands;

constexpr int32_t MANAGER_HOME_PAGE_ID = 5;
constexpr int32_t DRAFT_LOG_FILE_KIND = 8;
constexpr int32_t MIN_ROUNDS = 6;
constexpr int32_t MAX_ROUNDS = 999;

// A tab list that is built on first use: -1 marks it as not yet built, and the four places are
// just enough for the expansion draft's tabs.
struct TAB_LIST
{
    PANEL_FRAME_TAB tabs[4];
    int32_t count = -1;
};
TAB_LIST tab_lists[2];

struct TAB_ENTRY
{
    int32_t id;
    const char* caption;
};
constexpr TAB_ENTRY normal_tabs[] = {{1, "Draft Order & Rules"}, {2, "Continue Draft "}, {3, "Draft Log"}};
constexpr TAB_ENTRY expansion_tabs[] = {
    {4, "Protection Lists"}, {1, "Draft Order & Rules"}, {2, "Continue Draft "}, {3, "Draft Log"}};

HUMAN_MANAGER* current_manager()
{
    return db != nullptr ? db->current_manager : nullptr;
}

bool is_commissioner()
{
    const HUMAN_MANAGER* m = current_manager();
    return m != nullptr && m->is_commissioner();
}

bool is_online()
{
    return db != nullptr && db->world != nullptr && db->world->online_league_mode != 0;
}

bool may_control(const TEAM* team)
{
    const HUMAN_MANAGER* m = current_manager();
    return team != nullptr && m != nullptr && (m->is_commissioner() || m->can_control_team(team->team_id));
}

bool event_today(int32_t type, int32_t league_id, bool include_done)
{
    return db != nullptr && db->world != nullptr && db->world->has_event_today(type, league_id, include_done);
}

// A draft league's draft is over today: its event of the day is there and done.
bool draft_ended_today(int32_t type, int32_t league_id)
{
    // A finished event is found with include_done and no longer without it. A day without the
    // event gives false for both calls and a pending one gives true for both, so neither counts as
    // ended.
    return event_today(type, league_id, true) && !event_today(type, league_id, false);
}

const char* const QUESTION_TEXT =
    "The Draft is over! Do you want the computer manager to initially set up your team now?";
} // namespace draft_page_impl

namespace dpi = draft_page_impl;

// ---------------------------------------------------------------------------------------
// Construction and the link

DRAFT_PAGE::DRAFT_PAGE(int32_t tab, int32_t player) : PAGE_BASE(PAGE_ID)
{
    // Comes from the shared current draft league id, so whoever opens a page for another league
    // has to set that id first, as open_draft_page does.
    league_id = get_current_draft_league_id();
    selected_player_id = player;
    tab_item_id = tab;
    roster_display_mode = 1;
    const HUMAN_MANAGER* m = dpi::current_manager();
    const TEAM* own = m != nullptr && db != nullptr ? db->get_team(m->team_id) : nullptr;
    selected_team_id = own != nullptr && own->league_id == league_id ? own->team_id : 0;
}

DRAFT_PAGE::DRAFT_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    question_asked = false;
    // Stays -1 if one of the four values cannot be read: they go into a local array first, and the
    // fields are set only when all of them have arrived.
    league_id = -1;
    int32_t values[4] = {};
    const char* const what[4] = {"user id", "user id", "tab item id", "tab item id"};
    for (int32_t i = 0; i < 4; ++i)
        if (!read_league_link_long(link, "DRAFT_PAGE", what[i], &values[i]))
            return;
    league_id = values[0];
    selected_player_id = values[1];
    tab_item_id = values[2];
    selected_team_id = values[3];
    // create_page takes the league from this shared id and overwrites league_id, so without this
    // call a page opened from a link would show whichever league was current before.
    set_current_draft_league_id(league_id);
    int32_t mode = roster_display_mode;
    if (link->read_long(&mode))
        roster_display_mode = mode;
}

DRAFT_PAGE::~DRAFT_PAGE() = default;

// The order is the link's format: league, player, tab, team and display mode, just as the link
// constructor reads them back. A change here needs the same change there.
bool DRAFT_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_league_link_long(link, "DRAFT_PAGE", "write_to_page_link", "user id", league_id);
    write_league_link_long(link, "DRAFT_PAGE", "write_to_page_link", "selected player", selected_player_id);
    write_league_link_long(link, "DRAFT_PAGE", "write_to_page_link", "tab item id", tab_item_id);
    write_league_link_long(link, "DRAFT_PAGE", "write_to_page_link", "selected team", selected_team_id);
    link->write_long(static_cast<uint32_t>(roster_display_mode));
    return true;
}

// Returns a pointer into static storage that the caller must not free. The captions are translated
// once, on the first request for each of the two lists, and reused by later pages.
const PANEL_FRAME_TAB* DRAFT_PAGE::get_tab_list(bool expansion, int32_t* count)
{
    dpi::TAB_LIST& list = dpi::tab_lists[expansion ? 1 : 0];
    if (list.count < 0)
    {
        list.count = 0;
        const dpi::TAB_ENTRY* entries = expansion ? dpi::expansion_tabs : dpi::normal_tabs;
        const int32_t n = expansion ? 4 : 3;
        for (int32_t i = 0; i < n; ++i)
            list.tabs[list.count++].set(translate(entries[i].caption), 0, entries[i].id, -1, 0);
    }
    if (count != nullptr)
        *count = list.count;
    return list.tabs;
}

SMALL_LIST_STATE& DRAFT_PAGE::roster_state()
{
    static SMALL_LIST_STATE state;
    return state;
}

LEAGUE* DRAFT_PAGE::get_league() const
{
    return db != nullptr ? db->get_league(league_id) : nullptr;
}

// ---------------------------------------------------------------------------------------
// Which draft is shown, and who may do what with it

DRAFT* DRAFT_PAGE::find_shown_draft(LEAGUE* league, bool* board_today) const
{
    *board_today = false;
    if (league == nullptr)
        return nullptr;
    const int32_t id = league->league_id;
    // An expansion draft is returned on any day, so its order and mode can be set before the draft
    // day; board_today tells separately whether the draft takes place today.
    if (league->next_draft_type == 2)
    {
        *board_today = dpi::event_today(LEAGUE_EVENT_EXPANSION_DRAFT, id, false);
        return &league->expansion_draft;
    }
    // Other drafts exist for the commands only while their event of the day is still open. Once it
    // is done this returns null and the commands refuse.
    if (dpi::event_today(LEAGUE_EVENT_INAUGURAL_DRAFT, id, false) ||
        dpi::event_today(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT, id, false))
    {
        *board_today = true;
        return league->next_draft_type == 1 ? &league->expansion_draft : &league->draft;
    }
    return nullptr;
}

// True only while an unfinished draft is on today with a club on the clock. Offline no further
// right is needed; in an online league the user has to be the commissioner. A true result also
// proves that find_shown_draft is not null, which the callers rely on.
bool DRAFT_PAGE::may_run_board() const
{
    bool today = false;
    const DRAFT* draft = find_shown_draft(get_league(), &today);
    if (draft == nullptr || !today || draft->finished != 0 || draft->get_team_on_the_clock() == nullptr)
        return false;
    return !dpi::is_online() || dpi::is_commissioner();
}

bool DRAFT_PAGE::may_pick() const
{
    bool today = false;
    const DRAFT* draft = find_shown_draft(get_league(), &today);
    // may_run_board has to stand first: it refuses a null draft, and only then is draft
    // dereferenced on the right.
    return may_run_board() && dpi::may_control(draft->get_team_on_the_clock());
}

bool DRAFT_PAGE::may_change_order() const
{
    bool today = false;
    const DRAFT* draft = find_shown_draft(get_league(), &today);
    // Type 0 is refused outright, and the other types as soon as the draft has started. The day
    // does not matter for an expansion draft, since find_shown_draft returns it on any day.
    if (draft == nullptr || draft->type == 0 || draft->started != 0 || draft->finished != 0)
        return false;
    return dpi::is_commissioner() || !dpi::is_online();
}

// Protection lists belong to the established top-level clubs: an affiliate, an expansion club or a
// deleted team is refused. Once protection_list_submitted is set, the page's protection commands
// refuse everybody, the commissioner included.
bool DRAFT_PAGE::may_edit_protection(const TEAM* team) const
{
    const LEAGUE* league = get_league();
    return league != nullptr && league->next_draft_type == 2 && team != nullptr && team->deleted == 0 &&
           team->league_id == league->league_id && team->parent_team_id == 0 && team->expansion_team == 0 &&
           team->protection_list_submitted == 0 && dpi::may_control(team);
}

// ---------------------------------------------------------------------------------------
// Building

void DRAFT_PAGE::create_page()
{
    // The widgets of an earlier build must not be compared or read any more. find_drop_place and
    // monitor test these pointers, and only the builder of the shown tab sets its own again.
    selected_player_box = nullptr;
    protected_players_box = nullptr;
    roster_panel = nullptr;
    draft_player_list = nullptr;
    shown_draft = nullptr;
    league_id = get_current_draft_league_id();
    LEAGUE* league = get_league();
    if (league == nullptr)
        fatal_error("%s", "DRAFT_PAGE::create_page - invalid league id");
    const bool expansion = league->next_draft_type == 2;
    int32_t count = 0;
    auto* tabs = const_cast<PANEL_FRAME_TAB*>(get_tab_list(expansion, &count));
    bool listed = false;
    for (int32_t i = 0; i < count; ++i)
        listed = listed || tabs[i].id == tab_item_id;
    // The tab may come from a link or an opener and not fit the league's present draft: the
    // protection tab, id 4, is missing from the normal list and falls back to the rules.
    if (!listed)
        tab_item_id = TAB_RULES;
    panel_frame = make_league_page_frame(this, "DRAFT_PAGE::create_page - unable to create panel frame", nullptr,
                                         tabs, count, tab_item_id, PANEL_FRAME_BOTTOM_HOLDER, page_handle_callback);
    const std::string main_title = std::string(league->name.c_str()) + (expansion ? " Expansion Draft" : " Draft");
    const std::string caption = panel_frame->get_selected_caption();
    const std::string link_title = main_title + "(" + caption + ")";
    if (!set_league_page_title(this, league, main_title.c_str(), caption.c_str(), link_title.c_str()))
    {
        error_msgbox("DRAFT_PAGE::create_page - unable to set title");
        return;
    }
    const int32_t id = league->league_id;
    if (dpi::event_today(LEAGUE_EVENT_INAUGURAL_DRAFT, id, false) ||
        dpi::event_today(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT, id, false))
    {
        // The same choice as in find_shown_draft; the two have to stay in step, or the commands
        // would act on another draft than the one displayed.
        shown_draft = league->next_draft_type == 1 ? &league->expansion_draft : &league->draft;
        shown_draft->build_pool();
        if (tab_item_id == TAB_BOARD)
            create_draft_board();
        else if (tab_item_id == TAB_RULES)
            create_rules_tab();
    }
    else if (!expansion && (tab_item_id == TAB_BOARD || tab_item_id == TAB_RULES))
        // A user left on this page while auto-play runs past the draft would otherwise
        // look at an empty frame all winter; the page says why it has nothing to show.
        show_no_draft_today(panel_frame);
    if (expansion)
    {
        // The type has to be set before a tab is built, since the board's list, its texts and
        // may_change_order all go by it.
        league->expansion_draft.type = 2;
        shown_draft = &league->expansion_draft;
        shown_draft->build_pool();
        if (tab_item_id == TAB_BOARD)
        {
            if (dpi::event_today(LEAGUE_EVENT_EXPANSION_DRAFT, id, false))
                create_draft_board();
            else
                show_no_draft_today(panel_frame);
        }
        else if (tab_item_id == TAB_RULES)
            create_rules_tab();
        else if (tab_item_id == TAB_PROTECTION)
            create_protection_lists_tab();
    }
    if (tab_item_id == TAB_LOG)
    {
        // The log is shown on any day, so the draft is chosen here without looking at the events.
        // Types 1 and 2 use expansion_draft, type 0 uses draft.
        shown_draft = league->next_draft_type == 1 || expansion ? &league->expansion_draft : &league->draft;
        create_draft_log_tab();
    }
}

// The one-cell grid a draft tab shows on a day its draft does not take place.
void DRAFT_PAGE::show_no_draft_today(PANEL_FRAME* frame)
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = frame->get_content();
    const int16_t widths[1] = {1};
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                             1, widths, 1, skin.get_style_set("GRID_BLUE_LINES_FILL_LINES"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->new_cell_label(0, 0, translate("The draft does not take place today!"), skin.get_style_set("GRID_TITLE_LEFT"));
    grid->update_visible_rows();
    frame->add_object(grid, true);
}

void DRAFT_PAGE::create_draft_log_tab()
{
    const int32_t of_league = shown_draft != nullptr && shown_draft->league_id > 0 ? shown_draft->league_id : league_id;
    const KWEL_STRING file = convert_txt_news_file_to_html(dpi::DRAFT_LOG_FILE_KIND, of_league, 0, 0, 1);
    FOLDER folder;
    get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder);
    WM_MANAGER* centre = panel_frame->get_content();
    auto* browser =
        new BROWSER_PANEL(0, 0, centre->width, centre->height, folder, file, panel_frame, false, false, false);
    panel_frame->add_object(browser, true);
}

// ---------------------------------------------------------------------------------------
// The monitor and the commands

WM_RESULT_CODE DRAFT_PAGE::monitor()
{
    // Keeps the page's field current, so that write_to_page_link stores the mode last set in the
    // shared roster state.
    if (roster_panel != nullptr)
        roster_display_mode = roster_state().statistics;
    if (serve_league_page_help(PAGE_ID, tab_item_id))
        return WM_RESULT_NOTHING;
    const HUMAN_MANAGER* m = dpi::current_manager();
    // Asked only after an inaugural or expansion draft, and only of a manager with a team. The
    // flag is set before the box opens, so the next pass of monitor does not open a second one; it
    // belongs to this page object.
    if (!question_asked && m != nullptr && m->team_id != 0 &&
        (dpi::draft_ended_today(LEAGUE_EVENT_INAUGURAL_DRAFT, league_id) ||
         dpi::draft_ended_today(LEAGUE_EVENT_EXPANSION_DRAFT, league_id)))
    {
        question_asked = true;
        message_box_ok_cancel(translate("Question"), translate(dpi::QUESTION_TEXT), dpi::SET_UP_TEAM, -5, -1);
    }
    return PAGE_BASE::monitor();
}

// Requests a new build from the manager; without one nothing happens. Callers change the draft and
// the page's fields first, so that the new widgets show the result.
WM_RESULT_CODE DRAFT_PAGE::rebuild()
{
    if (manager != nullptr)
        manager->request_rebuild(static_cast<int16_t>(area));
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE DRAFT_PAGE::open_new_page(int32_t tab, int32_t player)
{
    if (new DRAFT_PAGE(tab, player) == nullptr)
        fatal_error("%s", "DRAFT_PAGE::handle_page - unable to create DRAFT_PAGE");
    return WM_RESULT_SHOW_AREAS;
}

// Gives each pick of a later round to the team that holds the same pick number in the current
// round. If round 2 is current and its pick 5 belongs to team 12, pick 5 of round 3 and of the
// rounds after it goes to team 12. Earlier rounds stay untouched, as does a pick number the
// current round lacks.
void DRAFT_PAGE::repeat_current_order()
{
    DRAFT* draft = shown_draft;
    if (draft == nullptr)
        return;
    for (int32_t i = 0; i < draft->picks.count; ++i)
    {
        auto* later = static_cast<DRAFT_PICK*>(draft->picks.items[i]);
        if (later == nullptr || later->round <= draft->current_round)
            continue;
        // Only a pick of the current round itself sets the order: find_pick falls back on
        // other rounds, which would copy a later round onto itself.
        for (int32_t j = 0; j < draft->picks.count; ++j)
        {
            const auto* now = static_cast<const DRAFT_PICK*>(draft->picks.items[j]);
            if (now != nullptr && now->round == draft->current_round && now->pick == later->pick)
            {
                later->team_id = now->team_id;
                break;
            }
        }
    }
    draft->forget_run_picks();
}

void DRAFT_PAGE::set_up_own_team()
{
    const HUMAN_MANAGER* m = dpi::current_manager();
    TEAM* own = m != nullptr && db != nullptr ? db->get_team(m->team_id) : nullptr;
    if (own == nullptr)
        return;
    // Starts from the parent club if the manager runs an affiliate. For a team 45 with parent 7
    // the loop serves team 7 and the teams whose parent is 7, including 45.
    TEAM* top = own->parent_team_id != 0 ? db->get_team(own->parent_team_id) : own;
    if (top == nullptr)
        top = own;
    // The asking manager's organisation only: other clubs run by people keep their
    // rosters as their managers left them.
    const int32_t top_id = top->team_id;
    for (int32_t id = 1; id <= db->teams.count; ++id)
    {
        TEAM* team = db->get_team(id);
        if (team != nullptr && team->deleted == 0 && (team->team_id == top_id || team->parent_team_id == top_id))
            team->run_computer_manager(false, false);
    }
}

WM_RESULT_CODE DRAFT_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t value_word)
{
    using namespace draft_page_commands;
    // The frame reports a tab change as itself; the new page opens on the tab picked there and
    // keeps the selected player.
    if (object != nullptr && object == panel_frame)
        return open_new_page(panel_frame->selected_id, selected_player_id);
    const int32_t command = static_cast<int32_t>(command_word);
    const int32_t value = static_cast<int32_t>(value_word);
    LEAGUE* league = get_league();
    bool today = false;
    // May be null, as may league. The cases that use the draft first go through may_run_board,
    // may_pick or a null test of their own.
    DRAFT* draft = find_shown_draft(league, &today);
    switch (command)
    {
    case DRAFT_SELECTED_PLAYER:
        // may_pick comes first because it also vouches for draft; the pool test refuses a player
        // who has been taken since he was selected.
        if (!may_pick() || selected_player_id <= 0 || !draft->is_in_pool(selected_player_id))
            return WM_RESULT_NOTHING;
        draft->draft_player(selected_player_id);
        selected_player_id = 0;
        return rebuild();
    case ASK_SCOUTING_DIRECTOR:
        if (!may_pick())
            return WM_RESULT_NOTHING;
        // No pick is made: the suggestion becomes the selected player, and the user still has to
        // draft him.
        selected_player_id = draft->suggest_player();
        return rebuild();
    case RUN_UNTIL_HUMAN_PICK:
        if (!may_run_board())
            return WM_RESULT_NOTHING;
        draft->run_until_human_pick();
        selected_player_id = 0;
        return rebuild();
    case ASK_RUN_ROUND:
    case ASK_RUN_TO_END:
        if (!may_run_board())
            return WM_RESULT_NOTHING;
        message_box_ok_cancel(translate("Question"),
                              translate(command == ASK_RUN_ROUND
                                            ? "Are you sure? This will finish this round automatically!"
                                            : "Are you sure? This will finish the entire draft automatically!"),
                              command == ASK_RUN_ROUND ? RUN_ROUND : RUN_TO_END, -5, -1);
        return WM_RESULT_NOTHING;
    case OPEN_BOARD:
        return open_new_page(TAB_BOARD, selected_player_id);
    case SET_PICK_TEAM:
    {
        auto* box = dynamic_cast<WM_LIST_BOX*>(object);
        if (!dpi::is_commissioner() || draft == nullptr || box == nullptr)
            return WM_RESULT_NOTHING;
        const TEAM* team = db->get_team(box->selected_value);
        const bool takes_part = team != nullptr && team->deleted == 0 && team->league_id == league->league_id &&
                                (draft->type != 2 || team->expansion_team != 0);
        DRAFT_PICK* pick = draft->find_pick(value, draft->current_round);
        if (!takes_part || pick == nullptr)
            return WM_RESULT_NOTHING;
        pick->team_id = team->team_id;
        draft->forget_run_picks();
        return rebuild();
    }
    case REPEAT_CURRENT_ORDER:
        if (!dpi::is_commissioner() || draft == nullptr)
            return WM_RESULT_NOTHING;
        // repeat_current_order reads shown_draft and takes no parameter, so the draft just found
        // has to be put there first.
        shown_draft = draft;
        repeat_current_order();
        message_box_ok_help(translate("Information"),
                            translate("Operation complete! The remaining draft rounds have been adjusted."),
                            HELP_ID);
        return rebuild();
    case RUN_ROUND:
        // Tested again although the question was opened after the same test, since the draft may
        // have moved on before the answer. A refusal still closes the question box.
        if (!may_run_board())
            return WM_RESULT_CLOSE_TOP_LEVEL;
        draft->run_until_round_end();
        selected_player_id = 0;
        rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case RUN_TO_END:
        if (!may_run_board())
            return WM_RESULT_CLOSE_TOP_LEVEL;
        draft->run_to_end();
        selected_player_id = 0;
        if (manager != nullptr)
            manager->close_all_dialogs(true);
        return open_new_page(TAB_LOG, 0);
    case CHOOSE_SCOUT:
        // page_scout_id belongs to the list panel's class and not to this page, so the choice also
        // holds for later pages.
        PLAYER_LIST_PANEL::page_scout_id = value;
        return rebuild();
    case UNPROTECT:
    {
        PLAYER* player = db != nullptr ? db->get_player(value) : nullptr;
        // Goes by organization_id, not team_id: a player at an affiliate would otherwise lead to a
        // team that may_edit_protection refuses.
        TEAM* team = player != nullptr ? db->get_team(player->organization_id) : nullptr;
        if (player == nullptr || !may_edit_protection(team))
            return WM_RESULT_NOTHING;
        player->draft_protected = 0;
        return rebuild();
    }
    case ASK_SUBMIT_PROTECTION:
        if (!may_edit_protection(db != nullptr ? db->get_team(selected_team_id) : nullptr))
            return WM_RESULT_NOTHING;
        message_box_ok_cancel(translate("Question"),
                              translate("Are you sure? This will submit the list to the commissioner. It cannot "
                                        "be edited afterwards! "),
                              SUBMIT_PROTECTION, -5, -1);
        return WM_RESULT_NOTHING;
    case COMPILE_PROTECTION:
    {
        TEAM* team = db != nullptr ? db->get_team(selected_team_id) : nullptr;
        if (!may_edit_protection(team))
            return WM_RESULT_NOTHING;
        team->fill_protection_list();
        return rebuild();
    }
    case SUBMIT_PROTECTION:
    {
        TEAM* team = db != nullptr ? db->get_team(selected_team_id) : nullptr;
        if (!may_edit_protection(team))
            return WM_RESULT_CLOSE_TOP_LEVEL;
        // This flag closes the list: from now on may_edit_protection is false for the team, which
        // blocks UNPROTECT, COMPILE_PROTECTION and a second submission.
        team->protection_list_submitted = 1;
        rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    case SET_UP_TEAM:
    {
        const HUMAN_MANAGER* m = dpi::current_manager();
        if (m == nullptr || m->team_id == 0)
            return WM_RESULT_CLOSE_TOP_LEVEL;
        set_up_own_team();
        if (manager != nullptr)
            manager->close_all_dialogs(true);
        const int32_t values[2] = {-1, 1};
        open_page_with_values(dpi::MANAGER_HOME_PAGE_ID, values, 2);
        return WM_RESULT_SHOW_AREAS;
    }
    default:
        return WM_RESULT_NOTHING;
    }
}

// Widgets hand the page over as an integer, and it is turned back into a pointer here. The
// handler's own result is dropped; WM_RESULT_NOTHING goes back in each case.
WM_RESULT_CODE DRAFT_PAGE::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t page_word, intptr_t command)
{
    auto* page = reinterpret_cast<DRAFT_PAGE*>(page_word);
    if (widget == nullptr || page == nullptr)
    {
        error_msgbox("DRAFT_PAGE::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    page->handle_own_callback(widget, static_cast<int32_t>(command));
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE DRAFT_PAGE::handle_own_callback(WM_SCREEN_OBJECT* widget, int32_t command)
{
    using namespace draft_page_commands;
    LEAGUE* league = get_league();
    bool today = false;
    DRAFT* draft = find_shown_draft(league, &today);
    switch (command)
    {
    case SET_ROUNDS:
    {
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(widget);
        if (edit == nullptr || draft == nullptr || draft->type != 1 || !dpi::is_commissioner())
            return WM_RESULT_NOTHING;
        const char* text = edit->text.c_str();
        char* end = nullptr;
        const long rounds = std::strtol(text, &end, 10);
        // Takes only a number from 6 to 999 with nothing behind it. While "12" is typed, "1" is
        // ignored and "12" is stored; "12a" and an empty entry leave the last accepted value in
        // place.
        if (end == text || *end != 0 || rounds < dpi::MIN_ROUNDS || rounds > dpi::MAX_ROUNDS)
            return WM_RESULT_NOTHING;
        draft->rounds = static_cast<int16_t>(rounds);
        // The entry keeps the focus while the user types: no rebuild.
        return WM_RESULT_NOTHING;
    }
    case SET_MODE:
    {
        auto* box = dynamic_cast<WM_LIST_BOX*>(widget);
        // The mode is written to expansion_draft, so the comparison makes sure that this is the
        // draft shown. Only 0, straight, and 1, serpentine, are accepted.
        if (box == nullptr || league == nullptr || !may_change_order() || draft != &league->expansion_draft ||
            (box->selected_value != 0 && box->selected_value != 1))
            return WM_RESULT_NOTHING;
        league->expansion_draft.mode = box->selected_value;
        return rebuild();
    }
    case COMPUTER_PICK:
        // may_run_board and not may_pick: the computer may pick for a club the user does not
        // control.
        if (!may_run_board())
            return WM_RESULT_NOTHING;
        draft->make_computer_pick();
        selected_player_id = 0;
        return rebuild();
    case RANDOM_ORDER:
        if (!may_change_order())
            return WM_RESULT_NOTHING;
        draft->set_up_order();
        return rebuild();
    case SELECT_TEAM:
    {
        auto* box = dynamic_cast<WM_LIST_BOX*>(widget);
        if (box == nullptr)
            return WM_RESULT_NOTHING;
        selected_team_id = box->selected_value;
        return rebuild();
    }
    default:
        return WM_RESULT_NOTHING;
    }
}

DROP_PLACE DRAFT_PAGE::find_drop_place(const WM_SCREEN_OBJECT* object) const
{
    DROP_PLACE place;
    // Both box pointers are null while their tab is not shown, so a null object would otherwise
    // pass for the pick box.
    if (object == nullptr)
        return place;
    if (object == selected_player_box)
        place.kind = DROP_PICK_BOX;
    else if (object == protected_players_box)
        place.kind = DROP_PROTECTED_TABLE;
    return place;
}

// ---------------------------------------------------------------------------------------
// Openers and the player action menus' services

void open_draft_page(const int32_t* values, int32_t count)
{
    // The values are tab, player and league; missing ones fall back to tab 1, no player and the
    // current league. So {2, 15} opens tab 2 with player 15 selected.
    const int32_t tab = values != nullptr && count >= 1 ? values[0] : 1;
    const int32_t player = values != nullptr && count >= 2 ? values[1] : 0;
    // A third value names the league (the day check's notice); the menus open the
    // draft of the league they show.
    const int32_t league = values != nullptr && count >= 3 && values[2] > 0 ? values[2] : get_current_league_id();
    set_current_draft_league_id(league);
    new DRAFT_PAGE(tab, player);
}

namespace draft_page_impl
{
DRAFT_PAGE* shown_draft_page()
{
    return dynamic_cast<DRAFT_PAGE*>(WM_PAGE_BASE::get_current_page());
}
} // namespace draft_page_impl

void register_draft_page_services()
{
    // The services look up the page on each call instead of holding a pointer, so they stay usable
    // when the page goes; with another page in front they give null or do nothing.
    PLAYER_ACTION_SCREENS& screens = player_action_screens();
    screens.shown_draft = []() -> DRAFT*
    {
        DRAFT_PAGE* page = dpi::shown_draft_page();
        return page != nullptr ? page->shown_draft : nullptr;
    };
    screens.clear_selected_player = []()
    {
        if (DRAFT_PAGE* page = dpi::shown_draft_page())
        {
            page->selected_player_id = 0;
            page->rebuild();
        }
    };
}
