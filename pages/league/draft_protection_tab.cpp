// The draft page's "Protection Lists" tab: before an expansion draft each existing club
// chooses the players the new clubs may not take. A club is chosen on the left, its
// players listed below it; players dropped on the right are protected, up to the
// league's limit, until the list is submitted.
#include <string>

#include "app/framework/app_framework.h"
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
#include "model/world/world.h"
#include "pages/league/draft_page.h"
#include "pages/league/draft_page_commands.h"
#include "pages/league/draft_page_widgets.h"
#include "pages/league/league_page_frame.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/list_panels/scout_selection.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "pages/list_panels/star_panel.h"
#include "platform/fatal_error.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/rating_scales.h"
#include "util/vocabulary_texts.h"

namespace draft_protection_tab_impl
{
// A player with this position is listed by his role instead, see the position cell below.
constexpr uint8_t POSITION_PITCHER = 1;

// Replaces the key from left to right and resumes behind the inserted text, so a replacement that
// contains the key is not expanded again. The key must not be empty: find would match at every
// position and the loop would not end.
std::string replace_all(std::string text, const char* what, const std::string& with)
{
    const std::string key = what;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + with.size()))
        text.replace(at, key.size(), with);
    return text;
}

// The league whose grades a manager's reports are on: his league's top league.
int32_t get_potential_league_id(const LEAGUE* own)
{
    // A result of 0 means there is no league to grade potential in; the caller then shows a
    // potential of 0 without asking the player.
    if (own == nullptr)
        return 0;
    // A league without a parent is itself the top league.
    if (own->parent_league_id == 0)
        return own->league_id;
    // Goes up one level only. A league 205 with parent 200 gives 200, or 0 if the database has no
    // league 200.
    return db->get_league(own->parent_league_id) != nullptr ? own->parent_league_id : 0;
}
} // namespace draft_protection_tab_impl

namespace dpti = draft_protection_tab_impl;
namespace dpw = draft_page_widgets;

// Fills the panel frame, which must exist by now, in three steps: the scouting menu in the title
// bar, the club choice and roster on the left, the protected players on the right. The buttons of
// the bottom bar come last. The tab keeps no choice of its own: the club comes from
// selected_team_id, the scout from the player list panel's shared page_scout_id, and the roster's
// view from roster_state().
void DRAFT_PAGE::create_protection_lists_tab()
{
    using namespace draft_page_commands;
    LEAGUE* league = get_league();
    if (league == nullptr || panel_frame == nullptr || db == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const HUMAN_MANAGER* m = db->current_manager;
    // The manager's own club, not the one being viewed. It is null without a manager or a club, so
    // each use below tests it.
    TEAM* own = m != nullptr ? db->get_team(m->team_id) : nullptr;

    // The scouting menu in the title bar.
    const int32_t scout = PLAYER_LIST_PANEL::page_scout_id;
    // Only a positive id names a coach. The VSA entry sends -1, and an id the database does not
    // know also falls back to the VSA caption.
    const PERSON* scout_person = scout > 0 ? db->get_coach(scout) : nullptr;
    const std::string caption = std::string(translate("Ratings Scouted by: ")) +
                                (scout_person != nullptr ? scout_person->get_full_name(false).c_str() : "VSA");
    WM_MENU* menu = dpw::make_menu(caption.c_str(), false);
    if (menu == nullptr)
        fatal_error("%s", "DRAFT_PAGE::create_protection_lists_tab - unable to create scouting menu");
    menu->add_command("VSA", page_handle_callback, CHOOSE_SCOUT, -1, false);
    // The second entry needs a club with a scouting director whose record exists; otherwise VSA is
    // the only choice.
    if (own != nullptr && own->head_scout > 0)
        if (const PERSON* director = db->get_coach(own->head_scout))
        {
            const std::string entry = std::string(director->get_full_name(false).c_str()) + translate(" (Scouting Director)");
            menu->add_command(entry.c_str(), page_handle_callback, CHOOSE_SCOUT, own->head_scout, true);
        }
    panel_frame->add_title_object(menu);

    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t gap = dpw::get_gap();
    // The constructors used here take far edges, not sizes. With W = 1000 and gap = 10, half is
    // 490, so the left column covers 0 to 489; the right one starts at half + gap = 500 and ends
    // at 999.
    const int16_t half = static_cast<int16_t>(W / 2 - gap);

    // The club choice.
    auto* choice = new WM_SCRIPT(0, 0, static_cast<int16_t>(half - 1), 59, skin.get_style_set("BOX_STATS"), "");
    panel_frame->add_object(choice, true);
    choice->add_object(new WM_SCRIPT(8, 4, -1, -1, skin.get_style_set("DEFAULT"), translate("Select Team")), true);
    // Built directly rather than with make_list_box, because it stands at a fixed place in the box
    // and not in a grid cell that would size it.
    WM_LIST_BOX* teams_box =
        new WM_LIST_BOX(8, 28, static_cast<int16_t>(half - 9), 47, 0, 0, nullptr, -1,
                        skin.get_style_set("DIALOG_LIST_BOX_BUTTON"), skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0,
                        &skin.get_style_set("DIALOG_LIST_BOX_ITEM"), &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                        nullptr, nullptr, DRAFT_PAGE::handle_callback, reinterpret_cast<intptr_t>(this), SELECT_TEAM,
                        nullptr);
    // The value 0 stands for no club, which is also the initial selected_team_id.
    teams_box->add_item(translate("Select Team"), 0);
    PTRARRAY teams(32);
    league->get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        const auto* team = static_cast<const TEAM*>(teams.items[i]);
        // Expansion clubs are left out, since they are the ones that pick from these lists.
        if (team != nullptr && team->expansion_team == 0)
            teams_box->add_item(team->get_name(true).c_str(), team->team_id);
    }
    // Comes after the items are added, so that the entry to select exists.
    teams_box->select_value(selected_team_id, true);
    choice->add_object(teams_box, true);

    TEAM* team = selected_team_id > 0 ? db->get_team(selected_team_id) : nullptr;
    // selected_team_id outlives a rebuild, so the club is checked anew. One that is now in another
    // league or is an expansion club counts as no choice, and the tab then shows neither roster
    // nor protected players.
    if (team != nullptr && (team->league_id != league->league_id || team->expansion_team != 0))
        team = nullptr;
    if (team != nullptr)
    {
        SMALL_LIST_STATE& state = roster_state();
        // The cell is shared by the whole program, so this start value stays set for later builds;
        // a nonzero mode the user has chosen is kept.
        if (state.statistics == 0)
            state.statistics = 1;
        roster_panel = new SMALL_PLAYER_LIST_PANEL(0, 64, static_cast<int16_t>(half - 1), static_cast<int16_t>(H - 1),
                                                   team, scout, &state, nullptr, 0, 0);
        panel_frame->add_object(roster_panel, true);
    }

    // The protected players.
    const int16_t left = static_cast<int16_t>(half + gap);
    panel_frame->add_object(new WM_SCRIPT(left, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1),
                                          skin.get_style_set("BOX_STATS"), ""),
                            true);
    auto* upper = new WM_SCRIPT(left, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1),
                                skin.get_style_set("BOX_STATS"), "");
    panel_frame->add_object(upper, true);
    // Without a club the name is empty and only the general text is shown.
    const std::string title = std::string(team != nullptr ? team->get_name(true).c_str() : "") +
                              translate(" Protected Players (Drag & Drop Players below to protect)");
    upper->add_object(new WM_SCRIPT(8, 4, -1, -1, skin.get_style_set("DEFAULT"), title.c_str()), true);
    const int16_t RW = static_cast<int16_t>(W - left);
    // Columns 0 to 2 take name, position and age, 4 and 5 the two grades, and 6 the Unprotect
    // button. Nothing is put in column 3. The cell numbers below depend on this order.
    const int16_t widths[7] = {4, 1, 1, -8, 2, 2, 2};
    // Rows as high as the other draft tabs' lines: the grid's own style gives rows lower
    // than its text, and the count line then ran up over the heading.
    const int16_t row_height = static_cast<int16_t>(dpw::get_row_height() - 2);
    // Its coordinates are relative to the upper box, hence RW instead of W: in the example above
    // RW is 500 and the grid spans 4 to 497.
    auto* grid = new WM_GRID(4, 24, static_cast<int16_t>(RW - 3), static_cast<int16_t>(H - 3), row_height, 7, widths,
                             skin.get_style_set("GRID_BLANK"), skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    upper->add_object(grid, true);
    // Asked once, so the Unprotect buttons and the bottom bar follow the same answer.
    const bool editable = may_edit_protection(team);
    if (team != nullptr)
    {
        const WM_STYLE_SET& header = skin.get_style_set("VERDANA_BLACK_BOLD_SMALL");
        const WM_STYLE_SET& text = skin.get_style_set("VERDANA_BLACK");
        const WM_STYLE_SET& button = skin.get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON");
        grid->new_cell_label(0, 0, translate("Player"), header);
        grid->new_cell_label(1, 0, translate("Pos"), header);
        grid->new_cell_label(2, 0, translate("Age"), header);
        grid->new_cell_label(4, 0, translate("Overall"), header);
        grid->new_cell_label(5, 0, translate("Potential"), header);
        const WORLD* world = db->world;
        const bool scouting = world != nullptr && world->complete_scouting_system != 0;
        // 1 shows grades as numbers and 0 as stars; for 2 neither of those branches runs. Without
        // a world, numbers are used.
        const int32_t display = world != nullptr ? world->overall_rating_display : 1;
        const TEAM* manager_team = own;
        // Grades are relative to the league of the manager's own club, even when the club viewed
        // plays elsewhere. Potential is measured in that league's top league.
        const int32_t ability_league = manager_team != nullptr ? manager_team->league_id : 0;
        const int32_t potential_league =
            dpti::get_potential_league_id(ability_league > 0 ? db->get_league(ability_league) : nullptr);
        // Has to run before the copy below, as it fills team->player_list.
        team->build_organization_player_list();
        // The loop works on its own array of pointers, so it does not depend on the team's list
        // staying unchanged during the calls it makes.
        PTRARRAY players(64);
        for (int32_t i = 0; i < team->player_list.count; ++i)
            players.add(team->player_list.items[i]);
        // Row 0 holds the headings. The row advances only for a protected player, so skipped
        // players leave no blank lines, and after the loop it is the first free row, where the
        // count line goes.
        int32_t row = 1;
        for (int32_t i = 0; i < players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(players.items[i]);
            if (player == nullptr || player->draft_protected == 0)
                continue;
            grid->new_cell_button(0, row, player->get_full_name(false).c_str(), button,
                                  APP_FRAMEWORK::global_handle_callback, -1005, player->id, WM_CLICK_RELEASE);
            // Pitchers share one position, so their role is the more telling code;
            // get_position_string is given either.
            const uint8_t code = player->position == dpti::POSITION_PITCHER ? player->role : player->position;
            grid->new_cell_label(1, row, get_position_string(code, false).c_str(), text);
            grid->new_cell_label(2, row, (std::to_string(player->age) + translate(" yrs")).c_str(), text);
            // Tested before the display mode, so withheld grades appear as dashes whether numbers
            // or stars are set.
            if (scouting && are_view_grades_withheld(scout))
            {
                grid->new_cell_label(4, row, "-", text);
                grid->new_cell_label(5, row, "-", text);
            }
            else if (display == 1)
            {
                const int32_t ability = player->get_ability_grade(ability_league);
                const int32_t potential = potential_league > 0 ? player->get_potential_grade(potential_league) : 0;
                grid->new_cell_label(4, row, std::to_string(ability).c_str(), get_grade_style_set(ability));
                grid->new_cell_label(5, row, std::to_string(potential).c_str(), get_grade_style_set(potential));
            }
            else if (display == 0)
            {
                // The same two grades as in the number branch, turned into stars only for drawing.
                const int32_t ability = player->get_ability_grade(ability_league);
                const int32_t potential = potential_league > 0 ? player->get_potential_grade(potential_league) : 0;
                grid->set_cell(4, row, new STAR_PANEL(0, 0, 0, 0, get_stars_from_rating(ability), true, nullptr,
                                                      nullptr, 0, 0));
                grid->set_cell(5, row, new STAR_PANEL(0, 0, 0, 0, get_stars_from_rating(potential), false, nullptr,
                                                      nullptr, 0, 0));
            }
            // The player's id travels as the value, so handle_page knows whom to unprotect without
            // looking at the row. Under display 2 the button moves from column 6 to column 4.
            if (editable)
                grid->new_cell_button(display == 2 ? 4 : 6, row, translate("Unprotect"), button, page_handle_callback,
                                      UNPROTECT, player->id, WM_CLICK_RELEASE);
            ++row;
        }
        const int16_t one[1] = {1};
        // Changed only once the player rows are in. The count line is one long text and should not
        // be held to the width of the name column.
        grid->set_columns(1, one);
        std::string count_text = translate("%n players protected. Maximum is %m!");
        // Placeholders let a translation order the two numbers freely. With 12 protected and a
        // limit of 15 the English text reads "12 players protected. Maximum is 15!".
        count_text = dpti::replace_all(count_text, "%n", std::to_string(team->count_protected_players()));
        count_text = dpti::replace_all(count_text, "%m", std::to_string(league->rules_protected_players));
        grid->new_cell_label(0, row, count_text.c_str(), text);
    }
    // Called after the last cell is in, and also for the empty grid when no club is chosen.
    grid->update_visible_rows();
    // Covers the same area as the upper box, but its pointer is kept in the page. It is made even
    // when no club is chosen.
    protected_players_box = new WM_SCRIPT(left, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1),
                                          skin.get_style_set("BLANK"), "");
    panel_frame->add_object(protected_players_box, true);

    if (team != nullptr && editable)
    {
        // Sends the asking command, not SUBMIT_PROTECTION itself. Both buttons carry the value 0,
        // so the message does not name the club; selected_team_id holds it.
        panel_frame->add_bottom_object(
            dpw::make_action_button(this, "SUBMIT PROTECTION LIST", ASK_SUBMIT_PROTECTION, 0, false));
        panel_frame->add_bottom_object(
            dpw::make_action_button(this, "Ask Manager to compile list", COMPILE_PROTECTION, 0, false));
    }
}
