/*
 * Builds the draft tabs' buttons, list boxes and menus from the current skin's style sets and
 * returns each as a new object, which the caller then has to put into a frame or grid.
 */
#include "pages/league/draft_page_widgets.h"

#include "app/framework/page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_menu.h"
#include "pages/league/draft_page.h"
#include "platform/image.h"
#include "platform/translation.h"

namespace draft_page_widgets
{
WM_BUTTON* make_action_button(DRAFT_PAGE* page, const char* caption, int32_t command, int32_t value,
                              bool to_callback)
{
    // With to_callback the two user data slots hold page and command, so value is dropped;
    // otherwise they hold command and value, and page is unused. The caption is translated here,
    // so callers pass the untranslated text.
    return new WM_BUTTON(0, 0, -1, -1, get_gui_skin().get_style_set("PANEL_ACTION_BUTTON"), translate(caption),
                         nullptr, to_callback ? DRAFT_PAGE::handle_callback : page_handle_callback,
                         to_callback ? reinterpret_cast<intptr_t>(page) : command, to_callback ? command : value,
                         WM_CLICK_RELEASE);
}

WM_LIST_BOX* make_list_box(int16_t height, WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2)
{
    GUI_SKIN& skin = get_gui_skin();
    return new WM_LIST_BOX(0, 0, 0, height, 0, 0, nullptr, -1, skin.get_style_set("DIALOG_LIST_BOX_BUTTON"),
                           skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0, &skin.get_style_set("DIALOG_LIST_BOX_ITEM"),
                           &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr, callback,
                           user_data_1, user_data_2, nullptr);
}

WM_MENU* make_menu(const char* caption, bool above)
{
    GUI_SKIN& skin = get_gui_skin();
    // The caption goes in as given, unlike a button's, so the caller translates it first.
    auto* menu = new WM_MENU(0, 0, -1, -1, caption, above ? WM_MENU_ABOVE : WM_MENU_BELOW,
                             skin.get_style_set("PANEL_ACTION_BUTTON"), skin.get_style_set("PANEL_MENU_POPUP"),
                             &skin.get_style_set("PANEL_MENU_ITEM"), &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    // The arrow is optional: a skin without that image gives a menu with no icon.
    if (const IMAGE* image = skin.get_image(above ? "MENU_ARROW_UP" : "MENU_ARROW_DOWN"))
        menu->icon.copy_from(*image);
    return menu;
}

int16_t get_row_height()
{
    const int16_t r = static_cast<int16_t>(get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    // A zero or negative constant counts as missing too, so the result is at least 1.
    return r > 0 ? r : 20;
}

int16_t get_gap()
{
    // No fallback here: a constant of 0 makes panels touch.
    return static_cast<int16_t>(get_gui_skin().get_constant("MIDDLE_AREA_PANEL_X_GAP"));
}
} // namespace draft_page_widgets
