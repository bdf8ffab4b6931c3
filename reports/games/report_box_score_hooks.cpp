/*
 * Forwards box-score page requests to make_box_score_file through one static hook object, so the
 * installed pointer stays valid after return.
 */
#include "reports/games/report_box_score_hooks.h"

#include "reports/games/box_score_page.h"

void REPORT_BOX_SCORE_HOOKS::write_box_score_page(GAME* game, const char* file_name, const FOLDER& folder)
{
    make_box_score_file(file_name, folder, game);
}

void install_report_box_score_hooks()
{
    static REPORT_BOX_SCORE_HOOKS hooks;
    install_game_box_score_hooks(&hooks);
}
