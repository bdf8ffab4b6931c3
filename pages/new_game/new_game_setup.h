#pragma once
// What the new game page does to the game under creation, apart from its widgets: the
// starting year with everything dated that follows it, the standard league rows and
// their builders, the fictional and minor leagues, the checks before a start and the
// name check of the game. All of it works on the given database (the page passes
// `db_new`), so it is tested without a screen.
//
// Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data_io/creation/league_structure.h"
#include "platform/calendar_date.h"
#include "platform/kwel_string.h"

class DATABASE;
class LEAGUE;

// The shape of a league being set up on the new game page and in the wizard: the same
// record that builds a fictional league.
using NEW_LEAGUE_STRUCTURE = LEAGUE_STRUCTURE;

// Two sub-leagues of two divisions with four teams each; the other division slots 2.
void reset_structure(NEW_LEAGUE_STRUCTURE* structure);
// The league's own shape (all 0 without the league); divisions past the record's 50
// and sub-leagues past its two are left out, remaining slots of a sub-league are 2.
void read_structure(const LEAGUE* league, NEW_LEAGUE_STRUCTURE* structure);

// The starting year field. The dates the year moves are taken once, when editing of
// the field starts (a league added later, when the next edit first sees it); every
// edit then sets them from that snapshot, so typing a year
// digit by digit ends exactly where setting it at once would. A text without digits,
// or a year before 1800, changes nothing; a year after 3000 counts as 3000. A year on
// the other side of the reserve clause's line than the world's gives each league the
// year decides its era's "Hold Draft" tick; a year on the same side leaves the ticks as
// the user left them.
class START_YEAR_EDIT
{
  public:
    // `own_draft_ticks`: the leagues' own "Hold Draft" ticks an earlier field of the same
    // page knew (by league id), so that a page built again keeps them.
    explicit START_YEAR_EDIT(DATABASE* game, const std::map<int32_t, bool>& own_draft_ticks = {});
    // Applies the typed text; answers the year now in the world.
    int32_t apply(const char* text);
    // The year the typed text stands for, or 0 when it is not one to apply.
    static int32_t parse_year(const char* text);
    // Takes the leagues just built (by id) with their own draft ticks and gives them
    // the era's tick of the world's year.
    void take_new_leagues(const std::vector<int32_t>& built);
    // The leagues' own draft ticks as this field knows them, for the next field.
    std::map<int32_t, bool> own_draft_ticks() const;

  private:
    struct LEAGUE_DATES
    {
        int32_t league_id = 0;
        CALENDAR_DATE dates[5];
        // The opening day the league asks for: its day and month stay, its year is the
        // typed one, and the season's start follows it as the options tab's own edit
        // of the date makes it follow.
        CALENDAR_DATE preferred_start;
        int16_t historical_year = 0;
        // The league's own tick as it was first seen, the one it takes again outside the
        // reserve clause.
        bool drafts = false;
    };
    struct EVENT_DATE
    {
        int32_t index = 0;
        CALENDAR_DATE date;
        KWEL_STRING text;
    };
    // Takes the dates of the leagues not seen yet as they stand.
    void remember_new_leagues();

    DATABASE* game = nullptr;
    int32_t old_year = 0;
    CALENDAR_DATE world_date;
    std::vector<LEAGUE_DATES> leagues;
    std::map<int32_t, bool> known_draft_ticks;
    std::vector<int16_t> game_years;
    std::vector<EVENT_DATE> events;
};

// One row of "Add Standard Leagues": its caption and the leagues it builds, in order.
struct STANDARD_LEAGUE_ROW
{
    const char* caption;
    const int32_t* league_ids;
    int32_t count;
};
constexpr int32_t STANDARD_LEAGUE_ROW_COUNT = 10;
const STANDARD_LEAGUE_ROW& get_standard_league_row(int32_t index);
// Checked when the row's first league exists.
bool is_standard_row_present(DATABASE* game, int32_t index);
// Builds the row's leagues that are not there yet (the table's ids are fixed, so an id
// taken by another league is never built twice), renames their clubs when real names
// are not kept, and answers the first id of the row.
// The built leagues take the era's draft tick of the world's year, through the page's
// year field when it is being edited (so that it knows their own ticks).
int32_t add_standard_row(DATABASE* game, int32_t index, bool keep_real_team_names,
                         START_YEAR_EDIT* year_edit = nullptr);
// Removes every league of the row (deleted).
void remove_standard_row(DATABASE* game, int32_t index);

// The default fictional league (two sub-leagues of two divisions of four teams); its id.
// It takes the era's draft tick as a standard row's leagues do.
int32_t add_default_fictional_league(DATABASE* game, START_YEAR_EDIT* year_edit = nullptr);
// Minor leagues below the parent with the given shape: command 10 builds levels 2 to 6
// (answers the parent's id), commands 11 to 21 one league of level command - 11 (its id).
int32_t add_minor_leagues(DATABASE* game, int32_t parent_id, int32_t command,
                          const NEW_LEAGUE_STRUCTURE& shape);

// The outcome of the checks before a start: empty text when every check passed.
struct NEW_GAME_PROBLEM
{
    std::string text;
    int32_t help_id = 0;
    bool failed() const { return !text.empty(); }
};
// The checks before a new game starts, in their order; the first failure is answered.
// Some correct what they look at (an impossible year becomes 1800, a mistyped
// confirmation empties both password texts, each league examined gets its start date
// in the starting year) and those corrections stay.
NEW_GAME_PROBLEM check_new_game(DATABASE* game);
// The name check of a start: the title may become a folder name, and no saved game has
// that folder yet.
NEW_GAME_PROBLEM check_new_game_name(const char* title);
// A league the setup shows (not marked deleted), by its position in the world's list.
std::vector<LEAGUE*> get_included_leagues(DATABASE* game);
// The button text of a league in the included-leagues list.
std::string make_league_list_caption(const LEAGUE& league);
