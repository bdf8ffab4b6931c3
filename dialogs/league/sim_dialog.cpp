/*
 * Lets the user choose a day and advances the game world to it, either in a loop here or by
 * handing the target to the simulation page. The constructor places the two buttons, and setup
 * adds the date control, starting from the world's current date. Control then runs through
 * handle_callback: a date change is copied into target_date, and Auto-Play compares that with the
 * world's date before it picks the page or play_until. The day loop holds the key queue and turns
 * the menus off, and gives both back before it returns.
 */
#include "dialogs/league/sim_dialog.h"
#include "dialogs/league/exhibition_dialog.h"
#include "dialogs/league/create_player_dialog.h"
#include "dialogs/league/import_historical_dialog.h"

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/dialog_boxes.h"
#include "dialogs/application/shell_commands.h"
#include "gui/app/date_selector.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/keyboard_handler.h"
#include "platform/program_entry.h"
#include "platform/translation.h"
#include "util/auto_play_stop.h"
#include "util/page_link.h"
#include "util/pending_alert.h"

namespace sim_dialog_impl
{
constexpr int16_t WIDTH = 540;
constexpr int16_t HEIGHT = 170;
constexpr int32_t HELP_ID = 1024;
constexpr int32_t SIM_PAGE_MODE_TO_DATE = 3;

// Packs the date into one number that sorts like the calendar: 4 July 2024 gives 20240704. It is
// fit for comparing, but a difference is not a count of days, since 31 January and 1 February lie
// 70 apart.
int32_t day_number(const CALENDAR_DATE& date)
{
    return date.get_year() * 10000 + date.get_month() * 100 + date.get_day();
}

// Breaks ties between two moments of the same day; 13:05:10 gives 46800 + 300 + 10 = 47110.
int32_t seconds_of_day(const CALENDAR_DATE& date)
{
    return date.get_hour() * 3600 + date.get_minute() * 60 + date.get_second();
}

void switch_menus(bool on)
{
    if (page_base_services().enable_menus != nullptr)
        page_base_services().enable_menus(on);
}
} // namespace sim_dialog_impl

namespace simd = sim_dialog_impl;

SIM_DIALOG::SIM_DIALOG()
    : DIALOG_BASE(&get_gui_skin(), -1, -1, simd::WIDTH, simd::HEIGHT, translate("Auto-play to date..."),
                  nullptr, 0, false)
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : simd::WIDTH;
    const int16_t H = client != nullptr ? client->height : simd::HEIGHT;
    // Each button is about a quarter of the width. With W at 540, q is 135: Auto-Play spans 262 to
    // 397 and Cancel 405 to 539, which leaves 8 between them.
    const int16_t q = static_cast<int16_t>(W / 4);
    const auto row = static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    const auto y = static_cast<int16_t>(H - row - 8);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto_play_button = new WM_BUTTON(static_cast<int16_t>(W - 2 * q - 8), y, static_cast<int16_t>(W - q - 8),
                                     static_cast<int16_t>(y + row), skin.get_style_set("DIALOG_BUTTON"),
                                     translate("Auto-Play"), nullptr, handle_callback, self,
                                     AUTO_PLAY_COMMAND, WM_CLICK_RELEASE);
    add_object(auto_play_button, true);
    cancel_button =
        new WM_BUTTON(static_cast<int16_t>(W - q), y, static_cast<int16_t>(W - 1),
                      static_cast<int16_t>(y + row), skin.get_style_set("DIALOG_BUTTON"), translate("Cancel"),
                      nullptr, handle_callback, self, CANCEL_COMMAND, WM_CLICK_RELEASE);
    add_object(cancel_button, true);
    if (!setup())
        error_msgbox("SIM_DIALOG::SIM_DIALOG - unable to setup");
}

SIM_DIALOG::~SIM_DIALOG() = default;

bool SIM_DIALOG::setup()
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : simd::WIDTH;
    const int16_t H = client != nullptr ? client->height : simd::HEIGHT;
    const auto row = static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    const int16_t widths[2] = {static_cast<int16_t>(2 * W / 5), static_cast<int16_t>(W - 2 * W / 5)};
    // The grid ends above the buttons, so it never covers them.
    const auto bottom = static_cast<int16_t>(H - row - 12);
    const auto rows = static_cast<int16_t>((bottom - 16) / (row + 4));
    auto* grid =
        new WM_GRID(0, 16, static_cast<int16_t>(W - 1), bottom, 2, widths, rows > 0 ? rows : 1,
                    skin.get_style_set("GRID_BLUE"), skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->new_cell_label(0, 0, translate("Select Target Date"), skin.get_style_set("GRID_ENTRY_LEFT"));
    // The starting day is the world's own, so pressing Auto-Play without a change closes the
    // dialog and plays nothing.
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (world != nullptr)
        target_date = world->date;
    const int16_t year = target_date.get_year();
    date_selector =
        new DATE_SELECTOR(&skin, 0, 0, 300, 20, 0, target_date, year, static_cast<int16_t>(year + 200),
                          "DIALOG", handle_callback, reinterpret_cast<intptr_t>(this), DATE_COMMAND);
    // A null cell means the grid did not take the control, so it is freed here. The null pointer
    // also keeps handle_callback from matching or reading it.
    if (grid->set_cell(1, 0, date_selector) == nullptr)
    {
        delete date_selector;
        date_selector = nullptr;
    }
    add_object(grid, true);
    return true;
}

WM_RESULT_CODE SIM_DIALOG::monitor()
{

    take_key_queue();
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(simd::HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return DIALOG_BASE::monitor();
}

WM_RESULT_CODE SIM_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command)
{
    auto* dialog = reinterpret_cast<SIM_DIALOG*>(owner);
    if (object == nullptr || dialog == nullptr)
    {
        error_msgbox("SIM_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    if (command == CANCEL_COMMAND)
        return WM_RESULT_CLOSE_TOP_LEVEL;
    // The date control is recognised by its object, not by its command, and its date is copied at
    // once so that Auto-Play can read target_date alone.
    if (dialog->date_selector != nullptr && object == dialog->date_selector)
    {
        dialog->target_date = dialog->date_selector->date;
        return WM_RESULT_NOTHING;
    }
    if (command != AUTO_PLAY_COMMAND)
        return WM_RESULT_NOTHING;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    const CALENDAR_DATE target = dialog->target_date;
    // The target must lie after the world's date. The time of day counts just when both fall on
    // the same day, and a refused target closes the dialog without playing.
    if (world == nullptr || !target.is_set() || simd::day_number(target) < simd::day_number(world->date) ||
        (simd::day_number(target) == simd::day_number(world->date) &&
         simd::seconds_of_day(target) <= simd::seconds_of_day(world->date)))
        return WM_RESULT_CLOSE_TOP_LEVEL;
    // The page takes over when the display setting is 1 and an opener for it is registered;
    // otherwise the loop below runs. The target travels as its packed day number, so its time of
    // day is dropped.
    if (local_user.auto_play_display == 1 && get_page_opener(PAGE_ID_SIM) != nullptr)
    {
        simd::switch_menus(false);
        const int32_t values[3] = {simd::SIM_PAGE_MODE_TO_DATE, 0, simd::day_number(target)};
        open_page_with_values(PAGE_ID_SIM, values, 3);
        if (app_page_manager != nullptr)
            app_page_manager->close_all_dialogs(false);
        return WM_RESULT_SHOW_AREAS;
    }
    play_until(target);
    request_rebuild_of_every_area();
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

int32_t SIM_DIALOG::play_until(const CALENDAR_DATE& target)
{
    WORLD* world = db != nullptr ? db->world : nullptr;
    if (world == nullptr || !target.is_set())
        return 0;
    APP_BATCH_SCOPE batch;
    take_key_queue();
    // Clears an earlier key, so an Escape pressed before the run cannot stop it on the first day.
    set_last_key(0);
    simd::switch_menus(false);
    int32_t days = 0;
    while (simd::day_number(world->date) < simd::day_number(target))
    {
        // Stops are looked for before each day, so a day that has begun is finished, and a request
        // already waiting gives an answer of 0.
        if (peek_last_key() == PC_KEY_ESCAPE || is_pending_alert() || get_auto_play_stop_request().pending ||
            is_stop_requested())
            break;
        if (!world->simulate_day(true))
            break;
        ++days;
    }
    simd::switch_menus(true);
    // The Escape that ended the loop is wiped before the queue is released, so the dialog does not
    // take it for a new key press.
    set_last_key(0);
    release_key_queue();
    return days;
}

void open_sim_dialog()
{
    if (db == nullptr || db->world == nullptr || app_page_manager == nullptr)
        return;
    // The shell receives the dialog when it has an opener; without one nobody else holds the
    // pointer, so it is deleted here.
    auto* dialog = new SIM_DIALOG();
    // Over the top area, as the main menu's other dialogs open.
    if (shell_services().open_dialog != nullptr)
        shell_services().open_dialog(dialog, AREA_TOP);
    else
        delete dialog;
}

void register_league_dialogs()
{
    page_base_services().open_sim_dialog = open_sim_dialog;
    page_base_services().open_create_player_dialog = open_create_player_dialog;
    install_historical_player_import();
    register_exhibition_dialog();
}
