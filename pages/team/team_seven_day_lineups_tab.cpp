// The seven-day lineups of the team page (tab 17): a batting order, positions and a
// starter for each weekday, with the settings that say how far they bind. The active
// roster shows in a small list; players are dragged from it or between the days.
#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "pages/team/team_page_settings.h"
#include "platform/translation.h"
#include "util/date_texts.h"
#include "util/vocabulary_texts.h"

using namespace team_page;

namespace team_seven_day_lineups_tab_impl
{
// Lies apart from the run 401 to 409, so the handler tests for it separately. A new command after
// CMD_POSITION needs that range test widened as well.
constexpr int32_t CMD_SIT_TIRED = 186;
constexpr int32_t CMD_USE = 401;
constexpr int32_t CMD_ALTERNATIVE = 402;
constexpr int32_t CMD_DEPTH_CHART = 403;
constexpr int32_t CMD_CLEAR_AFTER_USE = 404;
constexpr int32_t CMD_CLEAR_ALL = 405;
constexpr int32_t CMD_AUTO_FILL = 406;
constexpr int32_t CMD_CLEAR_DAY = 407;
constexpr int32_t CMD_PASTE = 408;
// Its extra value packs both day and spot; see create_seven_day_position_list().
constexpr int32_t CMD_POSITION = 409;

struct SETTING_ROW
{
    // Pointer to the TEAM member, so that the tab can show and the handler can store any setting
    // through one piece of code.
    uint8_t TEAM::*field;
    const char* caption;
    const char* yes;
    const char* no;
    // Identifies the row when its list box reports a choice, so it must be unique in the table.
    int32_t command;
};
// The tab builder loops over exactly five rows and puts them in grid rows 1 to 5; a change in the
// number of settings has to be made there too.
constexpr SETTING_ROW SETTINGS[] = {
    {&TEAM::use_seven_day_lineups, "Use 7-day lineups", "YES", "No, use normal lineups", CMD_USE},
    {&TEAM::seven_day_allow_alternative, "Allow use of alternative lineup",
     "YES, if handedness doesn't match", "No, stick to daily lineups", CMD_ALTERNATIVE},
    {&TEAM::seven_day_allow_depth_chart, "Allow use of depth chart", "YES, allow starting subs",
     "No starting subs allowed", CMD_DEPTH_CHART},
    {&TEAM::seven_day_sit_tired_starter, "Sit starting pitcher if tired", "YES, allow SP sub",
     "No, force start", CMD_SIT_TIRED},
    {&TEAM::seven_day_clear_after_use, "Clear lineup after use", "YES", "No", CMD_CLEAR_AFTER_USE},
};

// Days from today to weekday d (0 Sunday), today included.
int32_t offset_of(int32_t d)
{
    // The world's day of the week is compared with d + 1, so it runs from 1 for Sunday. Without a
    // world, Sunday is assumed.
    const int32_t today = db != nullptr && db->world != nullptr ? db->world->date.get_day_of_week() : 1;
    int32_t offset = (d + 1) - today;
    // Days already past this week move to the next one, giving 0 to 6. On a Wednesday (4),
    // Saturday (d = 6) is 7 - 4 = 3 days off, while Monday (d = 1) is 2 - 4 = -2, thus 5.
    return offset < 0 ? offset + 7 : offset;
}

// The standard lineup for a day: versus RHP or LHP, with or without DH.
int32_t standard_lineup(const TEAM* team, int32_t d)
{
    // Both flags are written by create_seven_day_lineups_tab() from the schedule, so the result is
    // only as current as the last build of the tab.
    const bool rhp = team->seven_day_game_flags[d] != 0;
    const bool dh = team->seven_day_dh_flags[d] != 0;
    // Index into team->lineups: 0 is RHP without DH, 1 LHP without DH, 2 RHP with DH and 3 LHP
    // with DH.
    return (dh ? 2 : 0) + (rhp ? 0 : 1);
}

// The team's game on the date: the opponent (0 none) and whether it plays at home.
int32_t find_game_on(const TEAM* team, const CALENDAR_DATE& date, bool* home)
{
    *home = false;
    if (db == nullptr || db->world == nullptr)
        return 0;
    PTRARRAY games(16);
    db->world->get_games_on_date(&games, 0, date);
    // The first game that involves the team decides, so with two games on one date the second is
    // not looked at.
    for (int32_t i = 0; i < games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game->home_team == team->team_id)
        {
            *home = true;
            return game->away_team;
        }
        if (game->away_team == team->team_id)
            return game->home_team;
    }
    return 0;
}

std::string spaced_short_name(const PLAYER* p)
{
    return p->get_short_name(true).c_str();
}

// Takes the commands of the settings lists, the position lists and the buttons. Settings are
// stored without a rebuild, because the list box already shows the choice; changes to lineups end
// in WM_RESULT_RECREATE_PAGE so that the columns are built anew from the team's data.
bool handle_seven_day_command(TEAM_PAGE* page, WM_SCREEN_OBJECT* sender, int32_t command, intptr_t extra,
                              WM_RESULT_CODE* result)
{
    const bool ours = command == CMD_SIT_TIRED || (command >= CMD_USE && command <= CMD_POSITION);
    // The same numbers may mean something else on another tab, so the command is claimed only
    // while this one is open.
    if (!ours || page->get_drop_tab() != TAB_SEVEN_DAY)
        return false;
    *result = WM_RESULT_NOTHING;
    TEAM* team = page->team;
    // The widgets are disabled for users without control, but that alone does not protect the
    // data, so the right is checked here for each command.
    if (team == nullptr || !current_user_may_act(team, command))
        return true;
    // Null when the sender is a button; the settings and position branches need the list for its
    // selected value.
    auto* list = dynamic_cast<WM_LIST_BOX*>(sender);
    for (const SETTING_ROW& row : SETTINGS)
        if (row.command == command)
        {
            if (list != nullptr)
                team->*row.field = list->selected_value == 1 ? 1 : 0;
            return true;
        }
    // The day buttons send d + 1, so 0, the value of the buttons for the whole week, becomes -1
    // here and fails the range checks below. CMD_POSITION decodes extra on its own.
    const int32_t day = static_cast<int32_t>(extra) - 1;
    switch (command)
    {
    case CMD_CLEAR_ALL:
        // A default TEAM_LINEUP_SPOT is an empty spot; the tab tells it by player_id 0.
        for (auto& lineup : team->seven_day_lineups)
            std::fill(std::begin(lineup), std::end(lineup), TEAM_LINEUP_SPOT());
        std::fill(std::begin(team->seven_day_starters), std::end(team->seven_day_starters), 0);
        break;
    case CMD_AUTO_FILL:
        for (int32_t d = 0; d < TEAM_DAYS_PER_WEEK; ++d)
        {
            // Set by the tab builder for the seven dates shown, so the tab must have been built
            // before this command makes sense.
            if (page->seven_day_has_game[d] != 0)
            {
                std::copy(std::begin(team->lineups[standard_lineup(team, d)]),
                          std::end(team->lineups[standard_lineup(team, d)]), team->seven_day_lineups[d]);
                // The starter is asked for by days from today, not by weekday: on a Wednesday,
                // Friday's column (d = 5) asks for offset 2.
                team->seven_day_starters[d] = team->get_probable_starter(offset_of(d));
            }
            else
            {
                // A day without a game is emptied rather than skipped, so nothing from an earlier
                // fill is left behind on an off-day.
                std::fill(std::begin(team->seven_day_lineups[d]), std::end(team->seven_day_lineups[d]),
                          TEAM_LINEUP_SPOT());
                team->seven_day_starters[d] = 0;
            }
        }
        break;
    case CMD_CLEAR_DAY:
        if (day < 0 || day >= TEAM_DAYS_PER_WEEK)
            return true;
        std::fill(std::begin(team->seven_day_lineups[day]), std::end(team->seven_day_lineups[day]),
                  TEAM_LINEUP_SPOT());
        break;
    case CMD_PASTE:
        if (day < 0 || day >= TEAM_DAYS_PER_WEEK)
            return true;
        // Copies the spots by value: later changes to the day's lineup do not touch the standard
        // one. The day's starter is left alone.
        std::copy(std::begin(team->lineups[standard_lineup(team, day)]),
                  std::end(team->lineups[standard_lineup(team, day)]), team->seven_day_lineups[day]);
        break;
    case CMD_POSITION:
    {
        // Undoes day * 10 + spot + 1. An extra of 35 gives code 34, which is day 3, spot 4.
        const int32_t code = static_cast<int32_t>(extra) - 1;
        const int32_t d = code / 10;
        const int32_t spot = code % 10;
        // Both parts are checked before they index the lineup; a code below 0 would come from an
        // extra of 0.
        if (list == nullptr || code < 0 || d >= TEAM_DAYS_PER_WEEK || spot >= TEAM_LINEUP_SPOTS)
            return true;
        // The position is set by player, not by spot, so the spot is looked up first; if it is
        // empty, no position is set.
        const int32_t player_id = team->seven_day_lineups[d][spot].player_id;
        if (player_id != 0)
            team->set_seven_day_lineup_position(d, player_id, list->selected_value);
        break;
    }
    default:
        return true;
    }
    *result = WM_RESULT_RECREATE_PAGE;
    return true;
}
} // namespace team_seven_day_lineups_tab_impl

namespace tsdi = team_seven_day_lineups_tab_impl;

// Makes the drop-down for the position of one lineup spot. The choice reaches
// handle_seven_day_command() as CMD_POSITION, with the list as sender and the spot in the extra
// value.
WM_LIST_BOX* TEAM_PAGE::create_seven_day_position_list(int32_t day, int32_t spot, int32_t position,
                                                       bool with_dh)
{
    GUI_SKIN& skin = get_gui_skin();
    // The decimal packing leaves one digit for the spot, so a lineup may have at most ten spots.
    // The 1 added keeps day 0, spot 0 apart from an extra of 0.
    auto* list = new WM_LIST_BOX(0, 0, 0, 0, 0, 0, nullptr, -1, skin.get_style_set("DIALOG_LIST_BOX_BUTTON"),
                                 skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0,
                                 &skin.get_style_set("DIALOG_LIST_BOX_ITEM"),
                                 &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr,
                                 page_handle_callback, tsdi::CMD_POSITION, day * 10 + spot + 1, nullptr);
    // Value 0 comes first, so a player can also be left without a position.
    list->add_item(get_position_string(0, false).c_str(), 0);
    // Position 1 is not offered; 10 appears only when the day's game is played with a DH.
    for (int32_t p = 2; p <= (with_dh ? 10 : 9); ++p)
        list->add_item(get_position_string(static_cast<uint8_t>(p), false).c_str(), p);
    list->select_value(position, true);
    return list;
}

// Builds the whole tab: ratings menu, roster list, settings grid and one column per weekday.
// Besides the widgets it refreshes the flags for opposing hand, DH and game days, which the
// auto-fill and paste commands read later, so it does more than draw.
void TEAM_PAGE::create_seven_day_lineups_tab()
{
    if (team == nullptr || panel_frame == nullptr || db == nullptr || db->world == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    const bool controls = user_controls_team();
    // Whose reports the list's ratings come from.
    std::string caption = translate("Ratings Scouted by: ");
    // A value below 1 is no coach id; that case, and an id without a coach, are shown as "VSA".
    const COACH* source = settings.ratings_source >= 1 ? db->get_coach(settings.ratings_source) : nullptr;
    caption += source != nullptr ? source->get_full_name(false).c_str() : "VSA";
    auto* menu =
        new WM_MENU(0, 0, -1, -1, caption.c_str(), WM_MENU_BELOW, skin.get_style_set("PANEL_ACTION_BUTTON"),
                    skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                    &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                    &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    menu->add_command("VSA", page_handle_callback, CMD_RATINGS_SOURCE, -1, false);
    const HUMAN_MANAGER* user = db->current_manager;
    const TEAM* own = user != nullptr && user->team_id > 0 ? db->get_team(user->team_id) : nullptr;
    // For a club with a parent, the parent's head scout is offered, not one of the club itself.
    if (own != nullptr && own->parent_team_id > 0)
        own = db->get_team(own->parent_team_id);
    const int32_t scout_id = own != nullptr ? own->get_head_scout_id() : 0;
    // The entry appears only if the head scout's id leads to a coach; otherwise "VSA" is the sole
    // choice.
    if (const COACH* scout = scout_id > 0 ? db->get_coach(scout_id) : nullptr)
        menu->add_command((std::string(scout->get_full_name(false).c_str()) + " (Scouting Director)").c_str(),
                          page_handle_callback, CMD_RATINGS_SOURCE, scout_id, false);
    menu->place_floating_menu();
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
        menu->icon.copy_from(*arrow);
    panel_frame->add_title_object(menu);

    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t W = centre->width;
    const int32_t H = centre->height;
    const int32_t XG = vorn_layout.MIDDLE_AREA_PANEL_X_GAP;
    // The fallback of 20 also keeps the division L / R below from dividing by zero when the layout
    // gives no row height.
    const int32_t R = vorn_layout.PROFILE_PANEL_ROW_HEIGHT > 0 ? vorn_layout.PROFILE_PANEL_ROW_HEIGHT : 20;
    // Height of the upper part with roster and settings; the day columns take the rest, so they
    // get more than half. With H = 700, L is 290.
    const int32_t L = H / 2 - 60;
    // The active roster, always: the list's group selector takes no clicks.
    settings.seven_day_cell.group = SMALL_LIST_ACTIVE;
    // The panel gets the cell's address, so the group has to be set before it is built.
    auto* roster =
        new SMALL_PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(W / 2 - XG), static_cast<int16_t>(L), team,
                                    settings.ratings_source, &settings.seven_day_cell, nullptr, 0, 0);
    if (roster->group_selector != nullptr)
        roster->group_selector->set_enabled(false);
    panel_frame->add_object(roster, true);
    seven_day_list_panel = roster;

    static const int16_t halves[2] = {1, 1};
    // Taking off the content area's x turns the roster's position into one relative to that area,
    // which is what the grid's coordinates need. The grid thus starts one gap to the right of the
    // roster.
    const int32_t settings_left = roster->x - centre->x + roster->width + XG;
    // At least one row is asked for, even if the area is lower than a row.
    auto* grid = new WM_GRID(static_cast<int16_t>(settings_left), 0, static_cast<int16_t>(W - 1),
                             static_cast<int16_t>(L), 2, halves, static_cast<int16_t>(std::max(1, L / R)),
                             skin.get_style_set("GRID_BLUE"), skin.get_style_set("BLANK"), nullptr, 0, 0);
    grid->row_limit = -1;
    grid->new_cell_label(0, 0, translate("7-Day Lineups Settings"), skin.get_style_set("GRID_TITLE_LEFT"));
    // Row 0 holds the title, hence i + 1 here.
    for (int32_t i = 0; i < 5; ++i)
    {
        const tsdi::SETTING_ROW& row = tsdi::SETTINGS[i];
        grid->new_cell_label(0, i + 1, translate(row.caption), skin.get_style_set("PANEL_PROFILE_LABEL"));
        auto* list = new WM_LIST_BOX(
            0, 0, 0, 0, 0, 0, nullptr, -1, skin.get_style_set("DIALOG_LIST_BOX_BUTTON"),
            skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0, &skin.get_style_set("DIALOG_LIST_BOX_ITEM"),
            &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr, page_handle_callback,
            row.command, 0, nullptr);
        // The values 1 and 0 are what the handler compares with when it stores the choice.
        list->add_item(translate(row.yes), 1);
        list->add_item(translate(row.no), 0);
        list->select_value(team->*row.field != 0 ? 1 : 0, true);
        list->set_enabled(controls);
        grid->set_cell(1, i + 1, list);
    }
    // Buttons of the tab share style, callback and the lock for users without control. The data is
    // 0 for the whole week or d + 1 for one day.
    auto small_button = [&](const char* text, int32_t command, intptr_t data)
    {
        auto* button = new WM_BUTTON(0, 0, 0, 0, skin.get_style_set("PANEL_BUTTON_SMALL"), translate(text),
                                     nullptr, page_handle_callback, command, data, WM_CLICK_RELEASE);
        button->set_enabled(controls);
        return button;
    };
    // Row 6 stays free between the settings and the buttons.
    grid->set_cell(0, 7, small_button("Clear all Lineups", tsdi::CMD_CLEAR_ALL, 0));
    grid->set_cell(0, 8, small_button("Auto-fill all lineups", tsdi::CMD_AUTO_FILL, 0));
    panel_frame->add_object(grid, true);

    // Seven columns with six gaps of 2, which is the 12 taken off. With W = 1000 each is 988 / 7 =
    // 141 wide, and the last runs from 858 to 998, inside the area.
    const int32_t DW = (W - 12) / 7;
    const WM_STYLE_SET& small_left = skin.get_style_set("VERDANA_BLACK_SMALL_LEFT");
    // The columns stay in order from Sunday to Saturday, whatever day it is. Those before today's
    // weekday therefore show dates of the coming week, later than the columns to their right.
    for (int32_t d = 0; d < TEAM_DAYS_PER_WEEK; ++d)
    {
        const int32_t offset = tsdi::offset_of(d);
        CALENDAR_DATE date = db->world->date;
        date.add_days(offset);
        const int16_t x1 = static_cast<int16_t>(d * (DW + 2));
        const int16_t x2 = static_cast<int16_t>(x1 + DW - 1);
        const int16_t y1 = static_cast<int16_t>(XG + L);
        const int16_t y2 = static_cast<int16_t>(H - 1);
        panel_frame->add_object(new WM_SCRIPT(x1, y1, x2, y2, skin.get_style_set("BOX_STATS"), ""), true);
        // Today's column is marked by a blue background, added before the column itself so that
        // the texts come after it.
        if (offset == 0)
            panel_frame->add_object(APP_FRAMEWORK::create_blue_background(x1, y1, x2, y2), true);
        auto* column = new WM_SCRIPT(x1, y1, x2, y2, skin.get_style_set("BOX_STATS"), "");
        // Kept for every day, off-days included, while seven_day_grids is filled only for days
        // with a game.
        seven_day_columns[d] = column;
        const std::string header = std::string(get_weekday_string(date, true).c_str()) + ", " +
                                   std::to_string(date.get_month()) + "/" + std::to_string(date.get_day()) +
                                   "/" + std::to_string(date.get_year());
        column->add_object(
            new WM_SCRIPT(4, 0, -1, -1, skin.get_style_set("VERDANA_WHITE_SMALL"), header.c_str()), true);
        // Right-handed is the default for the day; it holds for off-days and unknown starters and
        // is changed below only for a known left-hander.
        team->seven_day_game_flags[d] = 1;
        bool home = false;
        const int32_t opponent_id = tsdi::find_game_on(team, date, &home);
        TEAM* opponent = opponent_id > 0 ? db->get_team(opponent_id) : nullptr;
        if (opponent == nullptr)
        {
            // An off-day ends here, so the column has to be added to the panel in this branch too.
            // The day's lineup data is kept, and its DH flag is not renewed.
            seven_day_has_game[d] = 0;
            column->add_object(new WM_SCRIPT(4, 28, -1, -1, skin.get_style_set("VERDANA_BLACK_BOLD_SMALL"),
                                             translate("Off-day!")),
                               true);
            panel_frame->add_object(column, true);
            continue;
        }
        seven_day_has_game[d] = 1;
        // The home club's league and sub-league decide on the DH, so on the road the opponent's
        // rule applies. Without a league the flag is false.
        const TEAM* host = home ? team : opponent;
        const LEAGUE* host_league = db->get_league(host->league_id);
        team->seven_day_dh_flags[d] =
            host_league != nullptr && host_league->sub_league_uses_dh(host->sub_league_id);
        column->add_object(
            new WM_SCRIPT(2, 24, -1, -1, skin.get_style_set("VERDANA_BLACK_BOLD_SMALL"),
                          (std::string(home ? "vs " : "at ") + opponent->name.c_str()).c_str()),
            true);
        // The opposing starter is asked for by the same offset as the date, so both refer to the
        // same day.
        const int32_t starter_id = opponent->get_probable_starter(offset);
        const PLAYER* starter = starter_id > 0 ? db->get_player(starter_id) : nullptr;
        // Matches the default flag above, so the paste button names the lineup that
        // standard_lineup() will pick even if the starter is unknown.
        std::string hand = "vs. RHP";
        if (starter != nullptr)
        {
            const bool left = starter->throws == 2;
            hand = left ? "vs. LHP" : "vs. RHP";
            // The flag is 1 for a right-hander and 0 for a left-hander; standard_lineup() relies
            // on this.
            team->seven_day_game_flags[d] = left ? 0 : 1;
            auto* button =
                new WM_BUTTON(2, 38, -1, -1, skin.get_style_set("VERDANA_BLUE_SMALL_BUTTON"),
                              (hand + " " + tsdi::spaced_short_name(starter)).c_str(), nullptr,
                              APP_FRAMEWORK::global_handle_callback, -1005, starter->id, WM_CLICK_RELEASE);
            column->add_object(button, true);
        }
        else
            column->add_object(new WM_SCRIPT(2, 38, -1, -1, skin.get_style_set("VERDANA_BLACK_SMALL"),
                                             translate("Unknown Starter")),
                               true);
        static const int16_t widths[3] = {-14, 10, 4};
        // Of the 13 rows the lineup spots come first, row 9 is the caption, 10 the starter, 11 the
        // clear button and 12 the paste button. As these are fixed, there is room for nine spots
        // at most.
        auto* lineup = new WM_GRID(2, 54, static_cast<int16_t>(column->width - 3),
                                   static_cast<int16_t>(column->height - 3), 3, widths, 13,
                                   skin.get_style_set("GRID_WHITE"), skin.get_style_set("TABLE_SCROLLBAR"),
                                   nullptr, 0, 0);
        lineup->row_limit = -1;
        seven_day_grids[d] = lineup;
        for (int32_t s = 0; s < TEAM_LINEUP_SPOTS; ++s)
        {
            const TEAM_LINEUP_SPOT& spot = team->seven_day_lineups[d][s];
            // An id whose player is not found is treated like an empty spot, so it shows as a drop
            // target instead of a name.
            PLAYER* player = spot.player_id != 0 ? db->get_player(spot.player_id) : nullptr;
            // Tells the drag and drop code which day (group) and which spot (row) a widget stands
            // for.
            DROP_PLACE place;
            place.kind = DROP_DAY_PLACE;
            place.group = d;
            place.row = s;
            if (player != nullptr)
            {
                lineup->new_cell_label(
                    0, s, get_hand_string(static_cast<uint8_t>(player->bats), false).c_str(), small_left);
                // Marks a place that already has a player; empty places keep the default.
                place.named = true;
                WM_BUTTON* button = make_name_button(player->id, player->get_short_name(false).c_str(), d + 1,
                                                     place, "VERDANA_BLUE_SMALL_BUTTON");
                lineup->set_cell(1, s, button);
                seven_day_name_buttons[d][s] = button;
                // Built with the DH flag set above for this day, so the flag has to be settled
                // before the spots are filled in.
                WM_LIST_BOX* list =
                    create_seven_day_position_list(d, s, spot.position, team->seven_day_dh_flags[d] != 0);
                list->set_enabled(controls);
                lineup->set_cell(2, s, list);
            }
            else
            {
                lineup->new_cell_label(0, s, "", small_left);
                WM_SCRIPT* empty = lineup->new_cell_label(1, s, "", small_left);
                lineup->new_cell_label(2, s, "", small_left);
                // An empty spot has no name button, so its blank label has to be made a drop
                // target explicitly.
                add_drop_place(empty, place);
                seven_day_empty_labels[d][s] = empty;
            }
        }
        lineup->new_cell_label(0, 9, translate("Starting Pitcher:"),
                               skin.get_style_set("VERDANA_BLACK_BOLD_SMALL"));
        // There is one starter per day, so the day alone identifies the place and no row is set.
        DROP_PLACE starter_place;
        starter_place.kind = DROP_DAY_STARTER;
        starter_place.group = d;
        const PLAYER* own_starter =
            team->seven_day_starters[d] != 0 ? db->get_player(team->seven_day_starters[d]) : nullptr;
        if (own_starter != nullptr)
        {
            starter_place.named = true;
            // The throwing hand's text is joined with "HP", so "R" would read "RHP" before the
            // name.
            const std::string text =
                std::string(get_hand_string(static_cast<uint8_t>(own_starter->throws), false).c_str()) +
                "HP " + own_starter->get_short_name(false).c_str();
            WM_BUTTON* button = make_name_button(own_starter->id, text.c_str(), d + 1, starter_place,
                                                 "VERDANA_BLUE_SMALL_BUTTON");
            lineup->set_cell(0, 10, button);
            seven_day_starter_buttons[d] = button;
        }
        else
        {
            // The hint doubles as the target for the drop, and goes away once the day has a
            // starter.
            WM_SCRIPT* hint = lineup->new_cell_label(0, 10, translate("Drag&Drop SP here."), small_left);
            add_drop_place(hint, starter_place);
            seven_day_hint_labels[d] = hint;
        }
        lineup->set_cell(0, 11, small_button("Clear Lineup", tsdi::CMD_CLEAR_DAY, d + 1));
        lineup->set_cell(
            0, 12,
            small_button((std::string("Paste LU vs. ") + hand.substr(4)).c_str(), tsdi::CMD_PASTE, d + 1));
        column->add_object(lineup, true);
        panel_frame->add_object(column, true);
    }
}

void register_team_seven_day_tab()
{
    // The lambda captures nothing; it only passes the page on to the member function that builds
    // the tab.
    register_team_tab_builder(TAB_SEVEN_DAY, [](TEAM_PAGE* page) { page->create_seven_day_lineups_tab(); });
    register_team_command_handler(tsdi::handle_seven_day_command);
}
