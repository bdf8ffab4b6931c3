// The lists' "Report" menu and its two ways of showing the table's page.
#include "pages/list_panels/list_report.h"

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "pages/list_panels/star_panel.h"
#include "pages/shell/browser_page.h"
#include "platform/desktop.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"
#include "reports/frame/player_list_from_table.h"
#include "reports/frame/report_page_frame.h"
#include "util/open_game.h"

namespace list_report_impl
{
constexpr int32_t LIVE_GAME_AREA = 3;
constexpr int32_t REPORT_HELP_ID = 30000009;

// Handed to make_player_list_from_table to read star cells. For a null cell or another kind of
// object it returns false and leaves *stars untouched.
bool read_stars(const WM_SCREEN_OBJECT* cell, double* stars)
{
    const auto* panel = dynamic_cast<const STAR_PANEL*>(cell);
    if (panel == nullptr)
        return false;
    *stars = panel->get_stars();
    return true;
}

// Takes the untranslated texts and translates them itself. If there is no current page, or it is
// not a PAGE_BASE, a plain message box without a help id is shown.
void tell(const char* title, const char* text)
{
    if (auto* page = dynamic_cast<PAGE_BASE*>(WM_PAGE_BASE::get_current_page()))
        page->message_box_ok_help(translate(title), translate(text), REPORT_HELP_ID);
    else
        show_message_box(translate(title), translate(text), nullptr);
}
} // namespace list_report_impl

// Returns null when the holder has no bottom area or the live game screen is showing, so callers
// must expect to have no menu. Both items call the same callback with owner first and their own
// command second, which is how the callback tells them apart.
WM_MENU* create_list_report_menu(PANEL_FRAME* holder, WM_CALLBACK callback, intptr_t owner, int32_t disk_command,
                                 int32_t page_command)
{
    using namespace list_report_impl;
    if (holder == nullptr || (holder->flags & PANEL_FRAME_BOTTOM_HOLDER) == 0 || holder->bottom_last == nullptr)
        return nullptr;
    if (app_page_manager != nullptr && app_page_manager->current_area_index == LIVE_GAME_AREA)
        return nullptr;
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(0, 0, -1, -1, translate("Report"), WM_MENU_ABOVE, skin.get_style_set("PANEL_ACTION_BUTTON"),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"), nullptr, nullptr, nullptr, nullptr,
                             nullptr);
    // Checked before the items are added, as add_item is called through this pointer.
    if (menu->popup_menu == nullptr)
        fatal_error("PLAYER_LIST_PANEL::create_individual_holder_area_menu - unable to create the holder area menu");
    // The arrow is optional: without the image the menu is not widened but has the same items.
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_UP"))
    {
        menu->icon.copy_from(*arrow);
        menu->widen_for_side_icon();
    }
    menu->popup_menu->add_item(translate("Write report to disk"), callback, owner, disk_command, false);
    menu->popup_menu->add_item(translate("Open report"), callback, owner, page_command, false);
    holder->add_bottom_object(menu);
    return menu;
}

std::string make_file_url(const std::string& path)
{
    std::string url = "file://";
    size_t start = !path.empty() && path[0] == '/' ? 1 : 0;
    // The <= lets an empty last part through, so the slash at the end of "/a/" is kept.
    while (start <= path.size())
    {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        url += '/';
        url += percent_encode_file_name(path.substr(start, slash - start).c_str()).c_str();
        if (slash == path.size())
            break;
        start = slash + 1;
    }
    return url;
}

// Asks for the areas to be shown only when the report page was opened; writing to disk and all
// failures return WM_RESULT_NOTHING.
WM_RESULT_CODE run_list_report(TABLE* table, PANEL_FRAME* holder, const char* title, bool to_disk)
{
    using namespace list_report_impl;
    if (table == nullptr || table->get_items_per_page() < 1)
    {
        tell("Information", "No data available!");
        return WM_RESULT_NOTHING;
    }
    const char* filter_text = nullptr;
    // The type is tested before the text is read, since the title may hold something other than a
    // string. With no title or an empty one filter_text stays null.
    if (holder != nullptr && holder->title != nullptr && holder->title->text.type == STRING_TYPE &&
        holder->title->text.value.text != nullptr && holder->title->text.value.text[0] != '\0')
        filter_text = holder->title->text.value.text;
    // The result is a full path when writing to disk, otherwise the name of a page in the temp
    // folder below; empty means failure in both cases.
    const KWEL_STRING made = make_player_list_from_table(title, filter_text, table, to_disk, &read_stars);
    if (to_disk)
    {
        const std::string path = made.c_str() != nullptr ? made.c_str() : "";
        if (path.empty())
        {
            tell("Error", "Error generating report.");
            return WM_RESULT_NOTHING;
        }
        // The maker joins folder and name with a backslash; the folder is a real path.
        std::string real = path;
        // Only the last backslash is the joint, so "/saves/html\list.html" becomes
        // "/saves/html/list.html"; an earlier one may be part of a folder's name and is left
        // alone.
        const size_t cut = real.rfind('\\');
        if (cut != std::string::npos)
            real[cut] = '/';
        open_url_in_browser(make_file_url(real).c_str());
        return WM_RESULT_NOTHING;
    }
    const FOLDER* html = get_open_game_folder(OPEN_GAME_FOLDER_HTML);
    if (html == nullptr || made.c_str() == nullptr || made.c_str()[0] == '\0')
    {
        tell("Error", "Error generating report.");
        return WM_RESULT_NOTHING;
    }
    // Works on a copy, so entering "temp" does not move the game's own folder object.
    FOLDER temp = *html;
    temp.enter("temp", true);
    if (!open_browser_page(temp, made.c_str()))
        return WM_RESULT_NOTHING;
    return WM_RESULT_SHOW_AREAS;
}
