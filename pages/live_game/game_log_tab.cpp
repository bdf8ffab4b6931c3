// The live game screen's "Game Log" tab: the game's scoring log so far, written out and
// turned into its log page each time the tab is shown, in the in-game browser. The page
// is the one the schedule's "Log" link opens once the game is over.
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/world/scheduled_game.h"
#include "pages/live_game/game_page.h"
#include "platform/translation.h"
#include "reports/games/game_log_page.h"
#include "sim/engine/game.h"

namespace game_log_tab_impl
{
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}
} // namespace game_log_tab_impl

void GAME_PAGE::create_game_log_tab()
{
    using game_log_tab_impl::to16;
    if (game == nullptr || panel_frame == nullptr)
        return;
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t CW = centre != nullptr ? centre->width : get_width();
    const int32_t CH = centre != nullptr ? centre->height : get_height();
    const auto say = [&](const char* text)
    {
        auto* notice = new WM_SCRIPT(22, 4, to16(CW - 22), 24, get_gui_skin().get_style_set("DEFAULT"), text);
        notice->label_flags = 4;
        panel_frame->add_object(notice, true);
    };
    // An exhibition game has no place in the schedule and so no log of its own.
    if (game->scheduled_game == nullptr)
    {
        say(translate("No game log is kept for this game."));
        return;
    }
    // The text log holds every line told so far; the page is made from it afresh, so
    // the tab shows the game as it stands. A finished game has written its whole log
    // and let the lines go: writing again would leave an empty log in its place.
    if (!game_finished)
        game->write_game_log();
    const KWEL_STRING name = make_game_log_file(game->scheduled_game->game_id);
    if (name.length() == 0 || db == nullptr || db->html_game_logs_folder == nullptr)
    {
        say(translate("This game log has not been stored!"));
        return;
    }
    auto* browser = new BROWSER_PANEL(0, 0, to16(CW), to16(CH), *db->html_game_logs_folder, name, panel_frame,
                                      false, true, false);
    panel_frame->add_object(browser, true);
}
