// The organisation's rosters on the team page's Transactions tabs (Overview, Disabled
// List, Minor Leagues, Waivers & DFA, Player Trade Status): a grid of small roster
// lists, one group of the organisation in each, between which players are moved by
// dragging a name; a name dropped on none of them is released. A menu in the title
// chooses whose scouting reports the ratings come from; a legend explains the marks.
#include <algorithm>
#include <string>

#include "app/framework/hyper_text.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "pages/team/team_page_settings.h"
#include "platform/translation.h"

using namespace team_page;

namespace team_minor_league_system_tab_impl
{
// Gives null both when no database is open and when the id is zero or negative, so callers need to
// test just the one pointer before reading a league's rules.
LEAGUE* find_league(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_league(id) : nullptr;
}

// Climbs one level and no further. A team in a league with a parent gets the parent, so an
// affiliate is judged by the rules of the league above it. If the parent id finds no league, the
// team's own league is returned, and that one may itself be null.
LEAGUE* top_league_of(const TEAM* team)
{
    LEAGUE* league = find_league(team->league_id);
    if (league != nullptr && league->parent_league_id > 0)
        if (LEAGUE* parent = find_league(league->parent_league_id))
            return parent;
    return league;
}

// Counts the filled slots, not the last one in use: slots holding 3, 0 and 8 give 2. Code that
// needs the slot number, as the group of an affiliate does, must walk the slots itself.
int32_t count_affiliates(const TEAM* team)
{
    int32_t n = 0;
    for (int32_t id : team->affiliates)
        if (id > 0)
            ++n;
    return n;
}

// Five or six lists: 3 x 2 when wide, 2 x 3 when tall, else the first four in 2 x 2;
// more: 3 x 3 when both, else the first six or four.
int32_t fit_lists(int32_t n, bool wide, bool tall, int32_t* columns, int32_t* rows)
{
    // The grid stays 2 x 2 even for one to three lists, which leaves the last cells empty. The
    // return value is the number of lists to build, and it can be lower than n; the grid size goes
    // out through the two pointers.
    if (n <= 4)
    {
        *columns = 2;
        *rows = 2;
        return n;
    }
    if (n <= 6)
    {
        // The width is asked first, so an area both wide and tall puts five or six lists in 3 x 2.
        // When it is neither, the comma expression sets a 2 x 2 grid and returns 4, dropping the
        // fifth and sixth list.
        if (wide)
            *columns = 3, *rows = 2;
        else if (tall)
            *columns = 2, *rows = 3;
        else
            return *columns = 2, *rows = 2, 4;
        return n;
    }
    // Nine is the largest grid. Eleven lists become 9 here, 6 when the area is just wide or just
    // tall, and 4 when it is neither.
    if (wide && tall)
        return *columns = 3, *rows = 3, std::min(n, 9);
    if (wide)
        return *columns = 3, *rows = 2, 6;
    if (tall)
        return *columns = 2, *rows = 3, 6;
    return *columns = 2, *rows = 2, 4;
}
} // namespace team_minor_league_system_tab_impl

namespace tmli = team_minor_league_system_tab_impl;

// Decides how many lists the first Transactions tab gets, and the grid for them. The number also
// picks the row of saved cells in get_overview_cells, so both must be asked with the same team and
// the same count.
int32_t TEAM_PAGE::get_overview_list_count(const TEAM* team, bool wide, bool tall, int32_t* columns,
                                           int32_t* rows)
{
    const LEAGUE* own = tmli::find_league(team->league_id);
    // An affiliate, or a club whose league has a feeder league set, gets one list over the whole
    // area.
    if (team->parent_team_id > 0 || (own != nullptr && own->feeder_league_id != 0))
    {
        *columns = 1;
        *rows = 1;
        return 1;
    }
    const LEAGUE* top = tmli::top_league_of(team);
    // The five are the active list, the secondary or reserve list, the disabled list, waivers and
    // DFA; without a waiver period the last two are not counted. A club with waivers and six
    // affiliates asks for 5 + 6 = 11 lists, which fit_lists then cuts to 9, 6 or 4.
    const int32_t n =
        (top != nullptr && top->rules_waiver_period_length != 0 ? 5 : 3) + tmli::count_affiliates(team);
    return tmli::fit_lists(n, wide, tall, columns, rows);
}

// Returns a row of cells that lives in the page settings, so the groups outlast the page and the
// caller must not free them. There is one row for a given count, shared between teams: a window
// size that leads to another count reads another row.
SMALL_LIST_STATE* TEAM_PAGE::get_overview_cells(const TEAM* team, int32_t n)
{
    // Group 0 marks a cell not yet filled in. The first cell always gets a group below, so a
    // nonzero value there means the row was set up before, and its groups are left as they are.
    SMALL_LIST_STATE* cells = team_page_settings().overview_cells[std::clamp(n, 0, 9)];
    if (cells[0].group != 0)
        return cells;
    cells[0].group = SMALL_LIST_ACTIVE;
    if (team->parent_team_id > 0)
    {
        cells[1].group = SMALL_LIST_RESERVE;
        return cells;
    }
    const LEAGUE* top = tmli::top_league_of(team);
    int32_t k = 1;
    // The second cell is the secondary roster if the league limits one, else the reserve if it
    // limits the active roster. With neither limit k stays 1 and the first affiliate moves up into
    // that cell.
    if (n != 1 && top != nullptr)
    {
        if (top->rules_secondary_roster_limit != 0)
            cells[k++].group = SMALL_LIST_SECONDARY;
        else if (top->rules_active_roster_limit != 0)
            cells[k++].group = SMALL_LIST_RESERVE;
    }
    // Affiliates come before the disabled list, waivers and DFA, so those three are the first to
    // go when space is short. With n = 9, a secondary roster and six affiliates, k reaches 8 after
    // this loop, the disabled list takes the ninth cell, and waivers and DFA get none.
    for (int32_t s = 0; s < TEAM_MAX_AFFILIATES && k < n; ++s)
        if (team->affiliates[s] > 0)
            cells[k++].group = static_cast<int16_t>(SMALL_LIST_FIRST_AFFILIATE + s);
    if (k < n)
        cells[k++].group = SMALL_LIST_DISABLED;
    if (k < n && top != nullptr && top->rules_waiver_period_length != 0)
        cells[k++].group = SMALL_LIST_WAIVERS;
    if (k < n && top != nullptr && top->rules_dfa_period_length != 0)
        cells[k++].group = SMALL_LIST_DFA;
    return cells;
}

std::string TEAM_PAGE::get_roster_legend_text(const TEAM* team)
{
    const LEAGUE* top = tmli::top_league_of(team);
    std::string entries;
    if (top != nullptr && top->rules_secondary_roster_limit != 0)
        entries += "* = Player is on the secondary (40-man) roster  ";
    if (top != nullptr && top->rules_minor_league_options)
        entries += "+ = Player is out of minor league options  ";
    if (top != nullptr && top->rules_rule_5)
        entries += "# = Player is Rule 5 Draft eligible  ";
    // A hex escape takes in as many hex digits as follow it, so the space after this one is needed
    // to end it as well as to set the mark apart.
    if (team->has_affiliates() || team->parent_team_id > 0)
        entries += "\xa7 = Player has right to refuse minors assignment  ";
    std::string text = entries.empty() ? "" : "LEGEND: " + entries;
    return text + "; DROP PLAYER HERE TO RELEASE HIM! (Use drag & drop to move players)";
}

// Builds the five Transactions tabs from one routine: the title menu, the lists and the legend are
// made alike, and tab_item_id decides the groups and the grid. Each list added is also recorded in
// roster_group_panels, which the three query methods below read.
void TEAM_PAGE::create_minor_league_system_tab()
{
    // Cleared ahead of the early return, so that a page without a team or a frame reports no lists
    // instead of pointers from an earlier build.
    std::fill(std::begin(roster_group_panels), std::end(roster_group_panels), nullptr);
    roster_group_count = 0;
    if (team == nullptr || panel_frame == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    team->check_organization_contracts();
    const TEAM_PAGE_SETTINGS& settings = team_page_settings();
    if (team->has_affiliates())
    {
        auto* report = new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("PANEL_ACTION_BUTTON"),
                                     translate("Minor League System Report"), nullptr, page_handle_callback,
                                     CMD_MINOR_SYSTEM_REPORT, 0, WM_CLICK_RELEASE);
        report->click_mode = 2;
        panel_frame->add_bottom_object(report);
    }
    // Whose reports the ratings come from; the scout offered is the user's own
    // organisation's head scout, whichever team the page shows.
    std::string caption = translate("Ratings Scouted by: ");
    // A source below 1 stands for VSA. An id that finds no coach also shows VSA in the caption,
    // but the setting is not changed, and the lists below still receive the stored id.
    const COACH* source =
        settings.ratings_source >= 1 && db != nullptr ? db->get_coach(settings.ratings_source) : nullptr;
    // The name is a temporary object, and its characters are valid up to the end of this
    // statement. Adding them to the caption here copies them in time; keeping the pointer for
    // later would not work.
    caption += settings.ratings_source < 1 ? "VSA"
               : source != nullptr         ? source->get_full_name(false).c_str()
                                           : "VSA";
    auto* menu =
        new WM_MENU(0, 0, -1, -1, caption.c_str(), WM_MENU_BELOW, skin.get_style_set("PANEL_ACTION_BUTTON"),
                    skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                    &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                    &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    menu->add_command("VSA", page_handle_callback, CMD_RATINGS_SOURCE, -1, false);
    menu->place_floating_menu();
    const HUMAN_MANAGER* user = db != nullptr ? db->current_manager : nullptr;
    const TEAM* own = user != nullptr && user->team_id > 0 ? db->get_team(user->team_id) : nullptr;
    // A scout id above zero can arise just from a team found through db, which is why the next
    // lookup uses db without testing it again.
    const int32_t scout_id = own != nullptr ? own->get_head_scout_id() : 0;
    if (const COACH* scout = scout_id > 0 ? db->get_coach(scout_id) : nullptr)
    {
        menu->add_command((std::string(scout->get_full_name(false).c_str()) + " (Scouting Director)").c_str(),
                          page_handle_callback, CMD_RATINGS_SOURCE, scout_id, true);
        menu->place_floating_menu();
    }
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
        menu->icon.copy_from(*arrow);
    panel_frame->add_title_object(menu);

    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t W = centre->width;
    const int32_t H = centre->height;
    const int32_t XG = vorn_layout.MIDDLE_AREA_PANEL_X_GAP;
    const int32_t YG = vorn_layout.MIDDLE_AREA_PANEL_Y_GAP;
    const bool wide = W > 1400;
    const bool tall = H > 720;
    // Takes edges, not sizes, and the right and bottom edges belong to the list. The list is given
    // the address of a cell in the settings, not a copy. The order of calls fixes the index by
    // which a list is found later.
    auto add_list = [&](int32_t l, int32_t t, int32_t r, int32_t b, SMALL_LIST_STATE* cell)
    {
        auto* list = new SMALL_PLAYER_LIST_PANEL(static_cast<int16_t>(l), static_cast<int16_t>(t),
                                                 static_cast<int16_t>(r), static_cast<int16_t>(b), team,
                                                 settings.ratings_source, cell, nullptr, 0, 0);
        panel_frame->add_object(list, true);
        roster_group_panels[roster_group_count++] = list;
    };
    auto add_grid = [&](int32_t n, int32_t columns, int32_t rows, SMALL_LIST_STATE* cells)
    {
        // With W = 1000, two columns and a gap of 10, pw is (1000 - 10) / 2 - 1 = 494. The lists
        // then run from 0 to 494 and from 504 to 998, inside the area because the right edge is
        // inclusive.
        const int32_t pw = (W - (columns - 1) * XG) / columns - 1;
        // Forty pixels are kept back for the legend. With H = 640, two rows and a gap of 10, ph is
        // 294: the rows end at 294 and 598, and the legend starts at 600.
        const int32_t ph = (H - (rows - 1) * YG - 40) / rows - 1;
        for (int32_t i = 0; i < n && i < 9; ++i)
        {
            const int32_t l = (i % columns) * (pw + XG);
            const int32_t t = (i / columns) * (ph + YG);
            add_list(l, t, l + pw, t + ph, &cells[i]);
        }
    };
    int32_t columns = 2, rows = 2;
    const int32_t tab = tab_item_id;
    if (tab == TAB_TRANSACTIONS)
    {
        const int32_t n = get_overview_list_count(team, wide, tall, &columns, &rows);
        add_grid(n, columns, rows, get_overview_cells(team, n));
    }
    else if (tab == TAB_MINOR_LEAGUES)
    {
        int32_t m = tmli::count_affiliates(team);
        int32_t k = 0;
        // The cell index k counts affiliates found while s counts slots. With slots 0 and 2
        // filled, cells 0 and 1 get the groups for slots 0 and 2. A cell that already has a group
        // keeps it.
        for (int32_t s = 0; s < TEAM_MAX_AFFILIATES && k < 9; ++s)
            if (team->affiliates[s] > 0)
            {
                if (team_page_settings().minor_league_cells[k].group == 0)
                    team_page_settings().minor_league_cells[k].group =
                        static_cast<int16_t>(SMALL_LIST_FIRST_AFFILIATE + s);
                ++k;
            }
        // One or two affiliates share a single row at full height. With none, columns is still 1,
        // because add_grid divides by it before its loop finds nothing to build.
        if (m <= 2)
            columns = std::max(m, 1), rows = 1;
        else
            m = tmli::fit_lists(m, wide, tall, &columns, &rows);
        add_grid(m, columns, rows, team_page_settings().minor_league_cells);
    }
    else if (tab == TAB_DISABLED_LIST)
    {
        // Just an unset cell gets its default, so a group chosen earlier in either list survives
        // the rebuild.
        if (team_page_settings().disabled_cells[0].group == 0)
            team_page_settings().disabled_cells[0].group = SMALL_LIST_ACTIVE;
        if (team_page_settings().disabled_cells[1].group == 0)
            team_page_settings().disabled_cells[1].group = SMALL_LIST_DISABLED;
        // The same sum as in add_grid for two columns and one row. The bottom edge at H - 41 is
        // the last line above the legend box.
        const int32_t pw = (W - XG) / 2 - 1;
        add_list(0, 0, pw, H - 41, &team_page_settings().disabled_cells[0]);
        add_list(pw + XG, 0, 2 * pw + XG, H - 41, &team_page_settings().disabled_cells[1]);
    }
    else if (tab == TAB_WAIVERS || tab == TAB_TRADE_STATUS)
    {
        SMALL_LIST_STATE* cells =
            tab == TAB_WAIVERS ? team_page_settings().waiver_cells : team_page_settings().trade_status_cells;
        const int16_t initial[2][4] = {
            {SMALL_LIST_ACTIVE, SMALL_LIST_SECONDARY, SMALL_LIST_WAIVERS, SMALL_LIST_DFA},
            {SMALL_LIST_ACTIVE, SMALL_LIST_SECONDARY, SMALL_LIST_ON_THE_BLOCK, SMALL_LIST_UNTOUCHABLE}};
        for (int32_t i = 0; i < 4; ++i)
            if (cells[i].group == 0)
                cells[i].group = initial[tab == TAB_WAIVERS ? 0 : 1][i];
        add_grid(4, 2, 2, cells);
    }
    // The legend box is the lower section a name is dropped on to release him.
    auto* black = new WM_SCRIPT(0, static_cast<int16_t>(H - 40), static_cast<int16_t>(W - 1),
                                static_cast<int16_t>(H - 1), skin.get_style_set("BLACK_BACKGROUND"), "");
    panel_frame->add_object(black, true);
    auto* white = new WM_SCRIPT(1, static_cast<int16_t>(H - 40), static_cast<int16_t>(W - 2),
                                static_cast<int16_t>(H - 1), skin.get_style_set("WHITE_BACKGROUND"), "");
    panel_frame->add_object(white, true);
    auto* legend = new HYPER_TEXT(&skin, 0, 0, static_cast<int16_t>(white->width - 1),
                                  static_cast<int16_t>(white->height - 1), "BLACK");
    legend->set_text(get_roster_legend_text(team).c_str());
    white->add_object(legend, true);
    roster_legend = legend;
}

// The stored count stays as it was when tab_item_id changes without a build, so the tab is checked
// too and other tabs report no lists.
int32_t TEAM_PAGE::count_list_panels() const
{
    return tab_item_id >= TAB_TRANSACTIONS && tab_item_id <= TAB_TRADE_STATUS ? roster_group_count : 0;
}

// The answer 0 covers a bad index, a missing panel and a panel without state. It is also the value
// of an unset cell, so a caller must treat 0 as no group.
int32_t TEAM_PAGE::get_list_panel_group(int32_t index) const
{
    if (index < 0 || index >= roster_group_count || roster_group_panels[index] == nullptr ||
        roster_group_panels[index]->state == nullptr)
        return 0;
    return roster_group_panels[index]->state->group;
}

// The point must be in the same coordinates as the list's own x and y, as nothing is converted
// here. The far edges are excluded: a list at x 504 with width 495 takes 504 to 998 and refuses
// 999.
bool TEAM_PAGE::list_panel_contains(int32_t index, int16_t px, int16_t py) const
{
    if (index < 0 || index >= roster_group_count || roster_group_panels[index] == nullptr)
        return false;
    const SMALL_PLAYER_LIST_PANEL* list = roster_group_panels[index];
    return px >= list->x && px < list->x + list->width && py >= list->y && py < list->y + list->height;
}

// Registers one builder for the whole range, so the tab ids between the two ends must stay
// consecutive. create_page looks the builder up when it builds, and a tab without one gets no
// lists.
void register_team_transactions_tabs()
{
    for (int32_t tab = TAB_TRANSACTIONS; tab <= TAB_TRADE_STATUS; ++tab)
        register_team_tab_builder(tab, [](TEAM_PAGE* page) { page->create_minor_league_system_tab(); });
}
