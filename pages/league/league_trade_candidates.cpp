// "Make this work now!": the players of the manager's organisation, cheapest first,
// each of whom added to the deal would make the second club accept it. The search
// tries the deal once per player on a copy of the trade, so it never changes the
// stored one; its answer is kept for the deal, the day and the chosen scout, so the
// page's rebuilds while nothing of that changed show it without asking again.
#include <algorithm>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league/trade_candidates.h"
#include "pages/list_panels/scout_selection.h"
#include "pages/list_panels/star_panel.h"
#include "pages/team/team_page_settings.h"
#include "platform/translation.h"
#include "util/rating_scales.h"
#include "util/vocabulary_texts.h"

namespace league_trade_candidates_impl
{
// A single answer is kept. The valid flag tells "nothing searched yet" apart from "searched and
// nobody fits", because both leave players empty.
struct CACHE
{
    bool valid = false;
    std::vector<int32_t> key;
    std::vector<int32_t> players;
};
CACHE cache;
// Counts calls of evaluate made by the search. An answer from the cache, or a player stopped
// before evaluate, leaves it unchanged.
int64_t evaluations = 0;

// Flattens everything that decides whether a kept answer still fits into one list of numbers, so a
// plain vector comparison does the check. The slot arrays go in whole, empty slots included, so
// each value keeps its place and one player moved to another slot already makes a different key.
std::vector<int32_t> make_key(const TRADE& trade, int32_t scout)
{
    std::vector<int32_t> key;
    for (int32_t side = 0; side < 2; ++side)
    {
        key.push_back(trade.team_ids[side]);
        key.insert(key.end(), std::begin(trade.player_ids[side]), std::end(trade.player_ids[side]));
        key.insert(key.end(), std::begin(trade.draft_pick_rounds[side]), std::end(trade.draft_pick_rounds[side]));
        key.push_back(trade.cash[side]);
    }
    key.push_back(trade.id);
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (world != nullptr)
    {
        const CALENDAR_DATE& d = world->date;
        // Two digits each for month and day keep the parts from running into one another: 2024, 6
        // and 5 give 20240605. The next line packs the time the same way, 13:05:09 as 130509, so a
        // clock that moves within the day also ends the kept answer.
        key.push_back(d.get_year() * 10000 + d.get_month() * 100 + d.get_day());
        key.push_back(d.get_hour() * 10000 + d.get_minute() * 100 + d.get_second());
    }
    // The search loop never reads the scout. It counts only here, where choosing another scout
    // makes the key differ and leads to a new search.
    key.push_back(scout);
    return key;
}
} // namespace league_trade_candidates_impl

namespace ltci2 = league_trade_candidates_impl;

int64_t count_candidate_evaluations()
{
    return ltci2::evaluations;
}

// Drops the kept answer, so the next find_trade_candidates searches again even for the same deal.
// The counter restarts too, so a count read before this call can't be compared with one read after
// it.
void reset_trade_candidate_cache()
{
    ltci2::cache = ltci2::CACHE();
    ltci2::evaluations = 0;
}

// Returns the ids of at most 20 players, lowest career value first, or an empty list. With
// with_progress set, a progress bar is shown, but only when a search really runs.
std::vector<int32_t> find_trade_candidates(const TRADE& trade, int32_t scout, bool with_progress)
{
    std::vector<int32_t> key = ltci2::make_key(trade, scout);
    if (ltci2::cache.valid && ltci2::cache.key == key)
        return ltci2::cache.players;
    std::vector<int32_t> found;
    // Without a database or an own team the answer is empty, and that too is kept under the key. A
    // non-null own implies a non-null db, which is why db is used unchecked inside the block.
    TEAM* own = db != nullptr ? db->get_team(trade.team_ids[0]) : nullptr;
    if (own != nullptr)
    {
        own->build_organization_player_list();
        std::vector<PLAYER*> players;
        // The pointers go into a separate vector, so the sort below leaves the order of the team's
        // own list alone; null entries are skipped.
        for (int32_t i = 0; i < own->player_list.count; ++i)
            if (auto* p = static_cast<PLAYER*>(own->player_list.items[i]))
                players.push_back(p);
        // Equal values are settled by id, so the order is the same at every run. That matters
        // because the search stops early: values 300, 100, 100 with ids 5, 9, 7 are tried as 7, 9,
        // 5.
        std::sort(players.begin(), players.end(),
                  [](const PLAYER* a, const PLAYER* b)
                  {
                      if (a->values.career_value != b->values.career_value)
                          return a->values.career_value < b->values.career_value;
                      return a->id < b->id;
                  });
        TRADE probe(trade.team_ids[0], trade.team_ids[1]);
        if (db->world != nullptr)
            probe.date = db->world->date;
        // One step stands for five players: 100 players give a count of 20, and the loop steps at
        // i = 0, 5 and so on up to 95, which is 20 times.
        if (with_progress)
            APP_FRAMEWORK::show_progress_bar("Please wait...", "Evaluating Possible Trades",
                                             static_cast<int32_t>(players.size() / 5), false);
        for (size_t i = 0; i < players.size(); ++i)
        {
            // The probe is one object reused for every player, so it is set back to the stored
            // deal first. Otherwise a player added in an earlier pass would stay in and the offers
            // would pile up.
            for (int32_t side = 0; side < 2; ++side)
            {
                probe.team_ids[side] = trade.team_ids[side];
                std::copy(std::begin(trade.player_ids[side]), std::end(trade.player_ids[side]), probe.player_ids[side]);
                std::copy(std::begin(trade.draft_pick_rounds[side]), std::end(trade.draft_pick_rounds[side]),
                          probe.draft_pick_rounds[side]);
                probe.cash[side] = trade.cash[side];
            }
            probe.waiting_for_waivers = trade.waiting_for_waivers;
            probe.computer_proposal = trade.computer_proposal;
            if (with_progress && i % 5 == 0)
                APP_FRAMEWORK::step_progress_bar();
            // The tests run in this order and stop at the first failure: a player who can't be
            // added is not checked, and a deal that isn't allowed is neither evaluated nor
            // counted.
            bool qualifies = probe.add_player(players[i]->id) && probe.check_allowed(false);
            if (qualifies)
            {
                ++ltci2::evaluations;
                // Side 1 is the second club. Only a result above zero counts as acceptance;
                // exactly zero doesn't.
                qualifies = probe.evaluate(1) > 0;
            }
            if (qualifies)
            {
                found.push_back(players[i]->id);
                // Since the players are sorted, the twenty kept are the lowest valued that pass.
                // The progress bar may then be short of its end, and it is closed after the loop
                // either way.
                if (found.size() >= 20)
                    break;
            }
        }
        if (with_progress)
            APP_FRAMEWORK::close_progress_bar();
    }
    // The key is moved into the cache and must not be read after this, while found is copied
    // because it is also the return value.
    ltci2::cache.valid = true;
    ltci2::cache.key = std::move(key);
    ltci2::cache.players = found;
    return found;
}

// Needs a current_trade, which it dereferences without a test; create_trade_middle calls it only
// when there is one and candidate_mode is set.
void LEAGUE_TRANSACTIONS_PAGE::create_trade_candidates(WM_SCRIPT* box, int32_t w, int32_t h)
{
    GUI_SKIN& skin = get_gui_skin();
    // The reference return type is needed: with a deduced type the lambda would return a copy, and
    // the &style(...) arguments further down would have no lasting object to point to.
    auto style = [&](const char* name) -> const WM_STYLE_SET& { return skin.get_style_set(name); };
    box->add_object(new WM_BUTTON(16, 24, static_cast<int16_t>(w - 16), 42, style("PANEL_BUTTON_SMALL"),
                                  translate("Never mind!"), nullptr, page_handle_callback, COMMAND_NEVER_MIND, 0,
                                  WM_CLICK_RELEASE),
                    true);
    int32_t R = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    if (R <= 0)
        R = get_grid_row_height(style("GRID_BLANK"), nullptr);
    static const int16_t one[1] = {1};
    static const int16_t seven[7] = {3, 1, 1, -8, 2, 2, 1};
    auto* grid = new WM_GRID(4, 44, static_cast<int16_t>(w - 2), static_cast<int16_t>(h - 2), static_cast<int16_t>(R),
                             1, one, style("GRID_BLANK"), style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->row_limit = -1;
    const int32_t scout = team_page_settings().ratings_source;
    const std::vector<int32_t> found = find_trade_candidates(*current_trade, scout, true);
    if (found.empty())
    {
        // The grid still has to go into the box before the early return, or the message would not
        // be shown.
        grid->new_cell_label(0, 0, translate("You have no player who makes this deal work!"), style("VERDANA_BLACK"));
        box->add_object(grid, true);
        return;
    }
    grid->new_cell_label(0, 0, translate("Any of these players makes the deal work now:"), style("VERDANA_BLACK"));
    // The message above went in while the grid had one column; the seven columns serve the heading
    // row and the players below it.
    grid->set_columns(7, seven);
    const WM_STYLE_SET& head = style("VERDANA_BLACK_BOLD_SMALL");
    grid->new_cell_label(0, 1, "Player", head);
    grid->new_cell_label(1, 1, "Pos", head);
    grid->new_cell_label(2, 1, "Age", head);
    grid->new_cell_label(4, 1, "Overall", head);
    grid->new_cell_label(5, 1, "Potential", head);
    const WORLD* world = db->world;
    const int32_t display = world != nullptr ? world->overall_rating_display : 0;
    const bool dashes = are_view_grades_withheld(scout);
    const TEAM* own = db->get_team(current_trade->team_ids[0]);
    const LEAGUE* own_league = own != nullptr ? db->get_league(own->league_id) : nullptr;
    const int32_t ability_league = own_league != nullptr ? own_league->league_id : 0;
    // Ability is graded for the team's own league, potential for its parent league if it has one.
    // A team in league 12 under parent 3 uses 12 and 3; with no parent both use 12, and with no
    // league both are 0.
    const int32_t potential_league =
        own_league == nullptr ? 0 : own_league->parent_league_id != 0 ? own_league->parent_league_id : ability_league;
    int32_t row = 2;
    for (int32_t id : found)
    {
        PLAYER* p = db->get_player(id);
        // An id without a player is skipped before row advances, so the table shows no gap.
        if (p == nullptr)
            continue;
        grid->new_cell_button(0, row, p->get_short_name(true).c_str(), style("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                              APP_FRAMEWORK::global_handle_callback, -1005, id, WM_CLICK_RELEASE);
        // A player at position 1 with a role from 11 to 13 is shown by that role: position 1 with
        // role 12 gives 12, with role 0 it stays 1.
        const uint8_t position = p->position == 1 && p->role >= 11 && p->role <= 13 ? p->role : p->position;
        grid->new_cell_label(1, row, get_position_string(position, false).c_str(), style("VERDANA_BLACK"));
        grid->new_cell_label(2, row, std::to_string(p->age).c_str(), style("VERDANA_BLACK"));
        // When the display setting is neither 0 nor 1 and no dashes are shown, columns 4 and 5
        // stay empty and the button moves from 6 to 4.
        int16_t add_column = 6;
        if (dashes)
        {
            grid->new_cell_label(4, row, "-", style("VERDANA_BLACK"));
            grid->new_cell_label(5, row, "-", style("VERDANA_BLACK"));
        }
        else if (display == 1)
        {
            const int32_t ability = p->get_ability_grade(ability_league);
            const int32_t potential = p->get_potential_grade(potential_league);
            grid->new_cell_label(4, row, std::to_string(ability).c_str(), get_grade_style(ability));
            grid->new_cell_label(5, row, std::to_string(potential).c_str(), get_grade_style(potential));
        }
        else if (display == 0)
        {
            const int32_t ability = p->get_ability_grade(ability_league);
            const int32_t potential = p->get_potential_grade(potential_league);
            grid->set_cell(4, row,
                           new STAR_PANEL(0, 0, 0, 0, get_stars_from_rating(ability), true, &style("VERDANA_BLACK"),
                                          nullptr, 0, 0));
            grid->set_cell(5, row,
                           new STAR_PANEL(0, 0, 0, 0, get_stars_from_rating(potential), false, &style("VERDANA_BLACK"),
                                          nullptr, 0, 0));
        }
        else
            add_column = 4;
        grid->new_cell_button(add_column, row, translate("Add"), style("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                              page_handle_callback, COMMAND_ADD_CANDIDATE, id, WM_CLICK_RELEASE);
        ++row;
    }
    box->add_object(grid, true);
}
