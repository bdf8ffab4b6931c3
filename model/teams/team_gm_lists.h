#pragma once
// Local player lists of the computer general manager: built from roster slots, ordered
// best first by one value with equal values by the higher player id first.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/world/league.h"

namespace team_gm_lists
{
using PLAYER_LIST = std::vector<PLAYER*>;

// The players of the filled slots that resolve, in slot order.
inline void append_slot_players(const int32_t* slots, PLAYER_LIST* list)
{
    if (db == nullptr)
        return;
    for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
        if (slots[i] != 0)
            if (PLAYER* player = db->get_player(slots[i]); player != nullptr)
                list->push_back(player);
}

inline PLAYER_LIST get_slot_players(const int32_t* slots)
{
    PLAYER_LIST list;
    append_slot_players(slots, &list);
    return list;
}

// The team's own league, or null.
inline LEAGUE* find_team_league(const TEAM& team)
{
    return db != nullptr ? db->get_league(team.league_id) : nullptr;
}

// The model roster's plan of places: a catcher pair and one starter at each other field
// position (a designated hitter where the sub-league uses one), the rotation, the relief
// corps the league's relief use and endurance ask for, and the bench that fills the rest
// of the active roster. Index 2..10 of need are field positions and the DH.
struct MODEL_ROSTER_PLAN
{
    int32_t total = 0; // the active roster's limit
    int32_t need[14] = {};
    int32_t starters = 0;
    int32_t relievers = 0;
    int32_t bench_infield = 0;
    int32_t bench_outfield = 0;
};

inline MODEL_ROSTER_PLAN plan_model_roster(const LEAGUE& league, int32_t sub_league_id)
{
    MODEL_ROSTER_PLAN plan;
    plan.total = league.rules_active_roster_limit != 0 ? league.rules_active_roster_limit : 25;
    plan.need[2] = 2;
    for (int32_t p = 3; p <= 9; ++p)
        plan.need[p] = 1;
    const bool dh = league.sub_league_uses_dh(sub_league_id);
    plan.need[10] = dh ? 1 : 0;
    plan.starters = league.strategy_rotation_size;
    plan.relievers = (dh ? 11 : 12) - plan.starters;
    const int32_t relief_use = league.strategy_relievers;
    const int32_t endurance = league.strategy_pitcher_endurance;
    int32_t extra = 0;
    if (relief_use < 2)
        extra = endurance < 0 ? 2 - relief_use : 3 - relief_use + endurance;
    if (plan.total <= 23)
        ++extra;
    plan.relievers -= extra;
    const int32_t planned = plan.total + extra;
    if (planned <= 22)
        plan.relievers = plan.total + plan.relievers - 22;
    else
    {
        plan.bench_infield = (planned - 22) / 2 + planned % 2;
        plan.bench_outfield = (planned - 22) / 2 + 1;
    }
    return plan;
}

// The league whose rules the team follows: its own, or that league's parent.
inline LEAGUE* find_rules_league(const TEAM& team)
{
    LEAGUE* league = find_team_league(team);
    if (league != nullptr && league->parent_league_id > 0)
        if (LEAGUE* parent = db->get_league(league->parent_league_id); parent != nullptr)
            return parent;
    return league;
}

// The players of a PTRARRAY of PLAYER*, in its order, and back.
inline PLAYER_LIST get_listed_players(const PTRARRAY& array)
{
    PLAYER_LIST players;
    for (int32_t i = 0; i < array.count; ++i)
        if (PLAYER* p = static_cast<PLAYER*>(array.items[i]); p != nullptr)
            players.push_back(p);
    return players;
}

inline void fill_ptrarray(PTRARRAY* array, const PLAYER_LIST& players)
{
    array->clear();
    for (PLAYER* p : players)
        array->add(p);
}

// Best first, equal values by the higher id first, as one number to sort descending:
// the value above the id, the id's sign bit flipped so that the unsigned low half
// orders as the signed id. Sorting these reads each player once instead of two
// players for every comparison.
inline int64_t best_first_key(int32_t value, int32_t id)
{
    return static_cast<int64_t>(value) * 4294967296LL + (static_cast<uint32_t>(id) ^ 0x80000000u);
}

// Items best first by their distinct keys (higher first), put in order only as far as
// readers reach: each run made from the front (the best of those left, sorted) is the
// full sort's, since no two keys are equal. Runs grow with what is ready, so a reader
// that goes to the end pays about one sort.
template <typename ITEM> struct BEST_FIRST_RUNS
{
    std::vector<std::pair<int64_t, ITEM>> keyed;
    size_t ready = 0; // keyed[0, ready) is in its final order

    // Whether there is a place `at`; true makes keyed[at] final.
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

// Descending by key(player), equal keys by the higher id first; integer keys through
// best_first_key.
template <typename KEY> void sort_best_first(PLAYER_LIST* list, KEY key)
{
    using VALUE = std::decay_t<decltype(key(static_cast<const PLAYER*>(nullptr)))>;
    // Every value of the key type must fit an int32_t for the packing.
    if constexpr (std::is_integral_v<VALUE> &&
                  (sizeof(VALUE) < 4 || (sizeof(VALUE) == 4 && std::is_signed_v<VALUE>)))
    {
        std::vector<std::pair<int64_t, PLAYER*>> keyed;
        keyed.reserve(list->size());
        for (PLAYER* p : *list)
            keyed.emplace_back(best_first_key(key(p), p->id), p);
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (size_t i = 0; i < keyed.size(); ++i)
            (*list)[i] = keyed[i].second;
    }
    else
        std::sort(list->begin(), list->end(),
                  [&key](const PLAYER* a, const PLAYER* b)
                  {
                      const auto ka = key(a);
                      const auto kb = key(b);
                      if (ka != kb)
                          return ka > kb;
                      return a->id > b->id;
                  });
}

inline bool is_pitcher(const PLAYER* player)
{
    return player->position == POSITION_PITCHER;
}
// A PTRARRAY of players best first by one of their judged values, equal values by the
// higher id first: the order of the value's player comparator, through best_first_key. A
// value without a comparator leaves the list as it is, as sorting by it would.
inline void sort_by_team_value(PTRARRAY& list, int16_t PLAYER_VALUES::*member)
{
    const PLAYER_COMPARATOR comparator = get_player_value_comparator(member, true);
    if (comparator == nullptr)
        return;
    std::vector<std::pair<int64_t, void*>> keyed;
    keyed.reserve(static_cast<size_t>(list.count));
    for (int32_t i = 0; i < list.count; ++i)
    {
        const PLAYER* p = static_cast<const PLAYER*>(list.items[i]);
        if (p == nullptr)
        {
            list.sort(comparator, 0);
            return;
        }
        keyed.emplace_back(best_first_key(p->team_values.*member, p->id), list.items[i]);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        list.items[i] = keyed[i].second;
}

// A list of players put in order again and again by judged values that do not change
// meanwhile (nor the list's entries): each player's values are read once, each order is
// made once and laid over the list whenever asked for again. Each is the order
// sort_by_team_value gives (the keys hold the id, so the order of a sort of them does
// not depend on where it starts). A value it was not made with, or a list holding a
// gap, is sorted by sort_by_team_value itself.
class TEAM_VALUE_ORDERS
{
  public:
    static constexpr size_t MOST = 4;
    TEAM_VALUE_ORDERS(PTRARRAY& list, std::initializer_list<int16_t PLAYER_VALUES::*> members) : list_(list)
    {
        for (int16_t PLAYER_VALUES::*member : members)
            if (members_.size() < MOST && get_player_value_comparator(member, true) != nullptr)
                members_.push_back(member);
        entries_.reserve(static_cast<size_t>(list.count));
        for (int32_t i = 0; i < list.count; ++i)
        {
            const PLAYER* p = static_cast<const PLAYER*>(list.items[i]);
            if (p == nullptr)
            {
                entries_.clear();
                members_.clear();
                return;
            }
            ENTRY entry{list.items[i], {}};
            for (size_t m = 0; m < members_.size(); ++m)
                entry.key[m] = best_first_key(p->team_values.*members_[m], p->id);
            entries_.push_back(entry);
        }
    }

    void sort_by(int16_t PLAYER_VALUES::*member)
    {
        const auto found = std::find(members_.begin(), members_.end(), member);
        if (found == members_.end() || static_cast<int32_t>(entries_.size()) != list_.count)
        {
            sort_by_team_value(list_, member);
            return;
        }
        const size_t m = static_cast<size_t>(found - members_.begin());
        std::vector<void*>& order = orders_[m];
        if (order.empty())
        {
            std::vector<std::pair<int64_t, void*>> keyed;
            keyed.reserve(entries_.size());
            for (const ENTRY& entry : entries_)
                keyed.emplace_back(entry.key[m], entry.item);
            std::sort(keyed.begin(), keyed.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
            order.reserve(keyed.size());
            for (const auto& [key, item] : keyed)
                order.push_back(item);
        }
        std::copy(order.begin(), order.end(), list_.items);
    }

  private:
    struct ENTRY
    {
        void* item;
        int64_t key[MOST];
    };
    PTRARRAY& list_;
    std::vector<int16_t PLAYER_VALUES::*> members_;
    std::vector<ENTRY> entries_;
    std::vector<void*> orders_[MOST]; // made at the first sort by each value
};

// Removes from the list, for each entry of `gone` in turn, the first of its entries
// still there (none if there is none): what removing them one after another with
// remove_at does, in one walk. An array with a delete callback is told of each the way
// remove_at tells it, so it takes them one after another.
inline void remove_first_entries(PTRARRAY& list, const std::vector<const void*>& gone)
{
    if (gone.empty() || list.count == 0)
        return;
    if (list.delete_callback != nullptr)
    {
        for (const void* p : gone)
            for (int32_t i = 0; i < list.count; ++i)
                if (list.items[i] == p)
                {
                    list.remove_at(i);
                    break;
                }
        return;
    }
    // Few players leave at once: each pointer with the number of its entries still to
    // remove, in a small open-addressed table (empty places hold null), so each entry
    // of the list is looked up without a search.
    constexpr size_t PLACES = 128;
    if (gone.size() <= PLACES / 2 && std::find(gone.begin(), gone.end(), nullptr) == gone.end())
    {
        struct PLACE
        {
            const void* player;
            int32_t left;
        };
        PLACE table[PLACES] = {};
        const auto place_of = [](const void* p)
        { return static_cast<size_t>((reinterpret_cast<uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull >> 57); };
        for (const void* p : gone)
        {
            size_t at = place_of(p);
            while (table[at].player != nullptr && table[at].player != p)
                at = (at + 1) & (PLACES - 1);
            table[at].player = p;
            ++table[at].left;
        }
        int32_t kept = 0;
        for (int32_t i = 0; i < list.count; ++i)
        {
            void* item = list.items[i];
            size_t at = place_of(item);
            while (table[at].player != nullptr && table[at].player != item)
                at = (at + 1) & (PLACES - 1);
            if (table[at].player != nullptr && table[at].left > 0)
            {
                --table[at].left;
                continue;
            }
            list.items[kept++] = item;
        }
        list.count = kept;
        return;
    }
    // Each pointer with the number of entries still to remove.
    std::vector<std::pair<const void*, int32_t>> left;
    left.reserve(gone.size());
    std::vector<const void*> sorted = gone;
    std::sort(sorted.begin(), sorted.end());
    for (const void* p : sorted)
        if (!left.empty() && left.back().first == p)
            ++left.back().second;
        else
            left.emplace_back(p, 1);
    int32_t kept = 0;
    for (int32_t i = 0; i < list.count; ++i)
    {
        void* item = list.items[i];
        const auto at = std::lower_bound(left.begin(), left.end(), static_cast<const void*>(item),
                                         [](const auto& entry, const void* p) { return entry.first < p; });
        if (at != left.end() && at->first == item && at->second > 0)
        {
            --at->second;
            continue;
        }
        list.items[kept++] = item;
    }
    list.count = kept;
}

// The entries of [begin, end) that keep accepts, each given as get makes it: the
// walks over lists that skip entries without copying the list.
template <typename ENTRY, typename KEEP, typename GET> class FILTERED_RANGE
{
  public:
    class ITERATOR
    {
      public:
        ITERATOR(const ENTRY* at, const FILTERED_RANGE* range) : at_(at), range_(range) { skip(); }
        auto operator*() const { return range_->get_(*at_); }
        ITERATOR& operator++()
        {
            ++at_;
            skip();
            return *this;
        }
        bool operator!=(const ITERATOR& other) const { return at_ != other.at_; }

      private:
        void skip()
        {
            while (at_ != range_->end_ && !range_->keep_(*at_))
                ++at_;
        }
        const ENTRY* at_;
        const FILTERED_RANGE* range_;
    };

    FILTERED_RANGE(const ENTRY* begin, const ENTRY* end, KEEP keep, GET get)
        : begin_(begin), end_(end), keep_(keep), get_(get)
    {
    }
    ITERATOR begin() const { return ITERATOR(begin_, this); }
    ITERATOR end() const { return ITERATOR(end_, this); }

  private:
    const ENTRY* begin_;
    const ENTRY* end_;
    KEEP keep_;
    GET get_;
};

// The players of a PTRARRAY of PLAYER*, in its order, walked in place: the loop must
// leave the array as it is.
inline auto each_listed_player(const PTRARRAY& array)
{
    auto keep = [](void* const& item) { return item != nullptr; };
    auto get = [](void* const& item) { return static_cast<PLAYER*>(item); };
    return FILTERED_RANGE<void*, decltype(keep), decltype(get)>(array.items, array.items + array.count, keep,
                                                                get);
}

} // namespace team_gm_lists
