#pragma once
// The real rookies of the historical database are read by the historical import, a
// layer above the league: a league that takes its rookies from it reaches the import
// through this hook, installed at start-up. Until then (and in tests that install
// nothing) every league makes fictional prospects.
class LEAGUE;

// True when the league's pool was filled with real debutants; false sends the league
// to its fictional prospects.
using LEAGUE_HISTORICAL_POOL_HOOK = bool (*)(LEAGUE& league);

// Null removes it; answers the one it replaced.
LEAGUE_HISTORICAL_POOL_HOOK install_league_historical_pool_hook(LEAGUE_HISTORICAL_POOL_HOOK hook);
