#include "season/engine/league_player_values.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "model/database/database.h"
#include "model/database/league_value.h"
#include "model/players/player.h"
#include "model/teams/team_judged_values.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "util/random_numbers.h"

namespace league_player_values_impl
{
constexpr int32_t CODE_ALL = 0;
constexpr int32_t CODE_PITCHERS = 1;
constexpr int32_t CODE_HITTERS = 10;

// What the counted players of the league add up to; sums in 64 bits, since a big world
// counts thousands of values.
struct SCALE_SUMS
{
    int32_t quota[LEAGUE_POSITION_CODES] = {};
    int32_t count[LEAGUE_POSITION_CODES] = {};
    int64_t value[LEAGUE_POSITION_CODES] = {};
    int64_t stats[LEAGUE_POSITION_CODES] = {};
    int64_t ratings[LEAGUE_POSITION_CODES] = {};
    int32_t fielding_count[10] = {};
    int64_t fielding[10] = {};
    int32_t hitters = 0;
    int32_t pitchers = 0;
    int64_t contact = 0, gap = 0, power = 0, eye = 0, strikeouts = 0, babip = 0;
    int64_t stuff = 0, movement = 0, control = 0;
    double age = 0.0;
};

int16_t average16(int64_t sum, int32_t count)
{
    return static_cast<int16_t>(round_to_long(static_cast<double>(sum) / count));
}

int32_t average32(int64_t sum, int32_t count)
{
    return round_to_long(static_cast<double>(sum) / count);
}

void set_quotas(SCALE_SUMS& sums, int32_t teams, int32_t rotation_size)
{
    const int32_t extra = teams / 3;
    for (int32_t code = 0; code <= CODE_HITTERS; ++code)
        sums.quota[code] = teams + extra;
    sums.quota[ROLE_STARTER] = teams * rotation_size + extra;
    sums.quota[ROLE_RELIEVER] = teams * 5 + extra;
    sums.quota[ROLE_CLOSER] = teams + extra;
}

bool is_attached(const PLAYER& player, int32_t league_id)
{
    return !player.retired && !player.is_deleted() &&
           (player.league_id == league_id || player.last_league_id == league_id ||
            player.draft_league_id == league_id);
}

// The samples of the league's last scale, taken off its list to be written over: a
// league counts about as many samples every week, so a scale measured again hands out
// almost no storage, where a new sample for each count and a delete of each old one
// went to the allocator a few hundred times a league a week, into a heap grown wider
// by the years. The list stays empty while the players are judged, as it was when the
// old samples were deleted first; those not written over are deleted at the end.
class SPARE_SAMPLES
{
  public:
    explicit SPARE_SAMPLES(PTRARRAY& list)
    {
        spare.reserve(static_cast<size_t>(list.count));
        for (int32_t i = 0; i < list.count; ++i)
            if (list.items[i] != nullptr)
                spare.push_back(static_cast<LEAGUE_VALUE*>(list.items[i]));
        list.clear();
    }
    ~SPARE_SAMPLES()
    {
        for (size_t i = used; i < spare.size(); ++i)
            delete spare[i];
    }
    SPARE_SAMPLES(const SPARE_SAMPLES&) = delete;
    SPARE_SAMPLES& operator=(const SPARE_SAMPLES&) = delete;

    // A sample as a new one would be, from the spares while they last.
    LEAGUE_VALUE* take()
    {
        if (used == spare.size())
            return new LEAGUE_VALUE();
        LEAGUE_VALUE* sample = spare[used++];
        *sample = LEAGUE_VALUE();
        return sample;
    }

  private:
    std::vector<LEAGUE_VALUE*> spare;
    size_t used = 0;
};

void add_sample(LEAGUE& league, SPARE_SAMPLES& spare, int32_t code, int32_t value)
{
    LEAGUE_VALUE* sample = spare.take();
    sample->code = static_cast<uint8_t>(code);
    sample->value = value;
    league.league_values.add(sample);
}

void count_player(LEAGUE& league, SPARE_SAMPLES& spare, SCALE_SUMS& sums, PLAYER& player, int32_t code,
                  const CALENDAR_DATE* today)
{
    const PLAYER_VALUES& v = player.values;
    --sums.quota[code];
    ++sums.count[code];
    sums.value[code] += v.overall_value;
    sums.stats[code] += v.stats_value;
    sums.ratings[code] += v.ratings_value;
    add_sample(league, spare, code, v.overall_value);
    ++sums.count[CODE_ALL];
    sums.value[CODE_ALL] += v.overall_value;
    if (code < CODE_HITTERS)
    {
        ++sums.count[CODE_HITTERS];
        sums.value[CODE_HITTERS] += v.overall_value;
        add_sample(league, spare, CODE_HITTERS, v.overall_value);
    }
    else
        add_sample(league, spare, CODE_PITCHERS, v.pitching_value);

    double age = player.age;
    if (today != nullptr)
        age += player.date_of_birth.days_until(*today) / 365.0;
    sums.age += age;

    if (player.position == POSITION_PITCHER)
    {
        ++sums.count[CODE_PITCHERS];
        sums.value[CODE_PITCHERS] += v.pitching_value;
        ++sums.pitchers;
        const PITCHING_RATINGS& r = player.pitching_ratings_overall;
        sums.stuff += r.stuff;
        sums.movement += r.movement;
        sums.control += r.control;
    }
    else
    {
        ++sums.hitters;
        const BATTING_RATINGS& r = player.batting_ratings_overall;
        sums.contact += r.contact;
        sums.babip += r.babip;
        sums.gap += r.gap;
        sums.power += r.power;
        sums.eye += r.eye;
        sums.strikeouts += r.strikeouts;
    }
    // A designated hitter fields nowhere.
    if (player.position >= POSITION_PITCHER && player.position <= POSITION_RIGHT_FIELD)
    {
        ++sums.fielding_count[player.position];
        sums.fielding[player.position] += player.get_fielding_rating_at(player.position, false);
    }
}

void store_averages(LEAGUE& league, const SCALE_SUMS& sums)
{
    int32_t* const fielding[10] = {
        &league.avg_rating_fielding0, &league.avg_rating_fielding1, &league.avg_rating_fielding2,
        &league.avg_rating_fielding3, &league.avg_rating_fielding4, &league.avg_rating_fielding5,
        &league.avg_rating_fielding6, &league.avg_rating_fielding7, &league.avg_rating_fielding8,
        &league.avg_rating_fielding9};
    for (int32_t position = 1; position < 10; ++position)
        if (sums.fielding_count[position] != 0)
            *fielding[position] = average32(sums.fielding[position], sums.fielding_count[position]);
    for (int32_t code = 0; code < LEAGUE_POSITION_CODES; ++code)
        if (sums.count[code] != 0)
        {
            league.position_value_avg[code] = average16(sums.value[code], sums.count[code]);
            league.position_value_second[code] = average16(sums.stats[code], sums.count[code]);
            league.position_value_third[code] = average16(sums.ratings[code], sums.count[code]);
        }
    if (sums.hitters != 0)
    {
        league.avg_rating_contact = average32(sums.contact, sums.hitters);
        league.avg_rating_gap = average32(sums.gap, sums.hitters);
        league.avg_rating_power = average32(sums.power, sums.hitters);
        league.avg_rating_eye = average32(sums.eye, sums.hitters);
        league.avg_rating_strikeouts = average32(sums.strikeouts, sums.hitters);
        league.avg_rating_babip = static_cast<uint8_t>(average32(sums.babip, sums.hitters));
    }
    if (sums.pitchers != 0)
    {
        league.avg_rating_stuff = average32(sums.stuff, sums.pitchers);
        league.avg_rating_movement = average32(sums.movement, sums.pitchers);
        league.avg_rating_control = average32(sums.control, sums.pitchers);
    }
    if (sums.hitters + sums.pitchers != 0)
        league.avg_rating_age = sums.age / (sums.hitters + sums.pitchers);
    league.avg_rating_overall = (league.avg_rating_gap + league.avg_rating_contact + league.avg_rating_power +
                                 league.avg_rating_eye + league.avg_rating_stuff + league.avg_rating_control +
                                 league.avg_rating_movement) /
                                7;
}

void compute_loaded_league_values(LEAGUE* league)
{
    if (league != nullptr)
        league->compute_league_values();
}
} // namespace league_player_values_impl

int32_t get_league_value_code(const PLAYER& player, int32_t league_id)
{
    if (player.position == POSITION_PITCHER)
    {
        if (player.role == ROLE_STARTER)
            return ROLE_STARTER;
        if (player.role == ROLE_RELIEVER || player.role == ROLE_CLOSER)
            return player.is_starter_capable(league_id) ? ROLE_STARTER : player.role;
        return 0;
    }
    if (player.position == POSITION_DESIGNATED_HITTER)
        return POSITION_FIRST_BASE;
    if (player.position > POSITION_PITCHER && player.position <= POSITION_RIGHT_FIELD)
        return player.position;
    return 0;
}

namespace league_player_values_impl
{
// The scale from the league's attached players, in active-list order.
void measure_scale(LEAGUE& league, const std::vector<PLAYER*>& attached)
{
    SCALE_SUMS sums;
    league.avg_rating_age = 0.0;
    PTRARRAY teams{32};
    league.get_teams(&teams);
    set_quotas(sums, teams.count, league.strategy_rotation_size);

    SPARE_SAMPLES spare(league.league_values);
    league.forget_value_samples();

    if (db == nullptr)
        return;
    // Each value is sorted beside its player, so the sort reads no player record; his
    // place in the active list sits in what would be padding.
    struct CANDIDATE
    {
        int32_t value;
        int32_t place;
        PLAYER* player;
    };
    std::vector<CANDIDATE> candidates;
    candidates.reserve(attached.size());
    for (PLAYER* player : attached)
    {
        judge_player_values(nullptr, 0, player, &player->values);
        candidates.push_back({player->values.overall_value, static_cast<int32_t>(candidates.size()), player});
    }
    // Equal values keep the active list's order, so a scale measured twice is the same:
    // the place breaks ties, which a stable sort did with a buffer asked for each time.
    std::sort(candidates.begin(), candidates.end(), [](const CANDIDATE& a, const CANDIDATE& b)
              { return a.value != b.value ? a.value > b.value : a.place < b.place; });

    // The codes a player can be counted under (get_league_value_code) still short of
    // their quota; once none is, the rest of the list counts for nothing.
    int32_t open_codes = 0;
    for (int32_t code = CODE_PITCHERS + 1; code < LEAGUE_POSITION_CODES; ++code)
        if (code != CODE_HITTERS && sums.quota[code] > 0)
            ++open_codes;
    const CALENDAR_DATE* today = db->world != nullptr ? &db->world->date : nullptr;
    for (const CANDIDATE& candidate : candidates)
    {
        if (open_codes == 0)
            break;
        PLAYER* player = candidate.player;
        const int32_t code = get_league_value_code(*player, league.league_id);
        if (code <= CODE_PITCHERS || sums.quota[code] <= 0)
            continue;
        count_player(league, spare, sums, *player, code, today);
        if (sums.quota[code] == 0)
            --open_codes;
    }
    store_averages(league, sums);
    league.forget_value_samples();
}
} // namespace league_player_values_impl

LEAGUE_VALUE_CANDIDATES::LEAGUE_VALUE_CANDIDATES(const DATABASE& database)
{
    for (int32_t i = 0; i < database.active_players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(database.active_players.items[i]);
        if (player == nullptr || player->retired || player->is_deleted())
            continue;
        // Once for each distinct league of the three.
        const int32_t ids[3] = {player->league_id, player->last_league_id, player->draft_league_id};
        for (int32_t k = 0; k < 3; ++k)
            if ((k < 1 || ids[k] != ids[0]) && (k < 2 || ids[k] != ids[1]))
                by_league[ids[k]].push_back(player);
    }
}

const std::vector<PLAYER*>& LEAGUE_VALUE_CANDIDATES::of(int32_t league_id) const
{
    static const std::vector<PLAYER*> nobody;
    const auto found = by_league.find(league_id);
    return found != by_league.end() ? found->second : nobody;
}

void compute_league_values(LEAGUE& league, const LEAGUE_VALUE_CANDIDATES& candidates)
{
    league_player_values_impl::measure_scale(league, candidates.of(league.league_id));
}

void LEAGUE::compute_league_values()
{
    using namespace league_player_values_impl;
    std::vector<PLAYER*> attached;
    if (db != nullptr)
        for (int32_t i = 0; i < db->active_players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
            if (player != nullptr && is_attached(*player, league_id))
                attached.push_back(player);
        }
    measure_scale(*this, attached);
}

void LEAGUE_VALUES_ROUND::compute(LEAGUE& league)
{
    if (db == nullptr)
    {
        league.compute_league_values();
        return;
    }
    if (!candidates)
        candidates.emplace(*db);
    ::compute_league_values(league, *candidates);
}

void WORLD::compute_league_values()
{
    // Measuring a scale changes players' values only, never who is attached where, so
    // one walk of the active list finds every league's players.
    LEAGUE_VALUES_ROUND round(db);
    for (int32_t i = 0; i < leagues.count; ++i)
    {
        auto* league = static_cast<LEAGUE*>(leagues.items[i]);
        if (league != nullptr && !league->deleted)
            round.compute(*league);
    }
}

void install_league_player_values(bool install)
{
    WORLD::install_league_values_routine(install ? &league_player_values_impl::compute_loaded_league_values
                                                 : nullptr);
}
