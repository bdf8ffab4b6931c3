#include "gui/headless_gui.h"

#include <string>

#include "gui/core/wm_page_base.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_menu.h"
#include "platform/keyboard_handler.h"
#include "platform/mouse_handler.h"

namespace
{
using kwel_test::HEADLESS_GUI;

const WM_TRANSITION still{};

struct CALLS
{
    int count = 0;
    intptr_t last = -1;
};

WM_RESULT_CODE count_call(WM_SCREEN_OBJECT*, intptr_t data, intptr_t value)
{
    auto* calls = reinterpret_cast<CALLS*>(data);
    ++calls->count;
    calls->last = value;
    return 0;
}

class Menu : public HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        reset_default_transitions();
        WM_DIALOG::reset_defaults();
        popup_bounds = WM_POPUP_BOUNDS{};
        menu_mode = 0;
        reset_keyboard_state();
        list.font_y_sz = 12;
        list.cell_top_gap = list.cell_bottom_gap = 0;
    }
    void TearDown() override
    {
        popup_bounds = WM_POPUP_BOUNDS{};
        HEADLESS_GUI::TearDown();
    }
    WM_FLOATING_MENU* popup(int16_t px, int16_t py)
    {
        auto* m = new WM_FLOATING_MENU(px, py, nullptr, &list, nullptr, &item, nullptr, false, false, nullptr,
                                       nullptr, nullptr, &still, nullptr);
        return m;
    }
    WM_MENU* drop_down(int16_t x1, int16_t y1, int32_t placement)
    {
        auto* d = new WM_MENU(x1, y1, static_cast<int16_t>(x1 + 59), static_cast<int16_t>(y1 + 19), "File", placement,
                              button, list, &item, nullptr, nullptr, nullptr, nullptr, &still, nullptr);
        manager->get_area_container(2)->add_object(d, false);
        return d;
    }
    WM_STYLE_SET list, item, button;
};

TEST_F(Menu, TooLongMenuFitsThePopupBoundsWithArrows)
{
    popup_bounds.top = 0;
    popup_bounds.bottom = 119;
    WM_FLOATING_MENU* m = popup(10, 10);
    manager->get_area_container(2)->add_top_level_object(m, false);
    CALLS calls;
    for (int i = 0; i < 20; ++i)
        m->add_item(("Item " + std::to_string(i)).c_str(), count_call, reinterpret_cast<intptr_t>(&calls), i, false);
    EXPECT_LE(m->height, 120);
    EXPECT_GE(m->y, 0);
    EXPECT_EQ(m->first_visible_row, 0);
    ASSERT_NE(m->down_arrow, nullptr);
    EXPECT_EQ(m->up_arrow, nullptr);
    EXPECT_STREQ(m->down_arrow->get_text(), "v");
    EXPECT_EQ(m->get_grid()->get_cell(0, m->last_visible_row), m->down_arrow);
    // The line the arrow stands in for is still the menu's item.
    ASSERT_NE(m->get_item(m->last_visible_row), nullptr);
    EXPECT_EQ(m->get_item(m->last_visible_row)->user_data_2, m->last_visible_row);

    // Scrolling down by the arrow brings "^" in; at the bottom "v" goes.
    for (int i = 0; i < 30; ++i)
        m->down_arrow->callback(m->down_arrow, m->down_arrow->user_data_1, m->down_arrow->user_data_2);
    EXPECT_NE(m->saved_first_item, nullptr);
    EXPECT_EQ(m->get_grid()->get_cell(0, m->first_visible_row), m->up_arrow);
    EXPECT_EQ(m->saved_last_item, nullptr);
    EXPECT_EQ(m->get_grid()->get_cell(0, 19), m->get_item(19));
    EXPECT_LE(m->height, 120);
    // Fitting again counts the rows above the view afresh.
    const int16_t first = m->first_visible_row;
    m->fit_to_items();
    m->fit_to_items();
    EXPECT_EQ(m->first_visible_row, first);
}

TEST_F(Menu, MenuMovesUpByItsOverlapWithTheBounds)
{
    WM_FLOATING_MENU* m = popup(10, 230);
    manager->get_area_container(2)->add_top_level_object(m, false);
    m->add_item("Trade", nullptr, 0, 0, false);
    m->add_item("Release", nullptr, 0, 0, true);
    EXPECT_EQ(m->line_count, 3);
    EXPECT_EQ(m->y + m->height - 1, 239);
    // A separator does not change the alternation.
    EXPECT_EQ(m->alternation_count, 2);
}

// A separator style without pictures draws a thin line of its colour across a short row
// of the menu's own background, not a filled row an entry high.
TEST_F(Menu, ASeparatorWithoutPicturesIsAThinLineInsideItsRow)
{
    list.bg_colour = 0xFFE0E4EC;
    item.bg_colour = 0xFFE0E4EC;
    WM_STYLE_SET separator;
    separator.bg_colour = 0xFFAAB0BE;
    auto* m = new WM_FLOATING_MENU(10, 10, nullptr, &list, nullptr, &item, nullptr, false, false, &separator, nullptr,
                                   nullptr, &still, nullptr);
    manager->get_area_container(2)->add_top_level_object(m, false);
    m->add_item("Save Game", nullptr, 0, 0, false);
    m->add_item("Quit", nullptr, 0, 1, true);
    frame();
    WM_SCREEN_OBJECT* first = m->get_grid()->get_cell(0, 0);
    WM_SCREEN_OBJECT* line = m->get_grid()->get_cell(0, 1);
    ASSERT_NE(line, nullptr);
    EXPECT_LT(line->height, first->height) << "shorter than an entry";
    const int16_t middle = static_cast<int16_t>(line->y + line->height / 2);
    const int16_t across = static_cast<int16_t>(line->x + line->width / 2);
    EXPECT_EQ(pixel(across, middle), 0xAAB0BEu) << "the line";
    EXPECT_EQ(pixel(across, line->y), 0xE0E4ECu) << "the menu above it";
    EXPECT_EQ(pixel(across, static_cast<int16_t>(line->y + line->height - 1)), 0xE0E4ECu) << "and below it";
    // The entry after it is drawn.
    EXPECT_STREQ(static_cast<WM_BUTTON*>(m->get_grid()->get_cell(0, 2))->get_text(), "Quit");
    EXPECT_GT(m->get_grid()->get_cell(0, 2)->y, middle);
}

TEST_F(Menu, TypeAheadCyclesThroughMatchingItems)
{
    WM_FLOATING_MENU* m = popup(10, 10);
    manager->get_area_container(2)->add_top_level_object(m, false);
    const char* names[] = {"Sign", "Trade", "sell", "Release"};
    WM_BUTTON* rows[4];
    for (int i = 0; i < 4; ++i)
        rows[i] = m->add_item(names[i], nullptr, 0, i, false);
    frame();
    for (int expected : {0, 2, 0})
    {
        push_typed_char('s');
        frame();
        EXPECT_EQ(focused_object, rows[expected]);
    }
    EXPECT_TRUE(m->is_keyboard_mode());
}

TEST_F(Menu, NavigationKeyFirstEntersKeyboardModeOnly)
{
    WM_FLOATING_MENU* m = popup(10, 10);
    manager->get_area_container(2)->add_top_level_object(m, false);
    m->add_item("One", nullptr, 0, 0, false);
    m->add_item("Two", nullptr, 0, 0, false);
    frame();
    set_last_key(PC_KEY_DOWN);
    frame();
    EXPECT_TRUE(m->is_keyboard_mode());
    EXPECT_EQ(get_last_key(), 0);
}

TEST_F(Menu, EscapeAndAStillHeldCloseKey)
{
    WM_MENU* d = drop_down(20, 20, WM_MENU_BELOW);
    d->popup_menu->add_item("Open", nullptr, 0, 0, false);
    d->set_shortcut_key(67);
    EXPECT_EQ(d->popup_menu->close_key, 67);
    set_key_held(67, true);
    click(30, 25);
    ASSERT_TRUE(d->open);
    ASSERT_TRUE(d->popup_menu->visible);
    frame();
    set_key_held(67, false);
    frame();
    EXPECT_TRUE(d->popup_menu->visible); // the key that opened it does not close it
    set_key_held(67, true);
    frame();
    set_key_held(67, false);
    frame();
    frame();
    EXPECT_FALSE(d->popup_menu->visible);
    frame();
    EXPECT_FALSE(d->open);

    click(30, 25);
    ASSERT_TRUE(d->popup_menu->visible);
    set_key_held(PC_KEY_ESCAPE, true);
    frame();
    set_key_held(PC_KEY_ESCAPE, false);
    frame();
    frame();
    EXPECT_FALSE(d->popup_menu->visible);
}

TEST_F(Menu, OpeningPressDoesNotChooseAndAReleaseOnAnItemDoes)
{
    CALLS calls;
    WM_MENU* d = drop_down(20, 20, WM_MENU_BELOW);
    WM_BUTTON* first = d->popup_menu->add_item("Open", count_call, reinterpret_cast<intptr_t>(&calls), 1, false);
    pointer(30, 25);
    frame();
    left(true);
    frame();
    ASSERT_TRUE(d->popup_menu->visible);
    // Held down and released over the item: not chosen.
    pointer(static_cast<int16_t>(first->x + 3), static_cast<int16_t>(first->y + 3));
    frame();
    left(false);
    frame();
    EXPECT_EQ(calls.count, 0);
    EXPECT_TRUE(d->popup_menu->visible);
    left(true);
    frame();
    left(false);
    frame();
    frame();
    EXPECT_EQ(calls.count, 1);
    EXPECT_FALSE(d->popup_menu->visible);
    EXPECT_FALSE(d->pressed);
}

// A click is a press and a release where they land: the pointer need not have rested
// over the menu or the item in a frame before (a pointer warped there, a tablet, a
// remote view), and each half needs only one frame.
TEST_F(Menu, ClicksWithNoFrameOverTheirPlaceBeforeOpenAndChoose)
{
    CALLS calls;
    WM_MENU* d = drop_down(20, 20, WM_MENU_BELOW);
    WM_BUTTON* first = d->popup_menu->add_item("Open", count_call, reinterpret_cast<intptr_t>(&calls), 1, false);
    pointer(300, 200);
    frame();
    auto tap = [&](int16_t px, int16_t py)
    {
        pointer(px, py);
        left(true);
        frame();
        left(false);
        frame();
    };
    tap(30, 25);
    ASSERT_TRUE(d->popup_menu->visible);
    tap(static_cast<int16_t>(first->x + 3), static_cast<int16_t>(first->y + 3));
    frame();
    EXPECT_EQ(calls.count, 1);
    EXPECT_FALSE(d->popup_menu->visible);
}

TEST_F(Menu, PlacementFlipsToTheSideThatFitsAndKeepsIt)
{
    popup_bounds.top = 0;
    popup_bounds.bottom = 239;
    WM_MENU* d = drop_down(20, 200, WM_MENU_BELOW);
    for (int i = 0; i < 4; ++i)
        d->add_command("Entry", nullptr, 1, i, false);
    ASSERT_GT(d->popup_menu->height, 20);
    EXPECT_EQ(d->placement, WM_MENU_ABOVE);
    EXPECT_EQ(d->popup_menu->get_y() + d->popup_menu->height, 200 - d->menu_gap_y);
    d->place_floating_menu();
    EXPECT_EQ(d->placement, WM_MENU_ABOVE);

    // Fits neither way: below stays below.
    popup_bounds.top = 195;
    WM_MENU* e = drop_down(100, 200, WM_MENU_BELOW);
    for (int i = 0; i < 4; ++i)
        e->add_command("Entry", nullptr, 1, i, false);
    EXPECT_EQ(e->placement, WM_MENU_BELOW);
}

// A pop-up wider than its button opens from the button's left end; where that would run
// past the right edge it hangs from the button's right end instead, never against the
// edge beside the button, and never past the left edge.
TEST_F(Menu, APopUpNearTheRightEdgeHangsFromTheButtonsRightEnd)
{
    popup_bounds.left = 0;
    popup_bounds.right = 639;
    popup_bounds.top = 0;
    popup_bounds.bottom = 239;
    struct CASE
    {
        int16_t button_x;
        int32_t placement;
        bool right_aligned;
    } cases[] = {
        {10, WM_MENU_BELOW, false},
        {10, WM_MENU_ABOVE, false},
        {570, WM_MENU_BELOW, true},
        {570, WM_MENU_ABOVE, true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.button_x) + " " + std::to_string(c.placement));
        WM_MENU* d = drop_down(c.button_x, 100, c.placement);
        d->add_command("A rather long entry of the menu", nullptr, 1, 0, false);
        d->add_command("Another", nullptr, 1, 1, false);
        d->place_floating_menu();
        WM_FLOATING_MENU* m = d->popup_menu;
        ASSERT_GT(m->width, d->width + 20) << "the pop-up is not wider than its button";
        if (c.right_aligned)
            EXPECT_EQ(m->get_x() + m->width, d->x + d->width);
        else
            EXPECT_EQ(m->get_x(), d->x);
        EXPECT_GE(m->get_x(), 0);
        EXPECT_LE(m->get_x() + m->width - 1, 639);
    }
}

// The button asks for a side; a flip made where that side did not fit is undone once
// the button stands where it fits again (a list box scrolled up from the bottom of a
// page, a bar re-laid out).
TEST_F(Menu, AFlipIsUndoneWhereTheAskedSideFitsAgain)
{
    popup_bounds.top = 0;
    popup_bounds.bottom = 239;
    WM_MENU* d = drop_down(20, 200, WM_MENU_BELOW);
    for (int i = 0; i < 4; ++i)
        d->add_command("Entry", nullptr, 1, i, false);
    ASSERT_EQ(d->placement, WM_MENU_ABOVE);
    // Near the top both sides fit: below, as asked.
    d->move_to(20, 100);
    EXPECT_EQ(d->placement, WM_MENU_BELOW);
    EXPECT_EQ(d->popup_menu->get_y(), 100 + d->height + d->menu_gap_y);
    // A sub-menu line flipped left at the right edge opens right again further in.
    WM_MENU* line = drop_down(270, 20, WM_MENU_RIGHT);
    line->add_command("Season", nullptr, 1, 0, false);
    ASSERT_EQ(line->placement, WM_MENU_LEFT);
    line->move_to(20, 20);
    EXPECT_EQ(line->placement, WM_MENU_RIGHT);
    EXPECT_EQ(line->popup_menu->get_x(), 20 + line->width + line->menu_gap_x);
}

// With the shipped transitions a drop-down's pop-up slides out upwards when it closes.
// However it was closed (an entry chosen, a click beside it, Escape, the button pressed
// again), it opens again below its button, never at the far end of that slide above it.
TEST_F(Menu, ADropDownClosedAnyWayOpensAgainBelowItsButton)
{
    popup_bounds.top = 0;
    popup_bounds.bottom = 239;
    enum HOW { CHOOSE, CLICK_BESIDE, ESCAPE, BUTTON };
    for (HOW how : {CHOOSE, CLICK_BESIDE, ESCAPE, BUTTON})
    {
        SCOPED_TRACE(how);
        CALLS calls;
        auto* d = new WM_MENU(20, 10, 79, 29, "Game", WM_MENU_BELOW, button, list, &item, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr);
        manager->get_area_container(2)->add_object(d, false);
        ASSERT_NE(default_drop_down_transition.flags & tf_slide_out, 0);
        WM_BUTTON* entry = nullptr;
        for (int i = 0; i < 6; ++i)
            entry = d->popup_menu->add_item("Entry", count_call, reinterpret_cast<intptr_t>(&calls), i, false);
        d->place_floating_menu();
        const int16_t below = static_cast<int16_t>(d->y + d->height + d->menu_gap_y);
        for (int round = 0; round < 2; ++round)
        {
            click(30, 15);
            for (int i = 0; i < 10; ++i)
                frame();
            ASSERT_TRUE(d->popup_menu->visible);
            EXPECT_EQ(d->popup_menu->y, below) << "round " << round;
            EXPECT_EQ(d->placement, WM_MENU_BELOW);
            switch (how)
            {
            case CHOOSE: click(static_cast<int16_t>(entry->x + 3), static_cast<int16_t>(entry->y + 3)); break;
            case CLICK_BESIDE: click(300, 230); break;
            case ESCAPE:
                set_key_held(PC_KEY_ESCAPE, true);
                frame();
                set_key_held(PC_KEY_ESCAPE, false);
                frame();
                break;
            case BUTTON: click(30, 15); break;
            }
            for (int i = 0; i < 10; ++i)
                frame();
            EXPECT_FALSE(d->popup_menu->visible) << "round " << round;
            // Closed, the pop-up rests where it opens.
            EXPECT_EQ(d->popup_menu->get_y(), below);
            EXPECT_EQ(d->popup_menu->y, below);
        }
        EXPECT_EQ(calls.count, how == CHOOSE ? 2 : 0);
        manager->get_area_container(2)->remove_object(d, true, false);
        frame();
    }
}

TEST_F(Menu, AddCommandWithoutAPopupAddsNothing)
{
    WM_MENU* d = drop_down(20, 20, WM_MENU_BELOW);
    EXPECT_EQ(d->add_command(nullptr, nullptr, 1, 2, false), nullptr);
    WM_BUTTON* entry = d->add_command("Draft", nullptr, 9, 4, true);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->user_data_1, 9);
    EXPECT_EQ(entry->user_data_2, 4);
    EXPECT_EQ(d->popup_menu->line_count, 2);
    WM_FLOATING_MENU* kept = d->popup_menu;
    d->popup_menu = nullptr;
    EXPECT_EQ(d->add_command("Draft", nullptr, 9, 4, false), nullptr);
    d->popup_menu = kept;
}

TEST_F(Menu, MenuBarHandsTheOpenPopupOver)
{
    WM_MENU* a = drop_down(0, 0, WM_MENU_BELOW);
    WM_MENU* b = drop_down(60, 0, WM_MENU_BELOW);
    WM_MENU* c = drop_down(120, 0, WM_MENU_BELOW);
    for (WM_MENU* m : {a, b, c})
        m->popup_menu->add_item("Entry", nullptr, 0, 0, false);
    b->join_menu_group(a);
    c->join_menu_group(a);
    EXPECT_EQ(a->find_group_member_at(130, 5), c);
    c->set_enabled(false);
    click(10, 5);
    ASSERT_TRUE(a->open);
    pointer(130, 5); // a disabled member changes nothing
    frame();
    frame();
    EXPECT_TRUE(a->popup_menu->visible);
    c->set_enabled(true);
    frame();
    frame();
    EXPECT_TRUE(c->open);
    EXPECT_TRUE(c->popup_menu->visible);
    EXPECT_FALSE(a->popup_menu->visible);
    // Leaving a group of two leaves the other member alone.
    c->leave_menu_group();
    b->leave_menu_group();
    EXPECT_EQ(a->next_in_group, nullptr);
}

TEST_F(Menu, SubmenuOpensToTheRightAndAReleaseOutsideClosesTheChain)
{
    WM_MENU* d = drop_down(20, 20, WM_MENU_BELOW);
    d->popup_menu->add_item("Open", nullptr, 0, 0, false);
    WM_MENU* sub = d->popup_menu->add_submenu("Recent", false, true, nullptr, nullptr);
    ASSERT_NE(sub, nullptr);
    sub->popup_menu->add_item("Season 1", nullptr, 0, 0, false);
    EXPECT_EQ(sub->owner, d);
    EXPECT_EQ(sub->placement, WM_MENU_RIGHT);
    click(30, 25);
    ASSERT_TRUE(d->popup_menu->visible);
    click(static_cast<int16_t>(sub->x + 3), static_cast<int16_t>(sub->y + 3));
    ASSERT_TRUE(sub->popup_menu->visible);
    EXPECT_GE(sub->popup_menu->x, sub->x + sub->width);
    click(300, 230);
    for (int i = 0; i < 10; ++i) // the sub-menu slides out over 100 ms
        frame();
    EXPECT_FALSE(sub->popup_menu->visible);
    EXPECT_FALSE(d->popup_menu->visible);
}

// ---- List boxes ---------------------------------------------------------------------------

class ListBox : public Menu
{
  protected:
    WM_LIST_BOX* box(int16_t count, const char* const* texts, int16_t initial, CALLS* calls)
    {
        auto* b = new WM_LIST_BOX(20, 20, 119, 39, 0, count, texts, initial, button, list, 0, &item, nullptr,
                                  nullptr, nullptr, count_call, reinterpret_cast<intptr_t>(calls), 0, &still);
        manager->get_area_container(2)->add_object(b, false);
        return b;
    }
};

TEST_F(ListBox, SilentAgainstReportedChanges)
{
    const char* texts[] = {"Low", "Medium", "High"};
    CALLS calls;
    WM_LIST_BOX* b = box(3, texts, 7, &calls);
    EXPECT_EQ(b->selected_index, 2);
    EXPECT_STREQ(b->get_text(), "High");
    frame();
    frame();
    EXPECT_EQ(calls.count, 0);
    EXPECT_EQ(b->selected_value, 0);

    b->select_index(-5, true);
    EXPECT_EQ(b->selected_index, 0);
    frame();
    EXPECT_EQ(calls.count, 0);

    b->add_item("Elite", 42);
    b->select_value(42, false);
    EXPECT_EQ(b->selected_index, 3);
    EXPECT_EQ(calls.count, 0); // reported in the next pass
    frame();
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(b->selected_value, 42);
    frame();
    EXPECT_EQ(calls.count, 1);
    b->select_value(99, false); // no row carries it
    EXPECT_EQ(b->selected_index, 3);
}

TEST_F(ListBox, ChoosingARowInThePopupReportsOnce)
{
    const char* texts[] = {"Low", "Medium", "High"};
    CALLS calls;
    WM_LIST_BOX* b = box(3, texts, 0, &calls);
    click(30, 25);
    ASSERT_TRUE(b->popup_menu->visible);
    WM_BUTTON* third = b->popup_menu->get_item(2);
    click(static_cast<int16_t>(third->x + 3), static_cast<int16_t>(third->y + 3));
    frame();
    EXPECT_EQ(b->selected_index, 2);
    EXPECT_STREQ(b->get_text(), "High");
    EXPECT_EQ(calls.count, 1);
    EXPECT_FALSE(b->popup_menu->visible);
}

TEST_F(ListBox, WheelCountsOnlyOnceArmed)
{
    const char* texts[] = {"a", "b", "c", "d", "e", "f"};
    CALLS calls;
    WM_LIST_BOX* b = box(6, texts, 4, &calls);
    frame();
    add_mouse_wheel(3); // turned elsewhere, then the pointer arrives
    pointer(30, 25);
    frame();
    EXPECT_EQ(b->selected_index, 4);
    add_mouse_wheel(2);
    frame();
    EXPECT_EQ(b->selected_index, 2);
    frame();
    EXPECT_EQ(calls.count, 1);
}

// A box whose rows are made when first needed holds its chosen row alone until the
// pointer first comes over it; then it is filled once, the choice kept and not reported,
// and the pop-up and the wheel see every row.
TEST_F(ListBox, RowsMadeWhenFirstNeededComeOnceThePointerIsOverTheBox)
{
    const char* chosen[] = {"b"};
    CALLS calls;
    WM_LIST_BOX* b = box(1, chosen, 0, &calls);
    int32_t fills = 0;
    b->fill_rows = [&fills](WM_LIST_BOX& list)
    {
        ++fills;
        list.clear_items();
        for (const char* text : {"a", "b", "c", "d"})
            list.add_item(text, text[0]);
        list.select_value('b', true);
    };
    pointer(300, 230);
    frame();
    frame();
    EXPECT_EQ(fills, 0);
    EXPECT_EQ(b->row_count, 1);
    EXPECT_STREQ(b->get_text(), "b");

    pointer(30, 25);
    frame();
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(b->row_count, 4);
    EXPECT_EQ(b->selected_index, 1);
    EXPECT_STREQ(b->get_text(), "b");
    frame();
    EXPECT_EQ(calls.count, 0) << "filling is no choice";

    add_mouse_wheel(-2);
    frame();
    EXPECT_EQ(b->selected_index, 3);
    EXPECT_STREQ(b->get_text(), "d");
    frame();
    EXPECT_EQ(calls.count, 1);
    click(30, 25);
    ASSERT_TRUE(b->popup_menu->visible);
    EXPECT_NE(b->popup_menu->get_item(3), nullptr);
    EXPECT_EQ(b->popup_menu->get_item(4), nullptr);
    EXPECT_EQ(fills, 1) << "filled once";
}

TEST_F(ListBox, LongCaptionIsCutToTheBox)
{
    const char* texts[] = {"An extremely long option text that cannot fit"};
    CALLS calls;
    WM_LIST_BOX* b = box(1, texts, 0, &calls);
    const std::string caption = b->get_text();
    EXPECT_LT(caption.size(), std::string(texts[0]).size());
    // The start of the text with the ellipsis after it.
    ASSERT_GT(caption.size(), 3u);
    EXPECT_EQ(caption.substr(caption.size() - 3), "...");
    const std::string start = caption.substr(0, caption.size() - 3);
    EXPECT_EQ(std::string(texts[0]).rfind(start, 0), 0u);
    IMAGE* screen = get_screen_image(0);
    EXPECT_LE(screen->get_text_width(b->font_id, b->font_x_sz, b->font_y_sz, caption.c_str()),
              b->width - b->border_left_gap - b->border_right_gap);
    b->resize(3000, 20, false);
    frame();
    EXPECT_STREQ(b->get_text(), texts[0]);
}

// A grid places its cells on every paint, a list box among them too: placed at its own
// size it keeps its caption and paints nothing, or the grid would paint it again in every
// frame and the window would never rest.
TEST_F(ListBox, PlacedAtItsOwnSizeItPaintsNothing)
{
    const char* texts[] = {"Low", "Medium", "High"};
    CALLS calls;
    WM_LIST_BOX* b = box(3, texts, 1, &calls);
    pointer(300, 200);
    frame();
    frame();
    IMAGE* screen = get_screen_image(0);
    screen->clear_changed_rect();
    b->resize(b->width, b->height, false);
    frame();
    frame();
    EXPECT_TRUE(screen->is_changed_rect_empty());
    b->resize(static_cast<int16_t>(b->width + 20), b->height, false);
    frame();
    EXPECT_FALSE(screen->is_changed_rect_empty());
    EXPECT_STREQ(b->get_text(), "Medium");
}

// A box made at size 0 and placed by its grid while a message box holds the input (the
// page under it rebuilt, its monitors idle) shows its choice from the first paint on, not
// an empty caption until the message box is closed.
TEST_F(ListBox, PlacedWithoutAMonitorRunItShowsItsChoiceAtOnce)
{
    const char* texts[] = {"No Team Selected", "Arizona Diamondbacks"};
    CALLS calls;
    auto* b = new WM_LIST_BOX(0, 0, 0, 0, 0, 2, texts, 0, button, list, 0, &item, nullptr, nullptr, nullptr,
                              count_call, reinterpret_cast<intptr_t>(&calls), 0, &still);
    manager->get_area_container(2)->add_object(b, false);
    b->select_index(1, true);
    EXPECT_STREQ(b->get_text(), "");
    b->resize(300, 20, false);
    EXPECT_STREQ(b->get_text(), "Arizona Diamondbacks");
    b->resize(60, 20, false);
    const std::string cut = b->get_text();
    ASSERT_GT(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    EXPECT_EQ(calls.count, 0);
}

// ---- A menu item that closes the chain and replaces the page -------------------------------

int g_pages = 0;

class MENU_PAGE : public WM_PAGE_BASE
{
  public:
    explicit MENU_PAGE(WM_PAGE_MANAGER* m) : WM_PAGE_BASE(2, m, false, true, 1) {}
    void create(WM_PAGE_MANAGER*) override
    {
        ++g_pages;
        WM_STYLE_SET look;
        drop_down = new WM_MENU(20, 20, 79, 39, "Menu", WM_MENU_BELOW, look, look, nullptr, nullptr, nullptr,
                                nullptr, nullptr, &still, nullptr);
        add_object(drop_down, false);
        WM_MENU* sub = drop_down->popup_menu->add_submenu("More", false, true, nullptr, nullptr);
        sub->popup_menu->add_item("Replace", replace, reinterpret_cast<intptr_t>(this), 0, false);
    }
    static WM_RESULT_CODE replace(WM_SCREEN_OBJECT* item, intptr_t page, intptr_t)
    {
        auto* self = reinterpret_cast<MENU_PAGE*>(page);
        // Close the chain of menus, then put a new page in this one's place.
        static_cast<WM_BUTTON*>(item)->clear_press_state();
        self->drop_down->popup_menu->hide_all();
        new MENU_PAGE(self->manager);
        self->manager->show_area(2);
        return 1;
    }
    WM_MENU* drop_down = nullptr;
};

TEST_F(Menu, ItemThatClosesTheChainAndReplacesThePageRunsClean)
{
    g_pages = 0;
    auto* page = new MENU_PAGE(manager.get());
    frame();
    ASSERT_EQ(g_pages, 1);
    WM_MENU* d = page->drop_down;
    click(30, 25);
    ASSERT_TRUE(d->popup_menu->visible);
    WM_MENU* sub = static_cast<WM_MENU*>(d->popup_menu->get_item(0));
    click(static_cast<int16_t>(sub->x + 3), static_cast<int16_t>(sub->y + 3));
    ASSERT_TRUE(sub->popup_menu->visible);
    WM_BUTTON* item = sub->popup_menu->get_item(0);
    click(static_cast<int16_t>(item->x + 3), static_cast<int16_t>(item->y + 3));
    frame();
    frame();
    EXPECT_EQ(g_pages, 2);
}
} // namespace

// The button is not watched while its pop-up takes the input. A press on it made as the
// pop-up goes (Escape let go or a click beside it, in the same frame as the press, during
// the closing slide, or after it) opens the pop-up again: the first click after a close
// is never taken by the pop-up on its way out, nor read as the opening press still held.
TEST_F(Menu, APressOnTheButtonAsThePopupGoesOpensItAgain)
{
    enum HOW { ESCAPE, CLICK_BESIDE };
    const struct
    {
        HOW how;
        int frames_before_press;  // after the frame that closes the pop-up
    } cases[] = {{ESCAPE, 0}, {ESCAPE, 1}, {ESCAPE, 2}, {ESCAPE, 20}, {CLICK_BESIDE, 1}, {CLICK_BESIDE, 20}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.how == ESCAPE ? "Escape" : "click beside") << ", press "
                                        << c.frames_before_press << " frames later");
        auto* d = new WM_MENU(20, 10, 79, 29, "Game", WM_MENU_BELOW, button, list, &item, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr);
        manager->get_area_container(2)->add_object(d, false);
        ASSERT_NE(default_drop_down_transition.flags & tf_slide_out, 0);
        for (int i = 0; i < 4; ++i)
            d->popup_menu->add_item("Entry", nullptr, 0, i, false);
        pointer(30, 15);
        frame();
        left(true);
        frame();
        left(false);
        for (int i = 0; i < 5; ++i)
            frame();
        ASSERT_TRUE(d->popup_menu->visible);
        if (c.how == ESCAPE)
        {
            set_key_held(PC_KEY_ESCAPE, true);
            frame();
            set_key_held(PC_KEY_ESCAPE, false);
        }
        else
        {
            pointer(300, 230);
            frame();
            left(true);
            frame();
            left(false);
        }
        if (c.frames_before_press == 0)
            left(true);
        frame();
        if (c.how == CLICK_BESIDE)
            pointer(30, 15);
        for (int i = 1; i < c.frames_before_press; ++i)
            frame();
        left(true);
        frame();
        left(false);
        for (int i = 0; i < 10; ++i)
            frame();
        EXPECT_TRUE(d->popup_menu->visible && d->popup_menu->is_in_top_level_list() && d->open);
        EXPECT_EQ(d->popup_menu->opacity, 255);
        EXPECT_EQ(d->popup_menu->y, d->y + d->height + d->menu_gap_y) << "the pop-up stands off its rest point";
        d->close_at_once();
        frame();
        manager->get_area_container(2)->remove_object(d, true, false);
        frame();
    }
}

// A sub-menu line opens its list when the pointer rests on it, with no click, and the
// list goes when the pointer rests on another line of the menu; a pointer only crossing
// a line changes nothing, and the click that follows out of habit keeps the list open.
// With the menu mode "click to open" the list waits for a click.
TEST_F(Menu, ASubMenuOpensWhenThePointerRestsOnItsLine)
{
    for (int32_t mode : {0, 1})
    {
        SCOPED_TRACE(testing::Message() << "menu mode " << mode);
        menu_mode = mode;
        CALLS calls;
        WM_MENU* d = drop_down(20, 20, WM_MENU_BELOW);
        WM_BUTTON* open_item = d->popup_menu->add_item("Open", count_call, reinterpret_cast<intptr_t>(&calls), 1, false);
        WM_MENU* line = d->popup_menu->add_submenu("Almanac", false, true, nullptr, nullptr);
        ASSERT_NE(line, nullptr);
        WM_BUTTON* season = line->popup_menu->add_item("Season", count_call, reinterpret_cast<intptr_t>(&calls), 7, false);
        click(30, 25);
        for (int i = 0; i < 5; ++i)
            frame();
        ASSERT_TRUE(d->popup_menu->visible);
        auto over = [&](WM_SCREEN_OBJECT* o) { pointer(static_cast<int16_t>(o->x + 5), static_cast<int16_t>(o->y + 3)); };
        auto sub_open = [&] { return line->popup_menu->visible && line->popup_menu->is_in_top_level_list(); };
        // The first frame over a line starts its rest.
        over(line);
        frame();
        frame(100);
        EXPECT_FALSE(sub_open()) << "opened before the pointer rested";
        over(open_item);
        frame();
        over(line);
        frame();
        frame(150);
        EXPECT_FALSE(sub_open()) << "the rest on the line did not start again after the pointer left it";
        frame(100);
        if (mode == 1)
        {
            EXPECT_FALSE(sub_open());
            click(static_cast<int16_t>(line->x + 5), static_cast<int16_t>(line->y + 3));
            frame();
            EXPECT_TRUE(sub_open()) << "a click opens the list";
        }
        else
        {
            ASSERT_TRUE(sub_open());
            click(static_cast<int16_t>(line->x + 5), static_cast<int16_t>(line->y + 3));
            frame();
            EXPECT_TRUE(sub_open()) << "the click after the opening closed the list";
            // On another line of the menu: the list goes, the menu stays.
            over(open_item);
            frame();
            frame(100);
            EXPECT_TRUE(sub_open());
            frame(150);
            EXPECT_FALSE(sub_open());
            EXPECT_TRUE(d->popup_menu->visible);
            EXPECT_EQ(calls.count, 0);
            // Back on the line, the list opens again, and its entry is chosen with a click.
            over(line);
            frame();
            frame(250);
            ASSERT_TRUE(sub_open());
            EXPECT_EQ(line->popup_menu->opacity, 255);
        }
        for (int i = 0; i < 3; ++i)
            frame();
        click(static_cast<int16_t>(season->x + 5), static_cast<int16_t>(season->y + 3));
        for (int i = 0; i < 5; ++i)
            frame();
        EXPECT_EQ(calls.count, 1);
        EXPECT_EQ(calls.last, 7);
        EXPECT_FALSE(sub_open());
        EXPECT_FALSE(d->popup_menu->visible);
        if (mode != 1)
        {
            // A click on another line of the menu while the list is open: that line answers.
            click(30, 25);
            for (int i = 0; i < 5; ++i)
                frame();
            over(line);
            frame();
            frame(250);
            ASSERT_TRUE(sub_open());
            click(static_cast<int16_t>(open_item->x + 5), static_cast<int16_t>(open_item->y + 3));
            for (int i = 0; i < 5; ++i)
                frame();
            EXPECT_EQ(calls.count, 2);
            EXPECT_EQ(calls.last, 1);
            EXPECT_FALSE(sub_open());
            EXPECT_FALSE(d->popup_menu->visible);
        }
        manager->get_area_container(2)->remove_object(d, true, false);
        frame();
    }
    menu_mode = 0;
}

// A drop-down in a grid row, its list open over the rows below (a lineup's position list):
// the row under the pointer shows its hover look, a click on it takes that choice, and
// neither the press nor the release reaches the grid's buttons behind the list; the next
// click on such a button (the list gone) is its own.
TEST_F(ListBox, AListOpenOverAGridTakesTheMouseAndNothingFallsThrough)
{
    item.mouse_over_colour = 0xFF3A64A8u;
    item.mouse_over_text_colour = 0xFFFFFFFFu;
    const int16_t widths[2] = {1, 1};
    CALLS behind;
    auto* grid = new WM_GRID(10, 10, 209, 229, 20, 2, widths, list, list, nullptr, 0, 0);
    manager->get_area_container(2)->add_object(grid, false);
    for (int32_t r = 2; r < 10; ++r)
        grid->new_cell_button(0, r, "Name", button, count_call, reinterpret_cast<intptr_t>(&behind), r,
                              WM_CLICK_PRESS | WM_CLICK_RELEASE);
    const char* positions[] = {"-", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    CALLS changes;
    auto* b = new WM_LIST_BOX(0, 0, 0, 0, 0, 9, positions, 0, button, list, 0, &item, nullptr, nullptr, nullptr,
                              count_call, reinterpret_cast<intptr_t>(&changes), 0, &still);
    grid->set_cell(0, 1, b);
    for (int i = 0; i < 3; ++i)
        frame();
    ASSERT_GT(b->width, 0);
    click(static_cast<int16_t>(b->x + 5), static_cast<int16_t>(b->y + 5));
    for (int i = 0; i < 3; ++i)
        frame();
    ASSERT_TRUE(b->popup_menu->visible);
    WM_BUTTON* ss = b->popup_menu->get_item(5);
    ASSERT_NE(ss, nullptr);
    ASSERT_STREQ(ss->get_text(), "SS");
    // A name button of the grid lies under the row.
    const int16_t px = static_cast<int16_t>(ss->x + 4), py = static_cast<int16_t>(ss->y + ss->height / 2);
    auto* name = dynamic_cast<WM_BUTTON*>(grid->find_object_at(px, py));
    ASSERT_NE(name, nullptr);
    ASSERT_STREQ(name->get_text(), "Name");
    pointer(px, py);
    frame();
    frame();
    EXPECT_TRUE(ss->hovered) << "the row under the pointer shows nothing";
    left(true);
    frame();
    left(false);
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(b->selected_index, 5);
    EXPECT_STREQ(b->get_text(), "SS");
    EXPECT_EQ(changes.count, 1);
    EXPECT_FALSE(b->popup_menu->visible);
    EXPECT_EQ(behind.count, 0) << "the click went through to the grid behind the list";
    click(px, py);
    EXPECT_EQ(behind.count, 2) << "a click on the grid after the list closed is lost";
    manager->get_area_container(2)->remove_object(grid, true, false);
    frame();
}
