#pragma once
// The id maps a world-template load builds: for each kind of object a list of pairs
// (new id, old id). Records of the template rewrite the ids they hold through them.
#include <cstdint>
#include <vector>

struct TEMPLATE_ID_PAIR
{
    int32_t new_id = 0;
    int32_t old_id = 0;
};

class TEMPLATE_ID_MAP
{
  public:
    void add_pair(int32_t new_id, int32_t old_id) { pairs.push_back({new_id, old_id}); }

    // The new id of the first pair whose old id equals id. An id of 0, or one no pair
    // holds, stays as it is.
    int32_t map(int32_t id) const
    {
        if (id == 0)
            return 0;
        for (const TEMPLATE_ID_PAIR& pair : pairs)
            if (pair.old_id == id)
                return pair.new_id;
        return id;
    }

    std::vector<TEMPLATE_ID_PAIR> pairs;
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

    // id through map, or unchanged when the map is absent.
    static int32_t map_id(const TEMPLATE_ID_MAP* map, int32_t id) { return map ? map->map(id) : id; }
};
