// A text entry field and a check box on a real X server: clicks and keys sent by a
// second connection reach them through the platform, and the box is read back.
#include "gui/display_gui.h"

#include <X11/keysym.h>

#include <string>

#include "gui/core/wm_style_set.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_manager.h"

namespace
{
constexpr COLOUR mark_colour = 0xFFFFFF00u;

std::string g_confirmed;
bool g_return_seen = false;

WM_RESULT_CODE confirm(WM_SCREEN_OBJECT* object, intptr_t, intptr_t)
{
    auto* edit = static_cast<WM_TEXT_EDIT*>(object);
    g_confirmed = edit->text.c_str();
    g_return_seen = edit->return_pressed;
    return 0;
}

class EntryOnDisplay : public kwel_test::DISPLAY_GUI
{
  protected:
    void SetUp() override
    {
        DISPLAY_GUI::SetUp();
        g_confirmed.clear();
        g_return_seen = false;
    }
};

TEST_F(EntryOnDisplay, ClicksAndKeysReachTheEntryAndTheCheckBox)
{
    WM_STYLE_SET look;
    look.bg_colour = 0xFF000080u;
    look.fg_colour = mark_colour;
    WM_MANAGER* area = manager_->get_area_container(2);
    auto* check = new WM_CHECK_BOX(20, 20, look, "Use DH", nullptr, 0, 0);
    area->add_object(check, false);
    auto* edit = new WM_TEXT_EDIT(20, 60, 200, 20, "", look, confirm, 0, 0);
    area->add_object(edit, false);
    frame();
    frame();

    click(edit->x + 10, edit->y + edit->height / 2);
    EXPECT_EQ(focused_object, edit);
    send_key(XK_a);
    send_key(XK_b);
    send_key(XK_c);
    send_key(XK_Return);
    frame();
    EXPECT_EQ(g_confirmed, "abc");
    EXPECT_TRUE(g_return_seen);

    WM_BUTTON* box = check->box;
    const int inner = box->width - 6;
    EXPECT_EQ(count_colour(box->x + 3, box->y + 3, inner, inner, mark_colour), 0);
    click(check->label->x + 3, check->label->y + check->label->height / 2);
    EXPECT_TRUE(check->checked);
    frame();
    EXPECT_GT(count_colour(box->x + 3, box->y + 3, inner, inner, mark_colour), 0);
}
} // namespace
