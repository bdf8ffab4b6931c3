// The game setup page's picture jobs (the face generator's bulk runs, for every league or
// the page's league) and its team image resets. Each is a question first; its action
// runs the job, which shows its own progress and stops on ESC.
#include <cstdint>
#include <string>

#include "app/framework/person_face_tools.h"
#include "model/database/database.h"
#include "model/faces/face_picture_updates.h"
#include "model/faces/myfacegen.h"
#include "model/faces/rgba_texture.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "util/file_operations.h"

namespace game_setup_pictures_impl
{
// The names split into update_ and new_ kinds. run_job passes the force flag to the update_ kinds
// alone; a new_ kind takes just the league.
enum class JOB : uint8_t
{
    update_players,
    new_players,
    update_coaches,
    new_coaches,
    update_managers,
    new_managers,
};

// One job reached by two commands. run_picture_case answers ask with a question whose OK carries
// action, and runs the job when action comes in. It takes the first row that matches, so a number
// may stand only once across both columns of the table.
struct PICTURE_JOB
{
    int32_t ask;
    int32_t action;
    // True hands the page's league_id to the job, false hands it -1, which stands for every
    // league.
    bool this_league;
    JOB job;
    // Read for the update_ jobs only; the new_ rows keep it false because run_job does not look at
    // it there.
    bool force;
    int32_t help;
    // Passed through translate when the question opens, so this wording is also the lookup key: a
    // changed word here needs the same change in the translations.
    const char* text;
};

// The distance from ask to action differs by row (5063 leads to 5071, 5072 to 5073), so the action
// cannot be computed and has to be listed. Example: 5079 asks, its OK sends 5085, and that row
// runs update_players for the page's league without force.
constexpr PICTURE_JOB JOBS[] = {
    // Every league.
    {5063, 5071, false, JOB::update_players, false, 20000037,
     "This will update pictures for all players where necessary and will create all missing pictures!"},
    {5072, 5073, false, JOB::update_players, true, 20000037,
     "This will force an update for all player pictures and will create all missing pictures!"},
    {5062, 5070, false, JOB::new_players, false, 20000036,
     "This will overwrite all the fictional pictures of all players!"},
    {5058, 5068, false, JOB::update_coaches, false, 20000037,
     "This will update pictures for all coaches, scouts and managers where necessary and will create all missing "
     "pictures!"},
    {5065, 5066, false, JOB::update_coaches, true, 20000032,
     "This will force an update of all fictional pictures for all coaches, scouts and managers and will create all "
     "missing pictures!"},
    {5054, 5064, false, JOB::new_coaches, false, 20000031,
     "This will overwrite all the fictional pictures of all coaches, scouts and managers!"},
    {5059, 5069, false, JOB::update_managers, false, 20000035,
     "This will update fictional pictures for all human managers where necessary and will create all missing "
     "pictures!"},
    {5060, 5061, false, JOB::update_managers, true, 20000035,
     "This will force an update of all fictional pictures for all human managers and will create all missing "
     "pictures!"},
    {5055, 5067, false, JOB::new_managers, false, 20000033,
     "This will overwrite all the fictional pictures of all human managers!"},
    // The page's league.
    {5079, 5085, true, JOB::update_players, false, 20000043,
     "This will update pictures for all players in this league where necessary and will create all missing "
     "pictures!"},
    {5086, 5087, true, JOB::update_players, true, 20000043,
     "This will force an update for all player pictures in this league and will create all missing pictures!"},
    {5078, 5084, true, JOB::new_players, false, 20000042,
     "This will overwrite all the fictional pictures of all players in this league!"},
    {5076, 5081, true, JOB::update_coaches, false, 20000039,
     "This will update fictional pictures for all coaches, scouts and managers in this league where necessary and "
     "will create all missing pictures!"},
    {5088, 5089, true, JOB::update_coaches, true, 20000039,
     "This will force an update of the fictional pictures for all coaches, scouts and managers in this league and "
     "will create all missing pictures!"},
    {5074, 5080, true, JOB::new_coaches, false, 20000038,
     "This will overwrite all the fictional pictures of all coaches, scouts and managers in this league!"},
    {5077, 5083, true, JOB::update_managers, false, 20000041,
     "This will update fictional pictures for all human managers in this league where necessary and will create "
     "all missing pictures!"},
    {5090, 5091, true, JOB::update_managers, true, 20000041,
     "This will force an update of all fictional pictures for all human managers in this league and will create "
     "all missing pictures!"},
    {5075, 5082, true, JOB::new_managers, false, 20000040,
     "This will overwrite all the fictional pictures of all human managers in this league!"},
};

// One question and one help number serve all five team image resets; the command alone tells them
// apart.
constexpr const char* TEXTURE_QUESTION = "This will delete and rebuild the current picture file for each team in the database!";
constexpr int32_t TEXTURE_HELP = 20000034;

// A league of -1 means every league. The switch has no default, so a compiler that checks enum
// switches can point out a JOB value added without a case.
void run_job(const PICTURE_JOB& job, int32_t league)
{
    switch (job.job)
    {
    case JOB::update_players:
        update_player_pictures(league, job.force);
        break;
    case JOB::new_players:
        players_generate_all_faces(league);
        break;
    case JOB::update_coaches:
        update_coach_pictures(league, job.force);
        break;
    case JOB::new_coaches:
        reset_coach_pictures(league);
        break;
    case JOB::update_managers:
        update_human_manager_pictures(league, job.force);
        break;
    case JOB::new_managers:
        reset_human_manager_pictures(league);
        break;
    }
}
} // namespace game_setup_pictures_impl

namespace gspji = game_setup_pictures_impl;

WM_RESULT_CODE GAME_SETUP_PAGE::run_picture_case(int32_t command)
{
    if (db == nullptr)
        return WM_RESULT_NOTHING;
    // Only opens the question and returns at once. The job does not wait here: the OK button
    // carries the action number, which has to come back through run_picture_case as a command of
    // its own.
    auto ask = [this](const char* text, int32_t action, int32_t help) {
        const std::string question = std::string(translate("ARE YOU SURE?")) + "\n" + translate(text);
        message_box_ok_cancel(translate("Question"), question.c_str(), action, GAME_SETUP_CLOSE, help);
        return static_cast<WM_RESULT_CODE>(WM_RESULT_NOTHING);
    };
    // The reset commands and the delete commands are two runs of five in the same order, five
    // apart: the question for 5096 leads to 5101. Moving or reordering one run without the other
    // would delete the wrong kind of image.
    if (command >= GAME_SETUP_RESET_TEAM_LOGOS && command <= GAME_SETUP_RESET_JERSEY_TEXTURES)
        return ask(gspji::TEXTURE_QUESTION, command + 5, gspji::TEXTURE_HELP);
    if (command >= GAME_SETUP_DELETE_TEAM_LOGOS && command <= GAME_SETUP_DELETE_JERSEY_TEXTURES)
    {
        delete_textures(command);
        // Every area is rebuilt, not just this page's, since other areas may be showing the
        // pictures that were replaced.
        request_rebuild_all();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    // Both columns are tested row by row, so asking and acting share one table and a new job needs
    // no further branch here.
    for (const gspji::PICTURE_JOB& job : gspji::JOBS)
    {
        if (command == job.ask)
            return ask(job.text, job.action, job.help);
        if (command == job.action)
        {
            // The jobs check for themselves that pictures may be made now (a generator, a
            // loaded game, the commissioner of an online league).
            gspji::run_job(job, job.this_league ? league_id : -1);
            request_rebuild_all();
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
    }
    return WM_RESULT_NOTHING;
}

void GAME_SETUP_PAGE::delete_textures(int32_t command)
{
    // The method is public and static, so it checks the range itself. Both switches below depend
    // on that: their default branch takes the one command left over, the jersey textures, and
    // would otherwise catch any stray number.
    if (db == nullptr || command < GAME_SETUP_DELETE_TEAM_LOGOS || command > GAME_SETUP_DELETE_JERSEY_TEXTURES)
        return;
    // Team images are the game's own files: only the commissioner of an online league
    // may rebuild them, as every picture action.
    if (db->world != nullptr && db->world->online_league_mode != 0 &&
        (db->current_manager == nullptr || !db->current_manager->is_commissioner()))
        return;
    // The returns above all come before the bar opens, and the loop has none, so each bar opened
    // here is also closed at the end.
    app_hooks().show_progress_bar("Please wait...", "Deleting and generating files...", db->teams.count, false);
    // Scratch image shared by the cap logo and jersey logo calls of all clubs; its content is not
    // used here afterwards.
    IMAGE working;
    // May be null. The two texture cases then still let go of the club's old texture but make no
    // new one.
    MYFACEGEN* maker = get_face_generator();
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        // Stepped before the null test, because the bar's total is the full list count and an
        // empty slot has to count too.
        app_hooks().step_progress_bar();
        auto* team = static_cast<TEAM*>(db->teams.items[i]);
        if (team == nullptr)
            continue;
        FOLDER* folder = nullptr;
        KWEL_STRING name;
        // The first switch only finds the folder and file name for this kind of image. Deleting is
        // then written once for all five kinds, and the second switch rebuilds after the old file
        // has been dealt with.
        switch (command)
        {
        case GAME_SETUP_DELETE_TEAM_LOGOS:
            folder = db->html_images_folder;
            name = team->get_texture_file_name(true);
            break;
        case GAME_SETUP_DELETE_CAP_LOGOS:
            folder = db->ballcaps_folder;
            name = team->get_cap_logo_image_name(true);
            break;
        case GAME_SETUP_DELETE_JERSEY_LOGOS:
            folder = db->jerseys_folder;
            name = team->get_jersey_logo_image_name(true);
            break;
        case GAME_SETUP_DELETE_CAP_TEXTURES:
            folder = db->ballcaps_folder;
            name = team->get_cap_image_name(true);
            break;
        default:
            folder = db->jerseys_folder;
            name = team->get_jersey_image_name(true);
            break;
        }
        // An absent file is no error, it is simply made below. A file that cannot be deleted
        // brings up a message, and the loop still goes on to the rebuild and to the next club.
        if (folder != nullptr && name.length() > 0 && does_file_exist(name.c_str(), *folder) &&
            !folder->delete_file(name.c_str()))
            error_msgbox((std::string("Could not delete file '") + name.c_str() +
                          "'! It's probably in use or write-protected.")
                             .c_str());
        switch (command)
        {
        case GAME_SETUP_DELETE_TEAM_LOGOS:
            // A random logo is made only for a club whose logo could not be loaded.
            if (!db->load_team_logo(team, false))
                db->create_random_team_logo(team);
            break;
        case GAME_SETUP_DELETE_CAP_LOGOS:
            team->create_cap_logo_image(&working);
            break;
        case GAME_SETUP_DELETE_JERSEY_LOGOS:
            team->create_jersey_logo_image(&working);
            break;
        case GAME_SETUP_DELETE_CAP_TEXTURES:
            // A new object replaces the old one instead of being drawn over it, so whoever still
            // shares the old texture keeps it unchanged. It must exist before make_cap_texture,
            // which draws into it.
            team->cap_texture = std::make_shared<RGBA_TEXTURE>();
            if (maker != nullptr)
                maker->make_cap_texture(team, team->cap_texture.get());
            break;
        default:
            // Unlike the cap, no empty texture is set up first: make_team_jersey gets the club and
            // its jersey id, not a target to draw into.
            team->jersey_texture.reset();
            if (maker != nullptr)
                maker->make_team_jersey(team, team->get_jersey_id());
            break;
        }
    }
    app_hooks().close_progress_bar();
}
