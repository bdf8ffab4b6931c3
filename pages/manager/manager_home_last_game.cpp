// The last game panel of the Play Games box: logos, the line score of the last nine
// innings, the game's text (pitchers of record, home runs, the series) and the buttons
// to its box score and log.
#include <algorithm>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/hyper_text.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_image.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_commands.h"
#include "pages/manager/manager_home_page.h"
#include "platform/translation.h"

namespace manager_home_last_game_impl
{
// Buttons need a plain function, not a member, so this one hands the click on unchanged to the
// shared page handler.
WM_RESULT_CODE page_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}

// Packs the date into one number that compares in calendar order: year 2030, month 4, day 9 gives
// 20300409. This works because month and day together never reach 10000, so a later year always
// outweighs them. The time of day is not in the key, so two games of one date get equal keys.
int32_t date_key(const SCHEDULED_GAME* g)
{
    return g->year * 10000 + g->month * 100 + g->day;
}

// The new label is handed to the panel and also returned, so a caller can still change it, as the
// title does with its alignment.
WM_SCRIPT* add_cell(WM_SCRIPT* panel, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* style,
                    const std::string& text)
{
    auto* label = new WM_SCRIPT(x1, y1, x2, y2, get_gui_skin().get_style_set(style), text.c_str());
    panel->add_object(label, true);
    return label;
}

// One player's home runs for one team in the game. The team is part of the identity, so a list can
// be filtered by side without looking at the player's present club.
struct GAME_HOME_RUN
{
    int32_t player_id;
    int32_t team_id;
    int32_t home_runs;
};

// Game ids count from 1 and serve as positions in the world's list: id 1 is item 0. An id outside
// the list or an empty slot gives -1, which callers must test before comparing, as it would
// otherwise pass for a very early date.
int32_t date_of_game(int32_t game_id)
{
    const PTRARRAY& games = db->world->scheduled_games;
    const auto* g = game_id > 0 && game_id <= games.count
                        ? static_cast<const SCHEDULED_GAME*>(games.items[game_id - 1])
                        : nullptr;
    return g != nullptr ? date_key(g) : -1;
}

// The home runs of one game. A player's game lines are kept in the order the games
// were played, so his lines of the game lie after every line of an earlier day: each
// player's lines are read from the newest back to the first of an earlier day, not all
// of them.
std::vector<GAME_HOME_RUN> find_home_runs(const SCHEDULED_GAME& game)
{
    std::vector<GAME_HOME_RUN> entries;
    // The day is computed once, as the stop test below compares it with the date of many lines.
    const int32_t day = date_key(&game);
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        const auto* player = static_cast<const PLAYER*>(db->active_players.items[i]);
        if (player == nullptr)
            continue;
        for (int32_t k = player->game_batting_lines.count - 1; k >= 0; --k)
        {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[k]);
            if (line == nullptr)
                continue;
            // A line of another game ends the search only if its date is known and earlier. Lines
            // of a later day, of another game on the same day or of a game that can't be found are
            // stepped over, since the wanted line may still lie behind them. For a game of
            // 20300409, a line of 20300410 is skipped and one of 20300408 stops the loop.
            if (line->game_id != game.game_id)
            {
                const int32_t when = date_of_game(line->game_id);
                if (when >= 0 && when < day)
                    break;
                continue;
            }
            if (line->hr == 0)
                continue;
            // A player may have several lines in one game. They are summed per player and team, so
            // two lines with one home run each become a single entry of 2 and his name is not
            // listed twice. A pair is stored at most once, so the loop needs no early exit.
            bool added = false;
            for (GAME_HOME_RUN& entry : entries)
                if (entry.player_id == player->id && entry.team_id == line->team_id)
                {
                    entry.home_runs += line->hr;
                    added = true;
                }
            if (!added)
                entries.push_back({player->id, line->team_id, line->hr});
        }
    }
    return entries;
}

// The team's home runs of the game: "ABB: link 2 (14), link (3)".
std::string home_run_list(const SCHEDULED_GAME& game, const std::vector<GAME_HOME_RUN>& home_runs,
                          const TEAM* team, int32_t league_id)
{
    // An empty result means that the team has nothing to list; the panel relies on this to decide
    // whether to write "None".
    if (db == nullptr || team == nullptr)
        return "";
    std::string list;
    for (const GAME_HOME_RUN& entry : home_runs)
    {
        // Entries of the other side and players the database no longer finds are both passed over.
        // The team's abbreviation is written with the first entry that survives, so it never
        // stands alone.
        PLAYER* player = entry.team_id == team->team_id ? db->get_player(entry.player_id) : nullptr;
        if (player == nullptr)
            continue;
        // The number in parentheses is read from the player's batting_stats after this call, which
        // is given the game as its date. Keep the call ahead of that read, or the list shows
        // whatever totals were there before.
        player->total_batting_stats_by_date(&game, league_id, 0, 0, 0);
        if (list.empty())
            list.append(team->abbr.c_str()).append(": ");
        else
            list.append(", ");
        list.append(player->get_link_markup(false).c_str()).append(" ");
        // A single home run has no count of its own: 1 with a total of 3 reads "link (3)", 2 with
        // a total of 14 reads "link 2 (14)".
        if (entry.home_runs > 1)
            list.append(std::to_string(entry.home_runs)).append(" ");
        list.append("(").append(std::to_string(player->batting_stats.hr)).append(")");
    }
    return list;
}

// Builds one entry such as "W: link (7-3) " or "S: link (21) ". Kind 2 shows saves, and the other
// kinds show wins and losses. Id 0 or an unknown player gives an empty string, so a game without a
// save simply has no such entry. The blank at the end separates it from the next one.
std::string pitcher_part(const SCHEDULED_GAME& game, const char* tag, int32_t id, int32_t league_id,
                         bool detail, int kind)
{
    PLAYER* p = db != nullptr && id != 0 ? db->get_player(id) : nullptr;
    if (p == nullptr)
        return "";
    std::string text = std::string(translate(tag)) + ": " + p->get_link_markup(false).c_str();
    if (detail)
    {
        // Totals up to this game have to be computed before pitching_stats is read below, just as
        // for the batters.
        p->total_pitching_stats_by_date(&game, league_id, 0, 0, 0);
        if (kind == 2)
            text += " (" + std::to_string(p->pitching_stats.s) + ")";
        else
            text +=
                " (" + std::to_string(p->pitching_stats.w) + "-" + std::to_string(p->pitching_stats.l) + ")";
    }
    return text + " ";
}
} // namespace manager_home_last_game_impl

namespace mhlgi = manager_home_last_game_impl;

// Looks through the whole schedule and keeps the latest played game of the manager's team, home or
// away. There is no early stop, so the result does not depend on the order of the list. It is null
// without a manager, a team or a played game; otherwise it points at the world's own game, not at
// a copy.
SCHEDULED_GAME* MANAGER_HOME_PAGE::find_last_played_game() const
{
    if (db == nullptr || db->world == nullptr || db->current_manager == nullptr)
        return nullptr;
    const int32_t team_id = db->current_manager->team_id;
    if (team_id == 0)
        return nullptr;
    SCHEDULED_GAME* best = nullptr;
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = games.count - 1; i >= 0; --i)
    {
        auto* g = static_cast<SCHEDULED_GAME*>(games.items[i]);
        if (g == nullptr || g->played == 0 || g->deleted != 0 ||
            (g->home_team != team_id && g->away_team != team_id))
            continue;
        // Of two games on one date the later start, then the higher id, was played last.
        if (best == nullptr || mhlgi::date_key(g) > mhlgi::date_key(best) ||
            (mhlgi::date_key(g) == mhlgi::date_key(best) &&
             (g->time > best->time || (g->time == best->time && g->game_id > best->game_id))))
            best = g;
    }
    return best;
}

// Builds the panel from top to bottom: logos, title, line score, text, buttons. The result is
// never null: without a league or a game it is an empty panel, and for a game not yet played it
// holds the logos alone. Scores are left out at build time, so changing hide_scores has no effect
// on a panel already made.
WM_SCRIPT* MANAGER_HOME_PAGE::create_last_game_panel(SCHEDULED_GAME* game)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* panel = new WM_SCRIPT(0, 0, 330, 100, skin.get_style_set("WHITE_TRANSPARENT_BACKGROUND"), "");
    LEAGUE* league = db != nullptr && db->current_manager != nullptr
                         ? db->get_league(db->current_manager->league_id)
                         : nullptr;
    if (league == nullptr || game == nullptr)
        return panel;
    user_id = league->league_id;
    TEAM* away = db->get_team(game->away_team);
    TEAM* home = db->get_team(game->home_team);
    if (away != nullptr)
    {
        // The image widget is added even if the team has no logo picture; it then stays blank. The
        // away logo covers x 3 to 83, the home logo 247 to 327.
        auto* logo = new WM_IMAGE(3, 17, 80, 80, true, nullptr, 0, 0, 0);
        if (away->get_logo_image().get_width() > 0)
            logo->image.copy_from(away->get_logo_image());
        panel->add_object(logo, true);
    }
    if (home != nullptr)
    {
        auto* logo = new WM_IMAGE(247, 17, 80, 80, true, nullptr, 0, 0, 0);
        if (home->get_logo_image().get_width() > 0)
            logo->image.copy_from(home->get_logo_image());
        panel->add_object(logo, true);
    }
    panel->add_object(new WM_SCRIPT(2, 16, 328, 98, skin.get_style_set("WHITE_TRANSPARENT_BACKGROUND"), ""),
                      true);
    if (game->played == 0)
        return panel;
    const WORLD& world = *db->world;
    std::string title = translate("Last Game: ");
    // The game's date is compared with the world's current date, not with the computer's clock.
    // Any other day is written as month/day/year, for instance 4/9/2030.
    if (game->day == world.date.get_day() && game->month == world.date.get_month() &&
        game->year == world.date.get_year())
        title += translate("Today");
    else
        title +=
            std::to_string(game->month) + "/" + std::to_string(game->day) + "/" + std::to_string(game->year);
    mhlgi::add_cell(panel, 0, 0, 270, 16, "VERDANA_BLACK", title)->label_flags = WM_LABEL_LEFT;

    // The inning window: the last nine innings; a shorter game shows its innings from 1.
    // The line score is indexed by the inning's number and ends with the 39th.
    const int32_t n = std::min<int32_t>(game->innings, SCHEDULED_GAME_LINE_SCORE_SIZE - 1);
    // Nine innings give 1 to 9, twelve give 4 to 12 and five give 1 to 5. With the cap at 39, the
    // window is never beyond 31 to 39.
    const int32_t first = std::max(1, n - 8);
    std::vector<int16_t> columns;
    int16_t x = 130;
    for (int32_t inning = first; inning <= n; ++inning)
    {
        columns.push_back(x);
        // Every third inning and the last one get 3 extra pixels, which groups the innings in
        // threes. A nine-inning game puts its columns at 130, 145, 160, 178, 193, 208, 226, 241
        // and 256. The gaps follow the inning's number, not its place in the window, so they shift
        // in extra innings.
        x = static_cast<int16_t>(x + (inning % 3 == 0 || inning == n ? 18 : 15));
    }
    // The totals start where the innings end: at 274, 292 and 310 after nine innings. They move
    // right with the gaps; eleven innings give 277, 295 and 313, whose last cell ends at 330, the
    // panel's full width.
    const int16_t r_x = x, h_x = static_cast<int16_t>(x + 18), e_x = static_cast<int16_t>(x + 36);
    // A cell is centred on its 15-pixel column but reaches 3 pixels past it on each side:
    // the style's gaps leave 11 pixels inside a 15-pixel box, where a two-digit inning,
    // score or hit count would be drawn cut to dots. Neighbours' boxes overlap; their
    // centred texts do not.
    auto cell = [&](int16_t left, int16_t top, int16_t bottom, const char* style, const std::string& text)
    {
        mhlgi::add_cell(panel, static_cast<int16_t>(left - 3), top, static_cast<int16_t>(left + 17), bottom, style,
                        text);
    };
    if (!hide_scores)
    {
        for (size_t i = 0; i < columns.size(); ++i)
            cell(columns[i], 18, 30, "VERDANA_BLACK_BOLD_SMALL",
                 std::to_string(first + static_cast<int32_t>(i)));
        cell(r_x, 18, 30, "VERDANA_BLACK_BOLD_SMALL", translate("R"));
        cell(h_x, 18, 30, "VERDANA_BLACK_BOLD_SMALL", translate("H"));
        cell(e_x, 18, 30, "VERDANA_BLACK_BOLD_SMALL", translate("E"));
    }
    panel->add_object(APP_FRAMEWORK::create_light_grey_background(8, 30, 322, 30), true);
    // The side with more runs is bold, and both are if the runs are equal. With hidden scores
    // neither may be, as the bold name would give the winner away.
    const bool away_bold = !hide_scores && game->runs0 >= game->runs1;
    const bool home_bold = !hide_scores && game->runs1 >= game->runs0;
    for (int32_t side = 0; side < 2; ++side)
    {
        TEAM* team = side == 0 ? away : home;
        const int16_t top = side == 0 ? 32 : 46;
        const bool bold = side == 0 ? away_bold : home_bold;
        // A team that can't be found loses only its name button; its runs are still drawn in the
        // row.
        if (team != nullptr)
            panel->add_object(new WM_BUTTON(8, top, 138, static_cast<int16_t>(top + 14),
                                            skin.get_style_set(bold ? "VERDANA_BLUE_BOLD_SMALL_BUTTON"
                                                                    : "VERDANA_BLUE_SMALL_BUTTON"),
                                            team->name.c_str(), nullptr,
                                            APP_FRAMEWORK::global_handle_callback, GLOBAL_TEAM_PAGE,
                                            team->team_id, 2),
                              true);
        if (!hide_scores)
        {
            // The array is read by inning number, so item 0 is never shown and inning 9 is item 9.
            const uint8_t* line = side == 0 ? game->line_score0 : game->line_score1;
            for (size_t i = 0; i < columns.size(); ++i)
            {
                const int32_t inning = first + static_cast<int32_t>(i);
                std::string runs = std::to_string(line[inning]);
                // A home side that won without batting in the last inning.
                if (side == 1 && inning == n && line[inning] == 0 && game->runs1 > game->runs0)
                    runs = "X";
                cell(columns[i], top, static_cast<int16_t>(top + 12), "VERDANA_BLACK_SMALL", runs);
            }
            cell(r_x, top, static_cast<int16_t>(top + 12), "VERDANA_BLACK_BOLD_SMALL",
                 std::to_string(side == 0 ? game->runs0 : game->runs1));
            cell(h_x, top, static_cast<int16_t>(top + 12), "VERDANA_BLACK_BOLD_SMALL",
                 std::to_string(side == 0 ? game->hits0 : game->hits1));
            cell(e_x, top, static_cast<int16_t>(top + 12), "VERDANA_BLACK_BOLD_SMALL",
                 std::to_string(side == 0 ? game->errors0 : game->errors1));
        }
        panel->add_object(APP_FRAMEWORK::create_light_grey_background(8, static_cast<int16_t>(top + 12), 322,
                                                                      static_cast<int16_t>(top + 12)),
                          true);
    }
    // The whole text is withheld with the scores, because the recap, the pitchers of record and
    // the series standing would each reveal the result.
    if (!hide_scores)
    {
        // Without this level of statistics the pitchers get no figures, and the search through all
        // active players for home runs is not made.
        const bool detail = league->stats_detail > 0;
        std::string text;
        if (game->recap.length() > 0)
            text += std::string(game->recap.c_str()) + "\n";
        text += mhlgi::pitcher_part(*game, "W", game->winning_pitcher, league->league_id, detail, 0);
        text += mhlgi::pitcher_part(*game, "L", game->losing_pitcher, league->league_id, detail, 1);
        text += mhlgi::pitcher_part(*game, "S", game->save_pitcher, league->league_id, detail, 2);
        text += "\n";
        text += std::string(translate("HR")) + " - ";
        std::string away_list, home_list;
        if (detail)
        {
            // One search serves both teams; each list then picks its own entries by team id.
            const std::vector<mhlgi::GAME_HOME_RUN> home_runs = mhlgi::find_home_runs(*game);
            away_list = mhlgi::home_run_list(*game, home_runs, away, league->league_id);
            home_list = mhlgi::home_run_list(*game, home_runs, home, league->league_id);
        }
        if (away_list.empty() && home_list.empty())
            text += translate(" None");
        else
            text += away_list + "  " + home_list;
        if (game->game_type == 3)
        {
            // The series is looked up in the game's own league, which need not be the manager's.
            // If either the league or the series is not found, the line is left out.
            LEAGUE* game_league = db->get_league(game->league_id);
            const PLAYOFF_FIXTURE* series =
                game_league != nullptr ? game_league->find_team_relation(game->home_team, game->away_team)
                                       : nullptr;
            if (series != nullptr)
            {
                text += "\n";
                if (series->result0 == series->result1)
                    text +=
                        std::string(translate("Series is tied at ")) + std::to_string(series->result0) + ".";
                else
                {
                    // The results are in the series' own team order, not home and away. With
                    // result0 at 1 and result1 at 3, the second team leads and the text reads
                    // "leads series, 3 to 1", the larger number first.
                    const bool first_leads = series->result0 > series->result1;
                    TEAM* leader =
                        db->get_team(static_cast<int32_t>(first_leads ? series->team_id0 : series->team_id1));
                    text +=
                        std::string(leader != nullptr ? leader->get_link_markup(false, false).c_str() : "") +
                        translate(" leads series, ") +
                        std::to_string(first_leads ? series->result0 : series->result1) + " to " +
                        std::to_string(first_leads ? series->result1 : series->result0) +
                        (first_leads ? ". " : ".");
                }
            }
        }
        auto* body = new HYPER_TEXT(&skin, 8, 62, 322, 98, "BOX_STATS");
        body->set_text(text.c_str());
        panel->add_object(body, true);
    }
    // Both buttons are there even when scores are hidden. They carry the game's id as their value,
    // so the handler does not have to find the last game again.
    panel->add_object(new WM_BUTTON(233, 0, -1, -1, skin.get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                                    translate("Box "), nullptr, mhlgi::page_callback, HOME_BOX_SCORE,
                                    game->game_id, 2),
                      true);
    panel->add_object(new WM_BUTTON(288, 0, -1, -1, skin.get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                                    translate("Log "), nullptr, mhlgi::page_callback, HOME_GAME_LOG,
                                    game->game_id, 2),
                      true);
    return panel;
}
