#include "model/teams/team_judged_values.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"

namespace team_judged_values_impl
{
// Everything a judgement works its figures out from, byte for byte. Equal bytes mean
// equal figures; unequal padding only costs a fresh judgement. The season performance
// is not among them: a judgement only copies it, and the kept one hands out the
// player's own (a hitter's changes with nearly every game he plays).
constexpr size_t COMMON_BYTES = sizeof(PLAYER::position) + sizeof(PLAYER::age) + sizeof(PLAYER::height) +
                                sizeof(PLAYER::stats_value_cached) + sizeof(PLAYER::stats_value2_cached) +
                                3 * sizeof(int16_t) + 1 + 5 * sizeof(int32_t);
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
    in->put(&p.values.stats_value, sizeof p.values.stats_value);
    in->put(&p.values.stats_value2, sizeof p.values.stats_value2);
    in->put(&p.values.stats_mod, sizeof p.values.stats_mod);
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

// What a judgement works out itself, the only figures it keeps: the rest of its values
// are copies of the player's statistics parts and season performance.
constexpr int16_t PLAYER_VALUES::*JUDGED_FIGURES[] = {
    &PLAYER_VALUES::offensive_value,     &PLAYER_VALUES::offensive_value_talent,
    &PLAYER_VALUES::offensive_value_vsl, &PLAYER_VALUES::offensive_value_vsr,
    &PLAYER_VALUES::pitching_value,      &PLAYER_VALUES::pitching_value_talent,
    &PLAYER_VALUES::pitching_value_vsl,  &PLAYER_VALUES::pitching_value_vsr,
    &PLAYER_VALUES::overall_value,       &PLAYER_VALUES::overall_value_vsl,
    &PLAYER_VALUES::overall_value_vsr,   &PLAYER_VALUES::talent_value,
    &PLAYER_VALUES::career_value,        &PLAYER_VALUES::leadoff_value_vsl,
    &PLAYER_VALUES::leadoff_value_vsr,   &PLAYER_VALUES::running_value,
    &PLAYER_VALUES::stealing_value,      &PLAYER_VALUES::ratings_value};
constexpr size_t JUDGED_FIGURE_COUNT = sizeof(JUDGED_FIGURES) / sizeof(JUDGED_FIGURES[0]);

struct JUDGED
{
    int16_t figures[JUDGED_FIGURE_COUNT] = {};
};

JUDGED keep_judged(const PLAYER_VALUES& v)
{
    JUDGED j;
    for (size_t i = 0; i < JUDGED_FIGURE_COUNT; ++i)
        j.figures[i] = v.*JUDGED_FIGURES[i];
    return j;
}

// The values as the judgement gives them: a fresh record with the player's statistics
// parts (equal inputs: the ones it read), his season performance as it is now (a
// judgement copies it unread) and the kept figures.
void hand_out(const JUDGED& j, const PLAYER& p, PLAYER_VALUES* target)
{
    PLAYER_VALUES out;
    for (size_t i = 0; i < JUDGED_FIGURE_COUNT; ++i)
        out.*JUDGED_FIGURES[i] = j.figures[i];
    out.stats_value = p.values.stats_value;
    out.stats_value2 = p.values.stats_value2;
    out.stats_mod = p.values.stats_mod;
    out.season_performance = p.values.season_performance;
    *target = out;
}

// Two cache lines; the coach first, so that one line tells whose judgement a place holds,
// what it judged, and whether it was checked within the steady window open now.
struct alignas(64) KEPT
{
    int32_t coach_id = -1; // -1: nothing kept
    JUDGED judged;
    // The steady window in which the inputs were last found equal to the player's (0:
    // none), and his position then.
    uint32_t checked_in = 0;
    uint8_t position = 0;
    INPUTS inputs;
};
static_assert(sizeof(KEPT) == 128, "a kept judgement fills two cache lines");

// A player's judgements are kept in his own few places, one per coach: a club's
// coaches judge their organisation every day, so the places used most recently stay.
// When another coach judges him (the clubs of a draft, every club weighing a free
// agent), the place used longest ago gives way and what it held is copied to a map,
// where the next ask of that coach finds it again. Every kept judgement is right for the
// inputs it holds, so a copy that is not the newest can cost a judgement, never a wrong
// answer. Players past the first MOST_PLACES ids use
// the map alone. The map starts over once it holds MOST_OTHERS.
constexpr int32_t MOST_PLACES = 1 << 18;
constexpr size_t MOST_OTHERS = 100000;
constexpr size_t WAYS = 4;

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
    std::vector<OWNERS> owners;
    std::vector<KEPT> by_player; // WAYS places per player id
    // The judgement without a coach (the players' day, the league values) of every
    // player asks for it daily: it has a place of its own per player id, found
    // without the owners' line.
    std::vector<KEPT> uncoached;
    // The judgement of the coach who judged the player last, per player id: his own
    // club's coach judges him every day, mostly several times before another coach
    // does, and finds it here without the owners' line. Another coach's ask swaps his
    // judgement in from the places and the one it replaces out into them.
    std::vector<KEPT> latest;
    std::unordered_map<uint64_t, KEPT> others;
    uint32_t clock = 0;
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

// The player's place in a list of one place per player id (grown to hold it).
KEPT* place_by_id(std::vector<KEPT>* places, int32_t player_id)
{
    const auto slot = static_cast<size_t>(player_id);
    if (slot >= places->size())
        places->resize(slot + 1 + places->size() / 2);
    return &(*places)[slot];
}

PLACE find_uncoached_place(STORE& s, int32_t player_id)
{
    if (!has_own_places(player_id))
        return find_other_place(s, UNCOACHED_KEY, player_id);
    return PLACE{place_by_id(&s.uncoached, player_id), nullptr};
}

PLACE find_place(STORE& s, int32_t coach_id, int32_t player_id)
{
    if (player_id < 0 || player_id >= MOST_PLACES)
        return find_other_place(s, coach_id, player_id);
    const auto slot = static_cast<size_t>(player_id);
    if (slot >= s.owners.size())
    {
        const size_t grown = slot + 1 + s.owners.size() / 2;
        s.owners.resize(grown);
        s.by_player.resize(grown * WAYS);
    }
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
    const auto answer = [&](KEPT* kept)
    {
        if (s.steady != 0 && kept->checked_in == s.steady && kept->coach_id == judge &&
            kept->position == player->position)
        {
#ifndef NDEBUG
            INPUTS check;
            read_inputs(coach, *player, &check);
            assert(check == kept->inputs && "a steady window's routine wrote a judgement's input");
#endif
            ++s.counts.reused;
            ++s.counts.unchecked;
            hand_out(kept->judged, *player, target);
            return;
        }
        INPUTS now;
        read_inputs(coach, *player, &now);
        kept->checked_in = s.steady;
        if (kept->coach_id == judge && kept->inputs == now)
        {
            ++s.counts.reused;
            hand_out(kept->judged, *player, target);
            return;
        }
        ++s.counts.judged;
        player->calculate_values(coach, target, false, false);
        kept->coach_id = judge;
        kept->position = player->position;
        kept->inputs = now;
        kept->judged = keep_judged(*target);
    };
    if (coach == nullptr)
    {
        answer(find_uncoached_place(s, player->id).kept);
        return;
    }
    if (!has_own_places(player->id))
    {
        answer(find_place(s, judge, player->id).kept);
        return;
    }
    KEPT* latest = place_by_id(&s.latest, player->id);
    if (latest->coach_id == judge)
    {
        answer(latest);
        return;
    }
    // Another coach judged him last: this coach's place among his places comes forward,
    // and the other's judgement takes that place.
    const PLACE place = find_place(s, judge, player->id);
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
    if (player == nullptr || player->id < 0 || static_cast<size_t>(player->id) >= s.uncoached.size())
        return;
    const KEPT* kept = &s.uncoached[static_cast<size_t>(player->id)];
    __builtin_prefetch(kept);
    __builtin_prefetch(reinterpret_cast<const char*>(kept) + 64);
}

void prefetch_judgement_owners(const PLAYER* player)
{
    using namespace team_judged_values_impl;
    const STORE& s = store();
    if (player == nullptr || player->id < 0)
        return;
    const auto slot = static_cast<size_t>(player->id);
    if (slot < s.latest.size())
    {
        __builtin_prefetch(&s.latest[slot]);
        __builtin_prefetch(reinterpret_cast<const char*>(&s.latest[slot]) + 64);
    }
    if (slot < s.owners.size())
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
    if (player == nullptr || player->id < 0 || static_cast<size_t>(player->id) >= s.owners.size())
        return;
    const auto slot = static_cast<size_t>(player->id);
    const int32_t judge = std::max(coach_id, 0);
    // The latest coach's place was asked for with the owners.
    if (slot < s.latest.size() && s.latest[slot].coach_id == judge)
        return;
    const OWNERS& own = s.owners[slot];
    for (size_t w = 0; w < WAYS; ++w)
    {
        if (own.coach_ids[w] != judge)
            continue;
        const KEPT* kept = &s.by_player[slot * WAYS + w];
        for (size_t line = 0; line < sizeof(KEPT); line += 64)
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
    s.owners = {};
    s.by_player = {};
    s.uncoached = {};
    s.latest = {};
    s.others = {};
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
