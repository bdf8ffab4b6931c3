/*
 * Builds the setup panel's page where a league, its sub leagues, divisions, teams and awards are
 * named. make_names_rows turns the current league into one flat list of setting rows, whose fields
 * look their record up again through the context each time they read or write. build_names_tab
 * then cuts that list in two and lays the parts out in two grids, the award rows below the rest.
 * Editing a team's name or nation also sets its city again, and picking a parent club goes through
 * set_parent_team, which keeps both ends of the link in step.
 */
#include "pages/new_game/names_tab.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "model/world/world_comparators.h"
#include "pages/setting_rows/setting_row_grid.h"
#include "platform/translation.h"

namespace names_tab_impl
{
using CONTEXT = NEW_GAME_TAB_CONTEXT;
using ROW = SETTING_ROW<CONTEXT>;

// Looks the sub league up by position on each call, so a row's field holds an index rather than a
// pointer. A missing league or an index outside the list gives null, and a null entry in the list
// comes back as null too.
SUB_LEAGUE* get_sub_league(const CONTEXT& c, int32_t s)
{
    LEAGUE* l = c.get_league();
    return l != nullptr && s >= 0 && s < l->sub_leagues.count ? static_cast<SUB_LEAGUE*>(l->sub_leagues.items[s])
                                                               : nullptr;
}

// Builds on get_sub_league, so a bad sub league index ends in null here as well. Both indexes
// start at 0: s = 1, d = 2 is the third division of the second sub league.
DIVISION* get_division(const CONTEXT& c, int32_t s, int32_t d)
{
    SUB_LEAGUE* sub = get_sub_league(c, s);
    return sub != nullptr && d >= 0 && d < sub->divisions.count ? static_cast<DIVISION*>(sub->divisions.items[d])
                                                                : nullptr;
}

// The team of a row, only while it belongs to the shown league.
TEAM* get_team(const CONTEXT& c, int32_t id)
{
    // A deleted team, or one whose league_id is not the context's, counts as absent. The fields,
    // the city update and the parent change all pass through this test, so a stale row id leads to
    // no write.
    TEAM* team = c.game != nullptr ? c.game->get_team(id) : nullptr;
    return team != nullptr && team->deleted == 0 && team->league_id == c.league_id ? team : nullptr;
}

// Makes a captioned text field limited to NAMES_FIELD_LENGTH. The row's id and line settings stay
// at their defaults; callers set them afterwards where a row stands for a team or shares its line.
ROW text_row(const std::string& caption, int32_t command, SETTING_FIELD<CONTEXT> field)
{
    ROW r;
    r.control = SETTING_CONTROL::EDIT;
    r.form = SETTING_FORM::TEXT;
    r.caption = caption;
    r.command = command;
    r.field = std::move(field);
    r.max_length = NAMES_FIELD_LENGTH;
    return r;
}

// With joins true the note goes on the line of the row added before it, so the order in which
// notes are pushed is their order across the line.
ROW note(const char* caption, bool joins)
{
    ROW r;
    r.control = SETTING_CONTROL::NOTE;
    r.caption = caption;
    r.joins_line = joins;
    return r;
}

// The team's city follows its name in its nation: exact and case-sensitive.
bool update_city(CONTEXT& c, int32_t id)
{
    // Hooked to both the name and the nation row, since either one changes the result of the
    // lookup. A team being found implies that c.game is set, which is why the next line uses it
    // untested.
    if (TEAM* team = get_team(c, id))
        team->city_id = c.game->find_city_id(team->name, team->nation_id);
    return false;
}

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}
} // namespace names_tab_impl

namespace nti = names_tab_impl;

// Decides whether team lines get the parent club column. A league with parent 100 and feeder 0
// qualifies; with parent 100 and feeder 200, or with parent 0, it does not.
bool is_affiliated_layout(const LEAGUE& league)
{
    return league.parent_league_id > 0 && league.feeder_league_id == 0;
}

// Moves a team to another parent club, or to none when parent_id is 0 or less. Returns false with
// nothing changed if the team is not in the shown league or the new parent is full; the second
// case also leaves a message in the context. Moving team 12 from club 3 to club 5 drops 12 from
// club 3's list, clears the link, then sets it to 5 and adds 12 to club 5's list.
bool set_parent_team(NEW_GAME_TAB_CONTEXT& context, int32_t team_id, int32_t parent_id)
{
    TEAM* team = nti::get_team(context, team_id);
    if (team == nullptr)
        return false;
    // The parent is fetched from the game directly because it plays in a different league, which
    // get_team would reject. An id that finds no team is handled like 0 and clears the link.
    TEAM* parent = parent_id > 0 ? context.game->get_team(parent_id) : nullptr;
    // A 0 in the parent's fixed affiliates array marks a free slot. The test comes before the old
    // link is touched, so a refusal leaves the team where it was. Choosing the current parent
    // again skips it, because that team's own slot is freed first and then reused.
    if (parent != nullptr && parent->team_id != team->parent_team_id &&
        std::find(std::begin(parent->affiliates), std::end(parent->affiliates), 0) == std::end(parent->affiliates))
    {
        // Writing the link anyway would leave a team its parent does not list.
        context.message = std::string(translate("This organization has no room for another affiliate: ")) +
                          parent->name.c_str();
        return false;
    }
    // The old parent must drop the team before parent_team_id is overwritten, as that field is
    // what leads to the old parent.
    if (TEAM* old = team->parent_team_id > 0 ? context.game->get_team(team->parent_team_id) : nullptr)
        old->remove_affiliate(team->team_id, false);
    team->parent_team_id = 0;
    if (parent != nullptr)
    {
        team->parent_team_id = parent->team_id;
        parent->add_affiliate(team->team_id, false);
    }
    return true;
}

// Lists the rows in display order: league names, then for each sub league its names and its
// divisions with their teams, and finally the awards. Without a league the list is empty. The
// nation and club choices are gathered here once, so later changes to those records show after the
// rows are made again.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_names_rows(const NEW_GAME_TAB_CONTEXT& context)
{
    using nti::ROW;
    std::vector<ROW> rows;
    LEAGUE* league = context.get_league();
    if (league == nullptr)
        return rows;
    const bool affiliated = is_affiliated_layout(*league);
    auto league_of = std::function<LEAGUE*(const NEW_GAME_TAB_CONTEXT&, int32_t)>(
        [](const NEW_GAME_TAB_CONTEXT& c, int32_t) { return c.get_league(); });
    auto team_of = std::function<TEAM*(const NEW_GAME_TAB_CONTEXT&, int32_t)>(nti::get_team);

    ROW head;
    head.control = SETTING_CONTROL::HEADING;
    head.caption = "League Name Setup";
    rows.push_back(std::move(head));
    rows.push_back(nti::text_row("League Name", NAMES_LEAGUE_NAME, make_text_field(league_of, &LEAGUE::name)));
    rows.push_back(nti::text_row("League Abbreviation", NAMES_LEAGUE_ABBR, make_text_field(league_of, &LEAGUE::abbr)));

    // The nations once for every team row.
    auto nations = std::make_shared<std::vector<SETTING_CHOICE>>();
    if (context.game != nullptr && context.game->world != nullptr)
    {
        // This is a reference, so the sort reorders the world's own nation array and not a copy.
        // Positions in that array taken before this call may point to other nations afterwards;
        // nation_id is the stable key, and the one stored in the choices.
        PTRARRAY& list = context.game->world->nations;
        list.sort(&compare_nations_by_short_name, 0);
        nations->reserve(static_cast<size_t>(list.count));
        for (int32_t i = 0; i < list.count; ++i)
            if (const auto* n = static_cast<const NATION*>(list.items[i]))
                nations->push_back({n->abbreviation.c_str(), n->nation_id});
    }
    auto parents = std::make_shared<std::vector<SETTING_CHOICE>>();
    if (affiliated)
    {
        // The value 0 is what set_parent_team takes as having no parent, so this entry breaks an
        // existing link.
        parents->push_back({"None", 0});
        std::vector<const TEAM*> clubs;
        if (LEAGUE* parent = context.game->get_league(league->parent_league_id))
        {
            PTRARRAY list;
            parent->fill_team_list(&list);
            for (int32_t i = 0; i < list.count; ++i)
                if (const auto* t = static_cast<const TEAM*>(list.items[i]))
                    clubs.push_back(t);
        }
        // Later names first, equal names the higher id first, nameless clubs last.
        std::sort(clubs.begin(), clubs.end(),
                  [](const TEAM* a, const TEAM* b)
                  {
                      // Exactly one empty name settles the order by itself. Otherwise strcmp
                      // compares bytes: "Tigers" comes before "Bears", and of two clubs with the
                      // same name id 12 comes before id 7. Two equal entries give false, as
                      // std::sort requires.
                      const bool an = a->name.length() > 0;
                      const bool bn = b->name.length() > 0;
                      if (an != bn)
                          return an;
                      const int cmp = std::strcmp(a->name.c_str(), b->name.c_str());
                      return cmp != 0 ? cmp > 0 : a->team_id > b->team_id;
                  });
        for (const TEAM* t : clubs)
            parents->push_back({t->name.c_str(), t->team_id});
    }
    // These weights depend on parent_league_id alone, while the team weights follow the affiliated
    // test. A league with both a parent and a feeder therefore gets 11 here but four team columns.
    const std::vector<int16_t> name_weights = {4, static_cast<int16_t>(league->parent_league_id > 0 ? 11 : 6)};
    const std::vector<int16_t> team_weights =
        affiliated ? std::vector<int16_t>{4, 4, 1, 2, 3} : std::vector<int16_t>{4, 4, 1, 2};
    // Two is the limit because the division commands have just two bases, one for s = 0 and one
    // for the other sub league; a third would share the second's commands.
    const int32_t sub_count = std::min(league->sub_leagues.count, 2);
    for (int32_t s = 0; s < sub_count; ++s)
    {
        const std::string n = std::to_string(s + 1);
        ROW name = nti::text_row(std::string(translate("Sub League ")) + n + translate(" Name"), NAMES_SUB_LEAGUE_NAME + s,
                                 make_text_field(std::function<SUB_LEAGUE*(const NEW_GAME_TAB_CONTEXT&, int32_t)>(
                                                     [s](const NEW_GAME_TAB_CONTEXT& c, int32_t)
                                                     { return nti::get_sub_league(c, s); }),
                                                 &SUB_LEAGUE::name));
        name.line_weights = name_weights;
        rows.push_back(std::move(name));
        ROW abbr = nti::text_row(std::string(translate("Sub League ")) + n + translate(" Abbreviation"),
                                 NAMES_SUB_LEAGUE_ABBR + s,
                                 make_text_field(std::function<SUB_LEAGUE*(const NEW_GAME_TAB_CONTEXT&, int32_t)>(
                                                     [s](const NEW_GAME_TAB_CONTEXT& c, int32_t)
                                                     { return nti::get_sub_league(c, s); }),
                                                 &SUB_LEAGUE::abbr));
        abbr.line_weights = name_weights;
        rows.push_back(std::move(abbr));
        const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]);
        // A null sub league gives zero divisions, so the loop body can use sub without testing it.
        const int32_t divisions = sub != nullptr ? sub->divisions.count : 0;
        for (int32_t d = 0; d < divisions; ++d)
        {
            // The caption counts from 1 and the command from 0: s = 1, d = 2 gives "Division 3
            // Name" with the command NAMES_DIVISION_NAME_2 + 2.
            ROW division = nti::text_row(
                std::string(translate("Division ")) + std::to_string(d + 1) + translate(" Name"),
                (s == 0 ? NAMES_DIVISION_NAME_1 : NAMES_DIVISION_NAME_2) + d,
                make_text_field(std::function<DIVISION*(const NEW_GAME_TAB_CONTEXT&, int32_t)>(
                                    [s, d](const NEW_GAME_TAB_CONTEXT& c, int32_t) { return nti::get_division(c, s, d); }),
                                &DIVISION::name));
            division.line_weights = name_weights;
            rows.push_back(std::move(division));
            // Starts the column captions for the team lines below. The first cell does not join
            // the previous line and carries the weights; the cells that follow join it. Their
            // order must match the order of the team fields, and the affiliation cell appears
            // under the same condition in both places.
            ROW first = nti::note("Team Name", false);
            first.line_weights = team_weights;
            rows.push_back(std::move(first));
            rows.push_back(nti::note("Team Nickname", true));
            rows.push_back(nti::note("Abbr.", true));
            rows.push_back(nti::note("Nation", true));
            if (affiliated)
                rows.push_back(nti::note("Affiliation", true));
            const auto* div = static_cast<const DIVISION*>(sub->divisions.items[d]);
            for (int32_t t = 0; div != nullptr && t < div->teams.count; ++t)
            {
                const int32_t id = div->get_team_id(t);
                if (nti::get_team(context, id) == nullptr)
                    continue;
                // Team rows share one command per column, so the row id tells the teams apart. It
                // must be set on each cell of the line, since the field functions receive it to
                // find their team.
                ROW team_name = nti::text_row("", NAMES_TEAM_NAME, make_text_field(team_of, &TEAM::name));
                team_name.id = id;
                team_name.captionless = true;
                team_name.line_weights = team_weights;
                team_name.after = nti::update_city;
                rows.push_back(std::move(team_name));
                ROW nick = nti::text_row("", NAMES_TEAM_NICKNAME, make_text_field(team_of, &TEAM::nickname));
                nick.id = id;
                nick.captionless = true;
                nick.joins_line = true;
                rows.push_back(std::move(nick));
                ROW abbr_field = nti::text_row("", NAMES_TEAM_ABBR, make_text_field(team_of, &TEAM::abbr));
                abbr_field.id = id;
                abbr_field.captionless = true;
                abbr_field.joins_line = true;
                rows.push_back(std::move(abbr_field));
                ROW nation;
                nation.control = SETTING_CONTROL::LIST;
                nation.command = NAMES_TEAM_NATION;
                nation.id = id;
                nation.captionless = true;
                nation.joins_line = true;
                nation.shared_choices = nations;
                nation.field = make_number_field(team_of, &TEAM::nation_id);
                nation.after = nti::update_city;
                rows.push_back(std::move(nation));
                if (affiliated)
                {
                    ROW parent;
                    parent.control = SETTING_CONTROL::LIST;
                    parent.command = NAMES_TEAM_PARENT;
                    parent.id = id;
                    parent.captionless = true;
                    parent.joins_line = true;
                    parent.shared_choices = parents;
                    // Uses its own accessors because a plain number field would change the team
                    // without updating the affiliate lists of the old and new parents. The setter
                    // drops the result of set_parent_team; after a refusal the getter still
                    // returns the former parent, and the reason is in the context's message.
                    parent.field.get = [](const NEW_GAME_TAB_CONTEXT& c, int32_t i) -> double
                    {
                        const TEAM* team = nti::get_team(c, i);
                        return team != nullptr ? team->parent_team_id : 0;
                    };
                    parent.field.set = [](NEW_GAME_TAB_CONTEXT& c, int32_t i, double v)
                    { set_parent_team(c, i, static_cast<int32_t>(v)); };
                    parent.rebuild = true;
                    rows.push_back(std::move(parent));
                }
            }
        }
    }

    // The awards heading and its five names must stay last, because build_names_tab takes the
    // final NAMES_AWARD_ROWS rows for the lower grid. Adding or removing an award row means
    // changing that constant too.
    ROW awards;
    awards.control = SETTING_CONTROL::HEADING;
    awards.caption = "Award Names Setup";
    rows.push_back(std::move(awards));
    rows.push_back(nti::text_row("Pitcher Award Name", NAMES_PITCHER_AWARD,
                                 make_text_field(league_of, &LEAGUE::pitcher_award_name)));
    rows.push_back(nti::text_row("Hitter Award Name", NAMES_HITTER_AWARD,
                                 make_text_field(league_of, &LEAGUE::hitter_award_name)));
    rows.push_back(nti::text_row("Rookie Award Name", NAMES_ROOKIE_AWARD,
                                 make_text_field(league_of, &LEAGUE::rookie_award_name)));
    rows.push_back(nti::text_row("Defense Award Name", NAMES_DEFENSE_AWARD,
                                 make_text_field(league_of, &LEAGUE::defense_award_name)));
    rows.push_back(nti::text_row("Custom Award Name", NAMES_CUSTOM_AWARD,
                                 make_text_field(league_of, &LEAGUE::custom_award_name)));
    return rows;
}

// Fills the panel's content area with the names grid on top and the awards grid beneath, both
// through the same row builder. Expects rows made by make_names_rows, as the cut between the grids
// depends on their order.
void build_names_tab(PANEL_FRAME* panel, const NEW_GAME_TAB_CONTEXT& context,
                     const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows, SETTING_ROW_GRID* grid,
                     WM_CALLBACK callback, intptr_t handler)
{
    // The row count is tested because NAMES_AWARD_ROWS is later subtracted from an unsigned size,
    // which would wrap round on too short a list.
    if (panel == nullptr || grid == nullptr || context.get_league() == nullptr || rows.size() < NAMES_AWARD_ROWS)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    // The floor of 4 pixels keeps the row height usable as a divisor when the skin gives zero or
    // less.
    const auto R = static_cast<int16_t>(std::max(4, skin.get_constant("PROFILE_PANEL_ROW_HEIGHT")));
    std::vector<SETTING_ROW_GRID::ROW> all = make_setting_grid_rows(rows, build_setting_rows(rows, context));
    const size_t split = all.size() - NAMES_AWARD_ROWS;
    // The two ranges meet at split without overlapping, and their elements are moved out, so the
    // list named all must not be read after this.
    std::vector<SETTING_ROW_GRID::ROW> names(std::make_move_iterator(all.begin()),
                                             std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(split)));
    std::vector<SETTING_ROW_GRID::ROW> awards(std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(split)),
                                              std::make_move_iterator(all.end()));
    const int16_t two[2] = {1, 1};
    // The names grid takes 20 rows, or less where the awards need the space. With R = 20 and H =
    // 600 it ends at 399 and shows 20 rows; with H = 400 it ends at 334 and shows 16, and the
    // awards start at 339 with room for 3.
    const int16_t names_bottom = static_cast<int16_t>(std::min<int32_t>(20 * R - 1, H - 3 * R - 6));
    auto* names_grid = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), names_bottom, 2, two,
                                   static_cast<int16_t>(std::max(1, (names_bottom + 1) / R)), nti::style("GRID_BLUE"),
                                   nti::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    names_grid->row_limit = -1;
    grid->next_row = 0;
    // Controls fill their cell: the builder is given no fixed width for them.
    grid->build(names_grid, names, callback, handler, 0);
    names_grid->update_visible_rows();
    panel->add_object(names_grid, true);
    const auto award_top = static_cast<int16_t>(names_bottom + 5);
    if (award_top >= H - R)
        return;
    auto* award_grid = new WM_GRID(0, award_top, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 2, two,
                                   static_cast<int16_t>(std::max(1, (H - award_top) / R)), nti::style("GRID_BLUE"),
                                   nti::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    award_grid->row_limit = -1;
    // The builder is reused, so its row counter has to return to 0 or the awards would start at
    // the row where the names grid ended.
    grid->next_row = 0;
    // Unlike the names, the award controls get a fixed width of just under half the panel: 399 for
    // a width of 800.
    grid->build(award_grid, awards, callback, handler, static_cast<int16_t>(W / 2 - 1));
    award_grid->update_visible_rows();
    panel->add_object(award_grid, true);
}
