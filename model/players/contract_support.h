#pragma once
// Small look-ups shared by the contract code of players: leagues taken with their
// parent, value thresholds, salary steps and the class a pitcher is paid as.
#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

namespace contract_support
{
// The league, or its parent when it has one; null when either is missing.
LEAGUE* find_league_with_parent(int32_t league_id);
// The club's league taken with its parent; null without club or league.
LEAGUE* find_club_league(const TEAM* team);
TEAM* find_team(int32_t team_id);
// The league's value level of a position code (0..13); 0 outside.
int32_t get_threshold(const LEAGUE* league, int32_t code);
// The code a player is judged in by thresholds: his position, or his role as a pitcher.
int32_t get_threshold_code(const PLAYER& player);
// Down to a multiple of the step (a step below 1 counts as 1).
int64_t cut_to_step(int64_t amount, int64_t step);
// The salary band 0..7 of a league.
int64_t get_salary_band(const LEAGUE& league, int32_t grade);
// The salary of the running contract's current year when it is a major league
// contract, else 0.
int32_t get_current_salary(const PLAYER& player);
struct PITCHING_USE;
// Starter 11, reliever 12 or closer 13 by his use in the league's season (or the one
// before); without games by his endurance and role. Every yearly pitching line before
// index first_line is of a season before the league's (a caller that knows where his
// earlier seasons end; the league's season is not looked for among them). season_before,
// when given, is his use of the season before, summed by a caller that already walked
// his lines, instead of his whole career being walked for it.
int32_t get_pitcher_class(const PLAYER& player, const LEAGUE& league, int32_t first_line = 0,
                          const PITCHING_USE* season_before = nullptr);
// The fielding position 2..9 of the most games in the year's records (ties to the
// lower number); 0 without fielding games. Every yearly fielding line before index
// first_line is of a year before year.
int32_t get_most_fielded_position(const PLAYER& player, int32_t year, int32_t first_line = 0);
// Whether he is paid and judged as a pitcher.
bool is_rated_as_pitcher(const PLAYER& player);
// A club whose mail a person reads: run by a person, or the current manager's club.
bool is_watched_club(const TEAM* team);
// Pitching games, starts and saves of a year's overall records (every league and club).
struct PITCHING_USE
{
    int32_t g = 0;
    int32_t gs = 0;
    int32_t s = 0;
    int32_t ip = 0;
};
// Lines before index first_line are of other years.
PITCHING_USE total_pitching_use(const PLAYER& player, int32_t year, int32_t first_line = 0);
// Plate appearances of a year's overall records.
int32_t total_plate_appearances(const PLAYER& player, int32_t year);
} // namespace contract_support
