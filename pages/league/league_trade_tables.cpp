// The transactions page's tables: the pending trades (tab 12), the manager's open
// player and staff offers (tabs 2 and 15) and the draft order (tab 6). Each is built
// anew from the game at every build; none of them writes to the game.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/league/lazy_rows_grid.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league/transactions_texts.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/vocabulary_texts.h"

namespace league_trade_tables_impl
{
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Works out the row height in pixels: the skin constant wins if it is above zero, then the height
// the named grid style gives, then 20. A skin that defines neither still yields a usable number,
// which matters because make_table divides by the result.
int16_t row_height(const char* grid_style)
{
    const int32_t r = get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT");
    if (r > 0)
        return static_cast<int16_t>(r);
    const int16_t fallback = get_grid_row_height(style(grid_style), nullptr);
    return fallback > 0 ? fallback : 20;
}

// Builds an empty table that fills the panel's content area but does not add it to the panel: the
// caller does that as its last step, once the cells are in. With lazy set, the object made is a
// LAZY_ROWS_GRID handed back through the base pointer, and only then may a caller cast it down.
WM_GRID* make_table(PANEL_FRAME* frame, int16_t columns, const int16_t* widths, bool lazy = false)
{
    WM_MANAGER* centre = frame->get_content();
    const int16_t R = row_height("GRID_BLUE_LINES_FILL_LINES");
    // The number of rows comes from the panel's height: 410 pixels at a row height of 20 give 20
    // rows. The std::max keeps at least one row when the panel is lower than a single row.
    auto* grid = (lazy ? new LAZY_ROWS_GRID(
                             0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                             columns, widths, static_cast<int16_t>(std::max(1, centre->height / R)),
                             style("GRID_BLUE_LINES_FILL_LINES"), style("TABLE_SCROLLBAR"), nullptr, 0, 0)
                       : new WM_GRID(0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                             columns, widths, static_cast<int16_t>(std::max(1, centre->height / R)),
                             style("GRID_BLUE_LINES_FILL_LINES"), style("TABLE_SCROLLBAR"), nullptr, 0, 0));
    grid->row_limit = -1;
    return grid;
}

bool is_commissioner()
{
    return db != nullptr && db->current_manager != nullptr && db->current_manager->is_commissioner();
}
bool is_online()
{
    return db != nullptr && db->world != nullptr && db->world->online_league_mode != 0;
}
// Gives 0 when there is no game or no current manager. The tables below test the id for being
// above zero before they match it against offers or trades.
int32_t manager_team_id()
{
    return db != nullptr && db->current_manager != nullptr ? db->current_manager->team_id : 0;
}

// The date formatter wants today's date as well. Without a world to ask, the date itself stands in
// for today, so the call always has a valid second date.
std::string date_text(const CALENDAR_DATE& date)
{
    const CALENDAR_DATE today = db != nullptr && db->world != nullptr ? db->world->date : date;
    return date.get_text(DATE_FORMAT_MDY_DIGITS, today, true, nullptr);
}

// Makes a cell button whose click goes to the application-wide handler with two values: the code
// in left and the id of the person or team. A right code of 0 means no right click, and the button
// then keeps its default click mode.
WM_BUTTON* name_button(WM_GRID* grid, int16_t column, int32_t row, const std::string& caption, int32_t left,
                       int32_t right, int32_t id)
{
    WM_BUTTON* b = grid->new_cell_button(column, row, caption.c_str(), style("GRID_ENTRY_BUTTON"),
                                         APP_FRAMEWORK::global_handle_callback, left, id, WM_CLICK_RELEASE);
    if (b != nullptr && right != 0)
    {
        b->right_callback = APP_FRAMEWORK::global_handle_callback;
        b->right_user_data_1 = right;
        b->right_user_data_2 = id;
        b->click_mode = 1;
    }
    return b;
}
} // namespace league_trade_tables_impl

namespace lttb = league_trade_tables_impl;

// Collects the pending trades first and leaves the cells of each row to the fill_row callback, so
// the team names and the descriptions of both sides are worked out per row on demand and not for
// the whole list at once.
void LEAGUE_TRANSACTIONS_PAGE::create_trade_offers_table()
{
    static const int16_t widths[5] = {1, 3, 1, 3, 1};
    static const int16_t one[1] = {1};
    // The downcast is valid only because make_table is called with lazy set to true; without that
    // argument the object would be a plain WM_GRID.
    auto* grid = static_cast<LAZY_ROWS_GRID*>(lttb::make_table(panel_frame, 5, widths, true));
    grid->new_cell_label(0, 0, translate("Team #1"), lttb::style("GRID_TITLE_LEFT"));
    grid->new_cell_label(1, 0, translate("Offers"), lttb::style("GRID_TITLE_LEFT"));
    grid->new_cell_label(2, 0, translate("Team #2"), lttb::style("GRID_TITLE"));
    grid->new_cell_label(3, 0, translate("Offers"), lttb::style("GRID_TITLE"));
    grid->new_cell_label(4, 0, "", lttb::style("GRID_TITLE"));
    // The commissioner may throw any trade away; offline a manager only those of his own
    // club, the trades the delete command takes from him.
    const bool commissioner = lttb::is_commissioner();
    const bool online = lttb::is_online();
    const int32_t own_team_id = lttb::manager_team_id();
    // The listed trades by their place in the game's list and their id: a row made
    // later finds its trade again, or stays empty when it has gone meanwhile.
    std::vector<std::pair<int32_t, int32_t>> listed;
    // The null test sits in the loop condition, so without a game the list simply stays empty and
    // the code below shows the "No trades found!" row.
    for (int32_t i = 0; db != nullptr && i < db->trades.count; ++i)
    {
        const auto* trade = static_cast<const TRADE*>(db->trades.items[i]);
        if (trade != nullptr && is_pending_trade(*trade))
            listed.emplace_back(i, trade->id);
    }
    if (listed.empty())
    {
        // The title row keeps its five columns; the single column applies to the message row made
        // next. This path returns before any lazy set-up, as there is nothing to fill later.
        grid->set_columns(1, one);
        grid->new_cell_label(0, 1, translate("No trades found!"), lttb::style("GRID_ENTRY"));
        panel_frame->add_object(grid, true);
        return;
    }
    // Touching the last row with an empty cell brings the grid to its full length before any
    // content exists. With 12 trades that is row 12, as row 0 holds the titles.
    grid->set_cell(0, static_cast<int32_t>(listed.size()), nullptr);
    // One flag per grid row, hence the extra one for the title row. That row already has its cells
    // and is marked as filled at once.
    grid->filled.assign(listed.size() + 1, false);
    grid->filled[0] = true;
    // The callback runs after this method has returned, so it owns the list and holds the
    // manager's rights by value, as they stood at the build. The list is moved from here on, which
    // is why its size is read above.
    grid->fill_row = [listed = std::move(listed), commissioner, online, own_team_id](WM_GRID* g, int32_t row)
    {
        if (db == nullptr || row < 1 || row > static_cast<int32_t>(listed.size()))
            return;
        // Grid row 1 is the first trade, so the row number is one ahead of the list index.
        const auto [index, id] = listed[static_cast<size_t>(row - 1)];
        // The stored place is tried first, as it needs no search, but it counts only if the id
        // still matches. If an earlier trade has been removed, a trade noted at place 4 may now
        // sit at 3; the id check notices this and the lookup by id finds it.
        const auto* trade = index < db->trades.count ? static_cast<const TRADE*>(db->trades.items[index]) : nullptr;
        if (trade == nullptr || trade->id != id)
            trade = db->get_trade(id);
        if (trade == nullptr)
            return;
        // Side 0 fills columns 0 and 1, side 1 fills columns 2 and 3: the club's button, then what
        // that side offers.
        for (int32_t side = 0; side < 2; ++side)
        {
            lttb::name_button(g, static_cast<int16_t>(2 * side), row,
                              db->get_team_name(trade->team_ids[side], false).c_str(), -1004, 0,
                              trade->team_ids[side]);
            g->new_cell_label(static_cast<int16_t>(2 * side + 1), row,
                              describe_pending_trade_side(*trade, side).c_str(), lttb::style("GRID_ENTRY"));
        }
        // The test for an id above zero keeps a manager without a club from matching a trade side
        // whose team id is 0.
        const bool own_side = own_team_id > 0 && (trade->team_ids[0] == own_team_id || trade->team_ids[1] == own_team_id);
        // A commissioner gets the button online and offline. Any other manager gets it only
        // offline and only on a trade his club is part of; otherwise column 4 stays empty.
        if (commissioner || (!online && own_side))
            g->new_cell_button(4, row, translate("Delete"), lttb::style("PANEL_BUTTON_SMALL"), page_handle_callback,
                               COMMAND_DELETE_TRADE, trade->id, WM_CLICK_RELEASE);
    };
    // Must come after fill_row and filled are set, since it is what makes the first cells of the
    // trades appear.
    grid->fill_visible_rows();
    panel_frame->add_object(grid, true);
}

// Goes through every player's offers and makes all rows at once in a plain grid. Major and minor
// league offers share the table but not the column layout, so each row sets its columns before its
// cells are made.
void LEAGUE_TRANSACTIONS_PAGE::create_player_offers_table()
{
    static const int16_t major[7] = {2, 1, 1, 1, 1, 3, 1};
    // Both layouts add up to 10 parts, so the columns line up. The first 3 here covers the room of
    // salary, years and total value (1 + 1 + 1) in a major league row.
    static const int16_t minor[5] = {2, 1, 3, 3, 1};
    static const int16_t one[1] = {1};
    WM_GRID* grid = lttb::make_table(panel_frame, 7, major);
    // Six titles for seven columns: the last column holds the Withdraw buttons and has no title.
    const char* heads[6] = {"Player", "Date", "Average Salary", "Years", "Total Value", "Reaction"};
    for (int16_t c = 0; c < 6; ++c)
        grid->new_cell_label(c, 0, translate(heads[c]), lttb::style(c < 2 ? "GRID_TITLE_LEFT" : "GRID_TITLE"));
    const int32_t team_id = lttb::manager_team_id();
    const WM_STYLE_SET& entry = lttb::style("GRID_ENTRY");
    int32_t row = 1;
    for (int32_t i = 0; db != nullptr && team_id > 0 && i < db->players.count; ++i)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[i]);
        if (p == nullptr || p->is_deleted())
            continue;
        for (int32_t k = 0; k < p->contract_offers.count; ++k)
        {
            const auto* offer = static_cast<const CONTRACT_OFFER*>(p->contract_offers.items[k]);
            if (offer == nullptr || !is_listed_player_offer(*offer, team_id))
                continue;
            const bool is_major = offer->is_major != 0;
            grid->set_columns(is_major ? 7 : 5, is_major ? major : minor);
            // The role replaces the position only for position 1 with a role from 11 to 13.
            // Position 1 with role 12 shows as 12, position 1 with role 0 stays 1, and position 7
            // stays 7 whatever its role.
            const uint8_t position = p->position == 1 && p->role >= 11 && p->role <= 13 ? p->role : p->position;
            lttb::name_button(grid, 0, row,
                              std::string(get_position_string(position, false).c_str()) + " " +
                                  p->get_full_name(false).c_str(),
                              -1005, -1006, p->id);
            grid->new_cell_label(1, row, lttb::date_text(offer->offer_date).c_str(), entry);
            const std::string reaction = get_player_offer_reaction(*p, *offer);
            if (is_major)
            {
                const int64_t total = offer->get_total_value();
                // An offer of zero years has no average, so a dash is shown and the division is
                // never asked for.
                grid->new_cell_label(2, row,
                                     offer->years > 0 ? format_money_64(get_average_salary(total, offer->years)).c_str()
                                                      : "-",
                                     entry);
                grid->new_cell_label(3, row, std::to_string(offer->years).c_str(), entry);
                grid->new_cell_label(4, row, format_money_64(total).c_str(), entry);
                grid->new_cell_label(5, row, reaction.c_str(), entry);
            }
            else
            {
                grid->new_cell_label(2, row, translate("Minor League Contract"), entry);
                grid->new_cell_label(3, row, reaction.c_str(), entry);
            }
            // The button goes in the last column of the row's own layout, 6 or 4. The command
            // carries the player's id, not the offer's place in his list.
            grid->new_cell_button(is_major ? 6 : 4, row, translate("Withdraw"), lttb::style("PANEL_BUTTON_SMALL"),
                                  page_handle_callback, COMMAND_WITHDRAW_PLAYER_OFFER, p->id, WM_CLICK_RELEASE);
            ++row;
        }
    }
    // The row counter moves on only after an offer has been written, so a value still at 1 means
    // that none was listed, be it for lack of a game, a club or an offer.
    if (row == 1)
    {
        grid->set_columns(1, one);
        grid->new_cell_label(0, 1, translate("No offers found!"), entry);
    }
    panel_frame->add_object(grid, true);
}

// Follows the player table's pattern, but every row has the same eight columns and an offer is
// listed purely by the team that made it.
void LEAGUE_TRANSACTIONS_PAGE::create_staff_offers_table()
{
    static const int16_t widths[8] = {2, 1, 2, 1, 1, 1, 3, 1};
    static const int16_t one[1] = {1};
    WM_GRID* grid = lttb::make_table(panel_frame, 8, widths);
    const char* heads[7] = {"Person", "Date", "Job", "Avg. Salary", "Years", "Total Value", "Reaction"};
    for (int16_t c = 0; c < 7; ++c)
        grid->new_cell_label(c, 0, translate(heads[c]), lttb::style(c < 2 ? "GRID_TITLE_LEFT" : "GRID_TITLE"));
    const int32_t team_id = lttb::manager_team_id();
    // In an online league the offers are shown without a Withdraw button, and this holds for a
    // commissioner too.
    const bool may_withdraw = !lttb::is_online();
    const WM_STYLE_SET& entry = lttb::style("GRID_ENTRY");
    int32_t row = 1;
    for (int32_t i = 0; db != nullptr && team_id > 0 && i < db->coaches.count; ++i)
    {
        const auto* coach = static_cast<const COACH*>(db->coaches.items[i]);
        if (coach == nullptr || coach->is_deleted())
            continue;
        for (int32_t k = 0; k < coach->contract_offers.count; ++k)
        {
            const auto* offer = static_cast<const COACH_CONTRACT*>(coach->contract_offers.items[k]);
            if (offer == nullptr || offer->offering_team_id != team_id)
                continue;
            lttb::name_button(grid, 0, row,
                              std::string(get_coach_role_string(coach->occupation, false).c_str()) + " " +
                                  coach->get_full_name(false).c_str(),
                              -1010, -1011, coach->id);
            grid->new_cell_label(1, row, lttb::date_text(offer->offer_date).c_str(), entry);
            grid->new_cell_label(2, row, get_staff_job_string(static_cast<uint8_t>(offer->job)).c_str(), entry);
            grid->new_cell_label(3, row, format_money_64(offer->salary).c_str(), entry);
            grid->new_cell_label(4, row, std::to_string(offer->years).c_str(), entry);
            // The cast comes before the multiplication so that the product is formed in 64 bits: 5
            // years at 500,000,000 make 2,500,000,000, more than a signed 32-bit number holds.
            grid->new_cell_label(5, row, format_money_64(static_cast<int64_t>(offer->years) * offer->salary).c_str(),
                                 entry);
            grid->new_cell_label(6, row, get_staff_offer_reaction(*coach, *offer).c_str(), entry);
            if (may_withdraw)
                grid->new_cell_button(7, row, translate("Withdraw"), lttb::style("PANEL_BUTTON_SMALL"),
                                      page_handle_callback, COMMAND_WITHDRAW_STAFF_OFFER, coach->id, WM_CLICK_RELEASE);
            ++row;
        }
    }
    if (row == 1)
    {
        grid->set_columns(1, one);
        grid->new_cell_label(0, 1, translate("No offers found!"), entry);
    }
    panel_frame->add_object(grid, true);
}

// Resolves the whole order into a flat list of rows first, then creates each row empty at its
// proper height, and leaves logos, numbers and names to fill_row. An unknown league leaves the
// panel untouched.
void LEAGUE_TRANSACTIONS_PAGE::create_draft_order_table()
{
    LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
        return;
    WM_MANAGER* centre = panel_frame->get_content();
    panel_frame->add_object(new WM_SCRIPT(0, 0, static_cast<int16_t>(centre->width - 1),
                                          static_cast<int16_t>(centre->height - 1), lttb::style("WHITE_BACKGROUND"), ""),
                            true);
    static int16_t R = 0; // the column width follows the row height of the first build
    if (R == 0)
        R = lttb::row_height("GRID_WHITE_FILL_LINES");
    static const int16_t one[1] = {1};
    // Number, logo and name, twice over. The number and logo columns are tied to twice the row
    // height, so this array is computed from R and cannot be a constant like the others.
    const int16_t six[6] = {static_cast<int16_t>(-2 * R), static_cast<int16_t>(-2 * R), 1,
                            static_cast<int16_t>(-2 * R), static_cast<int16_t>(-2 * R), 1};
    int32_t rounds = 0;
    const std::vector<SHOWN_PICK> order = compute_shown_draft_order(league, &rounds);
    PTRARRAY teams(32);
    league->get_teams(&teams);
    // Rounded up so that an odd club count puts the extra pick on the left: 30 clubs give 15 and
    // pair pick 1 with 16, 31 clubs give 16 and leave pick 16 without a partner.
    const int32_t half = (teams.count + 1) / 2;
    // A pick's club: the pick of that number in the round, else the first pick of that
    // number in any round.
    std::map<std::pair<int32_t, int32_t>, int32_t> exact;
    std::map<int32_t, int32_t> any;
    for (const SHOWN_PICK& p : order)
    {
        // emplace does not overwrite, so the first entry for a key stays. If pick 5 belongs to
        // club 8 in round 1 and to club 3 in round 2, any keeps club 8 while exact holds both.
        exact.emplace(std::make_pair(p.pick, p.round), p.team_id);
        any.emplace(p.pick, p.team_id);
    }
    // Returns 0 when no round has a pick of that number; the loop below reads 0 as no club.
    auto find = [&](int32_t pick, int32_t round) -> int32_t
    {
        if (auto e = exact.find({pick, round}); e != exact.end())
            return e->second;
        auto a = any.find(pick);
        return a != any.end() ? a->second : 0;
    };
    // What each row shows: a round's title (pick 0) or a pick and the one half a round on.
    struct DRAFT_ROW
    {
        // Real picks count from 1, so pick 0 is free to mark a title row.
        int32_t round = 0, pick = 0, left = 0, right = 0;
    };
    std::vector<DRAFT_ROW> shown;
    for (int32_t r = 1; r <= rounds; ++r)
    {
        // The title goes in before the picks are looked at, so a round shows its heading even if
        // no row follows it.
        shown.push_back({r, 0, 0, 0});
        for (int32_t k = 1; k <= half; ++k)
        {
            const int32_t left = find(k, r);
            // The left pick decides whether there is a row: without a club there, the row is
            // dropped and its right half is not looked up.
            if (left == 0 || db->get_team(left) == nullptr)
                continue;
            // Picks beyond the number of clubs are cut off before the lookup. With 31 clubs and a
            // half of 16, pick 32 gives 0 and the right side stays empty.
            const int32_t right = k + half <= teams.count ? find(k + half, r) : 0;
            shown.push_back({r, k, left, right});
        }
    }
    auto* lazy = new LAZY_ROWS_GRID(0, 0, static_cast<int16_t>(centre->width - 1),
                                          static_cast<int16_t>(centre->height - 1), R, 1, one,
                                          lttb::style("GRID_WHITE_FILL_LINES"), lttb::style("TABLE_SCROLLBAR"),
                                          nullptr, 0, 0);
    lazy->row_limit = -1;
    // Every row made empty with its own columns and height; the cells come as it shows.
    for (size_t i = 0; i < shown.size(); ++i)
    {
        if (shown[i].pick == 0)
        {
            lazy->set_columns(1, one);
            lazy->set_row_height(R);
        }
        else
        {
            lazy->set_columns(6, six);
            lazy->set_row_height(static_cast<int16_t>(2 * R));
        }
        // Creates the row with the columns and height chosen just above, so it has to come after
        // them. Pick rows are twice as high as titles, and these heights must be in place before
        // the rows are filled.
        lazy->set_cell(0, static_cast<int32_t>(i), nullptr);
    }
    // There is no separate title row here, so grid row and list index are the same number and no
    // row starts out as filled.
    lazy->filled.assign(shown.size(), false);
    // Takes over the finished list and a copy of half. The lookup maps end with this method, which
    // is why the club ids were already resolved into each DRAFT_ROW.
    lazy->fill_row = [shown = std::move(shown), half](WM_GRID* g, int32_t row)
    {
        if (db == nullptr || row < 0 || row >= static_cast<int32_t>(shown.size()))
            return;
        const DRAFT_ROW& d = shown[static_cast<size_t>(row)];
        if (d.pick == 0)
        {
            g->new_cell_label(0, row,
                              (std::string(translate("Draft Order in Round ")) + std::to_string(d.round)).c_str(),
                              lttb::style("GRID_TITLE_LEFT"));
            return;
        }
        // Fills two neighbouring cells, the logo in the given column and the club's name button in
        // the next. It is called with 1 for the left pick and 4 for the right one.
        auto team_cells = [&](int16_t column, const TEAM* team)
        {
            // The widget gets a copy of the logo's pixels in an image of its own. A club whose
            // logo has no pixels skips the copy but still gets its cell, sized like the logo.
            auto* logo = new WM_IMAGE(0, 0, team->get_logo_image().get_width(), team->get_logo_image().get_height(), true,
                                      nullptr, 0, 0, 0);
            if (team->get_logo_image().has_pixels())
            {
                logo->image.set_size(team->get_logo_image().get_width(), team->get_logo_image().get_height());
                logo->image.blit(&team->get_logo_image(), 0, 0, 0, 0, team->get_logo_image().get_width(),
                                 team->get_logo_image().get_height(), BLIT_MODE_COPY);
            }
            g->set_cell(column, row, logo);
            std::string caption = "  ";
            caption += team->get_name(true).c_str();
            g->new_cell_button(static_cast<int16_t>(column + 1), row, caption.c_str(),
                               lttb::style(team->human_team ? "VERDANA_BLUE_BIG_BUTTON" : "VERDANA_BLACK_BIG_BUTTON"),
                               APP_FRAMEWORK::global_handle_callback, -1004, team->team_id, WM_CLICK_RELEASE);
        };
        // The club was present when the list was built, but the row may be filled later, so it is
        // looked up again and the row stays empty if it is gone.
        const TEAM* left = db->get_team(d.left);
        if (left == nullptr)
            return;
        std::string number = " ";
        number += std::to_string(d.pick);
        number += ")";
        g->new_cell_label(0, row, number.c_str(), lttb::style("VERDANA_BLACK_BIG_BUTTON"));
        team_cells(1, left);
        // The right half stays empty where the pick or its team is missing.
        if (const TEAM* right = d.right != 0 ? db->get_team(d.right) : nullptr)
        {
            // The right number follows from the left one: with a half of 15, the row of pick 3
            // shows 18 here, the same pick whose club was stored in d.right.
            g->new_cell_label(3, row, std::to_string(d.pick + half).c_str(), lttb::style("VERDANA_BLACK_BIG_BUTTON"));
            team_cells(4, right);
        }
    };
    lazy->fill_visible_rows();
    panel_frame->add_object(lazy, true);
}
