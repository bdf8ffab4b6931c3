// The game setup page's report dialogs: "Create/upload reports" of Online League
// Functions opens the online league's report dialog (create the site, then send it file
// by file or as one archive, or copy it), and the almanac's "Edit Profile" opens the
// season almanac's report set in the dialog's settings mode. Each button acts on the
// dialog it belongs to; none is remembered past its dialog's life.
#include "dialogs/online/ftp_upload_dialog.h"
#include "gui/app/dialog_lookup.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "platform/translation.h"
#include "reports/report_sets/reports_set.h"

WM_RESULT_CODE GAME_SETUP_PAGE::run_report_dialog_case(WM_SCREEN_OBJECT* object, int32_t command)
{
    auto* own = dynamic_cast<FTP_UPLOAD_DIALOG*>(find_dialog_of_button(object));
    const auto me = reinterpret_cast<intptr_t>(this);
    switch (command)
    {
    case GAME_SETUP_REPORTS_TOGGLE_PAGE:
        if (own != nullptr)
            own->toggle_page();
        return WM_RESULT_NOTHING;
    case GAME_SETUP_REPORTS_CLOSE:
        if (own == nullptr)
            return WM_RESULT_NOTHING;
        own->stop_upload();
        own->show_status(translate("Upload canceled."));
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case GAME_SETUP_ALMANAC_SETTINGS_SAVE:
        if (own == nullptr)
            return WM_RESULT_NOTHING;
        own->save_settings();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case GAME_SETUP_ALMANAC_SETTINGS_CANCEL:
        return own != nullptr ? WM_RESULT_CLOSE_TOP_LEVEL : WM_RESULT_NOTHING;
    default:
        break;
    }
    // The site goes to the league's server under the commissioner's login; an online
    // league's almanac choices are the league's too.
    if (db == nullptr || db->world == nullptr)
        return WM_RESULT_NOTHING;
    if (command == GAME_SETUP_EDIT_ALMANAC_PROFILE ? !may_edit_almanac_settings() : !may_use_commissioner_tools())
        return WM_RESULT_NOTHING;
    if (command == GAME_SETUP_CREATE_UPLOAD_REPORTS)
        add_dialog(new FTP_UPLOAD_DIALOG(db, translate("Create Reports & FTP Upload"), REPORTS_SET_ONLINE_LEAGUE,
                                         translate("Previous page"), me, GAME_SETUP_REPORTS_TOGGLE_PAGE,
                                         translate("Close"), me, GAME_SETUP_REPORTS_CLOSE, handle_callback,
                                         FTP_UPLOAD_INTERACTIVE, true),
                   0);
    else if (command == GAME_SETUP_EDIT_ALMANAC_PROFILE)
        add_dialog(new FTP_UPLOAD_DIALOG(db, translate("Create Almanac Reports - Settings"),
                                         REPORTS_SET_SEASON_ALMANAC, translate("Save settings"), me,
                                         GAME_SETUP_ALMANAC_SETTINGS_SAVE, translate("Cancel"), me,
                                         GAME_SETUP_ALMANAC_SETTINGS_CANCEL, handle_callback,
                                         FTP_UPLOAD_ALMANAC_SETTINGS, false),
                   0);
    return WM_RESULT_NOTHING;
}

bool GAME_SETUP_PAGE::may_edit_almanac_settings() const
{
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (world == nullptr || world->is_locked())
        return false;
    return world->online_league_mode == 0 || may_use_commissioner_tools();
}
