// The batting, pitching and fielding tables of the player page with their view, league
// scope and split menus, the splits by level or opposing club, and the game logs, streaks
// and record against pitchers.
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/players/opponent_plate_appearance_index.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/player/player_log_lines.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "pages/player/player_panel_grid.h"
#include "pages/player/player_split_lines.h"
#include "pages/player/player_stat_grid.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"

namespace player_stats_tabs_impl
{
// One fixed menu entry. The text is kept untranslated because add_menu passes it through translate
// when the menu is built; command is the number the page's handle_callback receives when the entry
// is chosen.
struct MENU_LINE
{
    const char* text;
    int32_t command;
    bool separator;
};
// The commands count up from 1000 in the order of STAT_VIEW. There are just two entries here,
// which is why the batting tab takes a view of 2 or more back to 0.
constexpr MENU_LINE batting_views[] = {{"Basic Batting Stats", 1000, false},
                                       {"Expanded Batting Stats", 1001, false}};
// Four entries, matching the views 0 to 3 that create_pitching_stats_tab accepts; a new entry
// needs that range check and the column and line builders extended with it.
constexpr MENU_LINE pitching_views[] = {{"Basic Pitching Stats", 1000, false},
                                        {"Opponents Batting Stats", 1001, false},
                                        {"Expanded Pitching Stats", 1002, false},
                                        {"Expanded Pitching Stats 2", 1003, false}};
constexpr MENU_LINE scopes[] = {
    {"All Levels Combined", 2000, false}, {"ML Level", 2001, true},
    {"Triple-A Level", 2002, false},      {"Double-A Level", 2003, false},
    {"Single-A Level", 2004, false},      {"Low Single-A Level", 2005, false},
    {"Rookie League Level", 2006, false}, {"International Level", 2007, false},
    {"Winter League Level", 2008, false}, {"College Level", 2009, false},
    {"High School Level", 2010, false},
};
// The entries appear in array order and the commands do not follow it (3021 comes second), so a
// command can't be worked out from an entry's position.
constexpr MENU_LINE splits[] = {{"Regular Season", 3001, false},
                                {"Postseason", 3021, false},
                                {"Versus Left", 3002, true},
                                {"Versus Right", 3003, false}};

// Returns a reference, not a copy: add_menu takes the address of the result for the item and
// separator styles, which a returned temporary would not allow.
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// N is deduced from the table, so the loop covers exactly its entries without an end marker. The
// menu is created at the page's current content_x and content_y and does not move them; the caller
// does that with next_menu_place or below_menus, using the returned menu's size.
template <size_t N> WM_MENU* add_menu(PLAYER_PAGE* page, const char* caption, const MENU_LINE (&lines)[N])
{
    auto* menu =
        new WM_MENU(static_cast<int16_t>(page->content_x), static_cast<int16_t>(page->content_y), -1, -1,
                    translate(caption), WM_MENU_BELOW, style("PANEL_BUTTON_MENU"), style("PANEL_MENU_POPUP"),
                    &style("PANEL_MENU_ITEM"), &style("PANEL_MENU_ITEM_ALTERNATE"),
                    &style("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, &style("PANEL_MENU_ITEM"));
    // Checked here because the loop below goes through popup_menu for each entry.
    if (menu == nullptr || menu->popup_menu == nullptr)
        fatal_error("PLAYER_PAGE:: undable to create view menu");
    // The arrow is optional: a skin without this image still gets a working menu.
    if (const IMAGE* arrow = get_gui_skin().get_image("MENU_ARROW_DOWN"))
        menu->icon.copy_from(*arrow);
    for (const MENU_LINE& line : lines)
        menu->popup_menu->add_item(translate(line.text), PLAYER_PAGE::handle_callback, line.command, 0,
                                   line.separator);
    menu->place_floating_menu();
    page->frame->add_object(menu, true);
    return menu;
}

// A menu whose items follow the player's data (texts already final).
WM_MENU* add_item_menu(PLAYER_PAGE* page, const char* caption, const std::vector<SPLIT_MENU_ITEM>& items)
{
    auto* menu =
        new WM_MENU(static_cast<int16_t>(page->content_x), static_cast<int16_t>(page->content_y), -1, -1,
                    translate(caption), WM_MENU_BELOW, style("PANEL_BUTTON_MENU"), style("PANEL_MENU_POPUP"),
                    &style("PANEL_MENU_ITEM"), &style("PANEL_MENU_ITEM_ALTERNATE"),
                    &style("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, &style("PANEL_MENU_ITEM"));
    if (menu == nullptr || menu->popup_menu == nullptr)
        fatal_error("PLAYER_PAGE:: undable to create view menu");
    if (const IMAGE* arrow = get_gui_skin().get_image("MENU_ARROW_DOWN"))
        menu->icon.copy_from(*arrow);
    // Unlike in add_menu, the texts go in untranslated and each item carries its own value beside
    // the command, so several items can share one command and differ by value.
    for (const SPLIT_MENU_ITEM& item : items)
        menu->popup_menu->add_item(item.text.c_str(), PLAYER_PAGE::handle_callback, item.command, item.value,
                                   item.separator);
    menu->place_floating_menu();
    page->frame->add_object(menu, true);
    return menu;
}

// The grid of a table from (content_x, content_y) to the centre area's far corner, its
// lines (header first) made as they come into view.
WM_GRID* add_table_lines(PLAYER_PAGE* page, const STAT_COLUMNS& columns, STAT_LINES all)
{
    const int16_t cw = page->frame->get_centre_width();
    const int16_t ch = page->frame->get_centre_height();
    // Row height in pixels, used to work out how many rows fit below content_y. With a centre
    // height of 600, content_y 30 and rows of 19, (600 - 30) / 19 gives 30 rows; the lower bound
    // of 1 keeps a very low window from asking for zero or a negative count.
    const int32_t g = player_row_height();
    auto* grid =
        new PLAYER_STAT_GRID(static_cast<int16_t>(page->content_x), static_cast<int16_t>(page->content_y), cw,
                             ch, static_cast<int16_t>(columns.count), columns.widths,
                             static_cast<int16_t>(std::max<int32_t>(1, (ch - page->content_y) / g)),
                             style("GRID_BLUE_FILL_LINES"), style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    // The list was taken by value, so it is moved into the grid without another copy; all must not
    // be read after this.
    grid->set_lines(std::move(all));
    page->frame->add_object(grid, true);
    return grid;
}

// The grid of a statistics table below the menus, its header in row 0.
WM_GRID* add_table(PLAYER_PAGE* page, const STAT_COLUMNS& columns, const STAT_LINES& lines)
{
    // The season, fielding and split builders return lines without captions, so the header is put
    // in front here and line i ends up in row i + 1. With no lines the table still shows its
    // header.
    STAT_LINES all;
    all.push_back(make_stat_header(columns.captions, columns.count));
    all.insert(all.end(), lines.begin(), lines.end());
    return add_table_lines(page, columns, std::move(all));
}

// Header, then the left edge of the tab's content right of it.
bool start_stats_tab(PLAYER_PAGE* page, PLAYER** player)
{
    // Has to run before the caller changes content_width: the left edge is computed from the width
    // the header leaves there, and several tabs overwrite that field afterwards with the width of
    // their own content.
    page->create_player_header();
    page->content_x = page->content_width + style("PANEL_FRAME_CENTRE").x_spacing;
    page->content_y = 0;
    *player = db != nullptr ? db->get_player(page->user_id) : nullptr;
    // The frame is tested as well because the menus and tables are added through it. On false the
    // header call and the new content position have already taken effect, and *player may be null
    // or not, so callers must go by the result.
    return *player != nullptr && page->frame != nullptr;
}

// Ends the row of menus: x returns to the left edge saved before the first menu, and y moves below
// the row. The menus start at y 0, so the height of the last one is enough; a menu 22 high with a
// spacing of 4 gives y 26. Without a menu only the spacing counts.
void below_menus(PLAYER_PAGE* page, int32_t left, const WM_MENU* last)
{
    page->content_x = left;
    page->content_y = (last != nullptr ? last->height : 0) + style("PANEL_FRAME_CENTRE").y_spacing;
}

// Must run between two add_menu calls, or the second menu would be created on top of the first.
// With content_x 200, a menu 90 wide and a spacing of 5, the next one starts at 295. The last menu
// needs no such step, since below_menus sets x anew.
void next_menu_place(PLAYER_PAGE* page, const WM_MENU* menu)
{
    page->content_x += menu->width + style("TABLE_BACKGROUND").x_spacing;
}
} // namespace player_stats_tabs_impl

namespace pst = player_stats_tabs_impl;

// Builds the tab in a fixed order: header, menus, records for the chosen level and split, sorted
// records to text lines, lines to grid. If both flags are set, neutralized wins over real_life.
void PLAYER_PAGE::create_batting_stats_tab(bool real_life, bool neutralized)
{
    PLAYER* player = nullptr;
    const bool ok = pst::start_stats_tab(this, &player);
    // The view is shared by the tabs, so a pitching view of 2 or 3 can still be set on arrival
    // here. It is reset before the test of ok, so that it is corrected even when there is no
    // player to show.
    if (player_stats_view >= 2)
        player_stats_view = 0;
    if (!ok)
        return;
    // Saved now because next_menu_place moves content_x to the right, and the table has to start
    // at the edge of the first menu again.
    const int32_t left = content_x;
    pst::next_menu_place(this, pst::add_menu(this, "View", pst::batting_views));
    pst::next_menu_place(this, pst::add_menu(this, "League Scope", pst::scopes));
    const WM_MENU* last = pst::add_menu(this, "Splits", pst::splits);
    pst::below_menus(this, left, last);
    PTRARRAY records(10);
    if (neutralized)
        player->collect_neutralized_batting_records(&records, 0, 0, player_stats_level, 0,
                                                    player_stats_split);
    else if (real_life)
        player->get_batting_stat_lines(&records, 0, 0, player_stats_level, 0, player_stats_split);
    else
        player->collect_batting_records(&records, 0, 0, player_stats_level, 0, player_stats_split);
    // The line builder walks the records once and closes a split season with its total after that
    // season's lines, so records of one year have to be next to each other.
    records.sort(compare_batting_records_by_year, 1);
    // The player's own batting_stats serves as the working buffer and is cleared before and after
    // each line; nothing may rely on values kept in it across this call.
    const STAT_LINES lines = build_batting_season_lines(records, player_stats_view, &player->batting_stats,
                                                        view_options.season_table);
    pst::add_table(this, get_batting_columns(player_stats_view), lines);
    // The lines hold their own texts, so the grid does not need the records any longer.
    records.clear();
}

void PLAYER_PAGE::create_pitching_stats_tab(bool real_life, bool neutralized)
{
    PLAYER* player = nullptr;
    if (!pst::start_stats_tab(this, &player))
        return;
    const int32_t left = content_x;
    pst::next_menu_place(this, pst::add_menu(this, "View", pst::pitching_views));
    pst::next_menu_place(this, pst::add_menu(this, "League Scope", pst::scopes));
    const WM_MENU* last = pst::add_menu(this, "Splits", pst::splits);
    const int16_t cw = frame->get_centre_width();
    const int16_t ch = frame->get_centre_height();
    // Half of the rows that fit the centre area: 600 pixels at 20 per row give 30, so 15. The
    // table itself does not use this or content_width; add_table_lines measures the frame again.
    panel_rows = (ch / player_row_height()) / 2;
    content_width = cw - left - pst::style("PANEL_FRAME_CENTRE").x_spacing;
    pst::below_menus(this, left, last);
    PTRARRAY records(10);
    if (neutralized)
        player->collect_neutralized_pitching_records(&records, 0, 0, player_stats_level, 0,
                                                     player_stats_split);
    else if (real_life)
        player->get_pitching_stat_lines(&records, 0, 0, player_stats_level, 0, player_stats_split);
    else
        player->collect_pitching_records(&records, 0, 0, player_stats_level, 0, player_stats_split);
    records.sort(compare_pitching_records_by_year, 1);
    // An invalid view falls back to the basic one for this build alone; the shared
    // player_stats_view stays as it is, unlike in the batting tab. Lines and columns both take
    // this local value, so that cells and captions agree.
    const int32_t view = player_stats_view >= 0 && player_stats_view <= 3 ? player_stats_view : 0;
    const STAT_LINES lines = build_pitching_season_lines(records, view, &player->pitching_stats,
                                                         view_options.season_table);
    pst::add_table(this, get_pitching_columns(view), lines);
    records.clear();
}

// With all_years false the table covers one season and the other two flags have no effect;
// otherwise neutralized is tested before real_life. The split passed is always 0, so a split
// chosen on the batting or pitching tab does not carry over to fielding.
void PLAYER_PAGE::create_fielding_stats_tab(bool all_years, bool real_life, bool neutralized)
{
    PLAYER* player = nullptr;
    const bool ok = pst::start_stats_tab(this, &player);
    // Fielding has a single view. Resetting the shared value also means that a batting or pitching
    // tab opened next starts with its basic table.
    player_stats_view = 0;
    if (!ok)
        return;
    const int32_t left = content_x;
    const WM_MENU* scope = pst::add_menu(this, "League Scope", pst::scopes);
    pst::below_menus(this, left, scope);
    PTRARRAY records(10);
    if (!all_years)
    {
        // The season year depends on a league, so three are tried in turn: the player's current
        // league, the last one he belonged to, then the primary league. db needs no test, since
        // the player was found through it.
        const LEAGUE* league = db->get_league(player->league_id);
        if (league == nullptr)
            league = db->get_league(player->last_league_id);
        if (league == nullptr)
            league = db->get_primary_league();
        // Without a league the year is 0, the same value the calls for all years pass below.
        const int32_t year = league != nullptr ? db->get_league_season_year(league->league_id) : 0;
        player->collect_fielding_records(&records, year, 0, player_stats_level, 0, 0);
    }
    else if (neutralized)
        player->collect_neutralized_fielding_records(&records, 0, 0, player_stats_level, 0, 0);
    else if (real_life)
        player->collect_real_fielding_records(&records, 0, 0, player_stats_level, 0, 0);
    else
        player->collect_fielding_records(&records, 0, 0, player_stats_level, 0, 0);
    // The order set here is the order shown: build_fielding_lines makes one line per record as
    // given and does not sort.
    records.sort(compare_fielding_records_by_year, 1);
    const STAT_LINES lines = build_fielding_lines(records, &player->fielding_stats, view_options.fielding_table);
    pst::add_table(this, get_fielding_columns(), lines);
    records.clear();
}

void PLAYER_PAGE::create_batting_game_log_tab()
{
    PLAYER* player = nullptr;
    if (!pst::start_stats_tab(this, &player))
        return;
    content_width =
        frame->get_centre_width() - content_x - pst::style("PANEL_FRAME_CENTRE").x_spacing;
    // Goes straight to add_table_lines, so no header is added here: the first line from the
    // builder has to be the header. The tab has no menus, and the table starts at content_y 0 as
    // left by start_stats_tab.
    pst::add_table_lines(this, get_batting_game_log_columns(),
                         build_batting_game_log_lines(player->game_batting_lines, view_options.game_log));
}

void PLAYER_PAGE::create_pitching_game_log_tab()
{
    PLAYER* player = nullptr;
    if (!pst::start_stats_tab(this, &player))
        return;
    content_width =
        frame->get_centre_width() - content_x - pst::style("PANEL_FRAME_CENTRE").x_spacing;
    pst::add_table_lines(this, get_pitching_game_log_columns(),
                         build_pitching_game_log_lines(player->game_pitching_lines, player->id, view_options.game_log));
}

void PLAYER_PAGE::create_batting_vs_pitchers_tab()
{
    PLAYER* player = nullptr;
    if (!pst::start_stats_tab(this, &player))
        return;
    // The view, level and split chosen on other tabs play no part here; the table depends on the
    // player's records and the row limit in view_options.
    pst::add_table_lines(this, get_batting_vs_pitchers_columns(),
                         build_batting_vs_pitcher_lines(player->batter_vs_pitcher_records,
                                                        view_options.max_pitcher_rows));
}

void PLAYER_PAGE::create_streaks_tab(bool pitching)
{
    PLAYER* player = nullptr;
    if (!pst::start_stats_tab(this, &player))
        return;
    // A short table: the upper half of the centre area, every line made at once since
    // its column layout changes from title to lines.
    const int16_t cw = frame->get_centre_width();
    const int16_t ch = frame->get_centre_height();
    // With a centre height of 600 and a spacing of 4, the grid ends at 296, just above the middle.
    const int16_t bottom = static_cast<int16_t>(ch / 2 - pst::style("PANEL_FRAME_CENTRE").y_spacing);
    // A single full-width column is the starting layout; lines that carry their own column widths
    // replace it as they are filled in.
    const int16_t one[] = {1};
    auto* grid =
        new WM_GRID(static_cast<int16_t>(content_x), 0, static_cast<int16_t>(cw - 1), bottom, 1, one,
                    static_cast<int16_t>(std::max<int32_t>(1, (ch / 2) / player_row_height())),
                    pst::style("GRID_BLUE_FILL_LINES"), pst::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    // Without a world a default date stands in, so the lines can still be built.
    const CALENDAR_DATE today = db->world != nullptr ? db->world->date : CALENDAR_DATE();
    fill_stat_grid(grid, build_streak_lines(player->streaks, pitching, today), 0);
    frame->add_object(grid, true);
}

void PLAYER_PAGE::create_hitting_streaks_tab()
{
    create_streaks_tab(false);
}

void PLAYER_PAGE::create_pitching_streaks_tab()
{
    create_streaks_tab(true);
}

namespace player_stats_tabs_impl
{
// The same commands as batting_views under other captions, so both tables share the two views and
// the same reset of a higher one.
constexpr MENU_LINE opponents_views[] = {{"Basic Opponents Batting Stats", 1000, false},
                                         {"Expanded Opponents Batting Stats", 1001, false}};

// Copies the page's shared choices into one value, so that title, lines and columns of a build
// agree. Any correction of player_stats_view has to happen before this call, as the copy does not
// follow later changes.
SPLIT_SELECTION current_split_selection()
{
    SPLIT_SELECTION selection;
    selection.view = PLAYER_PAGE::player_stats_view;
    selection.level = PLAYER_PAGE::player_stats_level;
    selection.versus_team = PLAYER_PAGE::player_stats_opponent;
    selection.double_split = PLAYER_PAGE::player_stats_double_split;
    return selection;
}

// Empty when no team is chosen (id 0 or below) or the id is not found, so the title builder gets a
// valid string in each case.
std::string opposing_team_name(int32_t team_id)
{
    const TEAM* team = db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
    return team != nullptr ? team->name.c_str() : "";
}

// The four buttons, the title line and the table of a splits tab. The third and fourth
// menus and the lines follow the player's data; the first two come before the player is
// looked up, so a pitching tab without a player still offers them.
void build_splits_tab(PLAYER_PAGE* page, PLAYER_SPLIT_TABLE table)
{
    page->create_player_header();
    if (page->frame == nullptr)
        return;
    PLAYER* player = db != nullptr ? db->get_player(page->user_id) : nullptr;
    // The batting and opponents tables stop here without a player, before any menu is made; the
    // pitching table goes on and stops after its first two menus.
    if (table != SPLIT_TABLE_PITCHING && player == nullptr)
        return;
    // The batting tables have two views; a pitching view past them falls back for good.
    if (table != SPLIT_TABLE_PITCHING && PLAYER_PAGE::player_stats_view >= 2)
        PLAYER_PAGE::player_stats_view = 0;
    // Read before content_width is overwritten further down; the saved edge also serves
    // below_menus and the new width.
    const int32_t left = page->content_width + style("PANEL_FRAME_CENTRE").x_spacing;
    page->content_x = left;
    page->content_y = 0;
    switch (table)
    {
    case SPLIT_TABLE_BATTING:
        next_menu_place(page, add_menu(page, "View", batting_views));
        break;
    case SPLIT_TABLE_OPPONENTS:
        next_menu_place(page, add_menu(page, "View", opponents_views));
        break;
    default:
        next_menu_place(page, add_menu(page, "View", pitching_views));
        break;
    }
    next_menu_place(page, add_menu(page, "League Scope", scopes));
    if (player == nullptr)
        return;
    PTRARRAY team_ids(10);
    player->list_opponent_teams_this_season(&team_ids);
    // Opponents' batting is seen from the pitcher's side, so that table shares the pitching
    // caption; the items themselves still depend on the table.
    next_menu_place(page, add_item_menu(page, table == SPLIT_TABLE_BATTING ? "Batting vs. Team" : "Pitching vs. Team",
                                        get_split_team_items(table, team_ids)));
    team_ids.clear();
    const WM_MENU* last = add_item_menu(page, "Double Splits", get_double_split_items(table));
    const int16_t cw = page->frame->get_centre_width();
    const int16_t ch = page->frame->get_centre_height();
    page->panel_rows = (ch / player_row_height()) / 2;
    page->content_width = cw - left - style("PANEL_FRAME_CENTRE").x_spacing;
    below_menus(page, left, last);

    // Taken after the view reset above, so a pitching view of 3 reaches the batting builders as 0.
    const SPLIT_SELECTION selection = current_split_selection();
    // The title spans 20 pixels and the table starts one further down: with content_y 26 it runs
    // from 26 to 46, and the grid begins at 47.
    auto* title = new WM_SCRIPT(static_cast<int16_t>(page->content_x), static_cast<int16_t>(page->content_y), cw,
                                static_cast<int16_t>(page->content_y + 20), style("GRID_TITLE"),
                                make_split_title(table, selection, opposing_team_name(selection.versus_team)).c_str());
    page->frame->add_object(title, true);
    page->content_y += 21;

    STAT_LINES lines;
    if (table == SPLIT_TABLE_BATTING)
        lines = build_batting_split_lines(player, selection);
    else if (table == SPLIT_TABLE_PITCHING)
        lines = build_pitching_split_lines(player, selection);
    else
    {
        // Gathered once for the 63 lines, each of which filters its own copy.
        PTRARRAY opponents(64);
        // A page given a ready index looks the player's plate appearances up by id; otherwise they
        // are collected for this build. Both ways fill the same list, so the line builder does not
        // need to know which was used.
        if (const OPPONENT_PLATE_APPEARANCE_INDEX* index = page->view_options.opponent_index)
        {
            const PTRARRAY* records = index->get_records(player->id);
            // The index may return null for a player; the list then stays empty and the lines are
            // built from no records.
            for (int32_t i = 0; records != nullptr && i < records->count; ++i)
                opponents.add(records->items[i]);
        }
        else
            collect_opponent_plate_appearances(player, &opponents);
        lines = build_opponents_split_lines(player, opponents, selection);
        opponents.clear();
    }
    // The columns must come from the same table and view as the lines, or the cells would stand
    // under the wrong captions.
    add_table(page, get_split_columns(table, selection.view), lines);
}
} // namespace player_stats_tabs_impl

void PLAYER_PAGE::create_batting_vs_team_tab()
{
    pst::build_splits_tab(this, SPLIT_TABLE_BATTING);
}

void PLAYER_PAGE::create_opponents_batting_vs_team_tab()
{
    pst::build_splits_tab(this, SPLIT_TABLE_OPPONENTS);
}

void PLAYER_PAGE::create_pitching_vs_team_tab()
{
    pst::build_splits_tab(this, SPLIT_TABLE_PITCHING);
}
