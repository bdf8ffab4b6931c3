// What roster moves do to a player's morale and to the offers made to him.
#include <algorithm>
#include <cstdint>

#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "util/random_numbers.h"

namespace
{
// Each morale event adds to a 16-bit component; a long run of them must not wrap it
// round to the other extreme.
int16_t saturating_add(int16_t value, int64_t change)
{
    const int64_t sum = static_cast<int64_t>(value) + change;
    return static_cast<int16_t>(std::clamp<int64_t>(sum, INT16_MIN, INT16_MAX));
}
} // namespace

void PLAYER::apply_morale_event(int32_t kind)
{
    const int32_t w = personality_play_for_winner;
    const int32_t y = personality_loyalty;
    int64_t change = 0;
    switch (kind)
    {
    case 16:
        change = w / 5 + 20;
        break;
    case 17:
        change = -(w / 5 + 20);
        break;
    case 22:
    {
        const double c = std::clamp((age - 23) * 0.3, 0.0, 1.5);
        change = -round_to_long(c * ((200 - y) / 2 + 100));
        break;
    }
    case 23:
        change = (200 - y) / 2 + 100;
        break;
    case 24:
        change = -((200 - y) / 2) - 250;
        break;
    case 25:
        change = (200 - y) / 2 + 500;
        break;
    case 26:
        change = -((200 - y) / 2) - 100;
        break;
    default:
        return;
    }
    morale_team_transactions = saturating_add(morale_team_transactions, change);
}

void PLAYER::clear_contract_offers()
{
    for (int32_t k = 0; k < contract_offers.count; ++k)
        if (CONTRACT_OFFER* offer = static_cast<CONTRACT_OFFER*>(contract_offers.items[k]))
            offer->withdrawn = 1;
    contract_offers.clear();
}
