#pragma once
// EXHIBITION_DIALOG: "Play Exhibition Game", behind the main menu's entry of that name.
// The user picks an away club and a home club, each from a league of his choice; "Play"
// adds an exhibition game of today at 19:00 to the schedule and plays it on the live
// game screen, which opens on "Options & Preview". A game that cannot be prepared is
// taken off the schedule again and the user is told.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"

class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;

class EXHIBITION_DIALOG : public DIALOG_BASE
{
  public:
    enum : int32_t
    {
        AWAY_LEAGUE_COMMAND = 0,
        HOME_LEAGUE_COMMAND = 1,
        AWAY_TEAM_COMMAND = 2,
        HOME_TEAM_COMMAND = 3,
        CANCEL_COMMAND = 4,
        PLAY_COMMAND = 5,
    };

    EXHIBITION_DIALOG();
    ~EXHIBITION_DIALOG() override;

    // The lists built again from the four choices, and Play enabled or not; true.
    bool setup();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command);

    // A list's new value: a league change drops the club chosen in the old league, and
    // an away club equal to the home club drops the home club.
    void choose(int32_t command, int32_t value);
    // Both clubs chosen, different, each in its chosen league.
    bool may_play() const;
    // The game added and handed to the live game screen; the page manager's result.
    WM_RESULT_CODE play();

    int32_t away_league_id = 0;
    int32_t home_league_id = 0;
    int32_t away_team_id = 0;
    int32_t home_team_id = 0;
    bool refresh_needed = false;
    WM_BUTTON* play_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
    WM_GRID* grid = nullptr;
    WM_LIST_BOX* lists[4] = {};
};

// The list entries of the dialog: the leagues that are not deleted ("name (level)") and
// a league's clubs by name then id, without the club `without`; (text, value) pairs.
std::vector<std::pair<std::string, int32_t>> get_exhibition_league_entries();
std::vector<std::pair<std::string, int32_t>> get_exhibition_team_entries(int32_t league_id, int32_t without);

// The dialog opened over the top area (the main menu's "Play Exhibition Game").
void open_exhibition_dialog();
// Registers the main menu's command for the dialog; the shell calls it once.
void register_exhibition_dialog();
