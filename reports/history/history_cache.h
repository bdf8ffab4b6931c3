#pragma once
// Every player's season lines and career lines of one league's history, totalled once
// and kept for as long as a report run lasts, so that each of the section's many
// leaderboard pages is a sort of lines already added up rather than a walk over every
// player's records. Outside a run a cache serves one page and is dropped. Main thread
// only.
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

class LEAGUE;
class PLAYER;

// One row of a leader list: whose line, its years and its value, and the innings and
// outs a career innings total is written with.
struct HISTORY_LEADER_ROW
{
    PLAYER* player = nullptr;
    int32_t player_id = 0;
    int32_t first_year = 0;
    int32_t last_year = 0;
    double value = 0.0;
    int32_t ip = 0;
    int32_t ipf = 0;
};

class HISTORY_CACHE
{
  public:
    explicit HISTORY_CACHE(LEAGUE* league);
    ~HISTORY_CACHE();
    HISTORY_CACHE(const HISTORY_CACHE&) = delete;
    HISTORY_CACHE& operator=(const HISTORY_CACHE&) = delete;

    int32_t get_league_id() const { return league_id; }
    // Whether the cache keeps lines of the category (the leaderboards' player codes).
    static bool holds_category(int32_t category);
    // The first `limit` entries of the league's single-season list (sub-league all) or
    // career list of the category at the position, best first, with the qualification,
    // the order and the tie order of LEAGUE::get_single_season_leaders and
    // LEAGUE::build_career_leader_list. Empty for a category the cache does not hold.
    void get_leaders(std::vector<HISTORY_LEADER_ROW>* rows, int32_t category, int32_t position,
                     bool single_season, int32_t limit);

    // Every player with a batting or pitching season line for the club, in the game's
    // order, deleted ones included as the club's season pages take them: all clubs are
    // found in one walk over the players, so that each of a club's many season pages
    // asks only its own players about the year.
    const std::vector<PLAYER*>& get_players_of_team(int32_t team_id);

    struct LINES;

  private:
    LINES& lines_of(int32_t family, int32_t position, bool single_season);

    int32_t league_id = 0;
    LEAGUE* league = nullptr;
    // Built on first use: three families of season lines and careers by position.
    std::vector<std::unique_ptr<LINES>> built;
    // Retired players whose records could not be read, each logged once.
    std::set<int32_t> unreadable;
    bool teams_walked = false;
    std::unordered_map<int32_t, std::vector<PLAYER*>> players_of_team;
};

// While one lasts, get_history_cache keeps each league's cache for the next page.
class HISTORY_CACHE_RUN
{
  public:
    HISTORY_CACHE_RUN();
    ~HISTORY_CACHE_RUN();
    HISTORY_CACHE_RUN(const HISTORY_CACHE_RUN&) = delete;
    HISTORY_CACHE_RUN& operator=(const HISTORY_CACHE_RUN&) = delete;
};

// The run's cache of the league, built on first use; null outside a run.
HISTORY_CACHE* get_history_cache(LEAGUE* league);
// Drops every kept cache (tests, and a game closed mid-run).
void reset_history_caches();
