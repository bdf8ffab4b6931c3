// What roster moves do to the offers made to a player.
#include <algorithm>
#include <cstdint>

#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "util/random_numbers.h"

void PLAYER::clear_contract_offers()
{
    best_contract_offer_id = 0;
    for (int32_t k = 0; k < contract_offers.count; ++k)
        if (CONTRACT_OFFER* offer = static_cast<CONTRACT_OFFER*>(contract_offers.items[k]))
            offer->withdrawn = 1;
    contract_offers.clear();
}
