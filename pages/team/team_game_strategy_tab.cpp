// The game strategy of the team page (tab 22): twenty situational tendencies of the
// manager for the inning group and score situation chosen in two menus, and five
// overall roster preferences, each set on a slider that writes into the team at once.
#include <algorithm>
#include <string>

#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/list_panels/panel_slider.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "pages/team/team_page_settings.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"

using namespace team_page;

namespace team_game_strategy_tab_impl
{
// Builds the strategy tab and carries out the bulk commands from its two bottom menus. Constant
// tables pair pointers to record fields with captions, and create_game_strategy_tab turns them
// into grid rows whose sliders hold addresses inside the team's own records. The inning group and
// score situation kept in team_page_settings pick one cell of manager_strategies; the builder and
// the command handler clamp them in the same way, so both mean the same cell. The handler
// overwrites cells directly and then asks for the page to be recreated, so that the new values are
// shown.
constexpr int32_t CMD_ASK_MANAGER = 162;
constexpr int32_t CMD_RESET = 163;
constexpr int32_t CMD_COPY_ALL = 164;
constexpr int32_t CMD_COPY_TIMES = 165;
constexpr int32_t CMD_COPY_SITUATIONS = 166;
// Has to stay the highest code of this block, with CMD_ASK_MANAGER the lowest:
// handle_strategy_command claims everything from 162 to 167 by a plain range test, so a new
// command outside those two ends would not reach its switch.
constexpr int32_t CMD_ASK_BENCH_COACH = 167;

// One slider row. The captions are source texts that go through translate when the grid is built,
// since a constexpr table cannot hold a translated text.
struct SETTING
{
    // A pointer to a member names the field without naming a record. The builder joins it to the
    // chosen cell with record.*field, so the same tables serve every inning group and score
    // situation.
    int32_t TEAM_STRATEGY::*field;
    const char* caption;
    const char* low;
    const char* high;
};
// Row 0 of each section is its heading; the settings follow in this order.
constexpr SETTING GAME[] = {
    {&TEAM_STRATEGY::stealing, "Stealing Bases", "Never", "Frequently"},
    {&TEAM_STRATEGY::running, "Base-Running", "Conservative", "Aggressive"},
    {&TEAM_STRATEGY::hit_run, "Use Hit & Run", "Never", "Frequently"},
    {&TEAM_STRATEGY::run_hit, "Use Run & Hit", "Never", "Frequently"},
    {&TEAM_STRATEGY::bunt, "Sacrifice Bunt", "Never", "Frequently"},
    {&TEAM_STRATEGY::bunt_hit, "Bunt for a Hit", "Never", "Frequently"},
    {&TEAM_STRATEGY::squeeze, "Use Squeeze Bunt Play", "Never", "Frequently"},
};
constexpr SETTING DEFENCE[] = {
    {&TEAM_STRATEGY::pitch_around, "Pitch Around", "Never", "Frequently"},
    {&TEAM_STRATEGY::intentional_walk, "Intentional Walk", "Never", "Frequently"},
    {&TEAM_STRATEGY::hold_runner, "Hold Baserunners", "Never", "Frequently"},
    {&TEAM_STRATEGY::guard_lines, "Guard Lines", "Never", "Frequently"},
    {&TEAM_STRATEGY::infield_in, "Play Infield In", "Never", "Frequently"},
    {&TEAM_STRATEGY::corners_in, "Play Corners In", "Never", "Frequently"},
    {&TEAM_STRATEGY::shift_if, "Use Infield Shift", "Never", "Frequently"},
};
constexpr SETTING SUBSTITUTION[] = {
    {&TEAM_STRATEGY::pinchrun, "Use Pinch Runners", "Never", "Frequently"},
    {&TEAM_STRATEGY::pinchhit_pos, "Pinch-Hit for Position Players", "Never", "Frequently"},
    {&TEAM_STRATEGY::pinchhit_pitch, "Pinch-Hit for Pitchers", "Never", "Frequently"},
    {&TEAM_STRATEGY::hook_start, "Hook Starting Pitchers", "Quick", "Slow"},
    {&TEAM_STRATEGY::hook_relief, "Hook Relievers", "Quick", "Slow"},
    {&TEAM_STRATEGY::lr_matchup, "Favor L/R Matchup", "Don't Care", "Prefer"},
};
// One headed block of the left grid. The settings pointer loses the length of its array, so count
// has to carry it: too large a count reads past the table, too small a one hides the last sliders.
struct SECTION
{
    // Ends in a blank because the builder appends the inning group and the score situation to the
    // translated heading.
    const char* heading;
    const SETTING* settings;
    int32_t count;
};
// The counts are typed by hand and must follow the three tables above. With their headings they
// fill 8 + 8 + 7 = 23 rows of the grid.
constexpr SECTION SECTIONS[] = {{"Game Strategy for ", GAME, 7},
                                {"Pitching & Defensive Strategy for ", DEFENCE, 7},
                                {"Substitution Strategy for ", SUBSTITUTION, 6}};

// Has no caption of its own, unlike SETTING: the texts at the two ends of the slider say what is
// being weighed.
struct ROSTER_SETTING
{
    int32_t TEAM_GM_PREFERENCES::*field;
    const char* low;
    const char* high;
};
constexpr ROSTER_SETTING ROSTER[] = {
    {&TEAM_GM_PREFERENCES::favor_veterans_to_prospects, "Favor Veterans", "Favor Prospects"},
    {&TEAM_GM_PREFERENCES::favor_pitching_to_hitting, "Favor Pitching", "Favor Hitting"},
    {&TEAM_GM_PREFERENCES::favor_defense_to_offense, "Favor Defense", "Favor Offense"},
    {&TEAM_GM_PREFERENCES::favor_speed_to_power, "Favor Speed", "Favor Power"},
    {&TEAM_GM_PREFERENCES::favor_avg_to_obp, "Favor AVG", "Favor OBP"},
};

// The position in this list is the first index of manager_strategies and also the offset added to
// CMD_STRATEGY_GROUP_FIRST, so reordering the texts would attach them to other stored records.
constexpr const char* INNING_GROUPS[TEAM_INNING_GROUPS] = {"Inning 1 - 3", "Inning 4 - 6", "Inning 7 & 8",
                                                           "Inning 9 & Extra Innings"};
// Listed by stored value, the second index of manager_strategies: 0 is tied, 1 to 4 are trailing
// and 5 to 8 are leading. The order seen in the menu is set separately by SITUATION_MENU_ORDER.
constexpr const char* SITUATIONS[TEAM_SCORE_SITUATIONS] = {
    "Tied Ballgame",      "Trailing by 1 Run",   "Trailing by 2 Runs",
    "Trailing by 3 Runs", "Trailing by 4+ Runs", "Leading by 1 Run",
    "Leading by 2 Runs",  "Leading by 3 Runs",   "Leading by 4+ Runs"};
// Runs from the biggest lead down to the biggest deficit. The first entry is 8, "Leading by 4+
// Runs", the tie (0) sits in the middle, and the last is 4, "Trailing by 4+ Runs".
constexpr int32_t SITUATION_MENU_ORDER[TEAM_SCORE_SITUATIONS] = {8, 7, 6, 5, 0, 1, 2, 3, 4};

// A coach's tendencies as one strategy record (all 23, the unseen ones included).
TEAM_STRATEGY strategy_of(const COACH* c)
{
    TEAM_STRATEGY s;
    copy_game_strategy(s, *c);
    return s;
}

// Copies field by field from the coach, who must not be null. num_pitchers and num_hitters are
// taken over too, although the tab has no slider for them, so asking a coach also changes these
// two values in the team.
TEAM_GM_PREFERENCES roster_strategy_of(const COACH* c)
{
    TEAM_GM_PREFERENCES r;
    r.num_pitchers = c->num_pitchers;
    r.num_hitters = c->num_hitters;
    r.favor_speed_to_power = c->favor_speed_to_power;
    r.favor_avg_to_obp = c->favor_avg_to_obp;
    r.favor_defense_to_offense = c->favor_defense_to_offense;
    r.favor_pitching_to_hitting = c->favor_pitching_to_hitting;
    r.favor_veterans_to_prospects = c->favor_veterans_to_prospects;
    return r;
}

// Shared by the four menus of the tab. The caption must already be translated, as it is passed on
// unchanged, while the style and arrow names are looked up in the skin here.
WM_MENU* make_menu(const char* caption, int32_t placement, const char* button_style, const char* arrow)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(0, 0, -1, -1, caption, placement, skin.get_style_set(button_style),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (menu == nullptr)
        fatal_error("TEAM_PAGE::create_game_strategy_tab - unable to create a menu");
    // A skin without this arrow image still gives a working menu, just without the icon.
    if (const IMAGE* image = skin.get_image(arrow))
        menu->icon.copy_from(*image);
    return menu;
}

// Returns false and leaves result untouched when the command is not meant for this tab. It returns
// true once the command is claimed, even if it is then refused, and in that case result stays
// WM_RESULT_NOTHING and the team is unchanged.
bool handle_strategy_command(TEAM_PAGE* page, WM_SCREEN_OBJECT*, int32_t command, intptr_t,
                             WM_RESULT_CODE* result)
{
    if (command < CMD_ASK_MANAGER || command > CMD_ASK_BENCH_COACH || page->get_drop_tab() != TAB_STRATEGY)
        return false;
    *result = WM_RESULT_NOTHING;
    TEAM* team = page->team;
    if (team == nullptr || !current_user_may_act(team, command))
        return true;
    const TEAM_PAGE_SETTINGS& settings = team_page_settings();
    const int32_t g = std::clamp(settings.strategy_inning_group, 0, TEAM_INNING_GROUPS - 1);
    const int32_t s = std::clamp(settings.strategy_score_situation, 0, TEAM_SCORE_SITUATIONS - 1);
    // A copy, not a reference, so the fills below do not read their source from the array they are
    // writing.
    const TEAM_STRATEGY shown = team->manager_strategies[g][s];
    switch (command)
    {
    case CMD_ASK_MANAGER:
    case CMD_ASK_BENCH_COACH:
    {
        const bool manager = command == CMD_ASK_MANAGER;
        const int32_t id = manager ? team->manager : team->bench_coach;
        // An id of zero or below means the post is vacant. An id that the database does not know
        // ends in the same message, and nothing has been written to the team by then.
        const COACH* coach = id > 0 && db != nullptr ? db->get_coach(id) : nullptr;
        if (coach == nullptr)
        {
            page->message_box_ok_help(
                translate("Information"),
                translate(manager ? "You have no manager!" : "You have no bench coach!"),
                manager ? 30000037 : 30000038);
            return true;
        }
        const TEAM_STRATEGY record = strategy_of(coach);
        // A coach has a single set of tendencies, so every inning group and score situation
        // receives the same record and any differences set by hand between the cells are lost.
        for (auto& group : team->manager_strategies)
            std::fill(std::begin(group), std::end(group), record);
        team->gm_preferences = roster_strategy_of(coach);
        break;
    }
    // Puts value-initialised records in all cells and in the roster preferences, so this also
    // discards the values that have no slider.
    case CMD_RESET:
        for (auto& group : team->manager_strategies)
            std::fill(std::begin(group), std::end(group), TEAM_STRATEGY());
        team->gm_preferences = TEAM_GM_PREFERENCES();
        break;
    case CMD_COPY_ALL:
        for (auto& group : team->manager_strategies)
            std::fill(std::begin(group), std::end(group), shown);
        break;
    // Keeps the score situation and varies the inning group. With g = 2 and s = 0 the tied record
    // of innings 7 and 8 goes to [0][0], [1][0], [2][0] and [3][0]. The roster preferences are not
    // part of any copy command.
    case CMD_COPY_TIMES:
        for (auto& group : team->manager_strategies)
            group[s] = shown;
        break;
    // The other direction: keeps the inning group and varies the score situation. With g = 2 all
    // of manager_strategies[2] takes the shown record and the other groups stay as they are.
    case CMD_COPY_SITUATIONS:
        std::fill(std::begin(team->manager_strategies[g]), std::end(team->manager_strategies[g]), shown);
        break;
    default:
        return true;
    }
    *result = WM_RESULT_RECREATE_PAGE;
    return true;
}
} // namespace team_game_strategy_tab_impl

namespace tgsi = team_game_strategy_tab_impl;

void TEAM_PAGE::create_game_strategy_tab()
{
    if (team == nullptr || panel_frame == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t W = centre->width;
    const int32_t H = centre->height;
    const int32_t XG = vorn_layout.MIDDLE_AREA_PANEL_X_GAP;
    // Stays null without a database, so once the test below has passed, db is known to be set and
    // the code after it uses db->world without asking again.
    const HUMAN_MANAGER* user = db != nullptr ? db->current_manager : nullptr;
    // A user without control of the team gets one line of text and no menus or sliders, because
    // the sliders would write straight into that team.
    if (user == nullptr || !user->can_control_team(team->team_id))
    {
        static const int16_t one[1] = {1};
        auto* notice =
            new WM_GRID(0, 0, static_cast<int16_t>(W - 1), 20, 1, one, 1, skin.get_style_set("GRID_BLUE"),
                        skin.get_style_set("BLANK"), nullptr, 0, 0);
        notice->new_cell_label(0, 0,
                               translate("You cannot see the strategy of a team you have no control over!"),
                               skin.get_style_set("GRID_TITLE"));
        panel_frame->add_object(notice, true);
        return;
    }
    WM_MENU* action =
        tgsi::make_menu(translate("Action"), WM_MENU_ABOVE, "PANEL_ACTION_BUTTON", "MENU_ARROW_UP");
    // With the full coaching system the manager and the bench coach can be asked separately.
    // Otherwise there is one entry worded for the AI, which sends the bench coach command and
    // therefore also reads the coach in team->bench_coach.
    if (db->world != nullptr && db->world->complete_coaching_system != 0)
    {
        action->add_command(translate("Ask Manager for Strategy "), page_handle_callback,
                            tgsi::CMD_ASK_MANAGER, 0, false);
        action->add_command(translate("Ask Bench Coach for Strategy "), page_handle_callback,
                            tgsi::CMD_ASK_BENCH_COACH, 0, false);
    }
    else
        action->add_command(translate("Ask AI for Strategy "), page_handle_callback,
                            tgsi::CMD_ASK_BENCH_COACH, 0, false);
    action->add_command(translate("Reset Strategy"), page_handle_callback, tgsi::CMD_RESET, 0, false);
    action->place_floating_menu();
    panel_frame->add_bottom_object(action);
    action_menu = action;
    WM_MENU* copy = tgsi::make_menu(translate("Copy Current Strategy"), WM_MENU_ABOVE, "PANEL_ACTION_BUTTON",
                                    "MENU_ARROW_UP");
    copy->add_command(translate("Copy to all times & situations"), page_handle_callback, tgsi::CMD_COPY_ALL,
                      0, false);
    copy->add_command(translate("Copy to all times"), page_handle_callback, tgsi::CMD_COPY_TIMES, 0, false);
    copy->add_command(translate("Copy to all situations"), page_handle_callback, tgsi::CMD_COPY_SITUATIONS, 0,
                      false);
    copy->place_floating_menu();
    panel_frame->add_bottom_object(copy);
    bottom_menu = copy;

    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    // The stored choices are used as array indexes, so they are forced into range first: a stored
    // situation of 12 would become the last one, 8, and a negative one would become 0.
    const int32_t g = std::clamp(settings.strategy_inning_group, 0, TEAM_INNING_GROUPS - 1);
    const int32_t s = std::clamp(settings.strategy_score_situation, 0, TEAM_SCORE_SITUATIONS - 1);
    WM_MENU* time = tgsi::make_menu(translate("Game Strategy Time"), WM_MENU_BELOW, "PANEL_BUTTON_MENU",
                                    "MENU_ARROW_DOWN");
    // These entries go through position_list_callback with the page as their data, unlike the
    // action entries, which use page_handle_callback and pass 0.
    for (int32_t i = 0; i < TEAM_INNING_GROUPS; ++i)
        time->add_command(translate(tgsi::INNING_GROUPS[i]), position_list_callback,
                          CMD_STRATEGY_GROUP_FIRST + i, reinterpret_cast<intptr_t>(this), false);
    time->place_floating_menu();
    panel_frame->add_object(time, true);
    WM_MENU* situation = tgsi::make_menu(translate("Game Score Situation"), WM_MENU_BELOW,
                                         "PANEL_BUTTON_MENU", "MENU_ARROW_DOWN");
    // The command carries the stored value and not the place in the menu, so the first entry sends
    // CMD_STRATEGY_SITUATION_FIRST + 8.
    for (int32_t value : tgsi::SITUATION_MENU_ORDER)
        situation->add_command(translate(tgsi::SITUATIONS[value]), position_list_callback,
                               CMD_STRATEGY_SITUATION_FIRST + value, reinterpret_cast<intptr_t>(this), false);
    situation->place_floating_menu();
    // Placed from the finished position and width of the time menu, so that one has to be laid out
    // before this line.
    situation->move_to(
        static_cast<int16_t>(time->x + time->width + vorn_layout.UPPER_AREA_MENU_BAR_BUTTON_X_GAP), time->y);
    panel_frame->add_object(situation, true);
    strategy_time_menu = time;
    strategy_situation_menu = situation;

    // For g = 0 and s = 5 the first heading reads, in English, "Game Strategy for Inning 1 - 3;
    // Leading by 1 Run".
    const std::string suffix =
        std::string(translate(tgsi::INNING_GROUPS[g])) + "; " + translate(tgsi::SITUATIONS[s]);
    // Three fifths of the width go to the left grid. The division comes first and drops the
    // remainder: W = 1000 and XG = 5 give 995 / 5 = 199 and a split of 597, so the roster grid
    // starts at 602.
    const int32_t split = ((W - XG) / 5) * 3;
    static const int16_t widths[4] = {3, -100, 3, -100};
    auto* grid = new WM_GRID(0, 24, static_cast<int16_t>(split), static_cast<int16_t>(H - 1), 4, widths, 25,
                             skin.get_style_set("GRID_BLUE"), skin.get_style_set("BLANK"), nullptr, 0, 0);
    grid->row_limit = -1;
    // Must remain a reference. The sliders receive addresses of its fields, and with a local copy
    // they would write into a record that is gone when this method returns.
    TEAM_STRATEGY& record = team->manager_strategies[g][s];
    // Emptied before the sliders are collected, or pointers from an earlier build of the tab would
    // stay in front of the new ones.
    strategy_sliders.clear();
    // Makes a slider from -range to +range on the given integer, puts it in the cell and notes it
    // in strategy_sliders. The target has to outlive the slider, which holds for both uses because
    // they point into the team.
    auto add_slider = [&](WM_GRID* into, int16_t column, int32_t row, int32_t* target, int32_t range)
    {
        auto* slider =
            new PANEL_SLIDER(&skin, 0, 0, 250, 19, target, -range, range, 1, nullptr, nullptr, 0, 0);
        slider->guard_team_id = team->team_id;
        into->set_cell(column, row, slider);
        strategy_sliders.push_back(slider);
    };
    int32_t row = 0;
    for (const tgsi::SECTION& section : tgsi::SECTIONS)
    {
        grid->new_cell_label(0, row++, (std::string(translate(section.heading)) + suffix).c_str(),
                             skin.get_style_set("GRID_TITLE_LEFT"));
        // The row counter runs on across the sections: headings land in rows 0, 8 and 16, and the
        // settings in 1 to 7, 9 to 15 and 17 to 22.
        for (int32_t i = 0; i < section.count; ++i, ++row)
        {
            const tgsi::SETTING& setting = section.settings[i];
            grid->new_cell_label(0, row, translate(setting.caption),
                                 skin.get_style_set("PANEL_PROFILE_LABEL"));
            grid->new_cell_label(1, row, translate(setting.low), skin.get_style_set("GRID_ENTRY"));
            add_slider(grid, 2, row, &(record.*setting.field), 5);
            grid->new_cell_label(3, row, translate(setting.high), skin.get_style_set("GRID_ENTRY"));
        }
    }
    panel_frame->add_object(grid, true);
    static const int16_t thirds[3] = {1, 1, 1};
    auto* roster = new WM_GRID(static_cast<int16_t>(split + XG), 24, static_cast<int16_t>(W - 1),
                               static_cast<int16_t>(H - 1), 3, thirds, 25, skin.get_style_set("GRID_BLUE"),
                               skin.get_style_set("BLANK"), nullptr, 0, 0);
    roster->row_limit = -1;
    roster->new_cell_label(0, 0, translate("Overall Roster Strategy"), skin.get_style_set("GRID_TITLE_LEFT"));
    // The bound repeats the number of entries in ROSTER, so a sixth preference needs both changed.
    // Row 0 holds the title, hence i + 1, and these sliders run from -10 to 10 instead of -5 to 5.
    for (int32_t i = 0; i < 5; ++i)
    {
        const tgsi::ROSTER_SETTING& setting = tgsi::ROSTER[i];
        roster->new_cell_label(0, i + 1, translate(setting.low), skin.get_style_set("GRID_ENTRY_LEFT"));
        add_slider(roster, 1, i + 1, &(team->gm_preferences.*setting.field), 10);
        roster->new_cell_label(2, i + 1, translate(setting.high), skin.get_style_set("GRID_ENTRY_RIGHT"));
    }
    panel_frame->add_object(roster, true);
}

void register_team_strategy_tabs()
{
    // The builder and the command handler are registered separately. The handler is not tied to a
    // tab here, which is why it checks get_drop_tab itself.
    register_team_tab_builder(TAB_STRATEGY, [](TEAM_PAGE* page) { page->create_game_strategy_tab(); });
    register_team_command_handler(tgsi::handle_strategy_command);
}
