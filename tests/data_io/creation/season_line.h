#pragma once
// A league's season line per team-game from its clubs' season lines, and a real year's
// line from era_stats.txt, on the same terms: runs, home runs, walks, strikeouts and
// errors per team-game, the three averages as printed. The test of a new world's line and
// the benchmark of a new world's season share it. No test framework here.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"

namespace season_line
{
struct SEASON_LINE
{
    double runs = 0, avg = 0, obp = 0, slg = 0, home_runs = 0, walks = 0, strikeouts = 0, errors = 0;
};

// The columns of the era_stats.txt line at `path` for `year`; empty when the year has none.
inline std::vector<double> read_era_columns(const std::string& path, int32_t year)
{
    std::ifstream file(path);
    std::string text;
    while (std::getline(file, text))
    {
        std::vector<double> c;
        std::stringstream cells(text);
        std::string cell;
        while (std::getline(cells, cell, ','))
            c.push_back(std::atof(cell.c_str()));
        if (!c.empty() && static_cast<int32_t>(c[0]) == year)
            return c;
    }
    return {};
}

// The year's real line from the era_stats.txt at `path`; all zero when the year has none.
inline SEASON_LINE read_real_line(const std::string& path, int32_t year)
{
    SEASON_LINE line;
    const std::vector<double> c = read_era_columns(path, year);
    if (c.size() < 31 || c[19] <= 0)
        return line;
    const double games = c[19];
    line = {c[9] / games, c[27], c[28], c[30], c[5] / games, c[6] / games, c[8] / games, c[17] / games};
    return line;
}

// The clubs' season lines of the league of the open game added up; `spread` gets the
// standard deviation of their winning percentages.
inline SEASON_LINE measure_league(int32_t league_id, double* spread)
{
    double team_games = 0, r = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, sf = 0, k = 0, e = 0;
    double sum = 0, squares = 0, clubs = 0;
    for (int32_t id = 1; id <= db->teams.count; ++id)
    {
        const TEAM* team = db->get_team(id);
        if (team == nullptr || team->deleted || team->allstar_team || team->league_id != league_id)
            continue;
        const BATTING_STATS& b = team->batting_stats;
        team_games += team->record.w + team->record.l;
        r += b.r;
        ab += b.ab;
        h += b.h;
        d += b.d;
        t += b.t;
        hr += b.hr;
        bb += b.bb;
        hp += b.hp;
        sf += b.sf;
        k += b.k;
        e += team->fielding_stats.e;
        sum += team->record.pct;
        squares += team->record.pct * team->record.pct;
        ++clubs;
    }
    const double mean = clubs > 0 ? sum / clubs : 0;
    *spread = clubs > 0 ? std::sqrt(std::max(0.0, squares / clubs - mean * mean)) : 0;
    if (team_games <= 0 || ab <= 0)
        return SEASON_LINE();
    return {r / team_games, h / ab, (h + bb + hp) / (ab + bb + hp + sf), (h + d + 2 * t + 3 * hr) / ab,
            hr / team_games, bb / team_games, k / team_games, e / team_games};
}
} // namespace season_line
