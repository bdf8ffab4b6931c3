// The league's awards: the week's and month's awards of the regular season and the
// season awards of the offseason, each chosen per sub-league from the players' working
// totals. Ties go to the later player of the database's list, so the order of the
// candidates is kept exactly.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_award_candidates.h"
#include "model/world/league_news_hooks.h"
#include "model/world/playoff_fixture.h"
#include "model/world/world.h"
#include "util/baseball_code_texts.h"
#include "util/random_numbers.h"

namespace league_awards_impl
{
enum AWARD_TYPE : int32_t
{
    AWARD_PLAYER_OF_THE_WEEK = 0,
    AWARD_PITCHER_OF_THE_MONTH = 1,
    AWARD_BATTER_OF_THE_MONTH = 2,
    AWARD_ROOKIE_OF_THE_MONTH = 3,
    AWARD_PITCHER = 4,
    AWARD_HITTER = 5,
    AWARD_ROOKIE = 6,
    AWARD_DEFENSE = 7,
};
constexpr int32_t PITCHER = 1;
constexpr int32_t STARTER = 11;
constexpr int32_t DESIGNATED_HITTER = 10;
constexpr int32_t CATCHER = 2;
constexpr int32_t LAST_WEEK = 5;
constexpr int32_t OVERALL = 1;
constexpr int32_t PITCHER_PLAYOFF_BONUS = 6;
constexpr int32_t HITTER_PLAYOFF_BONUS = 5;
constexpr int32_t ROOKIE_PLAYOFF_BONUS = 6;

using ELIGIBLE = std::function<bool(PLAYER&)>;
// Fills the working totals the score needs for the sub-league and answers the score.
using SCORE = std::function<double(PLAYER&, int32_t)>;

bool is_pitcher(const PLAYER& player)
{
    return player.position == PITCHER;
}

int32_t sub_league_count(const LEAGUE& league)
{
    return std::max<int32_t>(1, league.sub_leagues.count);
}

bool is_playoff_team(const LEAGUE& league, int32_t team_id)
{
    if (team_id <= 0)
        return false;
    for (int32_t i = 0; i < league.playoff_fixtures.count; ++i)
    {
        const auto* series = static_cast<const PLAYOFF_FIXTURE*>(league.playoff_fixtures.items[i]);
        if (series != nullptr && (series->team_id0 == static_cast<uint32_t>(team_id) ||
                                  series->team_id1 == static_cast<uint32_t>(team_id)))
            return true;
    }
    return false;
}

// Integer divisions as the award rules have them.
double pitcher_score(const PITCHING_STATS& p, int32_t strikeouts_per_point)
{
    return 5 * p.ip / 9 - p.er + p.k / strikeouts_per_point + 2.5 * p.s + (6 * p.w - 2 * p.l) - 2 * p.bs;
}

// The month whose awards are given today: the month just ended, December in January.
int32_t last_month_period()
{
    const int32_t month = db != nullptr && db->world != nullptr ? db->world->date.get_month() : 1;
    return month <= 1 ? 17 : month + 4;
}

TEAM* team_of(int32_t team_id)
{
    return team_id > 0 && db != nullptr ? db->get_team(team_id) : nullptr;
}

// The players of every league in the database's order, made for an open run of awards
// (AWARD_CANDIDATE_LISTS) and held for the database and list length it was made of.
struct LEAGUE_LISTS
{
    int32_t runs_open = 0;
    bool made = false;
    uint64_t database_serial = 0;
    int32_t players_count = 0;
    std::unordered_map<int32_t, std::vector<PLAYER*>> by_league;
    int32_t listings = 0;
};

LEAGUE_LISTS& league_lists()
{
    static LEAGUE_LISTS lists;
    return lists;
}

// The players who may win anything, neither deleted nor retired, in the database's order.
// The active list holds every such player (the retired, more each year, are not read);
// it stands in id order but for a player given a freed slot, who comes last, and the
// database's order is the id order (a player's id names his slot).
std::vector<PLAYER*> active_in_database_order()
{
    std::vector<PLAYER*> players;
    players.reserve(static_cast<size_t>(db->active_players.count));
    for (int32_t i = 0; i < db->active_players.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(db->active_players.items[i]);
            player != nullptr && !player->is_deleted() && player->retired == 0)
            players.push_back(player);
    const auto by_id = [](const PLAYER* a, const PLAYER* b) { return a->id < b->id; };
    if (std::is_sorted(players.begin(), players.end(), by_id))
    {
        players.erase(std::unique(players.begin(), players.end()), players.end());
        return players;
    }
    // Each player put at his slot and the slots read in order: a sort would compare
    // records scattered over the heap again and again. Ids that name no slot, or one slot
    // twice, are sorted as they stand.
    std::vector<PLAYER*> by_slot(static_cast<size_t>(db->players.count), nullptr);
    bool placed = true;
    for (PLAYER* player : players)
    {
        if (player->id < 1 || player->id > db->players.count)
        {
            placed = false;
            break;
        }
        PLAYER*& slot = by_slot[static_cast<size_t>(player->id - 1)];
        if (slot != nullptr && slot != player)
        {
            placed = false;
            break;
        }
        slot = player;
    }
    if (!placed)
    {
        std::sort(players.begin(), players.end(), by_id);
        players.erase(std::unique(players.begin(), players.end()), players.end());
        return players;
    }
    players.clear();
    for (PLAYER* player : by_slot)
        if (player != nullptr)
            players.push_back(player);
    return players;
}

// The players now in the league who may win, in the database's order: from the open
// run's lists, listing every league's players when it has none yet; null outside a run.
const std::vector<PLAYER*>* players_of_league(int32_t league_id)
{
    LEAGUE_LISTS& lists = league_lists();
    if (lists.runs_open == 0)
        return nullptr;
    if (!lists.made || lists.database_serial != db->instance_serial ||
        lists.players_count != db->players.count)
    {
        lists.by_league.clear();
        for (PLAYER* player : active_in_database_order())
            lists.by_league[player->league_id].push_back(player);
        lists.made = true;
        lists.database_serial = db->instance_serial;
        lists.players_count = db->players.count;
        ++lists.listings;
    }
    static const std::vector<PLAYER*> none;
    const auto found = lists.by_league.find(league_id);
    return found != lists.by_league.end() ? &found->second : &none;
}

// What the season index of who played for which league was last started over for: the
// open game, the clock's count of records that came other than by game recording, and
// the players' additions (an import's new men bring records the index never heard of).
struct SEASON_INDEX_STAMP
{
    bool taken = false;
    uint64_t database_serial = 0;
    uint64_t arrivals = 0;
    uint64_t additions = 0;
};

SEASON_INDEX_STAMP& season_index_stamp()
{
    static SEASON_INDEX_STAMP stamp;
    return stamp;
}

// The players neither deleted nor retired who hold a record of the league's season, in
// the database's order, from the season index; false when an id does not name its slot
// (then the caller walks the active players). A season award asks every active player
// whether he played for the league this season, and each asks again, league by league:
// in a world of many leagues most did not, and their records lie all over memory. The
// index names every one who did (and maybe some more, asked afresh by the caller) as
// long as it is started over whenever records came another way than game recording.
bool season_players_of_league(int32_t league_id, std::vector<PLAYER*>* players)
{
    SEASON_INDEX_STAMP& stamp = season_index_stamp();
    if (!stamp.taken || stamp.database_serial != db->instance_serial ||
        stamp.arrivals != season_line_clock().arrivals() || stamp.additions != db->player_additions)
        season_player_index().start_over();
    const std::vector<int32_t> ids =
        season_player_index().get_player_ids(league_id, db->get_league_season_year(league_id));
    // Passing over the players may read records and so count arrivals: the stamp is
    // taken as things stand after it.
    stamp = SEASON_INDEX_STAMP{true, db->instance_serial, season_line_clock().arrivals(), db->player_additions};
    players->clear();
    players->reserve(ids.size());
    for (const int32_t id : ids)
    {
        if (id < 1 || id > db->players.count)
            return false;
        PLAYER* player = static_cast<PLAYER*>(db->players.items[id - 1]);
        if (player == nullptr || player->id != id)
            return false;
        if (!player->is_deleted() && player->retired == 0)
            players->push_back(player);
    }
    const auto by_id = [](const PLAYER* a, const PLAYER* b) { return a->id < b->id; };
    std::sort(players->begin(), players->end(), by_id);
    players->erase(std::unique(players->begin(), players->end()), players->end());
    return true;
}

// The players of the database's list that may win: not deleted, not retired, eligible.
// An award of the players now in one league names it (0: none), so that the walk reads
// no more of the others than their league, or, in a run of awards, only the league's
// own players. An award only of players who played for a league this season names that
// league (played_league_id; eligible asks it again) and reads only the season index's.
std::vector<PLAYER*> gather_candidates(const ELIGIBLE& eligible, int32_t only_league_id = 0,
                                       int32_t played_league_id = 0)
{
    std::vector<PLAYER*> candidates;
    if (db == nullptr)
        return candidates;
    const auto may_win = [&eligible](PLAYER& player)
    { return !player.is_deleted() && player.retired == 0 && eligible(player); };
    if (std::vector<PLAYER*> played;
        only_league_id == 0 && played_league_id != 0 && season_players_of_league(played_league_id, &played))
    {
        for (PLAYER* player : played)
            if (may_win(*player))
                candidates.push_back(player);
#ifndef NDEBUG
        std::vector<PLAYER*> walked;
        for (PLAYER* player : active_in_database_order())
            if (may_win(*player))
                walked.push_back(player);
        assert(walked == candidates && "the season index missed a player of the league's season");
#endif
        return candidates;
    }
    if (const std::vector<PLAYER*>* listed =
            only_league_id != 0 ? players_of_league(only_league_id) : nullptr)
    {
#ifndef NDEBUG
        std::vector<PLAYER*> in_league;
        for (int32_t i = 0; i < db->players.count; ++i)
            if (PLAYER* player = static_cast<PLAYER*>(db->players.items[i]); player != nullptr &&
                player->league_id == only_league_id && !player->is_deleted() && player->retired == 0)
                in_league.push_back(player);
        std::vector<PLAYER*> still_listed;
        for (PLAYER* player : *listed)
            if (!player->is_deleted() && player->retired == 0)
                still_listed.push_back(player);
        assert(in_league == still_listed && "a player moved during a run of awards");
#endif
        for (PLAYER* player : *listed)
            if (may_win(*player))
                candidates.push_back(player);
        return candidates;
    }
    for (PLAYER* player : active_in_database_order())
    {
        if (only_league_id != 0 && player->league_id != only_league_id)
            continue;
        if (may_win(*player))
            candidates.push_back(player);
    }
    return candidates;
}

void give_award(LEAGUE& league, int32_t type, const ELIGIBLE& eligible, const SCORE& score, bool positive_only,
                int32_t only_league_id = 0, int32_t played_league_id = 0)
{
    const std::vector<PLAYER*> candidates = gather_candidates(eligible, only_league_id, played_league_id);
    for (int32_t s = 0; s < sub_league_count(league); ++s)
    {
        PLAYER* best = nullptr;
        for (PLAYER* candidate : candidates)
        {
            candidate->sort_value = 0.0;
            const TEAM* team = team_of(candidate->team_id);
            if (team == nullptr || team->sub_league_id != s)
                continue;
            candidate->sort_value = score(*candidate, s);
            if (positive_only && candidate->sort_value <= 0.0)
                continue;
            if (best == nullptr || candidate->sort_value >= best->sort_value)
                best = candidate;
        }
        if (best == nullptr)
            continue;
        TEAM* team = team_of(best->team_id);
        if (league.parent_league_id == 0 && league.rules_financials && team != nullptr)
        {
            const int32_t bonus = type == AWARD_HITTER    ? best->contract.mvp_bonus
                                  : type == AWARD_PITCHER ? best->contract.cyyoung_bonus
                                                          : 0;
            if (bonus > 0)
                team->finances.player_expenses += bonus;
        }
        league_news_hooks().post_award_message(type, best, team, &league, s);
        best->give_award(league.league_id, s, type, 0);
    }
}

// Pitching for pitchers, batting for the others, of the season in the sub-league.
void total_season(PLAYER& player, const LEAGUE& league, int32_t s)
{
    if (is_pitcher(player))
        player.total_pitching_stats_this_season(league.league_id, 0, 0, OVERALL, s);
    else
        player.total_batting_stats_this_season(league.league_id, 0, 0, OVERALL, s);
}

void total_period(PLAYER& player, const LEAGUE& league, int32_t period)
{
    if (is_pitcher(player))
        player.total_pitching_stats_for_period(period, league.league_id, 0, 0, 0);
    else
        player.total_batting_stats_for_period(period, league.league_id, 0, 0, 0);
}
} // namespace league_awards_impl

void LEAGUE::select_pitcher_award()
{
    using namespace league_awards_impl;
    const int32_t id = league_id;
    give_award(
        *this, AWARD_PITCHER,
        [id](PLAYER& p) { return is_pitcher(p) && p.has_played_for_league_this_season(id, false); },
        [this](PLAYER& p, int32_t s)
        {
            p.total_pitching_stats_this_season(league_id, 0, 0, OVERALL, s);
            return pitcher_score(p.pitching_stats, 12) +
                   (is_playoff_team(*this, p.team_id) ? PITCHER_PLAYOFF_BONUS : 0);
        },
        false, 0, id);
    awards_given = true;
}

void LEAGUE::select_hitter_award()
{
    using namespace league_awards_impl;
    const int32_t id = league_id;
    give_award(
        *this, AWARD_HITTER,
        [id](PLAYER& p) { return !is_pitcher(p) && p.has_played_for_league_this_season(id, false); },
        [this](PLAYER& p, int32_t s)
        {
            p.total_batting_stats_this_season(league_id, 0, 0, OVERALL, s);
            const BATTING_STATS& b = p.batting_stats;
            return (b.rbi / 10 + b.vorp + b.hr / 3 + b.r / 10 + b.sb / 10) * (1.0 + b.ops) +
                   (is_playoff_team(*this, p.team_id) ? HITTER_PLAYOFF_BONUS : 0);
        },
        false, 0, id);
    awards_given = true;
}

void LEAGUE::select_rookie_award()
{
    using namespace league_awards_impl;
    const int32_t id = league_id;
    give_award(
        *this, AWARD_ROOKIE,
        [id](PLAYER& p) { return p.has_played_for_league_this_season(id, false) && p.is_rookie_in_league(id); },
        [this](PLAYER& p, int32_t s)
        {
            total_season(p, *this, s);
            const double bonus = is_playoff_team(*this, p.team_id) ? ROOKIE_PLAYOFF_BONUS : 0;
            if (is_pitcher(p))
                return pitcher_score(p.pitching_stats, 10) + bonus;
            const BATTING_STATS& b = p.batting_stats;
            return (b.rbi / 10 + b.vorp + b.tb / 10 + b.r / 10 + b.sb / 10) * (1.5 + b.ops) + bonus;
        },
        false, 0, id);
    awards_given = true;
}

void LEAGUE::select_defense_awards()
{
    using namespace league_awards_impl;
    const int32_t id = league_id;
    std::vector<PLAYER*> candidates =
        gather_candidates([id](PLAYER& p) { return p.has_played_for_league_this_season(id, false); }, 0, id);
    for (PLAYER* candidate : candidates)
        candidate->sort_value = 0.0;
    const int32_t pitcher_starts = round_to_long(0.15 * rules_schedule_games_per_team);
    const int32_t fielder_starts = round_to_long(0.6 * rules_schedule_games_per_team);
    for (int32_t s = 0; s < sub_league_count(*this); ++s)
    {
        KWEL_STRING text = "\n";
        for (int32_t position = PITCHER; position <= 9; ++position)
        {
            if (position == DESIGNATED_HITTER)
                continue;
            PLAYER* best = nullptr;
            for (PLAYER* candidate : candidates)
            {
                if (candidate->team_id <= 0)
                    continue;
                candidate->total_fielding_stats_this_season(league_id, 0, 0, position, s);
                const FIELDING_STATS& f = candidate->fielding_stats;
                if (f.gs <= (position == PITCHER ? pitcher_starts : fielder_starts) || f.ip <= 0)
                    continue;
                const int32_t rating = std::max<int32_t>(0, candidate->get_fielding_rating_at(
                                                                static_cast<int16_t>(position), true));
                double score = (f.pct - 0.7) * (9 * f.tc / f.ip) * (1 + rating / 1000);
                if (position == CATCHER)
                    score *= 0.5 + f.rtop;
                candidate->sort_value = score;
                if (score > 0.0 && (best == nullptr || score >= best->sort_value))
                    best = candidate;
            }
            if (best == nullptr)
                continue;
            text.append(get_position_name_string(static_cast<uint32_t>(position), true, false).c_str());
            text.append(": ");
            text.append(best->get_link_markup(true).c_str());
            text.append(" (");
            if (const TEAM* team = team_of(best->team_id))
                text.append(team->get_link_markup(true, false).c_str());
            text.append(")\n");
            best->give_award(league_id, s, AWARD_DEFENSE, position);
        }
        league_news_hooks().post_defense_awards_message(this, s, text.c_str());
    }
    awards_given = true;
}

void LEAGUE::select_player_of_the_week()
{
    using namespace league_awards_impl;
    const int32_t id = league_id;
    give_award(
        *this, AWARD_PLAYER_OF_THE_WEEK, [id](PLAYER& p) { return p.league_id == id; },
        [this](PLAYER& p, int32_t)
        {
            total_period(p, *this, LAST_WEEK);
            if (is_pitcher(p))
            {
                const PITCHING_STATS& q = p.pitching_stats;
                return p.role == STARTER ? 15.0 * q.w - 2 * q.er + 5 * q.sho : 0.0;
            }
            const BATTING_STATS& b = p.batting_stats;
            return b.ab > 5 ? (b.rbi / 2 + 2 * b.h + b.hr) * (0.3 + b.ops) : 0.0;
        },
        true, id);
}

void LEAGUE::select_batter_of_the_month()
{
    using namespace league_awards_impl;
    const int32_t id = league_id;
    const int32_t period = last_month_period();
    give_award(
        *this, AWARD_BATTER_OF_THE_MONTH, [id](PLAYER& p) { return p.league_id == id && !is_pitcher(p); },
        [this, period](PLAYER& p, int32_t)
        {
            p.total_batting_stats_for_period(period, league_id, 0, 0, 0);
            const BATTING_STATS& b = p.batting_stats;
            return (b.hr + b.h + b.rbi + b.r + b.bb / 2) * b.ops;
        },
        false, id);
}

void LEAGUE::select_pitcher_of_the_month()
{
    using namespace league_awards_impl;
    const int32_t id = league_id;
    const int32_t period = last_month_period();
    give_award(
        *this, AWARD_PITCHER_OF_THE_MONTH, [id](PLAYER& p) { return p.league_id == id && is_pitcher(p); },
        [this, period](PLAYER& p, int32_t)
        {
            p.total_pitching_stats_for_period(period, league_id, 0, 0, 0);
            return pitcher_score(p.pitching_stats, 12);
        },
        true, id);
}

void LEAGUE::select_rookie_of_the_month()
{
    using namespace league_awards_impl;
    const int32_t id = league_id;
    const int32_t period = last_month_period();
    give_award(
        *this, AWARD_ROOKIE_OF_THE_MONTH, [id](PLAYER& p) { return p.league_id == id && p.is_rookie_in_league(id); },
        [this, period](PLAYER& p, int32_t)
        {
            total_period(p, *this, period);
            if (is_pitcher(p))
            {
                const PITCHING_STATS& q = p.pitching_stats;
                return p.role == STARTER ? 15.0 * q.w - 10 * q.l + 5 * q.sho - q.er : 0.0;
            }
            const BATTING_STATS& b = p.batting_stats;
            return (b.rbi / 2 + 2 * b.h + b.hr) * b.ops;
        },
        false, id);
}

AWARD_CANDIDATE_LISTS::AWARD_CANDIDATE_LISTS()
{
    league_awards_impl::LEAGUE_LISTS& lists = league_awards_impl::league_lists();
    opened = lists.runs_open == 0;
    if (opened)
    {
        lists.runs_open = 1;
        forget();
    }
}

AWARD_CANDIDATE_LISTS::~AWARD_CANDIDATE_LISTS()
{
    if (!opened)
        return;
    forget();
    league_awards_impl::league_lists().runs_open = 0;
}

void AWARD_CANDIDATE_LISTS::forget()
{
    league_awards_impl::LEAGUE_LISTS& lists = league_awards_impl::league_lists();
    lists.made = false;
    lists.by_league.clear();
}

int32_t AWARD_CANDIDATE_LISTS::listings()
{
    return league_awards_impl::league_lists().listings;
}
