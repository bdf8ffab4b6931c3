#include "model/database/working_coach_list.h"

namespace working_coach_list_impl
{
const KEPT& get_kept(const DATABASE& database)
{
    static KEPT kept;
    if (!kept.matches(database))
    {
        kept.working.clear();
        for (int32_t i = 0; i < database.coaches.count; ++i)
            if (is_working(static_cast<const COACH*>(database.coaches.items[i])))
                kept.working.push_back(i);
        kept.game = &database;
        kept.serial = database.instance_serial;
        kept.additions = database.coach_additions;
        kept.slots = database.coaches.items;
        kept.slot_count = database.coaches.count;
        ++kept.generation;
    }
    return kept;
}
} // namespace working_coach_list_impl
