/*
 * Ranks players for a league's history leaderboards from totals that are worked out once and then
 * kept. get_leaders finds the family of a category, has lines_of build that family's lines on
 * first request, then filters them by qualification and sorts the head of the list. A line carries
 * the values of all the family's categories, so further boards need no new walk over the players.
 * The caches live in one shared state while at least one HISTORY_CACHE_RUN exists; outside a run
 * get_history_cache gives null. Kept totals do not follow later changes to the records.
 */
#include "reports/history/history_cache.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/world/league.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace history_cache_impl
{
// The values index FAMILY_CODES, and family_of counts from the first to the last, so they must
// stay consecutive and in the order of that table.
enum FAMILY : int32_t
{
    BATTING = 0,
    PITCHING = 1,
    FIELDING = 2,
};

// The categories each line keeps a value of: those the leaderboards rank by.
constexpr int32_t BATTING_CODES[] = {526, 527, 528, 533, 536, 501, 504, 515, 505, 507,
                                     508, 509, 510, 511, 514, 512, 513, 516, 506};
// A code's place in its list is the slot of its value in a line: here 634 is slot 0 and 603 slot
// 1. add and slot_of read the same list, so a code added here is stored and found without further
// changes, provided find_stat_code knows it.
constexpr int32_t PITCHING_CODES[] = {634, 603, 604, 605, 607, 601, 602, 657, 659, 612, 615, 619,
                                      625, 624, 647, 646, 648, 651, 642, 637, 638, 639, 640};
constexpr int32_t FIELDING_CODES[] = {701, 702, 704, 705, 703, 707, 706, 709, 714, 710, 715, 712, 713};

struct CODES
{
    const int32_t* codes;
    int32_t count;
};
// In the order of FAMILY. The counts, 19, 23 and 13, become the stride of the family's lines.
constexpr CODES FAMILY_CODES[] = {{BATTING_CODES, static_cast<int32_t>(std::size(BATTING_CODES))},
                                  {PITCHING_CODES, static_cast<int32_t>(std::size(PITCHING_CODES))},
                                  {FIELDING_CODES, static_cast<int32_t>(std::size(FIELDING_CODES))}};

// The slot of the category in its family's values, or -1.
int32_t slot_of(int32_t family, int32_t category)
{
    // family is used as an index unchecked and must be 0 to 2; get_leaders turns away -1 before it
    // gets here.
    const CODES& c = FAMILY_CODES[family];
    for (int32_t i = 0; i < c.count; ++i)
        if (c.codes[i] == category)
            return i;
    return -1;
}

// No code stands in two lists, so the first family that has it is the one. A category kept in none
// gives -1.
int32_t family_of(int32_t category)
{
    for (int32_t f = BATTING; f <= FIELDING; ++f)
        if (slot_of(f, category) >= 0)
            return f;
    return -1;
}

// The single-season qualification of the category: the same rates as the best-seasons
// list of the league model.
bool is_season_rate(int32_t family, int32_t code)
{
    // True means the league's rate minimum applies, false the smaller one for counting statistics.
    // The ranges also cover codes the lists above do not keep, such as 530 to 532.
    if (family == BATTING)
        return (code >= 526 && code <= 528) || (code >= 530 && code <= 533);
    if (family == PITCHING)
        return code == 605 || code == 634 || (code >= 637 && code <= 648);
    return code == 709 || code == 710 || code == 713 || code == 717;
}

// A rate's season minimum is the league's own (LEAGUE::get_season_leader_minimums); a
// counting statistic's season line needs a smaller share of the schedule.
int32_t batting_count_minimum(int32_t games)
{
    // A schedule of 160 games gives 320 plate appearances. The callers compare with >, so 321 are
    // needed.
    return round_to_long(2.0 * games);
}
int32_t pitching_count_minimum(int32_t games)
{
    // 160 games give 40 innings, again compared with >, so 41 whole innings are needed.
    return round_to_long(0.25 * games);
}
int32_t fielding_count_minimum(int32_t games, int32_t position)
{
    // Position 1 needs a quarter of what the others need: with 160 games 80 innings against 320.
    // Unlike the two minimums above, this one is compared with >=, so 320 is enough.
    const double f = position == 1 ? 0.25 : 1.0;
    return round_to_long(4.0 * games * f * 0.5);
}

// A season's working total's fielding rates, as the best-seasons list works them out.
void finish_fielding(FIELDING_STATS* s)
{
    // Carries full innings out of the thirds: 100 innings and 7 thirds become 102 and 1. The rates
    // below and the caller's minimum rely on the carried ip.
    while (s->ipf > 2)
    {
        ++s->ip;
        s->ipf -= 3;
    }
    // Guards the divisions for a season without innings; the rates then keep the value the total
    // started with. The two tests below do the same for chances and steal attempts.
    if (s->ip + s->ipf > 0)
    {
        s->range = (s->po + s->a) * 9.0 / (s->ip + s->ipf / 3.0);
        s->cera = s->er * 9.0 / (s->ip + s->ipf * 0.333);
    }
    // 200 chances with 5 errors give 0.975.
    if (s->tc > 0)
        s->pct = static_cast<double>(s->tc - s->e) / s->tc;
    if (s->sba > 0)
        s->rtop = static_cast<double>(s->rto) / s->sba;
}

// Walks the records one season at a time, as the best-seasons list does: every record
// of the year met first is summed, then the season is judged.
template <typename LINE, typename BELONGS, typename ADD, typename JUDGE>
void walk_seasons(const PTRARRAY& lines, BELONGS belongs, ADD add, JUDGE judge)
{
    // A value no season has, so the first record is not taken for one already judged.
    int32_t last_year = INT32_MIN;
    for (int32_t i = 0; i < lines.count; ++i)
    {
        const auto* line = static_cast<const LINE*>(lines.items[i]);
        // Skips the rest of the year just judged. Only the last year is remembered, so the list
        // must not return to a year after another one has been judged, or that year would be
        // summed and judged again.
        if (line == nullptr || line->year == last_year || !belongs(*line))
            continue;
        last_year = line->year;
        // Runs to the end of the list, so the records of a year, one per club for instance, need
        // not be neighbours.
        for (int32_t j = i; j < lines.count; ++j)
        {
            const auto* other = static_cast<const LINE*>(lines.items[j]);
            if (other != nullptr && other->year == last_year && belongs(*other))
                add(*other);
        }
        // judge gets just the year. It must read the caller's total and then reset it, since the
        // walk knows nothing of the total and the next season is added to the same object.
        judge(last_year);
    }
}

// The caches a run keeps, by league.
struct RUN_STATE
{
    // Runs can be nested; the caches go when the outermost one ends.
    int32_t depth = 0;
    std::map<int32_t, std::unique_ptr<HISTORY_CACHE>> caches;
};

// The one state is made on the first call and shared by the run objects, get_history_cache and
// reset_history_caches.
RUN_STATE& run_state()
{
    static RUN_STATE state;
    return state;
}
} // namespace history_cache_impl

// The lines of one family, position and span, which together are the key lines_of searches by.
// Lines and values are parallel: line i owns the stride entries from i * stride on in both values
// and thirds, so the three vectors may grow only through add.
struct HISTORY_CACHE::LINES
{
    struct LINE
    {
        // Borrowed from the database, not owned; used for the name order and handed on in the
        // rows.
        PLAYER* player = nullptr;
        int32_t player_id = 0;
        int32_t first_year = 0;
        int32_t last_year = 0;
        int32_t position = 0;  // a season's main position, or the fielding line's
        int32_t qualifier = 0; // plate appearances, or whole innings
        int32_t ip = 0;
        int32_t ipf = 0;
    };
    int32_t family = 0;
    int32_t position = 0;
    bool single_season = false;
    int32_t stride = 0;
    std::vector<LINE> lines;
    std::vector<double> values; // stride values per line
    std::vector<int32_t> thirds; // career innings thirds that order equal innings, stride per line

    // total must point to the stats type of family_id, because the readers take it as untyped
    // memory. The line is copied, so the caller may reuse its own for the next season.
    void add(const LINE& line, const void* total, int32_t family_id, bool season)
    {
        using namespace history_cache_impl;
        lines.push_back(line);
        const CODES& c = FAMILY_CODES[family_id];
        for (int32_t i = 0; i < c.count; ++i)
        {
            // An unknown code still pushes 0.0 and 0. Leaving it out would shift the values of all
            // later slots and lines.
            const STAT_CODE* row = find_stat_code(c.codes[i]);
            double v = row != nullptr ? row->read(total) : 0.0;
            int32_t t = row != nullptr && row->read_thirds != nullptr ? row->read_thirds(total) : 0;
            // A season's innings rank as whole innings plus a tenth per further out.
            if (season && c.codes[i] == 612)
            {
                // 612 stands in the pitching list alone, so the cast holds. 200 innings and 2
                // thirds give 200.2, which already contains the thirds, hence t is 0.
                const auto* p = static_cast<const PITCHING_STATS*>(total);
                v = p->ip + p->ipf / 10.0;
                t = 0;
            }
            values.push_back(v);
            thirds.push_back(t);
        }
    }
};

// Without an owner the id is 0 and the cache stays usable: get_leaders then returns no rows.
HISTORY_CACHE::HISTORY_CACHE(LEAGUE* owner) : league_id(owner ? owner->league_id : 0), league(owner) {}

// Defined here because destroying the kept LINES needs the full type, which is declared in this
// file.
HISTORY_CACHE::~HISTORY_CACHE() = default;

// Lets a caller ask beforehand, as get_leaders answers a category that is not kept with an empty
// list, just like a board without qualified players.
bool HISTORY_CACHE::holds_category(int32_t category)
{
    return history_cache_impl::family_of(category) >= 0;
}

namespace history_cache_impl
{
// A retired player's records are read from retired.dat on first use; one that cannot
// be read is left out, with one log line, and nothing is written back.
bool records_readable(PLAYER* player, std::set<int32_t>* reported)
{
    // Records already loaded, or a player without an offset in the retired file, need no reading.
    if (player->records_loaded != 0 || player->retired_record_offset == 0)
        return true;
    player->load_records_if_needed();
    if (player->records_loaded != 0)
        return true;
    // insert reports true for a new id only. The set belongs to the cache and outlives a single
    // walk, so the several walks over the players log a player once between them.
    if (reported->insert(player->id).second)
        add_to_log_file("HISTORY_CACHE::build",
                        ("the records of retired player " + std::to_string(player->id) +
                         " could not be read: left out of the history pages")
                            .c_str());
    return false;
}
} // namespace history_cache_impl

// The first call with a database walks all players and indexes them by club; later calls just look
// up. A player stands under a club once, in database order, if he has a batting or pitching record
// there; fielding records are not consulted. The returned list belongs to the cache and must not
// be used after it is gone.
const std::vector<PLAYER*>& HISTORY_CACHE::get_players_of_team(int32_t team_id)
{
    if (!teams_walked && db != nullptr)
    {
        // Set only when there is a database, so a call made too early does not fix an empty index.
        teams_walked = true;
        std::vector<int32_t> teams;
        auto note = [&teams](int32_t team)
        {
            if (std::find(teams.begin(), teams.end(), team) == teams.end())
                teams.push_back(team);
        };
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(db->players.items[i]);
            if (player == nullptr)
                continue;
            player->load_records_if_needed();
            // Emptied per player: the list just keeps a player with many seasons at one club from
            // being entered there repeatedly.
            teams.clear();
            for (int32_t k = 0; k < player->yearly_batting_records.count; ++k)
                if (const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->yearly_batting_records.items[k]))
                    note(line->team_id);
            for (int32_t k = 0; k < player->yearly_pitching_records.count; ++k)
                if (const auto* line =
                        static_cast<const BASIC_PITCHING_STATS*>(player->yearly_pitching_records.items[k]))
                    note(line->team_id);
            for (const int32_t team : teams)
                players_of_team[team].push_back(player);
        }
    }
    // Gives an unknown club an empty list to refer to, without adding an entry to the map.
    static const std::vector<PLAYER*> none;
    const auto found = players_of_team.find(team_id);
    return found != players_of_team.end() ? found->second : none;
}

// Returns the kept lines for the key, building them on first use. Season lines leave out seasons
// too short for a board; career lines take whoever played, and get_leaders applies the minimums.
HISTORY_CACHE::LINES& HISTORY_CACHE::lines_of(int32_t family, int32_t position, bool single_season)
{
    using namespace history_cache_impl;
    // Season lines hold every position (a fielding line carries its own); pitching
    // careers too.
    if (single_season)
        position = 0;
    // With the position set to 0, requests that differ only in it share one set instead of
    // building equal ones.
    if (!single_season && family == PITCHING)
        position = 0;
    for (const auto& b : built)
        if (b->family == family && b->position == position && b->single_season == single_season)
            return *b;
    auto made = std::make_unique<LINES>();
    LINES& out = *made;
    out.family = family;
    out.position = position;
    out.single_season = single_season;
    out.stride = FAMILY_CODES[family].count;
    // Moving the pointer does not move the object, so `out` stays valid. The set is entered before
    // it is filled, so one made without a database or league stays empty and is returned as such
    // from then on.
    built.push_back(std::move(made));
    if (db == nullptr || league == nullptr)
        return out;
    const int32_t id = league_id;
    const int32_t games = league->rules_schedule_games_per_team;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        // Deleted players are left out of the career lines but keep their single seasons.
        if (player == nullptr || (!single_season && player->is_deleted()))
            continue;
        if (!records_readable(player, &unreadable) || !player->has_played_in_league(id))
            continue;
        LINES::LINE line;
        line.player = player;
        line.player_id = player->id;
        if (single_season && family == BATTING)
        {
            BATTING_STATS total;
            const int32_t least = batting_count_minimum(games);
            walk_seasons<BASIC_BATTING_STATS>(
                player->yearly_batting_records,
                [&](const BASIC_BATTING_STATS& l) { return l.league_id == id && l.split_id == 1; },
                [&](const BASIC_BATTING_STATS& l) { total.add_basic(&l); },
                [&](int32_t year)
                {
                    // Kept by the counting minimum. The higher demand of a rate is applied in
                    // get_leaders, among the lines that passed here.
                    if (total.pa > least)
                    {
                        line.first_year = line.last_year = year;
                        // The season's main position is stored so that one set of lines can serve
                        // the boards of all positions.
                        line.position = player->get_most_played_position_in_year(year, id, 0);
                        line.qualifier = total.pa;
                        out.add(line, &total, family, true);
                    }
                    // Without the reset the next season would be added on top of this one.
                    total = BATTING_STATS{};
                });
        }
        else if (single_season && family == PITCHING)
        {
            PITCHING_STATS total;
            const int32_t rate_least = league->get_season_leader_minimums(0).innings_pitched;
            const int32_t count_least = pitching_count_minimum(games);
            walk_seasons<BASIC_PITCHING_STATS>(
                player->yearly_pitching_records,
                [&](const BASIC_PITCHING_STATS& l) { return l.league_id == id && l.split_id == 1; },
                [&](const BASIC_PITCHING_STATS& l) { total.add_basic(&l); },
                [&](int32_t year)
                {
                    // Either minimum lets the season in, as the same lines serve rate and counting
                    // boards; get_leaders then tests the one that fits.
                    if (total.ip >= rate_least || total.ip > count_least)
                    {
                        line.first_year = line.last_year = year;
                        line.qualifier = total.ip;
                        line.ip = total.ip;
                        line.ipf = total.ipf;
                        out.add(line, &total, family, true);
                    }
                    total = PITCHING_STATS{};
                });
        }
        else if (single_season)
        {
            // Every position a player fielded in a season is a line of its own.
            for (int32_t at = 0; at <= 10; ++at)
            {
                // A fresh total per position. A season split between second base and shortstop
                // gives two lines, each judged by its own innings.
                FIELDING_STATS total;
                const int32_t least = fielding_count_minimum(games, at);
                walk_seasons<BASIC_FIELDING_STATS>(
                    player->yearly_fielding_records,
                    [&](const BASIC_FIELDING_STATS& l) { return l.league_id == id && l.position == at; },
                    [&](const BASIC_FIELDING_STATS& l) { total.add_basic(&l); },
                    [&](int32_t year)
                    {
                        // Must come before the test: 319 innings and 3 thirds only reach a minimum
                        // of 320 once the thirds are carried.
                        finish_fielding(&total);
                        if (total.ip >= least)
                        {
                            line.first_year = line.last_year = year;
                            line.position = at;
                            line.qualifier = total.ip;
                            out.add(line, &total, family, true);
                        }
                        total = FIELDING_STATS{};
                    });
            }
        }
        else if (family == BATTING)
        {
            // Totals into the player's working stats, which the next total of the same player
            // overwrites. The line and its values are therefore copied out before the loop moves
            // on.
            player->total_career_batting_stats(id, 1, position, 0);
            // No games in this selection, for instance none at the position asked for, means no
            // line.
            if (player->batting_stats.g == 0)
                continue;
            line.qualifier = player->batting_stats.pa;
            line.first_year = player->working_first_year;
            line.last_year = player->working_last_year;
            out.add(line, &player->batting_stats, family, false);
        }
        else if (family == PITCHING)
        {
            // Takes no position, which is why pitching careers share one set.
            player->total_career_pitching_stats(id, 1, 0);
            if (player->pitching_stats.g == 0)
                continue;
            line.qualifier = player->pitching_stats.ip;
            line.ip = player->pitching_stats.ip;
            line.ipf = player->pitching_stats.ipf;
            line.first_year = player->working_first_year;
            line.last_year = player->working_last_year;
            out.add(line, &player->pitching_stats, family, false);
        }
        else
        {
            // Career fielding is totalled for the position of the key, so each position asked for
            // has its own set.
            player->total_fielding_stats_for_league(id, position);
            if (player->fielding_stats.g == 0)
                continue;
            line.qualifier = player->fielding_stats.ip;
            line.ip = player->fielding_stats.ip;
            line.ipf = player->fielding_stats.ipf;
            line.first_year = player->working_first_year;
            line.last_year = player->working_last_year;
            out.add(line, &player->fielding_stats, family, false);
        }
    }
    return out;
}

void HISTORY_CACHE::get_leaders(std::vector<HISTORY_LEADER_ROW>* rows, int32_t category, int32_t position,
                                bool single_season, int32_t limit)
{
    using namespace history_cache_impl;
    if (rows == nullptr)
        return;
    // Cleared before the checks, so a refused request never leaves the rows of an earlier board
    // behind.
    rows->clear();
    const int32_t family = family_of(category);
    if (family < 0 || league == nullptr || limit <= 0)
        return;
    LINES& lines = lines_of(family, position, single_season);
    const int32_t slot = slot_of(family, category);
    const STAT_CODE* row = find_stat_code(category);
    const int32_t games = league->rules_schedule_games_per_team;
    // The rate minimums are the league's own, so a board the cache sorts qualifies the
    // players the league's list builders and the printed rules name.
    const LEAGUE::LEADER_MINIMUMS season = league->get_season_leader_minimums(position);
    const LEAGUE::LEADER_MINIMUMS career = league->get_career_leader_minimums(position);
    const int32_t least_plate_appearances = career.plate_appearances;
    const int32_t least_innings = career.innings_pitched;
    const int32_t least_fielding_innings = career.innings_fielded;
    const bool rate = is_season_rate(family, category);
    std::vector<int32_t> chosen;
    chosen.reserve(lines.lines.size());
    for (size_t i = 0; i < lines.lines.size(); ++i)
    {
        const LINES::LINE& l = lines.lines[i];
        bool in = true;
        if (single_season)
        {
            // Position 0 takes all batters here. For fielding below, the position must match
            // exactly, so 0 selects the lines stored under 0 and not all of them. Pitching ignores
            // the position.
            if (family == BATTING)
                in = l.qualifier > (rate ? season.plate_appearances : batting_count_minimum(games)) &&
                     (position == 0 || l.position == position);
            else if (family == PITCHING)
                in = rate ? l.qualifier >= season.innings_pitched : l.qualifier > pitching_count_minimum(games);
            else
                in = l.position == position &&
                     l.qualifier >= (rate ? season.innings_fielded : fielding_count_minimum(games, position));
        }
        else if (family == BATTING)
            in = !(row != nullptr && row->qualification == STAT_QUALIFY_PLATE_APPEARANCES &&
                   l.qualifier < least_plate_appearances);
        else if (family == PITCHING)
            in = !(row != nullptr && row->qualification == STAT_QUALIFY_INNINGS && l.qualifier < least_innings);
        else
            in = l.qualifier >= least_fielding_innings;
        // Indexes are collected instead of lines, which keeps the sort cheap and preserves the
        // place in the walk for ties.
        if (in)
            chosen.push_back(static_cast<int32_t>(i));
    }
    const int32_t ascending = get_leader_sort_argument(category);
    const size_t stride = static_cast<size_t>(lines.stride);
    auto value = [&](int32_t i) { return lines.values[static_cast<size_t>(i) * stride + static_cast<size_t>(slot)]; };
    auto thirds = [&](int32_t i) { return lines.thirds[static_cast<size_t>(i) * stride + static_cast<size_t>(slot)]; };
    // The list builders' orders, made total by the place in the walk (their sorts are
    // stable), so that sorting only the head gives the same head.
    auto before = [&](int32_t a, int32_t b)
    {
        // Careers that tie on the value are separated by thirds of innings, then by name. Single
        // seasons that tie go straight to the order of the walk.
        int32_t c = compare_keys(value(a), value(b), ascending);
        if (c == 0 && !single_season)
        {
            c = compare_keys(thirds(a), thirds(b), ascending);
            if (c == 0)
                c = compare_players_by_name(lines.lines[static_cast<size_t>(a)].player,
                                            lines.lines[static_cast<size_t>(b)].player, ascending);
        }
        // Two different lines never compare equal, which matters because partial_sort does not
        // keep the order of equals.
        return c != 0 ? c < 0 : a < b;
    };
    // Fewer qualified lines than the limit give a shorter list; the end of the sorted head must
    // not pass the end of chosen.
    const size_t keep = std::min(chosen.size(), static_cast<size_t>(limit));
    std::partial_sort(chosen.begin(), chosen.begin() + static_cast<std::ptrdiff_t>(keep), chosen.end(), before);
    rows->reserve(keep);
    for (size_t k = 0; k < keep; ++k)
    {
        const LINES::LINE& l = lines.lines[static_cast<size_t>(chosen[k])];
        HISTORY_LEADER_ROW r;
        r.player = l.player;
        r.player_id = l.player_id;
        r.first_year = l.first_year;
        r.last_year = l.last_year;
        r.value = value(chosen[k]);
        r.ip = l.ip;
        r.ipf = l.ipf;
        rows->push_back(r);
    }
}

HISTORY_CACHE_RUN::HISTORY_CACHE_RUN()
{
    ++history_cache_impl::run_state().depth;
}

// The outermost run takes the caches with it, so pointers from get_history_cache and references
// into a cache must not be kept beyond it.
HISTORY_CACHE_RUN::~HISTORY_CACHE_RUN()
{
    auto& state = history_cache_impl::run_state();
    if (--state.depth <= 0)
    {
        // A run that was open during reset_history_caches brings the depth to -1 here; setting it
        // to 0 lets the next run start from a clean count.
        state.depth = 0;
        state.caches.clear();
    }
}

// Null means no run is open or no league was given, so callers need a way to work without a cache.
// The cache is made on the first request and found by league id, and it keeps the league pointer
// of that first request.
HISTORY_CACHE* get_history_cache(LEAGUE* league)
{
    auto& state = history_cache_impl::run_state();
    if (state.depth <= 0 || league == nullptr)
        return nullptr;
    auto& slot = state.caches[league->league_id];
    if (!slot)
        slot = std::make_unique<HISTORY_CACHE>(league);
    return slot.get();
}

// Drops the caches at once, whatever runs are open. Until a new run begins get_history_cache
// returns null, and pointers handed out earlier are no longer valid.
void reset_history_caches()
{
    auto& state = history_cache_impl::run_state();
    state.depth = 0;
    state.caches.clear();
}
