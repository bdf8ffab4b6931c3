// The text prompt headless: the positive button follows the input, Enter answers only
// where no other action competes, digits only, the width and the prompt's growth, the
// length limit, and the password form (stars, no clipboard, no history, wiped text).
#include "gui/app/enter_text_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/text_box_base.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin_test_entries.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "platform/clipboard.h"
#include "platform/keyboard_handler.h"
#include "platform/window.h"

namespace enter_text_dialog_test
{
// Runs ENTER_TEXT_DIALOG without a display and checks its answers, layout and password handling.
// The fixture's make builds a dialog with a positive button, command 1, and a second button,
// command 2, then points their user data at the dialog. Typed characters go through a key queue
// and special keys through the last-key state; the input's monitor picks them up. A press reaches
// record_answer, which stores the command and the dialog's text in this shared list. Layout
// expectations rest on the skin constants set in SetUp.
std::vector<std::string> answers; // "<command>:<text>" per pressed button

// The dialog comes back as user data 1, so its text is read at the moment of the press. This works
// only after make has stored the pointer in the button records.
WM_RESULT_CODE record_answer(WM_SCREEN_OBJECT*, intptr_t dialog, intptr_t command)
{
    answers.push_back(std::to_string(command) + ":" +
                      reinterpret_cast<ENTER_TEXT_DIALOG*>(dialog)->get_text());
    return 4;
}

class EnterTextDialog : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
        // Added after the skin reset, which would otherwise come on top of them. The layout tests
        // count on a 300 by 120 dialog and a 100 by 20 control.
        kwel_test::add_skin_constant("ENTER_TEXT_DIALOG_WIDTH", 300);
        kwel_test::add_skin_constant("ENTER_TEXT_DIALOG_HEIGHT", 120);
        kwel_test::add_skin_constant("DIALOG_DEFAULT_CONTROL_WIDTH", 100);
        kwel_test::add_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", 20);
        take_key_queue();
        answers.clear();
        // Starts without clipboard text, so the password test can take any text found there as a
        // leak from the box.
        set_clipboard_text(nullptr);
    }
    void TearDown() override
    {
        // The dialog goes first, while the clipboard, key queue and skin it was used with are
        // still in place.
        delete dialog;
        free_clipboard_text();
        release_key_queue();
        reset_gui_skin();
        HEADLESS_GUI::TearDown();
    }
    // OK (kind 3) and a second button of the given kind; the dialog is user data 1.
    ENTER_TEXT_DIALOG* make(uint8_t flags, DIALOG_BUTTON_KIND second = DIALOG_BUTTON_CANCEL,
                            const char* prompt = nullptr, int32_t width = 0, int16_t max_length = 32,
                            const char* initial = nullptr)
    {
        // The pointer is cleared as well, so it does not refer to the old dialog while the new one
        // is being built.
        delete dialog;
        dialog = nullptr;
        // The dialog is its buttons' user data: built first, then pointed at.
        dialog =
            new ENTER_TEXT_DIALOG(nullptr, "Title", prompt, "Enter Name", initial, max_length, flags, "OK", 0,
                                  1, DIALOG_BUTTON_POSITIVE, "Cancel", 0, 2, second, record_answer, width);
        for (DIALOG_BASE::BUTTON_RECORD& r : dialog->records)
            r.user_data_1 = reinterpret_cast<intptr_t>(dialog);
        return dialog;
    }
    // Searches by kind because the place of a button depends on the kinds beside it. Gives null
    // for a kind the dialog lacks; ok_enabled can rely on the positive one, which make always
    // adds.
    WM_BUTTON* button_of(DIALOG_BUTTON_KIND kind) const
    {
        for (int32_t i = 0; i < dialog->record_count; ++i)
            if (dialog->records[i].kind == kind)
                return dialog->records[i].button;
        return nullptr;
    }
    bool ok_enabled() const { return button_of(DIALOG_BUTTON_POSITIVE)->enabled; }
    void type(const std::string& chars)
    {
        for (const char c : chars)
        {
            // One monitor per character, so the box handles each before the next arrives. A "\r"
            // in the text is typed as Enter.
            push_typed_char(static_cast<unsigned char>(c));
            dialog->input->monitor();
        }
    }
    void key(int32_t code, bool control = false)
    {
        // Control is set before the box looks at the key and released afterwards, so it cannot
        // carry over into the next key.
        set_key_held(PC_KEY_LEFT_CONTROL, control);
        set_last_key(code);
        dialog->input->monitor();
        set_key_held(PC_KEY_LEFT_CONTROL, false);
    }
    void control_type(char c)
    {
        set_key_held(PC_KEY_LEFT_CONTROL, true);
        push_typed_char(static_cast<unsigned char>(c));
        dialog->input->monitor();
        set_key_held(PC_KEY_LEFT_CONTROL, false);
    }
    // What the box shows: the text of its laid-out words.
    std::string shown() const
    {
        // Joins words and lines without separators, so this compares what is drawn, not where it
        // breaks. For a password it differs from input->text.
        std::string out;
        for (int32_t r = 0; r < dialog->input->get_line_count(); ++r)
            for (int32_t c = 0; c < dialog->input->get_word_count(r); ++c)
                out += dialog->input->get_word(r, c)->text;
        return out;
    }

    ENTER_TEXT_DIALOG* dialog = nullptr;
};

TEST_F(EnterTextDialog, ThePositiveButtonFollowsTheInput)
{
    make(0);
    EXPECT_FALSE(ok_enabled()) << "no text, no answer";
    EXPECT_EQ(focused_object, dialog->input) << "the input has the keyboard";
    type("a");
    EXPECT_TRUE(ok_enabled());
    // Removing the last character must disable the button again: the state follows the text both
    // ways.
    key(PC_KEY_BACKSPACE);
    EXPECT_EQ("", dialog->input->text);
    EXPECT_FALSE(ok_enabled());
    EXPECT_TRUE(button_of(DIALOG_BUTTON_CANCEL)->enabled);

    make(0, DIALOG_BUTTON_CANCEL, nullptr, 0, 32, "Old Name");
    EXPECT_TRUE(ok_enabled()) << "an initial text is an answer";
    make(ENTER_TEXT_ALLOW_EMPTY);
    EXPECT_TRUE(ok_enabled());
}

TEST_F(EnterTextDialog, EnterAnswersOnlyWhenNoOtherActionCompetes)
{
    struct CASE
    {
        uint8_t flags;
        DIALOG_BUTTON_KIND second;
        const char* typed;
        std::vector<std::string> answered;
    };
    // "1:Bob" means command 1 with the text Bob, and "1:" an allowed empty answer. A negative or
    // further button as the second one stops Enter in the input from answering; cancel does not.
    const CASE cases[] = {
        {0, DIALOG_BUTTON_CANCEL, "Bob\r", {"1:Bob"}},
        {0, DIALOG_BUTTON_CANCEL, "\r", {}}, // nothing typed: no answer
        {ENTER_TEXT_ALLOW_EMPTY, DIALOG_BUTTON_CANCEL, "\r", {"1:"}},
        {0, DIALOG_BUTTON_NEGATIVE, "Bob\r", {}},
        {0, DIALOG_BUTTON_FURTHER, "Bob\r", {}},
    };
    for (const CASE& c : cases)
    {
        answers.clear();
        make(c.flags, c.second);
        type(c.typed);
        EXPECT_EQ(c.answered, answers) << c.typed << " with kind " << int(c.second);
    }
    // With a negative action the dialog's own Return key still presses OK.
    answers.clear();
    make(0, DIALOG_BUTTON_NEGATIVE);
    type("Ann");
    // This Return goes to the dialog's monitor as the last key, not through the input's character
    // queue, so the input's rule does not apply.
    set_last_key(PC_KEY_RETURN);
    dialog->monitor();
    EXPECT_EQ((std::vector<std::string>{"1:Ann"}), answers);
}

TEST_F(EnterTextDialog, DigitsOnlyAndTheLengthLimit)
{
    // Characters other than digits are dropped one by one and the rest kept in order: "a1b2-3"
    // leaves "123".
    make(ENTER_TEXT_DIGITS_ONLY);
    type("a1b2-3");
    EXPECT_EQ("123", dialog->input->text);
    // With a limit of 3, further characters are ignored and the first three stay.
    make(0, DIALOG_BUTTON_CANCEL, nullptr, 0, 3);
    type("abcdef");
    EXPECT_EQ("abc", dialog->input->text);
    make(0, DIALOG_BUTTON_CANCEL, nullptr, 0, -5);
    EXPECT_EQ(256, dialog->input->max_length) << "-5 is passed on as 0, the box's default";
}

TEST_F(EnterTextDialog, TheWidthAndTheRowOfLabelAndInput)
{
    make(0, DIALOG_BUTTON_CANCEL, nullptr, 400);
    EXPECT_EQ(400, dialog->width) << "the given width over the skin's";
    EXPECT_EQ(120, dialog->height);
    make(0);
    EXPECT_EQ(300, dialog->width);
    // Centred on the screen: at 320 wide, (320 - 300) / 2 puts the left edge at 10.
    EXPECT_EQ((get_screen_width(0) - 300) / 2, dialog->x);
    WM_MANAGER* box = dialog->get_container();
    // Without a prompt: the label centred with room for a control, the input after it.
    EXPECT_EQ(box->x + (box->width - dialog->label_object->width - 100) / 2, dialog->label_object->x);
    // Centred by the control height of 20, and the input shares this top edge.
    EXPECT_EQ(box->y + (box->height - 20) / 2, dialog->label_object->y);
    EXPECT_EQ(dialog->label_object->x + dialog->label_object->width, dialog->input->x);
    EXPECT_EQ(dialog->label_object->y, dialog->input->y);
    // The input's width comes from the container, less the label and 12, not from the control
    // width of 100 used to place the label.
    EXPECT_EQ(box->width - 12 - dialog->label_object->width, dialog->input->width);
    EXPECT_EQ(20, dialog->input->height);
}

TEST_F(EnterTextDialog, ALongPromptGrowsTheDialogInStepsAndKeepsTheRowAtTheBottom)
{
    make(0, DIALOG_BUTTON_CANCEL, "Short.");
    EXPECT_EQ(300, dialog->width) << "a prompt that fits changes nothing";
    // Narrow enough that the prompt needs steps, small enough that they fit the
    // 320 x 240 screen.
    make(0, DIALOG_BUTTON_CANCEL, "A prompt of two lines or so.", 150);
    // Growth is counted from the requested 150. If the dialog were 36 wider, that would be 3 steps
    // of 12, and the height would have to be 3 * 8 = 24 more.
    const int grown = dialog->width - 150;
    EXPECT_GT(grown, 0);
    EXPECT_EQ(0, grown % 12);
    EXPECT_EQ(grown / 12 * 8, dialog->height - 120) << "12 by 8 per step";
    WM_GRID* grid = dialog->prompt_box->get_grid();
    EXPECT_GE(grid->get_inner_height(), grid->get_content_height()) << "the prompt fits";
    WM_MANAGER* box = dialog->get_container();
    // With a prompt, label and input leave the centre: the row takes the lowest 20 pixels and the
    // label starts at the left edge.
    EXPECT_EQ(box->y + box->height - 20, dialog->label_object->y) << "label and input on the bottom row";
    EXPECT_EQ(dialog->label_object->y, dialog->input->y);
    EXPECT_EQ(box->x, dialog->label_object->x);

    // A prompt longer than any dialog the screen holds stops growing at its edge.
    std::string prompt;
    // 40 times 20 characters make 800, far more than fits. From the skin's width of 300, one step
    // gives 312 and a second would pass the 320 of the screen.
    for (int i = 0; i < 40; ++i)
        prompt += "A long prompt line. ";
    make(0, DIALOG_BUTTON_CANCEL, prompt.c_str());
    EXPECT_LE(dialog->width, get_screen_width(0));
    EXPECT_LE(dialog->height, get_screen_height(0));
    EXPECT_GE(dialog->x, 0);
}

TEST_F(EnterTextDialog, APasswordShowsStarsLeavesNoCopyNoHistoryAndIsWipedAtTheEnd)
{
    make(ENTER_TEXT_PASSWORD, DIALOG_BUTTON_CANCEL, nullptr, 0, 32);
    // The dialog's password flag has to reach the box as the box's own flag.
    EXPECT_NE(0, dialog->input->flags & TEXT_BOX_PASSWORD);
    type("hunter22");
    EXPECT_EQ("hunter22", dialog->input->text);
    EXPECT_EQ("********", shown());
    EXPECT_TRUE(dialog->input->undo_list.empty()) << "no undo snapshot of a password";
    // Everything is selected so that copy and cut would have something to take; without a
    // selection the empty clipboard would prove nothing. Both the control keys and the direct
    // calls are tried.
    dialog->input->select_all();
    control_type('c');
    control_type('x');
    dialog->input->copy();
    dialog->input->cut();
    EXPECT_EQ(nullptr, get_own_clipboard_copy());
    EXPECT_FALSE(has_clipboard_text());
    EXPECT_EQ("hunter22", dialog->input->text) << "cut took nothing";
    EXPECT_TRUE(ok_enabled());

    // The dialog overwrites the text before its children go: keep the box alive past
    // the dialog to look at the buffer it held.
    TEXT_BOX_BASE* input = dialog->input;
    // A raw pointer into the string, useful later only if the string keeps its buffer. The length
    // is saved too, because the text is empty after the wipe.
    const char* buffer = input->text.data();
    const size_t length = input->text.size();
    // Keeps the dialog from deleting the box with its other children, so the test owns it and
    // deletes it at the end.
    input->not_owned = true;
    delete dialog;
    // Cleared so that TearDown does not delete the dialog a second time.
    dialog = nullptr;
    EXPECT_EQ("", input->text);
    EXPECT_EQ(buffer, input->text.data()) << "the buffer stayed in place";
    // All eight bytes are checked, because merely emptying the string would zero the first one and
    // leave "unter22" behind it.
    for (size_t i = 0; i < length; ++i)
        EXPECT_EQ('\0', buffer[i]) << i;
    delete input;
}
} // namespace enter_text_dialog_test
