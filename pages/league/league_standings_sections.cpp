// The sections of the standings page beside its division tables: under each sub-league
// the wild-card race when the league has wild cards, or in a split season the division
// leaders of each half, counted from the world's schedule; in the playoffs and the
// off-season the bracket of every round with the champion across the top; and the leaders
// layout, the twelve leader categories of each sub-league at the edges beside compact
// tables.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_playoffs.h"
#include "model/world/playoff_fixture.h"
#include "model/world/schedule_team_index.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/league/league_leader_box.h"
#include "pages/league/league_standings_page.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace league_standings_sections_impl
{
// The game_type that counts towards the half-season records; games of other types are passed over.
constexpr int16_t REGULAR_SEASON = 0;
// Titles of the columns after the club's name. A table of 5 columns uses the first four, so the
// order matters.
constexpr const char* FULL_TITLES[] = {"W", "L", "PCT", "GB", "G", "Last 10", "Streak", "Magic #"};

// The styles shared by the rows of a section. The members are references, so the style sets must
// outlive the object; it is fetched anew for each section.
struct STYLES
{
    const WM_STYLE_SET& title;
    const WM_STYLE_SET& title_small;
    const WM_STYLE_SET& button;
    const WM_STYLE_SET& number;
};

STYLES styles()
{
    GUI_SKIN& skin = get_gui_skin();
    return {skin.get_style_set("GRID_TITLE"), skin.get_style_set("GRID_TITLE_SMALL_RIGHT"),
            skin.get_style_set("GRID_ENTRY_BUTTON"), skin.get_style_set("GRID_ENTRY_SMALL_RIGHT")};
}

// Writes the caption in column 0 and the value titles beside it, then answers the row where the
// first club goes.
int32_t title_row(WM_GRID* grid, int32_t row, const std::string& title, int32_t columns, const STYLES& s)
{
    grid->new_cell_label(0, row, title.c_str(), s.title);
    for (int16_t c = 0; c < columns - 1; ++c)
        grid->new_cell_label(static_cast<int16_t>(c + 1), row, translate(FULL_TITLES[c]), s.title_small);
    return row + 1;
}

void team_button(WM_GRID* grid, int32_t row, const TEAM& team, const STYLES& s)
{
    grid->new_cell_button(0, row, team.get_name(true).c_str(), s.button, APP_FRAMEWORK::global_handle_callback, -1004,
                          team.team_id, WM_CLICK_RELEASE);
}

int32_t wild_card_table(WM_GRID* grid, LEAGUE& league, int32_t sub_league, int32_t row, int32_t columns)
{
    // The race is selected and sorted from the team records, so these must be brought up to date
    // first. This also changes the games behind that the division tables use, which is why the
    // callers compute them again after the section.
    league.update_standings();
    const std::vector<TEAM*> racing = get_wild_card_race(league, sub_league);
    // Without a club in the race the title is left out too, and the next section can start at the
    // same row.
    if (racing.empty())
        return row;
    const SUB_LEAGUE* sub = league.get_sub_league(sub_league);
    const STYLES s = styles();
    row = title_row(grid, row, std::string(sub->name.c_str()) + translate(" Wild Card"), columns, s);
    for (const TEAM* team : racing)
    {
        TEAM_RECORD last_ten;
        team->compute_record_split(&last_ten, 0, 21, 0);
        // The texts come from the same records the update above filled, so GB here is the distance
        // in the wild-card race. A compact table prints the first four of the eight.
        const std::array<std::string, 8> texts = LEAGUE_STANDINGS_PAGE::get_row_texts(team->record, last_ten);
        team_button(grid, row, *team, s);
        for (int16_t c = 0; c < columns - 1; ++c)
            grid->new_cell_label(static_cast<int16_t>(c + 1), row, texts[static_cast<size_t>(c)].c_str(), s.number);
        ++row;
    }
    return row;
}

int32_t half_tables(WM_GRID* grid, LEAGUE& league, int32_t sub_league, int32_t row, int32_t columns)
{
    const SUB_LEAGUE* sub = league.get_sub_league(sub_league);
    const STYLES s = styles();
    // The rows of one half must be drawn before the next is computed, because both halves keep
    // their figures in the same work_record of each club.
    for (int32_t half = 1; half <= 2; ++half)
    {
        const std::vector<TEAM*> leaders = get_half_season_leaders(league, sub_league, half);
        if (leaders.empty())
            continue;
        std::string caption = translate(" %n Half Leaders");
        // The translated caption decides where the ordinal stands; one without the placeholder is
        // used as it is.
        if (const size_t at = caption.find("%n"); at != std::string::npos)
            caption.replace(at, 2, get_ordinal_number_string(half).c_str());
        row = title_row(grid, row, std::string(sub->name.c_str()) + caption, columns, s);
        for (const TEAM* team : leaders)
        {
            team_button(grid, row, *team, s);
            // The values come from work_record, which get_half_season_leaders has just filled for
            // this half. Only W, L and PCT are written; the cells under the further titles stay
            // without a label.
            grid->new_cell_label(1, row, long_to_temp_string(team->work_record.w).c_str(), s.number);
            grid->new_cell_label(2, row, long_to_temp_string(team->work_record.l).c_str(), s.number);
            grid->new_cell_label(3, row, get_double_string(team->work_record.pct, 3).c_str(), s.number);
            ++row;
        }
    }
    return row;
}
} // namespace league_standings_sections_impl

// Reads the standings as they are and does not compute them. A club whose record has position 0 is
// left out; the rest are copied into a vector in sorted order, which holds pointers to the
// league's own team objects.
std::vector<TEAM*> get_wild_card_race(const LEAGUE& league, int32_t sub_league)
{
    PTRARRAY teams{16};
    league.get_sub_league_teams(&teams, sub_league);
    PTRARRAY racing{16};
    for (int32_t i = 0; i < teams.count; ++i)
        if (static_cast<const TEAM*>(teams.items[i])->record.pos != 0)
            racing.add(teams.items[i]);
    racing.sort(compare_teams_by_games_behind, 1);
    std::vector<TEAM*> out;
    for (int32_t i = 0; i < racing.count; ++i)
        out.push_back(static_cast<TEAM*>(racing.items[i]));
    return out;
}

// Walks each club's games once per call, counts wins and losses of the wanted half and then picks
// one leader per division. Although the league is const, the clubs' sort_value and work_record are
// overwritten, so a second call replaces the results of the first.
std::vector<TEAM*> get_half_season_leaders(const LEAGUE& league, int32_t sub_league, int32_t half)
{
    using namespace league_standings_sections_impl;
    std::vector<TEAM*> leaders;
    const SUB_LEAGUE* sub = league.get_sub_league(sub_league);
    if (sub == nullptr || db == nullptr || db->world == nullptr)
        return leaders;
    // Integer division gives an odd game to the second half: with 141 games the first half is 70,
    // and the second starts at a club's 71st.
    const int32_t games_in_half = league.rules_schedule_games_per_team / 2;
    const PTRARRAY& schedule = db->world->scheduled_games;
    SCHEDULE_TEAM_INDEX& index = db->world->schedule_team_index;
    for (int32_t d = 0; d < sub->divisions.count; ++d)
    {
        const DIVISION* division = sub->get_division(d);
        if (division == nullptr)
            continue;
        PTRARRAY played{8};
        for (int32_t t = 0; t < division->teams.count; ++t)
        {
            TEAM* team = db->get_team(division->get_team_id(t));
            if (team == nullptr)
                continue;
            int32_t wins = 0;
            int32_t losses = 0;
            int32_t counted = 0;
            // Only the club's own games, in the schedule's order.
            const std::vector<int32_t>* own = index.get_positions(schedule, team->team_id);
            const int32_t walked = own != nullptr ? static_cast<int32_t>(own->size()) : schedule.count;
            for (int32_t n = 0; n < walked; ++n)
            {
                // Once the first half is full, later games cannot change the result, so the walk
                // ends. The second half has to run to the end of the schedule.
                if (half == 1 && counted >= games_in_half)
                    break;
                // With the index, n counts the club's own games and has to be turned into a
                // position in the schedule; without it n is that position already.
                const int32_t g = own != nullptr ? (*own)[static_cast<size_t>(n)] : n;
                const auto* game = static_cast<const SCHEDULED_GAME*>(schedule.items[g]);
                // These tests come before the count, so unplayed, deleted or foreign games do not
                // use up a place in the half.
                if (game == nullptr || game->deleted || !game->played || game->league_id != league.league_id ||
                    game->game_type != REGULAR_SEASON ||
                    (game->home_team != team->team_id && game->away_team != team->team_id))
                    continue;
                ++counted;
                // First-half games are counted but not scored, which is how the second half finds
                // its start: with 70 games per half, the game that brings the count to 71 is the
                // first one scored.
                if (half == 2 && counted <= games_in_half)
                    continue;
                // runs1 belongs to the home team and runs0 to the visitors, so the side decides
                // which of the two is the club's own.
                const bool home = game->home_team == team->team_id;
                const int32_t own = home ? game->runs1 : game->runs0;
                const int32_t other = home ? game->runs0 : game->runs1;
                if (own > other)
                    ++wins;
                else
                    ++losses;
            }
            const int32_t games = wins + losses;
            // Rounded thousandths, used to compare the clubs below: 40 wins in 70 games give 571.
            // The test for games avoids a division by zero.
            team->sort_value = games > 0 ? round_to_long(1000.0 * wins / games) : 0;
            // Reset first, so that nothing from an earlier use of the record remains beside the
            // three values set here.
            team->work_record = TEAM_RECORD();
            team->work_record.w = static_cast<int16_t>(wins);
            team->work_record.l = static_cast<int16_t>(losses);
            team->work_record.pct = games > 0 ? static_cast<double>(wins) / games : 0.0;
            // A club without a game in this half cannot lead, even when no other club of its
            // division has played.
            if (games > 0)
                played.add(team);
        }
        // The best percentage leads; among equal ones the lower team id, whatever order
        // the division lists its clubs in.
        TEAM* leader = nullptr;
        for (int32_t i = 0; i < played.count; ++i)
        {
            auto* team = static_cast<TEAM*>(played.items[i]);
            if (leader == nullptr || team->sort_value > leader->sort_value ||
                (team->sort_value == leader->sort_value && team->team_id < leader->team_id))
                leader = team;
        }
        // A division where no club has played adds nothing, so the result can be shorter than the
        // list of divisions and its index is not a division number.
        if (leader != nullptr)
            leaders.push_back(leader);
    }
    return leaders;
}

int32_t draw_standings_section(WM_GRID* grid, LEAGUE* league, int32_t sub_league, int32_t row, int32_t columns)
{
    using namespace league_standings_sections_impl;
    if (grid == nullptr || league == nullptr || league->get_sub_league(sub_league) == nullptr)
        return row;
    // Wild cards take precedence: a split season with wild cards gets the race and no half tables.
    // A league with neither gets no section, and row comes back unchanged.
    if (league->playoffs.num_wild_cards != 0)
        return wild_card_table(grid, *league, sub_league, row, columns);
    if (league->playoffs.split_season)
        return half_tables(grid, *league, sub_league, row, columns);
    return row;
}

// Draws one grid per round from left to right and a last one for the champion. From round to round
// the number of places halves while the height of each doubles, so the columns stay equally tall.
int16_t draw_playoff_bracket(PANEL_FRAME* frame, LEAGUE* league)
{
    if (frame == nullptr || league == nullptr)
        return 0;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = frame->get_content();
    const int32_t W = centre->width;
    const int32_t H = centre->height;
    const int32_t gap = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    int32_t row = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    if (row <= 0)
        row = 20;
    // The league's series records hold ten rounds at most; a larger round count (a
    // damaged or hand-made save) would ask for a grid of millions of rows.
    const int32_t rounds = std::clamp<int32_t>(league->playoffs.max_round, 0, PLAYOFF_SERIES_COLUMNS);
    // The champion needs a column too, hence one more than the rounds. A width of 1000, 3 rounds
    // and a gap of 10 give columns of 240 starting at 0, 250 and 500, with the champion from 750.
    const int32_t column_width = W / (rounds + 1) - gap;
    // The team places of the first round: 3 rounds give 8 places in 4 series, and with the title a
    // height of 9 rows.
    int32_t slots = power_of_two(rounds);
    int32_t height = row * (slots + 1);
    // Keeps 100 of the frame's height for the standings below.
    if (height > H - 100)
        height = H - 100;
    // On a screen too small for that the bracket still stands, each place in its row.
    if (height < row)
        height = row;
    const WM_STYLE_SET& blue = skin.get_style_set("GRID_BLUE");
    const WM_STYLE_SET& blank_bar = skin.get_style_set("BLANK");
    const WM_STYLE_SET& title = skin.get_style_set("GRID_TITLE");
    const WM_STYLE_SET& empty = skin.get_style_set("GRID_ENTRY");
    constexpr int16_t ONE_COLUMN[] = {1};
    constexpr int16_t NAME_AND_WINS[] = {4, 1};
    // The name is empty without a database; the team id is passed to the global handler either
    // way.
    auto button = [](WM_GRID* grid, int16_t column, int32_t at, int32_t team_id, const WM_STYLE_SET& style)
    {
        grid->new_cell_button(column, at, db != nullptr ? db->get_team_name(team_id, false).c_str() : "", style,
                              APP_FRAMEWORK::global_handle_callback, -1004, team_id, WM_CLICK_RELEASE);
    };
    int32_t x = 0;
    int32_t multiplier = 1;
    for (int32_t r = 0; r < rounds; ++r)
    {
        // The order of the fixtures in the league's list decides the place in the bracket: the
        // first one found for a round takes the top two rows.
        std::vector<const PLAYOFF_FIXTURE*> series;
        for (int32_t i = 0; i < league->playoff_fixtures.count; ++i)
        {
            const auto* fixture = static_cast<const PLAYOFF_FIXTURE*>(league->playoff_fixtures.items[i]);
            if (fixture != nullptr && fixture->round == r)
                series.push_back(fixture);
        }
        auto* grid = new WM_GRID(static_cast<int16_t>(x), 0, static_cast<int16_t>(x + column_width),
                                 static_cast<int16_t>(height), 1, ONE_COLUMN, static_cast<int16_t>(slots + 1), blue,
                                 blank_bar, nullptr, 0, 0);
        // The first of ten rounds has 1,024 rows of places below its title.
        grid->row_limit = std::max(grid->row_limit, slots + 1);
        grid->set_row_height(static_cast<int16_t>(row));
        // The limit on rounds is a different constant from the number of names, so the index is
        // checked before a name is read.
        grid->new_cell_label(0, 0, r < PLAYOFF_ROUNDS ? league->playoffs.round_names[r].c_str() : "", title);
        // The title row keeps the plain height; the rows after it get the round's own. With 3
        // rounds and a row of 20 these are 20, 40 and 80, and 8, 4 and 2 places all add up to 160.
        grid->set_row_height(static_cast<int16_t>(multiplier * row));
        multiplier *= 2;
        // Switched after the title, which is placed while the grid has a single column; the places
        // below need one for the team and one for its wins.
        grid->set_columns(2, NAME_AND_WINS);
        // From places to series: the grid above was sized with the old value, and the halved one
        // is also the number of places in the next round.
        slots /= 2;
        for (int32_t k = 0; k < slots; ++k)
        {
            // Row 0 is the title, so series 0 takes rows 1 and 2 and series 1 takes rows 3 and 4.
            const int32_t first = 2 * k + 1;
            // A round whose series are not all known still fills its places with blank cells.
            // Series beyond the number of slots are not drawn.
            if (static_cast<size_t>(k) < series.size())
            {
                const PLAYOFF_FIXTURE& s = *series[static_cast<size_t>(k)];
                const WM_STYLE_SET& name_style =
                    skin.get_style_set(k % 2 == 1 ? "GRID_ENTRY_BUTTON_CYAN" : "GRID_ENTRY_BUTTON_BLUE");
                const WM_STYLE_SET& number_style = skin.get_style_set(k % 2 == 1 ? "GRID_ENTRY_CYAN" : "GRID_ENTRY_BLUE");
                button(grid, 0, first, static_cast<int32_t>(s.team_id0), name_style);
                grid->new_cell_label(1, first, long_to_temp_string(s.result0).c_str(), number_style);
                button(grid, 0, first + 1, static_cast<int32_t>(s.team_id1), name_style);
                grid->new_cell_label(1, first + 1, long_to_temp_string(s.result1).c_str(), number_style);
            }
            else
                for (int32_t line = first; line <= first + 1; ++line)
                    for (int16_t c = 0; c < 2; ++c)
                        grid->new_cell_label(c, line, " ", empty);
        }
        frame->add_object(grid, true);
        x += column_width + gap;
    }
    // After the loop slots is 1 and multiplier is 2 to the power of the rounds, so the single
    // place is as tall as a whole round. With no rounds at all this grid takes the full width.
    auto* champion = new WM_GRID(static_cast<int16_t>(x), 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(height),
                                 1, ONE_COLUMN, static_cast<int16_t>(slots + 1), blue, blank_bar, nullptr, 0, 0);
    champion->set_row_height(static_cast<int16_t>(row));
    champion->new_cell_label(0, 0, translate("WINNER"), title);
    champion->set_row_height(static_cast<int16_t>(multiplier * row));
    const int32_t winner = league->playoffs.winner;
    // A winner of 0 means none yet. An id that no longer finds a team also leaves the place blank.
    if (winner != 0 && db != nullptr && db->get_team(winner) != nullptr)
        button(champion, 0, 1, winner, skin.get_style_set("GRID_ENTRY_BUTTON"));
    else
        champion->new_cell_label(0, 1, " ", empty);
    frame->add_object(champion, true);
    return static_cast<int16_t>(height);
}

// Works in two passes, first the leaders boxes at the edges, then the compact tables between them.
// The true at the end tells create_page not to draw the full tables as well.
bool draw_standings_leaders_layout(PANEL_FRAME* frame, LEAGUE* league, int16_t top)
{
    if (frame == nullptr || league == nullptr)
        return false;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = frame->get_content();
    const int32_t W = centre->width;
    const int32_t H = centre->height;
    const int32_t gap = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    int32_t row_height = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    if (row_height <= 0)
        row_height = 20;
    const int32_t half = W / 2 - gap / 2;
    constexpr int32_t BOX_WIDTH = 150;
    constexpr int16_t ONE_COLUMN[] = {1};
    // The leaders boxes at the edges, one per sub-league (later ones where the second is).
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
    {
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        const int32_t left = s == 0 ? 0 : W - BOX_WIDTH;
        auto* box = new WM_SCRIPT(static_cast<int16_t>(left), top, static_cast<int16_t>(left + BOX_WIDTH),
                                  static_cast<int16_t>(H - 1), skin.get_style_set("BOX_STATS"), "");
        // The title and background are placed inside the box, so they are measured from its own
        // size and not from the frame's.
        const int32_t box_width = box->width;
        const int32_t box_height = box->height;
        const std::string caption = std::string(sub->name.c_str()) + " " + translate("Leaders");
        auto* title = new WM_SCRIPT(22, 1, static_cast<int16_t>(box_width - 2), 19, skin.get_style_set("DEFAULT"),
                                    caption.c_str());
        title->label_flags = WM_LABEL_LEFT;
        auto* background = new WM_SCRIPT(2, 22, static_cast<int16_t>(box_width - 2), static_cast<int16_t>(box_height - 2),
                                          skin.get_style_set("WHITE_TRANSPARENT_BACKGROUND"), "");
        box->add_object(title, true);
        box->add_object(background, true);
        frame->add_object(box, true);
        // Rows per category: a ninth of the background's height each when that is more
        // than 32, twelve categories sharing them; else 33 rows of two each.
        const int32_t v = background->height / 9;
        // A background 540 high gives 60 rows and 5 per category; one 270 high gives 30, too few,
        // and falls back to 33 rows with 2 per category.
        const int32_t shown_rows = v > 32 ? v : 33;
        const int32_t per_category = v > 32 ? v / 12 : 2;
        auto* grid = new WM_GRID(2, 2, static_cast<int16_t>(background->width - 4),
                                 static_cast<int16_t>(background->height - 2), 1, ONE_COLUMN,
                                 static_cast<int16_t>(shown_rows), skin.get_style_set("GRID_WHITE_FILL_LINES"),
                                 skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
        add_league_leader_categories(grid, *league, s, per_category, LEADER_NAMES_BUTTONS);
        grid->update_visible_rows();
        background->add_object(grid, true);
    }
    // The compact tables between them.
    constexpr int16_t COMPACT_WIDTHS[] = {14, 2, 2, 3, 3};
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
    {
        // The tables keep 4 clear of the boxes. With a width of 1000 and a gap of 10 the first
        // runs from 154 to 495 and the second from 505 to 846, while the right box starts at 850.
        const int32_t left = s == 0 ? BOX_WIDTH + 4 : half + gap;
        auto* grid = new WM_GRID(static_cast<int16_t>(left), top, static_cast<int16_t>(left + half - (BOX_WIDTH + 4)),
                                 static_cast<int16_t>(H - 1), 5, COMPACT_WIDTHS,
                                 static_cast<int16_t>((H - top) / row_height), skin.get_style_set("GRID_BLUE"),
                                 skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
        // The 5 columns here must match the grid's own count and the section's below, since all
        // three decide how many cells a row gets.
        const int32_t row = add_standings_division_rows(grid, league, s, 0, 5);
        draw_standings_section(grid, league, s, row, 5);
        // The section may have replaced the division games behind, which the next sub-league's
        // rows are sorted by.
        league->compute_games_behind();
        grid->update_visible_rows();
        frame->add_object(grid, true);
    }
    return true;
}
