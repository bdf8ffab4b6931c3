/*
 * Shows a league's spring training as one panel frame with four tabs: standings, batting leaders,
 * pitching leaders and a sortable player list. create_page builds the frame and title, then the
 * content of the tab in tab_item_id. Each builder fetches the league through take_league, which
 * follows the program's current league. Picking a tab makes a new page object, while a selector
 * changes the settings shared with LEAGUE_STATS_PAGE and asks for this page to be recreated. The
 * standings tab borrows values kept in the teams and has to restore them before it ends.
 */
#include "pages/spring/spring_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "pages/league/league_page_frame.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/spring/spring_page_commands.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"
#include "util/number_texts.h"
#include "util/page_link.h"
#include "util/random_numbers.h"

namespace spring_page_impl
{
// Shared by all spring pages and filled again by each create_page, so the captions follow the
// language in use at that moment.
PANEL_FRAME_TAB tabs[4];
constexpr int32_t GAME_TYPE_SPRING = 2;

TEAM_RECORD spring_record(const TEAM* team)
{
    TEAM_RECORD record;
    team->compute_record_split(&record, GAME_TYPE_SPRING, 0, 0);
    return record;
}

// These are class-wide settings of the list panel, not part of this page. Without a current league
// the split is still set and the level keeps its earlier value.
void set_list_level()
{
    PLAYER_LIST_PANEL::set_stats_split(SPRING_STATS_SPLIT);
    if (const LEAGUE* league = get_current_league())
        PLAYER_LIST_PANEL::set_stats_level(league->league_level);
}
} // namespace spring_page_impl

namespace spi = spring_page_impl;

SPRING_PAGE::SPRING_PAGE() : PAGE_BASE(PAGE_ID)
{
    spi::set_list_level();
}

// Reads the user id and then the tab, the order in which write_to_page_link writes them; the two
// must change together. Both go into locals first, so a link that breaks off after the first value
// leaves no half-read state, just user_id at -1.
SPRING_PAGE::SPRING_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    user_id = -1;
    int32_t league = 0, tab = 1;
    if (link == nullptr || !read_league_link_long(link, "SPRING_PAGE", "user id", &league) ||
        !read_league_link_long(link, "SPRING_PAGE", "tab item id", &tab))
        return;
    user_id = league;
    tab_item_id = tab;
    // Needed because take_league overwrites user_id with the current league's id; without this the
    // page would show whichever league was current before the link was followed.
    set_current_league_id(league);
}

SPRING_PAGE::~SPRING_PAGE()
{
    players.clear();
}

// The order written here is the link's format: user id first, then tab.
bool SPRING_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_league_link_long(link, "SPRING_PAGE", "write_to_page_link", "user id", user_id);
    if (!link->write_long(tab_item_id))
    {
        error_msgbox("SPRING_PAGE::write_to_page_link - unable to write tab item id to page link");
        return false;
    }
    return true;
}

// Resolves the league afresh on each call and brings user_id into line with it. A missing database
// or an unknown id gives an error box and null, and the callers then stop building.
LEAGUE* SPRING_PAGE::take_league()
{
    user_id = get_current_league_id();
    LEAGUE* league = db != nullptr ? db->get_league(user_id) : nullptr;
    // A league that is gone leaves the frame empty; the program goes on.
    if (league == nullptr)
        error_msgbox(SPRING_INVALID_LEAGUE);
    return league;
}

void SPRING_PAGE::create_page()
{
    // Forgets the widgets of an earlier build. player_list is set again by the sortable tab alone,
    // so on the other tabs it stays null.
    panel_frame = nullptr;
    player_list = nullptr;
    for (int32_t i = 0; i < 4; ++i)
        spi::tabs[i].set(translate(spring_tab_entries[i].caption), 0, spring_tab_entries[i].id, -1, 0);
    panel_frame = make_league_page_frame(this, "SPRING_PAGE::create_page - unable to create panel frame", nullptr,
                                         spi::tabs, 4, tab_item_id, 0, page_handle_callback, false);
    LEAGUE* league = take_league();
    if (league == nullptr)
        return;
    const std::string title = std::string(league->name.c_str()) + translate(" Stats");
    // Uses the frame's selected caption, so the frame has to exist first. If the title fails, the
    // tab is left without content.
    if (!set_league_page_title(this, league, title.c_str(), panel_frame->get_selected_caption(), title.c_str()))
    {
        error_msgbox("SPRING_PAGE::create_page - unable to set title");
        return;
    }
    // An id outside the four tabs leaves a titled frame with nothing in it.
    switch (tab_item_id)
    {
    case SPRING_TAB_STANDINGS:
        create_standings_tab();
        break;
    case SPRING_TAB_BATTING:
        create_batting_leaders_tab();
        break;
    case SPRING_TAB_PITCHING:
        create_pitching_leaders_tab();
        break;
    case SPRING_TAB_SORTABLE:
        create_sortable_tab();
        break;
    default:
        break;
    }
}

std::string SPRING_PAGE::get_games_behind_text(double games_behind)
{
    if (games_behind == 0.0)
        return "-";
    if (games_behind == round_to_long(games_behind))
        return std::to_string(round_to_long(games_behind));
    return get_double_string(games_behind, 1).c_str();
}

// Builds one grid per sub-league, with its divisions stacked one below the other, a heading row
// and then the teams.
void SPRING_PAGE::create_standings_tab()
{
    LEAGUE* league = take_league();
    if (league == nullptr)
        return;
    // Puts spring values into the teams' shared sort fields. The way from here to
    // compute_games_behind at the end must stay free of early returns, or the season's standings
    // would be left with spring numbers.
    league->compute_spring_standings();
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const auto gap = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    // Half the width less half the gap, so two grids and the gap fill the panel: with a width of
    // 1000 and a gap of 10, each grid is 495 wide, the first covering 0 to 494 and the second 505
    // to 999.
    const auto width = static_cast<int16_t>(centre->width / 2 - gap / 2);
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
    {
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        if (sub == nullptr)
            continue;
        // Later sub-leagues than the second stand where the second does.
        const auto x = static_cast<int16_t>(s == 0 ? 0 : width + gap);
        auto* grid = new WM_GRID(x, 0, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(centre->height - 1),
                                 0, 6, spring_standings_widths, skin.get_style_set("GRID_BLUE"),
                                 skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
        // Counts on across the divisions, since they share one grid; restarting it per division
        // would overwrite earlier rows.
        int32_t row = 0;
        for (int32_t d = 0; d < sub->divisions.count; ++d)
        {
            const DIVISION* division = sub->get_division(d);
            if (division == nullptr)
                continue;
            std::string heading = translate(division->name.c_str());
            // A sub-league without a name would otherwise put a stray space before the division's
            // name.
            if (sub->name.length() > 0)
                heading = std::string(sub->name.c_str()) + " " + heading;
            grid->new_cell_label(0, row, heading.c_str(), skin.get_style_set("GRID_TITLE"));
            // Column 0 holds the heading, so the five column titles start one to the right.
            for (int16_t c = 0; c < 5; ++c)
                grid->new_cell_label(static_cast<int16_t>(c + 1), row, translate(spring_standings_headers[c]),
                                     skin.get_style_set("GRID_TITLE_SMALL_RIGHT"));
            ++row;
            PTRARRAY list(16);
            league->get_division_teams(&list, s, d);
            std::vector<TEAM*> teams;
            for (int32_t i = 0; i < list.count; ++i)
                teams.push_back(static_cast<TEAM*>(list.items[i]));
            // A division of one team has nobody to be behind.
            if (teams.size() == 1)
                teams[0]->sort_value2 = 0.0;
            // Fewest games behind comes first. The stable sort keeps teams that are level in the
            // order get_division_teams gave them.
            std::stable_sort(teams.begin(), teams.end(),
                             [](const TEAM* a, const TEAM* b) { return a->sort_value2 < b->sort_value2; });
            const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY_SMALL_RIGHT");
            for (const TEAM* team : teams)
            {
                const TEAM_RECORD record = spi::spring_record(team);
                // The click goes to the global handler with the team's id as its value, so it does
                // not pass through handle_page.
                grid->new_cell_button(0, row, team->get_name(false).c_str(), skin.get_style_set("GRID_ENTRY_BUTTON"),
                                      APP_FRAMEWORK::global_handle_callback, SPRING_GLOBAL_OPEN_TEAM, team->team_id,
                                      WM_CLICK_RELEASE);
                grid->new_cell_label(1, row, std::to_string(record.w).c_str(), entry);
                grid->new_cell_label(2, row, std::to_string(record.l).c_str(), entry);
                grid->new_cell_label(3, row, get_double_string(record.pct, 3).c_str(), entry);
                grid->new_cell_label(4, row, get_games_behind_text(team->sort_value2).c_str(), entry);
                grid->new_cell_label(5, row, std::to_string(record.w + record.l).c_str(), entry);
                ++row;
            }
        }
        grid->update_visible_rows();
        panel_frame->add_object(grid, true);
    }
    // The scratch values served the spring table; the season's standings are put back.
    league->compute_games_behind();
}

// Collects the players first and then hands the list to a statistics panel that fills the frame.
void SPRING_PAGE::create_sortable_tab()
{
    LEAGUE* league = take_league();
    if (league == nullptr)
        return;
    // Recreating the page runs this again on the same object; without the clear the players would
    // be listed twice.
    players.clear();
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        // The null test has to stay first, as the others read the player. Kept are players who are
        // neither deleted nor retired and who played spring games in this very league.
        if (player != nullptr && !player->is_deleted() && player->retired == 0 &&
            player->played_in_spring_training(league->league_id))
            players.add(player);
    }
    // Repeated here because the constructor that takes a link does not call set_list_level, and
    // because other code can change these shared settings in between.
    PLAYER_LIST_PANEL::set_stats_split(SPRING_STATS_SPLIT);
    PLAYER_LIST_PANEL::set_stats_level(league->league_level);
    WM_MANAGER* centre = panel_frame->get_content();
    // The panel is given the address of players, which is a member so that the address stays valid
    // after this method returns.
    player_list = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1),
                                        static_cast<int16_t>(centre->height - 1), PLAYER_LIST_STATISTICS, &players, 0,
                                        panel_frame, 0, 0);
    panel_frame->add_object(player_list, true);
}

// When a help request was served, the base class's work is skipped for this call.
WM_RESULT_CODE SPRING_PAGE::monitor()
{
    if (serve_league_page_help(PAGE_ID, tab_item_id))
        return WM_RESULT_NOTHING;
    return PAGE_BASE::monitor();
}

WM_RESULT_CODE SPRING_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t value_word)
{
    // The frame itself as the sender means that another tab was picked. The position filter goes
    // back to 0 for the new tab, while the player group is kept.
    if (object != nullptr && object == panel_frame)
    {
        const int32_t tab = panel_frame->selected_id;
        LEAGUE_STATS_PAGE::settings.position_filter = 0;
        auto* page = new SPRING_PAGE();
        page->tab_item_id = tab;
        return WM_RESULT_SHOW_AREAS;
    }
    const auto command = static_cast<int32_t>(command_word);
    // The choice is the distance from the first command of the range: SPRING_COMMAND_PLAYERS_FIRST
    // + 2 stores group 2. It is stored before the page is recreated, because the builders read it
    // from the settings.
    if (command >= SPRING_COMMAND_PLAYERS_FIRST && command <= SPRING_COMMAND_PLAYERS_LAST)
    {
        LEAGUE_STATS_PAGE::settings.player_group = command - SPRING_COMMAND_PLAYERS_FIRST;
        return WM_RESULT_RECREATE_PAGE;
    }
    if (command >= SPRING_COMMAND_POSITION_FIRST && command <= SPRING_COMMAND_POSITION_LAST)
    {
        LEAGUE_STATS_PAGE::settings.position_filter = command - SPRING_COMMAND_POSITION_FIRST;
        return WM_RESULT_RECREATE_PAGE;
    }
    return WM_RESULT_NOTHING;
}

// Registers two ways to reach the page: the maker rebuilds it from a saved page link, and the
// opener builds it from a plain array of numbers.
void register_spring_page()
{
    register_page_maker(SPRING_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new SPRING_PAGE(&link);
                            return true;
                        });
    register_page_opener(SPRING_PAGE::PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             auto* page = new SPRING_PAGE();
                             // The link's values: the league (the current one is shown), the tab.
                             if (values != nullptr && count >= 2 && values[1] >= 1 && values[1] <= 4)
                                 page->tab_item_id = values[1];
                             return true;
                         });
}
