/*
 * Builds the welcome dialog and answers its controls. The constructor places the bottom row with
 * "Continue" and the check box, then calls setup(), which stacks the texts and link buttons from a
 * table and moves them down where a text needs more room. Each control carries the dialog's
 * address and a command number, and the static handle_callback turns that pair back into an
 * action. The check box writes to local_user as soon as it is toggled, so "Continue" has nothing
 * left to store and just closes the dialog.
 */
#include "dialogs/application/start_dialog.h"

#include <algorithm>

#include <string>

#include "app/framework/hyper_text.h"
#include "app/framework/local_user.h"
#include "dialogs/application/product_settings.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_manager.h"
#include "platform/app_hooks.h"
#include "platform/desktop.h"
#include "platform/translation.h"

bool start_dialog_shown = false;

namespace start_dialog_impl
{
enum : int32_t
{
    COMMAND_CONTINUE = 20,
    COMMAND_SHOW_AGAIN = 21,
    COMMAND_MANUAL = 22,
    COMMAND_VIDEOS = 23,
    COMMAND_FORUM = 24,
};

// One text with an optional link button. top, bottom and button_y are layout positions before
// setup() adds its shift. translated means that the text still has to go through translate(), not
// that it has been translated already.
struct TEXT_ROW
{
    int16_t top;
    int16_t bottom;
    const char* text;
    bool translated;
    const char* button; // the link button below the text, or null
    int16_t button_y;
    int32_t command;
};
} // namespace start_dialog_impl

namespace sdi = start_dialog_impl;

START_DIALOG::START_DIALOG() : DIALOG_BASE(&get_gui_skin(), -1, -1, 640, 520, "")
{
    // Positions are measured inside the container; without one the dialog's own size stands in.
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : width;
    const int16_t H = client != nullptr ? client->height : height;
    GUI_SKIN& skin = get_gui_skin();
    const int16_t r = static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    // The button takes the right third of the bottom row: with W = 600 it runs from x = 400 to
    // 600.
    continue_button =
        new WM_BUTTON(static_cast<int16_t>(W - W / 3), static_cast<int16_t>(H - r - 8), W, -1,
                      skin.get_style_set("DIALOG_BUTTON"), translate("Continue"), nullptr, handle_callback,
                      reinterpret_cast<intptr_t>(this), sdi::COMMAND_CONTINUE, WM_CLICK_RELEASE);
    add_object(continue_button, true);
    show_check_box =
        new WM_CHECK_BOX(0, static_cast<int16_t>(H - r - 8), skin.get_style_set("DIALOG_CHECK_BOX"),
                         translate("Show this dialog upon start"), handle_callback,
                         reinterpret_cast<intptr_t>(this), sdi::COMMAND_SHOW_AGAIN);
    // The box shows the stored setting from the start; later clicks come back as
    // COMMAND_SHOW_AGAIN.
    show_check_box->set_checked(local_user.show_start_dialog != 0);
    add_object(show_check_box, true);
    if (!setup())
        error_msgbox("START_DIALOG::START_DIALOG - unable to setup");
}

START_DIALOG::~START_DIALOG()
{
    // Clears the global pointer only if it means this dialog, so another dialog that has become
    // current stays current.
    if (current_dialog == this)
        current_dialog = nullptr;
}

bool START_DIALOG::setup()
{
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : width;
    // The first row borrows this string's c_str(), so the string has to live until the loop over
    // the rows is done.
    const std::string welcome =
        std::string("Welcome to ") + PRODUCT_TITLE +
        "!\n\nVORN is the most advanced baseball management game on the market. You can customize almost any "
        "part "
        "of the game, for example league rules, financial settings, schedules and much more. You may of "
        "course "
        "leave all the settings alone and play with the defaults, but in order to maximise your gaming "
        "experience "
        "we suggest that you read the manual and visit our video tutorial page.\n\nVORN offers you an "
        "instant help "
        "function, just press F1 to access the help dialog anywhere in the game!\n\nThe game comes with a "
        "comprehensive manual, which describes every aspect of the game in detail. Please have a look!";
    // Rows must stand from top to bottom, because the shift found for one row applies to the rows
    // after it.
    const sdi::TEXT_ROW rows[] = {
        {4, 198, welcome.c_str(), false, "Take me to the online manual", 188, sdi::COMMAND_MANUAL},
        {218, 258,
         "We have put together some video tutorials which will give you a brief introduction to the game and "
         "its "
         "interface.",
         true, "Take me to the videos", 258, sdi::COMMAND_VIDEOS},
        {288, 328,
         "The fans of VORN are a great community. Please visit our forums for discussions about the game, "
         "mods, "
         "tools and more!",
         true, "Take me to the forums", 328, sdi::COMMAND_FORUM},
        {358, 398,
         "And now we wish you a lot of fun with Vorn Baseball, the ultimate baseball management game!", true,
         nullptr, 0, 0},
    };
    GUI_SKIN& skin = get_gui_skin();
    // The rows stand where the layout puts them; a text that needs more lines in the
    // skin's font than its place holds pushes its button and the rows below down, so no
    // button covers a line of text.
    int16_t shift = 0;
    for (const sdi::TEXT_ROW& row : rows)
    {
        // For example, if the first text needs 200 pixels, its button can start at 4 + 200 + 2 =
        // 206 instead of 188; the shift becomes 18 and the second text moves from 218 to 236.
        const int16_t top = static_cast<int16_t>(row.top + shift);
        auto* text = new HYPER_TEXT(&skin, 4, top, static_cast<int16_t>(W - 4),
                                    static_cast<int16_t>(row.bottom + shift), "WHITE");
        text->set_text(row.translated ? translate(row.text) : row.text);
        add_object(text, true);
        // The height depends on the text, so it is read after set_text.
        const int32_t needed = text->get_text_height();
        // bottom counts as part of the place, hence the + 1: 218 to 258 holds 41 pixels. A text's
        // box grows when needed but is not shrunk.
        if (needed > row.bottom - row.top + 1)
            text->resize(text->width, static_cast<int16_t>(needed), false);
        // A row without a button leaves the shift as it is, so a long text here would not push
        // later rows; such a row belongs at the end.
        if (row.button == nullptr)
            continue;
        const int16_t below_text = static_cast<int16_t>(top + needed + 2);
        const int16_t button_y = std::max(static_cast<int16_t>(row.button_y + shift), below_text);
        // Measured from the layout position, not added to the old shift. As button_y already
        // contains the old shift, the new one can't be smaller.
        shift = static_cast<int16_t>(button_y - row.button_y);
        add_object(new WM_BUTTON(4, button_y, 244, -1, skin.get_style_set("DIALOG_BUTTON"),
                                 translate(row.button), nullptr, handle_callback,
                                 reinterpret_cast<intptr_t>(this), row.command, WM_CLICK_RELEASE),
                   true);
    }
    return true;
}

WM_RESULT_CODE START_DIALOG::monitor()
{
    return DIALOG_BASE::monitor();
}

// owner is the dialog's address as the constructor and setup() handed it to each control. object
// is merely checked for null.
WM_RESULT_CODE START_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command)
{
    auto* dialog = reinterpret_cast<START_DIALOG*>(owner);
    if (object == nullptr)
    {
        error_msgbox("START_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    if (dialog == nullptr)
    {
        error_msgbox("START_DIALOG::handle_callback - invalid dialog");
        return WM_RESULT_NOTHING;
    }
    switch (command)
    {
    case sdi::COMMAND_CONTINUE:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case sdi::COMMAND_SHOW_AGAIN:
        // Takes the box's new state into the user's settings at once; a missing box counts as off.
        local_user.show_start_dialog =
            dialog->show_check_box != nullptr && dialog->show_check_box->checked ? 1 : 0;
        return WM_RESULT_NOTHING;
    // The three link commands leave the dialog open, so the user can visit several pages before
    // continuing.
    case sdi::COMMAND_MANUAL:
        open_url_in_browser(PRODUCT_MANUAL_ADDRESS);
        return WM_RESULT_NOTHING;
    case sdi::COMMAND_VIDEOS:
        open_url_in_browser(PRODUCT_VIDEOS_ADDRESS);
        return WM_RESULT_NOTHING;
    case sdi::COMMAND_FORUM:
        open_url_in_browser(PRODUCT_FORUM_ADDRESS);
        return WM_RESULT_NOTHING;
    default:
        return WM_RESULT_NOTHING;
    }
}
