#pragma once
// Every player of the fixture league league-average, in a neutral park: whole games then
// score like the league's own reference line.
#include "tests/sim/engine/game_fixture_league.h"

namespace game_fixture
{
inline void make_league_average(FIXTURE_LEAGUE& fixture)
{
    PARK* park = fixture.park;
    park->avg = park->avg_l = park->avg_r = park->d = park->t = 1.0;
    park->hr = park->hr_l = park->hr_r = 1.0;
    const BATTING_RATINGS hitting{100, 100, 100, 100, 6, 100, 100};
    const PITCHING_RATINGS pitching{100, 100, 100, 5, 6, 5};
    for (int32_t side = 0; side < 2; ++side)
    {
        for (PLAYER* p : fixture.hitters[side])
            p->batting_ratings_vsr = p->batting_ratings_vsl = p->batting_ratings_talent = hitting;
        for (PLAYER* p : fixture.pitchers[side])
        {
            p->batting_ratings_vsr = p->batting_ratings_vsl = p->batting_ratings_talent = hitting;
            p->pitching_ratings_vsr = p->pitching_ratings_vsl = p->pitching_ratings_talent = pitching;
            p->pitching_ratings_overall = pitching;
            p->pitching_ratings_misc.ground_fly = 54;
        }
    }
}
} // namespace game_fixture
