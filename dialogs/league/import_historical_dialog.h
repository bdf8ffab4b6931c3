#pragma once
// IMPORT_HISTORICAL_DIALOG: the options of an import from the historical database (the
// season year, the bases of the current, potential and fielding ratings, the random
// left/right splits, the limits below which hitters and pitchers are adjusted or
// weakened and, by mode, a player id or a team of the season). Every control writes at
// once into the historical import options of the database it was given; the opener
// runs the import when its confirm button fires. Modes: 0 a whole league (the new game
// page), 1 one player (the league transactions page), 2 one team (the league
// configuration page).
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"

class DATABASE;
class WM_GRID;
struct HISTORICAL_IMPORT_OPTIONS;

// The command numbers of the dialog's own controls.
enum IMPORT_HISTORICAL_COMMAND : int32_t
{
    IMPORT_HISTORICAL_YEAR = 1,
    IMPORT_HISTORICAL_POTENTIAL = 2,
    IMPORT_HISTORICAL_ADJUST_HITTERS = 3,
    IMPORT_HISTORICAL_WEAKEN_HITTERS = 4,
    IMPORT_HISTORICAL_ADJUST_PITCHERS = 5,
    IMPORT_HISTORICAL_WEAKEN_PITCHERS = 6,
    IMPORT_HISTORICAL_SPLITS = 7,
    IMPORT_HISTORICAL_KEEP_STATS = 8,
    IMPORT_HISTORICAL_PLAYER_ID = 9,
    IMPORT_HISTORICAL_HISTORY = 11,
    IMPORT_HISTORICAL_REFRESH_TEAMS = 12,
    IMPORT_HISTORICAL_TEAM = 13,
    IMPORT_HISTORICAL_CURRENT = 14,
    IMPORT_HISTORICAL_FIELDING = 15,
};

constexpr int32_t IMPORT_HISTORICAL_HELP_ID = 1013;

// What one control reports: its text (fields), its chosen value (lists) or its state
// (check boxes).
struct IMPORT_HISTORICAL_INPUT
{
    const char* text = "";
    int32_t value = 0;
    bool checked = false;
};

class IMPORT_HISTORICAL_DIALOG : public DIALOG_BASE
{
  public:
    struct TEAM_ENTRY
    {
        std::string label;     // "1998 New York Yankees"
        std::string team_code; // "NYA"
    };

    IMPORT_HISTORICAL_DIALOG(DATABASE* settings, int32_t import_mode, const char* title, const char* confirm_caption,
                             intptr_t confirm_owner, intptr_t confirm_code, const char* cancel_caption,
                             intptr_t cancel_owner, intptr_t cancel_code, WM_CALLBACK callback);
    ~IMPORT_HISTORICAL_DIALOG() override;

    bool setup();
    // The teams of the season in historical_import_year from the folder's Teams.csv;
    // none when it cannot be read. The choice is cleared.
    void load_team_list();
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command);
    WM_RESULT_CODE monitor() override;

    // Writes one control's report into the options; a season year the dialog holds at
    // 1871 comes back in *shown (empty when the field keeps what was typed).
    static void apply(HISTORICAL_IMPORT_OPTIONS& options, int32_t mode, int32_t command,
                      const IMPORT_HISTORICAL_INPUT& input, int32_t* selected_team, std::string* shown);

    int32_t import_mode = 0;
    int32_t selected_team = -1;
    std::vector<TEAM_ENTRY> team_entries;
    DATABASE* settings = nullptr;
    WM_GRID* grid = nullptr;
    bool refresh_needed = false;
};

// Installs the import of one historical player that the league transactions page
// offers: the player the dialog in its player mode named, from the folder chosen, into
// the open game.
void install_historical_player_import();
