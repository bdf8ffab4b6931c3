#pragma once
// What recording a game into a player's statistics needs to know about the leagues, the
// schedule, the clubs and the world settings. These live in the open game and the game
// engine, above the player record, so they are asked through this seam: the database
// and the engine install the real answers; the defaults know no league and keep every
// record.
#include <cstdint>

class PLAYER;
class SCHEDULED_GAME;

// The world settings that trim career records ("Keep career L/R splits", "Keep career
// fielding stats", "Keep career posts. stats").
enum CAREER_STATS_SETTING : int32_t
{
    CAREER_KEEP_SPLITS = 0,
    CAREER_KEEP_FIELDING = 1,
    CAREER_KEEP_POSTSEASON = 2,
};
// Their values.
constexpr int32_t CAREER_KEEP_NONE = 0;
constexpr int32_t CAREER_KEEP_MAJOR_LEAGUES = 1;
constexpr int32_t CAREER_KEEP_ALL = 2;

struct GAME_RECORDING_LOOKUP
{
    // The league's current season year; 0 when unknown.
    int32_t (*get_league_season_year)(int32_t league_id) = nullptr;
    // The league's LEAGUE_LEVEL; 0 when unknown.
    int32_t (*get_league_level)(int32_t league_id) = nullptr;
    // Whether the league exists.
    bool (*league_exists)(int32_t league_id) = nullptr;
    // The league's stats_detail (0 no game lines, 1 game lines, 2 and up also plate
    // appearances).
    int32_t (*get_stats_detail)(int32_t league_id) = nullptr;
    // The scheduled game of an id; null when there is none.
    const SCHEDULED_GAME* (*get_scheduled_game)(int32_t game_id) = nullptr;
    // The league of a club; 0 when there is no such club.
    int32_t (*get_team_league_id)(int32_t team_id) = nullptr;
    // The throwing hand of the pitcher the batter now faces: 1 right, 2 left, 0 none.
    int32_t (*get_opposing_pitcher_throws)(const PLAYER* batter) = nullptr;
    // A CAREER_STATS_SETTING's value (CAREER_KEEP_...).
    int32_t (*get_career_stats_setting)(int32_t which) = nullptr;
};

void install_game_recording_lookup(const GAME_RECORDING_LOOKUP& lookup);
void reset_game_recording_lookup();

// The installed answers, with the defaults when a function is not installed.
namespace game_recording
{
int32_t get_league_season_year(int32_t league_id);
int32_t get_league_level(int32_t league_id);
bool league_exists(int32_t league_id);
int32_t get_stats_detail(int32_t league_id); // default 3: keep everything
const SCHEDULED_GAME* get_scheduled_game(int32_t game_id);
int32_t get_team_league_id(int32_t team_id);
int32_t get_opposing_pitcher_throws(const PLAYER* batter);
int32_t get_career_stats_setting(int32_t which); // default CAREER_KEEP_ALL
// Counts the installations and resets: answers kept from the lookups hold only while
// it reads the same.
uint64_t get_installation_serial();
} // namespace game_recording
