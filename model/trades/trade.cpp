#include "model/trades/trade.h"

#include "platform/data_device.h"

namespace trade_impl
{
constexpr int32_t reserved_bytes = 9;

} // namespace trade_impl

TRADE::TRADE(int32_t first_team_id, int32_t second_team_id) : team_ids{first_team_id, second_team_id} {}

bool TRADE::lists_player(int32_t player_id) const
{
    for (const auto& side : player_ids)
        for (int32_t id : side)
            if (id == player_id)
                return true;
    return false;
}

bool TRADE::get_from_data_device(DATA_DEVICE* device)
{
    using namespace trade_impl;
    if (device == nullptr)
        return false;
    if (!device->read_long(&trade_id) || !device->read_byte(&deleted) || !device->read_byte(&offered) ||
        !device->read_byte(&answered) || !device->read_byte(&accepted) ||
        !date.get_from_data_device(device) || !device->read_long(&days_pending))
        return false;
    for (int32_t side = 0; side < 2; ++side)
        if (!device->read_long(&team_ids[side]) || !device->read_long(&cash[side]) ||
            !device->read_longs(draft_pick_rounds[side], TRADE_PICKS_PER_SIDE) ||
            !device->read_longs(player_ids[side], TRADE_PLAYERS_PER_SIDE))
            return false;
    if (!device->read_byte(&waiting_for_waivers) || !device->read_byte(&computer_suggestion))
        return false;
    // Reserved space: read past, never kept.
    for (int32_t i = 0; i < reserved_bytes; ++i)
    {
        uint8_t ignored = 0;
        if (!device->read_byte(&ignored))
            return false;
    }
    return true;
}

bool TRADE::put_to_data_device(DATA_DEVICE* device)
{
    using namespace trade_impl;
    if (device == nullptr)
        return false;
    if (!device->write_long(static_cast<uint32_t>(trade_id)) || !device->write_byte(deleted) ||
        !device->write_byte(offered) || !device->write_byte(answered) || !device->write_byte(accepted) ||
        !date.put_to_data_device(device) || !device->write_long(static_cast<uint32_t>(days_pending)))
        return false;
    for (int32_t side = 0; side < 2; ++side)
        if (!device->write_long(static_cast<uint32_t>(team_ids[side])) ||
            !device->write_long(static_cast<uint32_t>(cash[side])) ||
            !device->write_longs(draft_pick_rounds[side], TRADE_PICKS_PER_SIDE) ||
            !device->write_longs(player_ids[side], TRADE_PLAYERS_PER_SIDE))
            return false;
    if (!device->write_byte(waiting_for_waivers) || !device->write_byte(computer_suggestion))
        return false;
    for (int32_t i = 0; i < reserved_bytes; ++i)
        if (!device->write_byte(0))
            return false;
    return true;
}
