/*
 * Turns a dialog's short button list into a message box shown above it, and asks the page manager
 * to rebuild the screen areas.
 */
#include "dialogs/application/dialog_boxes.h"

#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_page_manager.h"

MESSAGE_BOX* open_dialog_box(WM_SCREEN_OBJECT* opener, GUI_SKIN* skin, const char* title, const char* text,
                             const DIALOG_BOX_BUTTON* buttons, int32_t count, WM_CALLBACK callback,
                             intptr_t owner)
{
    DIALOG_BUTTON_SPEC specs[3];
    // The specs array holds three, so further buttons are dropped.
    if (count > 3)
        count = 3;
    for (int32_t i = 0; i < count; ++i)
        specs[i] = DIALOG_BUTTON_SPEC{
            buttons[i].caption, owner, buttons[i].command, buttons[i].kind, callback, 0, 0};
    // Without an opener the box is added through itself.
    auto* box = new MESSAGE_BOX(skin, title, text, specs, count);
    (opener != nullptr ? opener : box)->add_top_level_object(box, false);
    return box;
}

void request_rebuild_of_every_area()
{
    if (app_page_manager == nullptr)
        return;
    // Areas at or beyond the manager's area_count are skipped, as it may have fewer than the enum
    // names.
    for (int16_t area = AREA_TOP; area <= AREA_START_SCREEN; ++area)
        if (area < app_page_manager->area_count)
            app_page_manager->request_rebuild(area);
}
