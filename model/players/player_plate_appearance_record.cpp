// The plate-appearance record a simulated game files for its batter.
#include "model/players/player.h"
#include "model/players/short_batting_stats.h"

SHORT_BATTING_STATS* PLAYER::add_plate_appearance_record(const SHORT_BATTING_STATS* record, bool second_log)
{
    // The game's own list always gets the copy; the records keep it only at a detail that
    // asks for plate appearances, so a game at low detail leaves nothing behind.
    // A failed copy must not leave the previous appearance open for this one's runs.
    last_plate_appearance = add_plate_appearance(record, second_log);
    return last_plate_appearance;
}
