// The need test of the daily signing pass, and the answer for an affiliate that needs no
// judgement of its players.
#include "model/teams/team_signing_need.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_gm_lists.h"
#include "model/teams/team_keep_shares.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"

namespace team_signing_need
{
bool needs_players(const NEED_COUNTS& counts, const int32_t* places)
{
    const int32_t half = counts.size / 2;
    return counts.pitchers < half - 2 || counts.hitters < half - 3 || counts.players < counts.size - 2 ||
           places[2] == 0 || places[11] < counts.rotation_size - 1 ||
           (counts.hitters <= 11 && (places[3] == 0 || places[4] == 0 || places[5] == 0 || places[6] == 0 ||
                                     places[7] == 0 || places[8] == 0)) ||
           places[7] + places[8] + places[9] <= 2;
}

// Of what needs_players reads only the places by position depend on the judgements,
// through the order the count takes the players in: the rotation takes its starters in
// any order alike, and a position is surely held when more players can play it than
// the positions before it (two catchers, then one player each) can take of them. An
// affiliate's count asks the fielding ratings without experience.
namespace
{
// The sure answer over the players, the fielding ratings read as the team's count reads
// them (an organisation's with experience). It holds for a count over more players than
// these too: a position the part surely fills keeps one of the part's players who can
// play it whatever the others take before it, and the others only add to the numbers.
bool surely_held(const TEAM& team, const LEAGUE& league, const std::vector<PLAYER*>& players, int32_t size,
                 bool with_experience)
{
    int32_t pitchers = 0;
    int32_t hitters = 0;
    int32_t starters = 0;
    // Of the players who can play the first position, how many can play the second.
    int32_t both[10][10] = {};
    for (PLAYER* player : players)
    {
        if (player->position == POSITION_PITCHER)
        {
            ++pitchers;
            starters += player->is_starter_capable(team.league_id) ? 1 : 0;
            continue;
        }
        ++hitters;
        const int32_t best = player->get_best_position();
        bool plays[10] = {};
        for (int32_t position = 2; position <= 9; ++position)
            plays[position] = best == position || player->get_fielding_rating_at(
                                                      static_cast<int16_t>(position), with_experience) > 20;
        for (int32_t a = 2; a <= 9; ++a)
            if (plays[a])
                for (int32_t b = 2; b <= 9; ++b)
                    both[a][b] += plays[b] ? 1 : 0;
    }
    const int32_t half = size / 2;
    const int32_t rotation = std::min(std::max<int32_t>(league.strategy_rotation_size, 0), starters);
    if (pitchers < half - 2 || hitters < half - 3 || static_cast<int32_t>(players.size()) < size - 2 ||
        both[2][2] == 0 || rotation < team.pitching_staff.rotation_size - 1)
        return false;
    for (int32_t position = hitters <= 11 ? 3 : 7; position <= 9; ++position)
    {
        int32_t taken_before = 0;
        for (int32_t earlier = 2; earlier < position; ++earlier)
            taken_before += std::min(earlier == 2 ? 2 : 1, both[earlier][position]);
        if (both[position][position] <= taken_before)
            return false;
    }
    return true;
}
} // namespace

bool surely_in_no_need(const TEAM& team, const std::vector<PLAYER*>& players, int32_t size)
{
    const LEAGUE* league = team_gm_lists::find_team_league(team);
    if (league == nullptr || team.parent_team_id <= 0)
        return false;
    return surely_held(team, *league, players, size, false);
}

bool organisation_surely_in_no_need(const TEAM& team, const std::vector<PLAYER*>& part, int32_t size)
{
    const LEAGUE* league = team_gm_lists::find_team_league(team);
    if (league == nullptr || team.parent_team_id != 0)
        return false;
    return surely_held(team, *league, part, size, true);
}

// The walk drops a free agent whose talent is below the level at once, before any test
// with a cost. What it reads for that stays put while the pass runs, for a player who
// stays a free agent: his own values are worked out again only for a club's players
// (depth charts, lineups, strength), his position and role change only on a club's
// staff or for a moment in a market valuation that puts them back, and the league's
// levels only in the weekly value step. A player leaves free agency only by joining a
// club and comes back only through release_to_free_agency, which is counted: after a
// return the places are made again. One who was not free when they were made keeps his
// place (he may come back). A refill or a lost player (a deleted one) moves the places.
const std::vector<int32_t>* prospect_places(LEAGUE& league)
{
    LEAGUE::KEPT_PROSPECT_PLACES& kept = league.kept_prospect_places;
    if (!kept.pass_open)
        return nullptr;
    const PTRARRAY& list = league.free_agents;
    if (kept.made && kept.list_fills == league.free_agent_list_fills && kept.list_count == list.count &&
        kept.returns == PERSON::free_agency_returns)
        return &kept.places;
    kept.places.clear();
    constexpr int32_t AHEAD = 8;
    for (int32_t i = 0; i < list.count; ++i)
    {
        if (i + AHEAD < list.count)
            if (const PLAYER* ahead = static_cast<const PLAYER*>(list.items[i + AHEAD]))
            {
                __builtin_prefetch(&ahead->free_agent);
                __builtin_prefetch(&ahead->position);
                __builtin_prefetch(&ahead->values.talent_value);
            }
        const PLAYER* player = static_cast<const PLAYER*>(list.items[i]);
        if (player != nullptr &&
            (!player->free_agent ||
             player->values.talent_value >= team_keep_shares::position_level(&league, player)))
            kept.places.push_back(i);
    }
    kept.made = true;
    kept.list_fills = league.free_agent_list_fills;
    kept.list_count = list.count;
    kept.returns = PERSON::free_agency_returns;
    return &kept.places;
}

namespace
{
SIGNING_PASS* open_pass = nullptr;

constexpr int32_t ROTATION_MARK = 11;

void walk_whole_list(const PTRARRAY& list)
{
    // The walk reads one field of every player of the list: only its line is asked ahead.
    constexpr int32_t AHEAD = 8;
    for (int32_t i = 0; i < list.count; ++i)
    {
        if (i + AHEAD < list.count)
            if (const PLAYER* ahead = static_cast<const PLAYER*>(list.items[i + AHEAD]))
                __builtin_prefetch(&ahead->best_position_work);
        if (PLAYER* player = static_cast<PLAYER*>(list.items[i]);
            player != nullptr && player->best_position_work == ROTATION_MARK)
            player->best_position_work = 1;
    }
}

// Whether nobody but give_rotation_mark can put the mark on a player of the list: every
// other writer of a working position gives a best position (a fielding position or a
// stored one), a fixed one, the stored one or, in a historical league playing its real
// roles, the most played one of the records. None of those is ever the rotation's code
// in a game as it is made and played, but a stored game may hold anything: a list with
// one such player, or a league of real roles, is walked whole every time.
bool only_the_pass_marks(const PTRARRAY& list)
{
    if (db != nullptr && db->world != nullptr)
        for (int32_t i = 0; i < db->world->leagues.count; ++i)
            if (const LEAGUE* league = static_cast<const LEAGUE*>(db->world->leagues.items[i]);
                league != nullptr && league->historical_league && league->rules_roles_from_real_stats)
                return false;
    for (int32_t i = 0; i < list.count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(list.items[i]);
            player != nullptr &&
            (player->position == ROTATION_MARK || player->fixed_position == ROTATION_MARK ||
             player->cached_main_position == ROTATION_MARK))
            return false;
    return true;
}
} // namespace

void give_rotation_mark(PLAYER* player)
{
    player->best_position_work = ROTATION_MARK;
    if (open_pass != nullptr && open_pass->marks_known_)
        open_pass->marked_.push_back(player);
}

// Right after a walk of the whole list none of its players holds the mark, and the
// players it holds stay the same until it is refilled or loses one; since then only
// give_rotation_mark put the mark on anyone, so the players it noted are all that can
// hold it.
void take_off_rotation_marks(const PTRARRAY& list)
{
    SIGNING_PASS* pass = open_pass;
    if (pass == nullptr || &list != &pass->league_.free_agents)
    {
        walk_whole_list(list);
        return;
    }
    if (pass->marks_known_ && pass->marks_list_fills_ == pass->league_.free_agent_list_fills &&
        pass->marks_list_count_ == list.count)
    {
        for (PLAYER* player : pass->marked_)
            if (player->best_position_work == ROTATION_MARK &&
                std::binary_search(pass->entries_.begin(), pass->entries_.end(), player))
                player->best_position_work = 1;
        pass->marked_.clear();
        return;
    }
    walk_whole_list(list);
    pass->marked_.clear();
    pass->entries_.clear();
    pass->marks_known_ = only_the_pass_marks(list);
    if (!pass->marks_known_)
        return;
    for (int32_t i = 0; i < list.count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(list.items[i]))
            pass->entries_.push_back(player);
    std::sort(pass->entries_.begin(), pass->entries_.end());
    pass->marks_list_fills_ = pass->league_.free_agent_list_fills;
    pass->marks_list_count_ = list.count;
}

// A player's offers join his list only right after DATABASE::add_contract_offer took them
// (or at a load, which no pass outlives), so one whose list was empty when the places
// were made holds none while that count stands. A signing leaves the list as it is; a
// refill or a deleted player moves the places.
const std::vector<int32_t>* offer_holder_places(const LEAGUE& league)
{
    SIGNING_PASS* pass = open_pass;
    if (pass == nullptr || &pass->league_ != &league)
        return nullptr;
    const PTRARRAY& list = league.free_agents;
    if (pass->holders_made_ && pass->holders_list_fills_ == league.free_agent_list_fills &&
        pass->holders_list_count_ == list.count &&
        pass->holders_offers_added_ == CONTRACT_OFFER::offers_added)
        return &pass->holders_;
    pass->holders_.clear();
    constexpr int32_t AHEAD = 8;
    for (int32_t i = 0; i < list.count; ++i)
    {
        if (i + AHEAD < list.count)
            if (const PLAYER* ahead = static_cast<const PLAYER*>(list.items[i + AHEAD]))
                __builtin_prefetch(&ahead->contract_offers);
        if (const PLAYER* player = static_cast<const PLAYER*>(list.items[i]);
            player != nullptr && player->contract_offers.count > 0)
            pass->holders_.push_back(i);
    }
    pass->holders_made_ = true;
    pass->holders_list_fills_ = league.free_agent_list_fills;
    pass->holders_list_count_ = list.count;
    pass->holders_offers_added_ = CONTRACT_OFFER::offers_added;
    return &pass->holders_;
}

// The list holds the same players, whoever of them signed since, until it is refilled
// or loses one.
const std::vector<const PLAYER*>* listed_players(const LEAGUE& league)
{
    SIGNING_PASS* pass = open_pass;
    if (pass == nullptr || &pass->league_ != &league)
        return nullptr;
    const PTRARRAY& list = league.free_agents;
    if (pass->listed_made_ && pass->listed_list_fills_ == league.free_agent_list_fills &&
        pass->listed_list_count_ == list.count)
        return &pass->listed_;
    pass->listed_.clear();
    for (int32_t i = 0; i < list.count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(list.items[i]))
            pass->listed_.push_back(player);
    std::sort(pass->listed_.begin(), pass->listed_.end());
    pass->listed_made_ = true;
    pass->listed_list_fills_ = league.free_agent_list_fills;
    pass->listed_list_count_ = list.count;
    return &pass->listed_;
}

// The list's players keep their places until it is refilled or loses one; a free agent's
// own values stay as they are while the pass runs, and one who was signed since is passed
// over by every walk that reads the bounds, unless he comes back (counted).
const std::vector<KEY_BOUND>* own_value_key_bounds(const LEAGUE& league)
{
    SIGNING_PASS* pass = open_pass;
    if (pass == nullptr || &pass->league_ != &league)
        return nullptr;
    const PTRARRAY& list = league.free_agents;
    if (pass->bounds_made_ && pass->bounds_list_fills_ == league.free_agent_list_fills &&
        pass->bounds_list_count_ == list.count && pass->bounds_returns_ == PERSON::free_agency_returns)
        return &pass->bounds_;
    std::vector<KEY_BOUND>& bounds = pass->bounds_;
    bounds.assign(static_cast<size_t>(list.count) + 1, KEY_BOUND{INT64_MIN, INT64_MIN, INT64_MIN});
    constexpr int32_t AHEAD = 8;
    for (int32_t i = list.count - 1; i >= 0; --i)
    {
        if (i - AHEAD >= 0)
            if (const PLAYER* ahead = static_cast<const PLAYER*>(list.items[i - AHEAD]))
                __builtin_prefetch(&ahead->values);
        KEY_BOUND bound = bounds[static_cast<size_t>(i) + 1];
        if (const PLAYER* player = static_cast<const PLAYER*>(list.items[i]))
        {
            bound[0] = std::max(bound[0], team_gm_lists::best_first_key(player->values.overall_value, player->id));
            bound[1] = std::max(bound[1], team_gm_lists::best_first_key(player->values.pitching_value, player->id));
            bound[2] =
                std::max(bound[2], team_gm_lists::best_first_key(player->values.offensive_value, player->id));
        }
        bounds[static_cast<size_t>(i)] = bound;
    }
    pass->bounds_made_ = true;
    pass->bounds_list_fills_ = league.free_agent_list_fills;
    pass->bounds_list_count_ = list.count;
    pass->bounds_returns_ = PERSON::free_agency_returns;
    return &pass->bounds_;
}

namespace
{
// Whether the walk of PLAYER::has_stats_record_with_team_in_year meets a record of the
// year at all: past the later years, the first record decides.
template <typename LINE> bool meets_record_of_year(const PTRARRAY& list, int32_t year)
{
    for (int32_t i = list.count - 1; i >= 0; --i)
    {
        const auto* record = static_cast<const LINE*>(list.items[i]);
        if (record == nullptr || record->year > year)
            continue;
        return record->year == year;
    }
    return false;
}

constexpr uint8_t RECORDS_UNKNOWN = 0;
constexpr uint8_t NO_RECORD = 1;
constexpr uint8_t SOME_RECORD = 2;
} // namespace

// Every club's walk of the free agents asks this of each of them, several times a day:
// the veterans' records lie far from anything else the walk reads.
bool surely_no_record_of_year(PLAYER& player, int32_t year)
{
    SIGNING_PASS* pass = open_pass;
    if (pass == nullptr || db == nullptr || year == 0 || player.id <= 0)
        return false;
    std::vector<uint8_t>& states = pass->record_states_;
    if (pass->records_year_ == 0 || pass->records_player_additions_ != db->player_additions)
    {
        std::fill(states.begin(), states.end(), RECORDS_UNKNOWN);
        pass->records_year_ = year;
        pass->records_player_additions_ = db->player_additions;
    }
    // The answers kept are of one year: another is walked as it always was.
    if (year != pass->records_year_)
        return false;
    const size_t at = static_cast<size_t>(player.id);
    if (at >= states.size())
        states.resize(std::max(at + 1, static_cast<size_t>(db->players.count) + 1), RECORDS_UNKNOWN);
    uint8_t& state = states[at];
    if (state == RECORDS_UNKNOWN)
    {
        player.load_records_if_needed();
        state = meets_record_of_year<BASIC_BATTING_STATS>(player.yearly_batting_records, year) ||
                        meets_record_of_year<BASIC_PITCHING_STATS>(player.yearly_pitching_records, year)
                    ? SOME_RECORD
                    : NO_RECORD;
    }
    return state == NO_RECORD;
}

SIGNING_PASS::SIGNING_PASS(LEAGUE& league) : league_(league), outer_(open_pass)
{
    league_.kept_prospect_places = LEAGUE::KEPT_PROSPECT_PLACES{};
    league_.kept_prospect_places.pass_open = true;
    open_pass = this;
}

SIGNING_PASS::~SIGNING_PASS()
{
    league_.kept_prospect_places = LEAGUE::KEPT_PROSPECT_PLACES{};
    open_pass = outer_;
}
} // namespace team_signing_need
