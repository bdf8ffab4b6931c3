/*
 * Moves one streak to and from a data device and turns a streak kind into its title; reading and
 * writing must keep the same field order, and each stops at the first field that fails.
 */
#include "model/players/player_streak.h"

#include "platform/data_device.h"

namespace player_streak_impl
{
// Indexed by STREAK_KIND, so the order must match the enum.
constexpr const char* kind_titles[STREAK_KIND_COUNT] = {
    "Hitting Streak", "Scoring Streak", "Home Run Streak", "RBI Streak",
    "Saves Streak",   "Winning Streak", "Losing Streak",   "Undefeated Streak",
};
} // namespace player_streak_impl

bool PLAYER_STREAK::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!(device->read_long(&league_id) && device->read_byte(&kind) && device->read_byte(&length) &&
          device->read_byte(&ended)))
        return false;
    if (!start_date.get_from_data_device(device) || !end_date.get_from_data_device(device))
    {
        // Marks the device too, so a caller that checks only the device still sees the failed
        // date.
        device->mark_failed();
        return false;
    }
    return true;
}

bool PLAYER_STREAK::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!(device->write_long(static_cast<uint32_t>(league_id)) && device->write_byte(kind) &&
          device->write_byte(length) && device->write_byte(ended)))
        return false;
    if (!start_date.put_to_data_device(device) || !end_date.put_to_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    return true;
}

const char* PLAYER_STREAK::get_kind_title(int32_t kind)
{
    // The kind is loaded as a plain byte, so 8 to 255 can arrive here.
    if (kind < 0 || kind >= STREAK_KIND_COUNT)
        return "";
    return player_streak_impl::kind_titles[kind];
}
