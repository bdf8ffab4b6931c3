// The contract page's left column: the player's personal details, then the contract he
// has now. It also places the builder and the summary beside and below it.
#include <algorithm>
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/coach/player_contract_page.h"
#include "pages/coach/player_contract_page_commands.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/vocabulary_texts.h"

namespace contract_player_details_impl
{
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Returns the fallback for a constant of zero or below. The row height obtained here is later used
// as a divisor, so it must never be zero.
int32_t constant(const char* name, int32_t fallback)
{
    const int32_t v = get_gui_skin().get_constant(name);
    return v > 0 ? v : fallback;
}

// The result is a string of its own, independent of what format_money returned; without a database
// it is the bare number.
std::string money(int32_t amount)
{
    return db != nullptr ? db->format_money(amount, true).c_str() : std::to_string(amount);
}
} // namespace contract_player_details_impl

namespace cpdi = contract_player_details_impl;

// Sets the page's layout fields and then adds two grids: the personal details at the top left and
// the present contract below them. The offer builder and the scouting report both call it first,
// because they place their own panels by these fields. If there is no player or no frame it
// returns early and the fields keep their former values.
void PLAYER_CONTRACT_PAGE::create_player_details()
{
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || frame == nullptr)
        return;
    const int32_t W = frame->get_centre_width();
    const int32_t H = frame->get_centre_height();
    const int32_t g = cpdi::constant("MIDDLE_AREA_PANEL_X_GAP", 4);
    const int32_t vg = cpdi::constant("MIDDLE_AREA_PANEL_Y_GAP", 4);
    const int32_t R = cpdi::constant("PROFILE_PANEL_ROW_HEIGHT", 20);
    // The left column takes a third of the width less one gap, and the builder gets the rest. With
    // W at 1200 and a gap of 4, details_width is 396, builder_left 400 and builder_width 800. The
    // lower limit of 40 keeps the sizes positive in a very small frame.
    details_width = std::max(40, W / 3 - g);
    builder_rows = CONTRACT_PAGE_ROWS;
    builder_left = details_width + g;
    builder_width = std::max(40, W - builder_left);
    // Shared by the contract grid on the left and the summary on the right, which therefore start
    // at the same height, one gap below the builder's last row.
    summary_top = builder_rows * R + vg;

    const int16_t halves[2] = {1, 1};
    // Room for 18 rows. The title and at most ten lines are used, so a few more details can be
    // added before the grid is full.
    auto* details = new WM_GRID(0, 0, static_cast<int16_t>(details_width - 1), static_cast<int16_t>(R * 18 - 1), 2,
                                halves, 18, cpdi::style("GRID_BLUE_LINES_FILL_LINES"), cpdi::style("TABLE_SCROLLBAR"),
                                nullptr, 0, 0);
    const WM_STYLE_SET& label = cpdi::style("PANEL_PROFILE_LABEL");
    const WM_STYLE_SET& value = cpdi::style("GRID_ENTRY_RIGHT");
    const int16_t one[1] = {1};
    // The title takes the whole width as a single column; the layout returns to two columns before
    // the first caption and value.
    details->set_columns(1, one);
    details->new_cell_label(0, 0, translate("Personal Details"), cpdi::style("GRID_TITLE_LEFT"));
    details->set_columns(2, halves);
    int32_t row = 1;
    // Writes one caption and value and moves on to the next row, so the order of the calls is the
    // order on the page. The caption is translated here, but the text is shown as given: a caller
    // with fixed wording has to translate it first, as the No Team case does.
    const auto add = [&](const char* caption, const std::string& text)
    {
        details->new_cell_label(0, row, translate(caption), label);
        details->new_cell_label(1, row, text.c_str(), value);
        ++row;
    };
    add("First Name", player->get_first_name());
    add("Last Name", player->get_last_name());
    add("Nickname", player->get_nick_name());
    add("Uniform Number", std::to_string(static_cast<unsigned>(player->uniform_number)));
    add("Age", std::to_string(player->age));
    add("Bats", get_hand_string(static_cast<uint8_t>(player->bats), true).c_str());
    add("Throws", get_hand_string(static_cast<uint8_t>(player->throws), true).c_str());
    std::string position = get_position_string(player->position, true).c_str();
    // Pitchers also get their role in brackets after the position; for others the role is left
    // out.
    if (player->position == 1)
        position += std::string(" (") + get_pitcher_role_string(player->role, true).c_str() + ")";
    add("Position", position);
    // A team id of 0 and an id that leads to no team both end in the No Team line.
    const TEAM* club = player->team_id > 0 ? db->get_team(player->team_id) : nullptr;
    if (club != nullptr)
    {
        std::string text = db->get_team_name(club->team_id, true).c_str();
        const LEAGUE* league = db->get_league(club->league_id);
        text += std::string(" (") + db->get_league_abbr(club->league_id).c_str();
        // The level is added for leagues whose level is not 1, and only when the league was found;
        // the abbreviation stands in the brackets in either case.
        if (league != nullptr && league->league_level != 1)
            text += std::string(", ") + get_league_level_string(league->league_level, true).c_str();
        text += ")";
        add("Team", text);
    }
    else
        add("Team", translate("No Team"));
    // This line depends on the world's morale setting. It is the last one, so leaving it out makes
    // no gap.
    if (db->world != nullptr && db->world->morale_system != 0)
        add("Morale", translate(get_contract_mood_word(player->calculate_morale())));
    frame->add_object(details, true);

    // The contract he has now.
    const int32_t top = summary_top;
    // Half of what lies right of the details, less one gap. With W at 1200 and details_width at
    // 396 this is 398, so the grid ends at 397, just short of the summary at 400.
    const int32_t width = std::max(40, (W - details_width) / 2 - g);
    // In a low frame H - top can be small or negative, so the grid is kept at least one row high
    // and has at least one row. Normally the division rounds down: H 710, top 600 and rows of 20
    // give 5 rows.
    auto* grid = new WM_GRID(0, static_cast<int16_t>(top), static_cast<int16_t>(width - 1),
                             static_cast<int16_t>(std::max(top + R, H - 1)), 1, one,
                             static_cast<int16_t>(std::max(1, (H - top) / R)),
                             cpdi::style("GRID_BLUE_LINES_FILL_LINES"), cpdi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->new_cell_label(0, 0, translate("Contract Information"), cpdi::style("GRID_TITLE_LEFT"));
    const PLAYER_CONTRACT& c = player->contract;
    // Free agency is tested first, so a free agent shows no terms even if his contract record
    // still holds some. A minor league contract has a single line, and only a major league one
    // goes on to years and money.
    if (player->free_agent != 0)
        grid->new_cell_label(0, 1, translate("Free Agent!"), cpdi::style("GRID_ENTRY"));
    else if (c.is_major == 0)
        grid->new_cell_label(0, 1, translate("Minor League Contract"), cpdi::style("GRID_ENTRY"));
    else
    {
        grid->set_columns(2, halves);
        int32_t r = 1;
        // Unlike the helper for the personal details, this one expects a finished caption, because
        // the season lines build theirs from a year and a translated word.
        const auto line = [&](const std::string& caption, const std::string& text)
        {
            grid->new_cell_label(0, r, caption.c_str(), label);
            grid->new_cell_label(1, r, text.c_str(), value);
            ++r;
        };
        line(translate("Contract Type"), translate("Major League Contract"));
        // The first season counts as a contract year, hence the minus one: a contract of 3 years
        // from 2030 expires after 2032.
        line(translate("Expires"), std::string(translate("After ")) + std::to_string(c.season_year + c.years - 1) +
                                       translate(" Season"));
        line(translate("Signed prior to"), std::to_string(c.season_year) + translate(" Season"));
        line(translate("Total Value when signed"), cpdi::money(c.get_total_value()));
        line(translate("Total Years when signed"),
             std::to_string(c.years) + translate(c.years == 1 ? " Year" : " Years"));
        grid->set_columns(1, one);
        grid->new_cell_label(0, r++, translate("Remaining Salaries"), cpdi::style("GRID_TITLE_LEFT"));
        grid->set_columns(2, halves);
        // The salary table has PLAYER_CONTRACT_MAX_YEARS entries, so the loop stops there even if
        // the contract names more years.
        const int32_t years = std::min<int32_t>(c.years, PLAYER_CONTRACT_MAX_YEARS);
        // current_year counts from 0, so seasons already played are skipped. With season_year
        // 2030, years 3 and current_year 1, the lines are 2031 and 2032. If current_year has
        // reached years, the heading stands alone.
        for (int32_t y = c.current_year; y < years; ++y)
        {
            // The last year names its option; every line keeps one blank before the money.
            const char* option = nullptr;
            // Options belong to the final year alone. Both flags together mean a mutual option and
            // must be tested before each flag by itself.
            if (y == years - 1)
                option = c.last_year_team_option != 0 && c.last_year_player_option != 0 ? "Mutual Opt."
                         : c.last_year_team_option != 0                                 ? "Team Opt."
                         : c.last_year_player_option != 0                              ? "Player Opt."
                                                                                        : nullptr;
            std::string tag;
            // Most lines have no option, so the pointer is checked before it is translated and
            // appended.
            if (option != nullptr)
                tag.append(translate(option));
            tag.push_back(' ');
            tag.append(cpdi::money(c.*player_contract_salary_members[y]));
            line(std::to_string(c.season_year + y) + translate(" Season"), tag);
        }
    }
    frame->add_object(grid, true);
}
