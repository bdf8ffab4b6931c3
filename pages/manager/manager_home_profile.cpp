// The "Manager Options" tab: the manager's profile with his password and play mode,
// and the action buttons of the frame's bottom bar.
#include <algorithm>
#include <string>

#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_commands.h"
#include "pages/player/player_page.h"
#include "pages/manager/manager_home_page.h"
#include "platform/translation.h"

namespace manager_home_profile_impl
{
// Widgets take a plain function as their callback, so this hands object, command and value on to
// page_handle_callback() unchanged.
WM_RESULT_CODE page_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}
// Goes through the same callback as the settings grid's commands, so it must stay clear of the
// numbers in that grid's tables (1 to 10, 35, 36, 60 and 61).
constexpr int32_t COMMAND_CANNOT_BE_FIRED = 37;
} // namespace manager_home_profile_impl

namespace mhpri = manager_home_profile_impl;

void MANAGER_HOME_PAGE::create_profile_tab()
{
    // The tab stays empty without a database, a current manager or a frame; everything below
    // dereferences all three.
    if (db == nullptr || db->current_manager == nullptr || frame == nullptr)
        return;
    HUMAN_MANAGER* hm = db->current_manager;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* content = frame->get_content();
    const int16_t W = content->width;
    const int16_t H = content->height;
    const int16_t half = static_cast<int16_t>(W / 2 - 4);

    picture_widget = new WM_IMAGE(4, 4, 90, 135, true, nullptr, 0, 0, 0);
    reload_picture();
    // A picture without width is not copied; the widget is still added, only without an image.
    if (picture.get_width() > 0)
        picture_widget->image.copy_from(picture);
    frame->add_object(picture_widget, true);

    const int16_t widths[2] = {1, 1};
    auto* grid = new WM_GRID(100, 4, half, static_cast<int16_t>(H - 1), 0, 2, widths,
                             skin.get_style_set("GRID_BLUE_LINES_FILL_LINES"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const WM_STYLE_SET& label = skin.get_style_set("PANEL_PROFILE_LABEL");
    const WM_STYLE_SET& value = skin.get_style_set("GRID_ENTRY_RIGHT");
    // The next free row, shared by reference with put and check, so the order of the calls below
    // is the order on the page.
    int32_t row = 0;
    grid->new_cell_label(0, row++, translate("Profile"), skin.get_style_set("GRID_TITLE_LEFT"));
    // Only the second cell advances row, which keeps caption and value side by side. The caption
    // is translated here, while the text is shown as passed.
    auto put = [&](const char* caption, const std::string& text)
    {
        grid->new_cell_label(0, row, translate(caption), label);
        grid->new_cell_label(1, row++, text.c_str(), value);
    };
    put("First Name:", hm->get_first_name());
    put("Last Name:", hm->get_last_name());
    // Without a world there is no current date to pass, so this row is left out and the later ones
    // move up: eight rows instead of nine.
    if (db->world != nullptr)
        put("Date of Birth:",
            hm->date_of_birth.get_text(DATE_FORMAT_ORDINAL, db->world->date, true, nullptr));
    put("Age:", std::to_string(hm->age));
    // An id of 0 means no team. A null team shows "None" here and also drops the "Resign from
    // Team" button below.
    TEAM* team = hm->team_id != 0 ? db->get_team(hm->team_id) : nullptr;
    // The pointer from the temporary name stays valid until the whole call ends, and by then put
    // has its own std::string.
    put("Current Team:", team != nullptr ? team->get_name(true).c_str() : translate("None"));
    const WM_STYLE_SET& check_style = skin.get_style_set("DIALOG_CHECK_BOX");
    auto check = [&](const char* caption, int32_t command, bool on)
    {
        int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_new_cell_corners(0, row, &x1, &y1, &x2, &y2);
        auto* box =
            new WM_CHECK_BOX(x1, y1, check_style, translate(caption), mhpri::page_callback, command, 0);
        box->set_checked(on);
        grid->set_cell(0, row++, box);
        return box;
    };
    check("Use password for login", HOME_USE_PASSWORD, hm->use_password != 0);
    check("Commissioner Mode", HOME_COMMISSIONER_MODE, hm->is_commissioner());
    check("Cannot be fired", mhpri::COMMAND_CANNOT_BE_FIRED, hm->cannot_be_fired != 0);
    grid->update_visible_rows();
    frame->add_object(grid, true);

    // Below the profile's rows (all of them, so none is covered), the settings grid.
    const int16_t R = std::max<int16_t>(1, vorn_layout.PROFILE_PANEL_ROW_HEIGHT);
    // The spacing subtracted here is added back as gap, so the information grid starts at W * 3 /
    // 5 + 20 whatever the skin says. With W 1000 and spacing 6, split is 614 and the next column
    // starts at 620.
    const int16_t split = static_cast<int16_t>(W * 3 / 5 + 20 - skin.get_style_set("PANEL_FRAME_CENTRE").x_spacing);
    // Nine profile rows of height 20 put the top at 4 + 180 + 8 = 192. The minimum of 8 is the row
    // count of a profile without a birth date.
    if (WM_GRID* settings = create_settings_grid(0, static_cast<int16_t>(4 + std::max(8, grid->row_count) * R + 8), split, static_cast<int16_t>(H - 1)))
        frame->add_object(settings, true);
    const int16_t gap = skin.get_style_set("PANEL_FRAME_CENTRE").x_spacing;
    if (WM_GRID* information = create_team_information_grid(static_cast<int16_t>(split + gap), 0,
                                                            static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1)))
    {
        information->update_visible_rows();
        frame->add_object(information, true);
    }

    const WM_STYLE_SET& action = skin.get_style_set("PANEL_ACTION_BUTTON");
    auto button = [&](const char* caption, int32_t command)
    {
        frame->add_bottom_object(new WM_BUTTON(0, 0, -1, -1, action, translate(caption), nullptr,
                                               mhpri::page_callback, command, 0, 2));
    };
    // Both captions send the same command with value 0, so only on_vacation tells the two cases
    // apart.
    button(hm->on_vacation != 0 ? "Return from Vacation" : "Go on Vacation", HOME_VACATION);
    if (team != nullptr)
        button("Resign from Team", HOME_RESIGN);
    button("Set Password", HOME_SET_PASSWORD);
    if (hm->is_commissioner())
        button("Set Commish Password", HOME_SET_COMMISH_PASSWORD);
    // The debug switch shows this button to managers who are not commissioners as well.
    if (hm->is_commissioner() || player_page_debug_commands)
        button("Card", HOME_MANAGER_CARD);
}
