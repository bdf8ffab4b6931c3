// The commands of the team page: tab changes, the page's menus and the commands of the
// lineups and pitching tabs. Every command that changes the team asks may_act for the
// current human manager first; a refused one changes nothing.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogs/application/team_color_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_list_box.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "pages/team/team_page_settings.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"

using namespace team_page;

namespace team_page_actions_impl
{
constexpr int32_t RESULT_REBUILD = WM_RESULT_RECREATE_PAGE;
constexpr int32_t RESULT_NEW_PAGE = WM_RESULT_SHOW_AREAS;

// Which commands change the team (and so need the right to control it).
bool changes_team(int32_t command, int32_t tab)
{
    // Ids 50 to 53. The tab has to be looked at because 50 is also the last id of the report range
    // 31 to 50, and choosing a report changes nothing on the team.
    if (command >= CMD_MANAGER_LINEUP && command <= CMD_MANAGER_LINEUP + 3)
        return tab != TAB_REPORTS; // 50 is the "Leaders" report on the Reports tab
    // The span runs from 59 to 63: all charts, then one id for each of the four charts.
    if ((command >= CMD_MANAGER_ALL_CHARTS && command <= CMD_MANAGER_CHART + 3) ||
        command == CMD_MANAGER_STAFF)
        return true;
    // One span from 90 to 123 covers the clear and bench coach commands for lineups and depth
    // charts. Unused ids inside it, such as 105, count as changing too, so a harmless command
    // should not be given a number there.
    if (command >= CMD_CLEAR_LINEUP && command <= CMD_BENCH_CHART + 3)
        return true;
    if (command >= 300 && command <= 312)
        return true;
    // Ids outside the spans above have to be listed one by one. A command missing here gets false,
    // and handle_page then carries on without asking for the manager's right.
    switch (command)
    {
    case CMD_CLEAR_STAFF:
    case CMD_BENCH_STAFF:
    case CMD_ROTATION_SIZE:
    case CMD_ROTATION_MODE:
    case CMD_NEXT_STARTER:
    case CMD_AI_SETUP:
    case CMD_AI_MINOR_LEAGUES:
    case CMD_SPOT_PERCENTAGE:
    case CMD_FILL_FICTIONAL:
    case CMD_COLOURS:
    case CMD_CHART_FROM_LINEUP:
    case CMD_CHARTS_FROM_LINEUPS:
    case CMD_MINOR_EXTENSIONS:
    case CMD_COPY_LINEUP:
    case CMD_PASTE_LINEUP:
    case CMD_COPY_CHART:
    case CMD_PASTE_CHART:
    case CMD_MANAGER_ALL_LINEUPS:
    case CMD_EXPORT:
    case CMD_IMPORT:
    case CMD_EXPORT_FTP:
    case CMD_IMPORT_FTP:
        return true;
    default:
        return false;
    }
}

// The working list is the active roster, valued as the coach judges it.
void value_roster_by(TEAM* team, int32_t coach_id)
{
    // The list must be built before it is valued, because the valuation works on team->player_list
    // itself. Callers run this just before building lineups, charts or the staff.
    team->build_active_roster_player_list();
    team->calculate_player_values(coach_id, &team->player_list, true);
}

bool traditional_lineups()
{
    // Without a loaded world the traditional way applies.
    return db->world == nullptr || db->world->sabermetric_lineups == 0;
}
} // namespace team_page_actions_impl

namespace tpai = team_page_actions_impl;

// A spot starter's percentage as typed: a decimal number held to 0 .. 100; an empty or
// non-numeric text reads 0, a negative one 0.
int32_t parse_spot_start_percentage(const char* text, bool* above)
{
    // strtol stops at the first character that is not part of the number, so "45%" reads 45 and
    // "12.7" reads 12. For "150" the caller gets 100 and above is true, which tells it that the
    // typed text differs from the stored value.
    const long value = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
    if (above != nullptr)
        *above = value > 100;
    // The explicit long is needed: the plain int limits and the long value would otherwise give
    // clamp two conflicting types.
    return static_cast<int32_t>(std::clamp<long>(value, 0, 100));
}

// The order of the tests matters, since the same number can mean different things on different
// tabs. Tab clicks come first, then the permission check, then the commands that use the extra
// value, then the common ones; whatever is left goes to the registered handlers.
WM_RESULT_CODE TEAM_PAGE::handle_page(WM_SCREEN_OBJECT* sender, intptr_t user_data_1, intptr_t user_data_2)
{
    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    const int32_t command = static_cast<int32_t>(user_data_1);
    // Its meaning depends on the command: a lineup or chart index, a team id, a ratings source, a
    // percentage slot or a substitute's place. Branches that use it as an index check its range
    // first.
    const intptr_t extra = user_data_2;
    // For changes that keep the user on this page. Branches that return RESULT_REBUILD directly
    // recreate the page too, but leave page_rebuild_flag as it was.
    auto rebuild_in_place = []
    {
        PLAYER_LIST_PANEL::page_rebuild_flag = 1;
        return static_cast<WM_RESULT_CODE>(tpai::RESULT_REBUILD);
    };
    // The lighter refresh: only this page's area is requested again, and the result itself asks
    // for nothing. Without a manager no request is made.
    auto flag_area = [this]
    {
        if (manager != nullptr)
            manager->request_rebuild(static_cast<int16_t>(area));
        return static_cast<WM_RESULT_CODE>(WM_RESULT_NOTHING);
    };
    // Remembers the tab only after the page was created; CMD_AFFILIATE later uses last_tab to show
    // another team on the same tab.
    auto open = [&settings](int32_t team_id, int32_t tab)
    {
        if (!open_team_page(team_id, tab, 0))
            fatal_error("TEAM_PAGE::handle_page - unable to create TEAM page");
        settings.last_tab = tab;
        return static_cast<WM_RESULT_CODE>(tpai::RESULT_NEW_PAGE);
    };

    // A tab click.
    if (sender != nullptr && sender == panel_frame)
    {
        // This branch uses user_id rather than team, so it can stand before the null test below.
        // It needs no permission because it only opens a page.
        const int32_t tab = panel_frame->selected_id;
        // Pitching (11) sets the list position to 1, and tabs 12 to 21 except 17 set it to 14.
        // Other tabs keep the position the last list had.
        if (tab == TAB_PITCHING)
            PLAYER_LIST_PANEL::list_position = 1;
        else if (tab >= TAB_LINEUP_FIRST && tab <= TAB_DEPTH_LAST && tab != TAB_SEVEN_DAY)
            PLAYER_LIST_PANEL::list_position = 14;
        return open(user_id, tab);
    }
    if (team == nullptr)
        return WM_RESULT_NOTHING;
    const int32_t tab = tab_item_id;

    // Every changing command: the current manager's right, at the moment he acts.
    if (tpai::changes_team(command, tab) || command == CMD_FILL_FICTIONAL)
        if (!current_user_may_act(team, command))
            return WM_RESULT_NOTHING;

    // The colours command counts as a change, so the dialog opens only after the permission check
    // above has passed.
    if (command == CMD_COLOURS)
    {
        add_dialog(TEAM_COLOR_DIALOG::make_for_team(team->team_id), 0);
        return WM_RESULT_NOTHING;
    }
    // On the News tab the whole else chain below is skipped; anything but a filter goes straight
    // on to the common commands.
    if (tab == TAB_NEWS)
    {
        if (command >= CMD_NEWS_FILTER_FIRST && command <= CMD_NEWS_FILTER_LAST)
        {
            // The filter is stored as the raw command id, 10 to 15. The selection is dropped
            // because the message chosen before may not pass the new filter.
            message_filter = command;
            selected_message_id = 0;
            return flag_area();
        }
    }
    else if (command == CMD_SPOT_PERCENTAGE)
    {
        // The cast also turns a null sender into null, so a command that did not come from a text
        // field is refused.
        auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender);
        if (edit == nullptr || extra < 0 || extra > 1)
            return WM_RESULT_NOTHING;
        bool above = false;
        // The parsed value lies in 0 to 100, so it fits the byte.
        team->pitching_staff.spot_start_pct[extra] =
            static_cast<uint8_t>(parse_spot_start_percentage(edit->text.c_str(), &above));
        // The field shows what was stored.
        if (above)
            return flag_area();
        return WM_RESULT_NOTHING;
    }
    else if (command == CMD_AFFILIATE)
    {
        PLAYER_LIST_PANEL::page_rebuild_flag = 1;
        return open(static_cast<int32_t>(extra), settings.last_tab);
    }
    else if (command == CMD_RATINGS_SOURCE)
    {
        settings.ratings_source = static_cast<int32_t>(extra);
        return flag_area();
    }
    else if (command == CMD_COPY_LINEUP || command == CMD_PASTE_LINEUP)
    {
        if (extra < 0 || extra >= TEAM_CHART_COUNT)
            return WM_RESULT_NOTHING;
        if (command == CMD_COPY_LINEUP)
        {
            // The team holds a single copy, so a new one replaces the last, and a paste takes the
            // copy of the team shown. Pasting does not use it up; with no copy made yet, the
            // lineup stays as it is.
            std::copy(std::begin(team->lineups[extra]), std::end(team->lineups[extra]), team->lineup_copy);
            team->has_lineup_copy = 1;
        }
        else if (team->has_lineup_copy != 0)
            std::copy(std::begin(team->lineup_copy), std::end(team->lineup_copy), team->lineups[extra]);
        return rebuild_in_place();
    }
    else if (command == CMD_COPY_CHART || command == CMD_PASTE_CHART)
    {
        if (extra < 0 || extra >= TEAM_CHART_COUNT)
            return WM_RESULT_NOTHING;
        if (command == CMD_COPY_CHART)
        {
            // Depth charts have their own buffer and flag, so copying a chart leaves a copied
            // lineup intact.
            std::copy(std::begin(team->depth_charts[extra]), std::end(team->depth_charts[extra]),
                      team->depth_chart_copy);
            team->has_depth_chart_copy = 1;
        }
        else if (team->has_depth_chart_copy != 0)
            std::copy(std::begin(team->depth_chart_copy), std::end(team->depth_chart_copy),
                      team->depth_charts[extra]);
        return rebuild_in_place();
    }
    else if (command == CMD_CHART_FROM_LINEUP)
    {
        if (extra < 0 || extra >= TEAM_CHART_COUNT)
            return WM_RESULT_NOTHING;
        tpai::value_roster_by(team, team->bench_coach);
        // The last argument, true, is what makes the lineup the source of the chart. The lineup is
        // therefore not rebuilt afterwards, unlike in the other chart commands.
        team->build_depth_chart(static_cast<int32_t>(extra), false, true);
        return rebuild_in_place();
    }
    else if (command >= 300 && command <= 312)
    {
        // A depth chart substitute's start frequency, on the chart shown.
        auto* list = dynamic_cast<WM_LIST_BOX*>(sender);
        // Both tab groups lead to the same charts: tab 13 and tab 19 each give chart 1. Tabs 16
        // and 17 lie between the groups and give -1, which is refused below.
        const int32_t chart = tab >= TAB_LINEUP_FIRST && tab <= TAB_LINEUP_LAST ? tab - TAB_LINEUP_FIRST
                              : tab >= TAB_DEPTH_FIRST && tab <= TAB_DEPTH_LAST ? tab - TAB_DEPTH_FIRST
                                                                                : -1;
        if (list == nullptr || chart < 0 || extra < 0 || extra > 2)
            return WM_RESULT_NOTHING;
        // Ids 300 to 312 select entries 0 to 12. On tab 19, command 304 with extra 2 sets the
        // defensive substitute of entry 4 in chart 1.
        TEAM_DEPTH_CHART_ENTRY& entry = team->depth_charts[chart][command - 300];
        // The order here defines what extra 0, 1 and 2 mean, so it must match what the lists send.
        TEAM_DEPTH_PLACE* places[3] = {&entry.utility1, &entry.utility2, &entry.defensive_sub};
        places[extra]->starts = static_cast<int16_t>(list->selected_value);
        return WM_RESULT_NOTHING;
    }

    // The common commands.
    if (command >= CMD_REPORT_FIRST && command <= CMD_REPORT_LAST && tab == TAB_REPORTS)
    {
        // This test must stay ahead of the lineup commands: 50 on the Reports tab is a report, but
        // elsewhere it asks the manager for lineup 0.
        settings.selected_report = command;
        return tpai::RESULT_REBUILD;
    }
    // One below the first scout's command is the scouting association's entry.
    if (command >= CMD_SCOUT_FIRST - 1 && command <= CMD_SCOUT_LAST)
    {
        // Command 200000 gives -1, while 200001 gives scout 1 and 200057 gives scout 57.
        PLAYER_LIST_PANEL::page_scout_id = command == CMD_SCOUT_FIRST - 1 ? -1 : command - (CMD_SCOUT_FIRST - 1);
        return tpai::RESULT_REBUILD;
    }
    const bool by_manager = command == CMD_MANAGER_ALL_LINEUPS || command == CMD_MANAGER_ALL_CHARTS ||
                            (command >= CMD_MANAGER_LINEUP && command <= CMD_MANAGER_LINEUP + 3) ||
                            (command >= CMD_MANAGER_CHART && command <= CMD_MANAGER_CHART + 3) ||
                            command == CMD_MANAGER_STAFF;
    // Decides whose judgement values the roster. The single lineup and chart branches also use
    // by_manager to pick the base id to subtract, so a new manager command must be added to the
    // test above.
    const int32_t coach = by_manager ? team->manager : team->bench_coach;
    if ((command >= CMD_BENCH_LINEUP && command <= CMD_BENCH_LINEUP + 3) ||
        (command >= CMD_MANAGER_LINEUP && command <= CMD_MANAGER_LINEUP + 3))
    {
        tpai::value_roster_by(team, coach);
        // Both 52 and 102 give lineup 2, the first by the manager and the second by the bench
        // coach.
        const int32_t lineup = command - (by_manager ? CMD_MANAGER_LINEUP : CMD_BENCH_LINEUP);
        if (!team->build_lineup(lineup, false, tpai::traditional_lineups()))
            message_box_ok_help(
                translate("Attention!"),
                translate("Could not fill the lineup properly because the depth charts are not "
                          "complete!"),
                HELP_INCOMPLETE_CHARTS);
        return rebuild_in_place();
    }
    if (command == CMD_BENCH_ALL_LINEUPS || command == CMD_MANAGER_ALL_LINEUPS)
    {
        tpai::value_roster_by(team, coach);
        bool all = true;
        // The build call stands to the left of && on purpose of order: with the operands swapped,
        // the first failure would stop the remaining lineups from being built. One message then
        // covers all failures.
        for (int32_t lineup = 0; lineup < TEAM_CHART_COUNT; ++lineup)
            all = team->build_lineup(lineup, false, tpai::traditional_lineups()) && all;
        if (!all)
            message_box_ok_help(
                translate("Attention!"),
                translate("Could not fill the lineups properly because the depth charts are not "
                          "complete!"),
                HELP_INCOMPLETE_CHARTS);
        return rebuild_in_place();
    }
    if (command == CMD_BENCH_ALL_CHARTS || command == CMD_MANAGER_ALL_CHARTS)
    {
        tpai::value_roster_by(team, coach);
        // All charts are finished before the first lineup is built, because lineups are filled
        // from the depth charts.
        for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
            team->build_depth_chart(chart, false, false);
        for (int32_t lineup = 0; lineup < TEAM_CHART_COUNT; ++lineup)
            team->build_lineup(lineup, false, tpai::traditional_lineups());
        return rebuild_in_place();
    }
    if ((command >= CMD_BENCH_CHART && command <= CMD_BENCH_CHART + 3) ||
        (command >= CMD_MANAGER_CHART && command <= CMD_MANAGER_CHART + 3))
    {
        tpai::value_roster_by(team, coach);
        const int32_t chart = command - (by_manager ? CMD_MANAGER_CHART : CMD_BENCH_CHART);
        // The chart comes before its lineup for the same reason; command 122 rebuilds chart 2 and
        // then lineup 2.
        team->build_depth_chart(chart, false, false);
        team->build_lineup(chart, false, tpai::traditional_lineups());
        return rebuild_in_place();
    }
    if (command == CMD_CHARTS_FROM_LINEUPS)
    {
        tpai::value_roster_by(team, team->bench_coach);
        for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
            team->build_depth_chart(chart, false, true);
        return rebuild_in_place();
    }
    if (command >= CMD_CLEAR_LINEUP && command <= CMD_CLEAR_LINEUP + 3)
    {
        team->clear_lineup(command - CMD_CLEAR_LINEUP);
        return rebuild_in_place();
    }
    if (command == CMD_CLEAR_ALL_LINEUPS || command == CMD_CLEAR_ALL_CHARTS)
    {
        for (int32_t k = 0; k < TEAM_CHART_COUNT; ++k)
        {
            if (command == CMD_CLEAR_ALL_LINEUPS)
                team->clear_lineup(k);
            else
                team->clear_depth_chart(k);
        }
        return rebuild_in_place();
    }
    if (command >= CMD_CLEAR_CHART && command <= CMD_CLEAR_CHART + 3)
    {
        team->clear_depth_chart(command - CMD_CLEAR_CHART);
        return rebuild_in_place();
    }
    TEAM_PITCHING_STAFF& staff = team->pitching_staff;
    switch (command)
    {
    case CMD_BENCH_STAFF:
    case CMD_MANAGER_STAFF:
        tpai::value_roster_by(team, coach);
        // The user asked for it: the staff is rebuilt even though a human runs the club.
        team->build_pitching_staff(false, true);
        return rebuild_in_place();
    case CMD_CLEAR_STAFF:
        team->clear_pitching_staff();
        return rebuild_in_place();
    case CMD_ROTATION_SIZE:
        // Steps through 1 to 6 and back to 1. The sum is computed as an int, so it cannot wrap
        // before the comparison.
        staff.rotation_size = static_cast<uint8_t>(staff.rotation_size + 1 > 6 ? 1 : staff.rotation_size + 1);
        return rebuild_in_place();
    case CMD_NEXT_STARTER:
        // Starters count from 1 up to the rotation size: with five starters, 4 goes to 5 and 5
        // goes back to 1.
        staff.next_starter =
            static_cast<uint8_t>(staff.next_starter + 1 > staff.rotation_size ? 1 : staff.next_starter + 1);
        return rebuild_in_place();
    case CMD_ROTATION_MODE:
        // Switches between 0 and 1.
        staff.rotation_mode = static_cast<uint8_t>(staff.rotation_mode + 1 > 1 ? 0 : staff.rotation_mode + 1);
        return rebuild_in_place();
    case CMD_LIST_ACTIVE:
        settings.roster_list_selection = 0;
        return rebuild_in_place();
    case CMD_LIST_FORTY_MAN:
        settings.roster_list_selection = 1;
        return rebuild_in_place();
    case CMD_LIST_ORGANIZATION:
        settings.roster_list_selection = 2;
        return rebuild_in_place();
    case CMD_AI_SETUP:
        // Only around its one run: the club is set up as the computer would.
        computer_gm_forced = true;
        // Keep other work out of the stretch where computer_gm_forced is true, since the flag has
        // to be back to false before anything else runs.
        team->run_computer_manager(false, false);
        computer_gm_forced = false;
        return rebuild_in_place();
    case CMD_AI_MINOR_LEAGUES:
        computer_gm_forced = true;
        team->reorganize_minor_leagues(false);
        computer_gm_forced = false;
        return tpai::RESULT_REBUILD;
    case CMD_FILL_FICTIONAL:
        team->fill_roster_with_generated_players();
        return tpai::RESULT_REBUILD;
    case CMD_MINOR_EXTENSIONS:
    {
        const int32_t made = offer_minor_league_extensions();
        // The message text starts with a space to separate it from the number. The box appears
        // even when no offer was made.
        const std::string text = std::to_string(made) +
                                 translate(" players have received a minor league contract extension offer.");
        message_box_ok_help(translate("Information"), text.c_str(), 0);
        return tpai::RESULT_REBUILD;
    }
    case CMD_MINOR_SYSTEM_REPORT:
        // The report is chosen before the page opens, so that the new Reports tab can find it in
        // the settings.
        settings.selected_report = REPORT_MINOR_LEAGUE_SYSTEM;
        return open(user_id, TAB_REPORTS);
    case CMD_SALARY_REPORT:
        settings.selected_report = REPORT_PLAYER_SALARIES;
        return open(user_id, TAB_REPORTS);
    case CMD_EXPORT:
    case CMD_IMPORT:
    case CMD_EXPORT_FTP:
    case CMD_IMPORT_FTP:
        return handle_team_file_command(command);
    // This command is not in changes_team, so the commissioner test is the one check it meets
    // here.
    case CMD_EDIT_FINANCIALS:
        // The editor's money rows are the commissioner's; the button is his alone.
        if (db == nullptr || db->current_manager == nullptr || !db->current_manager->is_commissioner())
            return WM_RESULT_NOTHING;
        return open(user_id, TAB_OPTIONS);
    default:
        break;
    }
    // The commands of the tabs built elsewhere.
    for (TEAM_COMMAND_HANDLER handler : get_team_command_handlers())
    {
        // Handlers are asked in order and the first that returns true ends the search. The result
        // starts fresh for each, so one handler's value cannot leak into the next. A new command
        // handled there that changes the team must also be listed in changes_team, or ask for the
        // right itself.
        WM_RESULT_CODE result = WM_RESULT_NOTHING;
        if (handler(this, sender, command, extra, &result))
            return result;
    }
    return WM_RESULT_NOTHING;
}
