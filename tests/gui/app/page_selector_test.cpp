// The page selector: its pages clamped, its buttons enabled by the page, its field
// typed into, and its placement.
#include <gtest/gtest.h>

#include <string>

#include "gui/app/page_selector.h"
#include "gui/app/text_box_base.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "platform/keyboard_handler.h"

namespace page_selector_test
{
// Counts the calls to the owner, so the tests can tell a silent setter from a user's action. SetUp
// sets it back to zero.
int owner_calls = 0;
WM_RESULT_CODE owner(WM_SCREEN_OBJECT*, intptr_t, intptr_t)
{
    ++owner_calls;
    return 0;
}

class PageSelectorTest : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        // Set before the base SetUp runs, so that the choice is in place when the base sets up.
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        owner_calls = 0;
        take_key_queue();
    }
    void TearDown() override
    {
        // The selector was built with the skin, so it goes before the skin is reset. Deleting null
        // is harmless when a test made none.
        delete selector;
        release_key_queue();
        reset_gui_skin();
        HEADLESS_GUI::TearDown();
    }
    PAGE_SELECTOR* make(int16_t page, int16_t count)
    {
        delete selector;
        selector = new PAGE_SELECTOR(&get_gui_skin(), -1, 0, 599, -1, page, count, "TABLE", owner, 0, 0);
        return selector;
    }
    // Buttons enabled: first, back, next, last.
    std::string buttons() const
    {
        // One digit for each button, so "1100" means that first and back are enabled while next
        // and last are not.
        std::string s;
        for (const WM_BUTTON* b : {selector->first_button, selector->back_button, selector->next_button,
                                   selector->last_button})
            s += b->enabled ? '1' : '0';
        return s;
    }
    void type_into_field(const std::string& chars)
    {
        TEXT_BOX_BASE* field = selector->page_box;
        field->set_focus();
        field->select_all(); // what the user types replaces the number
        for (const char c : chars)
        {
            // The cast keeps characters above 127 from turning negative where char is signed. Each
            // character is followed by its own monitor call, so the field handles them one at a
            // time and in order.
            push_typed_char(static_cast<unsigned char>(c));
            field->monitor();
        }
    }
    PAGE_SELECTOR* selector = nullptr;
};

TEST_F(PageSelectorTest, PagesAreClampedAndTheButtonsFollowThePage)
{
    struct CASE
    {
        int16_t page, count;
        int16_t shown;
        const char* buttons;
    };
    // Page 5 of 3 is shown as 3, and page 0 of 12 as 1. A count of 0 still shows page 1, with all
    // four buttons disabled.
    const CASE cases[] = {
        {5, 3, 3, "1100"}, {1, 1, 1, "0000"}, {12, 12, 12, "1100"}, {0, 12, 1, "0011"}, {4, 0, 1, "0000"},
    };
    for (const CASE& c : cases)
    {
        make(c.page, c.count);
        EXPECT_EQ(c.shown, selector->current_page) << c.page << " of " << c.count;
        EXPECT_EQ(c.buttons, buttons()) << c.page << " of " << c.count;
        EXPECT_EQ(std::to_string(c.shown), selector->page_box->get_text());
    }
    make(12, 12);
    EXPECT_EQ(2, selector->page_box->max_length) << "the field takes the count's digits";
    selector->set_current_page(0);
    EXPECT_EQ(1, selector->current_page);
    selector->set_current_page(10);
    // Lowering the count to 3 pulls page 10 down to 3, and the field's length limit shrinks from
    // two digits to one.
    selector->set_page_count(3);
    EXPECT_EQ(3, selector->current_page);
    EXPECT_EQ("3", selector->page_box->get_text());
    EXPECT_EQ(1, selector->page_box->max_length);
    EXPECT_EQ(0, owner_calls) << "the setters do not call the owner";
}

TEST_F(PageSelectorTest, TheFieldAndTheButtonsMoveThePageAndCallTheOwner)
{
    make(1, 12);
    // No Return is typed, so the 7 stands only in the field until the next button takes it up and
    // moves on to 8.
    type_into_field("7");
    EXPECT_EQ("7", selector->page_box->get_text());
    selector->apply_control(selector->next_button);
    EXPECT_EQ(8, selector->current_page) << "the typed number is the base";
    EXPECT_EQ(1, owner_calls);
    // The carriage return applies the typed number: 0 is raised to page 1, and 99 below is lowered
    // to 12.
    type_into_field("0\r");
    EXPECT_EQ(1, selector->current_page);
    type_into_field("99\r");
    EXPECT_EQ(12, selector->current_page);
    selector->apply_control(selector->first_button);
    EXPECT_EQ(1, selector->current_page);
    // On page 1 there is nothing to go back to, so the page stays, yet the owner is still called.
    selector->apply_control(selector->back_button);
    EXPECT_EQ(1, selector->current_page);
    selector->apply_control(selector->last_button);
    EXPECT_EQ(12, selector->current_page);
    EXPECT_EQ("12", selector->page_text);
    // The six calls are next, the two typed numbers, first, back and last.
    EXPECT_EQ(6, owner_calls);
}

TEST_F(PageSelectorTest, TheRowEndsAtThePlacedRightEdge)
{
    make(1, 5);
    // The right edge given to make is the last pixel inside the row, hence the minus one.
    EXPECT_EQ(599, selector->x + selector->width - 1);
    EXPECT_EQ(0, selector->y);
}
} // namespace page_selector_test
