// Link texts on a real X server: a left and a right click, sent to the window as X
// button events, on a linked player's name open his page (-1005) and his action menu
// (-1006) through the navigation callback, each with his id.
#include <string>
#include <vector>

#include "app/framework/hyper_text.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_script.h"
#include "gui/display_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"

namespace hyper_text_display_test
{
// The recorders below are a plain function and a lambda without captures, so they cannot reach the
// fixture and leave what they receive here. SetUp empties both, so each count a test checks comes
// from its own clicks.
std::vector<std::vector<int32_t>> opened;
std::vector<int32_t> action_menus;

// Puts 4, the number it is registered under, ahead of the values it is given: {12, 1, 0} with
// count 3 is stored as {4, 12, 1, 0}.
bool record_player_page(const int32_t* values, int32_t count)
{
    std::vector<int32_t> v{4};
    v.insert(v.end(), values, values + count);
    opened.push_back(v);
    return true;
}

class LINK_PAGE : public WM_PAGE_BASE
{
  public:
    explicit LINK_PAGE(WM_PAGE_MANAGER* m) : WM_PAGE_BASE(2, m, false, true, 1) {}
    void create(WM_PAGE_MANAGER*) override
    {
        text = new HYPER_TEXT(nullptr, 10, 10, 300, 100, nullptr);
        // The sentence has to begin with a plain word, because the test takes child 0 as the word
        // that is no link.
        text->set_text("Yesterday <Smith:player#12> hit two home runs.");
        add_object(text, false);
    }
    HYPER_TEXT* text = nullptr;
};

class HyperTextOnDisplay : public kwel_test::DISPLAY_GUI
{
  protected:
    void SetUp() override
    {
        DISPLAY_GUI::SetUp();
        // Without a ready display page_ stays null, so a test must check ready() itself before it
        // calls link().
        if (!ready())
            return;
        reset_gui_skin();
        reset_page_registry();
        reset_page_base_state();
        opened.clear();
        action_menus.clear();
        register_page_opener(4, record_player_page);
        page_base_services().open_player_action_menu = [](int32_t id, int32_t)
        { action_menus.push_back(id); };
        page_ = new LINK_PAGE(manager_.get());
        // text is null until create() runs, and a base constructor cannot reach that override, so
        // frames are run before a test reads it.
        frame();
        frame();
    }
    void TearDown() override
    {
        DISPLAY_GUI::TearDown();
        reset_page_registry();
        reset_page_base_state();
        reset_gui_skin();
    }
    // Takes the first button among the text's children, which is enough while the text has one
    // link; null when there is none.
    WM_BUTTON* link() const
    {
        for (WM_SCREEN_OBJECT* o : page_->text->get_background()->get_children())
            if (auto* b = dynamic_cast<WM_BUTTON*>(o))
                return b;
        return nullptr;
    }
    void right_click(int px, int py)
    {
        // The pointer is moved onto the spot first, and a frame follows each event so that motion,
        // press and release are handled one by one.
        send_motion(px, py, false);
        frame();
        send_button(ButtonPress, 3, px, py);
        frame();
        send_button(ButtonRelease, 3, px, py);
        frame();
    }
    LINK_PAGE* page_ = nullptr;
};

TEST_F(HyperTextOnDisplay, LeftAndRightClicksOnANameOpenHisPageAndHisActionMenu)
{
    if (!ready())
        return;
    WM_BUTTON* smith = link();
    ASSERT_NE(nullptr, smith);
    ASSERT_STREQ("Smith", smith->get_text());
    const int cx = smith->x + smith->width / 2, cy = smith->y + smith->height / 2;
    click(cx, cy);
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{4, 12, 1, 0}}), opened) << "-1005 with 12: the player page";
    EXPECT_TRUE(action_menus.empty());
    right_click(cx, cy);
    EXPECT_EQ((std::vector<int32_t>{12}), action_menus) << "-1006 with 12: the action menu, once";
    EXPECT_EQ(1u, opened.size()) << "the right button opens no page";
    // A click on a plain word does nothing.
    WM_SCREEN_OBJECT* plain = page_->text->get_background()->get_object(0);
    // Guards the last step: if child 0 were the link itself, the click below would open the page a
    // second time.
    ASSERT_NE(smith, plain);
    click(plain->x + plain->width / 2, plain->y + plain->height / 2);
    EXPECT_EQ(1u, opened.size());
    EXPECT_EQ(1u, action_menus.size());
}
} // namespace hyper_text_display_test
