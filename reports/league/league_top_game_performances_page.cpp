/*
 * Builds a league page with two tables, the season's highest scoring single games by batters and
 * by pitchers. make_league_top_game_performances_page hands collect one scoring function per kind;
 * collect walks the players once, gathers the passing game lines and cuts each list to its best
 * entries in order. Each entry keeps just the player, the game id and the score, so the page loops
 * look the game and the stat line up again to fill a row. set_common fills the columns both tables
 * share and has to run before a row's own values, because it clears the template.
 */
#include "reports/league/league_top_game_performances_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_leaders.h"
#include "model/world/scheduled_game.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/games/box_score_page.h"
#include "reports/league/league_report_parts.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/random_numbers.h"

namespace league_top_game_performances_page_impl
{
// Both the length each list is cut to in collect and the bound of the row loops, so the two stay
// in step.
constexpr size_t SHOWN = 25;
constexpr int16_t GAME_TYPE_SPRING_TRAINING = 2;
// A game with fewer hits is not listed whatever it scored: one home run and three walks do not get
// in.
constexpr int32_t MIN_HITS = 2;
// Compared with the full innings alone: 4 innings and 2 outs count as 4 and fall short.
constexpr int32_t MIN_INNINGS = 5;
constexpr int8_t DATE_FORM_NUMERIC = 2;

// One candidate row. The player pointer is borrowed from db->players, and the stat line is not
// kept, so the row loops have to find it again by game_id.
struct PERFORMANCE
{
    PLAYER* player;
    int32_t game_id;
    int16_t score;
};

// Answers null both for a spring training game and for an id the database does not know, so a line
// without its game is dropped before a row is made of it.
const SCHEDULED_GAME* counted_game(int32_t game_id)
{
    const SCHEDULED_GAME* game = db->get_scheduled_game(game_id);
    return game && game->game_type != GAME_TYPE_SPRING_TRAINING ? game : nullptr;
}

// The newest line of the game among the player's lines.
template <typename LINE> const LINE* find_line(const PTRARRAY& lines, int32_t game_id)
{
    for (int32_t k = lines.count - 1; k >= 0; --k)
        if (const LINE* line = static_cast<const LINE*>(lines.items[k]); line && line->game_id == game_id)
            return line;
    return nullptr;
}

// The counted lines of one kind of a player that pass the kind's test, in his order.
template <typename LINE, typename SCORE>
void collect_lines(int32_t league_id, PLAYER* player, const PTRARRAY& list, SCORE score_of,
                   std::vector<PERFORMANCE>* performances)
{
    for (int32_t k = 0; k < list.count; ++k)
    {
        const LINE* line = static_cast<const LINE*>(list.items[k]);
        // score_of does two jobs: it writes the score here, and its return value says whether the
        // line qualifies, so the score is used only after a true answer.
        int16_t score = 0;
        // The line's own test first: few lines pass it, and the game is looked up
        // only for those.
        if (line && line->league_id == league_id && score_of(*line, &score) && counted_game(line->game_id))
            performances->push_back(PERFORMANCE{player, line->game_id, score});
    }
}

// The best SHOWN batting and pitching performances of the league's season, each best first
// (equal scores in the players' and their lines' order): one walk of the players for both.
template <typename BATTING_SCORE, typename PITCHING_SCORE>
void collect(int32_t league_id, BATTING_SCORE batting_score, PITCHING_SCORE pitching_score,
             std::vector<PERFORMANCE>* batting, std::vector<PERFORMANCE>* pitching)
{
    // Only who played for the league this season can have a line to count: the season's
    // walk of every player names them, each asked again below.
    const std::vector<int32_t>* season_players =
        find_league_season_players(db->players, league_id, db->get_league_season_year(league_id));
    // Without a season index the walk covers the whole player list, and the checks on each player
    // are the same for both routes. An index that exists but is empty gives two empty lists.
    const int32_t walked =
        season_players != nullptr ? static_cast<int32_t>(season_players->size()) : db->players.count;
    for (int32_t n = 0; n < walked; ++n)
    {
        // The season index holds positions in db->players.items, not player ids.
        const int32_t i = season_players != nullptr ? (*season_players)[static_cast<size_t>(n)] : n;
        PLAYER* player = static_cast<PLAYER*>(db->players.items[i]);
        if (!player || player->is_deleted() || !player->has_played_for_league_this_season(league_id, false))
            continue;
        collect_lines<BASIC_BATTING_STATS>(league_id, player, player->game_batting_lines, batting_score,
                                           batting);
        collect_lines<BASIC_PITCHING_STATS>(league_id, player, player->game_pitching_lines, pitching_score,
                                            pitching);
    }
    // Only the first SHOWN are read: they are put in place as a stable sort by score would
    // order them (equal scores in the order collected), the rest left in any order.
    for (std::vector<PERFORMANCE>* performances : {batting, pitching})
    {
        // Positions are sorted instead of the entries because std::partial_sort is not stable; the
        // position settles equal scores. Scores 40, 55, 55 give the order 1, 2, 0.
        std::vector<size_t> order(performances->size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Keeps the middle iterator inside the vector: with 10 performances the head is 10, where
        // begin plus 25 would lie past the end.
        const size_t head = std::min(SHOWN, order.size());
        std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(head), order.end(),
                          [performances](size_t a, size_t b)
                          {
                              const int16_t x = (*performances)[a].score, y = (*performances)[b].score;
                              return x != y ? x > y : a < b;
                          });
        std::vector<PERFORMANCE> best;
        best.reserve(head);
        for (size_t i = 0; i < head; ++i)
            best.push_back((*performances)[order[i]]);
        // From here the list holds at most SHOWN entries, already in page order.
        performances->swap(best);
    }
}

// One template object serves every row of a table, so the previous row's values are cleared first;
// a team that is not found then leaves its fields unset instead of repeating the last row's club.
// player and game are read without a check and must not be null.
void set_common(TEMPLATES_ENGINE* line, size_t rank, const PLAYER* player, const SCHEDULED_GAME* game,
                int32_t team_id, int16_t score)
{
    line->clear_values();
    line->set_value("Rank", long_to_string(static_cast<int32_t>(rank)));
    line->set_value("Player_ID", long_to_string(player->id));
    line->set_escaped_value("Player_Name", player->get_full_name(false).c_str());
    if (const TEAM* team = db->get_team(team_id))
    {
        line->set_value("Team_ID", long_to_string(team->team_id));
        line->set_escaped_value("Team_Name", team->get_name(false).c_str());
    }
    // The opponent is the side the line's team was not on: with away team 7 and home team 12, a
    // line for 7 gives 12 and a line for 12 gives 7.
    const int32_t opponent_id = game->away_team == team_id ? game->home_team : game->away_team;
    if (const TEAM* opponent = db->get_team(opponent_id))
    {
        line->set_value("Opponent_ID", long_to_string(opponent->team_id));
        line->set_escaped_value("Opponent_Name", opponent->get_name(false).c_str());
    }
    line->set_escaped_value("Date", get_date_string_from_parts(static_cast<int8_t>(game->day),
                                                               static_cast<int8_t>(game->month), game->year,
                                                               DATE_FORM_NUMERIC)
                                        .c_str());
    line->set_value("Score", short_to_string(score));
    // The box score is linked only where it was kept: the world keeps box scores of the
    // games its setting names.
    if (is_box_score_kept(game->game_id))
        line->set_value("Box_Link", (std::string("<a href=\"../box_scores/") +
                                     get_box_score_file_name(game->game_id).c_str() + "\">Box</a>")
                                        .c_str());
}
} // namespace league_top_game_performances_page_impl

// A home run counts through four of the terms: one at-bat with a solo home run gives 7 + 7 + 6 + 5
// = 25.
int16_t get_top_batting_game_score(int32_t ab, int32_t h, int32_t r, int32_t hr, int32_t rbi, int32_t bb)
{
    const double sum = 7.0 * h + 7.0 * r + 6.0 * hr + 5.0 * rbi + 5.0 * bb;
    // The hitless at-bats can take the result below zero: 2 hits in 7 at-bats and nothing else
    // give 14 - 15 = -1.
    return static_cast<int16_t>(round_to_long(sum) - 3 * (ab - h));
}

// Nine full innings with 10 strikeouts, 1 walk, 3 hits and 1 earned run give 42 + 45 + 10 - 1 - 6
// - 2 - 2 = 86. An earned run is part of both r and er and so costs 4, an unearned one 2.
int16_t get_top_pitching_game_score(int32_t ip, int32_t ipf, int32_t k, int32_t bb, int32_t ha, int32_t r,
                                    int32_t er)
{
    return static_cast<int16_t>(42 + 5 * ip + ipf + k - bb - 2 * ha - 2 * r - 2 * er);
}

KWEL_STRING make_league_top_game_performances_page(int32_t league_id)
{
    using namespace league_top_game_performances_page_impl;
    KWEL_STRING file_name = make_league_page_file_name(league_id, "_top_game_performances");
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    // league may be null here. It is dereferenced only inside the open check below, so that check
    // depends on open_league_page not opening a page for a null league.
    LEAGUE_PAGE page = open_league_page(league, "league_top_game_performances.tpl", file_name.c_str());
    if (page.is_open())
    {
        const char* title = "Top Game Performances";
        set_league_page_titles(page, league, title, title);
        TEMPLATES_ENGINE* batter_line =
            get_template("league_top_game_performances_batters_line.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* pitcher_line =
            get_template("league_top_game_performances_pitchers_line.tpl", true, TEMPLATE_KIND_REPORT);
        KWEL_STRING content("", REPORT_CONTENT_RESERVE);
        bool shade = true;
        std::vector<PERFORMANCE> batting;
        std::vector<PERFORMANCE> pitching;
        collect(
            league_id,
            [](const BASIC_BATTING_STATS& l, int16_t* score)
            {
                *score = get_top_batting_game_score(l.ab, l.h, l.r, l.hr, l.rbi, l.bb);
                return l.h >= MIN_HITS;
            },
            [](const BASIC_PITCHING_STATS& l, int16_t* score)
            {
                *score = get_top_pitching_game_score(l.ip, l.ipf, l.k, l.bb, l.ha, l.r, l.er);
                return l.ip >= MIN_INNINGS;
            },
            &batting, &pitching);
        // Without its row template the table stays empty. The rank is the place in the sorted
        // list, so an entry skipped below leaves a gap in the numbers instead of moving the others
        // up.
        for (size_t i = 0; batter_line && i < batting.size() && i < SHOWN; ++i)
        {
            const PERFORMANCE& p = batting[i];
            const SCHEDULED_GAME* game = db->get_scheduled_game(p.game_id);
            const auto* l = find_line<BASIC_BATTING_STATS>(p.player->game_batting_lines, p.game_id);
            if (!game || !l)
                continue;
            set_common(batter_line, i + 1, p.player, game, l->team_id, p.score);
            batter_line->set_value("AB", long_to_string(l->ab));
            batter_line->set_value("R", long_to_string(l->r));
            batter_line->set_value("H", long_to_string(l->h));
            batter_line->set_value("RBI", long_to_string(l->rbi));
            batter_line->set_value("HR", long_to_string(l->hr));
            batter_line->set_value("BB", long_to_string(l->bb));
            batter_line->set_value("CLASS", next_line_class(shade));
            append_report_filled(content, batter_line);
        }
        page.page->set_value("LINES_BATTERS", content.c_str());
        // The buffer serves both tables; left filled, it would repeat the batters' rows above the
        // pitchers'.
        content.assign("");
        for (size_t i = 0; pitcher_line && i < pitching.size() && i < SHOWN; ++i)
        {
            const PERFORMANCE& p = pitching[i];
            const SCHEDULED_GAME* game = db->get_scheduled_game(p.game_id);
            const auto* l = find_line<BASIC_PITCHING_STATS>(p.player->game_pitching_lines, p.game_id);
            if (!game || !l)
                continue;
            set_common(pitcher_line, i + 1, p.player, game, l->team_id, p.score);
            pitcher_line->set_value("IP", get_innings_text(l->ip, l->ipf).c_str());
            pitcher_line->set_value("HA", long_to_string(l->ha));
            pitcher_line->set_value("R", long_to_string(l->r));
            pitcher_line->set_value("ER", long_to_string(l->er));
            pitcher_line->set_value("BB", long_to_string(l->bb));
            pitcher_line->set_value("K", long_to_string(l->k));
            // shade is shared with the batters' loop and is not set back between the tables.
            pitcher_line->set_value("CLASS", next_line_class(shade));
            append_report_filled(content, pitcher_line);
        }
        page.page->set_value("LINES_PITCHERS", content.c_str());
        // Comes after both tables have been set as page values, since it completes the page.
        finish_league_page(page, league_id);
    }
    finish_report_maker();
    return file_name;
}
