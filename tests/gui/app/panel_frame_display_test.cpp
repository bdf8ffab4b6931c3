// The tabbed panel frame on a real X server: a click on a tab, sent to the window as X
// button events, records the tab and calls the frame's owner; a right click opens the
// menu of every tab, whose lines report their tab the same way.
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_base.h"
#include "gui/display_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"

namespace panel_frame_display_test
{
std::vector<std::string> owner_calls;

WM_RESULT_CODE record_owner(WM_SCREEN_OBJECT* object, intptr_t data_1, intptr_t)
{
    auto* frame = static_cast<PANEL_FRAME*>(object);
    owner_calls.push_back(std::to_string(frame->selected_id) + "/" + std::to_string(frame->selected_param) +
                          " " + std::to_string(data_1));
    return 0;
}

class FRAME_PAGE : public WM_PAGE_BASE
{
  public:
    explicit FRAME_PAGE(WM_PAGE_MANAGER* m) : WM_PAGE_BASE(2, m, false, true, 1) {}
    void create(WM_PAGE_MANAGER*) override
    {
        tabs[0].set("Profile", 0, 1, -1, 0);
        tabs[1].set("Ratings", 0, 2, -1, 0);
        tabs[2].set("Batting", 1, 21, 0, 0);
        tabs[3].set("Pitching", 1, 22, 0, 0);
        frame = new PANEL_FRAME(nullptr, 5, 5, 314, 234, nullptr, tabs, 4, 1, -1, 0, nullptr, record_owner,
                                77, 0);
        add_object(frame, false);
    }
    PANEL_FRAME_TAB tabs[4];
    PANEL_FRAME* frame = nullptr;
};

class PanelFrameOnDisplay : public kwel_test::DISPLAY_GUI
{
  protected:
    void SetUp() override
    {
        DISPLAY_GUI::SetUp();
        if (!ready())
            return;
        reset_gui_skin();
        owner_calls.clear();
        page_ = new FRAME_PAGE(manager_.get());
        frame();
        frame();
    }
    void TearDown() override
    {
        DISPLAY_GUI::TearDown();
        reset_gui_skin();
    }
    FRAME_PAGE* page_ = nullptr;
};

TEST_F(PanelFrameOnDisplay, ATabClickCallsTheOwnerAndTheRightButtonOpensTheTabMenu)
{
    if (!ready())
        return;
    PANEL_FRAME* panel = page_->frame;
    ASSERT_EQ(2, panel->tab_buttons.count);
    auto* ratings = static_cast<WM_BUTTON*>(panel->tab_buttons.items[1]);
    ASSERT_STREQ("Ratings", ratings->get_text());
    click(ratings->x + ratings->width / 2, ratings->y + ratings->height / 2);
    EXPECT_EQ((std::vector<std::string>{"21/0 77"}), owner_calls) << "the main tab reports its first sub tab";
    click(ratings->x + ratings->width / 2, ratings->y + ratings->height / 2);
    EXPECT_EQ(1u, owner_calls.size()) << "the selected tab again calls nobody";

    // The right button on the first tab: the menu of all tabs opens at the pointer.
    auto* profile = static_cast<WM_BUTTON*>(panel->tab_buttons.items[0]);
    const int px = profile->x + profile->width / 2, py = profile->y + profile->height / 2;
    send_motion(px, py, false);
    frame();
    send_button(ButtonPress, 3, px, py);
    frame();
    send_button(ButtonRelease, 3, px, py);
    frame();
    WM_FLOATING_MENU* menu = panel->tab_menu;
    ASSERT_TRUE(menu->is_in_top_level_list());
    EXPECT_EQ(px, menu->x);
    WM_BUTTON* pitching = menu->get_item(3); // row 1 is the separator before the second group
    ASSERT_NE(nullptr, pitching);
    EXPECT_STREQ("Ratings - Pitching", pitching->get_text());
    frame();
    click(pitching->x + pitching->width / 2, pitching->y + pitching->height / 2);
    EXPECT_EQ((std::vector<std::string>{"21/0 77", "22/0 77"}), owner_calls);
}
} // namespace panel_frame_display_test
