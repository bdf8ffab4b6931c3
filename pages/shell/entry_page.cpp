/*
 * Builds the start screen, watches for things to report while it is up, and carries out its
 * commands. create lays out the pictures, the rows and the exit button; a click travels through
 * entry_callback, or box_callback for a message box, to the registered page's handle. handle lets
 * the shell command table answer first and then falls back to its own switch. monitor opens at
 * most one box or dialog per call, in a fixed order of precedence, and clears a report's flag as
 * it shows it. Some commands just leave a mark for monitor: START_EXIT sets quit_requested, the
 * archive commands set archive_result.
 */
#include "pages/shell/entry_page.h"

#include <cstdio>
#include <cstdlib>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/product_settings.h"
#include "dialogs/application/shell_commands.h"
#include "dialogs/application/start_dialog.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/app_hooks.h"
#include "platform/desktop.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "text/text_settings.h"
#include "util/data_archive.h"
#include "util/log_file.h"
#include "util/txt_file_cache.h"

// Set by the constructor and cleared by the destructor. The button callbacks are plain functions
// without a page pointer, so they reach the page through this.
ENTRY_PAGE* entry_page = nullptr;

namespace entry_page_impl
{
constexpr int32_t KEY_F1 = 67;

// One line of the menu on the left. Picture and caption become two separate buttons that send the
// same command.
struct START_ROW
{
    const char* icon_style;
    // English source text; create passes it through translate, since a constexpr table cannot hold
    // the translated one.
    const char* caption;
    int32_t command;
};
// The index gives the place on the screen, top to bottom. Index 0 has to stay the continue row,
// because create gives that index its own caption and its own test for being enabled. The size
// matches row_icons, row_captions and the loop in create.
constexpr START_ROW start_rows[8] = {
    {"CONTINUE_GAME_BUTTON", "Continue Game", START_CONTINUE_GAME},
    {"LOAD_GAME_BUTTON", "Load Game", START_LOAD_GAME},
    {"NEW_GAME_BUTTON", "New 2008 Major League Game", START_NEW_MAJOR_LEAGUE_GAME},
    {"NEW_GAME_BUTTON", "New Custom Game", START_NEW_CUSTOM_GAME},
    {"QUICK_START_BUTTON", "Quick-Start Game", START_QUICK_START},
    {"QUICK_START_BUTTON", "Import VORN 2007 / 8 Game", START_IMPORT_2007},
    {"QUICK_START_BUTTON", "Import VORN 6.12 / 6.5 Game", START_IMPORT_612},
    {"SETUP_BUTTON", "Game Preferences", START_PREFERENCES},
};

// Commands the start screen carries out itself.
bool is_own_command(int32_t command)
{
    // create uses this beside the command table to decide whether a row is enabled. A new case in
    // ENTRY_PAGE::handle does not switch a row on by itself: the command must also be listed here
    // or be registered in the table.
    return command == START_CONTINUE_GAME || command == START_EXIT || command == START_QUIT_YES ||
           command == START_CREDITS || command == START_FORUM;
}

// Clicks that arrive while no page is registered are dropped.
WM_RESULT_CODE entry_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return entry_page != nullptr ? entry_page->handle(object, command, value) : WM_RESULT_NOTHING;
}

// Callback of the message box buttons: it logs the caption of the answer and then goes the way of
// any other click. The button's second value is dropped, so handle sees 0 there.
WM_RESULT_CODE box_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t)
{
    if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
        add_to_log_file("start_screen", (std::string("answer: ") + button->get_text()).c_str());
    return entry_callback(object, command, 0);
}

// Adds a skin picture to the parent, stretched to w by h. A width or height of zero or less means
// the picture's own, as the logo uses it. A picture the skin lacks, or one without pixels, adds
// nothing, so a thin skin still gives a working screen.
void add_picture(WM_SCREEN_OBJECT* parent, const char* name, int16_t x, int16_t y, int16_t w, int16_t h)
{
    const IMAGE* source = get_gui_skin().get_image(name);
    if (source == nullptr || !source->has_pixels())
        return;
    if (w <= 0)
        w = source->get_width();
    if (h <= 0)
        h = source->get_height();
    auto* image = new WM_IMAGE(x, y, w, h, true, nullptr, 0, 0, 0);
    // The pixels are copied at their own size first and stretched afterwards, so the stretch works
    // on the copy and the skin's shared picture keeps its size.
    image->image.set_size(source->get_width(), source->get_height());
    image->image.blit(source, 0, 0, 0, 0, source->get_width(), source->get_height(), BLIT_MODE_COPY);
    // The frame pictures are strips stretched along one side: a plain stretch keeps
    // them as they are drawn and costs a fraction of a filtered one.
    if (w != source->get_width() || h != source->get_height())
        image->image.resample(w, h, false);
    parent->add_object(image, true);
}

// monitor asks this before it loads the game named by the continue switch. A null or empty name is
// answered with false before enter is tried, so the saved games folder itself does not pass for a
// game.
bool game_folder_exists(const char* name)
{
    FOLDER folder;
    APP_FRAMEWORK::open_saved_games_folder(&folder);
    return name != nullptr && name[0] != 0 && folder.enter(name, false);
}
} // namespace entry_page_impl

namespace epi = entry_page_impl;

// Game names carry their folder ending, so "Majors.lg" gives "Continue Game (Majors)" in English.
std::string ENTRY_PAGE::make_continue_caption(const char* name)
{
    std::string caption = translate("Continue Game");
    if (name == nullptr || name[0] == 0)
        return caption;
    std::string shown = name;
    // Cuts the last three characters, the length of ".lg", without looking at what they are. A
    // name of three characters or fewer is shown whole, so the brackets do not end up empty.
    if (shown.size() > 3)
        shown.resize(shown.size() - 3);
    return caption + " (" + shown + ")";
}

// The result is empty when none of the options is on, and the constructor relies on that to decide
// whether there is a box to show.
std::string ENTRY_PAGE::make_debug_banner()
{
    std::string banner;
    if (trace_mode)
        banner += "Trace mode is enabled\n";
    if (!text_settings.cache_templates)
        banner += "Templates cache is disabled\n";
    // The FaceGen lines need trace mode as well; with trace mode off, a mode of 2 or 3 is not
    // mentioned.
    if (trace_mode && facegen_mode == 2)
        banner += "FaceGen mode is PBUFFER\n";
    if (trace_mode && facegen_mode == 3)
        banner += "FaceGen mode is HIDDEN_WINDOW\n";
    if (max_txt_file_cache_size <= 0)
        banner += "Text file cache is disabled\n";
    if (test_mode != 0)
        banner += "Test mode is " + std::to_string(test_mode) + "\n";
    if (app_settings.dump_in_game_commentary_to_file)
        banner += "Commentary will be dumped to file\n";
    return banner;
}

// The banner is put together once, here, so options changed later do not show in it.
// check_write_pending starts out true, which makes the write check the first thing monitor does
// for a new page.
ENTRY_PAGE::ENTRY_PAGE() : WM_PAGE_BASE(AREA_START_SCREEN, app_page_manager, false, true, 0)
{
    entry_page = this;
    debug_info = make_debug_banner();
    show_debug_info = !debug_info.empty();
}

ENTRY_PAGE::~ENTRY_PAGE()
{
    // The test matters when a second page was constructed before this one goes: the pointer then
    // belongs to the newer page and must stay.
    if (entry_page == this)
        entry_page = nullptr;
}

// Objects are added from back to front: background, frame, logo, then the buttons. Whether a row
// is enabled is settled here, so commands have to be registered before this runs.
void ENTRY_PAGE::create(WM_PAGE_MANAGER*)
{
    GUI_SKIN& skin = get_gui_skin();
    const int16_t pw = get_width();
    const int16_t ph = get_height();
    auto* background = new WM_SCRIPT(0, 0, static_cast<int16_t>(pw - 1), static_cast<int16_t>(ph - 1),
                                     skin.get_style_set("BG_STARTSCREEN_SCRIPT"), "");
    add_object(background, true);
    // Positions below are taken from the background's own size, as it is the parent of what
    // follows.
    const int16_t W = background->width;
    const int16_t H = background->height;
    // The picture keeps its size and sticks to the lower right corner. With W 1920 and H 1080 it
    // starts at 896, 312; in a smaller window the start turns negative and the upper left part
    // falls outside.
    epi::add_picture(background, "BG_STARTSCREEN", static_cast<int16_t>(W - 1024),
                     static_cast<int16_t>(H - 768), 1024, 768);
    // The corner piece and the two strips meet without overlapping. With W 1024 and H 768 the
    // corner starts at 854, 598, the bottom strip is 854 wide and the right strip is 598 high.
    epi::add_picture(background, "FRAME_CORNER", static_cast<int16_t>(W - 170), static_cast<int16_t>(H - 170),
                     170, 170);
    epi::add_picture(background, "FRAME_BOTTOM", 0, static_cast<int16_t>(H - 170),
                     static_cast<int16_t>(W - 170), 170);
    epi::add_picture(background, "FRAME_RIGHT", static_cast<int16_t>(W - 170), 0, 170,
                     static_cast<int16_t>(H - 170));
    // The logo's size is needed here to place it: 20 from the right edge and 40 above the middle.
    // A logo 200 high with H 768 starts at 384 - 100 - 40 = 244.
    if (const IMAGE* logo = skin.get_image("BIG_LOGO"); logo != nullptr && logo->has_pixels())
        epi::add_picture(background, "BIG_LOGO", static_cast<int16_t>(W - logo->get_width() - 20),
                         static_cast<int16_t>(H / 2 - logo->get_height() / 2 - 40), 0, 0);

    const char* game_name = db != nullptr ? db->game_name.c_str() : "";
    for (int32_t k = 0; k < 8; ++k)
    {
        const epi::START_ROW& row = epi::start_rows[k];
        // Rows are 76 apart. Row 0 has its picture from 34 to 101 and its caption from 58 to 78,
        // row 1 has its picture from 110 to 177, which leaves 9 between the pictures. A change to
        // the step must be made in the caption's formula too.
        const int16_t top = static_cast<int16_t>(16 + 76 * k);
        const std::string caption =
            k == 0 ? make_continue_caption(game_name) : std::string(translate(row.caption));
        // The row's picture stands beside its caption, one row high, clear of its
        // neighbours above and below.
        row_icons[k] = new WM_BUTTON(24, static_cast<int16_t>(top + 18), 91, static_cast<int16_t>(top + 85),
                                     skin.get_style_set(row.icon_style), "", nullptr, epi::entry_callback,
                                     row.command, 0, WM_CLICK_RELEASE);
        background->add_object(row_icons[k], true);
        row_captions[k] =
            new WM_BUTTON(116, static_cast<int16_t>(58 + 76 * k), -1, static_cast<int16_t>(78 + 76 * k),
                          skin.get_style_set("STARTSCREEN_BUTTON"), caption.c_str(), nullptr,
                          epi::entry_callback, row.command, 0, WM_CLICK_RELEASE);
        background->add_object(row_captions[k], true);
        // A row whose command nothing carries out yet stays visible but off.
        const bool available = k == 0 ? game_name[0] != 0
                                      : is_shell_command_registered(SHELL_START_SCREEN, row.command) ||
                                            epi::is_own_command(row.command);
        // The continue row depends on a game name alone, not on the game's folder: a game that
        // cannot be loaded shows up when handle tries to open it.
        if (!available)
        {
            row_icons[k]->set_enabled(false);
            row_captions[k]->set_enabled(false);
        }
    }
    exit_button =
        new WM_BUTTON(static_cast<int16_t>(W - 132), static_cast<int16_t>(H - 34),
                      static_cast<int16_t>(W - 2), H, skin.get_style_set("EXIT_BUTTON"),
                      translate("Exit Game"), nullptr, epi::entry_callback, START_EXIT, 0, WM_CLICK_RELEASE);
    background->add_object(exit_button, true);
    char version[160];
    std::snprintf(version, sizeof version, "Version %d.%d.%d%s", PRODUCT_VERSION_MAJOR, PRODUCT_VERSION_MINOR,
                  PRODUCT_VERSION_BUILD, PRODUCT_MAKER_SUFFIX);
    background->add_object(
        new WM_SCRIPT(8, static_cast<int16_t>(H - 22), -1, -1, skin.get_style_set("DEFAULT_BLACK"), version),
        true);
}

// Tells monitor whether a box was opened, so that monitor ends its call there. An orderly end
// opens nothing.
bool ENTRY_PAGE::report_previous_run_end()
{
    const int32_t end = previous_run_end;
    if (end == PREVIOUS_RUN_ENDED_IN_ORDER)
        return false;
    // Asked once per run, whatever the answer.
    previous_run_end = PREVIOUS_RUN_ENDED_IN_ORDER;
    const char* title = translate("VORN did not end properly");
    // Here the settings have been reset already, so the box informs and has a single OK. The other
    // cases ask first and reset on Yes.
    if (end == PREVIOUS_RUN_GRAPHICS_RESET)
    {
        const char* captions[] = {translate("OK")};
        const int32_t commands[] = {START_CLOSE_BOX};
        const uint8_t kinds[] = {DIALOG_BUTTON_POSITIVE};
        return open_box(title,
                        translate("VORN could not finish starting twice in a row, so this start set the "
                                  "graphics settings (window size, full screen and skin) back to their "
                                  "defaults. You can change them again in the Game Preferences dialog."),
                        1, captions, commands, kinds);
    }
    // Any remaining value that is not PREVIOUS_RUN_DIED_STARTING gets the general wording.
    std::string text = translate(end == PREVIOUS_RUN_DIED_STARTING
                                     ? "The last start of VORN did not finish: it may have crashed while "
                                       "starting."
                                     : "VORN did not end properly the last time it ran: it may have crashed.");
    text += "\n\n";
    text += translate("If the graphics settings were the cause, going back to their defaults helps. Reset the "
                      "window size, full screen and skin to their defaults? They are used from the next start "
                      "on, and you can change them again in the Game Preferences dialog.");
    const char* captions[] = {translate("Yes"), translate("No")};
    const int32_t commands[] = {START_RESET_GRAPHICS, START_CLOSE};
    // Return answers Yes, Escape No.
    const uint8_t kinds[] = {DIALOG_BUTTON_POSITIVE, DIALOG_BUTTON_CANCEL};
    return open_box(title, text.c_str(), 2, captions, commands, kinds);
}

// The three arrays run in parallel, with count entries each: entry i gives one button its caption,
// its command for handle and its kind. The result is true in every case, which lets
// report_previous_run_end return it directly.
bool ENTRY_PAGE::open_box(const char* title, const char* text, int32_t count, const char* const captions[],
                          const int32_t commands[], const uint8_t kinds[])
{
    // Room for three buttons, the most a caller passes; count must stay between one and three.
    DIALOG_BUTTON_SPEC specs[3];
    for (int32_t i = 0; i < count && i < 3; ++i)
    {
        specs[i].caption = captions[i];
        specs[i].user_data_1 = commands[i];
        specs[i].kind = kinds[i];
        specs[i].callback = epi::box_callback;
    }
    auto* box = new MESSAGE_BOX(&get_gui_skin(), title, text, specs, count);
    if (box == nullptr)
        fatal_error("%s", "ENTRY_PAGE::monitor - unable to create message box");
    last_box_title = title;
    // Support reads in the trace which questions the start screen put to the user.
    add_to_log_file("start_screen", (std::string("box: ") + title).c_str());
    if (manager != nullptr)
        if (WM_MANAGER* area = manager->get_area_container(AREA_START_SCREEN))
            area->add_top_level_object(box, false);
    return true;
}

// The blocks are ordered by importance and nearly all of them return, so several pending reports
// come up one call after another instead of at once. A block must clear its flag before it
// returns, or its box would open again on the next call.
WM_RESULT_CODE ENTRY_PAGE::monitor()
{
    // Comes before everything else because a true answer means the data folders have moved: the
    // program has to restart, and nothing should be opened with the old paths.
    if (check_write_pending)
    {
        check_write_pending = false;
        return check_write_permissions() ? WM_RESULT_QUIT : WM_RESULT_NOTHING;
    }
    // start_dialog_shown keeps the dialog from coming back while the user's setting still asks for
    // it. The return leaves the report on the previous run to a later call, which puts that box on
    // top.
    if (local_user.show_start_dialog != 0 && !start_dialog_shown)
    {
        start_dialog_shown = true;
        auto* dialog = new START_DIALOG();
        last_box_title = "START_DIALOG";
        if (manager != nullptr)
            if (WM_MANAGER* area = manager->get_area_container(AREA_START_SCREEN))
                area->add_top_level_object(dialog, false);
        return WM_RESULT_NOTHING;
    }
    // Over the welcome dialog, so that the question is the first thing the user meets.
    if (report_previous_run_end())
        return WM_RESULT_NOTHING;
    // What follows waits for a database object. A flag raised earlier, such as quit_requested,
    // stays set and is dealt with once db exists.
    if (db == nullptr)
        return WM_RESULT_NOTHING;
    take_key_queue();
    // Releases the key queue on whichever of the many returns below is taken. A new early return
    // needs no release of its own.
    struct RELEASE
    {
        ~RELEASE() { release_key_queue(); }
    } release;
    // Looks for a visible dialog that belongs to the start screen. Dialogs carry a negative area
    // id derived from their area: for area 4 it is -4 - 2 = -6.
    bool dialog_open = false;
    for (const WM_SCREEN_OBJECT* object : top_level_list)
        if (object != nullptr && object->visible && object->area_id == -AREA_START_SCREEN - 2)
            dialog_open = true;
    // The key is peeked at first and taken when it is meant for the start screen. While a dialog
    // is open, F1 and Escape are left in the queue, and a help_requested stays set until the
    // dialog has gone.
    if ((peek_last_key() == epi::KEY_F1 || help_requested) && !dialog_open)
    {
        get_last_key();
        help_requested = false;
        APP_FRAMEWORK::open_help_for_id(2, 0, 0);
        last_box_title = "HELP";
        return WM_RESULT_NOTHING;
    }
    // Escape on the start screen is the way out a desktop program offers: the same
    // question as "Exit Game" and the window's close button, never an unasked end.
    if (peek_last_key() == PC_KEY_ESCAPE && !dialog_open)
    {
        get_last_key();
        quit_requested = 1;
    }
    // Reached in the same call after Escape, or in a later one after the exit button. This test
    // ignores dialog_open, so the question also comes up over an open dialog.
    if (quit_requested)
    {
        quit_requested = 0;
        const char* captions[] = {translate("Help"), translate("Yes"), translate("No")};
        // The first number falls into the range that handle passes to the help, and the box stays
        // open behind it.
        const int32_t commands[] = {20000005, START_QUIT_YES, START_CLOSE};
        // Return answers Yes and Escape No, so Escape then Escape leaves the start screen as it was.
        const uint8_t kinds[] = {DIALOG_BUTTON_HELP, DIALOG_BUTTON_POSITIVE, DIALOG_BUTTON_CANCEL};
        open_box(translate("Quit Program"), translate("Are you sure you want to quit the program?"), 3,
                 captions, commands, kinds);
        return WM_RESULT_NOTHING;
    }
    // Both flags are cleared before loading is tried, so a failed load is not repeated on each
    // call. It shows no error of its own: control runs on to the reports below and the start
    // screen stays. The debug banner is dropped either way.
    if (continue_current_league)
    {
        continue_current_league = false;
        show_debug_info = false;
        // The folder is tested first so that open_database is not called for a game that is gone,
        // and a game already loaded is not loaded again.
        if (epi::game_folder_exists(db->game_name.c_str()) && (db->game_loaded != 0 || db->open_database()))
        {
            open_starting_page();
            return WM_RESULT_SHOW_AREAS + 1;
        }
    }
    if (show_debug_info)
    {
        show_debug_info = false;
        const char* captions[] = {"OK"};
        const int32_t commands[] = {START_CLOSE_DEBUG};
        const uint8_t kinds[] = {DIALOG_BUTTON_POSITIVE};
        open_box(translate("Debug Info"), debug_info.c_str(), 1, captions, commands, kinds);
        debug_info.clear();
        return WM_RESULT_NOTHING;
    }
    // Mode 2 stands for the complete list, any other value but 0 for the patch list. Nothing is
    // archived here: the box asks, and handle does the work when the answer is Yes.
    if (create_data_file_mode != 0)
    {
        const bool complete = create_data_file_mode == 2;
        create_data_file_mode = 0;
        // The installation's data folder (the program folder's parent's "data").
        FOLDER folder("$MYBASEDATA");
        folder.enter("install", false);
        const char* list = complete ? "complete_data_files_list.txt" : "patch_data_files_list.txt";
        const std::string path = folder.get_path(list);
        FILE_INFO info;
        // The list is looked for before asking; without it the box just names the path that was
        // tried.
        if (folder.get_file_info(list, &info))
        {
            const char* captions[] = {"Yes", "No"};
            const int32_t commands[] = {complete ? START_ARCHIVE_COMPLETE_LIST : START_ARCHIVE_PATCH_LIST,
                                        START_CLOSE_BOX};
            const uint8_t kinds[] = {DIALOG_BUTTON_POSITIVE, DIALOG_BUTTON_NEGATIVE};
            const std::string text =
                std::string(translate(
                    "Do you want to create a data files archive based on this file? Data files list:\n")) +
                path;
            open_box(translate("Create data files archive"), text.c_str(), 2, captions, commands, kinds);
        }
        else
        {
            const char* captions[] = {"OK"};
            const int32_t commands[] = {START_CLOSE_BOX};
            const uint8_t kinds[] = {DIALOG_BUTTON_POSITIVE};
            const std::string text =
                std::string(translate("The data files list could not be found:\n")) + path;
            open_box(translate("Create data files archive"), text.c_str(), 1, captions, commands, kinds);
        }
        return WM_RESULT_NOTHING;
    }
    const char* ok_caption[] = {"OK"};
    const int32_t ok_command[] = {START_CLOSE_BOX};
    const uint8_t ok_kind[] = {DIALOG_BUTTON_POSITIVE};
    if (data_file_update_result == DATA_UPDATE_FAILED)
    {
        data_file_update_result = DATA_UPDATE_NOTHING;
        std::string text = translate("An error occurred during the patching process.");
        if (data_update_message.length() > 0)
            text += std::string("\n") + data_update_message.c_str();
        open_box(translate("Install update"), text.c_str(), 1, ok_caption, ok_command, ok_kind);
        return WM_RESULT_NOTHING;
    }
    // Zero counts as a success too and reports 0 files. DATA_UPDATE_NOTHING has to be negative, or
    // this box would come back on each call.
    if (data_file_update_result >= 0)
    {
        const std::string text = "VORN Baseball has extracted and applied updates to " +
                                 std::to_string(data_file_update_result) + " files. Patching was successful!";
        open_box(translate("Patch installed"), text.c_str(), 1, ok_caption, ok_command, ok_kind);
        data_file_update_result = DATA_UPDATE_NOTHING;
        return WM_RESULT_NOTHING;
    }
    // archive_result is -2 when there is nothing to tell, -1 after a failure, and otherwise the
    // number of archived files. Both branches put it back to -2.
    if (archive_result == -1)
    {
        archive_result = -2;
        open_box(translate("Create data files archive"),
                 translate("The data files archive could not be created."), 1, ok_caption, ok_command,
                 ok_kind);
        return WM_RESULT_NOTHING;
    }
    if (archive_result >= 0)
    {
        const std::string text =
            std::string(translate("Both data files have been created! Number of archived files: ")) +
            std::to_string(archive_result);
        archive_result = -2;
        open_box(translate("Create data files archive"), text.c_str(), 1, ok_caption, ok_command, ok_kind);
        return WM_RESULT_NOTHING;
    }
    return WM_RESULT_NOTHING;
}

// Expects the game to be loaded already. It is static and works through app_page_manager, so code
// without a page object can call it; without a manager it does nothing.
void ENTRY_PAGE::open_starting_page()
{
    WM_PAGE_MANAGER* m = app_page_manager;
    if (m == nullptr)
        return;
    if (WM_MANAGER* start = m->get_area_container(AREA_START_SCREEN))
        start->hide(false, true);
    for (int16_t area : {AREA_TOP, AREA_CONTENT, AREA_BOTTOM_BAR})
        if (WM_MANAGER* container = m->get_area_container(area))
            container->visible = true;
    PAGE_LINK home;
    APP_FRAMEWORK::get_home_page_link(&home);
    // Page id 0 is the start screen itself and stands for "no home page set". Page 5 is opened
    // then, with the same values managers_set_up uses for a new game. A page that cannot be made
    // is fatal, since the start screen is hidden by now.
    if (home.page_id != 0)
    {
        if (!home.create_page())
            fatal_error("%s", "ENTRY_PAGE::open_starting_page - unable to create page");
    }
    else
    {
        const int32_t values[2] = {-1, 1};
        if (!open_page_with_values(5, values, 2))
            fatal_error("%s", "ENTRY_PAGE::open_starting_page - unable to create page");
    }
    // An online league can have several managers, so the upper area is asked to let the user
    // choose one.
    if (db != nullptr && db->world != nullptr && db->world->online_league_mode != 0 &&
        upper_area_page != nullptr)
        upper_area_page->request_manager_selection();
    for (int16_t area = 0; area < m->area_count; ++area)
        m->request_rebuild(area);
    m->set_current_area(AREA_CONTENT);
}

// Where clicks from the rows, the boxes and the dialogs of the game commands end up.
WM_RESULT_CODE ENTRY_PAGE::handle(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t value)
{
    const int32_t command = static_cast<int32_t>(command_word);
    WM_RESULT_CODE result = WM_RESULT_NOTHING;
    const SHELL_COMMAND_CALL call{object, command, value, SHELL_START_SCREEN, AREA_START_SCREEN};
    // A registered handler wins over the switch below, even for a command that has a case there.
    // Rows such as "Load Game" have no case and work through the table alone.
    if (run_shell_command(call, &result))
        return result;
    switch (command)
    {
    case START_CONTINUE_GAME:
        if (db == nullptr)
            return WM_RESULT_NOTHING;
        // A game that is loaded already is shown as it is. Unlike the continue switch in monitor,
        // a failure here gets an error box, because the user asked for the game.
        if (db->game_loaded == 0 && !db->open_database())
        {
            const char* captions[] = {translate("Help"), translate("OK")};
            const int32_t commands[] = {20000000, START_CLOSE_ERROR};
            const uint8_t kinds[] = {DIALOG_BUTTON_HELP, DIALOG_BUTTON_POSITIVE};
            open_box(
                translate("Error!"),
                translate(
                    "The loading of the database failed. It is either corrupt or a save-game from an old "
                    "version."),
                2, captions, commands, kinds);
            return WM_RESULT_NOTHING;
        }
        open_starting_page();
        return WM_RESULT_SHOW_AREAS + 1;
    case START_EXIT:
        // Just raises the flag; the next call of monitor puts the question, so button and Escape
        // share one path.
        quit_requested = 1;
        return WM_RESULT_NOTHING;
    case START_RESET_GRAPHICS:
        if (!APP_FRAMEWORK::reset_graphics_settings())
            error_msgbox("ENTRY_PAGE::handle - unable to write the graphics settings to the app config file");
        // The box closes whether or not the settings could be written; a failure has been reported
        // by then.
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case START_QUIT_YES:
        // Both lists are saved before the result ends the program, because no later step here
        // would do it.
        APP_FRAMEWORK::save_recent_page_links();
        APP_FRAMEWORK::save_bookmark_page_links();
        return WM_RESULT_QUIT;
    case START_FORUM:
        open_url_in_browser(PRODUCT_FORUM_ADDRESS);
        return WM_RESULT_NOTHING;
    case START_CREDITS:
    {
        // The same change of areas as in open_starting_page, but with the credits as content and
        // without needing a game.
        if (WM_MANAGER* start = manager != nullptr ? manager->get_area_container(AREA_START_SCREEN) : nullptr)
            start->hide(false, true);
        for (int16_t area : {AREA_TOP, AREA_CONTENT, AREA_BOTTOM_BAR})
            if (WM_MANAGER* container = manager != nullptr ? manager->get_area_container(area) : nullptr)
                container->visible = true;
        // The bars' controls were hidden with them when the start screen came back.
        if (manager != nullptr)
        {
            manager->request_rebuild(AREA_TOP);
            manager->request_rebuild(AREA_BOTTOM_BAR);
        }
        open_credits_page(1);
        return WM_RESULT_SHOW_AREAS + 1;
    }
    case START_ARCHIVE_PATCH_LIST:
    case START_ARCHIVE_COMPLETE_LIST:
        // The work is done within this call and its outcome kept; monitor reports it in a new box
        // after this one has closed.
        archive_result = create_data_files_list(command == START_ARCHIVE_COMPLETE_LIST);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case START_CLOSE:
    case START_CLOSE_DEBUG:
    // The close command that the dialogs of entry_page_games.cpp send under the name CLOSE.
    case 19:
    case START_CLOSE_BOX:
    case START_CLOSE_ERROR:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    // Here the help id comes in value, while the Help buttons of the boxes send the id as the
    // command itself.
    case START_HELP_LINK:
        APP_FRAMEWORK::open_help_for_id(static_cast<int32_t>(value), 0, 0);
        return WM_RESULT_NOTHING;
    default:
        break;
    }
    // Help ids double as commands, so a Help button needs no case of its own: 20000005 from the
    // quit question opens that help topic. The result leaves the box open.
    if (command >= 20000000 && command <= 30000077)
        APP_FRAMEWORK::open_help_for_id(command, 0, 0);
    return WM_RESULT_NOTHING;
}
