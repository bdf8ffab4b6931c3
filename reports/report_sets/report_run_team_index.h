#pragma once
// What the team statistics pages of one report run share: one walk of the active
// players gives every team the players who have played for it this season, and each
// such player's total with the team for a split is worked out once and reused by the
// pages of every column set. Outside a run (the team page, a link of the in-game
// browser) nothing is kept and each page collects and totals for itself.
#include <cstdint>

#include <unordered_map>
#include <vector>

class PLAYER;
class PTRARRAY;
class SCHEDULED_GAME;

// Opens the index for the run's lifetime; nested scopes share the outer one.
class REPORT_RUN_TEAM_INDEX_SCOPE
{
  public:
    REPORT_RUN_TEAM_INDEX_SCOPE();
    ~REPORT_RUN_TEAM_INDEX_SCOPE();
    REPORT_RUN_TEAM_INDEX_SCOPE(const REPORT_RUN_TEAM_INDEX_SCOPE&) = delete;
    REPORT_RUN_TEAM_INDEX_SCOPE& operator=(const REPORT_RUN_TEAM_INDEX_SCOPE&) = delete;

  private:
    bool opened_;
};

bool is_report_run_team_index_open();
// A number that differs for every run (an outermost scope) and is 0 outside one: what a
// page family keeps for the run's other pages is valid while it matches.
int64_t get_report_run_serial();

// Appends the team's players of this season (active, not retired, in database order)
// from the index; false, and nothing appended, when no index is open.
bool get_report_run_team_players(int32_t team_id, PTRARRAY* players);

// Sets *leagues to the leagues other than his own in whose spring games the player has
// a game line, in the order his lines first show them, from the walk of the active
// players the team pages' ask made: the player pages ask the same of his lines, and one
// walk of them per run is enough. False, and *leagues left alone, when the run has not
// walked him (no index open, no team page asked yet, or not an active player then).
bool get_report_run_spring_leagues(const PLAYER* player, std::vector<int32_t>* leagues);

// Appends every player of the database, retired ones included, who has a batting or
// pitching record with the team in the year, in database order, from one walk of the
// players per run and year; false, and nothing appended, when no index is open.
bool get_report_run_team_record_players(int32_t team_id, int32_t year, PTRARRAY* players);

// Sets the player's working batting (or pitching) total to his total with the team for
// the split (1 to 3 from the season records, any other code by period), from the run's
// store or worked out now and kept; without an open index it is worked out alone.
void fill_team_batting_total(PLAYER* player, int32_t team_id, int32_t split);
void fill_team_pitching_total(PLAYER* player, int32_t team_id, int32_t split);

// Sets *games to the world's scheduled games of the month of the year that are not
// deleted, in stored order: from one scan of the schedule per run, shared by every team's
// monthly pages, or from a scan now when no run is open.
void get_report_run_month_games(int32_t year, int32_t month, std::vector<const SCHEDULED_GAME*>* games);

// Counts for the benchmarks: walks of the active players, totals worked out, totals
// reused.
struct REPORT_RUN_TEAM_INDEX_COUNTS
{
    int64_t walks = 0;
    int64_t totalled = 0;
    int64_t reused = 0;
    int64_t schedule_scans = 0;
    int64_t record_walks = 0;
};
REPORT_RUN_TEAM_INDEX_COUNTS get_report_run_team_index_counts();

// What a page family makes once per run and key, for the run's other pages: a new run
// forgets what the last one made, and outside a run every call makes the value afresh.
// make(key, VALUE*) must fill the whole value.
template <class KEY, class VALUE> class REPORT_RUN_KEPT
{
  public:
    template <class MAKE> const VALUE& get(const KEY& key, MAKE&& make)
    {
        const int64_t serial = get_report_run_serial();
        if (serial != run_serial)
        {
            of_key.clear();
            run_serial = serial;
        }
        if (serial == 0)
        {
            make(key, &scratch);
            return scratch;
        }
        const auto found = of_key.find(key);
        if (found != of_key.end())
            return found->second;
        VALUE& value = of_key[key];
        make(key, &value);
        return value;
    }

  private:
    int64_t run_serial = 0;
    VALUE scratch;
    std::unordered_map<KEY, VALUE> of_key;
};
