/*
 * Builds the settings rows for a league's level, nation, affiliation and shape, lays them out in
 * two grids and draws the resulting sub-leagues, divisions and teams beneath. A shape row does not
 * touch the league itself: its setter writes a count into the context's structure record, and its
 * after step calls rebuild_league_structure, which has the database build the league again from
 * that record. The rebuild frees the old league object, so row callbacks fetch the league through
 * the context when they run. build_structure_tab splits the rows between its grids by position, so
 * the order in which make_structure_rows pushes them matters. A league that may not be edited gets
 * plain text rows with counts read from the league.
 */
#include "pages/new_game/structure_tab.h"

#include <algorithm>
#include <set>
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "model/world/world_comparators.h"
#include "pages/setting_rows/setting_row_grid.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"

namespace structure_tab_impl
{
using CONTEXT = NEW_GAME_TAB_CONTEXT;
using ROW = SETTING_ROW<CONTEXT>;

// The first three rows of make_structure_rows (level, nation, affiliation) go to the upper grid
// and the rest to the lower one. A row added among them needs this count changed together with the
// literal 3s in build_structure_tab that size the upper grid and place what lies below it.
constexpr size_t LEAGUE_GRID_ROWS = 3;

// Both ends are included: 1 and 2 give the choices "1" and "2". A first above last gives an empty
// list.
std::vector<SETTING_CHOICE> number_choices(int32_t first, int32_t last)
{
    std::vector<SETTING_CHOICE> choices;
    for (int32_t n = first; n <= last; ++n)
        choices.push_back({std::to_string(n), n});
    return choices;
}

// With joins set, the heading continues the line of the row before it; that is how "Sub League 2"
// comes to stand beside "Sub League 1".
ROW heading(const std::string& caption, bool joins = false)
{
    ROW r;
    r.control = SETTING_CONTROL::HEADING;
    r.caption = caption;
    r.joins_line = joins;
    return r;
}

// An empty note that fills a column. It joins the current line by default, so a caller that wants
// it to open a line has to clear joins_line.
ROW blank_cell()
{
    ROW r;
    r.control = SETTING_CONTROL::NOTE;
    r.joins_line = true;
    return r;
}

// The value is captured when the row is made, so the row keeps showing that count until the rows
// are made again.
ROW read_only(const std::string& caption, int32_t value)
{
    ROW r;
    r.control = SETTING_CONTROL::TEXT;
    r.caption = caption;
    r.field.get = [value](const CONTEXT&, int32_t) { return static_cast<double>(value); };
    return r;
}

// A count of the shape record: the rows write it and the league is built again.
ROW shape_list(const std::string& caption, int32_t command, int32_t first, int32_t last,
               std::function<int32_t*(const CONTEXT&)> slot)
{
    // The same range feeds the choices, the clamp and the field's limits, so the three cannot
    // drift apart. The slot is a function and not a plain pointer, so the record is looked up
    // again at each read and write.
    ROW r;
    r.control = SETTING_CONTROL::LIST;
    r.caption = caption;
    r.command = command;
    r.choices = number_choices(first, last);
    r.clamp_low = first;
    r.clamp_high = last;
    r.field.low = first;
    r.field.high = last;
    // A missing record reads as 0, which lies below the range of the lists made here, whose lowest
    // value is 1 or 2.
    r.field.get = [slot](const CONTEXT& c, int32_t) -> double
    {
        const int32_t* p = slot(c);
        return p != nullptr ? *p : 0;
    };
    // Writes the record only. The league keeps its old shape until the after step below rebuilds
    // it, so the write has to come first.
    r.field.set = [slot](CONTEXT& c, int32_t, double v)
    {
        if (int32_t* p = slot(c))
            *p = static_cast<int32_t>(v);
    };
    r.rebuild = true;
    r.after = [](CONTEXT& c, int32_t)
    {
        rebuild_league_structure(c);
        return true;
    };
    return r;
}

// Gives null when the context has no record; shape_list then reads 0 and drops the write. The
// index is not checked here, so callers must pass 0 or 1.
std::function<int32_t*(const CONTEXT&)> division_slot(int32_t sub)
{
    return [sub](const CONTEXT& c) { return c.structure != nullptr ? &c.structure->division_count[sub] : nullptr; };
}

// As with division_slot, neither index is checked: the callers keep the division below
// LEAGUE_STRUCTURE_MAX_DIVISIONS.
std::function<int32_t*(const CONTEXT&)> team_slot(int32_t sub, int32_t division)
{
    return [sub, division](const CONTEXT& c)
    { return c.structure != nullptr ? &c.structure->team_count[sub][division] : nullptr; };
}

// Divisions are counted from 0 in the code and from 1 on screen, so index 2 is captioned as
// division 3.
std::string teams_caption(int32_t division)
{
    return std::string(translate("Number of Teams in Division ")) + std::to_string(division + 1);
}

// The league's teams, in sub-league, division and position order.
std::vector<int32_t> get_team_ids(const LEAGUE& league)
{
    // The ids are copied out, so the list stays usable after the league is freed;
    // rebuild_league_structure depends on that. Null sub-leagues and divisions are skipped.
    std::vector<int32_t> ids;
    for (int32_t s = 0; s < league.sub_leagues.count; ++s)
        if (const auto* sub = static_cast<const SUB_LEAGUE*>(league.sub_leagues.items[s]))
            for (int32_t d = 0; d < sub->divisions.count; ++d)
                if (const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]))
                    for (int32_t t = 0; t < division->teams.count; ++t)
                        ids.push_back(division->get_team_id(t));
    return ids;
}

std::vector<SETTING_CHOICE> make_nation_choices(DATABASE* game)
{
    std::vector<SETTING_CHOICE> choices;
    if (game == nullptr || game->world == nullptr)
        return choices;
    // This is a reference to the world's own array, so the sort below reorders the world's nations
    // and not a copy. A position in the array remembered from before may then mean another nation,
    // which is why the choices carry nation_id.
    PTRARRAY& nations = game->world->nations;
    // The world keeps its nations in short-name order; the list shows them so.
    nations.sort(&compare_nations_by_short_name, 0);
    choices.reserve(static_cast<size_t>(nations.count));
    for (int32_t i = 0; i < nations.count; ++i)
        if (const auto* nation = static_cast<const NATION*>(nations.items[i]))
            choices.push_back({nation->name.c_str(), nation->nation_id});
    return choices;
}

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}
} // namespace structure_tab_impl

namespace sti = structure_tab_impl;

// Asked in three places that must agree: make_structure_rows picks list or text rows by it,
// rebuild_league_structure refuses to run without it, and build_structure_tab picks the control
// width by it.
bool is_structure_editable(const LEAGUE& league)
{
    return league.league_id >= 100 && !league.historical_league;
}

std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_structure_rows(const NEW_GAME_TAB_CONTEXT& context)
{
    using sti::ROW;
    std::vector<ROW> rows;
    const LEAGUE* league = context.get_league();
    if (league == nullptr || context.structure == nullptr)
        return rows;
    // The league is looked up at each call. A captured LEAGUE pointer would dangle after a shape
    // change, since the rebuild frees the object.
    auto league_of = std::function<LEAGUE*(const NEW_GAME_TAB_CONTEXT&, int32_t)>(
        [](const NEW_GAME_TAB_CONTEXT& c, int32_t) { return c.get_league(); });

    ROW level;
    level.control = SETTING_CONTROL::LIST;
    level.caption = "League Level";
    level.command = STRUCTURE_LEVEL;
    for (uint32_t n = 1; n <= 10; ++n)
        level.choices.push_back({get_league_level_string(n, true).c_str(), static_cast<int32_t>(n)});
    level.field = make_number_field(league_of, &LEAGUE::league_level);
    level.clamp_low = 1;
    level.clamp_high = 10;
    // The modifiers are taken again once the new level is in the league.
    level.after = [](NEW_GAME_TAB_CONTEXT& c, int32_t)
    {
        if (LEAGUE* l = c.get_league())
            l->inherit_parent_modifiers(c.game);
        return false;
    };
    rows.push_back(std::move(level));

    ROW nation;
    nation.control = SETTING_CONTROL::LIST;
    nation.caption = "League Nation";
    nation.command = STRUCTURE_NATION;
    nation.choices = sti::make_nation_choices(context.game);
    nation.field = make_number_field(league_of, &LEAGUE::nation_id);
    nation.rebuild = true;
    nation.after = [](NEW_GAME_TAB_CONTEXT& c, int32_t)
    {
        LEAGUE* l = c.get_league();
        if (l == nullptr)
            return true;
        // The teams get the new nation before assign_team_cities runs, so the cities are assigned
        // with the nation already in place on both the league and its teams.
        for (int32_t id : sti::get_team_ids(*l))
            if (TEAM* team = c.game->get_team(id))
                team->nation_id = l->nation_id;
        c.game->assign_team_cities(l->league_id);
        l->inherit_parent_modifiers(c.game);
        // Leagues directly under this one take their modifiers again too, after this league has
        // refreshed its own. The loop matches parent_league_id, so leagues two steps down are not
        // visited.
        if (c.game->world != nullptr)
            for (int32_t i = 0; i < c.game->world->leagues.count; ++i)
                if (auto* child = static_cast<LEAGUE*>(c.game->world->leagues.items[i]);
                    child != nullptr && child->parent_league_id == l->league_id)
                    child->inherit_parent_modifiers(c.game);
        return true;
    };
    rows.push_back(std::move(nation));

    ROW parent;
    parent.control = SETTING_CONTROL::TEXT;
    parent.caption = league->feeder_league_id > 0 ? "Feeding League" : "Parent League";
    parent.form = SETTING_FORM::TEXT;
    parent.field.get_text = [](const NEW_GAME_TAB_CONTEXT& c, int32_t) -> std::string
    {
        const LEAGUE* l = c.get_league();
        if (l == nullptr)
            return {};
        // "Not Affiliated" needs both ids to be unset; a league with only a feeder id still goes
        // on to the name lookup.
        if (l->parent_league_id < 1 && l->feeder_league_id <= 0)
            return translate("Not Affiliated");
        return c.game->get_league_name(l->parent_league_id).c_str();
    };
    rows.push_back(std::move(parent));

    const NEW_LEAGUE_STRUCTURE& s = *context.structure;
    // The read-only rows count what the league really holds, while the editable rows further down
    // follow the structure record.
    if (!is_structure_editable(*league))
    {
        rows.push_back(sti::heading(
            "League Structure Setup (cannot be edited because this is a standard or historical league)"));
        rows.push_back(sti::read_only("Number of Sub Leagues", league->sub_leagues.count));
        for (int32_t n = 0; n < league->sub_leagues.count; ++n)
        {
            const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[n]);
            const int32_t divisions = sub != nullptr ? sub->divisions.count : 0;
            rows.push_back(sti::heading(std::string(translate("Sub League ")) + std::to_string(n + 1)));
            rows.push_back(sti::read_only("Number of Divisions", divisions));
            for (int32_t d = 0; d < divisions; ++d)
            {
                const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]);
                rows.push_back(sti::read_only(sti::teams_caption(d), division != nullptr ? division->teams.count : 0));
            }
        }
        return rows;
    }
    rows.push_back(sti::heading("League Structure Setup (editing will reset team names and affiliations)"));
    ROW subs = sti::shape_list("Number of Sub Leagues", STRUCTURE_SUB_LEAGUES, 1, 2,
                               [](const NEW_GAME_TAB_CONTEXT& c)
                               { return c.structure != nullptr ? &c.structure->sub_league_count : nullptr; });
    // Whatever is chosen, sub-league 2 first takes sub-league 1's shape, so a second
    // sub-league starts as a copy of the first.
    subs.field.set = [](NEW_GAME_TAB_CONTEXT& c, int32_t, double v)
    {
        if (c.structure == nullptr)
            return;
        NEW_LEAGUE_STRUCTURE& r = *c.structure;
        r.division_count[1] = r.division_count[0];
        // Example: with 3 divisions of 5, 5 and 4 teams in sub-league 1, sub-league 2 gets 3
        // divisions of 5, 5 and 4, whatever it held before. Counts beyond the copied divisions
        // stay in the record but are not shown, because the rows stop at division_count.
        for (int32_t d = 0; d < r.division_count[0] && d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
            r.team_count[1][d] = r.team_count[0][d];
        r.sub_league_count = static_cast<int32_t>(v);
    };
    rows.push_back(std::move(subs));
    if (s.sub_league_count == 1)
    {
        rows.push_back(sti::heading(std::string(translate("Sub League ")) + "1"));
        rows.push_back(sti::shape_list("Number of Divisions", STRUCTURE_DIVISIONS_1, 1, LEAGUE_STRUCTURE_MAX_DIVISIONS,
                                       sti::division_slot(0)));
        // The division index travels in the command: the third division of sub-league 1 uses 50 +
        // 2 = 52. The bases 50 and 101 lie 51 apart, so the two sub-leagues' commands stay
        // distinct for up to 51 divisions.
        for (int32_t d = 0; d < s.division_count[0] && d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
            rows.push_back(sti::shape_list(sti::teams_caption(d), STRUCTURE_TEAMS_1 + d, 2, 50, sti::team_slot(0, d)));
        return rows;
    }
    // Four columns, a wide caption and a narrow control for each sub-league. The weights add up to
    // 6, so a control column is one sixth of the line; build_structure_tab uses the same sixth as
    // control width, and the two must change together.
    const std::vector<int16_t> weights = {2, 1, 2, 1};
    rows.push_back(sti::heading(std::string(translate("Sub League ")) + "1"));
    rows.push_back(sti::heading(std::string(translate("Sub League ")) + "2", true));
    if (s.sub_league_count == 0)
        return rows;
    ROW d1 = sti::shape_list("Number of Divisions", STRUCTURE_DIVISIONS_1, 1, LEAGUE_STRUCTURE_MAX_DIVISIONS,
                             sti::division_slot(0));
    d1.line_weights = weights;
    rows.push_back(std::move(d1));
    ROW d2 = sti::shape_list("Number of Divisions", STRUCTURE_DIVISIONS_2, 1, LEAGUE_STRUCTURE_MAX_DIVISIONS,
                             sti::division_slot(1));
    d2.joins_line = true;
    rows.push_back(std::move(d2));
    // The longer sub-league sets the number of lines: 2 and 3 divisions give 3 lines. The cap
    // keeps d within the record's team counts.
    const int32_t most = std::min(std::max(s.division_count[0], s.division_count[1]), LEAGUE_STRUCTURE_MAX_DIVISIONS);
    for (int32_t d = 0; d < most; ++d)
    {
        bool first_of_line = true;
        for (int32_t sub = 0; sub < 2; ++sub)
        {
            // With 2 and 3 divisions, the third line has no entry for sub-league 1, so two blank
            // cells open it and sub-league 2's list joins behind them. With 3 and 2, the third
            // line simply ends after sub-league 1's list, as nothing follows that would need its
            // place held.
            if (d < s.division_count[sub])
            {
                ROW r = sti::shape_list(sti::teams_caption(d), (sub == 0 ? STRUCTURE_TEAMS_1 : STRUCTURE_TEAMS_2) + d,
                                        2, 50, sti::team_slot(sub, d));
                // Only the row that opens a line carries the weights; the row for sub-league 2
                // joins the line that a list or the blanks have already opened.
                r.joins_line = !first_of_line;
                r.line_weights = first_of_line ? weights : std::vector<int16_t>{};
                rows.push_back(std::move(r));
            }
            else if (sub == 0)
            {
                // Division d of sub-league 2 keeps its columns under sub-league 2.
                ROW a = sti::blank_cell();
                a.joins_line = false;
                a.line_weights = weights;
                rows.push_back(std::move(a));
                rows.push_back(sti::blank_cell());
            }
            first_of_line = false;
        }
    }
    return rows;
}

int32_t rebuild_league_structure(const NEW_GAME_TAB_CONTEXT& context)
{
    LEAGUE* league = context.get_league();
    if (league == nullptr || context.structure == nullptr || context.game == nullptr || !is_structure_editable(*league))
        return 0;
    DATABASE* game = context.game;
    // The team ids, parent, level and nation are read before the rebuild, because the league
    // pointer must not be used after it.
    const std::vector<int32_t> old_teams = sti::get_team_ids(*league);
    const int32_t parent = league->parent_league_id;
    const uint8_t level = league->league_level;
    const int32_t nation = league->nation_id;
    // The league is given as its own template: it is freed by the rebuild.
    const int32_t id = game->create_fictional_league_structure(*context.structure, parent, level, nation, league);
    // On failure the function stops here, leaving the schedule and the managers as they were.
    if (id == 0)
        return 0;
    if (game->world != nullptr)
        game->world->delete_league_games(id, false);
    // A manager placed on a team the rebuild removed would point at a deleted record.
    const std::set<int32_t> removed(old_teams.begin(), old_teams.end());
    // Only managers whose team belonged to this league before the rebuild are looked at. Such a
    // manager keeps the team if its id still leads to an undeleted team of this league; otherwise
    // the team is set to 0, the value for no team.
    for (int32_t i = 0; i < game->human_managers.count; ++i)
        if (auto* manager = static_cast<HUMAN_MANAGER*>(game->human_managers.items[i]);
            manager != nullptr && manager->team_id > 0 && removed.count(manager->team_id) != 0)
        {
            const TEAM* team = game->get_team(manager->team_id);
            if (team == nullptr || team->deleted != 0 || team->league_id != id)
                manager->team_id = 0;
        }
    return id;
}

void build_structure_tab(PANEL_FRAME* panel, const NEW_GAME_TAB_CONTEXT& context,
                         const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows, SETTING_ROW_GRID* grid,
                         WM_CALLBACK callback, intptr_t handler)
{
    const LEAGUE* league = context.get_league();
    if (panel == nullptr || league == nullptr || grid == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    // The floor of 4 keeps the row height positive if the skin gives 0 or less; it is a divisor
    // when the preview's rows are counted.
    const auto R = static_cast<int16_t>(std::max(4, skin.get_constant("PROFILE_PANEL_ROW_HEIGHT")));
    const std::vector<SHOWN_SETTING_ROW> shown = build_setting_rows(rows, context);
    std::vector<SETTING_ROW_GRID::ROW> grid_rows = make_setting_grid_rows(rows, shown);
    std::vector<SETTING_ROW_GRID::ROW> top;
    std::vector<SETTING_ROW_GRID::ROW> shape;
    // The split keeps the order within both lists. The rows are moved out, so grid_rows must not
    // be read after this loop.
    for (SETTING_ROW_GRID::ROW& r : grid_rows)
        (r.shown.row_index < sti::LEAGUE_GRID_ROWS ? top : shape).push_back(std::move(r));

    const int16_t two[2] = {1, 1};
    auto* league_grid = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(3 * R - 1), 2, two, 3,
                                    sti::style("GRID_BLUE"), sti::style("BLANK"), nullptr, 0, 0);
    // The same SETTING_ROW_GRID fills both grids, so its row counter goes back to 0 before each
    // build. Without the second reset the shape rows would start below the rows already counted
    // for the league grid.
    grid->next_row = 0;
    grid->build(league_grid, top, callback, handler, static_cast<int16_t>((W - 1) / 2));
    league_grid->update_visible_rows();
    panel->add_object(league_grid, true);

    const auto shape_top = static_cast<int16_t>(3 * R + 2);
    auto* shape_grid = new WM_GRID(0, shape_top, static_cast<int16_t>(W - 1), static_cast<int16_t>(shape_top + 12 * R - 1),
                                   2, two, 12, sti::style("GRID_BLUE"), sti::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    shape_grid->row_limit = -1;
    grid->next_row = 0;
    // Tests for "not 1" to match make_structure_rows, which uses the paired layout for a count of
    // 0 as well as 2. With W = 601 a control is 100 wide in the paired layout and 300 in the
    // single one.
    const bool two_layout = is_structure_editable(*league) && context.structure->sub_league_count != 1;
    grid->build(shape_grid, shape, callback, handler,
                static_cast<int16_t>(two_layout ? (W - 1) / 6 : (W - 1) / 2));
    // Taken after the second build, when the counter holds the lines used by the shape rows alone.
    const int32_t shape_rows = grid->next_row;
    shape_grid->update_visible_rows();
    panel->add_object(shape_grid, true);

    if (league->sub_leagues.count < 1)
        return;
    const int32_t gap_y = std::max(0, skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP"));
    const int32_t gap_x = std::max(0, skin.get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    // The preview starts under the lines in use, not under the full 12-row grid. With R = 20, a
    // gap of 5 and 9 lines, y is 60 + 2 + 5 + 180 = 247; with 15 lines the cap of 12 gives 307. If
    // no more than one row's height is left below y, no preview is drawn.
    const int32_t y = 3 * R + 2 + gap_y + R * std::min(shape_rows, 12);
    if (y >= H - R)
        return;
    const int16_t one[1] = {1};
    for (int32_t n = 0; n < league->sub_leagues.count; ++n)
    {
        const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[n]);
        if (sub == nullptr)
            continue;
        // The first sub-league takes the left half, even when it stands alone, and the second the
        // right. With W = 600 and a gap of 10 they span 0 to 295 and 305 to 599.
        const int32_t x1 = n == 0 ? 0 : W / 2 + gap_x / 2;
        const int32_t x2 = n == 0 ? W / 2 - gap_x / 2 : W - 1;
        auto* preview = new WM_GRID(static_cast<int16_t>(x1), static_cast<int16_t>(y), static_cast<int16_t>(x2),
                                    static_cast<int16_t>(H - 1), 1, one, static_cast<int16_t>(std::max(1, (H - y) / R)),
                                    sti::style("GRID_BLUE"), sti::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
        preview->row_limit = -1;
        int32_t row = 0;
        // An unnamed first sub-league of two still gets an empty title row, so its divisions start
        // level with those of a named second one. In other cases an empty name takes no row.
        if (sub->name.length() > 0 || (n == 0 && league->sub_leagues.count == 2))
            preview->new_cell_label(0, row++, sub->name.c_str(), sti::style("PANEL_PROFILE_TITLE"));
        for (int32_t d = 0; d < sub->divisions.count; ++d)
        {
            const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]);
            if (division == nullptr)
                continue;
            if (division->name.length() > 0)
                preview->new_cell_label(0, row++, division->name.c_str(), sti::style("PANEL_PROFILE_TITLE"));
            // A team id the database does not resolve is skipped without using up a row, so the
            // list shows no holes.
            for (int32_t t = 0; t < division->teams.count; ++t)
                if (const TEAM* team = context.game->get_team(division->get_team_id(t)))
                {
                    const std::string text = std::string(team->name.c_str()) + " " + team->nickname.c_str();
                    preview->new_cell_label(0, row++, text.c_str(), sti::style("GRID_ENTRY_LEFT"));
                }
        }
        preview->update_visible_rows();
        panel->add_object(preview, true);
    }
}
