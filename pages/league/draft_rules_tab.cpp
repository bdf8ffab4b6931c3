// The draft page's "Draft Order & Rules" tab: the draft's settings and progress on the
// left, the order of the current round on the right, and the way to the board. The
// commissioner changes the order pick by pick; before the first pick of an inaugural or
// expansion draft the order may be drawn anew and the mode chosen.
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/trades/draft.h"
#include "model/trades/draft_pick.h"
#include "model/world/league.h"
#include "pages/league/draft_page.h"
#include "pages/league/draft_page_commands.h"
#include "pages/league/draft_page_widgets.h"
#include "platform/fatal_error.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"

namespace draft_rules_tab_impl
{
// Builds one tab of the draft page from the league, the shown draft and the current manager's
// rights. The helpers answer who may edit, name the draft's type, gather the teams taking part and
// copy logos, while create_rules_tab lays out the bottom buttons, a grid of facts and a two-column
// grid of picks. The same cells appear as plain text or as editable widgets, depending on the
// commissioner test and on may_change_order(). Edits are not applied here: the widgets only carry
// a command, and for a pick its number, to the page's callbacks. The teams must be listed before
// the pick grid is filled, since their count decides how the picks are split.
bool is_commissioner()
{
    return db != nullptr && db->current_manager != nullptr && db->current_manager->is_commissioner();
}

// Type 2 is the expansion draft and 1 the inaugural one; 0 and any other value read as the
// first-year draft. The English text is returned untranslated, so the caller passes it through
// translate().
const char* get_type_text(int32_t type)
{
    return type == 2 ? "Expansion Draft" : type == 1 ? "Inaugural Draft" : "First-Year Player Draft";
}

// The teams taking part: the league's, or an expansion draft's new teams.
void list_taking_teams(const LEAGUE* league, const DRAFT* draft, PTRARRAY* out)
{
    PTRARRAY all(32);
    league->get_teams(&all);
    for (int32_t i = 0; i < all.count; ++i)
    {
        auto* team = static_cast<TEAM*>(all.items[i]);
        // Only type 2 narrows the list, to teams with a nonzero expansion_team; the other types
        // take every team that is not null.
        if (team != nullptr && (draft->type != 2 || team->expansion_team != 0))
            out->add(team);
    }
}

// The widget gets its own copy of the logo's pixels. The target must be sized first, because the
// blit copies the full width and height of the source into it.
WM_IMAGE* make_logo(const TEAM* team)
{
    auto* logo = new WM_IMAGE(0, 0, 0, 0, true, nullptr, 0, 0, 0);
    logo->image.set_size(team->get_logo_image().get_width(), team->get_logo_image().get_height());
    logo->image.blit(&team->get_logo_image(), 0, 0, 0, 0, team->get_logo_image().get_width(), team->get_logo_image().get_height(),
                     BLIT_MODE_COPY);
    return logo;
}
} // namespace draft_rules_tab_impl

namespace drti = draft_rules_tab_impl;
namespace dpw = draft_page_widgets;

// Needs shown_draft and panel_frame to be set. A missing league is fatal, while a missing draft or
// frame just leaves the tab empty.
void DRAFT_PAGE::create_rules_tab()
{
    using namespace draft_page_commands;
    LEAGUE* league = get_league();
    if (league == nullptr)
        fatal_error("%s", "DRAFT_PAGE::create_page - invalid league id");
    DRAFT* draft = shown_draft;
    if (draft == nullptr || panel_frame == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const bool commissioner = drti::is_commissioner();
    if (commissioner)
        panel_frame->add_bottom_object(
            dpw::make_action_button(this, "Use current order for all remaining rounds", REPEAT_CURRENT_ORDER, 0, false));
    // This button hangs on may_change_order() alone, not on the commissioner test above, so the
    // two buttons can appear independently of each other.
    if (may_change_order())
        panel_frame->add_bottom_object(dpw::make_action_button(this, "Random Draft Order", RANDOM_ORDER, 0, true));
    panel_frame->add_bottom_object(dpw::make_action_button(this, "Continue Draft", OPEN_BOARD, 0, false));

    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t gap = dpw::get_gap();
    const int16_t R = dpw::get_row_height();
    // The rules take a third of the width less the gap. With W = 1200 and a gap of 6, third is
    // 394: the rules span 0 to 393 and the order runs from 400 to 1199.
    const int16_t third = static_cast<int16_t>(W / 3 - gap);

    // The rules and progress.
    const int16_t one[1] = {1};
    const int16_t two[2] = {1, 1};
    auto* rules = new WM_GRID(0, 0, static_cast<int16_t>(third - 1), static_cast<int16_t>(H - 1), 1, one,
                              static_cast<int16_t>(H / R), skin.get_style_set("GRID_BLUE_FILL_LINES"),
                              skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const WM_STYLE_SET& label = skin.get_style_set("PANEL_PROFILE_LABEL");
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY_LEFT");
    rules->new_cell_label(0, 0, translate("Draft Rules & Info"), skin.get_style_set("GRID_TITLE_LEFT"));
    // The title was placed while the grid had one column, so it spans the full width; the rows
    // from here on have two equal columns for label and value.
    rules->set_columns(2, two);
    rules->new_cell_label(0, 1, translate("Draft Type"), label);
    rules->new_cell_label(1, 1, translate(drti::get_type_text(draft->type)), entry);
    rules->new_cell_label(0, 2, translate("Draft Mode"), label);
    // The mode is fixed text once the draft has started, for type 0, and for anyone who may not
    // change the order. Only mode 1 reads as serpentine; other values show as straight, and the
    // list box below preselects by the same rule.
    if (draft->started != 0 || draft->type == 0 || !may_change_order())
        rules->new_cell_label(1, 2, translate(draft->mode == 1 ? "Serpentine Draft" : "Straight Draft"), entry);
    else
    {
        // The callback gets the page as an integer made from its pointer, so the page must outlive
        // the widget.
        WM_LIST_BOX* mode = dpw::make_list_box(static_cast<int16_t>(R - 2), DRAFT_PAGE::handle_callback,
                                               reinterpret_cast<intptr_t>(this), SET_MODE);
        mode->add_item(translate("Straight Draft"), 0);
        mode->add_item(translate("Serpentine Draft"), 1);
        mode->select_value(draft->mode == 1 ? 1 : 0, true);
        rules->set_cell(1, 2, mode);
        mode->show_selection();
    }
    rules->new_cell_label(0, 3, translate("Number of Rounds"), label);
    // Only an inaugural draft lets the commissioner edit the number of rounds; everyone else, and
    // the other types, get the number as text.
    if (commissioner && draft->type == 1)
    {
        auto* rounds = new WM_TEXT_EDIT(0, 0, 0, 3, std::to_string(draft->rounds).c_str(),
                                        skin.get_style_set("DIALOG_TEXT_EDIT"), DRAFT_PAGE::handle_callback,
                                        reinterpret_cast<intptr_t>(this), SET_ROUNDS);
        rounds->notify_changes = true;
        rules->set_cell(1, 3, rounds);
    }
    else
        rules->new_cell_label(1, 3, std::to_string(draft->rounds).c_str(), entry);
    rules->new_cell_label(0, 4, translate("Current Round"), label);
    rules->new_cell_label(1, 4, std::to_string(draft->current_round).c_str(), entry);
    rules->new_cell_label(0, 5, translate("Current Pick"), label);
    // The pick shown comes from get_displayed_pick(), which takes the round as well, so it need
    // not equal the raw current_pick.
    rules->new_cell_label(
        1, 5, std::to_string(draft->get_displayed_pick(draft->current_round, draft->current_pick)).c_str(), entry);
    rules->new_cell_label(0, 6, translate("Eligible Players"), label);
    rules->new_cell_label(1, 6, std::to_string(draft->pool.count).c_str(), entry);
    rules->update_visible_rows();
    panel_frame->add_object(rules, true);

    // The order of the current round.
    const int16_t left = static_cast<int16_t>(third + gap);
    // A white sheet with the same bounds as the order grid, added before it so that it lies
    // behind.
    panel_frame->add_object(new WM_SCRIPT(left, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1),
                                          skin.get_style_set("WHITE_BACKGROUND"), ""),
                            true);
    auto* order = new WM_GRID(left, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 1, one,
                              static_cast<int16_t>(H / R),
                              skin.get_style_set(commissioner ? "GRID_BLUE_FILL_LINES" : "GRID_WHITE_FILL_LINES"),
                              skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const std::string heading = std::string(translate("Draft Order in Round ")) + std::to_string(draft->current_round);
    order->new_cell_label(0, 0, heading.c_str(), skin.get_style_set("GRID_TITLE_LEFT"));
    // A negative width is a fixed number of pixels and a positive one a share of what is left.
    // With R = 20 the number and logo columns are 40 pixels wide and the rows 40 high, which gives
    // each logo a square cell; the two name columns split the rest.
    const int16_t w = static_cast<int16_t>(-2 * R);
    const int16_t six[6] = {w, 1, w, w, 1, w};
    order->set_columns(6, six);
    order->set_row_height(static_cast<int16_t>(2 * R));
    PTRARRAY teams(32);
    drti::list_taking_teams(league, draft, &teams);
    // A second array holds the same team pointers, sorted by name for the commissioner's list
    // boxes.
    PTRARRAY sorted(32);
    for (int32_t i = 0; i < teams.count; ++i)
        sorted.add(teams.items[i]);
    sorted.sort(compare_teams_by_name, 1);
    const TEAM* on_the_clock = draft->get_team_on_the_clock();
    const int32_t n = teams.count;
    // Half the teams, rounded up, go on the left. With 13 teams h is 7: picks 1 to 7 stand on the
    // left and 8 to 13 on the right.
    const int32_t h = n / 2 + n % 2;
    // Fills a name cell in either half. It captures the function's locals by reference, so it must
    // not be kept beyond this call.
    auto team_cell = [&](int16_t column, int32_t row, const DRAFT_PICK* pick, const TEAM* team)
    {
        if (commissioner)
        {
            // The pick's number travels with the command and each item's value is a team id, so
            // the handler can tell which pick goes to which team.
            WM_LIST_BOX* box = dpw::make_list_box(static_cast<int16_t>(R - 2), page_handle_callback, SET_PICK_TEAM,
                                                  pick->pick);
            for (int32_t i = 0; i < sorted.count; ++i)
            {
                const auto* t = static_cast<const TEAM*>(sorted.items[i]);
                box->add_item(t->get_name(true).c_str(), t->team_id);
            }
            box->select_value(team->team_id, true);
            order->set_cell(column, row, box);
            return;
        }
        // The team on the clock is matched by pointer and shown red even when a human runs it;
        // blue marks the other human teams.
        const char* style = team == on_the_clock   ? "VERDANA_RED_BIG_BUTTON"
                            : team->human_team != 0 ? "VERDANA_BLUE_BIG_BUTTON"
                                                    : "VERDANA_BLACK_BIG_BUTTON";
        order->new_cell_button(column, row, team->get_name(true).c_str(), skin.get_style_set(style),
                               APP_FRAMEWORK::global_handle_callback, -1004, team->team_id, WM_CLICK_RELEASE);
    };
    // Row 0 is the title. The row is counted apart from the pick number, so a pick without a team
    // leaves no blank line.
    int32_t row = 1;
    for (int32_t i = 1; i <= h; ++i)
    {
        const DRAFT_PICK* pick = draft->find_pick(i, draft->current_round);
        const TEAM* team = pick != nullptr && db != nullptr ? db->get_team(pick->team_id) : nullptr;
        if (team == nullptr)
            continue;
        const std::string number = std::to_string(i) + ") ";
        order->new_cell_label(0, row, number.c_str(), label);
        team_cell(1, row, pick, team);
        order->set_cell(2, row, drti::make_logo(team));
        const DRAFT_PICK* other = draft->find_pick(h + i, draft->current_round);
        // With an odd number of teams the last left pick has no partner: for 13 teams, i = 7 gives
        // 14, which is beyond n, and the right half stays empty.
        const TEAM* other_team = other != nullptr && h + i <= n && db != nullptr ? db->get_team(other->team_id) : nullptr;
        if (other_team != nullptr)
        {
            const std::string other_number = std::to_string(h + i) + ") ";
            order->new_cell_label(3, row, other_number.c_str(), label);
            team_cell(4, row, other, other_team);
            order->set_cell(5, row, drti::make_logo(other_team));
        }
        ++row;
    }
    order->update_visible_rows();
    panel_frame->add_object(order, true);
}
