// "Ask Computer" of the award tab: the computer's choice for the hitter, pitcher and
// rookie awards (three places) and for each defense position, from the season totals of
// the page's league. The custom award is the user's alone. Places the computer has no
// player for keep what the user put there.
#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "pages/world/vote_page.h"
#include "pages/world/vote_page_commands.h"
#include "util/random_numbers.h"

namespace vote_computer_votes_impl
{
constexpr uint8_t PITCHER = 1;
constexpr int32_t CATCHER = 2;
constexpr int32_t OVERALL = 1;
constexpr double HITTER_PLAYOFF_BONUS = 5;
constexpr double PITCHER_PLAYOFF_BONUS = 6;
constexpr double ROOKIE_PLAYOFF_BONUS = 6;

bool is_playoff_team(const LEAGUE& league, int32_t team_id)
{
    for (int32_t i = 0; i < league.playoff_fixtures.count; ++i)
    {
        const auto* series = static_cast<const PLAYOFF_FIXTURE*>(league.playoff_fixtures.items[i]);
        if (series != nullptr && team_id > 0 &&
            (series->team_id0 == static_cast<uint32_t>(team_id) || series->team_id1 == static_cast<uint32_t>(team_id)))
            return true;
    }
    return false;
}

// The sub-league index of his club; -1 without a club.
int32_t sub_league_of(const PLAYER& player)
{
    const TEAM* team = player.team_id > 0 ? db->get_team(player.team_id) : nullptr;
    return team != nullptr ? team->sub_league_id : -1;
}

// "div" of the rules: int32 division truncating toward zero.
double pitcher_score(const PITCHING_STATS& p, double strikeouts_per_point)
{
    return 5.0 * p.ip / 9.0 - p.er + p.k / strikeouts_per_point + 2.5 * p.s + 2.0 * (3 * p.w - p.l) - 2.0 * p.bs;
}

double hitter_base(const BATTING_STATS& b, int32_t third_term)
{
    return b.rbi / 10 + b.vorp + third_term + b.r / 10 + b.sb / 10;
}

// Places 1 to 3 from the list sorted best first; places without a player keep theirs.
void fill_places(std::vector<PLAYER*>& list, int32_t* places)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const PLAYER* a, const PLAYER* b) { return a->vote_score > b->vote_score; });
    for (size_t i = 0; i < 3 && i < list.size(); ++i)
        places[i] = list[i]->id;
}
} // namespace vote_computer_votes_impl

namespace vcvi = vote_computer_votes_impl;

void VOTE_PAGE::compute_computer_votes()
{
    LEAGUE* league = get_league();
    if (league == nullptr || db == nullptr)
        return;
    const int32_t id = league->league_id;
    // The active players in the database's order, once.
    std::vector<PLAYER*> eligible;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player != nullptr && !player->is_deleted() && player->retired == 0 &&
            player->has_played_for_league_this_season(id, false))
            eligible.push_back(player);
    }
    std::vector<PLAYER*> hitters, pitchers, rookies;
    for (PLAYER* player : eligible)
    {
        (player->position == vcvi::PITCHER ? pitchers : hitters).push_back(player);
        if (player->is_rookie_in_league(id))
            rookies.push_back(player);
    }
    const int32_t leagues = std::min<int32_t>(DROP_AWARD_LEAGUES, std::max<int32_t>(1, league->sub_leagues.count));
    // Each award's list is ranked as soon as its sub-league is scored: the next pass
    // overwrites the working scores.
    auto rank = [&](std::vector<PLAYER*>& candidates, int32_t award, auto score)
    {
        for (int32_t s = 0; s < leagues; ++s)
        {
            std::vector<PLAYER*> joined;
            for (PLAYER* p : candidates)
            {
                p->vote_score = 0;
                if (vcvi::sub_league_of(*p) != s)
                    continue;
                p->vote_score = score(*p, s);
                joined.push_back(p);
            }
            vcvi::fill_places(joined, ballot.places[award][s]);
        }
    };
    rank(hitters, VOTE_AWARD_HITTER,
         [&](PLAYER& p, int32_t s)
         {
             p.total_batting_stats_this_season(id, 0, 0, vcvi::OVERALL, s);
             const BATTING_STATS& b = p.batting_stats;
             const double base = vcvi::hitter_base(b, b.hr / 3);
             return base + base * b.ops + (vcvi::is_playoff_team(*league, p.team_id) ? vcvi::HITTER_PLAYOFF_BONUS : 0);
         });
    rank(pitchers, VOTE_AWARD_PITCHER,
         [&](PLAYER& p, int32_t s)
         {
             p.total_pitching_stats_this_season(id, 0, 0, vcvi::OVERALL, s);
             return vcvi::pitcher_score(p.pitching_stats, 12) +
                    (vcvi::is_playoff_team(*league, p.team_id) ? vcvi::PITCHER_PLAYOFF_BONUS : 0);
         });
    rank(rookies, VOTE_AWARD_ROOKIE,
         [&](PLAYER& p, int32_t s)
         {
             const double bonus = vcvi::is_playoff_team(*league, p.team_id) ? vcvi::ROOKIE_PLAYOFF_BONUS : 0;
             if (p.position == vcvi::PITCHER)
             {
                 p.total_pitching_stats_this_season(id, 0, 0, vcvi::OVERALL, s);
                 return vcvi::pitcher_score(p.pitching_stats, 10) + bonus;
             }
             p.total_batting_stats_this_season(id, 0, 0, vcvi::OVERALL, s);
             const BATTING_STATS& b = p.batting_stats;
             return vcvi::hitter_base(b, b.tb / 10) * (1.5 + b.ops) + bonus;
         });

    const double games = league->rules_schedule_games_per_team;
    for (PLAYER* p : eligible)
        p->vote_score = 0;
    for (int32_t s = 0; s < leagues; ++s)
        for (int32_t position = 1; position <= 9; ++position)
        {
            const int32_t starts = round_to_long(games * (position == 1 ? 0.15 : 0.6));
            PLAYER* best = nullptr;
            double best_score = 0;
            for (PLAYER* p : eligible)
            {
                p->total_fielding_stats_this_season(id, 0, 0, position, s);
                const FIELDING_STATS& f = p->fielding_stats;
                double score = 0;
                // Without innings at the position there is no range to score.
                if (p->team_id > 0 && f.gs > starts && f.ip > 0)
                {
                    const double range = 9.0 * f.tc / f.ip;
                    const auto rating = static_cast<int16_t>(p->get_fielding_rating_at(static_cast<int16_t>(position), false));
                    score = (f.pct - 0.7) * range * (rating / 1000.0 + 1);
                    if (position == vcvi::CATCHER)
                        score *= 0.5 + f.rtop;
                }
                p->vote_score = score;
                if (score > 0 && (best == nullptr || score >= best_score))
                {
                    best = p;
                    best_score = score;
                }
            }
            if (best != nullptr)
                ballot.places[VOTE_AWARD_DEFENSE][s][position - 1] = best->id;
        }
}
