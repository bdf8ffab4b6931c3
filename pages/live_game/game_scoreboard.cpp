// The scoreboard box of the webcast and lineup tabs and of the other games of the day:
// the game's title, the inning, the line score with both names and logos, the count, and
// a block of tagged text with the batter and pitcher, or the decisions, the home runs of
// the game and the state of a playoff series.
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/hyper_text.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_image.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "pages/live_game/game_page.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/date_texts.h"

namespace game_scoreboard_impl
{
// The widgets' coordinates are 16 bits wide while the layout below is worked out in 32. The cast
// checks nothing, so a position must already lie within -32768 to 32767.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// The label is added to the parent before it is returned, so a caller must not add it again.
// build_box keeps some of the returned pointers in the page's fields and ignores the rest, which
// are static captions.
WM_SCRIPT* label(WM_SCREEN_OBJECT* parent, int32_t left, int32_t top, int32_t right, int32_t bottom,
                 const char* style, const std::string& text, uint32_t flags)
{
    auto* l = new WM_SCRIPT(to16(left), to16(top), to16(right), to16(bottom), get_gui_skin().get_style_set(style),
                            text.c_str());
    l->label_flags = flags;
    parent->add_object(l, true);
    return l;
}

int32_t text_width(const char* style_name, const std::string& text)
{
    // The width is measured with the font of the same style set the label will be drawn in, so the
    // style passed here has to match the label's or the fit is wrong. A font_id of 255 is handed
    // on as -1. Without a target image there is nothing to measure with, and six pixels a
    // character stand in: a name of 10 characters counts as 60.
    const WM_STYLE_SET& style = get_gui_skin().get_style_set(style_name);
    IMAGE* screen = get_target_image();
    return screen != nullptr ? screen->get_text_width(style.font_id == 255 ? -1 : static_cast<int8_t>(style.font_id),
                                                      style.font_x_sz, style.font_y_sz, text.c_str())
                             : static_cast<int32_t>(text.size()) * 6;
}

// A club's logo in small before its name in the line score: drawn large behind the
// box, it lay under the numbers.
constexpr int32_t LOGO_SIZE = 14;

void add_logo(WM_SCRIPT* box, const TEAM* team, int32_t x, int32_t y)
{
    // A missing team or a logo without width leaves the place empty. The name still begins at the
    // same x, because build_box reserves the logo's room either way.
    if (team == nullptr || team->get_logo_image().get_width() <= 0)
        return;
    auto* image = new WM_IMAGE(to16(x), to16(y), LOGO_SIZE, LOGO_SIZE, true, nullptr, 0, 0, 0);
    // The logo is copied into the widget's image first and the resampling then works on that
    // image, not on the one the team holds.
    image->image.copy_from(team->get_logo_image());
    image->image.resample_default(LOGO_SIZE, LOGO_SIZE);
    box->add_object(image, true);
}

// The x of each of the nine inning columns and of R, H and E: 15 apart, 18 after an
// inning that ends a group of three and after the last inning.
void column_positions(int32_t box_width, int32_t first_inning, int32_t xs[12])
{
    // The columns are laid out from the right edge, so a wider box gives its extra room to the
    // club names. With a width of 500 and first inning 1 the innings stand at 300, 315, 330, 348,
    // 363, 378, 396, 411 and 426, and R, H and E at 444, 462 and 480.
    int32_t x = box_width - 200;
    for (int32_t k = 0; k < 9; ++k)
    {
        xs[k] = x;
        // The grouping follows the real inning number, not the column. When the line score starts
        // at inning 2, the first wide gap comes after the second column, which is inning 3.
        const int32_t inning = first_inning + k;
        x += (inning % 3 == 0 || k == 8) ? 18 : 15;
    }
    for (int32_t k = 9; k < 12; ++k)
    {
        xs[k] = x;
        x += 18;
    }
}

const PLAYOFF_FIXTURE* find_series(const LEAGUE* league, const SCHEDULED_GAME& s)
{
    // League and game type are both tested here, so a series that comes back non-null also proves
    // that the league is non-null. title_of relies on this when it reads the round names.
    if (league == nullptr || s.game_type != GAME_TYPE_PLAYOFF)
        return nullptr;
    return league->find_team_relation(s.away_team, s.home_team);
}
} // namespace game_scoreboard_impl

namespace gsbi = game_scoreboard_impl;

namespace game_scoreboard_impl
{

// What a box shows of a game: a game being played (the watched one or one played
// alongside it), or a game of the day's schedule that nobody plays on screen.
struct BOARD
{
    // The pointers are borrowed from the game or the database, so a board is meant to be built,
    // read and dropped within one call. build_box dereferences this one without a test; the text
    // functions below accept null.
    const SCHEDULED_GAME* scheduled = nullptr;
    const LEAGUE* league = nullptr;
    const TEAM* teams[GAME_SIDES] = {};
    int32_t batting_side = 0;
    bool over = false;
    bool not_begun = false;
    int32_t count[3] = {};
    const PLAYER* batter = nullptr;
    const PLAYER* pitcher = nullptr;
};

// not_begun stays false here, since a GAME alone does not tell whether it is the one being
// watched. GAME_PAGE::create_scoreboard sets it afterwards, as it knows the page's own game.
BOARD board_of(const GAME& game)
{
    BOARD b;
    b.scheduled = game.scheduled_game;
    b.league = game.league;
    b.teams[0] = game.teams[0];
    b.teams[1] = game.teams[1];
    b.batting_side = game.batting_side;
    b.over = game.game_over != 0;
    b.count[0] = game.balls;
    b.count[1] = game.strikes;
    b.count[2] = game.outs;
    b.batter = game.current_batter;
    b.pitcher = game.current_pitcher;
    return b;
}

// With no GAME behind it, the board keeps a count of zeros, no batter and no pitcher. Every such
// game is either over or not begun, so build_box shows the decisions or the start time and never
// the batter and pitcher lines. Without a database the league and both teams stay null.
BOARD board_of(const SCHEDULED_GAME& scheduled)
{
    BOARD b;
    b.scheduled = &scheduled;
    if (db != nullptr)
    {
        b.league = db->get_league(scheduled.league_id);
        b.teams[0] = db->get_team(scheduled.away_team);
        b.teams[1] = db->get_team(scheduled.home_team);
    }
    b.over = scheduled.played != 0;
    b.not_begun = !b.over;
    return b;
}

// The cases are tested in order, game type before teams: a playoff or spring training game gets
// its own title even when both clubs share a sub-league. Only the remaining games are told apart
// by sub_league_id.
std::string title_of(const BOARD& game)
{
    const SCHEDULED_GAME* s = game.scheduled;
    const LEAGUE* league = game.league;
    if (s == nullptr)
        return std::string();
    if (s->game_type == GAME_TYPE_PLAYOFF)
    {
        const PLAYOFF_FIXTURE* series = find_series(league, *s);
        // The round is checked against PLAYOFF_ROUNDS before it indexes the name table. A series
        // that is not found, or whose round lies outside the table, gives an empty round name.
        const std::string round = series != nullptr && series->round < PLAYOFF_ROUNDS
                                      ? std::string(league->playoffs.round_names[series->round].c_str())
                                      : std::string();
        return round + translate(" Game");
    }
    if (s->game_type == GAME_TYPE_SPRING_TRAINING)
        return translate("Spring Training Game");
    const TEAM* away = game.teams[0];
    const TEAM* home = game.teams[1];
    if (away != nullptr && home != nullptr && away->sub_league_id == home->sub_league_id)
    {
        const SUB_LEAGUE* sub = league != nullptr ? league->get_sub_league(home->sub_league_id) : nullptr;
        return std::string(sub != nullptr ? sub->name.c_str() : "") + " " + translate("Game");
    }
    return translate("Interleague Game");
}

// The text is empty for anything but a playoff game with a known series, and build_box uses that
// to leave out the line.
std::string series_of(const BOARD& game)
{
    const SCHEDULED_GAME* s = game.scheduled;
    const PLAYOFF_FIXTURE* series = s != nullptr ? find_series(game.league, *s) : nullptr;
    if (series == nullptr)
        return std::string();
    // Equal results are handled first, 0 to 0 included, so below this point one side is truly
    // ahead. With result0 1 and result1 3, first_leads is false, the leader is team_id1, and the
    // text ends in "leads series, 3 to 1."
    if (series->result0 == series->result1)
        return std::string(translate("Series is tied at ")) + std::to_string(series->result0) + ".";
    const bool first_leads = series->result0 > series->result1;
    const TEAM* leader = db != nullptr ? db->get_team(static_cast<int32_t>(first_leads ? series->team_id0 : series->team_id1))
                                       : nullptr;
    const int32_t most = first_leads ? series->result0 : series->result1;
    const int32_t least = first_leads ? series->result1 : series->result0;
    return std::string(leader != nullptr ? leader->get_link_markup(true, false).c_str() : "") +
           translate(" leads series, ") + std::to_string(most) + translate(" to ") + std::to_string(least) + ".";
}

// "HR - ..." of the game: each side's home-run hitters with their season totals.
std::string home_runs_of(const BOARD& game)
{
    // Slot 0 collects the away side and slot 1 the home side, the same order as BOARD::teams.
    // Filling them separately lets one pass over the players sort hitters by club. That pass
    // covers the whole player list on every call, so the text is costly to build often.
    std::string lists[2];
    const SCHEDULED_GAME* s = game.scheduled;
    const bool kept = game.league != nullptr && game.league->stats_detail > 0;
    if (kept && s != nullptr && db != nullptr)
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(db->players.items[i]);
            if (player == nullptr)
                continue;
            for (int32_t j = 0; j < player->game_batting_lines.count; ++j)
            {
                const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[j]);
                // A player holds lines of several games, so the game's id picks the right one, and
                // a line without a home run adds nothing.
                if (line == nullptr || line->game_id != s->game_id || line->hr == 0)
                    continue;
                // The side comes from the team on the batting line, not from the player's record.
                // A line whose team is neither of the two clubs is skipped, because -1 would index
                // outside lists and teams.
                const int32_t side = line->team_id == s->away_team ? 0 : line->team_id == s->home_team ? 1 : -1;
                if (side < 0)
                    continue;
                // This call has to come before batting_stats.hr is read below: it totals the
                // player's statistics for the league, and the number in brackets is taken from
                // that total. It works on the shared player record, so whatever batting_stats held
                // before is not kept for other readers.
                player->total_batting_stats_by_date(s, game.league->league_id, 0, 0, 1);
                std::string& list = lists[side];
                const TEAM* team = game.teams[side];
                // Appended piece by piece: the optimiser's overlap check misreads the
                // joined form of a short literal and a returned string.
                if (list.empty())
                {
                    list.append(team != nullptr ? team->abbr.c_str() : "");
                    list.append(": ");
                }
                else
                    list.append(", ");
                list.append(player->get_link_markup(false).c_str());
                list.push_back(' ');
                // The count for this game is written only above one. A club AAA with one hitter of
                // two home runs and 14 in total, then one of a single home run and 3 in total,
                // reads "AAA: name 2 (14), name (3)".
                if (line->hr > 1)
                {
                    list.append(std::to_string(line->hr));
                    list.push_back(' ');
                }
                list.push_back('(');
                list.append(std::to_string(player->batting_stats.hr));
                list.push_back(')');
            }
        }
    std::string text = std::string(translate("HR")) + " - ";
    if (lists[0].empty() && lists[1].empty())
        return text + translate("None");
    if (!lists[0].empty())
        text += lists[0] + "  ";
    return text + lists[1];
}

} // namespace game_scoreboard_impl

std::string get_fitting_team_name(const TEAM& team, const char* style, int32_t room, const std::string& suffix)
{
    // The suffix is part of every measurement, so a name that fits only without it is passed over.
    // An empty nickname is skipped too. The abbreviation is the last resort and is returned
    // unmeasured, so the result can still be wider than the room.
    const std::string whole = std::string(team.get_name(true).c_str()) + suffix;
    if (game_scoreboard_impl::text_width(style, whole) <= room)
        return whole;
    const std::string nickname = team.nickname.c_str();
    if (!nickname.empty() && game_scoreboard_impl::text_width(style, nickname + suffix) <= room)
        return nickname + suffix;
    return std::string(team.abbr.c_str()) + suffix;
}

std::string get_scoreboard_title(const GAME& game)
{
    return gsbi::title_of(gsbi::board_of(game));
}

std::string get_series_text(const GAME& game)
{
    return gsbi::series_of(gsbi::board_of(game));
}

// Unlike the title and the series text, this one runs through all players and recalculates the
// hitters' totals, so it is not a plain read of the game.
std::string get_home_run_text(const GAME& game)
{
    return gsbi::home_runs_of(gsbi::board_of(game));
}

namespace game_scoreboard_impl
{
// The box of a game on the rectangle; its changing labels are kept in the page's
// scoreboard fields for the live refresh.
WM_SCRIPT* build_box(GAME_PAGE& page, int16_t left, int16_t top, int16_t right, int16_t bottom, const BOARD& shown)
{
    // The schedule entry must exist; both create_scoreboard overloads return before this point
    // when it does not. The runs, hits, errors, innings and decisions all come from it, for a game
    // in play as well.
    const SCHEDULED_GAME& s = *shown.scheduled;
    const bool over = shown.over;
    const bool not_begun = shown.not_begun;
    GUI_SKIN& skin = get_gui_skin();
    auto* box = new WM_SCRIPT(left, top, right, bottom, skin.get_style_set("BOX_STATS"), "");
    const int32_t W = box->width, H = box->height;
    label(box, 2, 22, W - 3, H - 3, "WHITE_TRANSPARENT_BACKGROUND", "", 0);
    label(box, 22, 1, 270, 19, "DEFAULT", title_of(shown), 4);
    // The page's label fields are overwritten on each call, so they point at the labels of the box
    // built last. A page that builds several boxes refreshes only that one through these fields.
    page.inning_label = label(box, 200, 1, W - 3, 19, "DEFAULT",
                              not_begun ? std::string(get_time_string(s.time, false).c_str())
                                        : get_inning_text(shown.batting_side, over, s.innings),
                              8);
    // The first inning shown is worked out once and used for the spacing, the headings and the
    // cells. All three must use the same value, or runs would appear under the wrong inning.
    const int32_t first = get_first_line_score_inning(s.innings);
    int32_t xs[12];
    column_positions(W, first, xs);
    for (int32_t k = 0; k < 9; ++k)
        label(box, xs[k], 22, xs[k] + 15, 34, "VERDANA_BLACK_BOLD_SMALL", std::to_string(first + k), 0);
    const char* totals[3] = {"R", "H", "E"};
    for (int32_t k = 0; k < 3; ++k)
        label(box, xs[9 + k], 22, xs[9 + k] + 18, 34, "VERDANA_BLACK_BOLD_SMALL", translate(totals[k]), 0);
    // Each strip has the same top and bottom, which makes it a thin rule. The three enclose the
    // two club rows, whose text starts at 38 and 54.
    for (int32_t y : {36, 52, 68})
        box->add_object(APP_FRAMEWORK::create_light_grey_background(8, to16(y), to16(W - 8), to16(y)), true);
    for (int32_t t = 0; t < GAME_SIDES; ++t)
    {
        const int32_t y = t == 0 ? 38 : 54;
        const TEAM* team = shown.teams[t];
        add_logo(box, team, 8, y);
        const char* style = t == shown.batting_side ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL";
        // In a box 300 wide the innings start at 100, so the name runs from 26 to 96 and the text
        // may take 66 of that. Both clubs are measured in the bold style, the one used for the
        // side at bat, so a name does not change when the sides switch.
        const int32_t name_left = 8 + LOGO_SIZE + 4, name_right = xs[0] - 4;
        // A narrow box (the network tab's) names the club by its nickname when the whole
        // name does not fit before the line score, and by its abbreviation when neither
        // does: a club reads the same in every box, whether it bats or not.
        const std::string name =
            team != nullptr ? get_fitting_team_name(*team, "VERDANA_BLACK_BOLD_SMALL", name_right - name_left - 4) : "";
        page.team_labels[t] = label(box, name_left, y, name_right, y + 14, style, name, 4);
        for (int32_t k = 0; k < 9; ++k)
        {
            // An empty cell is stored as a single blank. The label is made all the same, so the
            // refresh finds one for every side and column.
            std::string cell = get_line_score_cell(s, shown.batting_side, over, t, first + k, nullptr);
            page.inning_run_labels[t][k] =
                label(box, xs[k], y, xs[k] + 15, y + 12, "VERDANA_BLACK_SMALL", cell.empty() ? " " : cell, 0);
        }
        page.run_labels[t] = label(box, xs[9], y, xs[9] + 18, y + 12, "VERDANA_BLACK_BOLD_SMALL",
                              std::to_string(t == 0 ? s.runs0 : s.runs1), 0);
        page.hit_labels[t] = label(box, xs[10], y, xs[10] + 18, y + 12, "VERDANA_BLACK_BOLD_SMALL",
                              std::to_string(t == 0 ? s.hits0 : s.hits1), 0);
        page.error_labels[t] = label(box, xs[11], y, xs[11] + 18, y + 12, "VERDANA_BLACK_BOLD_SMALL",
                                std::to_string(t == 0 ? s.errors0 : s.errors1), 0);
    }
    const int32_t* counts = shown.count;
    const char* words[3] = {"Balls", "Strikes", "Outs"};
    // Pointers to the page's fields let one loop fill three separately named members. The order
    // has to match both words and BOARD::count: balls, strikes, outs.
    WM_SCRIPT** count_labels[3] = {&page.balls_label, &page.strikes_label, &page.outs_label};
    for (int32_t k = 0; k < 3; ++k)
    {
        const int32_t y = 74 + 12 * k;
        *count_labels[k] = label(box, 8, y, 20, y + 12, "VERDANA_BLACK_BOLD_SMALL", std::to_string(counts[k]), 4);
        // Up to the text block, which starts at 68.
        label(box, 20, y, 66, y + 12, "VERDANA_BLACK_SMALL", translate(words[k]), 4);
    }

    // The tagged block: links only of the program's own making.
    std::string text;
    const int32_t league_id = shown.league != nullptr ? shown.league->league_id : 0;
    const bool kept = shown.league != nullptr && shown.league->stats_detail > 0;
    if (over && db != nullptr)
    {
        struct DECISION
        {
            int32_t id;
            const char* letter;
        };
        const DECISION decisions[3] = {{s.winning_pitcher, "W"}, {s.losing_pitcher, "L"}, {s.save_pitcher, "S"}};
        for (int32_t k = 0; k < 3; ++k)
        {
            // An id of zero or less stands for no such decision, as in a game without a save. An
            // id the database does not know is skipped the same way.
            PLAYER* pitcher = decisions[k].id > 0 ? db->get_player(decisions[k].id) : nullptr;
            if (pitcher == nullptr)
                continue;
            text += std::string(translate(decisions[k].letter)) + ": " + pitcher->get_link_markup(false).c_str();
            if (kept)
            {
                // The totals are worked out before pitching_stats is read, and only when the
                // league keeps statistics. A winner with 12 wins and 5 losses reads "W: name
                // (12-5)", and a save shows its one number, as in "S: name (20)".
                pitcher->total_pitching_stats_by_date(&s, league_id, 0, 0, 1);
                const PITCHING_STATS& p = pitcher->pitching_stats;
                text += k < 2 ? " (" + std::to_string(p.w) + "-" + std::to_string(p.l) + ")"
                              : " (" + std::to_string(p.s) + ")";
            }
            text += " ";
        }
        text += "\n";
    }
    else if (!over && shown.batter != nullptr && !not_begun)
    {
        const PLAYER* batter = shown.batter;
        // A player without a line for this game yet is shown with zeros, "(0-0)", rather than left
        // out. The pitcher's line below is treated alike: ip 5 and ipf 2 read "5.2 IP", while a
        // missing line reads "0.0 IP".
        const BASIC_BATTING_STATS* b = batter->game_batting_line;
        text += std::string("Batting: ") + batter->get_link_markup(false).c_str() + " (" +
                std::to_string(b != nullptr ? b->h : 0) + "-" + std::to_string(b != nullptr ? b->ab : 0) + ")\n";
        if (const PLAYER* pitcher = shown.pitcher)
        {
            const BASIC_PITCHING_STATS* p = pitcher->game_pitching_line;
            text += std::string("Pitching: ") + pitcher->get_link_markup(false).c_str() + " (" +
                    std::to_string(p != nullptr ? p->ip : 0) + "." + std::to_string(p != nullptr ? p->ipf : 0) +
                    " IP, " + std::to_string(p != nullptr ? p->er : 0) + " ER, " +
                    std::to_string(p != nullptr ? p->bb : 0) + " BB, " + std::to_string(p != nullptr ? p->k : 0) +
                    " K)\n";
        }
    }
    // The home runs follow in every state of the game. The branches above end their text with a
    // line break, so this always starts a line of its own, while the series brings its own break
    // in front.
    text += home_runs_of(shown);
    const std::string series = series_of(shown);
    if (!series.empty())
        text += "\n" + series;
    auto* block = new HYPER_TEXT(nullptr, 68, 74, to16(W - 1), to16(H - 1), "BOX_STATS");
    block->set_text(text.c_str());
    box->add_object(block, true);
    return box;
}
} // namespace game_scoreboard_impl

// Null means no box was made and the page's label fields were left untouched, so the caller has to
// test the result before using it.
WM_SCRIPT* GAME_PAGE::create_scoreboard(int16_t left, int16_t top, int16_t right, int16_t bottom, GAME* shown)
{
    if (shown == nullptr || shown->scheduled_game == nullptr)
        return nullptr;
    const SCHEDULED_GAME& s = *shown->scheduled_game;
    gsbi::BOARD board = gsbi::board_of(*shown);
    // Another game still before its first pitch shows when it starts.
    board.not_begun = shown != game && s.innings <= 1 && shown->batting_side == 0 && shown->outs == 0 && !board.over;
    return gsbi::build_box(*this, left, top, right, bottom, board);
}

// This overload serves games that exist only in the schedule. Whether the box shows a result or a
// start time depends on the entry's played field alone.
WM_SCRIPT* GAME_PAGE::create_scoreboard(int16_t left, int16_t top, int16_t right, int16_t bottom,
                                        const SCHEDULED_GAME* planned)
{
    if (planned == nullptr)
        return nullptr;
    return gsbi::build_box(*this, left, top, right, bottom, gsbi::board_of(*planned));
}
