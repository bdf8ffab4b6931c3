// The coach page's "Picture" menu: the coach's made picture drawn again, made from a new
// face, frozen, with another beard, hair colour or facial type, and its face data shown.
// Overwriting or freezing a picture the coach already has asks first.
#include <cstdint>

#include "app/framework/app_framework.h"
#include "app/framework/page_base.h"
#include "app/framework/person_face_tools.h"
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

namespace coach_picture_menu_impl
{
// Picture kinds a look-up leaves when the coach has no picture of his own yet.
constexpr uint8_t PICTURE_NOT_LOOKED_UP = 0;
constexpr uint8_t PICTURE_NONE = 7;

struct ENTRY
{
    const char* text;
    int32_t command;
};
constexpr ENTRY ENTRIES[] = {
    {"Same picture", COACH_COMMAND_SAME_PICTURE},
    {"New picture", COACH_COMMAND_NEW_PICTURE},
    {"Freeze picture", COACH_COMMAND_FREEZE_PICTURE},
    {"Change beard", COACH_COMMAND_CHANGE_BEARD},
    {"Change hair color", COACH_COMMAND_CHANGE_HAIR_COLOR},
};
constexpr int32_t ETHNICITY_FIRST = 1;
constexpr int32_t ETHNICITY_LAST = 5;
} // namespace coach_picture_menu_impl

namespace cpmi = coach_picture_menu_impl;

void COACH_PAGE::create_picture_menu()
{
    GUI_SKIN& skin = get_gui_skin();
    picture_menu = new WM_MENU(0, 0, -1, -1, translate("Picture"), WM_MENU_ABOVE,
                               skin.get_style_set("PANEL_ACTION_BUTTON"), skin.get_style_set("PANEL_MENU_POPUP"),
                               &skin.get_style_set("PANEL_MENU_ITEM"), &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                               &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (picture_menu == nullptr || picture_menu->popup_menu == nullptr)
        fatal_error("COACH_PAGE::create_page - unable to create the picture_menu");
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_UP"))
        picture_menu->icon.copy_from(*arrow);
    for (const cpmi::ENTRY& entry : cpmi::ENTRIES)
    {
        picture_menu->add_command(translate(entry.text), page_handle_callback, entry.command, 0, false);
        picture_menu->place_floating_menu();
    }
    if (WM_MENU* types = picture_menu->popup_menu->add_submenu(translate("Set facial type"), false, true, nullptr,
                                                                nullptr);
        types != nullptr && types->popup_menu != nullptr)
    {
        for (int32_t e = cpmi::ETHNICITY_FIRST; e <= cpmi::ETHNICITY_LAST; ++e)
            types->popup_menu->add_item(UTILITY_FUNCTIONS::get_ethnicity_string(e, nullptr), page_handle_callback,
                                        COACH_COMMAND_FACIAL_TYPE, e, false);
        types->place_floating_menu();
    }
    picture_menu->place_floating_menu();
    if (trace_mode)
    {
        picture_menu->add_command(translate("Show info"), page_handle_callback, COACH_COMMAND_SHOW_FACE_INFO, 0,
                                  false);
        picture_menu->place_floating_menu();
    }
    frame->add_bottom_object(picture_menu);
}

WM_RESULT_CODE COACH_PAGE::handle_picture_command(int32_t command, int32_t parameter)
{
    // The answers of the two questions close their box whatever else holds.
    const bool answer = command >= COACH_COMMAND_NEW_PICTURE_YES && command <= COACH_COMMAND_FREEZE_PICTURE_NO;
    COACH* coach = get_coach();
    // The menu is offered only while faces can be made; a click that arrives after
    // that changed does nothing.
    if (coach == nullptr || !is_facegen_available())
        return answer ? WM_RESULT_CLOSE_TOP_LEVEL : WM_RESULT_NOTHING;
    const auto rebuild = [] {
        if (app_page_manager != nullptr)
            app_page_manager->request_rebuild(AREA_CONTENT);
    };
    switch (command)
    {
    case COACH_COMMAND_NEW_PICTURE:
        if (coach->photo_status != cpmi::PICTURE_NOT_LOOKED_UP && coach->photo_status != cpmi::PICTURE_NONE)
        {
            message_box_yes_no(translate("New picture"),
                               translate("Do you really want to overwrite the current picture?"),
                               COACH_COMMAND_NEW_PICTURE_YES, COACH_COMMAND_NEW_PICTURE_NO);
            return WM_RESULT_NOTHING;
        }
        coach->drop_face();
        make_person_photo(coach);
        load_photo();
        return WM_RESULT_RECREATE_PAGE;
    case COACH_COMMAND_NEW_PICTURE_YES:
        coach->drop_face();
        make_person_photo(coach);
        load_photo();
        rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case COACH_COMMAND_NEW_PICTURE_NO:
    case COACH_COMMAND_FREEZE_PICTURE_NO:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case COACH_COMMAND_SAME_PICTURE:
        make_person_photo(coach);
        load_photo();
        return WM_RESULT_RECREATE_PAGE;
    case COACH_COMMAND_FREEZE_PICTURE:
        message_box_yes_no(translate("Freeze picture"),
                           translate("Are you sure you want to freeze the current picture? This picture will no "
                                     "longer reflect changes in the player's team, age, or BMI."),
                           COACH_COMMAND_FREEZE_PICTURE_YES, COACH_COMMAND_FREEZE_PICTURE_NO);
        return WM_RESULT_NOTHING;
    case COACH_COMMAND_FREEZE_PICTURE_YES:
        freeze_person_picture(coach);
        load_photo();
        rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case COACH_COMMAND_CHANGE_BEARD:
        cycle_face_beard(coach);
        load_photo();
        return WM_RESULT_RECREATE_PAGE;
    case COACH_COMMAND_CHANGE_HAIR_COLOR:
        cycle_face_hair_color(coach);
        load_photo();
        return WM_RESULT_RECREATE_PAGE;
    case COACH_COMMAND_SHOW_FACE_INFO:
        dump_face_data(coach);
        return WM_RESULT_NOTHING;
    case COACH_COMMAND_FACIAL_TYPE:
        if (parameter < cpmi::ETHNICITY_FIRST || parameter > cpmi::ETHNICITY_LAST)
            return WM_RESULT_NOTHING;
        coach->ethnicity = static_cast<int16_t>(parameter);
        coach->drop_face();
        make_person_photo(coach);
        load_photo();
        return WM_RESULT_RECREATE_PAGE;
    default:
        return WM_RESULT_NOTHING;
    }
}
