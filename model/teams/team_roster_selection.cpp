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
        // The pool's places by id, then one index per distinct id.
        std::vector<std::pair<int32_t, uint32_t>> by_id;
        by_id.reserve(pool.size());
        for (size_t i = 0; i < pool.size(); ++i)
            by_id.emplace_back(pool[i]->id, static_cast<uint32_t>(i));
        std::sort(by_id.begin(), by_id.end());
        id_of_place_.resize(pool.size());
        for (const auto& [id, place] : by_id)
        {
            if (ids_.empty() || ids_.back() != id)
                ids_.push_back(id);
            id_of_place_[place] = ids_.size() - 1;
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
    const std::vector<PLAYER*>& pool_;
    const ROSTER_SELECTION_RULES& rules_;
    TEAM_ROSTER_SHAPE open_;
    std::vector<PLAYER*> chosen_;
    // Taken players by id: the pool's distinct ids in order, and per id the pass that
    // took him (0: not taken).
    std::vector<int32_t> ids_;
    std::vector<uint32_t> taken_;
    std::vector<size_t> id_of_place_; // each pool place's index in ids_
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

    // The pool best first by one of the values, sorted once: nothing a pass does
    // changes a value, and the order (equal values by the higher id first) is total, so
    // leaving out the players taken before a pass gives what sorting the rest would.
    std::vector<std::pair<PLAYER*, size_t>> by_value_[3]; // with each player's id index
    uint32_t pass_ = 0;

    // One pass's players: the sorted list without those taken in earlier passes (a
    // player taken during the pass stays in it, as in a list made when it began).
    auto ordered(int32_t (SELECTION::*value)(const PLAYER*) const)
    {
        const std::vector<std::pair<PLAYER*, size_t>>& sorted = sorted_by(value);
        const uint32_t pass = ++pass_;
        auto keep = [this, pass](const std::pair<PLAYER*, size_t>& entry)
        { return taken_[entry.second] == 0 || taken_[entry.second] >= pass; };
        auto get = [](const std::pair<PLAYER*, size_t>& entry) { return entry.first; };
        return team_gm_lists::FILTERED_RANGE<std::pair<PLAYER*, size_t>, decltype(keep), decltype(get)>(
            sorted.data(), sorted.data() + sorted.size(), keep, get);
    }

    const std::vector<std::pair<PLAYER*, size_t>>& sorted_by(int32_t (SELECTION::*value)(const PLAYER*) const)
    {
        const size_t which = value == &SELECTION::value_a ? 0 : value == &SELECTION::value_b ? 1 : 2;
        std::vector<std::pair<PLAYER*, size_t>>& sorted = by_value_[which];
        if (sorted.empty() && !pool_.empty())
        {
            // Best first, equal values by the higher id first, with the pool place
            // alongside.
            std::vector<std::pair<int64_t, uint32_t>> keyed;
            keyed.reserve(pool_.size());
            for (size_t i = 0; i < pool_.size(); ++i)
                keyed.emplace_back(team_gm_lists::best_first_key((this->*value)(pool_[i]), pool_[i]->id),
                                   static_cast<uint32_t>(i));
            std::sort(keyed.begin(), keyed.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
            sorted.reserve(keyed.size());
            for (const auto& [key, place] : keyed)
                sorted.emplace_back(pool_[place], id_of_place_[place]);
        }
        return sorted;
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

    // Every pool player's id is among ids_.
    size_t id_index(const PLAYER* p) const
    {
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
        for (PLAYER* p : ordered(&SELECTION::value_a))
        {
            if (!rules_.is_keeper(p))
                continue;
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
