#pragma once
// The ratings tables that show players as one scout sees them: the team ratings and
// potential ratings reports, the league's rookie draft pool and its free agents pages.
// They share the scout's title, the order of the rows (by name), the row idiom (LINE
// "1", "2" ... over the written rows) and six row formats. A row shows the scout's view
// of the player for the time of the row only: his stored shown ratings are put back
// afterwards, so writing a page changes nothing the game saves.
#include <cstdint>
#include <functional>

#include "model/players/player_ratings.h"
#include "platform/kwel_string.h"

class PAGE_PRINT;
class PLAYER;
class PTRARRAY;
class TEMPLATES_ENGINE;

// The stored shown ratings of one player, put back when the keeper goes: a row shows
// the scout's view and leaves the record as it was.
class SHOWN_RATINGS_KEEPER
{
  public:
    explicit SHOWN_RATINGS_KEEPER(PLAYER* player);
    ~SHOWN_RATINGS_KEEPER();
    SHOWN_RATINGS_KEEPER(const SHOWN_RATINGS_KEEPER&) = delete;
    SHOWN_RATINGS_KEEPER& operator=(const SHOWN_RATINGS_KEEPER&) = delete;

  private:
    PLAYER* player_;
    BATTING_RATINGS batting_overall_, batting_vsr_, batting_vsl_, batting_talent_;
    BATTING_MISC_RATINGS batting_misc_;
    PITCHING_RATINGS pitching_overall_, pitching_vsr_, pitching_vsl_, pitching_talent_;
    PITCHING_MISC_RATINGS pitching_misc_;
    FIELDING_RATINGS fielding_;
    RUNNING_RATINGS running_;
};

enum SCOUTED_ROW_FORMAT : int32_t
{
    SCOUTED_ROW_CURRENT_BATTING = 0,
    SCOUTED_ROW_CURRENT_PITCHING,
    SCOUTED_ROW_FIELDING,
    SCOUTED_ROW_FIELDING_POSITIONS,
    SCOUTED_ROW_POTENTIAL_BATTING,
    SCOUTED_ROW_POTENTIAL_PITCHING,
};

// The scout a page shows: the id itself when it names a coach, else -1 (the league-wide
// scouting body).
int32_t get_report_scout_id(int32_t scout_id);
// The prefix followed by the scout's name: "VSA" for -1 or an id that names no coach,
// otherwise the coach's first and last name. Plain text: the caller escapes it.
KWEL_STRING get_scouted_title(const char* prefix, int32_t scout_id);

// Something a page adds to each row of its own (the free agents' team and mark); it
// runs after the format's placeholders are set, with the scout's view still on.
using SCOUTED_ROW_EXTRA = std::function<void(TEMPLATES_ENGINE* line, PLAYER* player)>;

// One table: the header's text (its placeholders set by the caller), a row per player in
// name order (the list is sorted in place), the footer's text. Missing templates leave
// their part out.
KWEL_STRING make_scouted_ratings_table(TEMPLATES_ENGINE* header, TEMPLATES_ENGINE* line,
                                       TEMPLATES_ENGINE* footer, SCOUTED_ROW_FORMAT format, PTRARRAY* players,
                                       int32_t scout_id, const SCOUTED_ROW_EXTRA& extra = nullptr);
// Who of a club's players a table lists: who is not a pitcher, who is, or everyone.
enum SCOUTED_TABLE_PLAYERS : int32_t
{
    SCOUTED_TABLE_BATTERS = 0,
    SCOUTED_TABLE_PITCHERS,
    SCOUTED_TABLE_EVERYONE,
};
struct SCOUTED_TABLE_KIND
{
    SCOUTED_ROW_FORMAT format;
    SCOUTED_TABLE_PLAYERS players;
};
bool is_in_scouted_table(const PLAYER* player, SCOUTED_TABLE_PLAYERS players);

// What make_scouted_ratings_table shows (without an extra of the page) in each of the
// tables of those players, folded into the print of a page that may be left as it
// stands, no row filled: each table of its players in name order follows from it. The
// list is sorted in place.
void add_scouted_players_to_print(PAGE_PRINT& print, PTRARRAY* players, int32_t scout_id,
                                  const SCOUTED_TABLE_KIND* tables, int32_t count);
