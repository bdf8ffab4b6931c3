// The coach attribute dialog: the coach column list's ratings, 800 x 500, the coach grid.
#include "dialogs/league/attribute_coach_filter_dialog.h"

#include "dialogs/league/coach_filter_dialog.h"

namespace attribute_coach_filter_dialog_impl
{
// Sets up the shared attribute filter dialog for coaches by handing its base class one constant
// description; the base builds the grid and handles input and changes. The count of 26 must match
// the column list, because the base reads that many entries by index. The two null names make it
// use its 800 x 500 fallback, and the 2 x 7 grid applies unless the skin gives positive values.
constexpr ATTRIBUTE_FILTER_SETUP COACH_SETUP = {"ATTRIBUTE_COACH_FILTER_DIALOG",
                                                COACH_FILTER_COLUMNS,
                                                26,
                                                nullptr,
                                                nullptr,
                                                "ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_COLUMNS",
                                                "ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_ROWS",
                                                2,
                                                7};
} // namespace attribute_coach_filter_dialog_impl

// Only forwards its arguments. The setup is a constant with static storage, so it outlives any
// dialog built from it.
ATTRIBUTE_COACH_FILTER_DIALOG::ATTRIBUTE_COACH_FILTER_DIALOG(const char* title, TABLE_FILTER* working,
                                                             const char* ok_caption, intptr_t ok_owner,
                                                             intptr_t ok_command, const char* cancel_caption,
                                                             intptr_t cancel_owner, intptr_t cancel_command,
                                                             WM_CALLBACK callback)
    : ATTRIBUTE_FILTER_DIALOG(attribute_coach_filter_dialog_impl::COACH_SETUP, title, working, ok_caption, ok_owner,
                              ok_command, cancel_caption, cancel_owner, cancel_command, callback)
{
}
