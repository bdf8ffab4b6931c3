#pragma once
// The one order in which the leagues set up for a new game become a playable world:
// league rules, world data, eras, rosters, the first save and the game opened again
// from its folder, the second save of the big files, contracts and finances, league
// values (each affiliate taking its parent's reference totals, their modifiers and its
// strategy), the first scouting pass, hidden players, the computer managers, expectations
// and the human managers' set-up. The new game page, the league creation wizard, the
// quick-start maker and the tests' new world all build through it.
//
// It works on the open game (`db`): the caller has made the game under creation the
// open game, set its folder name, its game-open flag and its folder tree. Progress goes
// through the application's progress bar (app_hooks).
//
// Main thread only.
#include <cstdint>
#include <string>

class CALENDAR_DATE;
class DATABASE;
class LEAGUE;
class PLAYER;
class TEAM;

// The services the build calls, in its order. The defaults are the game's own; tests
// replace them with recording fakes. Every entry is always set.
struct NEW_WORLD_SERVICES
{
    void (*load_weather)(DATABASE* game);
    void (*create_missing_parks)(DATABASE* game);
    void (*create_schedules)(DATABASE* game);
    void (*create_inaugural_draft)(DATABASE* game);
    void (*read_league_eras)(DATABASE* game);
    void (*generate_fictional_teams)(DATABASE* game);
    // The game's folder tree and the report templates and pictures copied into it
    // (templates_only: the style sheet and template pictures alone).
    void (*copy_templates_and_images)(DATABASE* game, bool templates_only);
    // The whole game written into its folder; false when the save failed (the save
    // reported why).
    bool (*save_game)(DATABASE* game);
    // The saved game opened again from its folder, replacing `db`; false when it did
    // not open (`db` is then null and the caller owns nothing).
    bool (*reopen_game)();
    void (*create_missing_logos)(DATABASE* game);
    void (*generate_pictures)(DATABASE* game);
    // teams, players and faces written again.
    bool (*save_big_files)(DATABASE* game);
    void (*create_initial_contracts)(LEAGUE* league);
    void (*compute_team_finances)(LEAGUE* league);
    void (*compute_league_values)(LEAGUE* league);
    void (*scout_player)(PLAYER* player);
    void (*populate_nations)(DATABASE* game);
    void (*run_computer_manager)(TEAM* team);
};
NEW_WORLD_SERVICES& new_world_services();
void reset_new_world_services();

// Builds the world of the open game in the order above. False, with the step that
// failed in error (when given), when the first save, the reopening or the second save
// failed; the caller then gives up the new game and its folder.
bool build_new_world(std::string* error);

// A league added to the running world (the league creation wizard on an open game), with
// its affiliates, after its rosters were filled: what the build gives every league from
// the second save on (contracts and finances, its values with the affiliates in its
// environment, the first scouting pass, its clubs' computer managers, the players'
// expectations), for its teams and for its players and those made from
// first_new_player_slot on. The rest of the world is left as it is.
void set_up_added_league(DATABASE* game, int32_t league_id, int32_t first_new_player_slot);

// A person's birth date moved into the world's time with his age kept: with Y the
// world's year and A the age, 29 February becomes 28 February, a birthday on 1 January
// first lowers A by one, and the birth date becomes the same day and month of the year
// Y - 1 - A at midnight.
void move_birth_date_into_world(CALENDAR_DATE* birth_date, int16_t age, int32_t world_year);
// A top league's average attendance for a season of the given games per team, from the
// attendance of a 162-game season; 0 and 162 games keep it.
uint32_t scale_attendance_to_season(uint32_t attendance, int32_t games_per_team);
// Players scouted per step of the scouting pass's progress bar, and the bar's steps for
// a count of players (at least 1).
constexpr int32_t NEW_WORLD_SCOUTING_STEP = 50;
int32_t count_scouting_steps(int32_t players);
