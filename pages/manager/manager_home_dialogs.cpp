// The online league dialogs the Commissioner Home tab opens over the home page (the
// report upload and its settings, the league file dialog and its settings, the team
// file download) and their buttons. A
// button acts on the dialog it belongs to, found from the button itself, so a dialog
// opened anew or closed meanwhile is never the one acted on. The commissioner's right
// is checked again for every opening command.
#include "pages/manager/manager_home_page.h"

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "dialogs/online/download_league_files_dialog.h"
#include "dialogs/online/ftp_upload_dialog.h"
#include "dialogs/online/league_files_upload_dialog.h"
#include "gui/app/dialog_base.h"
#include "gui/app/dialog_lookup.h"
#include "gui/core/wm_page_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"
#include "reports/report_sets/reports_set.h"

namespace manager_home_dialogs_impl
{
// These numbers travel inside the buttons and come back as the handler's command word, so a button
// and its case must use the same one. The upload dialogs have separate numbers for their settings
// form, which is what lets the handler tell the two modes apart.
enum : int32_t
{
    OPEN_REPORTS = 239,
    OPEN_IMPORT_ALL = 242,
    OPEN_LEAGUE_FILE_SETTINGS = 269,
    OPEN_LEAGUE_FILE_CENTER = 270,
    LEAGUE_FILES_CREATE = 271,
    LEAGUE_FILES_SAVE_SETTINGS = 272,
    LEAGUE_FILES_SETTINGS_CANCEL = 273,
    LEAGUE_FILES_CANCEL = 274,
    OPEN_REPORTS_SETTINGS = 275,
    REPORTS_SETTINGS_SAVE = 276,
    REPORTS_SETTINGS_CANCEL = 277,
    REPORTS_CREATE = 531,
    REPORTS_CLOSE = 541,
    REPORTS_TOGGLE_PAGE = 542,
    DOWNLOAD_START = 535,
    DOWNLOAD_CANCEL = 536,
    DOWNLOAD_HELP = 543,
};
constexpr int32_t DOWNLOAD_HELP_PAGE = 1008;
constexpr int32_t FTP_OPTIONS_HELP_PAGE = 30000006;

// The null tests come first because the later conditions read through those pointers. A true
// result therefore also promises a valid database and world to the code behind it. A locked world
// or an offline game is refused even to a commissioner.
bool is_open_to_commissioner()
{
    return db != nullptr && db->world != nullptr && db->current_manager != nullptr &&
           db->current_manager->is_commissioner() && db->world->online_league_mode != 0 && !db->world->is_locked();
}

// The first FTP setting the download lacks; null when it has all three.
const char* missing_download_setting(const WORLD& world)
{
    // The order decides which message the user sees first: host, user, then port, where 0 and
    // negative numbers count as missing. The texts are returned untranslated, and the caller
    // translates them.
    if (world.ftp_host.length() == 0)
        return "Please enter a host name first. You'll find the FTP options in the Game Setup screen.";
    if (world.ftp_user.length() == 0)
        return "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen.";
    if (world.ftp_port < 1)
        return "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen.";
    return nullptr;
}
} // namespace manager_home_dialogs_impl

namespace mhdl = manager_home_dialogs_impl;

// Serves both the page's buttons and those of the dialogs it opens. Each dialog button is given
// the page's pointer and a command, which return here as the two words. The call first finds the
// dialog around the button, then runs the commands that close or need no right, and after the
// commissioner check those that open dialogs or work on files. The result code tells the window
// system whether to close the dialog.
WM_RESULT_CODE MANAGER_HOME_PAGE::handle_callback(WM_SCREEN_OBJECT* object, intptr_t page_word, intptr_t command_word)
{
    auto* page = reinterpret_cast<MANAGER_HOME_PAGE*>(page_word);
    if (object == nullptr)
    {
        error_msgbox("MANAGER_HOME_PAGE::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    const auto command = static_cast<int32_t>(command_word);
    // Null for a button that sits on the page itself, as with the opening commands; that is no
    // error.
    DIALOG_BASE* own = find_dialog_of_button(object);
    // A dialog whose page went away can only close.
    if (page == nullptr)
        return own != nullptr ? WM_RESULT_CLOSE_TOP_LEVEL : WM_RESULT_NOTHING;
    // The settings dialogs are the same kinds in another mode: a command acts only on
    // the mode it was made for.
    const bool settings_command = command == mhdl::REPORTS_SETTINGS_SAVE || command == mhdl::REPORTS_SETTINGS_CANCEL ||
                                  command == mhdl::LEAGUE_FILES_SAVE_SETTINGS ||
                                  command == mhdl::LEAGUE_FILES_SETTINGS_CANCEL;
    // At most one of the three casts fits the dialog, and all give null when there is none, so
    // each case below just tests the pointer it needs.
    auto* league_files = dynamic_cast<LEAGUE_FILES_UPLOAD_DIALOG*>(own);
    // Dialog mode and command kind must agree. A create command from a dialog in settings mode
    // compares true with false, the pointer is dropped and the case does nothing.
    if (league_files != nullptr && (league_files->mode == LEAGUE_FILES_UPLOAD_SETTINGS) != settings_command)
        league_files = nullptr;
    auto* download = dynamic_cast<DOWNLOAD_LEAGUE_FILES*>(own);
    auto* reports = dynamic_cast<FTP_UPLOAD_DIALOG*>(own);
    if (reports != nullptr && (reports->mode == FTP_UPLOAD_SETTINGS) != settings_command)
        reports = nullptr;
    // These cases stand before the commissioner check so that an open dialog can still be canceled
    // after the right is lost or the world is locked.
    switch (command)
    {
    case mhdl::REPORTS_CLOSE:
        if (reports == nullptr)
            return WM_RESULT_NOTHING;
        // The transfer is stopped before the dialog is told to close, so it does not run on behind
        // a closed window.
        reports->stop_upload();
        reports->show_status(translate("Upload canceled."));
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case mhdl::REPORTS_TOGGLE_PAGE:
        if (reports != nullptr)
            reports->toggle_page();
        return WM_RESULT_NOTHING;
    // The settings form has no transfer to stop, so canceling just closes it, and the changes are
    // dropped because save_settings is not called.
    case mhdl::REPORTS_SETTINGS_CANCEL:
        return reports != nullptr ? WM_RESULT_CLOSE_TOP_LEVEL : WM_RESULT_NOTHING;
    case mhdl::LEAGUE_FILES_CANCEL:
        if (league_files == nullptr)
            return WM_RESULT_NOTHING;
        league_files->stop_upload();
        league_files->show_status(translate("Upload canceled."));
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case mhdl::LEAGUE_FILES_SETTINGS_CANCEL:
        return league_files != nullptr ? WM_RESULT_CLOSE_TOP_LEVEL : WM_RESULT_NOTHING;
    case mhdl::DOWNLOAD_CANCEL:
        if (download == nullptr)
            return WM_RESULT_NOTHING;
        download->stop_download();
        download->show_status(translate("Download canceled."));
        // Unlike the upload dialogs, canceling a download asks for every page to be rebuilt and
        // everything to be closed, not just the top window.
        return WM_RESULT_RECREATE_ALL_PAGES_CLOSE_ALL;
    // Help needs neither the dialog nor the right, and the dialog stays open behind it.
    case mhdl::DOWNLOAD_HELP:
        APP_FRAMEWORK::open_help_for_id(mhdl::DOWNLOAD_HELP_PAGE, 0, 0);
        return WM_RESULT_NOTHING;
    default:
        break;
    }
    // The rest works the league's files: the commissioner's alone.
    if (!mhdl::is_open_to_commissioner())
        return WM_RESULT_NOTHING;
    // The page's pointer as an integer, in the form the buttons carry; it is turned back into a
    // page at the top of this handler.
    const auto me = reinterpret_cast<intptr_t>(page);
    switch (command)
    {
    case mhdl::OPEN_LEAGUE_FILE_CENTER:
        page->add_dialog(new LEAGUE_FILES_UPLOAD_DIALOG(db, translate("Archive & Upload League Files"),
                                                        translate("Create Files"), me, mhdl::LEAGUE_FILES_CREATE,
                                                        translate("Cancel"), me, mhdl::LEAGUE_FILES_CANCEL,
                                                        handle_callback, LEAGUE_FILES_UPLOAD_INTERACTIVE),
                         0);
        return WM_RESULT_NOTHING;
    // The same dialog class as above in settings mode. The mode and the two commands belong
    // together: changing one without the other would make the mode test above discard the button's
    // command.
    case mhdl::OPEN_LEAGUE_FILE_SETTINGS:
        page->add_dialog(new LEAGUE_FILES_UPLOAD_DIALOG(db, translate("Archive & Upload League Files - Settings"),
                                                        translate("Save settings"), me, mhdl::LEAGUE_FILES_SAVE_SETTINGS,
                                                        translate("Cancel"), me, mhdl::LEAGUE_FILES_SETTINGS_CANCEL,
                                                        handle_callback, LEAGUE_FILES_UPLOAD_SETTINGS),
                         0);
        return WM_RESULT_NOTHING;
    // Here the first button turns the dialog's page and the second closes it, while in the
    // settings form below the first one saves.
    case mhdl::OPEN_REPORTS:
        page->add_dialog(new FTP_UPLOAD_DIALOG(db, translate("Create Reports & FTP Upload"), REPORTS_SET_ONLINE_LEAGUE,
                                               translate("Previous page"), me, mhdl::REPORTS_TOGGLE_PAGE,
                                               translate("Close"), me, mhdl::REPORTS_CLOSE, handle_callback,
                                               FTP_UPLOAD_INTERACTIVE, true),
                         0);
        return WM_RESULT_NOTHING;
    case mhdl::OPEN_REPORTS_SETTINGS:
        page->add_dialog(new FTP_UPLOAD_DIALOG(db, translate("Create Reports & FTP Upload - Settings"),
                                               REPORTS_SET_ONLINE_LEAGUE, translate("Save settings"), me,
                                               mhdl::REPORTS_SETTINGS_SAVE, translate("Cancel"), me,
                                               mhdl::REPORTS_SETTINGS_CANCEL, handle_callback, FTP_UPLOAD_SETTINGS,
                                               true),
                         0);
        return WM_RESULT_NOTHING;
    // Creating leaves the dialog open, so its status stays visible, whereas saving settings closes
    // it.
    case mhdl::REPORTS_CREATE:
        if (reports != nullptr)
            reports->create_reports();
        return WM_RESULT_NOTHING;
    case mhdl::REPORTS_SETTINGS_SAVE:
        // Without a matching dialog nothing may be closed either, since the top window could then
        // be another one.
        if (reports == nullptr)
            return WM_RESULT_NOTHING;
        reports->save_settings();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case mhdl::LEAGUE_FILES_CREATE:
        if (league_files != nullptr)
            league_files->create_files();
        return WM_RESULT_NOTHING;
    case mhdl::LEAGUE_FILES_SAVE_SETTINGS:
        if (league_files == nullptr)
            return WM_RESULT_NOTHING;
        league_files->save_settings();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case mhdl::OPEN_IMPORT_ALL:
    {
        // The settings are tested before the dialog exists, so an incomplete setup yields a
        // message with a link to the FTP help and no download window. Reading the world here
        // relies on the commissioner check above.
        if (const char* missing = mhdl::missing_download_setting(*db->world))
        {
            page->message_box_ok_help(translate("Cannot start FTP Download"), translate(missing),
                                      mhdl::FTP_OPTIONS_HELP_PAGE);
            return WM_RESULT_NOTHING;
        }
        // This dialog has three buttons, all bound to this handler: help and cancel are dealt with
        // in the first switch, and the start passes the commissioner check again.
        page->add_dialog(new DOWNLOAD_LEAGUE_FILES(db, translate("FTP Download"), translate("Help"), me,
                                                   mhdl::DOWNLOAD_HELP, translate("Start Download"), me,
                                                   mhdl::DOWNLOAD_START, translate("Cancel"), me, mhdl::DOWNLOAD_CANCEL,
                                                   handle_callback, app_settings.handle_team_files_after_import),
                         0);
        return WM_RESULT_NOTHING;
    }
    case mhdl::DOWNLOAD_START:
        if (download != nullptr)
            download->connect_to_server();
        return WM_RESULT_NOTHING;
    // Commands that belong to neither switch end here without effect.
    default:
        return WM_RESULT_NOTHING;
    }
}
