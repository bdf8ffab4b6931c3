// The transactions page's draft-lists tab (tab 5): the pool above, the selected round's
// list below as numbered slots in rows of four, the round box, the switch that hides
// unavailable players and the "Action" menu. The commands it sends are the page's.
#include <algorithm>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_drag_handler.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/rule5_draft.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/league/draft_lists_tab.h"
#include "pages/league/lazy_rows_grid.h"
#include "pages/league/league_transactions_page.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

namespace league_transactions_draft_lists_impl
{
// Row counts grow in steps of two from here, so even an empty list offers 40 slots to drop a
// player on. MAX_ROWS ends the growth where the slot arrays end.
constexpr int32_t MIN_ROWS = 10;
constexpr int32_t MAX_ROWS = DRAFT_LIST_SLOTS / 4;

// Both arrays are indexed by slot number, so index 0 stays unused. Filling a row stores each
// slot's cell in one of the two, depending on whether the slot shows a player; a slot whose row
// has not come into view yet is null in both. The pointers are borrowed and are not deleted
// through these arrays.
WM_SCREEN_OBJECT* empty_slots[DRAFT_LIST_SLOTS + 1] = {};
WM_SCREEN_OBJECT* filled_slots[DRAFT_LIST_SLOTS + 1] = {};
// The number of rounds the round box offers, or 0 when the tab was last built with a guard message
// instead of the lists.
int32_t shown_rounds = 0;

// These values travel as callback data through page_handle_callback, which the page's other
// buttons use too, so they share one range of numbers with the page's own commands and a new one
// must not collide with either set.
enum : int32_t
{
    COMMAND_OR_FLAG = 25,
    COMMAND_ROUND = 100,
    COMMAND_CLEAR = 101,
    COMMAND_CLEAR_ALL = 102,
    COMMAND_ASK_ROUND = 103,
    COMMAND_ASK_ALL = 104,
    COMMAND_CONSOLIDATE = 105,
    COMMAND_CONSOLIDATE_ALL = 106,
    COMMAND_COPY = 107,
    COMMAND_PASTE = 108,
    COMMAND_PASTE_ALL = 109,
    COMMAND_HIDE_UNAVAILABLE = 110,
};

// Shows one translated line in a grid of a single row, placed in the frame's content area where
// the lists would be. The bottom edge is inclusive: a row height of 20 covers 0 to 19.
void show_guard(PANEL_FRAME* frame, const char* text)
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = frame->get_content();
    int16_t r = static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    // Without a usable constant from the skin the grid would have no height and the message could
    // not be seen.
    if (r <= 0)
        r = 20;
    const int16_t one[1] = {1};
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(r - 1), 1, one, 1,
                             skin.get_style_set("GRID_BLUE_LINES"), skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0,
                             0);
    grid->new_cell_label(0, 0, translate(text), skin.get_style_set("GRID_TITLE"));
    grid->update_visible_rows();
    frame->add_object(grid, true);
}

// The value travels beside the command as callback data. The round box passes 0, while an And/Or
// box passes round * 10000 + slot, so slot 17 of round 3 is 30017. Slot numbers stay below 10000,
// so the two parts can be separated again.
WM_LIST_BOX* make_list_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t command, intptr_t value)
{
    GUI_SKIN& skin = get_gui_skin();
    return new WM_LIST_BOX(x1, y1, x2, y2, 0, 0, nullptr, -1, skin.get_style_set("DIALOG_LIST_BOX_BUTTON"),
                           skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0, &skin.get_style_set("DIALOG_LIST_BOX_ITEM"),
                           &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr,
                           page_handle_callback, command, value, nullptr);
}
} // namespace league_transactions_draft_lists_impl

namespace ltdli = league_transactions_draft_lists_impl;

// Returns the slot whose cell is the given widget, or 0 if there is none. filled may be null and
// is written only on a match, so a caller must give it a starting value. A slot that has not been
// drawn yet has no widget and cannot be found.
int32_t find_draft_list_slot(const WM_SCREEN_OBJECT* object, bool* filled)
{
    // Unused and undrawn slots hold null, so without this test a null object would match the first
    // of them and come back as a real slot.
    if (object == nullptr)
        return 0;
    for (int32_t s = 1; s <= DRAFT_LIST_SLOTS; ++s)
        if (ltdli::filled_slots[s] == object || ltdli::empty_slots[s] == object)
        {
            if (filled != nullptr)
                *filled = ltdli::filled_slots[s] == object;
            return s;
        }
    return 0;
}

// Turns the widget under a drop into a list position. A widget that is no slot gives back the
// default DROP_PLACE; otherwise row carries the slot number, not the grid row, and named and
// column tell a taken slot from a free one.
DROP_PLACE find_draft_list_drop_place(const WM_SCREEN_OBJECT* object)
{
    DROP_PLACE place;
    bool filled = false;
    const int32_t slot = find_draft_list_slot(object, &filled);
    if (slot < 1 || slot > DRAFT_LIST_SLOTS)
        return place;
    place.kind = DROP_DRAFT_POSITION;
    place.named = filled;
    place.row = slot;
    place.column = filled ? 1 : 0;
    return place;
}

// Forgets the widgets of the last build. It must run before a new build, or a lookup could match
// addresses of widgets that the page no longer shows.
void clear_draft_list_slots()
{
    for (int32_t s = 0; s <= DRAFT_LIST_SLOTS; ++s)
        ltdli::empty_slots[s] = ltdli::filled_slots[s] = nullptr;
    ltdli::shown_rounds = 0;
}

namespace league_transactions_draft_lists_impl
{
// The rows for a list whose highest rank is top (0: empty).
int32_t count_rows_to_rank(int32_t top)
{
    // The result leaves at least one free slot behind the highest rank until MAX_ROWS is reached.
    // A top rank of 39 keeps 10 rows, while 40 fills them and gives 12; 47 still fits 12 rows with
    // slot 48 free, and 48 gives 14.
    int32_t allowed = MIN_ROWS;
    // i runs behind allowed: each pass that finds row i full moves the limit two rows on, and the
    // first pass that does not lets i overtake it and ends the loop. The test against MAX_ROWS
    // stops a very high rank from running on.
    for (int32_t i = MIN_ROWS; i <= allowed && allowed < MAX_ROWS; i += 2)
        if (top >= 4 * i)
            allowed = i + 2;
    return allowed < MAX_ROWS ? allowed : MAX_ROWS;
}

// The highest rank on the round's list (0: none), in one pass over the club's entries.
int32_t find_top_rank(const TEAM& team, int32_t round)
{
    // Takes the maximum over the stored entries, so their order, gaps between ranks and two
    // entries with the same rank do not matter.
    int32_t top = 0;
    for (int32_t i = 0; i < team.draft_lists.count; ++i)
        if (const auto* entry = static_cast<const DRAFT_LIST*>(team.draft_lists.items[i]);
            entry != nullptr && entry->list_key == round)
            top = std::max(top, entry->rank);
    return top;
}
} // namespace league_transactions_draft_lists_impl

int32_t count_draft_list_rows(const TEAM& team, int32_t round)
{
    return ltdli::count_rows_to_rank(ltdli::find_top_rank(team, round));
}

// A slot belongs to an Or chain if its own entry has the flag or if the nearest filled slot before
// it has. With the flag on slot 3, slot 4 empty and slot 5 filled, both 3 and 5 are chained. An
// empty slot is never chained. create_draft_lists_tab applies the same rule in a single pass, so
// the two must change together.
bool is_draft_list_slot_chained(const TEAM& team, int32_t round, int32_t slot)
{
    const DRAFT_LIST* entry = team.find_draft_list(round, slot);
    if (entry == nullptr)
        return false;
    if (entry->flag != 0)
        return true;
    // The first filled slot found going backwards decides, whatever its flag is; slots further
    // back have no say.
    for (int32_t s = slot - 1; s >= 1; --s)
        if (const DRAFT_LIST* before = team.find_draft_list(round, s))
            return before->flag != 0;
    return false;
}

// The tab is tested because shown_rounds keeps its last value when another tab is built; without
// the test, other tabs would report the rounds of a draft list that is no longer on screen.
int32_t get_draft_list_tab_rounds()
{
    return current_transactions_tab == 5 ? ltdli::shown_rounds : 0;
}

// Hands the round count to the player action screens as a function pointer, so they ask for it at
// the time of use and do not keep a number that goes stale when the tab changes.
void register_draft_lists_tab_services()
{
    player_action_screens().shown_draft_list_count = get_draft_list_tab_rounds;
}

// Checks first whether the tab can be used, then builds the pool, the slot grid, the round box and
// the menu. Slot contents are worked out up front as plain values; the slot widgets are made
// later, row by row, through fill_row.
void LEAGUE_TRANSACTIONS_PAGE::create_draft_lists_tab(LEAGUE* league)
{
    using namespace ltdli;
    // Comes before the guards, so a build that ends in a message also leaves no slots and no
    // rounds behind.
    clear_draft_list_slots();
    const WORLD* world = db != nullptr ? db->world : nullptr;
    const HUMAN_MANAGER* m = db != nullptr ? db->current_manager : nullptr;
    TEAM* team = m != nullptr && m->team_id > 0 ? db->get_team(m->team_id) : nullptr;
    // A missing world counts as not online. The order of the guards matters: the later code uses
    // world and team without testing them again.
    if (world == nullptr || world->online_league_mode == 0)
        return show_guard(panel_frame, "Draft lists are only available in online leagues!");
    if (team == nullptr)
        return show_guard(panel_frame, "You do not control a team!");
    if (league->next_draft_type == 2 && team->expansion_team == 0)
        return show_guard(panel_frame, "You do not control an expansion team!");

    // Exactly one of the two is set below. Clearing both first keeps a draft chosen by an earlier
    // build from staying in place beside the new one.
    shown_draft = nullptr;
    shown_rule5_draft = nullptr;
    // A Rule 5 draft held today comes before the other kinds, here and in the title text. The pool
    // tab makes the same choice, so both tabs show the same players.
    const bool rule5 = world->has_event_today(LEAGUE_EVENT_RULE_5_DRAFT, league->league_id, false);
    PTRARRAY* pool = nullptr;
    if (rule5)
    {
        shown_rule5_draft = &league->rule_5_draft;
        shown_rule5_draft->build_eligible_list();
        pool = &shown_rule5_draft->eligible;
    }
    else
    {
        // The inaugural and the expansion draft share one draft object; only the title tells them
        // apart.
        shown_draft = league->start_fantasy_draft || league->next_draft_type == 2 ? &league->expansion_draft
                                                                                    : &league->draft;
        shown_draft->build_pool();
        pool = &shown_draft->pool;
    }
    if (hide_unavailable != 0)
    {
        // Packs the pool in place and keeps its order: with A, B and C where B is unavailable, C
        // moves to index 1 and the count becomes 2. This shortens the draft's own pool, not a
        // copy. It has to happen before the list panel is given the pool.
        int32_t kept = 0;
        for (int32_t i = 0; i < pool->count; ++i)
        {
            auto* p = static_cast<PLAYER*>(pool->items[i]);
            p->list_placed = 0;
            if (p->unavailable_for_draft_lists == 0)
                pool->items[kept++] = p;
        }
        pool->count = kept;
    }
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    // The upper half ends a few pixels above H / 2, where the slot grid starts: at a height of 600
    // the pool covers 0 to 296 and the grid 300 to 599.
    list_panel = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H / 2 - 4),
                                       PLAYER_LIST_LEAGUE, pool, 0, panel_frame, 0, 0);
    panel_frame->add_object(list_panel, true);

    int16_t R = static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    const WM_STYLE_SET& grid_style = skin.get_style_set("GRID_BLUE_LINES_FILL_LINES");
    // The style's gaps are taken off so that a row with its borders is R high, with 1 as the
    // least. Without a height from the skin, 0 is passed on.
    const int16_t row_height = R > 0 ? static_cast<int16_t>(std::max<int32_t>(
                                           1, R - grid_style.border_top_gap - grid_style.border_bottom_gap))
                                     : 0;
    const int16_t one[1] = {1};
    auto* grid = new LAZY_ROWS_GRID(0, static_cast<int16_t>(H / 2), static_cast<int16_t>(W - 1),
                                    static_cast<int16_t>(H - 1), row_height, 1, one, grid_style,
                                    skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const int32_t round = selected_round;
    const char* kind = rule5                        ? " Rule 5 Draft List"
                       : league->start_fantasy_draft ? " Inaugural Draft List"
                       : league->next_draft_type == 2 ? " Expansion Draft List"
                                                      : " First-Year Player Draft List";
    const std::string title = std::string(team->get_name(true).c_str()) + translate(kind);
    grid->new_cell_label(0, 0, title.c_str(), skin.get_style_set("GRID_TITLE_LEFT"));
    // Four groups of three columns, one per slot: number, player and And/Or box. fill_row relies
    // on this layout when it takes 3 * column_group as the first column of a slot.
    const int16_t columns[12] = {-25, 1, -60, -25, 1, -60, -25, 1, -60, -25, 1, -60};
    grid->set_columns(12, columns);
    // The round's entries by slot, found in one pass: a club keeps up to 999 lists of up
    // to 1,000 entries, and a search of them all for every slot took seconds. The first
    // entry stored for a slot is the one shown, as find_draft_list answers.
    std::vector<DRAFT_LIST*> by_slot(static_cast<size_t>(DRAFT_LIST_SLOTS) + 1, nullptr);
    int32_t top = 0;
    for (int32_t i = 0; i < team->draft_lists.count; ++i)
        if (auto* entry = static_cast<DRAFT_LIST*>(team->draft_lists.items[i]); entry != nullptr && entry->list_key == round)
        {
            top = std::max(top, entry->rank);
            // The range test protects the index, since a stored rank may lie outside the slots.
            // Such a rank still counts towards top, which does no harm because the row count is
            // capped.
            if (entry->rank >= 1 && entry->rank <= DRAFT_LIST_SLOTS && by_slot[static_cast<size_t>(entry->rank)] == nullptr)
                by_slot[static_cast<size_t>(entry->rank)] = entry;
        }
    const int32_t rows = count_rows_to_rank(top);
    // What each shown slot holds, worked out for all of them first: an Or chain runs on
    // from the nearest filled slot before, a player gone from the game leaves his place
    // free, and the pool above marks the players already listed.
    struct SLOT
    {
        int32_t player_id = 0;
        bool chained = false;
        bool or_flag = false;
    };
    // Slot 0 is unused here as well. rows is at most MAX_ROWS, so 4 * rows never goes past the end
    // of by_slot.
    std::vector<SLOT> slots(static_cast<size_t>(4 * rows) + 1);
    bool flag_before = false;
    for (int32_t s = 1; s <= 4 * rows; ++s)
    {
        DRAFT_LIST* entry = by_slot[static_cast<size_t>(s)];
        PLAYER* player = entry != nullptr ? db->get_player(entry->player_id) : nullptr;
        if (entry != nullptr && player == nullptr)
        {
            // Drawing the tab also tidies the club's list: the entry of a player who can't be
            // found is removed. flag_before is left alone, so an Or on slot 1 still reaches slot 3
            // when the player of slot 2 is gone.
            team->remove_draft_list_rank(round, s);
            continue;
        }
        if (entry == nullptr)
            continue;
        SLOT& slot = slots[static_cast<size_t>(s)];
        slot.player_id = player->id;
        slot.chained = entry->flag != 0 || flag_before;
        slot.or_flag = entry->flag != 0;
        // Set after chained has been worked out, because the flag acts on the next filled slot.
        // With Or on slot 1 and And on slots 2 and 3, slots 1 and 2 are chained and slot 3 is not.
        flag_before = entry->flag != 0;
        player->list_placed = 1;
    }
    // The slot rows get their widgets as they come into view: a full list is 250 rows of
    // four slots, each with its own "And"/"Or" box.
    for (int32_t i = 1; i <= rows; ++i)
        grid->set_cell(0, i, nullptr);
    grid->filled.assign(static_cast<size_t>(rows) + 1, false);
    // Row 0 holds the title made above and counts as done, so it is not filled as if it held
    // slots.
    grid->filled[0] = true;
    // Runs after this method has returned, so it captures by value and owns the slots; the local
    // vector must not be used after the move. It keeps player ids instead of pointers and looks
    // each player up again when the row is drawn.
    grid->fill_row = [slots = std::move(slots), round, R](WM_GRID* g, int32_t i)
    {
        GUI_SKIN& skin = get_gui_skin();
        for (int32_t column_group = 0; column_group < 4; ++column_group)
        {
            // Row 1 holds slots 1 to 4 and row 3 holds 9 to 12; the title in row 0 is the reason
            // for the - 3.
            const int32_t s = 4 * i - 3 + column_group;
            if (s < 1 || s >= static_cast<int32_t>(slots.size()))
                return;
            const SLOT& slot = slots[static_cast<size_t>(s)];
            const int16_t c = static_cast<int16_t>(3 * column_group);
            g->new_cell_label(c, i, std::to_string(s).c_str(), skin.get_style_set("GRID_ENTRY_LEFT"));
            PLAYER* player = slot.player_id != 0 && db != nullptr ? db->get_player(slot.player_id) : nullptr;
            if (player != nullptr)
            {
                const std::string text = std::string(get_position_string(player->position, false).c_str()) + " " +
                                         player->get_full_name(false).c_str();
                WM_BUTTON* button = g->new_cell_button(
                    static_cast<int16_t>(c + 1), i, text.c_str(),
                    skin.get_style_set(slot.chained ? "GRID_ENTRY_BUTTON_CYAN" : "GRID_ENTRY_BUTTON_RED"),
                    APP_FRAMEWORK::global_handle_callback, -1005, player->id, WM_CLICK_RELEASE);
                if (button != nullptr)
                {
                    button->right_callback = APP_FRAMEWORK::global_handle_callback;
                    button->right_user_data_1 = -1006;
                    button->right_user_data_2 = player->id;
                    make_draggable(button, player->id, s);
                }
                // From here on find_draft_list_slot can recognise this cell, which is what makes
                // the slot a target for drops.
                filled_slots[s] = button;
            }
            else
                empty_slots[s] = g->new_cell_label(static_cast<int16_t>(c + 1), i, "", skin.get_style_set("GRID_ENTRY"));
            // The box names its entry by round and slot, as the command reads it.
            WM_LIST_BOX* link = make_list_box(0, 0, 0, static_cast<int16_t>(R - 3), COMMAND_OR_FLAG,
                                              static_cast<intptr_t>(round) * 10000 + s);
            link->add_item(translate("And"), 0);
            link->add_item(translate("Or"), 1);
            link->select_value(slot.or_flag ? 1 : 0, true);
            // The flag is stored in the slot's entry, so a slot without a player has nothing to
            // change.
            if (player == nullptr)
                link->set_enabled(false);
            g->set_cell(static_cast<int16_t>(c + 2), i, link);
        }
    };
    // Both calls need the cells, filled and fill_row in place, so they stay behind that setup.
    grid->update_visible_rows();
    grid->fill_visible_rows();
    panel_frame->add_object(grid, true);

    // shown_draft is null for a Rule 5 draft, so its number of rounds must come from the constant.
    const int32_t rounds = rule5 ? DRAFT_LIST_RULE5_ROUNDS : shown_draft->rounds;
    shown_rounds = rounds;
    WM_LIST_BOX* round_box = make_list_box(static_cast<int16_t>(W - 120), static_cast<int16_t>(H / 2),
                                           static_cast<int16_t>(W - 1), static_cast<int16_t>(H / 2 + 16),
                                           COMMAND_ROUND, 0);
    for (int32_t n = 1; n <= rounds; ++n)
        round_box->add_item((std::string(translate("Round ")) + std::to_string(n)).c_str(), n);
    round_box->select_value(round, true);
    panel_frame->add_object(round_box, true);

    auto* hide = new WM_CHECK_BOX(0, 0, skin.get_style_set("GAME_CHECK_BOX"), translate("Hide unavailable players"),
                                  page_handle_callback, COMMAND_HIDE_UNAVAILABLE, 0);
    hide->set_checked(hide_unavailable != 0);
    panel_frame->add_title_object(hide);

    auto* menu = new WM_MENU(0, 0, -1, -1, translate("Action"), WM_MENU_ABOVE, skin.get_style_set("PANEL_ACTION_BUTTON"),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_UP"))
        menu->icon.copy_from(*arrow);
    // Returns the new button, so that an entry can be disabled after it was added.
    auto entry = [&](const char* text, int32_t command, bool separator)
    { return menu->add_command(translate(text), page_handle_callback, command, 0, separator); };
    entry("Clear this list", COMMAND_CLEAR, false);
    entry("Clear ALL lists", COMMAND_CLEAR_ALL, false);
    if (!rule5)
    {
        const bool scout = team->get_head_scout_id() != 0;
        // Only the caption depends on having a head scout; the command is the same either way.
        entry(scout ? "Ask Scouting Director for this round" : "Ask AI for this round", COMMAND_ASK_ROUND, true);
        entry(scout ? "Ask Scouting Director for ALL rounds" : "Ask AI for ALL rounds", COMMAND_ASK_ALL, false);
    }
    entry("Copy list", COMMAND_COPY, true);
    WM_BUTTON* paste = entry("Paste list", COMMAND_PASTE, false);
    WM_BUTTON* paste_all = entry("Paste list to all rounds", COMMAND_PASTE_ALL, false);
    // copied_round is 0 until a list has been copied, and pasting has no source before that.
    for (WM_BUTTON* b : {paste, paste_all})
        if (b != nullptr && copied_round < 1)
            b->set_enabled(false);
    entry("Consolidate list", COMMAND_CONSOLIDATE, true);
    entry("Consolidate all lists", COMMAND_CONSOLIDATE_ALL, false);
    panel_frame->add_bottom_object(menu);
}
