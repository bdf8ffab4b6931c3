#include "model/teams/team_judged_values.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"

namespace team_judged_values_impl
{
// Everything a judgement works its figures out from, byte for byte, but his statistics
// parts (kept beside them, see STATS_PARTS). Equal bytes mean equal figures; unequal
// padding only costs a fresh judgement. The season performance is not among them: a
// judgement only copies it, and the kept one hands out the player's own (a hitter's
// changes with nearly every game he plays).
constexpr size_t COMMON_BYTES = sizeof(PLAYER::position) + sizeof(PLAYER::age) + sizeof(PLAYER::height) +
                                sizeof(PLAYER::stats_value_cached) + sizeof(PLAYER::stats_value2_cached) + 1 +
                                5 * sizeof(int32_t);
constexpr size_t PITCHER_BYTES = 4 * sizeof(PITCHING_RATINGS) + sizeof(PITCHING_MISC_RATINGS);
constexpr size_t HITTER_BYTES =
    sizeof(FIELDING_RATINGS) + sizeof(RUNNING_RATINGS) + 4 * sizeof(BATTING_RATINGS);
constexpr size_t INPUT_BYTES = COMMON_BYTES + (PITCHER_BYTES > HITTER_BYTES ? PITCHER_BYTES : HITTER_BYTES);

// Zero-filled whole words, compared all at once: no call, no early exit, so the
// compiler compares several words per instruction.
constexpr size_t INPUT_WORDS = (INPUT_BYTES + 7) / 8;

struct INPUTS
{
    uint64_t words[INPUT_WORDS] = {};

    bool operator==(const INPUTS& other) const
    {
        uint64_t differ = 0;
        for (size_t i = 0; i < INPUT_WORDS; ++i)
            differ |= words[i] ^ other.words[i];
        return differ == 0;
    }
};

// Appends fields to a zero-filled INPUTS.
class INPUT_WRITER
{
  public:
    explicit INPUT_WRITER(INPUTS* in) : bytes_(reinterpret_cast<uint8_t*>(in->words)) {}
    void put(const void* data, size_t length)
    {
        std::memcpy(bytes_ + size_, data, length);
        size_ += length;
    }
    size_t size() const { return size_; }

  private:
    uint8_t* bytes_;
    size_t size_ = 0;
};

// in starts zero-filled.
void read_inputs(const COACH* coach, const PLAYER& p, INPUTS* inputs)
{
    INPUT_WRITER writer(inputs);
    INPUT_WRITER* in = &writer;
    in->put(&p.position, sizeof p.position);
    in->put(&p.age, sizeof p.age);
    in->put(&p.height, sizeof p.height);
    in->put(&p.stats_value_cached, sizeof p.stats_value_cached);
    in->put(&p.stats_value2_cached, sizeof p.stats_value2_cached);
    if (p.position == POSITION_PITCHER)
    {
        in->put(&p.pitching_ratings_overall, sizeof p.pitching_ratings_overall);
        in->put(&p.pitching_ratings_vsl, sizeof p.pitching_ratings_vsl);
        in->put(&p.pitching_ratings_vsr, sizeof p.pitching_ratings_vsr);
        in->put(&p.pitching_ratings_talent, sizeof p.pitching_ratings_talent);
        in->put(&p.pitching_ratings_misc, sizeof p.pitching_ratings_misc);
    }
    else
    {
        in->put(&p.fielding_ratings, sizeof p.fielding_ratings);
        in->put(&p.running_ratings, sizeof p.running_ratings);
        in->put(&p.batting_ratings_overall, sizeof p.batting_ratings_overall);
        in->put(&p.batting_ratings_vsl, sizeof p.batting_ratings_vsl);
        in->put(&p.batting_ratings_vsr, sizeof p.batting_ratings_vsr);
        in->put(&p.batting_ratings_talent, sizeof p.batting_ratings_talent);
    }
    const uint8_t has_coach = coach != nullptr ? 1 : 0;
    in->put(&has_coach, sizeof has_coach);
    if (coach != nullptr)
    {
        in->put(&coach->favor_speed_to_power, sizeof coach->favor_speed_to_power);
        in->put(&coach->favor_avg_to_obp, sizeof coach->favor_avg_to_obp);
        in->put(&coach->favor_defense_to_offense, sizeof coach->favor_defense_to_offense);
        in->put(&coach->favor_pitching_to_hitting, sizeof coach->favor_pitching_to_hitting);
        in->put(&coach->favor_veterans_to_prospects, sizeof coach->favor_veterans_to_prospects);
    }
    assert(writer.size() <= INPUT_BYTES);
}

// His statistics parts, which only three figures of a judgement blend in: when they
// alone changed (their refresh twice a month moves nearly every man's), those figures
// are blended again from what the kept judgement noted, not the whole judgement made.
struct STATS_PARTS
{
    int16_t stats_value = 0;
    int16_t stats_value2 = 0;
    int16_t stats_mod = 0;

    bool operator==(const STATS_PARTS&) const = default;
};

STATS_PARTS read_stats_parts(const PLAYER& p)
{
    return STATS_PARTS{p.values.stats_value, p.values.stats_value2, p.values.stats_mod};
}

// What a judgement works out itself, the only figures it keeps: the rest of its values
// are copies of the player's statistics parts and season performance. They lie in three
// runs of the record (the offensive and pitching values; the overall values to the
// stealing value; the ratings value), copied run by run: a copy field by field through a
// table of members is a loop of loads and stores the compiler keeps as one.
struct FIGURE_RUN
{
    size_t offset;
    size_t count;
};
constexpr FIGURE_RUN JUDGED_RUNS[] = {
    {offsetof(PLAYER_VALUES, offensive_value), 8},
    {offsetof(PLAYER_VALUES, overall_value), 9},
    {offsetof(PLAYER_VALUES, ratings_value), 1},
};
static_assert(offsetof(PLAYER_VALUES, pitching_value_vsr) == offsetof(PLAYER_VALUES, offensive_value) + 7 * sizeof(int16_t));
static_assert(offsetof(PLAYER_VALUES, stealing_value) == offsetof(PLAYER_VALUES, overall_value) + 8 * sizeof(int16_t));
constexpr size_t JUDGED_FIGURE_COUNT = 8 + 9 + 1;

struct JUDGED
{
    int16_t figures[JUDGED_FIGURE_COUNT] = {};
};

// The figures of one run between the record and the kept ones, each run's place and
// length a constant of its own: a walk over the runs at run time the compiler keeps as a
// loop of copies of unknown length.
template <size_t RUN> constexpr size_t first_figure_of()
{
    size_t at = 0;
    for (size_t i = 0; i < RUN; ++i)
        at += JUDGED_RUNS[i].count;
    return at;
}
template <size_t RUN> void keep_run(const uint8_t* record, JUDGED* j)
{
    constexpr FIGURE_RUN run = JUDGED_RUNS[RUN];
    std::memcpy(&j->figures[first_figure_of<RUN>()], record + run.offset, run.count * sizeof(int16_t));
}
template <size_t RUN> void hand_out_run(const JUDGED& j, uint8_t* record)
{
    constexpr FIGURE_RUN run = JUDGED_RUNS[RUN];
    std::memcpy(record + run.offset, &j.figures[first_figure_of<RUN>()], run.count * sizeof(int16_t));
}
static_assert(std::size(JUDGED_RUNS) == 3 && first_figure_of<3>() == JUDGED_FIGURE_COUNT,
              "every run is copied, and the kept figures hold them all");

JUDGED keep_judged(const PLAYER_VALUES& v)
{
    JUDGED j;
    const auto* record = reinterpret_cast<const uint8_t*>(&v);
    keep_run<0>(record, &j);
    keep_run<1>(record, &j);
    keep_run<2>(record, &j);
    return j;
}

// The values as the judgement gives them: a fresh record with the player's statistics
// parts (equal inputs: the ones it read), his season performance as it is now (a
// judgement copies it unread) and the kept figures. Every field is written once, in
// place: the target is often his own values, so what is copied from them is read first.
void hand_out(const JUDGED& j, const PLAYER& p, PLAYER_VALUES* target)
{
    const int16_t stats_value = p.values.stats_value;
    const int16_t stats_value2 = p.values.stats_value2;
    const int16_t stats_mod = p.values.stats_mod;
    const double season_performance = p.values.season_performance;
    auto* record = reinterpret_cast<uint8_t*>(target);
    hand_out_run<0>(j, record);
    hand_out_run<1>(j, record);
    hand_out_run<2>(j, record);
    std::fill(std::begin(target->reserved_values), std::end(target->reserved_values), int16_t{0});
    target->extra_value = 0;
    target->stats_value = stats_value;
    target->stats_value2 = stats_value2;
    target->stats_mod = stats_mod;
    target->season_performance = season_performance;
}

// Three cache lines; the coach first, so that one line tells whose judgement a place
// holds, what it judged, and whether it was checked within the steady window open now;
// then the inputs and statistics parts, which an ask outside a window reads; last what
// a new blend of the statistics parts reads.
struct alignas(64) KEPT
{
    int32_t coach_id = -1; // -1: nothing kept
    JUDGED judged;
    // The steady window in which the inputs were last found equal to the player's (0:
    // none), and his position then.
    uint32_t checked_in = 0;
    uint8_t position = 0;
    INPUTS inputs;
    STATS_PARTS parts;
    JUDGEMENT_BLEND blend;
};
static_assert(offsetof(KEPT, parts) + sizeof(STATS_PARTS) <= 128, "an ask outside a window reads two lines");
static_assert(sizeof(KEPT) == 192, "a kept judgement fills three cache lines");

// A player's judgements are kept in his own few places, one per coach: a club's
// coaches judge their organisation every day, so the places used most recently stay.
// When another coach judges him (the clubs of a draft, every club weighing a free
// agent), the place used longest ago gives way and what it held is copied to a map,
// where the next ask of that coach finds it again. Every kept judgement is right for the
// inputs it holds, so a copy that is not the newest can cost a judgement, never a wrong
// answer. Players past the first MOST_PLACES ids use
// the map alone. The map starts over once it holds MOST_OTHERS.
//
// A player's places are not found by his id but by a slot he is given when first judged:
// the ids count every man the world ever had, and by year ten most of them are retired,
// so places by id would scatter the active men's among theirs and the day's walks would
// read a line for every judgement. Slots are handed out in the order men are first asked
// for and, once enough new ones were handed out, the slots not asked for over a whole
// round of asks (retired men, mostly) are dropped and the rest close up in their order:
// the places follow the men judged now, not everyone the world ever had. A dropped slot
// only costs its man a fresh judgement when he is asked for again.
constexpr int32_t MOST_PLACES = 1 << 18;
constexpr size_t MOST_OTHERS = 100000;
constexpr size_t WAYS = 4;
// Slots handed out before the first look for slots to drop, and at least as many again
// between two looks (each look that drops slots moves every kept place once).
constexpr size_t LEAST_SLOTS_BETWEEN_SWEEPS = 1024;
// A round of asks lasts this many asks per slot (at least LEAST_SLOTS_BETWEEN_SWEEPS
// slots' worth): every active man is asked for several times a day (the players' day,
// his clubs' coaches), so a round spans days and a slot not asked for in the round
// before nor in this one belongs to nobody judged now.
constexpr uint64_t ASKS_PER_SLOT_IN_A_ROUND = 4;

// Which coach each of a player's places holds (-1 none) and when it was last asked for,
// together in one cache line, so that finding the place reads one line and then only
// the place itself.
struct OWNERS
{
    int32_t coach_ids[WAYS] = {-1, -1, -1, -1};
    uint32_t used[WAYS] = {};
};

struct STORE
{
    // Per player id (the first MOST_PLACES): his slot, -1 none.
    std::vector<int32_t> slot_of;
    // Per slot: whose it is, and the round in which he was last asked for.
    std::vector<int32_t> id_of_slot;
    std::vector<uint32_t> asked_in;
    // Per slot, all as long as id_of_slot.
    std::vector<OWNERS> owners;
    std::vector<KEPT> by_player; // WAYS places per slot
    // The judgement without a coach (the players' day, the league values) of every
    // player asks for it daily: it has a place of its own per slot, found
    // without the owners' line.
    std::vector<KEPT> uncoached;
    // The judgement of the coach who judged the player last, per slot: his own
    // club's coach judges him every day, mostly several times before another coach
    // does, and finds it here without the owners' line. Another coach's ask swaps his
    // judgement in from the places and the one it replaces out into them.
    std::vector<KEPT> latest;
    std::unordered_map<uint64_t, KEPT> others;
    uint32_t clock = 0;
    // The round of asks now, the ask that ends it, and the count of slots at which the
    // next look for slots to drop is made.
    uint32_t round = 1;
    uint64_t asks = 0;
    uint64_t round_ends_at = ASKS_PER_SLOT_IN_A_ROUND * LEAST_SLOTS_BETWEEN_SWEEPS;
    size_t sweep_at = LEAST_SLOTS_BETWEEN_SWEEPS;
    JUDGED_VALUE_COUNTS counts;
    // The steady window open now (0: none), the last one opened, how deep they are
    // nested, and the game and its counts of players and coaches joined when the window
    // began: a change of them begins another.
    uint32_t steady = 0;
    uint32_t last_steady = 0;
    int32_t steady_depth = 0;
    const DATABASE* steady_database = nullptr;
    uint64_t players_joined = 0;
    uint64_t coaches_joined = 0;
};

STORE& store()
{
    static STORE s;
    return s;
}

void begin_steady_window(STORE& s)
{
    s.steady = ++s.last_steady;
    if (s.steady == 0)
        s.steady = ++s.last_steady;
    s.steady_database = db;
    s.players_joined = db != nullptr ? db->player_additions : 0;
    s.coaches_joined = db != nullptr ? db->coach_additions : 0;
}

// A player or coach who joined may hold an id something is kept for: the window starts
// over, so every kept judgement is checked once more.
void notice_joined(STORE& s)
{
    if (db != s.steady_database || (db != nullptr && (db->player_additions != s.players_joined ||
                                                      db->coach_additions != s.coaches_joined)))
        begin_steady_window(s);
}

uint64_t key_of(int32_t coach_id, int32_t player_id)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(coach_id)) << 32 | static_cast<uint32_t>(player_id);
}

KEPT* find_other(STORE& s, int32_t coach_id, int32_t player_id)
{
    const auto found = s.others.find(key_of(coach_id, player_id));
    return found != s.others.end() ? &found->second : nullptr;
}

void keep_other(STORE& s, int32_t player_id, const KEPT& kept)
{
    if (s.others.size() >= MOST_OTHERS)
        s.others.clear();
    s.others.insert_or_assign(key_of(kept.coach_id, player_id), kept);
}

// Where a judgement of the player by the coach is kept or goes; owner is the slot that
// names the coach of a player's own place (null for the map, whose KEPT names it).
struct PLACE
{
    KEPT* kept;
    int32_t* owner;
};

PLACE find_other_place(STORE& s, int32_t coach_id, int32_t player_id)
{
    if (KEPT* kept = find_other(s, coach_id, player_id))
        return PLACE{kept, nullptr};
    if (s.others.size() >= MOST_OTHERS)
        s.others.clear();
    return PLACE{&s.others.emplace(key_of(coach_id, player_id), KEPT{}).first->second, nullptr};
}

// The map's key of the judgements without a coach: no coach id is below -1.
constexpr int32_t UNCOACHED_KEY = -2;

bool has_own_places(int32_t player_id)
{
    return player_id >= 0 && player_id < MOST_PLACES;
}

// Drops the slots of men not asked for in this round nor the one before, and closes up
// the rest in their order.
void sweep_slots(STORE& s)
{
    const uint32_t before = s.round - 1;
    const size_t count = s.id_of_slot.size();
    size_t live = 0;
    for (size_t slot = 0; slot < count; ++slot)
    {
        const int32_t id = s.id_of_slot[slot];
        const uint32_t asked = s.asked_in[slot];
        if (asked != s.round && asked != before)
        {
            s.slot_of[static_cast<size_t>(id)] = -1;
            continue;
        }
        if (live != slot)
        {
            s.id_of_slot[live] = id;
            s.asked_in[live] = asked;
            s.owners[live] = s.owners[slot];
            s.uncoached[live] = s.uncoached[slot];
            s.latest[live] = s.latest[slot];
            std::copy_n(&s.by_player[slot * WAYS], WAYS, &s.by_player[live * WAYS]);
            s.slot_of[static_cast<size_t>(id)] = static_cast<int32_t>(live);
        }
        ++live;
    }
    s.id_of_slot.resize(live);
    s.asked_in.resize(live);
    s.owners.resize(live);
    s.uncoached.resize(live);
    s.latest.resize(live);
    s.by_player.resize(live * WAYS);
    s.sweep_at = live + std::max(live / 8, LEAST_SLOTS_BETWEEN_SWEEPS);
}

// The player's slot (an id with own places), given him on his first ask.
size_t slot_for(STORE& s, int32_t player_id)
{
    if (++s.asks >= s.round_ends_at)
    {
        ++s.round;
        s.round_ends_at =
            s.asks + ASKS_PER_SLOT_IN_A_ROUND * std::max(s.id_of_slot.size(), LEAST_SLOTS_BETWEEN_SWEEPS);
    }
    const auto id = static_cast<size_t>(player_id);
    if (id >= s.slot_of.size())
        s.slot_of.resize(id + 1 + s.slot_of.size() / 2, -1);
    int32_t slot = s.slot_of[id];
    if (slot >= 0)
    {
        s.asked_in[static_cast<size_t>(slot)] = s.round;
        return static_cast<size_t>(slot);
    }
    if (s.id_of_slot.size() >= s.sweep_at)
        sweep_slots(s);
    slot = static_cast<int32_t>(s.id_of_slot.size());
    s.slot_of[id] = slot;
    s.id_of_slot.push_back(player_id);
    s.asked_in.push_back(s.round);
    s.owners.emplace_back();
    s.uncoached.emplace_back();
    s.latest.emplace_back();
    s.by_player.resize(s.by_player.size() + WAYS);
    return static_cast<size_t>(slot);
}

// The player's slot if he has one (for a prefetch: nothing is handed out), else -1.
int32_t slot_if_any(const STORE& s, const PLAYER* player)
{
    if (player == nullptr || player->id < 0 || static_cast<size_t>(player->id) >= s.slot_of.size())
        return -1;
    return s.slot_of[static_cast<size_t>(player->id)];
}

// The coach's place among the player's own (of his slot).
PLACE find_place(STORE& s, int32_t coach_id, size_t slot, int32_t player_id)
{
    OWNERS& own = s.owners[slot];
    const uint32_t now = ++s.clock;
    size_t way = 0;
    bool held = false;
    for (size_t w = 0; w < WAYS; ++w)
    {
        if (own.coach_ids[w] == coach_id)
        {
            way = w;
            held = true;
            break;
        }
        // Otherwise a free place, else the one used longest ago.
        if (own.coach_ids[way] != -1 && (own.coach_ids[w] == -1 || now - own.used[w] > now - own.used[way]))
            way = w;
    }
    own.used[way] = now;
    KEPT* kept = &s.by_player[slot * WAYS + way];
    if (!held)
    {
        if (own.coach_ids[way] != -1 && kept->coach_id == own.coach_ids[way])
            keep_other(s, player_id, *kept);
        // The map's copy stays: when the place gives way again it is overwritten in place
        // instead of made anew (a draft passes the same players from club to club). An
        // older copy is never wrong, only perhaps of other inputs.
        if (const KEPT* other = find_other(s, coach_id, player_id))
            *kept = *other;
        else
            kept->coach_id = -1;
        own.coach_ids[way] = kept->coach_id;
    }
    return PLACE{kept, &own.coach_ids[way]};
}
} // namespace team_judged_values_impl

void judge_player_values(const COACH* coach, int32_t coach_id, PLAYER* player, PLAYER_VALUES* target)
{
    using namespace team_judged_values_impl;
    // Without its statistics part worked out the judgement also works it out on the
    // player: that is never skipped.
    const bool settled = player->stats_value_cached != 0 &&
                         (player->position != POSITION_PITCHER || player->stats_value2_cached != 0);
    STORE& s = store();
    if (!settled)
    {
        ++s.counts.judged;
        player->calculate_values(coach, target, false, false);
        return;
    }
    const int32_t judge = coach != nullptr ? std::max(coach_id, 0) : UNCOACHED_KEY;
    if (s.steady != 0)
        notice_joined(s);
    // Answers from the kept judgement when it is this judge's of these inputs, else
    // judges afresh and keeps that there. Within a steady window, inputs found equal
    // once stay equal: they are not read again.
    // Inlined at each of its uses: a call of its own spills what it captures, on every ask.
    const auto answer = [&](KEPT* kept) __attribute__((always_inline))
    {
        if (s.steady != 0 && kept->checked_in == s.steady && kept->coach_id == judge &&
            kept->position == player->position)
        {
#ifndef NDEBUG
            INPUTS check;
            read_inputs(coach, *player, &check);
            assert(check == kept->inputs && read_stats_parts(*player) == kept->parts &&
                   "a steady window's routine wrote a judgement's input");
#endif
            ++s.counts.reused;
            ++s.counts.unchecked;
            hand_out(kept->judged, *player, target);
            return;
        }
        INPUTS now;
        read_inputs(coach, *player, &now);
        const STATS_PARTS parts = read_stats_parts(*player);
        kept->checked_in = s.steady;
        if (kept->coach_id == judge && kept->inputs == now)
        {
            ++s.counts.reused;
            hand_out(kept->judged, *player, target);
            if (kept->parts == parts)
                return;
            ++s.counts.blended;
            blend_judged_values(*player, kept->blend, target);
            kept->parts = parts;
            kept->judged = keep_judged(*target);
            return;
        }
        ++s.counts.judged;
        calculate_judged_values(*player, coach, target, &kept->blend);
        kept->coach_id = judge;
        kept->position = player->position;
        kept->inputs = now;
        kept->parts = parts;
        kept->judged = keep_judged(*target);
    };
    if (!has_own_places(player->id))
    {
        answer(find_other_place(s, judge, player->id).kept);
        return;
    }
    const size_t slot = slot_for(s, player->id);
    if (coach == nullptr)
    {
        answer(&s.uncoached[slot]);
        return;
    }
    KEPT* latest = &s.latest[slot];
    if (latest->coach_id == judge)
    {
        answer(latest);
        return;
    }
    // Another coach judged him last: this coach's place among his places comes forward,
    // and the other's judgement takes that place.
    const PLACE place = find_place(s, judge, slot, player->id);
    const KEPT before = *latest;
    *latest = *place.kept;
    answer(latest);
    *place.kept = before;
    *place.owner = before.coach_id;
}

void prefetch_judged_player(const PLAYER* player)
{
    if (player == nullptr)
        return;
    __builtin_prefetch(&player->id);
    __builtin_prefetch(&player->age);
    __builtin_prefetch(&player->batting_ratings_overall);
    __builtin_prefetch(&player->batting_ratings_talent);
    __builtin_prefetch(&player->pitching_ratings_overall);
    __builtin_prefetch(&player->fielding_ratings);
    __builtin_prefetch(&player->position);
    __builtin_prefetch(&player->values);
    __builtin_prefetch(&player->stats_value_cached);
}

void prefetch_uncoached_judgement(const PLAYER* player)
{
    using namespace team_judged_values_impl;
    const STORE& s = store();
    const int32_t slot = slot_if_any(s, player);
    if (slot < 0)
        return;
    const KEPT* kept = &s.uncoached[static_cast<size_t>(slot)];
    __builtin_prefetch(kept);
    __builtin_prefetch(reinterpret_cast<const char*>(kept) + 64);
}

void prefetch_judgement_owners(const PLAYER* player)
{
    using namespace team_judged_values_impl;
    const STORE& s = store();
    const int32_t found = slot_if_any(s, player);
    if (found < 0)
        return;
    const auto slot = static_cast<size_t>(found);
    __builtin_prefetch(&s.latest[slot]);
    __builtin_prefetch(reinterpret_cast<const char*>(&s.latest[slot]) + 64);
    __builtin_prefetch(&s.owners[slot]);
}

void prefetch_judgement_by(const COACH* coach, int32_t coach_id, const PLAYER* player)
{
    using namespace team_judged_values_impl;
    const STORE& s = store();
    if (coach == nullptr)
    {
        prefetch_uncoached_judgement(player);
        return;
    }
    const int32_t found = slot_if_any(s, player);
    if (found < 0)
        return;
    const auto slot = static_cast<size_t>(found);
    const int32_t judge = std::max(coach_id, 0);
    // The latest coach's place was asked for with the owners.
    if (s.latest[slot].coach_id == judge)
        return;
    const OWNERS& own = s.owners[slot];
    for (size_t w = 0; w < WAYS; ++w)
    {
        if (own.coach_ids[w] != judge)
            continue;
        const KEPT* kept = &s.by_player[slot * WAYS + w];
        // The lines an ask reads; the last, of a new blend, only twice a month.
        for (size_t line = 0; line < 128; line += 64)
            __builtin_prefetch(reinterpret_cast<const char*>(kept) + line);
        return;
    }
}

JUDGED_VALUE_COUNTS get_judged_value_counts()
{
    using namespace team_judged_values_impl;
    const STORE& s = store();
    JUDGED_VALUE_COUNTS counts = s.counts;
    counts.kept = static_cast<int64_t>(s.others.size());
    for (const KEPT& kept : s.by_player)
        counts.kept += kept.coach_id != -1 ? 1 : 0;
    for (const KEPT& kept : s.uncoached)
        counts.kept += kept.coach_id != -1 ? 1 : 0;
    for (const KEPT& kept : s.latest)
        counts.kept += kept.coach_id != -1 ? 1 : 0;
    return counts;
}

void reset_judged_values()
{
    using namespace team_judged_values_impl;
    STORE& s = store();
    s.slot_of = {};
    s.id_of_slot = {};
    s.asked_in = {};
    s.owners = {};
    s.by_player = {};
    s.uncoached = {};
    s.latest = {};
    s.others = {};
    s.round = 1;
    s.asks = 0;
    s.round_ends_at = ASKS_PER_SLOT_IN_A_ROUND * LEAST_SLOTS_BETWEEN_SWEEPS;
    s.sweep_at = LEAST_SLOTS_BETWEEN_SWEEPS;
    s.counts = {};
    // An open window's checks were of judgements just forgotten.
    if (s.steady != 0)
        begin_steady_window(s);
}

STEADY_JUDGEMENT_INPUTS::STEADY_JUDGEMENT_INPUTS()
{
    using namespace team_judged_values_impl;
    STORE& s = store();
    if (s.steady_depth++ == 0)
        begin_steady_window(s);
}

STEADY_JUDGEMENT_INPUTS::~STEADY_JUDGEMENT_INPUTS()
{
    using namespace team_judged_values_impl;
    STORE& s = store();
    if (--s.steady_depth == 0)
        s.steady = 0;
}
