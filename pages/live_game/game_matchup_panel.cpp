// The broadcast tab's batter against pitcher panel: each of the two players of the plate
// appearance with his picture over his club's logo, his season and today's lines, his
// ratings against the other man's hand, and the pitcher's endurance and fatigue or the
// batter's bunting. A short panel shows one of them with a button for the other.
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
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/rating_scales.h"
#include "util/vocabulary_texts.h"

namespace game_matchup_panel_impl
{
// Positions are worked out in 32 bits and narrowed as a widget or grid is made. The cast does no
// range check, so what goes in must already fit 16 bits, as screen positions do.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// Writes a rate the way box scores do, without the zero before the point: 0.312 gives ".312" while
// 1.045 stays as it is. The first character is tested as well as the value, so a rate just under
// one whose text comes out as "1.000" keeps its digit.
std::string average_text(double value)
{
    std::string text = get_double_string(value, 3).c_str();
    if (value < 1.0 && text.size() > 1 && text[0] == '0')
        text.erase(0, 1);
    return text;
}

// The four numbers are left, top, right and bottom edges, not a size. With a null parent the label
// is handed back unattached and the caller must add it somewhere; with a parent it is added here
// at once.
WM_SCRIPT* label(WM_SCREEN_OBJECT* parent, int32_t l, int32_t t, int32_t r, int32_t b, const char* style,
                 const std::string& text, int32_t flags = -1)
{
    auto* x = new WM_SCRIPT(to16(l), to16(t), to16(r), to16(b), get_gui_skin().get_style_set(style), text.c_str());
    // The default of -1 leaves the flags the label was constructed with; 0 is a real value and is
    // stored.
    if (flags >= 0)
        x->label_flags = static_cast<uint32_t>(flags);
    if (parent != nullptr)
        parent->add_object(x, true);
    return x;
}

void cell(WM_GRID* grid, int16_t column, int32_t row, const char* style, const std::string& text, uint32_t flags)
{
    // The grid makes the label and may give none back, in which case there is nothing to set flags
    // on.
    if (WM_SCRIPT* l = grid->new_cell_label(column, row, text.c_str(), get_gui_skin().get_style_set(style)))
        l->label_flags = flags;
}

// A rating on the actual or the other display scale, in the style its grade gives.
void rating_cell(WM_GRID* grid, int16_t column, int32_t row, int16_t rating, bool actual)
{
    // The two scales are separate display settings, and each has its own function for choosing the
    // style.
    const int32_t scale = actual ? rating_display_settings.player_actual_scale : rating_display_settings.other_player_scale;
    // The style is chosen from the converted value, while the text below is made from the raw
    // rating with the same scale. Both must go on using one scale, or the colour would no longer
    // fit the number shown.
    const int16_t value = static_cast<int16_t>(get_rating_scale_value(rating, scale));
    const WM_STYLE_SET* style = actual ? get_rating_grade_style(value) : get_grade_style_set(value);
    grid->new_cell_label(column, row, get_rating_scale_string(rating, scale, nullptr), *style);
}

// The widths array must hold count entries, so a change to a grid's columns has to change both
// arguments together.
WM_GRID* make_grid(int32_t l, int32_t t, int32_t r, int32_t b, int16_t count, const int16_t* widths, int16_t rows)
{
    GUI_SKIN& skin = get_gui_skin();
    return new WM_GRID(to16(l), to16(t), to16(r), to16(b), count, widths, rows, skin.get_style_set("GRID_BLANK"),
                       skin.get_style_set("BLANK"), nullptr, 0, 0);
}

// Values stored directly in a label's label_flags. CENTRE is 0, so centring a cell means having
// neither of the other two set.
constexpr uint32_t LEFT = 4, RIGHT = 8, CENTRE = 0;
} // namespace game_matchup_panel_impl

namespace gmpi = game_matchup_panel_impl;

// The higher threshold is tested first, because a count above it is above the limit too. With a
// limit of 90, up to 90 pitches reads OK, 91 to 108 Tired and 109 or more Exhausted. With a limit
// of 0 the first pitch already gives Exhausted.
std::string get_pitcher_status_text(int32_t pitches, int32_t limit)
{
    const char* word = pitches > round_to_long(limit * 1.2) ? "Exhausted" : pitches > limit ? "Tired" : "OK";
    // Exactly one pitch takes the singular wording; 0 takes the plural, as in "OK (0 Pitches
    // thrown)".
    return std::string(word) + " (" + std::to_string(pitches) + " " +
           translate(pitches == 1 ? "Pitch thrown" : "Pitches thrown") + ")";
}

// Builds two nested backgrounds on the page's frame and then one or two player blocks inside the
// inner one. It adds new objects and overwrites the panel pointers without taking away what an
// earlier call added.
void GAME_PAGE::create_matchup_panel()
{
    using namespace gmpi;
    if (game == nullptr || panel_frame == nullptr)
        return;
    WM_MANAGER* centre = panel_frame->get_content();
    // Without a content area the page's own height stands in, so the panel still gets a bottom
    // edge.
    const int32_t CH = centre != nullptr ? centre->height : get_height();
    // Made without a parent because it belongs to the frame, which is given it on the next line.
    // The black label after it is one pixel smaller on each side, which leaves this one showing as
    // a thin grey border.
    matchup_panel = label(nullptr, 0, 315, 351, CH - 1, "GREY_BACKGROUND", "");
    panel_frame->add_object(matchup_panel, true);
    matchup_inner = label(nullptr, 1, 316, 350, CH - 2, "BLACK_BACKGROUND", "");
    panel_frame->add_object(matchup_inner, true);
    // Once the game is over the empty backgrounds stay, but no plate appearance is read.
    if (game->game_over != 0)
        return;
    // Two stacked blocks reach down to 278 in the inner panel: the batter's starts at 139, its
    // header takes 19 and its body 120. A lower panel has room for one block.
    const bool tall = matchup_panel->height > 277;
    PLAYER* pitcher = game->current_pitcher;
    PLAYER* batter = game->current_batter;
    // A game without a league uses id 0 and state 0, which ends up as the ordinary season below.
    const int32_t league_id = game->league != nullptr ? game->league->league_id : 0;
    const uint8_t state = game->league != nullptr ? game->league->league_state : 0;
    // This is the untranslated key; it is translated where the row is filled. The same two states
    // choose which totals are fetched further down, so caption and numbers must be changed
    // together.
    const char* season = state == 3 ? "Playoffs" : state == 1 ? "Spring" : "Season";

    // Draws one player's block with its top at T inside matchup_inner. The header fills the first
    // 19 pixels and the rest is placed from U, so a block moves as a whole when T changes. A
    // missing player still gets the frame, titles and captions, with the values left out.
    auto block = [&](bool pitching, int32_t T, bool with_switch)
    {
        PLAYER* player = pitching ? pitcher : batter;
        const int32_t U = T + 19;
        label(matchup_inner, 0, T, 350, T + 18, "WHITE_BACKGROUND", "");
        std::string caption = translate(pitching ? "Pitching: " : "At Bat: ");
        // The batter's side comes from the game and not from his own record, the same field that
        // picks the pitcher's split row below, so the heading and that row agree. The first
        // argument is true for a right-hander.
        caption += pitching ? get_hand_split_string(pitcher != nullptr && pitcher->throws == 1, true).c_str()
                            : get_hand_split_string(game->batter_bats_left == 0, false).c_str();
        caption += " ";
        if (player != nullptr)
            caption += player->get_full_name(false).c_str();
        // The caption is also a button that carries the player's id for the page's handler, or 0
        // when there is no player.
        auto* header = new WM_BUTTON(4, gmpi::to16(T), 260, gmpi::to16(T + 18),
                                     get_gui_skin().get_style_set("WHITE_BACKGROUND"), caption.c_str(), nullptr,
                                     page_handle_callback, -1005, player != nullptr ? player->id : 0, 2);
        matchup_inner->add_object(header, true);
        // The button's position is fixed and does not follow T, which fits because the switch is
        // asked for only when a single block sits at 0. Its text names the player who is not on
        // show.
        if (with_switch)
            matchup_inner->add_object(new WM_BUTTON(270, 4, 346, -1, get_gui_skin().get_style_set("VERDANA_RED_SMALL_BUTTON"),
                                                    translate(pitching ? "Show Batter" : "Show Pitcher"), nullptr,
                                                    page_handle_callback, GAME_MATCHUP_SWITCH, 0, 2),
                                      true);
        // No club logo behind the block: it lay under the numbers. The photo's place
        // shows the club's logo for a player without a picture.
        label(matchup_inner, 0, U, 349, pitching ? 154 : U + 120, "BLACK_TRANSPARENT_BACKGROUND", "");
        // The last two of the first four numbers are a width and a height here, unlike the labels'
        // edges. The image is added even without a player, so the place beside the grids, which
        // start at 94, stays reserved.
        auto* photo = new WM_IMAGE(0, gmpi::to16(U), 80, 120, true, nullptr, 0, 0, 0);
        if (player != nullptr)
            APP_FRAMEWORK::load_person_picture(player, &photo->image, true);
        matchup_inner->add_object(photo, true);

        // Season and today's lines.
        const int16_t pw[8] = {7, 6, 6, 4, 4, 4, 4, 5}, bw[8] = {6, 3, 3, 3, 4, 4, 4, 4};
        // Three rows: titles, season and today. Pitcher and batter share the place and the eight
        // columns, and differ in widths and titles.
        WM_GRID* stats = make_grid(94, U + 4, 348, U + 44, 8, pitching ? pw : bw, 3);
        // The order here is the order of the season and today arrays below, as the three are
        // matched by index alone. Moving a column means moving it in all of them and in the
        // widths.
        const char* ptitles[8] = {"Stats", "W-L", "IP", "ER", "H", "BB", "K", "ERA"};
        const char* btitles[8] = {"Stats", "AB", "H", "HR", "RBI", "AVG", "OBP", "OPS"};
        for (int16_t c = 0; c < 8; ++c)
            cell(stats, c, 0, "VERDANA_YELLOW", translate(pitching ? ptitles[c] : btitles[c]), c == 0 ? LEFT : RIGHT);
        std::string season_line[8], today[8];
        // Stays false for a player without a line in this game, and the third row then gets no
        // cells.
        bool has_today = false;
        if (player != nullptr && pitching)
        {
            // The totals have to be fetched before the player's pitching_stats are read below,
            // since that is where the result is picked up. League states 3 and 1 ask for a period
            // of their own; any other state takes this season's figures.
            if (state == 3 || state == 1)
                player->total_pitching_stats_for_period(state == 3 ? 21 : 19, league_id, 0, 0, 0);
            else
                player->total_pitching_stats_this_season(league_id, 0, 0, 1, -1);
            const PITCHING_STATS& p = player->pitching_stats;
            // Innings are two whole numbers joined as text, not a decimal: 6 innings and 2 outs
            // are written "6.2".
            const std::string s[8] = {translate(season), std::to_string(p.w) + "-" + std::to_string(p.l),
                                      std::to_string(p.ip) + "." + std::to_string(p.ipf), std::to_string(p.er),
                                      std::to_string(p.ha), std::to_string(p.bb), std::to_string(p.k),
                                      get_double_string(p.era, 2).c_str()};
            std::copy(std::begin(s), std::end(s), season_line);
            // The win-loss and earned run average columns stay blank for today, but keep their
            // empty entries so that the later columns remain in place.
            if (const BASIC_PITCHING_STATS* g = player->game_pitching_line)
            {
                has_today = true;
                const std::string t[8] = {translate("Today"),   "", std::to_string(g->ip) + "." + std::to_string(g->ipf),
                                          std::to_string(g->er), std::to_string(g->ha), std::to_string(g->bb),
                                          std::to_string(g->k),  ""};
                std::copy(std::begin(t), std::end(t), today);
            }
        }
        else if (player != nullptr)
        {
            // The same choice of period as for the pitcher, with the batting totals read from
            // batting_stats afterwards.
            if (state == 3 || state == 1)
                player->total_batting_stats_for_period(state == 3 ? 21 : 19, league_id, 0, 0, 0);
            else
                player->total_batting_stats_this_season(league_id, 0, 0, 1, -1);
            const BATTING_STATS& b = player->batting_stats;
            const std::string s[8] = {translate(season),   std::to_string(b.ab),  std::to_string(b.h),
                                      std::to_string(b.hr), std::to_string(b.rbi), gmpi::average_text(b.avg),
                                      gmpi::average_text(b.obp), gmpi::average_text(b.ops)};
            std::copy(std::begin(s), std::end(s), season_line);
            if (const BASIC_BATTING_STATS* g = player->game_batting_line)
            {
                has_today = true;
                // Today's line holds counts only; the three rate columns are left empty.
                const std::string t[8] = {translate("Today"), std::to_string(g->ab), std::to_string(g->h),
                                          std::to_string(g->hr), std::to_string(g->rbi), "", "", ""};
                std::copy(std::begin(t), std::end(t), today);
            }
        }
        else
            season_line[0] = translate(season);
        // The first column holds the row's caption and is set left, the numbers right. Without a
        // player only the season caption has text and the other cells are blank.
        for (int16_t c = 0; c < 8; ++c)
        {
            cell(stats, c, 1, "VERDANA_WHITE_BOLD_SMALL", season_line[c], c == 0 ? LEFT : RIGHT);
            if (has_today)
                cell(stats, c, 2, "VERDANA_WHITE_BOLD_SMALL", today[c], c == 0 ? LEFT : RIGHT);
        }
        matchup_inner->add_object(stats, true);

        // Ratings against the other man's hand.
        const int16_t prw[5] = {2, 1, 1, 1, 2}, brw[6] = {2, 1, 1, 1, 1, 1};
        // The pitcher has five columns and the batter six. The count given here, the width arrays
        // and the bound of the title loop below must agree.
        WM_GRID* ratings = make_grid(94, U + 48, 348, U + 88, pitching ? 5 : 6, pitching ? prw : brw, 3);
        cell(ratings, 0, 0, "VERDANA_YELLOW", translate("Ratings"), LEFT);
        const char* pr[4] = {"STU", "MOV", "CON", "VELO"};
        const char* br[5] = {"CON", "POW", "EYE", "SPE", "STE"};
        // Column 0 already holds the "Ratings" title, so titles are read at c - 1: the pitcher's
        // column 4 takes entry 3, "VELO". That one is set right to line up with the velocity text
        // beneath it.
        for (int16_t c = 1; c < (pitching ? 5 : 6); ++c)
            cell(ratings, c, 0, "VERDANA_YELLOW", translate(pitching ? pr[c - 1] : br[c - 1]),
                 pitching && c == 4 ? RIGHT : CENTRE);
        cell(ratings, 0, 1, "VERDANA_WHITE_BOLD_SMALL", translate("Overall"), LEFT);
        if (player != nullptr && pitching)
        {
            // The overall row is the same against anyone; this picks the second row's ratings and
            // its caption together, so they cannot disagree.
            const bool vs_left = game->batter_bats_left != 0;
            const PITCHING_RATINGS& o = player->shown_pitching_overall;
            const PITCHING_RATINGS& v = vs_left ? player->shown_pitching_vsl : player->shown_pitching_vsr;
            rating_cell(ratings, 1, 1, o.stuff, true);
            rating_cell(ratings, 2, 1, o.movement, true);
            rating_cell(ratings, 3, 1, o.control, true);
            // Velocity is written out by its own function instead of going through a rating scale.
            // It has no split by hand, so its cell in the second row is blank.
            cell(ratings, 4, 1, "VERDANA_WHITE_BOLD_SMALL",
                 get_velocity_string(player->shown_pitching_misc.velocity).c_str(), RIGHT);
            cell(ratings, 0, 2, "VERDANA_WHITE_BOLD_SMALL", translate(vs_left ? "Vs LHB" : "Vs RHB"), LEFT);
            rating_cell(ratings, 1, 2, v.stuff, true);
            rating_cell(ratings, 2, 2, v.movement, true);
            rating_cell(ratings, 3, 2, v.control, true);
            cell(ratings, 4, 2, "VERDANA_WHITE_BOLD_SMALL", "", RIGHT);
        }
        else if (player != nullptr)
        {
            // A throws value of 2 is a left-hander. With no pitcher set, the row falls back to the
            // ratings against right-handers.
            const bool vs_left = pitcher != nullptr && pitcher->throws == 2;
            const BATTING_RATINGS& o = player->shown_batting_overall;
            const BATTING_RATINGS& v = vs_left ? player->shown_batting_vsl : player->shown_batting_vsr;
            rating_cell(ratings, 1, 1, o.contact, true);
            rating_cell(ratings, 2, 1, o.power, true);
            rating_cell(ratings, 3, 1, o.eye, true);
            // Speed and stealing use the other display scale, not the actual one, and do not
            // depend on the pitcher's hand, which is why their cells in the second row are empty.
            rating_cell(ratings, 4, 1, player->shown_running_ratings.speed, false);
            rating_cell(ratings, 5, 1, player->shown_running_ratings.stealing, false);
            cell(ratings, 0, 2, "VERDANA_WHITE_BOLD_SMALL", translate(vs_left ? "Vs LHP" : "Vs RHP"), LEFT);
            rating_cell(ratings, 1, 2, v.contact, true);
            rating_cell(ratings, 2, 2, v.power, true);
            rating_cell(ratings, 3, 2, v.eye, true);
            cell(ratings, 4, 2, "VERDANA_WHITE_BOLD_SMALL", "", CENTRE);
            cell(ratings, 5, 2, "VERDANA_WHITE_BOLD_SMALL", "", CENTRE);
        }
        matchup_inner->add_object(ratings, true);

        if (pitching)
        {
            const int16_t ew[2] = {2, 3};
            // Starts where the ratings grid ends and finishes at U + 118, which is 137 for a block
            // at the top, just above the batter's start at 139.
            WM_GRID* endurance = make_grid(94, U + 88, 348, U + 118, 2, ew, 2);
            cell(endurance, 0, 0, "VERDANA_YELLOW", translate("Endurance:"), LEFT);
            cell(endurance, 0, 1, "VERDANA_YELLOW", translate("Status:"), LEFT);
            if (player != nullptr)
            {
                rating_cell(endurance, 1, 0, player->shown_pitching_misc.endurance, false);
                // Kept in a member so that the pitch count's label can be reached after the panel
                // is built. It is assigned only when a pitcher's block is drawn with a player in
                // it.
                pitcher_status_label = endurance->new_cell_label(
                    1, 1,
                    get_pitcher_status_text(player->game.game_pitches_thrown, player->game.game_pitch_limit).c_str(),
                    get_gui_skin().get_style_set("VERDANA_WHITE"));
                if (pitcher_status_label != nullptr)
                    pitcher_status_label->label_flags = RIGHT;
            }
            matchup_inner->add_object(endurance, true);
        }
        else
        {
            // One row of two pairs, a caption and its rating, so the ratings go in columns 1 and
            // 3.
            const int16_t uw[4] = {4, 1, 4, 1};
            WM_GRID* bunting = make_grid(94, U + 98, 348, U + 114, 4, uw, 1);
            cell(bunting, 0, 0, "VERDANA_YELLOW", translate("Bunt for Hit:"), LEFT);
            cell(bunting, 2, 0, "VERDANA_YELLOW", translate("Sacrifice Bunt:"), LEFT);
            if (player != nullptr)
            {
                rating_cell(bunting, 1, 0, player->shown_batting_misc.bunt_for_hit, false);
                rating_cell(bunting, 3, 0, player->shown_batting_misc.bunt, false);
            }
            matchup_inner->add_object(bunting, true);
        }
    };
    // A tall panel shows both players and needs no switch; otherwise the view setting decides
    // which one is drawn, at the top and with the button.
    if (tall)
    {
        // The pitcher's body background runs to 154, past the batter's start at 139, so the
        // batter's block is added after it.
        block(true, 0, false);
        block(false, 139, false);
    }
    else
        block(game_view_settings.matchup_shows_pitcher, 0, true);
}
