// The coach page's "Picture" menu: the menu the player page shares, acting on the coach.
#include <cstdint>

#include "app/framework/app_framework.h"
#include "app/framework/page_base.h"
#include "app/framework/person_picture_menu.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "model/people/coach.h"
#include "pages/coach/coach_page.h"
#include "pages/coach/coach_page_commands.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"
#include "util/log_file.h"
#include "util/utility_functions.h"

// Puts the shared person picture menu at the bottom of the frame and runs its commands on the
// coach, passing the shared handler's result code back unchanged.
void COACH_PAGE::create_picture_menu()
{
    picture_menu = create_person_picture_menu("COACH_PAGE::create_page - unable to create the picture_menu");
    frame->add_bottom_object(picture_menu);
}

WM_RESULT_CODE COACH_PAGE::handle_picture_command(int32_t command, int32_t parameter)
{
    // The shared handler only raises this flag; loading the portrait stays with the page, and it
    // happens before the result returns, so whatever the caller rebuilds comes after it.
    bool reload = false;
    const WM_RESULT_CODE result = handle_person_picture_command(*this, get_coach(), command, parameter, &reload);
    if (reload)
        load_photo();
    return result;
}
