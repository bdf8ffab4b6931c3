// The team page's News tab (tab 30): the club's messages under the chosen filter, and
// the selected one shown in full below the list. Picking a subject shows that message
// in place: the list keeps its scroll position and nothing else is rebuilt.
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/framework/local_user.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "pages/league/league_news_page.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/list_panels/message_panel.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/translation.h"

using namespace team_page;

namespace team_news_tab_impl
{
// Both the list's lower edge and the message's upper edge are worked out from this value, so the
// two panels cannot drift apart. A layout with no positive row height falls back to rows of 20.
int16_t list_bottom(const PANEL_FRAME* frame)
{
    const WM_MANAGER* centre = frame->get_content();
    const int16_t row = vorn_layout.PROFILE_PANEL_ROW_HEIGHT > 0 ? vorn_layout.PROFILE_PANEL_ROW_HEIGHT : 20;
    return LEAGUE_NEWS_PAGE::get_list_height(centre->height, vorn_layout.MIDDLE_AREA_PANEL_Y_GAP, row);
}

// Compares ids, not pointers, and skips null entries, so a list with gaps is searched to its end.
bool in_list(const PTRARRAY& list, int32_t message_id)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (const auto* m = static_cast<const MAIL_MESSAGE*>(list.items[i]); m != nullptr && m->message_id == message_id)
            return true;
    return false;
}

// -1009: only a message of the page's own list is shown.
bool news_command(TEAM_PAGE* page, WM_SCREEN_OBJECT*, int32_t command, intptr_t extra, WM_RESULT_CODE* result)
{
    // For another command or another tab the result is left untouched and false returned. Past
    // this point the command counts as handled, even if nothing changes.
    if (command != CMD_NEWS_MESSAGE || page->get_drop_tab() != TAB_NEWS)
        return false;
    *result = WM_RESULT_NOTHING;
    const int32_t id = static_cast<int32_t>(extra);
    // An id outside the list is swallowed: true is returned and the selection stays.
    if (id <= 0 || !in_list(page->message_list, id))
        return true;
    page->selected_message_id = id;
    if (page->message_list_panel != nullptr)
    {
        // The list panel holds its own copy of the selection, so both must change before its table
        // is refreshed, or the mark would stay on the old row.
        page->message_list_panel->selected_message_id = id;
        if (page->message_list_panel->table != nullptr)
            page->message_list_panel->table->request_refresh(0);
    }
    page->show_selected_message();
    return true;
}
} // namespace team_news_tab_impl

namespace tnti = team_news_tab_impl;

// Needs the message list that create_page has just collected. The two pointers are cleared first
// because create_page does not do so, and show_selected_message would otherwise try to remove a
// panel of the previous build from the new frame.
void TEAM_PAGE::create_news_tab()
{
    message_list_panel = nullptr;
    message_panel = nullptr;
    if (team == nullptr || panel_frame == nullptr)
        return;
    WM_MANAGER* centre = panel_frame->get_content();
    // create_page collected the list and chose the first message (-1 when empty).
    if (selected_message_id > 0 && !tnti::in_list(message_list, selected_message_id))
        selected_message_id = message_list.count > 0
                                  ? static_cast<const MAIL_MESSAGE*>(message_list.items[0])->message_id
                                  : -1;
    // Made after the selection has been corrected, so the row marked here and the message shown
    // below it are the same. The panel gets the address of the page's own list.
    message_list_panel =
        new MESSAGE_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1), tnti::list_bottom(panel_frame),
                               MESSAGE_LIST_NEWS, &message_list, local_user.list_panel_setting, panel_frame,
                               selected_message_id);
    panel_frame->add_object(message_list_panel, true);
    // Affects the title alone: a filter outside the folder range is labelled as the first folder,
    // while the messages were already collected with the filter as it stands.
    const int32_t folder = message_filter >= CMD_NEWS_FILTER_FIRST && message_filter <= CMD_NEWS_FILTER_LAST
                               ? message_filter
                               : CMD_NEWS_FILTER_FIRST;
    const std::string title = std::string(translate("Filter: ")) + translate(get_message_folder_label(folder));
    if (message_list_panel->table != nullptr)
        message_list_panel->table->set_title(title.c_str(), nullptr);
    show_selected_message();
}

// Replaces the lower panel with one for selected_message_id, which must be set before the call.
// With no valid selection the old panel is still removed and the space stays empty.
void TEAM_PAGE::show_selected_message()
{
    if (panel_frame == nullptr)
        return;
    if (message_panel != nullptr)
    {
        panel_frame->remove_object(message_panel, true, true);
        message_panel = nullptr;
    }
    // The id is checked against the list once more because this method is also called without
    // create_news_tab, then looked up by id, which may still find nothing.
    MAIL_MESSAGE* message = db != nullptr && selected_message_id > 0 && tnti::in_list(message_list, selected_message_id)
                                ? db->get_message(selected_message_id)
                                : nullptr;
    if (message == nullptr)
        return;
    WM_MANAGER* centre = panel_frame->get_content();
    // With the list ending at 300 and a gap of 10 the message starts at 310 and takes the rest of
    // the height.
    const int16_t top = static_cast<int16_t>(vorn_layout.MIDDLE_AREA_PANEL_Y_GAP + tnti::list_bottom(panel_frame));
    message_panel = new MESSAGE_PANEL(0, top, static_cast<int16_t>(centre->width - 1),
                                      static_cast<int16_t>(centre->height - 1), message, nullptr, nullptr, 0, 0);
    panel_frame->add_object(message_panel, true);
}

// The builder makes the tab and the handler answers clicks on a subject; without the handler the
// list would show but picking a message would do nothing.
void register_team_news_tab()
{
    register_team_tab_builder(TAB_NEWS, [](TEAM_PAGE* page) { page->create_news_tab(); });
    register_team_command_handler(tnti::news_command);
}
