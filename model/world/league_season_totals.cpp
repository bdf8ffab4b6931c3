// A sub-league's batting, pitching and fielding of one season summed into the league's
// report totals: the clubs' totals for the current season, the history entry for a
// past one.
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/pitching_stats.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/sub_league.h"

namespace league_season_totals_impl
{
constexpr int32_t REPORT_BATTING = LEAGUE_POSITION_CODES - 1;

void add_batting(BATTING_STATS& total, const BATTING_STATS& source)
{
    total.year = source.year;
    total.team_id = source.team_id;
    total.league_id = source.league_id;
    total.level_id = source.level_id;
    total.split_id = source.split_id;
    for (int32_t BATTING_STATS::*count :
         {&BATTING_STATS::pa, &BATTING_STATS::ab, &BATTING_STATS::h, &BATTING_STATS::d, &BATTING_STATS::t,
          &BATTING_STATS::hr, &BATTING_STATS::k, &BATTING_STATS::sb, &BATTING_STATS::cs, &BATTING_STATS::rbi,
          &BATTING_STATS::r, &BATTING_STATS::bb, &BATTING_STATS::ibb, &BATTING_STATS::hp, &BATTING_STATS::sh,
          &BATTING_STATS::sf, &BATTING_STATS::ci, &BATTING_STATS::gdp, &BATTING_STATS::g, &BATTING_STATS::gs,
          &BATTING_STATS::pitches_seen})
        total.*count += source.*count;
    total.vorp += source.vorp;
    total.s = total.h - total.d - total.t - total.hr;
    total.tb = total.h + total.d + 2 * total.t + 3 * total.hr;
    total.ebh = total.d + total.t + total.hr;
    // A rate whose divisor is not positive keeps what it had.
    const double ab = total.ab;
    if (total.ab > 0)
    {
        total.avg = total.h / ab;
        total.slg = total.tb / ab;
        total.rc = static_cast<double>(total.h + total.bb + total.hp - total.gdp - total.cs) *
                   (total.tb + 0.26 * (total.bb + total.hp - total.ibb) + 0.52 * (total.sh + total.sf + total.sb)) /
                   (ab + total.bb + total.hp + total.sh + total.sf);
        const int32_t outs = total.ab - total.h + total.sh + total.sf + total.cs + total.gdp;
        if (outs > 0)
            total.rc27 = 27.0 * total.rc / outs;
        const int32_t tavg_outs = total.ab - total.h + total.cs + total.gdp;
        if (tavg_outs > 0)
            total.tavg = static_cast<double>(total.tb + total.bb + total.hp + total.sb - total.cs) / tavg_outs;
    }
    const int32_t chances = total.ab + total.bb + total.hp + total.sf;
    if (chances > 0)
        total.obp = static_cast<double>(total.h + total.bb + total.hp) / chances;
    total.iso = total.slg - total.avg;
    total.ops = total.obp + total.slg;
    if (total.sb + total.cs > 0)
        total.sbp = 100.0 * total.sb / (total.sb + total.cs);
}

void add_fielding(FIELDING_STATS& total, const FIELDING_STATS& source)
{
    total.team_id = source.team_id;
    total.league_id = source.league_id;
    total.level_id = source.level_id;
    total.split_id = source.split_id;
    total.position = source.position;
    for (int32_t FIELDING_STATS::*count :
         {&FIELDING_STATS::g, &FIELDING_STATS::gs, &FIELDING_STATS::tc, &FIELDING_STATS::a, &FIELDING_STATS::po,
          &FIELDING_STATS::e, &FIELDING_STATS::dp, &FIELDING_STATS::tp, &FIELDING_STATS::pb, &FIELDING_STATS::sba,
          &FIELDING_STATS::rto, &FIELDING_STATS::er, &FIELDING_STATS::ip, &FIELDING_STATS::ipf})
        total.*count += source.*count;
    if (total.ipf > 2)
    {
        total.ip += 1;
        total.ipf -= 3;
    }
    if (total.ip + total.ipf > 0)
    {
        total.range = static_cast<double>(total.po + total.a) * 9.0 / (total.ip + total.ipf / 3.0);
        // The catcher's ERA counts a third as .333 of an inning.
        total.cera = total.er * 9.0 / (total.ip + 0.333 * total.ipf);
    }
    if (total.tc > 0)
        total.pct = static_cast<double>(total.tc - total.e) / total.tc;
    if (total.sba > 0)
        total.rtop = static_cast<double>(total.rto) / total.sba;
}
} // namespace league_season_totals_impl

void LEAGUE::compute_season_totals(int32_t year, int32_t sub_league)
{
    using namespace league_season_totals_impl;
    BATTING_STATS& batting = position_batting_totals[REPORT_BATTING];
    batting = BATTING_STATS{};
    working_pitching_totals = PITCHING_STATS{};
    working_fielding_totals = FIELDING_STATS{};
    if (year != season_year)
    {
        if (sub_league < 0 || sub_league >= LEAGUE_HISTORY_SUB_LEAGUES)
            return;
        for (int32_t i = 0; i < history.count; ++i)
        {
            const auto* season = static_cast<const LEAGUE_HISTORY*>(history.items[i]);
            if (season == nullptr || season->year != year)
                continue;
            add_batting(batting, season->batting_totals[sub_league]);
            working_pitching_totals.add(&season->pitching_totals[sub_league]);
            add_fielding(working_fielding_totals, season->fielding_totals[sub_league]);
            return;
        }
        return;
    }
    if (db == nullptr)
        return;
    for (int32_t s = 0; s < sub_leagues.count; ++s)
    {
        if (sub_league >= 0 && s != sub_league)
            continue;
        const auto* sub = static_cast<const SUB_LEAGUE*>(sub_leagues.items[s]);
        for (int32_t d = 0; sub != nullptr && d < sub->divisions.count; ++d)
        {
            const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]);
            for (int32_t t = 0; division != nullptr && t < division->teams.count; ++t)
            {
                const TEAM* team = db->get_team(division->get_team_id(t));
                if (team == nullptr)
                    continue;
                add_batting(batting, team->batting_stats);
                working_pitching_totals.add(&team->pitching_stats[0]);
                add_fielding(working_fielding_totals, team->fielding_stats);
            }
        }
    }
}
