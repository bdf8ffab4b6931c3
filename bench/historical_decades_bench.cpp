// One season in each decade from the real public baseball databank (the folder named by
// KWEL_BASEBALL_DATABANK, else shared/data/baseball_databank above the source tree),
// imported as "Add Historical Major League" imports it, made into a game as Start Game
// makes it and played by the day step alone through its regular season
// (tests/data_io/history/databank_season.h). For every year it prints the mean over the
// worlds of the league's runs, home runs and stolen bases per team-game beside the real
// year's (from the databank's own club rows), and how the clubs' winning percentages
// correlate with their real ones. A figure outside its band is marked "<<" (R/G 5%,
// HR/G and SB/G 10%, a correlation below 0.6) with the correlation the season's own luck
// leaves any replay (ceil, databank_season::luck_ceiling), the share of steals that made it
// beside the real share of the clubs that counted those caught, how the clubs' runs
// scored (RS) and allowed (RA) per game correlate with their real ones, and the errors
// (E/G) and unearned runs (UR/G) per team-game beside the real year's, and the share of the
// position players' at-bats that went to men of fewer than 250 real at-bats (PT, real
// PT): the rating rebuild holds a short line within bands of the league, above what those
// men hit where the league hit far more. A second table shows what the running game was
// played with: the league's habit of running (tend), its stolen-base attempt and success
// modifiers and its year as the season ended, the times on first per team-game, the
// attempts per time on first beside the real ones of the clubs that counted those
// caught, and the catchers' arm weighed by their games caught in the replay and in the
// real season. A last table shows, by position, the share of the games played there by
// men who had real games there that year, and the share played by men without a real
// fielding line that year (made players, men who did not play).
//
// Each world is a process of its own, several at once; a season takes a second or two.
// It is no part of CI. KWEL_DECADE_YEARS ("1905,1915,...,2015") the years;
// KWEL_DECADE_WORLDS (3) the worlds of each year, seeds 1 to N; KWEL_DECADE_JOBS (the
// processors) how many play at once; KWEL_DECADE_INJURIES=0 switches the world's injuries
// off, for evidence only (a user's world has them); KWEL_DECADE_SEASONS=2 plays each
// league on through its turn of the year and measures its second season (3, the third).
// KWEL_DECADE_PAGE=1 follows the new game page between the import and Start Game (its
// year field takes the imported year, as "Import League" types it); KWEL_DECADE_MANAGER
// names a club by its databank code ("TBA") that a manager takes as the add-manager
// dialog leaves him, the first day then ending as Start Game ends it;
// KWEL_DECADE_VACATION=1 sends him on vacation before the first day (=computer also hands
// every aspect of his club to the computer while he is away). KWEL_DECADE_PLAYERS
// ("penaca01,kazmisc01") prints those men's home runs, runs batted in, strikeouts and
// innings played (min / median / max over the worlds) beside their real year.
// KWEL_DECADE_WINDOW (0, 1, 2) sets the league's rating window before the creation's
// rebuild, and KWEL_DECADE_DOUBLE=1 ticks its "Double weight of current year stats",
// both for evidence only. KWEL_DECADE_CLUBS=1 prints each club's played and real
// season and its roster's real one to standard error, with the games each club had in
// the schedule and played, how its played at-bats and innings weighed at the men's
// real and played rates follow its runs, and how far apart the men's rates are, played
// and real (a second season against the rosters its clubs opened it with); and the parts
// of the runs, at bat (RS) and against (RA): the clubs' and the
// regular men's walks, strikeouts and home runs a plate appearance and hits a ball in
// play, played against real, with their spreads, and what the pitchers' fitted ratings
// promise on balls in play and in home runs beside what they gave (print_line_parts);
// KWEL_DECADE_CHARTS=1 adds world 1's opening-day rosters, depth charts and
// pitching staffs beside the men's real lines (=2 on every season's opening day, the
// real lines still the imported year's). KWEL_DECADE_CLUB_MEN (a databank code, "TBA")
// prints that club's active roster, its hurt men on it and the men without a databank id
// on the 1st and 15th of every month, and as each regular season ends every man's line
// for it, to standard error. KWEL_DECADE_TRADES=0 plays with the
// leagues' trading off, KWEL_DECADE_SPLITS=0 imports without the random L/R splits,
// KWEL_DECADE_SCOUTING ("off", or an accuracy -2 .. 2) changes the world's scouting, all
// for evidence only. KWEL_DECADE_WATCH (a databank id) prints the days world 1 moves that
// man between clubs, rosters and injuries. KWEL_DECADE_DEFENCE=1 prints how the clubs' balls
// in play, errors and fielders follow their real ones (print_defence) to standard error;
// KWEL_DECADE_DEFENCE_INFLUENCE sets the engine's weight of the defence, for evidence only.
// The defence lines also give the league's errors modifier the season was played with,
// the errors the checks made by kind and by position, and each position's errors and
// fielding percentage played against the real men's. KWEL_DECADE_ERRORS_NATIVE (a
// fielding percentage, evidence only) plays every league's first season with the errors
// modifier (1 - the year's percentage) / (1 - that percentage) instead of the import's:
// the import measures the year against .975, while the engine's imported fielders play
// about .981 at a modifier of 1.
// KWEL_DECADE_SPREAD=1 prints each year's worlds' runs, home runs and stolen bases per
// team-game against the real year's, min / median / max (print_world_spread).
// KWEL_DECADE_STEALERS=N prints each world's N top base stealers beside their real year
// (print_stealers) to standard error. KWEL_DECADE_RUNNER_GROUPS=1 (or "promise") prints
// the hitters grouped by their real pace on the bases (or by what their ratings promise),
// with their real and played steals, and the steals credited on another runner's attempt
// (print_runner_groups); KWEL_DECADE_HIT_AND_RUN
// (-2 .. 2) sets the leagues' Hit & Run tendency after the import and KWEL_DECADE_REAL_GAMES=1
// gives a league the games per team its real clubs played where that was fewer (the
// rebuild's durability and the schedule follow them), both for evidence only.
// KWEL_DECADE_HOMERS=1 prints where each world's home runs come from (print_homers) to
// standard error: the batters and pitchers by their real work, played, real, and what
// their ratings give, the pitchers' also through the game's steps, floor and cap, and
// their real year as the ratings rebuild's line and its conversion would put it; the
// batters' overall sets also weighed by their real at-bats, which tells ratings that run
// high from a replay that gives more of the at-bats to the men who hit more of them.
// KWEL_DECADE_PLATOON=0 (evidence only) switches the world's "Use platoon splits" off
// before the creation's rebuild (follow_homer_evidence).
// KWEL_DECADE_POSITIONS=1 prints world 1's men who played 20 or more games at a position
// they had no real game at that year, how many of the games at such positions were
// starts, and the clubs' positions that no man of their opening-day active roster had a
// real game at. KWEL_DECADE_ROSTERS=1 prints, on every opening day of every world, the
// clubs' active rosters, injured men, empty positions, men without a real line that year
// and the share of the clubs' real season their own men hold (print_roster_health), and
// as each regular season ends the men drafted that year who played in it.
// KWEL_DECADE_DEVELOPMENT=0 (evidence only) plays with the world's player development off.
// KWEL_DECADE_RETIRE=1 (evidence only) switches on the league's "Retire players according
// to history", which the import leaves off. KWEL_DECADE_ROOKIES=0 (evidence only) unticks
// its "Automatically Import Historical Rookies" (set_rookies_by_knob). KWEL_DECADE_XBH_MODS
// ("doubles,triples", evidence only) the leagues' doubles and triples modifiers
// (set_extra_base_modifiers_by_knob). KWEL_DECADE_BLOCK_FICTIONAL=1 (evidence only) ticks
// their "Block fictional player from reaching majors" (set_block_fictional_by_knob).
// KWEL_DECADE_KEEP_REGULARS (real at-bats, evidence only) keeps the men of that many real
// at-bats on their clubs' active rosters (keep_regulars_by_knob).
// KWEL_DECADE_TURN (evidence only, with KWEL_DECADE_SEASONS=2) prints the modifiers the
// league's era step at the turn of the year leaves; "keep" puts back the first season's
// modifiers after the step, "totals" also takes the new year's reference totals (a league
// that adjusts its modifiers keeps the imported year's); "off" unticks the league's
// "Automatically adjust league totals modifiers" as its offseason begins, so the turn
// takes the new year's totals and keeps the modifiers (the rule for a league without
// that switch); "residual" takes the new year's totals and moves the first season's
// batting modifiers (hits on balls in play, doubles, triples, home runs, walks, hit
// batsmen, strikeouts) only by what that season missed of its own year's totals, the
// other modifiers as the turn leaves them; "print" changes nothing. Each prints, as the
// offseason begins, what the season played against its year's own totals.
// KWEL_DECADE_PLAYTIME=1 (evidence) prints who played beside who played in the real year:
// the real regulars' at-bats and games, the part-timers' share of the at-bats, the real
// rotation's starts and the relief innings, for each club of world 1 and for the league
// of every world (print_playing_time), and where the regulars' club games went: started,
// hurt, off the active roster, or on the bench tired, as a starter of one pitcher hand's
// chart only, or rested as the charts' starter, beside the share of the games his utility
// men are due by their codes (follow_regulars_days); world 1's regulars kept off the
// active roster for 15 games or more are named. KWEL_DECADE_WEIGHTS ("w0,w1,w2,wr",
// evidence only) sets the world's weights of the computer's player evaluation before the
// first day (set_evaluation_weights_by_knob). KWEL_DECADE_WATCH also prints the man's
// values against left-handers, his statistics and ratings parts, and his yearly lines.
// KWEL_DECADE_VALUES ("sundbji01,faheybi01") prints what those men's values are made of on
// world 1's opening day (print_value_parts); KWEL_DECADE_ROTATION=1 where the real
// rotation's starts went and how starters and real relievers worked in the regular
// season (follow_rotation_days, print_rotation_work); KWEL_DECADE_PITCHING
// ("relievers,endurance", evidence only) plays with those league tendencies in place of
// the era's (set_pitching_tendencies_by_knob); KWEL_DECADE_BANDS (evidence only) the
// world's short-line thresholds before the creation's rebuild
// (set_short_line_thresholds_by_knob). KWEL_DECADE_RUN_LINE=1 prints each world's league
// run line per team-game beside the real year's (print_run_line): what the runs are made
// of (hits by kind, walks, hit batsmen, strikeouts, steals, errors, earned and unearned
// runs) and how many runs that line is worth by a base-runs estimate, played and real.
// KWEL_DECADE_BATTERY ("arm", "hold=N", evidence only) evens out the catchers' arms or the
// pitchers' holds before the first day (set_battery_by_knob).
// KWEL_DECADE_ARMS=1 prints to standard error each world's catchers' mean arm on the first
// day and at the season's end, weighed by the men's real games at catcher that year, by
// age (print_catcher_arms_by_knob): what the season's development does to the arms; and
// the pitchers' mean hold and left-handers' share by innings (print_pitcher_holds_by_knob).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_new_world.h"
#include "bench/bench_world_processes.h"
#include "data_io/history/historical_era_line.h"
#include "dialogs/league/expansion_dialog.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_pitching_fit.h"
#include "data_io/history/historical_running.h"
#include "data_io/history/ratings_recalculation.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/new_game/new_game_setup.h"
#include "season/engine/league_player_values.h"
#include "sim/engine/game.h"
#include "tests/data_io/history/databank_season.h"
#include "util/engine.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;

std::string env_text(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// KWEL_DECADE_PLATOON=0 (evidence only) switches the world's "Use platoon splits" off
// before the creation's rebuild: every man's versus-left and versus-right sets are then
// his overall set. The split factors scale movement, and near the top of the scale a
// few points of movement are a large part of a dead-ball pitcher's home runs.
void follow_homer_evidence()
{
    if (env_text("KWEL_DECADE_PLATOON") == "0" && db_new->world != nullptr)
        db_new->world->use_platoon_splits = 0;
}

// KWEL_DECADE_BANDS ("full at-bats,own at-bats,full innings,own innings", evidence only)
// sets the world's thresholds of the short-line rules before the ratings are rebuilt at
// creation: below the full figures a man's line is held in a band around the league's,
// below the own figures he is rated on a weakened league line (starters' innings count
// against four times the figures).
void set_short_line_thresholds_by_knob()
{
    const std::vector<std::string> parts = databank_season::split(env_text("KWEL_DECADE_BANDS"), ',');
    if (parts.size() != 4 || db_new == nullptr || db_new->world == nullptr)
        return;
    WORLD* world = db_new->world;
    world->adjust_hitters_at_bats = static_cast<int16_t>(std::atoi(parts[0].c_str()));
    world->weaken_hitters_at_bats = static_cast<int16_t>(std::atoi(parts[1].c_str()));
    world->adjust_pitchers_innings = static_cast<int16_t>(std::atoi(parts[2].c_str()));
    world->weaken_pitchers_innings = static_cast<int16_t>(std::atoi(parts[3].c_str()));
}

// The new game page's steps between the import and Start Game: the year field takes the
// imported year, and a manager takes the named club.
void follow_new_game_page(int32_t year, int32_t league_id)
{
    follow_homer_evidence();
    // KWEL_DECADE_WINDOW (evidence only) sets the league's rating window before the
    // ratings are rebuilt at creation: 0 the year alone, 1 three seasons, 2 five.
    if (const std::string window = env_text("KWEL_DECADE_WINDOW"); !window.empty())
        if (LEAGUE* league = db_new->get_league(league_id))
            league->rules_recalc_years = static_cast<uint8_t>(std::atoi(window.c_str()));
    // KWEL_DECADE_DOUBLE=1 (evidence only) ticks the league's "Double weight of current
    // year stats" before that rebuild.
    if (env_text("KWEL_DECADE_DOUBLE") == "1")
        if (LEAGUE* league = db_new->get_league(league_id))
            league->rules_double_weight_current_year = true;
    set_short_line_thresholds_by_knob();
    if (env_text("KWEL_DECADE_PAGE") == "1")
        START_YEAR_EDIT(db_new).apply(std::to_string(year).c_str());
    const std::string club = env_text("KWEL_DECADE_MANAGER");
    if (club.empty())
        return;
    for (int32_t id = 1; id <= db_new->teams.count; ++id)
    {
        TEAM* team = db_new->get_team(id);
        if (team == nullptr || team->deleted || team->league_id != league_id || club != team->historical_id.c_str())
            continue;
        auto* manager = new HUMAN_MANAGER();
        manager->set_first_name("Joe", db_new);
        manager->set_last_name("Player", db_new);
        manager->date_of_birth.set_date(1, 1, static_cast<int16_t>(year - 40));
        manager->pending_setup = 1;
        db_new->add_human_manager(manager);
        set_current_human_manager(db_new, manager);
        manager->team_id = team->team_id;
        team->appoint_human_manager(manager);
        manager->finish_setup();
        return;
    }
}

// Start Game's end of the first day for a world with a manager: the jobs are offered.
void finish_first_day()
{
    if (db == nullptr || db->world == nullptr || db->human_managers.count == 0)
        return;
    const std::string vacation = env_text("KWEL_DECADE_VACATION");
    if ((vacation == "1" || vacation == "computer") && db->current_manager != nullptr)
        db->current_manager->on_vacation = 1;
    // "computer": every vacation switch hands its aspect to the computer, as a user who
    // leaves the whole club to it while away sets them.
    if (vacation == "computer" && db->current_manager != nullptr)
        for (uint8_t& aspect : db->current_manager->vacation_computer_control)
            aspect = 1;
    db->world->offer_manager_jobs();
}

std::string players_file(int32_t year, int32_t world);

// The named men's season lines: "id hr rbi k ip real-hr real-rbi real-k real-ip" a line.
void write_players(int32_t year, int32_t league_id, const std::string& path)
{
    std::ofstream out(path);
    for (const std::string& wanted : databank_season::split(env_text("KWEL_DECADE_PLAYERS"), ','))
        for (int32_t k = 0; k < db->players.count; ++k)
        {
            const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
            if (p == nullptr || wanted != p->historical_id.c_str())
                continue;
            double f[8] = {};
            for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                    l->year == year && l->league_id == league_id && l->split_id == 1)
                    f[0] += l->hr, f[1] += l->rbi;
            for (int32_t j = 0; j < p->yearly_pitching_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[j]);
                    l->year == year && l->league_id == league_id && l->split_id == 1)
                    f[2] += l->k, f[3] += l->ip;
            for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                    l->year == year)
                    f[4] += l->hr, f[5] += l->rbi;
            for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                    l->year == year)
                    f[6] += l->k, f[7] += l->ip;
            out << wanted;
            for (double v : f)
                out << ' ' << v;
            out << '\n';
            break;
        }
}

// KWEL_DECADE_CLUBS=1 (evidence): each club's played and real season, and the real
// season of the men on its roster as it ended (runs scored by its batters, runs
// allowed by its pitchers, wherever they made them), to standard error.
void roster_real_runs(int32_t year, int32_t team_id, double* scored, double* allowed)
{
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr || p->team_id != team_id)
            continue;
        for (int32_t j = 0; j < p->real_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]); l->year == year)
                *scored += l->r;
        for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                l->year == year)
                *allowed += l->r;
    }
}

// The rosters' real runs as the first day starts, by club id.
std::map<int32_t, std::pair<double, double>> start_rosters;

// The men on a club's active roster as the first day starts.
std::map<int32_t, int32_t> start_active;

void remember_start_rosters(int32_t year)
{
    start_rosters.clear();
    start_active.clear();
    for (int32_t k = 0; k < db->players.count; ++k)
        if (const auto* p = static_cast<const PLAYER*>(db->players.items[k]); p != nullptr)
            if (const TEAM* club = db->get_team(p->team_id); club != nullptr && club->is_on_active_roster(p->id))
                start_active[p->id] = p->team_id;
    for (int32_t id = 1; id <= db->teams.count; ++id)
        if (const TEAM* team = db->get_team(id); team != nullptr && !team->deleted)
            roster_real_runs(year, id, &start_rosters[id].first, &start_rosters[id].second);
}

// The standard deviation of the values (0 for fewer than two).
double spread_of(const std::vector<double>& values)
{
    double mean = 0, square = 0;
    for (double x : values)
        mean += x;
    mean /= values.empty() ? 1 : static_cast<double>(values.size());
    for (double x : values)
        square += (x - mean) * (x - mean);
    return values.size() > 1 ? std::sqrt(square / static_cast<double>(values.size())) : 0.0;
}

// Each club of the league (not the all-star sides) with the databank's club of its
// historical id, in the clubs' order.
template <typename FN>
void for_each_club_and_its_real(const DATABASE* db, int32_t league_id,
                                const std::vector<databank_season::REAL_CLUB>& real, FN fn)
{
    for (int32_t id = 1; id <= db->teams.count; ++id)
    {
        const TEAM* team = db->get_team(id);
        if (team == nullptr || team->deleted || team->allstar_team || team->league_id != league_id)
            continue;
        for (const databank_season::REAL_CLUB& club : real)
            if (club.team == team->historical_id.c_str())
                fn(team, club);
    }
}

// The parts of the clubs' runs, played against real: each club's walks, strikeouts and
// home runs per plate appearance and its hits per ball in play, at bat (RS side) and
// against its pitchers (RA side), summed from the men's lines of the year; the
// correlation of the played with the real and the spread of each. The same for the men
// of 300 or more at-bats (or at-bats against, some 80 innings) played and real: which
// part of a line the replay keeps and which it loses.
struct LINE_PARTS
{
    double pa = 0, bb = 0, k = 0, hr = 0, h = 0, ab = 0;
    bool some() const { return pa > 0; }
    double part(int32_t which) const
    {
        const double in_play = ab - k - hr;
        switch (which)
        {
        case 0: return bb / pa;
        case 1: return k / pa;
        case 2: return hr / pa;
        default: return in_play > 0 ? (h - hr) / in_play : 0.0;
        }
    }
};

void add_batting(LINE_PARTS* parts, const BASIC_BATTING_STATS& l)
{
    parts->pa += l.ab + l.bb + l.hp, parts->bb += l.bb + l.hp, parts->k += l.k, parts->hr += l.hr;
    parts->h += l.h, parts->ab += l.ab;
}

void add_pitching(LINE_PARTS* parts, const BASIC_PITCHING_STATS& l)
{
    parts->pa += l.ab + l.bb + l.hp, parts->bb += l.bb + l.hp, parts->k += l.k, parts->hr += l.hra;
    parts->h += l.ha, parts->ab += l.ab;
}

// The home runs a rating set gives him per 550 at-bats, before his tendency's steps.
double fitted_home_runs_of(const PLAYER& p, const PITCHING_RATINGS& ratings)
{
    PITCHING_RATES rates;
    p.pitching_ratings_to_rates(&rates, &ratings, 0.0, 550, false);
    return rates.home_runs;
}

void print_line_parts(int32_t year, int32_t league_id, int32_t world)
{
    static const char* names[4] = {"BB", "K", "HR", "BABIP"};
    for (int32_t side = 0; side < 2; ++side)
    {
        std::map<int32_t, LINE_PARTS> club_played, club_real;
        std::vector<std::pair<LINE_PARTS, LINE_PARTS>> men;
        std::vector<double> fitted, fitted_played, fitted_real;
        std::vector<double> fitted_hr, split_hr, hr_played, hr_real;
        std::map<int32_t, std::pair<double, double>> club_fitted;
        int32_t above_200 = 0, at_end = 0;
        for (int32_t k = 0; k < db->players.count; ++k)
        {
            const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
            if (p == nullptr || (side == 0) == (p->position == 1))
                continue;
            LINE_PARTS played, real;
            if (side == 0)
            {
                for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
                    if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                        l->year == year && l->league_id == league_id && l->split_id == 1)
                        add_batting(&played, *l), add_batting(&club_played[l->team_id], *l);
                for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                    if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                        l->year == year)
                        add_batting(&real, *l), add_batting(&club_real[l->team_id], *l);
            }
            else
            {
                for (int32_t j = 0; j < p->yearly_pitching_records.count; ++j)
                    if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[j]);
                        l->year == year && l->league_id == league_id && l->split_id == 1)
                    {
                        add_pitching(&played, *l), add_pitching(&club_played[l->team_id], *l);
                        const double balls = std::max(0, l->ab - l->k - l->hra);
                        club_fitted[l->team_id].first += balls * fitted_babip(*p);
                        club_fitted[l->team_id].second += balls;
                    }
                for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
                    if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                        l->year == year)
                        add_pitching(&real, *l), add_pitching(&club_real[l->team_id], *l);
            }
            if (played.ab >= 300 && real.ab >= 300)
            {
                men.emplace_back(played, real);
                if (side == 1)
                {
                    // What his ratings promise on balls in play (the conversion's own term
                    // from 0) and in home runs, and where his ratings and tendency stand.
                    fitted.push_back(fitted_babip(*p));
                    PITCHING_FIT_LEAGUE fit;
                    if (const LEAGUE* league = db->get_league(league_id); league != nullptr && league->league_totals_ab > 0)
                        fit.home_runs_per_at_bat = static_cast<double>(league->league_totals_hr) / league->league_totals_ab;
                    fitted_hr.push_back(fitted_home_runs(*p, fit));
                    // As the game plays him: his two platoon sets, each with his tendency's steps.
                    const double steps = fitted_home_runs(*p, fit) - fitted_home_runs_of(*p, p->pitching_ratings_overall);
                    split_hr.push_back((fitted_home_runs_of(*p, p->pitching_ratings_vsr) +
                                        fitted_home_runs_of(*p, p->pitching_ratings_vsl)) / 2 + steps);
                    hr_played.push_back(played.part(2)), hr_real.push_back(real.part(2));
                    fitted_played.push_back(played.part(3)), fitted_real.push_back(real.part(3));
                    const PITCHING_RATINGS& r = p->pitching_ratings_overall;
                    above_200 += r.control + r.movement >= 200 ? 1 : 0;
                    const int32_t gf = p->pitching_ratings_misc.ground_fly;
                    at_end += gf <= FIT_GROUND_FLY_LOWEST || gf >= FIT_GROUND_FLY_HIGHEST ? 1 : 0;
                }
            }
        }
        std::string text;
        char buffer[160];
        for (int32_t which = 0; which < 4; ++which)
        {
            std::vector<double> a, b, ma, mb;
            for (const auto& [team, parts] : club_played)
                if (const auto real = club_real.find(team); parts.some() && real != club_real.end() && real->second.some())
                    a.push_back(parts.part(which)), b.push_back(real->second.part(which));
            for (const auto& [played, real] : men)
                ma.push_back(played.part(which)), mb.push_back(real.part(which));
            std::snprintf(buffer, sizeof buffer, " %s clubs %.2f (sd %.4f real %.4f) men %.2f (sd %.4f real %.4f);", names[which],
                          databank_season::correlation(a, b), spread_of(a), spread_of(b),
                          databank_season::correlation(ma, mb), spread_of(ma), spread_of(mb));
            text += buffer;
        }
        std::fprintf(stderr, "%d w%d parts %s played-real:%s (%zu men)\n", year, world, side == 0 ? "RS" : "RA", text.c_str(),
                     men.size());
        if (side == 1)
        {
            std::vector<double> a, b, c;
            for (const auto& [team, parts] : club_played)
                if (const auto real = club_real.find(team);
                    parts.some() && real != club_real.end() && real->second.some() && club_fitted[team].second > 0)
                    a.push_back(club_fitted[team].first / club_fitted[team].second), b.push_back(real->second.part(3)),
                        c.push_back(parts.part(3));
            std::fprintf(stderr,
                         "%d w%d parts RA fitted HR: with real %.2f with played %.2f; platoon sets' with real %.2f "
                         "with played %.2f; the two %.2f\n",
                         year, world, databank_season::correlation(fitted_hr, hr_real),
                         databank_season::correlation(fitted_hr, hr_played), databank_season::correlation(split_hr, hr_real),
                         databank_season::correlation(split_hr, hr_played), databank_season::correlation(fitted_hr, split_hr));
            std::fprintf(stderr, "%d w%d parts RA clubs' fitted BABIP term: with real %.2f with played %.2f (sd %.4f)\n",
                         year, world, databank_season::correlation(a, b), databank_season::correlation(a, c),
                         spread_of(a));
            std::fprintf(stderr,
                         "%d w%d parts RA fitted BABIP term: with real %.2f with played %.2f (sd %.4f); control + "
                         "movement 200 or more %d, ground-ball tendency at an end %d of %zu\n",
                         year, world, databank_season::correlation(fitted, fitted_real),
                         databank_season::correlation(fitted, fitted_played), spread_of(fitted), above_200, at_end,
                         fitted.size());
        }
    }
}

void print_clubs(const std::string& databank, int32_t year, int32_t league_id, int32_t world)
{
    std::vector<double> start_rs, start_ra;
    if (env_text("KWEL_DECADE_CLUBS") != "1")
        return;
    const std::vector<databank_season::REAL_CLUB> real = databank_season::real_clubs(databank, year);
    print_line_parts(year, league_id, world);
    std::vector<double> played_rs, real_rs, roster_rs, played_ra, real_ra, roster_ra;
    if (const LEAGUE* league = db->get_league(league_id))
    {
        int32_t fewest = 1000, most = 0;
        for (int32_t id = 1; id <= db->teams.count; ++id)
            if (const TEAM* team = db->get_team(id);
                team != nullptr && !team->deleted && !team->allstar_team && team->league_id == league_id)
                fewest = std::min<int32_t>(fewest, team->record.g),
                most = std::max<int32_t>(most, team->record.g);
        // The regular-season games the world's schedule holds for each club, played or not.
        std::map<int32_t, int32_t> listed, unplayed;
        for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
            if (const auto* game = static_cast<const SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
                game != nullptr && !game->deleted && game->game_type == 0 && game->league_id == league_id &&
                game->year == year)
                for (int32_t side : {game->home_team, game->away_team})
                    ++listed[side], unplayed[side] += game->played ? 0 : 1;
        int32_t fewest_listed = 1000, most_listed = 0, left = 0;
        for (const auto& [team, count] : listed)
            fewest_listed = std::min(fewest_listed, count), most_listed = std::max(most_listed, count),
            left += unplayed[team];
        std::fprintf(
            stderr,
            "%d w%d games a club: scheduled %d, in the schedule %d to %d (%d unplayed), played %d to %d\n",
            year, world, static_cast<int>(league->rules_schedule_games_per_team), fewest_listed, most_listed,
            left, fewest, most);
    }
    for (int32_t id = 1; id <= db->teams.count; ++id)
    {
        const TEAM* team = db->get_team(id);
        if (team == nullptr || team->deleted || team->allstar_team || team->league_id != league_id)
            continue;
        double scored = 0, allowed = 0;
        roster_real_runs(year, team->team_id, &scored, &allowed);
        const double start_scored = start_rosters.count(team->team_id) ? start_rosters[team->team_id].first : 0;
        const double start_allowed = start_rosters.count(team->team_id) ? start_rosters[team->team_id].second : 0;
        start_rs.push_back(start_scored), start_ra.push_back(start_allowed);
        for (const databank_season::REAL_CLUB& club : real)
            if (club.team == team->historical_id.c_str())
            {
                std::fprintf(stderr, "%d w%d %-4s played %3d-%3d %4d %4d  real %3.0f-%3.0f %4.0f %4.0f  roster %4.0f %4.0f  start %4.0f %4.0f\n",
                             year, world, club.team.c_str(), team->record.w, team->record.l, team->batting_stats.r,
                             team->pitching_stats[0].r, club.wins, club.losses, club.runs, club.runs_allowed, scored,
                             allowed, start_scored, start_allowed);
                played_rs.push_back(team->batting_stats.r), real_rs.push_back(club.runs), roster_rs.push_back(scored);
                played_ra.push_back(team->pitching_stats[0].r), real_ra.push_back(club.runs_allowed),
                    roster_ra.push_back(allowed);
            }
    }
    // Who batted, at his real rate and at his played rate: each club's played at-bats
    // weighed by the men's real on-base plus slugging (shrunk toward .720 by 100 at-bats)
    // and by their played one.
    {
        std::map<int32_t, double> at_real, at_played;
        for (int32_t k = 0; k < db->players.count; ++k)
        {
            const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
            if (p == nullptr)
                continue;
            double real[4] = {};
            for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                    l->year == year)
                    real[0] += l->ab, real[1] += l->h + l->bb + l->hp, real[2] += l->bb + l->hp,
                        real[3] += l->h + l->d + 2 * l->t + 3 * l->hr;
            const double real_ops = real[0] > 0 ? real[1] / (real[0] + real[2]) + real[3] / real[0] : 0.72;
            const double shrunk = (real_ops * real[0] + 0.72 * 100) / (real[0] + 100);
            for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
                if (const auto* l =
                        static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                    l->year == year && l->league_id == league_id && l->split_id == 1 && l->ab > 0)
                {
                    const double ops = (l->h + l->bb + l->hp) / double(l->ab + l->bb + l->hp) +
                                       (l->h + l->d + 2 * l->t + 3 * l->hr) / double(l->ab);
                    at_real[l->team_id] += l->ab * shrunk;
                    at_played[l->team_id] += l->ab * ops;
                }
        }
        // The same for the pitchers: each club's played innings at the men's real runs
        // allowed a game (shrunk toward 4.5 by 50 innings) and at their played ones.
        std::map<int32_t, double> pitched_real, pitched_played;
        for (int32_t k = 0; k < db->players.count; ++k)
        {
            const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
            if (p == nullptr)
                continue;
            double innings = 0, runs = 0;
            for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                    l->year == year)
                    innings += l->ip + l->ipf / 3.0, runs += l->r;
            const double shrunk = (runs * 9 + 4.5 * 50) / (innings + 50);
            for (int32_t j = 0; j < p->yearly_pitching_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[j]);
                    l->year == year && l->league_id == league_id && l->split_id == 1)
                {
                    const double played = l->ip + l->ipf / 3.0;
                    pitched_real[l->team_id] += played * shrunk / 9;
                    pitched_played[l->team_id] += l->r;
                }
        }
        std::vector<double> c, ra, real_allowed;
        for_each_club_and_its_real(db, league_id, real, [&](const TEAM* team, const databank_season::REAL_CLUB& club) {
            c.push_back(pitched_real[team->team_id]), ra.push_back(pitched_played[team->team_id]),
                real_allowed.push_back(club.runs_allowed);
        });
        std::fprintf(stderr,
                     "%d w%d who-pitched-at-real-rate: with played RA %.2f real RA %.2f; spread %.1f played RA %.1f "
                     "real RA %.1f\n",
                     year, world, databank_season::correlation(c, ra), databank_season::correlation(c, real_allowed),
                     spread_of(c), spread_of(ra), spread_of(real_allowed));
        std::vector<double> a, b, rs, real_scored;
        for_each_club_and_its_real(db, league_id, real, [&](const TEAM* team, const databank_season::REAL_CLUB& club) {
            a.push_back(at_real[team->team_id]), b.push_back(at_played[team->team_id]),
                rs.push_back(team->batting_stats.r), real_scored.push_back(club.runs);
        });
        std::fprintf(stderr,
                     "%d w%d corr who-batted-at-real-rate with played RS %.2f real RS %.2f; at played rate "
                     "with played RS %.2f; the two %.2f\n",
                     year, world, databank_season::correlation(a, rs),
                     databank_season::correlation(a, real_scored), databank_season::correlation(b, rs),
                     databank_season::correlation(a, b));
    }
    std::fprintf(stderr, "%d w%d corr RS played-real %.2f roster-real %.2f played-roster %.2f; RA %.2f %.2f %.2f\n", year,
                 world, databank_season::correlation(played_rs, real_rs), databank_season::correlation(roster_rs, real_rs),
                 databank_season::correlation(played_rs, roster_rs), databank_season::correlation(played_ra, real_ra),
                 databank_season::correlation(roster_ra, real_ra), databank_season::correlation(played_ra, roster_ra));
    // The men themselves: how their playing time and their rates follow their real year.
    std::vector<double> ab, real_ab, ops, real_ops, ip, real_ip, era, real_era;
    int32_t regulars = 0, regulars_off_at_start = 0, regulars_sent_down = 0, regulars_hurt = 0;
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        double b[2][6] = {}, q[2][2] = {};
        for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == 1)
                b[0][0] += l->ab, b[0][1] += l->h, b[0][2] += l->bb + l->hp, b[0][3] += l->d, b[0][4] += l->t, b[0][5] += l->hr;
        for (int32_t j = 0; j < p->real_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]); l->year == year)
                b[1][0] += l->ab, b[1][1] += l->h, b[1][2] += l->bb + l->hp, b[1][3] += l->d, b[1][4] += l->t, b[1][5] += l->hr;
        for (int32_t j = 0; j < p->yearly_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == 1)
                q[0][0] += l->ip + l->ipf / 3.0, q[0][1] += l->er;
        for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]); l->year == year)
                q[1][0] += l->ip + l->ipf / 3.0, q[1][1] += l->er;
        auto rate = [](const double* v)
        {
            const double pa = v[0] + v[2];
            const double slg = (v[1] + v[3] + 2 * v[4] + 3 * v[5]) / v[0];
            return (v[1] + v[2]) / pa + slg;
        };
        if (p->position != 1 && b[1][0] >= 100)
            ab.push_back(b[0][0]), real_ab.push_back(b[1][0]);
        // The regulars (400 or more real at-bats): off the active roster as the season
        // started, off it at its end though not hurt, and hurt at its end.
        if (p->position != 1 && b[1][0] >= 400)
        {
            const TEAM* club = db->get_team(p->team_id);
            const bool active = club != nullptr && club->is_on_active_roster(p->id);
            ++regulars;
            regulars_off_at_start += start_active.count(p->id) == 0 ? 1 : 0;
            regulars_sent_down += !active && p->injury_left == 0 && start_active.count(p->id) != 0 ? 1 : 0;
            regulars_hurt += p->injury_left > 0 ? 1 : 0;
        }
        // The catchers: what they were rated behind the plate and at bat.
        if (world == 1 && p->position == 2 && (b[0][0] >= 150 || b[1][0] >= 150))
            std::fprintf(stderr,
                         "%d w1 catcher %-10s AB %4.0f real %4.0f C %d (exp %d) arm %d ability %d contact %d power %d eye %d team %d\n",
                         year, p->historical_id.c_str(), b[0][0], b[1][0],
                         static_cast<int>(p->get_fielding_rating_at(2, true)), static_cast<int>(p->fielding_experience[2]),
                         static_cast<int>(p->fielding_ratings.catcher_arm),
                         static_cast<int>(p->fielding_ratings.catcher_ability),
                         static_cast<int>(p->batting_ratings_overall.contact), static_cast<int>(p->batting_ratings_overall.power),
                         static_cast<int>(p->batting_ratings_overall.eye), p->team_id);
        // The men whose playing time moved most, with what they were rated and whether hurt.
        if (world == 1 && p->position != 1 && std::fabs(b[0][0] - b[1][0]) >= 250)
        {
            const TEAM* club = db->get_team(p->team_id);
            const bool active = club != nullptr && club->is_on_active_roster(p->id);
            const bool started = start_active.count(p->id) != 0;
            std::fprintf(stderr,
                         "%d w1 man %-10s pos %d AB %4.0f real %4.0f OPS %.3f real %.3f hurt %d team %d (%s) active %d at "
                         "start %d\n",
                         year, p->historical_id.c_str(), static_cast<int>(p->position), b[0][0], b[1][0],
                         b[0][0] > 0 ? rate(b[0]) : 0.0, b[1][0] > 0 ? rate(b[1]) : 0.0, static_cast<int>(p->injury_left),
                         p->team_id, club != nullptr ? club->historical_id.c_str() : "-", active ? 1 : 0,
                         started ? 1 : 0);
        }
        if (p->position != 1 && b[1][0] >= 300 && b[0][0] >= 300)
            ops.push_back(rate(b[0])), real_ops.push_back(rate(b[1]));
        if (q[1][0] >= 40)
            ip.push_back(q[0][0]), real_ip.push_back(q[1][0]);
        if (q[1][0] >= 100 && q[0][0] >= 100)
            era.push_back(9 * q[0][1] / q[0][0]), real_era.push_back(9 * q[1][1] / q[1][0]);
    }
    // How far apart the men are, as played and as real: a replay whose clubs are closer
    // together than the real ones shows it here first.
    std::fprintf(stderr, "%d w%d spread men OPS %.3f real %.3f ERA %.2f real %.2f\n", year, world,
                 spread_of(ops), spread_of(real_ops), spread_of(era), spread_of(real_era));
    std::fprintf(stderr, "%d w%d corr men AB %.2f (%zu) OPS %.2f (%zu) IP %.2f (%zu) ERA %.2f (%zu)\n", year, world,
                 databank_season::correlation(ab, real_ab), ab.size(), databank_season::correlation(ops, real_ops),
                 ops.size(), databank_season::correlation(ip, real_ip), ip.size(),
                 databank_season::correlation(era, real_era), era.size());
    std::fprintf(stderr, "%d w%d regulars %d: off the active roster at the start %d, off it at the end unhurt %d, hurt at the end %d\n",
                 year, world, regulars, regulars_off_at_start, regulars_sent_down, regulars_hurt);
    std::fprintf(stderr, "%d w%d corr start roster-real RS %.2f RA %.2f; played-start RS %.2f RA %.2f\n", year, world,
                 databank_season::correlation(start_rs, real_rs), databank_season::correlation(start_ra, real_ra),
                 databank_season::correlation(played_rs, start_rs), databank_season::correlation(played_ra, start_ra));
}

// KWEL_DECADE_ROSTERS=1 (evidence): on every opening day, how the clubs open the season
// they play against its real year: their active rosters against the league's limit, the
// men hurt on the active roster and in the organisation, the positions 2 to 9 that no man
// of the active roster has as his position, the men of the active rosters without a real
// line that year (gone from the league in the real season), and how much of each club's
// real season (its men's real at-bats and batters faced for it) the men of its
// organisation hold, the men of any club of the league, and the men of the club each
// worked for most the real year before. One line a world and opening day, to standard error.
// Each man's club as the last regular season ended, by player id.
std::map<int32_t, int32_t> clubs_at_season_end;

void print_roster_health(int32_t imported_year, int32_t world)
{
    const int32_t year = db->world->date.get_year();
    int32_t clubs = 0, short_clubs = 0, fewest = 1 << 30, most = 0, hurt_active = 0, hurt_all = 0, holes = 0,
            no_line = 0, active_men = 0;
    double held = 0, in_league = 0, real_total = 0, stayed = 0, moved_work = 0, kept_at_old = 0;
    int32_t changed_club = 0, left_without_club = 0, last_year_contracts = 0, service_six = 0;
    int32_t regulars = 0, regulars_without_club = 0, regulars_off = 0;
    auto real_work = [year](const PLAYER& p, int32_t club)
    {
        double work = 0;
        for (int32_t j = 0; j < p.real_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p.real_batting_records.items[j]);
                l->year == year && (club == 0 || l->team_id == club))
                work += l->ab;
        for (int32_t j = 0; j < p.real_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p.real_pitching_records.items[j]);
                l->year == year && (club == 0 || l->team_id == club))
                work += l->bf;
        return work;
    };
    for (int32_t id = 1; id <= db->teams.count; ++id)
    {
        const TEAM* team = db->get_team(id);
        const LEAGUE* league =
            team != nullptr && !team->deleted && team->allstar_team == 0 ? db->get_league(team->league_id) : nullptr;
        if (league == nullptr || !league->historical_league)
            continue;
        ++clubs;
        int32_t active = 0;
        bool covered[10] = {};
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
            if (const PLAYER* p = db->get_player(team->active_roster[i]))
            {
                ++active;
                hurt_active += p->injury_left > 0 ? 1 : 0;
                if (p->position >= 1 && p->position <= 9)
                    covered[p->position] = true;
                no_line += real_work(*p, 0) > 0 ? 0 : 1;
                last_year_contracts += p->contract.years - p->contract.current_year <= 1 ? 1 : 0;
                service_six += p->mlb_service_years >= 6 ? 1 : 0;
                // KWEL_DECADE_ROSTERS=2 names each of them, with his real seasons.
                if (real_work(*p, 0) <= 0 && env_text("KWEL_DECADE_ROSTERS") == "2" && world == 1)
                {
                    int32_t first = 0, last = 0;
                    for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                        if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]))
                            first = first == 0 ? l->year : std::min<int32_t>(first, l->year),
                            last = std::max<int32_t>(last, l->year);
                    std::fprintf(stderr, "%d w1 %d no real line: %s %s (%s) position %d age %d real seasons %d-%d\n",
                                 imported_year, year, team->historical_id.c_str(), p->get_last_name(),
                                 p->historical_id.c_str(), p->position, p->age, first, last);
                }
            }
        active_men += active;
        const int32_t limit = league->rules_active_roster_limit != 0 ? league->rules_active_roster_limit : 25;
        short_clubs += active < limit ? 1 : 0;
        fewest = std::min(fewest, active);
        most = std::max(most, active);
        for (int32_t pos = 2; pos <= 9; ++pos)
            holes += covered[pos] ? 0 : 1;
    }
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr || p->is_deleted())
            continue;
        const TEAM* club = db->get_team(p->team_id);
        if (club != nullptr && p->injury_left > 0)
            ++hurt_all;
        // Since the last regular season ended: the men now with another club, or none.
        if (const auto found = clubs_at_season_end.find(p->id); found != clubs_at_season_end.end() && found->second != 0)
        {
            const bool moved = found->second != p->team_id;
            if (moved)
                ++(club == nullptr ? left_without_club : changed_club);
            for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                    l->year == year && db->get_team(l->team_id) != nullptr)
                    moved_work += moved ? l->ab : 0, kept_at_old += l->team_id == found->second ? l->ab : 0;
            for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                    l->year == year && db->get_team(l->team_id) != nullptr)
                    moved_work += moved ? l->bf : 0, kept_at_old += l->team_id == found->second ? l->bf : 0;
        }
        // The club of his most work the real year before: what a league whose men all
        // stayed where they were would hold of this year.
        {
            std::map<int32_t, double> before;
            for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                    l->year == year - 1)
                    before[l->team_id] += l->ab;
            for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                    l->year == year - 1)
                    before[l->team_id] += l->bf;
            int32_t last_club = 0;
            double most = 0;
            for (const auto& [club_id, work] : before)
                if (work > most)
                    most = work, last_club = club_id;
            for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                    l->year == year && db->get_team(l->team_id) != nullptr)
                    stayed += l->team_id == last_club ? l->ab : 0;
            for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                    l->year == year && db->get_team(l->team_id) != nullptr)
                    stayed += l->team_id == last_club ? l->bf : 0;
        }
        // The year's real regulars (400 real at-bats) without a club, or off its active
        // roster unhurt.
        double real_ab = 0;
        for (int32_t j = 0; j < p->real_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]); l->year == year)
                real_ab += l->ab;
        if (real_ab >= 400 && !p->retired)
        {
            ++regulars;
            regulars_without_club += club == nullptr ? 1 : 0;
            regulars_off += club != nullptr && !club->is_on_active_roster(p->id) && p->injury_left == 0 ? 1 : 0;
        }
        // Every real line of the year of a club of the league, and the part of it whose
        // man is in that club's organisation now.
        for (int32_t j = 0; j < p->real_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                l->year == year && db->get_team(l->team_id) != nullptr)
                real_total += l->ab, held += l->team_id == p->team_id ? l->ab : 0, in_league += club != nullptr ? l->ab : 0;
        for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                l->year == year && db->get_team(l->team_id) != nullptr)
                real_total += l->bf, held += l->team_id == p->team_id ? l->bf : 0, in_league += club != nullptr ? l->bf : 0;
    }
    std::fprintf(stderr,
                 "%d w%d rosters %d: clubs %d active %d..%d short %d hurt active %d all %d empty positions %d "
                 "active without a real line %d of %d; real work held by its club %.3f, by the league's clubs %.3f; "
                 "real regulars %d, without a club %d, off the active roster unhurt %d; by the club of his most work "
                 "the real year before %.3f; since the last season ended %d changed clubs and %d left theirs (their "
                 "real work %.3f; had every man stayed %.3f); active men in the last year of their contracts %d, of six "
                 "or more years of service %d\n",
                 imported_year, world, year, clubs, fewest, most, short_clubs, hurt_active, hurt_all, holes, no_line,
                 active_men, real_total > 0 ? held / real_total : 0.0, real_total > 0 ? in_league / real_total : 0.0, regulars, regulars_without_club,
                 regulars_off, real_total > 0 ? stayed / real_total : 0.0, changed_club, left_without_club,
                 real_total > 0 ? moved_work / real_total : 0.0, real_total > 0 ? kept_at_old / real_total : 0.0,
                 last_year_contracts, service_six);
}

// KWEL_DECADE_CHARTS=1 (evidence): on opening day of world 1, each club's position
// players on the active roster (position, working position, real at-bats and games,
// value against right-handers true and as judged, catching), its depth chart against
// right-handers (the starter and the two utility men with their real at-bats and how
// often each starts), its pitching staff with each man's real starts and innings, every
// pitcher of 5 starts or 40 innings with his role and values, and the real starters of
// 15 or more games left off the active roster.
void print_opening_charts(int32_t year)
{
    auto real_at_bats = [year](int32_t id)
    {
        const PLAYER* p = db->get_player(id);
        double at_bats = 0;
        if (p != nullptr)
            for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                    l->year == year)
                    at_bats += l->ab;
        return at_bats;
    };
    auto name = [](int32_t id)
    {
        const PLAYER* p = db->get_player(id);
        return p != nullptr ? std::string(p->historical_id.c_str()) : std::string("-");
    };
    for (int32_t id = 1; id <= db->teams.count; ++id)
    {
        const TEAM* team = db->get_team(id);
        if (team == nullptr || team->deleted || team->allstar_team)
            continue;
        const int32_t chart = team->uses_designated_hitter() ? 2 : 0;
        auto real_pitching = [year](int32_t id, double* gs, double* ip)
        {
            *gs = *ip = 0;
            if (const PLAYER* p = db->get_player(id))
                for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
                    if (const auto* l =
                            static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                        l->year == year)
                        *gs += l->gs, *ip += l->ip;
        };
        {
            std::string text;
            auto add = [&](const char* label, const int32_t* ids, int32_t n)
            {
                text += label;
                for (int32_t i = 0; i < n; ++i)
                    if (ids[i] != 0)
                    {
                        double gs, ip;
                        real_pitching(ids[i], &gs, &ip);
                        char one[80];
                        std::snprintf(one, sizeof one, " %s(%.0f/%.0f)", name(ids[i]).c_str(), gs, ip);
                        text += one;
                    }
            };
            const TEAM_PITCHING_STAFF& st = team->pitching_staff;
            add("rot", st.rotation, 6);
            add(" | cl", st.closers, 2);
            add(" | su", st.setup, 4);
            add(" | mr", st.middle_relief, 4);
            add(" | mop", st.mop_up, 2);
            std::fprintf(stderr, "%d staff %-4s %s\n", year, team->historical_id.c_str(), text.c_str());
            // The pitchers of the organisation who started real games but are not on the staff.
            for (int32_t k = 0; k < db->players.count; ++k)
            {
                const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
                if (p == nullptr || p->team_id != team->team_id || p->position != 1)
                    continue;
                double gs, ip;
                real_pitching(p->id, &gs, &ip);
                if (gs >= 5 || ip >= 40)
                    std::fprintf(stderr,
                                 "%d pitcher %-4s %-10s (%.0f/%.0f) active %d role %d capable %d end %d "
                                 "overall %d pitching %d judged %d/%d stuff %d ctl %d mov %d\n",
                                 year, team->historical_id.c_str(), p->historical_id.c_str(), gs, ip,
                                 team->is_on_active_roster(p->id) ? 1 : 0, static_cast<int>(p->role),
                                 p->is_starter_capable(team->league_id) ? 1 : 0,
                                 static_cast<int>(p->pitching_ratings_misc.endurance),
                                 p->values.overall_value, p->values.pitching_value,
                                 p->team_values.overall_value, p->team_values.pitching_value,
                                 static_cast<int>(p->pitching_ratings_overall.stuff),
                                 static_cast<int>(p->pitching_ratings_overall.control),
                                 static_cast<int>(p->pitching_ratings_overall.movement));
                if (gs >= 15 && !team->is_on_active_roster(p->id))
                    std::fprintf(stderr, "%d staff %-4s off the active roster: %s (%.0f/%.0f) hurt %d\n",
                                 year, team->historical_id.c_str(), p->historical_id.c_str(), gs, ip,
                                 static_cast<int>(p->injury_left));
            }
        }
        const LEAGUE* league = db->get_league(team->league_id);
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE && league != nullptr; ++i)
            if (PLAYER* p = db->get_player(team->active_roster[i]); p != nullptr && p->position != 1)
            {
                int32_t games = 0;
                for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                    if (const auto* l =
                            static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                        l->year == year && l->league_id == league->league_id && l->split_id == 1)
                        games += l->g;
                std::fprintf(stderr,
                             "%d man %-4s %-10s pos %d work %d most %d real AB %4.0f g %3d  vsR %4d judged "
                             "%4d C %3d\n",
                             year, team->historical_id.c_str(), p->historical_id.c_str(), p->position,
                             p->best_position_work,
                             p->get_most_played_position_in_year(league->season_year, league->league_id, 0),
                             real_at_bats(p->id), games, p->values.overall_value_vsr,
                             p->team_values.overall_value_vsr,
                             static_cast<int>(p->get_fielding_rating_at(2, true)));
            }
        for (int32_t pos = 2; pos <= (chart == 2 ? 10 : 9); ++pos)
        {
            const TEAM_DEPTH_CHART_ENTRY& e = team->depth_charts[chart][pos];
            std::fprintf(
                stderr, "%d chart %-4s %2d %-10s %4.0f | %-10s %4.0f (%2d) | %-10s %4.0f (%2d)\n", year,
                team->historical_id.c_str(), pos, name(e.starter).c_str(), real_at_bats(e.starter),
                name(e.utility1.player_id).c_str(), real_at_bats(e.utility1.player_id), e.utility1.starts,
                name(e.utility2.player_id).c_str(), real_at_bats(e.utility2.player_id), e.utility2.starts);
        }
    }
}

// KWEL_DECADE_DEFENCE=1 (evidence): how the runs allowed follow the real defence. Per
// club, the share of balls in play turned into outs, 1 - (H - HR) / (BF - BB - SO - HBP -
// HR), played against the real one (the real from the year's pitching rows of the
// databank), and errors played against real (the club rows); per man at his real
// position (80 or more real games there), his range and error ratings against his real
// range factor ((PO + A + DP) x 9 / innings, over the league's at that position) and
// fielding percentage (less the league's), and his played range factor and percentage
// against the real ones; per pitcher (100 or more real innings, 60 played), his hits on
// balls in play played against real, those his ratings give (fitted_babip) against real,
// and the share of them whose ground-ball tendency sits at an end of the fit's range;
// per club, its staff's strikeouts, walks, home runs and hits on balls in play played
// against real, and the men's real rates weighed by what each pitched for it in the
// replay against both (what the ratings play back of the men who pitched).
// "sd" is the played (or rated) spread over the real one. Then how many of those men
// ended the season with another primary position or played most at another position,
// and in world 1 each of them with his games by position, real and played, and his
// experience at the end and as the first day started.
double spread(const std::vector<double>& v)
{
    if (v.size() < 2)
        return 0;
    double m = 0, s = 0;
    for (double x : v)
        m += x;
    m /= static_cast<double>(v.size());
    for (double x : v)
        s += (x - m) * (x - m);
    return std::sqrt(s / static_cast<double>(v.size() - 1));
}

// The men's position and fielding experience as the first day starts, by player id.
std::map<int32_t, std::array<int32_t, 11>> start_fielding;

void remember_start_fielding()
{
    start_fielding.clear();
    for (int32_t k = 0; k < db->players.count; ++k)
        if (const auto* p = static_cast<const PLAYER*>(db->players.items[k]); p != nullptr)
        {
            std::array<int32_t, 11>& v = start_fielding[p->id];
            v[0] = p->position;
            for (int32_t pos = 1; pos <= 9; ++pos)
                v[static_cast<size_t>(pos)] = p->fielding_experience[pos];
        }
}

// KWEL_DECADE_STEALERS=N (evidence): each world's N top real base stealers of the year
// (after them, the men of no real steal who stole 8 or more in play) with their running
// ratings, green light and stealing value, and their real and played steals, caught
// stealing, times on first and games, to standard error; first the pace of the men among
// them who really stole: their played steals against what their real steals per time on
// first give their played times on first.
void print_stealers(int32_t year, int32_t league_id, int32_t world)
{
    const int32_t wanted = std::atoi(env_text("KWEL_DECADE_STEALERS").c_str());
    if (wanted <= 0)
        return;
    struct ROW
    {
        const PLAYER* p;
        double f[8]; // real sb cs first g, played sb cs first g
    };
    std::vector<ROW> rows;
    auto first_of = [](const BASIC_BATTING_STATS& l) { return double(l.h - l.d - l.t - l.hr + l.bb + l.hp); };
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        ROW row{p, {}};
        for (int32_t j = 0; j < p->real_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]); l->year == year)
                row.f[0] += l->sb, row.f[1] += l->cs, row.f[2] += first_of(*l), row.f[3] += l->g;
        for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == 1)
                row.f[4] += l->sb, row.f[5] += l->cs, row.f[6] += first_of(*l), row.f[7] += l->g;
        if (row.f[0] > 0 || row.f[4] >= 8)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end(), [](const ROW& a, const ROW& b) { return a.f[0] > b.f[0]; });
    rows.resize(std::min<size_t>(rows.size(), static_cast<size_t>(wanted)));
    // Their pace on the bases whatever their playing time.
    double played = 0, paced = 0;
    for (const ROW& r : rows)
        if (r.f[0] > 0 && r.f[2] > 0)
            played += r.f[4], paced += r.f[0] / r.f[2] * r.f[6];
    std::fprintf(stderr, "%d w%d top %d stealers' pace %.3f\n", year, world, wanted, paced > 0 ? played / paced : 0.0);
    for (const ROW& r : rows)
        std::fprintf(stderr,
                     "%d w%d %-10s spd %3d stl %3d strat %2d ovr %d sv %3d | real sb %3.0f cs %2.0f 1st %3.0f g %3.0f "
                     "sb/1st %.3f | played sb %3.0f cs %2.0f 1st %3.0f g %3.0f sb/1st %.3f | ratio %.2f\n",
                     year, world, r.p->historical_id.c_str(), r.p->running_ratings.speed, r.p->running_ratings.stealing,
                     r.p->strategy_stealing, r.p->strategy_override_team, r.p->values.stealing_value, r.f[0], r.f[1],
                     r.f[2], r.f[3], r.f[2] > 0 ? r.f[0] / r.f[2] : 0.0, r.f[4], r.f[5], r.f[6], r.f[7],
                     r.f[6] > 0 ? r.f[4] / r.f[6] : 0.0, r.f[0] > 0 ? r.f[4] / r.f[0] : 0.0);
}

// KWEL_DECADE_RUNNER_GROUPS=1 (evidence): world's hitters grouped by their real steals per
// time on first that year (none, to .03, .07, .15, more; regulars of 250 real at-bats or
// more apart from the rest, pitchers apart), each group's men, mean speed and stealing
// ratings, real and played times on first, steals and caught stealing, and the steals
// their real pace gives their played times on first (pace) and the steals and attempts their
// ratings promise them (historical_running::promised_steals_per_first), to standard error as "groups" lines that
// several worlds add up; KWEL_DECADE_RUNNER_GROUPS=promise groups them by the promise. A
// "credits" line gives the league's steals and caught stealing beside the attempts its
// catchers' lines counted.
void print_runner_groups(int32_t year, int32_t league_id, int32_t world)
{
    if (env_text("KWEL_DECADE_RUNNER_GROUPS").empty())
        return;
    constexpr double EDGES[] = {0.0, 0.03, 0.07, 0.15};
    constexpr int GROUPS = 5;
    // [kind][group]: men, speed, stealing, real first, sb, cs, played first, sb, cs, pace
    double sums[3][GROUPS][12] = {};
    const LEAGUE* league = db->get_league(league_id);
    const int32_t tendency = league != nullptr ? league->strategy_stealing : 0;
    const double errors_modifier = league != nullptr ? league->league_totals_mod_errors : 1.0;
    // The year's steals per time on first, which the fit counts the double steals' credits by.
    double league_steals = 0.0;
    if (std::string era; find_imported_era_line(db, year, &era))
        league_steals = historical_running::steals_per_first_of_era_line(era);
    auto first_of = [](const BASIC_BATTING_STATS& l) { return double(l.h - l.d - l.t - l.hr + l.bb + l.hp); };
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        double real[5] = {}, played[3] = {}; // first sb cs ab, played first sb cs
        for (int32_t j = 0; j < p->real_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]); l->year == year)
                real[0] += first_of(*l), real[1] += l->sb, real[2] += l->cs, real[3] += l->ab;
        for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == 1)
                played[0] += first_of(*l), played[1] += l->sb, played[2] += l->cs;
        if (played[0] <= 0 && played[1] <= 0)
            continue;
        const double pace = real[0] > 0 ? real[1] / real[0] : 0.0;
        // By what the ratings promise (KWEL_DECADE_RUNNER_GROUPS=promise) or by the real year.
        const double promise = historical_running::promised_steals_per_first(
            p->running_ratings.stealing, p->running_ratings.speed, tendency, errors_modifier, league_steals);
        const double by = env_text("KWEL_DECADE_RUNNER_GROUPS") == "promise" ? promise : pace;
        int group = 0;
        while (group < GROUPS - 1 && by > EDGES[group])
            ++group;
        const int kind = p->position == 1 ? 2 : real[3] >= 250 ? 0 : 1;
        double* s = sums[kind][group];
        const double f[12] = {1.0, double(p->running_ratings.speed), double(p->running_ratings.stealing), real[0], real[1],
                              real[2], played[0], played[1], played[2], pace * played[0], promise * played[0],
                              historical_running::promised_attempts_per_first(p->running_ratings.stealing,
                                                                               p->running_ratings.speed, tendency) *
                                  played[0]};
        for (int i = 0; i < 12; ++i)
            s[i] += f[i];
    }
    // The steals and caught stealing the runners' lines got against the attempts the
    // catchers' lines counted: a runner credited on another's attempt (the trailing or
    // lead runner of a double steal) is counted by no catcher.
    double sb = 0, cs = 0, sba = 0, rto = 0;
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == 1)
                sb += l->sb, cs += l->cs;
        for (int32_t j = 0; j < p->yearly_fielding_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_FIELDING_STATS*>(p->yearly_fielding_records.items[j]);
                l->year == year && l->league_id == league_id && l->position == 2)
                sba += l->sba, rto += l->rto;
    }
    std::fprintf(stderr, "credits %d w%d runners sb %.0f cs %.0f catchers sba %.0f rto %.0f\n", year, world, sb, cs, sba,
                 rto);
    static const char* const KINDS[] = {"reg", "part", "pitch"};
    for (int kind = 0; kind < 3; ++kind)
        for (int group = 0; group < GROUPS; ++group)
        {
            const double* s = sums[kind][group];
            std::fprintf(stderr, "groups %d w%d %s %d", year, world, KINDS[kind], group);
            for (int i = 0; i < 12; ++i)
                std::fprintf(stderr, " %.1f", s[i]);
            std::fprintf(stderr, "\n");
        }
}

void print_defence(const std::string& databank, int32_t year, int32_t league_id, int32_t world)
{
    if (env_text("KWEL_DECADE_DEFENCE") != "1")
        return;
    // The real clubs' balls in play from the year's pitching rows.
    std::map<std::string, std::array<double, 6>> real_pitching; // BF H HR BB SO HBP
    {
        std::ifstream file(databank + "/Pitching.csv");
        std::string text;
        std::getline(file, text);
        const std::vector<std::string> header = databank_season::split(text, ',');
        std::map<std::string, size_t> at;
        for (size_t k = 0; k < header.size(); ++k)
            at[header[k]] = k;
        while (std::getline(file, text))
        {
            const std::vector<std::string> c = databank_season::split(text, ',');
            auto cell = [&](const char* name)
            { return at.count(name) != 0 && at[name] < c.size() ? std::atof(c[at[name]].c_str()) : 0.0; };
            if (static_cast<int32_t>(cell("yearID")) != year)
                continue;
            std::array<double, 6>& t = real_pitching[c[at["teamID"]]];
            const double bf = cell("BFP") > 0 ? cell("BFP") : cell("IPouts") + cell("H") + cell("BB") + cell("HBP");
            t[0] += bf, t[1] += cell("H"), t[2] += cell("HR"), t[3] += cell("BB"), t[4] += cell("SO"), t[5] += cell("HBP");
        }
    }
    auto efficiency = [](double bf, double h, double hr, double bb, double so, double hbp)
    {
        const double in_play = bf - bb - so - hbp - hr;
        return in_play > 0 ? 1 - (h - hr) / in_play : 0.0;
    };
    const std::vector<databank_season::REAL_CLUB> real = databank_season::real_clubs(databank, year);
    std::vector<double> der, real_der, errors, real_errors, ra, real_ra;
    for_each_club_and_its_real(db, league_id, real, [&](const TEAM* team, const databank_season::REAL_CLUB& club) {
        if (real_pitching.count(club.team) == 0)
            return;
        const PITCHING_STATS& s = team->pitching_stats[0];
        const std::array<double, 6>& t = real_pitching[club.team];
        der.push_back(efficiency(s.bf, s.ha, s.hra, s.bb, s.k, s.hp));
        real_der.push_back(efficiency(t[0], t[1], t[2], t[3], t[4], t[5]));
        errors.push_back(team->fielding_stats.e), real_errors.push_back(club.errors);
        ra.push_back(s.r), real_ra.push_back(club.runs_allowed);
        std::fprintf(stderr, "%d w%d defence %-4s DER %.3f real %.3f  E %4d real %4.0f  RA %4d real %4.0f\n", year, world,
                     club.team.c_str(), der.back(), real_der.back(), team->fielding_stats.e, club.errors, s.r,
                     club.runs_allowed);
    });
    {
        // The plays the defence step makes whatever the weight of the defence: the wind's
        // home runs out of fly outs and its held home runs, beside the outs and hits the
        // fielders changed (the counts since the world was opened).
        double home_runs = 0;
        for_each_club_and_its_real(db, league_id, real, [&](const TEAM* team, const databank_season::REAL_CLUB&)
                                   { home_runs += team->pitching_stats[0].hra; });
        int32_t to_hits = 0, to_outs = 0;
        for (int32_t r = 0; r < 5; ++r)
            to_hits += db->defense_outs_to_hits[r], to_outs += db->defense_hits_to_outs[r];
        std::fprintf(stderr,
                     "%d w%d defence plays: home runs %.0f, of them the wind's %d (%.1f%%); held by the wind %d; "
                     "outs made hits %d, hits made outs %d\n",
                     year, world, home_runs, db->wind_home_runs,
                     home_runs > 0 ? 100.0 * db->wind_home_runs / home_runs : 0.0, db->wind_held_balls, to_hits, to_outs);
    }
    {
        // The errors the checks made, by kind and position, and the league's errors
        // modifier they were made with.
        const GAME::PLAY_TALLIES& t = GAME::play_tallies;
        const LEAGUE* league = db->get_league(league_id);
        std::string kinds;
        for (int32_t kind = 0; kind < 7; ++kind)
        {
            int64_t n = 0;
            for (int32_t pos = 0; pos < 10; ++pos)
                n += t.errors_by[kind][pos];
            kinds += " " + std::to_string(n);
        }
        std::string fielding;
        for (int32_t pos = 1; pos <= 9; ++pos)
            fielding += " " + std::to_string(t.errors_by[0][pos]) + "/" + std::to_string(t.errors_by[1][pos]);
        std::fprintf(
            stderr,
            "%d w%d defence errors modifier %.4f; errors by kind%s; fielding/throwing by position%s\n", year,
            world, league != nullptr ? league->league_totals_mod_errors : 0.0, kinds.c_str(),
            fielding.c_str());
    }
    double mean_der = 0, mean_real_der = 0;
    for (size_t k = 0; k < der.size(); ++k)
        mean_der += der[k] / der.size(), mean_real_der += real_der[k] / der.size();
    // The men in the field: the league's range factor and percentage at each position.
    struct LINE
    {
        double g = 0, ip = 0, po = 0, a = 0, e = 0, dp = 0;
        double range() const { return ip > 0 ? (po + a + dp) * 9 / ip : 0; }
        double pct() const { return po + a + e > 0 ? (po + a) / (po + a + e) : 0; }
    };
    auto add = [](LINE* to, const BASIC_FIELDING_STATS& l)
    { to->g += l.g, to->ip += l.ip + l.ipf / 3.0, to->po += l.po, to->a += l.a, to->e += l.e, to->dp += l.dp; };
    LINE league[10], league_played[10];
    std::vector<std::array<LINE, 10>> own_real, own_played;
    std::vector<const PLAYER*> men;
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        std::array<LINE, 10> r{}, q{};
        for (int32_t j = 0; j < p->real_fielding_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_FIELDING_STATS*>(p->real_fielding_records.items[j]);
                l->year == year && l->position >= 1 && l->position <= 9)
                add(&r[l->position], *l), add(&league[l->position], *l);
        for (int32_t j = 0; j < p->yearly_fielding_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_FIELDING_STATS*>(p->yearly_fielding_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id <= 1 && l->position >= 1 && l->position <= 9)
                add(&q[l->position], *l), add(&league_played[l->position], *l);
        men.push_back(p), own_real.push_back(r), own_played.push_back(q);
    }
    {
        // The errors and chances at each position, played against the real year's.
        std::string text;
        for (int32_t pos = 1; pos <= 9; ++pos)
        {
            char cell[96];
            std::snprintf(cell, sizeof cell, " %d: E %.0f/%.0f pct %.4f/%.4f", pos, league_played[pos].e,
                          league[pos].e, league_played[pos].pct(), league[pos].pct());
            text += cell;
        }
        std::fprintf(stderr, "%d w%d defence by position played/real:%s\n", year, world, text.c_str());
    }
    // Groups: 0 infield (2B, 3B, SS), 1 outfield, 2 first base, 3 catchers.
    std::vector<double> range_rating[4], real_range[4], error_rating[4], real_pct[4], played_range[4], played_real_range[4],
        played_pct[4], played_real_pct[4];
    int32_t regulars = 0, elsewhere = 0, played_elsewhere = 0;
    for (size_t m = 0; m < men.size(); ++m)
    {
        int32_t at = 0;
        for (int32_t pos = 2; pos <= 9; ++pos)
            if (own_real[m][pos].g > (at == 0 ? 0 : own_real[m][at].g))
                at = pos;
        if (at == 0 || own_real[m][at].g < 80 || league[at].ip <= 0)
            continue;
        const int32_t group = at >= 4 && at <= 6 ? 0 : at >= 7 ? 1 : at == 3 ? 2 : 3;
        ++regulars;
        elsewhere += men[m]->position != at ? 1 : 0;
        // Where the game then played him most.
        int32_t most = 0;
        for (int32_t pos = 2; pos <= 9; ++pos)
            if (own_played[m][pos].g > (most == 0 ? 0 : own_played[m][most].g))
                most = pos;
        played_elsewhere += most != 0 && most != at ? 1 : 0;
        if (world == 1 && men[m]->position != at)
        {
            std::string games;
            for (int32_t pos = 1; pos <= 9; ++pos)
                games += " " + std::to_string(static_cast<int>(own_real[m][pos].g)) + "/" +
                         std::to_string(static_cast<int>(own_played[m][pos].g));
            std::fprintf(stderr, "%d w1 defence moved %-10s real %d now %d games real/played by position:%s exp%s\n", year,
                         men[m]->historical_id.c_str(), at, static_cast<int>(men[m]->position), games.c_str(),
                         [&]
                         {
                             std::string e;
                             for (int32_t pos = 1; pos <= 9; ++pos)
                                 e += " " + std::to_string(static_cast<int>(men[m]->fielding_experience[pos]));
                             if (start_fielding.count(men[m]->id) != 0)
                             {
                                 const std::array<int32_t, 11>& v = start_fielding[men[m]->id];
                                 e += "; at the start position " + std::to_string(v[0]) + " exp";
                                 for (int32_t pos = 1; pos <= 9; ++pos)
                                     e += " " + std::to_string(v[static_cast<size_t>(pos)]);
                             }
                             return e;
                         }()
                             .c_str());
        }
        const FIELDING_RATINGS& f = men[m]->fielding_ratings;
        const double rel_range = own_real[m][at].range() / league[at].range();
        const double rel_pct = own_real[m][at].pct() - league[at].pct();
        range_rating[group].push_back(group == 1 ? f.outfield_range : group == 3 ? f.catcher_ability : f.infield_range);
        error_rating[group].push_back(group == 1 ? f.outfield_error : group == 3 ? f.catcher_ability : f.infield_error);
        real_range[group].push_back(rel_range), real_pct[group].push_back(rel_pct);
        if (own_played[m][at].g >= 40 && league_played[at].ip > 0)
        {
            played_range[group].push_back(own_played[m][at].range() / league_played[at].range());
            played_pct[group].push_back(own_played[m][at].pct() - league_played[at].pct());
            played_real_range[group].push_back(rel_range), played_real_pct[group].push_back(rel_pct);
        }
    }
    // Pitchers' hits on balls in play.
    std::vector<double> babip, real_babip, rated_babip, pinned;
    for (const PLAYER* p : men)
    {
        double v[2][6] = {}, innings[2] = {};
        for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]); l->year == year)
                v[1][0] += l->bf, v[1][1] += l->ha, v[1][2] += l->hra, v[1][3] += l->bb, v[1][4] += l->k, v[1][5] += l->hp,
                    innings[1] += l->ip + l->ipf / 3.0;
        for (int32_t j = 0; j < p->yearly_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == 1)
                v[0][0] += l->bf, v[0][1] += l->ha, v[0][2] += l->hra, v[0][3] += l->bb, v[0][4] += l->k, v[0][5] += l->hp,
                    innings[0] += l->ip + l->ipf / 3.0;
        if (innings[1] < 100 || innings[0] < 60)
            continue;
        babip.push_back(1 - efficiency(v[0][0], v[0][1], v[0][2], v[0][3], v[0][4], v[0][5]));
        rated_babip.push_back(fitted_babip(*p));
        const int32_t tendency = p->pitching_ratings_misc.ground_fly;
        pinned.push_back(tendency <= FIT_GROUND_FLY_LOWEST || tendency >= FIT_GROUND_FLY_HIGHEST ? 1 : 0);
        real_babip.push_back(1 - efficiency(v[1][0], v[1][1], v[1][2], v[1][3], v[1][4], v[1][5]));
    }
    {
        // The clubs' staffs: their strikeouts, walks and hit batsmen, home runs (each a
        // batter faced) and hits on balls in play played against the real club's, and
        // the same rates of the men as they pitched in the real year, weighed by the
        // batters each faced for the club in the replay, against the played and the
        // real: what the ratings play back of the men who pitched.
        std::map<int32_t, std::array<double, 6>> weighed; // BF K BB+HBP HR in-play hits
        for (const PLAYER* p : men)
        {
            double r[6] = {}; // BF H HR BB SO HBP
            for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                    l->year == year)
                    r[0] += l->bf, r[1] += l->ha, r[2] += l->hra, r[3] += l->bb, r[4] += l->k, r[5] += l->hp;
            if (r[0] <= 0)
                continue;
            for (int32_t j = 0; j < p->yearly_pitching_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[j]);
                    l->year == year && l->league_id == league_id && l->split_id == 1 && l->bf > 0)
                {
                    std::array<double, 6>& t = weighed[l->team_id];
                    const double f = l->bf / r[0];
                    t[0] += l->bf, t[1] += r[4] * f, t[2] += (r[3] + r[5]) * f, t[3] += r[2] * f,
                        t[4] += (r[0] - r[3] - r[4] - r[5] - r[2]) * f, t[5] += (r[1] - r[2]) * f;
                }
        }
        std::vector<double> at_real[4], played[4], club_real[4];
        for_each_club_and_its_real(db, league_id, real, [&](const TEAM* team, const databank_season::REAL_CLUB& club) {
            if (real_pitching.count(club.team) == 0 || weighed.count(team->team_id) == 0)
                return;
            const std::array<double, 6>& w = weighed[team->team_id];
            const std::array<double, 6>& q = real_pitching[club.team];
            const PITCHING_STATS& s = team->pitching_stats[0];
            const double in_play = static_cast<double>(s.bf) - s.bb - s.hp - s.k - s.hra;
            at_real[0].push_back(w[1] / w[0]), played[0].push_back(double(s.k) / s.bf), club_real[0].push_back(q[4] / q[0]);
            at_real[1].push_back(w[2] / w[0]), played[1].push_back(double(s.bb + s.hp) / s.bf),
                club_real[1].push_back((q[3] + q[5]) / q[0]);
            at_real[2].push_back(w[3] / w[0]), played[2].push_back(double(s.hra) / s.bf), club_real[2].push_back(q[2] / q[0]);
            at_real[3].push_back(w[5] / w[4]), played[3].push_back(in_play > 0 ? (s.ha - s.hra) / in_play : 0.0),
                club_real[3].push_back((q[1] - q[2]) / (q[0] - q[3] - q[5] - q[4] - q[2]));
        });
        std::fprintf(stderr, "%d w%d defence staffs, played-real / men-at-real-played / men-at-real-real:", year, world);
        const char* rates[4] = {"K", "BB", "HR", "BABIP"};
        for (int i = 0; i < 4; ++i)
            std::fprintf(stderr, " %s %.2f %.2f %.2f", rates[i], databank_season::correlation(played[i], club_real[i]),
                         databank_season::correlation(at_real[i], played[i]),
                         databank_season::correlation(at_real[i], club_real[i]));
        std::fprintf(stderr, "\n");
    }
    auto ratio = [](const std::vector<double>& a, const std::vector<double>& b)
    { return spread(b) > 0 ? spread(a) / spread(b) : 0.0; };
    using databank_season::correlation;
    std::fprintf(stderr,
                 "%d w%d defence clubs DER %.3f real %.3f corr %.2f sd %.2f; E corr %.2f sd %.2f; RA corr %.2f sd %.2f; "
                 "pitchers BABIP corr %.2f sd %.2f (%zu) rated-real corr %.2f sd %.2f, at the fit's ends %.2f\n",
                 year, world, mean_der, mean_real_der, correlation(der, real_der), ratio(der, real_der),
                 correlation(errors, real_errors), ratio(errors, real_errors), correlation(ra, real_ra), ratio(ra, real_ra),
                 correlation(babip, real_babip), ratio(babip, real_babip), babip.size(),
                 correlation(rated_babip, real_babip), ratio(rated_babip, real_babip),
                 pinned.empty() ? 0.0 : std::accumulate(pinned.begin(), pinned.end(), 0.0) / pinned.size());
    std::fprintf(stderr, "%d w%d defence regulars %d: primary position not his real one %d, played most elsewhere %d\n",
                 year, world, regulars, elsewhere, played_elsewhere);
    const char* names[4] = {"2B3BSS", "OF", "1B", "C"};
    for (int g = 0; g < 4; ++g)
        std::fprintf(stderr,
                     "%d w%d defence %-6s (%zu) range rating-realRF %.2f error rating-realPCT %.2f; played-real RF %.2f sd %.2f "
                     "PCT %.2f sd %.2f (%zu)\n",
                     year, world, names[g], range_rating[g].size(), correlation(range_rating[g], real_range[g]),
                     correlation(error_rating[g], real_pct[g]), correlation(played_range[g], played_real_range[g]),
                     ratio(played_range[g], played_real_range[g]), correlation(played_pct[g], played_real_pct[g]),
                     ratio(played_pct[g], played_real_pct[g]), played_range[g].size());
}

// KWEL_DECADE_HOMERS=1 (evidence): where the home runs come from, to standard error. Men
// by their real work (regulars of 250 or more real at-bats, part-timers, pitchers at bat;
// pitchers of 400 or more real at-bats against and the rest), each group's home runs per
// 550 at-bats weighed by the at-bats it played: played, its men's real year, and what
// their ratings as the season ended give (batters: the overall set's conversion;
// pitchers: the conversion, then with the tendency's steps, then with the game's floor
// and, for the starters, the historical cap); for the pitchers also their real year with
// the floor of two in 550 the conversion gives, with its parks taken out, as the
// rebuild's line of that year alone puts it and that line converted and back; and the
// league's reference line the game draws against beside the real league's. The ratings
// are read as the season ends, so the world's player development moves them (with
// KWEL_DECADE_DEVELOPMENT=0 they are those of opening day).
void print_homers(const std::string& databank, int32_t year, int32_t league_id, int32_t world)
{
    if (env_text("KWEL_DECADE_HOMERS") != "1")
        return;
    const LEAGUE* league = db->get_league(league_id);
    if (league == nullptr || league->league_totals_ab <= 0)
        return;
    const double modern = static_cast<double>(MODERN_LEAGUE_LINE::hr) / MODERN_LEAGUE_LINE::ab;
    const double mod = league->league_totals_mod_hr > 0 ? league->league_totals_mod_hr : 1.0;
    const double reference = std::round(league->league_totals_hr / mod) / league->league_totals_ab;
    const double level = reference / modern;
    PITCHING_FIT_LEAGUE fit;
    fit.home_runs_per_at_bat = static_cast<double>(league->league_totals_hr) / league->league_totals_ab;
    // played ab, played hr, real ab, real hr, rated hr x played ab (three kinds for pitchers)
    struct GROUP
    {
        double ab = 0, hr = 0, real_ab = 0, real_hr = 0, rated[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        // The overall set's home runs weighed by the real at-bats instead of the played:
        // the ratings against the real year without the replay's choice of who plays.
        double rated_at_real = 0;
    };
    GROUP bat[3], pitch[2];
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        auto* p = static_cast<PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        double ab = 0, hr = 0, real_ab = 0, real_hr = 0, ab_against = 0, hra = 0, real_ab_against = 0,
               real_hra = 0, neutral_hra = 0;
        PITCHING_STATS neutral_total;
        for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == 1)
                ab += l->ab, hr += l->hr;
        for (int32_t j = 0; j < p->real_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                l->year == year)
                real_ab += l->ab, real_hr += l->hr;
        for (int32_t j = 0; j < p->yearly_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == 1)
                ab_against += l->ab, hra += l->hra;
        for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                l->year == year)
            {
                real_ab_against += l->ab, real_hra += l->hra;
                // His real year with the park taken out as the ratings rebuild takes it.
                BASIC_PITCHING_STATS copy(*l);
                if (const TEAM* team = db->get_team(l->team_id))
                    if (const PARK* park = db->get_park(team->park_id))
                        p->park_adjust_pitching_line(&copy, park);
                neutral_hra += copy.hra;
                neutral_total.add_basic(&copy);
            }
        if (ab > 0)
        {
            GROUP& g = bat[p->position == 1 ? 2 : real_ab >= 250 ? 0 : 1];
            BATTING_RATINGS ratings = p->batting_ratings_overall;
            BATTING_RATES rates;
            p->batting_ratings_to_rates(&rates, &ratings, 550, false);
            g.ab += ab, g.hr += hr, g.real_ab += real_ab, g.real_hr += real_hr, g.rated[0] += rates.home_runs * ab;
            g.rated_at_real += rates.home_runs * real_ab;
            // The two platoon sets the game plays him with, evenly.
            for (const BATTING_RATINGS* set : {&p->batting_ratings_vsr, &p->batting_ratings_vsl})
            {
                BATTING_RATINGS split = *set;
                p->batting_ratings_to_rates(&rates, &split, 550, false);
                g.rated[7] += rates.home_runs * ab / 2;
            }
            // His talent set, toward which development moves him.
            BATTING_RATINGS talent = p->batting_ratings_talent;
            p->batting_ratings_to_rates(&rates, &talent, 550, false);
            g.rated[8] += rates.home_runs * ab;
        }
        if (ab_against > 0)
        {
            GROUP& g = pitch[real_ab_against >= 400 ? 0 : 1];
            const double plain = fitted_home_runs_of(*p, p->pitching_ratings_overall);
            const double steps = fitted_home_runs(*p, fit);
            double game = std::max(steps, 3.0 * level);
            if (p->role == 11 && p->historical_id.c_str()[0] != '\0')
                game = std::clamp(game, 0.2 * reference * 550, 1.3 * reference * 550);
            g.ab += ab_against, g.hr += hra, g.real_ab += real_ab_against, g.real_hr += real_hra;
            g.rated[0] += plain * ab_against, g.rated[1] += steps * ab_against, g.rated[2] += game * ab_against;
            // The two platoon sets the game plays him with, evenly, with his steps.
            g.rated[7] += ((fitted_home_runs_of(*p, p->pitching_ratings_vsr) + fitted_home_runs_of(*p, p->pitching_ratings_vsl)) / 2 +
                           steps - plain) * ab_against;
            g.rated[8] += (fitted_home_runs_of(*p, p->pitching_ratings_talent) + steps - plain) * ab_against;
            // His real year's rate where the conversion's floor of two in 550 lifts it.
            if (real_ab_against > 0)
                g.rated[3] += std::max(2.0, real_hra / real_ab_against * 550) * ab_against,
                    g.rated[4] += neutral_hra / real_ab_against * 550 * ab_against;
            // That year as the rebuild's line puts it, and back through the conversion.
            if (real_ab_against > 0)
            {
                RATINGS_RECALCULATION_RULES rules = get_ratings_recalculation_rules(*league, db->world, RECALCULATION_OCCASION::creation);
                rules.last_season = year - 1;
                BATTING_STATS lg;
                lg.ab = 550, lg.hr = round_to_long(reference * 550), lg.h = 140, lg.bb = 50, lg.k = 80, lg.hp = 4;
                PITCHING_RATES line = pitching_line(neutral_total, 1, p->role, lg, rules, true);
                finish_current_pitching_line(&line, neutral_total, false, rules);
                PITCHING_RATINGS back;
                PLAYER::pitching_rates_to_ratings(&line, &back);
                g.rated[5] += line.home_runs * ab_against, g.rated[6] += fitted_home_runs_of(*p, back) * ab_against;
            }
        }
    }
    const databank_season::SEASON_LINE real = databank_season::real_line(databank, year);
    auto per550 = [](double hr, double ab) { return ab > 0 ? hr / ab * 550 : 0.0; };
    std::fprintf(stderr, "%d w%d homers reference %.3f (modifier %.3f, level %.3f) per 550, real league %.3f a team-game\n",
                 year, world, reference * 550, mod, level, real.home_runs);
    static const char* bat_names[3] = {"regulars", "part-timers", "pitchers at bat"};
    for (int32_t g = 0; g < 3; ++g)
        std::fprintf(stderr, "%d w%d homers %s: AB %.0f (real %.0f) HR/550 played %.2f real %.2f rated %.2f, platoon sets %.2f, talent %.2f, rated at the real at-bats %.2f\n", year,
                     world, bat_names[g], bat[g].ab, bat[g].real_ab, per550(bat[g].hr, bat[g].ab),
                     per550(bat[g].real_hr, bat[g].real_ab), bat[g].ab > 0 ? bat[g].rated[0] / bat[g].ab : 0.0,
                     bat[g].ab > 0 ? bat[g].rated[7] / bat[g].ab : 0.0, bat[g].ab > 0 ? bat[g].rated[8] / bat[g].ab : 0.0,
                     bat[g].real_ab > 0 ? bat[g].rated_at_real / bat[g].real_ab : 0.0);
    static const char* pitch_names[2] = {"pitchers of 400 AB", "other pitchers"};
    for (int32_t g = 0; g < 2; ++g)
        std::fprintf(stderr,
                     "%d w%d homers %s: AB %.0f (real %.0f) HRA/550 played %.2f real %.2f rated %.2f with steps %.2f (platoon sets %.2f, talent %.2f) "
                     "with floor and cap %.2f; real year at least 2 %.2f, without its parks %.2f, its line %.2f, converted %.2f\n",
                     year, world, pitch_names[g], pitch[g].ab, pitch[g].real_ab, per550(pitch[g].hr, pitch[g].ab),
                     per550(pitch[g].real_hr, pitch[g].real_ab), pitch[g].ab > 0 ? pitch[g].rated[0] / pitch[g].ab : 0.0,
                     pitch[g].ab > 0 ? pitch[g].rated[1] / pitch[g].ab : 0.0,
                     pitch[g].ab > 0 ? pitch[g].rated[7] / pitch[g].ab : 0.0,
                     pitch[g].ab > 0 ? pitch[g].rated[8] / pitch[g].ab : 0.0,
                     pitch[g].ab > 0 ? pitch[g].rated[2] / pitch[g].ab : 0.0,
                     pitch[g].ab > 0 ? pitch[g].rated[3] / pitch[g].ab : 0.0,
                     pitch[g].ab > 0 ? pitch[g].rated[4] / pitch[g].ab : 0.0,
                     pitch[g].ab > 0 ? pitch[g].rated[5] / pitch[g].ab : 0.0,
                     pitch[g].ab > 0 ? pitch[g].rated[6] / pitch[g].ab : 0.0);
}

std::string result_file(int32_t year, int32_t world)
{
    return (bench_new_world::folder_root("historical_decades_results") /
            (std::to_string(year) + "_" + std::to_string(world) + ".txt"))
        .string();
}

std::string players_file(int32_t year, int32_t world) { return result_file(year, world) + ".players"; }

// KWEL_DECADE_RUN_LINE=1 (evidence): the league's run line per team-game, played (the
// clubs' season batting and fielding) against real (the databank's club rows), and the
// runs a base-runs estimate gives each line. The estimate is the same for both, so its
// played / real ratio tells how much of a shortfall in runs the line itself explains
// (fewer hits, walks or extra bases), and the runs over the estimate how much the runners'
// advances and the fielders' errors add or take on top of it.
void print_run_line(const std::string& databank, int32_t year, int32_t league_id, int32_t world)
{
    if (env_text("KWEL_DECADE_RUN_LINE") != "1")
        return;
    // R H 2B 3B HR BB HBP SO SB CS E AB ER-allowed games
    enum
    {
        R,
        H,
        D,
        T,
        HR,
        BB,
        HP,
        SO,
        SB,
        CS,
        E,
        AB,
        ER,
        G,
        N
    };
    std::array<double, N> played{}, real{};
    std::map<std::string, std::array<double, N>> real_rows;
    {
        std::ifstream file(databank + "/Teams.csv");
        std::string text;
        std::getline(file, text);
        const std::vector<std::string> header = databank_season::split(text, ',');
        std::map<std::string, size_t> at;
        for (size_t k = 0; k < header.size(); ++k)
            at[header[k]] = k;
        while (std::getline(file, text))
        {
            const std::vector<std::string> c = databank_season::split(text, ',');
            auto cell = [&](const char* name)
            { return at.count(name) != 0 && at[name] < c.size() ? std::atof(c[at[name]].c_str()) : 0.0; };
            if (static_cast<int32_t>(cell("yearID")) != year || at.count("teamID") == 0 ||
                at["teamID"] >= c.size())
                continue;
            real_rows[c[at["teamID"]]] = {
                cell("R"),  cell("H"),   cell("2B"), cell("3B"),           cell("HR"),
                cell("BB"), cell("HBP"), cell("SO"), cell("SB"),           cell("CS"),
                cell("E"),  cell("AB"),  cell("ER"), cell("W") + cell("L")};
        }
    }
    const std::vector<databank_season::REAL_CLUB> clubs = databank_season::real_clubs(databank, year);
    for_each_club_and_its_real(
        db, league_id, clubs,
        [&](const TEAM* team, const databank_season::REAL_CLUB& club)
        {
            if (real_rows.count(club.team) == 0)
                return;
            const BATTING_STATS& b = team->batting_stats;
            const std::array<double, N> mine = {static_cast<double>(b.r),
                                                static_cast<double>(b.h),
                                                static_cast<double>(b.d),
                                                static_cast<double>(b.t),
                                                static_cast<double>(b.hr),
                                                static_cast<double>(b.bb),
                                                static_cast<double>(b.hp),
                                                static_cast<double>(b.k),
                                                static_cast<double>(b.sb),
                                                static_cast<double>(b.cs),
                                                static_cast<double>(team->fielding_stats.e),
                                                static_cast<double>(b.ab),
                                                static_cast<double>(team->pitching_stats[0].er),
                                                static_cast<double>(team->record.g)};
            for (int i = 0; i < N; ++i)
                played[static_cast<size_t>(i)] += mine[static_cast<size_t>(i)],
                    real[static_cast<size_t>(i)] += real_rows[club.team][static_cast<size_t>(i)];
        });
    if (played[G] <= 0 || real[G] <= 0)
        return;
    // Base runs (A x B / (B + C) + D) of a line; steals and errors left out of both.
    auto base_runs = [](const std::array<double, N>& x)
    {
        const double singles = x[H] - x[D] - x[T] - x[HR];
        const double total_bases = singles + 2 * x[D] + 3 * x[T] + 4 * x[HR];
        const double a = x[H] + x[BB] + x[HP] - x[HR];
        const double b = (1.4 * total_bases - 0.6 * x[H] - 3 * x[HR] + 0.1 * (x[BB] + x[HP])) * 1.02;
        const double c = x[AB] - x[H];
        return b + c > 0 ? a * b / (b + c) + x[HR] : 0.0;
    };
    const char* names[] = {"R", "H", "2B", "3B", "HR", "BB", "HBP", "SO", "SB", "CS", "E", "AB", "ER"};
    std::string text;
    char cell[96];
    for (int i = 0; i < G; ++i)
    {
        const double p = played[static_cast<size_t>(i)] / played[G],
                     r = real[static_cast<size_t>(i)] / real[G];
        std::snprintf(cell, sizeof cell, " %s %.3f/%.3f", names[i], p, r);
        text += cell;
    }
    const double estimate = base_runs(played) / played[G], real_estimate = base_runs(real) / real[G];
    const double unearned = (played[R] - played[ER]) / played[G],
                 real_unearned = (real[R] - real[ER]) / real[G];
    std::fprintf(
        stderr,
        "%d w%d RUNLINE%s | base runs %.3f/%.3f (%+.1f%%) runs over them %+.3f/%+.3f | unearned %.3f/%.3f | "
        "times on base a game %.3f/%.3f runs a time on base %.4f/%.4f\n",
        year, world, text.c_str(), estimate, real_estimate, 100 * (estimate / real_estimate - 1),
        played[R] / played[G] - estimate, real[R] / real[G] - real_estimate, unearned, real_unearned,
        (played[H] + played[BB] + played[HP]) / played[G], (real[H] + real[BB] + real[HP]) / real[G],
        played[R] / (played[H] + played[BB] + played[HP]), real[R] / (real[H] + real[BB] + real[HP]));
    // The league's modifiers the season was played with, for the parts it scales.
    if (const LEAGUE* league = db->get_league(league_id))
        std::fprintf(
            stderr,
            "%d w%d RUNMODS H %.3f 2B %.3f 3B %.3f HR %.3f BB %.3f K %.3f BABIP %.3f E %.3f SH %.3f\n", year,
            world, league->league_totals_mod_h, league->league_totals_mod_d, league->league_totals_mod_t,
            league->league_totals_mod_hr, league->league_totals_mod_bb, league->league_totals_mod_k,
            league->league_totals_mod_babip, league->league_totals_mod_errors,
            league->league_totals_mod_sac_bunts);
}

// KWEL_DECADE_SPREAD=1: each year's worlds one by one, min / median / max of their runs,
// home runs and stolen bases per team-game against the real year's (standard error).
void print_world_spread(const std::string& databank, const std::vector<int32_t>& years, int32_t worlds,
                        int32_t seasons)
{
    if (env_text("KWEL_DECADE_SPREAD") != "1")
        return;
    for (int32_t year : years)
    {
        const databank_season::SEASON_LINE real = databank_season::real_line(databank, year + seasons - 1);
        const double real_figures[3] = {real.runs, real.home_runs, real.steals};
        std::vector<double> off[3];
        for (int32_t world = 1; world <= worlds; ++world)
        {
            std::ifstream in(result_file(year, world));
            double v[3] = {};
            if (in >> v[0] >> v[1] >> v[2])
                for (int k = 0; k < 3; ++k)
                    if (real_figures[k] > 0)
                        off[k].push_back(100 * (v[k] / real_figures[k] - 1));
        }
        std::fprintf(stderr, "%d spread of %zu worlds (min/median/max %%):", year, off[0].size());
        static const char* names[3] = {"R/G", "HR/G", "SB/G"};
        for (int k = 0; k < 3; ++k)
        {
            std::sort(off[k].begin(), off[k].end());
            if (!off[k].empty())
                std::fprintf(stderr, " %s %+.1f/%+.1f/%+.1f", names[k], off[k].front(), off[k][off[k].size() / 2],
                             off[k].back());
        }
        std::fprintf(stderr, "\n");
    }
}

std::string positions_file(int32_t year, int32_t world) { return result_file(year, world) + ".positions"; }

// Who fielded each position: the games played there (catcher .. right field), the part
// of them played by men who had real games there that year and the part played by men
// without a real fielding line that year (made players, men who did not play), one line
// of "played real unreal" triples for positions 2 to 9. KWEL_DECADE_POSITIONS=1 prints
// world 1's men of 20 or more games at a position they had no real game at, with their
// real games by position and their experience there as the first day started.
void write_positions(int32_t year, int32_t league_id, const std::string& file, int32_t world)
{
    const bool print = world == 1 && env_text("KWEL_DECADE_POSITIONS") == "1";
    double played[10] = {}, by_real[10] = {}, by_unreal[10] = {};
    double elsewhere = 0, elsewhere_started = 0; // by men with real games at other positions only
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        int32_t real_games[10] = {};
        bool any_real = false;
        for (int32_t j = 0; j < p->real_fielding_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_FIELDING_STATS*>(p->real_fielding_records.items[j]);
                l->year == year && l->position >= 1 && l->position <= 9 && l->g > 0)
                real_games[l->position] += l->g, any_real = true;
        int32_t own[10] = {}, own_started[10] = {};
        for (int32_t j = 0; j < p->yearly_fielding_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_FIELDING_STATS*>(p->yearly_fielding_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id <= 1 && l->position >= 2 &&
                l->position <= 9)
            {
                own[l->position] += l->g, own_started[l->position] += l->gs;
                played[l->position] += l->g;
                by_real[l->position] += real_games[l->position] > 0 ? l->g : 0;
                by_unreal[l->position] += any_real ? 0 : l->g;
                if (any_real && real_games[l->position] == 0)
                    elsewhere += l->g, elsewhere_started += l->gs;
            }
        if (!print || !any_real)
            continue;
        for (int32_t pos = 2; pos <= 9; ++pos)
        {
            if (own[pos] < 20 || real_games[pos] > 0)
                continue;
            const TEAM* club = db->get_team(p->team_id);
            std::string real;
            for (int32_t q = 1; q <= 9; ++q)
                real += " " + std::to_string(real_games[q]);
            const auto start = start_fielding.find(p->id);
            std::fprintf(stderr, "%d w1 position %-4s %-10s at %d %3d games (%3d started), real by position%s; now pos "
                                 "%d exp %d; at the start pos %d exp %d\n",
                         year, club != nullptr ? club->historical_id.c_str() : "-", p->historical_id.c_str(), pos,
                         own[pos], own_started[pos], real.c_str(), static_cast<int>(p->position),
                         static_cast<int>(p->fielding_experience[pos]), start != start_fielding.end() ? start->second[0] : -1,
                         start != start_fielding.end() ? start->second[static_cast<size_t>(pos)] : -1);
        }
    }
    if (print)
        std::fprintf(stderr, "%d w1 positions: games at a position by men with real games only elsewhere %.0f, %.0f of "
                             "them started\n",
                     year, elsewhere, elsewhere_started);
    std::ofstream out(file);
    for (int32_t pos = 2; pos <= 9; ++pos)
        out << played[pos] << ' ' << by_real[pos] << ' ' << by_unreal[pos] << ' ';
    out << '\n';
}

// One world: the year imported from seed `world`, its regular season played; writes
// "R/G HR/G SB/G correlation CS/G scored-correlation allowed-correlation" to the world's
// result file, then "errors unearned-runs part-timers real-part-timers".
// KWEL_DECADE_EXPAND=N (2, 4, .. 10) expands the imported league by N clubs before its
// first day, as "Expand League & Expansion Draft" does with "Schedule Expansion Draft"
// ticked (the league's own expansion call, the dialog's), after switching off the
// league's "Automatically expand league" as a user must before the wizard opens. The
// clubs go into the last division of the sub-league KWEL_DECADE_EXPAND_SUB (the one
// abbreviated "AL" when unset, else the first). The new clubs have no real season and
// stay out of the correlations.
std::map<int32_t, int32_t> clubs_before_expansion;
std::vector<int32_t> expansion_club_ids;

void expand_by_knob(int32_t league_id)
{
    const int32_t count = bench_world_processes::env_int("KWEL_DECADE_EXPAND", 0);
    LEAGUE* league = db->get_league(league_id);
    if (count <= 0 || league == nullptr)
        return;
    league->rules_auto_expand = false;
    // The menu's own gate: the league must be out of its season, its inaugural draft held.
    if (const char* refusal = get_expansion_refusal(league_id); refusal != nullptr)
    {
        std::fprintf(stderr, "expansion refused: %s\n", refusal[0] != 0 ? refusal : "(no reason given)");
        return;
    }
    int32_t sub = -1;
    if (const std::string named = env_text("KWEL_DECADE_EXPAND_SUB"); !named.empty())
        sub = std::atoi(named.c_str());
    for (int32_t s = 0; sub < 0 && s < league->sub_leagues.count; ++s)
        if (const auto* sl = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[s]);
            sl != nullptr && std::string(sl->abbr.c_str() != nullptr ? sl->abbr.c_str() : "") == "AL")
            sub = s;
    sub = std::max(sub, 0);
    const SUB_LEAGUE* sl = league->get_sub_league(sub);
    if (sl == nullptr || sl->divisions.count == 0)
        return;
    static const char* const NAMES[][3] = {{"Portland", "Beavers", "POR"},   {"San Antonio", "Missions", "SAM"},
                                           {"Charlotte", "Knights", "CHK"},  {"Las Vegas", "Aces", "LVA"},
                                           {"Nashville", "Sounds", "NAS"},   {"Sacramento", "Rivercats", "SAC"},
                                           {"Indianapolis", "Indians", "IND"}, {"Louisville", "Bats", "LOU"},
                                           {"Columbus", "Clippers", "COL2"}, {"Omaha", "Storm", "OMA"}};
    std::vector<EXPANSION_TEAM_ENTRY> entries;
    for (int32_t i = 0; i < std::min(count, 10); ++i)
    {
        EXPANSION_TEAM_ENTRY entry;
        entry.name = NAMES[i][0];
        entry.nickname = NAMES[i][1];
        entry.abbreviation = NAMES[i][2];
        entry.target_division = sub * 100 + (sl->divisions.count - 1);
        entries.push_back(entry);
    }
    clubs_before_expansion.clear();
    for (int32_t k = 0; k < db->players.count; ++k)
        if (const auto* p = static_cast<const PLAYER*>(db->players.items[k]); p != nullptr && p->team_id > 0)
            clubs_before_expansion[p->id] = p->team_id;
    const std::vector<TEAM*> made = league->expand_with_clubs(entries, true);
    for (const TEAM* team : made)
        expansion_club_ids.push_back(team->team_id);
    std::fprintf(stderr, "expansion: %zu clubs made in sub-league %d division %d, %d protected a club\n", made.size(),
                 sub, sl->divisions.count - 1, league->rules_protected_players);
}

// With KWEL_DECADE_EXPAND: each new club's season and the real runs of the men it ended
// with, and the men each club of the league lost to the new clubs (counted as the
// season ends, by the club each man was with before the expansion), with their real
// runs scored and allowed that year, to standard error (the new clubs are known by the
// ids the expansion gave them: the draft's end clears their expansion mark).
void print_expansion_clubs(int32_t year, int32_t league_id, int32_t world)
{
    if (clubs_before_expansion.empty())
        return;
    std::map<int32_t, std::vector<const PLAYER*>> lost;
    for (int32_t id : expansion_club_ids)
    {
        const TEAM* team = db->get_team(id);
        if (team == nullptr || team->deleted || team->league_id != league_id)
            continue;
        double scored = 0, allowed = 0;
        roster_real_runs(year, id, &scored, &allowed);
        int32_t men = 0;
        for (int32_t k = 0; k < db->players.count; ++k)
            if (const auto* p = static_cast<const PLAYER*>(db->players.items[k]); p != nullptr && p->team_id == id)
            {
                ++men;
                if (const auto at = clubs_before_expansion.find(p->id); at != clubs_before_expansion.end())
                    lost[at->second].push_back(p);
            }
        std::fprintf(stderr, "%d w%d expansion club %-4s played %3d-%3d %4d %4d, %d men, their real runs %4.0f %4.0f\n",
                     year, world, team->abbr.c_str(), team->record.w, team->record.l, team->batting_stats.r,
                     team->pitching_stats[0].r, men, scored, allowed);
    }
    for (const auto& [club_id, men] : lost)
    {
        const TEAM* club = db->get_team(club_id);
        double scored = 0, allowed = 0;
        std::string names;
        for (const PLAYER* p : men)
        {
            for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                    l->year == year)
                    scored += l->r;
            for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                    l->year == year)
                    allowed += l->r;
            names += std::string(" ") + p->historical_id.c_str();
        }
        std::fprintf(stderr, "%d w%d lost to expansion %-4s (league %d) %zu men, real runs %4.0f %4.0f:%s\n", year, world,
                     club != nullptr ? club->historical_id.c_str() : "-", club != nullptr ? club->league_id : 0,
                     men.size(), scored, allowed, names.c_str());
    }
}

// KWEL_DECADE_REOPEN=N saves the game after its N-th day and opens it again, as a user
// who quits and comes back ("Continue Game") has it.
bool reopen_by_knob()
{
    static int32_t days = 0;
    const int32_t after = bench_world_processes::env_int("KWEL_DECADE_REOPEN", 0);
    if (after <= 0 || ++days != after)
        return true;
    const std::string name = db->game_name.c_str();
    auto managers = [](const char* when)
    {
        for (int32_t m = 0; m < db->human_managers.count; ++m)
            if (const auto* h = static_cast<const HUMAN_MANAGER*>(db->human_managers.items[m]))
            {
                std::string control;
                for (int32_t a = 0; a < HUMAN_MANAGER_CONTROL_ASPECTS; ++a)
                    control += std::to_string(h->computer_control[a]) + std::to_string(h->vacation_computer_control[a]) + " ";
                const TEAM* club = db->get_team(h->team_id);
                std::fprintf(stderr, "%s: manager %d club %d (human %d) vacation %d current %d control %s\n", when, h->id,
                             h->team_id, club != nullptr ? club->human_id : -1, h->on_vacation,
                             db->current_manager == h ? 1 : 0, control.c_str());
            }
    };
    managers("before the save");
    if (!db->save_database(false))
        return false;
    reset_databases();
    db = new DATABASE(name.c_str());
    const bool opened = db->open_database();
    managers("opened again");
    std::fprintf(stderr, "saved after day %d and opened again: %s, %d players\n", days, opened ? "yes" : "no",
                 db->players.count);
    return opened;
}

// KWEL_DECADE_LEADERS=N (evidence): each world's N best batters by average (at least
// 3.1 plate appearances a scheduled game) and by home runs, played beside their real year
// (at-bats, average, home runs), to standard error.
void print_leaders(int32_t year, int32_t league_id, int32_t world)
{
    const int32_t n = bench_world_processes::env_int("KWEL_DECADE_LEADERS", 0);
    const LEAGUE* league = db->get_league(league_id);
    if (n <= 0 || league == nullptr)
        return;
    struct ROW
    {
        const PLAYER* p;
        double ab, h, hr, pa, real_ab, real_h, real_hr;
        std::string club;
    };
    std::vector<ROW> rows;
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr || p->is_deleted())
            continue;
        ROW row{p, 0, 0, 0, 0, 0, 0, 0, ""};
        for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == 1)
            {
                row.ab += l->ab, row.h += l->h, row.hr += l->hr, row.pa += l->ab + l->bb + l->hp + l->sf + l->sh;
                if (const TEAM* t = db->get_team(l->team_id))
                    row.club += std::string(row.club.empty() ? "" : "/") + t->abbr.c_str();
            }
        for (int32_t j = 0; j < p->real_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                l->year == year)
                row.real_ab += l->ab, row.real_h += l->h, row.real_hr += l->hr;
        if (row.ab > 0)
            rows.push_back(row);
    }
    auto print = [&](const char* what, const ROW& r)
    {
        std::fprintf(stderr, "%d w%d leader %s %-10s %-22s %-8s AB %3.0f AVG %.3f HR %2.0f  real AB %3.0f AVG %.3f HR %2.0f\n",
                     year, world, what, r.p->historical_id.c_str(), r.p->get_full_name(false).c_str(), r.club.c_str(),
                     r.ab, r.h / r.ab, r.hr, r.real_ab, r.real_ab > 0 ? r.real_h / r.real_ab : 0.0, r.real_hr);
    };
    const double qualified = 3.1 * league->rules_schedule_games_per_team;
    std::vector<ROW> by_average;
    for (const ROW& r : rows)
        if (r.pa >= qualified)
            by_average.push_back(r);
    std::sort(by_average.begin(), by_average.end(), [](const ROW& a, const ROW& b) { return a.h / a.ab > b.h / b.ab; });
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(by_average.size()); ++i)
        print("AVG", by_average[static_cast<size_t>(i)]);
    std::sort(rows.begin(), rows.end(), [](const ROW& a, const ROW& b) { return a.hr > b.hr; });
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(rows.size()); ++i)
        print("HR ", rows[static_cast<size_t>(i)]);
}

// KWEL_DECADE_PLAYTIME=1 (evidence): each day, where the real regulars' club games went
// (print_playing_time prints the sums as the season ends). A regular is a position player
// of 450 or more real at-bats for a club that year; his club is the league club he is on,
// else the club of his real line. Each game of that club he did not start is counted
// hurt, off its active roster, or on the bench, and a bench game as tired or rested and
// as the depth charts' starter somewhere or not; for the days he is a chart's starter, the
// share of the games his two utility men are due to take by their codes (1 / code each).
struct REGULARS_DAYS
{
    double games = 0, starts = 0, hurt = 0, off_roster = 0, bench_tired = 0, bench_rested_starter = 0,
           bench_not_starter = 0, utility_due = 0, starter_days = 0, bench_day_to_day = 0,
           bench_right_only = 0, bench_left_only = 0, off_roster_after_injury = 0;
};
REGULARS_DAYS regulars_days;
std::map<int32_t, double> off_roster_games;
std::map<int32_t, std::string> off_roster_where;

// KWEL_DECADE_VALUES ("sundbji01,faheybi01", evidence) prints on world 1's opening day what
// each named man's value is made of: his defence as the value counts it from his fielding
// ratings (infield, outfield and catcher parts and the one taken), his ratings value, the
// statistics part and its weight, his overall value as he stands and as his club judges
// him, his active-roster place and his real at-bats and games of the year.
void print_value_parts(int32_t year)
{
    const std::string names = env_text("KWEL_DECADE_VALUES");
    if (names.empty())
        return;
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr || p->historical_id.length() == 0 ||
            ("," + names + ",").find("," + std::string(p->historical_id.c_str()) + ",") == std::string::npos)
            continue;
        const FIELDING_RATINGS& f = p->fielding_ratings;
        const double infield =
            0.7 * f.infield_range + 0.1 * f.infield_error + 0.1 * f.infield_arm + 0.1 * f.turn_doubleplay;
        const double outfield = 0.8 * f.outfield_range + 0.12 * f.outfield_error + 0.08 * f.outfield_arm;
        const double catcher = 0.75 * f.catcher_arm + 0.25 * f.catcher_ability;
        const double defence = outfield <= infield && infield >= catcher   ? 1.7 * infield
                               : outfield <= catcher && infield <= catcher ? 2.0 * catcher + 5.0
                                                                           : 1.3 * outfield;
        double real_ab = 0, real_g = 0;
        for (int32_t j = 0; j < p->real_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                l->year == year)
                real_ab += l->ab, real_g += l->g;
        const TEAM* club = db->get_team(p->team_id);
        std::fprintf(stderr,
                     "%d VALUES %-10s pos %d team %s active %d real AB %.0f G %.0f | C arm %d ability %d (C %.0f IF %.0f "
                     "OF %.0f) defence %.0f | ratings %d stats part %d weight %d overall %d judged %d | contact %d "
                     "power %d eye %d\n",
                     year, p->historical_id.c_str(), p->position, club != nullptr ? club->historical_id.c_str() : "-",
                     club != nullptr && club->is_on_active_roster(p->id) ? 1 : 0, real_ab, real_g, f.catcher_arm,
                     f.catcher_ability, catcher, infield, outfield, defence, p->values.ratings_value,
                     p->values.stats_value, p->values.stats_mod, p->values.overall_value, p->team_values.overall_value,
                     p->batting_ratings_overall.contact, p->batting_ratings_overall.power,
                     p->batting_ratings_overall.eye);
    }
}

// The games a followed man started in the league's regular season so far, from his
// yearly lines (batting or pitching).
template <typename LINE>
int32_t starts_in_league(const PTRARRAY& lines, int32_t year, int32_t league_id)
{
    int32_t starts = 0;
    for (int32_t j = 0; j < lines.count; ++j)
        if (const auto* l = static_cast<const LINE*>(lines.items[j]);
            l->year == year && l->league_id == league_id && l->split_id == 1)
            starts += l->gs;
    return starts;
}

void follow_regulars_days(int32_t year, int32_t league_id)
{
    // The first season's regular season only: the regulars are that year's.
    if (env_text("KWEL_DECADE_PLAYTIME") != "1" || db->get_league(league_id) == nullptr ||
        db->get_league(league_id)->league_state != 2 || db->get_league(league_id)->season_year != year)
        return;
    struct LAST
    {
        int32_t club = 0, club_games = 0, starts = 0, hurt = 0;
    };
    static std::map<int32_t, LAST> last;
    static std::map<int32_t, int32_t> real_club;
    if (real_club.empty())
        for (int32_t k = 0; k < db->players.count; ++k)
            if (const auto* p = static_cast<const PLAYER*>(db->players.items[k]); p != nullptr && p->position != 1)
            {
                std::map<int32_t, double> ab;
                for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                    if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                        l->year == year)
                        ab[l->team_id] += l->ab;
                for (const auto& [team, n] : ab)
                    if (n >= 450)
                        real_club[p->id] = team;
            }
    for (const auto& [id, club_of_line] : real_club)
    {
        const PLAYER* p = db->get_player(id);
        if (p == nullptr)
            continue;
        const TEAM* now = db->get_team(p->team_id);
        const bool in_league = now != nullptr && !now->deleted && now->league_id == league_id && now->allstar_team == 0;
        const TEAM* club = in_league ? now : db->get_team(club_of_line);
        if (club == nullptr)
            continue;
        const int32_t starts = starts_in_league<BASIC_BATTING_STATS>(p->yearly_batting_records, year, league_id);
        LAST& was = last[id];
        if (was.club != club->team_id)
            was = LAST{club->team_id, club->record.g, starts, was.hurt};
        const int32_t games = club->record.g - was.club_games;
        const int32_t started = std::clamp(starts - was.starts, 0, std::max(games, 0));
        was.club_games = club->record.g;
        was.starts = starts;
        if (games <= 0)
            continue;
        regulars_days.games += games;
        regulars_days.starts += started;
        const double missed = games - started;
        bool chart_starter = false, right_starter = false, left_starter = false;
        double due = 0;
        const int32_t right_chart = club->uses_designated_hitter() ? 2 : 0;
        if (in_league)
            for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
                for (int32_t pos = 2; pos < TEAM_DEPTH_CHART_ENTRIES; ++pos)
                    if (const TEAM_DEPTH_CHART_ENTRY& e = club->depth_charts[chart][pos]; e.starter == id)
                    {
                        if (chart == right_chart && !right_starter)
                        {
                            for (const TEAM_DEPTH_PLACE* u : {&e.utility1, &e.utility2})
                                due += u->player_id != 0 && u->starts >= 2 ? 1.0 / u->starts : 0.0;
                            regulars_days.starter_days += games;
                            regulars_days.utility_due += games * std::min(due, 1.0);
                        }
                        right_starter = right_starter || chart == right_chart;
                        left_starter = left_starter || chart == right_chart + 1;
                        chart_starter = true;
                    }
        if (missed <= 0)
            continue;
        if (p->injury_is_injured && !p->injury_dtd_injury)
        {
            regulars_days.hurt += missed;
            was.hurt = 1;
        }
        else if (!in_league || !club->is_on_active_roster(id))
        {
            regulars_days.off_roster += missed;
            regulars_days.off_roster_after_injury += was.hurt ? missed : 0;
            off_roster_games[id] += missed;
            off_roster_where[id] = now == nullptr ? "no club" : !in_league ? "outside the league" : "off the active roster";
        }
        // The day's rest has been taken by now: a man who sat today has 150 points fewer
        // than he took into the game.
        else if (p->is_tired() ||
                 p->fatigue_points + 150 > 3 * p->age + 130 - p->personality_work_ethic / 10)
            regulars_days.bench_tired += missed;
        else if (p->injury_is_injured || p->dtd_injury_effect > 20)
            regulars_days.bench_day_to_day += missed;
        else if (right_starter != left_starter)
            (right_starter ? regulars_days.bench_right_only : regulars_days.bench_left_only) += missed;
        else if (chart_starter)
            regulars_days.bench_rested_starter += missed;
        else
            regulars_days.bench_not_starter += missed;
    }
}

// Whether a game line is of a regular-season game: the game lines are kept for spring
// training and the playoffs too, and the season's totals are of the regular season.
bool is_regular_season_line(int32_t game_id)
{
    const SCHEDULED_GAME* game = db->get_scheduled_game(game_id);
    return game != nullptr && game->game_type == GAME_TYPE_REGULAR_SEASON;
}

// KWEL_DECADE_ROTATION=1 (evidence): where the real rotation's starts went, and how the
// starters and the real relievers worked, for the first season of every world, to
// standard error. The real rotation is the men of 15 or more real starts for a club; each
// day of the regular season the club games he did not start are counted hurt (injured,
// not day to day), off the active roster, or on it. As the season ends: the starts, the
// innings and pitches a start (the real innings a start estimated as the endurance rating
// does, two innings for each relief game), complete games, the starters' share of all
// innings, and the real relievers' (40 or more real games, more than twice their starts)
// games and innings, played and real.
struct ROTATION_DAYS
{
    double games = 0, starts = 0, hurt = 0, off_roster = 0;
};
ROTATION_DAYS rotation_days;
std::map<int32_t, int32_t> rotation_off_roster; // games each real rotation man spent off his club's active roster
std::map<int32_t, int32_t> rotation_games;      // his club's games
std::map<int32_t, double> rotation_rated_era;   // the run average his ratings promise, on opening day

void follow_rotation_days(int32_t year, int32_t league_id)
{
    const LEAGUE* league = db->get_league(league_id);
    if (env_text("KWEL_DECADE_ROTATION") != "1" || league == nullptr || league->league_state != 2 ||
        league->season_year != year)
        return;
    struct LAST
    {
        int32_t club = 0, club_games = 0, starts = 0;
    };
    static std::map<int32_t, LAST> last;
    static std::map<int32_t, int32_t> real_club;
    if (real_club.empty())
        for (int32_t k = 0; k < db->players.count; ++k)
            if (const auto* p = static_cast<const PLAYER*>(db->players.items[k]); p != nullptr && p->position == 1)
            {
                std::map<int32_t, double> gs;
                for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
                    if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                        l->year == year)
                        gs[l->team_id] += l->gs;
                for (const auto& [team, n] : gs)
                    if (n >= 15)
                    {
                        real_club[p->id] = team;
                        // As his value reads it: a man rated to give a run average of 4.5
                        // or more counts as a starter no more (his value falls to about
                        // two thirds of a reliever's).
                        PITCHING_RATES rates;
                        p->pitching_ratings_to_rates(&rates, &p->pitching_ratings_overall, 0.298, 550, false);
                        rotation_rated_era[p->id] = rates.era;
                    }
            }
    for (const auto& [id, club_of_line] : real_club)
    {
        const PLAYER* p = db->get_player(id);
        if (p == nullptr)
            continue;
        const TEAM* now = db->get_team(p->team_id);
        const bool in_league = now != nullptr && !now->deleted && now->league_id == league_id && now->allstar_team == 0;
        const TEAM* club = in_league ? now : db->get_team(club_of_line);
        if (club == nullptr)
            continue;
        const int32_t starts = starts_in_league<BASIC_PITCHING_STATS>(p->yearly_pitching_records, year, league_id);
        LAST& was = last[id];
        if (was.club != club->team_id)
            was = LAST{club->team_id, club->record.g, starts};
        const int32_t games = club->record.g - was.club_games;
        const int32_t started = std::clamp(starts - was.starts, 0, std::max(games, 0));
        was.club_games = club->record.g;
        was.starts = starts;
        if (games <= 0)
            continue;
        rotation_days.games += games;
        rotation_days.starts += started;
        rotation_games[id] += games;
        if (started >= games)
            continue;
        if (p->injury_is_injured && !p->injury_dtd_injury)
            rotation_days.hurt += games - started;
        else if (!in_league || !club->is_on_active_roster(id))
        {
            rotation_days.off_roster += games - started;
            rotation_off_roster[id] += games - started;
        }
    }
}

void print_rotation_work(int32_t year, int32_t league_id, int32_t world)
{
    if (env_text("KWEL_DECADE_ROTATION") != "1")
        return;
    double men = 0, gs = 0, real_gs = 0, start_outs = 0, start_pitches = 0, real_start_outs = 0, cg = 0, real_cg = 0;
    double all_outs = 0, relievers = 0, rel_g = 0, real_rel_g = 0, rel_outs = 0, real_rel_outs = 0;
    double all_starts = 0, all_start_outs = 0, unknown_lines = 0, relief_games = 0, real_games = 0, real_starts = 0;
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr || p->position != 1)
            continue;
        PITCHING_STATS real;
        for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                l->year == year)
                real.add_basic(l);
        double played_gs = 0, played_g = 0, played_outs = 0, played_cg = 0, outs_in_starts = 0, pitches_in_starts = 0;
        for (int32_t j = 0; j < p->game_pitching_lines.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->game_pitching_lines.items[j]);
                l->year == year && l->league_id == league_id)
            {
                if (!is_regular_season_line(l->game_id))
                {
                    ++unknown_lines;
                    continue;
                }
                played_g += 1;
                played_outs += 3.0 * l->ip + l->ipf;
                if (l->gs)
                    played_gs += 1, outs_in_starts += 3.0 * l->ip + l->ipf, pitches_in_starts += l->pi,
                        played_cg += l->cg;
            }
        all_outs += played_outs;
        all_starts += played_gs;
        relief_games += played_g - played_gs;
        real_games += real.g;
        real_starts += real.gs;
        all_start_outs += outs_in_starts;
        if (real.gs >= 15)
        {
            ++men;
            gs += played_gs;
            real_gs += real.gs;
            start_outs += outs_in_starts;
            start_pitches += pitches_in_starts;
            real_start_outs += std::max(0.0, 3.0 * (real.ip - 2.0 * (real.g - real.gs)) + real.ipf);
            cg += played_cg;
            real_cg += real.cg;
        }
        if (real.g >= 40 && real.g > 2 * real.gs)
        {
            ++relievers;
            rel_g += played_g;
            real_rel_g += real.g;
            rel_outs += played_outs;
            real_rel_outs += 3.0 * real.ip + real.ipf;
        }
    }
    // World 1's real rotation men kept off the active roster for 30 games or more, with
    // their values and their club's active pitchers' lowest.
    if (world == 1)
        for (const auto& [id, off] : rotation_off_roster)
            if (const PLAYER* p = db->get_player(id); p != nullptr && off >= 30)
            {
                const TEAM* club = db->get_team(p->team_id);
                int32_t lowest = INT32_MAX, active_pitchers = 0;
                if (club != nullptr)
                    for (int32_t r = 0; r < TEAM_ROSTER_SIZE; ++r)
                        if (const PLAYER* q = db->get_player(club->active_roster[r]); q != nullptr && q->position == 1)
                            ++active_pitchers, lowest = std::min<int32_t>(lowest, q->values.overall_value);
                PITCHING_STATS real;
                for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
                    if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                        l->year == year)
                        real.add_basic(l);
                std::fprintf(stderr,
                             "%d w1 ROTATION off-roster %-10s %3d games, club %s, hurt %d, end %d capable %d overall %d "
                             "pitching %d talent %d stats part %d; real G %d GS %d IP %d ERA %.2f; club's active "
                             "pitchers %d, lowest overall %d\n",
                             year, p->historical_id.c_str(), off, club != nullptr ? club->historical_id.c_str() : "-",
                             static_cast<int>(p->injury_left), p->pitching_ratings_misc.endurance,
                             p->is_starter_capable(p->league_id) ? 1 : 0, p->values.overall_value,
                             p->values.pitching_value, p->values.talent_value, p->values.stats_value, real.g, real.gs,
                             real.ip, real.era, active_pitchers, lowest == INT32_MAX ? 0 : lowest);
            }
    // The clubs' doctors, whose healing ratings speed or slow every injury's days.
    if (world == 1)
    {
        int32_t clubs = 0, with_doctor = 0;
        double heal = 0;
        for (int32_t t = 0; t < db->teams.count; ++t)
            if (const auto* club = static_cast<const TEAM*>(db->teams.items[t]);
                club != nullptr && !club->deleted && club->allstar_team == 0 && club->league_id == league_id)
            {
                ++clubs;
                if (const COACH* doctor = db->get_coach(club->doctor))
                    ++with_doctor, heal += (doctor->heal_arms + doctor->heal_legs + doctor->heal_back +
                                            doctor->heal_other) / 4.0;
            }
        std::fprintf(stderr, "%d w1 ROTATION doctors: clubs %d, with a doctor %d, mean healing rating %.1f\n", year,
                     clubs, with_doctor, with_doctor > 0 ? heal / with_doctor : 0.0);
    }
    {
        // The real rotation by the run average their ratings promised on opening day.
        double men[2] = {}, games[2] = {}, off[2] = {};
        for (const auto& [id, era] : rotation_rated_era)
        {
            const int32_t k = era >= 4.5 ? 1 : 0;
            ++men[k];
            games[k] += rotation_games[id];
            off[k] += rotation_off_roster[id];
        }
        std::fprintf(stderr,
                     "%d w%d ROTATION rated below 4.50: men %.0f off-roster %.4f | rated 4.50 or more: men %.0f "
                     "off-roster %.4f\n",
                     year, world, men[0], games[0] > 0 ? off[0] / games[0] : 0, men[1],
                     games[1] > 0 ? off[1] / games[1] : 0);
    }
    const ROTATION_DAYS& d = rotation_days;
    const double missed = d.games - d.starts;
    std::fprintf(stderr,
                 "%d w%d ROTATION men %.0f GS a man %.1f real %.1f | club games not started: hurt %.4f off-roster "
                 "%.4f on the roster %.4f | IP a start %.2f real %.2f pitches %.1f CG a man %.2f real %.2f | "
                 "starters' IP share %.4f IP a start (all) %.2f | relievers %.0f G a man %.1f real %.1f IP a man "
                 "%.1f real %.1f | relief games a start %.2f real %.2f (game lines outside the regular season %.0f)\n",
                 year, world, men, men > 0 ? gs / men : 0, men > 0 ? real_gs / men : 0,
                 d.games > 0 ? d.hurt / d.games : 0, d.games > 0 ? d.off_roster / d.games : 0,
                 d.games > 0 ? (missed - d.hurt - d.off_roster) / d.games : 0, gs > 0 ? start_outs / gs / 3 : 0,
                 real_gs > 0 ? real_start_outs / real_gs / 3 : 0, gs > 0 ? start_pitches / gs : 0,
                 men > 0 ? cg / men : 0, men > 0 ? real_cg / men : 0, all_outs > 0 ? all_start_outs / all_outs : 0,
                 all_starts > 0 ? all_start_outs / all_starts / 3 : 0, relievers,
                 relievers > 0 ? rel_g / relievers : 0, relievers > 0 ? real_rel_g / relievers : 0,
                 relievers > 0 ? rel_outs / relievers / 3 : 0, relievers > 0 ? real_rel_outs / relievers / 3 : 0,
                 all_starts > 0 ? relief_games / all_starts : 0,
                 real_starts > 0 ? (real_games - real_starts) / real_starts : 0, unknown_lines);
}

// KWEL_DECADE_PLAYTIME=1 (evidence): who played, against who played in the real year, for
// each club and for the league, to standard error. Regulars are the men of 450 or more real
// at-bats for the club, part-timers the men of fewer than 250 real at-bats that year (men
// without a real line among them); the rotation the pitchers of 15 or more real starts for
// the club, relievers the pitchers with more real games than twice their starts. The
// played lines are the men's lines for that club; relief innings come from the game lines.
void print_playing_time(int32_t year, int32_t league_id, int32_t world)
{
    if (env_text("KWEL_DECADE_PLAYTIME") != "1")
        return;
    struct CLUB_TIME
    {
        double regulars = 0, regular_ab = 0, regular_real_ab = 0;
        double ab = 0, part_ab = 0, real_ab = 0, real_part_ab = 0;
        double starters = 0, starter_gs = 0, starter_real_gs = 0, gs = 0, outside_gs = 0;
        double relief_outs = 0, outs = 0, real_relief_outs = 0, real_outs = 0;
        double regular_games = 0, regular_real_games = 0;
    };
    std::map<int32_t, CLUB_TIME> clubs;
    auto in_league = [league_id](int32_t team_id)
    {
        const TEAM* t = db->get_team(team_id);
        return t != nullptr && !t->deleted && t->allstar_team == 0 && t->league_id == league_id;
    };
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        std::map<int32_t, std::array<double, 2>> real_bat, played_bat, real_games, played_games;
        double real_year_ab = 0;
        for (int32_t j = 0; j < p->real_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                l->year == year)
                real_bat[l->team_id][0] += l->ab, real_games[l->team_id][0] += l->g, real_year_ab += l->ab;
        for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == 1)
                played_bat[l->team_id][0] += l->ab, played_games[l->team_id][0] += l->g;
        const bool part_timer = real_year_ab < 250;
        if (p->position != 1)
        {
            for (const auto& [team, ab] : played_bat)
                if (in_league(team))
                {
                    CLUB_TIME& c = clubs[team];
                    c.ab += ab[0];
                    c.part_ab += part_timer ? ab[0] : 0;
                }
            for (const auto& [team, ab] : real_bat)
                if (in_league(team))
                {
                    CLUB_TIME& c = clubs[team];
                    c.real_ab += ab[0];
                    c.real_part_ab += part_timer ? ab[0] : 0;
                    if (ab[0] >= 450)
                    {
                        ++c.regulars;
                        c.regular_real_ab += ab[0];
                        c.regular_ab += played_bat[team][0];
                        c.regular_real_games += real_games[team][0];
                        c.regular_games += played_games[team][0];
                    }
                }
        }
        std::map<int32_t, std::array<double, 3>> real_pitch; // g, gs, outs
        for (int32_t j = 0; j < p->real_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->real_pitching_records.items[j]);
                l->year == year)
                real_pitch[l->team_id][0] += l->g, real_pitch[l->team_id][1] += l->gs,
                    real_pitch[l->team_id][2] += 3.0 * l->ip + l->ipf;
        std::map<int32_t, double> played_gs;
        for (int32_t j = 0; j < p->yearly_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == 1 && in_league(l->team_id))
            {
                played_gs[l->team_id] += l->gs;
                clubs[l->team_id].gs += l->gs;
                clubs[l->team_id].outs += 3.0 * l->ip + l->ipf;
            }
        for (int32_t j = 0; j < p->game_pitching_lines.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->game_pitching_lines.items[j]);
                l->year == year && l->league_id == league_id && l->gs == 0 && in_league(l->team_id) &&
                is_regular_season_line(l->game_id))
                clubs[l->team_id].relief_outs += 3.0 * l->ip + l->ipf;
        for (const auto& [team, line] : real_pitch)
        {
            if (!in_league(team))
                continue;
            CLUB_TIME& c = clubs[team];
            c.real_outs += line[2];
            if (line[0] > 2 * line[1])
                c.real_relief_outs += line[2];
            if (line[1] >= 15)
                ++c.starters, c.starter_real_gs += line[1], c.starter_gs += played_gs[team];
        }
        for (const auto& [team, gs] : played_gs)
        {
            const auto real = real_pitch.find(team);
            if (real == real_pitch.end() || real->second[1] < 15)
                clubs[team].outside_gs += gs;
        }
    }
    CLUB_TIME all;
    for (const auto& [team, c] : clubs)
    {
        const TEAM* t = db->get_team(team);
        double CLUB_TIME::* const fields[] = {
            &CLUB_TIME::regulars,     &CLUB_TIME::regular_ab,      &CLUB_TIME::regular_real_ab, &CLUB_TIME::ab,
            &CLUB_TIME::part_ab,      &CLUB_TIME::real_ab,         &CLUB_TIME::real_part_ab,    &CLUB_TIME::starters,
            &CLUB_TIME::starter_gs,   &CLUB_TIME::starter_real_gs, &CLUB_TIME::gs,              &CLUB_TIME::outside_gs,
            &CLUB_TIME::relief_outs,  &CLUB_TIME::outs,            &CLUB_TIME::real_relief_outs, &CLUB_TIME::real_outs,
            &CLUB_TIME::regular_games, &CLUB_TIME::regular_real_games};
        for (auto field : fields)
            all.*field += c.*field;
        if (world == 1)
            std::fprintf(stderr,
                         "%d w%d playtime %-4s regulars %2.0f AB %5.0f real %5.0f (G %4.0f real %4.0f) part-timers "
                         "%.3f real %.3f rotation %2.0f GS %3.0f real %3.0f, others' GS %3.0f; relief IP %.3f real "
                         "%.3f\n",
                         year, world, t != nullptr ? t->historical_id.c_str() : "?", c.regulars, c.regular_ab,
                         c.regular_real_ab, c.regular_games, c.regular_real_games, c.ab > 0 ? c.part_ab / c.ab : 0,
                         c.real_ab > 0 ? c.real_part_ab / c.real_ab : 0, c.starters, c.starter_gs, c.starter_real_gs,
                         c.outside_gs, c.outs > 0 ? c.relief_outs / c.outs : 0,
                         c.real_outs > 0 ? c.real_relief_outs / c.real_outs : 0);
    }
    std::fprintf(stderr,
                 "%d w%d PLAYTIME regulars %.0f AB a regular %.1f real %.1f (G %.1f real %.1f) part-timers %.4f "
                 "real %.4f rotation %.0f GS a starter %.1f real %.1f others' GS share %.4f relief IP %.4f real "
                 "%.4f\n",
                 year, world, all.regulars, all.regulars > 0 ? all.regular_ab / all.regulars : 0,
                 all.regulars > 0 ? all.regular_real_ab / all.regulars : 0,
                 all.regulars > 0 ? all.regular_games / all.regulars : 0,
                 all.regulars > 0 ? all.regular_real_games / all.regulars : 0, all.ab > 0 ? all.part_ab / all.ab : 0,
                 all.real_ab > 0 ? all.real_part_ab / all.real_ab : 0, all.starters,
                 all.starters > 0 ? all.starter_gs / all.starters : 0,
                 all.starters > 0 ? all.starter_real_gs / all.starters : 0, all.gs > 0 ? all.outside_gs / all.gs : 0,
                 all.outs > 0 ? all.relief_outs / all.outs : 0, all.real_outs > 0 ? all.real_relief_outs / all.real_outs : 0);
    // How many real regulars rate below a part-timer of their own club and real main
    // position on the ratings alone (values.ratings_value), as the season ends.
    {
        std::map<std::pair<int32_t, int32_t>, std::vector<std::pair<double, bool>>> by_place;
        for (int32_t k = 0; k < db->players.count; ++k)
        {
            auto* p = static_cast<PLAYER*>(db->players.items[k]);
            if (p == nullptr || p->position == 1 || !in_league(p->team_id))
                continue;
            double real_ab = 0, club_ab = 0;
            for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                    l->year == year)
                    real_ab += l->ab, club_ab += l->team_id == p->team_id ? l->ab : 0;
            const int32_t main = p->get_main_position_in_year(year);
            if (main < 2 || main > 10 || (club_ab < 450 && real_ab >= 250))
                continue;
            by_place[{p->team_id, main}].push_back({static_cast<double>(p->values.ratings_value), club_ab >= 450});
        }
        int32_t regulars = 0, below = 0;
        for (const auto& [place, men] : by_place)
            for (const auto& [value, regular] : men)
                if (regular)
                {
                    ++regulars;
                    bool lower = false;
                    for (const auto& [other, other_regular] : men)
                        lower = lower || (!other_regular && other > value);
                    below += lower ? 1 : 0;
                }
        std::fprintf(stderr, "%d w%d RATED regulars %d, of whom rated below a part-timer of their club and position %d\n",
                     year, world, regulars, below);
    }
    for (const auto& [id, n] : off_roster_games)
        if (const PLAYER* p = db->get_player(id); p != nullptr && n >= 15 && world == 1)
        {
            const TEAM* t = db->get_team(p->team_id);
            std::fprintf(stderr, "%d w%d off-roster regular %s %s: %.0f games, last %s (%s parent %d) age %d overall %d/%d\n",
                         year, world, p->historical_id.c_str(), p->get_last_name(), n,
                         off_roster_where[id].c_str(), t != nullptr ? t->historical_id.c_str() : "-",
                         t != nullptr ? static_cast<int>(t->parent_team_id) : -1, static_cast<int>(p->age),
                         p->values.overall_value, p->team_values.overall_value);
        }
    const REGULARS_DAYS& r = regulars_days;
    if (r.games <= 0)
        return; // a second season: the days were counted for the first only
    const double g = r.games;
    std::fprintf(stderr,
                 "%d w%d REGDAYS club games %.0f started %.4f hurt %.4f off-roster %.4f bench tired %.4f bench "
                 "rested chart-starter %.4f bench not chart-starter %.4f day-to-day %.4f starter vsR only %.4f vsL only "
                 "%.4f; utility due on chart-starter days %.4f; off-roster after an injury %.4f\n",
                 year, world, r.games, r.starts / g, r.hurt / g, r.off_roster / g, r.bench_tired / g,
                 r.bench_rested_starter / g, r.bench_not_starter / g, r.bench_day_to_day / g, r.bench_right_only / g,
                 r.bench_left_only / g,
                 r.starter_days > 0 ? r.utility_due / r.starter_days : 0.0, r.off_roster_after_injury / g);
}

// KWEL_DECADE_PITCHING ("relievers,endurance", evidence only) sets every league's use of
// relievers and pitcher endurance tendencies (-2 .. 2) before the first day, in place of
// those the era gave it: what the era's pitching rules make of the starters' and the
// relievers' innings.
void set_pitching_tendencies_by_knob()
{
    const std::vector<std::string> parts = databank_season::split(env_text("KWEL_DECADE_PITCHING"), ',');
    if (parts.size() != 2 || db == nullptr || db->world == nullptr)
        return;
    for (int32_t l = 0; l < db->world->leagues.count; ++l)
    {
        auto* league = static_cast<LEAGUE*>(db->world->leagues.items[l]);
        league->strategy_relievers = static_cast<int16_t>(std::clamp(std::atoi(parts[0].c_str()), -2, 2));
        league->strategy_pitcher_endurance = static_cast<int16_t>(std::clamp(std::atoi(parts[1].c_str()), -2, 2));
    }
}

// KWEL_DECADE_WEIGHTS ("w0,w1,w2,wr", evidence only) sets the world's weights of the
// computer's player evaluation (this year's statistics, last year's, the year before's,
// the ratings) before the first day, and has every man's statistics part made again
// under them: an imported league's clubs judge their men on opening day by the real
// seasons before the year, a man without them by his ratings alone.
void set_evaluation_weights_by_knob()
{
    const std::vector<std::string> parts = databank_season::split(env_text("KWEL_DECADE_WEIGHTS"), ',');
    if (parts.size() != 4 || db == nullptr || db->world == nullptr)
        return;
    for (size_t i = 0; i < 4; ++i)
        db->world->evaluation_weights[i] = static_cast<uint8_t>(std::clamp(std::atoi(parts[i].c_str()), 0, 100));
    for (int32_t k = 0; k < db->players.count; ++k)
        if (auto* p = static_cast<PLAYER*>(db->players.items[k]); p != nullptr && !p->is_deleted())
        {
            p->refresh_stats_values();
            p->calculate_values(nullptr, &p->values, false, false);
        }
}

// KWEL_DECADE_HIT_AND_RUN (-2 .. 2, evidence only) sets every league's Hit & Run tendency
// before the first day, after the import has rated the runners: -2 leaves the computer
// managers about no hit and run (the tendency's -5000 takes the base of the weight to
// nothing but the club's and the batter's own values), so the steals a year loses show
// what the runners going on the hit and run stole.
void set_hit_and_run_by_knob()
{
    const std::string knob = env_text("KWEL_DECADE_HIT_AND_RUN");
    if (knob.empty())
        return;
    const int16_t tendency = static_cast<int16_t>(std::clamp(std::atoi(knob.c_str()), -2, 2));
    for (int32_t l = 0; l < db->world->leagues.count; ++l)
        static_cast<LEAGUE*>(db->world->leagues.items[l])->strategy_hit_and_run = tendency;
}

// KWEL_DECADE_REAL_GAMES=1 (evidence only): between the import and Start Game, the
// league's games per team become the most games a club of the real year played, where
// that is fewer than the import's (1981, 1994, 1995): the ratings rebuild's durability
// (a regular of all but two of the schedule's games is hardly ever hurt) and the
// schedule then follow the season as it was played, against the import's by the year.
// KWEL_DECADE_XBH_MODS ("doubles,triples", evidence only) sets every league's doubles and
// triples modifiers before the first day: the engine draws a hit's kind from the batter's
// doubles and triples per hit, which his ratings give from his gap and speed alone, each
// times its modifier (1 in a first season). For one year at a time (KWEL_DECADE_YEARS):
// the real year's share of triples in its extra-base hits against the played one.
void set_extra_base_modifiers_by_knob()
{
    const std::vector<std::string> parts = databank_season::split(env_text("KWEL_DECADE_XBH_MODS"), ',');
    if (parts.size() != 2)
        return;
    for (int32_t l = 0; l < db->world->leagues.count; ++l)
    {
        auto* league = static_cast<LEAGUE*>(db->world->leagues.items[l]);
        league->league_totals_mod_d = std::atof(parts[0].c_str());
        league->league_totals_mod_t = std::atof(parts[1].c_str());
    }
}

// KWEL_DECADE_BLOCK_FICTIONAL=1 (evidence only) ticks the leagues' "Block fictional player
// from reaching majors", which the import leaves off: a club whose real season had fewer
// men than its active roster holds fills it with made players (an early year's clubs used
// 19 to 21 men), and they take the games its real men miss.
void set_block_fictional_by_knob()
{
    if (env_text("KWEL_DECADE_BLOCK_FICTIONAL") != "1")
        return;
    for (int32_t l = 0; l < db->world->leagues.count; ++l)
        static_cast<LEAGUE*>(db->world->leagues.items[l])->rules_block_fictional_players = true;
}

// KWEL_DECADE_KEEP_REGULARS (a number of real at-bats, evidence only) marks every position
// player with that many real at-bats or more for the league's clubs that year "must be
// active" before the first day, so that the computer's active-roster cut, which ranks by
// the values the short-line bands and the statistics blend give and not by the real
// season, keeps them; who of them starts is still the depth charts' choice.
void keep_regulars_by_knob(int32_t year)
{
    const int32_t at_bats = bench_world_processes::env_int("KWEL_DECADE_KEEP_REGULARS", 0);
    if (at_bats <= 0)
        return;
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        auto* p = static_cast<PLAYER*>(db->players.items[k]);
        if (p == nullptr || p->position == 1)
            continue;
        const TEAM* club = db->get_team(p->team_id);
        int32_t real = 0;
        for (int32_t j = 0; j < p->real_batting_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                l->year == year && club != nullptr && db->get_team(l->team_id) != nullptr &&
                db->get_team(l->team_id)->league_id == club->league_id)
                real += l->ab;
        if (real >= at_bats)
            p->must_be_active = 1;
    }
}

// KWEL_DECADE_ROOKIES=0 (evidence only) unticks the leagues' "Automatically Import
// Historical Rookies", which the import ticks for a year before 2005: the first-year
// draft then takes a pool of made players, as a league without that switch does, in
// place of the real men who first played the season after, whom the clubs sign in the
// draft and may call up at once.
void set_rookies_by_knob()
{
    if (env_text("KWEL_DECADE_ROOKIES") != "0")
        return;
    for (int32_t l = 0; l < db->world->leagues.count; ++l)
        static_cast<LEAGUE*>(db->world->leagues.items[l])->rules_historical_import_rookies = false;
}

void set_real_games_by_knob(const std::string& databank, int32_t year, int32_t league_id)
{
    if (env_text("KWEL_DECADE_REAL_GAMES") != "1" || db_new == nullptr)
        return;
    double most = 0;
    for (const databank_season::REAL_CLUB& club : databank_season::real_clubs(databank, year))
        most = std::max(most, club.wins + club.losses);
    LEAGUE* league = db_new->get_league(league_id);
    if (league != nullptr && most > 20 && most < league->rules_schedule_games_per_team)
    {
        std::fprintf(stderr, "%d: games per team %d -> %.0f\n", year, league->rules_schedule_games_per_team, most);
        league->rules_schedule_games_per_team = static_cast<uint16_t>(most);
    }
}

// KWEL_DECADE_BATTERY (evidence only) evens out the battery the runners meet before the
// first day, after the import has rated them: "arm" gives every man the made catchers'
// mean arm (historical_running::MADE_CATCHER_ARM), which the stealing fit rates every
// runner against, "hold=N" every pitcher a hold of N, both joined by a comma. What a
// year's steals move by shows what its catchers' and pitchers' spread gives its runners
// beyond what their ratings promise: the decision to run takes twice the arm above 150
// off on top of the arm itself, so a year of more strong arms runs less than its mean arm
// says.
void set_battery_by_knob()
{
    const std::string knob = env_text("KWEL_DECADE_BATTERY");
    if (knob.empty())
        return;
    const std::vector<std::string> parts = databank_season::split(knob, ',');
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        auto* p = static_cast<PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        for (const std::string& part : parts)
        {
            if (part == "arm")
                p->fielding_ratings.catcher_arm = static_cast<uint8_t>(historical_running::MADE_CATCHER_ARM);
            else if (part.rfind("hold=", 0) == 0 && p->position == 1)
                p->pitching_ratings_misc.hold = static_cast<uint8_t>(std::clamp(std::atoi(part.c_str() + 5), 1, 255));
        }
    }
}

// KWEL_DECADE_ARMS=1 (evidence): the catchers' mean arm weighed by each man's real games
// at catcher in the year, for all of them and by his age (26 or less, 27 to 30, 31 or
// more), so that the first day's and the season end's figures weigh the same men alike.
void print_catcher_arms_by_knob(int32_t year, int32_t world, const char* when)
{
    if (env_text("KWEL_DECADE_ARMS") != "1")
        return;
    constexpr int16_t CATCHER = 2;
    double arm[4] = {}, games[4] = {};
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const PLAYER* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        double g = 0;
        for (int32_t j = 0; j < p->real_fielding_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_FIELDING_STATS*>(p->real_fielding_records.items[j]);
                l->year == year && l->position == CATCHER)
                g += l->g;
        if (g <= 0)
            continue;
        const int group = p->age <= 26 ? 1 : p->age <= 30 ? 2 : 3;
        for (const int i : {0, group})
            arm[i] += g * p->fielding_ratings.catcher_arm, games[i] += g;
    }
    auto mean = [&](int i) { return games[i] > 0 ? arm[i] / games[i] : 0.0; };
    std::fprintf(stderr, "%d w%d catchers' arm %s: %.1f (%.0f G) | <=26 %.1f (%.0f) 27-30 %.1f (%.0f) >=31 %.1f (%.0f)\n",
                 year, world, when, mean(0), games[0], mean(1), games[1], mean(2), games[2], mean(3), games[3]);
}

// KWEL_DECADE_ARMS=1 (evidence) also prints, at the season's end, what the league's
// pitchers took off the steals: their mean hold and left-handers' share, weighed by the
// innings each pitched in the season played and by the steal attempts against him (the
// runners choose whom they run on), and hold / 2 + 50 x that share, which the stealing
// fit reckons at 55 off the throw to second (historical_running's PITCHERS_SHARE).
void print_pitcher_holds_by_knob(int32_t year, int32_t league_id, int32_t world)
{
    if (env_text("KWEL_DECADE_ARMS") != "1")
        return;
    double hold[2] = {}, left[2] = {}, weight[2] = {};
    for (int32_t k = 0; k < db->players.count; ++k)
    {
        const PLAYER* p = static_cast<const PLAYER*>(db->players.items[k]);
        if (p == nullptr)
            continue;
        for (int32_t j = 0; j < p->yearly_pitching_records.count; ++j)
            if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[j]);
                l->year == year && l->league_id == league_id && l->split_id == 1)
            {
                const double w[2] = {l->ip + l->ipf / 3.0, static_cast<double>(l->sb) + l->cs};
                for (int i = 0; i < 2; ++i)
                {
                    hold[i] += w[i] * p->pitching_ratings_misc.hold;
                    left[i] += p->throws == 2 ? w[i] : 0;
                    weight[i] += w[i];
                }
            }
    }
    if (weight[0] <= 0 || weight[1] <= 0)
        return;
    auto off = [&](int i) { return hold[i] / weight[i] / 2 + 50 * left[i] / weight[i]; };
    std::fprintf(stderr,
                 "%d w%d pitchers' hold by innings %.1f left %.3f off %.1f | by attempts %.1f left %.3f off %.1f\n",
                 year, world, hold[0] / weight[0], left[0] / weight[0], off(0), hold[1] / weight[1],
                 left[1] / weight[1], off(1));
}

int play_world(const std::string& databank, int32_t year, int32_t world)
{
    const std::string name = "historical_decades_" + std::to_string(year) + "_" + std::to_string(world);
    bench_new_world::prepare_folders(name.c_str());
    install_league_player_values(true);
    seed_random_generator(static_cast<uint32_t>(world));
    databank_season::SEASON_LINE line;
    std::string error;
    // KWEL_DECADE_INJURIES=0 plays the season with the world's injuries switched off, to
    // show what the injuries still running at the season's end take from the regulars.
    const char* injuries = std::getenv("KWEL_DECADE_INJURIES");
    const bool without_injuries = injuries != nullptr && std::string(injuries) == "0";
    auto switches = [without_injuries]
    {
        if (without_injuries && db != nullptr && db->world != nullptr)
            db->world->injuries_enabled = 0;
    };
    // KWEL_DECADE_SEASONS=2 plays on through the league's turn of the year and measures
    // the second season against its own real year (the year printed is the imported one);
    // 3 plays through two turns and measures the third.
    const int32_t seasons = std::clamp(bench_world_processes::env_int("KWEL_DECADE_SEASONS", 1), 1, 3);
    auto before_play = [switches, year, world]
    {
        switches();
        set_hit_and_run_by_knob();
        // KWEL_DECADE_TRADES=0 (evidence only): the league's clubs make no trades.
        if (env_text("KWEL_DECADE_TRADES") == "0")
            for (int32_t l = 0; l < db->world->leagues.count; ++l)
                static_cast<LEAGUE*>(db->world->leagues.items[l])->rules_trading = false;
        // KWEL_DECADE_DEVELOPMENT=0 (evidence only): the world's player development off.
        if (env_text("KWEL_DECADE_DEVELOPMENT") == "0")
            db->world->player_development_disabled = 1;
        // KWEL_DECADE_RETIRE=1 (evidence only): the league retires its men as they retired
        // in history (a league option the import leaves off).
        if (env_text("KWEL_DECADE_RETIRE") == "1")
            for (int32_t l = 0; l < db->world->leagues.count; ++l)
                static_cast<LEAGUE*>(db->world->leagues.items[l])->rules_retire_by_history = true;
        // KWEL_DECADE_SCOUTING (evidence only): "off" plays without the complete scouting
        // system, a number sets the world's scouting accuracy (-2 .. 2).
        if (const std::string scouting = env_text("KWEL_DECADE_SCOUTING"); scouting == "off")
            db->world->complete_scouting_system = 0;
        else if (!scouting.empty())
            db->world->scouting_accuracy = static_cast<int16_t>(std::atoi(scouting.c_str()));
        // KWEL_DECADE_DEFENCE_INFLUENCE (evidence only) sets the engine's weight of the
        // defence; 199 gives a league replaying its statistics the weight a league of
        // made players plays with at 100.
        if (const std::string influence = env_text("KWEL_DECADE_DEFENCE_INFLUENCE"); !influence.empty())
            get_engine_factors().GAME_DEFENSE_INFLUENCE = std::atoi(influence.c_str());
        // KWEL_DECADE_ERRORS_NATIVE (evidence only): the fielding percentage the engine's
        // imported fielders play at an errors modifier of 1; every league then plays its
        // first season with the modifier (1 - the year's percentage) / (1 - that value)
        // in place of the one the import gave it.
        if (const std::string native = env_text("KWEL_DECADE_ERRORS_NATIVE"); !native.empty())
        {
            std::string text;
            if (find_imported_era_line(db, year, &text))
            {
                const std::vector<std::string> f = split_historical_line(text);
                const double pct = f.size() > 18 ? std::atof(f[18].c_str()) : 0.0;
                const double base = 1.0 - std::atof(native.c_str());
                if (pct > 0 && pct < 1 && base > 0)
                    for (int32_t l = 0; l < db->world->leagues.count; ++l)
                        static_cast<LEAGUE*>(db->world->leagues.items[l])->league_totals_mod_errors =
                            (1.0 - pct) / base;
            }
        }
        set_evaluation_weights_by_knob();
        set_pitching_tendencies_by_knob();
        set_rookies_by_knob();
        set_extra_base_modifiers_by_knob();
        set_block_fictional_by_knob();
        keep_regulars_by_knob(year);
        set_battery_by_knob();
        finish_first_day();
        print_catcher_arms_by_knob(year, world, "on the first day");
        expand_by_knob(db->world->leagues.count > 0 ? static_cast<LEAGUE*>(db->world->leagues.items[0])->league_id : 0);
        if (env_text("KWEL_DECADE_DEFENCE") == "1" || env_text("KWEL_DECADE_POSITIONS") == "1")
            remember_start_fielding();
        if (env_text("KWEL_DECADE_CLUBS") == "1")
            remember_start_rosters(year);
    };
    auto after_import = [year, &databank](int32_t league_id)
    {
        follow_new_game_page(year, league_id);
        set_real_games_by_knob(databank, year, league_id);
    };
    // KWEL_DECADE_SPLITS=0 (evidence only) imports without the random L/R splits.
    auto set_options = [](HISTORICAL_IMPORT_OPTIONS& options)
    {
        if (env_text("KWEL_DECADE_SPLITS") == "0")
            options.random_splits = 0;
    };
    // KWEL_DECADE_WATCH names one man (evidence only): each day of world 1 that his club,
    // his place on its active roster or the league's state changes is printed.
    auto after_day = [world, year]
    {
        if (!reopen_by_knob())
        {
            std::fprintf(stderr, "%d w%d: the game was not saved and opened again\n", year, world);
            std::exit(1);
        }
        // On opening day (evidence, KWEL_DECADE_POSITIONS=1, world 1): each club's positions
        // that no man of its active roster had a real game at that year.
        static bool positions_opened = false;
        if (!positions_opened && world == 1 && env_text("KWEL_DECADE_POSITIONS") == "1" &&
            db->world->leagues.count > 0 && static_cast<const LEAGUE*>(db->world->leagues.items[0])->league_state == 2)
        {
            positions_opened = true;
            int32_t holes = 0, clubs = 0;
            for (int32_t id = 1; id <= db->teams.count; ++id)
            {
                const TEAM* team = db->get_team(id);
                const LEAGUE* league = team != nullptr && !team->deleted && team->allstar_team == 0
                                           ? db->get_league(team->league_id)
                                           : nullptr;
                if (league == nullptr || !league->historical_league)
                    continue;
                ++clubs;
                bool covered[10] = {};
                for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
                    if (const PLAYER* p = db->get_player(team->active_roster[i]))
                        for (int32_t j = 0; j < p->real_fielding_records.count; ++j)
                            if (const auto* l = static_cast<const BASIC_FIELDING_STATS*>(p->real_fielding_records.items[j]);
                                l->year == year && l->position >= 2 && l->position <= 9 && l->g > 0)
                                covered[l->position] = true;
                for (int32_t pos = 2; pos <= 9; ++pos)
                    if (!covered[pos])
                    {
                        ++holes;
                        std::fprintf(stderr, "%d w1 opening day %-4s has no man with real games at %d\n", year,
                                     team->historical_id.c_str(), pos);
                    }
            }
            std::fprintf(stderr, "%d w1 opening day: %d of %d clubs' positions have no man with real games there\n", year,
                         holes, clubs * 8);
        }
        // The turn of the year (evidence, KWEL_DECADE_TURN): the modifiers the preseason's
        // era step leaves, and what the second season plays with when the step is changed.
        static std::vector<double> modifiers_before;
        static std::array<double, 7> residual{};
        static uint8_t state_before = 255;
        if (const std::string turn = env_text("KWEL_DECADE_TURN"); !turn.empty() && db->world->leagues.count > 0)
        {
            LEAGUE* league = static_cast<LEAGUE*>(db->world->leagues.items[0]);
            double LEAGUE::* const fields[] = {
                &LEAGUE::league_totals_mod_h,           &LEAGUE::league_totals_mod_d,
                &LEAGUE::league_totals_mod_t,           &LEAGUE::league_totals_mod_hr,
                &LEAGUE::league_totals_mod_bb,          &LEAGUE::league_totals_mod_hp,
                &LEAGUE::league_totals_mod_k,           &LEAGUE::league_totals_mod_babip,
                &LEAGUE::league_totals_mod_errors,      &LEAGUE::league_totals_mod_sp_endurance,
                &LEAGUE::league_totals_mod_rp_endurance, &LEAGUE::league_totals_mod_groundballs,
                &LEAGUE::league_totals_mod_wild_pitches, &LEAGUE::league_totals_mod_passed_balls,
                &LEAGUE::league_totals_mod_balks,       &LEAGUE::league_totals_mod_sac_bunts,
                &LEAGUE::league_totals_mod_sac_flies,   &LEAGUE::league_totals_mod_sb_attempts,
                &LEAGUE::league_totals_mod_sb_success,  &LEAGUE::league_totals_mod_double_plays};
            // "off": the league's "Automatically adjust league totals modifiers" unticked
            // as its offseason begins (the options page does so when it ticks the
            // ratings rebuild), so that the turn takes the new year's reference totals
            // and keeps the modifiers the first season played with.
            if (turn == "off" && league->league_state == 4 && state_before != 4)
                league->rules_adjust_totals_modifiers = false;
            // As the offseason begins: what the season played against the year's own
            // reference totals (the part of the turn's change that is the league's
            // miss, not the coming year's).
            if (league->league_state == 4 && state_before != 4 && league->league_totals_ab > 0)
            {
                const BATTING_STATS& b = league->position_batting_totals[0];
                const double ab = league->league_totals_ab;
                auto per = [](double count, double at_bats) { return at_bats > 0 ? count / at_bats : 0.0; };
                const double in_play_ref = per(league->league_totals_h - league->league_totals_hr,
                                               ab - league->league_totals_k - league->league_totals_hr);
                const double in_play = per(b.h - b.hr, static_cast<double>(b.ab) - b.k - b.hr);
                auto ratio = [](double year, double played) { return played > 0 ? year / played : 0.0; };
                std::fprintf(stderr,
                             "%d w%d season %d played against its year's totals (year / played): babip %.3f hr %.3f "
                             "bb %.3f k %.3f (played bb %d ibb %d of %d ab)\n",
                             year, world, league->historical_year, ratio(in_play_ref, in_play),
                             ratio(per(league->league_totals_hr, ab), per(b.hr, b.ab)),
                             ratio(per(league->league_totals_bb, ab), per(b.bb, b.ab)),
                             ratio(per(league->league_totals_k, ab), per(b.k, b.ab)), b.bb, b.ibb, b.ab);
                // "residual": the batting modifiers' share of the turn that is the league's
                // own miss of the year it played, in the turn's own terms.
                residual = {ratio(in_play_ref, in_play),
                            ratio(per(league->league_totals_d, league->league_totals_h), per(b.d, b.h)),
                            ratio(per(league->league_totals_t, league->league_totals_h), per(b.t, b.h)),
                            ratio(per(league->league_totals_hr, ab), per(b.hr, b.ab)),
                            ratio(per(league->league_totals_bb, ab), per(b.bb, b.ab)),
                            ratio(per(league->league_totals_hp, ab), per(b.hp, b.ab)),
                            ratio(per(league->league_totals_k, ab), per(b.k, b.ab))};
            }
            if (league->league_state == 0 && state_before == 4)
            {
                // "keep": the modifiers of the first season; "totals": the new year's
                // reference totals beside the adjusted modifiers.
                if (turn == "keep")
                    for (size_t i = 0; i < modifiers_before.size(); ++i)
                        league->*fields[i] = modifiers_before[i];
                else if (turn == "totals")
                    league->import_historical_totals();
                // "residual": the new year's reference totals, and the first season's
                // batting modifiers moved only by what that season missed of its own year
                // (the ratings rebuild carries the change to the new year); the other
                // modifiers as the turn leaves them.
                else if (turn == "residual")
                {
                    league->import_historical_totals();
                    for (size_t i = 0; i < residual.size() && i < modifiers_before.size(); ++i)
                        if (residual[i] > 0)
                            league->*fields[i] = modifiers_before[i] * residual[i];
                        else
                            league->*fields[i] = modifiers_before[i];
                }
                std::fprintf(stderr,
                             "%d w%d turn %s: year %d totals AB %d HR %d mods h %.3f d %.3f hr %.3f bb %.3f k %.3f "
                             "errors %.3f sb-att %.3f sb-pct %.3f dp %.3f\n",
                             year, world, turn.c_str(), league->historical_year, league->league_totals_ab,
                             league->league_totals_hr, league->league_totals_mod_h, league->league_totals_mod_d,
                             league->league_totals_mod_hr, league->league_totals_mod_bb, league->league_totals_mod_k,
                             league->league_totals_mod_errors, league->league_totals_mod_sb_attempts,
                             league->league_totals_mod_sb_success, league->league_totals_mod_double_plays);
            }
            modifiers_before.clear();
            for (double LEAGUE::* field : fields)
                modifiers_before.push_back(league->*field);
            state_before = league->league_state;
        }
        // Every opening day (evidence, KWEL_DECADE_ROSTERS=1): the clubs' rosters.
        static bool in_season = false;
        const bool now_in_season = db->world->leagues.count > 0 &&
                                   static_cast<const LEAGUE*>(db->world->leagues.items[0])->league_state == 2;
        if (now_in_season && !in_season && !env_text("KWEL_DECADE_ROSTERS").empty())
            print_roster_health(year, world);
        // A second season's clubs are measured against the rosters they open it with.
        static int32_t openings = 0;
        if (now_in_season && !in_season && ++openings > 1 && env_text("KWEL_DECADE_CLUBS") == "1")
            remember_start_rosters(db->world->date.get_year());
        // KWEL_DECADE_CLUB_MEN: on the 1st and 15th of each month, that club's active roster,
        // its pitchers, its hurt men on it and its men without a databank id.
        if (!env_text("KWEL_DECADE_CLUB_MEN").empty() && (db->world->date.get_day() == 1 || db->world->date.get_day() == 15))
            for (int32_t id = 1; id <= db->teams.count; ++id)
                if (const TEAM* t = db->get_team(id);
                    t != nullptr && env_text("KWEL_DECADE_CLUB_MEN") == t->historical_id.c_str())
                {
                    int32_t active = 0, hurt = 0, pitchers = 0, emergency = 0;
                    for (int32_t k = 0; k < db->players.count; ++k)
                        if (const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
                            p != nullptr && !p->is_deleted() && t->is_on_active_roster(p->id))
                        {
                            ++active;
                            hurt += p->injury_left > 0 ? 1 : 0;
                            pitchers += p->position == 1 ? 1 : 0;
                            emergency += p->historical_id.c_str()[0] == 0 ? 1 : 0;
                        }
                    std::fprintf(stderr, "w%d %d-%02d-%02d club %s active %d (pitchers %d, hurt %d, no real id %d) count %d human %d\n", world,
                                 db->world->date.get_year(), db->world->date.get_month(), db->world->date.get_day(),
                                 t->historical_id.c_str(), active, pitchers, hurt, emergency, t->count_active_roster(), t->human_team);
                }
        // KWEL_DECADE_CLUB_MEN=TBA (evidence): as each regular season ends, that club's men
        // who batted or pitched for it, with their lines for it and whether they are still on
        // its active roster.
        if (!now_in_season && in_season && !env_text("KWEL_DECADE_CLUB_MEN").empty())
            for (int32_t k = 0; k < db->players.count; ++k)
            {
                const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
                if (p == nullptr || p->is_deleted())
                    continue;
                const int32_t season = db->world->date.get_year();
                for (int32_t j = 0; j < p->yearly_pitching_records.count; ++j)
                    if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[j]);
                        l->year == season && l->split_id == 1 && db->get_team(l->team_id) != nullptr &&
                        env_text("KWEL_DECADE_CLUB_MEN") == db->get_team(l->team_id)->historical_id.c_str())
                        std::fprintf(stderr, "%d w%d clubman %s P %-10s g %3d gs %3d ip %4d er %3d era %.2f now %d active %d hurt %d\n",
                                     season, world, env_text("KWEL_DECADE_CLUB_MEN").c_str(), p->historical_id.c_str(), l->g, l->gs,
                                     l->ip, l->er, l->ip > 0 ? 9.0 * l->er / l->ip : 0.0, p->team_id,
                                     db->get_team(l->team_id)->is_on_active_roster(p->id) ? 1 : 0, p->injury_left);
                for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
                    if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                        l->year == season && l->split_id == 1 && l->ab > 0 && db->get_team(l->team_id) != nullptr &&
                        env_text("KWEL_DECADE_CLUB_MEN") == db->get_team(l->team_id)->historical_id.c_str())
                        std::fprintf(stderr, "%d w%d clubman %s B %-10s pos %d ab %3d h %3d avg %.3f now %d active %d hurt %d\n",
                                     season, world, env_text("KWEL_DECADE_CLUB_MEN").c_str(), p->historical_id.c_str(), p->position,
                                     l->ab, l->h, static_cast<double>(l->h) / l->ab, p->team_id,
                                     db->get_team(l->team_id)->is_on_active_roster(p->id) ? 1 : 0, p->injury_left);
            }
        // As the regular season ends: the men the league drafted that year, what they
        // played in it, and whether their real careers had begun.
        if (!now_in_season && in_season && !env_text("KWEL_DECADE_ROSTERS").empty())
        {
            clubs_at_season_end.clear();
            for (int32_t k = 0; k < db->players.count; ++k)
                if (const auto* p = static_cast<const PLAYER*>(db->players.items[k]); p != nullptr && !p->is_deleted())
                    clubs_at_season_end[p->id] = p->team_id;
            const int32_t season = db->world->date.get_year();
            double drafted_work = 0, all_work = 0, drafted_ab = 0, all_ab = 0;
            int32_t drafted = 0, drafted_playing = 0, before_debut = 0;
            for (int32_t k = 0; k < db->players.count; ++k)
            {
                const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
                if (p == nullptr || p->is_deleted())
                    continue;
                double work = 0;
                for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
                    if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                        l->year == season && l->split_id == 1)
                        work += l->ab;
                const double at_bats = work;
                all_ab += at_bats;
                for (int32_t j = 0; j < p->yearly_pitching_records.count; ++j)
                    if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p->yearly_pitching_records.items[j]);
                        l->year == season && l->split_id == 1)
                        work += l->bf;
                all_work += work;
                if (p->draft_year != season)
                    continue;
                ++drafted;
                int32_t debut = 0;
                for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                    if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]))
                        debut = debut == 0 ? l->year : std::min<int32_t>(debut, l->year);
                if (work > 0)
                {
                    ++drafted_playing;
                    drafted_work += work;
                    drafted_ab += at_bats;
                    before_debut += debut > season ? 1 : 0;
                }
            }
            std::fprintf(stderr,
                         "%d w%d season %d ends: drafted that year %d, of whom played %d (%d before their real "
                         "debut), their share of the at-bats and batters faced %.4f (of the at-bats %.4f)\n",
                         year, world, season, drafted, drafted_playing, before_debut,
                         all_work > 0 ? drafted_work / all_work : 0.0, all_ab > 0 ? drafted_ab / all_ab : 0.0);
        }
        in_season = now_in_season;
        // On opening day (evidence, KWEL_DECADE_CLUBS=1): the regulars of 400 or more real
        // at-bats the clubs left off their active rosters, hurt or not.
        // KWEL_DECADE_CHARTS=2: on every season's opening day, not the first only.
        static int32_t opened = 0;
        const int32_t opening = db->world->date.get_year();
        if ((opened == 0 || (opened != opening && env_text("KWEL_DECADE_CHARTS") == "2")) &&
            env_text("KWEL_DECADE_CLUBS") == "1" && db->world->leagues.count > 0 &&
            static_cast<const LEAGUE*>(db->world->leagues.items[0])->league_state == 2)
        {
            opened = opening;
            int32_t regulars = 0, off = 0, hurt = 0;
            for (int32_t k = 0; k < db->players.count; ++k)
            {
                const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
                if (p == nullptr || p->position == 1)
                    continue;
                double real_ab = 0;
                for (int32_t j = 0; j < p->real_batting_records.count; ++j)
                    if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->real_batting_records.items[j]);
                        l->year == year)
                        real_ab += l->ab;
                if (real_ab < 400)
                    continue;
                const TEAM* club = db->get_team(p->team_id);
                ++regulars;
                if (club == nullptr || !club->is_on_active_roster(p->id))
                    ++(p->injury_left > 0 ? hurt : off);
            }
            if ((env_text("KWEL_DECADE_CHARTS") == "1" || env_text("KWEL_DECADE_CHARTS") == "2") && world == 1)
                print_opening_charts(year);
            if (world == 1)
                print_value_parts(year);
            std::fprintf(stderr, "%d w%d opening day %d-%02d-%02d of \"%s\": regulars %d, off the active roster unhurt %d, hurt %d\n",
                         year, world, db->world->date.get_year(), db->world->date.get_month(), db->world->date.get_day(),
                         static_cast<const LEAGUE*>(db->world->leagues.items[0])->name.c_str(), regulars, off, hurt);
        }
        follow_rotation_days(year, db->world->leagues.count > 0
                                       ? static_cast<const LEAGUE*>(db->world->leagues.items[0])->league_id
                                       : 0);
        follow_regulars_days(year, db->world->leagues.count > 0
                                       ? static_cast<const LEAGUE*>(db->world->leagues.items[0])->league_id
                                       : 0);
        const std::string watched = env_text("KWEL_DECADE_WATCH");
        if (watched.empty() || world != 1)
            return;
        static std::string last;
        for (int32_t k = 0; k < db->players.count; ++k)
            if (const auto* p = static_cast<const PLAYER*>(db->players.items[k]);
                p != nullptr && watched == p->historical_id.c_str())
            {
                const TEAM* club = db->get_team(p->team_id);
                const LEAGUE* league = club != nullptr ? db->get_league(club->league_id) : nullptr;
                char state[200];
                std::snprintf(state, sizeof state, "team %d (%s) league %d state %d active %d hurt %d", p->team_id,
                              club != nullptr ? club->historical_id.c_str() : "-", club != nullptr ? club->league_id : 0,
                              league != nullptr ? league->league_state : -1,
                              club != nullptr && club->is_on_active_roster(p->id) ? 1 : 0, static_cast<int>(p->injury_left));
                // With the values he is judged by (his own and as his club's coach sees him).
                if (last != state)
                    std::fprintf(stderr, "%s %d-%02d-%02d %s overall %d/%d vsR %d/%d vsL %d/%d offence %d/%d stats %d ratings %d bats %d\n",
                                 watched.c_str(), db->world->date.get_year(), db->world->date.get_month(),
                                 db->world->date.get_day(), state, p->values.overall_value,
                                 p->team_values.overall_value, p->values.overall_value_vsr,
                                 p->team_values.overall_value_vsr, p->values.overall_value_vsl,
                                 p->team_values.overall_value_vsl, p->values.offensive_value,
                                 p->team_values.offensive_value, p->values.stats_value, p->values.ratings_value, static_cast<int>(p->bats));
                if (last != state)
                    for (int32_t j = 0; j < p->yearly_batting_records.count; ++j)
                        if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[j]);
                            l->split_id == 1)
                            std::fprintf(stderr, "%s   yearly line %d level %d league %d team %d ab %d h %d g %d\n",
                                         watched.c_str(), l->year, l->level_id, l->league_id, l->team_id, l->ab, l->h,
                                         l->g);
                last = state;
            }
    };
    if (!databank_season::play_imported_season(databank, year, &line, &error, before_play, seasons, after_import,
                                               set_options, after_day))
    {
        std::fprintf(stderr, "%d world %d: %s\n", year, world, error.c_str());
        return 1;
    }
    std::ofstream out(result_file(year, world));
    out << line.runs << ' ' << line.home_runs << ' ' << line.steals << ' ' << line.correlation << ' ' << line.caught
        << ' ' << line.scored_correlation << ' ' << line.allowed_correlation << ' ' << line.errors << ' '
        << line.unearned << ' ' << line.part_timers << ' ' << line.real_part_timers << ' ' << line.regulars_short << ' '
        << line.lost_off_roster << ' ' << line.lost_injured << '\n';
    // What the running game was played with: the league's habit of running, its two
    // modifiers and the year it plays, the times on first and the catchers' arms.
    if (const LEAGUE* league = db->get_league(line.league_id))
        out << league->strategy_stealing << ' ' << league->league_totals_mod_sb_attempts << ' '
            << league->league_totals_mod_sb_success << ' ' << league->historical_year << ' ' << line.times_on_first
            << ' ' << line.catcher_arm << ' ' << line.real_catcher_arm << '\n';
    for (int g = 0; g < 3; ++g)
        out << line.group_home_runs[g] << ' ' << line.real_group_home_runs[g] << ' ' << line.group_at_bats[g] << ' '
            << line.real_group_at_bats[g] << ' ' << line.group_attempts[g] << ' ' << line.real_group_attempts[g] << ' ';
    for (double figure : line.pitchers_home_runs)
        out << figure << ' ';
    out << '\n';
    write_players(year + seasons - 1, line.league_id, players_file(year, world));
    write_positions(year + seasons - 1, line.league_id, positions_file(year, world), world);
    print_clubs(databank, year + seasons - 1, line.league_id, world);
    print_catcher_arms_by_knob(year + seasons - 1, world, "at the season's end");
    print_pitcher_holds_by_knob(year + seasons - 1, line.league_id, world);
    print_playing_time(year + seasons - 1, line.league_id, world);
    if (seasons == 1)
        print_rotation_work(year, line.league_id, world);
    print_defence(databank, year + seasons - 1, line.league_id, world);
    print_stealers(year + seasons - 1, line.league_id, world);
    print_runner_groups(year + seasons - 1, line.league_id, world);
    print_leaders(year + seasons - 1, line.league_id, world);
    print_expansion_clubs(year + seasons - 1, line.league_id, world);
    print_homers(databank, year + seasons - 1, line.league_id, world);
    print_run_line(databank, year + seasons - 1, line.league_id, world);
    std::error_code code;
    fs::remove_all(bench_new_world::folder_root(name.c_str()), code);
    return 0;
}

void BM_HistoricalDecades(benchmark::State& state)
{
    const std::string databank = databank_season::databank_folder(KWEL_SOURCE_DIR);
    if (databank.empty())
    {
        state.SkipWithError("the baseball databank is not here (set KWEL_BASEBALL_DATABANK to its folder)");
        return;
    }
    std::vector<int32_t> years;
    const char* named = std::getenv("KWEL_DECADE_YEARS");
    if (named != nullptr && named[0] != 0)
        for (const std::string& cell : databank_season::split(named, ','))
            years.push_back(std::atoi(cell.c_str()));
    else
        for (int32_t year = 1905; year <= 2015; year += 10)
            years.push_back(year);
    const int32_t worlds = bench_world_processes::env_int("KWEL_DECADE_WORLDS", 3);
    const int32_t jobs = bench_world_processes::env_int(
        "KWEL_DECADE_JOBS", static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency())));
    const int32_t seasons = std::clamp(bench_world_processes::env_int("KWEL_DECADE_SEASONS", 1), 1, 3);
    if (seasons > 1)
        std::printf("\nEach year imported and played into its %s season: the figures are %s.\n",
                    seasons == 2 ? "second" : "third", seasons == 2 ? "the next year's" : "those of the year after next");
    std::fflush(stdout); // before the worlds fork
    fs::create_directories(bench_new_world::folder_root("historical_decades_results"));
    for (auto _ : state)
    {
        // Every (year, world) pair is one process.
        const int32_t runs = static_cast<int32_t>(years.size()) * worlds;
        bench_world_processes::run(runs, jobs,
                                   [&](int32_t k)
                                   {
                                       const int32_t year = years[(k - 1) / worlds];
                                       return play_world(databank, year, (k - 1) % worlds + 1);
                                   });
    }
    print_world_spread(databank, years, worlds, seasons);
    std::printf("\n%-6s %7s %7s %6s %6s %6s %6s %6s %6s %6s %5s %6s %6s %6s %6s %6s %5s %5s %5s %5s %5s %5s %5s %5s %5s\n", "year", "R/G",
                "real", "", "HR/G", "real", "", "SB/G", "real", "", "corr", "ceil", "SB%", "real", "RS", "RA", "E/G", "real",
                "UR/G", "real", "PT", "real", "R<80", "off", "inj");
    for (int32_t year : years)
    {
        constexpr int FIGURES = 14;
        double sum[FIGURES] = {}, n = 0;
        std::vector<double> correlations;
        for (int32_t world = 1; world <= worlds; ++world)
        {
            std::ifstream in(result_file(year, world));
            double v[FIGURES] = {};
            if (in >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5] >> v[6] >> v[7] >> v[8] >> v[9] >> v[10] >> v[11] >>
                v[12] >> v[13])
            {
                for (int k = 0; k < FIGURES; ++k)
                    sum[k] += v[k];
                correlations.push_back(v[3]);
                ++n;
            }
        }
        if (n == 0)
        {
            std::printf("%-6d no world finished\n", year);
            continue;
        }
        const databank_season::SEASON_LINE real = databank_season::real_line(databank, year + seasons - 1);
        const double real_figures[3] = {real.runs, real.home_runs, real.steals};
        const double band[3] = {0.05, 0.10, 0.10};
        std::printf("%-6d", year);
        for (int k = 0; k < 3; ++k)
        {
            const double mean = sum[k] / n;
            // A season past the databank's last has no real year to be measured against.
            if (real_figures[k] <= 0)
            {
                std::printf(" %6.3f %6s %6s  ", mean, "-", "-");
                continue;
            }
            const double off = mean / real_figures[k] - 1;
            std::printf(" %6.3f %6.3f %+5.1f%%%s", mean, real_figures[k], off * 100,
                        std::fabs(off) > band[k] ? "<<" : "  ");
        }
        const double corr = sum[3] / n;
        if (real.runs > 0)
            std::printf(" %5.2f%s %4.2f", corr, corr < 0.6 ? "<<" : "  ",
                        databank_season::luck_ceiling(databank, year + seasons - 1));
        else
            std::printf(" %5s   %4s", "-", "-");
        // The share of steals that made it, where the year counted those caught.
        auto share = [](double sb, double cs) { return sb + cs > 0 ? sb / (sb + cs) : 0.0; };
        const double mine = share(sum[2], sum[4]);
        if (real.caught > 0)
            std::printf(" %5.3f  %5.3f", mine, share(real.counted_steals, real.caught));
        else
            std::printf(" %5.3f      -", mine);
        // How the clubs' runs scored and allowed per game follow the real ones.
        std::printf(" %6.2f %6.2f", sum[5] / n, sum[6] / n);
        // Errors and the unearned runs they let in, against the real year's.
        std::printf(" %5.2f %5.2f %5.2f %5.2f", sum[7] / n, real.errors, sum[8] / n, real.unearned);
        // The part-timers' share of the batting, played and real.
        std::printf(" %5.2f %5.2f", sum[9] / n, sum[10] / n);
        // The regulars short of their real at-bats, and where their lost at-bats went.
        std::printf(" %5.2f %5.2f %5.2f  (%d worlds", sum[11] / n, sum[12] / n, sum[13] / n, static_cast<int>(n));
        // The worlds' own correlations, min / median / max: one world's is a season's luck.
        std::sort(correlations.begin(), correlations.end());
        std::printf(", corr %.2f/%.2f/%.2f)\n", correlations.front(), correlations[correlations.size() / 2],
                    correlations.back());
    }
    // The running game: what a steal was tried from (times on first) and against (the
    // catchers' arm, where they caught in the replay and where they caught for real),
    // the attempts per time on first and the share safe beside the real year's, and the
    // league's habit of running and its two modifiers as the season ended.
    std::printf("\n%-6s %5s %6s %6s %5s %6s %6s %6s %6s %6s %6s %6s\n", "year", "tend", "attmod", "sucmod", "hyear",
                "1B/G", "real", "att/1B", "real", "arm", "realC", "n");
    for (int32_t year : years)
    {
        constexpr int FIGURES = 7;
        double sum[FIGURES] = {}, sb = 0, cs = 0, n = 0;
        for (int32_t world = 1; world <= worlds; ++world)
        {
            std::ifstream in(result_file(year, world));
            double v[14] = {}, w[FIGURES] = {};
            if (in >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5] >> v[6] >> v[7] >> v[8] >> v[9] >> v[10] >> v[11] >>
                    v[12] >> v[13] &&
                in >> w[0] >> w[1] >> w[2] >> w[3] >> w[4] >> w[5] >> w[6])
            {
                for (int k = 0; k < FIGURES; ++k)
                    sum[k] += w[k];
                sb += v[2], cs += v[4], ++n;
            }
        }
        if (n == 0)
            continue;
        const databank_season::SEASON_LINE real = databank_season::real_line(databank, year + seasons - 1);
        const double tof = sum[4] / n;
        std::printf("%-6d %5.1f %6.3f %6.3f %5.0f %6.3f %6.3f %6.4f ", year, sum[0] / n, sum[1] / n, sum[2] / n,
                    sum[3] / n, tof, real.times_on_first, tof > 0 ? (sb + cs) / n / tof : 0.0);
        if (real.caught > 0 && real.counted_first > 0)
            std::printf("%6.4f", (real.counted_steals + real.caught) / real.counted_first);
        else
            std::printf("%6s", "-");
        std::printf(" %6.1f %6.1f %6d\n", sum[5] / n, sum[6] / n, static_cast<int>(n));
    }
    // Who hit the home runs and who ran: home runs per 550 at-bats, share of the league's
    // at-bats and steal attempts per time on first, played and real, of the regulars (250
    // or more real at-bats), the part-timers and the pitchers; and the home runs allowed
    // per 550 at-bats against of the pitchers of 400 or more real at-bats against (stHR)
    // and of the rest (rpHR), played and real.
    std::printf("\n%-6s %6s %6s %5s %5s %6s %6s   %6s %6s %5s %5s %6s %6s   %6s %6s %5s %5s   %6s %6s %6s %6s\n", "year", "regHR",
                "real", "AB%", "real", "att/1B", "real", "ptHR", "real", "AB%", "real", "att/1B", "real", "pHR", "real",
                "AB%", "real", "stHR", "real", "rpHR", "real");
    for (int32_t year : years)
    {
        constexpr int FIGURES = 22;
        double sum[FIGURES] = {}, n = 0;
        for (int32_t world = 1; world <= worlds; ++world)
        {
            std::ifstream in(result_file(year, world));
            std::string skip;
            std::getline(in, skip);
            std::getline(in, skip);
            double v[FIGURES] = {};
            bool ok = true;
            for (int k = 0; k < FIGURES && ok; ++k)
                ok = static_cast<bool>(in >> v[k]);
            if (!ok)
                continue;
            for (int k = 0; k < FIGURES; ++k)
                sum[k] += v[k];
            ++n;
        }
        if (n == 0)
            continue;
        std::printf("%-6d", year);
        for (int g = 0; g < 3; ++g)
        {
            const double* v = sum + 6 * g;
            std::printf(" %6.2f %6.2f %5.3f %5.3f", v[0] / n, v[1] / n, v[2] / n, v[3] / n);
            if (g < 2)
                std::printf(" %6.4f %6.4f  ", v[4] / n, v[5] / n);
        }
        std::printf("   %6.2f %6.2f %6.2f %6.2f", sum[18] / n, sum[19] / n, sum[20] / n, sum[21] / n);
        std::printf("\n");
    }
    // Who fielded: by position, the share of the games played there by men with real
    // games there that year (over the worlds' games together), over all eight, and the
    // share played by men without a real fielding line that year (none).
    std::printf("\n%-6s %6s %6s %6s %6s %6s %6s %6s %6s   %6s %6s  (share of the games at each position played by "
                "men with real games there; none: by men without a real line)\n",
                "year", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "all", "none");
    for (int32_t year : years)
    {
        double played[10] = {}, by_real[10] = {}, by_unreal[10] = {};
        std::vector<double> shares; // each world's share over all eight positions
        int32_t n = 0;
        for (int32_t world = 1; world <= worlds; ++world)
        {
            std::ifstream in(positions_file(year, world));
            double v[24] = {};
            bool ok = true;
            for (int k = 0; k < 24 && ok; ++k)
                ok = static_cast<bool>(in >> v[k]);
            if (!ok)
                continue;
            double games = 0, real_games = 0;
            for (int32_t pos = 2; pos <= 9; ++pos)
            {
                const double* t = v + 3 * (pos - 2);
                played[pos] += t[0], by_real[pos] += t[1], by_unreal[pos] += t[2];
                games += t[0], real_games += t[1];
            }
            shares.push_back(games > 0 ? real_games / games : 0.0);
            ++n;
        }
        if (n == 0)
            continue;
        std::printf("%-6d", year);
        double all = 0, all_real = 0, all_unreal = 0;
        for (int32_t pos = 2; pos <= 9; ++pos)
        {
            std::printf(" %6.3f", played[pos] > 0 ? by_real[pos] / played[pos] : 0.0);
            all += played[pos], all_real += by_real[pos], all_unreal += by_unreal[pos];
        }
        std::sort(shares.begin(), shares.end());
        std::printf("   %6.3f %6.3f  (worlds' all %.3f/%.3f/%.3f)\n", all > 0 ? all_real / all : 0.0,
                    all > 0 ? all_unreal / all : 0.0, shares.front(), shares[shares.size() / 2], shares.back());
    }
    // The named men: min / median / max over the worlds of each figure, and the real one.
    if (!env_text("KWEL_DECADE_PLAYERS").empty())
    {
        std::printf("\n%-6s %-10s %-14s %-14s %-14s %-14s   %4s %4s %4s %5s\n", "year", "player", "HR", "RBI", "K",
                    "IP", "rHR", "rRBI", "rK", "rIP");
        for (int32_t year : years)
            for (const std::string& wanted : databank_season::split(env_text("KWEL_DECADE_PLAYERS"), ','))
            {
                std::vector<double> played[4];
                double real[4] = {};
                for (int32_t world = 1; world <= worlds; ++world)
                {
                    std::ifstream in(players_file(year, world));
                    std::string id;
                    double f[8] = {};
                    while (in >> id >> f[0] >> f[1] >> f[2] >> f[3] >> f[4] >> f[5] >> f[6] >> f[7])
                        if (id == wanted)
                        {
                            for (int k = 0; k < 4; ++k)
                                played[k].push_back(f[k]), real[k] = f[4 + k];
                            break;
                        }
                }
                if (played[0].empty())
                    continue;
                std::printf("%-6d %-10s", year, wanted.c_str());
                for (std::vector<double>& v : played)
                {
                    std::sort(v.begin(), v.end());
                    char cell[40];
                    std::snprintf(cell, sizeof cell, "%.0f/%.0f/%.0f", v.front(), v[v.size() / 2], v.back());
                    std::printf(" %-14s", cell);
                }
                std::printf("   %4.0f %4.0f %4.0f %5.0f\n", real[0], real[1], real[2], real[3]);
            }
    }
    std::error_code code;
    fs::remove_all(bench_new_world::folder_root("historical_decades_results"), code);
}
BENCHMARK(BM_HistoricalDecades)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace
