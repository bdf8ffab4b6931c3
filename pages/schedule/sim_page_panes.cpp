// The simulation page's side panes: the standings (with the playoff bracket, the wild
// card or the half-season winners), the league's latest news and the leader boards.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/hyper_text.h"
#include "app/framework/local_user.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/league/league_leader_box.h"
#include "pages/schedule/sim_page.h"
#include "platform/platform_clock.h"
#include "platform/translation.h"
#include "util/date_texts.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"

namespace sim_page_panes_impl
{
// Builds the three side panes by making titled boxes inside one shared holder and filling their
// interiors with grids and text read from the current league. Control runs from create_side_panes,
// which makes or empties pane_holder, to build_side_panes, which clears the remembered grid
// pointers, picks the panes for the league's state and lays them out left to right. Each pane
// builder calls make_box first and then fills the interior it gets back. The standings builder
// temporarily rewrites the clubs' standings fields when the league has wild cards, so its steps
// must stay in order.
constexpr uint8_t LEAGUE_PRESEASON = 0;
// This state and the off-season one make build_standings_box put the bracket above the standings
// tables.
constexpr uint8_t LEAGUE_IN_PLAYOFFS = 3;
constexpr uint8_t LEAGUE_OFF_SEASON = 4;
constexpr int32_t MAIL_FOLDER_ALL = 10;
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Gives 0 when there is no database or no current manager, so callers must treat 0 as "no club"
// and not as an id to match.
int32_t human_team_id()
{
    return db != nullptr && db->current_manager != nullptr ? db->current_manager->team_id : 0;
}

std::string team_name(int32_t team_id)
{
    return db->get_team_name(team_id, false).c_str();
}

// Picks the red bold style for the human manager's own club and the caller's plain style
// otherwise. The test against 0 matters: without it, an empty bracket slot with id 0 would be
// highlighted whenever human_team_id also gives 0.
const char* name_style(int32_t team_id, const char* plain)
{
    return team_id != 0 && team_id == human_team_id() ? "VERDANA_RED_BOLD_SMALL_LEFT" : plain;
}

// Games behind first, then the name, then the id.
void sort_like_division(std::vector<TEAM*>& teams)
{
    std::sort(teams.begin(), teams.end(),
              [](const TEAM* a, const TEAM* b)
              {
                  if (a->record.gb != b->record.gb)
                      return a->record.gb < b->record.gb;
                  const int c = std::string(a->name.c_str()).compare(b->name.c_str());
                  if (c != 0)
                      return c < 0;
                  // Ids settle clubs level on both games behind and name, so the order stays the
                  // same from one rebuild to the next although std::sort is not stable.
                  return a->team_id < b->team_id;
              });
}

// Copies the pointers out so that callers can sort and filter without disturbing the source list.
// Null entries are dropped here, which is why sort_like_division and GRID_FILLER use the pointers
// unchecked.
std::vector<TEAM*> to_vector(const PTRARRAY& list)
{
    std::vector<TEAM*> out;
    for (int32_t i = 0; i < list.count; ++i)
        if (list.items[i] != nullptr)
            out.push_back(static_cast<TEAM*>(list.items[i]));
    return out;
}

std::string games_behind_text(double gb)
{
    if (gb == 0.0)
        return "-";
    if (static_cast<double>(std::lround(gb)) == gb)
        return std::to_string(std::lround(gb));
    return get_double_string(gb, 1).c_str();
}

// Writes heading and team lines downwards into a four-column grid. The row counter carries over
// between calls, so one filler has to serve a whole grid: the divisions and the closing extra
// section follow each other without gaps or overwritten rows.
struct GRID_FILLER
{
    WM_GRID* grid;
    int32_t row = 0;

    void title(const std::string& text)
    {
        grid->new_cell_label(0, row, text.c_str(), style("VERDANA_BLUE_BOLD_SMALL_LEFT"));
        grid->new_cell_label(1, row, translate("REC"), style("VERDANA_BLUE_BOLD_SMALL_RIGHT"));
        grid->new_cell_label(2, row, translate("PCT"), style("VERDANA_BLUE_BOLD_SMALL_RIGHT"));
        grid->new_cell_label(3, row, translate("GB"), style("VERDANA_BLUE_BOLD_SMALL_RIGHT"));
        ++row;
    }
    void team(const TEAM* t)
    {
        grid->new_cell_label(0, row, t->name.c_str(),
                             style(name_style(t->team_id, "VERDANA_BLACK_SMALL_LEFT")));
        const std::string rec = std::to_string(t->record.w) + "-" + std::to_string(t->record.l);
        grid->new_cell_label(1, row, rec.c_str(), style("VERDANA_BLACK_SMALL_RIGHT"));
        grid->new_cell_label(2, row, get_double_string(t->record.pct, 3).c_str(),
                             style("VERDANA_BLACK_SMALL_RIGHT"));
        grid->new_cell_label(3, row, games_behind_text(t->record.gb).c_str(),
                             style("VERDANA_BLACK_SMALL_RIGHT"));
        ++row;
    }
};

// One pass over the schedule: each team's regular-season wins and losses until half
// its season has been counted.
struct HALF_SEASON
{
    int32_t wins = 0;
    int32_t losses = 0;
};
// Returns the counts keyed by team id. Half is rounded down, so 162 games give 81 and 15 give 7.
// Games are taken in the order they stand in scheduled_games, so "first half" means the earliest
// entries of that list. A team with no counted game has no entry in the map.
std::map<int32_t, HALF_SEASON> count_first_halves(const LEAGUE* league)
{
    std::map<int32_t, HALF_SEASON> counts;
    const int32_t half = league->rules_schedule_games_per_team / 2;
    const WORLD* w = db->world;
    if (w == nullptr)
        return counts;
    for (int32_t i = 0; i < w->scheduled_games.count; ++i)
    {
        const auto* g = static_cast<const SCHEDULED_GAME*>(w->scheduled_games.items[i]);
        // Unplayed and deleted games must be left out before any counting, since their runs would
        // otherwise be booked as a result.
        if (g == nullptr || g->deleted != 0 || g->played == 0 || g->league_id != league->league_id ||
            g->game_type != 0)
            continue;
        for (int32_t side = 0; side < 2; ++side)
        {
            // The index operator makes a zeroed entry the first time a team is met.
            HALF_SEASON& c = counts[side == 0 ? g->away_team : g->home_team];
            // The limit is tested for each side separately: one club may already have its 81 games
            // while its opponent, at 79, still needs this one counted.
            if (c.wins + c.losses >= half)
                continue;
            const int32_t own = side == 0 ? g->runs0 : g->runs1;
            const int32_t other = side == 0 ? g->runs1 : g->runs0;
            (own > other ? c.wins : c.losses) += 1;
        }
    }
    return counts;
}
} // namespace sim_page_panes_impl

namespace sppi = sim_page_panes_impl;

// Makes one line per message, date then subject, in the order the database collected them. The
// limit is the last index and not a count, so a limit of 40 shows up to 41 lines and a limit of 0
// shows one. With no messages the translated placeholder is returned instead of an empty text.
std::string make_sim_news_text(int32_t league_id, int32_t limit)
{
    PTRARRAY messages(100);
    db->collect_league_messages(&messages, league_id, sppi::MAIL_FOLDER_ALL);
    if (messages.count == 0)
        return translate("No news yet!");
    std::string text;
    for (int32_t i = 0; i < messages.count && i <= limit; ++i)
    {
        const auto* m = static_cast<const MAIL_MESSAGE*>(messages.items[i]);
        text += get_date_string(m->date, 2).c_str();
        text += " - ";
        text += m->subject.c_str();
        text += "\n";
    }
    return text;
}

// Adds a captioned box to pane_holder, which must already exist, and hands back the empty area
// below the caption through interior. Positions of the title and the interior are relative to the
// box, so callers place their contents from 0,0 of the interior whatever the box's left edge is.
WM_SCRIPT* SIM_PAGE::make_box(int16_t left, int16_t right, int16_t bottom, const char* caption,
                              WM_SCRIPT** interior)
{
    auto* box = new WM_SCRIPT(left, 0, right, bottom, sppi::style("BOX_STATS"), "");
    // The edges are inclusive, hence the added one: left 100 and right 299 make a width of 200.
    // The box starts at the top, 0, so its height is simply bottom + 1.
    const int16_t bw = static_cast<int16_t>(right - left + 1);
    const int16_t bh = static_cast<int16_t>(bottom + 1);
    auto* title = new WM_SCRIPT(22, 1, static_cast<int16_t>(bw - 2), 19, sppi::style("DEFAULT"), caption);
    title->label_flags = WM_LABEL_LEFT;
    box->add_object(title, true);
    *interior = new WM_SCRIPT(2, 22, static_cast<int16_t>(bw - 2), static_cast<int16_t>(bh - 2),
                              sppi::style("WHITE_TRANSPARENT_BACKGROUND"), "");
    box->add_object(*interior, true);
    pane_holder->add_object(box, true);
    return box;
}

// Draws one column per round plus a last one for the champion, and returns the vertical offset at
// which the standings grids may start below it.
int16_t SIM_PAGE::build_bracket(LEAGUE* league, WM_SCRIPT* interior)
{
    const int16_t gap = static_cast<int16_t>(get_gui_skin().get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    const int32_t rounds = league->playoffs.max_round;
    const int32_t slots = power_of_two(rounds);
    // Eleven pixels for every slot of the first round plus a heading line: 8 slots give 99.
    int32_t height = 11 * (slots + 1);
    const int32_t client_h = panel_frame->get_content() != nullptr ? panel_frame->get_content()->height : 600;
    // Staying 100 pixels under the content height keeps a deep bracket from taking the whole box
    // and leaving nothing for the standings.
    height = std::min(height, client_h - 100);
    const int16_t iw = interior->width;
    // The width is shared by the rounds and the winner's column. With an interior of 400, three
    // rounds and a gap of 4, each column is 96 wide and they start at 0, 100, 200 and 300.
    const int16_t column_w = static_cast<int16_t>(iw / (rounds + 1) - gap);
    const int16_t one[1] = {1};
    int16_t x = 0;
    for (int32_t r = 0; r < rounds; ++r)
    {
        // The series of this round keep their order in playoff_fixtures, and that order alone
        // decides which pair of rows each one gets.
        std::vector<const PLAYOFF_FIXTURE*> series;
        for (int32_t i = 0; i < league->playoff_fixtures.count; ++i)
        {
            const auto* f = static_cast<const PLAYOFF_FIXTURE*>(league->playoff_fixtures.items[i]);
            if (f != nullptr && f->round == r)
                series.push_back(f);
        }
        auto* grid =
            new WM_GRID(x, 0, static_cast<int16_t>(x + column_w), static_cast<int16_t>(height), 11, 1, one,
                        sppi::style("GRID_WHITE_FILL_LINES"), sppi::style("BLANK"), nullptr, 0, 0);
        const char* round_name = r < PLAYOFF_ROUNDS ? league->playoffs.round_names[r].c_str() : "";
        grid->new_cell_label(0, 0, round_name, sppi::style("VERDANA_BLUE_BOLD_SMALL_LEFT"));
        const int16_t two[2] = {4, 1};
        // The grid begins with a single column for the round's name and is then split 4 to 1 into
        // team name and result.
        grid->set_columns(2, two);
        // Rows double in height from round to round, so each later row spans two of the column
        // before: 11, 22, 44. The cap on the shift keeps the value at 11264 or less, which fits
        // int16_t.
        grid->set_row_height(static_cast<int16_t>(11 << std::min(r, 10)));
        // Each round has half the series of the one before: 8 slots give 4, 2 and 1. The cap of 30
        // keeps the shift within the width of int32_t.
        const int32_t count = slots >> std::min(r + 1, 30);
        for (int32_t i = 0; i < count; ++i)
        {
            const char* plain = i % 2 == 1 ? "VERDANA_BLACK_SMALL_LEFT" : "VERDANA_BLUE_SMALL_LEFT";
            // A series takes two rows under the heading, so series 0 uses rows 1 and 2 and series
            // 1 uses rows 3 and 4. Places without a fixture yet get blank cells, which keeps the
            // column at its full number of rows.
            if (i < static_cast<int32_t>(series.size()))
            {
                const PLAYOFF_FIXTURE* f = series[static_cast<size_t>(i)];
                const int32_t a = static_cast<int32_t>(f->team_id0), b = static_cast<int32_t>(f->team_id1);
                grid->new_cell_label(0, 2 * i + 1, sppi::team_name(a).c_str(),
                                     sppi::style(sppi::name_style(a, plain)));
                grid->new_cell_label(1, 2 * i + 1, std::to_string(f->result0).c_str(), sppi::style(plain));
                grid->new_cell_label(0, 2 * i + 2, sppi::team_name(b).c_str(),
                                     sppi::style(sppi::name_style(b, plain)));
                grid->new_cell_label(1, 2 * i + 2, std::to_string(f->result1).c_str(), sppi::style(plain));
            }
            else
            {
                grid->new_cell_label(0, 2 * i + 1, "", sppi::style("VERDANA_BLACK_SMALL_LEFT"));
                grid->new_cell_label(0, 2 * i + 2, "", sppi::style("VERDANA_BLACK_SMALL_LEFT"));
            }
        }
        interior->add_object(grid, true);
        bracket_grids.push_back(grid);
        x = static_cast<int16_t>(x + column_w + gap);
    }
    // The last column runs to the interior's right edge instead of using column_w, so it takes up
    // the pixels lost to rounding.
    auto* winner = new WM_GRID(x, 0, static_cast<int16_t>(iw - 1), static_cast<int16_t>(height), 11, 1, one,
                               sppi::style("GRID_WHITE_FILL_LINES"), sppi::style("BLANK"), nullptr, 0, 0);
    winner->new_cell_label(0, 0, translate("WINNER"), sppi::style("VERDANA_BLUE_BOLD_SMALL_LEFT"));
    winner->set_row_height(static_cast<int16_t>(11 << std::min(rounds, 10)));
    const int32_t champion = league->playoffs.winner;
    // Until there is a winner the id is 0 and the cell is left blank under its heading.
    const TEAM* champ = champion != 0 ? db->get_team(champion) : nullptr;
    winner->new_cell_label(0, 1, champ != nullptr ? champ->name.c_str() : "",
                           sppi::style(sppi::name_style(champion, "VERDANA_BLACK_SMALL_LEFT")));
    interior->add_object(winner, true);
    bracket_grids.push_back(winner);
    return static_cast<int16_t>(height + gap);
}

// Makes one grid per sub-league, with its divisions listed one after another and, where the rules
// call for it, a last section of wild-card clubs or half-season winners. Wild cards take
// precedence: a league that has them gets no half-season section even if its season is split.
void SIM_PAGE::build_standings_box(LEAGUE* league, int16_t right, int16_t bottom)
{
    const std::string caption = std::string(league->abbr.c_str()) + " " + translate("Standings");
    WM_SCRIPT* interior = nullptr;
    make_box(0, right, bottom, caption.c_str(), &interior);
    const int16_t gap = static_cast<int16_t>(get_gui_skin().get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    // Stays 0 outside the playoffs and the off-season, so the tables then use the interior's full
    // height.
    int16_t y = 0;
    if (league->league_state == sppi::LEAGUE_IN_PLAYOFFS || league->league_state == sppi::LEAGUE_OFF_SEASON)
        y = build_bracket(league, interior);
    const int16_t iw = interior->width;
    const int16_t ih = interior->height;
    const int16_t q = static_cast<int16_t>(iw / 2 - gap);
    std::map<int32_t, sppi::HALF_SEASON> halves;
    const bool wild = league->playoffs.num_wild_cards != 0;
    // The schedule is walked once here for the whole league, and the division loops below just
    // look their teams up. The condition mirrors the branch that reads the counts.
    if (!wild && league->playoffs.split_season)
        halves = sppi::count_first_halves(league);
    // This has to run before any grid is filled, because the wild-card section reads record.pos
    // and record.gb. It changes the shared TEAM objects, so a return added between here and the
    // end of the method would leave the clubs with the wild-card values.
    if (wild)
        league->update_standings();
    last_standings_grid = nullptr;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
    {
        const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]);
        // The interior holds two grids side by side: the first at the left edge, the second after
        // half the width and a gap.
        const int16_t x = static_cast<int16_t>(s == 0 ? 0 : q + 2 * gap);
        const int16_t widths[4] = {10, 5, 3, 3};
        // The visible rows are what remains under the bracket, at 11 pixels each: an interior of
        // 451 with the tables starting at 121 gives 30.
        auto* grid = new WM_GRID(x, y, static_cast<int16_t>(x + q), static_cast<int16_t>(ih - 1), 4, widths,
                                 static_cast<int16_t>((ih - y) / 11), sppi::style("GRID_WHITE_FILL_LINES"),
                                 sppi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
        sppi::GRID_FILLER fill{grid};
        const std::string sub_name = sub->name.c_str();
        for (int32_t d = 0; d < sub->divisions.count; ++d)
        {
            const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]);
            std::string title = translate(division->name.c_str());
            if (!sub_name.empty())
                title = sub_name + " " + title;
            fill.title(title);
            PTRARRAY list(10);
            league->get_division_teams(&list, s, d);
            std::vector<TEAM*> teams = sppi::to_vector(list);
            // Clubs that sit out the season on show are taken away before sorting, so they get no
            // line in their division.
            std::erase_if(teams, [&](const TEAM* t) { return league->sits_out_shown_season(*t); });
            sppi::sort_like_division(teams);
            for (const TEAM* t : teams)
                fill.team(t);
        }
        std::vector<TEAM*> extra;
        std::string extra_title;
        if (wild)
        {
            PTRARRAY list(10);
            league->get_sub_league_teams(&list, s);
            for (TEAM* t : sppi::to_vector(list))
                if (t->record.pos != 0)
                    extra.push_back(t);
            sppi::sort_like_division(extra);
            extra_title = sub_name + " " + translate(" Wild Card");
        }
        else if (league->playoffs.split_season)
        {
            const int32_t half = league->rules_schedule_games_per_team / 2;
            // Each division contributes at most one club, its best over the first half, so the
            // section lists them in division order.
            for (int32_t d = 0; d < sub->divisions.count; ++d)
            {
                PTRARRAY list(10);
                league->get_division_teams(&list, s, d);
                std::vector<TEAM*> teams = sppi::to_vector(list);
                if (teams.empty())
                    continue;
                struct CANDIDATE
                {
                    TEAM* team;
                    int64_t value;
                };
                std::vector<CANDIDATE> candidates;
                for (TEAM* t : teams)
                {
                    const sppi::HALF_SEASON c = halves[t->team_id];
                    const int32_t games = c.wins + c.losses;
                    // The winning share is rounded to thousandths and compared as an integer, so
                    // clubs equal to three decimals count as tied: 45 wins in 81 games give 556.
                    // The test for 0 games avoids a division by zero.
                    const int64_t value = games == 0 ? 0 : std::llround(c.wins * 1000.0 / games);
                    if (games == half)
                        candidates.push_back({t, value});
                }
                // A winner is named once every club of the division has completed its half; a
                // single club still short of it skips the division. Since teams is not empty,
                // passing this test also guarantees that candidates.front() exists.
                if (candidates.size() != teams.size())
                    continue;
                // The stable sort leaves tied clubs in the order get_division_teams gave them, so
                // the first of them is taken.
                std::stable_sort(candidates.begin(), candidates.end(),
                                 [](const CANDIDATE& a, const CANDIDATE& b) { return a.value > b.value; });
                extra.push_back(candidates.front().team);
            }
            extra_title = sub_name + " " + translate(" Half-Season Winners");
        }
        // Without qualifying clubs the heading is left out as well.
        if (!extra.empty())
        {
            fill.title(extra_title);
            for (const TEAM* t : extra)
                fill.team(t);
        }
        grid->update_visible_rows();
        interior->add_object(grid, true);
        // Ends up as the grid of the last sub-league, while standings_grids collects all of them.
        last_standings_grid = grid;
        standings_grids.push_back(grid);
    }
    // The wild-card race was written into the clubs' standings fields for the display;
    // the division values go back.
    if (wild)
        league->compute_games_behind();
}

// The line limit is passed straight to make_sim_news_text and so is the index of the last line.
void SIM_PAGE::build_news_box(LEAGUE* league, int16_t left, int16_t right, int16_t bottom, int32_t line_limit)
{
    const std::string caption = std::string(translate("Latest News from the ")) + league->abbr.c_str();
    WM_SCRIPT* interior = nullptr;
    make_box(left, right, bottom, caption.c_str(), &interior);
    auto* text = new HYPER_TEXT(nullptr, 4, 4, static_cast<int16_t>(interior->width - 8),
                                static_cast<int16_t>(interior->height - 8), "BOX_STATS");
    text->set_text(make_sim_news_text(league->league_id, line_limit).c_str());
    interior->add_object(text, true);
    last_news_text_holder = interior;
}

// Fills the space from left to the content's right edge with one box per sub-league.
void SIM_PAGE::build_leaders_boxes(LEAGUE* league, int16_t left, int16_t bottom)
{
    const int16_t gap = static_cast<int16_t>(get_gui_skin().get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    const int16_t client_w = panel_frame->get_content() != nullptr ? panel_frame->get_content()->width : 800;
    const int32_t subs = league->sub_leagues.count;
    // This is the distance from left to right edge of a box. With a content width of 1000, left at
    // 600 and a gap of 4, a lone sub-league gets 399; two get 194 each and stand at 600 to 794 and
    // 798 to 992.
    const int16_t d =
        static_cast<int16_t>(subs == 1 ? client_w - left - 1 : (client_w - left - 1) / 2 - gap - 1);
    int16_t x = left;
    for (int32_t s = 0; s < subs; ++s)
    {
        const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]);
        const std::string caption = std::string(sub->name.c_str()) + " " + translate("Leaders");
        WM_SCRIPT* interior = nullptr;
        make_box(x, static_cast<int16_t>(x + d), bottom, caption.c_str(), &interior);
        x = static_cast<int16_t>(x + d + gap);
        const int16_t one[1] = {1};
        const int16_t page_rows = static_cast<int16_t>((interior->height - 4) / 10);
        auto* grid =
            new WM_GRID(2, 2, static_cast<int16_t>(interior->width - 4),
                        static_cast<int16_t>(interior->height - 2), 1, one, page_rows,
                        sppi::style("GRID_WHITE_FILL_LINES"), sppi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
        // Each category may use a twelfth of the visible rows, rounded down: 48 rows give 4.
        const int32_t rows_per_category = page_rows / 12;
        add_league_leader_categories(grid, *league, s, rows_per_category, LEADER_NAMES_LABELS);
        grid->update_visible_rows();
        interior->add_object(grid, true);
    }
}

// Safe to call repeatedly: the first call makes the holder, later ones reuse it and replace its
// contents. Without a panel frame it returns before touching the counter, the time or
// panes_out_of_date, so a pending rebuild stays marked.
void SIM_PAGE::create_side_panes()
{
    if (panel_frame == nullptr)
        return;
    ++pane_rebuilds;
    last_pane_rebuild_ms = get_milliseconds();
    panes_out_of_date = false;
    if (pane_holder == nullptr)
    {
        // The holder takes the content area's size at this moment and later rebuilds do not resize
        // it. The page's own size stands in when the frame has no content.
        WM_MANAGER* content = panel_frame->get_content();
        const int16_t cw = content != nullptr ? content->width : get_width();
        const int16_t ch = content != nullptr ? content->height : get_height();
        pane_holder = new WM_SCRIPT(0, 0, static_cast<int16_t>(cw - 1), static_cast<int16_t>(ch - 1),
                                    sppi::style("BLANK"), "");
        panel_frame->add_object(pane_holder, true);
        build_side_panes();
        return;
    }
    // A rebuild changes nothing outside the holder: only its rectangle is repainted, not
    // the places the new boxes and cells stood before they were placed in it, which
    // would take in the top bar and double the paint of a rebuild's frame.
    hold_dirty_rectangles();
    // The holder must be emptied before building, as the pane builders only add boxes. The
    // remembered grid pointers still name the removed objects until build_side_panes resets them.
    pane_holder->remove_all_objects(false, true);
    build_side_panes();
    // Pairs with the hold above. It stands after the call, so it is also reached when
    // build_side_panes returns early for a missing league or the preseason.
    release_dirty_rectangles(pane_holder);
}

void SIM_PAGE::build_side_panes()
{
    WM_MANAGER* content = panel_frame->get_content();
    const int16_t ch = content != nullptr ? content->height : get_height();
    // These are cleared before the league is looked up, so that no early return can leave them
    // pointing at objects from the previous build.
    last_standings_grid = nullptr;
    last_news_text_holder = nullptr;
    standings_grids.clear();
    bracket_grids.clear();
    LEAGUE* league = db->get_league(local_user.current_league_id);
    if (league == nullptr)
        return;
    const int16_t hw = pane_holder->width;
    const int16_t hh = pane_holder->height;
    const int16_t bottom = static_cast<int16_t>(hh - 1);
    // Before the season there are no standings or leaders to show, so the news takes the full
    // width and the standings pointers stay empty.
    if (league->league_state == sppi::LEAGUE_PRESEASON)
    {
        build_news_box(league, 0, static_cast<int16_t>(hw - 1), bottom, ch / 14);
        return;
    }
    const int16_t gap = static_cast<int16_t>(get_gui_skin().get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    // Standings and news take about a third each, and the leaders get the rest. With a holder 900
    // wide and a gap of 4, the standings end at 300, the news runs from 305 to 605 and the leaders
    // start at 610.
    const int16_t standings_right = static_cast<int16_t>(hw / 3);
    build_standings_box(league, standings_right, bottom);
    // The news lines fit the standings box's interior: its height / 18, plus one.
    const int16_t interior_h = static_cast<int16_t>(hh - 22 - 1);
    const int16_t news_left = static_cast<int16_t>(gap + standings_right + 1);
    const int16_t news_right = static_cast<int16_t>(news_left + hw / 3);
    build_news_box(league, news_left, news_right, bottom, interior_h / 18);
    build_leaders_boxes(league, static_cast<int16_t>(news_right + 1 + gap), bottom);
}
