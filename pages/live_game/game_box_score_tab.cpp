// The live game screen's "Box Scores" tab: the game's box score page in the in-game
// browser and, once the game is over, the recap editor that writes into it ("Write
// Recap" / "Finish Recap", the headline, the text and "Send as league news too"); and the
// "Game Log" tab: the game's scoring log so far as the game log page.
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/world/scheduled_game.h"
#include "pages/live_game/game_page.h"
#include "platform/folder.h"
#include "platform/translation.h"
#include "reports/games/game_log_page.h"
#include "sim/engine/game.h"

namespace game_box_score_tab_impl
{
constexpr int32_t HEADLINE_LENGTH = 50;
constexpr int32_t RECAP_LENGTH = 10000;
// Multi-line, selectable, editable, with a context menu, reporting every change.
constexpr int16_t RECAP_FLAGS = 335;
constexpr int16_t EDITOR_HEIGHT = 200;

int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}
} // namespace game_box_score_tab_impl

namespace gbi = game_box_score_tab_impl;

void GAME_PAGE::create_box_score_tab()
{
    using namespace gbi;
    if (game == nullptr || panel_frame == nullptr || game->scheduled_game == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t CW = centre != nullptr ? centre->width : get_width();
    const int32_t CH = centre != nullptr ? centre->height : get_height();
    const bool over = game->game_over != 0;
    if (over)
    {
        recap_button = new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("PANEL_ACTION_BUTTON"),
                                     translate(writing_recap ? "Finish Recap" : "Write Recap"), nullptr,
                                     page_handle_callback, GAME_WRITE_RECAP, 0, 2);
        panel_frame->add_title_object(recap_button);
    }
    int32_t browser_top = 0;
    if (over && writing_recap)
    {
        auto* editor = new WM_SCRIPT(0, 0, to16(CW - 1), EDITOR_HEIGHT - 1, skin.get_style_set("BOX_STATS"), "");
        panel_frame->add_object(editor, true);
        const int32_t W = editor->width, H = editor->height;
        auto* heading = new WM_SCRIPT(22, 0, -1, 20, skin.get_style_set("DEFAULT"), translate("Game Recap"));
        heading->label_flags = 4;
        editor->add_object(heading, true);
        auto* news = new WM_CHECK_BOX(to16(W - 260), 2, skin.get_style_set("GAME_CHECK_BOX"),
                                      translate("Send as league news too"), page_handle_callback, GAME_RECAP_AS_NEWS,
                                      0);
        news->set_checked(send_recap_as_news);
        editor->add_object(news, true);
        auto* label = new WM_SCRIPT(4, 26, 90, 46, skin.get_style_set("PANEL_PROFILE_LABEL"), translate("Headline:"));
        editor->add_object(label, true);
        auto* headline = new WM_TEXT_EDIT(94, 26, to16(W - 100), HEADLINE_LENGTH, game->recap_headline.c_str(),
                                          skin.get_style_set("DIALOG_TEXT_EDIT"), page_handle_callback,
                                          GAME_RECAP_HEADLINE, 0);
        headline->notify_changes = true;
        editor->add_object(headline, true);
        recap_headline_entry = headline;
        auto* text = new TEXT_BOX_BASE(&skin, 4, 50, to16(W - 4), to16(H - 4), game->recap_text.c_str(), RECAP_LENGTH,
                                       nullptr, RECAP_FLAGS, "HTML_INPUT", page_handle_callback, GAME_RECAP_TEXT, 0);
        editor->add_object(text, true);
        recap_text_box = text;
        browser_top = EDITOR_HEIGHT;
    }
    if (db == nullptr || db->html_box_scores_folder == nullptr)
        return;
    const std::string name = "game_box_" + std::to_string(game->scheduled_game->game_id) + ".html";
    auto* browser = new BROWSER_PANEL(0, to16(browser_top), to16(CW - 1), to16(CH - 1), *db->html_box_scores_folder,
                                      KWEL_STRING(name.c_str()), panel_frame, false, true, false);
    panel_frame->add_object(browser, true);
}

void GAME_PAGE::create_game_log_tab()
{
    if (game == nullptr || panel_frame == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t CW = centre != nullptr ? centre->width : get_width();
    const int32_t CH = centre != nullptr ? centre->height : get_height();
    // An exhibition game has no place in the schedule and so no log file of its own.
    const bool kept = game->scoring_log_on != 0 && game->scheduled_game != nullptr;
    // The scoring log lives in the game until the game ends and writes it; the tab writes
    // what there is so far, which the end of the game writes over with the whole log.
    if (kept)
        game->write_game_log();
    const KWEL_STRING name = kept ? make_game_log_file(game->scheduled_game->game_id) : KWEL_STRING();
    if (name.length() == 0 || db == nullptr || db->html_game_logs_folder == nullptr)
    {
        const char* text = kept ? translate("The game log is not available.")
                                : translate("No game log is kept for this game.");
        panel_frame->add_object(new WM_SCRIPT(4, 4, gbi::to16(CW - 5), 24, skin.get_style_set("DEFAULT"), text),
                                true);
        return;
    }
    auto* browser = new BROWSER_PANEL(0, 0, gbi::to16(CW - 1), gbi::to16(CH - 1), *db->html_game_logs_folder, name,
                                      panel_frame, false, true, false);
    panel_frame->add_object(browser, true);
}
