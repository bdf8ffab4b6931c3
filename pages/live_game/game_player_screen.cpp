// The player screen over a game: a click on any player's name during a game shows his
// views (the player page's own tabs, built by the player page's builders into this
// page's frame) without leaving the live game screen. "RETURN TO GAME" builds the game's
// last tab again. The game does not move on while a player is shown.
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

namespace game_player_screen_impl
{
constexpr int32_t MAX_VIEWS = 40;

int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}
} // namespace game_player_screen_impl

namespace gpsi = game_player_screen_impl;

int32_t fill_game_player_views(PANEL_FRAME_TAB* views, const PLAYER& player)
{
    int32_t year = db != nullptr && db->world != nullptr ? db->world->date.get_year() : 0;
    if (db != nullptr && player.league_id > 0)
        year = db->get_league_season_year(player.league_id);
    const bool real_life = player.real_batting_records.count > 0 || player.real_fielding_records.count > 0;
    PANEL_FRAME_TAB all[gpsi::MAX_VIEWS];
    const int32_t count = PLAYER_PAGE::fill_tab_list(all, year, real_life, false);
    // The news of the player stay on his own page: a game is no place to read mail.
    int32_t kept = 0;
    for (int32_t i = 0; i < count && kept < gpsi::MAX_VIEWS; ++i)
        if (all[i].id != PLAYER_TAB_NEWS)
            views[kept++] = all[i];
    return kept;
}

void GAME_PAGE::create_player_screen()
{
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    if (player == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const int32_t W = get_width();
    const int32_t H = get_height();
    static PANEL_FRAME_TAB views[gpsi::MAX_VIEWS];
    const int32_t count = fill_game_player_views(views, *player);
    bool known = false;
    for (int32_t i = 0; i < count; ++i)
        known = known || views[i].id == mode;
    if (!known)
        mode = PLAYER_TAB_PROFILE;
    panel_frame = new PANEL_FRAME(&skin, 4, 2, gpsi::to16(W - 3), gpsi::to16(H - 1), nullptr, views, count, mode, -1,
                                  PANEL_FRAME_BOTTOM_HOLDER, nullptr, page_handle_callback, 0, 0);
    if (panel_frame == nullptr)
        fatal_error("%s", "GAME_PAGE::create - unable to create panel frame");
    add_object(panel_frame, true);
    const uint8_t shown_position =
        player->position == 1 && player->role >= 11 && player->role <= 13 ? player->role : player->position;
    const std::string title = std::string(get_position_string(shown_position, false).c_str()) + " " +
                              player->get_full_name(true).c_str() + " (#" +
                              std::to_string(static_cast<unsigned>(player->uniform_number)) + ")";
    panel_frame->set_title(title.c_str(), nullptr);
    const WM_STYLE_SET& action = skin.get_style_set("PANEL_ACTION_BUTTON");
    return_button = new WM_BUTTON(0, 0, -1, -1, action, translate("RETURN TO GAME"), nullptr, page_handle_callback,
                                  GAME_RETURN, 0, 2);
    panel_frame->add_title_object(return_button);
    if (const HUMAN_MANAGER* human = db->current_manager)
    {
        const bool listed = human->has_item_with_id(player->id);
        shortlist_button = new WM_BUTTON(0, 0, -1, -1, action,
                                         translate(listed ? "Remove from Shortlist" : "Add to Shortlist"), nullptr,
                                         page_handle_callback,
                                         listed ? PLAYER_COMMAND_UNSHORTLIST : PLAYER_COMMAND_SHORTLIST, 0, 2);
        panel_frame->add_title_object(shortlist_button);
    }
    if (player_views == nullptr || player_views->user_id != player_id)
    {
        delete player_views;
        player_views = PLAYER_PAGE::make_view_builder(player_id);
    }
    player_views->build_tab_in(panel_frame);
}

WM_RESULT_CODE GAME_PAGE::handle_player_screen(WM_SCREEN_OBJECT* object, int32_t command, int32_t value)
{
    if (object != nullptr && object == panel_frame)
    {
        hand_over(panel_frame->selected_id, player_id);
        return WM_RESULT_SHOW_AREAS;
    }
    switch (command)
    {
    case GAME_RETURN:
        hand_over(last_game_tab, 0);
        return WM_RESULT_SHOW_AREAS;
    case -1005:
        if (value > 0 && db != nullptr && db->get_player(value) != nullptr)
        {
            hand_over(PLAYER_TAB_PROFILE, value);
            return WM_RESULT_SHOW_AREAS;
        }
        return WM_RESULT_NOTHING;
    case PLAYER_COMMAND_SHORTLIST:
    case PLAYER_COMMAND_UNSHORTLIST:
        if (db != nullptr && db->current_manager != nullptr)
        {
            if (command == PLAYER_COMMAND_SHORTLIST)
                db->current_manager->add_to_shortlist(player_id);
            else
                db->current_manager->remove_from_shortlist(player_id);
        }
        return WM_RESULT_RECREATE_PAGE;
    case PLAYER_COMMAND_TOGGLE_MORALE:
        PLAYER_PAGE::show_morale_details = !PLAYER_PAGE::show_morale_details;
        return WM_RESULT_RECREATE_PAGE;
    default:
        return WM_RESULT_NOTHING;
    }
}
