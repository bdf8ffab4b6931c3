#include "model/database/player_league_leader.h"

#include "model/database/database.h"
#include "model/players/player.h"
#include "platform/data_device.h"

PLAYER_LEAGUE_LEADER* PLAYER_LEAGUE_LEADER::create(PLAYER* player, int32_t league_id, int32_t sub_league,
                                                   int32_t category, int32_t place, double value)
{
    if (player == nullptr)
        return nullptr;
    PLAYER_LEAGUE_LEADER* leader = new PLAYER_LEAGUE_LEADER();
    leader->league_id = league_id;
    leader->sub_league_id = static_cast<uint8_t>(sub_league);
    leader->category = static_cast<uint8_t>(category);
    leader->place = static_cast<uint8_t>(place);
    leader->amount = value;
    leader->year = static_cast<int16_t>(db != nullptr ? db->get_league_season_year(league_id) : 0);
    if (!player->league_leaders.add(leader))
    {
        delete leader;
        return nullptr;
    }
    return leader;
}

bool PLAYER_LEAGUE_LEADER::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return device->read_long(&league_id) && device->read_byte(&sub_league_id) &&
           device->read_byte(&category) && device->read_short(&year) && device->read_byte(&place) &&
           device->read_double(&amount);
}

bool PLAYER_LEAGUE_LEADER::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return device->write_long(static_cast<uint32_t>(league_id)) &&
           device->write_byte(sub_league_id) && device->write_byte(category) &&
           device->write_short(static_cast<uint16_t>(year)) && device->write_byte(place) &&
           device->write_double(amount);
}

int32_t compare_league_leaders_by_amount(const void* a, const void* b, int32_t ascending)
{
    const double x = static_cast<const PLAYER_LEAGUE_LEADER*>(a)->amount;
    const double y = static_cast<const PLAYER_LEAGUE_LEADER*>(b)->amount;
    if (x < y)
        return ascending != 0 ? -1 : 1;
    if (y < x)
        return ascending != 0 ? 1 : -1;
    return 0;
}
