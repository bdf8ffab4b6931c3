// Dragging on a real X server: a player name dragged onto a ballot place of the vote
// page reaches the program's drag handler as a release over the place, and the page's
// rule fills the place; a release where the drag started or over itself does nothing.
#include "gui/display_gui.h"

#include <utility>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/drag_and_drop.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"

namespace
{
std::vector<std::pair<int32_t, WM_SCREEN_OBJECT*>> g_events;

// The program's handler, with every event it is handed written down first.
int32_t record_and_handle(WM_BUTTON* dragged, WM_SCREEN_OBJECT* target, int16_t x, int16_t y, int32_t event,
                          intptr_t value, intptr_t source)
{
    g_events.emplace_back(event, target);
    return APP_FRAMEWORK::handle_drag_and_drop(dragged, target, x, y, event, value, source);
}

constexpr int32_t PLAYER_ID = 7;

// The vote page in award mode: a candidate's name and one ballot place.
class BALLOT_PAGE final : public WM_PAGE_BASE, public DROP_PAGE
{
  public:
    explicit BALLOT_PAGE(WM_PAGE_MANAGER* m) : WM_PAGE_BASE(2, m, false, true, DROP_PAGE_ID_VOTE) {}
    void create(WM_PAGE_MANAGER*) override
    {
        ++created;
        name =
            new WM_BUTTON(20, 20, 79, 49, 0xFFA03030u, COLOUR_WHITE, "Name", 0, 0, 0, nullptr, 0, 0, true, 2);
        place =
            new WM_BUTTON(150, 20, 219, 49, 0xFF3030A0u, COLOUR_WHITE, "1.", 0, 0, 0, nullptr, 0, 0, true, 2);
        add_object(name, false);
        add_object(place, false);
        make_draggable(name, PLAYER_ID, 0);
    }
    int32_t get_vote_mode() const override { return 1; }
    AWARD_BALLOT* get_award_ballot() override { return &ballot; }
    DROP_PLACE find_drop_place(const WM_SCREEN_OBJECT* object) const override
    {
        DROP_PLACE p;
        if (object == place)
            p.kind = DROP_AWARD_PLACE; // award 0, league 0, place 0
        return p;
    }
    void show_drop_message(const char*, const char*, int32_t) override {}

    WM_BUTTON* name = nullptr;
    WM_BUTTON* place = nullptr;
    AWARD_BALLOT ballot;
    int32_t created = 0;
};

class DragOnDisplay : public kwel_test::DISPLAY_GUI
{
  protected:
    void SetUp() override
    {
        DISPLAY_GUI::SetUp();
        if (!ready())
            return;
        g_events.clear();
        reset_drag_and_drop_state();
        install_drag_handler(record_and_handle);
        page_ = new BALLOT_PAGE(manager_.get());
        frame();
        frame();
    }
    void TearDown() override
    {
        install_drag_handler(nullptr);
        reset_drag_and_drop_state();
        DISPLAY_GUI::TearDown();
    }
    // Press at one point, move with the button held, let go at the other.
    void drag(int x1, int y1, int x2, int y2)
    {
        send_motion(x1, y1, false);
        frame();
        send_button(ButtonPress, 1, x1, y1);
        frame();
        if (x2 != x1 || y2 != y1)
        {
            send_motion(x2, y2, true);
            frame();
        }
        send_button(ButtonRelease, 1, x2, y2);
        frame();
    }

    BALLOT_PAGE* page_ = nullptr;
};

TEST_F(DragOnDisplay, AButtonDraggedOntoAnotherReachesTheDispatcherWithTheTarget)
{
    ASSERT_EQ(1, page_->created);
    ASSERT_EQ(PLAYER_ID, page_->name->drag_user_data_1);
    // Let go where it started: no drop.
    drag(40, 30, 40, 30);
    EXPECT_EQ(0, page_->ballot.places[0][0][0]);
    // Moved within itself and let go there: released over itself, no drop.
    drag(40, 30, 60, 35);
    EXPECT_EQ(0, page_->ballot.places[0][0][0]);
    for (const auto& [event, target] : g_events)
        EXPECT_NE(DROP_EVENT_OVER_OTHER, event);

    g_events.clear();
    WM_BUTTON* place = page_->place;
    drag(40, 30, 170, 35);
    ASSERT_FALSE(g_events.empty());
    EXPECT_EQ(DROP_EVENT_STARTED, g_events.front().first);
    EXPECT_EQ(DROP_EVENT_OVER_OTHER, g_events.back().first);
    EXPECT_EQ(place, g_events.back().second);
    EXPECT_EQ(170, drag_start_x) << "the start point is where the drag began to move";
    EXPECT_EQ(PLAYER_ID, page_->ballot.places[0][0][0]);
    EXPECT_TRUE(keep_list_state);
    // The page is rebuilt on the next frame.
    frame();
    EXPECT_EQ(2, page_->created);
}
} // namespace
