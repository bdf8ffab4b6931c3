#include "model/teams/team_roster_selection.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "model/players/player.h"
#include "model/teams/team_gm_lists.h"
#include "model/world/league.h"

void sort_players_by(std::vector<PLAYER*>& players, const std::function<int32_t(const PLAYER*)>& value)
{
    team_gm_lists::sort_best_first(&players, [&value](const PLAYER* p) { return value(p); });
}

namespace team_roster_selection_impl
{
int32_t value_a(const ROSTER_SELECTION_RULES& rules, const PLAYER* p)
{
    return rules.by_talent ? p->team_values.talent_value : p->team_values.overall_value;
}
int32_t value_b(const ROSTER_SELECTION_RULES& rules, const PLAYER* p)
{
    return rules.by_talent ? p->team_values.pitching_value_talent : p->team_values.pitching_value;
}
int32_t value_c(const ROSTER_SELECTION_RULES& rules, const PLAYER* p)
{
    return rules.by_talent ? p->values.offensive_value_talent : p->team_values.offensive_value;
}

// Each pool place's id, its keys by the three values (value_a, value_b, value_c) and
// whether he is a keeper, read in one walk of the pool: nothing a pass does changes a
// value or a keeper, and a pool that holds every free agent waits on fetching the
// players, not on the passes' tests. The keeper tests begin with the injury flag.
struct POOL_KEYS
{
    std::vector<int32_t> ids;
    std::vector<int64_t> keys[3];
    std::vector<uint8_t> keepers;
};

// The fields of a pool's player its keys are read from, asked for ahead of the walk.
void ask_for_keys(const PLAYER* p, const ROSTER_SELECTION_RULES& rules, bool keepers)
{
    __builtin_prefetch(&p->id);
    __builtin_prefetch(&p->team_values);
    if (rules.by_talent)
        __builtin_prefetch(&p->values.offensive_value_talent);
    if (keepers)
        __builtin_prefetch(&p->injury_is_injured);
}

// Each place of the pool with its id, its three keys and whether it is a keeper, the
// players' fields asked for a few places ahead of the walk.
template <typename SEE>
void walk_pool_keys(const std::vector<PLAYER*>& pool, const ROSTER_SELECTION_RULES& rules, bool keepers, SEE see)
{
    constexpr size_t AHEAD = 8;
    const size_t n = pool.size();
    for (size_t i = 0; i < n && i < AHEAD; ++i)
        ask_for_keys(pool[i], rules, keepers);
    for (size_t i = 0; i < n; ++i)
    {
        if (i + AHEAD < n)
            ask_for_keys(pool[i + AHEAD], rules, keepers);
        const PLAYER* p = pool[i];
        const int32_t id = p->id;
        const int64_t key[3] = {team_gm_lists::best_first_key(value_a(rules, p), id),
                                team_gm_lists::best_first_key(value_b(rules, p), id),
                                team_gm_lists::best_first_key(value_c(rules, p), id)};
        see(i, id, key, static_cast<uint8_t>(keepers && rules.is_keeper(p) ? 1 : 0));
    }
}

POOL_KEYS read_pool_keys(const std::vector<PLAYER*>& pool, const ROSTER_SELECTION_RULES& rules)
{
    const size_t n = pool.size();
    POOL_KEYS read;
    read.ids.resize(n);
    for (std::vector<int64_t>& keys : read.keys)
        keys.resize(n);
    const bool keepers = static_cast<bool>(rules.is_keeper);
    read.keepers.assign(keepers ? n : 0, 0);
    walk_pool_keys(pool, rules, keepers,
                   [&read, keepers](size_t i, int32_t id, const int64_t (&key)[3], uint8_t keeper)
                   {
                       read.ids[i] = id;
                       for (int order = 0; order < 3; ++order)
                           read.keys[order][i] = key[order];
                       if (keepers)
                           read.keepers[i] = keeper;
                   });
    return read;
}

class SELECTION
{
  public:
    SELECTION(const std::vector<PLAYER*>& pool, const ROSTER_SELECTION_RULES& rules)
        : SELECTION(pool, rules, read_pool_keys(pool, rules))
    {
    }
    SELECTION(const std::vector<PLAYER*>& pool, const ROSTER_SELECTION_RULES& rules, POOL_KEYS&& keys)
        : pool_(pool), rules_(rules), ids_of_place_(std::move(keys.ids)), keepers_(std::move(keys.keepers))
    {
        for (size_t which = 0; which < 3; ++which)
            keys_[which] = std::move(keys.keys[which]);
        state_.open = rules.shape;
        // One index per distinct id (a player listed twice is taken once), each pool
        // place's index alongside, found through a small table of the pool's own ids:
        // ids grow with every man the world has ever made, so a table over their whole
        // range, or a search of them sorted, costs more in later years than in the first.
        const size_t n = pool.size();
        id_of_place_.resize(n);
        uint32_t bits = 4;
        while ((size_t{1} << bits) < 2 * n)
            ++bits;
        std::vector<std::pair<int32_t, uint32_t>> table(size_t{1} << bits, {0, NO_INDEX}); // id, index
        const size_t mask = table.size() - 1;
        uint32_t next = 0;
        for (size_t i = 0; i < n; ++i)
        {
            // The product's high bits, which every bit of the id moves.
            const int32_t id = ids_of_place_[i];
            size_t at = static_cast<size_t>((static_cast<uint32_t>(id) * 0x9e3779b1u) >> (32 - bits));
            while (table[at].second != NO_INDEX && table[at].first != id)
                at = (at + 1) & mask;
            if (table[at].second == NO_INDEX)
                table[at] = {id, next++};
            id_of_place_[i] = table[at].second;
        }
        taken_.assign(next, 0);
    }

    std::vector<PLAYER*> run()
    {
        keepers();
        if (trace_ != nullptr)
            trace_->states.push_back(state_);
        run_pass(ROTATION, 0, &SELECTION::value_a);
        run_pass(BULLPEN, 0, &SELECTION::value_b);
        for (int32_t position = 2; position <= 9; ++position)
            run_pass(FIELDER, position, &SELECTION::value_a);
        designated_hitters_ = 0;
        designated_outfielders_ = 0;
        run_pass(DESIGNATED_HITTER, 0, &SELECTION::value_c);
        // An outfielder at designated hitter already covers the outfield bench once.
        if (designated_hitters_ > 0 && designated_outfielders_ == 1 && state_.open.extra_outfielders > 0)
        {
            --state_.open.extra_outfielders;
            ++state_.open.extra_infielders;
            if (trace_ != nullptr)
                trace_->states.push_back(state_);
        }
        run_pass(BENCH, 0, &SELECTION::value_a);
        run_pass(FILL, 0, &SELECTION::value_a);
        return chosen_;
    }

    // What the passes saw, for a later question about one more player.
    struct STATE
    {
        TEAM_ROSTER_SHAPE open;
        int32_t foreign_pitchers = 0;
        int32_t foreign_hitters = 0;
        int32_t chosen = 0;
        bool first_baseman_taken = false;
    };
    enum PASS_KIND : uint8_t
    {
        ROTATION,
        BULLPEN,
        FIELDER,
        DESIGNATED_HITTER,
        BENCH,
        FILL
    };
    struct STEP
    {
        int64_t key;    // the player looked at, by the pass's order
        uint32_t state; // the state he found
    };
    struct PASS_RECORD
    {
        PASS_KIND kind;
        int32_t position;
        int32_t (SELECTION::*value)(const PLAYER*) const;
        size_t first_step;
        size_t end_step;
        bool stopped;         // ended on a player's turn, not by running out of players
        uint32_t final_state; // the state at the end
        // When stopped: the key of the last player it took (the highest key when it took
        // none). Its places were full from him on, so any player after him in its order
        // would have found it ending.
        int64_t last_take;
    };
    struct TRACE
    {
        std::vector<STATE> states;
        std::vector<STEP> steps;
        std::vector<PASS_RECORD> passes;
    };
    void record_into(TRACE* trace) { trace_ = trace; }

    // After the run: whether every pass had its places full before any key at or below
    // `highest` of its order, so that players with such keys, none of them a keeper,
    // would have changed nothing had they been in the pool: each would have met a pass
    // with no place left, which ends there as it ended where it did.
    bool stopped_above(const int64_t (&highest)[3]) const
    {
        if (ran_out_)
            return false;
        for (size_t which = 0; which < 3; ++which)
            if (lowest_stop_[which] <= highest[which])
                return false;
        return true;
    }

    // Whether the run over the pool and `extra` besides would take `extra`; the run
    // without him was recorded. Until it takes him, his presence changes nothing: a pass
    // looks at him in his place in its order with the state the recorded run had there,
    // and a pass's end depends on its state alone. Null when he is a keeper (the first
    // pass would be another).
    std::optional<bool> would_take(const PLAYER* extra) const
    {
        if (trace_ == nullptr || (rules_.is_keeper && rules_.is_keeper(extra)))
            return std::nullopt;
        const int64_t keys[3] = {team_gm_lists::best_first_key(value_a(extra), extra->id),
                                 team_gm_lists::best_first_key(value_b(extra), extra->id),
                                 team_gm_lists::best_first_key(value_c(extra), extra->id)};
        // Most players asked about come after every pass's last take in each order.
        if (stopped_above(keys))
            return false;
        for (const PASS_RECORD& pass : trace_->passes)
        {
            const int64_t key = keys[order_of(pass.value)];
            if (pass.stopped && key < pass.last_take)
                continue;
            const auto first = trace_->steps.begin() + static_cast<std::ptrdiff_t>(pass.first_step);
            const auto last = trace_->steps.begin() + static_cast<std::ptrdiff_t>(pass.end_step);
            const auto after =
                std::partition_point(first, last, [key](const STEP& step) { return step.key > key; });
            uint32_t state;
            if (after != last)
                state = after->state;
            else if (pass.stopped)
                continue;
            else
                state = pass.final_state;
            if (judge(pass.kind, pass.position, trace_->states[state], extra) == TAKE)
                return true;
        }
        return false;
    }

  private:
    static constexpr uint32_t NO_INDEX = 0xffffffffu;
    const std::vector<PLAYER*>& pool_;
    const ROSTER_SELECTION_RULES& rules_;
    STATE state_;
    TRACE* trace_ = nullptr;
    int32_t designated_hitters_ = 0;
    int32_t designated_outfielders_ = 0;
    std::vector<PLAYER*> chosen_;
    // Taken players by id: per distinct id the pass that took him (0: not taken).
    std::vector<uint32_t> taken_;
    std::vector<uint32_t> id_of_place_; // each pool place's index among the distinct ids
    // Each pool place's id, keys and keeper mark (see POOL_KEYS).
    std::vector<int32_t> ids_of_place_;
    std::vector<int64_t> keys_[3];
    std::vector<uint8_t> keepers_;
    // Per order the lowest key of a stopped pass's last take; whether a pass ran out of
    // players.
    int64_t lowest_stop_[3] = {INT64_MAX, INT64_MAX, INT64_MAX};
    bool ran_out_ = false;

    int32_t value_a(const PLAYER* p) const { return team_roster_selection_impl::value_a(rules_, p); }
    int32_t value_b(const PLAYER* p) const { return team_roster_selection_impl::value_b(rules_, p); }
    int32_t value_c(const PLAYER* p) const { return team_roster_selection_impl::value_c(rules_, p); }
    static size_t order_of(int32_t (SELECTION::*value)(const PLAYER*) const)
    {
        return value == &SELECTION::value_a ? 0 : value == &SELECTION::value_b ? 1 : 2;
    }

    // The pool best first by one of the values. Nothing a pass does changes a value, and
    // the order (equal values by the higher id first) is total, so leaving out the
    // players taken before a pass gives what sorting the rest would. Most passes stop
    // after a few dozen players of a pool that may hold every free agent: the order is
    // made in growing runs from the front, each run the best of those left, sorted.
    struct ORDER : team_gm_lists::BEST_FIRST_RUNS<uint32_t> // key, pool place
    {
        bool made = false;
    };
    ORDER by_value_[3];
    uint32_t pass_ = 0;

    // One pass's players in order: those not taken in earlier passes (a player taken
    // during the pass stays in it, as in a list made when it began).
    class PASS
    {
      public:
        struct END
        {
        };
        class ITERATOR
        {
          public:
            ITERATOR(const PASS* pass, size_t at) : pass_(pass), at_(at) { skip(); }
            uint32_t operator*() const { return pass_->order_->keyed[at_].second; } // the pool place
            ITERATOR& operator++()
            {
                ++at_;
                skip();
                return *this;
            }
            bool operator==(END) const { return !pass_->order_->reach(at_); }

          private:
            void skip()
            {
                while (pass_->order_->reach(at_) && !pass_->keeps(pass_->order_->keyed[at_].second))
                    ++at_;
            }
            const PASS* pass_;
            size_t at_;
        };

        PASS(SELECTION* selection, ORDER* order, uint32_t pass)
            : selection_(selection), order_(order), pass_(pass)
        {
        }
        ITERATOR begin() const { return ITERATOR(this, 0); }
        END end() const { return END{}; }
        bool keeps(uint32_t place) const
        {
            const uint32_t taken = selection_->taken_[selection_->id_of_place_[place]];
            return taken == 0 || taken >= pass_;
        }

      private:
        SELECTION* selection_;
        ORDER* order_;
        uint32_t pass_;
    };

    PASS ordered(int32_t (SELECTION::*value)(const PLAYER*) const)
    {
        ORDER& order = sorted_by(value);
        return PASS(this, &order, ++pass_);
    }

    ORDER& sorted_by(int32_t (SELECTION::*value)(const PLAYER*) const)
    {
        const size_t which = order_of(value);
        ORDER& order = by_value_[which];
        if (!order.made)
        {
            order.made = true;
            const std::vector<int64_t>& keys = keys_[which];
            order.keyed.reserve(pool_.size());
            for (size_t i = 0; i < pool_.size(); ++i)
                order.keyed.emplace_back(keys[i], static_cast<uint32_t>(i));
        }
        return order;
    }

    bool is_starter(const PLAYER* p) const
    {
        return p->is_starter_capable(rules_.league_id) || (rules_.role_makes_starter && p->role == 11);
    }

    bool foreigner_allowed(const STATE& state, const PLAYER* p) const
    {
        if (rules_.rules == nullptr || !p->is_foreigner_for(rules_.league_id, rules_.team_id))
            return true;
        const LEAGUE& l = *rules_.rules;
        if (l.rules_foreigner_limit == 0)
            return true;
        if (l.rules_foreigner_limit < 0)
            return false;
        if (p->position == 1 && l.rules_foreigner_pitcher_limit != 0)
            return state.foreign_pitchers < l.rules_foreigner_pitcher_limit;
        if (p->position != 1 && l.rules_foreigner_hitter_limit != 0)
            return state.foreign_hitters < l.rules_foreigner_hitter_limit;
        return state.foreign_pitchers + state.foreign_hitters < l.rules_foreigner_limit;
    }

    void take(uint32_t place)
    {
        PLAYER* p = pool_[place];
        taken_[id_of_place_[place]] = pass_;
        chosen_.push_back(p);
        state_.chosen = static_cast<int32_t>(chosen_.size());
        if (rules_.rules != nullptr && p->is_foreigner_for(rules_.league_id, rules_.team_id))
            ++(p->position == 1 ? state_.foreign_pitchers : state_.foreign_hitters);
    }

    // The open place a keeper would use, or null when none is left for him.
    int32_t* keeper_place(const PLAYER* p)
    {
        TEAM_ROSTER_SHAPE& open_ = state_.open;
        if (p->position == 1)
        {
            if (is_starter(p))
                return open_.starters > 0 ? &open_.starters : nullptr;
            return open_.relievers > 0 ? &open_.relievers : nullptr;
        }
        const int32_t work = p->best_position_work;
        if (work >= 2 && work <= 9 && open_.at_position[work] > 0)
            return &open_.at_position[work];
        if (open_.designated_hitters > 0)
            return &open_.designated_hitters;
        int32_t* bench = work <= 6 ? &open_.extra_infielders : &open_.extra_outfielders;
        return *bench > 0 ? bench : nullptr;
    }

    void keepers()
    {
        if (!rules_.is_keeper)
            return;
        // The first pass: nobody is taken yet, and only keepers count, so the keepers
        // alone are put in the order (the whole pool need not be).
        ++pass_;
        std::vector<std::pair<int64_t, uint32_t>> keyed;
        for (size_t i = 0; i < pool_.size(); ++i)
            if (keepers_[i] != 0)
                keyed.emplace_back(keys_[0][i], static_cast<uint32_t>(i));
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& entry : keyed)
        {
            PLAYER* p = pool_[entry.second];
            int32_t* place = keeper_place(p);
            if (place == nullptr)
                continue;
            if (!(rules_.keeps_place_free && rules_.keeps_place_free(p)))
                --*place;
            take(entry.second);
        }
    }

    enum VERDICT : uint8_t
    {
        STOP, // the pass ends before this player
        PASS_OVER,
        TAKE
    };

    // One pass's verdict on the player its order has reached; whether the pass ends there
    // depends on the state alone.
    VERDICT judge(PASS_KIND kind, int32_t position, const STATE& state, const PLAYER* p) const
    {
        const TEAM_ROSTER_SHAPE& open = state.open;
        switch (kind)
        {
        case ROTATION:
            if (open.starters <= 0)
                return STOP;
            return p->position == 1 && is_starter(p) && foreigner_allowed(state, p) ? TAKE : PASS_OVER;
        case BULLPEN:
            if (open.relievers <= 0)
                return STOP;
            return p->position == 1 && foreigner_allowed(state, p) ? TAKE : PASS_OVER;
        case FIELDER:
            if (open.at_position[position] <= 0)
                return STOP;
            if (p->position == 1 || !foreigner_allowed(state, p))
                return PASS_OVER;
            return p->best_position_work == position ||
                           p->get_fielding_rating_at(static_cast<int16_t>(position), true) > 20
                       ? TAKE
                       : PASS_OVER;
        case DESIGNATED_HITTER:
            if (open.designated_hitters <= 0)
                return STOP;
            return p->position == 1 || !foreigner_allowed(state, p) ? PASS_OVER : TAKE;
        case BENCH:
        {
            if (open.extra_infielders <= 0 && open.extra_outfielders <= 0)
                return STOP;
            if (p->position == 1 || !foreigner_allowed(state, p))
                return PASS_OVER;
            const int32_t work = p->best_position_work;
            if (work >= 3 && work <= 6 && open.extra_infielders > 0 &&
                !(work == 3 && state.first_baseman_taken))
                return TAKE;
            return work >= 7 && work <= 9 && open.extra_outfielders > 0 ? TAKE : PASS_OVER;
        }
        case FILL:
            if (state.chosen >= rules_.size)
                return STOP;
            return rules_.foreigner_rule_in_fill && !foreigner_allowed(state, p) ? PASS_OVER : TAKE;
        }
        return STOP;
    }

    void apply(PASS_KIND kind, int32_t position, uint32_t place)
    {
        const PLAYER* p = pool_[place];
        TEAM_ROSTER_SHAPE& open = state_.open;
        const int32_t work = p->best_position_work;
        switch (kind)
        {
        case ROTATION:
            --open.starters;
            break;
        case BULLPEN:
            --open.relievers;
            break;
        case FIELDER:
            --open.at_position[position];
            break;
        case DESIGNATED_HITTER:
            --open.designated_hitters;
            ++designated_hitters_;
            if (work >= 7 && work <= 9)
                ++designated_outfielders_;
            break;
        case BENCH:
            if (work >= 3 && work <= 6 && open.extra_infielders > 0 &&
                !(work == 3 && state_.first_baseman_taken))
            {
                state_.first_baseman_taken = state_.first_baseman_taken || work == 3;
                --open.extra_infielders;
            }
            else
                --open.extra_outfielders;
            break;
        case FILL:
            break;
        }
        take(place);
    }

    void run_pass(PASS_KIND kind, int32_t position, int32_t (SELECTION::*value)(const PLAYER*) const)
    {
        PASS_RECORD record{kind, position, value, 0, 0, false, 0, INT64_MAX};
        if (trace_ != nullptr)
            record.first_step = trace_->steps.size();
        const size_t which = order_of(value);
        // Whether a pass ends depends on its state alone, which only a take changes: a
        // pass that took nobody would end before anyone, and one that did ends just
        // after its last take.
        for (const uint32_t place : ordered(value))
        {
            const PLAYER* p = pool_[place];
            if (trace_ != nullptr)
                trace_->steps.push_back({keys_[which][place], static_cast<uint32_t>(trace_->states.size() - 1)});
            const VERDICT verdict = judge(kind, position, state_, p);
            if (verdict == STOP)
            {
                record.stopped = true;
                lowest_stop_[which] = std::min(lowest_stop_[which], record.last_take);
                break;
            }
            if (verdict == TAKE)
            {
                record.last_take = keys_[which][place];
                apply(kind, position, place);
                if (trace_ != nullptr)
                    trace_->states.push_back(state_);
            }
        }
        ran_out_ = ran_out_ || !record.stopped;
        if (trace_ == nullptr)
            return;
        record.end_step = trace_->steps.size();
        record.final_state = static_cast<uint32_t>(trace_->states.size() - 1);
        trace_->passes.push_back(record);
    }
};
} // namespace team_roster_selection_impl

namespace team_roster_selection_impl
{
SIMULATED_ROSTER_COUNTS counts;

// The places of a pool among the best `reach` by any of the three keys, and the keepers,
// with the highest key by each order of those left out.
struct NARROWED
{
    std::vector<PLAYER*> pool;
    POOL_KEYS keys;
    int64_t highest_left_out[3] = {INT64_MIN, INT64_MIN, INT64_MIN};

    void reserve(size_t room)
    {
        pool.reserve(room);
        keys.ids.reserve(room);
        for (std::vector<int64_t>& kept : keys.keys)
            kept.reserve(room);
    }
    // A place whose key reaches the lowest of its order's best, or a keeper, goes into
    // the narrowed pool; another only counts among the highest keys left out.
    void sort_in(PLAYER* player, int32_t id, const int64_t (&key)[3], uint8_t keeper, bool keepers,
                 const int64_t (&lowest_in)[3])
    {
        if (key[0] >= lowest_in[0] || key[1] >= lowest_in[1] || key[2] >= lowest_in[2] || keeper != 0)
        {
            pool.push_back(player);
            keys.ids.push_back(id);
            for (int order = 0; order < 3; ++order)
                keys.keys[order].push_back(key[order]);
            if (keepers)
                keys.keepers.push_back(keeper);
            return;
        }
        for (int order = 0; order < 3; ++order)
            highest_left_out[order] = std::max(highest_left_out[order], key[order]);
    }
};

// The lowest of the `reach` best keys seen so far (all distinct but for a player listed
// twice), kept as the top of a small heap of the best seen.
class BEST_KEYS
{
  public:
    explicit BEST_KEYS(size_t reach) : reach_(reach) { heap_.reserve(reach); }
    // Whether the key may still be among the best when all are seen: a key below the
    // lowest kept now stays below the lowest at the end, which only rises. Most keys are
    // turned away by the one test.
    bool see(int64_t key)
    {
        if (key < lowest_kept_)
            return false;
        take(key);
        return true;
    }
    int64_t lowest() const { return heap_.front(); }

  private:
    void take(int64_t key)
    {
        if (heap_.size() < reach_)
        {
            heap_.push_back(key);
            std::push_heap(heap_.begin(), heap_.end(), std::greater<int64_t>());
        }
        else if (key > heap_.front())
        {
            std::pop_heap(heap_.begin(), heap_.end(), std::greater<int64_t>());
            heap_.back() = key;
            std::push_heap(heap_.begin(), heap_.end(), std::greater<int64_t>());
        }
        // A key equal to the lowest kept (a player listed twice) is kept aside, not kept.
        if (heap_.size() == reach_)
            lowest_kept_ = heap_.front();
    }

    size_t reach_;
    std::vector<int64_t> heap_;
    int64_t lowest_kept_ = INT64_MIN; // until `reach` keys are kept, every key is taken
};

int64_t lowest_of_best(const std::vector<int64_t>& keys, size_t reach)
{
    BEST_KEYS best(reach);
    for (const int64_t key : keys)
        best.see(key);
    return best.lowest();
}

// By overall value the passes reach furthest (rotation, fielders, bench and fill walk
// it); by pitching and offensive value only the bullpen and the designated hitters.
NARROWED narrow(const std::vector<PLAYER*>& pool, const POOL_KEYS& keys, size_t reach)
{
    const size_t n = pool.size();
    const int64_t lowest_in[3] = {lowest_of_best(keys.keys[0], reach), lowest_of_best(keys.keys[1], reach / 2),
                                  lowest_of_best(keys.keys[2], reach / 2)};
    NARROWED narrowed;
    const bool keepers = !keys.keepers.empty();
    narrowed.reserve(2 * reach + 32);
    for (size_t i = 0; i < n; ++i)
    {
        const int64_t key[3] = {keys.keys[0][i], keys.keys[1][i], keys.keys[2][i]};
        narrowed.sort_in(pool[i], keys.ids[i], key, keepers ? keys.keepers[i] : 0, keepers, lowest_in);
    }
    return narrowed;
}


// narrow(pool, read_pool_keys(pool, rules), reach) in one walk of the pool, without the
// keys of all its places: the places whose key may still be among the best of an order
// (a few hundred of a pool of thousands), and the keepers, are kept aside as they come;
// the others are left out for certain, and only their highest keys are kept.
NARROWED read_narrowed(const std::vector<PLAYER*>& pool, const ROSTER_SELECTION_RULES& rules, size_t reach)
{
    struct PLACE
    {
        int64_t key[3];
        uint32_t place;
        int32_t id;
        uint8_t keeper;
    };
    const bool keepers = static_cast<bool>(rules.is_keeper);
    BEST_KEYS best[3] = {BEST_KEYS(reach), BEST_KEYS(reach / 2), BEST_KEYS(reach / 2)};
    std::vector<PLACE> kept_aside;
    kept_aside.reserve(8 * reach);
    NARROWED narrowed;
    walk_pool_keys(pool, rules, keepers,
                   [&](size_t i, int32_t id, const int64_t (&key)[3], uint8_t keeper)
                   {
                       // Every order sees every key.
                       const bool in_a = best[0].see(key[0]);
                       const bool in_b = best[1].see(key[1]);
                       const bool in_c = best[2].see(key[2]);
                       if (in_a || in_b || in_c || keeper != 0)
                       {
                           kept_aside.push_back({{key[0], key[1], key[2]}, static_cast<uint32_t>(i), id, keeper});
                           return;
                       }
                       for (int order = 0; order < 3; ++order)
                           narrowed.highest_left_out[order] = std::max(narrowed.highest_left_out[order], key[order]);
                   });
    const int64_t lowest_in[3] = {best[0].lowest(), best[1].lowest(), best[2].lowest()};
    narrowed.reserve(2 * reach + 32);
    for (const PLACE& place : kept_aside)
        narrowed.sort_in(pool[place.place], place.id, place.key, place.keeper, keepers, lowest_in);
    return narrowed;
}
} // namespace team_roster_selection_impl

// A pool as large as a whole free-agent list is mostly players no pass reaches: every
// pass ends after a few dozen players of its order. The selection is run first over the
// best of each order (and the keepers); where each of its passes ended before the best
// key left out of its order, the players left out would never have been looked at, and
// that selection is the whole pool's. Otherwise over a wider part, then the whole pool.
namespace team_roster_selection_impl
{
// The selection of the pool, where players besides it with keys up to `beside` would
// have changed nothing; none when that is not shown.
std::optional<std::vector<PLAYER*>> select_within(const std::vector<PLAYER*>& pool,
                                                  const ROSTER_SELECTION_RULES& rules,
                                                  const SIMULATED_ROSTER_LEFT_OUT& beside)
{
    constexpr size_t FIRST_REACH = 48;
    constexpr size_t WIDER = 4;
    auto ends_above = [&beside](const SELECTION& selection, const int64_t (&left_out)[3])
    {
        const int64_t highest[3] = {std::max(left_out[0], beside.highest[0]), std::max(left_out[1], beside.highest[1]),
                                    std::max(left_out[2], beside.highest[2])};
        return selection.stopped_above(highest);
    };
    // A narrowed pool's selection, when it is the whole pool's: it ended above every key
    // left out.
    auto if_it_holds = [&](NARROWED narrowed) -> std::optional<std::vector<PLAYER*>>
    {
        SELECTION selection(narrowed.pool, rules, std::move(narrowed.keys));
        std::vector<PLAYER*> chosen = selection.run();
        if (!ends_above(selection, narrowed.highest_left_out))
            return std::nullopt;
        ++counts.narrowed;
        return chosen;
    };
    // Most selections of a large pool end within its first reach: the keys of all its
    // places are read only when one does not.
    if (WIDER * FIRST_REACH <= pool.size())
        if (auto chosen = if_it_holds(read_narrowed(pool, rules, FIRST_REACH)))
            return chosen;
    POOL_KEYS keys = read_pool_keys(pool, rules);
    for (size_t reach = WIDER * FIRST_REACH; WIDER * reach <= pool.size(); reach *= WIDER)
        if (auto chosen = if_it_holds(narrow(pool, keys, reach)))
            return chosen;
    SELECTION selection(pool, rules, std::move(keys));
    std::vector<PLAYER*> chosen = selection.run();
    if (beside.any && !selection.stopped_above(beside.highest))
        return std::nullopt;
    ++counts.whole;
    return chosen;
}
} // namespace team_roster_selection_impl

std::vector<PLAYER*> select_simulated_roster(const std::vector<PLAYER*>& pool,
                                             const ROSTER_SELECTION_RULES& rules)
{
    return *team_roster_selection_impl::select_within(pool, rules, SIMULATED_ROSTER_LEFT_OUT{});
}

void SIMULATED_ROSTER_LEFT_OUT::add(const PLAYER* p, const ROSTER_SELECTION_RULES& rules)
{
    using namespace team_roster_selection_impl;
    any = true;
    highest[0] = std::max(highest[0], team_gm_lists::best_first_key(value_a(rules, p), p->id));
    highest[1] = std::max(highest[1], team_gm_lists::best_first_key(value_b(rules, p), p->id));
    highest[2] = std::max(highest[2], team_gm_lists::best_first_key(value_c(rules, p), p->id));
}

std::optional<std::vector<PLAYER*>> select_simulated_roster_beside(const std::vector<PLAYER*>& pool,
                                                                   const ROSTER_SELECTION_RULES& rules,
                                                                   const SIMULATED_ROSTER_LEFT_OUT& left_out)
{
    return team_roster_selection_impl::select_within(pool, rules, left_out);
}

SIMULATED_ROSTER_COUNTS simulated_roster_counts()
{
    return team_roster_selection_impl::counts;
}

struct SIMULATED_ROSTER_TRIAL::RECORD
{
    team_roster_selection_impl::SELECTION selection;
    team_roster_selection_impl::SELECTION::TRACE trace;
    RECORD(const std::vector<PLAYER*>& pool, const ROSTER_SELECTION_RULES& rules) : selection(pool, rules) {}
};

SIMULATED_ROSTER_TRIAL::SIMULATED_ROSTER_TRIAL(const std::vector<PLAYER*>& pool,
                                               const ROSTER_SELECTION_RULES& rules)
    : record_(std::make_unique<RECORD>(pool, rules))
{
    record_->selection.record_into(&record_->trace);
    chosen_ = record_->selection.run();
}

SIMULATED_ROSTER_TRIAL::~SIMULATED_ROSTER_TRIAL() = default;

std::optional<bool> SIMULATED_ROSTER_TRIAL::would_take(const PLAYER* extra) const
{
    return record_->selection.would_take(extra);
}

bool SIMULATED_ROSTER_TRIAL::takes_none_at_or_below(const int64_t (&highest)[3]) const
{
    return record_->selection.stopped_above(highest);
}
