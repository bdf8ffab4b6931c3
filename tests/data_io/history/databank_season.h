#pragma once
// A season of the real public baseball databank as a user plays it: the year imported as
// "Add Historical Major League" imports it, made into a game as Start Game makes it and
// played by the day step alone through its regular season; and the same year's real line
// from the databank's own club rows, on the same terms (per team-game). The realism test
// of imported years and the benchmark of every decade share it. No test framework here.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data_io/creation/blank_game.h"
#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/data_io/creation/new_world_runner.h"

namespace databank_season
{
// The databank folder (KWEL_BASEBALL_DATABANK, else shared/data/baseball_databank in a
// folder above `from`), or "" when there is none.
inline std::string databank_folder(const std::filesystem::path& from)
{
    namespace fs = std::filesystem;
    if (const char* named = std::getenv("KWEL_BASEBALL_DATABANK"); named != nullptr && named[0] != 0)
        return fs::exists(fs::path(named) / "People.csv") ? named : "";
    for (fs::path at = from; !at.empty(); at = at.parent_path())
    {
        const fs::path candidate = at / "shared" / "data" / "baseball_databank";
        if (fs::exists(candidate / "People.csv"))
            return candidate.string();
        if (at == at.root_path())
            break;
    }
    return "";
}

inline std::vector<std::string> split(const std::string& text, char by)
{
    std::vector<std::string> cells;
    std::stringstream in(text);
    std::string cell;
    while (std::getline(in, cell, by))
        cells.push_back(cell);
    return cells;
}

// A club's real season from Teams.csv.
struct REAL_CLUB
{
    std::string team;
    double wins = 0, losses = 0, runs = 0, runs_allowed = 0, home_runs = 0, steals = 0, caught = 0;
    double errors = 0, earned_runs_allowed = 0;
    double times_on_first = 0;
    bool counted_caught = false;
};

// The year's clubs of the two major leagues.
inline std::vector<REAL_CLUB> real_clubs(const std::string& databank, int32_t year)
{
    std::ifstream file(databank + "/Teams.csv");
    std::string text;
    std::getline(file, text);
    const std::vector<std::string> header = split(text, ',');
    std::map<std::string, size_t> at;
    for (size_t k = 0; k < header.size(); ++k)
        at[header[k]] = k;
    const char* columns[] = {"yearID", "lgID", "teamID", "W", "L", "R", "RA", "HR", "SB"};
    for (const char* column : columns)
        if (at.count(column) == 0)
            return {};
    std::vector<REAL_CLUB> clubs;
    while (std::getline(file, text))
    {
        const std::vector<std::string> c = split(text, ',');
        if (c.size() < header.size() - 3 || std::atoi(c[at["yearID"]].c_str()) != year)
            continue;
        if (c[at["lgID"]] != "AL" && c[at["lgID"]] != "NL")
            continue;
        REAL_CLUB club;
        club.team = c[at["teamID"]];
        club.wins = std::atof(c[at["W"]].c_str());
        club.losses = std::atof(c[at["L"]].c_str());
        club.runs = std::atof(c[at["R"]].c_str());
        club.runs_allowed = std::atof(c[at["RA"]].c_str());
        club.home_runs = std::atof(c[at["HR"]].c_str());
        club.steals = std::atof(c[at["SB"]].c_str());
        // Caught stealing was not counted in every year, nor by both leagues until 1951: an
        // empty cell stays 0, and the club is left out of the share of steals safe.
        if (at.count("CS") != 0 && at["CS"] < c.size() && !c[at["CS"]].empty())
        {
            club.caught = std::atof(c[at["CS"]].c_str());
            club.counted_caught = true;
        }
        {
            auto cell = [&](const char* name)
            { return at.count(name) != 0 && at[name] < c.size() ? std::atof(c[at[name]].c_str()) : 0.0; };
            club.times_on_first = cell("H") - cell("2B") - cell("3B") - cell("HR") + cell("BB") + cell("HBP");
        }
        if (at.count("E") != 0 && at.count("ER") != 0 && at["E"] < c.size() && at["ER"] < c.size())
        {
            club.errors = std::atof(c[at["E"]].c_str());
            club.earned_runs_allowed = std::atof(c[at["ER"]].c_str());
        }
        clubs.push_back(club);
    }
    return clubs;
}

inline double correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    const size_t n = a.size();
    if (n < 3 || b.size() != n)
        return 0;
    double ma = 0, mb = 0;
    for (size_t k = 0; k < n; ++k)
        ma += a[k], mb += b[k];
    ma /= n, mb /= n;
    double ab = 0, aa = 0, bb = 0;
    for (size_t k = 0; k < n; ++k)
        ab += (a[k] - ma) * (b[k] - mb), aa += (a[k] - ma) * (a[k] - ma), bb += (b[k] - mb) * (b[k] - mb);
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// A season per team-game (errors and unearned runs allowed too), and how the clubs' winning percentages, runs scored and runs
// allowed per game correlate with the real ones (clubs matched by their databank code).
struct SEASON_LINE
{
    double runs = 0, home_runs = 0, steals = 0, caught = 0, errors = 0, unearned = 0, correlation = 0;
    // The share of the position players' at-bats that went to men of fewer than 250 real
    // at-bats that season, as the replay played it and as the real season did.
    double part_timers = 0, real_part_timers = 0;
    // Of the regulars (450 or more real at-bats): the share that got under 80 % of their
    // real at-bats, and of the at-bats they lost the shares lost by men who ended the
    // season off the active roster while healthy and by men injured at its end (the
    // rest went to men on the roster, by the lineups and the bench's starts).
    double regulars_short = 0, lost_off_roster = 0, lost_injured = 0;
    double scored_correlation = 0, allowed_correlation = 0;
    // Times on first base (singles, walks, hit batsmen) per team-game, and the catchers'
    // throwing arm weighed by the games they caught (replay) or caught in the real
    // season (real): what a steal is tried from and against.
    double times_on_first = 0, catcher_arm = 0, real_catcher_arm = 0;
    // Of the real season, the clubs that counted their runners caught: their steals and
    // times on first per team-game of the league (0 where no club counted them).
    double counted_steals = 0, counted_first = 0;
    // Home runs per 550 at-bats and the share of the league's at-bats of the regulars
    // (250 or more real at-bats), the part-timers and the pitchers, as played and real.
    double group_home_runs[3] = {}, real_group_home_runs[3] = {}, group_at_bats[3] = {}, real_group_at_bats[3] = {};
    // Steal attempts (stolen and caught) per time on first of the same groups, played and
    // real (the real ones count only where the season counted those caught).
    double group_attempts[3] = {}, real_group_attempts[3] = {};
    // Home runs allowed per 550 at-bats against by the pitchers of 400 or more real at-bats
    // against, played and real, then by the other pitchers, played and real.
    double pitchers_home_runs[4] = {};
    int32_t clubs = 0, league_id = 0;
};

inline SEASON_LINE real_line(const std::string& databank, int32_t year)
{
    SEASON_LINE line;
    double games = 0;
    for (const REAL_CLUB& club : real_clubs(databank, year))
    {
        games += club.wins + club.losses;
        line.runs += club.runs;
        line.home_runs += club.home_runs;
        line.steals += club.steals;
        line.caught += club.caught;
        line.errors += club.errors;
        line.unearned += club.runs_allowed - club.earned_runs_allowed;
        line.times_on_first += club.times_on_first;
        if (club.counted_caught)
            line.counted_steals += club.steals, line.counted_first += club.times_on_first;
        ++line.clubs;
    }
    if (games > 0)
        line.runs /= games, line.home_runs /= games, line.steals /= games, line.caught /= games,
            line.errors /= games, line.unearned /= games, line.times_on_first /= games,
            line.counted_steals /= games, line.counted_first /= games;
    line.correlation = line.scored_correlation = line.allowed_correlation = 1;
    return line;
}

// How far a season's own luck lets any replay's winning percentages follow the real
// ones: the share of the real clubs' spread of winning percentages that luck does not
// explain (a club of true strength p wins a share with a variance of p(1 - p) over its
// games). A replay that knew every club's true strength and had luck of its own would
// correlate with the real season by about this much on average; 0 without clubs.
inline double luck_ceiling(const std::string& databank, int32_t year)
{
    const std::vector<REAL_CLUB> clubs = real_clubs(databank, year);
    double n = 0, mean = 0;
    for (const REAL_CLUB& club : clubs)
        if (club.wins + club.losses > 0)
            mean += club.wins / (club.wins + club.losses), ++n;
    if (n < 3)
        return 0;
    mean /= n;
    double spread = 0, luck = 0;
    for (const REAL_CLUB& club : clubs)
        if (const double games = club.wins + club.losses; games > 0)
        {
            const double pct = club.wins / games;
            spread += (pct - mean) * (pct - mean) / n;
            luck += pct * (1 - pct) / games / n;
        }
    return spread > 0 ? std::max(0.0, (spread - luck) / spread) : 0;
}

// How much of a season's batting the part-timers had (see SEASON_LINE): the position
// players of the league, by their overall lines of the season in it and their real lines
// of the year.
inline void add_part_timers(int32_t year, int32_t league_id, SEASON_LINE* line)
{
    constexpr int32_t FULL_SEASON_AT_BATS = 250;
    constexpr uint8_t OVERALL_SPLIT = 1;
    constexpr double REGULAR_AT_BATS = 450;
    double played[2] = {}, real[2] = {}, firsts[3] = {}, real_firsts[3] = {};
    double regulars = 0, short_regulars = 0, lost_all = 0, lost_off = 0, lost_hurt = 0;
    auto is_league_club = [league_id](int32_t team_id)
    {
        const TEAM* club = db->get_team(team_id);
        return club != nullptr && club->league_id == league_id;
    };
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const PLAYER* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        double at_bats = 0, real_at_bats = 0, home_runs = 0, real_home_runs = 0;
        double attempts = 0, first = 0, real_attempts = 0, real_first = 0;
        auto on_first = [](const BASIC_BATTING_STATS* l)
        { return static_cast<double>(l->h) - l->d - l->t - l->hr + l->bb + l->hp; };
        for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == OVERALL_SPLIT)
                at_bats += l->ab, home_runs += l->hr, attempts += l->sb + l->cs, first += on_first(l);
        // Only his real lines for the league's own clubs: a year of a third major league
        // (1914 and 1915) has regulars of clubs the replay does not play.
        for (int32_t j = 0; j < p->real_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                l->year == year && is_league_club(l->team_id))
                real_at_bats += l->ab, real_home_runs += l->hr, real_attempts += l->sb + l->cs,
                    real_first += on_first(l);
        const int group = p->position == 1 ? 2 : real_at_bats < FULL_SEASON_AT_BATS ? 1 : 0;
        line->group_home_runs[group] += home_runs, line->group_at_bats[group] += at_bats;
        line->real_group_home_runs[group] += real_home_runs, line->real_group_at_bats[group] += real_at_bats;
        line->group_attempts[group] += attempts, firsts[group] += first;
        line->real_group_attempts[group] += real_attempts, real_firsts[group] += real_first;
        if (p->position == 1)
            continue;
        if (real_at_bats >= REGULAR_AT_BATS)
        {
            ++regulars;
            short_regulars += at_bats < 0.8 * real_at_bats ? 1 : 0;
            const double lost = std::max(0.0, real_at_bats - at_bats);
            lost_all += lost;
            if (p->injury_left > 0)
                lost_hurt += lost;
            else if (!p->is_active)
                lost_off += lost;
        }
        const int part = real_at_bats < FULL_SEASON_AT_BATS ? 1 : 0;
        played[part] += at_bats;
        real[part] += real_at_bats;
    }
    double all = 0, real_all = 0;
    for (int g = 0; g < 3; ++g)
        all += line->group_at_bats[g], real_all += line->real_group_at_bats[g];
    for (int g = 0; g < 3; ++g)
    {
        auto per_550 = [](double hr, double ab) { return ab > 0 ? hr / ab * 550 : 0.0; };
        line->group_home_runs[g] = per_550(line->group_home_runs[g], line->group_at_bats[g]);
        line->real_group_home_runs[g] = per_550(line->real_group_home_runs[g], line->real_group_at_bats[g]);
        line->group_attempts[g] = firsts[g] > 0 ? line->group_attempts[g] / firsts[g] : 0;
        line->real_group_attempts[g] = real_firsts[g] > 0 ? line->real_group_attempts[g] / real_firsts[g] : 0;
        line->group_at_bats[g] = all > 0 ? line->group_at_bats[g] / all : 0;
        line->real_group_at_bats[g] = real_all > 0 ? line->real_group_at_bats[g] / real_all : 0;
    }
    if (played[0] + played[1] > 0)
        line->part_timers = played[1] / (played[0] + played[1]);
    if (real[0] + real[1] > 0)
        line->real_part_timers = real[1] / (real[0] + real[1]);
    if (regulars > 0)
        line->regulars_short = short_regulars / regulars;
    if (lost_all > 0)
    {
        line->lost_off_roster = lost_off / lost_all;
        line->lost_injured = lost_hurt / lost_all;
    }
}

// The catchers' mean arm, weighed by their games at catcher in the season played and in
// the real season.
inline void add_catcher_arms(int32_t year, int32_t league_id, SEASON_LINE* line)
{
    constexpr int16_t CATCHER = 2;
    double played = 0, played_games = 0, real = 0, real_games = 0;
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const PLAYER* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        const double arm = p->fielding_ratings.catcher_arm;
        for (int32_t j = 0; j < p->yearly_fielding_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_FIELDING_STATS*>(p->yearly_fielding_records.items[j]);
                l->year == year && l->league_id == league_id && l->position == CATCHER)
                played += arm * l->g, played_games += l->g;
        for (int32_t j = 0; j < p->real_fielding_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_FIELDING_STATS*>(p->real_fielding_records.items[j]);
                l->year == year && l->position == CATCHER)
                real += arm * l->g, real_games += l->g;
    }
    if (played_games > 0)
        line->catcher_arm = played / played_games;
    if (real_games > 0)
        line->real_catcher_arm = real / real_games;
}

// Home runs allowed per 550 at-bats against by the pitchers of 400 or more real at-bats
// against (played, real) and by the rest (played, real).
inline void add_pitchers_home_runs(int32_t year, int32_t league_id, SEASON_LINE* line)
{
    double* out = line->pitchers_home_runs;
    double played[2][2] = {}, real[2][2] = {};
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const PLAYER* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        double ab = 0, hr = 0, real_ab = 0, real_hr = 0;
        for (int32_t j = 0; j < p->yearly_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == 1)
                ab += l->ab, hr += l->hra;
        for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                l->year == year)
                real_ab += l->ab, real_hr += l->hra;
        const int g = real_ab >= 400 ? 0 : 1;
        played[g][0] += ab, played[g][1] += hr, real[g][0] += real_ab, real[g][1] += real_hr;
    }
    for (int g = 0; g < 2; ++g)
    {
        out[2 * g] = played[g][0] > 0 ? played[g][1] / played[g][0] * 550 : 0;
        out[2 * g + 1] = real[g][0] > 0 ? real[g][1] / real[g][0] * 550 : 0;
    }
}

// Imports the year into a blank game, makes it playable and plays its regular season
// (the data folders, the saved-games folder and the era readers set up by the caller);
// false with the reason when a step failed.
// `before_play`, when given, is called once the game is made and before its first day
// (a benchmark's switches for evidence). With `seasons` 2 the league plays on through its
// turn of the year into the next season's regular season, and the line is that season's
// against its own real year.
inline bool play_imported_season(const std::string& databank, int32_t year, SEASON_LINE* line, std::string* error,
                                 const std::function<void()>& before_play = {}, int32_t seasons = 1,
                                 const std::function<void(int32_t)>& after_import = {},
                                 const std::function<void(HISTORICAL_IMPORT_OPTIONS&)>& set_options = {},
                                 const std::function<void()>& after_day = {})
{
    constexpr uint8_t STATE_REGULAR_SEASON = 2;
    create_blank_game();
    if (db_new == nullptr)
    {
        *error = "no blank game";
        return false;
    }
    HISTORICAL_IMPORT_OPTIONS& o = db_new->historical_import_options;
    o.source_folder.set_from_absolute_path(databank.c_str());
    o.start_year = year;
    if (set_options)
        set_options(o);
    const int32_t league_id = run_historical_import(HISTORICAL_IMPORT_LEAGUE, db_new, error);
    if (league_id == 0)
        return false;
    db_new->world->start_year = year;
    // What the new game page does between the import and Start Game, when a caller
    // follows its path (its year field, a manager's club).
    if (after_import)
        after_import(league_id);
    if (!new_world_runner::make_playable(error))
        return false;
    if (before_play)
        before_play();
    int32_t ended = 0;
    bool in_season_before = false;
    for (int32_t day = 0; day < 400 * seasons && ended < seasons; ++day)
    {
        if (!db->world->simulate_day(false))
        {
            *error = "a day did not end";
            return false;
        }
        if (after_day)
            after_day();
        // Looked up each day: a caller's day may save the game and open it again.
        const LEAGUE* league = db->get_league(league_id);
        if (league == nullptr)
        {
            *error = "the league is gone";
            return false;
        }
        const bool in_season = league->league_state == STATE_REGULAR_SEASON;
        if (in_season_before && !in_season)
            ++ended;
        in_season_before = in_season;
    }
    if (ended < seasons)
    {
        *error = "the regular season did not end";
        return false;
    }
    year += seasons - 1;
    const std::vector<REAL_CLUB> real = real_clubs(databank, year);
    double games = 0;
    *line = SEASON_LINE();
    std::vector<double> played_pct, real_pct, played_scored, real_scored, played_allowed, real_allowed;
    for (int32_t id = 1; id <= db->teams.count; ++id)
    {
        const TEAM* team = db->get_team(id);
        if (team == nullptr || team->deleted || team->allstar_team || team->league_id != league_id)
            continue;
        const double decided = team->record.w + team->record.l;
        games += decided;
        line->runs += team->batting_stats.r;
        line->home_runs += team->batting_stats.hr;
        line->steals += team->batting_stats.sb;
        line->caught += team->batting_stats.cs;
        line->errors += team->fielding_stats.e;
        line->times_on_first += static_cast<double>(team->batting_stats.h) - team->batting_stats.d - team->batting_stats.t -
                                team->batting_stats.hr + team->batting_stats.bb + team->batting_stats.hp;
        line->unearned += team->pitching_stats[0].r - team->pitching_stats[0].er;
        ++line->clubs;
        for (const REAL_CLUB& club : real)
            if (club.team == team->historical_id.c_str() && club.wins + club.losses > 0 && decided > 0)
            {
                const double real_games = club.wins + club.losses;
                played_pct.push_back(team->record.w / decided);
                real_pct.push_back(club.wins / real_games);
                played_scored.push_back(team->batting_stats.r / decided);
                real_scored.push_back(club.runs / real_games);
                played_allowed.push_back(team->pitching_stats[0].r / decided);
                real_allowed.push_back(club.runs_allowed / real_games);
            }
    }
    if (games <= 0)
    {
        *error = "no game was played";
        return false;
    }
    line->runs /= games, line->home_runs /= games, line->steals /= games, line->caught /= games,
        line->errors /= games, line->unearned /= games, line->times_on_first /= games;
    add_part_timers(year, league_id, line);
    add_catcher_arms(year, league_id, line);
    add_pitchers_home_runs(year, league_id, line);
    line->league_id = league_id;
    line->correlation = correlation(played_pct, real_pct);
    line->scored_correlation = correlation(played_scored, real_scored);
    line->allowed_correlation = correlation(played_allowed, real_allowed);
    return true;
}
} // namespace databank_season
