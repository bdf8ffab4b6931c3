/*
 * Builds a dialog with one centred button near the bottom of its container. A click runs the
 * static callback, which raises the global install_data_requested and returns the result that
 * closes the dialog. The flag is not lowered again here, so code that acts on it has to clear it.
 */
#include "dialogs/application/install_user_data_dialog.h"

#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_manager.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"

uint8_t install_data_requested = 0;

namespace install_user_data_dialog_impl
{
constexpr int16_t DIALOG_WIDTH = 640;
constexpr int16_t DIALOG_HEIGHT = 400;
constexpr int16_t BUTTON_WIDTH = 300;
} // namespace install_user_data_dialog_impl

namespace iudi = install_user_data_dialog_impl;

INSTALL_USER_DATA_DIALOG::INSTALL_USER_DATA_DIALOG(GUI_SKIN* dialog_skin)
    : DIALOG_BASE(dialog_skin, -1, -1, iudi::DIALOG_WIDTH, iudi::DIALOG_HEIGHT, "Select user data path")
{
    GUI_SKIN& skin = dialog_skin != nullptr ? *dialog_skin : get_gui_skin();
    WM_MANAGER* box = get_container();
    if (box == nullptr)
        return;
    const int32_t row = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    // In a container 620 wide the button starts at (620 - 300) / 2 = 160 and ends at 459, the last
    // pixel being included.
    const int16_t left = static_cast<int16_t>((box->width - iudi::BUTTON_WIDTH) / 2);
    // Leaves one skin row plus 8 pixels below the button's top edge: with rows of 30 in a
    // container 360 high, the top is at 322.
    const int16_t top = static_cast<int16_t>(box->height - row - 8);
    auto* button = new WM_BUTTON(left, top, static_cast<int16_t>(left + iudi::BUTTON_WIDTH - 1), -1,
                                 skin.get_style_set("DIALOG_BUTTON"),
                                 translate("Click here to install the data files"), nullptr, handle_callback,
                                 reinterpret_cast<intptr_t>(this), INSTALL_COMMAND, WM_CLICK_RELEASE);
    add_object(button, true);
}

INSTALL_USER_DATA_DIALOG::~INSTALL_USER_DATA_DIALOG()
{
    drop_focus_and_press();
}

WM_RESULT_CODE INSTALL_USER_DATA_DIALOG::monitor()
{
    return DIALOG_BASE::monitor();
}

WM_RESULT_CODE INSTALL_USER_DATA_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t, intptr_t command)
{
    if (object == nullptr)
    {
        error_msgbox("INSTALL_USER_DATA_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // Only the button's own command raises the flag; others leave it alone and keep the dialog
    // open.
    if (command != INSTALL_COMMAND)
        return 0;
    install_data_requested = 1;
    return 4;
}
