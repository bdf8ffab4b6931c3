// The user data installation dialog: its one button notes the request and closes it;
// Escape does nothing, as the dialog has no dialog buttons.
#include "dialogs/application/install_user_data_dialog.h"

#include "dialogs/application/application_dialog_fixture.h"

namespace
{
using namespace application_dialog_test;

TEST_F(ApplicationDialogTest, InstallUserDataOnlyItsButtonAnswersAndClosesIt)
{
    install_data_requested = 0;
    auto* dialog = new INSTALL_USER_DATA_DIALOG(nullptr);
    dialog->add_top_level_object(dialog, false);
    EXPECT_EQ(0, dialog->record_count) << "no dialog buttons";
    set_last_key(PC_KEY_ESCAPE);
    EXPECT_EQ(0, dialog->monitor());
    EXPECT_EQ(0, install_data_requested);
    WM_BUTTON* button = nullptr;
    for (WM_SCREEN_OBJECT* child : dialog->get_container()->get_children())
        if (auto* b = dynamic_cast<WM_BUTTON*>(child))
            button = b;
    ASSERT_NE(nullptr, button);
    EXPECT_STREQ("Click here to install the data files", button->get_text());
    EXPECT_EQ(0, INSTALL_USER_DATA_DIALOG::handle_callback(button, reinterpret_cast<intptr_t>(dialog), 7));
    EXPECT_EQ(4, INSTALL_USER_DATA_DIALOG::handle_callback(button, reinterpret_cast<intptr_t>(dialog),
                                                           INSTALL_USER_DATA_DIALOG::INSTALL_COMMAND));
    EXPECT_EQ(1, install_data_requested);
    install_data_requested = 0;
}
} // namespace
