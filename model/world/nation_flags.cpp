/*
 * Fills in absent nation flags for one nation or a whole world. A flag without width or height
 * counts as absent, and import_flag_image is called only when the flag folder can be entered.
 */
#include "model/world/nation_flags.h"

#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"

namespace nation_flags_impl
{
bool has_flag_folder()
{
    FOLDER folder("$MYCUSTDATA");
    return folder.enter("database", false) && folder.enter("nation_flags", false);
}
} // namespace nation_flags_impl

void load_missing_nation_flag(NATION* nation)
{
    if (nation == nullptr || (nation->flag.get_width() > 0 && nation->flag.get_height() > 0))
        return;
    if (nation_flags_impl::has_flag_folder())
        nation->import_flag_image();
}

void load_missing_nation_flags(WORLD* world)
{
    if (world == nullptr || !nation_flags_impl::has_flag_folder())
        return;
    // Null slots are skipped; the folder test above runs once, not per nation.
    for (int32_t i = 0; i < world->nations.count; ++i)
        if (auto* nation = static_cast<NATION*>(world->nations.items[i]);
            nation != nullptr && (nation->flag.get_width() <= 0 || nation->flag.get_height() <= 0))
            nation->import_flag_image();
}
