/*
 * Drives the debug tools dialog by clicks and by direct calls of its static callback, and checks
 * both its widgets and the flags of the streams behind them. A DEBUG_STREAM joins a program-wide
 * list while it lives, and its index there is also its row in the dialog and the value its button
 * carries. Tests therefore create their streams before open() and look rows up with row_of instead
 * of assuming them. Each option box carries one flag bit, which shown_bits gathers for comparison
 * with a stream's flags.
 */
#include "gui/headless_gui.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_debug_tools_dialog.h"
#include "gui/widgets/wm_grid.h"
#include "platform/debug_stream.h"

namespace
{
using kwel_test::HEADLESS_GUI;

class DebugToolsDialog : public HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the larger screen.
        ASSERT_TRUE(open_headless_screen(800, 600));
    }
    WM_DEBUG_TOOLS_DIALOG* open()
    {
        auto* d = new WM_DEBUG_TOOLS_DIALOG();
        d->skip_transitions = true;
        manager->get_area_container(2)->add_top_level_object(d, false);
        frame();
        frame();
        return d;
    }
    // Clicks the middle of the object. A null object is a fatal failure, but it ends only this
    // helper: the calling test runs on.
    void click_on(WM_SCREEN_OBJECT* o)
    {
        ASSERT_NE(o, nullptr);
        click(static_cast<int16_t>(o->x + o->width / 2), static_cast<int16_t>(o->y + o->height / 2));
    }
    // The row of a stream made by the test (other streams of the program may come first).
    int16_t row_of(const DEBUG_STREAM& s)
    {
        // Streams are matched by address, so one with the same name cannot be mistaken for s. The
        // result is -1 if s is not in the list.
        for (int16_t i = 0; i < get_debug_stream_count(); ++i)
            if (get_debug_stream(i) == &s)
                return i;
        return -1;
    }
    WM_CHECK_BOX* box(WM_DEBUG_TOOLS_DIALOG* d, int16_t column, int16_t row)
    {
        // The cast gives null for a cell that holds something other than a check box, which
        // shown_bits skips.
        return dynamic_cast<WM_CHECK_BOX*>(d->option_grid->get_cell(column, row));
    }
    // Joins the bits of the checked boxes in the 2 by 6 grid: with only 0x0001 and 0x0004 checked
    // the result is 0x0005. It reads the checked state whether or not the grid is visible, so it
    // can also show that hidden options were cleared.
    uint16_t shown_bits(WM_DEBUG_TOOLS_DIALOG* d)
    {
        uint16_t bits = 0;
        for (int16_t c = 0; c < 2; ++c)
            for (int16_t r = 0; r < 6; ++r)
                if (WM_CHECK_BOX* b = box(d, c, r); b != nullptr && b->checked)
                    bits = static_cast<uint16_t>(bits | b->user_data_2);
        return bits;
    }
};

TEST_F(DebugToolsDialog, ListsTheStreamsInRegistrationOrderWithTheOptionsHidden)
{
    // The names are deliberately out of alphabetical order: a sorted list would put Alpha before
    // Zeta and break the row offsets checked below.
    DEBUG_STREAM first("Zeta Trace", 0, false), second("Alpha Trace", 0, false), third("Mid Trace", 0, false);
    WM_DEBUG_TOOLS_DIALOG* d = open();
    const int16_t count = get_debug_stream_count();
    for (int16_t i = 0; i < count; ++i)
    {
        auto* b = dynamic_cast<WM_BUTTON*>(d->stream_list->get_cell(0, i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_STREQ(b->get_text(), get_debug_stream(i)->get_name()) << i;
        EXPECT_EQ(b->user_data_1, WM_DEBUG_TOOLS_DIALOG::COMMAND_STREAM);
        EXPECT_EQ(b->user_data_2, i);
    }
    // Rows run from 0 to count - 1, so a row at count would mean a surplus entry.
    EXPECT_EQ(d->stream_list->get_row(count), nullptr);
    EXPECT_EQ(row_of(second), row_of(first) + 1);
    EXPECT_EQ(row_of(third), row_of(first) + 2);
    EXPECT_EQ(d->selected_stream, -1);
    EXPECT_FALSE(d->option_grid->visible);
    EXPECT_STREQ(d->get_title(), "Debug Streams");
}

TEST_F(DebugToolsDialog, EachBoxSitsInItsCellWithItsCaptionAndBit)
{
    // Going down the first column and then the second, each bit is twice the one before, except at
    // the end: row 4 of the second column has 0x0800 and row 5 has 0x0400. A bit can't be worked
    // out from its cell's position alone.
    const struct
    {
        int16_t column, row;
        const char* caption;
        uint16_t bit;
    } cells[] = {
        {0, 0, "Write to console", 0x0001},   {0, 1, "Write to popup", 0x0002},
        {0, 2, "Write to file", 0x0004},      {0, 3, "Truncate file on first write", 0x0008},
        {0, 4, "Keep file open", 0x0010},     {0, 5, "Write file header", 0x0020},
        {1, 0, "Write stream name", 0x0040},  {1, 1, "Write code location", 0x0080},
        {1, 2, "Trigger a breakpoint", 0x0100}, {1, 3, "Rolling backup for files", 0x0200},
        {1, 4, "Write timestamp", 0x0800},    {1, 5, "Save config on close", 0x0400},
    };
    WM_DEBUG_TOOLS_DIALOG* d = open();
    for (const auto& c : cells)
    {
        WM_CHECK_BOX* b = box(d, c.column, c.row);
        ASSERT_NE(b, nullptr) << c.caption;
        EXPECT_STREQ(b->label->get_text(), c.caption);
        EXPECT_EQ(b->user_data_1, WM_DEBUG_TOOLS_DIALOG::COMMAND_FLAG) << c.caption;
        EXPECT_EQ(b->user_data_2, c.bit) << c.caption;
        EXPECT_EQ(b->right_user_data_1, reinterpret_cast<intptr_t>(d));
        EXPECT_FALSE(b->checked);
    }
    EXPECT_EQ(d->option_grid->get_row(6), nullptr);
}

TEST_F(DebugToolsDialog, ClicksSelectAStreamFlipItsBitsAtOnceAndDeselectIt)
{
    // A second stream with different flags shows that edits reach the selected stream only.
    DEBUG_STREAM other("Other Trace", DEBUG_TO_CONSOLE, false);
    DEBUG_STREAM stream("Test Trace", DEBUG_STREAM_NAME | DEBUG_TIME_STAMP, false);
    WM_DEBUG_TOOLS_DIALOG* d = open();
    const int16_t row = row_of(stream);
    ASSERT_GE(row, 0);

    click_on(d->stream_list->get_cell(0, row));
    EXPECT_EQ(d->selected_stream, row);
    EXPECT_TRUE(d->option_grid->visible);
    EXPECT_TRUE(d->stream_list->get_row(row)->highlighted);
    EXPECT_EQ(shown_bits(d), DEBUG_STREAM_NAME | DEBUG_TIME_STAMP);

    // "Write to file" on, then the timestamp off: the stream holds each change at once.
    click_on(box(d, 0, 2)->box);
    // In the bits of the cell table, the flags go from 0x0840 to 0x0844 here, and to 0x0044 once
    // the timestamp is off.
    EXPECT_EQ(stream.flags, DEBUG_STREAM_NAME | DEBUG_TIME_STAMP | DEBUG_TO_FILE);
    EXPECT_EQ(shown_bits(d), stream.flags);
    // This click goes to the caption where the one before went to the box, so both halves are
    // shown to change the stream.
    click_on(box(d, 1, 4)->label);
    EXPECT_EQ(stream.flags, DEBUG_STREAM_NAME | DEBUG_TO_FILE);
    EXPECT_EQ(shown_bits(d), stream.flags);
    EXPECT_EQ(other.flags, DEBUG_TO_CONSOLE);

    // Another stream moves the highlight and shows its own bits.
    click_on(d->stream_list->get_cell(0, row_of(other)));
    EXPECT_EQ(d->selected_stream, row_of(other));
    EXPECT_FALSE(d->stream_list->get_row(row)->highlighted);
    EXPECT_EQ(shown_bits(d), DEBUG_TO_CONSOLE);

    // The selected stream again: nothing selected, the options hidden and cleared.
    click_on(d->stream_list->get_cell(0, row_of(other)));
    EXPECT_EQ(d->selected_stream, -1);
    EXPECT_FALSE(d->option_grid->visible);
    EXPECT_FALSE(d->stream_list->get_row(row_of(other))->highlighted);
    EXPECT_EQ(shown_bits(d), 0);
    // A box reached without a selection changes no stream.
    WM_DEBUG_TOOLS_DIALOG::callback(box(d, 0, 0), WM_DEBUG_TOOLS_DIALOG::COMMAND_FLAG, DEBUG_TO_CONSOLE);
    EXPECT_EQ(other.flags, DEBUG_TO_CONSOLE);
    EXPECT_EQ(stream.flags, DEBUG_STREAM_NAME | DEBUG_TO_FILE);
}

TEST_F(DebugToolsDialog, CloseFadesTheDialogOutAndDeletesIt)
{
    WM_DEBUG_TOOLS_DIALOG* d = open();
    // Stays null if no button reads "Close", and click_on then reports the failure.
    WM_SCREEN_OBJECT* close_button = nullptr;
    for (WM_SCREEN_OBJECT* o : d->get_client_area()->get_children())
        if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && std::strcmp(b->get_text(), "Close") == 0)
            close_button = b;
    click_on(close_button);
    for (int i = 0; i < 10; ++i)
        frame(100);
    // Only the pointer's value is compared. The dialog may already be deleted here, so d must not
    // be dereferenced after the frames.
    EXPECT_EQ(std::find(top_level_list.begin(), top_level_list.end(), d), top_level_list.end());
}

// A stream gone while the dialog is open leaves nothing to select (no options shown).
TEST_F(DebugToolsDialog, AStreamGoneWhileOpenShowsNoOptions)
{
    // Held by pointer so that the stream can be destroyed in the middle of the test, while the
    // dialog is still open.
    auto stream = std::make_unique<DEBUG_STREAM>("Short Lived", DEBUG_TO_CONSOLE, false);
    const int16_t count = get_debug_stream_count();
    WM_DEBUG_TOOLS_DIALOG* d = open();
    stream.reset();
    ASSERT_EQ(get_debug_stream_count(), count - 1);
    // The newest stream had the last row, count - 1. With 3 streams that is row 2, but after the
    // reset only indexes 0 and 1 exist, so the callback gets an index past the end and must select
    // nothing.
    WM_DEBUG_TOOLS_DIALOG::callback(d->stream_list->get_cell(0, count - 1), WM_DEBUG_TOOLS_DIALOG::COMMAND_STREAM,
                                    count - 1);
    EXPECT_EQ(d->selected_stream, -1);
    EXPECT_FALSE(d->option_grid->visible);
}
} // namespace
