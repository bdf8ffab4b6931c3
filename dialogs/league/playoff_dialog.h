#pragma once
// PLAYOFF_DIALOG: "Customize Playoffs", opened by the game setup page for one league.
// The upper page ticks the places of the final standings that qualify (any place of any
// division, and wild-card places per sub-league); the lower page pairs the first round
// and gives every round its name, series length and home/away pattern. Every control
// writes into the league's playoff settings at once; the dialog keeps only the working
// first-round bracket until "Confirm" stores it. "Reset & Cancel" returns the league to
// the playoffs its structure gives.
//
// Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"
#include "model/world/league_playoffs.h"

class DATABASE;
class LEAGUE;
class WM_BUTTON;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

// A qualified team as the league's bracket stores it: `value` the seed (seeding mode),
// `byte0` the sub-league, `byte1` the division (the division count for a wild card),
// `byte2` the place (255 for a wild card, 0 when seeded), `byte3` the wild-card number.
using PLAYOFF_TEAM_REF = CUSTOM_PLAYOFF_SERIES;

class PLAYOFF_DIALOG : public DIALOG_BASE
{
  public:
    enum : int32_t
    {
        CONFIRM_COMMAND = 0,
        RESET_COMMAND = 1,
        MODE_COMMAND = 2,
        ROUND_NAME_COMMAND = 3,        // + round 0 .. 49
        QUALIFIER_COMMAND = 100000,    // + 10 sub-league + 100 row + 10000 place index
        QUALIFIER_LAST = 999999,
        LENGTH_COMMAND = 1000000,      // + round
        PATTERN_COMMAND = 2000000,     // + round
        SLOT_COMMAND = 3000000,        // + first-round slot 0 .. 1023
    };
    static constexpr int32_t HELP_ID = 1028;
    // Check boxes offered per row, and rows (divisions and the wild-card row) per
    // sub-league: what the league's qualifier table holds.
    static constexpr int32_t MAX_PLACES = PLAYOFF_ROUNDS;
    static constexpr int32_t MAX_ROWS = PLAYOFF_SLOT_ROWS;
    static constexpr int32_t MAX_SLOTS = 2 * PLAYOFF_SERIES_ROWS;

    PLAYOFF_DIALOG(LEAGUE* league, DATABASE* database);
    ~PLAYOFF_DIALOG() override;

    // The upper page: false without the league.
    bool setup_qualifiers();
    // The lower page: false while the number of qualified teams is not a power of two.
    bool setup_bracket();
    // The round count, the references and the first-round slots from the ticked places.
    void compute_matchups();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command);

    // The league edited, or null once it is gone from the database.
    LEAGUE* get_league() const;
    // How many check boxes a row of a sub-league offers, and how many rows it has (its
    // divisions, then the wild-card row when it has more teams than divisions).
    int32_t count_places(int32_t sub_league, int32_t row) const;
    int32_t count_rows(int32_t sub_league) const;

    int32_t league_id = 0;
    DATABASE* database = nullptr;
    WM_BUTTON* confirm_button = nullptr;
    WM_BUTTON* reset_button = nullptr;
    WM_SCRIPT* qualifier_page = nullptr;
    WM_SCRIPT* bracket_page = nullptr;
    bool rebuild_qualifiers = false;
    bool rebuild_bracket = false;
    std::array<int16_t, MAX_SLOTS> bracket_slots{};
    std::vector<PLAYOFF_TEAM_REF> team_refs;
    // The grids of the last builds (children of the pages); null before.
    WM_GRID* qualifier_grid = nullptr;
    WM_GRID* bracket_grid = nullptr;
};

// What a bracket slot shows for a reference: "AL Ea #1", "AL WC #2", "AL Seed #3".
std::string make_playoff_team_label(const LEAGUE& league, const PLAYOFF_TEAM_REF& reference);
// The texts of the home/away patterns of a series length (empty for a length no
// series has).
std::vector<const char*> get_playoff_pattern_texts(int32_t length);
