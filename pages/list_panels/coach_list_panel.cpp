// The coach list panel: its table with the views and files of its type, the preferred
// occupation menu, the filter dialog and the callbacks of both.
#include "pages/list_panels/coach_list_panel.h"

#include <algorithm>
#include <iterator>

#include "app/framework/vorn_style_sets.h"
#include "dialogs/league/coach_filter_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "pages/list_columns/list_column_catalogue.h"
#include "pages/list_panels/list_report.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"

// Static, so the chosen occupation is shared by all coach lists and outlives the panel, until
// reset_list_state. 0 means all coaches.
int32_t COACH_LIST_PANEL::list_occupation = 0;
int64_t COACH_LIST_PANEL::filter_evaluations = 0;

namespace coach_list_panel_impl
{
constexpr int32_t TABLE_FLAGS = 0xE92;
// The limit itself still scrolls: a source of 400 coaches is filled on scroll, one of 401 is paged
// if page selectors are switched on.
constexpr int32_t PAGING_COACHES = 400;

// What depends on the list type: the names under which the table stores its state, views and
// filters, the columns of its Default view and the flags of its filter dialog.
struct TYPE_SETUP
{
    const char* state;
    const char* views;
    const char* filters;
    const TABLE_VIEW_COLUMN* (*default_view)();
    uint8_t dialog_flags;
};

TYPE_SETUP get_setup(uint8_t type)
{
    switch (type)
    {
    case COACH_LIST_ALL:
        return {"all_coaches", "all_coaches_views", "all_coaches_filters", &coach_columns_default_league, 8};
    case COACH_LIST_TEAM:
        return {"team_coaches", "team_coaches_views", "team_coaches_filters", &coach_columns_default_team, 4};
    case COACH_LIST_SEARCH:
        return {"search_coaches", "search_coaches_views", "search_coaches_filters", &coach_columns_default_league,
                4};
    // The shortlist uses the storage names of the search list, so views and filters saved in one
    // appear in the other; they differ in the dialog flags.
    case COACH_LIST_SHORTLIST:
        return {"search_coaches", "search_coaches_views", "search_coaches_filters", &coach_columns_default_league,
                8};
    default:
        // The null default_view marks an unknown type, and the constructor stops on it before it
        // would call the pointer.
        return {nullptr, nullptr, nullptr, nullptr, 4};
    }
}

struct PRESET
{
    const char* name;
    const TABLE_VIEW_COLUMN* (*columns)();
};
constexpr PRESET PRESETS[] = {{"Scout Ratings", &coach_columns_scout_ratings},
                              {"Coach Ratings", &coach_columns_coach_ratings},
                              {"Trainer Ratings", &coach_columns_trainer_ratings}};

// The occupations the menu offers, all coaches first.
constexpr int32_t OCCUPATIONS[] = {0, 1, 3, 4, 5, 7, 8};

bool is_offered(int32_t occupation)
{
    for (int32_t o : OCCUPATIONS)
        if (o == occupation)
            return true;
    return false;
}
} // namespace coach_list_panel_impl

// An occupation that the menu does not offer leaves the translated prefix alone: 4 adds its role
// name, 2 adds nothing. The callback accepts commands for 0 to 99, so such values can get here.
std::string get_coach_occupation_caption(const char* prefix, int32_t occupation)
{
    std::string caption = translate(prefix);
    if (coach_list_panel_impl::is_offered(occupation))
    {
        const KWEL_STRING name = get_coach_role_string(static_cast<uint8_t>(occupation), true);
        caption += name.c_str() != nullptr ? name.c_str() : "";
    }
    return caption;
}

void COACH_LIST_PANEL::reset_list_state()
{
    list_occupation = 0;
    filter_evaluations = 0;
}

COACH_LIST_PANEL::COACH_LIST_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t type,
                                   const PTRARRAY* coaches, int32_t value, PANEL_FRAME* frame)
    : WM_SCREEN_OBJECT(true)
{
    using namespace coach_list_panel_impl;
    x = left;
    y = top;
    // The edges are inclusive, hence the + 1: left 10 and right 409 make a width of 400. The table
    // inside then runs from 0 to width - 1.
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    list_type = type;
    page_value = value;
    holder = frame;
    source = coaches;
    // Must come after holder is set, since the report menu is created on that frame.
    create_individual_holder_area_menu();
    // This return leaves table null, which is why the menu and callback code tests it before use.
    if (list_type == COACH_LIST_NONE)
    {
        error_msgbox("COACH_LIST_PANEL::COACH_LIST_PANEL - invalid type");
        return;
    }
    const TYPE_SETUP setup = get_setup(list_type);
    if (setup.default_view == nullptr)
        fatal_error("COACH_LIST_PANEL::COACH_LIST_PANEL - unable to create table");
    const TABLE_VIEW default_view("Default", setup.default_view(), 1, coach_column_categories());
    int32_t flags = TABLE_FLAGS;
    if (source != nullptr && source->count > PAGING_COACHES && PLAYER_LIST_PANEL::lists_use_page_selectors != 0)
        flags |= TABLE_PAGED;
    else
        flags |= TABLE_FILL_ON_SCROLL;
    // A layout that gives no usable row height falls back to 16.
    int16_t row_height = vorn_layout.PROFILE_PANEL_ROW_HEIGHT;
    if (row_height <= 0)
        row_height = 16;
    table = new TABLE(&get_gui_skin(), 0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1),
                      default_view, &COACH_LIST_PANEL::table_callback, this, flags, row_height,
                      TABLE_STORAGE::in_tables_folder(setup.state, setup.views, setup.filters));
    // The presets are added when the table has loaded no views of its own; adding them every time
    // would duplicate those already saved.
    if (table->saved_views.empty())
        for (const PRESET& preset : PRESETS)
            table->add_view(TABLE_VIEW(preset.name, preset.columns(), 1, coach_column_categories()));
    add_object(table, true);
    if (WM_GRID* grid = table->get_grid())
        grid->row_limit = -1;
}

// The dialog's buttons carry this panel's address, so it must not outlive the panel. The pointer
// is first searched for in top_level_list, which compares addresses without touching the dialog,
// in case it has already been closed some other way.
COACH_LIST_PANEL::~COACH_LIST_PANEL()
{
    // A filter dialog still open would answer a panel that is gone.
    if (filter_dialog != nullptr &&
        std::find(top_level_list.begin(), top_level_list.end(), filter_dialog) != top_level_list.end())
        remove_top_level_object(filter_dialog, true, false);
    filter_dialog = nullptr;
    listed_coaches.free_all();
}

// Runs after each full fill of the table and replaces the old menu with a new one at the corner of
// the client area. The old menu is removed first, so that they do not pile up.
void COACH_LIST_PANEL::create_occupation_menu()
{
    using namespace coach_list_panel_impl;
    if (table == nullptr)
        return;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    table->get_client_area(&x1, &y1, &x2, &y2);
    if (occupation_menu != nullptr)
        table->remove_object(occupation_menu, true, true);
    occupation_menu = nullptr;
    GUI_SKIN& skin = get_gui_skin();
    const std::string caption = get_coach_occupation_caption("Preferred Occupation: ", list_occupation);
    occupation_menu = new WM_MENU(0, 0, 300, -1, caption.c_str(), WM_MENU_BELOW, skin.get_style_set("PANEL_BUTTON_MENU"),
                                  skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                                  &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                                  &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (occupation_menu->popup_menu == nullptr)
        fatal_error("COACH_LIST_PANEL::create_occupation_menu - unable to create occupation menu");
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
    {
        occupation_menu->icon.copy_from(*arrow);
        occupation_menu->widen_for_side_icon();
    }
    for (int32_t occupation : OCCUPATIONS)
    {
        const KWEL_STRING name = get_coach_role_string(static_cast<uint8_t>(occupation), true);
        // The occupation travels in the command as 850 plus its number, and handle_callback
        // subtracts it again: 857 selects occupation 7.
        occupation_menu->popup_menu->add_item(name.c_str(), &COACH_LIST_PANEL::handle_callback,
                                              reinterpret_cast<intptr_t>(this), 850 + occupation, occupation == 1);
    }
    table->add_object(occupation_menu, true);
    // The client area is measured from the table's own corner, so the table's position is added.
    occupation_menu->move_to(static_cast<int16_t>(table->x + x1), static_cast<int16_t>(table->y + y1));
    occupation_menu->dirty = true;
    table->dirty = true;
}

void COACH_LIST_PANEL::refresh_occupation_menu()
{
    if (occupation_menu != nullptr)
        occupation_menu->set_text(get_coach_occupation_caption("Preferred occupation: ", list_occupation).c_str(),
                                  true);
}

void COACH_LIST_PANEL::table_callback(TABLE* table, int32_t event, int32_t first, int32_t last, void* owner_data,
                                      DATA_DEVICE*, WM_SCREEN_OBJECT*)
{
    auto* panel = static_cast<COACH_LIST_PANEL*>(owner_data);
    if (panel == nullptr)
    {
        error_msgbox("COACH_LIST_PANEL::table_callback - invalid player list panel");
        return;
    }
    if (event == TABLE_EVENT_FILL_ROWS)
    {
        panel->create_coach_list(table, first, last);
        // Rows added while scrolling leave the menu as it is; rebuilding it for each batch would
        // be wasted work.
        if (table == nullptr || !table->is_extending_rows())
            panel->create_occupation_menu();
    }
    else if (event == TABLE_EVENT_CUSTOMIZE_FILTER)
        panel->customize_filter();
    else if (event == TABLE_EVENT_LISTS_CHANGED && table != nullptr)
        table->request_refresh(0);
}

// OK sends command 2 and Cancel command 1 to handle_callback, both with this panel as data. The
// dialog pointer is kept so that OK can apply the changes and the destructor can close the dialog.
void COACH_LIST_PANEL::customize_filter()
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    filter_dialog = new COACH_FILTER_DIALOG(translate("Coach Filter"), table,
                                            coach_list_panel_impl::get_setup(list_type).dialog_flags, translate("OK"),
                                            self, 2, translate("Cancel"), self, 1, &COACH_LIST_PANEL::handle_callback);
    add_top_level_object(filter_dialog, false);
}

WM_RESULT_CODE COACH_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT*, intptr_t panel_word, intptr_t command)
{
    auto* panel = reinterpret_cast<COACH_LIST_PANEL*>(panel_word);
    if (panel == nullptr)
    {
        error_msgbox("COACH_LIST_PANEL::handle_callback - invalid player list panel");
        return WM_RESULT_NOTHING;
    }
    if (command >= 850 && command <= 949)
    {
        // Stored before the refresh is requested, so that the refill and the menu built after it
        // see the new choice.
        list_occupation = static_cast<int32_t>(command - 850);
        if (panel->table != nullptr)
            panel->table->request_refresh(0);
        panel->refresh_occupation_menu();
        return WM_RESULT_NOTHING;
    }
    if (command == 50 || command == 51)
        return run_list_report(panel->table, panel->holder, command == 50 ? "Coach List" : "Coaches List",
                               command == 50);
    if (command == 1)
    {
        // The returned code closes the dialog, so the pointer is dropped first and the destructor
        // has nothing left to look for.
        panel->filter_dialog = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (command == 2)
    {
        // If the changes cannot be applied, the dialog stays open and its pointer is kept, so the
        // user can correct the entries or cancel.
        if (panel->filter_dialog == nullptr || !panel->filter_dialog->action_changes())
        {
            error_msgbox("COACH_LIST_PANEL::handle_callback - unable to action changes");
            return WM_RESULT_NOTHING;
        }
        panel->filter_dialog = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    return WM_RESULT_NOTHING;
}

// The last two arguments are the commands that handle_callback passes on to run_list_report: 50
// for "Coach List", 51 for "Coaches List".
void COACH_LIST_PANEL::create_individual_holder_area_menu()
{
    report_menu = create_list_report_menu(holder, &COACH_LIST_PANEL::handle_callback, reinterpret_cast<intptr_t>(this),
                                          50, 51);
}
