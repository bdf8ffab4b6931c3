/*
 * Writes the league leaders into a grid, category by category, as a title row followed by ranked
 * players with their values. The lists are built first, in batches by kind, with the hitting
 * streak built apart; the rows are then written in the table's order. Two small helpers settle how
 * many players fit under a title and how ties are ranked.
 */
#include "pages/league/league_leader_box.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/number_texts.h"

namespace league_leader_box_impl
{
// Marks the category whose value is read from streak_length and not through get_player_stat_value.
constexpr int32_t STREAK_CODE = 800;

struct LEADER_CATEGORY
{
    const char* title;
    int32_t code;
    int32_t kind;     // the leader list's kind: 0 the code's own rules, 2 every batter, 3 every pitcher
    int32_t decimals; // -1 whole number
};
// The order here is the order on the page; the batches by kind do not change it.
constexpr LEADER_CATEGORY CATEGORIES[] = {
    {"Batting AVG", 526, 0, 3},  {"Home Runs", 511, 2, -1},  {"RBI", 514, 2, -1},
    {"Stolen Bases", 512, 2, -1}, {"On-Base + Slugging %", 533, 0, 3}, {"Batter VORP", 536, 0, 1},
    {"Hitting Streak", STREAK_CODE, 0, -1}, {"Wins", 603, 3, -1}, {"Saves", 607, 3, -1},
    {"Strikeouts", 625, 3, -1}, {"ERA", 634, 0, 2}, {"Pitcher VORP", 651, 3, 1},
};

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// 0 stands for no team, also when there is no database or current manager.
int32_t human_team_id()
{
    return db != nullptr && db->current_manager != nullptr ? db->current_manager->team_id : 0;
}
} // namespace league_leader_box_impl

// The title takes one of the category's rows: with 6 rows, 20 players show 5 and 3 players show 3.
// One row leaves room for the title alone and gives 0.
int32_t count_shown_leaders(int32_t players, int32_t rows_per_category)
{
    if (players <= 0 || rows_per_category <= 1)
        return 0;
    return std::min(players, rows_per_category - 1);
}

// Equal values share a rank and the next one skips: 30, 28, 28, 25 give 1, 2, 2, 4. Only
// neighbours are compared, so the values must come in sorted order.
void rank_leader_values(const double* values, int32_t count, int32_t* ranks)
{
    int32_t rank = 1;
    for (int32_t i = 0; i < count; ++i)
    {
        if (i == 0 || values[i] != values[i - 1])
            rank = i + 1;
        ranks[i] = rank;
    }
}

// Returns the first free row after the last category, so a caller can go on from there; without a
// grid the row comes back unchanged. The grid is left in the two-column layout.
int32_t add_league_leader_categories(WM_GRID* grid, const LEAGUE& league, int32_t sub_league,
                                     int32_t rows_per_category, LEADER_NAMES names, int32_t row)
{
    using namespace league_leader_box_impl;
    if (grid == nullptr)
        return row;
    const int32_t human = human_team_id();
    const char* plain = names == LEADER_NAMES_BUTTONS ? "VERDANA_BLUE_SMALL_LEFT" : "VERDANA_BLACK_SMALL_LEFT";
    constexpr int16_t ONE[1] = {1};
    constexpr int16_t TWO[2] = {4, 1};
    // The lists of one kind are built together, each player totalled once for all of
    // them: a walk over the players per kind rather than one per category. Only the
    // places shown are put in order.
    const int32_t keep_top = std::max(1, rows_per_category - 1);
    constexpr size_t CATEGORY_COUNT = std::size(CATEGORIES);
    std::array<PTRARRAY, CATEGORY_COUNT> lists;
    for (const int32_t kind : {0, 2, 3})
    {
        std::vector<PTRARRAY*> targets;
        std::vector<int32_t> codes;
        // targets and codes run in step: the list at one place receives the leaders for the code
        // at the same place. The streak is left out, as it goes through a call of its own that
        // takes the season year.
        for (size_t k = 0; k < CATEGORY_COUNT; ++k)
            if (CATEGORIES[k].kind == kind && CATEGORIES[k].code != STREAK_CODE)
            {
                targets.push_back(&lists[k]);
                codes.push_back(CATEGORIES[k].code);
            }
        if (!codes.empty())
            league.build_leader_lists(targets.data(), codes.data(), static_cast<int32_t>(codes.size()), sub_league, 0,
                                      kind, 0, false, nullptr, keep_top);
    }
    for (size_t k = 0; k < CATEGORY_COUNT; ++k)
        if (CATEGORIES[k].code == STREAK_CODE)
            league.build_leader_list(&lists[k], STREAK_CODE, sub_league, 0, CATEGORIES[k].kind, league.season_year,
                                     false);
    for (size_t k = 0; k < CATEGORY_COUNT; ++k)
    {
        const LEADER_CATEGORY& c = CATEGORIES[k];
        grid->set_columns(1, ONE);
        // Written even when the list is empty, so a category without leaders still takes one row.
        grid->new_cell_label(0, row++, translate(c.title), style("VERDANA_BLUE_BOLD_SMALL_LEFT"));
        grid->set_columns(2, TWO);
        const PTRARRAY& list = lists[k];
        const int32_t shown = count_shown_leaders(list.count, rows_per_category);
        std::vector<double> values(static_cast<size_t>(shown));
        for (int32_t i = 0; i < shown; ++i)
        {
            const auto* p = static_cast<const PLAYER*>(list.items[i]);
            // Kept in an array because the ranks need the neighbouring values before the first row
            // is written.
            values[static_cast<size_t>(i)] = c.code == STREAK_CODE ? p->streak_length : get_player_stat_value(p, c.code);
        }
        std::vector<int32_t> ranks(static_cast<size_t>(shown));
        if (shown > 0)
            rank_leader_values(values.data(), shown, ranks.data());
        for (int32_t i = 0; i < shown; ++i)
        {
            const auto* p = static_cast<const PLAYER*>(list.items[i]);
            // Reads as rank, short name and team, such as "2. Name (ABC)", with "-" for a player
            // without a team.
            std::string name = std::to_string(ranks[static_cast<size_t>(i)]) + ". " + p->get_short_name(true).c_str() +
                               " (" + (p->team_id != 0 && db != nullptr ? db->get_team_abbr(p->team_id).c_str() : "-") +
                               ")";
            if (c.code == STREAK_CODE && p->streak_active != 0)
                name += " *";
            // A free agent is not marked as the user's own even if his team_id matches, and a
            // human team of 0 marks nobody.
            const bool own = p->free_agent == 0 && human != 0 && p->team_id == human;
            const WM_STYLE_SET& name_style = style(own ? "VERDANA_RED_BOLD_SMALL_LEFT" : plain);
            if (names == LEADER_NAMES_BUTTONS)
                grid->new_cell_button(0, row, name.c_str(), name_style, APP_FRAMEWORK::global_handle_callback, -1005,
                                      p->id, WM_CLICK_RELEASE);
            else
                grid->new_cell_label(0, row, name.c_str(), name_style);
            const double v = values[static_cast<size_t>(i)];
            // Negative decimals mean a whole number, so 41.0 reads "41"; a batting average of 0.3
            // with 3 decimals keeps its three places.
            const std::string value =
                c.decimals < 0 ? std::to_string(static_cast<int64_t>(v)) : get_double_string(v, c.decimals).c_str();
            grid->new_cell_label(1, row, value.c_str(), style("VERDANA_BLACK_SMALL_RIGHT"));
            ++row;
        }
    }
    return row;
}
