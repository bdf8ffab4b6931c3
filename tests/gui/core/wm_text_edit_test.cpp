/*
 * Drives text edit fields through a headless GUI, one frame at a time: a test sets a key, a typed
 * character or a pointer press, runs a frame and then looks at the text, cursor and selection. The
 * fixture hands its fields one style and one call log, and the callback writes the text and the
 * return state into that log. Input has to be in place before the frame that should see it, and
 * Return needs a later frame because it acts on release.
 */
#include "gui/headless_gui.h"

#include "gui/core/wm_style_set.h"
#include "gui/core/wm_text_edit.h"
#include "platform/clipboard.h"
#include "platform/keyboard_handler.h"

#include <string>
#include <vector>

namespace
{
using kwel_test::HEADLESS_GUI;

// Both vectors grow together, so the same index in each belongs to the same call.
struct CALLS
{
    std::vector<std::string> texts;
    std::vector<bool> returns;
};

// The data value is the address of the fixture's CALLS, passed as an integer when the field is
// made. The text is copied, so later edits don't change what was logged.
WM_RESULT_CODE record(WM_SCREEN_OBJECT* object, intptr_t data, intptr_t)
{
    auto* edit = static_cast<WM_TEXT_EDIT*>(object);
    auto* calls = reinterpret_cast<CALLS*>(data);
    calls->texts.emplace_back(edit->text.c_str());
    calls->returns.push_back(edit->return_pressed);
    return 0;
}

class TextEdit : public HEADLESS_GUI
{
  protected:
    // Fields go to the same place, 20, 20, so a test with two of them has to move one.
    WM_TEXT_EDIT* add(const char* text, int16_t max_length = 20, int16_t width = 200)
    {
        auto* e = new WM_TEXT_EDIT(20, 20, width, max_length, text, style, record,
                                   reinterpret_cast<intptr_t>(&calls), 0);
        manager->get_area_container(2)->add_object(e, false);
        return e;
    }
    // Focused, with the focus selection cleared and the cursor placed.
    WM_TEXT_EDIT* focused(const char* text, int16_t cursor, int16_t max_length = 20)
    {
        WM_TEXT_EDIT* e = add(text, max_length);
        // Getting the focus selects all, so the selection is cleared after it and the cursor is
        // set last.
        e->set_focus();
        e->clear_selection();
        e->cursor = cursor;
        frame();
        return e;
    }
    void key(int32_t code, bool shift = false, bool control = false)
    {
        if (shift)
            set_key_held(PC_KEY_LEFT_SHIFT, true);
        if (control)
            set_key_held(PC_KEY_LEFT_CONTROL, true);
        set_last_key(code);
        frame();
        // Let go after the frame, so a modifier counts for this one key only.
        set_key_held(PC_KEY_LEFT_SHIFT, false);
        set_key_held(PC_KEY_LEFT_CONTROL, false);
    }
    void type(const char* chars, bool control = false)
    {
        for (const char* c = chars; *c != '\0'; ++c)
        {
            // Pressed again for each character, because it is released after each frame.
            if (control)
                set_key_held(PC_KEY_LEFT_CONTROL, true);
            // The cast keeps characters above 0x7F from turning negative.
            push_typed_char(static_cast<uint8_t>(*c));
            frame();
            set_key_held(PC_KEY_LEFT_CONTROL, false);
        }
    }
    WM_STYLE_SET style;
    CALLS calls;
};

TEST_F(TextEdit, ControlRightStopsOnSpacesThenAtTheEnd)
{
    WM_TEXT_EDIT* e = focused("ab cd", 0);
    key(PC_KEY_RIGHT, false, true);
    // The space itself is the stop, at index 2, and not the start of the next word at 3.
    EXPECT_EQ(e->cursor, 2);
    key(PC_KEY_RIGHT, false, true);
    EXPECT_EQ(e->cursor, 5);
    key(PC_KEY_LEFT, false, true);
    EXPECT_EQ(e->cursor, 2);
    key(PC_KEY_LEFT, false, true);
    EXPECT_EQ(e->cursor, 0);
}

TEST_F(TextEdit, ShiftEndSelectsAndTypingReplacesTheSelection)
{
    WM_TEXT_EDIT* e = focused("abcd", 1);
    key(PC_KEY_END, true);
    EXPECT_EQ(e->selection_start, 1);
    EXPECT_EQ(e->selection_end, 4);
    type("z");
    // Selection 1 to 4 covers "bcd"; "z" takes its place and the cursor lands behind it.
    EXPECT_STREQ(e->text.c_str(), "az");
    EXPECT_EQ(e->cursor, 2);
    EXPECT_EQ(e->selection_start, -1);
}

TEST_F(TextEdit, DeleteOverASelectionAndAtTheEnd)
{
    WM_TEXT_EDIT* e = focused("abcdef", 4);
    e->selection_start = 1;
    e->selection_end = 3;
    key(PC_KEY_DELETE);
    EXPECT_STREQ(e->text.c_str(), "adef");
    // The end of a selection is exclusive, so 1 to 3 removes "bc". The cursor stood behind the
    // removed part and moves back by two, from 4 to 2; the next Delete then takes the "e".
    EXPECT_EQ(e->cursor, 2);
    key(PC_KEY_DELETE);
    EXPECT_STREQ(e->text.c_str(), "adf");
    e->cursor = 3;
    key(PC_KEY_DELETE);
    EXPECT_STREQ(e->text.c_str(), "adf");
}

TEST_F(TextEdit, ReturnHeldFiresOnceWhenLetGo)
{
    focused("abc", 3);
    set_key_held(PC_KEY_RETURN, true);
    set_last_key(PC_KEY_RETURN);
    frame();
    // Two frames with the key down, to show that holding it doesn't fire.
    frame();
    EXPECT_TRUE(calls.returns.empty());
    set_key_held(PC_KEY_RETURN, false);
    frame();
    frame();
    ASSERT_EQ(calls.returns.size(), 1u);
    EXPECT_TRUE(calls.returns[0]);
    EXPECT_EQ(calls.texts[0], "abc");
}

TEST_F(TextEdit, PasteGoesThroughTheFilterAndTheRoomLeft)
{
    WM_TEXT_EDIT* e = focused("ab", 1, 6);
    e->char_filter = text_filter_letters;
    set_clipboard_text("x1y2z3w");
    type("v", true);
    // One of six places is free for each of the four letters in the clipboard. The digits are
    // dropped before the room is counted; cutting "x1y2z3w" to four characters first would leave
    // only "xy".
    EXPECT_STREQ(e->text.c_str(), "axyzwb");
    EXPECT_EQ(e->cursor, 5);
    set_clipboard_text("q");
    type("v", true);
    EXPECT_STREQ(e->text.c_str(), "axyzwb");
}

TEST_F(TextEdit, CopyCutAndUndo)
{
    WM_TEXT_EDIT* e = add("Rookie");
    e->set_focus();  // selects all and keeps the text for undo
    EXPECT_EQ(e->selection_end, 6);
    frame();
    type("x", true);
    EXPECT_STREQ(e->text.c_str(), "");
    uint8_t clip[32] = {};
    ASSERT_TRUE(get_clipboard_text(clip, sizeof clip));
    EXPECT_STREQ(reinterpret_cast<char*>(clip), "Rookie");
    type("Vet");
    EXPECT_STREQ(e->text.c_str(), "Vet");
    type("z", true);
    // Undo goes back to the text kept when the field got the focus, not just one character, and
    // selects all of it again.
    EXPECT_STREQ(e->text.c_str(), "Rookie");
    EXPECT_EQ(e->selection_start, 0);
    EXPECT_EQ(e->selection_end, 6);
}

TEST_F(TextEdit, MaximumLengthCutsAndBlocksTyping)
{
    WM_TEXT_EDIT* e = add("abcdefg", 5);
    EXPECT_STREQ(e->text.c_str(), "abcde");
    EXPECT_EQ(e->cursor, 5);
    e->set_focus();
    e->clear_selection();
    frame();
    type("x");
    EXPECT_STREQ(e->text.c_str(), "abcde");
    e->selection_start = 1;
    e->selection_end = 5;
    e->set_max_length(3);
    EXPECT_STREQ(e->text.c_str(), "abc");
    EXPECT_EQ(e->selection_end, 3);  // kept within the shorter text
    // The old selection began at 1, which is the end of the new text; it is dropped, not
    // shortened.
    e->set_text("a");
    EXPECT_EQ(e->selection_start, -1);
}

TEST_F(TextEdit, BackspaceAndNotifyOnChanges)
{
    WM_TEXT_EDIT* e = focused("abc", 3);
    e->notify_changes = true;
    type("\b");
    EXPECT_STREQ(e->text.c_str(), "ab");
    e->cursor = 0;
    type("\b");
    EXPECT_STREQ(e->text.c_str(), "ab");
    // Only the backspace that removed something is reported. The one at the start of the text
    // changes nothing and makes no call.
    ASSERT_EQ(calls.texts.size(), 1u);
    EXPECT_FALSE(calls.returns[0]);
}

TEST_F(TextEdit, PasswordFieldShowsStarsAndIgnoresMovement)
{
    // Set before the field is built from this style.
    style.extended_flags |= ssef_te_password;
    WM_TEXT_EDIT* e = focused("secret", 6);
    e->selection_start = 0;
    e->selection_end = 2;
    key(PC_KEY_HOME);
    EXPECT_EQ(e->cursor, 6);
    EXPECT_EQ(e->selection_start, -1);  // a password field keeps no selection
    key(PC_KEY_LEFT);
    EXPECT_EQ(e->cursor, 6);
}

TEST_F(TextEdit, PendingEditingKeysAreDiscardedAtConstruction)
{
    set_last_key(PC_KEY_RETURN);
    add("abc");
    EXPECT_EQ(peek_last_key(), 0);
    set_last_key(PC_KEY_TAB);
    add("abc");
    // Tab is left pending while Return is thrown away; peeking doesn't take the key, so what is
    // seen is the constructor's doing.
    EXPECT_EQ(peek_last_key(), PC_KEY_TAB);
}

TEST_F(TextEdit, ClicksFocusSelectAllThenPlaceTheCursor)
{
    // Takes the focus first, so that the click below is what moves it to the second field.
    WM_TEXT_EDIT* first = add("first");
    frame();
    ASSERT_EQ(focused_object, first);  // the frame gives the first field the focus
    WM_TEXT_EDIT* e = add("abcdef");
    e->y = 60;
    const int16_t ty = static_cast<int16_t>(e->y + 2);
    pointer(static_cast<int16_t>(e->x + e->left_gap + 1), ty);
    left(true);
    frame();
    left(false);
    frame();
    EXPECT_EQ(focused_object, e);
    EXPECT_EQ(e->selection_end, 6);
    // A second press at the boundary after "ab", a pixel to its right.
    const int16_t ab = get_target_image()->get_text_width(e->font_id, e->font_x_size, e->font_y_size, "ab");
    pointer(static_cast<int16_t>(e->x + e->left_gap + ab + 1), ty);
    left(true);
    frame();
    left(false);
    frame();
    EXPECT_EQ(e->selection_start, -1);
    EXPECT_EQ(e->cursor, 2);
}

TEST_F(TextEdit, CharIndexAtPicksTheNearerBoundary)
{
    WM_TEXT_EDIT* e = add("Wimbledon");
    IMAGE* screen = get_target_image();
    auto prefix = [&](int n) {
        return screen->get_text_width(e->font_id, e->font_x_size, e->font_y_size, "Wimbledon", static_cast<int16_t>(n));
    };
    const int16_t left = static_cast<int16_t>(e->x + e->left_gap);
    for (int n = 1; n <= 9; ++n)
    {
        const int before = prefix(n - 1), after = prefix(n);
        // Just right of the middle of character n - 1 belongs to boundary n, just left to n - 1.
        const int mid = (before + after) / 2;
        EXPECT_EQ(e->char_index_at(static_cast<int16_t>(left + after)), n) << n;
        // In a very narrow character, one pixel from its left edge is too close to the middle to
        // tell the sides apart. With edges at 10 and 16 the middle is 13, so 11 belongs to the
        // left boundary and 14 to the right.
        if (after - before >= 4)
        {
            EXPECT_EQ(e->char_index_at(static_cast<int16_t>(left + before + 1)), n - 1) << n;
            EXPECT_EQ(e->char_index_at(static_cast<int16_t>(left + mid + 1)), n) << n;
        }
    }
    // Points in the gap before the text give the first boundary, and points beyond it the last.
    EXPECT_EQ(e->char_index_at(static_cast<int16_t>(e->x)), 0);
    EXPECT_EQ(e->char_index_at(static_cast<int16_t>(e->x + e->width - 1)), 9);
}

TEST_F(TextEdit, FiltersTable)
{
    // Each character of both strings is tried alone. 0x7F is accepted by the three name and letter
    // filters, and it ends its string so that no following character is read as part of the hex
    // escape.
    struct CASE
    {
        WM_CHAR_FILTER filter;
        const char* accepted;
        const char* rejected;
    } cases[] = {
        {text_filter_number, "09.-+", "a ,"},
        {text_filter_name_digits, "aZ9 '-\x7f", ".!_"},
        {text_filter_letters, "aZ'-\x7f", " 9."},
        {text_filter_name, "aZ '-\x7f", "9."},
        {text_filter_file_name, "aZ9 !#$%()+-.:;=[]_{}~@", "/\\*?\"<>|"},
    };
    for (const CASE& c : cases)
    {
        for (const char* p = c.accepted; *p; ++p)
            EXPECT_TRUE(c.filter(static_cast<uint8_t>(*p))) << *p;
        for (const char* p = c.rejected; *p; ++p)
            EXPECT_FALSE(c.filter(static_cast<uint8_t>(*p))) << *p;
    }
}
} // namespace
