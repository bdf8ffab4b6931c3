// One player's strategy on the team page (tab 23): his own offensive and pitching
// tendencies in place of the team's, a position he is forced to start at, his
// pinch-hitting exceptions and a pitch count limit. The player is chosen by dragging
// him from the roster list onto the tab.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/list_panels/panel_slider.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

using namespace team_page;

namespace team_player_strategy_tab_impl
{
constexpr int32_t CMD_NO_PINCH_WHEN_TIRED = 171;
constexpr int32_t CMD_NEVER_PINCH_HIT = 172;
constexpr int32_t CMD_PITCH_COUNT = 173;
constexpr int32_t CMD_OVERRIDE_MODE = 174;
constexpr int32_t CMD_FORCE_POSITION = 185;

// One slider line of the tab. The member pointer names the player's int32_t setting, so a single
// routine can bind a slider to any of them; caption names the line, low and high label the
// slider's two ends.
struct SLIDER_ROW
{
    int32_t PLAYER::*field;
    const char* caption;
    const char* low;
    const char* high;
};
// Table order is screen order: entry i goes to row 2 + i, which fills rows 2 to 6. The builder
// loops to a literal 5 and puts the next heading at row 7, so adding an entry means changing that
// bound and moving the rows below it.
constexpr SLIDER_ROW OFFENCE[] = {
    {&PLAYER::strategy_stealing, "Stealing Bases", "Never", "Frequently"},
    {&PLAYER::strategy_running, "Base-Running", "Conservative", "Aggressive"},
    {&PLAYER::strategy_hit_run, "Hit & Run", "Never", "Frequently"},
    {&PLAYER::strategy_sac_bunt, "Sacrifice Bunt", "Never", "Frequently"},
    {&PLAYER::strategy_bunt_for_hit, "Bunt for Hit", "Never", "Frequently"},
};
// These fill rows 2 and 3 of the pitching grid through a loop with a literal bound of 2, and the
// pitch count heading follows directly at row 4.
constexpr SLIDER_ROW PITCHING[] = {
    {&PLAYER::strategy_hook_start, "Hook as Starter", "Quick", "Slow"},
    {&PLAYER::strategy_hook_relief, "Hook as Reliever", "Quick", "Slow"},
};

// The player record's own byte for this tab's further setting holds the position he is
// forced to start at; his defensive-substitution flags stay the engine's.
uint8_t& force_start_position(PLAYER* player)
{
    // Handing out a reference lets the command handler write and the builder read the same byte.
    // The handler stores 0 for no forced position, or 2 to 9.
    return player->strategy_extra;
}

// The strategy player of the page, when he belongs to its organisation.
PLAYER* strategy_player(const TEAM_PAGE* page)
{
    // The page keeps an id, not a pointer, and the player is looked up anew on each call. An id of
    // 0 or less means that nobody has been chosen.
    PLAYER* player =
        db != nullptr && page->strategy_player_id > 0 ? db->get_player(page->strategy_player_id) : nullptr;
    if (player == nullptr || page->team == nullptr)
        return nullptr;
    // A player whose team_id leads to no team belongs to no organisation, so he is treated as if
    // nobody were chosen.
    const TEAM* his = db->get_team(player->team_id);
    if (his == nullptr)
        return nullptr;
    // Both clubs are reduced to the top club before comparing. If club 12 has parent 5, a player
    // of club 12 counts as 5 and matches the page of club 5, and also the page of another
    // affiliate of 5. Only one step up is taken.
    const int32_t organisation = his->parent_team_id > 0 ? his->parent_team_id : his->team_id;
    const int32_t page_organisation =
        page->team->parent_team_id > 0 ? page->team->parent_team_id : page->team->team_id;
    return organisation == page_organisation ? player : nullptr;
}

// Returns false, with the result untouched, for a command that belongs elsewhere. Once a command
// is this tab's own it returns true, even when nothing could be changed.
bool handle_player_strategy_command(TEAM_PAGE* page, WM_SCREEN_OBJECT* sender, int32_t command, intptr_t,
                                    WM_RESULT_CODE* result)
{
    // Four of the commands run without a gap from 171 to 174; the forced position sits apart at
    // 185 and needs its own test.
    const bool ours =
        (command >= CMD_NO_PINCH_WHEN_TIRED && command <= CMD_OVERRIDE_MODE) || command == CMD_FORCE_POSITION;
    if (!ours || page->get_drop_tab() != TAB_PLAYER_STRATEGY)
        return false;
    *result = WM_RESULT_NOTHING;
    // The player is looked up again here rather than remembered from the build, so a command is
    // held to the same organisation rule as the display. Without a player, or for a user who may
    // not act, the command is consumed and nothing is written.
    PLAYER* player = strategy_player(page);
    if (player == nullptr || !current_user_may_act(page->team, command))
        return true;
    switch (command)
    {
    case CMD_NO_PINCH_WHEN_TIRED:
    case CMD_NEVER_PINCH_HIT:
        // Both check boxes share this branch. The conditional yields the field itself, not its
        // value, so the assignment lands in whichever flag the command stands for. A sender that
        // is not a check box leaves both flags alone.
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(sender))
            (command == CMD_NEVER_PINCH_HIT ? player->strategy_never_pinch_hit
                                            : player->strategy_no_pinch_if_rested) = box->checked ? 1 : 0;
        break;
    case CMD_PITCH_COUNT:
        // The edit has notify_changes set, so half-typed numbers are stored too: typing 95 may
        // store 9 first. An emptied field gives 0, which the caption on the tab describes as no
        // limit.
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender))
            player->strategy_pitch_count = TEAM_PAGE::parse_pitch_count(edit->text.c_str());
        break;
    case CMD_OVERRIDE_MODE:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(sender))
        {
            // Any selection other than 1 is stored as 0. The page is recreated because the
            // offensive and the pitching grid each hold a list for this one setting; without that
            // the other list would keep showing the old mode.
            player->strategy_override_team = list->selected_value == 1 ? 1 : 0;
            *result = WM_RESULT_RECREATE_PAGE;
        }
        break;
    case CMD_FORCE_POSITION:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(sender))
        {
            // The range is tested on the full int32_t before narrowing to a byte. Position 6 is
            // stored as 6, 1 and 10 become 0, and 258 becomes 0 as well, where narrowing first
            // would have turned it into 2.
            const int32_t position = list->selected_value;
            // Only the fielding positions: never a pitcher or a designated hitter.
            force_start_position(player) =
                static_cast<uint8_t>(position >= 2 && position <= 9 ? position : 0);
        }
        break;
    default:
        break;
    }
    return true;
}
} // namespace team_player_strategy_tab_impl

namespace tpsi = team_player_strategy_tab_impl;

// Reads a leading number and ignores what follows it: "95 pitches" gives 95, while empty text or
// text that starts with letters gives 0.
int32_t TEAM_PAGE::parse_pitch_count(const char* text)
{
    if (text == nullptr)
        return 0;
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    // Clamping comes before the cast, so "3000000000" gives 2147483647 instead of a wrapped value.
    // Numbers too long even for long long arrive here as that type's limit and are clamped the
    // same way.
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// Builds two grids side by side in the bottom 226 pixels of the centre, filled with the player's
// settings or with a prompt to drop one. A blank area over the same band is then registered as the
// place that takes the drop.
void TEAM_PAGE::create_player_strategy_tab()
{
    if (team == nullptr || panel_frame == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t W = centre->width;
    const int32_t H = centre->height;
    const int32_t XG = vorn_layout.MIDDLE_AREA_PANEL_X_GAP;
    // The fallback of 20 also keeps R above zero, since 226 is divided by it further down.
    const int32_t R = vorn_layout.PROFILE_PANEL_ROW_HEIGHT > 0 ? vorn_layout.PROFILE_PANEL_ROW_HEIGHT : 20;
    const HUMAN_MANAGER* user = db != nullptr ? db->current_manager : nullptr;
    // A user without control over the club gets the notice alone. The return comes before the drop
    // area is made, so this build registers no place to drop a player.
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
    PLAYER* player = tpsi::strategy_player(this);
    // The band starts 226 pixels above the bottom edge: with a height of 600 it runs from 374 to
    // 599.
    const int32_t T = H - 226;
    // Half of what is left after the gap: a width of 1000 with a gap of 10 gives 495.
    const int32_t U = (W - XG) / 2;
    static const int16_t one[1] = {1};
    static const int16_t halves[2] = {1, 1};
    static const int16_t slider_widths[4] = {3, -100, 3, -100};
    // Both grids share top, bottom, styles and row settings and differ only in their horizontal
    // edges, which is all the caller passes.
    auto make_grid = [&](int32_t left, int32_t right)
    {
        auto* grid = new WM_GRID(static_cast<int16_t>(left), static_cast<int16_t>(T),
                                 static_cast<int16_t>(right), static_cast<int16_t>(H - 1), 1, one,
                                 static_cast<int16_t>(226 / R), skin.get_style_set("GRID_BLUE_FILL_LINES"),
                                 skin.get_style_set("BLANK"), nullptr, 0, 0);
        grid->row_limit = -1;
        return grid;
    };
    WM_GRID* offence = make_grid(0, U);
    WM_GRID* pitching = make_grid(U + XG, 2 * U + XG);
    const WM_STYLE_SET& heading = skin.get_style_set("GRID_TITLE_LEFT");
    const WM_STYLE_SET& label = skin.get_style_set("PANEL_PROFILE_LABEL");
    // Emptied before the new sliders are added, so the list never mixes pointers from an earlier
    // build with those of this one. With no player chosen it stays empty.
    strategy_sliders.clear();
    if (player == nullptr)
    {
        // Both halves show the prompt because the drop area below spans both; either half will do
        // as a target.
        offence->new_cell_label(0, 0, translate("DRAG & DROP a Player here!"), heading);
        pitching->new_cell_label(0, 0, translate("DRAG & DROP a Player here!"), heading);
    }
    else
    {
        // Kept in a string of its own because both headings append it, one at the start of each
        // grid.
        const std::string name = player->get_full_name(false).c_str();
        // Makes an empty list tied to a command. The caller adds the items first and selects the
        // stored value afterwards, since a value can only be selected once its item exists.
        auto list_box = [&](int32_t command)
        {
            return new WM_LIST_BOX(0, 0, 0, static_cast<int16_t>(R - 3), 0, 0, nullptr, -1,
                                   skin.get_style_set("DIALOG_LIST_BOX_BUTTON"),
                                   skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0,
                                   &skin.get_style_set("DIALOG_LIST_BOX_ITEM"),
                                   &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr,
                                   page_handle_callback, command, 0, nullptr);
        };
        // Called once per grid, so two lists edit the same strategy_override_team. The row needs
        // two cells, hence the switch to two columns; the callers go on to four columns for the
        // sliders.
        auto mode_row = [&](WM_GRID* grid)
        {
            grid->set_columns(2, halves);
            grid->new_cell_label(0, 1, translate("Mode"), label);
            WM_LIST_BOX* mode = list_box(tpsi::CMD_OVERRIDE_MODE);
            mode->add_item(translate("Adjust to Team Strategy Settings"), 0);
            mode->add_item(translate("Override Team Strategy Settings"), 1);
            mode->select_value(player->strategy_override_team != 0 ? 1 : 0, true);
            grid->set_cell(1, 1, mode);
        };
        // The slider is given the address of the player's own field, with a range of -5 to 5, no
        // callback and command 0. That is why the command handler has no case for these settings,
        // and why the player record must stay in place while the slider exists.
        auto slider_row = [&](WM_GRID* grid, int32_t row, const tpsi::SLIDER_ROW& setting)
        {
            grid->new_cell_label(0, row, translate(setting.caption), label);
            grid->new_cell_label(1, row, translate(setting.low), skin.get_style_set("GRID_ENTRY"));
            auto* slider = new PANEL_SLIDER(&skin, 0, 0, 250, 19, &(player->*setting.field), -5, 5, 1,
                                            nullptr, nullptr, 0, 0);
            // This is the club of the page, which can differ from the player's own club when he
            // plays for an affiliate.
            slider->guard_team_id = team->team_id;
            grid->set_cell(2, row, slider);
            strategy_sliders.push_back(slider);
            grid->new_cell_label(3, row, translate(setting.high), skin.get_style_set("GRID_ENTRY"));
        };
        offence->new_cell_label(
            0, 0, (std::string(translate("Offensive Strategy Settings for ")) + name).c_str(), heading);
        mode_row(offence);
        offence->set_columns(4, slider_widths);
        for (int32_t i = 0; i < 5; ++i)
            slider_row(offence, 2 + i, tpsi::OFFENCE[i]);
        // Rows 7 to 11 are placed by literal numbers straight below the five sliders, and the grid
        // still has the four slider columns at this point.
        offence->new_cell_label(0, 7, translate("Depth Chart Settings"), heading);
        offence->new_cell_label(0, 8, translate("Force Start at Position"), label);
        WM_LIST_BOX* force = list_box(tpsi::CMD_FORCE_POSITION);
        force->add_item(translate("None"), 0);
        // The item value is the position itself, and 2 to 9 is exactly the range the handler
        // accepts; an item outside it would be stored as 0, the value of None.
        for (uint8_t p = 2; p <= 9; ++p)
            force->add_item(get_position_string(p, true).c_str(), p);
        force->select_value(tpsi::force_start_position(player), true);
        offence->set_cell(1, 8, force);
        offence->new_cell_label(0, 9, translate("Pinch Hit Settings"), heading);
        auto* never = new WM_CHECK_BOX(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"),
                                       translate("Never lift for a Pinch Hitter"), page_handle_callback,
                                       tpsi::CMD_NEVER_PINCH_HIT, 0);
        never->set_checked(player->strategy_never_pinch_hit != 0);
        offence->set_cell(0, 10, never);
        auto* tired = new WM_CHECK_BOX(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"),
                                       translate("Never use as Pinch Hitter when tired"),
                                       page_handle_callback, tpsi::CMD_NO_PINCH_WHEN_TIRED, 0);
        tired->set_checked(player->strategy_no_pinch_if_rested != 0);
        offence->set_cell(0, 11, tired);

        pitching->new_cell_label(
            0, 0, (std::string(translate("Pitching Strategy Settings for ")) + name).c_str(), heading);
        mode_row(pitching);
        pitching->set_columns(4, slider_widths);
        for (int32_t i = 0; i < 2; ++i)
            slider_row(pitching, 2 + i, tpsi::PITCHING[i]);
        pitching->new_cell_label(0, 4, translate("Pitch Count Limit (0 = No limit)"), heading);
        pitching->new_cell_label(0, 5, translate("Enter Limit:"), label);
        auto* limit = new WM_TEXT_EDIT(0, 0, 0, 4, std::to_string(player->strategy_pitch_count).c_str(),
                                       skin.get_style_set("DIALOG_TEXT_EDIT"), page_handle_callback,
                                       tpsi::CMD_PITCH_COUNT, 0);
        limit->notify_changes = true;
        pitching->set_cell(1, 5, limit);
        strategy_pitch_limit = limit;
    }
    panel_frame->add_object(offence, true);
    panel_frame->add_object(pitching, true);
    // Covers the full width of the band, gap included, so a drop counts wherever it lands in the
    // lower part. It is made whether or not a player is shown, which allows one player to be
    // replaced by dropping another.
    auto* area = new WM_SCRIPT(0, static_cast<int16_t>(T), static_cast<int16_t>(W - 1),
                               static_cast<int16_t>(H - 1), skin.get_style_set("BLANK"), "");
    panel_frame->add_object(area, true);
    DROP_PLACE place;
    place.kind = DROP_PLAYER_BOX;
    add_drop_place(area, place);
    strategy_drop_area = area;
}

void register_team_player_strategy_tab()
{
    // The two registrations belong together: the builder creates the controls and the handler
    // answers their commands. The lambda captures nothing and merely turns the member function
    // into a call that takes the page.
    register_team_tab_builder(TAB_PLAYER_STRATEGY,
                              [](TEAM_PAGE* page) { page->create_player_strategy_tab(); });
    register_team_command_handler(tpsi::handle_player_strategy_command);
}
