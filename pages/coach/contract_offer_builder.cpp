// The contract page's offer builder: whether the manager may make the offer now, and the
// editor of every term of his open offer; then the summary below it.
#include <algorithm>
#include <string>

#include "app/framework/hyper_text.h"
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
#include "model/people/human_manager.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/coach/offer_summary.h"
#include "pages/coach/player_contract_page.h"
#include "pages/coach/player_contract_page_commands.h"
#include "platform/translation.h"

namespace contract_offer_builder_impl
{
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Never returns zero or less: a skin constant that is missing or not positive becomes 20. The grid
// height below is R times builder_rows, and create_player_details places summary_top with the same
// constant and the same fallback, so the two must change together or the editor and the summary no
// longer meet.
int32_t row_height()
{
    const int32_t r = get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT");
    return r > 0 ? r : 20;
}

// Gives null without a database and for an id of zero or below, so callers can pass an unset
// league id straight in and test the result alone.
LEAGUE* league_of(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_league(id) : nullptr;
}

// Climbs parent_league_id until a league has no parent. If a parent id leads to no league, the
// last league found is the answer; an unknown starting id gives null. Example: league 12 with
// parent 5, whose own parent is 0, gives league 5.
LEAGUE* top_league(int32_t id)
{
    LEAGUE* league = league_of(id);
    // The guard ends the climb after 16 steps, so leagues that name each other as parents can't
    // hold the page in an endless loop.
    for (int32_t guard = 0; league != nullptr && league->parent_league_id > 0 && guard < 16; ++guard)
    {
        LEAGUE* parent = league_of(league->parent_league_id);
        if (parent == nullptr)
            break;
        league = parent;
    }
    return league;
}

// Builds an empty list that carries the page's callback and the given command. The caller adds the
// items, selects the offer's present value and then puts the list in a grid cell. Its height is
// three less than a row: 17 for a row of 20.
WM_LIST_BOX* make_list(int32_t command)
{
    const int32_t R = row_height();
    return new WM_LIST_BOX(0, 0, 0, static_cast<int16_t>(R - 3), 0, 0, nullptr, -1,
                           style("DIALOG_LIST_BOX_BUTTON"), style("DIALOG_LIST_BOX_POPUP"), 0,
                           &style("DIALOG_LIST_BOX_ITEM"), &style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr,
                           page_handle_callback, command, 0, nullptr);
}

WM_TEXT_EDIT* make_edit(int32_t command, const std::string& text)
{
    auto* edit = new WM_TEXT_EDIT(0, 0, 0, 16, text.c_str(), style("DIALOG_TEXT_EDIT"), page_handle_callback,
                                  command, 0);
    // The page needs word of changes to the text, not just of the finished entry, to keep the
    // offer in step with what is typed.
    edit->notify_changes = true;
    return edit;
}

std::string money(int32_t amount)
{
    // Both branches end up as std::string, so the formatted characters are copied before the
    // object returned by format_money can go away. Without a database the plain digits are shown.
    return db != nullptr ? db->format_money(amount, true).c_str() : std::to_string(amount);
}
} // namespace contract_offer_builder_impl

namespace cobi = contract_offer_builder_impl;

// Lays out the player's details first, then decides between a refusal message and the full editor.
// Every path past the first check ends in create_offer_summary, which shows whatever current_offer
// holds by then: null, an offer found along with the refusal, or the team's open offer. Building
// the editor also writes to that offer, filling in missing years and salaries.
void PLAYER_CONTRACT_PAGE::create_offer_builder()
{
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || frame == nullptr)
        return;
    // Cleared before the first way out, so a page built again for another case can't summarise the
    // offer of the previous one.
    current_offer = nullptr;
    // Must run before the grid and the summary are made: it sets builder_left, builder_width,
    // builder_rows and summary_top, which both of them use for their position.
    create_player_details();
    // Off until the refusal check has passed; the button is switched on again further down. The
    // null test covers a page on which the button has not been created.
    if (meet_demand_button != nullptr)
        meet_demand_button->set_enabled(false);
    const HUMAN_MANAGER* manager = db->current_manager;
    TEAM* team = manager_team();
    if (team == nullptr)
    {
        // Only a club makes offers: nothing is created, nothing can be clicked.
        show_information(translate("You need to manage a team to make contract offers."));
        // With current_offer still null, create_offer_summary returns before it reaches the submit
        // button, so the buttons switched off here stay off.
        for (WM_BUTTON* b : {submit_button, meet_demand_button, profile_button})
            if (b != nullptr)
                b->set_enabled(false);
        create_offer_summary();
        return;
    }
    const bool online = db->world != nullptr && db->world->online_league_mode != 0;
    // Filled by find_offer_refusal when there is an offer worth showing beside the message. It
    // starts as null, so a refusal without such an offer leaves the summary with its title alone.
    CONTRACT_OFFER* shown = nullptr;
    const std::string refusal = find_offer_refusal(player, team->team_id, offer_kind, online, &shown);
    if (!refusal.empty())
    {
        // The refused case gets a summary but no editor: the function returns before the grid is
        // made.
        current_offer = shown;
        show_information(refusal.c_str());
        create_offer_summary();
        return;
    }
    if (meet_demand_button != nullptr)
        meet_demand_button->set_enabled(true);
    // From here on the lists and edits show this object's values, and the corrections below are
    // written into it.
    current_offer = player->get_or_create_offer(team->team_id, offer_kind);
    if (current_offer == nullptr)
    {
        create_offer_summary();
        return;
    }
    const LEAGUE* team_league = cobi::league_of(team->league_id);
    // An accepted offer's terms are carried over only while the current offer still has its
    // starting form: one year at exactly the league minimum. With a minimum of 500,000, an offer
    // of one year at 500,000 takes the accepted terms, while one of two years, or of 600,000,
    // keeps its own. The identity test avoids copying an offer onto itself, and without a team
    // league nothing is copied.
    if (const CONTRACT_OFFER* answered = player->find_accepted_offer_from(team->team_id, offer_kind))
        if (answered != current_offer && current_offer->years == 1 && team_league != nullptr &&
            static_cast<uint32_t>(current_offer->salary0) == team_league->rules_minimum_salary)
            current_offer->take_terms(*answered);

    const int32_t R = cobi::row_height();
    const int16_t one[1] = {1};
    const int16_t halves[2] = {1, 1};
    // One entry for each column of a salary line: the season, the amount and the six step buttons.
    // The length must match the count given to set_columns.
    const int16_t salary_columns[8] = {3, 3, 2, 2, 2, 2, 2, 2};
    const int16_t incentive_columns[4] = {3, 1, 1, 1};
    // Right and bottom are the last pixels inside the grid, hence the minus one. With rows of 20
    // and builder_rows of 10 the grid would end at 199, and summary_top would lie at 200 plus the
    // gap.
    auto* grid = new WM_GRID(static_cast<int16_t>(builder_left), 0,
                             static_cast<int16_t>(builder_left + builder_width - 1),
                             static_cast<int16_t>(R * builder_rows - 1), 1, one, static_cast<int16_t>(builder_rows),
                             cobi::style("GRID_BLUE_LINES_FILL_LINES"), cobi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->row_limit = -1;
    const WM_STYLE_SET& label = cobi::style("PANEL_PROFILE_LABEL");
    grid->new_cell_label(0, 0, translate("Define your Contract Offer"), cobi::style("GRID_TITLE_LEFT"));
    // set_columns changes the layout for the cells that follow, so each call has to come before
    // the first cell of the row it is meant for.
    grid->set_columns(2, halves);
    grid->new_cell_label(0, 1, translate("Contract Type"), label);
    WM_LIST_BOX* type = cobi::make_list(CONTRACT_COMMAND_TYPE);
    const LEAGUE* manager_league = cobi::league_of(manager != nullptr ? manager->league_id : 0);
    // The minor league choice appears when the manager's own league has a parent league or when
    // the team has affiliates. The major league choice is there in either case.
    if ((manager_league != nullptr && manager_league->parent_league_id > 0) || team->has_affiliates())
        type->add_item(translate("Minor League Contract"), 0);
    type->add_item(translate("Major League Contract"), 1);
    type->select_value(current_offer->is_major != 0 ? 1 : 0, true);
    grid->set_cell(1, 1, type);
    int32_t row = 2;
    // A minor league offer has no further terms to edit, so its grid ends after the contract type.
    if (current_offer->is_major != 0)
    {
        // The list of years starts at 1 and the salary loop needs at least one pass, so an offer
        // with no years becomes a one-year offer.
        if (current_offer->years == 0)
            current_offer->years = 1;
        // The upper limit protects the table of salary members, which is indexed by year below; a
        // larger number of years would read past its end.
        current_offer->years = static_cast<uint8_t>(std::min<int32_t>(current_offer->years, PLAYER_CONTRACT_MAX_YEARS));
        grid->new_cell_label(0, row, translate("Select the total Number of Years"), label);
        WM_LIST_BOX* years = cobi::make_list(CONTRACT_COMMAND_YEARS);
        for (int32_t y = 1; y <= PLAYER_CONTRACT_MAX_YEARS; ++y)
            years->add_item((std::to_string(y) + translate(" Year") + (y >= 2 ? "s" : "")).c_str(), y);
        years->select_value(current_offer->years, true);
        grid->set_cell(1, row++, years);
        grid->set_columns(1, one);
        grid->new_cell_label(0, row++, translate("Year-by-Year Salary:"), label);
        grid->set_columns(8, salary_columns);
        // The minimum salary and the award names come from the league at the top of the chain. The
        // manager's league is used when there is a manager, otherwise the team's.
        const LEAGUE* top = cobi::top_league(manager != nullptr ? manager->league_id : team->league_id);
        for (int32_t y = 1; y <= current_offer->years; ++y)
        {
            // A reference into the offer itself, so filling a blank salary changes the offer and
            // not just the text on the page. Year 1 is index 0.
            int32_t& salary = current_offer->*player_contract_salary_members[y - 1];
            // A zero counts as not yet set. Year 1 takes the league minimum, capped because the
            // rule is unsigned and the salary is signed; later years copy the year before. The
            // loop must therefore run upwards: 2,000,000, 0, 0 becomes 2,000,000 in all three
            // years. Without a top league the first year stays at 0.
            if (salary == 0)
                salary = y == 1 ? static_cast<int32_t>(top != nullptr ? std::min<uint32_t>(top->rules_minimum_salary,
                                                                                           INT32_MAX)
                                                                      : 0)
                                : current_offer->*player_contract_salary_members[y - 2];
            grid->new_cell_label(0, row,
                                 (std::to_string(current_offer->season_year + y - 1) + translate(" Season:")).c_str(),
                                 label);
            // The year is added to the command, so one callback can tell the lines apart. The
            // command bases must lie further apart than the greatest number of years, or two
            // controls would share a command.
            grid->set_cell(1, row, cobi::make_edit(CONTRACT_COMMAND_SALARY + y, cobi::money(salary)));
            // One step button: its caption, the command to which the year is added, and the
            // highest salary at which the button is switched off. A threshold of -1 marks a raise,
            // which is never switched off here.
            struct STEP
            {
                const char* caption;
                int32_t base;
                int32_t minus_threshold;
            };
            static constexpr STEP steps[6] = {{"+ $1m", CONTRACT_COMMAND_PLUS_1M, -1},
                                              {"+ $100k", CONTRACT_COMMAND_PLUS_100K, -1},
                                              {"+ $10k", CONTRACT_COMMAND_PLUS_10K, -1},
                                              {"- $10k", CONTRACT_COMMAND_MINUS_10K, 9999},
                                              {"- $100k", CONTRACT_COMMAND_MINUS_100K, 99999},
                                              {"- $1m", CONTRACT_COMMAND_MINUS_1M, 999999}};
            for (int16_t i = 0; i < 6; ++i)
            {
                WM_BUTTON* b = grid->new_cell_button(static_cast<int16_t>(2 + i), row, translate(steps[i].caption),
                                                     cobi::style("PANEL_BUTTON_SMALL"), page_handle_callback,
                                                     steps[i].base + y, 0, WM_CLICK_RELEASE);
                // A cut is offered only if the salary can bear it in full. At 10,000 the cut of
                // 10k is still possible and leads to 0; at 9,999 it is off.
                if (b != nullptr && steps[i].minus_threshold >= 0 && salary <= steps[i].minus_threshold)
                    b->set_enabled(false);
            }
            ++row;
        }
        ++row;
        grid->set_columns(2, halves);
        grid->new_cell_label(0, row, translate("No-Trade Clause"), label);
        WM_LIST_BOX* no_trade = cobi::make_list(CONTRACT_COMMAND_NO_TRADE);
        no_trade->add_item(translate("Not included"), 0);
        no_trade->add_item(translate("Include No-Trade Clause"), 1);
        no_trade->select_value(current_offer->no_trade != 0 ? 1 : 0, true);
        grid->set_cell(1, row++, no_trade);
        // An option concerns the last of several years, so a one-year offer does not show it.
        if (current_offer->years > 1)
        {
            grid->new_cell_label(0, row, translate("Last Contract Year Optional?"), label);
            WM_LIST_BOX* option = cobi::make_list(CONTRACT_COMMAND_OPTION);
            option->add_item(translate("No Option"), 0);
            option->add_item(translate("Team Option"), 1);
            option->add_item(translate("Player Option"), 2);
            option->add_item(translate("Mutual Option"), 3);
            // Two flags in the offer become one list value: neither gives 0, team alone 1, player
            // alone 2, both 3. The mutual case is tested first because either single test would
            // also match it.
            const bool t = current_offer->last_year_team_option != 0, p = current_offer->last_year_player_option != 0;
            option->select_value(t && p ? 3 : p ? 2 : t ? 1 : 0, true);
            grid->set_cell(1, row++, option);
        }
        ++row;
        grid->set_columns(1, one);
        grid->new_cell_label(0, row++, translate("Incentives"), cobi::style("GRID_TITLE_LEFT"));
        grid->set_columns(4, incentive_columns);
        // Position 1 picks the pitcher's terms throughout: innings and the pitcher award in place
        // of plate appearances and the hitter award. Each command must stay paired with the field
        // whose value the edit shows, or a typed amount would land in another term.
        const bool pitcher = player->position == 1;
        grid->new_cell_label(0, row,
                             translate(pitcher ? "Minimum Innings for Bonus:" : "Minimum Plate Appearances for Bonus:"),
                             label);
        grid->set_cell(1, row,
                       cobi::make_edit(pitcher ? CONTRACT_COMMAND_MINIMUM_IP : CONTRACT_COMMAND_MINIMUM_PA,
                                       std::to_string(pitcher ? current_offer->minimum_ip : current_offer->minimum_pa)));
        grid->new_cell_label(2, row, translate("Bonus:"), label);
        grid->set_cell(3, row++,
                       cobi::make_edit(pitcher ? CONTRACT_COMMAND_MINIMUM_IP_BONUS : CONTRACT_COMMAND_MINIMUM_PA_BONUS,
                                       cobi::money(pitcher ? current_offer->minimum_ip_bonus
                                                           : current_offer->minimum_pa_bonus)));
        grid->set_columns(2, halves);
        std::string award = pitcher ? (top != nullptr ? top->pitcher_award_name.c_str() : "")
                                    : (top != nullptr ? top->hitter_award_name.c_str() : "");
        grid->new_cell_label(0, row, (std::string(translate("Bonus for ")) + award + ":").c_str(), label);
        grid->set_cell(1, row++,
                       cobi::make_edit(pitcher ? CONTRACT_COMMAND_PITCHER_AWARD_BONUS : CONTRACT_COMMAND_HITTER_AWARD_BONUS,
                                       cobi::money(pitcher ? current_offer->cyyoung_bonus : current_offer->mvp_bonus)));
    }
    frame->add_object(grid, true);
    // Comes last because the code above may have changed years and salaries; composed earlier, the
    // summary would describe the offer before those corrections.
    create_offer_summary();
}

// Replaces the summary box and leaves the editor alone, so it can be called again after a term
// changes. It relies on builder_left and summary_top, which create_player_details must have set
// before.
void PLAYER_CONTRACT_PAGE::create_offer_summary()
{
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || frame == nullptr)
        return;
    if (summary_box != nullptr)
    {
        // The old box leaves the frame first and the pointer is cleared, so that boxes don't pile
        // up at the same place with each call.
        frame->remove_object(summary_box, true, true);
        summary_box = nullptr;
    }
    const int32_t W = frame->get_centre_width();
    const int32_t H = frame->get_centre_height();
    // Keeps the box at least 40 wide in a narrow frame: with builder_left at 200 and W at 220 the
    // right edge is 240 rather than 219. The bottom edge is treated the same way.
    const int32_t right = std::max(builder_left + 40, W - 1);
    const int32_t bottom = std::max(summary_top + 40, H - 1);
    auto* box = new WM_SCRIPT(static_cast<int16_t>(builder_left), static_cast<int16_t>(summary_top),
                              static_cast<int16_t>(right), static_cast<int16_t>(bottom), cobi::style("BOX_STATS"), "");
    box->add_object(new WM_SCRIPT(22, 0, static_cast<int16_t>(right - builder_left - 1), 20, cobi::style("DEFAULT"),
                                  translate("Summary")),
                    true);
    // Stored before the return for a missing offer, so that the next call can find and remove a
    // box that has just a title.
    summary_box = box;
    frame->add_object(box, true);
    summary_text.clear();
    if (current_offer == nullptr)
        return;
    TEAM* team = manager_team();
    const HUMAN_MANAGER* m = db->current_manager;
    // Team and manager may both be null here. Their leagues then come out as null too, and without
    // a manager nobody counts as commissioner.
    const OFFER_SUMMARY summary = compose_offer_summary(
        player, current_offer, offer_kind, team, cobi::league_of(team != nullptr ? team->league_id : 0),
        cobi::league_of(m != nullptr ? m->league_id : 0), m != nullptr && m->is_commissioner());
    summary_text = summary.text;
    // Whether the offer can be submitted is decided anew with each summary, and a team is required
    // on top of the summary's own verdict.
    if (submit_button != nullptr)
        submit_button->set_enabled(team != nullptr && summary.submit_enabled);
    auto* text = new HYPER_TEXT(&get_gui_skin(), 4, 24, static_cast<int16_t>(right - builder_left - 4),
                                static_cast<int16_t>(bottom - summary_top - 4), "BLACK");
    // Names typed by users are shown as they are: only the program's own tags link.
    text->composed_tags_only = true;
    // The tag rule is set before the text goes in, so it already holds when the text is taken
    // over.
    text->set_text(summary.text.c_str());
    box->add_object(text, true);
}
