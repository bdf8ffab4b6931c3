#pragma once
// The id maps a world-template load builds: for each kind of object a list of pairs
// (new id, old id). Records of the template rewrite the ids they hold through them.
//
// A template of a large world brings tens of thousands of players, and every roster
// slot, statistics line and history entry is looked up, so the first pair of each old
// id is also kept in a hash index: a look-up costs the same whatever the map's size.
#include <cstdint>
#include <unordered_map>
#include <vector>

struct TEMPLATE_ID_PAIR
{
    int32_t new_id = 0;
    int32_t old_id = 0;
};

class TEMPLATE_ID_MAP
{
  public:
    // A later pair for an old id already held never wins a look-up; it is kept in the
    // list all the same.
    void add_pair(int32_t new_id, int32_t old_id)
    {
        list.push_back({new_id, old_id});
        first_new_id.emplace(old_id, new_id);
    }

    // The new id of the first pair whose old id equals id. An id of 0, or one no pair
    // holds, stays as it is.
    int32_t map(int32_t id) const
    {
        if (id == 0)
            return 0;
        const auto found = first_new_id.find(id);
        return found != first_new_id.end() ? found->second : id;
    }

    // Whether a pair names the old id.
    bool holds(int32_t old_id) const { return first_new_id.count(old_id) != 0; }

    const std::vector<TEMPLATE_ID_PAIR>& pairs() const { return list; }

    void clear()
    {
        list.clear();
        first_new_id.clear();
    }

  private:
    std::vector<TEMPLATE_ID_PAIR> list;
    std::unordered_map<int32_t, int32_t> first_new_id;
};

// The maps of one template load; a null map is absent and maps nothing.
struct TEMPLATE_ID_MAPS
{
    const TEMPLATE_ID_MAP* teams = nullptr;
    const TEMPLATE_ID_MAP* leagues = nullptr;
    const TEMPLATE_ID_MAP* nations = nullptr;
    const TEMPLATE_ID_MAP* players = nullptr;
    const TEMPLATE_ID_MAP* games = nullptr;
    const TEMPLATE_ID_MAP* names = nullptr;
    const TEMPLATE_ID_MAP* parks = nullptr;
    const TEMPLATE_ID_MAP* coaches = nullptr;
    const TEMPLATE_ID_MAP* climates = nullptr;

    // id through map, or unchanged when the map is absent.
    static int32_t map_id(const TEMPLATE_ID_MAP* map, int32_t id) { return map ? map->map(id) : id; }
};
