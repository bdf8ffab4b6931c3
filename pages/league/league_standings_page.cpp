/*
 * Builds the page with the current league's standings, as full division tables or in the leaders
 * layout. create_page brings the games behind up to date, makes the frame and title, puts the
 * bracket on top in two of the league's states and then picks the layout from a static switch. A
 * click on the check box changes that switch and asks for a rebuild, so the layout is chosen in
 * one place. The optional parts are reached through a shared table of function pointers. Drawing
 * them can leave other standings in the team records, so the division figures are computed again
 * afterwards.
 */
#include "pages/league/league_standings_page.h"

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "pages/league/league_page_frame.h"
#include "platform/app_hooks.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"

namespace league_standings_page_impl
{
// The club's name comes first, then the eight values in the order of column_titles; the two arrays
// must stay in step.
constexpr int16_t column_widths[9] = {14, 2, 2, 3, 3, 2, 4, 4, 4};
constexpr const char* column_titles[8] = {"W", "L", "PCT", "GB", "G", "Last 10", "Streak", "Magic #"};
constexpr int16_t NO_MAGIC_NUMBER = 1000;

// Returning a std::string copies the characters, so two results can be joined in one expression,
// as the Last 10 text does.
std::string whole(int32_t n)
{
    return long_to_temp_string(n).c_str();
}
} // namespace league_standings_page_impl

namespace lspi = league_standings_page_impl;

bool LEAGUE_STANDINGS_PAGE::show_leaders = false;

STANDINGS_PAGE_HOOKS& standings_page_hooks()
{
    // Built once, on the first call. The reference is to the one shared object, so a hook changed
    // through it holds for later pages too.
    static STANDINGS_PAGE_HOOKS hooks = []
    {
        STANDINGS_PAGE_HOOKS built;
        built.draw_bracket = draw_playoff_bracket;
        built.draw_leaders_layout = draw_standings_leaders_layout;
        // The hook has no column count, so this wrapper supplies the 9 of the full tables. It
        // captures nothing, which is what lets it convert to a plain function pointer.
        built.draw_sub_league_tail = [](WM_GRID* grid, LEAGUE* league, int32_t sub_league, int32_t row)
        { return draw_standings_section(grid, league, sub_league, row, 9); };
        return built;
    }();
    return hooks;
}

LEAGUE_STANDINGS_PAGE::LEAGUE_STANDINGS_PAGE() : PAGE_BASE(PAGE_ID), user_id(1) {}

// A league id read from the link becomes the current league, because create_page takes its league
// from there and not from user_id. When the read fails the current league stays as it was.
LEAGUE_STANDINGS_PAGE::LEAGUE_STANDINGS_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    if (read_league_link_long(link, "LEAGUE_STANDINGS_PAGE", "user id", &user_id))
        set_current_league_id(user_id);
    else
        user_id = -1;
}

WM_RESULT_CODE LEAGUE_STANDINGS_PAGE::monitor()
{
    // A pass that served the help ends here, without the base class's own handling.
    if (serve_league_page_help(PAGE_ID, 0))
        return WM_RESULT_NOTHING;
    return PAGE_BASE::monitor();
}

WM_RESULT_CODE LEAGUE_STANDINGS_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t)
{
    if (command != COMMAND_SHOW_LEADERS)
        return WM_RESULT_NOTHING;
    // The check box's own buttons report the click; the box holds the state.
    show_leaders = leaders_box != nullptr ? leaders_box->checked : !show_leaders;
    (void)object;
    // The layout is picked in create_page, so the new value of the switch shows only once the page
    // is built again.
    if (manager != nullptr)
        manager->request_rebuild(static_cast<int16_t>(area));
    return WM_RESULT_NOTHING;
}

bool LEAGUE_STANDINGS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // The key must match the one the link constructor reads, or the page would not find its league
    // again.
    write_league_link_long(link, "LEAGUE_STANDINGS_PAGE", "write_to_page_link", "user id", user_id);
    return true;
}

std::array<std::string, 8> LEAGUE_STANDINGS_PAGE::get_row_texts(const TEAM_RECORD& r, const TEAM_RECORD& last)
{
    std::array<std::string, 8> t;
    t[0] = lspi::whole(r.w);
    t[1] = lspi::whole(r.l);
    t[2] = get_double_string(r.pct, 3).c_str();
    // Level clubs get a dash, whole numbers lose their decimal and halves keep one: 0.0 gives "-",
    // 3.0 gives "3" and 2.5 gives "2.5".
    if (r.gb == 0.0)
        t[3] = "-";
    else if (r.gb == static_cast<double>(round_to_long(&r.gb)))
        t[3] = lspi::whole(round_to_long(&r.gb));
    else
        t[3] = get_double_string(r.gb, 1).c_str();
    t[4] = lspi::whole(r.w + r.l);
    t[5] = lspi::whole(last.w) + "-" + lspi::whole(last.l);
    // The sign carries the kind of streak: 4 gives "W4", -3 gives "L3", and 0 leaves the cell
    // blank.
    if (r.streak > 0)
        t[6] = "W" + lspi::whole(r.streak);
    else if (r.streak < 0)
        t[6] = "L" + lspi::whole(-r.streak);
    else
        t[6] = " ";
    // The marker value is tested first, since it would otherwise print as 1000. After that 0 or
    // less reads "Clinched" and 5 reads "5".
    if (r.magic_number == lspi::NO_MAGIC_NUMBER)
        t[7] = " ";
    else if (r.magic_number < 1)
        t[7] = "Clinched";
    else
        t[7] = lspi::whole(r.magic_number);
    return t;
}

void LEAGUE_STANDINGS_PAGE::create_page()
{
    // Cleared first because the early returns below leave the page without a check box, and
    // handle_page tests this pointer before reading its state.
    leaders_box = nullptr;
    user_id = get_current_league_id();
    LEAGUE* league = get_current_league();
    if (league != nullptr)
        league->compute_games_behind();
    const std::string title =
        (league != nullptr ? std::string(league->name.c_str()) : std::string()) + " Standings";
    panel_frame =
        make_league_page_frame(this, "LEAGUE_STANDINGS_PAGE::create_page - unable to create panel frame",
                               title.c_str(), nullptr, 0, -1, 0, nullptr);
    if (league == nullptr)
    {
        show_league_gone(panel_frame, "LEAGUE_STANDINGS_PAGE::create_page - invalid league ID");
        set_league_page_title(this, nullptr, title.c_str(), " ", title.c_str());
        return;
    }
    if (!set_league_page_title(this, league, title.c_str(), " ", title.c_str()))
    {
        error_msgbox("LEAGUE_STANDINGS_PAGE::create_page - unable to set title");
        return;
    }
    GUI_SKIN& skin = get_gui_skin();
    leaders_box =
        new WM_CHECK_BOX(0, 0, skin.get_style_set("GAME_CHECK_BOX"), translate("Show League Leaders"),
                         page_handle_callback, COMMAND_SHOW_LEADERS, 0);
    leaders_box->set_checked(show_leaders);
    panel_frame->add_title_object(leaders_box);

    int16_t top = 0;
    const STANDINGS_PAGE_HOOKS& hooks = standings_page_hooks();
    // The tables start below the bracket: a bracket 180 high with a gap of 10 gives a top of 220.
    // In other states top stays 0.
    if ((league->league_state == 3 || league->league_state == 4) && hooks.draw_bracket != nullptr)
    {
        const int16_t gap = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_X_GAP"));
        top = static_cast<int16_t>(hooks.draw_bracket(panel_frame, league) + 4 * gap);
    }
    // The full tables are the fallback for three cases: the switch is off, no leaders hook is set,
    // or the hook answers false.
    if (!show_leaders || hooks.draw_leaders_layout == nullptr ||
        !hooks.draw_leaders_layout(panel_frame, league, top))
        create_full_tables(league, top);
    league->compute_games_behind();
}

void LEAGUE_STANDINGS_PAGE::create_full_tables(LEAGUE* league, int16_t top)
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t gap = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    int16_t row_height = static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    if (row_height <= 0)
        row_height = 20;
    // Two halves with one gap between them: a width of 1000 and a gap of 10 give 495, so the
    // tables run from 0 to 495 and from 505 to 1000.
    const int16_t half = static_cast<int16_t>(W / 2 - gap / 2);
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
    {
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        if (sub == nullptr)
            continue;
        const int16_t left = static_cast<int16_t>(s == 0 ? 0 : half + gap);
        auto* grid = new WM_GRID(left, top, static_cast<int16_t>(left + half), static_cast<int16_t>(H - 1), 9,
                                 lspi::column_widths, static_cast<int16_t>((H - top) / row_height),
                                 skin.get_style_set("GRID_BLUE"), skin.get_style_set("TABLE_SCROLLBAR"),
                                 nullptr, 0, 0);
        // The tail continues at the row after the last club, so the division rows must be added
        // first.
        const int32_t row = add_standings_division_rows(grid, league, s, 0, 9);
        if (standings_page_hooks().draw_sub_league_tail != nullptr)
            standings_page_hooks().draw_sub_league_tail(grid, league, s, row);
        // The tail may have left wild-card figures in the records, and the next sub-league's
        // division rows are sorted and printed from them.
        league->compute_games_behind();
        grid->update_visible_rows();
        panel_frame->add_object(grid, true);
    }
}

// Expects the division games behind to be current, and at most 9 columns, as there are eight
// titles and texts to draw from. A null grid or unknown sub-league hands row back unchanged.
int32_t add_standings_division_rows(WM_GRID* grid, LEAGUE* league, int32_t sub_league, int32_t row, int32_t columns)
{
    const SUB_LEAGUE* sub = league != nullptr ? league->get_sub_league(sub_league) : nullptr;
    if (grid == nullptr || sub == nullptr)
        return row;
    GUI_SKIN& skin = get_gui_skin();
    const WM_STYLE_SET& title_style = skin.get_style_set("GRID_TITLE");
    const WM_STYLE_SET& title_small = skin.get_style_set("GRID_TITLE_SMALL_RIGHT");
    const WM_STYLE_SET& entry_button = skin.get_style_set("GRID_ENTRY_BUTTON");
    const WM_STYLE_SET& entry_small = skin.get_style_set("GRID_ENTRY_SMALL_RIGHT");
    const int16_t values = static_cast<int16_t>(columns - 1);
    PTRARRAY teams(10);
    for (int32_t d = 0; d < sub->divisions.count; ++d)
    {
        const DIVISION* division = sub->get_division(d);
        if (division == nullptr)
            continue;
        std::string header = sub->name.length() > 0 ? std::string(sub->name.c_str()) + " " : std::string();
        header += translate(division->name.c_str());
        grid->new_cell_label(0, row, header.c_str(), title_style);
        for (int16_t c = 0; c < values; ++c)
            grid->new_cell_label(static_cast<int16_t>(c + 1), row, translate(lspi::column_titles[c]), title_small);
        ++row;
        league->get_division_teams(&teams, sub_league, d);
        // Walked from the end so that removing a club does not shift the ones still to be checked.
        for (int32_t i = teams.count - 1; i >= 0; --i)
            if (league->sits_out_shown_season(*static_cast<const TEAM*>(teams.items[i])))
                teams.remove_at(i);
        teams.sort(compare_teams_by_games_behind, 1);
        for (int32_t i = 0; i < teams.count; ++i)
        {
            const TEAM* team = static_cast<const TEAM*>(teams.items[i]);
            TEAM_RECORD last_ten;
            // Last 10 is the sixth value, so a table of 5 columns, with four values, skips this
            // computation and never shows the text made from the empty record.
            if (values > 4)
                team->compute_record_split(&last_ten, 0, 21, 0);
            const std::array<std::string, 8> texts = LEAGUE_STANDINGS_PAGE::get_row_texts(team->record, last_ten);
            grid->new_cell_button(0, row, team->get_name(true).c_str(), entry_button,
                                  APP_FRAMEWORK::global_handle_callback, -1004, team->team_id, WM_CLICK_RELEASE);
            for (int16_t c = 0; c < values; ++c)
                grid->new_cell_label(static_cast<int16_t>(c + 1), row, texts[static_cast<size_t>(c)].c_str(),
                                     entry_small);
            ++row;
        }
    }
    return row;
}
