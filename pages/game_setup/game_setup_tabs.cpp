// The Structure and Names & Affiliations tabs of League Setup: their grids, and the
// parts of them that depend on the league (the structure rows, the division and team
// blocks, the nation and affiliation choices).
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_layout.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/game_setup/game_setup_tabs.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "platform/ptrarray.h"

namespace game_setup_tabs_impl
{
// Returns a reference to the skin's own set, not a copy. make_list takes the address of the
// result, which would dangle if this returned by value.
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Typed names never take the markup signs or control characters.
bool name_char_filter(uint16_t c)
{
    // Everything above 127 passes, so accented and non-Latin letters can be typed: 233 is
    // accepted, while a tab (9) and '<' (60) are refused.
    return c >= 32 && c != 127 && c != '<' && c != '>';
}

// The constructor takes the right and bottom edges, hence the minus one: a width of 200 runs from
// 0 to 199. A width or height of 0 stays 0 instead of becoming -1; lists set straight into a grid
// cell are made that way.
WM_LIST_BOX* make_list(WM_CALLBACK callback, intptr_t word_1, intptr_t word_2, int16_t width, int16_t height,
                       bool icons)
{
    auto* list = new WM_LIST_BOX(
        0, 0, static_cast<int16_t>(width > 0 ? width - 1 : 0), static_cast<int16_t>(height > 0 ? height - 1 : 0), 0,
        0, nullptr, -1, style(icons ? "DIALOG_LIST_BOX_READOUT_WITH_ICON" : "DIALOG_LIST_BOX_READOUT"),
        style("DIALOG_LIST_BOX_POPUP"), 0, &style(icons ? "DIALOG_LIST_BOX_ITEM_WITH_ICON" : "DIALOG_LIST_BOX_ITEM"),
        &style(icons ? "DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON" : "DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr,
        nullptr, callback, word_1, word_2, nullptr);
    return list;
}

// Places the control inside an empty label filling the cell, at its top left.
void put_in_cell(WM_GRID* grid, int16_t column, int32_t row, WM_SCREEN_OBJECT* control, const char* holder_style)
{
    // If the holder label cannot be made, the control goes straight into the cell, and if that is
    // refused too it is deleted here. A caller therefore finishes with the control, filling and
    // selecting included, before handing it over.
    WM_SCRIPT* holder = grid->new_cell_label(column, row, "", style(holder_style));
    if (holder != nullptr)
        holder->add_object(control, true);
    else if (grid->set_cell(column, row, control) == nullptr)
        delete control;
}

// The page's address and the command travel as the two user words, which is how the static
// handle_callback finds the page and the field being edited. The width is used as given, so
// callers have already taken off their margin.
WM_TEXT_EDIT* make_edit(GAME_SETUP_PAGE* page, int32_t command, int16_t width, const char* text)
{
    auto* edit = new WM_TEXT_EDIT(0, 0, width, GAME_SETUP_NAME_LENGTH, text, style("DIALOG_TEXT_EDIT"),
                                  GAME_SETUP_PAGE::handle_callback, reinterpret_cast<intptr_t>(page), command);
    edit->char_filter = name_char_filter;
    edit->notify_changes = true;
    return edit;
}

// Leaves the grid set to a single column, so a caller has to call columns() before adding its next
// two-column row.
void title_row(WM_GRID* grid, int32_t row, const char* text)
{
    const int16_t one[1] = {1};
    grid->set_columns(1, one);
    grid->new_cell_label(0, row, translate(text), style("PANEL_PROFILE_TITLE"));
}

// The numbers are shares of the row's width, not pixels: {4, 11} gives the first column 4 of 15
// parts and the second 11.
void columns(WM_GRID* grid, std::initializer_list<int16_t> weights)
{
    const std::vector<int16_t> w(weights);
    grid->set_columns(static_cast<int16_t>(w.size()), w.data());
}

// Call it after columns() for the row in question, as the width follows from the shares then in
// force. Both edges belong to the cell, so 10 to 109 is 100 wide; edges left untouched at 0 give
// 1.
int16_t cell_width(WM_GRID* grid, int16_t column, int32_t row)
{
    // The answer says whether the row is on the page shown now; a row further down has
    // its cell all the same, and its edit must fill it when the user scrolls there.
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_cell_area(column, row, &x1, &y1, &x2, &y2);
    return static_cast<int16_t>(x2 - x1 + 1);
}

// One entry of the clubs' nation lists.
struct NATION_CHOICE
{
    int32_t nation_id;
    // An owned copy of the text, because the choices live on in the lists' fill functions after
    // the tab's build has returned.
    std::string abbreviation;
    // Shared by the items of all clubs' lists; null for a nation whose flag has no pixels.
    std::shared_ptr<const IMAGE> flag;
};

// The choices as rows of the list: all of them, or the chosen nation's alone.
void add_nation_choices(WM_LIST_BOX& list, const std::vector<NATION_CHOICE>& choices, int32_t chosen,
                        bool chosen_only)
{
    // With chosen_only set, a nation id that is not among the choices leaves the list empty. Each
    // item's value is the nation id, which select_value later looks for.
    for (const NATION_CHOICE& choice : choices)
        if (!chosen_only || choice.nation_id == chosen)
            if (WM_BUTTON* item = list.add_item(choice.abbreviation.c_str(), choice.nation_id))
                item->shared_icon = choice.flag;
}
} // namespace game_setup_tabs_impl

namespace gsti = game_setup_tabs_impl;

// The pointers are the world's own nations, so the result must not outlive them. Names compare
// byte by byte: capitals come before small letters and accented letters after both. Nations with
// equal names keep the world's order.
std::vector<const NATION*> sort_nations_by_name(const WORLD& world, bool by_short_name)
{
    std::vector<const NATION*> nations;
    nations.reserve(static_cast<size_t>(world.nations.count));
    for (int32_t i = 0; i < world.nations.count; ++i)
        if (const auto* nation = static_cast<const NATION*>(world.nations.items[i]))
            nations.push_back(nation);
    // A sorted copy: the world's own list keeps its order, so showing a tab changes no
    // stored byte.
    std::stable_sort(nations.begin(), nations.end(),
                     [by_short_name](const NATION* a, const NATION* b)
                     {
                         const char* x = by_short_name ? a->short_name.c_str() : a->name.c_str();
                         const char* y = by_short_name ? b->short_name.c_str() : b->name.c_str();
                         return std::strcmp(x, y) < 0;
                     });
    return nations;
}

// Lists the clubs of the league's parent, the possible parent teams for its own clubs. The result
// is empty without a database, without a parent id, or when that id finds no league; the teams
// stay the game's.
std::vector<TEAM*> get_affiliation_candidates(DATABASE* database, const LEAGUE& league)
{
    std::vector<TEAM*> teams;
    LEAGUE* parent = database != nullptr && league.parent_league_id > 0
                         ? database->get_league(league.parent_league_id)
                         : nullptr;
    if (parent == nullptr)
        return teams;
    PTRARRAY list(50);
    parent->get_teams(&list);
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.items[i]))
            teams.push_back(team);
    // Names from Z to A, equal names by the higher id first.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b)
                     {
                         const int c = std::strcmp(a->name.c_str(), b->name.c_str());
                         // Example: clubs B (id 5), A (id 3) and A (id 7) come out as B, A (7), A
                         // (3). The id settles equal names, so the order does not depend on how
                         // the parent listed them.
                         return c != 0 ? c > 0 : a->team_id > b->team_id;
                     });
    return teams;
}

int32_t count_structure_rows(const LEAGUE_STRUCTURE_COUNTS& structure)
{
    // The two rows are the heading and the number of sub-leagues. Each sub-league adds its own
    // heading and division count, plus one row per division: two sub-leagues of three divisions
    // give 2 + 5 + 5 = 12.
    int32_t rows = 2;
    for (int32_t s = 0; s < structure.sub_league_count && s < LEAGUE_STRUCTURE_MAX_SUB_LEAGUES; ++s)
        rows += 2 + structure.division_count[s];
    return rows;
}

// Stacks three parts in the league frame: the level, nation and parent choices, the read-only
// counts, and the clubs by division. The counts come from the page's structure, the club lists
// from the league's own objects. league_frame must have been built before, as its content area
// gives all the sizes.
void GAME_SETUP_PAGE::create_structure_tab(LEAGUE& league)
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = league_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t R = game_setup_row_height();
    const auto X = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    const auto Y = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP"));
    const intptr_t me = reinterpret_cast<intptr_t>(this);
    const int16_t half[2] = {1, 1};
    const auto list_w = static_cast<int16_t>((W - 1) / 2);
    // Two pixels less than a row, so that the list fits inside its cell.
    const auto list_h = static_cast<int16_t>(R - 2);

    // Has to run before the counts grid and the team lists' position are worked out, since both
    // read structure, which may still hold another league's numbers.
    read_league_structure();
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(3 * R - 1), 2, half, 3,
                             skin.get_style_set("GRID_BLUE"), skin.get_style_set("BLANK"), nullptr, 0, 0);
    grid->new_cell_label(0, 0, translate("League Level"), skin.get_style_set("GRID_ENTRY_LEFT"));
    WM_LIST_BOX* level = gsti::make_list(handle_callback, me, GAME_SETUP_LEAGUE_LEVEL, list_w, list_h, false);
    // The item's value is the level itself, so a level outside 1 to 10 would have no row to
    // select.
    for (uint32_t l = 1; l <= 10; ++l)
        level->add_item(get_league_level_string(l, true).c_str(), static_cast<int32_t>(l));
    level->select_value(league.league_level, true);
    gsti::put_in_cell(grid, 1, 0, level, "GRID_ENTRY_LEFT");

    grid->new_cell_label(0, 1, translate("League Nation"), skin.get_style_set("GRID_ENTRY_LEFT"));
    WM_LIST_BOX* nation = gsti::make_list(handle_callback, me, GAME_SETUP_LEAGUE_NATION, list_w, list_h, true);
    // Without a world the list is still built, just empty. The order is by full name here, while
    // the names tab sorts by short name.
    if (db != nullptr && db->world != nullptr)
        for (const NATION* n : sort_nations_by_name(*db->world, false))
            if (WM_BUTTON* item = nation->add_item(n->name.c_str(), n->nation_id))
                if (n->flag.has_pixels())
                    item->icon.copy_from(n->flag);
    nation->select_value(league.nation_id, true);
    gsti::put_in_cell(grid, 1, 1, nation, "GRID_ENTRY_LEFT");

    // With a feeder_league_id set, the parent's name is shown as plain text and cannot be changed
    // here; otherwise it is a list to choose from.
    if (league.feeder_league_id > 0)
    {
        grid->new_cell_label(0, 2, translate("Feeding League"), skin.get_style_set("GRID_ENTRY_LEFT"));
        const KWEL_STRING parent_name = db != nullptr ? db->get_league_name(league.parent_league_id) : KWEL_STRING();
        grid->new_cell_label(1, 2, parent_name.c_str(), skin.get_style_set("GRID_ENTRY_LEFT"));
    }
    else
    {
        grid->new_cell_label(0, 2, translate("Parent League"), skin.get_style_set("GRID_ENTRY_LEFT"));
        WM_LIST_BOX* parent = gsti::make_list(handle_callback, me, GAME_SETUP_PARENT_LEAGUE, list_w, list_h, false);
        // The value 0 matches a parent_league_id of 0, so an unaffiliated league selects this row.
        parent->add_item(translate("Not affiliated"), 0);
        const WORLD* world = db != nullptr ? db->world : nullptr;
        for (int32_t i = 0; world != nullptr && i < world->leagues.count; ++i)
        {
            const auto* other = static_cast<const LEAGUE*>(world->leagues.items[i]);
            // Leaves out empty slots, deleted leagues, the league itself (by address or by id) and
            // leagues that have a parent themselves. A league whose parent_league_id is 5 is
            // therefore never offered as a parent.
            if (other == nullptr || other->deleted || other == &league || other->league_id == league.league_id ||
                other->parent_league_id != 0)
                continue;
            parent->add_item(other->name.c_str(), other->league_id);
        }
        parent->select_value(league.parent_league_id, true);
        gsti::put_in_cell(grid, 1, 2, parent, "GRID_ENTRY_LEFT");
    }
    league_frame->add_object(grid, true);

    // The counts, read only: the structure editor changes them.
    const auto top = static_cast<int16_t>(3 * R + 2);
    auto* counts = new WM_GRID(0, top, static_cast<int16_t>(W - 1), static_cast<int16_t>(top + 12 * R - 1), 2, half,
                               12, skin.get_style_set("GRID_BLUE"), skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0,
                               0);
    int32_t row = 0;
    gsti::title_row(counts, row++, "League Structure Setup");
    gsti::columns(counts, {1, 1});
    // Writes at the shared row counter and moves it on, so the calls must follow the order on
    // screen. The column split has to be back at two, which is why each title is followed by
    // columns().
    auto number_row = [&](const std::string& label, int32_t value)
    {
        counts->new_cell_label(0, row, label.c_str(), skin.get_style_set("GRID_ENTRY_LEFT"));
        counts->new_cell_label(1, row, std::to_string(value).c_str(), skin.get_style_set("GRID_ENTRY_LEFT"));
        ++row;
    };
    number_row(translate("Number of Sub Leagues"), structure.sub_league_count);
    // Both limits guard the fixed arrays in structure: a larger count is cut off here instead of
    // being read past the end.
    for (int32_t s = 0; s < structure.sub_league_count && s < LEAGUE_STRUCTURE_MAX_SUB_LEAGUES; ++s)
    {
        gsti::title_row(counts, row++, (std::string(translate("Sub League ")) + std::to_string(s + 1)).c_str());
        gsti::columns(counts, {1, 1});
        number_row(translate("Number of Divisions"), structure.division_count[s]);
        for (int32_t d = 0; d < structure.division_count[s] && d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
            number_row(std::string(translate("Number of Teams in Division ")) + std::to_string(d + 1),
                       structure.team_count[s][d]);
    }
    counts->update_visible_rows();
    league_frame->add_object(counts, true);
    // The rows actually written, kept on the page for use after the build.
    structure_rows = row;

    // One team list per sub-league, side by side.
    const int32_t shown = std::min<int32_t>(count_structure_rows(structure), 12);
    team_list_top = static_cast<int16_t>(top + Y + shown * R);
    const auto U = team_list_top;
    // Half the width less half the gap. With W 600 and X 10, L is 295: the first list spans 0 to
    // 295 and the second 305 to 600.
    const auto L = static_cast<int16_t>(W / 2 - X / 2);
    const int16_t one[1] = {1};
    // At least one row, even when the space left below is smaller than a row.
    const auto visible = static_cast<int16_t>((H - U) / R > 0 ? (H - U) / R : 1);
    for (int32_t s = 0; s < league.sub_leagues.count && s < LEAGUE_STRUCTURE_MAX_SUB_LEAGUES; ++s)
    {
        const auto* sub = static_cast<const SUB_LEAGUE*>(league.sub_leagues.items[s]);
        if (sub == nullptr)
            continue;
        // There are two places only: the first sub-league goes left, any other goes right.
        const auto left = static_cast<int16_t>(s == 0 ? 0 : L + X);
        const auto right = static_cast<int16_t>(s == 0 ? L : 2 * L + X);
        auto* list = new WM_GRID(left, U, right, H, 1, one, visible, skin.get_style_set("GRID_BLUE"),
                                 skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
        int32_t r = 0;
        // A sub-league or division without a name gets no heading, and its clubs follow on
        // directly.
        if (sub->name.length() > 0)
            list->new_cell_label(0, r++, sub->name.c_str(), skin.get_style_set("PANEL_PROFILE_TITLE"));
        for (int32_t d = 0; d < sub->divisions.count; ++d)
        {
            const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]);
            if (division == nullptr)
                continue;
            if (division->name.length() > 0)
                list->new_cell_label(0, r++, division->name.c_str(), skin.get_style_set("PANEL_PROFILE_TITLE"));
            for (int32_t t = 0; t < division->teams.count; ++t)
            {
                // A division stores the ids of its clubs, not the clubs. An id that finds no team
                // is passed over, so a list can be shorter than the division's own entry count.
                const auto* id = static_cast<const int32_t*>(division->teams.items[t]);
                const TEAM* team = id != nullptr && db != nullptr ? db->get_team(*id) : nullptr;
                if (team == nullptr)
                    continue;
                const std::string text = std::string(team->name.c_str()) + " " + team->nickname.c_str();
                list->new_cell_label(0, r++, text.c_str(), skin.get_style_set("GRID_ENTRY_LEFT"));
            }
        }
        list->update_visible_rows();
        league_frame->add_object(list, true);
    }
}

// Builds the names grid and, below it, the award names. Each control's command is a base number
// plus an index or a club id, so the handler can work out from the command alone which name was
// edited. league_frame must already exist.
void GAME_SETUP_PAGE::create_names_tab(LEAGUE& league)
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = league_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t R = game_setup_row_height();
    const bool has_parent = league.parent_league_id > 0;
    // Clubs can be given a parent club only when the league has a parent and no feeder league.
    // This decides both whether the candidates are gathered and whether the fifth column appears.
    const bool affiliated = has_parent && league.feeder_league_id == 0;
    const std::vector<TEAM*> candidates = affiliated ? get_affiliation_candidates(db, league) : std::vector<TEAM*>();
    // Sorted once for the whole tab; every row's list shares the order.
    const std::vector<const NATION*> nations =
        db != nullptr && db->world != nullptr ? sort_nations_by_name(*db->world, true) : std::vector<const NATION*>();
    // The choices every club's nation list offers, with one copy of each flag for all
    // of them. A list holds its club's nation alone until the pointer first comes over
    // it: with a couple of hundred nations, thirty full lists would be most of the tab.
    auto choices = std::make_shared<std::vector<gsti::NATION_CHOICE>>();
    choices->reserve(nations.size());
    for (const NATION* n : nations)
    {
        // A null text is turned into an empty one first, because building a std::string from a
        // null pointer is undefined.
        gsti::NATION_CHOICE choice{n->nation_id, n->abbreviation.c_str() != nullptr ? n->abbreviation.c_str() : "",
                                   nullptr};
        // A flag without pixels leaves the pointer null, and the item is then shown without an
        // icon.
        if (n->flag.has_pixels())
        {
            auto flag = std::make_shared<IMAGE>();
            flag->copy_from(n->flag);
            choice.flag = std::move(flag);
        }
        choices->push_back(std::move(choice));
    }
    const int16_t half[2] = {1, 1};
    const auto edit_w = static_cast<int16_t>(W / 2 - 1);

    names_grid = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(20 * R - 1), 2, half, 20,
                             skin.get_style_set("GRID_BLUE"), skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    WM_GRID* grid = names_grid;
    int32_t row = 0;
    gsti::title_row(grid, row++, "League Name Setup");
    gsti::columns(grid, {1, 1});
    grid->new_cell_label(0, row, translate("League Name"), skin.get_style_set("GRID_ENTRY_LEFT"));
    gsti::put_in_cell(grid, 1, row++, gsti::make_edit(this, GAME_SETUP_LEAGUE_NAME, edit_w, league.name.c_str()),
                      "GRID_ENTRY_SMALL_RIGHT");
    grid->new_cell_label(0, row, translate("League Abbreviation"), skin.get_style_set("GRID_ENTRY_LEFT"));
    gsti::put_in_cell(grid, 1, row++, gsti::make_edit(this, GAME_SETUP_LEAGUE_ABBR, edit_w, league.abbr.c_str()),
                      "GRID_ENTRY_SMALL_RIGHT");

    for (int32_t s = 0; s < league.sub_leagues.count && s < LEAGUE_STRUCTURE_MAX_SUB_LEAGUES; ++s)
    {
        auto* sub = static_cast<SUB_LEAGUE*>(league.sub_leagues.items[s]);
        if (sub == nullptr)
            continue;
        // The edit takes 11 of 15 parts of the row when the league has a parent, and 6 of 10
        // otherwise.
        const int16_t right_weight = has_parent ? 11 : 6;
        gsti::columns(grid, {4, right_weight});
        // The number goes into the text before translating, so "Sub League 1 Name" is looked up as
        // a whole. The division labels below are put together from translated pieces instead.
        const std::string number = s == 0 ? "1" : "2";
        grid->new_cell_label(0, row, translate(("Sub League " + number + " Name").c_str()),
                             skin.get_style_set("GRID_ENTRY_LEFT"));
        // Measured after columns() has set this row's split. One pixel is kept free, and a very
        // narrow cell still gives a width of 1, never 0 or less.
        const auto right_w = static_cast<int16_t>(std::max(1, gsti::cell_width(grid, 1, row) - 1));
        gsti::put_in_cell(grid, 1, row++, gsti::make_edit(this, GAME_SETUP_SUB_LEAGUE_NAME + s, right_w, sub->name.c_str()),
                          "GRID_ENTRY_SMALL_RIGHT");
        grid->new_cell_label(0, row, translate(("Sub League " + number + " Abbreviation").c_str()),
                             skin.get_style_set("GRID_ENTRY_LEFT"));
        gsti::put_in_cell(grid, 1, row++, gsti::make_edit(this, GAME_SETUP_SUB_LEAGUE_ABBR + s, right_w, sub->abbr.c_str()),
                          "GRID_ENTRY_SMALL_RIGHT");
        for (int32_t d = 0; d < sub->divisions.count && d < LEAGUE_STRUCTURE_MAX_DIVISIONS; ++d)
        {
            auto* division = static_cast<DIVISION*>(sub->divisions.items[d]);
            if (division == nullptr)
                continue;
            // Needed for each division, because the club rows of the division before leave the
            // grid at four or five columns.
            gsti::columns(grid, {4, right_weight});
            const std::string label = std::string(translate("Division ")) + std::to_string(d + 1) + translate(" Name");
            grid->new_cell_label(0, row, label.c_str(), skin.get_style_set("GRID_ENTRY_LEFT"));
            // Each sub-league has its own base and d counts from 0: the third division of the
            // second sub-league is GAME_SETUP_DIVISION_NAME_2 + 2.
            const int32_t command = (s == 0 ? GAME_SETUP_DIVISION_NAME_1 : GAME_SETUP_DIVISION_NAME_2) + d;
            const auto division_w = static_cast<int16_t>(std::max(1, gsti::cell_width(grid, 1, row) - 1));
            gsti::put_in_cell(grid, 1, row++, gsti::make_edit(this, command, division_w, division->name.c_str()),
                              "GRID_ENTRY_SMALL_RIGHT");
            // This split also holds for the club rows that follow, as nothing changes it until the
            // next division or sub-league.
            if (affiliated)
                gsti::columns(grid, {4, 4, 1, 2, 3});
            else
                gsti::columns(grid, {4, 4, 1, 2});
            const char* headers[5] = {"Team Name", "Team Nickname", "Abbr.", "Nation", "Affiliation"};
            for (int16_t c = 0; c < (affiliated ? 5 : 4); ++c)
                grid->new_cell_label(c, row, translate(headers[c]), skin.get_style_set("GRID_ENTRY_LEFT"));
            ++row;
            for (int32_t t = 0; t < division->teams.count; ++t)
            {
                const auto* id = static_cast<const int32_t*>(division->teams.items[t]);
                TEAM* team = id != nullptr && db != nullptr ? db->get_team(*id) : nullptr;
                // The id is added to a base command, so it is held to 1 to 9999: every club's
                // command stays above its base and less than 10000 beyond it.
                if (team == nullptr || team->team_id <= 0 || team->team_id > 9999)
                    continue;
                // One width serves the name and the nickname, since their columns have equal
                // shares of 4.
                const auto first_w = static_cast<int16_t>(std::max(1, gsti::cell_width(grid, 0, row) - 2));
                const auto abbr_w = static_cast<int16_t>(std::max(1, gsti::cell_width(grid, 2, row) - 2));
                gsti::put_in_cell(grid, 0, row,
                                  gsti::make_edit(this, GAME_SETUP_TEAM_NAME + team->team_id, first_w,
                                                  team->name.c_str()),
                                  "GRID_ENTRY_SMALL_RIGHT");
                gsti::put_in_cell(grid, 1, row,
                                  gsti::make_edit(this, GAME_SETUP_TEAM_NICKNAME + team->team_id, first_w,
                                                  team->nickname.c_str()),
                                  "GRID_ENTRY_SMALL_RIGHT");
                gsti::put_in_cell(grid, 2, row,
                                  gsti::make_edit(this, GAME_SETUP_TEAM_ABBR + team->team_id, abbr_w,
                                                  team->abbr.c_str()),
                                  "GRID_ENTRY_SMALL_RIGHT");
                // Unlike the other controls here, this one reports through the global page
                // callback: its words are the command and the club's id, not the page's address.
                // It therefore arrives in handle_page, not in handle_callback.
                WM_LIST_BOX* nation =
                    gsti::make_list(page_handle_callback, GAME_SETUP_TEAM_NATION, team->team_id, 0, 0, true);
                gsti::add_nation_choices(*nation, *choices, team->nation_id, true);
                nation->select_value(team->nation_id, true);
                // The function holds its own share of the choices and a copy of the nation id. It
                // refers to no local of this method, so it still works when called long after the
                // build, and the choices last as long as any list needs them.
                nation->fill_rows = [choices, chosen = team->nation_id](WM_LIST_BOX& box)
                {
                    // Cleared first, or the chosen nation's single row would appear a second time
                    // in the full list. Clearing also drops the selection's row, so the nation is
                    // selected again at the end.
                    box.clear_items();
                    gsti::add_nation_choices(box, *choices, chosen, false);
                    box.select_value(chosen, true);
                };
                // A list the cell does not accept belongs to nobody and is deleted here.
                if (grid->set_cell(3, row, nation) == nullptr)
                    delete nation;
                if (affiliated)
                {
                    WM_LIST_BOX* parent =
                        gsti::make_list(handle_callback, reinterpret_cast<intptr_t>(this),
                                        GAME_SETUP_TEAM_AFFILIATION + team->team_id, 0, 0, false);
                    // The value 0 matches a parent_team_id of 0, a club without a parent club.
                    parent->add_item("None", 0);
                    for (const TEAM* candidate : candidates)
                        parent->add_item(candidate->name.c_str(), candidate->team_id);
                    parent->select_value(team->parent_team_id, true);
                    if (grid->set_cell(4, row, parent) == nullptr)
                        delete parent;
                }
                // Moved on only for a club that was shown, so skipped entries leave no blank rows.
                ++row;
            }
        }
    }
    grid->update_visible_rows();
    league_frame->add_object(grid, true);

    const auto top = static_cast<int16_t>(20 * R + 4);
    // The rows that fit below the names grid, at least one. With R 20 and H 560, top is 404 and
    // (560 - 404) / 20 gives 7, room for the title and five awards; with fewer the grid scrolls.
    const auto rows = static_cast<int16_t>((H - top) / R > 0 ? (H - top) / R : 1);
    auto* awards = new WM_GRID(0, top, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 2, half, rows,
                               skin.get_style_set("GRID_BLUE"), skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    gsti::title_row(awards, 0, "Award Names Setup");
    gsti::columns(awards, {1, 1});
    for (int32_t i = 0; i < 5; ++i)
    {
        const GAME_SETUP_AWARD_ROW& award = game_setup_award_rows[i];
        // Row 0 is the title, so award i stands in row 1 + i.
        awards->new_cell_label(0, 1 + i, translate(award.caption), skin.get_style_set("GRID_ENTRY_LEFT"));
        const KWEL_STRING* field = get_award_name_field(league, award.command);
        // An award command without a field gives an empty edit instead of reading through null.
        gsti::put_in_cell(awards, 1, 1 + i,
                          gsti::make_edit(this, award.command, edit_w, field != nullptr ? field->c_str() : ""),
                          "GRID_ENTRY_SMALL_RIGHT");
    }
    awards->update_visible_rows();
    league_frame->add_object(awards, true);
}

// Ties an award's command to its text in the league. The result points into the league itself, so
// writing through it changes the game's data, and it is valid only while the league exists. Any
// other command gives null, which callers have to check.
KWEL_STRING* get_award_name_field(LEAGUE& league, int32_t command)
{
    switch (command)
    {
    case GAME_SETUP_PITCHER_AWARD:
        return &league.pitcher_award_name;
    case GAME_SETUP_HITTER_AWARD:
        return &league.hitter_award_name;
    case GAME_SETUP_ROOKIE_AWARD:
        return &league.rookie_award_name;
    case GAME_SETUP_DEFENSE_AWARD:
        return &league.defense_award_name;
    case GAME_SETUP_CUSTOM_AWARD:
        // The custom award's name is the league's spare text.
        return &league.custom_award_name;
    default:
        return nullptr;
    }
}
