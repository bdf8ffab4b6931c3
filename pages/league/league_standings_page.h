#pragma once
// LEAGUE_STANDINGS_PAGE (page id 15): the standings of the current league, one table per
// sub-league side by side, each division a header row and one row per club ordered by
// games behind (W, L, PCT, GB, G, Last 10, Streak, Magic #). A check box in the title
// bar switches every standings page to the leaders layout for the rest of the run.
//
// The wild-card and half-season sections, the leaders layout and the playoff bracket
// are drawn through STANDINGS_PAGE_HOOKS; without them the full tables are drawn.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/page_base.h"

class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class TEAM;
class WM_CHECK_BOX;
class WM_GRID;
struct TEAM_RECORD;

struct STANDINGS_PAGE_HOOKS
{
    // The playoff bracket at the top of the frame (league states 3 and 4); answers its
    // height.
    int16_t (*draw_bracket)(PANEL_FRAME* frame, LEAGUE* league) = nullptr;
    // The leaders layout below top; false leaves the full tables to be drawn.
    bool (*draw_leaders_layout)(PANEL_FRAME* frame, LEAGUE* league, int16_t top) = nullptr;
    // The sub-league's wild-card or half-season rows from row on; answers the next row.
    int32_t (*draw_sub_league_tail)(WM_GRID* grid, LEAGUE* league, int32_t sub_league, int32_t row) = nullptr;
};
STANDINGS_PAGE_HOOKS& standings_page_hooks();

// The division tables of the sub-league from row on in a table of 9 columns (W, L, PCT,
// GB, G, Last 10, Streak, Magic #) or 5 (W, L, PCT, GB): each division's title row and
// its clubs by games behind. Answers the next free row.
int32_t add_standings_division_rows(WM_GRID* grid, LEAGUE* league, int32_t sub_league, int32_t row, int32_t columns);

// --- the wild-card and half-season section (league_standings_sections.cpp) ---
// The sub-league's clubs in the wild-card race (every club but an outright division
// leader), fewest wild-card games behind first; the league's standings must hold the
// race (LEAGUE::update_standings).
std::vector<TEAM*> get_wild_card_race(const LEAGUE& league, int32_t sub_league);
// The division leaders of half 1 or 2 of a split season (of equal percentages the lower
// team id), one per division that has a club with a game in that half, counted from the world's played regular-season games
// (the first half is each club's first games_per_team / 2). Each club's work_record
// holds its half record and sort_value its percentage in thousandths afterwards.
std::vector<TEAM*> get_half_season_leaders(const LEAGUE& league, int32_t sub_league, int32_t half);
// The section from row on in a table of 9 columns (the full tables) or 5 (the compact
// ones): the wild-card race, or in a split season the two half tables. Answers the next
// free row; the caller puts the division standings back afterwards.
int32_t draw_standings_section(WM_GRID* grid, LEAGUE* league, int32_t sub_league, int32_t row, int32_t columns);
// The playoff bracket across the top of the frame: one column per round, each series as
// two rows of team and games won, rows twice as high each round so that a series stands
// level with the two it follows, and the champion's column; answers its height.
int16_t draw_playoff_bracket(PANEL_FRAME* frame, LEAGUE* league);
// The leaders layout below top: a leaders box of each sub-league at the page's edges (150
// wide) and between them compact tables of each sub-league (team, W, L, PCT, GB) with
// their wild-card or half-season section.
bool draw_standings_leaders_layout(PANEL_FRAME* frame, LEAGUE* league, int16_t top);

class LEAGUE_STANDINGS_PAGE : public PAGE_BASE
{
  public:
    static constexpr int32_t PAGE_ID = 15;
    static constexpr int32_t COMMAND_SHOW_LEADERS = 1;
    // The show-leaders switch: one value for the whole run, never saved.
    static bool show_leaders;

    LEAGUE_STANDINGS_PAGE();
    explicit LEAGUE_STANDINGS_PAGE(PAGE_LINK* link);
    ~LEAGUE_STANDINGS_PAGE() override = default;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The texts of columns 1 to 8 of a club's row (W, L, PCT, GB, G, Last 10, Streak,
    // Magic #) from its record and its last-ten record.
    static std::array<std::string, 8> get_row_texts(const TEAM_RECORD& record, const TEAM_RECORD& last_ten);

    int32_t user_id = -1;
    PANEL_FRAME* panel_frame = nullptr;
    WM_CHECK_BOX* leaders_box = nullptr;

  private:
    void create_full_tables(LEAGUE* league, int16_t top);
};
