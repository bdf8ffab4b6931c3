/*
 * One list, shared by all callers, is rebuilt in place when the database no longer matches the
 * values noted at the last rebuild.
 */
#include "model/database/working_coach_list.h"

namespace working_coach_list_impl
{
const KEPT& get_kept(const DATABASE& database)
{
    static KEPT kept;
    if (!kept.matches(database))
    {
        kept.working.clear();
        kept.working_slots.clear();
        for (int32_t i = 0; i < database.coaches.count; ++i)
            if (COACH* coach = static_cast<COACH*>(database.coaches.items[i]); is_working(coach))
            {
                kept.working.push_back(coach);
                kept.working_slots.push_back(i);
            }
        kept.game = &database;
        kept.serial = database.instance_serial;
        kept.additions = database.coach_additions;
        kept.slots = database.coaches.items;
        kept.slot_count = database.coaches.count;
        // Callers hold a reference to this same object, so a walk under way can notice a rebuild
        // only by this number.
        ++kept.generation;
    }
    return kept;
}
} // namespace working_coach_list_impl
