// Steps of opening a game that come after the data files are read: the almanac list of
// the game, the timing of the load for performance tests, and the ethnic groups drawn
// for players stored without one.
#include <cstring>

#include "model/database/database.h"
#include "model/players/player.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/kwel_string.h"
#include "util/app_config_hooks.h"
#include "util/log_file.h"
#include "util/number_texts.h"

void DATABASE::load_almanac_list()
{
    free_almanac_list();
    // The game folder is $SAVEDGAMES/<game_name>; nothing is created here, a game
    // without a news folder simply has no almanacs.
    if (game_folder == nullptr)
        return;
    FOLDER news(*game_folder);
    if (!news.enter("news", false))
        return;
    // The listing comes sorted by the names as they stand (upper case first); the
    // names are lower-cased only afterwards, so that order is kept.
    FOLDER_SCAN* scan = news.begin_scan("almanac_", false, FOLDER_MATCH_BEGIN_NO_CASE, true);
    if (scan == nullptr)
        return;
    FOLDER_SCAN_ENTRY entry;
    while (scan->get_next_entry(&entry))
    {
        if (!entry.info.is_folder || entry.name == nullptr)
            continue;
        KWEL_STRING* name = new KWEL_STRING(entry.name);
        name->to_lower();
        if (!almanac_files.add(name))
            delete name;
    }
    scan->destroy();
}

bool DATABASE::are_performance_tests_enabled()
{
    KWEL_STRING value;
    if (!app_config_hooks().read_app_config_string("enable_performance_tests", value))
        return false;
    return std::strcmp(value.c_str(), "1") == 0;
}

void DATABASE::log_load_time(uint32_t elapsed_msec)
{
    KWEL_STRING text("DATABASE::load_database = ");
    text.append(ulong_to_string(elapsed_msec));
    text.append(" msec.");
    add_to_log_file("Performance Test", text.c_str());
}

void DATABASE::pick_missing_ethnicities()
{
    // Older games stored no ethnic group; one is drawn from the player's nation. The
    // draw is made by this database (not the program-wide one) so that loading a second
    // game never reads another game's nations.
    for (int32_t i = 0; i < players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(players.items[i]);
        if (player != nullptr && player->ethnicity == 0)
            player->ethnicity = static_cast<int16_t>(pick_random_ethnicity(-1, player->nation_id));
    }
}
