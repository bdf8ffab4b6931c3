// The transactions page's trade screen: the manager's organisation on the left, the
// second club on the right (chosen by league and team), each with its offered players,
// cash and draft picks and its roster below; the summary and the decisions between
// them. Everything is read anew from the stored trade at every build.
#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/hyper_text.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/league/draft_lists_tab.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league/trade_summary.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "pages/team/team_page_settings.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/vocabulary_texts.h"

namespace league_trade_tab_impl
{
// The roster panels' cells of the two sides, kept for the program like the team
// page's.
SMALL_LIST_STATE roster_cells[2];

GUI_SKIN& skin()
{
    return get_gui_skin();
}
// Hands out a reference to the skin's own style set, so callers may take its address for widgets
// that want a pointer.
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Tries the skin's constant, then the height the grid style asks for, then 20. The last step keeps
// a zero out, because create_trade_tab divides by this value.
int16_t row_height()
{
    const int32_t r = skin().get_constant("PROFILE_PANEL_ROW_HEIGHT");
    if (r > 0)
        return static_cast<int16_t>(r);
    const int16_t fallback = get_grid_row_height(style("GRID_BLUE_LINES_FILL_LINES"), nullptr);
    return fallback > 0 ? fallback : 20;
}

// Null when there is no database, no current manager, no team id above zero or no team found for
// it. A non-null result therefore also proves that db is set, and callers rely on that.
TEAM* manager_team()
{
    const HUMAN_MANAGER* user = db != nullptr ? db->current_manager : nullptr;
    return user != nullptr && user->team_id > 0 ? db->get_team(user->team_id) : nullptr;
}

bool is_commissioner()
{
    return db != nullptr && db->current_manager != nullptr && db->current_manager->is_commissioner();
}

// True only for a deal the manager can still work on: his team stands on side 0, a second club is
// named, and the deal is not deleted, not submitted and not a computer proposal.
bool is_open_trade_of(const TRADE* trade, int32_t own_id)
{
    return trade != nullptr && !trade->deleted && !trade->submitted && !trade->computer_proposal &&
           trade->team_ids[0] == own_id && trade->team_ids[1] != 0;
}

// All the screen's lists share one static callback. The page travels along as an integer, so it
// must outlive the list, and the command tells the callback which list was used.
WM_LIST_BOX* make_list(LEAGUE_TRANSACTIONS_PAGE* page, int32_t command)
{
    return new WM_LIST_BOX(0, 0, 0, 0, 0, 0, nullptr, -1, style("DIALOG_LIST_BOX_BUTTON"),
                           style("DIALOG_LIST_BOX_POPUP"), 0, &style("DIALOG_LIST_BOX_ITEM"),
                           &style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr,
                           LEAGUE_TRANSACTIONS_PAGE::handle_callback, reinterpret_cast<intptr_t>(page), command,
                           nullptr);
}

// Fills the area with a one-cell grid holding the message. A height of zero or less would give a
// row without height, so 20 is used then. The callers return right after it, leaving the rest of
// the screen unbuilt.
void show_guard(WM_MANAGER* centre, PANEL_FRAME* frame, int32_t width, int32_t height, const char* text)
{
    static const int16_t one[1] = {1};
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1),
                             static_cast<int16_t>(height > 0 ? height : 20), 1, one, style("GRID_BLUE_LINES"),
                             style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->new_cell_label(0, 0, translate(text), style("GRID_TITLE"));
    (void)centre;
    frame->add_object(grid, true);
}

// The item of a pick list for round r.
std::string pick_text(int32_t round)
{
    // The translated words follow the ordinal directly, so the space between them has to come from
    // the translated text itself.
    return std::string(get_ordinal_number_string(round).c_str()) + translate(" Round Draft Pick");
}
} // namespace league_trade_tab_impl

namespace ltti = league_trade_tab_impl;

// Lists the rounds that may be chosen in one pick slot. A club with one pick in round 3, already
// placed in slot 0, gets round 3 offered in slot 0 but not in slot 1, since 1 > 1 fails; with two
// such picks slot 1 gets it as well. The slots pointer must cover TRADE_PICKS_PER_SIDE entries.
std::vector<int32_t> list_offered_pick_rounds(const DRAFT& draft, int32_t team_id, const int32_t* slots, int32_t slot)
{
    std::vector<int32_t> rounds;
    for (int32_t r = 1; r <= draft.rounds; ++r)
    {
        // Rounds start at 1, so empty slots, which hold 0, are never counted as held.
        int32_t held = 0;
        for (int32_t k = 0; k < TRADE_PICKS_PER_SIDE; ++k)
            if (slots[k] == r)
                ++held;
        // A round the club still has a pick of, or the slot's own.
        if (draft.count_picks_owned(team_id, r) > held || slots[slot] == r)
            rounds.push_back(r);
    }
    return rounds;
}

// Settles which deal is shown, then tests the guards, then builds the columns, the middle and the
// rosters. The deal is settled first, so each guard that refuses the screen has to clear it again.
void LEAGUE_TRANSACTIONS_PAGE::create_trade_tab()
{
    // Nothing is carried over from the last build; the deal is found again from trade_id or from
    // the chosen second club.
    current_trade = nullptr;
    current_trade_id = 0;
    TEAM* own = ltti::manager_team();
    LEAGUE* own_league = own != nullptr ? db->get_league(own->league_id) : nullptr;
    if (own != nullptr)
    {
        // Set when trade_id names a deal whose first side is not the manager's team. It then also
        // stops a deal from being fetched or created for the club chosen earlier.
        bool named_other_pair = false;
        if (trade_id != 0)
        {
            TRADE* named = db->get_trade(trade_id);
            if (named != nullptr && named->team_ids[0] == own->team_id)
            {
                // A deal done or called off still names the club it was with: the screen
                // goes on with a fresh deal between the same two clubs.
                second_team_id = named->team_ids[1];
                // The league list follows the named deal's second club, so that club can be found
                // in the team list.
                if (const TEAM* second = db->get_team(second_team_id))
                    trade_team_list_league = second->league_id;
                // Only an open deal is taken over. A submitted one keeps its trade_id but leaves
                // current_trade null, so the code below looks for another deal with the same club.
                if (ltti::is_open_trade_of(named, own->team_id))
                    current_trade = named;
                else if (named->deleted)
                    trade_id = 0;
            }
            else if (named != nullptr)
                named_other_pair = true; // a deal of other clubs is never shown here
            else
                trade_id = 0; // gone from the list: the club chosen before stays
        }
        // A club that belongs to another club is refused too, whoever the parent is. The team list
        // in create_trade_side leaves such clubs out as well.
        const TEAM* second = second_team_id > 0 ? db->get_team(second_team_id) : nullptr;
        // The second club is never the manager's own organisation.
        const bool second_ok = second != nullptr && !second->deleted && second->team_id != own->team_id &&
                               second->parent_team_id != own->team_id && second->parent_team_id == 0;
        // A mere build of the screen can thus add a deal to the database: this happens as soon as
        // a valid second club is chosen and no named deal stands in the way.
        if (current_trade == nullptr && !named_other_pair && second_ok)
            current_trade = db->get_or_create_trade(own->team_id, second_team_id);
        // With a deal but no chosen league, both lists are set from the deal. The cash and pick
        // rows depend on the chosen league too, so they would be missing if it stayed 0.
        if (current_trade != nullptr && trade_team_list_league == 0)
        {
            second_team_id = current_trade->team_ids[1];
            if (const TEAM* t = db->get_team(second_team_id))
                trade_team_list_league = t->league_id;
        }
    }
    if (current_trade != nullptr)
        current_trade_id = current_trade->id;

    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t W = centre->width;
    const int32_t H = centre->height;
    const int32_t R = ltti::row_height();
    // The upper part is a whole number of rows, so no row is cut: H = 610 and R = 20 give n = 15
    // and upper = 300. At least one row remains even in a very low window.
    const int32_t n = std::max(1, (H / 2) / R);
    const int32_t upper = n * R;
    const WM_STYLE_SET& centre_style = ltti::style("PANEL_FRAME_CENTRE");
    const int32_t X = centre_style.x_spacing;
    // Three columns of width K with a gap of X: W = 900 and X = 6 give K = 294, so the columns run
    // 0 to 294, 300 to 594 and 600 to 894.
    const int32_t K = W / 3 - X;

    const WORLD* world = db != nullptr ? db->world : nullptr;
    const bool commissioner = ltti::is_commissioner();
    // In an online league the screen is for the commissioner alone. Pointer and id are cleared
    // together so that the page doesn't hold a deal it isn't showing.
    if (world != nullptr && world->online_league_mode != 0 && !commissioner)
    {
        current_trade = nullptr;
        current_trade_id = 0;
        ltti::show_guard(centre, panel_frame, W, upper, "You are not the commish!");
        return;
    }
    // Past this test own is non-null, and the code below uses it unchecked. A team without a
    // league gets through, so own_league still needs its null tests.
    if (own == nullptr || (own_league != nullptr && !own_league->rules_trading))
    {
        current_trade = nullptr;
        current_trade_id = 0;
        ltti::show_guard(centre, panel_frame, W, upper,
                         "You do not manage a team or your league does not allow trading!");
        return;
    }
    // A passed deadline closes the screen only when the league's waiver period length is 0. The
    // league list applies the same test to the other leagues.
    if (own_league != nullptr && own_league->trading_deadline && own_league->rules_waiver_period_length == 0)
    {
        current_trade = nullptr;
        current_trade_id = 0;
        ltti::show_guard(centre, panel_frame, W, upper, "The trading deadline has passed!");
        return;
    }

    if (world != nullptr && world->complete_scouting_system != 0)
    {
        TEAM_PAGE_SETTINGS& settings = team_page_settings();
        std::string caption = translate("Ratings Scouted by: ");
        // A ratings_source below 1, or one that names no coach, is shown as VSA; the menu's VSA
        // entry sends -1.
        const COACH* source = settings.ratings_source >= 1 ? db->get_coach(settings.ratings_source) : nullptr;
        caption += source != nullptr ? source->get_full_name(false).c_str() : translate("VSA");
        auto* menu = new WM_MENU(0, 0, -1, -1, caption.c_str(), WM_MENU_BELOW, ltti::style("PANEL_ACTION_BUTTON"),
                                 ltti::style("PANEL_MENU_POPUP"), &ltti::style("PANEL_MENU_ITEM"),
                                 &ltti::style("PANEL_MENU_ITEM_ALTERNATE"), &ltti::style("PANEL_MENU_SEPARATOR"),
                                 nullptr, nullptr, nullptr, nullptr);
        if (menu == nullptr)
            fatal_error("%s", "LEAGUE_TRANSACTIONS_PAGE::create_trade_tab - unable to create filter menu");
        menu->add_command(translate("VSA"), page_handle_callback, COMMAND_CHOOSE_SCOUT, -1, false);
        // The scouting director is offered only if the team has one who is found; otherwise VSA is
        // the only choice.
        const int32_t scout_id = own->get_head_scout_id();
        if (const COACH* scout = scout_id > 0 ? db->get_coach(scout_id) : nullptr)
            menu->add_command((std::string(scout->get_full_name(false).c_str()) + translate(" (Scouting Director)"))
                                  .c_str(),
                              page_handle_callback, COMMAND_CHOOSE_SCOUT, scout_id, false);
        menu->place_floating_menu();
        if (const IMAGE* arrow = ltti::skin().get_image("MENU_ARROW_DOWN"))
            menu->icon.copy_from(*arrow);
        panel_frame->add_title_object(menu);
    }

    // The sides must come before the middle. They remove players who are gone from the deal before
    // it is assessed, and they create the cash entries that the middle may then lock.
    create_trade_side(0, 0, K, upper);
    create_trade_side(1, 2 * (K + X), 2 * (K + X) + K, upper);
    create_trade_middle(K + X, 2 * K + X, upper);

    // The rosters below, one per side with a team.
    const int32_t Y = centre_style.y_spacing;
    // Side 0 always has its roster here, since own was checked above; side 1 has one only once
    // there is a deal and its club is found.
    for (int32_t side = 0; side < 2; ++side)
    {
        TEAM* team = side == 0 ? own : (current_trade != nullptr ? db->get_team(current_trade->team_ids[1]) : nullptr);
        if (team == nullptr)
            continue;
        SMALL_LIST_STATE& cell = ltti::roster_cells[side];
        // Group 0 means the cell has not been set yet, so the active list is the start. Later
        // builds keep the group already in the cell.
        if (cell.group == 0)
            cell.group = SMALL_LIST_ACTIVE;
        // The two rosters share the width with one gap: W = 900 and X = 6 give 0 to 447 and 453 to
        // 900.
        const int32_t left = side == 0 ? 0 : X + (W - X) / 2;
        const int32_t right = side == 0 ? (W - X) / 2 : W;
        auto* panel = new SMALL_PLAYER_LIST_PANEL(static_cast<int16_t>(left), static_cast<int16_t>(upper + Y),
                                                  static_cast<int16_t>(right), static_cast<int16_t>(H - 1), team,
                                                  team_page_settings().ratings_source, &cell, nullptr, 0, 0);
        panel_frame->add_object(panel, true);
        roster_panels[side] = panel;
    }
}

// Builds one offer column from top to bottom, counting up row as it goes. Side 1 starts with the
// league and team lists; players, cash and picks follow only when there is a deal. It also changes
// the stored deal by clearing players who no longer belong to the club.
void LEAGUE_TRANSACTIONS_PAGE::create_trade_side(int32_t side, int32_t x1, int32_t x2, int32_t height)
{
    const int16_t R = ltti::row_height();
    TEAM* own = ltti::manager_team();
    LEAGUE* own_league = own != nullptr ? db->get_league(own->league_id) : nullptr;
    TRADE* trade = current_trade;
    TEAM* team = side == 0 ? own : (trade != nullptr ? db->get_team(trade->team_ids[1]) : nullptr);
    static const int16_t one[1] = {1};
    static const int16_t three[3] = {1, 4, 2};
    auto* grid = new WM_GRID(static_cast<int16_t>(x1), 0, static_cast<int16_t>(x2), static_cast<int16_t>(height - 1),
                             R, 1, one, ltti::style("GRID_BLUE_LINES_FILL_LINES"), ltti::style("TABLE_SCROLLBAR"),
                             nullptr, 0, 0);
    grid->row_limit = -1;
    int32_t row = 0;
    const WM_STYLE_SET& title = ltti::style("GRID_TITLE_LEFT");
    if (side == 1)
    {
        grid->new_cell_label(0, row++, translate("Select the second Team"), title);
        WM_LIST_BOX* leagues = ltti::make_list(this, COMMAND_LEAGUE_LIST);
        // The value 0 matches a trade_team_list_league of 0, so the entry is selected when no
        // league has been chosen.
        leagues->add_item(translate("No League Selected"), 0);
        const int32_t manager_league = own != nullptr ? own->league_id : 0;
        PTRARRAY all(10);
        if (db->world != nullptr)
            for (int32_t i = 0; i < db->world->leagues.count; ++i)
            {
                auto* league = static_cast<LEAGUE*>(db->world->leagues.items[i]);
                if (league == nullptr || league->deleted || !league->rules_trading)
                    continue;
                // The manager's own league passes here in any case; another league is listed only
                // if its own rules allow trades with other leagues.
                if (!league->rules_trades_other_leagues && league->league_id != manager_league)
                    continue;
                if (league->trading_deadline && league->rules_waiver_period_length == 0)
                    continue;
                const std::string text = std::string(league->name.c_str()) + " (" +
                                         get_league_level_string(league->league_level, true).c_str() + ")";
                leagues->add_item(text.c_str(), league->league_id);
            }
        leagues->select_value(trade_team_list_league, true);
        grid->set_cell(0, row++, leagues);

        WM_LIST_BOX* teams = ltti::make_list(this, COMMAND_TEAM_LIST);
        teams->add_item(translate("No Team Selected"), 0);
        // Until a league is chosen, or if it isn't found, the team list holds nothing but "No Team
        // Selected".
        if (LEAGUE* listed = trade_team_list_league > 0 ? db->get_league(trade_team_list_league) : nullptr)
        {
            PTRARRAY clubs(10);
            listed->get_teams(&clubs);
            std::vector<TEAM*> sorted;
            for (int32_t i = 0; i < clubs.count; ++i)
            {
                auto* club = static_cast<TEAM*>(clubs.items[i]);
                // Clubs with a parent and the manager's own club are left out, because
                // create_trade_tab would not start a deal with them.
                if (club == nullptr || club->parent_team_id != 0 || (own != nullptr && club->team_id == own->team_id))
                    continue;
                sorted.push_back(club);
            }
            // Sorted by the plain name, with the id deciding between equal names, so the list
            // keeps one order from build to build.
            std::sort(sorted.begin(), sorted.end(),
                      [](const TEAM* a, const TEAM* b)
                      {
                          const int c = std::string(a->name.c_str()).compare(b->name.c_str());
                          return c != 0 ? c < 0 : a->team_id < b->team_id;
                      });
            for (const TEAM* club : sorted)
                teams->add_item(club->get_name(true).c_str(), club->team_id);
        }
        teams->select_value(second_team_id, true);
        grid->set_cell(0, row++, teams);
    }
    if (team != nullptr)
        grid->new_cell_label(0, row++, (std::string(team->get_name(true).c_str()) + translate(" Offered Players")).c_str(),
                             title);
    else
        grid->new_cell_label(0, row++, translate("Please Select a Team!"), title);
    if (side == 0 && trade == nullptr)
        grid->new_cell_label(0, row++, translate("Please Select a second Team"), title);

    if (trade != nullptr && team != nullptr)
    {
        // Players who left the organisation or the game drop out of the stored deal.
        const int32_t organization = team->team_id;
        // The loop takes each id by reference, so a 0 written here empties the slot in the stored
        // deal itself. The assessment made later in the same build then no longer counts that
        // player.
        for (int32_t& id : trade->player_ids[side])
        {
            if (id == 0)
                continue;
            const PLAYER* p = db->get_player(id);
            if (p == nullptr || p->is_deleted() || p->organization_id != organization)
                id = 0;
        }
    }
    if (trade != nullptr)
    {
        grid->set_columns(3, three);
        int32_t shown = 0;
        for (int32_t slot = 0; slot < TRADE_PLAYERS_PER_SIDE; ++slot)
        {
            const int32_t id = trade->player_ids[side][slot];
            const PLAYER* p = id > 0 ? db->get_player(id) : nullptr;
            if (p == nullptr)
                continue;
            // The number shown is the slot's, not a running count: with slots 0 and 2 filled, the
            // rows read 1 and 3.
            grid->new_cell_label(0, row, std::to_string(slot + 1).c_str(), ltti::style("PANEL_PROFILE_LABEL"));
            const uint8_t position = p->position == 1 && p->role >= 11 && p->role <= 13 ? p->role : p->position;
            const std::string caption =
                std::string(get_position_string(position, false).c_str()) + " " + p->get_full_name(false).c_str();
            // Left and right click both go to the global handler with the player's id and differ
            // only in the command number.
            WM_BUTTON* name = grid->new_cell_button(1, row, caption.c_str(), ltti::style("GRID_ENTRY_BUTTON"),
                                                    APP_FRAMEWORK::global_handle_callback, -1005, id, WM_CLICK_RELEASE);
            if (name != nullptr)
            {
                name->right_callback = APP_FRAMEWORK::global_handle_callback;
                name->right_user_data_1 = -1006;
                name->right_user_data_2 = id;
                name->click_mode = 1;
            }
            // Passes the player's id rather than the slot, so the command doesn't depend on where
            // he stands in the list.
            grid->new_cell_button(2, row, translate("Remove"), ltti::style("PANEL_BUTTON_SMALL"), page_handle_callback,
                                  COMMAND_REMOVE_FROM_TRADE, id, WM_CLICK_RELEASE);
            ++row;
            ++shown;
        }
        // Fewer than three players are filled up with blank rows, so cash and picks keep their
        // place while the offer is small: one player gets two blank rows. From the fourth player
        // on, the rows below move down.
        for (; shown < 3; ++shown)
            grid->new_cell_label(0, row++, "", ltti::style("GRID_ENTRY_LEFT"));
        grid->new_cell_label(0, row++, "", ltti::style("GRID_ENTRY_LEFT"));
        // Back to one column, since the cash entry and the pick lists take the full width.
        grid->set_columns(1, one);

        LEAGUE* listed = trade_team_list_league > 0 ? db->get_league(trade_team_list_league) : nullptr;
        // Cash needs financials in both leagues, the manager's and the one chosen in the list.
        if (listed != nullptr && own_league != nullptr && listed->rules_financials && own_league->rules_financials)
        {
            grid->new_cell_label(0, row++, translate("Add Cash (Please hit 'Enter' when finished)"), title);
            auto* entry = new WM_TEXT_EDIT(0, 0, 0, 20, db->format_money(trade->cash[side], true).c_str(),
                                           ltti::style("DIALOG_TEXT_EDIT"), LEAGUE_TRANSACTIONS_PAGE::handle_callback,
                                           reinterpret_cast<intptr_t>(this), COMMAND_CASH_SIDE_0 + side);
            grid->set_cell(0, row++, entry);
            // Kept so that create_trade_middle can lock the entry when the deal's state doesn't
            // allow a change of cash.
            cash_entries[side] = entry;
        }
        const bool draft_day = db->world != nullptr && own_league != nullptr &&
                               db->world->has_event_today(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT, own_league->league_id,
                                                          false);
        // Picks are offered only inside one league, because both clubs' picks are counted in the
        // own league's draft. The rows also disappear on the day of that league's draft.
        if (listed != nullptr && listed == own_league && own_league->rules_draft_pick_trading &&
            own_league->rules_amateur_draft && !draft_day && team != nullptr)
        {
            grid->new_cell_label(0, row++, translate("Add Draft Picks"), title);
            pick_rows_shown = true;
            const DRAFT& draft = own_league->draft;
            for (int32_t i = 0; i < TRADE_PICKS_PER_SIDE; ++i)
            {
                // Side 0 uses the base command plus the slot, side 1 twice the base plus the slot.
                // The ranges stay apart only while the base is at least TRADE_PICKS_PER_SIDE.
                WM_LIST_BOX* picks = ltti::make_list(this, COMMAND_PICK_SIDE_0 * (side + 1) + i);
                picks->add_item(translate("No Pick Selected"), 0);
                for (int32_t r : list_offered_pick_rounds(draft, team->team_id, trade->draft_pick_rounds[side], i))
                    picks->add_item(ltti::pick_text(r).c_str(), r);
                // The slot's current round is always in the list, even when the club has no
                // further pick of it, so the choice made before can be selected.
                picks->select_value(trade->draft_pick_rounds[side][i], true);
                grid->set_cell(0, row++, picks);
            }
        }
    }
    panel_frame->add_object(grid, true);
    // Covers the same rectangle as the grid and is added even without a deal; find_drop_place uses
    // its bounds to tell which side a player is dropped on.
    auto* background = new WM_SCRIPT(static_cast<int16_t>(x1), 0, static_cast<int16_t>(x2),
                                     static_cast<int16_t>(height - 1), ltti::style("BLANK"), " ");
    panel_frame->add_object(background, true);
    side_backgrounds[side] = background;
}

// Builds the logos, the bottom buttons and the summary. It relies on create_trade_side having run
// for both sides, since it locks their cash entries and assesses the deal they have cleaned up.
void LEAGUE_TRANSACTIONS_PAGE::create_trade_middle(int32_t x1, int32_t x2, int32_t height)
{
    const int32_t w = x2 - x1;
    const int32_t h = height;
    TEAM* own = ltti::manager_team();
    auto* back = new WM_SCRIPT(static_cast<int16_t>(x1), 0, static_cast<int16_t>(x2), static_cast<int16_t>(h - 1),
                               ltti::style("BOX_STATS"), "");
    panel_frame->add_object(back, true);
    // Each logo is 150 wide and the pair is centred: w = 320 puts them at 10 and 160. A club
    // without logo pixels simply leaves its place empty.
    auto add_logo = [&](const TEAM* team, int32_t left)
    {
        if (team == nullptr || !team->get_logo_image().has_pixels())
            return;
        auto* logo = new WM_IMAGE(static_cast<int16_t>(left), static_cast<int16_t>((h - 170) / 2 + 20), 150, 150,
                                  true, nullptr, 0, 0, 0);
        // The pixels are copied into the widget's own image, sized to the source first, so the
        // team's logo is only read.
        logo->image.set_size(team->get_logo_image().get_width(), team->get_logo_image().get_height());
        logo->image.blit(&team->get_logo_image(), 0, 0, 0, 0, team->get_logo_image().get_width(), team->get_logo_image().get_height(),
                         BLIT_MODE_COPY);
        back->add_object(logo, true);
    };
    add_logo(own, (w - 300) / 2);
    if (current_trade != nullptr)
        add_logo(db->get_team(current_trade->team_ids[1]), (w - 300) / 2 + 150);
    auto* box = new WM_SCRIPT(static_cast<int16_t>(x1), 0, static_cast<int16_t>(x2), static_cast<int16_t>(h - 1),
                              ltti::style("BOX_STATS"), "");
    panel_frame->add_object(box, true);
    const std::string title = translate("Trade Summary");
    auto* title_label = new WM_SCRIPT(22, 0, -1, 19, ltti::style("DEFAULT"), title.c_str());
    box->add_object(title_label, true);

    // Returns the button so that the three decision buttons can be kept in members and switched
    // once the deal has been assessed.
    auto bottom = [&](const std::string& caption, int32_t command, intptr_t value)
    {
        auto* button = new WM_BUTTON(0, 0, -1, -1, ltti::style("PANEL_ACTION_BUTTON"), caption.c_str(), nullptr,
                                     page_handle_callback, command, value, WM_CLICK_RELEASE);
        panel_frame->add_bottom_object(button);
        return button;
    };
    if (current_trade != nullptr)
        for (int32_t side = 0; side < 2; ++side)
            if (current_trade->team_ids[side] != 0)
                bottom(std::string(db->get_team_name(current_trade->team_ids[side], false).c_str()) +
                           translate(" Report"),
                       COMMAND_TEAM_REPORT, current_trade->team_ids[side]);
    bottom(translate("Clear Offer"), COMMAND_CLEAR_OFFER, 0);
    force_button = bottom(translate("Force Trade"), COMMAND_FORCE_TRADE, 0);
    complete_button = bottom(translate("Complete Trade"), COMMAND_COMPLETE_TRADE, 0);
    submit_button = bottom(translate("Submit Offer"), COMMAND_SUBMIT_OFFER, 0);
    // All three start disabled. In candidate mode the method returns before any assessment, and
    // they must stay off then.
    force_button->set_enabled(false);
    complete_button->set_enabled(false);
    submit_button->set_enabled(false);

    // The candidate list takes the place of the summary, so summary_text is not written in this
    // mode.
    if (current_trade != nullptr && candidate_mode != 0)
    {
        create_trade_candidates(box, w, h);
        return;
    }
    // With no deal a default situation is used, and make_trade_summary gets a null trade; it still
    // supplies the text and the button states.
    const TRADE_SITUATION situation =
        current_trade != nullptr ? assess_trade(*current_trade, ltti::is_commissioner()) : TRADE_SITUATION();
    const TRADE_DECISIONS decisions = make_trade_summary(current_trade, situation);
    force_button->set_enabled(decisions.force_enabled);
    complete_button->set_enabled(decisions.complete_enabled);
    submit_button->set_enabled(decisions.submit_enabled);
    // An entry can be null, because the cash row is built only when both leagues use financials.
    for (WM_TEXT_EDIT* entry : cash_entries)
        if (entry != nullptr && decisions.cash_read_only)
            entry->enabled = false;
    // The text starts below the title, which ends at 19. With the extra button, which ends at 42,
    // it starts at 44 instead.
    int32_t text_top = 22;
    if (current_trade != nullptr && decisions.show_make_work)
    {
        text_top = 44;
        auto* make_work = new WM_BUTTON(16, 24, static_cast<int16_t>(w - 16), 42, ltti::style("PANEL_BUTTON_SMALL"),
                                        translate("Make this work now!"), nullptr, page_handle_callback,
                                        COMMAND_MAKE_IT_WORK, 0, WM_CLICK_RELEASE);
        make_work->set_enabled(decisions.make_work_enabled);
        box->add_object(make_work, true);
    }
    auto* text = new HYPER_TEXT(nullptr, 0, static_cast<int16_t>(text_top), static_cast<int16_t>(w - 1),
                                static_cast<int16_t>(h - 2), "BLACK");
    text->set_text(decisions.text.c_str());
    // Text too high for the box goes into a scrolling grid whose row is as high as the text. With
    // h = 300 and text_top = 44 there is room for 254, so a text of 400 scrolls and one of 200 is
    // added directly.
    if (text->get_text_height() > h - 2 - text_top)
    {
        static const int16_t one[1] = {1};
        auto* grid = new WM_GRID(2, static_cast<int16_t>(text_top), static_cast<int16_t>(w - 2),
                                 static_cast<int16_t>(h - 2), static_cast<int16_t>(text->get_text_height()), 1, one,
                                 ltti::style("BLANK"), ltti::style("HTML_SCROLLBAR"), nullptr, 0, 0);
        grid->set_cell(0, 0, text);
        grid->new_cell_label(0, 1, "", ltti::style("BLANK"));
        box->add_object(grid, true);
    }
    else
        box->add_object(text, true);
    // Keeps the text just shown, whichever of the two ways it was placed.
    summary_text = decisions.text;
}

// Turns the object under the mouse into a drop target, depending on the open tab. When nothing
// fits, the default place comes back.
DROP_PLACE LEAGUE_TRANSACTIONS_PAGE::find_drop_place(const WM_SCREEN_OBJECT* object) const
{
    DROP_PLACE place;
    if (object == nullptr)
        return place;
    if (tab_item_id == 8)
    {
        for (int32_t side = 0; side < 2; ++side)
        {
            const WM_SCRIPT* back = side_backgrounds[side];
            if (back == nullptr)
                continue;
            // The column's grid and its cells lie over the background: the middle of
            // the object under the mouse decides.
            const int32_t cx = object->x + object->width / 2;
            const int32_t cy = object->y + object->height / 2;
            // The right and lower bounds are exclusive. For a background at x = 600 with width
            // 294, an object at 610 with width 40 has its middle at 630 and counts as inside; a
            // middle at 894 doesn't.
            if (object == back || (cx >= back->x && cx < back->x + back->width && cy >= back->y &&
                                   cy < back->y + back->height))
            {
                place.kind = DROP_OFFER_BOX;
                // The group carries the side of the offer, 0 for the manager's club and 1 for the
                // second one.
                place.group = side;
                return place;
            }
        }
    }
    if (tab_item_id == 5)
        return find_draft_list_drop_place(object);
    // Uses the same middle-point test as the offer columns, but with one box, so no group is set.
    if (tab_item_id == 9 && shop_drop_label != nullptr)
    {
        const WM_SCRIPT* box = shop_drop_label;
        const int32_t cx = object->x + object->width / 2;
        const int32_t cy = object->y + object->height / 2;
        if (object == box || (cx >= box->x && cx < box->x + box->width && cy >= box->y && cy < box->y + box->height))
            place.kind = DROP_SHOP_BOX;
    }
    return place;
}

// Null means that no drop is possible, either because the draft lists aren't shown or because the
// manager has no team.
TEAM* LEAGUE_TRANSACTIONS_PAGE::get_drop_team()
{
    // The lists take drops only while the tab shows them (not behind one of its guards).
    if (tab_item_id == 5 && get_draft_list_tab_rounds() == 0)
        return nullptr;
    return ltti::manager_team();
}

// Only tab 8 has a deal to drop into, so every other tab gives null, whatever trade the page still
// holds.
TRADE* LEAGUE_TRANSACTIONS_PAGE::get_drop_trade()
{
    return tab_item_id == 8 ? get_acting_trade() : nullptr;
}

// Only leaves candidate mode; nothing is redrawn here. The next build of the middle then shows the
// summary again, and the text kept from the last summary stays as it is.
void LEAGUE_TRANSACTIONS_PAGE::clear_trade_summary()
{
    candidate_mode = 0;
}
