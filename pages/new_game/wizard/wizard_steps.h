#pragma once
// What the league creation wizard does apart from its widgets: the order of the steps
// of each mode with their titles and buttons, the structure presets, what Cancel's
// "Yes" removes, what the last step builds on an open game, and the manager and year
// of the last page. Everything works on the database it is given, so it is tested
// without a screen.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "pages/new_game/new_game_setup.h"

class DATABASE;
class HUMAN_MANAGER;

enum WIZARD_MODE : int32_t
{
    WIZARD_MODE_NONE = 0,
    WIZARD_MODE_FICTIONAL = 1,
    WIZARD_MODE_STANDARD = 2,
    WIZARD_MODE_HISTORICAL = 3,
    WIZARD_MODE_TEMPLATE = 4,
};

enum WIZARD_PAGE : int32_t
{
    WIZARD_PAGE_MODE,
    WIZARD_PAGE_STRUCTURE,
    WIZARD_PAGE_STANDARD,
    WIZARD_PAGE_NAMES,
    WIZARD_PAGE_MINOR_LEAGUES,
    WIZARD_PAGE_DRAFT,
    WIZARD_PAGE_SCHEDULE,
    WIZARD_PAGE_PICTURES,
    WIZARD_PAGE_MANAGER,
    WIZARD_PAGE_READY,
    WIZARD_PAGE_HISTORICAL_DATABASE,
    WIZARD_PAGE_HISTORICAL_OPTIONS,
};

// How a step shows the wizard's buttons. "Previous Step": 0 hidden, 1 shown; "Cancel"
// and the next button as they are to be; an empty next caption hides the button.
struct WIZARD_STEP
{
    std::string title;
    WIZARD_PAGE page = WIZARD_PAGE_MODE;
    bool previous_shown = false;
    bool cancel_enabled = true;
    std::string next_caption;
    // Next on this step is the last step.
    bool last = false;
};

// The step of the mode; `on_creation` tells the game under creation from an open game.
WIZARD_STEP get_wizard_step(WIZARD_MODE mode, int32_t step, bool on_creation);
int32_t get_wizard_step_count(WIZARD_MODE mode);

// Presets 1 to 13 of the fictional structure; any other number leaves no sub-league.
constexpr int32_t WIZARD_STRUCTURE_PRESETS = 13;
const char* get_structure_preset_caption(int32_t preset);
void set_structure_preset(NEW_LEAGUE_STRUCTURE* structure, int32_t preset);

// Cancel's "Yes": the league and every league below it go. On the game under creation
// they are destroyed; on an open game they are flagged removed and the players and
// coaches they brought are deleted with them, so a later save holds none of them.
void remove_wizard_league(DATABASE* game, int32_t league_id, bool on_creation);

// The last step on an open game: the league (and its minor leagues) gets parks,
// rosters, schedules, its inaugural draft and logos in the running world.
void finish_wizard_league(DATABASE* game, int32_t league_id);

// The last page's manager: the database's first human manager, or one made from the
// profile the program keeps for the next manager.
HUMAN_MANAGER* get_wizard_manager(DATABASE* game);

// The starting year as typed on the last page, brought into 1800 .. 3000 (a text
// without digits keeps `current`).
int32_t clamp_wizard_year(const char* text, int32_t current);
