/*
 * Holds a tool back behind a password prompt while the world is locked, and keeps two module-wide
 * pointers between a dialog's opening and its answer. The answer arrives later as a command at the
 * page's handle, whose handler must then call the matching check, store or forget function. Each
 * of these clears its pointer, since the dialog belongs to the screen area showing it and closes
 * after the answer.
 */
#include "pages/shell/commissioner_gate.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "dialogs/application/edit_profile_dialog.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/translation.h"

namespace commissioner_gate_impl
{
// The open prompt, read when its OK arrives; it belongs to the screen area showing it.
ENTER_TEXT_DIALOG* prompt = nullptr;
// The open profile editor, read when its "Save" arrives.
EDIT_PROFILE_DIALOG* editor = nullptr;
} // namespace commissioner_gate_impl

namespace cgi = commissioner_gate_impl;

bool pass_commissioner_gate(PAGE_BASE* page, int32_t ok_command, int32_t cancel_command)
{
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (world == nullptr || !world->is_locked())
        return true;
    // Both buttons answer through page_handle_callback, so this function returns false before the
    // user has typed; the caller must not run the tool until ok_command arrives.
    const DIALOG_BUTTON_SPEC buttons[] = {
        {translate("OK"), ok_command, 0, DIALOG_BUTTON_POSITIVE, page_handle_callback, 0, 0},
        {translate("Cancel"), cancel_command, 0, DIALOG_BUTTON_CANCEL, page_handle_callback, 0, 0},
    };
    cgi::prompt = new ENTER_TEXT_DIALOG(&get_gui_skin(), translate("Enter Commish Password"), nullptr,
                                        translate("Password:"), "", 32, ENTER_TEXT_PASSWORD | ENTER_TEXT_ALLOW_EMPTY,
                                        buttons, 2, 0);
    if (page != nullptr)
        page->add_dialog(cgi::prompt, 0);
    return false;
}

bool check_commissioner_answer(PAGE_BASE* page)
{
    WORLD* world = db != nullptr ? db->world : nullptr;
    // The text is read before the pointer is cleared below; an absent prompt or a null text counts
    // as an empty answer and still goes through check_password.
    const char* entered = cgi::prompt != nullptr ? cgi::prompt->get_text() : "";
    const bool right = world != nullptr && world->check_password(entered != nullptr ? entered : "");
    cgi::prompt = nullptr;
    if (!right && page != nullptr)
        page->message_box_ok_help(translate("Error!"), translate("Wrong Commish Password entered!"), 0);
    return right;
}

void forget_commissioner_prompt()
{
    cgi::prompt = nullptr;
}

ENTER_TEXT_DIALOG* get_commissioner_prompt()
{
    return cgi::prompt;
}

void open_dump_profile_editor(PAGE_BASE* page, const char* profile_name)
{
    if (page == nullptr || profile_name == nullptr || db == nullptr || db->settings_folder == nullptr)
        return;
    const std::string file = std::string(db->settings_folder->get_path()) + "/" + profile_name + ".cfg";
    // With an error_code, exists returns false on a failed lookup instead of throwing out of the
    // page's handler.
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        write_default_dump_profile(*db->settings_folder, profile_name);
    cgi::editor = new EDIT_PROFILE_DIALOG(profile_name, PROFILE_EDITOR_SAVE, 0, PROFILE_EDITOR_CANCEL, 0,
                                          page_handle_callback);
    page->add_dialog(cgi::editor, 0);
}

bool store_dump_profile_editor()
{
    // Taking the pointer out first forgets the editor whether or not store_profile succeeds; a
    // second save finds null and returns false.
    EDIT_PROFILE_DIALOG* editor = cgi::editor;
    cgi::editor = nullptr;
    return editor != nullptr && editor->store_profile();
}

void forget_dump_profile_editor()
{
    cgi::editor = nullptr;
}

EDIT_PROFILE_DIALOG* get_dump_profile_editor()
{
    return cgi::editor;
}
