/*
 * Keeps the lists' scout selection in step with the user's own head scout. follow_user_scout takes
 * a snapshot of database, game, manager, team and scout, and compares it with the one it applied
 * last. Only a difference overwrites the scout ids of the lists, the page and the team page
 * settings, so a choice made on a page survives repeated calls. The state is one file-wide
 * snapshot, which reset_scout_selection clears.
 */
#include "pages/list_panels/scout_selection.h"

#include <string>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/team/team_page_settings.h"

namespace scout_selection_impl
{
struct SCOUT_CONTEXT
{
    const DATABASE* database = nullptr;
    std::string game;
    int32_t manager_id = 0;
    int32_t team_id = 0;
    int32_t scout_id = -1;
    // False only in a default snapshot, so the first follow after start-up or a reset differs even
    // when all other fields match.
    bool set = false;
    bool operator==(const SCOUT_CONTEXT&) const = default;
};
SCOUT_CONTEXT followed;

const TEAM* scouting_user_team()
{
    if (db == nullptr || db->current_manager == nullptr || db->current_manager->team_id <= 0)
        return nullptr;
    return db->get_team(db->current_manager->team_id);
}

SCOUT_CONTEXT current_context()
{
    SCOUT_CONTEXT context;
    context.database = db;
    context.game = db != nullptr ? db->game_name.c_str() : "";
    context.manager_id = db != nullptr && db->current_manager != nullptr ? db->current_manager->id : 0;
    const TEAM* team = scouting_user_team();
    context.team_id = team != nullptr ? team->team_id : 0;
    context.scout_id = get_user_scout_id();
    context.set = true;
    return context;
}
} // namespace scout_selection_impl

int32_t get_user_scout_id()
{
    using namespace scout_selection_impl;
    if (db == nullptr || db->world == nullptr || db->world->complete_scouting_system == 0)
        return -1;
    const TEAM* team = scouting_user_team();
    const int32_t director = team != nullptr ? team->get_head_scout_id() : 0;
    // An id whose coach no longer exists counts as no scout, so -1 is returned.
    return director > 0 && db->get_coach(director) != nullptr ? director : -1;
}

bool are_view_grades_withheld(int32_t scout_id)
{
    // Grades are withheld only for the scoutless source -1, and only while the scouting system is
    // on and the user has a scout.
    if (scout_id != -1 || db == nullptr || db->world == nullptr || db->world->complete_scouting_system == 0)
        return false;
    return get_user_scout_id() > 0;
}

void follow_user_scout()
{
    using namespace scout_selection_impl;
    const SCOUT_CONTEXT now = current_context();
    if (now == followed)
        return;
    followed = now;
    PLAYER_LIST_PANEL::list_scout_id = now.scout_id;
    PLAYER_LIST_PANEL::page_scout_id = now.scout_id;
    team_page_settings().ratings_source = now.scout_id;
}

void reset_scout_selection()
{
    scout_selection_impl::followed = scout_selection_impl::SCOUT_CONTEXT();
}
