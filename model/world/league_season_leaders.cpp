// The season's leader boards of a top league, recorded when its regular season ends:
// every player's top-ten places, the Triple Crown and the leaders' news.
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/database/player_league_leader.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_news_hooks.h"

namespace league_season_leaders_impl
{
// The boards in the order of their stored category index.
constexpr int32_t CATEGORY_CODES[] = {
    502, 503, 504, 505, 506, 507, 509, 510, 511, 512, 514, 515, 516, 517, 518, 519, 520, 524, 526, 527,
    528, 529, 530, 531, 532, 533, 536, 601, 602, 603, 604, 605, 607, 611, 612, 613, 619, 624, 625, 630,
    634, 641, 642, 643, 644, 645, 646, 647, 648, 651, 652, 653, 655, 656, 657, 658, 659, 666};
constexpr int32_t CATEGORY_COUNT = static_cast<int32_t>(sizeof(CATEGORY_CODES) / sizeof(CATEGORY_CODES[0]));
static_assert(CATEGORY_COUNT == 58);
constexpr int32_t HOME_RUNS = 511, RUNS_BATTED_IN = 514, BATTING_AVERAGE = 526;
constexpr int32_t WINS = 603, STRIKEOUTS = 625, EARNED_RUN_AVERAGE = 634;
constexpr int32_t INNINGS = 612;
constexpr int32_t LAST_PLACE = 10;
constexpr uint8_t TRIPLE_CROWN = 9;
constexpr int32_t TRIPLE_CROWN_LEGS = 3;

double value_of(const PLAYER* player, int32_t code)
{
    // Innings are kept as whole innings and thirds, shown as 123.2.
    if (code == INNINGS)
        return player->pitching_stats.ip + 0.1 * player->pitching_stats.ipf;
    return get_player_stat_value(player, code);
}

bool is_triple_crown_code(int32_t code)
{
    return code == HOME_RUNS || code == RUNS_BATTED_IN || code == BATTING_AVERAGE;
}

// His club, else the last one; null when he has neither.
TEAM* news_team(const PLAYER* player)
{
    if (db == nullptr)
        return nullptr;
    TEAM* team = player->team_id > 0 ? db->get_team(player->team_id) : nullptr;
    return team != nullptr ? team : (player->last_team_id > 0 ? db->get_team(player->last_team_id) : nullptr);
}

struct SUB_LEAGUE_LEADERS
{
    PLAYER* home_runs = nullptr;
    PLAYER* runs_batted_in = nullptr;
    PLAYER* average = nullptr;
    double average_value = 0.0;
    std::vector<PLAYER*> first_in_average; // every player sharing first place
    PLAYER* wins = nullptr;
    PLAYER* strikeouts = nullptr;
    PLAYER* earned_run_average = nullptr;
};

void note_leader(SUB_LEAGUE_LEADERS& leaders, int32_t code, PLAYER* player)
{
    switch (code)
    {
    case HOME_RUNS: leaders.home_runs = player; break;
    case RUNS_BATTED_IN: leaders.runs_batted_in = player; break;
    case BATTING_AVERAGE: leaders.average = player; break;
    case WINS: leaders.wins = player; break;
    case STRIKEOUTS: leaders.strikeouts = player; break;
    case EARNED_RUN_AVERAGE: leaders.earned_run_average = player; break;
    default: break;
    }
}
} // namespace league_season_leaders_impl

void LEAGUE::record_season_leaders()
{
    using namespace league_season_leaders_impl;
    if (db == nullptr)
        return;
    for (int32_t i = 0; i < db->active_players.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(db->active_players.items[i]); player != nullptr)
            player->working_integer = 0;
    const bool hitters_league = position_batting_totals[0].avg >= 0.3;
    const int32_t sub_league_total = sub_leagues.count > 0 ? sub_leagues.count : 1;
    std::vector<SUB_LEAGUE_LEADERS> leaders(static_cast<size_t>(sub_league_total));
    // Who played for the league this season: the boards total only them. The index is
    // passed over afresh, so that records read with the game count too.
    season_player_index().start_over();
    const std::vector<int32_t> candidates = season_player_index().get_player_ids(league_id, season_year);
    for (int32_t s = 0; s < sub_league_total; ++s)
    {
        // Every board of the sub-league at once: each player is totalled once for all.
        std::vector<PTRARRAY> lists(CATEGORY_COUNT);
        PTRARRAY* targets[CATEGORY_COUNT];
        for (int32_t c = 0; c < CATEGORY_COUNT; ++c)
            targets[c] = &lists[static_cast<size_t>(c)];
        build_leader_lists(targets, CATEGORY_CODES, CATEGORY_COUNT, s, 0, 0, 0, false, &candidates);
        for (int32_t c = 0; c < CATEGORY_COUNT; ++c)
        {
            const int32_t code = CATEGORY_CODES[c];
            const PTRARRAY& list = lists[static_cast<size_t>(c)];
            int32_t place = 0;
            double previous = 0.0;
            for (int32_t i = 0; i < list.count; ++i)
            {
                PLAYER* player = static_cast<PLAYER*>(list.items[i]);
                const double value = value_of(player, code);
                // Equal values share a place; a value that does not compare (NaN) never ties.
                if (i == 0 || !(value == previous))
                    place = i + 1;
                previous = value;
                if (place > LAST_PLACE)
                    break;
                PLAYER_LEAGUE_LEADER::create(player, league_id, s, c, place, value);
                if (i == 0)
                {
                    note_leader(leaders[static_cast<size_t>(s)], code, player);
                    if (code == BATTING_AVERAGE)
                        leaders[static_cast<size_t>(s)].average_value = value;
                }
                if (code == BATTING_AVERAGE && place == 1)
                    leaders[static_cast<size_t>(s)].first_in_average.push_back(player);
                if (is_triple_crown_code(code) && place == 1 && ++player->working_integer == TRIPLE_CROWN_LEGS)
                {
                    const int32_t team = player->find_team_in_league(league_id, -1);
                    add_accomplishment(TRIPLE_CROWN, player->id, team, static_cast<int16_t>(season_year), 0, 0, 0,
                                       0, 0);
                }
                if (code == BATTING_AVERAGE && value >= 0.4 && !hitters_league)
                    if (TEAM* team = news_team(player))
                        league_news_hooks().post_season_leader_message(SEASON_LEADER_NEWS_400_SEASON, player, team,
                                                                       this, s);
            }
        }
    }
    for (int32_t s = 0; s < sub_league_total; ++s)
    {
        const SUB_LEAGUE_LEADERS& top = leaders[static_cast<size_t>(s)];
        if (top.wins != nullptr && top.wins == top.earned_run_average && top.wins == top.strikeouts)
            if (TEAM* team = news_team(top.wins))
                league_news_hooks().post_season_leader_message(SEASON_LEADER_NEWS_PITCHING_TRIPLE_CROWN, top.wins,
                                                               team, this, s);
        if (top.average == nullptr)
            continue;
        // Shared first places count: the Triple Crown's counter saw all three, so a
        // winner who shares the batting lead is the one named.
        PLAYER* crowned = nullptr;
        for (PLAYER* player : top.first_in_average)
            if (crowned == nullptr && player->working_integer >= TRIPLE_CROWN_LEGS)
                crowned = player;
        PLAYER* hitter = crowned != nullptr ? crowned : top.average;
        TEAM* team = news_team(hitter);
        if (team == nullptr)
            continue;
        if (crowned != nullptr)
            league_news_hooks().post_season_leader_message(SEASON_LEADER_NEWS_TRIPLE_CROWN, hitter, team, this, s);
        else if (!(top.average_value >= 0.4 && !hitters_league))
            league_news_hooks().post_season_leader_message(SEASON_LEADER_NEWS_BATTING_TITLE, hitter, team, this, s);
    }
}
