// The player attribute dialog: the player column list's ratings, the player sizes.
#include "dialogs/league/attribute_player_filter_dialog.h"

#include "dialogs/league/player_filter_dialog.h"

namespace attribute_player_filter_dialog_impl
{
// The base class keeps only a reference to this setup, so it must outlive each dialog; a namespace
// constant does. The count of 97 is set by hand and has to follow any change in the length of
// PLAYER_FILTER_COLUMNS. With no skin constants named for the grid, it stays at 4 columns of 15
// rows.
constexpr ATTRIBUTE_FILTER_SETUP PLAYER_SETUP = {"ATTRIBUTE_PLAYER_FILTER_DIALOG",
                                                 PLAYER_FILTER_COLUMNS,
                                                 97,
                                                 "ATTRIBUTE_PLAYER_FILTER_DIALOG_WIDTH",
                                                 "ATTRIBUTE_PLAYER_FILTER_DIALOG_HEIGHT",
                                                 nullptr,
                                                 nullptr,
                                                 4,
                                                 15};
} // namespace attribute_player_filter_dialog_impl

// Adds no state or controls of its own; the base builds everything from the setup. The filter
// passed in is the one the base edits, so it must stay alive while the dialog is open.
ATTRIBUTE_PLAYER_FILTER_DIALOG::ATTRIBUTE_PLAYER_FILTER_DIALOG(const char* title, TABLE_FILTER* working,
                                                               const char* ok_caption, intptr_t ok_owner,
                                                               intptr_t ok_command, const char* cancel_caption,
                                                               intptr_t cancel_owner, intptr_t cancel_command,
                                                               WM_CALLBACK callback)
    : ATTRIBUTE_FILTER_DIALOG(attribute_player_filter_dialog_impl::PLAYER_SETUP, title, working, ok_caption, ok_owner,
                              ok_command, cancel_caption, cancel_owner, cancel_command, callback)
{
}
