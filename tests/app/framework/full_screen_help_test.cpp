// The help step of the full-screen pages, which are no content pages: F1 or the main
// menu's request while one is shown opens the game screen's help on the tab it shows,
// once, through the frame loop; a pop-up over it keeps the key, and nothing is served
// while no such page is shown.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/drag_and_drop.h"
#include "app/framework/page_base.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_manager.h"
#include "platform/keyboard_handler.h"

namespace full_screen_help_test
{
constexpr int16_t AREA_FULL_SCREEN = 3;
// The game screen's entry of the help table.
constexpr int32_t GAME_SCREEN_HELP = 29;

std::vector<std::pair<int32_t, int32_t>> requests;

// A full-screen page as the live game screen and the replay viewer are: a toolkit page of
// the full-screen area with the tab it shows.
class FULL_SCREEN_PAGE final : public WM_PAGE_BASE, public DROP_PAGE
{
  public:
    explicit FULL_SCREEN_PAGE(int32_t shown_tab)
        : WM_PAGE_BASE(AREA_FULL_SCREEN, app_page_manager, false, true, 0), tab(shown_tab)
    {
    }
    void create(WM_PAGE_MANAGER*) override {}
    int32_t get_drop_tab() const override { return tab; }
    DROP_PLACE find_drop_place(const WM_SCREEN_OBJECT*) const override { return DROP_PLACE{}; }
    int16_t get_drop_area() const override { return AREA_FULL_SCREEN; }

  private:
    int32_t tab = 0;
};

class FullScreenHelp : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        kwel_test::HEADLESS_GUI::SetUp();
        app_page_manager = manager.get();
        reset_page_base_state();
        requests.clear();
        page_base_services().open_help = [](int32_t id, int32_t sub, int32_t)
        { requests.emplace_back(id, sub); };
    }
    void TearDown() override
    {
        reset_page_base_state();
        help_requested = false;
        get_last_key();
        app_page_manager = nullptr;
        kwel_test::HEADLESS_GUI::TearDown();
    }
    void show_full_screen(int32_t tab)
    {
        new FULL_SCREEN_PAGE(tab);
        manager->show_area(AREA_FULL_SCREEN);
        if (WM_MANAGER* full = manager->get_area_container(AREA_FULL_SCREEN))
            full->refresh();
        manager->set_current_area(AREA_FULL_SCREEN);
    }
};

TEST_F(FullScreenHelp, F1AndTheMenusRequestOpenTheGameScreensHelpOnItsTab)
{
    const struct
    {
        int32_t tab;
        int32_t sub;
    } cases[] = {{8, 8}, {1, 1}, {5, 5}, {0, 0}, {-3, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tab);
        requests.clear();
        show_full_screen(c.tab);
        set_last_key(PC_KEY_F1);
        serve_full_screen_page_help();
        EXPECT_EQ(peek_last_key(), 0) << "the key is left queued";
        help_requested = true;
        serve_full_screen_page_help();
        EXPECT_FALSE(help_requested);
        // Nothing asked: nothing served.
        serve_full_screen_page_help();
        const std::vector<std::pair<int32_t, int32_t>> expected(2, {GAME_SCREEN_HELP, c.sub});
        EXPECT_EQ(requests, expected);
    }
}

TEST_F(FullScreenHelp, TheFrameLoopServesItAndAPopUpOverThePageKeepsTheKey)
{
    show_full_screen(9);
    frame();
    set_last_key(PC_KEY_F1);
    APP_FRAMEWORK::run_gui_frame();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], std::make_pair(GAME_SCREEN_HELP, 9));
    WM_SCREEN_OBJECT popup{true};
    popup.visible = true;
    top_level_list.push_back(&popup);
    set_last_key(PC_KEY_F1);
    serve_full_screen_page_help();
    top_level_list.pop_back();
    EXPECT_EQ(peek_last_key(), PC_KEY_F1) << "the pop-up's key was taken";
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(FullScreenHelp, NoFullScreenPageShownServesNothing)
{
    set_last_key(PC_KEY_F1);
    help_requested = true;
    serve_full_screen_page_help();
    EXPECT_EQ(peek_last_key(), PC_KEY_F1);
    EXPECT_TRUE(help_requested);
    EXPECT_TRUE(requests.empty());
}
} // namespace full_screen_help_test
