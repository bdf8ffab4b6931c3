// Leader places, kept for a day: the commentary of every game of the date reads the
// same lists.
#include "sim/engine/leader_rank_cache.h"

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/players/stat_codes.h"
#include "model/players/statistics_counts.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "sim/engine/game_helpers.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace leader_rank_cache_impl
{
// Each category's value of a pair of season totals.
template <typename B, typename P> double wins(const B&, const P& p)
{
    return static_cast<double>(p.w);
}
template <typename B, typename P> double saves(const B&, const P& p)
{
    return static_cast<double>(p.s);
}
template <typename B, typename P> double earned_run_average(const B&, const P& p)
{
    return p.era;
}
template <typename B, typename P> double strikeouts(const B&, const P& p)
{
    return static_cast<double>(p.k);
}
template <typename B, typename P> double innings_pitched(const B&, const P& p)
{
    return p.ip + 0.33 * p.ipf;
}
template <typename B, typename P> double batting_average(const B& b, const P&)
{
    return b.avg;
}
template <typename B, typename P> double home_runs(const B& b, const P&)
{
    return static_cast<double>(b.hr);
}
template <typename B, typename P> double runs_batted_in(const B& b, const P&)
{
    return static_cast<double>(b.rbi);
}
template <typename B, typename P> double runs_scored(const B& b, const P&)
{
    return static_cast<double>(b.r);
}
template <typename B, typename P> double stolen_bases(const B& b, const P&)
{
    return static_cast<double>(b.sb);
}
using TOTALS_VALUE = double (*)(const BATTING_STATS&, const PITCHING_STATS&);
using B = BATTING_STATS;
using P = PITCHING_STATS;
constexpr TOTALS_VALUE totals_values[LEADER_CATEGORY_COUNT] = {
    wins<B, P>,         saves<B, P>,           earned_run_average<B, P>,
    strikeouts<B, P>,   innings_pitched<B, P>, batting_average<B, P>,
    home_runs<B, P>,    runs_batted_in<B, P>,  runs_scored<B, P>,
    stolen_bases<B, P>,
};
template <int32_t CATEGORY> double working_value(const PLAYER* player)
{
    return totals_values[CATEGORY](player->batting_stats, player->pitching_stats);
}
// Every category's value of a pair of totals, in category order: the table's functions
// called by name, so that each is worked out in place for every player totalled.
template <typename B, typename P> void category_values(const B& b, const P& p, double* values)
{
    values[0] = wins(b, p);
    values[1] = saves(b, p);
    values[2] = earned_run_average(b, p);
    values[3] = strikeouts(b, p);
    values[4] = innings_pitched(b, p);
    values[5] = batting_average(b, p);
    values[6] = home_runs(b, p);
    values[7] = runs_batted_in(b, p);
    values[8] = runs_scored(b, p);
    values[9] = stolen_bases(b, p);
}
static_assert(LEADER_CATEGORY_COUNT == 10, "category_values gives one value a category");
} // namespace leader_rank_cache_impl

const LEADER_CATEGORY leader_categories[LEADER_CATEGORY_COUNT] = {
    {603, false, leader_rank_cache_impl::working_value<0>},
    {607, false, leader_rank_cache_impl::working_value<1>},
    {634, true, leader_rank_cache_impl::working_value<2>},
    {625, false, leader_rank_cache_impl::working_value<3>},
    {612, false, leader_rank_cache_impl::working_value<4>},
    {526, false, leader_rank_cache_impl::working_value<5>},
    {511, false, leader_rank_cache_impl::working_value<6>},
    {514, false, leader_rank_cache_impl::working_value<7>},
    {515, false, leader_rank_cache_impl::working_value<8>},
    {512, false, leader_rank_cache_impl::working_value<9>},
};

bool mark_leader_places(const PTRARRAY& list, const LEADER_CATEGORY& category,
                        void (*mark)(PLAYER*, uint8_t, void*), void* context)
{
    int32_t place = 0;
    double previous = 0.0;
    for (int32_t i = 0; i < list.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(list.items[i]);
        if (player == nullptr)
            continue;
        player->sort_value = category.value(player);
        // The first listed is first whatever his value (a 0.00 earned run average too).
        const bool worse =
            category.lower_is_better ? player->sort_value > previous : player->sort_value < previous;
        if (place == 0 || worse)
            ++place;
        previous = player->sort_value;
        if (place > LEADER_PLACES)
            return true;
        mark(player, static_cast<uint8_t>(place), context);
    }
    return false;
}

const LEADER_RANK_CACHE::SUB_LEAGUE_PLACES* LEADER_RANK_CACHE::find_places(LEAGUE* league, int32_t sub_league)
{
    // League state 2 is the regular season; before it there are no leaders to quote.
    if (league == nullptr || league->league_state < 2 || db == nullptr || db->world == nullptr)
        return nullptr;
    const CALENDAR_DATE& today = db->world->date;
    if (database_serial != db->instance_serial || day != today.get_day() || month != today.get_month() ||
        year != today.get_year())
    {
        ++places_day;
        // Totals kept from earlier days belong to one open game.
        if (database_serial != db->instance_serial)
        {
            kept_totals.clear();
            forget_taken_totals();
        }
        // Who played for which league is kept up by game recording; records that came
        // another way (a load, a change of ids) make the index pass over the players
        // afresh.
        if (database_serial != db->instance_serial || records_arrived != season_line_clock().arrivals())
        {
            season_player_index().start_over();
            records_arrived = season_line_clock().arrivals();
        }
        database_serial = db->instance_serial;
        day = today.get_day();
        month = today.get_month();
        year = today.get_year();
    }
    const int64_t key = places_key(league->league_id, sub_league);
    auto found = places.find(key);
    if (found == places.end() || found->second.built_for != places_day)
    {
        build_places(*league, sub_league);
        found = places.find(key);
    }
    return found != places.end() ? &found->second : nullptr;
}

const std::vector<LEADER_MARK>& LEADER_RANK_CACHE::get_marks(LEAGUE* league, int32_t sub_league)
{
    static const std::vector<LEADER_MARK> none;
    const SUB_LEAGUE_PLACES* found = find_places(league, sub_league);
    return found != nullptr ? found->marks : none;
}

uint8_t LEADER_RANK_CACHE::get_place(LEAGUE* league, int32_t sub_league, int32_t category, int32_t player_id)
{
    if (category < 0 || category >= LEADER_CATEGORY_COUNT)
        return 0;
    const SUB_LEAGUE_PLACES* found = find_places(league, sub_league);
    if (found == nullptr)
        return 0;
    const auto first = found->marks.begin() + found->category_first[category];
    const auto last = found->marks.begin() + found->category_first[category + 1];
    const auto place = std::lower_bound(
        first, last, player_id, [](const LEADER_MARK& mark, int32_t id) { return mark.player_id < id; });
    return place != last && place->player_id == player_id ? place->place : 0;
}

namespace leader_rank_cache_impl
{
// Which league and sub-league each club is in: a player's records count for the
// sub-league of the club they name, and the last club of the league they name is his
// club there, so kept totals hold only while no club moves, comes or goes.
uint64_t clubs_print()
{
    uint64_t print = 1469598103934665603ULL;
    const auto mix = [&print](int64_t value)
    { print = (print ^ static_cast<uint64_t>(value)) * 1099511628211ULL; };
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        const TEAM* club = static_cast<const TEAM*>(db->teams.items[i]);
        mix(club != nullptr ? club->team_id : -1);
        mix(club != nullptr ? club->sub_league_id : -2);
        mix(club != nullptr ? club->league_id : -3);
    }
    return print;
}

// A game in progress writes to the player's records through its links without telling
// the clock each time: totals taken now are not kept.
bool in_a_game(const PLAYER& player)
{
    return player.game_batting_record != nullptr || player.game_batting_vs_left_record != nullptr ||
           player.game_batting_vs_right_record != nullptr || player.game_pitching_record != nullptr ||
           player.game_pitching_vs_left_record != nullptr || player.game_pitching_vs_right_record != nullptr;
}

// The games a qualifying minimum is measured against: the games of the player's club in
// the league so far, else the schedule's games per team (as the league's lists measure).
int32_t games_for(const LEAGUE& league, int32_t club_id)
{
    const TEAM* club = db->get_team(club_id);
    return club != nullptr ? club->record.g : league.rules_schedule_games_per_team;
}

bool has_qualification(int32_t code, STAT_QUALIFICATION a, STAT_QUALIFICATION b)
{
    const STAT_CODE* row = find_stat_code(code);
    return row != nullptr && (row->qualification == a || (b != STAT_QUALIFY_NONE && row->qualification == b));
}

// Whether the value a is better than b in the category.
bool better(const LEADER_CATEGORY& category, double a, double b)
{
    return category.lower_is_better ? a < b : a > b;
}
} // namespace leader_rank_cache_impl

namespace leader_rank_cache_impl
{
// The player in the database's slot of the id, as DATABASE::get_player finds him but
// without reading his record (a day passes over every player of a league's season).
const PLAYER* player_in_slot(int32_t id)
{
    if (id <= 0 || id > db->players.count)
        return nullptr;
    return static_cast<const PLAYER*>(db->players.items[id - 1]);
}

// The places read of a total only a few of its counts and one rate of each side: the
// batting average and the earned run average. Each count read goes in as a full total
// adds it (stopping at its type's limits, the innings' thirds carried), every other
// count of the line is left out, and the rate is worked out as the totals' own
// derivation does after every line (the rest of the rates are never read here): both
// stay as adding the whole line would leave them, each rate as it was where its
// denominator is not above 0.
using PLACES_BATTING = LEADER_PLACES_BATTING;
using PLACES_PITCHING = LEADER_PLACES_PITCHING;

void add_line_for_places(PLACES_BATTING& total, const BASIC_BATTING_STATS* line)
{
    using statistics_counts::add_count;
    add_count(total.g, line->g);
    add_count(total.pa, line->pa);
    add_count(total.ab, line->ab);
    add_count(total.h, line->h);
    add_count(total.hr, line->hr);
    add_count(total.rbi, line->rbi);
    add_count(total.r, line->r);
    add_count(total.sb, line->sb);
    if (total.ab > 0)
    {
        const double ab = total.ab;
        total.avg = total.h / ab;
    }
}

void add_line_for_places(PLACES_PITCHING& total, const BASIC_PITCHING_STATS* line)
{
    using statistics_counts::add_count;
    add_count(total.g, line->g);
    add_count(total.er, line->er);
    add_count(total.w, line->w);
    add_count(total.s, line->s);
    add_count(total.k, line->k);
    statistics_counts::add_innings(total.ip, total.ipf, line->ip, line->ipf);
    if (int64_t{total.ip} + total.ipf > 0)
    {
        const double ip_decimal = total.ip + total.ipf * 0.333;
        total.era = 9.0 * total.er / ip_decimal;
    }
}

// Adds the player's records of the year and league (any club, the season split) to
// the totals of the sub-league each record's club played in that year, and all of them
// to slot 0 when the whole league is asked for, newest first and in the order a year's
// total of one sub-league takes them. Only the counts and the rates the places read are
// kept in them (add_line_for_places). The records read and their slots go to taken (up
// to its room; count -1 past it).
template <typename LINE, typename TOTAL, typename TAKEN>
void total_by_sub_league(const PTRARRAY& records, std::vector<TOTAL>& totals, int32_t league_id, int32_t year,
                         bool whole_league, TAKEN* taken, int32_t room, int8_t& count)
{
    for (size_t slot = whole_league ? 0 : 1; slot < totals.size(); ++slot)
        totals[slot] = TOTAL{};
    const int32_t slots = static_cast<int32_t>(totals.size());
    int32_t read = 0;
    const auto note_taken = [&](int32_t at, int32_t slot)
    {
        if (read < room)
            taken[read] = TAKEN{at, slot};
        ++read;
    };
    count = -1;
    for (int32_t i = records.count - 1; i >= 0; --i)
    {
        const auto* line = static_cast<const LINE*>(records.items[i]);
        if (line == nullptr)
            continue;
        if (year != 0 && line->year < year)
            break;
        if (year != 0 && line->year != year)
            continue;
        if (league_id != 0 && line->league_id != league_id)
            continue;
        if (line->split_id != 1 && line->split_id != 0)
            continue;
        if (whole_league)
            add_line_for_places(totals[0], line);
        const TEAM* club = db->get_team(line->team_id);
        if (club == nullptr)
        {
            note_taken(i, 0);
            continue;
        }
        const int32_t slot = club->get_history_sub_league_id(year != 0 ? year : line->year) + 1;
        if (slot > 0 && slot < slots)
            add_line_for_places(totals[static_cast<size_t>(slot)], line);
        note_taken(i, slot > 0 && slot < slots ? slot : 0);
    }
    if (read <= room)
        count = static_cast<int8_t>(read);
}

// The same totals from the records a total of the same layout read, in its order: each
// record where it lies, into the slot it went to then.
template <typename LINE, typename TOTAL, typename TAKEN>
void total_taken(const PTRARRAY& records, std::vector<TOTAL>& totals, bool whole_league, const TAKEN* taken,
                 int32_t count)
{
    for (size_t slot = whole_league ? 0 : 1; slot < totals.size(); ++slot)
        totals[slot] = TOTAL{};
    for (int32_t k = 0; k < count; ++k)
    {
        const auto* line = static_cast<const LINE*>(records.items[taken[k].at]);
        if (line == nullptr)
            continue;
        if (whole_league)
            add_line_for_places(totals[0], line);
        if (taken[k].slot > 0)
            add_line_for_places(totals[static_cast<size_t>(taken[k].slot)], line);
    }
}
} // namespace leader_rank_cache_impl

void LEADER_RANK_CACHE::total_player(const LEAGUE& league, PLAYER& player, KEPT_TOTALS& kept, size_t at,
                                     bool same_records)
{
    using namespace leader_rank_cache_impl;
    const int32_t year = league.season_year;
    ++players_totalled;
    SEASON_TOTALS& totals = kept.players[at];
    RECORDS_TAKEN& taken = kept.records_taken[at];
    // The club a kept total found is his club again while his records keep their layout.
    const int32_t club_found = same_records ? totals.club_id : 0;
    totals.player = &player;
    totals.made_at = season_line_clock().now();
    totals.valid = !in_a_game(player);
    totals.left = false;
    player.load_records_if_needed();
    const size_t slots = static_cast<size_t>(kept.slots);
    batting_scratch.resize(slots);
    pitching_scratch.resize(slots);
    const PTRARRAY& batting_records = player.yearly_batting_records;
    const PTRARRAY& pitching_records = player.yearly_pitching_records;
    // Totalled aside: his working totals stay what their last reader totalled.
    if (same_records)
    {
        total_taken<BASIC_BATTING_STATS>(batting_records, batting_scratch, kept.whole_league, taken.batting,
                                         taken.batting_count);
        total_taken<BASIC_PITCHING_STATS>(pitching_records, pitching_scratch, kept.whole_league,
                                          taken.pitching, taken.pitching_count);
    }
    else
    {
        total_by_sub_league<BASIC_BATTING_STATS>(batting_records, batting_scratch, league.league_id, year,
                                                 kept.whole_league, taken.batting, RECORDS_KEPT,
                                                 taken.batting_count);
        total_by_sub_league<BASIC_PITCHING_STATS>(pitching_records, pitching_scratch, league.league_id, year,
                                                  kept.whole_league, taken.pitching, RECORDS_KEPT,
                                                  taken.pitching_count);
        taken.batting_listed = batting_records.count;
        taken.pitching_listed = pitching_records.count;
    }
    bool played = false;
    for (size_t slot = kept.whole_league ? 0 : 1; slot < slots; ++slot)
    {
        SUB_LEAGUE_TOTALS& sub = kept.sub_leagues[at * slots + slot];
        const PLACES_BATTING& batting = batting_scratch[slot];
        const PLACES_PITCHING& pitching = pitching_scratch[slot];
        sub = SUB_LEAGUE_TOTALS{};
        sub.batting_games = batting.g;
        sub.plate_appearances = batting.pa;
        sub.pitching_games = pitching.g;
        // Without a record of the sub-league this year both totals hold no game, which
        // keeps him off every list.
        sub.played = sub.batting_games != 0 || sub.pitching_games != 0;
        if (!sub.played)
            continue;
        played = true;
        sub.innings = pitching.ip;
        category_values(batting, pitching, sub.values);
    }
    totals.club_id = 0;
    if (played)
        totals.club_id = club_found != 0 ? club_found : player.find_team_in_league(league.league_id, -1);
}

void LEADER_RANK_CACHE::reorder_kept(KEPT_TOTALS& kept, const std::vector<int32_t>& candidates, size_t same)
{
    const size_t slots = static_cast<size_t>(kept.slots);
    std::unordered_map<int32_t, size_t> old_at;
    for (size_t at = same; at < kept.players.size(); ++at)
        old_at.emplace(kept.players[at].id, at);
    std::vector<SEASON_TOTALS> players(kept.players.begin(),
                                       kept.players.begin() + static_cast<std::ptrdiff_t>(same));
    std::vector<SUB_LEAGUE_TOTALS> sub_leagues(
        kept.sub_leagues.begin(), kept.sub_leagues.begin() + static_cast<std::ptrdiff_t>(same * slots));
    std::vector<RECORDS_TAKEN> records_taken(kept.records_taken.begin(),
                                             kept.records_taken.begin() + static_cast<std::ptrdiff_t>(same));
    for (size_t at = same; at < candidates.size(); ++at)
    {
        const auto found = old_at.find(candidates[at]);
        if (found == old_at.end())
        {
            SEASON_TOTALS fresh;
            fresh.id = candidates[at];
            players.push_back(fresh);
            sub_leagues.resize(sub_leagues.size() + slots);
            records_taken.emplace_back();
            continue;
        }
        players.push_back(kept.players[found->second]);
        const auto from = kept.sub_leagues.begin() + static_cast<std::ptrdiff_t>(found->second * slots);
        sub_leagues.insert(sub_leagues.end(), from, from + static_cast<std::ptrdiff_t>(slots));
        records_taken.push_back(kept.records_taken[found->second]);
    }
    kept.players = std::move(players);
    kept.sub_leagues = std::move(sub_leagues);
    kept.records_taken = std::move(records_taken);
}

void LEADER_RANK_CACHE::build_places(LEAGUE& league, int32_t sub_league)
{
    using namespace leader_rank_cache_impl;
    // Every category of the sub-league at once, over the players who played for the
    // league this season. Each player's season totals (of every sub-league) are kept from
    // day to day and taken afresh only once his records have changed, so a day totals
    // the players of the games since the last day rather than everybody. A kept player
    // is read again only when he changed, had left the game when last read, or stands
    // within the places: one who was deleted or retired since counts nowhere else.
    const int32_t year = league.season_year;
    const std::vector<int32_t>& candidates = season_player_index().get_player_ids(league.league_id, year);
    lists_built += LEADER_CATEGORY_COUNT;
    ++builds;
    // A past season's totals are asked no more.
    for (auto old = kept_totals.begin(); old != kept_totals.end();)
    {
        const bool past = std::get<0>(old->first) == league.league_id && std::get<1>(old->first) != year;
        if (past && &old->second == taken_totals)
            forget_taken_totals();
        old = past ? kept_totals.erase(old) : std::next(old);
    }
    KEPT_TOTALS& kept = kept_totals[KEY{league.league_id, year, 0}];
    const uint64_t print = clubs_print();
    const uint32_t generation = get_stats_records_generation();
    const int32_t slots = std::max(league.sub_leagues.count, sub_league + 1) + 1;
    // The whole league (sub-league -1) is totalled only once it has been asked for.
    const bool whole_league = kept.whole_league || sub_league < 0;
    if (kept.clubs_print != print || kept.records_generation != generation || kept.slots != slots ||
        kept.whole_league != whole_league)
    {
        kept.players.clear();
        kept.sub_leagues.clear();
        kept.records_taken.clear();
        kept.at_by_id.clear();
        kept.clubs_print = print;
        kept.records_generation = generation;
        kept.slots = slots;
        kept.whole_league = whole_league;
    }
    // The index only adds players, unless it started over and found them again in
    // another order: then the kept players are put in its order.
    size_t same = 0;
    while (same < kept.players.size() && same < candidates.size() &&
           kept.players[same].id == candidates[same])
        ++same;
    if (same < kept.players.size())
        reorder_kept(kept, candidates, same);
    const size_t placed_from = same;
    for (size_t at = kept.players.size(); at < candidates.size(); ++at)
    {
        SEASON_TOTALS fresh;
        fresh.id = candidates[at];
        kept.players.push_back(fresh);
    }
    kept.sub_leagues.resize(kept.players.size() * static_cast<size_t>(slots));
    kept.records_taken.resize(kept.players.size());
    for (size_t at = placed_from; at < kept.players.size(); ++at)
    {
        const int32_t id = kept.players[at].id;
        if (id <= 0)
            continue;
        if (static_cast<size_t>(id) >= kept.at_by_id.size())
            kept.at_by_id.resize(static_cast<size_t>(id) + 1 + kept.at_by_id.size() / 4, 0);
        kept.at_by_id[static_cast<size_t>(id)] = static_cast<uint32_t>(at + 1);
    }
    const SEASON_LINE_CLOCK& clock = season_line_clock();

    bool qualified[LEADER_CATEGORY_COUNT];
    bool batting[LEADER_CATEGORY_COUNT];
    for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
    {
        const int32_t code = leader_categories[category].code;
        batting[category] = is_batting_stat_code(code);
        qualified[category] =
            batting[category] ? has_qualification(code, STAT_QUALIFY_PLATE_APPEARANCES, STAT_QUALIFY_NONE)
                              : has_qualification(code, STAT_QUALIFY_INNINGS, STAT_QUALIFY_SEASON_INNINGS);
    }
    // The categories of each kind (0 pitching, 1 batting), in category order.
    int32_t kind_categories[2][LEADER_CATEGORY_COUNT];
    int32_t kind_count[2] = {0, 0};
    for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
    {
        const int32_t kind = batting[category] ? 1 : 0;
        kind_categories[kind][kind_count[kind]++] = category;
    }

    // The best five distinct values of each category: equal values share a place and
    // places count distinct values, as a sorted list walked from the top gives them. They
    // are taken while the players are listed, in the order of the lists.
    double best[LEADER_CATEGORY_COUNT][LEADER_PLACES];
    int32_t distinct[LEADER_CATEGORY_COUNT];
    // Each category's reach, one compare a listed value: a value whose sign-turned form
    // (the earned run average negated, so that in every category more is better) is below
    // it stands below the five values held; -infinity while fewer are held. Negating is
    // exact and turns the order, so the compare answers as better() against the fifth.
    double sign[LEADER_CATEGORY_COUNT];
    double reach[LEADER_CATEGORY_COUNT];
    for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
        sign[category] = leader_categories[category].lower_is_better ? -1.0 : 1.0;
    const auto hold_value = [&best, &distinct, &sign, &reach](int32_t category, double value)
    {
        const LEADER_CATEGORY& kind = leader_categories[category];
        double* top = best[category];
        const int32_t count = distinct[category];
        if (count == LEADER_PLACES && better(kind, top[LEADER_PLACES - 1], value))
            return; // below the five values held
        int32_t at = 0;
        while (at < count && better(kind, top[at], value))
            ++at;
        if (at < count && !better(kind, value, top[at]))
            return; // a value already held
        if (at >= LEADER_PLACES)
            return;
        const int32_t last = std::min(count, LEADER_PLACES - 1);
        for (int32_t k = last; k > at; --k)
            top[k] = top[k - 1];
        top[at] = value;
        distinct[category] = std::min(count + 1, LEADER_PLACES);
        if (distinct[category] == LEADER_PLACES)
            reach[category] = sign[category] * top[LEADER_PLACES - 1];
    };
    // The place of the value within the category's best, 0 when outside them.
    const auto place_of = [&best, &distinct](int32_t category, double value) -> int32_t
    {
        const LEADER_CATEGORY& kind = leader_categories[category];
        // Most of the listed fall below the last place held.
        const int32_t held = distinct[category];
        if (held == 0 || better(kind, best[category][held - 1], value))
            return 0;
        for (int32_t at = 0; at < held; ++at)
        {
            if (better(kind, best[category][at], value))
                continue;
            return better(kind, value, best[category][at]) ? 0 : at + 1;
        }
        return 0;
    };

    // The listed players' values. A value already below five better ones held can never
    // come within the places (the values held only get better), so it is left off the
    // list while every leader still stands; once one has left, the places are counted
    // again without him from the whole lists, made afresh.
    std::vector<LISTED>* listed = listed_scratch;
    const size_t slot = static_cast<size_t>(sub_league + 1);
    const auto list_players = [&](bool only_within_reach)
    {
        for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
        {
            listed[category].clear();
            distinct[category] = 0;
            reach[category] = -std::numeric_limits<double>::infinity();
        }
        for (size_t at = 0; at < kept.players.size(); ++at)
        {
            SEASON_TOTALS& totals = kept.players[at];
            const int32_t id = totals.id;
            const PLAYER* in_slot = player_in_slot(id);
            if (in_slot == nullptr)
                continue;
            const bool stale = !totals.valid || totals.player != in_slot || clock.changed_at(id) > totals.made_at;
            if (stale || totals.left)
            {
                // As the league's lists take a season's players: not deleted, not retired.
                PLAYER* player = db->get_player(id);
                if (player == nullptr || player->is_deleted() || player->retired)
                {
                    totals.left = true;
                    continue;
                }
                totals.left = false;
                totals.seen_in_build = builds;
                if (stale)
                    total_player(league, *player, kept, at);
            }
            const SUB_LEAGUE_TOTALS& sub = kept.sub_leagues[at * static_cast<size_t>(slots) + slot];
            if (!sub.played)
                continue;
            // A player is listed in his pitching categories only with a pitching game, in
            // his batting ones only with a batting game, and one qualifying minimum (plate
            // appearances, or innings) answers for each kind.
            int32_t games = -1;
            const int32_t kind_games[2] = {sub.pitching_games, sub.batting_games};
            for (int32_t kind = 0; kind < 2; ++kind)
            {
                if (kind_games[kind] == 0)
                    continue;
                int8_t meets = -1;
                for (int32_t k = 0; k < kind_count[kind]; ++k)
                {
                    const int32_t category = kind_categories[kind][k];
                    if (qualified[category])
                    {
                        if (meets < 0)
                        {
                            if (games < 0)
                                games = games_for(league, totals.club_id);
                            meets = kind == 1 ? sub.plate_appearances >= round_to_long(3.1 * games)
                                              : sub.innings >= round_to_long(games * 1.0);
                        }
                        if (meets == 0)
                            continue;
                    }
                    const double value = sub.values[category];
                    if (only_within_reach && sign[category] * value < reach[category])
                        continue;
                    listed[category].push_back(LISTED{static_cast<int32_t>(at), value});
                    hold_value(category, value);
                }
            }
        }
    };
    list_players(true);
    bool whole_lists = false;
    for (;;)
    {
        // Everyone within the places is read now: a leader deleted or retired since he
        // was last read leaves the lists, and the places are counted again without him.
        bool someone_left = false;
        for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
            for (const LISTED& entry : listed[category])
            {
                SEASON_TOTALS& totals = kept.players[static_cast<size_t>(entry.at)];
                if (totals.seen_in_build == builds || place_of(category, entry.value) == 0)
                    continue;
                const PLAYER* player = db->get_player(totals.id);
                if (player == nullptr || player->is_deleted() || player->retired)
                {
                    totals.left = true;
                    someone_left = true;
                }
                else
                    totals.seen_in_build = builds;
            }
        if (!someone_left)
            break;
        if (!whole_lists)
        {
            // Those who left are left off again (their totals say so).
            list_players(false);
            whole_lists = true;
            continue;
        }
        for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
        {
            std::erase_if(listed[category], [&kept](const LISTED& entry)
                          { return kept.players[static_cast<size_t>(entry.at)].left; });
            distinct[category] = 0;
            for (const LISTED& entry : listed[category])
                hold_value(category, entry.value);
        }
    }
    SUB_LEAGUE_PLACES& made = places[places_key(league.league_id, sub_league)];
    made.built_for = places_day;
    made.marks.clear();
    for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category)
    {
        const auto first = static_cast<std::ptrdiff_t>(made.marks.size());
        made.category_first[category] = static_cast<uint32_t>(first);
        for (const LISTED& entry : listed[category])
            if (const int32_t place = place_of(category, entry.value); place != 0)
                made.marks.push_back(LEADER_MARK{kept.players[static_cast<size_t>(entry.at)].id,
                                                 static_cast<uint8_t>(category),
                                                 static_cast<uint8_t>(place)});
        // By player id, a player placed once: by his first entry in the list. Early in a
        // season a category's places hold some fifty men in their ties: each mark is
        // sorted by a key of his id and then his entry's order, so that two entries of
        // one man keep their order, in storage kept from build to build.
        const size_t count = made.marks.size() - static_cast<size_t>(first);
        if (count > 1)
        {
            mark_keys_scratch.clear();
            for (size_t k = 0; k < count; ++k)
            {
                // The id's bits turned so that unsigned order is the ids' order.
                const uint32_t id_order = static_cast<uint32_t>(made.marks[first + k].player_id) ^ 0x80000000u;
                mark_keys_scratch.push_back(static_cast<uint64_t>(id_order) << 32 | k);
            }
            std::sort(mark_keys_scratch.begin(), mark_keys_scratch.end());
            marks_scratch.assign(made.marks.begin() + first, made.marks.end());
            for (size_t k = 0; k < count; ++k)
                made.marks[first + k] = marks_scratch[static_cast<uint32_t>(mark_keys_scratch[k])];
        }
        made.marks.erase(std::unique(made.marks.begin() + first, made.marks.end(),
                                     [](const LEADER_MARK& a, const LEADER_MARK& b)
                                     { return a.player_id == b.player_id; }),
                         made.marks.end());
    }
    made.category_first[LEADER_CATEGORY_COUNT] = static_cast<uint32_t>(made.marks.size());
}

void LEADER_RANK_CACHE::take_after_game(const LEAGUE& league, PLAYER& player)
{
    using namespace leader_rank_cache_impl;
    if (league.league_state < 2 || db == nullptr || database_serial != db->instance_serial || player.id <= 0)
        return;
    const KEY key{league.league_id, league.season_year, 0};
    if (taken_totals == nullptr || taken_key != key)
    {
        const auto found = kept_totals.find(key);
        if (found == kept_totals.end())
            return;
        taken_key = key;
        taken_totals = &found->second;
    }
    KEPT_TOTALS& kept = *taken_totals;
    // Totals the next places would drop unread are not worth taking.
    if (kept.records_generation != get_stats_records_generation())
        return;
    const size_t id = static_cast<size_t>(player.id);
    const size_t at = id < kept.at_by_id.size() ? kept.at_by_id[id] : 0;
    if (at == 0 || at > kept.players.size())
        return;
    SEASON_TOTALS& totals = kept.players[at - 1];
    if (totals.id != player.id)
        return;
    const SEASON_LINE_CLOCK& clock = season_line_clock();
    const bool current =
        totals.valid && totals.player == &player && clock.changed_at(player.id) <= totals.made_at;
    if (current || player.is_deleted() || player.retired || in_a_game(player))
        return;
    // Since his kept totals only games added counts to records he held then (none came,
    // went or moved): the same records are read again, into the same slots.
    const RECORDS_TAKEN& taken = kept.records_taken[at - 1];
    const bool same_records = totals.valid && totals.player == &player &&
                              clock.layout_changed_at(player.id) <= totals.made_at &&
                              taken.batting_count >= 0 && taken.pitching_count >= 0 &&
                              taken.batting_listed == player.yearly_batting_records.count &&
                              taken.pitching_listed == player.yearly_pitching_records.count;
    total_player(league, player, kept, at - 1, same_records);
}

bool LEADER_RANK_CACHE::may_be_read_today(const LEAGUE& league, bool told)
{
    if (db == nullptr || db->world == nullptr)
        return told;
    const WORLD& world = *db->world;
    const CALENDAR_DATE& today = world.date;
    if (read_serial != db->instance_serial || read_day != today.get_day() || read_month != today.get_month() ||
        read_year != today.get_year())
    {
        read_serial = db->instance_serial;
        read_day = today.get_day();
        read_month = today.get_month();
        read_year = today.get_year();
        read_league_ids.clear();
        for (const int32_t i : world.schedule_date_index.get_day(world.scheduled_games, today.get_year(),
                                                                 today.get_month(), today.get_day()))
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.items[i]);
            if (game == nullptr || game->deleted || game->day != read_day || game->month != read_month ||
                game->year != read_year || !game_helpers::may_be_told(*game))
                continue;
            // A game's league is its home club's, as the game finds it.
            const TEAM* home = db->get_team(game->home_team);
            if (home != nullptr &&
                std::find(read_league_ids.begin(), read_league_ids.end(), home->league_id) == read_league_ids.end())
                read_league_ids.push_back(home->league_id);
        }
    }
    const bool listed =
        std::find(read_league_ids.begin(), read_league_ids.end(), league.league_id) != read_league_ids.end();
    if (told && !listed)
        read_league_ids.push_back(league.league_id);
    return told || listed;
}

void LEADER_RANK_CACHE::clear()
{
    places.clear();
    read_league_ids.clear();
    read_serial = 0;
    kept_totals.clear();
    forget_taken_totals();
    database_serial = 0;
    records_arrived = 0;
    day = month = year = 0;
}

LEADER_RANK_CACHE& leader_rank_cache()
{
    static LEADER_RANK_CACHE cache;
    return cache;
}

void reset_leader_rank_cache()
{
    leader_rank_cache().clear();
    leader_rank_cache().lists_built = 0;
    leader_rank_cache().players_totalled = 0;
}
