// The cash an owner who decides the budget keeps in his club.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/world/league.h"

// Half the league's cash maximum: what the club's cash lacks of it when the books close
// comes off the new budget, and the money the club may commit for next season counts
// what its spending is set to leave short of it.
inline int64_t owner_cash_reserve(const LEAGUE& league)
{
    return std::max<int64_t>(league.rules_cash_maximum, 0) / 2;
}
