// The bulk picture runs.
#include "model/faces/face_picture_updates.h"

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/faces/face_pictures.h"
#include "model/faces/myfacegen.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/people/person_face.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "util/log_file.h"

// players_generate_all_faces reads this before and after its run to decide on the two log lines;
// the pictures made are the same either way.
bool performance_tests_enabled = false;

namespace face_picture_updates_impl
{
// Picks the database list in get_list and, in is_taken and the making loops, whether a PERSON may
// be cast to PLAYER.
enum class KIND
{
    managers,
    coaches,
    players,
};

// Fixed description of one bulk run. The constants below are its instances, so run_pictures holds
// the one loop that the update and reset runs share.
struct RUN
{
    KIND kind;
    // False keeps existing faces and remakes only what needs it; true discards each made face
    // before the pictures are drawn again.
    bool reset;
    bool all_faces; // players_generate_all_faces: hidden players skipped, deleted ones kept
    const char* collect_message;
    const char* make_message;
    // Persons walked per step of the collecting bar. It divides the list count and the loop index,
    // so it must not be 0.
    int32_t step;
};

// A generator, a game with a world and a manager, the commissioner in an online league,
// and the game loaded.
bool may_run()
{
    return can_make_face_pictures();
}

// Returns the live database list, not a copy. Players are the default branch, so a new KIND
// without its own case would be walked as players.
PTRARRAY* get_list(KIND kind)
{
    switch (kind)
    {
    case KIND::managers:
        return &db->human_managers;
    case KIND::coaches:
        return &db->coaches;
    default:
        return &db->players;
    }
}

// Decides by list, league and picture setting only; whether the picture itself needs making is
// left to run_pictures.
bool is_taken(const RUN& run, PERSON* person, int32_t scope)
{
    if (person == nullptr)
        return false;
    if (run.kind == KIND::players)
    {
        // The cast holds because the players kind walks db->players.
        auto* player = static_cast<PLAYER*>(person);
        if (player->hidden != 0)
            return false;
        if (!run.all_faces && person->is_deleted())
            return false;
    }
    // A scope of -1 lets every league through; another value must equal the person's league id.
    if (scope != -1 && person->league_id != scope)
        return false;
    // With the player setting at 1, only players whose league is of level 1 are taken. The test
    // sits here, so it also limits players_generate_all_faces, which does not look at the setting
    // itself.
    if (run.kind == KIND::players && db->world->player_pictures_for == 1 && db->get_league_level(person->league_id) != 1)
        return false;
    return true;
}

// Collects, then makes; false when ESC stopped it.
bool run_pictures(const RUN& run, int32_t scope, bool force, size_t* count = nullptr)
{
    // Works in two passes: the first walks the whole list and settles each person's photo status,
    // the second draws. Collecting first gives the second progress bar its true length and means
    // ESC can stop only the drawing.
    PTRARRAY* list = get_list(run.kind);
    PERSON_PICTURE_HOOKS& hooks = person_picture_hooks();
    std::vector<PERSON*> collected;
    app_hooks().show_progress_bar("Please wait...", run.collect_message, list->count / run.step, false);
    for (int32_t i = 0; i < list->count; ++i)
    {
        if (i % run.step == 0)
            app_hooks().step_progress_bar();
        auto* person = static_cast<PERSON*>(list->items[i]);
        if (!is_taken(run, person, scope))
            continue;
        if (!run.reset)
        {
            bool found = false;
            // Status 0 means the files have not been looked up yet, so the lookup runs before the
            // status is judged.
            if (person->photo_status == 0)
            {
                hooks.find_person_picture_files(person);
                found = person->photo_status != 7 && person->photo_status != 0;
            }
            // Only a made picture (6) or none of the person's own (7) may be drawn; the other
            // statuses stand for picture files that must not be replaced.
            if (person->photo_status != 6 && person->photo_status != 7)
                continue;
            if (force || (person->retired != 0 && !found) || person->is_picture_outdated())
                collected.push_back(person);
            continue;
        }
        // A person showing a picture file under statuses 1 to 5 keeps both that file and his face
        // record.
        if (person->photo_status != 0 && person->photo_status != 6)
            continue;
        if (person->face != nullptr)
        {
            // The record is marked deleted and unlinked, not freed here. With the pointer null,
            // find_render_seed cannot take the old seed from it and computes one instead.
            person->face->set_deleted(true);
            person->face = nullptr;
            person->photo_status = 0;
        }
        // Catches a made picture whose person has no face record, so that the lookup below also
        // starts from 0.
        if (person->photo_status == 6)
            person->photo_status = 0;
        hooks.find_person_picture_files(person);
        if (person->photo_status == 6 || person->photo_status == 7)
            collected.push_back(person);
    }
    app_hooks().close_progress_bar();
    // Set before the early return, so a run with nothing to do reports 0. It counts the persons
    // collected, which is more than the pictures made if ESC stops the run.
    if (count != nullptr)
        *count = collected.size();
    // Returns before the key queue is taken, so nothing has to be released on this path.
    if (collected.empty())
        return true;
    take_key_queue();
    // Clears an ESC pressed earlier, which would otherwise stop the run after its first picture.
    set_last_key(0);
    app_hooks().show_progress_bar("Please wait... (Hit ESC to cancel)", run.make_message,
                                  static_cast<int32_t>(collected.size()) / 3, false);
    bool stopped = false;
    const int32_t mode = db->world->facegen_colour_mode;
    for (size_t k = 0; k < collected.size(); ++k)
    {
        // Players get their expression from morale; the 0 passed for the others makes make_photo
        // choose one from loyalty.
        if (run.kind == KIND::players)
            make_player_photo(static_cast<PLAYER*>(collected[k]), mode);
        else
            make_photo(collected[k], 0, mode);
        if (k % 3 == 0)
            app_hooks().step_progress_bar();
        platform_poll();
        // Tested after the picture is done, so at least one is made and none is cut off halfway.
        // ESC during the last picture still counts as stopped.
        if (peek_last_key() == PC_KEY_ESCAPE)
        {
            stopped = true;
            break;
        }
    }
    // Clears the ESC so that later code does not read it as its own.
    set_last_key(0);
    app_hooks().close_progress_bar();
    release_key_queue();
    return !stopped;
}

constexpr RUN manager_update{KIND::managers, false, false, "Preparing human managers",
                             "Updating / generating human managers pictures", 3};
constexpr RUN coach_update{KIND::coaches, false, false, "Preparing coaches", "Updating / generating coaches pictures",
                           50};
constexpr RUN player_update{KIND::players, false, false, "Preparing players", "Updating / generating player pictures",
                            100};
constexpr RUN manager_reset{KIND::managers, true, false, "Resetting human managers pictures",
                            "Generating human managers pictures", 50};
constexpr RUN coach_reset{KIND::coaches, true, false, "Resetting coaches pictures", "Generating coaches pictures", 50};
constexpr RUN all_faces{KIND::players, true, true, "Resetting fictional pictures", "Generating fictional pictures",
                        100};
} // namespace face_picture_updates_impl

// Follows the coach setting: managers and coaches share coach_pictures_for. may_run stands first
// in the condition so that the world is read only once it has passed. A run that is not allowed
// returns true, as only ESC gives false.
bool update_human_manager_pictures(int32_t scope, bool force)
{
    using namespace face_picture_updates_impl;
    if (!may_run() || db->world->coach_pictures_for == 0)
        return true;
    return run_pictures(manager_update, scope, force);
}

bool update_coach_pictures(int32_t scope, bool force)
{
    using namespace face_picture_updates_impl;
    if (!may_run() || db->world->coach_pictures_for == 0)
        return true;
    return run_pictures(coach_update, scope, force);
}

bool update_player_pictures(int32_t scope, bool force)
{
    using namespace face_picture_updates_impl;
    if (!may_run() || db->world->player_pictures_for == 0)
        return true;
    return run_pictures(player_update, scope, force);
}

// Unlike the update, a reset does not ask coach_pictures_for, and whether ESC stopped it is not
// passed on.
void reset_human_manager_pictures(int32_t scope)
{
    using namespace face_picture_updates_impl;
    if (may_run())
        run_pictures(manager_reset, scope, false);
}

void reset_coach_pictures(int32_t scope)
{
    using namespace face_picture_updates_impl;
    if (may_run())
        run_pictures(coach_reset, scope, false);
}

void players_generate_all_faces(int32_t scope)
{
    using namespace face_picture_updates_impl;
    // The six runs all check here: the callers' checks are not relied on.
    if (!may_run())
        return;
    // Taken before the run, so the logged time covers collecting and file lookups as well as
    // drawing.
    const uint32_t start = get_milliseconds();
    if (performance_tests_enabled)
        add_to_log_file("Performance Test", "players_generate_all_faces starting...");
    size_t count = 0;
    run_pictures(all_faces, scope, false, &count);
    if (performance_tests_enabled)
        add_to_log_file("Performance Test", ("players_generate_all_faces = " + std::to_string(get_milliseconds() - start) +
                                             " msec., number of faces = " + std::to_string(count))
                                                .c_str());
}

// Has its own loop instead of run_pictures because it filters by club and lets each group be
// cancelled separately. Neither picture setting is asked.
bool update_team_member_pictures(int32_t team_id)
{
    using namespace face_picture_updates_impl;
    if (!may_run())
        return true;
    struct GROUP
    {
        KIND kind;
        const char* collect_message;
        const char* make_message;
        int32_t step;
    };
    static constexpr GROUP groups[3] = {
        {KIND::players, "Preparing players", "Updating / generating player pictures", 100},
        {KIND::coaches, "Preparing coaches", "Updating / generating coaches pictures", 30},
        {KIND::managers, "Preparing managers", "Updating / generating manager pictures", 10},
    };
    PERSON_PICTURE_HOOKS& hooks = person_picture_hooks();
    const int32_t mode = db->world->facegen_colour_mode;
    bool complete = true;
    for (const GROUP& group : groups)
    {
        PTRARRAY* list = get_list(group.kind);
        std::vector<PERSON*> collected;
        app_hooks().show_progress_bar("Please wait...", group.collect_message, list->count / group.step, false);
        for (int32_t i = 0; i < list->count; ++i)
        {
            if (i % group.step == 0)
                app_hooks().step_progress_bar();
            auto* person = static_cast<PERSON*>(list->items[i]);
            // A face record is required, so a member who never had a picture made is not given a
            // first one here.
            if (person != nullptr && !person->is_deleted() && person->retired == 0 && person->team_id == team_id &&
                person->face != nullptr && !person->face->is_deleted())
                collected.push_back(person);
        }
        app_hooks().close_progress_bar();
        if (collected.empty())
            continue;
        take_key_queue();
        set_last_key(0);
        app_hooks().show_progress_bar("Please wait... (Hit ESC to cancel)", group.make_message,
                                      static_cast<int32_t>(collected.size()) / 3, false);
        for (size_t k = 0; k < collected.size(); ++k)
        {
            PERSON* person = collected[k];
            // The lookup is left to the making pass, so the bar also counts members who turn out
            // to have a picture file of their own and are passed over.
            if (person->photo_status == 0)
                hooks.find_person_picture_files(person);
            if (person->photo_status == 6)
            {
                if (group.kind == KIND::players)
                    make_player_photo(static_cast<PLAYER*>(person), mode);
                else
                    make_photo(person, 0, mode);
            }
            if (k % 3 == 0)
                app_hooks().step_progress_bar();
            platform_poll();
            if (peek_last_key() == PC_KEY_ESCAPE)
            {
                // The break leaves only this group's loop; the next group still runs, but the
                // result stays false.
                complete = false;
                break;
            }
        }
        // Without this the same ESC would still be the last key when the next group begins.
        set_last_key(0);
        app_hooks().close_progress_bar();
        release_key_queue();
    }
    return complete;
}
