// The Champions tab of the league history page: the year menu of the seasons with a
// history record, the champion's panel in its colours above the trophy, and the cards of
// its manager and of the players on its roster when the season ended.
#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_comparators.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "pages/league/league_history_page.h"
#include "platform/include/colour.h"
#include "platform/translation.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace league_champions_tab_impl
{
// Shows the champion of the selected year, found by two lookups: the league's history record names
// the winning team, and that team's own record for the year supplies the record, score, manager
// and roster. create_champions_tab drives everything, from the year menu and the coloured panel to
// a grid of cards, and the other functions supply lookups, texts and widgets for it. Every card
// starts in make_card, which returns the card and hands its inner grid back to be filled. Players
// must have their records loaded before their cards are made, because the position and the
// season's figures are taken from them.
constexpr int16_t CARD_RIGHT = 236;
// The card's edges are repeated as literals in create_champions_tab: the columns of -236 and the
// row height of 60 must change along with them.
constexpr int16_t CARD_BOTTOM = 60;
constexpr int16_t BAND_BOTTOM = 120;

// Takes a colour packed as 0xRRGGBB and passes 255 as its alpha: 0x1A2B3C becomes 255, 26, 43, 60.
// The cast to unsigned keeps the shifts well defined for a negative value, and whatever is in the
// top byte is dropped.
COLOUR opaque(int32_t rgb)
{
    const auto c = static_cast<uint32_t>(rgb);
    return make_colour(255, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// Returns a pointer into the league's own history, or null when the year has no record. Null
// entries are skipped and the first match wins.
const LEAGUE_HISTORY* find_season(const LEAGUE& league, int32_t year)
{
    for (int32_t i = 0; i < league.history.count; ++i)
        if (const auto* entry = static_cast<const LEAGUE_HISTORY*>(league.history.items[i]);
            entry != nullptr && entry->year == year)
            return entry;
    return nullptr;
}

const TEAM_HISTORY* find_team_season(const TEAM& team, int32_t year)
{
    for (int32_t i = 0; i < team.team_histories.count; ++i)
        if (const auto* entry = static_cast<const TEAM_HISTORY*>(team.team_histories.items[i]);
            entry != nullptr && entry->year == year)
            return entry;
    return nullptr;
}

// With a null parent the widget is left unattached and the caller must add it. The returned
// pointer also lets callers set the colours afterwards.
WM_SCRIPT* label(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* style,
                 const std::string& text)
{
    auto* l = new WM_SCRIPT(x1, y1, x2, y2, get_gui_skin().get_style_set(style), text.c_str());
    if (parent != nullptr)
        parent->add_object(l, true);
    return l;
}

// Copies the pixels, so the source may go away once this returns; make_card relies on that for its
// local image. A null or empty source still gives a widget that keeps its place, only without a
// picture.
WM_IMAGE* picture(int16_t x, int16_t y, int16_t w, int16_t h, const IMAGE* source)
{
    auto* image = new WM_IMAGE(x, y, w, h, true, nullptr, 0, 0, 0);
    if (source != nullptr && source->get_width() > 0 && source->get_height() > 0)
    {
        image->image.set_size(source->get_width(), source->get_height());
        image->image.blit(source, 0, 0, 0, 0, source->get_width(), source->get_height(), BLIT_MODE_COPY);
    }
    return image;
}

// The white card with the person's picture and the one-column grid right of it.
WM_SCRIPT* make_card(PERSON* person, int16_t grid_right_gap, WM_GRID** grid_out)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* card = new WM_SCRIPT(0, 0, CARD_RIGHT, CARD_BOTTOM, skin.get_style_set("WHITE_BACKGROUND"), "");
    // Without a person the image stays empty and the card shows no picture, but its layout is
    // unchanged.
    IMAGE face;
    if (person != nullptr)
        APP_FRAMEWORK::load_person_picture(person, &face, true);
    card->add_object(picture(0, 0, 40, 60, &face), true);
    const int16_t one[1] = {1};
    // The picture takes 40 pixels, and the grid starts 4 further right. For a player's card, with
    // a gap of 2, its right edge is 236 + 1 - 2 = 235 and its bottom edge 60 + 1 - 4 = 57.
    auto* grid = new WM_GRID(44, 4, static_cast<int16_t>(CARD_RIGHT + 1 - grid_right_gap),
                             static_cast<int16_t>(CARD_BOTTOM + 1 - 4), 0, 1, one,
                             skin.get_style_set("GRID_WHITE_FILL_LINES"), skin.get_style_set("DEFAULT_BLACK_BUTTON"),
                             nullptr, 0, 0);
    card->add_object(grid, true);
    *grid_out = grid;
    return card;
}

// Returns a string of its own, so several figures can be joined in one expression.
std::string whole(int32_t n)
{
    return long_to_temp_string(n).c_str();
}

// The widths of a card's eight statistics columns: the given shares while every caption
// and figure fits its column; otherwise shares after what each column's texts need, so
// that a season's full figures (".375", "1.044", "248.2") and the captions show whole in
// the card's fixed width.
void fit_card_columns(int16_t grid_width, const char* const captions[8], const std::string values[8],
                      const int16_t shares[8], int16_t widths[8])
{
    GUI_SKIN& skin = get_gui_skin();
    const WM_STYLE_SET& grid_style = skin.get_style_set("GRID_WHITE_FILL_LINES");
    // Negative gaps in a style count as zero, so that they cannot make a column look roomier than
    // it is.
    const auto gap = [](int16_t value) { return value < 0 ? 0 : value; };
    // Between two columns' texts: the cells' gaps and the grid's spacing.
    const int32_t between = gap(grid_style.cell_left_gap) + grid_style.x_spacing + gap(grid_style.cell_right_gap) + 1;
    const int32_t room = grid_width - gap(grid_style.border_left_gap) - gap(grid_style.border_right_gap);
    int32_t needs[8];
    int32_t share_total = 0;
    for (int i = 0; i < 8; ++i)
    {
        int16_t caption_width = 0, value_width = 0, height = 0;
        // The two styles must be the ones create_player_card uses for its caption and figure rows,
        // or the widths measured here would not match the text drawn. The height is only there to
        // satisfy the call.
        skin.get_style_set("VERDANA_BLACK_BOLD_SMALL").get_text_size(captions[i], &caption_width, &height);
        skin.get_style_set("VERDANA_BLACK_SMALL").get_text_size(values[i].c_str(), &value_width, &height);
        needs[i] = std::max(caption_width, value_width) + between;
        share_total += shares[i];
    }
    bool fits = true;
    // Tests needs[i] against room * shares[i] / share_total, multiplied out to avoid rounding.
    // With shares totalling 18 and a room of 180, a share of 2 gives 20 pixels: a need of 22
    // fails, as 396 exceeds 360. One failing column switches all eight to the other rule.
    for (int i = 0; i < 8; ++i)
        fits = fits && needs[i] * share_total <= room * shares[i];
    for (int i = 0; i < 8; ++i)
        widths[i] = fits ? shares[i] : static_cast<int16_t>(needs[i]);
}

// Puts an empty label in the row that parts two cards, whose height the caller has set just
// before.
void spacer(WM_GRID* grid, int32_t row)
{
    grid->new_cell_label(0, row, "", get_gui_skin().get_style_set("DEFAULT_BLACK_BUTTON"));
}
} // namespace league_champions_tab_impl

namespace lcti = league_champions_tab_impl;

// max_round counts from 1 and the names from 0, so with 3 rounds the name at index 2 is used. A
// count out of range or an empty name falls back to "World Championship". The round count and
// names are the league's present ones, not taken from the season's record.
std::string get_champion_heading(const LEAGUE& league, int32_t year)
{
    const int32_t rounds = league.playoffs.max_round;
    const char* round_name =
        rounds >= 1 && rounds <= PLAYOFF_ROUNDS ? league.playoffs.round_names[rounds - 1].c_str() : "";
    return std::to_string(year) + " " + (round_name[0] != '\0' ? round_name : "World Championship") + " Winners";
}

// A listed pitcher stays a pitcher. Otherwise the position of the fielding line with the most
// games for that team and year wins: 40 games at 4 and 95 at 6 give 6. On a tie the earlier line
// stays, and without a line that has games the listed position is used. The fielding records must
// already be loaded.
int32_t get_champion_card_position(const PLAYER& player, int32_t year, int32_t team_id)
{
    if (player.position == 1)
        return 1;
    int32_t best_games = 0;
    int32_t position = player.position;
    for (int32_t i = 0; i < player.yearly_fielding_records.count; ++i)
    {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(player.yearly_fielding_records.items[i]);
        if (line != nullptr && line->team_id == team_id && line->year == year && line->g > best_games)
        {
            best_games = line->g;
            position = line->position;
        }
    }
    return position;
}

// The coach is used when both are given. A coach's name is a button carrying his id, a human
// manager's a plain label; with neither, the card has no text and no picture.
WM_SCRIPT* LEAGUE_HISTORY_PAGE::create_manager_card(COACH* coach, HUMAN_MANAGER* human)
{
    GUI_SKIN& skin = get_gui_skin();
    WM_GRID* grid = nullptr;
    // Both pointers are cast to their common base because the conditional needs one type for its
    // two branches.
    PERSON* person = coach != nullptr ? static_cast<PERSON*>(coach) : static_cast<PERSON*>(human);
    WM_SCRIPT* card = lcti::make_card(person, 4, &grid);
    if (coach != nullptr)
    {
        grid->new_cell_label(0, 0, translate("Manager"), skin.get_style_set("VERDANA_BLACK_BOLD_SMALL"));
        grid->new_cell_button(0, 1, coach->get_full_name(false).c_str(),
                              skin.get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                              APP_FRAMEWORK::global_handle_callback, -1010, coach->id, WM_CLICK_RELEASE);
    }
    else if (human != nullptr)
    {
        grid->new_cell_label(0, 0, translate("Manager"), skin.get_style_set("VERDANA_BLACK_BOLD"));
        grid->new_cell_label(0, 1, human->get_full_name(false).c_str(), skin.get_style_set("VERDANA_BLACK_BOLD"));
    }
    grid->update_visible_rows();
    return card;
}

// The player must not be null, since he is dereferenced at once. The position worked out for that
// season, not the listed one, decides between pitching and batting figures.
WM_SCRIPT* LEAGUE_HISTORY_PAGE::create_player_card(PLAYER* player, int32_t year, int32_t team_id)
{
    using lcti::whole;
    GUI_SKIN& skin = get_gui_skin();
    WM_GRID* grid = nullptr;
    WM_SCRIPT* card = lcti::make_card(player, 2, &grid);
    const int32_t position = get_champion_card_position(*player, year, team_id);
    const std::string name = std::string(get_position_string(static_cast<uint8_t>(position), false).c_str()) + " " +
                             player->get_full_name(false).c_str();
    // The name goes in while the grid still has its single column, so it spans the card; the eight
    // columns are set only later, for the two rows below it.
    grid->new_cell_button(0, 0, name.c_str(), skin.get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                          APP_FRAMEWORK::global_handle_callback, -1005, player->id, WM_CLICK_RELEASE);
    const char* captions[8];
    std::string values[8];
    // Both branches copy their shares and captions into these arrays, because the code after them
    // lays out either kind of card the same way.
    int16_t rule_widths[8];
    if (position == 1)
    {
        // The shares total 18, with 3 instead of 2 for IP and ERA, whose figures carry a decimal
        // point and tend to be longer.
        static constexpr int16_t widths[8] = {2, 2, 2, 2, 3, 2, 2, 3};
        std::copy(widths, widths + 8, rule_widths);
        // The totals are read from the player's own pitching_stats, so this call must come before
        // the figures are taken; the batting branch works the same way with batting_stats.
        player->total_pitching_stats_for_year(year, 0, team_id, 1, -1, 0);
        const PITCHING_STATS& p = player->pitching_stats;
        const char* const c[8] = {"G", "W", "L", "SV", "IP", "BB", "K", "ERA"};
        std::copy(c, c + 8, captions);
        values[0] = whole(p.g);
        values[1] = whole(p.w);
        values[2] = whole(p.l);
        values[3] = whole(p.s);
        // The part after the point counts thirds of an inning, not tenths: 248 innings and 2 outs
        // show as "248.2".
        values[4] = whole(p.ip) + "." + whole(p.ipf);
        values[5] = whole(p.bb);
        values[6] = whole(p.k);
        values[7] = get_double_string(p.era, 2).c_str();
    }
    else
    {
        static constexpr int16_t widths[8] = {1, 1, 1, 1, 1, 1, 1, 1};
        std::copy(widths, widths + 8, rule_widths);
        player->total_batting_stats_for_year(year, 0, team_id, 1, -1, 0);
        const BATTING_STATS& b = player->batting_stats;
        const char* const c[8] = {"G", "AB", "R", "H", "HR", "RBI", "AVG", "OPS"};
        std::copy(c, c + 8, captions);
        values[0] = whole(b.g);
        values[1] = whole(b.ab);
        values[2] = whole(b.r);
        values[3] = whole(b.h);
        values[4] = whole(b.hr);
        values[5] = whole(b.rbi);
        values[6] = get_double_string(b.avg, 3).c_str();
        values[7] = get_double_string(b.ops, 3).c_str();
    }
    const char* shown[8];
    // The captions are translated before the widths are worked out, so the measuring sees the
    // words that will be shown.
    for (int16_t i = 0; i < 8; ++i)
        shown[i] = translate(captions[i]);
    int16_t widths[8];
    lcti::fit_card_columns(grid->width, shown, values, rule_widths, widths);
    grid->set_columns(8, widths);
    for (int16_t i = 0; i < 8; ++i)
    {
        grid->new_cell_label(i, 1, shown[i], skin.get_style_set("VERDANA_BLACK_BOLD_SMALL"));
        grid->new_cell_label(i, 2, values[i].c_str(), skin.get_style_set("VERDANA_BLACK_SMALL"));
    }
    grid->update_visible_rows();
    return card;
}

// The menu is built first, so another year can still be picked when the selected one has no
// record. After that the tab ends early at the first lookup that fails.
void LEAGUE_HISTORY_PAGE::create_champions_tab()
{
    GUI_SKIN& skin = get_gui_skin();
    // The page's user_id is the league's id here.
    LEAGUE* league = db != nullptr ? db->get_league(user_id) : nullptr;
    if (league == nullptr)
        return;
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    // The left panel takes half the width less 40. With W = 1000, w is 460 and the roster grid
    // runs from 464 to 999.
    const auto w = static_cast<int16_t>(W / 2 - 40);

    // The year menu: the seasons with a history record, newest first.
    auto* menu = new WM_MENU(0, 0, -1, -1, translate("Select Year"), WM_MENU_BELOW,
                             skin.get_style_set("PANEL_ACTION_BUTTON"), skin.get_style_set("PANEL_MENU_POPUP"),
                             &skin.get_style_set("PANEL_MENU_ITEM"), &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    // The loop never goes below year 1, even if the league gives 0 as its first season. Each menu
    // item carries its year as the command's value.
    const int32_t first = std::max(1, league->get_first_season_year());
    for (int32_t y = league->season_year; y >= first; --y)
        if (lcti::find_season(*league, y) != nullptr)
            menu->add_command(long_to_temp_string(y).c_str(), page_handle_callback, COMMAND_SELECT_YEAR, y, false);
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
        menu->icon.copy_from(*arrow);
    panel_frame->add_title_object(menu);
    // Redrawn only now, after the items and the arrow icon are in place.
    menu->redraw();

    // The skin's constant may be 0; the row height is then measured from a grid style, separately
    // for the notice below and for the roster.
    int32_t row_height = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    const LEAGUE_HISTORY* season = lcti::find_season(*league, selected_year);
    if (season == nullptr)
    {
        const WM_STYLE_SET& style = skin.get_style_set("GRID_BLUE_LINES_FILL_LINES");
        const int16_t one[1] = {1};
        const int32_t R = row_height > 0 ? row_height : get_grid_row_height(style, nullptr);
        auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(R), 0, 1, one, style,
                                 skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
        grid->new_cell_label(0, 0, translate("No champions yet!"), skin.get_style_set("GRID_TITLE_LEFT"));
        grid->update_visible_rows();
        panel_frame->add_object(grid, true);
        return;
    }
    TEAM* team = db->get_team(season->playoffs.winner);
    const TEAM_HISTORY* entry = team != nullptr ? lcti::find_team_season(*team, selected_year) : nullptr;
    // Without the winning team, or its record for that year, there is nothing to fill the panel or
    // the cards with.
    if (entry == nullptr)
        return;

    // The champion's panel.
    const COLOUR text_colour = lcti::opaque(team->get_text_color());
    // Made without a parent because it goes into the panel frame, not another widget; the band,
    // texts and pictures are then added to it with positions relative to it.
    WM_SCRIPT* left = lcti::label(nullptr, 0, 0, w, H, "WHITE_BACKGROUND", "");
    panel_frame->add_object(left, true);
    WM_SCRIPT* band = lcti::label(left, 0, 0, w, lcti::BAND_BOTTOM, "WHITE_BACKGROUND", "");
    band->text_colour = text_colour;
    band->bg_colour = lcti::opaque(team->get_background_color());
    WM_SCRIPT* name = lcti::label(left, 120, 10, w, -1, "GAME_TITLE_BAR_MAIN",
                                  team->get_name_in_year(selected_year, true).c_str());
    name->text_colour = text_colour;
    // For 98 wins and 64 losses the second line reads "Record: 98 Wins, 64 Losses, .605 PCT".
    const std::string lines[3] = {
        get_champion_heading(*league, selected_year),
        "Record: " + lcti::whole(entry->record.w) + " Wins, " + lcti::whole(entry->record.l) + " Losses, " +
            get_double_string(entry->record.pct, 3).c_str() + " PCT",
        "Season Score: " + lcti::whole(entry->season_score) + " out of 100",
    };
    // Together with the name at 10, these offsets keep all the text inside the 120-pixel band, to
    // the right of the logo, which covers 10 to 110.
    const int16_t tops[3] = {40, 60, 90};
    for (int32_t i = 0; i < 3; ++i)
        lcti::label(left, 120, tops[i], w, -1, "GAME_TITLE_BAR_SUB", lines[i])->text_colour = text_colour;
    left->add_object(lcti::picture(10, 10, 100, 100, &team->get_logo_image()), true);
    // Its left and right edges are equal, which makes it a thin upright line the height of the
    // band, beside the logo.
    left->add_object(APP_FRAMEWORK::create_white_background(121, 0, 121, lcti::BAND_BOTTOM), true);
    const int16_t left_width = static_cast<int16_t>(w + 1);
    const int16_t left_height = static_cast<int16_t>(H + 1);
    // With w = 460 the trophy's left edge is 461 / 2 - 115 = 115. With H = 700 its top is (701 -
    // 120) / 2 - 80 = 210.
    left->add_object(lcti::picture(static_cast<int16_t>(left_width / 2 - 115),
                                   static_cast<int16_t>((left_height - 120) / 2 - 80), 300, 400,
                                   skin.get_image("TROPHY")),
                     true);

    // The roster at the season's end, hitters beside pitchers.
    PTRARRAY hitters(10), pitchers(10);
    // The season's record holds player ids; those that no longer lead to a player are passed over.
    for (int32_t i = 0; i < entry->count_values(); ++i)
    {
        PLAYER* player = db->get_player(entry->get_value(i));
        if (player == nullptr)
            continue;
        // Must come before the cards are made, as they read the yearly fielding lines and the
        // season's totals.
        player->load_records_if_needed();
        (player->position == 1 ? pitchers : hitters).add(player);
    }
    hitters.sort(compare_players_by_name, 0);
    pitchers.sort(compare_players_by_name, 0);
    if (row_height == 0)
        row_height = get_grid_row_height(skin.get_style_set("GRID_BLANK"), nullptr);
    // The fixed middle column holds the manager's card, and the equal shares on either side centre
    // it. In a grid 536 pixels wide that leaves about 150 on each side.
    const int16_t three[3] = {1, -236, 1};
    auto* grid = new WM_GRID(static_cast<int16_t>(w + 4), 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1),
                             static_cast<int16_t>(row_height), 3, three, skin.get_style_set("GRID_BLANK"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    int32_t row = 0;
    // A manager_id of 0 stands for no manager, and the players' cards then start at row 0.
    if (entry->manager_id != 0)
    {
        // The height applies to the rows made after it, so it is set before each cell: 60 for a
        // card, 4 for the spacer.
        grid->set_row_height(60);
        // score_flag tells which list manager_id belongs to: 0 means the coaches, any other value
        // the human managers. At most one of the two pointers is set.
        COACH* coach = entry->score_flag == 0 ? db->get_coach(entry->manager_id) : nullptr;
        HUMAN_MANAGER* human = entry->score_flag != 0 ? db->get_human_manager(entry->manager_id) : nullptr;
        grid->set_cell(1, 0, create_manager_card(coach, human));
        grid->set_row_height(4);
        lcti::spacer(grid, 1);
        row = 2;
    }
    // From here on two card columns stand side by side, with equal shares left, between and right;
    // rows already made keep the three columns.
    const int16_t five[5] = {1, -236, 1, -236, 1};
    grid->set_columns(5, five);
    // The longer list sets the number of rows, and the shorter one leaves its last cells empty.
    // Each step uses two rows: with a manager, 14 hitters and 12 pitchers, the last hitter is in
    // row 2 + 13 * 2 = 28 and his spacer in row 29.
    const int32_t rows = std::max(hitters.count, pitchers.count);
    for (int32_t k = 0; k < rows; ++k, row += 2)
    {
        grid->set_row_height(60);
        if (k < hitters.count)
            grid->set_cell(1, row, create_player_card(static_cast<PLAYER*>(hitters.items[k]), selected_year,
                                                      entry->team_id));
        if (k < pitchers.count)
            grid->set_cell(3, row, create_player_card(static_cast<PLAYER*>(pitchers.items[k]), selected_year,
                                                      entry->team_id));
        grid->set_row_height(4);
        lcti::spacer(grid, row + 1);
    }
    grid->update_visible_rows();
    panel_frame->add_object(grid, true);
    hitters.free_all();
    pitchers.free_all();
}
