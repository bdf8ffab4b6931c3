// Editing in text boxes, driven by scripted keys and typed characters on the headless
// back end, with the platform's own clipboard copy; every character is 8 pixels wide.
#include <gtest/gtest.h>

#include <string>

#include "gui/app/text_box_base.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "platform/clipboard.h"
#include "platform/keyboard_handler.h"

namespace text_box_edit_test
{
// The word and its text are ignored, which makes wraps and caret moves countable: 20 characters
// fill a line of 160 pixels.
int16_t eight_pixels(const TEXT_BOX_WORD&, const char*, int32_t length)
{
    return static_cast<int16_t>(8 * length);
}

// A global because the callback is a plain function with no access to the fixture; SetUp sets it
// back to zero for each test.
int fired = 0;
WM_RESULT_CODE count_fire(WM_SCREEN_OBJECT*, intptr_t, intptr_t)
{
    ++fired;
    return 0;
}

constexpr int16_t EDIT = TEXT_BOX_EDITABLE | TEXT_BOX_SELECTABLE | TEXT_BOX_MULTI_LINE;

class TextBoxEdit : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        // Has to be in place before a box is built, or its lines would be laid out with other
        // widths.
        text_box_measure = eight_pixels;
        take_key_queue();
        fired = 0;
        // Leaves no copy from an earlier test, which the password test relies on when it expects
        // null.
        set_clipboard_text(nullptr);
    }
    void TearDown() override
    {
        // The box goes first, while the skin, the measure and the key queue it works with are
        // still there.
        delete box;
        // The replacements are shared by all boxes, so entries left here would change what later
        // tests type.
        get_text_replacements().clear();
        free_clipboard_text();
        release_key_queue();
        reset_text_box_measure();
        reset_gui_skin();
        HEADLESS_GUI::TearDown();
    }
    // A box whose lines hold text_width / 8 characters, focused, caret at the end.
    TEXT_BOX_BASE* make(const char* text, int16_t flags, int32_t max_length = 0, const char* allowed = nullptr,
                        int16_t text_width = 160)
    {
        delete box;
        box = new TEXT_BOX_BASE(&get_gui_skin(), 0, 0, static_cast<int16_t>(text_width - 1), 199, text, max_length,
                                allowed, flags, nullptr, count_fire, 0, 0);
        box->monitor();
        // The grid is narrower than the box by its surroundings. Widening the box by that
        // difference gives the lines the full text_width.
        const int16_t extra = static_cast<int16_t>(box->width - box->get_grid()->width);
        if (extra != 0)
            box->resize(static_cast<int16_t>(text_width + extra), 200, true);
        // Focus comes last, on the final layout; it also selects the whole text in a selectable
        // box, which many tests must undo first.
        box->set_focus();
        return box;
    }
    WM_RESULT_CODE key(int32_t code, bool shift = false, bool control = false)
    {
        // The modifiers must be down before monitor reads the key, and they are released
        // afterwards so that the next call starts clean.
        set_key_held(PC_KEY_LEFT_SHIFT, shift);
        set_key_held(PC_KEY_LEFT_CONTROL, control);
        set_last_key(code);
        const WM_RESULT_CODE r = box->monitor();
        set_key_held(PC_KEY_LEFT_SHIFT, false);
        set_key_held(PC_KEY_LEFT_CONTROL, false);
        return r;
    }
    WM_RESULT_CODE type(const std::string& chars, bool control = false, bool shift = false)
    {
        WM_RESULT_CODE r = 0;
        for (const char c : chars)
        {
            set_key_held(PC_KEY_LEFT_CONTROL, control);
            set_key_held(PC_KEY_LEFT_SHIFT, shift);
            // One monitor call per character, so each is handled as a separate keystroke. The cast
            // keeps characters above 127 from turning negative. With control held, letters act as
            // shortcuts, such as "v" for paste.
            push_typed_char(static_cast<unsigned char>(c));
            r = box->monitor();
        }
        set_key_held(PC_KEY_LEFT_CONTROL, false);
        set_key_held(PC_KEY_LEFT_SHIFT, false);
        return r;
    }
    int32_t caret_index() const { return box->index_of(box->caret); }
    std::string selected() const
    {
        if (!box->has_selection())
            return "<none>";
        const int32_t a = box->index_of(box->selection_start), b = box->index_of(box->selection_end);
        // Relies on selection_start not lying behind selection_end; a negative length would turn
        // into a huge one in the cast.
        return box->text.substr(static_cast<size_t>(a), static_cast<size_t>(b - a));
    }
    TEXT_BOX_BASE* box = nullptr;
};

TEST_F(TextBoxEdit, FocusSelectsAllInASelectableBoxAndShowsTheCaretInAnEditableOne)
{
    make("alpha beta", EDIT);
    EXPECT_EQ("alpha beta", selected());
    EXPECT_TRUE(TEXT_BOX_BASE::is_editing_focused()) << "its keys come before any shortcut";
    make("alpha beta", TEXT_BOX_SELECTABLE);
    EXPECT_FALSE(TEXT_BOX_BASE::is_editing_focused()) << "a read-only box leaves the shortcuts alone";
    make("alpha beta", TEXT_BOX_EDITABLE);
    EXPECT_EQ("<none>", selected());
    EXPECT_EQ(10, caret_index());
    // At the end of the text the caret is in the line-end word, so its offset within that word is
    // 0.
    EXPECT_EQ(0, box->get_word(box->caret.row, box->caret.column)->caret_x) << "the caret is shown";
}

TEST_F(TextBoxEdit, ShiftArrowsSelectFromTheCaretAndPlainArrowsCollapse)
{
    make("abcdef", EDIT);
    // Focus has selected everything, so this goes to the start of that selection, which happens to
    // be 0, and drops it.
    key(PC_KEY_HOME, false, true);
    EXPECT_EQ(0, caret_index());
    key(PC_KEY_RIGHT, true);
    key(PC_KEY_RIGHT, true);
    EXPECT_EQ("ab", selected());
    EXPECT_EQ(0, caret_index()) << "the caret is the anchor";
    key(PC_KEY_LEFT, true);
    key(PC_KEY_LEFT, true);
    EXPECT_EQ("<none>", selected());
    key(PC_KEY_RIGHT, true);
    key(PC_KEY_RIGHT, true);
    key(PC_KEY_RIGHT);
    EXPECT_EQ("<none>", selected());
    EXPECT_EQ(2, caret_index()) << "Right goes to the selection's end";
    // Selects "c", from 2 to 3, so that the plain Left has a start to go to.
    key(PC_KEY_RIGHT, true);
    key(PC_KEY_LEFT);
    EXPECT_EQ(2, caret_index()) << "Left goes to its start";
    key(PC_KEY_END);
    key(PC_KEY_LEFT, true);
    key(PC_KEY_LEFT, true);
    EXPECT_EQ("ef", selected());
    // The selection runs from 4 to 6. Without one, the same keys would go to 0.
    key(PC_KEY_HOME, false, true);
    EXPECT_EQ(4, caret_index()) << "Ctrl+Home with a selection: its start";
}

TEST_F(TextBoxEdit, BackSpaceJoinsAfterANewlineButOnlyStepsBackAtAWrap)
{
    // 20 characters a line: "aaaa bbbb cccc dddd eeee" wraps after "dddd ".
    make("one\ntwo", EDIT);
    key(PC_KEY_HOME, false, true);
    key(PC_KEY_DOWN);
    // The newline is at index 3, so the second line starts at 4. Removing the newline puts the
    // caret at 3, between the joined words.
    EXPECT_EQ(4, caret_index());
    key(PC_KEY_BACKSPACE);
    EXPECT_EQ("onetwo", box->text);
    EXPECT_EQ(3, caret_index());
    make("aaaa bbbb cccc dddd eeee", EDIT);
    // "aaaa bbbb cccc dddd " is exactly 20 characters, so "eeee" goes to a second row with no
    // newline that BackSpace could remove.
    ASSERT_EQ(2, box->get_line_count());
    key(PC_KEY_HOME, false, true);
    key(PC_KEY_DOWN);
    ASSERT_EQ(1, box->caret.row);
    ASSERT_EQ(0, box->caret.column);
    const std::string before = box->text;
    key(PC_KEY_BACKSPACE);
    EXPECT_EQ(before, box->text);
    EXPECT_EQ(0, box->caret.row) << "the caret goes to the end of the row above";
    key(PC_KEY_DELETE, false, false);
    key(PC_KEY_HOME, false, true);
    key(PC_KEY_DELETE);
    // Only the Delete at the very start takes a character, from 24 down to 23. Had the one at the
    // wrap taken one too, the text would be a character shorter.
    EXPECT_EQ("aaa bbbb cccc dddd eeee", box->text.substr(0, 23));
}

TEST_F(TextBoxEdit, TypedCharactersObeyTagsAllowedCharactersAndTheLimit)
{
    make("", EDIT);
    type("a<b>c");
    EXPECT_EQ("abc", box->text);
    make("", EDIT | TEXT_BOX_LITERAL);
    type("a<b>");
    EXPECT_EQ("a<b>", box->text);

    // A page-number box: digits only, one line, Enter confirms.
    make("", TEXT_BOX_EDITABLE | TEXT_BOX_ENTER_CONFIRMS, 4, "0123456789");
    // The "x" is skipped without stopping the input, so the "2" after it still arrives.
    type("1x2");
    EXPECT_EQ("12", box->text);
    EXPECT_FALSE(box->undo_list.empty());
    type("\r");
    EXPECT_EQ(1, fired);
    EXPECT_TRUE(box->undo_list.empty()) << "Enter forgets the history";
    type("345");
    EXPECT_EQ("1234", box->text) << "four characters at most";
    // Shift+Left selects nothing in this box, so the "9" would be a fifth character and is
    // refused.
    key(PC_KEY_LEFT, true);
    type("9");
    EXPECT_EQ("1234", box->text) << "not selectable: no selection to replace";
    make("abcd", EDIT, 4);
    // Drops the selection made by focus; otherwise "e" would replace the whole text instead of
    // meeting the limit.
    key(PC_KEY_END);
    type("e");
    EXPECT_EQ("abcd", box->text);
    key(PC_KEY_LEFT, true);
    // Replacing "d" keeps the length at 4, so the limit does not stand in the way.
    type("e");
    EXPECT_EQ("abce", box->text) << "a selection is replaced";
    make("", TEXT_BOX_EDITABLE);
    type("a\rb");
    EXPECT_EQ("ab", box->text) << "a single line ignores Enter";
}

TEST_F(TextBoxEdit, PasteCleansTheClipboardAndCopyTakesTheSelection)
{
    struct CASE
    {
        const char* clipboard;
        const char* expected;
    };
    // Tabs go, a carriage return becomes a newline, a colour tag is removed and a player tag stays
    // whole. A "<" that is never closed cuts off everything after it.
    const CASE cases[] = {
        {"a\tb\rc", "ab\nc"},
        {"x<red:colour#255>y", "xy"},
        {"see <Smith:player#17> now", "see <Smith:player#17> now"},
        {"before<after", "before"},
    };
    for (const CASE& c : cases)
    {
        make("", EDIT);
        set_clipboard_text(c.clipboard);
        type("v", true);
        EXPECT_EQ(c.expected, box->text) << c.clipboard;
    }
    make("hello world", EDIT);
    // The selection starts again from the caret at the end and does not shrink the one made by
    // focus, so two steps give "ld".
    key(PC_KEY_LEFT, true);
    key(PC_KEY_LEFT, true);
    type("c", true);
    ASSERT_NE(nullptr, get_own_clipboard_copy());
    EXPECT_STREQ("ld", get_own_clipboard_copy());
    type("x", true);
    EXPECT_EQ("hello wor", box->text);
    make("12", TEXT_BOX_EDITABLE, 3, "0123456789");
    set_clipboard_text("a5b");
    type("v", true);
    // The cut comes first: there is room for one character, so only the "a" of "a5b" is left, and
    // it becomes "?". The allowed "5" never gets in.
    EXPECT_EQ("12?", box->text) << "cut to the room left, strangers as '?'";
}

TEST_F(TextBoxEdit, UndoTakesBackOneCharacterAndRedoBringsItBack)
{
    make("", EDIT);
    type("abc");
    type("z", true);
    EXPECT_EQ("ab", box->text);
    type("z", true);
    EXPECT_EQ("a", box->text);
    type("z", true, true);
    EXPECT_EQ("ab", box->text);
    type("x");
    EXPECT_EQ("abx", box->text);
    type("z", true, true);
    // The redone "b" is followed by a new "x", so the undone "c" can no longer come back.
    EXPECT_EQ("abx", box->text) << "typing after an undo drops the redo steps";
    type("z", true);
    type("z", true);
    type("z", true);
    // Three steps empty the text; this fourth undo finds no history and does nothing.
    type("z", true);
    EXPECT_EQ("", box->text);
    // BackSpace in an empty text changes nothing, so it must not drop the redo steps either.
    key(PC_KEY_BACKSPACE);
    type("z", true, true);
    EXPECT_EQ("a", box->text);
}

TEST_F(TextBoxEdit, APasswordBoxNeverCopiesCutsOrKeepsHistory)
{
    make("secret", EDIT | TEXT_BOX_PASSWORD);
    EXPECT_EQ("secret", selected());
    type("c", true);
    type("x", true);
    EXPECT_EQ(nullptr, get_own_clipboard_copy());
    EXPECT_EQ("secret", box->text);
    // The refused cut has left the whole text selected, so one character replaces all of it.
    type("q");
    EXPECT_EQ("q", box->text);
    EXPECT_TRUE(box->undo_list.empty());
    type("z", true);
    EXPECT_EQ("q", box->text);
}

TEST_F(TextBoxEdit, AutoReplaceTakesTheFirstMatchThatFits)
{
    add_text_replacement("teh", "the");
    add_text_replacement("(c)", "(C) 2026");
    add_text_replacement("teh", "THE");
    // Adding "teh" again replaces its entry, so there are two entries and the later "THE" is used.
    ASSERT_EQ(2u, get_text_replacements().size());
    make("", EDIT | TEXT_BOX_AUTO_REPLACE, 11);
    type("teh (c)");
    // "THE " and "(C) 2026" would make 4 + 8 = 12 characters against a limit of 11, so "(c)" stays
    // as typed.
    EXPECT_EQ("THE (c)", box->text) << "the replacement would pass the limit";
    remove_text_replacement("(c)");
    EXPECT_EQ(1u, get_text_replacements().size());
}

TEST_F(TextBoxEdit, WordStepsAndVerticalMovesKeepTheColumn)
{
    make("one two  three\nfour five", EDIT);
    key(PC_KEY_HOME, false, true);
    key(PC_KEY_RIGHT, false, true);
    EXPECT_EQ(4, caret_index());
    key(PC_KEY_RIGHT, false, true);
    // The step crosses both blanks, at 7 and 8, and stops at the start of "three".
    EXPECT_EQ(9, caret_index());
    key(PC_KEY_LEFT, false, true);
    EXPECT_EQ(4, caret_index());
    key(PC_KEY_DOWN);
    // The second line starts at 15, so the fourth column is 15 + 4 = 19.
    EXPECT_EQ(19, caret_index()) << "four| at the same x";
    key(PC_KEY_END);
    EXPECT_EQ(24, caret_index());
    key(PC_KEY_UP);
    // End has set a new column to keep: 24 - 15 = 9, which is index 9 in the first line, not the
    // earlier 4.
    EXPECT_EQ(9, caret_index());
}
} // namespace text_box_edit_test
