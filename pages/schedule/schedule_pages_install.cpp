#include "pages/live_game/game_page.h"
#include "pages/schedule/edit_schedule_page.h"
#include "pages/schedule/league_schedule_page.h"
#include "pages/schedule/schedule_pages.h"
#include "pages/schedule/sim_page.h"

void register_schedule_pages()
{
    register_league_schedule_page();
    register_sim_page();
    register_edit_schedule_page();
    // The schedule page's games open on the live game screen.
    register_live_game_screen();
}
