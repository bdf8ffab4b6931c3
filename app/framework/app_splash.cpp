// The splash frame hook: the skin loads behind the splash (the configured one, else the
// first other skin that loads), the toolkit takes its default styles from it, the
// settings are read, the basic game data is built, and the crash flag is cleared. The
// splash then ends on the start screen, with the fixed pages the registry holds.
#include "app/framework/app_face_generator.h"
#include "app/framework/app_framework.h"

#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "app/framework/vorn_style_sets.h"
#include "net/messaging/lan_messenger.h"
#include "net/messaging/mail_and_sms.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_dialog.h"
#include "gui/core/wm_script.h"
#include "code/config_file.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_animation.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/image.h"
#include "platform/keyboard_handler.h"
#include "platform/window.h"
#include "text/text_startup.h"
#include "util/data_archive.h"
#include "util/log_file.h"


namespace app_splash_impl
{
IMAGE loading_strip;
WM_ANIMATION* loading_animation = nullptr;

// The skin load's progress step: keeps the loading animation turning, since no
// main-loop step runs until the load returns.
void step_loading_animation(void* object)
{
    auto* animation = static_cast<WM_ANIMATION*>(object);
    if (animation == nullptr)
        return;
    if (animation->process(true) == 0)
        return;
    IMAGE* screen = get_screen_image(0);
    if (screen == nullptr || !screen->has_pixels())
        return;
    const int16_t x = animation->x, y = animation->y;
    const int16_t right = static_cast<int16_t>(x + animation->width - 1);
    const int16_t bottom = static_cast<int16_t>(y + animation->height - 1);
    screen->fill_rect(x, y, right, bottom, make_colour(255, 0, 0, 0), false);
    animation->render();
    present_screen(0);
}

void try_other_skins()
{
    add_to_log_file("gui_skin", "gui_skin still not loaded");
    FOLDER skins("$MYBASEDATA");
    FOLDER_SCAN* scan = skins.enter("skins", false) ? skins.begin_scan(nullptr, false, 0, false) : nullptr;
    if (scan == nullptr)
        fatal_error("%s", "APP_FRAMEWORK::startup - no skins found in folder /skins!");
    GUI_SKIN& skin = get_gui_skin();
    FOLDER_SCAN_ENTRY entry;
    while (!skin.is_loaded() && scan->get_next_entry(&entry))
    {
        if (!entry.info.is_folder)
            continue;
        const std::string name = entry.name;
        add_to_log_file("gui_skin", ("Trying to load another gui_skin: " + name).c_str());
        if (skin.load(name.c_str(), &get_app_config(), false, step_loading_animation, loading_animation))
        {
            add_to_log_file("gui_skin", ("Successfully loaded gui_skin: " + name).c_str());
            CONFIG_FILE& app = get_app_config();
            app.set_value(app, "CURRENT_SKIN", name.c_str());
        }
        else
            add_to_log_file("gui_skin", ("Couldn't load gui_skin: " + name).c_str());
    }
    scan->destroy();
}

void load_skin()
{
    add_to_log_file("gui_skin", "gui_skin is not loaded yet");
    FOLDER data("$MYBASEDATA");
    if (!loading_strip.load_file(&data, "loading"))
    {
        add_to_log_file("logo_displaying", "Failed to load loading animation image");
        fatal_error("%s", "APP_FRAMEWORK::logo_displaying - Failed to load loading animation image. Please "
                          "reinstall VORN.");
    }
    const int16_t frame_width = static_cast<int16_t>(loading_strip.get_width() / 18);
    loading_animation = new WM_ANIMATION(static_cast<int16_t>((get_screen_width(0) - frame_width) / 2),
                                         static_cast<int16_t>(get_screen_height(0) - 80), &loading_strip, 18, 60,
                                         true, nullptr, 0, 0, 2);
    GUI_SKIN& skin = get_gui_skin();
    if (const char* name = APP_FRAMEWORK::read_app_config_string("CURRENT_SKIN"))
    {
        const std::string wanted = name; // the shared buffer is reused below
        add_to_log_file("gui_skin", ("Try to load gui_skin '" + wanted + "' from file").c_str());
        skin.load(wanted.c_str(), &get_app_config(), false, step_loading_animation, loading_animation);
    }
    else
    {
        add_to_log_file("gui_skin", (std::string("Couldn't read app_config_file.read( 'CURRENT_SKIN', skin_name ), "
                                                 "file name = ") +
                                     get_app_config().get_file_name())
                                        .c_str());
        FOLDER base_data("$MYBASEDATA");
        add_to_log_file("gui_skin", (std::string("Current DMPT_BASE_DATA path: ") + base_data.get_path()).c_str());
    }
    if (!skin.is_loaded())
        try_other_skins();
    if (!skin.is_loaded())
    {
        delete loading_animation;
        loading_animation = nullptr;
        add_to_log_file("gui_skin", "Failed to load any gui_skin");
        fatal_error("%s", "APP_FRAMEWORK::startup - unable to load any skin");
    }
}

// The skin's hint style for buttons and its dialog look become the toolkit's defaults.
void take_default_styles()
{
    GUI_SKIN& skin = get_gui_skin();
    get_hint_style_set().copy_from(skin.get_style_set("HINT"));
    hint_style_filled = true;
    WM_DIALOG::init_defaults();
    default_dialog_background_style.copy_from(skin.get_style_set("DIALOG_BACKGROUND"));
    default_dialog_title_style.copy_from(skin.get_style_set("DIALOG_TITLE"));
    const uint8_t vera = skin.get_font("vera");
    app_logo_font = vera == 255 ? 0 : vera;
}

// ---- The start-screen placeholder (until the start screen exists) -------------------

void create_start_screen(WM_PAGE_MANAGER* manager)
{
    const int16_t sw = get_screen_width(0), sh = get_screen_height(0);
    if (sw <= 0 || sh <= 0)
        return;
    // The splash was drawn into the screen background; the start screen starts afresh
    // from the background start-up drew.
    IMAGE& background = manager->backgrounds[0];
    background.set_size(sw, sh);
    if (app_screen_background.get_width() == sw && app_screen_background.get_height() == sh)
        background.copy_from(app_screen_background);
    add_dirty_rectangle(0, 0, static_cast<int16_t>(sw - 1), static_cast<int16_t>(sh - 1));
    const IMAGE* picture = get_gui_skin().get_image("BG_STARTSCREEN");
    if (picture == nullptr || !picture->has_pixels())
        return;
    IMAGE scaled;
    scaled.set_size(picture->get_width(), picture->get_height());
    scaled.blit(picture, 0, 0, 0, 0, picture->get_width(), picture->get_height(), BLIT_MODE_COPY);
    scaled.resample(sw, sh, true);
    scaled.draw_to(0, 0, &background, BLIT_MODE_COPY);
}

// The close button and Escape end the program; nothing is open that could be lost.
WM_RESULT_CODE monitor_start_screen()
{
    if (quit_requested)
        return WM_RESULT_QUIT;
    if (peek_last_key() == PC_KEY_ESCAPE)
    {
        get_last_key();
        return WM_RESULT_QUIT;
    }
    return WM_RESULT_NOTHING;
}
// The placeholders of the two bars until their pages exist: a label naming the class.
template <int16_t AREA> void create_bar_placeholder(WM_PAGE_MANAGER* manager)
{
    WM_MANAGER* area = manager->get_area_container(AREA);
    if (area == nullptr)
        return;
    const char* text = AREA == AREA_TOP ? "UPPER_AREA_PAGE is not built yet" : "LOWER_AREA_PAGE is not built yet";
    area->add_object(new WM_SCRIPT(0, 0, static_cast<int16_t>(area->width - 1), -1,
                                   get_gui_skin().get_style_set("DIALOG_LABEL"), text),
                     true);
}

WM_RESULT_CODE monitor_nothing() { return WM_RESULT_NOTHING; }

bool create_fixed_page(const char* class_name, int16_t area, void (*placeholder)(WM_PAGE_MANAGER*),
                       WM_RESULT_CODE (*monitor)(), WM_PAGE_MANAGER* manager)
{
    if (FIXED_PAGE_CREATOR creator = get_fixed_page(class_name))
        return creator(manager);
    manager->set_page(area, placeholder, nullptr, nullptr, monitor, false, 0, nullptr);
    return true;
}
} // namespace app_splash_impl

namespace aspl = app_splash_impl;

void APP_FRAMEWORK::logo_displaying()
{
    // The loading work runs on the first call only; the splash calls on every frame.
    if (app_splash_done)
        return;
    app_splash_done = true;
    if (!get_gui_skin().is_loaded())
        aspl::load_skin();
    load_vorn_style_sets(get_gui_skin());
    aspl::take_default_styles();
    read_application_settings();
    // Mail and SMS share one socket table with its trace; the messenger stays idle.
    start_messaging();
    if (app_lan_messenger == nullptr)
        app_lan_messenger = new LAN_MESSENGER(1, 0, 0, 2048);
    // Pictures of faces from here on, unless they are switched off.
    APP_FACE_GENERATOR_STARTUP::start();
    if (is_user_data_installed())
        load_basic_game_data();
    delete aspl::loading_animation;
    aspl::loading_animation = nullptr;
    aspl::loading_strip.set_size(0, 0);
    CONFIG_FILE& app = get_app_config();
    app.set_number(app, "crashed_on_startup", 0, false);
    // The remote view once its settings are read and the start-up is done.
    if (web_mode)
        start_remote_view();
}

WM_RESULT_CODE APP_FRAMEWORK::create_starting_pages()
{
    app_splash_showing = false;
    WM_PAGE_MANAGER* manager = app_page_manager;
    if (manager == nullptr)
        return WM_RESULT_NOTHING;
    layout_screen_areas();
    if (!aspl::create_fixed_page("UPPER_AREA_PAGE", AREA_TOP, aspl::create_bar_placeholder<AREA_TOP>,
                                 aspl::monitor_nothing, manager))
        fatal_error("%s", "APP_FRAMEWORK::create_starting_pages - unable to create upper area page");
    if (!aspl::create_fixed_page("ENTRY_PAGE", AREA_START_SCREEN, aspl::create_start_screen,
                                 aspl::monitor_start_screen, manager))
        fatal_error("%s", "APP_FRAMEWORK::create_starting_pages - unable to create entry page");
    aspl::create_fixed_page("LOWER_AREA_PAGE", AREA_BOTTOM_BAR, aspl::create_bar_placeholder<AREA_BOTTOM_BAR>,
                            aspl::monitor_nothing, manager);
    // Only the start screen shows.
    for (int16_t area : {AREA_FULL_SCREEN, AREA_TOP, AREA_CONTENT, AREA_BOTTOM_BAR})
        manager->get_area_container(area)->hide(false, true);
    manager->get_area_container(AREA_START_SCREEN)->refresh();
    manager->set_current_area(AREA_START_SCREEN);
    return WM_RESULT_SHOW_AREAS + 1;
}
