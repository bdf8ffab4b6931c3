// The way onto the live game screen: the schedule page's "Manage" and "Watch Game", the
// manager home's "Play Game" and (through the page services) the exhibition dialog.
#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "season/engine/human_roster_check.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"

SCHEDULED_GAME* find_playable_game(int32_t game_id)
{
    if (db == nullptr || db->world == nullptr || game_id <= 0 || game_id > db->world->scheduled_games.count)
        return nullptr;
    auto* game = static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[game_id - 1]);
    const CALENDAR_DATE& today = db->world->date;
    if (game == nullptr || game->played != 0 || game->deleted != 0 || game->day != today.get_day() ||
        game->month != today.get_month() || game->year != today.get_year())
        return nullptr;
    return game;
}

int32_t open_live_game(SCHEDULED_GAME* scheduled)
{
    WM_PAGE_MANAGER* m = app_page_manager;
    if (scheduled == nullptr || m == nullptr)
        return WM_RESULT_NOTHING;
    // The way onto the field on a game day passes the same look at the user's roster and
    // lineups as a day played by auto-play: a club left short is stopped once, told why
    // and offered the computer manager's set-up, instead of meeting the game's own
    // refusal with nothing but OK.
    if (db != nullptr && db->world != nullptr && !check_human_rosters_before_games(*db->world))
        return WM_RESULT_NOTHING;
    const int32_t innings_before = scheduled->innings;
    // The game writes each play into the records as it happens, so the world is saved as
    // it stands before the first pitch and not again until the game has ended: a quit or
    // a kill in the middle reopens the game unplayed, with nothing of it counted. A failed
    // save has told the user so and kept the previous one, which is as whole.
    if (db != nullptr && db->game_loaded && !db->watched_game_open)
        db->save_database(false);
    GAME* game = create_scheduled_game(scheduled);
    if (game == nullptr)
        return WM_RESULT_NOTHING;
    if (db != nullptr)
        db->watched_game_open = 1;
    if (game->park != nullptr)
        game->park->load_picture(scheduled->time > 1899);
    for (int16_t area : {static_cast<int16_t>(0), static_cast<int16_t>(2), static_cast<int16_t>(1)})
        if (WM_MANAGER* container = m->get_area_container(area))
            container->hide(false, true);
    APP_FRAMEWORK::draw_background_image(true);
    auto* page = new GAME_PAGE(GAME_TAB_OPTIONS, 0);
    page->set_game(game);
    page->innings_before = innings_before;
    m->show_area(3);
    if (WM_MANAGER* full = m->get_area_container(3))
        full->refresh();
    m->set_current_area(3);
    return WM_RESULT_SHOW_AREAS + 1;
}

void register_live_game_screen()
{
    local_user_changed_hook = load_game_view_settings;
    page_base_services().open_live_game = [](SCHEDULED_GAME* scheduled) { return open_live_game(scheduled); };
}
