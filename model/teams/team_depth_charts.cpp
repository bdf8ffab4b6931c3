// The computer's depth charts: who starts at each position against a pitcher hand,
// with and without the designated hitter, the best spread of the starters over the
// field, the utility players with how often they start, the defensive substitutes;
// and the choice of the next starting pitcher from the rotation.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/players/player_fielding_pair.h"
#include "model/teams/team.h"
#include "model/teams/team_defence.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace team_depth_charts_impl
{
constexpr uint8_t PLAYOFFS = 3;
constexpr int32_t FIRST_FIELD = POSITION_CATCHER;
constexpr int32_t LAST_FIELD = 9; // right field
constexpr int32_t DH = POSITION_DESIGNATED_HITTER;
// The order in which the open positions are handed out: the hardest to fill first.
constexpr int32_t position_order[] = {6, 8, 2, 4, 5, 7, 9, 3};
// From second base on in that order a catcher is kept for his own position.
constexpr int32_t first_order_index_without_catchers = 3;
constexpr double defence_weights[11] = {0.0, 0.0, 0.0, 0.6, 1.1, 2.0, 1.3, 0.9, 1.25, 0.85, 0.0};

// A position player of the chart with his ratings at positions 0..10 read once.
struct CANDIDATE
{
    PLAYER* player = nullptr;
    int16_t rating[11] = {}; // scaled by fielding experience
    int16_t raw[11] = {};    // without experience
};

struct KEPT_CLUB_READS;

struct CHART_BUILD
{
    TEAM* team = nullptr;
    int32_t chart = 0;
    int32_t last = 9;
    bool affiliate = false;
    std::vector<CANDIDATE> list;
    PLAYER* starter[11] = {};
    KEPT_CLUB_READS* kept = nullptr;
};

LEAGUE* find_league(int32_t id)
{
    return db != nullptr && id > 0 ? db->get_league(id) : nullptr;
}

bool is_human_run(const TEAM* team)
{
    if (team->human_team != 0)
        return true;
    const TEAM* parent = team->parent_team_id > 0 && db != nullptr ? db->get_team(team->parent_team_id) : nullptr;
    return parent != nullptr && parent->human_team != 0;
}

// A player's ratings at every position as read for a chart, with the fielding ratings
// and experience they come from (they depend on nothing else): a club's charts read
// each player's once, from one day to the next, and any change of his fielding makes
// them read anew.
struct KEPT_RATINGS
{
    const PLAYER* player = nullptr;
    FIELDING_RATINGS fielding;
    uint8_t experience[10] = {};
    CANDIDATE candidate;
};

constexpr size_t MOST_KEPT_RATINGS = 256;

// The last defence search of one chart: the same problem has the same answer.
struct KEPT_SEARCH
{
    bool held = false;
    TEAM_DEFENCE_PROBLEM problem;
    int32_t total = 0;
    int32_t assignment[TEAM_DEFENCE_MAX_PLAYERS] = {};
};

// What one club's chart builds read last. Each entry is checked against everything
// its answer comes from, so a club or player record taking another's place in memory
// never meets a wrong answer; a new database (a load, a new game) starts afresh all
// the same.
struct KEPT_CLUB_READS
{
    std::vector<KEPT_RATINGS> players;
    // Where each player's entry stands in players: over the seasons many players pass
    // through a club's charts, and a walk of all its entries for each one missed grows
    // with them.
    std::unordered_map<const PLAYER*, size_t> at;
    KEPT_SEARCH searches[TEAM_CHART_COUNT];
};

struct KEPT_READS
{
    uint64_t database_serial = 0;
    std::unordered_map<const TEAM*, KEPT_CLUB_READS> clubs;
};

KEPT_READS& kept_reads()
{
    thread_local KEPT_READS kept;
    return kept;
}

KEPT_CLUB_READS* kept_reads_for(const TEAM* team)
{
    KEPT_READS& kept = kept_reads();
    const uint64_t serial = db != nullptr ? db->instance_serial : 0;
    if (kept.database_serial != serial)
    {
        kept.clubs.clear();
        kept.database_serial = serial;
    }
    return &kept.clubs[team];
}

bool reads_as_kept(const KEPT_RATINGS& kept, const PLAYER* player)
{
    return kept.player == player &&
           std::memcmp(&kept.fielding, &player->fielding_ratings, sizeof(FIELDING_RATINGS)) == 0 &&
           std::memcmp(kept.experience, player->fielding_experience, sizeof(kept.experience)) == 0;
}

// `hint`: where the player's ratings stand when the list is the one read last.
CANDIDATE make_candidate(KEPT_CLUB_READS& club, PLAYER* player, size_t hint)
{
    std::vector<KEPT_RATINGS>& kept = club.players;
    KEPT_RATINGS* entry = hint < kept.size() && kept[hint].player == player ? &kept[hint] : nullptr;
    if (entry == nullptr)
        if (const auto found = club.at.find(player); found != club.at.end())
            entry = &kept[found->second];
    if (entry != nullptr && reads_as_kept(*entry, player))
        return entry->candidate;

    // Both forms of a position come from one sum; the designated hitter fields nowhere.
    CANDIDATE c;
    c.player = player;
    for (int16_t p = 0; p < DH; ++p)
    {
        const FIELDING_RATING_PAIR pair = get_fielding_ratings_at(*player, p);
        c.rating[p] = pair.scaled;
        c.raw[p] = pair.unscaled;
    }
    if (entry == nullptr)
    {
        if (kept.size() >= MOST_KEPT_RATINGS)
        {
            kept.clear();
            club.at.clear();
        }
        club.at.emplace(player, kept.size());
        entry = &kept.emplace_back();
    }
    entry->player = player;
    entry->fielding = player->fielding_ratings;
    std::memcpy(entry->experience, player->fielding_experience, sizeof(entry->experience));
    entry->candidate = c;
    return c;
}

// After a chart's list is read: the club's kept ratings laid out as the list lies, each
// listed man's at his place in it and no others, so that the next build of a list as it
// was (the club's other charts, the next days) finds every man where it looks first.
// Left to grow, the kept ratings piled up behind the men who passed through the club
// since (more each season, up to a few hundred), every man after the first who left was
// looked for in the map and found somewhere among them: two or three reads of memory
// apart instead of one beside the last.
void lay_out_as_listed(KEPT_CLUB_READS& club, const std::vector<CANDIDATE>& list)
{
    std::vector<KEPT_RATINGS>& kept = club.players;
    bool laid_out = kept.size() == list.size();
    for (size_t i = 0; laid_out && i < list.size(); ++i)
        laid_out = kept[i].player == list[i].player;
    if (laid_out)
        return;
    std::vector<KEPT_RATINGS> listed;
    listed.reserve(list.size());
    for (const CANDIDATE& c : list)
    {
        const auto found = club.at.find(c.player);
        // Every listed man was given his entry as the list was read, unless the entries
        // were let go on the way (a list longer than they may grow): left as they are.
        if (found == club.at.end())
            return;
        listed.push_back(kept[found->second]);
    }
    kept = std::move(listed);
    club.at.clear();
    for (size_t i = 0; i < kept.size(); ++i)
        club.at.emplace(kept[i].player, i);
}

const CANDIDATE* find_candidate(const CHART_BUILD& b, const PLAYER* player)
{
    for (const CANDIDATE& c : b.list)
        if (c.player == player)
            return &c;
    return nullptr;
}

// The cached rating of a listed player; one from elsewhere (a lineup's) is read afresh.
int16_t rating_at(const CHART_BUILD& b, const PLAYER* player, int32_t position, bool with_experience)
{
    if (const CANDIDATE* c = find_candidate(b, player))
        return with_experience ? c->rating[position] : c->raw[position];
    return player->get_fielding_rating_at(static_cast<int16_t>(position), with_experience);
}

bool is_starter_between(const CHART_BUILD& b, const PLAYER* player, int32_t first, int32_t last)
{
    for (int32_t p = first; p <= last; ++p)
        if (b.starter[p] == player)
            return true;
    return false;
}

bool is_starter(const CHART_BUILD& b, const PLAYER* player)
{
    return is_starter_between(b, player, FIRST_FIELD, DH);
}

void sort_list(CHART_BUILD& b, int16_t PLAYER_VALUES::*member)
{
    const PLAYER_COMPARATOR compare = get_player_value_comparator(member, true);
    std::sort(b.list.begin(), b.list.end(),
              [compare](const CANDIDATE& x, const CANDIDATE& y) { return compare(x.player, y.player, 0) < 0; });
}

// Talent for an affiliate, else the value against the chart's pitcher hand.
void sort_by_chart_value(CHART_BUILD& b, bool talent)
{
    const bool vs_left = b.chart == 1 || b.chart == 3;
    sort_list(b, talent ? &PLAYER_VALUES::talent_value
                        : (vs_left ? &PLAYER_VALUES::overall_value_vsl : &PLAYER_VALUES::overall_value_vsr));
}

// The working position and judged values of one candidate.
void prepare_candidate(const TEAM* team, const LEAGUE* league, PLAYER* player)
{
    player->team_values = player->values;
    player->best_position_work = player->fixed_position;
    if (is_human_run(team))
    {
        if (player->best_position_work == 0)
            player->best_position_work = player->position;
    }
    else if (league != nullptr && league->historical_league && league->rules_roles_from_real_stats)
    {
        // "Real life stats": the season's real line, not the games the replay has played
        // so far (none on opening day, so every bench player would start as a regular).
        player->total_real_batting_stats_this_season(league->league_id, 0, 0, 1, -1);
        const int32_t games = player->batting_stats.g;
        // And where he played that real season: the replay's own lines would hand a man
        // the position the chart itself put him at a few times, and from then on he is
        // its first choice there, real regular or not.
        if (player->best_position_work == 0)
            player->best_position_work = player->get_main_position_in_year(league->season_year);
        if (games <= 399)
        {
            // A part-time season counts for less than a full one, and a season he did not
            // play in the league for least of all.
            const double share = games * 0.00125 + 0.5;
            PLAYER_VALUES& v = player->team_values;
            for (int16_t* value : {&v.overall_value, &v.overall_value_vsl, &v.overall_value_vsr, &v.offensive_value,
                                   &v.offensive_value_vsl, &v.offensive_value_vsr, &v.talent_value})
                *value = static_cast<int16_t>(round_to_long(*value * share));
        }
    }
    if (player->best_position_work == 0)
        player->best_position_work = player->get_best_position();
}

// Whether he fields no position but his working one above 25: the rated positions as
// the chart read them.
bool fields_one_position(const CANDIDATE& c)
{
    for (int32_t position = POSITION_CATCHER; position <= LAST_FIELD; ++position)
        if (position != c.player->best_position_work && c.rating[position] > 25)
            return false;
    return true;
}

bool plays_well_enough(const CANDIDATE& c, int32_t position)
{
    const PLAYER* p = c.player;
    return (p->best_position_work == position && c.rating[position] > 0) || c.rating[position] > 25 ||
           p->fixed_position == position;
}

void choose_starters(CHART_BUILD& b)
{
    for (const CANDIDATE& c : b.list)
    {
        const int32_t fixed = c.player->fixed_position;
        if (fixed >= FIRST_FIELD && fixed <= b.last && b.starter[fixed] == nullptr && !is_starter(b, c.player))
            b.starter[fixed] = c.player;
    }
    const size_t leaders = std::min<size_t>(b.list.size(), 9);
    for (size_t i = 0; i < leaders; ++i)
    {
        PLAYER* p = b.list[i].player;
        const int32_t work = p->best_position_work;
        if (work >= FIRST_FIELD && work <= b.last && b.starter[work] == nullptr && !is_starter(b, p) &&
            fields_one_position(b.list[i]))
            b.starter[work] = p;
    }
    for (int32_t k = 0; k < 8; ++k)
    {
        const int32_t position = position_order[k];
        if (b.starter[position] != nullptr)
            continue;
        for (const CANDIDATE& c : b.list)
        {
            if (is_starter(b, c.player))
                continue;
            if (k >= first_order_index_without_catchers && c.player->position == POSITION_CATCHER)
                continue;
            if (plays_well_enough(c, position))
            {
                b.starter[position] = c.player;
                break;
            }
        }
    }
}

void fill_open_positions(CHART_BUILD& b)
{
    bool second_scan = true;
    if (b.affiliate)
    {
        LEAGUE* league = find_league(b.team->league_id);
        LEAGUE* top = league != nullptr && league->parent_league_id > 0 ? find_league(league->parent_league_id) : nullptr;
        if (top == nullptr)
            top = league;
        // Where ghost players may fill a minor-league lineup, no one is forced out of position.
        if (top != nullptr && top->rules_allow_ghost_players)
            second_scan = false;
    }
    for (int32_t position = FIRST_FIELD; position <= LAST_FIELD; ++position)
    {
        if (b.starter[position] != nullptr)
            continue;
        for (const CANDIDATE& c : b.list)
            if (!is_starter(b, c.player) && (c.player->position == position || c.player->fixed_position == position ||
                                             c.raw[position] >= 1))
            {
                b.starter[position] = c.player;
                break;
            }
        if (b.starter[position] != nullptr || !second_scan)
            continue;
        for (size_t i = 1; i < b.list.size(); ++i)
            if (!is_starter(b, b.list[i].player))
            {
                b.starter[position] = b.list[i].player;
                break;
            }
    }
}

void choose_designated_hitter(CHART_BUILD& b)
{
    if (b.affiliate)
        sort_list(b, &PLAYER_VALUES::talent_value);
    else
        sort_list(b, b.chart == 3 ? &PLAYER_VALUES::offensive_value_vsl : &PLAYER_VALUES::offensive_value_vsr);
    for (const CANDIDATE& c : b.list)
        if (!is_starter(b, c.player) && c.player->position != POSITION_CATCHER)
        {
            b.starter[DH] = c.player;
            return;
        }
}

bool same_problem(const TEAM_DEFENCE_PROBLEM& a, const TEAM_DEFENCE_PROBLEM& b)
{
    return a.count == b.count && a.last_position == b.last_position &&
           std::memcmp(a.weighted, b.weighted, sizeof(a.weighted)) == 0 &&
           std::memcmp(a.allowed, b.allowed, sizeof(a.allowed)) == 0;
}

// Spreads the starters at first base .. the last position over those positions; the
// club's last search of the chart answers again while its problem is the same.
void optimize_starters(CHART_BUILD& b)
{
    TEAM_DEFENCE_PROBLEM problem;
    problem.last_position = b.last;
    PLAYER* players[TEAM_DEFENCE_MAX_PLAYERS] = {};
    for (int32_t from = POSITION_FIRST_BASE; from <= b.last; ++from)
    {
        const int32_t k = problem.count++;
        PLAYER* p = b.starter[from];
        players[k] = p;
        const CANDIDATE* listed = find_candidate(b, p);
        for (int32_t position = POSITION_FIRST_BASE; position <= b.last; ++position)
        {
            const int32_t rating = listed != nullptr
                                       ? listed->rating[position]
                                       : p->get_fielding_rating_at(static_cast<int16_t>(position), true);
            problem.weighted[k][position] = weigh_defence_rating(position, rating);
            if (p->fixed_position != 0)
                problem.allowed[k][position] = position == from; // a fixed player stays put
            else
                problem.allowed[k][position] = position == DH || rating >= 1;
        }
    }
    KEPT_SEARCH& kept = b.kept->searches[b.chart];
    if (!kept.held || !same_problem(kept.problem, problem))
    {
        kept.problem = problem;
        kept.total = optimize_defence(problem, kept.assignment);
        kept.held = true;
    }
    if (kept.total < 0)
        return;
    for (int32_t k = 0; k < problem.count; ++k)
        b.starter[kept.assignment[k]] = players[k];
}

size_t place_in_list(const CHART_BUILD& b, const PLAYER* player)
{
    for (size_t i = 0; i < b.list.size(); ++i)
        if (b.list[i].player == player)
            return i;
    return b.list.size();
}

// A better player on the bench who can play a position takes it over.
void let_better_players_in(CHART_BUILD& b)
{
    sort_by_chart_value(b, b.affiliate);
    for (int32_t position : position_order)
    {
        const size_t current = place_in_list(b, b.starter[position]);
        for (size_t i = 0; i < current && i < b.list.size(); ++i)
        {
            const CANDIDATE& c = b.list[i];
            if (is_starter(b, c.player))
                continue;
            if ((c.player->position == position && c.rating[position] > 0) || c.rating[position] > 25)
            {
                b.starter[position] = c.player;
                break;
            }
        }
    }
}

int16_t starts_code(double ratio, bool first)
{
    struct STEP
    {
        double above;
        int16_t code;
    };
    static constexpr STEP steps[] = {{1.0, 2},  {0.99, 3}, {0.98, 4}, {0.96, 5},  {0.93, 6},
                                     {0.91, 7}, {0.89, 10}, {0.88, 15}, {0.87, 20}};
    for (const STEP& s : steps)
        if (ratio > s.above)
            return s.code;
    return first ? 1 : 0;
}

int16_t utility_starts(const CHART_BUILD& b, const PLAYER* player, const PLAYER* starter, int32_t position,
                       bool first)
{
    const int16_t none = first ? 1 : 0;
    if (starter == nullptr || starter->values.overall_value <= 0)
        return none;
    // Measured by the values the chart ranked them by: a league on real statistics has
    // weighed each man's by his real season, and a man the chart put behind the starter
    // is not to start every second game on the values before that weighing.
    const PLAYER_VALUES& mine_values = player->team_values;
    const PLAYER_VALUES& their_values = starter->team_values;
    double mine = 0.0;
    double theirs = 0.0;
    if (b.affiliate)
    {
        mine = mine_values.talent_value;
        theirs = their_values.talent_value;
    }
    else if (b.chart == 1 || b.chart == 3)
    {
        mine = mine_values.overall_value_vsl;
        theirs = their_values.overall_value_vsl;
    }
    else
    {
        mine = mine_values.overall_value_vsr;
        theirs = their_values.overall_value_vsr;
    }
    const double ratio = theirs != 0.0 ? mine / theirs : 0.0;
    if (ratio <= 0.0)
        return none;
    if (b.team->depth_charts[b.chart ^ 1][position].starter == player->id)
        return 1;
    return starts_code(ratio, first);
}

void choose_bench(CHART_BUILD& b)
{
    // The starters stay put from here on: whether each listed player starts anywhere,
    // and whether at first base or beyond, is asked once.
    std::vector<uint8_t> starts_anywhere(b.list.size());
    std::vector<uint8_t> starts_beyond_catcher(b.list.size());
    for (size_t i = 0; i < b.list.size(); ++i)
    {
        starts_beyond_catcher[i] = is_starter_between(b, b.list[i].player, POSITION_FIRST_BASE, DH) ? 1 : 0;
        starts_anywhere[i] = starts_beyond_catcher[i] || b.starter[FIRST_FIELD] == b.list[i].player ? 1 : 0;
    }
    TEAM_DEPTH_CHART_ENTRY* chart = b.team->depth_charts[b.chart];
    for (int32_t position = FIRST_FIELD; position <= b.last; ++position)
    {
        TEAM_DEPTH_CHART_ENTRY& entry = chart[position];
        const PLAYER* s = b.starter[position];
        int32_t taken = 0;
        for (size_t i = 0; i < b.list.size(); ++i)
        {
            const CANDIDATE& c = b.list[i];
            if (taken == 2)
                break;
            if (c.player == s || starts_beyond_catcher[i])
                continue;
            if (c.player->position != position && c.rating[position] <= 0)
                continue;
            TEAM_DEPTH_PLACE& place = taken == 0 ? entry.utility1 : entry.utility2;
            place.player_id = c.player->id;
            place.starts = utility_starts(b, c.player, s, position, taken == 0);
            ++taken;
        }
        if (entry.utility1.player_id == 0)
            for (bool with_experience : {true, false})
            {
                for (size_t i = 0; i < b.list.size(); ++i)
                    if (const CANDIDATE& c = b.list[i];
                        !starts_anywhere[i] && (with_experience ? c.rating : c.raw)[position] > 0)
                    {
                        entry.utility1.player_id = c.player->id;
                        entry.utility1.starts = 1;
                        break;
                    }
                if (entry.utility1.player_id != 0)
                    break;
            }
        if (s == nullptr)
            continue;
        const int32_t starter_rating = rating_at(b, s, position, true);
        if (starter_rating > 99)
            continue;
        const int32_t needed = round_to_long(0.7 * starter_rating);
        for (size_t i = 0; i < b.list.size(); ++i)
            if (const CANDIDATE& c = b.list[i];
                c.player != s && !starts_beyond_catcher[i] && c.rating[position] > needed)
            {
                entry.defensive_sub.player_id = c.player->id;
                break;
            }
    }
}

void write_starters(CHART_BUILD& b)
{
    for (int32_t position = FIRST_FIELD; position <= b.last; ++position)
        b.team->depth_charts[b.chart][position].starter = b.starter[position] ? b.starter[position]->id : 0;
}

// The chart of the games the team plays most fixes its players' listed positions.
void record_positions(CHART_BUILD& b)
{
    const bool dh = b.team->uses_designated_hitter();
    if (!((b.chart == 0 && !dh) || (b.chart == 2 && dh)))
        return;
    if (is_human_run(b.team) || b.team->allstar_team != 0)
        return;
    for (int32_t position = FIRST_FIELD; position <= LAST_FIELD; ++position)
    {
        PLAYER* p = b.starter[position];
        if (p == nullptr || p->position == position)
            continue;
        p->position = static_cast<uint8_t>(position);
        // His values are worth what he is worth at his new position; left stale they
        // would change under him at the next opening of the game.
        p->calculate_values(nullptr, nullptr, false, false);
    }
}
} // namespace team_depth_charts_impl

void forget_kept_depth_chart_reads()
{
    team_depth_charts_impl::kept_reads().clubs.clear();
}

int32_t weigh_defence_rating(int32_t position, int32_t rating)
{
    if (position < POSITION_FIRST_BASE || position > team_depth_charts_impl::LAST_FIELD)
        return 0;
    return round_to_long(team_depth_charts_impl::defence_weights[position] * rating);
}

namespace team_depth_charts_impl
{
// The players are placed in order, so the set of positions taken says whose turn it is.
// best[taken] is the highest sum the players still to place can add (NO_ASSIGNMENT when
// they cannot all be placed): each set is worked out once, 2^8 sets instead of 8!
// assignments, with the same answer as trying them all.
constexpr int32_t NO_ASSIGNMENT = std::numeric_limits<int32_t>::min();
constexpr int32_t UNKNOWN = NO_ASSIGNMENT + 1;

struct DEFENCE_SEARCH
{
    const TEAM_DEFENCE_PROBLEM* problem = nullptr;
    int32_t places = 0;                               // positions first base .. the last
    int32_t best[1 << TEAM_DEFENCE_MAX_PLAYERS] = {}; // by the set of places taken
};

int32_t count_taken(uint32_t taken)
{
    return __builtin_popcount(taken);
}

int32_t best_rest(DEFENCE_SEARCH& s, uint32_t taken)
{
    int32_t& memo = s.best[taken];
    if (memo != UNKNOWN)
        return memo;
    const TEAM_DEFENCE_PROBLEM& p = *s.problem;
    const int32_t k = count_taken(taken);
    if (k == p.count)
        return memo = 0;
    int32_t best = NO_ASSIGNMENT;
    for (int32_t place = 0; place < s.places; ++place)
    {
        const int32_t position = POSITION_FIRST_BASE + place;
        if ((taken & (1u << place)) != 0 || !p.allowed[k][position])
            continue;
        const int32_t rest = best_rest(s, taken | (1u << place));
        if (rest != NO_ASSIGNMENT)
            best = std::max(best, p.weighted[k][position] + rest);
    }
    return memo = best;
}
} // namespace team_depth_charts_impl

int32_t optimize_defence(const TEAM_DEFENCE_PROBLEM& problem, int32_t* assignment)
{
    using namespace team_depth_charts_impl;
    if (assignment == nullptr || problem.count < 1 || problem.count > TEAM_DEFENCE_MAX_PLAYERS ||
        problem.last_position < POSITION_FIRST_BASE || problem.last_position > DH ||
        problem.count > problem.last_position - POSITION_FIRST_BASE + 1)
        return -1;
    DEFENCE_SEARCH s;
    s.problem = &problem;
    s.places = problem.last_position - POSITION_FIRST_BASE + 1;
    std::fill(std::begin(s.best), std::end(s.best), UNKNOWN);
    const int32_t total = best_rest(s, 0);
    if (total == NO_ASSIGNMENT)
        return -1;
    // Walk the best sums forward, each player taking the lowest position that still
    // reaches the best: the first best assignment in the order of trying them all.
    uint32_t taken = 0;
    for (int32_t k = 0; k < problem.count; ++k)
    {
        const int32_t wanted = best_rest(s, taken);
        for (int32_t place = 0; place < s.places; ++place)
        {
            const int32_t position = POSITION_FIRST_BASE + place;
            if ((taken & (1u << place)) != 0 || !problem.allowed[k][position])
                continue;
            const int32_t rest = best_rest(s, taken | (1u << place));
            if (rest != NO_ASSIGNMENT && problem.weighted[k][position] + rest == wanted)
            {
                assignment[k] = position;
                taken |= 1u << place;
                break;
            }
        }
    }
    return total;
}

void TEAM::build_depth_chart(int32_t chart, bool rebuild_list, bool from_lineup)
{
    using namespace team_depth_charts_impl;
    if (chart < 0 || chart >= TEAM_CHART_COUNT)
        return;
    if (rebuild_list)
        build_active_roster_player_list();
    clear_depth_chart(chart);

    CHART_BUILD b;
    b.team = this;
    b.chart = chart;
    b.last = chart < 2 ? LAST_FIELD : DH;
    b.affiliate = parent_team_id > 0;
    const LEAGUE* league = find_league(league_id);
    b.kept = kept_reads_for(this);
    for (int32_t i = 0; i < player_list.count; ++i)
    {
        PLAYER* p = static_cast<PLAYER*>(player_list.items[i]);
        if (p == nullptr || p->position == POSITION_PITCHER)
            continue;
        prepare_candidate(this, league, p);
        b.list.push_back(make_candidate(*b.kept, p, b.list.size()));
    }
    lay_out_as_listed(*b.kept, b.list);
    sort_by_chart_value(b, b.affiliate || (league != nullptr && league->feeder_league_id != 0));

    if (from_lineup)
    {
        for (const TEAM_LINEUP_SPOT& spot : lineups[chart])
        {
            PLAYER* p = spot.player_id > 0 && db != nullptr ? db->get_player(spot.player_id) : nullptr;
            if (p != nullptr && spot.position >= FIRST_FIELD && spot.position <= b.last &&
                b.starter[spot.position] == nullptr && !is_starter(b, p))
                b.starter[spot.position] = p;
        }
    }
    else
        choose_starters(b);
    fill_open_positions(b);
    if (b.last == DH && b.starter[DH] == nullptr)
        choose_designated_hitter(b);

    bool complete = !b.list.empty();
    for (int32_t position = FIRST_FIELD; position <= b.last; ++position)
        if (b.starter[position] == nullptr)
            complete = false;
    if (!complete)
    {
        write_starters(b);
        return;
    }
    if (!from_lineup)
    {
        optimize_starters(b);
        let_better_players_in(b);
    }
    write_starters(b);
    record_positions(b);
    choose_bench(b);
}

int32_t TEAM::choose_next_starter()
{
    using namespace team_depth_charts_impl;
    TEAM_PITCHING_STAFF& staff = pitching_staff;
    if (staff.rotation_mode == 1)
        return staff.next_starter;
    const int32_t size = staff.rotation_size;
    const int32_t slots = size >= 1 && size <= 6 ? size : 6;
    const int32_t rest_needed = size == 6 ? 5 : size;
    const LEAGUE* league = find_league(league_id);
    const int32_t playoff_rest = league != nullptr && league->league_state == PLAYOFFS ? rest_needed - 1 : rest_needed;

    PLAYER* pitchers[6] = {};
    bool any = false;
    for (int32_t i = 0; i < slots; ++i)
    {
        pitchers[i] = staff.rotation[i] > 0 && db != nullptr ? db->get_player(staff.rotation[i]) : nullptr;
        any = any || pitchers[i] != nullptr;
    }
    if (!any)
    {
        staff.next_starter = 1;
        return 1;
    }
    auto can_pitch = [](const PLAYER* p) { return p->injury_is_injured == 0 || p->injury_dtd_injury != 0; };
    int32_t chosen = 0;
    double best_readiness = -1.0;
    int32_t most_rested = 0;
    for (int32_t i = 0; i < slots && chosen == 0; ++i)
    {
        const PLAYER* p = pitchers[i];
        if (p == nullptr || !can_pitch(p))
            continue;
        const double readiness = p->get_fatigue(true).percent;
        if (readiness >= 85.0 && p->days_since_last_pitched() >= playoff_rest)
            chosen = i + 1;
        if (readiness > best_readiness)
        {
            best_readiness = readiness;
            most_rested = i + 1;
        }
    }
    if (chosen == 0)
        chosen = most_rested != 0 ? most_rested : 1;
    staff.next_starter = static_cast<uint8_t>(chosen);
    return chosen;
}
