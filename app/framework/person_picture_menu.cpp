/*
 * Builds the popup menu of picture actions for one person and carries out the commands its entries
 * send. Entries give their number to page_handle_callback; a page can pick these numbers out with
 * is_person_picture_command and pass them to handle_person_picture_command, which leaves the work
 * on the face to person_face_tools.cpp. Freezing, and overwriting an existing picture, take two
 * rounds: the first command opens a yes/no box, whose answer is a command of its own. No state is
 * kept here; the changes land in the person, and the reload flag tells the page to load his
 * picture again.
 */
#include "app/framework/person_picture_menu.h"

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "app/framework/person_face_tools.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "model/people/person.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"
#include "util/log_file.h"
#include "util/utility_functions.h"

namespace person_picture_menu_impl
{
// Picture kinds a look-up leaves when the person has no picture of his own yet.
constexpr uint8_t PICTURE_NOT_LOOKED_UP = 0;
// Has to match kind_fallback in person_pictures.cpp, the status set there when no picture could be
// found or made.
constexpr uint8_t PICTURE_NONE = 7;

// The text is the untranslated key; it goes through translate when the menu is built, which a
// constexpr table could not do itself.
struct ENTRY
{
    const char* text;
    int32_t command;
};
// The order here is the order in which the entries are added to the menu.
constexpr ENTRY ENTRIES[] = {
    {"Same picture", PERSON_PICTURE_SAME},
    {"New picture", PERSON_PICTURE_NEW},
    {"Freeze picture", PERSON_PICTURE_FREEZE},
    {"Change beard", PERSON_PICTURE_CHANGE_BEARD},
    {"Change hair color", PERSON_PICTURE_CHANGE_HAIR},
};
// The same bounds fill the submenu and check the parameter that comes back, so both follow a
// change here.
constexpr int32_t ETHNICITY_FIRST = 1;
constexpr int32_t ETHNICITY_LAST = 5;
} // namespace person_picture_menu_impl

namespace ppmi = person_picture_menu_impl;

// The cases are listed one by one because the numbers have gaps: a test for 231 to 244 would also
// take 232, 234 and 243. A new command needs a case here and in handle_person_picture_command.
bool is_person_picture_command(int32_t command)
{
    switch (command)
    {
    case PERSON_PICTURE_NEW:
    case PERSON_PICTURE_SAME:
    case PERSON_PICTURE_FREEZE:
    case PERSON_PICTURE_CHANGE_BEARD:
    case PERSON_PICTURE_CHANGE_HAIR:
    case PERSON_PICTURE_SHOW_INFO:
    case PERSON_PICTURE_NEW_YES:
    case PERSON_PICTURE_NEW_NO:
    case PERSON_PICTURE_FREEZE_YES:
    case PERSON_PICTURE_FREEZE_NO:
    case PERSON_PICTURE_FACIAL_TYPE:
        return true;
    default:
        return false;
    }
}

WM_MENU* create_person_picture_menu(const char* error_text)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(0, 0, -1, -1, translate("Picture"), WM_MENU_ABOVE,
                             skin.get_style_set("PANEL_ACTION_BUTTON"), skin.get_style_set("PANEL_MENU_POPUP"),
                             &skin.get_style_set("PANEL_MENU_ITEM"), &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    // The popup is tested together with the menu because the submenu below is added through it.
    if (menu == nullptr || menu->popup_menu == nullptr)
        fatal_error("%s", error_text);
    // The arrow is optional; a skin without the image gives a menu without the icon.
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_UP"))
        menu->icon.copy_from(*arrow);
    for (const ppmi::ENTRY& entry : ppmi::ENTRIES)
    {
        menu->add_command(translate(entry.text), page_handle_callback, entry.command, 0, false);
        menu->place_floating_menu();
    }
    // Unlike the menu itself, a submenu that cannot be made is no fatal error; the menu just goes
    // without its types.
    if (WM_MENU* types = menu->popup_menu->add_submenu(translate("Set facial type"), false, true, nullptr, nullptr);
        types != nullptr && types->popup_menu != nullptr)
    {
        // The items share one command and differ in the parameter, 1 to 5, which the handler
        // stores as the ethnicity.
        for (int32_t e = ppmi::ETHNICITY_FIRST; e <= ppmi::ETHNICITY_LAST; ++e)
            types->popup_menu->add_item(UTILITY_FUNCTIONS::get_ethnicity_string(e, nullptr), page_handle_callback,
                                        PERSON_PICTURE_FACIAL_TYPE, e, false);
        types->place_floating_menu();
    }
    menu->place_floating_menu();
    // Read when the menu is built, so switching trace mode later does not change a menu that
    // already exists.
    if (trace_mode)
    {
        menu->add_command(translate("Show info"), page_handle_callback, PERSON_PICTURE_SHOW_INFO, 0, false);
        menu->place_floating_menu();
    }
    return menu;
}

// The test for an answer is a range from PERSON_PICTURE_NEW_YES to PERSON_PICTURE_FREEZE_NO, so
// these four commands must keep adjacent numbers, 239 to 242.
WM_RESULT_CODE handle_person_picture_command(PAGE_BASE& page, PERSON* person, int32_t command, int32_t parameter,
                                             bool* reload)
{
    *reload = false;
    // The answers of the two questions close their box whatever else holds.
    const bool answer = command >= PERSON_PICTURE_NEW_YES && command <= PERSON_PICTURE_FREEZE_NO;
    // The menu is offered only while faces can be made; a click that arrives after
    // that changed does nothing.
    if (person == nullptr || !is_facegen_available())
        return answer ? WM_RESULT_CLOSE_TOP_LEVEL : WM_RESULT_NOTHING;
    // The yes answers return the code that closes their box, so they cannot return
    // WM_RESULT_RECREATE_PAGE as well; the content area is rebuilt through this request instead.
    const auto rebuild = [] {
        if (app_page_manager != nullptr)
            app_page_manager->request_rebuild(AREA_CONTENT);
    };
    switch (command)
    {
    case PERSON_PICTURE_NEW:
        // Statuses 1 to 6 ask first, while 0 and 7 have no picture to lose and go straight on.
        if (person->photo_status != ppmi::PICTURE_NOT_LOOKED_UP && person->photo_status != ppmi::PICTURE_NONE)
        {
            page.message_box_yes_no(translate("New picture"),
                                    translate("Do you really want to overwrite the current picture?"),
                                    PERSON_PICTURE_NEW_YES, PERSON_PICTURE_NEW_NO);
            return WM_RESULT_NOTHING;
        }
        // The face must go before the photo is made, or the generator would be handed the old face
        // again.
        person->drop_face();
        make_person_photo(person);
        *reload = true;
        return WM_RESULT_RECREATE_PAGE;
    case PERSON_PICTURE_NEW_YES:
        person->drop_face();
        make_person_photo(person);
        *reload = true;
        rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case PERSON_PICTURE_NEW_NO:
    case PERSON_PICTURE_FREEZE_NO:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    // The face is kept, which is the difference from PERSON_PICTURE_NEW.
    case PERSON_PICTURE_SAME:
        make_person_photo(person);
        *reload = true;
        return WM_RESULT_RECREATE_PAGE;
    // Asks whatever the status is; freeze_person_picture itself decides whether there is a made
    // picture to write.
    case PERSON_PICTURE_FREEZE:
        page.message_box_yes_no(translate("Freeze picture"),
                                translate("Are you sure you want to freeze the current picture? This picture will no "
                                          "longer reflect changes in the player's team, age, or BMI."),
                                PERSON_PICTURE_FREEZE_YES, PERSON_PICTURE_FREEZE_NO);
        return WM_RESULT_NOTHING;
    case PERSON_PICTURE_FREEZE_YES:
        freeze_person_picture(person);
        *reload = true;
        rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case PERSON_PICTURE_CHANGE_BEARD:
        // No photo is made here: the beard is changed and marked, and drawing is left to the
        // page's reload.
        cycle_face_beard(person);
        *reload = true;
        return WM_RESULT_RECREATE_PAGE;
    case PERSON_PICTURE_CHANGE_HAIR:
        cycle_face_hair_color(person);
        *reload = true;
        return WM_RESULT_RECREATE_PAGE;
    case PERSON_PICTURE_SHOW_INFO:
        dump_face_data(person);
        return WM_RESULT_NOTHING;
    case PERSON_PICTURE_FACIAL_TYPE:
        // The value arrives with the click, so it is checked before it is narrowed and stored in
        // the person.
        if (parameter < ppmi::ETHNICITY_FIRST || parameter > ppmi::ETHNICITY_LAST)
            return WM_RESULT_NOTHING;
        // Stored before the photo is made, so that the generator is handed a person who already
        // has the new type.
        person->ethnicity = static_cast<int16_t>(parameter);
        person->drop_face();
        make_person_photo(person);
        *reload = true;
        return WM_RESULT_RECREATE_PAGE;
    default:
        return WM_RESULT_NOTHING;
    }
}
