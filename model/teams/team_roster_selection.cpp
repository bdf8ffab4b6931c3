#include "model/teams/team_roster_selection.h"

#include <algorithm>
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
class SELECTION
{
  public:
    SELECTION(const std::vector<PLAYER*>& pool, const ROSTER_SELECTION_RULES& rules)
        : pool_(pool), rules_(rules), open_(rules.shape)
    {
        // One index per distinct id (a player listed twice is taken once), each pool
        // place's index alongside. Ids in a range not much wider than the pool are
        // looked up in a table by id; others in the sorted ids.
        id_of_place_.resize(pool.size());
        int32_t lowest = 0;
        int32_t highest = 0;
        for (const PLAYER* p : pool)
        {
            lowest = std::min(lowest, p->id);
            highest = std::max(highest, p->id);
        }
        if (!pool.empty() && lowest >= 0 && static_cast<size_t>(highest) <= 16 * pool.size() + 4096)
        {
            index_by_id_.assign(static_cast<size_t>(highest) + 1, NO_INDEX);
            uint32_t next = 0;
            for (size_t i = 0; i < pool.size(); ++i)
            {
                uint32_t& index = index_by_id_[static_cast<size_t>(pool[i]->id)];
                if (index == NO_INDEX)
                    index = next++;
                id_of_place_[i] = index;
            }
            taken_.assign(next, 0);
            return;
        }
        std::vector<std::pair<int32_t, uint32_t>> by_id;
        by_id.reserve(pool.size());
        for (size_t i = 0; i < pool.size(); ++i)
            by_id.emplace_back(pool[i]->id, static_cast<uint32_t>(i));
        std::sort(by_id.begin(), by_id.end());
        for (const auto& [id, place] : by_id)
        {
            if (ids_.empty() || ids_.back() != id)
                ids_.push_back(id);
            id_of_place_[place] = static_cast<uint32_t>(ids_.size() - 1);
        }
        taken_.assign(ids_.size(), 0);
    }

    std::vector<PLAYER*> run()
    {
        keepers();
        rotation();
        bullpen();
        fielders();
        designated_hitters();
        bench();
        fill();
        return chosen_;
    }

  private:
    static constexpr uint32_t NO_INDEX = 0xffffffffu;
    const std::vector<PLAYER*>& pool_;
    const ROSTER_SELECTION_RULES& rules_;
    TEAM_ROSTER_SHAPE open_;
    std::vector<PLAYER*> chosen_;
    // Taken players by id: per distinct id the pass that took him (0: not taken). The
    // distinct ids are found through index_by_id_ (by id) or else ids_ (sorted).
    std::vector<uint32_t> index_by_id_;
    std::vector<int32_t> ids_;
    std::vector<uint32_t> taken_;
    std::vector<uint32_t> id_of_place_; // each pool place's index among the distinct ids
    int32_t foreign_pitchers_ = 0;
    int32_t foreign_hitters_ = 0;

    int32_t value_a(const PLAYER* p) const
    {
        return rules_.by_talent ? p->team_values.talent_value : p->team_values.overall_value;
    }
    int32_t value_b(const PLAYER* p) const
    {
        return rules_.by_talent ? p->team_values.pitching_value_talent : p->team_values.pitching_value;
    }
    int32_t value_c(const PLAYER* p) const
    {
        return rules_.by_talent ? p->values.offensive_value_talent : p->team_values.offensive_value;
    }

    // The pool best first by one of the values. Nothing a pass does changes a value, and
    // the order (equal values by the higher id first) is total, so leaving out the
    // players taken before a pass gives what sorting the rest would. Most passes stop
    // after a few dozen players of a pool that may hold every free agent: the order is
    // made in growing runs from the front, each run the best of those left, sorted.
    struct ORDER
    {
        std::vector<std::pair<int64_t, uint32_t>> keyed; // key, pool place
        size_t ready = 0;                                // keyed[0, ready) is in its final order
        bool made = false;

        // Whether the order has a place `at`; true makes keyed[at] final.
        bool reach(size_t at)
        {
            if (at < ready)
                return true;
            if (at >= keyed.size())
                return false;
            auto better = [](const auto& a, const auto& b) { return a.first > b.first; };
            while (ready <= at)
            {
                const size_t end = std::min(keyed.size(), ready + std::max<size_t>(32, ready));
                const auto first = keyed.begin() + static_cast<std::ptrdiff_t>(ready);
                const auto last = keyed.begin() + static_cast<std::ptrdiff_t>(end);
                if (last != keyed.end())
                    std::nth_element(first, last - 1, keyed.end(), better);
                std::sort(first, last, better);
                ready = end;
            }
            return true;
        }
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
            PLAYER* operator*() const { return pass_->selection_->pool_[pass_->order_->keyed[at_].second]; }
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
        const size_t which = value == &SELECTION::value_a ? 0 : value == &SELECTION::value_b ? 1 : 2;
        ORDER& order = by_value_[which];
        if (!order.made)
        {
            order.made = true;
            order.keyed.reserve(pool_.size());
            for (size_t i = 0; i < pool_.size(); ++i)
                order.keyed.emplace_back(
                    team_gm_lists::best_first_key((this->*value)(pool_[i]), pool_[i]->id),
                    static_cast<uint32_t>(i));
        }
        return order;
    }

    bool is_starter(const PLAYER* p) const
    {
        return p->is_starter_capable(rules_.league_id) || (rules_.role_makes_starter && p->role == 11);
    }

    bool foreigner_allowed(const PLAYER* p) const
    {
        if (rules_.rules == nullptr || !p->is_foreigner_for(rules_.league_id, rules_.team_id))
            return true;
        const LEAGUE& l = *rules_.rules;
        if (l.rules_foreigner_limit == 0)
            return true;
        if (l.rules_foreigner_limit < 0)
            return false;
        if (p->position == 1 && l.rules_foreigner_pitcher_limit != 0)
            return foreign_pitchers_ < l.rules_foreigner_pitcher_limit;
        if (p->position != 1 && l.rules_foreigner_hitter_limit != 0)
            return foreign_hitters_ < l.rules_foreigner_hitter_limit;
        return foreign_pitchers_ + foreign_hitters_ < l.rules_foreigner_limit;
    }

    // Every pool player's id is among the distinct ids.
    size_t id_index(const PLAYER* p) const
    {
        if (!index_by_id_.empty())
            return index_by_id_[static_cast<size_t>(p->id)];
        return static_cast<size_t>(std::lower_bound(ids_.begin(), ids_.end(), p->id) - ids_.begin());
    }
    void take(PLAYER* p)
    {
        taken_[id_index(p)] = pass_;
        chosen_.push_back(p);
        if (rules_.rules != nullptr && p->is_foreigner_for(rules_.league_id, rules_.team_id))
            ++(p->position == 1 ? foreign_pitchers_ : foreign_hitters_);
    }

    // The open place a keeper would use, or null when none is left for him.
    int32_t* keeper_place(const PLAYER* p)
    {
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
            if (rules_.is_keeper(pool_[i]))
                keyed.emplace_back(team_gm_lists::best_first_key(value_a(pool_[i]), pool_[i]->id),
                                   static_cast<uint32_t>(i));
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& entry : keyed)
        {
            PLAYER* p = pool_[entry.second];
            int32_t* place = keeper_place(p);
            if (place == nullptr)
                continue;
            if (!(rules_.keeps_place_free && rules_.keeps_place_free(p)))
                --*place;
            take(p);
        }
    }

    void rotation()
    {
        for (PLAYER* p : ordered(&SELECTION::value_a))
        {
            if (open_.starters <= 0)
                return;
            if (p->position == 1 && is_starter(p) && foreigner_allowed(p))
            {
                take(p);
                --open_.starters;
            }
        }
    }

    void bullpen()
    {
        for (PLAYER* p : ordered(&SELECTION::value_b))
        {
            if (open_.relievers <= 0)
                return;
            if (p->position == 1 && foreigner_allowed(p))
            {
                take(p);
                --open_.relievers;
            }
        }
    }

    void fielders()
    {
        for (int32_t position = 2; position <= 9; ++position)
            for (PLAYER* p : ordered(&SELECTION::value_a))
            {
                if (open_.at_position[position] <= 0)
                    break;
                if (p->position == 1 || !foreigner_allowed(p))
                    continue;
                if (p->best_position_work == position ||
                    p->get_fielding_rating_at(static_cast<int16_t>(position), true) > 20)
                {
                    take(p);
                    --open_.at_position[position];
                }
            }
    }

    void designated_hitters()
    {
        int32_t outfielders = 0;
        int32_t taken = 0;
        for (PLAYER* p : ordered(&SELECTION::value_c))
        {
            if (open_.designated_hitters <= 0)
                break;
            if (p->position == 1 || !foreigner_allowed(p))
                continue;
            take(p);
            --open_.designated_hitters;
            ++taken;
            if (p->best_position_work >= 7 && p->best_position_work <= 9)
                ++outfielders;
        }
        // An outfielder at designated hitter already covers the outfield bench once.
        if (taken > 0 && outfielders == 1 && open_.extra_outfielders > 0)
        {
            --open_.extra_outfielders;
            ++open_.extra_infielders;
        }
    }

    void bench()
    {
        bool first_baseman_taken = false;
        for (PLAYER* p : ordered(&SELECTION::value_a))
        {
            if (open_.extra_infielders <= 0 && open_.extra_outfielders <= 0)
                return;
            if (p->position == 1 || !foreigner_allowed(p))
                continue;
            const int32_t work = p->best_position_work;
            if (work >= 3 && work <= 6 && open_.extra_infielders > 0 && !(work == 3 && first_baseman_taken))
            {
                first_baseman_taken = first_baseman_taken || work == 3;
                take(p);
                --open_.extra_infielders;
            }
            else if (work >= 7 && work <= 9 && open_.extra_outfielders > 0)
            {
                take(p);
                --open_.extra_outfielders;
            }
        }
    }

    void fill()
    {
        for (PLAYER* p : ordered(&SELECTION::value_a))
        {
            if (static_cast<int32_t>(chosen_.size()) >= rules_.size)
                return;
            if (rules_.foreigner_rule_in_fill && !foreigner_allowed(p))
                continue;
            take(p);
        }
    }
};
} // namespace team_roster_selection_impl

std::vector<PLAYER*> select_simulated_roster(const std::vector<PLAYER*>& pool, const ROSTER_SELECTION_RULES& rules)
{
    team_roster_selection_impl::SELECTION selection(pool, rules);
    return selection.run();
}
