/*
 * Rates what a league's players did on one date, turns the ratings into text, and draws the
 * leading ones as boxes in a frame. rate_day_performances goes through the players of db, sums
 * each one's game lines of that date into a fresh DAY_PERFORMANCE, scores it and sorts the result
 * by score. add_performance_boxes takes that sorted list as given and does no ranking of its own,
 * so the order of the vector decides who gets which box. The text functions read the summed totals
 * and the game and club ids stored with them, not the player's lines again.
 */
#include "pages/schedule/day_performance.h"

#include <algorithm>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_image.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "model/world/scheduled_game.h"
#include "platform/translation.h"

namespace day_performance_impl
{
constexpr int32_t BOX_COUNT = 3;
constexpr int16_t BOX_LEFT = 708;
constexpr int16_t BOX_STEP = 123;
constexpr int16_t BOX_HEIGHT = 115;
constexpr int16_t WIDE_CONTENT = 1008;

// A game id that finds no game arrives here as null and counts as not on the date, as does a game
// marked deleted. A line whose game is gone therefore adds nothing.
bool on_date(const SCHEDULED_GAME* game, const CALENDAR_DATE& date)
{
    return game != nullptr && game->deleted == 0 && game->day == date.get_day() && game->month == date.get_month() &&
           game->year == date.get_year();
}

// Whether a game line counts: the page's league and a game of the date.
bool counts(int32_t line_league, int32_t game_id, int32_t league_id, const CALENDAR_DATE& date)
{
    // The league is compared first, so lines of other leagues cost no game lookup. db must not be
    // null here; rate_day_performances checks that before any line is read.
    return line_league == league_id && on_date(db->get_scheduled_game(game_id), date);
}

void rate_pitcher(PLAYER* player, int32_t league_id, const CALENDAR_DATE& date, DAY_PERFORMANCE& out)
{
    // Going from the end to the start means game_id and team_id are overwritten until the matching
    // line nearest the start of the list has set them. With two games on the date the totals cover
    // both, but the result text names that one game.
    for (int32_t i = player->game_pitching_lines.count - 1; i >= 0; --i)
    {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player->game_pitching_lines.items[i]);
        if (line == nullptr || !counts(line->league_id, line->game_id, league_id, date))
            continue;
        out.game_id = line->game_id;
        out.team_id = line->team_id;
        out.games += line->g;
        // ip holds whole innings and ipf the outs beyond them, so 7 innings and 2 outs become 7 *
        // 3 + 2 = 23 outs. Summing outs keeps a second game's fraction from being lost.
        out.outs += line->ip * 3 + line->ipf;
        out.hits_allowed += line->ha;
        out.runs_allowed += line->r;
        out.er += line->er;
        out.walks += line->bb;
        out.k += line->k;
        out.wins += line->w;
    }
    // The division is between integers, so a started inning earns nothing. With 23 outs, a win, 2
    // runs, 5 hits and 6 strikeouts the score is 7 + 1 - 2.4 - 1.0 + 0.6 = 5.2.
    out.score = out.outs / 3 + out.wins - 1.2 * out.runs_allowed - 0.2 * out.hits_allowed + 0.1 * out.k;
    // Eight whole innings or more without a hit.
    if (out.hits_allowed == 0 && out.outs / 3 > 7)
        out.score += 10;
}

void rate_batter(PLAYER* player, int32_t league_id, const CALENDAR_DATE& date, DAY_PERFORMANCE& out)
{
    // The same direction as in rate_pitcher, so both kinds of player name the same game when a
    // date has two.
    for (int32_t i = player->game_batting_lines.count - 1; i >= 0; --i)
    {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[i]);
        if (line == nullptr || !counts(line->league_id, line->game_id, league_id, date))
            continue;
        out.game_id = line->game_id;
        out.team_id = line->team_id;
        out.games += line->g;
        out.ab += line->ab;
        out.h += line->h;
        out.doubles += line->d;
        out.triples += line->t;
        out.hr += line->hr;
        out.rbi += line->rbi;
        out.r += line->r;
        out.bb += line->bb;
    }
    // Three hits with a home run, one run and two runs batted in give 3 + 0.5 + 2 + 0.7 = 6.2.
    // Walks, doubles and triples are summed for the text but do not enter the score.
    out.score = out.h + 0.5 * out.r + out.rbi + 0.7 * out.hr;
}

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

void add_label(WM_SCRIPT* box, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* style_name,
               const std::string& text)
{
    auto* label = new WM_SCRIPT(x1, y1, x2, y2, style(style_name), text.c_str());
    label->label_flags = WM_LABEL_LEFT;
    box->add_object(label, true);
}

bool is_managers_club(const PLAYER* player)
{
    const int32_t own = db != nullptr && db->current_manager != nullptr ? db->current_manager->team_id : 0;
    return player->team_id == own;
}
} // namespace day_performance_impl

namespace dpi = day_performance_impl;

std::vector<DAY_PERFORMANCE> rate_day_performances(int32_t league_id, const CALENDAR_DATE& date)
{
    std::vector<DAY_PERFORMANCE> out;
    if (db == nullptr)
        return out;
    for (int32_t p = 0; p < db->players.count; ++p)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[p]);
        if (player == nullptr)
            continue;
        // A new record for each player starts from zero totals, which the rating functions rely on
        // because they add to what they find.
        DAY_PERFORMANCE performance;
        performance.player = player;
        performance.pitcher = player->position == POSITION_PITCHER;
        if (performance.pitcher)
            dpi::rate_pitcher(player, league_id, date, performance);
        else
            dpi::rate_batter(player, league_id, date, performance);
        // The games total tells whether any line counted. Without this test players who did not
        // play would enter the list with a score of 0, ahead of pitchers with a negative one.
        if (performance.games > 0)
            out.push_back(performance);
    }
    // A stable sort keeps players with equal scores in the order of db->players, so ties come out
    // the same way each time the page is built from the same data.
    std::stable_sort(out.begin(), out.end(),
                     [](const DAY_PERFORMANCE& a, const DAY_PERFORMANCE& b) { return a.score > b.score; });
    return out;
}

std::string get_performance_line(const DAY_PERFORMANCE& p)
{
    if (p.pitcher)
    {
        // Outs are turned back into innings and thirds: 23 outs read as 7.2 IP. The text shows
        // earned runs, while the score is taken from all runs allowed.
        std::string text = std::to_string(p.outs / 3) + "." + std::to_string(p.outs % 3) + " IP, " +
                           std::to_string(p.hits_allowed) + " H, " + std::to_string(p.er) + " ER, " +
                           std::to_string(p.walks) + " BB, " + std::to_string(p.k) + " K";
        if (p.wins != 0)
            text += ", W";
        return text;
    }
    std::string text = std::to_string(p.h) + " for " + std::to_string(p.ab);
    // The order of this table is the order in the text. Counts of zero are left out and a count of
    // one shows the abbreviation alone, so one double and two runs batted in read ", 2B, 2 RBI".
    const struct
    {
        int32_t count;
        const char* abbreviation;
    } parts[] = {{p.doubles, "2B"}, {p.triples, "3B"}, {p.hr, "HR"}, {p.rbi, "RBI"}, {p.r, "R"}, {p.bb, "BB"}};
    for (const auto& part : parts)
    {
        if (part.count <= 0)
            continue;
        text += ", ";
        if (part.count > 1)
            text += std::to_string(part.count) + " ";
        text += translate(part.abbreviation);
    }
    return text;
}

std::string get_performance_result(const DAY_PERFORMANCE& p)
{
    const SCHEDULED_GAME* game = db != nullptr ? db->get_scheduled_game(p.game_id) : nullptr;
    if (game == nullptr)
        return "";
    // The club comes from the game line, not from the player's present team, so a player who has
    // since moved is still shown with the side he played for. runs1 belongs to the home team and
    // runs0 to the visitors.
    const bool home = p.team_id == game->home_team;
    const int32_t own = home ? game->runs1 : game->runs0;
    const int32_t other = home ? game->runs0 : game->runs1;
    const int32_t opponent = home ? game->away_team : game->home_team;
    std::string text = own > other ? std::to_string(own) + "-" + std::to_string(other) + " " + translate("win versus")
                                   : std::to_string(other) + "-" + std::to_string(own) + " " + translate("loss versus");
    if (db->get_team(opponent) != nullptr)
        text += std::string(" ") + db->get_team_name(opponent, false).c_str();
    return text;
}

void add_performance_boxes(PANEL_FRAME* frame, int16_t content_width, const std::vector<DAY_PERFORMANCE>& performances)
{
    if (frame == nullptr)
        return;
    const bool wide = content_width > dpi::WIDE_CONTENT;
    // text_right is the box's own width, since the children are placed relative to the box. A
    // content width of 1000 gives a box from 708 to 999, which is 292 wide, and 1000 - 708 = 292;
    // the capped box from 708 to 1008 is 301 wide.
    const int16_t right = wide ? dpi::WIDE_CONTENT : static_cast<int16_t>(content_width - 1);
    const int16_t text_right = wide ? 301 : static_cast<int16_t>(content_width - 708);
    const int32_t shown = std::min<int32_t>(dpi::BOX_COUNT, static_cast<int32_t>(performances.size()));
    for (int32_t k = 0; k < shown; ++k)
    {
        const DAY_PERFORMANCE& p = performances[static_cast<size_t>(k)];
        PLAYER* player = p.player;
        const int16_t top = static_cast<int16_t>(dpi::BOX_STEP * k);
        auto* box = new WM_SCRIPT(dpi::BOX_LEFT, top, right, static_cast<int16_t>(top + dpi::BOX_HEIGHT),
                                  dpi::style("BOX_STATS"), "");
        // The x is replaced after translation, so a translated caption may put the rank where its
        // language wants it. A caption without an x is shown unchanged.
        std::string caption = translate("#x Performance of the Day");
        if (const size_t x = caption.find('x'); x != std::string::npos)
            caption.replace(x, 1, std::to_string(k + 1));
        dpi::add_label(box, 23, 0, -1, 20, "DEFAULT", caption);
        auto* picture = new WM_IMAGE(2, 22, 60, 90, true, nullptr, 0, 0, 0);
        IMAGE face;
        if (APP_FRAMEWORK::load_person_picture(player, &face, true))
        {
            // The picture starts without an image, so it must get the face's size before the
            // pixels are copied in. face is local to this pass of the loop, hence the copy. When
            // no picture loads, the empty widget is still added.
            picture->image.set_size(face.get_width(), face.get_height());
            picture->image.blit(&face, 0, 0, 0, 0, face.get_width(), face.get_height(), BLIT_MODE_COPY);
        }
        box->add_object(picture, true);
        std::string name = player->get_short_name(true).c_str();
        if (player->team_id != 0)
            name += std::string(", ") + db->get_team_abbr(player->team_id).c_str();
        const bool red = dpi::is_managers_club(player);
        auto* button = new WM_BUTTON(red ? 94 : 64, 46, text_right, -1,
                                     dpi::style(red ? "VERDANA_RED_BOLD_SMALL_BUTTON" : "VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                                     name.c_str(), nullptr, APP_FRAMEWORK::global_handle_callback, -1005, player->id,
                                     WM_CLICK_RELEASE);
        box->add_object(button, true);
        dpi::add_label(box, 64, 60, text_right, -1, "VERDANA_BLACK", get_performance_line(p));
        const std::string result = get_performance_result(p);
        // An empty result means the game can no longer be found; the box then ends with the
        // performance line.
        if (!result.empty())
            dpi::add_label(box, 64, 74, text_right, -1, "VERDANA_BLACK_SMALL", result);
        frame->add_object(box, true);
    }
}
